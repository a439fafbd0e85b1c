// The text screen painter: a character screen of 25 rows of 80 columns painted on the screen
// window (platform/screen.hpp) with proportional fonts.
//
// The painter keeps what was last painted at each of the 2000 positions (row = position / 80,
// column = position mod 80, both from 0) with its attribute code, and a title line of its own
// for row 25. It paints runs of characters in the colours of their attributes, places field
// values exactly at the markers that the block writer left in the screen buffer
// (report/report_blocks.hpp: "{" left-aligned, "}" right-aligned, "~" centred) and lines up
// values at "=" signs, stretches dot leaders, draws box-drawing characters as lines, frames
// input fields, rules rows marked u and v, and plays the loaded drawings over or under the
// text. Texts are converted from the DOS code page to the window's unless the screen language
// is 6; the title line is drawn as it is.
//
// Geometry: the client width W and height H (set with the fonts); a cell is W / 80 by H / 25
// pixels with a left margin of W / 160. No run paints: the painter is reached only through a
// host or the tests, and paints nothing while no screen window is installed.
//
// Every operation cuts a run that would pass position 1999 and ignores positions outside the
// screen.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/draw_surface.hpp"
#include "platform/screen.hpp"

namespace durno {

inline constexpr std::int32_t kScreenPositions = 2000;
inline constexpr std::int32_t kTitleRowStart = 1920;
// The title line's second part (its characters 65-79) stands here.
inline constexpr std::int32_t kTitleTailPosition = 1984;
inline constexpr std::size_t kLeaderTextLimit = 599;
inline constexpr std::int32_t kSplitWordLimit = 19;

struct ScreenFont {
  std::string face = "Arial";
  std::int32_t height = 20;
  std::int32_t weight = 400;
};

// The fonts and the client size the painter works with.
struct ScreenFonts {
  ScreenFont bold{"Arial", 20, 700};
  ScreenFont normal{"Arial", 20, 400};
  std::int32_t width = 960;
  std::int32_t height = 600;
};

// Sets the fonts and the geometry (a width below 80 or a height below 25 counts as one pixel
// a cell); no font is selected.
void SetScreenFonts(const ScreenFonts& fonts);

// Copies rows 1-24 (1920 characters and attributes, or as many as given) into the screen
// text and attribute map, then repaints the screen.
void LoadScreen(std::span<const char> text, std::span<const std::uint8_t> attributes);

// Paints `count` characters from `first` with their attributes on the screen window and keeps
// them in the screen text and attribute map.
void PaintScreenText(std::span<const char> text, std::span<const std::uint8_t> attributes, std::int32_t count,
                     std::int32_t first);

// Paints a run on a surface (null: keeps it without painting): runs of one attribute in its
// colours and fonts, field values at their markers, aligned "=" values, dot leaders, field
// edges and the title line. Unless the run covers the whole screen, the text and attributes
// are kept in the screen text and attribute map from `first`.
void PaintTextRun(platform::DrawSurface* dc, std::span<const char> text, std::span<const std::uint8_t> attributes,
                  std::int32_t count, std::int32_t first);

// Draws a piece of text at a position, stretching its first dot leader ("..") with as many
// more dots as fit before the column at which the rest of the text belongs (at most 599
// characters are taken).
void PaintLeaderText(platform::DrawSurface& dc, std::string_view text, std::int32_t position, std::int32_t count);

// Paints all 2000 positions from the screen text and attribute map.
void PaintScreenBuffers();
// Repaints everything: after an angle-bracket drawing reference the drawings, the text and the
// box lines in that order; otherwise the text, the box lines and the drawings.
void RefreshScreen();
void RepaintScreen();
// The window's paint handler: repaints all 2000 positions.
void PaintWindow();
// Invalidates the rectangle from the first to the last cell and repaints it at once.
void RepaintCells(std::int32_t first, std::int32_t count);
// Paints one character in the bold font, with lines along the cell's upper and lower edges,
// and keeps it.
void PaintBoxedChar(char character, std::uint8_t attribute, std::int32_t position);
// Plays each loaded drawing into its cells (whole rows for a drawing over columns 1-80).
void PaintLoadedDrawings();
// The box lines of rows first to first + count - 1 (from 0): the rule under row 23 (or, when
// position 1600 has attribute 7, above row 21 and no character lines), the lines of "-", "|"
// and the DOS box characters, the rules of rows marked u and v, and the frames of input
// fields.
void DrawBoxLines(std::int32_t firstRow, std::int32_t rowCount);

// The cells of the lines are classed by HorizontalJoint and VerticalJoint (report/print_page.hpp).

// The top-left pixel of a cell; the cell of a pixel (0-1999).
void CellToPixel(std::int32_t position, std::int32_t& x, std::int32_t& y);
void PixelToCell(platform::Point point, std::int32_t& position);
// Puts the caret on a cell; there is no caret while its size is unset (nothing sets it).
void SetCaretCell(std::int32_t position);
// Draws a text at a pixel in the normal font.
void DrawTextAt(std::int32_t x, std::int32_t y, std::string_view text);

// The value of the field placed at a position: empty off a field, one blank for a value
// without CHAR(3) after it, else the value up to its CHAR(3), cut at its first two adjacent
// blanks where the screen buffer has "{" at the position.
void GetCellFieldText(std::string& text, std::int32_t position);

// Splits a text at blanks into words[1], words[2], ... (at most 19 words; words[0] stays
// empty); count is the number of words plus 1.
void SplitWords(std::string_view text, std::int32_t& count, std::array<std::string, kSplitWordLimit + 1>& words);

// The red, green and blue of a colour value 0x00BBGGRR.
void SplitColour(platform::Colour& colour, std::uint32_t value);

// The run's job name and temporary-name prefix.
void GetJobAndPrefix(std::string& job, std::string& prefix);

// The screen window (null when none is installed).
platform::ScreenWindow* GetScreenWindow();
// The system's default beep (a trace line).
void ScreenBeep();
// Asks for the end of the program: the request is recorded on the screen window (and in the
// trace) for the host; the process goes on.
void ExitProgram();

// The text and background colours of an attribute code (codes outside 1-8 as 0).
void AttributeColours(std::uint8_t attribute, platform::Colour& text, platform::Colour& background);
// Reads the system colours of the active and inactive captions and the highlight, and gives
// the title line (attribute 6) the active or the inactive pair.
void LoadSystemColours(bool active);
// Switch the title line to the active or the inactive caption colours and paint it.
void PaintActiveTitle();
void PaintInactiveTitle();

// What the painter keeps (for tests): the screen text and attribute map.
std::span<const char> paintedScreenText();
std::span<const std::uint8_t> paintedScreenAttributes();

}  // namespace durno
