// The memo sub page of page books, answered by the outside memo library
// (BookMemo) through entry points looked up by name at every call. A missing
// library or entry point answers 0.
#pragma once

#include <cstdint>

#include "bookmemo/BookMemo.h"
#include "symbol_table.h"

namespace bookcore {

class MemoBinding {
 public:
  explicit MemoBinding(const SymbolTable& symbols) : symbols_(symbols) {}

  // `book` is the caller's book handle, handed on to the library.
  int exists(const void* book, uint32_t bookPage) const;
  uint32_t size(const void* book, uint32_t bookPage) const;
  // The library's answer to the content request (1 or 0).
  int content(const void* book, uint32_t bookPage, char* buffer, uint32_t size) const;

 private:
  // Runs use(memo) with a memo handle of the page and frees it afterwards.
  template <typename Use>
  auto withMemo(const void* book, uint32_t bookPage, Use use) const -> decltype(use(HBOOKMEMO{}));

  const SymbolTable& symbols_;
};

}  // namespace bookcore
