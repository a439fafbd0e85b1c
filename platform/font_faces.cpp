// Font faces through fontconfig and FreeType.
#include "platform/font_faces.hpp"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace durno::platform::fonts {

namespace {

// The Unicode code point of a code page 1252 byte.
char32_t unicodeOf(unsigned char byte) {
  static constexpr char32_t kHigh[32] = {
      0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  if (byte >= 0x80 && byte < 0xA0) return kHigh[byte - 0x80];
  return byte;
}

struct Library {
  FT_Library library = nullptr;
  bool fontconfig = false;
  // (face, bold, italic) -> the face opened, or null when none could be.
  std::map<std::tuple<std::string, bool, bool>, std::unique_ptr<LoadedFace>> faces;

  Library() {
    if (FT_Init_FreeType(&library) != 0) library = nullptr;
    fontconfig = FcInit() == FcTrue;
  }
  ~Library() {
    for (auto& entry : faces) {
      if (entry.second && entry.second->face) FT_Done_Face(entry.second->face);
    }
    if (library) FT_Done_FreeType(library);
    // Releases fontconfig's configuration, which it would otherwise leave behind at exit.
    if (fontconfig) FcFini();
  }

  std::unique_ptr<LoadedFace> open(const std::string& family, bool bold, bool italic) {
    if (!library || !fontconfig) return nullptr;
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return nullptr;
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return nullptr;
    FcChar8* file = nullptr;
    int index = 0;
    std::unique_ptr<LoadedFace> loaded;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
      FcPatternGetInteger(match, FC_INDEX, 0, &index);
      FT_Face face = nullptr;
      if (FT_New_Face(library, reinterpret_cast<const char*>(file), index, &face) == 0) {
        loaded = std::make_unique<LoadedFace>();
        loaded->face = face;
        loaded->unitsPerEm = face->units_per_EM > 0 ? face->units_per_EM : 2048.0;
        auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
        if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
          loaded->winAscent = os2->usWinAscent;
          loaded->winDescent = os2->usWinDescent;
          loaded->averageWidth = os2->xAvgCharWidth;
        } else {
          loaded->winAscent = face->ascender;
          loaded->winDescent = -face->descender;
        }
        if (loaded->winAscent + loaded->winDescent <= 0) {
          loaded->winAscent = 0.8 * loaded->unitsPerEm;
          loaded->winDescent = 0.2 * loaded->unitsPerEm;
        }
        if (loaded->averageWidth <= 0) loaded->averageWidth = 0.5 * loaded->unitsPerEm;
        for (unsigned byte = 0; byte < 256; ++byte) {
          const FT_UInt glyph = FT_Get_Char_Index(face, unicodeOf(static_cast<unsigned char>(byte)));
          FT_Fixed units = 0;
          if (FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &units) != 0) units = 0;
          loaded->glyphIndex[byte] = glyph;
          loaded->glyphAdvance[byte] = static_cast<double>(units);
        }
      }
    }
    FcPatternDestroy(match);
    return loaded;
  }
};

Library& library() {
  static Library fontLibrary;
  return fontLibrary;
}

}  // namespace

const LoadedFace* findFace(const DeviceFont& font) {
  Library& lib = library();
  const bool bold = font.weight >= 550;
  // Texts come in runs of one font: the face of the last call first.
  struct LastFace {
    std::string face;
    bool bold = false;
    bool italic = false;
    const LoadedFace* loaded = nullptr;
    bool valid = false;
  };
  static LastFace last;
  if (last.valid && last.bold == bold && last.italic == font.italic && last.face == font.face) return last.loaded;
  auto key = std::make_tuple(font.face, bold, font.italic);
  auto found = lib.faces.find(key);
  if (found == lib.faces.end()) {
    found = lib.faces.emplace(key, lib.open(font.face, bold, font.italic)).first;
  }
  last = {font.face, bold, font.italic, found->second.get(), true};
  return found->second.get();
}

double emHeight(const LoadedFace& face, double height) {
  if (height < 0) return -height;
  return height * face.unitsPerEm / (face.winAscent + face.winDescent);
}

std::vector<PlacedGlyph> layOut(const LoadedFace& face, double em, std::string_view text, double* advance) {
  std::vector<PlacedGlyph> glyphs;
  glyphs.reserve(text.size());
  double x = 0.0;
  double scale = em / face.unitsPerEm;
  for (char c : text) {
    const unsigned char byte = static_cast<unsigned char>(c);
    glyphs.push_back({face.glyphIndex[byte], x});
    x += face.glyphAdvance[byte] * scale;
  }
  if (advance) *advance = x;
  return glyphs;
}

double advanceOf(const LoadedFace& face, double em, std::string_view text) {
  double x = 0.0;
  double scale = em / face.unitsPerEm;
  for (char c : text) x += face.glyphAdvance[static_cast<unsigned char>(c)] * scale;
  return x;
}

}  // namespace durno::platform::fonts
