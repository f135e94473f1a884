/*
 * Walks a page's bytes once, gathering text into a pending run and turning codes into calls on the
 * sink. A code that changes style or link state first flushes the run through endRun, so the text
 * keeps the font, colour and link it was read under, and startRun then opens the next run. Link
 * and picture codes have their size checked by recordLength before any state changes, then go to
 * addLink or addPictureLink. Picture paths come from the book's folder or from the host. Link and
 * colour state is not reset by parse, so one parser object serves one page.
 */
#include "page_parser.h"

#include <algorithm>

#include "byte_fields.h"

namespace entryview {
namespace {

constexpr unsigned char kEscape = 0xFF;
// A COLORREF is laid out 0x00BBGGRR, so this is blue and the mark colour below is magenta.
constexpr COLORREF kLinkColour = 0x00FF0000;
constexpr COLORREF kMarkColour = 0x00FF00FF;
constexpr std::size_t kMaxPictureName = 64;
// How far a bracketed name or an address may reach before the record is
// taken as damaged.
constexpr std::size_t kMaxBracketed = 260;
// Counted from the "<". An address that does not close within this reach is skipped as a code,
// while an unclosed bracketed name ends the page.
constexpr std::size_t kMaxAddress = 1024;
// Being npos, this also ends the scan when handleCode returns it, because it fails the loop test
// in parse. kSkipCode is a separate value that handleRecordCode must turn into a position first.
constexpr std::size_t kNoData = std::string_view::npos;
constexpr std::size_t kSkipCode = kNoData - 1;

// The length of a "[name]" starting at `at` (brackets included), or
// kNoData when it does not start with "[" or does not close in time.
std::size_t bracketedLength(std::string_view page, std::size_t at) {
  if (at >= page.size() || page[at] != '[') return kNoData;
  const std::size_t close = page.substr(at, kMaxBracketed).find(']');
  return close == std::string_view::npos ? kNoData : close + 1;
}

// The name inside the "[name]" that starts `bracketed` (the record holds it whole).
std::string_view insideBrackets(std::string_view bracketed) {
  const std::size_t close = bracketed.find(']');
  // The test for close < 1 keeps close - 1 from wrapping when "]" is the first byte.
  return close == std::string_view::npos || close < 1 ? std::string_view() : bracketed.substr(1, close - 1);
}

// The data length of a "#" record (flags first), or kNoData when it does not
// fit into `left` bytes.
std::size_t hashRecordLength(std::string_view page, std::size_t data, std::size_t left) {
  if (left < 9) return kNoData;
  const std::uint8_t flags = std::uint8_t(page[data]);
  const bool otherBook = flags & 64, pictureFile = flags & 32, hostName = flags & 16;
  // With neither flag there is no name and the record has a fixed size.
  if (!otherBook && !pictureFile) return left >= 11 ? 11 : kNoData;
  const std::size_t lengthAt = otherBook ? 17 : 9;
  if (hostName) {
    if (left < lengthAt + 2) return kNoData;
    // The 16-bit count includes its own two bytes, so it must be at least 2. With lengthAt 9 and a
    // count of 4 the record is 13 bytes; a count of 0 or 1 is refused.
    const std::size_t length = lengthAt + readU16(page, data + lengthAt);
    return length >= lengthAt + 2 && length <= left ? length : kNoData;
  }
  const std::size_t name = bracketedLength(page.substr(0, data + left), data + lengthAt);
  return name == kNoData ? kNoData : lengthAt + name;
}

// The data length of a code-19 record: 9 bytes, or with flag bit 32 up to
// the first "]" from byte 9 on (10 bytes when there is none).
std::size_t iconRecordLength(std::string_view page, std::size_t data, std::size_t left) {
  if (left < 9) return kNoData;
  if (!(std::uint8_t(page[data]) & 32)) return 9;
  if (left < 10) return kNoData;
  // The search starts at byte 9, so a "]" found right there gives a length of 10.
  const std::size_t close = page.substr(data + 9, std::min(left - 9, kMaxBracketed)).find(']');
  return close == std::string_view::npos ? 10 : 9 + close + 1;
}

// "<http:...>" at `data`: its length through ">", or kNoData.
std::size_t addressLength(std::string_view page, std::size_t data) {
  std::string_view rest = page.substr(data, kMaxAddress);
  if (rest.substr(0, 6) != "<http:") return kNoData;
  const std::size_t close = rest.find('>');
  return close == std::string_view::npos ? kNoData : close + 1;
}

// The value after `key` in an address reference, up to the next blank.
std::string_view attributeValue(std::string_view reference, std::string_view key) {
  // The key matches at its first occurrence anywhere in the reference, and the value stops at a
  // blank, so a label cannot contain one. "http:x text=Go on" yields "Go".
  const std::size_t at = reference.find(key);
  if (at == std::string_view::npos) return {};
  std::string_view value = reference.substr(at + key.size());
  return value.substr(0, std::min(value.find(' '), value.size()));
}

// Keeps the trailing separator, so a file name can be appended directly: "/books/a.ebd" gives
// "/books/". A path without a separator gives an empty string, which namedPicture takes as no
// folder.
std::string folderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

bool isBarePictureName(std::string_view name) {
  if (name.empty() || name.size() > kMaxPictureName) return false;
  if (name.find("..") != std::string_view::npos) return false;
  // The cast matters where char is signed: bytes from 0x80 up would compare as negative and be
  // refused as control bytes.
  return std::none_of(name.begin(), name.end(),
                      [](char c) { return c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20; });
}

void PageParser::parse(std::string_view page) {
  page_ = page;
  std::string block(options_.pageFontBlock.substr(0, kAttributeRecordSize));
  // A short or empty font block is filled up with zeros, because fromBlock needs the full 20
  // bytes.
  block.resize(kAttributeRecordSize, '\0');
  pageDefaults_ = PageAttributes::fromBlock(block);
  attributes_ = pageDefaults_;
  startRun(0);
  std::size_t at = 0;
  while (at < page_.size()) {
    const auto byte = static_cast<unsigned char>(page_[at]);
    if (byte == kEscape) {
      at = handleCode(at);
      continue;
    }
    // A byte from 0x81 up takes the next byte with it, so a trail byte of 0xFF is not read as a
    // code: B0 FF stays one character. At the very end of the page it is taken alone.
    const std::size_t length = byte >= 0x81 && at + 1 < page_.size() ? 2 : 1;
    if (runOpen_) run_.append(page_.substr(at, length));
    at += length;
  }
  // Shows text that no code has ended, including text before a record that did not fit, since
  // those checks return before the run is touched.
  endRun();
}

// Drops whatever is pending without showing it; a caller that wants the text shown must call
// endRun first. The position is kept for the comparison with the page offset.
void PageParser::startRun(std::size_t at) {
  run_.clear();
  runOpen_ = true;
  runStart_ = at;
}

PageFont PageParser::currentFont() const {
  PageFontInputs inputs;
  inputs.sizeClass = sizeClass_;
  inputs.runColour = runColour_;
  inputs.dpiY = options_.dpiY;
  return pageFont(attributes_, inputs);
}

// Emits the pending run under the current state, so it has to run before a code changes that
// state. It leaves runOpen_ as it is; the caller decides whether a new run starts.
void PageParser::endRun() {
  const bool show = runOpen_ && !run_.empty() && !suppressText_;
  if (show) {
    ++runCounter_;
    // Only the first shown run at or after the offset is taken. Elements are numbered from 1, and
    // this run's element is not added yet, hence the + 1. A negative offset counts as 0 instead of
    // becoming a huge unsigned number.
    if (targetRun_ < 0 && runStart_ >= std::size_t(std::max(0, options_.pageOffset))) {
      targetRun_ = runCounter_;
      targetElement_ = sink_.elementCount() + 1;
    }
    const PageFont font = currentFont();
    const bool inSpan = inIconSpan_ || inBitmapSpan_;
    if (purpose_ == kPictureLink) {
      // The picture was shown at its code; only an address's label is text.
      if (showLinkText_) sink_.addLinkText(run_, font.font, font.colour, indentMode_, link_);
    } else if (inSpan || inLink_) {
      sink_.addLinkText(run_, font.font, font.colour, indentMode_, link_);
    } else {
      sink_.addText(run_, font.font, font.colour, indentMode_);
    }
  }
  run_.clear();
  // Link text keeps the link's colour over several runs.
  if (!inLink_ && purpose_ == kPlain) runColour_ = 0;
}

void PageParser::startLink(const std::string& record, int purpose) {
  link_ = record;
  inLink_ = purpose == kLinkText;
  purpose_ = purpose;
  runColour_ = kLinkColour;
  sizeClass_ = kSizeLink;
}

// Leaves purpose, colour and size alone, so callers reset those themselves.
void PageParser::endLink() {
  inLink_ = false;
  showLinkText_ = false;
}

std::size_t PageParser::handleCode(std::size_t at) {
  if (at + 1 >= page_.size()) return kNoData;
  const auto code = static_cast<std::uint8_t>(page_[at + 1]);
  const std::size_t data = at + 2;
  switch (code) {
    case 1: startRun(data); return data;
    case 2:
      endRun();
      // Returning without startRun keeps the run closed: following bytes are not collected until
      // some code starts a run again.
      runOpen_ = false;
      return data;
    case 3:
    case 5: {
      const std::size_t length = code == 3 ? kAttributeRecordSize : kExtendedAttributeRecordSize;
      // The subtraction cannot wrap, because the check at the top guarantees that data is at most
      // the page size.
      if (page_.size() - data < length) return kNoData;
      endRun();
      if (code == 3)
        attributes_.merge(bytesAt(data, length));
      else
        attributes_.mergeExtended(bytesAt(data, length));
      startRun(data + length);
      return data + length;
    }
    case 4:
    case 6:
      endRun();
      attributes_ = pageDefaults_;
      break;
    case 9:
    case 20: endRun(); break;
    case 10:
      // Added before the flush, so an empty line still produces an element holding just the line
      // break.
      run_ += "\r\n";
      endRun();
      break;
    case 14:
    case 32:
      endRun();
      endLink();
      runColour_ = 0;
      sizeClass_ = kSizeBody;
      purpose_ = kPlain;
      break;
    case 18:
      endRun();
      inBitmapSpan_ = false;
      break;
    case 23:
      endRun();
      indentMode_ = 1;
      sizeClass_ = kSizeTitle;
      break;
    case 24:
      endRun();
      indentMode_ = 0;
      sizeClass_ = kSizeBody;
      break;
    case 27:
    case 28:
    case 248:
    case 36:
    case 250:
    case 252:
    case 254:
      endRun();
      purpose_ = kPlain;
      sizeClass_ = kSizeBody;
      if (code == 36 || code == 250) {
        endLink();
        inBitmapSpan_ = false;
        suppressText_ = false;
      }
      if (code == 252) inIconSpan_ = false;
      if (code == 254) endLink();
      // Set after endRun, which would have cleared it. In plain text the next endRun resets it, so
      // the colour lasts for one run.
      runColour_ = kMarkColour;
      break;
    case 34:
      endRun();
      endLink();
      runColour_ = 0;
      sizeClass_ = kSizeBody;
      purpose_ = kPlain;
      indentMode_ = 0;
      break;
    case 247:
      if (page_.size() - data < 4) return kNoData;
      endRun();
      runColour_ = kMarkColour;
      startRun(data + 4);
      return data + 4;
    // Unlike the codes that break out of the switch, this one leaves the pending run going.
    case 255: return data;
    case 13:
    case 253:
    case 17:
    case 19:
    case 25:
    case 251:
    case 33:
    case 35:
    case 249: return handleRecordCode(code, data);
    default: return data;  // an unknown code is skipped; the run goes on
  }
  startRun(data);
  return data;
}

// Changes no state. Each length covers the data after the code byte, and addLink and
// addPictureLink read their fields relying on it.
std::size_t PageParser::recordLength(std::uint8_t code, std::size_t data) const {
  const std::size_t left = page_.size() - data;
  const std::uint8_t flags = left >= 1 ? std::uint8_t(page_[data]) : 0;
  switch (code) {
    case 13:
    case 253: return left >= 8 ? 8 : kNoData;
    case 17: return left >= 9 ? 9 : kNoData;
    case 19: return iconRecordLength(page_, data, left);
    case 251: return left >= 5 ? 5 : kNoData;
    case 25: {
      const std::size_t length = addressLength(page_, data);
      return length == kNoData ? kSkipCode : length;  // not an address: the code is skipped
    }
    case 33:
      if (flags & 16) return left >= 21 ? 21 : kNoData;
      if (left < 9) return kNoData;
      if (const std::size_t bracketed = bracketedLength(page_, data + 9); bracketed != kNoData) return 9 + bracketed;
      return kNoData;
    case 35: return hashRecordLength(page_, data, left);
    case 249: {
      const std::size_t wanted = (flags & 64) ? 14 : 6;
      return left >= wanted ? wanted : kNoData;
    }
    default: return kNoData;
  }
}

std::size_t PageParser::handleRecordCode(std::uint8_t code, std::size_t data) {
  const std::size_t length = recordLength(code, data);
  if (length == kSkipCode) return data;
  if (length == kNoData) return kNoData;
  endRun();
  // The record starts with the code byte, without the 0xFF, so data byte n sits at record[n + 1].
  // A code 13 record is 9 bytes long.
  const std::string record = std::string(1, char(code)) + std::string(bytesAt(data, length));
  if (code == 33 || code == 35 || code == 249)
    addPictureLink(record);
  else
    addLink(record);
  startRun(data + length);
  return data + length;
}

void PageParser::addLink(const std::string& record) {
  switch (std::uint8_t(record[0])) {
    case 13:
    case 253: startLink(record, kLinkText); break;
    case 17:
      sink_.addBitmapLink(record, PictureRef{}, indentMode_);
      // Text up to code 18 becomes link text carrying this record.
      link_ = record;
      inBitmapSpan_ = true;
      break;
    case 19: sink_.addIconLink(record, indentMode_); break;
    case 251:
      sink_.addIconLink(record, indentMode_);
      link_ = record;
      inIconSpan_ = true;
      break;
    case 25: {
      // The record is the reference between "<" and ">", NUL-terminated.
      const std::string_view reference = std::string_view(record).substr(2, record.size() - 3);
      link_ = std::string(1, record[0]) + std::string(reference) + '\0';
      purpose_ = kPictureLink;
      runColour_ = kLinkColour;
      sizeClass_ = kSizeLink;
      const std::string_view label = attributeValue(reference, "text=");
      const std::string_view image = attributeValue(reference, "image=");
      // This also decides whether the text after the code is shown: with a label it becomes link
      // text, without one endRun discards it.
      showLinkText_ = !label.empty();
      if (showLinkText_) {
        const PageFont font = currentFont();
        sink_.addLinkText(label, font.font, font.colour, indentMode_, link_);
      } else if (!image.empty()) {
        sink_.addBitmapLink(link_, namedPicture(image), indentMode_);
      }
      break;
    }
  }
}

void PageParser::addPictureLink(const std::string& record) {
  const std::string_view data = std::string_view(record).substr(1);
  const std::uint8_t flags = std::uint8_t(data[0]);
  switch (std::uint8_t(record[0])) {
    case 33:
      link_ = record;
      purpose_ = kPictureLink;
      runColour_ = kLinkColour;
      sizeClass_ = kSizeLink;
      // Stays in force for later elements until a code such as 34 or 24 sets it back to 0.
      indentMode_ = 1;
      sink_.addBitmapLink(record, (flags & 16) ? PictureRef{} : namedPicture(insideBrackets(data.substr(9))),
                          indentMode_);
      break;
    case 35: {
      PictureRef picture;
      if ((flags & (64 | 32)) && (flags & 16)) {
        std::uint8_t kind = 1;
        picture = hostPicture(kind, 0, readU32(data, 1));
      } else if (flags & (64 | 32)) {
        // These offsets must match lengthAt in hashRecordLength, which has verified that a closed
        // name is there.
        picture = namedPicture(insideBrackets(data.substr((flags & 64) ? 17 : 9)));
      }
      sink_.addBitmapLink(record, picture, indentMode_);
      break;
    }
    case 249: {
      std::uint8_t kind = 1;
      if (flags & (64 | 32)) {
        const PictureRef picture = hostPicture(kind, std::uint8_t(data[1]), readU32(data, 2));
        // Flag 64 wins when both are set. Its link is added even without a picture and hides the
        // text up to code 250 or 36, while flag 32 alone adds nothing when there is no path.
        if (flags & 64) {
          sink_.addBitmapLink(record, picture, indentMode_);
          link_ = record;
          suppressText_ = true;
        } else if (!picture.path.empty()) {
          sink_.addBitmap(picture, indentMode_);
        }
      } else {
        sink_.addBitmapLink(record, PictureRef{}, indentMode_);
        startLink(record, kLinkText);
      }
      break;
    }
  }
}

// Takes the name without its brackets. The name is checked before the host is asked, and an
// unknown folder gives the placeholder instead of a path relative to the working directory.
PictureRef PageParser::namedPicture(std::string_view name) {
  if (!isBarePictureName(name)) return {};
  if (!bookFolderAsked_) {
    bookFolder_ = folderOf(host_.bookPath());
    bookFolderAsked_ = true;
  }
  if (bookFolder_.empty()) return {};
  PictureRef picture;
  picture.path = bookFolder_ + std::string(name);
  return picture;
}

// The host may change kind through the reference; a value other than 1 discards the path it
// returned.
PictureRef PageParser::hostPicture(std::uint8_t& kind, std::uint8_t number, std::uint32_t value) {
  PictureRef picture;
  picture.path = host_.mediaFile(kind, number, value);
  if (kind != 1) picture.path.clear();  // the host says it is no picture
  return picture;
}

}  // namespace entryview
