// Selecting, searching and copying in a real view on the headless display.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EntryView.h"
#include "gdi_text.h"
#include "measuring_dc.h"
#include "platform/gui_driver.h"
#include "platform/win_gdi.h"
#include "platform/win_shell.h"
#include "platform/win_user.h"
#include "rich_text.h"
#include "view.h"
#include "view_test_env.h"

namespace entryview {
namespace {

using platform::driver::capture;

// One message the parent window received. The text is filled in for kNotifyLookup only, and copied
// while the message is handled because the sender owns the string.
struct Heard {
  UINT msg;
  WPARAM wParam;
  std::string text;
};
// Global because the window procedure is a plain function with no access to the fixture; SetUp
// empties it for each test.
std::vector<Heard> heard;

LRESULT listeningParent(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == kNotifyButton) heard.push_back({msg, wParam, {}});
  if (msg == kNotifyLookup) heard.push_back({msg, wParam, reinterpret_cast<const char*>(lParam)});
  if (msg == kNotifyNotFound || msg == kNotifyNoSearchText) heard.push_back({msg, wParam, {}});
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

class SelectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fixture is set up once per test, but a window class name can be registered only once, so
    // the static keeps the first result.
    static bool registered = [] {
      WNDCLASS wc;
      wc.lpfnWndProc = listeningParent;
      wc.lpszClassName = u"SelectionTestParent";
      wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
      return RegisterClass(&wc) != 0;
    }();
    ASSERT_TRUE(registered);
    parent =
        CreateWindowEx(0, u"SelectionTestParent", u"", WS_VISIBLE, 0, 0, 240, 320, nullptr, nullptr, nullptr, nullptr);
    view = View::create(parent, 0, 0, 240, 100);
    ShowWindow(view->window(), SW_SHOW);
    view->setType(nullptr, 1, 1, 3);
    heard.clear();
  }
  void TearDown() override {
    // Destroying a parent window takes its child windows with it, so the view goes first.
    delete view;
    DestroyWindow(parent);
    platform::driver::pump();
  }
  void show(const std::string& text) {
    // setData appends to what is already shown, so the view is emptied first and element numbers
    // start again at 1.
    view->setData(nullptr, 0);
    ViewContent content{text.data(), int(text.size()), 0};
    view->setData(&content, int(sizeof content));
  }
  // The client point just right of a character boundary, inside its line.
  POINT at(int element, int offset) {
    MeasuringDc dc(view->window());
    GdiMeasurer measurer(dc.get(), processGlyphText());
    DocPoint p = pointOf(view->model(), measurer, {element, offset});
    // pointOf answers in document coordinates; taking off the scroll offset gives the client
    // point, and the view adds it back when it handles the press.
    return {p.x + 1, p.y + 4 - view->scrollY()};
  }
  std::string mark() {
    // markSize leaves out the terminator, so the buffer gets one byte more and is then cut to the
    // count that mark returns.
    std::string buffer(std::size_t(view->markSize()) + 1, '\0');
    buffer.resize(std::size_t(view->mark(buffer.data(), int(buffer.size()))));
    return buffer;
  }
  void drag(POINT from, POINT to) {
    platform::driver::drag(view->window(), from.x, from.y, to.x, to.y);
    platform::driver::pump();
  }
  // Compares what partial repaints and scrolling left on the window with a complete repaint. A
  // stale or missing piece of highlight shows up as a pixel difference.
  bool paintsAsFresh() {
    platform::driver::Image shown = capture(view->window());
    InvalidateRect(view->window(), nullptr, TRUE);
    return shown.pixels == capture(view->window()).pixels;
  }

  HWND parent = nullptr;
  View* view = nullptr;
};

TEST_F(SelectionTest, ADragSelectsExactlyTheBytesBetweenPressAndRelease) {
  show("~Fhello wide world\r\n~!");
  // In "hello wide world" offset 2 is the first "l" and offset 10 the space after "wide", so bytes
  // 2 to 9 are marked.
  drag(at(1, 2), at(1, 10));
  EXPECT_TRUE(view->markIsValid());
  EXPECT_EQ(mark(), "llo wide");
  // Backwards selects the same.
  drag(at(1, 10), at(1, 2));
  EXPECT_EQ(mark(), "llo wide");
  // A press and release inside the selection without moving clears it.
  platform::driver::click(view->window(), at(1, 5).x, at(1, 5).y);
  platform::driver::pump();
  EXPECT_FALSE(view->markIsValid());
  EXPECT_EQ(view->markSize(), 0);
}

