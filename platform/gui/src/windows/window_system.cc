#include "window_system.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "display.h"
#include "platform/win_controls.h"
#include "remote_windows.h"
#include "platform/clock.h"
#include "screen_metrics.h"

namespace platform::gui {

using Clock = std::chrono::steady_clock;

int Window::client_width() const {
  int bar = (style & WS_VSCROLL) ? screen_metrics().scroll_width : 0;
  return std::max(0, rect.width() - bar);
}

WindowSystem& WindowSystem::instance() {
  static WindowSystem* ws = new WindowSystem;  // lives until exit; windows may outlive statics
  return *ws;
}

WindowSystem::WindowSystem() : start_(Clock::now()) { wake_fd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC); }

Display& WindowSystem::display() const {
  if (!display_) display_ = make_display();
  return *display_;
}

std::uint32_t WindowSystem::ticks() const { return platform::tickCount(); }

void WindowSystem::set_cursor(HCURSOR c) {
  cursor_ = c;
  display().cursor_changed(c);
}

bool WindowSystem::register_class(const WNDCLASS& wc) {
  if (!wc.lpszClassName || !wc.lpfnWndProc) return false;
  if (wc.cbWndExtra < 0 || wc.cbWndExtra > kMaxWindowExtra || wc.cbClsExtra != 0) return false;
  std::u16string name(wc.lpszClassName);
  if (auto it = classes_.find(name); it != classes_.end()) return it->second.wc.lpfnWndProc == wc.lpfnWndProc;
  WindowClass c{name, wc};
  c.wc.lpszClassName = nullptr;  // the caller's string may not live on
  classes_.emplace(name, std::move(c));
  return true;
}

const WindowClass* WindowSystem::find_class(const std::u16string& name) const {
  auto it = classes_.find(name);
  return it == classes_.end() ? nullptr : &it->second;
}

Window* WindowSystem::get(HWND h) const {
  auto it = windows_.find(reinterpret_cast<std::uint64_t>(h));
  return it == windows_.end() ? nullptr : it->second.get();
}

Window* WindowSystem::create(DWORD ex_style, const std::u16string& cls_name, const std::u16string& title, DWORD style,
                             Rect rect, Window* parent, int control_id, HINSTANCE instance, void* param) {
  const WindowClass* cls = find_class(cls_name);
  if (!cls) return nullptr;
  if ((style & WS_CHILD) && !parent) return nullptr;
  auto owned = std::make_unique<Window>();
  Window* w = owned.get();
  w->id = next_id_++;
  w->handle = reinterpret_cast<HWND>(w->id);
  w->cls = cls;
  w->proc = cls->wc.lpfnWndProc;
  w->style = style & ~WS_VISIBLE;
  w->ex_style = ex_style;
  w->text = title;
  w->instance = instance;
  w->control_id = control_id;
  w->extra.assign(std::size_t(cls->wc.cbWndExtra), 0);
  w->rect = rect;
  if (style & WS_CHILD) {
    w->parent = parent;
    parent->children.push_back(w);
  } else {
    w->owner = parent;
    start_endpoint();
    w->backing = std::make_unique<Surface>(std::max(rect.width(), 1), std::max(rect.height(), 1));
    top_levels_.push_back(w);
  }
  windows_.emplace(w->id, std::move(owned));

  CREATESTRUCT cs;
  cs.lpCreateParams = param;
  cs.hInstance = instance;
  cs.hMenu = reinterpret_cast<HMENU>(std::intptr_t(control_id));
  cs.hwndParent = handle_of(parent);
  cs.x = rect.left;
  cs.y = rect.top;
  cs.cx = rect.width();
  cs.cy = rect.height();
  cs.style = LONG(style);
  cs.dwExStyle = ex_style;
  cs.lpszName = w->text.c_str();
  cs.lpszClass = cls->name.c_str();
  HWND handle = w->handle;
  if (send(w, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    if (get(handle)) destroy(w);
    return nullptr;
  }
  if (!get(handle)) return nullptr;
  send(w, WM_SIZE, 0, MAKELPARAM(w->client_width(), w->client_height()));
  if (style & WS_VISIBLE) set_visible(w, true);
  return w;
}

void WindowSystem::unlink(Window* w) {
  if (w->parent) {
    auto& sib = w->parent->children;
    sib.erase(std::remove(sib.begin(), sib.end(), w), sib.end());
  } else {
    top_levels_.erase(std::remove(top_levels_.begin(), top_levels_.end(), w), top_levels_.end());
  }
}

void WindowSystem::destroy(Window* w) {
  if (!w || w->destroying) return;
  HWND handle = w->handle;
  if (w->visible_flag()) set_visible(w, false);
  // Owned top-level windows (dialogs, soft-key bars) go with their owner.
  for (Window* t : std::vector<Window*>(top_levels_))
    if (t->owner == w) destroy(t);
  w->destroying = true;
  send(w, WM_DESTROY, 0, 0);
  for (Window* c : std::vector<Window*>(w->children)) destroy(c);
  if (focus_ == w) focus_ = nullptr;
  if (capture_ == w) capture_ = nullptr;
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.hwnd == handle; }),
                timers_.end());
  display().window_destroyed(w);
  mark_changed();
  unlink(w);
  free_window(w);
}

