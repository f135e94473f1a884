// The path given to EBDOpenBook, in the two forms the engine needs: the
// device's 8-bit form in the system ANSI code page (kept in the handle, at
// most 255 bytes and a NUL) and the host file name to open.
#pragma once

#include <filesystem>
#include <string>

#include "BookCore.h"

namespace bookcore {

// The host file for a path as callers write it: a device path rooted at "\"
// maps into the device root (empty when it would leave it); any other path
// is a host path in which "\" separates folders as "/" does. Letter case is
// matched against existing files, as the device's file system ignored it.
std::filesystem::path hostPathOf(std::string utf8);

class BookPath {
 public:
  // From a NUL-terminated UTF-16 path (see hostPathOf).
  static BookPath fromUtf16(const EBDWChar* path);

  const std::string& ansi() const { return ansi_; }
  const std::filesystem::path& host() const { return host_; }
  // True when the ANSI form converted and fits the handle's 256 bytes.
  bool fitsDeviceRecord() const { return converted_ && ansi_.size() < 256 && !host_.empty(); }

 private:
  std::string ansi_;
  std::filesystem::path host_;
  bool converted_ = false;
};

}  // namespace bookcore
