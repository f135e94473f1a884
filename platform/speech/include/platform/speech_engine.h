// The text-to-speech kit.
//
// On the device the speech host drove a speech kit through a handful of C
// calls: open the kit's audio layer, create an engine for a language, pick
// the wave output, copy one of eight preset voices into the active voice,
// set and get the active voice's eight parameters, add text, synthesize
// (speaking on while the call returns), reset and delete. This is that kit on
// espeak-ng, with the kit's numbering: the parameters are 0 gender (0 male,
// 1 female), 1 head size, 2 pitch baseline, 3 pitch fluctuation,
// 4 roughness, 5 breathiness, 6 speed, 7 volume, each 0-100 except gender.
// How they map onto espeak-ng is in docs/speech.md.
//
// Where speech goes (speech_output.h): on the desktop display it is played
// through SDL audio; with the headless display, or when
// WORDSEEK_SPEECH_WAV_DIR names a folder, every synthesis is written there as
// a WAV file with a text file beside it, and no audio device is touched.
//
// espeak-ng is one per process, so at most one SpeechEngine exists at a
// time; create() fails while another lives. Calls come from one thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform::speech {

// Languages in the kit's numbering.
inline constexpr uint32_t kEnglish = 0x10000;
inline constexpr uint32_t kJapanese = 0x80000;

enum VoiceParameter : int {
  kGender = 0,
  kHeadSize = 1,
  kPitchBaseline = 2,
  kPitchFluctuation = 3,
  kRoughness = 4,
  kBreathiness = 5,
  kSpeed = 6,
  kVolume = 7,
};
inline constexpr int kVoiceParameterCount = 8;
inline constexpr int kPresetVoiceCount = 8;

// The audio layer's state codes: 0 open, kAudioClosed closed.
inline constexpr int kAudioClosed = 0x3004E;
// Gets the output ready (the desktop's audio device, or the WAV folder).
// Returns 0, or kAudioClosed when no output could be had; the kit keeps
// working either way and speaks into nothing.
int openAudioLayer(int bufferSize);
void closeAudioLayer();

class Output;

class SpeechEngine {
 public:
  // An engine for kEnglish or kJapanese with preset voice 1; null for another
  // language, when espeak-ng cannot start, or while another engine exists.
  static std::unique_ptr<SpeechEngine> create(uint32_t language);
  ~SpeechEngine();  // stops output and frees espeak-ng
  SpeechEngine(const SpeechEngine&) = delete;
  SpeechEngine& operator=(const SpeechEngine&) = delete;

  uint32_t language() const { return language_; }

  // -1 is the system's default output, the only one there is.
  bool setOutputDevice(int device);
  // Copies preset `preset` (1-8) into the active voice; false otherwise.
  bool copyPresetVoice(int preset);
  // False (and nothing changed) for an unknown index or a value out of range.
  bool setVoiceParameter(int index, int value);
  // -1 for an unknown index.
  int voiceParameter(int index) const;

  // Queues zero-terminated text in code page 950 (bytes after a NUL are not
  // read). False for empty text.
  bool addText(std::string_view bytes);
  // Speaks the queued text and returns while it is still being heard; the
  // queue is then empty. False when there was nothing to speak.
  bool synthesize();
  // Stops what is being heard, empties the queue, restores preset voice 1.
  void reset();

 private:
  explicit SpeechEngine(uint32_t language);
  uint32_t language_;
  int voice_[kVoiceParameterCount] = {};
  int presetVariant_ = 1;  // whose espeak-ng voice variant the active voice uses
  std::string queued_;
};

}  // namespace platform::speech
