// The three-part shell element: two end cylinders (component 1), two cones (126) and one middle
// cylinder (127) in series between the tubesheets. Its axial stiffness, the differential thermal
// expansion of tubes and element, and the equivalent Poisson's ratio replace the plain shell's
// in the UHX-13 analysis; the geometry is held against the limits of the cone rules.
#include "uhx/shell_element.hpp"

#include <cmath>
#include <cstring>
#include <string>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/part_input.hpp"
#include "frame/trace.hpp"
#include "frame/units.hpp"
#include "materials/material_record.hpp"
#include "materials/prop.hpp"
#include "report/message_catalogue.hpp"
#include "uhx/uhx_frame.hpp"

namespace durno {

namespace {

namespace W = UhxCaseRecord;
namespace E = UhxElem;

constexpr Real kConeStiffnessFactor = 0.8f;
constexpr Real kPerMillion = 1.0e6f;
constexpr Real kZeroGamma = 1.0e-6f;       // a gamma of exactly 0 keeps later quotients finite
constexpr Real kDefaultPoisson = 0.3f;
constexpr I64 kCone = Component::kCone;
constexpr I64 kMiddle = Component::kLargeShell;  // the middle cylinder
constexpr I64 kEnd = Component::kShell;          // the end cylinder
constexpr I64 kAllowanceSource = Component::kUhxElementAllowanceCell;
constexpr I64 kAngleSource = Component::kUhxTubeSideSheetCell;
constexpr I64 kOverallLength = Component::kTubes;
constexpr I64 kSpanLayout = Component::kUhxSpanAdditionsCell;
constexpr Real kDivision2 = 2.0f;
constexpr Real kAngleLimit = 30.0f;
constexpr Real kAngleLimitDiv2 = 60.0f;
constexpr Real kShortestCone = 0.5f;       // La / Ds
constexpr Real kLongestCone = 1.5f;
constexpr Real kLargestDiameterRatio = 2.17f;  // DL / Ds

Real& cw(std::size_t k) { return engine().calcwork(k); }
Real& elem(std::size_t k) { return engine().uhxelem(k); }
Real table(I64 component, I64 column) { return engine().cmptab(component, column); }

bool finite(double v) { return std::isfinite(v); }

// A material's value at Ts: the modulus (full value), Poisson's ratio and allowable stress.
Real modulusAt(Real material, Real ts) {
  if (!(material > 0.0f)) return 0.0f;
  return propWord(PropertyCode::kModulus, material, ts, 0.0f, 0.0f, 1) * kPerMillion;
}
Real poissonAt(Real material, Real ts) {
  const Real v =
      material > 0.0f ? propWord(PropertyCode::kHeader, material, ts, 0.0f, 0.0f, material_file::kPoisson) : 0.0f;
  return v > 0.0f ? v : kDefaultPoisson;
}
Real allowableAt(Real material, Real ts) {
  return material > 0.0f ? propWord(PropertyCode::kAllowableStress, material, ts, 0.0f, 0.0f, 1) : 0.0f;
}
// An expansion coefficient per degree: the entered one (1e-6 per degree) when positive.
Real expansionOf(std::size_t item, Real material, Real ts) {
  const Real entered = engine().inpval(item);
  if (entered > 0.0f) return entered / kPerMillion;
  if (!(material > 0.0f)) return 0.0f;
  return propWord(PropertyCode::kThermalExpansion, material, ts, 0.0f, 0.0f, 1) / kPerMillion;
}

void elementNotUsed(const char* why) {
  setUhxElementStatus(0);
  uhxElementUse().used = false;
  traceLine(std::string(" UHXRIG - three-part shell element not used for the case: ") + why);
}

}  // namespace

I64 uhxElementStatus() {
  I64 v = 0;
  std::memcpy(&v, engine().uhxelem.words(E::kStatus, 2).data(), sizeof v);
  return v;
}

void setUhxElementStatus(I64 status) {
  std::memcpy(engine().uhxelem.words(E::kStatus, 2).data(), &status, sizeof status);
}

bool UHXRIG(Real alphaC, Real alphaT, Real nuS, Real Es, Real h, Real& K, I64 pass, Real Tt, Real Ta, Real Ts,
            Real L, Real& gamma, Real, Real, Real, Real, Real, Real, Real& Dc, Real& tc, Real& Ec, Real& nuStar,
            Real& e, Real& z) {
  EngineState& st = engine();
  elem(E::kTubeTemperature) = Tt;
  elem(E::kReferenceTemperature) = Ta;
  elem(E::kShellTemperature) = Ts;
  elem(E::kTubeLength) = L;

  // Materials of the cones and the middle cylinder: entered values, else the material at Ts.
  const Real coneMaterial = table(kCone, Cmptab::kMaterial);
  const Real middleMaterial = table(kMiddle, Cmptab::kMaterial);
  const Real alphaB = expansionOf(Inpval::kUhxMiddleCylinderExpansion, middleMaterial, Ts);
  const Real alphaA = expansionOf(Inpval::kUhxConeExpansion, coneMaterial, Ts);
  namespace I = UhxElementInput;
  const Words<58>& cone = st.coneinp;
  const Words<ShellInput::kWords>& middle = shellInputRecord(I::kMiddleRecord);
  const auto entered = [](Real v, Real fallback) { return v > 0.0f ? v : fallback; };
  const Real Ea = entered(cone(I::kModulus), modulusAt(coneMaterial, Ts));
  const Real Eb = entered(middle(I::kModulus), modulusAt(middleMaterial, Ts));
  const Real nua = entered(cone(I::kPoisson), poissonAt(coneMaterial, Ts));
  const Real nub = entered(middle(I::kPoisson), poissonAt(middleMaterial, Ts));
  const Real Ra = entered(cone(I::kAllowableStress), allowableAt(coneMaterial, Ts));
  const Real Rb = entered(middle(I::kAllowableStress), allowableAt(middleMaterial, Ts));

  Real ca = table(kAllowanceSource, Cmptab::kUhxElementAllowance);
  if (pass == 2) {
    ca = 0.0f;
    e = 0.0f;
    z = 0.0f;
  }

  const Real ecOut = Es;
  const Real angle = table(kAngleSource, Cmptab::kUhxElementConeAngle);
  const Real La = table(kCone, Cmptab::kUhxElementLength);
  Real Lb = table(kMiddle, Cmptab::kUhxElementLength);
  const Real Lc = table(kEnd, Cmptab::kUhxElementLength) + ca;
  const Real ta = table(kCone, Cmptab::kThickness) - ca;
  const Real tcOut = table(kEnd, Cmptab::kThickness) - ca;
  const Real tb = table(kMiddle, Cmptab::kThickness) - ca;
  const Real odCone = table(kCone, Cmptab::kOutsideDiameter);
  const Real odEnd = table(kEnd, Cmptab::kOutsideDiameter);
  const Real givenSmall = table(kCone, Cmptab::kConeSmallEndInside);
  const Real givenMiddle = table(kMiddle, Cmptab::kLargeShellInsideDiameter);

  Real Da1 = odCone - 2.0f * ta;
  if (!(Da1 > 0.0f)) Da1 = givenMiddle + 2.0f * ca;
  const Real Da2 = givenSmall > 0.0f ? givenSmall + 2.0f * ca : odEnd - 2.0f * ta;
  const Real Db = givenMiddle > 0.0f ? givenMiddle + 2.0f * ca : table(kMiddle, Cmptab::kOutsideDiameter) - 2.0f * tb;
  Real dcOut = odEnd - 2.0f * tcOut;
  if (!(dcOut > 0.0f)) dcOut = table(kEnd, Cmptab::kInsideDiameter) + 2.0f * ca;

  // The middle length: entered, else from the overall length; a pass-2 value is remembered and
  // serves a later pass-1 call that has to compute it.
  UhxElementUse& use = uhxElementUse();
  const Real enteredMiddle = st.inpval(Inpval::kUhxMiddleCylinderLength);
  if (enteredMiddle > 0.0f) Lb = enteredMiddle;
  if (Lb == 0.0f) {
    const Real b1 = table(kSpanLayout, Cmptab::kSpanFrontAddition);
    const Real b2 = table(kSpanLayout, Cmptab::kSpanRearAddition);
    Lb = table(kOverallLength, Cmptab::kTubeLength) - b1 - b2 - 2.0f * h - 2.0f * Lc - 2.0f * La - 2.0f * e;
    if (pass == 2) {
      use.middleLengthPass2 = Lb;
    } else if (use.middleLengthPass2 > 0.0f) {
      Lb = use.middleLengthPass2;
    }
  }

  if (!(La > 0.0f) || !(Lb > 0.0f) || !(Lc > 0.0f)) {
    elementNotUsed("a part length is not above 0");
    return false;
  }
  if (!(Ea > 0.0f) || !(Eb > 0.0f) || !(ecOut > 0.0f)) {
    elementNotUsed("a modulus of elasticity is not above 0");
    return false;
  }

  const double Ka = kConeStiffnessFactor * units::kPiFloorReal * ta * (Da2 + ta) * Ea / La;
  const double Kb = units::kPiFloorReal * tb * (Db + tb) * Eb / Lb;
  const double Kc = units::kPiFloorReal * tcOut * (dcOut + tcOut) * ecOut / Lc;
  const double Kd = 2.0 * Ka * Kb + 2.0 * Kb * Kc + Kc * Ka;
  const double Kel = Ka * Kb * Kc / Kd;
  const double Qc = static_cast<double>(dcOut) * (dcOut + tcOut);
  const double Qb = static_cast<double>(Db) * (Db + tb);
  const double delta = static_cast<double>(Da1) - Da2;
  if (!(Ka > 0.0) || !(Kb > 0.0) || !(Kc > 0.0) || !finite(Kel) || !(Kel > 0.0) || !(Qc > 0.0)) {
    elementNotUsed("a part stiffness is not above 0");
    return false;
  }

  // Differential expansion of the tubes over L and the five parts.
  double g = 0.0;
  if (Tt == 0.0f && Ts == 0.0f) {
    g = static_cast<double>(alphaT) * L - static_cast<double>(alphaB) * Lb - 2.0 * alphaA * La -
        2.0 * static_cast<double>(alphaC) * Lc;
  } else {
    const double ds = static_cast<double>(Ts) - Ta;
    g = static_cast<double>(alphaT) * (static_cast<double>(Tt) - Ta) * L - alphaB * ds * Lb -
        2.0 * alphaA * ds * La - 2.0 * alphaC * ds * Lc;
  }
  Real gammaOut = static_cast<Real>(g);
  if (gammaOut == 0.0f) gammaOut = kZeroGamma;

  // Equivalent Poisson's ratio.
  const double La3 = static_cast<double>(La) * La * La;
  const double coneTerm =
      (nua - (static_cast<double>(La) * La - 2.0 * nua * La * La - 3.0 * delta * delta) / (8.0 * La3) *
                 std::sqrt(delta * delta + static_cast<double>(La) * La)) *
      (static_cast<double>(Da1) + Da2) * (static_cast<double>(Da2) + ta) / (5.0 * Ka);
  const double nuEq = (2.0 * Kel / Qc) * (Qc * nuS / Kc + coneTerm + Qb * nub / (2.0 * Kb));
  if (!finite(nuEq)) {
    elementNotUsed("the equivalent Poisson's ratio is not finite");
    return false;
  }

  K = static_cast<Real>(Kel);
  gamma = gammaOut;
  Dc = dcOut;
  tc = tcOut;
  Ec = ecOut;
  nuStar = static_cast<Real>(nuEq);
  use.used = true;
  use.gamma = gamma;
  use.poisson = nuStar;

  const Real kaR = static_cast<Real>(Ka), kbR = static_cast<Real>(Kb), kcR = static_cast<Real>(Kc);
  const Real qcR = static_cast<Real>(Qc), qbR = static_cast<Real>(Qb), dR = static_cast<Real>(delta);
  elem(E::kConeLength) = La;
  elem(E::kMiddleLength) = Lb;
  elem(E::kEndLength) = Lc;
  elem(E::kConeStiffness) = kaR;
  elem(E::kMiddleStiffness) = kbR;
  elem(E::kEndStiffness) = kcR;
  elem(E::kStiffness) = K;
  elem(E::kTubeLengthCopy) = elem(E::kTubeLength);
  elem(E::kMiddleModulus) = Eb;
  elem(E::kConeModulus) = Ea;
  elem(E::kConeLengthCopy) = La;
  elem(E::kMiddleLengthCopy) = Lb;
  elem(E::kEndLengthCopy) = Lc;
  elem(E::kConeAngle) = angle;
  elem(E::kConeExpansion) = alphaA;
  elem(E::kMiddleExpansion) = alphaB;
  elem(E::kEndExpansion) = alphaC;
  elem(E::kAllowance) = ca;
  elem(E::kConeThickness) = ta;
  elem(E::kConeOutsideDiameter) = odCone;
  elem(E::kConeLargeDiameter) = Da1;
  elem(E::kConeSmallDiameter) = Da2;
  elem(E::kMiddleDiameter) = Db;
  elem(E::kMiddleThickness) = tb;
  elem(E::kGamma) = gamma;
  elem(E::kEndDiameter) = Dc;
  elem(E::kEndThickness) = tc;
  elem(E::kEndModulus) = Ec;
  elem(E::kEndQ) = qcR;
  elem(E::kMiddleQ) = qbR;
  elem(E::kConeDelta) = dR;
  elem(E::kPoisson) = nuStar;
  elem(E::kMiddlePoisson) = nub;
  elem(E::kConePoisson) = nua;
  elem(E::kMiddleFurther) = Rb;
  elem(E::kConeFurther) = Ra;

  const std::array<Real, UhxElementPasses::kRows> rows = {
      ta,  tc,  Da1, Da2, Db, tb,  Dc,  Lb, kaR, kbR, kcR, K,   gamma, qcR, qbR, dR,  nuStar,
      K,   L,   La,  Lb,  Lc, gamma, Dc, tc, Ec,  qcR, qbR, dR,  nuStar, nub, nua, Rb,  Ra};
  const std::size_t p = pass == 2 ? 1 : 0;
  UhxElementPasses& passes = uhxElementPasses();
  for (std::size_t r = 0; r < rows.size(); ++r) passes.rows[r][p] = rows[r];
  return true;
}

void UHXELCK(I64& status) {
  EngineState& st = engine();
  status = 1;
  const Real angle = table(kAngleSource, Cmptab::kUhxElementConeAngle);
  const Real ta0 = table(kCone, Cmptab::kThickness);
  Real DL = table(kCone, Cmptab::kOutsideDiameter) - 2.0f * ta0;
  if (!(DL > 0.0f)) DL = table(kMiddle, Cmptab::kLargeShellInsideDiameter);
  const Real givenSmall = table(kCone, Cmptab::kConeSmallEndInside);
  const Real Ds = givenSmall != 0.0f ? givenSmall : table(kEnd, Cmptab::kOutsideDiameter) - 2.0f * ta0;
  const Real La = table(kCone, Cmptab::kUhxElementLength);
  const bool div2 = st.inpval(Inpval::kDivisionRules) == kDivision2;
  const Real limit = div2 ? kAngleLimitDiv2 : kAngleLimit;

  auto warn = [&](const Message& m, Real first, Real second) {
    status = 0;
    st.jobctl(Jobctl::kComponentNumber) = static_cast<Real>(kCone);
    MSGREG(m, 0, 0, 0, first, second, 0.0f, 0.0f);
  };
  if (angle > limit) {
    warn(div2 ? msg::kUhxElementAngleDiv2 : msg::kUhxElementAngle, angle, 0.0f);
    return;
  }
  // The ratios are formed only on a positive diameter; without one both limits count as exceeded.
  const bool haveDs = Ds > 0.0f;
  const Real coneRatio = haveDs ? La / Ds : 0.0f;
  if (!haveDs || coneRatio < kShortestCone || coneRatio > kLongestCone) {
    warn(div2 ? msg::kUhxElementConeLengthDiv2 : msg::kUhxElementConeLength, La, Ds);
    return;
  }
  if (DL / Ds > kLargestDiameterRatio) {
    warn(div2 ? msg::kUhxElementLargeDiameterDiv2 : msg::kUhxElementLargeDiameter, DL, Ds);
  }
}

void uhxShellElementCheck(UhxFrame&) {
  I64 status = 0;
  UHXELCK(status);
  setUhxElementStatus(status);
}

void uhxThreePartRigidity(UhxFrame& f, UhxCaseState& cs) {
  Real K = 0.0f, gamma = 0.0f, Dc = 0.0f, tc = 0.0f, Ec = 0.0f, nuStar = 0.0f;
  const Real L = cw(W::kTubeLength);
  const bool used =
      UHXRIG(cw(W::kShellExpansion), cw(W::kTubeExpansion), cw(W::kShellPoisson), cw(W::kShellModulus), cs.h, K,
             static_cast<I64>(f.pass), cs.tt, cw(W::kAmbientTemperature), cs.ts, L, gamma, 0.0f, 0.0f, 0.0f, 0.0f,
             0.0f, 0.0f, Dc, tc, Ec, nuStar, cw(W::kTubeSideAllowance), cw(W::kShellSideAllowance));
  if (used) {
    cw(W::kShellStiffness) = K;
    cw(W::kGamma) = gamma;
    return;
  }
  // The plain shell: Ks = pi ts (Ds + ts) Es / L.
  const Real ts = cw(W::kShellThickness);
  const Real ks = L > 0.0f ? units::kPiReal * ts * (cw(W::kShellDiameter) + ts) * cw(W::kShellModulus) / L : 0.0f;
  cw(W::kShellStiffness) = std::isfinite(ks) ? ks : 0.0f;
}

}  // namespace durno
