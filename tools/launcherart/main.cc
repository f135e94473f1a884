// ws_launcher_art: draws the launcher's pictures into a folder.
//   ws_launcher_art OUTPUT_FOLDER
// Writes background.bmp and setup-/manual-/close- normal, hover and pressed
// .bmp files (24 bits per pixel), drawn with the window system's fonts.
#include <cstdlib>
#include <iostream>

#include "launcher_art.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: ws_launcher_art OUTPUT_FOLDER\n";
    return 2;
  }
  setenv("WORDSEEK_DISPLAY", "headless", 1);  // drawing in memory only
  for (const launcherart::Picture& p : launcherart::drawAll()) {
    std::string path = std::string(argv[1]) + "/" + p.name + ".bmp";
    if (!p.canvas->writeBmp(path)) {
      std::cerr << "ws_launcher_art: cannot write " << path << "\n";
      return 1;
    }
  }
  return 0;
}
