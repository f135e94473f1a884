#include "file_set_paths.h"

#include <cstdlib>
#include <string_view>

#include "platform/folders.h"

namespace lexcore {

std::string fileSetFileName(DictionaryId fileSetId, FileKind kind) {
  static constexpr const char* kExtensions[] = {".idx", ".dat", ".dec"};
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string name(8, '0');
  for (int i = 7; i >= 0; --i, fileSetId >>= 4) name[i] = kDigits[fileSetId & 0xF];
  return name + kExtensions[static_cast<int>(kind)];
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
  // Plain concatenation: splitting paths into components costs more than
  // the rest of a lookup's user-space work.
  std::string path = dictionaryFolder().native();
  path += '/';
  path += fileSetFileName(fileSetId, kind);
  return std::filesystem::path(std::move(path));
}

}  // namespace lexcore
