// The thirteen LexCore entry points the book engine uses, bound by name at
// every call. BookCore never links LexCore: it loads the library when it is
// itself loaded and looks each entry point up when it needs it. A missing
// library or entry point answers 0 (null) without calling anything.
#pragma once

#include <cstdint>

#include "LexCore.h"
#include "symbol_table.h"

namespace bookcore {

class LexBinding {
 public:
  explicit LexBinding(const SymbolTable& symbols) : symbols_(symbols) {}

  HDICT createDict(uint32_t dictionaryId) const;
  HWORD searchWord(HDICT dict, const char* key) const;
  HWORD searchRecord(HDICT dict, uint32_t index) const;
  int freeWord(HWORD word) const;
  int freeDict(HDICT dict) const;
  int isExistWord(HDICT dict, const char* key) const;
  uint32_t wordSize(HWORD word) const;
  int word(HWORD word, char* buffer, uint32_t size) const;
  int handleInfo(HWORD word, int kind, uint32_t* value) const;
  uint32_t wordCount(HDICT dict) const;
  int isExistContent(HWORD word, uint32_t contentId) const;
  uint32_t contentSize(HWORD word, uint32_t contentId) const;
  int content(HWORD word, uint32_t contentId, char* buffer, uint32_t size) const;

  const SymbolTable& symbols() const { return symbols_; }

 private:
  const SymbolTable& symbols_;
};

}  // namespace bookcore
