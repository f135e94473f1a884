/*
 * Connects the model of one entry to its window. Messages enter through the window procedure,
 * which finds the view in the window's user data and hands them to dispatch and handle. Content
 * comes in through setType and then setData, since the kind stored by the first decides how the
 * second reads its bytes. Scrolling turns on scrollY_, in pixels: a method that changes it then
 * refreshes the first visible line and the bar, and any painting comes last. The GlyphText calls,
 * the image store, the line gap and the glyph background are shared by the views of the process.
 */
#include "view.h"

#include <algorithm>
#include <new>

#include "EntryView.h"
#include "dialect_parsers.h"
#include "gdi_text.h"
#include "marks.h"
#include "measuring_dc.h"
#include "painter.h"
#include "platform/win_gdi.h"
#include "platform/win_user.h"
#include "dialect_parsers.h"

namespace entryview {
namespace {

// Called for each new view. Once the class exists, a second RegisterClass for the name fails and
// the first registration stays in use, so the result is not looked at.
void registerViewClass() {
  WNDCLASS wc;
  wc.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
  wc.lpfnWndProc = [](HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) -> LRESULT {
    // lpCreateParams is the View that create passed to CreateWindowEx. Messages sent before
    // WM_CREATE find null user data and fall through to DefWindowProc, as do those sent after
    // dispatch or the destructor has zeroed it.
    if (msg == WM_CREATE) {
      auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
      SetWindowLong(hwnd, GWL_USERDATA, reinterpret_cast<std::intptr_t>(create->lpCreateParams));
    }
    auto* view = reinterpret_cast<View*>(GetWindowLong(hwnd, GWL_USERDATA));
    if (!view) return DefWindowProc(hwnd, msg, wParam, lParam);
    return View::dispatch(view, hwnd, msg, wParam, lParam);
  };
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.lpszClassName = kViewClassName;
  RegisterClass(&wc);
}

}  // namespace

GlyphTextCalls& processGlyphText() {
  static GlyphTextCalls calls;
  return calls;
}
ImageStore*& processImageStore() {
  static ImageStore* store = nullptr;
  return store;
}
COLORREF& processBackground() {
  static COLORREF colour = GetSysColor(COLOR_WINDOW);
  return colour;
}

View* View::create(HWND parent, int x, int y, int width, int height) {
  View* view = new (std::nothrow) View();
  if (!view) return nullptr;
  view->bkColour_ = GetSysColor(COLOR_WINDOW);
  view->background_ = CreateSolidBrush(view->bkColour_);
  registerViewClass();
  view->window_ = CreateWindowEx(0, kViewClassName, u"", WS_CHILD | WS_VSCROLL, x, y, width, height, parent, nullptr,
                                 nullptr, view);
  // Needed before relayout, which takes the client size from this rectangle when the window could
  // not be created.
  view->viewRect_ = RECT{x, y, x + width, y + height};
  view->relayout();
  return view;
}

View::~View() {
  clear(false);  // returns the store's pictures too
  if (background_) DeleteObject(background_);
  if (window_) {
    HWND window = window_;
    // Detaching first keeps the messages that DestroyWindow sends away from an object that is
    // being destroyed; with null user data they go to DefWindowProc.
    SetWindowLong(window, GWL_USERDATA, 0);
    window_ = nullptr;
    DestroyWindow(window);
  }
}

LRESULT View::dispatch(View* view, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // The window may go before the view, for instance with its parent. Nulling window_ keeps the
  // destructor from destroying it again, and zeroing the user data keeps later messages out.
  if (msg == WM_DESTROY) {
    view->window_ = nullptr;
    SetWindowLong(hwnd, GWL_USERDATA, 0);
    return 0;
  }
  return view->handle(msg, wParam, lParam);
}

LRESULT View::handle(UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_CREATE: return 0;
    case WM_PAINT: onPaint(); return 0;
    case WM_ERASEBKGND: {
      RECT client;
      GetClientRect(window_, &client);
      FillRect(reinterpret_cast<HDC>(wParam), &client, background_);
      return 1;
    }
    case WM_SETCURSOR: onSetCursor(); return 1;
    case WM_GETTEXTLENGTH:
    case WM_GETTEXT: return publishText(msg, wParam, lParam);
    case WM_KILLFOCUS:
      onKillFocus();
      stopOwnSound();
      return 0;
    case WM_KEYDOWN:
      if (!leftButtonDown_) onKeyDown(wParam);
      return 0;
    case WM_VSCROLL: onVScroll(LOWORD(wParam), HIWORD(wParam)); return 0;
    case WM_MOUSEWHEEL:
      // One message moves one line step, whatever the size of the delta: -240 scrolls down by at
      // most 20 pixels, just like -120.
      if (GET_WHEEL_DELTA_WPARAM(wParam) < 0)
        lineDown(true);
      else
        lineUp(true);
      return 0;
    case WM_LBUTTONDOWN:
      leftButtonDown_ = true;
      onLeftDown(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      return 0;
    case WM_MOUSEMOVE: onMouseMove(wParam, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}); return 0;
    case WM_LBUTTONUP:
      leftButtonDown_ = false;
      onLeftUp(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      return 0;
    case WM_LBUTTONDBLCLK: onDoubleClick(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}); return 0;
    case WM_RBUTTONUP: {
      POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      // The pointer is to a local, which works because SendMessage returns only after the parent
      // has handled it; the parent must copy the point to keep it.
      notifyParent(kNotifyButton, WM_RBUTTONUP, reinterpret_cast<LPARAM>(&point));
      return 0;
    }
    // Stores the setting for the next parse; blocks already laid out stay as they are.
    case kSetSamplesExpanded: samplesExpanded_ = wParam != 0; return 0;
    default: return DefWindowProc(window_, msg, wParam, lParam);
  }
}

