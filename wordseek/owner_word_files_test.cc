/*
 * Runs owner-word export and import against a temporary device root, with a small dictionary and
 * two user words stored anew for each test. The round-trip, damage and editing tests read the
 * outcome back through UserDictionary, while the name and path tests rely on the result codes and
 * on folders that must stay empty.
 */
#include "owner_word_files.h"

#include <gtest/gtest.h>

#include <fstream>

#include "owner_word_file.h"
#include "platform/test_folders.h"
#include "test_dictionary_folder.h"
#include "user_dictionary.h"

namespace wordseek {
namespace {

namespace fs = std::filesystem;
using lexcore::testing::entriesOf;
constexpr uint32_t kDictionary = 0x00010301;

// Binary mode and the stream-buffer iterators keep line ends and white space, so the cut file made
// from this text differs only by its missing end.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class OwnerWordFiles : public ::testing::Test {
 protected:
  // The root setting is a member and so already in force here. A failed ASSERT in SetUp keeps the
  // test body from running.
  void SetUp() override {
    dictionaries_.write(kDictionary, entriesOf({"apple", "cherry"}));
    fs::create_directories(root_.path() / "My Documents");
    UserDictionary words(kDictionary);
    ASSERT_EQ(words.store(u"banana", u"yellow\r\n香蕉", false), UserDictionary::StoreResult::kStored);
    ASSERT_EQ(words.store(u"kiwi", u"green~", false), UserDictionary::StoreResult::kStored);
  }
  fs::path documents() const { return root_.path() / "My Documents"; }

