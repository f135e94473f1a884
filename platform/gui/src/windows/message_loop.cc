// The message loop of WindowSystem: sending, the posted queue (any thread
// may post), timers, waiting for input and the nested modal loops, and the
// routing of raw keys to the focus as they come up.
#include <poll.h>
#include <unistd.h>

#include <algorithm>

#include "display.h"
#include "screen_metrics.h"
#include "window_system.h"

namespace platform::gui {

using Clock = std::chrono::steady_clock;

// A direct call on the caller's thread that bypasses the queue. A null window or one without a
// procedure answers 0, so callers such as SendMessage may pass on a failed lookup unchecked.
LRESULT WindowSystem::send(Window* w, UINT msg, WPARAM wp, LPARAM lp) {
  if (!w || !w->proc) return 0;
  return w->proc(w->handle, msg, wp, lp);
}

void WindowSystem::post(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  {
    std::lock_guard<std::mutex> lock(queue_mutex_);
    MSG m;
    m.hwnd = h;
    m.message = msg;
    m.wParam = wp;
    m.lParam = lp;
    m.time = ticks();
    posted_.push_back(m);
  }
  // Outside the lock, so the thread this wakes does not run straight into the mutex.
  wake();
}

// Quitting is a flag and not a queue entry: take_posted reports it only once no posted message
// matches, so messages posted before or after it still come first. A second call replaces the
// code.
void WindowSystem::post_quit(int code) {
  {
    std::lock_guard<std::mutex> lock(queue_mutex_);
    quit_ = true;
    quit_code_ = code;
  }
  wake();
}

void WindowSystem::wake() {
  // Any thread: ends a wait of the user-interface thread.
  std::uint64_t one = 1;
  if (wake_fd_ >= 0) (void)!write(wake_fd_, &one, sizeof one);
}

bool WindowSystem::take_posted(MSG* out, HWND filter, bool remove) {
  std::lock_guard<std::mutex> lock(queue_mutex_);
  for (auto it = posted_.begin(); it != posted_.end(); ++it) {
    // Entries for other windows, and those with no window, keep their place in the queue while a
    // filter is in force.
    if (filter && it->hwnd != filter) continue;
    *out = *it;
    if (remove) posted_.erase(it);
    return true;
  }
  // A filtered call never reports the quit. The flag stays set for the next unfiltered one.
  if (quit_ && !filter) {
    out->hwnd = nullptr;
    out->message = WM_QUIT;
    out->wParam = WPARAM(quit_code_);
    out->lParam = 0;
    if (remove) quit_ = false;
    return true;
  }
  return false;
}

// WM_TIMER is made here on demand and not queued. Of the timers that are due, the one due longest
// wins.
bool WindowSystem::take_timer(MSG* out, HWND filter) {
  auto now = Clock::now();
  Timer* best = nullptr;
  for (Timer& t : timers_)
    if (t.due <= now && (!filter || t.hwnd == filter) && (!best || t.due < best->due)) best = &t;
  if (!best) return false;
  out->hwnd = best->hwnd;
  out->message = WM_TIMER;
  out->wParam = best->id;
  out->lParam = reinterpret_cast<LPARAM>(best->proc);
  out->time = ticks();
  auto period = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double, std::milli>(best->interval_ms / time_scale()));
  // Counted from now and not from the old due time, so a timer that is several periods late fires
  // once instead of in a burst.
  best->due = now + period;
  return true;
}

int WindowSystem::wait_timeout_ms() const {
  int timeout = -1;
  auto now = Clock::now();
  for (const Timer& t : timers_) {
    // The cast drops the fraction, so one is added to avoid waking early and spinning: 12.7 ms
    // left gives 13. A timer overdue by 5 ms gives -4, which is clamped to 0.
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(t.due - now).count() + 1;
    int v = int(std::clamp<long long>(ms, 0, 1 << 30));
    if (timeout < 0 || v < timeout) timeout = v;
  }
  int cap = display().max_wait_ms();
  // A negative value means no limit, both for the display's cap and for poll, so -1 survives only
  // when there are neither timers nor a cap.
  if (cap >= 0 && (timeout < 0 || cap < timeout)) timeout = cap;
  return timeout;
}

void WindowSystem::pump_sources(int timeout_ms) {
  std::vector<pollfd> fds;
  // The wake descriptor is entry 0, so source i sits at entry i + 1. The loop over the results
  // below relies on that shift.
  fds.push_back({wake_fd_, POLLIN, 0});
  for (const Source& s : sources_) fds.push_back({s.fd, POLLIN, 0});
  int n = poll(fds.data(), nfds_t(fds.size()), timeout_ms);
  if (n <= 0) return;
  if (fds[0].revents & POLLIN) {
    std::uint64_t v;
    // Drains the wake-ups so the next poll can sleep. The loop ends when read finds nothing more,
    // so the descriptor must be non-blocking.
    while (read(wake_fd_, &v, sizeof v) > 0) {
    }
  }
  // Sources may add or remove sources while running; copy first.
  std::vector<std::function<void()>> ready;
  for (std::size_t i = 1; i < fds.size(); ++i)
    if (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) ready.push_back(sources_[i - 1].ready);
  for (auto& r : ready) r();
}

