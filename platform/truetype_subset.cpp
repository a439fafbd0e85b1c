// The TrueType subset: the font's tables read through FreeType, the glyph outlines of the
// characters drawn copied under new glyph numbers, the tables that count glyphs rewritten.
#include "platform/truetype_subset.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <algorithm>
#include <map>
#include <string_view>

namespace durno::platform::fonts {

namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint32_t tagOf(std::string_view t) {
  return (static_cast<std::uint32_t>(static_cast<unsigned char>(t[0])) << 24) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(t[1])) << 16) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(t[2])) << 8) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(t[3]));
}

// A whole table of the face; empty when it has none.
Bytes table(FT_Face face, std::string_view tag) {
  FT_ULong length = 0;
  if (FT_Load_Sfnt_Table(face, tagOf(tag), 0, nullptr, &length) != 0 || length == 0) return {};
  Bytes data(length);
  if (FT_Load_Sfnt_Table(face, tagOf(tag), 0, data.data(), &length) != 0) return {};
  return data;
}

std::uint32_t u16(const Bytes& b, std::size_t at) {
  return at + 2 <= b.size() ? (static_cast<std::uint32_t>(b[at]) << 8) | b[at + 1] : 0;
}
std::uint32_t u32(const Bytes& b, std::size_t at) { return (u16(b, at) << 16) | u16(b, at + 2); }
void put16(Bytes& b, std::size_t at, std::uint32_t v) {
  b[at] = static_cast<std::uint8_t>(v >> 8);
  b[at + 1] = static_cast<std::uint8_t>(v);
}
void add16(Bytes& b, std::uint32_t v) {
  b.push_back(static_cast<std::uint8_t>(v >> 8));
  b.push_back(static_cast<std::uint8_t>(v));
}
void add32(Bytes& b, std::uint32_t v) {
  add16(b, v >> 16);
  add16(b, v & 0xFFFF);
}

// Bytes of a table from an offset; fewer (or none) past its end.
Bytes tablePart(FT_Face face, std::string_view tag, std::size_t offset, std::size_t length) {
  FT_ULong size = length;
  Bytes data(length);
  if (length == 0 || FT_Load_Sfnt_Table(face, tagOf(tag), static_cast<FT_Long>(offset), data.data(), &size) != 0)
    return {};
  return data;
}

// The glyph outlines of the face, read one glyph at a time (the outline table is most of a
// font file, and a document draws a hundred of its glyphs).
struct Outlines {
  FT_Face face = nullptr;
  Bytes loca;
  std::size_t glyfLength = 0;
  bool longOffsets = false;
  std::uint32_t count = 0;
  // The bytes of a glyph; empty for a glyph without an outline or out of range.
  Bytes glyph(std::uint32_t index) const {
    if (index >= count) return {};
    std::size_t from = longOffsets ? u32(loca, 4 * index) : 2 * u16(loca, 2 * index);
    std::size_t to = longOffsets ? u32(loca, 4 * index + 4) : 2 * u16(loca, 2 * index + 2);
    if (to > glyfLength || from >= to) return {};
    return tablePart(face, "glyf", from, to - from);
  }
};

// Walks the components of a composite glyph, calling `visit` with the place of each
// component's glyph number.
template <typename Visit>
void forComponents(const Bytes& glyph, Visit visit) {
  if (glyph.size() < 10 || (u16(glyph, 0) & 0x8000) == 0) return;  // contours >= 0: a simple glyph
  constexpr std::uint32_t kWords = 0x0001, kScale = 0x0008, kMore = 0x0020, kXYScale = 0x0040, kTwoByTwo = 0x0080;
  std::size_t p = 10;
  for (;;) {
    if (p + 4 > glyph.size()) return;
    const std::uint32_t flags = u16(glyph, p);
    visit(p + 2);
    p += 4 + ((flags & kWords) ? 4 : 2);
    if (flags & kScale) p += 2;
    else if (flags & kXYScale) p += 4;
    else if (flags & kTwoByTwo) p += 8;
    if ((flags & kMore) == 0) return;
  }
}

