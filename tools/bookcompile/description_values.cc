/*
 * Turns the text of single values into words, numbers, language codes and bytes. The blank
 * handling returns views into the caller's text, the number and language readers return nullopt
 * for bad input, and the two byte readers return a Result with a message. encodeText walks over
 * the value and hands characters and raw bytes to a TextEncoder, which collects UTF-8 until it
 * must be converted. No changeable state is kept between calls.
 */
#include "description_values.h"

#include <charconv>
#include <utility>

#include "platform/code_page.h"

namespace bookcompile {

using bookcore::rejected;
using bookcore::Result;
using bookcore::Status;

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Runs of blanks give no empty words, so "a  b " yields a and b. The views last only as long as
// the storage behind s.
std::vector<std::string_view> words(std::string_view s) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    size_t start = i;
    while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
    if (i > start) out.push_back(s.substr(start, i - start));
  }
  return out;
}

std::optional<uint32_t> number(std::string_view s) {
  uint32_t value = 0;
  int base = 10;
  // The prefix is taken off because from_chars does not accept it. A bare 0x stays decimal, where
  // reading stops at the x and the end check refuses it.
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    s.remove_prefix(2);
    base = 16;
  }
  if (s.empty()) return std::nullopt;
  auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value, base);
  // Both checks are needed: 4294967296 sets error, while 12a reads as 12 without an error and is
  // caught only by end.
  if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

std::optional<uint8_t> language(std::string_view s) {
  static const std::pair<std::string_view, uint8_t> kNames[] = {
      {"en", 1}, {"zhs", 2}, {"zht", 3}, {"ja", 4}, {"ko", 5}};
  for (const auto& [name, code] : kNames)
    if (s == name) return code;
  auto n = number(s);
  // The range is checked before the cast, which would turn 256 into 0 and 257 into 1, the code of
  // en.
  if (n && *n >= 1 && *n <= 255) return static_cast<uint8_t>(*n);
  return std::nullopt;
}

namespace {

// UTF-8 text gathered between raw bytes, converted when a raw byte or the
// end of the value comes.
class TextEncoder {
 public:
  explicit TextEncoder(uint32_t codePage) : codePage_(codePage) {}
  // Takes one byte, not one character: a Chinese character arrives in three calls, so conversion
  // has to wait until the run is complete.
  void text(char c) { pending_ += c; }
  // Flushes first so that the text before the byte keeps its place in the output. nullopt means
  // success.
  std::optional<Status> raw(char byte) {
    if (auto fault = flush()) return fault;
    out_ += byte;
    return std::nullopt;
  }
  std::optional<Status> flush() {
    if (pending_.empty()) return std::nullopt;
    if (codePage_ == kNoConversion) {
      out_ += pending_;
    } else {
      bool usedDefault = false;
      auto converted = platform::codePageFromUtf8(codePage_, pending_, &usedDefault);
      // A substituted default character counts as a failure too, or the book would silently hold
      // different text.
      if (!converted || usedDefault)
        return rejected("\"" + pending_ + "\" has a character that code page " + std::to_string(codePage_) +
                        " cannot hold");
      out_ += *converted;
    }
    pending_.clear();
    return std::nullopt;
  }
  // Call it after flush, since text still pending is not included.
  std::string take() { return std::move(out_); }

 private:
  uint32_t codePage_;
  std::string out_;
  std::string pending_;
};

std::optional<uint32_t> hexByte(std::string_view two) {
  uint32_t byte = 0;
  if (two.size() != 2) return std::nullopt;
  auto r = std::from_chars(two.data(), two.data() + 2, byte, 16);
  if (r.ec != std::errc() || r.ptr != two.data() + 2) return std::nullopt;
  return byte;
}

}  // namespace

Result<std::string> encodeText(std::string_view value, uint32_t codePage) {
  TextEncoder encoder(codePage);
  for (size_t i = 0; i < value.size(); ++i) {
    char c = value[i];
    if (c != '\\') {
      encoder.text(c);
      continue;
    }
    if (i + 1 >= value.size()) return rejected("a backslash ends the value (write \\\\ for a backslash)");
    char e = value[++i];
    switch (e) {
      case '\\': encoder.text('\\'); break;
      case 'r': encoder.text('\r'); break;
      case 'n': encoder.text('\n'); break;
      case 't': encoder.text('\t'); break;
      case 'x': {
        // i stands on the x, so the digits are at i + 1 and i + 2. In the three-character value
        // \x4, i is 1 and i + 2 is already past the end.
        auto byte = i + 2 < value.size() ? hexByte(value.substr(i + 1, 2)) : std::nullopt;
        if (!byte) return rejected("\\x needs two hexadecimal digits");
        if (auto fault = encoder.raw(static_cast<char>(*byte))) return *fault;
        i += 2;
        break;
      }
      default: return rejected(std::string("unknown escape \\") + e);
    }
  }
  if (auto fault = encoder.flush()) return *fault;
  return encoder.take();
}

// Pairs are formed after the blanks are removed. The limit is checked last, so a wrong digit is
// reported before an excess of bytes; an empty value gives an empty vector.
Result<std::vector<uint8_t>> hexBytes(std::string_view value, size_t limit) {
  std::string digits;
  for (char c : value)
    if (c != ' ' && c != '\t') digits += c;
  if (digits.size() % 2 != 0) return rejected("an odd number of hexadecimal digits");
  std::vector<uint8_t> out;
  for (size_t i = 0; i < digits.size(); i += 2) {
    auto byte = hexByte(std::string_view(digits).substr(i, 2));
    if (!byte) return rejected("\"" + digits.substr(i, 2) + "\" is not a hexadecimal byte");
    out.push_back(static_cast<uint8_t>(*byte));
  }
  if (out.size() > limit) return rejected("more than " + std::to_string(limit) + " bytes");
  return out;
}

}  // namespace bookcompile
