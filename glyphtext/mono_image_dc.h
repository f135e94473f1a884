// A memory device context holding one of the library's monochrome images,
// made when first needed and released with the object. The bitmap itself is
// made once per image and kept (it is only ever selected inside a call).
#pragma once

#include "glyph_art.h"
#include "platform/win_gdi.h"

namespace glyphtext {

class MonoImageDC {
 public:
  MonoImageDC(HDC reference, const MonoImage& image) : reference_(reference), image_(image) {}
  ~MonoImageDC();
  MonoImageDC(const MonoImageDC&) = delete;
  MonoImageDC& operator=(const MonoImageDC&) = delete;

  // The context with the image selected, or null when it cannot be made.
  HDC get();

 private:
  HDC reference_;
  const MonoImage& image_;
  bool tried_ = false;
  HDC dc_ = nullptr;
  HGDIOBJ previous_ = nullptr;
};

}  // namespace glyphtext
