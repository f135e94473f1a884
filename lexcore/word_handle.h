// The word handle (HWORD): a cursor on one word of a dictionary, with the
// record, memo and assembled content of that word.
//
// The handle owns its buffers; they grow (never shrink) while it lives and
// are reused from word to word. Its Dictionary must outlive it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "dictionary.h"
#include "read_file.h"
#include "status.h"

namespace lexcore {

constexpr uint32_t kNotPositioned = 0xFFFFFFFFu;
// No plain record body exceeds 24 bits; a larger "largest length" in an
// index header is damage and must not size a buffer.
constexpr uint32_t kMaxRecordCapacity = 0x00FFFFFFu;

class WordHandle {
 public:
  explicit WordHandle(Dictionary& dict) : dict_(&dict) {}

  Dictionary& dict() const { return *dict_; }
  uint32_t index() const { return index_; }
  uint32_t count() const { return count_; }
  uint32_t recordId() const { return recordId_; }
  bool isMainSetHandle() const { return fileSetOf(dict_->id()) == kMainSet; }

  // The current headword, NUL-terminated (at most 127 bytes).
  const char* word() const { return word_.data(); }
  size_t wordLength() const;

  // The raw record of the current word: recordLength() bytes (plain: the
  // coded body, possibly cut to the buffer; chunked: the NUL-terminated
  // text). recordCapacity() is the buffer size.
  const unsigned char* record() const { return record_.data(); }
  size_t recordLength() const { return recordLength_; }
  size_t recordCapacity() const { return record_.size(); }

  // The raw memo record (headword, LF, memo text) of the current word,
  // loaded at each positioning of a main-set handle; memoLength() 0 when the
  // word has none. The buffer may be replaced by a larger one.
  std::vector<char>& memo() { return memo_; }
  uint32_t memoLength() const { return memoLength_; }
  void setMemoLength(uint32_t length) { memoLength_ = length; }

  // Assembled entry content; contentLength() 0 until assembled for the
  // current word. Positioning discards it.
  std::vector<char>& content() { return content_; }
  uint32_t contentLength() const { return contentLength_; }
  void setContentLength(uint32_t length) { contentLength_ = length; }

  // Steps 1-2 of positioning: reads the index header of the handle's set
  // (failure fails), sizes the record buffer to its largest record, for a
  // main-set handle sizes the memo buffer from the memo index, clears the
  // memo length and discards the content.
  Status prepare(FileSession& session);

  // Positions at index i (0 when i is not below the entry count): reads
  // the entry, the record and its headword, then loads the memo. On
  // failure the index may already have changed.
  Status positionAt(FileSession& session, uint32_t i);

  // After prepare(): stores i as the index, reads entry i, its record into
  // the record buffer and its headword, and loads the memo.
  Status loadWordAt(FileSession& session, uint32_t i);

  // Loads the memo of the current word (main-set handles, words that are
  // not user-defined); never fails.
  void loadMemo(FileSession& session);

 private:
  // Replaces the buffer by a larger one (of at most kMaxRecordCapacity
  // bytes) when it is smaller than `size`; false when memory runs out.
  template <typename Byte>
  static bool growTo(std::vector<Byte>& buffer, uint32_t size);

  Dictionary* dict_;
  uint32_t index_ = kNotPositioned;
  uint32_t count_ = 0;
  uint32_t recordId_ = 0;
  std::array<char, kHeadwordCapacity> word_{};
  std::vector<unsigned char> record_;
  size_t recordLength_ = 0;
  std::vector<char> memo_;
  uint32_t memoLength_ = 0;
  std::vector<char> content_;
  uint32_t contentLength_ = 0;
};

}  // namespace lexcore
