// The report file and its breaks: page, component and section break lines.
#pragma once

#include <string_view>

namespace durno {

void StartReportSection(std::string_view name);
void EndReportSection();
void WriteComponentBreak();
void WritePageBreak();

}  // namespace durno
