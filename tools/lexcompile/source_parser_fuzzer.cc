// Fuzzes the dictionary source reader and the compilation behind it, in
// memory. For any bytes, parsing either reports problems that name a line
// or gives entries; compiling those either refuses them with a problem or
// gives a set whose every record decoded back to its text (the compiler's
// own check). Nothing may crash, hang or read outside its buffers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary_writer.h"
#include "source_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 16384) return 0;  // sources are read whole; larger inputs only slow the search
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> problems;
  lexcompile::ParsedSource source = lexcompile::parseSource(text, &problems);
  for (const std::string& problem : problems) {
    if (problem.rfind("line ", 0) != 0) std::abort();  // every problem names its line
  }
  if (!problems.empty()) return 0;
  lexcore::Result<lexcore::CompiledSet> set =
      lexcore::compileMainSet(source.id, source.entries, &problems, source.options);
  if (set.ok() != problems.empty()) std::abort();
  if (set.ok() && set->entryCount != source.entries.size()) std::abort();
  return 0;
}