void View::onPaint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window_, &ps);
  if (dc) {
    SetBkMode(dc, TRANSPARENT);
    paint(dc, &ps.rcPaint);
  }
  EndPaint(window_, &ps);
}

void View::paint(HDC dc, const RECT* clip) {
  PaintRequest request;
  request.dc = dc;
  request.clip = clip;
  request.scrollY = scrollY_;
  request.clientWidth = clientWidth_;
  request.clientHeight = clientHeight_;
  request.firstVisibleLine = firstVisibleLine_;
  request.background = bkColour_;
  request.glyphBackground = processBackground();
  request.suspended = paintSuspended_;
  Painter painter(model_, processGlyphText());
  paintedBottom_ = painter.paint(request);
  linesPainted_ = painter.linesDrawn();
}

void View::onKeyDown(WPARAM key) {
  const bool ctrl = GetKeyState(VK_CONTROL) < 0;
  if (ctrl && key == 'A') return selectAll();
  if (ctrl && (key == 'C' || key == VK_INSERT)) {
    if (markIsValid()) copy();
    return;
  }
  if (oneTouch && onOneTouchKey(key)) return;
  switch (key) {
    case VK_PRIOR: pageUp(false); break;
    case VK_NEXT: pageDown(false); break;
    case VK_HOME:
      jumpToElement(1);
      repaintAll();
      break;
    case VK_END:
      jumpToElement(model_.elementCount());
      repaintAll();
      break;
    case VK_UP: lineUp(true); break;
    case VK_DOWN: lineDown(true); break;
    default: break;
  }
}

void View::onVScroll(int code, int position) {
  switch (code) {
    case SB_LINEUP: lineUp(true); break;
    case SB_LINEDOWN: lineDown(true); break;
    case SB_PAGEUP: pageUp(true); break;
    case SB_PAGEDOWN: pageDown(true); break;
    // Sent when the thumb is released; the tracking code falls to the default, so the content does
    // not follow the drag.
    case SB_THUMBPOSITION: thumbTo(position); break;
    default: break;
  }
}

LRESULT View::publishText(UINT msg, WPARAM wParam, LPARAM lParam) const {
  constexpr std::size_t kPublishedMax = 4096;
  const std::u16string text = shownText(model_, kPublishedMax);
  if (msg == WM_GETTEXTLENGTH) return LRESULT(text.size());
  auto* buffer = reinterpret_cast<char16_t*>(lParam);
  if (!buffer || wParam == 0) return 0;
  // wParam counts the terminator: with room for 10 and a text of 25, n is 9, buffer[9] gets the
  // NUL and 9 is returned.
  const std::size_t n = std::min(text.size(), std::size_t(wParam) - 1);
  std::copy_n(text.data(), n, buffer);
  buffer[n] = u'\0';
  return LRESULT(n);
}

void View::notifyParent(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (HWND parent = window_ ? GetParent(window_) : nullptr) SendMessage(parent, msg, wParam, lParam);
}

// --- content -------------------------------------------------------------

void View::setType(const void* pageFontBlock, int kind, std::uint8_t source, std::uint8_t target) {
  // A non-null block must have at least 20 readable bytes. The kind and languages take effect with
  // the next setData, while the line gap changes at once for the whole process.
  pageFontBlock_.fill(0);
  if (pageFontBlock) std::copy_n(static_cast<const std::uint8_t*>(pageFontBlock), 20, pageFontBlock_.begin());
  contentKind_ = kind;
  sourceLanguage_ = source;
  targetLanguage_ = target;
  processLineGap() = kind == 255 ? 8 : 2;
}

