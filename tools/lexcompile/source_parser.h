// Reading the dictionary source format (docs/dictionary-source.md): UTF-8
// text in blocks separated by blank lines; a header block of directives,
// then one block per entry (headword line, then markup lines). Text is
// converted to the code pages of the dictionary's languages (the entry
// lines to the one "!text-code-page" names, when given); "\\" and
// "\xHH" escapes give a backslash and raw bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dictionary_writer.h"

namespace lexcompile {

struct ParsedSource {
  lexcore::DictionaryId id = 0;
  std::vector<lexcore::SourceEntry> entries;
  lexcore::MainSetOptions options;  // the text language of "!text-code-page"
};

// Parses the whole source. Every problem found is appended to *problems as
// "line N: ..."; the result is usable only when none was added.
ParsedSource parseSource(std::string_view text, std::vector<std::string>* problems);

}  // namespace lexcompile
