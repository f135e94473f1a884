// A table of a kind-1 book: keyword k, table page k and headword k of the
// table's LexCore dictionary are the same thing. Every call creates its own
// dictionary handle (and word handle where a word is needed) and frees them
// before returning, so no engine handle outlives the call.
//
// Results follow the C contract directly: 0 on any failure (−1 for
// pageToKey), 1/0 where LexCore answers 1/0.
#pragma once

#include <cstdint>
#include <string>

#include "lex_binding.h"

namespace bookcore {

// The content identifier of sub page n: (0x80 | n) in the top byte, plus the class.
uint32_t subPageContentId(uint32_t subPage, uint32_t dictClass);

class DictTable {
 public:
  DictTable(const LexBinding& lex, uint32_t dictClass) : lex_(lex), class_(dictClass) {}

  uint32_t wordCount() const;
  uint32_t pageSize(uint32_t page) const;
  int page(uint32_t page, char* buffer, uint32_t size) const;
  uint32_t keywordLength(uint32_t keyword) const;
  int keyword(uint32_t keyword, char* buffer, uint32_t size) const;
  uint32_t keywordPage(uint32_t keyword) const;
  int32_t pageToKey(uint32_t page) const;
  uint32_t search(const std::string& key) const;
  int exists(const char* word) const;

  int subPageExists(uint32_t subPage, uint32_t page) const;
  uint32_t subPageSize(uint32_t subPage, uint32_t page) const;
  int subPage(uint32_t subPage, uint32_t page, char* buffer, uint32_t size) const;

  // True when a dictionary handle can be made for the class.
  bool available() const;

 private:
  template <typename Answer>
  auto atIndex(uint32_t index, Answer answer) const -> decltype(answer(HWORD{}));

  const LexBinding& lex_;
  uint32_t class_;
};

}  // namespace bookcore
