// Inside the production text metrics and the cairo and PDF surfaces: the font file for a face,
// weight and slant (the installed metric-compatible file of a report face, else the one
// fontconfig finds), opened once through FreeType and kept for the process, with its Windows
// metrics and the design advances of its glyphs.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/draw_surface.hpp"

typedef struct FT_FaceRec_* FT_Face;

namespace durno::platform::fonts {

struct LoadedFace {
  FT_Face face = nullptr;
  double unitsPerEm = 2048.0;
  double winAscent = 0.0;   // design units
  double winDescent = 0.0;
  double averageWidth = 0.0;
  // The glyph index and design advance (design units) of each code page 1252 byte, looked up
  // once when the face is opened: a text is laid out without a FreeType call a character.
  std::array<std::uint32_t, 256> glyphIndex{};
  std::array<double, 256> glyphAdvance{};
};

// The Unicode code point of a code page 1252 byte (an undefined byte stands for itself).
char32_t unicodeOf(unsigned char byte);

// The face for a device font; null when no font can be found or opened.
const LoadedFace* findFace(const DeviceFont& font);

// The size the glyphs are drawn at for a font's height (a cell height or, negative, an em
// height) in device units.
double emHeight(const LoadedFace& face, double height);

// One glyph of a code page 1252 text: its index in the face and its pen position along the
// text, in device units from the text's start.
struct PlacedGlyph {
  std::uint32_t index = 0;
  double x = 0.0;
};
// The glyphs of a text at an em height and the text's whole advance (design advances, no
// kerning, as the platform measures a text).
std::vector<PlacedGlyph> layOut(const LoadedFace& face, double em, std::string_view text, double* advance);
// The whole advance alone (the same sum as layOut's).
double advanceOf(const LoadedFace& face, double em, std::string_view text);

}  // namespace durno::platform::fonts
