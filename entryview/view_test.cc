/*
 * Drives a real View inside a parent window on the headless display and checks its scrolling,
 * painting, folding and picture ownership. Each test gets a new 240 by 100 view from the fixture,
 * fills it through setData with marked-up text, and acts through methods or window messages.
 * Results are read from the view's own state, from captured pixels, or from the notifications the
 * parent's window procedure records in globals. Repaint tests capture the window once after the
 * action and once after invalidating it, and expect equal pixels.
 */
#include "view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EntryView.h"
#include "platform/gui_driver.h"
#include "platform/win_gdi.h"
#include "platform/win_user.h"
#include "view_test_env.h"

namespace entryview {
namespace {

using platform::driver::capture;
using namespace std::string_literals;

// A button message as the parent saw it. The point is copied because lParam only points at the
// sender's value, and toggleState is -1 while no toggle is watched.
struct Notification {
  WPARAM button;
  POINT point;
  int toggleState;  // of `watchedToggle` when the parent heard of the button
};
std::vector<Notification> notifications;
// Points into a view's model, so a test that sets it must reset it before that view is deleted.
const Element* watchedToggle = nullptr;

LRESULT recordingParent(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == kNotifyButton)
    notifications.push_back(
        {wParam, *reinterpret_cast<const POINT*>(lParam), watchedToggle ? watchedToggle->state : -1});
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

// The class is registered on the first call only, as a second registration under the same name
// would fail; the static carries that result to later calls.
HWND makeParent() {
  static bool registered = [] {
    WNDCLASS wc;
    wc.lpfnWndProc = recordingParent;
    wc.lpszClassName = u"EntryViewTestParent";
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    return RegisterClass(&wc) != 0;
  }();
  EXPECT_TRUE(registered);
  return CreateWindowEx(0, u"EntryViewTestParent", u"", WS_VISIBLE, 0, 0, 240, 320, nullptr, nullptr, nullptr, nullptr);
}

// Builds numbered lines and the closing mark: a count of 2 gives "~Fline 0", "~Fline 1" and then
// "~!".
std::string repeatLines(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "~Fline " + std::to_string(i) + "\r\n";
  return text + "~!";
}

class ViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    parent = makeParent();
    ASSERT_NE(parent, nullptr);
    view = View::create(parent, 0, 0, 240, 100);
    ASSERT_NE(view->window(), nullptr);
    ShowWindow(view->window(), SW_SHOW);  // hosts show the view themselves
    view->setType(nullptr, 1, 1, 3);
  }
  void TearDown() override {
    // Destroying a parent window takes its child windows with it, so the view is deleted first. A
    // test that has already deleted the view must set the pointer to null.
    delete view;
    DestroyWindow(parent);
  }
  // Adds to what the view already shows; a test that wants an empty view calls setData(nullptr, 0)
  // first.
  void show(const std::string& text) {
    ViewContent content{text.data(), int(text.size()), 0};
    view->setData(&content, int(sizeof content));
  }
  void resize(int height) {
    RECT rect{0, 0, 240, height};
    view->setRect(rect);
  }

  HWND parent = nullptr;
  View* view = nullptr;
};

TEST_F(ViewTest, ShortContentHasNoScrollBarAndDoesNotScroll) {
  show(repeatLines(2));
  EXPECT_LT(view->docHeight(), view->clientHeight());
  EXPECT_FALSE(view->scrollBar().shown);
  EXPECT_EQ(GetWindowLong(view->window(), GWL_STYLE) & WS_VSCROLL, 0);
  view->lineDown(true);
  EXPECT_EQ(view->scrollY(), 0);
}

TEST_F(ViewTest, ContentOnePixelTallerScrollsOnePixel) {
  show(repeatLines(20));
  // One pixel of the document is left hidden. A line step is normally 20 pixels, but here it is
  // cut to 1, and a second step has nowhere to go.
  resize(view->docHeight() - 1);
  ASSERT_TRUE(view->scrollBar().shown);
  EXPECT_EQ(view->scrollBar().max, 2);
  EXPECT_EQ(view->scrollBar().position, 0);
  view->lineDown(true);
  EXPECT_EQ(view->scrollY(), 1);
  EXPECT_EQ(view->scrollBar().position, 1);  // a line step moves the bar by one
  view->lineDown(true);
  EXPECT_EQ(view->scrollY(), 1);
  view->lineUp(true);
  EXPECT_EQ(view->scrollY(), 0);
}

