/*
 * Copies the setting, so the returned string stays valid when the environment changes later.
 */
#include "env.h"

#include <cstdlib>

namespace platform::internal {

std::optional<std::string> envSetting(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

}  // namespace platform::internal
