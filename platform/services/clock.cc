/*
 * Runs the program's time at timeScale() times real time: the tick count is multiplied by it and
 * sleeps are divided by it, so at 2 a sleep of 100 takes 50 real milliseconds.
 */
#include "platform/clock.h"

#include <chrono>
#include <thread>

#include "platform/system_settings.h"

namespace platform {

uint32_t tickCount() {
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  const double realMs = std::chrono::duration<double, std::milli>(since).count();
  // Goes through 64 bits so that the count wraps at 2^32; a double too large for uint32_t must not
  // be cast to it directly.
  return static_cast<uint32_t>(static_cast<uint64_t>(realMs * timeScale()));
}

void sleepMilliseconds(uint32_t milliseconds) {
  if (milliseconds == 0) {
    std::this_thread::yield();
    return;
  }
  std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(milliseconds / timeScale()));
}

}  // namespace platform
