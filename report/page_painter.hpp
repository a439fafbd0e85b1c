// The page painter: draws a report page of 80 by 62 character cells on a surface, as the
// printer, the page store's sheets and the drawing export show it. Rows are set in
// proportional fonts (Arial; Courier New in plain mode) at their character columns, values at
// their alignment markers right-aligned, left-aligned or centred, dot leaders filled out to
// the next text, box-drawing characters drawn as ruled lines, and rows marked u or v ruled
// underneath.
//
// Its state (output kind, placement on the sheet, fonts, plain mode) belongs to the run: the
// printer, the page store and the export set it before they draw.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/draw_surface.hpp"
#include "platform/window.hpp"
#include "report/loaded_drawings.hpp"
#include "report/print_page.hpp"

namespace durno {

// Where the painter draws: its output size depends on it.
enum class PageOutputKind : std::int32_t { Printer = 0, Window = 1, Metafile = 2 };

// The metafile output size in device units.
inline constexpr std::int32_t kMetafileOutputWidth = 4320;
inline constexpr std::int32_t kMetafileOutputHeight = 5750;

void setPageOutputKind(PageOutputKind kind);
PageOutputKind pageOutputKind();
// The printer's output: the printable area's size in device units and where its top-left
// corner lies on the device (the sheet's margins).
void setPrinterOutput(platform::Size size, platform::Point origin);
platform::Point printerOutputOrigin();

// Pages per sheet (1, 2 or 4; anything else counts as 1) and the page's place on its sheet,
// counted from 0: sets the placement offsets in cells.
void setSheetPlacement(int pagesPerSheet, int slot);
// Sets the placement offsets in cells directly (for a caller whose sheets place their pages
// by margins of their own).
void setPlacementOffsets(int columns, int rows);
int pagesPerSheetSetting();
int sheetSlot();
int columnOffset();
int rowOffset();

// The surface texts are measured on when the output cannot measure (null: none; the width
// is then the text's length in cells).
void setMeasuringSurface(platform::DrawSurface* surface);

// Makes the three print fonts (heading 105/800, bold 100/800, normal 100/400, proof quality,
// "Arial" or "Courier New" in plain mode; the fonts made before are deleted) and measures
// the character cell in the normal font: 1.1 times the average width and 1.1 times the
// height for one or two pages per sheet (0.9 times the width and the height in plain mode),
// the average width (0.9 times in plain mode) and the height for four.
void CreatePrintFonts(platform::DrawSurface& device, platform::Size& cell);
// Deletes the three fonts.
void deletePageFonts();
// Puts fonts in the place of the three, each replacing and deleting the one it had.
void replacePageFonts(platform::DrawObject heading, platform::DrawObject bold, platform::DrawObject normal);
// The fonts in use (0 before CreatePrintFonts).
platform::DrawObject headingPrintFont();
platform::DrawObject boldPrintFont();
platform::DrawObject normalPrintFont();

// The output size by output kind: the printer's printable area, the window's client area,
// or 4320 by 5750 for a metafile.
void GetOutputSize(const platform::OffscreenWindow* window, platform::DrawSurface& device, std::int32_t& width,
                   std::int32_t& height);

// The logical point of a cell (position = row * 80 + column): x = (column + column offset)
// times the cell width, y = (row + row offset) times the cell height.
void CellToDevice(int position, platform::Point& point, const platform::Size& cell);

// Maps the 80 by 62 cells of a page onto the page's part of the output (nothing for a
// metafile): the whole output for one page per sheet, the left or right half for two, a
// quarter (left to right, top to bottom) for four.
void SetPageMapping(const platform::OffscreenWindow* window, platform::DrawSurface& device,
                    const platform::Size& cell, int slot);

// The frame and the dividing lines of a sheet of two or four pages, in device units over
// the output.
void DrawSheetFrame(const platform::OffscreenWindow* window, platform::DrawSurface& device, int pagesPerSheet);

// Plays a loaded drawing into its box of cells: for a metafile output the box in cells as it
// stands; otherwise the box's cells where the page mapping puts them on the output (the
// page's part of the sheet and its placement offsets included), in device units.
void DrawPageDrawing(LoadedDrawing& drawing, platform::OffscreenWindow* window, platform::DrawSurface& device,
                     const platform::Size& cell, int slot);

// The normal font and a one-pixel black pen, then the text and the lines of the page.
void DrawPage(platform::DrawSurface& device, const PrintPage& page, const platform::Size& cell);
void DrawPageText(platform::DrawSurface& device, const PrintPage& page, const platform::Size& cell);
void DrawPageLines(platform::DrawSurface& device, const PrintPage& page, const platform::Size& cell);
// One run of text (code page 1252) at its cell; two or more points in a row followed by
// other text get as many further points as fill the gap to the cell where that text stands.
void DrawTextRun(platform::DrawSurface& device, std::string_view text, int position, const platform::Size& cell);

// The width of a text in the selected font: measured by the device, else on the measuring
// surface, else its length in cells.
std::int32_t measureText(platform::DrawSurface& device, std::string_view text, const platform::Size& cell);

}  // namespace durno
