#include "shells/torispherical_search.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/trace.hpp"
#include "materials/design_data.hpp"
#include "report/message_catalogue.hpp"
#include "shells/head_thickness.hpp"
#include "shells/pressure_formulas.hpp"
#include "shells/shell_support.hpp"

namespace durno::shells {

namespace {

// Counted steps of one phase; after them the phase ends with the last thickness (limit 202).
constexpr I64 kStepLimit = 192;
// Passes of one phase, the steps back down with a raised radiography grade included: a bound
// for a design pressure that every thickness exceeds (a pressure of 0 or less with a raised
// grade would otherwise walk the thickness down for ever).
constexpr int kPassLimit = 2 * kStepLimit + 8;

bool isHead(I64 n) { return n >= Component::kFrontHead && n <= Component::kShellCover; }

// Appendix 1-4(d) allowable pressure of the trial thickness (the head-thickness service in its
// rating mode): net thickness t - c - argument 24, efficiency Et and factor Mt.
Real allowablePressure(HeadDesignWork& w, Real t) {
  Real od = w.insideDiameter > 0 ? 0.0f : w.od;
  Real K = w.K;
  Real pa = 0.0f, fa = 0.0f, t2 = 0.0f;
  K_SEMITK(t - w.c - w.further, od, w.corrodedId, w.S, w.Et, w.c, w.Mt, K, part_type::kToriRatingMode, w.further,
           0.0f, w.Lc, w.Lt, w.rc, pa, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, fa, w.graphite, 0.0f, t2);
  return pa;
}

// The end of a phase: the required thickness of the phase, with its cladding share.
void endPhase(HeadDesignWork& w, Real& t) {
  Real od = w.insideDiameter > 0 ? 0.0f : w.od;
  Real K = w.K;
  w.tr = headThickness(w, part_type::kTorispherical, od, w.corrodedId, w.S, w.Et, w.Mt, K, w.Lc, w.Lt, w.rc);
  w.tr += claddingAllowance(w);
  if (w.designCode == 1.0f && w.cladThickness > 0 && t < w.tr) t = w.tr;
  const bool div2Code = w.designCode == 2.0f;
  if (w.phase == 1) w.sphere = div2Code ? 0.0f : w.tr;  // the crown thickness (M = 1, E = 1)
  if (w.phase == 2) w.tE1 = div2Code ? 0.0f : w.tr;     // the seamless head (E = 1)
  w.stepCount = 0;
  ++w.phase;
  if (w.phase == 3) t = w.tm;
  if (w.phase == 4) w.rt = w.enteredRt;
}

}  // namespace

void torisphericalGeometry(HeadDesignWork& w, Real t, bool warn204, bool keepCrown) {
  EngineState& st = engine();
  const I64 n = w.component;
  const double t3 = w.enteredThickness > 0 ? 3.0 * w.enteredThickness : 3.0 * t;
  if (w.insideDiameter > 0) {
    // Inside basis: the radii follow the outside diameter of this thickness.
    const double Do = static_cast<double>(w.insideDiameter) + 2.0 * t;
    const double basis = st.cmptab.get(n + 3, Cmptab::kDiameterBasis) > 0 && isHead(n)
                             ? static_cast<double>(st.cmptab.get(n + 3, Cmptab::kDiameterBasis))
                             : Do;
    double r = st.jobctl(Jobctl::kDefaultKnucklePercent) / 100.0 * Do;
    if (w.knucklePercent > 0) {
      if (warn204 && w.knucklePercent < st.jobctl(Jobctl::kDefaultKnucklePercent)) {
        MSGREG(msg::kKnuckleBelowDefault, 0, 0, 0, w.knucklePercent, 0.0f, 0.0f, 0.0f);
      }
      r = w.knucklePercent / 100.0 * basis;
    }
    if (isHead(n) && st.cmptab.get(n + 23, Cmptab::kEnteredKnuckleRadius) > 0)
      r = st.cmptab.get(n + 23, Cmptab::kEnteredKnuckleRadius);
    double L = st.jobctl(Jobctl::kDefaultCrownPercent) / 100.0 * Do;
    if (w.crownPercent > 0) L = w.crownPercent / 100.0 * basis;
    if (isHead(n) && st.cmptab.get(n + 23, Cmptab::kEnteredCrownRadius) > 0)
      L = st.cmptab.get(n + 23, Cmptab::kEnteredCrownRadius);
    w.r = static_cast<Real>(r);
    w.L = static_cast<Real>(L);
  }
  // The knuckle radius used: at least three times the thickness.
  Real ru = static_cast<Real>(std::max(t3, static_cast<double>(w.r)));
  if (w.knucklePercent > 0 && w.r < ru) {
    MSGREG(msg::kKnuckleBelowThreeT, 0, 0, 0, ru, 0.0f, 0.0f, 0.0f);
  }
  if (!(w.knucklePercent > 0)) ru = ROUNDUP(ru, 1.0f, st.jobctl(Jobctl::kThicknessIncrement));
  w.ru = ru;
  const bool enteredCrown = isHead(n) && st.cmptab.get(n + 23, Cmptab::kEnteredCrownRadius) > 0;
  if (!keepCrown || w.crownPercent > 0 || enteredCrown) w.Lc = w.L + w.c;
  w.rc = w.ru + w.c;
  w.M = static_cast<Real>((3.0 + std::sqrt(static_cast<double>(w.Lc) / w.rc)) / 4.0);
  w.Lt = w.L + t;
}

void torisphericalSearch(HeadDesignWork& w, int firstPhase, Real start) {
  const Real inc = engine().jobctl(Jobctl::kThicknessIncrement);
  const bool div2Code = w.designCode == 2.0f;
  Real t = firstPhase == 4 ? start : w.tm;
  w.phase = firstPhase == 4 ? 4 : 1;
  w.stepCount = 0;
  int passes = 0;
  while (w.phase <= 4) {
    if (w.phase == 4) t = ROUG(t, 1.0f, w.material);
    torisphericalGeometry(w, t, true, false);

    // A thickness beyond the full-radiography limit raises the grade (and so the efficiency).
    if (w.fullRadThickness < t - 0.0001f && w.rt != 3.0f && w.fullEfficiency != 1.0f) {
      raiseRadiographyGrade(w);
      w.raisedGrade = true;
    }
    if (!(w.enteredE > 0)) askJointEfficiency(w);

    if (w.phase <= 2) {
      w.Et = 1.0f;
      if (!div2Code) w.E = 1.0f;
      w.raisedGrade = false;
      w.Mt = w.phase == 1 ? 1.0f : w.M;
    } else {
      w.Mt = w.M;
      w.Et = w.enteredE > 0 ? w.enteredE : w.E;
    }

    const Real pa = allowablePressure(w, t);
    bool phaseDone = false;
    if (w.phase == 4) {
      // The rounded thickness with the radiography grade it really needs must carry P: the
      // entered grade restored here may give a lower efficiency than the one phase 3 ended
      // with, so the rounded phase goes on to the next plate thickness while it falls short.
      ++w.stepCount;
      if (!(pa < w.P)) {
        phaseDone = true;
      } else if (w.stepCount > kStepLimit) {
        MSGREG(msg::kTooManySteps, 0, 0, 0, t, 0.0f, 0.0f, 0.0f);
        traceLine("K_BCOVX: torispherical search phase 4 stopped after " + std::to_string(kStepLimit) +
                  " steps at t=" + fixedField(t, 12, 4));
        phaseDone = true;
      } else {
        t += inc;
      }
    } else if (w.raisedGrade && pa > w.P) {
      // The better efficiency may carry a thinner wall: try one increment down.
      t -= inc;
      --w.stepCount;
    } else {
      w.raisedGrade = false;
      ++w.stepCount;
      if (pa >= w.P) {
        phaseDone = true;
      } else if (w.stepCount > kStepLimit) {
        MSGREG(msg::kTooManySteps, 0, 0, 0, t, 0.0f, 0.0f, 0.0f);
        traceLine("K_BCOVX: torispherical search phase " + std::to_string(w.phase) + " stopped after " +
                  std::to_string(kStepLimit) + " steps at t=" + fixedField(t, 12, 4) + " (Pa " +
                  fixedField(pa, 12, 4) + " below P " + fixedField(w.P, 12, 4) + ")");
        phaseDone = true;
      } else {
        t += inc;
      }
    }
    if (!phaseDone && ++passes > kPassLimit) {
      MSGREG(msg::kTooManySteps, 0, 0, 0, t, 0.0f, 0.0f, 0.0f);
      traceLine("K_BCOVX: torispherical search phase " + std::to_string(w.phase) + " stopped after " +
                std::to_string(kPassLimit) + " passes at t=" + fixedField(t, 12, 4));
      phaseDone = true;
    }
    if (phaseDone) {
      passes = 0;
      endPhase(w, t);
    }
  }
  // The phases searched with E = 1; the design goes on with the efficiency of the last phase.
  w.E = w.Et;
  w.t = t;
}

}  // namespace durno::shells
