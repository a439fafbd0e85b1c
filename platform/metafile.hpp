// Windows metafiles and enhanced metafiles over bytes in memory, written from the published
// record formats.
//
// MetafileRecorder is a memory metafile: a surface that writes what is drawn on it as Windows
// metafile records (logical coordinates, 16-bit) after the 18-byte metafile header. It cannot
// measure text. The records it writes: SETMAPMODE, SETWINDOWORG, SETWINDOWEXT,
// SETVIEWPORTORG, SETVIEWPORTEXT, SETBKMODE, SETTEXTCOLOR, SETBKCOLOR, SAVEDC, RESTOREDC,
// INTERSECTCLIPRECT, CREATEPENINDIRECT, CREATEBRUSHINDIRECT, CREATEFONTINDIRECT,
// SELECTOBJECT, DELETEOBJECT, MOVETO, LINETO, POLYLINE, POLYGON, ARC, ELLIPSE, RECTANGLE,
// TEXTOUT, DIBSTRETCHBLT and EOF. An object is written into the metafile's object table when it is first
// selected (a stock object too) and its slot freed when it is deleted through the recorder.
//
// The players draw metafile bytes onto any surface. A record that would run past the end of
// the data, or a Windows metafile record of size 0, ends the playing; records the player does
// not draw are skipped and counted, in one trace line per picture.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/draw_surface.hpp"

namespace durno::platform {

inline constexpr std::size_t kMetafileHeaderSize = 18;  // the Windows metafile header, bytes

class MetafileRecorder : public DrawSurface {
 public:
  MetafileRecorder();
  ~MetafileRecorder() override;

  // Writes the EOF record and the header and gives the metafile's bits (header and records);
  // the recorder then draws nothing more. A second call gives the same bits.
  std::vector<std::uint8_t> close();
  bool closed() const { return closed_; }

  DrawObject selectObject(DrawObject object) override;
  bool deleteObject(DrawObject object) override;
  MapMode setMapMode(MapMode mode) override;
  Point setWindowOrg(std::int32_t x, std::int32_t y) override;
  std::optional<Size> setWindowExt(std::int32_t cx, std::int32_t cy) override;
  Point setViewportOrg(std::int32_t x, std::int32_t y) override;
  std::optional<Size> setViewportExt(std::int32_t cx, std::int32_t cy) override;
  BackgroundMode setBackgroundMode(BackgroundMode mode) override;
  Colour setTextColour(Colour colour) override;
  Colour setBackgroundColour(Colour colour) override;
  void intersectClip(const Rect& logical) override;
  void saveState() override;
  bool restoreState() override;
  void moveTo(std::int32_t x, std::int32_t y) override;
  void lineTo(std::int32_t x, std::int32_t y) override;
  void polyline(std::span<const Point> points) override;
  void polygon(std::span<const Point> points) override;
  void arc(const Rect& box, Point start, Point end) override;
  void ellipse(const Rect& box) override;
  void rectangle(const Rect& box) override;
  void fillRect(const Rect& box, DrawObject brush) override;
  void textOut(std::int32_t x, std::int32_t y, std::string_view text) override;
  // One DIBSTRETCHBLT record (source copy) holding the part of the bitmap.
  void stretchBlit(const Rect& dest, const Bitmap& source, const Rect& part) override;
  std::optional<std::int32_t> textWidth(std::string_view text) override;
  std::optional<FontMetrics> fontMetrics() override;

 protected:
  void deviceLine(Point, Point) override {}
  void devicePolygon(std::span<const Point>) override {}
  void deviceArc(const Rect&, Point, Point) override {}
  void deviceEllipse(const Rect&) override {}
  void deviceRectangle(const Rect&) override {}
  void deviceFill(const Rect&, const BrushSpec&) override {}
  void deviceText(Point, std::string_view, const DeviceFont&) override {}
  std::optional<double> deviceTextWidth(std::string_view, const DeviceFont&) override;
  std::optional<DeviceFontMetrics> deviceFontMetrics(const DeviceFont&) override;

 private:
  struct Impl;
  Impl* impl_;
  bool closed_ = false;
};

// The 18-byte Windows metafile header.
struct WindowsMetafileHeader {
  std::uint16_t type = 0;        // 1 memory, 2 disk
  std::uint16_t headerWords = 0; // 9
  std::uint16_t version = 0;     // 0x0300
  std::uint32_t sizeWords = 0;   // the whole metafile in 16-bit words, header included
  std::uint16_t objects = 0;     // slots of the object table
  std::uint32_t maxRecordWords = 0;
};
// Reads the header at the start of the bytes; nullopt when fewer than 18 bytes.
std::optional<WindowsMetafileHeader> readWindowsMetafileHeader(std::span<const std::uint8_t> bytes);

struct MetafilePlay {
  bool complete = false;      // the end-of-file record was reached
  std::int32_t played = 0;    // records drawn or applied
  std::int32_t skipped = 0;   // records not drawn (counted in the trace line)
};

// Plays Windows metafile bits (header and records) onto a surface in the surface's own
// mapping, which the metafile's mapping records change as they come (a caller that maps a
// placeable metafile's box onto a rectangle sets the mapping first). The surface's state is
// saved before and restored after.
MetafilePlay playWindowsMetafile(DrawSurface& surface, std::span<const std::uint8_t> bits);

// Plays an enhanced metafile's bytes onto a surface with the picture's frame mapped onto the
// target rectangle (logical units of the surface). Nothing is drawn when the bytes do not
// start with an enhanced-metafile header.
MetafilePlay playEnhancedMetafile(DrawSurface& surface, std::span<const std::uint8_t> bytes,
                                  const Rect& target);
// True when the bytes start with an enhanced-metafile header record.
bool isEnhancedMetafile(std::span<const std::uint8_t> bytes);

}  // namespace durno::platform
