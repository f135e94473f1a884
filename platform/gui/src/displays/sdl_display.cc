// The desktop display: one SDL window per frame, showing its phone screen
// at the zoom of WORDSEEK_ZOOM, with the keypad on desktop keys (README).
#include <SDL.h>

#include <algorithm>
#include <map>

#include "display.h"
#include "platform/code_page.h"
#include "platform/win_user.h"
#include "screen_metrics.h"
#include "sdl_keys.h"
#include "window_system.h"

namespace platform::gui {
namespace {

class SdlDisplay : public Display {
 public:
  SdlDisplay() = default;
  ~SdlDisplay() override {
    for (auto& [root, w] : windows_) close(w);
    SDL_Quit();
  }
  const char* name() const override { return "sdl"; }
  int max_wait_ms() const override { return 15; }

  void pump(WindowSystem& ws) override {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
          if (unsigned vk = handset_key(e.key.keysym.sym, e.key.keysym.mod)) ws.key(vk, e.type == SDL_KEYDOWN);
          break;
        case SDL_TEXTINPUT: {
          std::u16string t = platform::utf16FromUtf8(e.text.text);
          for (char16_t c : t) ws.character(c);
          break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
          const bool down = e.type == SDL_MOUSEBUTTONDOWN;
          UINT msg = 0;
          if (e.button.button == SDL_BUTTON_LEFT) msg = down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
          if (e.button.button == SDL_BUTTON_RIGHT) msg = down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
          if (msg) mouse(ws, e.button.windowID, e.button.x, e.button.y, msg);
          break;
        }
        case SDL_MOUSEMOTION: mouse(ws, e.motion.windowID, e.motion.x, e.motion.y, WM_MOUSEMOVE); break;
        case SDL_MOUSEWHEEL:
          if (Window* target = ws.focus() ? ws.focus() : ws.active_top_level())
            PostMessage(target->handle, WM_MOUSEWHEEL, MAKEWPARAM(0, e.wheel.y * WHEEL_DELTA), 0);
          break;
        case SDL_WINDOWEVENT:
          if (e.window.event == SDL_WINDOWEVENT_EXPOSED) shown_generation_ = ~std::uint64_t(0);
          if (e.window.event == SDL_WINDOWEVENT_CLOSE)
            if (Window* root = root_of(e.window.windowID, ws)) PostMessage(root->handle, WM_CLOSE, 0, 0);
          break;
        case SDL_QUIT:
          // The desktop session asks everything to end: each frame gets its close.
          for (auto& [root, d] : windows_) PostMessage(root->handle, WM_CLOSE, 0, 0);
          break;
        default: break;
      }
    }
  }

  void present(WindowSystem& ws) override {
    if (ws.generation() == shown_generation_) return;
    shown_generation_ = ws.generation();
    for (Window* t : ws.top_levels()) {
      if (t->owner || t->destroying) continue;
      auto& w = windows_[t];
      if (!t->visible_flag()) {
        if (w.window) SDL_HideWindow(w.window);
        continue;
      }
      Surface screen = ws.compose_screen(t);
      if (w.window && (w.width != screen.width() || w.height != screen.height())) close(w);  // resized
      if (!w.window && !open(w, t, screen.width(), screen.height())) continue;
      SDL_ShowWindow(w.window);
      SDL_UpdateTexture(w.texture, nullptr, screen.data(), screen.width() * 4);
      SDL_RenderClear(w.renderer);
      SDL_RenderCopy(w.renderer, w.texture, nullptr, nullptr);
      SDL_RenderPresent(w.renderer);
      std::string title = platform::utf8FromUtf16(t->text);
      SDL_SetWindowTitle(w.window, title.c_str());
    }
  }

