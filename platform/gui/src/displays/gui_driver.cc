/*
 * Operates the window system from inside the process: it feeds in keys, characters and pointer
 * events, runs the message loop, and returns what came of it as images or as text. Everything goes
 * through the single WindowSystem::instance(). Apart from drag, the input functions don't dispatch
 * messages, so a caller follows them with pump or run_for. The captures paint pending changes
 * before they read pixels, while describe_windows questions the windows by sending them messages.
 */
#include "platform/gui_driver.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <sstream>

#include "platform/code_page.h"
#include "platform/win_controls.h"
#include "platform/win_user.h"
#include "png_writer.h"
#include "screen_metrics.h"
#include "display.h"
#include "shell_state.h"
#include "window_system.h"

namespace platform::driver {

using platform::gui::Window;
using platform::gui::WindowSystem;

// Dispatches until no message is left and returns how many it handled. WM_QUIT is not counted but
// posted again with its exit code, so that the program's own loop still sees it. The guard ends
// the loop after 100000 messages, since a window that keeps posting to itself would otherwise hold
// the caller for good.
int pump() {
  WindowSystem& ws = WindowSystem::instance();
  int n = 0;
  MSG m;
  for (int guard = 0; guard < 100000; ++guard) {
    if (!ws.next_message(&m, nullptr, false, true)) break;
    if (m.message == WM_QUIT) {
      ws.post_quit(int(m.wParam));
      break;
    }
    DispatchMessage(&m);
    ++n;
  }
  return n;
}

bool run_for(int ms) {
  WindowSystem& ws = WindowSystem::instance();
  std::uint32_t end = ws.ticks() + std::uint32_t(ms);
  MSG m;
  // The signed difference stays right when the 32-bit tick count wraps: with end at 5 and ticks at
  // 0xFFFFFFFB it is 10, so there is still time left.
  while (std::int32_t(end - ws.ticks()) > 0) {
    if (ws.next_message(&m, nullptr, false, true)) {
      if (m.message == WM_QUIT) {
        ws.post_quit(int(m.wParam));
        return false;
      }
      DispatchMessage(&m);
      continue;
    }
    ws.pump_sources(1);
  }
  pump();
  return true;
}

// Sends key down, the character if there is one, then key up, in the order a keyboard would.
// Digits, capital letters and space have virtual-key codes equal to their characters, so 'A' types
// a capital A. The star and pound keys are mapped by hand, and a key such as VK_RETURN yields no
// character here.
void press_key(unsigned vk) {
  WindowSystem& ws = WindowSystem::instance();
  ws.key(vk, true);
  char16_t c = 0;
  if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z') || vk == ' ') c = char16_t(vk);
  if (vk == VK_TSTAR) c = u'*';
  if (vk == VK_TPOUND) c = u'#';
  if (c) ws.character(c);
  ws.key(vk, false);
}

// Sends characters without key events, one per UTF-16 unit, so a surrogate pair arrives as two.
void type_text(const std::u16string& text) {
  for (char16_t c : text) WindowSystem::instance().character(c);
}

namespace {

UINT message_of(Pointer what) {
  switch (what) {
    case Pointer::kLeftDown: return WM_LBUTTONDOWN;
    case Pointer::kLeftUp: return WM_LBUTTONUP;
    case Pointer::kMove: return WM_MOUSEMOVE;
    case Pointer::kRightDown: return WM_RBUTTONDOWN;
    case Pointer::kRightUp: return WM_RBUTTONUP;
  }
  return WM_MOUSEMOVE;
}

}  // namespace

void pointer(HWND hwnd, Pointer what, int x, int y) {
  WindowSystem& ws = WindowSystem::instance();
  Window* w = ws.get(hwnd);
  if (!w) return;
  // The caller's point is relative to hwnd, but the event is given to the top-level window. For a
  // control at 10,10 inside it, the point 5,7 is passed on as 15,17.
  platform::gui::Rect r = ws.rect_in_top(w);
  ws.mouse(ws.top_level_of(w), message_of(what), r.left + x, r.top + y);
}

// Takes screen coordinates as they are, and does nothing when no top-level window is active.
void pointer_on_screen(Pointer what, int x, int y) {
  WindowSystem& ws = WindowSystem::instance();
  if (Window* top = ws.active_top_level()) ws.mouse_on_screen(ws.screen_root(top), message_of(what), x, y);
}

void click(HWND hwnd, int x, int y) {
  pointer(hwnd, Pointer::kLeftDown, x, y);
  pointer(hwnd, Pointer::kLeftUp, x, y);
}

// Multiplying before dividing keeps the steps even and makes the last one land exactly on the end:
// 0 to 10 in 4 steps visits 2, 5, 7 and 10. Pumping after each move lets the window handle it
// before the next is sent. The final release is not pumped, and with steps at 0 there are no
// moves.
void drag(HWND hwnd, int x0, int y0, int x1, int y1, int steps) {
  pointer(hwnd, Pointer::kLeftDown, x0, y0);
  pump();
  for (int i = 1; i <= steps; ++i) {
    pointer(hwnd, Pointer::kMove, x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps);
    pump();
  }
  pointer(hwnd, Pointer::kLeftUp, x1, y1);
}

void double_click(HWND hwnd, int x, int y) {
  click(hwnd, x, y);
  click(hwnd, x, y);
}

void right_click(HWND hwnd, int x, int y) {
  pointer(hwnd, Pointer::kRightDown, x, y);
  pointer(hwnd, Pointer::kRightUp, x, y);
}

void mouse_move(HWND hwnd, int x, int y, bool /*left_down: the window system keeps the button state*/) {
  pointer(hwnd, Pointer::kMove, x, y);
}
void mouse_down(HWND hwnd, int x, int y) { pointer(hwnd, Pointer::kLeftDown, x, y); }
void mouse_up(HWND hwnd, int x, int y) { pointer(hwnd, Pointer::kLeftUp, x, y); }

// A key sent with down true needs a second call with false to release it.
void hold_key(unsigned vk, bool down) { WindowSystem::instance().key(vk, down); }

int Image::count(std::uint32_t rgb) const { return int(std::count(pixels.begin(), pixels.end(), rgb & 0xFFFFFF)); }

RECT Image::extent(std::uint32_t background) const {
  // Starts inside out, so the first differing pixel sets all four edges. Right and bottom are
  // exclusive: a single pixel at 3,5 gives 3,5,4,6.
  RECT r{width, height, 0, 0};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (at(x, y) != (background & 0xFFFFFF)) {
        r.left = std::min<LONG>(r.left, x);
        r.top = std::min<LONG>(r.top, y);
        r.right = std::max<LONG>(r.right, x + 1);
        r.bottom = std::max<LONG>(r.bottom, y + 1);
      }
  // Any differing pixel makes right at least 1, so 0 means that none was found.
  if (r.right == 0) return RECT{};
  return r;
}

Image capture(HWND hwnd) {
  WindowSystem& ws = WindowSystem::instance();
  ws.paint_all();
  Image img;
  Window* w = ws.get(hwnd);
  if (!w) return img;
  Window* top = ws.top_level_of(w);
  // Cut to the top-level window's surface, so a control that sticks out yields a smaller image and
  // no pixel is read out of bounds.
  platform::gui::Rect r = ws.rect_in_top(w).intersect(top->backing->bounds());
  img.width = r.width();
  img.height = r.height();
  img.pixels.resize(std::size_t(img.width) * std::size_t(img.height));
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x)
      img.pixels[std::size_t(y) * std::size_t(img.width) + std::size_t(x)] = top->backing->pixel(r.left + x, r.top + y);
  return img;
}

