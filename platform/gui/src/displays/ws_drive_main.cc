// ws_drive: drives a running program of this user from a shell.
//
//   ws_drive CLASS describe          the program's window tree and soft keys
//   ws_drive CLASS key NAME...       soft1 soft2 back enter up down left right
//                                    backspace star pound, a digit or a letter;
//                                    ctrl+NAME holds Ctrl around the key
//   ws_drive CLASS press X Y         left button down at a point of the phone screen
//   ws_drive CLASS move X Y          pointer move (a drag while pressed)
//   ws_drive CLASS release X Y       left button up
//   ws_drive CLASS drag X0 Y0 X1 Y1  press, four moves, release
//   ws_drive CLASS dblclick X Y      two quick clicks
//   ws_drive CLASS rclick X Y        right button down and up
//   ws_drive CLASS text WORDS        characters, as an input method gives them
//   ws_drive CLASS png FILE          its phone screen as a PNG file
//   ws_drive CLASS close             WM_CLOSE to the window
//
// CLASS is the window class of a top-level window of the program.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <map>
#include <string>

#include "platform/code_page.h"
#include "platform/gui_driver.h"
#include "platform/win_user.h"

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: ws_drive CLASS describe | key NAME... | text WORDS | png FILE | close\n"
               "       | press X Y | move X Y | release X Y | drag X0 Y0 X1 Y1 | dblclick X Y | rclick X Y\n");
  return 2;
}

unsigned key_code(const std::string& name) {
  static const std::map<std::string, unsigned> names = {
      {"soft1", VK_TSOFT1}, {"soft2", VK_TSOFT2}, {"back", VK_TBACK},    {"enter", VK_RETURN},   {"up", VK_UP},
      {"down", VK_DOWN},    {"left", VK_LEFT},    {"right", VK_RIGHT},   {"backspace", VK_BACK}, {"star", VK_TSTAR},
      {"pound", VK_TPOUND}, {"space", VK_SPACE},  {"insert", VK_INSERT}, {"home", VK_HOME},      {"end", VK_END},
      {"pageup", VK_PRIOR}, {"pagedown", VK_NEXT}};
  if (auto it = names.find(name); it != names.end()) return it->second;
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return unsigned(name[0]);
  if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return unsigned(name[0] - 'a' + 'A');
  return 0;
}

using platform::driver::Pointer;

// A key, or Ctrl held around it for "ctrl+NAME".
bool press_named_key(int pid, const std::string& name) {
  namespace remote = platform::driver::remote;
  const bool ctrl = name.rfind("ctrl+", 0) == 0;
  unsigned vk = key_code(ctrl ? name.substr(5) : name);
  if (!vk) {
    std::fprintf(stderr, "ws_drive: unknown key %s\n", name.c_str());
    return false;
  }
  if (ctrl && !remote::hold_key(pid, VK_CONTROL, true)) return false;
  bool pressed = remote::press_key(pid, vk);
  if (ctrl) remote::hold_key(pid, VK_CONTROL, false);
  return pressed;
}

bool parse_ints(int argc, char** argv, int first, int count, int* out) {
  if (argc != first + count) return false;
  for (int i = 0; i < count; ++i) {
    char* end = nullptr;
    long v = std::strtol(argv[first + i], &end, 10);
    if (!end || *end || v < -100000 || v > 100000) return false;
    out[i] = int(v);
  }
  return true;
}

// The pointer commands; -1 when `command` is none of them.
int pointer_command(int pid, const std::string& command, int argc, char** argv) {
  namespace remote = platform::driver::remote;
  int v[4];
  auto at = [&](std::initializer_list<Pointer> steps) {
    for (Pointer p : steps)
      if (!remote::pointer(pid, p, v[0], v[1])) return 1;
    return 0;
  };
  const bool point = parse_ints(argc, argv, 3, 2, v);
  if (command == "press" && point) return at({Pointer::kLeftDown});
  if (command == "move" && point) return at({Pointer::kMove});
  if (command == "release" && point) return at({Pointer::kLeftUp});
  if (command == "dblclick" && point)
    return at({Pointer::kLeftDown, Pointer::kLeftUp, Pointer::kLeftDown, Pointer::kLeftUp});
  if (command == "rclick" && point) return at({Pointer::kRightDown, Pointer::kRightUp});
  if (command == "drag" && parse_ints(argc, argv, 3, 4, v)) {
    if (!remote::pointer(pid, Pointer::kLeftDown, v[0], v[1])) return 1;
    for (int i = 1; i <= 4; ++i)
      if (!remote::pointer(pid, Pointer::kMove, v[0] + (v[2] - v[0]) * i / 4, v[1] + (v[3] - v[1]) * i / 4)) return 1;
    return remote::pointer(pid, Pointer::kLeftUp, v[2], v[3]) ? 0 : 1;
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return usage();
  std::u16string cls = platform::utf16FromUtf8(argv[1]);
  HWND window = FindWindow(cls.c_str(), nullptr);
  if (!window) {
    std::fprintf(stderr, "ws_drive: no window of class %s\n", argv[1]);
    return 1;
  }
  int pid = platform::driver::remote::process_of(window);
  std::string command = argv[2];
  namespace remote = platform::driver::remote;
  if (command == "describe") {
    auto tree = remote::describe_windows(pid);
    if (!tree) return 1;
    std::fputs(tree->c_str(), stdout);
    return 0;
  }
  if (command == "key" && argc >= 4) {
    for (int i = 3; i < argc; ++i)
      if (!press_named_key(pid, argv[i])) return 1;
    return 0;
  }
  if (command == "text" && argc >= 4) {
    std::string words;
    for (int i = 3; i < argc; ++i) words += (i > 3 ? " " : "") + std::string(argv[i]);
    return remote::type_text(pid, platform::utf16FromUtf8(words)) ? 0 : 1;
  }
  if (command == "png" && argc == 4) return remote::save_png(pid, nullptr, argv[3]) ? 0 : 1;
  if (command == "close") return PostMessage(window, WM_CLOSE, 0, 0) ? 0 : 1;
  if (int result = pointer_command(pid, command, argc, argv); result >= 0) return result;
  return usage();
}
