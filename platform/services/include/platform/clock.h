// The device clock: tick count and sleeping.
//
// On the device the tick count was the milliseconds since the system started,
// a 32-bit number that wraps after about 49.7 days; the quiz seeds its random
// generator with it. Here it is the host's monotonic clock in milliseconds,
// run timeScale() times faster than real time (system_settings.h), and
// sleepMilliseconds() sleeps the matching shorter real time, so tests can
// speed up everything that waits.
#pragma once

#include <cstdint>

namespace platform {

// Milliseconds of device time since an arbitrary start; wraps modulo 2^32.
uint32_t tickCount();

// Sleeps `milliseconds` of device time (0 only yields the processor).
void sleepMilliseconds(uint32_t milliseconds);

}  // namespace platform
