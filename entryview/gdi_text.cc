#include "gdi_text.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/code_page.h"
#include "platform/win_gdi.h"

namespace entryview {
namespace {

// Compares every byte, including those after the end of the face name. Records should start
// zeroed, or equal fonts take up separate cache entries.
bool sameFont(const LOGFONT& a, const LOGFONT& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool hasHighBytes(std::string_view bytes) {
  return std::any_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x81; });
}

// Single-byte fonts show high bytes as characters of their own, one by one,
// up to a CR.
template <typename Each>
void forEachSingleByte(std::string_view bytes, Each each) {
  // The view handed to the callback points at the loop's own copy of the byte, so it must not be
  // kept after the callback returns.
  for (char c : bytes) {
    if (c == '\r') break;
    each(std::string_view(&c, 1));
  }
}

}  // namespace

std::uint32_t codePageOfCharSet(BYTE charSet) {
  switch (charSet) {
    case SHIFTJIS_CHARSET: return 932;
    case GB2312_CHARSET: return 936;
    case CHINESEBIG5_CHARSET: return 950;
    // Latin fonts hold Latin-1 text (accented letters of the Japanese and
    // Big5 character dictionaries), which the Chinese ANSI code page would
    // turn into lone lead bytes.
    case ANSI_CHARSET: return 1252;
    default: return platform::kCodePageAnsi;
  }
}

std::u16string toWindowText(BYTE charSet, std::string_view bytes) {
  auto text = platform::toUtf16(codePageOfCharSet(charSet), bytes);
  if (!text.ok()) {
    // An unsupported code page: show ASCII as it is.
    std::u16string ascii;
    // One question mark per byte, so a double-byte character becomes two.
    for (char c : bytes) ascii.push_back(static_cast<unsigned char>(c) < 0x80 ? char16_t(c) : u'?');
    return ascii;
  }
  return std::move(text).value();
}

namespace {

struct CachedFont {
  LOGFONT logical;
  HFONT font;
};
std::vector<CachedFont>& fontCache() {
  // Never destroyed: the library's unload function empties it after the
  // library's other static objects may already be gone.
  static auto* cache = new std::vector<CachedFont>();
  return *cache;
}
constexpr std::size_t kFontCacheSize = 32;

}  // namespace

HFONT cachedFont(const LOGFONT& font) {
  std::vector<CachedFont>& cache = fontCache();
  for (std::size_t i = 0; i < cache.size(); ++i)
    if (sameFont(cache[i].logical, font)) {
      // One step per hit: a font found at index 5 moves to 4, and the one at 4 drops to 5.
      if (i > 0) std::swap(cache[i], cache[i - 1]);  // often used fonts drift to the front
      return cache[i > 0 ? i - 1 : 0].font;
    }
  // A new font goes to the front: the one evicted from the back is the
  // least used, never the font a measurer selected just before.
  if (cache.size() == kFontCacheSize) {
    DeleteObject(cache.back().font);
    cache.pop_back();
  }
  cache.insert(cache.begin(), {font, CreateFontIndirect(&font)});
  return cache.front().font;
}

void releaseCachedFonts() {
  for (CachedFont& entry : fontCache()) DeleteObject(entry.font);
  // Emptied as well as deleted, so a later cachedFont() call makes a new font and does not return
  // a dead handle.
  fontCache().clear();
}

GdiMeasurer::~GdiMeasurer() {
  // Without a selection there is nothing to restore. Otherwise the original font goes back, so no
  // cached font stays selected in the context.
  if (font_) SelectObject(dc_, previous_);
}

void GdiMeasurer::selectFont(const LOGFONT& font) {
  HFONT wanted = cachedFont(font);
  if (wanted == font_) return;
  HGDIOBJ old = SelectObject(dc_, wanted);
  // Saved on the first selection only. After fonts A and B, previous_ still holds the context's
  // original font and not A.
  if (!font_) previous_ = old;
  font_ = wanted;
}

Extent GdiMeasurer::extentOf(BYTE charSet, std::string_view bytes) {
  std::u16string text = toWindowText(charSet, bytes);
  SIZE size;
  GetTextExtentPoint32(dc_, text.data(), int(text.size()), &size);
  return {int(size.cx), int(size.cy)};
}

Extent GdiMeasurer::measureText(const LOGFONT& font, std::string_view bytes) {
  bytes = withoutLineBreak(bytes);
  selectFont(font);
  // Widths add up and the tallest byte sets the height. Text with no byte of 0x81 or above is
  // measured in one call.
  if (!isDoubleByteCharSet(font.lfCharSet) && hasHighBytes(bytes)) {
    Extent total;
    forEachSingleByte(bytes, [&](std::string_view one) {
      Extent e = extentOf(font.lfCharSet, one);
      total.width += e.width;
      total.height = std::max(total.height, e.height);
    });
    return total;
  }
  return extentOf(font.lfCharSet, bytes);
}

Extent GdiMeasurer::measurePhonetic(const Element& element, std::string_view bytes) {
  if (!glyphText_.available()) return {};
  bytes = withoutLineBreak(bytes);
  if (bytes.empty()) return {};
  int size[2] = {0, 0};
  glyphText_.measure(dc_, bytes.data(), int(bytes.size()), element.runType, element.language, element.glyphSize, size);
  return {size[0], size[1]};
}

int drawEntryText(HDC dc, int x, int y, const LOGFONT& font, std::string_view bytes) {
  bytes = withoutLineBreak(bytes);
  // Must stay the same test as in measureText(), or drawn text would drift from its measured
  // width.
  if (!isDoubleByteCharSet(font.lfCharSet) && hasHighBytes(bytes)) {
    int advance = 0;
    forEachSingleByte(bytes, [&](std::string_view one) {
      std::u16string text = toWindowText(font.lfCharSet, one);
      // Each character starts where the widths before it end: after widths 6 and 7, the third is
      // drawn at x + 13.
      ExtTextOut(dc, x + advance, y, 0, nullptr, text.data(), UINT(text.size()), nullptr);
      SIZE size;
      GetTextExtentPoint32(dc, text.data(), int(text.size()), &size);
      advance += size.cx;
    });
    return advance;
  }
  std::u16string text = toWindowText(font.lfCharSet, bytes);
  ExtTextOut(dc, x, y, 0, nullptr, text.data(), UINT(text.size()), nullptr);
  SIZE size;
  GetTextExtentPoint32(dc, text.data(), int(text.size()), &size);
  return size.cx;
}

}  // namespace entryview
