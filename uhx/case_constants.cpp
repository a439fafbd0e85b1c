// The constants of a UHX-13 loading case (UHX-13.5.1): the effective tube hole diameter and
// pitch, the effective ligament efficiency, the radii of the perforated region, the shell and
// channel edge radii and the tube-to-perforation ratios, taken once per case; then, in every
// elastic-plastic trial of the case, the reduced shell and channel moduli, the tube length,
// the axial rigidities of shell and tubes with the expansion-joint factor J, the edge
// coefficients of shell and channel (beta, k, lambda, delta) with their variants for a shell
// band, a conical channel and a hemispherical channel head, and the differential thermal
// expansion gamma.
//
// The split is deliberate: a later trial of the same case (the elastic-plastic rerun of the
// shell or the channel) calls the trial step again with the reduced factor in CALCWORK
// words 195 and 196, and everything that depends on Es* or Ec* follows from it.
#include "uhx/case_constants.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/exjdia.hpp"
#include "frame/layout/fixed_tubesheet_block.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/routine_support.hpp"
#include "frame/trace.hpp"
#include "frame/units.hpp"
#include "materials/design_data.hpp"
#include "report/message_catalogue.hpp"
#include "uhx/uhx_analysis.hpp"
#include "uhx/uhx_frame.hpp"
#include "uhx/uhx_materials.hpp"

