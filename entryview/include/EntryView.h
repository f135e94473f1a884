/* The entry view control: shows dictionary entries and book pages.
 *
 * A host creates a view as a child of one of its windows (viewCreate), tells
 * it the content kind and languages (viewSetType), hands it content
 * (viewSetData) and moves it (viewSetRect); the view parses, lays out and
 * paints, scrolls with its keys and the WM_VSCROLL codes, and folds example
 * blocks. Every function takes the view handle first; a null handle does
 * nothing and returns 0 (viewDestroy returns 1). Results are 1 for done.
 *
 * The functions are exported by name: the loader here has no ordinals. The
 * device's ordinal of each is given beside it for hosts ported from there.
 *
 * Calling order: viewCreate -> viewSetType -> (viewSetRect) ->
 * viewSetData(view, NULL, 0) -> viewSetData(view, &content, sizeof content)
 * ...; viewDestroy last. The view's window starts hidden: the host shows it.
 * All calls come on the thread that owns the window.
 *
 * Content kinds 1-6 are shown: the tilde dialects T1 (kinds 1 and 6), T2
 * (2, Japanese), T4 (4, Big5 characters) and T5 (5), and the line-field
 * dialect L3 (3) (docs/entry-markup.md), and book pages (kind 255,
 * docs/book-page-markup.md; what their host exchanges with the view is in
 * EntryViewPage.h). The reader selects with the pointer or the keypad
 * (one-touch browsing), searches (viewSearch), copies
 * (viewCopy, Ctrl+C, Ctrl+Insert: 8-bit and UTF-16 text) and takes the
 * selection as text (viewGetMark) or as a rich-text fragment (viewGetMark1,
 * to be placed in a document with the header of entryview/rich_text.h). A
 * double click sends the clicked word (0x0BD1): an 11-byte character-set
 * tag ("fcharset136" ...) and the text from the word's start to the line's
 * end. viewCopy returns 0 when the clipboard cannot be taken.
 *
 * Internal list misuse is shown in a message box with an empty caption
 * ("InsertAt:The node %d is out of limit!" and the like); the box waits for
 * an answer, so a program without a user (the headless display) must answer
 * it itself (entryview/message_box_answerer.h does so for tests and tools).
 */
#ifndef WORDSEEK_ENTRYVIEW_H
#define WORDSEEK_ENTRYVIEW_H

#include <stdint.h>

#include "platform/win_types.h"

#if defined(__GNUC__)
#define ENTRYVIEW_API __attribute__((visibility("default")))
#else
#define ENTRYVIEW_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef struct EntryView_* HVIEW;

/* Content of kinds 1-6: 8-bit text of `length` bytes (not NUL-terminated),
 * ending with "~!"; reserved is 0. viewSetData takes its address and its
 * size; a size of 0 clears the view instead. */
typedef struct ViewContent {
  const char* text;
  int length;
  int reserved;
} ViewContent;

/* Content kinds of viewSetType. */
enum {
  VIEW_KIND_ENTRY = 1,
  VIEW_KIND_JAPANESE = 2,
  VIEW_KIND_LINE_FIELDS = 3,
  VIEW_KIND_BIG5_CHARACTERS = 4,
  VIEW_KIND_T5 = 5,
  VIEW_KIND_BOOK_PAGE = 255
};

/* Messages the view sends or posts to its parent window. */
enum {
  VIEW_NOTIFY_BUTTON = 0x0C45,    /* send: wParam 0x0201/0x0202/0x0205, lParam POINT* */
  VIEW_NOTIFY_LOOKUP = 0x0BD1,    /* send: lParam NUL-terminated 8-bit word */
  VIEW_NOTIFY_NO_SEARCH = 0x0C47, /* send: viewSearchNext without search text */
  VIEW_NOTIFY_NOT_FOUND = 0x0C48, /* send: search text not found */
  VIEW_MSG_SET_SAMPLES = 0x0C46   /* accepted: samples expanded := wParam, no relayout */
};

/* 1 */ ENTRYVIEW_API HVIEW viewCreate(HWND parent, int x, int y, int width, int height);
/* 2 */ ENTRYVIEW_API int viewDestroy(HVIEW view);
/* 3 */ ENTRYVIEW_API HWND viewGetWindow(HVIEW view);
/* 4 */ ENTRYVIEW_API int viewSetData(HVIEW view, const void* data, int size);
/* 5 */ ENTRYVIEW_API int viewSetType(HVIEW view, const void* pageFontBlock, int contentKind, BYTE sourceLanguage,
                                      BYTE targetLanguage);
/* 6 */ ENTRYVIEW_API int viewSetRect(HVIEW view, const RECT* rect);
/* 7 */ ENTRYVIEW_API int viewGetMarkSize(HVIEW view);
/* 8 */ ENTRYVIEW_API int viewGetMark(HVIEW view, char* buffer, int bufferSize);
/* 9 */ ENTRYVIEW_API int viewSetOneTouch(HVIEW view, int flag);
/* 10 */ ENTRYVIEW_API int viewSetOffset(HVIEW view, int offset);
/* 11 */ ENTRYVIEW_API int viewMarkIsVaid(HVIEW view);
/* 12 */ ENTRYVIEW_API int viewSelectAll(HVIEW view);
/* 13 */ ENTRYVIEW_API int viewCopy(HVIEW view);
/* 14 */ ENTRYVIEW_API int viewOnsampleOn(HVIEW view);
/* 15 */ ENTRYVIEW_API int viewSearch(HVIEW view, const char* text);
/* 16 */ ENTRYVIEW_API int viewSearchNext(HVIEW view);
/* 17 */ ENTRYVIEW_API int viewGetSampleShowState(HVIEW view);
/* 18 */ ENTRYVIEW_API int viewSetSampleShowState(HVIEW view, int state);
/* 19 */ ENTRYVIEW_API int viewGetPhoneShowState(HVIEW view);
/* 20 */ ENTRYVIEW_API int viewSetPhoneShowState(HVIEW view, int state);
/* 21 */ ENTRYVIEW_API int viewGetOffset(HVIEW view);
/* 22 */ ENTRYVIEW_API int viewSetBkColor(HVIEW view, COLORREF colour);
/* 23 */ ENTRYVIEW_API int viewGetMark1(HVIEW view, char* buffer, int bufferSize);
/* 24 */ ENTRYVIEW_API int viewGetMarkSize1(HVIEW view);

#ifdef __cplusplus
}
#endif

#endif
