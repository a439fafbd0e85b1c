// The cairo surface: PNG images. Texts are drawn glyph by glyph at the design advances the
// production metrics measure, so that a measured width is the drawn width.
#include "platform/cairo_surface.hpp"

#include <cairo-ft.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "platform/arc_geometry.hpp"
#include "platform/bitmap.hpp"
#include "platform/font_faces.hpp"

namespace durno::platform {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr std::int32_t kMaxPixels = 32767;  // cairo's largest image side
constexpr double kMaxGlyphSize = 32767.0;   // device units
constexpr double kLargeRadius = 65536.0;    // device units

void setColour(cairo_t* cr, Colour c) { cairo_set_source_rgb(cr, c.red / 255.0, c.green / 255.0, c.blue / 255.0); }

// The cairo face of a loaded font face, made once.
cairo_font_face_t* cairoFace(const fonts::LoadedFace& face) {
  struct Faces {
    std::map<const fonts::LoadedFace*, cairo_font_face_t*> made;
    ~Faces() {
      for (auto& entry : made) {
        if (entry.second) cairo_font_face_destroy(entry.second);
      }
    }
  };
  static Faces cairoFaces;
  auto& faces = cairoFaces.made;
  auto found = faces.find(&face);
  if (found != faces.end()) return found->second;
  cairo_font_face_t* made = cairo_ft_font_face_create_for_ft_face(face.face, 0);
  if (cairo_font_face_status(made) != CAIRO_STATUS_SUCCESS) {
    cairo_font_face_destroy(made);
    made = nullptr;
  }
  faces.emplace(&face, made);
  return made;
}

}  // namespace

struct CairoSurface::Impl {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::string path;
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  bool finished = false;
  bool written = false;

  ~Impl() {
    if (cr) cairo_destroy(cr);
    if (surface) cairo_surface_destroy(surface);
  }

  bool usable() const {
    return !finished && cr && cairo_status(cr) == CAIRO_STATUS_SUCCESS &&
           cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  }

  void white() {
    cairo_save(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_restore(cr);
  }
};

CairoSurface::CairoSurface(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

CairoSurface::~CairoSurface() {
  if (impl_ && !impl_->finished) finish();
}

std::unique_ptr<CairoSurface> CairoSurface::png(const std::string& path, std::int32_t width, std::int32_t height) {
  auto impl = std::make_unique<Impl>();
  impl->width = std::clamp(width, 1, kMaxPixels);
  impl->height = std::clamp(height, 1, kMaxPixels);
  impl->path = path;
  impl->surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, impl->width, impl->height);
  impl->cr = cairo_create(impl->surface);
  impl->white();
  return std::unique_ptr<CairoSurface>(new CairoSurface(std::move(impl)));
}

bool CairoSurface::finish() {
  if (impl_->finished) return impl_->written;
  bool good = impl_->usable();
  impl_->finished = true;
  if (good) {
    cairo_surface_flush(impl_->surface);
    good = cairo_surface_write_to_png(impl_->surface, impl_->path.c_str()) == CAIRO_STATUS_SUCCESS;
  }
  impl_->written = good;
  return good;
}

bool CairoSurface::ok() const {
  return impl_->cr && cairo_status(impl_->cr) == CAIRO_STATUS_SUCCESS &&
         cairo_surface_status(impl_->surface) == CAIRO_STATUS_SUCCESS;
}

std::int32_t CairoSurface::width() const { return impl_->width; }
std::int32_t CairoSurface::height() const { return impl_->height; }

namespace {

// Each primitive draws inside its own save and restore, under the clip in force.
class Drawing {
 public:
  Drawing(cairo_t* cr, const std::optional<Rect>& clip) : cr_(cr) {
    cairo_save(cr_);
    if (clip) {
      cairo_rectangle(cr_, clip->left, clip->top, clip->width(), clip->height());
      cairo_clip(cr_);
    }
  }
  ~Drawing() { cairo_restore(cr_); }
  Drawing(const Drawing&) = delete;
  Drawing& operator=(const Drawing&) = delete;

