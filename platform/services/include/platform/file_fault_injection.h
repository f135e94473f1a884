// TEST HOOK: making file writes fail on purpose.
//
// The dictionary engine's and the notebook's tests use this to fail the n-th
// write-class call (File::write, writeAt, setEnd, truncate) and then check what
// is left on disk, stepping n through every write of an operation. Production
// code never arms it. The hook is process-wide and thread-safe; arming it
// resets the count.
#pragma once

#include <cstdint>

namespace platform::testing {

enum class WriteFault {
  kFailCleanly,  // the call writes nothing and fails with Fault::kInjected
  kTornWrite,    // a write puts the first half of its bytes down, then fails
  // The write puts down its bytes up to the last 4 KiB file page boundary
  // inside it (none when it lies within one page), as a kill in the middle
  // of a large write leaves it; then it fails.
  kTornAtPage,
  // As kTornAtPage, then the process dies at once (SIGKILL), for crash tests
  // that check what a killed writer leaves.
  kTornAtPageThenDie,
};

// The size of a file page: a write is cut only at a multiple of it.
constexpr uint64_t kFilePageSize = 4096;

// Arms the hook: the `n`-th write-class call from now (1-based) fails, as does
// every later one when `sticky` (a disk that stays full). n = 0 disarms.
void failNthWrite(uint64_t n, WriteFault how = WriteFault::kFailCleanly, bool sticky = false);

// Disarms the hook and resets the count.
void clearWriteFaults();

// Write-class calls seen since the hook was last armed or cleared (counted
// whether armed or not, so a test can first measure how many writes an
// operation makes).
uint64_t writeCallsSoFar();

// Clears the hook when it goes out of scope; put one at the top of a test.
class ScopedWriteFaults {
 public:
  ScopedWriteFaults() { clearWriteFaults(); }
  ~ScopedWriteFaults() { clearWriteFaults(); }
  ScopedWriteFaults(const ScopedWriteFaults&) = delete;
  ScopedWriteFaults& operator=(const ScopedWriteFaults&) = delete;
};

}  // namespace platform::testing