void View::setData(const void* data, int size) {
  HCURSOR previous = SetCursor(LoadCursor(nullptr, IDC_WAIT));
  if (size == 0) {
    clear(true);
  } else if (data && contentKind_ >= 1 && contentKind_ <= 6) {
    // For these kinds the length inside ViewContent counts, and size matters only by not being
    // zero. For kind 255 size is the length of the bytes themselves.
    const auto* content = static_cast<const ViewContent*>(data);
    if (content->text && content->length > 0) parse(content->text, content->length);
  } else if (data && contentKind_ == 255 && size > 0) {
    parsePage(static_cast<const char*>(data), size);
  }
  // Other kinds are ignored.
  SetCursor(nullptr);
  (void)previous;
}

void View::parse(const char* text, int length) {
  MeasuringDc dc(window_);
  GdiMeasurer measurer(dc.get(), processGlyphText());
  ParseOptions options;
  options.sourceLanguage = sourceLanguage_;
  options.targetLanguage = targetLanguage_;
  options.samplesExpanded = samplesExpanded_;
  options.sampleShowState = sampleShowState != 0;
  options.dpiY = GetDeviceCaps(dc.get(), LOGPIXELSY);
  // A resolution of zero would turn point sizes into zero pixel heights; at 96, 12 points are 16
  // pixels.
  if (options.dpiY <= 0) options.dpiY = 96;
  model_.setClient(clientWidth_, clientHeight_);
  ElementBuilder builder(model_, measurer, phoneShowState != 0, processImageStore());
  // Content is appended: a second call without clearing shows both, from the
  // top of the first.
  parseDialect(contentKind_, options, builder, std::string_view(text, std::size_t(length)));
  finishParse(1);
  repaintAll();
}

void View::clear(bool repaint) {
  stopOwnSound();
  // Has to come before model_.clear(), which drops the elements and with them the handles needed
  // for the release.
  if (ImageStore* store = processImageStore())
    for (const Element& element : model_.elements())
      if (element.imageHandle) store->release(element.imageHandle);
  model_.clear();
  anchor_ = end_ = TextPosition{};
  searchPos_ = kNone;
  dragging_ = pressInSelection_ = oneTouchDown_ = false;
  firstVisibleLine_ = 1;
  firstLineOffset_ = 0;
  hitKind_ = 2;
  scrollY_ = 0;
  paintSuspended_ = false;
  docHeight_ = 0;
  if (repaint) {
    updateScrollBar();
    repaintAll();
  }
}

// --- layout and scrolling ----------------------------------------------------

void View::relayout() {
  // Line numbers change with the width, so the place to return to is kept as the element and
  // offset that start the top line. Element 0 means there was no line, and the view goes to the
  // top.
  int element = 0, offset = 0;
  if (const Line* first = model_.lines().at(firstVisibleLine_)) {
    element = first->firstElement;
    offset = first->firstOffset;
  }
  RECT client{};
  if (window_)
    GetClientRect(window_, &client);
  else
    client = RECT{0, 0, viewRect_.right - viewRect_.left, viewRect_.bottom - viewRect_.top};
  clientWidth_ = client.right - client.left;
  clientHeight_ = client.bottom - client.top;
  pageSteps_ = clientHeight_ / kScrollStep;
  if (clientWidth_ == 0 || clientHeight_ == 0) return;
  model_.setClient(clientWidth_, clientHeight_);
  {
    MeasuringDc dc(window_);
    GdiMeasurer measurer(dc.get(), processGlyphText());
    docHeight_ = model_.relayoutAll(measurer);
  }
  docWidth_ = model_.availWidth();
  if (model_.elementCount() > 0 && element > 0) {
    const Line* line = model_.lines().at(model_.lineAtPosition(element, offset));
    scrollY_ = std::clamp(line ? line->y : 0, 0, bottomScroll());
  } else {
    firstVisibleLine_ = 1;
    scrollY_ = 0;
  }
  updateScrollBar();
  updateFirstVisible();
}

void View::finishParse(int targetElement) {
  docHeight_ = model_.totalHeight();
  docWidth_ = model_.availWidth();
  const Element* target = model_.elements().at(targetElement);
  if (!target) return;
  updateScrollBar();
  scrollY_ = docHeight_ <= clientHeight_ ? 0 : std::clamp(target->y0, 0, bottomScroll());
  updateFirstVisible();
  // Repeated because the bar position is derived from scrollY_, which may have changed since the
  // first call.
  updateScrollBar();
  paintSuspended_ = false;
}

