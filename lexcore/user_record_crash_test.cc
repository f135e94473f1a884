// Writers in several processes killed at random moments, then every
// invariant checked: nothing that was there is lost, the main index stays
// sorted without repeats, every entry's content reads, and after the next
// writer's repair the main and user-word indexes agree.
//
// Each round starts three writers on one dictionary; each runs random
// updates (user words added at the front and the end and deleted, memos
// added and deleted, new-word files merged, an owner-word file imported)
// and reports each one's start and end through a pipe. A writer dies by
// SIGKILL after a random delay, or by the write-fault hook cutting one of
// its writes short at a page boundary and killing it there.
//
// WORDSEEK_CRASH_SECONDS sets how long it runs (default 15); the figures
// are printed at the end (docs/killed-writers.md has the long runs).
// WORDSEEK_CRASH_DICTIONARY names a dictionary folder ("011300d2") whose
// dictionary 00010301 is used instead of the generated one (the installed
// one in build/bin, for instance).
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "LexCore.h"
#include "collation.h"
#include "new_word_writer.h"
#include "owner_word_file.h"
#include "platform/file_fault_injection.h"
#include "user_record_repair.h"
#include "user_record_store.h"
#include "user_record_test_support.h"

namespace lexcore::testing {
namespace {

constexpr uint32_t kDict = 0x00010301;
constexpr uint32_t kUpdate = 0x02010301;
constexpr int kWriters = 3;
constexpr int kDictionaryWords = 3000;  // an index of three pages
constexpr int kPackages = 6;

std::string letters(uint64_t n, size_t width) {
  std::string s(width, 'a');
  for (size_t i = width; i-- > 0; n /= 26) s[i] = static_cast<char>('a' + n % 26);
  return s;
}

std::string dictionaryWord(int i) { return "m" + letters(uint64_t(i) * 7919u % 456976u, 4) + letters(i, 3); }

enum Op { kAddFront, kAddBack, kDelete, kAddMemo, kDelMemo, kMerge, kImport, kOps };
const char* const kOpNames[kOps] = {"insert front", "insert end", "delete", "memo add",
                                    "memo delete",  "merge",      "import"};

// What the parent knows: words present for sure, and for each writer the
// update it was in when it died.
struct Known {
  std::set<std::string> userWords;  // added and not deleted
  std::set<std::string> memos;      // dictionary words with a memo
  std::set<int> mergedPackages;
  bool imported = false;
};

struct Figures {
  uint64_t kills[kOps] = {};
  uint64_t tornKills = 0, timedKills = 0, rounds = 0, updates = 0;
  uint64_t lost = 0, orderViolations = 0, unreadable = 0, disagreements = 0;
};

class CrashTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* installed = std::getenv("WORDSEEK_CRASH_DICTIONARY"); installed && *installed) {
      copyInstalled(installed);
    } else {
      std::vector<SourceEntry> entries;
      for (int i = 0; i < kDictionaryWords; ++i) {
        dictionaryWords_.push_back(dictionaryWord(i));
        entries.push_back({dictionaryWords_.back(), {"~Cmeaning " + std::to_string(i)}, 1, i + 1});
      }
      folder_.write(kDict, entries);
    }
    words_ = static_cast<int>(dictionaryWords_.size());
    ASSERT_GE(words_, 2000);
    buildPackages();
    buildOwnerWordFile_();
  }

  void copyInstalled(const std::filesystem::path& from) {
    for (uint8_t set : {0x00, 0x02, 0x7F, 0xFF})
      for (FileKind kind : {FileKind::kIndex, FileKind::kData, FileKind::kTables}) {
        const auto source = from / fileSetFileName(withFileSet(kDict, set), kind);
        if (std::filesystem::exists(source))
          std::filesystem::copy_file(source, folder_.path(withFileSet(kDict, set), kind),
                                     std::filesystem::copy_options::overwrite_existing);
      }
    HDICT dict = dicCreateHDICT(kDict);
    const uint32_t count = dicGetWordCount(dict);
    std::vector<char> list(1 << 24);
    uint32_t written = 0;
    dicGetWordList(dict, 0, count, list.data(), static_cast<uint32_t>(list.size()), &written);
    for (const char* p = list.data(); dictionaryWords_.size() < written; p += std::strlen(p + 1) + 2)
      dictionaryWords_.emplace_back(p + 1);
    dicFreeHDICT(dict);
  }

  void buildPackages() {
    std::vector<unsigned char> tables = folder_.read(kUpdate, FileKind::kTables);
    for (int p = 0; p < kPackages; ++p) {
      std::vector<SourceEntry> staged;
      for (int k = 0; k < 12; ++k) {
        // New words at the front, inside and at the end, and new versions of dictionary words.
        std::string word = k % 3 == 0 ? dictionaryWords_[(p * 37 + k * 101) % words_]
                                      : (k % 3 == 1 ? "b" : "n") + letters(p * 100 + k, 4);
        packageWords_[p].push_back(word);
        staged.push_back({word, {"~Cmerged " + std::to_string(p)}, 1, k + 1});
      }
      std::vector<std::string> problems;
      auto built = compileNewWordPackage(kDict, staged, &problems, tables.empty() ? nullptr : &tables);
      ASSERT_TRUE(built.ok()) << (problems.empty() ? "" : problems.front());
      if (tables.empty()) {
        tables = built->tables;
        folder_.replace(kUpdate, FileKind::kTables, tables);
      }
      std::ofstream(packagePath(p), std::ios::binary) << built->file;
    }
  }

  void buildOwnerWordFile_() {
    std::vector<OwnerWordEntry> words, memos;
    for (int k = 0; k < 8; ++k) {
      const std::string w = "c" + letters(k, 4);
      importWords_.push_back(w);
      words.push_back({false, false, w, "~A" + w + "\r\n~J[User-defined]\r\n~Cimported\r\n~!\r\n"});
      // Memos of dictionary words no writer puts memos on (odd positions).
      const std::string m = dictionaryWords_[2 * k * 97 % (words_ - 1) + 1];
      memos.push_back({false, true, m, "~A" + m + "\r\n~Iimported memo\r\n~!\r\n"});
    }
    std::ofstream(folder_.programFolder() / "words.dbl", std::ios::binary)
        << buildOwnerWordFile(kDict, words, memos, true);
  }

  std::filesystem::path packagePath(int p) const {
    return folder_.programFolder() / ("update" + std::to_string(p) + ".dnw");
  }

  // One writer: random updates until it is killed (or runs out of them).
  [[noreturn]] void writer(int id, uint64_t seed, int writeFd, uint64_t dieAtWrite) {
    std::mt19937_64 random(seed);
    if (dieAtWrite) platform::testing::failNthWrite(dieAtWrite, platform::testing::WriteFault::kTornAtPageThenDie);
    HDICT dict = dicCreateHDICT(kDict);
    std::vector<std::string> mine;
    for (const std::string& w : known_.userWords)
      if (id == 0 && w.starts_with("aaa")) mine.push_back(w);
    for (uint64_t n = 0; n < 400; ++n) {
      const Op op = static_cast<Op>(random() % kOps);
      std::string word;
      int result = 0;
      auto begin = [&](const std::string& w) {
        word = w;
        const std::string line = "B " + std::to_string(op) + " " + word + "\n";
        (void)!::write(writeFd, line.data(), line.size());
      };
      switch (op) {
        case kAddFront:
        case kAddBack: {
          begin((op == kAddFront ? "aa" : "zz") + std::string(1, static_cast<char>('a' + id)) +
                letters(seed % 100000 * 400 + n, 8));
          const std::string content = word + "\n" + std::string(50 + random() % 700, 'u');
          result = dicAddRecord(dict, word.c_str(), 0, content.c_str(), 0);
          if (result && id == 0 && op == kAddFront) mine.push_back(word);
          break;
        }
        case kDelete: {
          // dicDelRecord names its word by main-index position, which an add
          // before it in another process would shift between the search and
          // the delete. Only writer 0 deletes, its own front words: they
          // sort before every other writer's and every merged or imported word.
          if (id != 0 || mine.empty()) continue;
          const size_t k = random() % mine.size();
          begin(mine[k]);
          HWORD w = dicSearchWord(dict, word.c_str());
          uint32_t at = 0;
          if (w && wordOf(w) == word && dicGetHandleInfo(w, DIC_INFO_INDEX, &at)) result = dicDelRecord(dict, at);
          dicFreeHWORD(w);
          if (result) mine.erase(mine.begin() + static_cast<long>(k));
          break;
        }
        case kAddMemo:
        case kDelMemo: {
          // Even positions, three writers apart, so no two writers share a word.
          const int i = 2 * (static_cast<int>(random() % (words_ / 6)) * kWriters + id);
          begin(dictionaryWords_[i]);
          HWORD w = dicSearchWord(dict, word.c_str());
          if (w && wordOf(w) == word)
            result = op == kAddMemo ? dicAddMem(w, std::string(20 + random() % 600, 'n').c_str(), 0) : dicDelMem(w);
          dicFreeHWORD(w);
          break;
        }
        case kMerge: {
          const int p = static_cast<int>(random() % kPackages);
          begin(std::to_string(p));
          dicAddNewWord(widePath(packagePath(p)).data());
          result = 1;  // a package merged before merges nothing and says 0
          break;
        }
        case kImport:
          begin("words.dbl");
          result = dicImportOwnerWord(kDict, widePath(folder_.programFolder() / "words.dbl").data());
          break;
        default: continue;
      }
      const std::string line = "E " + std::to_string(op) + " " + word + " " + std::to_string(result) + "\n";
      (void)!::write(writeFd, line.data(), line.size());
    }
    dicFreeHDICT(dict);
    _exit(0);
  }

  // Reads one writer's reports; returns the update it was in when it died.
  std::pair<int, std::string> takeReports(int readFd) {
    std::string all;
    char buffer[4096];
    for (ssize_t got; (got = ::read(readFd, buffer, sizeof buffer)) > 0;) all.append(buffer, static_cast<size_t>(got));
    std::istringstream lines(all);
    std::pair<int, std::string> inFlight{-1, ""};
    for (std::string line; std::getline(lines, line);) {
      std::istringstream in(line);
      std::string kind, word;
      int op = 0, result = 0;
      in >> kind >> op >> word;
      if (kind == "B") {
        inFlight = {op, word};
        continue;
      }
      in >> result;
      inFlight = {-1, ""};
      ++figures_.updates;
      if (!result) continue;
      switch (op) {
        case kAddFront:
        case kAddBack: known_.userWords.insert(word); break;
        case kDelete: known_.userWords.erase(word); break;
        case kAddMemo: known_.memos.insert(word); break;
        case kDelMemo: known_.memos.erase(word); break;
        case kMerge: known_.mergedPackages.insert(std::stoi(word)); break;
        case kImport: known_.imported = true; break;
      }
    }
    return inFlight;
  }

  void round(std::mt19937_64& random) {
    pid_t pids[kWriters];
    int fds[kWriters];
    bool torn[kWriters];
    for (int c = 0; c < kWriters; ++c) {
      int pipeFds[2];
      ASSERT_EQ(pipe(pipeFds), 0);
      torn[c] = random() % 2 == 0;
      const uint64_t seed = random();
      const uint64_t dieAt = torn[c] ? 1 + random() % 60 : 0;
      pids[c] = fork();
      ASSERT_GE(pids[c], 0);
      if (pids[c] == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlives the test
        ::close(pipeFds[0]);
        writer(c, seed, pipeFds[1], dieAt);
      }
      ::close(pipeFds[1]);
      fds[c] = pipeFds[0];
    }
    ::usleep(static_cast<useconds_t>(2000 + random() % 40000));
    bool diedAlready[kWriters];
    for (int c = 0; c < kWriters; ++c) {
      int status = 0;
      diedAlready[c] = waitpid(pids[c], &status, WNOHANG) == pids[c];
      if (!diedAlready[c]) {
        ::kill(pids[c], SIGKILL);
        ASSERT_EQ(waitpid(pids[c], &status, 0), pids[c]);
      }
    }
    std::set<std::string> maybe;  // the words of updates cut short
    for (int c = 0; c < kWriters; ++c) {
      auto [op, word] = takeReports(fds[c]);
      ::close(fds[c]);
      if (op < 0) continue;
      ++figures_.kills[op];
      ++(torn[c] && diedAlready[c] ? figures_.tornKills : figures_.timedKills);
      if (op == kMerge) {
        maybe.insert(std::string("merge"));
        inFlightPackages_.insert(std::stoi(word));
      } else {
        maybe.insert(word);
      }
      if (op == kImport) importInFlight_ = true;
      // A delete cut short may have gone all the way: that word is no
      // longer owed.
      if (op == kDelete) known_.userWords.erase(word);
      if (op == kDelMemo) known_.memos.erase(word);
    }
    ++figures_.rounds;
    check(maybe);
  }

  // The invariants after a round; counts every breach.
  void check(const std::set<std::string>& maybe) {
    HDICT dict = dicCreateHDICT(kDict);
    const uint32_t count = dicGetWordCount(dict);
    std::vector<std::string> words;
    std::vector<char> list(1 << 20);
    for (uint32_t first = 0; first < count;) {
      uint32_t written = 0;
      dicGetWordList(dict, first, count - first, list.data(), static_cast<uint32_t>(list.size()), &written);
      if (written == 0) {
        ++figures_.unreadable;
        ADD_FAILURE() << "main entry " << first << " does not read";
        ++first;
        continue;
      }
      const char* p = list.data();
      for (uint32_t i = 0; i < written; ++i) {
        words.emplace_back(p + 1);
        p += words.back().size() + 2;
      }
      first += written;
    }
    const Collation& collation = collationFor(1);
    for (size_t i = 1; i < words.size(); ++i)
      if (collation.compare(words[i - 1].c_str(), words[i].c_str()) >= 0) {
        ++figures_.orderViolations;
        ADD_FAILURE() << "order breaks at " << i << ": " << words[i - 1] << " / " << words[i];
      }
    const std::set<std::string> present(words.begin(), words.end());
    auto expectPresent = [&](const std::string& w) {
      if (present.count(w) || maybe.count(w)) return;
      ++figures_.lost;
      ADD_FAILURE() << "lost " << w;
    };
    for (const std::string& w : dictionaryWords_) expectPresent(w);
    for (const std::string& w : known_.userWords) expectPresent(w);
    for (int p : known_.mergedPackages)
      if (!inFlightPackages_.count(p))
        for (const std::string& w : packageWords_[p]) expectPresent(w);
    if (known_.imported && !importInFlight_)
      for (const std::string& w : importWords_) expectPresent(w);
    // Every entry's content reads; memos too.
    for (uint32_t i = 0; i < count; ++i) {
      HWORD word = dicSearchRecord(dict, i);
      uint32_t at = UINT32_MAX;
      dicGetHandleInfo(word, DIC_INFO_INDEX, &at);
      if (at != i || dicGetContentSize(word, kDict) == 0) {
        ++figures_.unreadable;
        ADD_FAILURE() << "entry " << i << " has no content";
      }
      dicFreeHWORD(word);
    }
    for (const std::string& w : known_.memos) {
      if (maybe.count(w)) continue;
      HWORD word = dicSearchWord(dict, w.c_str());
      if (!dicIsExistContent(word, 0xFF000000u | (kDict & 0xFFFFFF))) {
        ++figures_.lost;
        ADD_FAILURE() << "memo of " << w << " lost";
      }
      dicFreeHWORD(word);
    }
    dicFreeHDICT(dict);
    expectRepairAgrees();
  }

  // After the next writer's repair, the main index names exactly the user words.
  void expectRepairAgrees() {
    auto d = Dictionary::create(kDict);
    auto lock = UpdateLock::acquire(kDict);
    UserRecordStore store(*d);
    ASSERT_TRUE(repairUserWords(store).ok());
    std::multiset<uint32_t> inMain, inUser;
    for (uint32_t e : indexEntries(folder_, kDict))
      if (e >> 24 == 0x7F) inMain.insert(e);
    for (uint32_t e : indexEntries(folder_, 0x7F010301)) inUser.insert(e);
    if (inMain != inUser) {
      ++figures_.disagreements;
      ADD_FAILURE() << "main and user-word indexes disagree after repair";
    }
    inFlightPackages_.clear();
    importInFlight_ = false;
  }

  TestDictionaryFolder folder_;
  std::vector<std::string> dictionaryWords_, importWords_;
  int words_ = 0;
  std::map<int, std::vector<std::string>> packageWords_;
  std::set<int> inFlightPackages_;
  bool importInFlight_ = false;
  Known known_;
  Figures figures_;
};

