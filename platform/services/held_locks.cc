#include "held_locks.h"

#include <map>
#include <mutex>
#include <thread>

namespace platform::internal {
namespace {

// A multimap, because several threads may have a hold noted under the same key.
struct Holds {
  std::mutex mutex;
  std::multimap<std::string, std::thread::id> byKey;
};

Holds& holds() {
  static Holds* instance = new Holds;  // outlives static destructors of users
  return *instance;
}

}  // namespace

Status checkNotHeldByThisThread(const std::string& key) {
  Holds& state = holds();
  std::lock_guard guard(state.mutex);
  auto [begin, end] = state.byKey.equal_range(key);
  for (auto it = begin; it != end; ++it) {
    if (it->second == std::this_thread::get_id()) {
      return Status(Fault::kInvalidArgument,
                    "lock " + key + " is already held by this thread (locks are not recursive)");
    }
  }
  return Status();
}

void noteHeld(const std::string& key) {
  Holds& state = holds();
  std::lock_guard guard(state.mutex);
  state.byKey.emplace(key, std::this_thread::get_id());
}

void noteReleased(const std::string& key) {
  Holds& state = holds();
  std::lock_guard guard(state.mutex);
  auto [begin, end] = state.byKey.equal_range(key);
  // Prefer this thread's entry; a lock moved to another thread releases any.
  auto victim = begin;
  for (auto it = begin; it != end; ++it) {
    if (it->second == std::this_thread::get_id()) victim = it;
  }
  // With no entry for the key the range is empty and nothing is erased.
  if (victim != end) state.byKey.erase(victim);
}

}  // namespace platform::internal
