#include "report/report_text.hpp"

#include <cctype>
#include <cstdio>
#include <string>

#include "frame/host_interface.hpp"
#include "frame/language.hpp"
#include "frame/native_path.hpp"
#include "frame/startup.hpp"
#include "frame/trace.hpp"
#include "report/print_page.hpp"
#include "report/report_file.hpp"
#include "report/report_printing.hpp"

namespace durno {

namespace {

constexpr std::size_t kTextLineLimit = 255;
// A report of more lines than this is not converted further (a bound for the reading loop).
constexpr std::size_t kLineBound = 10'000'000;

bool sameNameAnyCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// The path with its extension (after the last point of the name) replaced.
std::string withExtension(std::string_view path, std::string_view extension) {
  std::string p(path);
  const std::size_t slash = p.find_last_of("\\/");
  const std::size_t dot = p.rfind('.');
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) p.resize(dot);
  return p + "." + std::string(extension);
}

}  // namespace

void WriteReportText(std::string_view source, std::string_view target) {
  FinishReportFileBefore(source);
  std::FILE* out = std::fopen(nativePath(target).c_str(), "wb");
  if (!out) {
    traceLine("text report " + std::string(target) + " cannot be written");
    return;
  }
  const std::string found = existingFile(nativePath(source));
  std::FILE* in = found.empty() ? nullptr : std::fopen(found.c_str(), "rb");
  if (!in) traceLine("report file " + std::string(source) + " cannot be read for the text report");

  bool anyWritten = false;
  bool lastWasFormFeed = false;
  bool ok = true;
  std::string line;
  for (std::size_t lines = 0; in && lines < kLineBound; ++lines) {
    line.clear();
    int c = std::fgetc(in);
    if (c == EOF) break;
    while (c != EOF && c != '\n') {
      if (line.size() < kTextLineLimit) line += static_cast<char>(c);
      c = std::fgetc(in);
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const ReportLineKind kind = classifyReportLine(line, false);
    if (kind == ReportLineKind::Drawing || kind == ReportLineKind::Structure) continue;
    std::string text;
    if (kind == ReportLineKind::PageBreak) {
      if (!anyWritten || lastWasFormFeed) continue;
      text = "\f";
      lastWasFormFeed = true;
    } else {
      text = line.substr(0, line.find('\t'));
      while (!text.empty() && text.back() == ' ') text.pop_back();
      lastWasFormFeed = false;
    }
    text += "\r\n";
    anyWritten = true;
    ok = ok && std::fwrite(text.data(), 1, text.size(), out) == text.size();
  }
  if (in) std::fclose(in);
  if (std::fclose(out) != 0 || !ok) traceLine("text report " + std::string(target) + " could not be written whole");
}

void ConvertReportText(std::string_view targetBase, std::string_view sourceBase) {
  HostEndRun();
  if (targetBase.empty() || sourceBase.empty()) return;
  const std::string source = std::string(sourceBase) + ".QVO";
  if (FileExists(source) == 0) return;
  WriteReportText(source, std::string(targetBase) + ".QVX");
}

std::string runReportTextPath() { return std::string(GetJobFolder()) + GetJobName() + ".QVX"; }

void SaveRunReportText() { WriteReportText(reportFilePath(), runReportTextPath()); }

void SaveReportAs(std::string_view newBase, std::string_view oldBase, int copyFlag) {
  HostEndRun();
  if (newBase.empty() || oldBase.empty()) return;
  const std::string oldReport = std::string(oldBase) + ".QVO";
  if (FileExists(oldReport) == 0) return;
  if (copyFlag != 0) CopyReportFile(oldReport, std::string(newBase) + ".QVO");
  DeletePrintFonts();
}

void CopyReportFile(std::string_view source, std::string_view target) {
  if (sameNameAnyCase(source, target)) return;
  const std::string drawings = withExtension(target, "QFD");
  if (FileExists(drawings) != 0 && FileExists(target) == 0) std::remove(existingFile(nativePath(drawings)).c_str());
  CopyFileAppend(source, target, 2);
}

}  // namespace durno
