// What the notebook program needs of the notebook store, by word.
//
// The lookup program adds words to the same shared store at any time, and an
// added word moves every record behind it, so a position read a moment ago
// may name another word now. Everything here therefore names a record by its
// word, and every read-modify-write finds the record again under the store's
// lock. The program's implementation sits over NotebookStore; tests use an
// in-memory one.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace wordbook {

struct WordProgress {
  bool passed = false;
  uint8_t correctCount = 0;
};

struct NotebookWord {
  std::string word;  // as stored: the dictionary's code page, "@" suffix included
  WordProgress progress;
};

// What a progress change asks for when it returns.
enum class ProgressChange { kKeep, kWrite, kDelete };

class NotebookWords {
 public:
  virtual ~NotebookWords() = default;

  // Every stored word in store order, each record marked as listed.
  virtual std::vector<NotebookWord> listWords() = 0;
  // Finds `word` under the store's lock and hands its progress to `change`,
  // then writes the record back or deletes it as `change` answers. False
  // (and `change` not called) when the word is no longer stored.
  virtual bool changeProgress(std::string_view word, const std::function<ProgressChange(WordProgress&)>& change) = 0;
  // Adds `word` as the most recent one with no progress (AddWord).
  virtual bool addWord(std::string_view word) = 0;
  // False when the word is no longer stored.
  virtual bool deleteWord(std::string_view word) = 0;
  virtual void deleteAll() = 0;
};

}  // namespace wordbook
