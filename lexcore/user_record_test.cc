// dicAddRecord, dicDelRecord, dicAddMem and dicDelMem on dictionaries made by
// the dictionary writer.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "LexCore.h"
#include "platform/file_fault_injection.h"
#include "user_record_test_support.h"

namespace lexcore::testing {
namespace {

// The top byte of an id picks the file set, 0x00 main, 0x7F user words, 0xFF memos, and the low 24
// bits name the dictionary. A content part is named by the id of the set it comes from, which is
// why kMainPart equals kDict.
constexpr uint32_t kDict = 0x00010301;
constexpr uint32_t kUser = 0x7F010301;
constexpr uint32_t kMemo = 0xFF010301;
constexpr uint32_t kMainPart = 0x00010301;
constexpr uint32_t kMemoPart = 0xFF010301;

// SetUp writes the folder before it opens the handle, and TearDown frees the handle before folder_
// is destroyed. The three words start at positions 0, 1 and 2; a word added between them moves the
// later ones up.
class UserRecords : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.write(kDict, entriesOf({"apple", "bank", "cat"}));
    dict_ = dicCreateHDICT(kDict);
    ASSERT_NE(dict_, nullptr);
  }
  void TearDown() override { dicFreeHDICT(dict_); }

  // Position of a word in the main index, or -1.
  int indexOf(const std::string& key) {
    HWORD word = dicSearchWord(dict_, key.c_str());
    if (!word) return -1;
    uint32_t index = 0;
    dicGetHandleInfo(word, DIC_INFO_INDEX, &index);
    // Getting a handle is not taken as a match: the headword it stands on must equal `key` before
    // its index counts.
    const bool found = wordOf(word) == key;
    dicFreeHWORD(word);
    return found ? static_cast<int>(index) : -1;
  }
  std::string mainPartOf(const std::string& key) {
    HWORD word = dicSearchWord(dict_, key.c_str());
    // Nothing here checks which word the search landed on, so call this only with a key known to
    // be present.
    std::string text = contentOf(word, kMainPart);
    dicFreeHWORD(word);
    return text;
  }

  // Every entry of the main, user-word and memo indexes names a readable
  // record with a headword.
  void expectAllEntriesReadable() {
    const uint32_t count = dicGetWordCount(dict_);
    for (uint32_t i = 0; i < count; ++i) {
      HWORD word = dicSearchRecord(dict_, i);
      ASSERT_NE(word, nullptr);
      // 99 stands for "not written" and must differ from each real position. The largest index
      // walked here has 83 entries, so the last position is 82.
      uint32_t at = 99;
      dicGetHandleInfo(word, DIC_INFO_INDEX, &at);
      EXPECT_EQ(at, i) << "main entry " << i << " does not read";
      EXPECT_FALSE(wordOf(word).empty());
      EXPECT_GT(dicGetContentSize(word, kMainPart), 0u);
      dicFreeHWORD(word);
    }
    for (uint32_t set : {kUser, kMemo}) {
      HDICT chunked = dicCreateHDICT(set);
      for (uint32_t i = 0; i < dicGetWordCount(chunked); ++i) {
        HWORD word = dicSearchRecord(chunked, i);
        uint32_t at = 99;
        dicGetHandleInfo(word, DIC_INFO_INDEX, &at);
        EXPECT_EQ(at, i) << std::hex << set << " entry " << i << " does not read";
        dicFreeHWORD(word);
      }
      dicFreeHDICT(chunked);
    }
  }

  TestDictionaryFolder folder_;
  HDICT dict_ = nullptr;
};

TEST_F(UserRecords, AddingTwiceRewritesTheSameChain) {
  ASSERT_EQ(dicAddRecord(dict_, "hello", 0, "hello\n~Cfirst", 0), 1);
  const auto main = indexEntries(folder_, kDict);
  const auto user = indexEntries(folder_, kUser);
  ASSERT_EQ(main.size(), 4u);
  ASSERT_EQ(user.size(), 1u);
  // The entry is set byte 0x7F over offset 4, the first chunk after the 4-byte free-list head. The
  // main index holds the same value, so both indexes lead to one chain and a rewrite must keep its
  // first chunk in place.
  EXPECT_EQ(user[0], 0x7F000004u);
  EXPECT_EQ(main[3], user[0]);  // apple bank cat hello
  EXPECT_EQ(mainPartOf("hello"), "hello\r\n~Cfirst\r\n~!");

  ASSERT_EQ(dicAddRecord(dict_, "hello", 0, "hello\n~Csecond, and longer than the first", 0), 1);
  EXPECT_EQ(indexEntries(folder_, kDict), main);
  EXPECT_EQ(indexEntries(folder_, kUser), user);
  EXPECT_EQ(mainPartOf("hello"), "hello\r\n~Csecond, and longer than the first\r\n~!");
}

