/*
 * Runs the launcher's picture buttons as a small state machine over hover_ and pressed_. Mouse
 * messages are turned into a button by hit area, the two states decide which picture show() loads
 * into that button's static control, and a release over the pressed button goes on to act(). The
 * dialog owns the bitmaps it has loaded, one slot for the background and one for each button, and
 * frees them when they are replaced, when the window is destroyed or in the destructor.
 */
#include "launcher_dialog.h"

#include "app/message_box.h"
#include "app/resources.h"
#include "install_resources.h"
#include "platform/code_page.h"
#include "platform/process.h"
#include "platform/win_gdi.h"

namespace install {
namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 548, kHeight = 307;
constexpr UINT kBackgroundBitmap = 129;

struct ButtonInfo {
  int control;
  RECT place;       // x, y, right, bottom of the picture's static
  RECT hit;         // where the pointer counts as on the button
  // Indexed by the numeric value of Look, so this order has to match that enum.
  UINT bitmaps[3];  // normal, hover, pressed
};

// Indexed by Button; the empty first row stands for kNone, which lets kSetup (1) find its row
// without an offset.
const ButtonInfo kButtons[4] = {
    {},
    {res::IDC_SETUP, {255, 40, 510, 95}, {255, 40, 510, 95}, {145, 144, 146}},
    {res::IDC_MANUAL, {255, 128, 490, 203}, {255, 128, 490, 203}, {148, 147, 149}},
    {res::IDC_CLOSE, {502, 7, 536, 20}, {502, 7, 536, 20}, {138, 136, 137}},
};

// The installer and the manual, as the medium holds them.
constexpr const char* kSetupProgram = "setup";
// Tried in this order; the first one that exists is opened.
constexpr const char* kManualFiles[] = {"Quibo.pdf", "manual/index.html"};

// Right and bottom edges are excluded: an area from 255 to 510 holds x = 255 up to 509.
bool inside(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

}  // namespace

LauncherDialog::LauncherDialog(fs::path folder) : Dialog(res::IDD_LAUNCHER), folder_(std::move(folder)) {}

// onDestroy nulls the slots it frees, so a bitmap is not deleted twice when both run.
LauncherDialog::~LauncherDialog() {
  for (HBITMAP& b : shown_)
    if (b) DeleteObject(b);
}

LauncherDialog::Button LauncherDialog::buttonAt(POINT p) {
  for (int b = kSetup; b <= kClose; ++b)
    if (inside(kButtons[b].hit, p)) return Button(b);
  return kNone;
}

bool LauncherDialog::onInitDialog() {
  MoveWindow(handle(), 0, 0, kWidth, kHeight, FALSE);
  HWND background = item(res::IDC_BACKGROUND);
  MoveWindow(background, 0, 0, kWidth, kHeight, FALSE);
  shown_[0] = LoadBitmap(GetModuleHandle(nullptr), kBackgroundBitmap);
  SendMessage(background, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(shown_[0]));
  for (int b = kSetup; b <= kClose; ++b) {
    const RECT& r = kButtons[b].place;
    MoveWindow(item(kButtons[b].control), r.left, r.top, r.right - r.left, r.bottom - r.top, FALSE);
    show(Button(b), Look::Normal);
  }
  hover_ = kNone;
  return false;  // nothing to focus: the buttons are pictures
}

void LauncherDialog::onDestroy() {
  for (HBITMAP& b : shown_) {
    if (b) DeleteObject(b);
    b = nullptr;
  }
}

std::optional<LRESULT> LauncherDialog::onMessage(UINT msg, WPARAM wp, LPARAM lp) {
  // Decoded before the message is known; the value means a point just for the mouse messages, and
  // the other cases leave it unused.
  POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
  switch (msg) {
    case WM_MOUSEMOVE: onMouseMove(p, (wp & MK_LBUTTON) != 0); return 0;
    case WM_LBUTTONDOWN: onButtonDown(p); return 0;
    case WM_LBUTTONUP: onButtonUp(p); return 0;
    case WM_KEYDOWN:
      if (wp != VK_ESCAPE) return std::nullopt;
      end(IDCANCEL);
      return 0;
    default: return std::nullopt;
  }
}

void LauncherDialog::onMouseMove(POINT p, bool leftDown) {
  // The release happened outside the window: no button is held any more.
  if (!leftDown) pressed_ = kNone;
  Button b = buttonAt(p);
  if (b == kNone) {
    if (hover_ != kNone) show(Button(hover_), Look::Normal);
    hover_ = kNone;
    return;
  }
  // Leaving one button straight for another (one move can jump the gap)
  // puts the first back to normal.
  if (hover_ != kNone && hover_ != b) show(Button(hover_), Look::Normal);
  // Dragging back onto the held button brings its pressed picture back. Moving about within a
  // button that is already hovered matches neither branch, so its picture is not reloaded on each
  // move.
  if (pressed_ == b)
    show(b, Look::Pressed);
  else if (hover_ != b)
    show(b, Look::Hover);
  hover_ = b;
}

void LauncherDialog::onButtonDown(POINT p) {
  Button b = buttonAt(p);
  // A press outside the buttons stores kNone, which also forgets an earlier press.
  pressed_ = b;
  if (b != kNone) show(b, Look::Pressed);
}

void LauncherDialog::onButtonUp(POINT p) {
  Button b = buttonAt(p);
  int was = pressed_;
  // Cleared before act(), which may end the dialog or run a message box with its own message loop;
  // the old value is kept in a local for the comparison.
  pressed_ = kNone;
  if (b == kNone) return;
  show(b, Look::Hover);
  if (was == b) act(b);
}

void LauncherDialog::show(Button b, Look look) {
  HBITMAP next = LoadBitmap(GetModuleHandle(nullptr), kButtons[b].bitmaps[int(look)]);
  HWND control = item(kButtons[b].control);
  // The control gets the new picture before the old one is deleted, so it is not left holding a
  // dead handle. UpdateWindow below then paints at once instead of waiting for the queue to empty.
  SendMessage(control, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(next));
  if (shown_[std::size_t(b)]) DeleteObject(shown_[std::size_t(b)]);
  shown_[std::size_t(b)] = next;
  looks_[std::size_t(b)] = look;
  UpdateWindow(control);
}

void LauncherDialog::act(Button b) {
  switch (b) {
    case kSetup: startSetup(); break;
    case kManual: openManual(); break;
    case kClose: end(IDOK); break;
    default: break;
  }
}

void LauncherDialog::startSetup() {
  fs::path setup = folder_ / kSetupProgram;
  std::error_code ec;
  // The error_code overload does not throw, so a folder that cannot be read is told as a missing
  // installer.
  if (!fs::exists(setup, ec)) return tell(res::IDS_NO_SETUP);
  // A program, started as it is: never handed to a document viewer.
  if (!platform::startDetached(setup).ok()) tell(res::IDS_SETUP_FAILED);
}

void LauncherDialog::openManual() {
  std::error_code ec;
  for (const char* name : kManualFiles) {
    fs::path manual = folder_ / name;
    if (!fs::exists(manual, ec)) continue;
    std::u16string path = platform::utf16FromUtf8(manual.string());
    // ShellExecute reports success with a value above 32. The return below follows either way, so
    // a manual that exists but fails to open does not lead on to the next name.
    if (ShellExecute(handle(), u"open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL) <= 32)
      tell(res::IDS_MANUAL_FAILED);
    return;
  }
  tell(res::IDS_NO_MANUAL);
}

void LauncherDialog::tell(UINT textId) { app::messageBox(handle(), textId, res::IDS_TITLE, MB_OK | MB_ICONWARNING); }

}  // namespace install
