// 16-bit mono PCM WAV files, as the WAV folder output writes them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform::speech {

// The bytes of a canonical 44-byte-header WAV file.
std::string wavFileBytes(const std::vector<int16_t>& samples, int sampleRate);

}  // namespace platform::speech