TEST_F(UserRecords, KeysAreNormalisedAndArgumentsChecked) {
  // Outer spaces are dropped and inner runs shrink to one, so the word is found under "new word".
  ASSERT_EQ(dicAddRecord(dict_, "  new   word ", 0, "x", 0), 1);
  EXPECT_GE(indexOf("new word"), 0);
  EXPECT_EQ(dicAddRecord(dict_, "", 0, "x", 0), 0);
  EXPECT_EQ(dicAddRecord(dict_, "w", 0, "", 0), 0);
  EXPECT_EQ(dicAddRecord(dict_, nullptr, 0, "x", 0), 0);
  EXPECT_EQ(dicAddRecord(dict_, std::string(128, 'a').c_str(), 0, "x", 0), 0);
  HDICT user = dicCreateHDICT(kUser);
  EXPECT_EQ(dicAddRecord(user, "w", 0, "x", 0), 0);  // main-set handles only
  dicFreeHDICT(user);
}

TEST_F(UserRecords, SixHundredByteChainsAndTheFreeList) {
  // Headword and line feed take 6 bytes and this content 594, which gives the 600. A 256-byte
  // chunk gives 4 bytes to its link, so the record needs three chunks, at 4, 260 and 516.
  const std::string content = "hello\n" + std::string(588, 'x');  // record text of 600 bytes
  ASSERT_EQ(dicAddRecord(dict_, "hello", 0, content.c_str(), 0), 1);
  EXPECT_EQ(folder_.read(kUser, FileKind::kData).size(), 4 + 3 * 256u);
  EXPECT_TRUE(freeChunks(folder_, kUser).empty());
  // The largest lengths count the record with its line feed and NUL.
  EXPECT_EQ(u32At(folder_.read(kUser, FileKind::kIndex), 4), 601u);

  const int at = indexOf("hello");
  ASSERT_GE(at, 0);
  ASSERT_EQ(dicDelRecord(dict_, static_cast<uint32_t>(at)), 1);
  EXPECT_EQ(dicGetWordCount(dict_), 3u);
  EXPECT_TRUE(indexEntries(folder_, kUser).empty());
  // The freed chunks are listed in the order of the old chain, with its first chunk as the new
  // head.
  EXPECT_EQ(freeChunks(folder_, kUser), (std::vector<uint32_t>{4, 260, 516}));

  // "tiny", a line feed and 90 bytes make 95, so one chunk is enough. It comes from the head of
  // the free list, offset 4, and the file keeps its size.
  ASSERT_EQ(dicAddRecord(dict_, "tiny", 0, std::string(90, 't').c_str(), 0), 1);
  EXPECT_EQ(indexEntries(folder_, kUser), (std::vector<uint32_t>{0x7F000004}));
  EXPECT_EQ(freeChunks(folder_, kUser), (std::vector<uint32_t>{260, 516}));
  EXPECT_EQ(folder_.read(kUser, FileKind::kData).size(), 4 + 3 * 256u);
}

TEST_F(UserRecords, DictionaryWordsCannotBeRedefinedOrDeleted) {
  const auto before_main = folder_.read(kDict, FileKind::kIndex);
  const auto before_user = folder_.read(kUser, FileKind::kData);
  EXPECT_EQ(dicAddRecord(dict_, "apple", 0, "apple\nmine", 0), 0);
  EXPECT_EQ(folder_.read(kDict, FileKind::kIndex), before_main);
  EXPECT_EQ(folder_.read(kUser, FileKind::kData), before_user);
  // Position 0 is "apple", which the dictionary itself supplies; 99 lies past the three entries.
  EXPECT_EQ(dicDelRecord(dict_, 0), 0);
  EXPECT_EQ(dicDelRecord(dict_, 99), 0);
  EXPECT_EQ(dicGetWordCount(dict_), 3u);
}

TEST_F(UserRecords, UserWordsShowInTheWordListAtTheirPlace) {
  ASSERT_EQ(dicAddRecord(dict_, "banana", 0, "banana\n~Cmine", 0), 1);
  char list[200];
  uint32_t written = 0;
  ASSERT_EQ(dicGetWordList(dict_, 0, 10, list, sizeof list, &written), 1);
  ASSERT_EQ(written, 4u);
  // Each word is preceded by its set byte and ended by a NUL, and one more NUL closes the list: 7
  // + 8 + 6 + 5 + 1 = 27 bytes. The length is passed explicitly because of the embedded NULs. The
  // literals are split because a hex escape would otherwise swallow the letters after it, such as
  // the "ba" of "banana".
  EXPECT_EQ(std::string(list, 27), std::string("\x00"
                                               "apple\0"
                                               "\x7F"
                                               "banana\0"
                                               "\x00"
                                               "bank\0"
                                               "\x00"
                                               "cat\0\0",
                                               27));
}

