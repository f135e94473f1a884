// The word list of the main window: which notebook words a view shows, and
// which words the quiz may ask.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "notebook_words.h"

namespace wordbook {

enum class ListView { kAll = 0, kPassed = 1, kNotPassed = 2 };

struct ListedWord {
  std::string word;      // as stored
  std::u16string text;   // shown: without its "@" suffix
  std::u16string shown;  // the whole word as window text, suffix included
  bool passed = false;
};

struct Listing {
  std::vector<ListedWord> items;
  // Rebuilt only when the view is all: the words not passed, for the quiz.
  std::vector<std::string> candidates;
  bool candidatesRebuilt = false;
  size_t total = 0;  // the words in the notebook
};

// Lists the notebook for `view`. Listing all words first marks as passed
// every word whose correct answers reached `passCount` (it may have been
// lowered), so that word is no candidate.
Listing listNotebook(NotebookWords& store, ListView view, uint32_t passCount, uint32_t codePage);

// "轉換": a passed word becomes a word to learn, its count starting over.
// False when it was not passed or is gone.
bool makeWordToLearn(NotebookWords& store, const std::string& word);

}  // namespace wordbook
