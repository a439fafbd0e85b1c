#include "frame/run/thermal_defaults.hpp"

#include "frame/call_log.hpp"

namespace durno {

// Not built yet: the stand-in records its call.
void THDFLT() { logStubCall("THDFLT"); }

}  // namespace durno
