// File services of the report: saving it under another name, and the clean text report
// (extension QVX) that a person reads or sends on.
//
// The text report holds each report row cut at its first tab (the row's 80 columns without
// the control character and the alignment markers) and without its trailing blanks. Drawing
// lines ("$$$"), "[Page break]" lines (as written), the section lines and the
// component-break line are dropped. Each page break of either form becomes a line holding
// one form feed, none before the first line written and none right after another. Every
// line ends CR LF; the report's bytes are kept (its DOS code page included). A line is read
// up to 255 characters; the rest of a longer one is dropped.
#pragma once

#include <string>
#include <string_view>

namespace durno {

// Writes the text report of the report file `source` into `target`. Nothing when the target
// cannot be opened for writing; an empty target when the source cannot be read.
void WriteReportText(std::string_view source, std::string_view target);

// Tells the host that the run has ended, then converts <sourceBase>.QVO into
// <targetBase>.QVX when both names are given and the source exists.
void ConvertReportText(std::string_view targetBase, std::string_view sourceBase);

// Converts the run's report file into <job folder><job name>.QVX.
void SaveRunReportText();

// Tells the host that the run has ended; when both names are given and <oldBase>.QVO exists,
// copies it to <newBase>.QVO when copyFlag is set, and then deletes the print fonts.
void SaveReportAs(std::string_view newBase, std::string_view oldBase, int copyFlag);

// Appends a copy of the report file source to target (nothing when both name the same file
// in any letter case). A drawing file <target base>.QFD that stands without its report is
// deleted first, so that the copy's drawing numbers start afresh.
void CopyReportFile(std::string_view source, std::string_view target);

// The path of the text report that SaveRunReportText writes.
std::string runReportTextPath();

}  // namespace durno
