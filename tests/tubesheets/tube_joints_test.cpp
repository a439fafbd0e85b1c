// Tube-to-tubesheet joint loads (ASME VIII-1 Nonmandatory Appendix A) and the expanded length
// of the tubes, against numbers worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "message_checks.hpp"
#include "report/message_catalogue.hpp"
#include "report_fixture.hpp"
#include "tema_fixture.hpp"
#include "tubesheets/tube_joints.hpp"

namespace durno {
namespace {

using test::near;
using Row = std::array<Real, TubeJoint::kFactorRows>;

// The joint of the worked case: do = 0.75 in, t = 0.065 in, Syt = SyT = 30,000 psi, Sa =
// 16,000 psi, Lx = 1.0625 in, T = 175 F, alpha t = 9.0e-6 and alpha T = 6.5e-6 per F,
// Et = ET = 28e6 psi (all entered), coefficient 0 (default 0.5), method 0, US units.
struct Joint {
  Joint() {
    EngineState& s = fx.state();
    s.jobctl(Jobctl::kFactorUnitSystem) = 1.0f;
    s.jobctl(Jobctl::kLengthFactor) = 1.0f;
    s.cmptab(Component::kShellSide, Cmptab::kUnitSystem) = 1.0f;
    s.inpval(Inpval::kTubeExpansionOverride) = 9.0f;
    s.inpval(Inpval::kTubesheetExpansionOverride) = 6.5f;
    s.inpval(Inpval::kTubeModulusEntered) = 28.0f;
    s.inpval(Inpval::kTubesheetModulusEntered) = 28.0f;
  }
  void run() {
    K_TTJLOAD(code, 0.75f, 0.065f, fy, syt, syT, fe, 16000.0f, area, untestedFactors, untestedLoads, applied,
              testedLoads, testedFactors, untestedFlag, testedFlag, temperature, lx, coefficient);
  }
  test::ReportFixture fx;
  Real code = 1.0f, fy = 1.0f, syt = 30000.0f, syT = 30000.0f, fe = 0.0f, area = 0.0f, applied = 0.0f;
  Real untestedFlag = -1.0f, testedFlag = -1.0f, temperature = 175.0f, lx = 1.0625f, coefficient = 0.0f;
  Row untestedFactors{}, untestedLoads{}, testedLoads{}, testedFactors{};
};

// The factor table read back against Appendix A, with the joint-code map.
TEST(TubeJoints, FactorTable) {
  struct Expected {
    int code;
    Real untested, tested;
    TubeJoint::Group group;
    const char* type;
  };
  using G = TubeJoint::Group;
  const Expected rows[] = {{5, 0.80f, 1.00f, G::kA, "a:"},  {4, 0.55f, 0.70f, G::kA, "b:"},
                           {10, 0.00f, 0.70f, G::kA, "b-1:"}, {9, 0.80f, 1.00f, G::kA, "e:"},
                           {8, 0.75f, 0.95f, G::kB, "f:"},  {7, 0.65f, 0.85f, G::kB, "g:"},
                           {6, 0.50f, 0.70f, G::kB, "h:"},  {3, 0.70f, 0.90f, G::kC, "i:"},
                           {2, 0.65f, 0.80f, G::kC, "j:"},  {1, 0.50f, 0.60f, G::kC, "k:"}};
  test::ReportFixture fx;
  const TubjntRecord& j = tubjnt();
  const Row map{10, 9, 8, 2, 1, 7, 6, 5, 4, 3};
  EXPECT_EQ(j.JointCodeMap, map);
  for (std::size_t n = 0; n < TubeJoint::kFactorRows; ++n) {
    const TubeJoint::FactorRow& r = TubeJoint::kFactors[n];
    EXPECT_EQ(r.jointCode, rows[n].code) << n;
    EXPECT_EQ(r.untested, rows[n].untested) << n;
    EXPECT_EQ(r.tested, rows[n].tested) << n;
    EXPECT_EQ(r.group, rows[n].group) << n;
    EXPECT_EQ(std::string(r.jointType).rfind(rows[n].type, 0), 0u) << n;
    // The map sends each joint code to its own row.
    EXPECT_EQ(j.JointCodeMap[static_cast<std::size_t>(r.jointCode) - 1], static_cast<Real>(n + 1)) << n;
  }
}

TEST(TubeJoints, WorkedCase) {
  Joint x;
  x.run();
  const TubjntRecord& j = tubjnt();
  // At = 3.1416 (0.375^2 - 0.31^2) = 0.139880 in^2; At Sa = 2,238.08 lb; fe = min(1.0625/0.75, 1).
  EXPECT_TRUE(near(x.area, 0.139880));
  EXPECT_TRUE(near(j.TubeLoadCap, 2238.08));
  EXPECT_FLOAT_EQ(x.fe, 1.0f);
  EXPECT_FLOAT_EQ(x.coefficient, 0.5f);
  // P1 = 30000 x 0.065 x 0.685 / (0.75 x 1.0625 x 0.5) = 3,352.47 psi (not kept in TUBJNT);
  // P2 = 105 x 2.5e-6 x 28e6 x 28e6 / 56e6 = 3,675.0 psi.
  // Se = 30000 x 1 x (1.945 - 1.384 x 0.826667) = 24,026.8; P3 = 24026.8 x 0.316622
  // - 1.1547005 x 30000 x ln(1.209677) = 1,013.37; P4 = (0.3425/0.75) x 28e6 x 1.96875e-4 /
  // (8.653846 - 0.3425 + 0.3425 x 2.6) = 273.57. S2 = 1,286.9 < 17,400: (P3, P4) kept.
  EXPECT_TRUE(near(j.ExpansionStress, 24026.8));
  EXPECT_TRUE(near(j.ResidualPressure, 1013.37, 1e-3));
  EXPECT_TRUE(near(j.ThermalPressure, 273.57, 1e-3));
  EXPECT_TRUE(near(j.PressureLimit, 17400.0));
  EXPECT_FLOAT_EQ(j.PressureOverLimit, 0.0f);
  EXPECT_EQ(j.PressureMethod, 0);
  // fT = 1286.94 / 1013.37 = 1.2700.
  EXPECT_TRUE(near(j.TemperatureFactor, 1.2700, 1e-3));
  EXPECT_FLOAT_EQ(j.ReferenceTemperature, 70.0f);
  const double untested[] = {1790.5, 1230.9, 0, 1790.5, 2131.7, 1847.5, 1421.1, 1989.6, 1847.5, 1421.1};
  const double tested[] = {2238.1, 1566.7, 1566.7, 2238.1, 2238.1, 2238.1, 1989.6, 2238.1, 2238.1, 1705.4};
  for (std::size_t n = 0; n < 10; ++n) {
    EXPECT_TRUE(near(x.untestedLoads[n], untested[n], 1e-3)) << n;
    EXPECT_TRUE(near(x.testedLoads[n], tested[n], 1e-3)) << n;
    EXPECT_EQ(j.LoadUntested[n], x.untestedLoads[n]) << n;
    EXPECT_EQ(x.testedFactors[n], TubeJoint::kFactors[n].tested) << n;
  }
  EXPECT_FLOAT_EQ(x.untestedFlag, 0.0f);
  EXPECT_FLOAT_EQ(x.testedFlag, 0.0f);
  EXPECT_TRUE(test::raisedNumbers().empty());
}

TEST(TubeJoints, LowYieldsSwitchToLoadBalance) {
  Joint x;
  x.syt = x.syT = 2000.0f;
  x.run();
  const TubjntRecord& j = tubjnt();
  // P1 = 2000 x 0.044525 / 0.3984375 = 223.5, S1 = 223.5 + 3675 = 3,898.5; P3 = 1601.79 x
  // 0.316622 - 1.1547005 x 2000 x 0.190356 = 67.56, S2 = 341.1; limit 0.58 x 2000 = 1,160:
  // S2 < 1160 < S1 takes (P1, P2) with method 3.
  EXPECT_TRUE(near(j.ResidualPressure, 223.5, 1e-3));
  EXPECT_TRUE(near(j.TotalPressure, 3898.5, 1e-3));
  EXPECT_EQ(j.PressureMethod, 3);
  EXPECT_FLOAT_EQ(j.PressureOverLimit, 1160.0f);
  const std::vector<I64> expected = {933, 934, 669};
  EXPECT_EQ(test::raisedNumbers(), expected);
  const RaisedMessage* m = test::firstRaised(933);
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(near(m->first, 3898.5, 1e-3));
  EXPECT_TRUE(near(m->second, 341.1, 1e-3));
  EXPECT_EQ(test::firstRaised(934)->kind, kNote);
  EXPECT_TRUE(near(test::firstRaised(669)->second, 1160.0));
}

TEST(TubeJoints, EdgeCases) {
  {  // Lx = 0 under codes 1 and 6: fe = 0; P1 from the 2 in default length.
    Joint x;
    x.lx = 0.0f;
    x.run();
    EXPECT_FLOAT_EQ(x.fe, 0.0f);
    EXPECT_FLOAT_EQ(x.untestedLoads[9], 0.0f);
    EXPECT_FLOAT_EQ(x.testedLoads[9], 0.0f);
    // Group B floors: 0.55 and 0.70 x 2238.08.
    EXPECT_TRUE(near(x.untestedLoads[6], 1230.9, 1e-3));
    EXPECT_TRUE(near(x.testedLoads[6], 1566.7, 1e-3));
    // P1 = 1335.75 / (0.75 x 2 x 0.5) = 1,781.0 is the residual pressure with method 3.
    EXPECT_FLOAT_EQ(tubjnt().ExpandedLength, 2.0f);
    x.code = 6.0f;
    x.fe = 0.0f;
    x.fx.state().inpval(Inpval::kInterfacePressureMethod) = 3.0f;
    x.run();
    EXPECT_FLOAT_EQ(x.fe, 0.0f);
    EXPECT_TRUE(near(tubjnt().ResidualPressure, 1781.0, 1e-3));
  }
  {  // Method 4 with S2 <= S1 resolves to 2 and takes (P3, P4).
    Joint x;
    x.fx.state().inpval(Inpval::kInterfacePressureMethod) = 4.0f;
    x.run();
    EXPECT_EQ(tubjnt().PressureMethod, 2);
    EXPECT_TRUE(near(tubjnt().ResidualPressure, 1013.37, 1e-3));
  }
  {  // A method of 7 is taken as 0, with a trace line.
    Joint x;
    x.fx.state().inpval(Inpval::kInterfacePressureMethod) = 7.0f;
    x.run();
    EXPECT_EQ(tubjnt().PressureMethod, 0);
    EXPECT_TRUE(test::traceHas("interface-pressure method 7 outside 0-4, taken as 0"));
    EXPECT_TRUE(near(tubjnt().TemperatureFactor, 1.2700, 1e-3));
  }
  {  // Both yields 0: no residual pressure, fT = 1, no message, nothing undefined.
    Joint x;
    x.syt = x.syT = 0.0f;
    x.run();
    const TubjntRecord& j = tubjnt();
    EXPECT_FLOAT_EQ(j.TemperatureFactor, 1.0f);
    EXPECT_FLOAT_EQ(j.TotalToResidual, 0.0f);
    EXPECT_FLOAT_EQ(j.PressureLimit, 0.0f);
    EXPECT_TRUE(std::isfinite(j.ExpansionStress));
    EXPECT_TRUE(std::isfinite(j.TotalPressure));
    EXPECT_TRUE(test::raisedNumbers().empty());
  }
  {  // Load cases 5-13 double up to 2 At Sa, except index 2, and index 1 with a thin joint
     // dimension; an applied load of 1,500 lb is above the untested 1,421.1 of code 1 only.
    Joint x;
    x.applied = 1500.0f;
    x.run();
    const TubjntRecord& j = tubjnt();
    EXPECT_FLOAT_EQ(x.untestedFlag, 1.0f);
    EXPECT_FLOAT_EQ(x.testedFlag, 0.0f);
    for (std::size_t n : {1u, 4u}) {
      EXPECT_TRUE(near(j.CaseLoadUntested(1, n), 1790.5, 1e-3)) << n;
      EXPECT_FLOAT_EQ(j.CaseFactor(5, n), 1.0f) << n;
    }
    for (std::size_t n : {5u, 13u}) {
      EXPECT_TRUE(near(j.CaseLoadUntested(1, n), 3581.0, 1e-3)) << n;
      EXPECT_TRUE(near(j.CaseLoadUntested(2, n), 1230.9, 1e-3)) << n;
      EXPECT_TRUE(near(j.CaseLoadTested(5, n), 4476.2, 1e-3)) << n;
      EXPECT_TRUE(near(j.CaseLoadCap(5, n), 4476.2, 1e-3)) << n;
      EXPECT_FLOAT_EQ(j.CaseLoadUntested(3, n), 0.0f) << n;
    }
    x.fx.state().cmptab(Component::kTubeJoint, Cmptab::kJointWeldDimension) = 0.05f;
    x.run();
    EXPECT_TRUE(near(j.CaseLoadUntested(1, 5), 1790.5, 1e-3));
    EXPECT_FLOAT_EQ(j.CaseFactor(1, 13), 1.0f);
  }
}

// Expanded length in a tubesheet, with the default face deduction of 0.125 in.
struct Expansion {
  Expansion() {
    fx.state().jobctl(Jobctl::kDimensionIncrement) = 0.125f;
    fx.state().cmptab(Component::kTubes, Cmptab::kTemaTubeJointKind) = 1.0f;
  }
  void run(Real entered, Real thickness) { TEXPRAT(ratio, entered, thickness, length); }
  Real& item(std::size_t n) { return fx.state().inpval(n); }
  Real& ct(I64 c, I64 a) { return fx.state().cmptab(c, a); }
  test::ReportFixture fx;
  Real ratio = -1.0f, length = -1.0f;
};

TEST(TubeExpansion, LengthAndRatio) {
  {  // 1.1875 - 0.125 = 1.0625 in, ratio 0.894737.
    Expansion x;
    x.run(0.0f, 1.1875f);
    EXPECT_FLOAT_EQ(x.length, 1.0625f);
    EXPECT_TRUE(near(x.ratio, 0.894737));
    // An entered ratio of 1 is taken; 1.01 is not.
    x.run(1.0f, 1.1875f);
    EXPECT_FLOAT_EQ(x.ratio, 1.0f);
    EXPECT_FLOAT_EQ(x.length, 1.1875f);
    x.run(1.01f, 1.1875f);
    EXPECT_FLOAT_EQ(x.length, 1.0625f);
    // Item 162 only shortens.
    x.item(Inpval::kExpandedLengthLimit) = 0.5f;
    x.run(0.0f, 1.1875f);
    EXPECT_FLOAT_EQ(x.length, 0.5f);
    x.item(Inpval::kExpandedLengthLimit) = 2.0f;
    x.run(0.0f, 1.1875f);
    EXPECT_FLOAT_EQ(x.length, 1.0625f);
  }
  {  // Deductions above the thickness: 1 - 1 - 0.5 = -0.5 in returned, ratio 1.
    Expansion x;
    x.item(Inpval::kExpansionFaceDeduction) = -1.0f;
    x.item(Inpval::kExpansionDepthDeduction) = 0.5f;
    x.run(0.0f, 1.0f);
    EXPECT_FLOAT_EQ(x.length, -0.5f);
    EXPECT_FLOAT_EQ(x.ratio, 1.0f);
  }
  {  // A face allowance of 0.2 in above d1 removes d1 under code 1, nothing under code 2.
    Expansion x;
    x.ct(129, Cmptab::kSideCorrosionAllowance) = 0.2f;
    x.run(0.0f, 1.1875f);
    EXPECT_FLOAT_EQ(x.length, 1.1875f);
    x.ct(15, Cmptab::kExpansionAllowanceCode) = 2.0f;
    x.run(0.0f, 1.1875f);
    EXPECT_FLOAT_EQ(x.length, 1.0625f);
    // An allowance code of 5 is taken as 1, with a trace line.
    x.ct(15, Cmptab::kExpansionAllowanceCode) = 5.0f;
    x.run(0.0f, 1.1875f);
    EXPECT_FLOAT_EQ(x.length, 1.1875f);
    EXPECT_TRUE(test::traceHas("allowance code 5 outside 1-2, taken as 1"));
  }
  for (Real code : {4.0f, 5.0f}) {  // welded-only joints: no expansion
    Expansion x;
    x.ct(38, Cmptab::kTemaTubeJointKind) = code;
    x.run(0.5f, 1.1875f);
    EXPECT_FLOAT_EQ(x.ratio, 0.0f) << code;
    EXPECT_FLOAT_EQ(x.length, 0.0f) << code;
  }
}

}  // namespace
}  // namespace durno
