/*
 * Binds dialog windows to their Dialog objects through a map from handle to object, filled at
 * WM_INITDIALOG and emptied at WM_DESTROY. The static procedure looks the object up and passes the
 * message to handleMessage, which calls the virtual handlers. Modal and modeless dialogs share
 * this path and differ in how end() closes them. Modeless ones are also listed in
 * modelessDialogs() while open.
 */
#include "app/dialog.h"

#include <unordered_map>

#include "modeless_dialogs.h"

namespace app {
namespace {

// Never freed, so a Dialog destroyed during program exit can still use it.
std::unordered_map<HWND, Dialog*>& bound() {
  static auto* map = new std::unordered_map<HWND, Dialog*>;
  return *map;
}

// end() of a modeless dialog posts this with the token as wParam; the
// window goes once its handler has returned.
constexpr UINT kDestroyModeless = 0x7FF2;
// The address of a constant is unique in the process, so another message that happens to use the
// same number is not taken for a destroy request. Such a message is answered FALSE and does not
// reach onMessage.
const WPARAM kDestroyToken = reinterpret_cast<WPARAM>(&kDestroyModeless);

}  // namespace

Dialog::Dialog(UINT templateId, HINSTANCE module)
    : templateId_(templateId), module_(module ? module : GetModuleHandle(nullptr)) {}

// The object is unbound before the window goes, so WM_DESTROY finds no object and onDestroy is not
// run on a partly destroyed one.
Dialog::~Dialog() {
  if (!handle_) return;
  HWND h = handle_;
  bound().erase(h);
  modelessDialogs().remove(h);
  handle_ = nullptr;
  DestroyWindow(h);
}

Dialog* Dialog::fromHandle(HWND dialog) {
  auto it = bound().find(dialog);
  return it == bound().end() ? nullptr : it->second;
}

std::intptr_t Dialog::runModal(HWND owner) {
  if (handle_) return -1;
  // Set before the dialog exists, because onInitDialog may already call end().
  modal_ = true;
  result_ = DialogBoxParam(module_, templateId_, owner, procedure, reinterpret_cast<LPARAM>(this));
  modal_ = false;
  return result_;
}

bool Dialog::open(HWND owner) {
  if (handle_) return false;
  HWND h = CreateDialogParam(module_, templateId_, owner, procedure, reinterpret_cast<LPARAM>(this));
  if (!h) return false;
  if (!IsWindowVisible(h)) ShowWindow(h, SW_SHOW);
  modelessDialogs().add(h);
  return true;
}

// A modeless dialog stays bound after this, and isOpen() stays true, until the posted message
// destroys the window.
void Dialog::end(std::intptr_t result) {
  if (!handle_) return;
  result_ = result;
  if (modal_) {
    EndDialog(handle_, result);
    return;
  }
  ShowWindow(handle_, SW_HIDE);
  PostMessage(handle_, kDestroyModeless, kDestroyToken, 0);
}

void Dialog::makeFullScreen(UINT softKeyMenu) {
  SHINITDLGINFO info;
  info.hDlg = handle_;
  info.dwFlags = SHIDIF_SIZEDLGFULLSCREEN;
  SHInitDialog(&info);
  if (!softKeyMenu) return;
  SHMENUBARINFO bar;
  bar.hwndParent = handle_;
  bar.nToolBarId = softKeyMenu;
  bar.hInstRes = module_;
  bar_ = SHCreateMenuBar(&bar) ? bar.hwndMB : nullptr;
  // NODEFAULT stops the shell's own Back action and NOTIFY has the key sent here as WM_HOTKEY.
  if (bar_)
    SendMessage(bar_, SHCMBM_OVERRIDEKEY, VK_TBACK,
                MAKELPARAM(SHMBOF_NODEFAULT | SHMBOF_NOTIFY, SHMBOF_NODEFAULT | SHMBOF_NOTIFY));
}

std::intptr_t Dialog::procedure(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  Dialog* self = fromHandle(h);
  // Messages that arrive before WM_INITDIALOG find no object and get FALSE. The handle is stored
  // before onInitDialog runs, so item() and control() work there.
  if (!self && msg == WM_INITDIALOG && lp) {
    self = reinterpret_cast<Dialog*>(lp);
    self->handle_ = h;
    bound()[h] = self;
  }
  return self ? self->handleMessage(msg, wp, lp) : FALSE;
}

bool Dialog::handleCommand(WPARAM wp, LPARAM lp) {
  UINT id = LOWORD(wp);
  if (onCommand(id, HIWORD(wp), reinterpret_cast<HWND>(lp))) return true;
  if (id == IDOK || id == IDCANCEL) {
    end(id);
    return true;
  }
  return false;
}

std::intptr_t Dialog::handleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_INITDIALOG: return onInitDialog() ? TRUE : FALSE;
    case WM_COMMAND: return handleCommand(wp, lp);
    case WM_NOTIFY: {
      if (!lp) return FALSE;
      auto answer = onNotify(*reinterpret_cast<const NMHDR*>(lp));
      if (!answer) return FALSE;
      // A dialog procedure's return value only says whether the message was handled; the answer
      // itself travels in DWL_MSGRESULT.
      SetWindowLong(handle_, DWL_MSGRESULT, *answer);
      return TRUE;
    }
    case WM_TIMER: onTimer(UINT(wp)); return TRUE;
    case WM_HOTKEY: {
      if (HIWORD(std::uintptr_t(lp)) != VK_TBACK) return FALSE;
      // onBack is asked only when the 0x1000 bit is clear. A message with the bit set reuses that
      // answer, so both go the same way.
      if (!(LOWORD(std::uintptr_t(lp)) & 0x1000)) backDeclined_ = !onBack();
      if (backDeclined_) SHSendBackToFocusWindow(msg, wp, lp);
      return TRUE;
    }
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
      // Colour messages are an exception: the brush itself is the return value, and null means the
      // default.
      return reinterpret_cast<std::intptr_t>(onControlColor(reinterpret_cast<HDC>(wp), reinterpret_cast<HWND>(lp)));
    case kDestroyModeless:
      if (wp != kDestroyToken) return FALSE;
      DestroyWindow(handle_);
      return TRUE;
    case WM_DESTROY:
      // onDestroy runs while the handle and the binding still hold, so it can read the controls.
      // Clearing the handle afterwards lets the same object be opened again.
      onDestroy();
      bound().erase(handle_);
      modelessDialogs().remove(handle_);
      handle_ = nullptr;
      bar_ = nullptr;
      return FALSE;
    default: {
      auto answer = onMessage(msg, wp, lp);
      if (!answer) return FALSE;
      SetWindowLong(handle_, DWL_MSGRESULT, *answer);
      return TRUE;
    }
  }
}

}  // namespace app
