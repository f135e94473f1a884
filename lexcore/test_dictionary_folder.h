// Test-only: a fresh program folder per test, with its "011300d2" folder,
// pointed to by WORDSEEK_PROGRAM_DIR for the test's lifetime, and
// dictionaries written into it by the real dictionary writer.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dictionary_writer.h"
#include "file_set_paths.h"

namespace lexcore::testing {

class TestDictionaryFolder {
 public:
  TestDictionaryFolder() {
    const char* base = std::getenv("WORDSEEK_TEST_TMP");
    std::filesystem::path root = base && *base ? std::filesystem::path(base) : std::filesystem::temp_directory_path();
    std::filesystem::create_directories(root);
    std::string pattern = (root / "lexcore-XXXXXX").string();
    char* made = ::mkdtemp(pattern.data());
    EXPECT_NE(made, nullptr);
    program_ = pattern;
    std::filesystem::create_directories(dictionaryFolder());
    if (const char* old = std::getenv("WORDSEEK_PROGRAM_DIR")) saved_ = old, hadSaved_ = true;
    ::setenv("WORDSEEK_PROGRAM_DIR", program_.c_str(), 1);
  }
  ~TestDictionaryFolder() {
    if (hadSaved_) {
      ::setenv("WORDSEEK_PROGRAM_DIR", saved_.c_str(), 1);
    } else {
      ::unsetenv("WORDSEEK_PROGRAM_DIR");
    }
    std::error_code ignored;
    std::filesystem::remove_all(program_, ignored);
  }
  TestDictionaryFolder(const TestDictionaryFolder&) = delete;
  TestDictionaryFolder& operator=(const TestDictionaryFolder&) = delete;

  const std::filesystem::path& programFolder() const { return program_; }
  std::filesystem::path dictionaryFolder() const { return program_ / "011300d2"; }
  std::filesystem::path path(DictionaryId fileSetId, FileKind kind) const {
    return dictionaryFolder() / fileSetFileName(fileSetId, kind);
  }

  // Writes the dictionary's main set and empty user sets; fails the test on
  // any problem.
  void write(DictionaryId id, std::vector<SourceEntry> entries) const {
    std::vector<std::string> problems;
    Status written = writeDictionary(dictionaryFolder(), id, std::move(entries), &problems);
    ASSERT_TRUE(written.ok()) << written.message() << (problems.empty() ? "" : "; " + problems.front());
  }

  std::vector<unsigned char> read(DictionaryId fileSetId, FileKind kind) const {
    std::ifstream in(path(fileSetId, kind), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void replace(DictionaryId fileSetId, FileKind kind, const std::vector<unsigned char>& bytes) const {
    std::ofstream out(path(fileSetId, kind), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

 private:
  std::filesystem::path program_;
  std::string saved_;
  bool hadSaved_ = false;
};

// Entries with one explanation line each ("~C" and the headword), in the
// order given, with source lines 1, 2, 3...
inline std::vector<SourceEntry> entriesOf(const std::vector<std::string>& headwords) {
  std::vector<SourceEntry> entries;
  int line = 1;
  for (const std::string& headword : headwords) {
    entries.push_back({headword, {"~Cmeaning of " + headword}, 1, line++});
  }
  return entries;
}

}  // namespace lexcore::testing
