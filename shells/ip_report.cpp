#include "shells/ip_report.hpp"

#include "frame/call_log.hpp"

namespace durno {

// The internal-pressure report is not built yet: records the call and prints nothing.
void K_IPREP(std::string_view mode, I64 component, I64 part, I64 count, std::string_view title) {
  logStubCall("K_IPREP", mode, component, part, count, title);
}

}  // namespace durno
