#include "flanges/flange_services.hpp"

#include "frame/call_log.hpp"

namespace durno {

// The flange subsystem is not built yet: these record their calls and compute nothing.
void K_SPCFL() { logStubCall("K_SPCFL"); }
void K_FL416() { logStubCall("K_FL416"); }
void K_FL416R() { logStubCall("K_FL416R"); }
void K_FLFCAL() { logStubCall("K_FLFCAL"); }
void K_FLFREP(I64 pass) { logStubCall("K_FLFREP", pass); }

}  // namespace durno
