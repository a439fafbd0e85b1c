// Stresses of a horizontal vessel on two saddles by L. P. Zick's method ("Stresses in large
// horizontal cylindrical pressure vessels on two saddle supports"): longitudinal bending at
// the saddles and at midspan, tangential shear in shell and heads, circumferential stress at
// the saddle horn and compression at the bottom, the heads acting as stiffeners, and the
// stiffening ring at the saddle. The design is redesigned where the method allows (a wear
// plate, the ring bar), and the results are left in CALCWORK for the saddle report.
//
// All formulas run in inches, pounds and psi; the job's values are converted on entry.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "extpressure/ext_pressure.hpp"
#include "extpressure/shell_cylinder.hpp"
#include "frame/call_log.hpp"
#include "frame/component_records.hpp"
#include "frame/engine_state.hpp"
#include "frame/host_interface.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/matprop.hpp"
#include "frame/routine_support.hpp"
#include "frame/trace.hpp"
#include "frame/units.hpp"
#include "materials/design_data.hpp"
#include "materials/material_notes.hpp"
#include "materials/prop.hpp"
#include "report/message_catalogue.hpp"
#include "saddles/saddles.hpp"
#include "shells/shell_design.hpp"

namespace durno {

namespace {

// pi as the calculation holds it (single precision, widened).
using units::kPiRealWidened;

namespace Cm = Cmptab;
namespace Cp = Component;
namespace W = Sadrec;

// pi of the horn coefficient.
using units::kPiFourDigits;
constexpr double kWaterDensity = 62.4;  // lb/ft^3
constexpr double kWaterAllowance = 1.1;  // the heads' share of the water weight
constexpr double kFrontKindNoHeadAllowance = 99.0;
// Slightly above one half, so a saddle placed at exactly R/2 still counts as stiffened when
// rounding pushes A/R a little over 0.5.
constexpr double kStiffenedLimit = 0.501;  // A/R up to this counts as stiffened by the head
constexpr double kNewtonsPerPound = units::kNewtonsPerPoundForceRounded;
constexpr double kKilogramsPerPound = units::kKilogramsPerPoundForceRounded;
constexpr double kSiPressureFactor = units::kMegapascalsPerPsiFourFigures;
constexpr double kMetricPressureFactor = units::kKgfPerSquareMillimetrePerPsi;
constexpr double kDesignCode3PressureScale = 0.1;
constexpr double kSixteenth = 0.0625;
constexpr double kWeightIncrement = 1000.0;
constexpr double kRingStartThickness = 0.1875;
constexpr double kRingStartHeight = 6.0;
constexpr double kRingThicknessStep = 0.0625;
constexpr double kRingThicknessLimit = 2.0;
constexpr double kRingHeightFrom = 1.0;  // above this bar thickness the height grows too
constexpr double kRingHeightStep = 0.5;
constexpr int kRingSteps = 29;           // 3/16 in to 2 in by 1/16 in
// Each restart in the pass loop uses up one of three flags (plate for compression, relocation,
// plate afterwards), so by the fourth pass no restart is left and the loop ends on stresses
// computed from the final geometry.
constexpr int kPasses = 4;               // the first pass and at most three restarts
constexpr Real kDefaultRingMaterial = 1103.0f;
constexpr double kWeldedSaddleFactor = 0.1;  // Zick's k of the ring compression, saddle welded to the shell
constexpr Real kDc2RingMaterial = 2203.0f;
constexpr Real kDc3RingMaterial = 3021.0f;
constexpr Real kBlockingNozzleKind1 = 3.0f;
constexpr Real kBlockingNozzleKind2 = 7.0f;
constexpr Real kBlockingNozzleAngle = 180.0f;
constexpr Real kLayoutKindCopy = 4.0f;
constexpr Real kRingComponentSelector = 6.0f;
constexpr Real kRingOptionRings = 2.0f;
constexpr Real kRingCount = 2.0f;
constexpr I64 kShellSlotRecords = 3;
constexpr I64 kWriteFromCalcwork = 1;
constexpr I64 kDskioRead = 1;
constexpr I64 kDskioWrite = 2;

// ZickRingTable: Kd and Kb of the ring at the saddle, 120 to 180 degrees by 2 degrees (Zick's
// ring coefficients as the method tabulates them).
constexpr double kRingFirstAngle = 120.0;
constexpr double kRingLastAngle = 180.0;
constexpr double kRingAngleStep = 2.0;
// Row j holds Kd and Kb, in that order, for 120 + 2j degrees; row 15 is 150 degrees with 0.300 and
// 0.032. zickRingCoefficients finds its row from this spacing alone, so the first angle, last
// angle, step and row count must change together.
constexpr std::array<std::array<double, 2>, 31> kZickRingTable{{
    {0.340, 0.053}, {0.338, 0.051}, {0.336, 0.050}, {0.334, 0.048}, {0.332, 0.047}, {0.330, 0.045},
    {0.328, 0.043}, {0.326, 0.042}, {0.324, 0.040}, {0.322, 0.039}, {0.320, 0.037}, {0.316, 0.036},
    {0.312, 0.035}, {0.308, 0.034}, {0.304, 0.033}, {0.300, 0.032}, {0.298, 0.031}, {0.296, 0.030},
    {0.294, 0.028}, {0.292, 0.027}, {0.290, 0.026}, {0.286, 0.025}, {0.282, 0.024}, {0.278, 0.024},
    {0.274, 0.023}, {0.270, 0.022}, {0.266, 0.021}, {0.262, 0.020}, {0.258, 0.019}, {0.254, 0.018},
    {0.250, 0.017},
}};

// ZickHornTable: the fall-back horn coefficient as slope times A/R plus intercept.
struct HornRow {
  double angle, slope, intercept;
};
// The angles must rise down the table: zickHornFallback stops at the first row whose angle is not
// below the one asked for and interpolates back to the row before it.
constexpr std::array<HornRow, 8> kZickHornTable{{
    {100, 0.106, -0.035},
    {110, 0.092, -0.031},
    {120, 0.080, -0.027},
    {130, 0.068, -0.023},
    {140, 0.056, -0.019},
    {150, 0.048, -0.016},
    {160, 0.039, -0.013},
    {170, 0.033, -0.011},
}};
constexpr double kHornFallbackFactor = 0.4222;
constexpr double kHornFallbackExponent = -0.0177;

// Infinities and NaN become 0 here, so a failed formula cannot spread through CALCWORK into the
// later sums and comparisons.
Real toReal(double v) { return std::isfinite(v) ? static_cast<Real>(v) : 0.0f; }

// A quotient whose denominator is 0, or that would not be a finite number, is 0 with a trace
// line naming it.
double quotient(double num, double den, const char* what) {
  const double q = den != 0.0 ? num / den : 0.0;
  if (den == 0.0 || !std::isfinite(q)) {
    traceLine(std::string("K_ZICCAL: ") + what + " is undefined and is taken as 0");
    return 0.0;
  }
  return q;
}

std::string fixed(double v) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.4f", v);
  return buf;
}

// The stiffening-ring section at the saddle: a shell strip of width w and thickness t' with a
// bar tr x h, about the section's centroid.
struct RingSection {
  // as and ar are the areas of the strip and the bar. c1 runs from the centroid to the shell face
  // away from the bar, c2 from the centroid to the bar tip, so c1 + c2 = t' + h. inertia is
  // transfer plus own.
  double w = 0, as = 0, ar = 0, area = 0, y = 0, c1 = 0, c2 = 0, inertia = 0, transfer = 0, own = 0;
};

RingSection ringSection(double rMean, double tShell, double tr, double h) {
  RingSection s;
  // The shell acts with the bar over 1.56 sqrt(R't') plus the bar thickness. With R' = 48, t' =
  // 0.5 and a 0.1875 x 6 bar, w = 7.642 + 0.1875 = 7.83, the area is 3.915 + 1.125 = 5.04, y =
  // 0.975 and c2 = 5.525. The clamp at 0 keeps a negative product from giving NaN.
  s.w = 1.56 * std::sqrt(std::max(0.0, rMean * tShell)) + tr;
  s.as = s.w * tShell;
  s.ar = tr * h;
  s.area = s.as + s.ar;
  s.y = quotient(s.as * tShell / 2.0 + s.ar * (tShell + h / 2.0), s.area, "the ring section centroid");
  s.c1 = s.y;
  s.c2 = tShell + h - s.y;
  // Parallel-axis terms: each part's distance from its own centroid to the section's.
  const double d1 = s.c1 - tShell / 2.0, d2 = s.c2 - h / 2.0;
  s.transfer = s.as * d1 * d1 + s.ar * d2 * d2;
  s.own = s.w * tShell * tShell * tShell / 12.0 + tr * h * h * h / 12.0;
  s.inertia = s.transfer + s.own;
  return s;
}

// Working state of one call. K_ZICCAL fills geometry, loads and allowables in step order, then
// pass() can be run any number of times after a, tw or bw change. Stresses are not kept as members
// but in CALCWORK, from which later steps read them back in single precision. The shell and head
// records are referenced, not copied, so they must outlive this object.
struct Calc {
  EngineState& st;
  const ComponentRecord& shell;
  const ComponentRecord* heads[2];

