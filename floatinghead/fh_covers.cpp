// The covers of the inside floating head: the dish-only cover (a spherically dished cover with
// no knuckle, Appendix 1-6: t = 5 P L / (6 S) + allowances) and the formed cover (torispherical
// or hemispherical, designed by the head routine). Both carry the tube-side pressure on the
// concave side and the shell-side pressure on the convex side, so each repeats its internal-
// pressure design and the external-pressure check until the radiography code and the
// thickness settle.
#include <algorithm>
#include <cmath>
#include <string>

#include "extpressure/ext_pressure.hpp"
#include "floatinghead/fh_design.hpp"
#include "floatinghead/floating_head.hpp"
#include "frame/engine_state.hpp"
#include "frame/host_interface.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/matprop.hpp"
#include "frame/layout/part_input.hpp"
#include "frame/routine_support.hpp"
#include "frame/trace.hpp"
#include "frame/units.hpp"
#include "materials/design_data.hpp"
#include "materials/material_record.hpp"
#include "materials/prop.hpp"
#include "report/message_catalogue.hpp"
#include "shells/head_thickness.hpp"
#include "shells/shell_design.hpp"

namespace durno {

namespace {

constexpr I64 kProgressKind = 2;
constexpr Real kDishedCover = 5.0f;
constexpr std::size_t kCoverHeadRecord = 2;     // the head input record of component 6
constexpr Real kTorispherical = 3.0f;
constexpr Real kHemispherical = 7.0f;
constexpr Real kDefaultCrownFraction = 0.8f;
constexpr Real kPercent = 100.0f;
constexpr Real kRadiographyLimit = 1.25f;  // in; above it the joint is radiographed
constexpr Real kNoRadiographyLimit = 999.0f;
constexpr Real kSpotEfficiency = 0.85f;
constexpr Real kUnradiographedFactor = 0.8f;
constexpr Real kAdditionalClass = 51.0f;  // product class whose additional thickness applies
constexpr Real kFullCladCredit = 2.0f;
constexpr std::int64_t kWarningSwitchColumn = 19;
constexpr Component::Number kFormingStrainOffset = 107;  // the forming strain is CMPTAB element c + 107
constexpr Real kStrainFactor = 75.0f;
constexpr Real kSettleTolerance = 0.00001f;
constexpr int kMaxPasses = 1000;               // far past any real design

// Standard labels (N_STDLAB words).
constexpr std::size_t kLabelJobRadiography = 86;  // the job's least radiography code

namespace ew = extpress::word;

Real label(std::size_t k) { return engine().jobctl(Jobctl::kStandardLabelsFirst + k - 1); }
void setComponent(I64 c) { engine().jobctl(Jobctl::kComponentNumber) = static_cast<Real>(c); }

Real propWord(PropertyCode code, Real material, Real temperature, std::size_t word) {
  EngineState& st = engine();
  st.matprop.value.clear();
  Real t = temperature;
  PROP(code, material, t, 0.0f, 0.0f);
  return st.matprop.value(word);
}

// The TEMA least cover thickness in inches for the nominal diameter d (inches).
Real temaMinimum(Real d, I64 group, Real temaClass) {
  if (temaClass == 4.0f) return 0.0f;
  const Real a = temaClass == 3.0f ? 0.0625f : 0.0f;
  if (group <= 2) {
    if (d <= 29.5f) return a + 0.3125f;
    if (d <= 39.5f) return a + 0.375f;
    if (d <= 60.5f) return a + 0.4375f;
    return 0.5f;
  }
  if (d <= 12.5f) return 0.125f;
  if (d <= 29.5f) return 0.1875f;
  if (d <= 39.5f) return 0.25f;
  if (d <= 80.5f) return 0.3125f;
  return 0.375f;
}

void progress(const char* text) {
  HostProgress(kProgressKind, std::string(text) + intField(wholePart(engine().jobctl(Jobctl::kComponentNumber)), 5));
}

// The dish-only cover design of K_DSHFH: the crown radius and the radiography rule, the crown
// thickness by Appendix 1-6, its rounding, the external-pressure check of the convex side, the
// ratings and the final record words. The design repeats from the crown, the design or the
// rounding until the radiography code and the thickness settle; the values one phase leaves
// for the next are the members.
struct DishedCoverDesign {
  enum class Point { kCrown, kDesign, kRound, kExternal, kDone };

