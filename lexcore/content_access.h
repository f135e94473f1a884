// Entry content of a positioned word handle: assembly on first need, the
// parts a content identifier selects, and the memo.
//
// Content identifiers, with D the handle's dictionary identifier and N its
// low 24 bits: N or N|0x01000000 main part, N|0x81000000 word forms,
// N|0x82000000 the Y part, N|0x84000000 synonyms and antonyms (these four
// in the two special dictionaries only; any identifier gives the whole
// entry elsewhere), D|0xFF000000 the memo, D the whole entry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "status.h"
#include "word_handle.h"

namespace lexcore {

// Assembles the current word's content into the handle unless it already
// is (content length non-zero).
Status ensureContent(WordHandle& word);

// The bytes dicGetContent writes for `contentId`; false when the part does
// not exist or the content cannot be assembled. A memo of `memoLimit` bytes
// or more is treated as an unknown part (the caller's buffer cannot take it).
bool contentPart(WordHandle& word, uint32_t contentId, std::string& out, size_t memoLimit = SIZE_MAX);

// dicIsExistContent.
bool contentExists(WordHandle& word, uint32_t contentId);

}  // namespace lexcore
