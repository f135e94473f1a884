/*
 * Reads PCM WAV images and generates test tones in the same format. The reader walks the RIFF
 * chunks, checks the format chunk before it accepts any data, and returns at the first data chunk
 * with samples that point into the caller's bytes, so those bytes must outlive the image. Sizes
 * stated in the file are cut to what is really there. Refusals come back as an image with its
 * error text set.
 */
#include "platform/wav_file.h"

#include <cmath>
#include <cstring>

namespace platform::sound {
namespace {

constexpr std::size_t kRiffHeader = 12;
constexpr std::size_t kChunkHeader = 8;
constexpr std::size_t kFmtMinimum = 16;
constexpr int kMaxSampleRate = 384000;

// Put together byte by byte, so neither alignment nor the host's byte order matters. The casts
// come before the shifts because a high byte shifted by 24 would not fit an int.
std::uint32_t u32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
std::uint16_t u16(const std::uint8_t* p) { return std::uint16_t(p[0] | p[1] << 8); }

WavImage fail(std::string why) {
  WavImage image;
  image.error = "WAV reader: " + std::move(why);
  return image;
}

// Empty text when the "fmt " chunk describes PCM we can play.
std::string readFormat(std::span<const std::uint8_t> chunk, WavFormat& format) {
  if (chunk.size() < kFmtMinimum) return "format chunk is truncated";
  if (u16(chunk.data()) != 1) return "not uncompressed PCM";
  format.channels = u16(chunk.data() + 2);
  // Cut down before the conversion to int: a stated 0xFFFFFFFF becomes 384001, which the range
  // check below refuses, instead of a negative number.
  format.sampleRate = int(std::min<std::uint32_t>(u32(chunk.data() + 4), kMaxSampleRate + 1));
  format.bitsPerSample = u16(chunk.data() + 14);
  if (format.channels != 1 && format.channels != 2) return "only mono and stereo are supported";
  if (format.bitsPerSample != 8 && format.bitsPerSample != 16) return "only 8 and 16 bits are supported";
  if (format.sampleRate < 1 || format.sampleRate > kMaxSampleRate) return "sample rate is out of range";
  return "";
}

void putU32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
}
void putU16(std::string& out, std::uint16_t v) {
  out.push_back(char(v & 0xFF));
  out.push_back(char(v >> 8));
}

}  // namespace

// Computed in 64 bits, as the product with 1000 passes 32 bits from about 4.3 MB of samples.
// 960000 bytes at 16000 a second give 60000 ms; an image without a format gives 0.
std::uint32_t WavImage::durationMs() const {
  const std::uint64_t bytesPerSecond = std::uint64_t(format.sampleRate) * std::uint64_t(format.frameBytes());
  if (bytesPerSecond == 0) return 0;
  return std::uint32_t(std::uint64_t(samples.size()) * 1000 / bytesPerSecond);
}

WavImage readWav(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kRiffHeader || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    return fail("not a RIFF WAVE file");
  WavImage image;
  bool haveFormat = false;
  std::size_t at = kRiffHeader;
  // `at` never passes the end here, or the unsigned subtraction would wrap to a huge number.
  while (bytes.size() - at >= kChunkHeader) {
    const std::uint8_t* header = bytes.data() + at;
    const std::size_t left = bytes.size() - at - kChunkHeader;
    const std::uint64_t stated = u32(header + 4);
    const std::size_t size = stated > left ? left : std::size_t(stated);
    std::span<const std::uint8_t> body = bytes.subspan(at + kChunkHeader, size);
    if (std::memcmp(header, "fmt ", 4) == 0) {
      if (std::string why = readFormat(body, image.format); !why.empty()) return fail(why);
      haveFormat = true;
    } else if (std::memcmp(header, "data", 4) == 0) {
      if (!haveFormat) return fail("data comes before the format");
      // Drops a cut last frame: 1599 bytes of 16-bit mono become 1598. The divisor is not zero,
      // since readFormat() has accepted the channels and bits by now.
      image.samples = body.first(size - size % std::size_t(image.format.frameBytes()));
      return image;
    }
    // A chunk that claims more than is left reaches the end of the input, so nothing can follow
    // it.
    if (stated > left) break;
    at += kChunkHeader + size + (size & 1);  // chunks are padded to even sizes
    // The padding byte of an odd last chunk may be absent, which puts `at` one past the end.
    if (at > bytes.size()) break;
  }
  return fail(haveFormat ? "no data chunk" : "no format chunk");
}

std::string makeToneWav(int frequencyHz, int milliseconds, int sampleRate) {
  // The product is 64-bit: 8000 * 60000 / 1000 gives 480000 frames, 960000 bytes.
  const std::uint32_t frames = std::uint32_t(std::int64_t(sampleRate) * milliseconds / 1000);
  const std::uint32_t dataBytes = frames * 2;
  std::string out = "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 44 bytes of headers less 8 is 36.
  putU32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  putU32(out, 16);
  putU16(out, 1);  // PCM
  putU16(out, 1);  // mono
  putU32(out, std::uint32_t(sampleRate));
  putU32(out, std::uint32_t(sampleRate) * 2);
  putU16(out, 2);
  putU16(out, 16);
  out += "data";
  putU32(out, dataBytes);
  constexpr double kTwoPi = 6.283185307179586;
  for (std::uint32_t i = 0; i < frames; ++i) {
    const double phase = kTwoPi * frequencyHz * double(i) / sampleRate;
    // A peak of 8000 is about a quarter of the 16-bit range, so the rounded value always fits.
    putU16(out, std::uint16_t(std::int16_t(std::lround(8000.0 * std::sin(phase)))));
  }
  return out;
}

}  // namespace platform::sound
