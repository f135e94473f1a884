#include "book_writer.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "book_layout.h"
#include "keyword_order.h"

namespace bookcore {

using namespace layout;

namespace {

class Output {
 public:
  Output() : bytes_(kHeaderSize, 0) {}
  uint32_t offset() const { return static_cast<uint32_t>(bytes_.size()); }
  bool tooLarge() const { return bytes_.size() > UINT32_MAX; }
  void u8(uint32_t v) { bytes_.push_back(static_cast<uint8_t>(v)); }
  void u16(uint32_t v) { u8(v), u8(v >> 8); }
  void u32(uint32_t v) { u16(v), u16(v >> 16); }
  void raw(const void* data, size_t n) {
    auto* p = static_cast<const uint8_t*>(data);
    bytes_.insert(bytes_.end(), p, p + n);
  }
  void patch32(uint32_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes_[at + i] = static_cast<uint8_t>(v >> (8 * i));
  }
  std::vector<uint8_t> take() { return std::move(bytes_); }

 private:
  std::vector<uint8_t> bytes_;
};

class Writer {
 public:
  explicit Writer(const BookSpec& spec) : spec_(spec) {}
  Result<WrittenBook> run();

 private:
  bool pageBook() const { return spec_.kind != kKindDictionary; }
  uint32_t nameList(const NameList& names);
  uint32_t words(const std::vector<uint32_t>& values);
  void writePages();
  uint32_t writeTable(const TableSpec& table, size_t index);
  void writeKeywords(const TableSpec& table, std::array<uint32_t, kTableRecordWords>& record);
  void writeTree(const TableSpec& table, std::array<uint32_t, kTableRecordWords>& record);
  void fail(std::string what) {
    if (error_.empty()) error_ = std::move(what);
  }

