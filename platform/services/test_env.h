// Test helpers: a fresh folder per test and the shared settings pointed into it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

namespace platform::test {

// Makes a fresh folder under WORDSEEK_TEST_TMP (or the system temp folder)
// and points every folder setting into it for the life of the object.
class IsolatedFolders {
 public:
  IsolatedFolders() {
    const char* base = std::getenv("WORDSEEK_TEST_TMP");
    std::filesystem::path parent = base != nullptr && *base ? base : std::filesystem::temp_directory_path();
    std::filesystem::create_directories(parent);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "platform-";
    if (info != nullptr) name += std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    root_ = parent / (name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    set("WORDSEEK_DEVICE_ROOT", root_ / "device");
    set("WORDSEEK_CONFIG_DIR", root_ / "config");
    set("WORDSEEK_DATA_DIR", root_ / "data");
    set("WORDSEEK_RUNTIME_DIR", root_ / "runtime");
    std::filesystem::create_directories(root_ / "device");
  }
  ~IsolatedFolders() {
    std::error_code error;
    std::filesystem::remove_all(root_, error);
  }
  IsolatedFolders(const IsolatedFolders&) = delete;
  IsolatedFolders& operator=(const IsolatedFolders&) = delete;

  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path device() const { return root_ / "device"; }

 private:
  static void set(const char* name, const std::filesystem::path& value) { ::setenv(name, value.c_str(), 1); }
  std::filesystem::path root_;
};

}  // namespace platform::test
