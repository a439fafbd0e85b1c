// The PDF surface. Each page is one content stream in device units (a y-down matrix maps them
// to points); its drawing state (clip, colours, pen, font) is set only where it changes. The
// streams go to the file as the pages end; the fonts, the page tree and the cross-reference
// table when the document is finished. Texts are placed at the design advances the production
// metrics measure (the fonts' widths), so that a measured width is the drawn width.
#include "platform/pdf_surface.hpp"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <string_view>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include "platform/arc_geometry.hpp"
#include "platform/bitmap.hpp"
#include "platform/font_faces.hpp"
#include "platform/text_metrics.hpp"
#include "platform/truetype_subset.hpp"

namespace durno::platform {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kMaxGlyphSize = 32767.0;  // device units
constexpr double kMid = 0.5;               // the middle of a device unit
constexpr std::size_t kWriteChunk = 64 * 1024;

// A number with at most three decimals, without the locale, and a blank.
void put(std::string& out, double value) {
  double scaled = value * 1000.0;
  if (!(scaled > -9e15 && scaled < 9e15)) scaled = 0.0;
  const bool negative = scaled < 0.0;
  auto milli = static_cast<unsigned long long>((negative ? -scaled : scaled) + 0.5);
  char digits[32];
  char* p = digits + sizeof digits;
  *--p = ' ';
  const bool zero = milli == 0;
  if (unsigned frac = static_cast<unsigned>(milli % 1000); frac != 0) {
    int places = 3;
    for (; frac % 10 == 0; frac /= 10) --places;
    for (int k = 0; k < places; ++k, frac /= 10) *--p = static_cast<char>('0' + frac % 10);
    *--p = '.';
  }
  milli /= 1000;
  do {
    *--p = static_cast<char>('0' + milli % 10);
    milli /= 10;
  } while (milli != 0);
  if (negative && !zero) *--p = '-';
  out.append(p, static_cast<std::size_t>(digits + sizeof digits - p));
}

// A number of the turn of a text, to six decimals (a text runs hundreds of units along it).
void putFine(std::string& out, double value) {
  char digits[40];
  const auto end = std::to_chars(digits, digits + sizeof digits, std::isfinite(value) ? value : 0.0,
                                 std::chars_format::fixed, 6).ptr;
  out.append(digits, end);
  out += ' ';
}

void putInt(std::string& out, long long value) {
  char digits[24];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

void putColour(std::string& out, Colour c, const char* op) {
  put(out, c.red / 255.0);
  put(out, c.green / 255.0);
  put(out, c.blue / 255.0);
  out += op;
}

// A literal string of code page 1252 bytes: the bytes as they are, but for the three a literal
// string escapes and the line ends (which a reader would change).
void putString(std::string& out, std::string_view text) {
  out += '(';
  std::size_t from = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '(' && c != ')' && c != '\\' && c != '\r' && c != '\n') continue;
    out.append(text.data() + from, i - from);
    out += '\\';
    out += c == '\r' ? 'r' : c == '\n' ? 'n' : c;
    from = i + 1;
  }
  out.append(text.data() + from, text.size() - from);
  out += ')';
}

// A value as the three decimals put() writes give it back.
double asWritten(double value) { return std::round(value * 1000.0) / 1000.0; }

// A text string of the document's metadata from UTF-8: literal when it is plain ASCII, else
// UTF-16 (big-endian, with its byte-order mark) in hexadecimal.
std::string textString(std::string_view utf8) {
  const auto plain = [](char c) { return static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7F; };
  if (std::all_of(utf8.begin(), utf8.end(), plain)) {
    std::string out;
    putString(out, utf8);
    return out;
  }
  static const char* kHex = "0123456789ABCDEF";
  std::string out = "<FEFF";
  auto unit = [&](std::uint32_t u) {
    for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(u >> shift) & 15];
  };
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned char b = static_cast<unsigned char>(utf8[i]);
    const std::size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    std::uint32_t cp = b;  // a byte that starts no sequence stands for itself
    if (n > 1 && i + n <= utf8.size()) {
      cp = b & (0x7F >> n);
      for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    }
    i += n > 1 && i + n <= utf8.size() ? n : 1;
    if (cp >= 0x10000) {
      cp -= 0x10000;
      unit(0xD800 + (cp >> 10));
      unit(0xDC00 + (cp & 0x3FF));
    } else {
      unit(cp);
    }
  }
  return out + ">";
}

// A PDF name of the letters, digits, '-' and '_' of a font's name.
std::string nameOf(std::string_view name) {
  std::string out;
  for (char c : name)
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') out += c;
  return out.empty() ? "Font" : out;
}

