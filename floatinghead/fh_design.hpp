// The working values of one inside floating-head design (K_SIFHF), shared by its steps: the
// spine (materials, allowables, allowances, restarts, end block), the flange geometry with its
// gasket and bolting, and the cover, flange-thickness and backing-ring steps.
#pragma once

#include <array>

#include "frame/layout/floating_head_block.hpp"
#include "frame/layout/floating_head_work.hpp"
#include "frame/records.hpp"
#include "frame/units.hpp"
#include "shells/component_record.hpp"

namespace durno::fh {

// Bounds of the design's loops: far past any real design; reaching one ends the loop with the
// last values and a trace line.
inline constexpr int kMaxRestarts = 1000;         // material restarts, bolt-circle restarts
inline constexpr int kMaxWidthGrowth = 1000;      // gasket-width passes of the N_min check
inline constexpr int kMaxReplacements = 50;       // material replacement lookups in a row
inline constexpr int kMaxSizingSteps = 100000;    // stage changes of one bolt sizing

// Set when the cover design finds no positive thickness (its error raised); cleared at the
// start of every floating-head design, which then stops and marks its cover not designed.
bool& coverRefused();

struct Design {
  // The record as handed in, 1-based (the restarts take words 53-79 from it again).
  std::array<Real, 81> r{};
  Real rec(std::size_t k) const { return r[k]; }

  // Constants of the run.
  Real pi = units::kPiSixDigitsReal;
  Real T = 0, Ta = 0;        // design and ambient temperature
  Real f = 1, dt = 0;        // length factor, thickness increment
  Real Do = 0, tsh = 0, Di = 0, Dts = 0;
  Real cdef = 0;
  Real SyB = 0, SbMax = 0, SbMin = 0, pb = 0.9f, rmin = 1;
  I64 u = 1;                 // unit system
  I64 config = 5;
  I64 designCode = 1;
  Real td = 1;               // diameter rounding: 1 up, -1 down
  Real P = 0, Ps = 0;

  // Materials and allowables.
  Real flangeMaterial = 0, ringMaterial = 0, coverMaterial = 0, boltMaterial = 0;
  Real gFl = 0, gCv = 0, gRg = 0;
  Real flangeLimit = 0;      // twice MATPROP word 20 of the flange material
  Real Sfo = 0, Sfa = 0, Sro = 0, Sra = 0, Scv = 0, Sb = 0, Sa = 0;
  Real Ed = 0, Ea = 0;       // moduli of the flange material at T and T_a

  // Allowances.
  Real cf = 0, c1 = 0, c2 = 0, co = 0, ci = 0;
  bool allowanceSwitch = true;

  // Gasket.
  Real gasketCode = 0, m = 0, y = 0, mRib = 0, yRib = 0, Tg = 0, kind = 0;
  I64 sketch = 1, column = 2;
  Real w = 0;
  Real kRib = 0;

  // Joint geometry and loads.
  bool entered = false;      // record word 24 positive
  bool countEntered = false; // record word 26 positive
  I64 sizeIndex = 1, sizeSteps = 1;
  Real db = 0, E = 0, aRoot = 0, sMin = 0;
  Real C = 0, A = 0, Ac = 0, Go = 0, N = 0, Gi = 0, Bn = 0, B = 0, wr = 0, gasketOuter = 0;
  Real n = 0, nMax = 0, s = 0;
  Real b0 = 0, b = 0, G = 0, Greport = 0, Lrib = 0, wRib = 0, Ag = 0;
  Real Wm1 = 0, Wm2 = 0, H = 0, HP = 0, Am = 0, Am1 = 0, Am2 = 0, Ab = 0, Lmax = 0, W = 0, Wg = 0;
  Real Br = 0, Gr = 0, hGr = 0, rff = 0, wm2ff = 0, wm1ff = 0;
  Real boltingPressure = 0, bearing = 0, deduction = 0, ratio = 0, Nmin = 0, gasketStress = 0;
  Real delta = 0;            // bore interference
  bool circleFixed = false;
  I64 widthPasses = 0;
  bool wideGasketNoted = false;
  bool softGasketNoted = false;
  bool ended = false;        // the design stopped on an input it cannot use

