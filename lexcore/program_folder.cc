/*
 * Falls back to the working directory when the executable's link cannot be read; a failure of that
 * too gives an empty path instead of an exception.
 */
#include "program_folder.h"

#include <cstdlib>
#include <system_error>

namespace lexcore {

std::filesystem::path programFolder() {
  if (const char* dir = std::getenv("WORDSEEK_PROGRAM_DIR"); dir != nullptr && *dir != '\0') {
    return std::filesystem::path(dir).lexically_normal();
  }
  std::error_code error;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::filesystem::current_path(error);
  return exe.parent_path();
}

}  // namespace lexcore