 private:
  cairo_t* cr_;
};

// Sets the pen; false for the null pen (nothing to stroke). Strokes run through the middle of
// the device units they cover.
bool setPen(cairo_t* cr, const PenSpec& pen, double width) {
  if (pen.style == PenStyle::Null) return false;
  setColour(cr, pen.colour);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (pen.width <= 1) {
    static const double kDash[] = {18, 6}, kDot[] = {3, 3}, kDashDot[] = {9, 6, 3, 6},
                        kDashDotDot[] = {9, 3, 3, 3, 3, 3};
    switch (pen.style) {
      case PenStyle::Dash: cairo_set_dash(cr, kDash, 2, 0); break;
      case PenStyle::Dotted:
        cairo_set_dash(cr, kDot, 2, 0);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        break;
      case PenStyle::DashDot: cairo_set_dash(cr, kDashDot, 4, 0); break;
      case PenStyle::DashDotDot: cairo_set_dash(cr, kDashDotDot, 6, 0); break;
      default: break;
    }
  }
  return true;
}

constexpr double kMid = 0.5;  // the middle of a device unit

bool dashed(const PenSpec& pen) {
  return pen.width <= 1 && pen.style != PenStyle::Solid && pen.style != PenStyle::Null;
}

// Strokes the path with the pen set. A styled pen strokes only the parts of the path that lie
// on the page: cairo cuts a dashed stroke into its dashes all along, which for a line reaching
// far beyond the page would be millions of them.
void strokePath(cairo_t* cr, const PenSpec& pen, double width, double pageWidth, double pageHeight) {
  if (!dashed(pen)) {
    cairo_stroke(cr);
    return;
  }
  cairo_path_t* flat = cairo_copy_path_flat(cr);
  cairo_new_path(cr);
  if (flat->status == CAIRO_STATUS_SUCCESS) {
    double margin = width + 2.0;
    double x0 = -margin, y0 = -margin, x1 = pageWidth + margin, y1 = pageHeight + margin;
    double cx = 0, cy = 0, startX = 0, startY = 0;
    auto segment = [&](double toX, double toY) {
      double ax = cx, ay = cy, bx = toX, by = toY;
      if (clipSegment(ax, ay, bx, by, x0, y0, x1, y1)) {
        cairo_move_to(cr, ax, ay);
        cairo_line_to(cr, bx, by);
      }
      cx = toX;
      cy = toY;
    };
    for (int i = 0; i < flat->num_data; i += flat->data[i].header.length) {
      const cairo_path_data_t* d = &flat->data[i];
      switch (d->header.type) {
        case CAIRO_PATH_MOVE_TO:
          cx = startX = d[1].point.x;
          cy = startY = d[1].point.y;
          break;
        case CAIRO_PATH_LINE_TO: segment(d[1].point.x, d[1].point.y); break;
        case CAIRO_PATH_CLOSE_PATH: segment(startX, startY); break;
        default: break;
      }
      if (d->header.length <= 0) break;
    }
  }
  cairo_path_destroy(flat);
  cairo_stroke(cr);
}

}  // namespace

void CairoSurface::deviceLine(Point from, Point to) {
  if (!impl_->usable()) return;
  Drawing d(impl_->cr, clip());
  if (!setPen(impl_->cr, pen(), devicePenWidth())) return;
  cairo_move_to(impl_->cr, from.x + kMid, from.y + kMid);
  cairo_line_to(impl_->cr, to.x + kMid, to.y + kMid);
  strokePath(impl_->cr, pen(), devicePenWidth(), impl_->width, impl_->height);
}

void CairoSurface::devicePolyline(std::span<const Point> points) {
  if (!impl_->usable() || points.size() < 2) return;
  Drawing d(impl_->cr, clip());
  if (!setPen(impl_->cr, pen(), devicePenWidth())) return;
  cairo_move_to(impl_->cr, points[0].x + kMid, points[0].y + kMid);
  for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(impl_->cr, points[i].x + kMid, points[i].y + kMid);
  strokePath(impl_->cr, pen(), devicePenWidth(), impl_->width, impl_->height);
}

namespace {

// Fills the path with the brush and strokes it with the pen.
void fillAndStroke(cairo_t* cr, const BrushSpec& brush, const PenSpec& pen, double width, double pageWidth,
                   double pageHeight) {
  if (!brush.hollow) {
    setColour(cr, brush.colour);
    cairo_fill_preserve(cr);
  }
  if (setPen(cr, pen, width)) {
    strokePath(cr, pen, width, pageWidth, pageHeight);
  } else {
    cairo_new_path(cr);
  }
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry, double from, double sweep) {
  if (rx > kLargeRadius || ry > kLargeRadius) {
    // Cairo cuts an arc into more pieces the larger it is; an ellipse far larger than any page
    // is given as a bounded number of short lines instead.
    constexpr int kPieces = 1024;
    for (int i = 0; i <= kPieces; ++i) {
      double a = from + sweep * i / kPieces;
      double x = cx + rx * std::cos(a), y = cy - ry * std::sin(a);
      if (i == 0 && !cairo_has_current_point(cr)) {
        cairo_move_to(cr, x, y);
      } else {
        cairo_line_to(cr, x, y);
      }
    }
    return;
  }
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  // Cairo's angles grow clockwise on a y-down device: a counter-clockwise sweep runs the
  // angles down.
  cairo_arc_negative(cr, 0.0, 0.0, 1.0, -from, -from - sweep);
  cairo_restore(cr);
}

}  // namespace

void CairoSurface::devicePolygon(std::span<const Point> points) {
  if (!impl_->usable() || points.size() < 2) return;
  Drawing d(impl_->cr, clip());
  cairo_move_to(impl_->cr, points[0].x + kMid, points[0].y + kMid);
  for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(impl_->cr, points[i].x + kMid, points[i].y + kMid);
  cairo_close_path(impl_->cr);
  fillAndStroke(impl_->cr, brush(), pen(), devicePenWidth(), impl_->width, impl_->height);
}

void CairoSurface::deviceArc(const Rect& box, Point start, Point end) {
  if (!impl_->usable()) return;
  Drawing d(impl_->cr, clip());
  if (!setPen(impl_->cr, pen(), devicePenWidth())) return;
  DeviceArc arc = deviceArcOf(box, start, end);
  if (arc.rx <= 0.0 || arc.ry <= 0.0) {  // a flat box: the arc lies on its one line
    cairo_move_to(impl_->cr, box.left + kMid, box.top + kMid);
    cairo_line_to(impl_->cr, box.right + kMid, box.bottom + kMid);
  } else {
    ellipsePath(impl_->cr, arc.cx, arc.cy, std::max(arc.rx - kMid, kMid), std::max(arc.ry - kMid, kMid), arc.start, arc.sweep);
  }
  strokePath(impl_->cr, pen(), devicePenWidth(), impl_->width, impl_->height);
}

void CairoSurface::deviceEllipse(const Rect& box) {
  if (!impl_->usable() || box.width() <= 0 || box.height() <= 0) return;
  Drawing d(impl_->cr, clip());
  // Inside the box, whose right and bottom edges lie just outside it.
  double rx = std::max((static_cast<double>(box.right) - box.left - 1.0) / 2.0, 0.5);
  double ry = std::max((static_cast<double>(box.bottom) - box.top - 1.0) / 2.0, 0.5);
  ellipsePath(impl_->cr, box.left + kMid + rx, box.top + kMid + ry, rx, ry, 0.0, 2.0 * kPi);
  cairo_close_path(impl_->cr);
  fillAndStroke(impl_->cr, brush(), pen(), devicePenWidth(), impl_->width, impl_->height);
}

void CairoSurface::deviceRectangle(const Rect& box) {
  if (!impl_->usable()) return;
  Drawing d(impl_->cr, clip());
  // The outline runs through the outermost device units inside the box, as the right and
  // bottom edges lie just outside it.
  cairo_rectangle(impl_->cr, box.left + kMid, box.top + kMid, std::max(box.width() - 1, 0), std::max(box.height() - 1, 0));
  fillAndStroke(impl_->cr, brush(), pen(), devicePenWidth(), impl_->width, impl_->height);
}

void CairoSurface::deviceFill(const Rect& box, const BrushSpec& fillBrush) {
  if (!impl_->usable() || fillBrush.hollow) return;
  Drawing d(impl_->cr, clip());
  cairo_rectangle(impl_->cr, box.left, box.top, box.width(), box.height());
  setColour(impl_->cr, fillBrush.colour);
  cairo_fill(impl_->cr);
}

void CairoSurface::deviceText(Point topLeft, std::string_view text, const DeviceFont& font) {
  if (!impl_->usable() || text.empty()) return;
  cairo_t* cr = impl_->cr;
  DeviceFontMetrics m = fontTextMetrics().metrics(font);
  // Glyphs taller than any page are not drawn (the rasteriser would spend its time on them).
  if (!(m.emHeight > 0.0) || m.emHeight > kMaxGlyphSize) return;
  const fonts::LoadedFace* face = fonts::findFace(font);
  cairo_font_face_t* cface = face ? cairoFace(*face) : nullptr;
  Drawing d(cr, clip());
  double width = fontTextMetrics().width(text, font);
  cairo_translate(cr, topLeft.x, topLeft.y);
  cairo_rotate(cr, -font.escapement / 10.0 * kPi / 180.0);
  if (backgroundMode() == BackgroundMode::Opaque) {
    cairo_rectangle(cr, 0, 0, width, m.height);
    setColour(cr, backgroundColour());
    cairo_fill(cr);
  }
  setColour(cr, textColour());
  if (cface) {
    cairo_set_font_face(cr, cface);
    cairo_set_font_size(cr, m.emHeight);
    std::vector<fonts::PlacedGlyph> placed = fonts::layOut(*face, m.emHeight, text, nullptr);
    std::vector<cairo_glyph_t> glyphs;
    glyphs.reserve(placed.size());
    for (const fonts::PlacedGlyph& g : placed) glyphs.push_back({g.index, g.x, m.ascent});
    cairo_show_glyphs(cr, glyphs.data(), static_cast<int>(glyphs.size()));
  } else {
    // No font file: cairo's own choice of face, at the em height.
    cairo_select_font_face(cr, "sans-serif", font.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           font.weight >= 550 ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, m.emHeight);
    cairo_move_to(cr, 0, m.ascent);
    cairo_show_text(cr, cp1252ToUtf8(text).c_str());
  }
  double thickness = std::max(1.0, m.emHeight / 14.0);
  auto rule = [&](double y) {
    cairo_rectangle(cr, 0, y, width, thickness);
    cairo_fill(cr);
  };
  if (font.underline) rule(m.ascent + thickness);
  if (font.strikeOut) rule(m.ascent - m.emHeight * 0.3);
}

std::optional<double> CairoSurface::deviceTextWidth(std::string_view text, const DeviceFont& font) {
  return fontTextMetrics().width(text, font);
}

std::optional<DeviceFontMetrics> CairoSurface::deviceFontMetrics(const DeviceFont& font) {
  return fontTextMetrics().metrics(font);
}

void CairoSurface::deviceImage(const Rect& box, const Bitmap& source, const Rect& part) {
  const Bitmap piece = bitmapPart(source, part);
  if (!impl_->usable() || piece.empty() || box.width() <= 0 || box.height() <= 0) return;
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, piece.width, piece.height);
  if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
    cairo_surface_flush(image);
    unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    for (std::int32_t y = 0; y < piece.height; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
      for (std::int32_t x = 0; x < piece.width; ++x) {
        const Colour c = piece.at(x, y);
        row[x] = (static_cast<std::uint32_t>(c.red) << 16) | (static_cast<std::uint32_t>(c.green) << 8) | c.blue;
      }
    }
    cairo_surface_mark_dirty(image);
    Drawing d(impl_->cr, clip());
    cairo_translate(impl_->cr, box.left, box.top);
    cairo_scale(impl_->cr, static_cast<double>(box.width()) / piece.width,
                static_cast<double>(box.height()) / piece.height);
    cairo_set_source_surface(impl_->cr, image, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(impl_->cr), CAIRO_FILTER_NEAREST);
    cairo_paint(impl_->cr);
  }
  cairo_surface_destroy(image);
}

}  // namespace durno::platform
