// The process's one sound player: keeps the playing sound's bytes and hands
// it to the output chosen for the display.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>

#include "platform/sound.h"
#include "sound_output.h"

namespace platform::sound {
namespace {

// 67,108,864 bytes. A file of exactly this size is still accepted; sounds given in memory are not
// measured against it.
constexpr std::uintmax_t kMaxSoundFile = 64u << 20;

// An explicit choice wins. With any other value the presence of a display variable decides, and
// one that is set but empty counts as present.
bool headless() {
  const char* choice = std::getenv("WORDSEEK_DISPLAY");
  const std::string c = choice ? choice : "";
  if (c == "headless") return true;
  if (c == "sdl") return false;
  return !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY");
}

// The variable is read and the file reopened for each line, so logging can be switched on or off
// while the program runs. A file that cannot be opened loses the line and nothing else.
void logLine(const std::string& line) {
  const char* path = std::getenv("WORDSEEK_SOUND_LOG");
  if (!path || !*path) return;
  if (std::FILE* file = std::fopen(path, "a")) {
    std::fprintf(file, "%s\n", line.c_str());
    std::fclose(file);
  }
}

class Player {
 public:
  // `recorder_` is declared before `output_` and so is set first, which the choice of output
  // relies on. The choice is made once; later changes to the environment do not move the player to
  // another output.
  Player() : recorder_(headless()), output_(recorder_ ? makeRecorderOutput() : makeSdlOutput()) {}

  Status play(std::span<const std::uint8_t> image, std::string label) {
    std::lock_guard lock(lock_);
    // The old sound must be stopped before `bytes_` is overwritten, because its samples lie in
    // there.
    stopLocked();
    bytes_.assign(image.begin(), image.end());
    // Reads our own copy, not the caller's image: `wav.samples` points into `bytes_` and stays
    // valid after the caller's buffer is gone.
    const WavImage wav = readWav(bytes_);
    if (!wav.ok()) return Status(Fault::kDamaged, label + ": " + wav.error);
    if (Status started = output_->start(wav, label); !started.ok()) return started;
    // The label is set only once the output has started, so a refused sound leaves the player idle
    // and the count in `current_` unchanged.
    label_ = std::move(label);
    ++current_;
    logLine("play " + label_ + " " + std::to_string(wav.samples.size()) + " " + std::to_string(wav.durationMs()));
    return Status::success();
  }

  void stop() {
    std::lock_guard lock(lock_);
    stopLocked();
  }

  bool playing() {
    std::lock_guard lock(lock_);
    return !label_.empty() && output_->playing();
  }

  bool recorder() const { return recorder_; }
  std::uint64_t current() {
    std::lock_guard lock(lock_);
    return current_;
  }

 private:
  void stopLocked() {
    if (label_.empty()) return;
    // A sound that already ended gets no "stop" line, but the output is still stopped below so
    // that it can let go of what it holds.
    if (output_->playing()) logLine("stop " + label_);
    output_->stop();
    label_.clear();
  }

  std::mutex lock_;
  bool recorder_;
  std::unique_ptr<SoundOutput> output_;
  std::vector<std::uint8_t> bytes_;
  std::string label_;  // empty when nothing was started
  std::uint64_t current_ = 0;
};

Player& player() {
  static Player instance;
  return instance;
}

}  // namespace

Status play(std::span<const std::uint8_t> wavImage, std::string_view label) {
  // An empty label would read as "nothing started" and stopLocked() would skip the sound, hence
  // the stand-by name.
  return player().play(wavImage, label.empty() ? std::string("memory") : std::string(label));
}

Status playFile(const std::filesystem::path& path) {
  // Only regular files: a pipe or device would keep the read waiting.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return Status(Fault::kNotFound, "sound file " + path.string());
  // file_size() gives the largest possible number when it fails, so a file whose size cannot be
  // had is refused here too.
  if (std::filesystem::file_size(path, error) > kMaxSoundFile)
    return Status(Fault::kUnsupported, "sound file " + path.string() + " is too large");
  std::ifstream file(path, std::ios::binary);
  if (!file) return Status(Fault::kNotFound, "sound file " + path.string());
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return player().play(bytes, path.filename().string());
}

void stop() { player().stop(); }
bool isPlaying() { return player().playing(); }
std::uint64_t currentSound() { return player().current(); }
bool usingRecorder() { return player().recorder(); }

}  // namespace platform::sound
