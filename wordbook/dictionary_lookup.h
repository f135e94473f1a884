// One dictionary's headwords and entries, as the notebook asks for them.
//
// The engine's search lands on the nearest headword when the word itself is
// missing; the notebook must never show or store a neighbour instead, so
// every answer here is for the word itself (or the word with a homograph
// mark, "@" and digits, which the dictionary keeps on some headwords).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "LexCore.h"

namespace wordbook {

class DictionaryLookup {
 public:
  // `dictionary`: an open handle (not owned); `dictionaryClass` the content
  // identifier of its entries.
  DictionaryLookup(HDICT dictionary, uint32_t dictionaryClass) : dictionary_(dictionary), class_(dictionaryClass) {}

  // The dictionary's own spelling of `word`, when it is a headword.
  std::optional<std::string> headwordOf(std::string_view word) const;

  // The entry markup of `word`, whole (the buffer is sized from the engine).
  // Nothing when the word is not a headword; an empty string when the entry
  // has no content.
  std::optional<std::string> entryOf(std::string_view word) const;

 private:
  // A word handle on `word` itself, or null.
  HWORD findExactly(std::string_view word) const;

  HDICT dictionary_;
  uint32_t class_;
};

}  // namespace wordbook
