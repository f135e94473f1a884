// LexCore search and the dictionary compiler on generated dictionaries:
// 500 000 English headwords and 100 000 Big5 headwords, compiled once into a
// private program folder (WORDSEEK_BENCH_DIR, default under /tmp) and then
// searched with a warm page cache. Run: cmake --build BUILD --target bench-lexcore
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

#include "LexCore.h"
#include "bench_source.h"
#include "dictionary_writer.h"
#include "huffman_decoder.h"
#include "index_file.h"
#include "platform/code_page.h"
#include "record_reader.h"
#include "source_parser.h"

namespace {

// These must equal the numbers in the generators' "!dictionary" lines: compile writes under the
// number it parsed, and the searches open by these.
constexpr uint32_t kEnglish = 0x00010301;
constexpr uint32_t kBig5 = 0x00010103;

std::filesystem::path benchFolder() {
  const char* dir = std::getenv("WORDSEEK_BENCH_DIR");
  return dir && *dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path() / "lexcore-bench";
}

bool compile(const std::string& text, const std::filesystem::path& folder) {
  std::vector<std::string> problems;
  lexcompile::ParsedSource source = lexcompile::parseSource(text, &problems);
  // Any parse problem stops here, before the writer is called; what the writer adds to problems
  // does not count, only its status.
  if (!problems.empty()) return false;
  return lexcore::writeDictionary(folder, source.id, std::move(source.entries), &problems, source.options).ok();
}

struct Fixture {
  // misses[i] is hits[i] with a suffix, so both lists walk the same words.
  std::vector<std::string> hits, misses;  // keys in the headword code page
};

// Generates and compiles both dictionaries once per run.
const Fixture& fixture(uint32_t dict) {
  // The first call builds both dictionaries, whichever is asked for. The initialiser of ready runs
  // once and fills these two, so they have to be declared before it.
  static Fixture english, big5;
  static bool ready = [] {
    std::filesystem::path program = benchFolder();
    std::filesystem::create_directories(program / "011300d2");
    ::setenv("WORDSEEK_PROGRAM_DIR", program.c_str(), 1);
    std::mt19937 random(5);
    auto sample = [&random](const std::vector<std::string>& words, uint32_t codePage, const std::string& miss,
                            Fixture* out) {
      for (int i = 0; i < 4096; ++i) {
        const std::string& word = words[random() % words.size()];
        // Generated English words are ASCII, the same bytes in code page 1252. Big5 keys need
        // converting, and the generator kept only characters that code page 950 holds.
        std::string key = codePage == 1252 ? word : *platform::codePageFromUtf8(codePage, word);
        out->hits.push_back(key);
        out->misses.push_back(key + miss);
      }
    };
    lexcompile::GeneratedSource e = lexcompile::generateEnglishSource(500000, 1);
    if (!compile(e.text, program / "011300d2")) std::abort();
    // No generated syllable contains a q, so a key ending in "qz" is never a headword. The
    // character added to the Big5 keys below is likewise not in the generator's list.
    sample(e.headwords, 1252, "qz", &english);
    lexcompile::GeneratedSource b = lexcompile::generateBig5Source(100000, 2);
    if (!compile(b.text, program / "011300d2")) std::abort();
    sample(b.headwords, 950, *platform::codePageFromUtf8(950, "\xE9\xBE\x8D"), &big5);
    return true;
  }();
  (void)ready;
  return dict == kEnglish ? english : big5;
}

void searchKeys(benchmark::State& state, uint32_t id, bool hits) {
  const Fixture& keys = fixture(id);
  const std::vector<std::string>& list = hits ? keys.hits : keys.misses;
  HDICT dict = dicCreateHDICT(id);
  size_t i = 0;
  for (auto _ : state) {
    // The keys are taken in turn, starting over after 4096, and freeing the result is part of the
    // time measured.
    HWORD word = dicSearchWord(dict, list[i++ % list.size()].c_str());
    benchmark::DoNotOptimize(word);
    dicFreeHWORD(word);
  }
  dicFreeHDICT(dict);
}

void BM_SearchHit(benchmark::State& state) { searchKeys(state, static_cast<uint32_t>(state.range(0)), true); }
void BM_SearchMiss(benchmark::State& state) { searchKeys(state, static_cast<uint32_t>(state.range(0)), false); }

void BM_Next(benchmark::State& state) {
  uint32_t id = static_cast<uint32_t>(state.range(0));
  fixture(id);
  HDICT dict = dicCreateHDICT(id);
  // Starts a third of the way in, at record 166666 for a count of 500000.
  HWORD word = dicSearchRecord(dict, dicGetWordCount(dict) / 3);
  for (auto _ : state) {
    if (!dicNext(word)) {
      // Going back to record 0 at the end is kept out of the time, which leaves the dicNext calls.
      state.PauseTiming();
      dicFreeHWORD(word);
      word = dicSearchRecord(dict, 0);
      state.ResumeTiming();
    }
  }
  dicFreeHWORD(word);
  dicFreeHDICT(dict);
}

// One probe's headword decoding, from a record already in memory: the part
// of each search probe that is not file access.
void BM_DecodeHeadword(benchmark::State& state) {
  uint32_t id = static_cast<uint32_t>(state.range(0));
  fixture(id);
  auto tables = lexcore::DecodingTables::load(lexcore::fileSetPath(id, lexcore::FileKind::kTables));
  lexcore::FileSession session;
  auto index = lexcore::IndexReader::open(session, id);
  std::vector<std::vector<unsigned char>> records;
  // Every 97th record, up to 255 * 97 = 24735, which lies within both dictionaries. They are read
  // before the timed loop, so that it measures decoding alone.
  for (uint32_t i = 0; i < 256; ++i) {
    std::vector<unsigned char> record(500);
    auto length = lexcore::readRecord(session, id, *index->entry(i * 97), record.data(), record.size());
    record.resize(*length);
    records.push_back(std::move(record));
  }
  char out[128];
  size_t i = 0;
  for (auto _ : state) {
    const auto& record = records[i++ % records.size()];
    benchmark::DoNotOptimize(lexcore::decodeHeadword(**tables, record.data(), record.size(), out, sizeof out));
  }
}

// The floor under every call: opening, reading 8 bytes of and closing one
// dictionary file. dicNext needs three (index, memo index, data).
void BM_OpenReadClose(benchmark::State& state) {
  fixture(kEnglish);
  std::filesystem::path path = lexcore::fileSetPath(kEnglish, lexcore::FileKind::kIndex);
  unsigned char header[8];
  for (auto _ : state) {
    auto file = lexcore::ReadFile::open(path);
    benchmark::DoNotOptimize(file->readAt(0, header, sizeof header));
  }
}

void BM_CompileEnglish500k(benchmark::State& state) {
  lexcompile::GeneratedSource source = lexcompile::generateEnglishSource(500000, 1);
  // Apart from the folder the searches use, so compiling does not replace the files they read. The
  // text is made outside the loop; parsing and writing are timed.
  std::filesystem::path folder = benchFolder() / "compile";
  std::filesystem::create_directories(folder);
  for (auto _ : state) {
    if (!compile(source.text, folder)) state.SkipWithError("compile failed");
  }
}

void BM_CompileBig5100k(benchmark::State& state) {
  // The same count and seed as in fixture, so this is the text the searched Big5 dictionary is
  // compiled from.
  lexcompile::GeneratedSource source = lexcompile::generateBig5Source(100000, 2);
  std::filesystem::path folder = benchFolder() / "compile";
  std::filesystem::create_directories(folder);
  for (auto _ : state) {
    if (!compile(source.text, folder)) state.SkipWithError("compile failed");
  }
}

// The two Args are the dictionary numbers that the benchmarks read back with state.range(0).
#define LEXCORE_SEARCH_BENCH(fn) \
  BENCHMARK(fn)->Arg(kEnglish)->Arg(kBig5)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond)

LEXCORE_SEARCH_BENCH(BM_SearchHit);
LEXCORE_SEARCH_BENCH(BM_SearchMiss);
LEXCORE_SEARCH_BENCH(BM_Next);
LEXCORE_SEARCH_BENCH(BM_DecodeHeadword);
BENCHMARK(BM_OpenReadClose)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
// One pass per run, over the whole source. Real time also counts waiting for the disk, which
// processor time leaves out.
BENCHMARK(BM_CompileEnglish500k)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_CompileBig5100k)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