  // Units.
  double lf = 1, f = 1, fp = 1, pscale = 1;
  I64 units = 1;
  bool rings = false;

  // Geometry (in) and loads (lb).
  double p = 0, lIn = 0, lFeet = 0, theta = 0, bIn = 0;
  double id = 0, od = 0, t = 0, c = 0, e = 0, r = 0, rFeet = 0;
  double a[2]{}, hDepth[2]{}, kind[2]{};
  // A plate thickness tw of 0 means no wear plate, and bw is then 0 too; bBand is set either way.
  double tw = 0, bBand = 0, bw = 0;
  double w = 0, x = 0, q[2]{};
  // t' and R' serve the longitudinal pressure stress and the ring section, while bending, shear
  // and horn stresses use t - c and r from the shell record. The two sources can differ, so they
  // are not interchangeable.
  double tp = 0, rp = 0;  // t' and R' of the component master array
  double alpha = 0, rho[2]{};
  Real material = 0;

  // Allowables (user units).
  double s = 0, s2 = 0, sRing = 0, sy = 0;
  Real ringMaterial = 0;

  // Ring bar of the last section (in).
  double tr = 0, hr = 0;

  Real& cw(std::size_t k) { return st.calcwork(k); }
  void put(std::size_t k, double v) { st.calcwork(k) = toReal(v); }
  Real& cm(I64 component, I64 column) { return st.cmptab(component, column); }
  Real item(std::size_t k) { return st.inpval(k); }
  SaddleCommon& sad() { return saddleCommon(); }

  // Needs r, t, c, bIn and tw set beforehand. For b = 12, r = 48 and t - c = 0.5 the band is 12 +
  // 7.642 = 19.642 in; the plate then becomes 19.6875 in, the next sixteenth. Outside unit system
  // 1 the rounding is to a whole user length unit and the result goes back to inches. An entered
  // plate width replaces the rounded one.
  void bandAndPlateWidth() {
    bBand = bIn + 1.56 * std::sqrt(std::max(0.0, r * (t - c)));
    cm(Cp::kSaddle2, Cm::kBearingBandWidth) = toReal(bBand * lf);
    bw = 0.0;
    if (tw > 0.0) {
      if (units == 1) {
        bw = ROUNDUP(toReal(bBand), 1.0f, toReal(kSixteenth));
      } else {
        bw = ROUNDUP(toReal(bBand * lf), 1.0f, 1.0f) / lf;
      }
      if (item(SaddleItems::kWearPlateWidth) > 0.0f) bw = item(SaddleItems::kWearPlateWidth) / lf;
    }
  }

  // Sets every limit that the passes test against, in user units. With rings, the ring yield and
  // sRing must already be there from step 2, because the ring limits take the smaller of shell and
  // ring values. yieldArg belongs to the caller and is filled in when it arrives without a
  // positive value.
  void allowables(Real temperature, Real allowable, Real& yieldArg) {
    const I64 m = wholePart(material);
    const double z = (m >= 3000 && m <= 3999) || (m >= 13000 && m <= 13999) ? 1.5 : 1.0;
    if (allowable > 0.0f) {
      // An entered allowable is used as it stands, with no joint efficiency on the longitudinal
      // limit. A looked-up one is multiplied by e: 20000 with e = 0.85 gives a limit of 17000.
      s = allowable;
      s2 = s;
      put(W::kLongitudinalLimit, s);
    } else {
      Real temp = temperature;
      PROP(PropertyCode::kAllowableStress, material, temp, 0.0f, 0.0f);
      s = st.matprop.value(Matprop::kValue) / z;
      s2 = s / z;
      std::array<char, 3> note{};
      Real limit = 0, result = 0, flag = 0;
      MATNOTE(material, note, limit, toReal(s), temperature, result, flag);
      // s2 was taken before this division, so the raise reaches the longitudinal, shear and horn
      // limits but not the ring's shell-side limit.
      if (flag == 1.0f) s /= 0.85;
      put(W::kLongitudinalLimit, s * e);
    }
    if (!(yieldArg > 0.0f)) {
      if (item(SaddleItems::kYieldOverride) > 0.0f) {
        yieldArg = item(SaddleItems::kYieldOverride);
      } else {
        // The yield lookup runs with the shell as the current component; the caller's component
        // number is put back straight afterwards.
        const Real saved = st.jobctl(Jobctl::kComponentNumber);
        st.jobctl(Jobctl::kComponentNumber) = static_cast<Real>(Cp::kShell);
        Real temp = temperature;
        PROP(PropertyCode::kYieldStrength, material, temp, 0.0f, 0.0f);
        yieldArg = st.matprop.value(Matprop::kValue);
        st.jobctl(Jobctl::kComponentNumber) = saved;
      }
    }
    sy = yieldArg;
    put(W::kShellYield, sy);
    const double ry = cw(W::kRingYield);
    // A yield that is not positive counts as absent, and the other one stands alone instead of
    // pulling the minimum to 0. For 38000 and 36000 the least is 36000, giving tip limits of 32400
    // combined and 18000 alone.
    const double least = sy > 0 && ry > 0 ? std::min(sy, ry) : std::max(0.0, sy > 0 ? sy : ry);
    put(W::kLeastYield, least);
    put(W::kRingTipCombinedLimit, 0.9 * least);
    put(W::kRingTipLimit, 0.5 * least);
    put(W::kRingShellSideLimit, s2 > 0 && sRing > 0 ? std::min(s2, sRing) : std::max(0.0, s2 > 0 ? s2 : sRing));
    put(W::kShearLimit, 0.8 * s);
    // Horn stresses are compressive and carried as negative numbers, so this limit is negative and
    // a horn fails when it lies below it: s = 20000 gives -25000.
    put(W::kHornLimit, -1.25 * s);
    // This and the combined ring limit read the longitudinal limit back from CALCWORK, so it has
    // to be stored above first.
    put(W::kHeadLimit, 1.25 * cw(W::kLongitudinalLimit));
    put(W::kCompressionLimit, 0.5 * sy);
    put(W::kRingCombinedLimit, 1.5 * cw(W::kLongitudinalLimit));
  }

