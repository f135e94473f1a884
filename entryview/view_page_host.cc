/*
 * Asks the view's parent window for file names with SendMessage, which returns only once the host
 * has answered, so the request and its buffer can be locals; without a view or a parent the answer
 * is an empty string.
 */
#include "view_page_host.h"

#include <cstring>
#include <vector>

#include "EntryViewPage.h"
#include "platform/win_user.h"

namespace entryview {
namespace {

// The NUL-terminated text in `room` bytes (the host may forget the NUL).
std::string boundedText(const char* buffer, std::size_t room) { return std::string(buffer, strnlen(buffer, room)); }

}  // namespace

std::string ParentPageHost::askPath(WPARAM which) {
  HWND parent = view_ ? GetParent(view_) : nullptr;
  if (!parent) return {};
  std::vector<char> record(VIEW_PATH_RECORD_SIZE, '\0');
  SendMessage(parent, VIEW_REQUEST_PATH, which, reinterpret_cast<LPARAM>(record.data()));
  // Only the first VIEW_PATH_ROOM bytes of the record are read as the path.
  return boundedText(record.data(), VIEW_PATH_ROOM);
}

std::string ParentPageHost::bookPath() { return askPath(255); }
std::string ParentPageHost::soundContainer() { return askPath(0); }

std::string ParentPageHost::mediaFile(std::uint8_t& kind, std::uint8_t number, std::uint32_t value) {
  HWND parent = view_ ? GetParent(view_) : nullptr;
  if (!parent) return {};
  std::vector<char> name(VIEW_MEDIA_NAME_ROOM, '\0');
  ViewMediaRequest request{};
  request.kind = kind;
  request.number = number;
  request.value = value;
  request.name = name.data();
  SendMessage(parent, VIEW_REQUEST_MEDIA, 0, reinterpret_cast<LPARAM>(&request));
  // The host's answer may change the kind, and playLinkedSound decides by it whether to play.
  kind = request.kind;
  return boundedText(name.data(), VIEW_MEDIA_NAME_ROOM);
}

}  // namespace entryview
