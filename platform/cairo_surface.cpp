// The cairo surface: PNG images and PDF pages.
#include "platform/cairo_surface.hpp"

namespace durno::platform {

struct CairoSurface::Impl {
  std::int32_t width = 0;
  std::int32_t height = 0;
};

CairoSurface::CairoSurface(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
CairoSurface::~CairoSurface() = default;

std::unique_ptr<CairoSurface> CairoSurface::pdf(const std::string&, std::int32_t width,
                                                std::int32_t height, std::int32_t) {
  return std::unique_ptr<CairoSurface>(new CairoSurface(std::make_unique<Impl>(Impl{width, height})));
}

std::unique_ptr<CairoSurface> CairoSurface::png(const std::string&, std::int32_t width, std::int32_t height) {
  return std::unique_ptr<CairoSurface>(new CairoSurface(std::make_unique<Impl>(Impl{width, height})));
}

void CairoSurface::newPage() {}
bool CairoSurface::finish() { return false; }
bool CairoSurface::ok() const { return false; }
std::int32_t CairoSurface::width() const { return impl_->width; }
std::int32_t CairoSurface::height() const { return impl_->height; }

void CairoSurface::deviceLine(Point, Point) {}
void CairoSurface::devicePolyline(std::span<const Point>) {}
void CairoSurface::devicePolygon(std::span<const Point>) {}
void CairoSurface::deviceArc(const Rect&, Point, Point) {}
void CairoSurface::deviceEllipse(const Rect&) {}
void CairoSurface::deviceRectangle(const Rect&) {}
void CairoSurface::deviceFill(const Rect&, const BrushSpec&) {}
void CairoSurface::deviceText(Point, std::string_view, const DeviceFont&) {}
std::optional<double> CairoSurface::deviceTextWidth(std::string_view text, const DeviceFont& font) {
  return fontTextMetrics().width(text, font);
}
std::optional<DeviceFontMetrics> CairoSurface::deviceFontMetrics(const DeviceFont& font) {
  return fontTextMetrics().metrics(font);
}

}  // namespace durno::platform