TEST_F(UserRecords, MemosComeAndGo) {
  HWORD word = dicSearchWord(dict_, "bank");
  ASSERT_EQ(wordOf(word), "bank");
  EXPECT_EQ(dicIsExistContent(word, kMemoPart), 0);
  EXPECT_EQ(dicGetContent(word, kMemoPart, std::vector<char>(10).data(), 10), 0);
  EXPECT_EQ(dicAddMem(word, "", 0), 0);
  ASSERT_EQ(dicAddMem(word, "my note", 0), 1);
  // The handle that added the memo shows it at once; the new handle below shows that it also
  // reached the files.
  EXPECT_EQ(contentOf(word, kMemoPart), "my note");
  dicFreeHWORD(word);

  word = dicSearchWord(dict_, "bank");
  EXPECT_EQ(dicIsExistContent(word, kMemoPart), 1);
  EXPECT_EQ(contentOf(word, kMemoPart), "my note");
  ASSERT_EQ(dicAddMem(word, std::string(700, 'm').c_str(), 0), 1);  // rewrite, grown
  dicFreeHWORD(word);
  word = dicSearchWord(dict_, "bank");
  // A handle sizes its memo buffer from the largest length in the memo index when it is
  // positioned. Reading 700 bytes back through a new handle therefore also shows that the rewrite
  // raised that length.
  EXPECT_EQ(contentOf(word, kMemoPart), std::string(700, 'm'));
  ASSERT_EQ(dicDelMem(word), 1);
  EXPECT_EQ(dicDelMem(word), 0);
  dicFreeHWORD(word);
  word = dicSearchWord(dict_, "bank");
  EXPECT_EQ(dicIsExistContent(word, kMemoPart), 0);
  dicFreeHWORD(word);
  EXPECT_TRUE(indexEntries(folder_, kMemo).empty());
}

// A damaged chain or free list makes the updates that would follow it fail
// before anything is written.
TEST(UserRecordDamage, DamagedChainsFailTheirUpdates) {
  struct Case {
    const char* what;
    size_t at;
    uint32_t value;
  };
  // The chain runs 4, 260, 516 in a 772-byte file, and each chunk begins with its link. So offset
  // 4 holds the first link, 260 the second, and 0 the free-list head. 300 lies inside the file but
  // not on a chunk start (4 + 256n), and 4 written at 260 leads back to the first chunk.
  for (const Case& c : {Case{"link outside the file", 4, 99999}, Case{"link between chunks", 4, 300},
                        Case{"cycle", 260, 4}, Case{"free-list head outside", 0, 12345}}) {
    SCOPED_TRACE(c.what);
    TestDictionaryFolder folder;
    folder.write(kDict, entriesOf({"apple", "bank", "cat"}));
    HDICT d = dicCreateHDICT(kDict);
    ASSERT_EQ(dicAddRecord(d, "hello", 0, ("hello\n" + std::string(588, 'x')).c_str(), 0), 1);
    auto bytes = folder.read(kUser, FileKind::kData);
    // The value is stored low byte first, the order u32At reads.
    for (int i = 0; i < 4; ++i) bytes[c.at + i] = static_cast<unsigned char>(c.value >> (8 * i));
    folder.replace(kUser, FileKind::kData, bytes);
    const auto main = folder.read(kDict, FileKind::kIndex);
    const auto user = folder.read(kUser, FileKind::kIndex);
    // Going from three chunks to one means releasing the other two, so this update depends on the
    // chain and the free list just as the delete does.
    EXPECT_EQ(dicAddRecord(d, "hello", 0, "hello\nshort", 0), 0);
    EXPECT_EQ(dicDelRecord(d, 3), 0);  // apple bank cat hello
    // The comparison is with the damaged bytes, so a partial repair would fail the test as well.
    EXPECT_EQ(folder.read(kUser, FileKind::kData), bytes);
    EXPECT_EQ(folder.read(kDict, FileKind::kIndex), main);
    EXPECT_EQ(folder.read(kUser, FileKind::kIndex), user);
    dicFreeHDICT(d);
  }
}

