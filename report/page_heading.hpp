// Page headings and the note pages of the local-load calculation.
#pragma once

#include <string_view>

#include "frame/records.hpp"

namespace durno {

// Opens a new report page: a page break. In a run (console-only word of UNITNO 1 and a trace
// unit in cell 6) that is all, but for the report's opening heading (number 0, selector 0).
// Otherwise it composes the heading record (job name, page or component number, date, time,
// the heading lines) into the value line of RPTBLOCK and keeps the heading's block id. The
// opening heading, in and outside a run, carries the five heading lines and is printed: block
// "K_MA0066" goes to REPBLK, and the sheet-heading line of the report file follows it.
void K_PAGEHD(I64 number, I64 selector);
// The block id that the last composed heading chose ("" before the first).
std::string_view pageHeadingBlockId();

// Prints the note lines that the local-load calculation wrote to FORT51 (80-character direct
// records, record n holding note n, the JOBCTL note line count counting them): pages of 18 lines in block
// "K_MA0042" from line (firstPage - 1) x 18 + 1, one page and a second one when the count is
// above 18, so at most 36 lines. spare is not used; mode goes to REPBLK ("DO").
void K_NOTES(I64 firstPage, I64 spare, std::string_view mode);

}  // namespace durno
