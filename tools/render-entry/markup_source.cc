/*
 * Turns authored UTF-8 markup into entry bytes in one pass. Ordinary text gathers in a pending
 * buffer and is converted to the code page a run at a time, while raw bytes and phonetic pairs go
 * straight to the output. The pending text must be flushed before either of those, or the bytes
 * would come out in the wrong order. The first failure ends the pass and is returned in place of
 * the bytes.
 */
#include "markup_source.h"

#include "glyphtext/phonetic_code_table.h"
#include "platform/code_page.h"

namespace render_entry {
namespace {

using platform::Fault;
using platform::Status;

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Gives 1 for a byte that cannot lead a sequence, so a caller stepping by the length always moves
// forward. For example, 0xC3 gives 2 and 0xE2 gives 3.
std::size_t utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

class Converter {
 public:
  Converter(std::string_view input, std::uint32_t codePage) : in_(input), codePage_(codePage) {}

  platform::Result<std::string> run() {
    while (i_ < in_.size()) {
      const char c = in_[i_];
      // Drops only a CR that stands before LF; the LF then adds its own CR LF, so both line-end
      // styles give the same bytes.
      if (c == '\r' && i_ + 1 < in_.size() && in_[i_ + 1] == '\n') {
        ++i_;
        continue;
      }
      if (c == '\n') {
        pending_ += "\r\n";
        ++i_;
      } else if (c == '\\') {
        if (Status s = escape(); !s.ok()) return s;
      } else if (c == '{') {
        if (Status s = phonetic(); !s.ok()) return s;
      } else {
        pending_.push_back(c);
        ++i_;
      }
    }
    if (Status s = flush(); !s.ok()) return s;
    return out_;
  }

 private:
  Status flush() {
    if (pending_.empty()) return {};
    auto bytes = platform::codePageFromUtf8(codePage_, pending_);
    if (!bytes.ok()) return bytes.status();
    out_ += bytes.value();
    pending_.clear();
    return {};
  }

  Status escape() {
    if (i_ + 1 >= in_.size()) return Status(Fault::kInvalidArgument, "a backslash ends the text");
    const char next = in_[i_ + 1];
    if (next == '\\' || next == '{' || next == '}') {
      pending_.push_back(next);
      i_ += 2;
      return {};
    }
    if (next == 'x' && i_ + 3 < in_.size() && hexValue(in_[i_ + 2]) >= 0 && hexValue(in_[i_ + 3]) >= 0) {
      if (Status s = flush(); !s.ok()) return s;
      out_.push_back(char(hexValue(in_[i_ + 2]) * 16 + hexValue(in_[i_ + 3])));
      i_ += 4;
      return {};
    }
    return Status(Fault::kInvalidArgument, "unknown escape at byte " + std::to_string(i_));
  }

  // The first } closes the group, as backslash escapes are not recognized inside it. {kæt} gives
  // FA k, FA x, FA t.
  Status phonetic() {
    if (Status s = flush(); !s.ok()) return s;
    const std::size_t close = in_.find('}', i_ + 1);
    if (close == std::string_view::npos)
      return Status(Fault::kInvalidArgument, "a phonetic { at byte " + std::to_string(i_) + " is never closed");
    std::string_view symbols = in_.substr(i_ + 1, close - i_ - 1);
    for (std::size_t k = 0; k < symbols.size();) {
      // Keeps a sequence cut short by the closing brace from reaching past the group.
      const std::size_t length = std::min(utf8Length(static_cast<unsigned char>(symbols[k])), symbols.size() - k);
      std::string_view symbol = symbols.substr(k, length);
      const unsigned char code = glyphtext::phoneticByte(symbol);
      if (code == 0) return Status(Fault::kInvalidArgument, "no phonetic glyph for \"" + std::string(symbol) + "\"");
      out_.push_back(char(0xFA));
      out_.push_back(char(code));
      k += length;
    }
    i_ = close + 1;
    return {};
  }

  std::string_view in_;
  std::uint32_t codePage_;
  std::size_t i_ = 0;
  std::string pending_;  // UTF-8 waiting for conversion
  std::string out_;
};

}  // namespace

platform::Result<std::string> entryBytesFromAuthoring(std::string_view utf8, std::uint32_t codePage) {
  return Converter(utf8, codePage).run();
}

}  // namespace render_entry
