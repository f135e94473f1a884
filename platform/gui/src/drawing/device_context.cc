/*
 * Implements drawing contexts and the table that maps HDC values to live ones. A context raises
 * the selected count of the objects it holds and lowers it again when they are replaced or the
 * context ends. A handle is the context's own address, but it is looked up in the table before
 * use, so an address that is not there gives null. A pointer from dc_from_handle is valid until
 * destroy_dc removes that context.
 */
#include "device_context.h"

#include <mutex>
#include <unordered_map>

namespace platform::gui {

namespace {
template <class T>
T* stock_as(int which) {
  // The cast is unchecked: T must be the type behind the stock index.
  return static_cast<T*>(from_handle(GetStockObject(which)));
}
}  // namespace

DeviceContext::DeviceContext(HWND window, Surface* surface, int ox, int oy, Region clip)
    : window_(window), target_(surface), origin_x_(ox), origin_y_(oy), clip_(std::move(clip)) {
  font_ = stock_as<FontObject>(SYSTEM_FONT);
  brush_ = stock_as<BrushObject>(WHITE_BRUSH);
  pen_ = stock_as<PenObject>(BLACK_PEN);
  hold(font_);
  hold(brush_);
  hold(pen_);
}

DeviceContext::DeviceContext() : DeviceContext(nullptr, nullptr, 0, 0, Region()) {
  own_bitmap_ = adopt(std::make_unique<BitmapObject>(1, 1, true));
  bitmap_ = object_as<BitmapObject>(own_bitmap_, GdiObject::Kind::kBitmap);
  hold(bitmap_);
  target_ = &bitmap_->surface;
  clip_ = Region(target_->bounds());
}

DeviceContext::~DeviceContext() {
  release(font_);
  release(brush_);
  release(pen_);
  if (bitmap_) release(bitmap_);
  // The holds go first, so this context's own count on the 1x1 bitmap is gone before it is
  // destroyed.
  if (own_bitmap_) destroy(own_bitmap_);
}

HGDIOBJ DeviceContext::select(HGDIOBJ object) {
  GdiObject* o = from_handle(object);
  if (!o) return nullptr;
  GdiObject* old = nullptr;
  switch (o->kind) {
    case GdiObject::Kind::kFont:
      old = font_;
      font_ = static_cast<FontObject*>(o);
      break;
    case GdiObject::Kind::kBrush:
      old = brush_;
      brush_ = static_cast<BrushObject*>(o);
      break;
    case GdiObject::Kind::kPen:
      old = pen_;
      pen_ = static_cast<PenObject*>(o);
      break;
    case GdiObject::Kind::kBitmap: {
      if (window_ || !bitmap_) return nullptr;  // only memory contexts take bitmaps
      auto* b = static_cast<BitmapObject*>(o);
      if (b != bitmap_ && b->selected > 0) return nullptr;  // in another context
      old = bitmap_;
      bitmap_ = b;
      target_ = &b->surface;
      // A new bitmap may differ in size, so the clip starts again from its full bounds.
      clip_ = Region(target_->bounds());
      break;
    }
  }
  // Hold before release: reselecting the current object then takes its count from 1 to 2 and back,
  // never through 0.
  hold(o);
  release(old);
  return to_handle(old);
}

int DeviceContext::save() {
  saved_.push_back({clip_, text_color, bk_color, bk_mode, position, viewport_x_, viewport_y_, to_handle(font_),
                    to_handle(brush_), to_handle(pen_), bitmap_ ? to_handle(bitmap_) : nullptr});
  return int(saved_.size());
}

bool DeviceContext::restore(int level) {
  // Negative levels count back from the newest: with three saved states, -1 becomes 3 and -3
  // becomes 1, while -4 becomes 0 and is refused.
  if (level < 0) level = int(saved_.size()) + 1 + level;
  if (level < 1 || level > int(saved_.size())) return false;
  // Copied, because the resize destroys this state along with those saved after it.
  State s = saved_[std::size_t(level - 1)];
  saved_.resize(std::size_t(level - 1));
  select(s.font);
  select(s.brush);
  select(s.pen);
  if (s.bitmap) select(s.bitmap);
  // Must follow the bitmap selection, which resets the clip.
  clip_ = s.clip;
  text_color = s.text_color;
  bk_color = s.bk_color;
  bk_mode = s.bk_mode;
  position = s.position;
  viewport_x_ = s.viewport_x;
  viewport_y_ = s.viewport_y;
  return true;
}

namespace {
struct DcTable {
  std::mutex mutex;
  std::unordered_map<DeviceContext*, std::unique_ptr<DeviceContext>> live;
};
DcTable& dcs() {
  static DcTable* t = new DcTable;
  return *t;
}
}  // namespace

HDC to_handle(DeviceContext* dc) { return reinterpret_cast<HDC>(dc); }

DeviceContext* dc_from_handle(HDC h) {
  if (!h) return nullptr;
  std::lock_guard<std::mutex> lock(dcs().mutex);
  auto it = dcs().live.find(reinterpret_cast<DeviceContext*>(h));
  return it == dcs().live.end() ? nullptr : it->second.get();
}

HDC adopt_dc(std::unique_ptr<DeviceContext> dc) {
  DeviceContext* raw = dc.get();
  std::lock_guard<std::mutex> lock(dcs().mutex);
  dcs().live.emplace(raw, std::move(dc));
  return to_handle(raw);
}

bool destroy_dc(HDC h) {
  // Declared before the lock, so the context is destroyed after the mutex is released.
  std::unique_ptr<DeviceContext> doomed;
  std::lock_guard<std::mutex> lock(dcs().mutex);
  auto it = dcs().live.find(reinterpret_cast<DeviceContext*>(h));
  if (it == dcs().live.end()) return false;
  doomed = std::move(it->second);
  dcs().live.erase(it);
  return true;
}

}  // namespace platform::gui
