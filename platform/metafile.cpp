// Windows metafiles: the recorder and the player of Windows metafile bits. The record numbers
// and layouts are those of the published metafile format: every record is a 32-bit size in
// 16-bit words (its 6-byte head included), a 16-bit function number and its parameters, the
// parameters written in the reverse order of the drawing call's arguments.
#include "platform/metafile.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <string>

#include "platform/bitmap.hpp"
#include "platform/engine_link.hpp"
#include "platform/metafile_records.hpp"

namespace durno::platform {

using namespace metafile;

namespace {

std::int16_t clamp16(std::int32_t value) {
  return static_cast<std::int16_t>(std::clamp<std::int32_t>(value, -32768, 32767));
}

std::uint16_t word16(std::int32_t value) { return static_cast<std::uint16_t>(clamp16(value)); }

}  // namespace

// --- Recorder ---

struct MetafileRecorder::Impl {
  std::vector<std::uint16_t> words;  // the records, header not yet in front
  std::uint32_t maxRecordWords = 0;
  std::map<DrawObject, std::uint16_t> slots;  // object -> slot of the metafile's table
  std::vector<bool> slotUsed;
  std::vector<std::uint8_t> bits;  // after close

  void record(std::uint16_t function, std::initializer_list<std::uint16_t> params) {
    std::vector<std::uint16_t> p(params);
    record(function, p);
  }

  void record(std::uint16_t function, const std::vector<std::uint16_t>& params) {
    auto size = static_cast<std::uint32_t>(3 + params.size());
    words.push_back(static_cast<std::uint16_t>(size & 0xFFFF));
    words.push_back(static_cast<std::uint16_t>(size >> 16));
    words.push_back(function);
    words.insert(words.end(), params.begin(), params.end());
    maxRecordWords = std::max(maxRecordWords, size);
  }

  static void colour(std::vector<std::uint16_t>& p, Colour c) {
    p.push_back(static_cast<std::uint16_t>(c.red | (c.green << 8)));
    p.push_back(c.blue);
  }

  std::uint16_t freeSlot() {
    for (std::size_t i = 0; i < slotUsed.size(); ++i) {
      if (!slotUsed[i]) {
        slotUsed[i] = true;
        return static_cast<std::uint16_t>(i);
      }
    }
    slotUsed.push_back(true);
    return static_cast<std::uint16_t>(slotUsed.size() - 1);
  }

  // Writes the object's creation record into the next free slot; false when the handle is
  // not a live object or the table is full.
  bool create(DrawObject object) {
    if (slotUsed.size() >= 0xFFFF && std::find(slotUsed.begin(), slotUsed.end(), false) == slotUsed.end()) {
      return false;
    }
    std::vector<std::uint16_t> p;
    std::uint16_t function = 0;
    if (auto pen = penSpec(object)) {
      function = kCreatePenIndirect;
      p.push_back(static_cast<std::uint16_t>(pen->style));
      p.push_back(word16(pen->width));
      p.push_back(0);
      colour(p, pen->colour);
    } else if (auto brush = brushSpec(object)) {
      function = kCreateBrushIndirect;
      p.push_back(brush->hollow ? kBrushNull : kBrushSolid);
      colour(p, brush->colour);
      p.push_back(0);
    } else if (auto font = fontSpec(object)) {
      function = kCreateFontIndirect;
      p.push_back(word16(font->height));
      p.push_back(word16(font->width));
      p.push_back(word16(font->escapement));
      p.push_back(word16(font->orientation));
      p.push_back(word16(font->weight));
      p.push_back(static_cast<std::uint16_t>((font->italic ? 1 : 0) | ((font->underline ? 1 : 0) << 8)));
      p.push_back(static_cast<std::uint16_t>((font->strikeOut ? 1 : 0) | (font->charSet << 8)));
      p.push_back(static_cast<std::uint16_t>(font->outPrecision | (font->clipPrecision << 8)));
      p.push_back(static_cast<std::uint16_t>(font->quality | (font->pitchAndFamily << 8)));
      std::array<char, kFaceBytes> face{};
      std::copy_n(font->face.begin(), std::min(font->face.size(), face.size() - 1), face.begin());
      for (std::size_t i = 0; i < face.size(); i += 2) {
        p.push_back(static_cast<std::uint16_t>(static_cast<unsigned char>(face[i]) |
                                               (static_cast<unsigned char>(face[i + 1]) << 8)));
      }
    } else {
      return false;
    }
    record(function, p);
    slots[object] = freeSlot();
    return true;
  }

