// The drawing interpreter: draws a drawing's records onto a surface (a window, a printed page,
// a metafile being recorded), fits a loaded drawing into a rectangle, and records a drawing
// into a placeable metafile file.
//
// Placement of one drawing: a drawing point (x, y) lands on the surface point
//   X = origin left + trunc(x * scale),  Y = origin top + area height - trunc(y * scale),
// products in single precision, cut toward zero (and kept within +-2^30). The drawing's y
// axis points up, the surface's down.
//
// Two shared pens (solid, width 10; dotted, width 1; both black) and the symbol font ("Arial",
// turned by the text angle) live in the run's state: made on the first fitting or export,
// deleted when a loaded program drawing is freed.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/draw_surface.hpp"
#include "platform/window.hpp"
#include "report/drawing_files.hpp"

namespace durno {

struct LoadedDrawing;

// How the page painter of the printing service draws: off (windows and previews) or painting
// a report page; in window mode or in the fixed-page mode that draws directly in device units.
// The printing service sets them; every run starts off and in window mode.
enum class DrawingOutputMode : std::int32_t { Window = 0, FixedPage = 1 };
void setPagePainting(bool painting);
bool pagePainting();
void setDrawingOutputMode(DrawingOutputMode mode);
DrawingOutputMode drawingOutputMode();

struct SharedDrawingPens {
  platform::DrawObject solid = 0;
  platform::DrawObject dotted = 0;
  platform::DrawObject symbolFont = 0;
};
// The run's shared pens and symbol font (0: not made).
const SharedDrawingPens& sharedDrawingPens();
// Makes the shared pens when they do not exist.
void MakeSharedDrawingPens();
// Deletes the shared pens and the symbol font when they exist, and forgets them.
void DeleteSharedDrawingPens();

// Draws the records in order up to a T record (or the last record).
void PlayDrawingRecords(platform::DrawSurface& dc, std::span<const DrawingRecord> records, std::span<const char> text,
                        std::int32_t areaWidth, std::int32_t areaHeight, std::int32_t originLeft,
                        std::int32_t originTop, float scale);
// The records at scale 1000 from (0, 0), the area the loaded drawing's width and height in
// thousandths, for a surface whose mapping turns thousandths into the target rectangle.
void PlayDrawingInWindow(platform::DrawSurface& dc, std::span<const DrawingRecord> records, std::span<const char> text,
                         std::int32_t areaWidth, std::int32_t areaHeight);
// Fits a loaded program drawing into the rectangle, keeping its aspect, and draws it.
void PlayDrawingFitted(LoadedDrawing& drawing, platform::OffscreenWindow& window, platform::DrawSurface& dc,
                       const platform::Rect& target);
// Records <job folder><drawing name> into the placeable metafile file <job folder><metafile
// name>, the recording's window (0, 0, width, height).
void ExportDrawingMetafile(std::string_view drawingName, std::string_view metafileName, std::int64_t windowWidth,
                           std::int64_t windowHeight);

// The steps of PlayDrawingRecords, on the placement of the drawing being played.
void DrawMoveTo(platform::DrawSurface& dc, float x, float y);
void DrawLineTo(platform::DrawSurface& dc, float x, float y);
void DrawEllipseArc(platform::DrawSurface& dc, float cx, float cy, float rx, float ry, float start, float sweep);
void DrawArrow(platform::DrawSurface& dc, float tipX, float tipY, float tailX, float tailY, float halfLength);
void DrawSymbolText(platform::DrawSurface& dc, float x, float y, std::string_view text, float height, float angle,
                    std::int32_t length);
void SelectSymbolFont(platform::DrawSurface& dc, std::int32_t height, std::int32_t angle);

}  // namespace durno
