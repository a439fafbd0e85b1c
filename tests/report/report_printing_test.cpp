// Printing a report file on a recording print service: the job's steps, sheets of one, two
// and four pages, page ranges and copies, every failure with its message and the owner window
// enabled again after it, a cancel, a report with no page; and the file printer's SVG sheets.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "frame/engine_state.hpp"
#include "platform/message_box.hpp"
#include "platform/print_service.hpp"
#include "platform/recording_surface.hpp"
#include "platform/window.hpp"
#include "report/loaded_drawings.hpp"
#include "report/page_painter.hpp"
#include "report/report_file.hpp"
#include "report/report_printing.hpp"
#include "report_fixture.hpp"

namespace durno {
namespace {

using platform::MessageIcon;
using platform::Recorded;
using test::ReportFixture;

struct Script {
  bool noDefault = false;
  bool dialogFails = false;
  bool pagesChosen = false;
  int fromPage = 1;
  int toPage = 1;
  int copies = 1;
  bool cancelDialogFails = false;
  bool abortProcedureFails = false;
  int startDocumentFailures = 0;
  int startPageFailsAt = 0;  // 1-based sheet number; 0 never
  int endPageFailsAt = 0;
  bool endDocumentFails = false;
  int cancelAfterSheets = 0;  // 0 never
};

class FakeService;

class FakeDevice : public platform::PrintDevice {
 public:
  FakeDevice(FakeService& service) : service_(service) {}
  platform::Size outputSize() const override { return {1600, 1240}; }
  platform::Point outputOrigin() const override { return {0, 0}; }
  platform::DrawSurface& surface() override;
  bool startDocument(std::string_view title) override;
  bool startPage() override;
  bool endPage() override;
  bool endDocument() override;
  void abortDocument() override;

 private:
  FakeService& service_;
};

class FakeService : public platform::PrintService {
 public:
  Script script;
  std::vector<std::string> log;
  std::vector<std::unique_ptr<platform::RecordingSurface>> sheets;
  platform::RecordingSurface measuring;
  platform::OffscreenWindow* owner = nullptr;
  std::vector<bool> ownerEnabledAtPages;
  int startDocumentCalls = 0;

  void reset() {
    script = Script{};
    log.clear();
    sheets.clear();
    ownerEnabledAtPages.clear();
    startDocumentCalls = 0;
    cancelled = false;
    pagesPerSheet = 0;
  }

