// The print service: what stands where the platform's printers, print dialog and cancel
// dialog would be.
//
// A print goes to a print device: a document of pages, each page drawn on the device's
// surface over a printable area (the output size) whose top-left corner lies at the output
// origin of the surface. The standard service is a file printer: its default printer is the
// target configured on it (a PDF file, or a folder and base name for one SVG file a sheet),
// printing on US Letter or A4 sheets at 600 device units to the inch, the printable area
// being the sheet less half an inch on every side. Without a target there is no default
// printer. Its print dialog answers as a user who presses Print would: every page, one copy.
// Its cancel dialog is a flag that nothing sets; a test's fake may set it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/draw_surface.hpp"
#include "platform/text_metrics.hpp"

namespace durno::platform {

class PrintDevice {
 public:
  virtual ~PrintDevice() = default;
  // The printable area in device units, and its top-left corner on the surface.
  virtual Size outputSize() const = 0;
  virtual Point outputOrigin() const = 0;
  // The surface the current page is drawn on (before the first page: one to make fonts on
  // and measure with).
  virtual DrawSurface& surface() = 0;
  // Starts the document (the output file is made); false when it cannot be.
  virtual bool startDocument(std::string_view title) = 0;
  virtual bool startPage() = 0;
  virtual bool endPage() = 0;
  // Finishes the document; false when the output cannot be written whole (it is removed).
  virtual bool endDocument() = 0;
  // Ends the document unfinished: whatever it wrote is removed.
  virtual void abortDocument() = 0;
};

// What the print dialog is shown with and what the user chose.
struct PrintDialogRequest {
  bool landscape = false;
  int fromPage = 1;
  int toPage = 1;
  int minPage = 1;
  int maxPage = 1000;
  bool selection = false;  // the "selection" choice offered
};
struct PrintDialogAnswer {
  bool pagesChosen = false;  // a page range was chosen (else: all pages)
  int fromPage = 1;
  int toPage = 1;
  int copies = 1;
};

class PrintService {
 public:
  virtual ~PrintService() = default;
  // The default printer's device in the given orientation; null when there is none.
  virtual std::unique_ptr<PrintDevice> defaultPrinter(bool landscape) = 0;
  // Whether the print dialog finds a default printer to set up.
  virtual bool hasDefaultPrinter() = 0;
  // Shows the print dialog; the chosen printer's device, or null when the dialog fails or is
  // closed without printing.
  virtual std::unique_ptr<PrintDevice> printDialog(const PrintDialogRequest& request, PrintDialogAnswer& answer) = 0;
  // The modeless cancel dialog, made from a resource of the given name; false when it
  // cannot be made.
  virtual bool createCancelDialog(std::string_view resource) = 0;
  virtual void destroyCancelDialog() = 0;
  // Installs the abort procedure on the device; false when it cannot be.
  virtual bool setAbortProcedure(PrintDevice& device) = 0;
  // Lets the cancel dialog's messages flow (the abort procedure calls it at every page).
  virtual void pumpCancelDialog() {}

  // Set when the user presses Cancel in the cancel dialog; cleared when a job starts.
  bool cancelled = false;
  // The pages per sheet for the prints of this process (1, 2 or 4); 0: the profile's print
  // format.
  int pagesPerSheet = 0;
};

enum class Paper { Letter, A4 };
enum class PrintFileKind { Pdf, Svg };

struct PrintTarget {
  PrintFileKind kind = PrintFileKind::Pdf;
  // The PDF file, or for SVG the path before "-001.svg", "-002.svg", ...; empty: no target.
  std::string path;
  Paper paper = Paper::Letter;
  // The metrics SVG sheets are measured with (null: the production font metrics).
  TextMetrics* metrics = nullptr;
};

inline constexpr std::int32_t kPrinterUnitsPerInch = 600;

// The sheet in device units: portrait unless landscape.
Size sheetSize(Paper paper, bool landscape);

// The file printer's device: a PDF document of one page a sheet, or one SVG file a sheet.
std::unique_ptr<PrintDevice> makeFilePrinter(const PrintTarget& target, bool landscape);

class FilePrintService : public PrintService {
 public:
  PrintTarget target;
  // The files the last finished document wrote.
  std::vector<std::string> written;

  std::unique_ptr<PrintDevice> defaultPrinter(bool landscape) override;
  bool hasDefaultPrinter() override;
  std::unique_ptr<PrintDevice> printDialog(const PrintDialogRequest& request, PrintDialogAnswer& answer) override;
  bool createCancelDialog(std::string_view resource) override;
  void destroyCancelDialog() override;
  bool setAbortProcedure(PrintDevice& device) override;
};

// The print service in use: the standard file printer unless a host or a test installs
// another.
PrintService& printService();
FilePrintService& filePrintService();
void setPrintService(PrintService* service);  // null restores the standard one

}  // namespace durno::platform