// Failing each write of an update in turn never leaves an index entry that
// names something unreadable.
TEST(UserRecordFaults, EveryInterruptedUpdateLeavesReadableEntries) {
  // These are plain function pointers, so the lambdas below cannot capture anything.
  struct Operation {
    const char* what;
    void (*prepare)(HDICT);
    int (*run)(HDICT);
  };
  // The long texts span at least three chunks, so their updates involve several linked chunks;
  // even the 500-byte memo makes 505 bytes with "bank" and its line feed, just over the 504 that
  // two chunks hold. "banana" sorts between "apple" and "bank", hence position 1 in the delete.
  const std::vector<Operation> operations = {
      {"add a new word", [](HDICT) {},
       [](HDICT d) { return dicAddRecord(d, "banana", 0, std::string(700, 'b').c_str(), 0); }},
      {"grow a user word", [](HDICT d) { dicAddRecord(d, "banana", 0, "short", 0); },
       [](HDICT d) { return dicAddRecord(d, "banana", 0, std::string(900, 'g').c_str(), 0); }},
      {"shrink a user word", [](HDICT d) { dicAddRecord(d, "banana", 0, std::string(900, 'g').c_str(), 0); },
       [](HDICT d) { return dicAddRecord(d, "banana", 0, "short", 0); }},
      {"delete a user word", [](HDICT d) { dicAddRecord(d, "banana", 0, std::string(600, 'd').c_str(), 0); },
       [](HDICT d) { return dicDelRecord(d, 1); }},
      {"add a memo", [](HDICT) {},
       [](HDICT d) {
         HWORD w = dicSearchWord(d, "bank");
         int ok = dicAddMem(w, std::string(500, 'n').c_str(), 0);
         dicFreeHWORD(w);
         return ok;
       }},
      {"delete a memo",
       [](HDICT d) {
         HWORD w = dicSearchWord(d, "bank");
         dicAddMem(w, std::string(500, 'n').c_str(), 0);
         dicFreeHWORD(w);
       },
       [](HDICT d) {
         HWORD w = dicSearchWord(d, "bank");
         int ok = dicDelMem(w);
         dicFreeHWORD(w);
         return ok;
       }},
  };
  // The dictionary handle of one run, closed at its end.
  struct Open {
    explicit Open(HDICT dict) : d(dict) {}
    // A copy would free the handle twice. Returning Open{d} still compiles because a prvalue is
    // built directly in the caller's variable.
    Open(const Open&) = delete;
    HDICT d;
    ~Open() { dicFreeHDICT(d); }
  };
  for (const auto& op : operations) {
    SCOPED_TRACE(op.what);
    // This runs before write faults are armed, so its own writes are neither counted nor failed.
    // The caller declares the folder before the returned state, so the handle closes first.
    auto prepare = [&](TestDictionaryFolder& folder) {
      folder.write(kDict, entriesOf({"apple", "bank", "cat"}));
      HDICT d = dicCreateHDICT(kDict);
      op.prepare(d);
      return Open{d};
    };
    failEachWriteInTurn(
        prepare, [&](Open& open) { return op.run(open.d); },
        [](Open& open, int result) {
          // Failure must be reported whichever write was hit, even the last one.
          EXPECT_EQ(result, 0);
          // Whatever was left, every entry reads.
          expectEveryEntryReads(kDict);
          // And the dictionary still takes updates.
          EXPECT_EQ(dicAddRecord(open.d, "zebra", 0, "zebra\nafter", 0), 1);
        });
  }
}

// Two processes adding words at once: nothing lost, nothing corrupted.
TEST_F(UserRecords, TwoProcessesAddingAtOnceLoseNothing) {
  constexpr int kWords = 40;
  pid_t children[2];
  for (int c = 0; c < 2; ++c) {
    children[c] = fork();
    ASSERT_GE(children[c], 0);
    if (children[c] == 0) {
      // Each child opens its own handle instead of using the one inherited from the fixture.
      HDICT d = dicCreateHDICT(kDict);
      int failures = 0;
      for (int i = 0; i < kWords; ++i) {
        // The "alpha" words sort before "apple" and the "omega" words after "cat", so the two
        // processes insert at opposite ends of the main index. A lost index replacement would show
        // as missing words.
        const std::string key = std::string(c == 0 ? "alpha" : "omega") + std::to_string(i);
        // Each record is over 300 bytes and takes two chunks, so both processes keep extending the
        // same data file.
        failures += dicAddRecord(d, key.c_str(), 0, (key + "\n" + std::string(300, 'c')).c_str(), 0) ? 0 : 1;
      }
      dicFreeHDICT(d);
      // _exit skips the fixture's teardown and the test runner's exit work, which belong to the
      // parent. At most 40 failures fit in the 8-bit exit status.
      _exit(failures);
    }
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  // The parent's handle was opened before the children ran, yet it must report 3 + 80 = 83 words.
  EXPECT_EQ(dicGetWordCount(dict_), 3u + 2 * kWords);
  EXPECT_EQ(indexEntries(folder_, kUser).size(), 2u * kWords);
  for (const char* prefix : {"alpha", "omega"})
    for (int i = 0; i < kWords; ++i) {
      const std::string key = prefix + std::to_string(i);
      EXPECT_EQ(dicIsExistWord(dict_, key.c_str()), 1) << key;
      EXPECT_EQ(mainPartOf(key), key + "\r\n" + std::string(300, 'c') + "\r\n~!");
    }
  expectAllEntriesReadable();
}

}  // namespace
}  // namespace lexcore::testing