  std::unique_ptr<platform::PrintDevice> defaultPrinter(bool landscape) override {
    log.push_back(landscape ? "default landscape" : "default portrait");
    if (script.noDefault) return nullptr;
    return std::make_unique<FakeDevice>(*this);
  }
  bool hasDefaultPrinter() override { return !script.noDefault; }
  std::unique_ptr<platform::PrintDevice> printDialog(const platform::PrintDialogRequest& request,
                                                     platform::PrintDialogAnswer& answer) override {
    log.push_back(std::string("dialog ") + (request.landscape ? "landscape" : "portrait") + " " +
                  std::to_string(request.fromPage) + "-" + std::to_string(request.toPage) + " of " +
                  std::to_string(request.minPage) + "-" + std::to_string(request.maxPage));
    if (script.dialogFails) return nullptr;
    answer.pagesChosen = script.pagesChosen;
    answer.fromPage = script.fromPage;
    answer.toPage = script.toPage;
    answer.copies = script.copies;
    return std::make_unique<FakeDevice>(*this);
  }
  bool createCancelDialog(std::string_view resource) override {
    log.push_back("cancel dialog " + std::string(resource));
    return !script.cancelDialogFails;
  }
  void destroyCancelDialog() override { log.push_back("cancel dialog destroyed"); }
  bool setAbortProcedure(platform::PrintDevice&) override { return !script.abortProcedureFails; }
  void pumpCancelDialog() override {
    if (script.cancelAfterSheets > 0 && static_cast<int>(sheets.size()) >= script.cancelAfterSheets + 1)
      PrintDialogProc(kCancelCommand);
  }
};

platform::DrawSurface& FakeDevice::surface() {
  return service_.sheets.empty() ? static_cast<platform::DrawSurface&>(service_.measuring) : *service_.sheets.back();
}
bool FakeDevice::startDocument(std::string_view title) {
  ++service_.startDocumentCalls;
  if (service_.startDocumentCalls <= service_.script.startDocumentFailures) return false;
  service_.log.push_back("start document " + std::string(title));
  return true;
}
bool FakeDevice::startPage() {
  const int n = static_cast<int>(service_.sheets.size()) + 1;
  if (service_.owner) service_.ownerEnabledAtPages.push_back(service_.owner->enabled());
  if (n == service_.script.startPageFailsAt) return false;
  service_.sheets.push_back(std::make_unique<platform::RecordingSurface>());
  service_.log.push_back("start page");
  return true;
}
bool FakeDevice::endPage() {
  if (static_cast<int>(service_.sheets.size()) == service_.script.endPageFailsAt) return false;
  service_.log.push_back("end page");
  return true;
}
bool FakeDevice::endDocument() {
  if (service_.script.endDocumentFails) return false;
  service_.log.push_back("end document");
  return true;
}
void FakeDevice::abortDocument() { service_.log.push_back("abort document"); }

// A report of `pages` pages, page k holding the rows "PAGE k" and "  row of page k".
std::string reportOf(int pages) {
  std::string r = "[Section Start] DetailOutput\r\n";
  for (int k = 1; k <= pages; ++k) {
    r += std::string(kPageBreakLine) + "\r\n";
    for (const std::string& text : {"  PAGE " + std::to_string(k), "  row of page " + std::to_string(k)}) {
      std::string t = text;
      t.resize(80, ' ');
      r += t + "\t \r\n";
    }
  }
  return r + "[Section End]\r\n";
}

class PrintJobTest : public ::testing::Test {
 protected:
  PrintJobTest() {
    platform::setPrintService(&service);
    service.owner = &window;
    report = fx.job.file("R.QVO");
  }
  ~PrintJobTest() override {
    platform::setPrintService(nullptr);
    DeletePrintFonts();
  }

  PrintOutcome print(int pages, int perSheet, bool useDefault = false) {
    test::writeFile(report, reportOf(pages));
    service.pagesPerSheet = perSheet;
    return PrintReportFile(&window, nullptr, report, useDefault);
  }
  // The page texts drawn on a sheet ("PAGE k").
  std::vector<std::string> pagesOn(std::size_t sheet) const {
    std::vector<std::string> out;
    for (const Recorded& r : service.sheets.at(sheet)->records)
      if (r.kind == Recorded::Kind::Text && r.text.rfind("PAGE ", 0) == 0) out.push_back(r.text);
    return out;
  }
  const std::vector<platform::StandardMessageBoxes::Shown>& shown() const {
    return platform::standardMessageBoxes().shown;
  }

