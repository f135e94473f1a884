// The "new-words" output: a new-word file (".dnw") for merging into an
// installed dictionary, and the update set's decoding tables beside it.
//
//   lexcompile --mode new-words SOURCE FOLDER/NAME.dnw
//
// The tables file is FOLDER/02xxxxxx.dec (the dictionary number in
// upper-case hexadecimal). When it is already there, the package is coded
// with it, so every package of a dictionary shares the tables installed with
// the first; otherwise fresh tables are written that can code any text.
// Entry levels come from "!level" (docs/dictionary-source.md).
#include <fstream>
#include <iterator>
#include <system_error>

#include "file_set_paths.h"
#include "new_word_writer.h"
#include "output_mode.h"

namespace lexcompile {
namespace {

bool writeBytes(const std::filesystem::path& path, const void* data, size_t size, std::vector<std::string>* problems) {
  const auto temporary = path.string() + ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out.flush()) {
      problems->push_back("cannot write " + temporary);
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) problems->push_back("cannot replace " + path.string() + ": " + error.message());
  return !error;
}

int writeNewWordOutput(const ParsedSource& source, const std::filesystem::path& output,
                       std::vector<std::string>* problems) {
  const auto folder = output.has_parent_path() ? output.parent_path() : std::filesystem::path(".");
  const auto tablesPath = folder / lexcore::fileSetFileName(lexcore::withFileSet(source.id, lexcore::kUpdateSet),
                                                            lexcore::FileKind::kTables);
  std::vector<unsigned char> published;
  const bool reuse = std::filesystem::exists(tablesPath);
  if (reuse) {
    std::ifstream in(tablesPath, std::ios::binary);
    published.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  auto package = lexcore::compileNewWordPackage(source.id, source.entries, problems, reuse ? &published : nullptr);
  if (!package) return 1;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!writeBytes(output, package->file.data(), package->file.size(), problems)) return 1;
  if (!reuse && !writeBytes(tablesPath, package->tables.data(), package->tables.size(), problems)) return 1;
  return 0;
}

}  // namespace

LEXCOMPILE_OUTPUT_MODE(kNewWordMode, {"new-words", "a new-word file (.dnw) and the update set's tables beside it",
                                      &writeNewWordOutput});

}  // namespace lexcompile
