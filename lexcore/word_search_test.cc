// The storage and search functions through their C interface, on
// dictionaries written by the dictionary writer.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "LexCore.h"
#include "test_dictionary_folder.h"

namespace lexcore {
namespace {

using testing::entriesOf;
using testing::TestDictionaryFolder;

constexpr uint32_t kDict = 0x00010301;  // English headwords, Big5 explanations

class WordSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.write(kDict, entriesOf({"cat", "bank@2", "apply", "banker", "apple", "bank"}));
    dict_ = dicCreateHDICT(kDict);
    ASSERT_NE(dict_, nullptr);
  }
  void TearDown() override { EXPECT_EQ(dicFreeHDICT(dict_), 1); }

  std::string wordOf(HWORD word) {
    char buffer[128];
    return dicGetWord(word, buffer, sizeof buffer) ? buffer : "<none>";
  }
  uint32_t indexOf(HWORD word) {
    uint32_t index = 0;
    EXPECT_EQ(dicGetHandleInfo(word, DIC_INFO_INDEX, &index), 1);
    return index;
  }
  // The word a search lands on, and its index.
  std::pair<std::string, uint32_t> search(const std::string& key) {
    HWORD word = dicSearchWord(dict_, key.c_str());
    EXPECT_NE(word, nullptr) << key;
    if (!word) return {"<null>", 0};
    std::pair<std::string, uint32_t> landed{wordOf(word), indexOf(word)};
    dicFreeHWORD(word);
    return landed;
  }

