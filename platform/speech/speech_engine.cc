#include "platform/speech_engine.h"

#include <espeak-ng/speak_lib.h>

#include <cstring>
#include <vector>

#include "espeak_scales.h"
#include "platform/code_page.h"
#include "speech_output.h"
#include "voice_presets.h"

// espeak-ng opens an audio device of its own (through its audio library)
// when it starts, even when it only hands its samples back, and so reaches
// for the sound server or the sound card of a headless machine. Our outputs
// play the samples themselves, so its device is never wanted: this
// definition, linked into the program with the engine, takes the place of
// the audio library's and gives espeak-ng no device (it then never opens one).
extern "C" struct audio_object* create_audio_device_object(const char*, const char*, const char*) { return nullptr; }

namespace platform::speech {
namespace {

bool g_engineLives = false;
int g_sampleRate = 0;  // 0 until espeak-ng started, -1 when it cannot
// Synthesis is synchronous: espeak-ng hands its samples to the callback
// before espeak_Synth returns, into the utterance being made.
std::vector<int16_t>* g_collecting = nullptr;

int collectSamples(short* samples, int count, espeak_EVENT*) {
  if (g_collecting != nullptr && samples != nullptr && count > 0)
    g_collecting->insert(g_collecting->end(), samples, samples + count);
  return 0;  // go on
}

bool parameterInRange(int index, int value) {
  if (index == kGender) return value == 0 || value == 1;
  return value >= 0 && value <= 100;
}

bool applyVoice(const EspeakVoice& voice) {
  return espeak_SetVoiceByName(voice.name.c_str()) == EE_OK &&
         espeak_SetParameter(espeakRATE, voice.rate, 0) == EE_OK &&
         espeak_SetParameter(espeakVOLUME, voice.volume, 0) == EE_OK &&
         espeak_SetParameter(espeakPITCH, voice.pitch, 0) == EE_OK &&
         espeak_SetParameter(espeakRANGE, voice.range, 0) == EE_OK;
}

// espeak-ng starts once per process and stays: its terminate call can wait
// forever on its own worker thread, and starting it again after a terminate
// is not reliable. An engine is our object over it.
bool startEspeak() {
  if (g_sampleRate == 0) {
    const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    g_sampleRate = rate > 0 ? rate : -1;
    if (rate > 0) espeak_SetSynthCallback(collectSamples);
  }
  return g_sampleRate > 0;
}

}  // namespace

std::unique_ptr<SpeechEngine> SpeechEngine::create(uint32_t language) {
  if (g_engineLives || (language != kEnglish && language != kJapanese) || !startEspeak()) return nullptr;
  std::unique_ptr<SpeechEngine> engine(new SpeechEngine(language));
  if (!applyVoice(espeakVoice(language, variantFor(1, 0), engine->voice_))) return nullptr;
  g_engineLives = true;
  return engine;
}

SpeechEngine::SpeechEngine(uint32_t language) : language_(language) { copyPresetVoice(1); }

SpeechEngine::~SpeechEngine() {
  if (Output* output = currentOutput()) output->stop();
  g_engineLives = false;
}

bool SpeechEngine::setOutputDevice(int device) { return device == -1; }

bool SpeechEngine::copyPresetVoice(int preset) {
  const PresetVoice* voice = presetVoice(preset);
  if (voice == nullptr) return false;
  std::memcpy(voice_, voice->parameters, sizeof voice_);
  presetVariant_ = preset;
  return true;
}

bool SpeechEngine::setVoiceParameter(int index, int value) {
  if (index < 0 || index >= kVoiceParameterCount || !parameterInRange(index, value)) return false;
  voice_[index] = value;
  return true;
}

int SpeechEngine::voiceParameter(int index) const {
  if (index < 0 || index >= kVoiceParameterCount) return -1;
  return voice_[index];
}

bool SpeechEngine::addText(std::string_view bytes) {
  bytes = bytes.substr(0, strnlen(bytes.data(), bytes.size()));
  if (bytes.empty()) return false;
  if (!queued_.empty()) queued_ += ' ';
  queued_ += bytes;
  return true;
}

bool SpeechEngine::synthesize() {
  if (queued_.empty()) return false;
  Utterance utterance;
  utterance.text = utf8FromCodePage(950, queued_).valueOr(std::string());
  queued_.clear();
  utterance.voice = espeakVoice(language_, variantFor(presetVariant_, voice_[kGender]), voice_);
  utterance.sampleRate = g_sampleRate;
  if (utterance.text.empty() || !applyVoice(utterance.voice)) return false;
  g_collecting = &utterance.samples;
  const espeak_ERROR result = espeak_Synth(utterance.text.c_str(), utterance.text.size() + 1, 0, POS_CHARACTER, 0,
                                           espeakCHARS_UTF8, nullptr, nullptr);
  g_collecting = nullptr;
  if (result != EE_OK) return false;
  if (Output* output = currentOutput()) output->play(utterance);
  return true;
}

void SpeechEngine::reset() {
  if (Output* output = currentOutput()) output->stop();
  queued_.clear();
  copyPresetVoice(1);
}

}  // namespace platform::speech
