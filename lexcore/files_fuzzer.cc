// Fuzzes the file readers and search through the C interface: the input is
// cut into the files of a dictionary (main index, data and tables, and the
// user-word and memo sets), written into a private program folder, and the
// storage and search functions run over them. They must never crash, read
// out of bounds or hang, whatever the files hold.
//
// Input: a flag byte, then seven u16 lengths and the seven files in the
// order below; missing bytes make shorter files. With bit 0 of the flag set
// the input instead patches a valid dictionary (pairs of u16 offset and a
// byte, applied to the concatenated files), so runs start deep in the format.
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

using namespace lexcore;

namespace {

constexpr DictionaryId kDict = 0x00010301;
struct FileSlot {
  DictionaryId set;
  FileKind kind;
};
const FileSlot kSlots[] = {
    {0x00010301, FileKind::kIndex}, {0x00010301, FileKind::kData},  {0x00010301, FileKind::kTables},
    {0x7F010301, FileKind::kIndex}, {0x7F010301, FileKind::kData},  {0xFF010301, FileKind::kIndex},
    {0xFF010301, FileKind::kData},
};

std::filesystem::path folder;
std::vector<std::vector<uint8_t>> validFiles;

std::vector<uint8_t> readAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeAll(const std::filesystem::path& path, const uint8_t* data, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void exercise(const std::string& key) {
  HDICT dict = dicCreateHDICT(kDict);
  if (!dict) std::abort();
  (void)dicGetWordCount(dict);
  char list[200];
  uint32_t written = 0;
  (void)dicGetWordList(dict, 0, 20, list, sizeof list, &written);
  (void)dicIsExistWord(dict, key.c_str());
  for (const char* k : {key.c_str(), "apple", "bank", "zzz"}) {
    HWORD word = dicSearchWord(dict, k);
    if (!word) continue;
    char buffer[128];
    (void)dicGetWord(word, buffer, sizeof buffer);
    for (int i = 0; i < 8 && dicNext(word); ++i) {
    }
    for (int i = 0; i < 8 && dicPrev(word); ++i) {
    }
    dicFreeHWORD(word);
  }
  HWORD record = dicSearchRecord(dict, 3);
  if (record) dicFreeHWORD(record);
  dicFreeHDICT(dict);

  HDICT user = dicCreateHDICT(0x7F010301);
  HWORD word = dicSearchWord(user, key.c_str());
  if (word) {
    while (dicNext(word)) {
    }
    dicFreeHWORD(word);
  }
  dicFreeHDICT(user);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::string pattern = (std::filesystem::temp_directory_path() / "lexcore-fuzz-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) std::abort();
  folder = pattern;
  std::atexit([] {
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
  for (const FileSlot& slot : kSlots) validFiles.push_back(readAll(fileSetPath(slot.set, slot.kind)));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  bool patchMode = data[0] & 1;
  data += 1, size -= 1;
  std::vector<std::vector<uint8_t>> files;
  if (patchMode) {
    files = validFiles;
    for (size_t i = 0; i + 3 <= size; i += 3) {
      size_t offset = data[i] | (data[i + 1] << 8);
      for (auto& file : files) {
        if (offset < file.size()) {
          file[offset] = data[i + 2];
          break;
        }
        offset -= file.size();
      }
    }
  } else {
    size_t lengths[7] = {};
    for (size_t i = 0; i < 7 && 2 * i + 1 < size; ++i) lengths[i] = data[2 * i] | (data[2 * i + 1] << 8);
    size_t at = std::min<size_t>(14, size);
    for (size_t length : lengths) {
      size_t take = std::min(length, size - at);
      files.emplace_back(data + at, data + at + take);
      at += take;
    }
  }
  for (size_t i = 0; i < 7; ++i) {
    writeAll(fileSetPath(kSlots[i].set, kSlots[i].kind), files[i].data(), files[i].size());
  }
  exercise(size > 3 ? std::string(reinterpret_cast<const char*>(data), std::min<size_t>(size, 12)) : "apple");
  return 0;
}
