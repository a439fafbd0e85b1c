// Adequacy, exemption and pad design of a nozzle opening: the UG-36(c)(3) exemption, the
// adequacy decision of the area balance, the shortfall, the reinforcing pad grown first in
// thickness and then in diameter, the outer-weld suggestion in place of a pad, the pad material
// replacement for the pad thickness, the neck-wall step of a plate-made nozzle, and for a large
// opening in a cylinder the Appendix 1-7 check with its pad growth. These steps decide where the
// calculation's machine goes next (restart points A to D, the end of the pass).
#include <algorithm>
#include <cmath>
#include <limits>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/matprop.hpp"
#include "frame/trace.hpp"
#include "frame/units.hpp"
#include "materials/design_data.hpp"
#include "materials/prop.hpp"
#include "nozzles/large_opening.hpp"
#include "nozzles/nozzle_results.hpp"
#include "nozzles/reinforcement_steps.hpp"
#include "report/message_catalogue.hpp"

namespace durno::nozzle {

namespace {

constexpr double kExemptThicknessUs = 0.375001;  // UG-36(c)(3): 3/8 in
constexpr double kExemptThicknessSi = 10.1;      // mm, in SI and metric jobs
constexpr double kExemptThinShell = 3.5001;      // in: openings up to 3 1/2 in finished size
constexpr double kExemptThickShell = 2.375001;   // in: openings up to 2 3/8 in
constexpr double kTwoThirdsTarget = 0.6666;      // two-thirds target of the pad thickness need
constexpr double kWidthTolerance = 0.001;
constexpr double kDefaultCapFactor = 2.0;
constexpr Real kPadEdgeRuleLimit = 2.0f;         // label 147 = 2: the pad edge always counted within 2X
constexpr Real kPadAsShell = 1.0f;               // label 52 = 1: the pad as thick as the shell
constexpr Real kThreeQuarters = 0.75f;           // the off-centre pad counted over 0.75 of its dimension

Real thicknessStep() { return engine().jobctl(Jobctl::kThicknessIncrement); }
Real roundDown(Real v, Real step) { return step > 0.0f ? ROUNDUP(v, -1.0f, step) : v; }
Real roundUp(Real v, Real step) { return step > 0.0f ? ROUNDUP(v, 1.0f, step) : v; }
bool offCentre(const ReinforcementCall& a) { return a.offset > 0.0f && !reinforcementState().flat; }

// The A1 form of a large opening within X/2 of the axis.
double a1WithinHalfX(const ReinforcementCall& a) {
  const ReinforcementState& s = reinforcementState();
  const double w = a.shellEfficiency * s.t - s.tr;
  return w * s.X / 2.0 - 2.0 * s.tn * w * (1.0 - s.fr1);
}

// The largest of the area shortfalls, each made non-negative when asked, and for a large
// opening the two-thirds differences.
double shortfall(bool nonNegative, bool twoThirds) {
  const ReinforcementState& s = reinforcementState();
  const PadWork& p = s.pad;
  double gaps[] = {s.required - p.available, s.requiredOffCentre - p.availableOffCentre,
                   s.requiredExternal - p.availableExt, s.requiredExternalOffCentre - p.availableExtOffCentre,
                   -std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
  if (s.dh <= 0.0f) gaps[1] = gaps[3] = -std::numeric_limits<double>::infinity();
  if (twoThirds) {
    gaps[4] = s.requiredTwoThirds - p.availableTwoThirds;
    gaps[5] = word(area::kExtTwoThirdsRequired) - p.availableExtTwoThirds;
  }
  double worst = -std::numeric_limits<double>::infinity();
  for (double g : gaps) worst = std::max(worst, nonNegative ? std::max(0.0, g) : g);
  const double factor = word(area::kPadFactor) > 0.0f ? word(area::kPadFactor) : 1.0;
  return std::isfinite(worst) ? worst / factor : 0.0;
}

bool allAdequate() {
  const ReinforcementState& s = reinforcementState();
  const PadWork& p = s.pad;
  return p.available >= s.required && p.availableExt >= s.requiredExternal &&
         p.availableOffCentre >= s.requiredOffCentre && p.availableExtOffCentre >= s.requiredExternalOffCentre;
}

Stage afterWeldStrength(ReinforcementCall& a);
Stage padIteration(ReinforcementCall& a, bool fromWidth);
Stage padSizeLoop(ReinforcementCall& a);

// Step 6: the route of an exempt, adequate or unpadded opening.
Stage route(ReinforcementCall& a);

// Step 7 on: shortfall and the start of the pad iteration.
Stage shortfallStep(ReinforcementCall& a) {
  ReinforcementState& s = reinforcementState();
  PadWork& p = s.pad;
  if (offCentre(a) && !s.offCentreSecondPass) {
    s.offCentreSecondPass = true;
    s.Fh = 1.0f;
    p.resume = PadResume::kFresh;
    return Stage::kPlane;
  }
  p.S = static_cast<Real>(shortfall(false, false));
  if (p.S > 0.0f && a.attachmentStatus == kStatusIntegral) return neckWallStep(a);
  const Real DpEntered = s.padDiameterEntered ? a.padDiameter : 0.0f;
  if (DpEntered > 0.0f && DpEntered <= 2.0f * s.X) p.enteredWidth = DpEntered - a.nozzle(rec::kOutsideDiameter);
  if (s.largeOpening) p.S = static_cast<Real>(shortfall(false, true));
  enteredPadCheck();

  // First trial thickness.
  EngineState& st = engine();
  Real factor = st.jobctl(Jobctl::kStandardLengthFactor);
  if (!(factor > 0.0f)) factor = 1.0f;
  Real te = thicknessStep();
  const Real standard = st.jobctl(Jobctl::kLabelStandardPadThickness) * factor;
  if (standard < s.hLimit) te = standard;
  if (te > 0.0f) te = ROUG(te, 1.0f, a.padMaterial);
  te = std::max(te, 0.0f);
  if (st.jobctl(Jobctl::kLabelPadThicknessRule) == kPadAsShell) te = s.shellThicknessUsed;
  if (a.padThickness > 0.0f) te = std::min(a.padThickness, s.hLimit);
  p.te = p.tePrev = te;
  p.resume = PadResume::kIteration;
  p.inIteration = true;
  return Stage::kPadGrowth;
}

Stage route(ReinforcementCall& a) {
  ReinforcementState& s = reinforcementState();
  if ((s.adequacy == Adequacy::kAdequate && a.attachmentStatus == kStatusIntegral) || s.suggestionUsed ||
      !s.padDiameterEntered || !s.padThicknessEntered) {
    ug41WithoutPad(a);
    return afterWeldStrength(a);
  }
  return shortfallStep(a);
}

// Steps 1-5: exemption and the adequacy decision of a plane pass.
Stage adequacy(ReinforcementCall& a) {
  EngineState& st = engine();
  ReinforcementState& s = reinforcementState();
  PadWork& p = s.pad;
  if (!s.largeOpening) {
    setNozzleCell(Cmptab::kNozzleShiftPlus30, Cmptab::kNozzleAdequateMark, 1.0f);
    const Real opening = s.dh > 0.0f ? s.dh
                         : a.nozzle(rec::kCorrodedInsideDiameter) > 0.0f ? a.nozzle(rec::kCorrodedInsideDiameter)
                                                                         : a.nozzle(rec::kOutsideDiameter);
    const bool si = st.jobctl(Jobctl::kUnitSystem) > 1.0f;
    if (exemptByUg36c3(opening, s.t, si, lengthFactor(), s.flat, a.shell(rec::kCorrodedInsideDiameter))) {
      s.exempt = true;
      return route(a);
    }
    s.adequacy = Adequacy::kUndecided;
    if (s.div2Selection != 2) {
      setNozzleCell(0, Cmptab::kNozzleAdequateMark, 0.0f);
      setNozzleCell(Cmptab::kNozzleShiftPlus30, Cmptab::kNozzleAdequateMark, 0.0f);
    }
    if (allAdequate()) {
      s.adequacy = Adequacy::kAdequate;
      if (a.attachmentStatus == kStatusIntegral) setNozzleCell(0, Cmptab::kNozzleAdequateMark, 1.0f);
      if (!a.options.empty() && a.options.front() == 1.0f) {
        s.adequacy = Adequacy::kToDesign;
        return shortfallStep(a);
      }
      return route(a);
    }
    if ((nozzleCell(0, Cmptab::kNozzleSkipPadDesign) > 0.0f && a.attachmentStatus == kStatusIntegral) ||
        (s.tre == 0.0f && a.attachmentStatus == kStatusIntegral && s.div2Selection == 2)) {
      ug41WithoutPad(a);
      return afterWeldStrength(a);
    }
    s.adequacy = Adequacy::kToDesign;
    return shortfallStep(a);
  }
  // A large opening: the two-thirds rule of UG-37 for large openings joins the balance.
  p.a1Half = static_cast<Real>(a1WithinHalfX(a));
  if (p.availableTwoThirds >= s.requiredTwoThirds &&
      p.availableExtTwoThirds >= word(area::kExtTwoThirdsRequired) && allAdequate()) {
    s.adequacy = Adequacy::kAdequate;
    s.exempt = true;
    setNozzleCell(Cmptab::kNozzleShiftPlus30, Cmptab::kNozzleAdequateMark, 0.0f);
    return route(a);
  }
  return shortfallStep(a);
}

// Steps 12-19 of the pad iteration: pad width, shortfall, pad thickness and diameter, the
// routing to the weld-strength checks or the neck-wall step.
Stage padIteration(ReinforcementCall& a, bool fromWidth) {
  EngineState& st = engine();
  ReinforcementState& s = reinforcementState();
  PadWork& p = s.pad;
  if (!fromWidth) weldsWithPad(a);
  const Real nozzleOd = a.nozzle(rec::kOutsideDiameter);
  const Real X = s.X;
  const Real DpEntered = s.padDiameterEntered ? a.padDiameter : 0.0f;

  // Step 12: the pad width.
  const Real widest = 2.0f * X - nozzleOd - 2.0f * p.padLeg;
  if (fromWidth && !s.padDiameterEntered) {
    p.Wp = std::min(p.Dp - nozzleOd, widest);  // the diameter grown for Appendix 1-7
  } else {
    p.Wp = widest;
  }
  if (DpEntered > 0.0f && DpEntered <= 2.0f * X) p.Wp = p.enteredWidth;
  p.twoThirdsWidth = static_cast<Real>(X / 2.0 - 2.0 * s.tn - kWidthTolerance);
  p.padAtLimit = false;
  if (s.padDiameterEntered && 2.0f * X <= DpEntered) {
    p.Wp = 2.0f * X - nozzleOd;
    p.padAtLimit = true;
    p.A42 = 0.0f;
    put(area::kA42, 0.0);
  }
  // Step 13.
  put(area::kPadDiameterTwoThirds, p.Dpc > 0.0f ? std::min(2.0f * a.twoThirdsLimit, p.Dpc) : 2.0f * a.twoThirdsLimit);

  // Step 14: sums and shortfall.
  availableSums(a);
  p.S = static_cast<Real>(shortfall(true, false));
  if (p.S <= 0.0f && s.adequacy != Adequacy::kToDesign) {
    s.adequacy = Adequacy::kAdequate;
    if (a.attachmentStatus == kStatusIntegral) setNozzleCell(0, Cmptab::kNozzleAdequateMark, 1.0f);
    if (!(s.enteredPadThickness > 0.0f) && p.membraneFlag != 1.0f && p.combinedFlag != 1.0f) p.te = p.tePrev = 0.0f;
    if (!s.padDiameterEntered) p.Dp = 0.0f;
    if (!s.padDiameterEntered && !s.padThicknessEntered) {
      p.inIteration = false;
      return route(a);
    }
  }
  // Step 15.
  if (s.largeOpening) p.S = static_cast<Real>(shortfall(true, true));

  // Step 16: the pad thickness.
  const Real step = thicknessStep();
  const double fr4 = s.fr4 > 0.0f ? s.fr4 : 1.0;
  if (!s.padThicknessEntered && p.S > 0.0f && !p.grown) {
    const double need = p.S / fr4;
    double teNeed = p.Wp > 0.0f ? need / p.Wp : p.te;
    teNeed = std::max(teNeed, static_cast<double>(p.te));
    if (s.largeOpening) {
      const double w23 = p.twoThirdsWidth;
      double zoneWeld = 0.0;
      if (p.Wp < w23) {
        const double half = (w23 - p.Wp) / 2.0;
        // With the whole pad weld inside the two-thirds zone it counts in full.
        zoneWeld = half < p.padLeg ? (p.padLeg * p.padLeg - (p.padLeg - half) * (p.padLeg - half)) * fr4
                                   : static_cast<double>(p.padLeg) * p.padLeg * fr4;
      }
      const double A4zone = zoneWeld + p.A41 + p.A43;
      const double base = p.a1Half + word(area::kA2) + word(area::kA3);
      const bool noSums = s.mode == 1 || s.mode == 2;
      const double target = kTwoThirdsTarget * s.required;
      double need23 = (target - (noSums ? 0.0 : base + A4zone)) / fr4;
      if (!(need23 > 0.0)) need23 = (target - (noSums ? 0.0 : base)) / fr4;
      if (w23 > 0.0) teNeed = std::max(teNeed, need23 / w23);
    }
    if (!(st.jobctl(Jobctl::kLabelPadThicknessRule) > 0.0f)) teNeed = ROUG(static_cast<Real>(teNeed), 1.0f, a.padMaterial);
    // The trial thickness grows one step at a time, no further than the limit normal to the wall.
    if (p.tePrev < teNeed && p.tePrev <= s.hLimit && step > 0.0f) {
      p.te = p.tePrev + step;
      p.tePrev = p.te;
      p.working = p.te;
      p.resume = PadResume::kIteration;
      return Stage::kPadGrowth;
    }
    p.te = p.tePrev;
    if (need > 0.0 && !p.padAtLimit && p.te > 0.0f) p.Wp = static_cast<Real>(need / p.te);
    if (DpEntered > 0.0f && DpEntered <= 2.0f * X) p.Wp = p.enteredWidth;
  }
  p.working = std::max(p.working, p.te);

  // Step 17: the pad diameter.
  if (!s.padDiameterEntered && p.S > 0.0f && !p.grown) {
    if (s.padThicknessEntered && s.fr4 > 0.0f && p.te > 0.0f) p.Wp = static_cast<Real>((p.S / fr4) / p.te);
    p.Wp = std::max(p.Wp, st.jobctl(Jobctl::kTwoInchDimension));
    const Real opening = offCentre(a) && s.dh > 0.0f ? s.dh : s.d;
    p.Dp = roundUp(p.Wp + opening + 2.0f * s.tn, step);
    const Real shellOd = a.shell(rec::kOutsideDiameter);
    if (shellOd > 0.0f) p.Dp = std::min(p.Dp, shellOd - st.jobctl(Jobctl::kDefaultStartThickness));
    p.Wp = p.Dp - nozzleOd;
  }

  // Step 18: the load and the routing.
  p.ug41.W = ug41Load(a);
  if (p.S < 0.0f) p.te = p.tePrev = 0.0f;
  const bool integralShort = p.S > 0.0f && a.attachmentStatus == kStatusIntegral;
  if (p.te < 0.0f && !integralShort) {
    ug41WithoutPad(a);
    return afterWeldStrength(a);
  }
  if ((p.te > s.hLimit || integralShort) && (!s.padThicknessEntered || integralShort)) return neckWallStep(a);
  ug41WithPad(a);
  return afterWeldStrength(a);
}

// Steps 22-29: the counted pad, the pad area, the UG-41 loads, the outer-weld suggestion and the
// Appendix 1-7 check.
Stage padSizeLoop(ReinforcementCall& a) {
  EngineState& st = engine();
  ReinforcementState& s = reinforcementState();
  PadWork& p = s.pad;
  const Real step = thicknessStep();
  const Real X = s.X;
  const Real padFactor = word(area::kPadFactor) > 0.0f ? word(area::kPadFactor) : 1.0f;
  const Real DpEntered = s.padDiameterEntered ? a.padDiameter : 0.0f;

  // Step 22: the pad diameter counted in A5, within the limit parallel to the wall.
  const Real limit = 2.0f * X - 2.0f * p.allowance;
  p.Dpc = p.Dp;
  Real offDimension = word(area::kOffCentrePadDimension);
  const Real rule = st.jobctl(Jobctl::kLabelPadEdgeRule);
  if ((rule != kPadEdgeRuleLimit && p.Dp > 2.0f * X) || (rule == kPadEdgeRuleLimit && limit < p.Dp)) p.Dpc = limit;
  if (!s.padDiameterEntered) {
    p.Dpc = roundDown(p.Dpc, step);
    offDimension = roundDown(offDimension, step);
  }
  p.Dpc = std::max(p.Dpc, 0.0f);
  put(area::kOffCentrePadDimension, offDimension);
  put(area::kOffCentrePadThreeQuarter, kThreeQuarters * offDimension);

  // Step 23: the pad area.
  const double fr4 = s.fr4;
  const double inner = s.d + 2.0 * s.tn;
  p.A5 = static_cast<Real>((p.Dpc - inner) * p.teUsed * fr4 * padFactor);
  if (s.dh > 0.0f) {
    const double innerH = s.dh + (!a.options.empty() && a.options.front() == 1.0f ? 0.0 : 2.0 * s.tn);
    put(area::kOffCentreA5, std::max(0.0, (offDimension - innerH) * p.teUsed * fr4 * padFactor));
    put(area::kOffCentreA5ThreeQuarter, (kThreeQuarters * offDimension - s.dh - 2.0 * s.tn) * p.teUsed * fr4 * padFactor);
  }
  const Real twoThirdsDiameter = p.Dpc > 0.0f ? std::min(2.0f * a.twoThirdsLimit, p.Dpc) : 2.0f * a.twoThirdsLimit;
  put(area::kPadDiameterTwoThirds, twoThirdsDiameter);
  p.twoThirdsPadArea = static_cast<Real>((twoThirdsDiameter - inner) * p.teUsed * fr4 * padFactor);
  if (p.A5 < 0.0f) {
    p.A5 = p.teUsed = p.te = p.tePrev = 0.0f;
    a.padThickness = 0.0f;
    p.twoThirdsPadArea = 0.0f;
  }

  // Step 24: the UG-41 loads with the final pad.
  p.Dp = s.padDiameterEntered ? std::min(p.Dpc, DpEntered) : p.Dpc;
  p.ug41.padLoad = p.A5 * s.Sp;
  const double A2 = word(area::kA2), A3 = word(area::kA3), Sv = s.Sv;
  const double wallTerm = 2.0 * s.tn * s.t * s.fr1;
  put(area::kUg41Load11, (p.A5 + A2 + p.A41 + p.A42) * Sv);
  put(area::kUg41Load22, s.abutting ? (A2 + p.A41) * Sv : (A2 + A3 + p.A41 + p.A43 + wallTerm) * Sv);
  put(area::kUg41Load33,
      s.abutting || !(p.te > 0.0f) ? 0.0 : (A2 + A3 + p.A5 + p.A41 + p.A42 + p.A43 + wallTerm) * Sv);

  // Step 25: a larger outer weld in place of the pad.
  const Stage suggestion = outerWeldSuggestion(a);
  if (suggestion != Stage::kDone) return suggestion;

  // Step 26: Appendix 1-7 for a large opening in a cylinder.
  if (!s.largeOpening || a.offset > 0.0f) {
    p.inIteration = false;
    return Stage::kPassEnd;
  }
  Real Sa = std::min(a.shell(rec::kAllowableStress), a.nozzle(rec::kAllowableStress));
  if (a.padMaterial > 0.0f) Sa = std::min(Sa, s.Sp);
  K_LOPEN(s.exempt ? 1.0f : 0.0f, p.teUsed, p.Dp, a.shell(rec::kOutsideDiameter), a.nozzle(rec::kOutsideDiameter), s.t,
          s.tn, a.designPressure, Sa, (X + s.d) / 2.0f, s.hLimit, 1.0f, p.membraneFlag, p.combinedFlag, padFactor,
          word(area::kSecondPressure));
  const bool failed = p.membraneFlag == 1.0f || p.combinedFlag == 1.0f;
  if (a.attachmentStatus == kStatusIntegral || s.padThicknessEntered || !failed) {
    largeOpeningMessages();
    p.inIteration = false;
    return Stage::kPassEnd;
  }
  // Step 27: grow the pad until the check passes, te first up to h_lim, then Dp.
  if (p.teUsed >= s.hLimit) {
    const Real widthStep = st.jobctl(Jobctl::kHalfInchDimension);
    if (!s.padDiameterEntered && p.Dp < limit && widthStep > 0.0f) {
      p.Dp = std::min(p.Dp + widthStep, limit);
      p.grown = true;
      p.resume = PadResume::kWidth;
      return Stage::kPadGrowth;
    }
  } else if (step > 0.0f) {
    p.te += step;
    p.tePrev = p.te;
    p.grown = true;
    if (p.te <= s.hLimit) {
      p.resume = PadResume::kIteration;
      return Stage::kPadGrowth;
    }
    p.Dp = roundDown(limit, step);
    p.te -= step;
    p.tePrev = p.te;
    p.teUsed = p.te;
    if (++p.growthCounter <= 1) {
      p.resume = PadResume::kSizeLoop;
      return Stage::kPadGrowth;
    }
  }
  largeOpeningMessages();
  p.inIteration = false;
  return Stage::kPassEnd;
}

// Steps 20-21: the pad material for the pad thickness and the pad summary; then the pad-size
// loop.
Stage afterWeldStrength(ReinforcementCall& a) {
  EngineState& st = engine();
  ReinforcementState& s = reinforcementState();
  PadWork& p = s.pad;
  // A pad beyond the thickness range of its material takes the replacement material.
  if (!(a.padStress > 0.0f) && p.te > 0.0f && a.padMaterial > 0.0f) {
    const Real lower =
        propWord(PropertyCode::kSizeReplacement, a.padMaterial, a.designTemperature, p.te, 0.0f, Matprop::kValue);
    if (lower > 0.0f && lower != a.padMaterial && lower != s.savedPadMaterial && s.replacementThickness <= p.te) {
      s.replacementThickness = p.te;
      s.savedPadMaterial = a.padMaterial;
      s.savedPadStress = s.Sp;
      a.padMaterial = lower;
      return Stage::kPadMaterial;
    }
    // A replacement never leads back to the material it replaced, so two materials cannot hand
    // the pad to each other without end.
    const Real upper =
        propWord(PropertyCode::kUpperSizeReplacement, a.padMaterial, a.designTemperature, p.te, 0.0f, Matprop::kValue);
    if (upper > 0.0f && upper != a.padMaterial && upper != s.savedPadMaterial) {
      s.savedPadMaterial = a.padMaterial;
      s.savedPadStress = s.Sp;
      a.padMaterial = upper;
      return Stage::kPadMaterial;
    }
  }

  // Step 21.
  if (p.te <= 0.0f) p.te = p.tePrev = 0.0f;
  p.teUsed = s.padThicknessEntered ? std::min(s.enteredPadThickness, s.hLimit) : std::min(p.te, s.hLimit);
  const Real nozzleOd = a.nozzle(rec::kOutsideDiameter);
  if (p.te > 0.0f) {
    const Real least = st.jobctl(Jobctl::kTwoInchDimension);
    if (p.Wp < least) {
      p.Wp = least;
      p.ug41.S42 =
          ROUNDUP(static_cast<Real>(units::kHalfPiTwoDigits * (p.Wp + nozzleOd) * p.padLeg * p.ug41.padFilletStress),
                  1.0f, 1.0f);
    }
    p.Dp = roundUp(p.Wp + nozzleOd, thicknessStep());
    if (s.padDiameterEntered) p.Dp = a.padDiameter;
    if (offCentre(a) && s.dh > 0.0f) {
      const double dimension = p.Dp + (s.dh - (2.0 * s.X - s.d));
      const double plane = 2.0 * word(area::kOffCentreShellLength);
      if (dimension > 0.0 && plane > 0.0) put(area::kOffCentrePadDimension, std::min(dimension, plane));
    }
  }
  p.allowance = p.padAtLimit ? 0.0f : (p.padLegBeyond >= 0.0f ? p.padLegBeyond : p.padLeg);
  return padSizeLoop(a);
}

}  // namespace

Stage weldStrengthWithoutPad(ReinforcementCall& a) {
  ug41WithoutPad(a);
  return afterWeldStrength(a);
}

bool exemptByUg36c3(double diameter, double t, bool siUnits, double L, bool flat, double D) {
  const double thickness = siUnits ? kExemptThicknessSi : kExemptThicknessUs;
  bool exempt = (diameter <= kExemptThinShell * L && t <= thickness) || (diameter <= kExemptThickShell * L && t > thickness);
  if (flat && diameter > D / 4.0) exempt = false;
  return exempt;
}

double suggestedLegRaw(double Dw, double fr2, double k, double hLimit) {
  if (!(fr2 > 0.0) || !(k > 0.0) || !(Dw > 0.0)) return 0.0;
  double leg = std::sqrt(Dw / (fr2 * k));
  // Beyond the limit normal to the wall only the part inside it counts: leg^2 - (leg - h)^2.
  if (hLimit > 0.0 && leg >= hLimit) leg = (Dw / fr2 - hLimit * hLimit) / (2.0 * hLimit) + hLimit;
  return leg;
}

Stage outerWeldSuggestion(ReinforcementCall& a) {
  EngineState& st = engine();
  ReinforcementState& s = reinforcementState();
  PadWork& p = s.pad;
  if (s.mode != 0) {
    s.suggestionRecord = false;
    return Stage::kDone;
  }
  const double A1 = word(area::kA1), A3 = word(area::kA3);
  double Dw = s.required - (A1 + p.planeA2 + A3);
  if (s.requiredExternal > 0.0f) Dw = std::max(Dw, s.requiredExternal - (word(area::kExtA1) + word(area::kExtA2) + A3));
  if (s.largeOpening) Dw = std::max(Dw, kTwoThirdsTarget * s.required - (a1WithinHalfX(a) + p.planeA2 + A3));
  Real leg = 0.0f;
  if (Dw > 0.0 && !s.padDiameterEntered && !s.padThicknessEntered && !p.enteredLeg && !p.grown) {
    const double k = p.A43 > 0.0f ? 2.0 : 1.0;
    leg = static_cast<Real>(suggestedLegRaw(Dw, s.fr2, k, p.planeLimit));
    leg = roundUp(leg, st.jobctl(Jobctl::kFineIncrement));
    leg = roundLeg(leg);
    if (leg > a.largestWeldLeg || a.suggestionSwitch == 1.0f) leg = 0.0f;
  }
  if (leg > 0.0f && !(st.jobctl(Jobctl::kLoadingMark) > 0.0f) && !s.exempt && !s.suggestionRecord &&
      !s.suggestionUsed && p.leg <= leg) {
    if (!s.quiet && a.attachmentStatus != kStatusIntegral) MSGREG(msg::kNozzleOuterWeldSuggested, 0, 0, 0, leg, 0.0f, 0.0f, 0.0f);
    s.minimumOuterLeg = leg;
    s.suggestionRecord = true;
    s.suggestionUsed = true;
    p.inIteration = false;
    return Stage::kMaterial;
  }
  s.suggestionRecord = false;
  return Stage::kDone;
}

void enteredPadCheck() {
  const ReinforcementState& s = reinforcementState();
  if (s.enteredPadThickness > 0.0f && s.enteredPadThickness < s.pad.working) {
    MSGREG(msg::kEnteredPadThin, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
  }
}

Stage neckWallStep(ReinforcementCall& a) {
  EngineState& st = engine();
  ReinforcementState& s = reinforcementState();
  PadWork& p = s.pad;
  p.inIteration = false;
  // A pipe nozzle (and a check-only plate nozzle) takes the next schedule instead.
  if (!(s.nozzleClass > kPlateClassAbove) || nozzleCell(0, Cmptab::kNozzleCheckOnly) > 0.0f) return scheduleStep(a);
  const Real label = st.jobctl(Jobctl::kLabelWallCapFactor);
  const double cap = (label > 0.0f ? label : kDefaultCapFactor) * s.wallCap;
  if (s.tw <= cap && thicknessStep() > 0.0f) {
    a.nozzle(rec::kThickness) = ROUG(s.tw + thicknessStep(), 1.0f, a.shell(rec::kMaterial));
    p.te = p.tePrev = p.working = 0.0f;
    p.resume = PadResume::kFresh;
    return Stage::kNeck;
  }
  a.attachmentStatus = kStatusWallCap;
  st.cmptab(Cmptab::kNozzleStatusElement, Cmptab::kNozzleStatusWords) = static_cast<Real>(kStatusWallCap);
  // With the Division 2 method in charge the pass ends and that method decides the opening.
  if (s.quiet) return Stage::kPassEnd;
  MSGREG(msg::kPlateNozzleWallAtCap, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
  return closingMessages(a);
}

void largeOpeningMessages() {
  const ReinforcementState& s = reinforcementState();
  if (s.quiet) return;
  if (s.pad.membraneFlag == 1.0f) {
    MSGREG(msg::kLargeOpeningMembrane, 0, 0, 0, word(area::kLoMembraneStress), word(area::kLoAllowable), 0.0f, 0.0f);
  }
  if (s.pad.combinedFlag == 1.0f) {
    if (s.pad.grown) {
      MSGREG(msg::kLargeOpeningGrownPad, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    } else {
      MSGREG(msg::kLargeOpeningBending, 0, 0, 0, word(area::kLoCombinedStress), word(area::kLoCombinedAllowable), 0.0f,
             0.0f);
    }
  }
}

namespace {

Stage evaluate(ReinforcementCall& a) {
  ReinforcementState& s = reinforcementState();
  PadWork& p = s.pad;
  switch (p.resume) {
    case PadResume::kIteration:
      return padIteration(a, false);
    case PadResume::kWidth:
      return padIteration(a, true);
    case PadResume::kSizeLoop:
      return padSizeLoop(a);
    case PadResume::kFresh:
      break;
  }
  p.inIteration = false;
  weldsWithoutPad(a);
  availableSums(a);
  p.planeA2 = word(area::kA2);
  p.planeLimit = s.hLimit;
  return adequacy(a);
}

}  // namespace

Stage weldsAndAdequacy(ReinforcementCall& a) {
  const Stage next = evaluate(a);
  // Anything but restart point D starts the next evaluation afresh.
  if (next != Stage::kPadGrowth) {
    PadWork& p = reinforcementState().pad;
    p.resume = PadResume::kFresh;
    p.inIteration = false;
  }
  return next;
}

}  // namespace durno::nozzle