  void box(std::uint16_t function, const Rect& r, std::initializer_list<std::int32_t> before = {}) {
    std::vector<std::uint16_t> p;
    for (std::int32_t v : before) p.push_back(word16(v));
    p.push_back(word16(r.bottom));
    p.push_back(word16(r.right));
    p.push_back(word16(r.top));
    p.push_back(word16(r.left));
    record(function, p);
  }

  void points(std::uint16_t function, std::span<const Point> pts) {
    std::size_t n = std::min<std::size_t>(pts.size(), 32767);
    std::vector<std::uint16_t> p;
    p.reserve(1 + 2 * n);
    p.push_back(static_cast<std::uint16_t>(n));
    for (std::size_t i = 0; i < n; ++i) {
      p.push_back(word16(pts[i].x));
      p.push_back(word16(pts[i].y));
    }
    record(function, p);
  }
};

MetafileRecorder::MetafileRecorder() : impl_(new Impl) {}
MetafileRecorder::~MetafileRecorder() { delete impl_; }

std::vector<std::uint8_t> MetafileRecorder::close() {
  if (closed_) return impl_->bits;
  impl_->record(kEof, {});
  closed_ = true;
  auto total = static_cast<std::uint32_t>(impl_->words.size() + kMetafileHeaderSize / 2);
  std::vector<std::uint16_t> header = {kMemoryMetafile, 9, 0x0300,
                                       static_cast<std::uint16_t>(total & 0xFFFF),
                                       static_cast<std::uint16_t>(total >> 16),
                                       static_cast<std::uint16_t>(impl_->slotUsed.size()),
                                       static_cast<std::uint16_t>(impl_->maxRecordWords & 0xFFFF),
                                       static_cast<std::uint16_t>(impl_->maxRecordWords >> 16),
                                       0};
  auto& bits = impl_->bits;
  bits.reserve(2 * total);
  auto put = [&bits](std::uint16_t w) {
    bits.push_back(static_cast<std::uint8_t>(w & 0xFF));
    bits.push_back(static_cast<std::uint8_t>(w >> 8));
  };
  for (std::uint16_t w : header) put(w);
  for (std::uint16_t w : impl_->words) put(w);
  impl_->words.clear();
  return bits;
}

DrawObject MetafileRecorder::selectObject(DrawObject object) {
  if (closed_) return 0;
  auto found = impl_->slots.find(object);
  if (found == impl_->slots.end()) {
    if (drawObjectKind(object) == DrawObjectKind::None || !impl_->create(object)) return 0;
    found = impl_->slots.find(object);
  }
  DrawObject old = DrawSurface::selectObject(object);
  if (old) impl_->record(kSelectObject, {found->second});
  return old;
}

bool MetafileRecorder::deleteObject(DrawObject object) {
  auto found = impl_->slots.find(object);
  if (found != impl_->slots.end()) {
    if (!closed_) impl_->record(kDeleteObject, {found->second});
    impl_->slotUsed[found->second] = false;
    impl_->slots.erase(found);
  }
  return DrawSurface::deleteObject(object);
}

MapMode MetafileRecorder::setMapMode(MapMode mode) {
  if (!closed_) impl_->record(kSetMapMode, {static_cast<std::uint16_t>(mode)});
  return DrawSurface::setMapMode(mode);
}

Point MetafileRecorder::setWindowOrg(std::int32_t x, std::int32_t y) {
  if (!closed_) impl_->record(kSetWindowOrg, {word16(y), word16(x)});
  return DrawSurface::setWindowOrg(x, y);
}

std::optional<Size> MetafileRecorder::setWindowExt(std::int32_t cx, std::int32_t cy) {
  auto old = DrawSurface::setWindowExt(cx, cy);
  if (old && !closed_) impl_->record(kSetWindowExt, {word16(cy), word16(cx)});
  return old;
}

Point MetafileRecorder::setViewportOrg(std::int32_t x, std::int32_t y) {
  if (!closed_) impl_->record(kSetViewportOrg, {word16(y), word16(x)});
  return DrawSurface::setViewportOrg(x, y);
}

std::optional<Size> MetafileRecorder::setViewportExt(std::int32_t cx, std::int32_t cy) {
  auto old = DrawSurface::setViewportExt(cx, cy);
  if (old && !closed_) impl_->record(kSetViewportExt, {word16(cy), word16(cx)});
  return old;
}

BackgroundMode MetafileRecorder::setBackgroundMode(BackgroundMode mode) {
  if (!closed_) impl_->record(kSetBkMode, {static_cast<std::uint16_t>(mode), 0});
  return DrawSurface::setBackgroundMode(mode);
}

Colour MetafileRecorder::setTextColour(Colour colour) {
  if (!closed_) {
    std::vector<std::uint16_t> p;
    Impl::colour(p, colour);
    impl_->record(kSetTextColor, p);
  }
  return DrawSurface::setTextColour(colour);
}

Colour MetafileRecorder::setBackgroundColour(Colour colour) {
  if (!closed_) {
    std::vector<std::uint16_t> p;
    Impl::colour(p, colour);
    impl_->record(kSetBkColor, p);
  }
  return DrawSurface::setBackgroundColour(colour);
}

void MetafileRecorder::intersectClip(const Rect& logical) {
  if (!closed_) impl_->box(kIntersectClipRect, logical);
  DrawSurface::intersectClip(logical);
}

void MetafileRecorder::saveState() {
  if (!closed_) impl_->record(kSaveDc, {});
  DrawSurface::saveState();
}

bool MetafileRecorder::restoreState() {
  bool restored = DrawSurface::restoreState();
  if (restored && !closed_) impl_->record(kRestoreDc, {word16(-1)});
  return restored;
}

void MetafileRecorder::moveTo(std::int32_t x, std::int32_t y) {
  if (closed_) return;
  impl_->record(kMoveTo, {word16(y), word16(x)});
  DrawSurface::moveTo(x, y);
}

void MetafileRecorder::lineTo(std::int32_t x, std::int32_t y) {
  if (closed_) return;
  impl_->record(kLineTo, {word16(y), word16(x)});
  DrawSurface::moveTo(x, y);
}

void MetafileRecorder::polyline(std::span<const Point> points) {
  if (!closed_ && points.size() >= 2) impl_->points(kPolyline, points);
}

void MetafileRecorder::polygon(std::span<const Point> points) {
  if (!closed_ && points.size() >= 2) impl_->points(kPolygon, points);
}

void MetafileRecorder::arc(const Rect& box, Point start, Point end) {
  if (!closed_) impl_->box(kArc, box, {end.y, end.x, start.y, start.x});
}

void MetafileRecorder::ellipse(const Rect& box) {
  if (!closed_) impl_->box(kEllipse, box);
}

void MetafileRecorder::rectangle(const Rect& box) {
  if (!closed_) impl_->box(kRectangle, box);
}

// The metafile format has no fill of a rectangle: the brush is selected with the null pen,
// a rectangle one unit larger to the right and below covers the same cells (a rectangle
// without outline leaves its right and bottom edge), and the pen and brush go back.
void MetafileRecorder::fillRect(const Rect& box, DrawObject brush) {
  if (closed_ || drawObjectKind(brush) != DrawObjectKind::Brush) return;
  DrawObject oldBrush = selectObject(brush);
  DrawObject oldPen = selectObject(stockObject(StockObject::NullPen));
  rectangle({box.left, box.top, box.right + 1, box.bottom + 1});
  if (oldPen) selectObject(oldPen);
  if (oldBrush) selectObject(oldBrush);
}

void MetafileRecorder::textOut(std::int32_t x, std::int32_t y, std::string_view text) {
  if (closed_) return;
  std::size_t n = std::min<std::size_t>(text.size(), 32767);
  std::vector<std::uint16_t> p;
  p.push_back(static_cast<std::uint16_t>(n));
  for (std::size_t i = 0; i < n; i += 2) {
    auto lo = static_cast<unsigned char>(text[i]);
    auto hi = i + 1 < n ? static_cast<unsigned char>(text[i + 1]) : 0;
    p.push_back(static_cast<std::uint16_t>(lo | (hi << 8)));
  }
  p.push_back(word16(y));
  p.push_back(word16(x));
  impl_->record(kTextOut, p);
}

void MetafileRecorder::stretchBlit(const Rect& dest, const Bitmap& source, const Rect& part) {
  if (closed_) return;
  const Bitmap piece = bitmapPart(source, part);
  const std::vector<std::uint8_t> dib = deviceIndependentBits(piece);
  std::vector<std::uint16_t> p = {static_cast<std::uint16_t>(kSourceCopy & 0xFFFF),
                                  static_cast<std::uint16_t>(kSourceCopy >> 16),
                                  word16(piece.height),
                                  word16(piece.width),
                                  0,
                                  0,
                                  word16(dest.height()),
                                  word16(dest.width()),
                                  word16(dest.top),
                                  word16(dest.left)};
  for (std::size_t i = 0; i + 1 < dib.size(); i += 2)
    p.push_back(static_cast<std::uint16_t>(dib[i] | (dib[i + 1] << 8)));
  impl_->record(kDibStretchBlt, p);
}

std::optional<std::int32_t> MetafileRecorder::textWidth(std::string_view) { return std::nullopt; }
std::optional<FontMetrics> MetafileRecorder::fontMetrics() { return std::nullopt; }
std::optional<double> MetafileRecorder::deviceTextWidth(std::string_view, const DeviceFont&) { return std::nullopt; }
std::optional<DeviceFontMetrics> MetafileRecorder::deviceFontMetrics(const DeviceFont&) { return std::nullopt; }

// --- Header ---

std::optional<WindowsMetafileHeader> readWindowsMetafileHeader(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kMetafileHeaderSize) return std::nullopt;
  ByteReader in(bytes);
  WindowsMetafileHeader h;
  h.type = in.u16(0);
  h.headerWords = in.u16(2);
  h.version = in.u16(4);
  h.sizeWords = in.u32(6);
  h.objects = in.u16(10);
  h.maxRecordWords = in.u32(12);
  return h;
}

