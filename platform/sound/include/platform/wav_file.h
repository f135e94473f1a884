// Reader of WAV file images: a RIFF "WAVE" file with a "fmt " chunk of
// uncompressed PCM (8 or 16 bits, 1 or 2 channels) and a "data" chunk.
//
// For any bytes it reads nothing outside them. Chunk sizes are not trusted:
// a chunk that claims more than the file holds ends the walk, and a "data"
// chunk keeps only the whole sample frames the file really holds.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace platform::sound {

struct WavFormat {
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  int frameBytes() const { return channels * bitsPerSample / 8; }
};

struct WavImage {
  WavFormat format;
  std::span<const std::uint8_t> samples;  // inside the bytes that were read
  std::string error;                      // empty on success
  bool ok() const { return error.empty(); }
  // How long the samples last, in milliseconds.
  std::uint32_t durationMs() const;
};

WavImage readWav(std::span<const std::uint8_t> bytes);

// A WAV file image of `milliseconds` of a sine tone (16-bit mono), for
// tests and the test-data tool.
std::string makeToneWav(int frequencyHz, int milliseconds, int sampleRate = 8000);

}  // namespace platform::sound
