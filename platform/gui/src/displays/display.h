// Where the phone screens go: a desktop window each (SDL) or nowhere but
// memory (headless). Chosen by WORDSEEK_DISPLAY ("sdl" or "headless"; the
// default is sdl when a desktop is reachable, else headless).
#pragma once

#include <memory>

#include "platform/win_types.h"

namespace platform::gui {

class WindowSystem;
struct Window;

class Display {
 public:
  virtual ~Display() = default;
  virtual const char* name() const = 0;
  // Delivers pending desktop input to the window system.
  virtual void pump(WindowSystem&) {}
  // The longest a wait for messages may block before pump must run again
  // (-1: as long as needed; the display has no input of its own).
  virtual int max_wait_ms() const { return -1; }
  // Shows the screens whose windows changed.
  virtual void present(WindowSystem&) {}
  virtual void cursor_changed(HCURSOR) {}
  // A program moved the pointer (SetCursorPos) to a point of the phone
  // screen that root shows; the desktop moves its mouse pointer there.
  virtual void pointer_moved(Window* /*root*/, int /*x*/, int /*y*/) {}
  virtual void window_destroyed(Window*) {}
  // Clipboard text (UTF-16); the headless display keeps it in memory.
  virtual void set_clipboard(const std::u16string& text) { clipboard_ = text; }
  virtual std::u16string clipboard() { return clipboard_; }

 protected:
  std::u16string clipboard_;
};

std::unique_ptr<Display> make_headless_display();
std::unique_ptr<Display> make_sdl_display();  // null when no desktop can be opened
std::unique_ptr<Display> make_display();

}  // namespace platform::gui
