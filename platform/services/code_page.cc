#include "platform/code_page.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <utility>

#include "platform/system_settings.h"

namespace platform {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

uint32_t resolved(uint32_t codePage) { return codePage == kCodePageAnsi ? ansiCodePage() : codePage; }

// Null means unsupported. decode() and encode() pass the name on unchecked, so their callers have
// to rule null out first.
const char* iconvName(uint32_t codePage) {
  switch (codePage) {
    case 1252: return "CP1252";
    case 936: return "CP936";
    case 950: return "CP950";
    case 932: return "CP932";
    case 949: return "CP949";
    case kCodePageUtf8: return "UTF-8";
    default: return nullptr;
  }
}

bool isTrailByte(uint32_t codePage, unsigned char byte) {
  switch (codePage) {
    case 932: return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
    case 936: return byte >= 0x40 && byte <= 0xFE && byte != 0x7F;
    case 949: return byte >= 0x41 && byte <= 0xFE;
    case 950: return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0xA1 && byte <= 0xFE);
    default: return false;
  }
}

// The bytes Windows-1252 leaves undefined. decode() and encode() map them to the code point of the
// same value, 0x81 to U+0081 and back, so they survive a round trip.
bool isUnassigned1252(unsigned char byte) {
  return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

// One converter per direction and code page per thread: iconv descriptors
// keep shift state and must not be shared between threads.
class Converters {
 public:
  ~Converters() {
    for (auto& [key, cd] : cache_) iconv_close(cd);
  }
  // The cache keeps ownership, so callers must not close the descriptor. One that is reused may
  // have stopped in mid-conversion last time, hence the reset.
  iconv_t get(const char* to, const char* from) {
    auto key = std::make_pair(std::string(to), std::string(from));
    auto found = cache_.find(key);
    if (found != cache_.end()) {
      iconv(found->second, nullptr, nullptr, nullptr, nullptr);  // reset state
      return found->second;
    }
    iconv_t cd = iconv_open(to, from);
    // A failed open is not cached, so the destructor never passes an invalid descriptor to
    // iconv_close.
    if (cd == reinterpret_cast<iconv_t>(-1)) return cd;
    cache_.emplace(std::move(key), cd);
    return cd;
  }

 private:
  std::map<std::pair<std::string, std::string>, iconv_t> cache_;
};

iconv_t converter(const char* to, const char* from) {
  thread_local Converters converters;
  return converters.get(to, from);
}

// Runs iconv over [in, in + size) into `out`, stopping at the first sequence
// it cannot convert. Returns the bytes consumed and the errno that stopped it
// (0 when all was converted). Input goes in small slices: on an error, glibc
// re-runs the earlier steps of a multi-step conversion over the whole slice,
// so long slices would make text with many bad bytes quadratic.
std::pair<size_t, int> convertRun(iconv_t cd, const char* in, size_t size, std::string& out) {
  constexpr size_t kSlice = 256;
  char* source = const_cast<char*>(in);
  size_t left = size;
  char buffer[4 * kSlice + 16];
  while (left > 0) {
    size_t slice = std::min(left, kSlice);
    const size_t sliceStart = slice;
    char* target = buffer;
    size_t room = sizeof buffer;
    size_t result = iconv(cd, &source, &slice, &target, &room);
    out.append(buffer, static_cast<size_t>(target - buffer));
    // iconv lowers slice by what it consumed, even when it fails. What is left of it is offered
    // again in the next round.
    left -= sliceStart - slice;
    // E2BIG only means the buffer filled up; its content is already in out, so the rest can
    // follow.
    if (result != static_cast<size_t>(-1) || errno == E2BIG) continue;
    // A character cut by the end of the slice is finished by the next one.
    if (errno == EINVAL && slice < left) continue;
    // Reached on a bad sequence, or when the whole input ends inside a character: slice then
    // equals left and no further bytes can complete it.
    return {size - left, errno};
  }
  return {size, 0};
}

// Puts each unit together from its two bytes, so the result does not depend on the byte order of
// the machine.
std::u16string fromUtf16LeBytes(const std::string& bytes) {
  std::u16string text(bytes.size() / 2, u'\0');
  for (size_t i = 0; i < text.size(); ++i) {
    text[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                    (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
  }
  return text;
}

std::string toUtf16LeBytes(std::u16string_view text) {
  std::string bytes(text.size() * 2, '\0');
  for (size_t i = 0; i < text.size(); ++i) {
    bytes[2 * i] = static_cast<char>(text[i] & 0xFF);
    bytes[2 * i + 1] = static_cast<char>(text[i] >> 8);
  }
  return bytes;
}

// How many bytes of undecodable input at `at` make up one replaced character.
size_t undecodableLength(uint32_t codePage, std::string_view bytes, size_t at) {
  const auto lead = static_cast<unsigned char>(bytes[at]);
  // A valid pair without a mapping becomes one replacement, not two. In page 950, 0x81 0x40 counts
  // as 2 bytes, but 0x81 0x20 as 1, so the space after the stray lead byte is still decoded.
  if (at + 1 < bytes.size() && isLeadByte(codePage, lead) &&
      isTrailByte(codePage, static_cast<unsigned char>(bytes[at + 1]))) {
    return 2;
  }
  return 1;
}

std::u16string decode(uint32_t codePage, std::string_view bytes) {
  iconv_t cd = converter("UTF-16LE", iconvName(codePage));
  std::u16string text;
  std::string run;
  size_t at = 0;
  while (at < bytes.size()) {
    run.clear();
    auto [used, error] = convertRun(cd, bytes.data() + at, bytes.size() - at, run);
    text += fromUtf16LeBytes(run);
    at += used;
    if (error == 0) break;
    if (at >= bytes.size()) {
      // glibc's UHC converter can report a bad pair at the end of the text
      // after it has already stepped over it: the pair is still one bad character.
      text.push_back(kReplacement);
      break;
    }
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    const auto byte = static_cast<unsigned char>(bytes[at]);
    if (codePage == 1252 && isUnassigned1252(byte)) {
      text.push_back(static_cast<char16_t>(byte));
      at += 1;
    } else {
      text.push_back(kReplacement);
      at += undecodableLength(codePage, bytes, at);
    }
  }
  return text;
}

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

std::string encode(uint32_t codePage, std::u16string_view text, bool* usedDefault) {
  iconv_t cd = converter(iconvName(codePage), "UTF-16LE");
  // U+FFFD in UTF-8; the other code pages get a question mark.
  const std::string replacement = codePage == kCodePageUtf8 ? "\xEF\xBF\xBD" : "?";
  const std::string input = toUtf16LeBytes(text);
  std::string out;
  bool replaced = false;
  size_t at = 0;  // in bytes of `input`
  while (at < input.size()) {
    auto [used, error] = convertRun(cd, input.data() + at, input.size() - at, out);
    at += used;
    if (error == 0) break;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    const size_t unit = at / 2;
    // A surrogate pair is one character, so it is skipped as 4 bytes and gives one replacement; a
    // lone surrogate takes 2.
    const bool pair = unit + 1 < text.size() && isHighSurrogate(text[unit]) && isLowSurrogate(text[unit + 1]);
    if (codePage == 1252 && text[unit] <= 0xFF && isUnassigned1252(static_cast<unsigned char>(text[unit]))) {
      // Does not count as a replacement, so usedDefault stays false for these.
      out.push_back(static_cast<char>(text[unit]));
    } else {
      out += replacement;
      replaced = true;
    }
    at += pair ? 4 : 2;
  }
  if (usedDefault != nullptr) *usedDefault = replaced;
  return out;
}

Status unsupported(uint32_t codePage) {
  return Status(Fault::kUnsupported, "code page " + std::to_string(codePage) + " is not supported");
}

}  // namespace

bool isLanguageCode(uint32_t language) { return language >= 1 && language <= 5; }

uint32_t codePageOfLanguage(uint32_t language) {
  switch (language) {
    case 2: return 936;
    case 3: return 950;
    case 4: return 932;
    case 5: return 949;
    default: return 1252;
  }
}

uint32_t languageOfCodePage(uint32_t codePage) {
  for (uint32_t language = 1; language <= 5; ++language) {
    if (codePageOfLanguage(language) == codePage) return language;
  }
  return 0;
}

bool isSupportedCodePage(uint32_t codePage) {
  const char* name = iconvName(resolved(codePage));
  if (name == nullptr) return false;
  // A page with a name can still be missing from the installed iconv, so a converter is really
  // opened. It stays cached for the decoding that may follow.
  return converter("UTF-16LE", name) != reinterpret_cast<iconv_t>(-1);
}

// False for UTF-8 as well, although its characters can be several bytes long; only the double-byte
// pages have lead bytes here.
bool isLeadByte(uint32_t codePage, unsigned char byte) {
  switch (resolved(codePage)) {
    case 932: return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    case 936:
    case 949:
    case 950: return byte >= 0x81 && byte <= 0xFE;
    default: return false;
  }
}

Result<std::u16string> toUtf16(uint32_t codePage, std::string_view bytes) {
  const uint32_t page = resolved(codePage);
  if (!isSupportedCodePage(page)) return unsupported(page);
  return decode(page, bytes);
}

// On an unsupported page this returns before usedDefault is written, so the caller's value stays
// as it was.
Result<std::string> fromUtf16(uint32_t codePage, std::u16string_view text, bool* usedDefault) {
  const uint32_t page = resolved(codePage);
  if (!isSupportedCodePage(page)) return unsupported(page);
  return encode(page, text, usedDefault);
}

// Gives plain text instead of a Result, since bad bytes turn into U+FFFD rather than failing the
// call.
std::u16string utf16FromUtf8(std::string_view utf8) { return decode(kCodePageUtf8, utf8); }

std::string utf8FromUtf16(std::u16string_view text) { return encode(kCodePageUtf8, text, nullptr); }

Result<std::string> utf8FromCodePage(uint32_t codePage, std::string_view bytes) {
  Result<std::u16string> text = toUtf16(codePage, bytes);
  if (!text.ok()) return text.status();
  return utf8FromUtf16(*text);
}

// usedDefault covers the second step only. A bad UTF-8 byte first becomes U+FFFD: for page 1252
// that turns into "?" and sets the flag, while for UTF-8 it is encoded normally and the flag stays
// false.
Result<std::string> codePageFromUtf8(uint32_t codePage, std::string_view utf8, bool* usedDefault) {
  return fromUtf16(codePage, utf16FromUtf8(utf8), usedDefault);
}

}  // namespace platform
