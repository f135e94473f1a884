/*
 * Turns line-field content into text and phonetic elements handed to an ElementSink. parse cuts
 * the content into fields and passes the body of each known one to field, which picks typeface,
 * size and colour by the code letter. Bodies that mix scripts or hold small marks go through
 * splitByScript or annotation first, and text reaches the sink through text or lineBreak. No state
 * is kept between fields; each shown field ends its own line.
 */
#include "l3_parser.h"

#include <cstring>
#include <string>

#include "t1_style.h"

namespace entryview {
namespace {

bool isGothicLead(unsigned char b) { return b >= 0x81 && b <= 0x9F; }
constexpr COLORREF kMagenta = 0x00FF00FF;

// Shows "~~" and "@@" as one mark.
std::string withSingleMarks(std::string_view text) {
  // Works in pairs from the left: "a~~b" gives "a~b", while "~~~" gives "~~", because the third
  // mark starts a new pair.
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    if ((text[i] == '~' || text[i] == '@') && i + 1 < text.size() && text[i + 1] == text[i]) ++i;
  }
  return out;
}

}  // namespace

// With "~Hword\r\n~Ftext" the first body is "word", the CR stands at 6 and scanning resumes at 8,
// on the next "~". A "~" inside a known field's body starts nothing, since the body runs to the
// CR.
void L3Parser::parse(std::string_view content) {
  const std::size_t nul = content.find('\0');
  if (nul != std::string_view::npos) content = content.substr(0, nul);
  std::size_t i = 0;
  while (i < content.size()) {
    if (content[i] != '~' || i + 1 >= content.size()) {
      ++i;  // outside fields nothing is shown
      continue;
    }
    const char code = content[i + 1];
    const std::size_t start = i + 2;
    const std::size_t cr = content.find('\r', start);
    const std::size_t end = cr == std::string_view::npos ? content.size() : cr;
    static constexpr std::string_view kFields = "HI^GAF-";
    if (kFields.find(code) == std::string_view::npos) {
      i = start;  // an unknown code is skipped with its following byte
      continue;
    }
    field(code, content.substr(start, end - start));
    // This may step past the end when the CR is the last byte; the loop condition then stops.
    i = cr == std::string_view::npos ? content.size() : cr + 2;  // the CR and the byte after it
  }
}

LOGFONT L3Parser::fontFor(Face face, int points, int weight) const {
  LOGFONT font{};
  font.lfHeight = fontHeightForPoints(points, options_.dpiY);
  font.lfWeight = weight;
  // The Chinese face goes Big5 when either language is 3, whereas the header face below looks at
  // the source language alone.
  const bool big5 = options_.sourceLanguage == 3 || options_.targetLanguage == 3;
  switch (face) {
    case Face::kGothic:
      setFaceName(font, "MS GOTHIC");
      font.lfCharSet = SHIFTJIS_CHARSET;
      break;
    case Face::kChinese:
      setFaceName(font, big5 ? kBig5Face : "Ms Song");
      font.lfCharSet = big5 ? CHINESEBIG5_CHARSET : GB2312_CHARSET;
      break;
    case Face::kArial:
      setFaceName(font, "Arial");
      font.lfCharSet = OEM_CHARSET;
      break;
    case Face::kHeader:
      if (options_.sourceLanguage == 3) {
        setFaceName(font, kBig5Face);
        font.lfCharSet = CHINESEBIG5_CHARSET;
      } else if (options_.sourceLanguage == 2) {
        setFaceName(font, "SimSun");
        font.lfCharSet = GB2312_CHARSET;
      } else {
        setFaceName(font, "MS GOTHIC");
        font.lfCharSet = SHIFTJIS_CHARSET;
      }
      break;
  }
  return font;
}

void L3Parser::text(std::string_view bytes, Face face, int points, COLORREF colour, int weight) {
  // Empty bytes add no element, so callers may pass pieces that turn out empty.
  if (!bytes.empty()) sink_.addText(bytes, fontFor(face, points, weight), colour, 0, true, 0);
}

void L3Parser::lineBreak() { sink_.addText("\r\n", fontFor(Face::kArial, 12, FW_NORMAL), 0, 0, true, 0); }

