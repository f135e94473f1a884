// One WordSeek at a time. The first instance holds a named mutex called by
// the program's title for its whole life; a later launch finds the mutex,
// looks for the first one's window (its class is the title too), brings it
// to the front and ends. While the first instance is still starting (no
// window yet) the later one looks again every 100 ms, 25 times; when the
// window never appears, the running instance cannot be reached and the
// later one ends all the same, so two never run side by side.
#pragma once

#include <string>

#include "platform/named_mutex.h"

namespace wordseek {

enum class InstanceClaim {
  kFirst,        // this process is the one: keep the mutex
  kRaisedOther,  // another instance runs and was brought to the front
  kUnreachable,  // another instance holds the name but shows no window
  kFailed,       // the mutex could not be made
};

struct InstanceOptions {
  int rounds = 25;
  int waitMilliseconds = 100;  // device time (scaled)
};

// On kFirst, `held` keeps the mutex; otherwise it is left empty.
InstanceClaim claimSingleInstance(const std::u16string& title, platform::NamedMutex& held,
                                  InstanceOptions options = {});

}  // namespace wordseek
