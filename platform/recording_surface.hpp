// A surface that records what is drawn on it: every primitive in device coordinates (whole
// numbers after the mapping) and every pen, brush and font made, selected and deleted
// through it. Tests read the records; it measures texts with the fixed test metrics unless
// it is given others.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/draw_surface.hpp"
#include "platform/text_metrics.hpp"

namespace durno::platform {

struct Recorded {
  enum class Kind {
    Line,       // points: from, to
    Polygon,    // points: the corners
    Arc,        // box; points: start radial, end radial
    Ellipse,    // box
    Rectangle,  // box
    Fill,       // box; brush
    Text,       // points: top-left of the cell; text; font (device height)
    Made,       // object, objectKind
    Selected,   // object, objectKind
    Deleted,    // object
  };
  Kind kind = Kind::Line;
  std::vector<Point> points;
  Rect box;
  std::string text;
  PenSpec pen;             // the pen in force (Line, Polygon, Arc, Ellipse, Rectangle)
  double penWidth = 1.0;   // its device width
  BrushSpec brush;         // the brush in force (Polygon, Ellipse, Rectangle) or used (Fill)
  DeviceFont font;         // Text
  Colour textColour;       // Text
  std::optional<Rect> clip;
  DrawObject object = 0;
  DrawObjectKind objectKind = DrawObjectKind::None;
};

class RecordingSurface : public DrawSurface {
 public:
  explicit RecordingSurface(TextMetrics& metrics = fixedTextMetrics());

  std::vector<Recorded> records;

  // The drawing primitives only (no object records).
  std::vector<Recorded> primitives() const;
  // Counts of object records of one kind.
  int countMade(DrawObjectKind kind) const;
  int countSelected(DrawObjectKind kind) const;
  int countDeleted() const;
  // One line per record, for messages of failed tests: "line 100 300 200 300",
  // "arc 0 0 10 10 start 10 5 end 0 5", "text 3 4 h=-12 esc=900 \"A\"", "made pen 17", ...
  std::string listing() const;
  void clear() { records.clear(); }

 protected:
  void deviceLine(Point from, Point to) override;
  void devicePolygon(std::span<const Point> points) override;
  void deviceArc(const Rect& box, Point start, Point end) override;
  void deviceEllipse(const Rect& box) override;
  void deviceRectangle(const Rect& box) override;
  void deviceFill(const Rect& box, const BrushSpec& brush) override;
  void deviceText(Point topLeft, std::string_view text, const DeviceFont& font) override;
  std::optional<double> deviceTextWidth(std::string_view text, const DeviceFont& font) override;
  std::optional<DeviceFontMetrics> deviceFontMetrics(const DeviceFont& font) override;
  void objectMade(DrawObject object, DrawObjectKind kind) override;
  void objectSelected(DrawObject object, DrawObjectKind kind) override;
  void objectDeleted(DrawObject object) override;

 private:
  Recorded shape(Recorded::Kind kind) const;
  TextMetrics* metrics_;
};

}  // namespace durno::platform
