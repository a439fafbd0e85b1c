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
#include <string_view>
#include <tuple>

namespace durno::platform::fonts {

char32_t unicodeOf(unsigned char byte) {
  static constexpr char32_t kHigh[32] = {
      0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  if (byte >= 0x80 && byte < 0xA0) return kHigh[byte - 0x80];
  return byte;
}

namespace {

// The face of a font file, with its metrics and its code page 1252 glyphs; null when FreeType
// cannot open it.
std::unique_ptr<LoadedFace> loadFace(FT_Library library, const char* file, int index) {
  FT_Face face = nullptr;
  if (FT_New_Face(library, file, index, &face) != 0) return nullptr;
  auto loaded = std::make_unique<LoadedFace>();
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
  return loaded;
}

// The two families the reports are drawn in resolve, through the system's font rules, to
// their metric-compatible free faces. Where those faces are installed in the font folders of
// the system's packages they are opened directly: setting up fontconfig reads and parses its
// whole configuration, which costs more than the rest of a printed report's fonts together.
struct KnownFamily {
  std::string_view family;    // as the report asks for it
  std::string_view resolved;  // the family of the face the system's rules give
  std::string_view stem;      // the face's file names: stem + "-" + style + ".ttf"
};
constexpr KnownFamily kKnownFamilies[] = {
    {"Arial", "Liberation Sans", "LiberationSans"},
    {"Courier New", "Liberation Mono", "LiberationMono"},
};
constexpr std::string_view kKnownFolders[] = {"/usr/share/fonts/truetype/liberation2/",
                                              "/usr/share/fonts/truetype/liberation/"};

std::unique_ptr<LoadedFace> openKnownFace(FT_Library library, const std::string& family, bool bold, bool italic) {
  const KnownFamily* known = nullptr;
  for (const KnownFamily& k : kKnownFamilies)
    if (k.family == family) known = &k;
  if (!known) return nullptr;
  const std::string_view style = bold ? (italic ? "BoldItalic" : "Bold") : (italic ? "Italic" : "Regular");
  for (std::string_view folder : kKnownFolders) {
    const std::string file = std::string(folder) + std::string(known->stem) + "-" + std::string(style) + ".ttf";
    std::unique_ptr<LoadedFace> loaded = loadFace(library, file.c_str(), 0);
    if (!loaded) continue;
    // The file must hold the face it is named for.
    const FT_Face face = loaded->face;
    const bool faceBold = (face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
    const bool faceItalic = (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
    if (face->family_name && known->resolved == face->family_name && faceBold == bold && faceItalic == italic)
      return loaded;
    FT_Done_Face(face);
  }
  return nullptr;
}

struct Library {
  FT_Library library = nullptr;
  bool fontconfigTried = false;
  bool fontconfig = false;
  // (face, bold, italic) -> the face opened, or null when none could be.
  std::map<std::tuple<std::string, bool, bool>, std::unique_ptr<LoadedFace>> faces;

  Library() {
    if (FT_Init_FreeType(&library) != 0) library = nullptr;
  }
  ~Library() {
    for (auto& entry : faces) {
      if (entry.second && entry.second->face) FT_Done_Face(entry.second->face);
    }
    if (library) FT_Done_FreeType(library);
    // Releases fontconfig's configuration, which it would otherwise leave behind at exit.
    if (fontconfig) FcFini();
  }

  // fontconfig, set up on its first use.
  bool haveFontconfig() {
    if (!fontconfigTried) {
      fontconfigTried = true;
      fontconfig = FcInit() == FcTrue;
    }
    return fontconfig;
  }

  std::unique_ptr<LoadedFace> open(const std::string& family, bool bold, bool italic) {
    if (!library) return nullptr;
    if (std::unique_ptr<LoadedFace> known = openKnownFace(library, family, bold, italic)) return known;
    if (!haveFontconfig()) return nullptr;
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
      loaded = loadFace(library, reinterpret_cast<const char*>(file), index);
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
