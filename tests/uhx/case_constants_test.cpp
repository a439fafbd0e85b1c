// The constants, rigidities and edge coefficients of a UHX-13 loading case on the worked
// exchanger (see uhx_case_fixture.hpp), with the joint, configuration, shell-band,
// conical-channel, second-run and elastic-plastic variants. Expected values worked by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "frame/layout/components.hpp"
#include "frame/layout/exjdia.hpp"
#include "frame/layout/fixed_tubesheet_block.hpp"
#include "report/message_catalogue.hpp"
#include "uhx_case_fixture.hpp"

namespace durno {
namespace {

namespace W = UhxCaseRecord;
namespace Q = UhxQty;
using test::nearRel;

class UhxCaseConstants : public test::UhxCaseFixture {};

TEST_F(UhxCaseConstants, WorkedExchangerConfigurationA) {
  preparePass();
  runCase(7);
  // d* = max(0.75 - 2 x 0.065 x (28e6/28e6)(16,000/20,000) x 0.8, 0.62) = 0.75 - 0.0832 = 0.6668.
  EXPECT_TRUE(nearRel(cw(W::kEffectiveHoleDiameter), 0.6668));
  // No lane: p* = p; mu* = (0.9375 - 0.6668)/0.9375 = 0.288747.
  EXPECT_TRUE(nearRel(cw(W::kEffectivePitch), 0.9375));
  EXPECT_TRUE(nearRel(cw(W::kEffectiveEfficiency), 0.288747));
  // ro = (28 - 0.75)/2 = 13.625; ao = 13.625 + 0.375 = 14; rho = 15/14.
  EXPECT_TRUE(nearRel(cw(W::kOuterTubeRadius), 13.625));
  EXPECT_TRUE(nearRel(cw(W::kTubedRadius), 14.0));
  EXPECT_TRUE(nearRel(cw(W::kShellRadiusRatio), 1.0714286));
  EXPECT_TRUE(nearRel(cw(W::kChannelRadiusRatio), 1.0714286));
  // xs = 1 - 800 (0.75/28)^2 = 0.426020; xt = 1 - 800 (0.62/28)^2 = 0.607755.
  EXPECT_TRUE(nearRel(cw(W::kShellTubeRatio), 0.426020));
  EXPECT_TRUE(nearRel(cw(W::kTubeRatio), 0.607755));
  // L = 144 - 2 x 1.5 = 141; word 37 = Lt (no end length, no allowance).
  EXPECT_TRUE(nearRel(cw(W::kTubeLength), 141.0));
  EXPECT_TRUE(nearRel(cw(W::kTubeLengthBetween), 144.0));
  // Ks = pi 0.75 (30.75) 28e6 / 141 = 1.43878e7; Kt = pi 0.065 x 0.685 x 28e6 / 141 = 27,777.5;
  // Ks,t = 1.43878e7 / (800 x 27,777.5) = 0.647459, the TEMA K = Es ts (Do - ts)/(Et tt N (do - tt))
  // = 28e6 x 0.75 x 30.75 / (28e6 x 0.065 x 800 x 0.685) of the same exchanger.
  EXPECT_TRUE(nearRel(cw(W::kShellStiffness), 1.43878e7));
  EXPECT_TRUE(nearRel(cw(W::kShellAxialStiffness), 1.43878e7));
  EXPECT_TRUE(nearRel(cw(W::kTubeStiffness), 27777.5));
  EXPECT_TRUE(nearRel(cw(W::kStiffnessRatio), 0.647459));
  // 2 Nt Kt / (pi ao^2) = 44,444,000 / 615.752 = 72,178.
  EXPECT_TRUE(nearRel(cw(W::kTubeStiffnessTerm), 72178.0, 2e-4));
  // No joint: Kj = 1e20, J = 1.
  EXPECT_FLOAT_EQ(cw(W::kJointRatio), 1.0f);
  // beta = (12 x 0.91)^(1/4) / sqrt(30.75 x 0.75) = 1.81784 / 4.80234 = 0.378532;
  // k = 0.378532 x 28e6 x 0.421875 / (6 x 0.91) = 818,939;
  // lambda = (6 x 30 / 3.375) x 818,939 x (1 + 0.567798 + 0.161198) = 7.55169e7;
  // delta = 900 / (4 x 28e6 x 0.75) x 0.85 = 9.10714e-6.
  for (std::size_t w : {W::kShellBeta, W::kChannelBeta}) EXPECT_TRUE(nearRel(cw(w), 0.378532)) << w;
  for (std::size_t w : {W::kShellEdgeK, W::kChannelEdgeK}) EXPECT_TRUE(nearRel(cw(w), 818939.0)) << w;
  for (std::size_t w : {W::kShellLambda, W::kChannelLambda}) EXPECT_TRUE(nearRel(cw(w), 7.55169e7)) << w;
  for (std::size_t w : {W::kShellDelta, W::kChannelDelta}) EXPECT_TRUE(nearRel(cw(w), 9.10714e-6)) << w;
  for (std::size_t k : {Q::kShellEdgeK, Q::kChannelEdgeK, Q::kShellEdgeKFirst, Q::kChannelEdgeKFirst})
    EXPECT_TRUE(nearRel(q(k, 7), 818939.0)) << k;
  for (std::size_t k : {Q::kShellLambda, Q::kChannelLambdaFirst}) EXPECT_TRUE(nearRel(q(k, 7), 7.55169e7)) << k;
  EXPECT_TRUE(nearRel(q(Q::kChannelDelta, 7), 9.10714e-6));
  // Elastic factors 1: Es* = Ec* = 28e6.
  EXPECT_FLOAT_EQ(q(Q::kShellFactor, 7), 1.0f);
  EXPECT_FLOAT_EQ(q(Q::kShellModulusStar, 7), 28.0e6f);
  EXPECT_FLOAT_EQ(cw(W::kChannelModulusStar), 28.0e6f);
  // gamma = 6.5e-6 (130 - 80) 141 = 0.045825, the largest of the operating cases so far.
  EXPECT_TRUE(nearRel(cw(W::kGamma), 0.045825));
  EXPECT_TRUE(nearRel(st.cmptab(Component::kTubeSide, Cmptab::kUhxLargestGamma), 0.045825));
  EXPECT_TRUE(nearRel(cw(W::kLargestOperatingGamma), 0.045825));

  // A design case: gamma 0 and the running largest cleared; the CMPTAB copy stays.
  runCase(3);
  EXPECT_EQ(cw(W::kGamma), 0.0f);
  EXPECT_EQ(cw(W::kLargestOperatingGamma), 0.0f);
  EXPECT_TRUE(nearRel(st.cmptab(Component::kTubeSide, Cmptab::kUhxLargestGamma), 0.045825));
}

TEST_F(UhxCaseConstants, GammaSignsFloorAndBracketing) {
  preparePass();
  // Tubes cooler than the shell: 6.5e-6 (80 - 130) 141 = -0.045825, then 6.5e-6 (90 - 130) 141
  // = -0.03666. The copy keeps the gamma of largest size with its sign.
  runCase(5, 150.0f, 200.0f);
  EXPECT_TRUE(nearRel(cw(W::kGamma), -0.045825));
  runCase(6, 160.0f, 200.0f);
  EXPECT_TRUE(nearRel(cw(W::kGamma), -0.03666));
  EXPECT_TRUE(nearRel(st.cmptab(Component::kTubeSide, Cmptab::kUhxLargestGamma), -0.045825));
  EXPECT_TRUE(nearRel(cw(W::kLargestOperatingGamma), -0.045825));
  // Equal growth: 0 becomes 1e-6; both temperatures at ambient take (at - as) L = 0, also 1e-6.
  runCase(8, 100.0f, 100.0f);
  EXPECT_FLOAT_EQ(cw(W::kGamma), 0.000001f);
  runCase(9, 70.0f, 70.0f);
  EXPECT_FLOAT_EQ(cw(W::kGamma), 0.000001f);

  // The bracketing value while the bracketing runs; once it is done the value kept for
  // tubesheet 11 of pass 1 replaces it.
  uhxKept().bracketingState = 1;
  f.bracketingValue = 0.02f;
  runCase(7);
  EXPECT_FLOAT_EQ(cw(W::kGamma), 0.02f);
  st.cmptab(Component::kUhxPass1GammaCell, Cmptab::kUhxBracketGammaFront) = 0.03f;
  runCase(7);
  EXPECT_FLOAT_EQ(cw(W::kGamma), 0.02f);  // state 1: not yet
  uhxKept().bracketingState = 3;
  runCase(7);
  EXPECT_FLOAT_EQ(cw(W::kGamma), 0.03f);
}

TEST_F(UhxCaseConstants, JointRigiditySources) {
  // J = 1/(Ks/Kj + 1) with Ks = 1.43878e7: Kj 1e6 -> 1/15.3878 = 0.0649866; 2e6 -> 1/8.1939
  // = 0.122042; 5e5 -> 1/29.7756 = 0.0335845.
  struct Case {
    const char* what;
    Real argument, own11, own10, external18;
    Real option;
    UhxPass pass;
    double kj, j;
  } cases[] = {
      {"argument 35", 1.0e6f, 0, 0, 0, 0, 1, 1.0e6, 0.0649866},
      {"corroded joint rate, pass 1", 0, 1.0e6f, 2.0e6f, 0, 0, 1, 1.0e6, 0.0649866},
      {"new joint rate, pass 2", 0, 1.0e6f, 2.0e6f, 0, 0, 2, 2.0e6, 0.122042},
      {"external analysis, pass 1", 0, 1.0e6f, 0, 5.0e5f, 2, 1, 5.0e5, 0.0335845},
      {"external analysis without a value", 0, 1.0e6f, 0, 0, 2, 1, 1.0e6, 0.0649866},
      {"negative argument", -5.0f, 0, 0, 0, 0, 1, -5.0, 1.0},
  };
  for (const Case& c : cases) {
    f.a.jointSpringRate = c.argument;
    f.pass = c.pass;
    st.cmptab(Component::kExpansionJoint, Cmptab::kUhxJointRateCorroded) = c.own11;
    st.cmptab(Component::kExpansionJoint, Cmptab::kUhxJointRateNew) = c.own10;
    st.cmptab(Component::kUhxJointValuesCell, Cmptab::kUhxJointValueCorroded) = c.external18;
    st.inpval(Inpval::kExternalJointOption) = c.option;
    preparePass();
    const UhxCaseState cs = runCase(7);
    EXPECT_TRUE(nearRel(cs.jointRate, c.kj)) << c.what;
    EXPECT_TRUE(nearRel(cw(W::kJointRatio), c.j)) << c.what;
  }
}

TEST_F(UhxCaseConstants, JointHeightAndDiameter) {
  f.a.jointHeight = 2.0f;
  Words<Exjdia::kWords>& d = exjdia();
  d(1) = 10.0f;
  d(2) = 20.0f;
  d(4) = 40.0f;
  preparePass();
  runCase(7);
  EXPECT_FLOAT_EQ(cw(W::kJointHeight), 2.0f);
  EXPECT_FLOAT_EQ(cw(W::kJointDiameter), 40.0f);  // pass 1: word 4
  d(4) = 0.0f;
  runCase(7);
  EXPECT_FLOAT_EQ(cw(W::kJointDiameter), 10.0f);  // ... its first word when the fourth is 0
  st.inpval(Inpval::kUhxJointHeight) = 3.0f;
  f.pass = 2;
  runCase(7);
  EXPECT_FLOAT_EQ(cw(W::kJointHeight), 3.0f);
  EXPECT_FLOAT_EQ(cw(W::kJointDiameter), 20.0f);  // pass 2: word 3, else word 2
  d(3) = 30.0f;
  runCase(7);
  EXPECT_FLOAT_EQ(cw(W::kJointDiameter), 30.0f);
  EXPECT_FLOAT_EQ(cw(W::kTubeLengthBetween), 144.0f);  // pass 2: Lt - 2a
}

TEST_F(UhxCaseConstants, ConfigurationsBCD) {
  st.cmptab(Component::kUhxFrontSecondGasketCell, Cmptab::kUhxSecondGasketDiameter) = 33.0f;
  st.cmptab(Component::kUhxFrontGasketCell, Cmptab::kUhxGasketPresent) = 1.0f;
  st.cmptab(Component::kUhxShellGasketCell, Cmptab::kUhxShellGasketDiameter) = 31.0f;
  struct Case {
    Real config;
    double as, ac, g1;
    bool shellEdge;
  } cases[] = {
      {2.0f, 15.0, 16.0, 33.0, true},   // b: ac = Gc/2, G1 of component 24
      {3.0f, 15.0, 16.0, 33.0, true},   // c
      {4.0f, 15.5, 16.0, 0.0, false},   // d: as = Gs/2
  };
  for (const Case& c : cases) {
    f.a.configuration = c.config;
    cw(W::kG1) = 0.0f;
    preparePass();
    runCase(7);
    EXPECT_FLOAT_EQ(cw(W::kShellRadius), static_cast<Real>(c.as)) << c.config;
    EXPECT_FLOAT_EQ(cw(W::kChannelRadius), static_cast<Real>(c.ac)) << c.config;
    EXPECT_FLOAT_EQ(cw(W::kG1), static_cast<Real>(c.g1)) << c.config;
    EXPECT_TRUE(nearRel(cw(W::kChannelRadiusRatio), c.ac / 14.0)) << c.config;
    for (std::size_t w : {W::kChannelBeta, W::kChannelEdgeK, W::kChannelLambda, W::kChannelDelta})
      EXPECT_EQ(cw(w), 0.0f) << c.config << " word " << w;
    if (c.shellEdge) {
      EXPECT_TRUE(nearRel(cw(W::kShellBeta), 0.378532)) << c.config;
      EXPECT_TRUE(nearRel(cw(W::kShellEdgeK), 818939.0)) << c.config;
      EXPECT_TRUE(nearRel(cw(W::kShellLambda), 7.55169e7)) << c.config;
      EXPECT_TRUE(nearRel(cw(W::kShellDelta), 9.10714e-6)) << c.config;
    } else {
      for (std::size_t w : {W::kShellBeta, W::kShellEdgeK, W::kShellLambda, W::kShellDelta})
        EXPECT_EQ(cw(w), 0.0f) << c.config << " word " << w;
    }
  }
  // G1 not entered: Gc.
  f.a.configuration = 3.0f;
  st.cmptab(Component::kUhxFrontSecondGasketCell, Cmptab::kUhxSecondGasketDiameter) = 0.0f;
  runCase(7);
  EXPECT_FLOAT_EQ(cw(W::kG1), 32.0f);
}

TEST_F(UhxCaseConstants, ShellBand) {
  // A band of 1.0 in of the shell material: word 22 holds the band thickness.
  cw(W::kBandThickness) = 1.0f;
  cw(W::kBandMaterial) = kShell;
  f.a.jointSpringRate = 1.0e6f;
  preparePass();
  runCase(7);
  // 1.8 sqrt(30 x 1) = 9.8590, rounded up to 1/16 in: 9.875.
  EXPECT_TRUE(nearRel(cw(W::kBandDecayLength), 9.8590));
  EXPECT_FLOAT_EQ(cw(W::kBandLength), 9.875f);
  // Ks(band) = pi (30 + 0.75) / [121.25/(28e6 x 0.75) + 19.75/(28e6 x 1)]
  //          = 96.6040 / (5.77381e-6 + 7.05357e-7) = 1.49099e7; Ks,t = 1.49099e7 / 2.2222e7 = 0.670953.
  EXPECT_TRUE(nearRel(cw(W::kBandShellStiffness), 1.49099e7));
  EXPECT_TRUE(nearRel(cw(W::kStiffnessRatio), 0.670953));
  // J from the band's rigidity: 1/(14.9099 + 1) = 0.0628540.
  EXPECT_TRUE(nearRel(cw(W::kJointRatio), 0.0628540));
  // Equal coefficients: the band's gamma is the plain one, which stays in word 66.
  EXPECT_TRUE(nearRel(cw(W::kBandGamma), 0.045825));
  EXPECT_TRUE(nearRel(cw(W::kGamma), 0.045825));
  EXPECT_EQ(test::raisedCount(msg::kUhxBandLengthShort.number), 0);

  // An entered length of 8 in, shorter than 9.859 in: warning 953, and 8 in is used:
  // 96.6040 / (125/2.1e7 + 16/2.8e7) = 96.6040 / 6.52381e-6 = 1.48080e7.
  st.cmprec(FixedTubesheetBlock::kBandLength) = 8.0f;
  runCase(7);
  const RaisedMessage* m = test::firstRaised(msg::kUhxBandLengthShort.number);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->kind, kWarning);
  EXPECT_FLOAT_EQ(m->first, 8.0f);
  EXPECT_TRUE(nearRel(m->second, 9.8590));
  EXPECT_FLOAT_EQ(cw(W::kBandLength), 8.0f);
  EXPECT_TRUE(nearRel(cw(W::kBandShellStiffness), 1.48080e7));
  // Design cases: the band's gamma is 0.
  runCase(2);
  EXPECT_EQ(cw(W::kBandGamma), 0.0f);
}

TEST_F(UhxCaseConstants, ConicalChannel) {
  st.cmptab(Component::kChannel, Cmptab::kPartType) = static_cast<Real>(Cmptab::kUhxConeChannelPart);
  st.cmptab(Component::kUhxFrontConeAngleCell, Cmptab::kUhxChannelConeHalfAngle) = 30.0f;
  st.cmptab(Component::kUhxFrontConeCell, Cmptab::kUhxConeDiameter) = 40.0f;
  st.cmptab(Component::kUhxFrontConeCell, Cmptab::kUhxConeThickness) = 0.75f;
  // Item 261 is the job's input type (7 for a fixed-tubesheet job), not a half-angle.
  st.inpval(Inpval::kInputType) = 7.0f;
  preparePass();
  runCase(7);
  // m = tan 30 = 0.577350; beta c = 1.81784 / sqrt(30.75 x 0.75 x 0.577350) = 0.498175.
  EXPECT_TRUE(nearRel(cw(W::kChannelBeta), 0.498175));
  // r = sqrt(sin 30) = 0.707107; 2r/(beta c Dc) = 1.414214/14.94525 = 0.094626;
  // K0 = 2.905374, K1 = 0.577350/K0 = 0.198718, K2 = 0.707107/K0 = 0.243379,
  // K3 = 0.333333/(K0 x 0.707107) = 0.162249, K4 = 0.577350 (0.094626 - 1)/K0 = -0.179918.
  const UhxQuantities& qty = uhxQuantities();
  const std::size_t e = uhxConeElement(1, 1);
  auto cone = [&](std::size_t a) { return qty.cone.at(a).at(e); };
  EXPECT_TRUE(nearRel(cone(UhxCone::kK0), 2.905374));
  EXPECT_TRUE(nearRel(cone(UhxCone::kK1), 0.198718));
  EXPECT_TRUE(nearRel(cone(UhxCone::kK2), 0.243379));
  EXPECT_TRUE(nearRel(cone(UhxCone::kK3), 0.162249));
  EXPECT_TRUE(nearRel(cone(UhxCone::kK4), -0.179918, 2e-4));
  EXPECT_FLOAT_EQ(cone(UhxCone::kHalfAngle), 30.0f);
  EXPECT_FLOAT_EQ(cone(UhxCone::kThickness), 0.75f);
  EXPECT_FLOAT_EQ(cone(UhxCone::kDiameter), 40.0f);
  EXPECT_FLOAT_EQ(cone(UhxCone::kAllowanceFront), 0.0f);
  // Decay length 0.7 (sqrt(22.5/0.866025) + sqrt(30/0.866025)) = 0.7 (5.09717 + 5.88566) = 7.68798.
  EXPECT_TRUE(nearRel(cone(UhxCone::kDecayLength), 7.68798));
  // kc = 0.498175 x 28e6 x 0.421875 / 5.46 = 1.07778e6;
  // lambda c = 53.3333 x 1.07778e6 x (0.243379 + 1.5 x 0.498175 x 0.0188/2 + 2.25 x 0.248178 x 0.162249/2)
  //          = 5.74816e7 x 0.295706 = 1.69977e7.
  EXPECT_TRUE(nearRel(cw(W::kChannelEdgeK), 1.07778e6));
  EXPECT_TRUE(nearRel(cw(W::kChannelLambda), 1.69977e7, 3e-4));
  // Dk' = 30 + 0.75/0.866025 = 30.866025;
  // delta c = 0.85 x 952.712 / (4 x 28e6 x 0.75 x 0.866025) - 30.866025 x 0.866025 / (4 x 1.07778e6 x 0.248178 x 0.707107)
  //         = 1.11321e-5 - 3.53317e-5 = -2.41996e-5;
  // Kd = (1.732051 / 7.27461e7 - 1 / (4 x 1.07778e6 x 0.498175)) x 30.866025 = -1.36366e-5.
  EXPECT_TRUE(nearRel(cw(W::kChannelDelta), -2.41996e-5, 3e-4));
  EXPECT_TRUE(nearRel(cone(UhxCone::kKd), -1.36366e-5, 3e-4));
  // The shell keeps its cylinder values.
  EXPECT_TRUE(nearRel(cw(W::kShellBeta), 0.378532));

  // A half-angle of 0: a cylindrical channel, with a trace line.
  st.cmptab(Component::kUhxFrontConeAngleCell, Cmptab::kUhxChannelConeHalfAngle) = 0.0f;
  runCase(7);
  EXPECT_TRUE(nearRel(cw(W::kChannelBeta), 0.378532));
  EXPECT_TRUE(nearRel(cw(W::kChannelLambda), 7.55169e7));
  EXPECT_TRUE(nearRel(cw(W::kChannelDelta), 9.10714e-6));
  EXPECT_TRUE(test::traceHas("analysed as a cylindrical channel"));

  // A hemispherical channel head: delta c = 900 / 8.4e7 x 0.7 / 2 = 3.75e-6.
  st.cmptab(Component::kChannel, Cmptab::kPartType) = static_cast<Real>(Cmptab::kUhxHemisphericalChannelPart);
  runCase(7);
  EXPECT_TRUE(nearRel(cw(W::kChannelDelta), 3.75e-6));
}

TEST_F(UhxCaseConstants, RearConeAngleAndAllowance) {
  // Tubesheet 12: component 3 and 119, the entered half-angle of item 311 in place of
  // component 6's, the allowance of pass 1 in the rear elements: Dk = 38 + 2 x 1 = 40.
  f.side = 2;
  f.a.component = 12.0f;
  st.jobctl(Jobctl::kComponentNumber) = 12.0f;
  st.cmptab(Component::kRearChannel, Cmptab::kPartType) = static_cast<Real>(Cmptab::kUhxConeChannelPart);
  st.cmptab(Component::kUhxRearConeAngleCell, Cmptab::kUhxChannelConeHalfAngle) = 45.0f;
  st.inpval(Inpval::kUhxRearConeHalfAngle) = 30.0f;
  st.cmptab(Component::kUhxRearConeCell, Cmptab::kUhxConeDiameter) = 38.0f;
  st.cmptab(Component::kUhxRearConeCell, Cmptab::kUhxConeAllowance) = 1.0f;
  preparePass();
  UhxCaseState cs = caseState(7);
  uhxCasePropertySet(f, cs);
  uhxCaseConstants(f, cs);
  uhxTrialRigidities(f, cs);
  const std::size_t e = uhxConeElement(1, 2);
  EXPECT_FLOAT_EQ(uhxQuantities().cone.at(UhxCone::kHalfAngle).at(e), 30.0f);
  EXPECT_FLOAT_EQ(uhxQuantities().cone.at(UhxCone::kDiameter).at(e), 40.0f);
  EXPECT_FLOAT_EQ(uhxQuantities().cone.at(UhxCone::kAllowanceRear).at(e), 1.0f);
  EXPECT_TRUE(nearRel(cw(W::kChannelBeta), 0.498175));
}

TEST_F(UhxCaseConstants, SecondRunRequestsAndZeroedEdges) {
  f.secondRunOption = 2;
  struct Case {
    Real config;
    bool shell, channel;
  } cases[] = {{1.0f, true, true}, {2.0f, true, false}, {3.0f, true, false}, {4.0f, false, false}};
  for (const Case& c : cases) {
    f.a.configuration = c.config;
    f.secondRunRequest = {false, false};
    preparePass();
    runCase(7);
    EXPECT_EQ(f.secondRunRequest[0], c.shell) << c.config;
    EXPECT_EQ(f.secondRunRequest[1], c.channel) << c.config;
  }
  // Item 1654 not 2: no request.
  f.secondRunOption = 0;
  f.a.configuration = 1.0f;
  f.secondRunRequest = {false, false};
  runCase(7);
  EXPECT_FALSE(f.secondRunRequest[0] || f.secondRunRequest[1]);

  // The second full run: cases 1-4 lose the edge terms of the requested sides, and the
  // elastic-plastic factors stay 1.
  f.secondRunOption = 2;
  f.secondRunStarted = true;
  UhxCaseState cs = caseState(3);
  uhxCasePropertySet(f, cs);
  uhxCaseConstants(f, cs);
  cw(W::kShellFactor) = 0.5f;
  uhxTrialRigidities(f, cs);
  for (std::size_t w : {W::kShellBeta, W::kChannelBeta, W::kShellDelta, W::kChannelDelta, W::kShellEdgeK,
                        W::kChannelLambda})
    EXPECT_EQ(cw(w), 0.0f) << w;
  EXPECT_FLOAT_EQ(cw(W::kShellFactor), 1.0f);
  EXPECT_FLOAT_EQ(cw(W::kShellModulusStar), 28.0e6f);
  // Operating cases keep them.
  runCase(7);
  EXPECT_TRUE(nearRel(cw(W::kShellBeta), 0.378532));
  EXPECT_TRUE(nearRel(cw(W::kChannelDelta), 9.10714e-6));
}

TEST_F(UhxCaseConstants, ElasticPlasticFactors) {
  preparePass();
  struct Case {
    const char* what;
    Real facts, factc;
    double expectS, expectC;
  } cases[] = {
      {"reduced", 0.5f, 0.8f, 0.5, 0.8},
      {"capped at 1", 1.4f, 1.0f, 1.0, 1.0},
  };
  for (const Case& c : cases) {
    UhxCaseState cs = caseState(7);
    uhxCasePropertySet(f, cs);
    uhxCaseConstants(f, cs);
    cw(W::kShellFactor) = c.facts;
    cw(W::kChannelFactor) = c.factc;
    uhxTrialRigidities(f, cs);
    EXPECT_FLOAT_EQ(q(Q::kShellFactor, 7), c.facts) << c.what;  // as they came
    EXPECT_TRUE(nearRel(cw(W::kShellFactor), c.expectS)) << c.what;
    EXPECT_TRUE(nearRel(cw(W::kShellModulusStar), 28.0e6 * c.expectS)) << c.what;
    EXPECT_TRUE(nearRel(cw(W::kChannelModulusStar), 28.0e6 * c.expectC)) << c.what;
    EXPECT_TRUE(nearRel(q(Q::kChannelModulusStar, 7), 28.0e6 * c.expectC)) << c.what;
    // ks follows Es*; Ks, J and delta s keep the elastic Es.
    EXPECT_TRUE(nearRel(cw(W::kShellEdgeK), 818939.0 * c.expectS)) << c.what;
    EXPECT_TRUE(nearRel(cw(W::kShellStiffness), 1.43878e7)) << c.what;
    EXPECT_TRUE(nearRel(cw(W::kShellDelta), 9.10714e-6)) << c.what;
  }

  // Forced to 1: the tubesheet note mark of the side, a channel note limit reached in
  // configuration a, a shell note limit reached in configuration b.
  auto forced = [&](const char* what) {
    UhxCaseState cs = caseState(7);
    uhxCasePropertySet(f, cs);
    uhxCaseConstants(f, cs);
    cw(W::kShellFactor) = 0.5f;
    cw(W::kChannelFactor) = 0.5f;
    uhxTrialRigidities(f, cs);
    EXPECT_FLOAT_EQ(cw(W::kShellFactor), 1.0f) << what;
    EXPECT_FLOAT_EQ(cw(W::kChannelModulusStar), 28.0e6f) << what;
  };
  st.cmptab(Component::kUhxFrontThicknessCell, Cmptab::kTubesheetNoteMark) = 1.0f;
  forced("note mark");
  st.cmptab(Component::kUhxFrontThicknessCell, Cmptab::kTubesheetNoteMark) = 0.0f;
  f.mv.channelNoteLimit = 250.0f;  // below the channel design temperature 270 F
  UhxCaseState cs = caseState(7);
  uhxCaseConstants(f, cs);
  EXPECT_EQ(f.plasticityBar, 2);
  forced("channel note limit");
  f.plasticityBar = 0;
  f.a.configuration = 2.0f;
  f.mv.channelNoteLimit = 0.0f;
  f.mv.bandNoteLimit = 260.0f;  // not above the shell design temperature 260 F
  uhxCaseConstants(f, cs);
  EXPECT_EQ(f.plasticityBar, 2);
  forced("band note limit");
  f.plasticityBar = 0;
  f.mv.bandNoteLimit = 261.0f;
  uhxCaseConstants(f, cs);
  EXPECT_EQ(f.plasticityBar, 0);
}

}  // namespace
}  // namespace durno
