// Little-endian numbers inside byte strings (page records, bitmap headers).
// Callers check that the bytes are there.
#pragma once

#include <cstdint>
#include <string_view>

namespace entryview {

inline std::uint32_t readU32(std::string_view bytes, std::size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + at;
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

inline std::uint16_t readU16(std::string_view bytes, std::size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + at;
  return std::uint16_t(p[0] | p[1] << 8);
}

}  // namespace entryview
