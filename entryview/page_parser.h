// The book-page dialect (content kind 255).
//
// Page text is 8-bit text in the page's code page; the byte 0xFF starts a
// code, and some codes carry data: attribute records, link records, picture
// names (docs/book-page-markup.md). The parser walks the bytes once and calls
// the sink for every element. For any bytes it stays inside the page and
// terminates: every record's length is checked against the bytes left, and a
// record that does not fit ends the page. Picture names from the page must
// be bare file names (no folders, no ".."); anything else shows the
// placeholder picture.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "page_font.h"
#include "page_sink.h"

namespace entryview {

struct PageParseOptions {
  std::string_view pageFontBlock;  // 20 bytes
  int pageOffset = 0;              // the run starting at or after it is the target
  int dpiY = 96;
};

class PageParser {
 public:
  PageParser(const PageParseOptions& options, PageSink& sink, PageHost& host)
      : options_(options), sink_(sink), host_(host) {}

  void parse(std::string_view page);
  // The element to show at the top after the parse: the first element of
  // the target run (1 when there is none).
  int targetElement() const { return targetElement_ > 0 ? targetElement_ : 1; }

 private:
  enum Purpose { kPlain = 2, kLinkText = 9, kPictureLink = 11 };

  // Handles the code at `at` (page_[at] is 0xFF); returns where scanning
  // goes on, or npos to end the page.
  std::size_t handleCode(std::size_t at);
  // Codes with link records: the record's data length (npos when it does
  // not fit, npos - 1 when the code is to be skipped), then the elements.
  std::size_t recordLength(std::uint8_t code, std::size_t data) const;
  std::size_t handleRecordCode(std::uint8_t code, std::size_t data);
  void addLink(const std::string& record);
  void addPictureLink(const std::string& record);
  void endRun();
  void startRun(std::size_t at);
  void endLink();
  void startLink(const std::string& record, int purpose);
  PageFont currentFont() const;
  // A bracketed page name ("[name]") resolved against the book's folder;
  // the placeholder when the name is not a bare file name.
  PictureRef namedPicture(std::string_view bracketed);
  PictureRef hostPicture(std::uint8_t& kind, std::uint8_t number, std::uint32_t value);
  std::string_view bytesAt(std::size_t at, std::size_t length) const { return page_.substr(at, length); }

  const PageParseOptions& options_;
  PageSink& sink_;
  PageHost& host_;

  std::string_view page_;
  PageAttributes pageDefaults_;
  PageAttributes attributes_;
  int sizeClass_ = kSizeBody;
  std::int8_t indentMode_ = 0;
  COLORREF runColour_ = 0;
  int purpose_ = kPlain;
  bool inLink_ = false;
  bool inIconSpan_ = false;
  bool inBitmapSpan_ = false;
  bool suppressText_ = false;
  bool showLinkText_ = false;
  std::string link_;     // the current link record
  std::string run_;      // the pending run's bytes
  bool runOpen_ = true;  // false after code 2 until a code starts a run
  std::size_t runStart_ = 0;
  int runCounter_ = 0;
  int targetRun_ = -1;
  int targetElement_ = 0;
  std::string bookFolder_;  // asked for once, on the first picture name
  bool bookFolderAsked_ = false;
};

// True when `name` is a bare file name: not empty, at most 64 bytes, no
// folder separators, no "..", no drive, no control bytes.
bool isBarePictureName(std::string_view name);

}  // namespace entryview
