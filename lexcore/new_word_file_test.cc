/*
 * Checks the new-word file reader against packages built in memory. One pair of hand-made images,
 * two index entries over two records, is wrapped by buildNewWordFile and read back through
 * parseNewWordFile, stagedCount and stagedRecordAt in that order. The fault tests overwrite one
 * 32-bit field at a time, so each expected fault has a single cause.
 */
#include "new_word_file.h"

#include <gtest/gtest.h>

#include <string>

namespace lexcore {
namespace {

void Put32(std::string& s, uint32_t v) {
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>(v >> (8 * i)));
}

// A staging index of two entries and their records (bodies are opaque here).
std::string StagedIndex() {
  // Count 2, longest body 5, then one entry per record. The second offset is 7 because the first
  // record takes a 4-byte header and 3 body bytes.
  std::string index;
  Put32(index, 2);
  Put32(index, 5);
  Put32(index, 0x80000000);
  Put32(index, 0x80000007);
  return index;
}
// A record header holds the level in its top byte and the body length below it: 0x01000003 is
// level 1 with 3 bytes. The image is 7 + 9 = 16 bytes long.
std::string StagedData() {
  std::string data;
  Put32(data, 0x01000003);
  data += "abc";
  Put32(data, 0x00000005);
  data += "defgh";
  return data;
}

TEST(NewWordFile, RoundTripOfTheTwoImages) {
  const std::string file = buildNewWordFile(0x00010301, StagedIndex(), StagedData());
  ASSERT_EQ(file.size(), 32 + 16 + 16u);
  // The image and the record bodies are views into `file`, which must outlive them.
  NewWordImage image;
  ASSERT_EQ(parseNewWordFile(file, image), NewWordFault::kNone);
  EXPECT_EQ(image.dictionary, 0x00010301u);
  EXPECT_EQ(image.index, StagedIndex());
  EXPECT_EQ(image.data, StagedData());
  uint32_t count = 0;
  ASSERT_EQ(stagedCount(image, count), NewWordFault::kNone);
  ASSERT_EQ(count, 2u);
  StagedRecord record;
  ASSERT_EQ(stagedRecordAt(image, 0, record), NewWordFault::kNone);
  EXPECT_EQ(record.level, 1u);
  EXPECT_EQ(record.body, "abc");
  ASSERT_EQ(stagedRecordAt(image, 1, record), NewWordFault::kNone);
  EXPECT_EQ(record.level, 0u);  // a level 0 record stops a merge
  EXPECT_EQ(record.body, "defgh");
}

TEST(NewWordFile, HeaderChecks) {
  const std::string good = buildNewWordFile(0x00010301, StagedIndex(), StagedData());
  struct Case {
    const char* what;
    size_t at;
    uint32_t value;
    NewWordFault fault;
  };
  const std::vector<Case> cases = {
      {"magic", 0, 0x45424E58, NewWordFault::kBadMagic},
      {"version", 4, 2, NewWordFault::kBadVersion},
      {"dictionary top byte", 8, 0x7F010301, NewWordFault::kBadDictionary},
      {"header size", 16, 36, NewWordFault::kBadHeaderSize},
      {"index length too long", 20, 17, NewWordFault::kSizeMismatch},
      {"data length too short", 24, 15, NewWordFault::kSizeMismatch},
      {"lengths that wrap", 20, 0xFFFFFFF0, NewWordFault::kSizeMismatch},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string file = good;
    std::string v;
    Put32(v, c.value);
    file.replace(c.at, 4, v);
    NewWordImage image;
    EXPECT_EQ(parseNewWordFile(file, image), c.fault);
  }
  NewWordImage image;
  // The good file is 64 bytes, so 65 and 63 both miss the size its header gives, while 31 bytes
  // cannot hold the header at all.
  EXPECT_EQ(parseNewWordFile(good + "x", image), NewWordFault::kSizeMismatch);
  EXPECT_EQ(parseNewWordFile(good.substr(0, good.size() - 1), image), NewWordFault::kSizeMismatch);
  EXPECT_EQ(parseNewWordFile(good.substr(0, 31), image), NewWordFault::kTooShort);
}

TEST(NewWordFile, StagedEntriesThatLie) {
  struct Case {
    const char* what;
    size_t at;
    uint32_t value;
    uint32_t entry;
    NewWordFault fault;
  };
  // Offsets into the index image (at < 16) or the data image (at >= 16).
  const std::vector<Case> cases = {
      {"count past the index", 0, 3, 0, NewWordFault::kIndexTooShort},
      {"entry outside the staging set", 8, 0x00000000, 0, NewWordFault::kBadEntry},
      {"offset past the data", 12, 0x80000100, 1, NewWordFault::kRecordOutside},
      {"header past the data", 12, 0x8000000D, 1, NewWordFault::kRecordOutside},
      {"body length past the data", 16 + 7, 0x00000006, 1, NewWordFault::kRecordOutside},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string index = StagedIndex(), data = StagedData();
    std::string v;
    Put32(v, c.value);
    if (c.at < 16)
      index.replace(c.at, 4, v);
    else
      data.replace(c.at - 16, 4, v);
    // The header is rebuilt around the altered images, so its lengths agree and parsing succeeds;
    // the fault has to surface in stagedRecordAt.
    const std::string file = buildNewWordFile(0x00010301, index, data);
    NewWordImage image;
    ASSERT_EQ(parseNewWordFile(file, image), NewWordFault::kNone);
    StagedRecord record;
    // The limits are tight: a header at 13 would end at 17 in 16 bytes of data, and a 6-byte body
    // at 11 would too. With count 3 the index would need 8 + 12 = 20 bytes but has 16, and
    // stagedRecordAt reports that without a prior stagedCount call.
    EXPECT_EQ(stagedRecordAt(image, c.entry, record), c.fault);
  }
}

}  // namespace
}  // namespace lexcore
