// "加入生字筆記": a word goes into the notebook of the current table's
// dictionary through the notebook store shared with WordBook. The store is
// opened for the table's dictionary on each add (after saving the one that
// was open), so words of both tables land in their own notebooks.
#pragma once

#include <cstdint>
#include <string>

#include "BookCore.h"
#include "common/notebook_store.h"

namespace wordseek {

class NotebookAdder {
 public:
  // `word` in code page 950. False when the table keeps no notebook, the
  // store cannot be opened or refuses the word.
  bool add(HEBDBOOK book, int table, const std::string& word);
  // Writes the open notebook to its file (at exit).
  void save();

 private:
  quibo::NotebookStore store_;
};

}  // namespace wordseek
