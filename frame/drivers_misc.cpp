#include "frame/call_log.hpp"
#include "frame/drivers.hpp"

namespace durno {

void DRIVER1011(I64 pass) { logStubCall("DRIVER1011", pass); }
void DRIVER12(I64 pass) { logStubCall("DRIVER12", pass); }
void DRIVER17(I64 pass) { logStubCall("DRIVER17", pass); }

}  // namespace durno
