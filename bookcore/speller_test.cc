// Spelling help of kind-1 books, through speller entry points that a
// dictionary engine module may export (LexCore exports none, so in this
// system the functions answer 0; a fake module shows the binding works).
#include <gtest/gtest.h>

#include "book_session.h"
#include "book_writer.h"
#include "test_symbols.h"

namespace bookcore {
namespace {

struct FakeSpeller {
  int made = 0;
  int freed = 0;
  uint32_t madeFor = 0;
  int lastByte = -1;
};
FakeSpeller* speller = nullptr;
int handleToken;

void* fakeCreate(uint32_t dictClass) {
  ++speller->made;
  speller->madeFor = dictClass;
  return &handleToken;
}
int fakeFree(void* handle) { return handle == &handleToken ? ++speller->freed : 0; }
int fakeVerify(void* handle, intptr_t a, intptr_t b) { return handle == &handleToken ? int(a + b) : -1; }
int fakeCorrect(void* handle, intptr_t, intptr_t, uint8_t byte) {
  speller->lastByte = byte;
  return handle == &handleToken ? 7 : -1;
}

testing::MapSymbols fakeSpellerSymbols() {
  return testing::MapSymbols({
      {"SCCreateHandleEx", testing::entry(&fakeCreate)},
      {"SCFreeHandle", testing::entry(&fakeFree)},
      {"SCVerify", testing::entry(&fakeVerify)},
      {"SCCorrection", testing::entry(&fakeCorrect)},
  });
}

// Tables: 0 English series 1 main set; 1 Chinese headwords; 2 series 2;
// 3 the user-word set of table 0's dictionary.
std::unique_ptr<Book> bookOfClasses(uint32_t kind) {
  BookSpec spec;
  spec.kind = kind;
  for (uint32_t dictClass : {0x00010301u, 0x00010103u, 0x00020301u, 0x7F010301u}) {
    TableSpec table;
    table.locale = 1;
    table.dictClass = dictClass;
    spec.tables.push_back(table);
  }
  auto written = writeBook(spec);
  EXPECT_TRUE(written.ok()) << written.status().message();
  return std::make_unique<Book>(std::make_unique<MemorySource>(written.value().bytes));
}

LanguageDefaults noDefaults() { return {}; }

class SpellerTest : public ::testing::Test {
 protected:
  SpellerTest() { speller = &fake_; }
  ~SpellerTest() override { speller = nullptr; }
  FakeSpeller fake_;
  testing::MapSymbols symbols_ = fakeSpellerSymbols();
  NoSymbols noMemo_;
  EBDBookRecord record_{};
};

TEST_F(SpellerTest, OnlyEnglishMainDictionariesOfSeriesOneAreAsked) {
  {
    BookSession session(bookOfClasses(1), symbols_, noMemo_, &record_, &noDefaults);
    EXPECT_EQ(session.spellVerify(1, 2, 3), 0);
    EXPECT_EQ(session.spellVerify(2, 2, 3), 0);
    EXPECT_EQ(session.spellVerify(3, 2, 3), 0);
    EXPECT_EQ(session.spellVerify(9, 2, 3), 0);
    EXPECT_EQ(fake_.made, 0);
    EXPECT_EQ(session.spellVerify(0, 2, 3), 5);
    EXPECT_EQ(session.spellCorrection(0, 0, 0, 0x141), 7);
    EXPECT_EQ(fake_.lastByte, 0x41);                     // the byte value keeps its low 8 bits
    EXPECT_EQ(session.spellWildcard(0, 0, 0, 0, 0), 0);  // an entry point the module lacks
    EXPECT_EQ(fake_.made, 1);                            // one speller handle per book
    EXPECT_EQ(fake_.madeFor, 0x00010301u);
    EXPECT_EQ(fake_.freed, 0);
  }
  EXPECT_EQ(fake_.freed, 1);  // released with the book
}

TEST_F(SpellerTest, PageBooksHaveNoSpeller) {
  BookSession session(bookOfClasses(2), symbols_, noMemo_, &record_, &noDefaults);
  EXPECT_EQ(session.spellVerify(0, 2, 3), 0);
  EXPECT_EQ(fake_.made, 0);
}

TEST_F(SpellerTest, WithoutAHandleNothingIsCalled) {
  symbols_.table.erase("SCCreateHandleEx");
  BookSession session(bookOfClasses(1), symbols_, noMemo_, &record_, &noDefaults);
  EXPECT_EQ(session.spellVerify(0, 2, 3), 0);
}

}  // namespace
}  // namespace bookcore
