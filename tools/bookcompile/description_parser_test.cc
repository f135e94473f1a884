/*
 * Feeds small descriptions to parseDescription and compares the resulting BookSpec, or the error
 * message, with values worked out by hand. The first two tests go through mustParse and cover a
 * kind-1 book built on a dictionary table and a kind-4 book with its own pages, keywords and
 * contents tree. The last two call the parser directly, since they expect it to refuse the text,
 * and check the exact message with its file name and line number.
 */
#include "description_parser.h"

#include <gtest/gtest.h>

namespace bookcompile {
namespace {

// Uses EXPECT because gtest's ASSERT macros need a function that returns void. After a failure the
// caller gets an empty BookSpec and runs on, so an index into a list needs an ASSERT on its size
// first, as for spec.tables.
bookcore::BookSpec mustParse(const std::string& text) {
  auto spec = parseDescription(text, "test.txt");
  EXPECT_TRUE(spec.ok()) << spec.status().message();
  return spec.ok() ? spec.value() : bookcore::BookSpec{};
}

TEST(DescriptionParser, DictionaryBookWithNamesInTheirCodePages) {
  auto spec = mustParse(R"(# the built-in book
[book]
kind = 1
view-type = 1
serial = 0x10
languages = zht zhs en
name zht = 英漢
name zhs = 英汉
name en = English\x20
char-attr = 7F 00 01 88

[table]
locale = 1
class = 0x00010301
flags = 4
name en = E-C
short-name en = EC
level-info = 0102

[sub-page]
number = 0x7F
name zht = 備忘錄
)");
  EXPECT_EQ(spec.kind, 1u);
  EXPECT_EQ(spec.viewType, 1u);
  EXPECT_EQ(spec.serial, 16u);
  EXPECT_EQ(*spec.languages, (std::vector<uint8_t>{3, 2, 1}));
  ASSERT_EQ(spec.name.size(), 3u);
  // Each name is converted for its own language, so the same first character is ad 5e here and d3
  // a2 in the next name.
  EXPECT_EQ(spec.name[0].text, "\xad\x5e\xba\x7e");  // Big5
  EXPECT_EQ(spec.name[1].text, "\xd3\xa2\xba\xba");  // GB2312
  // The escape keeps a blank at the end of a value, where trim would drop one typed as it is.
  EXPECT_EQ(spec.name[2].text, "English ");
  EXPECT_EQ(spec.charAttr->size(), 4u);
  ASSERT_EQ(spec.tables.size(), 1u);
  const auto& table = spec.tables[0];
  EXPECT_EQ(table.dictClass, 0x00010301u);
  EXPECT_EQ(table.flags, 4u);
  EXPECT_EQ((*table.shortName)[0].text, "EC");
  EXPECT_EQ(table.levelInfo[0], (std::vector<uint8_t>{1, 2}));
  ASSERT_EQ(table.subPages.size(), 1u);
  EXPECT_EQ(table.subPages[0].number, 0x7Fu);
  EXPECT_EQ(table.subPages[0].name[0].text, "\xb3\xc6\xa7\xd1\xbf\xfd");
}

TEST(DescriptionParser, PageBookPagesKeywordsAndTree) {
  auto spec = mustParse(R"([book]
kind = 4
[table]
locale = 1
[page]
prefix = 1 2
keyword type:3 at:4 = apple = fruit
line = apple
text = \xFF\x0D~!
[page]
keyword = bank@1
[item]
name en = Root
page = 1
[item]
level = 1
hidden = yes
)");
  ASSERT_EQ(spec.pages.size(), 2u);
  EXPECT_EQ(spec.pages[0].prefix, (std::vector<uint32_t>{1, 2}));
  // A line key adds a carriage return and newline after its text, while a text key adds only its
  // own bytes, so nothing follows the ~! here.
  EXPECT_EQ(spec.pages[0].bytes, "apple\r\n\xFF\x0D~!");
  const auto& table = spec.tables[0];
  EXPECT_EQ(table.pages, (std::vector<uint32_t>{0, 1}));
  ASSERT_EQ(table.keywords.size(), 2u);
  // Only the first = ends the key and its arguments; the second belongs to the keyword's text.
  EXPECT_EQ(table.keywords[0].text, "apple = fruit");
  EXPECT_EQ(table.keywords[0].type, 3);
  EXPECT_EQ(table.keywords[0].pageOffset, 4u);
  // The keyword belongs to the page section it stands in, here the table's second page, counted
  // from 0.
  EXPECT_EQ(table.keywords[1].tablePage, 1u);
  ASSERT_EQ(table.tree.size(), 2u);
  EXPECT_EQ(*table.tree[0].bookPage, 1u);
  EXPECT_TRUE(table.tree[1].hidden);
  EXPECT_EQ(table.tree[1].level, 1u);
  EXPECT_TRUE(bookcore::writeBook(spec).ok());
}

TEST(DescriptionParser, ErrorsNameTheLine) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"kind = 1\n", "test.txt:1: the description must start with [book]"},
      {"[book]\n", "test.txt:1: [book] needs a kind"},
      {"[book]\nkind = 3\n", "test.txt:2: kind must be 1, 2 or 4"},
      {"[book]\nkind = 1\nformat = 2\n", "test.txt:3: format must be 0 or 1"},
      {"[book]\nkind = 1\n[page]\n", "test.txt:3: [page] before any [table]"},
      {"[book]\nkind = 1\n[table]\n", "test.txt:3: table 0 needs a locale"},
      {"[book]\nkind = 1\n[table]\nlocale = 1\n[page]\n",
       "test.txt:5: table 0: a book of kind 1 keeps no [page] sections"},
      {"[book]\nkind = 2\nname zht = \xc3\xa9t\xc3\xa9\n",
       "test.txt:3: \"\xc3\xa9t\xc3\xa9\" has a character that code page 950 cannot hold"},
      {"[book]\nkind = 2\nname xx = a\n", "test.txt:3: \"xx\" is not a language (1-5, en, zhs, zht, ja, ko)"},
      {"[book]\nkind = 2\nname en = a\\q\n", "test.txt:3: unknown escape \\q"},
      {"[book]\nkind = 2\nname en = a\\x4\n", "test.txt:3: \\x needs two hexadecimal digits"},
      {"[book]\nkind = 2\nserial = twelve\n", "test.txt:3: \"twelve\" is not a number"},
      {"[book]\nkind = 2\nbogus = 1\n", "test.txt:3: unknown key \"bogus\" in [book]"},
      {"[book]\nkind = 2\n[table]\nlocale = 1\n[page]\nkeyword size:1 = a\n",
       "test.txt:6: keyword arguments are type:N and at:N"},
      {"[book]\nkind = 2\n[table]\nlocale = 1\n[page]\nprefix = 1\n",
       "test.txt:6: only pages of kind-4 books have prefix words"},
      {"[book]\nkind = 2\n[table]\nlocale = 1\n[item]\nlevel = 1\n",
       "test.txt:5: this item is more than one level below the item before it"},
      {"[book]\nkind = 2\n[table]\nlocale = 1\n[item]\npage = 3\n", "test.txt:5: page 3 is not a book page"},
      {"[book]\nkind = 1\n[table]\nlocale = 1\n[item]\npage = 4000000000\n",
       "test.txt:5: page 4000000000 is beyond 16777215, the last page a contents tree can lead to"},
      {"[book]\nkind = 2\nchar-attr = 0\n", "test.txt:3: an odd number of hexadecimal digits"},
      {"[book]\nkind = 2\n[shelf\n", "test.txt:3: a section line must end with ]"},
      {"[book]\nkind = 2\njust words\n", "test.txt:3: expected KEY = VALUE"},
  };
  for (const auto& c : cases) {
    auto spec = parseDescription(c.text, "test.txt");
    ASSERT_FALSE(spec.ok()) << c.text;
    // The whole message is compared, so a change of wording in the parser has to be made in the
    // cases too.
    EXPECT_EQ(spec.status().message(), c.message) << c.text;
  }
}

TEST(DescriptionParser, LongNamesAreRefused) {
  // Each letter takes one byte, so the name is one byte over the limit.
  std::string text = "[book]\nkind = 2\nname en = " + std::string(256, 'a') + "\n";
  auto spec = parseDescription(text, "t");
  ASSERT_FALSE(spec.ok());
  EXPECT_EQ(spec.status().message(), "t:3: a name is longer than 255 bytes");
}

}  // namespace
}  // namespace bookcompile
