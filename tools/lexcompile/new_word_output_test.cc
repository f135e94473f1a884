// lexcompile --mode new-words, end to end: a package compiled from source
// merges into an installed dictionary, and a second package reuses the
// update tables the first one installed.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "LexCore.h"
#include "test_dictionary_folder.h"

namespace {

using lexcore::testing::TestDictionaryFolder;

int compile(const std::filesystem::path& source, const std::filesystem::path& out) {
  const std::string command =
      std::string(LEXCOMPILE_PATH) + " --mode new-words " + source.string() + " " + out.string() + " 2>/dev/null";
  // std::system returns a wait status, which must be unpacked to get the exit code. A compiler
  // that a signal ended yields -1, a value no normal exit can give.
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Widens byte by byte, which is right for ASCII paths only. The closing 0 ends the string, since
// dicAddNewWord is handed a bare pointer without a length.
std::vector<LexWChar> wide(const std::filesystem::path& path) {
  const std::string text = path.string();
  std::vector<LexWChar> out(text.begin(), text.end());
  out.push_back(0);
  return out;
}

// Opens and frees its own dictionary handle on each call, so every check looks the word up anew
// after the latest merge. The buffer has one byte more than the reported size, and the text is cut
// at its first NUL.
std::string mainPart(const char* key) {
  HDICT dict = dicCreateHDICT(0x00010301);
  HWORD word = dicSearchWord(dict, key);
  std::string text(dicGetContentSize(word, 0x00010301) + 1, '\0');
  dicGetContent(word, 0x00010301, text.data(), static_cast<uint32_t>(text.size()));
  text.resize(text.find('\0'));
  dicFreeHWORD(word);
  dicFreeHDICT(dict);
  return text;
}

TEST(NewWordOutput, PackagesFromSourceMergeAndShareTheirTables) {
  TestDictionaryFolder folder;
  folder.write(0x00010301, lexcore::testing::entriesOf({"apple", "bank"}));
  const auto source = folder.programFolder() / "update.txt";
  // "bank" is already installed and sits under its own level 3, so this package both adds a word
  // and replaces one.
  std::ofstream(source) << "!dictionary 0x00010301\n!level 2\n\nbanana\n~C\xE9\xA6\x99\xE8\x95\x89\n\n"
                        << "!level 3\nbank\n~Cnewer\n";
  const auto package = folder.dictionaryFolder() / "update.dnw";
  ASSERT_EQ(compile(source, package), 0);
  ASSERT_TRUE(std::filesystem::exists(folder.dictionaryFolder() / "02010301.dec"));
  ASSERT_EQ(dicAddNewWord(wide(package).data()), 1);
  EXPECT_EQ(mainPart("banana"), "banana\r\n~C\xAD\xBB\xBF\xBC\r\n~!");  // converted to Big5
  EXPECT_EQ(mainPart("bank"), "bank\r\n~Cnewer\r\n~!");

  // Keeps the table bytes from the first package. The second compile must leave them identical,
  // and "banana", merged earlier, must still read the same at the end.
  const auto tables = folder.read(0x02010301, lexcore::FileKind::kTables);
  std::ofstream(source) << "!dictionary 0x00010301\n!level 4\n\ncherry\n~Cred\n";
  ASSERT_EQ(compile(source, package), 0);
  EXPECT_EQ(folder.read(0x02010301, lexcore::FileKind::kTables), tables);
  ASSERT_EQ(dicAddNewWord(wide(package).data()), 1);
  EXPECT_EQ(mainPart("cherry"), "cherry\r\n~Cred\r\n~!");
  EXPECT_EQ(mainPart("banana"), "banana\r\n~C\xAD\xBB\xBF\xBC\r\n~!");
}

TEST(NewWordOutput, ProblemsStopTheCompilerBeforeWriting) {
  TestDictionaryFolder folder;
  const auto source = folder.programFolder() / "bad.txt";
  // Both blocks parse without a problem; the repeated headword is what must make the compiler
  // fail.
  std::ofstream(source) << "!dictionary 0x00010301\n\napple\n~Ca\n\napple\n~Cb\n";
  const auto package = folder.programFolder() / "bad.dnw";
  EXPECT_NE(compile(source, package), 0);
  EXPECT_FALSE(std::filesystem::exists(package));
}

}  // namespace
