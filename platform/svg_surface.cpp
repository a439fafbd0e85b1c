// The SVG surface.
#include "platform/svg_surface.hpp"

#include <fstream>

namespace durno::platform {

struct SvgSurface::Impl {
  std::int32_t width = 0;
  std::int32_t height = 0;
  TextMetrics* metrics = nullptr;
  std::string body;
};

SvgSurface::SvgSurface(std::int32_t width, std::int32_t height, TextMetrics& metrics)
    : impl_(new Impl{width, height, &metrics, {}}) {}

SvgSurface::~SvgSurface() { delete impl_; }

std::string SvgSurface::document() const { return "<svg xmlns=\"http://www.w3.org/2000/svg\"/>\n"; }

bool SvgSurface::writeFile(const std::string& path) const {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << document();
  return static_cast<bool>(out);
}

void SvgSurface::deviceLine(Point, Point) {}
void SvgSurface::devicePolyline(std::span<const Point>) {}
void SvgSurface::devicePolygon(std::span<const Point>) {}
void SvgSurface::deviceArc(const Rect&, Point, Point) {}
void SvgSurface::deviceEllipse(const Rect&) {}
void SvgSurface::deviceRectangle(const Rect&) {}
void SvgSurface::deviceFill(const Rect&, const BrushSpec&) {}
void SvgSurface::deviceText(Point, std::string_view, const DeviceFont&) {}
std::optional<double> SvgSurface::deviceTextWidth(std::string_view text, const DeviceFont& font) {
  return impl_->metrics->width(text, font);
}
std::optional<DeviceFontMetrics> SvgSurface::deviceFontMetrics(const DeviceFont& font) {
  return impl_->metrics->metrics(font);
}

}  // namespace durno::platform
