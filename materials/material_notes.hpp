// Material note check: reads the "G" and "T" notes of a material's allowable-stress listing
// and turns them into values the calculation routines act on.
#pragma once

#include <span>

#include "frame/records.hpp"

namespace durno {

// material: the material number. note (3 characters, out): the "T" note found (the letter T,
// then its one or two digits, then a blank for a one-digit note), written only when one is
// evaluated. limit (out): the temperature above which time-dependent properties govern the
// allowable stresses, from the "T" note, in the job's temperature unit (0 when none).
// value: a stress (the yield strength); designTemperature in the job's unit. result (out):
// 2 x value when the material's yield-to-tensile ratio is at most 0.7, the value is above 0
// and the design temperature lies below the limit (the 2 Sy limit of UG-23(e)), else 0.
// noteFlag (out): 1 for the "G" note that says the tabulated stresses hold a weld factor of
// 0.85 ("G24" in note class 1, "G14" in class 2, any "G" note in the other classes), 2 for
// "G9" in class 2, else 0. Components 11 and 12 (tubesheets) above the limit are marked in
// CMPTAB (the tubesheet note mark, elements 13 and 14).
// Material numbers 0, 2000-2999, 9000-9999 and 12000-12999 have no notes: nothing is written.
// A material without a known tensile strength never gets the doubled value.
void MATNOTE(Real material, std::span<char> note, Real& limit, Real value, Real designTemperature, Real& result,
             Real& noteFlag);

}  // namespace durno
