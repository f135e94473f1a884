// Registered window message numbers.
//
// On the device, registering a message name returned a number in the range
// 0xC000-0xFFFF that was the same in every process for the same name (case
// ignored) until the system restarted; the programs find each other's
// "WM_QUIBO_ADDWORD" and friends that way. Here the names live in an atom
// table file in the per-user runtime folder, one name a line in the order
// they were first registered; the number is 0xC000 + the line's index, so
// two names never share a number. The table lasts as long as the runtime
// folder (a login session for $XDG_RUNTIME_DIR).
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/status.h"

namespace platform {

inline constexpr uint32_t kFirstRegisteredMessage = 0xC000;
inline constexpr uint32_t kLastRegisteredMessage = 0xFFFF;

// The number of message `name` (non-empty, no line breaks or NUL), registering
// it on first use. kFull when the range is used up.
Result<uint32_t> registerWindowMessage(std::string_view name);

}  // namespace platform
