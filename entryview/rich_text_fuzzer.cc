// Parses arbitrary bytes as an entry (the first byte picks the dialect),
// selects a range the next bytes choose and writes the rich-text fragment:
// what is written never exceeds the stated size, into any buffer the
// fragment never overruns, and a cut never ends inside an escape.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "dialect_parsers.h"
#include "element_builder.h"
#include "element_model.h"
#include "fake_measurer.h"
#include "rich_text.h"
#include "selection.h"

namespace {

using namespace entryview;

TextPosition pick(const ElementModel& model, std::uint8_t element, std::uint8_t offset) {
  const int count = model.elementCount();
  if (count == 0) return {};
  const int position = 1 + element % count;
  const int size = model.elements().at(position)->dataSize();
  return {position, offset % (size + 1)};
}

// A cut fragment ends after a whole piece: never after a lone "\" or
// inside "\'hh" or "\par".
bool endsOnPieceBoundary(std::string_view fragment, std::string_view whole) {
  if (fragment.size() == whole.size()) return true;
  const std::size_t cut = fragment.size();
  const std::size_t escape = whole.rfind('\\', cut == 0 ? 0 : cut - 1);
  if (escape == std::string_view::npos || cut == 0) return true;
  const std::string_view tail = whole.substr(escape, cut - escape);
  return !(tail == "\\" || tail == "\\'" || (tail.size() == 3 && tail[1] == '\'') ||
           (tail.size() < 4 && std::string_view("\\par").substr(0, tail.size()) == tail &&
            whole.substr(escape, 4) == "\\par"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 5) return 0;
  static constexpr int kKinds[] = {1, 2, 3, 4, 5};
  const int kind = kKinds[data[0] % 5];
  std::vector<char> copy(data + 5, data + size);
  testing::FakeMeasurer measurer;
  ElementModel model([](const std::string&) { __builtin_trap(); });
  model.setClient(176, 200);
  ElementBuilder builder(model, measurer, true, nullptr);
  ParseOptions options;
  parseDialect(kind, options, builder, std::string_view(copy.data(), copy.size()));
  markElements(model, pick(model, data[1], data[2]), pick(model, data[3], data[4]));

  const int stated = richTextFragmentSize(model);
  std::string whole(std::size_t(stated) + 1, '\0');
  const int written = richTextFragment(model, whole.data(), int(whole.size()));
  if (written > stated || whole[std::size_t(written)] != '\0') __builtin_trap();
  whole.resize(std::size_t(written));
  for (int room : {1, 2, 5, 9, 13, written / 2 + 1, written + 1}) {
    std::string buffer(std::size_t(room) + 8, '#');
    const int n = richTextFragment(model, buffer.data(), room);
    if (n >= room || buffer[std::size_t(n)] != '\0') __builtin_trap();
    if (buffer.find_first_not_of('#', std::size_t(room)) != std::string::npos) __builtin_trap();
    if (whole.compare(0, std::size_t(n), buffer, 0, std::size_t(n)) != 0) __builtin_trap();
    if (!endsOnPieceBoundary(std::string_view(buffer.data(), std::size_t(n)), whole)) __builtin_trap();
  }
  return 0;
}
