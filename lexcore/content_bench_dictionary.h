// Benchmark-only: a generated English-Big5 dictionary of many words, written
// by the real dictionary writer into a fresh program folder that
// WORDSEEK_PROGRAM_DIR points to while the object lives.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "dictionary_writer.h"

namespace lexcore::bench {

constexpr uint32_t kBenchDictionary = 0x00010301;

// Deterministic words of two to five syllables, and entries of the shape
// and size a dictionary of this many words can hold: a pronunciation and a
// short sense in Big5.
class GeneratedDictionary {
 public:
  explicit GeneratedDictionary(size_t words) {
    std::string pattern = (std::filesystem::temp_directory_path() / "lexbench-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
    std::filesystem::create_directories(folder_ / "011300d2");
    ::setenv("WORDSEEK_PROGRAM_DIR", folder_.c_str(), 1);
    std::vector<SourceEntry> entries;
    std::set<std::string> seen;
    while (entries.size() < words) {
      std::string w = word();
      if (!seen.insert(w).second) continue;
      headwords_.push_back(w);
      // Kept short: 500 000 records must fit the 16 MiB reach of a record offset.
      entries.push_back(
          {w, {"~M" + phonetic(w.substr(0, 5)), "~C\xA6\x50 " + word()}, 1, static_cast<int>(entries.size() + 1)});
    }
    ok_ = writeDictionary(folder_ / "011300d2", kBenchDictionary, std::move(entries), &problems_).ok();
  }
  ~GeneratedDictionary() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  bool ok() const { return ok_; }
  std::string problem() const { return problems_.empty() ? "dictionary not built" : problems_.front(); }
  const std::filesystem::path& folder() const { return folder_; }
  const std::vector<std::string>& headwords() const { return headwords_; }

  // A fresh word in the same style (it may exist already).
  std::string word() {
    static const char* kSyllables[] = {"ba",  "ker", "lo", "min", "sta", "tion", "pre", "ven", "dor", "al",
                                       "qui", "zen", "hu", "mar", "ip",  "so",   "ter", "gra", "fy",  "nu"};
    std::string w;
    const int n = 2 + static_cast<int>(next() % 4);
    for (int i = 0; i < n; ++i) w += kSyllables[next() % 20];
    return w;
  }

 private:
  static std::string phonetic(const std::string& w) {
    std::string p = "\x60";
    for (char c : w) p.push_back(static_cast<char>(64 + (c % 64)));
    return p;
  }
  uint64_t next() {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return state_ >> 33;
  }

  uint64_t state_ = 20261218;
  std::filesystem::path folder_;
  std::vector<std::string> headwords_;
  std::vector<std::string> problems_;
  bool ok_ = false;
};

}  // namespace lexcore::bench
