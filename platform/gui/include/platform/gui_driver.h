// Driving a program's user interface from a test, without a desktop.
//
// Works with either display, but is meant for WORDSEEK_DISPLAY=headless.
// Everything here runs on the user-interface thread of the process whose
// windows it touches. A program of another process is driven through
// tools/ws-drive (inter-process endpoint), which calls these same functions
// inside the target process.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win_types.h"

namespace platform::driver {

// Dispatches every message that is ready now (posted messages, painting,
// timers that are due) and returns how many were dispatched; never waits.
// A WM_QUIT met on the way is kept for the program's own loop and stops it.
int pump();
// Dispatches messages for up to `ms` of scaled time (WORDSEEK_TIME_SCALE),
// waiting for timers; stops early when WM_QUIT comes up (returns false).
bool run_for(int ms);

// Input as the device's keypad gives it: down, the character (for digits,
// letters, space and '*'/'#'), up. Soft keys are VK_TSOFT1 / VK_TSOFT2,
// Back is VK_TBACK. Delivered through the posted queue (call pump()).
void press_key(unsigned vk);
void type_text(const std::u16string& text);  // WM_CHAR each, as an input method gives them
void click(HWND hwnd, int x, int y);         // left button down and up at a client point
// The pointer's parts one at a time, at a client point of hwnd, routed as
// the desktop's would be (to the window under the point; a static picture
// without SS_NOTIFY lets them through to its parent).
void mouse_move(HWND hwnd, int x, int y, bool left_down = false);
void mouse_down(HWND hwnd, int x, int y);
void mouse_up(HWND hwnd, int x, int y);

// Holds a key down (true) or lets it go (false), e.g. VK_CONTROL around
// press_key('C') for Ctrl+C. Mouse messages carry MK_CONTROL meanwhile.
void hold_key(unsigned vk, bool down);

// The pointer, at client points of hwnd. Each goes through the window
// system as the desktop's pointer would: WM_SETCURSOR first, then the
// message to the capture or the window under the point; a press soon after a
// press at the same place is a double click for CS_DBLCLKS classes. Call
// pump() to deliver.
enum class Pointer { kLeftDown, kLeftUp, kMove, kRightDown, kRightUp };
void pointer(HWND hwnd, Pointer what, int x, int y);
// Left press at (x0, y0), `steps` moves to (x1, y1), release there.
void drag(HWND hwnd, int x0, int y0, int x1, int y1, int steps = 4);
void double_click(HWND hwnd, int x, int y);
void right_click(HWND hwnd, int x, int y);
// The same at a point of the phone screen of the active frame.
void pointer_on_screen(Pointer what, int x, int y);

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, rows top-down
  std::uint32_t at(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
  // How many pixels satisfy colour == rgb.
  int count(std::uint32_t rgb) const;
  // Bounding box of the pixels that differ from background (empty when none).
  RECT extent(std::uint32_t background) const;
};

// What a window shows now (pending painting is done first): its own
// rectangle of its frame's surface.
Image capture(HWND hwnd);
// The whole phone screen of the frame that shows hwnd: status strip,
// windows, soft-key bar.
Image capture_screen(HWND hwnd);
bool save_png(const Image& image, const std::string& path);

// The window tree of this process as text, one window a line, indented by
// depth: class, "text", visible/hidden, focus, disabled, checked, rectangle,
// control id. Under a list view, one line per row: `row N "cell" "cell" ...`
// then selected / focused / `state K` (its state image); under a list box
// `row N "text" [selected]`; under a window that publishes the text it
// shows (WM_GETPLAINTEXT, win_messages.h), one `text "..."` line per line of
// it. Then the soft-key bar of each frame with its items and their states.
std::string describe_windows();

// A window that draws a list of its own (not a list control) shows its rows
// in describe_windows by answering the registered message named
// kDescribeRowsMessage: lParam points to a DrawnRows to fill, and the
// answer is 1 when it was filled. The rows are listed like a list view's.
inline constexpr const char16_t* kDescribeRowsMessage = u"WS_DRIVER_DESCRIBE_ROWS";
struct DrawnRows {
  std::vector<std::u16string> rows;  // as drawn, top first
  int selected = -1;                 // the selected row, -1 for none
};

}  // namespace platform::driver

#include <optional>

// The same, for a program running in another process of this user (its
// process id; see remote::process_of for a window found with FindWindow).
// Each call fails (false / nullopt) when the process is gone.
namespace platform::driver::remote {

int process_of(HWND window);
bool press_key(int pid, unsigned vk);
bool type_text(int pid, const std::u16string& text);
bool hold_key(int pid, unsigned vk, bool down);
// At a point of the phone screen of the program's active frame.
bool pointer(int pid, Pointer what, int x, int y);
std::optional<std::string> describe_windows(int pid);
// window null: the phone screen of its active frame.
bool save_png(int pid, HWND window, const std::string& path);

}  // namespace platform::driver::remote
