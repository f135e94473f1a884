/*
 * Checks the memo parser on one text with mixed line endings, a non-numeric heading and a repeated
 * page, then the memo file's name and the lookup when the book's folder does not exist.
 */
#include "memo_file.h"

#include <gtest/gtest.h>

namespace bookmemo {
namespace {

TEST(MemoFile, PagesAndTheirLines) {
  auto memos = MemoFile::parse(
      "# comment\r\n[page 2]\r\nfirst\r\n\r\nthird\r\n[page 10]\n\xb3\xc6\n[page x]\n[page 2]\nignored\n[page 3]");
  EXPECT_EQ(memos.memo(2).value_or("?"), "first\r\n\r\nthird");
  EXPECT_EQ(memos.memo(10).value_or("?"), "\xb3\xc6\r\n[page x]");  // not a heading: text
  // A heading with no lines after it still makes a memo, an empty one; page 0 has none at all.
  EXPECT_EQ(memos.memo(3).value_or("?"), "");
  EXPECT_FALSE(memos.memo(0).has_value());
  EXPECT_FALSE(MemoFile::parse("no heading\n").memo(0).has_value());
}

TEST(MemoFile, NamedBesideTheBook) {
  EXPECT_EQ(memoPathFor("/books/Fruit.ebd"), std::filesystem::path("/books/Fruit.memo"));
  EXPECT_FALSE(MemoFile::forBook("/nonexistent/folder/Fruit.ebd").memo(0).has_value());
}

}  // namespace
}  // namespace bookmemo
