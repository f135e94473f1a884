#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gui_driver.h"
#include "platform/win_gdi.h"
#include "platform/win_shell.h"
#include "platform/win_user.h"
#include "test_env.h"

namespace {

// Records the messages a test window gets.
std::vector<std::pair<HWND, UINT>> g_log;
LRESULT g_create_result = 0;

LRESULT CALLBACK_log(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m != WM_GETTEXT && m != WM_GETTEXTLENGTH) g_log.push_back({h, m});
  if (m == WM_CREATE) return g_create_result;
  return DefWindowProc(h, m, w, l);
}

const WCHAR* register_log_class() {
  WNDCLASS wc;
  wc.lpfnWndProc = CALLBACK_log;
  wc.lpszClassName = u"LogWindow";
  wc.hbrBackground = GetStockObject(WHITE_BRUSH);
  RegisterClass(&wc);
  return u"LogWindow";
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    register_log_class();
    g_log.clear();
    g_create_result = 0;
  }
  void TearDown() override {
    for (HWND h : made_) DestroyWindow(h);
    platform::driver::pump();
  }
  HWND frame() {
    HWND h = CreateWindow(u"LogWindow", u"frame", WS_VISIBLE, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0, nullptr, nullptr,
                          nullptr, nullptr);
    made_.push_back(h);
    return h;
  }
  HWND child(HWND parent, int id, int x, int y, int w, int h, DWORD extra = WS_VISIBLE) {
    return CreateWindow(u"LogWindow", u"", WS_CHILD | extra, x, y, w, h, parent,
                        reinterpret_cast<HMENU>(std::intptr_t(id)), nullptr, nullptr);
  }
  int count(HWND h, UINT m) const {
    int n = 0;
    for (auto& e : g_log) n += e.first == h && e.second == m;
    return n;
  }
  std::vector<HWND> made_;
};

TEST_F(WindowTest, CreationSendsCreateThenSizeAndFrameFillsWorkArea) {
  HWND f = frame();
  ASSERT_NE(f, nullptr);
  ASSERT_GE(g_log.size(), 2u);
  EXPECT_EQ(g_log[0].second, UINT(WM_CREATE));
  EXPECT_EQ(g_log[1].second, UINT(WM_SIZE));
  RECT r;
  GetWindowRect(f, &r);
  RECT work = GetWorkArea();
  EXPECT_EQ(r.top, work.top);
  EXPECT_EQ(r.bottom - r.top, work.bottom - work.top);
  EXPECT_EQ(r.right - r.left, GetSystemMetrics(SM_CXSCREEN));
}

TEST_F(WindowTest, PropertiesBelongToTheirWindowAndGoWithIt) {
  HWND f = frame();
  HWND c = child(f, 7, 0, 0, 10, 10);
  int value = 0;
  ASSERT_TRUE(SetProp(c, u"Owner", &value));
  EXPECT_EQ(GetProp(c, u"Owner"), &value);
  EXPECT_EQ(GetProp(f, u"Owner"), nullptr);
  DestroyWindow(c);
  EXPECT_EQ(GetProp(c, u"Owner"), nullptr);
  EXPECT_FALSE(SetProp(c, u"Owner", &value));
  EXPECT_EQ(RemoveProp(f, u"Owner"), nullptr);
}

TEST_F(WindowTest, CreateResultMinusOneFailsCreation) {
  g_create_result = -1;
  EXPECT_EQ(CreateWindow(u"LogWindow", u"", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr), nullptr);
  EXPECT_EQ(CreateWindow(u"NoSuchClass", u"", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr), nullptr);
  EXPECT_EQ(FindWindow(u"LogWindow", nullptr), nullptr);
}

TEST_F(WindowTest, SentIsImmediatePostedWaitsForTheLoopInOrder) {
  HWND f = frame();
  platform::driver::pump();
  g_log.clear();
  PostMessage(f, WM_USER + 1, 0, 0);
  PostMessage(f, WM_USER + 2, 0, 0);
  SendMessage(f, WM_USER + 3, 0, 0);
  ASSERT_EQ(g_log.size(), 1u);
  EXPECT_EQ(g_log[0].second, WM_USER + 3);
  platform::driver::pump();
  ASSERT_EQ(g_log.size(), 3u);
  EXPECT_EQ(g_log[1].second, WM_USER + 1);
  EXPECT_EQ(g_log[2].second, WM_USER + 2);
}

