/*
 * Stands in for the inter-process calls with fixed answers: no handle counts as remote, searches
 * find nothing, texts are empty, and sends and posts do nothing.
 */
#include "remote_windows.h"

namespace platform::gui {

bool is_remote(HWND) { return false; }
HWND remote_find(const WCHAR*, const WCHAR*) { return nullptr; }
bool remote_is_window(HWND) { return false; }
std::u16string remote_text(HWND) { return {}; }
std::u16string remote_class(HWND) { return {}; }
LRESULT remote_send(HWND, UINT, WPARAM, LPARAM) { return 0; }
bool remote_post(HWND, UINT, WPARAM, LPARAM) { return false; }
bool remote_to_front(HWND) { return false; }

}  // namespace platform::gui
