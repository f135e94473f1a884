// mediagen: pictures and sounds for test data, made by code so that no
// binary fixture is ever edited by hand.
//
//   mediagen bmp OUT.bmp BITS WIDTH HEIGHT [core] [compression=N]
//                [image-size=N] [colours=N] [keep=N]
//   mediagen wav OUT.wav HZ MILLISECONDS
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "bitmap_maker.h"
#include "platform/wav_file.h"

namespace {

// Returns 2, the status for a bad command line, so that callers can print the text and leave in
// one return statement.
int usage() {
  std::fprintf(stderr,
               "usage: mediagen bmp OUT.bmp BITS WIDTH HEIGHT [core] [compression=N] [image-size=N] "
               "[colours=N] [keep=N]\n"
               "       mediagen wav OUT.wav HZ MILLISECONDS\n");
  return 2;
}

// Takes the whole text or refuses it: strtoll must stop at the closing null, so "12a" fails, and
// empty text is ruled out separately because strtoll stops at that null there too. Base 0 lets
// "0x10" mean 16 and "010" mean 8.
bool number(const std::string& text, long long& value) {
  char* end = nullptr;
  value = std::strtoll(text.c_str(), &end, 0);
  return !text.empty() && end && *end == '\0';
}

bool write(const char* path, const std::string& bytes) {
  // In text mode, Windows would write every 0x0A byte of the image as two bytes.
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  if (!out) std::fprintf(stderr, "mediagen: cannot write %s\n", path);
  return bool(out);
}

bool applyOption(const std::string& option, mediagen::BitmapSpec& spec) {
  if (option == "core") {
    spec.coreHeader = true;
    return true;
  }
  const auto equals = option.find('=');
  long long value = 0;
  // Negative values are refused here, so the -1 defaults of BitmapSpec can only mean that the
  // option was not given.
  if (equals == std::string::npos || !number(option.substr(equals + 1), value) || value < 0) return false;
  const std::string key = option.substr(0, equals);
  if (key == "compression")
    spec.compression = std::uint32_t(value);
  else if (key == "image-size")
    spec.statedImageSize = value;
  else if (key == "colours")
    spec.coloursUsed = value;
  else if (key == "keep")
    spec.keepBytes = std::size_t(value);
  else
    return false;
  return true;
}

int bitmap(int argc, char** argv) {
  long long bits = 0, width = 0, height = 0;
  if (argc < 6 || !number(argv[3], bits) || !number(argv[4], width) || !number(argv[5], height)) return usage();
  // Checked while the values are still long long, so that a huge argument is refused instead of
  // being narrowed by the int casts below.
  if ((bits != 1 && bits != 4 && bits != 8 && bits != 24) || width < 1 || height < 1 || width > 4096 || height > 4096) {
    std::fprintf(stderr, "mediagen: bits must be 1, 4, 8 or 24 and sides 1 to 4096\n");
    return 2;
  }
  mediagen::BitmapSpec spec;
  spec.bits = int(bits);
  spec.width = int(width);
  spec.height = int(height);
  for (int i = 6; i < argc; ++i)
    if (!applyOption(argv[i], spec)) {
      std::fprintf(stderr, "mediagen: unknown option %s\n", argv[i]);
      return 2;
    }
  // 1 means the file could not be written, against 2 for wrong arguments.
  return write(argv[2], mediagen::makeBitmap(spec)) ? 0 : 1;
}

int sound(int argc, char** argv) {
  long long hz = 0, ms = 0;
  if (argc != 5 || !number(argv[3], hz) || !number(argv[4], ms) || hz < 1 || hz > 4000 || ms < 1 || ms > 60000)
    return usage();
  return write(argv[2], platform::sound::makeToneWav(int(hz), int(ms))) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return usage();
  const std::string what = argv[1];
  if (what == "bmp") return bitmap(argc, argv);
  if (what == "wav") return sound(argc, argv);
  return usage();
}
