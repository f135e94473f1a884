// WordSeek end to end: the real program (and SpeechHost when it is built)
// on the headless display with scaled time, driven from this process
// through the driver's remote calls, each test in folders of its own.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "common/program_messages.h"
#include "history_file.h"
#include "platform/gui_driver.h"
#include "platform/test_folders.h"
#include "platform/win_user.h"
#include "wordseek_resources.h"

extern char** environ;

namespace wordseek {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// One runtime folder (where the programs find each other) for the whole
// test program; the other folders are each test's own.
const platform::testing::ProcessFolders processFolders("wordseek-e2e");
const std::u16string kTitle = u"Quibo 即時辭典";
const fs::path kBin = WORDSEEK_BIN_DIR;

// Waits a little while answering the requests of the programs under test
// (their FindWindow asks this process too).
void idle(int ms) {
  platform::driver::pump();
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  platform::driver::pump();
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// One run of a program of the suite, ended (killed if need be) with the object.
class ProgramRun {
 public:
  explicit ProgramRun(const fs::path& program, const fs::path& log) {
    std::vector<char*> envp;
    for (char** e = environ; *e; ++e) envp.push_back(*e);
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    std::string path = program.string();
    char* argv[] = {path.data(), nullptr};
    if (posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv, envp.data()) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~ProgramRun() {
    if (pid_ > 0 && !exitCode(0)) {
      ::kill(pid_, SIGKILL);
      int status = 0;
      waitpid(pid_, &status, 0);
    }
  }
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  pid_t pid() const { return pid_; }
  // The exit code once the program ended within `ms`; nullopt while it runs.
  std::optional<int> exitCode(int ms) {
    if (ended_) return code_;
    auto until = Clock::now() + std::chrono::milliseconds(ms);
    do {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        ended_ = true;
        code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return code_;
      }
      idle(10);
    } while (Clock::now() < until);
    return std::nullopt;
  }

 private:
  pid_t pid_ = 0;
  bool ended_ = false;
  int code_ = 0;
};

class WordSeekEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("WORDSEEK_DEVICE_ROOT", folder_.path().c_str(), 1);
    ::setenv("WORDSEEK_CONFIG_DIR", (folder_.path() / "config").c_str(), 1);
    ::setenv("WORDSEEK_DATA_DIR", data().c_str(), 1);
    ::setenv("WORDSEEK_TIME_SCALE", "20", 1);
    ::setenv("WORDSEEK_PROGRAM_DIR", kBin.c_str(), 1);
    ::setenv("WORDSEEK_SPEECH_WAV_DIR", speech().c_str(), 1);
    fs::create_directories(speech());
  }

  // A SpeechHost that WordSeek started and a failed test left behind.
  void TearDown() override {
    if (HWND host = FindWindow(quibo::kSpeechHostWindowClass, nullptr)) {
      int pid = platform::driver::remote::process_of(host);
      if (pid > 0) ::kill(pid, SIGKILL);
    }
  }

  fs::path data() const { return folder_.path() / "data"; }
  fs::path speech() const { return folder_.path() / "speech"; }
  fs::path log() const { return folder_.path() / "stderr.log"; }
  static bool speechHostBuilt() { return fs::exists(kBin / "SpeechHost"); }

