// Replacing a whole file so that nobody ever sees it half written.
//
// The device rewrote its small files in place. Here a file that readers in
// other processes use while it changes, and that must survive its writer
// being killed at any moment, is replaced instead: the new content goes into
// a temporary file beside it (same folder, so the same file system), which
// then takes the old one's name in one rename. A reader holding the old file
// open keeps reading the old content whole; a reader opening the name gets
// the old or the new file, never a mixture; a writer killed before the
// rename leaves the old file untouched and a temporary file behind.
//
// The caller serialises replacers of one file (a FileLock) and, holding that
// lock, clears what killed replacers left (removeLeftoverReplacements).
// The new file keeps the old one's permission bits. A target that is a
// symbolic link has the file it names replaced, so the link stays.
//
// Both the temporary file's write and the rename pass the write-fault test
// hook (file_fault_injection.h) as write-class calls.
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/status.h"

namespace platform {

// Replaces the content of `target` (created when missing) with `bytes`;
// kAccessDenied, with nothing changed, when the file exists but may not be
// written (replacing it would take a read-only file's content away).
// Does not wait for the disk: a crash of the whole machine may lose the
// change, but never leaves a torn file behind a kill.
Status replaceFileContent(const std::filesystem::path& target, std::string_view bytes);

// Deletes the temporary files of killed replacements of `target`.
void removeLeftoverReplacements(const std::filesystem::path& target);

}  // namespace platform
