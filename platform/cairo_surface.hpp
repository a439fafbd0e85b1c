// A surface over cairo that writes a PNG image (a previewed page). It measures texts with the
// production font metrics, the very fonts it draws.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/draw_surface.hpp"
#include "platform/text_metrics.hpp"

namespace durno::platform {

class CairoSurface : public DrawSurface {
 public:
  // A PNG image of width x height pixels (one device unit each), white at first; written by
  // finish().
  static std::unique_ptr<CairoSurface> png(const std::string& path, std::int32_t width,
                                           std::int32_t height);
  ~CairoSurface() override;

  // Writes out the file and closes it; further drawing is ignored. True when the file was
  // written. The destructor finishes a surface not yet finished.
  bool finish();
  // False when cairo could not make the surface; drawing on such a surface does nothing.
  bool ok() const;
  std::int32_t width() const;
  std::int32_t height() const;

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
  explicit CairoSurface(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace durno::platform
