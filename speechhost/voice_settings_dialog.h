// The voice settings dialog: the English voice, volume and speed, each on a
// spin box. "試聽" speaks a test sentence with the values shown and leaves
// the engine as it was; "預設" goes back to the first voice; "確定" keeps
// the values shown (engine and registry); "返回" leaves and puts back what
// the engine had when the dialog opened.
#pragma once

#include <app/dialog.h>

#include "engine_holder.h"
#include "speech_settings.h"

namespace speechhost {

class VoiceSettingsDialog : public app::Dialog {
 public:
  explicit VoiceSettingsDialog(EngineHolder& holder);
  ~VoiceSettingsDialog() override;

 protected:
  bool onInitDialog() override;
  bool onCommand(UINT id, UINT code, HWND control) override;
  bool onBack() override;
  HBRUSH onControlColor(HDC dc, HWND control) override;
  std::optional<LRESULT> onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void buildSpinBoxes();
  void showCurrentSettings();
  void select(const SpeechSettings& values);
  // What the spin boxes show; none when one of them shows nothing.
  std::optional<SpeechSettings> shown() const;
  SpeechSettings engineValues() const;
  void apply(const SpeechSettings& values);
  void keep();
  void listen();
  void backToDefault();
  void leave();
  void paintBackground();

  EngineHolder& holder_;
  HBRUSH labelBrush_;
  HBITMAP background_ = nullptr;
  SpeechSettings atOpening_;
  app::ListBox voices_{nullptr};
  app::ListBox volumes_{nullptr};
  app::ListBox speeds_{nullptr};
};

}  // namespace speechhost
