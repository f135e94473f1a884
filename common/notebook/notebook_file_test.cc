/*
 * Checks the file reader on valid, damaged and systematically altered files. Records are built and
 * turned into bytes by the shared test helpers, decoded into a block pre-filled with stale
 * records, and then compared with expected words and Ages or passed to blockProblem, whose empty
 * answer means the block is in order. Several tests also encode the block again to see that a file
 * once repaired stays as it is.
 */
#include "notebook_file.h"

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "notebook_test_records.h"

namespace quibo {
namespace {

using testing::blockProblem;
using testing::fileBytes;
using testing::makeRecord;

struct Decoded {
  std::array<NotebookRecord, kNotebookCapacity> block;
  NotebookFileContents contents;
  // Only the first contents.count records are read, so a count that is too high shows up as extra
  // words.
  std::vector<std::string> words() const {
    std::vector<std::string> out;
    for (size_t i = 0; i < contents.count; ++i) out.emplace_back(block[i].word());
    return out;
  }
};

Decoded decode(const std::string& bytes, uint32_t codePage = 1252) {
  Decoded decoded;
  decoded.block.fill(makeRecord("stale", 7));  // every record must be overwritten
  decoded.contents = decodeNotebookFile(bytes, codePage, decoded.block.data());
  return decoded;
}

TEST(NotebookFileTest, AValidFileIsTakenAsItIsAndWrittenBackTheSame) {
  // Valid because the Ages 2, 0, 1 are a permutation and "Apple" sorts before "apple" by plain
  // bytes once the folded texts tie.
  const std::string bytes = fileBytes({makeRecord("Apple", 2, 3, 1), makeRecord("apple", 0), makeRecord("pear", 1, 1)});
  Decoded decoded = decode(bytes);
  EXPECT_FALSE(decoded.contents.repaired);
  EXPECT_EQ(decoded.words(), (std::vector<std::string>{"Apple", "apple", "pear"}));
  EXPECT_EQ(decoded.block[0].CorrectCount, 3);
  EXPECT_EQ(blockProblem(decoded.block.data(), decoded.contents.count, 1252), "");
  EXPECT_EQ(encodeNotebookFile(decoded.block.data(), decoded.contents.count), bytes);
  EXPECT_EQ(decode("").contents.count, 0u);
}

TEST(NotebookFileTest, DamagedFilesAreRepaired) {
  NotebookRecord unterminated = makeRecord("x", 0);
  // Fills all 80 bytes, so no NUL is left; the reader should keep 79 of them.
  for (char& c : unterminated.Word) c = 'u';
  NotebookRecord flags = makeRecord("flag", 0);
  flags.Passed = 7;
  flags.Listed = 200;
  std::vector<NotebookRecord> hundredAndOne;
  // Numbers from 1000 to 1100 have equal width, so text order is number order. The 101st word,
  // "w1100", lies past the capacity, which makes "w1099" the last one kept.
  for (int i = 0; i < 101; ++i) hundredAndOne.push_back(makeRecord("w" + std::to_string(1000 + i), uint16_t(i)));
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> words;
    std::vector<uint16_t> ages;
  };
  const std::string two = fileBytes({makeRecord("a", 1), makeRecord("b", 0)});
  // `words` and `ages` are what the block should hold afterwards, in block order. With "b" there
  // twice, the copy of Age 1 beats that of Age 2, and the Ages left, 0 and 1, need no change.
  const Case cases[] = {
      {"a partial record at the end", two + "xyz", {"a", "b"}, {1, 0}},
      {"an empty word in the middle",
       fileBytes({makeRecord("a", 2), makeRecord("", 1), makeRecord("c", 0)}),
       {"a", "c"},
       {1, 0}},
      {"unsorted words", fileBytes({makeRecord("pear", 0), makeRecord("apple", 1)}), {"apple", "pear"}, {1, 0}},
      {"a word twice: the recent one stays",
       fileBytes({makeRecord("a", 0), makeRecord("b", 2), makeRecord("b", 1)}),
       {"a", "b"},
       {0, 1}},
      {"Ages that repeat or leave gaps",
       fileBytes({makeRecord("a", 9), makeRecord("b", 9), makeRecord("c", 3)}),
       {"a", "b", "c"},
       {1, 2, 0}},
      {"a word with no terminator", fileBytes({unterminated}), {std::string(79, 'u')}, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Decoded decoded = decode(c.bytes);
    EXPECT_TRUE(decoded.contents.repaired);
    EXPECT_EQ(decoded.words(), c.words);
    // A failed EXPECT above does not stop the test, so the loop is bounded by the decoded count as
    // well.
    for (size_t i = 0; i < c.ages.size() && i < decoded.contents.count; ++i) EXPECT_EQ(decoded.block[i].Age, c.ages[i]);
    EXPECT_EQ(blockProblem(decoded.block.data(), decoded.contents.count, 1252), "");
  }
  // Other values than 0 and 1 must collapse to 1, here 7 and 200.
  Decoded flagged = decode(fileBytes({flags}));
  EXPECT_EQ(flagged.block[0].Passed, 1);
  EXPECT_EQ(flagged.block[0].Listed, 1);
  Decoded longFile = decode(fileBytes(hundredAndOne));
  EXPECT_EQ(longFile.contents.count, 100u);
  EXPECT_EQ(longFile.words().back(), "w1099");
}

TEST(NotebookFileTest, AWordCutInsideAChineseCharacterLosesTheHalfCharacter) {
  // 78 letters and a two-byte character make 80 bytes. Keeping 79 would leave a lone lead byte, so
  // the whole character has to go.
  NotebookRecord record = makeRecord(std::string(78, 'a') + "\xA4\xA4", 0);
  Decoded decoded = decode(fileBytes({record}), 950);
  EXPECT_EQ(decoded.block[0].word(), std::string(78, 'a'));
  EXPECT_EQ(blockProblem(decoded.block.data(), 1, 950), "");
}

// Every byte of a small valid file flipped, and every length cut: the block
// keeps its promises, and reading it back changes nothing more.
TEST(NotebookFileTest, FlippedAndTruncatedFilesStillGiveAValidBlock) {
  const std::string bytes = fileBytes({makeRecord("Apple", 1), makeRecord("\xA4\xA4\xA4", 2), makeRecord("pear", 0)});
  // ASSERT_EQ returns from this lambda only, so the loops below go on with the next input after a
  // failure.
  auto check = [](const std::string& damaged) {
    Decoded decoded = decode(damaged, 950);
    ASSERT_EQ(blockProblem(decoded.block.data(), decoded.contents.count, 950), "");
    const std::string kept = encodeNotebookFile(decoded.block.data(), decoded.contents.count);
    Decoded again = decode(kept, 950);
    EXPECT_FALSE(again.contents.repaired);
  };
  for (size_t at = 0; at < bytes.size(); ++at) {
    // 0x01 changes the lowest bit, 0x20 the case of an ASCII letter, 0x80 moves a byte in or out
    // of ASCII, and 0xFF inverts it.
    for (unsigned char flip : {0x01, 0x20, 0x80, 0xFF}) {
      std::string damaged = bytes;
      damaged[at] = static_cast<char>(damaged[at] ^ flip);
      check(damaged);
    }
  }
  // Runs from the empty file to the full 258 bytes; a length of 100, for example, leaves one whole
  // record and 14 bytes to ignore.
  for (size_t length = 0; length <= bytes.size(); ++length) check(bytes.substr(0, length));
}

}  // namespace
}  // namespace quibo