  // Starts WordSeek and waits for its search page (start-up over).
  std::unique_ptr<ProgramRun> start() {
    auto run = std::make_unique<ProgramRun>(kBin / "WordSeek", log());
    EXPECT_GT(run->pid(), 0);
    EXPECT_TRUE(waitFor(*run, "[32783] \"查詢\"")) << screen(*run);
    return run;
  }
  static std::string screen(ProgramRun& run) {
    return platform::driver::remote::describe_windows(run.pid()).value_or("(gone)");
  }
  // Waits (bounded) until the description holds `text`.
  static bool waitFor(ProgramRun& run, const std::string& text, int ms = 20000) {
    auto until = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < until) {
      if (screen(run).find(text) != std::string::npos) return true;
      idle(10);
    }
    return false;
  }
  // The entry page's word box text, from the description.
  static std::string wordBox(ProgramRun& run) {
    std::string tree = screen(run);
    std::size_t end = tree.find(" id=61408\n");
    if (end == std::string::npos) return "";
    std::size_t start = tree.find("EDIT \"", tree.rfind('\n', end) + 1) + 6;
    return tree.substr(start, tree.find('"', start) - start);
  }
  // Waits (bounded) until the entry page shows `word`.
  static bool entryShows(ProgramRun& run, const std::string& word, int ms = 5000) {
    auto until = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < until) {
      if (wordBox(run) == word) return true;
      idle(10);
    }
    return false;
  }
  static HWND frame() { return FindWindow(kTitle.c_str(), nullptr); }
  // Chooses a command of the frame's soft-key bar as a user does: the left
  // soft key, or the right one's popup and the item's digit. False when the
  // bar has no such item.
  static bool choose(ProgramRun& run, UINT id) {
    std::string tree = screen(run);
    std::size_t bar = tree.find("softkeys of ");  // the frame's (its title changes), before any message box's
    if (bar == std::string::npos) return false;
    std::istringstream lines(tree.substr(bar));
    std::string line, wanted = "[" + std::to_string(id) + "]";
    std::getline(lines, line);  // "softkeys of ..."
    std::getline(lines, line);  // the left soft key
    if (line.find(wanted) != std::string::npos) {
      key(run, VK_TSOFT1);
      return true;
    }
    std::getline(lines, line);  // the right soft key: a command or "功能表"
    if (line.find(wanted) != std::string::npos) {
      key(run, VK_TSOFT2);
      return true;
    }
    int position = 0, inner = 0;
    while (std::getline(lines, line) && line.rfind("    ", 0) == 0) {
      bool inSubmenu = line.rfind("     ", 0) == 0;
      if (inSubmenu) {
        ++inner;
      } else {
        ++position;
        inner = 0;
      }
      if (line.find(wanted) == std::string::npos) continue;
      key(run, VK_TSOFT2);
      key(run, unsigned('0' + position));
      if (inSubmenu) key(run, unsigned('0' + inner));
      return position <= 9 && inner <= 9;
    }
    return false;
  }
  static void command(ProgramRun& run, UINT id) { EXPECT_TRUE(choose(run, id)) << id << "\n" << screen(run); }
  static void key(ProgramRun& run, unsigned vk) { platform::driver::remote::press_key(run.pid(), vk); }
  static void type(ProgramRun& run, const std::u16string& text) {
    platform::driver::remote::type_text(run.pid(), text);
  }
  static std::vector<std::string> historyWords(const fs::path& file) {
    std::vector<std::string> words;
    for (const auto& record : parseHistory(readFile(file))) words.push_back(record.keyword);
    return words;
  }
  // Goes back to the search page and exits through "退出"; waits for the end.
  static void exitProgram(ProgramRun& run) {
    // The entry page returns to the history it was opened from, and the
    // history to the entry: at most four steps to the search page.
    for (int step = 0; step < 5 && !waitFor(run, "[57665]", 3000); ++step) {
      if (!choose(run, res::IDM_ENTRY_RETURN)) choose(run, res::IDM_HISTORY_RETURN);
    }
    command(run, res::IDM_EXIT);
    // A hung SpeechHost costs each search for it two seconds.
    EXPECT_EQ(run.exitCode(15000), 0) << screen(run);
  }
  // Waits for a spoken WAV file and tells whether it holds more than silence.
  bool spokenAloud(int ms = 10000) const {
    auto until = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < until) {
      for (const auto& f : fs::directory_iterator(speech()))
        if (f.path().extension() == ".wav" && loudestSample(readFile(f.path())) > 1000) return true;
      idle(20);
    }
    return false;
  }
  // The largest 16-bit sample of a WAV file's "data" chunk.
  static int loudestSample(const std::string& wav) {
    std::size_t at = wav.find("data");
    if (at == std::string::npos || wav.size() < at + 8) return 0;
    int loudest = 0;
    for (std::size_t i = at + 8; i + 1 < wav.size(); i += 2) {
      int sample = int16_t(uint16_t(uint8_t(wav[i])) | uint16_t(uint8_t(wav[i + 1])) << 8);
      loudest = std::max(loudest, std::abs(sample));
    }
    return loudest;
  }
  // Waits until the log shows the message box with `text`.
  bool messageShown(const std::string& text, int ms = 5000) const {
    auto until = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < until) {
      if (readFile(log()).find(text) != std::string::npos) return true;
      idle(10);
    }
    return false;
  }
  static bool speechHostGone(int ms = 5000) {
    auto until = Clock::now() + std::chrono::milliseconds(ms);
    while (FindWindow(quibo::kSpeechHostWindowClass, nullptr) && Clock::now() < until) idle(10);
    return FindWindow(quibo::kSpeechHostWindowClass, nullptr) == nullptr;
  }

  // The notebook files of the data folder, all of them as one text.
  std::string notebooks() const {
    std::string all;
    if (fs::exists(data()))
      for (const auto& f : fs::recursive_directory_iterator(data()))
        if (f.path().extension() == ".wrd") all += readFile(f.path());
    return all;
  }

  platform::testing::TestFolder folder_{"wordseek-e2e"};
};

