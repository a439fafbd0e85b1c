// The Division 2 design of a nozzle (paragraph 4.5): two nested iterations around the opening
// check. The inner one grows a reinforcing pad that the input leaves free (thicker, or wider
// and then thicker); the outer one raises the nozzle wall by one thickness step, or to the next
// pipe schedule of a pipe nozzle, at most ten times while the design pressure stays above Pmax.
// When neither makes the check pass the design ends with numbered warnings and the last values;
// the area method's close-out follows in every case.
#include <algorithm>
#include <cmath>
#include <string>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/trace.hpp"
#include "nozzles/nozzle_results.hpp"
#include "nozzles/reinforcement_steps.hpp"
#include "report/message_catalogue.hpp"
#include "shells/pipe_tables.hpp"

namespace durno::nozzle {

namespace {

constexpr I64 kWallIncrements = 10;         // the wall iteration's own bound
constexpr I64 kIterationBound = 1000;       // the bound behind each iteration
constexpr Real kPipeClassBelow = 50.0f;     // product classes below 50 are pipe
constexpr I64 kNoForcedSchedule = 0;
constexpr std::size_t kStartingPadThickness = Jobctl::kSmallestBarWidth;  // 3/16 in, or 5 mm
constexpr std::size_t kPadWidthStep = Jobctl::kHalfInchDimension;         // 1/2 in, or 10 mm

bool checkOnly() { return nozzleCell(0, Cmptab::kNozzleCheckOnly) > 0.0f; }

// The warnings of a design that ends without passing, in their order.
void exhaustionWarnings() {
  const Div2Work& d = reinforcementState().div2;
  const Real PL = word(area::kD2LocalStress), Pmax = word(area::kDiv2Pmax);
  const Real PL2 = word(area::kD2SecondLocalStress), Pmax2 = word(area::kD2SecondPmax);
  if (PL > d.Sallow) MSGREG(msg::kDiv2LocalStressAboveAllowable, 0, 0, 0, PL, d.Sallow, 0.0f, 0.0f);
  if (d.P > Pmax) MSGREG(msg::kDiv2PressureAboveMaximum, 0, 0, 0, Pmax, d.P, 0.0f, 0.0f);
  if (PL2 > d.S2) MSGREG(msg::kDiv2SecondStressAboveAllowable, 0, 0, 0, PL2, d.S2, 0.0f, 0.0f);
  if (d.P2 > Pmax2) MSGREG(msg::kDiv2SecondPressureAboveMaximum, 0, 0, 0, Pmax2, d.P2, 0.0f, 0.0f);
}

void wallIncrementsExhausted() {
  MSGREG(msg::kDiv2WallIncrementsExhausted, 0, 0, 0, word(area::kDiv2Pmax), reinforcementState().div2.P, 0.0f, 0.0f);
}

// One wall increment: a thickness step, or the thinnest schedule of a pipe nozzle that reaches
// the old nominal wall plus the step.
void raiseWall(ReinforcementCall& a) {
  ReinforcementState& s = reinforcementState();
  Div2Work& d = s.div2;
  ComponentRecord& nz = a.nozzle;
  const Real step = engine().jobctl(Jobctl::kThicknessIncrement);
  const Real before = nz(rec::kThickness);
  Real tn = word(area::kNozzleWall) + step;
  if (s.nozzleClass < kPipeClassBelow) {
    Real od = 0.0f;
    I64 size = 0;
    PIPSIZE(nz(rec::kOutsideDiameter), kExactSizeFirst, od, size);
    d.scheduleWall = pipeScheduleWall(static_cast<I64>(s.nozzleGroup), size, kNoForcedSchedule, before + step);
    if (d.scheduleWall < kNoScheduleWall) tn = d.scheduleWall - d.cn;
  }
  const Real nominal = tn + d.cn;
  word(area::kNozzleWall) = tn;
  s.tn = tn;
  s.tw = nominal;
  nz(rec::kThickness) = nominal;
  setNozzleCell(0, Cmptab::kThickness, nominal);
  setNozzleCell(0, Cmptab::kNozzleWallChanged, 1.0f);
  ++d.wallCount;
}

}  // namespace

void div2PadIteration(ReinforcementCall& a) {
  ReinforcementState& s = reinforcementState();
  Div2Work& d = s.div2;
  const EngineState& st = engine();
  const Real step = st.jobctl(Jobctl::kThicknessIncrement);
  const Real widthStep = st.jobctl(kPadWidthStep);
  const bool diameterGiven = a.padDiameter > 0.0f, thicknessGiven = d.givenThickness > 0.0f;
  for (I64 n = 0;; ++n) {
    if (n >= kIterationBound) {
      traceLine("K_REINF: the Division 2 pad iteration reached its bound of " + std::to_string(kIterationBound) +
                " steps; the last pad stands");
      return;
    }
    div2Evaluation(a);
    if (!d.failed || d.gaveUp || a.attachmentStatus == kStatusIntegral) return;
    Real te = word(area::kD2PadThickness), W = word(area::kD2PadWidth);
    if (diameterGiven) {
      if (thicknessGiven) return;
      te += step;
      if (te > d.LH1) {
        d.gaveUp = true;
        return;
      }
      d.padResult = te;
      d.padDiameter = 2.0f * W + d.Dn;
      word(area::kD2PadThickness) = te;
      continue;
    }
    if (!(te > 0.0f)) te = st.jobctl(kStartingPadThickness);
    d.padResult = te;  // a thickness fixed by the input is the result as well
    W += widthStep;
    d.padDiameter = 2.0f * W + d.Dn;
    word(area::kD2PadThickness) = te;
    word(area::kD2PadWidth) = W;
    if (d.padDiameter <= 2.0f * d.LR1 + d.Dn) continue;
    if (thicknessGiven || te + step > d.LH1) {
      // The pad can grow no further: it keeps the width and thickness last evaluated. (A
      // thickness fixed by the input ends here too: the wider pad adds nothing once LR is
      // reached.)
      d.gaveUp = true;
      W -= widthStep;
      d.padDiameter = 2.0f * W + d.Dn;
      word(area::kD2PadWidth) = W;
      return;
    }
    te += step;
    d.padResult = te;
    W = widthStep;
    d.padDiameter = 2.0f * W + d.Dn;
    word(area::kD2PadThickness) = te;
    word(area::kD2PadWidth) = W;
  }
}

void div2WallIteration(ReinforcementCall& a) {
  ReinforcementState& s = reinforcementState();
  Div2Work& d = s.div2;
  const bool only = checkOnly();
  for (I64 n = 0;; ++n) {
    if (n >= kIterationBound) {
      traceLine("K_REINF: the Division 2 wall iteration reached its bound of " + std::to_string(kIterationBound) +
                " steps; the last wall stands");
      break;
    }
    div2WallSteps(a);
    div2PadIteration(a);
    const Real Pmax = word(area::kDiv2Pmax);
    d.designFails = !only && (word(area::kD2LocalStress) > d.Sallow || d.P > Pmax ||
                              word(area::kD2SecondLocalStress) > d.S2 || d.P2 > word(area::kD2SecondPmax));
    if (!d.designFails) break;
    if (d.failed && d.P > Pmax && d.wallCount >= kWallIncrements) {
      wallIncrementsExhausted();
      return;
    }
    if (!s.noSchedule && d.scheduleWall < kNoScheduleWall) {
      raiseWall(a);
      if (d.P <= Pmax || d.wallCount < kWallIncrements) continue;
      wallIncrementsExhausted();
      return;
    }
    exhaustionWarnings();
    break;
  }
  if (!only && d.designFails) a.result(record::kFinalNominalWall) = word(area::kNozzleWall) + d.cn;
  if (only) exhaustionWarnings();
}

Stage division2Method(ReinforcementCall& a) {
  ReinforcementState& s = reinforcementState();
  if (!div2CoversPart(a.shell(rec::kPartType))) {
    s.div2Selection = 0;
    return Stage::kDone;
  }
  div2Preparation(a);
  div2WallIteration(a);
  return Stage::kDone;
}

}  // namespace durno::nozzle
