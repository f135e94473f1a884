#include "platform/folder_listing.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "platform/device_path.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

// Only ASCII letters are folded; bytes of multi-byte characters compare as they are.
char foldedChar(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Iterative wildcard match with one back-tracking point per '*'.
bool globMatch(std::string_view pattern, std::string_view name) {
  size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || foldedChar(pattern[p]) == foldedChar(name[n]))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string_view::npos) {
      // Lets the latest '*' take one more character and retries from there. With "*b*b" and
      // "abcbb", the second '*' first takes "c", the final 'b' matches too early at index 3, and
      // the retry from index 4 reaches the end of both.
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

// Names that differ only in case are ordered by their raw bytes, so the result does not depend on
// the order the folder was read in. Comparing as unsigned char puts bytes from 0x80 up after
// ASCII.
bool nameBefore(const FolderEntry& a, const FolderEntry& b) {
  const size_t common = std::min(a.name.size(), b.name.size());
  for (size_t i = 0; i < common; ++i) {
    const char x = foldedChar(a.name[i]), y = foldedChar(b.name[i]);
    if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  }
  if (a.name.size() != b.name.size()) return a.name.size() < b.name.size();
  return a.name < b.name;
}

}  // namespace

LocalTime localTimeOf(std::time_t when) {
  std::tm parts{};
  localtime_r(&when, &parts);
  LocalTime local;
  // tm counts years from 1900 and months from 0, so May 2004 arrives as 104 and 4.
  local.year = parts.tm_year + 1900;
  local.month = parts.tm_mon + 1;
  local.day = parts.tm_mday;
  local.hour = parts.tm_hour;
  local.minute = parts.tm_min;
  local.second = parts.tm_sec;
  local.dayOfWeek = parts.tm_wday;
  return local;
}

bool matchesWildcard(std::string_view pattern, std::string_view name) {
  // "*.*" also covers names without a dot, such as "README", which the plain match would reject.
  if (pattern == "*.*" || pattern == "*") return true;
  if (globMatch(pattern, name)) return true;
  // A final ".*" may match no extension at all: "abc.*" is retried as "abc", which accepts "abc"
  // but still not "abcd".
  if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*") {
    return globMatch(pattern.substr(0, pattern.size() - 2), name);
  }
  return false;
}

Result<std::vector<FolderEntry>> listFolder(const fs::path& folder, std::string_view pattern, ListingOptions options) {
  std::error_code error;
  fs::directory_iterator it(folder, error);
  if (error) return Status::fromErrno(error.value(), "cannot list " + folder.string());
  std::vector<FolderEntry> entries;
  for (; it != fs::directory_iterator(); it.increment(error)) {
    if (error) return Status::fromErrno(error.value(), "cannot list " + folder.string());
    FolderEntry entry;
    entry.name = it->path().filename().string();
    entry.isHidden = !entry.name.empty() && entry.name.front() == '.';
    if (entry.isHidden && !options.includeHidden) continue;
    if (!matchesWildcard(pattern, entry.name)) continue;
    struct stat link {
    }, target{};
    if (lstat(it->path().c_str(), &link) != 0 || stat(it->path().c_str(), &target) != 0) continue;
    if (!S_ISDIR(target.st_mode) && !S_ISREG(target.st_mode)) continue;
    entry.isLink = S_ISLNK(link.st_mode);
    entry.isFolder = S_ISDIR(target.st_mode);
    entry.size = entry.isFolder ? 0 : static_cast<uint64_t>(target.st_size);
    entry.lastWrite = localTimeOf(target.st_mtime);
    entries.push_back(std::move(entry));
  }
  std::sort(entries.begin(), entries.end(), nameBefore);
  return entries;
}

Result<std::vector<FolderEntry>> listDeviceFolder(std::string_view devicePattern, ListingOptions options) {
  const size_t cut = devicePattern.find_last_of("\\/");
  if (cut == std::string_view::npos) {
    return Status(Fault::kOutsideDeviceRoot, "device pattern " + std::string(devicePattern) + " has no folder");
  }
  std::string_view pattern = devicePattern.substr(cut + 1);
  // "\scan\*.txt" splits into "\scan" and "*.txt". In "\*.*" the separator is at 0 and the folder
  // part would be empty, so the root is named explicitly.
  Result<fs::path> folder = hostPathFromDevice(cut == 0 ? std::string_view("\\") : devicePattern.substr(0, cut));
  if (!folder.ok()) return folder.status();
  // A path that ends in a separator has an empty pattern, which would match no name; it lists
  // everything instead.
  return listFolder(*folder, pattern.empty() ? std::string_view("*.*") : pattern, options);
}

}  // namespace platform