  ReportFixture fx;
  FakeService service;
  platform::OffscreenWindow window;
  std::string report;
};

TEST_F(PrintJobTest, ThreePagesTwoToASheetGiveTwoSheets) {
  EXPECT_EQ(print(3, 2), PrintOutcome::Printed);
  EXPECT_EQ(service.log, (std::vector<std::string>{"dialog landscape 1-1 of 1-1000", "cancel dialog PRINTDIALOGENG",
                                                   "start document QVAN Output", "start page", "end page",
                                                   "start page", "end page", "end document",
                                                   "cancel dialog destroyed"}));
  ASSERT_EQ(service.sheets.size(), 2u);
  EXPECT_EQ(pagesOn(0), (std::vector<std::string>{"PAGE 1", "PAGE 2"}));
  EXPECT_EQ(pagesOn(1), (std::vector<std::string>{"PAGE 3"}));
  EXPECT_TRUE(shown().empty());
  EXPECT_TRUE(window.enabled());
  EXPECT_EQ(service.ownerEnabledAtPages, (std::vector<bool>{false, false}));

  // The first sheet holds the frame (drawn in device units over the output) and the pages in
  // their halves: page 1 from 5 columns in, page 2 from 4 columns in the right half. The cell
  // is 55 by 110 and the 80 by 62 cells map onto 800 by 1240.
  const auto& records = service.sheets[0]->records;
  bool frame = false;
  std::vector<platform::Point> starts;
  for (const Recorded& r : records) {
    if (r.kind == Recorded::Kind::Rectangle) frame = r.box == platform::Rect{30, 40, 1660, 1220};
    if (r.kind == Recorded::Kind::Text && r.text.rfind("PAGE ", 0) == 0) starts.push_back(r.points[0]);
  }
  EXPECT_TRUE(frame) << service.sheets[0]->listing();
  ASSERT_EQ(starts.size(), 2u);
  // A page's window takes its offsets and a spare cell in: (80 + 5 + 1) x 55 = 4730 by
  // (62 + 3 + 1) x 110 = 7260. (2 + 5) x 55 x 800 / 4730 = 65.1; 3 x 110 x 1240 / 7260 = 56.4;
  // the second page (80 + 4 + 1) x 55 = 4675 wide at 800 + (2 + 4) x 55 x 800 / 4675 = 856.5.
  EXPECT_EQ(starts[0], (platform::Point{65, 56}));
  EXPECT_EQ(starts[1], (platform::Point{856, 56}));

  // Each sheet, not each page, is numbered in its margin, below the pages' rows.
  auto margin = [&](std::size_t sheet) {
    std::vector<std::string> out;
    for (const Recorded& r : service.sheets.at(sheet)->records)
      if (r.kind == Recorded::Kind::Text && r.text.rfind("Page ", 0) == 0) out.push_back(r.text);
    return out;
  };
  EXPECT_EQ(margin(0), (std::vector<std::string>{"Page 1 of 2"}));
  EXPECT_EQ(margin(1), (std::vector<std::string>{"Page 2 of 2"}));
}

TEST_F(PrintJobTest, PagesPerSheetRangesAndCopies) {
  EXPECT_EQ(print(5, 4), PrintOutcome::Printed);
  ASSERT_EQ(service.sheets.size(), 2u);
  EXPECT_EQ(pagesOn(0), (std::vector<std::string>{"PAGE 1", "PAGE 2", "PAGE 3", "PAGE 4"}));
  EXPECT_EQ(service.log[0], "dialog portrait 1-1 of 1-1000");

  service.reset();
  service.script.pagesChosen = true;
  service.script.fromPage = 2;
  service.script.toPage = 3;
  EXPECT_EQ(print(5, 2), PrintOutcome::Printed);
  ASSERT_EQ(service.sheets.size(), 1u);
  EXPECT_EQ(pagesOn(0), (std::vector<std::string>{"PAGE 2", "PAGE 3"}));

  service.reset();
  service.script.copies = 2;
  EXPECT_EQ(print(3, 1), PrintOutcome::Printed);
  ASSERT_EQ(service.sheets.size(), 6u);
  EXPECT_EQ(pagesOn(3), (std::vector<std::string>{"PAGE 1"}));

  // The profile's print format when the service leaves it open.
  service.reset();
  ASSERT_TRUE(platform::writeProfileString("VUVIREVA.INI", "Print Format", "Output", "2 per 1"));
  EXPECT_EQ(print(3, 0, true), PrintOutcome::Printed);
  EXPECT_EQ(service.sheets.size(), 2u);
  EXPECT_EQ(service.log[0], "default landscape");
}

TEST_F(PrintJobTest, EachFailureShowsItsMessageAndEnablesTheOwnerAgain) {
  struct Case {
    const char* name;
    void (*set)(Script&);
    bool useDefault;
    const char* message;
    bool aborted;  // the document was started and is aborted
  };
  const std::vector<Case> cases = {
      {"no default printer", [](Script& s) { s.noDefault = true; }, true,
       "No default printer.\n\n Use Control Panel to install and select a default printer.", false},
      {"no default printer for the dialog", [](Script& s) { s.noDefault = true; }, false,
       "No default printer.\n\n Use Control Panel to install and select a default printer.", false},
      {"dialog fails", [](Script& s) { s.dialogFails = true; }, false, "Can not send to printer.", false},
      {"no copies", [](Script& s) { s.copies = 0; }, false, "Incorrect setup for the printer.\n\nPlease try again.", false},
      {"empty range", [](Script& s) { s.pagesChosen = true; s.fromPage = 3; s.toPage = 2; }, false,
       "Incorrect setup for the printer.\n\nPlease try again.", false},
      {"no cancel dialog", [](Script& s) { s.cancelDialogFails = true; }, false, "Unable to create a message dialog.", false},
      {"no abort procedure", [](Script& s) { s.abortProcedureFails = true; }, false, "Can not create abort procedure.", false},
      {"document cannot start", [](Script& s) { s.startDocumentFailures = 2; }, false, "Can not start the print job.", false},
      {"page cannot start", [](Script& s) { s.startPageFailsAt = 2; }, false, "Cann't start a new page", true},
      {"page cannot end", [](Script& s) { s.endPageFailsAt = 1; }, false, "Cann't finish current page", true},
      {"document cannot end", [](Script& s) { s.endDocumentFails = true; }, false, "Printing error occured.", true},
      {"cancelled after sheet 1", [](Script& s) { s.cancelAfterSheets = 1; }, false, "Print job has been canceled by user.", true},
  };
  for (const Case& c : cases) {
    service.reset();
    c.set(service.script);
    platform::standardMessageBoxes().shown.clear();
    EXPECT_EQ(print(3, 1, c.useDefault), PrintOutcome::Failed) << c.name;
    ASSERT_EQ(shown().size(), 1u) << c.name;
    EXPECT_EQ(shown()[0].text, c.message) << c.name;
    EXPECT_EQ(shown()[0].caption, "Print") << c.name;
    EXPECT_EQ(shown()[0].icon, std::string(c.name).rfind("no default", 0) == 0 ? MessageIcon::Exclamation : MessageIcon::Stop)
        << c.name;
    EXPECT_TRUE(window.enabled()) << c.name;
    const bool aborted = std::find(service.log.begin(), service.log.end(), "abort document") != service.log.end();
    EXPECT_EQ(aborted, c.aborted) << c.name;
    EXPECT_EQ(std::find(service.log.begin(), service.log.end(), "end document") == service.log.end(), true) << c.name;
  }
  // One failed attempt to start the document is followed by the second one.
  service.reset();
  service.script.startDocumentFailures = 1;
  EXPECT_EQ(print(1, 1), PrintOutcome::Printed);
}

TEST_F(PrintJobTest, DrawingsArePlayedIntoTheirBoxes) {
  // A line from the lower-left to the upper-right corner of a 1 by 1 drawing, in a box of
  // columns 1-10 and rows 2-6 counted from the row it is attached to (page row 1).
  test::writeFile(fx.prog.file("LINE.QVD"), "VER2\r\nF10000000       0\r\nL   10000       0\r\nM       0       0\r\nD   10000   10000\r\n");
  std::string r;
  for (const char* text : {"  FIRST", "  SECOND", "  THIRD", "  FOURTH"}) {
    if (std::string(text) == "  SECOND") r += "$$$LINE.QVD  1  2 10  6\r\n";
    std::string t = text;
    t.resize(80, ' ');
    r += t + "\t \r\n";
  }
  test::writeFile(report, r);
  service.pagesPerSheet = 1;
  ASSERT_EQ(PrintReportFile(&window, nullptr, report, false), PrintOutcome::Printed);
  ASSERT_EQ(service.sheets.size(), 1u);
  // The box: cells (0, 2)-(9, 6) of 55 by 110, mapped from 4400 by 6820 onto 1600 by 1240:
  // x 0-200, y 40-140. The drawing keeps its aspect: 100 by 100, centred across.
  std::vector<Recorded> drawn;
  for (const Recorded& rec : service.sheets[0]->records)
    if (rec.kind == Recorded::Kind::Line) drawn.push_back(rec);
  ASSERT_EQ(drawn.size(), 1u) << service.sheets[0]->listing();
  EXPECT_NEAR(drawn[0].points[0].x, 50, 1);
  EXPECT_NEAR(drawn[0].points[0].y, 140, 1);
  EXPECT_NEAR(drawn[0].points[1].x, 150, 1);
  EXPECT_NEAR(drawn[0].points[1].y, 40, 1);
  EXPECT_EQ(loadedDrawingCount(), 0);
}

TEST_F(PrintJobTest, AReportWithNoPageEndsTheJobWithoutOutput) {
  test::writeFile(report, "[Section Start] DetailOutput\r\n" + std::string(kPageBreakLine) + "\r\n[Section End]\r\n");
  service.pagesPerSheet = 1;
  EXPECT_EQ(PrintReportFile(&window, nullptr, report, false), PrintOutcome::NoPage);
  EXPECT_TRUE(service.sheets.empty());
  EXPECT_NE(std::find(service.log.begin(), service.log.end(), "abort document"), service.log.end());
  EXPECT_TRUE(shown().empty());
  EXPECT_TRUE(window.enabled());
  EXPECT_EQ(PrintReportFile(&window, nullptr, fx.job.file("MISSING.QVO"), false), PrintOutcome::NoReport);
  EXPECT_TRUE(window.enabled());
}

TEST(FilePrinterTest, SheetSizesAndPrintableArea) {
  EXPECT_EQ(platform::sheetSize(platform::Paper::Letter, false), (platform::Size{5100, 6600}));
  EXPECT_EQ(platform::sheetSize(platform::Paper::Letter, true), (platform::Size{6600, 5100}));
  EXPECT_EQ(platform::sheetSize(platform::Paper::A4, false), (platform::Size{4961, 7016}));
  platform::PrintTarget t;
  t.path = "/nonexistent/x.pdf";
  auto device = platform::makeFilePrinter(t, false);
  EXPECT_EQ(device->outputSize(), (platform::Size{4500, 6000}));
  EXPECT_EQ(device->outputOrigin(), (platform::Point{300, 300}));
  EXPECT_FALSE(device->startDocument("QVAN Output"));
}

TEST(FilePrinterTest, SvgSheetsAreWrittenAndACancelLeavesNone) {
  ReportFixture fx;
  platform::FilePrintService& files = platform::filePrintService();
  files.target.kind = platform::PrintFileKind::Svg;
  files.target.path = fx.job.str() + "R";
  files.target.metrics = &platform::fixedTextMetrics();
  files.pagesPerSheet = 2;
  test::writeFile(fx.job.file("R.QVO"), reportOf(3));
  EXPECT_EQ(PrintReportFile(nullptr, nullptr, fx.job.file("R.QVO"), true), PrintOutcome::Printed);
  EXPECT_EQ(files.written, (std::vector<std::string>{fx.job.str() + "R-001.svg", fx.job.str() + "R-002.svg"}));
  for (const std::string& f : files.written) EXPECT_TRUE(std::filesystem::exists(f)) << f;

  // A new print to the same name leaves no sheet of the earlier one.
  test::writeFile(fx.job.file("ONE.QVO"), reportOf(1));
  EXPECT_EQ(PrintReportFile(nullptr, nullptr, fx.job.file("ONE.QVO"), true), PrintOutcome::Printed);
  EXPECT_TRUE(std::filesystem::exists(fx.job.str() + "R-001.svg"));
  EXPECT_FALSE(std::filesystem::exists(fx.job.str() + "R-002.svg"));

  // A cancel while the second sheet is drawn removes the first sheet's file too.
  struct Cancelling : platform::FilePrintService {
    int pumps = 0;
    void pumpCancelDialog() override {
      if (++pumps == 2) cancelled = true;
    }
  } cancelling;
  cancelling.target = files.target;
  cancelling.target.path = fx.job.str() + "C";
  cancelling.pagesPerSheet = 1;
  platform::setPrintService(&cancelling);
  EXPECT_EQ(PrintReportFile(nullptr, nullptr, fx.job.file("R.QVO"), true), PrintOutcome::Failed);
  platform::setPrintService(nullptr);
  EXPECT_EQ(cancelling.pumps, 2);
  EXPECT_FALSE(std::filesystem::exists(fx.job.str() + "C-001.svg"));
  EXPECT_FALSE(std::filesystem::exists(fx.job.str() + "C-002.svg"));

  // No target: no default printer.
  files.target.path.clear();
  EXPECT_EQ(PrintReportFile(nullptr, nullptr, fx.job.file("R.QVO"), true), PrintOutcome::Failed);
  files.target = platform::PrintTarget{};
  files.pagesPerSheet = 0;
  DeletePrintFonts();
}

}  // namespace
}  // namespace durno