  // The index as written, and the same index without its last word "cat".
  std::vector<unsigned char> fullIndex() const { return folder_.read(kDict, FileKind::kIndex); }
  std::vector<unsigned char> indexWithoutCat() const {
    std::vector<unsigned char> index = fullIndex();
    index.resize(index.size() - 4);
    index[0] = 5;
    return index;
  }
  static void writeFile(const std::filesystem::path& path, const std::vector<unsigned char>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // Replaces a file of the dictionary the way installers do: written beside
  // it, then renamed over it.
  void renameInto(FileKind kind, const std::vector<unsigned char>& bytes) const {
    std::filesystem::path staged = folder_.dictionaryFolder() / "staged.tmp";
    writeFile(staged, bytes);
    std::filesystem::rename(staged, folder_.path(kDict, kind));
  }

  TestDictionaryFolder folder_;
  HDICT dict_ = nullptr;
};

TEST_F(WordSearch, FileNamesAreUpperCaseHexInTheProgramFolder) {
  EXPECT_EQ(fileSetFileName(0x00010301, FileKind::kData), "00010301.dat");
  EXPECT_EQ(fileSetFileName(0xFF010301, FileKind::kIndex), "FF010301.idx");
  EXPECT_EQ(fileSetFileName(0x7F0A0B0C, FileKind::kTables), "7F0A0B0C.dec");
  EXPECT_EQ(fileSetPath(0x00010301, FileKind::kIndex), folder_.programFolder() / "011300d2" / "00010301.idx");
  EXPECT_TRUE(std::filesystem::exists(folder_.path(0x7F010301, FileKind::kIndex)));
  EXPECT_EQ(std::filesystem::file_size(folder_.path(0xFF010301, FileKind::kIndex)), 8u);
  EXPECT_EQ(std::filesystem::file_size(folder_.path(0xFF010301, FileKind::kData)), 4u);
}

TEST_F(WordSearch, LandsOnTheWordOrItsNearestMatch) {
  struct Case {
    const char* key;
    const char* word;
    uint32_t index;
  };
  const Case cases[] = {
      {"apple", "apple", 0},    {"bank@2", "bank@2", 3},  {"  bank  ", "bank", 2},
      {"APPLE", "apple", 0},    {"appl", "apple", 0},     {"ban", "bank", 2},
      {"banks", "bank", 2},     {"bankers", "banker", 4}, {"aaa", "apple", 0},  // before every headword
      {"zzz", "apple", 0},       // shares no leading letter with its neighbours
      {"\xC4\xAB", "apple", 0},  // rejected: not an English key
      {"", "apple", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(search(c.key), std::make_pair(std::string(c.word), c.index)) << "key '" << c.key << "'";
  }
  EXPECT_EQ(search(std::string(128, 'c')).second, 0u);
  EXPECT_EQ(dicSearchWord(nullptr, "apple"), nullptr);
  HWORD word = dicSearchWord(dict_, nullptr);
  EXPECT_EQ(indexOf(word), 0u);
  dicFreeHWORD(word);
}

TEST_F(WordSearch, StepsThroughTheWordsInOrder) {
  HWORD word = dicSearchRecord(dict_, 0);
  ASSERT_NE(word, nullptr);
  EXPECT_EQ(dicPrev(word), 0);
  std::vector<std::string> words{wordOf(word)};
  while (dicNext(word)) words.push_back(wordOf(word));
  EXPECT_EQ(words, (std::vector<std::string>{"apple", "apply", "bank", "bank@2", "banker", "cat"}));
  EXPECT_EQ(indexOf(word), 5u);
  EXPECT_EQ(dicNext(word), 0);
  EXPECT_EQ(wordOf(word), "cat");  // still on the last word
  EXPECT_EQ(dicPrev(word), 1);
  EXPECT_EQ(wordOf(word), "banker");
  uint32_t recordId = 0;
  EXPECT_EQ(dicGetHandleInfo(word, DIC_INFO_RECORD_ID, &recordId), 1);
  EXPECT_EQ(recordId, kDict);
  uint32_t value = 7;
  EXPECT_EQ(dicGetHandleInfo(word, 3, &value), 0);
  EXPECT_EQ(value, 0u);
  EXPECT_EQ(dicGetHandleInfo(nullptr, DIC_INFO_INDEX, &value), 0);
  EXPECT_EQ(dicFreeHWORD(word), 1);
  EXPECT_EQ(dicFreeHWORD(nullptr), 0);
  EXPECT_EQ(dicNext(nullptr), 0);
  EXPECT_EQ(dicPrev(nullptr), 0);
}

// An index changed in place between calls is read afresh at the next
// positioning.
TEST_F(WordSearch, ChangedIndexIsPickedUpAtTheNextStep) {
  std::vector<unsigned char> full = fullIndex();
  folder_.replace(kDict, FileKind::kIndex, indexWithoutCat());
  HWORD word = dicSearchWord(dict_, "banker");
  ASSERT_EQ(indexOf(word), 4u);
  EXPECT_EQ(dicNext(word), 0);
  folder_.replace(kDict, FileKind::kIndex, full);
  EXPECT_EQ(dicNext(word), 1);
  EXPECT_EQ(wordOf(word), "cat");
  dicFreeHWORD(word);
}

// Files replaced by a rename or deleted between calls: each call reads the
// files the paths name at that moment, though the handle keeps its files open.
TEST_F(WordSearch, ReplacedOrDeletedFilesAreSeenAtTheNextCall) {
  std::vector<unsigned char> full = fullIndex(), shorter = indexWithoutCat();
  std::vector<unsigned char> data = folder_.read(kDict, FileKind::kData);

  HWORD word = dicSearchWord(dict_, "banker");
  ASSERT_EQ(indexOf(word), 4u);
  renameInto(FileKind::kIndex, shorter);
  EXPECT_EQ(dicNext(word), 0);
  EXPECT_EQ(dicGetWordCount(dict_), 5u);
  renameInto(FileKind::kIndex, full);
  EXPECT_EQ(dicNext(word), 1);
  EXPECT_EQ(wordOf(word), "cat");

  std::filesystem::remove(folder_.path(kDict, FileKind::kData));
  EXPECT_EQ(dicPrev(word), 0);
  EXPECT_EQ(dicSearchWord(dict_, "apple"), nullptr);
  EXPECT_EQ(dicIsExistWord(dict_, "apple"), 0);
  renameInto(FileKind::kData, data);
  EXPECT_EQ(search("apple").first, "apple");
  dicFreeHWORD(word);
}

// The files are looked up in the dictionary folder of the moment: a changed
// program folder setting sends the same handle to the other folder's files
// (here the same dictionary without its last word).
TEST_F(WordSearch, HandleFollowsTheProgramFolderSetting) {
  std::vector<unsigned char> shorter = indexWithoutCat();
  {
    TestDictionaryFolder other;
    for (const auto& file : std::filesystem::directory_iterator(folder_.dictionaryFolder())) {
      std::filesystem::copy(file.path(), other.dictionaryFolder());
    }
    other.replace(kDict, FileKind::kIndex, shorter);
    EXPECT_EQ(dicGetWordCount(dict_), 5u);
    EXPECT_EQ(dicIsExistWord(dict_, "cat"), 0);
    EXPECT_EQ(search("banker").first, "banker");
  }
  EXPECT_EQ(dicGetWordCount(dict_), 6u);
  EXPECT_EQ(dicIsExistWord(dict_, "cat"), 1);
}

// A file reached through a symbolic link, replaced at the link's target,
// and a dictionary folder replaced as a whole by renaming the folder above
// it: neither shows in the watched folder itself, and both are seen.
TEST_F(WordSearch, ReplacementsOutsideTheFolderAreSeen) {
  std::vector<unsigned char> full = fullIndex(), shorter = indexWithoutCat();
  auto stepsPastBanker = [&] {
    HWORD word = dicSearchWord(dict_, "banker");
    int stepped = dicNext(word);
    dicFreeHWORD(word);
    return stepped;
  };

  std::filesystem::path elsewhere = folder_.programFolder() / "elsewhere";
  std::filesystem::create_directory(elsewhere);
  writeFile(elsewhere / "index", full);
  std::filesystem::path index = folder_.path(kDict, FileKind::kIndex);
  std::filesystem::remove(index);
  std::filesystem::create_symlink(elsewhere / "index", index);
  for (int call = 0; call < 3; ++call) EXPECT_EQ(stepsPastBanker(), 1);
  writeFile(elsewhere / "staged", shorter);
  std::filesystem::rename(elsewhere / "staged", elsewhere / "index");
  EXPECT_EQ(stepsPastBanker(), 0);

  std::filesystem::path program = folder_.programFolder();
  std::filesystem::path fresh = program.string() + ".fresh", old = program.string() + ".old";
  std::filesystem::create_directories(fresh / "011300d2");
  for (const auto& file : std::filesystem::directory_iterator(folder_.dictionaryFolder())) {
    if (!file.is_symlink()) std::filesystem::copy(file.path(), fresh / "011300d2");
  }
  writeFile(fresh / "011300d2" / index.filename(), full);
  writeFile(program / "staged", shorter);
  std::filesystem::rename(program / "staged", index);  // a plain file again, seen by the watch
  for (int call = 0; call < 3; ++call) EXPECT_EQ(stepsPastBanker(), 0);
  std::filesystem::rename(program, old);
  std::filesystem::rename(fresh, program);
  EXPECT_EQ(stepsPastBanker(), 1);
  std::filesystem::remove_all(old);
}

// When the system refuses a folder watch (here: no descriptor left for
// it), every kept file is checked by its path at every call.
TEST_F(WordSearch, WithoutAFolderWatchFilesAreCheckedByPath) {
  std::vector<unsigned char> full = fullIndex(), shorter = indexWithoutCat();
  // Staged before the limit below, which leaves the test no descriptor.
  std::vector<std::filesystem::path> staged;
  for (int i = 0; i < 4; ++i) {
    staged.push_back(folder_.dictionaryFolder() / ("staged" + std::to_string(i)));
    writeFile(staged.back(), i % 2 ? full : shorter);
  }
  HWORD word = dicSearchWord(dict_, "banker");
  rlimit saved;
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
  int lowestFree = ::dup(0);
  ::close(lowestFree);
  rlimit noMore = saved;
  noMore.rlim_cur = static_cast<rlim_t>(lowestFree);  // a file closed can be opened again, no more
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &noMore), 0);
  for (int i = 0; i < 4; ++i) {
    std::filesystem::rename(staged[i], folder_.path(kDict, FileKind::kIndex));
    if (i % 2) {
      EXPECT_EQ(dicNext(word), 1);
      EXPECT_EQ(dicPrev(word), 1);
    } else {
      EXPECT_EQ(dicNext(word), 0);
    }
  }
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);
  dicFreeHWORD(word);
}

