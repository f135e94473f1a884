/*
 * Shows the quiz settings in a full-screen dialog and copies the controls back into the caller's
 * QuizSettings on OK. onInitDialog() fills the controls and creates two brushes, which
 * onControlColor() hands out until onDestroy() deletes them. accept() checks both numbers before
 * it changes a setting, so a refused input leaves the caller's values untouched. The registry is
 * not written here; that is left to the caller.
 */
#include "quiz_settings_dialog.h"

#include <string>

#include "app/message_box.h"
#include "app/painter.h"
#include "wordbook_resources.h"
#include "wordbook_style.h"

namespace wordbook {
namespace {

using namespace wordbook_res;

// Equal to the number of characters checkSettingsInput() reads, so a text within this limit is
// checked whole.
constexpr int kMaxTypedCharacters = 9;

std::u16string decimal(uint32_t value) {
  const std::string digits = std::to_string(value);
  // Decimal digits are ASCII, so widening each character gives the right UTF-16 text.
  return std::u16string(digits.begin(), digits.end());
}

// The 176-pixel-wide screen has a tighter layout of the same controls.
UINT settingsTemplate() { return GetSystemMetrics(SM_CXSCREEN) == 240 ? IDD_QUIZ_SETTINGS : IDD_QUIZ_SETTINGS_SMALL; }

}  // namespace

// Keeps a reference to `settings`, which must therefore outlive the dialog.
QuizSettingsDialog::QuizSettingsDialog(QuizSettings& settings, bool englishHeadwords, bool speechHost)
    : Dialog(settingsTemplate()), settings_(settings), englishHeadwords_(englishHeadwords), speechHost_(speechHost) {}

bool QuizSettingsDialog::onInitDialog() {
  makeFullScreen(IDR_SETTINGS);
  backgroundBrush_ = CreateSolidBrush(kPageBackground);
  editBrush_ = CreateSolidBrush(kEditBackground);
  // A choice that is not offered is shown disabled and unchecked, whatever the setting holds;
  // accept() leaves such a setting alone.
  const bool phoneticOffered = englishHeadwords_;
  const bool soundOffered = englishHeadwords_ && speechHost_;
  control<app::CheckBox>(IDC_HINT_PHONETIC).enable(phoneticOffered);
  control<app::CheckBox>(IDC_PLAY_SOUND).enable(soundOffered);
  control<app::CheckBox>(IDC_HINT_PHONETIC).setChecked(phoneticOffered && settings_.hintPhonetic);
  control<app::CheckBox>(IDC_PLAY_SOUND).setChecked(soundOffered && settings_.playSound);
  control<app::CheckBox>(IDC_HINT_LENGTH).setChecked(settings_.hintLength);
  control<app::CheckBox>(IDC_HINT_FIRST).setChecked(settings_.hintFirst);
  control<app::CheckBox>(IDC_AUTO_DELETE).setChecked(settings_.autoDelete);
  auto answer = control<app::EditBox>(IDC_ANSWER_TIME);
  auto pass = control<app::EditBox>(IDC_PASS_COUNT);
  answer.setLimit(kMaxTypedCharacters);
  pass.setLimit(kMaxTypedCharacters);
  answer.setText(decimal(settings_.answerSeconds));
  pass.setText(decimal(settings_.passCount));
  answer.setFocus();
  answer.selectAll();
  return false;  // the focus is set
}

void QuizSettingsDialog::onDestroy() {
  if (backgroundBrush_ != nullptr) DeleteObject(backgroundBrush_);
  if (editBrush_ != nullptr) DeleteObject(editBrush_);
  // Cleared so that no deleted brush can be handed out or deleted again.
  backgroundBrush_ = editBrush_ = nullptr;
}

// The menu commands share their path with the standard IDs, which Windows sends for Enter and
// Escape.
bool QuizSettingsDialog::onCommand(UINT id, UINT, HWND) {
  switch (id) {
    case IDM_SETTINGS_OK:
    case IDOK: accept(); return true;
    case IDM_SETTINGS_CANCEL:
    case IDCANCEL: end(IDCANCEL); return true;
    default: return false;
  }
}

void QuizSettingsDialog::accept() {
  const SettingsInput input =
      checkSettingsInput(control<app::EditBox>(IDC_ANSWER_TIME).text(), control<app::EditBox>(IDC_PASS_COUNT).text());
  // The dialog stays open with the typed texts in place, so the user can correct them.
  if (input.problem != SettingsInputProblem::kNone) {
    const UINT message =
        input.problem == SettingsInputProblem::kAnswerTimeTooLong ? IDS_ANSWER_TIME_TOO_LONG : IDS_BAD_SETTINGS;
    app::messageBox(handle(), message, IDS_TITLE, MB_OK);
    return;
  }
  settings_.answerSeconds = input.answerSeconds;
  settings_.passCount = input.passCount;
  // The box of a choice that is not offered was cleared on opening and says nothing about the
  // setting. Reading it would turn a stored playSound off just because the speech host was not
  // running.
  if (englishHeadwords_) settings_.hintPhonetic = control<app::CheckBox>(IDC_HINT_PHONETIC).checked();
  if (englishHeadwords_ && speechHost_) settings_.playSound = control<app::CheckBox>(IDC_PLAY_SOUND).checked();
  settings_.hintLength = control<app::CheckBox>(IDC_HINT_LENGTH).checked();
  settings_.hintFirst = control<app::CheckBox>(IDC_HINT_FIRST).checked();
  settings_.autoDelete = control<app::CheckBox>(IDC_AUTO_DELETE).checked();
  end(IDOK);
}

// The brush fills the control and SetBkColor() colours the area behind its text, so both must have
// the same colour or the text would stand out in a box. The dialog keeps ownership of the brushes.
HBRUSH QuizSettingsDialog::onControlColor(HDC dc, HWND control) {
  const int id = GetDlgCtrlID(control);
  const bool edit = id == IDC_ANSWER_TIME || id == IDC_PASS_COUNT;
  SetBkColor(dc, edit ? kEditBackground : kPageBackground);
  return edit ? editBrush_ : backgroundBrush_;
}

std::optional<LRESULT> QuizSettingsDialog::onMessage(UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_ERASEBKGND) {
    RECT client;
    GetClientRect(handle(), &client);
    app::Painter painter(reinterpret_cast<HDC>(wp), client);
    painter.fillRect(client, kPageBackground);
    // A non-zero result tells Windows that the background is already erased.
    return 1;
  }
  if (msg == WM_PAINT) {
    paintFrame();
    return 0;
  }
  return std::nullopt;
}

// A frame around the check-box group, 5 pixels outside its first and last box.
void QuizSettingsDialog::paintFrame() {
  app::Painter painter(handle());
  // GetWindowRect() gives screen coordinates, so the two edges are converted before drawing. Only
  // their heights matter, hence the x of 0; the sides come from the client width. Boxes reaching
  // from 40 to 120 in a client area 240 wide give a frame from 35 to 125 and from 5 to 235. This
  // holds for both layouts as long as the phonetic box is the topmost and the sound box the
  // lowest.
  RECT first, last, client;
  GetWindowRect(item(IDC_HINT_PHONETIC), &first);
  GetWindowRect(item(IDC_PLAY_SOUND), &last);
  GetClientRect(handle(), &client);
  POINT top{0, first.top}, bottom{0, last.bottom};
  ScreenToClient(handle(), &top);
  ScreenToClient(handle(), &bottom);
  painter.frameRect(RECT{client.left + 5, top.y - 5, client.right - 5, bottom.y + 5}, kFrameLine);
}

}  // namespace wordbook
