// The search page's model over a page book written for the test: the table
// chosen by the first character, the incremental search, the selection
// moving through the rows, and the "@" annotation of a row.
#include "search_model.h"

#include <gtest/gtest.h>

#include "book_text.h"
#include "test_books.h"

namespace wordseek {
namespace {

using testing::kChineseWords;
using testing::kEnglishWords;

class SearchModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    book_ = std::make_unique<testing::OpenedBook>(testing::writeLookupBook(folder_));
    ASSERT_EQ(book_->result(), EBD_OK);
  }
  HEBDBOOK book() const { return book_->get(); }
  std::u16string row(const SearchModel& model, int n) const { return model.rowText(n).value_or(u"(none)"); }

  testing::TempFolder folder_;
  std::unique_ptr<testing::OpenedBook> book_;
};

TEST_F(SearchModelTest, StartsOnTheFirstKeywordsOfTableZero) {
  SearchModel model(book(), 8);
  EXPECT_EQ(model.position(), (KeyPosition{book(), 0, 0}));
  ASSERT_EQ(model.rows(), 8);
  for (int n = 0; n < 8; ++n) EXPECT_EQ(row(model, n), fromBookText(kEnglishWords[std::size_t(n)]));
}

TEST_F(SearchModelTest, EachChangeSearchesAndMakesTheHitTheTopRow) {
  SearchModel model(book(), 6);
  struct Case {
    std::u16string text;
    int key;
  } cases[] = {
      {u"a", 1},    {u"ap", 1},     {u"appl", 1}, {u"apply", 2},  {u"b", 3},
      {u"bank", 3}, {u"bank@2", 4}, {u"bz", 5},   {u"zebra", 23}, {u"", 0},
  };
  for (const Case& c : cases) {
    model.search(c.text);
    EXPECT_EQ(model.position().key, c.key) << std::string(c.text.begin(), c.text.end());
    EXPECT_EQ(model.top(), c.key);
    EXPECT_EQ(model.selectedRow(), 0);
  }
  // Rows past the last keyword hold nothing.
  model.search(u"vase");
  EXPECT_EQ(row(model, 0), u"vase");
  EXPECT_FALSE(model.rowText(1).has_value());
}

TEST_F(SearchModelTest, TheFirstCharacterChoosesTheTable) {
  SearchModel model(book(), 8);
  std::u16string bank = fromBookText(kChineseWords[0]);
  std::u16string cat = fromBookText(kChineseWords[1]);
  struct Step {
    std::u16string text;
    std::optional<SearchModel::Direction> direction;
    int table;
  } steps[] = {
      {u"a", SearchModel::Direction::kEnglish, 0},
      {u"ap", std::nullopt, 0},
      {cat, SearchModel::Direction::kChinese, 1},  // replaced at once, as by pasting
      {cat + bank, std::nullopt, 1},
      {cat, SearchModel::Direction::kChinese, 1},            // cut back to one character
      {u"cat" + bank, SearchModel::Direction::kEnglish, 0},  // several at once
      {bank + u"ab", SearchModel::Direction::kChinese, 1},   // a new first character
      {u"", std::nullopt, 1},
      {u"b", SearchModel::Direction::kEnglish, 0},
  };
  for (const Step& step : steps) {
    auto direction = model.search(step.text);
    EXPECT_EQ(direction, step.direction) << model.position().key;
    EXPECT_EQ(model.position().table, step.table);
  }
  model.search(cat);
  EXPECT_EQ(model.position().key, 1);
  EXPECT_EQ(row(model, 0), cat);
}

TEST_F(SearchModelTest, ASurrogatePairIsOneFirstCharacter) {
  SearchModel model(book(), 8);
  std::u16string pair = u"\U00020000";  // not in Big5: converts to '?', an English key
  EXPECT_EQ(model.search(pair), SearchModel::Direction::kEnglish);
  EXPECT_EQ(model.search(pair + u"a"), std::nullopt);
}

TEST_F(SearchModelTest, TheSelectionMovesWithinTheRowsAndScrollsAtTheirEdges) {
  SearchModel model(book(), 6);
  EXPECT_EQ(model.moveUp().kind, RowChange::kNothing);  // key 0
  for (int n = 1; n <= 5; ++n) {
    RowChange change = model.moveDown();
    EXPECT_EQ(change.kind, RowChange::kTwoRows);
    EXPECT_EQ(change.oldRow, n - 1);
    EXPECT_EQ(change.newRow, n);
  }
  EXPECT_EQ(model.moveDown().kind, RowChange::kAllRows);  // past the last row
  EXPECT_EQ(model.top(), 1);
  EXPECT_EQ(model.position().key, 6);
  EXPECT_EQ(row(model, 5), u"dog");
  EXPECT_EQ(row(model, 0), u"apple");

  model.search(u"vase");
  EXPECT_EQ(model.moveDown().kind, RowChange::kNothing);  // the last keyword
  RowChange up = model.moveUp();                          // the top row: scrolls back one
  EXPECT_EQ(up.kind, RowChange::kAllRows);
  EXPECT_EQ(model.top(), 22);
  EXPECT_EQ(row(model, 0), u"tree");
  EXPECT_EQ(row(model, 1), u"vase");
  EXPECT_FALSE(model.rowText(2).has_value());
}

TEST(AnnotatedKeywordTest, TheWordAndItsAnnotation) {
  struct Case {
    std::u16string keyword, word, annotation;
    bool annotated;
  } cases[] = {
      {u"bank@1", u"bank", u"1", true},
      {u"bank", u"bank", u"", false},
      {u"@2", u"", u"2", true},
      {u"a@b@c", u"a", u"b@c", true},
  };
  for (const Case& c : cases) {
    AnnotatedKeyword split = splitAnnotation(c.keyword);
    EXPECT_EQ(split.word, c.word);
    EXPECT_EQ(split.annotation, c.annotation);
    EXPECT_EQ(split.annotated, c.annotated);
  }
  EXPECT_EQ(annotationGap(40, 4), 5);
  EXPECT_EQ(annotationGap(41, 4), 5);
  EXPECT_EQ(annotationGap(0, 0), 0);  // a keyword that starts with "@"
}

}  // namespace
}  // namespace wordseek
