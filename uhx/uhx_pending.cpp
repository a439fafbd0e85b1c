// Steps of the UHX-13 analysis not built yet: each leaves the work words, the quantity arrays
// and the case state as it finds them, so the analysis runs its passes, conditions and loading
// cases end to end with the values the set-up and the loading cases give. The trial steps end
// each case after its first trial; the closing steps neither resize nor bracket.
#include "frame/call_log.hpp"
#include "uhx/uhx_analysis.hpp"
#include "uhx/uhx_frame.hpp"

namespace durno {

void uhxExternalJointsAtStart(UhxFrame&) {}


void uhxGoverningSearch(UhxFrame&) {}
UhxNext uhxSizingScan(UhxFrame&) { return UhxNext::kGoOn; }
void uhxRestoreGoverningCase(UhxFrame&) {}
void uhxNamedResults(UhxFrame&) {}
void uhxSaveRecords(UhxFrame&) {}
void uhxSummaries(UhxFrame&) {}
UhxNext uhxBracketing(UhxFrame&) { return UhxNext::kGoOn; }
void uhxRecordPassOne(UhxFrame&) {}
void uhxChooseGoverningPass(UhxFrame&) {}
void uhxFinalStage(UhxFrame&) {}

}  // namespace durno
