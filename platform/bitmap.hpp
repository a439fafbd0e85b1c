// A bitmap of 24-bit pixels in memory (what a memory device context would hold), with its
// device-independent form as a metafile's block transfer carries it and as a BMP file holds it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/draw_surface.hpp"

namespace durno::platform {

struct Bitmap {
  std::int32_t width = 0;
  std::int32_t height = 0;
  // Rows from the top, each width x 3 bytes of blue, green, red; no padding.
  std::vector<std::uint8_t> pixels;

  bool empty() const { return width <= 0 || height <= 0; }
  Colour at(std::int32_t x, std::int32_t y) const;  // white outside the bitmap
  void set(std::int32_t x, std::int32_t y, Colour c);  // ignored outside the bitmap
  friend bool operator==(const Bitmap&, const Bitmap&) = default;
};

// A white bitmap of the size (each side within 0 and 32767).
Bitmap makeBitmap(std::int32_t width, std::int32_t height);
// The part of a bitmap within the rectangle, cut to the bitmap (empty when nothing is left).
Bitmap bitmapPart(const Bitmap& source, const Rect& part);

// The device-independent bitmap: a 40-byte info header (bottom-up rows, 24 bits, no
// compression) and the rows padded to 4 bytes.
std::vector<std::uint8_t> deviceIndependentBits(const Bitmap& bitmap);
// Reads such bits back (24 bits, uncompressed, either row order); nullopt when the header or
// the rows do not fit the bytes.
std::optional<Bitmap> readDeviceIndependentBits(std::span<const std::uint8_t> bits);
// A BMP file: the 14-byte file header and the device-independent bits.
std::vector<std::uint8_t> bmpFile(const Bitmap& bitmap);
// The BMP file as a data URI ("data:image/bmp;base64,..."), for documents that embed images.
std::string bmpDataUri(const Bitmap& bitmap);

}  // namespace durno::platform
