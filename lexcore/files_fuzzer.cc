// Fuzzes the file readers and search through the C interface: the input is
// cut into the files of a dictionary (main index, data and tables, and the
// user-word and memo sets), written into a private program folder, and the
// storage and search functions run over them. They must never crash, read
// out of bounds or hang, whatever the files hold.
//
// Input: files_fuzz_input.h. Seeds are small valid dictionaries written by
// the dictionary writer and the engine (fuzz_seeds.cc), and the
// dictionary files_fuzzer.dict names the formats' magic and field values,
// so runs reach deep into the formats. Per input only the files that differ
// from the previous input's are written, into a memory file system when
// there is one.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "LexCore.h"
#include "dictionary_writer.h"
#include "file_set_paths.h"
#include "files_fuzz_input.h"

using namespace lexcore;

namespace {

constexpr DictionaryId kDict = 0x00010301;

std::filesystem::path folder;
std::vector<std::string> validFiles;
std::vector<std::string> written;  // what each file holds now
std::vector<std::string> paths;

std::string readAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Rewrites the file in place (same inode) when its bytes changed; true then.
bool writeIfChanged(size_t slot, const std::string& bytes) {
  if (written[slot] == bytes) return false;
  std::ofstream out(paths[slot], std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  written[slot].assign(bytes);
  return true;
}

// A memory file system when the machine has one: inputs are written there
// thousands of times a second.
std::filesystem::path scratchRoot() {
  std::error_code error;
  if (std::filesystem::is_directory("/dev/shm", error) && ::access("/dev/shm", W_OK) == 0) return "/dev/shm";
  return std::filesystem::temp_directory_path();
}

// Each call reads through a different path of the engine; a few steps each
// are enough, as libFuzzer varies the files rather than the calls.
//
// The two dictionary handles live across inputs, as an application's do:
// the files are rewritten in place, which a handle's kept files read like
// fresh ones, and a handle is made again only when the decoding tables it
// loaded changed. (Every handle made afresh would start and end a folder
// watch, whose end waits for the kernel: most of an input's time.)
HDICT mainHandle = nullptr;
HDICT userHandle = nullptr;

void exercise(const std::string& key, bool tablesChanged) {
  if (tablesChanged && mainHandle) {
    dicFreeHDICT(mainHandle);
    mainHandle = nullptr;
  }
  if (!mainHandle) mainHandle = dicCreateHDICT(kDict);
  if (!userHandle) userHandle = dicCreateHDICT(0x7F010301);
  HDICT dict = mainHandle;
  if (!dict || !userHandle) std::abort();
  (void)dicGetWordCount(dict);
  char list[200];
  uint32_t written = 0;
  (void)dicGetWordList(dict, 0, 20, list, sizeof list, &written);
  (void)dicIsExistWord(dict, key.c_str());
  for (const char* k : {key.c_str(), "bank"}) {
    HWORD word = dicSearchWord(dict, k);
    if (!word) continue;
    char buffer[128];
    (void)dicGetWord(word, buffer, sizeof buffer);
    for (int i = 0; i < 3 && dicNext(word); ++i) {
    }
    for (int i = 0; i < 3 && dicPrev(word); ++i) {
    }
    dicFreeHWORD(word);
  }
  HWORD record = dicSearchRecord(dict, 3);
  if (record) dicFreeHWORD(record);

  HWORD word = dicSearchWord(userHandle, key.c_str());
  if (word) {
    for (int i = 0; i < 3 && dicNext(word); ++i) {
    }
    dicFreeHWORD(word);
  }
}

// The handles living across inputs grow their kept files and caches in
// some inputs and let go of them in others, so libFuzzer's per-input leak
// check (run whenever an input allocates more than it frees) would scan the
// heap at nearly every input. It is off for this target unless asked for;
// leaks of the engine are the business of its tests under LeakSanitizer.
void leaveOutPerInputLeakChecks(int* argc, char*** argv) {
  static std::vector<char*> args;
  for (int i = 0; i < *argc; ++i)
    if (std::string((*argv)[i]).rfind("-detect_leaks=", 0) == 0) return;
  static char flag[] = "-detect_leaks=0";
  args.assign(*argv, *argv + *argc);
  args.insert(args.begin() + 1, flag);
  args.push_back(nullptr);
  *argc += 1;
  *argv = args.data();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  leaveOutPerInputLeakChecks(argc, argv);
  std::string pattern = (scratchRoot() / "lexcore-fuzz-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) std::abort();
  folder = pattern;
  std::atexit([] {
    dicFreeHDICT(mainHandle);
    dicFreeHDICT(userHandle);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  });
  std::filesystem::create_directories(folder / "011300d2");
  ::setenv("WORDSEEK_PROGRAM_DIR", folder.c_str(), 1);
  std::vector<SourceEntry> entries;
  int line = 1;
  for (const char* word : {"apple", "apply", "bank", "bank@2", "banker", "cat"}) {
    entries.push_back({word, {"~Cmeaning", "~Mapl"}, 1, line++});
  }
  std::vector<std::string> problems;
  if (!writeDictionary(folder / "011300d2", kDict, entries, &problems).ok()) std::abort();
  for (const FuzzFileSlot& slot : kFuzzFileSlots) {
    paths.push_back(fileSetPath(slot.set, slot.kind).string());
    validFiles.push_back(readAll(paths.back()));
  }
  // Room for any input up front: a copy that grew would count as a
  // malloc without a free and send libFuzzer looking for a leak.
  written = validFiles;
  for (std::string& file : written) file.reserve(1 << 16);
  // The handles open and keep their files now, not inside the first inputs.
  for (const char* key : {"apple", "bank", "zzz"}) exercise(key, false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  bool patchMode = data[0] & 1;
  data += 1, size -= 1;
  std::vector<std::string> files;
  if (patchMode) {
    files = validFiles;
    for (size_t i = 0; i + 3 <= size; i += 3) {
      size_t offset = data[i] | (data[i + 1] << 8);
      for (auto& file : files) {
        if (offset < file.size()) {
          file[offset] = static_cast<char>(data[i + 2]);
          break;
        }
        offset -= file.size();
      }
    }
  } else {
    files = unpackFuzzFiles(data, size);
  }
  bool tablesChanged = false;
  for (size_t i = 0; i < kFuzzFiles; ++i)
    if (writeIfChanged(i, files[i]) && kFuzzFileSlots[i].kind == FileKind::kTables) tablesChanged = true;
  exercise(size > 3 ? std::string(reinterpret_cast<const char*>(data), std::min<size_t>(size, 12)) : "apple",
           tablesChanged);
  return 0;
}
