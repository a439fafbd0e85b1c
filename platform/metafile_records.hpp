// Inside the metafile players and the recorder: the record numbers of the published Windows
// metafile and enhanced metafile formats, a reader of little-endian values that answers 0
// outside its bytes, and the placing of a text by the text alignment.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/draw_surface.hpp"

namespace durno::platform::metafile {

// Windows metafile functions.
inline constexpr std::uint16_t kEof = 0x0000;
inline constexpr std::uint16_t kSaveDc = 0x001E;
inline constexpr std::uint16_t kCreatePalette = 0x00F7;
inline constexpr std::uint16_t kSetBkMode = 0x0102;
inline constexpr std::uint16_t kSetMapMode = 0x0103;
inline constexpr std::uint16_t kRestoreDc = 0x0127;
inline constexpr std::uint16_t kSelectObject = 0x012D;
inline constexpr std::uint16_t kSetTextAlign = 0x012E;
inline constexpr std::uint16_t kDibCreatePatternBrush = 0x0142;
inline constexpr std::uint16_t kDeleteObject = 0x01F0;
inline constexpr std::uint16_t kCreatePatternBrush = 0x01F9;
inline constexpr std::uint16_t kSetBkColor = 0x0201;
inline constexpr std::uint16_t kSetTextColor = 0x0209;
inline constexpr std::uint16_t kSetWindowOrg = 0x020B;
inline constexpr std::uint16_t kSetWindowExt = 0x020C;
inline constexpr std::uint16_t kSetViewportOrg = 0x020D;
inline constexpr std::uint16_t kSetViewportExt = 0x020E;
inline constexpr std::uint16_t kLineTo = 0x0213;
inline constexpr std::uint16_t kMoveTo = 0x0214;
inline constexpr std::uint16_t kCreatePenIndirect = 0x02FA;
inline constexpr std::uint16_t kCreateFontIndirect = 0x02FB;
inline constexpr std::uint16_t kCreateBrushIndirect = 0x02FC;
inline constexpr std::uint16_t kPolygon = 0x0324;
inline constexpr std::uint16_t kPolyline = 0x0325;
inline constexpr std::uint16_t kIntersectClipRect = 0x0416;
inline constexpr std::uint16_t kEllipse = 0x0418;
inline constexpr std::uint16_t kRectangle = 0x041B;
inline constexpr std::uint16_t kTextOut = 0x0521;
inline constexpr std::uint16_t kPolyPolygon = 0x0538;
inline constexpr std::uint16_t kRoundRect = 0x061C;
inline constexpr std::uint16_t kCreateRegion = 0x06FF;
inline constexpr std::uint16_t kArc = 0x0817;
inline constexpr std::uint16_t kDibStretchBlt = 0x0B41;
inline constexpr std::uint32_t kSourceCopy = 0x00CC0020;
inline constexpr std::uint16_t kExtTextOut = 0x0A32;

inline constexpr std::uint16_t kMemoryMetafile = 1;
inline constexpr std::uint16_t kBrushSolid = 0;
inline constexpr std::uint16_t kBrushNull = 1;
inline constexpr std::uint16_t kBrushHatched = 2;
inline constexpr std::uint16_t kEtoOpaque = 0x0002;
inline constexpr std::uint16_t kEtoClipped = 0x0004;
inline constexpr std::size_t kFaceBytes = 32;

// Text alignment flags.
inline constexpr std::uint32_t kTaUpdateCp = 1;
inline constexpr std::uint32_t kTaHorizontal = 6;  // 0 left, 2 right, 6 centre
inline constexpr std::uint32_t kTaRight = 2;
inline constexpr std::uint32_t kTaCentre = 6;
inline constexpr std::uint32_t kTaVertical = 24;  // 0 top, 8 bottom, 24 baseline
inline constexpr std::uint32_t kTaBottom = 8;
inline constexpr std::uint32_t kTaBaseline = 24;

class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> data) : bytes(data) {}
  std::span<const std::uint8_t> bytes;

  std::uint8_t u8(std::size_t at) const { return at < bytes.size() ? bytes[at] : 0; }
  std::uint16_t u16(std::size_t at) const { return static_cast<std::uint16_t>(u8(at) | (u8(at + 1) << 8)); }
  std::int16_t s16(std::size_t at) const { return static_cast<std::int16_t>(u16(at)); }
  std::uint32_t u32(std::size_t at) const {
    return static_cast<std::uint32_t>(u16(at)) | (static_cast<std::uint32_t>(u16(at + 2)) << 16);
  }
  std::int32_t s32(std::size_t at) const { return static_cast<std::int32_t>(u32(at)); }
  float f32(std::size_t at) const;
};

// Draws a text whose reference point and alignment come from a metafile: turns them into the
// top-left corner of the cell the surface takes (by the measured width and the font's ascent
// and height; what cannot be measured counts 0), and with the update flag draws at the
// current point and moves it along the text.
struct TextPlacement {
  std::uint32_t align = 0;
  void draw(DrawSurface& dc, std::int32_t x, std::int32_t y, std::string_view text) const;
};

// The corners of a rectangle with rounded corners (ellipses of the given width and height).
std::vector<Point> roundedRectangle(const Rect& box, std::int32_t width, std::int32_t height);

}  // namespace durno::platform::metafile
