// Internal: which cross-process locks this process holds, and on which thread.
//
// flock(2) locks taken through separate descriptors exclude each other even
// within one process, so a thread that asks again for a lock it already
// holds would wait for itself for ever. The lock classes note each hold here
// and refuse such a request with a clear failure instead of hanging.
#pragma once

#include <string>

#include "platform/status.h"

namespace platform::internal {

// Fails with kInvalidArgument when the calling thread already holds `key`.
Status checkNotHeldByThisThread(const std::string& key);
void noteHeld(const std::string& key);
void noteReleased(const std::string& key);

}  // namespace platform::internal
