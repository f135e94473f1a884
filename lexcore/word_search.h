// Searching a sorted index: the binary search, the insertion position for
// new entries, the nearest-match search behind dicSearchWord, and the exact
// test of dicIsExistWord.
#pragma once

#include <cstdint>
#include <optional>

#include "dictionary.h"
#include "read_file.h"
#include "status.h"
#include "word_handle.h"

namespace lexcore {

// The binary search of the index of `fileSetId` for `key` in the
// dictionary's collation. Records go through the dictionary's scratch
// buffer. Returns a valid index whose headword has been loaded into
// `headword` (kHeadwordCapacity bytes): the match, or where the key's place
// is. Fails for an empty or unreadable index, or a record that cannot be
// read or decoded.
Result<uint32_t> binarySearch(FileSession& session, Dictionary& dict, DictionaryId fileSetId, const char* key,
                              char* headword);

// Where `key` belongs in the index of `fileSetId`: the insertion position,
// and the entry there when its headword compares equal to the key.
struct Location {
  uint32_t position = 0;
  std::optional<uint32_t> match;  // the matching index entry
};
Result<Location> locate(FileSession& session, Dictionary& dict, DictionaryId fileSetId, const char* key);

// Positions a prepared handle for a typed key: the exact headword, or the
// nearest match. Fails (leaving the caller to fall back to index 0) for a
// rejected key, a key of 128 bytes or more, or unreadable files.
Status searchWord(FileSession& session, WordHandle& word, const char* key);

// True when the dictionary holds the key exactly, or the key followed by a
// homograph mark.
bool wordExists(Dictionary& dict, const char* key);

}  // namespace lexcore
