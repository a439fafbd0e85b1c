// The floating-head flange geometry, gasket and bolting: the floating tubesheet diameter, the
// bolt size, count and circle, the gasket widths and diameters, the Appendix 2 bolt loads
// (Wm1 = HP + H, Wm2 = pi b G y, Am = max(Wm1/Sb, Wm2/Sa)), the bearing and gasket-width
// checks and the bolt assembly torque; or, for an entered joint geometry, the checks of it.
#include <algorithm>
#include <cmath>
#include <string>

#include "flanges/flange_services.hpp"
#include "floatinghead/fh_design.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/fhcovres.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/matprop.hpp"
#include "frame/trace.hpp"
#include "frame/work_budget.hpp"
#include "frame/units.hpp"
#include "materials/design_data.hpp"
#include "materials/prop.hpp"
#include "report/message_catalogue.hpp"
#include "report/work_budget_check.hpp"

namespace durno::fh {

namespace {

namespace W = Calcwork::FloatingHeadDesign;
namespace R = FloatingHeadBlock;

// Sizes or checks the bolted joint as a small state machine: sizeJoint runs one Sizing stage at a
// time, and each stage updates the shared Design record and names the stage to run next. A
// designed joint climbs the bolt table and gains bolts or gasket width, going back to earlier
// stages, until the checks are met or a limit stops it; an entered joint takes its dimensions from
// the record instead. tubesheetDiameter and boltAllowables have to fill Dts, kRib, Sb and Sa
// before sizeJoint, and storeJointWords copies the finished design to the shared work words.
constexpr Real kBoltPosition = 18.0f;         // BOLTTORQ element 2
constexpr Real kGasketCodeOutside = 1326.0f;  // G is the gasket outside diameter
constexpr Real kSpiralWound[] = {1383.0f, 1384.0f, 1388.0f};
// spacingFit sends the design back to widthPass until this count is reached, so the wide-gasket
// rule picks its width three times when the counter starts at 0.
constexpr I64 kWidthPassesWide = 3;

// Standard labels (N_STDLAB words).
constexpr std::size_t kLabelNoRibs = 63;        // 1: no pass-partition rib
constexpr std::size_t kLabelBoltCount = 76;     // a fixed designed bolt count when positive
constexpr std::size_t kLabelPreferredBolt = 85; // preferred bolt diameter, in the standard data's units
constexpr std::size_t kLabelBoltLoad = 140;     // 2: W = Ab Sa
constexpr std::size_t kLabelGasketOutside = 154; // 2: no G = G_o for gasket 1326

// Label numbers are 1-based, hence the - 1: label 1 is the word at kStandardLabelsFirst.
Real label(std::size_t k) { return engine().jobctl(Jobctl::kStandardLabelsFirst + k - 1); }
Real in(std::size_t k) { return engine().inpval(k); }
void setComponent(I64 c) { engine().jobctl(Jobctl::kComponentNumber) = static_cast<Real>(c); }
Real& cw(std::size_t k) { return engine().calcwork(k); }

// x / y, or 0 with a trace line when y is 0 (no non-finite value leaves the design).
Real ratioOrZero(Real x, Real y, const char* what) {
  // The quotient is tested as well as the divisor, so an overflow or a NaN operand also gives 0
  // and not just y = 0.
  if (y != 0.0f && std::isfinite(x / y)) return x / y;
  traceLine(std::string("K_SIFHF: ") + what + " not computed (division by 0); taken as 0");
  return 0.0f;
}

bool spiralWound(Real code) { return std::find(std::begin(kSpiralWound), std::end(kSpiralWound), code) != std::end(kSpiralWound); }

// Outer (guide) ring width of a spiral-wound gasket of outside diameter `go`, in the job's units.
Real outerRingWidth(const Design& d, Real go) {
  EngineState& st = engine();
  // The limits below are in inches, so the diameter is converted first. They are strict: 24 in
  // still gives 0.4375, while 30 in gives 0.5.
  const Real g = go / d.f;
  Real wr = 0.375f;
  if (g > 10.0f) wr = 0.4375f;
  if (g > 24.0f) wr = 0.5f;
  if (g > 50.0f) wr = 0.625f;
  if (g > 70.0f) wr = 0.75f;
  wr = units::inches(wr);
  if (in(Inpval::kOuterRingWidth) > 0.0f && st.cmptab(Component::kJobCodes, Cmptab::kFhHostModeWord) < 2.0f)
    wr = in(Inpval::kOuterRingWidth);
  return wr;
}

// A length that the rules give in inches with a metric size of its own (1/2 in or 12 mm).
Real metricOr(const Design& d, Real inches, Real millimetres) { return d.u > 1 ? millimetres : inches * d.f; }

// The step numbers follow the order of a run without repeats. An entered geometry has no stage of
// its own: widthPass calls it directly and it continues at kLoads. kDone only stops the loop;
// success or failure is told by d.ended.
enum class Stage {
  kStartSize,   // step 2
  kWidthPass,   // step 4
  kNextSize,    // step 4.3
  kSpacingFit,  // step 5
  kLoads,       // step 7
  kBoltCount,   // step 8
  kBearing,     // step 9
  kDesignLoad,  // step 10
  kDone,
};

// Holds references only, so every result lands in the caller's Design. widthGrowth lives here and
// so starts at 0 for each sizeJoint call, while the pass and size counters are kept in the Design.
struct Sizing {
  Design& d;
  const BoltTable& t;
  int widthGrowth = 0;

