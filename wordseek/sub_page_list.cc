/*
 * Walks a table's sub-page items in index order and collects those that apply to one page. An item
 * skipped for lack of content does not count towards `maxItems`.
 */
#include "sub_page_list.h"

#include "book_text.h"

namespace wordseek {

namespace {

constexpr int kNameLanguage = 3;  // Traditional Chinese
constexpr int kNameSize = 40;

}  // namespace

std::vector<SubPageItem> listSubPages(HEBDBOOK book, int table, int page, std::size_t maxItems) {
  std::vector<SubPageItem> items;
  for (int index = 0, count = EBDGetSubCount(book, table); index < count && items.size() < maxItems; ++index) {
    SubPageItem item;
    // Zeroed for each item, so a call that writes nothing leaves an empty name, not the previous
    // item's.
    char name[kNameSize] = {};
    EBDGetSubName(book, table, index, &item.id, kNameLanguage, name, kNameSize);
    if (index > 0 && EBDIsExistSubPage(book, table, int(item.id), page) == 0) continue;
    item.name = fromBookText(name);
    items.push_back(std::move(item));
  }
  return items;
}

}  // namespace wordseek
