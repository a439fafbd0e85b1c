// The three-part shell element: its stiffness, gamma and nu* (UHXRIG), the per-pass copies, the
// remembered middle length, the parts that cannot be formed, and the geometry limits (UHXELCK).
//
// The element of the worked exchanger: end cylinders OD 31.5 x 0.75 in, L 20 in; cones OD 41.75
// x 0.875 in, La 20 in; middle cylinder OD 41.5 x 0.75 in, Lb computed; all E = 28e6 psi,
// nu = 0.3, alpha = 6.5e-6 per F; overall length 144 in, h = 1.5 in, L = 141 in; Tt 200, Ts 150,
// Ta 70 F.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/part_input.hpp"
#include "material_fake.hpp"
#include "message_checks.hpp"
#include "report/message_catalogue.hpp"
#include "report_fixture.hpp"
#include "uhx/shell_element.hpp"
#include "uhx/uhx_analysis.hpp"
#include "uhx/uhx_frame.hpp"
#include "uhx/uhx_layout.hpp"

namespace durno {
namespace {

namespace W = UhxCaseRecord;
namespace E = UhxElem;

struct ElementFixture {
  test::ReportFixture fx;
  test::MaterialFake fake;  // every material: E = 28e6 psi, alpha = 6.5e-6, nu = 0.3, S = 20,000 psi
  ElementFixture() {
    test::FakeMaterial m;
    m.modulus = 28.0f;
    m.designStress = 20000.0f;
    m.values[7] = 6.5f;
    m.word(25, 0.3f);
    fake.others = m;
    EngineState& s = st();
    s.cmptab(Component::kShell, Cmptab::kOutsideDiameter) = 31.5f;
    s.cmptab(Component::kShell, Cmptab::kThickness) = 0.75f;
    s.cmptab(Component::kShell, Cmptab::kUhxElementLength) = 20.0f;
    s.cmptab(Component::kCone, Cmptab::kOutsideDiameter) = 41.75f;
    s.cmptab(Component::kCone, Cmptab::kThickness) = 0.875f;
    s.cmptab(Component::kCone, Cmptab::kUhxElementLength) = 20.0f;
    s.cmptab(Component::kCone, Cmptab::kMaterial) = 7.0f;
    s.cmptab(Component::kLargeShell, Cmptab::kOutsideDiameter) = 41.5f;
    s.cmptab(Component::kLargeShell, Cmptab::kThickness) = 0.75f;
    s.cmptab(Component::kLargeShell, Cmptab::kMaterial) = 8.0f;
    s.cmptab(Component::kTubes, Cmptab::kTubeLength) = 144.0f;
    s.cmptab(Component::kUhxTubeSideSheetCell, Cmptab::kUhxElementConeAngle) = 14.37f;
  }
  EngineState& st() { return fx.state(); }
  Real el(std::size_t k) { return st().uhxelem(k); }

