// Reads a book description (docs/book-source.md) into a BookSpec for the
// book writer. Text is converted from UTF-8 to the code page of its
// language with the platform's code pages; a character the code page
// cannot hold is an error naming the line.
#pragma once

#include <string>
#include <string_view>

#include "book_writer.h"
#include "status.h"

namespace bookcompile {

// Parses the whole description. `fileName` prefixes error messages:
// "FILE:LINE: message".
bookcore::Result<bookcore::BookSpec> parseDescription(std::string_view text, const std::string& fileName);

}  // namespace bookcompile
