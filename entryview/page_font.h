// The character attributes of book pages and the fonts made from them.
//
// The attribute record is 20 bytes (the page font block is one), the
// extended form 52 with a 32-byte face name:
//   0 u8 mask: 1 style, 2 (unused value), 4 size, 8 character set,
//              16 alternate Big5 face, 32 colour, 64 face name follows
//   2 u8 style: 1 bold, 2 italic, 4 underline;  3 u8 character set
//   8 u32 size in tenths of a point;  16 u32 colour;  20 char[32] face
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/win_types.h"

namespace entryview {

constexpr std::size_t kAttributeRecordSize = 20;
constexpr std::size_t kExtendedAttributeRecordSize = 52;

enum AttributeMask : std::uint8_t {
  kMaskStyle = 1,
  kMaskSize = 4,
  kMaskCharSet = 8,
  kMaskAlternateFace = 16,
  kMaskColour = 32,
  kMaskFaceName = 64,
};

// Size classes of page text: 14, 9 and 12 points.
enum SizeClass { kSizeTitle = 0, kSizeBody = 1, kSizeLink = 2 };

// The alternate Traditional-Chinese face of mask bit 16.
inline constexpr const char* kAlternateBig5Face = "PMingLiU";
// Page sizes are kept to what a phone screen can show.
constexpr int kMinPagePoints = 6;
constexpr int kMaxPagePoints = 36;

struct PageAttributes {
  std::uint8_t mask = 0;
  std::uint8_t style = 0;
  std::uint8_t charSet = 0;
  std::uint32_t tenthsOfPoint = 0;
  COLORREF colour = 0;
  std::string faceName;  // 8-bit, at most 31 bytes

  // `record` holds at least kAttributeRecordSize bytes.
  static PageAttributes fromBlock(std::string_view record);
  // Code 3: the set fields replace ours; the mask becomes the record's
  // without the face-name bit.
  void merge(std::string_view record);
  // Code 5: the extended record, face name included when its mask says so.
  void mergeExtended(std::string_view record);
};

struct PageFontInputs {
  int sizeClass = kSizeBody;
  COLORREF runColour = 0;
  int dpiY = 96;
};

struct PageFont {
  LOGFONT font{};
  COLORREF colour = 0;
};

PageFont pageFont(const PageAttributes& attributes, const PageFontInputs& inputs);

}  // namespace entryview
