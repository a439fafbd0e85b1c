// The plate coefficients of a UHX-13 trial on the worked exchanger (see uhx_case_fixture.hpp):
// E*, nu*, Xa, F, Phi, the omega terms, the Kelvin coefficients, the case temperatures with
// the radial expansion pressures and gamma b, and what a second trial of the same case
// changes. Expected values worked by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "frame/layout/components.hpp"
#include "uhx/tubesheet_temperature.hpp"
#include "uhx_case_fixture.hpp"

namespace durno {
namespace {

namespace W = UhxCaseRecord;
namespace Q = UhxQty;
using test::nearRel;

class UhxPlateCoefficients : public test::UhxCaseFixture {};

TEST_F(UhxPlateCoefficients, WorkedExchanger) {
  preparePass();
  runCase(7);
  // mu* = 0.288747, h/p = 1.5/0.9375 = 1.6, triangular: E*/E = 0.280778, nu* = 0.346927,
  // E* = 28e6 x 0.280778 = 7.86179e6; (E*/E)(1 - 0.09)/(1 - 0.120358) = 0.290468.
  EXPECT_TRUE(nearRel(cw(W::kThicknessOverPitch), 1.6));
  EXPECT_TRUE(nearRel(cw(W::kEffectiveModulusRatio), 0.280778));
  EXPECT_TRUE(nearRel(cw(W::kEffectivePoisson), 0.346927));
  EXPECT_TRUE(nearRel(cw(W::kEffectiveModulus), 7.86179e6));
  EXPECT_TRUE(nearRel(cw(W::kModulusFactor), 0.290468));
  // Xa = [24 x 0.879642 x 800 x 28e6 x 0.065 x 0.685 x 196 / (7.86179e6 x 141 x 3.375)]^(1/4)
  //    = 1103.07^(1/4) = 5.76305.
  EXPECT_TRUE(nearRel(cw(W::kXa), 5.76305));
  // K = 31.5/28 = 1.125; F = 0.653073/7.86179e6 x (1.51034e8 + 28e6 ln 1.125) = 12.8202;
  // Phi = 1.346927 F = 17.2679.
  EXPECT_TRUE(nearRel(cw(W::kDiameterRatio), 1.125));
  EXPECT_TRUE(nearRel(cw(W::kCoefficientF), 12.8202));
  EXPECT_TRUE(nearRel(cw(W::kPhi), 17.2679));
  EXPECT_TRUE(nearRel(q(Q::kF, 7), 12.8202));
  EXPECT_TRUE(nearRel(q(Q::kPhiFirst, 7), 17.2679));
  // 2/(E h^3) [2 x 0.378532 x 0.421875 x 28e6 x 15 x 1.728996 / 0.91] = 2.11640e-8 x 2.54870e8
  // = 5.39407, (lambda s + lambda c)/E.
  EXPECT_TRUE(nearRel(cw(W::kLambdaSum), 5.39407));
  EXPECT_TRUE(nearRel(q(Q::kLambdaSum, 7), 5.39407));
  // omega s/ao^2 = 0.143286 x 0.5625 x 1.229956 x 1.567798 / 5.46 x 0.85 = 0.0241954;
  // omega* s/ao^2 = 0.147959 x 0.0714286 / 4 - 0.0241954 = -0.0215533, and the channel's alike.
  EXPECT_TRUE(nearRel(cw(W::kOmegaShell), 0.0241954, 2e-4));
  EXPECT_TRUE(nearRel(cw(W::kOmegaChannel), 0.0241954, 2e-4));
  EXPECT_TRUE(nearRel(cw(W::kOmegaStarShell), -0.0215533, 2e-4));
  EXPECT_TRUE(nearRel(cw(W::kOmegaStarChannel), -0.0215533, 2e-4));
  // Kelvin functions at Xa with nu*: psi1, psi2, Za and the Z coefficients.
  EXPECT_TRUE(nearRel(cw(W::kPsi1), -5.16551));
  EXPECT_TRUE(nearRel(cw(W::kPsi2), -7.56256));
  EXPECT_TRUE(nearRel(cw(W::kZa), 60.1513));
  EXPECT_TRUE(nearRel(cw(W::kZd), 0.00787702));
  EXPECT_TRUE(nearRel(cw(W::kZv), 0.0304804));
  EXPECT_TRUE(nearRel(cw(W::kZw), 0.0304804));
  EXPECT_TRUE(nearRel(cw(W::kZm), 0.251970));
  // Zw + (rho s - 1) Zm = 0.0304804 + 0.0714286 x 0.251970 = 0.0484783; Zd + 0.0714286 Zv = 0.0100542.
  EXPECT_TRUE(nearRel(cw(W::kZwRho), 0.0484783));
  EXPECT_TRUE(nearRel(cw(W::kZdRho), 0.0100542));
  // Q1 = (0.0714286 - 17.2679 x 0.0304804)/(1 + 17.2679 x 0.251970) = -0.0850129;
  // QZ1 = (Zd + Q1 Zw) 1103.07/2 = 2.91535; QZ2 = (Zv + Q1 Zm) 1103.07/2 = 4.99681;
  // U = 0.0484783 x 1103.07 / 5.35099 = 9.99363.
  EXPECT_TRUE(nearRel(cw(W::kQ1), -0.0850129));
  EXPECT_TRUE(nearRel(cw(W::kQZ1), 2.91535));
  EXPECT_TRUE(nearRel(cw(W::kQZ2), 4.99681));
  EXPECT_TRUE(nearRel(cw(W::kCoefficientU), 9.99363));
  EXPECT_TRUE(nearRel(q(Q::kQ1First, 7), -0.0850129));
  EXPECT_TRUE(nearRel(q(Q::kUFirst, 7), 9.99363));
  EXPECT_TRUE(nearRel(q(Q::kQZ2, 7), 4.99681));
  // omega s = rho s ks beta s delta s (1 + h beta s) = 1.0714286 x 818,939 x 0.378532 x 9.10714e-6
  // x 1.567798 = 4.74231; omega* s = 196 x 0.00264213 - 4.74231 = -4.22445.
  EXPECT_TRUE(nearRel(cw(W::kOmegaS), 4.74231));
  EXPECT_TRUE(nearRel(cw(W::kOmegaC), 4.74231));
  EXPECT_TRUE(nearRel(cw(W::kOmegaStarS), -4.22445, 2e-4));
  EXPECT_TRUE(nearRel(cw(W::kOmegaStarC), -4.22445, 2e-4));
  EXPECT_TRUE(nearRel(q(Q::kOmegaStarC, 7), -4.22445, 2e-4));
  // Configuration a: gamma b 0; the radial option off: no radial pressures.
  EXPECT_EQ(cw(W::kGammaB), 0.0f);
  EXPECT_EQ(cw(W::kPressureStarShell), 0.0f);
  EXPECT_EQ(cw(W::kPressureStarChannel), 0.0f);
  // Case 7 at Tm = (150 + 200)/2 = 175: S = 20,000, tau max = min(16,000, 0.533 x 30,000) = 15,990.
  EXPECT_FLOAT_EQ(cw(W::kTubesheetMetalTemperature), 175.0f);
  EXPECT_FLOAT_EQ(cw(W::kTubesheetAllowable), 20000.0f);
  EXPECT_FLOAT_EQ(cw(W::kShearAllowable), 15990.0f);
}

TEST_F(UhxPlateCoefficients, SecondTrialChangesItsOwnValuesOnly) {
  preparePass();
  UhxCaseState cs = runCase(7);
  const std::size_t kept[] = {Q::kOmegaS, Q::kOmegaStarS, Q::kOmegaC, Q::kOmegaStarC, Q::kFFirst, Q::kPhiFirst,
                              Q::kQ1First, Q::kQZ1First, Q::kQZ2First, Q::kUFirst, Q::kShellEdgeKFirst};
  Real before[std::size(kept)];
  for (std::size_t i = 0; i < std::size(kept); ++i) before[i] = q(kept[i], 7);
  const Real q1 = cw(W::kQ1), qz1 = cw(W::kQZ1), qz2 = cw(W::kQZ2), u = cw(W::kCoefficientU);
  const Real omegaS = cw(W::kOmegaS);

  // The shell rerun with Es* = 0.5 Es: lambda s halves, so
  // F = 12.8202 - 0.653073/7.86179e6 x 3.775845e7 = 9.68365, Phi = 1.346927 F = 13.0432, and the
  // shell half of (lambda s + lambda c)/E halves: 0.75 x 5.39407 = 4.04555.
  cs.shellRerun = true;
  cs.trial = 2;
  cw(W::kShellFactor) = 0.5f;
  uhxTrialRigidities(f, cs);
  uhxEffectiveConstants(f, cs);
  EXPECT_TRUE(nearRel(cw(W::kShellModulusStar), 14.0e6));
  EXPECT_TRUE(nearRel(q(Q::kF, 7), 9.68365));
  EXPECT_TRUE(nearRel(q(Q::kPhi, 7), 13.0432));
  EXPECT_TRUE(nearRel(q(Q::kLambdaSum, 7), 4.04555));
  EXPECT_NE(q(Q::kQ1, 7), q1);
  EXPECT_NE(q(Q::kQZ1, 7), qz1);
  EXPECT_NE(q(Q::kQZ2, 7), qz2);
  EXPECT_NE(q(Q::kU, 7), u);
  for (std::size_t i = 0; i < std::size(kept); ++i) EXPECT_EQ(q(kept[i], 7), before[i]) << kept[i];
  EXPECT_EQ(cw(W::kOmegaS), omegaS);
  EXPECT_TRUE(nearRel(q(Q::kShellEdgeK, 7), 409469.5));
}

TEST_F(UhxPlateCoefficients, RadialExpansionPressures) {
  // Entered T' = 180 F (item 138), T's = 150 F, T'c = 200 F; every alpha 6.5e-6;
  // Es* ts/as = Ec* tc/ac = 28e6 x 0.75/15 = 1.4e6.
  st.inpval(Inpval::kUhxFaceTemperature) = 180.0f;
  cw(W::kTubesheetFaceTemperature) = 180.0f;
  struct Case {
    const char* what;
    Real config;
    I64 option;
    UhxLoadCase n;
    double tStar, tsStar, tcStar, pc, ps;
  } cases[] = {
      // a: T* = (180 + 150 + 200)/3 = 176.667, T*s = 163.333, T*c = 188.333;
      // P*c = 1.4e6 x 6.5e-6 x (188.333 - 176.667) = 106.167; P*s = 9.1 x (163.333 - 176.667) = -121.333.
      {"a, case 7", 1.0f, 2, 7, 176.667, 163.333, 188.333, 106.167, -121.333},
      // b: T* = 165, T*s = 157.5: P*s = 9.1 x (157.5 - 165) = -68.25; no channel pressure.
      {"b, case 7", 2.0f, 2, 7, 165.0, 157.5, 182.5, 0.0, -68.25},
      // d: T* = T'; neither.
      {"d, case 7", 4.0f, 2, 7, 180.0, 165.0, 190.0, 0.0, 0.0},
      {"a, case 3", 1.0f, 2, 3, 176.667, 163.333, 188.333, 0.0, 0.0},
      {"a, option 1", 1.0f, 1, 7, 176.667, 163.333, 188.333, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    f.a.configuration = c.config;
    f.radialOption = c.option;
    preparePass();
    runCase(c.n);
    EXPECT_TRUE(nearRel(cw(W::kTemperatureStar), c.tStar)) << c.what;
    EXPECT_TRUE(nearRel(cw(W::kShellTemperatureStar), c.tsStar)) << c.what;
    EXPECT_TRUE(nearRel(cw(W::kChannelTemperatureStar), c.tcStar)) << c.what;
    EXPECT_TRUE(nearRel(cw(W::kPressureStarChannel), c.pc, 3e-4)) << c.what;
    EXPECT_TRUE(nearRel(cw(W::kPressureStarShell), c.ps, 3e-4)) << c.what;
    EXPECT_TRUE(nearRel(q(Q::kPStarChannel, c.n), c.pc, 3e-4)) << c.what;
    EXPECT_TRUE(nearRel(q(Q::kPStarShell, c.n), c.ps, 3e-4)) << c.what;
    EXPECT_FLOAT_EQ(cw(W::kTubesheetFaceTemperature), 180.0f) << c.what;  // item 138 keeps T'
  }
}

TEST_F(UhxPlateCoefficients, GammaBByConfiguration) {
  st.cmptab(Component::kUhxFrontSecondGasketCell, Cmptab::kUhxSecondGasketDiameter) = 33.0f;
  st.cmptab(Component::kUhxFrontGasketCell, Cmptab::kUhxGasketPresent) = 1.0f;
  st.cmptab(Component::kUhxShellGasketCell, Cmptab::kUhxShellGasketDiameter) = 31.0f;
  // Gc = 32, C = 34, G1 = 33, Gs = 31, Do = 28.
  const struct {
    Real config;
    double lever;
  } cases[] = {{1.0f, 0.0}, {2.0f, -2.0 / 28.0}, {3.0f, -1.0 / 28.0}, {4.0f, 1.0 / 28.0}};
  for (const auto& c : cases) {
    f.a.configuration = c.config;
    preparePass();
    runCase(7);
    if (c.lever == 0.0) {
      EXPECT_EQ(cw(W::kGammaB), 0.0f);
    } else {
      EXPECT_TRUE(nearRel(cw(W::kGammaB), c.lever)) << c.config;
    }
  }
}

TEST_F(UhxPlateCoefficients, CaseTemperaturesAndAllowables) {
  preparePass();
  // Operating case without fluid temperatures: UHXTEMP gives tface = tmean = 0, so word 207 and
  // T' keep their values.
  runCase(8, 0.0f, 0.0f);
  EXPECT_FLOAT_EQ(cw(W::kTubesheetMetalTemperature), 196.9f);
  EXPECT_FLOAT_EQ(cw(W::kTubesheetFaceTemperature), 196.9f);
  // S and Sy are asked at Tm = 175 F in case 7.
  fake.calls.clear();
  runCase(7);
  bool askedAtTm = false;
  for (const test::PropCall& c : fake.calls)
    if (c.code == 5 && c.material == kSheet && c.temperature == 175.0f) askedAtTm = true;
  EXPECT_TRUE(askedAtTm);
  // Item 156 = 2: S at the design temperature (word 178) and the entered yield: without one
  // tau max = 0.8 x 20,000; with 25,000 psi entered, min(16,000, 13,325).
  f.propertySwitch = true;
  cw(W::kAllowableAtDesign) = 18000.0f;
  runCase(7);
  EXPECT_FLOAT_EQ(cw(W::kTubesheetAllowable), 18000.0f);
  EXPECT_FLOAT_EQ(cw(W::kShearAllowable), 14400.0f);
  uhxSideInput().enteredTubesheetYield[0] = 25000.0f;
  runCase(7);
  EXPECT_FLOAT_EQ(cw(W::kShearAllowable), 13325.0f);
  // A design case keeps the set's allowable.
  f.propertySwitch = false;
  runCase(2);
  EXPECT_FLOAT_EQ(cw(W::kTubesheetAllowable), 20000.0f);

  // With both film coefficients the fin model gives a face temperature: it becomes T', and
  // alpha' is the entered 7.0e-6.
  st.inpval(Inpval::kShellFilmCoefficient) = 100.0f;
  st.inpval(Inpval::kTubeFilmCoefficient) = 200.0f;
  st.inpval(Inpval::kUhxTubesheetExpansion) = 7.0f;
  st.cmptab(Component::kTubes, Cmptab::kOutsideDiameter) = 0.75f;
  st.cmptab(Component::kTubes, Cmptab::kThickness) = 0.065f;
  st.cmptab(Component::kTubes, Cmptab::kTubePitch) = 0.9375f;
  runCase(7);
  const Real face = uhxTmet()(UhxTmet::kBmax);
  ASSERT_GT(face, 150.0f);
  EXPECT_FLOAT_EQ(cw(W::kTubesheetFaceTemperature), face);
  EXPECT_FLOAT_EQ(cw(W::kAlphaPrime), 7.0e-6f);
}

TEST_F(UhxPlateCoefficients, ConicalChannelOmega) {
  st.cmptab(Component::kChannel, Cmptab::kPartType) = static_cast<Real>(Cmptab::kUhxConeChannelPart);
  st.cmptab(Component::kUhxFrontConeAngleCell, Cmptab::kUhxChannelConeHalfAngle) = 30.0f;
  st.cmptab(Component::kUhxFrontConeCell, Cmptab::kUhxConeDiameter) = 40.0f;
  st.cmptab(Component::kUhxFrontConeCell, Cmptab::kUhxConeThickness) = 0.75f;
  preparePass();
  runCase(7);
  // omega c = rho c kc beta c [delta c (K1 + K3 h beta c) - Kd (K2/beta c + K4 h/2)]
  //         = 1.0714286 x 1.07778e6 x 0.498175 x [-2.41996e-5 x 0.319963 + 1.36366e-5 x 0.353609]
  //         = 575,280 x (-7.74298e-6 + 4.82203e-6) = -1.68037.
  EXPECT_TRUE(nearRel(cw(W::kOmegaC), -1.68037, 2e-3));
  // omega* c = 196 x 0.00264213 + 1.68037 = 2.19823.
  EXPECT_TRUE(nearRel(cw(W::kOmegaStarC), 2.19823, 2e-3));
}

TEST_F(UhxPlateCoefficients, NoUndefinedValues) {
  // Input that makes the formulas undefined leaves finite words (0 with a trace line): a
  // Poisson ratio of 1 entered for the shell, a tube length shorter than the two tubesheets,
  // no tubesheet diameter (ln K).
  struct Case {
    const char* what;
    Real shellPoisson, thickness, diameter;
  } cases[] = {{"nu s = 1", 1.0f, 1.5f, 31.5f}, {"L < 0", 0.0f, 80.0f, 31.5f}, {"A = 0", 0.0f, 1.5f, 0.0f}};
  for (const Case& c : cases) {
    st.inpval(Inpval::kUhxShellPoisson) = c.shellPoisson;
    preparePass();
    cw(W::kTubesheetDiameter) = c.diameter;
    UhxCaseState cs = caseState(7);
    cs.h = c.thickness;
    uhxCasePropertySet(f, cs);
    uhxCaseConstants(f, cs);
    uhxTrialRigidities(f, cs);
    uhxEffectiveConstants(f, cs);
    for (std::size_t k = 1; k <= Uhx::kRecordWords; ++k) ASSERT_TRUE(std::isfinite(cw(k))) << c.what << " word " << k;
    for (std::size_t k = 0; k < UhxQty::kCount; ++k)
      ASSERT_TRUE(std::isfinite(q(k, 7))) << c.what << " quantity " << k;
    EXPECT_TRUE(test::traceHas("not formed")) << c.what;
  }
}

}  // namespace
}  // namespace durno
