// The input format of the dictionary-files fuzz target, shared with the
// tool that writes its seeds: a flag byte, seven u16 lengths, then the
// seven files of a dictionary in the order of kFuzzFileSlots (missing bytes
// make shorter files). With bit 0 of the flag set, the input instead
// patches the target's own valid dictionary: triples of a u16 offset into
// the concatenated files and the byte to put there.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dictionary_id.h"
#include "file_set_paths.h"

namespace lexcore {

struct FuzzFileSlot {
  DictionaryId set;
  FileKind kind;
};
inline constexpr FuzzFileSlot kFuzzFileSlots[] = {
    {0x00010301, FileKind::kIndex}, {0x00010301, FileKind::kData}, {0x00010301, FileKind::kTables},
    {0x7F010301, FileKind::kIndex}, {0x7F010301, FileKind::kData}, {0xFF010301, FileKind::kIndex},
    {0xFF010301, FileKind::kData},
};
inline constexpr size_t kFuzzFiles = sizeof kFuzzFileSlots / sizeof kFuzzFileSlots[0];

// The files as one input of the first kind (files longer than 65 535 bytes are cut).
inline std::string packFuzzFiles(const std::vector<std::string>& files) {
  std::string input(1, '\0');
  for (const std::string& file : files) {
    const size_t n = std::min<size_t>(file.size(), 0xFFFF);
    input.push_back(static_cast<char>(n & 0xFF));
    input.push_back(static_cast<char>(n >> 8));
  }
  for (const std::string& file : files) input.append(file.substr(0, 0xFFFF));
  return input;
}

// The files an input of the first kind holds.
inline std::vector<std::string> unpackFuzzFiles(const uint8_t* data, size_t size) {
  size_t lengths[kFuzzFiles] = {};
  for (size_t i = 0; i < kFuzzFiles && 2 * i + 1 < size; ++i) lengths[i] = data[2 * i] | (data[2 * i + 1] << 8);
  size_t at = std::min<size_t>(2 * kFuzzFiles, size);
  std::vector<std::string> files;
  for (size_t length : lengths) {
    const size_t take = std::min(length, size - at);
    files.emplace_back(reinterpret_cast<const char*>(data) + at, take);
    at += take;
  }
  return files;
}

}  // namespace lexcore
