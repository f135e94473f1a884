/*
 * Reads a book description line by line into a BookSpec. A section line appends a new element to
 * the spec and selects it, and the statements after it change the last element of that kind, so
 * the order of the lines carries meaning. The first fault is kept with its file and line and ends
 * the reading. Rules that need the whole text, such as required keys and links from contents items
 * to pages, are checked once at the end.
 */
#include "description_parser.h"

#include <optional>
#include <vector>

#include "description_values.h"
#include "platform/code_page.h"

namespace bookcompile {

using bookcore::BookSpec;
using bookcore::NameEntry;
using bookcore::NameList;
using bookcore::rejected;
using bookcore::Result;
using bookcore::Status;
using bookcore::TableSpec;

namespace {

class Parser {
 public:
  explicit Parser(std::string fileName) : fileName_(std::move(fileName)) {}
  Result<BookSpec> run(std::string_view text);

 private:
  // kNone holds until the first section line; a statement met there is refused.
  enum class Section { kNone, kBook, kShelf, kTable, kSubPage, kPage, kItem };

  // Only the first message is kept, so code may carry on after a failure and fail again without
  // hiding the real cause. The text reads like "name:12: message".
  void fail(const std::string& message) {
    if (error_.empty()) error_ = fileName_ + ":" + std::to_string(line_) + ": " + message;
  }
  bool failed() const { return !error_.empty(); }

  void openSection(std::string_view name);
  void statement(std::string_view key, const std::vector<std::string_view>& args, std::string_view value);
  void bookStatement(std::string_view key, const std::vector<std::string_view>& args, std::string_view value);
  void tableStatement(std::string_view key, const std::vector<std::string_view>& args, std::string_view value);
  void pageStatement(std::string_view key, const std::vector<std::string_view>& args, std::string_view value);
  void itemStatement(std::string_view key, const std::vector<std::string_view>& args, std::string_view value);
  bool nameStatement(std::string_view key, const std::vector<std::string_view>& args, std::string_view value,
                     NameList& list);
  void finish();

  // The value, or nothing after failing with its fault at this line.
  template <typename T>
  std::optional<T> required(Result<T> value);
  std::optional<uint32_t> requireNumber(std::string_view value);
  uint32_t tableCodePage() const;