// --- Player of Windows metafile bits ---

namespace {

struct WindowsPlayer {
  DrawSurface& dc;
  ByteReader in;
  MetafilePlay result;
  std::vector<DrawObject> slots;  // 0: free slot; -1: a slot held by an object not drawn
  int saveDepth = 0;
  TextPlacement placement;

  WindowsPlayer(DrawSurface& surface, std::span<const std::uint8_t> bits) : dc(surface), in(bits) {}

  void keep(DrawObject object) {
    for (auto& slot : slots) {
      if (slot == 0) {
        slot = object;
        return;
      }
    }
    if (slots.size() < 0xFFFF) slots.push_back(object);
  }

  void releaseAll() {
    for (DrawObject object : slots) {
      if (object > 0) dc.deleteObject(object);
    }
    slots.clear();
  }

  // Parameters as signed 16-bit values, the first at offset 6 of the record.
  std::int16_t s(std::size_t record, std::size_t index) const { return in.s16(record + 6 + 2 * index); }
  std::uint16_t u(std::size_t record, std::size_t index) const { return in.u16(record + 6 + 2 * index); }

  Colour colourAt(std::size_t at) const { return {in.u8(at), in.u8(at + 1), in.u8(at + 2)}; }

  std::vector<Point> pointsAt(std::size_t at, std::size_t count) const {
    std::vector<Point> pts;
    pts.reserve(count);
    for (std::size_t i = 0; i < count; ++i) pts.push_back({in.s16(at + 4 * i), in.s16(at + 4 * i + 2)});
    return pts;
  }

