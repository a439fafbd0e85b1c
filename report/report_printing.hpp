// Printing of report files: the report's pages laid out one, two or four to a sheet (the
// profile's print format, or the print service's setting), drawn by the page painter and sent
// to the print service of the platform.
//
// Pages are counted from 1 in the order the report holds them (a page ends at a page break
// of either form, before a row whose control character is 1, and before a 63rd row). The
// chosen page range selects pages by that number: a page outside it neither prints nor takes
// a place on a sheet. A new sheet begins when the sheet is full and at every copy. A report
// that holds no page, or that cannot be opened, ends the job with no output and a trace line.
// A print that is cancelled or fails removes its partial output; the owner window is enabled
// again on every path.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/print_service.hpp"
#include "platform/window.hpp"
#include "report/print_page.hpp"

namespace durno {

// 0: proportional printing in Arial; 1: plain printing in Courier New. Either sets 80 columns.
void SetPrintFontMode(std::int32_t mode);
std::int32_t printFontMode();

// Deletes the three print fonts (made again when next needed).
void DeletePrintFonts();

enum class PrintOutcome { Printed, NoReport, NoPage, Failed };

// Prints the report file: on the default printer without a dialog when useDefaultPrinter is
// set, else through the print dialog. The owner window (may be null) is disabled while the
// job runs. The module names where the cancel dialog's resource comes from (not used here).
PrintOutcome PrintReportFile(platform::OffscreenWindow* owner, void* module, std::string_view reportPath,
                             bool useDefaultPrinter);

// One step of a print job: "INITIALIZATION", "PRINT" (a page at its place on the sheet,
// counted from 0, with its page number) or "END". 1 on success, 0 when the job has ended
// (a message has been shown then).
int PrintJobStep(platform::OffscreenWindow* owner, void* module, std::string_view step, int sheetPosition,
                 int pageNumber, const PrintPage* page);

// The default printer's device (the print service's configured target) in the orientation
// of the pages per sheet; null when there is none.
std::unique_ptr<platform::PrintDevice> GetDefaultPrinterDC();
// A new sheet and the end of one; on failure the job is aborted with "Cann't start a new
// page" or "Cann't finish current page" and 0 returned.
int StartPrintPage();
int EndPrintPage();
// Aborts the job: the document ended unfinished, the message shown (caption "Print", stop
// icon), the device released, the owner window enabled and the cancel dialog destroyed.
void AbortPrint(std::string_view message);
// The abort procedure: lets the cancel dialog's messages flow; 0 once the user has cancelled.
int PrintAbortProc();
// The cancel dialog's procedure: its Cancel button (command 2) sets the cancel flag.
inline constexpr int kCancelCommand = 2;
int PrintDialogProc(int command);

// The chosen page range and copies of the job in progress (or the last one).
struct PrintJobSettings {
  int fromPage = 1;
  int toPage = 1000;
  int copies = 1;
  int pagesPerSheet = 1;
};
PrintJobSettings printJobSettings();

}  // namespace durno
