// The view's ImageStore on top of PicStore's exports.
//
// Requests follow the store's records: a store image is asked for with a
// 372-byte record (index at 0, the set name NUL-terminated from byte 4 in the
// part reserved for the store, maximum size 190 x 140 at 356/360, the size
// returned at 364/368); a diagram thumbnail with a packed bitmap
// (packed_bitmap.h) and a 16-byte record (maximum 200 x 150, then the
// returned size). Handles are heap blocks of the store, freed
// with std::free (the platform's local-memory free).
#pragma once

#include "element_builder.h"
#include "optional_libraries.h"

namespace entryview {

class ImageStoreAdapter : public ImageStore {
 public:
  explicit ImageStoreAdapter(const ImageStoreCalls& calls) : calls_(calls) {}
  void* pickImage(std::string_view imageSet, int index, int* width, int* height) override;
  void* thumbnail(std::string_view bitmapFile, int* width, int* height) override;
  void release(void* handle) override;

 private:
  ImageStoreCalls calls_;
};

}  // namespace entryview
