// Listing a folder, as the device's find-first/find-next did.
//
// The device returned the entries of one folder that matched a wildcard
// pattern ("*.*", "*.dnw"), without "." and "..", each with its name,
// attributes (folder or not), size and last-write time, in the order its
// file system kept them. Here:
//  * patterns use '*' (any run) and '?' (one character) and ignore ASCII case;
//    "*.*" and "*" match every name, and "name.*" also matches "name";
//  * entries come sorted by name (ASCII case ignored, then bytes), so a
//    listing is the same on every run and machine; callers must not rely on
//    any other order;
//  * host-hidden entries (names starting with '.') are left out unless asked
//    for, as the device had no such files; sockets, pipes and devices are left
//    out; a symbolic link is listed as what it points to, flagged `isLink`
//    (recursive scans should not descend into links: they may loop), and a
//    broken link is left out;
//  * last-write times are given in local time, as the device's conversion of
//    file time to local time did.
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/status.h"

namespace platform {

struct LocalTime {
  int year = 0;       // e.g. 2004
  int month = 0;      // 1-12
  int day = 0;        // 1-31
  int hour = 0;       // 0-23
  int minute = 0;     // 0-59
  int second = 0;     // 0-60
  int dayOfWeek = 0;  // 0 = Sunday
};

// `when` in the host's local time zone.
LocalTime localTimeOf(std::time_t when);

struct FolderEntry {
  std::string name;  // UTF-8, the host's spelling
  bool isFolder = false;
  bool isLink = false;
  bool isHidden = false;
  uint64_t size = 0;  // 0 for folders
  LocalTime lastWrite;
};

struct ListingOptions {
  bool includeHidden = false;
};

// True when `name` matches wildcard `pattern` (rules above).
bool matchesWildcard(std::string_view pattern, std::string_view name);

// The entries of host folder `folder` matching `pattern`. Fails with
// kNotFound when the folder is missing and kAccessDenied when unreadable.
Result<std::vector<FolderEntry>> listFolder(const std::filesystem::path& folder, std::string_view pattern = "*.*",
                                            ListingOptions options = {});

// The device form: "\My Documents\*.*" or "\*.*" (the pattern is the last
// level), mapped through hostPathFromDevice() with its refusals.
Result<std::vector<FolderEntry>> listDeviceFolder(std::string_view devicePattern, ListingOptions options = {});

}  // namespace platform