// Whether the pen strokes a dash pattern: a styled pen one device unit wide (a wider one draws
// solid).
bool dashed(const PenSpec& pen) {
  return pen.width <= 1 && pen.style != PenStyle::Solid && pen.style != PenStyle::Null;
}

// A path in device units as the content stream gives it, and flattened into segments for a
// styled stroke (cut to the page).
struct Path {
  std::string ops;
  bool flat = false;  // keep the segments
  struct Segment {
    double ax, ay, bx, by;
  };
  std::vector<Segment> segments;
  double x = 0, y = 0, startX = 0, startY = 0;

  void moveTo(double px, double py) {
    put(ops, px);
    put(ops, py);
    ops += "m\n";
    x = startX = px;
    y = startY = py;
  }
  void lineTo(double px, double py) {
    put(ops, px);
    put(ops, py);
    ops += "l\n";
    if (flat) segments.push_back({x, y, px, py});
    x = px;
    y = py;
  }
  void curveTo(double x1, double y1, double x2, double y2, double px, double py) {
    for (double v : {x1, y1, x2, y2, px, py}) put(ops, v);
    ops += "c\n";
    if (flat) {
      // Pieces of at most 8 units along the control polygon (a fraction of a unit off the
      // curve for any arc on a page).
      const double reach = std::hypot(x1 - x, y1 - y) + std::hypot(x2 - x1, y2 - y1) + std::hypot(px - x2, py - y2);
      const int pieces = std::isfinite(reach) ? static_cast<int>(std::clamp(std::ceil(reach / 8.0), 1.0, 1024.0)) : 1;
      double lx = x, ly = y;
      for (int i = 1; i <= pieces; ++i) {
        const double t = static_cast<double>(i) / pieces, s = 1.0 - t;
        const double qx = s * s * s * x + 3 * s * s * t * x1 + 3 * s * t * t * x2 + t * t * t * px;
        const double qy = s * s * s * y + 3 * s * s * t * y1 + 3 * s * t * t * y2 + t * t * t * py;
        segments.push_back({lx, ly, qx, qy});
        lx = qx;
        ly = qy;
      }
    }
    x = px;
    y = py;
  }
  void close() {
    ops += "h\n";
    if (flat && (x != startX || y != startY)) segments.push_back({x, y, startX, startY});
    x = startX;
    y = startY;
  }
  // Part of an ellipse (counter-clockwise on the y-down device from `from` through `sweep`),
  // in Bezier pieces of at most a quarter turn.
  void ellipse(double cx, double cy, double rx, double ry, double from, double sweep) {
    const int pieces = std::clamp(static_cast<int>(std::ceil(std::fabs(sweep) / (kPi / 2) - 1e-9)), 1, 8);
    const double step = sweep / pieces, k = 4.0 / 3.0 * std::tan(step / 4.0);
    auto px = [&](double a) { return cx + rx * std::cos(a); };
    auto py = [&](double a) { return cy - ry * std::sin(a); };
    moveTo(px(from), py(from));
    for (int i = 0; i < pieces; ++i) {
      const double a0 = from + step * i, a1 = a0 + step;
      curveTo(px(a0) - k * rx * std::sin(a0), py(a0) - k * ry * std::cos(a0), px(a1) + k * rx * std::sin(a1),
              py(a1) + k * ry * std::cos(a1), px(a1), py(a1));
    }
  }
};

// A font of the document: an embedded face with the codes its texts use, or (no face found)
// the viewer's standard sans-serif font of the weight and slant.
struct DocumentFont {
  const fonts::LoadedFace* face = nullptr;
  bool bold = false;
  bool italic = false;
  std::array<bool, 256> used{};
};

// Deflates streams at the fastest level (they are written once and read back whole), through
// one compressor for the document, with an 8 KB window and a small hash table: a page's
// description is a few kilobytes.
class Deflater {
 public:
  Deflater() = default;
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;
  ~Deflater() {
    if (ready_) deflateEnd(&stream_);
  }
  // The deflated data; empty when zlib fails.
  std::string operator()(std::string_view data) {
    if (!ready_) {
      if (deflateInit2(&stream_, Z_BEST_SPEED, Z_DEFLATED, 13, 6, Z_DEFAULT_STRATEGY) != Z_OK) return {};
      ready_ = true;
    } else if (deflateReset(&stream_) != Z_OK) {
      return {};
    }
    std::string out(deflateBound(&stream_, static_cast<uLong>(data.size())), '\0');
    stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream_.avail_in = static_cast<uInt>(data.size());
    stream_.next_out = reinterpret_cast<Bytef*>(out.data());
    stream_.avail_out = static_cast<uInt>(out.size());
    if (deflate(&stream_, Z_FINISH) != Z_STREAM_END) return {};
    out.resize(stream_.total_out);
    return out;
  }