  // Steps 9 to 11: one pass over both saddles.
  void pass() {
    cm(Cp::kSaddleLoads, Cm::kSaddleLoadSum) = toReal(q[0] + q[1]);
    // Half of the additional load goes to each saddle: q = 10000 with x = 3000 gives 11500. The
    // sum stored just above leaves the additional load out.
    put(W::kSaddleLoad, q[0] + x / 2.0);
    put(W::kSaddleLoad + 1, q[1] + x / 2.0);
    cm(Cp::kSaddleLoads, Cm::kSaddleLoad1) = toReal(cw(W::kSaddleLoad) * f);
    cm(Cp::kSaddleLoads, Cm::kSaddleLoad2) = toReal(cw(W::kSaddleLoad + 1) * f);
    // Outside design code 3, t' comes from the component master array, which K_ZICCAL itself fills
    // from the shell record in run phase 2. In other phases the shell's thickness, corrosion and
    // outside diameter must already be there.
    if (wholePart(st.jobctl(Jobctl::kDesignCode)) == 3) {
      tp = t - c;
    } else {
      tp = (cm(Cp::kShell, Cm::kThickness) - cm(Cp::kShell, Cm::kCorrosionUsed)) / lf;
    }
    rp = (cm(Cp::kShell, Cm::kOutsideDiameter) / lf - tp) / 2.0;
    put(W::kRingMeanRadius, rp);

    const double thetaRad = theta * kPiRealWidened / 180.0;
    for (int i = 0; i < 2; ++i) saddle(i, thetaRad);

    for (int i = 0; i < 2; ++i) {
      put(W::kBendingAtSaddleTotal + i, cw(W::kBendingAtSaddle + i) + cw(W::kPressureStress));
      put(W::kBendingAtMidspanTotal + i, cw(W::kBendingAtMidspan + i) + cw(W::kPressureStress));
      put(W::kHeadTotal + i, cw(W::kHeadStiffener + i) + cw(W::kHeadPressureStress + i));
    }
  }

  // Works out one saddle in an order that matters: the head pressure stress comes first because,
  // once zeroed for a distant head, it also switches off the head shear and the stiffener stress
  // further down. The ring step comes last because it may replace the bottom compression.
  void saddle(int i, double thetaRad) {
    const double ai = a[i], hi = hDepth[i];
    // A saddle without a positive load carries half the weight of the water-filled vessel; a total
    // of 139000 lb gives 69500 lb.
    const double qi = cw(W::kSaddleLoad + i) > 0.0f ? cw(W::kSaddleLoad + i) : cw(W::kTotalWeight) / 2.0;
    put(W::kLastLoad, qi);
    put(W::kPressureStress, quotient(p * rp, 2.0 * tp, "the longitudinal pressure stress"));

    // A 120 degree saddle gives a horn angle of 180 - 60 = 120 degrees, alpha = 180 - (60 + 6) =
    // 114 degrees and delta = 50 + 30 = 80 degrees, the last two held in radians.
    const double hornAngle = 180.0 - theta / 2.0;
    put(W::kHornAngle, hornAngle);
    alpha = kPiRealWidened - (kPiRealWidened / 180.0) * (theta / 2.0 + hornAngle / 20.0);
    put(W::kAlpha, alpha);
    const double delta = (kPiRealWidened / 180.0) * (5.0 * theta / 12.0) + (kPiRealWidened / 180.0) * 30.0;
    put(W::kDelta, delta);

    // Head i.
    const ComponentRecord& hd = *heads[i];
    const double th = hd(rec::kThickness) / lf, ch = hd(rec::kCorrosionAllowance) / lf;
    const double eh = hd(rec::kJointEfficiency);
    put(W::kHeadThickness + i, th);
    // The length in the head pressure formula depends on the head kind: crown radius times factor
    // M for kind 2, half the corroded inside diameter for kind 3, the full diameter otherwise.
    double dTerm = hd(rec::kCorrodedInsideDiameter) / lf;
    if (kind[i] == 2.0) dTerm = hd(rec::head::kCrownRadius) / lf * hd(rec::head::kFactorM);
    if (kind[i] == 3.0) dTerm = hd(rec::kCorrodedInsideDiameter) / lf / 2.0;
    // Only whole kinds 1 to 3 get head stresses. Other values, such as the 99 used for the front
    // kind, leave the head pressure stress at 0 without a trace line.
    const bool headKind = kind[i] >= 1.0 && kind[i] <= 3.0 && kind[i] == std::floor(kind[i]);
    const bool headWall = th - ch > 0.0;
    if (headKind && !headWall) {
      traceLine("K_ZICCAL: head " + std::to_string(i + 1) + " thickness " + fixed(th) +
                " is not above its corrosion allowance " + fixed(ch) + "; its head stresses are taken as 0");
    }
    double headPressure = 0.0;
    if (headKind && headWall) {
      // This is P(D + 0.2t) / (2Et) on the corroded wall. For p = 150, D = 96, a 0.5 in wall and E
      // = 1 it gives (14400 + 15) / 1 = 14415 psi.
      headPressure = quotient(p * dTerm + 0.2 * p * (th - ch), 2.0 * eh * (th - ch), "the head pressure stress");
    }
    put(W::kHeadPressureStress + i, headPressure);
    if (i == 1) {
      put(W::kRearDiameterTerm, dTerm);
      put(W::kRearCorrosion, ch);
      put(W::kRearEfficiency, eh);
    }
    // Each of these words is filled by just one branch below. Without the reset, a saddle moved
    // across the R/2 boundary would keep the value of its earlier pass and be tested on it.
    put(W::kShellShear + i, 0);
    put(W::kHeadShear + i, 0);
    put(W::kShellShearNear + i, 0);
    put(W::kHeadStiffener + i, 0);

    rho[i] = ai / r;
    // Beyond the limit the head is too far away to stiffen the shell, so its stress is cleared,
    // and with it the conditions for head shear and stiffener stress.
    if (rho[i] > kStiffenedLimit) put(W::kHeadPressureStress + i, 0);
    const bool stiffened = rho[i] <= kStiffenedLimit || rings;

    const double wall = t - c;
    // Zick's moment bracket at the saddle. With A = 24, L = 480, R = 48 and H = 24 it is 1 - (0.95
    // + 0.075) / 1.0667 = 0.039; for 50000 lb and a 0.5 in wall the bending stress is then about
    // 13 psi. A and L were checked to be above 0 before any pass, so these divisions are defined.
    const double f1 = 1.0 - ((1.0 - ai / lIn) + (r * r - hi * hi) / (2.0 * ai * lIn)) / (1.0 + 4.0 * hi / (3.0 * lIn));
    double k1 = 1.0;
    if (!stiffened) {
      // An unstiffened shell resists bending over only part of its circumference, given by delta.
      // At 120 degrees k1 is about 0.107, so the stress rises more than ninefold over the
      // stiffened case, where k1 is 1.
      k1 = (delta + std::sin(delta) * std::cos(delta) - 2.0 * std::sin(delta) * std::sin(delta) / delta) /
           (kPiRealWidened * (std::sin(delta) / delta - std::cos(delta)));
    }
    put(W::kBendingAtSaddle + i, quotient(qi * ai * f1, k1 * kPiRealWidened * r * r * wall, "the bending stress at the saddle"));
    const double f2 = (1.0 + 2.0 * (r * r - hi * hi) / (lIn * lIn)) / (1.0 + 4.0 * hi / (3.0 * lIn)) - 4.0 * ai / lIn;
    // Plain division is enough here, since K_ZICCAL refuses a wall or mean radius that is not
    // above 0. The vessel of the example above gives f2 = 0.9516 - 0.2 = 0.7516 and about 1246
    // psi.
    put(W::kBendingAtMidspan + i, (qi * lIn / 4.0) * f2 / (kPiRealWidened * r * r * wall));
    put(W::kRingShear + i, rings ? 0.318 * qi / (r * wall) * (lIn - 2.0 * ai - hi) / (lIn + hi) : 0.0);

    const double sa = std::sin(alpha), ca = std::cos(alpha);
    const double n = kPiRealWidened - alpha + sa * ca;
    // Either this shear or the near-head one further down is set, split at exactly R/2. For A/R
    // between 0.5 and 0.501 the shell uses this formula while the head stresses are still worked
    // out.
    if (ai > r / 2.0) {
      put(W::kShellShear + i, quotient(qi * (lIn - hi - 2.0 * ai) * sa, r * wall * (lIn + hi) * n, "the shell shear"));
    }
    // For alpha = 114 degrees n is 0.780 and k3 is 0.880; 50000 lb on r = 48 and a 0.5 in wall
    // gives about 1833 psi.
    const double k3 = (sa / kPiRealWidened) * (alpha - sa * ca) / n;
    // A head pressure stress above 0 also proves that th - ch is above 0, because it is computed
    // only for a sound head wall, so the division is defined.
    if (cw(W::kHeadPressureStress + i) > 0.0f) put(W::kHeadShear + i, k3 * qi / (r * (th - ch)));
    if (!(ai > r / 2.0)) put(W::kShellShearNear + i, k3 * qi / (r * wall));

    Real k6r = 0.0f;
    // ZICANG takes the contact angle in radians, the fallback in degrees. ZICANG hands back 0 when
    // it finds no coefficient, and then the fallback supplies it.
    ZICANG(toReal(rho[i]), toReal(thetaRad), k6r);
    double k6 = k6r;
    if (!(k6 > 0.0)) k6 = zickHornFallback(theta, rho[i]);
    put(W::kHornCoefficient + i, k6);

    const double tpp = t + tw - c;
    // The horn load spreads over the plate width when there is a plate and over the bearing band
    // otherwise. The bottom compression uses the band in both cases.
    const double hornWidth = tw > 0.0 ? bw : bBand;
    sad().w(Sadcom::kHornWidth) = toReal(hornWidth);
    const double h1 = -quotient(qi, 4.0 * tpp * hornWidth, "the first horn term");
    // Short vessels, under eight radii long, spread the bending over the length L. For L = 480 and
    // r = 48 the long form applies: with k6 = 0.0132, 50000 lb, a 0.5 in wall and a 19.642 in
    // band, the horn stress is -1273 - 3960 = -5233 psi.
    double horn = lIn < 8.0 * r ? h1 - 12.0 * k6 * qi * r / (lIn * tpp * tpp) : h1 - 3.0 * k6 * qi / (2.0 * tpp * tpp);
    // With rings the ring section carries the circumferential bending and is tested on its own
    // stresses, so the horn check is made to pass.
    if (rings) horn = 0.0;
    put(W::kHorn + i, horn);
    if (cw(W::kHeadPressureStress + i) > 0.0f) {
      put(W::kHeadStiffener + i, 3.0 * qi / (8.0 * r * (th - ch)) * sa * sa / n);
    }
    // Zick: S = -k K5 Q / (t (b + 1.56 sqrt(R t))), K5 = (1 + cos alpha)/(pi - alpha + sin alpha cos
    // alpha); k = 0.1 for a saddle welded to the shell, 1 for a loose one.
    const double kZick = item(Inpval::kSaddleWeldedToShell) == 2.0f ? kWeldedSaddleFactor : 1.0;
    // At 120 degrees (1 + cos alpha)/n is 0.760. For 50000 lb on a 0.5 in wall and a 19.642 in
    // band this gives about 3870 psi loose and 387 psi welded. The value is stored as positive.
    put(W::kBottomCompression + i, quotient(kZick * qi * (1.0 + ca), tpp * bBand * n, "the bottom compression"));

    ringStep(i, qi, n, ca);
    cm(Cp::kSaddle1 + i, Cm::kSaddleDistance) = toReal(ai * lf);
  }