  // The arguments of K_DSHFH.
  Real& radiography;
  Real D, crownPercent;
  I64 group;
  Real nominalDiameter, temaClass, S, P, c2, material, c, Ps, T, Ta, entered;
  Real& thickness;
  Real& crownRadius;
  Real uncorrodedDiameter;
  ComponentRecord& cr;
  std::span<Real> external;

  EngineState& st = engine();
  // The allowances of the run, the radiography code, the additional thickness.
  Real fa = 0.0f;
  bool restarted = false;
  bool faAdded = false;
  const Real designCode = st.jobctl(Jobctl::kDesignCode);
  const bool div2 = designCode == 2.0f;
  Real k = radiography;
  Real productClass = 0.0f, additional = 0.0f, f = 1.0f, unitSystem = 0.0f, jobRadiography = 0.0f;
  // The state of the repeated design.
  Point at = Point::kCrown;
  Real L = 0, E = 1.0f, tTema = 0, tLimit = 0, R = 0, tcr = 0, t2 = 0, Sreduced = S, t = 0, Tx = T, text = 0;
  Real ratingDiameter = 0.0f;

  Real& ep(std::size_t w) { return external[w - 1]; }

  // 2-3. Allowances of the run, the radiography code, the additional thickness.
  void allowances() {
    productClass =
        std::trunc(propWord(PropertyCode::kHeader, st.cmptab(Component::kFloatingHeadCover, Cmptab::kMaterial), 0.0f,
                            material_file::kClass));
    additional = productClass == kAdditionalClass
                     ? st.cmptab(Component::kShellSideExtraAllowanceCell, Cmptab::kSideExtraAllowance) +
                           st.cmptab(Component::kTubeSideExtraAllowanceCell, Cmptab::kSideExtraAllowance)
                     : 0.0f;
    f = units::lengthFactor() > 0.0f ? units::lengthFactor() : 1.0f;
    unitSystem = st.jobctl(Jobctl::kUnitSystem);
    jobRadiography = label(kLabelJobRadiography);
  }

