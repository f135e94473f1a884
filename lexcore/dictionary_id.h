// The 32-bit dictionary identifier (dictionary class) and the file sets it
// names. Byte 0: headword language; byte 1: explanation language; byte 2:
// series; byte 3: file set. The low 24 bits are the dictionary number.
#pragma once

#include <cstdint>

namespace lexcore {

using DictionaryId = uint32_t;

// Language codes of bytes 0 and 1.
enum Language : uint8_t {
  kEnglish = 1,
  kSimplifiedChinese = 2,   // GB2312
  kTraditionalChinese = 3,  // Big5
  kJapanese = 4,            // Shift-JIS
  kKorean = 5,
};

// File-set bytes (byte 3 of an identifier, top byte of an index entry).
enum FileSet : uint8_t {
  kMainSet = 0x00,
  kUpdateSet = 0x02,
  kUserWordSet = 0x7F,
  kStagingSet = 0x80,
  kMemoSet = 0xFF,
};

constexpr uint32_t kDictionaryNumberMask = 0x00FFFFFFu;
constexpr uint32_t kEntryOffsetMask = 0x00FFFFFFu;

constexpr uint8_t headwordLanguage(DictionaryId id) { return id & 0xFFu; }
constexpr uint8_t explanationLanguage(DictionaryId id) { return (id >> 8) & 0xFFu; }
constexpr uint8_t fileSetOf(uint32_t idOrEntry) { return idOrEntry >> 24; }
constexpr uint32_t dictionaryNumber(DictionaryId id) { return id & kDictionaryNumberMask; }

// The identifier of file set `set` of the same dictionary number.
constexpr DictionaryId withFileSet(DictionaryId id, uint8_t set) {
  return (uint32_t{set} << 24) | dictionaryNumber(id);
}

// User-word and memo sets (0x7F, 0xFF) hold chunked, uncoded records.
constexpr bool isChunkedSet(uint32_t idOrEntry) { return (fileSetOf(idOrEntry) & 0x7Fu) == 0x7Fu; }

// Plain records of the update and staging sets are coded with the update
// set's tables; all others with the main set's.
constexpr bool usesUpdateTables(uint32_t recordId) {
  return fileSetOf(recordId) == kUpdateSet || fileSetOf(recordId) == kStagingSet;
}

// The record identifier of an index entry: its file-set byte joined to the
// dictionary number; it names the file holding the record.
constexpr DictionaryId recordIdOf(uint32_t entry, DictionaryId dict) {
  return (entry & 0xFF000000u) | dictionaryNumber(dict);
}
constexpr uint32_t entryOffset(uint32_t entry) { return entry & kEntryOffsetMask; }

}  // namespace lexcore
