// The loaded-drawing table: up to 10 pictures a page shows in frames of character cells,
// loaded from the drawing references of a text ("<NAME l t r b>" or "{NAME l t r b}", the
// frame's left column, top row, right column and bottom row, 1-based). A picture is an
// enhanced metafile (".EMF"), a Windows metafile with or without a placeable header
// (".WMF"), or one of the system's own drawings (".QVD", ".QFD").
//
// The table, its bracket flag and the buffer of the last placeable metafile's bits live in
// the run's state: every run starts with an empty table. In a run the block writer only frees
// the (empty) table at each printed block.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/draw_surface.hpp"
#include "platform/window.hpp"
#include "report/drawing_files.hpp"

namespace durno {

enum LoadedDrawingKind : std::int32_t {
  kLoadedFree = 0,
  kLoadedEnhancedMetafile = 1,
  kLoadedPlaceableMetafile = 2,
  kLoadedPlainMetafile = 3,
  kLoadedProgramDrawing = 4,
};

inline constexpr std::size_t kLoadedDrawingLimit = 10;
inline constexpr std::size_t kPlaceableHeaderBytes = 22;
inline constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7u;

// A drawing of the system's own in memory: its records and text area, and its width and
// height in thousandths of a drawing unit.
struct ProgramDrawing {
  std::vector<DrawingRecord> records;
  std::vector<char> text;
  std::int32_t recordCount = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
};

struct CellRect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  friend bool operator==(const CellRect&, const CellRect&) = default;
};

struct LoadedDrawing {
  std::int32_t kind = kLoadedFree;
  std::int32_t firstCell = 0;  // base + (left column - 1) + (top row - 1) x 80
  std::int32_t lastCell = 0;   // base + (right column - 1) + (bottom row - 1) x 80
  CellRect viewWindow;         // program drawings: thousandths; 0 until first fitted
  CellRect screenRect;         // program drawings: where last fitted, device units
  std::vector<std::uint8_t> metafile;  // kinds 1-3: the metafile's bytes
  std::array<std::uint8_t, kPlaceableHeaderBytes> placeable{};  // kind 2
  ProgramDrawing program;      // kind 4
};

struct LoadedDrawingTable {
  std::array<LoadedDrawing, kLoadedDrawingLimit> entries;
  std::int32_t count = 0;
  std::int32_t bracketFlag = 0;  // 1: the last reference found stood in angle brackets
  std::vector<std::uint8_t> placeableBits;  // the last placeable metafile's bits
};

// The run's table.
LoadedDrawingTable& loadedDrawings();
std::int32_t loadedDrawingCount();

// Frees every entry in use and sets the count to 0.
void FreeLoadedDrawings();
// Releases what an entry holds and clears it.
void FreeLoadedDrawing(LoadedDrawing& entry);
// Empties the count (the callers free first) and loads the references of the text (its first
// 255 characters): all angle-bracket references first, then brace references after the last
// of them; at most 10. A reference that fails takes no entry.
void LoadDrawingReferences(std::string_view text);
// Loads one reference (the text between its brackets); 1 when loaded, else 0.
std::int32_t LoadDrawingReference(LoadedDrawing& entry, std::string_view reference, std::int32_t baseCell,
                                  std::int32_t drawingNumber);
// Loads a picture file by its extension; 1 or 0.
std::int32_t LoadDrawingFile(LoadedDrawing& entry, std::string_view path, std::int32_t drawingNumber);
// Reads a Windows metafile; the metafile's bytes, or nothing. Sets the entry's kind to 2
// (placeable: the 22-byte header goes into `header`) or 3 (plain).
std::optional<std::vector<std::uint8_t>> LoadWindowsMetafile(std::string_view path,
                                                             std::array<std::uint8_t, kPlaceableHeaderBytes>& header,
                                                             LoadedDrawing& entry);
// Reads a drawing of the system's own into fresh buffers; 1 or 0.
std::int32_t LoadProgramDrawing(ProgramDrawing& part, std::string_view path, std::int32_t drawingNumber);
// Releases a program drawing's buffers and deletes the interpreter's shared pens and symbol font.
void FreeProgramDrawing(ProgramDrawing& part);

// Draws a picture into a rectangle of a surface (an enhanced metafile fills the window's
// client rectangle, which the rectangle then receives).
void PlayLoadedDrawing(LoadedDrawing& entry, platform::OffscreenWindow& window, platform::DrawSurface& dc,
                       platform::Rect& rect);
// Maps a placeable header's bounding box onto the rectangle.
void SetPlaceableMapping(platform::DrawSurface& dc, const std::array<std::uint8_t, kPlaceableHeaderBytes>& header,
                         const platform::Rect& rect);
// The first program drawing whose screen rectangle holds the point (x in the low 16 bits, y
// in the high 16 bits, both unsigned), its edges included; 1 with its index, else 0.
std::int32_t FindLoadedDrawingAt(std::uint32_t point, std::int32_t& index);

// The exclusive-or of the first ten 16-bit words of a placeable header.
std::uint16_t PlaceableChecksum(const std::array<std::uint8_t, kPlaceableHeaderBytes>& header);
// The placeable header of a rectangle: bounding box (left, top, right - left, bottom - top),
// 1000 units per inch.
std::array<std::uint8_t, kPlaceableHeaderBytes> placeableHeader(const platform::Rect& rect);
// Writes metafile bits as a placeable metafile file (replacing an existing one); 1 or 0.
std::int32_t SavePlaceableMetafile(const std::vector<std::uint8_t>& metafile, std::string_view path,
                                   const platform::Rect& rect);
// Writes metafile bits alone; 1 or 0.
std::int32_t SaveMetafileBits(const std::vector<std::uint8_t>& metafile, std::string_view path);

}  // namespace durno