TEST_F(ViewTest, ScrollRangeFollowsTheDocument) {
  show(repeatLines(40));
  const int height = view->docHeight();
  const ScrollBarState& bar = view->scrollBar();
  // One bar unit is 20 pixels and the range is rounded up so that the last pixels can be reached:
  // a height of 745 hides 645, and (645 + 19) / 20 is 33.
  EXPECT_EQ(bar.max, (height - 100 + 19) / 20);
  EXPECT_EQ(bar.page, height / 100);
  view->pageDown(true);
  EXPECT_EQ(view->scrollY(), 100);
  // A page is the 100-pixel client height, which is 5 units of 20.
  EXPECT_EQ(bar.position, 5);
  view->thumbTo(bar.max);
  // The last unit may stand for less than 20 pixels, so the offset is capped at the end of the
  // document instead of being max * 20.
  EXPECT_EQ(view->scrollY(), height - 100);
  view->thumbTo(1);
  EXPECT_EQ(view->scrollY(), 20);
  const Line& first = *view->model().lines().at(view->firstVisibleLine());
  EXPECT_GT(first.y + first.height + 2, 20);
}

TEST_F(ViewTest, TheWindowsScrollBarShowsTheRangeAndFollowsTheView) {
  show(repeatLines(40));
  SCROLLINFO info;
  info.fMask = SIF_ALL;
  ASSERT_TRUE(GetScrollInfo(view->window(), SB_VERT, &info));
  // The thumb is one screen of the document, not the whole strip.
  EXPECT_EQ(info.nPage, 5u);
  // A Windows scroll bar stops at nMax - nPage + 1, so nMax has to exceed the view's own range.
  // With a page of 5 and a range of 33, nMax is 37.
  EXPECT_EQ(info.nMax - int(info.nPage) + 1, view->scrollBar().max);
  EXPECT_EQ(info.nPos, 0);
  view->pageDown(true);
  ASSERT_TRUE(GetScrollInfo(view->window(), SB_VERT, &info));
  EXPECT_EQ(info.nPos, 5);
  view->lineDown(false);
  ASSERT_TRUE(GetScrollInfo(view->window(), SB_VERT, &info));
  EXPECT_EQ(info.nPos, view->scrollBar().position);
}

TEST_F(ViewTest, LineScrollRepaintsOnlyTheExposedStrip) {
  show(repeatLines(30));
  capture(view->window());
  const int everything = view->linesPainted();
  // The first capture paints the whole view; 100 / 17 is 5 in integer arithmetic, so at least five
  // lines are expected.
  EXPECT_GE(everything, 100 / 17);
  SendMessage(view->window(), WM_VSCROLL, SB_LINEDOWN, 0);
  // The 20 pixels that came in cross at most three lines of this content.
  EXPECT_GE(view->linesPainted(), 1);
  EXPECT_LE(view->linesPainted(), 3);
  EXPECT_LT(view->linesPainted(), everything);
  // And what was moved up matches a full repaint at the new position.
  platform::driver::Image scrolled = capture(view->window());
  // Scrolling moves pixels that are already there, so only a complete repaint can show whether
  // they ended up in the right place.
  InvalidateRect(view->window(), nullptr, TRUE);
  platform::driver::Image repainted = capture(view->window());
  EXPECT_EQ(scrolled.pixels, repainted.pixels);
}

TEST_F(ViewTest, WheelAndScrollCodesMoveByLines) {
  show(repeatLines(30));
  // The steps build on each other, so their order matters: thumb position 2 sets the offset to 40,
  // a page down makes it 140 and a page up brings it back to 40.
  struct Step {
    UINT msg;
    WPARAM wParam;
    int scrollY;
  } steps[] = {
      {WM_MOUSEWHEEL, MAKEWPARAM(0, -120), 20},
      {WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0},
      {WM_VSCROLL, SB_PAGEDOWN, 100},
      {WM_VSCROLL, SB_LINEUP, 80},
      {WM_VSCROLL, SB_THUMBTRACK, 80},  // ignored
      {WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 2), 40},
      {WM_KEYDOWN, VK_NEXT, 140},
      {WM_KEYDOWN, VK_PRIOR, 40},
  };
  for (const Step& step : steps) {
    SendMessage(view->window(), step.msg, step.wParam, 0);
    EXPECT_EQ(view->scrollY(), step.scrollY) << step.msg << " " << step.wParam;
  }
  // With oneTouch at 0 the down key scrolls the view one line, from 40 to 60.
  view->oneTouch = 0;
  SendMessage(view->window(), WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(view->scrollY(), 60);
}

