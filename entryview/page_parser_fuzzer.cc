// Feeds arbitrary bytes to the book-page parser, with the first 20 bytes as
// the page font block and a page offset, and lays the page out. Besides
// staying in bounds: every picture named by the page lies in the book's
// folder, every element with a link record starts with a link code, and a
// fresh layout agrees with the one made while parsing.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "element_model.h"
#include "fake_measurer.h"
#include "page_element_builder.h"
#include "page_parser.h"

namespace {

using namespace entryview;

constexpr std::string_view kBookFolder = "/books/";

class CheckingPictures : public PictureLoader {
 public:
  LoadedPicture load(const PictureRef& picture) override {
    const std::string_view path = picture.path;
    if (path != "/host/media.bmp") {
      if (path.substr(0, kBookFolder.size()) != kBookFolder) __builtin_trap();
      if (!isBarePictureName(path.substr(kBookFolder.size()))) __builtin_trap();
    }
    return {};
  }
};

class FixedHost : public PageHost {
 public:
  std::string bookPath() override { return "/books/Kelo.ebd"; }
  std::string mediaFile(std::uint8_t& kind, std::uint8_t, std::uint32_t value) override {
    kind = std::uint8_t(value & 1);
    return "/host/media.bmp";
  }
  std::string soundContainer() override { return "/host/sounds"; }
};

bool isLinkCode(char c) {
  switch (static_cast<unsigned char>(c)) {
    case 13:
    case 17:
    case 19:
    case 25:
    case 33:
    case 35:
    case 249:
    case 251:
    case 253: return true;
    default: return false;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 21) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  PageParseOptions options;
  options.pageFontBlock = bytes.substr(0, 20);
  options.pageOffset = static_cast<unsigned char>(bytes[20]) * 4;
  testing::FakeMeasurer measurer;
  ElementModel model([](const std::string&) { __builtin_trap(); });
  model.setClient(176, 200);
  CheckingPictures pictures;
  PageElementBuilder builder(model, measurer, pictures);
  FixedHost host;
  PageParser parser(options, builder, host);
  parser.parse(bytes.substr(21));
  if (parser.targetElement() < 1 || parser.targetElement() > model.elementCount() + 1) __builtin_trap();
  for (const Element& element : model.elements())
    if (!element.linkRecord.empty() && !isLinkCode(element.linkRecord[0])) __builtin_trap();
  const int height = model.totalHeight();
  if (model.relayoutAll(measurer) != height) __builtin_trap();
  return 0;
}
