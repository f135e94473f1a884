/*
 * Converts between the explanation as typed in the form and the record that the engine stores. On
 * the way out, storedEntryText prefixes and escapes each line, and storedRecord puts the word and
 * the kept lines in front. On the way back, editableWord takes the explanation lines out again and
 * collects the others, so that an edit can store them unchanged. Both directions must agree on the
 * prefix and on the doubling of "~".
 */
#include "user_word_text.h"

#include "platform/code_page.h"

namespace wordseek {

namespace {

constexpr uint32_t kUserWordCodePage = 950;
constexpr uint32_t kEnglish = 1;
constexpr char kPhoneticMark = '\xFA';

// "~" doubled: what the user typed never reads as a code.
std::u16string escapeTildes(std::u16string_view text) {
  std::u16string out;
  for (char16_t c : text) {
    out.push_back(c);
    if (c == u'~') out.push_back(u'~');
  }
  return out;
}

// "~~" back to "~", one pair at a time from the left.
std::u16string unescapeTildes(std::u16string_view text) {
  std::u16string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    out.push_back(text[i]);
    // Skipping the second of a pair keeps it from starting another: "~~~~" gives "~~", and a lone
    // "~" stays as it is.
    if (text[i] == u'~' && i + 1 < text.size() && text[i + 1] == u'~') ++i;
  }
  return out;
}

// The lines of `text`, cut at "\r\n" (and at a lone "\n").
template <typename Char>
std::vector<std::basic_string_view<Char>> linesOf(std::basic_string_view<Char> text) {
  std::vector<std::basic_string_view<Char>> lines;
  std::size_t start = 0;
  // With `<=`, a text that ends in a line break yields a last empty line, and an empty text yields
  // one empty line.
  while (start <= text.size()) {
    std::size_t end = text.find(Char('\n'), start);
    if (end == text.npos) end = text.size();
    std::size_t cut = end > start && text[end - 1] == Char('\r') ? end - 1 : end;
    lines.push_back(text.substr(start, cut - start));
    start = end + 1;
  }
  return lines;
}

// LexCore shows a phonetic line "~Mab" as "~M[\xFAa\xFAb]"; the stored form
// is the plain one.
std::string storedPhoneticLine(std::string_view line) {
  bool phonetic =
      line.size() >= 4 && line[0] == '~' && (line[1] == 'M' || line[1] == 'N') && line[2] == '[' && line.back() == ']';
  if (!phonetic) return std::string(line);
  std::string out(line.substr(0, 2));
  std::string_view inner = line.substr(3, line.size() - 4);
  for (std::size_t i = 0; i < inner.size(); ++i) {
    // The character after a mark is copied without a test of its own. For "~M[\xFAa\xFAb]" the
    // inner part is "\xFAa\xFAb", and the result is "~Mab".
    if (inner[i] == kPhoneticMark && i + 1 < inner.size()) ++i;
    out.push_back(inner[i]);
  }
  return out;
}

}  // namespace

std::u16string explanationPrefix(uint32_t dictionaryClass) {
  return ((dictionaryClass >> 8) & 0xFF) == kEnglish ? u"~J" : u"~I";
}

std::u16string storedEntryText(std::u16string_view explanation, uint32_t dictionaryClass) {
  std::u16string prefix = explanationPrefix(dictionaryClass);
  std::u16string text;
  auto lines = linesOf(explanation);
  // Drops one empty line at the end, so "a\r\n" stores the same as "a". An empty explanation gives
  // an empty result, which store refuses; blank lines in between are kept.
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  for (auto line : lines) text += u"\n" + prefix + escapeTildes(line);
  return text;
}

EditableWord editableWord(std::string_view content, uint32_t dictionaryClass) {
  std::string prefix = platform::utf8FromUtf16(explanationPrefix(dictionaryClass));
  EditableWord word;
  auto lines = linesOf(content);
  bool first = true;
  // Starts at 1 because the first line of a record is the headword.
  for (std::size_t n = 1; n < lines.size(); ++n) {
    std::string_view line = lines[n];
    if (line == "~!") break;  // the end marker LexCore appends
    if (line.substr(0, 2) != prefix) {
      if (!line.empty()) word.otherLines.push_back(storedPhoneticLine(line));
      continue;
    }
    auto text = platform::toUtf16(kUserWordCodePage, line.substr(2));
    // A flag is needed here because the explanation may still be empty after its first line: a
    // blank line followed by "a" must give "\r\na".
    if (!first) word.explanation += u"\r\n";
    first = false;
    word.explanation += unescapeTildes(text.ok() ? text.value() : std::u16string());
  }
  return word;
}

std::optional<std::string> exactBig5(std::u16string_view text) {
  bool replaced = false;
  auto bytes = platform::fromUtf16(kUserWordCodePage, text, &replaced);
  // A replaced character counts as a failure, since the changed bytes could name a different word.
  if (!bytes.ok() || replaced) return std::nullopt;
  return std::move(bytes).value();
}

std::optional<std::string> storedRecord(std::u16string_view word, const std::vector<std::string>& otherLines,
                                        std::u16string_view entryText) {
  auto wordBytes = exactBig5(word);
  auto textBytes = exactBig5(entryText);
  if (!wordBytes || !textBytes) return std::nullopt;
  std::string record = *wordBytes;
  for (const std::string& line : otherLines) record += "\n" + line;
  // The entry text brings its own leading "\n", so none is added: "kiwi", the kept line "~Mab" and
  // "\n~Ired" give "kiwi\n~Mab\n~Ired".
  return record + *textBytes;
}

}  // namespace wordseek
