// The view object behind one "DictView1" window: content, layout, scrolling
// and painting glued to the window. The exported view... functions are thin
// calls into this class.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "element_builder.h"
#include "element_model.h"
#include "glyph_text_calls.h"
#include "selection.h"
#include "platform/win_types.h"

namespace entryview {

inline constexpr char16_t kViewClassName[] = u"DictView1";

// Messages between the view and its parent.
constexpr UINT kNotifyButton = 0x0C45;        // sent: wParam button message, lParam POINT*
constexpr UINT kSetSamplesExpanded = 0x0C46;  // accepted: samples expanded := wParam
constexpr UINT kNotifyLookup = 0x0BD1;        // sent: lParam the tagged word (NUL-terminated)
constexpr UINT kNotifyNoSearchText = 0x0C47;  // sent: search next with no search text
constexpr UINT kNotifyNotFound = 0x0C48;      // sent: the search text is not in the entry

// GlyphText's entry points and the image store, as loaded for the process.
GlyphTextCalls& processGlyphText();
ImageStore*& processImageStore();
// The background colour last set by any view (phonetic glyph background).
COLORREF& processBackground();

// What the scroll bar shows, in the view's own terms (positions are scroll
// steps, with the device's rule for the last one); showScrollBar() hands it
// to the window's scroll bar. `shown` mirrors the WS_VSCROLL style.
struct ScrollBarState {
  bool shown = false;
  int max = 0;
  int page = 0;
  int position = 0;
};

class View {
 public:
  static constexpr int kScrollStep = 20;

  // Builds the object and its window; the window may be null when it could
  // not be created. Never null itself.
  static View* create(HWND parent, int x, int y, int width, int height);
  ~View();

  HWND window() const { return window_; }
  void setData(const void* data, int size);
  void setType(const void* pageFontBlock, int kind, std::uint8_t source, std::uint8_t target);
  void setRect(const RECT& rect);
  void setBackground(COLORREF colour);
  void toggleAllSamples();
  // Shows or hides the block of the toggle element at `toggle`.
  void toggleSample(int toggle);

  // Scrolling; `fromBar` steps move the bar and scroll the pixels, key steps
  // repaint everything.
  void lineDown(bool fromBar);
  void lineUp(bool fromBar);
  void pageDown(bool fromBar);
  void pageUp(bool fromBar);
  void thumbTo(int position);
  void jumpToElement(int element);

  // Selection, marks, search and copying (view_selection.cc, view_search.cc).
  bool markIsValid() const;
  void selectAll();
  int markSize() const;
  int mark(char* buffer, int size) const;
  int richTextSize() const;
  int richText(char* buffer, int size) const;
  // False when the clipboard could not be taken or memory ran out.
  bool copy();
  void search(const char* text);
  void searchNext();
  TextPosition anchor() const { return anchor_; }
  TextPosition selectionEnd() const { return end_; }

