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

std::string fourKilobyteEntry() {
  // The literals are split where a letter from a to f follows an escape; joined, that letter would
  // be read as another hex digit.
  std::string entry = "~-record\r\n~M[\xFA" "`\xFAr\xFA" "c\xFAk\xFAS\xFA" "d]\r\n~N[\xFA" "`\xFAr\xFA" "e\xFAk\xFAO\xFA[\xFA" "d]\r\n";
  int sense = 1;
  while (entry.size() < 4096) {
    // The remainder keeps the number to one digit (sense 10 gives 0), so each block has the same
    // length. The loop adds whole blocks, so the entry ends slightly above 4096 bytes.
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
    // Loaded before any content is measured, so phonetic text is included in the measured work.
    loadOptionalLibraries(ENTRYVIEW_PROGRAM_DIR);
    WNDCLASS wc;
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = u"EntryViewBenchParent";
    RegisterClass(&wc);
    parent = CreateWindowEx(0, u"EntryViewBenchParent", u"", WS_VISIBLE, 0, 0, 240, 320, nullptr, nullptr,
                            nullptr, nullptr);
    view = View::create(parent, 0, 0, 240, 268);
    ShowWindow(view->window(), SW_SHOW);
    view->setType(nullptr, 1, 1, 3);
    content = fourKilobyteEntry();
  }
  void show() {
    ViewContent record{content.data(), int(content.size()), 0};
    // This call is part of each pass, so its cost is included in the parse and paint figure.
    view->setData(nullptr, 0);
    view->setData(&record, int(sizeof record));
  }
  HWND parent = nullptr;
  View* view = nullptr;
  std::string content;
};

Fixture& fixture() {
  // Built on first use and shared by both benchmarks. They call it before their loops, so window
  // setup is not timed.
  static Fixture f;
  return f;
}

void BM_ParseLayoutPaint4K(benchmark::State& state) {
  Fixture& f = fixture();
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
  // Either benchmark may be run alone, so this one sets its own content.
  f.show();
  int painted = 0;
  for (auto _ : state) {
    // At the end of the document there is nothing left to scroll; the jump back to the top is kept
    // out of the timing.
    if (f.view->scrollY() + f.view->clientHeight() >= f.view->docHeight()) {
      state.PauseTiming();
      f.view->jumpToElement(1);
      state.ResumeTiming();
    }
    f.view->lineDown(true);
    // Overwritten on each pass, so the counter reports the last step only.
    painted = f.view->linesPainted();
  }
  state.counters["linesRepainted"] = painted;
}
BENCHMARK(BM_ScrollOneLine)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace entryview

BENCHMARK_MAIN();
