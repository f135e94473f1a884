// The window tree, the message queue and the timers of this process.
//
// One WindowSystem exists per process (instance()); it is used from the
// user-interface thread only, except post() which any thread may call.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/win_user.h"
#include "surface.h"

namespace platform::gui {

class Display;

struct WindowClass {
  std::u16string name;
  WNDCLASS wc;
};

struct Window {
  std::uint64_t id = 0;
  HWND handle = nullptr;
  const WindowClass* cls = nullptr;
  WNDPROC proc = nullptr;
  Window* parent = nullptr;       // for a child window
  Window* owner = nullptr;        // for a top-level window created with a parent
  std::vector<Window*> children;  // z-order, bottom first
  Rect rect;                      // in the parent's client (child) or on the screen
  DWORD style = 0;
  DWORD ex_style = 0;
  int control_id = 0;
  std::intptr_t user_data = 0;
  std::vector<std::uint8_t> extra;  // the class's window-extra bytes, zeroed
  std::u16string text;
  HINSTANCE instance = nullptr;
  HGDIOBJ font = nullptr;
  Rect invalid;  // client coordinates
  bool erase = false;
  bool destroying = false;
  std::unique_ptr<Surface> backing;            // top-level windows only
  std::map<std::u16string, void*> properties;  // SetProp; gone with the window
  struct Scroll {
    int min = 0, max = 0, pos = 0, track = 0;
    unsigned page = 0;
  } vscroll, hscroll;

  bool is_child() const { return (style & WS_CHILD) != 0; }
  // A desktop window of its own (WS_EX_APPWINDOW), not a phone screen.
  bool is_desktop_window() const { return !is_child() && !owner && (ex_style & WS_EX_APPWINDOW) != 0; }
  bool visible_flag() const { return (style & WS_VISIBLE) != 0; }
  int width() const { return rect.width(); }
  int height() const { return rect.height(); }
  // The client area: the window less its vertical scroll bar strip.
  int client_width() const;
  int client_height() const { return rect.height(); }
};

class WindowSystem {
 public:
  static WindowSystem& instance();

  // Classes.
  bool register_class(const WNDCLASS& wc);
  const WindowClass* find_class(const std::u16string& name) const;

  // Windows.
  Window* create(DWORD ex_style, const std::u16string& cls, const std::u16string& title, DWORD style, Rect rect,
                 Window* parent, int control_id, HINSTANCE instance, void* param);
  void destroy(Window* w);
  Window* get(HWND h) const;                                       // local windows only
  std::vector<Window*> top_levels() const { return top_levels_; }  // z-order, bottom first
  Window* top_level_of(Window* w) const;
  // The root of the owner chain: the frame whose desktop window shows w.
  Window* screen_root(Window* w) const;
  bool is_visible(const Window* w) const;
  void set_visible(Window* w, bool visible);
  void move(Window* w, Rect rect, bool repaint);
  void raise(Window* w);
  // Window position in its top-level backing surface, and the region of it
  // that drawing may touch (children and higher siblings excluded).
  Rect rect_in_top(const Window* w) const;
  Region visible_region(const Window* w, bool exclude_children) const;
  Rect screen_rect(const Window* w) const;
  // Draws a window's vertical scroll bar into its frame's surface.
  void draw_scroll_bar(Window* w);
  // Sends WM_PAINT and then draws what the system draws over the window.
  void paint_window(Window* w);

  // Painting.
  void invalidate(Window* w, const Rect* client_rect, bool erase);
  void validate(Window* w, const Rect* client_rect);
  Window* next_to_paint() const;
  // Repaints every invalid visible window now (the headless driver and
  // screenshots use this so that what they read is up to date).
  void paint_all();
  // Composes the phone screen of a frame: status strip, its windows in
  // z-order, soft-key bar.
  Surface compose_screen(Window* root);

  // Messages.
  LRESULT send(Window* w, UINT msg, WPARAM wp, LPARAM lp);
  void post(HWND h, UINT msg, WPARAM wp, LPARAM lp);  // any thread
  void post_quit(int code);                           // any thread
  // One step of the loop: the next message, waiting when wait is set.
  // Returns false when nothing came (only without wait).
  bool next_message(MSG* out, HWND filter, bool wait, bool remove);
  // The one nested loop of dialogs, message boxes and popup menus: runs
  // until done() is true or WM_QUIT arrives (the quit is then posted again
  // for the outer loop). take_first, when given, sees each message before it
  // is dispatched and returns true for one it dealt with itself.
  void modal_loop(const std::function<bool()>& done, const std::function<bool(const MSG&)>& take_first = {});

