// The word a double click in the entry view asks to look up. The view sends
// an 11-byte character-set tag ("fcharset136", "fcharset0  " ...) and the
// text from the clicked word's start to the end of its line; the word is
// the run of letters there (a single-byte text) or of double-byte
// characters (Chinese and Japanese text), as a user would type it.
#pragma once

#include <string>
#include <string_view>

namespace wordseek {

// Empty when the text holds no word or the tag is not one the view sends.
std::u16string wordToLookUp(std::string_view tagged);

}  // namespace wordseek
