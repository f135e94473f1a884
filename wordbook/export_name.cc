/*
 * Checks a typed export name and turns it into a device path. Both functions cut the name at the
 * same length, so the check covers exactly the characters that reach the path.
 */
#include "export_name.h"

#include "platform/code_page.h"

namespace wordbook {
namespace {

constexpr std::u16string_view kForbidden = u"\\/:*?\"<>|";

std::string_view trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  // An all-blank folder yields an empty view here; substr() would throw on npos.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

ExportNameProblem checkExportName(std::u16string_view name) {
  name = name.substr(0, kMaxExportNameCharacters);
  if (name.empty()) return ExportNameProblem::kEmpty;
  if (name.find_first_of(kForbidden) != std::u16string_view::npos) return ExportNameProblem::kForbiddenCharacter;
  return ExportNameProblem::kNone;
}

std::string exportDevicePath(std::string_view folder, std::u16string_view name) {
  std::string path(trimmed(folder));
  path += platform::utf8FromUtf16(name.substr(0, kMaxExportNameCharacters));
  // The size test comes first because size() - 4 would wrap around on a shorter path such as "\a".
  if (path.size() < 4 || path.compare(path.size() - 4, 4, ".txt") != 0) path += ".txt";
  return path;
}

}  // namespace wordbook
