// What the notebook's pages share: the dictionaries, the open store of the
// selected one and the quiz settings. Owned by the program's main; the pages
// hold a reference for their life.
#pragma once

#include "dictionary_list.h"
#include "dictionary_lookup.h"
#include "dictionary_text.h"
#include "notebook_access.h"
#include "quiz_settings.h"

namespace wordbook {

struct NotebookContext {
  DictionaryList& dictionaries;
  NotebookAccess& notebook;
  QuizSettings settings;

  const DictionaryRow* row() const { return dictionaries.selectedRow(); }
  uint32_t codePage() const { return row() ? codePageOfLanguage(row()->headwordLanguage) : 0; }
  bool englishHeadwords() const { return row() && row()->headwordLanguage == kLanguageEnglish; }
  DictionaryLookup lookup() const {
    return row() ? DictionaryLookup(row()->dictionary, row()->dictionaryClass) : DictionaryLookup(nullptr, 0);
  }
};

}  // namespace wordbook
