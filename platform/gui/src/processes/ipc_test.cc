#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/gui_driver.h"
#include "platform/win_shell.h"
#include "platform/win_user.h"
#include "test_env.h"

extern char** environ;

namespace {

// Starts a program with this process's environment plus `extra` settings.
pid_t launch(const char* path, std::vector<std::string> extra = {}) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.push_back(*e);
  env.insert(env.end(), extra.begin(), extra.end());
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = 0;
  char* argv[] = {const_cast<char*>(path), nullptr};
  if (posix_spawn(&pid, path, nullptr, nullptr, argv, envp.data()) != 0) return 0;
  return pid;
}

// The bound of the waits for another process: generous, as a loaded machine
// (or the sanitizer build) may take seconds to start a program or end it.
constexpr std::chrono::seconds kPeerPatience{30};

// Waits (bounded) for a window of the class to appear in another process.
HWND wait_for_window(const char16_t* cls) {
  const auto deadline = std::chrono::steady_clock::now() + kPeerPatience;
  while (std::chrono::steady_clock::now() < deadline) {
    if (HWND h = FindWindow(cls, nullptr)) return h;
    platform::driver::pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return nullptr;
}

int wait_exit(pid_t pid) {
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + kPeerPatience;
  while (std::chrono::steady_clock::now() < deadline) {
    platform::driver::pump();
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  return -2;
}

// Ends a child that a failed test left running.
struct Reaper {
  pid_t pid;
  ~Reaper() {
    if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
  }
};

// A test with the peer program running and its window found; the peer is
// killed with the test if it has not ended.
class CrossProcessPeer : public ::testing::Test {
 protected:
  void SetUp() override {
    pid = launch(WS_IPC_PEER);
    ASSERT_GT(pid, 0);
    reaper.pid = pid;
    peer = wait_for_window(u"IpcPeer");
    ASSERT_NE(peer, nullptr);
  }
  pid_t pid = 0;
  Reaper reaper{0};
  HWND peer = nullptr;
};

UINT g_back = 0;
LRESULT home_proc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == g_back) return 100;
  return DefWindowProc(h, m, w, l);
}

TEST(CrossProcess, FindSendCopyDataAndClose) {
  g_back = RegisterWindowMessage(u"WM_TEST_BACK");
  WNDCLASS wc;
  wc.lpfnWndProc = home_proc;
  wc.lpszClassName = u"IpcHome";
  RegisterClass(&wc);
  HWND home = CreateWindow(u"IpcHome", u"home", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(FindWindow(u"IpcPeer", nullptr), nullptr);

  pid_t pid = launch(WS_IPC_PEER);
  ASSERT_GT(pid, 0);
  Reaper reaper{pid};
  HWND peer = wait_for_window(u"IpcPeer");
  ASSERT_NE(peer, nullptr);
  EXPECT_EQ(platform::driver::remote::process_of(peer), pid);
  EXPECT_TRUE(IsWindow(peer));
  WCHAR buf[16];
  EXPECT_EQ(GetClassName(peer, buf, 16), 7);
  EXPECT_EQ(std::u16string(buf), u"IpcPeer");
  EXPECT_EQ(FindWindow(u"IpcPeer", u"peer"), peer);
  EXPECT_EQ(FindWindow(u"IpcPeer", u"other"), nullptr);

  UINT twice = RegisterWindowMessage(u"WM_TEST_DOUBLE");
  EXPECT_EQ(SendMessage(peer, twice, 21, 0), 42);

  // The peer asks back before answering: this process must serve that.
  const unsigned char word[] = {1, 2, 3};
  COPYDATASTRUCT cds;
  cds.dwData = 0x10000;
  cds.cbData = sizeof word;
  cds.lpData = word;
  EXPECT_EQ(SendMessage(peer, WM_COPYDATA, reinterpret_cast<WPARAM>(home), reinterpret_cast<LPARAM>(&cds)),
            0x10000 + 6 + 100);
  EXPECT_FALSE(PostMessage(peer, WM_COPYDATA, 0, 0)) << "copy data cannot be posted";

  EXPECT_TRUE(PostMessage(peer, WM_CLOSE, 0, 0));
  EXPECT_EQ(wait_exit(pid), 3);
  EXPECT_FALSE(IsWindow(peer));
  EXPECT_EQ(FindWindow(u"IpcPeer", nullptr), nullptr);
  EXPECT_EQ(SendMessage(peer, twice, 1, 0), 0) << "a gone peer answers nothing";
  DestroyWindow(home);
}

TEST_F(CrossProcessPeer, MessagesWhosePointersCannotCrossAreRefused) {
  UINT twice = RegisterWindowMessage(u"WM_TEST_DOUBLE");
  // An address of this process means nothing in the peer: the peer must
  // neither read nor write through it.
  WCHAR text[16] = u"changed";
  EXPECT_EQ(SendMessage(peer, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)), 0);
  EXPECT_EQ(SendMessage(peer, WM_GETTEXT, 16, reinterpret_cast<LPARAM>(text)), 0);
  EXPECT_FALSE(PostMessage(peer, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)));
  EXPECT_EQ(SendMessage(peer, twice, 4, 0), 8) << "the peer still answers";
  WCHAR title[16] = {};
  EXPECT_EQ(GetWindowText(peer, title, 16), 4);
  EXPECT_EQ(std::u16string(title), u"peer");
  EXPECT_TRUE(PostMessage(peer, WM_CLOSE, 0, 0));
  EXPECT_EQ(wait_exit(pid), 3);
}

