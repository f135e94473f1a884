// Writing a dictionary's main set (".idx", ".dat", ".dec") from entries, and
// the empty user-word and memo sets. Used by the dictionary compiler and by
// tests that build their fixtures.
//
// Entries are sorted by the headword language's collation; the Huffman
// tables are built from the text's own symbol frequencies; every record is
// decoded again and compared with its text before anything is written.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "dictionary_id.h"
#include "status.h"

namespace lexcore {

struct SourceEntry {
  std::string headword;            // in the headword language's code page
  std::vector<std::string> lines;  // in the text language's code page (MainSetOptions)
  uint8_t level = 1;
  int line = 0;  // source line of the headword, for messages
};

// The three files of a main set, in memory.
struct CompiledSet {
  std::vector<unsigned char> index, data, tables;
  uint32_t entryCount = 0;
};

// The stored text of an entry: headword, LF, lines joined by LF.
std::string storedText(const SourceEntry& entry);

// How the entries' lines are coded. textLanguage is the language (1-5)
// whose code page the lines are in; it decides which byte pairs are coded
// as double-byte characters. 0 means the explanation language of the
// identifier. (A Chinese-keyed dictionary explained in English still holds
// Big5 text in its entries.)
struct MainSetOptions {
  uint8_t textLanguage = 0;
};

// Checks, sorts and codes the entries. Problems (an empty, overlong or
// rejected headword, duplicates, text that cannot be stored, a data file
// past 16 MiB) are appended to *problems as "line N: ..." and fail the call.
Result<CompiledSet> compileMainSet(DictionaryId id, std::vector<SourceEntry> entries,
                                   std::vector<std::string>* problems, MainSetOptions options = {});

// Writes the main set's three files into `folder` (replacing them; each
// file is written beside and renamed into place).
Status writeMainSet(const std::filesystem::path& folder, DictionaryId id, const CompiledSet& set);

// Creates the user-word and memo sets (8-byte index, 4-byte data file) of
// the dictionary in `folder`, leaving files that already exist untouched.
Status createEmptyUserSets(const std::filesystem::path& folder, DictionaryId id);

// compileMainSet, writeMainSet and createEmptyUserSets in one step.
Status writeDictionary(const std::filesystem::path& folder, DictionaryId id, std::vector<SourceEntry> entries,
                       std::vector<std::string>* problems, MainSetOptions options = {});

}  // namespace lexcore
