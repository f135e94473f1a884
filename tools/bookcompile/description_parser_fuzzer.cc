// Fuzzes the book compiler's front: any text parsed as a description and,
// when it parses, laid out by the book writer. Neither may crash, hang or
// ask for memory out of proportion to the text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "book_writer.h"
#include "description_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto spec = bookcompile::parseDescription(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
  if (spec) (void)bookcore::writeBook(*spec);
  return 0;
}
