// Writing a new-word file (".dnw") and the update set's decoding tables from
// staged entries: the compiler's side of new_word_file.h, used by lexcompile
// and by tests that build merge fixtures.
//
// Every record merged into a dictionary's update set is decoded with that
// set's one table file, so all packages of a dictionary must be coded with
// the same tables. The first package gets fresh tables that hold a code for
// every byte value (so any later text can be coded with them); later
// packages are coded with the tables already published.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dictionary_writer.h"
#include "index_file.h"
#include "status.h"

namespace lexcore {

struct NewWordPackage {
  std::string file;                   // the ".dnw" bytes
  std::vector<unsigned char> tables;  // the update set's ".dec" (02xxxxxx.dec)
  uint32_t entryCount = 0;
};

// Checks and sorts the entries (each with its level) as the main-set
// compiler does and codes them with `updateTables` (the bytes of a published
// update ".dec"), or with fresh tables when it is null. The staged index
// entries carry the staging set byte 0x80. Problems are appended to
// *problems ("line N: ...") and fail the call.
Result<NewWordPackage> compileNewWordPackage(DictionaryId id, std::vector<SourceEntry> entries,
                                             std::vector<std::string>* problems,
                                             const std::vector<unsigned char>* updateTables = nullptr);

}  // namespace lexcore
