/*
 * Lets the user try and choose the English voice, volume and speed. Values pass between three
 * places: the registry, the engine in the holder and the spin boxes. On opening, the saved choice
 * goes to the engine, and the engine's values are then shown and remembered in atOpening_. The
 * commands read the boxes through shown(), which yields nothing unless all three hold a valid
 * choice, and send values to the engine through apply(). Only keep() writes to the registry;
 * leave() gives the engine the remembered values.
 */
#include "voice_settings_dialog.h"

#include <string>

#include <app/painter.h>
#include <app/resources.h>
#include <platform/win_gdi.h>

#include "speechhost_resources.h"
#include "voice_spin_box.h"

namespace speechhost {
namespace {

using platform::speech::kEnglish;

// The spin boxes' list boxes and up-down controls.
constexpr int kVoiceList = 273;
constexpr int kVolumeList = 256;
constexpr int kSpeedList = 272;
// Each up-down control has its list box's number plus 1000, as 1273 for 273.
constexpr int kVoiceSpin = 1273;
constexpr int kVolumeSpin = 1256;
constexpr int kSpeedSpin = 1272;
constexpr UINT kBackgroundBitmap = 103;
constexpr const char* kTestSentence = "This is a test";

// Preset 1-8 by the string that names it and a number after it (0: none).
struct VoiceName {
  UINT string;
  // One digit at most, since voiceName() adds it as a single character.
  int suffix;
};
// The order is the preset order, as the list index plus 1 is the voice number: voice 6 is row 5,
// the adult female name followed by 2.
constexpr VoiceName kVoiceNames[platform::speech::kPresetVoiceCount] = {
    {res::IDS_VOICE_ADULT_MALE, 0}, {res::IDS_VOICE_ADULT_FEMALE, 0}, {res::IDS_VOICE_CHILD, 0},
    {res::IDS_VOICE_ADULT_MALE, 2}, {res::IDS_VOICE_ADULT_MALE, 3},   {res::IDS_VOICE_ADULT_FEMALE, 2},
    {res::IDS_VOICE_OLD_FEMALE, 0}, {res::IDS_VOICE_OLD_MALE, 0},
};

std::u16string voiceName(const VoiceName& name) {
  std::u16string text = app::loadString(name.string);
  if (name.suffix != 0) text += static_cast<char16_t>(u'0' + name.suffix);
  return text;
}

// Also catches a box without a choice: its index -1 gives voice 0, or volume or speed -1.
bool isValid(const SpeechSettings& values) {
  return values.voice >= 1 && values.voice <= 8 && values.volume >= 0 && values.volume <= 100 && values.speed >= 0 &&
         values.speed <= 100;
}

}  // namespace

// The holder is kept by reference and must outlive the dialog. The brush is made here and deleted
// in the destructor, because onControlColor() hands out the same one each time.
VoiceSettingsDialog::VoiceSettingsDialog(EngineHolder& holder)
    : Dialog(res::IDD_VOICE_SETTINGS), holder_(holder), labelBrush_(CreateSolidBrush(kLabelBackground)) {}

VoiceSettingsDialog::~VoiceSettingsDialog() {
  DeleteObject(labelBrush_);
  if (background_ != nullptr) DeleteObject(background_);
}

bool VoiceSettingsDialog::onInitDialog() {
  SetForegroundWindow(handle());
  makeFullScreen(res::IDR_VOICE_KEYS);
  // Without the soft key bar the rest of the setup is skipped, so no spin boxes are made and no
  // picture is loaded.
  if (softKeyBar() == nullptr) return true;
  background_ = LoadBitmap(GetModuleHandle(nullptr), kBackgroundBitmap);
  buildSpinBoxes();
  SetWindowText(handle(), app::loadString(res::IDS_VOICE_TITLE).c_str());
  showCurrentSettings();
  // Taken after showCurrentSettings(), so a saved choice applied there is what leave() goes back
  // to.
  atOpening_ = engineValues();
  voices_.setFocus();
  // False because the focus was set here; by the Windows convention, true would let the system
  // choose the control.
  return false;
}

void VoiceSettingsDialog::buildSpinBoxes() {
  voices_ = makeSpinBox(handle(), res::IDC_VOICE_PLACE, kVoiceList, kVoiceSpin);
  volumes_ = makeSpinBox(handle(), res::IDC_VOLUME_PLACE, kVolumeList, kVolumeSpin);
  speeds_ = makeSpinBox(handle(), res::IDC_SPEED_PLACE, kSpeedList, kSpeedSpin);
  for (int label : {res::IDC_VOICE_LABEL, res::IDC_VOLUME_LABEL, res::IDC_SPEED_LABEL})
    makeSelfPaintedLabel(item(label));
  // Added from 0 upwards so that the list index is the value itself: index 70 shows 70. select()
  // and shown() rely on it.
  for (int value = 0; value <= 100; ++value) {
    const std::string digits = std::to_string(value);
    const std::u16string text(digits.begin(), digits.end());
    volumes_.add(text);
    speeds_.add(text);
  }
  for (const VoiceName& name : kVoiceNames) voices_.add(voiceName(name));
}

// The saved English choice, applied to an English engine (made first if
// another language's engine or none is there).
void VoiceSettingsDialog::showCurrentSettings() {
  // Asked before ensure(), which may make the engine and so change the answer. An English engine
  // that was already there keeps its values when nothing is saved; a new one gets preset 1.
  const bool hadEngine = holder_.hasEngineFor(kEnglish);
  holder_.ensure(kEnglish);
  if (std::optional<SpeechSettings> saved = loadSpeechSettings(kEnglish)) {
    apply(*saved);
  } else if (!hadEngine) {
    holder_.setVoice(1);
  }
  // Read back from the engine, so the boxes show what it has and not what was asked for.
  select(engineValues());
}

void VoiceSettingsDialog::select(const SpeechSettings& values) {
  // Voices count from 1 and list rows from 0; -1 stands for no choice.
  voices_.select(values.voice >= 1 ? values.voice - 1 : -1);
  volumes_.select(values.volume >= 0 ? values.volume : -1);
  speeds_.select(values.speed >= 0 ? values.speed : -1);
}

std::optional<SpeechSettings> VoiceSettingsDialog::shown() const {
  SpeechSettings values{kEnglish, voices_.selection() + 1, volumes_.selection(), speeds_.selection()};
  if (!isValid(values)) return std::nullopt;
  return values;
}

SpeechSettings VoiceSettingsDialog::engineValues() const {
  return SpeechSettings{kEnglish, holder_.voice(), holder_.volume(), holder_.speed()};
}

void VoiceSettingsDialog::apply(const SpeechSettings& values) {
  // The voice comes first, as a preset can bring its own volume and speed, which the next two
  // calls then replace.
  holder_.setVoice(values.voice);
  holder_.setVolume(values.volume);
  holder_.setSpeed(values.speed);
}

bool VoiceSettingsDialog::onCommand(UINT id, UINT, HWND) {
  switch (id) {
    case res::IDM_VOICE_OK: keep(); return true;
    case res::IDM_VOICE_LISTEN: listen(); return true;
    case res::IDM_VOICE_DEFAULT: backToDefault(); return true;
    case res::IDM_VOICE_BACK:
    case IDCANCEL: leave(); return true;
    default: return false;
  }
}

bool VoiceSettingsDialog::onBack() {
  leave();
  return true;
}

// Only values the spin boxes can show are kept; without a choice on each,
// nothing changes.
void VoiceSettingsDialog::keep() {
  if (std::optional<SpeechSettings> values = shown()) {
    apply(*values);
    saveSpeechSettings(*values);
  }
  // Closes the dialog even when nothing was kept.
  end(IDOK);
}

// The engine speaks the sentence with the values shown; once it has its
// samples, it gets back what it had.
void VoiceSettingsDialog::listen() {
  // Read before apply() changes the engine, so that the last step can restore it.
  const SpeechSettings before = engineValues();
  std::optional<SpeechSettings> values = shown();
  if (!values || !holder_.hasEngine()) return;
  apply(*values);
  holder_.speak(kTestSentence);
  apply(before);
}

void VoiceSettingsDialog::backToDefault() {
  // Changes the engine at once but saves nothing, so leave() can still undo it. Volume and speed
  // are read afterwards to show what the engine has with preset 1.
  holder_.setVoice(1);
  select(SpeechSettings{kEnglish, 1, holder_.volume(), holder_.speed()});
}

void VoiceSettingsDialog::leave() {
  end(IDCANCEL);
  if (isValid(atOpening_)) apply(atOpening_);
}

HBRUSH VoiceSettingsDialog::onControlColor(HDC dc, HWND) {
  // The text background gets the brush's color so that no box of another color shows behind the
  // letters.
  SetBkColor(dc, kLabelBackground);
  return labelBrush_;
}

std::optional<LRESULT> VoiceSettingsDialog::onMessage(UINT message, WPARAM, LPARAM) {
  // Reports the background as erased, since painting covers the whole client area; erasing first
  // would flicker.
  if (message == WM_ERASEBKGND) return 1;
  if (message != WM_PAINT) return std::nullopt;
  paintBackground();
  return 0;
}

// The picture stretched over the whole dialog.
void VoiceSettingsDialog::paintBackground() {
  app::Painter painter(handle());
  RECT r;
  GetClientRect(handle(), &r);
  BITMAP size{};
  // Without a usable picture the dialog gets a plain fill. The size read here is the source size
  // for the stretch.
  if (background_ == nullptr || GetObject(background_, sizeof size, &size) == 0) {
    painter.fillRect(r, kLabelBackground);
    return;
  }
  HDC source = CreateCompatibleDC(painter.dc());
  {
    // The inner block ends the selection before DeleteDC, so the bitmap is no longer selected into
    // the DC when that goes.
    app::ScopedSelect picture(source, background_);
    StretchBlt(painter.dc(), 0, 0, r.right, r.bottom, source, 0, 0, size.bmWidth, size.bmHeight, SRCCOPY);
  }
  DeleteDC(source);
}

}  // namespace speechhost
