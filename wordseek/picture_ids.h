// The bitmap resources of the lookup program. Pictures that fill a page
// come in two drawings: the wide screen's under the id itself, the narrow
// screen's under id + kNarrowPicture (pictureFor picks).
#pragma once

#include "platform/win_types.h"

namespace wordseek {

inline constexpr UINT kSearchBackground = 204;
inline constexpr UINT kEntryBackground = 209;
inline constexpr UINT kWordListBackground = 218;
inline constexpr UINT kSplashPicture = 226;
inline constexpr UINT kFolderImage = 227;  // 16 x 16 on black, the mask colour
inline constexpr UINT kFileImage = 229;
inline constexpr UINT kProgramIcon = 128;
// The program icon's images (32 and 16 pixels), made into icon 128 at start.
inline constexpr UINT kProgramIconLarge = 1280;
inline constexpr UINT kProgramIconSmall = 1281;
inline constexpr UINT kAboutLogo = 1282;  // 64 x 64 on white

inline constexpr UINT kNarrowPicture = 1000;

inline UINT pictureFor(UINT id, bool wide) { return wide ? id : id + kNarrowPicture; }

}  // namespace wordseek
