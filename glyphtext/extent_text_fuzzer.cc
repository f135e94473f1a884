// Any bytes, run type, language and point size through both exports, drawn
// into a small memory bitmap: no crash, no read outside the input, and the
// measured width of simple mode matches the drawn one.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "GlyphText.h"
#include "platform/win_gdi.h"

namespace {

struct Target {
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, 64, 32);
  Target() { SelectObject(dc, bitmap); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Target target;
  if (size < 4) return 0;
  const int runType = data[0];
  const int language = data[1] % 6;
  const int pointSize = 6 + data[2] % 14;
  const COLORREF colour = (data[3] & 1) ? 0 : 0x3060C0;
  // A copy of exactly the text bytes, so reading past them is caught.
  std::vector<char> text(data + 4, data + size);
  const int length = int(text.size());
  int measured[2] = {0, 0};
  const int result = GetExtentTextLength(target.dc, text.data(), length, runType, language, pointSize, measured);
  const int drawn =
      ShowExtentText(target.dc, 3, 2, text.data(), length, runType, language, pointSize, colour, 0xFFFFFF);
  if ((runType & 0xFF) == 1 && result == 1 && drawn != measured[0]) __builtin_trap();
  return 0;
}
