// The owner-word file (".dbl"): a user's own words and memos in portable form.
//
// Layout (little-endian): "FWOS", u32 version 1, u32 section count, u32 total
// file size; then sections. A section is {u32 dictionary number, u32 user-word
// entries W, u32 memo entries M, u32 section size with this header}, then
// W + M entries, user words first. An entry is u32 word-field length F (0: an
// empty entry, nothing else follows), F bytes of word field (headword, NUL,
// two NULs, and 0xB8 for English headwords), u32 text length T and T bytes of
// entry text including its NUL. See docs/user-records.md.
//
// The reader checks every count and length against the bytes that are left
// before it trusts it, and reads nothing outside the buffer it was given.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lexcore {

enum class OwnerWordFault {
  kNone,
  kTooShort,          // the header or a section header is cut off
  kBadMagic,          // not "FWOS"
  kBadVersion,        // version other than 1
  kNoSections,        // section count 0
  kSizeMismatch,      // the total size differs from the file size
  kBadSectionSize,    // a section smaller than its header or past the file
  kNoSection,         // no section for the dictionary
  kEntryPastSection,  // an entry or its counts run past its section
  kWordTooLong,       // a word field over 132 bytes
  kEmptyText,         // an entry text of length 0
};

const char* ownerWordFaultName(OwnerWordFault fault);

inline constexpr uint32_t kOwnerWordVersion = 1;
inline constexpr uint32_t kOwnerWordMaxField = 132;

struct OwnerWordEntry {
  bool empty = false;  // a bare zero length: skipped on import
  bool memo = false;   // one of the M memo entries
  std::string word;    // the headword (the field up to its first NUL)
  std::string text;    // the entry text without its terminating NUL
};

struct OwnerWordSection {
  uint32_t dictionary = 0;
  uint32_t user_words = 0;
  uint32_t memos = 0;
  std::vector<OwnerWordEntry> entries;  // user words first
};

// Finds the section of dictionary number `dictionary` (low 24 bits compared
// with the section's) and parses all its entries. Any fault leaves `section`
// with no entries.
OwnerWordFault parseOwnerWordFile(std::string_view file, uint32_t dictionary, OwnerWordSection& section);

// Builds a one-section file. Entries with an empty word or text are written
// as empty entries.
std::string buildOwnerWordFile(uint32_t dictionary, const std::vector<OwnerWordEntry>& user_words,
                               const std::vector<OwnerWordEntry>& memos, bool english_headwords);

// The bytes of one entry as the exporter writes it.
std::string ownerWordEntryBytes(const OwnerWordEntry& entry, bool english_headwords);

}  // namespace lexcore
