// The exported view... functions: each checks the handle and calls the View.
#include "EntryView.h"

#include "gdi_text.h"
#include "optional_libraries.h"
#include "platform/library.h"
#include "view.h"
#include "view_messages.h"
#include "view_resources.h"

using entryview::View;

namespace {

// The handle is the View's own address, so the cast back checks nothing. Each exported function
// tests for null before it uses the result, except viewDestroy, where deleting null does nothing.
View* asView(HVIEW view) { return reinterpret_cast<View*>(view); }

// Loading and unloading the view library load and release the optional
// libraries, as the device's library entry point did.
__attribute__((constructor)) void onLibraryLoad() {
  entryview::installListMessageBox();
  // The address of a function in this library identifies the module, so the folder searched for
  // the optional libraries is the view library's own and not that of the host program.
  const std::filesystem::path self = platform::modulePathOf(reinterpret_cast<const void*>(&onLibraryLoad));
  entryview::loadOptionalLibraries(self.parent_path());
}

__attribute__((destructor)) void onLibraryUnload() {
  entryview::unloadOptionalLibraries();
  entryview::releaseLibraryResources();
  entryview::releaseCachedFonts();
}

}  // namespace

extern "C" {

// The host owns the View behind the returned handle until it passes the handle to viewDestroy,
// which deletes it.
HVIEW viewCreate(HWND parent, int x, int y, int width, int height) {
  return reinterpret_cast<HVIEW>(View::create(parent, x, y, width, height));
}

// Answers 1 for a null handle too, unlike the other calls, which answer 0 or a null window.
int viewDestroy(HVIEW view) {
  delete asView(view);
  return 1;
}

HWND viewGetWindow(HVIEW view) { return view ? asView(view)->window() : nullptr; }

int viewSetData(HVIEW view, const void* data, int size) {
  if (!view) return 0;
  // The 1 that follows means that the handle was not null and the call was made. It says nothing
  // about what was found in the data.
  asView(view)->setData(data, size);
  return 1;
}

int viewSetType(HVIEW view, const void* pageFontBlock, int contentKind, BYTE sourceLanguage, BYTE targetLanguage) {
  if (!view) return 0;
  asView(view)->setType(pageFontBlock, contentKind, sourceLanguage, targetLanguage);
  return 1;
}

int viewSetRect(HVIEW view, const RECT* rect) {
  // The rectangle is dereferenced for the call below, so a null one is refused in the same way as
  // a null handle.
  if (!view || !rect) return 0;
  asView(view)->setRect(*rect);
  return 1;
}

int viewGetMarkSize(HVIEW view) { return view ? asView(view)->markSize() : 0; }
int viewGetMark(HVIEW view, char* buffer, int bufferSize) { return view ? asView(view)->mark(buffer, bufferSize) : 0; }
// This pair serves the rich text form of the marked text, while the two functions above, without
// the 1, go to markSize and mark.
int viewGetMarkSize1(HVIEW view) { return view ? asView(view)->richTextSize() : 0; }
int viewGetMark1(HVIEW view, char* buffer, int bufferSize) {
  return view ? asView(view)->richText(buffer, bufferSize) : 0;
}
// The && binds tighter than the ?:, so a null handle gives 0 before the view is touched.
int viewMarkIsVaid(HVIEW view) { return view && asView(view)->markIsValid() ? 1 : 0; }
int viewSelectAll(HVIEW view) {
  if (!view) return 0;
  asView(view)->selectAll();
  return 1;
}
// A clipboard that cannot be taken is a failure (0), not a copy.
int viewCopy(HVIEW view) { return view && asView(view)->copy() ? 1 : 0; }
int viewSearch(HVIEW view, const char* text) {
  if (!view) return 0;
  asView(view)->search(text);
  return 1;
}
int viewSearchNext(HVIEW view) {
  if (!view) return 0;
  asView(view)->searchNext();
  return 1;
}

int viewSetOneTouch(HVIEW view, int flag) {
  if (!view) return 0;
  asView(view)->oneTouch = flag;
  return 1;
}

// Stores the number for viewGetOffset to hand back; this call neither scrolls nor paints.
int viewSetOffset(HVIEW view, int offset) {
  if (!view) return 0;
  asView(view)->pageOffset = offset;
  return 1;
}
// A null handle reads as 0, which is also an offset a host may have set.
int viewGetOffset(HVIEW view) { return view ? asView(view)->pageOffset : 0; }

int viewOnsampleOn(HVIEW view) {
  if (!view) return 0;
  asView(view)->toggleAllSamples();
  return 1;
}

int viewGetSampleShowState(HVIEW view) { return view ? asView(view)->sampleShowState : 0; }
// Changes only the stored state. Nothing is parsed or laid out again here, so a host sets it
// before the viewSetData call it is meant for.
int viewSetSampleShowState(HVIEW view, int state) {
  if (!view) return 0;
  asView(view)->sampleShowState = state;
  return 1;
}
int viewGetPhoneShowState(HVIEW view) { return view ? asView(view)->phoneShowState : 0; }
int viewSetPhoneShowState(HVIEW view, int state) {
  if (!view) return 0;
  asView(view)->phoneShowState = state;
  return 1;
}

int viewSetBkColor(HVIEW view, COLORREF colour) {
  if (!view) return 0;
  asView(view)->setBackground(colour);
  return 1;
}

}  // extern "C"
