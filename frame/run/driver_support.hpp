// Small pieces that the configuration drivers share: the integer part of a word, the ambient
// temperature of the ambient allowable stresses, and the component titles and short labels
// of the report parts.
#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string_view>

#include "frame/run/drivers.hpp"
#include "frame/records.hpp"

namespace durno {

// The integer part of a real word (truncated toward zero); 0 for a value that is not finite
// or lies outside the 32-bit range.
I64 integerPart(Real v);

// The ambient temperature at which the drivers look up allowable stresses at ambient: 70 F in
// US customary jobs, 70 F in Celsius (21.1) in SI and metric jobs, and 20 under design codes 2
// and 3 whatever the units (JOBCTL's design code and unit system).
Real ambientTemperature();

// Section 6 of the K_KVOS vocabulary: 210 component titles of 24 characters, one per
// component number; section 4: 60 short labels of 12 characters.
inline constexpr I64 kComponentTitles = 210;
inline constexpr I64 kShortLabels = 60;

// The title of component title number n (1-210) or short label n (1-60), composed as the part
// titles are: with the line composer into the scratch line of RPTBLOCK (unit 0, string mode
// "5", one field "W01L24" or "W01L12" given the entry's first vocabulary word); the scratch
// line's first 24 characters are the title. A number outside the section gives a blank
// title and a trace line.
Text<24> composeComponentTitle(I64 titleNumber);
Text<24> composeShortLabel(I64 labelNumber);

// --- Test seam ---

// A probe for the results that a routine leaves in storage the driver holds itself (the part
// records of the drivers of configurations 4, 5, 8 and 9 that live outside CMPREC, the
// floating-head diameter). The drivers call it right before and right after such a routine
// with those out arguments in the routine's argument order; tests use it to see them and to
// stand in for the routine's results. In a run no probe is set. It lives in the run's state.
using DriverOutputProbe =
    std::function<void(std::string_view routine, ProbePoint point, std::span<const std::span<Real>> outputs)>;
void setDriverOutputProbe(DriverOutputProbe probe);
// Calls the driver probe and then the output probe, when they are set.
void driverOutputProbe(std::string_view routine, ProbePoint point, std::initializer_list<std::span<Real>> outputs);

}  // namespace durno
