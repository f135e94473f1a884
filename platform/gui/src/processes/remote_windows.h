// Windows of other processes of the same user: found, sent to and posted to
// through the inter-process endpoint (ipc_endpoint.cc). A remote window's
// handle carries its process id and its handle there; such handles never
// collide with this process's own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/win_types.h"

namespace platform::gui {

bool is_remote(HWND h);
HWND remote_find(const WCHAR* class_name, const WCHAR* title);
bool remote_is_window(HWND h);
std::u16string remote_text(HWND h);
std::u16string remote_class(HWND h);
// The answer, or none when the message may not cross, the peer is gone or
// it did not answer within limit_ms (0: as long as the peer process lives).
std::optional<LRESULT> remote_send(HWND h, UINT msg, WPARAM wp, LPARAM lp, int limit_ms);
bool remote_post(HWND h, UINT msg, WPARAM wp, LPARAM lp);
bool remote_to_front(HWND h);

}  // namespace platform::gui

namespace platform::gui {
// Opens this process's endpoint (on the first top-level window).
void start_endpoint();
std::uint64_t pid_of(HWND h);
std::uint64_t id_of(HWND h);
}  // namespace platform::gui