// While a writer in another process adds words before and after every
// dictionary word, each word list a reader takes in one call is a whole
// index: every dictionary word, in order.
// A process that is killed and waited for when the object goes, on every
// way out of the test, so a failed check never leaves it running.
class KilledAtEnd {
 public:
  explicit KilledAtEnd(pid_t pid) : pid_(pid) {}
  ~KilledAtEnd() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  KilledAtEnd(const KilledAtEnd&) = delete;
  KilledAtEnd& operator=(const KilledAtEnd&) = delete;

 private:
  pid_t pid_;
};

TEST_F(CrashTest, ReadersSeeAWholeIndexWhileWritersWork) {
  const pid_t writer = fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) {
    // The writer also ends should the test process go without killing it.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    HDICT dict = dicCreateHDICT(kDict);
    for (uint64_t n = 0;; ++n) {
      const std::string word = (n % 2 ? "aa" : "zz") + letters(n, 8);
      dicAddRecord(dict, word.c_str(), 0, (word + "\nwhile reading").c_str(), 0);
    }
  }
  KilledAtEnd writerEnds(writer);
  HDICT dict = dicCreateHDICT(kDict);
  const Collation& collation = collationFor(1);
  std::vector<char> list(1 << 20);
  int lists = 0, growing = 0;
  uint32_t lastCount = 0;
  for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
       std::chrono::steady_clock::now() < end && !HasFailure(); ++lists) {
    uint32_t written = 0;
    ASSERT_EQ(dicGetWordList(dict, 0, 0xFFFFFFFF, list.data(), static_cast<uint32_t>(list.size()), &written), 1);
    std::vector<std::string> words;
    for (const char* p = list.data(); words.size() < written; p += std::strlen(p + 1) + 2) words.emplace_back(p + 1);
    for (size_t i = 1; i < words.size(); ++i)
      ASSERT_LT(collation.compare(words[i - 1].c_str(), words[i].c_str()), 0) << "list " << lists << " at " << i;
    const std::set<std::string> present(words.begin(), words.end());
    for (const std::string& w : dictionaryWords_) ASSERT_TRUE(present.count(w)) << w << " missing from list " << lists;
    growing += written > lastCount;
    lastCount = written;
  }
  dicFreeHDICT(dict);
  EXPECT_GT(growing, 1) << "the writer added nothing while the lists were taken";
}