// Cases that return have already put "\r\n" into their last piece; those that break out get a
// separate line break element at the end. Either way an empty body still yields a line.
void L3Parser::field(char code, std::string_view body) {
  switch (code) {
    case 'H': text(std::string(body) + "\r\n", Face::kGothic, 9, 0x000000FF); return;
    case 'I': splitByScript(body, 0, true); break;
    case '^': {
      // Without a space find gives npos, and min turns that into the body's length: the whole body
      // is then Chinese and the Arial part is just the break. "ab cd" splits into "ab" and " cd".
      const std::size_t space = std::min(body.find(' '), body.size());
      text(body.substr(0, space), Face::kChinese, 12, 0);
      text(std::string(body.substr(space)) + "\r\n", Face::kArial, 12, 0);
      return;
    }
    case 'G': {
      const bool japanese = options_.sourceLanguage == 4;
      const std::uint8_t runType = japanese ? 3 : 4;
      const std::uint8_t language = japanese ? 4 : options_.sourceLanguage == 3 ? 3 : 2;
      if (!body.empty()) sink_.addPhonetic(body, runType, language, 12, 0, 0, true, 0);
      break;
    }
    case 'A': annotation(body); break;
    case 'F': text(body, Face::kGothic, 12, 0); break;
    case '-': text(std::string(body) + "\r\n", Face::kHeader, 12, 0, 900); return;
    default: return;
  }
  lineBreak();
}

// Runs by script: bytes 0x81-0x9F lead Japanese, other double-byte bytes
// Chinese; single bytes stay with the run they are in. 0x06 and the byte
// after it switch the magenta span on and off.
void L3Parser::splitByScript(std::string_view body, COLORREF colour, bool marks) {
  std::string run;
  Face face = Face::kGothic;
  COLORREF current = colour;
  auto flush = [&] {
    if (!run.empty()) text(marks ? withSingleMarks(run) : run, face, 12, current);
    run.clear();
  };
  for (std::size_t i = 0; i < body.size();) {
    const auto b = static_cast<unsigned char>(body[i]);
    if (b == 0x06) {
      flush();
      current = current == kMagenta ? colour : kMagenta;
      i += 2;
      continue;
    }
    if (b >= 0x80 && i + 1 < body.size()) {
      const Face wanted = isGothicLead(b) ? Face::kGothic : Face::kChinese;
      // Flush before changing face: the lambda reads face by reference, and the collected bytes
      // belong to the old one.
      if (wanted != face) flush();
      face = wanted;
      run.append(body.substr(i, 2));
      i += 2;
      continue;
    }
    // A high byte that ends the body has no partner and lands here as a single byte.
    run += char(b);
    ++i;
  }
  flush();
}

// "A": a note in olive; "@" and one character (two when a digit follows)
// are drawn small.
void L3Parser::annotation(std::string_view body) {
  const COLORREF olive = 0x006A6A00;
  // The first byte decides the face for the whole note, small pieces included; an empty note falls
  // to Chinese.
  const Face face = !body.empty() && isGothicLead(static_cast<unsigned char>(body[0])) ? Face::kGothic : Face::kChinese;
  std::size_t from = 0;
  for (std::size_t i = 0; i < body.size(); ++i) {
    // The mark itself is not shown, except as the last byte, where it stays in the ordinary text.
    // In "ab@12c", "ab" is drawn at 12, "12" at 8 and "c" at 12 again.
    if (body[i] != '@' || i + 1 >= body.size()) continue;
    text(body.substr(from, i - from), face, 12, olive);
    std::size_t n = 1;
    if (static_cast<unsigned char>(body[i + 1]) >= 0x80 && i + 2 < body.size())
      n = 2;
    else if (i + 2 < body.size() && body[i + 2] >= '0' && body[i + 2] <= '9')
      n = 2;
    text(body.substr(i + 1, n), face, 8, olive);
    // Leaves i on the last small byte, so that the loop's own step lands on the byte from points
    // to.
    i += n;
    from = i + 1;
  }
  if (from < body.size()) text(body.substr(from), face, 12, olive);
}

}  // namespace entryview
