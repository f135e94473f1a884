// Pictures of book pages, decoded from memory: the bytes are read from the
// file (a slice of it, checked against its length) and turned into a bitmap
// by the platform's strict bitmap reader. No temporary file is written.
#pragma once

#include "page_element_builder.h"

namespace entryview {

class BitmapPictureLoader : public PictureLoader {
 public:
  LoadedPicture load(const PictureRef& picture) override;
};

// A bitmap from a ".bmp" file image in memory, owned by the result.
LoadedPicture decodePicture(const std::string& fileImage);

}  // namespace entryview
