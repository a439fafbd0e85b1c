/*
 * Prints a report file as one print job, one or more pages to a sheet, with a heading and page
 * count in the sheet margins. PrintReportFile drives the job: it settles the pages per sheet,
 * starts the job, reads the report once to count sheets, then reads it again for each copy and
 * sends the pages through PrintJobStep. The job's device, owner window and settings lie in one
 * PrintState kept by the engine, and a null device means that no job is running. Where a step
 * fails with a device in hand, the job is released before the step returns 0, so callers just
 * return.
 */
#include "report/report_printing.hpp"

#include <algorithm>
#include <string>

#include "frame/engine_state.hpp"
#include "frame/trace.hpp"
#include "platform/message_box.hpp"
#include "report/loaded_drawings.hpp"
#include "report/page_painter.hpp"

namespace durno {

namespace {

using platform::MessageIcon;

constexpr std::string_view kCaption = "Print";
constexpr std::string_view kDocumentName = "QVAN Output";
constexpr std::string_view kCancelDialogResource = "PRINTDIALOGENG";
// Also the end of the range when no pages are chosen, so such a job stops after page 1000.
constexpr int kHighestPage = 1000;
// The most copies a job prints (a bound for the copy loop).
constexpr int kMostCopies = 999;
// The most pages one copy reads (a bound for the page loop).
constexpr int kMostPages = 1'000'000;

constexpr const char* kNoDefaultPrinter =
    "No default printer.\n\n Use Control Panel to install and select a default printer.";
constexpr const char* kCannotSend = "Can not send to printer.";
constexpr const char* kIncorrectSetup = "Incorrect setup for the printer.\n\nPlease try again.";
constexpr const char* kNoCancelDialog = "Unable to create a message dialog.";
constexpr const char* kNoAbortProcedure = "Can not create abort procedure.";
constexpr const char* kCannotStartJob = "Can not start the print job.";
constexpr const char* kCannotStartPage = "Cann't start a new page";
constexpr const char* kCannotFinishPage = "Cann't finish current page";
constexpr const char* kPrintingError = "Printing error occured.";
constexpr const char* kCancelledByUser = "Print job has been canceled by user.";

// The settings outlive the job and stay readable through printJobSettings; endJob clears only the
// device and the dialog mark.
struct PrintState {
  std::int32_t plainMode = 0;
  bool useDefaultPrinter = false;
  std::unique_ptr<platform::PrintDevice> device;
  // Not owned and may be null; it is disabled while the job runs, so it must live until endJob has
  // enabled it again.
  platform::OffscreenWindow* owner = nullptr;
  bool cancelDialog = false;
  PrintJobSettings settings;
  platform::Size cell{1, 1};
};

PrintState& printState() { return engine().kept<PrintState>(); }

void show(std::string_view text, MessageIcon icon) { platform::messageBoxes().show(text, kCaption, icon); }

// Releases what a job holds: the device, the disabled owner window and the cancel dialog.
void endJob() {
  // Releasing the device comes first, so a caller that has to abort the document must do it before
  // calling here.
  PrintState& s = printState();
  s.device.reset();
  if (s.owner) s.owner->setEnabled(true);
  if (s.cancelDialog) platform::printService().destroyCancelDialog();
  s.cancelDialog = false;
}

// Returns 0, the failure result of the job steps, so that a step can end with "return
// failJob(...)".
int failJob(std::string_view message) {
  show(message, MessageIcon::Stop);
  endJob();
  return 0;
}

// Returns 1 with the document started and the fonts made, or 0 with nothing left held. The pages
// per sheet must be set before the call, since they decide the orientation asked of the printer.
int initialise(platform::OffscreenWindow* owner) {
  PrintState& s = printState();
  platform::PrintService& service = platform::printService();
  // A cancel left from an earlier job would otherwise end this one after its first page.
  service.cancelled = false;
  s.owner = owner;
  s.device.reset();
  const bool landscape = s.settings.pagesPerSheet == 2;
  if (s.useDefaultPrinter) {
    s.device = service.defaultPrinter(landscape);
    if (!s.device) {
      show(kNoDefaultPrinter, MessageIcon::Exclamation);
      return 0;
    }
    s.settings.fromPage = 1;
    s.settings.toPage = kHighestPage;
    s.settings.copies = 1;
  } else {
    // Asked before the dialog, so that a missing printer gets its own message; a null device from
    // the dialog is reported as a failure to send.
    if (!service.hasDefaultPrinter()) {
      show(kNoDefaultPrinter, MessageIcon::Exclamation);
      return 0;
    }
    platform::PrintDialogRequest request;
    request.landscape = landscape;
    request.fromPage = 1;
    request.toPage = 1;
    request.minPage = 1;
    request.maxPage = kHighestPage;
    request.selection = false;
    platform::PrintDialogAnswer answer;
    s.device = service.printDialog(request, answer);
    if (!s.device) {
      show(kCannotSend, MessageIcon::Stop);
      return 0;
    }
    s.settings.fromPage = answer.pagesChosen ? answer.fromPage : 1;
    s.settings.toPage = answer.pagesChosen ? answer.toPage : kHighestPage;
    s.settings.copies = answer.copies;
    // A range such as 5 to 3 is refused here. The dialog's device is already held, hence failJob
    // and not a plain return.
    if (s.settings.copies < 1 || s.settings.fromPage < 1 || s.settings.toPage < s.settings.fromPage)
      return failJob(kIncorrectSetup);
    s.settings.copies = std::min(s.settings.copies, kMostCopies);
  }
  // Disabled only once the print dialog has been answered; later failures go through failJob,
  // which enables the window again.
  if (owner) owner->setEnabled(false);
  if (!service.createCancelDialog(kCancelDialogResource)) return failJob(kNoCancelDialog);
  // Set only after the dialog exists, so that endJob never destroys one that was not created.
  s.cancelDialog = true;
  if (!service.setAbortProcedure(*s.device)) return failJob(kNoAbortProcedure);
  // A second attempt stands for the older call the platform offers when the first fails.
  if (!s.device->startDocument(kDocumentName) && !s.device->startDocument(kDocumentName))
    return failJob(kCannotStartJob);
  setPageOutputKind(PageOutputKind::Printer);
  setPrinterOutput(s.device->outputSize(), s.device->outputOrigin());
  CreatePrintFonts(s.device->surface(), s.cell);
  return 1;
}

// Draws one page into its slot (from 0) of the open sheet. A page outside the chosen range counts
// as success and draws nothing; 0 means no job or a cancelled one.
int printPage(platform::OffscreenWindow* owner, int slot, int pageNumber, const PrintPage& page) {
  PrintState& s = printState();
  if (!s.device) return 0;
  if (pageNumber < s.settings.fromPage || pageNumber > s.settings.toPage) return 1;
  const int perSheet = s.settings.pagesPerSheet;
  setSheetPlacement(perSheet, slot);
  platform::DrawSurface& surface = s.device->surface();
  // The frame belongs to the sheet, so it is drawn once, with the sheet's first page, and not at
  // all for one page per sheet.
  if (slot == 0 && perSheet > 1) DrawSheetFrame(owner, surface, perSheet);
  SetPageMapping(owner, surface, s.cell, slot);
  DrawPage(surface, page, s.cell);
  // The page's drawings, each placed by the row it is attached to; a program drawing whose
  // top row lies on or below the page's last text row starts in row 62.
  for (const PrintDrawing& d : page.drawings) {
    LoadedDrawing entry;
    if (LoadDrawingReference(entry, d.reference, d.row * kPrintColumns, d.number) != 1) {
      traceLine("drawing " + d.reference + " cannot be loaded; it is not printed");
      continue;
    }
    if (entry.kind == kLoadedProgramDrawing && entry.firstCell / kPrintColumns >= page.rows - 1) {
      // The division drops the column, so the shift is a whole number of rows: the drawing keeps
      // its column, and moving both cells alike keeps its size.
      const int down = (kPrintRows - 1 - entry.firstCell / kPrintColumns) * kPrintColumns;
      entry.firstCell += down;
      entry.lastCell += down;
    }
    DrawPageDrawing(entry, owner, surface, s.cell, slot);
    FreeLoadedDrawing(entry);
  }
  FreeLoadedDrawings();
  // A cancel is noticed here, after each page is drawn. The document is aborted first because
  // failJob releases the device.
  if (PrintAbortProc() == 0) {
    s.device->abortDocument();
    return failJob(kCancelledByUser);
  }
  return 1;
}

// The text height of the sheet margins (printer units, 600 an inch: 8 points).
constexpr int kMarginTextHeight = 67;

// What the report holds before it is printed: the pages one copy prints and the sheet heading.
struct ReportOutline {
  int sheets = 0;
  SheetHeading heading;
};

// Reads the report up to the last chosen page just to count. With 7 pages, printing from page 2 at
// 4 a sheet, 6 pages are printed and (6 + 3) / 4 gives 2 sheets.
ReportOutline outlineOf(std::string_view reportPath, const PrintJobSettings& settings) {
  ReportOutline o;
  ReportPageReader reader(reportPath, printFontMode() == 1);
  PrintPage page;
  int pages = 0;
  for (int guard = 0; guard < kMostPages && pages < settings.toPage && reader.next(page); ++guard) ++pages;
  // A first page beyond the report's end, such as 9 of 7, would give a negative count; it becomes
  // 0.
  const int printed = std::max(0, pages - settings.fromPage + 1);
  const int perSheet = std::max(1, settings.pagesPerSheet);
  o.sheets = (printed + perSheet - 1) / perSheet;
  o.heading = reader.sheetHeading();
  return o;
}

// The margins of one sheet, outside the rows of its pages: above them the job name and the
// first heading line on the left and the run date on the right; below them "Page n of N".
void drawSheetMargins(platform::DrawSurface& device, const SheetHeading& heading, int sheet, int sheets) {
  std::int32_t w = 0;
  std::int32_t h = 0;
  GetOutputSize(nullptr, device, w, h);
  if (w <= 0 || h <= 0) return;
  const platform::Point origin = printerOutputOrigin();
  // Positions below are in device units from a zero origin. This replaces the mapping in force, so
  // the margins are drawn before the sheet's pages, each of which sets its own mapping.
  device.setMapMode(platform::MapMode::Text);
  device.setWindowOrg(0, 0);
  device.setViewportOrg(0, 0);
  device.setBackgroundMode(platform::BackgroundMode::Transparent);
  platform::FontSpec f;
  f.face = printFontMode() == 1 ? "Courier New" : "Arial";
  f.height = kMarginTextHeight;
  f.weight = 400;
  const platform::DrawObject font = device.createFont(f);
  const platform::DrawObject old = device.selectObject(font);
  const platform::Size cell{kMarginTextHeight / 2, kMarginTextHeight};
  auto rightAligned = [&](std::int32_t y, const std::string& text) {
    device.textOut(origin.x + w - measureText(device, text, cell), y, text);
  };
  // The middle of the bands between the sheet's edges and its pages (the file printer's half
  // inch); a device whose output starts at the sheet's edge has no band to show them in.
  const std::int32_t top = std::max(0, origin.y / 2 - kMarginTextHeight / 2);
  const std::int32_t bottom = origin.y + h + std::max(0, origin.y / 2 - kMarginTextHeight / 2);
  std::string left = heading.job;
  if (!heading.firstLine.empty()) left += (left.empty() ? "" : "   ") + heading.firstLine;
  if (!left.empty()) device.textOut(origin.x, top, left);
  if (!heading.runDate.empty()) rightAligned(top, "Run " + heading.runDate);
  if (!heading.job.empty()) device.textOut(origin.x, bottom, heading.job);
  rightAligned(bottom, "Page " + std::to_string(sheet) + " of " + std::to_string(sheets));
  // The former font goes back first, since a font should not be deleted while it is selected into
  // the device.
  if (old != 0) device.selectObject(old);
  device.deleteObject(font);
}

// Ends the document and releases the job in either case; a failed end is shown, aborted and
// returned as 0.
int finish() {
  PrintState& s = printState();
  if (!s.device) return 0;
  int result = 1;
  if (!s.device->endDocument()) {
    show(kPrintingError, MessageIcon::Stop);
    s.device->abortDocument();
    result = 0;
  }
  endJob();
  return result;
}

}  // namespace

void SetPrintFontMode(std::int32_t mode) { printState().plainMode = mode == 1 ? 1 : 0; }
std::int32_t printFontMode() { return printState().plainMode; }

void DeletePrintFonts() { deletePageFonts(); }

PrintJobSettings printJobSettings() { return printState().settings; }

std::unique_ptr<platform::PrintDevice> GetDefaultPrinterDC() {
  return platform::printService().defaultPrinter(printState().settings.pagesPerSheet == 2);
}

// An unknown step gives 0, the same as a failure, while "PRINT" without a page gives 1 and draws
// nothing.
int PrintJobStep(platform::OffscreenWindow* owner, void*, std::string_view step, int sheetPosition, int pageNumber,
                 const PrintPage* page) {
  if (step == "INITIALIZATION") return initialise(owner);
  if (step == "PRINT") return page ? printPage(owner, sheetPosition, pageNumber, *page) : 1;
  if (step == "END") return finish();
  return 0;
}

// On 0 the job is already aborted and released, so the caller must not go on to print or end it.
int StartPrintPage() {
  PrintState& s = printState();
  if (!s.device) return 0;
  if (!s.device->startPage()) {
    AbortPrint(kCannotStartPage);
    return 0;
  }
  return 1;
}

int EndPrintPage() {
  PrintState& s = printState();
  if (!s.device) return 0;
  if (!s.device->endPage()) {
    AbortPrint(kCannotFinishPage);
    return 0;
  }
  return 1;
}

// The abort needs the device, which failJob then releases.
void AbortPrint(std::string_view message) {
  PrintState& s = printState();
  if (s.device) s.device->abortDocument();
  failJob(message);
}

// The dialog's waiting messages are handled before the flag is read, so a cancel among them counts
// at this check.
int PrintAbortProc() {
  platform::PrintService& service = platform::printService();
  service.pumpCancelDialog();
  return service.cancelled ? 0 : 1;
}

// Only raises the flag; the job itself ends when printPage next checks it.
int PrintDialogProc(int command) {
  if (command == kCancelCommand) platform::printService().cancelled = true;
  return 1;
}

PrintOutcome PrintReportFile(platform::OffscreenWindow* owner, void* module, std::string_view reportPath,
                             bool useDefaultPrinter) {
  PrintState& s = printState();
  s.useDefaultPrinter = useDefaultPrinter;
  setPageOutputKind(PageOutputKind::Printer);
  const int setting = platform::printService().pagesPerSheet;
  // Values other than 1, 2 and 4 fall back to ReadPrintFormat. This comes before "INITIALIZATION",
  // which takes the orientation from it.
  s.settings.pagesPerSheet = setting == 1 || setting == 2 || setting == 4 ? setting : ReadPrintFormat();
  setSheetPlacement(s.settings.pagesPerSheet, 0);
  if (PrintJobStep(owner, module, "INITIALIZATION", 0, 0, nullptr) == 0) return PrintOutcome::Failed;

  const int perSheet = s.settings.pagesPerSheet;
  // Counted only now because the page range comes from the printer choice made in
  // "INITIALIZATION".
  const ReportOutline outline = outlineOf(reportPath, s.settings);
  bool printedAny = false;
  PrintPage page;
  for (int copy = 1; copy <= s.settings.copies; ++copy) {
    // A new reader starts at the first page again, so copies come out as whole sets, one after the
    // other.
    ReportPageReader reader(reportPath, printFontMode() == 1);
    if (!reader.isOpen()) {
      traceLine("report file " + std::string(reportPath) + " cannot be opened; nothing is printed");
      if (s.device) s.device->abortDocument();
      endJob();
      return PrintOutcome::NoReport;
    }
    int pageNumber = 0;
    int slot = 0;
    int sheet = 0;
    bool sheetOpen = false;
    for (int guard = 0; guard < kMostPages && pageNumber < s.settings.toPage && reader.next(page); ++guard) {
      ++pageNumber;
      // Pages before the range are still read and counted, so page numbers always refer to the
      // report and not to the printed part.
      if (pageNumber < s.settings.fromPage) continue;
      // A sheet is opened only when a page is there to go on it, so a range without pages feeds no
      // empty sheet.
      if (!sheetOpen) {
        if (StartPrintPage() == 0) return PrintOutcome::Failed;
        sheetOpen = true;
        // The total is never shown lower than the current sheet number, even if this reading
        // yields more pages than the count did.
        if (s.device) drawSheetMargins(s.device->surface(), outline.heading, ++sheet, std::max(outline.sheets, sheet));
      }
      if (PrintJobStep(owner, module, "PRINT", slot, pageNumber, &page) == 0) return PrintOutcome::Failed;
      printedAny = true;
      // At 4 a sheet, 6 pages fill slots 0-3 of the first sheet and 0-1 of the second, which is
      // closed after the loop.
      if (++slot == perSheet) {
        if (EndPrintPage() == 0) return PrintOutcome::Failed;
        sheetOpen = false;
        slot = 0;
      }
    }
    if (sheetOpen && EndPrintPage() == 0) return PrintOutcome::Failed;
    if (!printedAny) break;
  }
  if (!printedAny) {
    traceLine("report file " + std::string(reportPath) + " holds no page to print; nothing is printed");
    // The document was started before any page was read, so it has to be aborted and not ended.
    if (s.device) s.device->abortDocument();
    endJob();
    return PrintOutcome::NoPage;
  }
  return PrintJobStep(owner, module, "END", 0, 0, nullptr) == 1 ? PrintOutcome::Printed : PrintOutcome::Failed;
}

}  // namespace durno
