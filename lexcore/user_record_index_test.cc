/*
 * Checks IndexImage against index bytes that the helpers build field by field, without using the
 * edits under test. The first tests work purely in memory, on positions, the largest length and
 * malformed input. The last one saves to a real folder while injected faults make one write after
 * another fail, and compares the file on disk with the old bytes each time.
 */
#include "user_record_index.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "little_endian_fields.h"
#include "platform/file.h"
#include "platform/file_fault_injection.h"

namespace lexcore {
namespace {

namespace fs = std::filesystem;

std::string IndexBytes(const std::vector<uint32_t>& entries, uint32_t largest = 0) {
  std::string bytes;
  appendU32(bytes, static_cast<uint32_t>(entries.size()));
  appendU32(bytes, largest);
  for (uint32_t e : entries) appendU32(bytes, e);
  return bytes;
}

IndexImage ImageOf(const std::vector<uint32_t>& entries, uint32_t largest = 0) {
  IndexImage image;
  EXPECT_EQ(IndexImage::parse(IndexBytes(entries, largest), image), IndexFault::kNone);
  return image;
}

std::vector<uint32_t> Entries(const IndexImage& index) {
  std::vector<uint32_t> out(index.count());
  for (uint32_t i = 0; i < index.count(); ++i) out[i] = index.entry(i);
  return out;
}

std::vector<uint32_t> Sequence(uint32_t n) {
  std::vector<uint32_t> v(n);
  // Gives each entry a different value, so a shifted or swapped entry shows up. Entry 2 is
  // 0x7F000204, and even entry 4999 is 0x7F138704, so the offset never reaches the top byte.
  for (uint32_t i = 0; i < n; ++i) v[i] = 0x7F000000u | (4 + 256 * i);
  return v;
}

TEST(IndexImage, InsertAndRemoveAtFrontMiddleAndEnd) {
  for (uint32_t n : {0u, 1u, 1023u, 1024u, 5000u}) {
    // The positions coincide for small n (0, 0, 0 for an empty index and 0, 0, 1 for one entry);
    // position n appends.
    for (uint32_t p : {0u, n / 2, n}) {
      SCOPED_TRACE(testing::Message() << "n=" << n << " p=" << p);
      IndexImage index = ImageOf(Sequence(n));
      ASSERT_EQ(index.insert(p, 0x02ABCDEF, 0), IndexFault::kNone);
      auto expect = Sequence(n);
      expect.insert(expect.begin() + p, 0x02ABCDEF);
      EXPECT_EQ(Entries(index), expect);
      EXPECT_EQ(index.bytes().size(), 8u + 4u * (n + 1));
      ASSERT_EQ(index.remove(p), IndexFault::kNone);
      // The insert passed size 0, which leaves the largest length at 0; with a bigger size the
      // header would differ after the removal.
      EXPECT_EQ(index.bytes(), IndexBytes(Sequence(n)));  // the same bytes as before
    }
  }
}

TEST(IndexImage, LargestLengthOnlyRises) {
  IndexImage index = ImageOf({1, 2}, 50);
  ASSERT_EQ(index.insert(1, 9, 40), IndexFault::kNone);
  EXPECT_EQ(index.largest(), 50u);
  // Equal entries are accepted: the index is now 1, 9, 9, 2, which gives the count of 4 below.
  ASSERT_EQ(index.insert(1, 9, 70), IndexFault::kNone);
  index.raiseLargest(60);
  EXPECT_EQ(index.largest(), 70u);
  EXPECT_EQ(index.count(), 4u);
}

TEST(IndexImage, BadPositionsAndShortFiles) {
  IndexImage index = ImageOf({1, 2, 3});
  // With three entries, insert takes positions 0 to 3, since 3 appends, while remove and overwrite
  // stop at 2.
  EXPECT_EQ(index.insert(4, 9, 0), IndexFault::kBadPosition);
  EXPECT_EQ(index.remove(3), IndexFault::kBadPosition);
  EXPECT_EQ(index.overwrite(3, 9), IndexFault::kBadPosition);
  ASSERT_EQ(index.overwrite(2, 9), IndexFault::kNone);
  EXPECT_EQ(Entries(index), (std::vector<uint32_t>{1, 2, 9}));

  std::string lying = IndexBytes({1, 2, 3});
  // The header now asks for 8 + 4 * 4 = 24 bytes, but the string has 20.
  lying[0] = 4;  // one entry more than the file holds
  IndexImage bad;
  EXPECT_EQ(IndexImage::parse(lying, bad), IndexFault::kTooShort);
  EXPECT_EQ(IndexImage::parse(std::string(5, '\0'), bad), IndexFault::kTooShort);
  // Bytes past the counted entries are not part of the index.
  IndexImage trailing;
  ASSERT_EQ(IndexImage::parse(IndexBytes({1, 2}) + "xyz", trailing), IndexFault::kNone);
  EXPECT_EQ(trailing.bytes(), IndexBytes({1, 2}));
}

// Every write of a save failing, cleanly or torn at a page: the file on
// disk is the old index or the new one, whole.
TEST(IndexImage, AnInterruptedSaveLeavesTheOldIndexWhole) {
  const fs::path folder = fs::path(::testing::TempDir()) / "index-image-save";
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path path = folder / "7F010301.idx";
  const std::string old_bytes = IndexBytes(Sequence(5000));
  platform::testing::ScopedWriteFaults faults;
  for (auto how : {platform::testing::WriteFault::kFailCleanly, platform::testing::WriteFault::kTornAtPage}) {
    std::ofstream(path, std::ios::binary) << old_bytes;
    IndexImage index;
    ASSERT_EQ(IndexImage::load(path, index), IndexFault::kNone);
    ASSERT_EQ(index.insert(0, 0x02000010, 0), IndexFault::kNone);
    platform::testing::clearWriteFaults();
    // Saving the same image under another name shows how many writes a save takes, while `path`
    // still holds the old bytes. That number bounds the loop below, so each write gets its turn to
    // fail.
    ASSERT_EQ(index.save(folder / "probe.idx"), IndexFault::kNone);
    const uint64_t writes = platform::testing::writeCallsSoFar();
    ASSERT_GE(writes, 2u);
    for (uint64_t n = 1; n <= writes; ++n) {
      platform::testing::failNthWrite(n, how);
      EXPECT_EQ(index.save(path), IndexFault::kIo);
      platform::testing::clearWriteFaults();
      EXPECT_EQ(*platform::readWholeFile(path), old_bytes) << "write " << n;
    }
    // The failed saves must leave the image usable and nothing behind that blocks a later save, so
    // the same image is saved once more without faults.
    ASSERT_EQ(index.save(path), IndexFault::kNone);
    EXPECT_EQ(*platform::readWholeFile(path), index.bytes());
  }
  IndexImage none;
  EXPECT_EQ(IndexImage::load(folder / "none.idx", none), IndexFault::kMissing);
  EXPECT_EQ(IndexImage::load(folder, none), IndexFault::kMissing);  // a folder is no index
}

}  // namespace
}  // namespace lexcore
