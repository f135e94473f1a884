/*
 * Checks that a WS_EX_APPWINDOW popup has a screen of its own size, gets mouse input through a
 * picture child and shows its message box inside itself, and that ShellExecute tells documents
 * from programs. The fixture makes a black 400 by 300 window for each test, and its procedure logs
 * mouse messages in g_mouse. The ShellExecute test points WORDSEEK_OPEN_COMMAND at small shell
 * scripts that log their arguments, then compares the logs.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/code_page.h"
#include "platform/gui_driver.h"
#include "platform/win_controls.h"
#include "platform/win_gdi.h"
#include "platform/win_shell.h"
#include "platform/win_user.h"
#include "test_env.h"

namespace {

std::vector<std::string> g_mouse;

// An entry is the decimal message number, the position and " down" when MK_LBUTTON is set: 512 is
// WM_MOUSEMOVE, 513 WM_LBUTTONDOWN and 514 WM_LBUTTONUP.
LRESULT desktop_proc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_MOUSEMOVE || m == WM_LBUTTONDOWN || m == WM_LBUTTONUP)
    g_mouse.push_back(std::to_string(m) + " " + std::to_string(GET_X_LPARAM(l)) + "," +
                      std::to_string(GET_Y_LPARAM(l)) + (w & MK_LBUTTON ? " down" : ""));
  return DefWindowProc(h, m, w, l);
}

class DesktopWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_mouse.clear();
    WNDCLASS wc;
    wc.lpfnWndProc = desktop_proc;
    wc.lpszClassName = u"DesktopPicture";
    wc.hbrBackground = GetStockObject(BLACK_BRUSH);
    // This runs again for each test in the same process, so its result is not checked; the
    // assertion on window_ is what counts.
    RegisterClass(&wc);
    window_ = CreateWindowEx(WS_EX_APPWINDOW, u"DesktopPicture", u"picture", WS_VISIBLE | WS_POPUP, 0, 0, 400, 300,
                             nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window_, nullptr);
  }
  void TearDown() override {
    // The pump after this clears messages still queued, so that they don't reach the next test
    // through the shared window system.
    DestroyWindow(window_);
    platform::driver::pump();
  }
  HWND window_ = nullptr;
};

TEST_F(DesktopWindowTest, IsItsOwnScreenWithoutThePhonesFrame) {
  auto screen = platform::driver::capture_screen(window_);
  EXPECT_EQ(screen.width, 400);
  EXPECT_EQ(screen.height, 300);
  EXPECT_EQ(screen.at(0, 0), 0u) << "no status strip over it";
  EXPECT_EQ(screen.at(399, 299), 0u) << "no soft-key band";
}

TEST_F(DesktopWindowTest, MouseMovesGoThroughPicturesToTheWindow) {
  // The picture covers 10,10 to 110,60. The points 20,30 and 21,30 are therefore on it and 200,150
  // is not, yet all are expected in the window's own coordinates.
  HWND picture = CreateWindow(WC_STATIC, u"", WS_CHILD | WS_VISIBLE | SS_BITMAP, 10, 10, 100, 50, window_, nullptr,
                              nullptr, nullptr);
  ASSERT_NE(picture, nullptr);
  platform::driver::mouse_move(window_, 20, 30);
  platform::driver::mouse_down(window_, 21, 30);
  platform::driver::mouse_move(window_, 200, 150, true);
  platform::driver::mouse_up(window_, 200, 150);
  platform::driver::pump();
  std::vector<std::string> expected = {"512 20,30", "513 21,30 down", "512 200,150 down", "514 200,150"};
  EXPECT_EQ(g_mouse, expected);
}

// Carries the image out of the timer callback, which has to be a lambda without captures to
// convert to a function pointer.
platform::driver::Image g_seen;

TEST_F(DesktopWindowTest, ItsMessageBoxIsShownInsideIt) {
  // Inside the box's loop: look at the screen, then answer.
  SetTimer(window_, 1, 1, [](HWND h, UINT, UINT id, DWORD) {
    // Stopped first, so the timer can't fire a second time while the box is still open.
    KillTimer(h, id);
    g_seen = platform::driver::capture_screen(h);
    platform::driver::press_key(VK_RETURN);
  });
  EXPECT_EQ(MessageBox(window_, u"找不到檔案", u"Install", MB_OK), IDOK);
  ASSERT_EQ(g_seen.width, 400) << "still its own size";
  ASSERT_EQ(g_seen.height, 300);
  RECT box = g_seen.extent(0);
  EXPECT_GT(box.left, 40) << "centred, not at the phone's work area";
  EXPECT_LT(box.right, 360);
  EXPECT_GT(box.top, 20);
  EXPECT_LT(box.bottom, 290) << "its soft keys under it, inside the window";
}

std::string read_all(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A stand-in for the desktop's handler: it writes down what it was given
// and answers with the exit status its name asks for.
std::string make_opener(const std::string& name, int exit_status, const std::string& log) {
  std::string path = (platform::gui::testing::test_folder() / name).string();
  std::ofstream(path) << "#!/bin/sh\necho \"$@\" >> '" << log << "'\nexit " << exit_status << "\n";
  // The script is run directly through its #! line, which needs the execute bit.
  chmod(path.c_str(), 0700);
  return path;
}

TEST(ShellExecute, DocumentsGoToTheDesktopsHandlerAndProgramsStart) {
  std::string folder = platform::gui::testing::test_folder().string();
  std::string log = folder + "/opened.log";
  std::string manual = folder + "/manual.pdf";
  std::ofstream(manual) << "%PDF";
  setenv("WORDSEEK_OPEN_COMMAND", make_opener("opener-ok", 0, log).c_str(), 1);
  EXPECT_GT(
      ShellExecute(nullptr, u"open", u"manual.pdf", nullptr, platform::utf16FromUtf8(folder).c_str(), SW_SHOWNORMAL),
      32);
  // The full path in the log shows that the relative name was resolved against the folder
  // argument.
  EXPECT_EQ(read_all(log), manual + "\n");
  EXPECT_EQ(ShellExecute(nullptr, u"open", u"missing.pdf", nullptr, platform::utf16FromUtf8(folder).c_str(), SW_SHOW),
            SE_ERR_FNF);
  EXPECT_EQ(ShellExecute(nullptr, u"print", platform::utf16FromUtf8(manual).c_str(), nullptr, nullptr, SW_SHOW),
            SE_ERR_NOASSOC);

  setenv("WORDSEEK_OPEN_COMMAND", make_opener("opener-fails", 3, log).c_str(), 1);
  EXPECT_EQ(ShellExecute(nullptr, nullptr, platform::utf16FromUtf8(manual).c_str(), nullptr, nullptr, SW_SHOW),
            SE_ERR_NOASSOC)
      << "no handler for the kind";
  setenv("WORDSEEK_OPEN_COMMAND", (folder + "/no-such-opener").c_str(), 1);
  EXPECT_EQ(ShellExecute(nullptr, nullptr, platform::utf16FromUtf8(manual).c_str(), nullptr, nullptr, SW_SHOW),
            SE_ERR_NOASSOC);

  // A program is started, not opened.
  std::string started = folder + "/started.log";
  std::string program = make_opener("setup", 0, started);
  EXPECT_GT(ShellExecute(nullptr, u"open", platform::utf16FromUtf8(program).c_str(), nullptr, nullptr, SW_SHOW), 32);
  // A loaded machine may take seconds to start it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // The program runs on its own after ShellExecute returns, so its log is polled. A log that
  // doesn't exist yet reads as empty, like one without content.
  while (read_all(started).empty() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(read_all(started), "\n") << "started with no arguments";
  // The environment belongs to the whole process, so later tests would inherit the setting.
  unsetenv("WORDSEEK_OPEN_COMMAND");
}

}  // namespace