  // The window procedure's entry into the object.
  static LRESULT dispatch(View* view, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

  // Paints into `dc`; `clip` null paints everything.
  void paint(HDC dc, const RECT* clip);

  // State read by the exports and by tests.
  const ElementModel& model() const { return model_; }
  int scrollY() const { return scrollY_; }
  int docHeight() const { return docHeight_; }
  int clientHeight() const { return clientHeight_; }
  int firstVisibleLine() const { return firstVisibleLine_; }
  // Lines drawn by the last paint (lines outside its clip are passed over).
  int linesPainted() const { return linesPainted_; }
  const ScrollBarState& scrollBar() const { return bar_; }
  bool samplesExpanded() const { return samplesExpanded_; }
  bool soundPlaying() const { return soundPlaying_; }
  bool paintSuspended() const { return paintSuspended_; }

  int sampleShowState = 1;
  int phoneShowState = 1;
  int pageOffset = 0;
  int oneTouch = 1;

 private:
  View() = default;
  LRESULT handle(UINT msg, WPARAM wParam, LPARAM lParam);
  void onPaint();
  void onKeyDown(WPARAM key);
  void onVScroll(int code, int position);
  // The pointer state machine (view_selection.cc).
  void onLeftDown(POINT point);
  void onMouseMove(WPARAM keys, POINT point);
  void onLeftUp(POINT point);
  void onDoubleClick(POINT point);
  void onSetCursor();
  void onKillFocus();
  // One-touch browsing: the arrow keys move the pointer, Enter presses.
  bool onOneTouchKey(WPARAM key);
  void extendSelectionTo(POINT point);
  void setSelection(TextPosition anchor, TextPosition end);
  void clearSelection();
  void updateCursorKind(POINT point);
  // The kind of the element under a client point, 0 for none.
  int kindAt(POINT point, int* element);
  void activateElement(int element);
  // Repaints the lines from the line of `a` to that of `b`.
  void repaintBetween(TextPosition a, TextPosition b);
  bool runSearch();
  void showDocY(int docY);

  void clear(bool repaint);
  void parse(const char* text, int length);
  void relayout();
  void finishParse(int targetElement);
  void updateScrollBar();
  // Gives the window's scroll bar the range, page and position of bar_.
  void showScrollBar();
  void updateFirstVisible();
  int bottomScroll() const;
  // Moves the content by `dy` pixels (positive: scrolled down) and paints the
  // strip that came into view.
  void scrollPixels(int dy);
  void repaintAll();
  void notifyParent(UINT msg, WPARAM wParam, LPARAM lParam);
  // WM_GETTEXT and WM_GETTEXTLENGTH: the entry's shown text (marks.h).
  LRESULT publishText(UINT msg, WPARAM wParam, LPARAM lParam) const;

  // Book pages (view_page.cc): parsing, and following the link of an
  // element the pointer was released on.
  void parsePage(const char* page, int size);
  void activatePageLink(int element);
  void activateLink(const Element& element);
  bool postLink(UINT msg, WPARAM wParam, LPARAM lParam);
  void followPageLink(std::uint32_t target, std::uint32_t offset);
  void followBookLink(std::uint32_t target, std::uint32_t offset, bool clearFirst);
  void playLinkedSound(const std::string& record);
  void playEmbeddedSound(const std::string& record);
  // The view's own sound (view_sound.cc): one at a time, stopped when the
  // view is cleared, loses the focus or is destroyed.
  void playSound(const std::string& wavImage, const std::string& label);
  void stopOwnSound();

  HWND window_ = nullptr;
  bool soundPlaying_ = false;
  std::uint64_t sound_ = 0;  // the player's number of the view's sound
  bool samplesExpanded_ = true;
  int clientWidth_ = 0;
  int clientHeight_ = 0;
  int pageSteps_ = 0;
  int paintedBottom_ = 0;
  int linesPainted_ = 0;
  int docWidth_ = 0;
  int docHeight_ = 0;
  int firstVisibleLine_ = 1;
  int firstLineOffset_ = 0;
  int scrollY_ = 0;
  std::array<std::uint8_t, 20> pageFontBlock_{};
  int contentKind_ = 0;
  std::uint8_t sourceLanguage_ = 0;
  std::uint8_t targetLanguage_ = 0;
  ElementModel model_;
  HBRUSH background_ = nullptr;
  COLORREF bkColour_ = 0x00FFFFFF;
  RECT viewRect_{};
  int hitKind_ = 2;
  bool paintSuspended_ = false;
  bool leftButtonDown_ = false;

  // Selection and pointer state.
  TextPosition anchor_, end_;
  POINT pressPoint_{};
  int cursorKind_ = 0;  // 0 arrow, 1 text beam, 2 arrow over a picture, 3 "no" while dragging an active element
  bool overActive_ = false;
  bool dragging_ = false;
  bool pressInSelection_ = false;
  bool dragMoved_ = false;
  bool oneTouchDown_ = false;
  int pressElement_ = 0;
  std::string searchText_;
  int searchPos_ = kNone;
  ScrollBarState bar_;
};

}  // namespace entryview
