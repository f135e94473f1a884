#include "file_set_paths.h"

#include <cstdio>

#include "platform/folders.h"

namespace lexcore {

std::string fileSetFileName(DictionaryId fileSetId, FileKind kind) {
  static constexpr const char* kExtensions[] = {".idx", ".dat", ".dec"};
  char digits[9];
  std::snprintf(digits, sizeof digits, "%08X", static_cast<unsigned>(fileSetId));
  return std::string(digits) + kExtensions[static_cast<int>(kind)];
}

std::filesystem::path dictionaryFolder() { return platform::programFolder() / "011300d2"; }

std::filesystem::path fileSetPath(DictionaryId fileSetId, FileKind kind) {
  return dictionaryFolder() / fileSetFileName(fileSetId, kind);
}

}  // namespace lexcore
