// The notebook store of the selected dictionary, as the notebook program
// uses it: opened per dictionary, saved on every switch and at exit, and
// read and changed by word (notebook_words.h).
#pragma once

#include <cstdint>

#include "notebook_words.h"

namespace wordbook {

class NotebookAccess : public NotebookWords {
 public:
  // Saves nothing: callers save the store they leave first.
  virtual bool open(uint32_t dictionaryClass) = 0;
  // Writes the notebook file; true when something was written.
  virtual bool save() = 0;
  virtual bool isOpen() const = 0;
};

}  // namespace wordbook
