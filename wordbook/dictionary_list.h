// The dictionaries the notebook offers: the notebook-capable tables of the
// installed book "011300d2\Kelo.ebd" beside the program, at most 20, each
// with its own dictionary handle. Built once before the main window exists;
// the book and the handles are released when the list goes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "BookCore.h"
#include "LexCore.h"

namespace wordbook {

struct DictionaryRow {
  uint32_t dictionaryClass = 0;
  uint8_t headwordLanguage = 0;
  uint8_t explanationLanguage = 0;
  int table = 0;
  std::u16string name;  // in the user-interface language
  HDICT dictionary = nullptr;
};

class DictionaryList {
 public:
  static constexpr size_t kMaxRows = 20;

  DictionaryList() = default;
  ~DictionaryList();
  DictionaryList(const DictionaryList&) = delete;
  DictionaryList& operator=(const DictionaryList&) = delete;

  // Opens the book and lists its tables; an unreadable book leaves the list
  // empty (the notebook then runs without dictionaries).
  void load();

  HEBDBOOK book() const { return book_; }
  const std::vector<DictionaryRow>& rows() const { return rows_; }
  bool empty() const { return rows_.empty(); }
  // -1 when there is no row.
  int selected() const { return selected_; }
  const DictionaryRow* selectedRow() const { return selected_ < 0 ? nullptr : &rows_[size_t(selected_)]; }
  void select(int row);

 private:
  HEBDBOOK book_ = nullptr;
  std::vector<DictionaryRow> rows_;
  int selected_ = -1;
};

// The language of table names: the one of the system code page.
int userInterfaceLanguage();

}  // namespace wordbook
