// UHX-13.5.10 and UHX-13.5.11 for one trial of a loading case: the membrane and bending stresses
// of the shell and of the channel at the tubesheet, the membrane stresses of the three-part shell
// element with its cone-junction rings, the axial displacement terms of a shell expansion joint,
// the allowables, and the elastic-plastic procedure of UHX-13.7: a design case whose shell (or
// channel) stress lies between 1.5 S and SPS is repeated once with the shell (channel) modulus
// reduced by fact = 1.4 - 0.4 |sigma b| / Sy.
#include "uhx/shell_channel_stresses.hpp"

#include <algorithm>
#include <cmath>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/exjcom.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/routine_support.hpp"
#include "frame/trace.hpp"
#include "frame/units.hpp"
#include "uhx/shell_element.hpp"
#include "uhx/uhx_analysis.hpp"
#include "uhx/uhx_frame.hpp"

namespace durno {

namespace {

namespace W = UhxCaseRecord;
namespace Q = UhxQty;
namespace E = UhxElem;

constexpr double kDegree = units::kPiSevenDecimals / 180.0;
constexpr Real kDefaultType96Percentage = 33.333336f;
constexpr Real kFullPercentage = 100.0f;
constexpr double kFactFirst = 1.4;    // fact = 1.4 - 0.4 |sigma b| / Sy
constexpr double kFactSlope = 0.4;
constexpr Real kSpsMarker = 2.0f;     // word 237/238 when SPS governs
constexpr Real kPlasticityBarred = 2.0f;
constexpr Real kConfigurationA = 1.0f;
constexpr Real kConfigurationD = 4.0f;
constexpr I64 kRadialOption = 2;
constexpr Real kConicalChannelPart = static_cast<Real>(Cmptab::kUhxConeChannelPart);
constexpr I64 kExternalJoint = 2;
constexpr std::size_t kConeAngle = 0, kConeK1 = 7, kConeK2 = 8, kConeKd = 11;  // conical-channel arrays

Real& cw(std::size_t k) { return engine().calcwork(k); }
Real item(std::size_t k) { return engine().inpval(k); }

// A quotient whose divisor is 0 (or whose value is not finite) is taken as 0, with one trace
// line in the run.
struct Terms {
  bool undefined = false;
  double over(double num, double den) {
    const double v = den != 0.0 ? num / den : 0.0;
    if (den == 0.0 || !std::isfinite(v)) {
      if (num != 0.0 || den != 0.0 || !std::isfinite(v)) undefined = true;
      return 0.0;
    }
    return v;
  }
};

Real finiteOr0(double v) { return std::isfinite(v) ? static_cast<Real>(v) : 0.0f; }

// The membrane stress of a cylinder of wall t between the inside diameter basis d (the term
// t (d + t) of UHX-13.5.10) loaded by Pe and the shell-side and tube-side pressures:
//   ao^2 / (t (d + t) c) [Pe + (D^2 / (4 ao^2) - 1)(Ps - Pt)] + D^2 / (4 t (d + t) c) Pt
// with D the pressure diameter and c the cosine of a cone's half-angle (1 for a cylinder).
double membrane(Terms& tm, double ao, double t, double d, double D, double cosine, double pe, double ps, double pt) {
  const double den = t * (d + t) * cosine;
  const double ratio = tm.over(D * D, 4.0 * ao * ao);
  return tm.over(ao * ao, den) * (pe + (ratio - 1.0) * (ps - pt)) + tm.over(D * D, 4.0 * den) * pt;
}

struct Case {
  Case(UhxFrame& frame, UhxCaseState& state) : f(frame), cs(state) {}
  UhxFrame& f;
  UhxCaseState& cs;
  UhxQuantities& q = uhxQuantities();
  UhxShellChannelTables& tables = uhxShellChannelTables();
  UhxCheckFlags& flags = uhxCheckFlags();
  Terms tm;
  bool design = cs.loadCase <= 4;
  bool barred = f.plasticityBar == 2 || f.mv.notesBarPlasticity;
  bool entered = f.a.enteredThickness > 0.0f;

  Real& at(std::size_t quantity) { return q.at(quantity, cs.pass, cs.loadCase, cs.side, cs.condition); }
  I64& flag(std::size_t check) { return flags.at(check, cs.loadCase, cs.condition); }