TEST_F(WordSeekEndToEnd, ALookupFromTypingToTheHistoryAfterARestart) {
  {
    auto run = start();
    type(*run, u"appl");
    // No headword "appl": the nearest match is the word that shares most of it.
    EXPECT_TRUE(waitFor(*run, "row 0 \"applaud\" selected")) << screen(*run);
    type(*run, u"e");
    EXPECT_TRUE(waitFor(*run, "row 0 \"apple\" selected")) << screen(*run);
    key(*run, VK_RETURN);
    EXPECT_TRUE(entryShows(*run, "apple")) << screen(*run);
    EXPECT_TRUE(waitFor(*run, "[32785] \"發音\"")) << screen(*run);
    if (speechHostBuilt()) {
      EXPECT_FALSE(waitFor(*run, "[32785] \"發音\" greyed", 100));
      command(*run, res::IDM_PRONOUNCE);
      EXPECT_TRUE(spokenAloud());
    }
    command(*run, res::IDM_ADD_TO_NOTEBOOK);

    // Another entry, then back to the first one.
    command(*run, res::IDM_NEXT);
    EXPECT_TRUE(entryShows(*run, "Appleby")) << screen(*run);
    command(*run, res::IDM_WALK_BACK);
    EXPECT_TRUE(entryShows(*run, "apple")) << screen(*run);
    exitProgram(*run);
  }
  if (speechHostBuilt()) {
    EXPECT_TRUE(speechHostGone()) << "the exit message ends SpeechHost";
  }
  EXPECT_NE(notebooks().find("apple"), std::string::npos);
  auto words = historyWords(data() / "History.dat");
  ASSERT_GE(words.size(), 2u);
  EXPECT_EQ(words[0], "apple");

  // After a restart the history still lists it; opening it shows the entry.
  auto run = start();
  key(*run, VK_RETURN);  // the first keyword's entry
  EXPECT_TRUE(waitFor(*run, "[32785] \"發音\"")) << screen(*run);
  command(*run, res::IDM_HISTORY);
  EXPECT_TRUE(waitFor(*run, "[32853] \"確定\"")) << screen(*run);
  std::string list = screen(*run);
  EXPECT_NE(list.find("\"apple\""), std::string::npos) << list;
  // Down to "apple" (the list is newest first) and open it.
  for (std::size_t n = 0; n < words.size(); ++n) {
    if (list.find("row " + std::to_string(n) + " \"apple\"") != std::string::npos) break;
    key(*run, VK_DOWN);
  }
  key(*run, VK_RETURN);
  EXPECT_TRUE(entryShows(*run, "apple")) << screen(*run);
  exitProgram(*run);
}

TEST_F(WordSeekEndToEnd, AChineseFirstCharacterPicksTheChineseTable) {
  auto run = start();
  type(*run, u"書");
  EXPECT_TRUE(waitFor(*run, "row 0 \"書\" selected")) << screen(*run);
  key(*run, VK_RETURN);
  EXPECT_TRUE(entryShows(*run, "書")) << screen(*run);
  // Chinese words are not spoken.
  EXPECT_TRUE(waitFor(*run, "[32785] \"發音\" greyed")) << screen(*run);
  exitProgram(*run);
}

