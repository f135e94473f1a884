// Parse + layout + paint of a 4 KB entry into a 240-pixel view, and one
// line step of scrolling, with the GlyphText of the program folder.
#include <benchmark/benchmark.h>

#include <string>

#include "EntryView.h"
#include "optional_libraries.h"
#include "platform/win_gdi.h"
#include "platform/win_user.h"
#include "view.h"
#include "view_test_env.h"

namespace entryview {
namespace {

// Builds a heading and then adds whole senses until the text reaches 4096 bytes. The size is
// tested before each sense is added, so the entry ends somewhat above 4096 and no sense is cut
// short.
std::string fourKilobyteEntry() {
  std::string entry =
      "~-record\r\n~M[\xFA"
      "`\xFAr\xFA"
      "c\xFAk\xFAS\xFA"
      "d]\r\n~N[\xFA"
      "`\xFAr\xFA"
      "e\xFAk\xFAO\xFA[\xFA"
      "d]\r\n";
  int sense = 1;
  while (entry.size() < 4096) {
    // The remainder keeps the number to one digit, so each round adds the same number of bytes:
    // sense 9 writes 9, sense 10 writes 0, sense 11 writes 1.
    entry += "~#n.\r\n~F@" + std::to_string(sense % 10) +
             " \xB0\x4F\xBF\xFD\xA1\x41\xAC\xF6\xBF\xFD\xA1\x46\xC0\xC9\xAE\xD7\xB8\xEA\xAE\xC6\xA1\x41"
             "\xB0\x4F\xBF\xFD\xA1\x41\xAC\xF6\xBF\xFD\r\n"
             "~Kkeep a ~@record~@ of your expenses and of every receipt you are given\r\n"
             "~L\xA7\xE2\xA7\x41\xAA\xBA\xA6\x55\xB6\xB5\xB6\x7D\xA4\xE4\xB0\x4F\xBF\xFD\xA4\x55\xA8\xD3\r\n";
    ++sense;
  }
  return entry + "~!";
}

struct Fixture {
  Fixture() {
    // The libraries are loaded before the view exists, so that its first layout already has them.
    loadOptionalLibraries(ENTRYVIEW_PROGRAM_DIR);
    WNDCLASS wc;
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = u"EntryViewBenchParent";
    RegisterClass(&wc);
    parent =
        CreateWindowEx(0, u"EntryViewBenchParent", u"", WS_VISIBLE, 0, 0, 240, 320, nullptr, nullptr, nullptr, nullptr);
    view = View::create(parent, 0, 0, 240, 268);
    // A new view's window starts hidden, so it is shown once here for the benchmarks that follow.
    ShowWindow(view->window(), SW_SHOW);
    view->setType(nullptr, 1, 1, 3);
    content = fourKilobyteEntry();
  }
  // Sends null data first and the entry after it, so each call replaces the content in two steps.
  // Both are part of the time wherever this runs inside a measured loop.
  void show() {
    ViewContent record{content.data(), int(content.size()), 0};
    view->setData(nullptr, 0);
    view->setData(&record, int(sizeof record));
  }
  HWND parent = nullptr;
  View* view = nullptr;
  std::string content;
};

// The fixture is built on first use and then shared, so one benchmark's content and scroll
// position are still there for the next. That is why each benchmark loads its own content before
// it measures.
Fixture& fixture() {
  static Fixture f;
  return f;
}

void BM_ParseLayoutPaint4K(benchmark::State& state) {
  Fixture& f = fixture();
  // The device context is fetched once outside the loop, which keeps its cost out of the measured
  // time.
  HDC dc = GetDC(f.view->window());
  for (auto _ : state) {
    f.show();  // parses and lays out
    f.view->paint(dc, nullptr);
  }
  ReleaseDC(f.view->window(), dc);
  state.counters["bytes"] = double(f.content.size());
  state.counters["lines"] = f.view->model().lineCount();
}
BENCHMARK(BM_ParseLayoutPaint4K)->Unit(benchmark::kMillisecond);

void BM_ScrollOneLine(benchmark::State& state) {
  Fixture& f = fixture();
  f.show();
  int painted = 0;
  for (auto _ : state) {
    // At the end of the document a further step would have nothing to scroll. With a client height
    // of 268 and a document of 1000, this is reached at scroll position 732. The jump back to the
    // first element runs with the clock stopped.
    if (f.view->scrollY() + f.view->clientHeight() >= f.view->docHeight()) {
      state.PauseTiming();
      f.view->jumpToElement(1);
      state.ResumeTiming();
    }
    f.view->lineDown(true);
    // Overwritten on each pass, so the counter reports the last step and not a sum.
    painted = f.view->linesPainted();
  }
  state.counters["linesRepainted"] = painted;
}
BENCHMARK(BM_ScrollOneLine)->Unit(benchmark::kMicrosecond);

// One pointer move of a drag over the entry: the selection end moves to the
// next character and the lines whose highlight changed are painted.
void BM_DragMove4K(benchmark::State& state) {
  Fixture& f = fixture();
  f.show();
  HWND window = f.view->window();
  const int y = 40;
  // The button press starts the selection that the moves in the loop extend.
  SendMessage(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 10));
  int x = 4, step = 0;
  for (auto _ : state) {
    // x runs from 4 to 223 and then starts again at 4. step has already grown by one when y is
    // worked out, so the first move goes to (4, 60), the second to (5, 80) and the third to (6,
    // 40).
    x = 4 + (step++ % 220);
    SendMessage(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y + (step % 3) * 20));
  }
  // Ends the drag, so that the shared view is not left in the middle of a selection for the next
  // benchmark.
  SendMessage(window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
  state.counters["linesRepainted"] = f.view->linesPainted();
}
BENCHMARK(BM_DragMove4K)->Unit(benchmark::kMicrosecond);

// Searching a 64 KB entry for a word found only near its end.
void BM_Search64K(benchmark::State& state) {
  Fixture& f = fixture();
  std::string big;
  while (big.size() < 65536) big += "~Fkeep a record of your expenses and of every receipt\r\n";
  // The only occurrence stands after more than 64 KB of other lines, so a search from the start
  // has to pass over all of them.
  big += "~Fneedle\r\n~!";
  ViewContent record{big.data(), int(big.size()), 0};
  f.view->setData(nullptr, 0);
  f.view->setData(&record, int(sizeof record));
  for (auto _ : state) {
    f.view->search("Needle");
    // Using the anchor keeps the compiler from treating the search result as unneeded.
    benchmark::DoNotOptimize(f.view->anchor());
  }
  state.counters["bytes"] = double(big.size());
}
BENCHMARK(BM_Search64K)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace entryview

BENCHMARK_MAIN();
