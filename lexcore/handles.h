// The C handles are the C++ objects themselves: HDICT is a Dictionary,
// HWORD a WordHandle. The shims convert with these and nothing else.
#pragma once

#include "LexCore.h"
#include "dictionary.h"
#include "word_handle.h"

namespace lexcore {

inline Dictionary* fromHandle(HDICT dict) { return reinterpret_cast<Dictionary*>(dict); }
inline WordHandle* fromHandle(HWORD word) { return reinterpret_cast<WordHandle*>(word); }
inline HDICT toHandle(Dictionary* dict) { return reinterpret_cast<HDICT>(dict); }
inline HWORD toHandle(WordHandle* word) { return reinterpret_cast<HWORD>(word); }

}  // namespace lexcore
