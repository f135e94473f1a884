// Feeds arbitrary bytes to the parser of one content kind (DIALECT_KIND:
// 2 = T2, 3 = L3, 4 = T4, 5 = T5) and lays them out, with samples collapsed
// and expanded. Besides staying inside the content, the parse must leave a
// layout that a fresh layout agrees with, and report no list misuse.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "dialect_parsers.h"
#include "element_builder.h"
#include "element_model.h"
#include "fake_measurer.h"
#include "fresh_layout_check.h"

using namespace entryview;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The content is copied so that a read past its end is caught.
  std::vector<char> copy(data, data + size);
  std::string_view content(copy.data(), copy.size());
  for (bool expanded : {false, true}) {
    testing::FakeMeasurer measurer;
    ElementModel model([](const std::string&) { __builtin_trap(); });
    model.setClient(176, 200);
    ElementBuilder builder(model, measurer, true, nullptr);
    ParseOptions options;
    options.samplesExpanded = expanded;
    options.sourceLanguage = size > 0 ? std::uint8_t(1 + data[0] % 4) : 1;
    if (!parseDialect(DIALECT_KIND, options, builder, content)) __builtin_trap();
    for (const Element& element : model.elements())
      if (element.isText() && element.text.empty()) __builtin_trap();
    testing::expectFreshLayoutAgrees(model, measurer);
  }
  return 0;
}