TEST_F(WordSeekEndToEnd, ASecondLaunchRaisesTheFirstAndEnds) {
  auto first = start();
  ProgramRun second(kBin / "WordSeek", log());
  EXPECT_EQ(second.exitCode(5000), 0);
  EXPECT_FALSE(first->exitCode(0).has_value());
  exitProgram(*first);
}

// SpeechHost killed, or hung (stopped), after the entry page's bar offered
// "發音": pronouncing says the engine cannot be found, and WordSeek goes on.
TEST_F(WordSeekEndToEnd, SpeechHostKilledOrHungMidRunIsReportedAndNothingHangs) {
  if (!speechHostBuilt()) GTEST_SKIP() << "SpeechHost is not built";
  for (int signal : {SIGKILL, SIGSTOP}) {
    fs::remove(log());
    auto run = start();
    type(*run, u"apple");
    EXPECT_TRUE(waitFor(*run, "row 0 \"apple\" selected"));
    key(*run, VK_RETURN);
    EXPECT_TRUE(waitFor(*run, "[32785] \"發音\"")) << screen(*run);
    HWND host = FindWindow(quibo::kSpeechHostWindowClass, nullptr);
    ASSERT_NE(host, nullptr);
    int hostPid = platform::driver::remote::process_of(host);
    ::kill(hostPid, signal);
    command(*run, res::IDM_PRONOUNCE);
    EXPECT_TRUE(messageShown("無法發現發音引擎！", 10000)) << signal;
    key(*run, VK_RETURN);                      // answers it
    EXPECT_TRUE(choose(*run, res::IDM_NEXT));  // still answering
    EXPECT_TRUE(entryShows(*run, "Appleby")) << screen(*run);
    exitProgram(*run);
    ::kill(hostPid, SIGKILL);
  }
}

TEST_F(WordSeekEndToEnd, WithoutSpeechHostNothingIsSpokenAndWithoutWordBookItSaysSo) {
  // A program folder without SpeechHost: the book, but nothing to start.
  fs::path program = folder_.path() / "program";
  fs::create_directories(program);
  fs::create_directory_symlink(kBin / "011300d2", program / "011300d2");
  ::setenv("WORDSEEK_PROGRAM_DIR", program.c_str(), 1);
  auto run = start();
  EXPECT_EQ(screen(*run).find("語音設定"), std::string::npos) << "no voice settings without SpeechHost";
  key(*run, VK_RETURN);
  EXPECT_TRUE(waitFor(*run, "[32785] \"發音\" greyed")) << screen(*run);
  command(*run, res::IDM_ENTRY_RETURN);
  EXPECT_TRUE(waitFor(*run, "[32783] \"查詢\"")) << screen(*run);
  command(*run, res::IDM_NOTEBOOK);  // WordBook is not there either
  EXPECT_TRUE(messageShown("Can not find target programme!"));
  key(*run, VK_RETURN);
  exitProgram(*run);
}

TEST_F(WordSeekEndToEnd, AMissingBookIsReportedAndNothingIsSaved) {
  fs::create_directories(folder_.path() / "empty-program");
  ::setenv("WORDSEEK_PROGRAM_DIR", (folder_.path() / "empty-program").c_str(), 1);
  ProgramRun run(kBin / "WordSeek", log());
  EXPECT_TRUE(messageShown("open book error!"));
  key(run, VK_RETURN);  // answers the message box
  EXPECT_EQ(run.exitCode(5000), 0);
  EXPECT_FALSE(fs::exists(data() / "History.dat"));
}

TEST_F(WordSeekEndToEnd, ClosingFromTheDesktopOrBySignalSavesTheHistory) {
  for (bool bySignal : {false, true}) {
    auto run = start();
    type(*run, bySignal ? u"banana" : u"cherry");
    EXPECT_TRUE(waitFor(*run, bySignal ? "row 0 \"banana\" selected" : "row 0 \"cherry\" selected"));
    key(*run, VK_RETURN);
    EXPECT_TRUE(waitFor(*run, "[32785] \"發音\"")) << screen(*run);
    if (bySignal) {
      ::kill(run->pid(), SIGTERM);
    } else {
      PostMessage(frame(), WM_CLOSE, 0, 0);  // what the desktop window's close button sends
    }
    EXPECT_EQ(run->exitCode(5000), 0);
    auto words = historyWords(data() / "History.dat");
    ASSERT_FALSE(words.empty());
    EXPECT_EQ(words.back(), bySignal ? "banana" : "cherry");
  }
}

