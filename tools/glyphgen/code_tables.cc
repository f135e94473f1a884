/*
 * Turns the two tab-separated tables into checked records. Both readers go through readRows, which
 * checks the header and the number of fields and keeps each row's line number, so the later checks
 * can index the fields directly and still name the line at fault. The first fault ends the
 * reading, and records from earlier rows stay in the caller's vector. A table with a header but no
 * data rows is accepted.
 */
#include "code_tables.h"

#include <fstream>
#include <set>
#include <sstream>
#include <utility>

namespace glyphgen {
namespace {

// Empty fields are kept, because readRows relies on the count: two tabs in a row give an empty
// field between them, and a trailing tab gives an empty last one.
std::vector<std::string> splitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::string::size_type from = 0;
  for (;;) {
    auto tab = line.find('\t', from);
    fields.push_back(line.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
    if (tab == std::string::npos) return fields;
    from = tab + 1;
  }
}

bool parseInt(const std::string& text, int* value) {
  // At most six digits keep v within 999999, so it cannot overflow an int. A sign or a space fails
  // below as a non-digit.
  if (text.empty() || text.size() > 6) return false;
  int v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  *value = v;
  return true;
}

// "U+0259 U+02D0" -> code points.
bool parseCodepoints(const std::string& text, std::vector<char32_t>* out) {
  std::istringstream words(text);
  std::string word;
  while (words >> word) {
    // Allows four to six digits after "U+", upper-case hex only. For U+0259, cp grows as 0, 2,
    // 0x25, 0x259.
    if (word.size() < 6 || word.size() > 8 || word[0] != 'U' || word[1] != '+') return false;
    char32_t cp = 0;
    for (size_t i = 2; i < word.size(); ++i) {
      char c = word[i];
      int digit = (c >= '0' && c <= '9') ? c - '0' : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
      if (digit < 0) return false;
      cp = cp * 16 + char32_t(digit);
    }
    out->push_back(cp);
  }
  return !out->empty();
}

// Reads the data lines of a table whose header must be `header`.
std::string readRows(const std::string& path, const std::string& header,
                     std::vector<std::pair<int, std::vector<std::string>>>* rows) {
  std::ifstream in(path);
  if (!in) return path + ": cannot open";
  std::string line;
  if (!std::getline(in, line) || line != header) return path + ":1: header must be \"" + header + "\"";
  const size_t columns = splitTabs(header).size();
  for (int number = 2; std::getline(in, line); ++number) {
    if (line.empty()) continue;
    auto fields = splitTabs(line);
    if (fields.size() != columns) {
      return path + ":" + std::to_string(number) + ": expected " + std::to_string(columns) + " tab-separated fields";
    }
    rows->emplace_back(number, std::move(fields));
  }
  return {};
}

}  // namespace

std::string readPhoneticCodes(const std::string& path, std::vector<PhoneticCode>* out) {
  std::vector<std::pair<int, std::vector<std::string>>> rows;
  if (auto error = readRows(path, "byte\tglyph\tipa\tcodepoints\tname", &rows); !error.empty()) {
    return error;
  }
  std::set<int> glyphs;
  for (auto& [number, f] : rows) {
    auto where = path + ":" + std::to_string(number) + ": ";
    PhoneticCode code;
    // A dash leaves byte at its default of -1, which the checks below use to recognise a glyph
    // without a byte.
    if (f[0] != "-" && (!parseInt(f[0], &code.byte) || code.byte < 64 || code.byte > 127)) {
      return where + "byte must be 64..127 or -";
    }
    if (!parseInt(f[1], &code.glyph) || code.glyph < 1 || code.glyph > 72) {
      return where + "glyph must be 1..72";
    }
    // Byte 64 is glyph 1 and byte 127 is glyph 64, so glyphs 65..72 can only be listed with a
    // dash.
    if (code.byte >= 0 && code.glyph != code.byte - 63) return where + "glyph must be byte - 63";
    if (code.byte < 0 && code.glyph < 65) return where + "glyphs 1..64 need their byte";
    if (!glyphs.insert(code.glyph).second) return where + "glyph listed twice";
    if (!parseCodepoints(f[3], &code.codepoints)) return where + "codepoints must be U+XXXX words";
    code.ipa = f[2];
    code.name = f[4];
    out->push_back(std::move(code));
  }
  return {};
}

std::string readExtensionSets(const std::string& path, std::vector<ExtensionGlyph>* out) {
  std::vector<std::pair<int, std::vector<std::string>>> rows;
  if (auto error = readRows(path, "set\tindex\tcodepoints\tname", &rows); !error.empty()) {
    return error;
  }
  std::set<std::pair<int, int>> seen;
  for (auto& [number, f] : rows) {
    auto where = path + ":" + std::to_string(number) + ": ";
    ExtensionGlyph glyph;
    if (!parseInt(f[0], &glyph.set) || glyph.set < 1 || glyph.set > 7) return where + "set must be 1..7";
    // No lower bound is tested, since parseInt accepts no sign and so never yields a negative
    // index.
    if (!parseInt(f[1], &glyph.index) || glyph.index > 95) return where + "index must be 0..95";
    // The pair is the key: an index may recur in another set, but not within its own.
    if (!seen.insert({glyph.set, glyph.index}).second) return where + "index listed twice";
    if (!parseCodepoints(f[2], &glyph.codepoints)) return where + "codepoints must be U+XXXX words";
    glyph.name = f[3];
    out->push_back(std::move(glyph));
  }
  return {};
}

}  // namespace glyphgen
