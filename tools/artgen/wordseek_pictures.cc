/*
 * Composes each picture from layers painted back to front: a ground, then shadows and panels, then
 * marks and text. The page backgrounds share a few panel helpers and use separate fixed
 * coordinates for each of the two screens, while the splash scales most of its measures from the
 * screen's width. Every picture is drawn on a canvas of its own and returned by value, so the
 * pictures can be made in any order.
 */
#include "wordseek_pictures.h"

#include "platform/win_gdi.h"
#include "text_on_canvas.h"

namespace artgen {

namespace {

const Colour kNavy = Colour::hex(0x1F3F6E);
const Colour kBlue = Colour::hex(0x2F63A8);
const Colour kSky = Colour::hex(0x5C93D6);
const Colour kPaleTop = Colour::hex(0xEEF4FB);
const Colour kPaleBottom = Colour::hex(0xD3E2F3);
const Colour kWhite = Colour::hex(0xFFFFFF);
const Colour kCardEdge = Colour::hex(0xB4C9E4);
const Colour kRule = Colour::hex(0xE6EDF6);
const Colour kAmber = Colour::hex(0xF2A33A);
const Colour kKeyBox = Colour::hex(0xC0DAF5);  // the keyword box's own colour

// The dark band at the top of a page, behind its text box.
void headerBand(Canvas& canvas, Box band) {
  // The shadow comes first and sits 1.5 pixels lower, so the band covers all but its rim.
  canvas.shadow(band.moved(0, 1.5f), 8, 4, 0.35f);
  canvas.roundRect(band, 7, kBlue, kNavy);
  // The highlight starts 7 pixels in from each side, the corner radius, and so stays on the
  // straight part of the top edge.
  canvas.line(band.left + 7, band.top + 1, band.right - 7, band.top + 1, 1, kSky, 0.6f);
}

// A soft ring around a text box so it sits in the band like a slot.
void boxSlot(Canvas& canvas, Box box) {
  // A negative inset grows the box: {14, 17, 225, 48} becomes {11.5, 14.5, 227.5, 50.5}. The
  // lighter fill below grows by only 1, which leaves a dark rim 1.5 pixels wide.
  canvas.roundRect(box.inset(-2.5f), 5, Colour::hex(0x17325A), 0.8f);
  canvas.roundRect(box.inset(-1), 3, kKeyBox);
  canvas.roundRectOutline(box.inset(-2.5f), 5, 1, kSky, 0.7f);
}

// The white card the rows or the entry sit on, with faint rules between
// rows when `pitch` is given.
void card(Canvas& canvas, Box box, int firstRowTop = 0, int pitch = 0, int rows = 0, float ruleLeft = 0,
          float ruleRight = 0) {
  canvas.shadow(box.moved(0, 1.5f), 7, 5, 0.22f);
  canvas.roundRect(box, 6, kWhite, Colour::hex(0xF7FAFD));
  canvas.roundRectOutline(box, 6, 1, kCardEdge);
  // Starting at 1 rules only between rows, and the default of 0 rows draws none.
  for (int row = 1; row < rows; ++row) {
    // The half pixel centres the line on one pixel row. With a first row at 76 and a pitch of 20,
    // the first rule is at 95.5 and fills pixel row 95 alone, the last one of the upper list row;
    // at 96 it would smear over two.
    float y = float(firstRowTop + row * pitch) - 0.5f;
    canvas.line(ruleLeft, y, ruleRight, y, 1, kRule);
  }
}

void pageGround(Canvas& canvas) { canvas.verticalGradient(kPaleTop, kPaleBottom); }

// The product's mark: an open book with a magnifier over its right page.
void bookMark(Canvas& canvas, float cx, float cy, float size, Colour pages, Colour lens) {
  // All measures follow from the size, so the same mark serves from the 16-pixel icon to the
  // splash.
  float w = size, h = size * 0.62f;
  Box left{cx - w / 2, cy - h / 2, cx - size * 0.03f, cy + h / 2};
  Box right{cx + size * 0.03f, cy - h / 2, cx + w / 2, cy + h / 2};
  canvas.roundRect(left, size * 0.08f, pages);
  canvas.roundRect(right, size * 0.08f, pages);
  for (int i = 1; i <= 3; ++i) {
    float y = left.top + h * float(i) / 4.5f;
    canvas.line(left.left + w * 0.08f, y, left.right - w * 0.07f, y, size * 0.035f, kSky, 0.8f);
  }
  float lx = cx + w * 0.2f, ly = cy - h * 0.02f, lr = size * 0.17f;
  // The handle begins 0.7 radii right and down, about 0.99 radii from the lens centre. The disc
  // and ring drawn after it hide that end.
  canvas.line(lx + lr * 0.7f, ly + lr * 0.7f, lx + lr * 1.6f, ly + lr * 1.6f, size * 0.075f, lens);
  canvas.circle(lx, ly, lr, kWhite);
  canvas.ring(lx, ly, lr, size * 0.06f, lens);
}

}  // namespace

Canvas splashPicture(Screen screen) {
  Canvas canvas(screen.width(), screen.height());
  // The layout is in units of a 240-pixel-wide screen: s is 1 there and about 0.73 at 176. Font
  // heights are cut to whole pixels, so 12 becomes 8.8 and then 8.
  float w = float(screen.width()), h = float(screen.height()), s = w / 240.f;
  canvas.verticalGradient(Colour::hex(0x17345F), Colour::hex(0x3C7FCB));
  canvas.circle(w * 0.95f, h * 0.1f, 90 * s, kWhite, 0.06f);
  canvas.circle(w * 0.05f, h * 0.92f, 110 * s, kWhite, 0.05f);
  canvas.circle(w * 0.8f, h * 0.86f, 40 * s, kWhite, 0.05f);
  float markY = h * (screen.wide ? 0.3f : 0.28f);
  canvas.shadow(Box{w / 2 - 42 * s, markY - 36 * s, w / 2 + 42 * s, markY + 36 * s}.moved(0, 3 * s), 18 * s, 8 * s,
                0.35f);
  canvas.roundRect({w / 2 - 42 * s, markY - 36 * s, w / 2 + 42 * s, markY + 36 * s}, 16 * s, kWhite,
                   Colour::hex(0xDCE8F7));
  bookMark(canvas, w / 2, markY, 58 * s, Colour::hex(0xFFFFFF), kAmber);
  // These two outlines retrace the pages of the mark just drawn, which are white on a nearly white
  // tile. Their numbers come from its proportions at size 58: half width 29, half height 58 * 0.62
  // / 2 = 18, gap 58 * 0.03 = 1.7, corner 58 * 0.08 = 4.6. A change to the mark's shape or size
  // has to be repeated here.
  canvas.roundRectOutline({w / 2 - 29 * s, markY - 18 * s, w / 2 - 1.7f * s, markY + 18 * s}, 4.6f * s, 1.2f,
                          kCardEdge);
  canvas.roundRectOutline({w / 2 + 1.7f * s, markY - 18 * s, w / 2 + 29 * s, markY + 18 * s}, 4.6f * s, 1.2f,
                          kCardEdge);
  // The tile ends 36 units below markY, so the title starts 10 units under it. The lines that
  // follow are all placed from titleTop.
  float titleTop = markY + 46 * s;
  drawText(canvas, u"Quibo", {0, titleTop, w, titleTop + 34 * s}, {u"DejaVu Sans", int(30 * s), true, 0xFFFFFF},
           DT_CENTER | DT_SINGLELINE | DT_VCENTER);
  drawText(canvas, u"即時辭典", {0, titleTop + 34 * s, w, titleTop + 64 * s},
           {u"Noto Sans CJK TC", int(22 * s), true, 0xFFFFFF}, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
  canvas.line(w / 2 - 40 * s, titleTop + 72 * s, w / 2 + 40 * s, titleTop + 72 * s, 1.5f * s, kAmber);
  drawText(canvas, u"英漢 · 漢英　隨身查", {0, titleTop + 78 * s, w, titleTop + 98 * s},
           {u"Noto Sans CJK TC", int(12 * s), false, 0xD8E7FA}, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
  // Placed from the bottom edge, unlike the lines above. On the narrow screen those end near y =
  // 157 and this one starts near 166.
  drawText(canvas, u"Quibo Smartphone 版本1.0", {0, h - 22 * s, w, h - 6 * s},
           {u"Noto Sans CJK TC", screen.wide ? 10 : 9, false, 0xA9C6EA}, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
  return canvas;
}

Canvas searchPageBackground(Screen screen) {
  Canvas canvas(screen.width(), screen.height());
  pageGround(canvas);
  if (screen.wide) {
    headerBand(canvas, {6, 6, 234, 59});
    boxSlot(canvas, {14, 17, 225, 48});
    // Eight rows of 20 from y = 76 end at 236, inside the card's bottom at 243; the narrow card's
    // six rows of 19 from 51 end at 165, inside 171. First row and pitch have to agree with the
    // list shown on top, or the rules cut through its text.
    card(canvas, {9, 69, 231, 243}, 76, 20, 8, 15, 226);
    drawText(canvas, u"Quibo 即時辭典", {10, 246, 230, 266}, {u"Noto Sans CJK TC", 10, false, 0x6A88B0},
             DT_RIGHT | DT_SINGLELINE | DT_VCENTER);
    bookMark(canvas, 22, 256, 16, kKeyBox, kAmber);
  } else {
    headerBand(canvas, {4, 4, 172, 39});
    boxSlot(canvas, {10, 11, 165, 32});
    card(canvas, {6, 46, 170, 171}, 51, 19, 6, 11, 166);
  }
  return canvas;
}

Canvas entryPageBackground(Screen screen) {
  Canvas canvas(screen.width(), screen.height());
  pageGround(canvas);
  if (screen.wide) {
    headerBand(canvas, {6, 6, 234, 59});
    // The slot starts at 78 instead of 14, which leaves the left part of the band free.
    boxSlot(canvas, {78, 17, 225, 48});
    card(canvas, {11, 70, 230, 249});
  } else {
    headerBand(canvas, {4, 4, 172, 39});
    boxSlot(canvas, {58, 11, 165, 31});
    card(canvas, {7, 45, 170, 171});
  }
  return canvas;
}

Canvas wordListBackground(Screen screen) {
  Canvas canvas(screen.width(), screen.height());
  pageGround(canvas);
  if (screen.wide) {
    headerBand(canvas, {6, 6, 234, 33});
    // Ten rows of 20 from 43 end at 243, above the card's bottom at 249; the narrow list has seven
    // rows of 19 from 30, ending at 163 above 168.
    card(canvas, {9, 37, 231, 249}, 43, 20, 10, 15, 226);
  } else {
    headerBand(canvas, {4, 4, 172, 23});
    card(canvas, {6, 25, 170, 168}, 30, 19, 7, 11, 166);
  }
  return canvas;
}

Canvas fileIcon() {
  Canvas canvas(16, 16);
  canvas.fill({0, 0, 0});
  // The border is a dark shape with a lighter one, a pixel smaller on each side, painted over it.
  // The folded corner below is made the same way.
  canvas.roundRect({2.5f, 0.5f, 13.5f, 15.5f}, 1.5f, Colour::hex(0x5B6F8A));
  canvas.roundRect({3.5f, 1.5f, 12.5f, 14.5f}, 1, kWhite, Colour::hex(0xE8EEF6));
  canvas.roundRect({9.5f, 0.5f, 13.5f, 4.5f}, 0.5f, Colour::hex(0x5B6F8A));
  canvas.roundRect({9.5f, 1.5f, 12.5f, 4.5f}, 0.5f, Colour::hex(0xC9D6E6));
  for (float y : {6.5f, 9.f, 11.5f}) canvas.line(5, y, 11, y, 1, kBlue);
  return canvas;
}

Canvas folderIcon() {
  Canvas canvas(16, 16);
  canvas.fill({0, 0, 0});
  // The tab goes first; the folder's body then covers it from y = 3.5 down, so the two read as one
  // outline.
  canvas.roundRect({0.5f, 2.5f, 7.5f, 6.5f}, 1.2f, Colour::hex(0x9A6A12));
  canvas.roundRect({0.5f, 3.5f, 15.5f, 14.5f}, 1.5f, Colour::hex(0x9A6A12));
  canvas.roundRect({1.5f, 4.5f, 14.5f, 13.5f}, 1, Colour::hex(0xF8CC5A), Colour::hex(0xE9A832));
  canvas.line(2, 6, 14, 6, 1, Colour::hex(0xFCE3A0));
  return canvas;
}

Canvas aboutLogo() {
  Canvas canvas(64, 64);
  canvas.fill(kWhite);
  canvas.shadow({4, 5, 60, 61}, 13, 4, 0.3f);
  canvas.roundRect({4, 3, 60, 59}, 13, kSky, kNavy);
  bookMark(canvas, 32, 32, 42, kWhite, kAmber);
  return canvas;
}

Canvas programIcon(int size) {
  Canvas canvas(size, size);
  // This fill must survive in the top-left pixel, which supplies the icon's key colour. At size 16
  // the corner radius is 3.52, which puts that pixel's centre about 1.46 outside the tile, beyond
  // its soft edge.
  canvas.fill(Colour::hex(0xEEF4FB));
  float s = float(size);
  canvas.roundRect({0.5f, 0.5f, s - 0.5f, s - 0.5f}, s * 0.22f, kSky, kNavy);
  bookMark(canvas, s / 2, s * 0.52f, s * 0.74f, kWhite, kAmber);
  return canvas;
}

}  // namespace artgen
