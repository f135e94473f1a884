/*
 * Builds the names and paths of file-set files. The folder is cached per thread and reused while
 * WORDSEEK_PROGRAM_DIR keeps its value; the string functions do the joining, and the path
 * functions wrap their results.
 */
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
  // kExtensions is indexed by the enum value, so its order must follow FileKind.
  return name + kExtensions[static_cast<int>(kind)];
}

// Kept per thread: finding the program folder costs a normalisation or a
// symbolic-link read, so it is redone only when the setting that moves it
// changes.
const std::string& dictionaryFolderString() {
  const char* setting = std::getenv("WORDSEEK_PROGRAM_DIR");
  thread_local std::string cachedSetting;
  thread_local std::string cachedFolder;
  std::string_view current = setting ? setting : "";
  // The empty test covers a thread's first call, when an unset variable already equals the empty
  // cachedSetting.
  if (cachedFolder.empty() || current != cachedSetting) {
    cachedFolder = (platform::programFolder() / "011300d2").native();
    cachedSetting = current;
  }
  return cachedFolder;
}

std::filesystem::path dictionaryFolder() { return std::filesystem::path(dictionaryFolderString()); }

std::string fileSetPathString(const std::string& folder, DictionaryId fileSetId, FileKind kind) {
  std::string path;
  // 13 is the slash, eight digits and a four-character extension.
  path.reserve(folder.size() + 13);
  path += folder;
  path += '/';
  path += fileSetFileName(fileSetId, kind);
  return path;
}

std::filesystem::path fileSetPath(DictionaryId fileSetId, FileKind kind) {
  return std::filesystem::path(fileSetPathString(dictionaryFolderString(), fileSetId, kind));
}

}  // namespace lexcore
