// What a book handle stands for: the open book, and the table-level
// questions answered either by the book itself (kinds 2 and 4) or by LexCore
// (kind 1) and the memo library. Every method answers with the exported
// function's contract value (0, or -1 where the contract says so).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "BookCore.h"
#include "book.h"
#include "dict_table.h"
#include "memo_binding.h"

namespace bookcore {

class BookSession {
 public:
  BookSession(std::unique_ptr<Book> book, const SymbolTable& lex, const SymbolTable& memo, const void* handle,
              LanguageDefaults (*defaults)());
  ~BookSession();

  const Book& book() const { return *book_; }
  uint32_t resolve(int language) const;

  // Table names (short name first when `simple` in a kind-1 book).
  int tableName(uint32_t table, int language, bool simple, char* buffer, uint32_t size) const;

  // Keywords and table pages.
  int tablePageCount(uint32_t table) const;
  int tablePageSize(uint32_t table, uint32_t page) const;
  int tablePage(uint32_t table, uint32_t page, char* buffer, uint32_t size) const;
  int keyCount(uint32_t table) const;
  int keyWordLength(uint32_t table, uint32_t keyword) const;
  int keyWord(uint32_t table, uint32_t keyword, char* buffer, uint32_t size) const;
  int keyPageNo(uint32_t table, uint32_t keyword) const;
  int keyPageOffset(uint32_t table, uint32_t keyword) const;
  int pageToKey(uint32_t table, uint32_t page) const;
  int searchKeyWord(uint32_t table, const char* key, int length) const;
  int isExistWord(uint32_t table, const char* word) const;

  // Sub pages.
  int subCount(uint32_t table) const;
  int subName(uint32_t table, uint32_t index, uint32_t* number, int language, char* buffer, uint32_t size) const;
  int isExistSubPage(uint32_t table, uint32_t subPage, uint32_t page) const;
  int subPageSize(uint32_t table, uint32_t subPage, uint32_t page) const;
  int subPage(uint32_t table, uint32_t subPage, uint32_t page, char* buffer, uint32_t size) const;

  // Contents tree.
  int treeCount(uint32_t table) const;
  int treeHasChildren(uint32_t table, uint32_t item) const;
  int treeChild(uint32_t table, uint32_t item) const;
  int treeNextSibling(uint32_t table, uint32_t item) const;
  int treeParent(uint32_t table, uint32_t item) const;
  int treeText(uint32_t table, uint32_t item, int language, char* buffer, uint32_t size) const;
  int treeItemToPage(uint32_t table, uint32_t item) const;
  int treePageToItem(uint32_t table, uint32_t page) const;

  // Table extras.
  int isAddInApp(uint32_t table, uint32_t mask) const;
  int levelInfo(uint32_t table, uint32_t index, void* block) const;
  // Spelling help: answers through the speller entry points of the
  // dictionary engine's module, which are absent in this system (so 0).
  // Only English-headword main dictionaries of series 1 have a speller.
  int spellCorrection(uint32_t table, intptr_t a, intptr_t b, int byteValue) const;
  int spellVerify(uint32_t table, intptr_t a, intptr_t b) const;
  int spellWildcard(uint32_t table, intptr_t a, intptr_t b, int byteValue, intptr_t d) const;

 private:
  // onDict(DictTable) for a table of a kind-1 book, onPages(PageTable) for
  // one of a page book; `failure` when the header or the table record
  // cannot be read.
  template <typename Failure, typename OnDict, typename OnPages>
  Failure answer(uint32_t table, Failure failure, OnDict onDict, OnPages onPages) const;
  // The table record of a kind-1 book; a fault for page books.
  Result<TableRecord> kind1Table(uint32_t table) const;
  bool isKind1() const;
  // The book's speller handle (made on first use) when the table may use
  // it, and the entry point `name`; nulls otherwise.
  template <typename Function>
  std::pair<void*, Function> spellerEntry(uint32_t table, const char* name) const;

  std::unique_ptr<Book> book_;
  LexBinding lex_;
  MemoBinding memo_;
  const void* handle_;
  LanguageDefaults (*defaults_)();
  mutable void* speller_ = nullptr;
};

}  // namespace bookcore
