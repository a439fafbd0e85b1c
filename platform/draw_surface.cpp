// The drawing surface's state and mapping, and the process-wide table of pens, brushes and
// fonts.
#include "platform/draw_surface.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <variant>

namespace durno::platform {

namespace {

constexpr double kDeviceLimit = 1073741824.0;  // 2^30
constexpr std::size_t kMaxSavedStates = 4096;

// Stock objects take the handles 1-7; made objects count up from 1000 and are never reused.
constexpr DrawObject kStockFirst = 1;
constexpr DrawObject kFirstMade = 1000;

using Spec = std::variant<PenSpec, BrushSpec, FontSpec>;

FontSpec defaultFont() {
  FontSpec font;
  font.face = "Arial";
  font.height = 16;
  font.weight = 400;
  return font;
}

Spec stockSpec(StockObject which) {
  switch (which) {
    case StockObject::WhiteBrush: return BrushSpec{false, kWhite};
    case StockObject::BlackBrush: return BrushSpec{false, kBlack};
    case StockObject::HollowBrush: return BrushSpec{true, kWhite};
    case StockObject::BlackPen: return PenSpec{PenStyle::Solid, 0, kBlack};
    case StockObject::WhitePen: return PenSpec{PenStyle::Solid, 0, kWhite};
    case StockObject::NullPen: return PenSpec{PenStyle::Null, 0, kBlack};
    case StockObject::DefaultFont: return defaultFont();
  }
  return PenSpec{};
}

constexpr StockObject kStockObjects[] = {StockObject::WhiteBrush, StockObject::BlackBrush,
                                         StockObject::HollowBrush, StockObject::BlackPen,
                                         StockObject::WhitePen,    StockObject::NullPen,
                                         StockObject::DefaultFont};
constexpr DrawObject kStockCount = static_cast<DrawObject>(std::size(kStockObjects));

struct ObjectTable {
  std::map<DrawObject, Spec> live;
  DrawObject next = kFirstMade;
  DrawObjectCounts counts;
};

ObjectTable& table() {
  static ObjectTable objects;
  return objects;
}

DrawObjectKind kindOf(const Spec& spec) {
  if (std::holds_alternative<PenSpec>(spec)) return DrawObjectKind::Pen;
  if (std::holds_alternative<BrushSpec>(spec)) return DrawObjectKind::Brush;
  return DrawObjectKind::Font;
}

std::optional<Spec> specOf(DrawObject object) {
  if (object >= kStockFirst && object < kStockFirst + kStockCount) {
    return stockSpec(kStockObjects[object - kStockFirst]);
  }
  auto& live = table().live;
  auto found = live.find(object);
  if (found == live.end()) return std::nullopt;
  return found->second;
}

DrawObject make(Spec spec) {
  auto& objects = table();
  if (objects.next == std::numeric_limits<DrawObject>::max()) return 0;  // table used up
  DrawObject handle = objects.next++;
  switch (kindOf(spec)) {
    case DrawObjectKind::Pen: ++objects.counts.pensMade; break;
    case DrawObjectKind::Brush: ++objects.counts.brushesMade; break;
    default: ++objects.counts.fontsMade; break;
  }
  ++objects.counts.live;
  objects.live.emplace(handle, std::move(spec));
  return handle;
}

double evenScale(double scale, double other) {
  double smaller = std::min(std::fabs(scale), std::fabs(other));
  return std::copysign(smaller, scale);
}

}  // namespace

// --- Object table ---

DrawObject createPen(const PenSpec& spec) { return make(spec); }
DrawObject createBrush(const BrushSpec& spec) { return make(spec); }
DrawObject createFont(const FontSpec& spec) { return make(spec); }

bool deleteDrawObject(DrawObject object) {
  if (isStockObject(object)) return true;
  auto& objects = table();
  auto found = objects.live.find(object);
  if (found == objects.live.end()) return false;
  switch (kindOf(found->second)) {
    case DrawObjectKind::Pen: ++objects.counts.pensDeleted; break;
    case DrawObjectKind::Brush: ++objects.counts.brushesDeleted; break;
    default: ++objects.counts.fontsDeleted; break;
  }
  --objects.counts.live;
  objects.live.erase(found);
  return true;
}

DrawObject stockObject(StockObject which) {
  for (DrawObject i = 0; i < kStockCount; ++i) {
    if (kStockObjects[i] == which) return kStockFirst + i;
  }
  return 0;
}

bool isStockObject(DrawObject object) {
  return object >= kStockFirst && object < kStockFirst + kStockCount;
}

DrawObjectKind drawObjectKind(DrawObject object) {
  auto spec = specOf(object);
  return spec ? kindOf(*spec) : DrawObjectKind::None;
}

std::optional<PenSpec> penSpec(DrawObject object) {
  auto spec = specOf(object);
  if (!spec || !std::holds_alternative<PenSpec>(*spec)) return std::nullopt;
  return std::get<PenSpec>(*spec);
}

std::optional<BrushSpec> brushSpec(DrawObject object) {
  auto spec = specOf(object);
  if (!spec || !std::holds_alternative<BrushSpec>(*spec)) return std::nullopt;
  return std::get<BrushSpec>(*spec);
}

std::optional<FontSpec> fontSpec(DrawObject object) {
  auto spec = specOf(object);
  if (!spec || !std::holds_alternative<FontSpec>(*spec)) return std::nullopt;
  return std::get<FontSpec>(*spec);
}

DrawObjectCounts drawObjectCounts() { return table().counts; }

// --- Units ---

std::int32_t toDeviceUnits(double value) {
  if (!std::isfinite(value)) return 0;
  value = std::clamp(value, -kDeviceLimit, kDeviceLimit);
  return static_cast<std::int32_t>(std::round(value));
}

std::string cp1252ToUtf8(std::string_view text) {
  // Code points of the bytes 0x80-0x9F; 0 where code page 1252 defines no character.
  static constexpr char32_t kHigh[32] = {
      0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    char32_t code = byte;
    if (byte >= 0x80 && byte < 0xA0) code = kHigh[byte - 0x80] ? kHigh[byte - 0x80] : 0xFFFD;
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return out;
}

// --- Surface ---

DrawSurface::DrawSurface() {
  state_.pen = stockObject(StockObject::BlackPen);
  state_.penSpec = *penSpec(state_.pen);
  state_.brush = stockObject(StockObject::WhiteBrush);
  state_.brushSpec = *brushSpec(state_.brush);
  state_.font = stockObject(StockObject::DefaultFont);
  state_.fontSpec = *fontSpec(state_.font);
}

DrawSurface::~DrawSurface() = default;

MapMode DrawSurface::setMapMode(MapMode mode) {
  MapMode old = state_.mapMode;
  state_.mapMode = mode;
  return old;
}

Point DrawSurface::setWindowOrg(std::int32_t x, std::int32_t y) {
  Point old = state_.windowOrg;
  state_.windowOrg = {x, y};
  return old;
}

std::optional<Size> DrawSurface::setWindowExt(std::int32_t cx, std::int32_t cy) {
  if (cx == 0 || cy == 0) return std::nullopt;
  Size old = state_.windowExt;
  state_.windowExt = {cx, cy};
  return old;
}

Point DrawSurface::setViewportOrg(std::int32_t x, std::int32_t y) {
  Point old = state_.viewportOrg;
  state_.viewportOrg = {x, y};
  return old;
}

std::optional<Size> DrawSurface::setViewportExt(std::int32_t cx, std::int32_t cy) {
  if (cx == 0 || cy == 0) return std::nullopt;
  Size old = state_.viewportExt;
  state_.viewportExt = {cx, cy};
  return old;
}

double DrawSurface::scaleX() const {
  if (state_.mapMode == MapMode::Text) return 1.0;
  double sx = static_cast<double>(state_.viewportExt.cx) / state_.windowExt.cx;
  if (state_.mapMode == MapMode::Isotropic) {
    double sy = static_cast<double>(state_.viewportExt.cy) / state_.windowExt.cy;
    return evenScale(sx, sy);
  }
  return sx;
}

double DrawSurface::scaleY() const {
  if (state_.mapMode == MapMode::Text) return 1.0;
  double sy = static_cast<double>(state_.viewportExt.cy) / state_.windowExt.cy;
  if (state_.mapMode == MapMode::Isotropic) {
    double sx = static_cast<double>(state_.viewportExt.cx) / state_.windowExt.cx;
    return evenScale(sy, sx);
  }
  return sy;
}

Point DrawSurface::toDevice(double x, double y) const {
  double dx = (x - state_.windowOrg.x) * scaleX() + state_.viewportOrg.x;
  double dy = (y - state_.windowOrg.y) * scaleY() + state_.viewportOrg.y;
  return {toDeviceUnits(dx), toDeviceUnits(dy)};
}

Rect DrawSurface::toDevice(const Rect& logical) const {
  Point a = toDevice(logical.left, logical.top);
  Point b = toDevice(logical.right, logical.bottom);
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

Point DrawSurface::toLogical(std::int32_t x, std::int32_t y) const {
  double lx = (x - static_cast<double>(state_.viewportOrg.x)) / scaleX() + state_.windowOrg.x;
  double ly = (y - static_cast<double>(state_.viewportOrg.y)) / scaleY() + state_.windowOrg.y;
  return {toDeviceUnits(lx), toDeviceUnits(ly)};
}

DrawObject DrawSurface::createPen(const PenSpec& spec) {
  DrawObject object = platform::createPen(spec);
  if (object) objectMade(object, DrawObjectKind::Pen);
  return object;
}

DrawObject DrawSurface::createBrush(const BrushSpec& spec) {
  DrawObject object = platform::createBrush(spec);
  if (object) objectMade(object, DrawObjectKind::Brush);
  return object;
}

DrawObject DrawSurface::createFont(const FontSpec& spec) {
  DrawObject object = platform::createFont(spec);
  if (object) objectMade(object, DrawObjectKind::Font);
  return object;
}

bool DrawSurface::deleteObject(DrawObject object) {
  bool stock = isStockObject(object);
  if (!deleteDrawObject(object)) return false;
  if (!stock) objectDeleted(object);
  return true;
}

DrawObject DrawSurface::selectObject(DrawObject object) {
  auto spec = specOf(object);
  if (!spec) return 0;
  DrawObject old = 0;
  DrawObjectKind kind = kindOf(*spec);
  switch (kind) {
    case DrawObjectKind::Pen:
      old = state_.pen;
      state_.pen = object;
      state_.penSpec = std::get<PenSpec>(*spec);
      break;
    case DrawObjectKind::Brush:
      old = state_.brush;
      state_.brush = object;
      state_.brushSpec = std::get<BrushSpec>(*spec);
      break;
    default:
      old = state_.font;
      state_.font = object;
      state_.fontSpec = std::get<FontSpec>(*spec);
      break;
  }
  objectSelected(object, kind);
  return old;
}

BackgroundMode DrawSurface::setBackgroundMode(BackgroundMode mode) {
  BackgroundMode old = state_.backgroundMode;
  state_.backgroundMode = mode;
  return old;
}

Colour DrawSurface::setTextColour(Colour colour) {
  Colour old = state_.textColour;
  state_.textColour = colour;
  return old;
}

Colour DrawSurface::setBackgroundColour(Colour colour) {
  Colour old = state_.backgroundColour;
  state_.backgroundColour = colour;
  return old;
}

void DrawSurface::intersectClip(const Rect& logical) {
  Rect box = toDevice(logical);
  if (state_.clip) {
    const Rect& c = *state_.clip;
    box = {std::max(box.left, c.left), std::max(box.top, c.top), std::min(box.right, c.right),
           std::min(box.bottom, c.bottom)};
    if (box.right < box.left) box.right = box.left;
    if (box.bottom < box.top) box.bottom = box.top;
  }
  state_.clip = box;
}

void DrawSurface::resetClip() { state_.clip.reset(); }

void DrawSurface::saveState() {
  if (saved_.size() < kMaxSavedStates) saved_.push_back(state_);
}

bool DrawSurface::restoreState() {
  if (saved_.empty()) return false;
  state_ = std::move(saved_.back());
  saved_.pop_back();
  return true;
}

void DrawSurface::moveTo(std::int32_t x, std::int32_t y) { state_.current = {x, y}; }

void DrawSurface::lineTo(std::int32_t x, std::int32_t y) {
  deviceLine(toDevice(state_.current.x, state_.current.y), toDevice(x, y));
  state_.current = {x, y};
}

void DrawSurface::polyline(std::span<const Point> points) {
  if (points.size() < 2) return;
  std::vector<Point> device;
  device.reserve(points.size());
  for (const Point& p : points) device.push_back(toDevice(p.x, p.y));
  devicePolyline(device);
}

void DrawSurface::polygon(std::span<const Point> points) {
  if (points.size() < 2) return;
  std::vector<Point> device;
  device.reserve(points.size());
  for (const Point& p : points) device.push_back(toDevice(p.x, p.y));
  devicePolygon(device);
}

void DrawSurface::arc(const Rect& box, Point start, Point end) {
  deviceArc(toDevice(box), toDevice(start.x, start.y), toDevice(end.x, end.y));
}

void DrawSurface::ellipse(const Rect& box) { deviceEllipse(toDevice(box)); }

void DrawSurface::rectangle(const Rect& box) { deviceRectangle(toDevice(box)); }

void DrawSurface::fillRect(const Rect& box, DrawObject brush) {
  auto spec = brushSpec(brush);
  if (!spec) return;
  deviceFill(toDevice(box), *spec);
}

void DrawSurface::textOut(std::int32_t x, std::int32_t y, std::string_view text) {
  deviceText(toDevice(x, y), text, deviceFont());
}

std::optional<std::int32_t> DrawSurface::textWidth(std::string_view text) {
  auto width = deviceTextWidth(text, deviceFont());
  if (!width) return std::nullopt;
  return toDeviceUnits(*width / std::fabs(scaleX()));
}

std::optional<FontMetrics> DrawSurface::fontMetrics() {
  auto device = deviceFontMetrics(deviceFont());
  if (!device) return std::nullopt;
  double sy = std::fabs(scaleY());
  double sx = std::fabs(scaleX());
  FontMetrics m;
  m.ascent = toDeviceUnits(device->ascent / sy);
  m.descent = toDeviceUnits(device->descent / sy);
  m.height = m.ascent + m.descent;
  m.averageWidth = toDeviceUnits(device->averageWidth / sx);
  return m;
}

DeviceFont DrawSurface::deviceFont() const {
  const FontSpec& spec = state_.fontSpec;
  DeviceFont font;
  font.face = spec.face;
  double height = spec.height == 0 ? 16.0 : static_cast<double>(spec.height);
  font.height = height * std::fabs(scaleY());
  font.weight = spec.weight;
  font.italic = spec.italic;
  font.underline = spec.underline;
  font.strikeOut = spec.strikeOut;
  font.escapement = spec.escapement;
  return font;
}

double DrawSurface::devicePenWidth() const {
  const PenSpec& pen = state_.penSpec;
  if (pen.width <= 1) return 1.0;
  return std::max(1.0, pen.width * std::fabs(scaleX()));
}

void DrawSurface::devicePolyline(std::span<const Point> points) {
  for (std::size_t i = 1; i < points.size(); ++i) deviceLine(points[i - 1], points[i]);
}

void DrawSurface::objectMade(DrawObject, DrawObjectKind) {}
void DrawSurface::objectSelected(DrawObject, DrawObjectKind) {}
void DrawSurface::objectDeleted(DrawObject) {}

}  // namespace durno::platform
