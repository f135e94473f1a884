// The smartphone shell: soft-key bars, the Back key, full-screen dialogs,
// message boxes, input modes.
//
// A soft-key bar is built from a menu resource whose first item is the left
// soft key and whose second the right one; an item with a submenu opens it
// as a popup ("功能表"), any other sends its command as WM_COMMAND to the
// bar's owner. The bar is a window owned by its frame, shown in the band at
// the bottom of the screen; destroying it (or its owner) removes it.
#pragma once

#include <string>

#include "platform/win_menu.h"
#include "platform/win_messages.h"
#include "platform/win_types.h"

struct SHMENUBARINFO {
  DWORD cbSize = sizeof(SHMENUBARINFO);
  HWND hwndParent = nullptr;  // the owner: gets WM_COMMAND and WM_HOTKEY
  DWORD dwFlags = 0;
  UINT nToolBarId = 0;  // menu resource
  HINSTANCE hInstRes = nullptr;
  int nBmpId = 0;
  int cBmpImages = 0;
  HWND hwndMB = nullptr;  // out: the bar
};

// Creates the bar (and replaces a bar the owner already had, which is destroyed).
BOOL SHCreateMenuBar(SHMENUBARINFO* info);
HWND SHFindMenuBar(HWND owner);

// Messages to a bar.
constexpr UINT SHCMBM_SETSUBMENU = WM_USER + 400;  // wParam: item id, lParam: HMENU; result: old
constexpr UINT SHCMBM_GETSUBMENU = WM_USER + 401;  // lParam: id of the soft key with the popup
constexpr UINT SHCMBM_GETMENU = WM_USER + 402;     // the bar's whole menu
// wParam: key (VK_TBACK), lParam: MAKELPARAM(mask, value) of SHMBOF_ flags.
constexpr UINT SHCMBM_OVERRIDEKEY = WM_USER + 403;
constexpr UINT SHMBOF_NODEFAULT = 0x00000001;  // the key does not do its default action
constexpr UINT SHMBOF_NOTIFY = 0x00000002;     // the owner gets WM_HOTKEY for press and release
// The soft keys as buttons: wParam = command id, lParam = TBBUTTONINFO*.
constexpr UINT TB_GETBUTTONINFO = WM_USER + 65;
constexpr UINT TB_SETBUTTONINFO = WM_USER + 66;
constexpr DWORD TBIF_STATE = 0x0004;
constexpr DWORD TBIF_TEXT = 0x0002;
constexpr BYTE TBSTATE_ENABLED = 0x04;
struct TBBUTTONINFO {
  UINT cbSize = sizeof(TBBUTTONINFO);
  DWORD dwMask = 0;
  int idCommand = 0;
  int iImage = 0;
  BYTE fsState = 0;
  BYTE fsStyle = 0;
  WORD cx = 0;
  std::uintptr_t lParam = 0;
  WCHAR* pszText = nullptr;
  int cchText = 0;
};

// Hands a Back key press (from the WM_HOTKEY of an override) to the window
// with the focus as WM_KEYDOWN / WM_KEYUP VK_TBACK, so a text box erases.
void SHSendBackToFocusWindow(UINT msg, WPARAM wParam, LPARAM lParam);

// Full-screen dialogs.
constexpr DWORD SHIDIM_FLAGS = 0x0001;
constexpr DWORD SHIDIF_DONEBUTTON = 0x0001;
constexpr DWORD SHIDIF_SIZEDLG = 0x0002;
constexpr DWORD SHIDIF_SIZEDLGFULLSCREEN = 0x0004;
constexpr DWORD SHIDIF_FULLSCREENNOMENUBAR = 0x0010;
struct SHINITDLGINFO {
  DWORD dwMask = SHIDIM_FLAGS;
  HWND hDlg = nullptr;
  DWORD dwFlags = 0;
};
BOOL SHInitDialog(SHINITDLGINFO* info);

// Text-box input modes (EM_SETINPUTMODE lParam).
constexpr UINT EM_SETINPUTMODE = WM_USER + 222;
constexpr UINT EM_GETINPUTMODE = WM_USER + 223;
constexpr int EIM_SPELL = 0;
constexpr int EIM_AMBIG = 1;
constexpr int EIM_NUMBERS = 2;

