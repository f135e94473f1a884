// Simplified-Chinese search keys for the Traditional-Chinese (Big5) tables.
//
// A user may type a Chinese key in Simplified characters (电脑, 谢谢), which
// code page 950 cannot hold, so the Big5 search would find nothing useful.
// The lookup programs convert such a key to Traditional characters first:
// a word of the table where one is known (头发 -> 頭髮), else each character
// (电 -> 電). Other characters, and keys without Simplified ones, are left
// as they are. The table is compiled in from data/simplified-keys.txt; a
// build without it converts nothing (available() is false).
#pragma once

#include <string>
#include <string_view>

namespace common {

// The key with its Simplified characters made Traditional (UTF-16, as the
// search page's text box gives it).
std::u16string traditionalKey(std::u16string_view key);

// The same for a UTF-8 key (the command-line lookup).
std::string traditionalKeyUtf8(std::string_view key);

// True when the conversion table is compiled in.
bool simplifiedKeysAvailable();

}  // namespace common
