// Pointer input as programs see it: targets, WM_SETCURSOR, flags, double
// clicks, capture, the pointer position and the key state.
#include <gtest/gtest.h>

#include <vector>

#include "platform/gui_driver.h"
#include "platform/win_gdi.h"
#include "platform/win_user.h"
#include "test_env.h"

namespace {

// One message as the window procedure received it, in order of arrival.
struct Heard {
  HWND window;
  UINT msg;
  WPARAM wParam;
  LPARAM lParam;
};
std::vector<Heard> g_heard;
// When set, the frame answers WM_SETCURSOR itself. SetUp clears it, so a test that sets it does
// not affect the next.
bool g_parent_takes_cursor = false;

LRESULT CALLBACK_pointer(HWND h, UINT m, WPARAM w, LPARAM l) {
  // The range runs from WM_MOUSEMOVE through the left button messages, including the double click,
  // to WM_RBUTTONUP.
  if (m == WM_SETCURSOR || (m >= WM_MOUSEMOVE && m <= WM_RBUTTONUP)) g_heard.push_back({h, m, w, l});
  // Only a window without a parent answers TRUE. The child's own WM_SETCURSOR goes on to
  // DefWindowProc, which offers it to the parent first.
  if (m == WM_SETCURSOR && g_parent_takes_cursor && !GetParent(h)) return TRUE;
  return DefWindowProc(h, m, w, l);
}

// Two classes share one procedure and cursor and differ only in CS_DBLCLKS, so a difference in
// what their windows hear comes from that style.
void register_classes() {
  WNDCLASS wc;
  wc.lpfnWndProc = CALLBACK_pointer;
  wc.lpszClassName = u"PointerPlain";
  wc.hCursor = LoadCursor(nullptr, IDC_IBEAM);
  RegisterClass(&wc);
  wc.style = CS_DBLCLKS;
  wc.lpszClassName = u"PointerDouble";
  RegisterClass(&wc);
}

class PointerInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    register_classes();
    // The frame's top is at 20 so that screen and client coordinates differ. The two children lie
    // side by side in it, split at x = 100.
    frame_ = CreateWindow(u"PointerPlain", u"frame", WS_VISIBLE, 0, 20, 240, 280, nullptr, nullptr, nullptr, nullptr);
    plain_ =
        CreateWindow(u"PointerPlain", u"", WS_CHILD | WS_VISIBLE, 0, 0, 100, 100, frame_, nullptr, nullptr, nullptr);
    twice_ =
        CreateWindow(u"PointerDouble", u"", WS_CHILD | WS_VISIBLE, 100, 0, 100, 100, frame_, nullptr, nullptr, nullptr);
    // Delivers what creating the windows left in the queue, so that clearing the record afterwards
    // gives each test an empty start.
    platform::driver::pump();
    g_heard.clear();
    g_parent_takes_cursor = false;
  }
  void TearDown() override {
    DestroyWindow(frame_);
    platform::driver::pump();
  }
  // WM_SETCURSOR is left out, since it comes before each pointer message and would clutter the
  // expected lists.
  std::vector<UINT> messagesOf(HWND h) const {
    std::vector<UINT> out;
    for (const Heard& e : g_heard)
      if (e.window == h && e.msg != WM_SETCURSOR) out.push_back(e.msg);
    return out;
  }
  HWND frame_ = nullptr, plain_ = nullptr, twice_ = nullptr;
};

TEST_F(PointerInputTest, SetCursorComesFirstAndTheClassCursorShows) {
  // Starts with no cursor, so the I-beam found below must have been set by the move.
  SetCursor(nullptr);
  platform::driver::pointer(plain_, platform::driver::Pointer::kMove, 10, 12);
  // Checked before pumping: WM_SETCURSOR is sent at once, while the move itself is only posted.
  ASSERT_FALSE(g_heard.empty());
  EXPECT_EQ(g_heard[0].window, plain_);
  EXPECT_EQ(g_heard[0].msg, UINT(WM_SETCURSOR));
  EXPECT_EQ(LOWORD(std::uintptr_t(g_heard[0].lParam)), HTCLIENT);
  EXPECT_EQ(HIWORD(std::uintptr_t(g_heard[0].lParam)), WM_MOUSEMOVE);
  EXPECT_EQ(GetCursor(), IDC_IBEAM);
  platform::driver::pump();
  ASSERT_EQ(messagesOf(plain_), std::vector<UINT>{WM_MOUSEMOVE});
  EXPECT_EQ(GET_X_LPARAM(g_heard.back().lParam), 10);
  EXPECT_EQ(GET_Y_LPARAM(g_heard.back().lParam), 12);
  POINT at{};
  ASSERT_TRUE(GetCursorPos(&at));
  EXPECT_EQ(at.x, 10);
  EXPECT_EQ(at.y, 32);  // the frame starts 20 pixels down the screen
}