TEST_F(SelectionTest, TheHighlightMatchesAFreshPaintAfterScrollFoldAndRelayout) {
  std::string text = "~Bhead\r\n~Kexample one\r\nexample two\r\n";
  for (int i = 0; i < 12; ++i) text += "~Fline " + std::to_string(i) + "\r\n";
  show(text + "~!");
  view->selectAll();
  capture(view->window());
  SendMessage(view->window(), WM_VSCROLL, SB_LINEDOWN, 0);
  EXPECT_TRUE(paintsAsFresh());
  view->toggleSample(2);
  EXPECT_TRUE(view->markIsValid());  // positions survive the fold
  EXPECT_TRUE(paintsAsFresh());
  view->setRect(RECT{0, 0, 160, 100});
  EXPECT_TRUE(paintsAsFresh());
  // And the highlight is really there: the selected band is dark.
  platform::driver::Image selected = capture(view->window());
  view->setData(nullptr, 0);
  EXPECT_GT(selected.count(0x000000), capture(view->window()).count(0x000000));
}

// The toggle is element 2, after "word". The click folds it on release, taking its state from 1 to
// 0. The later drag changes nothing: its active start blocks selecting, and moving beyond the slop
// cancels the activation.
TEST_F(SelectionTest, APressOnAToggleFoldsWithoutSelecting) {
  show("~Bword\r\n~Kexample one\r\nexample two\r\n~Bafter\r\n~!");
  const Element& toggle = *view->model().elements().at(2);
  ASSERT_EQ(toggle.kind, ElementKind::kSampleToggle);
  platform::driver::click(view->window(), toggle.x0 + 5, toggle.y0 + 5);
  platform::driver::pump();
  EXPECT_EQ(toggle.state, 0);
  EXPECT_FALSE(view->markIsValid());
  // A drag that starts on the toggle selects nothing and folds nothing
  // (away from the click, which would make it a double click).
  drag(POINT{toggle.x0 + 11, toggle.y0 + 9}, at(5, 3));
  EXPECT_FALSE(view->markIsValid());
  EXPECT_EQ(toggle.state, 0);
}

TEST_F(SelectionTest, SearchFoldsAsciiCaseWrapsAndNotifies) {
  // The literals are split after the hex escapes because "c" and "a" are hex digits too and would
  // be read as part of the escape.
  show(
      "~Fa cat, a CAT\r\n~M[\xFA"
      "cat]\r\n~F\xA4"
      "cat~!");
  view->search("Cat");
  EXPECT_EQ(mark(), "cat");
  // Element 1 is "a cat, a CAT", where "cat" starts at offset 2 and "CAT" at 9. Searching on from
  // the second match therefore has to come round to offset 2.
  EXPECT_EQ(view->anchor(), (TextPosition{1, 2}));
  view->searchNext();
  EXPECT_EQ(mark(), "CAT");
  // Neither the transcription nor the Big5 character whose trail byte is
  // "c" matches: the next step wraps to the first match.
  view->searchNext();
  EXPECT_EQ(view->anchor(), (TextPosition{1, 2}));
  EXPECT_TRUE(heard.empty());
  view->search("dog");
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].msg, kNotifyNotFound);
  // A new view has no search text yet, while the first one still remembers "dog".
  View* fresh = View::create(parent, 0, 0, 240, 100);
  heard.clear();
  fresh->searchNext();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].msg, kNotifyNoSearchText);
  delete fresh;
}

TEST_F(SelectionTest, AMarkNeverSplitsACharacterOrOverrunsItsBuffer) {
  show(
      "~F\xA4\xA4\xA4\xE5"
      "ab~!");  // two Big5 characters and two letters
  view->selectAll();
  ASSERT_EQ(view->markSize(), 6);
  // The size counts the terminator. With 4, three bytes are left for text, but the second
  // character needs bytes 3 and 4, so only the first is written; 5 has room for both.
  struct Case {
    int size;
    std::string written;
  } cases[] = {{1, ""},
               {2, ""},
               {3, "\xA4\xA4"},
               {4, "\xA4\xA4"},
               {5, "\xA4\xA4\xA4\xE5"},
               {7,
                "\xA4\xA4\xA4\xE5"
                "ab"}};
  for (const Case& c : cases) {
    std::string buffer(16, '#');
    const int n = view->mark(buffer.data(), c.size);
    EXPECT_EQ(buffer.substr(0, std::size_t(n)), c.written) << c.size;
    EXPECT_EQ(buffer[std::size_t(n)], '\0') << c.size;
    // The buffer starts as all "#", so any other byte at or after the given size would be an
    // overrun.
    EXPECT_EQ(buffer.find_first_not_of('#', std::size_t(c.size)), std::string::npos) << c.size;
  }
}

