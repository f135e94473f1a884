// Dialogs from the program's dialog templates, modal or modeless, with a
// named handler per message and typed access to their controls.
//
// A Dialog object is kept by whoever opened it and outlives its window.
// runModal() shows the dialog and runs a nested message loop until end() is
// called (by a handler, or by the default answer to IDOK / IDCANCEL / Back),
// then destroys the window and gives the value passed to end(). A modeless
// dialog (open()) lives until end() or close(); its keyboard navigation is
// done by the program's message loop (app::runMessageLoop).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/controls.h"
#include "platform/win_resources.h"
#include "platform/win_shell.h"

namespace app {

class Dialog {
 public:
  explicit Dialog(UINT templateId, HINSTANCE module = nullptr);
  virtual ~Dialog();
  Dialog(const Dialog&) = delete;
  Dialog& operator=(const Dialog&) = delete;

  // Shows the dialog and waits for end(); -1 when the template is missing.
  std::intptr_t runModal(HWND owner);
  // Shows a modeless dialog; false when the template is missing.
  bool open(HWND owner);
  // Ends the dialog: a modal loop returns the result; a modeless dialog is
  // hidden and destroyed when the loop next comes round.
  void end(std::intptr_t result);
  bool isOpen() const { return handle_ != nullptr; }
  std::intptr_t result() const { return result_; }

  HWND handle() const { return handle_; }
  HWND item(int id) const { return GetDlgItem(handle_, id); }
  // A control of the dialog by id, as its wrapper (EditBox, ListBox, ...).
  template <class Control>
  Control control(int id) const {
    return Control(item(id));
  }
  // The dialog object of a dialog window of this layer, or null.
  static Dialog* fromHandle(HWND dialog);

 protected:
  // The controls exist; true lets the dialog focus the first tab stop.
  virtual bool onInitDialog() { return true; }
  // Unhandled IDOK and IDCANCEL end the dialog with that result.
  virtual bool onCommand(UINT id, UINT code, HWND control) { return false; }
  // A control's notification: a value is the answer the control gets.
  virtual std::optional<LRESULT> onNotify(const NMHDR& header) { return std::nullopt; }
  virtual void onTimer(UINT id) {}
  // The Back key on the dialog (a soft-key bar's override); false leaves it
  // to the focused control.
  virtual bool onBack() { return false; }
  // A text box's or static's background brush; null for the default.
  virtual HBRUSH onControlColor(HDC dc, HWND control) { return nullptr; }
  virtual void onDestroy() {}
  // Any other message; a value means handled.
  virtual std::optional<LRESULT> onMessage(UINT msg, WPARAM wp, LPARAM lp) { return std::nullopt; }

  // Makes the dialog full screen with the soft-key bar of the menu resource
  // (0: none) and Back sent to onBack. Call from onInitDialog.
  void makeFullScreen(UINT softKeyMenu);
  HWND softKeyBar() const { return bar_; }

 private:
  static std::intptr_t procedure(HWND h, UINT msg, WPARAM wp, LPARAM lp);
  std::intptr_t handleMessage(UINT msg, WPARAM wp, LPARAM lp);
  bool handleCommand(WPARAM wp, LPARAM lp);

  UINT templateId_;
  HINSTANCE module_;
  HWND handle_ = nullptr;
  HWND bar_ = nullptr;
  bool modal_ = false;
  std::intptr_t result_ = 0;
  bool backDeclined_ = false;
};

}  // namespace app
