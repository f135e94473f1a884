// Test and fuzz support: asks an open book every question the exported
// functions can ask, over small ranges of numbers, and folds the answers
// into one value. Used by the damage sweep and the fuzzer, where the point
// is that no answer reads outside the file, crashes or hangs.
#pragma once

#include <cstdint>
#include <vector>

namespace bookcore {

// Opens the bytes as a book (no LexCore, no memo library) and probes it.
// Returns the EBDOpenBook-style result of the open check in *openResult.
uint64_t probeBookBytes(const std::vector<uint8_t>& bytes, int* openResult = nullptr);

}  // namespace bookcore
