/*
 * Turns the view's picture requests into the fixed binary records of the store, calls the store
 * through function pointers that may be null, and reads the picture's size back from the same
 * record. On failure both calls return null and leave width and height as they were. A handle that
 * is returned belongs to the caller until it goes to release.
 */
#include "image_store_adapter.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "packed_bitmap.h"

namespace entryview {
namespace {

constexpr std::size_t kRequestSize = 372;
constexpr std::size_t kNameOffset = 4;
// 352 bytes including the terminator, so the longest name accepted is 351 bytes. The zero-filled
// record supplies the NUL.
constexpr std::size_t kNameRoom = 356 - kNameOffset;

// Copying the bytes avoids any alignment demand on the byte buffer.
void putInt(unsigned char* at, std::int32_t value) { std::memcpy(at, &value, 4); }
std::int32_t getInt(const unsigned char* at) {
  std::int32_t value;
  std::memcpy(&value, at, 4);
  return value;
}

}  // namespace

void* ImageStoreAdapter::pickImage(std::string_view imageSet, int index, int* width, int* height) {
  if (!calls_.getImageNum || !calls_.pickImage || imageSet.size() >= kNameRoom) return nullptr;
  const std::string name(imageSet);
  // Valid indexes run from 0 to count - 1: a set of three accepts 0, 1 and 2.
  if (index < 0 || index >= calls_.getImageNum(name.c_str())) return nullptr;
  unsigned char request[kRequestSize] = {};
  putInt(request, index);
  std::memcpy(request + kNameOffset, name.data(), name.size());
  putInt(request + 356, 190);
  putInt(request + 360, 140);
  void* handle = calls_.pickImage(request);
  if (!handle) return nullptr;
  *width = getInt(request + 364);
  *height = getInt(request + 368);
  return handle;
}

void* ImageStoreAdapter::thumbnail(std::string_view bitmapFile, int* width, int* height) {
  if (!calls_.thumbImage) return nullptr;
  const std::optional<std::string> packedBitmap = packBitmapFile(bitmapFile);
  if (!packedBitmap) return nullptr;
  // The store takes the packed bitmap as one heap block of its own.
  void* packed = std::malloc(packedBitmap->size());
  if (!packed) return nullptr;
  std::memcpy(packed, packedBitmap->data(), packedBitmap->size());
  unsigned char request[16] = {};
  putInt(request, 200);
  putInt(request + 4, 150);
  void* handle = calls_.thumbImage(packed, request);
  // Freed before the handle is tested, so that success and failure both release the block.
  std::free(packed);
  if (!handle) return nullptr;
  *width = getInt(request + 8);
  *height = getInt(request + 12);
  return handle;
}

void ImageStoreAdapter::release(void* handle) { std::free(handle); }

}  // namespace entryview
