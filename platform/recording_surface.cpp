// The recording surface: every primitive kept in device coordinates.
#include "platform/recording_surface.hpp"

#include <algorithm>
#include <cstdio>

namespace durno::platform {

RecordingSurface::RecordingSurface(TextMetrics& metrics) : metrics_(&metrics) {}

Recorded RecordingSurface::shape(Recorded::Kind kind) const {
  Recorded r;
  r.kind = kind;
  r.pen = pen();
  r.penWidth = devicePenWidth();
  r.brush = brush();
  r.clip = clip();
  return r;
}

void RecordingSurface::deviceLine(Point from, Point to) {
  Recorded r = shape(Recorded::Kind::Line);
  r.points = {from, to};
  records.push_back(std::move(r));
}

void RecordingSurface::devicePolygon(std::span<const Point> points) {
  Recorded r = shape(Recorded::Kind::Polygon);
  r.points.assign(points.begin(), points.end());
  records.push_back(std::move(r));
}

void RecordingSurface::deviceArc(const Rect& box, Point start, Point end) {
  Recorded r = shape(Recorded::Kind::Arc);
  r.box = box;
  r.points = {start, end};
  records.push_back(std::move(r));
}

void RecordingSurface::deviceEllipse(const Rect& box) {
  Recorded r = shape(Recorded::Kind::Ellipse);
  r.box = box;
  records.push_back(std::move(r));
}

void RecordingSurface::deviceRectangle(const Rect& box) {
  Recorded r = shape(Recorded::Kind::Rectangle);
  r.box = box;
  records.push_back(std::move(r));
}

void RecordingSurface::deviceFill(const Rect& box, const BrushSpec& fill) {
  Recorded r = shape(Recorded::Kind::Fill);
  r.box = box;
  r.brush = fill;
  records.push_back(std::move(r));
}

void RecordingSurface::deviceText(Point topLeft, std::string_view text, const DeviceFont& font) {
  Recorded r = shape(Recorded::Kind::Text);
  r.points = {topLeft};
  r.text = std::string(text);
  r.font = font;
  r.textColour = textColour();
  records.push_back(std::move(r));
}

std::optional<double> RecordingSurface::deviceTextWidth(std::string_view text, const DeviceFont& font) {
  return metrics_->width(text, font);
}

std::optional<DeviceFontMetrics> RecordingSurface::deviceFontMetrics(const DeviceFont& font) {
  return metrics_->metrics(font);
}

void RecordingSurface::objectMade(DrawObject object, DrawObjectKind kind) {
  Recorded r;
  r.kind = Recorded::Kind::Made;
  r.object = object;
  r.objectKind = kind;
  records.push_back(std::move(r));
}

void RecordingSurface::objectSelected(DrawObject object, DrawObjectKind kind) {
  Recorded r;
  r.kind = Recorded::Kind::Selected;
  r.object = object;
  r.objectKind = kind;
  if (kind == DrawObjectKind::Font) r.font = deviceFont();
  r.pen = pen();
  r.brush = brush();
  records.push_back(std::move(r));
}

void RecordingSurface::objectDeleted(DrawObject object) {
  Recorded r;
  r.kind = Recorded::Kind::Deleted;
  r.object = object;
  records.push_back(std::move(r));
}

std::vector<Recorded> RecordingSurface::primitives() const {
  std::vector<Recorded> out;
  for (const Recorded& r : records) {
    if (r.kind != Recorded::Kind::Made && r.kind != Recorded::Kind::Selected &&
        r.kind != Recorded::Kind::Deleted) {
      out.push_back(r);
    }
  }
  return out;
}

int RecordingSurface::countMade(DrawObjectKind kind) const {
  return static_cast<int>(std::count_if(records.begin(), records.end(), [&](const Recorded& r) {
    return r.kind == Recorded::Kind::Made && r.objectKind == kind;
  }));
}

int RecordingSurface::countSelected(DrawObjectKind kind) const {
  return static_cast<int>(std::count_if(records.begin(), records.end(), [&](const Recorded& r) {
    return r.kind == Recorded::Kind::Selected && r.objectKind == kind;
  }));
}

int RecordingSurface::countDeleted() const {
  return static_cast<int>(std::count_if(records.begin(), records.end(), [](const Recorded& r) {
    return r.kind == Recorded::Kind::Deleted;
  }));
}

namespace {

const char* kindName(DrawObjectKind kind) {
  switch (kind) {
    case DrawObjectKind::Pen: return "pen";
    case DrawObjectKind::Brush: return "brush";
    case DrawObjectKind::Font: return "font";
    default: return "none";
  }
}

std::string points(const std::vector<Point>& pts) {
  std::string out;
  for (const Point& p : pts) out += " " + std::to_string(p.x) + " " + std::to_string(p.y);
  return out;
}

std::string box(const Rect& r) {
  return " " + std::to_string(r.left) + " " + std::to_string(r.top) + " " +
         std::to_string(r.right) + " " + std::to_string(r.bottom);
}

}  // namespace

std::string RecordingSurface::listing() const {
  std::string out;
  for (const Recorded& r : records) {
    switch (r.kind) {
      case Recorded::Kind::Line: out += "line" + points(r.points); break;
      case Recorded::Kind::Polygon: out += "polygon" + points(r.points); break;
      case Recorded::Kind::Arc:
        out += "arc" + box(r.box) + " start" + points({r.points[0]}) + " end" + points({r.points[1]});
        break;
      case Recorded::Kind::Ellipse: out += "ellipse" + box(r.box); break;
      case Recorded::Kind::Rectangle: out += "rectangle" + box(r.box); break;
      case Recorded::Kind::Fill: out += "fill" + box(r.box); break;
      case Recorded::Kind::Text: {
        char height[32];
        std::snprintf(height, sizeof height, "%g", r.font.height);
        out += "text" + points(r.points) + " h=" + height + " esc=" + std::to_string(r.font.escapement) +
               " \"" + r.text + "\"";
        break;
      }
      case Recorded::Kind::Made: out += std::string("made ") + kindName(r.objectKind) + " " + std::to_string(r.object); break;
      case Recorded::Kind::Selected:
        out += std::string("selected ") + kindName(r.objectKind) + " " + std::to_string(r.object);
        break;
      case Recorded::Kind::Deleted: out += "deleted " + std::to_string(r.object); break;
    }
    out += "\n";
  }
  return out;
}

}  // namespace durno::platform
