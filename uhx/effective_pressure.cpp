// UHX-13 effective pressure of one trial of a loading case: the pressure terms of the tubesheet
// equation (Prim, PW, P gamma, P't, P's), the effective pressure Pe with the expansion-joint
// special case and the radial-expansion term, the bolt load W* of the case, the edge term Q2,
// the moment coefficient Q3, and the diameter the shear stress uses.
#include <cmath>
#include <string>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/uhxelem.hpp"
#include "frame/trace.hpp"
#include "frame/units.hpp"
#include "uhx/tubesheet_stresses.hpp"
#include "uhx/uhx_analysis.hpp"
#include "uhx/uhx_frame.hpp"

namespace durno {

namespace {

namespace W = UhxCaseRecord;
namespace Q = UhxQty;

constexpr Real kThickJointPart = 91.0f;      // the joint part that takes its own Pe
constexpr Real kSpecialJointRule = 2.0f;
constexpr Real kShearLimitFactor = 3.2f;     // |Pe| above 3.2 S mu h / Do needs the shear check

Real& cw(std::size_t k) { return engine().calcwork(k); }
Real item(std::size_t k) { return engine().inpval(k); }

// a / b, or 0 with a trace line when b is 0 (no undefined value reaches a record).
Real quotient(Real a, Real b, const char* what) {
  if (b == 0.0f) {
    traceLine(std::string(" UHX effective pressure: zero divisor in ") + what + ", term left 0");
    return 0.0f;
  }
  return a / b;
}

bool firstTrial(const UhxCaseState& cs) { return cs.trial == 1 && !cs.shellRerun && !cs.channelRerun; }

// W* of the case: the operating flange load in the design cases, the gasket-seating load in the
// operating cases; none in configuration a, nor in design case 2 of configurations b and c
// unless the flange loads come from the bolt load.
Real caseBoltLoad(const UhxFrame& f, const UhxCaseState& cs) {
  const int config = static_cast<int>(f.a.configuration);
  if (config == 1) return 0.0f;
  if (cs.loadCase >= 5) return f.geo.seatingFlangeLoad;
  if (item(Inpval::kUhxFlangeLoadSource) != 1.0f && cs.loadCase == 2 && (config == 2 || config == 3)) return 0.0f;
  return f.geo.operatingFlangeLoad;
}

// nu s of P's: the shell's, or the three-part shell element's equivalent ratio (an entered ratio
// replacing it).
Real shellPoissonForPs() {
  EngineState& st = engine();
  if (uhxShellElementInUse()) {
    const Real entered = item(Inpval::kUhxShellPoisson);
    return entered > 0.0f ? entered : st.uhxelem(UhxElem::kPoisson);
  }
  return cw(W::kShellPoisson);
}

bool specialJointCase(const UhxCaseState& cs) {
  EngineState& st = engine();
  return st.cmptab(Component::kExpansionJoint, Cmptab::kPartType) == kThickJointPart && st.cmptab(Component::kExpansionJoint, Cmptab::kMaterial) > 0.0f &&
         cs.loadCase <= 4 && cs.condition == 2 && firstTrial(cs) &&
         st.cmptab(Component::kUhxSpecialJointCell, Cmptab::kUhxSpecialJointRule) == kSpecialJointRule && (cs.ps != 0.0f || cs.pt != 0.0f);
}

}  // namespace

void uhxEffectivePressure(UhxFrame& f, UhxCaseState& cs) {
  EngineState& st = engine();
  UhxQuantities& qty = uhxQuantities();
  auto q = [&](std::size_t k) -> Real& { return qty.at(k, cs.pass, cs.loadCase, cs.side, cs.condition); };
  const bool first = firstTrial(cs);
  const Real ps = cs.ps, pt = cs.pt;

  const Real ao = cw(W::kTubedRadius);
  const Real ao2 = ao * ao;
  const Real u = cw(W::kCoefficientU);
  const Real omegaStarS = cw(W::kOmegaStarS), omegaStarC = cw(W::kOmegaStarC);  // first-trial values
  const Real rhoS = cw(W::kShellRadiusRatio);

  // 1. Prim.
  const Real prim = -quotient(u, ao2, "U/ao^2") * (omegaStarS * ps - omegaStarC * pt);
  cw(W::kPrim) = prim;
  q(Q::kPrim) = prim;

  // 2-3. W* and PW.
  const Real boltLoad = caseBoltLoad(f, cs);
  cs.boltLoad = boltLoad;
  uhxBoltLoads().at(cs.loadCase, cs.side) = boltLoad;
  const Real gammaB = cw(W::kGammaB);
  const Real pw = -quotient(u * gammaB * boltLoad, 2.0f * units::kPiReal * ao2, "PW");
  cw(W::kPW) = pw;
  q(Q::kPW) = pw;

  // 4. The radial term with the normalised edge coefficients.
  const Real pStarS = cw(W::kPressureStarShell), pStarC = cw(W::kPressureStarChannel);
  cw(W::kRadialTermU) = u * (pStarS * cw(W::kOmegaShell) - pStarC * cw(W::kOmegaChannel));
  q(Q::kRadialTermU) = cw(W::kRadialTermU);

  // 5. P gamma, with gamma* of a shell band.
  const Real gamma = cw(W::kBandThickness) > 0.0f ? cw(W::kBandGamma) : cw(W::kGamma);
  const Real pGamma = quotient(cw(W::kTubeCount) * cw(W::kTubeStiffness) * gamma, units::kPiReal * ao2, "P gamma");
  cw(W::kPGamma) = pGamma;
  q(Q::kPGamma) = pGamma;

  // 6. P't.
  const Real j = cw(W::kJointRatio), kst = cw(W::kStiffnessRatio);
  const Real jk = j * kst;
  const Real xs = cw(W::kShellTubeRatio), xt = cw(W::kTubeRatio), nuT = cw(W::kTubePoisson);
  const Real ptPrime = (xt + 2.0f * (1.0f - xt) * nuT + quotient(1.0f, jk, "1/(J Ks,t)")) * pt;
  cw(W::kPtPrime) = ptPrime;
  q(Q::kPtPrime) = ptPrime;

  // 7-8. P's. The joint term takes (Dj^2 - Ds^2)/Do^2 with Ds the shell diameter.
  const Real nuS = shellPoissonForPs();
  const Real ds = cw(W::kShellDiameter), dOut = cw(W::kOuterTubeLimit), dj = cw(W::kJointDiameter);
  const Real dsDo = quotient(ds, dOut, "Ds/Do");
  const Real psPrime = (xs + 2.0f * (1.0f - xs) * nuT + quotient(2.0f, kst, "2/Ks,t") * dsDo * dsDo * nuS -
                        quotient(rhoS * rhoS - 1.0f, jk, "(rho s^2 - 1)/(J Ks,t)") -
                        quotient(1.0f - j, 2.0f * jk, "(1 - J)/(2 J Ks,t)") *
                            quotient(dj * dj - ds * ds, dOut * dOut, "(Dj^2 - Ds^2)/Do^2")) *
                       ps;
  cw(W::kPsPrime) = psPrime;
  q(Q::kPsPrime) = psPrime;

  // 9. Pe.
  const Real pressureFactor =
      quotient(jk, 1.0f + jk * (cw(W::kQZ1) + (rhoS - 1.0f) * cw(W::kQZ2)), "J Ks,t/(1 + J Ks,t [QZ1 + (rho s - 1) QZ2])");
  const Real bracket = psPrime - ptPrime + pGamma + pw + prim;
  Real pe = pressureFactor * bracket;

  // 10. The expansion-joint special case of condition 2.
  if (specialJointCase(cs)) {
    const Real djDo = quotient(dj, dOut, "Dj/Do");
    pe = (1.0f - 0.5f * (rhoS * rhoS + djDo * djDo)) * ps - pt;
    qty.specialPe.at(uhxElement(cs.pass, cs.loadCase, cs.side, cs.condition)) = pe;
  }

  // 11-12. The radial-expansion term: kept from the first trial; option 2 adds it to Pe.
  if (f.radialOption <= 1) {
    cw(W::kRadialTerm) = 0.0f;
  } else if (first) {
    cw(W::kRadialTerm) = quotient(u, ao2, "U/ao^2") * (cw(W::kOmegaS) * pStarS - cw(W::kOmegaC) * pStarC);
  }
  q(Q::kRadialTerm) = cw(W::kRadialTerm);
  if (f.radialOption == 2) pe = pressureFactor * (bracket + cw(W::kRadialTerm));
  cw(W::kEffectivePressure) = pe;

  // 13.
  q(Q::kPe) = pe;
  if (first) {
    q(Q::kPWFirst) = pw;
    q(Q::kPrimFirst) = prim;
    q(Q::kPeFirst) = pe;
  }

  // 14. The shear diameter: Do, or the alternative diameter (only a positive one) where the
  // shear check applies.
  const Real mu = cw(W::kLigamentEfficiency), s = cw(W::kTubesheetAllowable);
  cw(W::kShearLimitPressure) = quotient(kShearLimitFactor * s * mu * cs.h, dOut, "3.2 S mu h/Do");
  Real alternative = item(Inpval::kUhxAlternativeShearDiameter);
  if (!(alternative > 0.0f)) alternative = st.cmptab(Component::kTubes, Cmptab::kUhxShearDiameter);
  Real shearDiameter = dOut;
  if ((std::fabs(pe) > cw(W::kShearLimitPressure) || item(Inpval::kUhxShearDiameterRule) == 2.0f) && alternative > 0.0f)
    shearDiameter = alternative;
  uhxCaseSearch().shearDiameter = shearDiameter;

  // 15. Q2.
  Real q2Bracket = omegaStarS * ps - omegaStarC * pt + gammaB * boltLoad / (2.0f * units::kPiReal);
  if (f.radialOption == 2) q2Bracket -= cw(W::kOmegaS) * pStarS - cw(W::kOmegaC) * pStarC;
  const Real q2 = quotient(q2Bracket, 1.0f + cw(W::kPhi) * cw(W::kZm), "1 + Phi Zm");
  cw(W::kQ2) = q2;
  q(Q::kQ2) = q2;

  // 16. Q3.
  const Real q3 = pe == 0.0f ? 0.0f : cw(W::kQ1) + quotient(2.0f * q2, pe * ao2, "Pe ao^2");
  cw(W::kQ3) = q3;
  q(Q::kQ3) = q3;

  // 17. The first-trial Q2 and Q3 (the channel bending stress reads them as quantities 74, 75).
  if (first) {
    q(Q::kQ2First) = q2;
    q(Q::kQ3First) = q3;
  }
}

}  // namespace durno