void View::jumpToElement(int element) { finishParse(element); }

int View::bottomScroll() const { return std::max(0, docHeight_ - clientHeight_); }

void View::updateScrollBar() {
  if (docHeight_ <= clientHeight_) {
    bar_ = ScrollBarState{};
    if (window_) SetWindowLong(window_, GWL_STYLE, GetWindowLong(window_, GWL_STYLE) & ~std::intptr_t(WS_VSCROLL));
    return;
  }
  if (window_) SetWindowLong(window_, GWL_STYLE, GetWindowLong(window_, GWL_STYLE) | std::intptr_t(WS_VSCROLL));
  bar_.shown = true;
  // Rounded up so that a last partial step counts: with 1010 pixels of content in 500, 510 remain,
  // and (510 + 19) / 20 is 26 steps.
  bar_.max = (docHeight_ - clientHeight_ + kScrollStep - 1) / kScrollStep;
  if (bar_.max == 1) bar_.max = 2;
  bar_.page = docHeight_ / clientHeight_;
  // At the bottom the division can fall short: 510 / 20 is 25, yet the bar must show its end, 26.
  bar_.position = scrollY_ + clientHeight_ == docHeight_ ? bar_.max : scrollY_ / kScrollStep;
  showScrollBar();
}

void View::showScrollBar() {
  if (!window_ || !bar_.shown) return;
  // Positions run 0..max in scroll steps; the thumb is one screen of steps.
  const int screenSteps = std::max(1, clientHeight_ / kScrollStep);
  SCROLLINFO info;
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  info.nMin = 0;
  // Windows lets the thumb go no further than nMax - nPage + 1, so the page is added to make that
  // equal bar_.max: 26 + 25 - 1 is 50, and 50 - 25 + 1 is 26.
  info.nMax = bar_.max + screenSteps - 1;
  info.nPage = UINT(screenSteps);
  info.nPos = bar_.position;
  SetScrollInfo(window_, SB_VERT, &info, TRUE);
}

void View::updateFirstVisible() {
  const int gap = processLineGap();
  firstVisibleLine_ = 1;
  firstLineOffset_ = 0;
  int number = 1;
  for (const Line& line : model_.lines()) {
    // The gap belongs to the line above it. With a gap of 2 and scrollY_ 40, a line at 20 of
    // height 18 ends at exactly 40 and is passed over. The offset is negative when the line is
    // partly scrolled off; past the last line the defaults 1 and 0 remain.
    if (line.y + line.height + gap > scrollY_) {
      firstVisibleLine_ = number;
      firstLineOffset_ = line.y - scrollY_;
      return;
    }
    ++number;
  }
}

void View::lineDown(bool fromBar) {
  if (docHeight_ - scrollY_ <= clientHeight_) return;
  const int step = std::min(kScrollStep, bottomScroll() - scrollY_);
  scrollY_ += step;
  updateFirstVisible();
  if (fromBar) bar_.position = std::min(bar_.max, bar_.position + 1);
  showScrollBar();
  // Must come last, since it can paint at once through UpdateWindow, and paint reads scrollY_ and
  // firstVisibleLine_.
  scrollPixels(step);
}

void View::lineUp(bool fromBar) {
  if (scrollY_ < 1) return;
  const int step = std::min(kScrollStep, scrollY_);
  scrollY_ -= step;
  updateFirstVisible();
  if (fromBar) bar_.position = std::max(0, bar_.position - 1);
  // Counting steps can leave the bar short of its start: with max raised from 1 to 2, one step up
  // from the bottom counts 2 to 1 although the top is reached.
  if (scrollY_ == 0) bar_.position = 0;
  showScrollBar();
  scrollPixels(-step);
}

void View::pageDown(bool fromBar) {
  if (docHeight_ - scrollY_ <= clientHeight_) return;
  const int step = std::min(clientHeight_, bottomScroll() - scrollY_);
  scrollY_ += step;
  updateFirstVisible();
  // A full page moves by clientHeight_, which scrollPixels answers with a full repaint; a shorter
  // last page still shifts pixels.
  if (fromBar) {
    bar_.position = std::min(bar_.max, bar_.position + pageSteps_);
    showScrollBar();
    scrollPixels(step);
  } else {
    updateScrollBar();
    repaintAll();
  }
}

