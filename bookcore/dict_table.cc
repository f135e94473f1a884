/*
 * Answers queries on a kind-1 table by opening its dictionary through LexBinding for the length of
 * one call. Queries by number share atIndex, which checks the number and makes the word handle;
 * search and exists look up text instead. Sub pages take the same path as main pages but ask for a
 * different content identifier. Since keyword, page and headword numbers are equal, converting
 * between them is only a range check.
 */
#include "dict_table.h"

namespace bookcore {

// Sub page 4 of class 0x00010301 becomes 0x84010301. The class is added, so it must fit the low 24
// bits to leave the sub-page number in the top byte unchanged.
uint32_t subPageContentId(uint32_t subPage, uint32_t dictClass) { return ((0x80u | subPage) << 24) + dictClass; }

namespace {

// An engine handle freed when the call ends; a word handle is declared after
// its dictionary handle, so it is freed first.
template <typename Handle, int (LexBinding::*Release)(Handle) const>
class Scoped {
 public:
  // A null handle is accepted; callers test get() before use and the destructor then frees
  // nothing.
  Scoped(const LexBinding& lex, Handle handle) : lex_(lex), handle_(handle) {}
  ~Scoped() {
    if (handle_ != nullptr) (lex_.*Release)(handle_);
  }
  // A copy would free the same engine handle a second time.
  Scoped(const Scoped&) = delete;
  Scoped& operator=(const Scoped&) = delete;
  Handle get() const { return handle_; }

 private:
  const LexBinding& lex_;
  Handle handle_;
};

using OpenWord = Scoped<HWORD, &LexBinding::freeWord>;

class OpenDict : public Scoped<HDICT, &LexBinding::freeDict> {
 public:
  OpenDict(const LexBinding& lex, uint32_t dictClass) : Scoped(lex, lex.createDict(dictClass)) {}
};

}  // namespace

// Runs answer(word) with a word handle at index; the zero answer when the
// dictionary cannot be opened, the index is not below the word count (no word
// handle is made then) or the word handle cannot be made.
template <typename Answer>
auto DictTable::atIndex(uint32_t index, Answer answer) const -> decltype(answer(HWORD{})) {
  // The order matters: the count needs an open dictionary, and the word handle needs an index
  // known to be below that count. Each {} is zero in whatever type the answer returns.
  OpenDict dict(lex_, class_);
  if (dict.get() == nullptr || index >= lex_.wordCount(dict.get())) return {};
  OpenWord word(lex_, lex_.searchRecord(dict.get(), index));
  if (word.get() == nullptr) return {};
  return answer(word.get());
}

uint32_t DictTable::wordCount() const {
  OpenDict dict(lex_, class_);
  return dict.get() == nullptr ? 0 : lex_.wordCount(dict.get());
}

bool DictTable::available() const {
  OpenDict dict(lex_, class_);
  return dict.get() != nullptr;
}

uint32_t DictTable::pageSize(uint32_t page) const {
  // The class itself serves as the content identifier of the main text.
  return atIndex(page, [&](HWORD w) { return lex_.contentSize(w, class_); });
}

int DictTable::page(uint32_t page, char* buffer, uint32_t size) const {
  return atIndex(page, [&](HWORD w) { return lex_.content(w, class_, buffer, size); });
}

uint32_t DictTable::keywordLength(uint32_t keyword) const {
  return atIndex(keyword, [&](HWORD w) { return lex_.wordSize(w); });
}

int DictTable::keyword(uint32_t keyword, char* buffer, uint32_t size) const {
  return atIndex(keyword, [&](HWORD w) { return lex_.word(w, buffer, size); });
}

// Out of range gives 0, which is also the page of keyword 0: with 3 words, 2 gives 2 and 3 gives
// 0. pageToKey can tell the two apart by its -1.
uint32_t DictTable::keywordPage(uint32_t keyword) const { return keyword < wordCount() ? keyword : 0; }

int32_t DictTable::pageToKey(uint32_t page) const { return page < wordCount() ? static_cast<int32_t>(page) : -1; }

uint32_t DictTable::search(const std::string& key) const {
  OpenDict dict(lex_, class_);
  if (dict.get() == nullptr) return 0;
  OpenWord word(lex_, lex_.searchWord(dict.get(), key.c_str()));
  if (word.get() == nullptr) return 0;
  uint32_t index = 0;
  // The index counts only when the engine answers 1; any other answer gives 0, the same value as a
  // match on the first keyword.
  if (lex_.handleInfo(word.get(), DIC_INFO_INDEX, &index) != 1) return 0;
  return index;
}

int DictTable::exists(const char* word) const {
  OpenDict dict(lex_, class_);
  if (dict.get() == nullptr) return 0;
  return lex_.isExistWord(dict.get(), word);
}

int DictTable::subPageExists(uint32_t subPage, uint32_t page) const {
  uint32_t id = subPageContentId(subPage, class_);
  return atIndex(page, [&](HWORD w) { return lex_.isExistContent(w, id); });
}

uint32_t DictTable::subPageSize(uint32_t subPage, uint32_t page) const {
  uint32_t id = subPageContentId(subPage, class_);
  return atIndex(page, [&](HWORD w) { return lex_.contentSize(w, id); });
}

int DictTable::subPage(uint32_t subPage, uint32_t page, char* buffer, uint32_t size) const {
  uint32_t id = subPageContentId(subPage, class_);
  return atIndex(page, [&](HWORD w) { return lex_.content(w, id, buffer, size); });
}

}  // namespace bookcore
