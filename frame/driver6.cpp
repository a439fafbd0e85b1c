#include "frame/call_log.hpp"
#include "frame/drivers.hpp"

namespace durno {

void DRIVER6(I64 pass, Real& pressureFactor) { logStubCall("DRIVER6", pass, pressureFactor); }

}  // namespace durno