TEST_F(ViewTest, ButtonsNotifyTheParentAndClicksFoldBlocks) {
  show("~Bword\r\n~Kexample one\r\nexample two\r\n~Bafter\r\n~!");
  const Element& toggle = *view->model().elements().at(2);
  ASSERT_EQ(toggle.kind, ElementKind::kSampleToggle);
  const int expanded = view->docHeight();
  notifications.clear();
  // From here on the parent's procedure records the toggle's state at the moment of each message,
  // which shows whether the view acted before or after notifying.
  watchedToggle = &toggle;
  const LPARAM onToggle = MAKELPARAM(toggle.x0 + 5, toggle.y0 + 5);
  SendMessage(view->window(), WM_LBUTTONDOWN, 0, onToggle);
  SendMessage(view->window(), WM_LBUTTONUP, 0, onToggle);
  SendMessage(view->window(), WM_RBUTTONUP, 0, MAKELPARAM(3, 4));
  ASSERT_EQ(notifications.size(), 3u);
  EXPECT_EQ(notifications[0].button, WPARAM(WM_LBUTTONDOWN));
  EXPECT_EQ(notifications[1].button, WPARAM(WM_LBUTTONUP));
  EXPECT_EQ(notifications[2].button, WPARAM(WM_RBUTTONUP));
  EXPECT_EQ(notifications[2].point.x, 3);
  EXPECT_EQ(notifications[2].point.y, 4);
  // The parent hears of a press before the view acts on it, of a release after.
  EXPECT_EQ(notifications[0].toggleState, 1);
  EXPECT_EQ(notifications[1].toggleState, 0);
  // The pointer must not outlast the view, which TearDown deletes.
  watchedToggle = nullptr;
  EXPECT_EQ(toggle.state, 0);
  EXPECT_LT(view->docHeight(), expanded);
}

TEST_F(ViewTest, HomeAfterScrollingReturnsToTheFirstElement) {
  show(repeatLines(30));
  for (int i = 0; i < 4; ++i) SendMessage(view->window(), WM_VSCROLL, SB_LINEDOWN, 0);
  EXPECT_EQ(view->scrollY(), 80);
  SendMessage(view->window(), WM_KEYDOWN, VK_HOME, 0);
  // Home goes to the top of element 1, the first one, which need not be at offset 0.
  EXPECT_EQ(view->scrollY(), view->model().elements().at(1)->y0);
  EXPECT_EQ(view->firstVisibleLine(), 1);
  SendMessage(view->window(), WM_KEYDOWN, VK_END, 0);
  EXPECT_EQ(view->scrollY(), view->docHeight() - 100);
}

TEST_F(ViewTest, SecondContentIsAppendedAndClearingEmptiesTheView) {
  show(repeatLines(2));
  const int elements = view->model().elementCount();
  show(repeatLines(2));
  EXPECT_EQ(view->model().elementCount(), 2 * elements);
  EXPECT_EQ(view->model().lines().at(3)->y, view->model().linesHeight(1, 2));
  view->setData(nullptr, 0);
  EXPECT_EQ(view->model().elementCount(), 0);
  EXPECT_EQ(view->docHeight(), 0);
}

TEST_F(ViewTest, ZeroHeightRectangleMovesWithoutRelayout) {
  show(repeatLines(3));
  const int lines = view->model().lineCount();
  // Top and bottom are both 20, so the height is zero: the window moves but the lines are not laid
  // out again.
  RECT rect{10, 20, 250, 20};
  view->setRect(rect);
  RECT moved;
  GetWindowRect(view->window(), &moved);
  RECT parentRect;
  GetWindowRect(parent, &parentRect);
  // GetWindowRect gives screen coordinates, so the parent's left edge is taken off to get the 10
  // that was asked for.
  EXPECT_EQ(moved.left - parentRect.left, 10);
  EXPECT_EQ(view->model().lineCount(), lines);
}

TEST_F(ViewTest, WithoutGlyphTextPronunciationsTakeNoRoom) {
  // An empty set of calls leaves the view without the functions that measure and draw
  // pronunciation glyphs.
  processGlyphText() = GlyphTextCalls{};
  show(
      "~Bcat\r\n~M[\xFA"
      "a\xFA"
      "b]\r\n~Fnoun\r\n~!");
  const ElementModel& model = view->model();
  int phonetic = 0;
  for (const Element& element : model.elements())
    if (element.kind == ElementKind::kPhonetic) ++phonetic;
  EXPECT_EQ(phonetic, 2);  // label and transcription
  EXPECT_EQ(model.lineCount(), 3);
  EXPECT_EQ(model.lines().at(2)->width, 0);
  capture(view->window());  // paints without GlyphText
}

TEST_F(ViewTest, EmptyViewPaintsOnlyTheBackground) {
  platform::driver::Image image = capture(view->window());
  ASSERT_EQ(image.width, 240);
  EXPECT_EQ(image.count(0xFFFFFF), 240 * 100);

  view->setBackground(RGB(0xF0, 0xE8, 0xD8));
  show(repeatLines(1));
  InvalidateRect(view->window(), nullptr, TRUE);
  image = capture(view->window());
  // The captured pixels read as red, green, blue from the high byte down, whereas RGB() puts red
  // in the low byte, so the two must not be compared directly.
  EXPECT_EQ(image.at(239, 99), 0xF0E8D8u);  // below the text
  EXPECT_EQ(image.at(0, 1), 0xF0E8D8u);     // inside the line band
}

