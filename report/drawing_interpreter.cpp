#include "report/drawing_interpreter.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "frame/engine_state.hpp"
#include "frame/startup.hpp"
#include "frame/trace.hpp"
#include "frame/units.hpp"
#include "platform/metafile.hpp"
#include "report/code_page.hpp"
#include "report/loaded_drawings.hpp"

namespace durno {

namespace {

using platform::DrawSurface;

constexpr double kDeviceLimit = 1073741824.0;  // 2^30: every device coordinate stays within
constexpr float kBarbLength = 0.12f;
constexpr float kBarbAngle = 10.0f * kDrawingRadiansPerDegree;
constexpr std::int32_t kMaxSymbolLength = 99;
constexpr std::int32_t kExportAreaWidth = 9800;
constexpr std::int32_t kExportOriginLeft = 80;
constexpr std::int32_t kMinimumExtent = 1;  // thousandths: a drawing of no extent takes one

struct PagePainter {
  bool painting = false;
  DrawingOutputMode mode = DrawingOutputMode::Window;
};

// The shared pens belong to the run: every run starts without them. (A run that ends with
// them made leaves its two pens in the process-wide object table; the state's destructor does
// not delete them, since the fall-back state of calls outside a run is destroyed at process
// exit, after the object table may already be gone.)
struct SharedPensState {
  SharedDrawingPens pens;
};

SharedDrawingPens& pens() { return engine().kept<SharedPensState>().pens; }

// The placement and the remembered font pair of the drawing being played.
struct Placement {
  std::int32_t areaWidth = 0;
  std::int32_t areaHeight = 0;
  std::int32_t left = 0;
  std::int32_t top = 0;
  float scale = 1.0f;
  std::int32_t fontHeight = -1;
  std::int32_t fontAngle = -1;
};

Placement& placement() { return engine().kept<Placement>(); }

// A whole number of a product, cut toward zero, kept within +-2^30 (0 when not finite).
std::int64_t cut(double v) {
  if (!std::isfinite(v)) return 0;
  return static_cast<std::int64_t>(std::trunc(std::clamp(v, -kDeviceLimit, kDeviceLimit)));
}
std::int32_t device(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, -1073741824LL, 1073741824LL));
}

std::int32_t deviceX(double product) { return device(placement().left + cut(product)); }
std::int32_t deviceY(double product) {
  const Placement& p = placement();
  return device(static_cast<std::int64_t>(p.top) + p.areaHeight - cut(product));
}
// The device point of a drawing point, products in single precision.
platform::Point toDevice(float x, float y) {
  const float s = placement().scale;
  return {deviceX(x * s), deviceY(y * s)};
}

bool finite(const DrawingRecord& r, int fields) {
  for (int k = 1; k <= fields; ++k)
    if (!std::isfinite(r.field(k))) return false;
  return true;
}

std::int32_t clampExtent(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, -32767, 32767));
}

}  // namespace

void setPagePainting(bool painting) { engine().kept<PagePainter>().painting = painting; }
bool pagePainting() { return engine().kept<PagePainter>().painting; }
void setDrawingOutputMode(DrawingOutputMode mode) { engine().kept<PagePainter>().mode = mode; }
DrawingOutputMode drawingOutputMode() { return engine().kept<PagePainter>().mode; }

const SharedDrawingPens& sharedDrawingPens() { return pens(); }

void MakeSharedDrawingPens() {
  SharedDrawingPens& p = pens();
  if (p.solid == 0) p.solid = platform::createPen({platform::PenStyle::Solid, 10, platform::kBlack});
  if (p.dotted == 0) p.dotted = platform::createPen({platform::PenStyle::Dotted, 1, platform::kBlack});
}

void DeleteSharedDrawingPens() {
  SharedDrawingPens& p = pens();
  for (platform::DrawObject* o : {&p.symbolFont, &p.solid, &p.dotted}) {
    if (*o != 0) platform::deleteDrawObject(*o);
    *o = 0;
  }
}

void DrawMoveTo(DrawSurface& dc, float x, float y) {
  const platform::Point p = toDevice(x, y);
  dc.moveTo(p.x, p.y);
}

void DrawLineTo(DrawSurface& dc, float x, float y) {
  const platform::Point p = toDevice(x, y);
  dc.lineTo(p.x, p.y);
}

