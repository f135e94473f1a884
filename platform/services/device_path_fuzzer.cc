// For any bytes, a device path either is refused or maps to a host path
// inside the device root (and a relative one inside its folder); a mapped
// path converts back to a device path that maps to the same host path.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "platform/device_path.h"
#include "platform/folders.h"

namespace {

namespace fs = std::filesystem;

bool staysInside(const fs::path& path, const fs::path& root) {
  const fs::path relative = path.lexically_relative(root);
  if (relative.empty()) return false;
  for (const fs::path& part : relative) {
    if (part == "..") return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool configured = [] {
    setenv("WORDSEEK_DEVICE_ROOT", "/nonexistent/device-root", 1);
    return true;
  }();
  (void)configured;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const fs::path root = platform::deviceRoot();

  if (auto host = platform::hostPathFromDevice(text); host.ok()) {
    if (!staysInside(*host, root)) std::abort();
    auto device = platform::devicePathFromHost(*host);
    if (!device.ok()) std::abort();
    auto again = platform::hostPathFromDevice(*device);
    if (!again.ok() || *again != *host) std::abort();
  }
  const fs::path folder = root / "011300d2";
  if (auto joined = platform::joinDeviceRelative(folder, text); joined.ok()) {
    if (!staysInside(*joined, folder)) std::abort();
  }
  return 0;
}