  Real nominal(I64 k) const { return t.nominal(static_cast<std::size_t>(k)); }
  void takeSize(I64 k) {
    // The inner max keeps the upper bound at 1 or more, since std::clamp is undefined when its
    // upper bound is below its lower one.
    d.sizeIndex = std::clamp<I64>(k, 1, std::max<I64>(1, t.count));
    const auto i = static_cast<std::size_t>(d.sizeIndex);
    d.E = t.edge(i) * d.f;
    d.aRoot = t.rootArea(i) * d.f * d.f;
    d.sMin = t.spacing(i) * d.f;
  }
  // The first table row whose diameter reaches `inches` (count + 1 when none does).
  I64 firstReaching(Real inches) const {
    // The 0.001 in tolerance absorbs unit conversion error: 0.7505 in still matches a 0.75 in row
    // instead of moving to the next size.
    for (I64 k = 1; k <= t.count; ++k)
      if (inches <= nominal(k) + 0.001f) return k;
    return t.count + 1;
  }

  Stage startSize();
  Stage widthPass();
  Stage nextSize();
  Stage enteredGeometry();
  Stage spacingFit();
  Stage loads();
  Stage boltCount();
  Stage bearing();
  Stage designLoad();
};

Stage Sizing::startSize() {
  EngineState& st = engine();
  // The preferred bolt diameter, in inches.
  Real dp = label(kLabelPreferredBolt);
  // The label is in the unit system of the standard data, which can differ from the job's. It is
  // brought to the job's units here so that it can be replaced by the two entered values below,
  // the last positive one winning, before the common division by d.f.
  const Real stdUnits = st.jobctl(Jobctl::kStandardLabelsUnitSystem);
  if (stdUnits == 1.0f && d.u > 1) dp *= units::kMillimetresPerInchReal;
  if (stdUnits > 1.0f && d.u == 1) dp /= units::kMillimetresPerInchReal;
  if (in(Inpval::kMinimumBoltSize) > 0.0f) dp = in(Inpval::kMinimumBoltSize);
  if (d.rec(R::kPreferredBoltSize) > 0.0f) dp = d.rec(R::kPreferredBoltSize);
  dp /= d.f;
  I64 k = 1;
  if (dp > 0.0f) {
    k = firstReaching(dp);
    if (k > t.count) MSGREG(msg::kBoltAboveTable, 0, 0, 0, dp * d.f, 0.0f, 0.0f, 0.0f);
  }
  // One row below the wanted one, because nextSize always steps up before it reads the table: a
  // preferred size found in row 3 stores 2. Without a preference the stored 1 makes row 2 the
  // first size tried.
  d.sizeIndex = dp > 0.0f ? k - 1 : 1;
  return Stage::kWidthPass;
}

Stage Sizing::widthPass() {
  EngineState& st = engine();
  // 4.1 The gasket width.
  Real N = 0.375f;
  // The first pass has no bore from spacingFit yet, so it uses the narrow default; later passes
  // choose by the bore just found. A bore of 30 in gives 1 in and one of 1000 mm gives 32 mm. The
  // metric widths are already in job units, so only the other branch converts.
  if (in(Inpval::kFhWideGasketRule) == 1.0f && d.widthPasses > 0) {
    if (d.u > 1) {
      N = 10.0f;
      if (d.B > 600.0f) N = 25.0f;
      if (d.B > 900.0f) N = 32.0f;
      if (d.B >= 1500.0f) N = 38.0f;
    } else {
      N = 0.375f;
      if (d.B > 24.0f) N = 1.0f;
      if (d.B > 36.0f) N = 1.25f;
      if (d.B >= 60.0f) N = 1.5f;
    }
  } else {
    N = units::inches(N);
  }
  d.N = ROUNDUP(N, 1.0f, d.dt);
  // The entered width replaces the computed one after rounding and is kept exactly as given;
  // bearing will not widen it either.
  if (d.rec(R::kGasketWidth) > 0.0f) d.N = d.rec(R::kGasketWidth);
  // 4.2 The flange inside allowance.
  d.ci = d.rec(R::kTubeSideAllowance);
  if (d.gFl > 2.0f) d.ci = 0.0f;
  // Read last so that an entered flange allowance wins over both the tube-side value and the zero
  // set above.
  const Real entered = st.cmptab(Component::kFloatingHeadFlange, Cmptab::kFhFlangeInsideAllowance);
  if (entered > 0.0f) {
    d.ci = entered;
    fhcovres()(fhcov::kFlangeAllowanceEntered) = entered;
  }
  // Restarted on each width pass, so each pass may try as many sizes as the table has rows.
  d.sizeSteps = 1;
  if (d.entered) return enteredGeometry();
  return Stage::kNextSize;
}

Stage Sizing::nextSize() {
  // 4.3 The next bolt size.
  I64 k = d.sizeIndex + 1;
  // Past the end of the table the last row is used again. The limit on sizeSteps in boltCount is
  // what ends the climb then.
  if (k > t.count) {
    MSGREG(msg::kBoltAboveTable, 0, 0, 0, nominal(t.count) * d.f, 0.0f, 0.0f, 0.0f);
    k = t.count;
  }
  takeSize(k);
  d.db = nominal(d.sizeIndex) * d.f;
  // 4.4 The bolt material and allowables for this size.
  boltAllowables(d, d.db);
  // Written as a negated comparison so that a NaN allowable stops the design too. loads divides by
  // both values without a further test.
  if (!(d.Sb > 0.0f) || !(d.Sa > 0.0f)) {
    setComponent(Component::kFloatingHeadFlange);
    MSGREG(msg::kFhBoltWithoutAllowable, 0, 0, 0, d.boltMaterial, 0.0f, 0.0f, 0.0f);
    d.ended = true;
    return Stage::kDone;
  }
  // 4.5 The bolt circle.
  if (!d.circleFixed) {
    // In configuration 9 the bolts lie inside the tubesheet diameter, so edge distance and
    // allowance are taken off it. Otherwise they pass outside it: Dts = 30 in with 0.75 in bolts
    // gives 30 + 0.5 + 0.75 = 31.25 in before rounding.
    d.C = d.config == 9 ? d.Dts - 2.0f * d.E - 2.0f * d.ci : d.Dts + metricOr(d, 0.5f, 12.0f) + d.db;
    d.C = ROUNDUP(d.C, d.td, d.dt);
  }
  // 4.6 Estimated flange thickness (inches) and the largest bolt spacing.
  const Real te = std::max(1.0f, (d.Dts / 2.0f * std::sqrt(d.P / d.Sfo) + 0.5f * d.f) / d.f);
  // Worked in inches and scaled back by d.f. With db = 0.75, te = 2 and m = 3 the gasket-dependent
  // form gives 1.5 + 12 / 3.5 = 4.93 in, and the form for design code 2 gives 3.5 in.
  const Real bmax = d.designCode == 2 ? (2.0f * d.db / d.f + te) * d.f : (2.0f * d.db / d.f + 6.0f * te / (d.m + 0.5f)) * d.f;
  // 4.7 The bolt count.
  if (d.countEntered) {
    d.n = d.rec(R::kBoltCount);
  } else {
    // The count is a multiple of four and at least 4. For C = 31.25 in and bmax = 4.93 in, 98.2 /
    // 19.7 = 4.98 is cut to 4, which starts the design at 16 bolts.
    d.n = 4.0f * std::max(1.0f, std::floor(units::kPiFourDigitsReal * d.C / (4.0f * bmax)));
    // A label count replaces the estimate but, unlike an entered count, boltCount and bearing may
    // still raise it.
    if (label(kLabelBoltCount) > 0.0f) d.n = label(kLabelBoltCount);
  }
  // The largest multiple of four that fits at the least spacing. Without a tabulated spacing it
  // equals the starting count, so the first attempt to add bolts moves on to the next size.
  d.nMax = d.sMin > 0.0f ? 4.0f * std::max(1.0f, std::floor(units::kPiFourDigitsReal * d.C / (4.0f * d.sMin))) : d.n;
  d.s = ratioOrZero(units::kPiFourDigitsReal * d.C, d.n, "bolt spacing");
  return Stage::kSpacingFit;
}

Stage Sizing::spacingFit() {
  FloatingHeadCoverRecord& fc = fhcovres();
  // 5.1 The bolt circle that the least spacing needs.
  if (d.s < d.sMin) d.C = d.sMin * d.n / units::kPiFourDigitsReal;
  d.C = ROUNDUP(d.C, d.td, d.dt);
  d.s = ratioOrZero(units::kPiFourDigitsReal * d.C, d.n, "bolt spacing");
  // 5.2 The flange outside diameter.
  d.A = ROUNDUP(d.C + 2.0f * d.E + 2.0f * d.co, d.td, d.dt);
  if (d.co == 0.0f && fc(fhcov::kRingOuterAllowance) > 0.0f) fc(fhcov::kRingOutsideRounded) = d.A;
  // The flange is flush with the tubesheet in configuration 9. This follows the store above, so
  // the rounded ring word keeps the diameter derived from the bolt circle.
  if (d.config == 9) d.A = d.Dts;
  d.Ac = d.A - 2.0f * d.co;
  fc(fhcov::kFlangeOutsideCorroded) = d.Ac;
  // 5.3-5.5 The gasket.
  d.Go = d.config == 9 ? d.C - d.db - metricOr(d, 0.5f, 12.0f) : d.Dts;
  d.wr = 0.0f;
  d.gasketOuter = 0.0f;
  if (spiralWound(d.gasketCode)) {
    // The available diameter belongs to the guide ring, so the sealing part shrinks inward: 30 in
    // with a 0.5 in ring leaves Go = 29 in.
    d.wr = outerRingWidth(d, d.Go);
    d.gasketOuter = d.Go;
    d.Go -= 2.0f * d.wr;
  }
  d.Go = ROUNDUP(d.Go, d.td, d.dt);
  d.Gi = d.Go - 2.0f * d.N;
  d.Bn = ROUNDUP(d.Gi - 2.0f * d.c1, -1.0f, d.dt);
  d.B = d.Bn + 2.0f * d.c1;
  // Step 6: the later gasket-width passes.
  if (in(Inpval::kFhWideGasketRule) == 1.0f && ++d.widthPasses < kWidthPassesWide) return Stage::kWidthPass;
  return Stage::kLoads;
}

Stage Sizing::enteredGeometry() {
  d.A = d.rec(R::kFlangeOutsideDiameter);
  d.Ac = d.A - 2.0f * d.co;
  fhcovres()(fhcov::kFlangeOutsideCorroded) = d.Ac;
  d.C = d.rec(R::kBoltCircle);
  d.Go = d.rec(R::kGasketOutsideDiameter);
  d.wr = 0.0f;
  d.gasketOuter = 0.0f;
  // The entered diameter is that of the sealing part, so here the guide ring is added outward, the
  // reverse of spacingFit.
  if (spiralWound(d.gasketCode)) {
    d.wr = outerRingWidth(d, d.Go);
    d.gasketOuter = d.Go + 2.0f * d.wr;
  }
  d.Gi = d.Go - 2.0f * d.N;
  if (d.rec(R::kFlangeInsideDiameter) > 0.0f) {
    d.Bn = d.rec(R::kFlangeInsideDiameter);
    d.B = d.Bn + 2.0f * d.c1;
  } else {
    d.Bn = d.Gi - 2.0f * d.c1;
    d.B = d.Gi;
  }
  if (d.Bn > d.Gi) MSGREG(msg::kFhFlangeBoreAboveGasket, 0, 0, 0, d.Bn, d.Gi, 0.0f, 0.0f);
  if (d.N > units::inches(3.0f)) MSGREG(msg::kFhEnteredGasketWide, 0, 0, 0, d.N, 0.0f, 0.0f, 0.0f);
  d.n = d.rec(R::kBoltCount);
  d.db = d.rec(R::kBoltDiameter);
  // The table row supplies only edge distance, root area and least spacing; d.db stays as entered
  // even when it lies between two rows.
  I64 k = firstReaching(d.db / d.f);
  if (k > t.count) {
    MSGREG(msg::kBoltAboveTable, 0, 0, 0, d.db, 0.0f, 0.0f, 0.0f);
    k = t.count;
  }
  takeSize(k);
  // From here on the geometry is compared with its limits and deviations are reported, but no
  // dimension is changed. The tolerance of 0.001 in keeps rounding in the entered values from
  // raising a message.
  const Real half = metricOr(d, 0.5f, 12.0f);
  const Real tol = units::inches(0.001f);
  if (d.config != 9) {
    const Real cmin = d.Dts + half + d.db;
    if (d.C < cmin) MSGREG(msg::kFhBoltCircleBelowLeast, 0, 0, 0, cmin, d.C, 0.0f, 0.0f);
  } else {
    const Real cmax = d.Dts - 2.0f * d.E;
    if (d.C > cmax) MSGREG(msg::kFhBoltCircleAboveGreatest, 0, 0, 0, cmax, d.C, 0.0f, 0.0f);
  }
  d.s = ratioOrZero(units::kPiFourDigitsReal * d.C, d.n, "bolt spacing");
  d.nMax = d.n;
  if (d.n > 0.0f && d.s < d.sMin) MSGREG(msg::kBoltSpacingBelowMinimum, 0, 0, 0, d.s, d.sMin, 0.0f, 0.0f);
  if (d.A < d.C + 2.0f * d.E - tol) MSGREG(msg::kFlangeOutsideTooSmall, 0, 0, 0, d.C + 2.0f * d.E - tol, d.A, 0.0f, 0.0f);
  if (d.config == 9) {
    const Real limit = d.C - d.db - half;
    if (d.Go > limit + tol) MSGREG(msg::kGasketBeyondBoltLimit, 0, 0, 0, limit, d.Go, 0.0f, 0.0f);
  } else if (d.Go > d.Dts + tol) {
    MSGREG(msg::kGasketBeyondBoltLimit, 0, 0, 0, d.Dts, d.Go, 0.0f, 0.0f);
  }
  return Stage::kLoads;
}

Stage Sizing::loads() {
  EngineState& st = engine();
  FloatingHeadCoverRecord& fc = fhcovres();
  // 7.1 Seating widths.
  EGWI(d.N, d.sketch, d.column, d.w, d.Tg, d.kind, d.b0, d.b);
  // Setting b0 to 0 with an entered b also makes the b0 test below choose the mean gasket diameter
  // for G.
  if (d.rec(R::kSeatingWidth) > 0.0f) {
    d.b = d.rec(R::kSeatingWidth);
    d.b0 = 0.0f;
  }
  // 7.2 The rib gasket's effective width.
  d.wRib = 0.5f * units::inches(d.Di > units::inches(23.5f) ? 0.375f : 0.25f);
  // 7.3 The gasket reaction diameter.
  d.G = d.Go - 2.0f * d.b;
  if (d.b0 <= units::inches(0.25f)) d.G = d.Go - d.N;
  if ((d.gasketCode == kGasketCodeOutside || (d.m == 0.0f && d.y == 0.0f)) && label(kLabelGasketOutside) != 2.0f &&
      d.Go > 0.0f)
    d.G = d.Go;
  d.Greport = st.cmptab(Component::kFloatingHeadReportGasket, Cmptab::kFhReportReactionDiameter) > 0.0f
                  ? st.cmptab(Component::kFloatingHeadReportGasket, Cmptab::kFhReportReactionDiameter)
                  : d.G;
  // 7.4 The bore with the inside allowance.
  if (d.rec(R::kFlangeInsideDiameter) > 0.0f) {
    d.Bn = d.rec(R::kFlangeInsideDiameter);
  } else {
    d.Bn = ROUNDUP(d.Gi - 2.0f * d.ci, -1.0f, d.dt);
  }
  d.B = d.Bn + 2.0f * d.ci;
  // 7.5 The pass-partition rib.
  d.Lrib = d.kRib * d.Gi;
  // An entered rib length on the next line still counts after the ribs have been switched off
  // here. Without a length the rib width is cleared as well, so the ribs drop out of every load
  // term.
  if (label(kLabelNoRibs) == 1.0f || in(Inpval::kFhNoRibs) == 2.0f) d.Lrib = 0.0f;
  if (d.rec(R::kRibLength) > 0.0f) d.Lrib = d.rec(R::kRibLength);
  if (!(d.Lrib > 0.0f)) d.wRib = 0.0f;
  // 7.6 A full-face gasket.
  d.rff = 0.0f;
  if (in(Inpval::kFullFaceGasketOption) == 1.0f) {
    Real Bff = d.B, hG = 0, Gff = 0, bf = 0, hGo = 0, ratio = 0, aout = 0, hGc = 0;
    FFARMS(0.0f, 0.0f, 0.0f, 0.0f, Bff, d.A, d.C, hG, Gff, bf, hGo, ratio, aout, hGc);
    // Arms of a flange without width (A = C or B = C) are not computed: 0, with a trace line.
    for (Real* v : {&Bff, &hG, &Gff, &hGo, &ratio, &hGc}) {
      if (!std::isfinite(*v)) {
        traceLine("K_SIFHF: a full-face gasket arm not computed (no flange width); taken as 0");
        *v = 0.0f;
      }
    }
    d.G = Gff;
    d.rff = ratio;
    fc.block2(fhcov2::kFullFaceRatio) = d.rff;
    fc.block2(fhcov2::kFullFaceHgPrime) = hGo;
    fc.block2(fhcov2::kFullFaceHg) = hG;
    fc.block2(fhcov2::kFullFaceCombined) = hGc;
    fc.block2(fhcov2::kFullFaceG) = Gff;
    fc.block2(fhcov2::kFullFaceOutside) = d.A;
    fc.block2(fhcov2::kFullFaceInside) = Bff;
  }
  // 7.7-7.8 The seating load.
  d.Wm2 = d.b * units::kPiFourDigitsReal * d.G * d.y + d.Lrib * d.wRib * d.yRib;
  // When G is the mean diameter, pi N G is the exact area of the gasket ring.
  d.Ag = d.pi * d.N * d.G + d.Lrib * d.wRib;
  // Outside configuration 9 a second contact ring between the bore and the tubesheet edge is
  // seated too. Its load on the mean diameter Gr is compared with the gasket's, and the larger one
  // governs.
  if (d.config != 9) {
    d.Br = d.Bn + 2.0f * d.ci;
    d.Gr = (d.Dts + d.Br) / 2.0f;
    d.hGr = (d.C - d.Gr) / 2.0f;
    d.Wm2 = std::max(d.Wm2, d.b * units::kPiFourDigitsReal * d.Gr * d.y);
    fc(fhcov::kRingInsideCorroded) = d.Bn + 2.0f * fc(fhcov::kRingInnerAllowance);
  }
  if (in(Inpval::kFullFaceGasketOption) == 1.0f) fc.block2(fhcov2::kFullFaceSeating) = d.Wm2 * d.rff;
  // 7.9 The operating load.
  d.wm2ff = d.Wm2 + d.Wm2 * d.rff;
  d.HP = (d.b * units::kTwoPiFourDigitsReal * d.m * d.G + 2.0f * d.Lrib * d.wRib * d.mRib) * d.P;
  d.H = d.G * d.G * units::kQuarterPiFourDigitsReal * d.P;
  d.Wm1 = d.HP + d.H + d.H * d.rff;
  d.wm1ff = d.Wm1 + d.H * d.rff;
  // 7.10 The required bolt area.
  d.Am2 = d.Wm2 / d.Sa;
  d.Am1 = d.Wm1 / d.Sb;
  d.Am = std::max(d.Am1, d.Am2);
  d.Lmax = std::max(d.Wm1, d.Wm2);
  return Stage::kBoltCount;
}

Stage Sizing::boltCount() {
  // 8.1 The bolt area.
  d.aRoot = t.rootArea(static_cast<std::size_t>(d.sizeIndex)) * d.f * d.f;
  d.Ab = d.n * d.aRoot;
  d.boltingPressure = ratioOrZero(d.P * d.Ab * d.Sb, d.HP + d.H, "bolting pressure");
  if (d.Ab >= d.Am) return Stage::kBearing;
  // 8.3 An entered geometry: the area stands as it is.
  if (d.entered) {
    // In the evaluate-only mode the bolts are taken to carry the greater load at whatever stress
    // that needs. Am is set equal to Ab so that the later area ratio is 1. In other modes the
    // shortfall is reported and the bearing and torque steps are skipped.
    if (engine().inpval(Inpval::kRigidityEvaluateOnly) != 2.0f || !(d.Ab > 0.0f)) {
      MSGREG(msg::kBoltAreaBelowRequired, 0, 0, 0, d.Ab, d.Am, 0.0f, 0.0f);
      return Stage::kDesignLoad;
    }
    const Real sigma = d.Lmax / d.Ab;
    MSGREG(msg::kBoltStressRaised, 0, 0, 0, sigma, d.pb * d.SyB, 0.0f, 0.0f);
    d.Sb = d.Sa = sigma;
    d.Am = d.Ab;
    return Stage::kBearing;
  }
  // 8.4-8.5 More bolts, or the next size; an entered count never grows.
  if (!d.countEntered) d.n += 4.0f;
  // In configuration 9 the circle is bounded by the tubesheet and cannot grow to make room, so
  // spacing that is too tight calls for a larger bolt instead of another spacing fit.
  if (d.countEntered || d.n > d.nMax || (d.config == 9 && units::kPiFourDigitsReal * d.C / d.n < d.sMin)) {
    if (++d.sizeSteps <= t.count) return Stage::kNextSize;
    traceLine("K_SIFHF: no bolt size of the table gives the bolt area; the last size stands");
    MSGREG(msg::kBoltAreaBelowRequired, 0, 0, 0, d.Ab, d.Am, 0.0f, 0.0f);
    return Stage::kDesignLoad;
  }
  // 8.6 The spacing fit again, or the area again.
  d.s = units::kPiFourDigitsReal * d.C / d.n;
  // A larger circle changes the flange and gasket, so everything from the spacing fit on is
  // repeated. If the circle stays, the loads do not depend on the count and only the area is
  // tested again.
  if (d.s < d.sMin) return Stage::kSpacingFit;
  return Stage::kBoltCount;
}

Stage Sizing::bearing() {
  // A gasket without a seating stress has nothing to check here, and Nmin would divide by zero;
  // this also leaves out the torque calculation.
  if (d.y == 0.0f) return Stage::kDesignLoad;
  // 9.1 Bearing stress at bolt-up.
  GSKBEAR(d.Gi, d.Go, d.Ab, d.Sa, d.y, d.pi, d.gasketCode, 0.0f, d.deduction, d.bearing);
  if (!std::isfinite(d.bearing)) {
    traceLine("K_SIFHF: gasket bearing stress not computed (no gasket area); taken as 0");
    d.bearing = 0.0f;
  }
  // 9.2 More bolts until the bearing stress reaches y.
  if (in(Inpval::kFhBearingRule) == 2.0f && d.y > d.bearing && !d.countEntered) {
    d.n += 4.0f;
    return Stage::kLoads;
  }
  // 9.3 The area ratio.
  d.ratio = ratioOrZero(d.Ab, d.Am, "bolt area ratio");
  // Only a required ratio above 1 matters, since boltCount has already secured Ab >= Am. With rmin
  // = 1.1, 7.25 / 6.74 = 1.07 fails and 28 bolts follow.
  if (d.rmin > 1.0f && d.Am > 0.0f && d.ratio < d.rmin) {
    if (!d.countEntered) {
      d.n += 4.0f;
      return Stage::kLoads;
    }
    MSGREG(msg::kBoltAreaRatioBelowRequired, 0, 0, 0, d.ratio, d.rmin, 0.0f, 0.0f);
  }
  // 9.4 The least gasket width and the gasket stress.
  const bool boltLoadOption = (label(kLabelBoltLoad) == 2.0f || in(Inpval::kBoltLoadOption) == 2.0f) &&
                              in(Inpval::kBoltLoadOption) != 1.0f;
  const Real load = (d.designCode == 2 && !boltLoadOption) ? (d.Am + d.Ab) / 2.0f * d.Sa : d.Ab * d.Sa;
  // For 24 bolts, 7.25 in2 at 25,000 psi over 6.28 x 10000 x 28.625 needs a width of only about
  // 0.10 in.
  d.Nmin = ratioOrZero(load, units::kTwoPiThreeDigitsReal * d.y * d.G, "least gasket width");
  d.gasketStress = ratioOrZero(d.Ab * d.Sa, d.Ag, "gasket stress");
  // 9.5 Bolt assembly stress and torque.
  Real sbmax = d.SbMax, sbmin = d.SbMin, sfmax = d.flangeLimit;
  K_BOLTRQ(d.pi, sbmax, sbmin, d.Ab, d.Ag, d.db, d.aRoot, d.n, kBoltPosition, d.gasketCode, sfmax, d.Tg, d.Gi, d.P);
  // 9.6 The gasket width against N_min.
  if (d.Nmin <= d.N) return Stage::kDesignLoad;
  if (d.entered || d.rec(R::kGasketWidth) > 0.0f) {
    MSGREG(msg::kGasketNarrowerThanRequired, 0, 0, 0, d.Nmin, d.N, 0.0f, 0.0f);
    return Stage::kDesignLoad;
  }
  if (++widthGrowth > kMaxWidthGrowth) {
    traceLine("K_SIFHF: gasket-width growth limit reached; the last width stands");
    return Stage::kDesignLoad;
  }
  // The outside stays put and the gasket grows inward: N from 0.375 to 0.5 in moves Gi from 28.25
  // to 28 in. The return goes to the loads because widthPass would set N back to its starting
  // value.
  d.N += metricOr(d, 0.125f, 3.0f);
  d.Gi = d.Go - 2.0f * d.N;
  if (d.N > units::inches(3.0f) && !d.wideGasketNoted) {
    d.wideGasketNoted = true;
    MSGREG(msg::kFhDesignedGasketWide, 0, 0, 0, d.N, 0.0f, 0.0f, 0.0f);
  }
  return Stage::kLoads;
}

Stage Sizing::designLoad() {
  EngineState& st = engine();
  const bool boltLoadOption = (label(kLabelBoltLoad) == 2.0f || in(Inpval::kBoltLoadOption) == 2.0f) &&
                              in(Inpval::kBoltLoadOption) != 1.0f;
  // The mean of required and actual area gives (6.74 + 7.25) / 2 x 25,000, about 174,900 lb. Wg
  // below takes the seating area Am2 instead of the governing Am.
  d.W = boltLoadOption ? d.Ab * d.Sa : (d.Am + d.Ab) / 2.0f * d.Sa;
  st.cmptab(Component::kFloatingHeadFlange, Cmptab::kFhDesignBoltLoad) = d.W;
  d.Wg = (d.Am2 + d.Ab) / 2.0f * d.Sa;
  // How far the bore reaches past the circle C - 2E; 0 when it stays inside.
  d.delta = std::max(0.0f, d.B - (d.C - 2.0f * d.E));
  return Stage::kDone;
}

// The gasket's m, y, thickness, facing column and kind.
void gasketMaterial(Design& d) {
  EngineState& st = engine();
  // Entered values come first, and 0 stands for not entered: only zero fields are filled from the
  // material data below.
  d.y = d.rec(R::kGasketSeatingStress);
  d.m = d.rec(R::kGasketFactor);
  d.Tg = d.rec(R::kGasketThickness);
  d.yRib = d.rec(R::kRibGasketY);
  d.mRib = d.rec(R::kRibGasketM);
  if (!(d.gasketCode > 0.0f)) return;
  // Clearing first keeps words left by an earlier lookup from being read as this gasket's data.
  st.matprop.value.clear();
  Real temperature = d.T;
  PROP(PropertyCode::kSecondBlock, d.gasketCode, temperature, 0.0f, 0.0f);
  const Words<30>& g = st.matprop.value;
  if (d.y == 0.0f) d.y = g(Matprop::kGasketBlockSeatingStress);
  if (d.yRib == 0.0f && d.y > 0.0f) d.yRib = d.y;
  if (d.m == 0.0f) {
    d.m = g(Matprop::kGasketBlockFactor);
    if (d.mRib == 0.0f) d.mRib = g(Matprop::kGasketBlockFactor);
  }
  if (d.Tg == 0.0f) d.Tg = g(Matprop::kGasketBlockThickness);
  d.column = static_cast<I64>(g(Matprop::kGasketBlockFacingColumn));
  d.kind = g(Matprop::kGasketBlockKind);
}

}  // namespace

void tubesheetDiameter(Design& d) {
  EngineState& st = engine();
  const Real dof = d.Do / d.f;
  Real clearance = 0.25f;
  if (dof > 24.0f) clearance = 0.375f;
  if (dof > 48.0f) clearance = 0.5f;
  clearance = units::inches(clearance);
  // The tubesheet's own diameter wins, then that of the ring tubesheet when a flange material is
  // given and the configuration is not 9; only then is it derived from the shell-side diameter Di.
  if (st.cmptab(Component::kFloatingTubesheet, Cmptab::kOutsideDiameter) > 0.0f) {
    d.Dts = st.cmptab(Component::kFloatingTubesheet, Cmptab::kOutsideDiameter);
  } else if (st.cmptab(Component::kFloatingHeadFlange, Cmptab::kMaterial) > 0.0f &&
             st.cmptab(Component::kFloatingHeadRingTubesheet, Cmptab::kOutsideDiameter) > 0.0f && d.config != 9) {
    d.Dts = st.cmptab(Component::kFloatingHeadRingTubesheet, Cmptab::kOutsideDiameter);
  } else {
    d.Dts = ROUNDUP(d.Di - clearance, -1.0f, d.dt);
    // An entered clearance is subtracted without rounding, replacing the rounded result.
    if (d.rec(R::kTubesheetClearance) > 0.0f) d.Dts = d.Di - d.rec(R::kTubesheetClearance);
  }

  // The pass-partition rib factor.
  const Real np = d.rec(R::kTubePasses);
  const Real a = -st.cmptab(Component::kPassPartitionRibs, Cmptab::kPartType);
  // Multiplies Gi in loads to give the rib length. The lines go from general to special, so the
  // last match counts: 8 passes give 2.5 here, or 3 for part types 1, 2 and 3; 4 passes give 1, or
  // 1.33 for type 2; up to 2 passes give 0.
  d.kRib = (np + 2.0f) * 0.25f;
  if (a == -1.0f || a == -3.0f) d.kRib = (np - 2.0f) * 0.5f;
  if (a == -2.0f) d.kRib = np * 0.25f + 1.0f;
  if (np <= 4.0f) d.kRib = 1.0f;
  if (np == 4.0f && a == -2.0f) d.kRib = 1.33f;
  if (np <= 2.0f) d.kRib = 0.0f;
  if (label(kLabelNoRibs) == 1.0f || in(Inpval::kFhNoRibs) == 2.0f) d.kRib = 0.0f;
}

void boltAllowables(Design& d, Real diameter) {
  EngineState& st = engine();
  // The lookups run under the bolts' component number. The caller's number is put back at the end,
  // so later messages still refer to the caller's component.
  const Real saved = st.jobctl(Jobctl::kComponentNumber);
  setComponent(Component::kFloatingHeadBolts);
  const Real enteredSb = d.rec(R::kBoltStress), enteredSa = d.rec(R::kBoltStressAmbient);
  d.Sb = enteredSb;
  d.Sa = enteredSa;
  if (!(enteredSb > 0.0f) || !(enteredSa > 0.0f)) {
    // Follows a chain of size-dependent replacements until there is none or the material names
    // itself; the limit stops a circular chain. The replacement stays in d.boltMaterial, so the
    // next size starts from it.
    for (int k = 0; k < kMaxReplacements; ++k) {
      const Real other = propWord(PropertyCode::kSizeReplacement, d.boltMaterial, d.T, 0.0f, diameter, Matprop::kValue);
      if (!(other > 0.0f) || other == d.boltMaterial) break;
      d.boltMaterial = other;
    }
    if (!(enteredSb > 0.0f))
      d.Sb = propWord(PropertyCode::kAllowableStress, d.boltMaterial, d.T, 0.0f, 0.0f, Matprop::kValue);
    if (!(enteredSa > 0.0f))
      d.Sa = propWord(PropertyCode::kAllowableStress, d.boltMaterial, d.Ta, 0.0f, 0.0f, Matprop::kValue);
  }
  cw(W::kBoltMaterial) = d.boltMaterial;
  st.jobctl(Jobctl::kComponentNumber) = saved;
}

void sizeJoint(Design& d) {
  EngineState& st = engine();
  Sizing z{d, st.bolttab};
  setComponent(Component::kFloatingHeadFlange);
  if (st.bolttab.count < 1) {
    traceLine("K_SIFHF: the bolt table is empty; the joint is not sized");
    d.ended = true;
    return;
  }
  gasketMaterial(d);
  if (d.kind == 1.0f && d.rec(R::kTemaClass) != 4.0f && !d.softGasketNoted) {
    d.softGasketNoted = true;
    MSGREG(msg::kFhSoftGasketTema, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
  }
  // Needed although nextSize tests again: an entered geometry never passes through nextSize and
  // would reach the divisions in loads with the values it came in with.
  if (!(d.Sb > 0.0f) || !(d.Sa > 0.0f)) {
    setComponent(Component::kFloatingHeadFlange);
    MSGREG(msg::kFhBoltWithoutAllowable, 0, 0, 0, d.boltMaterial, 0.0f, 0.0f, 0.0f);
    d.ended = true;
    return;
  }
  Stage stage = Stage::kStartSize;
  for (int steps = 0; stage != Stage::kDone; ++steps) {
    // Each sizing step is one design call of the floating head's work budget.
    if (!designCallAllowed()) {
      d.ended = true;
      return;
    }
    if (steps > kMaxSizingSteps) {
      traceLine("K_SIFHF: bolt sizing step limit reached; the last design stands");
      // Called directly so that the design loads match the areas reached when the steps ran out;
      // the result is kept and d.ended is not set.
      stage = z.designLoad();
      break;
    }
    switch (stage) {
      case Stage::kStartSize: stage = z.startSize(); break;
      case Stage::kWidthPass: stage = z.widthPass(); break;
      case Stage::kNextSize: stage = z.nextSize(); break;
      case Stage::kSpacingFit: stage = z.spacingFit(); break;
      case Stage::kLoads: stage = z.loads(); break;
      case Stage::kBoltCount: stage = z.boltCount(); break;
      case Stage::kBearing: stage = z.bearing(); break;
      case Stage::kDesignLoad: stage = z.designLoad(); break;
      case Stage::kDone: break;
    }
  }
}

// To be called after sizeJoint, since it only copies. Later steps that read the work words see the
// joint as it stood at this call.
void storeJointWords(const Design& d) {
  cw(W::kFlangeOutsideDiameter) = d.A;
  cw(W::kBoltCircle) = d.C;
  cw(W::kGasketOutsideDiameter) = d.Go;
  cw(W::kBoltCount) = d.n;
  cw(W::kBoltDiameter) = d.db;
  cw(W::kGasketWidth) = d.N;
  cw(W::kFlangeStress) = d.Sfo;
  cw(W::kFlangeStressAmbient) = d.Sfa;
  cw(W::kRingStress) = d.Sro;
  cw(W::kBoltStress) = d.Sb;
  cw(W::kBoltStressAmbient) = d.Sa;
  cw(W::kRibLength) = d.Lrib;
  cw(W::kRibWidth) = d.wRib;
  cw(W::kGasketThickness) = d.Tg;
  cw(W::kBasicSeatingWidth) = d.b0;
  cw(W::kBoltRootArea) = d.aRoot;
  cw(W::kFaceWidth) = d.w;
  cw(W::kFacingSketch) = static_cast<Real>(d.sketch);
  cw(W::kFacingColumn) = static_cast<Real>(d.column);
  cw(W::kBoltingPressure) = d.boltingPressure;
  cw(W::kOperatingLoadFullFace) = d.wm1ff;
  cw(W::kSeatingLoadFullFace) = d.wm2ff;
  cw(W::kSeatingWidth) = d.b;
  cw(W::kGasketFactor) = d.m;
  cw(W::kGasketSeatingStress) = d.y;
  cw(W::kMinimumGasketWidth) = d.Nmin;
  cw(W::kFlangeStressAmbientCopy) = d.Sfa;
  cw(W::kSeatingLoad) = d.Wm2;
  cw(W::kGasketLoad) = d.HP;
  cw(W::kEndForce) = d.H;
  cw(W::kRequiredBoltArea) = d.Am;
  cw(W::kBoltArea) = d.Ab;
  cw(W::kDesignBoltLoad) = d.W;
  cw(W::kOperatingLoad) = d.Wm1;
  cw(W::kSeatingDesignLoad) = d.Wg;
  cw(W::kSeatingDesignLoad2) = d.Wg;
  cw(W::kRingGasketInside) = d.Br;
  // The reported diameter, which an entered report value can replace; the loads above were
  // computed with d.G.
  cw(W::kReactionDiameter) = d.Greport;
  cw(W::kFlangeOutsideCorroded) = d.Ac;
  cw(W::kCoverAllowance1) = d.c1;
  cw(W::kCoverAllowance2) = d.c2;
  cw(W::kOutsideAllowance) = d.co;
  cw(W::kInsideAllowance) = d.ci;
  cw(W::kBoltMaterial) = d.boltMaterial;
  cw(W::kRingReactionDiameter) = d.Gr;
  cw(W::kGasketOuterDiameter) = d.gasketOuter;
  cw(W::kOuterRingWidth) = d.wr;
  cw(W::kBearingStress) = d.bearing;
  cw(W::kWidthDeduction) = d.deduction;
  cw(W::kGasketStress) = d.gasketStress;
  cw(W::kAreaRatio) = d.ratio;
}

}  // namespace durno::fh
