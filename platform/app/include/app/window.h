// A window object: a C++ object bound to one window of the window system,
// with a named handler per message it cares about.
//
// The object owns its window: create() makes it, the destructor destroys it
// when it is still alive. The window never owns the object; whoever made the
// object keeps it (a frame keeps its pages, a program its frame) and must keep
// it alive as long as the window is. A handler never destroys the window it
// runs in (nor deletes its object): it calls destroyLater() or posts a
// command, and the work happens when the message arrives.
//
// One dispatch (handleMessage) routes every message to its handler; a
// handler returns true when it dealt with the message, false to leave it to
// the window system's default. Messages without a named handler reach
// onMessage.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/win_controls.h"
#include "platform/win_user.h"

namespace app {

class Painter;

struct WindowOptions {
  std::u16string className;  // registered on first use, for this layer's procedure
  std::u16string title;
  DWORD style = 0;
  DWORD exStyle = 0;
  RECT rect{CW_USEDEFAULT, 0, CW_USEDEFAULT, 0};  // left = CW_USEDEFAULT: the work area
  HWND parent = nullptr;
  int controlId = 0;            // for a child window
  HBRUSH background = nullptr;  // null: white
};

class Window {
 public:
  Window() = default;
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Creates and binds the window; onCreate runs inside. False when the
  // window system refused it or onCreate returned false.
  bool create(const WindowOptions& options);
  // Destroys the window now. Never from one of its own handlers.
  void destroy();
  // Destroys the window when the message loop next comes round.
  void destroyLater();

  HWND handle() const { return handle_; }
  bool alive() const { return handle_ != nullptr; }
  // The object bound to a window of this layer, or null.
  static Window* fromHandle(HWND window);

  LRESULT send(UINT msg, WPARAM wp = 0, LPARAM lp = 0) const;
  bool post(UINT msg, WPARAM wp = 0, LPARAM lp = 0) const;
  // Posts WM_COMMAND(id) to this window: work done after the handler returns.
  bool postCommand(UINT id) const;

  void show(bool visible);
  bool visible() const;
  void setFocus();
  void invalidate();
  void setText(const std::u16string& text);
  std::u16string text() const;
  RECT clientRect() const;
  void move(const RECT& rect);
  void setTimer(UINT id, UINT milliseconds);
  void killTimer(UINT id);
  // A child window of this one by control id.
  HWND item(int id) const { return GetDlgItem(handle_, id); }
  // Key presses meant for the control (one of this window's, usually a text
  // box) reach onControlKey first; what it takes the control never sees.
  void watchKeys(HWND control);

  // The one dispatch; override only to see messages before the handlers.
  virtual LRESULT handleMessage(UINT msg, WPARAM wp, LPARAM lp);

 protected:
  virtual bool onCreate() { return true; }
  virtual void onDestroy() {}
  virtual bool onCommand(UINT id, UINT code, HWND control) { return false; }
  virtual bool onKey(UINT vk) { return false; }    // WM_KEYDOWN
  virtual bool onKeyUp(UINT vk) { return false; }  // WM_KEYUP
  virtual bool onChar(char16_t ch) { return false; }
  // A control's notification; a value is its answer, none leaves it unhandled.
  virtual std::optional<LRESULT> onNotify(const NMHDR& header) { return std::nullopt; }
  // Painting. Windows that do not override it are only validated.
  virtual void onPaint(Painter& painter);
  virtual bool onEraseBackground(HDC dc) { return false; }
  virtual void onTimer(UINT id) {}
  virtual void onSize(int width, int height) {}
  virtual void onSetFocus(HWND previous) {}
  virtual void onKillFocus(HWND next) {}
  // The Back key of an override, other hot keys; keyUp for the release.
  virtual bool onHotKey(UINT vk, bool keyUp) { return false; }
  virtual bool onCopyData(HWND sender, const COPYDATASTRUCT& data) { return false; }
  // WM_CLOSE; unhandled, the window is destroyed.
  virtual bool onClose() { return false; }
  // Mouse messages (WM_LBUTTONDOWN ...), at client coordinates.
  virtual bool onMouse(UINT msg, POINT at, WPARAM keys) { return false; }
  // A text box's or static's colours: the background brush, or null for the default.
  virtual HBRUSH onControlColor(HDC dc, HWND control) { return nullptr; }
  // A key press (WM_KEYDOWN) for a control given to watchKeys; true takes it.
  virtual bool onControlKey(HWND control, UINT vk) { return false; }
  // Every other message (registered messages, WM_USER ...).
  virtual std::optional<LRESULT> onMessage(UINT msg, WPARAM wp, LPARAM lp) { return std::nullopt; }

  LRESULT defaultProcedure(UINT msg, WPARAM wp, LPARAM lp);
  // Destroys the window without running any handler of this object (for a
  // destructor whose members the handlers use).
  void destroyUnbound();

 private:
  static LRESULT procedure(HWND h, UINT msg, WPARAM wp, LPARAM lp);
  friend LRESULT watchedControlProcedure(HWND h, UINT msg, WPARAM wp, LPARAM lp);
  void bind(HWND h);
  void unbind();

  HWND handle_ = nullptr;
};

}  // namespace app
