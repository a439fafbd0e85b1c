// The system's own line drawings: the text drawing file (".QVD", fixed columns a person can
// write) and the binary drawing file (".QFD", one or more drawings of 25-byte records).
//
// Reading either gives the same in-memory drawing: the records, a text area holding the texts
// of the drawing's symbols back to back, and the drawing's width and height (the largest x
// and y its content reaches, never below 0). Coordinates are in drawing units, x to the
// right and y upward; angles in degrees counter-clockwise.
//
// Every count, size and offset read from a file is checked against the file and against the
// caller's buffers: a bad one reads as a drawing of no records, with a trace line.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace durno {

inline constexpr std::size_t kDrawingRecordBytes = 25;
inline constexpr std::size_t kDrawingHeaderBytes = 104;
inline constexpr std::size_t kDrawingLineBytes = 256;  // a line of at most 255 characters
inline constexpr std::size_t kDrawingNameLimit = 80;   // names handed to the converters
inline constexpr std::int32_t kMaxSymbolText = 84;      // characters of one symbol text
// Degrees to radians, as the drawings have always been turned (single precision).
inline constexpr float kDrawingRadiansPerDegree = 0.017453294f;

// One drawing record: a command letter and six single-precision fields (field(1)..field(6)).
//   A arrow: tail x, tail y, tip x, tip y, cross-bar half-length
//   C circle or arc: centre x, centre y, radius, start angle, sweep angle
//   D line to x, y          E ellipse: centre x, y, semi-axes x, y, start, sweep
//   L pen code              M move to x, y
//   S symbol text: x, y, cell height, angle, text length, text offset in the text area
struct DrawingRecord {
  char command = 0;
  std::array<float, 6> fields{};
  float& field(int k) { return fields.at(static_cast<std::size_t>(k - 1)); }
  float field(int k) const { return fields.at(static_cast<std::size_t>(k - 1)); }
};

// The 25 bytes of a record on file (letter, then six little-endian float32) and back.
std::array<unsigned char, kDrawingRecordBytes> encodeDrawingRecord(const DrawingRecord& record);
DrawingRecord decodeDrawingRecord(std::span<const unsigned char, kDrawingRecordBytes> bytes);

// The 104-byte header of a drawing in a binary drawing file.
struct DrawingHeader {
  std::string name;  // up to 79 characters
  std::int32_t recordCount = 0;
  std::int32_t textSize = 0;
  float width = 0.0f;
  float height = 0.0f;
};
std::array<unsigned char, kDrawingHeaderBytes> encodeDrawingHeader(const DrawingHeader& header);
DrawingHeader decodeDrawingHeader(std::span<const unsigned char, kDrawingHeaderBytes> bytes);

// The next line of a text drawing file, zero-terminated in the buffer (a longer line keeps
// its first 255 characters; the rest is read and dropped; the line end CR LF or LF is not
// kept). Returns 1 with a line; 0 at the end of the file (which it closes), when the file
// cannot be opened, or when the close flag is set (which closes the open file). One file is
// kept open between calls, remembered by its path; a call with another path, or with none
// open, opens that path and skips its first line when it begins with "VER".
std::int32_t ReadDrawingLine(std::array<char, kDrawingLineBytes>& line, std::string_view path, std::int32_t closeFlag);

// A destination of the layout grammar: a text (receives the columns and a zero byte, cut to
// its room), a number or a whole number.
using DrawingField = std::variant<std::span<char>, float*, std::int32_t*>;

// Fills the destinations in order by the layout: items of a letter and two digits read from
// column 1 onward. Ann: the text of nn columns; Fwd: w columns read as a signed whole number
// (leading blanks skipped, reading stops at the first other character; no digits is 0) over
// 10 to the power d; Inn: a signed whole number of nn columns; Xnn: nn columns skipped; any
// other letter: nothing. Columns past the line's end read as blanks. A width above 84, or an
// item that is not a letter and two digits, ends the parse with a trace line.
void ParseDrawingFields(const char* line, std::string_view layout, std::initializer_list<DrawingField> destinations);

// Record count and text size of a drawing: "QVD" counts the text file, "QFD" reads the
// header of the numbered drawing; any other extension gives 0 and 0.
void GetDrawingSize(std::string_view path, std::int32_t& recordCount, std::int32_t& textSize,
                    std::int32_t drawingNumber);
// Reads a drawing into the buffers (records: at least the count GetDrawingSize gave; text:
// one byte more than its text size). Never writes past either buffer.
void ReadDrawing(std::string_view path, std::int32_t& recordCount, std::span<DrawingRecord> records,
                 std::span<char> text, float& width, float& height, std::int32_t drawingNumber);

void CountTextDrawing(std::string_view path, std::int32_t& recordCount, std::int32_t& textSize);
void ReadTextDrawing(std::string_view path, std::int32_t& recordCount, std::span<DrawingRecord> records,
                     std::span<char> text, float& width, float& height);
void SizeBinaryDrawing(std::string_view path, std::int32_t& recordCount, std::int32_t& textSize,
                       std::int32_t drawingNumber);
void ReadBinaryDrawing(std::string_view path, std::int32_t& recordCount, std::span<DrawingRecord> records,
                       std::span<char> text, float& width, float& height, std::int32_t drawingNumber);

// Raises width and height to the points of an arc sampled at whole degrees from the start
// over the sweep (both truncated to whole degrees; at most one turn is sampled).
void ArcExtents(float cx, float cy, float rx, float ry, float start, float sweep, float& width, float& height);

// Positions an open binary drawing file at the header of the numbered drawing (outside 1 to
// 100: the first). False, with a trace line, when a header before it is short or claims more
// bytes than the file holds.
bool SeekBinaryDrawing(std::FILE* file, std::int32_t drawingNumber);

// Converts the text drawing file <job folder><name> (".QVD" added when the name has no
// extension) into <job folder><name without extension>.QFD, replacing an old one.
void ConvertDrawingFile(std::string_view drawingName);
// Appends the first drawing of <job folder><drawing file> (either format) to the binary
// drawing file <job folder><output file>, under the drawing name; an existing file is kept.
void AppendDrawingToFile(std::string_view drawingFileName, std::string_view outputFileName,
                         std::string_view drawingName);
// Appends the bytes of <job folder><file> to <job folder><output file> as a drawing of one M
// record at (0, 0) whose text area is the whole file, 1.0 by 1.0.
void AppendFileAsDrawing(std::string_view fileName, std::string_view outputFileName, std::string_view drawingName);

// Reserves a drawing buffer of n elements; false when the memory cannot be had (a test may
// set a limit in bytes, below which every larger reservation fails as if memory ran out).
template <class T>
bool reserveDrawingBuffer(std::vector<T>& buffer, std::size_t n);
void setDrawingMemoryLimit(std::size_t bytes);  // SIZE_MAX (the start of every run): none

// The three letters after a path's last ".", upper case ("" when there is no ".").
std::string drawingExtension(std::string_view path);

}  // namespace durno