// A Windows Unicode cmap (format 4) of one segment a code point.
Bytes unicodeCmap(std::map<char32_t, std::uint32_t> map) {
  for (auto it = map.begin(); it != map.end();) it = it->first >= 0xFFFF ? map.erase(it) : std::next(it);
  map[0xFFFF] = 0;
  const std::uint32_t segments = static_cast<std::uint32_t>(map.size());
  std::uint32_t search = 1, selector = 0;
  while (search * 2 <= segments) {
    search *= 2;
    ++selector;
  }
  Bytes b;
  add16(b, 0);  // version
  add16(b, 1);  // tables
  add16(b, 3);
  add16(b, 1);
  add32(b, 12);
  add16(b, 4);
  add16(b, 16 + 8 * segments);
  add16(b, 0);
  add16(b, 2 * segments);
  add16(b, 2 * search);
  add16(b, selector);
  add16(b, 2 * segments - 2 * search);
  for (const auto& [code, glyph] : map) add16(b, code);
  add16(b, 0);
  for (const auto& [code, glyph] : map) add16(b, code);
  for (const auto& [code, glyph] : map) add16(b, code == 0xFFFF ? 1 : (glyph - code) & 0xFFFF);
  for (std::uint32_t i = 0; i < segments; ++i) add16(b, 0);
  return b;
}

// The sum of the big-endian words of the bytes, the last one padded with zeros.
std::uint32_t checksum(const Bytes& b) {
  std::uint32_t sum = 0;
  const std::size_t whole = b.size() & ~std::size_t{3};
  for (std::size_t i = 0; i < whole; i += 4)
    sum += (static_cast<std::uint32_t>(b[i]) << 24) | (static_cast<std::uint32_t>(b[i + 1]) << 16) |
           (static_cast<std::uint32_t>(b[i + 2]) << 8) | b[i + 3];
  std::uint32_t last = 0;
  for (std::size_t i = whole; i < whole + 4; ++i) last = (last << 8) | (i < b.size() ? b[i] : 0);
  return whole < b.size() ? sum + last : sum;
}

// The font file of the tables, in the order of their tags; the head table's whole-font
// checksum set.
Bytes assemble(std::map<std::uint32_t, Bytes>& tables) {
  const std::uint32_t n = static_cast<std::uint32_t>(tables.size());
  std::uint32_t search = 1, selector = 0;
  while (search * 2 <= n) {
    search *= 2;
    ++selector;
  }
  Bytes font;
  add32(font, 0x00010000);
  add16(font, n);
  add16(font, 16 * search);
  add16(font, selector);
  add16(font, 16 * n - 16 * search);
  std::uint32_t offset = 12 + 16 * n;
  for (const auto& [tag, data] : tables) {
    add32(font, tag);
    add32(font, checksum(data));
    add32(font, offset);
    add32(font, static_cast<std::uint32_t>(data.size()));
    offset += static_cast<std::uint32_t>((data.size() + 3) & ~std::size_t{3});
  }
  std::size_t headAt = 0;
  for (const auto& [tag, data] : tables) {
    if (tag == tagOf("head")) headAt = font.size();
    font.insert(font.end(), data.begin(), data.end());
    font.resize((font.size() + 3) & ~std::size_t{3}, 0);
  }
  if (headAt + 12 <= font.size()) {
    const std::uint32_t adjust = 0xB1B0AFBAu - checksum(font);
    put16(font, headAt + 8, adjust >> 16);
    put16(font, headAt + 10, adjust & 0xFFFF);
  }
  return font;
}

}  // namespace

