// The search and entry models over the built-in book, as a user meets
// them: the nearest-match landing while a word is typed, the Chinese table
// picked by a Chinese first character, and the "更多" items of an entry.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "book_text.h"
#include "entry_model.h"
#include "search_model.h"
#include "test_books.h"

namespace wordseek {
namespace {

class BuiltinLookupTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Read only: nothing here writes to the dictionary folder.
    ::setenv("WORDSEEK_PROGRAM_DIR", WORDSEEK_BIN_DIR, 1);
    book_ = new testing::OpenedBook(std::string(WORDSEEK_BIN_DIR) + "/011300d2/Kelo.ebd");
  }
  static void TearDownTestSuite() {
    delete book_;
    book_ = nullptr;
  }
  void SetUp() override { ASSERT_EQ(book_->result(), EBD_OK); }
  static HEBDBOOK book() { return book_->get(); }
  static std::u16string selected(const SearchModel& model) { return model.rowText(model.selectedRow()).value_or(u""); }

  static testing::OpenedBook* book_;
};
testing::OpenedBook* BuiltinLookupTest::book_ = nullptr;

TEST_F(BuiltinLookupTest, TheListFollowsEachKeyPress) {
  SearchModel model(book(), 8);
  struct Step {
    std::u16string text, lands;
  } steps[] = {
      // No headword is "appl": the nearest-match walk goes to the word
      // sharing most of the key that comes first, "applaud".
      // Letter case does not count: "ap" lands on the headword "AP".
      {u"a", u"a"}, {u"ap", u"AP"}, {u"app", u"APP"}, {u"appl", u"applaud"}, {u"apple", u"apple"},
  };
  for (const Step& step : steps) {
    model.search(step.text);
    EXPECT_EQ(selected(model), step.lands) << std::string(step.text.begin(), step.text.end());
    EXPECT_EQ(model.position().table, 0);
    EXPECT_EQ(model.selectedRow(), 0);
  }
  model.moveDown();
  EXPECT_EQ(selected(model), model.rowText(1).value_or(u"?"));
}

TEST_F(BuiltinLookupTest, AChineseFirstCharacterPicksTheChineseTable) {
  SearchModel model(book(), 6);
  EXPECT_EQ(model.search(u"書"), SearchModel::Direction::kChinese);
  EXPECT_EQ(model.position().table, 1);
  EXPECT_EQ(selected(model), u"書");
  EXPECT_EQ(model.search(u"書本"), std::nullopt);
  EXPECT_EQ(model.position().table, 1);
  EXPECT_EQ(model.search(u"b"), SearchModel::Direction::kEnglish);
  EXPECT_EQ(model.position().table, 0);
}

TEST_F(BuiltinLookupTest, ASimplifiedKeyFindsItsTraditionalHeadword) {
  SearchModel model(book(), 6);
  EXPECT_EQ(model.search(u"银行"), SearchModel::Direction::kChinese);
  EXPECT_EQ(model.position().table, 1);
  EXPECT_EQ(selected(model), u"銀行");
  model.search(u"电脑");
  EXPECT_EQ(selected(model), u"電腦");
}

TEST_F(BuiltinLookupTest, AnEntryListsItsMainPageFirstAndItsPartsAfter) {
  HistoryList history(book());
  EntryModel entry(book(), history);
  SearchModel search(book(), 8);
  search.search(u"run");
  EntryText text = entry.show(search.position(), true);
  EXPECT_EQ(text.word, u"run");
  ASSERT_TRUE(text.text.has_value());
  EXPECT_NE(text.text->find("~!"), std::string::npos);
  entry.setCurrent(search.position());
  const auto& items = entry.subPages();
  ASSERT_GE(items.size(), 2u);
  EXPECT_EQ(items[0].id, 0u);
  EXPECT_EQ(items[0].name, u"基本解釋");
  EXPECT_EQ(items[1].id, uint32_t(EBD_SUB_WORD_FORMS));
  auto forms = entry.showSubPage(1);
  ASSERT_TRUE(forms.has_value() && forms->text.has_value());
  EXPECT_NE(forms->text->find("~O"), std::string::npos);
  EXPECT_EQ(entry.currentSubPage(), 1u);
  EXPECT_EQ(history.count(), 1u);
  auto main = entry.showSubPage(0);  // recorded again: the same keyword stays once
  ASSERT_TRUE(main.has_value());
  EXPECT_EQ(main->text, text.text);
  EXPECT_EQ(history.count(), 1u);
  EXPECT_EQ(entry.backStack().count(), 1u);
}

}  // namespace
}  // namespace wordseek