  struct Out {
    bool used = false;
    Real K = 0, gamma = 0, Dc = 0, tc = 0, Ec = 0, nu = 0, e = 0, z = 0;
  };
  Out rig(I64 pass, Real Tt = 200.0f, Real Ts = 150.0f, Real e = 0.0f, Real z = 0.0f, Real alpha = 6.5e-6f) {
    Out o;
    o.e = e;
    o.z = z;
    o.used = UHXRIG(alpha, alpha, 0.3f, 28.0e6f, 1.5f, o.K, pass, Tt, 70.0f, Ts, 141.0f, o.gamma, 0, 0, 0, 0, 0, 0, o.Dc,
                    o.tc, o.Ec, o.nu, o.e, o.z);
    return o;
  }
};

TEST(UhxShellElement, WorkedElement) {
  ElementFixture x;
  const ElementFixture::Out o = x.rig(1);
  ASSERT_TRUE(o.used);
  // Da1 = 41.75 - 2(0.875) = 40.00, Da2 = 31.5 - 1.75 = 29.75, Db = 41.5 - 1.5 = 40.00,
  // Dc = 31.5 - 1.5 = 30.00; Lb = 144 - 0 - 0 - 2(1.5) - 2(20) - 2(20) - 0 = 61 in.
  EXPECT_FLOAT_EQ(x.el(E::kConeLargeDiameter), 40.0f);
  EXPECT_FLOAT_EQ(x.el(E::kConeSmallDiameter), 29.75f);
  EXPECT_FLOAT_EQ(x.el(E::kMiddleDiameter), 40.0f);
  EXPECT_FLOAT_EQ(o.Dc, 30.0f);
  EXPECT_FLOAT_EQ(o.tc, 0.75f);
  EXPECT_FLOAT_EQ(x.el(E::kMiddleLength), 61.0f);
  // Ka = 0.8 pi 0.875 (29.75 + 0.875) 28e6 / 20 = 9.4287e7; Kb = pi 0.75 (40.75) 28e6 / 61
  // = 4.4072e7; Kc = pi 0.75 (30.75) 28e6 / 20 = 1.01434e8 (pi = 3.1415925).
  EXPECT_NEAR(x.el(E::kConeStiffness), 9.42870e7f, 1.0e3f);
  EXPECT_NEAR(x.el(E::kMiddleStiffness), 4.40724e7f, 1.0e3f);
  EXPECT_NEAR(x.el(E::kEndStiffness), 1.014342e8f, 1.0e3f);
  // K = 1/(2/Ka + 1/Kb + 2/Kc) = 1/(2.1212e-8 + 2.2690e-8 + 1.9717e-8) = 1.57186e7.
  EXPECT_NEAR(o.K, 1.571858e7f, 20.0f);
  EXPECT_EQ(x.el(E::kStiffness), o.K);
  // The lengths sum to L (61 + 2(20) + 2(20) = 141) and all coefficients are equal:
  // gamma = 6.5e-6 (130 x 141 - 80 x 141) = 6.5e-6 x 7,050 = 0.045825 in.
  EXPECT_NEAR(o.gamma, 0.045825f, 1e-7f);
  EXPECT_EQ(x.el(E::kGamma), o.gamma);
  // nu* = (2K/Qc)[Qc nu/Kc + (nu - (La^2 - 2 nu La^2 - 3 D^2)/(8 La^3) sqrt(D^2 + La^2))
  //       (Da1 + Da2)(Da2 + ta)/(5 Ka) + Qb nu/(2 Kb)], Qc = 30 x 30.75 = 922.5, Qb = 40 x 40.75
  //       = 1,630, D = 10.25: (2K/Qc) [2.7284e-6 + 1.5779e-6 + 5.5475e-6] = 0.336771.
  EXPECT_NEAR(o.nu, 0.336771f, 2e-6f);
  EXPECT_FLOAT_EQ(x.el(E::kEndQ), 922.5f);
  EXPECT_FLOAT_EQ(x.el(E::kMiddleQ), 1630.0f);
  EXPECT_FLOAT_EQ(x.el(E::kConeDelta), 10.25f);
  EXPECT_EQ(o.Ec, 28.0e6f);
  // The other words of UHXELEM in their places.
  const std::vector<std::pair<std::size_t, Real>> words = {
      {E::kConeLength, 20.0f},        {E::kEndLength, 20.0f},          {E::kTubeLengthCopy, 141.0f},
      {E::kTubeTemperature, 200.0f},  {E::kReferenceTemperature, 70.0f}, {E::kShellTemperature, 150.0f},
      {E::kTubeLength, 141.0f},       {E::kMiddleModulus, 28.0e6f},    {E::kConeModulus, 28.0e6f},
      {E::kConeLengthCopy, 20.0f},    {E::kMiddleLengthCopy, 61.0f},   {E::kEndLengthCopy, 20.0f},
      {E::kConeAngle, 14.37f},        {E::kConeExpansion, 6.5e-6f},    {E::kMiddleExpansion, 6.5e-6f},
      {E::kEndExpansion, 6.5e-6f},    {E::kAllowance, 0.0f},           {E::kConeThickness, 0.875f},
      {E::kConeOutsideDiameter, 41.75f}, {E::kMiddleThickness, 0.75f}, {E::kEndDiameter, 30.0f},
      {E::kEndThickness, 0.75f},      {E::kEndModulus, 28.0e6f},       {E::kMiddlePoisson, 0.3f},
      {E::kConePoisson, 0.3f},        {E::kMiddleFurther, 20000.0f},   {E::kConeFurther, 20000.0f}};
  for (const auto& [w, v] : words) EXPECT_FLOAT_EQ(x.el(w), v) << w;
  // The pass-1 column of UHXELPAS: ta, tc, Da1, ... in its order; pass 2 untouched.
  const UhxElementPasses& p = uhxElementPasses();
  EXPECT_FLOAT_EQ(p.rows[0][0], 0.875f);
  EXPECT_FLOAT_EQ(p.rows[2][0], 40.0f);
  EXPECT_FLOAT_EQ(p.rows[7][0], 61.0f);
  EXPECT_EQ(p.rows[11][0], o.K);
  EXPECT_EQ(p.rows[17][0], o.K);
  EXPECT_EQ(p.rows[16][0], o.nu);
  EXPECT_FLOAT_EQ(p.rows[18][0], 141.0f);
  EXPECT_FLOAT_EQ(p.rows[33][0], 20000.0f);
  for (const auto& r : p.rows) EXPECT_EQ(r[1], 0.0f);
}

TEST(UhxShellElement, EqualStiffnessesAndGammaForms) {
  ElementFixture x;
  // Every wall 0.5 in on a 19.5 in bore, Lc = Lb = 10 in, La = 8 in: Ka = 0.8 pi 0.5 (20) E / 8
  // = pi 0.5 (20) E / 10 = Kb = Kc = k, so K = 1/(5/k) = k/5.
  EngineState& s = x.st();
  for (const I64 c : {1, 126, 127}) {
    s.cmptab(c, Cmptab::kOutsideDiameter) = 20.5f;
    s.cmptab(c, Cmptab::kThickness) = 0.5f;
  }
  s.cmptab(Component::kShell, Cmptab::kUhxElementLength) = 10.0f;
  s.cmptab(Component::kLargeShell, Cmptab::kUhxElementLength) = 10.0f;
  s.cmptab(Component::kCone, Cmptab::kUhxElementLength) = 8.0f;
  ElementFixture::Out o = x.rig(1);
  ASSERT_TRUE(o.used);
  EXPECT_FLOAT_EQ(x.el(E::kConeStiffness), x.el(E::kEndStiffness));
  EXPECT_FLOAT_EQ(x.el(E::kMiddleStiffness), x.el(E::kEndStiffness));
  EXPECT_FLOAT_EQ(o.K, x.el(E::kEndStiffness) / 5.0f);
  // Tt = Ts = 0: gamma = alpha t L - alpha b Lb - 2 alpha a La - 2 alpha c Lc
  //   = 6.5e-6 (141 - 10 - 16 - 20) = 6.5e-6 x 95 = 6.175e-4 in.
  o = x.rig(1, 0.0f, 0.0f);
  EXPECT_NEAR(o.gamma, 6.175e-4f, 1e-9f);
  // With the worked lengths the unit differences cancel exactly (141 = 61 + 40 + 40): 1e-6.
  ElementFixture y;
  o = y.rig(1, 0.0f, 0.0f);
  EXPECT_EQ(o.gamma, 1.0e-6f);
  // Equal temperatures with equal coefficients and matching lengths: also exactly 0, also 1e-6.
  o = y.rig(1, 150.0f, 150.0f);
  EXPECT_EQ(o.gamma, 1.0e-6f);
}

TEST(UhxShellElement, PassTwoAllowanceAndRememberedMiddleLength) {
  ElementFixture x;
  x.st().cmptab(Component::kUhxElementAllowanceCell, Cmptab::kUhxElementAllowance) = 0.125f;
  // Pass 2: no allowance; arguments 23 and 24 become 0; Lb = 144 - 3 - 40 - 40 - 0 = 61 in, kept.
  ElementFixture::Out o = x.rig(2, 200.0f, 150.0f, 0.1f, 0.2f);
  ASSERT_TRUE(o.used);
  EXPECT_EQ(o.e, 0.0f);
  EXPECT_EQ(o.z, 0.0f);
  EXPECT_FLOAT_EQ(x.el(E::kConeThickness), 0.875f);
  EXPECT_FLOAT_EQ(x.el(E::kEndLength), 20.0f);
  EXPECT_FLOAT_EQ(x.el(E::kMiddleLength), 61.0f);
  EXPECT_FLOAT_EQ(uhxElementPasses().rows[7][1], 61.0f);
  // Pass 1 with ca = 0.125 and e = 0.125: ta = 0.75, tc = 0.625, Lc = 20.125; its own middle
  // length would be 144 - 3 - 40.25 - 40 - 0.25 = 60.5, but the pass-2 value 61 is taken.
  o = x.rig(1, 200.0f, 150.0f, 0.125f, 0.3f);
  ASSERT_TRUE(o.used);
  EXPECT_EQ(o.e, 0.125f);
  EXPECT_EQ(o.z, 0.3f);
  EXPECT_FLOAT_EQ(x.el(E::kConeThickness), 0.75f);
  EXPECT_FLOAT_EQ(o.tc, 0.625f);
  EXPECT_FLOAT_EQ(x.el(E::kEndLength), 20.125f);
  EXPECT_FLOAT_EQ(x.el(E::kMiddleLength), 61.0f);
  EXPECT_FLOAT_EQ(x.el(E::kAllowance), 0.125f);
  // Da1 = 41.75 - 1.5 = 40.25; Dc = 31.5 - 1.25 = 30.25 (the allowance is inside the wall).
  EXPECT_FLOAT_EQ(x.el(E::kConeLargeDiameter), 40.25f);
  EXPECT_FLOAT_EQ(o.Dc, 30.25f);
  EXPECT_FLOAT_EQ(uhxElementPasses().rows[0][0], 0.75f);
  EXPECT_FLOAT_EQ(uhxElementPasses().rows[0][1], 0.875f);
  // An entered middle length (item 557) wins over both.
  x.st().inpval(Inpval::kUhxMiddleCylinderLength) = 55.0f;
  x.rig(1, 200.0f, 150.0f, 0.125f);
  EXPECT_FLOAT_EQ(x.el(E::kMiddleLength), 55.0f);
}

TEST(UhxShellElement, RememberedLengthIsFreshInEveryRun) {
  {
    ElementFixture x;
    x.st().cmptab(Component::kLargeShell, Cmptab::kUhxElementLength) = 0.0f;
    x.rig(2);
    EXPECT_FLOAT_EQ(uhxElementUse().middleLengthPass2, 61.0f);
  }
  ElementFixture y;
  EXPECT_EQ(uhxElementUse().middleLengthPass2, 0.0f);
  y.st().cmptab(Component::kTubes, Cmptab::kTubeLength) = 150.0f;  // Lb = 150 - 3 - 80 = 67 in
  y.rig(1);
  EXPECT_FLOAT_EQ(y.el(E::kMiddleLength), 67.0f);
}

TEST(UhxShellElement, EnteredPropertiesAndCoefficients) {
  ElementFixture x;
  // The cone's entered-property record and the middle cylinder's (shell input record 5).
  x.st().coneinp(UhxElementInput::kModulus) = 29.0e6f;
  x.st().coneinp(UhxElementInput::kPoisson) = 0.31f;
  Words<ShellInput::kWords>& middle = shellInputRecord(UhxElementInput::kMiddleRecord);
  middle(UhxElementInput::kModulus) = 27.0e6f;
  middle(UhxElementInput::kPoisson) = 0.29f;
  middle(UhxElementInput::kAllowableStress) = 17500.0f;
  x.st().inpval(Inpval::kUhxConeExpansion) = 7.0f;
  x.st().inpval(Inpval::kUhxMiddleCylinderExpansion) = 8.0f;
  const ElementFixture::Out o = x.rig(1);
  ASSERT_TRUE(o.used);
  EXPECT_EQ(x.el(E::kConeModulus), 29.0e6f);
  EXPECT_EQ(x.el(E::kMiddleModulus), 27.0e6f);
  EXPECT_FLOAT_EQ(x.el(E::kConePoisson), 0.31f);
  EXPECT_FLOAT_EQ(x.el(E::kMiddlePoisson), 0.29f);
  EXPECT_FLOAT_EQ(x.el(E::kMiddleFurther), 17500.0f);
  EXPECT_FLOAT_EQ(x.el(E::kConeFurther), 20000.0f);  // not entered: the material's S at Ts
  EXPECT_FLOAT_EQ(x.el(E::kConeExpansion), 7.0e-6f);
  EXPECT_FLOAT_EQ(x.el(E::kMiddleExpansion), 8.0e-6f);
  // gamma = 6.5e-6 x 130 x 141 - 80 (8e-6 x 61 + 2 x 7e-6 x 20 + 2 x 6.5e-6 x 20)
  //       = 0.119145 - 80 x 1.0280e-3 = 0.119145 - 0.08224 = 0.036905 in.
  EXPECT_NEAR(o.gamma, 0.036905f, 2e-7f);
  // Kb = pi 0.75 (40.75) 27e6 / 61 = 4.24984e7 with the entered middle modulus.
  EXPECT_NEAR(x.el(E::kMiddleStiffness), 4.24984e7f, 1.0e3f);
}

TEST(UhxShellElement, PartsThatCannotBeFormed) {
  // A zero cone length or a modulus of 0 (neither entered nor in the material): the element is
  // not used for the case, UHXELEM word 41 = 0, a trace line, and the outputs are untouched.
  struct Row {
    const char* what;
    I64 column;
    I64 component;
    Real value;
    const char* trace;
  };
  const std::vector<Row> rows = {
      {"cone length", Cmptab::kUhxElementLength, 126, 0.0f, "a part length is not above 0"},
      {"end length", Cmptab::kUhxElementLength, 1, -1.0f, "a part length is not above 0"},
      {"cone material", Cmptab::kMaterial, 126, 0.0f, "a modulus of elasticity is not above 0"},
  };
  for (const Row& r : rows) {
    ElementFixture x;
    setUhxElementStatus(1);
    x.st().cmptab(r.component, r.column) = r.value;
    ElementFixture::Out o;
    o.K = -5.0f;
    o.gamma = -6.0f;
    o.used = UHXRIG(6.5e-6f, 6.5e-6f, 0.3f, 28.0e6f, 1.5f, o.K, 1, 200.0f, 70.0f, 150.0f, 141.0f, o.gamma, 0, 0, 0,
                    0, 0, 0, o.Dc, o.tc, o.Ec, o.nu, o.e, o.z);
    EXPECT_FALSE(o.used) << r.what;
    EXPECT_EQ(o.K, -5.0f) << r.what;
    EXPECT_EQ(o.gamma, -6.0f) << r.what;
    EXPECT_EQ(uhxElementStatus(), 0) << r.what;
    EXPECT_FALSE(uhxElementUse().used) << r.what;
    EXPECT_TRUE(test::traceHas(r.trace)) << r.what;
  }
}

TEST(UhxShellElement, CaseRigidityFromTheElementOrThePlainShell) {
  ElementFixture x;
  EngineState& s = x.st();
  UhxFrame f;
  f.pass = 1;
  UhxCaseState cs;
  cs.h = 1.5f;
  cs.tt = 200.0f;
  cs.ts = 150.0f;
  s.calcwork(W::kShellExpansion) = 6.5e-6f;
  s.calcwork(W::kTubeExpansion) = 6.5e-6f;
  s.calcwork(W::kShellPoisson) = 0.3f;
  s.calcwork(W::kShellModulus) = 28.0e6f;
  s.calcwork(W::kAmbientTemperature) = 70.0f;
  s.calcwork(W::kTubeLength) = 141.0f;
  s.calcwork(W::kShellThickness) = 0.75f;
  s.calcwork(W::kShellDiameter) = 30.0f;
  uhxThreePartRigidity(f, cs);
  EXPECT_NEAR(s.calcwork(W::kShellStiffness), 1.571858e7f, 20.0f);
  EXPECT_NEAR(s.calcwork(W::kGamma), 0.045825f, 1e-7f);
  EXPECT_NEAR(uhxElementUse().poisson, 0.336771f, 2e-6f);
  // Ks,t = K / (Nt Kt) = 1.57186e7 / (800 x 27,777.5) = 0.70734 in the worked exchanger.
  EXPECT_NEAR(s.calcwork(W::kShellStiffness) / (800.0f * 27777.5f), 0.70734f, 1e-5f);
  // Without a cone length: the plain shell, Ks = pi 0.75 (30.75) 28e6 / 141 = 1.438783e7.
  s.cmptab(Component::kCone, Cmptab::kUhxElementLength) = 0.0f;
  s.calcwork(W::kGamma) = 0.5f;
  uhxThreePartRigidity(f, cs);
  EXPECT_NEAR(s.calcwork(W::kShellStiffness), 1.438783e7f, 20.0f);
  EXPECT_EQ(s.calcwork(W::kGamma), 0.5f);
}

TEST(UhxShellElement, GeometryLimits) {
  // Ds = OD1 - 2 ta0 (no given small end) and DL = OD126 - 2 ta0; La from CMPTAB.
  struct Row {
    Real angle, division, coneLength, smallEnd, largeEnd;
    I64 warning;  // 0: none
    Real first, second;
  };
  const std::vector<Row> rows = {
      {45.0f, 2.0f, 20.0f, 30.0f, 40.0f, 0, 0, 0},                      // limit 60 under Division 2
      {45.0f, 1.0f, 20.0f, 30.0f, 40.0f, 919, 45.0f, 0.0f},             // limit 30
      {65.0f, 2.0f, 20.0f, 30.0f, 40.0f, 920, 65.0f, 0.0f},
      {30.0f, 1.0f, 15.0f, 30.0f, 40.0f, 0, 0, 0},                      // La/Ds = 0.5 exactly passes
      {30.0f, 1.0f, 45.0f, 30.0f, 40.0f, 0, 0, 0},                      // La/Ds = 1.5 exactly passes
      {20.0f, 1.0f, 14.0f, 30.0f, 40.0f, 957, 14.0f, 30.0f},            // La/Ds = 0.467
      {20.0f, 2.0f, 14.0f, 30.0f, 40.0f, 958, 14.0f, 30.0f},
      {20.0f, 1.0f, 46.0f, 30.0f, 40.0f, 957, 46.0f, 30.0f},            // La/Ds = 1.533
      {20.0f, 1.0f, 20.0f, 20.0f, 43.4f, 0, 0, 0},                      // DL = 2.17 Ds exactly passes
      {20.0f, 1.0f, 20.0f, 20.0f, 43.5f, 959, 43.5f, 20.0f},
      {20.0f, 2.0f, 20.0f, 20.0f, 43.5f, 960, 43.5f, 20.0f},
      {40.0f, 1.0f, 5.0f, 20.0f, 50.0f, 919, 40.0f, 0.0f},              // the first failing check only
  };
  for (const Row& r : rows) {
    ElementFixture x;
    EngineState& s = x.st();
    s.jobctl(Jobctl::kComponentNumber) = 11.0f;
    s.inpval(Inpval::kDivisionRules) = r.division;
    s.cmptab(Component::kUhxTubeSideSheetCell, Cmptab::kUhxElementConeAngle) = r.angle;
    s.cmptab(Component::kCone, Cmptab::kUhxElementLength) = r.coneLength;
    s.cmptab(Component::kCone, Cmptab::kThickness) = 0.5f;
    s.cmptab(Component::kCone, Cmptab::kConeSmallEndInside) = r.smallEnd;  // given small-end diameter
    s.cmptab(Component::kCone, Cmptab::kOutsideDiameter) = r.largeEnd + 1.0f;
    I64 status = -1;
    UHXELCK(status);
    if (r.warning == 0) {
      EXPECT_EQ(status, 1) << r.angle << " " << r.coneLength << " " << r.largeEnd;
      EXPECT_TRUE(test::raisedNumbers().empty());
      EXPECT_EQ(s.jobctl(Jobctl::kComponentNumber), 11.0f);
      continue;
    }
    EXPECT_EQ(status, 0) << r.warning;
    ASSERT_EQ(test::raisedNumbers(), std::vector<I64>{r.warning});
    const RaisedMessage* m = test::firstRaised(r.warning);
    EXPECT_EQ(m->kind, 0);
    EXPECT_EQ(m->component, 126);
    EXPECT_FLOAT_EQ(m->first, r.first);
    EXPECT_FLOAT_EQ(m->second, r.second);
    EXPECT_EQ(s.jobctl(Jobctl::kComponentNumber), 126.0f);  // stays set
  }
}

TEST(UhxShellElement, CheckAtEntryStoresTheStatus) {
  ElementFixture x;
  UhxFrame f;
  x.st().cmptab(Component::kUhxTubeSideSheetCell, Cmptab::kUhxElementConeAngle) = 45.0f;
  uhxShellElementCheck(f);
  EXPECT_EQ(uhxElementStatus(), 0);
  EXPECT_TRUE(test::wasRaised(msg::kUhxElementAngle.number));
  // Words 41-42 hold the 8-byte status; J1 (word 43) is not touched.
  x.st().uhxelem(E::kJ1) = 7.0f;
  x.st().cmptab(Component::kUhxTubeSideSheetCell, Cmptab::kUhxElementConeAngle) = 14.37f;
  uhxShellElementCheck(f);
  EXPECT_EQ(uhxElementStatus(), 1);
  EXPECT_EQ(x.st().uhxelem(E::kJ1), 7.0f);
}

}  // namespace
}  // namespace durno
