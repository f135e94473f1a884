// Dialogs from templates and dialog item helpers.
#include <algorithm>
#include <map>
#include <string>

#include "display.h"
#include "platform/win_controls.h"
#include "platform/win_gdi.h"
#include "platform/win_resources.h"
#include "platform/win_shell.h"
#include "platform/win_user.h"
#include "screen_metrics.h"
#include "shell_state.h"
#include "modal_scope.h"
#include "window_system.h"

namespace platform::gui {
namespace {

// One entry per live dialog. It holds the font that the controls are told to use, so the font must
// last as long as the dialog does.
struct DialogState {
  DLGPROC proc = nullptr;
  LPARAM param = 0;
  bool ended = false;
  std::intptr_t result = 0;
  HFONT font = nullptr;
  int base_x = 6, base_y = 13;  // pixels per 4 horizontal / 8 vertical dialog units
};

// Never freed, so it stays usable during program exit. Map entries do not move when others are
// added; a DialogState pointer goes stale only when its own dialog's entry is erased.
std::map<HWND, DialogState>& dialogs() {
  static auto* d = new std::map<HWND, DialogState>;
  return *d;
}

DialogState* state_of(HWND h) {
  auto it = dialogs().find(h);
  return it == dialogs().end() ? nullptr : &it->second;
}

// Set only while create_dialog waits in CreateWindowEx; dialog_proc takes the state from here at
// WM_CREATE.
DialogState* g_creating = nullptr;

// Messages whose answer is the dialog procedure's own result; every other
// handled message answers with what the procedure stored in DWL_MSGRESULT.
bool returns_directly(UINT msg) {
  return msg == WM_CTLCOLOREDIT || msg == WM_CTLCOLORSTATIC || msg == WM_ERASEBKGND || msg == WM_INITDIALOG;
}

// Offers each message after WM_CREATE to the dialog procedure first; a result of 0 means unhandled
// and leads to the defaults below.
LRESULT dialog_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_CREATE && g_creating) {
    dialogs()[hwnd] = *g_creating;
    // Cleared at once, so that a dialog created later inside this call cannot pick up the same
    // state.
    g_creating = nullptr;
  }
  DialogState* s = state_of(hwnd);
  if (s && s->proc && msg != WM_CREATE) {
    bool direct = returns_directly(msg);
    // Reset so that a handled message which stores nothing answers 0, not the value left by an
    // earlier message.
    if (!direct) SetWindowLong(hwnd, DWL_MSGRESULT, 0);
    std::intptr_t handled = s->proc(hwnd, msg, wp, lp);
    // Looked up again because the procedure may have destroyed the dialog, which erases the entry
    // s pointed to.
    s = state_of(hwnd);
    if (handled) return direct ? handled : GetWindowLong(hwnd, DWL_MSGRESULT);
  }
  switch (msg) {
    case WM_ERASEBKGND: {
      RECT r;
      GetClientRect(hwnd, &r);
      FillRect(reinterpret_cast<HDC>(wp), &r, GetStockObject(WHITE_BRUSH));
      return 1;
    }
    case WM_DESTROY:
      if (s) {
        if (s->font) DeleteObject(s->font);
        dialogs().erase(hwnd);
      }
      return 0;
    case WM_CLOSE: EndDialog(hwnd, IDCANCEL); return 0;
    default: return DefWindowProc(hwnd, msg, wp, lp);
  }
}

// Registers the class on the first call only. The DLGWINDOWEXTRA bytes give each dialog the room
// where DWL_MSGRESULT is kept.
void ensure_class() {
  static bool done = false;
  if (done) return;
  done = true;
  WNDCLASS wc;
  wc.lpfnWndProc = dialog_proc;
  wc.cbWndExtra = DLGWINDOWEXTRA;
  wc.lpszClassName = kDialogClass;
  RegisterClass(&wc);
}

// The division drops fractions: with base_x 7, 50 units give 350 / 4 = 87 pixels.
int dlu_x(const DialogState& s, int v) { return v * s.base_x / 4; }
int dlu_y(const DialogState& s, int v) { return v * s.base_y / 8; }

HWND first_tab_stop(HWND dialog) {
  Window* d = WindowSystem::instance().get(dialog);
  if (!d) return nullptr;
  for (Window* c : d->children)
    if ((c->style & WS_TABSTOP) && c->visible_flag() && !(c->style & WS_DISABLED)) return c->handle;
  return nullptr;
}

