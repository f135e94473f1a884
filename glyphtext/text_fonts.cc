/*
 * Picks the face for a text run and lends out cached GDI fonts to draw or measure with. ScopedFont
 * and arialAbcHeight turn a point size into a pixel height for the device, then ask one
 * process-wide table for the font of that face, character set and height. The table owns the
 * handles and guards its maps with a mutex, so a borrower selects a font and puts the previous one
 * back but does not delete it.
 */
#include "text_fonts.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <tuple>

#include "platform/code_page.h"
#include "platform/system_settings.h"

namespace glyphtext {

std::u16string asianFaceName(int entry) {
  const std::uint32_t locale = platform::systemDefaultLocale();
  switch (entry) {
    case 1: return locale == platform::kLocaleTraditionalChinese ? u"\u7d30\u660e\u9ad4" : u"MingLiU";
    case 2: return locale == platform::kLocaleSimplifiedChinese ? u"\u5b8b\u4f53" : u"MS Song";
    case 3: return locale == platform::kLocaleJapanese ? u"\uff2d\uff33 \u30b4\u30b7\u30c3\u30af" : u"MS Gothic";
    default: return {};
  }
}

// The language number is not the string entry number: language 3 takes entry 1, and language 4
// takes entry 3. These cases return before anything is measured, so the font selected in hdc
// matters for the Latin fallback alone.
RunFont chooseRunFont(HDC hdc, int language, int runType) {
  switch (language) {
    case 2: return {asianFaceName(2), GB2312_CHARSET, 936, 0};
    case 3: return {asianFaceName(1), CHINESEBIG5_CHARSET, 950, 0};
    case 4: return {asianFaceName(3), SHIFTJIS_CHARSET, 932, 0};
    default: break;
  }
  const int height = selectedAbcHeight(hdc);
  // Just the low byte of runType is compared, so 0x105 counts as 5 too. Both height limits are
  // included.
  if ((runType & 0xFF) == 5 && height >= 20 && height <= 23) {
    return {u"Arial Narrow", DEFAULT_CHARSET, platform::kCodePageAnsi, -3};
  }
  return {u"Arial", DEFAULT_CHARSET, platform::kCodePageAnsi, 0};
}

namespace {

// Point sizes beyond any screen's use are held at a size that cannot overflow.
constexpr long long kMaxPixelHeight = 2048;

// 12 points at 96 dots per inch give 12 * 96 / 72 = 16, returned as -16; GDI reads a negative
// height as character height rather than cell height. The product is formed in 64 bits and clamped
// before it is narrowed to int.
int pixelHeight(HDC hdc, int pointSize) {
  const long long pixels = (long long)pointSize * GetDeviceCaps(hdc, LOGPIXELSY) / 72;
  return -int(std::clamp(pixels, -kMaxPixelHeight, kMaxPixelHeight));
}

// Fonts made by earlier calls, by face, character set and height. The few
// faces and sizes an entry uses keep the table small; it is bounded anyway.
class FontTable {
 public:
  HFONT get(const std::u16string& face, BYTE charSet, int height) {
    std::lock_guard lock(mutex_);
    auto key = std::make_tuple(face, charSet, height);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    if (fonts_.size() >= kMaxFonts) clear();
    LOGFONT request;
    request.lfHeight = height;
    request.lfWeight = FW_NORMAL;
    request.lfCharSet = charSet;
    const std::size_t length = std::min<std::size_t>(face.size(), LF_FACESIZE - 1);
    std::copy_n(face.begin(), length, request.lfFaceName);
    HFONT font = CreateFontIndirect(&request);
    // A failed creation is not stored, so the next request for the same key tries again.
    if (font) fonts_[key] = font;
    return font;
  }

  // The "ABC" height of `font`, measured once.
  int abcHeight(HDC hdc, HFONT font) {
    {
      // The lock is dropped while measuring. Two threads may then both measure the same font, and
      // the later one stores its height over the first.
      std::lock_guard lock(mutex_);
      if (auto it = heights_.find(font); it != heights_.end()) return it->second;
    }
    HGDIOBJ previous = SelectObject(hdc, font);
    const int height = selectedAbcHeight(hdc);
    if (previous) SelectObject(hdc, previous);
    std::lock_guard lock(mutex_);
    // A height of 0 means the measurement failed; it is returned but not remembered.
    if (height > 0) heights_[font] = height;
    return height;
  }

 private:
  static constexpr std::size_t kMaxFonts = 48;
  void clear() {
    for (auto& [key, font] : fonts_) DeleteObject(font);
    fonts_.clear();
    // Heights are keyed by handle, and a deleted font's handle value can be reused, so they must
    // go together with the fonts.
    heights_.clear();
  }
  std::mutex mutex_;
  std::map<std::tuple<std::u16string, BYTE, int>, HFONT> fonts_;
  std::map<HFONT, int> heights_;
};

FontTable& fontTable() {
  static FontTable* table = new FontTable;  // lives as long as the process
  return *table;
}

}  // namespace

ScopedFont::ScopedFont(HDC hdc, const std::u16string& face, BYTE charSet, int pointSize)
    : hdc_(hdc), font_(fontTable().get(face, charSet, pixelHeight(hdc, pointSize))) {
  if (font_) previous_ = SelectObject(hdc_, font_);
}

ScopedFont::~ScopedFont() {
  if (font_ && previous_) SelectObject(hdc_, previous_);
}

int selectedAbcHeight(HDC hdc) {
  SIZE size;
  if (!GetTextExtentPoint32(hdc, u"ABC", 3, &size)) return 0;
  return size.cy;
}

int arialAbcHeight(HDC hdc, int pointSize) {
  HFONT arial = fontTable().get(u"Arial", DEFAULT_CHARSET, pixelHeight(hdc, pointSize));
  return arial ? fontTable().abcHeight(hdc, arial) : 0;
}

}  // namespace glyphtext
