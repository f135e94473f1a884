/*
 * Decodes the record a word handle is positioned on, assembles it into entry text kept in the
 * handle, and cuts or looks up parts of that text. contentPart and contentExists both go through
 * ensureContent, which does the work once and takes a non-zero content length as proof that the
 * text is present. Code that moves the handle must therefore have that length at zero before the
 * next request, or the former entry is returned.
 */
#include "content_access.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

#include "content_assembly.h"
#include "huffman_decoder.h"
#include "plain_record_text.h"

namespace lexcore {
namespace {

constexpr uint32_t kMemoPart = 0xFF000000u;

// Maps the top byte of a content identifier to a part. 0xFF has no entry, so a memo that could not
// be given ends as an unknown part in the special dictionaries.
std::optional<ContentPart> partOf(uint32_t top) {
  switch (top) {
    case 0x00:
    case 0x01: return ContentPart::kMain;
    case 0x81: return ContentPart::kWordForms;
    case 0x82: return ContentPart::kY;
    case 0x84: return ContentPart::kSynonyms;
    default: return std::nullopt;
  }
}

// The decoded text of the current record, with the closing line feed.
Result<std::string> decodedRecord(WordHandle& word) {
  // The record's own set selects the decoding, while assembly later uses the identifier of the
  // handle's dictionary.
  const DictionaryId recordId = word.recordId();
  const auto* record = word.record();
  const size_t length = word.recordLength();
  std::string text;
  if (isChunkedSet(recordId)) {
    const auto* chars = reinterpret_cast<const char*>(record);
    text.resize(length + 1);
    auto got = plainContent(chars, length, text.data(), text.size());
    if (!got) return got.status();
    text.resize(*got);
  } else {
    const DecodingTables* tables = word.dict().tablesFor(recordId);
    if (!tables) return Status(Fault::kNotFound, "no decoding tables for the record's set");
    auto measured = measureContent(*tables, record, length);
    if (!measured) return measured.status();
    // Room as the device sized it: twice the larger of the coded record and
    // the decoded length plus 10.
    const size_t working = 2 * std::max<size_t>(*measured + 10, word.recordCapacity());
    // With 100 measured bytes and a capacity of 80, working is 220: the buffer has 222 bytes and
    // the decoder is told 221.
    text.resize(working + 2);
    auto got = decodeContent(*tables, record, length, text.data(), working + 1);
    if (!got) return got.status();
    text.resize(*got);
  }
  text.push_back('\n');
  return text;
}

}  // namespace

// A decoding failure returns before the handle's buffer or length is touched.
Status ensureContent(WordHandle& word) {
  if (word.contentLength() != 0) return Status();
  if (word.index() == kNotPositioned) return Status(Fault::kInvalid, "handle not positioned");
  Result<std::string> decoded = decodedRecord(word);
  if (!decoded) return decoded.status();
  const std::string content = assembleContent(*decoded, word.dict().id());
  auto& buffer = word.content();
  // The buffer only grows, so it may be larger than the text; readers must take the end from
  // contentLength, not from its size. Clearing first leaves resize no old bytes to carry over.
  if (buffer.size() < content.size() + 1) {
    buffer.clear();
    buffer.resize(content.size() + 1);
  }
  std::memcpy(buffer.data(), content.data(), content.size());
  buffer[content.size()] = '\0';
  // Set last, because a non-zero length marks the text as complete.
  word.setContentLength(static_cast<uint32_t>(content.size()));
  return Status();
}

namespace {

bool memoPart(WordHandle& word, std::string& out) {
  if (word.memoLength() == 0) return false;
  std::string_view text;
  if (!memoText(std::string_view(word.memo().data(), word.memoLength()), text)) return false;
  out.assign(text);
  return true;
}

}  // namespace

bool contentPart(WordHandle& word, uint32_t contentId, std::string& out, size_t memoLimit) {
  out.clear();
  const DictionaryId id = word.dict().id();
  // The memo is tried first and needs no entry text. Its size must stay strictly below memoLimit.
  if (contentId == (id | kMemoPart) && memoPart(word, out) && out.size() < memoLimit) return true;
  // An oversized memo has already been copied into out and must not leak into the result.
  out.clear();
  // A memo that cannot be given counts as an unknown part from here on.
  const bool special = isSpecialDictionaryNumber(id);
  std::optional<ContentPart> part;
  // Unknown identifiers are refused here, before any decoding is done.
  if (special) {
    if (dictionaryNumber(contentId) != dictionaryNumber(id)) return false;
    part = partOf(contentId >> 24);
    if (!part) return false;
  }
  if (!ensureContent(word).ok()) return false;
  const std::string_view content(word.content().data(), word.contentLength());
  if (!special) {
    out.assign(content);
    return true;
  }
  return cutContentPart(content, *part, out);
}

// The whole entry and the memo are answered without decoding; only the marked parts need the
// assembled text.
bool contentExists(WordHandle& word, uint32_t contentId) {
  const DictionaryId id = word.dict().id();
  if (contentId == id) return true;
  if (contentId == (id | kMemoPart)) return word.memoLength() != 0;
  if ((contentId & 0x00FFFFFFu) != id) return false;
  if (!isSpecialDictionaryNumber(id)) return false;
  std::string_view marker;
  // Each marker includes the line break before it, so the same characters in the middle of a line
  // do not count.
  switch (contentId >> 24) {
    case 0x81: marker = "\r\n~O"; break;
    case 0x82: marker = "\r\n~Y"; break;
    case 0x84: marker = "\r\n~*"; break;
    default: return false;
  }
  if (!ensureContent(word).ok()) return false;
  const std::string_view content(word.content().data(), word.contentLength());
  return content.find(marker) != std::string_view::npos;
}

}  // namespace lexcore
