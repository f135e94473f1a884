/*
 * Paints the launcher's background, then each button on a copy of the piece of it that the button
 * covers, so the background must be finished before the first button. The drawing functions lay
 * shapes and text over what the canvas already holds, which makes their order the stacking order.
 * For the setup and manual buttons the state becomes a Face, whose shift moves the icon and
 * caption too; the close button works out its look by itself.
 */
#include "launcher_art.h"

namespace launcherart {
namespace {

const Colour kNavy = Colour::hex(0x102A43);
const Colour kTeal = Colour::hex(0x1B6470);
const Colour kAmber = Colour::hex(0xF2A93B);
const Colour kPaper = Colour::hex(0xF4F1E8);
const Colour kWhite = Colour::hex(0xFFFFFF);
const Colour kMist = Colour::hex(0x9FD8DF);

// The product's mark: an open book with a magnifying glass over it.
void drawMark(Canvas& c, double left, double top) {
  c.fillRoundRect(left, top + 6, left + 78, top + 86, 8, kPaper);
  c.fillRoundRect(left + 82, top + 6, left + 160, top + 86, 8, kPaper);
  c.line(left + 80, top + 4, left + 80, top + 90, 3, kAmber);
  // Text lines at top + 22, 34, 46, 58 and 70 on both pages; the last one on the right ends at
  // 120, under the lens.
  for (int i = 0; i < 5; ++i) {
    double y = top + 22 + i * 12;
    c.line(left + 12, y, left + 66, y, 2.2, kTeal, 0.55);
    c.line(left + 94, y, left + (i == 4 ? 120 : 148), y, 2.2, kTeal, 0.55);
  }
  double cx = left + 128, cy = top + 70;
  // The glass is see-through and drawn after the page lines, so they show through it. The ring
  // covers radii 20.5 to 27.5, and the handle starts about 25.5 from the centre, inside that band,
  // which leaves no gap.
  c.fillCircle(cx, cy, 24, kWhite, 0.35);
  c.ring(cx, cy, 24, 7, kAmber);
  c.line(cx + 18, cy + 18, cx + 40, cy + 40, 10, kAmber);
}

void drawBackdrop(Canvas& c) {
  // Opaque, so it has to come first. The faint circles reach past the canvas and are clipped.
  c.verticalGradient(kNavy, kTeal);
  c.fillCircle(520, -20, 150, kWhite, 0.05);
  c.fillCircle(40, 330, 120, kWhite, 0.06);
  c.fillCircle(470, 300, 70, kMist, 0.07);
  // A quiet panel behind the buttons.
  c.fillRoundRect(240, 28, 530, 218, 16, kWhite, 0.06);
}

void drawTitles(Canvas& c) {
  c.text(u"WordSeek", RECT{28, 168, 240, 212}, {36, true, kWhite, DT_LEFT | DT_VCENTER | DT_SINGLELINE});
  c.text(u"即時辭典 · 英漢 漢英", RECT{30, 212, 240, 236}, {17, false, kMist, DT_LEFT | DT_VCENTER | DT_SINGLELINE});
  c.line(30, 248, 200, 248, 1.5, kAmber, 0.8);
  c.text(u"安裝與說明 Setup & manual", RECT{30, 256, 300, 276},
         {13, false, kMist.mix(kWhite, 0.3), DT_LEFT | DT_VCENTER | DT_SINGLELINE});
  // The right edge, 490, is also that of the setup and manual buttons (255 + 235).
  c.text(u"版本 1.0", RECT{255, 226, 490, 244}, {12, false, kMist, DT_RIGHT | DT_VCENTER | DT_SINGLELINE});
}

// A raised face, lighter when hovered, darker and lower when pressed.
struct Face {
  Colour fill;
  Colour outline;
  double outlineOpacity;
  int shift;
};

Face faceOf(ButtonState s, Colour normal, Colour hover, Colour pressed, Colour ring) {
  switch (s) {
    case ButtonState::Hover: return {hover, ring, 0.9, 0};
    case ButtonState::Pressed: return {pressed, ring, 0.4, 1};
    default: return {normal, ring, 0.0, 0};
  }
}

void drawFace(Canvas& c, const Face& f, double radius) {
  double w = c.width(), h = c.height();
  if (f.shift == 0) c.fillRoundRect(2, 3, w - 1, h, radius, kNavy, 0.35);  // shadow
  // A full shape rather than a stroke: the face painted next covers all but a narrow rim. The
  // normal look has opacity 0 and skips it.
  if (f.outlineOpacity > 0) c.fillRoundRect(0, 0, w, h - 1, radius + 1, f.outline, f.outlineOpacity);
  c.fillRoundRect(1.5, 1.5 + f.shift, w - 1.5, h - 2.5 + f.shift, radius, f.fill);
}

void drawSetup(Canvas& c, ButtonState s) {
  Face f = faceOf(s, kAmber, Colour::hex(0xFFC75F), Colour::hex(0xD98A1C), kWhite);
  drawFace(c, f, 12);
  // Icon and caption move down with the face, or a pressed button would seem to slide under them.
  int d = f.shift;
  // A download arrow into a tray.
  c.line(26, 14 + d, 26, 33 + d, 4, kNavy);
  c.line(18, 26 + d, 26, 34 + d, 4, kNavy);
  c.line(34, 26 + d, 26, 34 + d, 4, kNavy);
  c.line(15, 40 + d, 37, 40 + d, 3.5, kNavy);
  c.text(u"安裝 WordSeek", RECT{50, 2 + d, 228, 52 + d}, {21, true, kNavy, DT_LEFT | DT_VCENTER | DT_SINGLELINE});
}

void drawManual(Canvas& c, ButtonState s) {
  Face f = faceOf(s, Colour::hex(0xE3EEF0), kWhite, Colour::hex(0xC2D5D8), Colour::hex(0x2BB3C0));
  drawFace(c, f, 12);
  int d = f.shift;
  // A closed book.
  c.fillRoundRect(16, 17 + d, 42, 55 + d, 3, kTeal);
  c.line(21, 17 + d, 21, 55 + d, 2, kPaper, 0.8);
  c.line(26, 28 + d, 38, 28 + d, 2, kPaper, 0.8);
  c.text(u"使用手冊", RECT{56, 10 + d, 228, 40 + d}, {21, true, kNavy, DT_LEFT | DT_VCENTER | DT_SINGLELINE});
  c.text(u"查詢 · 按鍵 · 生字筆記", RECT{56, 40 + d, 228, 62 + d},
         {12, false, Colour::hex(0x3E6470), DT_LEFT | DT_VCENTER | DT_SINGLELINE});
}

void drawClose(Canvas& c, ButtonState s) {
  Colour fill = s == ButtonState::Hover     ? Colour::hex(0xE05252)
                : s == ButtonState::Pressed ? Colour::hex(0xB83232)
                                            : kWhite;
  // At rest only a thin white veil lies over the background. The cross below is centred on (17,
  // 6.5), the middle of the 34 by 13 button.
  double opacity = s == ButtonState::Normal ? 0.18 : 1.0;
  int d = s == ButtonState::Pressed ? 1 : 0;
  c.fillRoundRect(0, 0, c.width(), c.height(), 4, fill, opacity);
  c.line(13, 3.5 + d, 21, 9.5 + d, 1.6, kWhite);
  c.line(21, 3.5 + d, 13, 9.5 + d, 1.6, kWhite);
}

const char* stateName(ButtonState s) {
  switch (s) {
    case ButtonState::Hover: return "hover";
    case ButtonState::Pressed: return "pressed";
    default: return "normal";
  }
}

}  // namespace

std::unique_ptr<Canvas> drawBackground() {
  auto c = std::make_unique<Canvas>(kBackgroundWidth, kBackgroundHeight);
  drawBackdrop(*c);
  drawMark(*c, 34, 48);
  drawTitles(*c);
  return c;
}

std::unique_ptr<Canvas> drawButton(const Canvas& background, const ButtonPlace& place, ButtonState state) {
  auto c = std::make_unique<Canvas>(place.width, place.height);
  c->copyFrom(background, place.x, place.y);
  // The place is told apart by address, not by name or size; drawAll passes the constants
  // themselves.
  if (&place == &kSetup)
    drawSetup(*c, state);
  else if (&place == &kManual)
    drawManual(*c, state);
  else
    drawClose(*c, state);
  return c;
}

std::vector<Picture> drawAll() {
  std::vector<Picture> out;
  out.push_back({"background", drawBackground()});
  // Refers to the canvas on the heap, not to the vector's element, so it stays valid when
  // push_back moves the pictures to a larger block.
  const Canvas& background = *out.front().canvas;
  for (const ButtonPlace* place : {&kSetup, &kManual, &kClose})
    for (ButtonState s : {ButtonState::Normal, ButtonState::Hover, ButtonState::Pressed})
      out.push_back({std::string(place->name) + "-" + stateName(s), drawButton(background, *place, s)});
  return out;
}

}  // namespace launcherart