 private:
  z_stream stream_{};
  bool ready_ = false;
};

}  // namespace

struct PdfSurface::Impl {
  std::int32_t width = 0;
  std::int32_t height = 0;
  double points = 0.12;  // points a device unit
  std::FILE* file = nullptr;
  bool failed = false;
  bool finished = false;
  bool written = false;
  std::string title;

  // The file: what is not yet written, where it stands, and the place of each object (0: the
  // free head of the table; 1 to 4 the catalog, page tree, resources and metadata).
  std::string out;
  long long offset = 0;
  std::vector<long long> objects = std::vector<long long>(5, -1);
  std::vector<int> pageContents;
  std::vector<DocumentFont> fonts;
  std::vector<int> images;
  Deflater deflated;

  // The page being drawn and its drawing state (unknown: not yet set on the page).
  std::string page;
  bool inText = false;
  int font = -1;
  double fontSize = 0.0;
  // The start of the text line (upright texts move it from text to text); unknown at the start
  // of a text object and after a turned text.
  bool lineKnown = false;
  double lineX = 0.0, lineY = 0.0;
  std::optional<Colour> fill, stroke;
  double lineWidth = -1.0;
  int cap = -1, join = -1, dash = -1;
  bool clipped = false;
  std::optional<Rect> clipRect;

  ~Impl() {
    if (file) std::fclose(file);
  }

  bool usable() const { return file && !finished && !failed; }

  void write() {
    if (!out.empty() && file && std::fwrite(out.data(), 1, out.size(), file) != out.size()) failed = true;
    offset += static_cast<long long>(out.size());
    out.clear();
  }
  int newObject() {
    objects.push_back(-1);
    return static_cast<int>(objects.size()) - 1;
  }
  void begin(int object) {
    objects[static_cast<std::size_t>(object)] = offset + static_cast<long long>(out.size());
    putInt(out, object);
    out += " 0 obj\n";
  }
  void end() {
    out += "endobj\n";
    if (out.size() >= kWriteChunk) write();
  }
  // A stream object: its dictionary's entries besides the length, and its data, deflated
  // unless told otherwise.
  void stream(int object, std::string_view entries, std::string_view data, bool deflate = true) {
    std::string packed = deflate ? deflated(data) : std::string();
    if (deflate && packed.empty()) failed = true;
    const std::string_view body = deflate ? std::string_view(packed) : data;
    begin(object);
    out += "<< ";
    out += entries;
    if (deflate) out += " /Filter /FlateDecode";
    out += " /Length ";
    putInt(out, static_cast<long long>(body.size()));
    out += " >>\nstream\n";
    out += body;
    out += "\nendstream\n";
    end();
  }

  void startPage() {
    page.clear();
    inText = false;
    clipped = false;
    clipRect.reset();
    forgetState();
    // Device units, y down, from the top-left corner of the page.
    put(page, points);
    page += "0 0 ";
    put(page, -points);
    page += "0 ";
    put(page, height * points);
    page += "cm\n";
  }
  void forgetState() {
    font = -1;
    fill.reset();
    stroke.reset();
    lineWidth = -1.0;
    cap = join = dash = -1;
  }
  void endPage() {
    endText();
    if (clipped) page += "Q\n";
    const int object = newObject();
    stream(object, "", page);
    pageContents.push_back(object);
  }

