// Converting between the stored text of a user-defined word or memo and the
// entry text of an owner-word file.
//
// Stored form (the record text after its headword line): the headword line,
// phonetic lines ("~M"/"~N" and plain transcription bytes), other lines, all
// ending in "\n".
// Entry text: "~A" and the headword, the phonetic lines bracketed with each
// byte after 0xFA, a tag line naming a user-defined word (user words only),
// the other lines, then "~!"; all ending in "\r\n". A memo's lines other than
// "~A" and "~!" carry the code "~I".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lexcore {

// The tag line (without its line end) for a dictionary's explanation
// language: "~I[...]" in GB2312, Big5 or Shift-JIS, else "~J[User-defined]".
std::string_view userWordTagLine(uint32_t dictionary_id);

// Entry text for export. `stored` is the record text after its first line
// feed; `headword` the record's headword.
std::string exportEntryText(std::string_view stored, std::string_view headword, uint32_t dictionary_id, bool memo);

// Stored form for import: the text that follows the record's headword line.
std::string importEntryText(std::string_view entry_text, uint32_t dictionary_id, bool memo);

}  // namespace lexcore
