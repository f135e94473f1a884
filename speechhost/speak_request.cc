/*
 * Checks a WM_COPYDATA request and turns it into a language and a text; the text is a view into
 * the sender's bytes and must not outlive them.
 */
#include "speak_request.h"

#include <cstring>

#include <common/program_messages.h>

namespace speechhost {

std::optional<SpeakRequest> readSpeakRequest(const COPYDATASTRUCT& data) {
  if (data.dwData != quibo::kSpeakEnglish && data.dwData != quibo::kSpeakJapanese) return std::nullopt;
  SpeakRequest request;
  request.language = static_cast<uint32_t>(data.dwData);
  if (data.lpData == nullptr) return request;
  const auto* bytes = static_cast<const char*>(data.lpData);
  // The search stops at cbData, so a size of 0 finds no zero and the request is refused.
  const void* end = std::memchr(bytes, '\0', data.cbData);
  if (end == nullptr) return std::nullopt;
  request.text = std::string_view(bytes, static_cast<size_t>(static_cast<const char*>(end) - bytes));
  return request;
}

}  // namespace speechhost
