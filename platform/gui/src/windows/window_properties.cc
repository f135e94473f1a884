// Window properties: named pointers a program hangs on a window. They live
// in the window's record, so they go when the window is destroyed and a
// later window that reuses nothing of it starts without any.
#include "platform/win_shell.h"
#include "window_system.h"

using platform::gui::WindowSystem;

BOOL SetProp(HWND hwnd, const WCHAR* name, void* value) {
  auto* w = WindowSystem::instance().get(hwnd);
  if (w == nullptr || name == nullptr) return FALSE;
  w->properties[name] = value;
  return TRUE;
}

void* GetProp(HWND hwnd, const WCHAR* name) {
  auto* w = WindowSystem::instance().get(hwnd);
  if (w == nullptr || name == nullptr) return nullptr;
  auto it = w->properties.find(name);
  return it == w->properties.end() ? nullptr : it->second;
}

void* RemoveProp(HWND hwnd, const WCHAR* name) {
  auto* w = WindowSystem::instance().get(hwnd);
  if (w == nullptr || name == nullptr) return nullptr;
  auto it = w->properties.find(name);
  if (it == w->properties.end()) return nullptr;
  void* value = it->second;
  w->properties.erase(it);
  return value;
}
