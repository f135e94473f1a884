/*
 * Answers questions about one open book as plain int results. Most table questions go through
 * answer(), which reads the header and the table record, then hands a kind-1 book to a DictTable
 * over the dictionary library and any other book to a PageTable over the file. Name, sub-page list
 * and tree questions read the table record directly. Failed reads become 0 or -1, with no error
 * text passed on. The one thing calls change in the session is the speller handle, made by the
 * first spelling call that needs it and released by the destructor.
 */
#include "book_session.h"

#include <cstring>
#include <optional>

#include "contents_tree.h"
#include "page_table.h"

namespace bookcore {

using namespace layout;

namespace {

// Values above 0x7FFFFFFF come out negative: a stored 0xFFFFFFFF is returned as -1.
int asInt(uint32_t value) { return static_cast<int>(value); }

// The book page whose memo is the sub page, when the sub page is the memo.
std::optional<uint32_t> memoBookPage(const PageTable& table, uint32_t subPage, uint32_t page) {
  // Tested first, so for any other sub page the table's page list is not read. The page is a
  // number within the table: in a table listing book pages 4 and 9, page 1 leads to the memo of
  // book page 9.
  if (subPage != kMemoSubPage) return std::nullopt;
  auto bookPage = table.bookPage(page);
  return bookPage ? std::optional<uint32_t>(*bookPage) : std::nullopt;
}

// Language 0 means that no string was chosen; the buffer then keeps its old content and 0 is
// returned.
int copyChosen(const ChosenString& chosen, char* buffer, uint32_t size) {
  if (chosen.language != 0) copyText(chosen.text, buffer, size);
  return asInt(chosen.language);
}

}  // namespace

// Takes ownership of the book. The handle is not looked into here, just passed on to the memo
// calls. The defaults come as a function, called each time a language is resolved, so a changed
// setting takes effect while the book stays open.
BookSession::BookSession(std::unique_ptr<Book> book, const SymbolTable& lex, const SymbolTable& memo,
                         const void* handle, LanguageDefaults (*defaults)())
    : book_(std::move(book)), lex_(lex), memo_(memo), handle_(handle), defaults_(defaults) {}

BookSession::~BookSession() {
  if (speller_ == nullptr) return;
  using FreeHandle = int (*)(void*);
  // The handle has to go back to the library that made it, so the release function is looked up in
  // the same symbols as SCCreateHandleEx.
  if (auto release = lex_.symbols().function<FreeHandle>("SCFreeHandle")) release(speller_);
}

uint32_t BookSession::resolve(int language) const {
  return resolveLanguage(static_cast<uint32_t>(language), defaults_());
}

// An unreadable header also gives false, so the kind-1 questions are then refused.
bool BookSession::isKind1() const {
  auto h = book_->header();
  return h && h->kind() == kKindDictionary;
}

// Neither callback runs unless both the header and the table record can be read. The type of the
// failure value is also the return type, so both callbacks must return something that converts to
// it. Each view passed to a callback is a temporary, so results must be copied out of it, not
// referred to.
template <typename Failure, typename OnDict, typename OnPages>
Failure BookSession::answer(uint32_t table, Failure failure, OnDict onDict, OnPages onPages) const {
  auto h = book_->header();
  if (!h) return failure;
  auto r = book_->table(table);
  if (!r) return failure;
  // The remaining kinds all take the page-book branch; there is no separate test for 2 or 4.
  if (h->kind() == kKindDictionary) return onDict(DictTable(lex_, (*r)[kTableDictClass]));
  return onPages(PageTable(*book_, *r));
}

Result<TableRecord> BookSession::kind1Table(uint32_t table) const {
  // Words 4 and 5 of a record are flags and level information in kind 1, but page count and page
  // list in page books. Without this test a page count of 4 would be read as flags.
  if (!isKind1()) return invalid("table: not of a kind-1 book");
  return book_->table(table);
}

int BookSession::tableName(uint32_t table, int language, bool simple, char* buffer, uint32_t size) const {
  auto record = book_->table(table);
  if (!record) return 0;
  uint32_t list = (*record)[kTableName];
  // Word 6 is the short name in kind 1 alone; in a page book it is the keyword count, which must
  // not be used as an offset. A kind-1 table without a short name keeps its full one.
  if (simple && isKind1() && (*record)[kTableShortName] != 0) list = (*record)[kTableShortName];
  return copyChosen(chooseString(book_->reader(), list, resolve(language)), buffer, size);
}

// ---- Keywords and table pages ----------------------------------------------

int BookSession::tablePageCount(uint32_t table) const {
  // In kind 1 this is the same word count that keyCount() returns; page books store the two counts
  // separately.
  return answer(
      table, 0, [](const DictTable& d) { return asInt(d.wordCount()); },
      [](const PageTable& p) { return asInt(p.pageCount()); });
}

int BookSession::tablePageSize(uint32_t table, uint32_t page) const {
  return answer(
      table, 0, [&](const DictTable& d) { return asInt(d.pageSize(page)); },
      [&](const PageTable& p) {
        auto extent = p.page(page);
        return extent ? asInt(extent->size) : 0;
      });
}

int BookSession::tablePage(uint32_t table, uint32_t page, char* buffer, uint32_t size) const {
  return answer(
      table, 0, [&](const DictTable& d) { return d.page(page, buffer, size); },
      [&](const PageTable& p) {
        // A null buffer becomes a failed result before any page is read. The copy below has no
        // limit of its own and relies on pageBytes() returning at most size bytes. No NUL is
        // added.
        auto bytes = buffer != nullptr ? p.pageBytes(page, size) : invalid("no buffer");
        if (!bytes) return 0;
        // An empty vector may have a null data(), which memcpy must not be given. An empty page
        // returns 0, as a failure does.
        if (!bytes->empty()) std::memcpy(buffer, bytes->data(), bytes->size());
        return asInt(static_cast<uint32_t>(bytes->size()));
      });
}

int BookSession::keyCount(uint32_t table) const {
  return answer(
      table, 0, [](const DictTable& d) { return asInt(d.wordCount()); },
      [](const PageTable& p) { return asInt(p.keywordCount()); });
}

int BookSession::keyWordLength(uint32_t table, uint32_t keyword) const {
  return answer(
      table, 0, [&](const DictTable& d) { return asInt(d.keywordLength(keyword)); },
      [&](const PageTable& p) {
        // The text is not asked for, so an entry whose text runs past the end of the file still
        // reports its length: the word 0x0300FFFF gives 65535.
        auto entry = p.keyword(keyword, false);
        return entry ? asInt(keywordLength(entry->lengthWord)) : 0;
      });
}

int BookSession::keyWord(uint32_t table, uint32_t keyword, char* buffer, uint32_t size) const {
  return answer(
      table, 0, [&](const DictTable& d) { return d.keyword(keyword, buffer, size); },
      [&](const PageTable& p) {
        if (buffer == nullptr || size == 0) return 0;
        auto entry = p.keyword(keyword, true);
        if (!entry) return 0;
        copyText(entry->text, buffer, size);
        // The result is the keyword's type, not a byte count. Type 0 is an ordinary answer and
        // equals the failure value, but on failure the buffer is left untouched.
        return asInt(keywordType(entry->lengthWord));
      });
}

int BookSession::keyPageNo(uint32_t table, uint32_t keyword) const {
  return answer(
      table, 0, [&](const DictTable& d) { return asInt(d.keywordPage(keyword)); },
      [&](const PageTable& p) {
        auto entry = p.keyword(keyword, false);
        return entry ? asInt(entry->page) : 0;
      });
}

int BookSession::keyPageOffset(uint32_t table, uint32_t keyword) const {
  // Kind 1 has no form of its own: the stored keyword index is read as for page books.
  auto r = book_->table(table);
  if (!r) return 0;
  auto entry = PageTable(*book_, *r).keyword(keyword, false);
  return entry ? asInt(entry->pageOffset) : 0;
}

int BookSession::pageToKey(uint32_t table, uint32_t page) const {
  return answer(
      table, -1, [&](const DictTable& d) { return d.pageToKey(page); },
      [&](const PageTable& p) {
        auto keyword = p.pageToKeyword(page);
        // Keyword 0 is a real answer, so failure needs -1 here.
        return keyword ? asInt(*keyword) : -1;
      });
}

int BookSession::searchKeyWord(uint32_t table, const char* key, int length) const {
  if (key == nullptr || length < 1) return 0;
  // The key is taken as a NUL-terminated copy of its first `length` bytes.
  std::string copy(key, static_cast<size_t>(length));
  // Cuts the copy at its first NUL: "ab\0cd" with length 5 searches for "ab". The copy above has
  // already read all length bytes, so the caller must supply that many even when a NUL comes
  // earlier.
  copy.resize(std::strlen(copy.c_str()));
  return answer(
      table, 0, [&](const DictTable& d) { return asInt(d.search(copy)); },
      [&](const PageTable& p) { return asInt(p.search(copy)); });
}

// Separates a match from the 0 of searchKeyWord(), which can mean the first keyword or a failed
// search.
int BookSession::isExistWord(uint32_t table, const char* word) const {
  if (word == nullptr) return 0;
  return answer(
      table, 0, [&](const DictTable& d) { return d.exists(word); },
      [&](const PageTable& p) { return p.exists(word) ? 1 : 0; });
}

// ---- Sub pages ---------------------------------------------------------------

int BookSession::subCount(uint32_t table) const {
  auto r = book_->table(table);
  // The count is returned as stored, so a damaged record can promise more items than subName() is
  // able to read.
  return r ? asInt((*r)[kTableSubCount]) : 0;
}

int BookSession::subName(uint32_t table, uint32_t index, uint32_t* number, int language, char* buffer,
                         uint32_t size) const {
  auto r = book_->table(table);
  if (!r || index >= (*r)[kTableSubCount]) return 0;
  // An item is two words, number and name offset: item 2 of a list at 1000 has them at 1016 and
  // 1020. The sum is made in 64 bits so that a large index cannot wrap back into the file.
  uint64_t at = uint64_t((*r)[kTableSubList]) + uint64_t(index) * kSubPageItemSize;
  // The list offset needs its own test, because u32() refuses only 0 and items after the first
  // would not be at 0.
  if ((*r)[kTableSubList] == 0) return 0;
  auto subNumber = book_->reader().u32(at, "sub-page list");
  auto nameOffset = book_->reader().u32(at + 4, "sub-page list");
  if (!subNumber || !nameOffset) return 0;
  // Written only after both words were read, but before a name is looked for, so it can be set
  // although the result is 0.
  if (number != nullptr) *number = *subNumber;
  return copyChosen(chooseString(book_->reader(), *nameOffset, resolve(language)), buffer, size);
}

// Page books: only the memo sub page has content, and only for the table's
// own pages; the memo library is asked for the book page listed for it.
int BookSession::isExistSubPage(uint32_t table, uint32_t subPage, uint32_t page) const {
  return answer(
      table, 0, [&](const DictTable& d) { return d.subPageExists(subPage, page); },
      [&](const PageTable& p) {
        auto bookPage = memoBookPage(p, subPage, page);
        return bookPage ? memo_.exists(handle_, *bookPage) : 0;
      });
}

int BookSession::subPageSize(uint32_t table, uint32_t subPage, uint32_t page) const {
  return answer(
      table, 0, [&](const DictTable& d) { return asInt(d.subPageSize(subPage, page)); },
      [&](const PageTable& p) {
        auto bookPage = memoBookPage(p, subPage, page);
        return bookPage ? asInt(memo_.size(handle_, *bookPage)) : 0;
      });
}

int BookSession::subPage(uint32_t table, uint32_t subPage, uint32_t page, char* buffer, uint32_t size) const {
  return answer(
      table, 0, [&](const DictTable& d) { return d.subPage(subPage, page, buffer, size); },
      [&](const PageTable& p) {
        auto bookPage = memoBookPage(p, subPage, page);
        return bookPage ? memo_.content(handle_, *bookPage, buffer, size) : 0;
      });
}

// ---- Contents tree -----------------------------------------------------------

int BookSession::treeCount(uint32_t table) const {
  // Words 9 to 11 mean the same in every kind, so the tree calls need no header and skip answer().
  auto r = book_->table(table);
  return r ? asInt((*r)[kTableTreeCount]) : 0;
}

int BookSession::treeHasChildren(uint32_t table, uint32_t item) const {
  auto r = book_->table(table);
  return r && ContentsTree(book_->reader(), *r).hasChildren(item) ? 1 : 0;
}

int BookSession::treeChild(uint32_t table, uint32_t item) const {
  auto r = book_->table(table);
  return r ? asInt(ContentsTree(book_->reader(), *r).visibleChild(item)) : 0;
}

int BookSession::treeNextSibling(uint32_t table, uint32_t item) const {
  auto r = book_->table(table);
  return r ? asInt(ContentsTree(book_->reader(), *r).nextVisibleSibling(item)) : 0;
}

int BookSession::treeParent(uint32_t table, uint32_t item) const {
  auto r = book_->table(table);
  return r ? asInt(ContentsTree(book_->reader(), *r).parent(item)) : 0;
}

int BookSession::treeText(uint32_t table, uint32_t item, int language, char* buffer, uint32_t size) const {
  auto r = book_->table(table);
  if (!r) return 0;
  return copyChosen(ContentsTree(book_->reader(), *r).text(item, resolve(language)), buffer, size);
}

int BookSession::treeItemToPage(uint32_t table, uint32_t item) const {
  auto r = book_->table(table);
  // Page 0 exists, so the failure value is -1, unlike in the other tree calls.
  return r ? ContentsTree(book_->reader(), *r).page(item) : -1;
}

int BookSession::treePageToItem(uint32_t table, uint32_t page) const {
  auto r = book_->table(table);
  return r ? asInt(ContentsTree(book_->reader(), *r).itemOfPage(page)) : 0;
}

// ---- Table extras ------------------------------------------------------------

int BookSession::isAddInApp(uint32_t table, uint32_t mask) const {
  auto r = kind1Table(table);
  // One shared bit is enough: flags 4 pass with mask 6 but not with mask 3. The dictionary is
  // looked for only after that.
  if (!r || (mask & (*r)[kTableFlags]) == 0) return 0;
  return DictTable(lex_, (*r)[kTableDictClass]).available() ? 1 : 0;
}

int BookSession::levelInfo(uint32_t table, uint32_t index, void* block) const {
  auto r = kind1Table(table);
  if (!r || block == nullptr) return 0;
  // The list holds offsets, so the block takes a second read. The caller's block must have room
  // for 256 bytes and is written only when all of them were read.
  auto offset = book_->reader().arrayWord((*r)[kTableLevelInfo], index, "level-information list");
  if (!offset) return 0;
  auto bytes = book_->reader().bytes(*offset, kLevelInfoSize, "level-information block");
  if (!bytes) return 0;
  std::memcpy(block, bytes->data(), kLevelInfoSize);
  return 1;
}

// Returns the speller handle with the named function. Every refusal gives a null pair, so callers
// test the function alone.
template <typename Function>
std::pair<void*, Function> BookSession::spellerEntry(uint32_t table, const char* name) const {
  auto r = kind1Table(table);
  if (!r) return {};
  uint32_t dictClass = (*r)[kTableDictClass];
  bool english = (dictClass & 0xFF) == 1, seriesOne = ((dictClass >> 16) & 0xFF) == 1;
  // The second byte of the class is free: 0x00010301 passes, while 0x00010302 and 0x00020301 are
  // refused.
  if (!english || !seriesOne || (dictClass >> 24) != 0) return {};
  if (speller_ == nullptr) {
    using CreateHandle = void* (*)(uint32_t);
    // When creation fails the member stays null, and the next spelling call tries again.
    if (auto create = lex_.symbols().function<CreateHandle>("SCCreateHandleEx")) speller_ = create(dictClass);
  }
  if (speller_ == nullptr) return {};
  return {speller_, lex_.symbols().function<Function>(name)};
}

int BookSession::spellCorrection(uint32_t table, intptr_t a, intptr_t b, int byteValue) const {
  auto [handle, correct] = spellerEntry<int (*)(void*, intptr_t, intptr_t, uint8_t)>(table, "SCCorrection");
  // Only the low byte of byteValue is passed: 0x141 arrives as 0x41.
  return correct != nullptr ? correct(handle, a, b, static_cast<uint8_t>(byteValue)) : 0;
}

int BookSession::spellVerify(uint32_t table, intptr_t a, intptr_t b) const {
  auto [handle, verify] = spellerEntry<int (*)(void*, intptr_t, intptr_t)>(table, "SCVerify");
  return verify != nullptr ? verify(handle, a, b) : 0;
}

int BookSession::spellWildcard(uint32_t table, intptr_t a, intptr_t b, int byteValue, intptr_t d) const {
  // The symbol is found by name alone, so nothing checks this function type against the library's;
  // the two must be kept equal by hand.
  auto [handle, wildcard] = spellerEntry<int (*)(void*, intptr_t, intptr_t, uint8_t, intptr_t)>(table, "SCWildcard");
  return wildcard != nullptr ? wildcard(handle, a, b, static_cast<uint8_t>(byteValue), d) : 0;
}

}  // namespace bookcore
