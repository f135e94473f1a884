// The BookMemo entry points over MemoFile. The memo file is read afresh for
// each handle, so edits show at once and nothing is held open.
#include <cstring>
#include <new>

#include "BookCore.h"
#include "BookMemo.h"
#include "book_path.h"
#include "memo_file.h"
#include "platform/code_page.h"

struct BookMemoHandle {
  std::string text;
};

namespace {

// The book's host file, from the path kept in BookCore's handle, found by
// the same rules BookCore opened it by.
std::filesystem::path bookPathOf(const void* book) {
  const auto* record = static_cast<const EBDBookRecord*>(book);
  std::string ansi(record->path, strnlen(record->path, sizeof record->path));
  return bookcore::hostPathOf(platform::utf8FromCodePage(platform::kCodePageAnsi, ansi).valueOr(ansi));
}

std::optional<std::string> memoOf(const void* book, uint32_t page) {
  if (book == nullptr) return std::nullopt;
  return bookmemo::MemoFile::forBook(bookPathOf(book)).memo(page);
}

}  // namespace

extern "C" {

uint32_t CBIGetMemoNumber(const void* book, uint32_t page) {
  try {
    return memoOf(book, page) ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

HBOOKMEMO CBIGetMemoHandle(const void* book, uint32_t page, uint32_t index) {
  try {
    auto memo = memoOf(book, page);
    if (!memo || index != 0) return nullptr;
    return new (std::nothrow) BookMemoHandle{std::move(*memo)};
  } catch (...) {
    return nullptr;
  }
}

uint32_t CBIGetMemoSize(HBOOKMEMO memo) { return memo == nullptr ? 0 : static_cast<uint32_t>(memo->text.size()); }

int CBIGetMemoContent(HBOOKMEMO memo, char* buffer, uint32_t size) {
  if (buffer == nullptr || size == 0) return 0;
  buffer[0] = '\0';
  if (memo == nullptr || memo->text.size() >= size) return 0;
  std::memcpy(buffer, memo->text.data(), memo->text.size() + 1);
  return 1;
}

int CBIFreeMemoHandle(HBOOKMEMO memo) {
  if (memo == nullptr) return 0;
  delete memo;
  return 1;
}

}  // extern "C"