// The files kept are kept once for the process, opened and mapped at most
// once each: handles made and freed one after another (as BookCore does
// for every call) and calls of every kind add no descriptor and no mapping.
TEST_F(WordSearch, FilesAreKeptOnceForTheProcess) {
  auto openFiles = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}); };
  auto mappings = [] {
    std::ifstream maps("/proc/self/maps");
    return std::count(std::istreambuf_iterator<char>(maps), {}, '\n');
  };
  auto useAHandle = [] {
    HDICT dict = dicCreateHDICT(kDict);
    HWORD word = dicSearchWord(dict, "apple");
    for (int step = 0; step < 3; ++step) {
      dicNext(word);
      dicPrev(word);
      EXPECT_EQ(dicIsExistWord(dict, "bank"), 1);
    }
    dicFreeHWORD(word);
    dicFreeHDICT(dict);
  };
  for (int warm = 0; warm < 3; ++warm) useAHandle();
  auto files = openFiles();
  auto mapped = mappings();
  for (int round = 0; round < 20; ++round) useAHandle();
  EXPECT_EQ(openFiles(), files);
  EXPECT_EQ(mappings(), mapped);
}

// Handles share the process's folder watch: every handle watching the
// folder is told of a file replaced, also after another handle let go, and
// handles made and freed one after another (as BookCore does for every
// call) each see the files as they are.
TEST_F(WordSearch, HandlesShareTheFolderWatch) {
  std::vector<unsigned char> full = fullIndex(), shorter = indexWithoutCat();
  auto replaceIndex = [&](const std::vector<unsigned char>& bytes) {
    writeFile(folder_.dictionaryFolder() / "staged", bytes);
    std::filesystem::rename(folder_.dictionaryFolder() / "staged", folder_.path(kDict, FileKind::kIndex));
  };
  HDICT first = dicCreateHDICT(kDict), second = dicCreateHDICT(kDict);
  for (HDICT dict : {first, second})
    for (int call = 0; call < 3; ++call) EXPECT_EQ(dicIsExistWord(dict, "cat"), 1);  // watching now
  replaceIndex(shorter);
  EXPECT_EQ(dicIsExistWord(first, "cat"), 0);
  EXPECT_EQ(dicIsExistWord(second, "cat"), 0);
  dicFreeHDICT(first);
  replaceIndex(full);
  EXPECT_EQ(dicIsExistWord(second, "cat"), 1);
  dicFreeHDICT(second);
  for (int round = 0; round < 20; ++round) {
    HDICT dict = dicCreateHDICT(kDict);
    EXPECT_EQ(dicIsExistWord(dict, "bank"), 1);
    EXPECT_EQ(dicIsExistWord(dict, "cat"), round % 2 ? 0 : 1) << round;
    replaceIndex(round % 2 ? full : shorter);
    EXPECT_EQ(dicIsExistWord(dict, "cat"), round % 2 ? 1 : 0) << round;
    dicFreeHDICT(dict);
  }
}

