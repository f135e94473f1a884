// Damaged dictionary files give the failure result of each function, never
// a crash or a read outside a buffer. The fixtures are real compiler output,
// then damaged byte by byte.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "LexCore.h"
#include "handles.h"
#include "read_file.h"
#include "word_handle.h"
#include "test_dictionary_folder.h"

namespace lexcore {
namespace {

using testing::entriesOf;
using testing::TestDictionaryFolder;

constexpr uint32_t kDict = 0x00010301;

void putU32(std::vector<unsigned char>& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<unsigned char>(value >> (8 * i));
}

// Runs every storage and search function once; returns the words seen, so
// that a sweep can also check the answers stay plausible.
std::vector<std::string> exerciseAll() {
  std::vector<std::string> seen;
  HDICT dict = dicCreateHDICT(kDict);
  EXPECT_NE(dict, nullptr);
  uint32_t count = dicGetWordCount(dict);
  char list[256];
  uint32_t written = 0;
  dicGetWordList(dict, 0, count, list, sizeof list, &written);
  EXPECT_LE(written, count);
  dicIsExistWord(dict, "bank");
  for (const char* key : {"apple", "banks", "zzz"}) {
    HWORD word = dicSearchWord(dict, key);
    if (!word) continue;
    char buffer[128];
    if (dicGetWord(word, buffer, sizeof buffer)) seen.push_back(buffer);
    for (int i = 0; i < 10 && dicNext(word); ++i) {
    }
    while (dicPrev(word)) {
    }
    dicFreeHWORD(word);
  }
  dicFreeHDICT(dict);
  return seen;
}

class StorageDamage : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.write(kDict, entriesOf({"apple", "apply", "bank", "bank@2", "banker", "cat"}));
    index_ = folder_.read(kDict, FileKind::kIndex);
    data_ = folder_.read(kDict, FileKind::kData);
    tables_ = folder_.read(kDict, FileKind::kTables);
  }

  TestDictionaryFolder folder_;
  std::vector<unsigned char> index_, data_, tables_;
};

TEST_F(StorageDamage, TruncatedIndexHeader) {
  for (size_t length : {0, 1, 4, 7}) {
    folder_.replace(kDict, FileKind::kIndex, std::vector<unsigned char>(index_.begin(), index_.begin() + length));
    HDICT dict = dicCreateHDICT(kDict);
    EXPECT_EQ(dicGetWordCount(dict), 0u) << length;
    EXPECT_EQ(dicSearchWord(dict, "apple"), nullptr) << length;
    EXPECT_EQ(dicIsExistWord(dict, "apple"), 0) << length;
    dicFreeHDICT(dict);
  }
}

// An index that claims more entries than it holds is damaged as a whole:
// no count, no search, no word list built on a count the file cannot hold.
TEST_F(StorageDamage, IndexShorterThanItsCountIsRefused) {
  std::vector<unsigned char> cut(index_.begin(), index_.end() - 8);  // entries 4 and 5 gone
  std::vector<unsigned char> lying = index_;
  putU32(lying, 0, 0x3D5FA4C2);  // a count of a billion over six entries
  for (const auto& damaged : {cut, lying}) {
    folder_.replace(kDict, FileKind::kIndex, damaged);
    HDICT dict = dicCreateHDICT(kDict);
    EXPECT_EQ(dicGetWordCount(dict), 0u);
    EXPECT_EQ(dicSearchRecord(dict, 3), nullptr);
    EXPECT_EQ(dicSearchWord(dict, "bank"), nullptr);
    char list[64];
    EXPECT_EQ(dicGetWordList(dict, 0, 6, list, sizeof list, nullptr), 0);
    dicFreeHDICT(dict);
  }
  folder_.replace(kDict, FileKind::kIndex, index_);
  HDICT dict = dicCreateHDICT(kDict);
  EXPECT_EQ(dicGetWordCount(dict), 6u);
  dicFreeHDICT(dict);
}

// A largest record length past any record's (24 bits) is damage: nothing is
// looked up through it. One within that but beyond the data files sizes no
// buffer past them, and the answers stay the same.
TEST_F(StorageDamage, LargestLengthIsCheckedAgainstRecordsAndFiles) {
  std::vector<unsigned char> damaged = index_;
  putU32(damaged, 4, 0xFFFFFFFF);
  folder_.replace(kDict, FileKind::kIndex, damaged);
  HDICT dict = dicCreateHDICT(kDict);
  EXPECT_EQ(dicSearchWord(dict, "banker"), nullptr);
  EXPECT_EQ(dicGetWordCount(dict), 6u);  // the count itself fits the file

  putU32(damaged, 4, 0x00100000);  // 1 MiB, over data files of a few hundred bytes
  folder_.replace(kDict, FileKind::kIndex, damaged);
  HWORD word = dicSearchWord(dict, "banker");
  ASSERT_NE(word, nullptr);
  char buffer[128];
  ASSERT_EQ(dicGetWord(word, buffer, sizeof buffer), 1);
  EXPECT_STREQ(buffer, "banker");
  EXPECT_LE(fromHandle(word)->recordCapacity(), data_.size());
  EXPECT_GT(dicGetContentSize(word, kDict), 0u);
  dicFreeHWORD(word);
  dicFreeHDICT(dict);
}

