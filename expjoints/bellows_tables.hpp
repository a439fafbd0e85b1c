// Lookups of the bellows design by ASME VIII-1 Appendix 26: the design-temperature limit of a
// bellows material, the coefficients Cp, Cf and Cd of U-shaped convolutions, the coefficients
// B1, B2 and B3 of toroidal convolutions, and the constants of the fatigue curves. The tables
// themselves are data in bellows_tables.cpp; these routines keep no state between calls.
#pragma once

#include <cstddef>

#include "frame/records.hpp"

namespace durno {

// Upper design-temperature limit of a bellows material, in deg F and in deg C: 800 / 425 for
// a listed specification whose description carries one of the row's UNS numbers, and for an
// unlisted specification whose description starts with "SA"; 0 / 0 otherwise (a listed
// specification with another grade, a material without a description).
//  1 material number, 2 limit in deg F (out), 3 limit in deg C (out)
void BELTLIM(Real material, Real& limitF, Real& limitC);

// Cp, Cf and Cd of a U-shaped convolution (Figs. 26-4 to 26-6) from C1 = 2 rm / w and
// C2 = 1.82 rm / sqrt(Dm tp): the fitted curves in C1 at the two tabulated C2 rows around C2,
// interpolated linearly in C2 and continued along the end segments below 0.2 and above 4.0.
//  1 C1, 2 Cp (out), 3 Cf (out), 4 Cd (out), 5 C2
void BELCOEF(Real& c1, Real& cp, Real& cf, Real& cd, Real& c2);

// B1, B2 and B3 of a toroidal convolution (Table 26-8) from C3 = 6.61 r^2 / (Dm tp): linear
// between whole values of C3, the C3 = 0 values below 1 and the C3 = 20 values from 20 on.
//  1 C3, 2 B1 (out), 3 B2 (out), 4 B3 (out)
void BELTORC(Real& c3, Real& b1, Real& b2, Real& b3);

// Constants of the bellows fatigue curve Nalw = (Ko / (Sf - So))^2 in one unit system: Ko and
// So below the upper bound of Sf and at or above it; Nalw is 1 000 000 when Sf does not exceed
// the lower bound. Stresses in the job's unit (psi, MPa, kgf/mm2).
struct BellowsFatigueConstants {
  double upperBound;
  double lowerBound;
  double koBelow, soBelow;  // Sf below the upper bound
  double koAbove, soAbove;  // Sf at or above the upper bound
};

enum class BellowsFatigueSet { kUnreinforced, kReinforced };  // types 3 and 6; type 4

// The constants of a set in a unit system (1 US customary, 2 SI, 3 metric; any other value as
// US customary).
const BellowsFatigueConstants& bellowsFatigueConstants(BellowsFatigueSet set, I64 unitSystem);

}  // namespace durno