// Unlike capture, this takes the whole composed screen that hwnd belongs to, whatever its own
// size. An unknown handle gives an empty image.
Image capture_screen(HWND hwnd) {
  WindowSystem& ws = WindowSystem::instance();
  ws.paint_all();
  Image img;
  Window* w = ws.get(hwnd);
  if (!w) return img;
  platform::gui::Surface s = ws.compose_screen(ws.screen_root(w));
  img.width = s.width();
  img.height = s.height();
  img.pixels.assign(s.data(), s.data() + std::size_t(s.width()) * std::size_t(s.height()));
  return img;
}

bool save_png(const Image& image, const std::string& path) {
  return platform::gui::write_png(path, image.width, image.height, image.pixels.data());
}

namespace {

std::string quoted(const std::u16string& text) { return "\"" + platform::utf8FromUtf16(text) + "\""; }

// The reply is the text's length and trims the buffer; a negative reply counts as empty.
std::u16string list_view_cell(WindowSystem& ws, Window* w, int row, int column) {
  std::u16string buffer(256, u'\0');
  LVITEM item;
  item.iSubItem = column;
  item.pszText = buffer.data();
  item.cchTextMax = int(buffer.size());
  buffer.resize(
      std::size_t(std::max<LRESULT>(ws.send(w, LVM_GETITEMTEXT, WPARAM(row), reinterpret_cast<LPARAM>(&item)), 0)));
  return buffer;
}

// Counts by asking for column after column until one is refused, up to 64.
int list_view_columns(WindowSystem& ws, Window* w) {
  int n = 0;
  LVCOLUMN column;
  while (n < 64 && ws.send(w, LVM_GETCOLUMN, WPARAM(n), reinterpret_cast<LPARAM>(&column))) ++n;
  return n;
}

// The rows of list views (every cell, the selection, the focus, the state
// image) and list boxes, as they hold them.
void describe_rows(WindowSystem& ws, Window* w, int depth, std::ostringstream& out) {
  std::string indent(std::size_t(depth) * 2, ' ');
  constexpr int kMaxRows = 200;
  if (w->cls->name == WC_LISTVIEW) {
    int n = int(ws.send(w, LVM_GETITEMCOUNT, 0, 0));
    // At least one, because items have text in column 0 even when the list view has no columns.
    int columns = std::max(1, list_view_columns(ws, w));
    for (int i = 0; i < n && i < kMaxRows; ++i) {
      out << indent << "row " << i;
      for (int c = 0; c < columns; ++c) out << " " << quoted(list_view_cell(ws, w, i, c));
      UINT state = UINT(ws.send(w, LVM_GETITEMSTATE, WPARAM(i), LVIS_SELECTED | LVIS_FOCUSED | LVIS_STATEIMAGEMASK));
      if (state & LVIS_SELECTED) out << " selected";
      if (state & LVIS_FOCUSED) out << " focused";
      // The state image index is held from bit 12 up and starts at 1, with 0 for no image; 0x2000
      // is therefore printed as state 1.
      if (state & LVIS_STATEIMAGEMASK) out << " state " << ((state & LVIS_STATEIMAGEMASK) >> 12) - 1;
      out << "\n";
    }
  } else if (w->cls->name == WC_LISTBOX) {
    int n = int(ws.send(w, LB_GETCOUNT, 0, 0));
    int sel = int(ws.send(w, LB_GETCURSEL, 0, 0));
    for (int i = 0; i < n && i < kMaxRows; ++i) {
      // One unit more than the length, for the terminator that LB_GETTEXT writes. An LB_ERR of -1
      // is raised to 0 first.
      std::u16string text(std::size_t(std::max<LRESULT>(ws.send(w, LB_GETTEXTLEN, WPARAM(i), 0), 0)) + 1, u'\0');
      ws.send(w, LB_GETTEXT, WPARAM(i), reinterpret_cast<LPARAM>(text.data()));
      text.resize(std::char_traits<char16_t>::length(text.c_str()));
      out << indent << "row " << i << " " << quoted(text) << (i == sel ? " selected" : "") << "\n";
    }
  } else if (DrawnRows drawn;
             ws.send(w, RegisterWindowMessage(kDescribeRowsMessage), 0, reinterpret_cast<LPARAM>(&drawn)) == 1) {
    // Only a reply of exactly 1 leads here, as DefWindowProc answers 0 to a message it doesn't
    // know.
    for (std::size_t i = 0; i < drawn.rows.size() && i < std::size_t(kMaxRows); ++i)
      out << indent << "row " << i << " \"" << platform::utf8FromUtf16(drawn.rows[i]) << "\""
          << (int(i) == drawn.selected ? " selected" : "") << "\n";
  }
}

// The plain text a window publishes (WM_GETPLAINTEXT), one "text" line per
// line of it.
void describe_plain_text(WindowSystem& ws, Window* w, int depth, std::ostringstream& out) {
  // The first request passes no buffer and only learns the length; the second fetches the text,
  // cut to kMaxText.
  LRESULT length = ws.send(w, WM_GETPLAINTEXT, 0, 0);
  if (length <= 0) return;
  constexpr LRESULT kMaxText = 1 << 20;
  std::u16string text(std::size_t(std::min(length, kMaxText)) + 1, u'\0');
  LRESULT whole = ws.send(w, WM_GETPLAINTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(std::char_traits<char16_t>::length(text.c_str()));
  if (whole <= 0) return;
  std::string indent(std::size_t(depth) * 2, ' ');
  std::size_t start = 0;
  // "a\r\nb" gives the lines a and b. A text that ends in a line feed gives one more, empty line.
  for (;;) {
    std::size_t end = text.find(u'\n', start);
    std::u16string line = text.substr(start, end == std::u16string::npos ? std::u16string::npos : end - start);
    if (!line.empty() && line.back() == u'\r') line.pop_back();
    out << indent << "text " << quoted(line) << "\n";
    if (end == std::u16string::npos) break;
    start = end + 1;
  }
}

}  // namespace

std::string describe_windows() {
  WindowSystem& ws = WindowSystem::instance();
  std::ostringstream out;
  const platform::gui::ScreenMetrics& m = platform::gui::screen_metrics();
  out << "display " << ws.display().name() << " " << m.width << "x" << m.height << "\n";
  std::function<void(Window*, int)> walk = [&](Window* w, int depth) {
    std::u16string text(std::size_t(ws.send(w, WM_GETTEXTLENGTH, 0, 0)) + 1, u'\0');
    // WM_GETTEXT returns the count without the terminator, so this drops the spare unit.
    text.resize(std::size_t(ws.send(w, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    out << std::string(std::size_t(depth) * 2, ' ') << platform::utf8FromUtf16(w->cls->name) << " \""
        << platform::utf8FromUtf16(text) << "\" " << (w->visible_flag() ? "visible" : "hidden");
    if (ws.focus() == w) out << " focus";
    if (w->style & WS_DISABLED) out << " disabled";
    if (w->cls->name == WC_BUTTON && ws.send(w, BM_GETCHECK, 0, 0) == BST_CHECKED) out << " checked";
    out << " (" << w->rect.left << "," << w->rect.top << "," << w->rect.right << "," << w->rect.bottom << ")";
    if (w->control_id) out << " id=" << w->control_id;
    out << "\n";
    describe_rows(ws, w, depth + 1, out);
    describe_plain_text(ws, w, depth + 1, out);
    for (Window* c : w->children) walk(c, depth + 1);
  };
  for (Window* t : ws.top_levels()) walk(t, 0);
  if (ws.cursor() == IDC_WAIT) out << "cursor wait\n";
  out << platform::gui::describe_softkey_bars();
  return out.str();
}

}  // namespace platform::driver