  std::string fileName_;
  // Counts from 1. finish() sets it back to an item's own line before checking that item.
  size_t line_ = 0;
  std::string error_;
  Section section_ = Section::kNone;
  bool sawBook_ = false;
  bool sawKind_ = false;
  BookSpec spec_;
  // This and tableCodePages_ run parallel to spec_.tables; openSection() extends all three
  // together.
  std::vector<bool> tableHasLocale_;
  // 0 stands for no codepage statement; the table's locale then decides.
  std::vector<uint32_t> tableCodePages_;
  // One entry for each [item] of the whole book, in reading order across the tables.
  std::vector<size_t> itemLines_;
};

// Unwraps a Result for the statement methods: on failure the message is already recorded, and the
// caller only has to stop using the value.
template <typename T>
std::optional<T> Parser::required(Result<T> value) {
  if (!value) {
    fail(value.status().message());
    return std::nullopt;
  }
  return std::move(value.value());
}

std::optional<uint32_t> Parser::requireNumber(std::string_view value) {
  auto n = number(value);
  if (!n) fail("\"" + std::string(value) + "\" is not a number");
  return n;
}

// Needs at least one table, which openSection() ensures before it lets a [page] begin.
uint32_t Parser::tableCodePage() const { return tableCodePages_.back(); }

void Parser::openSection(std::string_view name) {
  bool needTable = name == "sub-page" || name == "page" || name == "item";
  if (name == "book") {
    // As [book] cannot be opened twice and must come first, its kind is settled before any page is
    // read.
    if (sawBook_) return fail("a second [book] section");
    sawBook_ = true;
    section_ = Section::kBook;
    return;
  }
  if (!sawBook_) return fail("the description must start with [book]");
  // This check is what makes the tables.back() calls in the page, item and sub-page statements
  // valid.
  if (needTable && spec_.tables.empty()) return fail("[" + std::string(name) + "] before any [table]");
  if (name == "shelf") {
    spec_.shelves.emplace_back();
    section_ = Section::kShelf;
  } else if (name == "table") {
    // Tested before adding, so the 255th table is accepted and the 256th refused.
    if (spec_.tables.size() == 255) return fail("more than 255 tables");
    spec_.tables.emplace_back();
    tableHasLocale_.push_back(false);
    tableCodePages_.push_back(0);
    section_ = Section::kTable;
  } else if (name == "sub-page") {
    spec_.tables.back().subPages.emplace_back();
    section_ = Section::kSubPage;
  } else if (name == "page") {
    TableSpec& table = spec_.tables.back();
    // Pages sit in one list for the whole book, and a table keeps only their indexes. If the first
    // table has three pages, the next table's first page is book page 3, stored as that table's
    // entry 0.
    table.pages.push_back(static_cast<uint32_t>(spec_.pages.size()));
    spec_.pages.emplace_back();
    section_ = Section::kPage;
  } else if (name == "item") {
    spec_.tables.back().tree.emplace_back();
    itemLines_.push_back(line_);
    section_ = Section::kItem;
  } else {
    fail("unknown section [" + std::string(name) + "]");
  }
}

bool Parser::nameStatement(std::string_view key, const std::vector<std::string_view>& args, std::string_view value,
                           NameList& list) {
  if (args.size() != 1) {
    fail(std::string(key) + " needs one language, e.g. \"" + std::string(key) + " en = ...\"");
    return true;
  }
  auto code = language(args[0]);
  if (!code) {
    fail("\"" + std::string(args[0]) + "\" is not a language (1-5, en, zhs, zht, ja, ko)");
    return true;
  }
  // A name is encoded by its own language, not by the table's code page, so one list can mix
  // encodings.
  auto text = required(encodeText(value, platform::codePageOfLanguage(*code)));
  if (!text) return true;
  // The limit counts encoded bytes, not characters: 128 double-byte characters make 256 and are
  // refused.
  if (text->size() > 255) {
    fail("a name is longer than 255 bytes");
    return true;
  }
  // Entries are appended without a search, so a second name in the same language is kept beside
  // the first.
  list.push_back(NameEntry{*code, *text});
  return true;
}

void Parser::bookStatement(std::string_view key, const std::vector<std::string_view>& args, std::string_view value) {
  // Leaves the field alone when the value is no number; the failure is recorded by then, so a
  // range check that follows cannot replace its message.
  auto setNumber = [&](uint32_t& field) {
    if (auto n = requireNumber(value)) field = *n;
  };
  if (key == "name") {
    nameStatement(key, args, value, spec_.name);
  } else if (key == "kind") {
    setNumber(spec_.kind);
    if (spec_.kind != 1 && spec_.kind != 2 && spec_.kind != 4) fail("kind must be 1, 2 or 4");
    sawKind_ = true;
  } else if (key == "format") {
    setNumber(spec_.formatFlag);
    if (spec_.formatFlag > 1) fail("format must be 0 or 1");
  } else if (key == "view-type") {
    setNumber(spec_.viewType);
  } else if (key == "capability") {
    setNumber(spec_.capability);
  } else if (key == "serial") {
    setNumber(spec_.serial);
  } else if (key == "position") {
    setNumber(spec_.positionId);
  } else if (key == "ex-book-number") {
    auto bytes = required(encodeText(value, kNoConversion));
    if (bytes && bytes->size() > 255) fail("the extended book number is longer than 255 bytes");
    if (bytes) spec_.exBookNumber = *bytes;
  } else if (key == "languages") {
    // Gathered separately and assigned at the end, so a second languages line replaces the first
    // instead of adding to it.
    std::vector<uint8_t> codes;
    for (auto w : words(value)) {
      auto code = language(w);
      if (!code) return fail("\"" + std::string(w) + "\" is not a language");
      codes.push_back(*code);
    }
    spec_.languages = codes;
  } else if (key == "char-attr") {
    if (value == "none") {
      spec_.charAttr.reset();
    } else if (auto bytes = required(hexBytes(value, 84))) {
      spec_.charAttr = *bytes;
    }
  } else {
    fail("unknown key \"" + std::string(key) + "\" in [book]");
  }
}

void Parser::tableStatement(std::string_view key, const std::vector<std::string_view>& args, std::string_view value) {
  TableSpec& table = spec_.tables.back();
  if (key == "name") {
    nameStatement(key, args, value, table.name);
  } else if (key == "short-name") {
    // The list comes into being with the first short-name line, and finish() takes its mere
    // presence as use of the key.
    if (!table.shortName) table.shortName = NameList{};
    nameStatement(key, args, value, *table.shortName);
  } else if (key == "locale") {
    if (auto n = requireNumber(value)) table.locale = *n;
    tableHasLocale_.back() = true;
  } else if (key == "class") {
    if (auto n = requireNumber(value)) table.dictClass = *n;
  } else if (key == "flags") {
    if (auto n = requireNumber(value)) table.flags = *n;
  } else if (key == "codepage") {
    auto n = requireNumber(value);
    if (n && !platform::isSupportedCodePage(*n)) return fail("code page " + std::to_string(*n) + " is not offered");
    if (n) tableCodePages_.back() = *n;
  } else if (key == "level-info") {
    // Each level-info line adds one more block; earlier ones stay.
    if (auto bytes = required(hexBytes(value, 256))) table.levelInfo.push_back(*bytes);
  } else {
    fail("unknown key \"" + std::string(key) + "\" in [table]");
  }
}

void Parser::pageStatement(std::string_view key, const std::vector<std::string_view>& args, std::string_view value) {
  TableSpec& table = spec_.tables.back();
  bookcore::PageSpec& page = spec_.pages.back();
  // An explicit code page wins; otherwise the low byte of the locale is taken as the language, so
  // 0x0404 gives 4. Table statements cannot follow the table's pages, since [table] would open a
  // new one, so both values are final here.
  uint32_t codePage = tableCodePage() != 0 ? tableCodePage() : platform::codePageOfLanguage(table.locale & 0xFF);
  if (key == "line" || key == "text") {
    auto bytes = required(encodeText(value, codePage));
    if (!bytes) return;
    // Statements add to the page in order: a line "ab" followed by a text "c" gives ab, CR LF, c.
    page.bytes += *bytes;
    if (key == "line") page.bytes += "\r\n";
  } else if (key == "keyword") {
    bookcore::KeywordSpec keyword;
    // The page is counted within its table, not within the book: under the table's third [page]
    // this is 2, whatever the earlier tables hold.
    keyword.tablePage = static_cast<uint32_t>(table.pages.size() - 1);
    for (auto arg : args) {
      // An argument such as at:120 splits into the name "at" and the number 120. Without a colon
      // the number stays empty, and the argument is refused below.
      size_t colon = arg.find(':');
      auto name = arg.substr(0, colon);
      auto n = colon == std::string_view::npos ? std::nullopt : number(arg.substr(colon + 1));
      if (!n || (name != "type" && name != "at")) return fail("keyword arguments are type:N and at:N");
      if (name == "type") {
        if (*n > 255) return fail("a keyword type is a byte (0-255)");
        keyword.type = static_cast<uint8_t>(*n);
      } else {
        keyword.pageOffset = *n;
      }
    }
    auto text = required(encodeText(value, codePage));
    if (!text) return;
    if (text->empty()) return fail("an empty keyword");
    if (text->size() > 0xFFFF) return fail("a keyword is longer than 65535 bytes");
    keyword.text = *text;
    // Reached only after all checks, so a refused keyword leaves nothing in the table.
    table.keywords.push_back(keyword);
  } else if (key == "prefix") {
    // The kind is known here because [book] comes first. If it was left out it is still 0, and the
    // prefix is refused at this point.
    if (spec_.kind != 4) return fail("only pages of kind-4 books have prefix words");
    for (auto w : words(value)) {
      auto n = requireNumber(w);
      if (!n) return;
      page.prefix.push_back(*n);
    }
  } else {
    fail("unknown key \"" + std::string(key) + "\" in [page]");
  }
}

void Parser::itemStatement(std::string_view key, const std::vector<std::string_view>& args, std::string_view value) {
  bookcore::TreeItemSpec& item = spec_.tables.back().tree.back();
  if (key == "name") {
    nameStatement(key, args, value, item.name);
  } else if (key == "level") {
    if (auto n = requireNumber(value)) item.level = *n;
  } else if (key == "page") {
    // The number is not compared with the pages yet, because an item may lead to a page that is
    // described further down.
    if (auto n = requireNumber(value)) item.bookPage = *n;
  } else if (key == "hidden") {
    if (value != "yes" && value != "no") return fail("hidden is yes or no");
    item.hidden = value == "yes";
  } else {
    fail("unknown key \"" + std::string(key) + "\" in [item]");
  }
}

void Parser::statement(std::string_view key, const std::vector<std::string_view>& args, std::string_view value) {
  // Shelves and sub-pages have just two keys each and are handled in place; the other sections
  // have methods of their own.
  switch (section_) {
    case Section::kNone: return fail("the description must start with [book]");
    case Section::kBook: return bookStatement(key, args, value);
    case Section::kShelf:
      if (key == "value") {
        if (auto n = requireNumber(value)) spec_.shelves.back().value = *n;
        return;
      }
      if (key == "name") {
        nameStatement(key, args, value, spec_.shelves.back().name);
        return;
      }
      return fail("unknown key \"" + std::string(key) + "\" in [shelf]");
    case Section::kTable: return tableStatement(key, args, value);
    case Section::kSubPage:
      if (key == "number") {
        if (auto n = requireNumber(value)) spec_.tables.back().subPages.back().number = *n;
        return;
      }
      if (key == "name") {
        nameStatement(key, args, value, spec_.tables.back().subPages.back().name);
        return;
      }
      return fail("unknown key \"" + std::string(key) + "\" in [sub-page]");
    case Section::kPage: return pageStatement(key, args, value);
    case Section::kItem: return itemStatement(key, args, value);
  }
}

// Checks what no single line can show. It runs only after every line was read without a fault, so
// the parallel vectors are complete.
void Parser::finish() {
  if (!sawBook_) return fail("the description has no [book] section");
  if (!sawKind_) return fail("[book] needs a kind");
  bool pageBook = spec_.kind != 1;
  // Runs on through all tables, in step with itemLines_, while i starts again for each table.
  size_t itemIndex = 0;
  for (size_t t = 0; t < spec_.tables.size(); ++t) {
    const TableSpec& table = spec_.tables[t];
    // A table's own faults are reported by its number, counted from 0.
    std::string which = "table " + std::to_string(t);
    if (!tableHasLocale_[t]) return fail(which + " needs a locale");
    if (!pageBook && !table.pages.empty()) return fail(which + ": a book of kind 1 keeps no [page] sections");
    if (pageBook && (table.flags != 0 || table.shortName || !table.levelInfo.empty()))
      return fail(which + ": flags, short-name and level-info belong to kind-1 books");
    for (size_t i = 0; i < table.tree.size(); ++i, ++itemIndex) {
      const auto& item = table.tree[i];
      line_ = itemLines_[itemIndex];
      // The first item must be at level 0, and each later one at most one deeper than the item
      // before it; going back up may skip levels. Levels 0, 1, 2, 0 pass, while 0, 2 fails.
      if ((i == 0 && item.level != 0) || (i > 0 && item.level > table.tree[i - 1].level + 1))
        return fail("this item is more than one level below the item before it");
      // Only page books are held to their own page count. A kind-1 book has no pages here to
      // compare with, so the limit below is the one that applies to it.
      if (pageBook && item.bookPage && *item.bookPage >= spec_.pages.size())
        return fail("page " + std::to_string(*item.bookPage) + " is not a book page");
      if (item.bookPage && *item.bookPage > bookcore::kMaxTreePage)
        return fail("page " + std::to_string(*item.bookPage) + " is beyond " + std::to_string(bookcore::kMaxTreePage) +
                    ", the last page a contents tree can lead to");
    }
  }
}

Result<BookSpec> Parser::run(std::string_view text) {
  // 0 is not among the accepted kinds, so it cannot pass for a chosen one.
  spec_.kind = 0;
  size_t start = 0;
  while (start < text.size() && !failed()) {
    size_t end = text.find('\n', start);
    // The last line may lack its newline; start then moves past the end and the loop stops.
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = trim(text.substr(start, end - start));
    start = end + 1;
    // Counted before blank lines and # comments are skipped, so messages match the line numbers of
    // the file.
    ++line_;
    if (line.empty() || line.front() == '#') continue;
    if (line.front() == '[') {
      // This also turns away a line holding only "[", so the size() - 2 below cannot drop under
      // zero.
      if (line.back() != ']') {
        fail("a section line must end with ]");
        break;
      }
      openSection(trim(line.substr(1, line.size() - 2)));
      continue;
    }
    // The first = divides the line, so a value may contain further ones.
    size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      fail("expected KEY = VALUE");
      break;
    }
    // In "keyword type:2 at:10 = abc" the first word is the key, the next two become its
    // arguments, and abc is the value.
    auto head = words(line.substr(0, equals));
    if (head.empty()) {
      fail("a statement needs a key before =");
      break;
    }
    std::vector<std::string_view> args(head.begin() + 1, head.end());
    statement(head[0], args, trim(line.substr(equals + 1)));
  }
  // Skipped after a fault, since an incomplete spec would fail its checks for the wrong reasons.
  if (!failed()) finish();
  if (failed()) return rejected(error_);
  return spec_;
}

}  // namespace

// Each call uses a fresh Parser, so nothing carries over between descriptions. The file name
// serves only the messages; no file is opened here.
Result<BookSpec> parseDescription(std::string_view text, const std::string& fileName) {
  return Parser(fileName).run(text);
}

}  // namespace bookcompile
