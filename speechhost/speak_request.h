// The speak request other programs send as WM_COPYDATA: dwData names the
// language in the kit's numbering (English 0x10000, Japanese 0x80000),
// lpData is zero-terminated text in code page 950, cbData its byte count with
// the zero. A request without data asks for nothing to be spoken.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <platform/win_messages.h>

namespace speechhost {

struct SpeakRequest {
  uint32_t language = 0;
  std::optional<std::string_view> text;  // none: answer, speak nothing
};

// The request, or none when it must be refused: an unknown language, or
// text whose terminating zero is not inside the cbData bytes given.
std::optional<SpeakRequest> readSpeakRequest(const COPYDATASTRUCT& data);

}  // namespace speechhost
