// Test-only: the notebook's words in memory, in the store's order.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "notebook_words.h"

namespace wordbook::testing {

// Keeps the words in a vector with the newest at index 0 and finds them by a linear search on the
// exact text. No locking is done, so a change callback must not add or delete words: the iterator
// held by changeProgress() would become invalid.
class MemoryNotebook : public NotebookWords {
 public:
  static constexpr size_t kCapacity = 100;

  std::vector<NotebookWord> listWords() override { return words_; }

  bool changeProgress(std::string_view word, const std::function<ProgressChange(WordProgress&)>& change) override {
    auto found = find(word);
    if (found == words_.end()) return false;
    // The callback works on a copy, so with kKeep whatever it altered is dropped.
    WordProgress progress = found->progress;
    switch (change(progress)) {
      case ProgressChange::kKeep: break;
      case ProgressChange::kWrite: found->progress = progress; break;
      case ProgressChange::kDelete: words_.erase(found); break;
    }
    return true;
  }

  // The most recent word goes first; the oldest falls out when full.
  bool addWord(std::string_view word) override {
    if (word.empty()) return false;
    auto found = find(word);
    // Adding a stored word again moves it to the front and resets its progress, since a fresh
    // record replaces the old one.
    if (found != words_.end()) words_.erase(found);
    words_.insert(words_.begin(), NotebookWord{std::string(word), {}});
    // The 101st distinct word pushes out the one at the back, leaving 100.
    if (words_.size() > kCapacity) words_.pop_back();
    return true;
  }

  bool deleteWord(std::string_view word) override {
    auto found = find(word);
    if (found == words_.end()) return false;
    words_.erase(found);
    return true;
  }

  void deleteAll() override { words_.clear(); }

  // The pointer leads into the vector, so use it before the next add or delete.
  const NotebookWord* get(std::string_view word) const {
    auto found = std::find_if(words_.begin(), words_.end(), [&](const NotebookWord& w) { return w.word == word; });
    return found == words_.end() ? nullptr : &*found;
  }

 private:
  std::vector<NotebookWord>::iterator find(std::string_view word) {
    return std::find_if(words_.begin(), words_.end(), [&](const NotebookWord& w) { return w.word == word; });
  }

  std::vector<NotebookWord> words_;
};

}  // namespace wordbook::testing
