// Having a notebook word spoken by the speech host.
#pragma once

#include <string_view>

#include "BookCore.h"
#include "platform/win_types.h"

namespace wordbook {

// Sends `word` (as stored; its "@" suffix is not spoken) to the speech host
// and waits until the host has taken it. Nothing happens when the host is
// not running or the table's headwords are not English. True when the host
// accepted the request.
bool speakWord(HWND sender, HEBDBOOK book, int table, std::string_view word);

// Whether a speech host window exists now.
bool speechHostRunning();

}  // namespace wordbook