  // Timers.
  unsigned set_timer(HWND h, unsigned id, unsigned ms, TIMERPROC proc);
  bool kill_timer(HWND h, unsigned id);

  // Focus and capture.
  Window* focus() const { return focus_; }
  Window* set_focus(Window* w);
  Window* capture() const { return capture_; }
  void set_capture(Window* w) { capture_ = w; }
  Window* active_top_level() const;

  // Input from a display or a test driver, delivered as the device would.
  void key(unsigned vk, bool down);
  void character(char16_t c);
  // A pointer message at (x, y) in top's rect (pointer_input.cc): goes to the
  // capture or the deepest visible child under the point, after
  // WM_SETCURSOR; wParam carries the buttons and keys held, and a quick second
  // left press becomes WM_LBUTTONDBLCLK for classes with CS_DBLCLKS.
  void mouse(Window* top, UINT msg, int x, int y);
  // The same at a point of the phone screen shown by root: the highest
  // visible top-level window there takes it. False when none does.
  bool mouse_on_screen(Window* root, UINT msg, int x, int y);
  // Pointer position on the phone screen.
  POINT pointer() const { return {pointer_.x, pointer_.y}; }
  void set_pointer(int x, int y) { pointer_.x = x, pointer_.y = y; }
  bool key_down(unsigned vk) const { return keys_down_.count(vk) != 0; }

  // Hooks of the shell: a filter offered each key first (true = consumed).
  std::function<bool(unsigned vk, bool down)> key_filter;
  // And each character (true = consumed), e.g. the digit that picked a menu item.
  std::function<bool(char16_t c)> char_filter;
  // Draws the soft-key band of a screen (the shell fills it).
  std::function<void(Window* root, Surface& screen)> draw_softkeys;

  Display& display() const;
  // Counts changes of what the screens show, so a display redraws only
  // after one.
  void mark_changed() { ++generation_; }
  std::uint64_t generation() const { return generation_; }
  HCURSOR cursor() const { return cursor_; }
  void set_cursor(HCURSOR c);
  std::uint32_t ticks() const;

  // Extra per-process message sources (the inter-process endpoint): polled
  // with each wait. fd to wait on, and what to do when it is readable.
  struct Source {
    int fd;
    std::function<void()> ready;
  };
  void add_source(Source s) { sources_.push_back(std::move(s)); }
  void pump_sources(int timeout_ms);

 private:
  WindowSystem();
  struct Timer {
    HWND hwnd;
    unsigned id;
    unsigned interval_ms;
    TIMERPROC proc;
    std::chrono::steady_clock::time_point due;
  };
  void wake();
  bool take_posted(MSG* out, HWND filter, bool remove);
  // Turns raw input taken from the queue into the message for its target
  // (the focus at that moment); false when the shell consumed it.
  bool route_input(MSG* m);
  bool take_timer(MSG* out, HWND filter);
  int wait_timeout_ms() const;
  void wait(int timeout_ms);
  void unlink(Window* w);
  void free_window(Window* w);

  std::map<std::u16string, WindowClass> classes_;
  std::unordered_map<std::uint64_t, std::unique_ptr<Window>> windows_;
  std::vector<Window*> top_levels_;
  std::uint64_t next_id_ = 0x10000;
  Window* focus_ = nullptr;
  Window* capture_ = nullptr;
  HCURSOR cursor_ = nullptr;
  struct PointerState {
    int x = 0, y = 0;  // on the phone screen
    WPARAM buttons = 0;
    // The last left press that could start a double click.
    HWND press_window = nullptr;
    std::uint32_t press_tick = 0;
    int press_x = 0, press_y = 0;
  } pointer_;
  std::set<unsigned> keys_down_;  // as of the input routed last
  Window* pointer_target(Window* top, int x, int y) const;
  UINT double_click_of(Window* target, UINT msg, int x, int y);

  std::mutex queue_mutex_;
  std::deque<MSG> posted_;
  bool quit_ = false;
  int quit_code_ = 0;
  int wake_fd_ = -1;

  std::vector<Timer> timers_;
  std::vector<Source> sources_;
  std::chrono::steady_clock::time_point start_;
  mutable std::unique_ptr<Display> display_;
  std::uint64_t generation_ = 0;
};

inline HWND handle_of(const Window* w) { return w ? w->handle : nullptr; }

}  // namespace platform::gui