  // Step 10.16: the ring section and its stresses, grown with rings until it passes.
  void ringStep(int i, double qi, double n, double ca) {
    tr = item(Inpval::kShellRingBarWidth) > 0.0f ? item(Inpval::kShellRingBarWidth) / lf : kRingStartThickness;
    hr = item(Inpval::kShellRingBarHeight) > 0.0f ? item(Inpval::kShellRingBarHeight) / lf : kRingStartHeight;
    const RingCoefficients k = zickRingCoefficients(theta);
    put(W::kRingKd, k.kd);
    put(W::kRingKb, k.kb);
    for (int step = 0;; ++step) {
      const RingSection sec = ringSection(rp, tp, tr, hr);
      put(W::kRingShellWidth, sec.w);
      put(W::kRingCentroid, sec.y);
      // Units are mixed here on purpose of use: the centroid, inertia, area and bar sizes go to
      // CALCWORK in inches, c1 and c2 in user units. In the common block the ring terms are in
      // inches and the w words in user units, hence the second power of lf on the area and the
      // fourth on the inertia.
      put(W::kRingC1, sec.c1 * lf);
      put(W::kRingC2, sec.c2 * lf);
      put(W::kRingInertia, sec.inertia);
      put(W::kRingArea, sec.area);
      put(W::kRingBarThickness, tr);
      put(W::kRingBarHeight, hr);
      SaddleCommon& sc = sad();
      sc.ringTerms(RingTerms::kTransferSum) = toReal(sec.transfer);
      sc.ringTerms(RingTerms::kShellArea) = toReal(sec.as);
      sc.ringTerms(RingTerms::kBarArea) = toReal(sec.ar);
      sc.ringTerms(RingTerms::kOwnInertia) = toReal(sec.own);
      sc.w(Sadcom::kRingArea) = toReal(sec.area * lf * lf);
      sc.w(Sadcom::kShellWidth) = toReal(sec.w * lf);
      sc.w(Sadcom::kShellThickness) = toReal(tp * lf);
      sc.w(Sadcom::kBarThickness) = toReal(tr * lf);
      sc.w(Sadcom::kBarHeight) = toReal(hr * lf);
      sc.w(Sadcom::kC1) = toReal(sec.c1 * lf);
      sc.w(Sadcom::kC2) = toReal(sec.c2 * lf);
      sc.w(Sadcom::kC1Again) = toReal(sec.c1 * lf);
      sc.w(Sadcom::kInertia) = toReal(sec.inertia * lf * lf * lf * lf);
      if (rings && tr > 0.0 && hr > 0.0) {
        // Replaces the compression stored by saddle(): the whole ring section now carries the
        // load, and the factor for a welded saddle is not applied.
        put(W::kBottomCompression + i, quotient(qi * (1.0 + ca), sec.area * n, "the bottom compression with rings"));
      }
      // The direct part is compressive; bending adds tension on the shell side and compression at
      // the tip. For the 5.04 in2 section with I = 12.69, kd = 0.340, kb = 0.053, 50000 lb and R'
      // = 48, direct is -3373 psi, the shell side about 6407 and the tip about -58760.
      const double direct = -quotient(k.kd * qi, sec.area, "the ring direct stress");
      put(W::kRingShellSide + i, direct + quotient(k.kb * qi * rp * sec.c1, sec.inertia, "the ring bending stress"));
      put(W::kRingTip + i, direct - quotient(k.kb * qi * rp * sec.c2, sec.inertia, "the ring bending stress"));
      put(W::kRingPressure + i, quotient(p * rp * sec.w, sec.area, "the ring pressure stress"));
      put(W::kRingShellCombined + i, cw(W::kRingShellSide + i) + cw(W::kPressureStress));
      put(W::kRingTipCombined + i, cw(W::kRingTip + i) - cw(W::kRingPressure + i));
      if (!rings || ringPasses(i)) break;
      // An entered bar width freezes the bar even if it fails. Otherwise the search ends at 2 in;
      // the start and step are exact binary fractions, so that thickness is met exactly.
      if (tr >= kRingThicknessLimit || item(Inpval::kShellRingBarWidth) > 0.0f || step >= kRingSteps) break;
      tr += kRingThicknessStep;
      // Height grows from the first thickness above 1 in. The default 6 in bar therefore gains 16
      // half-inch steps and reaches 14 in at 2 in thick.
      if (tr > kRingHeightFrom) hr += kRingHeightStep;
    }
  }

