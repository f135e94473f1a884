// The bold Traditional-Chinese font of the pages' labels and captions ("關鍵字"
// on the entry page, the word list's caption): 14 pixels on the wide screen,
// 12 on the narrow one. The caller deletes it.
#pragma once

#include "platform/win_gdi.h"

namespace wordseek {

HFONT createCaptionFont(bool wide);

}  // namespace wordseek
