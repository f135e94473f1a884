#include "entry_text.h"

#include <algorithm>

#include "glyphtext/phonetic_code_table.h"
#include "platform/code_page.h"

namespace wslookup {
namespace {

constexpr unsigned char kPhoneticPrefix = 0xFA;

// The views point into `content`, which must outlive them. Empty lines are kept, but a final
// newline adds none: "a\r\n\r\nb\n" gives "a", "" and "b".
std::vector<std::string_view> lines(std::string_view content) {
  std::vector<std::string_view> out;
  size_t start = 0;
  while (start < content.size()) {
    size_t end = content.find('\n', start);
    if (end == std::string_view::npos) end = content.size();
    std::string_view line = content.substr(start, end - start);
    while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    out.push_back(line);
    start = end + 1;
  }
  return out;
}

// The text of a markup line without its codes.
std::string stripCodes(std::string_view line) {
  std::string out;
  for (size_t i = 0; i < line.size(); ++i) {
    const auto c = static_cast<unsigned char>(line[i]);
    // Copying both bytes at once keeps a trail byte such as the 7E of Big5 A3 7E from being taken
    // for a tilde.
    if (c >= 0x80 && i + 1 < line.size()) {  // a double-byte character is never a code
      out.push_back(line[i]);
      out.push_back(line[++i]);
      continue;
    }
    if (c == '~' && i + 1 < line.size()) {
      const auto code = static_cast<unsigned char>(line[i + 1]);
      if (code == '~') {
        out.push_back('~');
        ++i;
        continue;
      }
      // A tilde before any other byte, or at the end of the line, falls through and is kept as
      // text.
      if (code > 0 && code < 0x7F) {
        ++i;
        continue;
      }
    }
    if ((c == '@' || c == '%') && i + 1 < line.size()) {
      const char next = line[i + 1];
      if (next >= '0' && next <= '9') {  // a sense number, drawn small on the phone
        out.push_back(next);
        out.push_back('.');
        ++i;
        continue;
      }
      if (next == static_cast<char>(c)) {  // a doubled mark shows one
        out.push_back(next);
        ++i;
        continue;
      }
    }
    out.push_back(line[i]);
  }
  return out;
}

// Stripped text as UTF-8, with each run of phonetic glyph pairs (a
// transcription inside a line, "vt. [prɪˈzɛnt] 介紹") written as /IPA/.
std::string readable(std::string_view text, uint32_t codePage) {
  std::string out, plain, phonetic;
  auto flushPlain = [&] {
    if (!plain.empty()) out += toUtf8(plain, codePage);
    plain.clear();
  };
  auto flushPhonetic = [&] {
    if (phonetic.empty()) return;
    std::string ipa = phoneticIpa(phonetic);
    if (!ipa.empty() && ipa.front() == '[') ipa.erase(0, 1);
    if (!ipa.empty() && ipa.back() == ']') ipa.pop_back();
    out += "/" + ipa + "/";
    phonetic.clear();
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == kPhoneticPrefix && i + 1 < text.size()) {
      flushPlain();
      phonetic.append(text.substr(i, 2));
      ++i;
      continue;
    }
    flushPhonetic();
    plain.push_back(text[i]);
    if (c >= 0x80 && i + 1 < text.size()) plain.push_back(text[++i]);
  }
  flushPlain();
  flushPhonetic();
  return out;
}

std::string trimmed(std::string s) {
  const size_t first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

}  // namespace

uint32_t textCodePageOf(uint32_t dictionaryId) {
  const uint32_t explanation = platform::codePageOfLanguage((dictionaryId >> 8) & 0xFF);
  return explanation != 1252 ? explanation : platform::codePageOfLanguage(dictionaryId & 0xFF);
}

namespace {

// Text of ASCII bytes only reads the same in UTF-8 and in the code pages
// of the dictionaries, Shift-JIS aside (its 0x5C may be a yen sign): such
// text, most of an English entry, skips the converter.
bool readsAsAscii(std::string_view text, uint32_t codePage) {
  return codePage != 932 &&
         std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::string toUtf8(std::string_view bytes, uint32_t codePage) {
  if (readsAsAscii(bytes, codePage)) return std::string(bytes);
  auto wide = platform::toUtf16(codePage, bytes);
  if (!wide) return std::string(bytes);
  return platform::utf8FromUtf16(*wide);
}

std::string fromUtf8(std::string_view text, uint32_t codePage) {
  if (readsAsAscii(text, codePage)) return std::string(text);
  auto bytes = platform::fromUtf16(codePage, platform::utf16FromUtf8(text));
  return bytes ? *bytes : std::string(text);
}

std::string phoneticIpa(std::string_view transcription) {
  std::string out;
  for (size_t i = 0; i < transcription.size(); ++i) {
    auto c = static_cast<unsigned char>(transcription[i]);
    // The prefix is skipped and the byte after it looked up; a prefix that ends the text has no
    // follower and is looked up itself.
    if (c == kPhoneticPrefix && i + 1 < transcription.size()) c = static_cast<unsigned char>(transcription[++i]);
    bool known = false;
    for (const auto& code : glyphtext::kPhoneticCodes) {
      if (code.byte == c) {
        out.append(code.ipa);
        known = true;
        break;
      }
    }
    // Bytes without a glyph are not drawn by the view either.
    if (!known && c < 0x80 && c != '[' && c != ']' && (c < 64 || c > 127)) out.push_back(static_cast<char>(c));
  }
  return out;
}

std::vector<std::string> renderEntry(std::string_view content, uint32_t dictionaryId) {
  const uint32_t headwordPage = platform::codePageOfLanguage(dictionaryId & 0xFF);
  const uint32_t textPage = textCodePageOf(dictionaryId);
  std::vector<std::string> out;
  std::string headword;  // the first line, as stored
  bool first = true;
  for (std::string_view line : lines(content)) {
    if (line.substr(0, 2) == "~!") break;
    if (first) {
      headword = trimmed(stripCodes(line));
      out.push_back(toUtf8(headword, headwordPage));
      first = false;
      continue;
    }
    if (line.size() >= 2 && line[0] == '~' && (line[1] == 'M' || line[1] == 'N')) {
      std::string_view rest = line.substr(2);
      if (!rest.empty() && rest.front() == '[') rest.remove_prefix(1);
      if (!rest.empty() && rest.back() == ']') rest.remove_suffix(1);
      const std::string ipa = phoneticIpa(rest);
      // Labelled as the entry view labels them.
      if (!ipa.empty()) out.push_back((line[1] == 'M' ? "  KK: /" : "  DJ: /") + ipa + "/");
      continue;
    }
    const std::string text = trimmed(stripCodes(line));
    if (text.empty()) continue;
    // A header line that repeats the headword says nothing new here.
    if (line.substr(0, 2) == "~-" && text == headword) continue;
    const bool sample = line.size() >= 2 && line[0] == '~' && (line[1] == 'K' || line[1] == 'R');
    out.push_back((sample ? "    " : "  ") + readable(text, textPage));
  }
  return out;
}

}  // namespace wslookup
