// The exported EBD functions: each translates its arguments and hands the
// work to BookSession or Book. No exception leaves this file.
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "BookCore.h"
#include "book_path.h"
#include "book_session.h"
#include "module_state.h"

namespace {

using bookcore::BookSession;

// The handle: the device's record first (the memo library reads the path
// from it), then our own part.
struct BookHandle {
  EBDBookRecord record;
  BookSession* session;
};
static_assert(offsetof(BookHandle, record) == 0);
static_assert(offsetof(EBDBookRecord, path) == 12);

BookSession* sessionOf(HEBDBOOK book) {
  return book == nullptr ? nullptr : reinterpret_cast<BookHandle*>(book)->session;
}

uint32_t asCount(int value) { return value < 0 ? UINT32_MAX : static_cast<uint32_t>(value); }
uint32_t asSize(int value) { return value < 0 ? 0 : static_cast<uint32_t>(value); }

// Runs body(session) when the handle is valid; `failure` otherwise or when
// anything throws (out of memory).
template <typename Body>
auto guarded(HEBDBOOK book, decltype(std::declval<Body>()(std::declval<BookSession&>())) failure, Body body) {
  BookSession* session = sessionOf(book);
  if (session == nullptr) return failure;
  try {
    return body(*session);
  } catch (...) {
    return failure;
  }
}

// Frees a handle that never reached the caller.
struct HandleDeleter {
  void operator()(BookHandle* handle) const {
    delete handle->session;
    delete handle;
  }
};

int openBook(const EBDWChar* path, HEBDBOOK* out) {
  if (path == nullptr || out == nullptr) return EBD_ERR_OPEN;
  bookcore::BookPath bookPath = bookcore::BookPath::fromUtf16(path);
  std::unique_ptr<BookHandle, HandleDeleter> handle(new (std::nothrow) BookHandle{});
  if (handle == nullptr) return EBD_ERR_MEMORY;
  if (!bookPath.fitsDeviceRecord()) return EBD_ERR_OPEN;
  std::memcpy(handle->record.path, bookPath.ansi().c_str(), bookPath.ansi().size() + 1);
  auto source = bookcore::FileSource::open(bookPath.host());
  if (source == nullptr) return EBD_ERR_OPEN;
  int descriptor = source->descriptor();
  auto book = std::make_unique<bookcore::Book>(std::move(source));
  auto header = book->header();
  if (!header || !header->hasMagic()) return EBD_ERR_OPEN;
  uint32_t kind = header->kind();
  bool knownKind = kind == 1 || kind == 2 || kind == 4;
  if (!knownKind || header->word(bookcore::layout::kHeaderFormatFlag) >= 2) return EBD_ERR_KIND;
  handle->record.file = static_cast<uint32_t>(descriptor);
  handle->record.kind = kind;
  handle->session = new (std::nothrow) BookSession(std::move(book), bookcore::lexSymbols(), bookcore::memoSymbols(),
                                                   &handle->record, &bookcore::languageDefaults);
  if (handle->session == nullptr) return EBD_ERR_MEMORY;
  *out = &handle.release()->record;
  return EBD_OK;
}

}  // namespace

