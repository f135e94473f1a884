/*
 * Loads four libraries at run time and keeps their handles and entry points in one process-wide
 * State. A loader that cannot find its library returns early and leaves its function pointers null
 * or its flag false, which is how callers learn that a feature is off. The results are published
 * through processGlyphText(), processImageStore() and optionalLibraries(). Unloading runs the
 * other way: what was published is withdrawn before the library behind it goes. ImageStoreUsers
 * handles the user count shared between processes and calls PicStore's init and destroy functions
 * around it.
 */
#include "optional_libraries.h"

#include <memory>
#include <optional>

#include "image_store_adapter.h"
#include "platform/code_page.h"
#include "platform/device_path.h"
#include "platform/library.h"
#include "platform/named_mutex.h"
#include "platform/registry.h"
#include "platform/shared_memory.h"
#include "platform/system_settings.h"
#include "view.h"

namespace entryview {

// Defined here so that the header needs no platform includes; for the same reason the destructor
// that deletes it must stay in this file, where the type is complete.
struct ImageStoreUsers::Shared {
  // Held in optionals: the platform's types have no usable empty state here.
  std::optional<platform::SharedMemory> block;
  std::optional<platform::NamedMutex> mutex;
  // Null when the block could not be opened or mapped. In that case enter() and leave() do nothing
  // and value() reports 0.
  std::int32_t* counter() const {
    return block && block->mapped() ? static_cast<std::int32_t*>(block->data()) : nullptr;
  }
};

// A failure here is not reported: the optional concerned just stays empty, and the methods test
// for that.
ImageStoreUsers::ImageStoreUsers() : shared_(new Shared) {
  if (auto block = platform::SharedMemory::createOrOpen(kImageStoreCounterName, sizeof(std::int32_t)); block.ok())
    shared_->block.emplace(std::move(block).value());
  if (auto mutex = platform::NamedMutex::create(kImageStoreMutexName); mutex.ok())
    shared_->mutex.emplace(std::move(mutex).value());
}

ImageStoreUsers::~ImageStoreUsers() { delete shared_; }

std::int32_t ImageStoreUsers::value() const {
  std::int32_t* counter = shared_->counter();
  return counter ? *counter : 0;
}

void ImageStoreUsers::enter(ImageInitFn init) {
  std::int32_t* counter = shared_->counter();
  if (!counter || !init) return;
  // Remembers whether the lock was really obtained, so that unlock() is called only for a lock
  // this call holds.
  const bool locked = shared_->mutex && shared_->mutex->lock().ok();
  const std::int32_t previous = *counter;
  *counter = previous + 1;
  // Runs before the unlock, so a process waiting for the mutex sees the new count only after init
  // has returned. The first user finds 0, stores 1 and calls init(0, 1, counter).
  init(previous, previous + 1, counter);
  if (locked) shared_->mutex->unlock();
}

void ImageStoreUsers::leave(ImageDestroyFn destroy) {
  std::int32_t* counter = shared_->counter();
  if (!counter || !destroy) return;
  const bool locked = shared_->mutex && shared_->mutex->lock().ok();
  // The last user is recognised before the decrement: at 2 destroy is not called and the count
  // drops to 1, at 1 destroy(1) runs and the count drops to 0.
  if (*counter == 1) destroy(1);
  // The test keeps the shared value from going below zero when leave() finds it already at 0.
  if (*counter > 0) --*counter;
  if (locked) shared_->mutex->unlock();
}

namespace {

// Owns the library handles together with the pointers taken from them. The pointers in calls are
// usable only while the matching library stays loaded.
struct State {
  LoadedLibraries calls;
  platform::Library glyphText, quiboApi, picStore, soundPlay;
  std::unique_ptr<ImageStoreUsers> users;
  std::unique_ptr<ImageStoreAdapter> adapter;
};
State& state() {
  static auto* s = new State();  // released by unloadOptionalLibraries, never destroyed
  return *s;
}

// The image store's folder from the registry, or empty.
std::filesystem::path imageStoreFolder() {
  auto key = platform::RegistryKey::open(platform::RegistryRoot::kLocalMachine, kImageStoreKey);
  if (!key.ok()) return {};
  auto value = key.value().readString("Path");
  if (!value.ok()) return {};
  std::u16string folder = value.value();
  // The limit counts UTF-16 units before the conversion, so the UTF-8 text can be longer than 300
  // bytes.
  if (folder.size() > 300) folder.resize(300);
  const std::string text = platform::utf8FromUtf16(folder);
  // A device path ("\\Program Files\\...") lies under the device root.
  if (!text.empty() && text[0] == '\\') {
    auto host = platform::hostPathFromDevice(text);
    // A path that cannot be translated becomes empty, which loadPicStore() treats as no image
    // store.
    return host.ok() ? host.value() : std::filesystem::path();
  }
  return std::filesystem::path(text);
}

void loadGlyphText(State& s, const std::filesystem::path& ownFolder) {
  auto library = platform::Library::loadFrom(ownFolder, "GlyphText.dll");
  if (!library.ok()) return;
  // The handle moves into State before the entry points are looked up, so the library stays loaded
  // after this function returns.
  s.glyphText = std::move(library).value();
  s.calls.glyphText.show = s.glyphText.function<ShowExtentTextFn>("ShowExtentText");
  s.calls.glyphText.measure = s.glyphText.function<GetExtentTextLengthFn>("GetExtentTextLength");
}

void loadQuiboApi(State& s) {
  auto library = platform::Library::load("QuiboAPI.dll");
  if (!library.ok()) return;
  s.quiboApi = std::move(library).value();
  const bool both = s.quiboApi.symbol("TextOutAsia") && s.quiboApi.symbol("GetTextExtentAsia");
  const std::uint32_t locale = platform::systemDefaultLocale();
  // The device enabled it only on platform id 1, which this system is not:
  // text output stays with the platform.
  constexpr int kPlatformId = 3;
  // With kPlatformId fixed at 3 the last term is false, so the flag stays false whatever the
  // exports and the locale are.
  s.calls.asianTextOut = both && locale != 1028 && locale != 2052 && locale != 1041 && kPlatformId == 1;
}

void loadPicStore(State& s) {
  const std::filesystem::path folder = imageStoreFolder();
  if (folder.empty()) return;
  auto library = platform::Library::loadFrom(folder, "PicStore.dll");
  if (!library.ok()) return;
  s.picStore = std::move(library).value();
  ImageStoreCalls& calls = s.calls.imageStore;
  calls.getImageNum = s.picStore.function<GetImageNumFn>("GetImageNum");
  calls.pickImage = s.picStore.function<PickImageFn>("PickImage");
  calls.thumbImage = s.picStore.function<ThumbImageFn>("ThumbImage");
  calls.imageInit = s.picStore.function<ImageInitFn>("ImageInit");
  calls.imageDestroy = s.picStore.function<ImageDestroyFn>("ImageDestroy");
  // Without ImageInit no user object is made, so this process is not counted and unloading has no
  // count to give back.
  if (calls.imageInit) {
    s.users = std::make_unique<ImageStoreUsers>();
    s.users->enter(calls.imageInit);
  }
  s.adapter = std::make_unique<ImageStoreAdapter>(calls);
  // The published pointer is not owned by its readers: State keeps the adapter, and unloading
  // clears this pointer before it destroys the adapter.
  processImageStore() = s.adapter.get();
}

}  // namespace

void loadOptionalLibraries(const std::filesystem::path& ownFolder) {
  State& s = state();
  loadGlyphText(s, ownFolder);
  loadQuiboApi(s);
  loadPicStore(s);
  if (auto library = platform::Library::load("SoundPlay.dll"); library.ok()) {
    s.soundPlay = std::move(library).value();
    // Only the presence of the export is recorded; the function pointer itself is not kept.
    s.calls.soundPlay = s.soundPlay.symbol("EJCPlaySound") != nullptr;
  }
  // Assigned even when GlyphText did not load; the calls are then empty and available() reports
  // false.
  processGlyphText() = s.calls.glyphText;
}

// The order matters. Published calls and pointers are cleared before their library is unloaded,
// and leave() calls into PicStore, so it has to run while that library is still loaded.
void unloadOptionalLibraries() {
  State& s = state();
  s.soundPlay.unload();
  processGlyphText() = GlyphTextCalls{};
  s.glyphText.unload();
  s.quiboApi.unload();
  processImageStore() = nullptr;
  s.adapter.reset();
  if (s.users && s.calls.imageStore.imageDestroy) s.users->leave(s.calls.imageStore.imageDestroy);
  s.users.reset();
  s.picStore.unload();
  // Drops the remaining stale pointers, so a later load starts from empty calls and a library that
  // is missing then does not seem present.
  s.calls = LoadedLibraries{};
}

// Returns a reference to the live state, so a caller that keeps it sees the calls become empty
// after an unload.
const LoadedLibraries& optionalLibraries() { return state().calls; }

}  // namespace entryview