TEST_F(WindowTest, PaintComesOnlyForVisibleInvalidWindowsAndValidates) {
  HWND f = frame();
  HWND hidden = child(f, 1, 0, 0, 50, 50, 0);
  platform::driver::pump();
  EXPECT_EQ(count(f, WM_PAINT), 1);
  EXPECT_EQ(count(hidden, WM_PAINT), 0);
  g_log.clear();
  RECT a{0, 0, 10, 10}, b{20, 20, 30, 30};
  InvalidateRect(f, &a, FALSE);
  InvalidateRect(f, &b, FALSE);
  RECT u;
  ASSERT_TRUE(GetUpdateRect(f, &u, FALSE));
  EXPECT_EQ(u.left, 0);
  EXPECT_EQ(u.bottom, 30);
  platform::driver::pump();
  EXPECT_EQ(count(f, WM_PAINT), 1);
  EXPECT_FALSE(GetUpdateRect(f, &u, FALSE));
  ShowWindow(hidden, SW_SHOW);
  platform::driver::pump();
  EXPECT_EQ(count(hidden, WM_PAINT), 1);
}

TEST_F(WindowTest, DestroyTakesChildrenAndDropsTheirPostedMessages) {
  HWND f = frame();
  HWND c = child(f, 7, 0, 0, 10, 10);
  HWND gc = child(c, 8, 0, 0, 5, 5);
  EXPECT_EQ(GetDlgItem(f, 7), c);
  EXPECT_EQ(GetParent(gc), c);
  PostMessage(gc, WM_USER + 9, 0, 0);
  g_log.clear();
  DestroyWindow(c);
  EXPECT_EQ(count(c, WM_DESTROY), 1);
  EXPECT_EQ(count(gc, WM_DESTROY), 1);
  EXPECT_FALSE(IsWindow(c));
  EXPECT_FALSE(IsWindow(gc));
  platform::driver::pump();
  EXPECT_EQ(count(gc, WM_USER + 9), 0);
  EXPECT_EQ(GetDlgItem(f, 7), nullptr);
}

TEST_F(WindowTest, FocusMovesWithKillAndSetAndKeysGoToIt) {
  HWND f = frame();
  HWND a = child(f, 1, 0, 0, 10, 10);
  HWND b = child(f, 2, 10, 0, 10, 10);
  SetFocus(a);
  g_log.clear();
  EXPECT_EQ(SetFocus(b), a);
  ASSERT_EQ(g_log.size(), 2u);
  EXPECT_EQ(g_log[0], std::make_pair(a, UINT(WM_KILLFOCUS)));
  EXPECT_EQ(g_log[1], std::make_pair(b, UINT(WM_SETFOCUS)));
  EXPECT_EQ(GetFocus(), b);
  platform::driver::press_key('5');
  platform::driver::pump();
  EXPECT_EQ(count(b, WM_KEYDOWN), 1);
  EXPECT_EQ(count(b, WM_CHAR), 1);
  EXPECT_EQ(count(b, WM_KEYUP), 1);
  EXPECT_EQ(count(a, WM_KEYDOWN), 0);
  // Hiding the focused window gives the focus to its parent.
  ShowWindow(b, SW_HIDE);
  EXPECT_EQ(GetFocus(), f);
}

TEST_F(WindowTest, TimersFireInTheLoopAndStopWhenKilled) {
  HWND f = frame();
  platform::driver::pump();
  SetTimer(f, 5, 100000, nullptr);
  platform::driver::pump();
  EXPECT_EQ(count(f, WM_TIMER), 0);  // not due yet
  SetTimer(f, 6, 1, nullptr);
  platform::driver::run_for(30);
  EXPECT_GE(count(f, WM_TIMER), 1);
  KillTimer(f, 6);
  KillTimer(f, 5);
  g_log.clear();
  platform::driver::run_for(10);
  EXPECT_EQ(count(f, WM_TIMER), 0);
}

TEST_F(WindowTest, RegisteredMessagesAreStablePerName) {
  UINT a = RegisterWindowMessage(u"WM_TEST_ONE");
  UINT b = RegisterWindowMessage(u"WM_TEST_TWO");
  EXPECT_GE(a, WM_REGISTERED_FIRST);
  EXPECT_LE(b, 0xFFFFu);
  EXPECT_NE(a, b);
  EXPECT_EQ(RegisterWindowMessage(u"WM_TEST_ONE"), a);
  EXPECT_EQ(RegisterWindowMessage(u""), 0u);
}

