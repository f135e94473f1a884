#include "notebook_adder.h"

namespace wordseek {

bool NotebookAdder::add(HEBDBOOK book, int table, const std::string& word) {
  uint32_t dictionaryClass = EBDGetDictClass(book, table);
  if (EBDIsAddInApp(book, table, EBD_APP_FLAG_WORDSEEK) != 0) {
    store_.save();
    store_.open(dictionaryClass);
  }
  store_.recount();
  return store_.addWord(word, 0);
}

void NotebookAdder::save() { store_.save(); }

}  // namespace wordseek
