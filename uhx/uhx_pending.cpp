// The external expansion-joint runs at the start of the UHX analysis are not built yet: the step
// leaves the work words and the quantity arrays as it finds them.
#include "uhx/uhx_analysis.hpp"
#include "uhx/uhx_frame.hpp"

namespace durno {

void uhxExternalJointsAtStart(UhxFrame&) {}

}  // namespace durno
