// Layout constants of the book file (".ebd"); docs/book-file.md describes
// the format in prose. All numbers are little-endian, all offsets absolute
// from the start of the file, and an offset of 0 means "absent".
#pragma once

#include <cstdint>

namespace bookcore::layout {

inline constexpr char kMagic[4] = {'D', 'E', 'B', 'D'};
inline constexpr uint32_t kHeaderSize = 512;

// Byte offsets of the header fields.
enum HeaderField : uint32_t {
  kHeaderMagic = 0,
  kHeaderKind = 4,
  kHeaderFormatFlag = 8,
  kHeaderViewType = 12,
  kHeaderCapability = 16,
  kHeaderSerial = 20,
  kHeaderBookName = 24,
  kHeaderCharAttr = 28,
  kHeaderExBookNumber = 32,
  kHeaderLanguages = 36,
  kHeaderTables = 40,
  kHeaderPages = 44,
  kHeaderShelfLevels = 48,
  kHeaderPositionId = 52,
};

enum BookKind : uint32_t {
  kKindDictionary = 1,    // tables name LexCore dictionaries
  kKindPages = 2,         // pages stored in the book
  kKindPrefixedPages = 4  // pages with a prefix of u16 n and n x 4 skipped bytes
};

inline constexpr uint32_t kCharAttrSize = 84;
inline constexpr uint32_t kLevelInfoSize = 256;
inline constexpr uint32_t kTableRecordWords = 13;
inline constexpr uint32_t kTableRecordSize = kTableRecordWords * 4;
inline constexpr uint32_t kShelfItemSize = 8;
inline constexpr uint32_t kSubPageItemSize = 8;
inline constexpr uint32_t kKeywordEntryHeader = 12;
inline constexpr uint32_t kTreeItemHeader = 16;

// Word indexes of a table record. Words 4-8 differ between kind 1 and the
// page books.
enum TableWord : uint32_t {
  kTableLocale = 0,
  kTableSubCount = 1,
  kTableSubList = 2,
  kTableName = 3,
  kTableFlags = 4,          // kind 1
  kTablePageCount = 4,      // kinds 2, 4
  kTableLevelInfo = 5,      // kind 1
  kTablePageList = 5,       // kinds 2, 4
  kTableShortName = 6,      // kind 1
  kTableKeywordCount = 6,   // kinds 2, 4
  kTableKeywordIndex = 7,   // kinds 2, 4
  kTablePageToKeyword = 8,  // kinds 2, 4
  kTableTreeCount = 9,
  kTableTreeItems = 10,
  kTablePageToItem = 11,
  kTableDictClass = 12,
};

// Keyword entry word 8: low 16 bits the keyword length, top byte its type.
inline constexpr uint32_t keywordLength(uint32_t word) { return word & 0xFFFFu; }
inline constexpr uint32_t keywordType(uint32_t word) { return word >> 24; }

// Tree item record fields (byte offsets); the name string list follows.
enum TreeField : uint32_t {
  kTreePagePlusOne = 0,
  kTreePrevious = 4,
  kTreeNext = 8,
  kTreeFirstChild = 12,
};

// The English name that marks a hidden tree item.
inline constexpr uint8_t kHiddenMarker[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};

// Sub-page number of the user's memo, the only sub page of a page book.
inline constexpr uint32_t kMemoSubPage = 0x7F;

}  // namespace bookcore::layout
