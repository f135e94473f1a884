/*
 * Reads and writes owner-word files, which carry a user's own words and memos for a dictionary.
 * Reading walks the sections by their sizes, takes the first one for the wanted dictionary and
 * parses its entries, user words before memos. Writing produces a file with a single section from
 * two lists. Both directions share the entry layout: a length and word field, then a length and
 * text, or a lone zero for an empty entry.
 */
#include "owner_word_file.h"

#include "little_endian_fields.h"

namespace lexcore {
namespace {

// Magic, version, section count and total file size, 4 bytes each.
constexpr size_t kFileHeader = 16;
// Dictionary, user word count, memo count and section size, 4 bytes each; the size includes this
// header.
constexpr size_t kSectionHeader = 16;

// Reads one entry at `at` inside `section`, advancing `at`.
OwnerWordFault parseEntry(std::string_view section, size_t& at, OwnerWordEntry& entry) {
  // `at` moves only after a check that the bytes are there, so it stays within the section and
  // this subtraction cannot wrap.
  if (section.size() - at < 4) return OwnerWordFault::kEntryPastSection;
  const uint32_t field = u32At(section, at);
  at += 4;
  // An empty entry is just this zero: no text length follows, and the next entry starts right
  // after it.
  if (field == 0) {
    entry.empty = true;
    return OwnerWordFault::kNone;
  }
  if (field > kOwnerWordMaxField) return OwnerWordFault::kWordTooLong;
  if (section.size() - at < field) return OwnerWordFault::kEntryPastSection;
  const std::string_view word_field = section.substr(at, field);
  // Without a NUL, find returns npos and the whole field becomes the word.
  entry.word.assign(word_field.substr(0, word_field.find('\0')));
  at += field;
  if (section.size() - at < 4) return OwnerWordFault::kEntryPastSection;
  const uint32_t length = u32At(section, at);
  at += 4;
  // The stored length counts the closing NUL, so "abc" has length 4 and even an empty text would
  // have 1.
  if (length == 0) return OwnerWordFault::kEmptyText;
  if (section.size() - at < length) return OwnerWordFault::kEntryPastSection;
  const std::string_view text = section.substr(at, length);
  // The stored NUL ends the text; anything after an earlier NUL is not text.
  entry.text.assign(text.substr(0, text.find('\0')));
  at += length;
  return OwnerWordFault::kNone;
}

// `bytes` must be exactly one section and hold at least its 16-byte header, which the caller has
// checked.
OwnerWordFault parseSection(std::string_view bytes, OwnerWordSection& section) {
  section.dictionary = u32At(bytes, 0);
  section.user_words = u32At(bytes, 4);
  section.memos = u32At(bytes, 8);
  // Added in 64 bits, since two 32-bit counts such as 0xFFFFFFFF and 1 would otherwise wrap to 0
  // and pass the check below. A 24-byte section has room for (24 - 16) / 4 = 2 entries at most.
  const uint64_t total = uint64_t(section.user_words) + section.memos;
  // Every entry takes at least its 4-byte length, so a count the section
  // cannot hold is rejected before any allocation.
  if (total > (bytes.size() - kSectionHeader) / 4) return OwnerWordFault::kEntryPastSection;
  section.entries.reserve(total);
  size_t at = kSectionHeader;
  for (uint64_t i = 0; i < total; ++i) {
    OwnerWordEntry entry;
    // Entries carry no kind of their own; the position alone tells a memo from a user word.
    entry.memo = i >= section.user_words;
    if (auto f = parseEntry(bytes, at, entry); f != OwnerWordFault::kNone) return f;
    section.entries.push_back(std::move(entry));
  }
  return OwnerWordFault::kNone;
}

}  // namespace

const char* ownerWordFaultName(OwnerWordFault fault) {
  switch (fault) {
    case OwnerWordFault::kNone: return "no fault";
    case OwnerWordFault::kTooShort: return "owner-word file cut off inside a header";
    case OwnerWordFault::kBadMagic: return "owner-word file lacks its FWOS magic";
    case OwnerWordFault::kBadVersion: return "owner-word file version is not 1";
    case OwnerWordFault::kNoSections: return "owner-word file has no sections";
    case OwnerWordFault::kSizeMismatch: return "owner-word file size differs from its header";
    case OwnerWordFault::kBadSectionSize: return "owner-word section size does not fit the file";
    case OwnerWordFault::kNoSection: return "owner-word file has no section for the dictionary";
    case OwnerWordFault::kEntryPastSection: return "owner-word entry runs past its section";
    case OwnerWordFault::kWordTooLong: return "owner-word word field longer than 132 bytes";
    case OwnerWordFault::kEmptyText: return "owner-word entry text is empty";
  }
  // Reached only for a value outside the enumeration. The switch has no default, so a compiler can
  // warn when a new fault lacks a text.
  return "unknown owner-word fault";
}

OwnerWordFault parseOwnerWordFile(std::string_view file, uint32_t dictionary, OwnerWordSection& section) {
  // Cleared first, so an early failure cannot leave the entries of a previous call behind.
  section = OwnerWordSection{};
  if (file.size() < kFileHeader) return OwnerWordFault::kTooShort;
  if (file.substr(0, 4) != "FWOS") return OwnerWordFault::kBadMagic;
  if (u32At(file, 4) != kOwnerWordVersion) return OwnerWordFault::kBadVersion;
  const uint32_t sections = u32At(file, 8);
  if (sections == 0) return OwnerWordFault::kNoSections;
  if (u32At(file, 12) != file.size()) return OwnerWordFault::kSizeMismatch;
  size_t at = kFileHeader;
  // Ends at the section count or the end of the file, whichever comes first; a count larger than
  // the sections present leads to kNoSection.
  for (uint32_t s = 0; s < sections && at < file.size(); ++s) {
    if (file.size() - at < kSectionHeader) return OwnerWordFault::kTooShort;
    const uint32_t size = u32At(file, at + 12);
    // The lower bound also guarantees that `at` advances, and that the header fields parseSection
    // reads lie inside the section.
    if (size < kSectionHeader || size > file.size() - at) return OwnerWordFault::kBadSectionSize;
    const std::string_view bytes = file.substr(at, size);
    // The top byte, which names the file set, is ignored: 0x7F010301 matches 0x00010301. Sections
    // after the first match are not looked at.
    if ((u32At(bytes, 0) & 0x00FFFFFF) == (dictionary & 0x00FFFFFF)) {
      const auto fault = parseSection(bytes, section);
      // Entries parsed before the fault are dropped, so the caller never gets a partial list; the
      // dictionary and the counts stay as read.
      if (fault != OwnerWordFault::kNone) section.entries.clear();
      return fault;
    }
    at += size;
  }
  return OwnerWordFault::kNoSection;
}

std::string ownerWordEntryBytes(const OwnerWordEntry& entry, bool english_headwords) {
  std::string out;
  // The zero still takes the entry's place, so the counts in the section header hold and later
  // entries keep their positions.
  if (entry.empty || entry.word.empty() || entry.text.empty()) {
    appendU32(out, 0);
    return out;
  }
  // "cat" with an English headword gives a field of 3 + 3 + 1 = 7 bytes; with the text "abc" the
  // entry takes 4 + 7 + 4 + 4 = 19. The reader cuts the word at the first NUL, so the added bytes
  // do not come back.
  std::string field = entry.word;
  field.append(3, '\0');
  if (english_headwords) field.push_back(static_cast<char>(0xB8));
  appendU32(out, static_cast<uint32_t>(field.size()));
  out.append(field);
  appendU32(out, static_cast<uint32_t>(entry.text.size() + 1));
  out.append(entry.text);
  out.push_back('\0');
  return out;
}

std::string buildOwnerWordFile(uint32_t dictionary, const std::vector<OwnerWordEntry>& user_words,
                               const std::vector<OwnerWordEntry>& memos, bool english_headwords) {
  std::string body;
  // User words must come first, because the reader tells the two lists apart by position; the
  // `memo` flag of an entry is not consulted.
  for (const auto& e : user_words) body.append(ownerWordEntryBytes(e, english_headwords));
  for (const auto& e : memos) body.append(ownerWordEntryBytes(e, english_headwords));
  std::string out = "FWOS";
  appendU32(out, kOwnerWordVersion);
  appendU32(out, 1);
  // The file size counts both headers, the section size below only its own: a 19-byte body gives
  // 51 and 35.
  appendU32(out, static_cast<uint32_t>(kFileHeader + kSectionHeader + body.size()));
  appendU32(out, dictionary);
  appendU32(out, static_cast<uint32_t>(user_words.size()));
  appendU32(out, static_cast<uint32_t>(memos.size()));
  appendU32(out, static_cast<uint32_t>(kSectionHeader + body.size()));
  out.append(body);
  return out;
}

}  // namespace lexcore
