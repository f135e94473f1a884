// The messages the notebook's own windows send each other (never across
// processes).
#pragma once

#include "platform/win_types.h"

namespace wordbook {

// Posted by the quiz when a word passed: the word list is listed again.
inline constexpr UINT kWordPassedMessage = 0x0FC2;
// Posted after each listing: the soft keys and menu items follow it.
inline constexpr UINT kListedMessage = 0x0FCC;
// Sent by the word list on Enter: open the selected word's detail page.
inline constexpr UINT kOpenDetailMessage = 0x0806;
// Sent by the detail page on Enter: back to the word list.
inline constexpr UINT kCloseDetailMessage = 0x0807;

// The pages of the main window.
enum PageId { kWordListPage = 1, kDetailPage, kQuizPage, kImportBrowserPage, kExportBrowserPage, kExportNamePage };

}  // namespace wordbook
