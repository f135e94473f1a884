// Test-only: every GUI test process runs headless with its own runtime folder.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace platform::gui::testing {

inline std::filesystem::path test_folder() {
  // The lambda runs once per process, so every later call returns the same folder; the process id
  // in its name keeps test programs that run side by side apart.
  static const std::filesystem::path folder = [] {
    const char* base = std::getenv("WORDSEEK_TEST_TMP");
    std::filesystem::path root = base ? base : std::filesystem::temp_directory_path();
    std::filesystem::path f = root / ("platform-gui-" + std::to_string(getpid()));
    std::filesystem::create_directories(f);
    // Replacing the mode, rather than adding to it, drops group and other access whatever the
    // umask was or if the folder already existed.
    std::filesystem::permissions(f, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
    return f;
  }();
  return folder;
}

struct HeadlessSetup {
  HeadlessSetup() {
    setenv("WORDSEEK_DISPLAY", "headless", 1);
    std::filesystem::path run = test_folder() / "run";
    std::filesystem::create_directories(run);
    std::filesystem::permissions(run, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
    setenv("WORDSEEK_RUNTIME_DIR", run.c_str(), 1);
  }
};
// As an inline variable this is one object per program however many sources include the header,
// and its constructor sets the environment during static initialization.
inline HeadlessSetup headless_setup;

}  // namespace platform::gui::testing
