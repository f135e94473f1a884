// Little-endian u32 fields of file images held in strings (new-word and
// owner-word files, staged records).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "read_file.h"

namespace lexcore {

// The u32 at `at`; the caller has checked that four bytes are there.
inline uint32_t u32At(std::string_view bytes, size_t at) {
  return loadU32(reinterpret_cast<const unsigned char*>(bytes.data()) + at);
}

inline void appendU32(std::string& out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(value >> (8 * i)));
}

}  // namespace lexcore