void DrawEllipseArc(DrawSurface& dc, float cx, float cy, float rx, float ry, float start, float sweep) {
  const float s = placement().scale;
  platform::Rect box{deviceX((cx - rx) * s), deviceY((cy + ry) * s), deviceX((cx + rx) * s), deviceY((cy - ry) * s)};
  if (box.left > box.right) std::swap(box.left, box.right);
  if (box.top > box.bottom) std::swap(box.top, box.bottom);

  // The radial points, sums and products with the scale in double precision.
  auto radial = [&](float degrees) {
    const double a = static_cast<double>(degrees * kDrawingRadiansPerDegree);
    const double x = static_cast<double>(rx) * std::cos(a) + cx;
    const double y = static_cast<double>(ry) * std::sin(a) + cy;
    return platform::Point{deviceX(x * s), deviceY(y * s)};
  };
  const platform::Point from = radial(start);
  platform::Point to = radial(start + sweep);
  if (std::abs(static_cast<std::int64_t>(to.x) - from.x) < 2) to.x = from.x;
  if (std::abs(static_cast<std::int64_t>(to.y) - from.y) < 2) to.y = from.y;

  const platform::DrawObject brush = dc.selectObject(platform::stockObject(platform::StockObject::HollowBrush));
  if (std::fabs(sweep) > 359.99f)
    dc.ellipse(box);
  else if (sweep < 0.0f)
    dc.arc(box, to, from);
  else
    dc.arc(box, from, to);
  if (brush != 0) dc.selectObject(brush);
  dc.moveTo(to.x, to.y);
}

void DrawArrow(DrawSurface& dc, float a, float b, float c, float d, float e) {
  float phi = 0.0f;
  if (std::fabs(c - a) < 0.00001f)
    phi = d > b ? units::kPiSixDigitsReal / 2.0f : -units::kPiSixDigitsReal / 2.0f;
  else if (std::fabs(d - b) < 0.00001f)
    phi = c > a ? 0.0f : units::kPiSixDigitsReal;
  else
    phi = std::atan((d - b) / (c - a)) + (a > c ? units::kPiSixDigitsReal : 0.0f);

  const float x1 = a + kBarbLength * std::cos(phi + kBarbAngle);
  const float y1 = b + kBarbLength * std::sin(phi + kBarbAngle);
  const float x2 = a + kBarbLength * std::cos(phi - kBarbAngle);
  const float y2 = b + kBarbLength * std::sin(phi - kBarbAngle);
  DrawMoveTo(dc, c, d);
  DrawLineTo(dc, a, b);
  DrawLineTo(dc, x1, y1);
  DrawLineTo(dc, x2, y2);
  DrawLineTo(dc, a, b);

  // The cross-bar through the tip, across the shaft; ends nearly in line are put in line.
  float bx1 = a - e * std::sin(phi);
  float by1 = b + e * std::cos(phi);
  const float bx2 = a + e * std::sin(phi);
  const float by2 = b - e * std::cos(phi);
  if (std::fabs(bx1 - bx2) < 0.02f) bx1 = bx2;
  if (std::fabs(by1 - by2) < 0.02f) by1 = by2;
  DrawMoveTo(dc, bx1, by1);
  DrawLineTo(dc, bx2, by2);
}

void SelectSymbolFont(DrawSurface& dc, std::int32_t height, std::int32_t angle) {
  platform::FontSpec spec;
  spec.face = "Arial";
  spec.height = height;
  spec.width = 0;
  const std::int64_t tenths = std::clamp<std::int64_t>(static_cast<std::int64_t>(angle) * 10, -3600000, 3600000);
  spec.escapement = static_cast<std::int32_t>(tenths);
  spec.orientation = static_cast<std::int32_t>(tenths);
  spec.weight = 400;
  spec.quality = 2;  // proof quality
  SharedDrawingPens& p = pens();
  const platform::DrawObject previous = p.symbolFont;
  p.symbolFont = dc.createFont(spec);
  dc.selectObject(p.symbolFont);
  // The font made before goes once the new one is in place, so no surface is left holding
  // a deleted font.
  if (previous != 0) dc.deleteObject(previous);
}

void DrawSymbolText(DrawSurface& dc, float x, float y, std::string_view text, float height, float angle,
                    std::int32_t length) {
  std::string ansi(text.substr(0, static_cast<std::size_t>(std::clamp(length, 0, kMaxSymbolLength))));
  oemToAnsi(ansi);
  Placement& pl = placement();
  const std::int32_t fontHeight = device(cut(height * pl.scale));
  const std::int32_t degrees = device(cut(angle));
  if (fontHeight != pl.fontHeight || degrees != pl.fontAngle) {
    pl.fontHeight = fontHeight;
    pl.fontAngle = degrees;
    SelectSymbolFont(dc, fontHeight, degrees);
  }
  // (x, y) is the lower-left corner of a line 1.2 font heights tall, turned by the angle.
  const double a = static_cast<double>(angle * kDrawingRadiansPerDegree);
  const double lift = 1.2 * fontHeight;
  const double px = static_cast<double>(x * pl.scale) - lift * std::sin(a);
  const double py = static_cast<double>(y * pl.scale) + lift * std::cos(a);
  dc.textOut(deviceX(px), deviceY(py), ansi);
  DrawMoveTo(dc, x, y);
}

