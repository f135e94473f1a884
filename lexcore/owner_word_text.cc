/*
 * Turns a record's text into the lines an owner-word entry carries, and back again. Both
 * directions cut the text into lines, treat the first as the headword, then handle a leading run
 * of phonetic lines, the tag line and the rest in that order. Export copies the remaining lines,
 * while import keeps those with a known code and stops at ~!, so a round trip can lose lines.
 */
#include "owner_word_text.h"

#include <vector>

namespace lexcore {
namespace {

constexpr unsigned char kPhoneticPrefix = 0xFA;

// The views point into `text`, which must outlive them. A closing `end` yields no extra empty
// line, but an empty line in the middle is kept, and a last line without `end` is still returned.
std::vector<std::string_view> splitLines(std::string_view text, std::string_view end) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t at = text.find(end, start);
    if (at == std::string_view::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, at - start));
    start = at + end.size();
  }
  return lines;
}

bool isPhonetic(std::string_view line) {
  return line.size() >= 2 && line[0] == '~' && (line[1] == 'M' || line[1] == 'N');
}

// Needs at least two bytes, since substr(2) throws on less. ~Mhel becomes ~M[, then 0xFA before
// each of h, e and l, then ].
std::string bracketPhonetic(std::string_view line) {
  std::string out(line.substr(0, 2));
  out.push_back('[');
  for (char c : line.substr(2)) {
    out.push_back(static_cast<char>(kPhoneticPrefix));
    out.push_back(c);
  }
  out.push_back(']');
  return out;
}

std::string unbracketPhonetic(std::string_view line) {
  std::string out(line.substr(0, 2));
  std::string_view rest = line.substr(2);
  if (!rest.empty() && rest.front() == '[') rest.remove_prefix(1);
  if (!rest.empty() && rest.back() == ']') rest.remove_suffix(1);
  for (size_t i = 0; i < rest.size(); ++i) {
    // The byte after a prefix is taken as it is, so 0xFA 0xFA gives one 0xFA; a prefix at the very
    // end has no partner and is kept. The cast matters where char is signed.
    if (static_cast<unsigned char>(rest[i]) == kPhoneticPrefix && i + 1 < rest.size()) ++i;
    out.push_back(rest[i]);
  }
  return out;
}

uint32_t explanationLanguage(uint32_t id) { return (id >> 8) & 0xFF; }

}  // namespace

std::string_view userWordTagLine(uint32_t id) {
  switch (explanationLanguage(id)) {
    case 2: return "~I[\xD7\xD4\xBD\xA8\xD7\xD6]";
    case 3: return "~I[\xA6\xDB\xAB\xD8\xA6\x72]";
    case 4: return "~I[\x83\x86\x81\x5B\x83\x55\x81\x5B\x83\x8F\x81\x5B\x83\x68]";
    default: return "~J[User-defined]";
  }
}

std::string exportEntryText(std::string_view stored, std::string_view headword, uint32_t id, bool memo) {
  std::string out = "~A";
  out.append(headword);
  out.append("\r\n");
  if (stored.find('\n') == std::string_view::npos) return out;
  const auto lines = splitLines(stored, "\n");
  size_t i = 1;  // the stored headword line is replaced by the "~A" line
  for (; i < lines.size() && isPhonetic(lines[i]); ++i) {
    out.append(memo ? "~I" + bracketPhonetic(lines[i]).substr(2) : bracketPhonetic(lines[i]));
    out.append("\r\n");
  }
  if (!memo) {
    out.append(userWordTagLine(id));
    out.append("\r\n");
  }
  for (; i < lines.size(); ++i) {
    std::string line(lines[i]);
    // A stored line may already end in a carriage return, which would otherwise be written twice.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (memo && line.size() >= 2 && line[0] == '~' && line[1] != 'A' && line[1] != '!') line[1] = 'I';
    out.append(line);
    out.append("\r\n");
  }
  out.append("~!\r\n");
  return out;
}

std::string importEntryText(std::string_view entry_text, uint32_t id, bool memo) {
  auto lines = splitLines(entry_text, "\r\n");
  std::vector<std::string> work(lines.begin(), lines.end());
  if (memo) {
    // A memo travels without its tag line; put it back so both kinds take
    // the same path below.
    work.insert(work.begin() + (work.empty() ? 0 : 1), std::string(userWordTagLine(id)));
    if (explanationLanguage(id) == 1)
      for (size_t i = 1; i < work.size(); ++i)
        if (work[i].size() >= 2 && work[i][0] == '~' && work[i][1] == 'I') work[i][1] = 'J';
  }
  std::string out;
  if (work.empty()) return out;
  std::string_view first = work[0];
  if (first.substr(0, 2) == "~A") first.remove_prefix(2);
  out.append(first);
  out.push_back('\n');
  size_t i = 1;
  for (; i < work.size() && isPhonetic(work[i]); ++i) {
    out.append(unbracketPhonetic(work[i]));
    out.push_back('\n');
  }
  ++i;  // the tag line
  // The skip above is taken without looking at the line, so the tag must sit right after the
  // phonetic run. `i` may now be past the end, which this loop tolerates.
  for (; i < work.size(); ++i) {
    const std::string& line = work[i];
    if (line.size() >= 2 && line[0] == '~' && line[1] == '!') break;
    if (line.size() < 2 || line[0] != '~') continue;
    switch (line[1]) {
      case 'M':
      case 'N': out.append(unbracketPhonetic(line)); break;
      case 'H':
      case 'I':
      case 'J': out.append(line); break;
      // This continues the loop, not the switch, so a dropped line leaves no stray line feed.
      default: continue;
    }
    out.push_back('\n');
  }
  return out;
}

}  // namespace lexcore
