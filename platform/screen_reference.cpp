#include "platform/screen_reference.hpp"

namespace durno::platform {

namespace {

TextMetrics*& screenMetrics() {
  static TextMetrics* metrics = nullptr;
  return metrics;
}

}  // namespace

ScreenSurface::ScreenSurface(TextMetrics& metrics) : metrics_(&metrics) {}

std::optional<double> ScreenSurface::deviceTextWidth(std::string_view text, const DeviceFont& font) {
  return metrics_->width(text, font);
}

std::optional<DeviceFontMetrics> ScreenSurface::deviceFontMetrics(const DeviceFont& font) {
  return metrics_->metrics(font);
}

std::unique_ptr<DrawSurface> screenDC() {
  TextMetrics* m = screenMetrics();
  return std::make_unique<ScreenSurface>(m ? *m : fontTextMetrics());
}

void setScreenTextMetrics(TextMetrics* metrics) { screenMetrics() = metrics; }

}  // namespace durno::platform
