// Helpers for the book engine's tests: a fresh folder per test, books
// written there with the real writer, and UTF-16 paths for EBDOpenBook.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BookCore.h"
#include "book_writer.h"
#include "platform/test_folders.h"

namespace bookcore::testing {

// A fresh folder for one test, removed with it.
class TempFolder : public platform::testing::TestFolder {
 public:
  TempFolder() : TestFolder("bookcore") {}
};

inline std::vector<EBDWChar> utf16Path(const std::filesystem::path& path) {
  std::vector<EBDWChar> out;
  for (char c : path.string()) out.push_back(static_cast<unsigned char>(c));
  out.push_back(0);
  return out;
}

inline void writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline WrittenBook mustWrite(const BookSpec& spec) {
  auto written = writeBook(spec);
  EXPECT_TRUE(written.ok()) << written.status().message();
  return written.ok() ? written.value() : WrittenBook{};
}

// An open book, closed at the end of the scope.
class OpenedBook {
 public:
  explicit OpenedBook(const std::filesystem::path& path) {
    auto wide = utf16Path(path);
    result_ = EBDOpenBook(wide.data(), &book_);
  }
  ~OpenedBook() {
    if (book_ != nullptr) EBDCloseBook(book_);
  }
  OpenedBook(const OpenedBook&) = delete;
  OpenedBook& operator=(const OpenedBook&) = delete;
  int result() const { return result_; }
  HEBDBOOK get() const { return book_; }

 private:
  HEBDBOOK book_ = nullptr;
  int result_ = 0;
};

inline NameList names(std::initializer_list<NameEntry> entries) { return NameList(entries); }

inline uint32_t readWord(const std::vector<uint8_t>& bytes, size_t at) {
  return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
         uint32_t(bytes[at + 3]) << 24;
}

inline void patchWord(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace bookcore::testing

namespace bookcore::testing {

// Points the registry and the code-page settings at known values before the
// first book call of the test program reads them: no registry value, ANSI
// code page 950.
struct IsolatedSettings {
  IsolatedSettings() : folders("bookcore-settings") { ::setenv("WORDSEEK_ANSI_CODEPAGE", "950", 1); }
  platform::testing::ProcessFolders folders;
};
// Built during static initialization, before main runs the tests. Being inline, it is one object
// even when several test sources include this header.
inline const IsolatedSettings isolatedSettings;

}  // namespace bookcore::testing
