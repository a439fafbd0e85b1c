// SALLOW: the allowable stress of a material from its tensile and yield strengths, for a
// material whose own allowable-stress table gives none at the design temperature.
//
// S = min(Su,room / 3.5, Su,T / 3.5, 2/3 Sy,room, 2/3 Sy,T), the strengths taken from the
// material's tables (the room-temperature ones falling back on its header words); an EN
// material under design code 3 takes its yield strength at temperature. When the data give
// no stress the user is asked, the answer is remembered for the material and temperature,
// and a declined question takes the allowable stress of the fall-back material 1107.
#pragma once

#include <span>

#include "frame/records.hpp"

namespace durno {

// unitSystem: 1 US customary, 2 SI, 3 metric; currency: the currency code passed on to the
// material fetch; temperature: the design temperature in the unit system's degrees;
// designCode: 1-3 (its integer part). values (30 words): value 1 the allowable stress (0 when
// none), values 2-30 the material's header words 2-30. Design code 1 with a material in
// 1001-1999 or 4001-8999 returns at once and leaves the values as they were.
void SALLOW(Real unitSystem, Real currency, I64 material, Real temperature, Real designCode, std::span<Real> values);

}  // namespace durno
