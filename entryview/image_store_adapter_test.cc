// Store pictures and diagrams through our PicStore, loaded as the view loads
// it: from a folder of its own, with the image sets beside it.
#include "image_store_adapter.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "bitmap_maker.h"
#include "element_builder.h"
#include "fake_measurer.h"
#include "t1_parser.h"
#include "view_test_env.h"

namespace entryview {
namespace {

using namespace std::string_literals;

// The library is loaded once for the suite and its function pointers are shared, while each test
// gets a store, model, builder and parser state of its own.
class ImageStoreAdapterTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const std::filesystem::path folder = testing::testFolder() / "picstore";
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(PICSTORE_LIBRARY, folder / "libPicStore.so",
                               std::filesystem::copy_options::overwrite_existing);
    // The temporary stream closes at the end of this statement, so the set list is complete on
    // disk before the library is loaded. It lists three birds of 320 x 240 and one fish of 50 x
    // 40.
    std::ofstream(folder / "PicStore.sets") << "# name count width height\nbirds 3 320 240\nfish 1 50 40\n";
    library = dlopen((folder / "libPicStore.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    calls.getImageNum = reinterpret_cast<GetImageNumFn>(dlsym(library, "GetImageNum"));
    calls.pickImage = reinterpret_cast<PickImageFn>(dlsym(library, "PickImage"));
    calls.thumbImage = reinterpret_cast<ThumbImageFn>(dlsym(library, "ThumbImage"));
  }

  // Starts from an empty model, but the parser state carries over between calls within one test.
  // Image handles must be released before this, since clearing the model does not free them.
  void parse(const std::string& content) {
    model.clear();
    T1Parser(state, options, builder).parse(content);
  }
  // The elements hold the store's handles without freeing them, so whatever is still in the model
  // is released here.
  void TearDown() override {
    for (const Element& element : model.elements())
      if (element.imageHandle) store.release(element.imageHandle);
  }

  static inline void* library = nullptr;
  static inline ImageStoreCalls calls;
  ImageStoreAdapter store{calls};
  testing::FakeMeasurer measurer;
  ElementModel model;
  // Built from the model, the measurer and the store, so those members have to be declared above
  // it.
  ElementBuilder builder{model, measurer, true, &store};
  T1PersistentState state;
  ParseOptions options;
};

TEST_F(ImageStoreAdapterTest, StoreImagesAreCentredBoxes) {
  // The line expected at y = 152 below depends on this gap: a picture line of 150 plus 2.
  processLineGap() = 2;
  model.setClient(240, 300);
  // The s suffix keeps the NUL between the set name and the index byte; a plain literal would end
  // at it.
  parse(
      "~\x01"
      "birds\0\x02xy~Bnext\r\n~!"s);
  ASSERT_EQ(model.elementCount(), 3);
  // Elements and lines are counted from 1, so this is the first one.
  const Element& picture = *model.elements().at(1);
  EXPECT_EQ(picture.kind, ElementKind::kStoreImage);
  EXPECT_NE(picture.imageHandle, nullptr);
  EXPECT_EQ(picture.imageIndex, 2);
  // The box is 200 x 150 whatever the picture's own size, which is at most 190 x 140.
  EXPECT_EQ(picture.boxWidth, 200);
  // The box is centred within 228 of the client's 240 pixels, which gives x = 14.
  EXPECT_EQ(model.lines().at(1)->x, (228 - 200) / 2);
  EXPECT_EQ(model.lines().at(1)->height, 150);
  EXPECT_EQ(model.lines().at(2)->y, 152);
}

TEST_F(ImageStoreAdapterTest, MissingImagesAddNothing) {
  model.setClient(240, 300);
  // The first content asks for index 3 in a set whose last index is 2, the second for a set that
  // is not in the list.
  for (const std::string& content : {"~\x01"
                                     "birds\0\x03xy~!"s,
                                     "~\x01"
                                     "cats\0\x00xy~!"s}) {
    parse(content);
    ASSERT_EQ(model.elementCount(), 1);  // only the line break
    EXPECT_EQ(model.elements().at(1)->text, "\r\n");
  }
}

TEST_F(ImageStoreAdapterTest, StoreFitsImagesIntoTheRequestedSize) {
  int width = 0, height = 0;
  void* handle = store.pickImage("birds", 0, &width, &height);
  ASSERT_NE(handle, nullptr);
  // The height is the tighter limit: filling the width of 190 would need 142.5 rows. At 140 rows
  // the width is 140 * 320 / 240 = 186.7, rounded to 187.
  EXPECT_EQ(width, 187);  // 320 x 240 fitted into 190 x 140
  EXPECT_EQ(height, 140);
  store.release(handle);
  // 400 characters do not fit the name field of the request, so the adapter refuses before it asks
  // the store.
  EXPECT_EQ(store.pickImage(std::string(400, 'n'), 0, &width, &height), nullptr);
}

// A bitmap file image of width x height, 24 bits, written here.
std::string bitmapFile(int width, int height) {
  // Bitmap rows are padded to a multiple of four bytes: 50 pixels take 150 bytes and a stride of
  // 152, while 400 pixels take exactly 1200.
  const int stride = (width * 3 + 3) / 4 * 4;
  // 14 bytes of file header and 40 of info header come before the pixels, which stay zero.
  std::string file(54 + std::size_t(stride) * height, '\0');
  auto put32 = [&](std::size_t at, std::uint32_t v) { std::memcpy(&file[at], &v, 4); };
  file[0] = 'B';
  file[1] = 'M';
  put32(2, std::uint32_t(file.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, std::uint32_t(width));
  put32(22, std::uint32_t(height));
  // Planes and bit depth are 16-bit fields. Their high bytes are already zero, so setting the low
  // byte is enough.
  file[26] = 1;
  file[28] = 24;
  return file;
}

TEST_F(ImageStoreAdapterTest, DiagramsGetThumbnails) {
  model.setClient(240, 300);
  const std::string picture = bitmapFile(400, 100);
  // The picture holds zero bytes, so the tag states its length: 54 + 1200 * 100 = 120054.
  parse("~Bowl~\x02<headword>owl<diagram len="s + std::to_string(picture.size()) + ">" + picture + "\r\n~!\0"s);
  ASSERT_EQ(model.elementCount(), 3);
  const Element& diagram = *model.elements().at(2);
  EXPECT_EQ(diagram.kind, ElementKind::kDiagram);
  EXPECT_NE(diagram.imageHandle, nullptr);
  // The box keeps its height of 150 although the thumbnail itself is only 50 high.
  EXPECT_EQ(diagram.boxHeight, 150);

  int width = 0, height = 0;
  void* handle = store.thumbnail(picture, &width, &height);
  ASSERT_NE(handle, nullptr);
  // 400 x 100 is limited by the width of 200, which halves both sides.
  EXPECT_EQ(width, 200);
  EXPECT_EQ(height, 50);
  store.release(handle);
  // 40 bytes end inside the 54 bytes of headers, so there is no bitmap to pack.
  EXPECT_EQ(store.thumbnail(picture.substr(0, 40), &width, &height), nullptr);
}

TEST_F(ImageStoreAdapterTest, ACoreHeaderDiagramIsShownAndADamagedOneIsNot) {
  model.setClient(240, 300);
  mediagen::BitmapSpec spec;
  spec.width = 100;
  spec.height = 300;
  spec.bits = 8;
  spec.coreHeader = true;
  for (bool damaged : {false, true}) {
    spec.compression = 0;
    // At 8 bits, 100 x 300 pixels need 30000 bytes, so 2000 kept bytes cannot hold the picture.
    spec.keepBytes = damaged ? 2000 : 0;
    const std::string picture = mediagen::makeBitmap(spec);
    parse("~B\xB3\xBE~\x02<diagram len="s + std::to_string(picture.size()) + ">" + picture + "\r\n~!\0"s);
    int diagrams = 0;
    for (const Element& element : model.elements()) diagrams += element.kind == ElementKind::kDiagram;
    EXPECT_EQ(diagrams, damaged ? 0 : 1) << damaged;
    // The handles can be reached only through the elements, so they are released before the model
    // is cleared. The clearing in turn keeps TearDown from releasing them a second time.
    for (const Element& element : model.elements())
      if (element.imageHandle) store.release(element.imageHandle);
    model.clear();
  }
  int width = 0, height = 0;
  spec.keepBytes = 0;
  void* handle = store.thumbnail(mediagen::makeBitmap(spec), &width, &height);
  ASSERT_NE(handle, nullptr);
  // Here the height of 150 is the limit, and half of 300 rows goes with half of 100 columns.
  EXPECT_EQ(width, 50);
  EXPECT_EQ(height, 150);
  store.release(handle);
}

}  // namespace
}  // namespace entryview