TEST_F(WindowTest, WindowTextAndUserData) {
  HWND f = frame();
  SetWindowText(f, u"標題");
  WCHAR buf[8];
  EXPECT_EQ(GetWindowText(f, buf, 8), 2);
  EXPECT_EQ(std::u16string(buf), u"標題");
  EXPECT_EQ(GetWindowText(f, buf, 2), 1);  // cut to fit, NUL-terminated
  EXPECT_EQ(std::u16string(buf), u"標");
  SetWindowLongPtr(f, GWL_USERDATA, 42);
  EXPECT_EQ(GetWindowLongPtr(f, GWL_USERDATA), 42);
  EXPECT_EQ(FindWindow(u"LogWindow", u"標題"), f);
  EXPECT_EQ(FindWindow(u"LogWindow", u"other"), nullptr);
}

TEST(WindowExtra, ClassBytesAreKeptPerWindowOrTheClassIsRefused) {
  WNDCLASS wc;
  wc.lpfnWndProc = DefWindowProc;
  wc.lpszClassName = u"WithExtra";
  wc.cbWndExtra = 2 * int(sizeof(std::intptr_t));
  ASSERT_TRUE(RegisterClass(&wc));
  HWND a = CreateWindow(u"WithExtra", u"", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  HWND b = CreateWindow(u"WithExtra", u"", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  const int second = int(sizeof(std::intptr_t));
  EXPECT_EQ(GetWindowLong(a, 0), 0) << "zeroed";
  EXPECT_EQ(SetWindowLong(a, 0, 7), 0);
  EXPECT_EQ(SetWindowLong(a, second, -9), 0);
  EXPECT_EQ(SetWindowLong(a, 0, 8), 7) << "the old value";
  EXPECT_EQ(GetWindowLong(a, 0), 8);
  EXPECT_EQ(GetWindowLong(a, second), -9);
  EXPECT_EQ(GetWindowLong(b, 0), 0) << "each window its own";
  // Offsets whose value would not fit inside the bytes: nothing read or written.
  for (int offset : {1 + second, 2 * second, 1000}) {
    EXPECT_EQ(SetWindowLong(a, offset, 5), 0) << offset;
    EXPECT_EQ(GetWindowLong(a, offset), 0) << offset;
  }
  EXPECT_EQ(GetWindowLong(a, second), -9);
  DestroyWindow(a);
  DestroyWindow(b);

  struct Case {
    const char16_t* name;
    int wnd_extra, cls_extra;
  } refused[] = {{u"TooMuchExtra", kMaxWindowExtra + 1, 0}, {u"NegativeExtra", -4, 0}, {u"ClassExtra", 0, 8}};
  for (const Case& c : refused) {
    WNDCLASS r;
    r.lpfnWndProc = DefWindowProc;
    r.lpszClassName = c.name;
    r.cbWndExtra = c.wnd_extra;
    r.cbClsExtra = c.cls_extra;
    EXPECT_FALSE(RegisterClass(&r));
  }
}

// A parent's painting never draws over its visible children.
LRESULT CALLBACK_fill(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_PAINT) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    RECT r;
    GetClientRect(h, &r);
    HBRUSH b = CreateSolidBrush(COLORREF(GetWindowLongPtr(h, GWL_USERDATA)));
    FillRect(dc, &r, b);
    DeleteObject(b);
    EndPaint(h, &ps);
    return 0;
  }
  return DefWindowProc(h, m, w, l);
}

TEST_F(WindowTest, ChildrenAreClippedOutOfTheParent) {
  WNDCLASS wc;
  wc.lpfnWndProc = CALLBACK_fill;
  wc.lpszClassName = u"Fill";
  RegisterClass(&wc);
  HWND f = CreateWindow(u"Fill", u"", 0, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0, nullptr, nullptr, nullptr, nullptr);
  made_.push_back(f);
  SetWindowLongPtr(f, GWL_USERDATA, RGB(255, 0, 0));
  HWND c = CreateWindow(u"Fill", u"", WS_CHILD | WS_VISIBLE, 10, 10, 20, 20, f, nullptr, nullptr, nullptr);
  SetWindowLongPtr(c, GWL_USERDATA, RGB(0, 0, 255));
  ShowWindow(f, SW_SHOW);
  platform::driver::pump();
  InvalidateRect(f, nullptr, TRUE);  // the parent again, after the child
  auto img = platform::driver::capture(f);
  EXPECT_EQ(img.at(0, 0), 0xFF0000u);
  EXPECT_EQ(img.at(15, 15), 0x0000FFu);
  EXPECT_EQ(img.count(0x0000FF), 400);
  auto child_img = platform::driver::capture(c);
  EXPECT_EQ(child_img.width, 20);
  EXPECT_EQ(child_img.count(0x0000FF), 400);
}

}  // namespace

