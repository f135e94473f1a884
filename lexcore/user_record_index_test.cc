/*
 * Tests IndexEditor on index files held in memory, mostly by comparing whole entry lists. IndexOf
 * builds a file, Sequence supplies its entries, and Entries reads the list back through the editor
 * itself. The last test makes each write of an edit fail in turn and checks the list left behind.
 */
#include "user_record_index.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace lexcore {
namespace {

MemoryStoreFile IndexOf(const std::vector<uint32_t>& entries, uint32_t largest = 0) {
  MemoryStoreFile file;
  file.writeU32(0, static_cast<uint32_t>(entries.size()));
  file.writeU32(4, largest);
  for (size_t i = 0; i < entries.size(); ++i) file.writeU32(8 + 4 * i, entries[i]);
  return file;
}

std::vector<uint32_t> Entries(IndexEditor& index) {
  uint32_t count = 0, largest = 0;
  EXPECT_EQ(index.header(count, largest), IndexFault::kNone);
  std::vector<uint32_t> out(count);
  for (uint32_t i = 0; i < count; ++i) EXPECT_EQ(index.entry(i, out[i]), IndexFault::kNone);
  return out;
}

std::vector<uint32_t> Sequence(uint32_t n) {
  std::vector<uint32_t> v(n);
  // Entries run 0x7F000004, 0x7F000104 and so on: distinct, so a loss shows, and ascending, so a
  // wrong order shows. Up to n = 65536 the top byte stays 0x7F.
  for (uint32_t i = 0; i < n; ++i) v[i] = 0x7F000000u | (4 + 256 * i);
  return v;
}

// Sizes around the block of entries moved at once, at the front, middle and end.
TEST(IndexEditor, InsertAndRemoveAcrossBlocks) {
  constexpr uint32_t b = IndexEditor::kBlockEntries;
  // Inserting at 0 into b + 1 entries moves the last entry and then one full block; 2 * b + 1
  // takes two full blocks. The removal has one entry more to shift, so it needs a further block.
  for (uint32_t n : {0u, 1u, b - 1, b, b + 1, 2 * b + 1}) {
    for (uint32_t p : {0u, n / 2, n}) {
      SCOPED_TRACE(testing::Message() << "n=" << n << " p=" << p);
      auto file = IndexOf(Sequence(n));
      IndexEditor index(file);
      ASSERT_EQ(index.insert(p, 0x02ABCDEF, 0), IndexFault::kNone);
      auto expect = Sequence(n);
      expect.insert(expect.begin() + p, 0x02ABCDEF);
      EXPECT_EQ(Entries(index), expect);
      ASSERT_EQ(index.remove(p), IndexFault::kNone);
      EXPECT_EQ(Entries(index), Sequence(n));
    }
  }
}

TEST(IndexEditor, LargestLengthOnlyRises) {
  auto file = IndexOf({1, 2}, 50);
  IndexEditor index(file);
  uint32_t count = 0, largest = 0;
  ASSERT_EQ(index.insert(1, 9, 40), IndexFault::kNone);
  ASSERT_EQ(index.header(count, largest), IndexFault::kNone);
  EXPECT_EQ(largest, 50u);
  ASSERT_EQ(index.insert(1, 9, 70), IndexFault::kNone);
  // 60 is below the 70 just stored, so the call succeeds without changing it.
  ASSERT_EQ(index.raiseLargest(60), IndexFault::kNone);
  ASSERT_EQ(index.header(count, largest), IndexFault::kNone);
  EXPECT_EQ(largest, 70u);
  EXPECT_EQ(count, 4u);
}

TEST(IndexEditor, BadPositionsAndShortFiles) {
  auto file = IndexOf({1, 2, 3});
  IndexEditor index(file);
  EXPECT_EQ(index.insert(4, 9, 0), IndexFault::kBadPosition);
  EXPECT_EQ(index.remove(3), IndexFault::kBadPosition);
  EXPECT_EQ(index.overwrite(3, 9), IndexFault::kBadPosition);
  ASSERT_EQ(index.overwrite(2, 9), IndexFault::kNone);
  EXPECT_EQ(Entries(index), (std::vector<uint32_t>{1, 2, 9}));

  auto lying = IndexOf({1, 2, 3});
  // 1000 entries would need 4008 bytes; the file has 20.
  lying.writeU32(0, 1000);  // count past the file
  IndexEditor bad(lying);
  EXPECT_EQ(bad.insert(0, 9, 0), IndexFault::kTooShort);
  MemoryStoreFile tiny(std::vector<unsigned char>(5, 0));
  IndexEditor none(tiny);
  EXPECT_EQ(none.remove(0), IndexFault::kTooShort);
}

// Failing each write of an insert or a removal in turn: every counted entry
// comes from the old or new entry set, and no old entry is lost.
TEST(IndexEditor, InterruptedEditsLoseNoEntry) {
  const auto base = Sequence(2 * IndexEditor::kBlockEntries + 100);
  for (bool inserting : {true, false}) {
    auto probe = IndexOf(base);
    probe.failWriteAt(0);  // counts from here
    IndexEditor probe_index(probe);
    ASSERT_EQ(inserting ? probe_index.insert(3, 0x02000010, 0) : probe_index.remove(3),
              IndexFault::kNone);
    // The insert makes six writes: last entry, count, three blocks, new entry. The removal makes
    // four: three blocks and the count.
    for (unsigned n = 1; n <= probe.writes(); ++n) {
      SCOPED_TRACE(testing::Message() << (inserting ? "insert" : "remove") << " write " << n);
      auto file = IndexOf(base);
      file.failWriteAt(n);
      IndexEditor index(file);
      EXPECT_EQ(inserting ? index.insert(3, 0x02000010, 0) : index.remove(3), IndexFault::kIo);
      file.failWriteAt(0);
      const auto entries = Entries(index);
      std::set<uint32_t> known(base.begin(), base.end());
      known.insert(0x02000010);
      for (uint32_t e : entries) EXPECT_TRUE(known.count(e)) << e;
      // Nothing but the removed entry goes missing, and the order holds.
      std::set<uint32_t> left(entries.begin(), entries.end());
      for (size_t i = 0; i < base.size(); ++i) {
        // During a removal base[3] may be gone or still present, depending on which write failed,
        // so it is left out.
        if (inserting || i != 3) {
          EXPECT_TRUE(left.count(base[i])) << "lost entry " << i;
        }
      }
      for (size_t i = 1; i < entries.size(); ++i) {
        // Pairs with the new entry are skipped because its value is below all of base. Equal
        // neighbours are allowed, as a half-done shift leaves one entry twice.
        if (entries[i] != 0x02000010 && entries[i - 1] != 0x02000010) {
          EXPECT_LE(entries[i - 1], entries[i]);
        }
      }
    }
  }
}

}  // namespace
}  // namespace lexcore