  // The membrane of the plain shell for a diameter basis: Pe with (rho s^2 - 1)(Ps - Pt), Pt.
  double shellMembrane(double t, double d) {
    const double ao = cw(W::kTubedRadius), as = cw(W::kShellRadius);
    return membrane(tm, ao, t, d, 2.0 * as, 1.0, cw(W::kEffectivePressure), cw(W::kShellSidePressure),
                    cw(W::kTubeSidePressure));
  }

  void shellStresses();
  void shellElement();
  void jointTerms(double sm);
  void type96();
  UhxTrialEnd shellDecision();
  void channelStresses();
  UhxTrialEnd channelDecision();
};

void Case::shellStresses() {
  const double as = cw(W::kShellRadius), ts = cw(W::kShellThickness), t0 = cw(W::kShellAwayThickness);
  // 1. sigma s,m at the tubesheet (d = 2 as).
  const double sm = shellMembrane(ts, 2.0 * as);
  cw(W::kShellMembrane) = finiteOr0(sm);
  // 2. The three-part shell element.
  if (uhxShellElementInUse() && uhxElementUse().used) shellElement();
  // 3.
  at(Q::kShellMembrane) = finiteOr0(sm);
  // 4. The shell away from the band: D0 = 2 as + t0, or Gs.
  const Real gs = cw(W::kShellGasketDiameter);
  const double d0 = gs > 0.0f ? gs : 2.0 * as + t0;
  cw(W::kAwayMembrane) = finiteOr0(shellMembrane(t0, d0 - t0));
  at(Q::kAwayMembrane) = cw(W::kAwayMembrane);
  // 5. The expansion-joint displacement terms.
  jointTerms(sm);
  // 6. The type-96 variant.
  if (f.type96) type96();

  // 7. sigma s,b.
  const double ao = cw(W::kTubedRadius), h = cs.h, beta = cw(W::kShellBeta), es = cw(W::kShellModulus);
  const double nuStar = cw(W::kEffectivePoisson), eStar = cw(W::kEffectiveModulus);
  const double zv = cw(W::kZv), zm = cw(W::kZm);
  double first = beta * cw(W::kShellDelta) * cw(W::kShellSidePressure);
  if (f.radialOption == kRadialOption && cw(W::kConfiguration) != kConfigurationD) {
    first = beta * (cw(W::kShellDelta) * cw(W::kShellSidePressure) +
                    tm.over(as * as * cw(W::kPressureStarShell), es * ts));
  }
  const double plate = tm.over(6.0 * (1.0 - nuStar * nuStar), eStar) * tm.over(ao * ao * ao, h * h * h) *
                       (1.0 + h * beta / 2.0) *
                       (cw(W::kEffectivePressure) * (zv + zm * cw(W::kQ1)) + tm.over(2.0 * zm * cw(W::kQ2), ao * ao));
  const double sb = tm.over(6.0 * cw(W::kShellEdgeK), ts * ts) * (first + plate);
  cw(W::kShellBending) = finiteOr0(sb);
  // 8. sigma s.
  const Real total = std::fabs(cw(W::kShellMembrane)) + std::fabs(cw(W::kShellBending));
  cw(W::kShellStress) = total;
  tables.shell(cs.loadCase, cs.condition) = total;
  at(Q::kShellStress) = total;
  at(Q::kShellBending) = cw(W::kShellBending);
}

void Case::shellElement() {
  EngineState& st = engine();
  const double ao = cw(W::kTubedRadius), as = cw(W::kShellRadius);
  const double pe = cw(W::kEffectivePressure), ps = cw(W::kShellSidePressure), pt = cw(W::kTubeSidePressure);
  const double de = st.uhxelem(E::kEndDiameter), te = st.uhxelem(E::kEndThickness);
  const double cosine = std::cos(st.uhxelem(E::kConeAngle) * kDegree);
  const double ta = st.uhxelem(E::kConeThickness);
  const double da1 = st.uhxelem(E::kConeLargeDiameter), da2 = st.uhxelem(E::kConeSmallDiameter);
  const double db = st.uhxelem(E::kMiddleDiameter), tb = st.uhxelem(E::kMiddleThickness);
  // The end cylinder: its own wall on its inside diameter, the tubesheet's pressure terms.
  const double endCylinder = tm.over(ao * ao, te * (de + te)) * (pe + (tm.over(as * as, ao * ao) - 1.0) * (ps - pt)) +
                             tm.over(as * as, te * (2.0 * as + te)) * pt;
  const Real w294 = finiteOr0(endCylinder);
  const Real w295 = finiteOr0(membrane(tm, ao, ta, da2, da2, cosine, pe, ps, pt));
  const Real w296 = finiteOr0(membrane(tm, ao, ta, da1, da1, cosine, pe, ps, pt));
  const Real w297 = finiteOr0(membrane(tm, ao, tb, db, db, 1.0, pe, ps, pt));
  cw(W::kElementEndMembrane) = w294;
  cw(W::kElementConeSmallMembrane) = w295;
  cw(W::kElementConeLargeMembrane) = w296;
  cw(W::kElementMiddleMembrane) = w297;
  st.uhxelem(E::kJ5) = w296;
  st.uhxelem(E::kJ6) = w295;
  const std::size_t e = uhxElement(cs.pass, cs.loadCase, cs.side, 1);
  q.elementStress.at(e) = w294;
  q.elementStress.at(e + 1) = w295;
  q.elementStress.at(e + 2) = w296;
  q.elementStress.at(e + 3) = w297;
  if (!design || cs.pass != 1) return;
  // The cone-junction rings of the pressure cases: the axial line loads at the two ends.
  const double tcos = ta * cosine;
  st.uhxelem(E::kJ1) = finiteOr0(w296 * tcos - 0.25 * ps * da1);
  st.uhxelem(E::kJ2) = finiteOr0(w295 * tcos - 0.25 * ps * da2);
  UHXJUNC(static_cast<Real>(ps), static_cast<I64>(cs.loadCase));
  uhxJcase(cs.loadCase, UhxJcase::kShellPressure) = static_cast<Real>(ps);
  uhxJcase(cs.loadCase, UhxJcase::kTubePressure) = static_cast<Real>(pt);
  uhxJcase(cs.loadCase, UhxJcase::kConeLargeMembrane) = w296;
  uhxJcase(cs.loadCase, UhxJcase::kConeSmallMembrane) = w295;
}

void Case::jointTerms(double sm) {
  EngineState& st = engine();
  I64 n = wholePart(st.cmptab(Component::kExpansionJoint, Cmptab::kUhxJointConvolutions));
  if (n == 0 && f.jointTypeDisplacement != 0) n = 1;
  const double nd = n > 0 ? static_cast<double>(n) : 1.0;
  const double L = cw(W::kTubeLength), alphaS = cw(W::kShellExpansion);
  const double band = cw(W::kBandLength), alphaBand = cw(W::kBandExpansion);
  const double rise = design ? 0.0 : static_cast<double>(cs.ts) - cw(W::kAmbientTemperature);
  const double delta0 = L * alphaS * rise;
  const double delta1 = ((L - 2.0 * band) * alphaS + 2.0 * band * alphaBand) * rise;
  const double kj = cw(W::kJointSpringRate), J = cw(W::kJointRatio), ds = cw(W::kShellDiameter);
  const double ps = cw(W::kShellSidePressure), dj = cw(W::kJointDiameter);

  at(Q::kShellForceDisplacement) = finiteOr0(tm.over(sm * cw(W::kShellArea), nd * kj));

  const double t1 = cw(W::kBandThickness);
  const double pressureTerm = tm.over(units::kPiSevenDecimals / 8.0 * (dj * dj - ds * ds) * ps, kj);
  const I64 j = f.jointTypeDisplacement;
  if (t1 >= 0.0) {
    const bool withBand = t1 > 0.0;
    const double t = withBand ? t1 : cw(W::kShellThickness);
    const double k = withBand ? cw(W::kBandShellStiffness) : cw(W::kShellStiffness);
    double value = tm.over(sm * units::kPiSevenDecimals * t * (ds + t), J * k) + pressureTerm;
    if (j < 3 || j == 8 || j == 9) value += (withBand ? delta1 : delta0) - tm.over(units::kPiSevenDecimals * ds * ds * cw(W::kShellPoisson) * ps, 2.0 * k);
    at(Q::kJointDisplacement) = finiteOr0(value / nd);
  }
  // A negative band thickness keeps the value stored before.

  if (item(Inpval::kExternalJointOption) == static_cast<Real>(kExternalJoint) && cs.side == 1 && cs.condition == 1) {
    const double v = at(Q::kJointDisplacement);
    if (cs.loadCase == 1) exjcom().real.at(Exjcom::kJointLoadCase1) = v;
    if (cs.loadCase == 2) exjcom().real.at(Exjcom::kJointLoadCase2) = v;
    if (cs.loadCase == 8) exjcom().real.at(Exjcom::kJointLoadCase8) = v;
  }
}

void Case::type96() {
  const Real given = item(Inpval::kUhxType96Percentage);
  const Real pct = given > 0.0f && given <= kFullPercentage ? given : kDefaultType96Percentage;
  cw(W::kType96Percentage) = pct;
  const Real d96 = (1.0f - pct / kFullPercentage) * cw(W::kShellDiameter);
  cw(W::kType96Diameter) = d96;
  const double ts = cw(W::kShellThickness), t0 = cw(W::kShellAwayThickness);
  cw(W::kShellMembrane) = finiteOr0(shellMembrane(ts, d96));
  at(Q::kShellMembrane) = cw(W::kShellMembrane);
  cw(W::kAwayMembrane) = finiteOr0(shellMembrane(t0, d96));
  at(Q::kAwayMembrane) = cw(W::kAwayMembrane);
  at(Q::kJointDisplacement) = finiteOr0(tm.over(static_cast<double>(cw(W::kAwayMembrane)) * cw(W::kShellArea),
                                                cw(W::kJointSpringRate)));
}

UhxTrialEnd Case::shellDecision() {
  EngineState& st = engine();
  const UhxMaterialValues& mv = f.mv;
  // 9. Limits.
  const Real sps = cw(W::kSpsFactor);
  const Real ss = cw(W::kShellAllowable);
  const Real spsShell = mv.bandNoteResult > 0.0f ? mv.bandNoteResult : mv.shellNoteResult;
  cw(W::kShellLimit) = std::max(sps * ss, spsShell);
  cw(W::kShellLimitMarker) = spsShell > sps * ss ? kSpsMarker : sps;
  const UhxPropertySet& d = mv.sets[0];
  const Real ssDesign = d.bandAllowable > 0.0f ? d.bandAllowable : d.shellAllowable;
  cw(W::kShellLimitDesign) = std::max(sps * ssDesign, d.shellNoteResult);
  // 10. Allowables.
  cw(W::kShellCompressiveAllowable) = st.cmptab(cs.pass == 1 ? Component::kUhxCompressiveAllowablePass1 : Component::kUhxCompressiveAllowablePass2, Cmptab::kUhxShellCompressiveAllowable);
  if (design) {
    Real e = st.cmptab(Component::kUhxShellFactorCell, Cmptab::kUhxShellAllowableFactor);
    if (!(e > 0.0f)) e = 1.0f;
    cw(W::kShellAllowableApplied) = cw(W::kFactor202) * ss;
    cw(W::kAwayAllowable) = e * ss;
  } else {
    cw(W::kShellAllowableApplied) = cw(W::kShellLimit);
    cw(W::kAwayAllowable) = cw(W::kShellLimit);
  }
  if (f.secondRunRequest[0]) cw(W::kShellAllowableApplied) = cw(W::kShellLimitDesign);
  at(Q::kAwayAllowable) = cw(W::kAwayAllowable);
  at(Q::kShellCompressiveAllowable) = cw(W::kShellCompressiveAllowable);
  // 11.
  if (cs.loadCase <= 3) {
    tables.pressureShellAllowable = cw(W::kShellAllowableApplied);
  } else {
    tables.operatingShellAllowable = cw(W::kShellAllowableApplied);
  }
  at(Q::kShellAllowable) = cw(W::kShellAllowableApplied);
  if (design && cw(W::kShellFactor) < 1.0f) at(Q::kShellAllowable) = cw(W::kShellLimitDesign);
  // 12.
  const Real sy = cw(W::kBandThickness) > 0.0f ? cw(W::kBandYield) : cw(W::kShellYield);
  cw(W::kShellYieldLimit) = std::min(sy, cw(W::kShellLimit) / 2.0f);

  // 13, 14.
  I64& shellFlag = flag(UhxCheck::kShell);
  bool compression = true;
  if (cw(W::kShellStress) > cw(W::kShellAllowableApplied)) {
    if (design) {
      const bool bendingPasses = std::fabs(cw(W::kBendingStress)) <= cw(W::kBendingAllowable);
      shellFlag = cs.shellRerun && bendingPasses ? 0 : 1;
    }
    if (cw(W::kShellStress) > cw(W::kShellLimit) || barred || !design || cs.shellRerun) {
      if (!design) shellFlag = 1;
      if (entered && !cs.shellRerun) cs.caseFailed = 1.0f;
    } else {
      const Real yieldLimit = cw(W::kShellYieldLimit);
      // Without a yield strength the factor cannot be formed: the shell fails as elastic.
      const double facts = yieldLimit > 0.0f ? kFactFirst - kFactSlope * std::fabs(cw(W::kShellBending)) / yieldLimit
                                             : 0.0;
      cw(W::kShellFactor) = static_cast<Real>(facts);
      if (cw(W::kShellFactor) > 0.0f && cw(W::kShellFactor) <= 1.0f) {
        cs.shellRerun = true;
        return UhxTrialEnd::kRepeat;
      }
      if (cw(W::kShellFactor) > 1.0f) {
        shellFlag = 0;
        at(Q::kShellFactor) = cw(W::kShellFactor);
        at(Q::kShellAllowable) = cw(W::kShellLimitDesign);
        compression = false;
      } else {
        // A factor not above 0: the bending alone is beyond what the procedure admits.
        shellFlag = 1;
        at(Q::kShellFactor) = cw(W::kShellFactor);
        if (entered) cs.caseFailed = 1.0f;
      }
    }
  } else {
    shellFlag = 0;
  }
  // 15. Compression of the shell away from the band.
  if (compression && cw(W::kAwayMembrane) < 0.0f) {
    flag(UhxCheck::kShellCompression) = std::fabs(cw(W::kAwayMembrane)) > cw(W::kShellCompressiveAllowable) ? 1 : 0;
  }
  return UhxTrialEnd::kGoOn;
}

void Case::channelStresses() {
  EngineState& st = engine();
  const double ac = cw(W::kChannelRadius), tc = cw(W::kChannelThickness), dc = cw(W::kChannelDiameter);
  const double pt = cw(W::kTubeSidePressure);
  // The conical channel of configuration a (its half-angle above 0).
  const std::size_t slot = (cs.pass - 1) * 2 + (cs.side - 1);
  const I64 part = cs.side == 1 ? 2 : 3;
  const Real alpha = q.cone.at(kConeAngle).at(slot);
  const bool conical = cw(W::kConfiguration) == kConfigurationA && st.cmptab(part, Cmptab::kMaterial) == 0.0f &&
                       st.cmptab(part, Cmptab::kPartType) == kConicalChannelPart && alpha > 0.0f;
  const double cosine = conical ? std::cos(alpha * kDegree) : 1.0;
  // 16. sigma c,m.
  cw(W::kChannelMembrane) = finiteOr0(tm.over(ac * ac, tc * (dc + tc) * cosine) * pt);
  at(Q::kChannelMembrane) = cw(W::kChannelMembrane);
  // 17. sigma c,b with the first trial's Pe, Q1 and Q2.
  const double ao = cw(W::kTubedRadius), h = cs.h, beta = cw(W::kChannelBeta);
  const double nuStar = cw(W::kEffectivePoisson), eStar = cw(W::kEffectiveModulus);
  const double zv = cw(W::kZv), zm = cw(W::kZm);
  const double B = at(Q::kPeFirst) * (zv + zm * at(Q::kQ1First)) + tm.over(2.0 * zm * at(Q::kQ2First), ao * ao);
  double first = beta * cw(W::kChannelDelta) * pt;
  double factor = 1.0 + h * beta / 2.0;
  if (conical) {
    const double k1 = q.cone.at(kConeK1).at(slot), k2 = q.cone.at(kConeK2).at(slot), kd = q.cone.at(kConeKd).at(slot);
    first = (beta * cw(W::kChannelDelta) * k1 - kd * k2) * pt;
    factor = k2 + h * beta * k1 / 2.0;
  }
  if (f.radialOption == kRadialOption && cw(W::kConfiguration) == kConfigurationA) {
    first += beta * tm.over(ac * ac * cw(W::kPressureStarChannel), cw(W::kChannelModulus) * tc);
  }
  const double plate =
      tm.over(6.0 * (1.0 - nuStar * nuStar), eStar) * tm.over(ao * ao * ao, h * h * h) * factor * B;
  cw(W::kChannelBending) = finiteOr0(tm.over(6.0 * cw(W::kChannelEdgeK), tc * tc) * (first - plate));
  // 18. sigma c.
  const Real total = std::fabs(cw(W::kChannelMembrane)) + std::fabs(cw(W::kChannelBending));
  cw(W::kChannelStress) = total;
  tables.channel(cs.loadCase, cs.condition) = total;
  at(Q::kChannelStress) = total;
  at(Q::kChannelBending) = cw(W::kChannelBending);
}

UhxTrialEnd Case::channelDecision() {
  // 19. Limits and allowables.
  const Real sps = cw(W::kSpsFactor);
  const Real sc = cw(W::kChannelAllowable);
  const Real spsChannel = f.mv.channelNoteResult;
  cw(W::kChannelLimit) = std::max(sps * sc, spsChannel);
  cw(W::kChannelLimitMarker) = spsChannel > sps * sc ? kSpsMarker : sps;
  cw(W::kChannelAllowableApplied) = design ? cw(W::kFactor202) * sc : cw(W::kChannelLimit);
  if (f.secondRunRequest[1]) cw(W::kChannelAllowableApplied) = cw(W::kChannelLimit);
  if (design) {
    tables.pressureChannelAllowable = cw(W::kChannelAllowableApplied);
  } else {
    tables.operatingChannelAllowable = cw(W::kChannelAllowableApplied);
  }
  at(Q::kChannelAllowable) = cw(W::kChannelAllowableApplied);
  if (design && cw(W::kChannelFactor) < 1.0f) at(Q::kChannelAllowable) = cw(W::kChannelLimit);
  cw(W::kChannelYieldLimit) = std::min(cw(W::kChannelYield), cw(W::kChannelLimit) / 2.0f);

  // 20, 21.
  I64& channelFlag = flag(UhxCheck::kChannel);
  if (!(cw(W::kChannelStress) > cw(W::kChannelAllowableApplied))) {
    channelFlag = 0;
    return UhxTrialEnd::kEndCase;
  }
  if (design) {
    const bool bendingPasses = std::fabs(cw(W::kBendingStress)) <= cw(W::kBendingAllowable);
    channelFlag = cs.channelRerun && bendingPasses ? 0 : 1;
  }
  if (cw(W::kChannelStress) > cw(W::kChannelLimit) || barred || !design || cs.channelRerun) {
    if (!design) channelFlag = 1;
    if (entered && !cs.channelRerun) cs.caseFailed = 1.0f;
    return UhxTrialEnd::kEndCase;
  }
  const Real yieldLimit = cw(W::kChannelYieldLimit);
  const double factc =
      yieldLimit > 0.0f ? kFactFirst - kFactSlope * std::fabs(cw(W::kChannelBending)) / yieldLimit : 0.0;
  cw(W::kChannelFactor) = static_cast<Real>(factc);
  if (cw(W::kChannelFactor) > 0.0f && cw(W::kChannelFactor) <= 1.0f) {
    cs.channelRerun = true;
    return UhxTrialEnd::kRepeat;
  }
  at(Q::kChannelFactor) = cw(W::kChannelFactor);
  if (cw(W::kChannelFactor) > 1.0f) {
    channelFlag = 0;
    at(Q::kChannelAllowable) = cw(W::kChannelLimit);
  } else {
    // A factor not above 0: the bending alone is beyond what the procedure admits.
    channelFlag = 1;
    if (entered) cs.caseFailed = 1.0f;
  }
  return UhxTrialEnd::kEndCase;
}

}  // namespace

UhxTrialEnd uhxShellChannelStresses(UhxFrame& f, UhxCaseState& cs) {
  Case c(f, cs);
  if (!cs.shellRerun) c.shellStresses();
  UhxTrialEnd end = c.shellDecision();
  if (end == UhxTrialEnd::kGoOn) {
    if (!cs.channelRerun) c.channelStresses();
    end = c.channelDecision();
  }
  if (end == UhxTrialEnd::kEndCase) {
    // The factors of the trial that ends the case.
    c.at(Q::kShellFactor) = cw(W::kShellFactor);
    c.at(Q::kChannelFactor) = cw(W::kChannelFactor);
  }
  UhxShellChannelTables& tables = uhxShellChannelTables();
  if (c.tm.undefined && !tables.undefinedNoted) {
    tables.undefinedNoted = true;
    traceLine(" UHX shell and channel stresses: a term with a zero divisor is taken as 0");
  }
  return end;
}

}  // namespace durno