  void endText() {
    if (!inText) return;
    page += "ET\n";
    inText = false;
  }
  // The clip of the drawing to come: a clip is a saved state, so it is undone to change it.
  void clipTo(const std::optional<Rect>& clip) {
    if (clip == clipRect && clipped == clip.has_value()) return;
    endText();
    if (clipped) {
      page += "Q\n";
      forgetState();
    }
    clipped = clip.has_value();
    clipRect = clip;
    if (!clip) return;
    page += "q ";
    put(page, clip->left);
    put(page, clip->top);
    put(page, clip->width());
    put(page, clip->height());
    page += "re W n\n";
  }
  void fillColour(Colour c) {
    if (fill == c) return;
    fill = c;
    putColour(page, c, "rg\n");
  }
  // Sets the pen for a stroke; false for the null pen (nothing to stroke).
  bool setPen(const PenSpec& pen, double penWidth) {
    if (pen.style == PenStyle::Null) return false;
    if (stroke != pen.colour) {
      stroke = pen.colour;
      putColour(page, pen.colour, "RG\n");
    }
    if (lineWidth != penWidth) {
      lineWidth = penWidth;
      put(page, penWidth);
      page += "w\n";
    }
    const int style = dashed(pen) ? static_cast<int>(pen.style) : 0;
    const int wantCap = style == static_cast<int>(PenStyle::Dotted) ? 0 : 1;  // round, butt for dots
    if (cap != wantCap) {
      cap = wantCap;
      page += wantCap == 1 ? "1 J\n" : "0 J\n";
    }
    if (join != 1) {
      join = 1;
      page += "1 j\n";
    }
    if (dash != style) {
      dash = style;
      switch (pen.style) {
        case PenStyle::Dash: page += style ? "[18 6] 0 d\n" : "[] 0 d\n"; break;
        case PenStyle::Dotted: page += style ? "[3 3] 0 d\n" : "[] 0 d\n"; break;
        case PenStyle::DashDot: page += style ? "[9 6 3 6] 0 d\n" : "[] 0 d\n"; break;
        case PenStyle::DashDotDot: page += style ? "[9 3 3 3 3 3] 0 d\n" : "[] 0 d\n"; break;
        default: page += "[] 0 d\n"; break;
      }
    }
    return true;
  }
  // Strokes a path with the pen set. A styled pen strokes only the parts of the path that lie
  // on the page: a dashed stroke of a line reaching far beyond the page would be millions of
  // dashes for the viewer to draw.
  void strokePath(const Path& path, const PenSpec& pen, double penWidth) {
    if (!dashed(pen)) {
      page += path.ops;
      page += "S\n";
      return;
    }
    const double margin = penWidth + 2.0;
    double lastX = 0, lastY = 0;
    bool open = false;
    for (Path::Segment s : path.segments) {
      if (!clipSegment(s.ax, s.ay, s.bx, s.by, -margin, -margin, width + margin, height + margin)) {
        open = false;
        continue;
      }
      if (!open || s.ax != lastX || s.ay != lastY) {
        put(page, s.ax);
        put(page, s.ay);
        page += "m ";
      }
      put(page, s.bx);
      put(page, s.by);
      page += "l\n";
      lastX = s.bx;
      lastY = s.by;
      open = true;
    }
    page += "S\n";
  }
  // Fills the path with the brush and strokes it with the pen.
  void fillAndStroke(const Path& path, const BrushSpec& brush, const PenSpec& pen, double penWidth) {
    if (!brush.hollow) fillColour(brush.colour);
    const bool stroked = setPen(pen, penWidth);
    if (brush.hollow && !stroked) return;
    if (!brush.hollow && (!stroked || dashed(pen))) {
      page += path.ops;
      page += "f\n";
      if (stroked) strokePath(path, pen, penWidth);
      return;
    }
    if (brush.hollow) {
      strokePath(path, pen, penWidth);
      return;
    }
    page += path.ops;
    page += "B\n";
  }

  int fontFor(const fonts::LoadedFace* face, bool bold, bool italic) {
    for (std::size_t i = 0; i < fonts.size(); ++i) {
      const DocumentFont& f = fonts[i];
      if (f.face == face && (face || (f.bold == bold && f.italic == italic))) return static_cast<int>(i);
    }
    fonts.push_back({face, bold, italic, {}});
    return static_cast<int>(fonts.size()) - 1;
  }

  void writeFont(const DocumentFont& font, int object);
  void writeEnd();
};

