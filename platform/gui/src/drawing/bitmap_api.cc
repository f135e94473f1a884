// Bitmaps and block transfers: thin wrappers over Surface, the bitmap
// reader and DeviceContext.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "bmp_image.h"
#include "device_context.h"
#include "gdi_objects.h"
#include "platform/win_gdi.h"

using namespace platform::gui;

// Each side must be 1 to 8192, which bounds the pixel storage one call can ask for; other sizes
// give null.
HBITMAP CreateCompatibleBitmap(HDC, int width, int height) {
  if (width <= 0 || height <= 0 || width > 8192 || height > 8192) return nullptr;
  auto b = std::make_unique<BitmapObject>(width, height, false);
  return adopt(std::move(b));
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bits, const void* data) {
  if (width <= 0 || height <= 0 || width > 8192 || height > 8192 || planes != 1) return nullptr;
  if (bits != 1 && bits != 32) return nullptr;
  auto b = std::make_unique<BitmapObject>(width, height, bits == 1);
  if (data) {
    const auto* src = static_cast<const std::uint8_t*>(data);
    // Rows are padded to 16 bits, as on the device.
    std::size_t stride = bits == 1 ? ((std::size_t(width) + 15) / 16) * 2 : std::size_t(width) * 4;
    // In a 1-bit row the leftmost pixel is the high bit: 17 pixels take 4 bytes, and pixel 9 is
    // bit 6 of byte 1. A 32-bit pixel is stored blue, green, red, and its fourth byte is dropped.
    for (int y = 0; y < height; ++y) {
      const std::uint8_t* row = src + stride * std::size_t(y);
      for (int x = 0; x < width; ++x)
        b->surface.row(y)[x] =
            bits == 1 ? (((row[x / 8] >> (7 - x % 8)) & 1) ? 0xFFFFFF : 0)
                      : (std::uint32_t(row[4 * x + 2]) << 16 | std::uint32_t(row[4 * x + 1]) << 8 | row[4 * x]);
    }
  }
  return adopt(std::move(b));
}

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* info, UINT, void** bits, void*, DWORD) {
  if (!info) return nullptr;
  int w = info->bmiHeader.biWidth, h = std::abs(info->bmiHeader.biHeight);
  if (w <= 0 || h <= 0 || w > 8192 || h > 8192) return nullptr;
  auto b = std::make_unique<BitmapObject>(w, h, false);
  // The caller gets the surface's own pixel storage, not a copy, so what it writes there is what
  // later transfers from this bitmap read.
  if (bits) *bits = b->surface.data();
  return adopt(std::move(b));
}

HBITMAP CreateBitmapFromFileImage(const void* data, std::size_t size) {
  if (!data) return nullptr;
  BmpResult r = read_bmp_file(static_cast<const std::uint8_t*>(data), size);
  if (!r.surface) return nullptr;
  // The 1x1 surface is a placeholder, replaced by the decoded one on the next line; only the
  // monochrome flag has to be right here.
  auto b = std::make_unique<BitmapObject>(1, 1, r.surface->monochrome());
  b->surface = std::move(*r.surface);
  return adopt(std::move(b));
}

HBITMAP LoadBitmapFile(const char* hostPath) {
  if (!hostPath) return nullptr;
  std::ifstream in(hostPath, std::ios::binary);
  if (!in) return nullptr;
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return CreateBitmapFromFileImage(bytes.data(), bytes.size());
}

