#include "platform/print_service.hpp"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "platform/pdf_surface.hpp"
#include "platform/svg_surface.hpp"

namespace durno::platform {

namespace {

constexpr std::int32_t kMargin = kPrinterUnitsPerInch / 2;
// The most sheets one document writes (a bound for the SVG names and the page loop).
constexpr int kMostSheets = 99999;

std::int32_t unitsOfMillimetres(double mm) {
  return static_cast<std::int32_t>(std::lround(mm / 25.4 * kPrinterUnitsPerInch));
}

void removeFile(const std::string& path) {
  std::error_code ec;
  std::filesystem::remove(path, ec);
}

class FilePrinter : public PrintDevice {
 public:
  FilePrinter(PrintTarget target, bool landscape, std::vector<std::string>* written)
      : target_(std::move(target)), sheet_(sheetSize(target_.paper, landscape)), written_(written),
        measuring_(sheet_.cx, sheet_.cy, metrics()) {}
  ~FilePrinter() override {
    if (started_ && !finished_) abortDocument();
  }

  Size outputSize() const override { return {sheet_.cx - 2 * kMargin, sheet_.cy - 2 * kMargin}; }
  Point outputOrigin() const override { return {kMargin, kMargin}; }

  DrawSurface& surface() override {
    if (pdf_) return *pdf_;
    if (svg_) return *svg_;
    return measuring_;
  }

  bool startDocument(std::string_view title) override {
    if (started_ || target_.path.empty()) return false;
    files_.clear();
    // An earlier print's output goes first: a print that fails leaves no file that could be
    // taken for its own.
    if (target_.kind == PrintFileKind::Pdf) {
      removeFile(target_.path);
    } else {
      std::error_code ec;
      for (int n = 1; n <= kMostSheets && std::filesystem::exists(sheetName(n), ec); ++n) removeFile(sheetName(n));
    }
    if (target_.kind == PrintFileKind::Pdf) {
      partial_ = target_.path + ".part";
      pdf_ = PdfSurface::create(partial_, sheet_.cx, sheet_.cy, kPrinterUnitsPerInch);
      if (!pdf_ || !pdf_->ok()) {
        pdf_.reset();
        removeFile(partial_);
        return false;
      }
      pdf_->setTitle(std::string(title));
    } else {
      // The folder must take files: a probe of the first sheet's name.
      const std::string first = sheetName(1);
      std::FILE* probe = std::fopen(first.c_str(), "ab");
      if (!probe) return false;
      std::fclose(probe);
      removeFile(first);
    }
    started_ = true;
    return true;
  }

  bool startPage() override {
    if (!started_ || inPage_ || pages_ >= kMostSheets) return false;
    if (pdf_) {
      if (pages_ > 0) pdf_->newPage();
    } else {
      svg_ = std::make_unique<SvgSurface>(sheet_.cx, sheet_.cy, metrics());
      svg_->setUnitsPerInch(kPrinterUnitsPerInch);
    }
    inPage_ = true;
    return true;
  }

  bool endPage() override {
    if (!inPage_) return false;
    inPage_ = false;
    ++pages_;
    if (svg_) {
      const std::string name = sheetName(pages_);
      const bool ok = svg_->writeFile(name);
      files_.push_back(name);
      if (!ok) return false;
    }
    return true;
  }

  bool endDocument() override {
    if (!started_) return false;
    finished_ = true;
    if (pdf_) {
      const bool ok = pdf_->finish();
      pdf_.reset();
      std::error_code ec;
      if (ok) std::filesystem::rename(partial_, target_.path, ec);
      if (!ok || ec) {
        removeFile(partial_);
        return false;
      }
      files_ = {target_.path};
    }
    svg_.reset();
    if (written_) *written_ = files_;
    return true;
  }

  void abortDocument() override {
    finished_ = true;
    if (pdf_) {
      pdf_->finish();
      pdf_.reset();
      removeFile(partial_);
    }
    svg_.reset();
    for (const std::string& f : files_) removeFile(f);
    files_.clear();
  }

 private:
  TextMetrics& metrics() const { return target_.metrics ? *target_.metrics : fontTextMetrics(); }
  std::string sheetName(int n) const {
    char number[24];  // "-" and up to 11 digits of an int, ".svg", the terminator
    std::snprintf(number, sizeof number, "-%03d.svg", n);
    return target_.path + number;
  }

  PrintTarget target_;
  Size sheet_;
  std::vector<std::string>* written_;
  SvgSurface measuring_;
  std::unique_ptr<PdfSurface> pdf_;
  std::unique_ptr<SvgSurface> svg_;
  std::string partial_;
  std::vector<std::string> files_;
  int pages_ = 0;
  bool started_ = false;
  bool inPage_ = false;
  bool finished_ = false;
};

PrintService* g_installed = nullptr;

}  // namespace

Size sheetSize(Paper paper, bool landscape) {
  Size s = paper == Paper::A4 ? Size{unitsOfMillimetres(210.0), unitsOfMillimetres(297.0)}
                              : Size{kPrinterUnitsPerInch * 17 / 2, kPrinterUnitsPerInch * 11};
  if (landscape) std::swap(s.cx, s.cy);
  return s;
}

std::unique_ptr<PrintDevice> makeFilePrinter(const PrintTarget& target, bool landscape) {
  return std::make_unique<FilePrinter>(target, landscape, nullptr);
}

std::unique_ptr<PrintDevice> FilePrintService::defaultPrinter(bool landscape) {
  if (target.path.empty()) return nullptr;
  written.clear();
  return std::make_unique<FilePrinter>(target, landscape, &written);
}

bool FilePrintService::hasDefaultPrinter() { return !target.path.empty(); }

std::unique_ptr<PrintDevice> FilePrintService::printDialog(const PrintDialogRequest& request,
                                                           PrintDialogAnswer& answer) {
  answer = PrintDialogAnswer{};
  answer.pagesChosen = false;
  answer.copies = 1;
  return defaultPrinter(request.landscape);
}

bool FilePrintService::createCancelDialog(std::string_view) { return true; }
void FilePrintService::destroyCancelDialog() {}
bool FilePrintService::setAbortProcedure(PrintDevice&) { return true; }

PrintService& printService() { return g_installed ? *g_installed : filePrintService(); }

FilePrintService& filePrintService() {
  static FilePrintService service;
  return service;
}

void setPrintService(PrintService* service) { g_installed = service; }

}  // namespace durno::platform
