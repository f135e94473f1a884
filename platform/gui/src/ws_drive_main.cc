// ws_drive: drives a running program of this user from a shell.
//
//   ws_drive CLASS describe          the program's window tree and soft keys
//   ws_drive CLASS key NAME...       soft1 soft2 back enter up down left right
//                                    backspace star pound, a digit or a letter
//   ws_drive CLASS text WORDS        characters, as an input method gives them
//   ws_drive CLASS png FILE          its phone screen as a PNG file
//   ws_drive CLASS close             WM_CLOSE to the window
//
// CLASS is the window class of a top-level window of the program.
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "platform/code_page.h"
#include "platform/gui_driver.h"
#include "platform/win_user.h"

namespace {

int usage() {
  std::fprintf(stderr, "usage: ws_drive CLASS describe | key NAME... | text WORDS | png FILE | close\n");
  return 2;
}

unsigned key_code(const std::string& name) {
  static const std::map<std::string, unsigned> names = {
      {"soft1", VK_TSOFT1}, {"soft2", VK_TSOFT2}, {"back", VK_TBACK},   {"enter", VK_RETURN},
      {"up", VK_UP},        {"down", VK_DOWN},    {"left", VK_LEFT},    {"right", VK_RIGHT},
      {"backspace", VK_BACK}, {"star", VK_TSTAR}, {"pound", VK_TPOUND}, {"space", VK_SPACE}};
  if (auto it = names.find(name); it != names.end()) return it->second;
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return unsigned(name[0]);
  if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return unsigned(name[0] - 'a' + 'A');
  return 0;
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
    for (int i = 3; i < argc; ++i) {
      unsigned vk = key_code(argv[i]);
      if (!vk) {
        std::fprintf(stderr, "ws_drive: unknown key %s\n", argv[i]);
        return 2;
      }
      if (!remote::press_key(pid, vk)) return 1;
    }
    return 0;
  }
  if (command == "text" && argc >= 4) {
    std::string words;
    for (int i = 3; i < argc; ++i) words += (i > 3 ? " " : "") + std::string(argv[i]);
    return remote::type_text(pid, platform::utf16FromUtf8(words)) ? 0 : 1;
  }
  if (command == "png" && argc == 4) return remote::save_png(pid, nullptr, argv[3]) ? 0 : 1;
  if (command == "close") return PostMessage(window, WM_CLOSE, 0, 0) ? 0 : 1;
  return usage();
}
