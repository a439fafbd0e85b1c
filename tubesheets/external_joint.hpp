// The external analysis of a thick expansion joint, as the UHX-13 analysis uses it: one run of
// the component with the inputs of EXJCOM (frame/layout/exjcom.hpp) and the check of the result
// items its list runs leave.
#pragma once

#include "frame/records.hpp"

namespace durno {

// One run of the external joint analysis: run index 1 or 2 (the column its values go to), list
// mode 1 for the push, run and scalar result only, any other value for the item list as well.
void K_EXJEXT(I64& runIndex, I64& listMode);

// Checks the result items of the two list runs against the joint material's allowables and
// raises a warning for each value above them.
void K_EXJXCHK();

}  // namespace durno
