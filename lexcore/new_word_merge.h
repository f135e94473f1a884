// Merging a new-word file (".dnw") into its dictionary.
//
// The file is checked and unpacked into the staging set (files 80xxxxxx.idx
// and .dat, left on disk afterwards). Each staged word of a non-zero level,
// in order, is then added to the main index or replaces the entry of an older
// version of itself; its record is appended to the update set's .dat. A word
// the user had defined becomes the merged word, the user's text its memo. A
// word already merged at the same or a higher level is skipped. The merge
// stops at a level-0 record or at the first failure; words merged before it
// stay merged.
//
// Write order per word: the new record is appended before the index entry
// that names it is written, and a replaced user word's chain is freed only
// after no index names it, so an interrupted merge leaves at worst lost space.
#pragma once

#include <cstdint>
#include <string>

#include "status.h"

namespace lexcore {

// The number of words merged (0 when all were skipped), or the failure that
// stopped the merge before the first word (a bad file, missing tables).
Result<uint32_t> mergeNewWordFile(const std::u16string& path);

}  // namespace lexcore