namespace durno {

namespace {

namespace W = UhxCaseRecord;
namespace Q = UhxQty;

constexpr double kDegree = units::kPiFourteenDecimals / 180.0;
constexpr Real kNoJoint = 1.0e20f;          // Kj of a shell without expansion joint
constexpr Real kGammaFloor = 0.000001f;     // a gamma of exactly 0 keeps later quotients finite
constexpr Real kBandDecayFactor = 1.8f;     // band length 1.8 sqrt(Ds ts,1)
constexpr Real kConeDecayFactor = 0.7f;
constexpr Real kRightAngle = 90.0f;
constexpr I64 kSecondRunAsked = 2;          // input item 1654
constexpr I64 kBarred = 2;                  // the plasticity bar
constexpr I64 kExternalJoint = 2;           // input item 586
constexpr std::size_t kShellRequest = 0;    // the second-run requests: shell, channel
constexpr std::size_t kChannelRequest = 1;
constexpr UhxLoadCase kLastDesignCase = 4;

Real& cw(std::size_t k) { return engine().calcwork(k); }
Real item(std::size_t k) { return engine().inpval(k); }

I64 configurationOf(const UhxFrame& f) {
  const I64 c = wholePart(f.a.configuration);
  return c >= 2 && c <= 4 ? c : 1;
}

I64 channelComponent(std::size_t side) { return side == 1 ? Component::kChannel : Component::kRearChannel; }

// A note limit that bars the elastic-plastic procedure: positive and not above the temperature.
bool noteLimitReached(Real limit, Real temperature) { return limit > 0.0f && !(limit > temperature); }

// The plain-shell differential thermal expansion of the case, with the unit-difference form
// when both metal temperatures stand at the ambient and the floor for an exact 0.
Real plainGamma(const UhxCaseState& cs, Real length) {
  const Real ta = cw(W::kAmbientTemperature);
  const Real at = cw(W::kTubeExpansion), as = cw(W::kShellExpansion);
  Real gamma = (at * (cs.tt - ta) - as * (cs.ts - ta)) * length;
  if (cs.tt == ta && cs.ts == ta) gamma = (at - as) * length;
  if (gamma == 0.0f) gamma = kGammaFloor;
  return gamma;
}

// The shell band: its length (warning 953 for a short entered one), the shell rigidity with
// the band, Ks,t from it and the band's gamma.
void shellBand(const UhxCaseState& cs, Real length, Real nkt) {
  EngineState& st = engine();
  const Real ds = cw(W::kShellDiameter), ts1 = cw(W::kBandThickness);
  const Real decay = kBandDecayFactor * std::sqrt(ds * ts1);
  cw(W::kBandDecayLength) = decay;
  Real ell = ROUNDUP(decay, 1.0f, st.jobctl(Jobctl::kThicknessIncrement));
  const Real entered = st.cmprec(FixedTubesheetBlock::kBandLength);
  if (entered > 0.0f) {
    if (entered < decay) MSGREG(msg::kUhxBandLengthShort, 0, 0, 0, entered, decay, 0.0f, 0.0f);
    ell = entered;
  }
  cw(W::kBandLength) = ell;
  const Real es0 = cw(W::kShellMaterialModulus);
  if (!(cw(W::kBandModulus) > 0.0f)) cw(W::kBandModulus) = es0;
  const Real es1 = cw(W::kBandModulus);
  const Real t0 = cw(W::kShellAwayThickness);
  const Real compliance = uhxQuotient(length - 2.0f * ell, es0 * t0, "band compliance of the shell") +
                          uhxQuotient(2.0f * ell, es1 * ts1, "band compliance of the band");
  const Real ksBand = uhxQuotient(units::kPiReal * (ds + t0), compliance, "shell rigidity with the band");
  cw(W::kBandShellStiffness) = ksBand;
  cw(W::kStiffnessRatio) = uhxQuotient(ksBand, nkt, "Ks,t with the band");

  const Real ta = cw(W::kAmbientTemperature);
  const Real at = cw(W::kTubeExpansion), as = cw(W::kShellExpansion), as1 = cw(W::kBandExpansion);
  const Real shellPart = as * (length - 2.0f * ell) + 2.0f * as1 * ell;
  Real gamma = (cs.tt - ta) * at * length - (cs.ts - ta) * shellPart;
  if (cs.tt == ta && cs.ts == ta) gamma = at * length - shellPart;
  if (cs.loadCase <= kLastDesignCase) gamma = 0.0f;
  cw(W::kBandGamma) = gamma;
}

// Kj of the case: argument 35 (none: 10^20), replaced by the joint's own spring rates.
Real jointRate(const UhxFrame& f) {
  EngineState& st = engine();
  Real kj = f.a.jointSpringRate != 0.0f ? f.a.jointSpringRate : kNoJoint;
  const bool pass1 = f.pass == 1;
  const Real own = st.cmptab(Component::kExpansionJoint, pass1 ? Cmptab::kUhxJointRateCorroded : Cmptab::kUhxJointRateNew);
  if (wholePart(item(Inpval::kExternalJointOption)) != kExternalJoint) {
    if (own > 0.0f) kj = own;
  } else {
    const Real external = st.cmptab(Component::kUhxJointValuesCell, pass1 ? Cmptab::kUhxJointValueCorroded : Cmptab::kUhxJointValueAsBuilt);
    if (external > 0.0f) {
      kj = external;
    } else if (own > 0.0f) {
      kj = own;
    }
  }
  return kj;
}

// gamma of the case (steps of the bracketing and of the three-part element included).
Real caseGamma(const UhxFrame& f, Real plain, bool element) {
  EngineState& st = engine();
  const I64 state = uhxKept().bracketingState;
  if (state < 1) return element ? cw(W::kGamma) : plain;
  Real gamma = f.bracketingValue;
  const I64 record = f.pass == 1 ? Component::kUhxPass1GammaCell : Component::kUhxPass2GammaCell;
  if (state > 2) {
    if (f.side == 1) {
      const Real v = st.cmptab(record, Cmptab::kUhxBracketGammaFront);
      if (v > 0.0f) gamma = v;
    } else {
      const Real v = st.cmptab(record, Cmptab::kUhxBracketGammaRear);
      if (v != 0.0f) gamma = v;
    }
  }
  return gamma;
}

// Dj of the pass from the expansion-joint diameter block.
Real jointDiameter(UhxPass pass) {
  Words<Exjdia::kWords>& d = exjdia();
  if (pass == 1) return d(4) > 0.0f ? d(4) : d(1);
  return d(3) > 0.0f ? d(3) : d(2);
}

}  // namespace

Real uhxQuotient(Real a, Real b, const char* what) {
  const Real r = b != 0.0f ? a / b : 0.0f;
  if (b == 0.0f || !std::isfinite(r)) {
    traceLine(std::string(" K_UHXTS: ") + what + " not formed (zero divisor)");
    return 0.0f;
  }
  return r;
}

Real uhxRoot(Real a, const char* what) {
  if (!(a >= 0.0f) || !std::isfinite(a)) {
    traceLine(std::string(" K_UHXTS: ") + what + " not formed (no root)");
    return 0.0f;
  }
  return std::sqrt(a);
}

Real uhxLog(Real a, const char* what) {
  if (!(a > 0.0f) || !std::isfinite(a)) {
    traceLine(std::string(" K_UHXTS: ") + what + " not formed (no logarithm)");
    return 0.0f;
  }
  return std::log(a);
}

bool uhxChannelCone(const UhxFrame& f, std::size_t side, Real& alphaDegrees, bool trace) {
  EngineState& st = engine();
  alphaDegrees = 0.0f;
  if (configurationOf(f) != 1) return false;
  const I64 channel = channelComponent(side);
  if (!(st.cmptab(channel, Cmptab::kMaterial) == 0.0f &&
        st.cmptab(channel, Cmptab::kPartType) == static_cast<Real>(Cmptab::kUhxConeChannelPart)))
    return false;
  // The half-angle of the channel cone. Input item 261 of the front side is the job's input
  // type in every fixed-tubesheet job, never an angle, so only the rear side has an entered
  // half-angle that replaces the component's.
  Real alpha = st.cmptab(side == 1 ? Component::kUhxFrontConeAngleCell : Component::kUhxRearConeAngleCell, Cmptab::kUhxChannelConeHalfAngle);
  if (side == 2 && item(Inpval::kUhxRearConeHalfAngle) > 0.0f) alpha = item(Inpval::kUhxRearConeHalfAngle);
  if (!(alpha > 0.0f && alpha < kRightAngle)) {
    if (trace) {
      traceLine(" K_UHXTS: conical channel with a half-angle of " + std::to_string(alpha) +
                " degrees analysed as a cylindrical channel");
    }
    return false;
  }
  alphaDegrees = alpha;
  return true;
}

void uhxCaseConstants(UhxFrame& f, UhxCaseState& cs) {
  EngineState& st = engine();
  const UhxArguments& a = f.a;
  const Real dt = a.tubeOutsideDiameter, tt = a.tubeWall, p = a.tubePitch;

  // d*: the tube wall counted by the stiffness and strength of the expanded joint.
  const Real e = cw(W::kTubesheetModulus), s = cw(W::kTubesheetAllowable);
  const Real rho = cw(W::kExpansionRatio);
  const Real wallShare =
      uhxQuotient(f.tubeModulusAtDesign * cw(W::kTubeAllowableAtDesign), e * s, "tube-to-tubesheet ratio of d*");
  Real dstar = std::max(dt - 2.0f * tt * wallShare * rho, dt - 2.0f * tt);
  if (!(dstar > 0.0f)) dstar = dt;
  cw(W::kEffectiveHoleDiameter) = dstar;

  // The perforated region.
  const Real outer = a.outerTubeLimit;
  cw(W::kOuterTubeLimit) = outer;
  const Real ro = (outer - dt) / 2.0f;
  const Real ao = ro + dt / 2.0f;
  cw(W::kOuterTubeRadius) = ro;
  cw(W::kTubedRadius) = ao;

  // p* and mu* with the untubed lane.
  const Real lane = cw(W::kLaneAreaUsed);
  const Real pstar =
      uhxQuotient(p, uhxRoot(1.0f - uhxQuotient(4.0f * lane, units::kPiReal * outer * outer, "lane share"), "lane factor of p*"),
                  "p*");
  cw(W::kEffectivePitch) = pstar;
  cw(W::kEffectiveEfficiency) = uhxQuotient(pstar - dstar, pstar, "mu*");

  // Edge radii by configuration; the material-note limits that bar the elastic-plastic trials
  // and the second-run requests.
  const I64 config = configurationOf(f);
  const bool secondRun = f.secondRunOption == kSecondRunAsked;
  Real as = cw(W::kShellDiameter) / 2.0f;
  Real ac = cw(W::kChannelDiameter) / 2.0f;
  if (config == 1) {
    if (noteLimitReached(f.mv.channelNoteLimit, a.channelTemperature)) f.plasticityBar = kBarred;
    if (secondRun) f.secondRunRequest[kShellRequest] = f.secondRunRequest[kChannelRequest] = true;
  } else if (config == 2 || config == 3) {
    if (noteLimitReached(f.mv.shellNoteLimit, a.shellTemperature) ||
        noteLimitReached(f.mv.bandNoteLimit, a.shellTemperature))
      f.plasticityBar = kBarred;
    ac = a.channelGasketDiameter / 2.0f;
    Real g1 = st.cmptab(cs.side == 1 ? Component::kUhxFrontSecondGasketCell : Component::kUhxRearSecondGasketCell, Cmptab::kUhxSecondGasketDiameter);
    if (!(g1 > 0.0f)) g1 = a.channelGasketDiameter;
    cw(W::kG1) = g1;
    if (secondRun) f.secondRunRequest[kShellRequest] = true;
  } else {
    as = cw(W::kShellGasketDiameter) / 2.0f;
    ac = a.channelGasketDiameter / 2.0f;
  }
  cw(W::kShellRadius) = as;
  cw(W::kChannelRadius) = ac;
  cw(W::kShellRadiusRatio) = uhxQuotient(as, ao, "rho s");
  cw(W::kChannelRadiusRatio) = uhxQuotient(ac, ao, "rho c");

  // Tube-to-perforation ratios, with the tube count taken whole.
  const Real nt = static_cast<Real>(wholePart(a.tubeCount));
  const Real inner = uhxQuotient(dt - 2.0f * tt, 2.0f * ao, "xt");
  const Real full = uhxQuotient(dt, 2.0f * ao, "xs");
  cw(W::kTubeRatio) = 1.0f - nt * inner * inner;
  cw(W::kShellTubeRatio) = 1.0f - nt * full * full;

  // The elastic-plastic factors start at 1.
  cw(W::kShellFactor) = 1.0f;
  cw(W::kChannelFactor) = 1.0f;
}

void uhxTrialRigidities(UhxFrame& f, UhxCaseState& cs) {
  EngineState& st = engine();
  UhxQuantities& qty = uhxQuantities();
  const UhxArguments& a = f.a;
  const UhxPass pass = cs.pass;
  const std::size_t side = cs.side;
  auto q = [&](std::size_t k) -> Real& { return qty.at(k, pass, cs.loadCase, side, cs.condition); };
  const I64 config = configurationOf(f);
  const bool designCase = cs.loadCase <= kLastDesignCase;
  const bool secondRunCase = f.secondRunStarted && designCase;

  // The elastic-plastic factors of this trial and the reduced moduli.
  q(Q::kShellFactor) = cw(W::kShellFactor);
  q(Q::kChannelFactor) = cw(W::kChannelFactor);
  Real facts = std::min(cw(W::kShellFactor), 1.0f);
  Real factc = std::min(cw(W::kChannelFactor), 1.0f);
  const bool barred = f.plasticityBar == kBarred || f.mv.notesBarPlasticity ||
                      st.cmptab(side == 1 ? Component::kUhxFrontThicknessCell : Component::kUhxRearThicknessCell, Cmptab::kTubesheetNoteMark) == 1.0f || f.secondRunStarted;
  if (barred) facts = factc = 1.0f;
  cw(W::kShellFactor) = facts;
  cw(W::kChannelFactor) = factc;
  const Real es = cw(W::kShellModulus), ec = cw(W::kChannelModulus);
  const Real esStar = es * facts, ecStar = ec * factc;
  cw(W::kShellModulusStar) = esStar;
  cw(W::kChannelModulusStar) = ecStar;
  q(Q::kShellModulusStar) = esStar;
  q(Q::kChannelModulusStar) = ecStar;

  // Tube length between the inner tubesheet faces.
  const Real h = cs.h;
  const Real end = st.cmptab(Component::kUhxSpanAdditionsCell, side == 1 ? Cmptab::kSpanFrontAddition : Cmptab::kSpanRearAddition);
  const Real c = cw(W::kTubeSideAllowance);
  const Real lt = a.tubeLength;
  Real length = lt - 2.0f * h - 2.0f * c - 2.0f * end;
  if (pass == 1) {
    cw(W::kTubeLengthBetween) = lt - 2.0f * end - 2.0f * c;
    if (cw(W::kAdoptedPass1) > 0.0f) length = lt - 2.0f * end - 2.0f * c - 2.0f * cw(W::kAdoptedPass1);
  } else {
    cw(W::kTubeLengthBetween) = lt - 2.0f * end;
    if (cw(W::kAdoptedPass2) > 0.0f) length = lt - 2.0f * end - 2.0f * cw(W::kAdoptedPass2);
  }
  cw(W::kTubeLength) = length;

  // Axial rigidities of shell and tubes.
  const Real ds = cw(W::kShellDiameter), dc = cw(W::kChannelDiameter);
  const Real ts = cw(W::kShellThickness), tc = cw(W::kChannelThickness);
  const Real t0 = cw(W::kShellAwayThickness);
  const bool element = uhxShellElementInUse();
  cw(W::kShellStiffness) = uhxQuotient(units::kPiReal * ts * (ds + ts) * es, length, "Ks");
  if (element) {
    cw(W::kGamma) = plainGamma(cs, length);
    uhxThreePartRigidity(f, cs);
  }
  const Real ks = cw(W::kShellStiffness);
  cw(W::kShellAxialStiffness) = uhxQuotient(units::kPiReal * t0 * (ds + t0) * es, length, "shell rigidity away from the band");
  const Real dt = a.tubeOutsideDiameter, tt = a.tubeWall, nt = a.tubeCount;
  const Real kt = uhxQuotient(units::kPiReal * tt * (dt - tt) * f.tubeModulusCase, length, "Kt");
  cw(W::kTubeStiffness) = kt;
  const Real ao = cw(W::kTubedRadius);
  cw(W::kTubeStiffnessTerm) = uhxQuotient(nt * 2.0f * kt, units::kPiReal * ao * ao, "tube rigidity per area");
  cw(W::kStiffnessRatio) = uhxQuotient(ks, nt * kt, "Ks,t");

  const bool band = cw(W::kBandThickness) > 0.0f;
  if (band) shellBand(cs, length, nt * kt);

  // The conical channel at this tubesheet.
  Real alphaDegrees = 0.0f;
  const bool cone = uhxChannelCone(f, side, alphaDegrees, cs.trial == 1);
  const std::size_t ce = uhxConeElement(pass, side);
  Real m = 1.0f, sinA = 0.0f, cosA = 1.0f, tanA = 0.0f;
  if (cone) {
    const double alpha = static_cast<double>(alphaDegrees) * kDegree;
    sinA = static_cast<Real>(std::sin(alpha));
    cosA = static_cast<Real>(std::cos(alpha));
    tanA = static_cast<Real>(std::tan(alpha));
    const I64 record = side == 1 ? Component::kUhxFrontConeCell : Component::kUhxRearConeCell;
    const Real cc = pass == 1 ? st.cmptab(record, Cmptab::kUhxConeAllowance) : 0.0f;
    const Real dk = st.cmptab(record, Cmptab::kUhxConeDiameter) + 2.0f * cc;
    qty.cone.at(UhxCone::kHalfAngle).at(ce) = alphaDegrees;
    qty.cone.at(UhxCone::kThickness).at(ce) = st.cmptab(record, Cmptab::kUhxConeThickness);
    qty.cone.at(UhxCone::kDiameter).at(ce) = dk;
    qty.cone.at(UhxCone::kDecayLength).at(ce) =
        kConeDecayFactor * (std::sqrt(dc * tc / cosA) + std::sqrt(dk * tc / cosA));
    qty.cone.at(side == 1 ? UhxCone::kAllowanceFront : UhxCone::kAllowanceRear).at(ce) = cc;
    m = tanA;
  }

  // Edge coefficients beta of shell and channel.
  const Real nus = cw(W::kShellPoisson), nuc = cw(W::kChannelPoisson);
  Real betaS = uhxQuotient(std::pow(12.0f * (1.0f - nus * nus), 0.25f), uhxRoot((ds + ts) * ts, "shell beta root"),
                           "beta s");
  Real betaC = uhxQuotient(std::pow(12.0f * (1.0f - nuc * nuc), 0.25f),
                           uhxRoot((dc + tc) * tc * m, "channel beta root"), "beta c");
  if (secondRunCase) {
    if (f.secondRunRequest[kChannelRequest]) betaC = 0.0f;
    if (f.secondRunRequest[kShellRequest]) betaS = 0.0f;
  }
  // The cone's edge coefficients (formed only while the channel has a beta of its own).
  const bool coneTerms = cone && betaC > 0.0f && dc > 0.0f;
  const Real r = std::sqrt(sinA);
  Real k0 = 0.0f, k1 = 0.0f, k2 = 0.0f, k3 = 0.0f, k4 = 0.0f;
  if (coneTerms) {
    const Real edge = 2.0f * r / (betaC * dc);
    k0 = 3.0f - edge;
    k1 = uhxQuotient(tanA, k0, "cone K1");
    k2 = uhxQuotient(r, k0, "cone K2");
    k3 = uhxQuotient(tanA * tanA, k0 * r, "cone K3");
    k4 = uhxQuotient(tanA * (edge - 1.0f), k0, "cone K4");
    qty.cone.at(UhxCone::kK0).at(ce) = k0;
    qty.cone.at(UhxCone::kK1).at(ce) = k1;
    qty.cone.at(UhxCone::kK2).at(ce) = k2;
    qty.cone.at(UhxCone::kK3).at(ce) = k3;
    qty.cone.at(UhxCone::kK4).at(ce) = k4;
  }
  if (config == 4) betaS = 0.0f;
  if (config != 1) betaC = 0.0f;
  cw(W::kShellBeta) = betaS;
  cw(W::kChannelBeta) = betaC;

  // Expansion-joint factor J on the shell rigidity (the band's when a band exists).
  const Real kj = jointRate(f);
  cs.jointRate = kj;
  const Real ksJoint = band ? cw(W::kBandShellStiffness) : ks;
  cw(W::kJointRatio) = kj > 0.0f ? 1.0f / (ksJoint / kj + 1.0f) : 1.0f;

  // Edge rigidities k and lambda.
  const Real h3 = h * h * h;
  const Real ksEdge = uhxQuotient(betaS * esStar * ts * ts * ts, 6.0f * (1.0f - nus * nus), "ks");
  const Real kcEdge = uhxQuotient(betaC * ecStar * tc * tc * tc, 6.0f * (1.0f - nuc * nuc), "kc");
  const Real lambdaS =
      uhxQuotient(6.0f * ds, h3, "lambda s") * ksEdge * (1.0f + h * betaS + h * h * betaS * betaS / 2.0f);
  Real lambdaC =
      uhxQuotient(6.0f * dc, h3, "lambda c") * kcEdge * (1.0f + h * betaC + h * h * betaC * betaC / 2.0f);
  if (coneTerms) {
    lambdaC = uhxQuotient(6.0f * dc, h3, "lambda c") * kcEdge *
              (k2 + h * betaC * (k1 + k4) / 2.0f + h * h * betaC * betaC * k3 / 2.0f);
  }
  cw(W::kShellEdgeK) = ksEdge;
  cw(W::kChannelEdgeK) = kcEdge;
  cw(W::kShellLambda) = lambdaS;
  cw(W::kChannelLambda) = lambdaC;
  q(Q::kShellEdgeK) = ksEdge;
  q(Q::kChannelEdgeK) = kcEdge;
  q(Q::kShellLambda) = lambdaS;
  q(Q::kChannelLambda) = lambdaC;
  if (!cs.shellRerun && !cs.channelRerun) {
    q(Q::kShellEdgeKFirst) = ksEdge;
    q(Q::kChannelEdgeKFirst) = kcEdge;
    q(Q::kShellLambdaFirst) = lambdaS;
    q(Q::kChannelLambdaFirst) = lambdaC;
  }

  // Edge displacements delta of channel and shell under unit pressure.
  Real deltaC = uhxQuotient(dc * dc, 4.0f * ec * tc, "delta c") * (1.0f - nuc / 2.0f);
  if (st.cmptab(channelComponent(side), Cmptab::kPartType) == static_cast<Real>(Cmptab::kUhxHemisphericalChannelPart))
    deltaC = uhxQuotient(dc * dc, 4.0f * ec * tc, "delta c") * (1.0f - nuc) / 2.0f;
  if (coneTerms) {
    const Real dkPrime = dc + tc / cosA;
    deltaC = (1.0f - nuc / 2.0f) * uhxQuotient(dkPrime * dkPrime, 4.0f * ec * tc * cosA, "cone delta c") -
             uhxQuotient(dkPrime * cosA, 4.0f * kcEdge * betaC * betaC * r, "cone delta c edge term");
    qty.cone.at(UhxCone::kKd).at(ce) =
        (uhxQuotient(3.0f * tanA, 4.0f * ec * tc * cosA, "cone Kd") -
         uhxQuotient(1.0f, 4.0f * kcEdge * betaC, "cone Kd edge term")) *
        dkPrime;
  }
  Real deltaS = uhxQuotient(ds * ds, 4.0f * es * ts, "delta s") * (1.0f - nus / 2.0f);
  if (secondRunCase) {
    if (f.secondRunRequest[kChannelRequest]) deltaC = 0.0f;
    if (f.secondRunRequest[kShellRequest]) deltaS = 0.0f;
  }
  if (config != 1) deltaC = 0.0f;
  if (config == 4) deltaS = 0.0f;
  cw(W::kShellDelta) = deltaS;
  cw(W::kChannelDelta) = deltaC;
  q(Q::kShellDelta) = deltaS;
  q(Q::kChannelDelta) = deltaC;

  // Differential thermal expansion of tubes and shell.
  Real gamma = caseGamma(f, plainGamma(cs, length), element);
  if (designCase) {
    gamma = 0.0f;
    cw(W::kLargestOperatingGamma) = 0.0f;
  } else if (std::fabs(gamma) > std::fabs(cw(W::kLargestOperatingGamma))) {
    // The gamma of largest size among the operating cases, with its sign.
    cw(W::kLargestOperatingGamma) = gamma;
    st.cmptab(Component::kTubeSide, Cmptab::kUhxLargestGamma) = gamma;
  }
  cw(W::kGamma) = gamma;

  // Expansion-joint height and diameter.
  cw(W::kJointHeight) = item(Inpval::kUhxJointHeight) > 0.0f ? item(Inpval::kUhxJointHeight) : a.jointHeight;
  cw(W::kJointDiameter) = jointDiameter(pass);
  cw(W::kZeroWord47) = 0.0f;
}

}  // namespace durno
