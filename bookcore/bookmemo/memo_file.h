// The memo file of the BookMemo stand-in: the memos of book "X.ebd" live in
// the text file "X.memo" beside it. A line "[page N]" starts the memo of
// book page N; the lines after it, up to the next "[page N]" line or the end,
// are the memo's text, joined with "\r\n" (bytes are kept as they are, in
// the book's code page). Lines starting with "#" before the first memo are
// comments. A page named twice keeps its first memo.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace bookmemo {

class MemoFile {
 public:
  // The memo file beside the book at `bookPath`; empty when it is missing
  // or unreadable.
  static MemoFile forBook(const std::filesystem::path& bookPath);
  static MemoFile parse(const std::string& text);

  // The memo of the book page, if any.
  std::optional<std::string> memo(uint32_t page) const;

 private:
  std::map<uint32_t, std::string> memos_;
};

// "X.ebd" -> "X.memo".
std::filesystem::path memoPathFor(const std::filesystem::path& bookPath);

}  // namespace bookmemo
