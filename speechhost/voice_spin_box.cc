/*
 * Builds a spin box from a list box and an up-down control put in a placeholder's position, and
 * makes labels that paint themselves. Both work by subclassing: a control's own procedure is
 * stored as a window property, and the replacement passes on the messages it does not handle
 * itself. With the focus on the list, each half draws its part of one common frame. On WM_DESTROY
 * the replacement takes itself out and hands the message to the stored procedure.
 */
#include "voice_spin_box.h"

#include <string>

#include <app/painter.h>
#include <platform/win_gdi.h>
#include <platform/win_shell.h>

namespace speechhost {
namespace {

constexpr const WCHAR* kOldProcedure = u"OLDPROC";
// Set on the list box only; it holds the up-down control, so that the list can have it redrawn.
constexpr const WCHAR* kBuddy = u"BUDDY";
constexpr DWORD kListStyle = 0x50010100;    // child, visible, tab stop, no integral height
constexpr DWORD kUpDownStyle = 0x500000E7;  // child, visible, no thousands, horizontal, arrow keys,
                                            // align right, set buddy integer, wrap

WNDPROC previousProcedure(HWND window) { return reinterpret_cast<WNDPROC>(GetProp(window, kOldProcedure)); }

// Call it once per window. A second call would store the replacement as the old procedure, and
// with the same replacement it would then call itself without end.
void subclass(HWND window, WNDPROC procedure) {
  // Stored before the switch, because the new procedure looks it up from its first message on.
  SetProp(window, kOldProcedure, reinterpret_cast<void*>(GetWindowLong(window, GWL_WNDPROC)));
  SetWindowLong(window, GWL_WNDPROC, reinterpret_cast<std::intptr_t>(procedure));
}

// Puts the control's own procedure and properties back as it goes.
LRESULT unsubclassAndDestroy(HWND window, WPARAM wParam, LPARAM lParam) {
  // Read before the property is removed, as it is still needed for the last call.
  WNDPROC previous = previousProcedure(window);
  SetWindowLong(window, GWL_WNDPROC, reinterpret_cast<std::intptr_t>(previous));
  RemoveProp(window, kOldProcedure);
  // Does nothing for windows that never had this property.
  RemoveProp(window, kBuddy);
  return CallWindowProc(previous, window, WM_DESTROY, wParam, lParam);
}

// Draws the given edges of the window's client rectangle.
void drawEdges(HWND window, bool left, bool right) {
  RECT r;
  GetClientRect(window, &r);
  // The control's own painting is over by now, so the frame is drawn through a DC of its own. The
  // inner block lets the painter go before the DC is released.
  HDC dc = GetDC(window);
  {
    app::Painter painter(dc, r);
    painter.line({0, 0}, {r.right, 0}, kSpinFocusFrame);
    // The last row inside the client area is bottom - 1: with a height of 20, row 19.
    painter.line({0, r.bottom - 1}, {r.right, r.bottom - 1}, kSpinFocusFrame);
    if (left) painter.line({0, 0}, {0, r.bottom}, kSpinFocusFrame);
    if (right) painter.line({r.right - 1, 0}, {r.right - 1, r.bottom}, kSpinFocusFrame);
  }
  ReleaseDC(window, dc);
}

// The list box draws the frame's top, left and bottom edges.
LRESULT framedListProcedure(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) return unsubclassAndDestroy(list, wParam, lParam);
  // The control paints first; a frame drawn earlier would be painted over.
  const LRESULT result = CallWindowProc(previousProcedure(list), list, message, wParam, lParam);
  if (message == WM_PAINT && GetFocus() == list) drawEdges(list, true, false);
  if (message == WM_SETFOCUS || message == WM_KILLFOCUS) {
    // The up-down control's edges depend on the list's focus, but it gets no focus message itself,
    // so it is told to repaint.
    InvalidateRect(static_cast<HWND>(GetProp(list, kBuddy)), nullptr, TRUE);
  }
  return result;
}

// The up-down control draws the frame's top, right and bottom edges.
LRESULT framedUpDownProcedure(HWND upDown, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) return unsubclassAndDestroy(upDown, wParam, lParam);
  const LRESULT result = CallWindowProc(previousProcedure(upDown), upDown, message, wParam, lParam);
  // Asks for the focus of the list, not its own, so that both halves show the frame together.
  if (message == WM_PAINT && GetFocus() == reinterpret_cast<HWND>(SendMessage(upDown, UDM_GETBUDDY, 0, 0))) {
    drawEdges(upDown, false, true);
  }
  return result;
}

