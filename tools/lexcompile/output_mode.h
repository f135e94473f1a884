// What lexcompile writes from a parsed source. Each mode lives in its own
// file and registers itself with one line at namespace scope:
//
//   LEXCOMPILE_OUTPUT_MODE(kMyMode, {"name", "one-line summary", &runMyMode});
//
// and is added to the lexcompile target (tools/lexcompile/CMakeLists.txt, or
// new_word.cmake for the new-word file writer). `lexcompile --mode name`
// picks it; "main" (the dictionary's main set) is the default.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "source_parser.h"

namespace lexcompile {

struct OutputMode {
  const char* name;
  const char* summary;
  // Writes the output for `source` to `output` (a folder or file, as the
  // mode documents). Returns 0 on success; on failure appends messages to
  // *problems and returns non-zero. Nothing is written when it fails
  // before its first write.
  int (*run)(const ParsedSource& source, const std::filesystem::path& output, std::vector<std::string>* problems);
};

// Registration, done by LEXCOMPILE_OUTPUT_MODE before main runs.
bool registerOutputMode(const OutputMode& mode);
const OutputMode* findOutputMode(const std::string& name);
const std::vector<OutputMode>& outputModes();

}  // namespace lexcompile

#define LEXCOMPILE_OUTPUT_MODE(variable, ...) static const bool variable = ::lexcompile::registerOutputMode(__VA_ARGS__)
