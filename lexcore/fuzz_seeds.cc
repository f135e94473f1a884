// Writes the seeds of LexCore's file fuzz targets, each into a folder of
// its own under OUTPUT_FOLDER: "files" (small valid dictionaries made by the
// dictionary writer, with user words and memos added through the engine,
// each packed as one input of lexcore_files_fuzzer), "new_word_file" (new-word
// files made by the new-word writer) and "owner_word_file" (owner-word files
// exported by the engine from those dictionaries).
//
//   lexcore_fuzz_seeds OUTPUT_FOLDER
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
#include "new_word_writer.h"

namespace {

using namespace lexcore;

// One dictionary to generate. The name becomes the file name of each output made from it, and
// every memo word must be findable in the finished dictionary, or writeSeed fails.
struct Seed {
  const char* name;
  std::vector<std::string> words;
  std::vector<std::string> userWords;
  std::vector<std::string> memos;  // on dictionary words
};

// A file that cannot be opened reads as an empty string, not as an error, so a slot whose file was
// never created is still packed, as empty.
std::string readAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Gives one unit per byte of the path, without decoding, and a closing zero. The cast keeps bytes
// above 0x7F from being sign-extended.
std::vector<LexWChar> widePath(const std::filesystem::path& path) {
  std::vector<LexWChar> out;
  for (char c : path.string()) out.push_back(static_cast<unsigned char>(c));
  out.push_back(0);
  return out;
}

// The dictionary of `seed` in the program folder, packed; with user words or
// memos, also exported as an owner-word file.
bool writeSeed(const std::filesystem::path& program, const Seed& seed, const std::filesystem::path& out) {
  const auto dicts = program / "011300d2";
  // All seeds use this one folder in turn, so what the previous seed left there must go before the
  // next is written.
  std::filesystem::remove_all(dicts);
  std::filesystem::create_directories(dicts);
  std::vector<SourceEntry> entries;
  int line = 1;
  for (const std::string& w : seed.words)
    entries.push_back({w,
                       {"~Cmeaning of " + w,
                        "~M\x60"
                        "apl",
                        "~K" + w + " in use"},
                       1,
                       line++});
  std::vector<std::string> problems;
  if (!writeDictionary(dicts, 0x00010301, entries, &problems).ok()) return false;
  HDICT dict = dicCreateHDICT(0x00010301);
  // For "banana" the record text is the lines "banana", "~Mbanana" and "~Cmy word".
  for (const std::string& w : seed.userWords)
    if (!dicAddRecord(dict, w.c_str(), 0, (w + "\n~M" + w + "\n~Cmy word").c_str(), 0)) return false;
  for (const std::string& w : seed.memos) {
    HWORD word = dicSearchWord(dict, w.c_str());
    if (!word || !dicAddMem(word, ("memo on " + w).c_str(), 0)) return false;
    dicFreeHWORD(word);
  }
  dicFreeHDICT(dict);
  std::vector<std::string> files;
  // Files go in the order of kFuzzFileSlots, the same order in which the fuzzer matches unpacked
  // files to paths.
  for (const FuzzFileSlot& slot : kFuzzFileSlots) files.push_back(readAll(fileSetPath(slot.set, slot.kind)));
  std::ofstream(out / "files" / seed.name, std::ios::binary) << packFuzzFiles(files);
  // Without additions there is nothing to export: "one-word" and "homographs" end here.
  if (seed.userWords.empty() && seed.memos.empty()) return true;
  // The vector from widePath lives until the whole expression ends, so its pointer stays valid
  // during the call.
  return dicExportOwnerWord(0x00010301, widePath(out / "owner_word_file" / seed.name).data()) == 1;
}

bool writeNewWordSeed(const std::filesystem::path& out, const char* name, const std::vector<std::string>& words) {
  std::vector<SourceEntry> staged;
  int line = 1;
  for (const std::string& w : words) staged.push_back({w, {"~Cnew " + w}, static_cast<uint8_t>(line % 3 + 1), line++});
  std::vector<std::string> problems;
  auto package = compileNewWordPackage(0x00010301, staged, &problems);
  if (!package) return false;
  std::ofstream(out / "new_word_file" / name, std::ios::binary) << package->file;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: lexcore_fuzz_seeds OUTPUT_FOLDER\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  // The output streams do not create folders, so these must exist before any seed is written.
  for (const char* target : {"files", "new_word_file", "owner_word_file"})
    std::filesystem::create_directories(out / target);
  std::string pattern = (std::filesystem::temp_directory_path() / "lexcore-seeds-XXXXXX").string();
  // mkdtemp replaces the X's in place, so pattern holds the real folder name only from here on.
  if (!::mkdtemp(pattern.data())) return 1;
  const std::filesystem::path program = pattern;
  ::setenv("WORDSEEK_PROGRAM_DIR", program.c_str(), 1);
  const Seed seeds[] = {
      {"one-word", {"apple"}, {}, {}},
      {"homographs", {"apple", "apply", "bank", "bank@2", "banker", "cat"}, {}, {}},
      {"user-words-and-memos", {"apple", "bank", "cat"}, {"aardvark", "banana", "zebra"}, {"bank"}},
      {"many-words",
       {"alpha", "bravo", "charlie", "delta", "echo", "foxtrot", "golf", "hotel", "india", "juliet", "kilo", "lima",
        "mike", "november", "oscar", "papa"},
       {"quebec"},
       {"alpha", "papa"}},
  };
  // A failed seed is counted and the rest still run, so the scratch folder is removed either way.
  int failures = 0;
  for (const Seed& seed : seeds) failures += writeSeed(program, seed, out) ? 0 : 1;
  failures += writeNewWordSeed(out, "one-word", {"apple"}) ? 0 : 1;
  failures += writeNewWordSeed(out, "words-and-levels", {"aardvark", "bank", "bank@2", "zebra"}) ? 0 : 1;
  std::filesystem::remove_all(program);
  if (failures) std::fprintf(stderr, "lexcore_fuzz_seeds: %d seeds not written\n", failures);
  return failures ? 1 : 0;
}
