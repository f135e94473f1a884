#include "art_builder.h"

#include <algorithm>
#include <map>

#include "row_layout.h"

namespace glyphgen {
namespace {

constexpr int kSheetWidth = 854;
constexpr int kStripWidth = 662;
constexpr int kPhonetic16Top = 420;
constexpr int kPhonetic12Top = 452;
constexpr int kFirstCGlyph = 64;  // set 1 index of run-type "C" glyph code 1
// Em sizes at most, so that glyphs in a 16- or 12-row cell look like text
// whose line is that high (a font's line is about 1.15 em).
constexpr int kMaxEm16 = 14;
constexpr int kMaxEm12 = 10;
// Blank columns around the ink of a glyph: `lead` before it, `trail` after
// it counting the cell's last column. The 16-px rows are mostly drawn
// without their last column, the 12-px row with it, so either way a glyph
// keeps one blank column on each side as drawn: two between neighbours, and
// one beside the text runs drawn next to them.
constexpr Margins kPhonetic16Margins{1, 2};
constexpr Margins kPhonetic12Margins{1, 1};
// Extension glyphs: one column before the ink and the blank last column.
constexpr Margins kExtensionMargins{1, 1};
// A pinned cell wider than its glyph gets the glyph stretched sideways to
// fill it, up to this factor, so its neighbours do not stand off.
constexpr double kMaxWiden = 1.6;

int extensionTop16(int set) { return 16 * (set - 1); }
int extensionTop12(int set) { return 12 * set + 228; }

using Symbols = std::map<int, std::vector<char32_t>>;  // key -> code points

struct Band {
  int em = 0;
  int baseline = 0;  // rows from the band's top
};

// Renders `symbols` at the largest em size not above `maxEm` whose inks all
// fit `height` rows on one shared baseline.
std::string renderBand(const std::vector<const Symbols*>& groups, GlyphRaster& raster, int height, int maxEm,
                       Band* band, std::vector<std::map<int, Ink>>* perGroup) {
  for (int em = maxEm; em >= 6; --em) {
    int above = 0, below = 0;
    perGroup->assign(groups.size(), {});
    for (size_t g = 0; g < groups.size(); ++g) {
      for (const auto& [key, cps] : *groups[g]) {
        Ink ink;
        std::string error;
        if (!raster.render(cps, em, &ink, &error)) return error;
        if (ink.height > 0) {
          above = std::max(above, ink.above);
          below = std::max(below, ink.height - ink.above);
        }
        (*perGroup)[g][key] = std::move(ink);
      }
    }
    if (above + below <= height) {
      band->em = em;
      band->baseline = above + (height - above - below) / 2;
      return {};
    }
  }
  return "symbols do not fit " + std::to_string(height) + " rows at any size";
}

std::vector<std::pair<int, int>> naturalOrder(const std::map<int, Ink>& inks, Margins margins) {
  std::vector<std::pair<int, int>> order;
  for (const auto& [key, ink] : inks) order.emplace_back(key, naturalCellWidth(ink.width, margins));
  return order;
}

// The ink columns a cell holds inside its margins.
int inkRoom(const Cell& cell, Margins margins) { return cell.end - cell.start + 1 - margins.lead - margins.trail; }

// Draws `ink` into its cell `lead` columns in, so that every glyph of a row
// stands the same distance from its neighbours. Columns the ink leaves free
// in a cell wider than its natural width are shared out before and after.
void drawInk(Canvas& canvas, const Ink& ink, const Cell& cell, int top, int baseline, Margins margins) {
  const int usable = cell.end - cell.start;  // columns start..end-1
  const int slack = inkRoom(cell, margins) - ink.width;
  const int offset = slack >= 0 ? margins.lead + slack / 2 : std::max(0, usable - ink.width);
  for (int y = 0; y < ink.height; ++y) {
    for (int x = 0; x < ink.width && offset + x < usable; ++x) {
      if (ink.at(x, y)) canvas.set(cell.start + offset + x, top + baseline - ink.above + y);
    }
  }
}

Pair pairOf(const Cell& cell) { return {cell.start, cell.end}; }

// One phonetic row: its height, the em sizes to try, its pinned cells and
// the columns it may use.
struct PhoneticRowPlan {
  const char* what;  // names the row in messages
  int pixels;
  int maxEm;
  int minEm;
  std::map<int, Cell> pinned;
  int limit;
  Margins margins;
};

// Re-renders each pinned glyph narrower than its cell stretched sideways, as
// wide as the cell holds (the widest stretch whose ink still fits, at most
// kMaxWiden), on the row's em size.
std::string widenPinned(const Symbols& symbols, GlyphRaster& raster, const PhoneticRowPlan& plan, int em,
                        std::map<int, Ink>* inks) {
  for (const auto& [glyph, cell] : plan.pinned) {
    auto symbol = symbols.find(glyph);
    if (symbol == symbols.end()) continue;
    const int room = inkRoom(cell, plan.margins);
    Ink& ink = (*inks)[glyph];
    for (double widen = 1.02; widen <= kMaxWiden && ink.width < room; widen += 0.02) {
      Ink wider;
      std::string error;
      if (!raster.render(symbol->second, em, &wider, &error, widen)) return error;
      if (wider.width > room) break;
      if (wider.above > ink.above || wider.height - wider.above > ink.height - ink.above) break;
      if (wider.width > ink.width) ink = std::move(wider);
    }
  }
  return {};
}

// Renders `symbols` for the row, shrinking from plan.maxEm until the row
// fits with its pinned cells; the band (em size, baseline), inks and cells.
std::string fitPhoneticRow(const Symbols& symbols, GlyphRaster& raster, const PhoneticRowPlan& plan, Band* band,
                           std::map<int, Ink>* inks, std::map<int, Cell>* cells) {
  for (int maxEm = plan.maxEm;; --maxEm) {
    std::vector<std::map<int, Ink>> perGroup;
    if (auto error = renderBand({&symbols}, raster, plan.pixels, maxEm, band, &perGroup); !error.empty()) {
      return error;
    }
    cells->clear();
    auto error = layoutRow(naturalOrder(perGroup[0], plan.margins), plan.pinned, 1, plan.limit, cells);
    if (error.empty()) {
      *inks = std::move(perGroup[0]);
      return widenPinned(symbols, raster, plan, band->em, inks);
    }
    if (band->em <= plan.minEm) return std::string(plan.what) + ": " + error;
    maxEm = band->em;
  }
}

std::string buildPhonetic(const std::vector<PhoneticCode>& codes, GlyphRaster& raster, GlyphArt* art) {
  Symbols all, rowOnly;
  for (const auto& code : codes) {
    all[code.glyph] = code.codepoints;
    if (code.glyph <= 64) rowOnly[code.glyph] = code.codepoints;
  }
  Band band;
  std::map<int, Ink> inks;
  std::map<int, Cell> cells;
  // 16 px: the strip and the sheet's 16-px row share their columns.
  const PhoneticRowPlan strip{"phonetic strip",  16, kMaxEm16, 8, {{37, {1, 11}}, {1, {384, 396}}}, kStripWidth,
                              kPhonetic16Margins};
  if (auto error = fitPhoneticRow(all, raster, strip, &band, &inks, &cells); !error.empty()) return error;
  art->phoneticEm16 = band.em;
  for (auto& [glyph, cell] : cells) {
    const Ink& ink = inks[glyph];
    drawInk(art->strip, ink, cell, 1, band.baseline, strip.margins);
    art->stripMetrics[size_t(glyph)] = pairOf(cell);
    if (glyph <= 64) {
      drawInk(art->sheet, ink, cell, kPhonetic16Top, band.baseline, strip.margins);
      art->phonetic16[size_t(glyph)] = pairOf(cell);
    }
  }
  const PhoneticRowPlan small{"phonetic 12-px row", 12, kMaxEm12, 6, {{37, {2, 8}}, {1, {289, 297}}}, kSheetWidth,
                              kPhonetic12Margins};
  if (auto error = fitPhoneticRow(rowOnly, raster, small, &band, &inks, &cells); !error.empty()) return error;
  art->phoneticEm12 = band.em;
  for (auto& [glyph, cell] : cells) {
    drawInk(art->sheet, inks[glyph], cell, kPhonetic12Top, band.baseline, small.margins);
    art->phonetic12[size_t(glyph)] = pairOf(cell);
  }
  return {};
}

// One size of the extension sets: every set's row, set 1's "C" glyphs also
// in set 2's row. Set 1's first three cells are fixed.
std::string buildExtensionSize(const std::array<Symbols, 8>& sets, GlyphRaster& raster, int height, bool pinSetOne,
                               int (*topOf)(int), std::array<std::array<Pair, 96>, 7>* metrics, Canvas* sheet,
                               int* emUsed) {
  std::vector<const Symbols*> groups;
  for (int set = 1; set <= 7; ++set) groups.push_back(&sets[size_t(set)]);
  for (int maxEm = height == 16 ? kMaxEm16 : kMaxEm12;; --maxEm) {
    Band band;
    std::vector<std::map<int, Ink>> inks;
    if (auto error = renderBand(groups, raster, height, maxEm, &band, &inks); !error.empty()) {
      return error;
    }
    std::array<std::map<int, Cell>, 8> cells;
    std::string error;
    for (int set = 2; set <= 7 && error.empty(); ++set) {
      error =
          layoutRow(naturalOrder(inks[size_t(set - 1)], kExtensionMargins), {}, 4, kSheetWidth, &cells[size_t(set)]);
    }
    std::vector<std::pair<int, int>> low, high;
    for (const auto& entry : naturalOrder(inks[0], kExtensionMargins)) {
      (entry.first >= kFirstCGlyph ? high : low).push_back(entry);
    }
    std::map<int, Cell> pins;
    if (pinSetOne) pins = {{0, {4, 21}}, {1, {21, 30}}, {2, {31, 40}}};
    if (error.empty()) error = layoutRow(low, pins, 4, kSheetWidth, &cells[1]);
    if (error.empty()) {
      int from = 4;
      for (int s : {1, 2}) {
        for (const auto& [key, cell] : cells[size_t(s)]) from = std::max(from, cell.end + 1);
      }
      error = layoutRow(high, {}, from, kSheetWidth, &cells[1]);
    }
    if (!error.empty()) {
      if (band.em <= 6) return "extension sets: " + error;
      maxEm = band.em;
      continue;
    }
    *emUsed = band.em;
    for (int set = 1; set <= 7; ++set) {
      for (const auto& [index, cell] : cells[size_t(set)]) {
        const Ink& ink = inks[size_t(set - 1)][index];
        drawInk(*sheet, ink, cell, topOf(set), band.baseline, kExtensionMargins);
        if (set == 1 && index >= kFirstCGlyph) {
          drawInk(*sheet, ink, cell, topOf(2), band.baseline, kExtensionMargins);
        }
        (*metrics)[size_t(set - 1)][size_t(index)] = pairOf(cell);
      }
    }
    return {};
  }
}

}  // namespace

std::string buildGlyphArt(const std::vector<PhoneticCode>& codes, const std::vector<ExtensionGlyph>& extensions,
                          GlyphRaster& raster, GlyphArt* art) {
  for (auto& pair : art->stripMetrics) pair = {-1, -1};
  if (auto error = buildPhonetic(codes, raster, art); !error.empty()) return error;
  // White glyphs on black: the inverse canvas marks the white pixels.
  for (int x = 0; x < art->strip.width; ++x) {
    for (int y = 0; y < art->strip.height; ++y) {
      if (art->strip.at(x, y)) art->stripInverse.set(x, y);
    }
  }
  std::array<Symbols, 8> sets;
  for (const auto& glyph : extensions) {
    // A soft hyphen has no ink of its own; the sheet shows it as a hyphen.
    auto cps = glyph.codepoints;
    for (auto& cp : cps) cp = cp == U'\u00AD' ? U'-' : cp;
    sets[size_t(glyph.set)][glyph.index] = cps;
  }
  if (auto error = buildExtensionSize(sets, raster, 16, true, extensionTop16, &art->extension16, &art->sheet,
                                      &art->extensionEm16);
      !error.empty()) {
    return error;
  }
  return buildExtensionSize(sets, raster, 12, false, extensionTop12, &art->extension12, &art->sheet,
                            &art->extensionEm12);
}

}  // namespace glyphgen
