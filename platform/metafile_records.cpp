// Metafile helpers shared by the players.
#include "platform/metafile_records.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace durno::platform::metafile {

float ByteReader::f32(std::size_t at) const {
  std::uint32_t bitsValue = u32(at);
  float value = 0.0f;
  std::memcpy(&value, &bitsValue, sizeof value);
  return std::isfinite(value) ? value : 0.0f;
}

void TextPlacement::draw(DrawSurface& dc, std::int32_t x, std::int32_t y, std::string_view text) const {
  if (align & kTaUpdateCp) {
    x = dc.currentPoint().x;
    y = dc.currentPoint().y;
  }
  double sx = dc.scaleX();
  double sy = dc.scaleY();
  double width = static_cast<double>(dc.textWidth(text).value_or(0)) * std::fabs(sx);
  auto metrics = dc.fontMetrics();
  double along = 0.0;  // device units along the text
  double down = 0.0;   // device units across it, toward the cell's bottom
  switch (align & kTaHorizontal) {
    case kTaRight: along = -width; break;
    case kTaCentre: along = -width / 2.0; break;
    default: break;
  }
  if (metrics) {
    switch (align & kTaVertical) {
      case kTaBottom: down = -metrics->height * std::fabs(sy); break;
      case kTaBaseline: down = -metrics->ascent * std::fabs(sy); break;
      default: break;
    }
  }
  // On the device the text runs along (cos a, -sin a) and its cell downward along (sin a, cos a).
  double a = dc.font().escapement / 10.0 * 3.14159265358979323846 / 180.0;
  double dx = along * std::cos(a) + down * std::sin(a);
  double dy = -along * std::sin(a) + down * std::cos(a);
  std::int32_t left = toDeviceUnits(x + dx / sx);
  std::int32_t top = toDeviceUnits(y + dy / sy);
  dc.textOut(left, top, text);
  if (align & kTaUpdateCp) {
    double advance = width;
    if ((align & kTaHorizontal) == kTaRight) advance = 0.0;
    dc.moveTo(toDeviceUnits(x + advance * std::cos(a) / sx), toDeviceUnits(y - advance * std::sin(a) / sy));
  }
}

std::vector<Point> roundedRectangle(const Rect& box, std::int32_t width, std::int32_t height) {
  double left = std::min(box.left, box.right), right = std::max(box.left, box.right);
  double top = std::min(box.top, box.bottom), bottom = std::max(box.top, box.bottom);
  double rx = std::clamp(std::fabs(width) / 2.0, 0.0, (right - left) / 2.0);
  double ry = std::clamp(std::fabs(height) / 2.0, 0.0, (bottom - top) / 2.0);
  constexpr int kSteps = 8;
  constexpr double kQuarter = 3.14159265358979323846 / 2.0;
  struct Corner {
    double cx, cy, from;
  };
  const Corner corners[4] = {{right - rx, top + ry, 0.0},
                             {left + rx, top + ry, kQuarter},
                             {left + rx, bottom - ry, 2 * kQuarter},
                             {right - rx, bottom - ry, 3 * kQuarter}};
  std::vector<Point> pts;
  for (const Corner& c : corners) {
    for (int i = 0; i <= kSteps; ++i) {
      double t = c.from + kQuarter * i / kSteps;
      pts.push_back({toDeviceUnits(c.cx + rx * std::cos(t)), toDeviceUnits(c.cy - ry * std::sin(t))});
    }
  }
  return pts;
}

}  // namespace durno::platform::metafile
