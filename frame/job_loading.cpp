#include "frame/job_loading.hpp"

#include "frame/call_log.hpp"

namespace durno {

void KMAIN() { logStubCall("KMAIN"); }

}  // namespace durno
