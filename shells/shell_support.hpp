// Helpers the shell and head routines share: the trace switches, the routine tag, fixed-width
// trace fields, safe whole-number conversions, the job's unit factors and the Division 2
// outside-radius thickness search. Internal to the shells subsystem.
#pragma once

#include <string>
#include <string_view>

#include "frame/engine_state.hpp"
#include "frame/records.hpp"

namespace durno::shells {

// How many of TRCWRD words first..last equal the 4-character tag, when tracing is on (word 1
// is "TRAC"); 0 when tracing is off.
I64 traceTagHits(std::string_view tag, I64 first, I64 last);

// Saves RTNTAG, stores the routine's own tag and puts the saved one back on every exit.
class RoutineTag {
 public:
  explicit RoutineTag(std::string_view tag);
  ~RoutineTag();
  RoutineTag(const RoutineTag&) = delete;
  RoutineTag& operator=(const RoutineTag&) = delete;

 private:
  Text<4> saved_;
};

// A value right-aligned in `width` columns with `decimals` decimals, as a Fortran Fw.d edit
// writes it: a whole number followed by a point when decimals is 0 ("  5."), the leading zero
// dropped when the field is too narrow for it, and `width` asterisks when the value does not
// fit. Independent of the locale.
std::string fixedField(double value, int width, int decimals);

// An integer right-aligned in `width` columns (Fortran Iw); asterisks when it does not fit.
std::string intField(I64 value, int width);

// The whole part of a real, truncated towards zero; 0 for a value that is not a number, and
// cut to the range of I64 otherwise, so a stray value can never make the conversion undefined.
I64 wholePart(double value);

// The current component number (JOBCTL word 10) as a whole number.
I64 currentComponent();

// The JOBCTL length factor (word 100: 1 in US customary jobs, 25.4 in SI and metric jobs).
// A word that is not a positive number (setup not run) is refused with a trace line and 1 is
// used, so no length is divided by 0.
double lengthFactor(std::string_view routine);

// True when the job selects the Division 2 rules (INPVAL item 1109 = 2).
bool divisionTwoRules();

// The Division 2 outside-radius search: the trial thickness starts at 0 and grows by the job's
// thickness step (JOBCTL word 1); each pass computes t = radius(trial) * growth + allowance with
// radius(trial) = outsideRadius - trial, and the search stops at the first pass whose t is not
// greater than the trial thickness. Returns that t. The passes are bounded: reaching the bound
// writes a trace line and returns the last t.
double outsideRadiusSearch(std::string_view routine, double outsideRadius, double growth, double allowance);

}  // namespace durno::shells
