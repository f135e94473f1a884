// The clipboard: what programs put there goes to the display's clipboard
// (the desktop's, or memory when headless) as UTF-16 text.
#include <string_view>

#include "display.h"
#include "platform/code_page.h"
#include "platform/win_shell.h"
#include "window_system.h"

using namespace platform::gui;

namespace {

struct ClipboardSession {
  bool open = false;
  bool has_unicode = false;  // the UTF-16 form was set since the last empty
};
ClipboardSession g_clipboard;

void publish(const std::u16string& text) { WindowSystem::instance().display().set_clipboard(text); }

}  // namespace

BOOL OpenClipboard(HWND) {
  if (g_clipboard.open) return FALSE;
  g_clipboard.open = true;
  return TRUE;
}

BOOL EmptyClipboard() {
  if (!g_clipboard.open) return FALSE;
  g_clipboard.has_unicode = false;
  publish(u"");
  return TRUE;
}

BOOL SetClipboardData(UINT format, const void* data, std::size_t size) {
  if (!g_clipboard.open || !data) return FALSE;
  if (format == CF_UNICODETEXT) {
    const auto* t = static_cast<const char16_t*>(data);
    std::size_t n = size / 2;
    while (n > 0 && t[n - 1] == 0) --n;
    publish(std::u16string(t, n));
    g_clipboard.has_unicode = true;
    return TRUE;
  }
  if (format == CF_TEXT) {
    // The desktop takes one text; the UTF-16 form, when a program gives
    // both, is the exact one. 8-bit text alone is read in the ANSI code page.
    if (g_clipboard.has_unicode) return TRUE;
    std::string_view bytes(static_cast<const char*>(data), size);
    bytes = bytes.substr(0, bytes.find('\0'));
    auto text = platform::toUtf16(platform::kCodePageAnsi, bytes);
    if (!text) return FALSE;
    publish(*text);
    return TRUE;
  }
  return FALSE;
}

std::u16string GetClipboardText() { return WindowSystem::instance().display().clipboard(); }

BOOL CloseClipboard() {
  bool was = g_clipboard.open;
  g_clipboard.open = false;
  return was;
}
