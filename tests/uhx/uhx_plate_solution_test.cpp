// The UHX-13 plate solution of a loading case on the worked exchanger (uhx_worked_case.hpp):
// the effective pressure and edge terms, the radial search, the tubesheet bending and shear with
// their required thicknesses and flags, the tube stresses and buckling. The expected values are
// worked by hand from the UHX-13 formulas; the working is shown beside each table.
#include <gtest/gtest.h>

#include <cmath>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "tubesheets/tube_joints.hpp"
#include "uhx/tubesheet_stresses.hpp"
#include "uhx/uhx_analysis.hpp"
#include "uhx/uhx_frame.hpp"
#include "uhx_worked_case.hpp"

namespace durno {
namespace {

namespace W = UhxCaseRecord;
namespace Q = UhxQty;

class UhxPlateSolutionTest : public ::testing::Test {
 protected:
  ScopedEngineState scoped;
  EngineState& st = scoped.state();
  UhxFrame f;

  UhxPlateSolutionTest() { test::setWorkedExchangerWords(f); }
  Real& cw(std::size_t k) { return st.calcwork(k); }
  Real qv(std::size_t k, const UhxCaseState& cs) {
    return uhxQuantities().at(k, cs.pass, cs.loadCase, cs.side, cs.condition);
  }
  I64 flag(std::size_t check, const UhxCaseState& cs) { return uhxCheckFlags().at(check, cs.loadCase, cs.condition); }
  // The three steps of a trial in the analysis's order.
  UhxTrialEnd runTrial(UhxCaseState& cs) {
    uhxEffectivePressure(f, cs);
    const UhxTrialEnd end = uhxTubesheetStresses(f, cs);
    if (end == UhxTrialEnd::kGoOn) uhxTubeStresses(f, cs);
    return end;
  }
};

// Relative comparison to 1e-4 (single-precision chain against four- and five-figure hand values).
::testing::AssertionResult near(Real got, double want, double rel = 1.0e-4) {
  const double tol = std::max(std::fabs(want) * rel, 1.0e-6);
  if (std::fabs(static_cast<double>(got) - want) <= tol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << got << " differs from " << want;
}

// Per case: J Ks,t = 0.647459; QZ1 + (rho s - 1) QZ2 = 2.91535 + 0.0714286 x 4.99681 = 3.27227;
// Pe factor = 0.647459/(1 + 0.647459 x 3.27227) = 0.207610.
// P't = [0.607755 + 2 x 0.392245 x 0.3 + 1/0.647459] Pt = 2.387601 Pt (716.28 at 300 psi).
// P's = [0.426020 + 2 x 0.573980 x 0.3 + (2/0.647459)(30/28)^2 x 0.3 - 0.147959/0.647459] Ps
//     = 1.605694 Ps (240.854 at 150 psi).
// Prim = -U/ao^2 (omega*s Ps - omega*c Pt) = 0.0509879 x 4.22445 (Ps - Pt) = 0.215396 (Ps - Pt).
// P gamma (cases 5-13) = 800 x 27,777.5 x 0.045825/(pi 196) = 1,653.79 psi.
// Q2 = (omega*s Ps - omega*c Pt)/(1 + Phi Zm) = -4.22445 (Ps - Pt)/5.35099 = -0.789470 (Ps - Pt).
// Q3 = Q1 + 2 Q2/(Pe ao^2). Case 1: -0.0850129 + 473.682/(-162.121 x 196) = -0.0999199.
TEST_F(UhxPlateSolutionTest, EffectivePressureOfTheLoadingCases) {
  struct Case {
    UhxLoadCase n;
    double psPrime, ptPrime, prim, pGamma, pe, q2, q3;
  } cases[] = {
      {1, 0.0, 716.28, -64.6187, 0.0, -162.121, 236.841, -0.0999199},
      {2, 240.855, 0.0, 32.3094, 0.0, 56.7111, -118.420, -0.106320},
      {3, 240.855, 716.28, -32.3094, 0.0, -105.410, 118.420, -0.0964765},
      {4, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
      {5, 0.0, 716.28, -64.6187, 1653.79, 181.218, 236.841, -0.0850129 + 473.682 / (181.218 * 196.0)},
      {6, 240.855, 0.0, 32.3094, 1653.79, 400.050, -118.420, -0.0880335},
      {7, 240.855, 716.28, -32.3094, 1653.79, 237.930, 118.420, -0.0799342},
      {8, 0.0, 0.0, 0.0, 1653.79, 343.339, 0.0, -0.0850129},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    UhxCaseState cs = test::workedCase(c.n);
    uhxEffectivePressure(f, cs);
    EXPECT_TRUE(near(cw(W::kPsPrime), c.psPrime));
    EXPECT_TRUE(near(cw(W::kPtPrime), c.ptPrime));
    EXPECT_TRUE(near(cw(W::kPrim), c.prim));
    EXPECT_TRUE(near(cw(W::kPGamma), c.pGamma));
    EXPECT_TRUE(near(cw(W::kEffectivePressure), c.pe));
    EXPECT_TRUE(near(cw(W::kQ2), c.q2));
    EXPECT_TRUE(near(cw(W::kQ3), c.q3));
    // Configuration a: no bolt load, no PW.
    EXPECT_EQ(cs.boltLoad, 0.0f);
    EXPECT_EQ(cw(W::kPW), 0.0f);
    // 3.2 S mu h/Do = 3.2 x 20,000 x 0.2 x 1.5/28 = 685.71 psi: |Pe| stays below, D tau = Do.
    EXPECT_TRUE(near(cw(W::kShearLimitPressure), 685.714));
    EXPECT_EQ(uhxCaseSearch().shearDiameter, 28.0f);
    // The quantity arrays, with the first-trial copies.
    EXPECT_EQ(qv(Q::kPe, cs), cw(W::kEffectivePressure));
    EXPECT_EQ(qv(Q::kPeFirst, cs), cw(W::kEffectivePressure));
    EXPECT_EQ(qv(Q::kPrimFirst, cs), cw(W::kPrim));
    EXPECT_EQ(qv(Q::kQ2First, cs), cw(W::kQ2));
    EXPECT_EQ(qv(Q::kQ3First, cs), cw(W::kQ3));
    EXPECT_EQ(qv(Q::kPsPrime, cs), cw(W::kPsPrime));
    EXPECT_EQ(qv(Q::kPGamma, cs), cw(W::kPGamma));
  }
}

// A later trial keeps the first-trial copies: only the current-trial quantities change.
TEST_F(UhxPlateSolutionTest, LaterTrialKeepsTheElasticCopies) {
  UhxCaseState cs = test::workedCase(3);
  uhxEffectivePressure(f, cs);
  cs.trial = 2;
  cs.shellRerun = true;
  cw(W::kQZ1) = 3.5f;  // a rerun with a reduced shell modulus changes the plate coefficients
  uhxEffectivePressure(f, cs);
  EXPECT_TRUE(near(qv(Q::kPeFirst, cs), -105.410));
  EXPECT_NE(qv(Q::kPe, cs), qv(Q::kPeFirst, cs));
  EXPECT_TRUE(near(qv(Q::kQ3First, cs), -0.0964765));
}

// With a joint Kj = 1.0e6 lb/in: J = 0.06499, J Ks,t = 0.0420784, Dj = 36 in. Case 2:
// P's = [1.834217 - 0.147959/0.0420784 - 0.93501/(2 x 0.0420784) x (36^2 - 30^2)/28^2] x 150
//     = [1.834217 - 3.51627 - 11.1103 x 0.505102] x 150 = -1,094.1 psi;
// Pe = 0.0420784/(1 + 0.0420784 x 3.27227) x (-1,094.1 + 32.31) = 0.0369857 x -1,061.8 = -39.27.
TEST_F(UhxPlateSolutionTest, JointTermsOfPsPrime) {
  cw(W::kJointRatio) = 0.06499f;
  cw(W::kJointDiameter) = 36.0f;
  UhxCaseState cs = test::workedCase(2);
  uhxEffectivePressure(f, cs);
  EXPECT_TRUE(near(cw(W::kPsPrime), -1094.08, 2e-4));
  EXPECT_TRUE(near(cw(W::kEffectivePressure), -39.27, 3e-4));
}

// The three-part shell element takes its equivalent Poisson's ratio into P's (an entered ratio
// wins): with nu s = 0.25, P's = [1.605694 - 3.546073 x 0.05] x 150 = 214.259 psi.
TEST_F(UhxPlateSolutionTest, ShellElementPoissonInPsPrime) {
  st.cmptab(Component::kTubeSide, Cmptab::kUhxShellElementSelector) = 1.0f;
  st.cmptab(Component::kShell, Cmptab::kPartType) = 60.0f;
  st.uhxelem(36) = 0.25f;
  UhxCaseState cs = test::workedCase(2);
  uhxEffectivePressure(f, cs);
  EXPECT_TRUE(near(cw(W::kPsPrime), 214.259));
  st.inpval(Inpval::kUhxShellPoisson) = 0.3f;
  uhxEffectivePressure(f, cs);
  EXPECT_TRUE(near(cw(W::kPsPrime), 240.855));
}

// The joint's own Pe in condition 2 (joint part 91 at component 117, rule 2 at component 119):
// Pe = [1 - (rho s^2 + Dj^2/Do^2)/2] Ps - Pt = [1 - (1.147959 + 1.653061)/2] x 150 - Pt
//    = -60.08 psi in case 2 and -360.08 psi in case 3.
TEST_F(UhxPlateSolutionTest, ExpansionJointSpecialPe) {
  st.cmptab(Component::kExpansionJoint, Cmptab::kPartType) = 91.0f;
  st.cmptab(Component::kExpansionJoint, Cmptab::kMaterial) = 5.0f;
  st.cmptab(Component::kUhxSpecialJointCell, Cmptab::kUhxSpecialJointRule) = 2.0f;
  cw(W::kJointDiameter) = 36.0f;
  cw(W::kJointRatio) = 0.06499f;
  UhxQuantities& qty = uhxQuantities();
  struct Case {
    UhxLoadCase n;
    UhxCondition c;
    int trial;
    bool special;
    double pe;
  } cases[] = {
      {2, 2, 1, true, -60.0765},
      {3, 2, 1, true, -360.077},
      {2, 1, 1, false, 0.0},  // condition 1 never takes it
      {6, 2, 1, false, 0.0},  // nor an operating case
      {3, 2, 2, false, 0.0},  // nor a later trial
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n * 100 + c.c * 10 + c.trial);
    qty.specialPe.fill(0.0f);
    UhxCaseState cs = test::workedCase(c.n);
    cs.condition = c.c;
    cs.trial = c.trial;
    uhxEffectivePressure(f, cs);
    const Real stored = qty.specialPe.at(uhxElement(cs.pass, cs.loadCase, cs.side, cs.condition));
    if (c.special) {
      EXPECT_TRUE(near(cw(W::kEffectivePressure), c.pe));
      EXPECT_TRUE(near(stored, c.pe));
      EXPECT_EQ(qv(Q::kPe, cs), cw(W::kEffectivePressure));
    } else {
      EXPECT_EQ(stored, 0.0f);
      EXPECT_NE(cw(W::kEffectivePressure), 0.0f);
    }
  }
}

// Radial-expansion option 2 with P*s = 100 psi: radial term = U/ao^2 omega s P*s
// = 0.0509879 x 474.231 = 24.1800 psi, added to the bracket of Pe, and it replaces even the
// joint's own Pe in quantity 11 (the special value stays in its own array). Case 2, condition 2:
// bracket = 240.855 + 32.3094 = 273.164; Pe = 0.207610 x (273.164 + 24.180) = 61.731 psi.
// Q2 = (-633.668 - 474.231)/5.35099 = -207.045 psi.
TEST_F(UhxPlateSolutionTest, RadialExpansionOptionTwo) {
  st.cmptab(Component::kExpansionJoint, Cmptab::kPartType) = 91.0f;
  st.cmptab(Component::kExpansionJoint, Cmptab::kMaterial) = 5.0f;
  st.cmptab(Component::kUhxSpecialJointCell, Cmptab::kUhxSpecialJointRule) = 2.0f;
  cw(W::kPressureStarShell) = 100.0f;
  cw(W::kJointDiameter) = 36.0f;
  f.radialOption = 2;
  UhxCaseState cs = test::workedCase(2);
  cs.condition = 2;
  uhxEffectivePressure(f, cs);
  EXPECT_TRUE(near(cw(W::kRadialTerm), 24.1800));
  EXPECT_TRUE(near(qv(Q::kRadialTerm, cs), 24.1800));
  EXPECT_TRUE(near(cw(W::kEffectivePressure), 61.731));
  EXPECT_TRUE(near(qv(Q::kPe, cs), 61.731));
  EXPECT_TRUE(near(uhxQuantities().specialPe.at(uhxElement(1, 2, 1, 2)), -60.0765));
  EXPECT_TRUE(near(cw(W::kQ2), -207.045));
  // A later trial keeps the first-trial radial term.
  cw(W::kPressureStarShell) = 0.0f;
  cs.trial = 2;
  uhxEffectivePressure(f, cs);
  EXPECT_TRUE(near(cw(W::kRadialTerm), 24.1800));
  // Option 1 or less: no radial term.
  f.radialOption = 1;
  uhxEffectivePressure(f, cs);
  EXPECT_EQ(cw(W::kRadialTerm), 0.0f);
}

// W* and PW: PW = -U gamma b W*/(2 pi ao^2) = -9.99363 x 0.1 W*/1,231.504 = -8.11500e-4 W*.
TEST_F(UhxPlateSolutionTest, BoltLoadOfTheCase) {
  cw(W::kGammaB) = 0.1f;
  f.geo.operatingFlangeLoad = 100000.0f;
  f.geo.seatingFlangeLoad = 60000.0f;
  struct Case {
    Real config;
    Real source;  // input item 296
    UhxLoadCase n;
    Real w;
  } cases[] = {
      {2, 0, 1, 100000}, {2, 0, 2, 0},     {3, 0, 2, 0},     {2, 1, 2, 100000},
      {4, 0, 2, 100000}, {2, 0, 6, 60000}, {1, 1, 1, 0},     {1, 0, 6, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.config * 100 + c.n);
    f.a.configuration = c.config;
    st.inpval(Inpval::kUhxFlangeLoadSource) = c.source;
    UhxCaseState cs = test::workedCase(c.n);
    uhxEffectivePressure(f, cs);
    EXPECT_EQ(cs.boltLoad, c.w);
    EXPECT_EQ(uhxBoltLoads().at(c.n, 1), c.w);
    EXPECT_TRUE(near(cw(W::kPW), -8.11500e-4 * c.w));
  }
}

// The search of case 1: |Fm| is largest at the rim, Fm(Xa) = Q3/2, and there Qm = 1, Qv = 0,
// FQ = 1, Ft = Ft,o; item 1030 = 1 evaluates only x = Xa and gives the same extremes.
TEST_F(UhxPlateSolutionTest, RadialSearchAtTheRim) {
  for (const Real points : {0.0f, 1.0f}) {
    SCOPED_TRACE(points);
    st.inpval(Inpval::kUhxRadialPoints) = points;
    UhxCaseState cs = test::workedCase(1);
    runTrial(cs);
    EXPECT_EQ(st.cmptab(Component::kUhxTubeSideSheetCell, Cmptab::kUhxRadialPointsEcho), points == 0.0f ? 50.0f : 1.0f);
    EXPECT_TRUE(near(cw(W::kFm), 0.0999199 / 2.0, 2e-4));
    EXPECT_TRUE(near(cw(W::kFmSigned), -0.0999199 / 2.0, 2e-4));
    EXPECT_TRUE(near(cw(W::kFmRadius), 5.76305));
    EXPECT_TRUE(near(cw(W::kQmAtFm), 1.0));
    EXPECT_NEAR(cw(W::kQvAtFm), 0.0f, 1e-5f);
    EXPECT_TRUE(near(cw(W::kFQ), 1.0));
    EXPECT_TRUE(near(cw(W::kFQRadius), 5.76305));
    EXPECT_TRUE(near(uhxCaseSearch().tubeForceMax, cw(W::kTubeForceOuter), 2e-4));
  }
  // Word 77 = |Q3|/2 in the other cases.
  const struct {
    UhxLoadCase n;
    double fm;
  } cases[] = {{2, 0.0531602}, {3, 0.0482382}, {6, 0.0440167}, {7, 0.0399671}};
  st.inpval(Inpval::kUhxRadialPoints) = 0.0f;
  for (const auto& c : cases) {
    UhxCaseState cs = test::workedCase(c.n);
    runTrial(cs);
    EXPECT_TRUE(near(cw(W::kFm), c.fm, 2e-4)) << c.n;
  }
}

// Search extremes over the points: Ft,min inside the plate (case 1: -0.3130 at some x < Xa),
// the smallest and largest sigma t, and no search at all when Pe = 0 (case 4).
TEST_F(UhxPlateSolutionTest, RadialSearchExtremes) {
  UhxCaseState cs = test::workedCase(1);
  runTrial(cs);
  const UhxCaseSearch& kept = uhxCaseSearch();
  EXPECT_TRUE(near(kept.tubeForceMin, -0.3130, 1e-3));
  EXPECT_LT(kept.radiusAtForceMin, 5.76305f);
  EXPECT_LE(cw(W::kSmallestTubeStress), cw(W::kLargestTubeStress));
  EXPECT_TRUE(near(cw(W::kLargestTubeStress), 1373.9, 2e-4));

  UhxCaseState c4 = test::workedCase(4);
  runTrial(c4);
  for (std::size_t k : {W::kFm, W::kFmRadius, W::kFQ, W::kFQRadius, W::kSmallestTubeStress, W::kLargestTubeStress})
    EXPECT_EQ(cw(k), 0.0f) << k;
  EXPECT_EQ(uhxCaseSearch().tubeForceMin, 0.0f);
  // Pe = 0: sigma = 6 Q2/(mu* (h - hg')^2) = 0, tau = 0, both bending thicknesses hg' = 0.
  EXPECT_EQ(cw(W::kBendingStress), 0.0f);
  EXPECT_EQ(cw(W::kShearStress), 0.0f);
  EXPECT_EQ(qv(Q::kRequiredBending, c4), 0.0f);
  EXPECT_EQ(qv(Q::kRequiredBending2S, c4), 0.0f);
}

// Item 1108 = 2: no tube stress at the points (the extremes of sigma t stay 0).
TEST_F(UhxPlateSolutionTest, TubeStressAtThePointsSwitchedOff) {
  st.inpval(Inpval::kUhxTubeStressOff) = 2.0f;
  UhxCaseState cs = test::workedCase(1);
  runTrial(cs);
  EXPECT_EQ(cw(W::kSmallestTubeStress), 0.0f);
  EXPECT_EQ(cw(W::kLargestTubeStress), 0.0f);
  EXPECT_NE(uhxCaseSearch().tubeForceMin, 0.0f);
}

// Bending and shear of the worked cases.
// sigma = 1.5 Fm/mu* (2 ao/(h - hg'))^2 Pe = 1.5 x 0.04996/0.288747 x 348.444 x -162.121
//       = -14,661 psi (case 1); tau = 1/(4 mu) (Do/h) Pe = 1.25 x 18.6667 x Pe = 23.3333 Pe.
// h bending = 2 ao/sqrt(S' mu*/(1.5 |Fm| |Pe|)): case 1 28/sqrt(30,000 x 0.288747/12.1492)
//           = 1.04861 in; h shear = Do |Pe|/(4 mu tau max) = 28 |Pe|/12,800.
TEST_F(UhxPlateSolutionTest, BendingAndShearOfTheWorkedCases) {
  struct Case {
    UhxLoadCase n;
    double sigma, allowable, tau, hBend, hShear;
  } cases[] = {
      {1, -14661.2, 30000, -3782.8, 1.04861, 0.35464}, {2, 5457.1, 30000, 1323.3, 0.63975, 0.12406},
      {3, -9204.1, 30000, -2459.6, 0.83085, 0.23058},  {6, 31874.3, 60000, 9334.5, 1.09329, 0.87511},
      {7, 17213.1, 60000, 5551.7, 0.80343, 0.52047},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    UhxCaseState cs = test::workedCase(c.n);
    EXPECT_EQ(runTrial(cs), UhxTrialEnd::kGoOn);
    EXPECT_TRUE(near(cw(W::kBendingStress), c.sigma, 2e-4));
    EXPECT_EQ(cw(W::kBendingAllowable), c.allowable);
    EXPECT_EQ(cw(W::kBendingAllowableMarker), c.n <= 4 ? 1.5f : 3.0f);
    EXPECT_EQ(cw(W::kTubeAllowableFactor), c.n <= 4 ? 1.0f : 2.0f);
    EXPECT_TRUE(near(cw(W::kShearStress), c.tau, 2e-4));
    EXPECT_TRUE(near(cw(W::kPlainShear), c.tau, 2e-4));
    EXPECT_TRUE(near(qv(Q::kRequiredBending, cs), c.hBend, 2e-4));
    EXPECT_TRUE(near(qv(Q::kRequiredBendingFirst, cs), c.hBend, 2e-4));
    EXPECT_TRUE(near(qv(Q::kRequiredShear, cs), c.hShear, 2e-4));
    EXPECT_TRUE(near(cw(W::kRequiredPass1), std::max(c.hBend, c.hShear), 2e-4));
    EXPECT_EQ(qv(Q::kBendingStressFirst, cs), cw(W::kBendingStress));
    EXPECT_EQ(qv(Q::kShearAllowable, cs), 16000.0f);
    EXPECT_EQ(flag(UhxCheck::kBending, cs), 0);
    EXPECT_EQ(flag(UhxCheck::kShear, cs), 0);
    EXPECT_EQ(cs.caseFailed, 0.0f);
  }
  // 2S is S + S of the last design case: case 6 with 2S = 40,000 psi needs
  // 28/sqrt(40,000 x 0.288747/(1.5 x 0.0440167 x 400.05)) = 28/sqrt(437.23) = 1.33906 in.
  EXPECT_TRUE(near(uhxQuantities().at(Q::kRequiredBending2S, 1, 6, 1, 1), 1.33906, 3e-4));
}

// Allowable and shear variants: SPS above 3 S, the plain shear (item 1667 = 1), item 89 = 2
// choosing the alternative diameter at any |Pe|, the entered diameter (item 1168) before the
// component table's, and pass 2 filling word 244.
TEST_F(UhxPlateSolutionTest, AllowableAndShearVariants) {
  cw(W::kMaterialNoteLimit) = 70000.0f;
  UhxCaseState cs = test::workedCase(6);
  runTrial(cs);
  EXPECT_EQ(cw(W::kBendingAllowable), 70000.0f);
  EXPECT_EQ(cw(W::kBendingAllowableMarker), 2.0f);

  // A larger Q3 makes FQ exceed 1 inside the plate: word 148 takes FQ unless item 1667 = 1.
  st.inpval(Inpval::kUhxRadialPoints) = 50.0f;
  cw(W::kQ3) = 0.6f;
  uhxTubesheetStresses(f, cs);
  ASSERT_GT(cw(W::kFQ), 1.0f);
  EXPECT_TRUE(near(cw(W::kShearStress), cw(W::kFQ) * 23.3333 * 400.05, 2e-4));
  st.inpval(Inpval::kUhxPlainShear) = 1.0f;
  uhxTubesheetStresses(f, cs);
  EXPECT_TRUE(near(cw(W::kShearStress), 23.3333 * 400.05, 2e-4));
  EXPECT_TRUE(near(qv(Q::kShearWithFQ, cs), cw(W::kFQ) * 23.3333 * 400.05, 2e-4));

  st.cmptab(Component::kTubes, Cmptab::kUhxShearDiameter) = 27.0f;
  st.inpval(Inpval::kUhxShearDiameterRule) = 2.0f;
  uhxEffectivePressure(f, cs);
  EXPECT_EQ(uhxCaseSearch().shearDiameter, 27.0f);
  st.inpval(Inpval::kUhxAlternativeShearDiameter) = 26.0f;
  uhxEffectivePressure(f, cs);
  EXPECT_EQ(uhxCaseSearch().shearDiameter, 26.0f);
  // tau = 1.25 x (26/1.5) x 400.05 = 8,667.7 psi; h shear = 26 x 400.05/12,800 = 0.81260 in.
  cs.pass = 2;
  uhxTubesheetStresses(f, cs);
  EXPECT_TRUE(near(cw(W::kShearStress), 8667.75, 2e-4));
  EXPECT_TRUE(near(qv(Q::kRequiredShear, cs), 0.812602, 2e-4));
  EXPECT_TRUE(near(cw(W::kRequiredPass2), std::max(qv(Q::kRequiredBending, cs), qv(Q::kRequiredShear, cs))));
}

// Pe = 0 with an edge term: sigma = 6 Q2/(mu* (h - hg')^2) = 600/(0.288747 x 2.25) = 923.53 psi.
TEST_F(UhxPlateSolutionTest, BendingWithoutEffectivePressure) {
  UhxCaseState cs = test::workedCase(4);
  cw(W::kEffectivePressure) = 0.0f;
  cw(W::kQ2) = 100.0f;
  uhxTubesheetStresses(f, cs);
  EXPECT_TRUE(near(cw(W::kBendingStress), 923.53, 2e-4));
  EXPECT_EQ(cw(W::kFm), 0.0f);
}

// Grooves: hg only with pass partitions (more than two passes for tubesheet 12); hg' = hg less
// the cladding, else less the tube-side allowance, in the design cases only. Case 1 with
// hg' = 0.1875 in: h - hg' = 1.3125; sigma = 1.5 x 0.04996/0.288747 x (28/1.3125)^2 x -162.121
// = -19,149 psi; h bending = 1.04861 + 0.1875 = 1.23611 in.
TEST_F(UhxPlateSolutionTest, GrooveDepth) {
  struct Case {
    std::size_t side;
    Real passes, cladding, allowance;
    UhxLoadCase n;
    Real hg, hgUsed;
  } cases[] = {
      {1, 1, 0, 0, 1, 0, 0},           {1, 2, 0, 0.0625f, 1, 0.25f, 0.1875f}, {2, 2, 0, 0, 1, 0, 0},
      {2, 4, 0, 0, 1, 0.25f, 0.25f},   {1, 2, 0.125f, 0.0625f, 1, 0.25f, 0.125f},
      {1, 2, 0.3f, 0, 1, 0.25f, 0},    {1, 2, 0, 0.0625f, 6, 0.25f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.side * 1000 + c.passes * 100 + c.n));
    st.cmptab(static_cast<I64>(10 + c.side), Cmptab::kTubesheetGrooveDepth) = 0.25f;
    st.cmptab(static_cast<I64>(14 + c.side), Cmptab::kUhxCladdingThickness) = c.cladding;
    cw(W::kTubeSideAllowance) = c.allowance;
    f.a.tubePasses = c.passes;
    UhxCaseState cs = test::workedCase(c.n);
    cs.side = c.side;
    runTrial(cs);
    EXPECT_EQ(cw(W::kGrooveDepth), c.hg);
    EXPECT_FLOAT_EQ(cw(W::kGrooveDepthUsed), c.hgUsed);
    EXPECT_FLOAT_EQ(cw(W::kThicknessLessGroove), 1.5f - c.hgUsed);
    EXPECT_FLOAT_EQ(qv(Q::kGrooveDepth, cs), c.hgUsed);
  }
  f.a.tubePasses = 2;
  st.cmptab(Component::kUhxFrontResultCell, Cmptab::kUhxCladdingThickness) = 0.0f;
  cw(W::kTubeSideAllowance) = 0.0625f;
  UhxCaseState cs = test::workedCase(1);
  runTrial(cs);
  EXPECT_TRUE(near(cw(W::kBendingStress), -19149.0, 3e-4));
  EXPECT_TRUE(near(qv(Q::kRequiredBending, cs), 1.23611, 2e-4));
}

// An entered thickness: a bending failure raises the case failure flag and sets the bending
// flag as well; a shear failure sets the shear flag and the case failure flag. Case 6 with
// S = 10,000 psi: 3 S = 30,000 < sigma = 31,874 psi. Without an entered thickness only the flag.
TEST_F(UhxPlateSolutionTest, BendingFailureFlagged) {
  cw(W::kTubesheetAllowable) = 10000.0f;
  for (const Real entered : {0.0f, 1.5f}) {
    SCOPED_TRACE(entered);
    f.enteredThickness = entered;
    uhxCheckFlags().clear();
    UhxCaseState cs = test::workedCase(6);
    runTrial(cs);
    EXPECT_EQ(flag(UhxCheck::kBending, cs), 1);
    EXPECT_EQ(flag(UhxCheck::kShear, cs), 0);
    EXPECT_EQ(cs.caseFailed, entered > 0.0f ? 1.0f : 0.0f);
    // A passing case clears the flag again.
    UhxCaseState c2 = test::workedCase(6);
    cw(W::kTubesheetAllowable) = 20000.0f;
    runTrial(c2);
    EXPECT_EQ(flag(UhxCheck::kBending, c2), 0);
    cw(W::kTubesheetAllowable) = 10000.0f;
  }
}

// A thin entered plate, h = 0.5 in (plate coefficients held at those of the worked case so the
// shear-diameter rule is seen alone): 3.2 S mu h/Do = 228.57 psi < |Pe| = 400.05 psi, so the
// alternative diameter would apply; none is entered (item 1168 = 0), so Do stays:
// tau = 1.25 x (28/0.5) x 400.05 = 28,003.5 psi > 16,000 psi, shear thickness
// 28 x 400.05/12,800 = 0.87511 in; shear flag and case failure flag 1.
TEST_F(UhxPlateSolutionTest, ShearDiameterNeverZero) {
  f.enteredThickness = 0.5f;
  UhxCaseState cs = test::workedCase(6);
  cs.h = 0.5f;
  runTrial(cs);
  EXPECT_TRUE(near(cw(W::kShearLimitPressure), 228.571));
  EXPECT_EQ(uhxCaseSearch().shearDiameter, 28.0f);
  EXPECT_TRUE(near(cw(W::kShearStress), 28003.5, 2e-4));
  EXPECT_TRUE(near(qv(Q::kRequiredShear, cs), 0.875110, 2e-4));
  EXPECT_EQ(flag(UhxCheck::kShear, cs), 1);
  EXPECT_EQ(cs.caseFailed, 1.0f);
}

// A shell or channel rerun of a design case in the second run ends after the bending check.
TEST_F(UhxPlateSolutionTest, RerunEndsEarlyInTheSecondRun) {
  struct Case {
    bool secondRun, rerun;
    UhxLoadCase n;
    UhxTrialEnd end;
  } cases[] = {
      {true, true, 2, UhxTrialEnd::kEndCase},
      {true, true, 6, UhxTrialEnd::kGoOn},
      {true, false, 2, UhxTrialEnd::kGoOn},
      {false, true, 2, UhxTrialEnd::kGoOn},
  };
  for (const Case& c : cases) {
    f.secondRunStarted = c.secondRun;
    UhxCaseState cs = test::workedCase(c.n);
    if (c.rerun) {
      cs.trial = 2;
      cs.channelRerun = true;
    }
    uhxEffectivePressure(f, cs);
    EXPECT_EQ(uhxTubesheetStresses(f, cs), c.end) << c.secondRun << c.rerun << c.n;
  }
}

// Tube stresses, xt - xs = 0.181735.
// Case 1: Ft,o = (Zd + Q3 Zw) Xa^4/2 = (0.00787702 - 0.0999199 x 0.0304804) x 551.541 = 2.66475;
//   Fs = 3.25 - 2.66475/2 = 1.91763; sigma t,o = (-300 x 0.607755 + 162.121 x 2.66475)/0.181735
//   = 1,373.9 psi; sigma t,1 at Ft,min = -0.3130: (-182.327 - 162.121 x 0.3130)/0.181735
//   = -1,282.5 psi; Stb = pi^2 Et/(Fs Ft^2) = 2.76349e8/(1.91763 x 21,898.97) = 6,580.7 psi
//   (Ct = 135.7 < Ft = 148.0); joint load = 1,373.9 x pi x 0.065 x 0.685 = 192.18 lb.
// Case 6: Ft,o = 2.86457; Fs = 1.81771; sigma t,o = (150 x 0.426020 - 400.05 x 2.86457)/0.181735
//   = -5,954.1 psi; sigma t,1 = 1,057.7 psi; Stb = 2.76349e8/(1.81771 x 21,898.97) = 6,942.4 psi;
//   joint load = 5,954.1 x 0.139880 = 832.86 lb; tension allowable 2 St = 32,000 psi.
TEST_F(UhxPlateSolutionTest, TubeStressesAndBuckling) {
  struct Case {
    UhxLoadCase n;
    double ftO, fs, sigmaO, sigma1, stb, load, allowable;
  } cases[] = {
      {1, 2.66475, 1.91763, 1373.9, -1282.5, 6580.7, 192.18, 16000},
      {6, 2.86457, 1.81771, -5954.12, 1057.69, 6942.4, 832.86, 32000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    UhxCaseState cs = test::workedCase(c.n);
    runTrial(cs);
    EXPECT_TRUE(near(cw(W::kTubeForceOuter), c.ftO, 2e-4));
    EXPECT_TRUE(near(cw(W::kBucklingSafetyFactor), c.fs, 2e-4));
    EXPECT_TRUE(near(cw(W::kTubeStressOuter), c.sigmaO, 3e-4));
    EXPECT_TRUE(near(cw(W::kTubeStressMin), c.sigma1, 1e-3));
    EXPECT_TRUE(near(cw(W::kBucklingAllowable), c.stb, 2e-4));
    EXPECT_TRUE(near(cw(W::kBucklingLongTube), c.stb, 2e-4));
    EXPECT_EQ(cw(W::kBucklingShortTube), 0.0f);
    EXPECT_TRUE(near(cw(W::kJointLoad), c.load, 3e-4));
    EXPECT_TRUE(near(qv(Q::kJointLoadFirst, cs), c.load, 3e-4));
    EXPECT_TRUE(near(tubjnt().UhxTubeLoads.at(uhxElement(1, c.n, 1, 1)), c.load, 3e-4));
    EXPECT_EQ(cw(W::kTubeAllowableApplied), c.allowable);
    EXPECT_EQ(qv(Q::kTubeStressOuterFirst, cs), cw(W::kTubeStressOuter));
    EXPECT_EQ(qv(Q::kBucklingAllowableFirst, cs), cw(W::kBucklingAllowable));
    EXPECT_EQ(flag(UhxCheck::kTubeStress, cs), 0);
    EXPECT_EQ(flag(UhxCheck::kTubeBuckling, cs), 0);
  }
  // Displacement terms of case 6: delta(F) = {Xa^4/2 [Q3 x 0.0484783 + 0.0100542] - F} Pe/72,178
  // with Xa^4/2 [..] = 551.543 x (-0.00426771 + 0.0100542) = 3.19150 and Pe/72,178 = 0.00554255:
  // Ft,min = -0.32075 (the Ft,min that gives sigma t,1 = 1,057.69 psi above) makes
  // delta1 = 3.51225 x 0.00554255 = 0.019467 in; Ft,max = Ft,o = 2.86457 makes
  // delta2 = 0.32693 x 0.00554255 = 0.0018120 in.
  EXPECT_TRUE(near(uhxCaseSearch().tubeForceMin, -0.32075, 5e-4));
  EXPECT_TRUE(near(cw(W::kDisplacementAtMin), 0.019467, 5e-4));
  EXPECT_TRUE(near(cw(W::kDisplacementAtMax), 0.0018120, 2e-3));
  EXPECT_EQ(cw(W::kDisplacementLarger), cw(W::kDisplacementAtMin));
  // (Zv + Q3 Zm) Xa^4/2 of case 6 = (0.0304804 - 0.0880335 x 0.251970) x 551.541 = 4.57624.
  EXPECT_TRUE(near(cw(W::kTubeTermZvZm), 4.57624, 3e-4));
}

// The buckling edge cases, with Ft,o set through Zd (Q3 = 0): Ft,o = Zd Xa^4/2.
TEST_F(UhxPlateSolutionTest, BucklingEdgeCases) {
  const Real xa4Half = 551.541f;
  struct Case {
    Real ftO;      // Ft,o
    Real pe;       // sets the sign of the tube stresses
    Real ct, ft;   // words 118, 120
    double fs;     // expected Fs (0 when no stress is compressive)
    double stb;    // expected Stb
  } cases[] = {
      // sigma = (-300 x 0.607755 - Pe Ft)/0.181735 with Pt = 300 and Ps = 0.
      {4.5f, -100.0f, 135.732f, 147.983f, 0.0, 0.0},           // all tensile: Fs and Stb 0
      {4.5f, 100.0f, 135.732f, 147.983f, 1.25, 10095.4},       // 3.25 - 2.25 = 1.0 -> 1.25; 2.76349e8/(1.25 x 21,898.97)
      {1.0f, 100.0f, 135.732f, 147.983f, 2.0, 6309.63},        // 2.75 -> 2; 2.76349e8/(2 x 21,898.97)
      {1.0f, 100.0f, 147.983f, 147.983f, 2.0, 6309.63},        // Ct = Ft: the long-tube formula
      {1.0f, 100.0f, 50.0f, 60.0f, 2.0, 16000.0},              // 2.76349e8/(2 x 3,600) = 38,382 -> St
      {1.0f, 100.0f, 200.0f, 60.0f, 2.0, 12750.0},             // Ct > Ft: 30,000/2 x (1 - 60/400)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stb);
    UhxCaseState cs = test::workedCase(1);
    cw(W::kQ3) = 0.0f;
    cw(W::kZd) = c.ftO / xa4Half;
    cw(W::kEffectivePressure) = c.pe;
    cw(W::kTubeCt) = c.ct;
    cw(W::kSlendernessFt) = c.ft;
    cw(W::kTubeAllowableFactor) = 1.0f;
    cw(W::kBucklingLongTube) = cw(W::kBucklingShortTube) = 0.0f;
    uhxCaseSearch() = UhxCaseSearch{};  // Ft,min = Ft,max = 0: sigma t,1 = sigma t,2 = -1,003.3 psi
    if (c.pe < 0.0f) cs.pt = -300.0f;   // all three tensile
    uhxTubeStresses(f, cs);
    EXPECT_TRUE(near(cw(W::kBucklingSafetyFactor), c.fs, 2e-4));
    EXPECT_TRUE(near(qv(Q::kBucklingSafetyFactor, cs), c.fs, 2e-4));
    EXPECT_TRUE(near(qv(Q::kBucklingSafetyFactorFirst, cs), c.fs, 2e-4));
    EXPECT_TRUE(near(cw(W::kBucklingAllowable), c.stb, 2e-4));
    EXPECT_TRUE(near(qv(Q::kBucklingAllowable, cs), c.stb, 2e-4));
    // Only the formula used writes its word.
    if (c.fs > 0.0) {
      EXPECT_EQ(cw(c.ct > c.ft ? W::kBucklingLongTube : W::kBucklingShortTube), 0.0f);
    }
  }
}

// Buckling and tension failures: sigma t,o = (-182.327 - 100 x 4.5)/0.181735 = -3,479.4 psi
// against Stb = 2,000/1.25 x (1 - 60/400) = 1,360 psi (Sy,t = 2,000 psi, Ct = 200 > Ft = 60).
TEST_F(UhxPlateSolutionTest, TubeFailures) {
  const Real xa4Half = 551.541f;
  for (const Real entered : {0.0f, 1.5f}) {
    SCOPED_TRACE(entered);
    f.enteredThickness = entered;
    f.buckledThickness = 0.0f;
    UhxCaseState cs = test::workedCase(1);
    cw(W::kQ3) = 0.0f;
    cw(W::kZd) = 4.5f / xa4Half;
    cw(W::kEffectivePressure) = 100.0f;
    cw(W::kTubeCt) = 200.0f;
    cw(W::kSlendernessFt) = 60.0f;
    cw(W::kTubeYield) = 2000.0f;
    cw(W::kTubeAllowableFactor) = 1.0f;
    uhxCaseSearch() = UhxCaseSearch{};
    uhxTubeStresses(f, cs);
    EXPECT_TRUE(near(cw(W::kTubeStressOuter), -3479.4, 2e-4));
    EXPECT_TRUE(near(cw(W::kBucklingAllowable), 1360.0, 2e-4));
    EXPECT_EQ(flag(UhxCheck::kTubeBuckling, cs), 1);
    EXPECT_EQ(flag(UhxCheck::kTubeStress, cs), 0);
    EXPECT_EQ(cs.caseFailed, entered > 0.0f ? 1.0f : 0.0f);
    EXPECT_EQ(f.buckledThickness, entered > 0.0f ? 0.0f : 1.5f);
    // Tension: St = 3,000 psi < |sigma t,o|.
    cw(W::kTubeAllowable) = 3000.0f;
    uhxTubeStresses(f, cs);
    EXPECT_EQ(flag(UhxCheck::kTubeStress, cs), 1);
    cw(W::kTubeAllowable) = 16000.0f;
  }
}

// A record of zeros (a case whose earlier steps left nothing) stores no NaN or infinity.
TEST_F(UhxPlateSolutionTest, ZeroRecordStaysFinite) {
  for (std::size_t k = 1; k <= Uhx::kRecordWords; ++k) cw(k) = 0.0f;
  UhxFrame empty;
  UhxCaseState cs;
  cs.loadCase = 6;
  cs.ps = 150.0f;
  cs.pt = 300.0f;
  cs.h = 1.5f;
  uhxEffectivePressure(empty, cs);
  uhxTubesheetStresses(empty, cs);
  uhxTubeStresses(empty, cs);
  for (std::size_t k = 1; k <= Uhx::kRecordWords; ++k) EXPECT_TRUE(std::isfinite(engine().calcwork(k))) << k;
  for (std::size_t q = 0; q < Q::kCount; ++q)
    EXPECT_TRUE(std::isfinite(uhxQuantities().at(q, 1, 6, 1, 1))) << q;
}

}  // namespace
}  // namespace durno
