// Flange rigidity index J of Appendix 2-14: the integral form 52.14 V M / (L E g0^2 h0 KI)
// and the loose form 109.4 M / (E t^3 ln K KL), seating with Mg and the ambient modulus,
// operating with Mo and the design modulus.
#include <algorithm>
#include <cmath>
#include <string>

#include "flanges/floa.hpp"
#include "flanges/flange_services.hpp"
#include "frame/layout/components.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/calcwork.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/flange_results.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/routine_support.hpp"
#include "frame/trace.hpp"

namespace durno {

namespace {

namespace cw = Calcwork::Floa;

constexpr Real kIntegralConstant = 52.14f;
constexpr Real kLooseConstant = 109.4f;
constexpr Real kDefaultKL = 0.2f;
constexpr Real kDefaultKI = 0.3f;
constexpr Real kLooseHubKI = 0.2f;
constexpr I64 kFailureMarkOffset = 14;
constexpr I64 kLargerPressureOffset = 14;
// Increments a loose ring may take in one call; far past any real flange.
constexpr int kMaxLooseRaises = 1000;

bool isLooseRingType(I64 type) { return oneOf(type, {16, 17, 24, 31, 32}); }

struct Coefficients {
  Real KL = kDefaultKL;
  Real KI = kDefaultKI;
  Real lnK = 0.0f;
};

Coefficients coefficients(I64 type, Real K) {
  Coefficients c;
  EngineState& st = engine();
  if (st.inpval(Inpval::kKlFactorOverride) > 0.0f) c.KL = st.inpval(Inpval::kKlFactorOverride);
  if (oneOf(type, {18, 19, 20})) c.KI = kLooseHubKI;
  if (st.inpval(Inpval::kKiFactorOverride) > 0.0f) c.KI = st.inpval(Inpval::kKiFactorOverride);
  c.lnK = K > 0.0f ? std::log(K) : 0.0f;
  return c;
}

// A denominator that is not positive gives no index: 0, with a trace line, never an infinity.
Real quotient(Real numerator, Real denominator, const char* what) {
  if (!(denominator > 0.0f) || !std::isfinite(numerator)) {
    traceLine(std::string(" FLRIGID: no ") + what + " index (denominator" + fixedField(denominator, 14, 6) + ")");
    return 0.0f;
  }
  const Real J = numerator / denominator;
  return std::isfinite(J) ? J : 0.0f;
}

Real integralJ(Real M, Real V, Real L, Real E, Real g0, Real h0, const Coefficients& c) {
  return quotient(kIntegralConstant * V * M, L * E * g0 * g0 * h0 * c.KI, "integral");
}

Real looseJ(Real M, Real E, Real t, const Coefficients& c) {
  return quotient(kLooseConstant * M, E * t * t * t * c.lnK * c.KL, "loose");
}

Real pressureTolerance() {
  const Real units = engine().cmptab.get(Component::kShellSide, Cmptab::kUnitSystem);
  if (units <= 1.0f) return 0.1f;
  if (units == 2.0f) return 0.0007f;
  return 0.00007f;
}

// The rigidity position of a flange component (0: none).
std::size_t rigiditySlot(I64 c) {
  EngineState& st = engine();
  std::size_t slot = 0;
  if (c == Component::kBodyFlangeSide1) slot = 1;
  if (c == Component::kBodyFlangeSide2) slot = 2;
  if (c == Component::kSecondJointFlange) slot = 3;
  if (c == Component::kSharedBoltingFlange) slot = 4;
  if (st.cmptab.get(Component::kTubeSide, Cmptab::kLayoutCode) == 5.0f) {
    // This layout files the tube-side flanges 18 and 22 in the last two positions.
    if (c == Component::kFloatingHeadFlange &&
        st.cmptab.get(Component::kFloatingHeadFlange, Cmptab::kMaterial) > 0.0f) {
      slot = 3;
    }
    if (c == Component::kSecondJointFlange && st.cmptab.get(Component::kSecondJointFlange, Cmptab::kMaterial) > 0.0f) {
      slot = 4;
    }
  }
  return slot;
}

}  // namespace

I64 flangeRigidityOption() {
  EngineState& st = engine();
  Real option = st.jobctl(Jobctl::kRigidityOptionDefault);
  if (st.inpval(Inpval::kRigidityOption) > 0.0f) option = st.inpval(Inpval::kRigidityOption);
  I64 result = option == 1.0f ? 1 : 2;
  if (st.inpval(Inpval::kRigidityEvaluateOnly) == 2.0f) result = 1;
  return result;
}

void FLRIGDS(Real Mo, Real Mg, Real V, Real L, Real Edesign, Real Eambient, Real& g0, Real h0, Real flangeType,
             Real t, Real K, Real /*corrosionAllowance*/, Real /*XMAWP*/, Real /*raisedFlag*/,
             Real /*givenThicknessFlag*/, Real /*P*/, Real& rigidityOption, I64 /*looseMethodMark*/, I64 twoWayFlag,
             I64& methodFlag, Real& JSeating, Real& JOperating) {
  const I64 type = wholePart(flangeType);
  const Coefficients c = coefficients(type, K);
  rigidityOption = static_cast<Real>(flangeRigidityOption());
  methodFlag = 0;
  JSeating = 0.0f;
  JOperating = 0.0f;
  if (twoWayFlag != 0) {
    const Real Is = integralJ(Mg, V, L, Eambient, g0, h0, c), Io = integralJ(Mo, V, L, Edesign, g0, h0, c);
    const Real Ls = looseJ(Mg, Eambient, t, c), Lo = looseJ(Mo, Edesign, t, c);
    const I64 comp = wholePart(engine().jobctl(Jobctl::kComponentNumber));
    const bool failed = engine().cmptab.get(comp + kFailureMarkOffset, Cmptab::kFlangeFailureMark) > 0.0f;
    if ((Is > 1.0f || Io > 1.0f || failed) && Ls <= 1.0f && Lo <= 1.0f) {
      methodFlag = 2;
      JSeating = Ls;
      JOperating = Lo;
    } else {
      methodFlag = 1;
      JSeating = Is;
      JOperating = Io;
    }
  } else if (!isLooseRingType(type)) {
    JSeating = integralJ(Mg, V, L, Eambient, g0, h0, c);
    JOperating = integralJ(Mo, V, L, Edesign, g0, h0, c);
  } else {
    JSeating = looseJ(Mg, Eambient, t, c);
    JOperating = looseJ(Mo, Edesign, t, c);
    g0 = 0.0f;
  }
}

void FLRIGID(Real Mo, Real Mg, Real V, Real L, Real Edesign, Real Eambient, Real& g0, Real h0, Real flangeType,
             Real& t, Real K, Real corrosionAllowance, Real XMAWP, Real& raisedFlag, Real givenThicknessFlag, Real P,
             Real& rigidityOption, I64 looseMethodMark, I64 twoWayFlag, I64& methodFlag, Real& looseJSeating,
             Real& looseJOperating, Real integralThickness, Real looseThickness) {
  EngineState& st = engine();
  Words<600>& w = st.calcwork;
  const I64 type = wholePart(flangeType);
  const I64 comp = wholePart(st.jobctl(Jobctl::kComponentNumber));
  const Real inc = st.jobctl(Jobctl::kThicknessIncrement);

  raisedFlag = 0.0f;
  const Real tol = pressureTolerance();
  const Coefficients c = coefficients(type, K);
  w(cw::kRigidKL) = c.KL;
  w(cw::kRigidKI) = c.KI;
  const I64 option = flangeRigidityOption();
  const bool mayRaise = option == 2 && givenThicknessFlag == 0.0f && inc > 0.0f;
  methodFlag = 0;
  w(cw::kJSeating) = 0.0f;
  w(cw::kJOperating) = 0.0f;

  if (twoWayFlag != 0) {
    looseJSeating = looseJ(Mg, Eambient, t, c);
    looseJOperating = looseJ(Mo, Edesign, t, c);
    const Real Is = integralJ(Mg, V, L, Eambient, g0, h0, c), Io = integralJ(Mo, V, L, Edesign, g0, h0, c);
    const Real Ls = looseJSeating, Lo = looseJOperating;
    const bool failed = st.cmptab.get(comp + kFailureMarkOffset, Cmptab::kFlangeFailureMark) > 0.0f;
    const bool anyAbove = Is > 1.0f || Io > 1.0f || Ls > 1.0f || Lo > 1.0f;
    if (anyAbove) {
      if (Is > 1.0f || Io > 1.0f || failed) {
        if (Ls > 1.0f || Lo > 1.0f) {
          methodFlag = 1;
          if (mayRaise) {
            t += inc;
            raisedFlag = 1.0f;
          }
        } else {
          methodFlag = 2;
        }
      } else {
        methodFlag = 1;
      }
    } else {
      methodFlag = (looseThickness > 0.0f && integralThickness > looseThickness) ? 2 : 1;
    }
    if (methodFlag == 2) {
      w(cw::kJSeating) = Ls;
      w(cw::kJOperating) = Lo;
    } else {
      w(cw::kJSeating) = Is;
      w(cw::kJOperating) = Io;
    }
  } else if (!isLooseRingType(type)) {
    const Real Is = integralJ(Mg, V, L, Eambient, g0, h0, c), Io = integralJ(Mo, V, L, Edesign, g0, h0, c);
    w(cw::kJSeating) = Is;
    w(cw::kJOperating) = Io;
    if (mayRaise && (Is > 1.0f || Io > 1.0f)) {
      t += inc;
      raisedFlag = 1.0f;
    }
  } else {
    for (int raises = 0;; ++raises) {
      looseJSeating = looseJ(Mg, Eambient, t, c);
      looseJOperating = looseJ(Mo, Edesign, t, c);
      w(cw::kJSeating) = looseJSeating;
      w(cw::kJOperating) = looseJOperating;
      g0 = 0.0f;
      if (!(mayRaise && (looseJSeating > 1.0f || looseJOperating > 1.0f))) break;
      if (raises >= kMaxLooseRaises) {
        traceLine(" FLRIGID: the loose ring rigidity is not met after" + intField(kMaxLooseRaises, 5) +
                  " increments; t =" + fixedField(t, 12, 4));
        break;
      }
      t += inc;
      raisedFlag = 1.0f;
    }
  }

  w(cw::kRigidMo) = Mo;
  w(cw::kRigidMg) = Mg;
  w(cw::kRigidV) = V;
  w(cw::kRigidL) = L;
  w(cw::kRigidEDesign) = Edesign;
  w(cw::kRigidEAmbient) = Eambient;
  w(cw::kRigidG0) = g0;
  w(cw::kRigidH0) = h0;
  w(cw::kRigidFlangeType) = flangeType;
  w(cw::kRigidThickness) = t;
  w(cw::kRigidK) = K;
  w(cw::kRigidCorrosion) = corrosionAllowance;
  rigidityOption = static_cast<Real>(option);
  if (comp > 0) st.cmptab(comp, Cmptab::kLooseMethodMark) = static_cast<Real>(looseMethodMark);

  const std::size_t slot = rigiditySlot(comp);
  if (slot > 0 && XMAWP == 0.0f) {
    FlangePositionResults& pos = st.kept<FlangePositionResults>();
    pos.rigidityMo(slot) = Mo;
    pos.V(slot) = V;
    pos.L(slot) = L;
    pos.EDesign(slot) = Edesign;
    pos.EAmbient(slot) = Eambient;
    pos.g0(slot) = g0;
    pos.h0(slot) = h0;
    pos.flangeType(slot) = flangeType;
    pos.thickness(slot) = t;
    pos.K(slot) = K;
    pos.JSeating(slot) = w(cw::kJSeating);
    pos.JOperating(slot) = w(cw::kJOperating);
    pos.KL(slot) = c.KL;
    pos.KI(slot) = c.KI;
    pos.corrosionAllowance(slot) = corrosionAllowance;
    pos.rigidityMg(slot) = Mg;
  }

  const bool rated = (comp >= 17 && comp <= 23) || (comp >= 81 && comp <= 90);
  if (rated && option != 1) {
    const Real Jo = w(cw::kJOperating), Js = w(cw::kJSeating);
    st.cmptab(comp, Cmptab::kRigidityJOperating) = Jo;
    // The pressure at which the index would reach 1, taking J as proportional to P.
    const Real po = Jo > 1.0f ? P - tol : (2.0f - Jo) * P - tol;
    const Real ps = Js > 1.0f ? P - tol : (2.0f - Js) * P - tol;
    st.cmptab(comp, Cmptab::kRigidityPressure) = std::min(po, ps);
    st.cmptab(comp + kLargerPressureOffset, Cmptab::kRigidityPressure) = std::max(po, ps);
  }
}

}  // namespace durno