// ---- The user dictionary ----------------------------------------------

// A program folder of the test's own whose dictionary files can be written:
// the user-word sets and the indexes are copies, the large data files links.
class UserDictionaryEndToEnd : public WordSeekEndToEnd {
 protected:
  void SetUp() override {
    WordSeekEndToEnd::SetUp();
    fs::create_directories(dictionaries());
    for (const auto& file : fs::directory_iterator(kBin / "011300d2")) {
      fs::path target = dictionaries() / file.path().filename();
      bool large = file.path().extension() == ".dat" && file.path().filename().string().rfind("00", 0) == 0;
      if (large) {
        fs::create_symlink(file.path(), target);
      } else {
        fs::copy_file(file.path(), target);
      }
    }
    ::setenv("WORDSEEK_PROGRAM_DIR", program().c_str(), 1);
  }
  fs::path program() const { return folder_.path() / "program"; }
  fs::path dictionaries() const { return program() / "011300d2"; }

  // How often the log shows the message box with `text`.
  std::size_t messageCount(const std::string& text) const {
    std::string all = readFile(log());
    std::size_t count = 0;
    for (std::size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) ++count;
    return count;
  }
  // Waits for one more message box with `text` than `before` and answers it with Enter.
  bool answered(ProgramRun& run, const std::string& text, std::size_t before) const {
    auto until = Clock::now() + std::chrono::milliseconds(5000);
    while (messageCount(text) <= before && Clock::now() < until) idle(10);
    if (messageCount(text) <= before) return false;
    key(run, VK_RETURN);
    idle(50);
    return true;
  }
  // Chooses `id`, waits for its message box `text` and answers it.
  bool commandAnswered(ProgramRun& run, UINT id, const std::string& text) const {
    std::size_t before = messageCount(text);
    command(run, id);
    return answered(run, text, before);
  }

  // Adds `word` with these explanation lines through the form; the form is left.
  void addWord(ProgramRun& run, const std::u16string& word, const std::vector<std::u16string>& lines,
               const std::string& expected = "自建成功！") {
    command(run, res::IDM_USER_ADD);
    ASSERT_TRUE(waitFor(run, "[32838] \"確定\"")) << screen(run);
    type(run, word);
    key(run, VK_DOWN);
    for (std::size_t n = 0; n < lines.size(); ++n) {
      if (n > 0) key(run, VK_RETURN);
      type(run, lines[n]);
    }
    EXPECT_TRUE(commandAnswered(run, res::IDM_USER_FORM_OK, expected)) << screen(run);
    command(run, res::IDM_USER_FORM_RETURN);
    ASSERT_TRUE(waitFor(run, "[32808] \"新增\"")) << screen(run);
  }
  // wslookup's answer for `word` on the test's dictionaries; "" when it is not found exactly.
  std::string lookedUp(const std::string& word) const {
    std::string command = (kBin / "wslookup").string() + " -p '" + program().string() + "' '" + word + "' 2>&1";
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
      char buffer[4096];
      while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
      if (pclose(pipe) != 0) return "";
    }
    return out;
  }
  // Chooses `id`, answers its question with OK and then the result `text`.
  bool confirmed(ProgramRun& run, UINT id, const std::string& question, const std::string& text) const {
    std::size_t asked = messageCount(question), told = messageCount(text);
    command(run, id);
    return answered(run, question, asked) && answered(run, text, told);
  }
  void openUserWords(ProgramRun& run) {
    command(run, res::IDM_USER_WORDS);
    ASSERT_TRUE(waitFor(run, "[32808] \"新增\"")) << screen(run);
  }
  void toSearchAndExit(ProgramRun& run) {
    command(run, res::IDM_USER_RETURN);
    ASSERT_TRUE(waitFor(run, "[32783] \"查詢\"")) << screen(run);
    exitProgram(run);
  }
};

