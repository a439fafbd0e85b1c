// The external joint analysis is not built yet: a run and its check only log their calls, so the
// UHX-13 analysis that calls them runs end to end.
#include "frame/call_log.hpp"
#include "tubesheets/external_joint.hpp"

namespace durno {

void K_EXJEXT(I64& runIndex, I64& listMode) { logStubCall("K_EXJEXT", runIndex, listMode); }

void K_EXJXCHK() { logStubCall("K_EXJXCHK"); }

}  // namespace durno