  // 4-7. Crown radius, job radiography, TEMA minimum, radiography limit.
  void crownAndLimits() {
    L = std::trunc((crownPercent > 0.0f ? crownPercent / kPercent : kDefaultCrownFraction) * D);
    if (jobRadiography > k) {
      MSGREG(msg::kJobRadiographyAbove, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
      k = jobRadiography;
    }
    tTema = temaMinimum(nominalDiameter / f, group, temaClass) * f;
    cr(rec::kTemaMinimum) = tTema;
    tLimit = div2 ? kNoRadiographyLimit : kRadiographyLimit * f;
    E = 1.0f;
    setComponent(Component::kFloatingHeadCover);
  }

  // 8-11. The crown thickness by Appendix 1-6 with the cladding and the radiography rule;
  // false when the radiography rule raised the code and the crown design runs again.
  bool crownThickness() {
    R = L + c;
    const Real Se = S * E;
    if (additional > 0.0f) ep(ew::kFurtherAllowance) = additional;
    const Real add = additional > 0.0f ? additional : ep(ew::kFurtherAllowance);
    Real Do = 0, K = 0, t1 = 0, unused = 0;
    K_SEMITK(P, Do, D, Se, 1.0f, c, 0.0f, K, kDishedCover, c2, 0.0f, R, 0.0f, 0.0f, t1, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
             fa, add, 0.0f, unused);
    // A pressure beyond the range of the dished-cover formula (or no stress) gives no
    // positive thickness: the cover, and with it the floating head, is not designed.
    const Real net = t1 - c - c2 - add;
    if (!(std::isfinite(net) && net > 0.0f)) {
      MSGREG(msg::kFhCoverThicknessNotPositive, 0, 0, 0, std::isfinite(t1) ? t1 : 0.0f, P, 0.0f, 0.0f);
      fh::coverRefused() = true;
      return false;
    }
    tcr = t1 + fa;
    Sreduced = (k <= 1.0f && !div2) ? S * kUnradiographedFactor : S;
    Real fa2 = 0;
    Do = 0;
    K_SEMITK(P, Do, D, Sreduced, 1.0f, c, 0.0f, K, kDishedCover, c2, 0.0f, R, 0.0f, 0.0f, t2, 0.0f, 0.0f, 0.0f, 0.0f,
             0.0f, fa2, add, 0.0f, unused);
    if (st.cmptab(Component::kFloatingHeadCover, Cmptab::kCladMaterial) > 0.0f) {
      const Real Sc = propWord(PropertyCode::kAllowableStress,
                               st.cmptab(Component::kFloatingHeadCover, Cmptab::kCladMaterial), T, Matprop::kValue);
      st.cmptab(Component::kFloatingHeadCover, Cmptab::kCladAllowableStress) = Sc;
      const Real tc = st.cmptab(Component::kFloatingHeadCover, Cmptab::kCladThickness);
      if (tc > 0.0f) {
        const Real grow = st.cmptab(Component::kCladCreditCell, Cmptab::kCladCredit) == kFullCladCredit
                              ? tc
                              : tc * (1.0f - (Se > 0.0f ? std::min(Sc / Se, 1.0f) : 1.0f));
        tcr += grow;
        t2 += grow;
      }
    }
    t = std::max(tcr, tTema);
    if (t > tLimit && k < 3.0f) {
      if (k <= 1.0f) {
        k = 2.0f;
        E = div2 ? 1.0f : kSpotEfficiency;
      } else {
        k = 3.0f;
        E = 1.0f;
      }
      return false;  // the crown design again
    }
    cr(rec::kRequiredWithAllowancesAsDesigned) = t;
    return true;
  }

  // 12. Rounding to a plate thickness.
  void roundToPlate() {
    t = ROUG(t, 1.0f, material);
    if (entered > t) t = entered;
    faAdded = false;
  }

  // 13-14. The external-pressure check of the convex side; false when it sends the design
  // back (to the crown, the rounding, or the check itself with the forming allowance).
  bool externalCheck() {
    Tx = st.inpval(Inpval::kCoverExternalTemperature) > 0.0f ? st.inpval(Inpval::kCoverExternalTemperature) : T;
    {
      Real length = 0, ellipse = 0, mat = material, cc = c, temp = Tx;
      K_EPCAL(unitSystem, kDishedCover, t, D, 0.0f, 0.0f, length, Ps, temp, mat, cc, c2, k, 0.0f, ellipse, L, 0.0f,
              S * E, 0.0f, 0.0f, 1.0f, Component::kFloatingHeadCover, external);
    }
    if (ep(ew::kLimitCodeOut) > 0.0f && ep(ew::kLimitCodeOut) != k) {
      k = ep(ew::kLimitCodeOut);
      at = Point::kCrown;
      return false;
    }
    if (!(entered > 0.0f) && ep(ew::kDesignedTotal) > t + kSettleTolerance) {
      t = ep(ew::kDesignedTotal);
      at = Point::kRound;
      return false;
    }
    text = ep(ew::kDesignedTotal);
    cr(rec::kRequiredWithAllowances) = std::max(cr(rec::kRequiredWithAllowancesAsDesigned), text);
    Real fform = 0;
    THINALW(cr(rec::kRequiredWithAllowances), fform);
    if (fform > 0.0f && !faAdded) {
      fa = fform;
      cr(rec::head::kFormingAllowance) = fform;
      ep(ew::kCallerAllowance) = fform;
      cr(rec::kRequiredWithAllowances) += fform;
      faAdded = true;
      at = Point::kExternal;
      return false;
    }
    return true;
  }

  // 14. The UG-16 minimum and the thickness of the record.
  void recordThickness() {
    const I64 service = std::max(static_cast<I64>(st.inpval(Inpval::kServiceCodeShellSide)),
                                 static_cast<I64>(st.inpval(Inpval::kServiceCodeTubeSide)));
    const Real base = service == 1 ? 0.25f : (service == 2 ? 0.09375f : 0.0625f);
    cr(rec::head::kUg16Minimum) = base * f + c + c2 + fa;
    if (!(entered > 0.0f))
      cr(rec::kThickness) = ROUG(std::max({cr(rec::kRequiredWithAllowances), cr(rec::kTemaMinimum),
                                            cr(rec::head::kUg16Minimum)}), 1.0f, material);
    if (entered > cr(rec::kThickness)) cr(rec::kThickness) = entered;
    cr(rec::kExternalThickness) = ep(ew::kDesignedTotal);
  }

  // 15. Ratings: new and cold, then at the design condition.
  void ratings() {
    t = cr(rec::kThickness);
    ratingDiameter = st.cmptab(Component::kFloatingHeadCover, Cmptab::kOutsideDiameter) > 0.0f
                         ? st.cmptab(Component::kFloatingHeadCover, Cmptab::kOutsideDiameter)
                         : 0.0f;
    {
      Real length = 0, ellipse = 0, mat = material, cc = 0.0f, temp = Ta;
      K_EPCAL(unitSystem, kDishedCover, t, ratingDiameter > 0.0f ? ratingDiameter : uncorrodedDiameter, 0.0f, 0.0f,
              length, Ps, temp, mat, cc, c2, k, 0.0f, ellipse, L, 0.0f, S * E, 0.0f, 0.0f, 0.0f,
              Component::kFloatingHeadCover, external);
    }
    {
      Real length = 0, ellipse = 0, mat = material, cc = c, temp = Tx;
      K_EPCAL(unitSystem, kDishedCover, t, ratingDiameter > 0.0f ? ratingDiameter : D, 0.0f, 0.0f, length, Ps, temp,
              mat, cc, c2, k, 0.0f, ellipse, L, 0.0f, S * E, 0.0f, 0.0f, 0.0f, Component::kFloatingHeadCover, external);
    }
    ep(ew::kDesignedTotal) = text;
  }

  // 16-19. The radiography code, the warnings and the final words.
  void finalWords() {
    // 16-17. The radiography code back to the caller; the entered-thickness warnings.
    if (!(jobRadiography > 0.0f)) radiography = k;
    if (st.cmptab(Component::kEnteredThicknessWarningCell, kWarningSwitchColumn) > 0.0f && entered > 0.0f) {
      if (entered < cr(rec::kRequiredWithAllowances))
        MSGREG(msg::kEnteredCoverThin, 0, 0, 0, entered, cr(rec::kRequiredWithAllowances), 0.0f, 0.0f);
      if (entered < tTema) MSGREG(msg::kEnteredCoverThin, 0, 0, 0, entered, tTema, 0.0f, 0.0f);
    }

    // 18-19. The final words.
    if (entered > 0.0f) cr(rec::kThickness) = entered;
    thickness = cr(rec::kThickness);
    setComponent(Component::kFloatingHeadCover);
    propWord(PropertyCode::kAllowableStress, material, Ta, Matprop::kValue);
    for (std::size_t w = 0; w < rec::head::kMaterialHeaderWords; ++w)
      cr(rec::head::kMaterialHeaderFirst + w) = st.matprop.value(Matprop::kStressHeaderWordsFirst + w);
    R = L + c;
    crownRadius = R;
    cr(rec::kCorrodedInsideDiameter) = D;
    cr(rec::kOutsideDiameter) = ratingDiameter > 0.0f ? ratingDiameter : uncorrodedDiameter;
    cr(rec::kAllowableStress) = S;
    cr(rec::kSecondJointEfficiency) = E;
    cr(rec::kAllowableStress2) = Sreduced;
    cr(rec::kRequiredWithE2) = t2;
    cr(rec::kRequiredThickness) = t2;
    cr(rec::kRadiographyCode) = div2 ? 0.0f : k;
    cr(rec::kCorrosionAllowance) = c;
    cr(rec::kMaterial) = material;
    cr(rec::kPartType) = kDishedCover;
    cr(rec::head::kCrownRadius) = L;
    cr(rec::head::kDishedCrownRadius) = R;
    cr(rec::head::kCorrodedCrownRadius) = R;
    cr(rec::kRequiredWithAllowancesAsDesigned) = tcr;
    cr(rec::kToleranceOrExtraAllowance) = ep(ew::kFurtherAllowance);
  }

  // 21-22. The pressure, temperature and allowance words; the forming strain of the cover.
  void closingWords() {
    cr(rec::head::kDesignPressure) = P;
    cr(rec::head::kDesignTemperature) = T;
    cr(rec::kFurtherAllowance) = c2;
    cr(rec::head::kFormingAllowance) = fa;
    if (st.cmptab(Component::kFloatingHeadCover, Cmptab::kPartType) == kDishedCover) {
      const Real tt = cr(rec::kThickness);
      const Real denom = R + tt / 2.0f;
      st.cmptab(Component::kFloatingHeadCover + kFormingStrainOffset, Cmptab::kFormingStrain) =
          denom > 0.0f ? kStrainFactor * tt / denom : 0.0f;
      headInputRecord(kCoverHeadRecord)(HeadInput::kCrownRadius) = R;
    }
  }
};

}  // namespace

void K_DSHFH(Real& radiography, Real D, Real crownPercent, I64 group, Real nominalDiameter, Real temaClass, Real S,
             Real P, Real c2, Real material, Real c, Real Ps, Real T, Real Ta, Real entered, I64 /*materialNumber*/,
             Real& thickness, Real& crownRadius, Real uncorrodedDiameter, ComponentRecord& cr,
             std::span<Real> external) {
  setComponent(Component::kFloatingHeadCover);
  progress(" K_DSHFH - Calculating dish-only heads");
  DishedCoverDesign run{
      radiography, D,  crownPercent, group,     nominalDiameter, temaClass,          S,  P,       c2, material, c, Ps,
      T,           Ta, entered,      thickness, crownRadius,     uncorrodedDiameter, cr, external};
  using Point = DishedCoverDesign::Point;
  run.allowances();
  int passes = 0;
  while (run.at != Point::kDone) {
    if (++passes > kMaxPasses) {
      traceLine("K_DSHFH: pass limit reached; the last thickness stands");
      break;
    }
    if (run.at == Point::kCrown) {
      run.crownAndLimits();
      run.at = Point::kDesign;
    }
    if (run.at == Point::kDesign) {
      if (!run.crownThickness()) {
        if (fh::coverRefused()) return;  // no thickness: nothing further is designed
        continue;
      }
      run.at = Point::kRound;
    }
    if (run.at == Point::kRound) {
      run.roundToPlate();
      run.at = Point::kExternal;
    }
    if (!run.externalCheck()) continue;
    run.recordThickness();
    run.ratings();
    run.finalWords();

    // 20. One restart with the additional thickness of the external-pressure design.
    if (!(run.additional > 0.0f) && run.ep(ew::kFurtherAllowance) > 0.0f && !run.restarted) {
      run.restarted = true;
      run.at = Point::kDesign;
      continue;
    }
    run.at = Point::kDone;
  }
  run.closingWords();
}

void K_FORFH(Real corrodedDiameter, Real stress, Real P, Real T, Real& radiography, Real c2, Real& efficiency,
             Real& material, Real entered, Real insideDiameter, Real outsideDiameter, Real headType, Real dim1,
             Real dim2, Real dim3, Real temaClass, Real& ambient, Real configCode, Real minimum, Real category,
             Real& designCode, Real c, Real Ps, Real defaultAmbient, ComponentRecord& cr, std::span<Real> external) {
  EngineState& st = engine();
  namespace ew = extpress::word;
  auto ep = [&](std::size_t k) -> Real& { return external[k - 1]; };
  setComponent(Component::kFloatingHeadCover);
  progress(" K_FORFH - Calculating tori or hemi heads -     component: ");
  const Real unitSystem = st.jobctl(Jobctl::kUnitSystem);
  Real tMin = minimum;

  // The head routine with the caller's values kept: it may change the allowance, pressures
  // and class it is handed.
  auto headDesign = [&](Real thickness) {
    Real cc = c;
    K_BCOVX(Component::kFloatingHeadCover, stress, P, T, radiography, cc, efficiency, material, thickness,
            insideDiameter, outsideDiameter, headType, dim1, dim2, dim3, temaClass, ambient, configCode, 0.0f, tMin,
            designCode, category, 1.0f, c2, cr);
  };
  auto external1 = [&](Real thickness, Real temperature, Real allowance, Real flag) {
    Real length = 0, mat = material, cc = allowance, temp = temperature, ellipse = cr(rec::head::kShapeValue);
    Real Ro = 0;
    if (headType == kTorispherical) Ro = cr(rec::head::kCrownRadius);
    else if (headType == kDishedCover) Ro = cr(rec::head::kDishedCrownRadius) - c + cr(rec::kThickness);
    else if (headType == kHemispherical) Ro = cr(rec::kOutsideDiameter) / 2.0f;
    K_EPCAL(unitSystem, headType, thickness, cr(rec::kOutsideDiameter), 0.0f, 0.0f, length, Ps, temp, mat, cc, c2,
            radiography, 0.0f, ellipse, Ro, cr(rec::head::kKnuckleRadius), cr(rec::kAllowableStress), 0.0f, 0.0f, flag,
            Component::kFloatingHeadCover, external);
  };

  Real t = 0, od = 0;
  int passes = 0;
  for (;;) {
    if (++passes > kMaxPasses) {
      traceLine("K_FORFH: pass limit reached; the last thickness stands");
      break;
    }
    setComponent(Component::kFloatingHeadCover);
    headDesign(entered);
    if (headType == kTorispherical) {
      st.cmptab(Component::kFloatingHeadCover, Cmptab::kPartCrownRadius) = cr(rec::head::kCorrodedCrownRadius);
      st.cmptab(Component::kFloatingHeadCover, Cmptab::kPartKnuckleRadius) = cr(rec::head::kCorrodedKnuckleRadius);
    }
    t = ROUG(cr(rec::kThickness), 1.0f, material);
    od = insideDiameter + 2.0f * t;
    cr(rec::kOutsideDiameter) = od;
    external1(t, T, c, 1.0f);
    const Real code = ep(ew::kLimitCodeOut);
    if (code > 0.0f && code != radiography) {
      radiography = code;
      continue;
    }
    if (ep(ew::kDesignedTotal) > t) {
      if (entered > 0.0f && ep(ew::kDesignedTotal) > entered) {
        MSGREG(msg::kCoverExternalThin, 0, 0, 0, entered, ep(ew::kDesignedTotal), 0.0f, 0.0f);
        break;
      }
      t = ep(ew::kDesignedTotal);
      cr(rec::kThickness) = t;
      tMin = t;
      continue;
    }
    break;
  }

  // 4-6. The thickness for both pressures, the forming allowance, the rounding.
  const Real text = ep(ew::kDesignedTotal);
  cr(rec::kRequiredWithAllowances) = std::max(cr(rec::kRequiredWithAllowancesAsDesigned), text);
  Real fa = 0;
  THINALW(cr(rec::kRequiredWithAllowances), fa);
  if (fa > 0.0f) {
    cr(rec::head::kCoverFormingAllowance) = fa;
    ep(ew::kCallerAllowance) = fa;
  }
  if (!(entered > 0.0f))
    cr(rec::kThickness) = ROUG(std::max({cr(rec::kRequiredWithAllowances), cr(rec::kTemaMinimum),
                                          cr(rec::head::kUg16Minimum)}), 1.0f, material);
  cr(rec::kExternalThickness) = text;
  if (ambient == 0.0f) ambient = defaultAmbient;

  // 7. Ratings: new and cold without the allowance, then at the design condition.
  external1(cr(rec::kThickness), ambient, 0.0f, 0.0f);
  external1(cr(rec::kThickness), T, c, 0.0f);
  ep(ew::kDesignedTotal) = text;

  // 8-10. The head routine once more at the final thickness, for the report.
  const Real tf = entered > 0.0f ? entered : std::max(text, cr(rec::kThickness));
  const Real w3 = cr(rec::kRequiredWithAllowances), w36 = cr(rec::head::kCoverFormingAllowance),
             w24 = cr(rec::kRequiredWithAllowancesAsDesigned);
  headDesign(tf);
  // The cover's net thickness, t/L and knuckle values of this last call, kept for its report:
  // the ring flange designed next reuses those work words.
  keepHeadWords(static_cast<std::size_t>(Component::kFloatingHeadCover));
  cr(rec::kRequiredWithAllowances) = w3;
  cr(rec::head::kCoverFormingAllowance) = w36;
  cr(rec::kRequiredWithAllowancesAsDesigned) = w24;
  cr(rec::kOutsideDiameter) = od;
  cr(rec::kCorrodedInsideDiameter) = corrodedDiameter;
}

}  // namespace durno
