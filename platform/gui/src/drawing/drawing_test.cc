/*
 * Exercises the GDI calls by drawing on memory bitmaps and reading the pixels back. Most tests
 * draw on a Canvas, which owns a context and a white bitmap and can count the pixels of a colour
 * or find the box around everything that differs from a background. Text is checked by its extent
 * and not by exact glyph shapes, which leaves room for different fonts. Objects are deselected
 * before they are deleted, because a selected object refuses deletion.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "platform/gui_driver.h"
#include "platform/win_gdi.h"
#include "test_env.h"

namespace {

// A memory context holding a fresh colour bitmap, white.
struct Canvas {
  explicit Canvas(int w = 40, int h = 30) : width(w), height(h) {
    dc = CreateCompatibleDC(nullptr);
    bmp = CreateCompatibleBitmap(dc, w, h);
    // A new memory context draws on a 1x1 monochrome bitmap, so nothing useful can be drawn until
    // this one is selected.
    old = SelectObject(dc, bmp);
    RECT r{0, 0, w, h};
    FillRect(dc, &r, GetStockObject(WHITE_BRUSH));
  }
  ~Canvas() {
    // The bitmap has to leave the context before DeleteObject will accept it.
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
  }
  int count(COLORREF c) const {
    int n = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) n += GetPixel(dc, x, y) == c;
    return n;
  }
  RECT extent(COLORREF background) const {
    // Starts inside out, so the first differing pixel sets all four sides. Right and bottom are
    // exclusive. On a blank canvas the result stays {width, height, 0, 0}, so a right side of 0
    // means that nothing was drawn.
    RECT r{width, height, 0, 0};
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        if (GetPixel(dc, x, y) != background) {
          r.left = std::min<LONG>(r.left, x);
          r.top = std::min<LONG>(r.top, y);
          r.right = std::max<LONG>(r.right, x + 1);
          r.bottom = std::max<LONG>(r.bottom, y + 1);
        }
    return r;
  }
  int width, height;
  HDC dc;
  HBITMAP bmp;
  HGDIOBJ old;
};

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);

TEST(Drawing, FillIsClippedToTheTargetAndTheClipRect) {
  Canvas c;
  HBRUSH red = CreateSolidBrush(kRed);
  RECT huge{-100, -100, 1000, 1000};
  IntersectClipRect(c.dc, 5, 5, 15, 10);
  FillRect(c.dc, &huge, red);
  // The clip spans x 5 to 14 and y 5 to 9: 10 * 5 = 50 pixels.
  EXPECT_EQ(c.count(kRed), 50);
  EXPECT_EQ(GetPixel(c.dc, 5, 5), kRed);
  EXPECT_EQ(GetPixel(c.dc, 15, 5), kWhite);
  EXPECT_EQ(GetPixel(c.dc, -1, 0), CLR_INVALID);
  DeleteObject(red);
}

TEST(Drawing, LinesLeaveOutTheirEndPoint) {
  Canvas c;
  HPEN pen = CreatePen(PS_SOLID, 1, kRed);
  HGDIOBJ old = SelectObject(c.dc, pen);
  MoveToEx(c.dc, 2, 3, nullptr);
  LineTo(c.dc, 12, 3);
  // From x = 2 up to but not including 12 makes ten pixels.
  EXPECT_EQ(c.count(kRed), 10);
  EXPECT_EQ(GetPixel(c.dc, 12, 3), kWhite);
  MoveToEx(c.dc, 0, 0, nullptr);
  LineTo(c.dc, 5, 5);  // diagonal
  EXPECT_EQ(GetPixel(c.dc, 4, 4), kRed);
  EXPECT_EQ(GetPixel(c.dc, 5, 5), kWhite);
  SelectObject(c.dc, old);
  EXPECT_FALSE(DeleteObject(nullptr));
  EXPECT_TRUE(DeleteObject(pen));
}

TEST(Drawing, SelectedObjectsCannotBeDeleted) {
  Canvas c;
  HBRUSH b = CreateSolidBrush(kRed);
  HGDIOBJ old = SelectObject(c.dc, b);
  // The brush is still selected, so the deletion must be refused and the handle must stay usable
  // for the second attempt.
  EXPECT_FALSE(DeleteObject(b));
  SelectObject(c.dc, old);
  EXPECT_TRUE(DeleteObject(b));
  EXPECT_FALSE(DeleteObject(b));  // stale handle: refused, no crash
}

TEST(Drawing, InversionAndFocusRectangleUndoThemselves) {
  Canvas c;
  RECT r{3, 3, 20, 12};
  InvertRect(c.dc, &r);
  // The right and bottom edges are left out: 20 - 3 = 17 columns and 12 - 3 = 9 rows, turned from
  // white to black.
  EXPECT_EQ(c.count(RGB(0, 0, 0)), 17 * 9);
  InvertRect(c.dc, &r);
  // The canvas is white again here, so the black pixels counted next belong to the focus rectangle
  // alone.
  DrawFocusRect(c.dc, &r);
  EXPECT_GT(c.count(RGB(0, 0, 0)), 10);
  RECT e = c.extent(kWhite);
  EXPECT_EQ(e.left, 3);
  EXPECT_EQ(e.top, 3);
  EXPECT_EQ(e.right, 20);
  EXPECT_EQ(e.bottom, 12);
  DrawFocusRect(c.dc, &r);
  // Drawing the focus rectangle a second time at the same place must erase it completely.
  EXPECT_EQ(c.count(kWhite), c.width * c.height);
}

TEST(Drawing, RasterOperations) {
  struct Case {
    DWORD rop;
    COLORREF dst, src, expected;
  };
  // Expected values are worked out per channel. For SRCAND, 0xF0 & 0x3C = 0x30, 0x0F & 0xFF = 0x0F
  // and 0xFF & 0x00 = 0. DSTINVERT must ignore its source, so the 9s may not show up in the
  // result.
  const Case cases[] = {
      {SRCCOPY, RGB(10, 20, 30), RGB(200, 100, 50), RGB(200, 100, 50)},
      {SRCAND, RGB(0xF0, 0x0F, 0xFF), RGB(0x3C, 0xFF, 0x00), RGB(0x30, 0x0F, 0x00)},
      {SRCPAINT, RGB(0xF0, 0x00, 0x01), RGB(0x0F, 0x00, 0x10), RGB(0xFF, 0x00, 0x11)},
      {SRCINVERT, RGB(0xFF, 0x00, 0x0F), RGB(0x0F, 0x0F, 0x0F), RGB(0xF0, 0x0F, 0x00)},
      {NOTSRCCOPY, RGB(1, 2, 3), RGB(0, 255, 16), RGB(255, 0, 239)},
      {DSTINVERT, RGB(0, 255, 16), RGB(9, 9, 9), RGB(255, 0, 239)},
  };
  for (const Case& k : cases) {
    Canvas src(4, 4), dst(4, 4);
    SetPixel(src.dc, 1, 1, k.src);
    SetPixel(dst.dc, 2, 2, k.dst);
    // Source (0, 0) lands on (1, 1), so the source pixel set at (1, 1) meets the destination pixel
    // set at (2, 2).
    BitBlt(dst.dc, 1, 1, 2, 2, src.dc, 0, 0, k.rop);
    EXPECT_EQ(GetPixel(dst.dc, 2, 2), k.expected) << std::hex << k.rop;
    EXPECT_EQ(GetPixel(dst.dc, 0, 0), kWhite) << "outside the blit";
  }
}

TEST(Drawing, MonochromeSourceTakesTheDestinationColours) {
  // The high bit is the leftmost pixel, so 0x80 sets (0, 0) and leaves the other three pixels as 0
  // bits.
  const unsigned char bits[] = {0x80, 0, 0x00, 0};  // 2 rows of 16-bit padded mono: first pixel set
  HBITMAP mono = CreateBitmap(2, 2, 1, 1, bits);
  HDC mdc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(mdc, mono);
  Canvas dst(2, 2);
  // The colours are set on the destination context; the source context keeps its defaults, which
  // must not appear in the copy.
  SetTextColor(dst.dc, RGB(0, 0, 255));  // for 0 bits
  SetBkColor(dst.dc, RGB(0, 255, 0));    // for 1 bits
  BitBlt(dst.dc, 0, 0, 2, 2, mdc, 0, 0, SRCCOPY);
  EXPECT_EQ(GetPixel(dst.dc, 0, 0), RGB(0, 255, 0));
  EXPECT_EQ(GetPixel(dst.dc, 1, 0), RGB(0, 0, 255));
  EXPECT_EQ(GetPixel(dst.dc, 1, 1), RGB(0, 0, 255));
  SelectObject(mdc, old);
  DeleteObject(mono);
  DeleteDC(mdc);
}

TEST(Drawing, StretchScalesWithNearestPixels) {
  Canvas src(2, 1), dst(8, 4);
  SetPixel(src.dc, 0, 0, kRed);
  StretchBlt(dst.dc, 0, 0, 8, 4, src.dc, 0, 0, 2, 1, SRCCOPY);
  // Each source pixel grows to 4 by 4, so red fills x 0 to 3 in all four rows: 16 pixels.
  EXPECT_EQ(dst.count(kRed), 16);
  EXPECT_EQ(GetPixel(dst.dc, 3, 3), kRed);
  EXPECT_EQ(GetPixel(dst.dc, 4, 0), kWhite);
}

TEST(Drawing, TextOutMatchesItsExtentAndHonoursTheBackgroundMode) {
  Canvas c(120, 40);
  SIZE size;
  ASSERT_TRUE(GetTextExtentPoint32(c.dc, u"Hello", 5, &size));
  EXPECT_GT(size.cx, 10);
  EXPECT_GT(size.cy, 8);
  SetBkMode(c.dc, TRANSPARENT);
  SetTextColor(c.dc, RGB(0, 0, 0));
  TextOut(c.dc, 10, 5, u"Hello", 5);
  RECT e = c.extent(kWhite);
  EXPECT_GE(e.left, 10);
  // Leaves one pixel of room for a last glyph that reaches past its advance.
  EXPECT_LE(e.right, 10 + size.cx + 1);
  EXPECT_GE(e.top, 5);
  EXPECT_LE(e.bottom, 5 + size.cy);
  // Opaque: the whole cell takes the background colour.
  Canvas o(120, 40);
  SetBkMode(o.dc, OPAQUE);
  SetBkColor(o.dc, kRed);
  TextOut(o.dc, 0, 0, u"Hello", 5);
  EXPECT_EQ(GetPixel(o.dc, 0, 0), kRed);
  EXPECT_EQ(GetPixel(o.dc, size.cx - 1, size.cy - 1), kRed);
  EXPECT_EQ(GetPixel(o.dc, size.cx + 1, 0), kWhite);
}

TEST(Drawing, ClippedTextStaysInItsRectangle) {
  Canvas c(120, 40);
  SetBkMode(c.dc, TRANSPARENT);
  RECT clip{0, 0, 12, 40};
  ExtTextOut(c.dc, 0, 0, ETO_CLIPPED, &clip, u"WWWWWW", 6, nullptr);
  RECT e = c.extent(kWhite);
  // Guards against an empty pass: with nothing drawn, right would be 0 and the next check would
  // hold anyway.
  EXPECT_GT(e.right, 0);
  EXPECT_LE(e.right, 12);
}

TEST(Drawing, DrawTextCentresAndWraps) {
  Canvas c(100, 80);
  SetBkMode(c.dc, TRANSPARENT);
  RECT r{0, 0, 100, 20};
  DrawText(c.dc, u"ab", -1, &r, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
  RECT e = c.extent(kWhite);
  // The middle of the ink is measured, not that of the text cell, so the space beside the glyphs
  // can shift it by a few pixels.
  EXPECT_NEAR((e.left + e.right) / 2, 50, 3);
  RECT calc{0, 0, 40, 0};
  // DT_CALCRECT only measures. The rectangle's width of 40 is the limit for wrapping, and the
  // returned height must cover at least three lines. A length of -1 means that the text ends at
  // its null character.
  int h = DrawText(c.dc, u"one two three four", -1, &calc, DT_WORDBREAK | DT_CALCRECT);
  TEXTMETRIC tm;
  GetTextMetrics(c.dc, &tm);
  EXPECT_GE(h, 3 * tm.tmHeight);
  EXPECT_LE(calc.right, 40);
}

TEST(Drawing, WindowScreenshotIsAPngFile) {
  Canvas c;
  platform::driver::Image img;
  img.width = 3;
  img.height = 2;
  img.pixels = {0xFF0000, 0x00FF00, 0x0000FF, 0, 0, 0xFFFFFF};
  std::string path = (platform::gui::testing::test_folder() / "shot.png").string();
  ASSERT_TRUE(platform::driver::save_png(img, path));
  std::ifstream in(path, std::ios::binary);
  unsigned char head[24] = {};
  in.read(reinterpret_cast<char*>(head), 24);
  EXPECT_EQ(head[1], 'P');
  EXPECT_EQ(head[2], 'N');
  // The signature takes 8 bytes and the chunk length and type 8 more, so the big-endian width
  // fills bytes 16 to 19 and the height 20 to 23. The low byte comes last in each.
  EXPECT_EQ(head[19], 3);  // IHDR width
  EXPECT_EQ(head[23], 2);  // IHDR height
  EXPECT_FALSE(platform::driver::save_png(img, "/nonexistent-folder/x.png"));
}

}  // namespace

#include "platform/win_controls.h"
#include "platform/win_resources.h"
#include "test_bitmaps.h"

namespace {

using platform::gui::testing::make_framed_bmp;

TEST(Drawing, IconsAndImageListsLeaveTheirKeyColourOut) {
  // 16x16 magenta with a 4x4 blue centre: magenta is the transparent key.
  auto bytes = make_framed_bmp(16, 16, 0xFF00FF, 0x0000FF, 4);
  HINSTANCE m = platform::resources::module(u"icon-test");
  ASSERT_TRUE(platform::resources::add_icon(m, 139, {bytes, make_framed_bmp(32, 32, 0xFF00FF, 0x0000FF, 8)}, true));
  HICON icon = LoadIcon(m, 139);
  ASSERT_NE(icon, nullptr);
  Canvas c(40, 40);
  ASSERT_TRUE(DrawIconEx(c.dc, 2, 2, icon, 16, 16, 0, nullptr, DI_NORMAL));
  // The centre is 4 by 4, hence 16 blue pixels; the magenta frame must leave the canvas as it was.
  EXPECT_EQ(c.count(RGB(0, 0, 255)), 16) << "the 16-pixel image, its centre only";
  EXPECT_EQ(c.count(RGB(255, 0, 255)), 0);
  EXPECT_TRUE(DestroyIcon(icon));
  EXPECT_NE(LoadIcon(m, 139), nullptr) << "resource icons are shared";

  // A strip of two 8x8 images for an image list.
  HBITMAP strip = CreateBitmapFromFileImage(make_framed_bmp(16, 8, 0x000000, 0x00FF00, 4).data(),
                                            make_framed_bmp(16, 8, 0x000000, 0x00FF00, 4).size());
  ASSERT_NE(strip, nullptr);
  HIMAGELIST list = ImageList_Create(8, 8, ILC_MASK, 2, 1);
  // Returns the index of the first image added. The 16-pixel strip is cut into 8-pixel images,
  // which makes two.
  EXPECT_EQ(ImageList_AddMasked(list, strip, RGB(0, 0, 0)), 0);
  EXPECT_EQ(ImageList_GetImageCount(list), 2);
  Canvas d(20, 10);
  // The 4-pixel centre straddles the cut at x = 8, so the second image still holds some green.
  ImageList_Draw(list, 1, d.dc, 10, 0, ILD_NORMAL);
  EXPECT_EQ(d.count(RGB(0, 0, 0)), 0) << "the black key stays out";
  EXPECT_GT(d.count(RGB(0, 255, 0)), 0);
  EXPECT_FALSE(ImageList_Draw(list, 2, d.dc, 0, 0, ILD_NORMAL)) << "no third image";
  ImageList_Destroy(list);
  DeleteObject(strip);
}

}  // namespace
