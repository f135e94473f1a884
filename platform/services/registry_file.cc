/*
 * Converts registry content to line-based text and back. The parser cuts its input into lines and
 * lets a LineReader consume each one from the left; a key line selects the entry that later value
 * lines fill, and the first bad line ends the parse with a numbered kDamaged status. The writer
 * walks the same maps in folded-name order, so equal content gives identical text whatever order
 * it was added in.
 */
#include "registry_file.h"

#include <charconv>
#include <cstdio>
#include <optional>

namespace platform::internal {
namespace {

constexpr std::string_view kHeader = "wordseek-registry 1";

// Reads bytes as unsigned, so UTF-8 bytes from 0x80 up pass through unchanged instead of comparing
// below 0x20 as negative chars. A newline, 0x0A, comes out as the four characters \x0a, which
// keeps one item on one line.
void appendQuoted(std::string& out, std::string_view text) {
  out.push_back('"');
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out.push_back('\\');
      out.push_back(static_cast<char>(c));
    } else if (c < 0x20 || c == 0x7F) {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02x", c);
      out += escape;
    } else {
      out.push_back(static_cast<char>(c));
    }
  }
  out.push_back('"');
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads one line's tokens in order; each take...() fails once and for all.
class LineReader {
 public:
  explicit LineReader(std::string_view line) : rest_(line) {}

  bool takeWord(std::string_view& word) {
    size_t end = rest_.find(' ');
    word = rest_.substr(0, end);
    // The space stays in rest_ for takeSpace(), and a line that starts with one yields an empty
    // word and fails. The npos test is needed because substr(npos) would throw.
    rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end);
    return !word.empty();
  }

  bool takeSpace() {
    if (rest_.empty() || rest_.front() != ' ') return false;
    rest_.remove_prefix(1);
    return true;
  }

  bool takeQuoted(std::string& out) {
    out.clear();
    if (rest_.empty() || rest_.front() != '"') return false;
    size_t at = 1;
    while (at < rest_.size()) {
      char c = rest_[at];
      if (c == '"') {
        rest_.remove_prefix(at + 1);
        return true;
      }
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
      if (c != '\\') {
        out.push_back(c);
        ++at;
        continue;
      }
      if (at + 1 >= rest_.size()) return false;
      char next = rest_[at + 1];
      if (next == '"' || next == '\\') {
        out.push_back(next);
        at += 2;
      } else if (next == 'x' && at + 3 < rest_.size() && hexDigit(rest_[at + 2]) >= 0 && hexDigit(rest_[at + 3]) >= 0) {
        // Both digits were checked first, as hexDigit's -1 would corrupt the sum. For \x7f this
        // gives 7 * 16 + 15 = 127.
        out.push_back(static_cast<char>(hexDigit(rest_[at + 2]) * 16 + hexDigit(rest_[at + 3])));
        at += 4;
      } else {
        return false;
      }
    }
    return false;
  }

  // Leftover text is no failure here: "12x" stores 12 and leaves "x" for the caller's atEnd()
  // check. Signs, and values above 4294967295, are refused by from_chars.
  bool takeNumber(uint32_t& number) {
    const char* begin = rest_.data();
    const char* end = begin + rest_.size();
    auto [ptr, error] = std::from_chars(begin, end, number);
    if (error != std::errc() || ptr == begin) return false;
    rest_.remove_prefix(static_cast<size_t>(ptr - begin));
    return true;
  }

  // Takes as many full pairs as it can and succeeds even with none, so an empty blob is valid. Bad
  // input shows as leftovers: "0g", or the last digit of "00f", stays in rest_ and fails atEnd().
  bool takeHex(std::string& bytes) {
    bytes.clear();
    size_t at = 0;
    while (at + 1 < rest_.size() && hexDigit(rest_[at]) >= 0 && hexDigit(rest_[at + 1]) >= 0) {
      bytes.push_back(static_cast<char>(hexDigit(rest_[at]) * 16 + hexDigit(rest_[at + 1])));
      at += 2;
    }
    rest_.remove_prefix(at);
    return true;
  }

