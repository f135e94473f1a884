// Device paths and host paths.
//
// The device wrote paths with backslashes from its root "\" ("\My
// Documents\abc.dbl"); folder browsers started at "\" and the new-word scan
// walked "from the root". Here the device root is the host folder deviceRoot()
// (folders.h). Device paths are UTF-8 text; "/" is accepted as a separator too,
// empty and "." levels are ignored, and ".." climbs one level but never above
// the root. A path that would leave the root, is not rooted at "\" (a drive
// "C:\", a host path "/etc/passwd", a share "\\host"), or holds a NUL byte is
// refused with kOutsideDeviceRoot or kInvalidArgument.
//
// The device's file system ignored case; the host's does not. resolveCase()
// finds the existing spelling of a host path level by level, so
// "011300d2\KELO.EBD" still opens "Kelo.ebd".
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/status.h"

namespace platform {

// "\My Documents\abc.dbl" -> deviceRoot()/"My Documents"/"abc.dbl"; "\" -> deviceRoot().
Result<std::filesystem::path> hostPathFromDevice(std::string_view devicePath);

// The reverse: a host path inside deviceRoot() -> "\My Documents\abc.dbl"
// (the root itself -> "\"). Other host paths fail with kOutsideDeviceRoot.
Result<std::string> devicePathFromHost(const std::filesystem::path& hostPath);

// Joins a relative device-style path ("011300d2\Kelo.ebd") to a host folder,
// with the same refusals: it must stay inside `hostFolder`.
Result<std::filesystem::path> joinDeviceRelative(const std::filesystem::path& hostFolder, std::string_view relative);

// The existing host path that matches `path` without regard to ASCII case
// level by level (the exact spelling wins); `path` itself when nothing matches.
std::filesystem::path resolveCase(const std::filesystem::path& path);

}  // namespace platform
