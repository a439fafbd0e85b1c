// The player of enhanced metafiles. Every record is a 32-bit type and a 32-bit size in bytes
// (its 8-byte head included); the first is the header, whose frame (in hundredths of a
// millimetre on the reference device) is mapped onto the target rectangle. The player keeps
// the metafile's own mapping (mode, window and viewport) and turns each logical point through
// it onto the reference device and from there into the target rectangle, in the logical
// units of the surface drawn on.
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>

#include "platform/engine_link.hpp"
#include "platform/metafile.hpp"
#include "platform/metafile_records.hpp"

namespace durno::platform {

using namespace metafile;

namespace {

enum : std::uint32_t {
  kEmrHeader = 1,
  kEmrPolygon = 3,
  kEmrPolyline = 4,
  kEmrSetWindowExtEx = 9,
  kEmrSetWindowOrgEx = 10,
  kEmrSetViewportExtEx = 11,
  kEmrSetViewportOrgEx = 12,
  kEmrEof = 14,
  kEmrSetMapMode = 17,
  kEmrSetBkMode = 18,
  kEmrSetTextAlign = 22,
  kEmrSetTextColor = 24,
  kEmrSetBkColor = 25,
  kEmrMoveToEx = 27,
  kEmrIntersectClipRect = 30,
  kEmrSaveDc = 33,
  kEmrRestoreDc = 34,
  kEmrSelectObject = 37,
  kEmrCreatePen = 38,
  kEmrCreateBrushIndirect = 39,
  kEmrDeleteObject = 40,
  kEmrEllipse = 42,
  kEmrRectangle = 43,
  kEmrArc = 45,
  kEmrLineTo = 54,
  kEmrExtCreateFontIndirectW = 82,
  kEmrExtTextOutW = 84,
  kEmrPolyBezier16 = 85,
  kEmrPolygon16 = 86,
  kEmrPolyline16 = 87,
  kEmrPolyBezierTo16 = 88,
  kEmrPolyPolygon16 = 91,
  kEmrExtCreatePen = 95,
};

constexpr std::uint32_t kEmfSignature = 0x464D4520;  // " EMF"
constexpr std::size_t kEmfHeaderSize = 88;
constexpr std::uint32_t kStockFlag = 0x80000000u;
constexpr std::size_t kMaxObjects = 65536;
constexpr int kBezierSteps = 16;

struct EmfMapping {
  std::uint32_t mode = 1;
  double windowOrgX = 0, windowOrgY = 0, windowExtX = 1, windowExtY = 1;
  double viewportOrgX = 0, viewportOrgY = 0, viewportExtX = 1, viewportExtY = 1;
  std::uint32_t align = 0;
};

struct EmfObject {
  DrawObjectKind kind = DrawObjectKind::None;
  PenSpec pen;
  BrushSpec brush;
  FontSpec font;
};

// A UTF-16 code unit in code page 1252; '?' for what the code page lacks.
char toCp1252(std::uint16_t code) {
  if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<char>(code);
  static constexpr std::uint16_t kHigh[32] = {
      0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
  for (int i = 0; i < 32; ++i) {
    if (kHigh[i] != 0 && kHigh[i] == code) return static_cast<char>(0x80 + i);
  }
  return '?';
}

struct EnhancedPlayer {
  DrawSurface& dc;
  ByteReader in;
  Rect target;
  MetafilePlay result;
  EmfMapping map;
  std::vector<EmfMapping> savedMaps;
  std::map<std::uint32_t, EmfObject> objects;
  DrawObject realised[3] = {0, 0, 0};  // pen, brush, font made for the surface
  // Reference device: pixels per millimetre, and the frame in its pixels.
  double pixelsPerMmX = 1, pixelsPerMmY = 1;
  double frameLeft = 0, frameTop = 0, frameWidth = 1, frameHeight = 1;
  double kx = 1, ky = 1;  // reference pixels -> surface logical units

  EnhancedPlayer(DrawSurface& surface, std::span<const std::uint8_t> bytes, const Rect& rect)
      : dc(surface), in(bytes), target(rect) {}

  // --- Mapping ---
  double fixedScale() const {
    switch (map.mode) {
      case 2: return 0.1;     // tenths of a millimetre
      case 3: return 0.01;    // hundredths of a millimetre
      case 4: return 0.254;   // hundredths of an inch
      case 5: return 0.0254;  // thousandths of an inch
      case 6: return 25.4 / 1440.0;  // twips
      default: return 0.0;
    }
  }
  double scaleX() const {
    if (map.mode == 1) return 1.0;
    if (double mm = fixedScale(); mm > 0) return mm * pixelsPerMmX;
    double sx = map.viewportExtX / map.windowExtX;
    if (map.mode == 7) {
      double sy = map.viewportExtY / map.windowExtY;
      return std::copysign(std::min(std::fabs(sx), std::fabs(sy)), sx);
    }
    return sx;
  }
  double scaleY() const {
    if (map.mode == 1) return 1.0;
    if (double mm = fixedScale(); mm > 0) return -mm * pixelsPerMmY;
    double sy = map.viewportExtY / map.windowExtY;
    if (map.mode == 7) {
      double sx = map.viewportExtX / map.windowExtX;
      return std::copysign(std::min(std::fabs(sx), std::fabs(sy)), sy);
    }
    return sy;
  }
  Point point(double x, double y) const {
    double rx = (x - map.windowOrgX) * scaleX() + map.viewportOrgX;
    double ry = (y - map.windowOrgY) * scaleY() + map.viewportOrgY;
    return {toDeviceUnits(target.left + (rx - frameLeft) * kx), toDeviceUnits(target.top + (ry - frameTop) * ky)};
  }
  Rect box(std::size_t at) const {
    Point a = point(in.s32(at), in.s32(at + 4));
    Point b = point(in.s32(at + 8), in.s32(at + 12));
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  }
  double sizeX() const { return std::fabs(scaleX() * kx); }
  double sizeY() const { return std::fabs(scaleY() * ky); }
  // True when the way from the reference device to the surface's device mirrors, so that an
  // arc counter-clockwise there must be given the other way round here.
  bool mirrored() const { return kx * ky * dc.scaleX() * dc.scaleY() < 0; }

  Colour colourAt(std::size_t at) const { return {in.u8(at), in.u8(at + 1), in.u8(at + 2)}; }

  // --- Objects ---
  void realise(DrawObjectKind kind, DrawObject made, bool madeHere) {
    int slot = kind == DrawObjectKind::Pen ? 0 : kind == DrawObjectKind::Brush ? 1 : 2;
    if (!made) return;
    dc.selectObject(made);
    if (realised[slot]) dc.deleteObject(realised[slot]);
    realised[slot] = madeHere ? made : 0;
  }

  bool selectStock(std::uint32_t which) {
    switch (which) {
      case 0: realise(DrawObjectKind::Brush, stockObject(StockObject::WhiteBrush), false); return true;
      case 1: realise(DrawObjectKind::Brush, dc.createBrush({false, {192, 192, 192}}), true); return true;
      case 2: realise(DrawObjectKind::Brush, dc.createBrush({false, {128, 128, 128}}), true); return true;
      case 3: realise(DrawObjectKind::Brush, dc.createBrush({false, {64, 64, 64}}), true); return true;
      case 4: realise(DrawObjectKind::Brush, stockObject(StockObject::BlackBrush), false); return true;
      case 5: realise(DrawObjectKind::Brush, stockObject(StockObject::HollowBrush), false); return true;
      case 6: realise(DrawObjectKind::Pen, stockObject(StockObject::WhitePen), false); return true;
      case 7: realise(DrawObjectKind::Pen, stockObject(StockObject::BlackPen), false); return true;
      case 8: realise(DrawObjectKind::Pen, stockObject(StockObject::NullPen), false); return true;
      case 10: case 11: case 12: case 13: case 14: case 16: case 17:
        realise(DrawObjectKind::Font, stockObject(StockObject::DefaultFont), false);
        return true;
      default: return false;
    }
  }

  bool select(std::uint32_t index) {
    if (index & kStockFlag) return selectStock(index & ~kStockFlag);
    auto found = objects.find(index);
    if (found == objects.end()) return false;
    const EmfObject& o = found->second;
    if (o.kind == DrawObjectKind::Pen) {
      PenSpec pen = o.pen;
      if (pen.width > 1) pen.width = std::max(1, toDeviceUnits(pen.width * sizeX()));
      realise(o.kind, dc.createPen(pen), true);
    } else if (o.kind == DrawObjectKind::Brush) {
      realise(o.kind, dc.createBrush(o.brush), true);
    } else {
      FontSpec font = o.font;
      font.height = toDeviceUnits(font.height * sizeY());
      font.width = toDeviceUnits(font.width * sizeX());
      realise(o.kind, dc.createFont(font), true);
    }
    return true;
  }

  bool store(std::uint32_t index, EmfObject object) {
    if (index & kStockFlag) return false;
    if (objects.size() >= kMaxObjects && objects.find(index) == objects.end()) return false;
    objects[index] = std::move(object);
    return true;
  }

  // --- Shapes ---
  std::vector<Point> points16(std::size_t at, std::size_t count) const {
    std::vector<Point> pts;
    pts.reserve(count);
    for (std::size_t i = 0; i < count; ++i) pts.push_back(point(in.s16(at + 4 * i), in.s16(at + 4 * i + 2)));
    return pts;
  }

  // A cubic Bezier curve from p0 as short line segments (the end points included).
  static void flatten(std::vector<Point>& out, Point p0, Point p1, Point p2, Point p3) {
    for (int i = 1; i <= kBezierSteps; ++i) {
      double t = static_cast<double>(i) / kBezierSteps, u = 1.0 - t;
      double x = u * u * u * p0.x + 3 * u * u * t * p1.x + 3 * u * t * t * p2.x + t * t * t * p3.x;
      double y = u * u * u * p0.y + 3 * u * u * t * p1.y + 3 * u * t * t * p2.y + t * t * t * p3.y;
      out.push_back({toDeviceUnits(x), toDeviceUnits(y)});
    }
  }

  // The header, mapping, colour, text-alignment, saved-state and clipping records;
  // nullopt for a record of another kind.
  std::optional<bool> playStateRecord(std::size_t at, std::size_t size, std::uint32_t type) {
    auto need = [size](std::size_t bytes) { return size >= bytes; };
    switch (type) {
      case kEmrHeader: return true;
      case kEmrSetMapMode: {
        if (!need(12)) return false;
        std::uint32_t mode = in.u32(at + 8);
        if (mode < 1 || mode > 8) return false;
        map.mode = mode;
        return true;
      }
      case kEmrSetWindowExtEx:
      case kEmrSetViewportExtEx: {
        if (!need(16)) return false;
        double cx = in.s32(at + 8), cy = in.s32(at + 12);
        if (cx == 0 || cy == 0) return false;
        if (type == kEmrSetWindowExtEx) {
          map.windowExtX = cx;
          map.windowExtY = cy;
        } else {
          map.viewportExtX = cx;
          map.viewportExtY = cy;
        }
        return true;
      }
      case kEmrSetWindowOrgEx:
        if (!need(16)) return false;
        map.windowOrgX = in.s32(at + 8);
        map.windowOrgY = in.s32(at + 12);
        return true;
      case kEmrSetViewportOrgEx:
        if (!need(16)) return false;
        map.viewportOrgX = in.s32(at + 8);
        map.viewportOrgY = in.s32(at + 12);
        return true;
      case kEmrSetBkMode: {
        if (!need(12)) return false;
        std::uint32_t mode = in.u32(at + 8);
        if (mode != 1 && mode != 2) return false;
        dc.setBackgroundMode(static_cast<BackgroundMode>(mode));
        return true;
      }
      case kEmrSetTextAlign:
        if (!need(12)) return false;
        map.align = in.u32(at + 8);
        return true;
      case kEmrSetTextColor:
        if (!need(12)) return false;
        dc.setTextColour(colourAt(at + 8));
        return true;
      case kEmrSetBkColor:
        if (!need(12)) return false;
        dc.setBackgroundColour(colourAt(at + 8));
        return true;
      case kEmrSaveDc:
        if (savedMaps.size() >= 4096) return false;
        savedMaps.push_back(map);
        dc.saveState();
        return true;
      case kEmrRestoreDc: {
        if (!need(12)) return false;
        std::int32_t which = in.s32(at + 8);
        auto depth = static_cast<std::int64_t>(savedMaps.size());
        std::int64_t times = which < 0 ? -static_cast<std::int64_t>(which) : depth - which + 1;
        if (times <= 0 || times > depth) return false;
        for (std::int64_t i = 0; i < times; ++i) {
          map = savedMaps.back();
          savedMaps.pop_back();
          dc.restoreState();
        }
        return true;
      }
      case kEmrIntersectClipRect:
        if (!need(24)) return false;
        dc.intersectClip(box(at + 8));
        return true;
      default:
        return std::nullopt;
    }
  }

  // The records that create, select and delete drawing objects; nullopt for a record of
  // another kind.
  std::optional<bool> playObjectRecord(std::size_t at, std::size_t size, std::uint32_t type) {
    auto need = [size](std::size_t bytes) { return size >= bytes; };
    switch (type) {
      case kEmrCreatePen: {
        if (!need(28)) return false;
        EmfObject o;
        o.kind = DrawObjectKind::Pen;
        auto style = in.u32(at + 12) & 0x0F;
        o.pen.style = style <= 5 ? static_cast<PenStyle>(style) : PenStyle::Solid;
        o.pen.width = in.s32(at + 16);
        o.pen.colour = colourAt(at + 24);
        return store(in.u32(at + 8), o);
      }
      case kEmrExtCreatePen: {
        if (!need(44)) return false;
        EmfObject o;
        o.kind = DrawObjectKind::Pen;
        auto style = in.u32(at + 28) & 0x0F;
        o.pen.style = style <= 5 ? static_cast<PenStyle>(style) : PenStyle::Solid;
        o.pen.width = static_cast<std::int32_t>(std::min<std::uint32_t>(in.u32(at + 32), 1u << 20));
        o.pen.colour = colourAt(at + 40);
        if (in.u32(at + 36) == kBrushNull) o.pen.style = PenStyle::Null;
        return store(in.u32(at + 8), o);
      }
      case kEmrCreateBrushIndirect: {
        if (!need(24)) return false;
        EmfObject o;
        o.kind = DrawObjectKind::Brush;
        o.brush.hollow = in.u32(at + 12) == kBrushNull;
        o.brush.colour = colourAt(at + 16);
        return store(in.u32(at + 8), o);
      }
      case kEmrExtCreateFontIndirectW: {
        if (!need(104)) return false;
        EmfObject o;
        o.kind = DrawObjectKind::Font;
        FontSpec& f = o.font;
        f.height = std::clamp(in.s32(at + 12), -(1 << 20), 1 << 20);
        f.width = std::clamp(in.s32(at + 16), -(1 << 20), 1 << 20);
        f.escapement = in.s32(at + 20) % 3600;
        f.orientation = in.s32(at + 24) % 3600;
        f.weight = std::clamp(in.s32(at + 28), 0, 1000);
        f.italic = in.u8(at + 32) != 0;
        f.underline = in.u8(at + 33) != 0;
        f.strikeOut = in.u8(at + 34) != 0;
        f.charSet = in.u8(at + 35);
        f.outPrecision = in.u8(at + 36);
        f.clipPrecision = in.u8(at + 37);
        f.quality = in.u8(at + 38);
        f.pitchAndFamily = in.u8(at + 39);
        f.face.clear();
        for (std::size_t i = 0; i < 32; ++i) {
          std::uint16_t c = in.u16(at + 40 + 2 * i);
          if (c == 0) break;
          f.face += toCp1252(c);
        }
        return store(in.u32(at + 8), o);
      }
      case kEmrSelectObject:
        if (!need(12)) return false;
        return select(in.u32(at + 8));
      case kEmrDeleteObject:
        if (!need(12)) return false;
        return objects.erase(in.u32(at + 8)) > 0;
      default:
        return std::nullopt;
    }
  }

  // The line, rectangle, ellipse, arc and polygon records; nullopt for a record of
  // another kind.
  std::optional<bool> playShapeRecord(std::size_t at, std::size_t size, std::uint32_t type) {
    auto need = [size](std::size_t bytes) { return size >= bytes; };
    switch (type) {
      case kEmrMoveToEx: {
        if (!need(16)) return false;
        Point p = point(in.s32(at + 8), in.s32(at + 12));
        dc.moveTo(p.x, p.y);
        return true;
      }
      case kEmrLineTo: {
        if (!need(16)) return false;
        Point p = point(in.s32(at + 8), in.s32(at + 12));
        dc.lineTo(p.x, p.y);
        return true;
      }
      case kEmrRectangle:
        if (!need(24)) return false;
        dc.rectangle(box(at + 8));
        return true;
      case kEmrEllipse:
        if (!need(24)) return false;
        dc.ellipse(box(at + 8));
        return true;
      case kEmrArc: {
        if (!need(40)) return false;
        Point start = point(in.s32(at + 24), in.s32(at + 28));
        Point end = point(in.s32(at + 32), in.s32(at + 36));
        if (mirrored()) std::swap(start, end);
        dc.arc(box(at + 8), start, end);
        return true;
      }
      case kEmrPolygon:
      case kEmrPolyline: {
        if (!need(28)) return false;
        std::size_t n = in.u32(at + 24);
        if (n > (size - 28) / 8) return false;
        std::vector<Point> pts;
        pts.reserve(n);
        for (std::size_t i = 0; i < n; ++i) pts.push_back(point(in.s32(at + 28 + 8 * i), in.s32(at + 32 + 8 * i)));
        type == kEmrPolygon ? dc.polygon(pts) : dc.polyline(pts);
        return true;
      }
      case kEmrPolygon16:
      case kEmrPolyline16: {
        if (!need(28)) return false;
        std::size_t n = in.u32(at + 24);
        if (n > (size - 28) / 4) return false;
        auto pts = points16(at + 28, n);
        type == kEmrPolygon16 ? dc.polygon(pts) : dc.polyline(pts);
        return true;
      }
      case kEmrPolyPolygon16: {
        if (!need(32)) return false;
        std::size_t polygons = in.u32(at + 24);
        std::size_t total = in.u32(at + 28);
        if (polygons > (size - 32) / 4) return false;
        std::size_t pointsAt = at + 32 + 4 * polygons;
        if (total > (size - 32 - 4 * polygons) / 4) return false;
        std::size_t sum = 0;
        for (std::size_t i = 0; i < polygons; ++i) sum += in.u32(at + 32 + 4 * i);
        if (sum > total) return false;
        for (std::size_t i = 0; i < polygons; ++i) {
          std::size_t n = in.u32(at + 32 + 4 * i);
          dc.polygon(points16(pointsAt, n));
          pointsAt += 4 * n;
        }
        return true;
      }
      default:
        return std::nullopt;
    }
  }

  // The Bezier curve and text records; nullopt for a record of another kind.
  std::optional<bool> playCurveOrTextRecord(std::size_t at, std::size_t size, std::uint32_t type) {
    auto need = [size](std::size_t bytes) { return size >= bytes; };
    switch (type) {
      case kEmrPolyBezier16:
      case kEmrPolyBezierTo16: {
        if (!need(28)) return false;
        std::size_t n = in.u32(at + 24);
        if (n > (size - 28) / 4) return false;
        auto pts = points16(at + 28, n);
        std::vector<Point> line;
        std::size_t first = 0;
        if (type == kEmrPolyBezierTo16) {
          line.push_back(dc.currentPoint());
        } else {
          if (pts.empty()) return true;
          line.push_back(pts[0]);
          first = 1;
        }
        for (std::size_t i = first; i + 2 < pts.size(); i += 3) flatten(line, line.back(), pts[i], pts[i + 1], pts[i + 2]);
        dc.polyline(line);
        if (type == kEmrPolyBezierTo16) dc.moveTo(line.back().x, line.back().y);
        return true;
      }
      case kEmrExtTextOutW: {
        if (!need(76)) return false;
        Point p = point(in.s32(at + 36), in.s32(at + 40));
        std::size_t n = in.u32(at + 44);
        std::size_t offset = in.u32(at + 48);
        if (offset > size || n > (size - offset) / 2) return false;
        std::string text;
        text.reserve(n);
        for (std::size_t i = 0; i < n; ++i) text += toCp1252(in.u16(at + offset + 2 * i));
        TextPlacement{map.align}.draw(dc, p.x, p.y, text);
        return true;
      }
      default:
        return std::nullopt;
    }
  }

  // Plays one record of `size` bytes at `at`; false when it cannot be played (skipped).
  bool play(std::size_t at, std::size_t size, std::uint32_t type) {
    if (auto played = playStateRecord(at, size, type)) return *played;
    if (auto played = playObjectRecord(at, size, type)) return *played;
    if (auto played = playShapeRecord(at, size, type)) return *played;
    if (auto played = playCurveOrTextRecord(at, size, type)) return *played;
    return false;
  }

  void run() {
    if (!isEnhancedMetafile(in.bytes)) return;
    // The reference device and the picture's frame on it.
    double deviceX = in.s32(72), deviceY = in.s32(76);
    double mmX = in.s32(80), mmY = in.s32(84);
    if (deviceX > 0 && deviceY > 0 && mmX > 0 && mmY > 0) {
      pixelsPerMmX = deviceX / mmX;
      pixelsPerMmY = deviceY / mmY;
      frameLeft = in.s32(24) * pixelsPerMmX / 100.0;
      frameTop = in.s32(28) * pixelsPerMmY / 100.0;
      frameWidth = (static_cast<double>(in.s32(32)) - in.s32(24)) * pixelsPerMmX / 100.0;
      frameHeight = (static_cast<double>(in.s32(36)) - in.s32(28)) * pixelsPerMmY / 100.0;
    }
    if (!(std::fabs(frameWidth) >= 1e-9) || !(std::fabs(frameHeight) >= 1e-9)) {
      // No frame: the bounds (reference pixels) stand for it.
      frameLeft = in.s32(8);
      frameTop = in.s32(12);
      frameWidth = static_cast<double>(in.s32(16)) - in.s32(8);
      frameHeight = static_cast<double>(in.s32(20)) - in.s32(12);
    }
    if (std::fabs(frameWidth) < 1e-9 || std::fabs(frameHeight) < 1e-9) return;
    kx = target.width() / frameWidth;
    ky = target.height() / frameHeight;
    dc.saveState();
    std::size_t at = 0;
    // Each record is at least 8 bytes, so the number of records is bounded by the data.
    while (at + 8 <= in.bytes.size()) {
      std::uint32_t type = in.u32(at);
      std::uint32_t size = in.u32(at + 4);
      if (size < 8) break;
      if (size > in.bytes.size() - at) break;  // runs past the end of the data
      if (type == kEmrEof) {
        result.complete = true;
        break;
      }
      if (play(at, size, type)) {
        ++result.played;
      } else {
        ++result.skipped;
      }
      at += size;
    }
    for (; !savedMaps.empty(); savedMaps.pop_back()) dc.restoreState();
    dc.restoreState();
    for (DrawObject& made : realised) {
      if (made) dc.deleteObject(made);
      made = 0;
    }
    if (result.skipped > 0) {
      traceToEngine("Enhanced metafile: " + std::to_string(result.skipped) + " records not drawn");
    }
  }
};

}  // namespace

bool isEnhancedMetafile(std::span<const std::uint8_t> bytes) {
  ByteReader in(bytes);
  return bytes.size() >= kEmfHeaderSize && in.u32(0) == kEmrHeader && in.u32(4) >= kEmfHeaderSize &&
         in.u32(4) <= bytes.size() && in.u32(40) == kEmfSignature;
}

MetafilePlay playEnhancedMetafile(DrawSurface& surface, std::span<const std::uint8_t> bytes,
                                  const Rect& target) {
  EnhancedPlayer player(surface, bytes, target);
  player.run();
  return player.result;
}

}  // namespace durno::platform