namespace {

// Pixels are 0xRRGGBB with a zero top byte. The inverting codes mask with 0xFFFFFF to keep it so,
// since pixels are compared as whole values elsewhere. An unlisted code acts as SRCCOPY.
std::uint32_t apply_rop(DWORD rop, std::uint32_t d, std::uint32_t s, std::uint32_t pattern) {
  switch (rop) {
    case SRCCOPY: return s;
    case SRCPAINT: return d | s;
    case SRCAND: return d & s;
    case SRCINVERT: return d ^ s;
    case NOTSRCCOPY: return ~s & 0xFFFFFF;
    case DSTINVERT: return ~d & 0xFFFFFF;
    case PATCOPY: return pattern;
    case BLACKNESS: return 0;
    case WHITENESS: return 0xFFFFFF;
    default: return s;
  }
}

// Must name exactly the codes for which apply_rop ignores s: blit looks up no source DC for them
// and passes 0 as the source pixel.
bool uses_source(DWORD rop) { return rop != DSTINVERT && rop != PATCOPY && rop != BLACKNESS && rop != WHITENESS; }

// A source pixel as the destination sees it: monochrome sources take the
// destination's colours, colour sources drawn into monochrome compare with
// the source's background colour.
std::uint32_t convert(std::uint32_t s, const Surface& src, const DeviceContext& src_dc, const DeviceContext& dst_dc) {
  if (src.monochrome() && !dst_dc.target()->monochrome())
    return s ? to_pixel(dst_dc.bk_color) : to_pixel(dst_dc.text_color);
  // The source's background colour becomes white and every other colour black, which is how a mask
  // is made from a colour picture.
  if (!src.monochrome() && dst_dc.target()->monochrome()) return s == to_pixel(src_dc.bk_color) ? 0xFFFFFF : 0;
  return s;
}

// Shared by all the transfers below. It snapshots the source, limits the target to the surface and
// the clip, then scales, converts and combines pixel by pixel. A non-null transparent names a
// source colour that leaves the destination untouched.
BOOL blit(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, int sw, int sh, DWORD rop,
          const COLORREF* transparent) {
  DeviceContext* d = live_dc(dst);
  if (!d || w <= 0 || h <= 0) return FALSE;
  DeviceContext* s = nullptr;
  if (uses_source(rop)) {
    s = live_dc(src);
    if (!s || sw <= 0 || sh <= 0) return FALSE;
  }
  // Copy the source rectangle first: source and destination may overlap.
  std::vector<std::uint32_t> source;
  if (s) {
    source.resize(std::size_t(sw) * std::size_t(sh), 0);
    Surface& ss = *s->target();
    for (int j = 0; j < sh; ++j)
      for (int i = 0; i < sw; ++i) {
        int px = s->sx(sx + i), py = s->sy(sy + j);
        // Source points outside the surface keep the 0 from resize, so they act as black instead
        // of being read out of bounds.
        if (ss.bounds().contains(px, py)) source[std::size_t(j) * std::size_t(sw) + std::size_t(i)] = ss.pixel(px, py);
      }
  }
  Surface& ds = *d->target();
  std::uint32_t pattern = to_pixel(d->brush().color);
  Rect target = Rect{d->sx(x), d->sy(y), d->sx(x + w), d->sy(y + h)}.intersect(ds.bounds());
  for (const Rect& c : d->clip().rects()) {
    Rect i = c.intersect(target);
    for (int py = i.top; py < i.bottom; ++py)
      for (int px = i.left; px < i.right; ++px) {
        std::uint32_t sp = 0;
        if (s) {
          // Nearest-pixel scaling: with sw 2 and w 4, offsets 0, 1, 2, 3 read columns 0, 0, 1, 1.
          // Offsets count from the unclipped origin, so clipping does not shift the picture, and
          // long long keeps the product from overflowing.
          int u = int((long long)(px - d->sx(x)) * sw / w), v = int((long long)(py - d->sy(y)) * sh / h);
          sp = source[std::size_t(v) * std::size_t(sw) + std::size_t(u)];
          // Compared before convert, because the key colour refers to the source's own pixels, not
          // to the colours they take on in the destination.
          if (transparent && sp == to_pixel(*transparent)) continue;
          sp = convert(sp, *s->target(), *s, *d);
        }
        std::uint32_t out = apply_rop(rop, ds.row(py)[px], sp, pattern);
        // A monochrome surface holds only 0 and 0xFFFFFF, so any nonzero result, such as a
        // coloured brush under PATCOPY, is stored as white.
        if (ds.monochrome()) out = out ? 0xFFFFFF : 0;
        ds.row(py)[px] = out;
      }
  }
  return TRUE;
}

}  // namespace

BOOL BitBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, DWORD rop) {
  return blit(dst, x, y, w, h, src, sx, sy, w, h, rop, nullptr);
}

BOOL StretchBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, int sw, int sh, DWORD rop) {
  return blit(dst, x, y, w, h, src, sx, sy, sw, sh, rop, nullptr);
}

BOOL PatBlt(HDC hdc, int x, int y, int w, int h, DWORD rop) {
  // Unlisted codes count as using a source, so they are refused here too; the null source and zero
  // source size below are therefore never read.
  if (uses_source(rop)) return FALSE;
  return blit(hdc, x, y, w, h, nullptr, 0, 0, 0, 0, rop, nullptr);
}

BOOL TransparentImage(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, int sw, int sh,
                      COLORREF transparent) {
  return blit(dst, x, y, w, h, src, sx, sy, sw, sh, SRCCOPY, &transparent);
}
