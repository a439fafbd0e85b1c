// Helpers the shell and head routines share: the trace switches, the routine tag, fixed-width
// trace fields, safe whole-number conversions, the job's unit factors and the Division 2
// outside-radius thickness search. Internal to the shells subsystem.
#pragma once

#include <string>
#include <string_view>

#include "frame/engine_state.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/records.hpp"
#include "frame/routine_support.hpp"

namespace durno::shells {

using durno::fixedField;
using durno::intField;
using durno::RoutineTag;
using durno::traceTagHits;
using durno::wholePart;


// The current component number of JOBCTL as a whole number.
I64 currentComponent();

// The JOBCTL length factor (1 in US customary jobs, 25.4 in SI and metric jobs).
// A word that is not a positive number (setup not run) is refused with a trace line and 1 is
// used, so no length is divided by 0.
double lengthFactor(std::string_view routine);

// True when the job selects the Division 2 rules (Inpval::kDivisionRules = 2).
bool divisionTwoRules();

// The Division 2 outside-radius search: the trial thickness starts at 0 and grows by the job's
// thickness step (of JOBCTL); each pass computes t = radius(trial) * growth + allowance with
// radius(trial) = outsideRadius - trial, and the search stops at the first pass whose t is not
// greater than the trial thickness. Returns that t. The passes are bounded: reaching the bound
// writes a trace line and returns the last t.
double outsideRadiusSearch(std::string_view routine, double outsideRadius, double growth, double allowance);

}  // namespace durno::shells
