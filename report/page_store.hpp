// The report page store: a finished report file read back into pages, with the drawing
// references that stand between its lines, grouped into sheets of 1, 2 or 4 pages; a sheet
// painted into a window or onto any surface through the page painter, or copied to the
// clipboard as a metafile picture; and the copy of a selected part of the module bitmap.
//
// Services for a report viewer: no run reaches them. The store, the current page, the pages
// per sheet, the reference surface of a copy and the module bitmap live in the run's state.
//
// Reading a report file: lines of up to 199 characters (the rest of a longer line is
// dropped). "$$$" lines are drawing references (up to 10 pending; an eleventh is a text row)
// that attach to the next row, at most 10 a page. A page ends at a page break of either form
// (after which empty pages fill up the sheet, so that the next page begins a sheet), before a
// row whose control character is 1, and before a row that would be its 63rd. Section lines and
// the component-break line are no rows. The store holds up to 10000 pages; a longer report
// keeps its first 10000.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bitmap.hpp"
#include "platform/draw_surface.hpp"
#include "platform/window.hpp"
#include "report/print_page.hpp"

namespace durno {

inline constexpr int kStoreSlots = 100;       // slots the store starts with
inline constexpr int kStoreMostPages = 10000; // the most pages a load keeps
inline constexpr std::size_t kStoreLineLimit = 199;
inline constexpr int kReferenceBytes = 30;  // a reference text: 29 characters and a terminator
// The clipboard picture of a sheet: its extents, and the screen part it stands for.
inline constexpr std::int32_t kSheetPictureWidth = 14960;
inline constexpr std::int32_t kSheetPictureHeight = 19964;
inline constexpr std::int32_t kSheetScreenWidth = 920;
inline constexpr std::int32_t kSheetScreenHeight = 1140;

// One page slot: lines of 80 characters (the row's text in columns 1-79, its control
// character in column 80), then as many marker lines, then the reference texts of 30 bytes.
struct StoredPage {
  std::int32_t lines = 0;       // 0: an empty page
  std::int32_t references = 0;  // 0 to 10
  std::array<std::int32_t, kPrintDrawings> drawingNumbers{};
  std::array<std::int32_t, kPrintDrawings> lineNumbers{};
  std::vector<char> buffer;     // references x 30 + lines x 160 bytes
};

// Loads the print format of the profile, then the report file; on success the page painter
// paints for windows. 1 on success, 0 on failure.
int LoadReportForPrint(const platform::OffscreenWindow* owner, const void* unused, std::string_view reportPath);
// One page per sheet, then the report file; 0 on success, -1 on failure.
int LoadReportForPreview(std::string_view reportPath);
// Reads the report file into the store; 1 when at least one page was stored, else 0. A file
// that cannot be opened shows "File not found" (caption "Error", owned by the window).
int LoadReportPages(const platform::OffscreenWindow* owner, std::string_view reportPath);
// Copies the current page into the slot; 1, or 0 when no memory can be had ("Not enough
// memory to alloacte") or the slot lies outside the store.
int StoreReportPage(int slot, int lineCount, int referenceCount);

// Paints the sheet's pages (sheet counted from 0).
void PaintReportSheet(platform::DrawSurface& dc, platform::OffscreenWindow* window, int sheet);
// Paints the current page as page n (from 1) of L lines.
void PaintReportPage(platform::DrawSurface& dc, platform::OffscreenWindow* window, int pageNumber, int lineCount);
// Has the page painter make its fonts and gives the character cell: in the fixed-page output
// mode the cell is 187 by 322 and the fonts Arial 312/800, 260/800 and 260/400.
void SelectPageFonts(platform::DrawSurface& dc, platform::Size& cell);
// Paints the sheet into the window's client area: clipped to it, filled white, framed with
// the device's pen, then the pages.
void PaintSheetInWindow(platform::OffscreenWindow& window, int sheet);
// Puts the sheet on the clipboard as a metafile picture (anisotropic, 14960 by 19964).
void CopySheetToClipboard(platform::OffscreenWindow& window, int sheet);
// Saves the metafile picture the memory clipboard holds as a placeable metafile file, its
// box the picture's extents (to look at it); 1, or 0 when it holds none or the file cannot be
// written.
int SaveClipboardPicture(std::string_view path);
// The reference surface of a copy in progress, else null.
platform::DrawSurface* GetSheetReferenceDC();
// Copies the selected part of the module bitmap to the clipboard: as a metafile picture of
// one block transfer (flag 0) or as the bitmap itself (flag not 0; the module then forgets
// the bitmap).
void CopySelectionToClipboard(platform::OffscreenWindow& window, int bitmapFlag);

// --- The store's state, for viewers and tests ---
int storedPageCount();   // pages of the last load
int storedSheetCount();  // (pages - 1) / pages per sheet + 1; 0 without pages
int storePagesPerSheet();
void setStorePagesPerSheet(int pagesPerSheet);  // 1, 2 or 4 (anything else: 1)
const StoredPage* storedPage(int slot);         // null outside the store
// The text of a stored line, its marker line (both with the control character in column 80)
// and a reference text.
std::string storedLine(int slot, int line);
std::string storedMarkerLine(int slot, int line);
std::string storedReference(int slot, int reference);
// The current page (the page painter's page).
PrintPage& currentReportPage();
// Test seam: the n-th page buffer reserved from now (1 the next) fails; 0 never.
void failPageBufferAt(int n);

// The module bitmap, its selection (left, top, right, bottom) and the two selection flags.
void setSelectionBitmap(platform::Bitmap bitmap, const platform::Rect& selection);
bool hasSelectionBitmap();
void setSelectionFlags(bool first, bool second);
std::array<bool, 2> selectionFlags();

}  // namespace durno
