// The new-word file (".dnw"): an update package for one dictionary.
//
// Layout (little-endian): "WNBE", u32 version 1, u32 dictionary identifier
// (top byte 0), u32 unused, u32 header size 32, u32 index image length I,
// u32 data image length D, u32 unused; then I bytes of an index file whose
// entries carry the staging set byte 0x80 and D bytes of a plain data file
// whose records are coded with the update set's tables. The file is exactly
// 32 + I + D bytes. See docs/new-word-files.md.
//
// The reader is strict: for any bytes it reads nothing outside the buffer it
// was given and reports the first fault it finds.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lexcore {

enum class NewWordFault {
  kNone,
  kTooShort,       // fewer than 32 bytes
  kBadMagic,       // not "WNBE"
  kBadVersion,     // version other than 1
  kBadDictionary,  // top byte of the dictionary identifier not 0
  kBadHeaderSize,  // header size other than 32
  kSizeMismatch,   // file size differs from 32 + I + D
  kIndexTooShort,  // the index image is shorter than its entry count
  kBadEntry,       // an entry that does not point into the staging set
  kRecordOutside,  // a record header or body past the data image
};

const char* newWordFaultName(NewWordFault fault);

inline constexpr uint32_t kNewWordHeaderSize = 32;
inline constexpr uint32_t kNewWordVersion = 1;
inline constexpr uint32_t kStagingSetByte = 0x80;

struct NewWordImage {
  uint32_t dictionary = 0;  // identifier of the main set (top byte 0)
  std::string_view index;   // the staging index file image
  std::string_view data;    // the staging data file image
};

struct StagedRecord {
  uint32_t level = 0;     // 0 stops a merge
  uint32_t offset = 0;    // in the data image
  std::string_view body;  // Huffman-coded text, headword first
};

// Checks the header and splits the file into its two images. Views point
// into `file`.
NewWordFault parseNewWordFile(std::string_view file, NewWordImage& image);

// Number of staged entries; checks that the index image holds them all.
NewWordFault stagedCount(const NewWordImage& image, uint32_t& count);

// Staged entry i (below StagedCount) and its record.
NewWordFault stagedRecordAt(const NewWordImage& image, uint32_t i, StagedRecord& record);

// A complete new-word file from its two images.
std::string buildNewWordFile(uint32_t dictionary, std::string_view index, std::string_view data);

}  // namespace lexcore
