// The pictures built into the program: each one there, of the size of the
// screen part it fills, and drawn (not one flat colour).
#include <gtest/gtest.h>

#include <set>

#include "picture_ids.h"
#include "platform/win_gdi.h"
#include "platform/win_resources.h"

namespace wordseek {
namespace {

struct Size {
  int width, height;
};

Size sizeOf(UINT id) {
  HBITMAP bitmap = LoadBitmap(GetModuleHandle(nullptr), id);
  // A missing picture counts as 0 x 0, so the size checks fail and info is not read unfilled.
  if (!bitmap) return {0, 0};
  BITMAP info;
  GetObject(bitmap, sizeof info, &info);
  DeleteObject(bitmap);
  return {int(info.bmWidth), int(info.bmHeight)};
}

// Every third pixel in both directions is sampled, so the count is a lower bound: 80 x 90 samples
// for a 240 x 270 page, 6 x 6 for a 16-pixel icon. A missing picture has size 0 x 0 and yields 0.
int distinctColours(UINT id) {
  HBITMAP bitmap = LoadBitmap(GetModuleHandle(nullptr), id);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  Size size = sizeOf(id);
  std::set<COLORREF> colours;
  for (int y = 0; y < size.height; y += 3)
    for (int x = 0; x < size.width; x += 3) colours.insert(GetPixel(dc, x, y));
  // A bitmap cannot be deleted while it is selected, so the old one goes back first.
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(bitmap);
  return int(colours.size());
}

TEST(PicturesTest, EveryPictureFitsItsScreen) {
  struct Case {
    UINT id;
    Size wide, narrow;
  } pages[] = {
      {kSearchBackground, {240, 270}, {176, 182}},
      {kEntryBackground, {240, 270}, {176, 182}},
      {kWordListBackground, {240, 270}, {176, 182}},
      {kSplashPicture, {240, 270}, {176, 182}},
  };
  for (const Case& c : pages) {
    for (bool wide : {true, false}) {
      Size expected = wide ? c.wide : c.narrow;
      // The narrow drawing is a resource of its own: picture 204 is tested as 204 and as 1204.
      Size got = sizeOf(pictureFor(c.id, wide));
      EXPECT_EQ(got.width, expected.width) << c.id << (wide ? " wide" : " narrow");
      EXPECT_EQ(got.height, expected.height) << c.id;
      EXPECT_GT(distinctColours(pictureFor(c.id, wide)), 20) << c.id;
    }
  }
  struct Icon {
    UINT id;
    int size;
  } icons[] = {
      {kFolderImage, 16}, {kFileImage, 16}, {kProgramIconLarge, 32}, {kProgramIconSmall, 16}, {kAboutLogo, 64}};
  for (const Icon& icon : icons) {
    EXPECT_EQ(sizeOf(icon.id).width, icon.size) << icon.id;
    EXPECT_EQ(sizeOf(icon.id).height, icon.size) << icon.id;
    // A small icon gives few samples, so four different colours are enough.
    EXPECT_GT(distinctColours(icon.id), 3) << icon.id;
  }
}

}  // namespace
}  // namespace wordseek
