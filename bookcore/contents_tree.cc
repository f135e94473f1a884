/*
 * Answers questions about the contents tree by reading item records from the book on demand,
 * keeping none between calls. Queries that start from an item number go through item(), which
 * checks the number and yields the links, page and name offset. The sibling and parent searches
 * follow those links under a Walk, so damaged links end in 0 instead of an endless loop.
 */
#include "contents_tree.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "string_list.h"

namespace bookcore {

using namespace layout;

namespace {
constexpr uint32_t kEnglish = 1;
}

Result<TreeItem> ContentsTree::item(uint32_t number) const {
  // Items count from 1 but the list from 0, so item 1 is entry 0; refusing 0 also keeps number - 1
  // from wrapping.
  if (number == 0 || number > count()) return damage("tree item", "number outside the tree");
  auto offset = reader_.arrayWord(record_[kTableTreeItems], number - 1, "tree item list");
  if (!offset) return offset.status();
  auto fixed = reader_.words(*offset, kTreeItemHeader / 4, "tree item");
  if (!fixed) return fixed.status();
  // The name list follows the fixed header, and its 32-bit offset would wrap to the start of the
  // file without this test.
  if (*offset > UINT32_MAX - kTreeItemHeader) return damage("tree item", "name offset overflows");
  // TreeField values are byte offsets while the record was read as 32-bit words, hence the
  // division by 4.
  auto field = [&](TreeField at) { return (*fixed)[at / 4]; };
  return TreeItem{field(kTreePagePlusOne), field(kTreePrevious), field(kTreeNext), field(kTreeFirstChild),
                  *offset + kTreeItemHeader};
}

bool ContentsTree::hasChildren(uint32_t number) const {
  auto it = item(number);
  return it && it->firstChild != 0;
}

int ContentsTree::hidden(uint32_t number) const {
  auto it = item(number);
  if (!it) return -1;
  ChosenString name = chooseString(reader_, it->nameOffset, kEnglish);
  // Without a readable name the item counts as neither hidden nor visible, and the walks stop
  // there with 0.
  if (name.language == 0) return -1;
  // The size is compared first, so memcmp never reads beyond a shorter name.
  return name.text.size() == sizeof kHiddenMarker &&
         std::memcmp(name.text.data(), kHiddenMarker, sizeof kHiddenMarker) == 0;
}

uint32_t ContentsTree::visibleChild(uint32_t number) const {
  auto it = item(number);
  if (!it || it->firstChild == 0) return 0;
  switch (hidden(it->firstChild)) {
    case 0: return it->firstChild;
    // A hidden first child still leads to its siblings, so the search goes on from it.
    case 1: return nextVisibleSibling(it->firstChild);
    default: return 0;
  }
}

// A walk ends at an item it has seen before (the links loop) or after as many
// steps as the file could hold item records, whichever comes first.
class ContentsTree::Walk {
 public:
  explicit Walk(const ContentsTree& tree)
      : limit_(std::min<uint64_t>(tree.count(), tree.reader_.size() / kTreeItemHeader)) {}
  // The step limit is tested before the insert, so the set stops growing once the limit is
  // reached.
  bool visit(uint32_t item) { return steps_++ < limit_ && seen_.insert(item).second; }

 private:
  uint64_t limit_;
  uint64_t steps_ = 0;
  std::unordered_set<uint32_t> seen_;
};

uint32_t ContentsTree::nextVisibleSibling(uint32_t number) const {
  uint32_t current = number;
  for (Walk walk(*this); walk.visit(current);) {
    auto it = item(current);
    if (!it || it->next == 0) return 0;
    switch (hidden(it->next)) {
      case 0: return it->next;
      case 1: current = it->next; break;
      default: return 0;
    }
  }
  return 0;  // the sibling links loop
}

uint32_t ContentsTree::parent(uint32_t number) const {
  uint32_t left = number;
  for (Walk walk(*this); walk.visit(left);) {
    auto it = item(left);
    if (!it || it->previous == 0) return 0;
    auto reached = item(it->previous);
    if (!reached) return 0;
    // Only a first child's previous link names its parent; a later child's names the sibling
    // before it. If item 2 has first child 5 and 5 is followed by 6, parent(6) steps back to 5,
    // then finds that 2 lists 5 as first child and returns 2.
    if (reached->firstChild == left) return it->previous;
    left = it->previous;
  }
  return 0;  // the previous links loop
}

ChosenString ContentsTree::text(uint32_t number, uint32_t language) const {
  auto it = item(number);
  if (!it) return {};
  return chooseString(reader_, it->nameOffset, language);
}

int32_t ContentsTree::page(uint32_t number) const {
  auto it = item(number);
  if (!it || it->pagePlusOne == 0) return -1;
  // The stored value is the page plus one, so 1 means page 0 and 0 is left to mean no page.
  return static_cast<int32_t>(it->pagePlusOne - 1);
}

uint32_t ContentsTree::itemOfPage(uint32_t bookPage) const {
  return reader_.arrayWord(record_[kTablePageToItem], bookPage, "page-to-item list").valueOr(0);
}

}  // namespace bookcore