void PlayDrawingRecords(DrawSurface& dc, std::span<const DrawingRecord> records, std::span<const char> text,
                        std::int32_t areaWidth, std::int32_t areaHeight, std::int32_t originLeft,
                        std::int32_t originTop, float scale) {
  dc.setBackgroundMode(platform::BackgroundMode::Transparent);
  Placement& pl = placement();
  pl = Placement{areaWidth, areaHeight, originLeft, originTop, std::isfinite(scale) ? scale : 0.0f, -1, -1};
  SharedDrawingPens& p = pens();
  const platform::DrawObject previousPen = dc.selectObject(p.solid);
  const platform::DrawObject defaultFont = dc.selectedFont();
  SelectSymbolFont(dc, 100, 0);
  // SelectSymbolFont deleted no font of the caller's: the one it replaced is selected again at the end.

  std::int64_t skipped = 0;
  for (const DrawingRecord& r : records) {
    const char c = r.command;
    if (c == 'T') break;
    const int used = c == 'E' || c == 'S' ? 6 : c == 'A' || c == 'C' ? 5 : c == 'D' || c == 'M' ? 2 : c == 'L' ? 1 : 0;
    if (!finite(r, used)) {
      ++skipped;
      continue;
    }
    switch (c) {
      case 'A':
        DrawArrow(dc, r.field(3), r.field(4), r.field(1), r.field(2), r.field(5));
        break;
      case 'C':
        DrawEllipseArc(dc, r.field(1), r.field(2), r.field(3), r.field(3), r.field(4), r.field(5));
        break;
      case 'D':
        DrawLineTo(dc, r.field(1), r.field(2));
        break;
      case 'E':
        DrawEllipseArc(dc, r.field(1), r.field(2), r.field(3), r.field(4), r.field(5), r.field(6));
        break;
      case 'L': {
        const platform::DrawObject pen = device(cut(r.field(1))) == 1 ? p.solid : p.dotted;
        if (pen != 0) dc.selectObject(pen);
        break;
      }
      case 'M':
        DrawMoveTo(dc, r.field(1), r.field(2));
        break;
      case 'S': {
        const std::int64_t offset = cut(r.field(6));
        const std::int64_t length = std::min<std::int64_t>(cut(r.field(5)), kMaxSymbolLength);
        if (offset < 0 || length < 0 || offset + length > static_cast<std::int64_t>(text.size())) {
          ++skipped;
          break;
        }
        DrawSymbolText(dc, r.field(1), r.field(2),
                       std::string_view(text.data() + offset, static_cast<std::size_t>(length)), r.field(3),
                       r.field(4), static_cast<std::int32_t>(length));
        break;
      }
      default:
        break;
    }
  }
  if (skipped > 0)
    traceLine("PlayDrawingRecords: " + std::to_string(skipped) +
              " records with values that are not finite or a text outside the text area not drawn");

  if (previousPen != 0) dc.selectObject(previousPen);
  if (defaultFont != 0) dc.selectObject(defaultFont);
  if (p.symbolFont != 0) dc.deleteObject(p.symbolFont);
  p.symbolFont = 0;
}

void PlayDrawingInWindow(DrawSurface& dc, std::span<const DrawingRecord> records, std::span<const char> text,
                         std::int32_t areaWidth, std::int32_t areaHeight) {
  PlayDrawingRecords(dc, records, text, areaWidth, areaHeight, 0, 0, 1000.0f);
}