PdfSurface::PdfSurface(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

PdfSurface::~PdfSurface() {
  if (impl_ && !impl_->finished) finish();
}

std::unique_ptr<PdfSurface> PdfSurface::create(const std::string& path, std::int32_t width, std::int32_t height,
                                               std::int32_t unitsPerInch) {
  auto impl = std::make_unique<Impl>();
  impl->width = std::max(width, 1);
  impl->height = std::max(height, 1);
  impl->points = 72.0 / std::max(unitsPerInch, 1);
  impl->file = std::fopen(path.c_str(), "wb");
  if (impl->file) {
    impl->out = "%PDF-1.5\n%\xB5\xED\xAE\xFB\n";
    impl->startPage();
  }
  return std::unique_ptr<PdfSurface>(new PdfSurface(std::move(impl)));
}

void PdfSurface::setTitle(const std::string& title) { impl_->title = title; }

void PdfSurface::newPage() {
  if (!impl_->usable()) return;
  impl_->endPage();
  impl_->startPage();
}

bool PdfSurface::ok() const { return impl_->file && !impl_->failed; }
std::int32_t PdfSurface::width() const { return impl_->width; }
std::int32_t PdfSurface::height() const { return impl_->height; }

bool PdfSurface::finish() {
  Impl& d = *impl_;
  if (d.finished) return d.written;
  if (!d.file) {
    d.finished = true;
    return false;
  }
  d.endPage();
  d.finished = true;
  d.writeEnd();
  d.write();
  const bool closed = std::fclose(d.file) == 0;
  d.file = nullptr;
  d.written = closed && !d.failed;
  return d.written;
}

// The font's dictionary, with (for an embedded face) its descriptor, its subset of the face
// and its map of codes to Unicode. The subset's name is tagged with six letters drawn from
// the codes it holds, as subset names are.
void PdfSurface::Impl::writeFont(const DocumentFont& docFont, int object) {
  begin(object);
  if (!docFont.face) {
    static constexpr const char* kStandard[4] = {"Helvetica", "Helvetica-Oblique", "Helvetica-Bold",
                                                 "Helvetica-BoldOblique"};
    out += "<< /Type /Font /Subtype /Type1 /BaseFont /";
    out += kStandard[(docFont.bold ? 2 : 0) + (docFont.italic ? 1 : 0)];
    out += " /Encoding /WinAnsiEncoding >>\n";
    end();
    return;
  }
  const fonts::LoadedFace& face = *docFont.face;
  int first = 255, last = 0;
  std::vector<fonts::SubsetChar> chars;
  std::uint32_t hash = 2166136261u;
  for (int c = 0; c < 256; ++c) {
    if (!docFont.used[static_cast<std::size_t>(c)]) continue;
    first = std::min(first, c);
    last = std::max(last, c);
    chars.push_back({face.glyphIndex[static_cast<std::size_t>(c)], fonts::unicodeOf(static_cast<unsigned char>(c))});
    hash = (hash ^ static_cast<std::uint32_t>(c)) * 16777619u;
  }
  if (chars.empty()) first = last = 32;
  // Readers find the glyph of a code through its WinAnsi name: the no-break space is named
  // "space" and the soft hyphen "hyphen".
  if (docFont.used[0xA0]) chars.push_back({face.glyphIndex[0xA0], U' '});
  if (docFont.used[0xAD]) chars.push_back({face.glyphIndex[0xAD], U'-'});
  const char* postscript = FT_Get_Postscript_Name(face.face);
  const std::string base = nameOf(postscript ? postscript : "Font");
  for (char c : base) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  // A face that is no TrueType outline font is named but not embedded.
  const std::vector<std::uint8_t> subset = fonts::trueTypeSubset(face.face, chars);
  std::string name;
  for (int i = 0; i < 6 && !subset.empty(); ++i, hash /= 26) name += static_cast<char>('A' + hash % 26);
  name += (subset.empty() ? "" : "+") + base;

  const int descriptor = newObject(), program = newObject(), toUnicode = newObject();
  const double perEm = 1000.0 / face.unitsPerEm;
  out += "<< /Type /Font /Subtype /TrueType /BaseFont /" + name + " /FirstChar ";
  putInt(out, first);
  out += " /LastChar ";
  putInt(out, last);
  out += " /Widths [";
  for (int c = first; c <= last; ++c) {
    const auto code = static_cast<std::size_t>(c);
    put(out, docFont.used[code] ? face.glyphAdvance[code] * perEm : 0.0);
  }
  out += "] /Encoding /WinAnsiEncoding /FontDescriptor ";
  putInt(out, descriptor);
  out += " 0 R /ToUnicode ";
  putInt(out, toUnicode);
  out += " 0 R >>\n";
  end();

  const FT_Face ft = face.face;
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(ft, FT_SFNT_OS2));
  const auto* post = static_cast<const TT_Postscript*>(FT_Get_Sfnt_Table(ft, FT_SFNT_POST));
  begin(descriptor);
  out += "<< /Type /FontDescriptor /FontName /" + name + " /Flags ";
  putInt(out, (ft->style_flags & FT_STYLE_FLAG_ITALIC) ? 96 : 32);
  out += " /FontBBox [";
  for (FT_Pos v : {ft->bbox.xMin, ft->bbox.yMin, ft->bbox.xMax, ft->bbox.yMax})
    put(out, static_cast<double>(v) * perEm);
  out += "] /ItalicAngle ";
  put(out, post ? static_cast<double>(post->italicAngle) / 65536.0 : 0.0);
  out += "/Ascent ";
  put(out, ft->ascender * perEm);
  out += "/Descent ";
  put(out, ft->descender * perEm);
  out += "/CapHeight ";
  put(out, (os2 && os2->version >= 2 && os2->sCapHeight > 0 ? os2->sCapHeight : ft->ascender) * perEm);
  out += "/StemV 80";
  if (!subset.empty()) {
    out += " /FontFile2 ";
    putInt(out, program);
    out += " 0 R";
  }
  out += " >>\n";
  end();
  // The font program goes in as it is: its glyph outlines and hinting programs deflate by a
  // third at best, at the cost of as long as all the pages' descriptions take.
  std::string lengths = "/Length1 ";
  putInt(lengths, static_cast<long long>(subset.size()));
  stream(program, lengths, std::string_view(reinterpret_cast<const char*>(subset.data()), subset.size()), false);

  static const char* kHex = "0123456789ABCDEF";
  std::string cmap =
      "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n/CIDSystemInfo << /Registry (Adobe) /Ordering "
      "(UCS) /Supplement 0 >> def\n/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n1 begincodespacerange\n<00> "
      "<FF>\nendcodespacerange\n";
  std::vector<int> codes;
  for (int c = 0; c < 256; ++c)
    if (docFont.used[static_cast<std::size_t>(c)]) codes.push_back(c);
  for (std::size_t i = 0; i < codes.size(); i += 100) {
    const std::size_t n = std::min<std::size_t>(100, codes.size() - i);
    putInt(cmap, static_cast<long long>(n));
    cmap += " beginbfchar\n";
    for (std::size_t k = i; k < i + n; ++k) {
      const char32_t u = fonts::unicodeOf(static_cast<unsigned char>(codes[k]));
      cmap += {'<', kHex[codes[k] >> 4], kHex[codes[k] & 15], '>', ' ', '<'};
      for (int shift = 12; shift >= 0; shift -= 4) cmap += kHex[(u >> shift) & 15];
      cmap += ">\n";
    }
    cmap += "endbfchar\n";
  }
  cmap += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
  stream(toUnicode, "", cmap);
}

