// WordBook end to end: the real program on the headless display, with the
// built-in dictionaries, its clock running faster than real time.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "common/notebook_store.h"
#include "platform/registry.h"
#include "platform/test_folders.h"
#include "quiz_settings.h"
#include "wav_test_reader.h"
#include "wordbook_process.h"

namespace wordbook {
namespace {

namespace fs = std::filesystem;
using testing::SpeechHostStandIn;
using testing::WordBookProcess;

// One value serves both to open the notebook store and as the WPARAM of the posted add-word
// message, so test and program mean the same notebook.
constexpr uint32_t kEnglishChinese = 0x00010301;

// The display, the runtime folder and the clock for the whole program; each
// test gets fresh data, configuration and device folders.
platform::testing::ProcessFolders processFolders("wordbook-e2e");

class WordBookEndToEnd : public ::testing::Test {
 protected:
  // Everything here must be set before a test calls start(): the child process gets its copy of
  // the environment when it is spawned, and later changes do not reach it.
  void SetUp() override {
    // GTEST_SKIP returns from SetUp and keeps the test body from running, so a build without the
    // book reports skipped tests instead of failed ones.
    if (!fs::exists(fs::path(WORDBOOK_PATH).parent_path() / "011300d2" / "Kelo.ebd")) {
      GTEST_SKIP() << "the built-in book was not built";
    }
    ::setenv("WORDSEEK_TIME_SCALE", "20", 1);
    ::setenv("WORDSEEK_DATA_DIR", (folder_.path() / "data").c_str(), 1);
    ::setenv("WORDSEEK_CONFIG_DIR", (folder_.path() / "config").c_str(), 1);
    ::setenv("WORDSEEK_DEVICE_ROOT", (folder_.path() / "device").c_str(), 1);
    fs::create_directories(folder_.path() / "device");
  }

  // Words stored before WordBook starts, as the lookup program leaves them.
  static void storeWords(std::initializer_list<const char*> words) {
    // The store is a local, gone before the helper returns; Save has by then put the words in the
    // file for WordBook to read. A failed ASSERT leaves only this helper, not the calling test.
    quibo::NotebookStore store;
    ASSERT_TRUE(store.Open(kEnglishChinese));
    for (const char* word : words) store.AddWord(word, 0);
    ASSERT_EQ(store.Save(), quibo::NotebookSaveResult::kSaved);
  }
  // Call this before start(): main loads the quiz settings once, before it creates the main
  // window.
  static void setting(const char* name, uint32_t value) {
    auto key = platform::RegistryKey::create(platform::RegistryRoot::kLocalMachine, kQuizSettingsKey);
    ASSERT_TRUE(key.ok());
    ASSERT_TRUE(key->writeDword(name, value).ok());
  }
  // Builds the form in which the window tree prints a list row: row(0, "pear") gives row 0 "pear",
  // quotes included, so "pear" cannot match a longer word.
  static std::string row(int index, const std::string& text) {
    return "row " + std::to_string(index) + " \"" + text + "\"";
  }
  fs::path device(const char* name) const { return folder_.path() / "device" / name; }
  fs::path log() const { return folder_.path() / "wordbook.log"; }