void PlayDrawingFitted(LoadedDrawing& drawing, platform::OffscreenWindow& /*window*/, DrawSurface& dc,
                       const platform::Rect& target) {
  ProgramDrawing& pd = drawing.program;
  if (pd.recordCount < 1 || pd.records.empty()) return;
  MakeSharedDrawingPens();
  // A drawing of no extent in a direction takes one thousandth there, so that its aspect is
  // finite (a single horizontal line is drawn as a line).
  const std::int32_t W = std::max(pd.width, kMinimumExtent);
  const std::int32_t H = std::max(pd.height, kMinimumExtent);
  const double w0 = target.right - static_cast<double>(target.left);
  const double h0 = target.bottom - static_cast<double>(target.top);
  if (!(w0 > 0.0) || !(h0 > 0.0)) return;  // no room to draw into
  double w = w0;
  double h = h0;
  const double aspect = static_cast<double>(W) / H;
  if (w / h > aspect)
    w = h * W / H;
  else if (aspect > w / h)
    h = w * H / W;
  const std::int64_t fw = static_cast<std::int64_t>(std::ceil(w));
  const std::int64_t fh = static_cast<std::int64_t>(std::ceil(h));
  platform::Rect fitted = target;
  const std::int64_t oldW = static_cast<std::int64_t>(target.right) - target.left;
  const std::int64_t oldH = static_cast<std::int64_t>(target.bottom) - target.top;
  if (std::abs(fw - oldW) > 1) {
    fitted.left = device(target.left + (oldW - fw) / 2);
    fitted.right = device(fitted.left + fw);
  } else if (std::abs(fh - oldH) > 1) {
    fitted.top = device(target.top + (oldH - fh) / 2);
    fitted.bottom = device(fitted.top + fh);
  }

  const std::int32_t records = std::min<std::int32_t>(pd.recordCount, static_cast<std::int32_t>(pd.records.size()));
  const std::span<const DrawingRecord> recs(pd.records.data(), static_cast<std::size_t>(records));
  if (drawingOutputMode() == DrawingOutputMode::FixedPage) {
    const float scale = 1000.0f * static_cast<float>(fitted.width()) / static_cast<float>(W);
    PlayDrawingRecords(dc, recs, pd.text, fitted.width(), fitted.height(), fitted.left, fitted.top, scale);
    return;
  }

  const bool painting = pagePainting();
  CellRect view{0, 0, W, H};
  if (!painting) {
    drawing.screenRect = {fitted.left, fitted.top, fitted.right, fitted.bottom};
    if (drawing.viewWindow.right != 0)
      view = drawing.viewWindow;
    else
      drawing.viewWindow = view;
  }
  if (!painting) {
    // The clip, one unit wider to the right and lower at the bottom, in the caller's mapping.
    dc.saveState();
    const platform::Point tl = dc.toLogical(fitted.left, fitted.top);
    const platform::Point br = dc.toLogical(fitted.right + 1, fitted.bottom + 1);
    dc.intersectClip({tl.x, tl.y, br.x, br.y});
  }
  dc.setMapMode(platform::MapMode::Isotropic);
  dc.setWindowOrg(view.left, view.top);
  dc.setWindowExt(view.right - view.left, view.bottom - view.top);
  dc.setViewportOrg(fitted.left, fitted.top);
  dc.setViewportExt(fitted.width(), fitted.height());
  if (!painting) {
    const platform::DrawObject pen = dc.selectObject(platform::stockObject(platform::StockObject::NullPen));
    dc.rectangle({view.left, view.top, view.right, view.bottom});
    if (pen != 0) dc.selectObject(pen);
  }
  PlayDrawingInWindow(dc, recs, pd.text, W, H);
  if (!painting) dc.restoreState();
}

void ExportDrawingMetafile(std::string_view drawingName, std::string_view metafileName, std::int64_t windowWidth,
                           std::int64_t windowHeight) {
  auto plain = [](std::string_view name) {
    return !name.empty() && name.find_first_of("/\\") == std::string_view::npos && name != "." && name != "..";
  };
  drawingName = drawingName.substr(0, std::min(drawingName.size(), kDrawingNameLimit));
  metafileName = metafileName.substr(0, std::min(metafileName.size(), kDrawingNameLimit));
  if (!plain(drawingName) || !plain(metafileName)) {
    traceLine("ExportDrawingMetafile: '" + std::string(drawingName) + "' or '" + std::string(metafileName) +
              "' is not a file name of the job folder; nothing exported");
    return;
  }
  const std::string folder = GetJobFolder();
  ProgramDrawing pd;
  if (LoadProgramDrawing(pd, folder + std::string(drawingName), 1) != 1 || pd.recordCount < 1) return;
  const std::int32_t W = std::max(pd.width, kMinimumExtent);
  const std::int32_t H = std::max(pd.height, kMinimumExtent);
  MakeSharedDrawingPens();

  platform::MetafileRecorder recorder;
  recorder.setMapMode(platform::MapMode::Anisotropic);
  recorder.setBackgroundMode(platform::BackgroundMode::Transparent);
  recorder.setWindowOrg(0, 0);
  recorder.setWindowExt(clampExtent(windowWidth), clampExtent(windowHeight));

  const auto hh = static_cast<std::int32_t>(cut((static_cast<double>(H) - 1000.0) / W * kExportAreaWidth));
  const float scale = 1000.0f * static_cast<float>(kExportAreaWidth) / static_cast<float>(W);
  const std::int32_t records = std::min<std::int32_t>(pd.recordCount, static_cast<std::int32_t>(pd.records.size()));
  PlayDrawingRecords(recorder, std::span<const DrawingRecord>(pd.records.data(), static_cast<std::size_t>(records)),
                     pd.text, kExportAreaWidth, hh, kExportOriginLeft, static_cast<std::int32_t>(cut(scale)), scale);
  const std::vector<std::uint8_t> bits = recorder.close();
  SavePlaceableMetafile(bits, folder + std::string(metafileName), {0, 0, kExportAreaWidth, hh});
}

}  // namespace durno