std::vector<std::uint8_t> trueTypeSubset(FT_Face face, std::span<const SubsetChar> chars) {
  if (!face || !FT_IS_SFNT(face)) return {};
  Bytes head = table(face, "head"), hhea = table(face, "hhea"), maxp = table(face, "maxp"), hmtx = table(face, "hmtx");
  Outlines outlines{face, table(face, "loca"), 0, false, 0};
  FT_ULong glyfLength = 0;
  if (FT_Load_Sfnt_Table(face, tagOf("glyf"), 0, nullptr, &glyfLength) != 0) glyfLength = 0;
  outlines.glyfLength = glyfLength;
  if (head.size() < 54 || hhea.size() < 36 || maxp.size() < 6 || glyfLength == 0 || outlines.loca.size() < 4) return {};
  outlines.longOffsets = u16(head, 50) != 0;
  outlines.count = std::min<std::uint32_t>(
      u16(maxp, 4), static_cast<std::uint32_t>(outlines.loca.size() / (outlines.longOffsets ? 4 : 2)) - 1);
  const std::uint32_t metrics = u16(hhea, 34);
  if (metrics == 0 || hmtx.size() < 4 * metrics) return {};

  // The glyphs in their new order: .notdef, the characters' glyphs, then the components of
  // the composites among them.
  std::vector<std::uint32_t> order{0};
  std::vector<Bytes> outline;
  std::map<std::uint32_t, std::uint32_t> renumbered{{0, 0}};
  auto take = [&](std::uint32_t glyph) {
    if (glyph < outlines.count && renumbered.emplace(glyph, static_cast<std::uint32_t>(order.size())).second)
      order.push_back(glyph);
  };
  for (const SubsetChar& c : chars) take(c.glyph);
  for (std::size_t i = 0; i < order.size(); ++i) {
    outline.push_back(outlines.glyph(order[i]));
    forComponents(outline.back(), [&](std::size_t p) { take(u16(outline[i], p)); });
  }

  Bytes glyf, loca, metricsOut;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const std::uint32_t glyph = order[i];
    Bytes& data = outline[i];
    forComponents(data, [&](std::size_t p) { put16(data, p, renumbered[u16(data, p)]); });
    add32(loca, static_cast<std::uint32_t>(glyf.size()));
    glyf.insert(glyf.end(), data.begin(), data.end());
    glyf.resize((glyf.size() + 3) & ~std::size_t{3}, 0);
    const std::uint32_t m = std::min(glyph, metrics - 1);
    add16(metricsOut, u16(hmtx, 4 * m));
    add16(metricsOut, glyph < metrics ? u16(hmtx, 4 * glyph + 2) : u16(hmtx, 4 * metrics + 2 * (glyph - metrics)));
  }
  add32(loca, static_cast<std::uint32_t>(glyf.size()));
  const std::uint32_t count = static_cast<std::uint32_t>(order.size());
  put16(head, 50, 1);  // long glyph offsets
  put16(head, 8, 0);   // the whole-font checksum, set once the font is assembled
  put16(head, 10, 0);
  put16(hhea, 34, count);
  put16(maxp, 4, count);

  std::map<char32_t, std::uint32_t> cmap;
  for (const SubsetChar& c : chars)
    if (c.glyph != 0 && renumbered.count(c.glyph)) cmap.emplace(c.unicode, renumbered[c.glyph]);
  // A post table of version 3 (no glyph names), with the original's slant and underline.
  Bytes post = tablePart(face, "post", 0, 16);
  Bytes post3;
  add32(post3, 0x00030000);
  for (std::size_t i = 4; i < 16; ++i) post3.push_back(i < post.size() ? post[i] : 0);
  post3.resize(32, 0);

  std::map<std::uint32_t, Bytes> tables;
  tables[tagOf("head")] = std::move(head);
  tables[tagOf("hhea")] = std::move(hhea);
  tables[tagOf("maxp")] = std::move(maxp);
  tables[tagOf("hmtx")] = std::move(metricsOut);
  tables[tagOf("loca")] = std::move(loca);
  tables[tagOf("glyf")] = std::move(glyf);
  tables[tagOf("cmap")] = unicodeCmap(std::move(cmap));
  tables[tagOf("post")] = std::move(post3);
  for (std::string_view kept : {"OS/2", "cvt ", "fpgm", "prep"}) {
    Bytes data = table(face, kept);
    if (!data.empty()) tables[tagOf(kept)] = std::move(data);
  }
  return assemble(tables);
}

}  // namespace durno::platform::fonts
