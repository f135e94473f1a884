/*
 * Claims a named mutex and, while another process holds the name, polls for that process's window
 * until it comes to the front or the tries run out.
 */
#include "single_instance.h"

#include "common/program_messages.h"
#include "platform/clock.h"
#include "platform/win_user.h"

namespace wordbook {
namespace {

constexpr int kTries = 25;
constexpr uint32_t kWaitMilliseconds = 100;
constexpr const char* kInstanceName = "Quibo_WordNote";

}  // namespace

InstanceClaim claimSingleInstance(platform::NamedMutex& mutex) {
  for (int attempt = 1; attempt <= kTries; ++attempt) {
    auto created = platform::NamedMutex::create(kInstanceName);
    if (!created.ok()) return InstanceClaim::kFailed;
    if (!created->alreadyExisted()) {
      mutex = std::move(*created);
      return InstanceClaim::kFirst;
    }
    if (HWND other = FindWindow(quibo::kWordBookWindowClass, nullptr)) {
      ShowWindow(other, SW_SHOW);
      if (SetForegroundWindow(other)) return InstanceClaim::kOtherRaised;
    }
    if (attempt == kTries) {
      mutex = std::move(*created);
      break;
    }
    // The last try leaves the loop above, so 25 tries sleep 24 times, about 2.4 seconds in all.
    platform::sleepMilliseconds(kWaitMilliseconds);
  }
  return InstanceClaim::kFirst;
}

}  // namespace wordbook
