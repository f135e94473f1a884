/*
 * Repeats the whole claim in each round, not just the search for the window, so a launch that is
 * waiting when the first holder ends can still become the first itself.
 */
#include "single_instance.h"

#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/win_user.h"

namespace wordseek {

InstanceClaim claimSingleInstance(const std::u16string& title, platform::NamedMutex& held, InstanceOptions options) {
  const std::string name = platform::utf8FromUtf16(title);
  for (int round = 0; round < options.rounds; ++round) {
    auto mutex = platform::NamedMutex::create(name);
    if (!mutex.ok()) return InstanceClaim::kFailed;
    if (!mutex->alreadyExisted()) {
      held = std::move(mutex).value();
      return InstanceClaim::kFirst;
    }
    // Kept through the search and the sleep, this handle could make another launch find the name
    // taken after its first holder had gone.
    mutex = platform::NamedMutex();  // let go of the name before looking
    if (HWND running = FindWindow(title.c_str(), nullptr)) {
      SetForegroundWindow(running);
      return InstanceClaim::kRaisedOther;
    }
    platform::sleepMilliseconds(uint32_t(options.waitMilliseconds));
  }
  return InstanceClaim::kUnreachable;
}

}  // namespace wordseek
