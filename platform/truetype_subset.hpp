// Inside the PDF surface: a TrueType font program cut down to the glyphs a document draws, to
// embed in the document.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

typedef struct FT_FaceRec_* FT_Face;

namespace durno::platform::fonts {

// A character the document draws: its glyph in the face and its Unicode code point.
struct SubsetChar {
  std::uint32_t glyph = 0;
  char32_t unicode = 0;
};

// The font program of the face with glyph 0 and the glyphs of the characters (and the glyphs
// their composite glyphs are built of), renumbered from 1 in the order given, and a Windows
// Unicode cmap that maps each character's code point to its glyph. The hinting programs and
// the metrics tables go along; the layout tables and the glyph names do not. Empty when the
// face is not a TrueType font whose tables can be read.
std::vector<std::uint8_t> trueTypeSubset(FT_Face face, std::span<const SubsetChar> chars);

}  // namespace durno::platform::fonts
