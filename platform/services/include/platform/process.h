// Starting programs of the suite.
//
// On the device a program started another with the program folder + its .exe
// name, no command line, detached from the starter, and closed the returned
// handles at once; only "could it be started" was of interest. Here the
// device program name maps to our executable beside it ("SpeechHost.exe" ->
// programFolder()/"SpeechHost"), started with no arguments in a session of
// its own, inheriting the environment (and so the shared settings). The
// starter never waits for it and leaves no zombie behind.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/status.h"

namespace platform {

// "SpeechHost.exe" -> "SpeechHost"; a name without ".exe" is kept. Folder parts
// are refused by startProgram, so the name cannot reach outside the folder.
std::string hostProgramName(std::string_view deviceProgramName);

// Starts programFolder()/hostProgramName(name). Fails with kNotFound when the
// program is missing or cannot be executed.
Status startProgram(std::string_view deviceProgramName);

// Starts `executable` detached with no arguments; the failure of exec itself
// is reported, not only the failure to fork.
Status startDetached(const std::filesystem::path& executable);

}  // namespace platform