// Builds the dialog hidden, then its controls, then sends WM_INITDIALOG, and shows it last. The
// procedure can therefore find every created control at WM_INITDIALOG, and its changes are made
// before the dialog appears. Returns null when the template is unknown or the window cannot be
// created.
HWND create_dialog(HINSTANCE instance, UINT id, HWND owner, DLGPROC proc, LPARAM param) {
  install_shell();
  register_controls();
  ensure_class();
  const platform::resources::DialogTemplate* t = platform::resources::find_dialog(instance, id);
  if (!t) return nullptr;
  DialogState s;
  s.proc = proc;
  s.param = param;
  LOGFONT lf;
  // Converts points to pixels at 96 dpi; negative asks for character height without internal
  // leading. 9 points give -(9 * 96 / 72) = -12.
  lf.lfHeight = -(t->point_size * 96 / 72);
  lf.lfCharSet = CHINESEBIG5_CHARSET;
  for (std::size_t i = 0; i < t->face.size() && i + 1 < LF_FACESIZE; ++i) lf.lfFaceName[i] = t->face[i];
  s.font = CreateFontIndirect(&lf);
  HDC probe = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(probe, s.font);
  SIZE sz;
  GetTextExtentPoint32(probe, u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &sz);
  // Average width of the 52 letters, rounded to the nearest pixel: a total of 338 gives 338 / 26 =
  // 13, then (13 + 1) / 2 = 7. The lower bound of 1 keeps a failed measurement from shrinking
  // everything to nothing.
  s.base_x = std::max(1, int((sz.cx / 26 + 1) / 2));
  s.base_y = std::max(1, int(sz.cy));
  SelectObject(probe, old);
  DeleteDC(probe);
  WindowSystem& ws = WindowSystem::instance();
  Window* o = owner ? ws.get(owner) : nullptr;
  HWND top_owner = o ? ws.top_level_of(o)->handle : nullptr;
  g_creating = &s;
  HWND dlg = CreateWindowEx(t->ex_style, kDialogClass, t->title.c_str(), t->style & ~WS_VISIBLE, dlu_x(s, t->x),
                            dlu_y(s, t->y), dlu_x(s, t->cx), dlu_y(s, t->cy), top_owner, nullptr, instance, nullptr);
  // Needed when creation failed before WM_CREATE: the pointer would otherwise outlive the local s.
  g_creating = nullptr;
  if (!dlg) return nullptr;
  DialogState* st = state_of(dlg);
  for (const auto& item : t->items) {
    HWND c = CreateWindowEx(item.ex_style, item.class_name.c_str(), item.text.c_str(), item.style | WS_CHILD,
                            dlu_x(*st, item.x), dlu_y(*st, item.y), dlu_x(*st, item.cx), dlu_y(*st, item.cy), dlg,
                            reinterpret_cast<HMENU>(std::intptr_t(item.id)), instance, nullptr);
    if (c) SendMessage(c, WM_SETFONT, reinterpret_cast<WPARAM>(st->font), 0);
  }
  HWND focus = first_tab_stop(dlg);
  // A nonzero answer asks for the default focus; a procedure that set the focus itself answers 0.
  // The window checks matter because the procedure may destroy the dialog or the control.
  if (SendMessage(dlg, WM_INITDIALOG, reinterpret_cast<WPARAM>(focus), param) && focus && IsWindow(focus))
    SetFocus(focus);
  if (IsWindow(dlg) && (t->style & WS_VISIBLE)) ShowWindow(dlg, SW_SHOW);
  return dlg;
}

}  // namespace

// Keyboard navigation inside a dialog: Up and Down move the focus between
// the tab-stop controls unless the focused control uses them itself.
bool dialog_navigation(HWND dialog, const MSG& m) {
  if (m.message != WM_KEYDOWN || (m.wParam != VK_UP && m.wParam != VK_DOWN)) return false;
  WindowSystem& ws = WindowSystem::instance();
  Window* d = ws.get(dialog);
  Window* f = ws.focus();
  // Only a focus on a direct child of the dialog counts.
  if (!d || !f || f->parent != d) return false;
  if (SendMessage(f->handle, WM_GETDLGCODE, m.wParam, 0) & DLGC_WANTARROWS) return false;
  std::vector<Window*> stops;
  for (Window* c : d->children)
    if ((c->style & WS_TABSTOP) && c->visible_flag() && !(c->style & WS_DISABLED)) stops.push_back(c);
  auto it = std::find(stops.begin(), stops.end(), f);
  if (it == stops.end() || stops.size() < 2) return false;
  std::size_t i = std::size_t(it - stops.begin());
  // Wraps at both ends. With 3 stops, Down from 2 gives 3 % 3 = 0 and Up from 0 gives (0 + 3 - 1)
  // % 3 = 2; adding the size first keeps the unsigned index from going below zero.
  std::size_t next = m.wParam == VK_DOWN ? (i + 1) % stops.size() : (i + stops.size() - 1) % stops.size();
  SetFocus(stops[next]->handle);
  return true;
}

}  // namespace platform::gui

using namespace platform::gui;

// Runs until EndDialog marks the state as ended or the state is gone. Gives -1 when the dialog
// could not be created, and IDCANCEL when no state is left to read a result from.
std::intptr_t DialogBoxParam(HINSTANCE instance, UINT templateId, HWND owner, DLGPROC proc, LPARAM param) {
  ModalScope modal;
  HWND dlg = create_dialog(instance, templateId, owner, proc, param);
  if (!dlg) return -1;
  // A modal dialog is shown even if its template lacks WS_VISIBLE.
  if (!IsWindowVisible(dlg) && IsWindow(dlg)) ShowWindow(dlg, SW_SHOW);
  modal.run(
      dlg,
      [dlg] {
        DialogState* s = state_of(dlg);
        return !s || s->ended;
      },
      [dlg](const MSG& m) { return dialog_navigation(dlg, m); });
  DialogState* s = state_of(dlg);
  return s ? s->result : IDCANCEL;
}

