// The items of the entry page's "更多" submenu for one table page: item 0
// is the book's first sub-page item, which stands for the main page and is
// always listed; every later item is listed only when its sub page has
// content for the page. The names are the Traditional-Chinese ones.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "BookCore.h"

namespace wordseek {

struct SubPageItem {
  uint32_t id = 0;
  std::u16string name;
};

// At most `maxItems` items (as many as the submenu has command ids).
std::vector<SubPageItem> listSubPages(HEBDBOOK book, int table, int page, std::size_t maxItems);

}  // namespace wordseek
