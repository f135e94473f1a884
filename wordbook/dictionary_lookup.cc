/*
 * Answers for one exact word although the engine's search may land beside it. findExactly rejects
 * unusable keys and near hits; headwordOf and entryOf then read through the handle it returns.
 * WordHandle owns that handle, so early returns free it too.
 */
#include "dictionary_lookup.h"

#include <memory>

namespace wordbook {
namespace {

struct WordHandleFree {
  void operator()(LexCoreWord* word) const { dicFreeHWORD(word); }
};
using WordHandle = std::unique_ptr<LexCoreWord, WordHandleFree>;

std::string headwordAt(HWORD word) {
  std::string headword(dicGetWordSize(word) + 1, '\0');
  if (dicGetWord(word, headword.data(), static_cast<uint32_t>(headword.size())) == 0) return {};
  // Drops the terminator, which would otherwise count in the comparisons of isSameWord.
  headword.resize(headword.find('\0'));
  return headword;
}

// `headword` is `word`, or `word` followed by "@" and digits only.
bool isSameWord(std::string_view headword, std::string_view word) {
  if (headword == word) return true;
  // A word that has its own "@" must match in full, so "bank@1" does not accept "bank@1@2". The
  // size test demands at least one digit: "bank@" is no match for "bank".
  if (word.find('@') != std::string_view::npos || headword.size() <= word.size() + 1) return false;
  if (headword.substr(0, word.size()) != word || headword[word.size()] != '@') return false;
  for (char c : headword.substr(word.size() + 1)) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

HWORD DictionaryLookup::findExactly(std::string_view word) const {
  // An embedded NUL would end the key early at c_str(), and the engine would search for a shorter
  // word.
  if (dictionary_ == nullptr || word.empty() || word.find('\0') != std::string_view::npos) return nullptr;
  const std::string key(word);
  if (dicIsExistWord(dictionary_, key.c_str()) == 0) return nullptr;
  WordHandle found(dicSearchWord(dictionary_, key.c_str()));
  if (!found || !isSameWord(headwordAt(found.get()), word)) return nullptr;
  return found.release();
}

std::optional<std::string> DictionaryLookup::headwordOf(std::string_view word) const {
  WordHandle found(findExactly(word));
  if (!found) return std::nullopt;
  return headwordAt(found.get());
}

std::optional<std::string> DictionaryLookup::entryOf(std::string_view word) const {
  WordHandle found(findExactly(word));
  if (!found) return std::nullopt;
  const uint32_t size = dicGetContentSize(found.get(), class_);
  if (size == 0) return std::string();
  std::string content(size + 1, '\0');
  // A failed read gives the same empty string as an entry without content.
  if (dicGetContent(found.get(), class_, content.data(), size + 1) == 0) return std::string();
  content.resize(content.find('\0'));
  return content;
}

}  // namespace wordbook
