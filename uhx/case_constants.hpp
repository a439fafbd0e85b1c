// What the case constants and rigidities of a UHX-13 loading case share with the plate
// coefficients of the same trial: the conical channel at the tubesheet, and quotients, roots
// and logarithms that never leave an undefined value in a work word.
#pragma once

#include <cstddef>

#include "frame/records.hpp"

namespace durno {

struct UhxFrame;

// The conical channel of configuration a at tubesheet `side` (1 or 2): true when the channel
// component is a cone whose half-angle is usable; alphaDegrees takes the half-angle. A cone
// with a half-angle of 0 or less (or of 90 degrees or more) is analysed as a cylindrical
// channel: false, with a trace line when `trace` is set.
bool uhxChannelCone(const UhxFrame& f, std::size_t side, Real& alphaDegrees, bool trace);

// a / b, or 0 with a trace line naming `what` when b is 0 or the quotient is not finite.
Real uhxQuotient(Real a, Real b, const char* what);
// sqrt(a), or 0 with a trace line when a is negative or not finite.
Real uhxRoot(Real a, const char* what);
// ln(a), or 0 with a trace line when a is not positive or not finite.
Real uhxLog(Real a, const char* what);

}  // namespace durno
