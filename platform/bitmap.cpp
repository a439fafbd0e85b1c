#include "platform/bitmap.hpp"

#include <algorithm>

namespace durno::platform {

namespace {

constexpr std::int32_t kMostPixels = 32767;
constexpr std::size_t kInfoHeader = 40;
constexpr std::size_t kFileHeader = 14;

std::size_t stride(std::int32_t width) { return (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4; }

void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}
std::uint32_t get32(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
         (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t get16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

}  // namespace

Colour Bitmap::at(std::int32_t x, std::int32_t y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return kWhite;
  const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
  if (i + 2 >= pixels.size()) return kWhite;
  return {pixels[i + 2], pixels[i + 1], pixels[i]};
}

void Bitmap::set(std::int32_t x, std::int32_t y, Colour c) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
  if (i + 2 >= pixels.size()) return;
  pixels[i] = c.blue;
  pixels[i + 1] = c.green;
  pixels[i + 2] = c.red;
}

void DrawSurface::stretchBlit(const Rect& dest, const Bitmap& source, const Rect& part) {
  deviceImage(toDevice(dest), source, part);
}

void DrawSurface::deviceImage(const Rect& box, const Bitmap&, const Rect&) { deviceRectangle(box); }

Bitmap makeBitmap(std::int32_t width, std::int32_t height) {
  Bitmap b;
  b.width = std::clamp(width, 0, kMostPixels);
  b.height = std::clamp(height, 0, kMostPixels);
  b.pixels.assign(static_cast<std::size_t>(b.width) * static_cast<std::size_t>(b.height) * 3, 0xFF);
  return b;
}

Bitmap bitmapPart(const Bitmap& source, const Rect& part) {
  const std::int32_t left = std::clamp(std::min(part.left, part.right), 0, source.width);
  const std::int32_t right = std::clamp(std::max(part.left, part.right), 0, source.width);
  const std::int32_t top = std::clamp(std::min(part.top, part.bottom), 0, source.height);
  const std::int32_t bottom = std::clamp(std::max(part.top, part.bottom), 0, source.height);
  Bitmap out = makeBitmap(right - left, bottom - top);
  for (std::int32_t y = 0; y < out.height; ++y)
    for (std::int32_t x = 0; x < out.width; ++x) out.set(x, y, source.at(left + x, top + y));
  return out;
}

std::vector<std::uint8_t> deviceIndependentBits(const Bitmap& bitmap) {
  const std::int32_t w = std::clamp(bitmap.width, 0, kMostPixels);
  const std::int32_t h = std::clamp(bitmap.height, 0, kMostPixels);
  const std::size_t row = stride(w);
  std::vector<std::uint8_t> out;
  out.reserve(kInfoHeader + row * static_cast<std::size_t>(h));
  put32(out, static_cast<std::uint32_t>(kInfoHeader));
  put32(out, static_cast<std::uint32_t>(w));
  put32(out, static_cast<std::uint32_t>(h));  // positive: the bottom row first
  put16(out, 1);                              // planes
  put16(out, 24);                             // bits per pixel
  put32(out, 0);                              // no compression
  put32(out, static_cast<std::uint32_t>(row * static_cast<std::size_t>(h)));
  put32(out, 3780);  // 96 per inch, in pixels per metre
  put32(out, 3780);
  put32(out, 0);
  put32(out, 0);
  for (std::int32_t y = h - 1; y >= 0; --y) {
    const std::size_t start = out.size();
    for (std::int32_t x = 0; x < w; ++x) {
      const Colour c = bitmap.at(x, y);
      out.push_back(c.blue);
      out.push_back(c.green);
      out.push_back(c.red);
    }
    out.resize(start + row, 0);
  }
  return out;
}

std::optional<Bitmap> readDeviceIndependentBits(std::span<const std::uint8_t> bits) {
  if (bits.size() < kInfoHeader) return std::nullopt;
  const std::uint32_t size = get32(bits, 0);
  if (size < kInfoHeader || size > bits.size()) return std::nullopt;
  const auto w = static_cast<std::int32_t>(get32(bits, 4));
  const auto h = static_cast<std::int32_t>(get32(bits, 8));
  if (get16(bits, 14) != 24 || get32(bits, 16) != 0) return std::nullopt;
  if (w < 0 || w > kMostPixels || h == 0 || h < -kMostPixels || h > kMostPixels) return std::nullopt;
  const std::int32_t rows = h < 0 ? -h : h;
  const std::size_t row = stride(w);
  if (w > 0 && (bits.size() - size) / row < static_cast<std::size_t>(rows)) return std::nullopt;
  Bitmap out = makeBitmap(w, rows);
  for (std::int32_t r = 0; r < rows; ++r) {
    const std::int32_t y = h > 0 ? rows - 1 - r : r;
    const std::size_t at = size + static_cast<std::size_t>(r) * row;
    for (std::int32_t x = 0; x < w; ++x) {
      const std::size_t p = at + static_cast<std::size_t>(x) * 3;
      out.set(x, y, {bits[p + 2], bits[p + 1], bits[p]});
    }
  }
  return out;
}

std::vector<std::uint8_t> bmpFile(const Bitmap& bitmap) {
  const std::vector<std::uint8_t> dib = deviceIndependentBits(bitmap);
  std::vector<std::uint8_t> out;
  out.reserve(kFileHeader + dib.size());
  out.push_back('B');
  out.push_back('M');
  put32(out, static_cast<std::uint32_t>(kFileHeader + dib.size()));
  put32(out, 0);
  put32(out, static_cast<std::uint32_t>(kFileHeader + kInfoHeader));
  out.insert(out.end(), dib.begin(), dib.end());
  return out;
}

std::string bmpDataUri(const Bitmap& bitmap) {
  static const char* kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  const std::vector<std::uint8_t> bytes = bmpFile(bitmap);
  std::string out = "data:image/bmp;base64,";
  out.reserve(out.size() + (bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::uint32_t n = (static_cast<std::uint32_t>(bytes[i]) << 16) |
                            (i + 1 < bytes.size() ? static_cast<std::uint32_t>(bytes[i + 1]) << 8 : 0u) |
                            (i + 2 < bytes.size() ? static_cast<std::uint32_t>(bytes[i + 2]) : 0u);
    out += kDigits[(n >> 18) & 63];
    out += kDigits[(n >> 12) & 63];
    out += i + 1 < bytes.size() ? kDigits[(n >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kDigits[n & 63] : '=';
  }
  return out;
}

}  // namespace durno::platform
