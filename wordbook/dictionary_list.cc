/*
 * Builds the rows from those tables of the book that carry this application's flag, giving each
 * its class, languages, name and engine handle. load() fills the list, select() moves an index
 * over it, and the destructor frees what load() opened. load() appends without resetting, so it is
 * meant for one call per object.
 */
#include "dictionary_list.h"

#include "platform/code_page.h"
#include "platform/folders.h"
#include "platform/system_settings.h"

namespace wordbook {
namespace {

constexpr int kNameBytes = 64;

std::u16string tableName(HEBDBOOK book, int table, int language) {
  char buffer[kNameBytes] = {};
  const int copied = EBDGetTableName(book, table, language, buffer, kNameBytes);
  // The result is taken as the language the name is written in, so it, not the requested language,
  // picks the code page. Zero gives an empty name.
  if (copied == 0) return {};
  auto name = platform::toUtf16(platform::codePageOfLanguage(uint32_t(copied)), buffer);
  return name.ok() ? *name : std::u16string();
}

}  // namespace

int userInterfaceLanguage() {
  switch (platform::ansiCodePage()) {
    case 932: return 4;
    case 936: return 2;
    case 949: return 5;
    case 950: return 3;
    default: return 1;
  }
}

DictionaryList::~DictionaryList() {
  for (DictionaryRow& row : rows_) dicFreeHDICT(row.dictionary);
  if (book_ != nullptr) EBDCloseBook(book_);
}

void DictionaryList::load() {
  const std::filesystem::path folder = platform::programFolder() / "011300d2";
  (void)platform::createFolders(folder);
  const std::u16string path = platform::utf16FromUtf8((folder / "Kelo.ebd").string());
  HEBDBOOK book = nullptr;
  if (EBDOpenBook(reinterpret_cast<const EBDWChar*>(path.c_str()), &book) != EBD_OK) return;
  book_ = book;
  const int language = userInterfaceLanguage();
  const int tables = EBDGetTableCount(book_);
  // The limit counts accepted rows, so skipped tables do not use it up.
  for (int table = 0; table < tables && rows_.size() < kMaxRows; ++table) {
    if (EBDIsAddInApp(book_, table, EBD_APP_FLAG_WORDSEEK) == 0) continue;
    DictionaryRow row;
    row.dictionaryClass = EBDGetDictClass(book_, table);
    // Class 0x00010301, for example, gives headword language 1 and explanation language 3.
    row.headwordLanguage = uint8_t(row.dictionaryClass & 0xFF);
    row.explanationLanguage = uint8_t((row.dictionaryClass >> 8) & 0xFF);
    row.table = table;
    row.name = tableName(book_, table, language);
    row.dictionary = dicCreateHDICT(row.dictionaryClass);
    rows_.push_back(std::move(row));
  }
  if (!rows_.empty()) selected_ = 0;
}

void DictionaryList::select(int row) {
  if (row >= 0 && size_t(row) < rows_.size()) selected_ = row;
}

}  // namespace wordbook
