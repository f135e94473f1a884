// Cost of one call per phonetic run, as the entry view makes them.
#include <benchmark/benchmark.h>

#include <string>

#include "GlyphText.h"
#include "platform/win_gdi.h"

namespace {

class MemoryTarget {
 public:
  MemoryTarget() {
    dc_ = CreateCompatibleDC(nullptr);
    bitmap_ = CreateCompatibleBitmap(dc_, 240, 40);
    old_ = SelectObject(dc_, bitmap_);
  }
  ~MemoryTarget() {
    // A bitmap cannot be deleted while it is selected into a context, so the old one goes back
    // first.
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  HDC dc() const { return dc_; }

 private:
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ old_;
};

// "[ˈwɔtɚ]" as the dictionary engine hands it over.
const std::string kPronunciation = "[\xFA`\xFAq\xFAO\xFAt\xFAR]";

void BM_SimpleDraw(benchmark::State& state) {
  // The target is built outside the timed loop, so the figure covers the drawing call alone. Black
  // glyphs are ANDed onto the bitmap, so repeated draws at the same place leave it unchanged after
  // the first.
  MemoryTarget target;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ShowExtentText(target.dc(), 0, 0, kPronunciation.data(), -1, 1, 1, 10, 0, 0xFFFFFF));
  }
}
BENCHMARK(BM_SimpleDraw);

void BM_FullDraw(benchmark::State& state) {
  MemoryTarget target;
  for (auto _ : state) {
    // The same bytes as in the simple benchmark, but run type 2 sends them through the stream and
    // the scaled glyph sheet.
    benchmark::DoNotOptimize(ShowExtentText(target.dc(), 0, 0, kPronunciation.data(), -1, 2, 1, 10, 0, 0xFFFFFF));
  }
}
BENCHMARK(BM_FullDraw);

void BM_FullMeasure(benchmark::State& state) {
  MemoryTarget target;
  int size[2];
  for (auto _ : state) {
    benchmark::DoNotOptimize(GetExtentTextLength(target.dc(), kPronunciation.data(), -1, 2, 1, 10, size));
  }
}
BENCHMARK(BM_FullMeasure);

}  // namespace

BENCHMARK_MAIN();
