// Text metrics: how wide a text is and how tall a font's cell, in device units, for a font as
// a device draws it. One interface serves every output, so that the SVG and the PDF of one
// drawing measure alike.
//
// - FixedTextMetrics (tests): every character advances half the cell height; the cell is the
//   font's height (an em height counts as the cell), ascent 0.8 and descent 0.2 of it. Test
//   numbers then do not depend on the fonts installed.
// - FontTextMetrics (production): the font that fontconfig finds for the face, measured
//   through FreeType as the PNG and PDF surfaces draw it ("Arial" and "Courier New" resolve
//   to the metric-compatible Liberation Sans and Liberation Mono). The cell is the font's
//   Windows ascent plus descent, the average width the font's own average character width
//   (its OS/2 table).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/draw_surface.hpp"

namespace durno::platform {

class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  virtual DeviceFontMetrics metrics(const DeviceFont& font) = 0;
  // Advance width of a code page 1252 text.
  virtual double width(std::string_view text, const DeviceFont& font) = 0;
};

class FixedTextMetrics : public TextMetrics {
 public:
  DeviceFontMetrics metrics(const DeviceFont& font) override;
  double width(std::string_view text, const DeviceFont& font) override;
};

class FontTextMetrics : public TextMetrics {
 public:
  FontTextMetrics();
  ~FontTextMetrics() override;
  DeviceFontMetrics metrics(const DeviceFont& font) override;
  double width(std::string_view text, const DeviceFont& font) override;

 private:
  struct Fonts;
  std::unique_ptr<Fonts> fonts_;
};

// The shared instances.
FixedTextMetrics& fixedTextMetrics();
FontTextMetrics& fontTextMetrics();

// The family list an output names for a face: "Arial, 'Liberation Sans', sans-serif" for
// Arial, "'Courier New', 'Liberation Mono', monospace" for Courier New, else the face quoted
// with sans-serif after it.
std::string fontFamilyList(std::string_view face);

}  // namespace durno::platform
