// Entry content: turning a decoded record text into the entry text the view
// shows, and cutting that text into the parts a caller may ask for.
//
// Pure functions over bytes; the word handle glue is in content_access.h.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lexcore {

// The two English dictionaries with Chinese explanations (and their user-word
// handles) get labels and phonetic glyph codes written into their lines.
bool isSpecialDictionaryId(uint32_t dictionary_id);
// Dictionary numbers whose entries are cut into parts.
bool isSpecialDictionaryNumber(uint32_t dictionary_number);

// The label written after "~*" (letters A-D) or "~O" (A-C): encoded in Big5
// when the explanation language is 3 and in GB2312 otherwise, ending in an
// ASCII colon. Empty for any other code or letter.
std::string_view contentLabel(char code, char letter, uint32_t dictionary_id);

// Rewrites the decoded text line by line and ends it with "~!". `decoded` is
// the record text as the content decoder returns it; lines end at each line
// feed and keep any carriage return before it; each written line ends in
// "\r\n". Only special dictionaries get labels and phonetic codes.
std::string assembleContent(std::string_view decoded, uint32_t dictionary_id);

enum class ContentPart { kMain, kWordForms, kY, kSynonyms };

// Cuts `part` out of assembled content. A part cut before a later marker is
// followed by "\r\n~!". False when the part does not exist.
bool cutContentPart(std::string_view content, ContentPart part, std::string& out);

// The memo text of a memo record: what follows its first line feed. False
// when the record has no line feed.
bool memoText(std::string_view record, std::string_view& text);

}  // namespace lexcore
