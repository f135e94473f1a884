// Costs of the drawing calls the entry view makes for every piece of text:
// a font made and deleted around each measurement and each drawing.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/win_gdi.h"

namespace {

LOGFONT face(const char16_t* name, BYTE charset) {
  LOGFONT lf;
  // A negative height asks for an em of 13 pixels; a positive one would set the height of the
  // whole cell.
  lf.lfHeight = -13;
  lf.lfWeight = FW_NORMAL;
  lf.lfCharSet = charset;
  for (int i = 0; name[i] && i < LF_FACESIZE - 1; ++i) lf.lfFaceName[i] = name[i];
  return lf;
}

void BM_MeasureWithFreshFont(benchmark::State& state) {
  setenv("WORDSEEK_DISPLAY", "headless", 1);
  HDC dc = CreateCompatibleDC(nullptr);
  LOGFONT lf = face(state.range(0) ? u"MingLiU" : u"Arial", state.range(0) ? CHINESEBIG5_CHARSET : ANSI_CHARSET);
  const char16_t* text = state.range(0) ? u"即時辭典的查詢結果" : u"dictionary entry";
  int n = int(std::char_traits<char16_t>::length(text));
  for (auto _ : state) {
    // The LOGFONT is the same in each round, so Font::get can answer from its cache once the font
    // has been realised.
    HFONT f = CreateFontIndirect(&lf);
    HGDIOBJ old = SelectObject(dc, f);
    SIZE size;
    GetTextExtentPoint32(dc, text, n, &size);
    benchmark::DoNotOptimize(size);
    // The old font goes back first, since a selected object cannot be deleted.
    SelectObject(dc, old);
    DeleteObject(f);
  }
  DeleteDC(dc);
}
BENCHMARK(BM_MeasureWithFreshFont)->Arg(0)->Arg(1);

void BM_DrawLineOfText(benchmark::State& state) {
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bmp = CreateCompatibleBitmap(dc, 240, 40);
  HGDIOBJ old_bmp = SelectObject(dc, bmp);
  LOGFONT lf = face(u"MingLiU", CHINESEBIG5_CHARSET);
  HFONT f = CreateFontIndirect(&lf);
  HGDIOBJ old = SelectObject(dc, f);
  SetBkMode(dc, TRANSPARENT);
  // Latin, Chinese and phonetic characters together may call for more than one face.
  const char16_t* text = u"abandon 放棄；拋棄 [ə'bændən]";
  int n = int(std::char_traits<char16_t>::length(text));
  // The font is made outside the loop, so only the drawing is timed.
  for (auto _ : state) TextOut(dc, 2, 2, text, n);
  SelectObject(dc, old);
  DeleteObject(f);
  SelectObject(dc, old_bmp);
  DeleteObject(bmp);
  DeleteDC(dc);
}
BENCHMARK(BM_DrawLineOfText);

void BM_FillScreen(benchmark::State& state) {
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bmp = CreateCompatibleBitmap(dc, 240, 320);
  HGDIOBJ old = SelectObject(dc, bmp);
  HBRUSH b = CreateSolidBrush(RGB(245, 246, 248));
  RECT r{0, 0, 240, 320};
  // FillRect takes the brush as an argument. It is never selected, and can be deleted below while
  // the bitmap is still in the context.
  for (auto _ : state) FillRect(dc, &r, b);
  DeleteObject(b);
  SelectObject(dc, old);
  DeleteObject(bmp);
  DeleteDC(dc);
}
BENCHMARK(BM_FillScreen);

}  // namespace

BENCHMARK_MAIN();
