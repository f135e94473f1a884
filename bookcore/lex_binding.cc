#include "lex_binding.h"

namespace bookcore {

// Looks the entry point up under its own name and calls it, or answers the
// zero of its result type when it is missing.
#define BOOKCORE_CALL_LEX(name, ...)                          \
  do {                                                        \
    auto entry = symbols_.function<decltype(&::name)>(#name); \
    if (entry == nullptr) return {};                          \
    return entry(__VA_ARGS__);                                \
  } while (0)

HDICT LexBinding::createDict(uint32_t id) const { BOOKCORE_CALL_LEX(dicCreateHDICT, id); }
HWORD LexBinding::searchWord(HDICT d, const char* key) const { BOOKCORE_CALL_LEX(dicSearchWord, d, key); }
HWORD LexBinding::searchRecord(HDICT d, uint32_t index) const { BOOKCORE_CALL_LEX(dicSearchRecord, d, index); }
int LexBinding::freeWord(HWORD w) const { BOOKCORE_CALL_LEX(dicFreeHWORD, w); }
int LexBinding::freeDict(HDICT d) const { BOOKCORE_CALL_LEX(dicFreeHDICT, d); }
int LexBinding::isExistWord(HDICT d, const char* key) const { BOOKCORE_CALL_LEX(dicIsExistWord, d, key); }
uint32_t LexBinding::wordSize(HWORD w) const { BOOKCORE_CALL_LEX(dicGetWordSize, w); }
int LexBinding::word(HWORD w, char* buffer, uint32_t size) const { BOOKCORE_CALL_LEX(dicGetWord, w, buffer, size); }
int LexBinding::handleInfo(HWORD w, int kind, uint32_t* value) const {
  BOOKCORE_CALL_LEX(dicGetHandleInfo, w, kind, value);
}
uint32_t LexBinding::wordCount(HDICT d) const { BOOKCORE_CALL_LEX(dicGetWordCount, d); }
int LexBinding::isExistContent(HWORD w, uint32_t id) const { BOOKCORE_CALL_LEX(dicIsExistContent, w, id); }
uint32_t LexBinding::contentSize(HWORD w, uint32_t id) const { BOOKCORE_CALL_LEX(dicGetContentSize, w, id); }
int LexBinding::content(HWORD w, uint32_t id, char* buffer, uint32_t size) const {
  BOOKCORE_CALL_LEX(dicGetContent, w, id, buffer, size);
}

#undef BOOKCORE_CALL_LEX

}  // namespace bookcore
