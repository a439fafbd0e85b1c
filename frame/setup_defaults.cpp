#include "frame/call_log.hpp"
#include "frame/setup.hpp"

namespace durno {

void SETDEF() { logStubCall("SETDEF"); }

}  // namespace durno
