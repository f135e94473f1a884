// The file name the user types for a word-list export.
#pragma once

#include <string>
#include <string_view>

#include "platform/status.h"

namespace wordbook {

enum class ExportNameProblem {
  kNone,
  kEmpty,
  kForbiddenCharacter,  // one of \ / : * ? " < > |
};

// At most this many characters of the typed name are taken.
inline constexpr size_t kMaxExportNameCharacters = 259;

ExportNameProblem checkExportName(std::u16string_view name);

// The device path of the export: `folder` (a device folder ending in "\",
// surrounding white space removed) + name, with ".txt" appended unless the
// name already ends in exactly ".txt".
std::string exportDevicePath(std::string_view folder, std::u16string_view name);

}  // namespace wordbook
