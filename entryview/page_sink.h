// What the book-page parser produces and what it asks the host.
//
// A link record is the code byte followed by its data, exactly as the page
// holds it (docs/book-page-markup.md). A picture is named by a `PictureRef`:
// the library's placeholder, or a host file (all of it, or `size` bytes at
// `offset`).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/win_types.h"

namespace entryview {

constexpr int kBitmapPlaceholder = 140;  // picture placeholder and sound button
constexpr int kIconLink = 139;

struct PictureRef {
  std::string path;          // host path; empty: the placeholder
  std::uint64_t offset = 0;  // where the picture starts in the file
  std::uint64_t size = 0;    // its length; 0: to the end of the file
};

class PageSink {
 public:
  virtual ~PageSink() = default;
  virtual void addText(std::string_view text, const LOGFONT& font, COLORREF colour, std::int8_t indentMode) = 0;
  virtual void addLinkText(std::string_view text, const LOGFONT& font, COLORREF colour, std::int8_t indentMode,
                           std::string_view record) = 0;
  virtual void addBitmap(const PictureRef& picture, std::int8_t indentMode) = 0;
  virtual void addBitmapLink(std::string_view record, const PictureRef& picture, std::int8_t indentMode) = 0;
  virtual void addIconLink(std::string_view record, std::int8_t indentMode) = 0;
  // Elements appended so far (the parser marks the target run's element).
  virtual int elementCount() const = 0;
};

// The host's answers (the view's parent window). A host that does not
// answer gives empty text.
class PageHost {
 public:
  virtual ~PageHost() = default;
  // The book file's full path (0x0C3E, wParam 255).
  virtual std::string bookPath() = 0;
  // The file of a picture (kind 1) or sound (kind 0) named by a link
  // (0x0C41); the host may change the kind.
  virtual std::string mediaFile(std::uint8_t& kind, std::uint8_t number, std::uint32_t value) = 0;
  // The file holding the page's embedded sounds (0x0C3E, wParam 0).
  virtual std::string soundContainer() = 0;
};

}  // namespace entryview
