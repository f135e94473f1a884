/*
 * Splits a text in memory at a line feed and copies out one side, or only measures it. Both
 * copying functions end in the same bounds check, and a text without the line feed a function
 * needs is reported as damaged.
 */
#include "plain_record_text.h"

#include <cstring>
#include <string_view>

namespace lexcore {
namespace {

Result<size_t> copyShorterThan(std::string_view part, char* out, size_t capacity) {
  // The `>=` keeps one byte for the NUL: 7 characters need a capacity of 8, and capacity 0 fails
  // even for empty text.
  if (out == nullptr || part.size() >= capacity) {
    return Status(Fault::kTooLarge, "record text does not fit its buffer");
  }
  std::memcpy(out, part.data(), part.size());
  out[part.size()] = '\0';
  return part.size();
}

Status noLineFeed() { return Status(Fault::kDamaged, "record text has no line feed"); }

}  // namespace

Result<size_t> plainHeadword(const char* text, size_t length, char* out, size_t capacity) {
  std::string_view all(text, length);
  size_t start = 0;
  // The line feed is sought after the mark, so "x\n~Aword\n" gives "word".
  if (size_t mark = all.find("~A"); mark != std::string_view::npos) start = mark + 2;
  size_t end = all.find('\n', start);
  if (end == std::string_view::npos) return noLineFeed();
  return copyShorterThan(all.substr(start, end - start), out, capacity);
}

Result<size_t> plainContent(const char* text, size_t length, char* out, size_t capacity) {
  std::string_view all(text, length);
  size_t lineFeed = all.find('\n');
  if (lineFeed == std::string_view::npos) return noLineFeed();
  return copyShorterThan(all.substr(lineFeed + 1), out, capacity);
}

Result<size_t> measurePlainContent(const char* text, size_t length) {
  std::string_view all(text, length);
  size_t lineFeed = all.find('\n');
  if (lineFeed == std::string_view::npos) return noLineFeed();
  // For "ab\ncde" this is 6 - 2 - 1 + 1 = 4: three bytes and the NUL.
  return length - lineFeed - 1 + 1;
}

}  // namespace lexcore
