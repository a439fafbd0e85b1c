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
#include "floatinghead/floating_head.hpp"
#include "frame/engine_state.hpp"
#include "frame/host_interface.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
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

constexpr I64 kCover = 6;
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
constexpr Real kAdditionalClass = 51.0f;       // product class whose additional thickness applies
constexpr I64 kAdditionalFirst = 131;          // CMPTAB entries holding that additional thickness
constexpr I64 kAdditionalSecond = 132;
constexpr std::int64_t kAdditionalColumn = 9;
constexpr I64 kCladCreditEntry = 8;            // CMPTAB entry 8, column 25: 2 credits the full clad
constexpr Real kFullCladCredit = 2.0f;
constexpr I64 kWarningSwitchEntry = 9;         // CMPTAB entry 9, column 19: the entered-thickness warnings
constexpr std::int64_t kWarningSwitchColumn = 19;
constexpr I64 kStrainEntry = 113;              // CMPTAB entry 113, column 16: forming strain of the cover
constexpr std::int64_t kStrainColumn = 16;
constexpr Real kStrainFactor = 75.0f;
constexpr Real kSettleTolerance = 0.00001f;
constexpr int kMaxPasses = 1000;               // far past any real design

// Standard labels (N_STDLAB words).
constexpr std::size_t kLabelJobRadiography = 86;  // the job's least radiography code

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

}  // namespace

