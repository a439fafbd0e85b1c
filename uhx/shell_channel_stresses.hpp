// The shell and channel stresses of a UHX-13 loading case at their joints with the tubesheet,
// with the allowables and the elastic-plastic decision (a reduced shell or channel modulus for
// one more trial), as the last step of each trial of a case.
#pragma once

#include <array>
#include <cstddef>

#include "frame/engine_state.hpp"
#include "frame/records.hpp"
#include "uhx/uhx_layout.hpp"

namespace durno {

// The per-case shell and channel stress tables (13 loading cases x 4 conditions, condition
// fastest) and the allowables of the last pressure case and operating case, for the summaries
// and the named results. Fresh in every run.
struct UhxShellChannelTables {
  std::array<Real, Uhx::kLoadCases * Uhx::kConditions> shellStress{};    // sigma s
  std::array<Real, Uhx::kLoadCases * Uhx::kConditions> channelStress{};  // sigma c
  Real pressureShellAllowable = 0.0f;     // loading cases 1-3
  Real operatingShellAllowable = 0.0f;    // loading cases 4-13
  Real pressureChannelAllowable = 0.0f;   // loading cases 1-4
  Real operatingChannelAllowable = 0.0f;  // loading cases 5-13
  bool undefinedNoted = false;            // a term with a zero divisor was traced in this run

  Real& shell(UhxLoadCase n, UhxCondition c) { return shellStress.at((n - 1) * Uhx::kConditions + (c - 1)); }
  Real& channel(UhxLoadCase n, UhxCondition c) { return channelStress.at((n - 1) * Uhx::kConditions + (c - 1)); }
};
inline UhxShellChannelTables& uhxShellChannelTables() { return engine().kept<UhxShellChannelTables>(); }

}  // namespace durno