TEST_F(CrashTest, KilledWritersLoseNothing) {
  const char* env = std::getenv("WORDSEEK_CRASH_SECONDS");
  const int seconds = env && *env ? std::atoi(env) : 15;
  std::mt19937_64 random(env ? std::random_device()() : 20270105);
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (std::chrono::steady_clock::now() < end && !HasFailure()) round(random);

  uint64_t kills = 0;
  std::printf("crash test: %llu rounds, %llu updates finished\n", (unsigned long long)figures_.rounds,
              (unsigned long long)figures_.updates);
  for (int op = 0; op < kOps; ++op) {
    std::printf("  killed in %-12s %llu\n", kOpNames[op], (unsigned long long)figures_.kills[op]);
    kills += figures_.kills[op];
  }
  std::printf(
      "  kills %llu (torn at a page %llu, timed %llu); lost %llu, order violations %llu, "
      "unreadable %llu, disagreements after repair %llu\n",
      (unsigned long long)kills, (unsigned long long)figures_.tornKills, (unsigned long long)figures_.timedKills,
      (unsigned long long)figures_.lost, (unsigned long long)figures_.orderViolations,
      (unsigned long long)figures_.unreadable, (unsigned long long)figures_.disagreements);
  EXPECT_GT(kills, 0u);
}

}  // namespace
}  // namespace lexcore::testing
