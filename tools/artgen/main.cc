// wordseek-art OUTDIR [--png]: draws the lookup program's pictures into
// OUTDIR as ".bmp" files (names listed in wordseek/CMakeLists.txt, which
// embeds them); with --png also as ".png" files, for looking at them.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bmp_writer.h"
#include "platform/gui_driver.h"
#include "wordseek_pictures.h"

namespace {

bool g_png = false;

bool save(const std::string& folder, const std::string& name, const artgen::Canvas& canvas) {
  if (g_png)
    platform::driver::save_png({canvas.width(), canvas.height(), canvas.pixels()}, folder + "/" + name + ".png");
  bool ok = artgen::writeFile(folder + "/" + name + ".bmp",
                              artgen::bmpFileImage(canvas.width(), canvas.height(), canvas.pixels()));
  if (!ok) std::fprintf(stderr, "wordseek-art: cannot write %s/%s.bmp\n", folder.c_str(), name.c_str());
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  g_png = argc == 3 && std::string(argv[2]) == "--png";
  if (argc != 2 && !g_png) {
    std::fprintf(stderr, "usage: wordseek-art OUTDIR [--png]\n");
    return 2;
  }
  // Memory drawing only: no display is opened.
  ::setenv("WORDSEEK_DISPLAY", "headless", 1);
  std::string out = argv[1];
  bool ok = true;
  for (bool wide : {true, false}) {
    artgen::Screen screen{wide};
    std::string suffix = wide ? "_240" : "_176";
    ok &= save(out, "splash" + suffix, artgen::splashPicture(screen));
    ok &= save(out, "search" + suffix, artgen::searchPageBackground(screen));
    ok &= save(out, "entry" + suffix, artgen::entryPageBackground(screen));
    ok &= save(out, "wordlist" + suffix, artgen::wordListBackground(screen));
  }
  ok &= save(out, "file_icon", artgen::fileIcon());
  ok &= save(out, "folder_icon", artgen::folderIcon());
  ok &= save(out, "program_icon_32", artgen::programIcon(32));
  ok &= save(out, "program_icon_16", artgen::programIcon(16));
  ok &= save(out, "about_logo", artgen::aboutLogo());
  return ok ? 0 : 1;
}
