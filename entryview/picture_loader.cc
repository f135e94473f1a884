/*
 * Turns a slice of a file into a bitmap with its pixel size. A slice that cannot be read or
 * decoded gives an empty result.
 */
#include "picture_loader.h"

#include "file_slice.h"
#include "platform/win_gdi.h"

namespace entryview {

LoadedPicture decodePicture(const std::string& fileImage) {
  LoadedPicture result;
  HBITMAP bitmap = CreateBitmapFromFileImage(fileImage.data(), fileImage.size());
  if (!bitmap) return result;
  BITMAP info;
  GetObject(bitmap, sizeof info, &info);
  // The deleter frees the GDI bitmap with the last copy of the pointer, so callers never call
  // DeleteObject themselves.
  result.bitmap = std::shared_ptr<void>(bitmap, [](void* handle) { DeleteObject(static_cast<HBITMAP>(handle)); });
  result.width = int(info.bmWidth);
  result.height = int(info.bmHeight);
  return result;
}

LoadedPicture BitmapPictureLoader::load(const PictureRef& picture) {
  const auto bytes = readFileSlice(picture.path, picture.offset, picture.size);
  if (!bytes) return {};
  return decodePicture(*bytes);
}

}  // namespace entryview