namespace {

// Paints rows of 10 pixels in alternating colours, counting its paints.
int g_row_paints = 0;
LRESULT rows_proc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_PAINT) {
    ++g_row_paints;
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    RECT r;
    GetClientRect(h, &r);
    for (int y = 0; y < r.bottom; y += 10) {
      RECT row{0, y, r.right, y + 10};
      HBRUSH b = CreateSolidBrush((y / 10) % 2 ? RGB(255, 0, 0) : RGB(0, 255, 0));
      FillRect(dc, &row, b);
      DeleteObject(b);
    }
    EndPaint(h, &ps);
    return 0;
  }
  return DefWindowProc(h, m, w, l);
}

TEST(ScrollBars, TheBarTakesItsStripAndScrollingMovesPixels) {
  WNDCLASS wc;
  wc.lpfnWndProc = rows_proc;
  wc.lpszClassName = u"Rows";
  RegisterClass(&wc);
  HWND h = CreateWindow(u"Rows", u"", WS_VISIBLE | WS_VSCROLL, 0, 30, 100, 100, nullptr, nullptr, nullptr, nullptr);
  RECT client;
  GetClientRect(h, &client);
  EXPECT_EQ(client.right, 100 - GetSystemMetrics(SM_CXVSCROLL));
  EXPECT_GT(GetSystemMetrics(SM_CXVSCROLL), 0);

  SCROLLINFO si;
  si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  si.nMin = 0;
  si.nMax = 9;
  si.nPage = 2;
  si.nPos = 50;
  EXPECT_EQ(SetScrollInfo(h, SB_VERT, &si, TRUE), 8) << "clamped to the last page";
  auto img = platform::driver::capture(h);
  EXPECT_GT(img.count(0x5070A0), 0) << "the thumb is drawn";
  int red_before = img.count(0xFF0000);

  g_row_paints = 0;
  RECT exposed;
  EXPECT_EQ(ScrollWindowEx(h, 0, -5, nullptr, nullptr, nullptr, &exposed, SW_INVALIDATE | SW_ERASE), SIMPLEREGION);
  EXPECT_EQ(exposed.top, 95);
  EXPECT_EQ(exposed.bottom, 100);
  // Before repainting: row 1 (red, y 10..19) now sits at y 5..14.
  HDC dc = GetDC(h);
  EXPECT_EQ(GetPixel(dc, 3, 5), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(dc, 3, 4), RGB(0, 255, 0));
  ReleaseDC(h, dc);
  platform::driver::pump();
  EXPECT_EQ(g_row_paints, 1);
  EXPECT_NEAR(platform::driver::capture(h).count(0xFF0000), red_before, 5 * client.right);

  ShowScrollBar(h, SB_VERT, FALSE);
  GetClientRect(h, &client);
  EXPECT_EQ(client.right, 100);
  DestroyWindow(h);
}

}  // namespace

#include <chrono>
#include <thread>

namespace {

int g_from_thread = 0;
LRESULT count_proc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_USER + 77) ++g_from_thread;
  return DefWindowProc(h, m, w, l);
}

TEST(Threads, PostingFromAnotherThreadWakesTheLoop) {
  WNDCLASS wc;
  wc.lpfnWndProc = count_proc;
  wc.lpszClassName = u"Counter";
  RegisterClass(&wc);
  HWND h = CreateWindow(u"Counter", u"", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  platform::driver::pump();
  std::thread poster([h] {
    for (int i = 0; i < 1000; ++i) PostMessage(h, WM_USER + 77, WPARAM(i), 0);
    PostMessage(h, WM_USER + 78, 0, 0);
  });
  // GetMessage blocks until the other thread's messages arrive.
  MSG m;
  while (GetMessage(&m, nullptr, 0, 0) && m.message != WM_USER + 78) DispatchMessage(&m);
  poster.join();
  EXPECT_EQ(g_from_thread, 1000);
  DestroyWindow(h);
}

TEST(Threads, QuitFromAnotherThreadWakesTheLoop) {
  // A timer far off bounds the wait should the quit not wake it.
  UINT bound = SetTimer(nullptr, 0, 60000, nullptr);
  std::thread quitter([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // let the loop go to sleep first
    PostQuitMessage(9);
  });
  MSG m;
  EXPECT_EQ(GetMessage(&m, nullptr, 0, 0), 0);
  EXPECT_EQ(m.message, WM_QUIT);
  EXPECT_EQ(m.wParam, 9u);
  quitter.join();
  KillTimer(nullptr, bound);
}

}  // namespace
