/*
 * Keeps an index in memory as the very bytes of its file, so loading is a length check and saving
 * writes the string back unchanged. load passes what it read to parse, the edits patch the entries
 * and the header together, and save replaces the file. An edit tests its position before it
 * touches a byte, so a refused edit leaves the image as it was.
 */
#include "user_record_index.h"

#include "platform/file.h"
#include "platform/file_replacement.h"

namespace lexcore {

const char* indexFaultName(IndexFault fault) {
  switch (fault) {
    case IndexFault::kNone: return "no fault";
    case IndexFault::kMissing: return "index file missing";
    case IndexFault::kIo: return "index read or write failed";
    case IndexFault::kTooShort: return "index file shorter than its entry count";
    case IndexFault::kBadPosition: return "index position past the entries";
    case IndexFault::kFull: return "index entry count would overflow";
  }
  return "unknown index fault";
}

IndexFault IndexImage::load(const std::filesystem::path& path, IndexImage& out) {
  auto file = platform::File::open(path, platform::FileAccess::kRead);
  if (!file) {
    const auto fault = file.status().fault();
    const bool missing = fault == platform::Fault::kNotFound || fault == platform::Fault::kInvalidArgument;
    return missing ? IndexFault::kMissing : IndexFault::kIo;
  }
  // One read of the whole file: a main index holds megabytes.
  const auto size = file->size();
  if (!size) return IndexFault::kIo;
  std::string bytes;
  bytes.resize(*size);
  const auto got = file->readAt(0, bytes.data(), bytes.size());
  if (!got) return IndexFault::kIo;
  // A read may return fewer bytes than asked for. Trimming to what arrived lets parse judge the
  // real length instead of the zero fill.
  bytes.resize(*got);
  return parse(std::move(bytes), out);
}

IndexFault IndexImage::parse(std::string_view bytes, IndexImage& out) { return parse(std::string(bytes), out); }

IndexFault IndexImage::parse(std::string&& bytes, IndexImage& out) {
  if (bytes.size() < kHeaderBytes) return IndexFault::kTooShort;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  // The count is held in 64 bits so that 4 * count cannot wrap: 0x40000000 entries would come to 0
  // in 32 bits and pass the length check.
  const uint64_t count = uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
  if (kHeaderBytes + 4 * count > bytes.size()) return IndexFault::kTooShort;
  // count() is worked out from the string's length, so the tail has to go: two entries and four
  // stray bytes would count as (20 - 8) / 4 = 3.
  bytes.resize(kHeaderBytes + 4 * count);
  out.bytes_ = std::move(bytes);
  return IndexFault::kNone;
}

void IndexImage::put(uint64_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes_[at + i] = static_cast<char>(value >> (8 * i));
}

IndexFault IndexImage::insert(uint32_t position, uint32_t entry, uint32_t size) {
  const uint32_t n = count();
  if (position > n) return IndexFault::kBadPosition;
  if (n == UINT32_MAX) return IndexFault::kFull;
  bytes_.insert(kHeaderBytes + 4ull * position, 4, '\0');
  put(kHeaderBytes + 4ull * position, entry);
  // The string's growth already changed count(); the header needs its own update, or parse would
  // drop the last entry after a save.
  put(0, n + 1);
  raiseLargest(size);
  return IndexFault::kNone;
}

IndexFault IndexImage::remove(uint32_t position) {
  const uint32_t n = count();
  if (position >= n) return IndexFault::kBadPosition;
  bytes_.erase(kHeaderBytes + 4ull * position, 4);
  // The image knows no record lengths besides the largest, so that stays and may now exceed what
  // the remaining entries need.
  put(0, n - 1);
  return IndexFault::kNone;
}

IndexFault IndexImage::overwrite(uint32_t position, uint32_t entry) {
  if (position >= count()) return IndexFault::kBadPosition;
  put(kHeaderBytes + 4ull * position, entry);
  return IndexFault::kNone;
}

void IndexImage::raiseLargest(uint32_t size) {
  if (size > largest()) put(4, size);
}

IndexFault IndexImage::save(const std::filesystem::path& path) const {
  return platform::replaceFileContent(path, bytes_).ok() ? IndexFault::kNone : IndexFault::kIo;
}

}  // namespace lexcore
