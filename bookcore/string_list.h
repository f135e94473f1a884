// Multilingual string lists: u8 count, then count entries of {u8 language,
// u8 length, length bytes of text in the code page of that language}.
#pragma once

#include <cstdint>
#include <string>

#include "book_reader.h"

namespace bookcore {

// Where the language of a request for language 0 comes from.
struct LanguageDefaults {
  uint32_t registryLanguage = 0;  // "DefaultLocale"; 0 when absent
  uint32_t ansiCodePage = 950;    // the system ANSI code page
};

// The language a request for `requested` means: itself unless it is 0; then
// the registry's language when it is 2-5, else the one of the ANSI code page
// (932 Japanese, 936 Simplified, 949 Korean, 950 Traditional, else English).
uint32_t resolveLanguage(uint32_t requested, const LanguageDefaults& defaults);

struct ChosenString {
  uint32_t language = 0;  // 0: the list is absent or empty
  std::string text;
};

// The entry of the list at `offset` for `language` (already resolved): the
// requested language wins, then the last English entry before it, then the
// first entry. Entries are read in order until the first short read; what
// was read before still counts.
ChosenString chooseString(const BookReader& reader, uint32_t offset, uint32_t language);

// Copies min(text length, size - 1) bytes and a NUL. Nothing for size 0.
void copyText(const std::string& text, char* buffer, uint32_t size);

}  // namespace bookcore
