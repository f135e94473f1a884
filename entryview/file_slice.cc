/*
 * Reads one slice of a host or device file into a string, giving up with nothing at the first
 * check that fails.
 */
#include "file_slice.h"

#include <filesystem>
#include <fstream>

#include "platform/device_path.h"

namespace entryview {

std::optional<std::string> readFileSlice(const std::string& path, std::uint64_t offset, std::uint64_t size) {
  if (path.empty()) return std::nullopt;
  std::filesystem::path host = path;
  if (path[0] == '\\') {
    auto mapped = platform::hostPathFromDevice(path);
    if (!mapped.ok()) return std::nullopt;
    host = mapped.value();
  }
  std::error_code error;
  if (!std::filesystem::is_regular_file(host, error)) return std::nullopt;
  const std::uint64_t length = std::filesystem::file_size(host, error);
  if (error || offset > length) return std::nullopt;
  // An offset equal to the length gives an empty string here, not a failure.
  if (size == 0) size = length - offset;
  // Subtracting cannot wrap, because offset <= length was checked above, whereas offset + size
  // could. With length 100 and offset 90, a size of 20 exceeds the remaining 10 and is refused.
  if (size > length - offset || size > kMaxSliceBytes) return std::nullopt;
  std::ifstream file(host, std::ios::binary);
  if (!file.seekg(std::streamoff(offset))) return std::nullopt;
  std::string bytes(std::size_t(size), '\0');
  if (!file.read(bytes.data(), std::streamsize(size))) return std::nullopt;
  return bytes;
}

}  // namespace entryview
