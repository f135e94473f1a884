// Book pages in the view: parsing kind-255 content and following the link
// of an element the pointer was released on.
#include <array>

#include "EntryViewPage.h"
#include "byte_fields.h"
#include "file_slice.h"
#include "gdi_text.h"
#include "measuring_dc.h"
#include "page_element_builder.h"
#include "page_parser.h"
#include "picture_loader.h"
#include "platform/win_user.h"
#include "view.h"
#include "view_page_host.h"

namespace entryview {
namespace {

// A record shorter than at + 4 bytes reads as 0, so a cut-off link yields a zero target or offset
// instead of a read past its end. An offset at 5 needs 9 bytes: 5 + 4.
std::uint32_t recordU32(const std::string& record, std::size_t at) {
  return record.size() < at + 4 ? 0 : readU32(record, at);
}
std::uint8_t recordByte(const std::string& record, std::size_t at) {
  return at < record.size() ? std::uint8_t(record[at]) : 0;
}

// Cross-book links are posted as pointers, so their records live in the
// library: a ring the host has 64 posts' time to read.
ViewBookLink* nextBookLinkSlot() {
  // The slots are static, so a posted pointer stays readable after the view is destroyed. Index 63
  // wraps to 0, and a slot is used up even if its post then fails.
  static std::array<ViewBookLink, 64> slots{};
  static std::size_t next = 0;
  ViewBookLink* slot = &slots[next];
  next = (next + 1) % slots.size();
  return slot;
}

}  // namespace

void View::parsePage(const char* page, int size) {
  MeasuringDc dc(window_);
  GdiMeasurer measurer(dc.get(), processGlyphText());
  PageParseOptions options;
  // This is a view into pageFontBlock_, not a copy: the block must not change until the parser is
  // done.
  options.pageFontBlock = std::string_view(reinterpret_cast<const char*>(pageFontBlock_.data()), pageFontBlock_.size());
  options.pageOffset = pageOffset;
  options.dpiY = GetDeviceCaps(dc.get(), LOGPIXELSY);
  if (options.dpiY <= 0) options.dpiY = 96;
  model_.setClient(clientWidth_, clientHeight_);
  BitmapPictureLoader pictures;
  PageElementBuilder builder(model_, measurer, pictures);
  ParentPageHost host(window_);
  PageParser parser(options, builder, host);
  parser.parse(std::string_view(page, std::size_t(size)));
  finishParse(parser.targetElement());
  repaintAll();
}

// A position without an element, or an element without a link record, is ignored.
void View::activatePageLink(int position) {
  const Element* element = model_.elements().at(position);
  if (!element || element->linkRecord.empty()) return;
  const Element link = *element;  // clearing frees the original
  activateLink(link);
}

// Byte 0 picks the action. Kinds 13 and 253 hold the target at byte 1; 33 and 35 have a flag byte
// first, so theirs starts at 2. Byte 13 followed by 42 and 7 as 32-bit values becomes
// followPageLink(42, 7).
void View::activateLink(const Element& element) {
  const std::string& record = element.linkRecord;
  // For kinds 13 and 253 this byte is part of the target, so flags means something only in the
  // cases that test it.
  const std::uint8_t flags = recordByte(record, 1);
  switch (recordByte(record, 0)) {
    case 13: followPageLink(recordU32(record, 1), recordU32(record, 5)); break;
    case 33: followPageLink(recordU32(record, 2), recordU32(record, 6)); break;
    case 35:
      // Without bit 64 the picture is only looked at, never shown.
      if (flags & 64) followPageLink(recordU32(record, 2), recordU32(record, 6));
      break;
    case 253: followBookLink(recordU32(record, 1), recordU32(record, 5), true); break;
    case 249:
      if (flags & 64) {
        followBookLink(recordU32(record, 7), recordU32(record, 11), false);
      } else if (element.kind == ElementKind::kIconLink) {
        playLinkedSound(record);
      } else {
        std::uint8_t kind = (flags & 32) ? 1 : 0;
        // The returned name is dropped here; the request itself is what reaches the host.
        ParentPageHost(window_).mediaFile(kind, recordByte(record, 2), recordU32(record, 3));
      }
      break;
    case 251: playLinkedSound(record); break;
    case 19:
      if (!(flags & 32)) playEmbeddedSound(record);
      break;
    default: break;  // 17 (sound button) and 25 (address) do nothing
  }
}

bool View::postLink(UINT msg, WPARAM wParam, LPARAM lParam) {
  HWND parent = window_ ? GetParent(window_) : nullptr;
  return parent && PostMessage(parent, msg, wParam, lParam);
}

// The post goes first: if it fails, the view keeps its page and its offset.
void View::followPageLink(std::uint32_t target, std::uint32_t offset) {
  if (!postLink(VIEW_NOTIFY_PAGE_LINK, WPARAM(target), LPARAM(offset))) return;
  // The host reads the post later, after the view has cleared itself.
  clear(false);
  pageOffset = int(offset);
  paintSuspended_ = true;
}

// The host gets a pointer into the ring, which it must not free. Without clearFirst the current
// page stays up.
void View::followBookLink(std::uint32_t target, std::uint32_t offset, bool clearFirst) {
  ViewBookLink* link = nextBookLinkSlot();
  link->target = target;
  link->offset = offset;
  if (!postLink(VIEW_NOTIFY_BOOK_LINK, 0, reinterpret_cast<LPARAM>(link))) return;
  if (clearFirst) clear(false);
}

// Byte 1 is the kind, byte 2 the number and bytes 3 to 5 a 24-bit value, lowest byte first.
void View::playLinkedSound(const std::string& record) {
  std::uint8_t kind = recordByte(record, 1);
  const std::uint32_t value = std::uint32_t(recordByte(record, 3)) | std::uint32_t(recordByte(record, 4)) << 8 |
                              std::uint32_t(recordByte(record, 5)) << 16;
  const std::string name = ParentPageHost(window_).mediaFile(kind, recordByte(record, 2), value);
  // The host may have rewritten kind through the reference, so it can be tested only after the
  // call.
  if (name.empty() || kind != 0) return;
  if (const auto bytes = readFileSlice(name, 0, 0)) playSound(*bytes, name);
}

void View::playEmbeddedSound(const std::string& record) {
  const std::string container = ParentPageHost(window_).soundContainer();
  const std::uint32_t offset = recordU32(record, 2), size = recordU32(record, 6);
  // Size 0 has to stop here, because playLinkedSound passes 0 to the same reader for a linked
  // file.
  if (container.empty() || size == 0) return;
  if (const auto bytes = readFileSlice(container, offset, size))
    playSound(*bytes, "embedded@" + std::to_string(offset));
}

}  // namespace entryview
