// Internal: reading the shared settings from the environment.
#pragma once

#include <optional>
#include <string>

namespace platform::internal {

// The value of environment variable `name`, or nothing when unset or empty.
std::optional<std::string> envSetting(const char* name);

}  // namespace platform::internal