  void cursor_changed(HCURSOR c) override {
    static SDL_Cursor* wait = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
    static SDL_Cursor* arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    static SDL_Cursor* hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    static SDL_Cursor* beam = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_IBEAM);
    static SDL_Cursor* no = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_NO);
    // A program's own cursor resources (link pointers) show as the hand.
    SDL_Cursor* shown = hand;
    if (c == IDC_WAIT)
      shown = wait;
    else if (c == IDC_ARROW || !c)
      shown = arrow;
    else if (c == IDC_IBEAM)
      shown = beam;
    else if (c == IDC_NO)
      shown = no;
    SDL_SetCursor(shown);
  }

  void pointer_moved(Window* root, int x, int y) override {
    auto it = windows_.find(root);
    if (it == windows_.end() || !it->second.window) return;
    SDL_WarpMouseInWindow(it->second.window, x * display_zoom(), y * display_zoom());
  }

  void window_destroyed(Window* w) override {
    auto it = windows_.find(w);
    if (it == windows_.end()) return;
    close(it->second);
    windows_.erase(it);
  }

  void set_clipboard(const std::u16string& text) override {
    SDL_SetClipboardText(platform::utf8FromUtf16(text).c_str());
  }
  std::u16string clipboard() override {
    char* t = SDL_GetClipboardText();
    std::u16string out = t ? platform::utf16FromUtf8(t) : u"";
    SDL_free(t);
    return out;
  }

 private:
  // Pixels of the desktop window per pixel of ours: the phone screen is
  // zoomed, a desktop window of its own is shown as it is.
  static int zoom_of(const Window* root) { return root->is_desktop_window() ? 1 : display_zoom(); }

  // A mouse event at a point of a desktop window, to the window of that
  // screen under it (in our pixels: the phone screen is zoomed, a desktop
  // window of its own is placed on the screen at its own position).
  void mouse(WindowSystem& ws, Uint32 windowId, int px, int py, UINT msg) {
    Window* root = root_of(windowId, ws);
    if (!root) return;
    int zoom = zoom_of(root);
    int x = px / zoom, y = py / zoom;
    if (root->is_desktop_window()) {
      x += root->rect.left;
      y += root->rect.top;
    }
    ws.mouse_on_screen(root, msg, x, y);
  }

  struct Desk {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // of the screen it shows
  };

  // A desktop window showing a screen of width x height.
  bool open(Desk& d, Window* t, int width, int height) {
    bool desktop = t->is_desktop_window();
    d.width = width;
    d.height = height;
    int zoom = zoom_of(t);
    // Hidden until present() shows it: a renderer that needs another kind of
    // window replaces the desktop's window, and a desktop tool that found the
    // first one would be left holding a window that is gone.
    Uint32 flags = SDL_WINDOW_HIDDEN | (desktop && !(t->style & WS_CAPTION) ? SDL_WINDOW_BORDERLESS : 0);
    d.window = SDL_CreateWindow("WordSeek", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width * zoom, height * zoom,
                                flags);
    if (!d.window) return false;
    d.renderer = SDL_CreateRenderer(d.window, -1, 0);
    if (!d.renderer) d.renderer = SDL_CreateRenderer(d.window, -1, SDL_RENDERER_SOFTWARE);
    d.texture = d.renderer
                    ? SDL_CreateTexture(d.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height)
                    : nullptr;
    SDL_StartTextInput();
    return d.texture != nullptr;
  }

  static void close(Desk& d) {
    if (d.texture) SDL_DestroyTexture(d.texture);
    if (d.renderer) SDL_DestroyRenderer(d.renderer);
    if (d.window) SDL_DestroyWindow(d.window);
    d = {};
  }

  Window* root_of(Uint32 id, WindowSystem&) {
    for (auto& [root, d] : windows_)
      if (d.window && SDL_GetWindowID(d.window) == id) return root;
    return nullptr;
  }

  std::map<Window*, Desk> windows_;
  std::uint64_t shown_generation_ = ~std::uint64_t(0);
};

}  // namespace

std::unique_ptr<Display> make_sdl_display() {
  // Signals keep their usual meaning (a killed program ends).
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Closing a frame's window is that frame's close alone; without this the
  // last one would bring a second close through SDL_QUIT, which could reach
  // the frame again while its "save?" box is up.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;
  return std::make_unique<SdlDisplay>();
}

}  // namespace platform::gui
