// Steps of the UHX-13 analysis not built yet: each leaves the work words, the quantity arrays
// and the case state as it finds them, so the analysis runs its passes, conditions and loading
// cases end to end with the values the set-up and the loading cases give. The trial steps end
// each case after its first trial.
#include "frame/call_log.hpp"
#include "uhx/uhx_analysis.hpp"
#include "uhx/uhx_frame.hpp"

namespace durno {

void uhxExternalJointsAtStart(UhxFrame&) {}

void uhxShellElementCheck(UhxFrame&) {}

void uhxSwapRings(UhxFrame&) {}
void uhxCaseConstants(UhxFrame&, UhxCaseState&) {}
void uhxTrialRigidities(UhxFrame&, UhxCaseState&) {}
void uhxEffectiveConstants(UhxFrame&, UhxCaseState&) {}
void uhxEffectivePressure(UhxFrame&, UhxCaseState&) {}
UhxTrialEnd uhxTubesheetStresses(UhxFrame&, UhxCaseState&) { return UhxTrialEnd::kGoOn; }
void uhxTubeStresses(UhxFrame&, UhxCaseState&) {}
UhxTrialEnd uhxShellChannelStresses(UhxFrame&, UhxCaseState&) { return UhxTrialEnd::kEndCase; }

void UHXJUNC(Real pressure, I64 loadCase) { logStubCall("UHXJUNC", pressure, loadCase); }

}  // namespace durno
