// Window scroll bars and scrolling a window's content.
#include <algorithm>
#include <vector>

#include "platform/win_gdi.h"
#include "platform/win_user.h"
#include "window_system.h"

using namespace platform::gui;

namespace {

// Null for an unknown window and for a bar other than the window's own two. The functions below
// take that as their failure case.
Window::Scroll* bar_of(HWND hwnd, int bar) {
  Window* w = WindowSystem::instance().get(hwnd);
  if (!w || (bar != SB_VERT && bar != SB_HORZ)) return nullptr;
  return bar == SB_VERT ? &w->vscroll : &w->hscroll;
}

void redraw(HWND hwnd, BOOL redraw_now) {
  if (!redraw_now) return;
  if (Window* w = WindowSystem::instance().get(hwnd)) WindowSystem::instance().draw_scroll_bar(w);
}

// Keeps the last page full: with a range of 0 to 99 and a page of 10, the last position is 90.
// Pages of 0 and 1 both allow 99, and a page larger than the range leaves only the minimum. Call
// it after each change of range, page or position.
void clamp_position(Window::Scroll& s) {
  int last = std::max(s.min, s.max - std::max(int(s.page) - 1, 0));
  s.pos = std::clamp(s.pos, s.min, last);
}

}  // namespace

int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO* info, BOOL redraw_now) {
  Window::Scroll* s = bar_of(hwnd, bar);
  if (!s || !info) return 0;
  if (info->fMask & SIF_RANGE) {
    s->min = info->nMin;
    // A maximum below the minimum is raised to it, since std::clamp needs ordered bounds.
    s->max = std::max(info->nMin, info->nMax);
  }
  if (info->fMask & SIF_PAGE) s->page = info->nPage;
  if (info->fMask & SIF_POS) s->pos = info->nPos;
  // Only after all the fields are in, so that a position set together with a new range is judged
  // by that range and not the old one.
  clamp_position(*s);
  redraw(hwnd, redraw_now);
  // The position after clamping, which may differ from the one asked for. SetScrollPos returns the
  // previous one instead.
  return s->pos;
}

// Fills only the fields named in the mask and leaves the others as the caller had them.
BOOL GetScrollInfo(HWND hwnd, int bar, SCROLLINFO* info) {
  Window::Scroll* s = bar_of(hwnd, bar);
  if (!s || !info) return FALSE;
  if (info->fMask & SIF_RANGE) info->nMin = s->min, info->nMax = s->max;
  if (info->fMask & SIF_PAGE) info->nPage = s->page;
  if (info->fMask & SIF_POS) info->nPos = s->pos;
  if (info->fMask & SIF_TRACKPOS) info->nTrackPos = s->track;
  return TRUE;
}

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw_now) {
  Window::Scroll* s = bar_of(hwnd, bar);
  if (!s) return 0;
  int old = s->pos;
  s->pos = pos;
  clamp_position(*s);
  redraw(hwnd, redraw_now);
  return old;
}

int GetScrollPos(HWND hwnd, int bar) {
  Window::Scroll* s = bar_of(hwnd, bar);
  return s ? s->pos : 0;
}

BOOL SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw_now) {
  Window::Scroll* s = bar_of(hwnd, bar);
  if (!s) return FALSE;
  s->min = minPos;
  s->max = std::max(minPos, maxPos);
  clamp_position(*s);
  redraw(hwnd, redraw_now);
  return TRUE;
}

BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show) {
  WindowSystem& ws = WindowSystem::instance();
  Window* w = ws.get(hwnd);
  // Only the vertical bar can be shown or hidden. For another bar the result just says whether the
  // window exists.
  if (!w || bar != SB_VERT) return w != nullptr;
  bool had = (w->style & WS_VSCROLL) != 0;
  // No change, so no WM_SIZE: a procedure that calls this while handling WM_SIZE does not recurse
  // once the bar is as it wants.
  if (had == bool(show)) return TRUE;
  if (show)
    w->style |= WS_VSCROLL;
  else
    w->style &= ~WS_VSCROLL;
  ws.send(w, WM_SIZE, 0, MAKELPARAM(w->client_width(), w->client_height()));
  ws.invalidate(w, nullptr, true);
  if (w->parent) {
    // The window's rectangle is in its parent's coordinates, so it can be used there as it is.
    Rect r = w->rect;
    ws.invalidate(w->parent, &r, true);
  }
  return TRUE;
}

// Moves the pixels of the area inside the top-level window's surface, then reports the part that
// the move left without content. The clip rectangle and the region argument are ignored.
int ScrollWindowEx(HWND hwnd, int dx, int dy, const RECT* scroll, const RECT*, void*, RECT* update, UINT flags) {
  WindowSystem& ws = WindowSystem::instance();
  Window* w = ws.get(hwnd);
  if (!w) return 0;
  Rect client{0, 0, w->client_width(), w->client_height()};
  Rect area = scroll ? Rect{scroll->left, scroll->top, scroll->right, scroll->bottom}.intersect(client) : client;
  Window* top = ws.top_level_of(w);
  Rect origin = ws.rect_in_top(w);
  ws.mark_changed();
  if (top->backing && ws.is_visible(w) && !area.empty()) {
    // Copy the pixels that stay visible, within what this window may touch.
    Surface& s = *top->backing;
    Region clip = ws.visible_region(w, true);
    // From client coordinates to those of the surface, which the whole top-level window shares.
    Rect src = area.offset(origin.left, origin.top);
    // A copy is needed because source and destination overlap: writing in place would overwrite
    // pixels not yet read.
    std::vector<std::uint32_t> copy(std::size_t(src.width()) * std::size_t(src.height()));
    for (int y = 0; y < src.height(); ++y)
      for (int x = 0; x < src.width(); ++x) {
        int px = src.left + x, py = src.top + y;
        copy[std::size_t(y) * std::size_t(src.width()) + std::size_t(x)] =
            s.bounds().contains(px, py) ? s.pixel(px, py) : 0xFFFFFF;
      }
    Region target = clip;
    target.intersect(src);
    for (int y = 0; y < src.height(); ++y)
      for (int x = 0; x < src.width(); ++x) {
        int ty = src.top + y + dy, tx = src.left + x + dx;
        // Content pushed past the edge of the area is dropped, even where the window itself goes
        // on.
        if (ty < src.top || ty >= src.bottom || tx < src.left || tx >= src.right) continue;
        s.put(target, tx, ty, copy[std::size_t(y) * std::size_t(src.width()) + std::size_t(x)]);
      }
  }
  // The strips uncovered by the move.
  Rect exposed_y = dy > 0 ? Rect{area.left, area.top, area.right, area.top + dy}
                          : Rect{area.left, area.bottom + dy, area.right, area.bottom};
  Rect exposed_x = dx > 0 ? Rect{area.left, area.top, area.left + dx, area.bottom}
                          : Rect{area.right + dx, area.top, area.right, area.bottom};
  Rect exposed = exposed_y.intersect(area).unite(exposed_x.intersect(area));
  // Moved by its full size or more, the area keeps none of its old content.
  if (std::abs(dy) >= area.height() || std::abs(dx) >= area.width()) exposed = area;
  if (flags & SW_INVALIDATE) ws.invalidate(w, &exposed, (flags & SW_ERASE) != 0);
  if (update) *update = {exposed.left, exposed.top, exposed.right, exposed.bottom};
  return exposed.empty() ? NULLREGION : SIMPLEREGION;
}
