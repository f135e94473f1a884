// The text of one quiz question: a word's dictionary entry without its
// headword line, headed by an optional hint line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wordbook {

struct HintOptions {
  bool first = false;   // show the word's first character
  bool length = false;  // show one "_ " per character
};

// The hint line for `word` (already without its "@" suffix, in `codePage`),
// ended by CR LF; empty when no hint is asked for. With the length hint the
// first "_ " becomes the first character when the first-character hint is on
// too and the word has more than one character; the first-character hint
// alone shows a single "_" for a one-character word, so the hint never gives
// the whole answer away.
std::string buildHint(uint32_t codePage, std::string_view word, HintOptions options);

// The question for an entry whose content is `content` (entry markup, the
// headword on its first line): the lines after the headword line (and, when
// they hold a "~A" code, after the first of them as well, and after any
// header lines that repeat the headword), under a header line "~-" + hint
// when a hint is asked for.
std::string buildQuestion(std::string_view content, std::string_view hint);

}  // namespace wordbook