TEST_F(UserDictionaryEndToEnd, AWordIsAddedFoundEditedButNoDictionaryWordIsRedefined) {
  auto run = start();
  openUserWords(*run);
  EXPECT_TRUE(waitFor(*run, "[32815] \"編輯\" greyed")) << "nothing to edit yet\n" << screen(*run);
  addWord(*run, u"qwzx", {u"first line", u"second~!", u"third 第三"});
  EXPECT_TRUE(waitFor(*run, "row 0 \"qwzx\" selected")) << screen(*run);
  std::string found = lookedUp("qwzx");
  EXPECT_NE(found.find("first line"), std::string::npos) << found;
  EXPECT_NE(found.find("third"), std::string::npos) << found;

  // A word the dictionary has is refused.
  addWord(*run, u"apple", {u"mine"}, "此單字本辭典已有");

  // Editing shows the three lines as typed and stores the change.
  command(*run, res::IDM_USER_EDIT);
  EXPECT_TRUE(waitFor(*run, "first line\r\nsecond~!\r\nthird 第三")) << screen(*run);
  key(*run, VK_END);
  type(*run, u" more");
  EXPECT_TRUE(commandAnswered(*run, res::IDM_USER_FORM_OK, "自建成功！"));
  found = lookedUp("qwzx");
  EXPECT_NE(found.find("more"), std::string::npos) << found;
  command(*run, res::IDM_USER_FORM_RETURN);
  ASSERT_TRUE(waitFor(*run, "[32808] \"新增\"")) << screen(*run);

  // The search page finds it among the dictionary's words.
  command(*run, res::IDM_USER_RETURN);
  ASSERT_TRUE(waitFor(*run, "[32783] \"查詢\"")) << screen(*run);
  type(*run, u"qwzx");
  EXPECT_TRUE(waitFor(*run, "row 0 \"qwzx\" selected")) << screen(*run);
  key(*run, VK_RETURN);
  // The entry page still holds the word from the form: wait for its bar.
  EXPECT_TRUE(waitFor(*run, "[32785] \"發音\"")) << screen(*run);
  EXPECT_TRUE(waitFor(*run, "DictView1 \"first line | second~! | third 第三 more")) << screen(*run);
  exitProgram(*run);
}

TEST_F(UserDictionaryEndToEnd, EachTableKeepsItsOwnWords) {
  auto run = start();
  openUserWords(*run);
  addWord(*run, u"qwzx", {u"english"});
  command(*run, 11025);  // "切換辭典": the Chinese-keyed table
  EXPECT_TRUE(waitFor(*run, "[11025] \"漢英字典\" checked")) << screen(*run);
  EXPECT_TRUE(waitFor(*run, "[32815] \"編輯\" greyed")) << screen(*run);
  addWord(*run, u"鍵鍵盤", {u"keys and keyboards"});
  EXPECT_TRUE(waitFor(*run, "row 0 \"鍵鍵盤\" selected")) << screen(*run);
  std::string found = lookedUp("鍵鍵盤");
  EXPECT_NE(found.find("keys and keyboards"), std::string::npos) << found;
  command(*run, 11024);
  EXPECT_TRUE(waitFor(*run, "row 0 \"qwzx\" selected")) << screen(*run);
  EXPECT_EQ(screen(*run).find("row 1 \"鍵鍵盤\""), std::string::npos) << screen(*run);
  command(*run, res::IDM_USER_RETURN);
  ASSERT_TRUE(waitFor(*run, "[32783] \"查詢\"")) << screen(*run);
  type(*run, u"鍵鍵盤");
  EXPECT_TRUE(waitFor(*run, "row 0 \"鍵鍵盤\" selected")) << screen(*run);
  exitProgram(*run);
}

