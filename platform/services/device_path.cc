/*
 * Translates between device paths, which start with a backslash or slash, and host paths below the
 * folder that deviceRoot() returns. Incoming text is split into levels before it is joined to a
 * host folder, so ".." is settled on the text alone. The way back compares paths first by their
 * text and then with links resolved. That second comparison and resolveCase look at the file
 * system; splitting and joining do not.
 */
#include "platform/device_path.h"

#include <vector>

#include "platform/folders.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

// The levels of `relative`, with "." and empty levels dropped and ".." applied;
// fails when ".." would climb above the start.
Result<std::vector<std::string>> levels(std::string_view relative, std::string_view original) {
  if (relative.find('\0') != std::string_view::npos) {
    return Status(Fault::kInvalidArgument, "device path holds a NUL byte");
  }
  std::vector<std::string> parts;
  size_t at = 0;
  // The <= allows one pass at the very end, where the part is empty and dropped, so empty input
  // gives no levels. For "a\..\b" the list goes [a], [], [b].
  while (at <= relative.size()) {
    size_t end = at;
    while (end < relative.size() && !isSeparator(relative[end])) ++end;
    std::string_view part = relative.substr(at, end - at);
    if (part == "..") {
      // Checked at each step, so a path that leaves the root and comes back in is refused too.
      if (parts.empty()) {
        return Status(Fault::kOutsideDeviceRoot, "device path " + std::string(original) + " leaves the device root");
      }
      parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.emplace_back(part);
    }
    at = end + 1;
  }
  return parts;
}

// Appending an absolute part would replace the base, but levels() splits at every slash, so no
// part can start with one.
fs::path joined(const fs::path& base, const std::vector<std::string>& parts) {
  fs::path path = base;
  for (const std::string& part : parts) path /= part;
  return path;
}

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

}  // namespace

Result<fs::path> hostPathFromDevice(std::string_view devicePath) {
  if (devicePath.empty() || !isSeparator(devicePath.front())) {
    return Status(Fault::kOutsideDeviceRoot, "device path " + std::string(devicePath) + " does not start at the root");
  }
  // Must come before levels(), which drops empty levels and would turn a share name into a folder
  // below the root.
  if (devicePath.size() > 1 && isSeparator(devicePath[1])) {
    return Status(Fault::kOutsideDeviceRoot, "device path " + std::string(devicePath) + " names a network share");
  }
  Result<std::vector<std::string>> parts = levels(devicePath.substr(1), devicePath);
  if (!parts.ok()) return parts.status();
  return joined(deviceRoot(), *parts);
}

namespace {

// `path` relative to `root`, or empty when it is not inside.
fs::path insideRoot(const fs::path& path, const fs::path& root) {
  // The comparison goes by whole components: a sibling such as root-old yields a leading ".."
  // although its text starts like the root. The root itself yields ".", which is not empty and so
  // counts as inside.
  fs::path relative = path.lexically_relative(root);
  if (relative.empty() || *relative.begin() == "..") return {};
  return relative;
}

}  // namespace

Result<std::string> devicePathFromHost(const fs::path& hostPath) {
  const fs::path root = deviceRoot();
  std::error_code error;
  fs::path relative = insideRoot(fs::absolute(hostPath, error).lexically_normal(), root);
  if (relative.empty()) {
    // The same place reached through a link to the root (or from it).
    relative = insideRoot(fs::weakly_canonical(hostPath, error), fs::weakly_canonical(root, error));
  }
  if (relative.empty()) {
    return Status(Fault::kOutsideDeviceRoot, hostPath.string() + " is outside the device root " + root.string());
  }
  std::string device;
  for (const fs::path& part : relative) {
    if (part == "." || part.empty()) continue;
    device += "\\" + part.string();
  }
  return device.empty() ? std::string("\\") : device;
}

Result<fs::path> joinDeviceRelative(const fs::path& hostFolder, std::string_view relative) {
  if (!relative.empty() && isSeparator(relative.front())) {
    return Status(Fault::kInvalidArgument, "path " + std::string(relative) + " is not relative");
  }
  // Without this, C:\x would become a folder named "C:" inside hostFolder.
  if (relative.size() >= 2 && relative[1] == ':') {
    return Status(Fault::kInvalidArgument, "path " + std::string(relative) + " names a drive");
  }
  Result<std::vector<std::string>> parts = levels(relative, relative);
  if (!parts.ok()) return parts.status();
  return joined(hostFolder, *parts);
}

// Keeps the exact spelling of a component where it exists and otherwise takes the first entry
// equal but for ASCII case. When one component has no match the whole path comes back as given,
// not half corrected.
fs::path resolveCase(const fs::path& path) {
  std::error_code error;
  if (fs::exists(path, error)) return path;
  fs::path resolved;
  for (const fs::path& part : path) {
    fs::path exact = resolved / part;
    if (resolved.empty() || fs::exists(exact, error)) {
      resolved = exact;
      continue;
    }
    fs::path match;
    for (const fs::directory_entry& entry : fs::directory_iterator(resolved, error)) {
      if (equalIgnoringAsciiCase(entry.path().filename().string(), part.string())) {
        match = entry.path();
        break;
      }
    }
    if (match.empty()) return path;
    resolved = match;
  }
  return resolved;
}

}  // namespace platform
