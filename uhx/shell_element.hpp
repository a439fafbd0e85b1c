// The three-part shell element of a fixed-tubesheet exchanger (end cylinder, cone and middle
// cylinder at each end, symmetric between the tubesheets): its equivalent axial stiffness,
// differential thermal expansion and Poisson's ratio (UHXRIG), the check of its geometry
// against the limits of the cone rules (UHXELCK), the records it leaves (UHXELEM, UHXELPAS),
// and the cone-junction rings of its two cones (UHXJUNC, UHXHDST, UHXSWAP, UHXJCASE).
#pragma once

#include <array>
#include <cstddef>
#include <functional>

#include "extpressure/cone_junction.hpp"
#include "extpressure/ext_pressure.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/uhxelem.hpp"
#include "frame/records.hpp"

namespace durno {

struct UhxFrame;
struct UhxCaseState;

// The 8-byte status word of UHXELEM.
I64 uhxElementStatus();
void setUhxElementStatus(I64 status);

// UHXELPAS, the per-pass copies of the element, is UhxElementPasses (uhx_layout.hpp).

// The entered-property records the element reads: the cone's (CONEINP of component 126) and the
// middle cylinder's (shell input record 5, component 127): modulus of elasticity (full value),
// Poisson's ratio and the allowable stress the report prints beside them. A value not above 0
// is taken from the part's material at Ts.
namespace UhxElementInput {
inline constexpr std::size_t kAllowableStress = 11;
inline constexpr std::size_t kModulus = 21;
inline constexpr std::size_t kPoisson = 23;
inline constexpr std::size_t kMiddleRecord = 5;  // the shell input record of component 127
}  // namespace UhxElementInput

// What the last UHXRIG call of the run left for the case steps: whether the element stood in
// for the plain shell (false when a length or modulus was missing), and its gamma and nu*.
struct UhxElementUse {
  bool used = false;
  Real gamma = 0.0f;
  Real poisson = 0.0f;
  Real middleLengthPass2 = 0.0f;  // the middle length a pass-2 call computed
};
inline UhxElementUse& uhxElementUse() { return engine().kept<UhxElementUse>(); }

// Equivalent axial stiffness K, differential expansion gamma and Poisson's ratio nu* of the
// element, in the argument order of the analysis (inputs by value, outputs by reference):
//  1 alpha c of the end cylinders (shell), 2 alpha t of the tubes, per degree
//  3 nu s of the shell, 4 Es of the end cylinders, 5 tubesheet thickness h
//  6 K (out), 7 pass (1 or 2)
//  8 Tt (0: none), 9 Ta, 10 Ts (0: none; also the temperature of the material lookups)
// 11 tube length L between the tubesheets, 12 gamma (out), 13-18 not used
// 19 Dc and 20 tc of the end cylinder (out), 21 Ec (out: argument 4), 22 nu* (out)
// 23 e: length subtracted twice from a computed middle length (in/out: 0 in pass 2)
// 24 z: set to 0 in pass 2
// Returns false, with UHXELEM word 41 = 0 and a trace line, when a length or a modulus is not
// above 0 (or the stiffness is not finite): the outputs are then left as they came in.
bool UHXRIG(Real alphaC, Real alphaT, Real nuS, Real Es, Real h, Real& K, I64 pass, Real Tt, Real Ta, Real Ts,
            Real L, Real& gamma, Real unused13, Real unused14, Real unused15, Real unused16, Real unused17,
            Real unused18, Real& Dc, Real& tc, Real& Ec, Real& nuStar, Real& e, Real& z);

// Applicability of the element geometry: status 1 within the limits, 0 with one warning raised
// (angle 919/920, cone length 957/958, large-end diameter 959/960) and component 126 current.
void UHXELCK(I64& status);

// uhxThreePartRigidity (uhx_analysis.hpp) takes the shell rigidity of a case (CALCWORK word 29)
// from the element, with its gamma (word 66) and its nu* kept for the case steps; the plain
// shell's Ks when the element cannot be formed.

// ---- The cone-junction rings -----------------------------------------------------------------

// Rows of UHXJCASE (uhxQuantities().jcase), words 1-40 each, for loading cases 1-4.
namespace UhxJcase {
inline constexpr std::size_t kShellPressure = 1;
inline constexpr std::size_t kTubePressure = 2;
inline constexpr std::size_t kConeLargeMembrane = 3;  // word 296 of the case
inline constexpr std::size_t kConeSmallMembrane = 4;  // word 295
inline constexpr std::size_t kFirstJunctionWord = 5;  // words 5-39 by UHXHDST
inline constexpr std::size_t kLastJunctionWord = 39;
}  // namespace UhxJcase
Real& uhxJcase(std::size_t loadCase, std::size_t word);

// The junction record of the cone-to-cylinder check as UHXHDST reads it (CONJRES words 1-200).
using JunctionResults = Words<300>;

// Fills words 5-39 of UHXJCASE row n from the last junction call: res is its 100-word result
// area (argument 15), rec its junction result block.
void UHXHDST(const JunctionRecord& res, const JunctionResults& rec, I64 loadCase);

// Keeps the ring entries of components 183 and 184 at the first call of a run, puts them back
// at every later one.
void UHXSWAP();

// Test seam: while set, UHXJUNC calls it in place of the cone-to-cylinder junction check.
using ConeJunctionCall = std::function<void(Real, Real, Real, Real, Real, Real&, Real&, Real&, Real&, Real&,
                                            Real&, Real&, Real&, Real&, JunctionRecord&, Real)>;
struct UhxJunctionSeam {
  ConeJunctionCall conjun;
};
inline UhxJunctionSeam& uhxJunctionSeam() { return engine().kept<UhxJunctionSeam>(); }

}  // namespace durno