TEST_F(UserDictionaryEndToEnd, DeletingOneLeavesItsNeighbourAndDeletingAllSurvivesARestart) {
  {
    auto run = start();
    openUserWords(*run);
    addWord(*run, u"qwzx", {u"one"});
    addWord(*run, u"qwzy", {u"two"});
    addWord(*run, u"qwzz", {u"three"});
    EXPECT_TRUE(waitFor(*run, "row 2 \"qwzz\"")) << screen(*run);
    key(*run, VK_DOWN);
    EXPECT_TRUE(waitFor(*run, "row 1 \"qwzy\" selected")) << screen(*run);
    EXPECT_TRUE(confirmed(*run, res::IDM_USER_DELETE, "你確定要刪除這個自建字嗎？", "刪除成功！")) << screen(*run);
    EXPECT_TRUE(waitFor(*run, "row 1 \"qwzz\" selected")) << screen(*run);
    EXPECT_EQ(lookedUp("qwzy"), "");
    EXPECT_NE(lookedUp("qwzx"), "");
    toSearchAndExit(*run);
  }
  {
    auto run = start();
    openUserWords(*run);
    EXPECT_TRUE(waitFor(*run, "row 1 \"qwzz\"")) << "kept across the restart\n" << screen(*run);
    EXPECT_TRUE(confirmed(*run, res::IDM_USER_DELETE_ALL, "你確定要刪除所有自建字嗎？", "刪除成功！")) << screen(*run);
    EXPECT_TRUE(waitFor(*run, "[32815] \"編輯\" greyed")) << screen(*run);
    toSearchAndExit(*run);
  }
  auto run = start();
  openUserWords(*run);
  EXPECT_TRUE(waitFor(*run, "[32815] \"編輯\" greyed")) << screen(*run);
  EXPECT_EQ(screen(*run).find("\"qwz"), std::string::npos) << screen(*run);
  EXPECT_EQ(lookedUp("qwzx"), "");
  toSearchAndExit(*run);
}

// The row of the shown list that reads `text`, or -1.
int rowOf(const std::string& screen, const std::string& text) {
  for (int n = 0; n < 10; ++n)
    if (screen.find("row " + std::to_string(n) + " \"" + text + "\"") != std::string::npos) return n;
  return -1;
}

TEST_F(UserDictionaryEndToEnd, ExportDeleteAllImportBringsTheWordsBackAndADamagedFileChangesNothing) {
  fs::create_directories(folder_.path() / "My Documents");
  auto run = start();
  openUserWords(*run);
  addWord(*run, u"qwzx", {u"one", u"第二"});
  addWord(*run, u"qwzy", {u"two~"});
  std::string before = lookedUp("qwzx");

  // Export into "\My Documents\": a name the device refuses first.
  command(*run, res::IDM_USER_EXPORT);
  ASSERT_TRUE(waitFor(*run, "\"My Documents\"")) << screen(*run);
  int row = rowOf(screen(*run), "My Documents");
  ASSERT_GT(row, 0) << screen(*run);
  key(*run, unsigned('1' + row));
  ASSERT_TRUE(waitFor(*run, "row 0 \"..\" selected")) << screen(*run);
  EXPECT_EQ(rowOf(screen(*run), "config"), -1) << "inside My Documents\n" << screen(*run);
  command(*run, res::IDM_FOLDER_OK);
  ASSERT_TRUE(waitFor(*run, "[32865] \"確定\"")) << screen(*run);
  type(*run, u"a:b");
  EXPECT_TRUE(commandAnswered(*run, res::IDM_FILE_NAME_OK, "文件名無效！"));
  for (int n = 0; n < 3; ++n) key(*run, VK_BACK);
  type(*run, u"mine");
  EXPECT_TRUE(commandAnswered(*run, res::IDM_FILE_NAME_OK, "自建字匯出成功!")) << screen(*run);
  ASSERT_TRUE(waitFor(*run, "[32808] \"新增\"")) << screen(*run);
  fs::path exported = folder_.path() / "My Documents" / "mine.dbl";
  ASSERT_TRUE(fs::exists(exported));
  std::string file = readFile(exported);
  {
    std::ofstream cut(folder_.path() / "My Documents" / "cut.dbl", std::ios::binary);
    cut << file.substr(0, file.size() - 5);
  }

  EXPECT_TRUE(confirmed(*run, res::IDM_USER_DELETE_ALL, "你確定要刪除所有自建字嗎？", "刪除成功！"));
  EXPECT_EQ(lookedUp("qwzx"), "");

  // A damaged file: nothing is taken in, and the user is told.
  command(*run, res::IDM_USER_IMPORT);
  ASSERT_TRUE(waitFor(*run, "\"cut.dbl\"")) << "the import starts where the browsing ended\n" << screen(*run);
  for (int n = rowOf(screen(*run), "cut.dbl"); n > 0; --n) key(*run, VK_DOWN);
  EXPECT_TRUE(commandAnswered(*run, res::IDM_FOLDER_OK, "匯入失敗!")) << screen(*run);
  ASSERT_TRUE(waitFor(*run, "[32815] \"編輯\" greyed")) << screen(*run);

  // The export: the words are back.
  command(*run, res::IDM_USER_IMPORT);
  ASSERT_TRUE(waitFor(*run, "[32847] \"確定\"")) << screen(*run);
  for (int n = rowOf(screen(*run), "mine.dbl"); n > 0; --n) key(*run, VK_DOWN);
  EXPECT_TRUE(commandAnswered(*run, res::IDM_FOLDER_OK, "成功匯入!")) << screen(*run);
  EXPECT_TRUE(waitFor(*run, "row 1 \"qwzy\"")) << screen(*run);
  std::string after = lookedUp("qwzx");
  EXPECT_NE(after.find("第二"), std::string::npos) << after;
  EXPECT_NE(lookedUp("qwzy").find("two~"), std::string::npos) << lookedUp("qwzy");
  toSearchAndExit(*run);
}

