// Word-list text files: the notebook's words out to a file and back in.
//
// A word list is plain text, one word per line, each line ended by CR LF,
// in the code page of the dictionary's headword language (docs/word-lists.md).
// Export writes every stored word as it is kept, "@" suffix included.
//
// Import accepts what editors on other systems write as well:
//  * lines ended by CR LF, LF or CR; empty lines are skipped;
//  * text in the dictionary's code page, or UTF-8 (with or without a
//    byte-order mark), converted to the code page; a line with a character
//    the code page lacks is skipped, never stored with a '?';
//  * a line longer than a stored word is cut on a character boundary;
//  * a word that appears twice is taken once, at its first line.
// Files above kMaxWordListFileBytes, files holding a NUL byte (binary files,
// UTF-16 text) and text that is neither the code page nor UTF-8 are refused
// as a whole, before anything is stored.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/notebook_record.h"
#include "platform/basic_result.h"

namespace wordbook {

// Far above any list a 100-word notebook exports (100 x 81 bytes) or a user
// types, small enough to read at once on the device.
inline constexpr size_t kMaxWordListFileBytes = 1024 * 1024;
// At most this many words of the dictionary are added from one file; the
// rest of the file is ignored.
inline constexpr size_t kMaxImportedWords = 500;
// The longest word the notebook stores, in bytes.
inline constexpr size_t kMaxStoredWordBytes = quibo::kNotebookWordTextLimit;

enum class WordListFault {
  kNone = 0,
  kTooLarge,       // above kMaxWordListFileBytes
  kNotText,        // holds a NUL byte
  kWrongCodePage,  // neither the dictionary's code page nor UTF-8
  kIo,             // the file could not be opened, read or written
};

using WordListStatus = platform::BasicStatus<WordListFault>;
template <typename T>
using WordListResult = platform::BasicResult<T, WordListStatus>;

// The lines of a word list, each a candidate word in `codePage` (not yet
// checked against the dictionary), in file order.
WordListResult<std::vector<std::string>> parseWordList(std::string_view bytes, uint32_t codePage);

// Reads and parses the file at host path `path`; a file above the limit is
// refused before it is read.
WordListResult<std::vector<std::string>> readWordListFile(const std::filesystem::path& path, uint32_t codePage);

// The text of an export: each word followed by CR LF.
std::string formatWordList(const std::vector<std::string>& words);

// Writes the list to `path` through a temporary file in the same folder that
// is renamed over it, so a failed write leaves an existing file as it was.
WordListStatus writeWordListFile(const std::filesystem::path& path, const std::vector<std::string>& words);

}  // namespace wordbook
