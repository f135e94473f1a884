// A page of a frame: a child window filling the frame's client area, with
// its own soft-key bar and its own way with the Back key.
//
// A page is made once and kept by its frame (Frame::addPage). When the frame
// shows it, the frame rebuilds the soft-key bar from the page's menu
// resource, sets the Back override the page asks for and gives the focus
// back to the control that had it when the page was last left (or to
// initialFocus() the first time). Soft-key commands and commands of the
// bar's popup reach the page's onCommand first, then the frame's.
#pragma once

#include "app/window.h"
#include "platform/win_resources.h"

namespace app {

class Frame;

// How the Back key behaves on a page.
enum class BackKey {
  Default,  // the shell's own action (no override)
  ToPage,   // onBack() decides; what it declines goes to the focus (a text box erases)
};

class Page : public Window {
 public:
  Frame* frame() const { return frame_; }
  // The page's identifier in its frame.
  int pageId() const { return pageId_; }

  // The menu resource of the soft-key bar (0: no bar) and its module.
  virtual UINT softKeyMenu() const = 0;
  virtual HINSTANCE resourceModule() const { return GetModuleHandle(nullptr); }
  virtual BackKey backKey() const { return BackKey::ToPage; }
  // The Back key pressed on this page; false passes it to the focus window.
  virtual bool onBack() { return false; }
  // The page became the shown one / stopped being it.
  virtual void onShow() {}
  virtual void onHide() {}
  // The control to focus when the page is first shown (null: the page).
  virtual HWND initialFocus() const { return nullptr; }

  // The bar of the frame while this page is shown (null otherwise).
  HWND softKeyBar() const;
  // Greys or enables a soft key or an item of the bar's popup by command.
  void enableCommand(UINT command, bool enabled);
  // Changes a soft key's text.
  void setSoftKeyText(UINT command, const std::u16string& text);
  // Checks or unchecks an item of the bar's popup by command.
  void checkCommand(UINT command, bool checked);
  // The bar's whole menu (soft keys and their popups; null without a bar),
  // for a program that fills a popup itself. The bar keeps it.
  HMENU softKeyMenuHandle() const;

 protected:
  // The page's own window is made by the frame; override to add controls.
  bool onCreate() override { return true; }

 private:
  friend class Frame;
  Frame* frame_ = nullptr;
  int pageId_ = 0;
  HWND lastFocus_ = nullptr;
};

}  // namespace app
