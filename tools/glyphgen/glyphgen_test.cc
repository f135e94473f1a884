/*
 * Checks the row layout and the two table readers, all of which report success as an empty string.
 * The layout tests pass widths and pins directly and look at the resulting cells. The table tests
 * write a small file through the fixture and read it back, covering both accepted rows and rows
 * that must be refused.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "code_tables.h"
#include "row_layout.h"

namespace glyphgen {
namespace {

// Key 1 takes columns 1..4, which leaves only column 5 before the pin. Key 2 therefore lands after
// it at 11..14, key 3 at 15..18 and key 4 at 19..22.
TEST(LayoutRowTest, FillsAroundPinnedCells) {
  std::map<int, Cell> cells;
  // Widths 4, 4, 4, 4; key 9 pinned at 6..10.
  const std::vector<std::pair<int, int>> order = {{1, 4}, {2, 4}, {9, 3}, {3, 4}, {4, 4}};
  ASSERT_EQ(layoutRow(order, {{9, {6, 10}}}, 1, 100, &cells), "");
  EXPECT_EQ(cells[1].start, 1);
  EXPECT_EQ(cells[1].end, 4);
  EXPECT_EQ(cells[9].start, 6);  // key 2 does not fit before the pin
  EXPECT_EQ(cells[9].end, 10);
  EXPECT_EQ(cells[2].start, 11);
  EXPECT_EQ(cells[3].start, 15);
  EXPECT_EQ(cells[4].end, 22);
}

TEST(LayoutRowTest, PinnedCellMustHoldItsInk) {
  std::map<int, Cell> cells;
  // Natural width 6 = ink 4 and two blank columns; a pin may drop one.
  EXPECT_EQ(layoutRow({{1, 6}}, {{1, {1, 5}}}, 1, 100, &cells), "");
  EXPECT_NE(layoutRow({{1, 6}}, {{1, {1, 4}}}, 1, 100, &cells), "");
}

// Two cells of width 8 starting at column 1 would end at 16 and are refused, while 8 and 7 end at
// 15 and pass: the row end of 16 is exclusive.
TEST(LayoutRowTest, FailsPastTheRowEnd) {
  std::map<int, Cell> cells;
  EXPECT_NE(layoutRow({{1, 8}, {2, 8}}, {}, 1, 16, &cells), "");
  cells.clear();
  EXPECT_EQ(layoutRow({{1, 8}, {2, 7}}, {}, 1, 16, &cells), "");
}

class CodeTableTest : public ::testing::Test {
 protected:
  // The directory carries the running test's name, so tests do not share a file. Calls within one
  // test overwrite the same codes.tsv, so each must be read before the next write. The stream is a
  // temporary that closes at the end of its statement, before the path is returned.
  std::string write(const std::string& text) {
    const char* base = std::getenv("WORDSEEK_TEST_TMP");
    auto dir = std::filesystem::path(base ? base : "/tmp") /
               ("glyphgen-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(dir);
    auto path = (dir / "codes.tsv").string();
    std::ofstream(path) << text;
    return path;
  }
};

TEST_F(CodeTableTest, ReadsRows) {
  std::vector<PhoneticCode> codes;
  const std::string header = "byte\tglyph\tipa\tcodepoints\tname\n";
  // The bytes C9 99 are the UTF-8 form of U+0259. The second row has a single space as its ipa
  // field, which must survive the split.
  ASSERT_EQ(readPhoneticCodes(write(header + "64\t1\t\xC9\x99\tU+0259\tschwa\n-\t66\t \tU+0020\tspace\n"), &codes), "");
  ASSERT_EQ(codes.size(), 2u);
  EXPECT_EQ(codes[0].byte, 64);
  EXPECT_EQ(codes[0].codepoints, std::vector<char32_t>{0x259});
  EXPECT_EQ(codes[1].byte, -1);
  EXPECT_EQ(codes[1].glyph, 66);
}

TEST_F(CodeTableTest, RejectsBadRows) {
  const std::string header = "byte\tglyph\tipa\tcodepoints\tname\n";
  // Each entry breaks one rule of the reader. The last has four fields instead of five and is
  // stopped by the column count before its values are parsed.
  const char* bad[] = {
      "64\t2\tx\tU+0078\tglyph is not byte - 63\n",
      "63\t0\tx\tU+0078\tbyte below the range\n",
      "128\t65\tx\tU+0078\tbyte above the range\n",
      "64\t1\tx\tU+0078\ta\n64\t1\tx\tU+0078\ttwice\n",
      "-\t5\tx\tU+0078\tglyph 5 needs its byte\n",
      "64\t1\tx\t0078\tcode point without U+\n",
      "64\t1\tx\tU+0078\n",
  };
  for (const char* rows : bad) {
    std::vector<PhoneticCode> codes;
    EXPECT_NE(readPhoneticCodes(write(header + rows), &codes), "") << rows;
  }
  std::vector<PhoneticCode> codes;
  EXPECT_NE(readPhoneticCodes(write("byte\tglyph\n"), &codes), "");
}

TEST_F(CodeTableTest, ExtensionRows) {
  const std::string header = "set\tindex\tcodepoints\tname\n";
  std::vector<ExtensionGlyph> glyphs;
  // The two rows sit at the corners of the accepted range, set 1 index 0 and set 7 index 95.
  ASSERT_EQ(readExtensionSets(write(header + "1\t0\tU+0250\tturned a\n7\t95\tU+03C9\tomega\n"), &glyphs), "");
  EXPECT_EQ(glyphs.size(), 2u);
  for (const char* rows : {"0\t0\tU+0250\tx\n", "1\t96\tU+0250\tx\n", "1\t0\tU+0250\tx\n1\t0\tU+0251\ty\n"}) {
    // The readers append, and the duplicate case leaves its first row behind, so the vector is
    // emptied before each read.
    glyphs.clear();
    EXPECT_NE(readExtensionSets(write(header + rows), &glyphs), "") << rows;
  }
}

}  // namespace
}  // namespace glyphgen
