// Builds element records from parser calls and appends them to a model,
// laying each out at once.
#pragma once

#include "element_model.h"
#include "element_sink.h"

namespace entryview {

// Pictures from the image store; a view without one shows no store images
// and no diagrams. Handles are released through release().
class ImageStore {
 public:
  virtual ~ImageStore() = default;
  // An image of a named set, or null (no such set, index out of range).
  virtual void* pickImage(std::string_view imageSet, int index, int* width, int* height) = 0;
  // A thumbnail of a bitmap file image, or null.
  virtual void* thumbnail(std::string_view bitmapFile, int* width, int* height) = 0;
  virtual void release(void* handle) = 0;
};

class ElementBuilder : public ElementSink {
 public:
  ElementBuilder(ElementModel& model, TextMeasurer& measurer, bool phoneShowState, ImageStore* store)
      : model_(model), measurer_(measurer), phoneShowState_(phoneShowState), store_(store) {}

  void addText(std::string_view text, const LOGFONT& font, COLORREF colour, std::int8_t indentMode, bool visible,
               std::uint32_t flags) override;
  void addPhonetic(std::string_view text, std::uint8_t runType, std::uint8_t language, int glyphSize, COLORREF colour,
                   std::int8_t indentMode, bool visible, std::uint32_t flags) override;
  void addSampleToggle(int state, std::int8_t indentMode, std::uint32_t flags) override;
  void addStoreImage(std::string_view imageSet, int index, std::int8_t indentMode, bool visible,
                     std::uint32_t flags) override;
  void addDiagram(std::string_view picture, std::int8_t indentMode, bool visible, std::uint32_t flags) override;

 private:
  ElementModel& model_;
  TextMeasurer& measurer_;
  bool phoneShowState_;
  ImageStore* store_;
};

}  // namespace entryview
