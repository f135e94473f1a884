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
#include "platform/test_folders.h"

namespace lexcore::testing {

class TestDictionaryFolder {
 public:
  TestDictionaryFolder() : folder_("lexcore"), programSetting_("WORDSEEK_PROGRAM_DIR", folder_.path().string()) {
    std::filesystem::create_directories(dictionaryFolder());
  }

  const std::filesystem::path& programFolder() const { return folder_.path(); }
  std::filesystem::path dictionaryFolder() const { return folder_.path() / "011300d2"; }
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
  platform::testing::TestFolder folder_;
  platform::testing::ScopedSetting programSetting_;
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
