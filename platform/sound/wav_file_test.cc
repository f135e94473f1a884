/*
 * Checks the WAV reader against tones from makeToneWav(), first untouched and then with bytes
 * changed, cut off or inserted. The edits rely on the generator's fixed layout: the RIFF header at
 * 0, the format chunk at 12, the data chunk at 36 and the samples from 44. A change to that layout
 * would make the offsets below hit other fields.
 */
#include "platform/wav_file.h"

#include <gtest/gtest.h>

namespace platform::sound {
namespace {

std::span<const std::uint8_t> bytesOf(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// Overwrites four bytes in place, low byte first; the string must already reach past `at` + 3.
void putU32(std::string& s, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) s[at + std::size_t(i)] = char((v >> (8 * i)) & 0xFF);
}

TEST(WavFile, AGeneratedToneReadsBackItsFormatAndLength) {
  const std::string wav = makeToneWav(440, 250, 8000);
  const WavImage image = readWav(bytesOf(wav));
  ASSERT_TRUE(image.ok()) << image.error;
  EXPECT_EQ(image.format.channels, 1);
  EXPECT_EQ(image.format.sampleRate, 8000);
  EXPECT_EQ(image.format.bitsPerSample, 16);
  // 250 ms at 8000 frames a second is 2000 frames of 2 bytes.
  EXPECT_EQ(image.samples.size(), 4000u);
  EXPECT_EQ(image.durationMs(), 250u);
}

TEST(WavFile, LyingSizesKeepOnlyTheBytesThatExist) {
  std::string wav = makeToneWav(440, 100, 8000);  // 1600 sample bytes
  putU32(wav, 40, 0xFFFFFFF0u);                   // data claims far more
  // Leaves 1599 sample bytes, an odd number for 2-byte frames.
  wav.resize(wav.size() - 1);                     // and the last frame is cut
  const WavImage image = readWav(bytesOf(wav));
  ASSERT_TRUE(image.ok()) << image.error;
  EXPECT_EQ(image.samples.size(), 1598u);  // whole frames only
  EXPECT_LE(image.samples.data() + image.samples.size(), bytesOf(wav).data() + wav.size());
}

TEST(WavFile, UnplayableImagesAreRefusedWithAReason) {
  const std::string good = makeToneWav(440, 20, 8000);
  struct Case {
    const char* why;
    std::size_t at;
    std::string bytes;
  };
  // Offsets 20, 22, 24 and 34 are the format's coding, channels, rate and bits. Values with zero
  // bytes carry their length, as a plain literal would end at the first zero. The last case
  // renames the format chunk, so data is met first.
  const Case cases[] = {
      {"not RIFF", 0, "RIFX"},
      {"not WAVE", 8, "AVI "},
      {"compressed", 20, std::string("\x02\x00", 2)},
      {"six channels", 22, std::string("\x06\x00", 2)},
      {"24 bits", 34, std::string("\x18\x00", 2)},
      {"rate 0", 24, std::string("\0\0\0\0", 4)},
      {"no format first", 12, "data"},
  };
  for (const Case& c : cases) {
    std::string bad = good;
    bad.replace(c.at, c.bytes.size(), c.bytes);
    EXPECT_FALSE(readWav(bytesOf(bad)).ok()) << c.why;
  }
  // Even 43 bytes are refused, as the data chunk's header is one byte short. At 44 the image would
  // be valid with no samples.
  for (std::size_t n = 0; n < 44; ++n) EXPECT_FALSE(readWav(bytesOf(good.substr(0, n))).ok()) << n;
}

TEST(WavFile, UnknownChunksBeforeTheDataAreSkipped) {
  std::string wav = makeToneWav(440, 20, 8000);
  std::string extra = "LIST";
  extra += std::string("\x03\0\0\0abc\0", 8);  // odd size, padded
  // Position 36 lies between the format chunk and the data chunk.
  wav.insert(36, extra);
  const WavImage image = readWav(bytesOf(wav));
  ASSERT_TRUE(image.ok()) << image.error;
  EXPECT_EQ(image.samples.size(), 320u);
}

}  // namespace
}  // namespace platform::sound
