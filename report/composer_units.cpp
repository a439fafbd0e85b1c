#include "report/composer_units.hpp"

#include "frame/call_log.hpp"

namespace durno {

// Not built yet: the stand-in records its call.
void RLUNIT(I64 unitSystem) { logStubCall("RLUNIT", unitSystem); }

}  // namespace durno