void WindowSystem::free_window(Window* w) {
  // Messages already posted to it are dropped when they come up (get() fails).
  windows_.erase(w->id);
}

Window* WindowSystem::top_level_of(Window* w) const {
  while (w && w->parent) w = w->parent;
  return w;
}

Window* WindowSystem::screen_root(Window* w) const {
  w = top_level_of(w);
  while (w && w->owner) w = top_level_of(w->owner);
  return w;
}

bool WindowSystem::is_visible(const Window* w) const {
  for (; w; w = w->parent)
    if (!w->visible_flag()) return false;
  return true;
}

Rect WindowSystem::rect_in_top(const Window* w) const {
  Rect r{0, 0, w->width(), w->height()};
  for (; w->parent; w = w->parent) r = r.offset(w->rect.left, w->rect.top);
  return r;
}

Rect WindowSystem::screen_rect(const Window* w) const {
  Rect r = rect_in_top(w);
  Window* top = top_level_of(const_cast<Window*>(w));
  return r.offset(top->rect.left, top->rect.top);
}

Region WindowSystem::visible_region(const Window* w, bool exclude_children) const {
  Rect own = rect_in_top(w);
  Region region(own);
  for (const Window* c = w; c->parent; c = c->parent) {
    region.intersect(rect_in_top(c->parent));
    // Higher siblings cover this window.
    const auto& sib = c->parent->children;
    auto it = std::find(sib.begin(), sib.end(), c);
    for (++it; it != sib.end(); ++it)
      if ((*it)->visible_flag()) region.subtract(rect_in_top(*it));
  }
  if (exclude_children) {
    region.intersect({own.left, own.top, own.left + w->client_width(), own.top + w->client_height()});
    for (const Window* ch : w->children)
      if (ch->visible_flag()) region.subtract(rect_in_top(ch));
  }
  return region;
}

void WindowSystem::set_visible(Window* w, bool visible) {
  if (w->visible_flag() == visible) return;
  mark_changed();
  if (visible) {
    w->style |= WS_VISIBLE;
    send(w, WM_SHOWWINDOW, 1, 0);
    invalidate(w, nullptr, true);
    // Everything inside is shown again.
    std::function<void(Window*)> all = [&](Window* x) {
      for (Window* c : x->children)
        if (c->visible_flag()) {
          invalidate(c, nullptr, true);
          all(c);
        }
    };
    all(w);
  } else {
    send(w, WM_SHOWWINDOW, 0, 0);
    w->style &= ~WS_VISIBLE;
    if (w->parent) {
      Rect r = w->rect;
      invalidate(w->parent, &r, true);
      for (Window* s : w->parent->children)
        if (s != w && s->visible_flag() && !s->rect.intersect(r).empty()) {
          Rect local = r.offset(-s->rect.left, -s->rect.top);
          invalidate(s, &local, true);
        }
    }
    if (focus_) {
      for (Window* f = focus_; f; f = f->parent)
        if (f == w) {
          set_focus(w->parent);
          break;
        }
    }
  }
}

void WindowSystem::move(Window* w, Rect rect, bool repaint) {
  mark_changed();
  Rect old = w->rect;
  w->rect = rect;
  if (!w->parent && w->backing) w->backing->resize(std::max(rect.width(), 1), std::max(rect.height(), 1));
  if (old.width() != rect.width() || old.height() != rect.height())
    send(w, WM_SIZE, 0, MAKELPARAM(w->client_width(), w->client_height()));
  if (old.left != rect.left || old.top != rect.top) send(w, WM_MOVE, 0, MAKELPARAM(rect.left, rect.top));
  {
    // The uncovered area and the window itself need painting.
    if (w->parent && w->visible_flag()) invalidate(w->parent, &old, true);
    if (w->visible_flag()) {
      invalidate(w, nullptr, true);
      std::function<void(Window*)> all = [&](Window* x) {
        for (Window* c : x->children) {
          invalidate(c, nullptr, true);
          all(c);
        }
      };
      all(w);
    }
  }
}

void WindowSystem::raise(Window* w) {
  auto& list = w->parent ? w->parent->children : top_levels_;
  auto it = std::find(list.begin(), list.end(), w);
  if (it == list.end()) return;
  list.erase(it);
  list.push_back(w);
  mark_changed();
  if (!w->parent) {
    // Owned windows stay above their owner.
    for (Window* t : std::vector<Window*>(top_levels_))
      if (t->owner == w) raise(t);
  }
  invalidate(w, nullptr, true);
}

