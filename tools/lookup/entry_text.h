// Readable UTF-8 text of an assembled dictionary entry, for the terminal.
//
// The entry markup is 8-bit text in the dictionary's code pages with tilde
// codes. Here each line loses its codes: phonetic lines ("~M", "~N", with
// each transcription byte after 0xFA) become IPA between slashes through the
// product's phonetic code table, labelled "KK:" ("~M") or "DJ:" ("~N") as
// the entry view labels them; a header line ("~-") that repeats the headword
// is left out; "~~" shows one tilde; the text stops at the end mark "~!"
// that begins a line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wslookup {

// The code page of an entry's text. English explanations of a Chinese or
// Japanese headword sit beside text of the headword's language (readings,
// classifiers, variants), so a dictionary that has an Asian language on
// either side keeps all its text in that language's code page, English
// being plain ASCII in every one of them.
uint32_t textCodePageOf(uint32_t dictionaryId);

// Bytes in `codePage` as UTF-8 (unknown characters become U+FFFD).
std::string toUtf8(std::string_view bytes, uint32_t codePage);

// UTF-8 text in `codePage` (what the code page lacks becomes '?').
std::string fromUtf8(std::string_view text, uint32_t codePage);

// The IPA of a phonetic transcription, its bytes each after 0xFA.
std::string phoneticIpa(std::string_view transcription);

// The readable lines of an entry: the headword first, then one line per
// markup line that shows anything. `dictionaryId` gives the code pages.
std::vector<std::string> renderEntry(std::string_view content, uint32_t dictionaryId);

}  // namespace wslookup
