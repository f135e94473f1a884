#pragma once
// One word of the notebook: the 86-byte record both programs keep in the
// shared block and in the ".wrd" file, exactly as it lies in memory (packed,
// little-endian), and the word rules every reader and writer of it shares.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quibo {

inline constexpr size_t kNotebookWordBytes = 80;
inline constexpr size_t kNotebookWordTextLimit = kNotebookWordBytes - 1;  // a NUL always follows
inline constexpr size_t kNotebookCapacity = 100;

#pragma pack(push, 1)
struct NotebookRecord {
  uint16_t Age;                   // recency rank: 0 is the word added (again) last
  uint8_t Passed;                 // 1 once the word passed the quiz
  uint8_t Listed;                 // set by the notebook when it lists the word
  uint8_t Tag;                    // the caller's byte from AddWord; nothing reads it
  uint8_t CorrectCount;           // correct quiz answers so far
  char Word[kNotebookWordBytes];  // code-page bytes, NUL-terminated, zero-padded

  // The text of Word, up to its first NUL (never past the field).
  std::string_view word() const;
};
#pragma pack(pop)

static_assert(sizeof(NotebookRecord) == 86, "the record layout is shared with the .wrd file");
static_assert(std::endian::native == std::endian::little, "records are stored little-endian as they lie in memory");

inline constexpr size_t kNotebookRecordBytes = sizeof(NotebookRecord);
inline constexpr size_t kNotebookBlockBytes = kNotebookCapacity * kNotebookRecordBytes;  // 8600

// The notebook's order: bytes compared with the ASCII letters A-Z folded to
// lower case; words equal that way are ordered by their plain bytes, so
// "Apple" and "apple" are two words, side by side. Negative, 0 or positive.
int compareNotebookWords(std::string_view a, std::string_view b);

// `word` cut to at most 79 bytes without splitting a two-byte character of
// `codePage` (the dictionary's code page), and at its first NUL.
std::string_view cutNotebookWord(std::string_view word, uint32_t codePage);

// The code page of a dictionary class: that of its headword language
// (byte 0). Unknown languages count as single-byte 1252.
uint32_t notebookCodePage(uint32_t dictionaryClass);

}  // namespace quibo
