/*
 * Passes each line through the lookup into the store; only successful additions count towards
 * kMaxImportedWords, so refused lines use up none of it.
 */
#include "word_list_import.h"

#include "word_list_file.h"

namespace wordbook {

size_t importWords(const std::vector<std::string>& lines, const HeadwordLookup& lookup, NotebookWords& store) {
  size_t added = 0;
  for (const std::string& line : lines) {
    if (added == kMaxImportedWords) break;
    const std::optional<std::string> headword = lookup(line);
    if (headword && !headword->empty() && store.addWord(*headword)) ++added;
  }
  return added;
}

}  // namespace wordbook
