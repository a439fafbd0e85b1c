// The plate coefficients of one elastic-plastic trial of a UHX-13 loading case (UHX-13.5.2 to
// UHX-13.5.6): the effective elastic constants E* and nu* of the perforated plate, the plate
// parameter Xa, the edge coefficients F, Phi and omega of shell and channel, the Kelvin-function
// coefficients Za, Zd, Zv, Zm, Zw, Q1, QZ1, QZ2 and U; and between them the case's tubesheet
// temperatures with the allowables at the tubesheet metal temperature, the radial expansion
// pressures P*s and P*c and the gasket-moment lever gamma b.
//
// The first trial of a case (no shell or channel rerun) also keeps F, Phi, Q1, QZ1, QZ2 and U as
// the case's elastic values, and fixes the unnormalised omega terms of the case; a rerun with
// a reduced shell or channel modulus changes the coefficients of its trial only.
#include <algorithm>
#include <cmath>

#include "frame/engine_state.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/routine_support.hpp"
#include "materials/prop.hpp"
#include "uhx/case_constants.hpp"
#include "uhx/effective_constants.hpp"
#include "uhx/kelvin.hpp"
#include "uhx/tubesheet_temperature.hpp"
#include "uhx/uhx_frame.hpp"
#include "uhx/uhx_materials.hpp"

