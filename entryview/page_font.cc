/*
 * Derives the font and colour of a run of page text from attribute records. Records are read into
 * PageAttributes, where a mask byte tells which fields the latest record supplied; pageFont then
 * starts from the size class and run colour and applies just the masked fields. The order of its
 * steps matters, since later ones override or depend on earlier ones.
 */
#include "page_font.h"

#include <algorithm>
#include <cstring>

#include "byte_fields.h"
#include "t1_style.h"

namespace entryview {
namespace {

constexpr std::size_t kFaceNameAt = 20;
constexpr std::size_t kFaceNameRoom = 32;
constexpr COLORREF kLinkColour = 0x00FF0000;

bool knownCharSet(std::uint8_t charSet) {
  switch (charSet) {
    case 0:
    case 1:
    case 2:
    case 128:
    case 129:
    case 134:
    case 136: return true;
    default: return false;
  }
}

// The NUL-terminated name in the 32 bytes at `at`, cut to 31 bytes.
std::string faceNameAt(std::string_view record, std::size_t at) {
  // Taking 31 of the 32 bytes bounds the name even when no NUL is found. The record must reach at
  // least to `at`, or substr throws.
  std::string_view room = record.substr(at, kFaceNameRoom - 1);
  return std::string(room.substr(0, std::min(room.find('\0'), room.size())));
}

// Fields the mask names, taken from `record` (20 bytes or more).
void takeFields(PageAttributes& attributes, std::string_view record, std::uint8_t mask) {
  if (mask & kMaskStyle) attributes.style = std::uint8_t(record[2]);
  // An unknown character set leaves the earlier value in place, though its mask bit stays set, so
  // pageFont applies that earlier value.
  if ((mask & kMaskCharSet) && knownCharSet(std::uint8_t(record[3]))) attributes.charSet = std::uint8_t(record[3]);
  if (mask & kMaskSize) attributes.tenthsOfPoint = readU32(record, 8);
  if (mask & kMaskColour) attributes.colour = readU32(record, 16);
}

void setFaceFromCharSet(LOGFONT& font, std::uint8_t charSet) {
  switch (charSet) {
    case 128:
      font.lfCharSet = SHIFTJIS_CHARSET;
      setFaceName(font, "Ms Gothic");
      break;
    case 134:
      font.lfCharSet = GB2312_CHARSET;
      setFaceName(font, "MS Song");
      break;
    // These three share the Big5 character set and face, which also makes them eligible for the
    // alternate face in pageFont.
    case 136:
    case 129:
    case 1:
      font.lfCharSet = CHINESEBIG5_CHARSET;
      setFaceName(font, kBig5Face);
      break;
    case 2:
      font.lfCharSet = SYMBOL_CHARSET;
      setFaceName(font, "Arial");
      break;
    default:
      font.lfCharSet = ANSI_CHARSET;
      setFaceName(font, "Arial");
      break;
  }
}

// Face names reach the font as UTF-16; only ASCII names are taken, since the
// code page of an 8-bit face name is not known here.
bool asciiName(const std::string& name) {
  // The two bounds reject bytes of 0x80 and above whether char is signed or unsigned. An empty
  // name is refused as well, which keeps the face already chosen.
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return c > 0x1F && c < 0x7F; });
}

int pointsOfClass(int sizeClass) {
  switch (sizeClass) {
    case kSizeTitle: return 14;
    case kSizeLink: return 12;
    default: return 9;
  }
}

}  // namespace

PageAttributes PageAttributes::fromBlock(std::string_view record) {
  PageAttributes attributes;
  // The face-name bit is cleared because this form of record is read without a name; only
  // mergeExtended keeps it.
  attributes.mask = std::uint8_t(record[0] & ~kMaskFaceName);
  takeFields(attributes, record, attributes.mask);
  return attributes;
}

void PageAttributes::merge(std::string_view record) {
  // The mask is replaced, not combined: fields from earlier records keep their values, but
  // pageFont uses only those named by the latest mask.
  mask = std::uint8_t(record[0] & ~kMaskFaceName);
  takeFields(*this, record, mask);
}

void PageAttributes::mergeExtended(std::string_view record) {
  mask = std::uint8_t(record[0]);
  takeFields(*this, record, mask);
  if (mask & kMaskFaceName) faceName = faceNameAt(record, kFaceNameAt);
}

PageFont pageFont(const PageAttributes& attributes, const PageFontInputs& inputs) {
  PageFont result;
  LOGFONT& font = result.font;
  int points = pointsOfClass(inputs.sizeClass);
  font.lfWeight = 400;
  result.colour = inputs.runColour;
  // Comes before the face choices below, because a named face overrides the one set here and the
  // alternate face depends on the character set.
  if (attributes.mask & kMaskCharSet) setFaceFromCharSet(font, attributes.charSet);
  if ((attributes.mask & kMaskFaceName) && asciiName(attributes.faceName))
    setFaceName(font, attributes.faceName.c_str());
  else if ((attributes.mask & kMaskAlternateFace) && font.lfCharSet == CHINESEBIG5_CHARSET)
    setFaceName(font, kAlternateBig5Face);
  if (attributes.mask & kMaskStyle) {
    if (attributes.style & 1) font.lfWeight = 700;
    font.lfItalic = (attributes.style & 2) ? 1 : 0;
    font.lfUnderline = (attributes.style & 4) ? 1 : 0;
  }
  if (attributes.mask & kMaskSize)
    points =
        std::clamp(int(std::min<std::uint32_t>(attributes.tenthsOfPoint / 10, 1000)), kMinPagePoints, kMaxPagePoints);
  // A link keeps its own colour; otherwise the attributes may colour the run.
  if ((attributes.mask & kMaskColour) && result.colour == 0) result.colour = attributes.colour & 0x00FFFFFF;
  // Runs after the style and colour steps, so a style without underline cannot remove a link's
  // underline, and attributes that supply this same colour underline the run too.
  if (result.colour == kLinkColour) font.lfUnderline = 1;
  font.lfHeight = fontHeightForPoints(points, inputs.dpiY);
  return result;
}

}  // namespace entryview