void WindowSystem::invalidate(Window* w, const Rect* r, bool erase) {
  Rect client{0, 0, w->client_width(), w->client_height()};
  Rect add = r ? r->intersect(client) : client;
  if (add.empty()) return;
  w->invalid = w->invalid.unite(add);
  w->erase = w->erase || erase;
  // Children under the rectangle are drawn again after their parent, since
  // a parent repaint may have been triggered by something drawn across them.
}

void WindowSystem::validate(Window* w, const Rect* r) {
  if (!r || r->intersect(w->invalid) == w->invalid) {
    w->invalid = {};
    w->erase = false;
  }
}

Window* WindowSystem::next_to_paint() const {
  std::function<Window*(Window*)> walk = [&](Window* w) -> Window* {
    if (!w->visible_flag()) return nullptr;
    if (!w->invalid.empty()) return w;
    for (Window* c : w->children)
      if (Window* p = walk(c)) return p;
    return nullptr;
  };
  for (Window* t : top_levels_)
    if (Window* p = walk(t)) return p;
  return nullptr;
}

void WindowSystem::paint_all() {
  for (int guard = 0; guard < 10000; ++guard) {
    Window* w = next_to_paint();
    if (!w) return;
    Rect before = w->invalid;
    HWND h = w->handle;
    paint_window(w);
    // A procedure that paints without validating would repaint forever.
    if (Window* still = get(h); still && still->invalid.left == before.left && still->invalid.top == before.top &&
                                still->invalid.right == before.right && still->invalid.bottom == before.bottom)
      validate(still, nullptr);
  }
}

void WindowSystem::paint_window(Window* w) {
  mark_changed();
  HWND h = w->handle;
  send(w, WM_PAINT, 0, 0);
  if (Window* still = get(h); still && (still->style & WS_VSCROLL)) draw_scroll_bar(still);
}

void WindowSystem::draw_scroll_bar(Window* w) {
  if (!(w->style & WS_VSCROLL) || !is_visible(w)) return;
  mark_changed();
  Window* top = top_level_of(w);
  if (!top->backing) return;
  Rect r = rect_in_top(w);
  Rect strip{r.left + w->client_width(), r.top, r.right, r.bottom};
  Region clip = visible_region(w, false);
  clip.intersect(strip);
  Surface& s = *top->backing;
  s.fill(clip, strip, 0xE0E4EC);
  const Window::Scroll& sc = w->vscroll;
  int range = sc.max - sc.min + 1;
  if (range <= 0 || strip.height() <= 0) return;
  // The thumb: as long as the page is of the range, at the position.
  int page = sc.page ? int(sc.page) : 1;
  int length = std::clamp(strip.height() * page / std::max(range, 1), 6, strip.height());
  int travel = strip.height() - length;
  int steps = std::max(range - page, 1);
  int offset = travel * std::clamp(sc.pos - sc.min, 0, steps) / steps;
  s.fill(clip, {strip.left + 1, strip.top + offset, strip.right - 1, strip.top + offset + length}, 0x5070A0);
}

Surface WindowSystem::compose_screen(Window* root) {
  const ScreenMetrics& m = screen_metrics();
  // A desktop window is its own screen, at its own place and size.
  bool desktop = root && root->is_desktop_window();
  Rect area = desktop ? root->rect : m.screen();
  Surface screen(std::max(area.width(), 1), std::max(area.height(), 1));
  Region all(screen.bounds());
  screen.fill(all, screen.bounds(), 0xFFFFFF);
  for (Window* t : top_levels_) {
    if (!t->visible_flag() || screen_root(t) != root || !t->backing) continue;
    for (int y = 0; y < t->backing->height(); ++y)
      for (int x = 0; x < t->backing->width(); ++x)
        screen.put(all, t->rect.left - area.left + x, t->rect.top - area.top + y, t->backing->pixel(x, y));
  }
  if (draw_softkeys && !desktop) draw_softkeys(root, screen);
  return screen;
}

Window* WindowSystem::set_focus(Window* w) {
  Window* old = focus_;
  if (w == old) return old;
  focus_ = w;
  HWND oh = handle_of(old);
  if (old) send(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(handle_of(w)), 0);
  if (w && get(w->handle) && focus_ == w) send(w, WM_SETFOCUS, reinterpret_cast<WPARAM>(oh), 0);
  return old;
}

Window* WindowSystem::active_top_level() const {
  if (focus_) return top_level_of(focus_);
  for (auto it = top_levels_.rbegin(); it != top_levels_.rend(); ++it)
    if ((*it)->visible_flag()) return *it;
  return nullptr;
}

}  // namespace platform::gui
