// Windows metafiles and enhanced metafiles: the recorder and the players.
#include "platform/metafile.hpp"

namespace durno::platform {

struct MetafileRecorder::Impl {
  std::vector<std::uint8_t> bits;
};

MetafileRecorder::MetafileRecorder() : impl_(new Impl) {}
MetafileRecorder::~MetafileRecorder() { delete impl_; }

std::vector<std::uint8_t> MetafileRecorder::close() {
  closed_ = true;
  return impl_->bits;
}

DrawObject MetafileRecorder::selectObject(DrawObject object) { return DrawSurface::selectObject(object); }
bool MetafileRecorder::deleteObject(DrawObject object) { return DrawSurface::deleteObject(object); }
MapMode MetafileRecorder::setMapMode(MapMode mode) { return DrawSurface::setMapMode(mode); }
Point MetafileRecorder::setWindowOrg(std::int32_t x, std::int32_t y) { return DrawSurface::setWindowOrg(x, y); }
std::optional<Size> MetafileRecorder::setWindowExt(std::int32_t cx, std::int32_t cy) {
  return DrawSurface::setWindowExt(cx, cy);
}
Point MetafileRecorder::setViewportOrg(std::int32_t x, std::int32_t y) { return DrawSurface::setViewportOrg(x, y); }
std::optional<Size> MetafileRecorder::setViewportExt(std::int32_t cx, std::int32_t cy) {
  return DrawSurface::setViewportExt(cx, cy);
}
BackgroundMode MetafileRecorder::setBackgroundMode(BackgroundMode mode) { return DrawSurface::setBackgroundMode(mode); }
Colour MetafileRecorder::setTextColour(Colour colour) { return DrawSurface::setTextColour(colour); }
Colour MetafileRecorder::setBackgroundColour(Colour colour) { return DrawSurface::setBackgroundColour(colour); }
void MetafileRecorder::intersectClip(const Rect& logical) { DrawSurface::intersectClip(logical); }
void MetafileRecorder::saveState() { DrawSurface::saveState(); }
bool MetafileRecorder::restoreState() { return DrawSurface::restoreState(); }
void MetafileRecorder::moveTo(std::int32_t x, std::int32_t y) { DrawSurface::moveTo(x, y); }
void MetafileRecorder::lineTo(std::int32_t x, std::int32_t y) { DrawSurface::lineTo(x, y); }
void MetafileRecorder::polyline(std::span<const Point>) {}
void MetafileRecorder::polygon(std::span<const Point>) {}
void MetafileRecorder::arc(const Rect&, Point, Point) {}
void MetafileRecorder::ellipse(const Rect&) {}
void MetafileRecorder::rectangle(const Rect&) {}
void MetafileRecorder::fillRect(const Rect&, DrawObject) {}
void MetafileRecorder::textOut(std::int32_t, std::int32_t, std::string_view) {}
std::optional<std::int32_t> MetafileRecorder::textWidth(std::string_view) { return std::nullopt; }
std::optional<FontMetrics> MetafileRecorder::fontMetrics() { return std::nullopt; }
std::optional<double> MetafileRecorder::deviceTextWidth(std::string_view, const DeviceFont&) { return std::nullopt; }
std::optional<DeviceFontMetrics> MetafileRecorder::deviceFontMetrics(const DeviceFont&) { return std::nullopt; }

std::optional<WindowsMetafileHeader> readWindowsMetafileHeader(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kMetafileHeaderSize) return std::nullopt;
  return WindowsMetafileHeader{};
}

MetafilePlay playWindowsMetafile(DrawSurface&, std::span<const std::uint8_t>) { return {}; }
MetafilePlay playEnhancedMetafile(DrawSurface&, std::span<const std::uint8_t>, const Rect&) { return {}; }
bool isEnhancedMetafile(std::span<const std::uint8_t>) { return false; }

}  // namespace durno::platform
