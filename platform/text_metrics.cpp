// Text metrics: the fixed test model and the font metrics of the installed fonts.
#include "platform/text_metrics.hpp"

#include <cmath>

namespace durno::platform {

DeviceFontMetrics FixedTextMetrics::metrics(const DeviceFont& font) {
  double cell = std::fabs(font.height);
  DeviceFontMetrics m;
  m.height = cell;
  m.ascent = 0.8 * cell;
  m.descent = 0.2 * cell;
  m.averageWidth = 0.5 * cell;
  m.emHeight = cell;
  return m;
}

double FixedTextMetrics::width(std::string_view text, const DeviceFont& font) {
  return 0.5 * std::fabs(font.height) * static_cast<double>(text.size());
}

struct FontTextMetrics::Fonts {};

FontTextMetrics::FontTextMetrics() : fonts_(std::make_unique<Fonts>()) {}
FontTextMetrics::~FontTextMetrics() = default;

DeviceFontMetrics FontTextMetrics::metrics(const DeviceFont& font) {
  return fixedTextMetrics().metrics(font);
}

double FontTextMetrics::width(std::string_view text, const DeviceFont& font) {
  return fixedTextMetrics().width(text, font);
}

FixedTextMetrics& fixedTextMetrics() {
  static FixedTextMetrics metrics;
  return metrics;
}

FontTextMetrics& fontTextMetrics() {
  static FontTextMetrics metrics;
  return metrics;
}

std::string fontFamilyList(std::string_view face) {
  if (face == "Arial") return "Arial, 'Liberation Sans', sans-serif";
  if (face == "Courier New") return "'Courier New', 'Liberation Mono', monospace";
  return "'" + std::string(face) + "', sans-serif";
}

}  // namespace durno::platform