void WindowSystem::wait(int timeout_ms) { pump_sources(timeout_ms); }

// Order of precedence: posted messages, then the quit, then painting, then timers. The display is
// presented only when none of these is left.
bool WindowSystem::next_message(MSG* out, HWND filter, bool block, bool remove) {
  for (;;) {
    pump_sources(0);
    display().pump(*this);
    if (take_posted(out, filter, remove)) {
      if (!remove || route_input(out)) return true;
      // The key was swallowed by a filter or had no target, so look for another message.
      continue;
    }
    if (Window* w = next_to_paint(); w && (!filter || w->handle == filter)) {
      *out = {};
      out->hwnd = w->handle;
      out->message = WM_PAINT;
      return true;
    }
    // Taking a timer sets its next due time, so a peek that does not remove leaves timers alone.
    if (remove && take_timer(out, filter)) return true;
    display().present(*this);
    if (!block) return false;
    wait(wait_timeout_ms());
  }
}

void WindowSystem::modal_loop(const std::function<bool()>& done, const std::function<bool(const MSG&)>& take_first) {
  MSG m;
  while (!done()) {
    next_message(&m, nullptr, true, true);
    if (m.message == WM_QUIT) {
      // Taking WM_QUIT cleared the flag. It is set again so that the loop outside this one ends
      // too.
      post_quit(int(m.wParam));
      return;
    }
    if (take_first && take_first(m)) continue;
    DispatchMessage(&m);
  }
}

unsigned WindowSystem::set_timer(HWND h, unsigned id, unsigned ms, TIMERPROC proc) {
  if (h && !get(h)) return 0;
  // Without a window the caller's id is ignored and one is made from the timer count: 0x7000 with
  // no timers, 0x7002 with two.
  if (!h) id = 0x7000 + unsigned(timers_.size());
  auto period = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double, std::milli>(std::max(ms, 1u) / time_scale()));
  for (Timer& t : timers_)
    if (t.hwnd == h && t.id == id) {
      t.interval_ms = std::max(ms, 1u);
      t.proc = proc;
      t.due = Clock::now() + period;
      // Id 0 is reported as 1, because 0 means failure.
      return id ? id : 1;
    }
  timers_.push_back({h, id, std::max(ms, 1u), proc, Clock::now() + period});
  return id ? id : 1;
}

bool WindowSystem::kill_timer(HWND h, unsigned id) {
  auto before = timers_.size();
  timers_.erase(
      std::remove_if(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.hwnd == h && t.id == id; }),
      timers_.end());
  return timers_.size() != before;
}

namespace {
// Raw input in the queue, routed when it comes up (so that keys typed ahead
// reach whatever has the focus by then, as on the device).
constexpr UINT kRawKeyDown = 0x03E0;
constexpr UINT kRawKeyUp = 0x03E1;
constexpr UINT kRawChar = 0x03E2;
}  // namespace

void WindowSystem::key(unsigned vk, bool down) { post(nullptr, down ? kRawKeyDown : kRawKeyUp, vk, 0); }

void WindowSystem::character(char16_t c) { post(nullptr, kRawChar, c, 0); }

bool WindowSystem::route_input(MSG* m) {
  if (m->hwnd || (m->message != kRawKeyDown && m->message != kRawKeyUp && m->message != kRawChar)) return true;
  bool down = m->message == kRawKeyDown;
  if (m->message != kRawChar) {
    // Key state changes when the key comes up, not when it is posted, so it agrees with the
    // message being handled. It is updated before the filters, so a swallowed key still counts as
    // held.
    if (down)
      keys_down_.insert(unsigned(m->wParam));
    else
      keys_down_.erase(unsigned(m->wParam));
  }
  if (m->message != kRawChar && key_filter && key_filter(unsigned(m->wParam), down)) return false;
  if (m->message == kRawChar && char_filter && char_filter(char16_t(m->wParam))) return false;
  Window* target = focus_ ? focus_ : active_top_level();
  if (!target) return false;
  m->hwnd = target->handle;
  if (m->message == kRawChar) {
    m->message = WM_CHAR;
    m->lParam = 1;
  } else {
    m->message = down ? WM_KEYDOWN : WM_KEYUP;
    // Repeat count 1. For a release, bits 30 and 31 are also set: the key was down before and is
    // now going up.
    m->lParam = down ? 1 : LPARAM(0xC0000001);
  }
  return true;
}

}  // namespace platform::gui
