/*
 * Keeps the process-wide state behind the write-fault hook: tests arm it with failNthWrite, and
 * the file layer asks nextWriteVerdict before each write-class call. Calls are counted even while
 * disarmed, so a test can first measure an operation and then fail each of its steps in turn.
 */
#include "platform/file_fault_injection.h"

#include <atomic>
#include <mutex>

#include "fault_hook.h"

namespace platform {
namespace {

struct HookState {
  std::mutex mutex;
  uint64_t calls = 0;
  uint64_t failAt = 0;  // 0: disarmed
  testing::WriteFault how = testing::WriteFault::kFailCleanly;
  bool sticky = false;
};

HookState& hook() {
  static HookState state;
  return state;
}

}  // namespace

namespace testing {

void failNthWrite(uint64_t n, WriteFault how, bool sticky) {
  HookState& state = hook();
  std::lock_guard guard(state.mutex);
  // Counting restarts here, so n is relative to the moment of arming.
  state.calls = 0;
  state.failAt = n;
  state.how = how;
  state.sticky = sticky;
}

void clearWriteFaults() { failNthWrite(0); }

uint64_t writeCallsSoFar() {
  HookState& state = hook();
  std::lock_guard guard(state.mutex);
  return state.calls;
}

}  // namespace testing

namespace internal {

WriteVerdict nextWriteVerdict() {
  HookState& state = hook();
  std::lock_guard guard(state.mutex);
  ++state.calls;
  if (state.failAt == 0) return WriteVerdict::kProceed;
  // With failAt 2, call 2 is hit and call 3 proceeds; when sticky, calls 3, 4 and later are hit
  // too.
  const bool hit = state.calls == state.failAt || (state.sticky && state.calls > state.failAt);
  if (!hit) return WriteVerdict::kProceed;
  switch (state.how) {
    case testing::WriteFault::kFailCleanly: return WriteVerdict::kFail;
    case testing::WriteFault::kTornWrite: return WriteVerdict::kTear;
    case testing::WriteFault::kTornAtPage: return WriteVerdict::kTearAtPage;
    case testing::WriteFault::kTornAtPageThenDie: return WriteVerdict::kTearAtPageThenDie;
  }
  return WriteVerdict::kFail;
}

// Offset 100 and size 4000 with 4096-byte pages end at 4100; the boundary is 4096, so 3996 bytes
// are kept.
uint64_t bytesBeforeLastPageBoundary(uint64_t offset, uint64_t size) {
  const uint64_t end = offset + size;
  const uint64_t boundary = end / testing::kFilePageSize * testing::kFilePageSize;
  return boundary > offset ? boundary - offset : 0;
}

}  // namespace internal
}  // namespace platform
