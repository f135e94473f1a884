// Keyword search and keyword listing in a page book of 100 000 keywords,
// through the exported functions (the file is read at every probe).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BookCore.h"
#include "book_writer.h"

namespace {

constexpr int kKeywords = 100000;

// The zero padding makes byte order equal numeric order for every number below 1000000
// ("word000009" before "word000010"), so the constructor can add keywords by counting up and they
// are already sorted.
std::string keywordText(int i) {
    char text[32];
    std::snprintf(text, sizeof text, "word%06d", i);
    return text;
}

// Owns the temporary book file and its open handle; the destructor closes the book before it
// removes the file.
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
        // The process id keeps two runs at the same time from writing to one file.
        path_ = std::filesystem::temp_directory_path() / ("bookcore-bench-" + std::to_string(::getpid()) + ".ebd");
        // The unnamed stream is destroyed at the end of this statement, so the file is flushed and
        // closed before EBDOpenBook reads it.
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
    // Built on the first call and shared by the benchmarks, which fetch it before their timed
    // loops so that building is not measured.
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
        // "word007919x" sorts between "word007919" and "word007920", so the search misses inside
        // the list and not at one of its ends.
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
        // first stays within 0 to 99987, so the last keyword asked for is at most 99998 and each
        // index is valid.
        first = (first + 4099) % (kKeywords - 12);
        for (int k = first; k < first + 12; ++k) benchmark::DoNotOptimize(EBDGetKeyWord(book, 0, k, buffer, 64));
    }
}
BENCHMARK(KeywordScreen);

}  // namespace

BENCHMARK_MAIN();