  // The parameter words a record of `bytes` bytes holds after its size and function words.
  static std::size_t parameterWords(std::size_t bytes) { return (bytes - 6) / 2; }

  // The mapping, colour, text-alignment, saved-state and clipping records; nullopt for
  // a record of another kind.
  std::optional<bool> playStateRecord(std::size_t at, std::size_t bytes, std::uint16_t function) {
    auto need = [params = parameterWords(bytes)](std::size_t n) { return params >= n; };
    switch (function) {
      case kSetMapMode: {
        if (!need(1)) return false;
        auto mode = u(at, 0);
        if (mode != 1 && mode != 7 && mode != 8) return false;
        dc.setMapMode(static_cast<MapMode>(mode));
        return true;
      }
      case kSetWindowOrg:
        if (!need(2)) return false;
        dc.setWindowOrg(s(at, 1), s(at, 0));
        return true;
      case kSetWindowExt:
        if (!need(2)) return false;
        dc.setWindowExt(s(at, 1), s(at, 0));
        return true;
      case kSetViewportOrg:
        if (!need(2)) return false;
        dc.setViewportOrg(s(at, 1), s(at, 0));
        return true;
      case kSetViewportExt:
        if (!need(2)) return false;
        dc.setViewportExt(s(at, 1), s(at, 0));
        return true;
      case kSetBkMode: {
        if (!need(1)) return false;
        auto mode = u(at, 0);
        if (mode != 1 && mode != 2) return false;
        dc.setBackgroundMode(static_cast<BackgroundMode>(mode));
        return true;
      }
      case kSetTextColor:
        if (!need(2)) return false;
        dc.setTextColour(colourAt(at + 6));
        return true;
      case kSetBkColor:
        if (!need(2)) return false;
        dc.setBackgroundColour(colourAt(at + 6));
        return true;
      case kSetTextAlign:
        if (!need(1)) return false;
        placement.align = u(at, 0);
        return true;
      case kSaveDc:
        dc.saveState();
        ++saveDepth;
        return true;
      case kRestoreDc: {
        if (!need(1)) return false;
        int which = s(at, 0);
        int times = which < 0 ? -which : saveDepth - which + 1;
        times = std::clamp(times, 0, saveDepth);
        for (int i = 0; i < times; ++i) dc.restoreState();
        saveDepth -= times;
        return true;
      }
      case kIntersectClipRect:
        if (!need(4)) return false;
        dc.intersectClip({s(at, 3), s(at, 2), s(at, 1), s(at, 0)});
        return true;
      default:
        return std::nullopt;
    }
  }

