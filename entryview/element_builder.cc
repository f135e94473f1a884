/*
 * Turns each parser call into one finished element and hands it to the model, or drops the call
 * when there is nothing to show. Each add method fills a local element completely before the
 * append, because the append measures and places it from those fields. Model, measurer and store
 * are borrowed, so they must outlive the builder.
 */
#include "element_builder.h"

namespace entryview {
namespace {

constexpr int kStoreBoxWidth = 200;
constexpr int kStoreBoxHeight = 150;

Element base(ElementKind kind, std::int8_t indentMode, bool visible, std::uint32_t flags) {
  Element element;
  element.kind = kind;
  element.indentMode = indentMode;
  element.visible = visible ? 1 : 0;
  element.flags = flags;
  return element;
}

}  // namespace

void ElementBuilder::addText(std::string_view text, const LOGFONT& font, COLORREF colour, std::int8_t indentMode,
                             bool visible, std::uint32_t flags) {
  // Keeps empty text elements out of the model; a run of only CR LF still passes.
  if (text.empty()) return;
  Element element = base(ElementKind::kText, indentMode, visible, flags);
  element.text.assign(text);
  element.font = font;
  element.colour = colour;
  model_.append(std::move(element), measurer_);
}

void ElementBuilder::addPhonetic(std::string_view text, std::uint8_t runType, std::uint8_t language, int glyphSize,
                                 COLORREF colour, std::int8_t indentMode, bool visible, std::uint32_t flags) {
  // With phonetics off no element is made at all, so the model holds nothing that could be shown
  // later.
  if (!phoneShowState_ || text.empty()) return;
  Element element = base(ElementKind::kPhonetic, indentMode, visible, flags);
  element.text.assign(text);
  element.runType = runType;
  element.language = language;
  element.glyphSize = glyphSize;
  element.colour = colour;
  model_.append(std::move(element), measurer_);
}

void ElementBuilder::addSampleToggle(int state, std::int8_t indentMode, std::uint32_t flags) {
  Element element = base(ElementKind::kSampleToggle, indentMode, true, flags);
  element.state = state;
  // The box is 14 + 3 = 17 wide and 15 high: the margin goes on the width only.
  element.boxWidth = kToggleBitmapWidth + 3;
  element.boxHeight = kToggleBitmapHeight;
  model_.append(std::move(element), measurer_);
}

void ElementBuilder::addStoreImage(std::string_view imageSet, int index, std::int8_t indentMode, bool visible,
                                   std::uint32_t flags) {
  if (!store_) return;
  int width = 0, height = 0;
  void* handle = store_->pickImage(imageSet, index, &width, &height);
  // Tested before an element exists, so a failed pick adds nothing and leaves the pen where it
  // was.
  if (!handle) return;
  Element element = base(ElementKind::kStoreImage, indentMode, visible, flags);
  element.imageHandle = handle;
  element.imageSet.assign(imageSet);
  element.imageIndex = index;
  // A fixed 200 by 150 whatever size the store reports, so line layout does not depend on the
  // picture.
  element.boxWidth = kStoreBoxWidth;
  element.boxHeight = kStoreBoxHeight;
  model_.append(std::move(element), measurer_);
}

void ElementBuilder::addDiagram(std::string_view picture, std::int8_t indentMode, bool visible, std::uint32_t flags) {
  if (!store_ || picture.empty()) return;
  int width = 0, height = 0;
  void* handle = store_->thumbnail(picture, &width, &height);
  if (!handle) return;
  Element element = base(ElementKind::kDiagram, indentMode, visible, flags);
  // The set name stays empty and the index 0 for a diagram; the handle alone identifies it.
  element.imageHandle = handle;
  element.boxWidth = kStoreBoxWidth;
  element.boxHeight = kStoreBoxHeight;
  model_.append(std::move(element), measurer_);
}

}  // namespace entryview
