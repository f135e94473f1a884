/*
 * Turns each call of the page parser into one element and hands it to the model together with the
 * text measurer. Text calls carry font and colour, while picture and icon calls carry a fixed box.
 * An element has to be complete before it is appended, because the model lays it out at that
 * moment.
 */
#include "page_element_builder.h"

namespace entryview {
namespace {

constexpr int kPlaceholderWidth = 16;
constexpr int kPlaceholderHeight = 15;
constexpr int kIconSide = 16;

Element pageElement(ElementKind kind, std::int8_t indentMode) {
  Element element;
  element.kind = kind;
  element.indentMode = indentMode;
  return element;
}

}  // namespace

void PageElementBuilder::addText(std::string_view text, const LOGFONT& font, COLORREF colour, std::int8_t indentMode) {
  // Empty text adds no element, so elementCount() does not grow with every call.
  if (text.empty()) return;
  Element element = pageElement(ElementKind::kText, indentMode);
  element.text.assign(text);
  element.font = font;
  element.colour = colour;
  model_.append(std::move(element), measurer_);
}

void PageElementBuilder::addLinkText(std::string_view text, const LOGFONT& font, COLORREF colour,
                                     std::int8_t indentMode, std::string_view record) {
  if (text.empty()) return;
  Element element = pageElement(ElementKind::kLinkText, indentMode);
  element.text.assign(text);
  element.font = font;
  element.colour = colour;
  element.linkRecord.assign(record);
  model_.append(std::move(element), measurer_);
}

void PageElementBuilder::setPicture(Element& element, const PictureRef& picture) {
  // Set whether or not the picture loads; a loaded picture shows in element.picture and in the box
  // size.
  element.state = kBitmapPlaceholder;
  int width = kPlaceholderWidth, height = kPlaceholderHeight;
  if (!picture.path.empty()) {
    LoadedPicture loaded = pictures_.load(picture);
    // A bitmap without a positive width and height is dropped, and the placeholder size stays.
    if (loaded.bitmap && loaded.width > 0 && loaded.height > 0) {
      element.picture = std::move(loaded.bitmap);
      width = loaded.width;
      height = loaded.height;
    }
  }
  // The box is 3 wider than the picture, so the placeholder takes 19 by 15.
  element.boxWidth = width + 3;
  element.boxHeight = height;
}

void PageElementBuilder::addBitmap(const PictureRef& picture, std::int8_t indentMode) {
  Element element = pageElement(ElementKind::kBitmap, indentMode);
  setPicture(element, picture);
  model_.append(std::move(element), measurer_);
}

void PageElementBuilder::addBitmapLink(std::string_view record, const PictureRef& picture, std::int8_t indentMode) {
  Element element = pageElement(ElementKind::kBitmapLink, indentMode);
  element.linkRecord.assign(record);
  // Must come before the append, which needs the box size.
  setPicture(element, picture);
  model_.append(std::move(element), measurer_);
}

void PageElementBuilder::addIconLink(std::string_view record, std::int8_t indentMode) {
  Element element = pageElement(ElementKind::kIconLink, indentMode);
  element.linkRecord.assign(record);
  element.state = kIconLink;
  element.boxWidth = kIconSide;
  element.boxHeight = kIconSide;
  model_.append(std::move(element), measurer_);
}

}  // namespace entryview
