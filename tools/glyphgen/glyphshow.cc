// glyphshow: a specimen of GlyphText's drawing, written as a PNG.
//
//   glyphshow OUT.png [--zoom N] [--ipa TEXT]...
//
// Without --ipa it shows sample pronunciations in simple and full mode at
// the point sizes the entry view uses, in black and in colour, and a line of
// extension glyphs. Each --ipa TEXT (UTF-8 IPA, e.g. "ˈwɔtɚ") adds a line
// drawn from the code table, so a transcription can be checked by eye.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "GlyphText.h"
#include "glyphtext/phonetic_code_table.h"
#include "platform/gui_driver.h"
#include "platform/win_gdi.h"

namespace {

constexpr int kWidth = 240;
constexpr COLORREF kWhite = 0xFFFFFF;

struct Line {
  std::u16string label;
  std::string bytes;
  int runType;
  int pointSize;
  COLORREF colour;
};

// The engine's form: "[", 0xFA before every stored byte, "]".
std::string pronunciation(const std::string& stored) {
  std::string out = "[";
  for (char c : stored) {
    out += '\xFA';
    out += c;
  }
  return out + "]";
}

// UTF-8 IPA to stored bytes; a symbol without a code is reported and skipped.
std::string storedFromIpa(const std::string& ipa) {
  std::string stored;
  for (std::size_t i = 0; i < ipa.size();) {
    std::size_t length = 1;
    const unsigned char lead = static_cast<unsigned char>(ipa[i]);
    if (lead >= 0xF0)
      length = 4;
    else if (lead >= 0xE0)
      length = 3;
    else if (lead >= 0xC0)
      length = 2;
    const std::string symbol = ipa.substr(i, length);
    if (unsigned char byte = glyphtext::phoneticByte(symbol); byte != 0) {
      stored += char(byte);
    } else {
      std::fprintf(stderr, "glyphshow: no code for \"%s\"\n", symbol.c_str());
    }
    i += length;
  }
  return stored;
}

std::vector<Line> specimen() {
  const std::string water = pronunciation("`qOtR");
  const std::string waterDj = pronunciation("`qO[t@");
  const std::string sample = pronunciation("dBVdByTYNyb") + " " + pronunciation("`x\\lfRyp@`z[n");
  return {
      {u"KK 10", water, 2, 10, 0},
      {u"DJ 10", waterDj, 2, 10, 0},
      {u"strip", "KK" + water + " DJ" + waterDj, 1, 10, 0},
      {u"9", sample, 2, 9, 0},
      {u"10", sample, 2, 10, 0x00802000},
      {u"12", sample, 2, 12, 0},
      {u"14", sample, 2, 14, 0x000000C0},
      {u"J 12", "caf\x88\x69 na\x88\x6Ev\x88\x69 \xEF\x24 \xFD\x21\xFD\x22\xFD\x23", 6, 12, 0},
  };
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: glyphshow OUT.png [--zoom N] [--ipa TEXT]...\n");
    return 2;
  }
  int zoom = 2;
  std::vector<Line> lines;
  for (int i = 2; i + 1 < argc; i += 2) {
    std::string flag = argv[i];
    if (flag == "--zoom")
      zoom = std::max(1, std::atoi(argv[i + 1]));
    else if (flag == "--ipa")
      lines.push_back({u"", pronunciation(storedFromIpa(argv[i + 1])), 2, 10, 0});
  }
  if (lines.empty()) lines = specimen();

  const int height = 6 + int(lines.size()) * 24;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, kWidth, height);
  HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
  const RECT all{0, 0, kWidth, height};
  HBRUSH white = CreateSolidBrush(kWhite);
  FillRect(dc, &all, white);
  DeleteObject(white);
  LOGFONT labelFont;
  labelFont.lfHeight = -11;
  const std::u16string face = u"Arial";
  std::copy(face.begin(), face.end(), labelFont.lfFaceName);
  HFONT font = CreateFontIndirect(&labelFont);
  HGDIOBJ oldFont = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, 0x808080);

  int y = 4;
  for (const Line& line : lines) {
    TextOut(dc, 2, y + 3, line.label.data(), int(line.label.size()));
    ShowExtentText(dc, 34, y, line.bytes.data(), int(line.bytes.size()), line.runType, 1, line.pointSize, line.colour,
                   kWhite);
    y += 24;
  }

  platform::driver::Image image;
  image.width = kWidth * zoom;
  image.height = height * zoom;
  image.pixels.resize(std::size_t(image.width) * std::size_t(image.height));
  for (int py = 0; py < image.height; ++py) {
    for (int px = 0; px < image.width; ++px) {
      const COLORREF c = GetPixel(dc, px / zoom, py / zoom);
      // COLORREF is 0x00BBGGRR; images are 0x00RRGGBB.
      image.pixels[std::size_t(py) * std::size_t(image.width) + std::size_t(px)] =
          ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
    }
  }
  SelectObject(dc, oldFont);
  DeleteObject(font);
  SelectObject(dc, oldBitmap);
  DeleteObject(bitmap);
  DeleteDC(dc);
  if (!platform::driver::save_png(image, argv[1])) {
    std::fprintf(stderr, "glyphshow: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
