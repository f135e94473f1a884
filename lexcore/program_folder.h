// The running program's folder. Stand-in until the platform's folder
// service is part of the build: WORDSEEK_PROGRAM_DIR when set and not
// empty, else the folder of /proc/self/exe.
#pragma once

#include <filesystem>

namespace lexcore {

std::filesystem::path programFolder();

}  // namespace lexcore