extern "C" {

int EBDOpenBook(const EBDWChar* path, HEBDBOOK* book) {
  try {
    return openBook(path, book);
  } catch (...) {
    return EBD_ERR_MEMORY;
  }
}

int EBDCloseBook(HEBDBOOK book) {
  if (book == nullptr) return 0;
  auto* handle = reinterpret_cast<BookHandle*>(book);
  delete handle->session;  // frees the speller, closes the file
  delete handle;
  return 1;
}

int EBDGetBkName(HEBDBOOK book, int language, char* buffer, int size) {
  return guarded(book, 0, [&](BookSession& s) {
    auto chosen = s.book().bookName(s.resolve(language));
    if (chosen.language != 0) bookcore::copyText(chosen.text, buffer, asSize(size));
    return static_cast<int>(chosen.language);
  });
}

int EBDGetCaps(HEBDBOOK book, uint32_t* caps) {
  return guarded(book, 0, [&](BookSession& s) {
    auto words = s.book().caps();
    if (!words || caps == nullptr) return 0;
    std::copy(words->begin(), words->end(), caps);
    return 1;
  });
}

int EBDGetDefCharAttr(HEBDBOOK book, void* attributes) {
  return guarded(book, 0, [&](BookSession& s) {
    auto block = s.book().defaultCharAttr();
    if (!block || attributes == nullptr) return 0;
    std::memcpy(attributes, block->data(), block->size());
    return 1;
  });
}

int EBDBookSerial(HEBDBOOK book, uint32_t* serial) {
  return guarded(book, EBD_ERR_HEADER, [&](BookSession& s) {
    auto value = s.book().serial();
    if (!value || serial == nullptr) return EBD_ERR_HEADER;
    *serial = *value;
    return EBD_OK;
  });
}

int EBDExBookNoLength(HEBDBOOK book) {
  return guarded(book, 0, [&](BookSession& s) { return int(s.book().exBookNumberLength().valueOr(0)); });
}

int EBDExBookNo(HEBDBOOK book, unsigned char* buffer, int size) {
  return guarded(book, 0, [&](BookSession& s) {
    auto bytes = s.book().exBookNumber();
    if (!bytes || buffer == nullptr || asSize(size) < bytes->size()) return 0;
    std::memcpy(buffer, bytes->data(), bytes->size());
    return 1;
  });
}

int EBDGetLanguageCount(HEBDBOOK book) {
  return guarded(book, 0, [&](BookSession& s) { return int(s.book().languageCount().valueOr(0)); });
}

int EBDGetLanguage(HEBDBOOK book, int index) {
  return guarded(book, 0, [&](BookSession& s) { return int(s.book().language(asCount(index)).valueOr(0)); });
}

int EBDGetTableCount(HEBDBOOK book) {
  return guarded(book, 0, [&](BookSession& s) { return int(s.book().tableCount().valueOr(0)); });
}

int EBDGetTableLocal(HEBDBOOK book, int table) {
  return guarded(book, 0, [&](BookSession& s) {
    auto record = s.book().table(asCount(table));
    return record ? int((*record)[bookcore::layout::kTableLocale] & 0xFF) : 0;
  });
}

int EBDGetTableName(HEBDBOOK book, int table, int language, char* buffer, int size) {
  return guarded(book, 0,
                 [&](BookSession& s) { return s.tableName(asCount(table), language, false, buffer, asSize(size)); });
}

int EBDGetTableSimpleName(HEBDBOOK book, int table, int language, char* buffer, int size) {
  return guarded(book, 0,
                 [&](BookSession& s) { return s.tableName(asCount(table), language, true, buffer, asSize(size)); });
}

uint32_t EBDGetDictClass(HEBDBOOK book, int table) {
  return guarded(book, 0u, [&](BookSession& s) {
    auto record = s.book().table(asCount(table));
    return record ? (*record)[bookcore::layout::kTableDictClass] : 0u;
  });
}

int EBDGetPageCount(HEBDBOOK book) {
  return guarded(book, 0, [&](BookSession& s) { return int(s.book().pageCount().valueOr(0)); });
}

int EBDGetPageSize(HEBDBOOK book, int page) {
  return guarded(book, 0, [&](BookSession& s) {
    auto extent = s.book().page(asCount(page));
    return extent ? int(extent->size) : 0;
  });
}

int EBDGetPage(HEBDBOOK book, int page, char* buffer, int size) {
  return guarded(book, 0, [&](BookSession& s) {
    if (buffer == nullptr) return 0;
    auto bytes = s.book().pageBytes(asCount(page), asSize(size));
    if (!bytes) return 0;
    if (!bytes->empty()) std::memcpy(buffer, bytes->data(), bytes->size());
    return int(bytes->size());
  });
}

int EBDGetShelfLevel(HEBDBOOK book) {
  return guarded(book, 0, [&](BookSession& s) { return int(s.book().shelfCount().valueOr(0)); });
}

int EBDGetShelfLevelInfo(HEBDBOOK book, int index, int language, uint32_t* value, char* buffer, int size) {
  return guarded(book, 0, [&](BookSession& s) {
    auto item = s.book().shelfItem(asCount(index));
    if (!item) return 0;
    if (value != nullptr) *value = item->value;
    auto chosen = bookcore::chooseString(s.book().reader(), item->nameOffset, s.resolve(language));
    if (chosen.language != 0) bookcore::copyText(chosen.text, buffer, asSize(size));
    return int(chosen.language);
  });
}

uint32_t EBDGetBookPositionID(HEBDBOOK book) {
  return guarded(book, 0u, [&](BookSession& s) { return s.book().positionId().valueOr(0); });
}

int EBDGetFileName(HEBDBOOK book, char* buffer, int size) {
  if (book == nullptr) return 0;
  size_t length = strnlen(book->path, sizeof book->path - 1);
  if (buffer != nullptr && length < asSize(size)) std::memcpy(buffer, book->path, length + 1);
  return int(length);
}

// ---- Keyword search and table pages ----------------------------------------

int EBDGetTablePageCount(HEBDBOOK book, int table) {
  return guarded(book, 0, [&](BookSession& s) { return s.tablePageCount(asCount(table)); });
}
int EBDGetTablePageSize(HEBDBOOK book, int table, int page) {
  return guarded(book, 0, [&](BookSession& s) { return s.tablePageSize(asCount(table), asCount(page)); });
}
int EBDGetTablePage(HEBDBOOK book, int table, int page, char* buffer, int size) {
  return guarded(book, 0,
                 [&](BookSession& s) { return s.tablePage(asCount(table), asCount(page), buffer, asSize(size)); });
}
int EBDGetKeyCount(HEBDBOOK book, int table) {
  return guarded(book, 0, [&](BookSession& s) { return s.keyCount(asCount(table)); });
}
int EBDGetKeyWordLength(HEBDBOOK book, int table, int keyword) {
  return guarded(book, 0, [&](BookSession& s) { return s.keyWordLength(asCount(table), asCount(keyword)); });
}
int EBDGetKeyWord(HEBDBOOK book, int table, int keyword, char* buffer, int size) {
  return guarded(book, 0,
                 [&](BookSession& s) { return s.keyWord(asCount(table), asCount(keyword), buffer, asSize(size)); });
}
int EBDGetKeyPageNo(HEBDBOOK book, int table, int keyword) {
  return guarded(book, 0, [&](BookSession& s) { return s.keyPageNo(asCount(table), asCount(keyword)); });
}
int EBDGetKeyPageOffset(HEBDBOOK book, int table, int keyword) {
  return guarded(book, 0, [&](BookSession& s) { return s.keyPageOffset(asCount(table), asCount(keyword)); });
}
int EBDPageToKey(HEBDBOOK book, int table, int page) {
  return guarded(book, -1, [&](BookSession& s) { return s.pageToKey(asCount(table), asCount(page)); });
}
int EBDSearchKeyWord(HEBDBOOK book, int table, const char* key, int length) {
  return guarded(book, 0, [&](BookSession& s) { return s.searchKeyWord(asCount(table), key, length); });
}
int EBDIsExistWord(HEBDBOOK book, int table, const char* word) {
  return guarded(book, 0, [&](BookSession& s) { return s.isExistWord(asCount(table), word); });
}

// ---- Sub pages, contents tree and table extras ---------------------------

int EBDGetSubCount(HEBDBOOK book, int table) {
  return guarded(book, 0, [&](BookSession& s) { return s.subCount(asCount(table)); });
}
int EBDGetSubName(HEBDBOOK book, int table, int index, uint32_t* number, int language, char* buffer, int size) {
  return guarded(book, 0, [&](BookSession& s) {
    return s.subName(asCount(table), asCount(index), number, language, buffer, asSize(size));
  });
}
int EBDIsExistSubPage(HEBDBOOK book, int table, int subPage, int page) {
  return guarded(book, 0,
                 [&](BookSession& s) { return s.isExistSubPage(asCount(table), asCount(subPage), asCount(page)); });
}
int EBDGetSubPageSize(HEBDBOOK book, int table, int subPage, int page) {
  return guarded(book, 0,
                 [&](BookSession& s) { return s.subPageSize(asCount(table), asCount(subPage), asCount(page)); });
}
int EBDGetSubPage(HEBDBOOK book, int table, int subPage, int page, char* buffer, int size) {
  return guarded(book, 0, [&](BookSession& s) {
    return s.subPage(asCount(table), asCount(subPage), asCount(page), buffer, asSize(size));
  });
}

int EBDVPGetCount(HEBDBOOK book, int table) {
  return guarded(book, 0, [&](BookSession& s) { return s.treeCount(asCount(table)); });
}
int EBDVPGetRootItem(HEBDBOOK, int) { return 1; }
int EBDVPItemHasChildren(HEBDBOOK book, int table, int item) {
  return guarded(book, 0, [&](BookSession& s) { return s.treeHasChildren(asCount(table), asCount(item)); });
}
int EBDVPGetChildItem(HEBDBOOK book, int table, int item) {
  return guarded(book, 0, [&](BookSession& s) { return s.treeChild(asCount(table), asCount(item)); });
}
int EBDVPGetNextSiblingItem(HEBDBOOK book, int table, int item) {
  return guarded(book, 0, [&](BookSession& s) { return s.treeNextSibling(asCount(table), asCount(item)); });
}
int EBDVPGetParentItem(HEBDBOOK book, int table, int item) {
  return guarded(book, 0, [&](BookSession& s) { return s.treeParent(asCount(table), asCount(item)); });
}
int EBDVPGetItemText(HEBDBOOK book, int table, int item, int language, char* buffer, int size) {
  return guarded(book, 0, [&](BookSession& s) {
    return s.treeText(asCount(table), asCount(item), language, buffer, asSize(size));
  });
}
int EBDVPItemToPage(HEBDBOOK book, int table, int item) {
  return guarded(book, -1, [&](BookSession& s) { return s.treeItemToPage(asCount(table), asCount(item)); });
}
int EBDVPPageToItem(HEBDBOOK book, int table, int page) {
  return guarded(book, 0, [&](BookSession& s) { return s.treePageToItem(asCount(table), asCount(page)); });
}

int EBDIsAddInApp(HEBDBOOK book, int table, uint32_t mask) {
  return guarded(book, 0, [&](BookSession& s) { return s.isAddInApp(asCount(table), mask); });
}
int EBDGetDictLevelInfo(HEBDBOOK book, int table, int index, void* block) {
  return guarded(book, 0, [&](BookSession& s) { return s.levelInfo(asCount(table), asCount(index), block); });
}
int EBDSCCorrection(HEBDBOOK book, int table, intptr_t first, intptr_t second, int byteValue) {
  return guarded(book, 0, [&](BookSession& s) { return s.spellCorrection(asCount(table), first, second, byteValue); });
}
int EBDSCVerify(HEBDBOOK book, int table, intptr_t first, intptr_t second) {
  return guarded(book, 0, [&](BookSession& s) { return s.spellVerify(asCount(table), first, second); });
}
int EBDSCWildcard(HEBDBOOK book, int table, intptr_t first, intptr_t second, int byteValue, intptr_t fourth) {
  return guarded(book, 0,
                 [&](BookSession& s) { return s.spellWildcard(asCount(table), first, second, byteValue, fourth); });
}

}  // extern "C"
