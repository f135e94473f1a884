#include "memo_file.h"

#include <charconv>

#include "platform/device_path.h"
#include "platform/file.h"

namespace bookmemo {

namespace {

// The page number of a "[page N]" line.
std::optional<uint32_t> pageHeading(std::string_view line) {
  constexpr std::string_view kOpen = "[page ";
  if (line.size() <= kOpen.size() + 1 || line.substr(0, kOpen.size()) != kOpen || line.back() != ']')
    return std::nullopt;
  std::string_view digits = line.substr(kOpen.size(), line.size() - kOpen.size() - 1);
  uint32_t page = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), page);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return page;
}

}  // namespace

std::filesystem::path memoPathFor(const std::filesystem::path& bookPath) {
  std::filesystem::path memo = bookPath;
  memo.replace_extension(".memo");
  return memo;
}

MemoFile MemoFile::forBook(const std::filesystem::path& bookPath) {
  if (bookPath.empty()) return {};  // no book, so no ".memo" of the current folder
  // The device's file system ignored letter case, so "FRUIT.MEMO" serves "Fruit.ebd".
  auto file = platform::File::open(platform::resolveCase(memoPathFor(bookPath)), platform::FileAccess::kRead);
  if (!file) return {};
  auto size = file->size();
  if (!size || *size > (64u << 20)) return {};  // memos are small; refuse a runaway file
  std::string text(*size, '\0');
  auto got = file->readAt(0, text.data(), text.size());
  if (!got) return {};
  text.resize(*got);
  return parse(text);
}

MemoFile MemoFile::parse(const std::string& text) {
  MemoFile result;
  std::optional<uint32_t> current;
  std::string body;
  bool firstLine = true;
  auto finish = [&] {
    if (current) result.memos_.emplace(*current, body);
  };
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    bool last = end == text.size();
    if (auto page = pageHeading(line)) {
      finish();
      current = page;
      body.clear();
      firstLine = true;
    } else if (current && !(last && line.empty())) {
      if (!firstLine) body += "\r\n";
      body += line;
      firstLine = false;
    }
    start = end + 1;
  }
  finish();
  return result;
}

std::optional<std::string> MemoFile::memo(uint32_t page) const {
  auto it = memos_.find(page);
  if (it == memos_.end()) return std::nullopt;
  return it->second;
}

}  // namespace bookmemo
