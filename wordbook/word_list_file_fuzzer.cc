// For any bytes, parsing a word list ends, stays in bounds and gives words a
// notebook can store: non-empty, at most kMaxStoredWordBytes, no line-end or
// NUL byte, ending on a character boundary, each once. In a double-byte code
// page the words, written out again, read back the same (unless the first
// one starts with the bytes of a UTF-8 byte-order mark). The first byte
// picks the code page; the whole input is also read as Shift-JIS, where a
// byte like A2 is a character of its own and the next may be a lead byte
// with nothing after it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "dictionary_text.h"
#include "platform/code_page.h"
#include "word_list_file.h"

namespace {

void check(std::string_view bytes, uint32_t codePage) {
  auto words = wordbook::parseWordList(bytes, codePage);
  if (!words.ok()) return;
  std::set<std::string> seen;
  for (const std::string& word : *words) {
    if (word.empty() || word.size() > wordbook::kMaxStoredWordBytes) std::abort();
    if (word.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) std::abort();
    size_t at = 0;
    while (at + 1 < word.size()) at += wordbook::characterLength(codePage, word, at);
    // Never half a character at the end.
    if (at + 1 == word.size() && platform::isLeadByte(codePage, static_cast<unsigned char>(word[at]))) std::abort();
    if (!seen.insert(word).second) std::abort();
  }
  if (codePage == 1252) return;  // 1252 text that is also UTF-8 may read as UTF-8 the second time
  const std::string text = wordbook::formatWordList(*words);
  // A list whose first word begins with the bytes of a UTF-8 byte-order mark
  // reads as UTF-8: the mark wins, as it must for the files editors write.
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) return;
  auto again = wordbook::parseWordList(text, codePage);
  if (!again.ok() || *again != *words) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const uint32_t kCodePages[] = {1252, 936, 950, 932, 949};
  const std::string_view all(reinterpret_cast<const char*>(data), size);
  check(all.substr(1), kCodePages[data[0] % 5]);
  check(all, 932);
  return 0;
}