// Milliseconds since start, unscaled.
long long elapsed_ms(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
}

TEST_F(CrossProcessPeer, AHungPeerFreezesNoCaller) {
  UINT twice = RegisterWindowMessage(u"WM_TEST_DOUBLE");
  UINT hang = RegisterWindowMessage(u"WM_TEST_HANG");
  std::uintptr_t result = 99;
  EXPECT_TRUE(SendMessageTimeout(peer, twice, 4, 0, SMTO_ABORTIFHUNG, 1000, &result));
  EXPECT_EQ(result, 8u);

  auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(SendMessageTimeout(peer, hang, 0, 0, SMTO_ABORTIFHUNG, 300, &result));
  EXPECT_EQ(result, 0u);
  EXPECT_LT(elapsed_ms(start), 1500) << "ended at its limit";

  // The peer is stuck in its handler now: whatever else asks it gets no
  // answer, within the short limits of finding, asking and posting.
  start = std::chrono::steady_clock::now();
  EXPECT_FALSE(SendMessageTimeout(peer, twice, 1, 0, SMTO_NORMAL, 200, &result));
  EXPECT_EQ(FindWindow(u"IpcPeer", nullptr), nullptr);
  EXPECT_FALSE(PostMessage(peer, WM_CLOSE, 0, 0));
  EXPECT_LT(elapsed_ms(start), 8000);
  kill(pid, SIGKILL);
}

TEST_F(CrossProcessPeer, ASendEndsWhenThePeerIsKilled) {
  UINT hang = RegisterWindowMessage(u"WM_TEST_HANG");
  std::thread killer([target = pid] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    kill(target, SIGKILL);
  });
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(SendMessage(peer, hang, 0, 0), 0);
  EXPECT_LT(elapsed_ms(start), 5000);
  killer.join();
  EXPECT_FALSE(IsWindow(peer));
}

TEST_F(CrossProcessPeer, ASendWaitsForThePeersDialog) {
  UINT dialog = RegisterWindowMessage(u"WM_TEST_DIALOG");
  // Longer than every short limit: a plain send waits while the peer lives.
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(SendMessage(peer, dialog, 2500, 0), 5);
  EXPECT_GE(elapsed_ms(start), 2000);
  EXPECT_TRUE(PostMessage(peer, WM_CLOSE, 0, 0));
  EXPECT_EQ(wait_exit(pid), 3);
}

TEST_F(CrossProcessPeer, OnlyMessagesMeantToCrossAreCarried) {
  std::uintptr_t result = 0;
  for (UINT msg : {WM_COMMAND, WM_KEYDOWN, WM_CHAR, WM_HOTKEY, WM_USER, WM_USER + 100, WM_TIMER, WM_DESTROY}) {
    EXPECT_FALSE(SendMessageTimeout(peer, msg, 0, 0, SMTO_NORMAL, 1000, &result)) << msg;
    EXPECT_FALSE(PostMessage(peer, msg, 0, 0)) << msg;
  }
  EXPECT_TRUE(SendMessageTimeout(peer, WM_NULL, 0, 0, SMTO_NORMAL, 1000, &result));
  EXPECT_TRUE(IsWindow(peer)) << "nothing refused reached it";
  EXPECT_TRUE(PostMessage(peer, WM_CLOSE, 0, 0));
  EXPECT_EQ(wait_exit(pid), 3);
}

