#include "frame/call_log.hpp"
#include "frame/drivers.hpp"

namespace durno {

void DRIVER13(I64 pass) { logStubCall("DRIVER13", pass); }

}  // namespace durno
