// The device's sound player: one sound at a time, played asynchronously from
// a WAV file image in memory or from a file, stopped on request.
//
// On the desktop display the sound goes to the desktop's audio through SDL2.
// With the headless display no audio device is ever opened: a recorder keeps
// what would have been played, when it started and when it stopped (or would
// have ended by itself), so tests can read it. The output follows the same
// rule as the display (WORDSEEK_DISPLAY "headless" or "sdl"; with neither,
// the desktop when one is reachable).
//
// TEST HOOK: when WORDSEEK_SOUND_LOG names a file, every start and stop is
// also appended to it as a line ("play LABEL BYTES MILLISECONDS" and
// "stop LABEL"), so tests can follow sounds played by other processes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/status.h"

namespace platform::sound {

// Starts `wavImage` (copied; the caller may free it at once), stopping any
// sound still playing. `label` names the sound in the recorder and the log.
// kDamaged when the image is not a PCM WAV we can play; kUnsupported when the
// desktop has no audio.
Status play(std::span<const std::uint8_t> wavImage, std::string_view label = {});
// The same for a host file; the label is its file name.
Status playFile(const std::filesystem::path& path);
// Stops the sound that is playing, if any.
void stop();
// True while a sound started here has not ended or been stopped.
bool isPlaying();
// A number for the sound started last (0 before the first), so a caller can
// tell whether the sound playing is still the one it started.
std::uint64_t currentSound();

// One sound as the recorder saw it (headless output only).
struct PlayedSound {
  std::string label;
  std::size_t dataBytes = 0;     // PCM bytes
  std::uint32_t durationMs = 0;  // device time it lasts when left alone
  std::uint32_t startTick = 0;   // platform::tickCount() when it started
  bool stopped = false;          // stopped before it ended by itself
  std::uint32_t stopTick = 0;    // when it was stopped (if stopped)
};

// True when sounds go to the recorder rather than to an audio device.
bool usingRecorder();
// Everything played since the process started or since clearRecording().
std::vector<PlayedSound> recording();
void clearRecording();

}  // namespace platform::sound