  bool atEnd() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

Status damaged(size_t lineNumber, const std::string& what) {
  return Status(Fault::kDamaged, "registry file line " + std::to_string(lineNumber) + ": " + what);
}

std::optional<RegistryType> typeFromWord(std::string_view word) {
  if (word == "dword") return RegistryType::kDword;
  if (word == "string") return RegistryType::kString;
  if (word == "binary") return RegistryType::kBinary;
  return std::nullopt;
}

const char* wordOfType(RegistryType type) {
  switch (type) {
    case RegistryType::kDword: return "dword";
    case RegistryType::kString: return "string";
    case RegistryType::kBinary: return "binary";
  }
  return "binary";
}

// Parses one value line after its type word; false when malformed.
bool parseValue(LineReader& reader, RegistryType type, RegistryValueEntry& value) {
  value.type = type;
  // The second space is required even before an empty blob, and serializeRegistry() writes it
  // there too.
  if (!reader.takeSpace() || !reader.takeQuoted(value.name) || !reader.takeSpace()) return false;
  switch (type) {
    case RegistryType::kDword: return reader.takeNumber(value.dword);
    case RegistryType::kString: return reader.takeQuoted(value.bytes);
    case RegistryType::kBinary: return reader.takeHex(value.bytes);
  }
  return false;
}

}  // namespace

std::string foldedName(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return folded;
}

// The pointer refers to the map's own entry and is null when the key is absent. Only case is
// folded, so separators must match the stored name exactly.
RegistryKeyEntry* RegistryContent::find(std::string_view fullName) {
  auto found = keys.find(foldedName(fullName));
  return found == keys.end() ? nullptr : &found->second;
}

RegistryKeyEntry& RegistryContent::ensure(std::string_view fullName) {
  // Parents first: "A\B\C" needs "A\B" (the root "A" itself is implicit).
  size_t cut = fullName.find('\\');
  // For "A\B\C", cut is 1 and next is 3, so "A\B" is added; the following search finds no
  // separator and the loop stops, leaving the full name to the code below.
  while (cut != std::string_view::npos) {
    size_t next = fullName.find('\\', cut + 1);
    if (next == std::string_view::npos) break;
    std::string_view parent = fullName.substr(0, next);
    // try_emplace leaves an existing entry alone, so its values and first spelling survive.
    auto [entry, added] = keys.try_emplace(foldedName(parent));
    if (added) entry->second.name = std::string(parent);
    cut = next;
  }
  auto [entry, added] = keys.try_emplace(foldedName(fullName));
  if (added) entry->second.name = std::string(fullName);
  return entry->second;
}

Result<RegistryContent> parseRegistry(std::string_view text) {
  RegistryContent content;
  // Points into content.keys; std::map nodes do not move, so adding further keys leaves it valid.
  RegistryKeyEntry* current = nullptr;
  size_t lineNumber = 0;
  bool sawHeader = false;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++lineNumber;
    if (line.empty()) continue;
    if (!sawHeader) {
      if (line != kHeader) return damaged(lineNumber, "not a registry file");
      sawHeader = true;
      continue;
    }
    LineReader reader(line);
    std::string_view word;
    if (!reader.takeWord(word)) return damaged(lineNumber, "unreadable line");
    if (word == "key") {
      std::string name;
      if (!reader.takeSpace() || !reader.takeQuoted(name) || !reader.atEnd() || name.empty()) {
        return damaged(lineNumber, "unreadable key line");
      }
      current = &content.ensure(name);
      continue;
    }
    std::optional<RegistryType> type = typeFromWord(word);
    if (!type) return damaged(lineNumber, "unknown item");
    if (current == nullptr) return damaged(lineNumber, "value without a key");
    RegistryValueEntry value;
    if (!parseValue(reader, *type, value) || !reader.atEnd()) return damaged(lineNumber, "unreadable value line");
    // A repeated name, compared after folding, replaces the earlier value and its spelling.
    current->values[foldedName(value.name)] = std::move(value);
  }
  if (!sawHeader && lineNumber > 0) return damaged(lineNumber, "not a registry file");
  return content;
}

std::string serializeRegistry(const RegistryContent& content) {
  std::string out(kHeader);
  out.push_back('\n');
  for (const auto& [folded, key] : content.keys) {
    out += "key ";
    appendQuoted(out, key.name);
    out.push_back('\n');
    for (const auto& [foldedValue, value] : key.values) {
      out += wordOfType(value.type);
      out.push_back(' ');
      appendQuoted(out, value.name);
      out.push_back(' ');
      if (value.type == RegistryType::kDword) {
        out += std::to_string(value.dword);
      } else if (value.type == RegistryType::kString) {
        appendQuoted(out, value.bytes);
      } else {
        // Unsigned matters: a signed 0x80 would format as ffffff80 and be cut to "ff".
        for (unsigned char c : value.bytes) {
          char pair[3];
          std::snprintf(pair, sizeof pair, "%02x", c);
          out += pair;
        }
      }
      out.push_back('\n');
    }
  }
  return out;
}

}  // namespace platform::internal
