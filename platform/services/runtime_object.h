// Internal: files in the runtime folder that stand for named kernel objects.
//
// Object names are arbitrary text (UTF-8 here); they become file names by
// keeping [A-Za-z0-9_-] and writing every other byte as %XX, so no name can
// reach outside the folder. Names too long for one file name are cut and
// suffixed with a hash of the whole name.
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/status.h"

namespace platform::internal {

// The runtime-folder file for object `name` of kind `kind` ("mutex", "shm",
// "lock", ...). Creates the runtime folder when needed.
Result<std::filesystem::path> runtimeObjectPath(std::string_view kind, std::string_view name);

// Opens (creating with mode 0600, never following a symbolic link) a runtime
// file; returns the close-on-exec descriptor.
Result<int> openRuntimeFile(const std::filesystem::path& path);

// 64-bit FNV-1a of `bytes`, stable across builds and processes.
uint64_t stableHash(std::string_view bytes);

}  // namespace platform::internal
