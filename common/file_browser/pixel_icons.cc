/*
 * Paints the text pictures side by side into one 32-bit strip and lets the image list cut it into
 * 16-pixel images. The mask colour stands for transparency from the first fill to the final add,
 * so '.', unknown characters and unpainted pixels all end up see-through.
 */
#include "common/pixel_icons.h"

#include <vector>

#include "platform/win_gdi.h"

namespace common {
namespace {

// Both the icon's side and the row length of a picture's text, which has no line breaks: character
// 18 is row 1, column 2.
constexpr int kSize = 16;
// A colour no picture uses, made transparent by the image list.
constexpr COLORREF kMask = 0x00FF00FF;

COLORREF colourOf(char key, std::initializer_list<PixelColour> palette) {
  for (const PixelColour& colour : palette) {
    if (colour.key == key) return colour.rgb;
  }
  return kMask;
}

}  // namespace

HIMAGELIST makeIconList(std::initializer_list<std::string_view> pictures, std::initializer_list<PixelColour> palette) {
  const int count = int(pictures.size());
  std::vector<uint32_t> pixels(size_t(kSize) * kSize * size_t(count), kMask);
  int index = 0;
  for (std::string_view picture : pictures) {
    // Characters past the 256th are ignored; a shorter picture keeps the mask colour in the rest.
    for (size_t at = 0; at < picture.size() && at < size_t(kSize * kSize); ++at) {
      const size_t x = size_t(index * kSize) + at % kSize, y = at / kSize;
      const char key = picture[at];
      // A row spans the whole strip: with two pictures, character 18 of picture 1 has x = 16 + 2
      // and y = 1, so index 1 * 32 + 18 = 50.
      pixels[y * size_t(kSize * count) + x] = key == '.' ? kMask : colourOf(key, palette);
    }
    ++index;
  }
  HBITMAP strip = CreateBitmap(kSize * count, kSize, 1, 32, pixels.data());
  if (strip == nullptr) return nullptr;
  HIMAGELIST list = ImageList_Create(kSize, kSize, ILC_COLOR | ILC_MASK, count, 0);
  // kMask has equal red and blue bytes, so it names one colour in pixel order and in COLORREF
  // order.
  if (list != nullptr) ImageList_AddMasked(list, strip, kMask);
  // The list holds its own copy of the pixels, so the strip goes either way.
  DeleteObject(strip);
  return list;
}

HIMAGELIST makeFileFolderIcons() {
  static constexpr std::string_view kFile =
      "................"
      "...kkkkkkkk....."
      "...kwwwwwwkk...."
      "...kwwwwwwkwk..."
      "...kwggggwkkkk.."
      "...kwwwwwwwwwk.."
      "...kwggggggwwk.."
      "...kwwwwwwwwwk.."
      "...kwggggggwwk.."
      "...kwwwwwwwwwk.."
      "...kwggggggwwk.."
      "...kwwwwwwwwwk.."
      "...kwggggwwwwk.."
      "...kwwwwwwwwwk.."
      "...kkkkkkkkkkk.."
      "................";
  static constexpr std::string_view kFolder =
      "................"
      "................"
      ".kkkkk.........."
      "kyyyyyk........."
      "kyyyyyykkkkkkkk."
      "kyyyyyyyyyyyyyk."
      "kooooooooooooook"
      "koyyyyyyyyyyyyok"
      "koyyyyyyyyyyyyok"
      "koyyyyyyyyyyyyok"
      "koyyyyyyyyyyyyok"
      "koyyyyyyyyyyyyok"
      "koyyyyyyyyyyyyok"
      "kkkkkkkkkkkkkkkk"
      "................"
      "................";
  return makeIconList({kFile, kFolder},
                      {{'k', 0x404040}, {'w', 0xFFFFFF}, {'g', 0x9AA4AE}, {'y', 0xF6D36B}, {'o', 0xE0A93A}});
}

}  // namespace common
