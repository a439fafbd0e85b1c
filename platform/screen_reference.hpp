// The screen reference: what stands where the device context of the whole screen would be. It draws
// nothing; it measures texts, as every output does, with the text metrics (the production
// font metrics unless a test sets others), for a screen of 1920 by 1080 pixels at 96 per
// inch.
#pragma once

#include <memory>

#include "platform/draw_surface.hpp"
#include "platform/text_metrics.hpp"

namespace durno::platform {

inline constexpr std::int32_t kScreenWidth = 1920;
inline constexpr std::int32_t kScreenHeight = 1080;
inline constexpr std::int32_t kScreenPixelsPerInch = 96;

class ScreenSurface : public DrawSurface {
 public:
  explicit ScreenSurface(TextMetrics& metrics);
  Size size() const { return {kScreenWidth, kScreenHeight}; }
  std::int32_t pixelsPerInch() const { return kScreenPixelsPerInch; }

 protected:
  void deviceLine(Point, Point) override {}
  void devicePolygon(std::span<const Point>) override {}
  void deviceArc(const Rect&, Point, Point) override {}
  void deviceEllipse(const Rect&) override {}
  void deviceRectangle(const Rect&) override {}
  void deviceFill(const Rect&, const BrushSpec&) override {}
  void deviceText(Point, std::string_view, const DeviceFont&) override {}
  std::optional<double> deviceTextWidth(std::string_view text, const DeviceFont& font) override;
  std::optional<DeviceFontMetrics> deviceFontMetrics(const DeviceFont& font) override;

 private:
  TextMetrics* metrics_;
};

// The device context of the whole screen, in its default state; given back by letting it go.
std::unique_ptr<DrawSurface> screenDC();
// The metrics the screen measures with (null: the production font metrics).
void setScreenTextMetrics(TextMetrics* metrics);

}  // namespace durno::platform
