/*
 * Moves a cursor onto one word of a dictionary by sizing its buffers from the index headers and
 * then loading entry, record, headword and memo. The load relies on the entry count and buffer
 * size that prepare() sets, so prepare() comes first; positionAt() runs both in that order. A
 * failed record or headword load is returned as a status, while a memo that cannot be loaded just
 * leaves its length at 0.
 */
#include "word_handle.h"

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

Status WordHandle::prepare(FileSession& session) {
  Result<IndexHeader> header = readIndexHeader(session, dict_->id());
  if (!header) return header.status();
  count_ = header->count;
  if (!growTo(record_, header->largestLength)) return Status(Fault::kNoMemory, "record buffer");
  memoLength_ = 0;
  if (isMainSetHandle()) {
    Result<IndexHeader> memoHeader = readIndexHeader(session, withFileSet(dict_->id(), kMemoSet));
    if (memoHeader) growTo(memo_, memoHeader->largestLength);  // a memo-less word is fine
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
  // Cleared before the read, so a failure below leaves an empty word instead of the previous one.
  word_[0] = '\0';
  recordLength_ = 0;
  if (record_.empty()) return Status(Fault::kDamaged, "index names no record size");
  Result<size_t> length = readRecord(session, dict_->id(), *entry, record_.data(), record_.size());
  if (!length) return length.status();
  recordLength_ = *length;
  Result<size_t> headword = dict_->headwordOf(recordId_, record_.data(), recordLength_, word_.data(),
                                              word_.size());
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
  // The search also returns a neighbour when the headword has no memo, so the memo is accepted
  // only on a byte-for-byte match.
  if (!at || std::strcmp(found, word_.data()) != 0) return;
  Result<uint32_t> entry = readIndexEntry(session, memoSet, *at);
  if (!entry) return;
  Result<size_t> length = readRecord(session, memoSet, *entry,
                                     reinterpret_cast<unsigned char*>(memo_.data()), memo_.size());
  if (length) memoLength_ = static_cast<uint32_t>(*length);
}

}  // namespace lexcore
