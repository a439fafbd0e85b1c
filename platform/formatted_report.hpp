// The host's formatted-report library: when it says formatted output is on, it receives every
// report block and every break in place of the text report file.
//
// The engine calls the seven functions through this interface. The default implementation is
// "off": IsRTFEnabled answers 0 and the engine writes the text report file itself. The
// recording implementation answers from a script and keeps every call in order for tests.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace durno::platform {

class FormattedReportLibrary {
 public:
  virtual ~FormattedReportLibrary() = default;
  // Nonzero: formatted output is on. Asked afresh before every block and every break.
  virtual std::int32_t IsRTFEnabled() = 0;
  // One block: the full path of its template, the 8-character block id and its values, the
  // fields separated by CHAR(3); all three zero-terminated.
  virtual void ParseRTF(const char* templatePath, const char* blockId, const char* values) = 0;
  virtual void SectionStart(const char* name) = 0;
  virtual void SectionEnd() = 0;
  virtual void PageBreak() = 0;
  virtual void ComponentBreak() = 0;
  virtual void TOCBreak() = 0;
};

// Formatted output is off: every block and break goes to the text report file.
class FormattedReportOff : public FormattedReportLibrary {
 public:
  std::int32_t IsRTFEnabled() override { return 0; }
  void ParseRTF(const char*, const char*, const char*) override {}
  void SectionStart(const char*) override {}
  void SectionEnd() override {}
  void PageBreak() override {}
  void ComponentBreak() override {}
  void TOCBreak() override {}
};

// Answers IsRTFEnabled from a script (the front of `answers`, then `laterAnswer` once the
// script is used up) and records every call in order.
class RecordingFormattedReport : public FormattedReportLibrary {
 public:
  struct Call {
    std::string name;  // "IsRTFEnabled", "ParseRTF", "SectionStart", "SectionEnd", ...
    std::string path;  // ParseRTF: the template path
    std::string id;    // ParseRTF: the block id
    std::string text;  // ParseRTF: the values; SectionStart: the section name
  };

  std::deque<std::int32_t> answers;
  std::int32_t laterAnswer = 0;
  std::vector<Call> calls;

  // The call names in order, IsRTFEnabled left out when withQueries is false.
  std::vector<std::string> names(bool withQueries = true) const;

  std::int32_t IsRTFEnabled() override;
  void ParseRTF(const char* templatePath, const char* blockId, const char* values) override;
  void SectionStart(const char* name) override;
  void SectionEnd() override;
  void PageBreak() override;
  void ComponentBreak() override;
  void TOCBreak() override;
};

// The library the engine uses now: the "off" implementation unless a host or a test installs
// another. The installation is the host's configuration and holds for every run.
FormattedReportLibrary& formattedReport();
void setFormattedReport(FormattedReportLibrary* library);  // null restores "off"

}  // namespace durno::platform
