// Where a file set's files live: the folder "011300d2" in the running
// program's folder, each file named by the eight upper-case hexadecimal
// digits of its file-set identifier and an extension.
#pragma once

#include <filesystem>
#include <string>

#include "dictionary_id.h"

namespace lexcore {

enum class FileKind { kIndex, kData, kTables };  // ".idx", ".dat", ".dec"

// "00010301.idx" for (0x00010301, kIndex).
std::string fileSetFileName(DictionaryId fileSetId, FileKind kind);

// The program folder (WORDSEEK_PROGRAM_DIR when set, else the folder of
// the running executable) joined with "011300d2". Read on every call.
std::filesystem::path dictionaryFolder();

// dictionaryFolder() / fileSetFileName(...).
std::filesystem::path fileSetPath(DictionaryId fileSetId, FileKind kind);

// The same folder and path as plain strings, for the engine's per-call
// opens: a std::filesystem::path splits itself into components when built,
// which costs more than the rest of a step to the next word outside the
// kernel. The folder reference stays valid until the next call on this
// thread.
const std::string& dictionaryFolderString();
std::string fileSetPathString(const std::string& folder, DictionaryId fileSetId, FileKind kind);

}  // namespace lexcore
