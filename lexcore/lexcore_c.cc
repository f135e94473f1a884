// C shim of the storage and search functions: each function checks its
// arguments, translates to the C++ classes and maps failures to the result
// its contract states. No exception leaves these functions.
#include <cstring>
#include <new>

#include "LexCore.h"
#include "handles.h"
#include "word_search.h"

using lexcore::Dictionary;
using lexcore::FileSession;
using lexcore::fromHandle;
using lexcore::toHandle;
using lexcore::WordHandle;

namespace {

// A new word handle positioned by `position`, else at index 0; null when
// memory runs out or not even index 0 can be read.
template <typename Position>
HWORD newPositionedHandle(HDICT dict, Position position) noexcept {
  if (dict == nullptr) return nullptr;
  try {
    auto* word = new (std::nothrow) WordHandle(*fromHandle(dict));
    if (word == nullptr) return nullptr;
    {
      FileSession session(&word->dict().keptFiles());
      if (word->prepare(session).ok() && position(session, *word)) return toHandle(word);
    }
    // A fresh session checks the files again; the first one has ended, as
    // its files may be closed by the check.
    FileSession fresh(&word->dict().keptFiles());
    if (word->positionAt(fresh, 0).ok()) return toHandle(word);
    delete word;
  } catch (...) {
  }
  return nullptr;
}

}  // namespace

extern "C" {

HDICT dicCreateHDICT(uint32_t dictionaryId) {
  try {
    return toHandle(Dictionary::create(dictionaryId).release());
  } catch (...) {
    return nullptr;
  }
}

int dicFreeHDICT(HDICT dict) {
  if (dict == nullptr) return 0;
  delete fromHandle(dict);
  return 1;
}

uint32_t dicGetWordCount(HDICT dict) {
  if (dict == nullptr) return 0;
  try {
    return fromHandle(dict)->wordCount();
  } catch (...) {
    return 0;
  }
}

int dicGetWordList(HDICT dict, uint32_t first, uint32_t count, char* out, uint32_t outSize, uint32_t* written) {
  if (written) *written = 0;
  if (dict == nullptr || out == nullptr || outSize <= 2) return 0;
  try {
    uint32_t words = fromHandle(dict)->writeWordList(first, count, out, outSize);
    if (written) *written = words;
    return words > 0 ? 1 : 0;
  } catch (...) {
    out[0] = '\0';
    return 0;
  }
}

int dicGetHandleInfo(HWORD word, int kind, uint32_t* value) {
  uint32_t result = 0;
  int ok = 0;
  if (word != nullptr && (kind == DIC_INFO_INDEX || kind == DIC_INFO_RECORD_ID)) {
    result = kind == DIC_INFO_INDEX ? fromHandle(word)->index() : fromHandle(word)->recordId();
    ok = 1;
  }
  if (value) *value = result;
  return ok;
}

HWORD dicSearchWord(HDICT dict, const char* key) {
  return newPositionedHandle(
      dict, [key](FileSession& session, WordHandle& word) { return lexcore::searchWord(session, word, key).ok(); });
}

HWORD dicSearchRecord(HDICT dict, uint32_t index) {
  return newPositionedHandle(
      dict, [index](FileSession& session, WordHandle& word) { return word.loadWordAt(session, index).ok(); });
}

int dicFreeHWORD(HWORD word) {
  if (word == nullptr) return 0;
  delete fromHandle(word);
  return 1;
}

int dicPrev(HWORD word) {
  if (word == nullptr) return 0;
  WordHandle* handle = fromHandle(word);
  if (handle->index() == 0 || handle->index() == lexcore::kNotPositioned) return 0;
  try {
    FileSession session(&handle->dict().keptFiles());
    return handle->positionAt(session, handle->index() - 1).ok() ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

int dicNext(HWORD word) {
  if (word == nullptr) return 0;
  WordHandle* handle = fromHandle(word);
  if (handle->index() == lexcore::kNotPositioned) return 0;
  try {
    // The end is checked against the count on disk before anything of the
    // handle changes, so the last word keeps its memo and content.
    FileSession session(&handle->dict().keptFiles());
    lexcore::Result<lexcore::IndexHeader> header = lexcore::readIndexHeader(session, handle->dict().id());
    uint64_t next = uint64_t{handle->index()} + 1;
    if (!header || next >= header->count) return 0;
    return handle->positionAt(session, static_cast<uint32_t>(next)).ok() ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

uint32_t dicGetWordSize(HWORD word) {
  return word == nullptr ? 0 : static_cast<uint32_t>(fromHandle(word)->wordLength());
}

int dicGetWord(HWORD word, char* buffer, uint32_t size) {
  if (size == 0 || buffer == nullptr) return 0;
  buffer[0] = '\0';
  if (word == nullptr) return 0;
  size_t length = fromHandle(word)->wordLength();
  if (length >= size) return 0;
  std::memcpy(buffer, fromHandle(word)->word(), length + 1);
  return 1;
}

int dicIsExistWord(HDICT dict, const char* key) {
  if (dict == nullptr || key == nullptr) return 0;
  try {
    return lexcore::wordExists(*fromHandle(dict), key) ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

}  // extern "C"
