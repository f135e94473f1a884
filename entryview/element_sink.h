// What a markup parser produces: calls that append one element each.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/win_types.h"

namespace entryview {

class ElementSink {
 public:
  virtual ~ElementSink() = default;
  virtual void addText(std::string_view text, const LOGFONT& font, COLORREF colour, std::int8_t indentMode,
                       bool visible, std::uint32_t flags) = 0;
  virtual void addPhonetic(std::string_view text, std::uint8_t runType, std::uint8_t language, int glyphSize,
                           COLORREF colour, std::int8_t indentMode, bool visible, std::uint32_t flags) = 0;
  // A sample-block toggle (0 collapsed, 1 expanded); always visible.
  virtual void addSampleToggle(int state, std::int8_t indentMode, std::uint32_t flags) = 0;
  virtual void addStoreImage(std::string_view imageSet, int index, std::int8_t indentMode, bool visible,
                             std::uint32_t flags) = 0;
  // `picture` is a bitmap file image (may be empty when the content had none).
  virtual void addDiagram(std::string_view picture, std::int8_t indentMode, bool visible, std::uint32_t flags) = 0;
};

// How the view wants the content shown.
struct ParseOptions {
  std::uint8_t sourceLanguage = 1;
  std::uint8_t targetLanguage = 3;
  bool samplesExpanded = true;
  bool sampleShowState = true;
  int dpiY = 96;
};

}  // namespace entryview
