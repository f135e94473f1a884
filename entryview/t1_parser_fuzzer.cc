// Feeds arbitrary bytes to the T1 parser and lays them out, collapsed and
// expanded, toggling every sample block.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "element_builder.h"
#include "element_model.h"
#include "fake_measurer.h"
#include "t1_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace entryview;
  std::string_view content(reinterpret_cast<const char*>(data), size);
  for (bool expanded : {false, true}) {
    testing::FakeMeasurer measurer;
    ElementModel model;
    model.setClient(176, 200);
    ElementBuilder builder(model, measurer, true, nullptr);
    ParseOptions options;
    options.samplesExpanded = expanded;
    T1PersistentState state;
    T1Parser(state, options, builder).parse(content);
    for (int i = 1; i <= model.elementCount(); ++i)
      if (model.elements().at(i)->kind == ElementKind::kSampleToggle)
        model.setSampleBlockVisible(i, !expanded, measurer);
    model.relayoutAll(measurer);
  }
  return 0;
}
