// The view's selection: the pointer state machine, one-touch browsing,
// select all, the marks and copying.
#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "gdi_text.h"
#include "marks.h"
#include "measuring_dc.h"
#include "platform/win_shell.h"
#include "rich_text.h"
#include "view.h"

namespace entryview {
namespace {

// Pixels the pointer travels for one arrow key in one-touch browsing, so ten presses move it 50.
constexpr int kOneTouchStep = 5;
constexpr int kMoveSlop = 3;  // a pointer within 3 pixels of the press has not moved
// The library's pointer for active elements (links, toggles, sounds).
HCURSOR const kHotCursor = reinterpret_cast<HCURSOR>(std::uintptr_t(129));

// A drag that starts on one of these kinds selects nothing: onMouseMove and onLeftUp skip
// extendSelectionTo while hitKind_ is active. The release activates the element instead, if the
// pointer stayed close to the press.
bool isActiveKind(int kind) {
  return kind == int(ElementKind::kLinkText) || kind == int(ElementKind::kSampleToggle) ||
         kind == int(ElementKind::kIconLink) || kind == int(ElementKind::kBitmapLink);
}

}  // namespace

// --- hit testing ---------------------------------------------------------------

int View::kindAt(POINT point, int* element) {
  if (element) *element = 0;
  MeasuringDc dc(window_);
  GdiMeasurer measurer(dc.get(), processGlyphText());
  // The lookup works in document coordinates, so the scroll offset is added: a click at client y
  // 10 with scrollY_ at 40 is looked up at 50.
  auto at = positionAt(model_, measurer, DocPoint{point.x, point.y + scrollY_}, true);
  if (!at) return 0;
  const Element* item = model_.elements().at(at->element);
  if (!item || (!item->isText() && at->offset > 0)) return 0;  // right of a box
  if (element) *element = at->element;
  return int(item->kind);
}

void View::updateCursorKind(POINT point) {
  // A drag begun on a link or toggle gets the "no" pointer, because it can neither select nor,
  // once past the slop, activate. onMouseMove clears overActive_ before calling this; otherwise
  // the hot cursor would win in onSetCursor.
  if (isActiveKind(hitKind_) && dragging_) {
    cursorKind_ = 3;
    return;
  }
  switch (kindAt(point, nullptr)) {
    case 0: cursorKind_ = 0; break;
    // Value 2 still draws an arrow in onSetCursor, but unlike 0 it lets onDoubleClick look up a
    // word inside a link.
    case int(ElementKind::kLinkText): cursorKind_ = 2; break;
    case int(ElementKind::kStoreImage):
    case int(ElementKind::kDiagram): cursorKind_ = 0; break;
    default: cursorKind_ = 1; break;
  }
}

void View::onSetCursor() {
  if (overActive_)
    SetCursor(kHotCursor);
  else if (cursorKind_ == 1)
    SetCursor(LoadCursor(nullptr, IDC_IBEAM));
  else if (cursorKind_ == 3)
    SetCursor(LoadCursor(nullptr, IDC_NO));
  else
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
}

// --- the selection ---------------------------------------------------------------

bool View::markIsValid() const { return anchor_.valid() && end_.valid() && anchor_ != end_; }

// Takes the two positions in either order and repaints whole lines, from the top of the upper line
// to the bottom of the lower one plus the line gap. An invalid position paints nothing; a position
// without a line repaints the whole view.
void View::repaintBetween(TextPosition a, TextPosition b) {
  if (!window_ || !a.valid() || !b.valid()) return;
  auto [from, to] = ordered(a, b);
  const Line* first = model_.lines().at(lineOfPosition(model_, from));
  const Line* last = model_.lines().at(lineOfPosition(model_, to));
  if (!first || !last) return repaintAll();
  const int gap = processLineGap();
  RECT band{0, first->y - scrollY_, clientWidth_, last->y + last->height + gap - scrollY_};
  InvalidateRect(window_, &band, FALSE);
  UpdateWindow(window_);
}

void View::setSelection(TextPosition anchor, TextPosition end) {
  const TextPosition oldAnchor = anchor_, oldEnd = end_;
  anchor_ = anchor;
  end_ = end;
  markElements(model_, anchor_, end_);
  // Only the lines whose highlight changed are painted again.
  if (oldAnchor == anchor_ && oldEnd.valid()) {
    // With the anchor fixed, only the stretch between the old and the new end changes: moving the
    // end from offset 10 to 12 leaves the highlight before 10 alone.
    repaintBetween(oldEnd, end_);
  } else {
    // When the anchor changes too, the old range has to lose its highlight and the new one gain
    // it. Empty ranges show nothing and are skipped.
    if (oldAnchor != oldEnd) repaintBetween(oldAnchor, oldEnd);
    if (anchor_ != end_) repaintBetween(anchor_, end_);
  }
}

void View::clearSelection() {
  if (markIsValid())
    setSelection({}, {});
  else
    anchor_ = end_ = TextPosition{};
  // The else branch resets only the two positions, so the marks kept in the model are emptied
  // here.
  markElements(model_, {}, {});
}

void View::extendSelectionTo(POINT point) {
  if (!anchor_.valid()) return;
  MeasuringDc dc(window_);
  GdiMeasurer measurer(dc.get(), processGlyphText());
  const TextPosition at = clampedPositionAt(model_, measurer, DocPoint{point.x, point.y + scrollY_});
  // Moves within one character yield the same end, so nothing is marked or painted again for them.
  if (at.valid() && at != end_) setSelection(anchor_, at);
}

void View::selectAll() {
  if (model_.elementCount() == 0) return;
  setSelection(contentStart(model_), contentEnd(model_));
}

// --- the pointer -----------------------------------------------------------------

void View::onLeftDown(POINT point) {
  notifyParent(kNotifyButton, WM_LBUTTONDOWN, reinterpret_cast<LPARAM>(&point));
  dragMoved_ = false;
  pressInSelection_ = false;
  if (markIsValid()) {
    MeasuringDc dc(window_);
    GdiMeasurer measurer(dc.get(), processGlyphText());
    if (auto at = positionAt(model_, measurer, DocPoint{point.x, point.y + scrollY_}, true)) {
      auto [from, to] = ordered(anchor_, end_);
      // Both ends count as inside: with a selection from 2 to 10, a press at 10 is a press in the
      // selection. The selection then stays until the release, where onLeftUp clears it if no move
      // came between.
      pressInSelection_ = *at >= from && *at <= to;
    }
  }
  if (pressInSelection_) return;
  dragging_ = true;
  if (window_) {
    SetFocus(window_);
    SetCapture(window_);
  }
  clearSelection();
  MeasuringDc dc(window_);
  GdiMeasurer measurer(dc.get(), processGlyphText());
  const TextPosition at = clampedPositionAt(model_, measurer, DocPoint{point.x, point.y + scrollY_});
  anchor_ = end_ = at;
  pressPoint_ = point;
  const int kind = kindAt(point, &pressElement_);
  // 255 records a press on no element. It is not an active kind, so a drag from empty space can
  // still select.
  hitKind_ = kind ? kind : 255;
  overActive_ = isActiveKind(kind);
}

void View::onMouseMove(WPARAM keys, POINT point) {
  // onOneTouchKey passes keys as 0, so a press held by the Enter key is known only from
  // oneTouchDown_.
  const bool held = (keys & MK_LBUTTON) != 0 || oneTouchDown_;
  if (held) {
    if (pressInSelection_) {
      dragMoved_ = true;
      return;
    }
    if (!dragging_) return;
    if (point.y >= 0 && point.y < clientHeight_ && !isActiveKind(hitKind_)) extendSelectionTo(point);
    // Three pixels off the press is still a click, four is a drag. Nothing sets overActive_ again
    // while the button is held, so going back to the press point does not bring the activation
    // back.
    if (std::abs(point.x - pressPoint_.x) > kMoveSlop || std::abs(point.y - pressPoint_.y) > kMoveSlop) {
      overActive_ = false;
      updateCursorKind(point);
    }
  } else {
    int element = 0;
    overActive_ = isActiveKind(kindAt(point, &element));
    updateCursorKind(point);
  }
  onSetCursor();  // the desktop shows the new pointer at once
}

void View::onLeftUp(POINT point) {
  if (window_ && GetCapture() == window_) ReleaseCapture();
  if (pressInSelection_ && !dragMoved_) {
    pressInSelection_ = false;
    clearSelection();
    notifyParent(kNotifyButton, WM_LBUTTONUP, reinterpret_cast<LPARAM>(&point));
    return;
  }
  pressInSelection_ = false;
  if (dragging_) {
    if (!isActiveKind(hitKind_)) extendSelectionTo(point);
    if (overActive_ && !markIsValid()) activateElement(pressElement_);
  }
  hitKind_ = 2;
  dragging_ = false;
  overActive_ = false;
  updateCursorKind(point);
  notifyParent(kNotifyButton, WM_LBUTTONUP, reinterpret_cast<LPARAM>(&point));
}

void View::activateElement(int element) {
  // Links of book pages are followed by the book-page reader (view_page.cc),
  // while painting is not suspended; elsewhere a toggle folds its block.
  const Element* item = model_.elements().at(element);
  if (!item) return;
  if (contentKind_ == 255) {
    if (!paintSuspended_) activatePageLink(element);
    return;
  }
  // onLeftDown and onDoubleClick put anchor_ and end_ on the same position beforehand, so a plain
  // click passes this test.
  if (item->kind == ElementKind::kSampleToggle && anchor_ == end_ &&
      (contentKind_ == 1 || contentKind_ == 2 || contentKind_ == 5 || contentKind_ == 6))
    toggleSample(element);
}

void View::onDoubleClick(POINT point) {
  MeasuringDc dc(window_);
  GdiMeasurer measurer(dc.get(), processGlyphText());
  const TextPosition at = clampedPositionAt(model_, measurer, DocPoint{point.x, point.y + scrollY_});
  clearSelection();
  anchor_ = end_ = at;
  int element = 0;
  const int kind = kindAt(point, &element);
  if (kind == int(ElementKind::kSampleToggle)) {
    activateElement(element);
    return;
  }
  if (cursorKind_ == 0 || kind == 0 || kind == int(ElementKind::kIconLink) || kind == int(ElementKind::kBitmapLink))
    return;
  auto exact = positionAt(model_, measurer, DocPoint{point.x, point.y + scrollY_}, true);
  if (!exact) return;
  const std::string word = lookupText(model_, *exact);
  // The pointer leads into a local string, so a receiver that needs the word later must copy it.
  if (!word.empty()) notifyParent(kNotifyLookup, 0, reinterpret_cast<LPARAM>(word.c_str()));
}

void View::onKillFocus() {
  // A one-touch press does not outlive the focus.
  if (oneTouchDown_) {
    oneTouchDown_ = false;
    dragging_ = false;
    hitKind_ = 2;
  }
}

bool View::onOneTouchKey(WPARAM key) {
  if (!window_) return false;
  int dx = 0, dy = 0;
  switch (key) {
    case VK_LEFT: dx = -kOneTouchStep; break;
    case VK_RIGHT: dx = kOneTouchStep; break;
    case VK_UP: dy = -kOneTouchStep; break;
    case VK_DOWN: dy = kOneTouchStep; break;
    case VK_RETURN: break;
    default: return false;
  }
  RECT frame;
  GetWindowRect(window_, &frame);
  POINT pointer{};
  GetCursorPos(&pointer);
  // The right and bottom edges of a window rectangle lie just outside it, hence the - 1 that keeps
  // the pointer on the last pixel of the view.
  pointer.x = std::clamp(int(pointer.x) + dx, int(frame.left), int(frame.right) - 1);
  pointer.y = std::clamp(int(pointer.y) + dy, int(frame.top), int(frame.bottom) - 1);
  SetCursorPos(pointer.x, pointer.y);
  POINT client = pointer;
  ScreenToClient(window_, &client);
  if (key != VK_RETURN) {
    onMouseMove(0, client);
  } else if (!oneTouchDown_) {
    onLeftDown(client);
    oneTouchDown_ = true;
  } else {
    oneTouchDown_ = false;
    onLeftUp(client);
  }
  return true;
}

// --- marks and copying ---------------------------------------------------------------

int View::markSize() const { return markIsValid() ? plainMarkSize(model_) : 0; }

int View::mark(char* buffer, int size) const {
  if (!markIsValid()) {
    if (buffer && size > 0) buffer[0] = '\0';
    return 0;
  }
  return plainMark(model_, buffer, size);
}

int View::richTextSize() const { return markIsValid() ? richTextFragmentSize(model_) : 0; }

int View::richText(char* buffer, int size) const {
  if (!markIsValid()) {
    if (buffer && size > 0) buffer[0] = '\0';
    return 0;
  }
  return richTextFragment(model_, buffer, size);
}

bool View::copy() {
  const int plainSize = markSize();
  if (plainSize == 0 || richTextSize() == 0) return true;  // nothing to copy
  std::string plain;
  std::u16string unicode;
  int written = 0;
  try {
    // Both texts are built before the clipboard is opened, so running out of memory leaves its
    // former contents in place.
    plain.assign(std::size_t(plainSize) + 1, '\0');
    written = plainMark(model_, plain.data(), int(plain.size()));
    unicode = unicodeMark(model_);
  } catch (const std::bad_alloc&) {
    MessageBox(window_, u"No enough space!", u"", MB_OK);
    return false;
  }
  if (!OpenClipboard(window_)) return false;
  EmptyClipboard();
  // The sizes include the terminators. If the first format fails the second is not tried, and the
  // clipboard is closed either way before the result is returned.
  const bool set = SetClipboardData(CF_TEXT, plain.data(), std::size_t(written) + 1) &&
                   SetClipboardData(CF_UNICODETEXT, unicode.c_str(), (unicode.size() + 1) * sizeof(char16_t));
  CloseClipboard();
  return set;
}

}  // namespace entryview
