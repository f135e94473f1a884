/*
 * Both transfers turn a device path into a host path, refuse it unless it stays under the device
 * root with no symbolic link on the way, and only then hand it to LexCore as UTF-16. Export also
 * checks the bare name before it joins folder, name and extension; import checks the file's kind
 * and size first.
 */
#include "owner_word_files.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "LexCore.h"
#include "platform/code_page.h"
#include "platform/device_path.h"
#include "platform/folders.h"

namespace wordseek {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxNameLength = 255;
constexpr char kExtension[] = ".dbl";

// Malformed bytes do not survive the trip to UTF-16 and back, so the result differs from the
// input.
bool isValidUtf8(std::string_view text) { return platform::utf8FromUtf16(platform::utf16FromUtf8(text)) == text; }

// True when no level of `path` below the device root is a symbolic link.
bool staysInsideRoot(const fs::path& path) {
  fs::path root = platform::deviceRoot().lexically_normal();
  fs::path relative = path.lexically_normal().lexically_relative(root);
  // With the root /d, the path /d/../x becomes ../x and is refused. This test is purely lexical,
  // so links need the walk below.
  if (relative.empty() || *relative.begin() == "..") return false;
  fs::path walked = root;
  for (const fs::path& level : relative) {
    // Each prefix is tested by itself, because symlink_status on the full path would follow a link
    // in the middle. A level that does not exist passes and is left to the callers.
    walked /= level;
    std::error_code error;
    if (fs::is_symlink(fs::symlink_status(walked, error))) return false;
  }
  return true;
}

std::optional<fs::path> hostPathOf(const std::string& devicePath) {
  auto host = platform::hostPathFromDevice(devicePath);
  if (!host.ok() || !staysInsideRoot(host.value())) return std::nullopt;
  return host.value();
}

std::u16string engineText(const fs::path& path) { return platform::utf16FromUtf8(path.string()); }

// The pointer leads into text, which must outlive the engine call.
const LexWChar* enginePath(const std::u16string& text) { return reinterpret_cast<const LexWChar*>(text.c_str()); }

}  // namespace

bool isUsableDevicePath(const std::string& devicePath) {
  auto host = platform::hostPathFromDevice(devicePath);
  return host.ok() && (host.value().lexically_normal() == platform::deviceRoot().lexically_normal() ||
                       staysInsideRoot(host.value()));
}

bool isValidDeviceFileName(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameLength || !isValidUtf8(name)) return false;
  if (name.find_first_not_of(". ") == std::string_view::npos) return false;
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7F || std::string_view("\\/:*?\"<>|").find(char(c)) != std::string_view::npos) return false;
  return true;
}

TransferResult exportOwnerWordFile(uint32_t dictionaryClass, const std::string& deviceFolder, const std::string& name) {
  if (!isValidDeviceFileName(name)) return TransferResult::kInvalidName;
  auto folder = hostPathOf(deviceFolder);
  std::error_code error;
  if (!folder || !fs::is_directory(*folder, error)) return TransferResult::kRefusedPath;
  fs::path target = *folder / (name + kExtension);
  // The folder was checked without the file name, so an existing link at the target needs its own
  // test.
  if (fs::is_symlink(fs::symlink_status(target, error))) return TransferResult::kRefusedPath;
  std::u16string path = engineText(target);
  return dicExportOwnerWord(dictionaryClass & 0x00FFFFFF, enginePath(path)) ? TransferResult::kDone
                                                                            : TransferResult::kFailed;
}

TransferResult importOwnerWordFile(uint32_t dictionaryClass, const std::string& devicePath) {
  auto file = hostPathOf(devicePath);
  if (!file) return TransferResult::kRefusedPath;
  std::error_code error;
  if (!fs::is_regular_file(*file, error)) return TransferResult::kFailed;
  // A failed file_size returns the largest value, so it ends here too; exactly 16 MiB still
  // passes.
  if (fs::file_size(*file, error) > kMaxOwnerWordFileSize || error) return TransferResult::kTooLarge;
  std::u16string path = engineText(*file);
  return dicImportOwnerWord(dictionaryClass & 0x00FFFFFF, enginePath(path)) ? TransferResult::kDone
                                                                            : TransferResult::kFailed;
}

}  // namespace wordseek
