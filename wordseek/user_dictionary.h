// UserDictionary: the user-defined words of one of the book's dictionaries,
// through LexCore: a main-set handle (adding and deleting go through it) and
// a user-word-set handle (listing and reading). Words are UTF-16 here and
// code page 950 in the engine.
//
// A word to read, edit or delete is always found exactly: LexCore's search
// lands on the nearest word when there is no match, and a neighbour must
// never be shown or deleted in its place.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "LexCore.h"
#include "user_word_text.h"

namespace wordseek {

class UserDictionary {
 public:
  enum class StoreResult { kStored, kFailed, kDictionaryWord, kNotConvertible, kEmptyExplanation };

  explicit UserDictionary(uint32_t dictionaryClass);
  ~UserDictionary();
  UserDictionary(const UserDictionary&) = delete;
  UserDictionary& operator=(const UserDictionary&) = delete;

  uint32_t dictionaryClass() const { return class_; }
  HDICT mainHandle() const { return main_; }

  // The user words in the order of the user-word index.
  std::vector<std::u16string> words() const;

  // The content of user word `word` in code page 950, as LexCore gives it
  // ("\r\n" lines, "~!" at the end); nullopt when it is not a user word.
  std::optional<std::string> content(const std::u16string& word) const;
  // Its explanation split for the form.
  std::optional<EditableWord> editable(const std::u16string& word) const;

  // Stores `word` with `explanation`. `keptLines` are the lines of an edited
  // word that are not explanation lines. A new word that the dictionary
  // holds itself is refused (kDictionaryWord); `editing` replaces a user word.
  StoreResult store(const std::u16string& word, const std::u16string& explanation, bool editing,
                    const std::vector<std::string>& keptLines = {});

  // Removes user word `word`; false when it is not one or LexCore fails.
  bool remove(const std::u16string& word);
  // Removes every user word; true when none is left.
  bool removeAll();

 private:
  // The main index position of exactly `word`, when it is a user word.
  std::optional<uint32_t> userWordIndex(const std::string& word) const;

  uint32_t class_;
  HDICT main_;
  HDICT user_;
};

}  // namespace wordseek
