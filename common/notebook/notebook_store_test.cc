/*
 * Runs NotebookStore on real files and a real shared block, first inside one process, then with
 * forked ones. Each test creates IsolatedFolders before its stores, so the stores are destroyed
 * while their folders still stand. AddWord keeps words sorted and ranks them by Age, 0 being the
 * newest; isValid hands the result to blockProblem, and file tests compare the saved bytes with
 * fileBytes of the expected records. A successful Save closes the store, so a test that goes on
 * afterwards opens another one.
 */
#include "common/notebook_store.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <platform/file.h>
#include <platform/file_fault_injection.h>

#include "notebook_test_records.h"
#include "test_env.h"
#include "test_pipe.h"

namespace quibo {
namespace {

namespace fs = std::filesystem;
using testing::blockProblem;
using testing::fileBytes;
using testing::makeRecord;

// A class is saved under its decimal value: 1 * 65536 + 3 * 256 + 1 = 66305, hence the file
// 66305.wrd.
constexpr uint32_t kEnglish = 0x010301;  // 66305
constexpr uint32_t kChinese = 0x000103;

std::vector<std::string> wordsOf(NotebookStore& store) {
  std::vector<std::string> words;
  for (const NotebookRecord& record : store.records()) words.emplace_back(record.word());
  return words;
}

std::string wordOfAge(NotebookStore& store, uint16_t age) {
  for (const NotebookRecord& record : store.records()) {
    if (record.Age == age) return std::string(record.word());
  }
  return "";
}

// The store's block keeps its promises (sorted, distinct, Ages a permutation).
::testing::AssertionResult isValid(NotebookStore& store) {
  std::vector<NotebookRecord> records = store.records();
  // blockProblem reads on to kNotebookCapacity records whatever the count, so the copy is filled
  // up with zeroed ones; a shorter vector would be read past its end.
  records.resize(kNotebookCapacity, makeRecord("", 0));
  const std::string problem = blockProblem(records.data(), store.count(), notebookCodePage(store.dictionaryClass()));
  if (problem.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << problem;
}

std::string fileContent(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  // The stream is a temporary, so the file is flushed and closed when the statement ends, before a
  // store opens it.
  std::ofstream(path, std::ios::binary) << bytes;
}

// Fills a store with the words w100 ... w199 (w100 the least recent).
void fillWithHundredWords(NotebookStore& store) {
  // The numbers have three digits, so text order equals number order: w(100 + k) sits at position
  // k and ends with Age 99 - k.
  for (int i = 100; i < 200; ++i) ASSERT_TRUE(store.AddWord("w" + std::to_string(i), 0));
}

TEST(NotebookStoreTest, WordsAreKeptSortedWithTheNewestAtAgeZero) {
  platform::testing::IsolatedFolders folders;
  NotebookStore store;
  EXPECT_FALSE(store.AddWord("apple", 0));  // closed
  ASSERT_TRUE(store.Open(kEnglish));
  EXPECT_FALSE(store.AddWord("", 0));
  // After these four, pear has Age 3, apple 2, Apple 1 and banana 0. Apple and apple differ in
  // case only and stay two words.
  for (const char* word : {"pear", "apple", "Apple", "banana"}) EXPECT_TRUE(store.AddWord(word, 0));
  EXPECT_EQ(wordsOf(store), (std::vector<std::string>{"Apple", "apple", "banana", "pear"}));
  EXPECT_EQ(wordOfAge(store, 0), "banana");
  EXPECT_EQ(wordOfAge(store, 3), "pear");
  EXPECT_TRUE(isValid(store));
  NotebookPosition found = store.Find("apple");
  EXPECT_TRUE(found.found);
  EXPECT_EQ(found.position, 1u);
  // A missing word gets the position where it would be inserted: avocado goes after Apple and
  // apple and before banana, so 2.
  NotebookPosition missing = store.Find("avocado");
  EXPECT_FALSE(missing.found);
  EXPECT_EQ(missing.position, 2u);
}

TEST(NotebookStoreTest, AddingAPresentWordMovesItToAgeZeroAndResetsItsProgress) {
  platform::testing::IsolatedFolders folders;
  NotebookStore store;
  ASSERT_TRUE(store.Open(kEnglish));
  for (const char* word : {"a", "b", "c", "d"}) store.AddWord(word, 0);  // Ages: d 0, c 1, b 2, a 3
  ASSERT_TRUE(store.updateWord("b", [](NotebookRecord& record) {
    record.Passed = 1;
    record.CorrectCount = 4;
  }));
  ASSERT_TRUE(store.AddWord("b", 9));
  EXPECT_EQ(store.count(), 4u);
  std::optional<NotebookRecord> b = store.readWord("b");
  ASSERT_TRUE(b);
  EXPECT_EQ(b->Age, 0);
  EXPECT_EQ(b->Passed, 0);
  EXPECT_EQ(b->CorrectCount, 0);
  EXPECT_EQ(b->Tag, 9);
  EXPECT_EQ(store.readWord("a")->Age, 3);  // older than b: unchanged
  // c and d were newer than b, so they go from 1 and 0 to 2 and 1, closing the gap b left at Age
  // 2.
  EXPECT_EQ(store.readWord("c")->Age, 2);
  EXPECT_EQ(store.readWord("d")->Age, 1);
}

TEST(NotebookStoreTest, AHundredAndFirstWordEvictsTheLeastRecentWhereverItSorts) {
  struct Case {
    const char* what;
    std::string word;
    size_t position;
  };
  // w100 leaves, so w101 is the first old word. Before w150x stand w101 to w150, which are 50
  // words; before w198x stand w101 to w198, which are 98; z follows all 99 that remain.
  const Case cases[] = {
      {"before every word", "a", 0},
      {"in the middle", "w150x", 50},
      {"just before the last word", "w198x", 98},
      {"after every word", "z", 99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::testing::IsolatedFolders folders;
    NotebookStore store;
    ASSERT_TRUE(store.Open(kEnglish));
    fillWithHundredWords(store);
    ASSERT_TRUE(store.AddWord(c.word, 0));
    EXPECT_EQ(store.count(), 100u);
    EXPECT_FALSE(store.readWord("w100"));  // the least recent is gone
    NotebookPosition at = store.Find(c.word);
    EXPECT_TRUE(at.found);
    EXPECT_EQ(at.position, c.position);
    EXPECT_EQ(store.readWord(c.word)->Age, 0);
    // w101 had Age 98 in the full store, and the new word pushes it to 99.
    EXPECT_EQ(wordOfAge(store, 99), "w101");
    EXPECT_TRUE(isValid(store));
  }
}

TEST(NotebookStoreTest, DeletingKeepsTheAgesAPermutation) {
  platform::testing::IsolatedFolders folders;
  NotebookStore store;
  ASSERT_TRUE(store.Open(kEnglish));
  for (const char* word : {"a", "b", "c", "d", "e"}) store.AddWord(word, 0);
  EXPECT_FALSE(store.DeleteRecord(5));
  ASSERT_TRUE(store.DeleteRecord(store.Find("c").position));  // Age 2
  EXPECT_EQ(wordsOf(store), (std::vector<std::string>{"a", "b", "d", "e"}));
  // Only the words older than c move down by one: a from 4 to 3, b from 3 to 2.
  EXPECT_EQ(store.readWord("a")->Age, 3);
  EXPECT_EQ(store.readWord("b")->Age, 2);
  EXPECT_TRUE(isValid(store));
  EXPECT_TRUE(store.deleteWord("a"));
  EXPECT_FALSE(store.deleteWord("a"));
  EXPECT_TRUE(isValid(store));
}

TEST(NotebookStoreTest, LongWordsAreCutBeforeTheyAreStoredOrLookedUp) {
  platform::testing::IsolatedFolders folders;
  NotebookStore store;
  ASSERT_TRUE(store.Open(kChinese));
  std::string big5;
  // 50 two-byte characters make 100 bytes, of which 78 are kept, that is 39 whole characters.
  for (int i = 0; i < 50; ++i) big5 += "\xA4\xA4";
  ASSERT_TRUE(store.AddWord(big5, 0));
  ASSERT_TRUE(store.AddWord(big5 + "more", 0));  // the same word once cut
  EXPECT_EQ(store.count(), 1u);
  EXPECT_EQ(store.records()[0].word(), big5.substr(0, 78));
  // The key is the full 100 bytes, so it is found only because Find cuts it the same way as
  // AddWord.
  EXPECT_TRUE(store.Find(big5).found);
  EXPECT_TRUE(isValid(store));
}

TEST(NotebookStoreTest, ReadAndWriteRecordOnlyWithinTheCountAndOnlyOnTheSameWord) {
  platform::testing::IsolatedFolders folders;
  NotebookStore store;
  NotebookRecord record = makeRecord("none", 0);
  EXPECT_FALSE(store.ReadRecord(0, record));
  ASSERT_TRUE(store.Open(kEnglish));
  store.AddWord("apple", 0);
  store.AddWord("pear", 0);
  EXPECT_FALSE(store.ReadRecord(2, record));
  ASSERT_TRUE(store.ReadRecord(1, record));
  EXPECT_EQ(record.word(), "pear");
  record.CorrectCount = 2;
  record.Age = 77;                             // the store's own: not taken
  store.AddWord("banana", 0);                  // pear moves to position 2 meanwhile
  // WriteRecord compares the record's word with the one now at that position, so progress cannot
  // land on another word when positions have shifted between read and write.
  EXPECT_FALSE(store.WriteRecord(1, record));  // position 1 is banana now
  EXPECT_TRUE(store.WriteRecord(2, record));
  EXPECT_EQ(store.readWord("pear")->CorrectCount, 2);
  // Adding banana pushed pear from Age 0 to 1, and the 77 in the written record did not replace
  // it.
  EXPECT_EQ(store.readWord("pear")->Age, 1);
  EXPECT_FALSE(store.updateWord("plum", [](NotebookRecord&) {}));
}

TEST(NotebookStoreTest, SavedWordsComeBackFromTheFile) {
  platform::testing::IsolatedFolders folders;
  EXPECT_EQ(NotebookStore().Save(), NotebookSaveResult::kNotOpen);
  {
    NotebookStore store;
    EXPECT_FALSE(store.Open(0));
    ASSERT_TRUE(store.Open(kEnglish));
    store.AddWord("apple", 0);
    store.AddWord("pear", 0);
    ASSERT_EQ(store.Save(), NotebookSaveResult::kSaved);
    EXPECT_FALSE(store.isOpen());
    EXPECT_EQ(store.Save(), NotebookSaveResult::kNotOpen);
  }
  const fs::path path = notebookFilePath(kEnglish);
  EXPECT_EQ(path.filename(), "66305.wrd");
  EXPECT_EQ(path.parent_path(), fs::path(std::getenv("WORDSEEK_DATA_DIR")) / "Marvolen" / "Quibo" / "WordNote");
  // The file is the bare records in word order, Ages included, with no header and no filling up to
  // 100.
  EXPECT_EQ(fileContent(path), fileBytes({makeRecord("apple", 1), makeRecord("pear", 0)}));
  NotebookStore reader;
  ASSERT_TRUE(reader.Open(kEnglish));
  EXPECT_EQ(wordsOf(reader), (std::vector<std::string>{"apple", "pear"}));
}

TEST(NotebookStoreTest, AMissingFileIsCreatedEmptyAndALongOneGivesAHundredWords) {
  platform::testing::IsolatedFolders folders;
  {
    NotebookStore store;
    ASSERT_TRUE(store.Open(kEnglish));
    EXPECT_EQ(store.count(), 0u);
    EXPECT_TRUE(fs::exists(notebookFilePath(kEnglish)));
  }
  std::vector<NotebookRecord> many;
  // w100 to w219 with Ages 0 to 119: after the cut to 100 the Ages must again be 0 to 99. Which
  // words stay is left open by this test.
  for (int i = 0; i < 120; ++i) many.push_back(makeRecord("w" + std::to_string(100 + i), uint16_t(i)));
  writeFile(notebookFilePath(kChinese), fileBytes(many));
  NotebookStore store;
  ASSERT_TRUE(store.Open(kChinese));
  EXPECT_EQ(store.count(), 100u);
  EXPECT_TRUE(isValid(store));
}

TEST(NotebookStoreTest, ASecondHolderUsesTheBlockAndNotTheFile) {
  platform::testing::IsolatedFolders folders;
  writeFile(notebookFilePath(kEnglish), fileBytes({makeRecord("apple", 0)}));
  NotebookStore lookup;
  ASSERT_TRUE(lookup.Open(kEnglish));
  lookup.AddWord("pear", 0);
  // The file now differs from the block, so a second Open that read it would show the word "file"
  // instead of apple and pear.
  writeFile(notebookFilePath(kEnglish), fileBytes({makeRecord("file", 0)}));
  NotebookStore notebook;
  ASSERT_TRUE(notebook.Open(kEnglish));
  EXPECT_EQ(wordsOf(notebook), (std::vector<std::string>{"apple", "pear"}));
  notebook.AddWord("banana", 0);
  // The third word came in through the other holder; Recount brings this store's count in line
  // with the block.
  lookup.Recount();
  EXPECT_EQ(lookup.count(), 3u);
}

// Each write of a save (the new file, its rename) failing in turn: the old
// file stays as it was, the store stays open, and a later save succeeds.
TEST(NotebookStoreTest, AFailedSaveKeepsTheOldFileAndTheBlock) {
  platform::testing::IsolatedFolders folders;
  platform::testing::ScopedWriteFaults faults;
  const std::string old = fileBytes({makeRecord("old", 0)});
  writeFile(notebookFilePath(kEnglish), old);
  NotebookStore store;
  ASSERT_TRUE(store.Open(kEnglish));
  store.AddWord("new", 0);
  for (uint64_t n : {1, 2}) {
    for (auto how : {platform::testing::WriteFault::kFailCleanly, platform::testing::WriteFault::kTornWrite}) {
      // One fault is armed per Save. Four failing saves run on the same store, so each also shows
      // that the one before left it usable.
      platform::testing::failNthWrite(n, how);
      EXPECT_EQ(store.Save(), NotebookSaveResult::kFileWriteError) << "write " << n;
      EXPECT_EQ(fileContent(notebookFilePath(kEnglish)), old);
      EXPECT_TRUE(store.isOpen());
      EXPECT_EQ(store.count(), 2u);
    }
  }
  EXPECT_STREQ(notebookSaveFailureText(NotebookSaveResult::kFileWriteError), "File write error");
  platform::testing::clearWriteFaults();
  EXPECT_EQ(store.Save(), NotebookSaveResult::kSaved);
  EXPECT_EQ(fileContent(notebookFilePath(kEnglish)), fileBytes({makeRecord("new", 0), makeRecord("old", 1)}));
  EXPECT_EQ(std::distance(fs::directory_iterator(notebookFolder()), fs::directory_iterator()), 1)
      << "no temporary file is left";
}

TEST(NotebookStoreTest, AFileThatCannotBeCreatedIsReported) {
  platform::testing::IsolatedFolders folders;
  NotebookStore store;
  ASSERT_TRUE(store.Open(kEnglish));
  store.AddWord("apple", 0);
  const fs::path folder = notebookFolder();
  fs::remove_all(folder);
  writeFile(folder, "");  // a file where the notebook folder should be
  EXPECT_EQ(store.Save(), NotebookSaveResult::kFileOpenError);
  EXPECT_STREQ(notebookSaveFailureText(NotebookSaveResult::kFileOpenError), "File open error");
  EXPECT_TRUE(store.isOpen());
  fs::remove(folder);
  // The folder is gone at this point, so Save has to create it again as well as the file.
  EXPECT_EQ(store.Save(), NotebookSaveResult::kSaved);
}

TEST(NotebookStoreTest, AnUnreadableFileIsKeptAsideNotOverwritten) {
  platform::testing::IsolatedFolders folders;
  const fs::path path = notebookFilePath(kEnglish);
  fs::create_directories(path);  // in the file's place: opening it for reading fails
  NotebookStore store;
  ASSERT_TRUE(store.Open(kEnglish));
  EXPECT_EQ(store.count(), 0u);
  store.AddWord("apple", 0);
  ASSERT_EQ(store.Save(), NotebookSaveResult::kSaved);
  // += appends to the file name without a separator, giving 66305.wrd.unreadable, and works on a
  // copy so that path stays usable below.
  EXPECT_TRUE(fs::is_directory(fs::path(path) += ".unreadable"));
  EXPECT_EQ(fileContent(path), fileBytes({makeRecord("apple", 0)}));
}

TEST(NotebookStoreTest, ADamagedFileIsRepairedOnOpen) {
  platform::testing::IsolatedFolders folders;
  // Several damages at once: words out of order, pear twice, Ages repeated and too large for the
  // count, and four bytes at the end that make no whole record. Two words remain, so their Ages
  // must become 0 and 1.
  writeFile(notebookFilePath(kEnglish),
            fileBytes({makeRecord("pear", 5), makeRecord("apple", 5), makeRecord("pear", 9)}) + "tail");
  NotebookStore store;
  ASSERT_TRUE(store.Open(kEnglish));
  EXPECT_EQ(wordsOf(store), (std::vector<std::string>{"apple", "pear"}));
  EXPECT_TRUE(isValid(store));
}

// Runs `work` in a forked child with its own store of kEnglish, opened once
// the parent says go on `start`; the child's exit code is 0 when `work`
// returned true and the store saved.
template <typename Work>
pid_t inChild(platform::testing::TurnPipe& start, Work work) {
  pid_t child = fork();
  if (child == 0) {
    start.fromParent();
    bool ok = false;
    {
      NotebookStore store;
      ok = store.Open(kEnglish) && work(store);
      if (store.isOpen() && store.Save() != NotebookSaveResult::kSaved) ok = false;
    }
    // _exit runs no destructors, so the child's own store is closed by the block above, while the
    // folders and stores copied from the parent by the fork are left alone.
    _exit(ok ? 0 : 1);
  }
  return child;
}

// Blocks until this child ends. A child killed by a signal fails WIFEXITED, so a crash counts as a
// failure like a non-zero exit code.
bool exitedCleanly(pid_t child) {
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Two processes add and delete at the same time; every operation of each is
// whole, so no word is lost, none is doubled, and the block stays valid.
TEST(NotebookStoreTest, TwoProcessesChangeOneBlockAtTheSameTime) {
  platform::testing::IsolatedFolders folders;
  NotebookStore watcher;  // keeps the block alive between the two
  ASSERT_TRUE(watcher.Open(kEnglish));
  platform::testing::TurnPipe start;
  auto adder = [](const std::string& prefix) {
    return [prefix](NotebookStore& store) {
      for (int i = 0; i < 40; ++i) {
        if (!store.AddWord(prefix + std::to_string(i), 0)) return false;
        // Deletes fall at i = 3, 7, ... 39 and take words 2, 6, ... 38, so 10 of the 40 go.
        if (i % 4 == 3 && !store.deleteWord(prefix + std::to_string(i - 1))) return false;
      }
      return true;
    };
  };
  pid_t first = inChild(start, adder("lookup"));
  pid_t second = inChild(start, adder("notebook"));
  // Both children wait on the same pipe, so it takes one go for each.
  start.tellChild('g');
  start.tellChild('g');
  EXPECT_TRUE(exitedCleanly(first));
  EXPECT_TRUE(exitedCleanly(second));
  watcher.Recount();
  // 30 words stay from each child. Even all 80 additions fit into the 100 records, so no eviction
  // can blur the count.
  EXPECT_EQ(watcher.count(), 60u);
  EXPECT_TRUE(isValid(watcher));
  EXPECT_TRUE(watcher.readWord("lookup39"));
  EXPECT_FALSE(watcher.readWord("notebook38"));
}

// Processes that open the class at once all see the whole file: the one that
// creates the block fills it before the others can join.
TEST(NotebookStoreTest, ProcessesOpeningAtOnceAllSeeTheWholeFile) {
  platform::testing::IsolatedFolders folders;
  std::vector<NotebookRecord> words;
  for (int i = 0; i < 100; ++i) words.push_back(makeRecord("w" + std::to_string(100 + i), uint16_t(99 - i)));
  writeFile(notebookFilePath(kEnglish), fileBytes(words));
  // The race may go a different way each time, so it is run five times. A round's children have
  // all ended before the next, and the parent holds no store, so each round begins without a
  // holder.
  for (int round = 0; round < 5; ++round) {
    platform::testing::TurnPipe start;
    std::vector<pid_t> children;
    for (int c = 0; c < 4; ++c) {
      children.push_back(inChild(start, [](NotebookStore& store) { return store.count() == 100; }));
    }
    // The go comes after the last fork, so that early children do not finish before the others
    // exist.
    for (size_t c = 0; c < children.size(); ++c) start.tellChild('g');
    for (pid_t child : children) EXPECT_TRUE(exitedCleanly(child)) << "round " << round;
  }
}

}  // namespace
}  // namespace quibo
