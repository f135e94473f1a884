#include "file_set_paths.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/folders.h"

namespace lexcore {

std::string fileSetFileName(DictionaryId fileSetId, FileKind kind) {
  static constexpr const char* kExtensions[] = {".idx", ".dat", ".dec"};
  char digits[9];
  std::snprintf(digits, sizeof digits, "%08X", static_cast<unsigned>(fileSetId));
  return std::string(digits) + kExtensions[static_cast<int>(kind)];
}

std::filesystem::path dictionaryFolder() {
  // Finding the program folder costs a normalisation or a symbolic-link read;
  // it is redone whenever the setting that moves it changes.
  const char* setting = std::getenv("WORDSEEK_PROGRAM_DIR");
  thread_local std::string cachedSetting;
  thread_local std::filesystem::path cachedFolder;
  std::string_view current = setting ? setting : "";
  if (cachedFolder.empty() || current != cachedSetting) {
    cachedFolder = platform::programFolder() / "011300d2";
    cachedSetting = current;
  }
  return cachedFolder;
}

std::filesystem::path fileSetPath(DictionaryId fileSetId, FileKind kind) {
  return dictionaryFolder() / fileSetFileName(fileSetId, kind);
}

}  // namespace lexcore
