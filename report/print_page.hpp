// The report page as the printer and the page store read it: up to 62 rows of 80 character
// cells, each row with its control character and its alignment-marker text, and up to 10
// drawings placed at rows. Also the character classes and the value finding that the page
// painter and the text screen painter share, and the print format of the profile.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace durno {

inline constexpr int kPrintColumns = 80;
inline constexpr int kPrintRows = 62;
inline constexpr int kPrintDrawings = 10;
// The longest report-file line the printer reads; the rest of a longer line is dropped.
inline constexpr std::size_t kPrintLineLimit = 200;

// The kinds of report-file line.
enum class ReportLineKind {
  Row,        // a row of text
  Drawing,    // "$$$" and a drawing reference (any case)
  PageBreak,  // the report file's dashed page-break line, or "[Page break]"
  Structure,  // "[Section Start] name", "[Section End]", the component-break line or the
              // sheet-heading line: no row
};
// The kind of a line (without its line end). `bracketBreakAnyCase` says whether
// "[Page break]" is matched without regard to case (the printer) or as written (the text
// report, where the line I/O's "[Page Break]" stays a row).
ReportLineKind classifyReportLine(std::string_view line, bool bracketBreakAnyCase);

struct PrintDrawing {
  std::string reference;  // the reference text (at most 29 characters)
  int row = 0;            // the page row it is attached to (0-based)
  int number = 0;         // the drawing number in the report's drawing file (QFD references)
};

struct PrintPage {
  // Row r, column c (both 0-based) is cell r * 80 + c. Unused cells are blanks.
  std::array<char, kPrintColumns * kPrintRows> text;
  std::array<char, kPrintColumns * kPrintRows> markers;
  std::array<char, kPrintRows> control;
  int rows = 0;
  std::vector<PrintDrawing> drawings;

  PrintPage() { clear(); }
  void clear();
  std::string_view row(int r) const {
    return std::string_view(text.data() + static_cast<std::size_t>(r) * kPrintColumns, kPrintColumns);
  }
};

// What the report's sheet-heading line (report_file.hpp) says, for the margins of the
// printed sheets; present is false when the report holds none.
struct SheetHeading {
  bool present = false;
  std::string job;
  std::string runDate;
  std::string firstLine;
};
// The sheet heading of a report-file line; not present when the line is no sheet-heading line.
SheetHeading parseSheetHeading(std::string_view line);

// Reads a report file page by page. Rows: in plain mode the line unchanged but for NUL, tab
// and line-feed characters, which become blanks, with the character in column 81 as its
// control character; otherwise the text before the first tab, and when that part has 80
// characters or more, the character after the tab is the control character and the rest the
// marker text, else the tab stays in the row and the control character is a blank. A page
// ends at a page break of either form, before a row whose control character is 1, and before
// a row that would be the 63rd. Drawing lines attach to the next row read, up to 10 a page
// (the rest are dropped with a trace line); a QFD reference takes the report file's name with
// the extension QFD and the next drawing number, counted from 1 for each reader.
class ReportPageReader {
 public:
  ReportPageReader(std::string_view reportPath, bool plainMode);
  ~ReportPageReader();
  ReportPageReader(const ReportPageReader&) = delete;
  ReportPageReader& operator=(const ReportPageReader&) = delete;

  bool isOpen() const { return file_ != nullptr; }
  // The next page that holds rows; false at the end of the file.
  bool next(PrintPage& page);
  // The last sheet-heading line read so far.
  const SheetHeading& sheetHeading() const { return heading_; }

 private:
  bool readLine(std::string& line);
  void addRow(PrintPage& page, std::string_view line);

  std::FILE* file_ = nullptr;
  bool plain_ = false;
  std::string reportName_;  // the report file's name without folder and extension
  int drawingNumber_ = 0;
  std::vector<std::string> pendingDrawings_;
  bool pendingLine_ = false;  // held over: a row that begins the next page
  std::string held_;
  std::size_t linesRead_ = 0;
  SheetHeading heading_;
};

// 1 when the character at `position` of `text` is drawn as a line: "|" always; "-" beside a
// "-" or "|"; otherwise, unless the screen language number is 6, the DOS box-drawing bytes
// B3 to DA except D4, D7 and D8. The neighbours are looked at within the text only.
int IsBoxChar(std::string_view text, std::size_t position);
// How a cell of a row joins a horizontal line: -1 a start, 0 through, 1 an end, -99 none.
// A "-" between two of "-" or "|" is through, with one of them on its left only an end, on
// its right only a start; a "|" with "-" on its right is a start, on its left an end. Unless
// the screen language number is 6, the DOS bytes C1, C2, C4 and C5 are through, C0, C3 and DA
// starts, B4, BF and D9 ends.
int HorizontalJoint(std::string_view row, std::size_t column);
// How a cell of a page of 80-column rows joins a vertical line (the cells above and below
// it): a "-" or "|" with "|" above and below is through; one with a "-" beside it is an end
// below a "|" and a start above one; any other "|" is through. Unless the screen language
// number is 6, B3, B4, C3 and C5 are through, BF, C2 and DA starts, C0, C1 and D9 ends.
int VerticalJoint(std::span<const char> page, int position);
inline constexpr int kNoJoint = -99;

// 1 when the screen language number is 6 and the byte is above 159.
int IsDoubleByteLead(unsigned char byte);
// 1 for the digits, "." and "-".
int IsNumberChar(char character);

// The first column of the value that ends at `position` of a page of 80-column rows: columns
// to its left that are not blank and not before `lowerBound` (a cell number) belong to it.
int FindTextStart(std::span<const char> page, int position, int lowerBound);
// The last column of the value that begins at `position`: the columns to its right up to
// the next blank or the row's end.
int FindTextEnd(std::span<const char> page, int position);

// How a value at an alignment marker is placed.
enum class AlignKind { None, Right, Left, Centre };
struct AlignedText {
  AlignKind kind = AlignKind::None;
  int first = 0;  // cell number of the value's first character
  int last = 0;   // cell number of its last character
  int anchor = 0; // the marker's cell
};
// The value that belongs to the alignment marker at `position` (a cell number) of a page of
// 80-column rows, with `markers` the marker text of the same shape (may be empty): at "}"
// the value ending there and at "{" the value beginning there; at "~" the value around it
// (centred); at an "=" of the page text that lines up with an "=" one or two rows above or
// below, the text ending with that "=", back to two blanks in a row. The value never begins
// before `lowerBound`. `out` receives its characters; kind None (and `out` empty) when the
// position holds no marker or no value, and at a marker that falls inside a value that
// overran it: a "}" whose text runs on into the next cell (unless a "{" field begins
// there), a "{" whose text comes in from the cell before (not before `lowerBound`, and
// unless that cell holds an "=" or the last of two or more points).
AlignedText GetAlignedText(std::string& out, std::span<const char> page, std::span<const char> markers,
                           int position, int lowerBound);

// The pages per sheet of the profile's print format: section "Print Format", key "Output",
// "1 per 1", "2 per 1" or "4 per 1" in any case; 1 for anything else or no entry.
int ReadPrintFormat();

}  // namespace durno