// The fonts, the resources the pages share, the pages, the catalog, the metadata and the
// cross-reference table.
void PdfSurface::Impl::writeEnd() {
  std::string resources = "<< /ProcSet [/PDF /Text /ImageC] /Font <<";
  for (std::size_t i = 0; i < fonts.size(); ++i) {
    const int object = newObject();
    writeFont(fonts[i], object);
    resources += " /F";
    putInt(resources, static_cast<long long>(i + 1));
    resources += ' ';
    putInt(resources, object);
    resources += " 0 R";
  }
  resources += " >> /XObject <<";
  for (std::size_t i = 0; i < images.size(); ++i) {
    resources += " /Im";
    putInt(resources, static_cast<long long>(i + 1));
    resources += ' ';
    putInt(resources, images[i]);
    resources += " 0 R";
  }
  resources += " >> >>\n";
  begin(3);
  out += resources;
  end();

  std::string kids;
  for (int contents : pageContents) {
    const int object = newObject();
    begin(object);
    out += "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 ";
    put(out, width * points);
    put(out, height * points);
    out += "] /Resources 3 0 R /Contents ";
    putInt(out, contents);
    out += " 0 R >>\n";
    end();
    putInt(kids, object);
    kids += " 0 R ";
  }
  begin(2);
  out += "<< /Type /Pages /Kids [ " + kids + "] /Count ";
  putInt(out, static_cast<long long>(pageContents.size()));
  out += " >>\n";
  end();
  begin(1);
  out += "<< /Type /Catalog /Pages 2 0 R >>\n";
  end();

  char date[32] = "";
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  if (gmtime_r(&now, &utc)) std::strftime(date, sizeof date, "D:%Y%m%d%H%M%SZ", &utc);
  begin(4);
  out += "<< /Producer (durno)";
  if (!title.empty()) out += " /Title " + textString(title);
  if (date[0]) out += std::string(" /CreationDate (") + date + ")";
  out += " >>\n";
  end();

  const long long table = offset + static_cast<long long>(out.size());
  out += "xref\n0 ";
  putInt(out, static_cast<long long>(objects.size()));
  out += "\n0000000000 65535 f \n";
  for (std::size_t i = 1; i < objects.size(); ++i) {
    char entry[32];
    std::snprintf(entry, sizeof entry, "%010lld 00000 n \n", std::max(objects[i], 0LL));
    out += entry;
  }
  out += "trailer\n<< /Size ";
  putInt(out, static_cast<long long>(objects.size()));
  out += " /Root 1 0 R /Info 4 0 R >>\nstartxref\n";
  putInt(out, table);
  out += "\n%%EOF\n";
}

void PdfSurface::deviceLine(Point from, Point to) {
  const std::array<Point, 2> ends{from, to};
  devicePolyline(ends);
}

