#include "frame/call_log.hpp"
#include "frame/setup.hpp"

namespace durno {

void SETDC2() { logStubCall("SETDC2"); }

}  // namespace durno
