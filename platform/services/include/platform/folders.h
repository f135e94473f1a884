// The folders the suite works in, and the shared settings that move them.
//
// On the device these were fixed places: the folder of the running .exe, the
// object store root "\", the shell's application-data folder, the temporary
// folder and the kernel's namespace for named objects. Here each is a host
// folder chosen by an environment setting (read on every call, so tests can
// change them), with a sensible default:
//
//   programFolder()   WORDSEEK_PROGRAM_DIR, else the folder of /proc/self/exe
//   deviceRoot()      WORDSEEK_DEVICE_ROOT, else $HOME          (the device's "\")
//   configFolder()    WORDSEEK_CONFIG_DIR, else $XDG_CONFIG_HOME/wordseek
//                     (else ~/.config/wordseek); holds the registry file
//   appDataFolder()   WORDSEEK_DATA_DIR, else $XDG_DATA_HOME/wordseek
//                     (else ~/.local/share/wordseek)
//   runtimeFolder()   WORDSEEK_RUNTIME_DIR, else $XDG_RUNTIME_DIR/wordseek,
//                     else /tmp/wordseek-<uid>; everything shared between
//                     processes lives here (shared memory, mutexes, lock files,
//                     the message atom table)
//   tempFolder()      runtimeFolder()/temp, private to the user
//
// Returned paths are absolute and lexically normal; none ends in a separator.
#pragma once

#include <filesystem>

#include "platform/status.h"

namespace platform {

// The folder holding the running executable ("the program's folder").
std::filesystem::path programFolder();

// The host folder that stands for the device root "\".
std::filesystem::path deviceRoot();

// The folder of the registry file. Not created here.
std::filesystem::path configFolder();

// The application-data folder (the shell's special folder on the device).
// Not created here; see createFolders().
std::filesystem::path appDataFolder();

// The per-user runtime folder, created on first use with mode 0700. Fails with
// kAccessDenied when the folder exists but belongs to another user or can be
// opened by group or others: nothing shared may live where others can reach it.
Result<std::filesystem::path> runtimeFolder();

// The temporary folder ("temp.bmp", "temp.0001"), created with mode 0700 inside
// the runtime folder so that fixed temporary names cannot be hijacked.
Result<std::filesystem::path> tempFolder();

// Creates `folder` and any missing parents (mode 0700 for new levels).
// Success when it already exists as a folder.
Status createFolders(const std::filesystem::path& folder);

}  // namespace platform
