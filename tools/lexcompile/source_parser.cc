/*
 * Turns UTF-8 source text into a dictionary identifier, options and entries ready for the
 * compiler. The text is cut into numbered lines, then into blocks; the first block settles the
 * identifier, default level and both code pages, which must be known before any entry line can be
 * converted. Each later block becomes one entry. Problems gather in one list shared by the
 * helpers: an unusable header ends the parse, while a bad entry is dropped and reading goes on, so
 * one run can report several.
 */
#include "source_parser.h"

#include <charconv>
#include <optional>

#include "platform/code_page.h"

namespace lexcompile {
namespace {

// The view points into the caller's text, which must outlive it. The number counts from 1 and
// travels with the line, because blocks drop the blank lines and positions can no longer be
// counted there.
struct Line {
  std::string_view text;
  int number;
};

// Blank lines are kept so that numbering stays true: "a\r\n\nb" gives "a" as 1, "" as 2 and "b" as
// 3. A byte order mark is removed first, or it would become part of the first directive.
std::vector<Line> splitLines(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<Line> lines;
  int number = 1;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back({line, number++});
    // Without this stop, end + 1 would wrap to 0, nothing would be removed and the loop would
    // never finish.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// Gives no empty block and no empty line inside a block, which lets the callers use front() and
// block[0] unchecked. Only a truly empty line separates; one holding a space belongs to its block.
std::vector<std::vector<Line>> splitBlocks(const std::vector<Line>& lines) {
  std::vector<std::vector<Line>> blocks;
  std::vector<Line> block;
  for (const Line& line : lines) {
    if (line.text.empty()) {
      if (!block.empty()) blocks.push_back(std::move(block));
      block.clear();
    } else {
      block.push_back(line);
    }
  }
  if (!block.empty()) blocks.push_back(std::move(block));
  return blocks;
}

std::string at(int line) { return "line " + std::to_string(line) + ": "; }

// Accepts a number only when it uses up the whole text: "0x1F" gives 31, while "", "-1", "12a", a
// bare "0x" and values beyond 64 bits give nothing.
std::optional<uint64_t> parseNumber(std::string_view text) {
  int base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  }
  uint64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Converts one source line: text runs to the code page, escapes as given.
std::optional<std::string> convertLine(const Line& line, uint32_t codePage, std::vector<std::string>* problems) {
  std::string out;
  // Collects UTF-8 until an escape or the end of the line, so a multi-byte character reaches the
  // converter whole.
  std::string run;
  auto flush = [&]() -> bool {
    if (run.empty()) return true;
    bool replaced = false;
    platform::Result<std::string> bytes = platform::codePageFromUtf8(codePage, run, &replaced);
    // A replaced character counts as failure, so text the code page lacks is reported rather than
    // stored altered.
    if (!bytes || replaced) {
      problems->push_back(at(line.number) + "text that code page " + std::to_string(codePage) +
                          " cannot hold (or that is not UTF-8): '" + run + "'");
      return false;
    }
    out += *bytes;
    run.clear();
    return true;
  };
  std::string_view s = line.text;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\') {
      run += s[i];
      continue;
    }
    if (i + 1 < s.size() && s[i + 1] == '\\') {
      run += '\\';
      ++i;
    } else if (i + 3 < s.size() && s[i + 1] == 'x' && hexDigit(s[i + 2]) >= 0 && hexDigit(s[i + 3]) >= 0) {
      // Text before the escape must be written first to keep the order. The raw byte then bypasses
      // conversion: "a\x80b" becomes 61 80 62.
      if (!flush()) return std::nullopt;
      out += static_cast<char>(hexDigit(s[i + 2]) * 16 + hexDigit(s[i + 3]));
      i += 3;
    } else {
      problems->push_back(at(line.number) + "unknown escape (use \\\\ for a backslash, \\xHH for a raw byte)");
      return std::nullopt;
    }
  }
  if (!flush()) return std::nullopt;
  return out;
}

struct Header {
  std::optional<uint32_t> id;
  uint8_t level = 1;
  uint8_t textLanguage = 0;  // 0: the explanation language's code page
};

std::optional<uint8_t> parseLevel(std::string_view value, int line, std::vector<std::string>* problems) {
  std::optional<uint64_t> level = parseNumber(value);
  if (!level || *level > 255) {
    problems->push_back(at(line) + "a level is a number from 0 to 255");
    return std::nullopt;
  }
  return static_cast<uint8_t>(*level);
}

// Goes on after a bad line so that each one is reported. When a directive is repeated, the last
// valid value wins. '#' marks a comment in this block only; in an entry it is ordinary text.
Header parseHeader(const std::vector<Line>& block, std::vector<std::string>* problems) {
  Header header;
  for (const Line& line : block) {
    std::string_view text = line.text;
    if (text.front() == '#') continue;
    size_t space = text.find(' ');
    std::string_view name = text.substr(0, space);
    std::string_view value = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
    if (name == "!dictionary") {
      std::optional<uint64_t> id = parseNumber(value);
      if (!id || *id > 0xFFFFFFFFu) {
        problems->push_back(at(line.number) + "the dictionary identifier is a 32-bit number");
      } else if ((*id >> 24) != 0) {
        problems->push_back(at(line.number) + "the dictionary identifier must have top byte 0 (a main set)");
      } else {
        header.id = static_cast<uint32_t>(*id);
      }
    } else if (name == "!level") {
      if (auto level = parseLevel(value, line.number, problems)) header.level = *level;
    } else if (name == "!text-code-page") {
      std::optional<uint64_t> page = parseNumber(value);
      // 0 stands for failure here, whether the value is no number, is too large or is a page
      // without a language.
      uint8_t language = page && *page <= 0xFFFFu
                             ? static_cast<uint8_t>(platform::languageOfCodePage(static_cast<uint32_t>(*page)))
                             : 0;
      if (language == 0) {
        problems->push_back(at(line.number) + "the text code page is one of 1252, 936, 950, 932, 949");
      } else {
        header.textLanguage = language;
      }
    } else {
      problems->push_back(at(line.number) + "unknown header line '" + std::string(text) + "'");
    }
  }
  return header;
}

}  // namespace

