// The voice settings' spin boxes: a one-line list box whose entry is changed
// with Left and Right by a horizontal up-down control beside it. Each is
// built where the dialog template has a placeholder control, and is framed
// (1-pixel, grey) while its list box has the focus; the labels beside them
// paint themselves on the dialog's label colour.
#pragma once

#include <app/controls.h>

namespace speechhost {

inline constexpr COLORREF kLabelBackground = 0xF7F7EF;  // as a COLORREF
inline constexpr COLORREF kSpinFocusFrame = 0x7B7B7B;

// Replaces the placeholder `placeholderId` of `dialog` with a spin box; its
// list box gets `listId`, its up-down control `upDownId`. The list box, or
// an empty wrapper when the placeholder is missing.
app::ListBox makeSpinBox(HWND dialog, int placeholderId, int listId, int upDownId);

// Makes the static control paint its text vertically centred on the label colour.
void makeSelfPaintedLabel(HWND label);

}  // namespace speechhost
