// Feeds arbitrary bytes to the T1 parser and lays them out, collapsed and
// expanded, folding and unfolding every sample block. Besides staying in
// bounds, the layout must agree with itself: a block folded or unfolded in
// place leaves the same lines as laying everything out afresh, and nothing
// on the way reports list misuse.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "element_builder.h"
#include "element_model.h"
#include "fake_measurer.h"
#include "fresh_layout_check.h"
#include "t1_parser.h"

namespace {

using namespace entryview;

void foldAll(ElementModel& model, testing::FakeMeasurer& measurer, bool visible) {
  for (int i = 1; i <= model.elementCount(); ++i)
    if (model.elements().at(i)->kind == ElementKind::kSampleToggle) model.setSampleBlockVisible(i, visible, measurer);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view content(reinterpret_cast<const char*>(data), size);
  for (bool expanded : {false, true}) {
    testing::FakeMeasurer measurer;
    ElementModel model([](const std::string&) { __builtin_trap(); });
    model.setClient(176, 200);
    ElementBuilder builder(model, measurer, true, nullptr);
    ParseOptions options;
    options.samplesExpanded = expanded;
    T1PersistentState state;
    T1Parser(state, options, builder).parse(content);
    foldAll(model, measurer, !expanded);
    testing::expectFreshLayoutAgrees(model, measurer);
    foldAll(model, measurer, expanded);
    testing::expectFreshLayoutAgrees(model, measurer);
  }
  return 0;
}
