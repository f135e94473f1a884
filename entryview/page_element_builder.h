// Builds the elements of book pages from the page parser's calls and
// appends them to a model, laying each out at once.
#pragma once

#include <memory>

#include "element_model.h"
#include "page_sink.h"

namespace entryview {

// A picture ready to draw: the bitmap (owned; null when the picture could
// not be read) and its size.
struct LoadedPicture {
  std::shared_ptr<void> bitmap;
  int width = 0;
  int height = 0;
};

class PictureLoader {
 public:
  virtual ~PictureLoader() = default;
  virtual LoadedPicture load(const PictureRef& picture) = 0;
};

class PageElementBuilder : public PageSink {
 public:
  PageElementBuilder(ElementModel& model, TextMeasurer& measurer, PictureLoader& pictures)
      : model_(model), measurer_(measurer), pictures_(pictures) {}

  void addText(std::string_view text, const LOGFONT& font, COLORREF colour, std::int8_t indentMode) override;
  void addLinkText(std::string_view text, const LOGFONT& font, COLORREF colour, std::int8_t indentMode,
                   std::string_view record) override;
  void addBitmap(const PictureRef& picture, std::int8_t indentMode) override;
  void addBitmapLink(std::string_view record, const PictureRef& picture, std::int8_t indentMode) override;
  void addIconLink(std::string_view record, std::int8_t indentMode) override;
  int elementCount() const override { return model_.elementCount(); }

 private:
  // Fills the picture fields: the loaded picture, or the placeholder when
  // there is none or it cannot be read.
  void setPicture(Element& element, const PictureRef& picture);

  ElementModel& model_;
  TextMeasurer& measurer_;
  PictureLoader& pictures_;
};

}  // namespace entryview
