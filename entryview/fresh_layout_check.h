// Fuzz-target helper: the lines of a model laid out as it was built (and
// folded) must be the lines a fresh layout of the same elements gives; a
// difference stops the run (__builtin_trap), so the fuzzer reports it.
#pragma once

#include <tuple>
#include <vector>

#include "element_model.h"
#include "fake_measurer.h"

namespace entryview::testing {

inline void expectFreshLayoutAgrees(ElementModel& model, FakeMeasurer& measurer) {
  using LineShape = std::tuple<int, int, int, int, int, int>;
  auto shapes = [&model] {
    std::vector<LineShape> out;
    for (const Line& line : model.lines())
      out.emplace_back(line.firstElement, line.firstOffset, line.y, line.x, line.height, line.width);
    return out;
  };
  const std::vector<LineShape> inPlace = shapes();
  const int height = model.totalHeight();
  if (model.relayoutAll(measurer) != height || shapes() != inPlace) __builtin_trap();
}

}  // namespace entryview::testing
