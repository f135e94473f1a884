// Adding the words of an imported word list to the notebook.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "notebook_words.h"

namespace wordbook {

// The dictionary's own spelling of `line` when it is a headword of the
// selected dictionary; nothing otherwise.
using HeadwordLookup = std::function<std::optional<std::string>(std::string_view line)>;

// Adds, in file order, every line that is a headword (in the dictionary's
// spelling), at most kMaxImportedWords of them; the store keeps its most
// recent words when they are more than it holds. Returns how many were added.
size_t importWords(const std::vector<std::string>& lines, const HeadwordLookup& lookup, NotebookWords& store);

}  // namespace wordbook
