// Kind-1 tables answered through the LexCore entry points, bound by name.
// A small in-memory engine stands in for LexCore so that the binding itself
// (lookup by name, handles made and freed in each call, missing entry
// points) can be checked; the real engine is exercised by the book
// compiler's end-to-end test.
#include "dict_table.h"
#include "test_symbols.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace bookcore {
namespace {

// The top byte is zero, which leaves room for the sub-page marker added by subPageContentId.
constexpr uint32_t kClass = 0x00010301;

// State shared by the fake entry points below. The live counts rise and fall with the handles,
// while the made counts only rise, so a test can tell "freed" from "never made".
struct FakeEngine {
  // Keep these sorted: fakeSearch stops at the first word that is not less than the key.
  std::vector<std::string> words{"apple", "bank@1", "cat"};
  // The main text is 14 bytes and sub page 1 is 9, line ends included; the size tests rely on
  // both.
  std::map<uint32_t, std::string> parts{{kClass, "apple main\r\n~!"}, {0x81000000u + kClass, "forms\r\n~!"}};
  int liveDicts = 0;
  int liveWords = 0;
  int dictsMade = 0;
  int wordsMade = 0;
  uint32_t lastId = 0;
};
// The entry points are plain functions and carry no object, so they reach the current test's
// engine through this pointer, which the fixture sets and clears.
FakeEngine* engine = nullptr;

struct FakeDict {
  uint32_t id;
};
struct FakeWord {
  uint32_t index;
};

HDICT fakeCreate(uint32_t id) {
  // Recorded before the class is checked, so a test can see which class was asked for even when it
  // is refused.
  engine->lastId = id;
  if (id != kClass) return nullptr;
  ++engine->liveDicts, ++engine->dictsMade;
  return reinterpret_cast<HDICT>(new FakeDict{id});
}
int fakeFreeDict(HDICT d) {
  --engine->liveDicts;
  delete reinterpret_cast<FakeDict*>(d);
  return 1;
}
uint32_t fakeCount(HDICT) { return static_cast<uint32_t>(engine->words.size()); }
// The index is not checked here; an index past the words would be noticed through wordsMade.
HWORD fakeRecord(HDICT, uint32_t index) {
  ++engine->liveWords, ++engine->wordsMade;
  return reinterpret_cast<HWORD>(new FakeWord{index});
}
// Finds the first word not below the key, or the last word: "bat" passes "apple" and "bank@1" and
// lands on 2, "cat". The handle comes from fakeRecord, so it is counted too.
HWORD fakeSearch(HDICT, const char* key) {
  uint32_t i = 0;
  while (i + 1 < engine->words.size() && engine->words[i] < key) ++i;
  return fakeRecord(nullptr, i);
}
int fakeFreeWord(HWORD w) {
  --engine->liveWords;
  delete reinterpret_cast<FakeWord*>(w);
  return 1;
}
int fakeInfo(HWORD w, int kind, uint32_t* value) {
  *value = kind == 1 ? reinterpret_cast<FakeWord*>(w)->index : 0;
  return kind == 1;
}
uint32_t fakeWordSize(HWORD w) {
  return static_cast<uint32_t>(engine->words[reinterpret_cast<FakeWord*>(w)->index].size());
}
int fakeWord(HWORD w, char* buffer, uint32_t size) {
  const std::string& word = engine->words[reinterpret_cast<FakeWord*>(w)->index];
  // The buffer must also hold the NUL: "bank@1" has 6 characters and needs a size of 7.
  if (size <= word.size()) return 0;
  std::memcpy(buffer, word.c_str(), word.size() + 1);
  return 1;
}
int fakeExists(HDICT, const char* key) { return std::string(key) == "cat"; }
// Only word 0 has content, under the identifiers listed in parts; the size, existence and copy
// functions share this lookup so that they agree.
const std::string* partOf(HWORD w, uint32_t id) {
  if (reinterpret_cast<FakeWord*>(w)->index != 0) return nullptr;
  auto it = engine->parts.find(id);
  return it == engine->parts.end() ? nullptr : &it->second;
}
int fakeHasContent(HWORD w, uint32_t id) { return partOf(w, id) != nullptr; }
uint32_t fakeContentSize(HWORD w, uint32_t id) {
  auto* part = partOf(w, id);
  return part ? static_cast<uint32_t>(part->size()) : 0;
}
int fakeContent(HWORD w, uint32_t id, char* buffer, uint32_t size) {
  auto* part = partOf(w, id);
  if (part == nullptr || size <= part->size()) return 0;
  std::memcpy(buffer, part->c_str(), part->size() + 1);
  return 1;
}

// Maps each entry point name to its fake; removing a name from the table later imitates an engine
// that lacks it.
testing::MapSymbols fakeLexSymbols() {
  return testing::MapSymbols({
      {"dicCreateHDICT", testing::entry(&fakeCreate)},
      {"dicFreeHDICT", testing::entry(&fakeFreeDict)},
      {"dicGetWordCount", testing::entry(&fakeCount)},
      {"dicSearchRecord", testing::entry(&fakeRecord)},
      {"dicSearchWord", testing::entry(&fakeSearch)},
      {"dicFreeHWORD", testing::entry(&fakeFreeWord)},
      {"dicGetHandleInfo", testing::entry(&fakeInfo)},
      {"dicGetWordSize", testing::entry(&fakeWordSize)},
      {"dicGetWord", testing::entry(&fakeWord)},
      {"dicIsExistWord", testing::entry(&fakeExists)},
      {"dicIsExistContent", testing::entry(&fakeHasContent)},
      {"dicGetContentSize", testing::entry(&fakeContentSize)},
      {"dicGetContent", testing::entry(&fakeContent)},
  });
}

// Member order matters: the binding refers to the symbols and the table to the binding, so each
// must be built after what it uses. The destructor checks for leaked handles after every test,
// while the engine still exists.
class DictTableTest : public ::testing::Test {
 protected:
  DictTableTest() { engine = &fake_; }
  ~DictTableTest() override {
    EXPECT_EQ(fake_.liveWords, 0) << "a word handle outlived its call";
    EXPECT_EQ(fake_.liveDicts, 0) << "a dictionary handle outlived its call";
    engine = nullptr;
  }
  FakeEngine fake_;
  testing::MapSymbols symbols_ = fakeLexSymbols();
  LexBinding lex_{symbols_};
  DictTable table_{lex_, kClass};
};

TEST_F(DictTableTest, KeywordsArePagesAreHeadwords) {
  EXPECT_EQ(table_.wordCount(), 3u);
  EXPECT_EQ(table_.keywordPage(2), 2u);
  // 3 is the word count, the first number out of range.
  EXPECT_EQ(table_.keywordPage(3), 0u);
  EXPECT_EQ(table_.pageToKey(2), 2);
  EXPECT_EQ(table_.pageToKey(3), -1);
  // The length covers the whole stored headword, "@1" included.
  EXPECT_EQ(table_.keywordLength(1), 6u);
  char buffer[32];
  EXPECT_EQ(table_.keyword(1, buffer, sizeof buffer), 1);
  EXPECT_EQ(std::string(buffer), "bank@1");
  EXPECT_EQ(table_.search("bat"), 2u);
  EXPECT_EQ(table_.exists("cat"), 1);
  EXPECT_EQ(table_.exists("dog"), 0);
}

TEST_F(DictTableTest, PagesAndSubPagesUseTheContentIdentifiers) {
  EXPECT_EQ(table_.pageSize(0), 14u);
  char buffer[32];
  EXPECT_EQ(table_.page(0, buffer, sizeof buffer), 1);
  EXPECT_EQ(std::string(buffer), "apple main\r\n~!");
  EXPECT_EQ(table_.subPageExists(1, 0), 1);
  // No part is stored under 0x84010301, so sub page 4 is absent.
  EXPECT_EQ(table_.subPageExists(4, 0), 0);
  EXPECT_EQ(table_.subPageSize(1, 0), 9u);
  EXPECT_EQ(table_.subPage(1, 0, buffer, sizeof buffer), 1);
  EXPECT_EQ(std::string(buffer), "forms\r\n~!");
  // The largest sub-page number: 0x80 | 0x7F gives 0xFF in the top byte.
  EXPECT_EQ(subPageContentId(0x7F, kClass), 0xFF010301u);
  EXPECT_EQ(subPageContentId(2, kClass), 0x82010301u);
}

TEST_F(DictTableTest, IndexBeyondTheWordCountMakesNoWordHandle) {
  char buffer[8];
  EXPECT_EQ(table_.pageSize(3), 0u);
  EXPECT_EQ(table_.page(3, buffer, sizeof buffer), 0);
  EXPECT_EQ(table_.keyword(7, buffer, sizeof buffer), 0);
  EXPECT_EQ(table_.subPageExists(0x7F, 3), 0);
  // Zero results alone would not show that the index was refused before a word handle was
  // requested; this count does.
  EXPECT_EQ(fake_.wordsMade, 0);
}

TEST_F(DictTableTest, MissingDictionaryOrEntryPointAnswersZero) {
  DictTable missing(lex_, 0x00010302);
  EXPECT_EQ(missing.wordCount(), 0u);
  EXPECT_FALSE(missing.available());
  EXPECT_EQ(missing.search("a"), 0u);
  EXPECT_EQ(fake_.lastId, 0x00010302u);

  // The binding already exists when the name is removed, so the test expects calls to notice the
  // change. Only the size query fails; counting words still works.
  symbols_.table.erase("dicGetContentSize");
  EXPECT_EQ(table_.pageSize(0), 0u);
  EXPECT_EQ(table_.wordCount(), 3u);
  symbols_.table.erase("dicCreateHDICT");
  // Taken before the call, to show that a missing create function leads to no new dictionary.
  int made = fake_.dictsMade;
  EXPECT_EQ(table_.wordCount(), 0u);
  EXPECT_FALSE(table_.available());
  EXPECT_EQ(fake_.dictsMade, made);

  // With no symbols at all, each query must still give its own failure value: 0 for the count, -1
  // for pageToKey.
  NoSymbols none;
  LexBinding unloaded(none);
  EXPECT_EQ(DictTable(unloaded, kClass).wordCount(), 0u);
  EXPECT_EQ(DictTable(unloaded, kClass).pageToKey(0), -1);
}

}  // namespace
}  // namespace bookcore
