/*
 * Answers image requests with small records that hold only an index and a size. GetImageNum and
 * PickImage look a set up through findSet(), which reads the set list anew on each call, so
 * changes to the file take effect at once. PickImage and ThumbImage scale the size with fit(),
 * write it back into the caller's request and return a record from newImage(). Requests are raw
 * byte blocks, read and written at fixed offsets.
 */
#include "PicStore.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/library.h"

namespace {

struct ImageSet {
  std::string name;
  int count = 0;
  int width = 0;
  int height = 0;
};

// What a handle points to.
struct StoreImage {
  char magic[4] = {'P', 'S', 'I', 'M'};
  std::int32_t index = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
};

// Finds its own folder from the address of one of its functions, so the current directory does not
// matter. The first usable line with the name wins; found is left alone when there is none.
bool findSet(const std::string& name, ImageSet& found) {
  const auto self = platform::modulePathOf(reinterpret_cast<const void*>(&GetImageNum));
  std::ifstream file(self.parent_path() / "PicStore.sets");
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    ImageSet set;
    // A line with a missing or non-numeric field is skipped; anything after the fourth field is
    // ignored.
    if (!(fields >> set.name >> set.count >> set.width >> set.height)) continue;
    if (set.name == name && set.count > 0 && set.width > 0 && set.height > 0) {
      found = set;
      return true;
    }
  }
  return false;
}

// memcpy lets the value lie at any alignment within the caller's block.
std::int32_t readInt(const void* base, std::size_t offset) {
  std::int32_t value;
  std::memcpy(&value, static_cast<const unsigned char*>(base) + offset, 4);
  return value;
}
void writeInt(void* base, std::size_t offset, std::int32_t value) {
  std::memcpy(static_cast<unsigned char*>(base) + offset, &value, 4);
}

// Scales width x height down to fit maxWidth x maxHeight, keeping proportions.
void fit(std::int32_t& width, std::int32_t& height, std::int32_t maxWidth, std::int32_t maxHeight) {
  // A maximum of zero or less means no limit: the size is then left as it is.
  if (width <= 0 || height <= 0 || maxWidth <= 0 || maxHeight <= 0) return;
  if (width > maxWidth) {
    // The product is formed in 64 bits so that it cannot overflow, and the result is at least 1 so
    // that a very flat image keeps a height.
    height = std::max<std::int32_t>(1, std::int32_t(std::int64_t(height) * maxWidth / width));
    width = maxWidth;
  }
  // Works on the result of the first step. 400 x 300 into 200 x 100 first becomes 200 x 150, then
  // 133 x 100.
  if (height > maxHeight) {
    width = std::max<std::int32_t>(1, std::int32_t(std::int64_t(width) * maxHeight / height));
    height = maxHeight;
  }
}

void* newImage(std::int32_t index, std::int32_t width, std::int32_t height) {
  // Allocated with malloc because the caller releases the handle with free().
  auto* image = static_cast<StoreImage*>(std::malloc(sizeof(StoreImage)));
  if (!image) return nullptr;
  *image = StoreImage{};
  image->index = index;
  image->width = width;
  image->height = height;
  return image;
}

void logLine(const char* text) {
  const char* path = std::getenv("WORDSEEK_PICSTORE_LOG");
  if (!path || !*path) return;
  if (std::FILE* file = std::fopen(path, "a")) {
    std::fprintf(file, "%s\n", text);
    std::fclose(file);
  }
}

}  // namespace

extern "C" {

int GetImageNum(const char* imageSet) {
  ImageSet set;
  return imageSet && findSet(imageSet, set) ? set.count : 0;
}

void* PickImage(void* request) {
  if (!request) return nullptr;
  const char* name = static_cast<const char*>(request) + 4;
  // The 352 bytes from offset 4 end just before the maximum width at 356. A name without a NUL in
  // that range is refused before it is read as a string.
  if (!std::memchr(name, 0, 352)) return nullptr;
  ImageSet set;
  const std::int32_t index = readInt(request, 0);
  // The index counts from 0, so a set of 3 images accepts 0 to 2. On failure the request's output
  // fields are not touched.
  if (!findSet(name, set) || index < 0 || index >= set.count) return nullptr;
  std::int32_t width = set.width, height = set.height;
  fit(width, height, readInt(request, 356), readInt(request, 360));
  writeInt(request, 364, width);
  writeInt(request, 368, height);
  return newImage(index, width, height);
}

void* ThumbImage(void* packedDib, void* request) {
  if (!packedDib || !request) return nullptr;
  if (readInt(packedDib, 0) < 40) return nullptr;  // not an information header
  // A bitmap header may give a negative height for rows stored top down; only the size matters
  // here.
  std::int32_t width = readInt(packedDib, 4), height = std::abs(readInt(packedDib, 8));
  if (width <= 0 || height <= 0) return nullptr;
  fit(width, height, readInt(request, 0), readInt(request, 4));
  writeInt(request, 8, width);
  writeInt(request, 12, height);
  return newImage(0, width, height);
}

void ImageInit(int previousUsers, int users, int32_t* counter) {
  char text[64];
  std::snprintf(text, sizeof text, "init %d %d", previousUsers, users);
  logLine(text);
  (void)counter;
}

void ImageDestroy(int users) {
  char text[32];
  std::snprintf(text, sizeof text, "destroy %d", users);
  logLine(text);
}

}  // extern "C"