TEST_F(ViewTest, SmallerPiecesShareTheLineBottom) {
  // "~L" is 9 pt, "~O" 10 pt: their glyph bottoms line up.
  show("~Lxxxx~Oxxxx\r\n~!");
  ASSERT_EQ(view->model().lineCount(), 1);
  platform::driver::Image image = capture(view->window());
  const Element& small = *view->model().elements().at(1);
  const Element& large = *view->model().elements().at(2);
  // Rows are scanned from top to bottom, so the last one with a non-white pixel in the columns
  // from `from` up to but not including `to` wins. Without ink the result is -1, which the check
  // against 0 catches.
  auto lowestInk = [&](int from, int to) {
    int lowest = -1;
    for (int y = 0; y < image.height; ++y)
      for (int x = from; x < to; ++x)
        if (image.at(x, y) != 0xFFFFFF) lowest = y;
    return lowest;
  };
  const int smallBottom = lowestInk(small.x0, large.x0);
  const int largeBottom = lowestInk(large.x0, large.x0 + 30);
  EXPECT_GT(smallBottom, 0);
  EXPECT_EQ(smallBottom, largeBottom);
}

TEST_F(ViewTest, ToggleShowsItsStateAndOpensTheBlock) {
  view->sampleShowState = 1;
  SendMessage(view->window(), kSetSamplesExpanded, 0, 0);
  show("~Bword\r\n~Kexample one\r\nexample two\r\n~Bafter\r\n~!");
  const ElementModel& model = view->model();
  ASSERT_EQ(model.elements().at(2)->kind, ElementKind::kSampleToggle);
  EXPECT_EQ(model.elements().at(2)->state, 0);
  // The height with the block folded, state 0, is what the opened block is compared with.
  const int collapsed = view->docHeight();

  view->toggleSample(2);
  EXPECT_EQ(model.elements().at(2)->state, 1);
  EXPECT_GT(view->docHeight(), collapsed);
  platform::driver::Image image = capture(view->window());
  const Element& toggle = *model.elements().at(2);
  // The expanded picture has a minus: no vertical bar above the middle row.
  const int left = toggle.x0 + 2, top = toggle.y0 + 2;
  EXPECT_NE(image.at(left + 5, top + 7), 0xFFFFFFu);  // the bar's middle
  // Both points lie above the bar, one near the middle and one to the side. The upright stroke of
  // a plus would colour only the middle one, so equal pixels mean a minus.
  EXPECT_EQ(image.at(left + 6, top + 4) == image.at(left + 3, top + 4), true);

  // Opening the single block left the view-wide flag off, so this call switches it on.
  view->toggleAllSamples();  // samples were expanded by the toggle's state only
  EXPECT_TRUE(view->samplesExpanded());
}

// Counts the pictures it hands out and takes back.
class CountingImageStore : public ImageStore {
 public:
  // Goes up by one for each picture handed out and down by one for each release, so 0 means that
  // everything came back.
  int outstanding = 0;
  void* pickImage(std::string_view, int, int* width, int* height) override {
    *width = 40;
    *height = 30;
    ++outstanding;
    // The address serves only as a handle that is not null; release ignores which one it gets.
    return &outstanding;
  }
  // Goes through pickImage so that thumbnails are counted as well.
  void* thumbnail(std::string_view, int* width, int* height) override { return pickImage({}, 0, width, height); }
  void release(void*) override { --outstanding; }
};

TEST_F(ViewTest, PicturesAreReturnedWhenClearedAndWhenDestroyed) {
  CountingImageStore store;
  processImageStore() = &store;
  // The "s" suffix keeps the bytes after the embedded zero, where a plain C string would end. The
  // literal is split because the "b" of "birds" would be read as part of the hex escape.
  const std::string pictures =
      "~\x01"
      "birds\0\x01xy~\x02<diagram len=2>BM~!"s;
  show(pictures);
  // The content has one stored picture and one diagram, and each takes a handle from the store.
  EXPECT_EQ(store.outstanding, 2);
  view->setData(nullptr, 0);
  EXPECT_EQ(store.outstanding, 0);
  show(pictures);
  delete view;
  // Lets the delete in TearDown do nothing instead of deleting the view twice.
  view = nullptr;
  EXPECT_EQ(store.outstanding, 0);
  // The store is a local variable, so the process-wide pointer is reset before it goes out of
  // scope.
  processImageStore() = nullptr;
}

}  // namespace
}  // namespace entryview
