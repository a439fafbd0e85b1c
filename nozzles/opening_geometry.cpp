// The UG-37 area-replacement terms of one opening: available thicknesses, the finished
// opening d (and its dimension in the plane of an off-centre nozzle), the large-opening rule of
// UG-36(b)(1), the required areas for internal and external pressure, the limits of the
// reinforcement zone and the available areas A1 (shell), A2 (nozzle wall outside) and A3
// (nozzle wall inside).
#include <algorithm>
#include <cmath>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "nozzles/nozzle_results.hpp"
#include "nozzles/reinforcement_steps.hpp"
#include "report/message_catalogue.hpp"
#include "shells/ip_report_fields.hpp"

namespace durno::nozzle {

namespace {

constexpr Real kCylinder = 0.0f, kFlatCode = 1.0f, kEllipsoidal = 2.0f, kTorispherical = 3.0f, kFlatPlate = 4.0f,
               kDished = 5.0f, kCone = 6.0f, kHemispherical = 7.0f;
constexpr double kTwoThirds = 0.6666667;
constexpr double kLimitFactor = 2.5;      // UG-40: 2.5 t and 2.5 tn
constexpr double kA2Factor = 5.0;         // UG-37: 5 (tn - trn) fr2 t
constexpr double kTan30 = 0.57735026;     // the 30-degree taper of a sketch (g) hub
constexpr double kNoShellArea = 1e-5;
constexpr double kPadLimitTolerance = 0.001;
constexpr double kLargeShellDiameter = 60.0, kLargeOpeningBig = 40.0, kLargeOpeningSmall = 20.0;
constexpr Real kPhaseRun = 2.0f, kPhaseSetup = 1.0f;
constexpr I64 kOffsetSteps = 10000;  // bound of the offset reduction of an off-centre nozzle
constexpr I64 kFlatSourceA = 1, kFlatSourceB = 9;

bool isHeadDeducted(Real partType) {
  return partType == kEllipsoidal || partType == kTorispherical || partType == kHemispherical;
}
// acos of a ratio held to [-1, 1], so an edge that reaches the axis gives no NaN.
double acosHeld(double x) { return std::acos(std::clamp(x, -1.0, 1.0)); }

// The off-centre plane's angle theta3 and its kept state for the A2 forms.
struct OffCentre {
  double theta3 = 0.0;
};
OffCentre& offCentre() { return engine().kept<OffCentre>(); }

}  // namespace

void sizeChecks(ReinforcementCall& a) {
  const Real nozzleOd = a.nozzle(rec::kOutsideDiameter);
  if (a.padDiameter > 0.0f && a.padDiameter < nozzleOd) MSGREG(msg::kPadBelowNozzle, 0, 0, 0, a.padDiameter, 0.0f, 0.0f, 0.0f);
  const Real shellOd = a.shell(rec::kOutsideDiameter);
  if (shellOd > 0.0f && shellOd < nozzleOd) MSGREG(msg::kShellBelowNozzle, 0, 0, 0, shellOd, 0.0f, 0.0f, 0.0f);
}

void requiredThicknesses(ReinforcementCall& a) {
  EngineState& st = engine();
  ReinforcementState& s = reinforcementState();
  const ComponentRecord& sh = a.shell;
  const ComponentRecord& nz = a.nozzle;
  const Real c = sh(rec::kCorrosionAllowance);
  const Real partType = sh(rec::kPartType);
  const bool alternative =
      alternativeWord(sh, shellword::kAlternativeStress) > 0.0f && alternativeWord(sh, shellword::kAlternativeRequired) > 0.0f;
  s.tr = alternative ? sh(shellword::kAlternativeRequired) : sh(rec::kRequiredWithE2);
  if ((partType == kEllipsoidal && a.ellipsoidalFlag > 0.0f) || (partType == kTorispherical && a.torisphericalFlag > 0.0f)) {
    s.tr = sh(rec::kRequiredThickness) - c - sh(rec::kFurtherAllowance);
  }
  const bool nozzleAlternative =
      alternativeWord(nz, shellword::kAlternativeStress) > 0.0f && alternativeWord(nz, shellword::kAlternativeRequired) > 0.0f;
  s.trn = nozzleAlternative ? nz(shellword::kAlternativeRequired) : nz(rec::kRequiredWithE2);

  // External pressure. The shell record carries no further external deduction (and no
  // dished-cover thickness) beyond its 50 words: both read as 0.
  s.tre = 0.0f;
  s.trne = 0.0f;
  if (sh(shellword::kExternalRequired) > 0.0f) {
    s.tre = partType == kDished ? 0.0f : sh(shellword::kExternalRequired) - c;
    s.trne = nz(shellword::kNozzleExternalRequired);
  }
  const Real kind = nozzleCell(0, Cmptab::kNozzleKindCode);
  if (partType == kCone && st.inpval(Inpval::kNozzleConeExternalSwitch) != 2.0f && kind > 2.0f && kind < 4.0f) {
    s.tre = st.cmptab.get(Component::kLargeShell, Cmptab::kNozzleHubTaper);
  }
  s.tre = std::max(s.tre, 0.0f);
  s.trne = std::max(s.trne, 0.0f);
}

void neckPass(ReinforcementCall& a) {
  EngineState& st = engine();
  ReinforcementState& s = reinforcementState();
  const ComponentRecord& sh = a.shell;
  const ComponentRecord& nz = a.nozzle;
  const Real percent = st.jobctl(Jobctl::kLabelAreaPercent);
  s.K = percent > 0.0f ? 1.0f + percent / 100.0f : 1.0f;
  const Real c = sh(rec::kCorrosionAllowance), cn = nz(rec::kCorrosionAllowance);
  const Real partType = sh(rec::kPartType);
  s.flat = partType == kFlatCode || partType == kFlatPlate;
  s.t = s.shellThicknessUsed - c - (isHeadDeducted(partType) ? sh(shellword::kHeadDeduction) : 0.0f) -
        sh(rec::kToleranceOrExtraAllowance);
  s.tw = nz(rec::kThickness);
  s.tn = s.tw - cn;
  s.ti = 0.0f;
  if (s.h > 0.0f) {
    s.ti = s.tw - 2.0f * cn;
    if (s.ti < 0.0f && !s.quiet) MSGREG(msg::kInwardWallNegative, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    s.innerWeldAllowance = std::max(c, cn);
  }
  s.F = 1.0f;
  s.Fh = 0.5f;
  word(area::kCorrectionFactor) = s.F;
  word(area::kOffCentreFactor) = s.Fh;
  s.d = nz(rec::kCorrodedInsideDiameter);
  if (isSketch(s, "(k)")) s.d = nz(rec::kOutsideDiameter) + st.jobctl(Jobctl::kDimensionIncrement) + 2.0f * cn;
  word(area::kOpening) = s.d;
  word(area::kOpeningCopy) = s.d;
  s.dh = 0.0f;
  word(area::kOffCentreOpening) = 0.0f;
}

void planePass(ReinforcementCall& a) {
  EngineState& st = engine();
  ReinforcementState& s = reinforcementState();
  if (!(a.offset > 0.0f) || s.flat) return;
  const ComponentRecord& sh = a.shell;
  const ComponentRecord& nz = a.nozzle;
  if (s.enteredPadThickness > 0.0f || s.designedPadThickness > 0.0f) s.Fh = 1.0f;
  if (s.Fh == 1.0f && a.attachmentStatus == 2) s.Fh = 0.5f;
  const Real partType = sh(rec::kPartType);
  const double nozzleOd = nz(rec::kOutsideDiameter);
  double dh = 0.0;
  if (partType == kEllipsoidal || partType == kTorispherical) {
    s.Fh = 1.0f;
    const double hd = sh(shellword::kHeadDepth);
    const double D = sh(rec::kCorrodedInsideDiameter);
    const double R = D / 2.0, x = a.offset;
    put(area::kHeadDepth, hd);
    put(area::kShellInsideDiameter, D);
    put(area::kOffCentreShellRadius, R);
    put(area::kOffset, x);
    const double rn = (nozzleOd - 2.0 * s.tw + 2.0 * nz(rec::kCorrosionAllowance)) / 2.0;
    put(area::kOffCentreNozzleRadius, rn);
    const double chord = R * R - x * x;
    if (R > 0.0 && chord > 0.0) {
      const double alpha = std::atan((hd / R) * x / std::sqrt(chord));
      dh = 2.0 * rn / std::cos(alpha);
      put(area::kOffCentreHalfOpening, rn / std::cos(alpha));
    }
  } else {
    const double RnPrime = nozzleOd / 2.0 - s.tn;
    const double R = sh(rec::kOutsideDiameter) / 2.0 - s.t;
    const double Rm = R + s.tr / 2.0;
    put(area::kOffCentreNozzleRadiusOut, RnPrime);
    put(area::kOffCentreShellRadius, R);
    const Real step = st.jobctl(Jobctl::kThicknessIncrement);
    for (I64 k = 0; k < kOffsetSteps && step > 0.0f && a.offset > 0.0f && Rm <= a.offset + RnPrime; ++k) {
      a.offset -= step;
    }
    a.offset = std::max(a.offset, 0.0f);
    if (Rm > 0.0) {
      const double off = a.offset;
      const double theta1 = acosHeld((off + RnPrime) / Rm);
      const double theta2 = acosHeld((off - RnPrime) / Rm);
      offCentre().theta3 = R + s.tn > 0.0 ? acosHeld((off - RnPrime) / (R + s.tn)) : 0.0;
      const double half = std::cos((theta2 - theta1) / 2.0);
      dh = 2.0 * Rm * std::sqrt(std::max(0.0, 1.0 - half * half));
    }
  }
  s.dh = static_cast<Real>(dh);
  put(area::kOffCentreOpening, dh);
  word(area::kOffCentreFactor) = s.Fh;
}

bool isLargeOpening(Real D, Real d, Real partType, Real lengthFactor) {
  if (partType != kCylinder) return false;
  const double L = lengthFactor > 0.0f ? lengthFactor : 1.0;
  if (D > kLargeShellDiameter * L) return d > D / 3.0 || d > kLargeOpeningBig * L;
  return d > D / 2.0 || d > kLargeOpeningSmall * L;
}

void requiredAreas(ReinforcementCall& a) {
  EngineState& st = engine();
  ReinforcementState& s = reinforcementState();
  const ComponentRecord& sh = a.shell;
  const Real partType = sh(rec::kPartType);
  const double K = s.K, d = s.d, tr = s.tr, tn = s.tn, F = s.F, fr1 = s.fr1;
  s.largeOpening = isLargeOpening(sh(rec::kCorrodedInsideDiameter), s.d, partType, static_cast<Real>(lengthFactor()));

  // Off-centre plane.
  double Ah = 0.0;
  if (s.dh > 0.0f) {
    const double Fh = s.Fh, dh = s.dh;
    Ah = K * (dh * tr * Fh + 2.0 * tn * tr * Fh * (1.0 - fr1));
    double Ah75 = K * (0.75 * dh * tr * Fh + 2.0 * tn * tr * Fh * (1.0 - fr1));
    if (s.mode == 1) Ah = Ah75 = dh * s.shellThicknessUsed * K;
    if (s.mode == 2) Ah = Ah75 = dh * s.t * K;
    put(area::kOffCentreRequiredTwoThirdsLimit, Ah75);
  }

  // Longitudinal plane (UG-37(c)); flat plates by UG-39(b).
  double A = K * (d * tr * F + 2.0 * tn * tr * F * (1.0 - fr1));
  const bool flatRule = partType == kFlatPlate || (partType == kFlatCode && st.jobctl(Jobctl::kRunPhase) == kPhaseSetup);
  if (flatRule) {
    A = 0.5 * d * tr * K + tr * tn * (1.0 - fr1) * K;
    double Df = partType == kFlatPlate ? sh(rec::kOutsideDiameter) : sh(rec::kCorrodedInsideDiameter);
    const I64 kind = ipreport::integerPart(nozzleCell(0, Cmptab::kNozzleKindCode));
    if (partType == kFlatCode &&
        ((kind == kFlatSourceA && st.cmptab.get(Component::kFlatCoverSourceA, Cmptab::kMaterial) > 0.0f) ||
         (kind == kFlatSourceB && st.cmptab.get(Component::kFlatCoverSourceB, Cmptab::kMaterial) > 0.0f))) {
      Df = static_cast<double>(st.cmptab.get(Component::kFlatCoverDiameter, Cmptab::kOutsideDiameter)) -
           st.cmptab.get(Component::kFlatCoverDiameter, Cmptab::kShellLength);
      if (Df == 0.0) Df = sh(rec::kOutsideDiameter);
    }
    if (a.nozzle(rec::kCorrodedInsideDiameter) > Df / 2.0) MSGREG(msg::kFlatPlateOpeningLarge, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
  }
  if (s.mode == 1) A = d * s.shellThicknessUsed * K;
  if (s.mode == 2) A = d * s.t * K;
  s.required = static_cast<Real>(A);
  s.requiredTwoThirds = static_cast<Real>(kTwoThirds * A);
  s.requiredOffCentre = static_cast<Real>(Ah);
  put(area::kRequiredArea, A / K);
  put(area::kOffCentreRequiredArea, Ah / K);
  put(area::kTwoThirdsOffCentreArea, kTwoThirds * (Ah / K));

  // External pressure (UG-37(d)): half the internal-pressure area with tr for external pressure.
  double Ae = 0.0, Aeh = 0.0;
  if (s.tre > 0.0f) {
    const double tre = s.tre;
    Ae = 0.5 * K * (d * tre + 2.0 * tn * tre * (1.0 - fr1));
    put(area::kExtTwoThirdsRequired, kTwoThirds * Ae / K);
    if (s.dh > 0.0f) {
      Aeh = 0.5 * K * (s.dh * tre + 2.0 * tn * tre * (1.0 - fr1));
      put(area::kExtTwoThirdsOffCentreRequired, kTwoThirds * Aeh / K);
    }
  }
  s.requiredExternal = static_cast<Real>(Ae / K);
  s.requiredExternalOffCentre = static_cast<Real>(Aeh / K);
  s.requiredLarger = static_cast<Real>(std::max(A / K, Ah / K));
  s.requiredGoverning = static_cast<Real>(std::max({A / K, Ah / K, Ae / K, Aeh / K}));
}

void limits(ReinforcementCall& a) {
  EngineState& st = engine();
  ReinforcementState& s = reinforcementState();
  s.X = a.limitParallel;
  s.cut = 0.0f;
  const Real along = nozzleCell(0, Cmptab::kNozzleParallelLimit);
  if (st.jobctl(Jobctl::kRunPhase) != kPhaseRun && along > 0.0f && along < s.X) {
    s.cut = s.X - along;
    if (s.cut < 0.0f) s.cut = 1e-6f;
    s.X = along;
  } else if (a.parallelLimitEntered > 0.0f && a.parallelLimitEntered < s.X) {
    s.X = a.parallelLimitEntered;
  }
  const Real normal = nozzleCell(0, Cmptab::kNozzleNormalLimit);
  if (normal > 0.0f) {
    a.firstNormalLimit = normal;
    word(area::kNormalLimitFromTable) = 1.0f;
  }
  s.padBeyondLimit = false;
  if (a.padDiameter / 2.0f > s.X && !s.quiet) {
    MSGREG(msg::kPadBeyondParallelLimit, 0, 0, 0, a.padDiameter / 2.0f, s.X, 0.0f, 0.0f);
    s.padBeyondLimit = true;
  }
  if (!(s.X > 0.0f) && !s.quiet) MSGREG(msg::kParallelLimitNotPositive, 0, 0, 0, s.X, 0.0f, 0.0f, 0.0f);
  word(area::kJointEfficiency) = a.shellEfficiency;
  const double length = 2.0 * s.X - s.d;
  put(area::kShellLengthCounted, length);
  put(area::kShellLengthCopy, length);
  s.twoThirdsLength = 0.0f;
  if (s.largeOpening) {
    s.twoThirdsLength = 1.5f * s.X - s.d;
    put(area::kTwoThirdsLimitLength, 0.75 * s.d);
  }
}

void hubSketch(ReinforcementCall& a) {
  EngineState& st = engine();
  ReinforcementState& s = reinforcementState();
  const Real cn = a.nozzle(rec::kCorrosionAllowance);
  const Real thinEntry = nozzleCell(0, Cmptab::kNozzleHubThinWall);
  const Real lengthEntry = nozzleCell(0, Cmptab::kNozzleHubLength);
  const double thin = thinEntry > 0.0f ? thinEntry - cn : 0.0;
  const double hub = lengthEntry > 0.0f ? lengthEntry : 0.0;
  if (thinEntry > 0.0f) put(area::kHubThinWall, thin);
  if (lengthEntry > 0.0f) put(area::kHubLength, hub);
  if (!isSketch(s, "(g)")) return;
  a.attachmentStatus = 2;
  st.cmptab(Cmptab::kNozzleStatusElement, Cmptab::kNozzleStatusWords) = 2.0f;
  const double tn = s.tn;
  double height = kLimitFactor * tn;
  if (thin > 0.0) setNozzleCell(Cmptab::kNozzleShiftPlus10, Cmptab::kNozzleHubTaper, static_cast<Real>((tn - thin) * kTan30));
  if (hub > 0.0) {
    if (hub >= kLimitFactor * tn) {
      height = hub;
    } else {
      // A hub shorter than 2.5 tn counts as a pad of the taper's equivalent thickness.
      a.padThickness = static_cast<Real>((tn - thin) / kTan30);
      a.padDiameter = a.nozzle(rec::kOutsideDiameter);
      s.tn = static_cast<Real>(thin);
      put(area::kNozzleWall, thin);
      a.attachmentStatus = 0;
      st.cmptab(Cmptab::kNozzleStatusElement, Cmptab::kNozzleStatusWords) = 0.0f;
    }
  }
  s.counterHubHeight = static_cast<Real>(height);
  setNozzleCell(Cmptab::kNozzleShiftPlus10, Cmptab::kNozzleHubHeight, static_cast<Real>(height));
}

void areaA1(ReinforcementCall& a) {
  EngineState& st = engine();
  ReinforcementState& s = reinforcementState();
  const double E1 = a.shellEfficiency, t = s.t, tn = s.tn, tr = s.tr, fr1 = s.fr1, X = s.X, d = s.d;
  const double w = E1 * t - s.F * tr;
  const double wall = 2.0 * tn * w * (1.0 - fr1);
  put(area::kShellRequired, tr);
  put(area::kFr1, fr1);
  put(area::kShellAvailable, t);
  const double first = (2.0 * X - d) * w - wall;
  const double second = 2.0 * (t + tn) * w - wall;
  const double A1 = std::max(first, second);
  put(area::kA1First, first);
  put(area::kA1Second, second);
  put(area::kA1, A1);
  if (A1 < 0.0) a.attachmentStatus = 2;
  if (s.largeOpening) {
    const double twoThirds = (1.5 * X - d) * w - wall;
    put(area::kTwoThirdsA1, twoThirds);
    put(area::kLargeOpeningA1, std::max(twoThirds, second));
  }

  // Off-centre plane.
  if (a.offset > 0.0f && !s.flat && s.dh > 0.0f) {
    const double dh = s.dh;
    const double wh = E1 * t - s.Fh * tr;
    const double wallH = 2.0 * tn * wh * (1.0 - fr1);
    double Lh = s.largeOpening ? 2.0 * X - dh : dh;
    if (s.cut > 0.0f) Lh = 2.0 * (dh - s.cut) - dh;
    if (nozzleCell(0, Cmptab::kNozzleParallelLimit) > 0.0f) Lh = 2.0 * X - dh;
    put(area::kOffCentreShellLength, Lh);
    put(area::kOffCentreA1, std::max(Lh * wh - wallH, 2.0 * (t + tn) * wh - wallH));
    if (s.largeOpening) {
      put(area::kOffCentreTwoThirdsLength, 0.75 * Lh);
      put(area::kOffCentreTwoThirdsA1, 0.75 * Lh * wh - wallH);
    }
  }

  // External pressure (UG-37(d)).
  if (s.tre > 0.0f) {
    const double we = E1 * t - s.F * s.tre;
    const double wallE = 2.0 * tn * we * (1.0 - fr1);
    const double firstE = (2.0 * X - d) * we - wallE;
    const double secondE = 2.0 * (t + tn) * we - wallE;
    put(area::kExtA1First, firstE);
    put(area::kExtA1Second, secondE);
    put(area::kExtA1, std::max(0.0, std::max(firstE, secondE)));
    put(area::kExtTwoThirdsA1, (1.5 * X - d) * we - wallE);
    if (a.offset > 0.0f && !s.flat && s.dh > 0.0f) {
      const double Lh = st.calcwork(area::kOffCentreShellLength);
      put(area::kExtOffCentreA1, std::max(Lh * we - wallE, secondE));
      if (s.largeOpening) put(area::kExtOffCentreTwoThirdsA1, 0.75 * Lh * we - wallE);
    }
  }
  if (st.jobctl(Jobctl::kLabelNoShellArea) == 1.0f) put(area::kA1, kNoShellArea);
}

void areaA2(ReinforcementCall& a) {
  ReinforcementState& s = reinforcementState();
  // In the pad iteration the trial pad thickness stands for the entered one.
  const double t = s.t, tn = s.tn, fr2 = s.fr2;
  const double te = s.pad.inIteration ? s.pad.te : a.padThickness;
  double hLimit = std::min(kLimitFactor * t, kLimitFactor * tn + te);
  if (!s.pad.inIteration && te > hLimit && te - hLimit > kPadLimitTolerance && !s.quiet) {
    MSGREG(msg::kPadAboveNormalLimit, 0, 0, 0, static_cast<Real>(hLimit), a.padThickness, 0.0f, 0.0f);
  }
  if (a.firstNormalLimit > 0.0f && a.firstNormalLimit < hLimit) hLimit = a.firstNormalLimit;
  if (a.secondNormalLimit > 0.0f && a.secondNormalLimit < hLimit) hLimit = a.secondNormalLimit;
  s.hLimit = static_cast<Real>(hLimit);

  const double excess = tn - s.trn;
  put(area::kNozzleWall, tn);
  put(area::kNozzleRequired, s.trn);
  put(area::kFr2, fr2);
  const double shellForm = isSketch(s, "(k)") ? kA2Factor * excess * fr2 * t / 2.0 : kA2Factor * excess * fr2 * t;
  // With a pad the nozzle form counts the wall over 2.5 tn + te (UG-37, Figure UG-37.1).
  const double wallForm = te > 0.0 ? 2.0 * excess * (kLimitFactor * tn + te) * fr2 : kA2Factor * excess * fr2 * tn;
  const double first = std::max(0.0, shellForm), second = std::max(0.0, wallForm);
  const double third = 2.0 * hLimit * excess * fr2;
  put(area::kA2First, first);
  put(area::kA2Second, second);
  put(area::kA2Third, third);
  put(area::kA2, std::min({first, second, third}));

  if (s.dh > 0.0f) {
    double sine = offCentre().theta3 > 0.0 ? std::sin(offCentre().theta3) : 1.0;
    if (!(sine > 0.0)) sine = 1.0;
    put(area::kOffCentreA2, std::min({first / sine, second / sine, third / sine}));
  }

  if (s.trne > 0.0f) {
    const double excessE = tn - s.trne;
    const double firstE = isSketch(s, "(k)") ? kA2Factor * excessE * fr2 * t / 2.0 : kA2Factor * excessE * fr2 * t;
    const double secondE = s.pad.inIteration && te > 0.0 ? 2.0 * excessE * (kLimitFactor * tn + te) * fr2
                                                         : kA2Factor * excessE * fr2 * tn;
    put(area::kExtA2First, firstE);
    put(area::kExtA2Second, secondE);
    put(area::kExtA2, std::min(firstE, secondE));
    if (s.dh > 0.0f) {
      double sine = offCentre().theta3 > 0.0 ? std::sin(offCentre().theta3) : 1.0;
      if (!(sine > 0.0)) sine = 1.0;
      put(area::kExtOffCentreA2First, kA2Factor * excessE * fr2 * t / sine);
      put(area::kExtOffCentreA2Second, kA2Factor * excessE * fr2 * tn / sine);
      put(area::kExtOffCentreA2, std::min(kA2Factor * excessE * fr2 * t / sine, kA2Factor * excessE * fr2 * tn / sine));
    }
  } else {
    put(area::kExtA2First, 0.0);
    put(area::kExtA2Second, 0.0);
    put(area::kExtA2, 0.0);
  }
}

void areaA3(ReinforcementCall& a) {
  ReinforcementState& s = reinforcementState();
  if (!(s.h > 0.0f)) return;
  const double t = s.t, tn = s.tn, ti = s.ti, fr2 = s.fr2;
  double inner = std::min(kLimitFactor * t, kLimitFactor * tn);
  if (a.firstNormalLimit > 0.0f && a.firstNormalLimit < inner) inner = a.firstNormalLimit;
  const double hPrime = std::min(static_cast<double>(s.h) - a.nozzle(rec::kCorrosionAllowance), inner);
  const double first = kA2Factor * t * ti * fr2;
  const double second = kA2Factor * ti * ti * fr2;
  const double third = 2.0 * hPrime * ti * fr2;
  put(area::kA3First, first);
  put(area::kA3Second, second);
  put(area::kA3Third, third);
  put(area::kA3, std::max(0.0, std::min({first, second, third})));
  put(area::kFr2, fr2);
  put(area::kShellAvailable, t);
}

}  // namespace durno::nozzle