void PdfSurface::devicePolyline(std::span<const Point> points) {
  Impl& d = *impl_;
  if (!d.usable() || points.size() < 2) return;
  d.clipTo(clip());
  d.endText();
  if (!d.setPen(pen(), devicePenWidth())) return;
  Path path;
  path.flat = dashed(pen());
  path.moveTo(points[0].x + kMid, points[0].y + kMid);
  for (std::size_t i = 1; i < points.size(); ++i) path.lineTo(points[i].x + kMid, points[i].y + kMid);
  d.strokePath(path, pen(), devicePenWidth());
}

void PdfSurface::devicePolygon(std::span<const Point> points) {
  Impl& d = *impl_;
  if (!d.usable() || points.size() < 2) return;
  d.clipTo(clip());
  d.endText();
  Path path;
  path.flat = dashed(pen());
  path.moveTo(points[0].x + kMid, points[0].y + kMid);
  for (std::size_t i = 1; i < points.size(); ++i) path.lineTo(points[i].x + kMid, points[i].y + kMid);
  path.close();
  d.fillAndStroke(path, brush(), pen(), devicePenWidth());
}

void PdfSurface::deviceArc(const Rect& box, Point start, Point end) {
  Impl& d = *impl_;
  if (!d.usable()) return;
  d.clipTo(clip());
  d.endText();
  if (!d.setPen(pen(), devicePenWidth())) return;
  Path path;
  path.flat = dashed(pen());
  const DeviceArc arc = deviceArcOf(box, start, end);
  if (arc.rx <= 0.0 || arc.ry <= 0.0) {  // a flat box: the arc lies on its one line
    path.moveTo(box.left + kMid, box.top + kMid);
    path.lineTo(box.right + kMid, box.bottom + kMid);
  } else {
    path.ellipse(arc.cx, arc.cy, std::max(arc.rx - kMid, kMid), std::max(arc.ry - kMid, kMid), arc.start, arc.sweep);
  }
  d.strokePath(path, pen(), devicePenWidth());
}

void PdfSurface::deviceEllipse(const Rect& box) {
  Impl& d = *impl_;
  if (!d.usable() || box.width() <= 0 || box.height() <= 0) return;
  d.clipTo(clip());
  d.endText();
  // Inside the box, whose right and bottom edges lie just outside it.
  const double rx = std::max((static_cast<double>(box.right) - box.left - 1.0) / 2.0, 0.5);
  const double ry = std::max((static_cast<double>(box.bottom) - box.top - 1.0) / 2.0, 0.5);
  Path path;
  path.flat = dashed(pen());
  path.ellipse(box.left + kMid + rx, box.top + kMid + ry, rx, ry, 0.0, 2.0 * kPi);
  path.close();
  d.fillAndStroke(path, brush(), pen(), devicePenWidth());
}

void PdfSurface::deviceRectangle(const Rect& box) {
  Impl& d = *impl_;
  if (!d.usable()) return;
  d.clipTo(clip());
  d.endText();
  // The outline runs through the outermost device units inside the box, as the right and
  // bottom edges lie just outside it.
  const double x0 = box.left + kMid, y0 = box.top + kMid;
  const double x1 = x0 + std::max(box.width() - 1, 0), y1 = y0 + std::max(box.height() - 1, 0);
  Path path;
  path.flat = dashed(pen());
  path.moveTo(x0, y0);
  path.lineTo(x1, y0);
  path.lineTo(x1, y1);
  path.lineTo(x0, y1);
  path.close();
  d.fillAndStroke(path, brush(), pen(), devicePenWidth());
}

void PdfSurface::deviceFill(const Rect& box, const BrushSpec& fillBrush) {
  Impl& d = *impl_;
  if (!d.usable() || fillBrush.hollow) return;
  d.clipTo(clip());
  d.endText();
  d.fillColour(fillBrush.colour);
  put(d.page, box.left);
  put(d.page, box.top);
  put(d.page, box.width());
  put(d.page, box.height());
  d.page += "re f\n";
}

