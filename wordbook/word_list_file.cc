#include "word_list_file.h"

#include <unistd.h>

#include <algorithm>
#include <set>
#include <system_error>

#include "platform/code_page.h"
#include "platform/file.h"

namespace wordbook {
namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr char16_t kReplacement = 0xFFFD;

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(std::string_view bytes) {
  size_t at = 0;
  while (at < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead < 0x80)
      length = 1;
    else if (lead >= 0xC2 && lead <= 0xDF)
      length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (at + length > bytes.size()) return false;
    for (size_t i = 1; i < length; ++i) {
      const auto trail = static_cast<unsigned char>(bytes[at + i]);
      if (trail < (i == 1 ? low : 0x80) || trail > (i == 1 ? high : 0xBF)) return false;
    }
    at += length;
  }
  return true;
}

bool hasNonAscii(std::string_view bytes) {
  return std::any_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// Whether every byte sequence of `bytes` is a character of `codePage`: the
// conversion marks what is not with U+FFFD, which no code-page character is.
bool isValidInCodePage(uint32_t codePage, std::string_view bytes) {
  auto text = platform::toUtf16(codePage, bytes);
  return text.ok() && text->find(kReplacement) == std::u16string::npos;
}

enum class Encoding { kCodePage, kUtf8 };

WordListResult<Encoding> detectEncoding(std::string_view bytes, uint32_t codePage) {
  const bool utf8 = isValidUtf8(bytes);
  // Every byte is a character of 1252, so there only UTF-8 with characters
  // beyond ASCII tells the two apart; a 1252 word list is almost never valid
  // UTF-8 with such characters.
  if (codePage == 1252) return utf8 && hasNonAscii(bytes) ? Encoding::kUtf8 : Encoding::kCodePage;
  if (isValidInCodePage(codePage, bytes)) return Encoding::kCodePage;
  if (utf8) return Encoding::kUtf8;
  return WordListStatus(WordListFault::kWrongCodePage, "the text is neither in the dictionary's code page nor UTF-8");
}

// Splits at CR LF, LF or CR. No line-end byte is ever the second half of a
// double-byte character in the code pages we read, so raw bytes split safely.
std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++end;
    start = end + 1;
  }
  return lines;
}

// The line in the code page, or nothing when a character does not convert.
bool lineInCodePage(std::string_view line, Encoding encoding, uint32_t codePage, std::string& out) {
  if (encoding == Encoding::kCodePage) {
    out.assign(line);
    return true;
  }
  bool lossy = false;
  auto converted = platform::codePageFromUtf8(codePage, line, &lossy);
  if (!converted.ok() || lossy) return false;
  out = std::move(*converted);
  return true;
}

}  // namespace

WordListResult<std::vector<std::string>> parseWordList(std::string_view bytes, uint32_t codePage) {
  if (bytes.size() > kMaxWordListFileBytes) {
    return WordListStatus(WordListFault::kTooLarge, "the file is larger than a word list can be");
  }
  if (bytes.find('\0') != std::string_view::npos) {
    return WordListStatus(WordListFault::kNotText, "the file holds a NUL byte");
  }
  Encoding encoding = Encoding::kUtf8;
  if (bytes.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark) {
    bytes.remove_prefix(kUtf8ByteOrderMark.size());
    if (!isValidUtf8(bytes))
      return WordListStatus(WordListFault::kWrongCodePage, "the text after the UTF-8 mark is not UTF-8");
  } else {
    auto detected = detectEncoding(bytes, codePage);
    if (!detected.ok()) return detected.status();
    encoding = *detected;
  }

  std::vector<std::string> words;
  std::set<std::string, std::less<>> seen;
  std::string word;
  for (std::string_view line : splitLines(bytes)) {
    if (line.empty() || !lineInCodePage(line, encoding, codePage, word)) continue;
    word = std::string(quibo::cutNotebookWord(word, codePage));
    if (word.empty() || !seen.insert(word).second) continue;
    words.push_back(word);
  }
  return words;
}

WordListResult<std::vector<std::string>> readWordListFile(const std::filesystem::path& path, uint32_t codePage) {
  auto file = platform::File::open(path, platform::FileAccess::kRead);
  if (!file.ok()) return WordListStatus(WordListFault::kIo, file.status().describe());
  // Read one byte past the limit whatever size the file claims now, so a file
  // that grows while it is read is refused as well.
  std::string bytes(kMaxWordListFileBytes + 1, '\0');
  auto read = file->readAt(0, bytes.data(), bytes.size());
  if (!read.ok()) return WordListStatus(WordListFault::kIo, read.status().describe());
  bytes.resize(*read);
  return parseWordList(bytes, codePage);
}

std::string formatWordList(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) {
    text += word;
    text += "\r\n";
  }
  return text;
}

WordListStatus writeWordListFile(const std::filesystem::path& path, const std::vector<std::string>& words) {
  // A hidden name beside the target, so the rename stays on one file system.
  const std::filesystem::path temporary =
      path.parent_path() / ("." + path.filename().string() + "." + std::to_string(::getpid()) + ".part");
  const std::string text = formatWordList(words);
  auto file = platform::File::open(temporary, platform::FileAccess::kCreateOrTruncate);
  if (!file.ok()) return WordListStatus(WordListFault::kIo, file.status().describe());
  platform::Status written = file->write(text.data(), text.size());
  if (written.ok()) written = file->sync();
  file->close();
  std::error_code error;
  if (written.ok()) {
    std::filesystem::rename(temporary, path, error);
    if (!error) return WordListStatus();
  }
  std::filesystem::remove(temporary, error);
  return WordListStatus(WordListFault::kIo,
                        written.ok() ? "the list could not replace " + path.string() : written.describe());
}

}  // namespace wordbook