  // Declared before wordBook_ and so destroyed after it: the process is stopped while its data
  // folder and log still exist.
  platform::testing::TestFolder folder_{"wordbook-e2e"};
  WordBookProcess wordBook_;
};

TEST_F(WordBookEndToEnd, AWordAddedByTheLookupProgramAppearsAtOnceAndTheStoreIsSavedOnClose) {
  storeWords({"pear"});
  ASSERT_TRUE(wordBook_.start(log()));
  ASSERT_TRUE(wordBook_.waitFor(row(0, "pear")));

  // The lookup program adds to the shared store and tells WordBook.
  quibo::NotebookStore store;
  ASSERT_TRUE(store.Open(kEnglishChinese));
  ASSERT_TRUE(store.AddWord("apple", 0));
  // The message carries the dictionary but not the word, so the word has to be in the store before
  // this is posted.
  PostMessage(wordBook_.window(), RegisterWindowMessage(quibo::kAddWordMessage), kEnglishChinese, 0);
  EXPECT_TRUE(wordBook_.waitFor(row(0, "apple")));
  // The list is in alphabetical order: apple takes row 0 and pushes pear from row 0 to row 1.
  EXPECT_TRUE(wordBook_.waitFor(row(1, "pear")));

  // A second start raises the first and ends.
  WordBookProcess second;
  // The second process finds the instance already claimed and returns from main before it creates
  // a window, so the test waits for its exit and not for a window.
  EXPECT_TRUE(second.runToEnd(folder_.path() / "second.log"));
  EXPECT_TRUE(IsWindow(wordBook_.window()));

  // close() returns only after the process has exited, and main saves the store after its message
  // loop, so WordBook's own save is over by the next line.
  EXPECT_TRUE(wordBook_.close());
  ASSERT_EQ(store.Save(), quibo::NotebookSaveResult::kSaved);
  std::ifstream file(quibo::notebookFilePath(kEnglishChinese), std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  // The file holds nothing but fixed-size records, so its size gives the number of words: two
  // here, with none lost or doubled.
  EXPECT_EQ(bytes.str().size(), 2 * sizeof(quibo::NotebookRecord));
}

TEST_F(WordBookEndToEnd, AQuizWithAWrongAnswerATimeOutAndHintsPassesAndDeletesEveryWord) {
  storeWords({"apple", "lemon", "pear"});
  ::setenv("WORDSEEK_TIME_SCALE", "4", 1);  // a question lasts 1.5 s: time to answer it, even under load
  setting("AnswerTime", 6);
  // Two right answers pass a word, and with AutoDelete a passed word leaves the store; three words
  // therefore need 3 * 2 = 6 right answers.
  setting("PassNum", 2);
  setting("AutoDelete", 1);
  setting("HintFirst", 1);
  setting("HintLength", 1);
  // With sound on, the quiz speaks each word it asks. That is how the test learns the word, as the
  // order of the questions is not fixed.
  setting("PlaySound", 1);
  // Must exist before the quiz starts, or the first spoken word would find no window to receive
  // it.
  SpeechHostStandIn speechHost;
  ASSERT_TRUE(wordBook_.start(log()));
  ASSERT_TRUE(wordBook_.waitFor(row(2, "pear")));
  wordBook_.menu('3');  // "測驗"

  quibo::NotebookStore store;
  ASSERT_TRUE(store.Open(kEnglishChinese));
  // Reads the record from the shared store while the quiz runs; -1 stands for a word that is no
  // longer there, which keeps it apart from a count of 0.
  auto count = [&](const std::string& word) {
    auto record = store.readWord(word);
    return record ? int(record->CorrectCount) : -1;
  };

  // A wrong answer shows the right one and counts nothing.
  std::string asked = SpeechHostStandIn::nextWord(0);
  ASSERT_FALSE(asked.empty());
  wordBook_.type(u"wrong");
  wordBook_.keys({VK_TSOFT1});
  // Waiting for the asked word within the text also shows that the spoken word and the expected
  // answer are the same.
  EXPECT_TRUE(wordBook_.waitFor("正確答案 : " + asked));
  EXPECT_EQ(count(asked), 0);

  // Time runs out with nothing typed: wrong again; the next word differs.
  std::string next = SpeechHostStandIn::nextWord(1);
  EXPECT_NE(next, asked);
  EXPECT_TRUE(wordBook_.waitFor("正確答案 : " + next));
  EXPECT_EQ(count(next), 0);

  // Right answers until every word has passed twice and gone.
  size_t spoken = 2;
  // Counts right answers only. The two questions above were the utterances 0 and 1, so the loop
  // begins with utterance 2, and all six right answers are still to come.
  int answered = 0;
  while (answered < 6) {
    const std::string word = SpeechHostStandIn::nextWord(spoken++);
    ASSERT_FALSE(word.empty()) << "no question after " << answered << " right answers";
    // Read before the answer is sent, since the answer itself changes the count or removes the
    // record.
    const int before = count(word);
    wordBook_.type(std::u16string(word.begin(), word.end()));
    wordBook_.keys({VK_TSOFT1});
    ++answered;
    // The sixth answer ends the quiz with a message box, so the usual line for a right answer is
    // not waited for.
    if (answered == 6) break;
    ASSERT_TRUE(wordBook_.waitFor("\"正確。\""));
    EXPECT_EQ(count(word), before == 1 ? -1 : before + 1) << word;  // the second right answer deletes it
  }
  EXPECT_TRUE(wordBook_.waitForMessage("恭喜您，您已背完了所有生字。"));
  wordBook_.keys({VK_TSOFT1});
  EXPECT_TRUE(wordBook_.waitFor("測驗設定"));  // back on the word list, its menu rebuilt
  // The words were deleted by WordBook in its own process, so this store object counts again
  // before its count is read.
  store.Recount();
  EXPECT_EQ(store.count(), 0u);
}

TEST_F(WordBookEndToEnd, SettingsSurviveARestart) {
  ASSERT_TRUE(wordBook_.start(log()));
  wordBook_.menu('2');  // "測驗設定"
  // The configuration folder is new, so 10 is the default answer time; the two backspaces below
  // remove exactly its two digits.
  ASSERT_TRUE(wordBook_.waitFor("EDIT \"10\""));
  wordBook_.keys({VK_BACK, VK_BACK});
  wordBook_.type(u"30");
  wordBook_.keys({VK_TSOFT1});
  EXPECT_TRUE(wordBook_.close());
  auto key = platform::RegistryKey::open(platform::RegistryRoot::kLocalMachine, kQuizSettingsKey);
  ASSERT_TRUE(key.ok());
  // A missing value reads as 0 and fails the comparison just as a wrong one does.
  EXPECT_EQ(key->readDword("AnswerTime").valueOr(0), 30u);

  // The same object can start again because close() has cleared its process and window; start()
  // waits only while it holds no window.
  ASSERT_TRUE(wordBook_.start(log()));
  wordBook_.menu('2');
  EXPECT_TRUE(wordBook_.waitFor("EDIT \"30\""));
  wordBook_.keys({VK_TSOFT2});
}

TEST_F(WordBookEndToEnd, AnExportedListEmptiedAndImportedBringsTheWordsBack) {
  storeWords({"apple", "bank", "pear"});
  ASSERT_TRUE(wordBook_.start(log()));
  ASSERT_TRUE(wordBook_.waitFor(row(2, "pear")));

  wordBook_.menu('8');  // "匯出": the folder browser, then the name page
  // The parent entry in row 0 shows that the folder browser is open, so the soft key that follows
  // reaches it and not the word list.
  ASSERT_TRUE(wordBook_.waitFor(row(0, "..")));
  wordBook_.keys({VK_TSOFT1});
  wordBook_.type(u"list");
  wordBook_.keys({VK_TSOFT1});
  ASSERT_TRUE(wordBook_.waitForMessage("匯出成功!"));
  wordBook_.keys({VK_TSOFT1});
  // Only "list" was typed; the program adds the .txt ending.
  std::ifstream exported(device("list.txt"), std::ios::binary);
  std::stringstream text;
  text << exported.rdbuf();
  // Opened in binary mode so that the CR LF line ends are compared as written: one word a line, in
  // list order, the last line ended too.
  EXPECT_EQ(text.str(), "apple\r\nbank\r\npear\r\n");

  wordBook_.menu('4', '2');  // "刪除所有生字"
  ASSERT_TRUE(wordBook_.waitForMessage("確定要刪除所有生字嗎？"));
  wordBook_.keys({VK_TSOFT1});
  ASSERT_TRUE(wordBook_.waitFor("測驗設定"));
  // The list must be seen empty first, or the rows found after the import could be the old ones.
  EXPECT_EQ(wordBook_.describe().find(row(0, "apple")), std::string::npos);

  wordBook_.menu('7');  // "匯入"
  ASSERT_TRUE(wordBook_.waitFor(row(1, "list.txt")));
  // Row 0 is the parent entry and list.txt is row 1, so one step down selects the file and Enter
  // picks it.
  wordBook_.keys({VK_DOWN, VK_RETURN});
  ASSERT_TRUE(wordBook_.waitForMessage("確定要匯入生字列表嗎?"));
  wordBook_.keys({VK_TSOFT1});
  ASSERT_TRUE(wordBook_.waitForMessage("匯入成功!"));
  wordBook_.keys({VK_TSOFT1});
  EXPECT_TRUE(wordBook_.waitFor(row(0, "apple")));
  EXPECT_TRUE(wordBook_.waitFor(row(1, "bank")));
  EXPECT_TRUE(wordBook_.waitFor(row(2, "pear")));
}

TEST_F(WordBookEndToEnd, TheDetailPageHidesTheSuffixSpeaksWithoutItAndStepsToTheNextWord) {
  storeWords({"apple@2", "pear"});
  SpeechHostStandIn speechHost;
  ASSERT_TRUE(wordBook_.start(log()));
  // The stored word is apple@2, but the list shows only the part before the "@".
  ASSERT_TRUE(wordBook_.waitFor(row(0, "apple")));
  wordBook_.keys({VK_RETURN});
  // The entry is looked up with the whole stored word, which no headword is.
  ASSERT_TRUE(wordBook_.waitForMessage("Can't find this word in the dictionary"));
  wordBook_.keys({VK_TSOFT1});
  ASSERT_TRUE(wordBook_.waitFor("EDIT \"apple\""));
  wordBook_.keys({VK_TSOFT1});  // "發音"
  EXPECT_EQ(SpeechHostStandIn::nextWord(0), "apple");
  wordBook_.keys({VK_RIGHT});
  EXPECT_TRUE(wordBook_.waitFor("EDIT \"pear\""));
  wordBook_.keys({VK_RETURN});
  // Stepping on the detail page moves the list's selection as well: apple was opened, yet pear in
  // row 1 is selected on return.
  EXPECT_TRUE(wordBook_.waitFor(row(1, "pear") + " selected"));
}

TEST_F(WordBookEndToEnd, TheSpeechHostSpeaksTheDetailPagesWord) {
  const fs::path wavs = folder_.path() / "wav";
  platform::testing::ScopedSetting wavFolder("WORDSEEK_SPEECH_WAV_DIR", wavs.string());
  // The real speech host runs here, so no SpeechHostStandIn may be alive: it has the same window
  // class, and start() could take its window for the program's.
  testing::ProgramProcess speechHost(SPEECHHOST_PATH, quibo::kSpeechHostWindowClass);
  ASSERT_TRUE(speechHost.start(folder_.path() / "speechhost.log"));
  storeWords({"apple"});
  ASSERT_TRUE(wordBook_.start(log()));
  ASSERT_TRUE(wordBook_.waitFor(row(0, "apple")));
  wordBook_.keys({VK_RETURN});
  ASSERT_TRUE(wordBook_.waitFor("EDIT \"apple\""));
  // The soft key has to be labelled for speech before it is pressed; the number in brackets is
  // part of the text the window tree prints.
  ASSERT_TRUE(wordBook_.waitFor("[32802] \"發音\""));
  wordBook_.keys({VK_TSOFT1});
  std::vector<platform::speech::testing::SpokenUtterance> spoken;
  // Speech is written to disk by another process, so the folder is polled, for 500 * 20 ms = 10 s
  // or a little more.
  for (int i = 0; i < 500 && spoken.empty(); ++i) {
    WordBookProcess::pause(20);
    spoken = platform::speech::testing::utterancesIn(wavs);
  }
  ASSERT_EQ(spoken.size(), 1u);
  EXPECT_EQ(spoken[0].field("text"), "apple");
  EXPECT_GT(spoken[0].peak(), 1000) << "not silence";
  EXPECT_TRUE(speechHost.close());
}

#ifdef WORDSEEK_PATH
// The lookup program starts WordBook from its menu, adds a word it shows,
// and closes WordBook when it ends; the notebook file then holds the word.
TEST_F(WordBookEndToEnd, AWordAddedInWordSeekAppearsInWordBookAndWordSeeksExitClosesIt) {
  storeWords({"pear"});
  testing::ProgramProcess wordSeek(WORDSEEK_PATH, quibo::kWordSeekWindowClass);
  ASSERT_TRUE(wordSeek.start(folder_.path() / "wordseek.log"));
  ASSERT_TRUE(wordSeek.waitFor("\"查詢\""));  // past the splash picture
  wordSeek.menu('4');                         // "生字筆記" starts WordBook
  HWND notebook = nullptr;
  for (int i = 0; i < 500 && notebook == nullptr; ++i) {
    notebook = FindWindow(quibo::kWordBookWindowClass, nullptr);
    WordBookProcess::pause(10);
  }
  ASSERT_NE(notebook, nullptr);
  // WordSeek started this WordBook, so the fixture's wordBook_ knows nothing of it; the process is
  // found from its window instead.
  const int notebookProcess = platform::driver::remote::process_of(notebook);
  auto notebookShows = [&](const std::string& text) {
    for (int i = 0; i < 500; ++i) {
      // A window tree that cannot be read counts as empty text, and the loop tries again.
      if (platform::driver::remote::describe_windows(notebookProcess).value_or("").find(text) != std::string::npos)
        return true;
      WordBookProcess::pause(20);
    }
    return false;
  };
  EXPECT_TRUE(notebookShows(row(0, "pear")));

  wordSeek.type(u"apple");
  wordSeek.keys({VK_RETURN});
  // Waits until the entry is on screen, since the menu item below adds the word being shown.
  ASSERT_TRUE(wordSeek.waitFor("[32785] \"發音\""));
  wordSeek.menu('6');  // "加入生字筆記"
  EXPECT_TRUE(notebookShows(row(0, "apple")));
  EXPECT_TRUE(notebookShows(row(1, "pear")));

  EXPECT_TRUE(wordSeek.close());
  // WordSeek's exit does not mean that WordBook's window is already gone, so it gets about 5 s
  // more to disappear.
  for (int i = 0; i < 500 && IsWindow(notebook); ++i) WordBookProcess::pause(10);
  EXPECT_FALSE(IsWindow(notebook)) << "WordSeek's exit closes WordBook";
  quibo::NotebookStore store;
  ASSERT_TRUE(store.Open(kEnglishChinese));
  EXPECT_TRUE(store.readWord("apple"));
  EXPECT_TRUE(store.readWord("pear"));
}
#endif

TEST_F(WordBookEndToEnd, SwitchingDictionariesSavesTheNotebookLeftAndListsTheOther) {
  ASSERT_TRUE(wordBook_.start(log()));
  // The lookup program adds two words; nothing has written the file yet.
  quibo::NotebookStore store;
  ASSERT_TRUE(store.Open(kEnglishChinese));
  ASSERT_TRUE(store.AddWord("apple", 0));
  ASSERT_TRUE(store.AddWord("pear", 0));
  PostMessage(wordBook_.window(), RegisterWindowMessage(quibo::kAddWordMessage), kEnglishChinese, 0);
  ASSERT_TRUE(wordBook_.waitFor(row(1, "pear")));
  // The file may be missing or empty at this point; either way the records found after the switch
  // were written by the switch.
  ASSERT_FALSE(fs::exists(quibo::notebookFilePath(kEnglishChinese)) &&
               fs::file_size(quibo::notebookFilePath(kEnglishChinese)) > 0);

  wordBook_.menu('1', '2');  // "切換辭典", the Chinese-English dictionary
  // waitFor can only wait for text to appear, so this loop waits, for about 2 s at most, until the
  // row has gone.
  for (int i = 0; i < 100 && wordBook_.describe().find(row(0, "apple")) != std::string::npos; ++i) {
    WordBookProcess::pause(20);
  }
  EXPECT_EQ(wordBook_.describe().find(row(0, "apple")), std::string::npos);
  ASSERT_TRUE(fs::exists(quibo::notebookFilePath(kEnglishChinese)));
  // WordBook is still running, so these two records cannot come from the save at its exit.
  EXPECT_EQ(fs::file_size(quibo::notebookFilePath(kEnglishChinese)), 2 * sizeof(quibo::NotebookRecord));

  wordBook_.menu('1', '1');  // back to English-Chinese
  EXPECT_TRUE(wordBook_.waitFor(row(1, "pear")));
}

TEST_F(WordBookEndToEnd, AWordMissingFromTheDictionaryIsSaidSoAndNoNeighbourIsShown) {
  storeWords({"applx"});
  ASSERT_TRUE(wordBook_.start(log()));
  ASSERT_TRUE(wordBook_.waitFor(row(0, "applx")));
  wordBook_.keys({VK_RETURN});
  EXPECT_TRUE(wordBook_.waitForMessage("Can't find this word in the dictionary"));
  wordBook_.keys({VK_TSOFT1});
  // applx differs from apple in one letter; a page that settled on the nearest headword would show
  // other text here.
  EXPECT_TRUE(wordBook_.waitFor("EDIT \"applx\""));
}

TEST_F(WordBookEndToEnd, AQuizWithNothingToAskSaysSoAndEnds) {
  storeWords({"apple"});
  {
    quibo::NotebookStore store;
    ASSERT_TRUE(store.Open(kEnglishChinese));
    // Marked as passed but kept in the store: the list still shows the word, while the quiz finds
    // none to ask.
    ASSERT_TRUE(store.updateWord("apple", [](quibo::NotebookRecord& record) {
      record.Passed = 1;
      record.CorrectCount = 5;
    }));
    ASSERT_EQ(store.Save(), quibo::NotebookSaveResult::kSaved);
  }
  ASSERT_TRUE(wordBook_.start(log()));
  ASSERT_TRUE(wordBook_.waitFor(row(0, "apple")));
  wordBook_.menu('3');
  EXPECT_TRUE(wordBook_.waitForMessage("沒有需要測驗的生字。"));
  wordBook_.keys({VK_TSOFT1});
  EXPECT_TRUE(wordBook_.waitFor(row(0, "apple") + " selected"));
}

TEST_F(WordBookEndToEnd, AWmCloseInsideAConfirmationBoxStillSavesTheStoreAndDeletesNothing) {
  storeWords({"apple", "pear"});
  ASSERT_TRUE(wordBook_.start(log()));
  ASSERT_TRUE(wordBook_.waitFor(row(1, "pear")));
  wordBook_.menu('4', '2');  // "刪除所有生字", left waiting
  // The box must be open before close() posts WM_CLOSE, so that the message arrives while the
  // question is still unanswered.
  ASSERT_TRUE(wordBook_.waitForMessage("確定要刪除所有生字嗎？"));
  EXPECT_TRUE(wordBook_.close());
  std::ifstream file(quibo::notebookFilePath(kEnglishChinese), std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  // Two records mean that closing was not taken as a yes to deleting every word.
  EXPECT_EQ(bytes.str().size(), 2 * sizeof(quibo::NotebookRecord));
}

}  // namespace
}  // namespace wordbook
