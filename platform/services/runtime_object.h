// Internal: files in the runtime folder that stand for named kernel objects.
//
// Object names are arbitrary text (UTF-8 here); they become file names by
// keeping [A-Za-z0-9_-] and writing every other byte as %XX, so no name can
// reach outside the folder. Names too long for one file name are cut and
// suffixed with a hash of the whole name.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/status.h"

namespace platform::internal {

// The runtime-folder file for object `name` of kind `kind` ("mutex", "shm",
// "lock", ...). Creates the runtime folder when needed.
Result<std::filesystem::path> runtimeObjectPath(std::string_view kind, std::string_view name);

// Opens (creating with mode 0600, never following a symbolic link) a runtime
// file; returns the close-on-exec descriptor. Fails with kAccessDenied unless
// it is a plain file of this user with no other name (no hard link).
Result<int> openRuntimeFile(const std::filesystem::path& path);

// flock(2) retried when a signal interrupts it: 0, or -1 with errno set.
int flockRetrying(int fd, int operation);

// Opens the runtime file `path` (as openRuntimeFile) and takes an exclusive
// flock(2) on its own descriptor, waiting for it when `wait` is set, else
// failing with kBusy while another descriptor holds it. The lock lasts until
// the returned descriptor is closed. `what` names the lock in messages.
Result<int> openLockedRuntimeFile(const std::filesystem::path& path, bool wait, const std::string& what);

// 64-bit FNV-1a of `bytes`, stable across builds and processes.
uint64_t stableHash(std::string_view bytes);

}  // namespace platform::internal
