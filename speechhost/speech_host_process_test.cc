// SpeechHost as a real process on the headless display, driven through the
// same messages WordSeek and WordBook send.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include <common/program_messages.h>
#include <platform/gui_driver.h>
#include <platform/registry.h>
#include <platform/test_folders.h>
#include <platform/win_user.h>

#include "speech_settings.h"
#include "wav_test_reader.h"

// Handed to posix_spawn so that what the tests put in with setenv reaches the host.
extern char** environ;

namespace speechhost {
namespace {

namespace fs = std::filesystem;
using platform::speech::testing::SpokenUtterance;
using platform::speech::testing::utterancesIn;

// One set of folders for the whole program: this process's window system
// keeps the runtime folder it started with.
const platform::testing::ProcessFolders& folders() {
  // Made on the first call and kept until the program ends, so all tests here share one root.
  static const platform::testing::ProcessFolders made("speechhost");
  return made;
}

// Starts hosts as child processes and talks to them through window messages and simulated keys.
// Since the folders are shared by all tests, each test gets a WAV folder named after itself and
// begins with the product's registry key deleted, so neither utterances nor saved settings leak
// from one test into the next.
class SpeechHostProcessTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ::setenv("HOME", (folders().root / "home").c_str(), 1); }
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    wavFolder_ = folders().root / "wav" / info->name();
    ::setenv("WORDSEEK_SPEECH_WAV_DIR", wavFolder_.c_str(), 1);
    (void)platform::deleteRegistryKey(platform::RegistryRoot::kLocalMachine, "Software\\Marvolen\\QuiboKELO");
  }
  void TearDown() override {
    // With WNOHANG, waitpid gives 0 only for a child that is still running. One that has ended is
    // reaped by this call, and one that exitCode() already reaped gives -1, so neither is killed.
    for (pid_t pid : started_) {
      if (waitpid(pid, nullptr, WNOHANG) == 0) {
        ::kill(pid, SIGKILL);
        // Waits for the killed host to be gone, so that it leaves no zombie and is no longer
        // running when the next test starts its own.
        waitpid(pid, nullptr, 0);
      }
    }
  }

  pid_t startHost() {
    pid_t pid = 0;
    char* argv[] = {const_cast<char*>(SPEECH_HOST_PROGRAM), nullptr};
    // posix_spawn returns an error number rather than -1; a failure is reported to the tests as
    // pid 0.
    if (posix_spawn(&pid, SPEECH_HOST_PROGRAM, nullptr, nullptr, argv, environ) != 0) return 0;
    started_.push_back(pid);
    return pid;
  }
  // How long a wait for the host may take: real time, generous enough for a
  // sanitizer build on a loaded machine.
  static std::chrono::steady_clock::time_point waitLimit() {
    return std::chrono::steady_clock::now() + std::chrono::seconds(30);
  }
  // The host's window, once it is there (bounded wait).
  static HWND hostWindow() {
    // The host creates its window some time after the spawn, so the lookup is repeated every 10 ms
    // until it succeeds or the limit passes.
    for (const auto until = waitLimit(); std::chrono::steady_clock::now() < until;) {
      if (HWND window = FindWindow(quibo::kSpeechHostWindowClass, nullptr)) return window;
      platform::driver::pump();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return nullptr;
  }
  // The exit code, or -1 when it did not end within the wait limit.
  static int exitCode(pid_t pid) {
    int status = 0;
    for (const auto until = waitLimit(); std::chrono::steady_clock::now() < until;) {
      platform::driver::pump();
      // -2 stands for a host ended by a signal, which keeps a crash apart from a timeout. The
      // child is reaped here, so a second call for the same pid would wait out the limit and give
      // -1.
      if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
  }
  static LRESULT sendSpeak(HWND host, uintptr_t language, const void* data, DWORD size) {
    COPYDATASTRUCT request;
    request.dwData = language;
    request.cbData = size;
    request.lpData = data;
    // SendMessage returns only after the host has answered, so the request and its text need to
    // live no longer than this call. The answer is 1 for a request that was accepted and 0 for one
    // that was refused.
    return SendMessage(host, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&request));
  }
  static LRESULT speakText(HWND host, const std::string& text, uintptr_t language = quibo::kSpeakEnglish) {
    // The size counts the terminating zero, which c_str() supplies: "apple" is sent as 6 bytes.
    // Without the extra one the host would refuse the text.
    return sendSpeak(host, language, text.c_str(), static_cast<DWORD>(text.size() + 1));
  }
  std::vector<SpokenUtterance> spoken() const { return utterancesIn(wavFolder_); }
  SpokenUtterance lastSpoken() const {
    std::vector<SpokenUtterance> all = spoken();
    return all.empty() ? SpokenUtterance() : all.back();
  }

  // Asks the host for its voice settings dialog (posted: the test must stay
  // free to drive it) and waits until it shows; its window tree, or "".
  static std::string openVoiceSettings(HWND host, pid_t pid) {
    PostMessage(host, RegisterWindowMessage(quibo::kSpeechOptionsMessage), 0, 0);
    for (const auto until = waitLimit(); std::chrono::steady_clock::now() < until;) {
      std::optional<std::string> windows = platform::driver::remote::describe_windows(pid);
      // The dialog is recognized by its title in the description of the host's windows.
      if (windows && windows->find("語音設置") != std::string::npos) return *windows;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return "";
  }
  // A host whose windows cannot be described yields "", which dialogOpen() takes as no dialog.
  static std::string windowsOf(pid_t pid) { return platform::driver::remote::describe_windows(pid).value_or(""); }
  static bool dialogOpen(pid_t pid) { return windowsOf(pid).find("語音設置") != std::string::npos; }
  // True once `condition` holds (bounded wait). Keys reach the host through
  // its queue, after any request of ours, so a test waits for what they do.
  template <typename Condition>
  static bool eventually(Condition condition) {
    // The condition is tried before the first sleep, so one that already holds costs no delay.
    for (const auto until = waitLimit(); std::chrono::steady_clock::now() < until;) {
      if (condition()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
  static bool dialogClosed(pid_t pid) {
    return eventually([pid] { return !dialogOpen(pid); });
  }
  static bool shows(pid_t pid, const std::string& line) {
    return eventually([&] { return windowsOf(pid).find(line) != std::string::npos; });
  }
  // Keys to the host, in order.
  static void press(pid_t pid, std::initializer_list<unsigned> keys) {
    for (unsigned key : keys) platform::driver::remote::press_key(pid, key);
  }
  // The menu's items, by their place under the right soft key.
  static void chooseFromMenu(pid_t pid, int place) {
    press(pid, {VK_TSOFT2});
    // The menu opens on its first item, so the place is the number of Down presses: kBack takes
    // two, kListen none.
    for (int i = 0; i < place; ++i) press(pid, {VK_DOWN});
    press(pid, {VK_RETURN});
  }
  static constexpr int kListen = 0;
  static constexpr int kDefault = 1;
  static constexpr int kBack = 2;

  fs::path wavFolder_;
  std::vector<pid_t> started_;
};

TEST_F(SpeechHostProcessTest, ASpeakRequestIsAnsweredAndTheWordIsHeard) {
  pid_t host = startHost();
  ASSERT_GT(host, 0);
  HWND window = hostWindow();
  ASSERT_NE(window, nullptr);
  // The utterance is on disk by the time the answer arrives, so the folder can be read right away
  // without polling.
  EXPECT_EQ(speakText(window, "apple"), 1);
  std::vector<SpokenUtterance> words = spoken();
  ASSERT_EQ(words.size(), 1u);
  EXPECT_EQ(words[0].field("text"), "apple");
  EXPECT_EQ(words[0].field("voice"), "en+m1");
  EXPECT_GT(words[0].peak(), 2000);
  EXPECT_GT(words[0].seconds(), 0.2);
  EXPECT_FALSE(fs::exists(folders().root / "home" / ".config" / "pulse")) << "no sound server was reached";
}

TEST_F(SpeechHostProcessTest, RequestsWithoutTextOrBadOnesSpeakNothing) {
  pid_t host = startHost();
  ASSERT_GT(host, 0);
  HWND window = hostWindow();
  ASSERT_NE(window, nullptr);
  const char unterminated[] = {'p', 'e', 'a', 'r'};
  EXPECT_EQ(sendSpeak(window, quibo::kSpeakEnglish, nullptr, 0), 1) << "no text: answered, nothing spoken";
  // These four bytes hold no zero, so the text has no end inside the data and the request is
  // refused.
  EXPECT_EQ(sendSpeak(window, quibo::kSpeakEnglish, unterminated, sizeof unterminated), 0);
  EXPECT_EQ(speakText(window, "plum", 0x20000), 0) << "an unknown kind";
  // A good request after the refused ones shows that the host goes on serving, and the single
  // utterance found below shows that the others wrote nothing.
  EXPECT_EQ(speakText(window, "apple"), 1);
  std::vector<SpokenUtterance> words = spoken();
  ASSERT_EQ(words.size(), 1u);
  EXPECT_EQ(words[0].field("text"), "apple");
}

TEST_F(SpeechHostProcessTest, EachLanguageSpeaksWithItsSavedSettings) {
  // The values are language, voice, volume and speed. Voice 8 at speed 100 comes out as "grandpa"
  // with rate 450.
  ASSERT_TRUE(saveSpeechSettings({quibo::kSpeakEnglish, 8, 50, 100}));
  // Volume 25 doubles to espeak-ng's 50, and speed 0 becomes rate 80.
  ASSERT_TRUE(saveSpeechSettings({quibo::kSpeakJapanese, 2, 25, 0}));
  pid_t host = startHost();
  ASSERT_GT(host, 0);
  HWND window = hostWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(speakText(window, "apple"), 1);
  EXPECT_EQ(speakText(window, "\xA4\xE9\xA5\xBB", quibo::kSpeakJapanese), 1);  // 日本 in code page 950
  // Going back to English replaces the Japanese engine, so this checks that the saved English
  // voice is applied again and not just at the first start.
  EXPECT_EQ(speakText(window, "pear"), 1);
  std::vector<SpokenUtterance> words = spoken();
  ASSERT_EQ(words.size(), 3u);
  EXPECT_EQ(words[0].field("voice"), "en+grandpa");
  EXPECT_EQ(words[0].field("rate"), "450");
  EXPECT_EQ(words[1].field("voice"), "ja+f1");
  EXPECT_EQ(words[1].field("text"), "日本");
  EXPECT_EQ(words[1].field("volume"), "50");
  EXPECT_EQ(words[1].field("rate"), "80");
  EXPECT_EQ(words[2].field("voice"), "en+grandpa");
  // The limit is lower than in the other tests because the Japanese word is spoken at a quarter of
  // the volume scale.
  for (const SpokenUtterance& word : words) EXPECT_GT(word.peak(), 1000);
}

TEST_F(SpeechHostProcessTest, TheExitMessageAndCloseEachEndIt) {
  for (bool byExitMessage : {true, false}) {
    SCOPED_TRACE(byExitMessage ? "exit message" : "WM_CLOSE");
    pid_t host = startHost();
    ASSERT_GT(host, 0);
    HWND window = hostWindow();
    ASSERT_NE(window, nullptr);
    // RegisterWindowMessage gives the same number for the same string in every process, so the
    // host recognizes the message posted here.
    const UINT message = byExitMessage ? RegisterWindowMessage(quibo::kProcessExitMessage) : WM_CLOSE;
    EXPECT_TRUE(PostMessage(window, message, 0, 0));
    EXPECT_EQ(exitCode(host), 0);
    // The window has to be gone as well, or the next round's hostWindow() could find the old one.
    EXPECT_EQ(FindWindow(quibo::kSpeechHostWindowClass, nullptr), nullptr);
  }
}

TEST_F(SpeechHostProcessTest, ASecondStartEndsAtOnceAndTheFirstGoesOn) {
  pid_t first = startHost();
  ASSERT_GT(first, 0);
  HWND window = hostWindow();
  ASSERT_NE(window, nullptr);
  pid_t second = startHost();
  ASSERT_GT(second, 0);
  // The second host finds the mutex taken and returns 0 before it makes a window, so the lookup
  // below still gives the first one's handle.
  EXPECT_EQ(exitCode(second), 0);
  EXPECT_EQ(FindWindow(quibo::kSpeechHostWindowClass, nullptr), window);
  EXPECT_EQ(speakText(window, "still here"), 1);
  EXPECT_EQ(spoken().size(), 1u);
}

TEST_F(SpeechHostProcessTest, TheVoiceDialogShowsTheSavedChoiceAndKeepsANewOne) {
  ASSERT_TRUE(saveSpeechSettings({quibo::kSpeakEnglish, 8, 60, 40}));
  pid_t host = startHost();
  HWND window = hostWindow();
  ASSERT_NE(window, nullptr);
  const std::string shown = openVoiceSettings(window, host);
  ASSERT_NE(shown, "");
  // Rows count from 0 while voices count from 1, so voice 8 is row 7. Volume and speed begin at 0,
  // so there the row equals the value.
  EXPECT_NE(shown.find("row 7 \"老年男聲\" selected"), std::string::npos) << shown;
  EXPECT_NE(shown.find("row 60 \"60\" selected"), std::string::npos);
  EXPECT_NE(shown.find("row 40 \"40\" selected"), std::string::npos);
  EXPECT_NE(shown.find("row 3 \"成年男聲2\""), std::string::npos);
  press(host, {VK_RIGHT, VK_RIGHT});  // wraps round to the second voice
  // From row 7 the first press goes to row 0 and the second to row 1, which is voice 2.
  ASSERT_TRUE(shows(host, "row 1 \"成年女聲\" selected"));
  // The left soft key keeps the choice and closes the dialog.
  press(host, {VK_TSOFT1});
  ASSERT_TRUE(dialogClosed(host));
  std::optional<SpeechSettings> saved = loadSpeechSettings(quibo::kSpeakEnglish);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->voice, 2);
  // Only the voice was changed, so volume and speed must come back as they were saved before.
  EXPECT_EQ(saved->volume, 60);
  EXPECT_EQ(saved->speed, 40);
  EXPECT_EQ(speakText(window, "apple"), 1);
  // The running host uses the new choice without a restart, and volume 60 reaches espeak-ng as
  // 120.
  EXPECT_EQ(lastSpoken().field("voice"), "en+f1");
  EXPECT_EQ(lastSpoken().field("volume"), "120");
}

TEST_F(SpeechHostProcessTest, ListeningLeavesTheEngineAsItWasAndBackKeepsNothing) {
  pid_t host = startHost();
  HWND window = hostWindow();
  ASSERT_NE(window, nullptr);
  ASSERT_NE(openVoiceSettings(window, host), "");
  press(host, {VK_RIGHT, VK_RIGHT});  // the child's voice
  chooseFromMenu(host, kListen);
  // The keys are handled after press() returns, so the sample has to be waited for. Its text file
  // is written after the WAV, so once the text is readable the samples are whole.
  ASSERT_TRUE(eventually([this] { return lastSpoken().field("text") == "This is a test"; }));
  SpokenUtterance sample = lastSpoken();
  EXPECT_EQ(sample.field("text"), "This is a test");
  EXPECT_EQ(sample.field("voice"), "en+f5");
  EXPECT_EQ(sample.field("pitch"), "99");
  EXPECT_GT(sample.peak(), 2000);
  ASSERT_TRUE(dialogOpen(host));
  EXPECT_EQ(speakText(window, "apple"), 1) << "served while the dialog is open";
  // The sample used preset 3 with pitch 99; "m1" and pitch 50 show that the host's own voice was
  // put back after listening.
  EXPECT_EQ(lastSpoken().field("voice"), "en+m1");
  EXPECT_EQ(lastSpoken().field("pitch"), "50");
  chooseFromMenu(host, kBack);
  ASSERT_TRUE(dialogClosed(host));
  // Nothing was saved before the test, and leaving with Back must not create an entry.
  EXPECT_FALSE(loadSpeechSettings(quibo::kSpeakEnglish));
  EXPECT_EQ(speakText(window, "pear"), 1);
  EXPECT_EQ(lastSpoken().field("voice"), "en+m1");
}

TEST_F(SpeechHostProcessTest, TheDefaultVoiceIsHeardAtOnceAndBackRestoresTheSavedOne) {
  ASSERT_TRUE(saveSpeechSettings({quibo::kSpeakEnglish, 8, 30, 70}));
  pid_t host = startHost();
  HWND window = hostWindow();
  ASSERT_NE(window, nullptr);
  ASSERT_NE(openVoiceSettings(window, host), "");
  chooseFromMenu(host, kDefault);
  ASSERT_TRUE(shows(host, "row 0 \"成年男聲\" selected"));
  // The dialog is still open and nothing has been confirmed, yet requests already use the default
  // voice.
  EXPECT_EQ(speakText(window, "apple"), 1);
  EXPECT_EQ(lastSpoken().field("voice"), "en+m1");
  press(host, {VK_TBACK});
  ASSERT_TRUE(dialogClosed(host));
  EXPECT_EQ(speakText(window, "apple"), 1);
  // Back undoes the default in the running engine too: the voice is 8 again and the saved volume
  // 30 gives 60.
  EXPECT_EQ(lastSpoken().field("voice"), "en+grandpa");
  EXPECT_EQ(lastSpoken().field("volume"), "60");
  EXPECT_EQ(loadSpeechSettings(quibo::kSpeakEnglish)->voice, 8);
}

// The request is answered only when the dialog closes: a sender with a time
// limit gets no answer while it is open.
TEST_F(SpeechHostProcessTest, TheSettingsRequestWaitsForTheDialog) {
  pid_t host = startHost();
  HWND window = hostWindow();
  ASSERT_NE(window, nullptr);
  const UINT options = RegisterWindowMessage(quibo::kSpeechOptionsMessage);
  std::uintptr_t answer = 99;
  // A result of 0 means that the 300 ms ran out. The request itself is not withdrawn, so the
  // dialog is open afterwards.
  EXPECT_EQ(SendMessageTimeout(window, options, 0, 0, SMTO_NORMAL, 300, &answer), 0);
  EXPECT_TRUE(dialogOpen(host));
  press(host, {VK_TSOFT1});
  EXPECT_TRUE(dialogClosed(host));
  // An ordinary request afterwards shows that the host came through a sender that had stopped
  // waiting.
  EXPECT_EQ(speakText(window, "apple"), 1);
}

// The dialog at both screen sizes, saved for a look (SPEECHHOST_SCREENSHOTS
// names the folder; otherwise the test's own).
TEST_F(SpeechHostProcessTest, TheVoiceDialogFillsBothScreens) {
  const char* chosen = std::getenv("SPEECHHOST_SCREENSHOTS");
  const fs::path folder = chosen != nullptr ? fs::path(chosen) : folders().root / "screens";
  fs::create_directories(folder);
  for (const char* screen : {"240", "176"}) {
    SCOPED_TRACE(screen);
    ::setenv("WORDSEEK_SCREEN", screen, 1);
    // The child gets its copy of the environment at the spawn, so the screen size needs to be set
    // only around this call and does not affect the test process later.
    pid_t host = startHost();
    ::unsetenv("WORDSEEK_SCREEN");
    HWND window = hostWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(openVoiceSettings(window, host), "");
    const fs::path picture = folder / (std::string("voice-settings-") + screen + ".png");
    EXPECT_TRUE(platform::driver::remote::save_png(host, nullptr, picture.string()));
    // A bound on the file size catches an empty picture; what it shows is left to the eye.
    EXPECT_GT(fs::file_size(picture), 1000u);
    chooseFromMenu(host, kBack);
    EXPECT_TRUE(dialogClosed(host));
    // The first host must have ended before the next round, because a second one started beside it
    // would find the mutex and quit at once.
    PostMessage(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(exitCode(host), 0);
  }
}

}  // namespace
}  // namespace speechhost
