// Reads `size` bytes at `offset` of a host file (or a device path starting
// with "\"), for pictures and sounds kept inside larger files. Offsets and
// sizes are checked in 64 bits against the file's real length; only regular
// files are read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace entryview {

constexpr std::uint64_t kMaxSliceBytes = 32u << 20;

// size 0 reads to the end of the file. Nothing when the file is missing,
// not a regular file, shorter than offset + size or the slice is too large.
std::optional<std::string> readFileSlice(const std::string& path, std::uint64_t offset, std::uint64_t size);

}  // namespace entryview