// A new-word file for the English table's dictionary, compiled by lexcompile
// with the installed update tables, at `target`.
void compileNewWords(const fs::path& work, const fs::path& target, const std::string& entries) {
  fs::create_directories(work);
  fs::copy_file(kBin / "011300d2" / "02010301.dec", work / "02010301.dec", fs::copy_options::overwrite_existing);
  std::ofstream(work / "source.txt") << "!dictionary 0x00010301\n!level 2\n\n" << entries;
  std::string command = (kBin / "lexcompile").string() + " --mode new-words '" + (work / "source.txt").string() +
                        "' '" + (work / "words.dnw").string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  fs::create_directories(target.parent_path());
  fs::rename(work / "words.dnw", target);
}

TEST_F(UserDictionaryEndToEnd, ANewWordFileIsFoundMergedSearchableAndDeletedAndNotMergedTwice) {
  fs::path placed = folder_.path() / "Storage Card" / "Updates" / "NEW.DNW";
  compileNewWords(folder_.path() / "work", placed, "zzqnewword\n~Ca word from the publisher\n");
  auto run = start();
  command(*run, res::IDM_NEW_WORDS);
  ASSERT_TRUE(waitFor(*run, "\\Storage Card\\Updates\\NEW.DNW#")) << screen(*run);
  key(*run, VK_RETURN);  // the row's file
  EXPECT_TRUE(answered(*run, "MessageBox \"Quibo 即時辭典\": \\Storage Card\\Updates\\NEW.DNW", 0)) << readFile(log());
  EXPECT_TRUE(confirmed(*run, res::IDM_EXPAND, "擴充新字可能要花費數分鐘，您要擴充嗎？", "擴建成功！")) << screen(*run);
  EXPECT_FALSE(fs::exists(placed)) << "merged whole, so deleted";
  EXPECT_NE(lookedUp("zzqnewword").find("a word from the publisher"), std::string::npos) << lookedUp("zzqnewword");
  EXPECT_TRUE(waitFor(*run, "[32839] \"擴充\" greyed")) << "nothing left\n" << screen(*run);

  // The same content again: refused, and the file stays.
  compileNewWords(folder_.path() / "work", folder_.path() / "again.dnw", "zzqnewword\n~Ca word from the publisher\n");
  command(*run, res::IDM_NEW_WORDS_RETURN);
  ASSERT_TRUE(waitFor(*run, "[32783] \"查詢\"")) << screen(*run);
  command(*run, res::IDM_NEW_WORDS);
  ASSERT_TRUE(waitFor(*run, "\\again.dnw#")) << screen(*run);
  EXPECT_TRUE(
      confirmed(*run, res::IDM_EXPAND, "擴充新字可能要花費數分鐘，您要擴充嗎？", "擴充失敗，目前新字無需擴充！"));
  EXPECT_TRUE(fs::exists(folder_.path() / "again.dnw"));

  command(*run, res::IDM_NEW_WORDS_RETURN);
  ASSERT_TRUE(waitFor(*run, "[32783] \"查詢\"")) << screen(*run);
  type(*run, u"zzqnewword");
  EXPECT_TRUE(waitFor(*run, "row 0 \"zzqnewword\" selected")) << screen(*run);
  exitProgram(*run);
}

}  // namespace
}  // namespace wordseek
