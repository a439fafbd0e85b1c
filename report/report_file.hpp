// The text report file and its breaks.
//
// The report file is <job folder><prefix>.QVO ("OUTPUT.QVO" in the job folder when the
// temporary-name prefix is empty). It is opened for appending at the first page or break line
// and stays open, buffered, to the end of the report pass, where FinishReportFile writes it
// out and closes it; every line ends with CR LF.
//
// A filled page is written row by row as "%s\t%c%s": columns 1-79 of the row and one blank,
// a tab, the row's control character (column 80 of the template) and the row's
// alignment-marker text (the template row with every character but "{", "}" and "~" made
// blank, ending after the last of them; empty for row 24). The control character:
//   X     the page ends here: this row and the rows after it are not written;
//   *     a blank row ends the page as X does; a row with text is written;
//   U, -  a blank row is left out; a row with text is written;
//   x     the row is never written;
//   0     a line of 80 blanks, a tab and a blank is written before the row;
//   other the row is written.
// Drawing references of the block come first, as "$$$<name> l t r b" lines.
//
// Every break asks the formatted-report library first; when it is on, the break goes there
// and nothing is written to the report file.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace durno {

inline constexpr std::string_view kPageBreakLine =
    "------------------------------ Page Break ------------------------------";
inline constexpr std::string_view kComponentBreakLine =
    "------------------------- Component Break --------------------------";
inline constexpr std::string_view kSectionEndLine = "[Section End]";
inline constexpr std::size_t kSectionNameLimit = 255;

// The report file's path (an engine text).
std::string reportFilePath();

// Writes out the open report file and closes it: at the end of the report pass (the section
// end does it), at the end of every run and before anything reads the file. The next page or
// break line opens it again for appending. Nothing when it is not open.
void FinishReportFile();
// The same when the open report file is the one the path names (before a copy reads or
// appends to it).
void FinishReportFileBefore(std::string_view path);

// Appends a filled page (24 rows of 80) with its template. 0, or -1 when the report file
// cannot be opened (the page is lost; a trace line says so, and the host is told of the
// failed open once in the run).
std::int32_t AppendReportPage(std::span<const char> page, std::span<const char> pageTemplate);

void WritePageBreak();
void WriteComponentBreak();
// The table-of-contents break exists only for the formatted-report library.
void WriteTOCBreak();
// The sheet-heading line, "[Sheet Heading] <job>\t<run date and time>\t<first heading line>":
// what the printed sheets carry in their margins. No row: printers and viewers read it, the
// text report leaves it out. Tabs and line ends in the texts become blanks.
inline constexpr std::string_view kSheetHeadingLead = "[Sheet Heading] ";
void WriteSheetHeading(std::string_view job, std::string_view runDate, std::string_view firstHeadingLine);
// "[Section Start] <name>" with the name's first 255 characters.
void StartReportSection(std::string_view name);
void EndReportSection();

// Appends a copy of the source file to the destination. kind 1 deletes the destination
// first; 2 appends; 3 appends, and appends 104 zero bytes (an empty drawing header) when the
// source does not exist. 0, -1 when the source or the destination cannot be opened or a read
// fails ("Can not copy file" is shown for the destination), 12 when no buffer can be had.
std::int32_t CopyFileAppend(std::string_view source, std::string_view destination, std::int32_t kind);

// buffer = first followed by second.
void ConcatPath(std::string& buffer, std::string_view first, std::string_view second);

}  // namespace durno