void PdfSurface::deviceText(Point topLeft, std::string_view text, const DeviceFont& font) {
  Impl& d = *impl_;
  if (!d.usable() || text.empty()) return;
  const DeviceFontMetrics m = fontTextMetrics().metrics(font);
  // Glyphs taller than any page are not drawn.
  if (!(m.emHeight > 0.0) || m.emHeight > kMaxGlyphSize) return;
  const fonts::LoadedFace* face = fonts::findFace(font);
  const int index = d.fontFor(face, font.weight >= 550, font.italic);
  for (char c : text) d.fonts[static_cast<std::size_t>(index)].used[static_cast<unsigned char>(c)] = true;
  d.clipTo(clip());
  // The text's own axes on the device: along the baseline and down through the glyphs.
  const double angle = -font.escapement / 10.0 * kPi / 180.0;
  const double c = font.escapement == 0 ? 1.0 : std::cos(angle), s = font.escapement == 0 ? 0.0 : std::sin(angle);
  const bool decorated = backgroundMode() == BackgroundMode::Opaque || font.underline || font.strikeOut;
  const double width = decorated ? fontTextMetrics().width(text, font) : 0.0;
  // A box along the whole text, from `top` below the top of its cell, `depth` deep.
  auto box = [&](double top, double depth, Colour colour) {
    d.endText();
    d.fillColour(colour);
    const double cornersX[4] = {0, width, width, 0}, cornersY[4] = {top, top, top + depth, top + depth};
    for (int i = 0; i < 4; ++i) {
      put(d.page, topLeft.x + cornersX[i] * c - cornersY[i] * s);
      put(d.page, topLeft.y + cornersX[i] * s + cornersY[i] * c);
      d.page += i == 0 ? "m " : "l ";
    }
    d.page += "h f\n";
  };
  if (backgroundMode() == BackgroundMode::Opaque) box(0.0, m.height, backgroundColour());
  if (!d.inText) {
    d.page += "BT\n";
    d.inText = true;
    d.lineKnown = false;
  }
  // The font at its size; the text matrix places and turns the text in device units.
  const double size = m.emHeight;
  if (d.font != index || d.fontSize != size) {
    d.font = index;
    d.fontSize = size;
    d.page += "/F";
    putInt(d.page, index + 1);
    d.page += ' ';
    put(d.page, size);
    d.page += "Tf\n";
  }
  d.fillColour(textColour());
  // The start of the baseline.
  const double x = topLeft.x - m.ascent * s, y = topLeft.y + m.ascent * c;
  if (font.escapement == 0 && d.lineKnown) {
    // From the last text's start: text space runs up the page.
    const double dx = asWritten(x - d.lineX), dy = asWritten(y - d.lineY);
    put(d.page, dx);
    put(d.page, -dy);
    d.page += "Td ";
    d.lineX += dx;
    d.lineY += dy;
  } else {
    if (font.escapement == 0) {
      d.page += "1 0 0 -1 ";
    } else {
      putFine(d.page, c);
      putFine(d.page, s);
      putFine(d.page, s);
      putFine(d.page, -c);
    }
    put(d.page, x);
    put(d.page, y);
    d.page += "Tm ";
    d.lineKnown = font.escapement == 0;
    d.lineX = asWritten(x);
    d.lineY = asWritten(y);
  }
  putString(d.page, text);
  d.page += "Tj\n";
  const double thickness = std::max(1.0, m.emHeight / 14.0);
  if (font.underline) box(m.ascent + thickness, thickness, textColour());
  if (font.strikeOut) box(m.ascent - m.emHeight * 0.3, thickness, textColour());
}

std::optional<double> PdfSurface::deviceTextWidth(std::string_view text, const DeviceFont& font) {
  return fontTextMetrics().width(text, font);
}

std::optional<DeviceFontMetrics> PdfSurface::deviceFontMetrics(const DeviceFont& font) {
  return fontTextMetrics().metrics(font);
}

void PdfSurface::deviceImage(const Rect& box, const Bitmap& source, const Rect& part) {
  Impl& d = *impl_;
  const Bitmap piece = bitmapPart(source, part);
  if (!d.usable() || piece.empty() || box.width() <= 0 || box.height() <= 0) return;
  std::string rgb(static_cast<std::size_t>(piece.width) * static_cast<std::size_t>(piece.height) * 3, '\0');
  std::size_t at = 0;
  for (std::int32_t y = 0; y < piece.height; ++y) {
    for (std::int32_t x = 0; x < piece.width; ++x) {
      const Colour colour = piece.at(x, y);
      rgb[at++] = static_cast<char>(colour.red);
      rgb[at++] = static_cast<char>(colour.green);
      rgb[at++] = static_cast<char>(colour.blue);
    }
  }
  const int object = d.newObject();
  std::string entries = "/Type /XObject /Subtype /Image /Width ";
  putInt(entries, piece.width);
  entries += " /Height ";
  putInt(entries, piece.height);
  entries += " /ColorSpace /DeviceRGB /BitsPerComponent 8";
  d.stream(object, entries, rgb);
  d.images.push_back(object);
  d.clipTo(clip());
  d.endText();
  // The image's unit square, its first row at the top of the box.
  d.page += "q ";
  put(d.page, box.width());
  d.page += "0 0 ";
  put(d.page, -static_cast<double>(box.height()));
  put(d.page, box.left);
  put(d.page, static_cast<double>(box.top) + box.height());
  d.page += "cm /Im";
  putInt(d.page, static_cast<long long>(d.images.size()));
  d.page += " Do Q\n";
}

}  // namespace durno::platform