LRESULT labelProcedure(HWND label, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) return unsubclassAndDestroy(label, wParam, lParam);
  // The paint step below fills the whole label, so erasing is not needed.
  if (message == WM_ERASEBKGND) return 1;
  if (message != WM_PAINT) return CallWindowProc(previousProcedure(label), label, message, wParam, lParam);
  app::Painter painter(label);
  RECT r;
  GetClientRect(label, &r);
  painter.fillRect(r, kLabelBackground);
  app::ScopedSelect font(painter.dc(), reinterpret_cast<HFONT>(SendMessage(label, WM_GETFONT, 0, 0)));
  // Room for 63 characters and the ending zero; longer text is cut.
  WCHAR text[64] = {};
  GetWindowText(label, text, 64);
  painter.drawText(text, r, DT_SINGLELINE | DT_VCENTER, RGB(0, 0, 0));
  return 0;
}

// The placeholder's rectangle in the dialog's client coordinates.
RECT placeholderRect(HWND dialog, HWND placeholder) {
  // GetWindowRect gives screen coordinates, while a child window is placed in its parent's client
  // coordinates.
  RECT r;
  GetWindowRect(placeholder, &r);
  POINT topLeft{r.left, r.top};
  POINT bottomRight{r.right, r.bottom};
  ScreenToClient(dialog, &topLeft);
  ScreenToClient(dialog, &bottomRight);
  return RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

HWND createChild(HWND dialog, const WCHAR* className, DWORD style, RECT r, int id) {
  // For a child window the menu argument carries the control's number.
  return CreateWindow(className, u"", style, r.left, r.top, r.right - r.left, r.bottom - r.top, dialog,
                      reinterpret_cast<HMENU>(static_cast<std::intptr_t>(id)), nullptr, nullptr);
}

}  // namespace

app::ListBox makeSpinBox(HWND dialog, int placeholderId, int listId, int upDownId) {
  HWND placeholder = GetDlgItem(dialog, placeholderId);
  // Without the placeholder nothing is created, and the caller gets a list box wrapper around
  // null.
  if (placeholder == nullptr) return app::ListBox(nullptr);
  const RECT whole = placeholderRect(dialog, placeholder);
  HFONT font = reinterpret_cast<HFONT>(SendMessage(placeholder, WM_GETFONT, 0, 0));
  // Its rectangle and font had to be read first. The font handle stays valid, as a control does
  // not own the font it was given.
  DestroyWindow(placeholder);
  // The arrows take the right end, two squares of the box's height.
  const int arrows = 2 * (whole.bottom - whole.top);
  // A place 200 wide and 30 high gives the arrows 60 and the list the remaining 140.
  RECT listRect = whole;
  listRect.right -= arrows;
  RECT arrowRect = whole;
  arrowRect.left = listRect.right;
  HWND list = createChild(dialog, WC_LISTBOX, kListStyle, listRect, listId);
  HWND upDown = createChild(dialog, UPDOWN_CLASS, kUpDownStyle, arrowRect, upDownId);
  // Null means the placeholder used the system font, which new controls have anyway.
  if (font != nullptr) {
    SendMessage(list, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    SendMessage(upDown, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  }
  // With the buddy set, the arrows move the list's selection, as the style has the
  // set-buddy-integer bit.
  SendMessage(upDown, UDM_SETBUDDY, reinterpret_cast<WPARAM>(list), 0);
  subclass(list, framedListProcedure);
  subclass(upDown, framedUpDownProcedure);
  SetProp(list, kBuddy, upDown);
  // Only the list is returned; the up-down control is a child of the dialog and is destroyed with
  // it.
  return app::ListBox(list);
}

void makeSelfPaintedLabel(HWND label) {
  // A label the dialog does not have arrives as null and is skipped.
  if (label != nullptr) subclass(label, labelProcedure);
}

}  // namespace speechhost
