/*
 * Drives a frame window and its soft-key bar with key presses and checks what reaches the window
 * procedures. The fixture builds the frame, a two-key menu and the bar for each test; frame_proc
 * records commands and hot keys in globals, which SetUp clears. Both are posted, so a test pumps
 * messages after its keys before it looks at the globals. The message box tests instead post to a
 * second window, whose peek_proc answers from inside the box's own loop. The clipboard test
 * creates no window and runs outside the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/code_page.h"
#include "platform/gui_driver.h"
#include "platform/win_controls.h"
#include "platform/win_gdi.h"
#include "platform/win_resources.h"
#include "platform/win_shell.h"
#include "platform/win_user.h"
#include "test_env.h"

namespace {

std::vector<UINT> g_commands;
std::vector<LPARAM> g_hotkeys;

LRESULT frame_proc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_COMMAND) g_commands.push_back(LOWORD(w));
  if (m == WM_HOTKEY) {
    g_hotkeys.push_back(l);
    // Passing the key on is the program's part of the override: the bar has only told the owner,
    // and the text box gets its Back from here.
    SHSendBackToFocusWindow(m, w, l);
  }
  return DefWindowProc(h, m, w, l);
}

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_commands.clear();
    g_hotkeys.clear();
    WNDCLASS wc;
    wc.lpfnWndProc = frame_proc;
    wc.lpszClassName = u"ShellFrame";
    wc.hbrBackground = GetStockObject(WHITE_BRUSH);
    RegisterClass(&wc);
    module_ = platform::resources::module(u"shell-test");
    // The first item becomes the left soft key and sends 32783; the second has a submenu and
    // becomes the right one, its middle entry greyed for the popup test.
    platform::resources::add_menu(
        module_, 128,
        {{32783, u"查詢", 0, {}},
         {0,
          u"功能表",
          MF_POPUP,
          {{32782, u"自建字庫", 0, {}}, {32781, u"新字擴充", MF_GRAYED, {}}, {57665, u"退出", 0, {}}}}});
    frame_ = CreateWindow(u"ShellFrame", u"Quibo", WS_VISIBLE, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0, nullptr, nullptr,
                          module_, nullptr);
    SHMENUBARINFO mb;
    mb.hwndParent = frame_;
    mb.nToolBarId = 128;
    mb.hInstRes = module_;
    ASSERT_TRUE(SHCreateMenuBar(&mb));
    bar_ = mb.hwndMB;
    SetFocus(frame_);
  }
  void TearDown() override {
    DestroyWindow(frame_);
    // Handles what the destruction and the test left queued, so that it does not reach the next
    // test.
    platform::driver::pump();
  }
  HINSTANCE module_ = nullptr;
  HWND frame_ = nullptr;
  HWND bar_ = nullptr;
};

TEST_F(ShellTest, LeftSoftKeySendsItsCommandUnlessDisabled) {
  EXPECT_EQ(SHFindMenuBar(frame_), bar_);
  platform::driver::press_key(VK_TSOFT1);
  platform::driver::pump();
  EXPECT_EQ(g_commands, std::vector<UINT>{32783});
  TBBUTTONINFO info;
  info.dwMask = TBIF_STATE;
  // A reply of 0 means the button was found and -1 that it was not; info then holds the state,
  // which is changed and written back under the same command id.
  ASSERT_EQ(SendMessage(bar_, TB_GETBUTTONINFO, 32783, reinterpret_cast<LPARAM>(&info)), 0);
  EXPECT_TRUE(info.fsState & TBSTATE_ENABLED);
  info.fsState &= ~TBSTATE_ENABLED;
  SendMessage(bar_, TB_SETBUTTONINFO, 32783, reinterpret_cast<LPARAM>(&info));
  platform::driver::press_key(VK_TSOFT1);
  platform::driver::pump();
  EXPECT_EQ(g_commands.size(), 1u);
  EXPECT_NE(platform::driver::describe_windows().find("[32783] \"查詢\" greyed"), std::string::npos);
}

TEST_F(ShellTest, RightSoftKeyOpensThePopupAndGreyedItemsAreSkipped) {
  // The second Down walks onto the greyed item and on to "退出"; Enter
  // picks it (a greyed item could not be picked).
  platform::driver::press_key(VK_TSOFT2);
  // These keys wait in the queue until pump() opens the popup, whose nested loop then takes them
  // in order.
  platform::driver::press_key(VK_DOWN);
  platform::driver::press_key(VK_DOWN);
  platform::driver::press_key(VK_RETURN);
  platform::driver::pump();
  ASSERT_EQ(g_commands.size(), 1u);
  EXPECT_EQ(g_commands[0], 57665u);
  // Digits pick directly; Back leaves without a command.
  platform::driver::press_key(VK_TSOFT2);
  platform::driver::press_key('1');
  platform::driver::pump();
  EXPECT_EQ(g_commands.back(), 32782u);
  platform::driver::press_key(VK_TSOFT2);
  platform::driver::press_key(VK_TBACK);
  platform::driver::pump();
  EXPECT_EQ(g_commands.size(), 2u);
  EXPECT_EQ(GetFocus(), frame_) << "focus comes back after the popup";
}

TEST_F(ShellTest, BackOverrideIsForwardedToTheFocusedTextBox) {
  HWND edit = CreateWindow(WC_EDIT, u"abc", WS_CHILD | WS_VISIBLE, 0, 0, 100, 20, frame_, nullptr, nullptr, nullptr);
  SetFocus(edit);
  // The low word names the flags to change and the high word their new values, so this switches
  // both on.
  SendMessage(bar_, SHCMBM_OVERRIDEKEY, VK_TBACK,
              MAKELPARAM(SHMBOF_NODEFAULT | SHMBOF_NOTIFY, SHMBOF_NODEFAULT | SHMBOF_NOTIFY));
  platform::driver::press_key(VK_TBACK);
  platform::driver::pump();
  // Both hot keys reach the edit box through frame_proc, as WM_KEYDOWN and WM_KEYUP, yet one
  // character goes: "abc" becomes "ab".
  ASSERT_EQ(g_hotkeys.size(), 2u) << "press and release";
  EXPECT_EQ(HIWORD(std::uintptr_t(g_hotkeys[0])), VK_TBACK);
  WCHAR buf[8];
  GetWindowText(edit, buf, 8);
  EXPECT_EQ(std::u16string(buf), u"ab");
}

std::string g_seen;
// Takes the key to press in wParam, so one procedure serves every case. It records the screen
// while the box is still up, then presses that key to end the box's loop.
LRESULT peek_proc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_USER) {
    // Runs inside the message box's loop: read the screen, then answer.
    g_seen = platform::driver::describe_windows();
    auto shot = platform::driver::capture_screen(h);
    g_seen += shot.count(0xD02020) > 20 ? "stop-icon\n" : "";
    platform::driver::press_key(UINT(w));
    return 0;
  }
  return DefWindowProc(h, m, w, l);
}

TEST_F(ShellTest, MessageBoxesAnswerWithTheirKeys) {
  WNDCLASS wc;
  wc.lpfnWndProc = peek_proc;
  wc.lpszClassName = u"Peek";
  RegisterClass(&wc);
  HWND peek = CreateWindow(u"Peek", u"", WS_CHILD, 0, 0, 1, 1, frame_, nullptr, nullptr, nullptr);
  struct Case {
    UINT type;
    UINT key;
    int expected;
  };
  const Case cases[] = {
      {MB_OK | MB_ICONSTOP, VK_RETURN, IDOK},
      {MB_OK | MB_ICONSTOP, VK_TBACK, IDOK},
      {MB_OKCANCEL | MB_ICONQUESTION, VK_TBACK, IDCANCEL},
      {MB_OKCANCEL, VK_TSOFT1, IDOK},
      {MB_OKCANCEL, VK_TSOFT2, IDCANCEL},
      {MB_OKCANCEL | MB_DEFBUTTON2, VK_RETURN, IDCANCEL},
  };
  for (const Case& c : cases) {
    // Posted beforehand because MessageBox does not return until answered; its loop delivers this
    // message.
    PostMessage(peek, WM_USER, c.key, 0);
    EXPECT_EQ(MessageBox(frame_, u"open book error!", u"Quibo", c.type), c.expected) << c.type << " " << c.key;
    EXPECT_NE(g_seen.find("MessageBox \"Quibo\" visible"), std::string::npos);
    // The mask keeps just the icon bits: MB_OKCANCEL | MB_ICONQUESTION gives 0x20, MB_ICONSTOP
    // 0x10, and the button bits drop out.
    if ((c.type & 0xF0) == MB_ICONSTOP) {
      EXPECT_NE(g_seen.find("stop-icon"), std::string::npos);
    }
  }
  EXPECT_EQ(FindWindow(kMessageBoxClass, nullptr), nullptr) << "gone afterwards";
  EXPECT_EQ(GetFocus(), frame_);
}

TEST_F(ShellTest, HeadlessMessageBoxesTellTheLogWhatTheyWaitFor) {
  WNDCLASS wc;
  wc.lpfnWndProc = peek_proc;
  wc.lpszClassName = u"Peek";
  RegisterClass(&wc);
  HWND peek = CreateWindow(u"Peek", u"", WS_CHILD, 0, 0, 1, 1, frame_, nullptr, nullptr, nullptr);
  PostMessage(peek, WM_USER, VK_RETURN, 0);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(MessageBox(frame_, u"找不到書檔", u"Quibo", MB_OK | MB_ICONSTOP), IDOK);
  std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("MessageBox \"Quibo\": 找不到書檔"), std::string::npos) << log;
}

TEST(Clipboard, KeepsTheTextOfEitherForm) {
  auto ansi = platform::fromUtf16(platform::kCodePageAnsi, u"中文 word");
  ASSERT_TRUE(ansi);
  std::string bytes = *ansi + '\0';
  const std::u16string wide = u"寬字 text";
  auto set_unicode = [&] { return SetClipboardData(CF_UNICODETEXT, wide.c_str(), (wide.size() + 1) * 2); };
  auto set_ansi = [&] { return SetClipboardData(CF_TEXT, bytes.data(), bytes.size()); };
  struct Case {
    std::vector<int> steps;  // 8: 8-bit text, 16: UTF-16 text
    std::u16string expected;
  } cases[] = {
      {{8}, u"中文 word"},
      {{16}, wide},
      {{16, 8}, wide},
      {{8, 16}, wide},
  };
  // In {16, 8} the later 8-bit text is accepted but not published, because the exact UTF-16 form
  // is already there; in {8, 16} the wide text replaces the first.
  for (const Case& c : cases) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_TRUE(EmptyClipboard());
    for (int step : c.steps) EXPECT_TRUE(step == 8 ? set_ansi() : set_unicode());
    EXPECT_TRUE(CloseClipboard());
    EXPECT_EQ(GetClipboardText(), c.expected) << c.steps.size() << " steps, first " << c.steps[0];
  }
  // The last case left the wide text in place; the refused calls from here on must not disturb it,
  // which the final check confirms.
  EXPECT_FALSE(set_unicode()) << "closed";
  EXPECT_FALSE(EmptyClipboard());
  ASSERT_TRUE(OpenClipboard(nullptr));
  EXPECT_FALSE(OpenClipboard(nullptr)) << "one opener at a time";
  EXPECT_FALSE(SetClipboardData(2, bytes.data(), bytes.size())) << "not a text form";
  EXPECT_TRUE(CloseClipboard());
  EXPECT_EQ(GetClipboardText(), wide) << "a failed call changes nothing";
}

}  // namespace
