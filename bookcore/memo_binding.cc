#include "memo_binding.h"

namespace bookcore {

int MemoBinding::exists(const void* book, uint32_t bookPage) const {
  auto number = symbols_.function<decltype(&::CBIGetMemoNumber)>("CBIGetMemoNumber");
  return number != nullptr && number(book, bookPage) != 0 ? 1 : 0;
}

template <typename Use>
auto MemoBinding::withMemo(const void* book, uint32_t bookPage, Use use) const -> decltype(use(HBOOKMEMO{})) {
  if (!exists(book, bookPage)) return {};
  auto open = symbols_.function<decltype(&::CBIGetMemoHandle)>("CBIGetMemoHandle");
  auto release = symbols_.function<decltype(&::CBIFreeMemoHandle)>("CBIFreeMemoHandle");
  if (open == nullptr) return {};
  HBOOKMEMO memo = open(book, bookPage, 0);
  if (memo == nullptr) return {};
  auto answer = use(memo);
  if (release != nullptr) release(memo);
  return answer;
}

uint32_t MemoBinding::size(const void* book, uint32_t bookPage) const {
  auto getSize = symbols_.function<decltype(&::CBIGetMemoSize)>("CBIGetMemoSize");
  if (getSize == nullptr) return 0;
  return withMemo(book, bookPage, [&](HBOOKMEMO memo) { return getSize(memo); });
}

int MemoBinding::content(const void* book, uint32_t bookPage, char* buffer, uint32_t size) const {
  auto getContent = symbols_.function<decltype(&::CBIGetMemoContent)>("CBIGetMemoContent");
  if (getContent == nullptr) return 0;
  return withMemo(book, bookPage, [&](HBOOKMEMO memo) { return getContent(memo, buffer, size); });
}

}  // namespace bookcore
