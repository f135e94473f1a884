/*
 * Puts a word into the shared notebook store, saving what is open before the store is opened for
 * the table's dictionary.
 */
#include "notebook_adder.h"

namespace wordseek {

bool NotebookAdder::add(HEBDBOOK book, int table, const std::string& word) {
  uint32_t dictionaryClass = EBDGetDictClass(book, table);
  if (EBDIsAddInApp(book, table, EBD_APP_FLAG_WORDSEEK) != 0) {
    (void)store_.Save();
    store_.Open(dictionaryClass);
  }
  store_.Recount();
  return store_.AddWord(word, 0);
}

void NotebookAdder::save() { (void)store_.Save(); }

}  // namespace wordseek