  // The records that create, select and delete drawing objects; nullopt for a record of
  // another kind.
  std::optional<bool> playObjectRecord(std::size_t at, std::size_t bytes, std::uint16_t function) {
    auto need = [params = parameterWords(bytes)](std::size_t n) { return params >= n; };
    switch (function) {
      case kCreatePenIndirect: {
        if (!need(5)) return false;
        PenSpec pen;
        auto style = u(at, 0) & 0x0F;
        pen.style = style <= 5 ? static_cast<PenStyle>(style) : PenStyle::Solid;
        pen.width = s(at, 1);
        pen.colour = colourAt(at + 6 + 6);
        keep(dc.createPen(pen));
        return true;
      }
      case kCreateBrushIndirect: {
        if (!need(4)) return false;
        BrushSpec brush;
        auto style = u(at, 0);
        brush.hollow = style == kBrushNull;
        brush.colour = colourAt(at + 8);
        keep(dc.createBrush(brush));
        return style == kBrushSolid || style == kBrushNull || style == kBrushHatched;
      }
      case kCreateFontIndirect: {
        if (!need(9)) return false;
        FontSpec font;
        font.height = s(at, 0);
        font.width = s(at, 1);
        font.escapement = s(at, 2);
        font.orientation = s(at, 3);
        font.weight = s(at, 4);
        std::size_t b = at + 6 + 10;
        font.italic = in.u8(b) != 0;
        font.underline = in.u8(b + 1) != 0;
        font.strikeOut = in.u8(b + 2) != 0;
        font.charSet = in.u8(b + 3);
        font.outPrecision = in.u8(b + 4);
        font.clipPrecision = in.u8(b + 5);
        font.quality = in.u8(b + 6);
        font.pitchAndFamily = in.u8(b + 7);
        font.face.clear();
        for (std::size_t i = b + 8; i < at + bytes && i < b + 8 + kFaceBytes; ++i) {
          char c = static_cast<char>(in.u8(i));
          if (c == 0) break;
          font.face += c;
        }
        keep(dc.createFont(font));
        return true;
      }
      case kSelectObject: {
        if (!need(1)) return false;
        auto index = u(at, 0);
        if (index >= slots.size() || slots[index] <= 0) return false;
        dc.selectObject(slots[index]);
        return true;
      }
      case kDeleteObject: {
        if (!need(1)) return false;
        auto index = u(at, 0);
        if (index >= slots.size() || slots[index] == 0) return false;
        if (slots[index] > 0) dc.deleteObject(slots[index]);
        slots[index] = 0;
        return true;
      }
      case kCreatePalette:
      case kCreatePatternBrush:
      case kDibCreatePatternBrush:
      case kCreateRegion:
        keep(-1);  // holds a slot of the table, so that later indexes stay right
        return false;
      default:
        return std::nullopt;
    }
  }

