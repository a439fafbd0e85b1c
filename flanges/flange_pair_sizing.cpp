// The sizing loop of the body flange joint design: bolt size, bolt circle, gasket diameters
// and number of bolts of each candidate joint, the rated joint of an entered flange outside
// diameter, and the trace groups of "SPFL.TMP". The loop runs as a state machine over the
// named stages; each stage function returns the stage to run next.
#include <algorithm>
#include <cmath>
#include <string>

#include "flanges/dimension_defaults.hpp"
#include "flanges/flange_factors.hpp"
#include "flanges/flange_pair.hpp"
#include "flanges/flange_pair_view.hpp"
#include "flanges/flange_rating.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/components.hpp"
#include "frame/units.hpp"
#include "frame/engine_state.hpp"
#include "frame/file_units.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/routine_support.hpp"
#include "frame/trace.hpp"
#include "frame/work_budget.hpp"
#include "materials/design_data.hpp"
#include "report/message_catalogue.hpp"
#include "report/work_budget_check.hpp"
#include "shells/component_record.hpp"

namespace durno {

namespace {

namespace V = FlangePairView;
namespace J = BoltedJoint;
namespace I = JointItems;

constexpr Real kBoltTolerance = 0.001f;      // in, on the nominal bolt diameter
constexpr Real kHalfInchBolt = 0.5f;         // in: a least diameter up to it starts at the first row
constexpr Real kLargeBolt = 1.5f;            // in: above it the bolt circle takes R
constexpr Real kTightClearance = 0.124f;     // in: gasket to bolts, configuration 1 with TEMA code 100
constexpr Real kTightClearanceCode = 100.0f;
constexpr Real kHalfInch = 0.5f;
constexpr Real kThreeEighths = 0.375f;
constexpr Real kFiveEighths = 0.625f;
constexpr Real kEighth = 0.125f;
constexpr Real kSoftGasketY = 1000.0f;       // psi
constexpr Real kLowSpacingPressure = 50.0f;  // psi: below it the thickness estimate takes 1.2
constexpr Real kLowPressureFactor = 1.2f;
constexpr Real kLeastEstimate = 0.75f;       // in: least estimated flange thickness
constexpr Real kSmallShell = 2.5f;           // in: shells up to it take four bolts
constexpr Real kIdTolerance = 0.0001f;       // in
constexpr Real kBestNone = 9999.0f;
constexpr I64 kCirclePassWarning = 16;
constexpr I64 kCirclePassLimit = 50;
constexpr I64 kRetryLimit = 4;
constexpr I64 kFullTableRows = 29;
constexpr I64 kTraceEvery = 101;
constexpr int kTraceWidth = 10;
constexpr int kTraceDecimals = 4;


// N_STDLAB words.
constexpr std::size_t kLabelMinimumBolt = 37;
constexpr std::size_t kLabelFullTable = 68;
constexpr std::size_t kLabelFewestBolts = 76;

Real label(const EngineState& st, std::size_t k) { return st.jobctl(Jobctl::kStandardLabelsFirst + k - 1); }

Real roundUp(Real v, Real step) { return step > 0.0f ? ROUNDUP(v, 1.0f, step) : v; }
Real roundDown(Real v, Real step) { return step > 0.0f ? ROUNDUP(v, -1.0f, step) : v; }

I64 tableCount(const EngineState& st) {
  return std::clamp<I64>(st.bolttab.count, 0, static_cast<I64>(st.bolttab.nominal.size()));
}

bool hubBoltCircle(Real type) {
  const I64 t = wholePart(type);
  return (t >= 18 && t <= 20) || (t >= 25 && t <= 27) || (t >= 40 && t <= 42);
}

// Whether gasket 2 is a gasket of its own (configuration 3, or a side-2 gasket material):
// otherwise side 2 seats on gasket 1 and has no diameters of its own.
bool ownSecondGasket(const SpcflScratch& s) {
  return s.side2 && (s.configCode == 3 || engine().calcwork(V::kGasketMaterial2) > 0.0f);
}

}  // namespace

void spcflTrace(SpcflScratch& s, int point) {
  (void)s;
  EngineState& st = engine();
  SpcflTrace& trace = st.kept<SpcflTrace>();
  if (!trace.open || st.trcwrd[1].trimmed() != "SPFL") return;
  if (++trace.counters[point] < kTraceEvery) return;
  trace.counters[point] = 0;
  const Words<600>& cw = st.calcwork;
  auto f = [](Real v) { return fixedField(v, kTraceWidth, kTraceDecimals); };
  static constexpr const char* kHeads[3] = {" After label 1107", " After label 1507", " After label 2107"};
  (void)writeLine(kSpcflTraceUnit, kHeads[point]);
  if (point < 2) {
    (void)writeLine(kSpcflTraceUnit, std::string(" ") + " XNDB= " + f(cw(V::kBoltDiameter)) + " BC= " +
                                         f(cw(V::kBcz)) + " GWT= " + f(cw(V::kGasketWidth1)) + " GASODT= " +
                                         f(cw(V::kGasketOd1)));
    (void)writeLine(kSpcflTraceUnit, std::string(" ") + " GWS= " + f(cw(V::kGasketWidth2)) + " GASODS= " +
                                         f(cw(V::kGasketOd2)));
  } else {
    (void)writeLine(kSpcflTraceUnit,
                    std::string(" ") + " GASODT= " + f(cw(V::kGasketOd1)) + " GODMAX= " + f(s.godmax));
    (void)writeLine(kSpcflTraceUnit,
                    std::string(" ") + " GASODS= " + f(cw(V::kGasketOd2)) + " GODMAX= " + f(s.godmax));
  }
}

namespace {

// Cycle start: counters, the first bolt size, hub diameters and gasket widths.
SpcflStage cycleStart(SpcflScratch& s) {
  EngineState& st = engine();
  Words<600>& cw = st.calcwork;
  Words<512>& in = st.cmprec;
  const Real L = s.inch;
  ++s.hubCycle;
  s.circlePasses = 0;
  s.retries = 0;
  s.shortfallKept = false;
  cw(V::kGasketWidthNeeded1) = 0.0f;
  cw(V::kGasketWidthNeeded2) = 0.0f;
  s.areaReached = 0.0f;
  cw(V::kBoltCount) = 0.0f;
  s.finalDesign = false;
  s.bestTotal = kBestNone;
  s.bestRecorded = false;

  // Hub cycles run only for hub flanges of a sized joint with a hub dimension left free; a
  // joint without them makes its first cycle the last.
  bool freeHub = false;
  for (int k = 0; k < 2; ++k) {
    if (cw(k == 0 ? V::kFlangeClass1 : V::kFlangeClass2) != 3.0f) continue;
    if (!(in(k == 0 ? J::kHubLength1 : J::kHubLength2) > 0.0f) || !(in(k == 0 ? J::kHubSlope1 : J::kHubSlope2) > 0.0f))
      freeHub = true;
  }
  if (s.rated || !freeHub || st.inpval(Inpval::kFullFaceGasketOption) == 1.0f) s.lastCycle = true;

  // The first bolt size: the size selection starts after this row.
  const Real tema = cw(V::kTemaClass);
  s.startRow = tema == 1.0f ? 1 : tema == 3.0f ? 2 : 0;
  Real least = label(st, kLabelMinimumBolt) * st.jobctl(Jobctl::kStandardLengthFactor);
  if (in(J::kMinimumBoltDiameter) > 0.0f) least = in(J::kMinimumBoltDiameter);
  least /= L;
  if (st.inpflg(Inpval::kMinimumBoltSize) != 0.0f) least = st.inpval(Inpval::kMinimumBoltSize) / L;
  if (least > 0.0f && least <= kHalfInchBolt) s.startRow = 0;
  if (least > 0.0f) {
    const I64 count = tableCount(st);
    I64 row = count + 1;
    for (I64 k = 1; k <= count; ++k) {
      if (st.bolttab.nominal(static_cast<std::size_t>(k)) + kBoltTolerance >= least) {
        row = k;
        break;
      }
    }
    s.startRow = std::max(s.startRow, row - 1);
  }
  s.boltRow = static_cast<Real>(s.startRow);

  // Hub flanges: the hub outside diameter at the back of the flange and h0.
  for (int k = 0; k < 2; ++k) {
    if (cw(k == 0 ? V::kFlangeClass1 : V::kFlangeClass2) != 3.0f) continue;
    s.sodx[k] = s.sodxBase[k] + 2.0f * s.hubGrowth[k];
    const Real h = cw(k == 0 ? V::kHubLength1 : V::kHubLength2);
    const Real slope = cw(k == 0 ? V::kHubSlope1 : V::kHubSlope2);
    const Real od = s.sodx[k] + 2.0f * h * slope;
    cw(k == 0 ? V::kHubOd1 : V::kHubOd2) = od;
    const Real g0 = k == 0 ? cw(V::kNetShell1) : s.netShell2;
    HUBH0(od, s.sidx[k], g0, h, 0, s.h0[k]);
  }
  s.hubMax = std::max(cw(V::kHubOd1), cw(V::kHubOd2));

  // Gasket widths.
  const Real step1 = st.jobctl(Jobctl::kThicknessIncrement);
  const Real width = roundUp(s.defaultGasketWidth, step1);
  cw(V::kGasketWidth1) = in(J::kGasketWidth1) > 0.0f ? in(J::kGasketWidth1) : width;
  if (s.side2) {
    Real w2 = width;
    if (in(J::kGasketWidth2) > 0.0f) {
      w2 = in(J::kGasketWidth2);
    } else if (s.rated && in(J::kGasketWidth1) > 0.0f) {
      w2 = in(J::kGasketWidth1);
    }
    cw(V::kGasketWidth2) = w2;
  }
  s.sizePasses = 0;
  return SpcflStage::kSizeStep;
}

// The edge distance E, radial distance R and nominal diameter d of a size row, in job units.
void readSize(SpcflScratch& s, I64 row) {
  EngineState& st = engine();
  const BoltTable& bt = st.bolttab;
  const I64 count = tableCount(st);
  const std::size_t r = static_cast<std::size_t>(std::clamp<I64>(row, 1, std::max<I64>(count, 1)));
  s.edge = bt.edge(r) * s.inch;
  s.radial = bt.radial(r) * s.inch;
  st.calcwork(V::kBoltDiameter) = bt.nominal(r) * s.inch;
  s.wrench = 0.0f;
  if (st.inpval(Inpval::kWrenchClearanceRule) == 2.0f) {
    s.edge = s.radial;
    BOLTRDST(st.calcwork(V::kBoltDiameter), s.wrench);
  }
}

// The rated joint: its layout checks and the entered dimensions.
SpcflStage ratedSize(SpcflScratch& s) {
  EngineState& st = engine();
  Words<600>& cw = st.calcwork;
  Words<512>& in = st.cmprec;
  const Real L = s.inch;
  const Real step1 = st.jobctl(Jobctl::kThicknessIncrement);
  const Real d0 = in(J::kBoltDiameter);
  Real C = in(J::kBoltCircle);
  Real A = in(J::kFlangeOutside);
  if (s.ringGasket[0] || s.ringGasket[1]) {
    RINGBC(d0, cw(V::kGasketMaterial1), cw(V::kGasketOd1), cw(V::kRingOuterWidth1), cw(V::kRingOd1),
           cw(V::kGasketMaterial2), cw(V::kGasketOd2), cw(V::kRingOuterWidth2), cw(V::kRingOd2), in(J::kBoltCircle), C,
           0.0f, A, s.circleStep);
    s.godmax = C - d0 - s.clearance;
  }
  // A rated joint without an entered gasket takes the gasket the sizing would start from.
  if (!(cw(V::kGasketOd1) > 0.0f)) {
    cw(V::kGasketOd1) = roundUp(cw(V::kGasketIdLimit1) + 2.0f * cw(V::kGasketWidth1), s.gasketStep);
  }
  if (ownSecondGasket(s) && !(cw(V::kGasketOd2) > 0.0f)) {
    cw(V::kGasketOd2) = roundUp(cw(V::kGasketIdLimit2) + 2.0f * cw(V::kGasketWidth2), s.gasketStep);
  }
  Real Dq1 = cw(V::kHubOd1), Dq2 = cw(V::kHubOd2), lq1 = 0.0f, lq2 = 0.0f;
  I64 row = 0;
  Real smin = 0.0f;
  K_FLGRT(cw(V::kFlangeType1), s.side2 ? cw(V::kFlangeType2) : 0.0f, in(J::kFlangeOutside), in(J::kBoltCircle),
          in(J::kBoltCount), d0, cw(V::kBoltCircleRule), 0.0f, s.sodx[0], s.sodx[1], s.hubMax, cw(V::kHubOd1),
          cw(V::kHubOd2), cw(V::kWeldLeg1), cw(V::kWeldLeg2), Dq1, Dq2, s.looseLeg[0], s.looseLeg[1],
          cw(V::kFlangeClass1), cw(V::kFlangeClass2), lq1, lq2, s.configCode, cw(V::kTemaClass), s.lapWidth, 0.0f,
          0.0f, cw(V::kGasketOd1), cw(V::kGasketOd2), cw(V::kGasketWidth1), cw(V::kGasketWidth2), row,
          in(J::kFlangeComponent2), 0.0f, cw(V::kGasketIdLimit1), smin);
  s.boltRow = static_cast<Real>(row);
  cw(V::kFdz) = in(J::kFlangeOutside);
  cw(V::kBcz) = in(J::kBoltCircle);
  cw(V::kBoltDiameter) = d0;
  cw(V::kBoltCount) = in(J::kBoltCount);
  cw(V::kBoltSpacingMin) = smin;
  s.gasketId[0] = cw(V::kGasketOd1) - 2.0f * cw(V::kGasketWidth1);
  if (cw(V::kGasketMaterial2) > 0.0f) s.gasketId[1] = cw(V::kGasketOd2) - 2.0f * cw(V::kGasketWidth2);
  C = cw(V::kBcz);
  cw(V::kFlangeEdge) = (cw(V::kFdz) - C) / 2.0f;
  cw(V::kHubBolt1) = (C - cw(V::kHubOd1)) / 2.0f;
  cw(V::kHubBolt2) = (C - cw(V::kHubOd2)) / 2.0f;

  // R and E of the size; the smallest bolt circle of each side for the closing checks.
  const I64 count = tableCount(st);
  const std::size_t r = static_cast<std::size_t>(std::clamp<I64>(row, 1, std::max<I64>(count, 1)));
  s.radial = st.bolttab.radial(r) * L;
  s.edge = st.bolttab.edge(r) * L;
  s.wrench = 0.0f;
  const bool wrenchRule = st.inpval(Inpval::kWrenchClearanceRule) == 2.0f;
  if (wrenchRule) {
    s.edge = s.radial;
    BOLTRDST(d0, s.wrench);
  }
  if (d0 > kLargeBolt * L) s.edge = s.radial;
  for (int k = 0; k < 2; ++k) {
    const Real type = cw(k == 0 ? V::kFlangeType1 : V::kFlangeType2);
    const Real hub = cw(k == 0 ? V::kHubOd1 : V::kHubOd2);
    s.smallestCircle[k] = hub + 2.0f * (hubBoltCircle(type) ? s.radial : s.edge);
    s.wrenchCircle[k] = 0.0f;
    if (wrenchRule && (C - s.sodx[0]) / 2.0f < s.wrench) s.wrenchCircle[k] = s.sodx[k] + 2.0f * s.wrench;
    if (wrenchRule) s.smallestCircle[k] = std::max(s.smallestCircle[k], s.wrenchCircle[k]);
  }
  (void)step1;
  return SpcflStage::kLoads;
}

// Size step: a new bolt size (or the rated joint's layout).
SpcflStage sizeStep(SpcflScratch& s) {
  s.growths = 0;
  spcflTrace(s, 0);
  ++s.sizePasses;
  if (s.rated) return ratedSize(s);
  return SpcflStage::kSizeSelection;
}

// Size selection: the next bolt size, the bolt circle and the bolt-count estimate.
SpcflStage sizeSelection(SpcflScratch& s) {
  EngineState& st = engine();
  Words<600>& cw = st.calcwork;
  Words<512>& in = st.cmprec;
  const Real L = s.inch;
  const I64 count = tableCount(st);
  I64 row = wholePart(s.boltRow) + 1;
  if (in(J::kBoltDiameter) > 0.0f) {
    const Real wanted = in(J::kBoltDiameter) / L;
    row = count + 1;
    for (I64 k = 1; k <= count; ++k) {
      if (st.bolttab.nominal(static_cast<std::size_t>(k)) + kBoltTolerance >= wanted) {
        row = k;
        break;
      }
    }
  }
  if (row > count) {
    const Real largest = count >= 1 ? st.bolttab.nominal(static_cast<std::size_t>(count)) * L : 0.0f;
    if (label(st, kLabelFullTable) == 1.0f || count == kFullTableRows) {
      MSGREG(msg::kBoltSizesExhaustedTable, 0, 0, 0, largest, 0.0f, 0.0f, 0.0f);
    } else {
      MSGREG(msg::kBoltSizesExhausted, 0, 0, 0, largest, 0.0f, 0.0f, 0.0f);
    }
    return SpcflStage::kStore;
  }
  s.boltRow = static_cast<Real>(row);
  readSize(s, row);
  const Real d = cw(V::kBoltDiameter);
  s.radialCircle = hubBoltCircle(cw(V::kFlangeType1)) || d > kLargeBolt * L ? s.radial : s.edge;

  // Lap joints and loose rings: the hub diameter is the stub's.
  const bool lap1 = cw(V::kFlangeClass1) == 2.0f || s.stubFlag;
  const bool lap2 = (s.side2 && cw(V::kFlangeClass2) == 2.0f) || in(J::kLooseRingMaterial) > 0.0f;
  if (lap1 || lap2) {
    for (int k = 1; k >= 0; --k) {
      if ((k == 0 && !lap1) || (k == 1 && !lap2)) continue;
      const Real N = cw(k == 0 ? V::kGasketWidth1 : V::kGasketWidth2);
      const Real lap = std::max(N, s.lapWidth);
      Real od = s.sodx[k] + 2.0f * s.looseLeg[k] + 2.0f * lap + kFiveEighths * L + d - 2.0f * s.radial;
      od = std::max(od, s.sodx[k]);
      cw(k == 0 ? V::kHubOd1 : V::kHubOd2) = od;
      cw(k == 0 ? V::kWeldLeg1 : V::kWeldLeg2) = s.looseLeg[k];
      if (k == 1 && in(J::kLooseRingMaterial) > 0.0f) {
        cw(V::kLooseRingLapDiameter) = s.sodx[1] + 2.0f * s.looseLeg[1] + 2.0f * lap;
      }
    }
    s.hubMax = std::max(cw(V::kHubOd1), cw(V::kHubOd2));
  }

  spcflBoltLookup(s, d, false);

  // Bolt circle.
  Real C = s.hubMax + 2.0f * s.radialCircle;
  if (s.configCode == 2) {
    C = std::max(cw(V::kHubOd2) + 2.0f * s.radial, cw(V::kHubOd1) + 2.0f * s.radial);
    if (st.inpval(Inpval::kFrontEndType) == 3.0f) {
      C = std::max(C, st.cmptab(Component::kFrontPart, Cmptab::kInsideDiameter) +
                          2.0f * in(J::kFrontPartRecord + rec::kCorrosionAllowance) +
                          2.0f * st.cmptab(Component::kFlangeWeldSizeA, Cmptab::kFlangeWeldSizes) + 2.0f * s.radial);
    }
  }
  if (cw(V::kBoltCircleRule) > 0.0f) {
    C = std::max(s.sodx[0] + 2.0f * cw(V::kGasketWidth1) + kHalfInch * L + d,
                 cw(V::kHubOd1) + kThreeEighths * L + d);
  }
  if (s.enteredGasketOdMax > 0.0f) C = std::max(C, s.enteredGasketOdMax + d + kHalfInch * L);
  if (st.inpval(Inpval::kWrenchClearanceRule) == 2.0f) C = std::max(C, s.sodx[0] + 2.0f * s.wrench);
  s.computedCircle = C;
  if (in(J::kBoltCircle) > 0.0f) C = in(J::kBoltCircle);
  cw(V::kBcz) = C;

  // Bolt-count estimate from the largest spacing a flange of the estimated thickness allows.
  const Real Sf = s.configCode == 3 ? std::max(cw(V::kFlangeStressDesign1), cw(V::kFlangeStressDesign2))
                                    : cw(V::kFlangeStressDesign1);
  const Real N1 = cw(V::kGasketWidth1), m = cw(V::kGasketM1), y = cw(V::kGasketY1);
  const Real denominator = N1 * m + s.hubMax / 4.0f;
  Real p = denominator > 0.0f ? N1 * y / 2.0f / denominator : 0.0f;
  p = std::max(p, s.spacingPressure);
  const Real factor = s.spacingPressure < kLowSpacingPressure * s.psi ? kLowPressureFactor : 1.0f;
  Real t = Sf > 0.0f ? factor * (s.hubMax / 2.0f * std::sqrt(p / Sf) + kHalfInch * L) / L : kLeastEstimate;
  t = std::max(t, kLeastEstimate);
  const Real largest = (2.0f * d / L + 6.0f * t / (m + 0.5f)) * L;
  Real fewest = largest > 0.0f ? 4.0f * std::floor(C * s.pi / (4.0f * largest)) : 4.0f;
  if (fewest < 4.0f || std::max(s.sodx[0], s.sodx[1]) <= kSmallShell * L) fewest = 4.0f;
  if (label(st, kLabelFewestBolts) > 0.0f) fewest = label(st, kLabelFewestBolts);
  s.minBolts = fewest;

  // Number of bolts and the most the circle takes.
  const Real root = st.bolttab.rootArea(static_cast<std::size_t>(row)) * L * L;
  Real n = root > 0.0f ? 4.0f * std::floor(s.areaReached / root / 4.0f) : 0.0f;
  if (in(J::kBoltCount) > 0.0f) n = in(J::kBoltCount);
  n = std::max(n, fewest);
  cw(V::kBoltCount) = n;
  s.spacing = s.pi * C / n;
  cw(V::kBoltSpacingMin) = st.bolttab.spacing(static_cast<std::size_t>(row)) * L;
  const Real smin = cw(V::kBoltSpacingMin);
  s.maxBolts = smin > 0.0f ? 4.0f * std::floor(C * s.pi / (4.0f * smin)) : n;
  return SpcflStage::kCircleStep;
}

// Circle step: the bolt circle the spacing needs.
SpcflStage circleStep(SpcflScratch& s) {
  EngineState& st = engine();
  Words<600>& cw = st.calcwork;
  const Real smin = cw(V::kBoltSpacingMin);
  if (s.spacing < smin) {
    cw(V::kBcz) = st.cmprec(J::kBoltCircle) > 0.0f ? st.cmprec(J::kBoltCircle) : smin * cw(V::kBoltCount) / s.pi;
  }
  return SpcflStage::kCircleRound;
}

// The circle rounded, the largest gasket that clears the bolts and the gasket diameters.
SpcflStage circleRound(SpcflScratch& s) {
  EngineState& st = engine();
  Words<600>& cw = st.calcwork;
  Words<512>& in = st.cmprec;
  const Real L = s.inch;
  const Real step1 = st.jobctl(Jobctl::kThicknessIncrement);
  const bool enteredCircle = in(J::kBoltCircle) > 0.0f;
  if (!enteredCircle) cw(V::kBcz) = roundUp(cw(V::kBcz), s.circleStep);
  const Real C = cw(V::kBcz), d = cw(V::kBoltDiameter);
  const Real clearance =
      s.configCode == 1 && cw(V::kTemaClass) == kTightClearanceCode ? kTightClearance * L : s.clearance;
  s.godmax = roundDown(C - d - clearance, step1);

  // Gasket outside diameters.
  auto gasketOd = [&](int k) {
    const Real limit = cw(k == 0 ? V::kGasketIdLimit1 : V::kGasketIdLimit2);
    const Real N = cw(k == 0 ? V::kGasketWidth1 : V::kGasketWidth2);
    Real od = roundUp(limit + 2.0f * N, s.gasketStep);
    if (k == 0 && s.type19) od = s.sodx[0] + kEighth * L;
    const Real entered = in(k == 0 ? J::kGasketOd1 : J::kGasketOd2);
    if (entered > 0.0f) {
      od = entered;
      if (entered < limit) {
        MSGREG(msg::kGasketOutsideBelowLimit, 0, 0, 0, limit, 0.0f, 0.0f, 0.0f);
      }
    }
    cw(k == 0 ? V::kGasketOd1 : V::kGasketOd2) = od;
  };
  gasketOd(0);
  if (ownSecondGasket(s)) gasketOd(1);
  if (s.ringGasket[0] || s.ringGasket[1]) {
    Real Cr = C, A = cw(V::kFdz);
    RINGBC(d, cw(V::kGasketMaterial1), cw(V::kGasketOd1), cw(V::kRingOuterWidth1), cw(V::kRingOd1),
           cw(V::kGasketMaterial2), cw(V::kGasketOd2), cw(V::kRingOuterWidth2), cw(V::kRingOd2), in(J::kBoltCircle),
           Cr, s.edge, A, s.circleStep);
    cw(V::kBcz) = Cr;
    s.godmax = Cr - d - s.clearance;
  }
  cw(V::kFdz) = roundUp(cw(V::kBcz) + 2.0f * s.edge, step1);
  return SpcflStage::kCircleCheck;
}

// Circle check: the gaskets against the largest gasket and the bore limits.
SpcflStage circleCheck(SpcflScratch& s) {
  EngineState& st = engine();
  Words<600>& cw = st.calcwork;
  Words<512>& in = st.cmprec;
  const Real L = s.inch;
  const Real step1 = st.jobctl(Jobctl::kThicknessIncrement);
  const Real OD1 = cw(V::kGasketOd1), OD2 = cw(V::kGasketOd2);
  s.gasketId[0] = OD1 - 2.0f * cw(V::kGasketWidth1);
  s.gasketId[1] = OD2 - 2.0f * cw(V::kGasketWidth2);
  spcflTrace(s, 1);
  if (s.type19 || st.inpval(Inpval::kFullFaceGasketOption) == 1.0f) return SpcflStage::kLoads;

  const bool enteredCircle = in(J::kBoltCircle) > 0.0f;
  if (s.godmax < OD1 || s.godmax < OD2) {
    if (!enteredCircle) {
      // A larger bolt once bolt areas exist; with an entered bolt there is no other size, and
      // the circle grows to clear the gasket instead.
      const bool otherSize = !(in(J::kBoltDiameter) > 0.0f);
      if (otherSize && (cw(V::kAm) > 0.0f || cw(V::kAb) > 0.0f)) return SpcflStage::kSizeSelection;
      s.godmax = std::max(OD1, OD2);
      cw(V::kBcz) = roundUp(s.godmax + cw(V::kBoltDiameter) + s.clearance, s.circleStep);
      cw(V::kFdz) = roundUp(cw(V::kBcz) + 2.0f * s.edge, step1);
    }
  }
  if (s.gasketId[0] >= cw(V::kGasketIdLimit1) - kIdTolerance * L) return SpcflStage::kLoads;

  ++s.circlePasses;
  if (cw(V::kGasketY1) < kSoftGasketY * s.psi && cw(V::kGasketY2) < kSoftGasketY * s.psi) {
    if (!s.softGasketMessage) {
      Real& current = st.jobctl(Jobctl::kComponentNumber);
      const Real was = current;
      current = s.entryComponent;
      MSGREG(msg::kSoftGaskets, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
      current = was;
      s.softGasketMessage = true;
    }
    if (!s.widened[0] && !s.widened[1]) return SpcflStage::kLoads;
  }
  cw(V::kBcz) = enteredCircle ? in(J::kBoltCircle) : cw(V::kBcz) + step1;
  if (s.circlePasses == kCirclePassWarning) MSGREG(msg::kBoltCircleGrowing, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
  if (s.circlePasses <= kCirclePassLimit) {
    s.spacing = s.pi * cw(V::kBcz) / std::max(cw(V::kBoltCount), 1.0f);
    return SpcflStage::kCircleStep;
  }
  return SpcflStage::kLoads;
}

// Count step: the bolt area of the count against the required area.
SpcflStage countStep(SpcflScratch& s) {
  EngineState& st = engine();
  Words<600>& cw = st.calcwork;
  spcflBoltArea(s);
  if (s.rated || cw(V::kAb) >= cw(V::kAm)) return SpcflStage::kGasketWidthChecks;
  const Real n = cw(V::kBoltCount), C = cw(V::kBcz), smin = cw(V::kBoltSpacingMin);
  if (s.bestRecorded && (n + 4.0f > s.maxBolts || s.pi * C / (n + 4.0f) < smin)) return SpcflStage::kSearchStep;
  cw(V::kBoltCount) = n + 4.0f;
  if (cw(V::kBoltCount) > s.maxBolts) return SpcflStage::kSizeRetry;
  s.spacing = s.pi * C / cw(V::kBoltCount);
  if (s.spacing >= smin) return SpcflStage::kCountStep;
  return SpcflStage::kCircleStep;
}

// Size retry: a larger circle for the same size, the next size, or the area reached.
SpcflStage sizeRetry(SpcflScratch& s) {
  EngineState& st = engine();
  Words<600>& cw = st.calcwork;
  const Real Ab = cw(V::kAb), Am = cw(V::kAm);
  s.areaReached = Ab;
  const I64 count = tableCount(st);
  if (s.sizePasses >= count) {
    ++s.retries;
    const Real shortfall = Am - Ab;
    if (s.retries <= kRetryLimit && (!s.shortfallKept || !(shortfall > s.lastShortfall))) {
      const Real entered = st.cmprec(J::kBoltCircle);
      cw(V::kBcz) = entered > 0.0f ? entered : cw(V::kBoltSpacingMin) * cw(V::kBoltCount) / units::kPiTruncatedReal;
      s.lastShortfall = shortfall;
      s.shortfallKept = true;
      return SpcflStage::kCircleRound;
    }
  }
  if (s.sizePasses < count) return SpcflStage::kSizeStep;
  if (Ab < Am) MSGREG(msg::kBoltAreaShortAfterSizes, 0, 0, 0, Am, Ab, 0.0f, 0.0f);
  return SpcflStage::kDesignPass;
}

}  // namespace

SpcflStage spcflStage(SpcflScratch& s, SpcflStage stage) {
  switch (stage) {
    case SpcflStage::kCycleStart: return cycleStart(s);
    case SpcflStage::kSizeStep: return sizeStep(s);
    case SpcflStage::kSizeSelection: return sizeSelection(s);
    case SpcflStage::kCircleStep: return circleStep(s);
    case SpcflStage::kCircleRound: return circleRound(s);
    case SpcflStage::kCircleCheck: return circleCheck(s);
    case SpcflStage::kLoads: {
      // A bolting without allowable stress ends the design through the closing store.
      const SpcflStage next = spcflLoads(s);
      return next == SpcflStage::kEnded ? SpcflStage::kStore : next;
    }
    case SpcflStage::kCountStep: return countStep(s);
    case SpcflStage::kSizeRetry: return sizeRetry(s);
    case SpcflStage::kGasketWidthChecks: return spcflGasketWidthChecks(s);
    case SpcflStage::kDesignPass: return spcflDesignPass(s);
    case SpcflStage::kSearchStep: return spcflSearchStep(s);
    case SpcflStage::kHubAdjustment: return spcflHubAdjustment(s);
    case SpcflStage::kFinalChecks: return spcflFinalChecks(s);
    case SpcflStage::kRestart: return spcflPass(s);
    case SpcflStage::kStore:
      spcflStoreMaterials(s);
      return SpcflStage::kEnded;
    case SpcflStage::kEnded: return SpcflStage::kEnded;
  }
  return SpcflStage::kEnded;
}

SpcflStage spcflRun(SpcflScratch& s, SpcflStage first) {
  // Every stage of the sizing and bolt redesign is one design call of the joint's work budget;
  // a spent budget ends the design where it stands.
  const Real flange = engine().cmprec(J::kFlangeComponent1);
  const ComponentWork work(flange > 0.0f ? flange : s.entryComponent);
  SpcflStage stage = first;
  while (stage != SpcflStage::kEnded) {
    if (!designCallAllowed()) return SpcflStage::kEnded;
    if (++s.steps > kSpcflStepLimit) {
      traceLine(" K_SPCFL: the joint design reached " + std::to_string(kSpcflStepLimit) +
                " stage transitions; the design reached is stored");
      spcflStoreMaterials(s);
      return SpcflStage::kEnded;
    }
    stage = spcflStage(s, stage);
  }
  return SpcflStage::kEnded;
}

}  // namespace durno
