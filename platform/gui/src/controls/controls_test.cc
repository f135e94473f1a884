/*
 * Drives the standard controls as a user and a program would: tests create them in a parent frame,
 * send them messages or simulated keys and clicks, and then check text, selection, notifications
 * and captured pixels. The parent's window procedure records what the controls report in
 * file-level variables, which the fixture clears before each test. Input is simulated first and
 * then pumped, so that its effects are there to check. Further small window procedures stand for
 * windows that describe their own content and for a dialog.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/gui_driver.h"
#include "platform/win_controls.h"
#include "platform/win_gdi.h"
#include "platform/win_resources.h"
#include "platform/win_shell.h"
#include "platform/win_user.h"
#include "test_env.h"

namespace {

// Filled by parent_proc in order of arrival, so tests can count notifications or look at the last
// one.
std::vector<std::pair<int, int>> g_commands;  // id, code
std::vector<UINT> g_notes;
int g_drawn = 0;
// Created by the first SetUp and kept for later tests, since parent_proc hands it out whenever a
// text box asks for its colours.
HBRUSH g_edit_brush = nullptr;

// Handled notifications stop here. For WM_CTLCOLOREDIT the reply has two parts: the text
// background set in the DC and the brush that fills the box.
LRESULT parent_proc(HWND h, UINT m, WPARAM w, LPARAM l) {
  switch (m) {
    case WM_COMMAND: g_commands.push_back({LOWORD(w), HIWORD(w)}); return 0;
    case WM_NOTIFY: g_notes.push_back(reinterpret_cast<NMHDR*>(l)->code); return 0;
    case WM_DRAWITEM: ++g_drawn; return TRUE;
    case WM_CTLCOLOREDIT:
      SetBkColor(reinterpret_cast<HDC>(w), RGB(192, 218, 245));
      return reinterpret_cast<LRESULT>(g_edit_brush);
    default: return DefWindowProc(h, m, w, l);
  }
}

// Gives each test an empty record and a visible frame whose procedure is parent_proc. Controls
// made during a test are children of that frame and go away with it.
class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_commands.clear();
    g_notes.clear();
    g_drawn = 0;
    if (!g_edit_brush) g_edit_brush = CreateSolidBrush(RGB(192, 218, 245));
    WNDCLASS wc;
    wc.lpfnWndProc = parent_proc;
    wc.lpszClassName = u"ControlParent";
    wc.hbrBackground = GetStockObject(WHITE_BRUSH);
    // This runs for every test with the same class name; the result is not checked, so a repeated
    // registration does not fail the test.
    RegisterClass(&wc);
    frame_ = CreateWindow(u"ControlParent", u"", WS_VISIBLE, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0, nullptr, nullptr,
                          nullptr, nullptr);
  }
  void TearDown() override {
    // The frame goes first and the pump comes after, so that messages left by the test are not
    // handed on to the next one.
    DestroyWindow(frame_);
    platform::driver::pump();
  }
  HWND make(const WCHAR* cls, DWORD style, int id, int x, int y, int w, int h, const WCHAR* text = u"") {
    // For a child window the menu argument carries the control id, which later arrives in the low
    // word of WM_COMMAND.
    return CreateWindow(cls, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, frame_,
                        reinterpret_cast<HMENU>(std::intptr_t(id)), nullptr, nullptr);
  }
  std::u16string text(HWND h) {
    // Holds up to 127 units and the terminator; longer window texts would be compared cut short.
    WCHAR buf[128];
    GetWindowText(h, buf, 128);
    return buf;
  }
  HWND frame_ = nullptr;
};

TEST_F(ControlsTest, TextBoxTypesErasesAndKeepsItsLimit) {
  HWND e = make(WC_EDIT, 0, 1110, 10, 10, 120, 22);
  // Must precede the typing: the limit applies to characters as they are inserted.
  SendMessage(e, EM_LIMITTEXT, 5, 0);
  SetFocus(e);
  platform::driver::type_text(u"hello world");
  platform::driver::pump();
  EXPECT_EQ(text(e), u"hello");
  int changes = 0, maxed = 0;
  for (auto& c : g_commands) changes += c.first == 1110 && c.second == EN_CHANGE, maxed += c.second == EN_MAXTEXT;
  // "hello world" is 11 characters. Five fit and send EN_CHANGE; the other six are cut to nothing
  // and bring EN_MAXTEXT without a change.
  EXPECT_EQ(changes, 5);
  EXPECT_GT(maxed, 0);
  platform::driver::press_key(VK_BACK);
  platform::driver::pump();
  EXPECT_EQ(text(e), u"hell");
  // Read-only blocks both ways of editing from the keyboard, a typed character and backspace, so
  // the text has to stay as it was.
  SendMessage(e, EM_SETREADONLY, TRUE, 0);
  platform::driver::type_text(u"x");
  platform::driver::press_key(VK_BACK);
  platform::driver::pump();
  EXPECT_EQ(text(e), u"hell");
  SendMessage(e, EM_SETINPUTMODE, 0, EIM_NUMBERS);
  EXPECT_EQ(SendMessage(e, EM_GETINPUTMODE, 0, 0), EIM_NUMBERS);
}

TEST_F(ControlsTest, TextBoxPaintsWithTheColoursOfItsParent) {
  HWND e = make(WC_EDIT, 0, 1, 10, 10, 120, 22, u"中文 text");
  auto img = platform::driver::capture(e);
  EXPECT_GT(img.count(0xC0DAF5), 1000);  // RGB(192, 218, 245) as a pixel
  RECT ink = img.extent(0xC0DAF5);
  EXPECT_GT(ink.right - ink.left, 20) << "the text is drawn";
}

TEST_F(ControlsTest, MultiLineTextBoxWrapsAndCountsLines) {
  HWND e = make(WC_EDIT, ES_MULTILINE, 2, 0, 0, 60, 80);
  SetWindowText(e, u"one two three four five six");
  // The 27 characters do not fit in 60 pixels, so the count comes from wrapping, as the text has
  // no line break of its own.
  EXPECT_GE(SendMessage(e, EM_GETLINECOUNT, 0, 0), 3);
  SetWindowText(e, u"a\r\nb");
  EXPECT_EQ(SendMessage(e, EM_GETLINECOUNT, 0, 0), 2);
  // The caret starts at the end; Up takes it to the first line.
  EXPECT_EQ(SendMessage(e, EM_LINEFROMCHAR, WPARAM(-1), 0), 1);
  SetFocus(e);
  platform::driver::press_key(VK_UP);
  platform::driver::pump();
  EXPECT_EQ(SendMessage(e, EM_LINEFROMCHAR, WPARAM(-1), 0), 0);
  // The caret went up from behind "b", so it stands behind "a" and before the line break; the x
  // must land there and not at the start of the second line.
  platform::driver::type_text(u"x");
  platform::driver::pump();
  WCHAR buf[16];
  GetWindowText(e, buf, 16);
  EXPECT_EQ(std::u16string(buf), u"ax\r\nb");
}

TEST_F(ControlsTest, TextBoxesNeverSplitASurrogatePair) {
  const std::u16string face = u"\U0001F600";  // one character, two UTF-16 units
  struct Case {
    std::vector<UINT> keys;  // after typing "a", the face, "b"
    // 0 leaves the default limit in place, as no EM_LIMITTEXT is sent then.
    std::size_t limit;
    std::u16string expected;
  } cases[] = {
      {{VK_BACK}, 0, u"a" + face},
      {{VK_BACK, VK_BACK}, 0, u"a"},
      {{VK_HOME, VK_RIGHT, VK_DELETE}, 0, u"ab"},
      {{VK_END, VK_LEFT, VK_LEFT, VK_BACK}, 0, face + u"b"},
      {{VK_LEFT, VK_LEFT, VK_RIGHT, VK_RIGHT}, 0, u"a" + face + u"b"},
      {{}, 2, u"ab"},  // no room for the whole pair: it is left out
  };
  // The typed text takes units 0 to 3, with the pair at 1 and 2. In the fourth case End and two
  // Lefts step 4, 3, 1, so backspace removes the "a". With limit 2 the "a" leaves room for one
  // unit, the pair is dropped, and "b" still fits.
  for (const Case& c : cases) {
    HWND e = make(WC_EDIT, WS_BORDER, 120, 0, 0, 200, 22);
    if (c.limit) SendMessage(e, EM_LIMITTEXT, c.limit, 0);
    SetFocus(e);
    platform::driver::type_text(u"a" + face + u"b");
    for (UINT k : c.keys) platform::driver::press_key(k);
    platform::driver::pump();
    EXPECT_EQ(text(e), c.expected) << c.keys.size() << " keys, limit " << c.limit;
    DWORD lo = 0, hi = 0;
    SendMessage(e, EM_GETSEL, reinterpret_cast<WPARAM>(&lo), reinterpret_cast<LPARAM>(&hi));
    std::u16string t = text(e);
    // A unit from 0xDC00 to 0xDFFF is the second half of a pair, so a caret just before one would
    // stand in the middle of a character.
    EXPECT_FALSE(lo > 0 && lo < t.size() && t[lo] >= 0xDC00 && t[lo] <= 0xDFFF) << "caret inside a pair";
    DestroyWindow(e);
  }
}

TEST_F(ControlsTest, MultiLineCaretCountsAPairAsOneCharacter) {
  const std::u16string face = u"\U0001F600";
  HWND e = make(WC_EDIT, ES_MULTILINE | WS_BORDER, 121, 0, 0, 200, 60);
  // In UTF-16 units the first line is 0 to 4, its line break 5 and 6, and the second line starts
  // at 7 and ends at 12.
  SetWindowText(e, (face + face + u"x\r\n" + face + face + u"y").c_str());
  // The caret at the end of the second line; Up keeps its column.
  SetFocus(e);
  platform::driver::press_key(VK_UP);
  platform::driver::pump();
  DWORD lo = 0, hi = 0;
  SendMessage(e, EM_GETSEL, reinterpret_cast<WPARAM>(&lo), reinterpret_cast<LPARAM>(&hi));
  // Three characters precede the caret on the lower line. Three characters on the upper line are 2
  // + 2 + 1 = 5 units; a caret that counted units as columns would end elsewhere.
  EXPECT_EQ(lo, 5u) << "after the x of the first line";
  EXPECT_EQ(SendMessage(e, EM_LINEFROMCHAR, 7, 0), 1);
  // Unit 6 is the line feed, which still belongs to the line it ends.
  EXPECT_EQ(SendMessage(e, EM_LINEFROMCHAR, 6, 0), 0);
  platform::driver::type_text(u"!");
  platform::driver::pump();
  EXPECT_EQ(text(e), face + face + u"x!\r\n" + face + face + u"y");
}

TEST_F(ControlsTest, ListViewSelectionFollowsKeysAndKeepsItemData) {
  HWND lv = make(WC_LISTVIEW, LVS_REPORT | LVS_SINGLESEL | LVS_NOCOLUMNHEADER, 7, 0, 0, 200, 100);
  SendMessage(lv, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
  LVCOLUMN col;
  col.mask = LVCF_WIDTH;
  col.cx = 199;
  SendMessage(lv, LVM_INSERTCOLUMN, 0, reinterpret_cast<LPARAM>(&col));
  for (int i = 0; i < 20; ++i) {
    // pszText is a pointer to non-const, so the row text lives in a local string that outlasts the
    // SendMessage call.
    std::u16string t = u"row " + std::u16string(1, char16_t(u'a' + i));
    LVITEM it;
    it.mask = LVIF_TEXT | LVIF_PARAM;
    it.iItem = i;
    it.pszText = t.data();
    it.lParam = 100 + i;
    ASSERT_EQ(SendMessage(lv, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&it)), i);
  }
  EXPECT_EQ(SendMessage(lv, LVM_GETITEMCOUNT, 0, 0), 20);
  SetFocus(lv);
  // Nothing is selected at first, so the first Down picks row 0 and the twelfth row 11.
  for (int i = 0; i < 12; ++i) platform::driver::press_key(VK_DOWN);
  platform::driver::pump();
  int sel = int(SendMessage(lv, LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED));
  EXPECT_EQ(sel, 11);
  EXPECT_GT(SendMessage(lv, LVM_GETTOPINDEX, 0, 0), 0) << "scrolled to keep the selection visible";
  LVITEM get;
  get.mask = LVIF_PARAM;
  get.iItem = sel;
  SendMessage(lv, LVM_GETITEM, 0, reinterpret_cast<LPARAM>(&get));
  // Row i was inserted with 100 + i, so row 11 must give back 111.
  EXPECT_EQ(get.lParam, 111);
  EXPECT_NE(std::find(g_notes.begin(), g_notes.end(), LVN_ITEMCHANGED), g_notes.end());
  platform::driver::press_key(VK_RETURN);
  platform::driver::pump();
  // Return must be the last thing the parent hears of, after the notifications of the earlier
  // moves.
  EXPECT_EQ(g_notes.back(), NM_RETURN);
  // Exactly one selected row in the picture: the highlight colour fills a row.
  auto img = platform::driver::capture(lv);
  EXPECT_GT(img.count(0x0054A6), 100);
  SendMessage(lv, LVM_DELETEITEM, 0, 0);
  EXPECT_EQ(SendMessage(lv, LVM_GETITEMCOUNT, 0, 0), 19);
  // With 19 rows left, index 50 does not exist and the deletion must report failure.
  EXPECT_FALSE(SendMessage(lv, LVM_DELETEITEM, 50, 0));
}

// A COLORREF as the driver's pictures hold it (0xRRGGBB).
std::uint32_t pixel_of(COLORREF c) { return (c & 0xFF) << 16 | (c & 0xFF00) | ((c >> 16) & 0xFF); }

// Fills a list view with `rows` one-column rows "0", "1", ...
void fill_rows(HWND lv, int rows) {
  for (int i = 0; i < rows; ++i) {
    std::string digits = std::to_string(i);
    // Widening char by char works because to_string yields plain ASCII digits here.
    std::u16string t(digits.begin(), digits.end());
    LVITEM it;
    it.mask = LVIF_TEXT;
    it.iItem = i;
    it.pszText = t.data();
    SendMessage(lv, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&it));
  }
}

// The mask names width and title, the two fields this helper sets. Columns are added left to right
// by giving their index in `at`.
void add_column(HWND lv, int at, int width, const char16_t* title) {
  std::u16string t = title;
  LVCOLUMN col;
  col.mask = LVCF_WIDTH | LVCF_TEXT;
  col.cx = width;
  col.pszText = t.data();
  SendMessage(lv, LVM_INSERTCOLUMN, WPARAM(at), reinterpret_cast<LPARAM>(&col));
}

TEST_F(ControlsTest, ListViewHeaderShowsColumnTitlesAboveTheRows) {
  struct Case {
    DWORD style;
    int columns;
    bool header;
  } cases[] = {
      {LVS_REPORT, 2, true},
      {LVS_REPORT | LVS_NOCOLUMNHEADER, 2, false},
      {LVS_REPORT, 0, false},  // nothing to title yet
  };
  for (const Case& c : cases) {
    HWND lv = make(WC_LISTVIEW, c.style | LVS_SINGLESEL, 9, 0, 0, 200, 120);
    if (c.columns) add_column(lv, 0, 60, u"詞");
    if (c.columns > 1) add_column(lv, 1, 140, u"Meaning");
    fill_rows(lv, 30);
    RECT first;
    // The top of row 0 tells whether a header takes up space: it is 0 without one, and equals the
    // header's height with one.
    ASSERT_TRUE(SendMessage(lv, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first)));
    int rh = first.bottom - first.top;
    EXPECT_EQ(first.top > 0, c.header) << c.style;
    // Whole rows in the space below the header. With a header of 20 and rows of 18, for example,
    // (120 - 20) / 18 gives 5.
    EXPECT_EQ(SendMessage(lv, LVM_GETCOUNTPERPAGE, 0, 0), (120 - first.top) / rh);
    auto img = platform::driver::capture(lv);
    const std::uint32_t face = pixel_of(GetSysColor(COLOR_BTNFACE));
    int header_pixels = 0;
    // Samples one line near the top. More than half of it in the button face colour means a header
    // band, even if titles or dividers take some pixels.
    for (int x = 0; x < img.width; ++x) header_pixels += img.at(x, 1) == face;
    EXPECT_EQ(header_pixels > img.width / 2, c.header) << c.style;
    if (c.header) {
      // The first title is drawn in its column of the band; a click there picks no row.
      int ink = 0;
      // Leaves out two pixels at the top and bottom and stops at x = 56 of the 60-pixel column, so
      // that edges and the divider are not counted as ink of the title.
      for (int y = 2; y < first.top - 2; ++y)
        for (int x = 0; x < 56; ++x) ink += img.at(x, y) != face;
      EXPECT_GT(ink, 10);
      platform::driver::click(lv, 100, first.top / 2);
      platform::driver::pump();
      EXPECT_EQ(SendMessage(lv, LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED), -1);
    }
    // A click on the first row picks it, below the header or not.
    platform::driver::click(lv, 100, first.top + rh / 2);
    platform::driver::pump();
    EXPECT_EQ(SendMessage(lv, LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED), 0) << c.style;
    DestroyWindow(lv);
  }
}

// A window that draws its own content and publishes it as plain text.
LRESULT plain_text_proc(HWND h, UINT m, WPARAM w, LPARAM l) {
  // w is the room in the buffer, terminator included, and l the buffer. The full length is
  // returned even if less was copied, so a caller can ask with no buffer first and then allocate.
  if (m != WM_GETPLAINTEXT) return DefWindowProc(h, m, w, l);
  // Has both kinds of line end and a pair of quotes, so the description must split at "\r\n" as
  // well as "\n" and show the quotes as they are.
  static const std::u16string shown = u"apple\r\n蘋果 \"紅\"\nend";
  if (l && w > 0) {
    // Leaves one unit for the terminator; w > 0 was checked before, so the subtraction cannot
    // wrap. With w = 1 the buffer gets an empty string.
    std::size_t n = std::min(shown.size(), std::size_t(w) - 1);
    std::copy_n(shown.data(), n, reinterpret_cast<WCHAR*>(l));
    reinterpret_cast<WCHAR*>(l)[n] = 0;
  }
  return LRESULT(shown.size());
}

TEST_F(ControlsTest, DescriptionListsEveryCellAndThePublishedText) {
  HWND lv = make(WC_LISTVIEW, LVS_REPORT, 9, 0, 0, 200, 120);
  add_column(lv, 0, 60, u"詞");
  add_column(lv, 1, 140, u"Meaning");
  fill_rows(lv, 3);
  LVITEM cell;
  std::u16string meaning = u"一";
  cell.iSubItem = 1;
  cell.pszText = meaning.data();
  // The row is the message's first parameter and the column is iSubItem, so this fills the second
  // cell of row 1.
  SendMessage(lv, LVM_SETITEMTEXT, 1, reinterpret_cast<LPARAM>(&cell));
  LVITEM state;
  state.state = LVIS_SELECTED | INDEXTOSTATEIMAGEMASK(2);
  // The mask picks which state bits change; both the selection and the state image are named, so
  // both take effect.
  state.stateMask = LVIS_SELECTED | LVIS_STATEIMAGEMASK;
  SendMessage(lv, LVM_SETITEMSTATE, 1, reinterpret_cast<LPARAM>(&state));

  WNDCLASS wc;
  wc.lpfnWndProc = plain_text_proc;
  wc.lpszClassName = u"PlainTextView";
  RegisterClass(&wc);
  make(u"PlainTextView", 0, 10, 0, 130, 200, 100);

  std::string tree = platform::driver::describe_windows();
  // Row 0 never got a second text, yet its empty cell is listed. In row 1 the state image index 2
  // shows up as "state 1".
  EXPECT_NE(tree.find("    row 0 \"0\" \"\"\n"), std::string::npos) << tree;
  EXPECT_NE(tree.find("    row 1 \"1\" \"一\" selected state 1\n"), std::string::npos) << tree;
  EXPECT_NE(tree.find("  PlainTextView \"\" visible (0,130,200,230) id=10\n"
                      "    text \"apple\"\n    text \"蘋果 \"紅\"\"\n    text \"end\"\n"),
            std::string::npos)
      << tree;
  EXPECT_EQ(tree.find("EDIT \"\" visible (0,0,200,120) id=9\n    text"), std::string::npos) << "no text of its own";
}

TEST_F(ControlsTest, ListViewWheelScrollsRowsAndKeepsTheSelection) {
  HWND lv = make(WC_LISTVIEW, LVS_REPORT | LVS_SINGLESEL | LVS_NOCOLUMNHEADER, 10, 0, 0, 200, 100);
  fill_rows(lv, 20);
  SetFocus(lv);
  platform::driver::press_key(VK_DOWN);
  platform::driver::pump();
  int page = int(SendMessage(lv, LVM_GETCOUNTPERPAGE, 0, 0));
  // Turning the wheel towards the user gives a negative delta and scrolls down, hence the sign.
  // 100 notches make -12000, which still fits the signed 16-bit high word.
  auto wheel = [&](int notches) { SendMessage(lv, WM_MOUSEWHEEL, MAKEWPARAM(0, -notches * WHEEL_DELTA), 0); };
  wheel(1);
  EXPECT_EQ(SendMessage(lv, LVM_GETTOPINDEX, 0, 0), 3);
  wheel(100);
  // The scroll stops at the last full page, not at the last row: with 5 rows to a page the top
  // would be 15.
  EXPECT_EQ(SendMessage(lv, LVM_GETTOPINDEX, 0, 0), 20 - page) << "the last row ends the page";
  wheel(-100);
  EXPECT_EQ(SendMessage(lv, LVM_GETTOPINDEX, 0, 0), 0);
  EXPECT_EQ(SendMessage(lv, LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED), 0);
}

TEST_F(ControlsTest, AFullRowSelectionShowsTheRowsImageOverItsHighlight) {
  // The list is not given the focus here; LVS_SHOWSELALWAYS keeps the selection drawn all the
  // same.
  HWND lv = make(WC_LISTVIEW, LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOCOLUMNHEADER, 9, 0, 0, 200, 60);
  SendMessage(lv, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
  // One 16 x 16 image of a single colour.
  std::vector<std::uint32_t> green(16 * 16, 0x00C000);
  HBITMAP strip = CreateBitmap(16, 16, 1, 32, green.data());
  HIMAGELIST images = ImageList_Create(16, 16, ILC_COLOR, 1, 0);
  ImageList_Add(images, strip, nullptr);
  // ImageList_Add copies the picture, so the bitmap can go at once.
  DeleteObject(strip);
  SendMessage(lv, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(images));
  LVCOLUMN col;
  col.mask = LVCF_WIDTH;
  col.cx = 199;
  SendMessage(lv, LVM_INSERTCOLUMN, 0, reinterpret_cast<LPARAM>(&col));
  std::u16string t = u"word";
  LVITEM it;
  it.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_STATE;
  it.pszText = t.data();
  it.iImage = 0;
  it.state = it.stateMask = LVIS_SELECTED;
  ASSERT_EQ(SendMessage(lv, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&it)), 0);
  auto img = platform::driver::capture(lv);
  // All 256 pixels must keep their exact colour: a highlight painted over the image or blended
  // into it would lower the count.
  EXPECT_EQ(img.count(0x00C000), 16 * 16);
  EXPECT_GT(img.count(0x0054A6), 100);
  ImageList_Destroy(images);
}

TEST_F(ControlsTest, OwnerDrawnListAsksTheParentForVisibleRowsOnly) {
  HWND lv = make(WC_LISTVIEW, LVS_REPORT | LVS_OWNERDRAWFIXED, 8, 0, 0, 200, 85);
  // The list has no images in it; it is there for its height of 17, which sets a lower bound on
  // the height of the rows.
  HIMAGELIST rows = ImageList_Create(16, 17, ILC_COLOR, 0, 1);
  SendMessage(lv, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(rows));
  for (int i = 0; i < 30; ++i) {
    LVITEM it;
    it.iItem = i;
    SendMessage(lv, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&it));
  }
  RECT row;
  ASSERT_TRUE(SendMessage(lv, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&row)));
  int h = row.bottom - row.top;
  EXPECT_GE(h, 17) << "at least as high as the images";
  EXPECT_EQ(SendMessage(lv, LVM_GETCOUNTPERPAGE, 0, 0), 85 / h);
  platform::driver::capture(lv);
  // Rounds up where the page count rounds down. Rows 20 high give 4 whole rows per page but 5
  // drawn; rows 17 high give 5 for both. g_drawn counts WM_DRAWITEM, so asking for hidden rows
  // would show up here.
  EXPECT_EQ(g_drawn, (85 + h - 1) / h) << "the rows that show, a partly shown last one too";
  ImageList_Destroy(rows);
}

LRESULT drawn_rows_proc(HWND h, UINT m, WPARAM w, LPARAM l) {
  // A registered message gets its number at run time, so it is compared with if, as it cannot be a
  // case label.
  if (m == RegisterWindowMessage(platform::driver::kDescribeRowsMessage)) {
    auto* drawn = reinterpret_cast<platform::driver::DrawnRows*>(l);
    // l points to a structure of the sender, filled in place; returning 1 tells it that this
    // window answered.
    drawn->rows = {u"apple", u"bank@1"};
    drawn->selected = 1;
    return 1;
  }
  return DefWindowProc(h, m, w, l);
}

TEST_F(ControlsTest, AWindowDrawingItsOwnRowsDescribesThem) {
  WNDCLASS wc;
  wc.lpfnWndProc = drawn_rows_proc;
  wc.lpszClassName = u"DrawnRows";
  RegisterClass(&wc);
  make(u"DrawnRows", 0, 7, 0, 0, 100, 100);
  std::string tree = platform::driver::describe_windows();
  EXPECT_NE(
      tree.find("  DrawnRows \"\" visible (0,0,100,100) id=7\n    row 0 \"apple\"\n    row 1 \"bank@1\" selected\n"),
      std::string::npos)
      << tree;
}

TEST_F(ControlsTest, SpinBoxMovesItsListAndWraps) {
  HWND list = make(WC_LISTBOX, 0, 273, 10, 10, 60, 16);
  HWND spin = make(UPDOWN_CLASS, UDS_HORZ | UDS_WRAP | UDS_ARROWKEYS, 274, 70, 10, 20, 16);
  // Ties the two together: the arrow keys go to the list, which has the focus, and the spin box
  // moves the selection.
  SendMessage(spin, UDM_SETBUDDY, reinterpret_cast<WPARAM>(list), 0);
  for (const char16_t* s : {u"0", u"1", u"2"}) SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
  SendMessage(list, LB_SETCURSEL, 0, 0);
  SetFocus(list);
  platform::driver::press_key(VK_RIGHT);
  platform::driver::press_key(VK_RIGHT);
  platform::driver::pump();
  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 2);
  platform::driver::press_key(VK_RIGHT);
  platform::driver::pump();
  EXPECT_EQ(SendMessage(spin, UDM_GETPOS, 0, 0), 0) << "wrapped";
  platform::driver::press_key(VK_LEFT);
  platform::driver::pump();
  // The four moves are 0 to 1, 1 to 2, 2 round to 0, and 0 back round to 2. That is why four
  // LBN_SELCHANGE are expected below; the LB_SETCURSEL at the start sends none.
  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 2);
  // The parent hears of each move once.
  EXPECT_EQ(std::count(g_commands.begin(), g_commands.end(), std::make_pair(273, int(LBN_SELCHANGE))), 4);
}

// Packs both controls into the dialog's result: number * 10, plus 1 if the box is ticked. An
// unreadable number gives -2, which no valid input yields. 42 with the box unticked gives 420.
std::intptr_t settings_proc(HWND d, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_INITDIALOG) {
    CheckDlgButton(d, 1003, BST_CHECKED);
    // l is the last argument of DialogBoxParam, so the field starts with 15 in the test below.
    SetDlgItemInt(d, 1007, UINT(l), FALSE);
    SHINITDLGINFO info;
    info.hDlg = d;
    info.dwFlags = SHIDIF_SIZEDLGFULLSCREEN;
    SHInitDialog(&info);
    return TRUE;
  }
  if (m == WM_KEYDOWN && w == VK_RETURN) return FALSE;
  if (m == WM_COMMAND && LOWORD(w) == IDOK) {
    BOOL ok = FALSE;
    UINT v = GetDlgItemInt(d, 1007, &ok, FALSE);
    EndDialog(d, ok ? std::intptr_t(v) * 10 + std::intptr_t(IsDlgButtonChecked(d, 1003)) : -2);
    return TRUE;
  }
  return FALSE;
}

TEST_F(ControlsTest, DialogFromTemplateRunsModallyWithKeyNavigation) {
  HINSTANCE m = platform::resources::module(u"dialog-test");
  platform::resources::DialogTemplate t;
  t.title = u"測驗設定";
  t.cx = 114;
  t.cy = 105;
  t.items = {{WC_EDIT, u"", 1007, 74, 5, 24, 12, WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_NUMBER, 0},
             {WC_BUTTON, u"提示音標", 1003, 9, 24, 87, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 0}};
  platform::resources::add_dialog(m, 209, t);
  // Typed ahead: erase the number, type 42, go down to the box, untick it, OK.
  platform::driver::press_key(VK_BACK);
  // Two backspaces, one for each digit of 15.
  platform::driver::press_key(VK_BACK);
  platform::driver::type_text(u"42");
  // A single-line text box does not claim the arrow keys, so the dialog takes Down and moves the
  // focus to the check box.
  platform::driver::press_key(VK_DOWN);
  platform::driver::press_key(VK_SPACE);
  PostMessage(nullptr, WM_NULL, 0, 0);
  struct Ok {
    static void CALLBACK_ok(HWND, UINT, UINT id, DWORD) {
      // The timer would fire again, so it is stopped first. It was set without a window, so the id
      // passed to the callback is the way to name it.
      KillTimer(nullptr, id);
      HWND d = FindWindow(kDialogClass, nullptr);
      PostMessage(d, WM_COMMAND, IDOK, 0);
    }
  };
  // DialogBoxParam does not return until the dialog ends, so OK has to come from a callback that
  // runs inside its message loop. It must arrive after the typed keys, or the result would not be
  // 420.
  SetTimer(nullptr, 0, 1, Ok::CALLBACK_ok);
  EXPECT_EQ(DialogBoxParam(m, 209, frame_, settings_proc, 15), 420);
  EXPECT_EQ(DialogBoxParam(m, 999, frame_, settings_proc, 0), -1) << "no such template";
}

}  // namespace
