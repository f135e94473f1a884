// Test-only: view tests run headless, each process with its own folders.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace entryview::testing {

inline std::filesystem::path testFolder() {
  static const std::filesystem::path folder = [] {
    const char* base = std::getenv("WORDSEEK_TEST_TMP");
    std::filesystem::path root = base ? base : std::filesystem::temp_directory_path();
    std::filesystem::path f = root / ("entryview-" + std::to_string(getpid()));
    std::filesystem::create_directories(f / "run");
    std::filesystem::create_directories(f / "config");
    std::filesystem::permissions(f / "run", std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
    return f;
  }();
  return folder;
}

struct HeadlessSetup {
  HeadlessSetup() {
    setenv("WORDSEEK_DISPLAY", "headless", 1);
    setenv("WORDSEEK_RUNTIME_DIR", (testFolder() / "run").c_str(), 1);
    setenv("WORDSEEK_CONFIG_DIR", (testFolder() / "config").c_str(), 1);
  }
};
inline HeadlessSetup headlessSetup;

}  // namespace entryview::testing

// fontconfig keeps a configuration block of its own for the life of the
// process; the leak checker is told so, and nothing else is excused.
extern "C" __attribute__((weak, used)) const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
