// WordBook runs once per user: a second start brings the first to the front
// and ends.
#pragma once

#include "platform/named_mutex.h"

namespace wordbook {

// The outcome of claiming the program's name ("Quibo_WordNote").
enum class InstanceClaim {
  kFirst,        // this process runs the notebook; keep `mutex` for its life
  kOtherRaised,  // another instance was brought to the front: end now
  kFailed,       // the name could not be made at all: end now
};

// Claims the name; when another instance holds it, looks for its window (in
// steps of 100 ms, 25 tries in all, for an instance still starting) and
// raises it. After the last try this process starts anyway.
InstanceClaim claimSingleInstance(platform::NamedMutex& mutex);

}  // namespace wordbook
