// Entry content, user records and new-word merging on a generated dictionary
// of 500 000 words (docs/performance.md, "LexCore content and records").
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "LexCore.h"
#include "content_bench_dictionary.h"
#include "dictionary.h"
#include "huffman_decoder.h"
#include "new_word_writer.h"
#include "read_file.h"
#include "record_reader.h"

namespace {

using lexcore::bench::GeneratedDictionary;
using lexcore::bench::kBenchDictionary;

constexpr size_t kWords = 500000;

// Built on the first call and shared by the benchmarks that ask for it until the program ends. The
// constructor also sets the program folder, so call this before opening a dictionary handle. Words
// added by one benchmark stay there for the later ones.
GeneratedDictionary& dictionary() {
  static GeneratedDictionary dict(kWords);
  return dict;
}

// dicGetContent of an entry, the handle already positioned on it (the
// first request assembles the content).
void BM_GetContentAfterPositioning(benchmark::State& state) {
  auto& gen = dictionary();
  if (!gen.ok()) return state.SkipWithError(gen.problem().c_str());
  HDICT dict = dicCreateHDICT(kBenchDictionary);
  HWORD word = dicSearchRecord(dict, 0);
  std::vector<char> buffer(4096);
  uint32_t index = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // 7919 shares no factor with 500 000, so the walk meets every index once before one repeats,
    // in jumps that keep neighbours apart.
    index = (index + 7919) % kWords;
    HWORD next = dicSearchRecord(dict, index);
    dicFreeHWORD(word);
    word = next;
    state.ResumeTiming();
    // The size call comes first and so bears the assembly; both calls are timed. The size leaves
    // out the terminating zero, hence size + 1.
    const uint32_t size = dicGetContentSize(word, kBenchDictionary);
    benchmark::DoNotOptimize(dicGetContent(word, kBenchDictionary, buffer.data(), size + 1));
  }
  dicFreeHWORD(word);
  dicFreeHDICT(dict);
}
BENCHMARK(BM_GetContentAfterPositioning);

// Decoding records' text, in bytes of decoded text per second.
void BM_DecodeContent(benchmark::State& state) {
  auto& gen = dictionary();
  if (!gen.ok()) return state.SkipWithError(gen.problem().c_str());
  auto dict = lexcore::Dictionary::create(kBenchDictionary);
  lexcore::FileSession session;
  std::vector<std::vector<unsigned char>> records;
  // 1000 records spread over the dictionary: the last index is 999 * 499 = 498 501, inside the 500
  // 000. They are read beforehand to keep file access out of the timing.
  for (uint32_t i = 0; i < 1000; ++i) {
    auto entry = lexcore::readIndexEntry(session, kBenchDictionary, i * 499);
    std::vector<unsigned char> record(500);
    auto length = lexcore::readRecord(session, kBenchDictionary, *entry, record.data(), record.size());
    record.resize(*length);
    records.push_back(std::move(record));
  }
  std::vector<char> out(4096);
  int64_t bytes = 0;
  size_t i = 0;
  for (auto _ : state) {
    const auto& r = records[i++ % records.size()];
    auto length = lexcore::decodeContent(*dict->mainTables(), r.data(), r.size(), out.data(), out.size());
    bytes += static_cast<int64_t>(*length);
  }
  state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_DecodeContent);