  // The shell side is compared with its sign, so compression there does not fail; the other three
  // are compared by size. ringMessages repeats these four tests reversed, and the two must stay in
  // step.
  bool ringPasses(int i) {
    return fp * cw(W::kRingShellSide + i) <= cw(W::kRingShellSideLimit) &&
           std::fabs(fp * cw(W::kRingTip + i)) <= cw(W::kRingTipLimit) &&
           std::fabs(fp * cw(W::kRingShellCombined + i)) <= cw(W::kRingCombinedLimit) &&
           std::fabs(fp * cw(W::kRingTipCombined + i)) <= cw(W::kRingTipCombinedLimit);
  }

  // Tests one stress for both saddles, whose values sit in consecutive words. The sign is kept, so
  // a compressive value does not trip a positive limit.
  bool above(std::size_t word, std::size_t limit) {
    return fp * cw(word) > cw(limit) || fp * cw(word + 1) > cw(limit);
  }

  // A wear plate as thick as the shell, or as the plate already recorded for the job or
  // entered, and as wide as the bearing band rounded up, or the width recorded or entered.
  void addPlate(Real wearPlate) {
    tw = t;
    if (cm(Cp::kSaddleWearPlateEntry, Cm::kRecordedWearPlateThickness) > 0.0f) tw = cm(Cp::kSaddleWearPlateEntry, Cm::kRecordedWearPlateThickness) / lf;
    if (wearPlate > 0.0f) tw = wearPlate / lf;
    put(W::kWearPlateThickness, tw);
    bandAndPlateWidth();
    if (cm(Cp::kSaddle1, Cm::kRecordedPlateWidth) > 0.0f) bw = cm(Cp::kSaddle1, Cm::kRecordedPlateWidth) / lf;
    // Applied again because the recorded width may just have replaced the entered one, which takes
    // precedence.
    if (item(SaddleItems::kWearPlateWidth) > 0.0f) bw = item(SaddleItems::kWearPlateWidth) / lf;
  }

  // A nozzle of either kind at exactly 180 degrees keeps K_ZICCAL from moving the saddles.
  bool blockingNozzle() {
    for (I64 k = Cp::kFirstSaddleNozzle; k <= Cp::kLastSaddleNozzle; ++k) {
      const Real z = cm(k, Cm::kNozzleKindForSaddle);
      if ((z == kBlockingNozzleKind1 || z == kBlockingNozzleKind2) && cm(k, Cm::kNozzleAngleForSaddle) == kBlockingNozzleAngle) {
        return true;
      }
    }
    return false;
  }

  bool fixedPosition(int i) {
    const std::size_t a1 = i == 0 ? SaddleItems::kFixedPosition1a : SaddleItems::kFixedPosition2a;
    const std::size_t a2 = i == 0 ? SaddleItems::kFixedPosition1b : SaddleItems::kFixedPosition2b;
    return item(a1) > 0.0f || item(a2) > 0.0f;
  }

  // Moves each saddle that is not fixed and either lies beyond the stiffening limit or has a
  // recorded plate width. It relies on rho from the preceding pass. status is written for moved
  // saddles only, so the others keep what the caller passed.
  void relocate(Real& position1, Real& position2, std::span<I64, 2> status) {
    const double partOffset = cm(Cp::kSaddleTubesheet, Cm::kThickness) + cm(Cp::kSaddleFlange, Cm::kThickness) + cm(Cp::kSaddleFlange, Cm::kFlangeOffsetLength);
    for (int i = 0; i < 2; ++i) {
      const double col18 = cm(Cp::kSaddle1, Cm::kRecordedPlateWidth);
      if (fixedPosition(i) || !(rho[i] > kStiffenedLimit || col18 > 0.0)) continue;
      // A recorded plate width puts the saddle at half that width plus 2 in, so a 20 in plate
      // gives 12 in. Otherwise it goes to about half the mean radius, where the head stiffens the
      // shell.
      const double ai = col18 > 0.0 ? (col18 / lf) / 2.0 + 2.0 : ROUNDUP(toReal(r / 2.0), -1.0f, toReal(kSixteenth));
      a[i] = ai;
      put(W::kDistance + i, ai);
      Real& arg = i == 0 ? position1 : position2;
      arg = ROUNDUP(toReal(ai * lf), 1.0f, st.jobctl(Jobctl::kThicknessIncrement));
      const I64 comp = i == 0 ? Cp::kSaddle1 : Cp::kSaddle2;
      // Both positions are measured from the same origin ahead of the shell. With an offset of 10,
      // a length of 480 and a distance of 24, the front saddle is at 34 and the rear one at 466.
      const double at = i == 0 ? arg + partOffset : cw(W::kLength) + partOffset - arg;
      cm(comp, Cm::kSaddlePosition) = toReal(at);
      if (cm(Cp::kShell, Cm::kSaddlePairMark) > 0.0f || cm(Cp::kSaddleLayout, Cm::kSaddleLayoutKind) == kLayoutKindCopy) {
        const I64 other = i == 0 ? Cp::kSaddle3 : Cp::kSaddle4;
        // The second pair follows the first, but a saddle that has no position yet is not given
        // one.
        if (cm(other, Cm::kSaddlePosition) > 0.0f) cm(other, Cm::kSaddlePosition) = cm(comp, Cm::kSaddlePosition);
      }
      status[static_cast<std::size_t>(i)] = i + 1;
    }
  }

  void ringMessages() {
    for (int i = 0; i < 2; ++i) {
      // The saddle is made the current component while its messages are registered, and the shell
      // is put back after the loop.
      st.jobctl(Jobctl::kComponentNumber) = static_cast<Real>(Cp::kSaddle1 + i);
      if (fp * cw(W::kRingShellSide + i) > cw(W::kRingShellSideLimit)) {
        MSGREG(msg::kSaddleRingShellSide, 0, 0, 0, toReal(fp * cw(W::kRingShellSide + i)), cw(W::kRingShellSideLimit), 0, 0);
      }
      if (std::fabs(fp * cw(W::kRingTip + i)) > cw(W::kRingTipLimit)) {
        MSGREG(msg::kSaddleRingTip, 0, 0, 0, toReal(fp * cw(W::kRingTip + i)), cw(W::kRingTipLimit), 0, 0);
      }
      if (std::fabs(fp * cw(W::kRingShellCombined + i)) > cw(W::kRingCombinedLimit)) {
        MSGREG(msg::kSaddleRingShellCombined, 0, 0, 0, toReal(fp * cw(W::kRingShellCombined + i)),
               cw(W::kRingCombinedLimit), 0, 0);
      }
      if (std::fabs(fp * cw(W::kRingTipCombined + i)) > cw(W::kRingTipCombinedLimit)) {
        MSGREG(msg::kSaddleRingTipCombined, 0, 0, 0, toReal(fp * cw(W::kRingTipCombined + i)),
               cw(W::kRingTipCombinedLimit), 0, 0);
      }
    }
    st.jobctl(Jobctl::kComponentNumber) = static_cast<Real>(Cp::kShell);
  }

