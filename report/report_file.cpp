#include "report/report_file.hpp"

#include "frame/call_log.hpp"

namespace durno {

void StartReportSection(std::string_view name) { logStubCall("StartReportSection", name); }
void EndReportSection() { logStubCall("EndReportSection"); }
void WriteComponentBreak() { logStubCall("WriteComponentBreak"); }
void WritePageBreak() { logStubCall("WritePageBreak"); }

}  // namespace durno