void View::pageUp(bool fromBar) {
  if (scrollY_ < 1) return;
  const int step = std::min(clientHeight_, scrollY_);
  scrollY_ -= step;
  updateFirstVisible();
  if (fromBar) {
    bar_.position = std::max(0, bar_.position - pageSteps_);
    showScrollBar();
    scrollPixels(-step);
  } else {
    updateScrollBar();
    repaintAll();
  }
}

void View::thumbTo(int position) {
  if (!bar_.shown) return;
  // Positions are steps of 20 pixels and the last step may be shorter: with 1010 pixels in 500,
  // position 25 gives 500 and position 26 gives 510, not 520.
  scrollY_ = position >= bar_.max ? bottomScroll() : std::clamp(position * kScrollStep, 0, bottomScroll());
  updateFirstVisible();
  updateScrollBar();
  repaintAll();
}

void View::scrollPixels(int dy) {
  if (!window_ || dy == 0) return;
  if (std::abs(dy) >= clientHeight_) {
    repaintAll();
    return;
  }
  // Move what stays visible, then paint only the strip that came in.
  HDC dc = GetDC(window_);
  HDC memory = CreateCompatibleDC(dc);
  HBITMAP copy = CreateCompatibleBitmap(dc, clientWidth_, clientHeight_);
  HGDIOBJ old = SelectObject(memory, copy);
  BitBlt(memory, 0, 0, clientWidth_, clientHeight_, dc, 0, 0, SRCCOPY);
  const int kept = clientHeight_ - std::abs(dy);
  if (dy > 0)
    BitBlt(dc, 0, 0, clientWidth_, kept, memory, 0, dy, SRCCOPY);
  else
    BitBlt(dc, 0, -dy, clientWidth_, kept, memory, 0, 0, SRCCOPY);
  SelectObject(memory, old);
  DeleteObject(copy);
  DeleteDC(memory);
  ReleaseDC(window_, dc);
  // With a client height of 500, dy 20 keeps 480 rows and exposes 480 to 500; dy -20 exposes 0 to
  // 20.
  RECT exposed = dy > 0 ? RECT{0, kept, clientWidth_, clientHeight_} : RECT{0, 0, clientWidth_, -dy};
  InvalidateRect(window_, &exposed, TRUE);
  // Paints now, so that a further scroll copies finished rows rather than an unpainted strip.
  UpdateWindow(window_);
}

void View::repaintAll() {
  if (!window_) return;
  InvalidateRect(window_, nullptr, TRUE);
  UpdateWindow(window_);
}

void View::setRect(const RECT& rect) {
  viewRect_ = rect;
  // FALSE asks for no repaint, and relayout does not paint either, so the new layout shows at the
  // next paint.
  if (window_) MoveWindow(window_, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, FALSE);
  relayout();
}

void View::setBackground(COLORREF colour) {
  if (background_) DeleteObject(background_);
  background_ = CreateSolidBrush(colour);
  bkColour_ = colour;
  processBackground() = colour;
}

void View::toggleSample(int toggle) {
  Element* element = model_.elements().at(toggle);
  if (!element || element->kind != ElementKind::kSampleToggle) return;
  element->state = element->state ? 0 : 1;
  MeasuringDc dc(window_);
  GdiMeasurer measurer(dc.get(), processGlyphText());
  // The call returns the change in height, so docHeight_ is kept up without a full relayout.
  // Folding can leave scrollY_ beyond the new bottom, hence the clamp that follows.
  docHeight_ += model_.setSampleBlockVisible(toggle, element->state != 0, measurer);
  scrollY_ = std::clamp(scrollY_, 0, bottomScroll());
  updateScrollBar();
  updateFirstVisible();
  repaintAll();
}

void View::toggleAllSamples() {
  samplesExpanded_ = !samplesExpanded_;
  MeasuringDc dc(window_);
  GdiMeasurer measurer(dc.get(), processGlyphText());
  // Positions start at 1. Toggles are set to the common state whatever their own was, so blocks
  // switched one by one fall into line again.
  for (int position = 1; position <= model_.elementCount(); ++position) {
    Element& element = *model_.elements().at(position);
    if (element.kind != ElementKind::kSampleToggle) continue;
    element.state = samplesExpanded_ ? 1 : 0;
    docHeight_ += model_.setSampleBlockVisible(position, samplesExpanded_, measurer);
  }
  // Folding everything ends the selection and the search.
  markElements(model_, {}, {});
  anchor_ = end_ = TextPosition{};
  searchPos_ = kNone;
  scrollY_ = std::clamp(scrollY_, 0, bottomScroll());
  updateScrollBar();
  updateFirstVisible();
  repaintAll();
}

}  // namespace entryview