TEST_F(WordSearch, RecordOutOfRangePositionsAtTheFirstWord) {
  HWORD word = dicSearchRecord(dict_, 6);
  ASSERT_NE(word, nullptr);
  EXPECT_EQ(wordOf(word), "apple");
  dicFreeHWORD(word);
}

TEST_F(WordSearch, GetWordNeedsRoomForTheNul) {
  HWORD word = dicSearchWord(dict_, "banker");
  char buffer[8] = "xxxxxxx";
  EXPECT_EQ(dicGetWordSize(word), 6u);
  EXPECT_EQ(dicGetWord(word, buffer, 0), 0);
  EXPECT_EQ(buffer[0], 'x');
  EXPECT_EQ(dicGetWord(word, buffer, 6), 0);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(dicGetWord(word, buffer, 7), 1);
  EXPECT_STREQ(buffer, "banker");
  EXPECT_EQ(dicGetWord(nullptr, buffer, 7), 0);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(dicGetWordSize(nullptr), 0u);
  dicFreeHWORD(word);
}

TEST_F(WordSearch, WordCountAndWordLists) {
  EXPECT_EQ(dicGetWordCount(dict_), 6u);
  EXPECT_EQ(dicGetWordCount(nullptr), 0u);
  char out[64];
  uint32_t written = 99;
  ASSERT_EQ(dicGetWordList(dict_, 1, 3, out, sizeof out, &written), 1);
  EXPECT_EQ(written, 3u);
  const char expected[] = "\0apply\0\0bank\0\0bank@2\0";  // and the list's final NUL
  EXPECT_EQ(std::string(out, sizeof expected), std::string(expected, sizeof expected));

  // Each word needs its set byte, its NUL and 3 bytes more.
  written = 99;
  ASSERT_EQ(dicGetWordList(dict_, 1, 3, out, 7 + 5 + 3, &written), 1);
  EXPECT_EQ(written, 1u);
  EXPECT_EQ(std::string(out, 8), std::string("\0apply\0\0", 8));

  std::memset(out, 'x', sizeof out);
  EXPECT_EQ(dicGetWordList(dict_, 6, 3, out, sizeof out, &written), 0);
  EXPECT_EQ(written, 0u);
  EXPECT_EQ(out[0], '\0');

  std::memset(out, 'x', sizeof out);
  EXPECT_EQ(dicGetWordList(dict_, 0, 1, out, 3, &written), 0);  // too small for "apple"
  EXPECT_EQ(written, 0u);
  EXPECT_EQ(std::string(out, 2), std::string("\0\0", 2));
  EXPECT_EQ(dicGetWordList(dict_, 0, 0, out, sizeof out, nullptr), 0);
  EXPECT_EQ(dicGetWordList(dict_, 0, 1, out, 2, &written), 0);

  // Counts past the end are cut to the end.
  ASSERT_EQ(dicGetWordList(dict_, 4, 100, out, sizeof out, &written), 1);
  EXPECT_EQ(written, 2u);
}

