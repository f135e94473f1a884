/*
 * Reads a block once from left to right, picking out tags in angle brackets until an "end" tag or
 * the end of the bytes. Each closed tag is split into words and "=" signs, its name is matched
 * without regard to ASCII case, and a later headword or picture replaces an earlier one. The
 * headword is copied, but the picture is a view, so the caller's bytes must outlive the result.
 */
#include "tag_block.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace entryview {
namespace {

constexpr std::size_t kMaxTagBytes = 253;
constexpr std::size_t kMaxHeadwordBytes = 287;

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
           return lower(x) == lower(y);
         });
}

// "=" becomes a token of its own, so "len=3" and "len = 3" both give "len", "=", "3".
std::vector<std::string> tokens(const std::string& tag) {
  std::vector<std::string> out;
  std::string current;
  auto flush = [&] {
    if (!current.empty()) out.push_back(current);
    current.clear();
  };
  for (char c : tag) {
    if (c == ' ' || c == '\t')
      flush();
    else if (c == '=') {
      flush();
      out.emplace_back("=");
    } else
      current.push_back(c);
  }
  flush();
  return out;
}

// Value of attribute `name` (name = value), or empty.
std::string attribute(const std::vector<std::string>& parts, std::string_view name) {
  // Starts at 1 to pass over the tag name; the bound guarantees that a value follows the "=".
  for (std::size_t i = 1; i + 2 < parts.size(); ++i)
    if (equalsIgnoringCase(parts[i], name) && parts[i + 1] == "=") return parts[i + 2];
  return {};
}

}  // namespace

TagBlock parseTagBlock(std::string_view block) {
  TagBlock result;
  std::size_t i = 0;
  while (i < block.size()) {
    if (block[i] != '<') {
      ++i;
      continue;
    }
    std::string tag;
    std::size_t j = i + 1;
    bool closed = false;
    for (; j < block.size(); ++j) {
      const char c = block[j];
      if (c == '>') {
        closed = true;
        break;
      }
      // ">" is tested first, so a tag of exactly 253 bytes still closes.
      if (c == '<' || c == '~' || tag.size() >= kMaxTagBytes) break;
      if (c != '\r' && c != '\n') tag.push_back(c);
    }
    if (!closed) {
      // Skipped unread: resume at the next "~" or "<".
      while (j < block.size() && block[j] != '<' && block[j] != '~') ++j;
      i = j;
      continue;
    }
    const std::size_t after = j + 1;
    i = after;
    const std::vector<std::string> parts = tokens(tag);
    if (parts.empty()) continue;
    if (equalsIgnoringCase(parts[0], "end")) break;
    if (equalsIgnoringCase(parts[0], "headword")) {
      std::size_t k = after;
      while (k < block.size() && k - after < kMaxHeadwordBytes && block[k] != '~' && block[k] != '<' &&
             block[k] != '\r' && block[k] != '\n')
        ++k;
      result.headword.assign(block.substr(after, k - after));
    } else if (equalsIgnoringCase(parts[0], "diagram")) {
      const std::string len = attribute(parts, "len");
      std::size_t size = 0;
      auto [end, error] = std::from_chars(len.data(), len.data() + len.size(), size);
      if (error != std::errc() || end != len.data() + len.size() || len.empty()) continue;
      // Subtracting cannot wrap, since after is at most block.size(), whereas after + size could
      // for a huge len.
      if (size > block.size() - after) continue;  // a picture longer than the block is not taken
      result.picture = block.substr(after, size);
      // Jumps over the picture so that a "<" among its bytes is not taken for a tag.
      i = after + size;
    }
  }
  return result;
}

}  // namespace entryview
