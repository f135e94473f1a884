// The frames that processes of the suite exchange about their windows, over
// per-user Unix sockets ("<runtime folder>/windows/<pid>.sock").
//
// A frame is a 32-bit little-endian payload length (at most kMaxFrame)
// followed by the payload: a type byte, then the fields of that type as
// 64-bit little-endian integers and length-prefixed byte strings. Every
// request gets exactly one reply frame on the same connection. The decoder
// checks every length against what is left and rejects what does not fit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform::gui::ipc {

constexpr std::size_t kMaxFrame = 1 << 22;

enum class Type : std::uint8_t {
  kFind = 1,      // text: class name; text2: title; flag: title given -> reply: a = window id or 0
  kSend = 2,      // a: window id, b: message, c: wParam, d: lParam, e: sender id,
                  // flag: copy data present (f: dwData, bytes) -> reply: a = result
  kPost = 3,      // as kSend, no result -> reply: a = 1 when queued
  kInfo = 4,      // a: window id -> reply: a = exists, text: class, text2: title
  kToFront = 5,   // a: window id -> reply: a = done
  kKey = 6,       // a: virtual key (down, char, up) -> reply: a = 1
  kChars = 7,     // text: UTF-16 characters -> reply: a = 1
  kDescribe = 8,  // -> reply: bytes = UTF-8 window tree
  kCapture = 9,   // a: window id (0 = the active frame's screen), text: host path of a PNG -> reply: a = written
  kHoldKey = 20,  // a: virtual key, b: 1 down / 0 up -> reply: a = 1
  kPointer = 21,  // a: driver::Pointer, b: x, c: y on the active frame's phone screen -> reply: a = 1
  kReply = 100,
};

struct Frame {
  Type type = Type::kReply;
  std::uint64_t a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
  bool flag = false;
  std::u16string text, text2;
  std::string bytes;
};

std::string encode(const Frame& f);  // the payload, without the length prefix
// Decodes a payload; nullopt when it is malformed.
std::optional<Frame> decode(const std::uint8_t* data, std::size_t size);

}  // namespace platform::gui::ipc
