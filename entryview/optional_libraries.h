// The libraries the view library loads by name when it is loaded into a
// process, and releases when it is unloaded: GlyphText (from the view
// library's own folder), QuiboAPI, PicStore (folder from the registry) and
// SoundPlay. A missing library or entry point only switches its features off.
//
// PicStore counts the processes that use it in one 32-bit value shared by all
// of them; the load sequence (read n, store n + 1, ImageInit(n, n + 1, &value))
// and the unload sequence (ImageDestroy(1) when the value is 1, decrement) each
// run under a named mutex.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "glyph_text_calls.h"

namespace entryview {

inline constexpr char kImageStoreKey[] = "Software\\Marvolen\\QuiboImg\\1.0\\InstallInfo";
inline constexpr char kImageStoreCounterName[] = "EntryView image-store users";
inline constexpr char kImageStoreMutexName[] = "EntryView image-store users lock";

// PicStore's exports (our stand-in implements them, entryview/picstore).
using GetImageNumFn = int (*)(const char* imageSet);
using PickImageFn = void* (*)(void* request372);
using ThumbImageFn = void* (*)(void* packedDib, void* request16);
using ImageInitFn = void (*)(int previousUsers, int users, std::int32_t* counter);
using ImageDestroyFn = void (*)(int users);

struct ImageStoreCalls {
  GetImageNumFn getImageNum = nullptr;
  PickImageFn pickImage = nullptr;
  ThumbImageFn thumbImage = nullptr;
  ImageInitFn imageInit = nullptr;
  ImageDestroyFn imageDestroy = nullptr;
};

struct LoadedLibraries {
  GlyphTextCalls glyphText;
  ImageStoreCalls imageStore;
  bool asianTextOut = false;  // QuiboAPI's TextOutAsia is used for output
  bool soundPlay = false;
};

// Loads every library; `ownFolder` is the folder of the view library.
void loadOptionalLibraries(const std::filesystem::path& ownFolder);
void unloadOptionalLibraries();
const LoadedLibraries& optionalLibraries();

// The cross-process user counter, for the loader and its tests: enter()
// runs the load sequence with `init`, leave() the unload sequence with
// `destroy`; value() reads the shared value (0 when it cannot be mapped).
class ImageStoreUsers {
 public:
  ImageStoreUsers();
  ~ImageStoreUsers();
  ImageStoreUsers(const ImageStoreUsers&) = delete;
  ImageStoreUsers& operator=(const ImageStoreUsers&) = delete;

  void enter(ImageInitFn init);
  void leave(ImageDestroyFn destroy);
  std::int32_t value() const;

 private:
  struct Shared;
  Shared* shared_;
};

}  // namespace entryview
