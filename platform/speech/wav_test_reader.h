// Test helpers: the utterances a WAV folder holds, read back.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace platform::speech::testing {

struct SpokenUtterance {
  std::string description;  // the ".txt" beside the WAV
  int sampleRate = 0;
  std::vector<int16_t> samples;

  // The value of "key=" in the description, or "".
  std::string field(const std::string& key) const {
    const std::string marker = key + "=";
    size_t at = description.rfind("\n" + marker);
    at = description.compare(0, marker.size(), marker) == 0 ? 0 : (at == std::string::npos ? at : at + 1);
    if (at == std::string::npos) return "";
    const size_t end = description.find('\n', at);
    return description.substr(at + marker.size(), end - at - marker.size());
  }
  int peak() const {
    int most = 0;
    for (int16_t s : samples) most = std::max(most, std::abs(int(s)));
    return most;
  }
  double seconds() const { return sampleRate > 0 ? double(samples.size()) / sampleRate : 0; }
};

inline std::string readAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Reads the 44-byte-header mono files the WAV folder output writes; an empty
// utterance for anything else.
inline SpokenUtterance readUtterance(const std::filesystem::path& wav) {
  SpokenUtterance utterance;
  std::filesystem::path text = wav;
  utterance.description = readAll(text.replace_extension(".txt"));
  const std::string bytes = readAll(wav);
  if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return utterance;
  uint32_t rate = 0;
  std::memcpy(&rate, bytes.data() + 24, 4);
  utterance.sampleRate = int(rate);
  utterance.samples.resize((bytes.size() - 44) / 2);
  std::memcpy(utterance.samples.data(), bytes.data() + 44, utterance.samples.size() * 2);
  return utterance;
}

// Every utterance in `folder` whose text file is there, oldest first.
inline std::vector<SpokenUtterance> utterancesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> wavs;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    std::filesystem::path text = entry.path();
    if (entry.path().extension() == ".wav" && std::filesystem::exists(text.replace_extension(".txt"))) {
      wavs.push_back(entry.path());
    }
  }
  std::sort(wavs.begin(), wavs.end());
  std::vector<SpokenUtterance> out;
  for (const auto& wav : wavs) out.push_back(readUtterance(wav));
  return out;
}

}  // namespace platform::speech::testing
