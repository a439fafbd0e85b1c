// The allowable nozzle loads and their report are not built yet: each records its
// call and leaves every result as it found it.
#include "localloads/local_loads.hpp"

#include "frame/call_log.hpp"

namespace durno {

void K_NZLOAD() { logStubCall("K_NZLOAD"); }

void K_NZLREP(std::string_view mode, std::string_view title1, std::string_view title2, I64& status) {
  logStubCall("K_NZLREP", mode, title1, title2);
  status = 0;
}

}  // namespace durno
