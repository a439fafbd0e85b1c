// The cylinder design of a component under its side's conditions is not built yet: its
// stand-in records the call and leaves every record as it found it.
#include "frame/call_log.hpp"
#include "shells/shell_design.hpp"

namespace durno {

void K_CYLNDR(I64 component, I64 side, Real value) { logStubCall("K_CYLNDR", component, side, value); }

}  // namespace durno