ParsedSource parseSource(std::string_view text, std::vector<std::string>* problems) {
  ParsedSource source;
  std::vector<std::vector<Line>> blocks = splitBlocks(splitLines(text));
  if (blocks.empty() || (blocks.front().front().text.front() != '!' && blocks.front().front().text.front() != '#')) {
    // An empty source has no line to take a number from, so the message fixes it at 1; the fuzzer
    // aborts on a problem that names no line.
    problems->push_back("line 1: the source must start with a header block (!dictionary 0x...)");
    return source;
  }
  Header header = parseHeader(blocks.front(), problems);
  // Also reached when an identifier was given but rejected, so such a source reports two problems,
  // the specific one first.
  if (!header.id) {
    problems->push_back(at(blocks.front().front().number) + "the header has no !dictionary line");
    return source;
  }
  source.id = *header.id;
  source.options.textLanguage = header.textLanguage;
  const uint32_t headwordLanguage = lexcore::headwordLanguage(source.id);
  const uint32_t textLanguage =
      header.textLanguage != 0 ? header.textLanguage : lexcore::explanationLanguage(source.id);
  // Both codes are checked before they are used to look up code pages.
  if (!platform::isLanguageCode(headwordLanguage) || !platform::isLanguageCode(textLanguage)) {
    problems->push_back(at(blocks.front().front().number) + "the dictionary identifier names an unknown language");
    return source;
  }
  const uint32_t headwordPage = platform::codePageOfLanguage(headwordLanguage);
  const uint32_t textPage = platform::codePageOfLanguage(textLanguage);
  for (size_t b = 1; b < blocks.size(); ++b) {
    const std::vector<Line>& block = blocks[b];
    lexcore::SourceEntry entry;
    entry.level = header.level;
    size_t first = 0;
    if (block[0].text.substr(0, 7) == "!level ") {
      // A bad level is reported, but the block is still read with the header's level so that its
      // other problems show too.
      if (auto level = parseLevel(block[0].text.substr(7), block[0].number, problems)) entry.level = *level;
      first = 1;
    }
    if (first >= block.size()) {
      problems->push_back(at(block[0].number) + "an entry needs a headword line");
      continue;
    }
    // Catches directives placed after the header. The escape \x21 passes because the line then
    // starts with a backslash, and the lines after the headword may start with '!'.
    if (block[first].text.front() == '!') {
      problems->push_back(at(block[first].number) + "a headword starting with '!' is written \\x21...");
      continue;
    }
    // The headword's line, not that of a "!level" above it, is what the compiler's messages quote.
    entry.line = block[first].number;
    std::optional<std::string> headword = convertLine(block[first], headwordPage, problems);
    if (!headword) continue;
    entry.headword = std::move(*headword);
    bool ok = true;
    // Stops at the first line that fails, and the entry is then left out rather than kept in part.
    for (size_t i = first + 1; i < block.size() && ok; ++i) {
      std::optional<std::string> line = convertLine(block[i], textPage, problems);
      if (line) entry.lines.push_back(std::move(*line));
      ok = line.has_value();
    }
    if (ok) source.entries.push_back(std::move(entry));
  }
  return source;
}

}  // namespace lexcompile