TEST(CrossProcess, DemoIsDrivenHeadlessFromAnotherProcess) {
  pid_t pid = launch(WS_DEMO);
  ASSERT_GT(pid, 0);
  Reaper reaper{pid};
  HWND frame = wait_for_window(u"PlatformDemo");
  ASSERT_NE(frame, nullptr);
  namespace remote = platform::driver::remote;
  auto wait_for = [&](const std::string& needle, bool present) {
    std::string last;
    const auto deadline = std::chrono::steady_clock::now() + kPeerPatience;
    while (std::chrono::steady_clock::now() < deadline) {
      auto tree = remote::describe_windows(pid);
      if (tree && (tree->find(needle) != std::string::npos) == present) return *tree;
      if (tree) last = *tree;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ADD_FAILURE() << "timed out waiting for " << needle << " in\n" << last;
    return std::string();
  };
  std::string tree = wait_for("[40001] \"加入\"", true);
  EXPECT_NE(tree.find("EDIT \"\" visible focus"), std::string::npos) << tree;

  ASSERT_TRUE(remote::type_text(pid, u"word 字"));
  tree = wait_for("EDIT \"word 字\"", true);
  ASSERT_NE(tree.find("EDIT \"word 字\""), std::string::npos) << tree;
  // The left soft key moves the text into the list.
  ASSERT_TRUE(remote::press_key(pid, VK_TSOFT1));
  tree = wait_for("row 0 \"word 字\"", true);
  EXPECT_NE(tree.find("EDIT \"\" visible focus"), std::string::npos) << tree;
  // Taps at points of the phone screen move the focus to the list and back
  // to the text box.
  int left = 0, top = 0;
  ASSERT_EQ(std::sscanf(tree.c_str() + tree.find("PlatformDemo \"Demo"), "PlatformDemo \"%*[^\"]\" visible (%d,%d",
                        &left, &top),
            2)
      << tree;
  auto tap = [&](int x, int y) {
    return remote::pointer(pid, platform::driver::Pointer::kLeftDown, left + x, top + y) &&
           remote::pointer(pid, platform::driver::Pointer::kLeftUp, left + x, top + y);
  };
  ASSERT_TRUE(tap(40, 100));
  wait_for("ListView \"\" visible focus", true);
  ASSERT_TRUE(tap(40, 12));
  tree = wait_for("EDIT \"\" visible focus", true);

  std::string shot = (platform::gui::testing::test_folder() / "demo.png").string();
  ASSERT_TRUE(remote::save_png(pid, nullptr, shot));
  EXPECT_GT(std::filesystem::file_size(shot), 100u);

  // "功能表" → "關於" shows the message box; Enter closes it.
  remote::press_key(pid, VK_TSOFT2);
  remote::press_key(pid, '2');
  tree = wait_for("MessageBox \"Demo\" visible", true);
  EXPECT_NE(tree.find("MessageBox \"Demo\" visible"), std::string::npos) << tree;
  remote::press_key(pid, VK_RETURN);
  tree = wait_for("MessageBox", false);
  EXPECT_EQ(tree.find("MessageBox"), std::string::npos) << tree;

  // Back erases in the text box (the bar hands it on).
  remote::type_text(pid, u"ab");
  remote::press_key(pid, VK_TBACK);
  tree = wait_for("EDIT \"a\"", true);
  EXPECT_NE(tree.find("EDIT \"a\""), std::string::npos) << tree;

  // "功能表" → "退出".
  remote::press_key(pid, VK_TSOFT2);
  remote::press_key(pid, '3');
  EXPECT_EQ(wait_exit(pid), 0);
}

TEST(CrossProcess, NarrowScreenOnTheDesktopDisplay) {
  // SDL's off-screen video driver stands in for a desktop; without it the
  // program falls back to headless, which the first line tells.
  pid_t pid = launch(WS_DEMO, {"WORDSEEK_DISPLAY=sdl", "SDL_VIDEODRIVER=offscreen", "WORDSEEK_SCREEN=176"});
  ASSERT_GT(pid, 0);
  Reaper reaper{pid};
  HWND frame = wait_for_window(u"PlatformDemo");
  ASSERT_NE(frame, nullptr);
  auto tree = platform::driver::remote::describe_windows(pid);
  ASSERT_TRUE(tree);
  EXPECT_TRUE(tree->rfind("display sdl 176x220", 0) == 0 || tree->rfind("display headless 176x220", 0) == 0) << *tree;
  // The frame fills the narrow work area (the title counts seconds, so only its start is known).
  auto line = tree->substr(tree->find("PlatformDemo \"Demo"));
  EXPECT_NE(line.substr(0, line.find('\n')).find("visible (0,18,176,200)"), std::string::npos) << *tree;
  std::string shot = (platform::gui::testing::test_folder() / "窄螢幕.png").string();  // a path beyond ASCII
  ASSERT_TRUE(platform::driver::remote::save_png(pid, nullptr, shot));
  std::ifstream in(shot, std::ios::binary);
  unsigned char head[24] = {};
  in.read(reinterpret_cast<char*>(head), 24);
  EXPECT_EQ(head[19], 176);
  EXPECT_EQ(head[23], 220);
  EXPECT_TRUE(PostMessage(frame, WM_CLOSE, 0, 0));
  EXPECT_EQ(wait_exit(pid), 0);
}

}  // namespace
