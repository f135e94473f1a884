// dicIsExistContent, dicGetContentSize and dicGetContent on dictionaries made
// by the dictionary writer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LexCore.h"
#include "user_record_test_support.h"

namespace lexcore::testing {
namespace {

// The top byte stays zero so that a part selector such as 0x81 can be ORed in. The two ids differ
// in one byte, 3 against 1, and that difference gives kBig5 its labels, phonetic bytes and parts.
constexpr uint32_t kBig5 = 0x00010301;
constexpr uint32_t kPlain = 0x00010101;

// The lines of "apple" stand in the order the cutting relies on: main lines, then ~O, ~Y and ~*.
// "bare" has none of these three markers.
std::vector<SourceEntry> AppleEntries() {
  return {{"apple", {"~Mapl", "~Cn. fruit", "~OAapples", "~Yidiom", "~*Cpome"}, 1, 1},
          {"bare", {"~Cjust a sense"}, 1, 2}};
}

class Content : public ::testing::Test {
 protected:
  // Call it once per test: it overwrites both handles, and TearDown frees just the last pair.
  void open(uint32_t id, const char* key) {
    folder_.write(id, AppleEntries());
    dict_ = dicCreateHDICT(id);
    word_ = dicSearchWord(dict_, key);
    ASSERT_NE(word_, nullptr);
  }
  void TearDown() override {
    dicFreeHWORD(word_);
    dicFreeHDICT(dict_);
  }
  TestDictionaryFolder folder_;
  HDICT dict_ = nullptr;
  HWORD word_ = nullptr;
};

TEST_F(Content, PartsOfASpecialDictionaryEntry) {
  open(kBig5, "apple");
  struct Case {
    uint32_t id;
    bool exists;
    std::string text;
  };
  // Literals are split after \xFA because a hex escape swallows the hex digits that follow, and
  // 'a' is one. The 0x01 row pairs "does not exist" with the text of the main part, so existence
  // cannot be inferred from the text.
  const std::vector<Case> cases = {
      {kBig5, true,
       "apple\r\n~M[\xFA"
       "a\xFAp\xFAl]\r\n~Cn. fruit\r\n~!"},
      {kBig5 | 0x01000000, false,
       "apple\r\n~M[\xFA"
       "a\xFAp\xFAl]\r\n~Cn. fruit\r\n~!"},
      {kBig5 | 0x81000000, true, "\r\n~O\xA6\x57\xBD\xC6:apples\r\n~!"},
      {kBig5 | 0x82000000, true, "\r\n~Yidiom\r\n~!"},
      {kBig5 | 0x84000000, true, "\r\n~*\xA6\x50\xB8\x71:pome\r\n~!"},
      {kBig5 | 0x88000000, false, "<none>"},
      {0x00010201 | 0x81000000, false, "<none>"},  // another dictionary's part
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << c.id);
    EXPECT_EQ(dicIsExistContent(word_, c.id), c.exists ? 1 : 0);
    EXPECT_EQ(contentOf(word_, c.id), c.text);
    EXPECT_EQ(dicGetContentSize(word_, c.id), c.text == "<none>" ? 0 : c.text.size());
  }
}

TEST_F(Content, AnEntryWithoutPartsIsAllMainPart) {
  open(kBig5, "bare");
  EXPECT_EQ(contentOf(word_, kBig5), "bare\r\n~Cjust a sense\r\n~!");
  for (uint32_t top : {0x81u, 0x82u, 0x84u}) {
    // The shift binds tighter than |, so 0x81 gives 0x81010301; top is unsigned, which keeps the
    // shift into the high bit defined.
    EXPECT_EQ(dicIsExistContent(word_, kBig5 | top << 24), 0);
    EXPECT_EQ(dicGetContentSize(word_, kBig5 | top << 24), 0u);
  }
  // No memo: nothing in a special dictionary.
  EXPECT_EQ(dicIsExistContent(word_, kBig5 | 0xFF000000), 0);
  // Filled beforehand, so the empty string below proves that the failing call wrote to the buffer.
  char buffer[64] = "junk";
  EXPECT_EQ(dicGetContent(word_, kBig5 | 0xFF000000, buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "");
}

TEST_F(Content, OtherDictionariesGetTheWholeEntryUnchanged) {
  open(kPlain, "apple");
  const std::string whole = "apple\r\n~Mapl\r\n~Cn. fruit\r\n~OAapples\r\n~Yidiom\r\n~*Cpome\r\n~!";
  for (uint32_t id : {kPlain, kPlain | 0x81000000, kPlain | 0x84000000, kPlain | 0xFF000000})
    EXPECT_EQ(contentOf(word_, id), whole) << std::hex << id;
}

TEST_F(Content, BuffersTooSmallGiveAnEmptyString) {
  open(kBig5, "apple");
  // The part is 13 bytes long. A capacity of 13 has no room for the terminating zero, so the text
  // is dropped while the result is still 1; 14 holds it.
  const uint32_t size = dicGetContentSize(word_, kBig5 | 0x82000000);
  std::vector<char> buffer(size + 1, 'x');
  EXPECT_EQ(dicGetContent(word_, kBig5 | 0x82000000, buffer.data(), size), 1);
  EXPECT_EQ(buffer[0], '\0');
  EXPECT_EQ(dicGetContent(word_, kBig5 | 0x82000000, buffer.data(), size + 1), 1);
  EXPECT_EQ(std::string(buffer.data()), "\r\n~Yidiom\r\n~!");
  // A capacity of 0 or a null word gives 0. The buffer still holds the idiom text here, so the
  // last check shows that it was cleared.
  EXPECT_EQ(dicGetContent(word_, kBig5, buffer.data(), 0), 0);
  EXPECT_EQ(dicGetContent(nullptr, kBig5, buffer.data(), 4), 0);
  EXPECT_EQ(buffer[0], '\0');
}

// A memo that does not fit the buffer is asked for as an unknown part: none
// in a special dictionary, the whole entry (here too long as well) elsewhere.
TEST(ContentMemo, AMemoTooLongForTheBufferIsAnUnknownPart) {
  for (uint32_t id : {kBig5, kPlain}) {
    SCOPED_TRACE(::testing::Message() << std::hex << id);
    TestDictionaryFolder folder;
    folder.write(id, AppleEntries());
    HDICT dict = dicCreateHDICT(id);
    HWORD word = dicSearchWord(dict, "bare");
    ASSERT_EQ(dicAddMem(word, "a memo of some length", 0), 1);
    const uint32_t memo = id | 0xFF000000;
    EXPECT_EQ(dicGetContentSize(word, memo), 21u);
    char buffer[22];
    EXPECT_EQ(dicGetContent(word, memo, buffer, sizeof buffer), 1);
    EXPECT_STREQ(buffer, "a memo of some length");
    // 21 bytes of text need 22 with the zero; at 21 both dictionaries leave an empty string and
    // differ in the result alone.
    EXPECT_EQ(dicGetContent(word, memo, buffer, 21), id == kBig5 ? 0 : 1);
    EXPECT_STREQ(buffer, "");
    dicFreeHWORD(word);
    dicFreeHDICT(dict);
  }
}

TEST_F(Content, ContentFollowsTheHandleAndUserWords) {
  open(kBig5, "apple");
  EXPECT_EQ(contentOf(word_, kBig5 | 0x84000000), "\r\n~*\xA6\x50\xB8\x71:pome\r\n~!");
  // The handle moves on to "bare", which has no ~* line: an answer kept from "apple" would still
  // report the part.
  ASSERT_EQ(dicNext(word_), 1);
  EXPECT_EQ(dicIsExistContent(word_, kBig5 | 0x84000000), 0);
  // A user-defined word gets the same rewrite; its user-word handle asks
  // for the main part by the dictionary number.
  ASSERT_EQ(dicAddRecord(dict_, "mine", 0, "mine\n~Mmn\n~*Dhis", 0), 1);
  HDICT user = dicCreateHDICT(0x7F010301);
  HWORD word = dicSearchWord(user, "mine");
  EXPECT_EQ(contentOf(word, kBig5), "mine\r\n~M[\xFAm\xFAn]\r\n~!");
  // The synonym part is not found through the user-word handle, though the record has a ~* line;
  // the lookup through dict_ below finds it.
  EXPECT_EQ(dicIsExistContent(word, kBig5 | 0x84000000), 0);
  EXPECT_EQ(dicIsExistContent(word, 0x7F010301), 1);
  dicFreeHWORD(word);
  dicFreeHDICT(user);
  HWORD main = dicSearchWord(dict_, "mine");
  EXPECT_EQ(contentOf(main, kBig5 | 0x84000000), "\r\n~*\xA4\xCF\xB8\x71:his\r\n~!");
  dicFreeHWORD(main);
}

}  // namespace
}  // namespace lexcore::testing