TEST_F(PointerInputTest, AParentThatTakesWmSetCursorDecides) {
  g_parent_takes_cursor = true;
  SetCursor(IDC_ARROW);
  platform::driver::pointer(plain_, platform::driver::Pointer::kMove, 5, 5);
  EXPECT_EQ(GetCursor(), IDC_ARROW);  // the frame answered; the class cursor is not shown
}

TEST_F(PointerInputTest, DoubleClicksOnlyForClassesThatAskAndOnlyTwice) {
  // Both windows get the same input. For the first, the second press stays a plain WM_LBUTTONDOWN.
  // The first press on the other window is not paired with it, although the point is the same,
  // because the remembered press belongs to another window.
  platform::driver::double_click(plain_, 20, 20);
  platform::driver::double_click(twice_, 20, 20);
  // The double click forgot the remembered press, so this one is a first press again, even at the
  // same point and within the time limit.
  platform::driver::click(twice_, 20, 20);  // a third press starts afresh
  platform::driver::pump();
  EXPECT_EQ(messagesOf(plain_), (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP}));
  EXPECT_EQ(messagesOf(twice_), (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP,
                                                   WM_LBUTTONDOWN, WM_LBUTTONUP}));
}

TEST_F(PointerInputTest, PressesApartAreNoDoubleClick) {
  platform::driver::click(twice_, 20, 20);
  // Ten pixels to the right, beyond the two that are allowed, so the second press counts as a
  // first one however quickly it follows.
  platform::driver::click(twice_, 30, 20);
  platform::driver::pump();
  EXPECT_EQ(messagesOf(twice_), (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP}));
}

TEST_F(PointerInputTest, FlagsCarryButtonsAndCtrl) {
  using platform::driver::Pointer;
  platform::driver::hold_key(VK_CONTROL, true);
  // A key changes the key state only when it comes out of the queue, so without this pump the
  // presses below would lack MK_CONTROL.
  platform::driver::pump();
  EXPECT_NE(GetKeyState(VK_CONTROL) & 0x8000, 0);
  platform::driver::pointer(plain_, Pointer::kLeftDown, 5, 5);
  platform::driver::pointer(plain_, Pointer::kMove, 6, 6);
  platform::driver::pointer(plain_, Pointer::kLeftUp, 6, 6);
  // The flags were fixed when each pointer message was posted, so releasing the key now does not
  // change the three still waiting.
  platform::driver::hold_key(VK_CONTROL, false);
  platform::driver::pump();
  EXPECT_EQ(GetKeyState(VK_CONTROL) & 0x8000, 0);
  platform::driver::pointer(plain_, Pointer::kRightDown, 6, 6);
  platform::driver::pointer(plain_, Pointer::kMove, 7, 7);
  platform::driver::pointer(plain_, Pointer::kRightUp, 7, 7);
  platform::driver::pump();
  std::vector<std::pair<UINT, WPARAM>> seen;
  for (const Heard& e : g_heard)
    if (e.msg != WM_SETCURSOR) seen.push_back({e.msg, e.wParam});
  EXPECT_EQ(seen, (std::vector<std::pair<UINT, WPARAM>>{{WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL},
                                                        {WM_MOUSEMOVE, MK_LBUTTON | MK_CONTROL},
                                                        {WM_LBUTTONUP, MK_CONTROL},
                                                        {WM_RBUTTONDOWN, MK_RBUTTON},
                                                        {WM_MOUSEMOVE, MK_RBUTTON},
                                                        {WM_RBUTTONUP, 0}}));
}

TEST_F(PointerInputTest, TheCaptureHearsMovesOutsideItInItsOwnCoordinates) {
  SetCapture(plain_);
  platform::driver::pointer(twice_, platform::driver::Pointer::kMove, 10, 10);
  // Released before the pump on purpose: the target is chosen when the pointer moves, not when the
  // message is delivered.
  ReleaseCapture();
  platform::driver::pump();
  ASSERT_EQ(messagesOf(plain_), std::vector<UINT>{WM_MOUSEMOVE});
  EXPECT_TRUE(messagesOf(twice_).empty());
  // The other child starts at x = 100, so its point 10 is 110 for the window with the capture.
  EXPECT_EQ(GET_X_LPARAM(g_heard.back().lParam), 110);
}

TEST_F(PointerInputTest, ScreenPointsGoToTheWindowThere) {
  // The frame turns (150, 70) into (150, 50), and the child at x = 100 turns that into (50, 50).
  platform::driver::pointer_on_screen(platform::driver::Pointer::kMove, 150, 70);
  platform::driver::pump();
  ASSERT_EQ(messagesOf(twice_), std::vector<UINT>{WM_MOUSEMOVE});
  EXPECT_EQ(GET_X_LPARAM(g_heard.back().lParam), 50);
  EXPECT_EQ(GET_Y_LPARAM(g_heard.back().lParam), 50);
  ASSERT_TRUE(SetCursorPos(3, 4));
  POINT at{};
  GetCursorPos(&at);
  EXPECT_EQ(at.x, 3);
  EXPECT_EQ(at.y, 4);
}

}  // namespace
