// Decoding tables shared by the dictionary handles of a process.
//
// Building a table's decoding steps (huffman_decoder.h) costs far more than
// reading its ".dec" file, and handles come and go quickly: BookCore makes a
// new one for every call on a dictionary book, so a lookup program's list of
// eight keywords made sixteen sets of steps. Handles therefore take their
// tables from here: the file is read each time (from the process's kept
// files, KeptFiles, so from memory while they are mapped), and tables built
// from the same bytes are handed out again. Keyed by the bytes themselves,
// so a replaced file is never answered with the tables of the old one.
// A few recent sets are kept; the rest go when their last handle does.
// Thread-safe.
#pragma once

#include <filesystem>
#include <memory>

#include "huffman_decoder.h"
#include "status.h"

namespace lexcore {

Result<std::shared_ptr<const DecodingTables>> loadSharedDecodingTables(const std::filesystem::path& path);
// The same from a file already open (a kept, mapped one: no system call).
Result<std::shared_ptr<const DecodingTables>> loadSharedDecodingTables(const ReadFile& file);

}  // namespace lexcore
