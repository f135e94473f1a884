// C shim of the user-record, new-word and owner-word functions. Each takes
// the dictionary's update lock for the length of the call. No exception
// leaves them.
#include <cstring>
#include <string>

#include "LexCore.h"
#include "handles.h"
#include "new_word_merge.h"
#include "owner_word_transfer.h"
#include "user_record_store.h"

using lexcore::fromHandle;

namespace {

// Copies up to the terminating zero. A null path gives an empty string, which the callers below
// refuse just as they refuse an empty path.
std::u16string pathText(const LexWChar* path) {
  std::u16string text;
  if (path == nullptr) return text;
  for (const LexWChar* p = path; *p != 0; ++p) text.push_back(static_cast<char16_t>(*p));
  return text;
}

}  // namespace

extern "C" {

// Adds a user word to a main dictionary. A length of 0 means the text is zero-terminated and is
// measured here; an empty headword or content is refused.
LEXCORE_API int dicAddRecord(HDICT dict, const char* headword, uint32_t headwordLength, const char* content,
                             uint32_t contentLength) {
  if (dict == nullptr || headword == nullptr || content == nullptr) return 0;
  try {
    auto& d = *fromHandle(dict);
    if (lexcore::fileSetOf(d.id()) != lexcore::kMainSet) return 0;
    if (headwordLength == 0) headwordLength = static_cast<uint32_t>(std::strlen(headword));
    if (contentLength == 0) contentLength = static_cast<uint32_t>(std::strlen(content));
    // Tested after the lengths are filled in, so it covers measured and given lengths alike: 1 to
    // 127 bytes pass, 128 does not.
    if (headwordLength == 0 || headwordLength >= 128 || contentLength == 0) return 0;
    std::string key;
    // normalise takes a zero-terminated string, so the copy makes the key stop at headwordLength:
    // "bankrupt" with length 4 is normalised as "bank".
    if (!d.collation().normalise(std::string(headword, headwordLength).c_str(), &key)) return 0;
    // Declared before the store, the lock is destroyed after it, so it covers the store's whole
    // life.
    auto lock = lexcore::UpdateLock::acquire(d.id());
    if (!lock) return 0;
    lexcore::UserRecordStore store(d);
    return store.addUserWord(key, std::string_view(content, contentLength)).ok() ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

// The index is the word's position as dicGetHandleInfo gives it for DIC_INFO_INDEX, not its record
// id.
LEXCORE_API int dicDelRecord(HDICT dict, uint32_t index) {
  if (dict == nullptr) return 0;
  try {
    auto& d = *fromHandle(dict);
    if (lexcore::fileSetOf(d.id()) != lexcore::kMainSet) return 0;
    auto lock = lexcore::UpdateLock::acquire(d.id());
    if (!lock) return 0;
    lexcore::UserRecordStore store(d);
    return store.deleteUserWord(index).ok() ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

LEXCORE_API int dicAddMem(HWORD word, const char* memo, uint32_t length) {
  if (word == nullptr || memo == nullptr) return 0;
  try {
    auto& w = *fromHandle(word);
    if (length == 0) length = static_cast<uint32_t>(std::strlen(memo));
    if (length == 0 || w.index() == lexcore::kNotPositioned) return 0;
    // One copy of the headword serves both the stored memo and the record built for the handle, so
    // the two agree.
    const std::string headword(w.word());
    auto lock = lexcore::UpdateLock::acquire(w.dict().id());
    if (!lock) return 0;
    lexcore::UserRecordStore store(w.dict());
    // The handle is changed only after the store has succeeded; a failed write leaves its earlier
    // memo in place.
    if (!store.putMemo(headword, std::string_view(memo, length)).ok()) return 0;
    // The handle now holds the new memo record, as positioning would load it.
    const std::string record = headword + "\n" + std::string(memo, length);
    auto& buffer = w.memo();
    // The extra byte is for the terminating zero: "bank" with memo "my bank" makes a record of 4 +
    // 1 + 7 = 12 bytes and needs 13. The buffer only grows here, and clearing it first saves
    // resize from carrying over old bytes.
    if (buffer.size() < record.size() + 1) {
      buffer.clear();
      buffer.resize(record.size() + 1);
    }
    std::memcpy(buffer.data(), record.c_str(), record.size() + 1);
    // The length leaves out the terminating zero. The buffer can be larger than the record, so its
    // size does not tell where the memo ends.
    w.setMemoLength(static_cast<uint32_t>(record.size()));
    return 1;
  } catch (...) {
    return 0;
  }
}

LEXCORE_API int dicDelMem(HWORD word) {
  if (word == nullptr) return 0;
  try {
    auto& w = *fromHandle(word);
    if (w.index() == lexcore::kNotPositioned) return 0;
    auto lock = lexcore::UpdateLock::acquire(w.dict().id());
    if (!lock) return 0;
    lexcore::UserRecordStore store(w.dict());
    if (!store.deleteMemo(w.word()).ok()) return 0;
    // Only the length is reset, after the store has deleted the memo; the buffer keeps its bytes
    // and its size.
    w.setMemoLength(0);
    return 1;
  } catch (...) {
    return 0;
  }
}

LEXCORE_API int dicAddNewWord(const LexWChar* path) {
  const std::u16string text = pathText(path);
  if (text.empty()) return 0;
  try {
    auto merged = lexcore::mergeNewWordFile(text);
    // A merge that succeeds with a result of 0 is reported as 0, the same as a failure.
    return merged && *merged > 0 ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

LEXCORE_API int dicExportOwnerWord(uint32_t dictionaryId, const LexWChar* path) {
  const std::u16string text = pathText(path);
  // The file set is tested before anything is exported; an id outside the main set gives 0.
  if (text.empty() || lexcore::fileSetOf(dictionaryId) != lexcore::kMainSet) return 0;
  try {
    return lexcore::exportOwnerWords(dictionaryId, text).ok() ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

LEXCORE_API int dicImportOwnerWord(uint32_t dictionaryId, const LexWChar* path) {
  const std::u16string text = pathText(path);
  if (text.empty()) return 0;
  try {
    return lexcore::importOwnerWords(dictionaryId, text).ok() ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

}  // extern "C"
