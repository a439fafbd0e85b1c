// The UHX report is not built yet: records its call and prints nothing.
#include "uhxreport/uhx_report.hpp"

#include "frame/call_log.hpp"

namespace durno {

void K_UHXRPT(std::string_view mode, I64 component, I64 titleSelector) {
  logStubCall("K_UHXRPT", mode, component, titleSelector);
}

}  // namespace durno
