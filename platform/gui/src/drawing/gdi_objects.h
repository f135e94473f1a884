// The C++ objects behind GDI handles, and the live-handle table that lets
// the C functions reject stale or foreign handles instead of crashing.
#pragma once

#include <memory>

#include "font.h"
#include "platform/win_gdi.h"
#include "surface.h"

namespace platform::gui {

struct GdiObject {
  enum class Kind { kFont, kBrush, kPen, kBitmap };
  explicit GdiObject(Kind k) : kind(k) {}
  virtual ~GdiObject() = default;
  Kind kind;
  bool stock = false;
  int selected = 0;  // how many contexts hold it
};

struct FontObject : GdiObject {
  explicit FontObject(const LOGFONT& lf) : GdiObject(Kind::kFont), logfont(lf) {}
  LOGFONT logfont;
  std::shared_ptr<Font> realised;
  Font& font() {
    if (!realised) realised = Font::get(logfont);
    return *realised;
  }
};

struct BrushObject : GdiObject {
  BrushObject(COLORREF c, bool is_null) : GdiObject(Kind::kBrush), color(c), null(is_null) {}
  COLORREF color;
  bool null;
};

struct PenObject : GdiObject {
  PenObject(int s, int w, COLORREF c) : GdiObject(Kind::kPen), style(s), width(w), color(c) {}
  int style, width;
  COLORREF color;
};

struct BitmapObject : GdiObject {
  BitmapObject(int w, int h, bool mono) : GdiObject(Kind::kBitmap), surface(w, h, mono) {}
  Surface surface;
};

struct IconObject {
  std::unique_ptr<Surface> color;
  std::unique_ptr<Surface> mask;  // white = transparent
};

// Handle conversions; null for a handle that is not a live object of the kind.
HGDIOBJ to_handle(GdiObject* o);
GdiObject* from_handle(HGDIOBJ h);
template <class T>
T* object_as(HGDIOBJ h, GdiObject::Kind k) {
  GdiObject* o = from_handle(h);
  return o && o->kind == k ? static_cast<T*>(o) : nullptr;
}
// Registers a new object and returns its handle (the table owns it).
HGDIOBJ adopt(std::unique_ptr<GdiObject> o);
// Destroys the object unless it is stock or still selected.
bool destroy(HGDIOBJ h);

// The font every context starts with: the system font (Traditional Chinese UI).
LOGFONT system_logfont();

}  // namespace platform::gui
