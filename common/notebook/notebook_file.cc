/*
 * Turns file bytes into a block the store can work on, and a block back into file bytes. Decoding
 * copies out and normalises the records, sorts them, drops second copies, ranks the Ages and lays
 * the result over a zeroed block. The order matters: words must be cut before they are compared,
 * and copies must be gone before ranking, or the Ages would have gaps.
 */
#include "notebook_file.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <vector>

namespace quibo {
namespace {

// One record as read, with its place in the file (to rank equal Ages).
struct FileRecord {
  NotebookRecord record;
  size_t place;
};

// The record with its word cut and padded and its flags made 0 or 1.
NotebookRecord normalised(const NotebookRecord& raw, uint32_t codePage) {
  NotebookRecord record = raw;
  const std::string_view word = cutNotebookWord(raw.word(), codePage);
  // `word` views `raw`, not `record`, so clearing the field does not wipe it. At most 79 bytes
  // come back, which leaves a NUL at the end.
  std::memset(record.Word, 0, sizeof record.Word);
  std::memcpy(record.Word, word.data(), word.size());
  record.Passed = raw.Passed != 0 ? 1 : 0;
  record.Listed = raw.Listed != 0 ? 1 : 0;
  return record;
}

std::vector<FileRecord> readWholeRecords(std::string_view bytes, uint32_t codePage) {
  // The division drops a partial record: 175 bytes give 2 records, and the last 3 bytes are
  // ignored.
  const size_t whole = std::min(bytes.size() / kNotebookRecordBytes, kNotebookCapacity);
  std::vector<FileRecord> records;
  records.reserve(whole);
  for (size_t i = 0; i < whole; ++i) {
    NotebookRecord raw;
    std::memcpy(&raw, bytes.data() + i * kNotebookRecordBytes, kNotebookRecordBytes);
    NotebookRecord record = normalised(raw, codePage);
    if (!record.word().empty()) records.push_back({record, i});
  }
  return records;
}

bool moreRecent(const FileRecord& a, const FileRecord& b) {
  // `place` differs for every record, so ties cannot make the result depend on the sort.
  return a.record.Age != b.record.Age ? a.record.Age < b.record.Age : a.place < b.place;
}

// Sorted by word; of two copies of one word the more recent one stays.
void sortAndDropCopies(std::vector<FileRecord>& records) {
  std::sort(records.begin(), records.end(), [](const FileRecord& a, const FileRecord& b) {
    const int order = compareNotebookWords(a.record.word(), b.record.word());
    return order != 0 ? order < 0 : moreRecent(a, b);
  });
  // std::unique keeps the first of each run, which the sort above made the more recent copy.
  records.erase(
      std::unique(records.begin(), records.end(),
                  [](const FileRecord& a, const FileRecord& b) { return a.record.word() == b.record.word(); }),
      records.end());
}

// Ages become 0 ... n-1 in the order of the Ages read (file order for ties).
void rankAges(std::vector<FileRecord>& records) {
  // Sorts indices, because the records themselves must stay in word order. Ages 9, 9, 3 become 1,
  // 2, 0.
  std::vector<size_t> byRecency(records.size());
  std::iota(byRecency.begin(), byRecency.end(), size_t{0});
  std::sort(byRecency.begin(), byRecency.end(), [&](size_t a, size_t b) { return moreRecent(records[a], records[b]); });
  for (size_t rank = 0; rank < byRecency.size(); ++rank) {
    records[byRecency[rank]].record.Age = static_cast<uint16_t>(rank);
  }
}

}  // namespace

NotebookFileContents decodeNotebookFile(std::string_view bytes, uint32_t codePage, NotebookRecord* block) {
  std::vector<FileRecord> records = readWholeRecords(bytes, codePage);
  sortAndDropCopies(records);
  rankAges(records);

  // The zeroed rest marks the end of the used records.
  std::memset(static_cast<void*>(block), 0, kNotebookBlockBytes);
  for (size_t i = 0; i < records.size(); ++i) block[i] = records[i].record;

  NotebookFileContents contents;
  contents.count = records.size();
  const std::string kept = encodeNotebookFile(block, contents.count);
  // Encoding the result and comparing it with the input catches every kind of change, ignored
  // trailing bytes included.
  contents.repaired = bytes.size() != kept.size() || bytes != kept;
  return contents;
}

std::string encodeNotebookFile(const NotebookRecord* block, size_t count) {
  count = std::min(count, kNotebookCapacity);
  return std::string(reinterpret_cast<const char*>(block), count * kNotebookRecordBytes);
}

}  // namespace quibo
