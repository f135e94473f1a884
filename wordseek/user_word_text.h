// The text of a user-defined word, both ways: the explanation the user types
// in the form (UTF-16, "\r\n" line ends) becomes the entry text that is
// stored after the word, and a stored word's content (as LexCore gives it
// back, "\r\n" line ends and the "~!" end marker) becomes the explanation
// again for editing.
//
// Every explanation line is stored as one line with the table's prefix:
// "~J" on a dictionary whose explanations are English, "~I" otherwise. A "~"
// the user typed is doubled, so that nothing typed can read as a line code
// or as the end marker; editing undoes exactly that.
//
// Lines of a stored word that are not explanation lines (an imported word's
// phonetic or other lines) are kept aside by editing and written back,
// unchanged, when the edited word is stored.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wordseek {

// "~J" when the explanation language (byte 1 of the dictionary class) is
// English, "~I" otherwise.
std::u16string explanationPrefix(uint32_t dictionaryClass);

// The stored entry text E: for each explanation line "\n" + prefix + line,
// a last empty line left out. Empty when the explanation is empty.
std::u16string storedEntryText(std::u16string_view explanation, uint32_t dictionaryClass);

// A stored word's content (code page 950 bytes) split for editing: its
// explanation lines (prefix removed, "~~" back to "~") joined by "\r\n",
// and its other lines after the headword line, as bytes in their stored
// form (phonetic lines without LexCore's brackets and 0xFA marks).
struct EditableWord {
  std::u16string explanation;
  std::vector<std::string> otherLines;
};
EditableWord editableWord(std::string_view content, uint32_t dictionaryClass);

// The record text dicAddRecord receives, in code page 950: the word, then
// the kept lines, then E. Nullopt when the word or the text has a character
// code page 950 cannot hold (it would be stored as "?").
std::optional<std::string> storedRecord(std::u16string_view word, const std::vector<std::string>& otherLines,
                                        std::u16string_view entryText);

// `text` in code page 950, nullopt when a character does not convert.
std::optional<std::string> exactBig5(std::u16string_view text);

}  // namespace wordseek
