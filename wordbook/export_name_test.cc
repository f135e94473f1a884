/*
 * Pins down which typed names are accepted and how folder and name join into a path, with no page
 * or window involved.
 */
#include "export_name.h"

#include <gtest/gtest.h>

namespace wordbook {
namespace {

TEST(ExportNameTest, NamesAreCheckedForTheNineForbiddenCharacters) {
  EXPECT_EQ(checkExportName(u""), ExportNameProblem::kEmpty);
  EXPECT_EQ(checkExportName(u"list"), ExportNameProblem::kNone);
  EXPECT_EQ(checkExportName(u"list!"), ExportNameProblem::kNone);
  EXPECT_EQ(checkExportName(u"生字"), ExportNameProblem::kNone);
  // Each character sits between two letters, so it must be found inside a name; the streamed
  // number identifies the one that failed.
  for (char16_t c : std::u16string(u"\\/:*?\"<>|")) {
    EXPECT_EQ(checkExportName(u"a" + std::u16string(1, c) + u"b"), ExportNameProblem::kForbiddenCharacter) << int(c);
  }
}

TEST(ExportNameTest, TxtIsAppendedUnlessTheNameEndsInExactlyTxt) {
  EXPECT_EQ(exportDevicePath("\\", u"list"), "\\list.txt");
  EXPECT_EQ(exportDevicePath("\\", u"list.txt"), "\\list.txt");
  // The extension comparison is case-sensitive, so ".TXT" gets a second ending.
  EXPECT_EQ(exportDevicePath("\\", u"list.TXT"), "\\list.TXT.txt");
  EXPECT_EQ(exportDevicePath(" \\My Documents\\ ", u"生字"), "\\My Documents\\生字.txt");
}

}  // namespace
}  // namespace wordbook