  // The line and shape records; nullopt for a record of another kind.
  std::optional<bool> playShapeRecord(std::size_t at, std::size_t bytes, std::uint16_t function) {
    auto need = [params = parameterWords(bytes)](std::size_t n) { return params >= n; };
    switch (function) {
      case kMoveTo:
        if (!need(2)) return false;
        dc.moveTo(s(at, 1), s(at, 0));
        return true;
      case kLineTo:
        if (!need(2)) return false;
        dc.lineTo(s(at, 1), s(at, 0));
        return true;
      case kPolyline:
      case kPolygon: {
        if (!need(1)) return false;
        std::size_t n = u(at, 0);
        if (!need(1 + 2 * n)) return false;
        auto pts = pointsAt(at + 8, n);
        if (function == kPolyline) {
          dc.polyline(pts);
        } else {
          dc.polygon(pts);
        }
        return true;
      }
      case kPolyPolygon: {
        if (!need(1)) return false;
        std::size_t polygons = u(at, 0);
        if (!need(1 + polygons)) return false;
        std::size_t total = 0;
        for (std::size_t i = 0; i < polygons; ++i) total += u(at, 1 + i);
        if (!need(1 + polygons + 2 * total)) return false;
        std::size_t p = at + 8 + 2 * polygons;
        for (std::size_t i = 0; i < polygons; ++i) {
          std::size_t n = u(at, 1 + i);
          dc.polygon(pointsAt(p, n));
          p += 4 * n;
        }
        return true;
      }
      case kArc:
        if (!need(8)) return false;
        dc.arc({s(at, 7), s(at, 6), s(at, 5), s(at, 4)}, {s(at, 3), s(at, 2)}, {s(at, 1), s(at, 0)});
        return true;
      case kEllipse:
        if (!need(4)) return false;
        dc.ellipse({s(at, 3), s(at, 2), s(at, 1), s(at, 0)});
        return true;
      case kRectangle:
        if (!need(4)) return false;
        dc.rectangle({s(at, 3), s(at, 2), s(at, 1), s(at, 0)});
        return true;
      case kRoundRect:
        if (!need(6)) return false;
        dc.polygon(roundedRectangle({s(at, 5), s(at, 4), s(at, 3), s(at, 2)}, s(at, 1), s(at, 0)));
        return true;
      default:
        return std::nullopt;
    }
  }

