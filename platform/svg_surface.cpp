// The SVG surface: one document of elements in device units, written as the primitives come.
#include "platform/svg_surface.hpp"

#include "platform/arc_geometry.hpp"
#include "platform/bitmap.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>

namespace durno::platform {

namespace {

constexpr double kPi = 3.14159265358979323846;

// A number with at most two decimals, without the locale and without trailing zeros.
std::string num(double value) {
  if (!std::isfinite(value)) value = 0.0;
  double rounded = std::round(value * 100.0) / 100.0;
  if (rounded == 0.0) rounded = 0.0;  // no "-0"
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed, 2);
  if (error != std::errc()) return "0";
  std::string text(buffer, end);
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

std::string num(std::int32_t value) { return std::to_string(value); }

std::string colour(Colour c) {
  static const char* kHex = "0123456789abcdef";
  std::string out = "#";
  for (std::uint8_t v : {c.red, c.green, c.blue}) {
    out += kHex[v >> 4];
    out += kHex[v & 15];
  }
  return out;
}

// Text content: code page 1252 as UTF-8, the markup characters escaped, control characters
// (which XML does not allow) as blanks.
std::string escaped(std::string_view text) {
  std::string plain;
  for (char c : text) plain += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
  std::string utf8 = cp1252ToUtf8(plain);
  std::string out;
  for (char c : utf8) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string attributeText(std::string_view text) { return escaped(text); }

}  // namespace

struct SvgSurface::Impl {
  std::int32_t width = 0;
  std::int32_t height = 0;
  TextMetrics* metrics = nullptr;
  std::string body;
  int clips = 0;
  bool inGroup = false;
  std::optional<Rect> groupClip;
  std::int32_t unitsPerInch = 0;