  const BookSpec& spec_;
  Output out_;
  WrittenBook written_;
  std::string error_;
};

uint32_t Writer::nameList(const NameList& names) {
  if (names.size() > 255) fail("a name list has more than 255 entries");
  uint32_t at = out_.offset();
  out_.u8(static_cast<uint32_t>(names.size()));
  for (const NameEntry& entry : names) {
    if (entry.text.size() > 255) fail("a name is longer than 255 bytes: " + entry.text.substr(0, 40));
    out_.u8(entry.language);
    out_.u8(static_cast<uint32_t>(std::min<size_t>(entry.text.size(), 255)));
    out_.raw(entry.text.data(), std::min<size_t>(entry.text.size(), 255));
  }
  return at;
}

uint32_t Writer::words(const std::vector<uint32_t>& values) {
  uint32_t at = out_.offset();
  for (uint32_t v : values) out_.u32(v);
  return at;
}

void Writer::writePages() {
  for (const PageSpec& page : spec_.pages) {
    written_.pageOffsets.push_back(out_.offset());
    if (spec_.kind == kKindPrefixedPages) {
      if (page.prefix.size() > 0xFFFF) fail("a page prefix has more than 65535 words");
      out_.u16(static_cast<uint32_t>(page.prefix.size()));
      for (uint32_t word : page.prefix) out_.u32(word);
    }
    out_.u32(static_cast<uint32_t>(page.bytes.size()));
    out_.raw(page.bytes.data(), page.bytes.size());
  }
}

void Writer::writeKeywords(const TableSpec& table, std::array<uint32_t, kTableRecordWords>& record) {
  std::vector<size_t> order(table.keywords.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return compareKeywords(table.keywords[a].text.c_str(), table.keywords[b].text.c_str()) < 0;
  });
  std::vector<uint32_t> entries;
  std::vector<uint32_t> pageToKeyword(table.pages.size(), 0xFFFFFFFFu);
  for (size_t rank = 0; rank < order.size(); ++rank) {
    const KeywordSpec& keyword = table.keywords[order[rank]];
    if (keyword.tablePage >= table.pages.size()) {
      fail("keyword \"" + keyword.text + "\" names a page the table lacks");
      continue;
    }
    if (keyword.text.size() > 0xFFFF) fail("a keyword is longer than 65535 bytes");
    uint32_t& first = pageToKeyword[keyword.tablePage];
    if (first == 0xFFFFFFFFu) first = static_cast<uint32_t>(rank);
    entries.push_back(out_.offset());
    out_.u32(table.pages[keyword.tablePage]);
    out_.u32(keyword.pageOffset);
    out_.u32((static_cast<uint32_t>(keyword.text.size()) & 0xFFFFu) | uint32_t(keyword.type) << 24);
    out_.raw(keyword.text.data(), keyword.text.size() & 0xFFFFu);
  }
  record[kTablePageCount] = static_cast<uint32_t>(table.pages.size());
  record[kTablePageList] = table.pages.empty() ? 0 : words(table.pages);
  record[kTableKeywordCount] = static_cast<uint32_t>(entries.size());
  record[kTableKeywordIndex] = entries.empty() ? 0 : words(entries);
  record[kTablePageToKeyword] = pageToKeyword.empty() ? 0 : words(pageToKeyword);
  written_.keywordEntries.push_back(entries);
}

void Writer::writeTree(const TableSpec& table, std::array<uint32_t, kTableRecordWords>& record) {
  const auto& items = table.tree;
  written_.treeItems.emplace_back();
  if (items.empty()) return;
  size_t n = items.size();
  std::vector<uint32_t> previous(n, 0), next(n, 0), firstChild(n, 0);
  for (size_t i = 0; i < n; ++i) {
    uint32_t level = items[i].level;
    if ((i == 0 && level != 0) || (i > 0 && level > items[i - 1].level + 1)) {
      fail("tree item " + std::to_string(i + 1) + " is more than one level below the item before it");
      return;
    }
    // Nearest item above at this level or above it: a sibling or the parent.
    for (size_t j = i; j-- > 0;) {
      if (items[j].level == level) {
        previous[i] = static_cast<uint32_t>(j + 1);
        next[j] = static_cast<uint32_t>(i + 1);
        break;
      }
      if (items[j].level < level) {
        previous[i] = static_cast<uint32_t>(j + 1);
        firstChild[j] = static_cast<uint32_t>(i + 1);
        break;
      }
    }
  }
  std::vector<uint32_t> offsets;
  for (size_t i = 0; i < n; ++i) {
    offsets.push_back(out_.offset());
    out_.u32(items[i].bookPage ? *items[i].bookPage + 1 : 0);
    out_.u32(previous[i]);
    out_.u32(next[i]);
    out_.u32(firstChild[i]);
    NameList name = items[i].name;
    if (items[i].hidden) {
      std::erase_if(name, [](const NameEntry& e) { return e.language == 1; });
      name.insert(name.begin(), NameEntry{1, std::string(std::begin(kHiddenMarker), std::end(kHiddenMarker))});
    }
    nameList(name);
  }
  size_t pageCount = spec_.pages.size();
  for (size_t i = 0; i < n; ++i) {
    if (!items[i].bookPage) continue;
    uint32_t page = *items[i].bookPage;
    if (page >= spec_.pages.size() && page > kMaxTreePage) {
      fail("tree item " + std::to_string(i + 1) + " leads to page " + std::to_string(page) + ", beyond " +
           std::to_string(kMaxTreePage) + ", the last page a contents tree can lead to");
      return;
    }
    pageCount = std::max<size_t>(pageCount, page + size_t(1));
  }
  std::vector<uint32_t> pageToItem(pageCount, 0);
  for (size_t i = 0; i < n; ++i)
    if (items[i].bookPage && pageToItem[*items[i].bookPage] == 0)
      pageToItem[*items[i].bookPage] = static_cast<uint32_t>(i + 1);
  record[kTableTreeCount] = static_cast<uint32_t>(n);
  record[kTableTreeItems] = words(offsets);
  record[kTablePageToItem] = pageToItem.empty() ? 0 : words(pageToItem);
  written_.treeItems.back() = offsets;
}

uint32_t Writer::writeTable(const TableSpec& table, size_t index) {
  std::array<uint32_t, kTableRecordWords> record{};
  record[kTableLocale] = table.locale;
  record[kTableName] = nameList(table.name);
  std::vector<uint32_t> subItems;
  for (const SubPageSpec& sub : table.subPages) {
    subItems.push_back(sub.number);
    subItems.push_back(nameList(sub.name));
  }
  record[kTableSubCount] = static_cast<uint32_t>(table.subPages.size());
  record[kTableSubList] = subItems.empty() ? 0 : words(subItems);
  if (pageBook()) {
    writeKeywords(table, record);
  } else {
    written_.keywordEntries.emplace_back();
    record[kTableFlags] = table.flags;
    std::vector<uint32_t> blocks;
    for (const auto& block : table.levelInfo) {
      if (block.size() > kLevelInfoSize) fail("a level-information block is longer than 256 bytes");
      blocks.push_back(out_.offset());
      std::vector<uint8_t> padded(block.begin(), block.begin() + std::min<size_t>(block.size(), kLevelInfoSize));
      padded.resize(kLevelInfoSize, 0);
      out_.raw(padded.data(), padded.size());
    }
    record[kTableLevelInfo] = blocks.empty() ? 0 : words(blocks);
    record[kTableShortName] = table.shortName ? nameList(*table.shortName) : 0;
  }
  writeTree(table, record);
  record[kTableDictClass] = table.dictClass;
  uint32_t at = out_.offset();
  for (uint32_t word : record) out_.u32(word);
  (void)index;
  return at;
}

Result<WrittenBook> Writer::run() {
  std::array<uint32_t, 14> header{};  // words at 0..52
  header[kHeaderKind / 4] = spec_.kind;
  header[kHeaderFormatFlag / 4] = spec_.formatFlag;
  header[kHeaderViewType / 4] = spec_.viewType;
  header[kHeaderCapability / 4] = spec_.capability;
  header[kHeaderSerial / 4] = spec_.serial;
  header[kHeaderPositionId / 4] = spec_.positionId;
  header[kHeaderBookName / 4] = nameList(spec_.name);
  if (spec_.charAttr) {
    if (spec_.charAttr->size() > kCharAttrSize) fail("the default character attributes exceed 84 bytes");
    std::vector<uint8_t> block(*spec_.charAttr);
    block.resize(kCharAttrSize, 0);
    header[kHeaderCharAttr / 4] = out_.offset();
    out_.raw(block.data(), block.size());
  }
  if (spec_.exBookNumber) {
    if (spec_.exBookNumber->size() > 255) fail("the extended book number exceeds 255 bytes");
    header[kHeaderExBookNumber / 4] = out_.offset();
    out_.u8(static_cast<uint32_t>(spec_.exBookNumber->size()));
    out_.raw(spec_.exBookNumber->data(), std::min<size_t>(spec_.exBookNumber->size(), 255));
  }
  if (spec_.languages) {
    if (spec_.languages->size() > 255) fail("more than 255 languages");
    header[kHeaderLanguages / 4] = out_.offset();
    out_.u8(static_cast<uint32_t>(spec_.languages->size()));
    out_.raw(spec_.languages->data(), spec_.languages->size());
  }
  if (!spec_.shelves.empty()) {
    if (spec_.shelves.size() > 255) fail("more than 255 shelf levels");
    std::vector<uint32_t> names;
    for (const ShelfSpec& shelf : spec_.shelves) names.push_back(nameList(shelf.name));
    header[kHeaderShelfLevels / 4] = out_.offset();
    out_.u8(static_cast<uint32_t>(spec_.shelves.size()));
    for (size_t i = 0; i < spec_.shelves.size(); ++i) out_.u32(spec_.shelves[i].value), out_.u32(names[i]);
  }
  if (pageBook()) {
    writePages();
    header[kHeaderPages / 4] = out_.offset();
    out_.u32(static_cast<uint32_t>(spec_.pages.size()));
    for (uint32_t at : written_.pageOffsets) out_.u32(at);
  } else if (!spec_.pages.empty()) {
    fail("a book of kind 1 keeps no pages");
  }
  for (size_t i = 0; i < spec_.tables.size(); ++i) written_.tableRecords.push_back(writeTable(spec_.tables[i], i));
  if (spec_.tables.size() > 255) fail("more than 255 tables");
  if (!spec_.tables.empty()) {
    header[kHeaderTables / 4] = out_.offset();
    out_.u8(static_cast<uint32_t>(spec_.tables.size()));
    for (uint32_t at : written_.tableRecords) out_.u32(at);
  }
  if (out_.tooLarge()) fail("the book would be larger than 4 GiB");
  if (!error_.empty()) return rejected(error_);
  for (size_t i = 1; i < header.size(); ++i) out_.patch32(static_cast<uint32_t>(4 * i), header[i]);
  written_.bytes = out_.take();
  std::copy(std::begin(kMagic), std::end(kMagic), written_.bytes.begin());
  return std::move(written_);
}

}  // namespace

Result<WrittenBook> writeBook(const BookSpec& spec) { return Writer(spec).run(); }

}  // namespace bookcore
