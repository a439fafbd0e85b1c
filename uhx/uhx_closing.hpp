// The closing stage of a UHX-13 sweep: what the governing-case search, the saved records, the
// per-sweep summaries, the sizing scan, the gamma bracketing and the pass decision share.
#pragma once

#include <cstddef>

#include "frame/records.hpp"
#include "uhx/uhx_frame.hpp"
#include "uhx/uhx_layout.hpp"

namespace durno {

// Bounds of the loops that only a check eventually passing or failing would end: sizing raises
// per pass under options 0, 2 and 3 (option 1 has the thickness limit), and bracketing sweeps
// in each direction of the gamma bracketing.
inline constexpr int kUhxSizingSweepBound = 500;
inline constexpr int kUhxBracketingStepBound = 1000;

// The shell and channel total stresses of the last sweep and the allowables the per-sweep
// checks apply, as the end-of-case words of the cases give them: the shell's pressure-case
// allowable comes from loading cases 1-3 and its operating one from cases 4-13, the channel's
// from cases 1-4 and 5-13 (the last case calculated in loop order holds).
struct UhxSweepStresses {
  Real shellPressureAllowable = 0.0f;
  Real shellOperatingAllowable = 0.0f;     // ShellMaxStr4567
  Real channelPressureAllowable = 0.0f;
  Real channelOperatingAllowable = 0.0f;   // ChannelMaxStr4567
  Real shell(UhxLoadCase n, UhxCondition c) const;
  Real channel(UhxLoadCase n, UhxCondition c) const;
  UhxPass pass = 1;
  std::size_t side = 1;
};
UhxSweepStresses uhxSweepStresses(const UhxFrame& f);

// True in the sweep after which the analysis ends (the final pass chosen and no second run to
// come): the named results are written once, in that sweep.
bool uhxFinalSweep(const UhxFrame& f);

// Any flag of the check (5 shell, 6 channel) over conditions 1-4 and cases 1-13.
bool uhxAnyCheckFailed(std::size_t check);

// One step of the gamma bracketing (state 1 raising gamma, 2 lowering it): with no failing
// check over conditions 1-4 and cases 1 to `cases`, the value moves by the step; on a failure
// the last value that passed is recorded (CMPTAB array 27, then 28, of component 127 + pass) and
// the state moves on. Any other state does nothing.
void UHXBRKT(UhxCheckFlags& flags, I64& state, I64& cases, Real& value, Real& step, UhxPass& pass);

}  // namespace durno