// Message boxes: full-screen, in the suite's look, modal (a nested loop).
constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_OKCANCEL = 0x0001;
constexpr UINT MB_ICONSTOP = 0x0010;
constexpr UINT MB_ICONERROR = MB_ICONSTOP;
constexpr UINT MB_ICONQUESTION = 0x0020;
constexpr UINT MB_ICONEXCLAMATION = 0x0030;
constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr UINT MB_ICONINFORMATION = 0x0040;
constexpr UINT MB_DEFBUTTON1 = 0x0000;
constexpr UINT MB_DEFBUTTON2 = 0x0100;
// Result: IDOK or IDCANCEL (Back gives IDCANCEL, or IDOK for an OK-only box).
int MessageBox(HWND owner, const WCHAR* text, const WCHAR* caption, UINT type);
// The class of message-box windows, for test drivers that look for them.
inline constexpr const WCHAR* kMessageBoxClass = u"MessageBox";

// Dialogs from templates (win_resources.h). The dialog procedure returns
// non-zero for a message it handled; WM_INITDIALOG's lParam is the param.
// For WM_CTLCOLOREDIT / WM_CTLCOLORSTATIC the result is the brush itself
// (hence a pointer-wide result). A handled WM_NOTIFY answers its sender with
// the value the procedure stored by SetWindowLong(dialog, DWL_MSGRESULT, v)
// (0 unless stored), and so does every other handled message except
// WM_INITDIALOG, whose result says whether to set the default focus.
using DLGPROC = std::intptr_t (*)(HWND, UINT, WPARAM, LPARAM);
constexpr int DWL_MSGRESULT = 0;
constexpr int DWL_USER = 2 * int(sizeof(std::intptr_t));  // free for the dialog procedure
constexpr int DLGWINDOWEXTRA = 3 * int(sizeof(std::intptr_t));
std::intptr_t DialogBoxParam(HINSTANCE instance, UINT templateId, HWND owner, DLGPROC proc, LPARAM param);
HWND CreateDialogParam(HINSTANCE instance, UINT templateId, HWND owner, DLGPROC proc, LPARAM param);
BOOL EndDialog(HWND dialog, std::intptr_t result);
// Keyboard navigation of a modeless dialog (Up and Down between its tab
// stops): TRUE when msg was such a key and has been dealt with. A program's
// message loop asks this of each open modeless dialog before dispatching.
BOOL IsDialogMessage(HWND dialog, MSG* msg);
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT msg, WPARAM wParam, LPARAM lParam);
BOOL SetDlgItemText(HWND dialog, int id, const WCHAR* text);
UINT GetDlgItemText(HWND dialog, int id, WCHAR* buffer, int maxCount);
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned);
BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
// Dialog units -> pixels with the dialog's font.
BOOL MapDialogRect(HWND dialog, RECT* rect);
inline constexpr const WCHAR* kDialogClass = u"Dialog";

// Opens a file as the desktop does; "open" (or null) is the only verb, and
// no parameters are taken. A program (an executable file) is started
// detached with no arguments; any other file goes to the desktop's handler
// for its kind (xdg-open, or the program the WORDSEEK_OPEN_COMMAND setting
// names, given the file's path: how tests see what would be opened). A
// relative file is taken from directory when given, else from the current
// folder. The result is greater than 32 on success, SE_ERR_FNF when there is
// no such file, SE_ERR_NOASSOC when nothing could open or start it.
constexpr std::intptr_t SE_ERR_FNF = 2;
constexpr std::intptr_t SE_ERR_NOASSOC = 31;
std::intptr_t ShellExecute(HWND owner, const WCHAR* verb, const WCHAR* file, const WCHAR* parameters,
                           const WCHAR* directory, int show);

// Window properties (named values on a window).
BOOL SetProp(HWND hwnd, const WCHAR* name, void* value);
void* GetProp(HWND hwnd, const WCHAR* name);
void* RemoveProp(HWND hwnd, const WCHAR* name);

// Clipboard: UTF-16 text. 8-bit text given alone is read in the ANSI code
// page; when a program gives both forms the UTF-16 one is kept.
constexpr UINT CF_TEXT = 1;
constexpr UINT CF_UNICODETEXT = 13;
BOOL OpenClipboard(HWND owner);
BOOL EmptyClipboard();
// data: the bytes of the format (with its NUL); the clipboard keeps a copy.
// FALSE when the clipboard is not open or the format is neither text form.
BOOL SetClipboardData(UINT format, const void* data, std::size_t size);
// A copy of the data, or empty.
std::u16string GetClipboardText();
BOOL CloseClipboard();