TEST_F(StorageDamage, EntryPointingOutsideTheDataFile) {
  std::vector<unsigned char> damaged = index_;
  putU32(damaged, 8 + 4 * 2, static_cast<uint32_t>(data_.size()) + 100);  // "bank"
  folder_.replace(kDict, FileKind::kIndex, damaged);
  HDICT dict = dicCreateHDICT(kDict);
  HWORD word = dicSearchRecord(dict, 1);
  ASSERT_NE(word, nullptr);
  EXPECT_EQ(dicNext(word), 0);
  EXPECT_EQ(dicIsExistWord(dict, "bank"), 0);  // the search probes the damaged entry
  dicFreeHWORD(word);
  dicFreeHDICT(dict);
}

TEST_F(StorageDamage, RecordLengthPastTheFile) {
  std::vector<unsigned char> damaged = data_;
  uint32_t lastOffset = loadU32(index_.data() + 8 + 4 * 5);
  putU32(damaged, lastOffset, (1u << 24) | 0x00FFFFFFu);  // level 1, body of 16 MiB
  folder_.replace(kDict, FileKind::kData, damaged);
  std::vector<unsigned char> index = index_;
  putU32(index, 4, 0x00FFFFFFu);  // and an index that sizes buffers by it
  folder_.replace(kDict, FileKind::kIndex, index);
  HDICT dict = dicCreateHDICT(kDict);
  HWORD word = dicSearchRecord(dict, 5);
  ASSERT_NE(word, nullptr);
  char buffer[128];
  ASSERT_EQ(dicGetWord(word, buffer, sizeof buffer), 1);
  EXPECT_STREQ(buffer, "apple");  // "cat" could not be read: index 0 instead
  dicFreeHWORD(word);
  dicFreeHDICT(dict);
}

TEST_F(StorageDamage, DamagedDecodingTables) {
  struct Case {
    const char* what;
    uint16_t nodeZero;
  };
  const Case cases[] = {
      {"node index past the table", 0x1FF},
      {"a loop back to node 0", 0x000},
  };
  for (const Case& c : cases) {
    std::vector<unsigned char> damaged = tables_;
    damaged[6] = static_cast<unsigned char>(c.nodeZero & 0xFF);
    damaged[7] = static_cast<unsigned char>(c.nodeZero >> 8);
    folder_.replace(kDict, FileKind::kTables, damaged);
    HDICT dict = dicCreateHDICT(kDict);
    EXPECT_EQ(dicSearchWord(dict, "apple"), nullptr) << c.what;
    EXPECT_EQ(dicSearchRecord(dict, 2), nullptr) << c.what;
    char list[64];
    uint32_t written = 9;
    EXPECT_EQ(dicGetWordList(dict, 0, 3, list, sizeof list, &written), 0) << c.what;
    EXPECT_EQ(written, 0u);
    dicFreeHDICT(dict);
  }
}

TEST_F(StorageDamage, MissingTablesFailDecodingOnly) {
  std::filesystem::remove(folder_.path(kDict, FileKind::kTables));
  HDICT dict = dicCreateHDICT(kDict);
  ASSERT_NE(dict, nullptr);
  EXPECT_EQ(dicGetWordCount(dict), 6u);
  EXPECT_EQ(dicSearchWord(dict, "apple"), nullptr);
  dicFreeHDICT(dict);
}

// Every byte of each file flipped, and every length cut: no crash, no read
// outside a buffer (the sanitizer build watches), and every word reported is
// a word of the dictionary or of the damaged bytes' making, never garbage
// beyond 127 bytes.
TEST_F(StorageDamage, ByteFlipAndTruncationSweep) {
  struct File {
    FileKind kind;
    const std::vector<unsigned char>* bytes;
  };
  for (File file :
       {File{FileKind::kIndex, &index_}, File{FileKind::kData, &data_}, File{FileKind::kTables, &tables_}}) {
    const std::vector<unsigned char>& original = *file.bytes;
    for (size_t at = 0; at < original.size(); ++at) {
      std::vector<unsigned char> flipped = original;
      flipped[at] ^= 0xA5;
      folder_.replace(kDict, file.kind, flipped);
      for (const std::string& word : exerciseAll()) EXPECT_LT(word.size(), 128u);
      folder_.replace(kDict, file.kind, std::vector<unsigned char>(original.begin(), original.begin() + at));
      exerciseAll();
    }
    folder_.replace(kDict, file.kind, original);
  }
  EXPECT_EQ(exerciseAll().front(), "apple");
}

// A named pipe planted in place of a dictionary file is not read: opening
// it for reading would wait for a writer forever. The calls run in a child
// process that an alarm ends should they hang.
TEST_F(StorageDamage, PipeInPlaceOfAFileDoesNotHang) {
  const struct {
    DictionaryId set;
    FileKind kind;
  } planted[] = {{kDict, FileKind::kIndex},
                 {kDict, FileKind::kData},
                 {kDict, FileKind::kTables},
                 {withFileSet(kDict, kMemoSet), FileKind::kIndex}};
  for (const auto& file : planted) {
    std::filesystem::path path = folder_.path(file.set, file.kind);
    std::filesystem::remove(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
    EXPECT_EXIT(
        {
          ::alarm(10);
          exerciseAll();
          std::exit(0);
        },
        ::testing::ExitedWithCode(0), "")
        << path;
    std::filesystem::remove(path);
    SetUp();  // the dictionary whole again
  }
}

}  // namespace
}  // namespace lexcore
