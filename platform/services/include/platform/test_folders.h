// Test-only: the one place where tests make their folders and point the
// shared settings (folders.h, system_settings.h) into them.
//
// Every test writes under testTempRoot(): WORDSEEK_TEST_TMP, which the build
// sets for each test it registers, or the system temporary folder. A
// TestFolder is fresh for one test and removed with it; ProcessFolders is
// made once for a whole test program, for settings that the code under test
// reads once per process (the display, the runtime folder, the registry).
// Include it only from tests: it uses GoogleTest to name folders after the
// running test.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform::testing {

inline std::filesystem::path testTempRoot() {
  const char* base = std::getenv("WORDSEEK_TEST_TMP");
  std::filesystem::path root = base != nullptr && *base ? base : std::filesystem::temp_directory_path();
  std::filesystem::create_directories(root);
  return root;
}

// "prefix-Suite.Test-pid" inside a test, "prefix-pid" outside one.
inline std::string testFolderName(std::string_view prefix) {
  std::string name(prefix);
  if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info()) {
    name += std::string("-") + info->test_suite_name() + "." + info->name();
  }
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  return name + "-" + std::to_string(::getpid());
}

// An environment setting changed for the life of the object, then restored.
class ScopedSetting {
 public:
  ScopedSetting(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) saved_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedSetting() {
    if (saved_) {
      ::setenv(name_.c_str(), saved_->c_str(), 1);
    } else {
      ::unsetenv(name_.c_str());
    }
  }
  ScopedSetting(const ScopedSetting&) = delete;
  ScopedSetting& operator=(const ScopedSetting&) = delete;

 private:
  std::string name_;
  std::optional<std::string> saved_;
};

// The folder settings a test points into a folder of its own. The device
// root and the runtime folder (private, or it is refused) are made at once;
// the platform makes the configuration and data folders when first needed.
inline void pointFolderSettingsInto(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  fs::create_directories(root / "device");
  fs::create_directories(root / "runtime");
  fs::permissions(root / "runtime", fs::perms::owner_all, fs::perm_options::replace);
  ::setenv("WORDSEEK_DEVICE_ROOT", (root / "device").c_str(), 1);
  ::setenv("WORDSEEK_CONFIG_DIR", (root / "config").c_str(), 1);
  ::setenv("WORDSEEK_DATA_DIR", (root / "data").c_str(), 1);
  ::setenv("WORDSEEK_RUNTIME_DIR", (root / "runtime").c_str(), 1);
}

// A fresh folder for one test, removed with the object. Several in one test
// get folders of their own.
class TestFolder {
 public:
  explicit TestFolder(std::string_view prefix)
      : path_(testTempRoot() / (testFolderName(prefix) + "-" + std::to_string(nextNumber()))) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TestFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  static int nextNumber() {
    static std::atomic<int> made{0};
    return ++made;
  }
  std::filesystem::path path_;
};

// Folders for a whole test program, made on first use and kept: the
// headless display, and the runtime, configuration and application-data
// folders (and the device root) pointed into them.
struct ProcessFolders {
  explicit ProcessFolders(std::string_view prefix)
      : root(testTempRoot() / (std::string(prefix) + "-" + std::to_string(::getpid()))) {
    ::setenv("WORDSEEK_DISPLAY", "headless", 1);
    pointFolderSettingsInto(root);
  }
  std::filesystem::path root;
};

}  // namespace platform::testing
