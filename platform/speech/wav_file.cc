/*
 * Builds a whole WAV file in memory, a fixed header followed by the samples, writing each number
 * byte by byte so that the result does not depend on the machine's byte order.
 */
#include "wav_file.h"

namespace platform::speech {
namespace {

void putLittleEndian(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::string wavFileBytes(const std::vector<int16_t>& samples, int sampleRate) {
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // The RIFF size leaves out the eight bytes up to and including itself: three samples are 6 data
  // bytes, so it holds 42 and the file has 50.
  putLittleEndian(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  putLittleEndian(out, 16, 4);  // format chunk size
  putLittleEndian(out, 1, 2);   // PCM
  putLittleEndian(out, 1, 2);   // mono
  putLittleEndian(out, static_cast<uint32_t>(sampleRate), 4);
  putLittleEndian(out, static_cast<uint32_t>(sampleRate) * 2, 4);  // bytes per second
  putLittleEndian(out, 2, 2);                                      // bytes per frame
  putLittleEndian(out, 16, 2);                                     // bits per sample
  out += "data";
  putLittleEndian(out, dataBytes, 4);
  // A negative sample goes out in two's complement: -2 becomes 0xFFFE, written as FE FF.
  for (int16_t sample : samples) putLittleEndian(out, static_cast<uint16_t>(sample), 2);
  return out;
}

}  // namespace platform::speech
