#include "common/notebook_record.h"

#include <cstring>

#include <platform/code_page.h>

namespace quibo {
namespace {

unsigned char foldAscii(unsigned char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

// Byte comparison of the two texts, each byte passed through `fold` first.
template <typename Fold>
int compareBytes(std::string_view a, std::string_view b, Fold fold) {
  const size_t common = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < common; ++i) {
    const unsigned char x = fold(static_cast<unsigned char>(a[i]));
    const unsigned char y = fold(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

}  // namespace

std::string_view NotebookRecord::word() const { return std::string_view(Word, strnlen(Word, sizeof Word)); }

int compareNotebookWords(std::string_view a, std::string_view b) {
  const int folded = compareBytes(a, b, foldAscii);
  if (folded != 0) return folded;
  return compareBytes(a, b, [](unsigned char c) { return c; });
}

std::string_view cutNotebookWord(std::string_view word, uint32_t codePage) {
  word = word.substr(0, strnlen(word.data(), word.size()));
  if (word.size() <= kNotebookWordTextLimit) return word;
  // Walk whole characters from the start: only there is a lead byte known to
  // be a lead byte and not the trail of the character before it.
  size_t end = 0;
  while (end < kNotebookWordTextLimit) {
    const size_t width = platform::isLeadByte(codePage, static_cast<unsigned char>(word[end])) ? 2 : 1;
    if (end + width > kNotebookWordTextLimit) break;
    end += width;
  }
  return word.substr(0, end);
}

uint32_t notebookCodePage(uint32_t dictionaryClass) { return platform::codePageOfLanguage(dictionaryClass & 0xFF); }

}  // namespace quibo
