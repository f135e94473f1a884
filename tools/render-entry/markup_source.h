// The authoring form of entry markup that render-entry reads: UTF-8 text in
// which line ends become CR LF, "\xHH" is one raw byte, "\\" a backslash,
// "\{" a brace, and {...} holds IPA symbols that become phonetic glyph pairs
// (0xFA and the symbol's code from glyphtext/phonetic_codes.tsv). Everything
// else is converted to the entry's code page (950 Big5 unless told otherwise).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/status.h"

namespace render_entry {

platform::Result<std::string> entryBytesFromAuthoring(std::string_view utf8, std::uint32_t codePage = 950);

}  // namespace render_entry
