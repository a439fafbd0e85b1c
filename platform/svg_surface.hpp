// A surface that writes one SVG document: our own small writer. The same drawing gives the
// same bytes; numbers are written without the locale. Each text is a text element with its
// font family, size, weight, rotation and a textLength equal to its measured width, so that
// an aligned value ends where the painter put it in any viewer. One device unit is one SVG
// user unit.
#pragma once

#include <cstdint>
#include <string>

#include "platform/draw_surface.hpp"
#include "platform/text_metrics.hpp"

namespace durno::platform {

class SvgSurface : public DrawSurface {
 public:
  // A page of width x height device units, measured with the given metrics (the production
  // font metrics unless a test gives the fixed ones).
  SvgSurface(std::int32_t width, std::int32_t height, TextMetrics& metrics = fontTextMetrics());
  ~SvgSurface() override;

  // Device units an inch: the document then declares its width and height in inches (the
  // view box stays in device units). 0 (the default): width and height in device units.
  void setUnitsPerInch(std::int32_t unitsPerInch);
  // The whole document as it stands (a closed svg element).
  std::string document() const;
  // Writes the document to a file (replacing it); false when it cannot be written.
  bool writeFile(const std::string& path) const;

 protected:
  void deviceLine(Point from, Point to) override;
  void devicePolyline(std::span<const Point> points) override;
  void devicePolygon(std::span<const Point> points) override;
  void deviceArc(const Rect& box, Point start, Point end) override;
  void deviceEllipse(const Rect& box) override;
  void deviceRectangle(const Rect& box) override;
  void deviceFill(const Rect& box, const BrushSpec& brush) override;
  void deviceText(Point topLeft, std::string_view text, const DeviceFont& font) override;
  void deviceImage(const Rect& box, const Bitmap& source, const Rect& part) override;
  std::optional<double> deviceTextWidth(std::string_view text, const DeviceFont& font) override;
  std::optional<DeviceFontMetrics> deviceFontMetrics(const DeviceFont& font) override;

 private:
  struct Impl;
  Impl* impl_;
};

}  // namespace durno::platform
