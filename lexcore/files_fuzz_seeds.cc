// Writes the seeds of the dictionary-files fuzz target: small valid
// dictionaries made by the dictionary writer, with user words and memos
// added through the engine, each packed as one fuzz input.
//
//   lexcore_files_fuzz_seeds OUTPUT_FOLDER
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "LexCore.h"
#include "dictionary_writer.h"
#include "files_fuzz_input.h"

namespace {

using namespace lexcore;

struct Seed {
  const char* name;
  std::vector<std::string> words;
  std::vector<std::string> userWords;
  std::vector<std::string> memos;  // on dictionary words
};

// A file that cannot be opened gives an empty string, which is packed as a slot of length 0.
std::string readAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Builds one dictionary on disk, adds user words and memos through the engine, then packs its
// files. The folder is emptied first so that user records of the seed before do not carry over.
// `program` must be the folder WORDSEEK_PROGRAM_DIR names, since the engine and fileSetPath() find
// the files through it.
bool writeSeed(const std::filesystem::path& program, const Seed& seed, const std::filesystem::path& out) {
  const auto dicts = program / "011300d2";
  std::filesystem::remove_all(dicts);
  std::filesystem::create_directories(dicts);
  std::vector<SourceEntry> entries;
  int line = 1;
  // The literal is split after \x60 because the "a" that follows is a hexadecimal digit and would
  // otherwise be read as part of the escape.
  for (const std::string& w : seed.words)
    entries.push_back({w, {"~Cmeaning of " + w, "~M\x60" "apl", "~K" + w + " in use"}, 1, line++});
  std::vector<std::string> problems;
  if (!writeDictionary(dicts, 0x00010301, entries, &problems).ok()) return false;
  HDICT dict = dicCreateHDICT(0x00010301);
  for (const std::string& w : seed.userWords)
    if (!dicAddRecord(dict, w.c_str(), 0, (w + "\n~M" + w + "\n~Cmy word").c_str(), 0)) return false;
  for (const std::string& w : seed.memos) {
    // A memo is attached to a word found by search, so each memo name must be a headword the
    // dictionary holds.
    HWORD word = dicSearchWord(dict, w.c_str());
    if (!word || !dicAddMem(word, ("memo on " + w).c_str(), 0)) return false;
    dicFreeHWORD(word);
  }
  dicFreeHDICT(dict);
  std::vector<std::string> files;
  // The slot order fixes each file's place in the input, and unpackFuzzFiles() relies on the same
  // order.
  for (const FuzzFileSlot& slot : kFuzzFileSlots) files.push_back(readAll(fileSetPath(slot.set, slot.kind)));
  std::ofstream(out / seed.name, std::ios::binary) << packFuzzFiles(files);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: lexcore_files_fuzz_seeds OUTPUT_FOLDER\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  std::filesystem::create_directories(out);
  // mkdtemp() replaces the six X characters in place, so the string must be writable and is made
  // into a path only after the call.
  std::string pattern = (std::filesystem::temp_directory_path() / "lexcore-seeds-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) return 1;
  const std::filesystem::path program = pattern;
  ::setenv("WORDSEEK_PROGRAM_DIR", program.c_str(), 1);
  // The user words of the third seed sort before, between and after its dictionary words:
  // "aardvark", "banana" and "zebra" around "apple", "bank" and "cat".
  const Seed seeds[] = {
      {"one-word", {"apple"}, {}, {}},
      {"homographs", {"apple", "apply", "bank", "bank@2", "banker", "cat"}, {}, {}},
      {"user-words-and-memos", {"apple", "bank", "cat"}, {"aardvark", "banana", "zebra"}, {"bank"}},
      {"many-words",
       {"alpha", "bravo", "charlie", "delta", "echo", "foxtrot", "golf", "hotel", "india", "juliet",
        "kilo", "lima", "mike", "november", "oscar", "papa"},
       {"quebec"},
       {"alpha", "papa"}},
  };
  int failures = 0;
  // A seed that fails is counted and the rest are still written; the exit code is 1 if any failed.
  for (const Seed& seed : seeds) failures += writeSeed(program, seed, out) ? 0 : 1;
  std::filesystem::remove_all(program);
  if (failures) std::fprintf(stderr, "lexcore_files_fuzz_seeds: %d seeds not written\n", failures);
  return failures ? 1 : 0;
}