  // Opens a clipped group when the clip in force changed.
  void clipTo(const std::optional<Rect>& clip) {
    if (clip == groupClip && (inGroup || !clip)) return;
    if (inGroup) body += "</g>\n";
    inGroup = false;
    groupClip = clip;
    if (!clip) return;
    ++clips;
    std::string id = "c" + std::to_string(clips);
    body += "<clipPath id=\"" + id + "\"><rect x=\"" + num(clip->left) + "\" y=\"" + num(clip->top) +
            "\" width=\"" + num(clip->width()) + "\" height=\"" + num(clip->height()) + "\"/></clipPath>\n";
    body += "<g clip-path=\"url(#" + id + ")\">\n";
    inGroup = true;
  }
};

SvgSurface::SvgSurface(std::int32_t width, std::int32_t height, TextMetrics& metrics)
    : impl_(new Impl{width, height, &metrics, {}, 0, false, std::nullopt}) {}

SvgSurface::~SvgSurface() { delete impl_; }

void SvgSurface::setUnitsPerInch(std::int32_t unitsPerInch) { impl_->unitsPerInch = std::max(0, unitsPerInch); }

std::string SvgSurface::document() const {
  const std::string w = num(impl_->width), h = num(impl_->height);
  // A sheet of a known size says it in inches, so that it opens at its size on paper.
  const bool physical = impl_->unitsPerInch > 0;
  const std::string pw = physical ? num(static_cast<double>(impl_->width) / impl_->unitsPerInch) + "in" : w;
  const std::string ph = physical ? num(static_cast<double>(impl_->height) / impl_->unitsPerInch) + "in" : h;
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + pw +
                    "\" height=\"" + ph + "\" viewBox=\"0 0 " + w + " " + h + "\">\n";
  out += impl_->body;
  if (impl_->inGroup) out += "</g>\n";
  out += "</svg>\n";
  return out;
}

bool SvgSurface::writeFile(const std::string& path) const {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  std::string text = document();
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.close();
  return static_cast<bool>(out);
}

namespace {

// The stroke of a pen: colour, width and the dash pattern of a styled pen (a styled pen
// wider than one unit draws solid, as on the platform).
std::string stroke(const PenSpec& pen, double width) {
  if (pen.style == PenStyle::Null) return " stroke=\"none\"";
  std::string out = " stroke=\"" + colour(pen.colour) + "\" stroke-width=\"" + num(width) + "\"";
  if (pen.width <= 1) {
    switch (pen.style) {
      case PenStyle::Dash: out += " stroke-dasharray=\"18 6\""; break;
      case PenStyle::Dotted: out += " stroke-dasharray=\"3 3\""; break;
      case PenStyle::DashDot: out += " stroke-dasharray=\"9 6 3 6\""; break;
      case PenStyle::DashDotDot: out += " stroke-dasharray=\"9 3 3 3 3 3\""; break;
      default: break;
    }
  }
  return out;
}

std::string fill(const BrushSpec& brush) {
  return brush.hollow ? " fill=\"none\"" : " fill=\"" + colour(brush.colour) + "\"";
}

std::string pointList(std::span<const Point> points) {
  std::string out;
  for (const Point& p : points) {
    if (!out.empty()) out += ' ';
    out += num(p.x) + "," + num(p.y);
  }
  return out;
}

}  // namespace

void SvgSurface::deviceLine(Point from, Point to) {
  if (pen().style == PenStyle::Null) return;
  impl_->clipTo(clip());
  impl_->body += "<line x1=\"" + num(from.x) + "\" y1=\"" + num(from.y) + "\" x2=\"" + num(to.x) + "\" y2=\"" +
                 num(to.y) + "\"" + stroke(pen(), devicePenWidth()) + " stroke-linecap=\"round\"/>\n";
}

void SvgSurface::devicePolyline(std::span<const Point> points) {
  if (pen().style == PenStyle::Null || points.size() < 2) return;
  impl_->clipTo(clip());
  impl_->body += "<polyline points=\"" + pointList(points) + "\" fill=\"none\"" + stroke(pen(), devicePenWidth()) +
                 " stroke-linejoin=\"round\"/>\n";
}

void SvgSurface::devicePolygon(std::span<const Point> points) {
  if (points.size() < 2) return;
  impl_->clipTo(clip());
  impl_->body += "<polygon points=\"" + pointList(points) + "\"" + fill(brush()) + stroke(pen(), devicePenWidth()) +
                 "/>\n";
}

void SvgSurface::deviceArc(const Rect& box, Point start, Point end) {
  if (pen().style == PenStyle::Null) return;
  DeviceArc arc = deviceArcOf(box, start, end);
  double cx = arc.cx, cy = arc.cy, rx = arc.rx, ry = arc.ry;
  impl_->clipTo(clip());
  if (rx <= 0.0 || ry <= 0.0) {  // a flat box: the arc lies on its one line
    impl_->body += "<line x1=\"" + num(box.left) + "\" y1=\"" + num(box.top) + "\" x2=\"" + num(box.right) +
                   "\" y2=\"" + num(box.bottom) + "\"" + stroke(pen(), devicePenWidth()) + "/>\n";
    return;
  }
  double a0 = arc.start, a1 = arc.start + arc.sweep, sweep = arc.sweep;
  auto at = [&](double a) { return num(cx + rx * std::cos(a)) + " " + num(cy - ry * std::sin(a)); };
  std::string path = "M" + at(a0);
  if (sweep >= 2.0 * kPi - 1e-12) {  // the same radial twice: the whole ellipse
    path += " A" + num(rx) + " " + num(ry) + " 0 1 0 " + at(a0 + kPi) + " A" + num(rx) + " " + num(ry) + " 0 1 0 " +
            at(a0);
  } else {
    // Sweep flag 0: against the direction of increasing SVG angles, which is counter-clockwise on
    // a y-down page.
    path += " A" + num(rx) + " " + num(ry) + " 0 " + (sweep > kPi ? "1" : "0") + " 0 " + at(a1);
  }
  impl_->body += "<path d=\"" + path + "\" fill=\"none\"" + stroke(pen(), devicePenWidth()) + "/>\n";
}

void SvgSurface::deviceEllipse(const Rect& box) {
  impl_->clipTo(clip());
  impl_->body += "<ellipse cx=\"" + num((static_cast<double>(box.left) + box.right) / 2.0) + "\" cy=\"" + num((static_cast<double>(box.top) + box.bottom) / 2.0) +
                 "\" rx=\"" + num((static_cast<double>(box.right) - box.left) / 2.0) + "\" ry=\"" +
                 num((static_cast<double>(box.bottom) - box.top) / 2.0) + "\"" + fill(brush()) +
                 stroke(pen(), devicePenWidth()) + "/>\n";
}

void SvgSurface::deviceRectangle(const Rect& box) {
  impl_->clipTo(clip());
  impl_->body += "<rect x=\"" + num(box.left) + "\" y=\"" + num(box.top) + "\" width=\"" + num(box.width()) +
                 "\" height=\"" + num(box.height()) + "\"" + fill(brush()) + stroke(pen(), devicePenWidth()) + "/>\n";
}

void SvgSurface::deviceFill(const Rect& box, const BrushSpec& brushToFill) {
  if (brushToFill.hollow) return;
  impl_->clipTo(clip());
  impl_->body += "<rect x=\"" + num(box.left) + "\" y=\"" + num(box.top) + "\" width=\"" + num(box.width()) +
                 "\" height=\"" + num(box.height()) + "\"" + fill(brushToFill) + " stroke=\"none\"/>\n";
}

void SvgSurface::deviceText(Point topLeft, std::string_view text, const DeviceFont& font) {
  if (text.empty()) return;
  impl_->clipTo(clip());
  DeviceFontMetrics m = impl_->metrics->metrics(font);
  double width = impl_->metrics->width(text, font);
  double degrees = font.escapement / 10.0;
  std::string turn;
  if (font.escapement % 3600 != 0) {
    turn = " transform=\"rotate(" + num(-degrees) + " " + num(topLeft.x) + " " + num(topLeft.y) + ")\"";
  }
  if (backgroundMode() == BackgroundMode::Opaque) {
    impl_->body += "<rect x=\"" + num(topLeft.x) + "\" y=\"" + num(topLeft.y) + "\" width=\"" + num(width) +
                   "\" height=\"" + num(m.height) + "\" fill=\"" + colour(backgroundColour()) + "\" stroke=\"none\"" +
                   turn + "/>\n";
  }
  std::string decoration;
  if (font.underline && font.strikeOut) {
    decoration = " text-decoration=\"underline line-through\"";
  } else if (font.underline) {
    decoration = " text-decoration=\"underline\"";
  } else if (font.strikeOut) {
    decoration = " text-decoration=\"line-through\"";
  }
  impl_->body += "<text x=\"" + num(topLeft.x) + "\" y=\"" + num(topLeft.y + m.ascent) + "\" font-family=\"" +
                 attributeText(fontFamilyList(font.face)) + "\" font-size=\"" + num(m.emHeight) + "\"" +
                 (font.weight != 400 ? " font-weight=\"" + std::to_string(font.weight) + "\"" : std::string()) +
                 (font.italic ? " font-style=\"italic\"" : "") + decoration + " fill=\"" + colour(textColour()) +
                 "\" textLength=\"" + num(width) + "\" xml:space=\"preserve\"" + turn + ">" + escaped(text) +
                 "</text>\n";
}

std::optional<double> SvgSurface::deviceTextWidth(std::string_view text, const DeviceFont& font) {
  return impl_->metrics->width(text, font);
}

std::optional<DeviceFontMetrics> SvgSurface::deviceFontMetrics(const DeviceFont& font) {
  return impl_->metrics->metrics(font);
}

void SvgSurface::deviceImage(const Rect& box, const Bitmap& source, const Rect& part) {
  const Bitmap piece = bitmapPart(source, part);
  if (piece.empty() || box.width() <= 0 || box.height() <= 0) return;
  impl_->clipTo(clip());
  impl_->body += "<image x=\"" + num(box.left) + "\" y=\"" + num(box.top) + "\" width=\"" + num(box.width()) +
                 "\" height=\"" + num(box.height()) + "\" preserveAspectRatio=\"none\" href=\"" +
                 bmpDataUri(piece) + "\"/>\n";
}

}  // namespace durno::platform
