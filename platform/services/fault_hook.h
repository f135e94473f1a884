// Internal: the file layer's side of the write-fault test hook.
#pragma once

#include <cstddef>

namespace platform::internal {

enum class WriteVerdict { kProceed, kFail, kTear };

// Counts one write-class call and says what the hook wants done with it.
WriteVerdict nextWriteVerdict();

}  // namespace platform::internal
