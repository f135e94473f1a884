/*
 * Checks how records of the two storage forms are read back: a main-set body, delivered still
 * coded for decodeContent, and a user-set text joined from a chain of chunks. The fixture writes
 * one record of each form and takes their index entries, which the tests pass to readRecord with
 * buffers of chosen sizes. Both go through the same call with kDict, because the entry itself says
 * which file set holds the record.
 */
#include "record_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LexCore.h"
#include "huffman_decoder.h"
#include "index_file.h"
#include "test_dictionary_folder.h"

namespace lexcore {
namespace {

using testing::TestDictionaryFolder;

constexpr uint32_t kDict = 0x00010301;
// The dictionary number of kDict with another top byte, which selects the file set.
constexpr uint32_t kUserSet = 0x7F010301;

class RecordReader : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.write(kDict, {{"apple", {"~C" + std::string(300, 'p')}, 7, 1}});
    HDICT dict = dicCreateHDICT(kDict);
    ASSERT_EQ(dicAddRecord(dict, "zebra", 0, text_.c_str(), 0), 1);  // a chain of three chunks
    dicFreeHDICT(dict);
    auto index = IndexReader::open(session_, kUserSet);
    ASSERT_TRUE(index.ok());
    userEntry_ = *index->entry(0);
    auto main = IndexReader::open(session_, kDict);
    // "apple" sorts before "zebra", so entry 0 of the main index is the coded record.
    mainEntry_ = *main->entry(0);
    largest_ = main->header().largestLength;
  }

  TestDictionaryFolder folder_;
  FileSession session_;
  std::string text_ = "~C" + std::string(598, 'z');
  uint32_t userEntry_ = 0, mainEntry_ = 0, largest_ = 0;
};

// A body longer than the buffer is read cut to the buffer; decoding it then
// fails instead of running past it.
TEST_F(RecordReader, PlainBodyIsCutToTheBuffer) {
  auto tables = DecodingTables::load(folder_.path(kDict, FileKind::kTables));
  std::vector<unsigned char> buffer(largest_);
  auto whole = readRecord(session_, kDict, mainEntry_, buffer.data(), buffer.size());
  ASSERT_TRUE(whole.ok());
  EXPECT_GT(*whole, 10u);  // the coded 300-byte line; the user word raised largest_ beyond it
  std::string out(400, '\0');
  EXPECT_TRUE(decodeContent(**tables, buffer.data(), *whole, out.data(), out.size()).ok());
  auto cut = readRecord(session_, kDict, mainEntry_, buffer.data(), 10);
  ASSERT_TRUE(cut.ok());
  EXPECT_EQ(*cut, 10u);
  EXPECT_FALSE(decodeContent(**tables, buffer.data(), *cut, out.data(), out.size()).ok());
  EXPECT_EQ(recordLevel(session_, kDict, mainEntry_), 7);
  EXPECT_EQ(recordLevel(session_, kDict, userEntry_), 0);  // chunked records have no level
}

TEST_F(RecordReader, ChunkedTextIsCutAndTerminated) {
  // The 0xEE fill shows that the zero after the text was written by readRecord.
  std::vector<unsigned char> buffer(1000, 0xEE);
  auto whole = readRecord(session_, kDict, userEntry_, buffer.data(), buffer.size());
  ASSERT_TRUE(whole.ok());
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer.data()), *whole), "zebra\n" + text_);
  EXPECT_EQ(buffer[*whole], 0);
  auto cut = readRecord(session_, kDict, userEntry_, buffer.data(), 300);
  ASSERT_TRUE(cut.ok());
  // One of the 300 bytes goes to the terminator; that position held a 'z' from the first read.
  EXPECT_EQ(*cut, 299u);
  EXPECT_EQ(buffer[299], 0);
  EXPECT_FALSE(readRecord(session_, kDict, userEntry_, buffer.data(), 0).ok());
}

TEST_F(RecordReader, DamagedChunkChains) {
  std::vector<unsigned char> original = folder_.read(kUserSet, FileKind::kData);
  uint32_t first = entryOffset(userEntry_);
  // A chunk starts with the offset of the next one, low byte first, and 0 ends the chain. The
  // bytes come in by value, so original stays whole for the next case.
  auto link = [&](std::vector<unsigned char> bytes, uint32_t chunk, uint32_t to) {
    for (int i = 0; i < 4; ++i) bytes[chunk + i] = static_cast<unsigned char>(to >> (8 * i));
    return bytes;
  };
  struct Case {
    const char* what;
    std::vector<unsigned char> bytes;
  };
  const Case cases[] = {
      {"chain ends early", link(original, first, 0)},
      {"link past the file", link(original, first, 1 << 20)},
      {"first chunk cut off", std::vector<unsigned char>(original.begin(), original.begin() + first + 100)},
  };
  std::vector<unsigned char> buffer(1000);
  for (const Case& c : cases) {
    folder_.replace(kUserSet, FileKind::kData, c.bytes);
    FileSession fresh;
    EXPECT_FALSE(readRecord(fresh, kDict, userEntry_, buffer.data(), buffer.size()).ok()) << c.what;
  }
  // A chain that loops back on itself still ends: the text length bounds it.
  folder_.replace(kUserSet, FileKind::kData, link(original, first + 256, first));
  FileSession fresh;
  auto looped = readRecord(fresh, kDict, userEntry_, buffer.data(), buffer.size());
  ASSERT_TRUE(looped.ok());
  // "zebra\n" is 6 bytes and text_ is 600, so 606 come back. The third step reads the first chunk
  // again; only the length is checked, not the content.
  EXPECT_EQ(*looped, 6 + text_.size());
}

}  // namespace
}  // namespace lexcore
