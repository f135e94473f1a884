/*
 * Draws the view's few fixed pictures from character maps in the code, so no image files are
 * needed. libraryBitmap makes a picture when its number is first asked for and keeps the handle in
 * one process-wide record, from which later calls are served. releaseLibraryResources deletes the
 * handles and empties the record. Sizes come from a separate table that must agree with the maps.
 */
#include "view_resources.h"

#include <cstring>
#include <initializer_list>

#include "platform/win_gdi.h"

namespace entryview {
namespace {

// A null handle means not made yet, or released.
struct Resources {
  HBITMAP collapsed = nullptr;
  HBITMAP expanded = nullptr;
  HBITMAP placeholder = nullptr;
  HBITMAP icon = nullptr;  // the 16 x 16 image of icon 139
};
Resources& resources() {
  static auto* r = new Resources();  // outlives static destruction (see cachedFont)
  return *r;
}

// Red and blue are equal here, so the value is the same in COLORREF's reversed byte order and
// matches kResourceTransparent.
constexpr std::uint32_t kKey = 0xFF00FF;    // 0x00RRGGBB: magenta
constexpr std::uint32_t kFrame = 0x5A7FA8;  // muted blue
constexpr std::uint32_t kFace = 0xEEF3F9;   // pale blue
constexpr std::uint32_t kMark = 0x2F5686;   // dark blue

// A bitmap from rows of characters: '.' transparent, '#' frame, 'o' face, 'x' mark.
HBITMAP fromPixels(const char* const* rows, int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biWidth = width;
  // A negative height makes the bitmap top-down, so rows[0] is the top line; a positive one would
  // turn the pictures upside down.
  info.bmiHeader.biHeight = -height;
  // At 32 bits a row has no padding, which is why y * width + x finds the pixel.
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, 0, &bits, nullptr, 0);
  if (!bitmap || !bits) return bitmap;
  auto* pixels = static_cast<std::uint32_t*>(bits);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      std::uint32_t colour = kKey;
      switch (rows[y][x]) {
        case '#': colour = kFrame; break;
        case 'o': colour = kFace; break;
        case 'x': colour = kMark; break;
        default: break;
      }
      pixels[y * width + x] = colour;
    }
  return bitmap;
}

// fromPixels trusts the width and height it is given, so the rows must be at least as long and as
// many as libraryBitmap states.
const char* const kCollapsedRows[15] = {
    "..............", "..............", ".###########..", ".#ooooooooo#..", ".#ooooxoooo#..",
    ".#ooooxoooo#..", ".#ooooxoooo#..", ".#oxxxxxxxo#..", ".#ooooxoooo#..", ".#ooooxoooo#..",
    ".#ooooxoooo#..", ".#ooooooooo#..", ".###########..", "..............", "..............",
};
const char* const kExpandedRows[15] = {
    "..............", "..............", ".###########..", ".#ooooooooo#..", ".#ooooooooo#..",
    ".#ooooooooo#..", ".#ooooooooo#..", ".#oxxxxxxxo#..", ".#ooooooooo#..", ".#ooooooooo#..",
    ".#ooooooooo#..", ".#ooooooooo#..", ".###########..", "..............", "..............",
};
const char* const kPlaceholderRows[15] = {
    "................", ".##############.", ".#oooooooooooo#.", ".#oooooooooxxo#.", ".#ooooooooxxxo#.",
    ".#oooooooooxxo#.", ".#ooxooooooooo#.", ".#oxxxoooooooo#.", ".#xxxxxooxoooo#.", ".#xxxxxxxxxooo#.",
    ".#xxxxxxxxxxxo#.", ".#xxxxxxxxxxxx#.", ".##############.", "................", "................",
};
const char* const kIconRows[16] = {
    "................", "......####......", "....##oooo##....", "...#oooooooo#...",
    "..#oooxxxxooo#..", "..#ooxooooxoo#..", ".#oooooooxooo#..", ".#ooooooxoooo#..",
    ".#oooooxooooo#..", ".#oooooxooooo#..", "..#oooooooooo#..", "..#oooooxoooo#..",
    "...#oooooooo#...", "....##oooo##....", "......####......", "................",
};

}  // namespace

// The cache keeps ownership, so callers must not delete the handle. If creation fails the field
// stays null and the next call tries again.
HBITMAP libraryBitmap(int number) {
  Resources& r = resources();
  switch (number) {
    case 137:
      if (!r.collapsed) r.collapsed = fromPixels(kCollapsedRows, 14, 15);
      return r.collapsed;
    case 138:
      if (!r.expanded) r.expanded = fromPixels(kExpandedRows, 14, 15);
      return r.expanded;
    case 140:
      if (!r.placeholder) r.placeholder = fromPixels(kPlaceholderRows, 16, 15);
      return r.placeholder;
    case 139:
      if (!r.icon) r.icon = fromPixels(kIconRows, 16, 16);
      return r.icon;
    default: return nullptr;
  }
}

// Answers without creating the bitmap. Change a map's size here and in libraryBitmap together.
SIZE libraryBitmapSize(int number) {
  switch (number) {
    case 137:
    case 138: return {14, 15};
    case 140: return {16, 15};
    case 139: return {16, 16};
    default: return {0, 0};
  }
}

// Handles given out earlier are invalid after this. The fields are set to null, so a second call
// does nothing and libraryBitmap can make the pictures anew.
void releaseLibraryResources() {
  Resources& r = resources();
  for (HBITMAP* b : {&r.collapsed, &r.expanded, &r.placeholder, &r.icon})
    if (*b) {
      DeleteObject(*b);
      *b = nullptr;
    }
}

}  // namespace entryview