HWND CreateDialogParam(HINSTANCE instance, UINT templateId, HWND owner, DLGPROC proc, LPARAM param) {
  return create_dialog(instance, templateId, owner, proc, param);
}

// TRUE means the key has moved the focus and the caller should not dispatch it as well.
BOOL IsDialogMessage(HWND dialog, MSG* msg) { return msg && state_of(dialog) && dialog_navigation(dialog, *msg); }

// Only records the result and hides the window. The state must survive this call, as
// DialogBoxParam reads the result from it after its loop ends.
BOOL EndDialog(HWND dialog, std::intptr_t result) {
  DialogState* s = state_of(dialog);
  if (!s) return FALSE;
  s->ended = true;
  s->result = result;
  ShowWindow(dialog, SW_HIDE);
  return TRUE;
}

BOOL SHInitDialog(SHINITDLGINFO* info) {
  if (!info || !IsWindow(info->hDlg)) return FALSE;
  if (info->dwFlags & (SHIDIF_SIZEDLG | SHIDIF_SIZEDLGFULLSCREEN | SHIDIF_FULLSCREENNOMENUBAR)) {
    Rect work = screen_metrics().work_area();
    if (info->dwFlags & SHIDIF_FULLSCREENNOMENUBAR) work.bottom = screen_metrics().height;
    MoveWindow(info->hDlg, work.left, work.top, work.width(), work.height(), TRUE);
  }
  return TRUE;
}

// Converts in place with the dialog's own font measures; for a window without dialog state it
// returns FALSE and leaves the rectangle alone.
BOOL MapDialogRect(HWND dialog, RECT* r) {
  DialogState* s = state_of(dialog);
  if (!s || !r) return FALSE;
  *r = {dlu_x(*s, r->left), dlu_y(*s, r->top), dlu_x(*s, r->right), dlu_y(*s, r->bottom)};
  return TRUE;
}

// A missing control gives 0, which the caller cannot tell from a control's own answer of 0.
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT msg, WPARAM wParam, LPARAM lParam) {
  HWND c = GetDlgItem(dialog, id);
  return c ? SendMessage(c, msg, wParam, lParam) : 0;
}

BOOL SetDlgItemText(HWND dialog, int id, const WCHAR* text) {
  HWND c = GetDlgItem(dialog, id);
  return c && SetWindowText(c, text);
}

UINT GetDlgItemText(HWND dialog, int id, WCHAR* buffer, int maxCount) {
  HWND c = GetDlgItem(dialog, id);
  if (!c) {
    // Leaves the caller an empty string instead of old buffer contents.
    if (buffer && maxCount > 0) buffer[0] = 0;
    return 0;
  }
  return UINT(GetWindowText(c, buffer, maxCount));
}

// Accepts spaces around the number but nothing else: " -12 " read as signed gives -12, while "12a"
// or a lone "-" fails. Failure returns 0, so only translated tells it from a real 0.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
  WCHAR buf[32];
  UINT n = GetDlgItemText(dialog, id, buf, 32);
  std::string digits;
  // Cutting a wide character to 8 bits could forge a digit, as U+0131 would become '1'; '?' makes
  // the parse fail instead.
  for (UINT i = 0; i < n; ++i) digits.push_back(buf[i] < 128 ? char(buf[i]) : '?');
  std::size_t pos = 0;
  bool ok = false;
  long long v = 0;
  std::size_t start = digits.find_first_not_of(' ');
  if (start != std::string::npos) {
    std::string s = digits.substr(start);
    bool neg = isSigned && !s.empty() && s[0] == '-';
    std::size_t i = neg ? 1 : 0;
    // Stopping once v reaches 2^32 keeps long input from overflowing; the digits left over then
    // fail the check below.
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9' && v < (1LL << 32); ++i) v = v * 10 + (s[i] - '0');
    pos = i;
    ok = pos > (neg ? 1u : 0u) && s.find_first_not_of(' ', pos) == std::string::npos && v < (1LL << 31);
    if (neg) v = -v;
  }
  if (translated) *translated = ok;
  return ok ? UINT(std::int32_t(v)) : 0;
}

// The same bits print by sign: 0xFFFFFFFF becomes "-1" when signed and "4294967295" otherwise.
BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
  std::string s = isSigned ? std::to_string(std::int32_t(value)) : std::to_string(value);
  std::u16string t(s.begin(), s.end());
  return SetDlgItemText(dialog, id, t.c_str());
}

// TRUE says that the control exists, not that it took the new state.
BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
  HWND c = GetDlgItem(dialog, id);
  if (!c) return FALSE;
  SendMessage(c, BM_SETCHECK, check, 0);
  return TRUE;
}

// A missing control reads as unchecked (0).
UINT IsDlgButtonChecked(HWND dialog, int id) { return UINT(SendDlgItemMessage(dialog, id, BM_GETCHECK, 0, 0)); }
