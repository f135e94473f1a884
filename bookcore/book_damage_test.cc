// Damaged books: every truncation and a sweep of byte flips over small
// books written by the real writer. Each must give answers, never a crash,
// a read outside the file or a hang (the sanitizer build checks the reads).
#include <gtest/gtest.h>

#include "book_probe.h"
#include "book_test_support.h"

namespace bookcore {
namespace {

BookSpec smallPageBook(uint32_t kind) {
  BookSpec spec;
  spec.kind = kind;
  spec.name = {{1, "Small"}, {3, "\xa4\x70"}};
  spec.exBookNumber = std::string("X1");
  spec.languages = std::vector<uint8_t>{1, 3};
  spec.shelves = {{1, {{1, "Shelf"}}}};
  spec.pages = {{"apple page", {1}}, {"bank page", {}}};
  TableSpec table;
  table.locale = 1;
  table.name = {{1, "T"}};
  table.pages = {0, 1};
  table.keywords = {{"apple", 0, 0, 1}, {"bank@1", 1, 0, 0}, {"bank@2", 1, 3, 0}};
  table.subPages = {{0x7F, {{1, "Memo"}}}};
  table.tree = {{0, 0u, false, {{1, "Root"}}}, {1, std::nullopt, true, {}}, {1, 1u, false, {{1, "B"}}}};
  spec.tables = {table};
  return spec;
}

BookSpec smallDictionaryBook() {
  BookSpec spec;
  spec.kind = 1;
  spec.name = {{1, "Dict"}};
  TableSpec table;
  table.locale = 1;
  table.dictClass = 0x00010301;
  table.flags = 4;
  table.name = {{1, "E-C"}};
  table.shortName = NameList{{1, "EC"}};
  table.levelInfo = {{1, 2, 3}};
  table.subPages = {{1, {{1, "Forms"}}}, {0x7F, {{1, "Memo"}}}};
  spec.tables = {table};
  return spec;
}

class DamageTest : public ::testing::TestWithParam<int> {
 protected:
  BookSpec spec() const { return GetParam() == 1 ? smallDictionaryBook() : smallPageBook(GetParam()); }
};

TEST_P(DamageTest, EveryTruncationIsHandled) {
  auto bytes = testing::mustWrite(spec()).bytes;
  uint64_t whole = probeBookBytes(bytes);
  int opened = 0;
  for (size_t n = 0; n < bytes.size(); ++n) {
    std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
    probeBookBytes(cut, &opened);
    EXPECT_EQ(opened == EBD_OK, n >= 512) << "length " << n;
  }
  EXPECT_NE(whole, 0u);
}

TEST_P(DamageTest, ByteFlipsAreHandled) {
  auto bytes = testing::mustWrite(spec()).bytes;
  for (size_t at = 0; at < bytes.size(); ++at) {
    if (at >= 56 && at < 512) continue;  // the header's unread part
    for (uint8_t value : {uint8_t(0x00), uint8_t(0xFF), uint8_t(bytes[at] ^ 0x01), uint8_t(bytes[at] + 0x80)}) {
      auto damaged = bytes;
      damaged[at] = value;
      probeBookBytes(damaged);
    }
  }
}

TEST_P(DamageTest, HugeCountsAndOffsetsAreRefused) {
  auto written = testing::mustWrite(spec());
  for (uint32_t word = 0; word < 13; ++word) {
    for (uint32_t value : {0xFFFFFFFFu, 0x7FFFFFFFu, 0xFFFFFFF0u, 511u}) {
      auto damaged = written.bytes;
      testing::patchWord(damaged, written.tableRecords[0] + 4 * word, value);
      probeBookBytes(damaged);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamageTest, ::testing::Values(1, 2, 4));

// A stored size or length that runs past the end fails only what it
// belongs to, and no caller is told to allocate for it.
TEST(DamagedBook, OversizePageAndKeywordFailAlone) {
  testing::TempFolder folder;
  auto written = testing::mustWrite(smallPageBook(2));
  auto bytes = written.bytes;
  testing::patchWord(bytes, written.pageOffsets[1], 0x7FFFFFF0);  // page 1's size
  uint32_t bankTwo = written.keywordEntries[0][2];
  testing::patchWord(bytes, bankTwo + 8, 0x0300FFFF);  // type 3, length 65535
  auto path = folder.path() / "damaged.ebd";
  testing::writeFile(path, bytes);
  testing::OpenedBook book(path);
  ASSERT_EQ(book.result(), EBD_OK);
  HEBDBOOK b = book.get();
  char buffer[32];
  EXPECT_EQ(EBDGetPageSize(b, 1), 0);
  EXPECT_EQ(EBDGetPage(b, 1, buffer, sizeof buffer), 0);
  EXPECT_EQ(EBDGetTablePageSize(b, 0, 1), 0);
  EXPECT_EQ(EBDGetPageSize(b, 0), 10);             // "apple page"
  EXPECT_EQ(EBDGetKeyWordLength(b, 0, 2), 65535);  // as stored
  EXPECT_EQ(EBDGetKeyWord(b, 0, 2, buffer, sizeof buffer), 0);
  EXPECT_EQ(EBDGetKeyWord(b, 0, 1, buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "bank@1");
  EXPECT_EQ(EBDSearchKeyWord(b, 0, "apple", 5), 0);
  EXPECT_EQ(EBDSearchKeyWord(b, 0, "bank@2", 6), 0);  // a probe that cannot be read ends the search
  EXPECT_EQ(EBDIsExistWord(b, 0, "bank@2"), 0);
}

}  // namespace
}  // namespace bookcore
