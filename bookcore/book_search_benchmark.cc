// Keyword search and keyword listing in a page book of 100 000 keywords,
// through the exported functions (the file is read at every probe); and one
// screen of the search page on the built-in dictionary book, whose keywords
// come from LexCore through a dictionary handle made for every call.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BookCore.h"
#include "book_writer.h"

namespace {

constexpr int kKeywords = 100000;

std::string keywordText(int i) {
  char text[32];
  std::snprintf(text, sizeof text, "word%06d", i);
  return text;
}

class LargeBook {
 public:
  LargeBook() {
    bookcore::BookSpec spec;
    spec.kind = 2;
    bookcore::TableSpec table;
    table.locale = 1;
    for (int i = 0; i < kKeywords; ++i) {
      spec.pages.push_back({"page of " + keywordText(i), {}});
      table.pages.push_back(static_cast<uint32_t>(i));
      table.keywords.push_back({keywordText(i), static_cast<uint32_t>(i), 0, 0});
    }
    spec.tables = {table};
    auto written = bookcore::writeBook(spec);
    path_ = std::filesystem::temp_directory_path() / ("bookcore-bench-" + std::to_string(::getpid()) + ".ebd");
    std::ofstream(path_, std::ios::binary)
        .write(reinterpret_cast<const char*>(written->bytes.data()), std::streamsize(written->bytes.size()));
    std::string name = path_.string();
    std::vector<EBDWChar> wide(name.begin(), name.end());
    wide.push_back(0);
    EBDOpenBook(wide.data(), &book_);
  }
  ~LargeBook() {
    EBDCloseBook(book_);
    std::filesystem::remove(path_);
  }
  HEBDBOOK get() const { return book_; }

 private:
  std::filesystem::path path_;
  HEBDBOOK book_ = nullptr;
};

LargeBook& largeBook() {
  static LargeBook book;
  return book;
}

void SearchHit(benchmark::State& state) {
  HEBDBOOK book = largeBook().get();
  int i = 0;
  for (auto _ : state) {
    std::string key = keywordText((i += 7919) % kKeywords);
    benchmark::DoNotOptimize(EBDSearchKeyWord(book, 0, key.c_str(), int(key.size())));
  }
}
BENCHMARK(SearchHit);

void SearchMiss(benchmark::State& state) {
  HEBDBOOK book = largeBook().get();
  int i = 0;
  for (auto _ : state) {
    std::string key = keywordText((i += 7919) % kKeywords) + "x";
    benchmark::DoNotOptimize(EBDSearchKeyWord(book, 0, key.c_str(), int(key.size())));
  }
}
BENCHMARK(SearchMiss);

// One screen of the keyword list: twelve keywords from a position.
void KeywordScreen(benchmark::State& state) {
  HEBDBOOK book = largeBook().get();
  char buffer[64];
  int first = 0;
  for (auto _ : state) {
    first = (first + 4099) % (kKeywords - 12);
    for (int k = first; k < first + 12; ++k) benchmark::DoNotOptimize(EBDGetKeyWord(book, 0, k, buffer, 64));
  }
}
BENCHMARK(KeywordScreen);

// The built-in dictionary book, in the program folder beside bench-bin
// (build/bin) unless WORDSEEK_PROGRAM_DIR names another.
HEBDBOOK dictionaryBook() {
  static HEBDBOOK book = [] {
    std::filesystem::path program;
    if (const char* dir = std::getenv("WORDSEEK_PROGRAM_DIR"); dir && *dir) {
      program = dir;
    } else {
      program = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "bin";
      ::setenv("WORDSEEK_PROGRAM_DIR", program.c_str(), 1);
    }
    std::string name = (program / "011300d2" / "Kelo.ebd").string();
    std::vector<EBDWChar> wide(name.begin(), name.end());
    wide.push_back(0);
    HEBDBOOK opened = nullptr;
    return EBDOpenBook(wide.data(), &opened) == EBD_OK ? opened : nullptr;
  }();
  return book;
}

// What the search page does for a typed word: the search, then the eight
// keywords of its list from the one found.
void DictionaryBookScreen(benchmark::State& state) {
  HEBDBOOK book = dictionaryBook();
  if (!book) {
    state.SkipWithError("no built-in dictionary book (build the data first)");
    return;
  }
  static const char* const kKeys[] = {"apple", "bank",  "present", "record", "lead",  "good",
                                      "run",   "zebra", "house",   "water",  "light", "music"};
  char buffer[128];
  size_t i = 0;
  for (auto _ : state) {
    const char* key = kKeys[i++ % std::size(kKeys)];
    int found = EBDSearchKeyWord(book, 0, key, int(std::strlen(key)));
    for (int row = 0; row < 8; ++row) benchmark::DoNotOptimize(EBDGetKeyWord(book, 0, found + row, buffer, 128));
  }
}
BENCHMARK(DictionaryBookScreen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
