// The drawable elements that parsing produces and layout places.
//
// One record type covers every kind; each kind uses the payload fields named
// beside it. Position fields are document pixels, as the layout places them:
// x from the client's left edge, y from the top of the entry.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/win_types.h"

namespace entryview {

enum class ElementKind : std::uint8_t {
  kText = 2,
  kIconLinkReserved = 3,  // treated like kIconLink; nothing creates it
  kBitmap = 4,
  kIconLink = 5,
  kSampleToggle = 6,
  kLinkText = 9,
  kPhonetic = 10,
  kBitmapLink = 11,
  kStoreImage = 12,
  kDiagram = 13,
};

// Line indent modes (the layout's first-line and continuation x).
enum IndentMode : std::int8_t {
  kIndentNormal = 0,
  kIndentCentred = 1,
  kIndentBlock = 2,
  kIndentHanging = 3,
  kIndentDeep = 4,
};

constexpr std::uint32_t kFlagSampleBody = 1;  // collapsible part of a sample block
constexpr int kNone = -1;

// Library bitmaps of the sample toggle.
constexpr int kBitmapToggleCollapsed = 137;
constexpr int kBitmapToggleExpanded = 138;
constexpr int kToggleBitmapWidth = 14;
constexpr int kToggleBitmapHeight = 15;

struct Element {
  ElementKind kind = ElementKind::kText;
  std::uint32_t flags = 0;

  // kText, kLinkText, kPhonetic: the bytes (CR LF included when present).
  std::string text;
  LOGFONT font{};       // kText, kLinkText
  COLORREF colour = 0;  // kText, kLinkText, kPhonetic
  int selectionStart = kNone;
  int selectionEnd = kNone;

  // kPhonetic: what GlyphText needs.
  std::uint8_t runType = 1;
  std::uint8_t language = 1;
  int glyphSize = 10;

  // kSampleToggle: 0 collapsed, 1 expanded; kBitmap & co: resource number.
  int state = 0;
  int bitmapCollapsed = kBitmapToggleCollapsed;
  int bitmapExpanded = kBitmapToggleExpanded;

  // kLinkText, kIconLink, kBitmapLink: the link record (code byte, then data).
  std::string linkRecord;
  // kBitmap, kBitmapLink: the decoded picture (an HBITMAP, released with the
  // element); null shows the library bitmap numbered `state`.
  std::shared_ptr<void> picture;

  // Boxes: the laid-out size (bitmaps and toggles include 3 pixels of margin).
  int boxWidth = 0;
  int boxHeight = 0;

  // kStoreImage and kDiagram: the image store's handle and what it names.
  void* imageHandle = nullptr;
  std::string imageSet;
  int imageIndex = 0;

  // Layout results.
  int x0 = 0, y0 = 0;  // pen where the element starts
  int x1 = 0, y1 = 0;  // pen after it (x1 is kNone after a line break)
  std::uint32_t visible = 1;
  std::int8_t indentMode = kIndentNormal;
  int lineHeight = 0;  // height of the line the element ended on

  bool isText() const {
    return kind == ElementKind::kText || kind == ElementKind::kLinkText || kind == ElementKind::kPhonetic;
  }
  bool isSampleBody() const { return (flags & kFlagSampleBody) != 0; }
  // Bytes for positions: the text length, or 1 for pictures and icons.
  int dataSize() const { return isText() ? int(text.size()) : 1; }
  bool endsWithLineBreak() const { return text.size() >= 2 && text[text.size() - 2] == '\r' && text.back() == '\n'; }
};

// One laid-out line.
struct Line {
  int firstElement = 0;  // element position where the line starts
  int firstOffset = 0;   // byte offset inside it (0 for boxes)
  int y = 0;
  int x = 0;       // left edge of the content (centred start for centred lines)
  int height = 0;  // tallest piece
  int width = 0;   // summed piece widths
};

}  // namespace entryview
