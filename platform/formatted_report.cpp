#include "platform/formatted_report.hpp"

namespace durno::platform {

namespace {

FormattedReportLibrary*& installed() {
  static FormattedReportLibrary* library = nullptr;
  return library;
}

std::string textOf(const char* s) { return s ? std::string(s) : std::string(); }

}  // namespace

std::vector<std::string> RecordingFormattedReport::names(bool withQueries) const {
  std::vector<std::string> out;
  for (const Call& c : calls)
    if (withQueries || c.name != "IsRTFEnabled") out.push_back(c.name);
  return out;
}

std::int32_t RecordingFormattedReport::IsRTFEnabled() {
  calls.push_back({"IsRTFEnabled", "", "", ""});
  if (answers.empty()) return laterAnswer;
  const std::int32_t a = answers.front();
  answers.pop_front();
  return a;
}

void RecordingFormattedReport::ParseRTF(const char* templatePath, const char* blockId, const char* values) {
  calls.push_back({"ParseRTF", textOf(templatePath), textOf(blockId), textOf(values)});
}

void RecordingFormattedReport::SectionStart(const char* name) {
  calls.push_back({"SectionStart", "", "", textOf(name)});
}
void RecordingFormattedReport::SectionEnd() { calls.push_back({"SectionEnd", "", "", ""}); }
void RecordingFormattedReport::PageBreak() { calls.push_back({"PageBreak", "", "", ""}); }
void RecordingFormattedReport::ComponentBreak() { calls.push_back({"ComponentBreak", "", "", ""}); }
void RecordingFormattedReport::TOCBreak() { calls.push_back({"TOCBreak", "", "", ""}); }

FormattedReportLibrary& formattedReport() {
  static FormattedReportOff off;
  FormattedReportLibrary* lib = installed();
  return lib ? *lib : off;
}

void setFormattedReport(FormattedReportLibrary* library) { installed() = library; }

}  // namespace durno::platform
