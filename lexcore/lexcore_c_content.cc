// C shim of the entry content functions. No exception leaves them.
#include <cstring>
#include <string>

#include "LexCore.h"
#include "content_access.h"
#include "handles.h"

using lexcore::fromHandle;

extern "C" {

LEXCORE_API int dicIsExistContent(HWORD word, uint32_t contentId) {
  if (word == nullptr) return 0;
  try {
    return lexcore::contentExists(*fromHandle(word), contentId) ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

LEXCORE_API uint32_t dicGetContentSize(HWORD word, uint32_t contentId) {
  if (word == nullptr) return 0;
  try {
    std::string part;
    if (!lexcore::contentPart(*fromHandle(word), contentId, part)) return 0;
    return static_cast<uint32_t>(part.size());
  } catch (...) {
    return 0;
  }
}

LEXCORE_API int dicGetContent(HWORD word, uint32_t contentId, char* buffer, uint32_t size) {
  if (size == 0 || buffer == nullptr) return 0;
  buffer[0] = '\0';
  if (word == nullptr) return 0;
  try {
    std::string part;
    if (!lexcore::contentPart(*fromHandle(word), contentId, part, size)) return 0;
    // A part that does not fit leaves the empty string, and still succeeds.
    if (part.size() < size) std::memcpy(buffer, part.c_str(), part.size() + 1);
    return 1;
  } catch (...) {
    return 0;
  }
}

}  // extern "C"