TEST(WordSearchFiles, MissingFilesAndChunkedSets) {
  TestDictionaryFolder folder;
  HDICT missing = dicCreateHDICT(kDict);
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(dicGetWordCount(missing), 0u);
  EXPECT_EQ(dicSearchWord(missing, "apple"), nullptr);
  EXPECT_EQ(dicIsExistWord(missing, "apple"), 0);
  dicFreeHDICT(missing);
  EXPECT_EQ(dicFreeHDICT(nullptr), 0);

  folder.write(kDict, entriesOf({"apple"}));
  HDICT user = dicCreateHDICT(0x7F010301);  // no .dec for the user-word set
  ASSERT_NE(user, nullptr);
  EXPECT_EQ(dicGetWordCount(user), 0u);
  dicFreeHDICT(user);
}

TEST(WordExists, ExactWordOrWithAHomographMark) {
  TestDictionaryFolder folder;
  folder.write(kDict, entriesOf({"apple@1", "banana", "cherry@x"}));
  HDICT dict = dicCreateHDICT(kDict);
  struct Case {
    const char* key;
    int exists;
  };
  const Case cases[] = {{"apple", 1}, {"apple@1", 1}, {"  banana ", 1}, {"Banana", 0},
                        {"banan", 0}, {"cherry", 0},  {"", 0},          {"\xC4\xAB", 0}};
  for (const Case& c : cases) EXPECT_EQ(dicIsExistWord(dict, c.key), c.exists) << c.key;
  EXPECT_EQ(dicIsExistWord(dict, nullptr), 0);
  EXPECT_EQ(dicIsExistWord(nullptr, "apple"), 0);
  dicFreeHDICT(dict);
}