// The same over entries of a few hundred bytes, compiled in memory: the
// decoder's rate once per-call costs no longer dominate.
void BM_DecodeContentLongEntries(benchmark::State& state) {
  std::vector<lexcore::SourceEntry> entries;
  for (int i = 0; i < 2000; ++i) {
    const std::string w = "word" + std::to_string(i);
    std::vector<std::string> lines = {"~M`w3rd"};
    for (int k = 0; k < 8; ++k)
      lines.push_back("~C\xA6\x50\xB8\x71 sense " + std::to_string(k) + " of " + w + ", with an example of use");
    entries.push_back({w, lines, 1, i + 1});
  }
  std::vector<std::string> problems;
  auto set = lexcore::compileMainSet(kBenchDictionary, entries, &problems);
  if (!set) return state.SkipWithError("compile failed");
  auto tables = lexcore::DecodingTables::parse(set->tables.data(), set->tables.size());
  // set has to outlive the timed loop: these are offsets into set->data, not copies.
  std::vector<std::pair<size_t, size_t>> records;  // body offset and length
  for (size_t at = 0; at + 4 <= set->data.size();) {
    // A record is a 4-byte header, whose low 24 bits give the length, and then the body. With a
    // length of 80 at offset 0 the pair is {4, 80} and the next header is at 84.
    const size_t length = lexcore::loadU32(set->data.data() + at) & 0xFFFFFF;
    records.push_back({at + 4, length});
    at += 4 + length;
  }
  std::vector<char> out(8192);
  int64_t bytes = 0;
  size_t i = 0;
  for (auto _ : state) {
    const auto [at, length] = records[i++ % records.size()];
    auto decoded = lexcore::decodeContent(**tables, set->data.data() + at, length, out.data(), out.size());
    // Counts decoded output, not the coded input, so the rate is comparable with BM_DecodeContent.
    bytes += static_cast<int64_t>(*decoded);
  }
  state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_DecodeContentLongEntries);

// Adding a user-defined word at its sorted place.
void BM_AddRecord(benchmark::State& state) {
  auto& gen = dictionary();
  if (!gen.ok()) return state.SkipWithError(gen.problem().c_str());
  HDICT dict = dicCreateHDICT(kBenchDictionary);
  int n = 0;
  for (auto _ : state) {
    // word() may repeat itself, so the running number keeps the keys within a run distinct.
    // Building the strings is part of the measured time.
    const std::string key = gen.word() + "x" + std::to_string(n++);
    const std::string content = key + "\n~Cmy own word, added from the benchmark";
    if (!dicAddRecord(dict, key.c_str(), 0, content.c_str(), 0)) state.SkipWithError("add failed");
  }
  dicFreeHDICT(dict);
}
BENCHMARK(BM_AddRecord)->Unit(benchmark::kMicrosecond);

// Merging a new-word file of 10 000 words, half new and half newer versions.
// One run only, and not repeated: a second run would merge into what the
// first left (and skip every word).
void BM_MergeNewWords(benchmark::State& state) {
  auto& gen = dictionary();
  if (!gen.ok()) return state.SkipWithError(gen.problem().c_str());
  const auto dicts = gen.folder() / "011300d2";
  std::vector<lexcore::SourceEntry> staged;
  std::set<std::string> seen;
  for (size_t i = 0; staged.size() < 10000; ++i) {
    // Odd i takes an existing headword, even i a new one: no syllable ends in q, so the suffix
    // cannot hit a generated word. Repeats are skipped, so i can run past 10 000.
    std::string w = i % 2 ? gen.headwords()[(i * 97) % kWords] : gen.word() + "q";
    if (!seen.insert(w).second) continue;
    // The third field is 2 against the 1 of the generated entries, which makes the known words
    // newer versions.
    staged.push_back({w, {"~Cn. published " + w}, 2, static_cast<int>(i + 1)});
  }
  std::vector<std::string> problems;
  auto package = lexcore::compileNewWordPackage(kBenchDictionary, staged, &problems);
  if (!package) return state.SkipWithError("package not built");
  // The stream is a temporary, closed at the end of the statement, so its bytes are written out
  // before the merge starts.
  std::ofstream(dicts / "02010301.dec", std::ios::binary)
      .write(reinterpret_cast<const char*>(package->tables.data()), package->tables.size());
  const auto path = gen.folder() / "bench.dnw";
  std::ofstream(path, std::ios::binary) << package->file;
  std::vector<LexWChar> wide;
  // Each byte becomes one wide character, which fits an ASCII path; the cast to unsigned char
  // stops sign extension.
  for (char c : path.string()) wide.push_back(static_cast<unsigned char>(c));
  wide.push_back(0);
  std::filesystem::remove(dicts / "02010301.dat");
  for (auto _ : state) {
    if (!dicAddNewWord(wide.data())) state.SkipWithError("merge failed");
  }
}
BENCHMARK(BM_MergeNewWords)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
