/*
 * Takes new-word files apart and puts them together: a 32-byte header, the index bytes, then the
 * data bytes. parseNewWordFile checks the header and splits the file into an image, from which
 * stagedCount and stagedRecordAt read with bounds checks of their own, since parsing does not look
 * inside the index or data. Failures come back as NewWordFault values, which newWordFaultName
 * turns into text.
 */
#include "new_word_file.h"

#include "little_endian_fields.h"

namespace lexcore {

const char* newWordFaultName(NewWordFault fault) {
  switch (fault) {
    case NewWordFault::kNone: return "no fault";
    case NewWordFault::kTooShort: return "new-word file shorter than its header";
    case NewWordFault::kBadMagic: return "new-word file lacks its WNBE magic";
    case NewWordFault::kBadVersion: return "new-word file version is not 1";
    case NewWordFault::kBadDictionary: return "new-word file names no main dictionary";
    case NewWordFault::kBadHeaderSize: return "new-word file header size is not 32";
    case NewWordFault::kSizeMismatch: return "new-word file size differs from its header";
    case NewWordFault::kIndexTooShort: return "new-word index shorter than its entry count";
    case NewWordFault::kBadEntry: return "new-word index entry outside the staging set";
    case NewWordFault::kRecordOutside: return "new-word record runs past the data";
  }
  // Reached only by a value that matches no case above.
  return "unknown new-word fault";
}

// The image is filled in only after every check has passed, so a fault leaves it as it was.
NewWordFault parseNewWordFile(std::string_view file, NewWordImage& image) {
  // Must come first: u32At checks no bounds, and the header fields below are read at fixed
  // offsets.
  if (file.size() < kNewWordHeaderSize) return NewWordFault::kTooShort;
  if (file.substr(0, 4) != "WNBE") return NewWordFault::kBadMagic;
  if (u32At(file, 4) != kNewWordVersion) return NewWordFault::kBadVersion;
  const uint32_t dictionary = u32At(file, 8);
  // The top byte must be 0: 0x00010301 passes, 0x02010301 is refused.
  if (dictionary >> 24 != 0) return NewWordFault::kBadDictionary;
  if (u32At(file, 16) != kNewWordHeaderSize) return NewWordFault::kBadHeaderSize;
  const uint64_t index_length = u32At(file, 20), data_length = u32At(file, 24);
  // Added in 64 bits, so large lengths cannot wrap. The match is exact: lengths 12 and 20 need a
  // file of 64 bytes, and one trailing byte is a fault.
  if (file.size() != kNewWordHeaderSize + index_length + data_length) return NewWordFault::kSizeMismatch;
  image.dictionary = dictionary;
  image.index = file.substr(kNewWordHeaderSize, index_length);
  image.data = file.substr(kNewWordHeaderSize + index_length, data_length);
  return NewWordFault::kNone;
}

NewWordFault stagedCount(const NewWordImage& image, uint32_t& count) {
  if (image.index.size() < 8) return NewWordFault::kIndexTooShort;
  const uint64_t n = u32At(image.index, 0);
  // Three entries need 8 + 12 = 20 bytes; a longer index is accepted.
  if (8 + 4 * n > image.index.size()) return NewWordFault::kIndexTooShort;
  count = static_cast<uint32_t>(n);
  return NewWordFault::kNone;
}

NewWordFault stagedRecordAt(const NewWordImage& image, uint32_t i, StagedRecord& record) {
  uint32_t count = 0;
  if (auto f = stagedCount(image, count); f != NewWordFault::kNone) return f;
  if (i >= count) return NewWordFault::kIndexTooShort;
  const uint32_t entry = u32At(image.index, 8 + 4ull * i);
  if (entry >> 24 != kStagingSetByte) return NewWordFault::kBadEntry;
  const uint64_t offset = entry & 0x00FFFFFF;
  // The four header bytes must be inside the data before they are read; the body can be checked
  // only once its length is known.
  if (offset + 4 > image.data.size()) return NewWordFault::kRecordOutside;
  const uint32_t header = u32At(image.data, offset);
  const uint64_t length = header & 0x00FFFFFF;
  // Without this test substr would quietly shorten the body. Offset 16 with length 10 needs 30
  // bytes of data.
  if (offset + 4 + length > image.data.size()) return NewWordFault::kRecordOutside;
  record.level = header >> 24;
  record.offset = static_cast<uint32_t>(offset);
  record.body = image.data.substr(offset + 4, length);
  return NewWordFault::kNone;
}

// Writes the eight u32-sized header fields in the order parseNewWordFile expects. The fields at 12
// and 28 are written as 0 and are not read by the parser.
std::string buildNewWordFile(uint32_t dictionary, std::string_view index, std::string_view data) {
  std::string out = "WNBE";
  appendU32(out, kNewWordVersion);
  appendU32(out, dictionary);
  appendU32(out, 0);
  appendU32(out, kNewWordHeaderSize);
  appendU32(out, static_cast<uint32_t>(index.size()));
  appendU32(out, static_cast<uint32_t>(data.size()));
  appendU32(out, 0);
  out.append(index);
  out.append(data);
  return out;
}

}  // namespace lexcore
