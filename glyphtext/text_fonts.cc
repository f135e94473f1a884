#include "text_fonts.h"

#include <algorithm>

#include "platform/code_page.h"
#include "platform/system_settings.h"

namespace glyphtext {

std::u16string asianFaceName(int entry) {
  const std::uint32_t locale = platform::systemDefaultLocale();
  switch (entry) {
    case 1: return locale == platform::kLocaleTraditionalChinese ? u"\u7d30\u660e\u9ad4" : u"MingLiU";
    case 2: return locale == platform::kLocaleSimplifiedChinese ? u"\u5b8b\u4f53" : u"MS Song";
    case 3:
      return locale == platform::kLocaleJapanese ? u"\uff2d\uff33 \u30b4\u30b7\u30c3\u30af" : u"MS Gothic";
    default: return {};
  }
}

RunFont chooseRunFont(HDC hdc, int language, int runType) {
  switch (language) {
    case 2: return {asianFaceName(2), GB2312_CHARSET, 936, 0};
    case 3: return {asianFaceName(1), CHINESEBIG5_CHARSET, 950, 0};
    case 4: return {asianFaceName(3), SHIFTJIS_CHARSET, 932, 0};
    default: break;
  }
  const int height = selectedAbcHeight(hdc);
  if ((runType & 0xFF) == 5 && height >= 20 && height <= 23) {
    return {u"Arial Narrow", DEFAULT_CHARSET, platform::kCodePageAnsi, -3};
  }
  return {u"Arial", DEFAULT_CHARSET, platform::kCodePageAnsi, 0};
}

ScopedFont::ScopedFont(HDC hdc, const std::u16string& face, BYTE charSet, int pointSize)
    : hdc_(hdc), font_(nullptr) {
  LOGFONT request;
  request.lfHeight = -(pointSize * GetDeviceCaps(hdc, LOGPIXELSY) / 72);
  request.lfWeight = FW_NORMAL;
  request.lfCharSet = charSet;
  const std::size_t length = std::min<std::size_t>(face.size(), LF_FACESIZE - 1);
  std::copy_n(face.begin(), length, request.lfFaceName);
  font_ = CreateFontIndirect(&request);
  if (font_) previous_ = SelectObject(hdc_, font_);
}

ScopedFont::~ScopedFont() {
  if (!font_) return;
  if (previous_) SelectObject(hdc_, previous_);
  DeleteObject(font_);
}

int selectedAbcHeight(HDC hdc) {
  SIZE size;
  if (!GetTextExtentPoint32(hdc, u"ABC", 3, &size)) return 0;
  return size.cy;
}

int arialAbcHeight(HDC hdc, int pointSize) {
  ScopedFont arial(hdc, u"Arial", DEFAULT_CHARSET, pointSize);
  if (!arial.ok()) return 0;
  return selectedAbcHeight(hdc);
}

}  // namespace glyphtext