void K_DSHFH(Real& radiography, Real D, Real crownPercent, I64 group, Real nominalDiameter, Real temaClass, Real S,
             Real P, Real c2, Real material, Real c, Real Ps, Real T, Real Ta, Real entered, I64 /*materialNumber*/,
             Real& thickness, Real& crownRadius, Real uncorrodedDiameter, ComponentRecord& cr,
             std::span<Real> external) {
  EngineState& st = engine();
  namespace ew = extpress::word;
  auto ep = [&](std::size_t k) -> Real& { return external[k - 1]; };
  setComponent(kCover);
  progress(" K_DSHFH - Calculating dish-only heads");

  // 2-3. Allowances of the run, the radiography code, the additional thickness.
  Real fa = 0.0f;
  bool restarted = false;
  bool faAdded = false;
  const Real designCode = st.jobctl(Jobctl::kDesignCode);
  const bool div2 = designCode == 2.0f;
  Real k = radiography;
  const Real productClass =
      std::trunc(propWord(PropertyCode::kHeader, st.cmptab(kCover, Cmptab::kMaterial), 0.0f, material_file::kClass));
  const Real additional = productClass == kAdditionalClass ? st.cmptab(kAdditionalFirst, kAdditionalColumn) +
                                                                 st.cmptab(kAdditionalSecond, kAdditionalColumn)
                                                           : 0.0f;
  const Real f = units::lengthFactor() > 0.0f ? units::lengthFactor() : 1.0f;
  const Real unitSystem = st.jobctl(Jobctl::kUnitSystem);
  const Real jobRadiography = label(kLabelJobRadiography);

  enum class Point { kCrown, kDesign, kRound, kExternal, kDone };
  Point at = Point::kCrown;
  Real L = 0, E = 1.0f, tTema = 0, tLimit = 0, R = 0, tcr = 0, t2 = 0, Sreduced = S, t = 0, Tx = T, text = 0;
  int passes = 0;
  while (at != Point::kDone) {
    if (++passes > kMaxPasses) {
      traceLine("K_DSHFH: pass limit reached; the last thickness stands");
      break;
    }
    if (at == Point::kCrown) {
      // 4-7. Crown radius, job radiography, TEMA minimum, radiography limit.
      L = std::trunc((crownPercent > 0.0f ? crownPercent / kPercent : kDefaultCrownFraction) * D);
      if (jobRadiography > k) {
        MSGREG(msg::kJobRadiographyAbove, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
        k = jobRadiography;
      }
      tTema = temaMinimum(nominalDiameter / f, group, temaClass) * f;
      cr(rec::kTemaMinimum) = tTema;
      tLimit = div2 ? kNoRadiographyLimit : kRadiographyLimit * f;
      E = 1.0f;
      setComponent(kCover);
      at = Point::kDesign;
    }
    if (at == Point::kDesign) {
      // 8-11. The crown thickness by Appendix 1-6 with the cladding and the radiography rule.
      R = L + c;
      const Real Se = S * E;
      if (additional > 0.0f) ep(ew::kFurtherAllowance) = additional;
      const Real add = additional > 0.0f ? additional : ep(ew::kFurtherAllowance);
      Real Do = 0, K = 0, t1 = 0, unused = 0;
      K_SEMITK(P, Do, D, Se, 1.0f, c, 0.0f, K, kDishedCover, c2, 0.0f, R, 0.0f, 0.0f, t1, 0.0f, 0.0f, 0.0f, 0.0f,
               0.0f, fa, add, 0.0f, unused);
      tcr = t1 + fa;
      Sreduced = (k <= 1.0f && !div2) ? S * kUnradiographedFactor : S;
      Real fa2 = 0;
      Do = 0;
      K_SEMITK(P, Do, D, Sreduced, 1.0f, c, 0.0f, K, kDishedCover, c2, 0.0f, R, 0.0f, 0.0f, t2, 0.0f, 0.0f, 0.0f,
               0.0f, 0.0f, fa2, add, 0.0f, unused);
      if (st.cmptab(kCover, Cmptab::kCladMaterial) > 0.0f) {
        const Real Sc = propWord(PropertyCode::kAllowableStress, st.cmptab(kCover, Cmptab::kCladMaterial), T, 1);
        st.cmptab(kCover, Cmptab::kCladAllowableStress) = Sc;
        const Real tc = st.cmptab(kCover, Cmptab::kCladThickness);
        if (tc > 0.0f) {
          const Real grow = st.cmptab(kCladCreditEntry, Cmptab::kCladCredit) == kFullCladCredit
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
        continue;  // the crown design again
      }
      cr(rec::kRequiredWithAllowancesAsDesigned) = t;
      at = Point::kRound;
    }
    if (at == Point::kRound) {
      // 12. Rounding to a plate thickness.
      t = ROUG(t, 1.0f, material);
      if (entered > t) t = entered;
      faAdded = false;
      at = Point::kExternal;
    }
    // 13-14. The external-pressure check of the convex side.
    Tx = st.inpval(Inpval::kCoverExternalTemperature) > 0.0f ? st.inpval(Inpval::kCoverExternalTemperature) : T;
    {
      Real length = 0, ellipse = 0, mat = material, cc = c, temp = Tx;
      K_EPCAL(unitSystem, kDishedCover, t, D, 0.0f, 0.0f, length, Ps, temp, mat, cc, c2, k, 0.0f, ellipse, L, 0.0f,
              S * E, 0.0f, 0.0f, 1.0f, kCover, external);
    }
    if (ep(ew::kLimitCodeOut) > 0.0f && ep(ew::kLimitCodeOut) != k) {
      k = ep(ew::kLimitCodeOut);
      at = Point::kCrown;
      continue;
    }
    if (!(entered > 0.0f) && ep(ew::kDesignedTotal) > t + kSettleTolerance) {
      t = ep(ew::kDesignedTotal);
      at = Point::kRound;
      continue;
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
      continue;
    }
    const I64 service = std::max(static_cast<I64>(st.inpval(Inpval::kServiceCodeShellSide)),
                                 static_cast<I64>(st.inpval(Inpval::kServiceCodeTubeSide)));
    const Real base = service == 1 ? 0.25f : (service == 2 ? 0.09375f : 0.0625f);
    cr(rec::head::kUg16Minimum) = base * f + c + c2 + fa;
    if (!(entered > 0.0f))
      cr(rec::kThickness) = ROUG(std::max({cr(rec::kRequiredWithAllowances), cr(rec::kTemaMinimum),
                                            cr(rec::head::kUg16Minimum)}), 1.0f, material);
    if (entered > cr(rec::kThickness)) cr(rec::kThickness) = entered;
    cr(rec::kExternalThickness) = ep(ew::kDesignedTotal);

    // 15. Ratings: new and cold, then at the design condition.
    t = cr(rec::kThickness);
    const Real ratingDiameter =
        st.cmptab(kCover, Cmptab::kOutsideDiameter) > 0.0f ? st.cmptab(kCover, Cmptab::kOutsideDiameter) : 0.0f;
    {
      Real length = 0, ellipse = 0, mat = material, cc = 0.0f, temp = Ta;
      K_EPCAL(unitSystem, kDishedCover, t, ratingDiameter > 0.0f ? ratingDiameter : uncorrodedDiameter, 0.0f, 0.0f,
              length, Ps, temp, mat, cc, c2, k, 0.0f, ellipse, L, 0.0f, S * E, 0.0f, 0.0f, 0.0f, kCover, external);
    }
    {
      Real length = 0, ellipse = 0, mat = material, cc = c, temp = Tx;
      K_EPCAL(unitSystem, kDishedCover, t, ratingDiameter > 0.0f ? ratingDiameter : D, 0.0f, 0.0f, length, Ps, temp,
              mat, cc, c2, k, 0.0f, ellipse, L, 0.0f, S * E, 0.0f, 0.0f, 0.0f, kCover, external);
    }
    ep(ew::kDesignedTotal) = text;

    // 16-17. The radiography code back to the caller; the entered-thickness warnings.
    if (!(jobRadiography > 0.0f)) radiography = k;
    if (st.cmptab(kWarningSwitchEntry, kWarningSwitchColumn) > 0.0f && entered > 0.0f) {
      if (entered < cr(rec::kRequiredWithAllowances))
        MSGREG(msg::kEnteredCoverThin, 0, 0, 0, entered, cr(rec::kRequiredWithAllowances), 0.0f, 0.0f);
      if (entered < tTema) MSGREG(msg::kEnteredCoverThin, 0, 0, 0, entered, tTema, 0.0f, 0.0f);
    }

    // 18-19. The final words.
    if (entered > 0.0f) cr(rec::kThickness) = entered;
    thickness = cr(rec::kThickness);
    setComponent(kCover);
    propWord(PropertyCode::kAllowableStress, material, Ta, 1);
    for (std::size_t w = 0; w < rec::head::kMaterialHeaderWords; ++w)
      cr(rec::head::kMaterialHeaderFirst + w) = st.matprop.value(2 + w);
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

    // 20. One restart with the additional thickness of the external-pressure design.
    if (!(additional > 0.0f) && ep(ew::kFurtherAllowance) > 0.0f && !restarted) {
      restarted = true;
      at = Point::kDesign;
      continue;
    }
    at = Point::kDone;
  }

  // 21-22.
  cr(rec::head::kDesignPressure) = P;
  cr(rec::head::kDesignTemperature) = T;
  cr(rec::kFurtherAllowance) = c2;
  cr(rec::head::kFormingAllowance) = fa;
  if (st.cmptab(kCover, Cmptab::kPartType) == kDishedCover) {
    const Real tt = cr(rec::kThickness);
    const Real denom = R + tt / 2.0f;
    st.cmptab(kStrainEntry, kStrainColumn) = denom > 0.0f ? kStrainFactor * tt / denom : 0.0f;
    headInputRecord(kCoverHeadRecord)(HeadInput::kCrownRadius) = R;
  }
}

void K_FORFH(Real corrodedDiameter, Real stress, Real P, Real T, Real& radiography, Real c2, Real& efficiency,
             Real& material, Real entered, Real insideDiameter, Real outsideDiameter, Real headType, Real dim1,
             Real dim2, Real dim3, Real temaClass, Real& ambient, Real configCode, Real minimum, Real category,
             Real& designCode, Real c, Real Ps, Real defaultAmbient, ComponentRecord& cr, std::span<Real> external) {
  EngineState& st = engine();
  namespace ew = extpress::word;
  auto ep = [&](std::size_t k) -> Real& { return external[k - 1]; };
  setComponent(kCover);
  progress(" K_FORFH - Calculating tori or hemi heads -     component: ");
  const Real unitSystem = st.jobctl(Jobctl::kUnitSystem);
  Real tMin = minimum;

  // The head routine with the caller's values kept: it may change the allowance, pressures
  // and class it is handed.
  auto headDesign = [&](Real thickness) {
    Real cc = c;
    K_BCOVX(kCover, stress, P, T, radiography, cc, efficiency, material, thickness, insideDiameter, outsideDiameter,
            headType, dim1, dim2, dim3, temaClass, ambient, configCode, 0.0f, tMin, designCode, category, 1.0f, c2, cr);
  };
  auto external1 = [&](Real thickness, Real temperature, Real allowance, Real flag) {
    Real length = 0, mat = material, cc = allowance, temp = temperature, ellipse = cr(rec::head::kShapeValue);
    Real Ro = 0;
    if (headType == kTorispherical) Ro = cr(rec::head::kCrownRadius);
    else if (headType == kDishedCover) Ro = cr(rec::head::kDishedCrownRadius) - c + cr(rec::kThickness);
    else if (headType == kHemispherical) Ro = cr(rec::kOutsideDiameter) / 2.0f;
    K_EPCAL(unitSystem, headType, thickness, cr(rec::kOutsideDiameter), 0.0f, 0.0f, length, Ps, temp, mat, cc, c2,
            radiography, 0.0f, ellipse, Ro, cr(rec::head::kKnuckleRadius), cr(rec::kAllowableStress), 0.0f, 0.0f, flag,
            kCover, external);
  };

  Real t = 0, od = 0;
  int passes = 0;
  for (;;) {
    if (++passes > kMaxPasses) {
      traceLine("K_FORFH: pass limit reached; the last thickness stands");
      break;
    }
    setComponent(kCover);
    headDesign(entered);
    if (headType == kTorispherical) {
      st.cmptab(kCover, Cmptab::kPartCrownRadius) = cr(rec::head::kCorrodedCrownRadius);
      st.cmptab(kCover, Cmptab::kPartKnuckleRadius) = cr(rec::head::kCorrodedKnuckleRadius);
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
  keepHeadWords(static_cast<std::size_t>(kCover));
  cr(rec::kRequiredWithAllowances) = w3;
  cr(rec::head::kCoverFormingAllowance) = w36;
  cr(rec::kRequiredWithAllowancesAsDesigned) = w24;
  cr(rec::kOutsideDiameter) = od;
  cr(rec::kCorrodedInsideDiameter) = corrodedDiameter;
}

}  // namespace durno
