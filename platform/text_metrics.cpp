// Text metrics: the fixed test model and the font metrics of the installed fonts.
#include "platform/text_metrics.hpp"

#include <cmath>

#include "platform/font_faces.hpp"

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

// Without a font (none installed, none found) the fixed model stands in.
DeviceFontMetrics FontTextMetrics::metrics(const DeviceFont& font) {
  const fonts::LoadedFace* face = fonts::findFace(font);
  if (!face) return fixedTextMetrics().metrics(font);
  double em = fonts::emHeight(*face, font.height);
  double scale = em / face->unitsPerEm;
  DeviceFontMetrics m;
  m.ascent = face->winAscent * scale;
  m.descent = face->winDescent * scale;
  m.height = m.ascent + m.descent;
  m.averageWidth = face->averageWidth * scale;
  m.emHeight = em;
  return m;
}

double FontTextMetrics::width(std::string_view text, const DeviceFont& font) {
  const fonts::LoadedFace* face = fonts::findFace(font);
  if (!face) return fixedTextMetrics().width(text, font);
  return fonts::advanceOf(*face, fonts::emHeight(*face, font.height), text);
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
