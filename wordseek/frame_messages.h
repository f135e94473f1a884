// The messages a page sends to the main frame (private to WordSeek).
#pragma once

#include "platform/win_messages.h"

namespace wordseek {

inline constexpr UINT PM_OPEN_SELECTED = WM_USER + 1;  // open the selected keyword
inline constexpr UINT PM_ENTRY_RETURN = WM_USER + 2;   // leave the entry page
inline constexpr UINT PM_SET_DIRECTION = WM_USER + 3;  // wParam source, lParam target language
inline constexpr UINT PM_PREVIOUS_KEY = WM_USER + 4;
inline constexpr UINT PM_NEXT_KEY = WM_USER + 5;
inline constexpr UINT PM_OPEN_USER_WORD = WM_USER + 6;     // wParam: the selected index
inline constexpr UINT PM_PAGE_SHOWN = WM_USER + 7;         // wParam table, lParam page
inline constexpr UINT PM_OPEN_HISTORY_ITEM = WM_USER + 8;  // wParam: the selected index
inline constexpr UINT PM_REFRESH_SUBPAGES = WM_USER + 9;
// lParam: const std::u16string*, a word to look up as if typed (sent).
inline constexpr UINT PM_LOOK_UP_WORD = WM_USER + 10;
inline constexpr UINT PM_USER_WORD_RETURN = WM_USER + 11;     // leave a user word's view
inline constexpr UINT PM_NEWWORD_ITEM_CHOSEN = WM_USER + 12;  // wParam: the new-word file's item

}  // namespace wordseek