TEST(ChineseSearch, Big5HeadwordsOrderAndSearch) {
  TestDictionaryFolder folder;
  constexpr uint32_t kChinese = 0x00010103;  // Big5 headwords
  folder.write(kChinese, entriesOf({"\xA5\x40", "a\xA4\x41", "\xA4\x40", "\xA4\x40\xA4\x41"}));
  HDICT dict = dicCreateHDICT(kChinese);
  char buffer[128];
  HWORD word = dicSearchWord(dict, "\xA4\x40 \xA4\x42");
  ASSERT_NE(word, nullptr);
  ASSERT_EQ(dicGetWord(word, buffer, sizeof buffer), 1);
  EXPECT_STREQ(buffer, "\xA4\x40");  // the nearest match shares one character
  dicFreeHWORD(word);
  word = dicSearchWord(dict, "abc");  // ASCII only: rejected, lands on index 0
  uint32_t index = 9;
  dicGetHandleInfo(word, DIC_INFO_INDEX, &index);
  EXPECT_EQ(index, 0u);
  dicFreeHWORD(word);
  EXPECT_EQ(dicIsExistWord(dict, "a\xA4\x41"), 1);
  dicFreeHDICT(dict);
}

// Chunked records read through the main index and through the user-word
// set's own handle: the plain headword rule, chains of several chunks.
TEST(UserWordSearch, UserWordsSitAtTheirSortedPlace) {
  TestDictionaryFolder folder;
  folder.write(kDict, entriesOf({"apple", "cat"}));
  HDICT dict = dicCreateHDICT(kDict);
  std::string content = "~Cmy own word " + std::string(600, 'x');  // three chunks
  ASSERT_EQ(dicAddRecord(dict, "banana", 0, content.c_str(), 0), 1);
  char list[64];
  uint32_t written = 0;
  ASSERT_EQ(dicGetWordList(dict, 0, 3, list, sizeof list, &written), 1);
  EXPECT_EQ(written, 3u);
  const char expected[] =
      "\0apple\0\x7F"
      "banana\0\0cat\0";
  EXPECT_EQ(std::string(list, sizeof expected), std::string(expected, sizeof expected));

  HWORD word = dicSearchWord(dict, "banan");
  char buffer[128];
  ASSERT_EQ(dicGetWord(word, buffer, sizeof buffer), 1);
  EXPECT_STREQ(buffer, "banana");
  uint32_t recordId = 0;
  dicGetHandleInfo(word, DIC_INFO_RECORD_ID, &recordId);
  EXPECT_EQ(recordId, 0x7F010301u);
  EXPECT_EQ(dicIsExistWord(dict, "banana"), 1);
  dicFreeHWORD(word);

  HDICT user = dicCreateHDICT(0x7F010301);
  EXPECT_EQ(dicGetWordCount(user), 1u);
  word = dicSearchWord(user, "banana");
  ASSERT_EQ(dicGetWord(word, buffer, sizeof buffer), 1);
  EXPECT_STREQ(buffer, "banana");
  EXPECT_EQ(dicNext(word), 0);
  dicFreeHWORD(word);
  dicFreeHDICT(user);
  dicFreeHDICT(dict);
}

TEST(JapaneseSearch, ShiftJisHeadwordsInKanaOrder) {
  TestDictionaryFolder folder;
  constexpr uint32_t kJapaneseDict = 0x00010104;  // Shift-JIS headwords
  // kanji, ka + a, ka + long mark, katakana ka, hiragana ka
  folder.write(kJapaneseDict, entriesOf({"\x88\x9F", "\x82\xA9\x82\xA0", "\x82\xA9\x81\x5B", "\x83\x4A", "\x82\xA9"}));
  HDICT dict = dicCreateHDICT(kJapaneseDict);
  HWORD word = dicSearchWord(dict, "\x82\xA9");
  ASSERT_NE(word, nullptr);
  std::vector<std::string> words;
  char buffer[128];
  do {
    ASSERT_EQ(dicGetWord(word, buffer, sizeof buffer), 1);
    words.push_back(buffer);
  } while (dicNext(word));
  EXPECT_EQ(words,
            (std::vector<std::string>{"\x82\xA9", "\x83\x4A", "\x82\xA9\x81\x5B", "\x82\xA9\x82\xA0", "\x88\x9F"}));
  dicFreeHWORD(word);
  EXPECT_EQ(dicIsExistWord(dict, "\x83\x4A"), 1);
  dicFreeHDICT(dict);
}

}  // namespace
}  // namespace lexcore