namespace durno {

namespace {

namespace W = UhxCaseRecord;
namespace Q = UhxQty;

constexpr Real kPerMillion = 1.0e6f;
constexpr Real kShearFactor = 0.8f;         // tau max = 0.8 S
constexpr Real kShearYieldFactor = 0.533f;  // ... or 0.533 Sy when that is smaller
constexpr UhxLoadCase kLastDesignCase = 4;
constexpr I64 kRadialPressuresKept = 1;     // input item 1610 above 1 keeps P*s and P*c

Real& cw(std::size_t k) { return engine().calcwork(k); }
Real item(std::size_t k) { return engine().inpval(k); }

I64 configurationOf(const UhxFrame& f) {
  const I64 c = wholePart(f.a.configuration);
  return c >= 2 && c <= 4 ? c : 1;
}

// The case's tubesheet temperatures, the allowables of the operating cases at Tm, the radial
// expansion pressures and gamma b.
void caseTemperatures(UhxFrame& f, UhxCaseState& cs) {
  UhxQuantities& qty = uhxQuantities();
  const bool designCase = cs.loadCase <= kLastDesignCase;
  Real tface = 0.0f, tmean = 0.0f;
  Real n = static_cast<Real>(cs.loadCase);
  UHXTEMP(cs.h, tface, tmean, designCase ? 0.0f : cs.tt, designCase ? 0.0f : cs.ts, n);

  const Real sheet = f.a.tubesheetMaterial;
  if (!designCase) {
    if (tmean != 0.0f) cw(W::kTubesheetMetalTemperature) = tmean;
    const Real tm = cw(W::kTubesheetMetalTemperature);
    Real s = propWord(PropertyCode::kAllowableStress, sheet, tm, 0.0f, 0.0f, 1);
    Real sy = propWord(PropertyCode::kYieldStrength, sheet, tm, 0.0f, 0.0f, 1);
    if (f.propertySwitch) {
      s = cw(W::kAllowableAtDesign);
      sy = uhxSideInput().enteredTubesheetYield.at(cs.side - 1);
    }
    cw(W::kTubesheetAllowable) = s;
    cw(W::kShearAllowable) = sy > 0.0f ? std::min(kShearFactor * s, kShearYieldFactor * sy) : kShearFactor * s;
  }
  if (tface != 0.0f && item(Inpval::kUhxFaceTemperature) == 0.0f) {
    cw(W::kTubesheetFaceTemperature) = tface;
    const Real entered = item(Inpval::kUhxTubesheetExpansion);
    cw(W::kAlphaPrime) = entered > 0.0f ? entered / kPerMillion
                                        : propWord(PropertyCode::kThermalExpansion, sheet, tface, 0.0f, 0.0f, 1) /
                                              kPerMillion;
  }

  const I64 config = configurationOf(f);
  const Real tPrime = cw(W::kTubesheetFaceTemperature);
  const Real tsPrime = cw(W::kShellJunctionTemperature), tcPrime = cw(W::kChannelJunctionTemperature);
  Real tStar = tPrime;
  if (config == 1) tStar = (tPrime + tsPrime + tcPrime) / 3.0f;
  if (config == 2 || config == 3) tStar = (tPrime + tsPrime) / 2.0f;
  const Real tsStar = (tsPrime + tStar) / 2.0f;
  const Real tcStar = (tcPrime + tStar) / 2.0f;
  cw(W::kTemperatureStar) = tStar;
  cw(W::kShellTemperatureStar) = tsStar;
  cw(W::kChannelTemperatureStar) = tcStar;

  const Real ta = cw(W::kAmbientTemperature);
  const Real alpha = cw(W::kAlphaPrime);
  const Real sheetGrowth = alpha * (tStar - ta);
  Real pc = uhxQuotient(cw(W::kChannelModulusStar) * cw(W::kChannelThickness), cw(W::kChannelRadius), "P*c") *
            (cw(W::kAlphaPrimeChannel) * (tcStar - ta) - sheetGrowth);
  Real ps = uhxQuotient(cw(W::kShellModulusStar) * cw(W::kShellThickness), cw(W::kShellRadius), "P*s") *
            (cw(W::kAlphaPrimeShell) * (tsStar - ta) - sheetGrowth);
  if (designCase || f.radialOption <= kRadialPressuresKept) pc = ps = 0.0f;
  if (config != 1) pc = 0.0f;
  if (config == 4) ps = 0.0f;
  cw(W::kPressureStarChannel) = pc;
  cw(W::kPressureStarShell) = ps;
  qty.at(Q::kPStarChannel, cs.pass, cs.loadCase, cs.side, cs.condition) = pc;
  qty.at(Q::kPStarShell, cs.pass, cs.loadCase, cs.side, cs.condition) = ps;

  const Real gc = f.a.channelGasketDiameter, outer = cw(W::kOuterTubeLimit);
  Real lever = 0.0f;
  if (config == 2) lever = uhxQuotient(gc - f.a.boltCircle, outer, "gamma b");
  if (config == 3) lever = uhxQuotient(gc - cw(W::kG1), outer, "gamma b");
  if (config == 4) lever = uhxQuotient(gc - cw(W::kShellGasketDiameter), outer, "gamma b");
  cw(W::kGammaB) = lever;
}

}  // namespace

void uhxEffectiveConstants(UhxFrame& f, UhxCaseState& cs) {
  UhxQuantities& qty = uhxQuantities();
  auto q = [&](std::size_t k) -> Real& { return qty.at(k, cs.pass, cs.loadCase, cs.side, cs.condition); };
  const UhxArguments& a = f.a;
  const Real h = cs.h;
  const bool firstTrial = !cs.shellRerun && !cs.channelRerun;

  // Effective elastic constants of the perforated plate.
  I64 flag = 1;
  Real ratio = 0.0f, nuStar = 0.0f, hp = 0.0f;
  UHXEFF(cw(W::kEffectiveEfficiency), h, a.tubePitch, qty.lane.patternCode, flag, ratio, nuStar, hp);
  cw(W::kEffectiveModulusRatio) = ratio;
  cw(W::kEffectivePoisson) = nuStar;
  cw(W::kThicknessOverPitch) = hp;
  const Real nu = cw(W::kTubesheetPoisson);
  cw(W::kModulusFactor) = uhxQuotient(ratio * (1.0f - nu * nu), 1.0f - nuStar * nuStar, "modulus factor");
  const Real e = cw(W::kTubesheetModulus);
  const Real eStar = e * ratio;
  cw(W::kEffectiveModulus) = eStar;

  // Plate parameter Xa, as two square roots.
  const Real ao = cw(W::kTubedRadius), length = cw(W::kTubeLength);
  const Real dt = a.tubeOutsideDiameter, tt = a.tubeWall;
  const Real xa4 = uhxQuotient(24.0f * (1.0f - nuStar * nuStar) * a.tubeCount * f.tubeModulusCase * tt * (dt - tt) * ao * ao,
                               eStar * length * h * h * h, "Xa");
  const Real xa = uhxRoot(uhxRoot(xa4, "Xa"), "Xa");
  cw(W::kXa) = xa;

  // F and Phi.
  const Real lambdaS = cw(W::kShellLambda), lambdaC = cw(W::kChannelLambda);
  const Real k = uhxQuotient(cw(W::kTubesheetDiameter), cw(W::kOuterTubeLimit), "K = A/Do");
  cw(W::kDiameterRatio) = k;
  const Real bigF = uhxQuotient(1.0f - nuStar, eStar, "F") * (lambdaS + lambdaC + e * uhxLog(k, "ln K"));
  cw(W::kCoefficientF) = bigF;
  q(Q::kF) = bigF;
  const Real phi = (1.0f + nuStar) * bigF;
  cw(W::kPhi) = phi;
  q(Q::kPhi) = phi;

  // (lambda s + lambda c)/E from the reduced moduli of the trial.
  const Real betaS = cw(W::kShellBeta), betaC = cw(W::kChannelBeta);
  const Real ts = cw(W::kShellThickness), tc = cw(W::kChannelThickness);
  const Real nus = cw(W::kShellPoisson), nuc = cw(W::kChannelPoisson);
  const Real as = cw(W::kShellRadius), ac = cw(W::kChannelRadius);
  const Real shellEdge = uhxQuotient(betaS * ts * ts * ts * cw(W::kShellModulusStar) * as *
                                         (1.0f + betaS * h + betaS * betaS * h * h / 2.0f),
                                     1.0f - nus * nus, "shell edge term");
  const Real channelEdge = uhxQuotient(betaC * tc * tc * tc * cw(W::kChannelModulusStar) * ac *
                                           (1.0f + betaC * h + betaC * betaC * h * h / 2.0f),
                                       1.0f - nuc * nuc, "channel edge term");
  const Real lambdaSum = uhxQuotient(2.0f, e * h * h * h, "lambda sum") * (shellEdge + channelEdge);
  cw(W::kLambdaSum) = lambdaSum;
  q(Q::kLambdaSum) = lambdaSum;

  // Edge coefficients of shell and channel, divided by ao^2.
  const Real rhoS = cw(W::kShellRadiusRatio), rhoC = cw(W::kChannelRadiusRatio);
  const Real omegaS = uhxQuotient(betaS * betaS * ts * ts * rhoS * rhoS * rhoS * (1.0f + betaS * h),
                                  6.0f * (1.0f - nus * nus), "omega s") *
                      (1.0f - nus / 2.0f);
  const Real omegaC = uhxQuotient(betaC * betaC * tc * tc * rhoC * rhoC * rhoC * (1.0f + betaC * h),
                                  6.0f * (1.0f - nuc * nuc), "omega c") *
                      (1.0f - nuc / 2.0f);
  const Real shellRing = (rhoS * rhoS - 1.0f) * (rhoS - 1.0f) / 4.0f;
  const Real channelRing = (rhoC * rhoC + 1.0f) * (rhoC - 1.0f) / 4.0f - (rhoS - 1.0f) / 2.0f;
  cw(W::kOmegaShell) = omegaS;
  cw(W::kOmegaStarShell) = shellRing - omegaS;
  cw(W::kOmegaChannel) = omegaC;
  cw(W::kOmegaStarChannel) = channelRing - omegaC;

  // Kelvin functions at Xa.
  const double x = static_cast<double>(xa);
  const Real ber = KBER(x), bei = KBEI(x), berp = KBERP(x), beip = KBEIP(x);
  const Real lever = uhxQuotient(1.0f - nuStar, xa, "psi terms");
  const Real psi1 = bei + lever * berp;
  const Real psi2 = ber - lever * beip;
  cw(W::kPsi1) = psi1;
  cw(W::kPsi2) = psi2;

  caseTemperatures(f, cs);

  // Kelvin coefficients.
  const Real za = beip * psi2 - berp * psi1;
  cw(W::kZa) = za;
  const Real zd = uhxQuotient(ber * psi2 + bei * psi1, xa * xa * xa * za, "Zd");
  const Real zv = uhxQuotient(berp * psi2 + beip * psi1, xa * xa * za, "Zv");
  const Real zm = uhxQuotient(berp * berp + beip * beip, xa * za, "Zm");
  const Real zw = uhxQuotient(berp * ber + beip * bei, xa * xa * za, "Zw");
  cw(W::kZd) = zd;
  cw(W::kZv) = zv;
  cw(W::kZm) = zm;
  cw(W::kZw) = zw;
  cw(W::kZwRho) = zw + (rhoS - 1.0f) * zm;
  cw(W::kZdRho) = zd + (rhoS - 1.0f) * zv;

  // Q1, QZ1, QZ2 and U; Xa^4 as an integer power.
  const Real xaFourth = xa * xa * xa * xa;
  const Real q1 = uhxQuotient(rhoS - 1.0f - phi * zv, 1.0f + phi * zm, "Q1");
  const Real qz1 = (zd + q1 * zw) * xaFourth / 2.0f;
  const Real qz2 = (zv + q1 * zm) * xaFourth / 2.0f;
  const Real u = uhxQuotient((zw + (rhoS - 1.0f) * zm) * xaFourth, 1.0f + phi * zm, "U");
  cw(W::kQ1) = q1;
  cw(W::kQZ1) = qz1;
  cw(W::kQZ2) = qz2;
  cw(W::kCoefficientU) = u;
  q(Q::kQ1) = q1;
  q(Q::kQZ1) = qz1;
  q(Q::kQZ2) = qz2;
  q(Q::kU) = u;

  if (!firstTrial) return;
  // The elastic values of the case, and its unnormalised omega terms.
  q(Q::kFFirst) = bigF;
  q(Q::kPhiFirst) = phi;
  q(Q::kQ1First) = q1;
  q(Q::kQZ1First) = qz1;
  q(Q::kQZ2First) = qz2;
  q(Q::kUFirst) = u;

  const Real ks = cw(W::kShellEdgeK), kc = cw(W::kChannelEdgeK);
  const Real deltaS = cw(W::kShellDelta), deltaC = cw(W::kChannelDelta);
  const Real aoSq = ao * ao;
  const Real wS = rhoS * ks * betaS * deltaS * (1.0f + h * betaS);
  Real wC = rhoC * kc * betaC * deltaC * (1.0f + h * betaC);
  Real alphaDegrees = 0.0f;
  if (uhxChannelCone(f, cs.side, alphaDegrees, false)) {
    const std::size_t ce = uhxConeElement(cs.pass, cs.side);
    const auto cone = [&](std::size_t arr) { return qty.cone.at(arr).at(ce); };
    // With no beta of its own (the second run of the design cases) the channel has no edge
    // term: k c beta c is 0.
    wC = betaC > 0.0f ? rhoC * kc * betaC *
                            (deltaC * (cone(UhxCone::kK1) + cone(UhxCone::kK3) * h * betaC) -
                             cone(UhxCone::kKd) * (cone(UhxCone::kK2) / betaC + cone(UhxCone::kK4) * h / 2.0f))
                      : 0.0f;
  }
  cw(W::kOmegaS) = wS;
  cw(W::kOmegaStarS) = aoSq * shellRing - wS;
  cw(W::kOmegaC) = wC;
  cw(W::kOmegaStarC) = aoSq * channelRing - wC;
  q(Q::kOmegaS) = wS;
  q(Q::kOmegaStarS) = cw(W::kOmegaStarS);
  q(Q::kOmegaC) = wC;
  q(Q::kOmegaStarC) = cw(W::kOmegaStarC);
}

}  // namespace durno
