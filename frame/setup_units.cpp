#include "frame/call_log.hpp"
#include "frame/setup.hpp"

namespace durno {

void K_STSET() { logStubCall("K_STSET"); }

}  // namespace durno