  lexcore::testing::TestDictionaryFolder dictionaries_;
  // Declared before rootSetting_, whose initializer reads this path; the setting is also destroyed
  // first.
  platform::testing::TestFolder root_{"owner-word-files"};
  platform::testing::ScopedSetting rootSetting_{"WORDSEEK_DEVICE_ROOT", root_.path().string()};
};

// The user words are cleared between export and import, so the words found afterwards can only
// come from the file.
TEST_F(OwnerWordFiles, ExportDeleteAllImportGivesTheWordsBackByteForByte) {
  UserDictionary words(kDictionary);
  auto before = words.editable(u"banana");
  ASSERT_EQ(exportOwnerWordFile(kDictionary, "\\My Documents\\", "mine"), TransferResult::kDone);
  ASSERT_TRUE(fs::exists(documents() / "mine.dbl"));
  ASSERT_TRUE(words.removeAll());
  EXPECT_EQ(importOwnerWordFile(kDictionary, "\\My Documents\\mine.dbl"), TransferResult::kDone);
  EXPECT_EQ(words.words(), (std::vector<std::u16string>{u"banana", u"kiwi"}));
  // The importer ends the stored lines with line feeds; the text is the same.
  EXPECT_EQ(words.editable(u"banana")->explanation, before->explanation);
  EXPECT_EQ(words.editable(u"banana")->explanation, u"yellow\r\n香蕉");
  EXPECT_EQ(words.editable(u"kiwi")->explanation, u"green~");
}

// An invalid name is reported before the folder is looked at. The closing check shows that spaces,
// # and Chinese characters pass.
TEST_F(OwnerWordFiles, NamesTheDeviceWouldRefuseAreRefusedAndNothingIsWritten) {
  for (std::string name : std::vector<std::string>{"", "a\\b", "a/b", "a:b", "a*b", "a?b", "a\"b", "a<b", "a>b", "a|b",
                                                   "..", " . ", std::string("a\x01"), std::string("\xFF\xFE")}) {
    EXPECT_EQ(exportOwnerWordFile(kDictionary, "\\", name), TransferResult::kInvalidName) << name;
  }
  EXPECT_TRUE(fs::is_empty(documents()));
  EXPECT_TRUE(isValidDeviceFileName("我的字 #1"));
}

TEST_F(OwnerWordFiles, ADamagedOrHugeFileChangesNothing) {
  ASSERT_EQ(exportOwnerWordFile(kDictionary, "\\", "good"), TransferResult::kDone);
  UserDictionary words(kDictionary);
  ASSERT_TRUE(words.removeAll());
  std::string good = readFile(root_.path() / "good.dbl");
  std::ofstream(root_.path() / "cut.dbl", std::ios::binary) << good.substr(0, good.size() - 3);
  EXPECT_EQ(importOwnerWordFile(kDictionary, "\\cut.dbl"), TransferResult::kFailed);
  // Seeking to the limit and writing one byte there makes the file one byte too large.
  std::ofstream(root_.path() / "huge.dbl", std::ios::binary).seekp(std::streamoff(kMaxOwnerWordFileSize)) << 'x';
  EXPECT_EQ(importOwnerWordFile(kDictionary, "\\huge.dbl"), TransferResult::kTooLarge);
  // A missing file passes the link walk, so it counts as a failure and not as a refused path.
  EXPECT_EQ(importOwnerWordFile(kDictionary, "\\gone.dbl"), TransferResult::kFailed);
  EXPECT_TRUE(words.words().empty());
}

TEST_F(OwnerWordFiles, NothingOutsideTheDeviceRootIsTouched) {
  platform::testing::TestFolder outside("owner-word-outside");
  fs::create_directory_symlink(outside.path(), root_.path() / "link");
  EXPECT_EQ(exportOwnerWordFile(kDictionary, "\\link\\", "x"), TransferResult::kRefusedPath);
  EXPECT_EQ(exportOwnerWordFile(kDictionary, "\\..\\..\\", "x"), TransferResult::kRefusedPath);
  EXPECT_TRUE(fs::is_empty(outside.path()));
  ASSERT_EQ(exportOwnerWordFile(kDictionary, "\\", "good"), TransferResult::kDone);
  // A good file is put behind the link, so the refusal must come from the path and not from the
  // content.
  fs::copy_file(root_.path() / "good.dbl", outside.path() / "good.dbl");
  EXPECT_EQ(importOwnerWordFile(kDictionary, "\\link\\good.dbl"), TransferResult::kRefusedPath);
  // Nor is an existing link replaced by an export.
  fs::create_symlink(outside.path() / "good.dbl", documents() / "linked.dbl");
  EXPECT_EQ(exportOwnerWordFile(kDictionary, "\\My Documents\\", "linked"), TransferResult::kRefusedPath);
}

TEST_F(OwnerWordFiles, EditingAnImportedWordKeepsItsPhoneticLine) {
  lexcore::OwnerWordEntry entry;
  entry.word = "fig";
  // The literal is split because a hex escape takes in all hex digits that follow it: \xFA and the
  // f after it would become one escape.
  entry.text =
      "~Afig\r\n~M[\xFA"
      "f\xFA"
      "g]\r\n~I[\xA6\xDB\xAB\xD8\xA6\x72]\r\n~Ia fruit\r\n~!\r\n";
  std::ofstream(root_.path() / "fig.dbl", std::ios::binary)
      << lexcore::buildOwnerWordFile(kDictionary & 0xFFFFFF, {entry}, {}, true);
  ASSERT_EQ(importOwnerWordFile(kDictionary, "\\fig.dbl"), TransferResult::kDone);
  UserDictionary words(kDictionary);
  auto editable = words.editable(u"fig");
  ASSERT_TRUE(editable);
  EXPECT_EQ(editable->explanation, u"a fruit");
  // otherLines hands back what the explanation leaves out, so the text can change while the ~M
  // line stays.
  ASSERT_EQ(words.store(u"fig", u"a sweet fruit", true, editable->otherLines), UserDictionary::StoreResult::kStored);
  std::string content = words.content(u"fig").value_or("");
  EXPECT_NE(content.find("~M[\xFA"
                         "f\xFA"
                         "g]"),
            std::string::npos)
      << content;
  EXPECT_NE(content.find("~Ia sweet fruit"), std::string::npos) << content;
}

}  // namespace
}  // namespace wordseek
