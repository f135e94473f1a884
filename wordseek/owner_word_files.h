// Export and import of the user dictionary as owner-word files (".dbl"),
// named by device paths ("\My Documents\words.dbl"). The paths are mapped to
// the host through the platform's device-path mapping before LexCore sees
// them, and nothing outside the device root is read or written: a file or
// folder that is a symbolic link is refused, as it may lead out of it.
//
// LexCore writes an export beside the target and renames it over it, so a
// failed export keeps the old file; it checks an import's whole section
// before it stores anything, so a damaged file changes nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wordseek {

// Owner-word files above this size are refused unread: the user dictionary
// of a pocket device is far smaller.
inline constexpr std::uintmax_t kMaxOwnerWordFileSize = 16u << 20;

// A file name the device's file system accepted: not empty, at most 255
// characters, none of \ / : * ? " < > | or control characters, valid UTF-8,
// and not only dots and spaces.
bool isValidDeviceFileName(std::string_view name);

// True when `devicePath` maps into the device root and no level of it is a
// symbolic link (a folder the browser may go into).
bool isUsableDevicePath(const std::string& devicePath);

enum class TransferResult { kDone, kFailed, kInvalidName, kTooLarge, kRefusedPath };

// Writes the user words of `dictionaryClass` to `deviceFolder` + `name` +
// ".dbl" (`deviceFolder` ends with "\").
TransferResult exportOwnerWordFile(uint32_t dictionaryClass, const std::string& deviceFolder, const std::string& name);

// Takes in the section of `dictionaryClass` from the file at `devicePath`.
TransferResult importOwnerWordFile(uint32_t dictionaryClass, const std::string& devicePath);

}  // namespace wordseek
