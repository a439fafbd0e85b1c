/*
 * Each driver here just passes its name and pass number to logStubCall, whichever pass is asked
 * for.
 */
#include "frame/call_log.hpp"
#include "frame/drivers.hpp"

namespace durno {

void DRIVER4(I64 pass) { logStubCall("DRIVER4", pass); }
void DRIVER59(I64 pass) { logStubCall("DRIVER59", pass); }
void DRIVER8(I64 pass) { logStubCall("DRIVER8", pass); }

}  // namespace durno
