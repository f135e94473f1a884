// The entry page's model over the test page book: entries fetched, the back
// stack and the history kept as entries are shown, the walk back, and the
// greying of "前一個" and "後一個".
#include "entry_model.h"

#include <gtest/gtest.h>

#include "test_books.h"

namespace wordseek {
namespace {

using testing::kEnglishWords;

class EntryModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    book_ = std::make_unique<testing::OpenedBook>(testing::writeLookupBook(folder_));
    ASSERT_EQ(book_->result(), EBD_OK);
    history_ = std::make_unique<HistoryList>(book());
    model_ = std::make_unique<EntryModel>(book(), *history_);
  }
  HEBDBOOK book() const { return book_->get(); }
  KeyPosition english(int key) const { return {book(), 0, key}; }
  // Walks back once and returns the keyword reached.
  std::string back() {
    auto position = model_->walkBack();
    if (!position) return "(empty)";
    return kEnglishWords[std::size_t(position->key)];
  }

  testing::TempFolder folder_;
  std::unique_ptr<testing::OpenedBook> book_;
  std::unique_ptr<HistoryList> history_;
  std::unique_ptr<EntryModel> model_;
};

TEST_F(EntryModelTest, ShowsTheWordCutAtItsAnnotationAndThePage) {
  EntryText entry = model_->show(english(4), true);
  EXPECT_EQ(entry.word, u"bank");
  ASSERT_TRUE(entry.text.has_value());
  EXPECT_EQ(*entry.text, "~Bbank@2\r\n~!");
  EXPECT_EQ(model_->show(english(0), true).word, u"");  // "@2"
  EXPECT_EQ(history_->count(), 2u);
}

TEST_F(EntryModelTest, WalkingBackVisitsTheStackNewestFirstAndWraps) {
  EXPECT_EQ(back(), "(empty)");
  for (int key : {1, 5, 7}) model_->show(english(key), true);  // apple, cat, echo
  EXPECT_EQ(model_->backStack().count(), 2u);
  EXPECT_EQ(back(), "cat");
  EXPECT_EQ(back(), "apple");
  EXPECT_EQ(back(), "cat");  // wrapped round
  // Walking records nothing; the next lookup pushes the entry recorded last.
  model_->show(english(5), false);
  EXPECT_EQ(history_->count(), 3u);
  model_->show(english(9), true);  // gate
  EXPECT_EQ(model_->backStack().count(), 3u);
  EXPECT_EQ(back(), "cat");  // the walk's counter was not reset
  EXPECT_EQ(back(), "apple");
  EXPECT_EQ(back(), "echo");
}

TEST_F(EntryModelTest, TheBackStackHoldsTwentyPairs) {
  for (int key = 0; key < 23; ++key) model_->show(english(key), true);
  EXPECT_EQ(model_->backStack().count(), 20u);
  EXPECT_EQ(back(), kEnglishWords[21]);
  for (int step = 0; step < 19; ++step) back();
  EXPECT_EQ(back(), kEnglishWords[21]);  // the oldest of the twenty was 2
}

TEST_F(EntryModelTest, PreviousAndNextGreying) {
  struct Case {
    int key;
    bool previousGreyed, nextGreyed;
  } cases[] = {{0, true, false}, {1, false, false}, {22, false, false}, {23, false, true}};
  for (const Case& c : cases) {
    NavigationState state = model_->navigation(english(c.key), 0);
    EXPECT_EQ(state.previousGreyed, c.previousGreyed) << c.key;
    EXPECT_EQ(state.nextGreyed, c.nextGreyed) << c.key;
  }
  // The last key is counted in the search page's table.
  EXPECT_FALSE(model_->navigation({book(), 1, 2}, 0).nextGreyed);
  EXPECT_TRUE(model_->navigation({book(), 1, 2}, 1).nextGreyed);
  EXPECT_TRUE(model_->isEnglishTable(0));
  EXPECT_FALSE(model_->isEnglishTable(1));
}

TEST_F(EntryModelTest, SubPageItemZeroIsTheMainPage) {
  model_->show(english(1), true);
  model_->setCurrent(english(1));
  // A page book's memo has no content without the memo library's memo, so
  // only item 0 is listed.
  ASSERT_EQ(model_->subPages().size(), 1u);
  EXPECT_EQ(model_->subPages()[0].name, u"Main");
  auto main = model_->showSubPage(0);
  ASSERT_TRUE(main.has_value());
  EXPECT_EQ(main->text.value_or(""), "~Bapple\r\n~!");
  EXPECT_FALSE(model_->showSubPage(1).has_value());
  EXPECT_EQ(model_->currentTable(), 0);
  EXPECT_EQ(model_->currentPage(), 1);
}

}  // namespace
}  // namespace wordseek
