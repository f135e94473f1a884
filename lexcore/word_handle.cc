#include "word_handle.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "record_reader.h"
#include "word_search.h"

namespace lexcore {

size_t WordHandle::wordLength() const { return std::strlen(word_.data()); }

template <typename Byte>
bool WordHandle::growTo(std::vector<Byte>& buffer, uint32_t size) {
  size = std::min(size, kMaxRecordCapacity);
  if (buffer.size() >= size) return true;
  try {
    // The larger buffer is built before the swap, so running out of memory leaves the old one
    // intact. The old bytes are not carried over.
    std::vector<Byte> larger(size);
    buffer.swap(larger);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

namespace {

// The largest record length an index header states, bounded by the data
// files its entries can name: no record is longer than the file holding it,
// so a header raised past its files cannot make every positioning allocate
// more than they hold.
uint32_t boundedLargest(FileSession& session, DictionaryId indexSet, uint32_t stated) {
  uint64_t bound = 0;
  auto consider = [&](uint8_t set) {
    Status status;
    if (const ReadFile* file = session.file(withFileSet(indexSet, set), FileKind::kData, &status))
      if (Result<uint64_t> size = file->size()) bound = std::max(bound, *size);
  };
  const uint8_t own = fileSetOf(indexSet);
  consider(own);
  if (own == kMainSet) {  // the main index names merged and user-defined words too
    consider(kUpdateSet);
    consider(kUserWordSet);
  }
  return static_cast<uint32_t>(std::min<uint64_t>(stated, bound));
}

}  // namespace

Status WordHandle::prepare(FileSession& session) {
  Result<IndexHeader> header = readIndexHeader(session, dict_->id());
  if (!header) return header.status();
  count_ = header->count;
  // No record is longer than a 24-bit length: a header saying otherwise is damaged.
  if (header->largestLength > kMaxRecordCapacity)
    return Status(Fault::kDamaged, "largest record length past any record's");
  const uint32_t largest = boundedLargest(session, dict_->id(), header->largestLength);
  if (!growTo(record_, largest)) return Status(Fault::kNoMemory, "record buffer");
  memoLength_ = 0;
  if (isMainSetHandle()) {
    const DictionaryId memoSet = withFileSet(dict_->id(), kMemoSet);
    Result<IndexHeader> memoHeader = readIndexHeader(session, memoSet);
    // A memo-less word is fine.
    if (memoHeader) growTo(memo_, boundedLargest(session, memoSet, memoHeader->largestLength));
  }
  contentLength_ = 0;
  return Status();
}

Status WordHandle::loadWordAt(FileSession& session, uint32_t i) {
  if (i >= count_) i = 0;
  index_ = i;
  Result<uint32_t> entry = readIndexEntry(session, dict_->id(), i);
  if (!entry) return entry.status();
  recordId_ = recordIdOf(*entry, dict_->id());
  word_[0] = '\0';
  recordLength_ = 0;
  if (record_.empty()) return Status(Fault::kDamaged, "index names no record size");
  Result<size_t> length = readRecord(session, dict_->id(), *entry, record_.data(), record_.size());
  if (!length) return length.status();
  recordLength_ = *length;
  Result<size_t> headword = dict_->headwordOf(recordId_, record_.data(), recordLength_, word_.data(), word_.size());
  if (!headword) {
    word_[0] = '\0';
    return headword.status();
  }
  loadMemo(session);
  return Status();
}

Status WordHandle::positionAt(FileSession& session, uint32_t i) {
  if (Status prepared = prepare(session); !prepared.ok()) return prepared;
  return loadWordAt(session, i);
}

void WordHandle::loadMemo(FileSession& session) {
  memoLength_ = 0;
  if (!isMainSetHandle() || isChunkedSet(recordId_) || memo_.empty()) return;
  DictionaryId memoSet = withFileSet(dict_->id(), kMemoSet);
  char found[kHeadwordCapacity];
  Result<uint32_t> at = binarySearch(session, *dict_, memoSet, word_.data(), found);
  if (!at || std::strcmp(found, word_.data()) != 0) return;
  Result<uint32_t> entry = readIndexEntry(session, memoSet, *at);
  if (!entry) return;
  Result<size_t> length =
      readRecord(session, memoSet, *entry, reinterpret_cast<unsigned char*>(memo_.data()), memo_.size());
  if (length) memoLength_ = static_cast<uint32_t>(*length);
}

}  // namespace lexcore
