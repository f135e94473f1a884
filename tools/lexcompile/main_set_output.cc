// The default output: the dictionary's main set and its empty user-word and
// memo sets, written into a folder (created when missing).
#include <system_error>

#include "dictionary_writer.h"
#include "output_mode.h"

namespace lexcompile {
namespace {

int writeMainSetOutput(const ParsedSource& source, const std::filesystem::path& folder,
                       std::vector<std::string>* problems) {
  lexcore::Result<lexcore::CompiledSet> set =
      lexcore::compileMainSet(source.id, source.entries, problems, source.options);
  if (!set) return 1;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    problems->push_back("cannot create " + folder.string() + ": " + error.message());
    return 1;
  }
  for (lexcore::Status written :
       {lexcore::writeMainSet(folder, source.id, *set), lexcore::createEmptyUserSets(folder, source.id)}) {
    if (!written.ok()) {
      problems->push_back(written.message());
      return 1;
    }
  }
  return 0;
}

}  // namespace

LEXCOMPILE_OUTPUT_MODE(kMainSetMode, {"main", "the main set (.idx, .dat, .dec) and empty user-word and memo sets",
                                      &writeMainSetOutput});

}  // namespace lexcompile