  // Step 18: the ring data of the shell, and its saved record rewritten with the rings sized.
  void ringHandOver() {
    if (!(cm(Cp::kSaddleShellRings, Cm::kRingCount) > 0.0f)) cm(Cp::kSaddleShellRings, Cm::kRingCount) = kRingCount;
    if (!(cm(Cp::kSaddleShellRings, Cm::kRingBarWidth) > 0.0f)) cm(Cp::kSaddleShellRings, Cm::kRingBarWidth) = toReal(tr * lf);
    if (!(cm(Cp::kSaddleShellRings, Cm::kRingBarHeight) > 0.0f)) cm(Cp::kSaddleShellRings, Cm::kRingBarHeight) = toReal(hr * lf);
    // From the copy of the shell record below until the restore at the end, cw() and put() address
    // the shell's saved record, not the saddle results. Saddle values needed in between must come
    // from members or the component array.
    const Words<600> aside = st.calcwork;
    I64 status = 0;
    DSKIO(kDskioRead, 0, 0, Cp::kShell, status);
    st.calcwork = st.prtrec;
    if (!(item(Inpval::kSaddleRingSpacing) > 0.0f)) {
      const double xr = cm(Cp::kSaddleLoads, Cm::kRingReferencePosition);
      // With the reference position between the saddles this is the distance between them: 200
      // against 34 and 466 gives 166 + 266 = 432.
      double sp = std::fabs(xr - cm(Cp::kSaddle1, Cm::kSaddlePosition)) + std::fabs(xr - cm(Cp::kSaddle2, Cm::kSaddlePosition));
      put(W::kShellRingSpacing, sp);
      const double design = cw(W::kShellExternalLength);
      if (design > 0.0 && design < sp) {
        // A spacing longer than the external design length is halved by one more ring, and halved
        // once again if that is not enough. A spacing of 432 against 250 becomes 216 with the
        // count raised from 2 to 3.
        cm(Cp::kSaddleShellRings, Cm::kRingCount) += 1.0f;
        sp /= 2.0;
        if (sp > design) {
          sp /= 2.0;
          cm(Cp::kSaddleShellRings, Cm::kRingCount) += 1.0f;
        }
        put(W::kShellRingSpacing, sp);
        cm(Cp::kShell, Cm::kComponentLength) = toReal(sp);
        K_CYLNDR(Cp::kShell, 0, 0.0f);
        // Stored a second time so that the spacing stands whatever the shell design left in
        // CALCWORK.
        put(W::kShellRingSpacing, sp);
      }
    }
    cw(W::kShellRingCount) = cm(Cp::kSaddleShellRings, Cm::kRingCount);
    put(W::kShellRingBarWidth, std::max<double>(tr * lf, cm(Cp::kSaddleShellRings, Cm::kRingBarWidth)));
    put(W::kShellRingBarHeight, std::max<double>(hr * lf, cm(Cp::kSaddleShellRings, Cm::kRingBarHeight)));
    K_STFRNG(item(SaddleItems::kRingComponent) == kRingComponentSelector ? Cp::kLargeShell : Cp::kShell);
    DSKIO(kDskioWrite, kWriteFromCalcwork, kShellSlotRecords, Cp::kShell, status);
    st.calcwork = aside;
  }
};

// Ends a calculation whose input defines no vessel: the host console gets at most 80 characters,
// the trace the whole line, and the saddle is marked as failed. Callers must still return
// themselves.
bool refuse(const std::string& line) {
  const std::string text = "K_ZICCAL: " + line + "; the saddle calculation is not made";
  HostConsoleLine(text.substr(0, 80).c_str());
  traceLine(text);
  MSGREG(msg::kSaddleNotCalculated, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
  engine().cmptab(Cp::kSaddle1, Cm::kSaddleFailMark) = 1.0f;
  engine().jobctl(Jobctl::kComponentNumber) = static_cast<Real>(Cp::kShell);
  return true;
}

}  // namespace

SaddleCommon& saddleCommon() { return engine().kept<SaddleCommon>(); }

// x is A/R and theta is in radians. beta is the angle from the top of the vessel down to the horn.
// A result of 0 means no coefficient, either because beta is 0 or because the formula is not
// finite.
void ZICANG(Real x, Real theta, Real& k) {
  const double beta = kPiFourDigits - static_cast<double>(theta) / 2.0;
  k = 0.0f;
  if (beta == 0.0) return;
  const double sb = std::sin(beta), cb = std::cos(beta), sr = sb / beta;
  const double d = sr * sr - 0.5 - std::sin(2.0 * beta) / (4.0 * beta);
  const double num = 0.75 * cb * sr * sr - 5.0 * sb * cb * cb / (4.0 * beta) + cb * cb * cb / 2.0 - sb / (4.0 * beta) +
                     cb / 4.0 - beta * sb * d;
  const double k6 = num / (2.0 * kPiFourDigits * d);
  if (d == 0.0 || !std::isfinite(k6)) return;
  double v = k6;
  // Up to A/R = 0.5 a quarter of the coefficient applies, from 1 all of it, with a straight line
  // between that meets both ends. At 120 degrees k6 is 0.0528, giving 0.0132 at 0.5 and 0.0330 at
  // 0.75.
  if (x <= 0.5f) {
    v = k6 / 4.0;
  } else if (x < 1.0f) {
    v = 1.5 * k6 * x - 0.5 * k6;
  }
  k = static_cast<Real>(v);
}

RingCoefficients zickRingCoefficients(double thetaDegrees) {
  const std::size_t last = kZickRingTable.size() - 1;
  auto row = [](std::size_t j) { return RingCoefficients{kZickRingTable[j][0], kZickRingTable[j][1]}; };
  // Angles outside the table take its end rows instead of being extrapolated; the negated test
  // sends NaN to the first row as well.
  if (!(thetaDegrees > kRingFirstAngle)) return row(0);
  if (thetaDegrees >= kRingLastAngle) return row(last);
  const double pos = (thetaDegrees - kRingFirstAngle) / kRingAngleStep;
  const std::size_t j = static_cast<std::size_t>(pos);
  const double frac = pos - static_cast<double>(j);
  // An angle on a row returns that row unchanged, and the bound keeps row j + 1 inside the table.
  // At 151 degrees pos is 15.5, so kd = 0.299 and kb = 0.0315 lie halfway between the rows for 150
  // and 152.
  if (frac == 0.0 || j >= last) return row(std::min(j, last));
  const RingCoefficients lo = row(j), hi = row(j + 1);
  return {lo.kd + frac * (hi.kd - lo.kd), lo.kb + frac * (hi.kb - lo.kb)};
}

// Takes degrees. An exponential in the angle covers the stiffened range, at a quarter, and A/R
// from 1 up; at 120 degrees it gives 0.0126 and 0.0505. The table serves the range between.
double zickHornFallback(double thetaDegrees, double rho) {
  const double kx = kHornFallbackFactor * std::exp(kHornFallbackExponent * thetaDegrees);
  if (rho <= kStiffenedLimit) return kx / 4.0;
  if (rho >= 1.0) return kx;
  for (std::size_t j = 0; j < kZickHornTable.size(); ++j) {
    const HornRow& hi = kZickHornTable[j];
    if (hi.angle < thetaDegrees) continue;
    // An angle on a row uses that row directly: 120 degrees at A/R = 0.75 gives 0.060 - 0.027 =
    // 0.033. Angles under 100 stop here with 0, and those over 170 run out of the loop to the same
    // result.
    if (hi.angle == thetaDegrees || j == 0) return hi.angle == thetaDegrees ? hi.slope * rho + hi.intercept : 0.0;
    const HornRow& lo = kZickHornTable[j - 1];
    const double u = (thetaDegrees - lo.angle) / (hi.angle - lo.angle);
    // Slope and intercept are interpolated separately. At 125 degrees they are 0.074 and -0.025,
    // so A/R = 0.75 gives 0.0305.
    return (lo.slope + u * (hi.slope - lo.slope)) * rho + lo.intercept + u * (hi.intercept - lo.intercept);
  }
  return 0.0;
}

// Lengths, loads, pressure and stresses come in user units. The positions may be moved, the loads
// are converted in place and a missing yield strength is filled in, so the caller's variables
// change. Refused input returns before any of that.
void K_ZICCAL(const ComponentRecord& shell, const ComponentRecord& frontHead, const ComponentRecord& rearHead,
              Real pressure, Real temperature, Real length, Real contactAngle, Real saddleWidth, Real wearPlate,
              Real& position1, Real& position2, Real& load1, Real& load2, Real additionalWeight,
              Real& yieldStrength, Real allowable, Real depth1, Real depth2, Real frontKind, Real rearKind,
              std::span<I64, 2> status) {
  EngineState& st = engine();
  if (partDesignCallNotes()) {
    logStubCall("K_ZICCAL", pressure, temperature, length, contactAngle, saddleWidth, wearPlate, position1, position2,
                load1, load2, additionalWeight, yieldStrength, allowable, depth1, depth2, frontKind, rearKind,
                status[0], status[1]);
  }
  HostProgress(1, " K_ZICCAL - Calculating stresses per Zick");
  Calc k{st, shell, {&frontHead, &rearHead}};

  // Step 1: units.
  k.units = wholePart(st.jobctl(Jobctl::kUnitSystem));
  k.lf = st.jobctl(Jobctl::kLengthFactor) > 0.0f ? st.jobctl(Jobctl::kLengthFactor) : 1.0;
  k.f = k.units == 2 ? kNewtonsPerPound : k.units == 3 ? kKilogramsPerPound : 1.0;
  k.fp = k.units == 2 ? kSiPressureFactor : k.units == 3 ? kMetricPressureFactor : 1.0;
  const I64 designCode = wholePart(st.jobctl(Jobctl::kDesignCode));
  k.pscale = designCode == 3 ? kDesignCode3PressureScale : 1.0;
  k.rings = st.inpval(SaddleItems::kRingOption) == kRingOptionRings;
  // Cleared ahead of the refusals, so a calculation that is not made leaves no plate thickness
  // from an earlier one.
  st.calcwork(W::kWearPlateThickness) = 0.0f;

  // Input that defines no vessel ends the calculation before anything is computed.
  k.t = shell(rec::kThickness) / k.lf;
  k.c = shell(rec::kCorrosionAllowance) / k.lf;
  k.id = shell(rec::kCorrodedInsideDiameter) / k.lf;
  k.od = shell(rec::kOutsideDiameter) / k.lf;
  // Either diameter can stand in for the other. If both are missing, a net wall of 0.5 gives id =
  // -1, od = 0 and r = -0.25, which the radius check below refuses.
  if (!(k.id > 0.0)) k.id = k.od - 2.0 * (k.t - k.c);
  if (!(k.od > 0.0)) k.od = k.id + 2.0 * (k.t - k.c);
  k.r = (k.od - (k.t - k.c)) / 2.0;
  // Written as negated comparisons so that NaN is refused too. Together these checks guarantee the
  // positive wall, length, distances and radius that the stress formulas divide by.
  if (!(k.t - k.c > 0.0)) {
    refuse("shell thickness " + fixed(k.t) + " in is not above its corrosion allowance " + fixed(k.c) + " in");
    return;
  }
  if (!(length > 0.0f)) return void(refuse("vessel length " + fixed(length) + " is not above 0"));
  if (!(position1 > 0.0f)) return void(refuse("saddle distance A1 " + fixed(position1) + " is not above 0"));
  if (!(position2 > 0.0f)) return void(refuse("saddle distance A2 " + fixed(position2) + " is not above 0"));
  if (!(k.r > 0.0)) return void(refuse("mean shell radius " + fixed(k.r) + " in is not above 0"));
  if (!(contactAngle > 0.0f && contactAngle < 360.0f)) {
    return void(refuse("saddle contact angle " + fixed(contactAngle) + " is not between 0 and 360 degrees"));
  }

  // Step 2: the ring material.
  if (k.rings) {
    k.ringMaterial = st.cmptab(Cp::kSaddleShellRings, Cm::kMaterial);
    if (!(k.ringMaterial > 0.0f)) {
      k.ringMaterial = designCode == 2 ? kDc2RingMaterial : designCode == 3 ? kDc3RingMaterial : kDefaultRingMaterial;
    }
    k.put(W::kRingMaterial, k.ringMaterial);
    // PROP gets a copy that is renewed before the second lookup, so both start from the job's
    // temperature.
    Real temp = temperature;
    PROP(PropertyCode::kYieldStrength, k.ringMaterial, temp, 0.0f, 0.0f);
    k.put(W::kRingYield, st.matprop.value(Matprop::kValue));
    temp = temperature;
    PROP(PropertyCode::kAllowableStress, k.ringMaterial, temp, 0.0f, 0.0f);
    k.sRing = st.matprop.value(Matprop::kValue);
    k.sad().w(Sadcom::kRingMaterial) = k.ringMaterial;
    k.sad().w(Sadcom::kRingAllowable) = toReal(k.sRing);
  }

  // Step 3: geometry.
  k.p = pressure * k.pscale / k.fp;
  // Kept in user units, unlike the saddle distances stored below in inches; relocate() subtracts a
  // user-unit distance from it.
  k.put(W::kLength, length);
  k.lIn = length / k.lf;
  k.lFeet = k.lIn / 12.0;
  k.sad().w(Sadcom::kLengthFeet) = toReal(k.lFeet);
  k.theta = contactAngle;
  k.sad().w(Sadcom::kThetaRadians) = toReal(k.theta * kPiRealWidened / 180.0);
  k.bIn = saddleWidth / k.lf;
  k.a[0] = position1 / k.lf;
  k.a[1] = position2 / k.lf;
  k.hDepth[0] = depth1 / k.lf;
  k.hDepth[1] = depth2 / k.lf;
  k.kind[0] = frontKind;
  k.kind[1] = rearKind;
  for (int i = 0; i < 2; ++i) {
    k.put(W::kDistance + i, k.a[i]);
    k.put(W::kHeadDepth + i, k.hDepth[i]);
    k.put(W::kHeadKind + i, k.kind[i]);
  }
  k.e = shell(rec::kJointEfficiency);
  // Without this default, a looked-up allowable times an efficiency of 0 would leave a
  // longitudinal limit of 0.
  if (designCode == 3 && !(k.e > 0.0)) k.e = 1.0;
  k.material = shell(rec::kMaterial);
  k.put(W::kShellThickness, k.t * k.lf);
  // pass() takes t' and R' from these entries, so they must be written before the first pass.
  if (wholePart(st.jobctl(Jobctl::kRunPhase)) == 2) {
    st.cmptab(Cp::kShell, Cm::kOutsideDiameter) = toReal(k.od * k.lf);
    st.cmptab(Cp::kShell, Cm::kThickness) = toReal(k.t * k.lf);
    st.cmptab(Cp::kShell, Cm::kCorrosionUsed) = toReal(k.c * k.lf);
  }
  k.put(W::kMeanRadius, k.r);
  k.rFeet = k.r / 12.0;

  // Step 4 and 5: wear plate and bearing band.
  if (st.jobctl(SaddleLabels::kWearPlateFromStart) == 1.0f) k.tw = k.t;
  if (wearPlate > 0.0f) k.tw = wearPlate / k.lf;
  k.put(W::kWearPlateThickness, k.tw);
  k.bandAndPlateWidth();

  // Step 6: weight of the vessel full of water.
  const double share = frontKind == kFrontKindNoHeadAllowance ? 1.0 : kWaterAllowance;
  // For r = 4 ft and L = 40 ft the water weighs 3.1416 x 16 x 40 x 62.4 x 1.1 = 138009 lb, which
  // is stored as 139000 when nothing is added.
  const double water = kPiRealWidened * k.rFeet * k.rFeet * k.lFeet * kWaterDensity * share;
  k.w = additionalWeight / k.f + water;
  k.put(W::kTotalWeight, ROUNDUP(toReal(k.w), 1.0f, toReal(kWeightIncrement)));

  // Step 7: loads.
  if (load1 > 0.0f) load1 = toReal(load1 / k.f);
  if (load2 > 0.0f) load2 = toReal(load2 / k.f);
  k.q[0] = load1;
  k.q[1] = load2;
  const Real selector = st.inpval(Inpval::kAdditionalSaddleLoad);
  // The order decides: selector 2 drops the additional load even when the label turns it on, and
  // the label in turn overrides selectors 3 and 4. With none of these, x stays 0.
  if (selector == 2.0f) {
    k.x = 0.0;
  } else if (st.jobctl(SaddleLabels::kAdditionalLoadOn) == 1.0f || selector == 1.0f) {
    k.x = st.cmptab(Cp::kSaddleAdditionalLoad, Cm::kAdditionalSaddleLoad) / k.f;
  } else if (selector == 3.0f) {
    k.x = st.cmptab(Cp::kSaddleLoads, Cm::kAdditionalLoadThird) / k.f;
  } else if (selector == 4.0f) {
    k.x = st.cmptab(Cp::kSaddleLoads, Cm::kAdditionalLoadFourth) / k.f;
  }
  st.cmptab(Cp::kSaddleLoads, Cm::kSaddleAdditionalLoadUsed) = toReal(k.x);

  // Step 8: allowables.
  k.allowables(temperature, allowable, yieldStrength);

  // Steps 9 to 15: the passes and the redesign.
  const bool phase2 = wholePart(st.jobctl(Jobctl::kRunPhase)) == 2;
  const bool blocking = k.blockingNozzle();
  bool plateForCompression = false, relocated = false, plateAfter = false, fails = false;
  // Redesign goes from the mildest cause on: a plate for bottom compression, then relocation, then
  // a plate for whatever still fails. Each is tried once and followed by a full new pass, since a
  // change alters several stresses together.
  for (int passNo = 0; passNo < kPasses; ++passNo) {
    k.pass();
    // The ring stresses take no part in this verdict; ringMessages reports them separately.
    fails = k.above(W::kBendingAtSaddleTotal, W::kLongitudinalLimit) ||
            k.above(W::kBendingAtMidspanTotal, W::kLongitudinalLimit) || k.above(W::kShellShear, W::kShearLimit) ||
            k.above(W::kShellShearNear, W::kShearLimit) ||
            k.fp * k.cw(W::kHorn) < k.cw(W::kHornLimit) || k.fp * k.cw(W::kHorn + 1) < k.cw(W::kHornLimit);
    if (k.above(W::kBottomCompression, W::kCompressionLimit)) {
      // A plate helps the compression because its thickness adds to the wall in the denominator.
      // When one is already there, the excess counts as a failure and goes on to the other
      // remedies.
      if (!(k.tw > 0.0) && !plateForCompression) {
        plateForCompression = true;
        k.addPlate(wearPlate);
        continue;
      }
      fails = true;
    }
    fails = fails || k.above(W::kHeadShear, W::kShearLimit) || k.above(W::kHeadTotal, W::kHeadLimit);
    if (!fails) break;
    // The attempt is used up even if both saddles turn out to be fixed; the next pass then repeats
    // the same stresses and goes on to the plate.
    if (!relocated && !phase2 && !k.rings && !blocking) {
      relocated = true;
      k.relocate(position1, position2, status);
      continue;
    }
    if (!plateAfter) {
      plateAfter = true;
      k.addPlate(wearPlate);
      continue;
    }
    break;
  }

  // Step 16: results.
  st.cmptab(Cp::kSaddle1, Cm::kSaddleFailMark) = fails ? 1.0f : 0.0f;
  const double twOut = k.units == 2 || k.units == 3 ? k.tw * units::kMillimetresPerInch : k.tw;
  st.cmptab(Cp::kSaddleWearPlateEntry, Cm::kRecordedWearPlateThickness) = toReal(twOut);
  // Written only for an actual plate, so a dimension already in the array is not overwritten with
  // 0.
  if (twOut > 0.0) st.cmptab(Cp::kSaddleDimensions, Cm::kSaddlePlateThickness) = toReal(twOut);
  k.put(W::kContactAngle, k.theta);
  k.put(W::kCorrosionAllowance, k.c);
  k.put(W::kHornThickness, k.t + k.tw - k.c);
  k.put(W::kWearPlateWidth, k.bw * k.lf);
  // Undoes the entry conversion, giving back the pressure in the units and scale in which it was
  // entered.
  k.put(W::kDesignPressure, k.p * k.fp / k.pscale);
  k.put(W::kInsideDiameter, k.id);
  k.put(W::kJointEfficiency, k.e);
  k.sad().w(Sadcom::kWearPlateWidth) = toReal(k.bw);

  // Steps 17 and 18: the rings.
  if (k.rings) {
    k.ringMessages();
    // The hand-over restores CALCWORK before it returns, so the reads of alpha, horn angle and
    // plate width below still find the saddle results.
    k.ringHandOver();
  }

  // Steps 19 and 20.
  st.cmptab(Cp::kSaddle1, Cm::kSaddleAlpha) = k.cw(W::kAlpha);
  st.cmptab(Cp::kSaddle1, Cm::kSaddleHornAngle) = k.cw(W::kHornAngle);
  st.cmptab(Cp::kSaddle1, Cm::kSaddleWearPlateWidth) = k.cw(W::kWearPlateWidth);
  if (status[0] > 0 || status[1] > 0) st.cmptab(Cp::kSaddleLoads, Cm::kSaddlesRelocated) = 1.0f;
  st.jobctl(Jobctl::kComponentNumber) = static_cast<Real>(Cp::kShell);
  // Registered when the saddles were free to move but a nozzle at 180 degrees held them in place
  // and the stresses still fail.
  if (!k.fixedPosition(0) && !k.fixedPosition(1) && blocking && fails) {
    MSGREG(msg::kSaddleRelocated, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
  }
}

}  // namespace durno
