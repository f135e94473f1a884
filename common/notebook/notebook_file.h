#pragma once
// The ".wrd" file of one dictionary's notebook: the used records of the
// shared block in block order, count x 86 bytes, with no header, count or
// trailer (docs/notebook-file.md).
//
// The reader's promise: for any bytes it reads at most the first 100 whole
// records, never writes past the 100 records it is given, and leaves a block
// the store can work on: every word NUL-terminated and cut on a character
// boundary, no empty word among the used records, the words sorted and
// distinct in the notebook's order, the Ages a permutation of 0 ... count-1,
// Passed and Listed 0 or 1. Damage is repaired, never refused: a record that
// cannot be kept (an empty word, a second copy of a word) is dropped.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/notebook_record.h"

namespace quibo {

struct NotebookFileContents {
  size_t count = 0;       // records now in use at the start of the block
  bool repaired = false;  // the block differs from the file's first records
};

// Fills `block` (kNotebookCapacity records, all overwritten) from the bytes
// of a ".wrd" file whose words are in `codePage`.
NotebookFileContents decodeNotebookFile(std::string_view bytes, uint32_t codePage, NotebookRecord* block);

// The file bytes for the first `count` records of `block`.
std::string encodeNotebookFile(const NotebookRecord* block, size_t count);

}  // namespace quibo