TEST_F(SelectionTest, APronunciationsGlyphPairsAreSpacesInThePlainMark) {
  show("~M[\xFA\x40]\r\n~!");
  view->selectAll();
  EXPECT_EQ(view->markSize(), 10);  // the label, the brackets, the pair, the line break
  EXPECT_EQ(mark(), "KK: [ ]\r\n");
}

TEST_F(SelectionTest, TheFragmentOfAbIsExactlyItsEscapedBytes) {
  show("~Fab~!");
  view->selectAll();
  ASSERT_EQ(view->richTextSize(), 20);
  char buffer[32];
  const int n = view->richText(buffer, int(sizeof buffer));
  // "a" is 0x61 and "b" is 0x62; the fragment writes each as a hex escape behind the font and size
  // words.
  EXPECT_EQ(std::string(buffer, std::size_t(n)), "\\f3\\fs24 \\'61\\'62");
}

TEST_F(SelectionTest, CtrlCPutsUnicodeWithIpaOnTheClipboard) {
  show("~F\xA4\xA4 ~M[\xFA\x78]\r\n~!");
  view->selectAll();
  // Keys go to the window that has the focus, so the view needs it before Ctrl+C is pressed.
  SetFocus(view->window());
  platform::driver::hold_key(VK_CONTROL, true);
  platform::driver::press_key('C');
  platform::driver::hold_key(VK_CONTROL, false);
  platform::driver::pump();
  EXPECT_EQ(GetClipboardText(), u"\u4E2D KK: [\u00E6]\r\n");
  // A clipboard held elsewhere is a failure, not a copy.
  ASSERT_TRUE(OpenClipboard(parent));
  EXPECT_FALSE(view->copy());
  CloseClipboard();
}

TEST_F(SelectionTest, OneTouchMovesThePointerStopsAtTheEdgeAndForgetsAPressOnFocusLoss) {
  show("~Fhello world\r\n~!");
  SetFocus(view->window());
  SetCursorPos(10, 10);
  // Ten steps of 5 pixels take the pointer from 10 to 60. Sixty more would reach 360, past the
  // 240-pixel view, so it stops on the last column.
  for (int i = 0; i < 10; ++i) SendMessage(view->window(), WM_KEYDOWN, VK_RIGHT, 0);
  POINT pointer{};
  GetCursorPos(&pointer);
  EXPECT_EQ(pointer.x, 60);
  for (int i = 0; i < 60; ++i) SendMessage(view->window(), WM_KEYDOWN, VK_RIGHT, 0);
  GetCursorPos(&pointer);
  RECT frame;
  GetWindowRect(view->window(), &frame);
  EXPECT_EQ(pointer.x, frame.right - 1);
  SetCursorPos(5, 8);
  SendMessage(view->window(), WM_KEYDOWN, VK_RETURN, 0);
  // Losing the focus clears the held press, so the next Enter goes through onLeftDown again
  // instead of onLeftUp.
  SetFocus(parent);
  SetFocus(view->window());
  SendMessage(view->window(), WM_KEYDOWN, VK_RETURN, 0);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0].wParam, WPARAM(WM_LBUTTONDOWN));
  EXPECT_EQ(heard[1].wParam, WPARAM(WM_LBUTTONDOWN));  // a new press, not the release
  // Enter, moves and Enter select like a drag.
  for (int i = 0; i < 6; ++i) SendMessage(view->window(), WM_KEYDOWN, VK_RIGHT, 0);
  SendMessage(view->window(), WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_TRUE(view->markIsValid());
}

TEST_F(SelectionTest, ADoubleClickLooksUpTheWordWithItsTag) {
  show("~Fhello world~!");
  // Offset 8 is in the middle of "world", so the lookup has to widen to both ends of the word.
  const POINT w = at(1, 8);
  platform::driver::double_click(view->window(), w.x, w.y);
  platform::driver::pump();
  // The double click also sends button notifications, so the lookups are picked out before they
  // are counted.
  std::vector<std::string> lookups;
  for (const Heard& h : heard)
    if (h.msg == kNotifyLookup) lookups.push_back(h.text);
  ASSERT_EQ(lookups.size(), 1u);
  EXPECT_EQ(lookups[0], "fcharset0  world");  // the last character is kept
}

TEST_F(SelectionTest, TheWindowDescriptionShowsTheEntrysText) {
  show("~Fhello\r\n~M[\xFA\x78]\r\n~!");
  EXPECT_NE(platform::driver::describe_windows().find("DictView1 \"hello | KK: [\u00E6] | \""), std::string::npos);
}

}  // namespace
}  // namespace entryview
