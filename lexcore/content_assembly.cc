/*
 * Turns decoded record text into entry text and cuts that text into parts. assembleContent settles
 * from the id whether lines are rewritten, hands them one by one to writeLine and adds the line
 * ends and the end mark; writeLine takes its labels from contentLabel. cutContentPart works on
 * that output, since its markers start with the "\r\n" written there. No state is kept between
 * calls.
 */
#include "content_assembly.h"

namespace lexcore {
namespace {

constexpr uint32_t kGb2312English = 0x010201;
constexpr uint32_t kBig5English = 0x010301;
constexpr unsigned char kPhoneticPrefix = 0xFA;

// Label bytes, Big5 and GB2312, each with its colon.
constexpr std::string_view kBig5SynonymLabels[] = {
    "\xA6\x50\xB8\x71\xB0\xD1\xA8\xA3:",  // see also synonym
    "\xA4\xCF\xB8\x71\xB0\xD1\xA8\xA3:",  // see also antonym
    "\xA6\x50\xB8\x71:",                  // synonym
    "\xA4\xCF\xB8\x71:",                  // antonym
};
// Same order as the Big5 table: one index, letter - 'A', picks from either.
constexpr std::string_view kGbSynonymLabels[] = {
    "\xCD\xAC\xD2\xE5\xB2\xCE\xBC\xFB:",
    "\xB7\xB4\xD2\xE5\xB2\xCE\xBC\xFB:",
    "\xCD\xAC\xD2\xE5:",
    "\xB7\xB4\xD2\xE5:",
};
constexpr std::string_view kBig5FormLabels[] = {
    "\xA6\x57\xBD\xC6:",  // noun plural
    "\xB0\xCA\xC5\xDC:",  // verb forms
    "\xA7\xCE\xC5\xDC:",  // adjective forms
};
constexpr std::string_view kGbFormLabels[] = {
    "\xC3\xFB\xB8\xB4:",
    "\xB6\xAF\xB1\xE4:",
    "\xD0\xCE\xB1\xE4:",
};

bool isBig5(uint32_t dictionary_id) { return ((dictionary_id >> 8) & 0xFF) == 3; }

void writeLine(std::string_view line, bool special, uint32_t id, std::string& out) {
  if (!special || line.size() < 2 || line[0] != '~') {
    out.append(line);
    return;
  }
  const char code = line[1];
  // A rule that reads past the end of the line reads an empty rest.
  auto rest = [&](size_t from) { return from < line.size() ? line.substr(from) : std::string_view(); };
  switch (code) {
    case '*':
    case 'O':
      out.append(line.substr(0, 2));
      // "~*Cpome" becomes "~*", the label for C and "pome". An unknown letter has an empty label
      // and is dropped, as rest(3) starts behind it.
      if (line.size() > 2) out.append(contentLabel(code, line[2], id));
      out.append(rest(3));
      return;
    case 'M':
    case 'N':
      out.append(line.substr(0, 2));
      out.push_back('[');
      for (char c : rest(2)) {
        out.push_back(static_cast<char>(kPhoneticPrefix));
        out.push_back(c);
      }
      out.push_back(']');
      return;
    default: out.append(line);
  }
}

}  // namespace

bool isSpecialDictionaryNumber(uint32_t number) {
  number &= 0x00FFFFFF;
  return number == kGb2312English || number == kBig5English;
}

bool isSpecialDictionaryId(uint32_t id) {
  // The top byte must be 0x00 or 0x7F, so 0x84010301 fails here although its number matches.
  const uint32_t set = id >> 24;
  return (set == 0x00 || set == 0x7F) && isSpecialDictionaryNumber(id);
}

std::string_view contentLabel(char code, char letter, uint32_t id) {
  const bool big5 = isBig5(id);
  if (code == '*' && letter >= 'A' && letter <= 'D')
    return (big5 ? kBig5SynonymLabels : kGbSynonymLabels)[letter - 'A'];
  if (code == 'O' && letter >= 'A' && letter <= 'C') return (big5 ? kBig5FormLabels : kGbFormLabels)[letter - 'A'];
  return {};
}

std::string assembleContent(std::string_view decoded, uint32_t id) {
  const bool special = isSpecialDictionaryId(id);
  std::string out;
  out.reserve(decoded.size() * 2 + 16);
  size_t start = 0;
  // start may equal the size, after a closing line feed or for empty text: find then fails and the
  // loop ends without writing a line. "a\nb" gives "a\r\nb\r\n~!".
  while (start <= decoded.size()) {
    const size_t lf = decoded.find('\n', start);
    if (lf == std::string_view::npos) {
      // The decoded text gets a closing line feed, so only text after the
      // last one is left here; an empty rest is not a line.
      if (start < decoded.size()) {
        writeLine(decoded.substr(start), special, id, out);
        out.append("\r\n");
      }
      break;
    }
    writeLine(decoded.substr(start, lf - start), special, id, out);
    out.append("\r\n");
    start = lf + 1;
  }
  out.append("~!");
  return out;
}

bool cutContentPart(std::string_view content, ContentPart part, std::string& out) {
  // The leading line end ties a marker to the start of a line; a code on the very first line is
  // not found.
  static constexpr std::string_view kForms = "\r\n~O", kY = "\r\n~Y", kSyn = "\r\n~*";
  static constexpr std::string_view kEnd = "\r\n~!";
  auto cut = [&](size_t from, size_t to) {
    out.assign(content.substr(from, to - from));
    out.append(kEnd);
  };
  // Tries the markers in the given order and returns the first that occurs, not the nearest. In
  // "a\r\n~Yy\r\n~OAb" the main part therefore runs to ~O and keeps the Y line.
  auto first_after = [&](size_t from, std::initializer_list<std::string_view> markers) {
    for (auto m : markers) {
      const size_t at = content.find(m, from);
      if (at != std::string_view::npos) return at;
    }
    return std::string_view::npos;
  };
  // Cleared up front, so a false result leaves out empty.
  out.clear();
  switch (part) {
    case ContentPart::kMain: {
      const size_t at = first_after(0, {kForms, kY, kSyn});
      if (at == std::string_view::npos)
        out.assign(content);
      else
        cut(0, at);
      return true;
    }
    case ContentPart::kWordForms:
    case ContentPart::kY: {
      const auto marker = part == ContentPart::kWordForms ? kForms : kY;
      const size_t begin = content.find(marker);
      if (begin == std::string_view::npos) return false;
      const size_t end = part == ContentPart::kWordForms ? first_after(begin + marker.size(), {kY, kSyn})
                                                         : first_after(begin + marker.size(), {kSyn});
      // A part that runs to the end already carries the end mark of assembleContent; cut adds one
      // where the text stops earlier.
      if (end == std::string_view::npos)
        out.assign(content.substr(begin));
      else
        cut(begin, end);
      return true;
    }
    case ContentPart::kSynonyms: {
      const size_t begin = content.find(kSyn);
      if (begin == std::string_view::npos) return false;
      out.assign(content.substr(begin));
      return true;
    }
  }
  return false;
}

bool memoText(std::string_view record, std::string_view& text) {
  const size_t lf = record.find('\n');
  if (lf == std::string_view::npos) return false;
  // The view points into record, which must outlive it. A line feed at the very end gives true
  // with an empty text; without one, text is left as it was.
  text = record.substr(lf + 1);
  return true;
}

}  // namespace lexcore
