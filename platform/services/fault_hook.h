// Internal: the file layer's side of the write-fault test hook.
#pragma once

#include <cstddef>

namespace platform::internal {

enum class WriteVerdict { kProceed, kFail, kTear, kTearAtPage, kTearAtPageThenDie };

// How many of `size` bytes written at `offset` lie before the last file page
// boundary inside the write (0 when the write stays within one page).
uint64_t bytesBeforeLastPageBoundary(uint64_t offset, uint64_t size);

// Counts one write-class call and says what the hook wants done with it.
WriteVerdict nextWriteVerdict();

}  // namespace platform::internal
