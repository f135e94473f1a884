/*
 * Turns a Frame into payload bytes and back in one fixed layout. encode writes every field
 * whatever the type, and decode reads them in the same order through a Reader, giving up at the
 * first field that does not fit. A change of order or width in one must be made in the other.
 * decode also rejects leftover bytes, so encoding its result gives the same bytes again.
 */
#include "ipc_protocol.h"

namespace platform::gui::ipc {
namespace {

void put64(std::string& out, std::uint64_t v) {
  for (int i = 0; i < 8; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
}

void put_bytes(std::string& out, const std::string& s) {
  put64(out, s.size());
  out += s;
}

std::string utf16_bytes(const std::u16string& s) {
  std::string out;
  for (char16_t c : s) {
    out.push_back(char(c & 0xFF));
    out.push_back(char(c >> 8));
  }
  return out;
}

class Reader {
 public:
  Reader(const std::uint8_t* d, std::size_t n) : data_(d), size_(n) {}
  bool u64(std::uint64_t& v) {
    // pos_ never passes size_, so this subtraction cannot wrap.
    if (size_ - pos_ < 8) return false;
    v = 0;
    for (int i = 0; i < 8; ++i) v |= std::uint64_t(data_[pos_ + std::size_t(i)]) << (8 * i);
    pos_ += 8;
    return true;
  }
  bool bytes(std::string& s) {
    std::uint64_t n;
    // Compares n with what is left, as pos_ + n could overflow for a huge n.
    if (!u64(n) || n > size_ - pos_) return false;
    s.assign(reinterpret_cast<const char*>(data_ + pos_), std::size_t(n));
    pos_ += std::size_t(n);
    return true;
  }
  bool text(std::u16string& s) {
    std::string b;
    if (!bytes(b) || b.size() % 2) return false;
    s.clear();
    for (std::size_t i = 0; i < b.size(); i += 2)
      s.push_back(char16_t(std::uint8_t(b[i]) | (std::uint8_t(b[i + 1]) << 8)));
    return true;
  }
  bool done() const { return pos_ == size_; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

}  // namespace

// A Frame with empty strings takes 1 + 7 * 8 + 3 * 8 = 81 bytes.
std::string encode(const Frame& f) {
  std::string out;
  out.push_back(char(f.type));
  for (std::uint64_t v : {f.a, f.b, f.c, f.d, f.e, f.f, std::uint64_t(f.flag)}) put64(out, v);
  put_bytes(out, utf16_bytes(f.text));
  put_bytes(out, utf16_bytes(f.text2));
  put_bytes(out, f.bytes);
  return out;
}

std::optional<Frame> decode(const std::uint8_t* data, std::size_t size) {
  if (size < 1 || size > kMaxFrame) return std::nullopt;
  Frame f;
  std::uint8_t t = data[0];
  bool known = (t >= 1 && t <= 9) || t == std::uint8_t(Type::kHoldKey) || t == std::uint8_t(Type::kPointer) ||
               t == std::uint8_t(Type::kReply);
  if (!known) return std::nullopt;
  f.type = Type(t);
  Reader r(data + 1, size - 1);
  std::uint64_t flag = 0;
  if (!r.u64(f.a) || !r.u64(f.b) || !r.u64(f.c) || !r.u64(f.d) || !r.u64(f.e) || !r.u64(f.f) || !r.u64(flag))
    return std::nullopt;
  // Other values would encode back as 1.
  if (flag > 1) return std::nullopt;
  f.flag = flag == 1;
  if (!r.text(f.text) || !r.text(f.text2) || !r.bytes(f.bytes) || !r.done()) return std::nullopt;
  return f;
}

}  // namespace platform::gui::ipc