  // Cover and flange thickness (the cover steps fill these).
  Real flangeThickness = 0;
  bool thicknessEntered = false;
  Real enteredThickness = 0;
  Real coverRadiographyGiven = 0;  // the code handed to the formed-cover design
  Real coverRadiography = 0;       // the code it handed back
  I64 coverCalls = 0;              // formed-cover designs of one bore fit
  Real Dw = 0;                     // diameter over the cover-to-flange weld (formed cover; 0 otherwise)

  // The dish-only cover flange's values that the flange report prints besides those of its own
  // layout (kept in the report copy): the shell-side loads and moment, the radial loads of the
  // dish and their moments about the offset, the Appendix 1-6 factors J of each case at the
  // final offset, the second seating case and the reported offset.
  struct DishOnlyReport {
    bool designed = false;
    Real Hs = 0, HDs = 0, HTs = 0;   // shell-side end force, its part on the bore, the difference
    Real MseAbs = 0;                 // |M_se| at the final offset
    Real Fs = 0;                     // F_s = (P_s / P) F
    Real Jo = 0, Js = 0, Jg = 0;     // J of the operating, shell-side and seating cases
    Real Hr = 0, Hrs = 0;            // radial loads HD cot beta1, HD_s cot beta1
    Real HrMoment = 0, HrsMoment = 0;  // -Hr e, -Hrs e
    Real Mg2 = 0, Jg2 = 0, Tg2 = 0;  // seating case of the area-2 load W_g
    Real er = 0;                     // the reported dish offset
  } dishOnly;

  // The formed cover's ring flange values that the report reads in the words the report copy
  // of the flange words overwrites: its second-pressure (shell-side) words, and the area-2
  // seating moment W_g hG.
  struct FormedReport {
    bool designed = false;
    std::array<Real, 9> second{};
    Real Mg2 = 0;
  } formed;

  // The backing ring (configuration 5): the governing case and what the end block hands on.
  Real ringThickness = 0;          // t_r
  Real ringK = 0;                  // K of the governing case
  Real ringMoment = 0;             // M_r
  Real ringSplit = 2;              // f_s
  Real ringWithAllowance = 0;      // the rigidity loop's thickness plus allowance
  bool ringDesigned = false;
  std::array<Real, 81> ringWords{};  // CALCWORK words 101-180 as the ring left them (index k - 100)
  Real ringReaction = 0;             // word 290, G_r of the governing case
};

// Sets the floating tubesheet outside diameter D_ts and the rib factor of the job.
void tubesheetDiameter(Design& d);

// Bolt allowables of the bolt material for a bolt of diameter `diameter` (replacement for size,
// then the stresses not entered), under component 102.
void boltAllowables(Design& d, Real diameter);

// The flange geometry, gasket and bolting: bolt size, count and circle, gasket widths and
// diameters, the Appendix 2 bolt loads, the bearing and gasket-width checks and the bolt
// torque, or the checks of an entered geometry.
void sizeJoint(Design& d);

// Writes the joint's CALCWORK words.
void storeJointWords(const Design& d);

// What a later step asks of the main sequence.
enum class Restart { kNone, kThickness, kMaterial };

// The cover and the flange thickness (dish-only or formed cover, rigidity check).
Restart coverAndFlangeThickness(Design& d, ComponentRecord& cover, Real* coverExternalPressure);

// The dish-only cover flange's shell-side, radial-load and case words of the report (see
// DishOnlyReport), written over the joint's and the ring's once they are final; nothing for a
// formed cover.
void storeDishOnlyReportWords(const Design& d);

// The formed cover's ring flange words of the report (see FormedReport), written in the same
// place; the dish-only words (angle, radial loads, offset) are 0 for a formed cover.
void storeFormedCoverReportWords(const Design& d);

// The bolt-hole edge distance, the report copy of the flange words and the backing ring.
void backingRing(Design& d);

// Writes the ring's words 101-180 and 290 again over the joint's (configuration 5, once the
// ring is designed).
void restoreRingWords(const Design& d);

// The split backing ring by bending and shear, in the end block (configuration 5).
void splitRing(Design& d);

// The Appendix 2 factor Y of a ring of K = A/B; 0, with a trace line naming `routine`, when
// K is not above 1 (no ring width).
Real ringFactorY(Real K, const char* routine);

}  // namespace durno::fh
