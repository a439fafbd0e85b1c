// Weld sizes, weld areas and weld strength of a nozzle opening: the fillet sizes of UW-16(d)
// for the weld sketch, the weld areas A41 (outer nozzle weld), A42 (outer pad weld) and A43
// (inner nozzle weld), the available-area sums, the two-weld check of sketches (i), (j), (k),
// and the UG-41 weld-strength paths without and with a pad, whose legs are raised at most three
// times per path when a path is weaker than its load.
#include <algorithm>
#include <cmath>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/units.hpp"
#include "materials/design_data.hpp"
#include "nozzles/nozzle_results.hpp"
#include "nozzles/reinforcement_steps.hpp"
#include "report/message_catalogue.hpp"

namespace durno::nozzle {

namespace {

constexpr double kMaxTminInches = 0.75;   // UW-16(d): tmin is at most 3/4 in
constexpr double kQuarterInch = 0.25;     // UW-16(d): tc is at most 1/4 in
constexpr double kThroatFactor = 0.7;     // throat of a fillet = 0.7 x its leg
constexpr double kPadThroatFactor = 0.5;  // UW-16(d): pad weld throat 0.5 tmin
constexpr double kTwoWeldFactor = 1.25;   // sketches (i), (j), (k): t1 + t2 at least 1.25 tmin
constexpr double kSqrt2 = 1.41421;
constexpr double kFilletShear = 0.49;     // UG-45 fillet weld in shear
constexpr double kGrooveTension = 0.74;   // groove weld in tension
constexpr double kWallShear = 0.7;        // nozzle wall in shear
constexpr double kShear = 0.6;            // 0.6 min(Sn, Sv)
constexpr I64 kAdjustments = 3;           // leg adjustments per path
constexpr Real kWholeNumber = 1.0f;
constexpr I64 kCodeG = 16;
constexpr double kPadZone = 0.75;        // a large opening counts the pad weld within 0.75 Dp

Real whole(double force) { return ROUNDUP(static_cast<Real>(std::isfinite(force) ? force : 0.0), 1.0f, kWholeNumber); }

// The shift of a nozzle's weld entries in CMPTAB.
I64 weldShift() {
  const I64 c = reinforcementState().component;
  return c >= Cmptab::kNozzleSmallFirst && c <= Cmptab::kNozzleSmallLast ? Cmptab::kNozzleShiftPlus30Small
                                                                         : Cmptab::kNozzleShiftPlus30;
}
bool smallNozzle() {
  const I64 c = reinforcementState().component;
  return c >= Cmptab::kNozzleSmallFirst && c <= Cmptab::kNozzleSmallLast;
}

// Area of a fillet of the leg less the part e beyond the limit normal to the wall.
double filletArea(double leg, double e, double ratio) { return (leg * leg - e * e) * ratio; }

}  // namespace

Real roundLeg(Real leg) {
  EngineState& st = engine();
  Real factor = st.jobctl(Jobctl::kStandardLengthFactor);
  if (!(factor > 0.0f)) factor = 1.0f;
  const Real step = st.jobctl(Jobctl::kLabelWeldLegStep) * factor;
  if (!(step > 0.0f) || !(leg > 0.0f)) return leg;
  return ROUNDUP(leg, 1.0f, step);
}

void weldsWithoutPad(ReinforcementCall& a) {
  ReinforcementState& s = reinforcementState();
  PadWork& p = s.pad;
  const double L = lengthFactor();
  const double cn = a.nozzle(rec::kCorrosionAllowance);
  const double wall = s.tw - cn;
  const double tMax = kMaxTminInches * L, quarter = kQuarterInch * L;

  p.A41 = p.A42 = p.A43 = 0.0f;
  p.innerLeg = 0.0f;
  double tmin = std::min({tMax, static_cast<double>(s.shellThicknessUsed) - a.shell(rec::kCorrosionAllowance), wall});
  put(area::kWeldTmin, tmin);
  put(area::kWeldPadThroat, tmin * kPadThroatFactor);
  double tminPadNozzle = 0.0;
  if (s.enteredPadThickness > 0.0f) {
    const double te = s.enteredPadThickness;
    tminPadNozzle = std::min({te, wall, tMax});
    tmin = std::min({te, static_cast<double>(s.t), tMax});
    put(area::kWeldTminPad, tmin);
    put(area::kWeldPadThroat, tmin * kPadThroatFactor);
  }
  p.tmin = static_cast<Real>(tmin);
  p.tminPadNozzle = static_cast<Real>(tminPadNozzle);

  // Throat requirement by sketch.
  double throat = kThroatFactor * tmin;
  double throatForTc = throat;
  if (isSketch(s, "(s)")) {
    throat = kThroatFactor * std::min(static_cast<double>(s.ti), static_cast<double>(s.t));
    put(area::kWeldOuterThroatCopy, throat);
  } else if (isSketch(s, "(h)")) {
    throat = throatForTc = kThroatFactor * tminPadNozzle;
  } else if (isSketch(s, "(q)")) {
    throat = throatForTc = std::min(kThroatFactor * tminPadNozzle, kThroatFactor * word(area::kWeldTmin));
  }
  put(area::kWeldThroatRequired, throat);
  put(area::kWeldLegOfThroat, throat / kThroatFactor);
  put(area::kWeldQuarterInch, quarter);
  const double tc = std::min(quarter, throatForTc);
  put(area::kWeldTc, tc);
  double leg = tc / kThroatFactor;

  // Entered outer legs replace the computed one.
  const Real entered = nozzleCell(weldShift(), Cmptab::kNozzleOuterLeg);
  p.enteredLeg = entered > 0.0f;
  if (entered > 0.0f) {
    leg = entered;
    const Real override = nozzleCell(weldShift(), Cmptab::kNozzleLegOverride);
    if (override > 0.0f) leg = override;
  }
  // An outer leg the job gives is the leg, as given: neither rounded nor raised.
  const Real givenLeg = a.result(record::kOuterNozzleLeg);
  const bool keepLeg = givenLeg > 0.0f;
  p.givenLeg = keepLeg;
  if (keepLeg) {
    leg = givenLeg;
    p.enteredLeg = true;
  } else {
    leg = roundLeg(static_cast<Real>(leg));
  }

  // Two welds of sketches (i), (j), (k).
  if (s.twoWeld) {
    put(area::kTwoWeldTc, tc);
    put(area::kTwoWeldTcCopy, tc);
    put(area::kTwoWeldRequired, kTwoWeldFactor * tmin);
    const bool sketchJ = isSketch(s, "(j)");
    double leg1 = roundLeg(static_cast<Real>(tc / kThroatFactor));
    double leg2 = roundLeg(static_cast<Real>(sketchJ ? tc : tc / kThroatFactor));
    const Real enteredLeg1 = a.result(record::kOuterNozzleLeg);
    const Real enteredLeg2 = a.result(record::kInnerLeg);
    if (enteredLeg1 > 0.0f) leg1 = enteredLeg1;
    if (enteredLeg2 > 0.0f) leg2 = enteredLeg2;
    const double t1 = kThroatFactor * leg1;
    double t2 = sketchJ ? leg2 : kThroatFactor * leg2 - cn;
    if (enteredLeg2 == 0.0f && t2 < tc) {
      t2 = tc;
      leg2 = (tc + cn) / kThroatFactor;
    }
    put(area::kTwoWeldT1, t1);
    put(area::kTwoWeldT2, t2);
    put(area::kTwoWeldLeg1, leg1);
    put(area::kTwoWeldLeg2, leg2);
    put(area::kTwoWeldSum, t1 + t2);
    if ((t1 < tc || t2 < tc || t1 + t2 < kTwoWeldFactor * tmin) && !s.quiet) {
      MSGREG(msg::kTwoWeldSizes, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    }
  }
  put(area::kWeldOuterThroat, kThroatFactor * leg);
  put(area::kWeldOuterThroatCopy, kThroatFactor * leg);

  // Inner weld of an inward projection.
  const double hLimit = s.hLimit;
  if (s.h > 0.0f) {
    const double tminInner = std::min({tMax, static_cast<double>(s.t), std::max(0.0, static_cast<double>(s.ti))});
    double inner = kSqrt2 * std::min(kThroatFactor * tminInner, quarter);
    inner = std::max(inner, static_cast<double>(s.minimumOuterLeg));
    inner = std::min(inner, static_cast<double>(s.h));
    inner = roundLeg(static_cast<Real>(inner));
    const Real enteredInner = a.result(record::kInnerLeg);
    if (enteredInner > 0.0f) inner = enteredInner - kSqrt2 * s.innerWeldAllowance;
    const double e = inner > hLimit ? inner - hLimit : 0.0;
    p.innerLeg = static_cast<Real>(inner);
    p.A43 = static_cast<Real>(std::max(0.0, filletArea(inner, e, s.fr2)));
  }

  // The outer leg raised to the minimum of an outer-weld suggestion.
  if (!keepLeg && s.minimumOuterLeg > leg) leg = s.minimumOuterLeg;
  if (!keepLeg) leg = roundLeg(static_cast<Real>(leg));
  p.leg = static_cast<Real>(leg);
  put(area::kWeldLeg, leg);
  if (leg > 0.0) {
    const double e = leg > hLimit ? leg - hLimit : 0.0;
    p.A41 = static_cast<Real>(filletArea(leg, e, s.fr2));
  }
  put(area::kA41, p.A41);
  put(area::kA42, p.A42);
  put(area::kA43, p.A43);
}

void weldsWithPad(ReinforcementCall& a) {
  EngineState& st = engine();
  ReinforcementState& s = reinforcementState();
  PadWork& p = s.pad;
  const double L = lengthFactor();
  const double cn = a.nozzle(rec::kCorrosionAllowance);
  const double wall = s.tw - cn;
  const double tMax = kMaxTminInches * L, quarter = kQuarterInch * L;
  const double te = p.te;
  const double hLimit = s.hLimit;

  if (te > 0.0) {
    p.tminPadNozzle = static_cast<Real>(std::min({te, wall, tMax}));
    p.tmin = static_cast<Real>(std::min({te, static_cast<double>(s.t), tMax}));
    put(area::kWeldTminPad, p.tmin);
    if (s.attachmentCode == 0) s.sketch.assign("(h)");
  }
  put(area::kWeldTmin, std::min({tMax, static_cast<double>(s.t), wall}));
  if (isSketch(s, "(h)")) {
    put(area::kWeldThroatRequired, kThroatFactor * p.tminPadNozzle);
  } else if (isSketch(s, "(q)")) {
    put(area::kWeldThroatRequired, std::min(kThroatFactor * p.tminPadNozzle, kThroatFactor * word(area::kWeldTmin)));
  }
  put(area::kWeldLegOfThroat, word(area::kWeldThroatRequired) / kThroatFactor);
  const double tcPad = std::min(static_cast<double>(word(area::kWeldThroatRequired)), quarter);
  double legNp = isSketch(s, "(h)") ? word(area::kWeldLegOfThroat) : tcPad / kThroatFactor;
  legNp = roundLeg(static_cast<Real>(legNp));
  p.givenNozzlePadLeg = a.result(record::kNozzlePadLeg) > 0.0f;
  if (p.givenNozzlePadLeg) legNp = a.result(record::kNozzlePadLeg);
  const Real tableLeg = nozzleCell(Cmptab::kNozzleShiftPlus30, Cmptab::kNozzleLegOverride);
  if (tableLeg > 0.0f) legNp = tableLeg;
  if (smallNozzle() && nozzleCell(weldShift(), Cmptab::kNozzleOuterPadLeg151) > 0.0f) {
    legNp = nozzleCell(weldShift(), Cmptab::kNozzleOuterLeg);
  }
  if (s.attachmentCode == kCodeG) legNp = 0.0;

  // The part of the nozzle-to-pad weld beyond the limit normal to the wall.
  double e = 0.0;
  if (legNp + te > hLimit) e = legNp + te - hLimit;
  if (te > hLimit) e = legNp;
  const double ratio = !s.padThicknessEntered && !s.padDiameterEntered ? s.fr2 : s.fr3;
  p.nozzlePadLeg = static_cast<Real>(legNp);
  p.A41 = static_cast<Real>(std::max(0.0, filletArea(legNp, e, ratio)));

  // Inner weld.
  if (s.h > 0.0f) {
    double inner = std::min({tMax, static_cast<double>(s.t), std::max(0.0, static_cast<double>(s.ti))});
    inner = roundLeg(static_cast<Real>(inner));
    const Real enteredInner = a.result(record::kInnerLeg);
    if (enteredInner > 0.0f) inner = enteredInner - kSqrt2 * s.innerWeldAllowance;
    p.innerLeg = static_cast<Real>(inner);
    p.A43 = static_cast<Real>(std::max(0.0, inner * inner * static_cast<double>(s.fr2)));
  }

  // Outer pad weld.
  put(area::kWeldPadThroat, p.tmin * kPadThroatFactor);
  double padLeg = roundLeg(static_cast<Real>(p.tmin * kPadThroatFactor / kThroatFactor));
  const Real tablePadLeg = nozzleCell(Cmptab::kNozzleShiftPlus30, Cmptab::kNozzlePadLegEntered);
  if (tablePadLeg > 0.0f) a.result(record::kOuterPadLeg) = tablePadLeg;
  if (smallNozzle()) {
    const Real small = nozzleCell(weldShift(), Cmptab::kNozzleOuterPadLeg151);
    if (small > 0.0f) a.result(record::kOuterPadLeg) = small;
  }
  if (a.result(record::kOuterPadLeg) > 0.0f) padLeg = a.result(record::kOuterPadLeg);
  p.givenPadLeg = a.result(record::kOuterPadLeg) > 0.0f && !(tablePadLeg > 0.0f);
  p.padLegBeyond = -1.0f;
  double A42 = padLeg * padLeg * s.fr4;
  const double X = s.X, DpEntered = s.padDiameterEntered ? a.padDiameter : 0.0;
  if (s.padDiameterEntered && DpEntered >= 2.0 * X) {
    A42 = 0.0;
  } else if (s.padDiameterEntered && DpEntered > 2.0 * (X - padLeg) && DpEntered < 2.0 * X &&
             st.jobctl(Jobctl::kLabelPadEdgeRule) <= 1.0f) {
    // Only the part of the pad weld inside the limit counts.
    const double inside = (2.0 * X - DpEntered) / 2.0;
    A42 = (padLeg * padLeg - (padLeg - inside) * (padLeg - inside)) * s.fr4;
    p.padLegBeyond = static_cast<Real>(padLeg - inside);
  }
  if (s.largeOpening && s.padDiameterEntered && kPadZone * DpEntered > word(area::kPadDiameterTwoThirds)) A42 = 0.0;
  if (s.attachmentCode == kCodeG) {
    p.A41 = static_cast<Real>(legNp * legNp * s.fr3);
    A42 = 0.0;
    padLeg = 0.0;
  }
  p.padLeg = static_cast<Real>(padLeg);
  p.A42 = static_cast<Real>(std::max(0.0, A42));
  put(area::kWeldPadLeg, padLeg);
  put(area::kA41, p.A41);
  put(area::kA42, p.A42);
  put(area::kA43, p.A43);
}

void availableSums(ReinforcementCall& /*a*/) {
  ReinforcementState& s = reinforcementState();
  PadWork& p = s.pad;
  const double A3 = word(area::kA3);
  const double A4 = static_cast<double>(p.A41) + p.A42 + p.A43;
  put(area::kA4, A4);
  const double A2 = word(area::kA2);
  p.available = static_cast<Real>(word(area::kA1) + A2 + A3 + A4);
  p.availableTwoThirds = static_cast<Real>(word(area::kLargeOpeningA1) + A2 + A3 + A4);
  const double extTwoThirdsA1 = std::max(word(area::kExtTwoThirdsA1), word(area::kExtA1Second));
  p.availableExtTwoThirds = static_cast<Real>(extTwoThirdsA1 + word(area::kExtA2) + A3 + A4);
  p.availableOffCentre = static_cast<Real>(word(area::kOffCentreA1) + word(area::kOffCentreA2) + A3 + A4);
  p.availableExt = static_cast<Real>(word(area::kExtA1) + word(area::kExtA2) + A3 + A4);
  p.availableExtOffCentre = static_cast<Real>(word(area::kExtOffCentreA1) + word(area::kExtA2) + A3 + A4);
  if (s.mode == 1 || s.mode == 2) {
    p.available = p.availableTwoThirds = p.availableExtTwoThirds = 0.0f;
    p.availableOffCentre = p.availableExt = p.availableExtOffCentre = 0.0f;
  }
}

Real ug41Load(const ReinforcementCall& a) {
  const ReinforcementState& s = reinforcementState();
  const double A1 = word(area::kA1);
  double W = s.Sv * (s.requiredGoverning - A1);
  if (!s.abutting) W += s.Sv * 2.0 * s.tn * s.fr1 * (a.shellEfficiency * s.t - s.F * s.tr);
  if (!std::isfinite(W) || W < 0.0) W = 0.0;
  return static_cast<Real>(W);
}

void ug41WithoutPad(ReinforcementCall& a) {
  ReinforcementState& s = reinforcementState();
  PadWork& p = s.pad;
  WeldStrength& g = p.ug41;
  const double Do = a.nozzle(rec::kOutsideDiameter);
  const bool checked = !isSketch(s, "(c)") && s.adequacy != Adequacy::kAdequate &&
                       (p.te > 0.0f || s.enteredPadThickness > 0.0f);
  const double Sw = std::min(s.Sn, s.Sv);
  // Each pass of the loop adjusts one leg and raises one counter; four counters of three.
  for (int pass = 0; pass <= 2 * kAdjustments + 1; ++pass) {
    g = WeldStrength{};
    g.W = ug41Load(a);
    g.filletStress = static_cast<Real>(kFilletShear * Sw);
    g.grooveStress = static_cast<Real>(kGrooveTension * Sw);
    g.wallStress = static_cast<Real>(kWallShear * s.Sn);
    g.shearStress = static_cast<Real>(kShear * Sw);
    const double leg = p.leg;
    // The groove strength takes the fillet leg as its depth (conservative beside t).
    g.S41 = whole(units::kHalfPiTwoDigits * Do * leg * g.filletStress);
    g.wall = whole(units::kHalfPiTwoDigits * (Do - s.tn) * s.tn * g.wallStress);
    g.groove = whole(units::kHalfPiTwoDigits * Do * leg * g.grooveStress);
    g.path11 = g.wall + g.S41;
    g.path22 = g.S41 + g.groove;
    if (isSketch(s, "(i)")) {
      g.path22 = 2.0f * g.S41;
      g.groove = 0.0f;
    }
    if (!checked) return;
    if (g.path11 <= g.W) {
      if (p.enteredLeg && !s.quiet) MSGREG(msg::kNozzleWeldPathWeak, 0, 0, 0, g.path11, g.W, 0.0f, 0.0f);
      if (!p.givenLeg && ++p.counters[0] <= kAdjustments) {
        if (g.S41 > 0.0f) p.leg = roundLeg(static_cast<Real>(leg * (g.W - g.path11 + g.S41) / g.S41));
        put(area::kWeldLeg, p.leg);
        continue;
      }
    }
    if (g.path22 > g.W) return;
    if (p.enteredLeg && !s.quiet) MSGREG(msg::kNozzleWeldPathWeak, 0, 0, 0, g.path22, g.W, 0.0f, 0.0f);
    if (p.givenLeg || ++p.counters[1] > kAdjustments) return;
    if (g.W > 0.0f && g.path22 > 0.0f) p.leg = roundLeg(static_cast<Real>(leg * g.W / g.path22));
    put(area::kWeldLeg, p.leg);
  }
}

void ug41WithPad(ReinforcementCall& a) {
  ReinforcementState& s = reinforcementState();
  PadWork& p = s.pad;
  WeldStrength& g = p.ug41;
  const double Do = a.nozzle(rec::kOutsideDiameter);
  const double te = p.te, t = s.t, tn = s.tn, Sv = s.Sv;
  const Real W = ug41Load(a);
  const bool padLegEntered = nozzleCell(Cmptab::kNozzleShiftPlus30, Cmptab::kNozzlePadLegEntered) > 0.0f;
  auto raiseLongLeg = [&] {
    if (te > 0.0 && p.padLeg > te && !s.quiet) MSGREG(msg::kNozzleWeldLegTooLong, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
  };
  auto padWeldArea = [&] {
    p.A42 = p.padAtLimit ? 0.0f : static_cast<Real>(p.padLeg * p.padLeg * s.fr4);
  };
  // Each pass adjusts one leg and raises one of the four counters of three adjustments.
  for (int pass = 0; pass <= 4 * kAdjustments; ++pass) {
    g = WeldStrength{};
    g.withPad = true;
    g.W = W;
    const double Snp = std::min(s.Sp, s.Sn), Spv = std::min(s.Sp, s.Sv), Snv = std::min(s.Sn, s.Sv);
    g.filletStress = static_cast<Real>(kFilletShear * Snp);
    g.padFilletStress = static_cast<Real>(kFilletShear * Spv);
    g.grooveStress = static_cast<Real>(kGrooveTension * Snv);
    g.wallStress = static_cast<Real>(kWallShear * s.Sn);
    g.shearStress = static_cast<Real>(kShear * Snv);
    const double legNp = p.nozzlePadLeg;
    g.S41 = whole(units::kHalfPiTwoDigits * Do * legNp * g.filletStress);
    g.wall = whole(units::kHalfPiTwoDigits * (Do - tn) * tn * g.wallStress);
    g.groove = whole(units::kHalfPiTwoDigits * Do * (isSketch(s, "(q)") ? legNp : t) * g.grooveStress);
    g.padGroove = whole(units::kHalfPiTwoDigits * Do * te * g.grooveStress);
    g.S42 = whole(units::kHalfPiTwoDigits * (p.Wp + Do) * p.padLeg * g.padFilletStress);
    g.path11 = g.wall + g.S42;
    g.path22 = g.S41 + g.groove;
    if (isSketch(s, "(a-1)(c)")) g.path22 += g.padGroove;
    if (isSketch(s, "(q)")) g.path22 += g.groove;
    if (isSketch(s, "(i)")) {
      g.groove = 0.0f;
      g.path22 = 2.0f * g.S41;
    }
    g.path33 = s.abutting ? 0.0f : g.groove + g.S42;
    g.padLoad = static_cast<Real>(te * p.Wp * s.Sp);

    const double A2 = word(area::kA2), A3 = word(area::kA3);
    const double wallTerm = 2.0 * tn * t * s.fr1;
    const double W11 = (p.A5 + A2 + p.A41 + p.A42) * Sv;
    // A given leg is kept: its weak path is reported once and the checks go on.
    auto keepGiven = [&](bool given, std::size_t counter, Real strength, double load) {
      if (!given) return false;
      if (!s.quiet) MSGREG(msg::kNozzleWeldPathWeak, 0, 0, 0, strength, static_cast<Real>(load), 0.0f, 0.0f);
      p.counters[counter] = kAdjustments;
      return true;
    };
    if (std::min<double>(W11, W) >= g.path11 && p.counters[0] < kAdjustments &&
        !keepGiven(p.givenPadLeg, 0, g.path11, std::min<double>(W11, W))) {
      ++p.counters[0];
      if (g.S42 > 0.0f) p.padLeg = static_cast<Real>(p.padLeg * (W - g.path11 + g.S42) / g.S42);
      padWeldArea();
      raiseLongLeg();
      continue;
    }
    const double W22 = s.abutting ? (A2 + p.A41) * Sv : (A2 + A3 + p.A41 + p.A43 + wallTerm) * Sv;
    if (std::min<double>(W22, W) >= g.path22 && p.counters[1] < kAdjustments &&
        !keepGiven(p.givenNozzlePadLeg, 1, g.path22, std::min<double>(W22, W))) {
      ++p.counters[1];
      if (g.S41 > 0.0f) p.nozzlePadLeg = roundLeg(static_cast<Real>(legNp * (W - g.path22 + g.S41) / g.S41));
      p.A41 = static_cast<Real>(p.nozzlePadLeg * p.nozzlePadLeg * s.fr3);
      if (p.nozzlePadLeg > p.Wp / 2.0f && !s.quiet) MSGREG(msg::kNozzleWeldLegTooLong, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
      continue;
    }
    double bound33 = std::min<double>((A2 + A3 + p.A5 + p.A41 + p.A42 + p.A43 + wallTerm) * Sv, W);
    if (s.abutting) {
      put(area::kWeldOuterThroatCopy, 0.0);
      bound33 = 0.0;
    }
    if (g.path33 > 0.0f && g.path33 <= bound33 && p.counters[2] < kAdjustments &&
        !keepGiven(p.givenPadLeg, 2, g.path33, bound33)) {
      ++p.counters[2];
      if (g.S42 > 0.0f) p.padLeg = roundLeg(static_cast<Real>(p.padLeg * (W - g.path33 + g.S42) / g.S42));
      padWeldArea();
      raiseLongLeg();
      continue;
    }
    // The pad weld against the load the pad carries.
    if (g.S42 > g.padLoad) break;
    if (++p.counters[3] > kAdjustments) break;
    if (g.S42 > 0.0f && !padLegEntered && !p.givenPadLeg) {
      p.padLeg = static_cast<Real>(p.padLeg * g.padLoad / g.S42);
    } else if ((padLegEntered || p.givenPadLeg) && !s.quiet) {
      MSGREG(msg::kNozzleWeldPathWeak, 0, 0, 0, g.S42, g.padLoad, 0.0f, 0.0f);
    }
    if (p.givenPadLeg) break;
    p.padLeg = roundLeg(p.padLeg);
    padWeldArea();
    if (s.largeOpening && s.padDiameterEntered && kPadZone * a.padDiameter > word(area::kPadDiameterTwoThirds)) p.A42 = 0.0f;
    raiseLongLeg();
  }
  put(area::kWeldPadLeg, p.padLeg);
  put(area::kA41, p.A41);
  put(area::kA42, p.A42);
}

}  // namespace durno::nozzle
