// The catalogue of a book through the exported functions, on books written
// by the real writer.
#include <gtest/gtest.h>

#include <cstring>

#include "book_layout.h"
#include "book_test_support.h"
#include "string_list.h"

namespace bookcore {
namespace {

using testing::OpenedBook;
using testing::TempFolder;

const std::string kBig5Name = "\xa7\xd6\xc4\xb6";  // two Big5 characters
const std::string kGbName = "\xbf\xec\xd2\xeb";

BookSpec catalogueBook() {
  BookSpec spec;
  spec.kind = 2;
  spec.serial = 0x1234;
  spec.positionId = 77;
  spec.viewType = 255;
  spec.capability = 9;
  spec.name = {{1, "Fruit Book"}, {3, kBig5Name}, {2, kGbName}};
  spec.charAttr = std::vector<uint8_t>{0x7F, 0, 1, 136};
  spec.exBookNumber = std::string("EX-0042");
  spec.languages = std::vector<uint8_t>{3, 2, 1};
  spec.shelves = {{10, {{1, "Fruit"}}}, {20, {}}};
  spec.pages = {{"first page", {}}, {"second", {}}};
  TableSpec table;
  table.locale = 0x201;
  table.dictClass = 0x00010301;
  table.name = {{3, kBig5Name}, {1, "Table"}};
  table.pages = {0, 1};
  spec.tables = {table};
  return spec;
}

class CatalogueTest : public ::testing::Test {
 protected:
  std::filesystem::path write(const BookSpec& spec, const char* name = "book.ebd") {
    auto path = folder_.path() / name;
    testing::writeFile(path, testing::mustWrite(spec).bytes);
    return path;
  }
  TempFolder folder_;
};

TEST_F(CatalogueTest, OpenAnswersByKindFlagAndMagic) {
  struct Case {
    uint32_t kind;
    uint32_t flag;
    int expected;
  } cases[] = {
      {1, 0, EBD_OK},       {2, 1, EBD_OK},       {4, 0, EBD_OK},       {3, 0, EBD_ERR_KIND},
      {0, 0, EBD_ERR_KIND}, {2, 2, EBD_ERR_KIND}, {5, 1, EBD_ERR_KIND},
  };
  for (const auto& c : cases) {
    BookSpec spec;
    spec.kind = c.kind;
    spec.formatFlag = c.flag;
    OpenedBook book(write(spec));
    EXPECT_EQ(book.result(), c.expected) << "kind " << c.kind << " flag " << c.flag;
    EXPECT_EQ(book.get() != nullptr, c.expected == EBD_OK);
  }
}

TEST_F(CatalogueTest, OpenRejectsShortFilesWrongMagicAndMissingFiles) {
  auto bytes = testing::mustWrite(catalogueBook()).bytes;
  auto shortPath = folder_.path() / "short.ebd";
  testing::writeFile(shortPath, std::vector<uint8_t>(bytes.begin(), bytes.begin() + 511));
  EXPECT_EQ(OpenedBook(shortPath).result(), EBD_ERR_OPEN);

  auto badMagic = bytes;
  badMagic[3] = 'X';
  auto badPath = folder_.path() / "magic.ebd";
  testing::writeFile(badPath, badMagic);
  EXPECT_EQ(OpenedBook(badPath).result(), EBD_ERR_OPEN);

  EXPECT_EQ(OpenedBook(folder_.path() / "missing.ebd").result(), EBD_ERR_OPEN);
  EXPECT_EQ(OpenedBook(folder_.path()).result(), EBD_ERR_OPEN);  // a folder is no book

  HEBDBOOK untouched = reinterpret_cast<HEBDBOOK>(0x1);
  auto wide = testing::utf16Path(shortPath);
  EXPECT_EQ(EBDOpenBook(wide.data(), &untouched), EBD_ERR_OPEN);
  EXPECT_EQ(untouched, reinterpret_cast<HEBDBOOK>(0x1));
}

TEST_F(CatalogueTest, HeaderWordsAndBlocks) {
  OpenedBook book(write(catalogueBook()));
  ASSERT_EQ(book.result(), EBD_OK);
  uint32_t caps[4] = {};
  EXPECT_EQ(EBDGetCaps(book.get(), caps), 1);
  EXPECT_EQ(caps[0], 2u);
  EXPECT_EQ(caps[1], 0u);
  EXPECT_EQ(caps[2], 255u);
  EXPECT_EQ(caps[3], 9u);
  uint32_t serial = 0;
  EXPECT_EQ(EBDBookSerial(book.get(), &serial), 0);
  EXPECT_EQ(serial, 0x1234u);
  EXPECT_EQ(EBDGetBookPositionID(book.get()), 77u);
  uint8_t attributes[84];
  std::memset(attributes, 0xEE, sizeof attributes);
  EXPECT_EQ(EBDGetDefCharAttr(book.get(), attributes), 1);
  EXPECT_EQ(attributes[0], 0x7F);
  EXPECT_EQ(attributes[3], 136);
  EXPECT_EQ(attributes[83], 0);
  EXPECT_EQ(EBDGetLanguageCount(book.get()), 3);
  EXPECT_EQ(EBDGetLanguage(book.get(), 0), 3);
  EXPECT_EQ(EBDGetLanguage(book.get(), 2), 1);
  EXPECT_EQ(EBDGetLanguage(book.get(), 3), 0);
  EXPECT_EQ(EBDGetLanguage(book.get(), -1), 0);
  EXPECT_EQ(EBDGetTableCount(book.get()), 1);
  EXPECT_EQ(EBDGetTableLocal(book.get(), 0), 1);  // low byte only
  EXPECT_EQ(EBDGetDictClass(book.get(), 0), 0x00010301u);
  EXPECT_EQ(EBDGetDictClass(book.get(), 1), 0u);
}

TEST_F(CatalogueTest, ExtendedBookNumberNeedsRoomForAllItsBytes) {
  BookSpec spec = catalogueBook();
  spec.exBookNumber = std::string(70, 'n');
  OpenedBook book(write(spec));
  EXPECT_EQ(EBDExBookNoLength(book.get()), 70);
  unsigned char buffer[80] = {};
  EXPECT_EQ(EBDExBookNo(book.get(), buffer, 64), 0);
  EXPECT_EQ(EBDExBookNo(book.get(), buffer, 70), 1);
  EXPECT_EQ(buffer[69], 'n');
  EXPECT_EQ(buffer[70], 0);  // no NUL is added

  spec.exBookNumber.reset();
  OpenedBook without(write(spec, "without.ebd"));
  EXPECT_EQ(EBDExBookNoLength(without.get()), 0);
  EXPECT_EQ(EBDExBookNo(without.get(), buffer, 64), 0);
}

TEST_F(CatalogueTest, NamesPreferTheLanguageThenEnglishThenTheFirst) {
  OpenedBook book(write(catalogueBook()));
  char buffer[64];
  EXPECT_EQ(EBDGetBkName(book.get(), 2, buffer, sizeof buffer), 2);
  EXPECT_EQ(std::string(buffer), kGbName);
  EXPECT_EQ(EBDGetBkName(book.get(), 5, buffer, sizeof buffer), 1);
  EXPECT_EQ(std::string(buffer), "Fruit Book");
  // A name longer than the buffer is cut to size - 1 bytes.
  EXPECT_EQ(EBDGetBkName(book.get(), 1, buffer, 6), 1);
  EXPECT_EQ(std::string(buffer), "Fruit");
  EXPECT_EQ(EBDGetTableName(book.get(), 0, 1, buffer, sizeof buffer), 1);
  EXPECT_EQ(std::string(buffer), "Table");
  EXPECT_EQ(EBDGetTableName(book.get(), 1, 1, buffer, sizeof buffer), 0);

  BookSpec spec = catalogueBook();
  spec.name = {{4, "\x83\x65"}, {1, "English"}, {5, "\xb0\xa1"}};
  OpenedBook japanese(write(spec, "japanese.ebd"));
  EXPECT_EQ(EBDGetBkName(japanese.get(), 3, buffer, sizeof buffer), 1);
  EXPECT_EQ(std::string(buffer), "English");
  spec.name = {{4, "\x83\x65"}, {5, "\xb0\xa1"}};
  OpenedBook noEnglish(write(spec, "noenglish.ebd"));
  EXPECT_EQ(EBDGetBkName(noEnglish.get(), 3, buffer, sizeof buffer), 4);
  spec.name = {};
  OpenedBook empty(write(spec, "empty.ebd"));
  EXPECT_EQ(EBDGetBkName(empty.get(), 3, buffer, sizeof buffer), 0);
}

TEST_F(CatalogueTest, DefaultLanguageFollowsRegistryThenAnsiCodePage) {
  struct Case {
    uint32_t registry;
    uint32_t codePage;
    uint32_t expected;
  } cases[] = {
      {0, 950, 3}, {2, 950, 2}, {5, 950, 5}, {1, 936, 2}, {6, 932, 4}, {0, 949, 5}, {0, 1252, 1}, {0, 437, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(resolveLanguage(0, LanguageDefaults{c.registry, c.codePage}), c.expected)
        << c.registry << "/" << c.codePage;
  EXPECT_EQ(resolveLanguage(1, LanguageDefaults{2, 936}), 1u);

  // The test's system: ANSI code page 950 and no registry value.
  OpenedBook book(write(catalogueBook()));
  char buffer[64];
  EXPECT_EQ(EBDGetBkName(book.get(), 0, buffer, sizeof buffer), 3);
  EXPECT_EQ(std::string(buffer), kBig5Name);
}

TEST_F(CatalogueTest, PagesOfTheDirectory) {
  BookSpec spec = catalogueBook();
  spec.kind = 4;
  spec.pages = {{"prefixed page", {1, 2, 3}}, {"", {}}};
  OpenedBook book(write(spec));
  ASSERT_EQ(book.result(), EBD_OK);
  EXPECT_EQ(EBDGetPageCount(book.get()), 2);
  EXPECT_EQ(EBDGetPageSize(book.get(), 0), 13);
  char buffer[32] = {};
  EXPECT_EQ(EBDGetPage(book.get(), 0, buffer, 8), 8);
  EXPECT_EQ(std::string(buffer, 8), "prefixed");
  EXPECT_EQ(EBDGetPage(book.get(), 0, buffer, sizeof buffer), 13);
  EXPECT_EQ(EBDGetPageSize(book.get(), 1), 0);
  EXPECT_EQ(EBDGetPage(book.get(), 2, buffer, sizeof buffer), 0);
  EXPECT_EQ(EBDGetPageSize(book.get(), 2), 0);
}

TEST_F(CatalogueTest, ShelfLevelsAndFileName) {
  auto path = write(catalogueBook());
  OpenedBook book(path);
  EXPECT_EQ(EBDGetShelfLevel(book.get()), 2);
  uint32_t value = 0;
  char buffer[300];
  EXPECT_EQ(EBDGetShelfLevelInfo(book.get(), 0, 1, &value, buffer, sizeof buffer), 1);
  EXPECT_EQ(value, 10u);
  EXPECT_EQ(std::string(buffer), "Fruit");
  EXPECT_EQ(EBDGetShelfLevelInfo(book.get(), 1, 1, &value, buffer, sizeof buffer), 0);
  EXPECT_EQ(value, 20u);
  EXPECT_EQ(EBDGetShelfLevelInfo(book.get(), 2, 1, &value, buffer, sizeof buffer), 0);

  int length = EBDGetFileName(book.get(), nullptr, 0);
  EXPECT_EQ(length, static_cast<int>(path.string().size()));
  std::memset(buffer, 'x', sizeof buffer);
  EXPECT_EQ(EBDGetFileName(book.get(), buffer, length), length);
  EXPECT_EQ(buffer[0], 'x');  // not copied: no room for the NUL
  EXPECT_EQ(EBDGetFileName(book.get(), buffer, length + 1), length);
  EXPECT_EQ(std::string(buffer), path.string());
}

TEST_F(CatalogueTest, BookWithoutListsAnswersZero) {
  BookSpec spec;
  spec.kind = 2;
  spec.charAttr.reset();
  OpenedBook book(write(spec));
  ASSERT_EQ(book.result(), EBD_OK);
  uint8_t attributes[84];
  char buffer[16];
  uint32_t value = 0;
  EXPECT_EQ(EBDGetTableCount(book.get()), 0);
  EXPECT_EQ(EBDGetLanguageCount(book.get()), 0);
  EXPECT_EQ(EBDGetShelfLevel(book.get()), 0);
  EXPECT_EQ(EBDGetShelfLevelInfo(book.get(), 0, 1, &value, buffer, sizeof buffer), 0);
  EXPECT_EQ(EBDGetDefCharAttr(book.get(), attributes), 0);
  EXPECT_EQ(EBDGetPageCount(book.get()), 0);
  EXPECT_EQ(EBDGetTablePageCount(book.get(), 0), 0);
  EXPECT_EQ(EBDPageToKey(book.get(), 0, 0), -1);
}

TEST_F(CatalogueTest, EveryCallReadsTheFileAfresh) {
  auto path = write(catalogueBook());
  OpenedBook book(path);
  ASSERT_EQ(book.result(), EBD_OK);
  EXPECT_EQ(EBDGetTableCount(book.get()), 1);
  std::filesystem::resize_file(path, 100);  // cut while open: the header is gone
  uint32_t serial = 5;
  EXPECT_EQ(EBDBookSerial(book.get(), &serial), EBD_ERR_HEADER);
  EXPECT_EQ(serial, 5u);
  EXPECT_EQ(EBDGetTableCount(book.get()), 0);
  char buffer[8];
  EXPECT_EQ(EBDGetBkName(book.get(), 1, buffer, sizeof buffer), 0);
  EXPECT_EQ(EBDGetPage(book.get(), 0, buffer, sizeof buffer), 0);
  EXPECT_EQ(EBDSearchKeyWord(book.get(), 0, "a", 1), 0);
}

TEST_F(CatalogueTest, DevicePathsStayInsideTheDeviceRoot) {
  std::filesystem::create_directories(folder_.path() / "device" / "Books");
  write(catalogueBook(), "device/Books/Fruit.ebd");
  platform::testing::ScopedSetting deviceRoot("WORDSEEK_DEVICE_ROOT", (folder_.path() / "device").string());
  struct Case {
    const char* path;
    int expected;
  } cases[] = {
      {"\\Books\\Fruit.ebd", EBD_OK},
      {"\\BOOKS\\fruit.EBD", EBD_OK},            // the device ignored letter case
      {"\\..\\Books\\Fruit.ebd", EBD_ERR_OPEN},  // climbing above the root is refused
      {"\\Books\\..\\Books\\Fruit.ebd", EBD_OK},
      {"\\Books\\Missing.ebd", EBD_ERR_OPEN},
      {"\\\\host\\share\\Fruit.ebd", EBD_ERR_OPEN},
  };
  for (const auto& c : cases) {
    std::vector<EBDWChar> wide(c.path, c.path + std::strlen(c.path));
    wide.push_back(0);
    HEBDBOOK book = nullptr;
    EXPECT_EQ(EBDOpenBook(wide.data(), &book), c.expected) << c.path;
    if (book != nullptr) {
      char name[64];
      EBDGetFileName(book, name, sizeof name);
      EXPECT_STREQ(name, c.path);  // kept as the caller wrote it
      EBDCloseBook(book);
    }
  }
}

extern "C" int bookcoreCallsFromC(void);

TEST(CatalogueFromC, HeaderWorksFromC) { EXPECT_EQ(bookcoreCallsFromC(), 1); }

TEST(CatalogueNullHandle, EveryFunctionFails) {
  char buffer[8];
  uint32_t value = 0;
  EXPECT_EQ(EBDCloseBook(nullptr), 0);
  EXPECT_EQ(EBDGetBkName(nullptr, 1, buffer, 8), 0);
  EXPECT_EQ(EBDBookSerial(nullptr, &value), EBD_ERR_HEADER);
  EXPECT_EQ(EBDGetTableCount(nullptr), 0);
  EXPECT_EQ(EBDSearchKeyWord(nullptr, 0, "a", 1), 0);
  EXPECT_EQ(EBDPageToKey(nullptr, 0, 0), -1);
  EXPECT_EQ(EBDVPItemToPage(nullptr, 0, 1), -1);
  EXPECT_EQ(EBDOpenBook(nullptr, nullptr), EBD_ERR_OPEN);
}

}  // namespace
}  // namespace bookcore
