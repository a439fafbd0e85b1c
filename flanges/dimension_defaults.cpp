#include "flanges/dimension_defaults.hpp"

#include <algorithm>

#include "flanges/flange_tables.hpp"
#include "frame/layout/components.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/units.hpp"
#include "materials/design_data.hpp"

namespace durno {

namespace flange_tables {

// Slot order is significant: the first slot found wins (4733 stands twice in the first column
// and 1563 twice in the second).
const std::array<MaterialPair, kPairSlots>& pairTable() {
  static const std::array<MaterialPair, kPairSlots> table{{
      {1123, 1124}, {1125, 1126}, {1127, 1128}, {1129, 1130}, {1131, 1132}, {1216, 1563}, {1237, 1663},
      {1562, 1234}, {1300, 1576}, {1359, 1563}, {1360, 1217}, {1510, 1236}, {1564, 1664}, {1565, 1566},
      {1577, 1578}, {4454, 4455}, {4486, 4487}, {4590, 4591}, {4611, 4610}, {4733, 1220}, {4733, 1238},
      {4751, 4752}, {4777, 4778}, {4802, 4803}, {4829, 4830}, {4856, 4857}, {4881, 4882}, {4883, 4884},
      {4885, 4886}, {4950, 4951}, {4974, 4975}, {7299, 7298}, {7614, 7615}, {7619, 7620}, {7309, 7314},
      {7398, 7399}, {1292, 1293}, {1294, 1295}, {4429, 4430}, {4490, 4491}, {4512, 4513}, {4532, 4533},
      {4556, 4557}, {4558, 4559}, {4615, 4616}, {4617, 4618}, {4685, 4686}, {4755, 4756}, {4781, 4782},
      {4860, 4861}, {4887, 4888}, {4917, 4918}, {4931, 4932}, {4961, 4962}, {4963, 4964}, {4978, 4979},
      {5013, 5014}, {5033, 5034}, {5046, 5047}, {5107, 5108}, {5120, 5121}, {5141, 5142}, {7139, 7611},
      {7275, 7280}, {7307, 7308}, {7310, 7315}, {7322, 7327}, {7738, 7739}, {7743, 7740}, {7736, 7737},
      {4431, 4432}, {4456, 4457}, {4544, 4545}, {4592, 4593}, {4594, 4595}, {4698, 4699}, {4712, 4713},
      {4719, 4720}, {4725, 4724}, {4729, 4730}, {4825, 4826}, {4831, 4832}, {4970, 4971}, {7208, 4572},
      {7297, 7296}, {6019, 6016},
  }};
  return table;
}

}  // namespace flange_tables

namespace {

Real step1() { return engine().jobctl(Jobctl::kThicknessIncrement); }
Real step2() { return engine().jobctl(Jobctl::kDimensionIncrement); }
Real step3() { return engine().jobctl(Jobctl::kSmallestBarWidth); }
Real step4() { return engine().jobctl(Jobctl::kConstructionIncrement); }

// The value of the last step whose limit (in inches, times L) the size passes: exclusive
// limits for the ring widths, inclusive for the bolt distances.
template <std::size_t N>
Real stepValue(const std::array<flange_tables::Step, N>& steps, Real size, bool inclusive) {
  const Real L = units::lengthFactor();
  Real value = steps[0].value;
  for (std::size_t i = 1; i < N; ++i) {
    const Real limit = steps[i].limit * L;
    if (inclusive ? size >= limit : size > limit) value = steps[i].value;
  }
  return value * L;
}

// The entered ring widths count only while the rule-set option word is below 2.
bool enteredRingWidthsApply() { return engine().cmptab(Component::kJobCodes, Cmptab::kRuleSetOption) < 2.0f; }

bool centeringRing(Real code) {
  const auto& list = flange_tables::kCenteringRingGaskets;
  return std::find(list.begin(), list.end(), code) != list.end();
}

}  // namespace

void RINGBC(Real db, Real code1, Real D1, Real& w1, Real& R1, Real code2, Real D2, Real& w2, Real& R2, Real Cin,
            Real& C, Real E, Real& A, Real cstep) {
  EngineState& st = engine();
  bool candidate = false;
  Real needed = 0;
  // Side 1 is the flange of component 2, side 2 that of component 3.
  auto side = [&](Real code, Real D, Real& w, Real& R, int component) {
    if (!centeringRing(code)) return;
    w = ROUNDUP(stepValue(flange_tables::kOuterRingWidth, D, false), 1.0f, step1());
    const Real entered = st.inpval(Inpval::kOuterRingWidth);
    if (enteredRingWidthsApply() && entered > 0.0f) w = entered;
    Real clearance = 0;
    if (st.cmptab(component, Cmptab::kGasketRingClearance) == 1.0f) clearance = step4() + step2();
    R = D + 2.0f * w;
    // The bolt holes must clear the centering ring by one dimension step.
    const Real Cn = R + db + step2() + clearance;
    if (!(Cin > 0.0f) && Cn > C) {
      needed = candidate ? std::max(needed, Cn) : Cn;
      candidate = true;
    }
  };
  side(code1, D1, w1, R1, 2);
  side(code2, D2, w2, R2, 3);
  if (candidate) C = ROUNDUP(needed, 1.0f, cstep);
  if (C > 0.0f && E > 0.0f) A = ROUNDUP(C + 2.0f * E, 1.0f, step1());
}

void IRINGW(Real D, Real& w1, Real& G1, I64 flag2, Real& w2, Real& G2, Real& Dout) {
  Real w = ROUNDUP(stepValue(flange_tables::kInnerRingWidth, D, false), 1.0f, step1());
  const Real entered = engine().inpval(Inpval::kInnerRingWidth);
  if (enteredRingWidthsApply() && entered > 0.0f) w = entered;
  Dout = D + 2.0f * w;
  w1 = w;
  G1 = Dout;
  if (flag2 == 1) {
    w2 = w;
    G2 = Dout;
  }
}

void BOLTRDST(Real db, Real& dist) { dist = stepValue(flange_tables::kBoltRadialDistance, db, true); }

void MATPAIR(Real mat, Real& first, Real& second) {
  first = 0;
  second = 0;
  const auto& table = flange_tables::pairTable();
  std::size_t inFirst = table.size(), inSecond = table.size();
  for (std::size_t i = 0; i < flange_tables::kPairSlots; ++i) {
    if (table[i].first == mat) {
      first = mat;
      inFirst = i;
      break;
    }
  }
  for (std::size_t j = 0; j < flange_tables::kPairSlots; ++j) {
    if (static_cast<Real>(table[j].second) == mat) {
      second = mat;
      inSecond = j;
      break;
    }
  }
  if (inSecond < table.size()) first = table[inSecond].first;
  if (inFirst < table.size()) second = static_cast<Real>(table[inFirst].second);
}

void WELDDEF(Real& leg, Real ts, Real tr, Real& a, Real& b, Real& c, Real& flag) {
  EngineState& st = engine();
  const Real entered = leg;

  // Weld type: the entered one, else 10 for a tubesheet of part type 1, else 3.
  Real k = st.inpval(Inpval::kFlangeWeldType);
  if (k == 0.0f) k = st.cmptab(Component::kFrontTubesheet, Cmptab::kPartType) == 1.0f ? 10.0f : 3.0f;
  st.cmptab(Component::kFlangeWeldCell, Cmptab::kFlangeWeldType) = k;
  if (k == 1.0f || k == 5.0f || k == 8.0f || k == 9.0f || k == 13.0f) b = 0;

  // The shell under the weld: its own thickness less its deduction where the setup gives one.
  Real s = ts;
  const Real shell = st.cmptab(Component::kShell, Cmptab::kWeldShellThickness);
  if (shell > 0.0f) s = shell - st.cmptab(Component::kShell, Cmptab::kWeldShellDeduction);
  flag = 0;

  a = 2.0f * s - b;
  c = k < 9.0f ? 0.0f : std::min(0.7f * s, 1.4f * tr);
  // Leg: the fillet that makes up a, or the throat c as a leg (c / 0.707).
  leg = ROUNDUP(std::max(a - s, c / 0.707f), 1.0f, step1());
  // Least leg 3/16 in; an entered smaller leg lowers the limit it is compared with, but a leg
  // below that limit is still raised to 3/16 in.
  Real lower = step3();
  if (entered > 0.0f && entered < step3()) lower = entered;
  if (leg < lower) leg = step3();
  const Real enteredLeg = st.inpval(Inpval::kFlangeWeldLeg);
  if (enteredLeg > 0.0f) leg = enteredLeg;
  st.cmptab(Component::kFlangeWeldLegCell, Cmptab::kFlangeWeldLeg) = leg;
  if (k >= 9.0f && k <= 11.0f) a = leg + s;
  st.cmptab(Component::kFlangeWeldSizeA, Cmptab::kFlangeWeldSizes) = a;
  st.cmptab(Component::kFlangeWeldSizeB, Cmptab::kFlangeWeldSizes) = b;
  st.cmptab(Component::kFlangeWeldSizeC, Cmptab::kFlangeWeldSizes) = c;
}

}  // namespace durno