  // The text and bitmap records; nullopt for a record of another kind.
  std::optional<bool> playTextOrBitmapRecord(std::size_t at, std::size_t bytes, std::uint16_t function) {
    auto need = [params = parameterWords(bytes)](std::size_t n) { return params >= n; };
    switch (function) {
      case kTextOut: {
        if (!need(1)) return false;
        std::size_t n = static_cast<std::size_t>(std::max<std::int16_t>(s(at, 0), 0));
        std::size_t textWords = (n + 1) / 2;
        if (!need(1 + textWords + 2)) return false;
        std::string text(n, ' ');
        for (std::size_t i = 0; i < n; ++i) text[i] = static_cast<char>(in.u8(at + 8 + i));
        std::int16_t y = s(at, 1 + textWords);
        std::int16_t x = s(at, 2 + textWords);
        placement.draw(dc, x, y, text);
        return true;
      }
      case kExtTextOut: {
        if (!need(4)) return false;
        std::int16_t y = s(at, 0);
        std::int16_t x = s(at, 1);
        std::size_t n = static_cast<std::size_t>(std::max<std::int16_t>(s(at, 2), 0));
        std::uint16_t options = u(at, 3);
        std::size_t first = 4;
        if (options & (kEtoOpaque | kEtoClipped)) first += 4;
        if (!need(first + (n + 1) / 2)) return false;
        std::string text(n, ' ');
        for (std::size_t i = 0; i < n; ++i) text[i] = static_cast<char>(in.u8(at + 6 + 2 * first + i));
        placement.draw(dc, x, y, text);
        return true;
      }
      case kDibStretchBlt: {
        // The form that holds its bitmap: raster operation, source height, width, y, x,
        // destination height, width, y, x, then the device-independent bitmap.
        if (!need(10) || bytes <= 6 + 20) return false;
        auto bitmap = readDeviceIndependentBits(in.bytes.subspan(at + 6 + 20, bytes - 6 - 20));
        if (!bitmap) return false;
        const std::int32_t x = s(at, 9), y = s(at, 8), w = s(at, 7), h = s(at, 6);
        const std::int32_t sx = s(at, 5), sy = s(at, 4), sw = s(at, 3), sh = s(at, 2);
        dc.stretchBlit({x, y, x + w, y + h}, *bitmap, {sx, sy, sx + sw, sy + sh});
        return true;
      }
      default:
        return std::nullopt;
    }
  }

  // Plays one record of `bytes` bytes at `at`; false when it cannot be played (skipped).
  bool play(std::size_t at, std::size_t bytes, std::uint16_t function) {
    if (auto played = playStateRecord(at, bytes, function)) return *played;
    if (auto played = playObjectRecord(at, bytes, function)) return *played;
    if (auto played = playShapeRecord(at, bytes, function)) return *played;
    if (auto played = playTextOrBitmapRecord(at, bytes, function)) return *played;
    return false;
  }

  void run() {
    auto header = readWindowsMetafileHeader(in.bytes);
    if (!header) return;
    std::size_t at = std::clamp<std::size_t>(2u * header->headerWords, kMetafileHeaderSize, in.bytes.size());
    dc.saveState();
    // Each record is at least 6 bytes, so the number of records is bounded by the data.
    while (at + 6 <= in.bytes.size()) {
      std::uint32_t words = in.u32(at);
      std::uint16_t function = in.u16(at + 4);
      if (words < 3) break;  // a size of 0 (or less than its head) ends the playing
      if (words > (in.bytes.size() - at) / 2) break;  // runs past the end of the data
      std::size_t bytes = 2u * words;
      if (function == kEof) {
        result.complete = true;
        break;
      }
      if (play(at, bytes, function)) {
        ++result.played;
      } else {
        ++result.skipped;
      }
      at += bytes;
    }
    for (; saveDepth > 0; --saveDepth) dc.restoreState();
    dc.restoreState();
    releaseAll();
    if (result.skipped > 0) {
      traceToEngine("Windows metafile: " + std::to_string(result.skipped) + " records not drawn");
    }
  }
};

}  // namespace

MetafilePlay playWindowsMetafile(DrawSurface& surface, std::span<const std::uint8_t> bits) {
  WindowsPlayer player(surface, bits);
  player.run();
  return player.result;
}

}  // namespace durno::platform
