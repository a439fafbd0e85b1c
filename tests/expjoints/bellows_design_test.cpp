// The bellows expansion joint design, driven directly with the arguments the fixed-tubesheet
// calculation passes; the unreinforced bellows of the worked example (shell OD 24 in, ts
// 0.375 in, so Db = 23.25 in; w 1.25, q 1.0, N 4; movement 0.2 in; P 150 psi; Sab 20 000 psi
// entered; Eb 27.0e6 at T, Eo 28.3e6 at 70 F, Sy 22 500 psi, nu 0.3, group 3, as formed).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "bellows_call.hpp"
#include "expjoints/bellows_design.hpp"
#include "expjoints/bellows_evaluation.hpp"
#include "expjoints/bellows_record.hpp"
#include "expjoints/expansion_joints.hpp"
#include "frame/component_records.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/work_budget.hpp"
#include "material_fake.hpp"
#include "message_checks.hpp"
#include "report/message_catalogue.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

namespace B = Bellows;
namespace D = BellowsDesign;

void expectNear(double actual, double expected, double relative = 5e-4) {
  EXPECT_NEAR(actual, expected, std::fabs(expected) * relative + 1e-6);
}

using Call = test::BellowsCall;
using test::kBellowsMaterial;

class BellowsDesignTest : public ::testing::Test {
 protected:
  void SetUp() override {
    st.runenv.tempFolder.assign(dir.str());
    st.runenv.prefix.assign("BD");
    setUnits(1);
  }

  // US customary (1) or SI (2) job; the fake answers in the job's units.
  void setUnits(int units) { test::workedBellowsJob(st, mats, units); }

  Real& cmp(I64 component, I64 column) { return st.cmptab(component, column); }
  Real rec(std::size_t word) const { return st.prtrec(word); }

  test::TempDir dir;
  ScopedEngineState scoped;
  EngineState& st = engine();
  test::MaterialFake mats;
  test::QuietHost host;
  Call call;
};

TEST_F(BellowsDesignTest, FixedDesignGivesTheWorkedBellows) {
  cmp(D::kJoint, Cmptab::kBellowsPlyThickness) = 0.048f;
  call.run();

  // Progress line, and component 117 on return.
  ASSERT_FALSE(host.host.progressLines.empty());
  EXPECT_EQ(host.host.progressLines[0].substr(0, 50), "1  K_BELLEJ - Bellows expansion - component:   117");
  EXPECT_EQ(st.jobctl(Jobctl::kComponentNumber), 117.0f);

  // No step, no change of N, no escalation.
  EXPECT_EQ(call.type, 3.0f);
  EXPECT_EQ(cmp(D::kJoint, Cmptab::kBellowsPartType), 0.0f);
  EXPECT_FLOAT_EQ(rec(B::kPlyThickness), 0.048f);
  EXPECT_EQ(rec(B::kConvCount), 4.0f);

  // Kb = 9493.7 lbf/in (26-6, worked in the evaluation's own example).
  expectNear(call.k1, 9493.7);
  expectNear(call.k2, 9493.7);
  // No bellows outside diameter: Db + 2w = 23.25 + 2 x 1.25 = 25.75.
  EXPECT_FLOAT_EQ(call.effectiveDiameter, 25.75f);
  EXPECT_FLOAT_EQ(call.heightOut, 1.25f);
  EXPECT_FLOAT_EQ(cmp(D::kJoint, Cmptab::kBellowsThickness), 0.048f);
  EXPECT_FLOAT_EQ(cmp(D::kJoint, Cmptab::kBellowsOutsideDiameter), 26.5f);  // 24 + 2 x 1.25
  expectNear(cmp(118, Cmptab::kBellowsResults), 20026.0, 1e-3);
  EXPECT_FLOAT_EQ(cmp(119, Cmptab::kBellowsResults), 1.25f);
  EXPECT_FLOAT_EQ(cmp(120, Cmptab::kBellowsResults), 1.0f);
  EXPECT_FLOAT_EQ(cmp(121, Cmptab::kBellowsResults), 4.0f);
  EXPECT_FLOAT_EQ(cmp(D::kJoint, Cmptab::kBellowsInsideRadius), 0.144f);  // ri = 3t
  EXPECT_FLOAT_EQ(cmp(D::kJoint, Cmptab::kBellowsPlyThicknessOut), 0.048f);
  EXPECT_EQ(cmp(D::kCycles, Cmptab::kBellowsRequiredCycles), 100.0f);  // the default, stored back
  EXPECT_FLOAT_EQ(call.rm, 0.25f);                                       // q/4
  EXPECT_FLOAT_EQ(cmp(D::kJoint, Cmptab::kBellowsLength), 2.0f);         // 2q

  // Record 118 read back holds the worked stresses.
  for (std::size_t k = 1; k <= B::kWords; ++k) st.prtrec(k) = 0.0f;
  I64 status = -1;
  DSKIO(1, 0, 0, B::kSlot, status);
  EXPECT_EQ(status, 0);
  expectNear(rec(B::kStressS1), 17229.7);
  expectNear(rec(B::kStressS2E), 17657.7);
  expectNear(rec(B::kStressS3S4), 40500.9);
  expectNear(rec(B::kInPlanePressure), 158.73);
  expectNear(rec(B::kStiffnessUnreinf), 9493.7);
  expectNear(rec(B::kAllowCycles), 20026.0, 1e-3);
  expectNear(rec(B::kCrFactorBase), 0.295056);
  expectNear(rec(B::kEquivDia), 25.7779);
  EXPECT_EQ(rec(B::kBellowsTypeOut), 3.0f);
  EXPECT_EQ(rec(B::kRequiredCycles), 100.0f);
  EXPECT_FLOAT_EQ(rec(B::kMinRadius), 0.144f);
  EXPECT_FLOAT_EQ(rec(B::kMaxHeight), 7.75f);  // Db/3
  EXPECT_FLOAT_EQ(rec(B::kAmbientModulus), 28.3e6f);
  EXPECT_FLOAT_EQ(rec(B::kShellCorrodedDia), 23.25f);
  // SB-163 N08800 is listed to 800 F; 500 F raises nothing.
  EXPECT_TRUE(test::raisedNumbers().empty());
}

// OPEN QUESTION, awaiting a decision: the design writes ZOD of component 117 = shell OD + 2w,
// and the next call of the tubesheet iteration takes it as the bellows outside diameter, so
// its effective diameter is that diameter - 2t (24 + 2.5 - 0.096 = 26.404), where the first
// call gave Db + 2w = 25.75. Appendix 26 measures w from Db + 2nt; the design measures a
// derived w from the shell outside diameter. Pinned here as built.
TEST_F(BellowsDesignTest, LaterCallsMeasureTheDiameterFromTheStoredOutsideDiameter) {
  cmp(D::kJoint, Cmptab::kBellowsPlyThickness) = 0.048f;
  call.run();
  EXPECT_FLOAT_EQ(call.effectiveDiameter, 25.75f);
  call.run();
  EXPECT_NEAR(call.effectiveDiameter, 26.404f, 1e-4);
  call.run();
  EXPECT_NEAR(call.effectiveDiameter, 26.404f, 1e-4);
  // With an entered height item the effective diameter stays Db + 2w.
  st.inpval(Inpval::kBellowsEnteredHeight) = 1.25f;
  call.run();
  EXPECT_FLOAT_EQ(call.effectiveDiameter, 25.75f);
}

TEST_F(BellowsDesignTest, DesignedPlyStepsUntilTheBellowsPasses) {
  call.run();
  // From 0.005 in by 0.005 in: 0.045 fails on the in-plane instability alone (Psi 141.6 < 150,
  // the evaluation's own example); 0.050 passes.
  EXPECT_NEAR(rec(B::kPlyThickness), 0.050f, 1e-6);
  expectNear(call.k1, 10709.0, 1e-3);
  expectNear(rec(B::kInPlanePressure), 170.5, 1e-3);
  expectNear(rec(B::kAllowCycles), 20300.0, 2e-3);
  EXPECT_FLOAT_EQ(call.heightOut, 1.25f);  // U-shaped bellows keep their height
  EXPECT_EQ(call.type, 3.0f);
  EXPECT_EQ(rec(B::kConvCount), 4.0f);
}

TEST_F(BellowsDesignTest, RequiredCyclesAddConvolutions) {
  cmp(D::kCycles, Cmptab::kBellowsRequiredCycles) = 30000.0f;
  call.run();
  EXPECT_NEAR(rec(B::kPlyThickness), 0.050f, 1e-6);
  EXPECT_EQ(rec(B::kConvCount), 5.0f);
  EXPECT_EQ(cmp(121, Cmptab::kBellowsResults), 5.0f);
  expectNear(rec(B::kAllowCycles), 37000.0, 3e-3);
  expectNear(call.k1, 8567.0, 1e-3);
  EXPECT_FLOAT_EQ(rec(B::kMovePerConv), 0.04f);  // 0.2 / 5
}

TEST_F(BellowsDesignTest, CyclesNoConvolutionCountReachesStepThePlyToItsLimit) {
  st.inpflg(Inpval::kExpansionJointKind) = 1.0f;  // the type is the job's: no escalation
  cmp(D::kCycles, Cmptab::kBellowsRequiredCycles) = 1.0e9f;
  call.run();
  // The live length N q stays within 3 Db = 69.75 in: N = 69 at q = 1. Every ply thickness runs
  // out of convolutions, up to the limit 0.2 in, where the design ends failed.
  EXPECT_NEAR(rec(B::kPlyThickness), 0.2f, 1e-5);
  EXPECT_EQ(rec(B::kConvCount), 69.0f);
  EXPECT_EQ(call.type, 3.0f);
  EXPECT_EQ(rec(B::kThicknessLimit), 0.2f);
}

TEST_F(BellowsDesignTest, SiPlyStartsAtATenthOfAMillimetreAndStepsByTheInchStep) {
  setUnits(2);
  call.toSi();
  st.inpflg(Inpval::kExpansionJointKind) = 1.0f;
  cmp(D::kCycles, Cmptab::kBellowsRequiredCycles) = 1.0e9f;
  call.run();
  // 0.1 + 38 x 0.127 = 4.926 mm; the next step, 5.053 mm, passes the 5 mm limit.
  EXPECT_NEAR(rec(B::kPlyThickness), 4.926f, 1e-4);
  EXPECT_EQ(rec(B::kThicknessLimit), 5.0f);
  EXPECT_EQ(rec(B::kAmbientTempEo), 20.0f);
}

TEST_F(BellowsDesignTest, SiFixedDesignGivesTheSiStiffness) {
  setUnits(2);
  call.toSi();
  cmp(D::kJoint, Cmptab::kBellowsPlyThickness) = 0.048f * 25.4f;
  call.run();
  // Kb 9493.7 lbf/in x 0.175127 (N/mm per lbf/in) = 1662.6 N/mm; Nalw 20 013 with the SI
  // fatigue constants (the evaluation's own SI example).
  expectNear(call.k1, 1662.6, 1e-3);
  expectNear(rec(B::kAllowCycles), 20013.0, 2e-3);
  EXPECT_NEAR(call.effectiveDiameter, 25.75f * 25.4f, 0.01f);
}

TEST_F(BellowsDesignTest, OpenTypeEscalatesToReinforcedThenToroidal) {
  // At 2000 psi no unreinforced or reinforced bellows up to 0.2 in passes.
  st.jobctl(Jobctl::kDesignPressureShellSide) = 2000.0f;
  call.run();
  EXPECT_EQ(call.type, 6.0f);
  EXPECT_EQ(cmp(D::kJoint, Cmptab::kBellowsPartType), 96.0f);
  EXPECT_EQ(cmp(D::kJointType, Cmptab::kJointTypeCode), 6.0f);
  EXPECT_EQ(st.inpval(Inpval::kExpansionJointKind), 5.0f);
  EXPECT_EQ(rec(B::kBellowsTypeOut), 6.0f);
  EXPECT_EQ(call.memberMaterial, D::kDefaultMemberMaterial);
  EXPECT_EQ(call.collarMaterial, D::kDefaultMemberMaterial);
  for (std::size_t k = 1; k <= B::kWords; ++k) EXPECT_TRUE(std::isfinite(rec(k))) << "word " << k;

}

TEST_F(BellowsDesignTest, OpenTypeStopsAtTheReinforcedBellowsThatPasses) {
  // A yield strength of 2000 psi (Sy* = 4600 psi) leaves every unreinforced bellows up to
  // 0.2 in short of the in-plane instability pressure, which reinforced bellows do not check.
  // The reinforced design starts again from the first ply thickness and passes at 0.050 in.
  mats[kBellowsMaterial].yield = 2000;
  call.run();
  EXPECT_EQ(call.type, 4.0f);
  EXPECT_EQ(cmp(D::kJoint, Cmptab::kBellowsPartType), 94.0f);
  EXPECT_EQ(cmp(D::kJointType, Cmptab::kJointTypeCode), 4.0f);
  EXPECT_EQ(st.inpval(Inpval::kExpansionJointKind), 4.0f);
  EXPECT_EQ(rec(B::kBellowsTypeOut), 4.0f);
  EXPECT_NEAR(rec(B::kPlyThickness), 0.050f, 1e-6);
  EXPECT_EQ(call.k1, rec(B::kStiffnessReinf));
}

TEST_F(BellowsDesignTest, FailedTypeStaysWhenTheJobGivesIt) {
  st.jobctl(Jobctl::kDesignPressureShellSide) = 2000.0f;
  st.inpflg(Inpval::kExpansionJointKind) = 1.0f;
  call.run();
  EXPECT_EQ(call.type, 3.0f);
  EXPECT_EQ(cmp(D::kJoint, Cmptab::kBellowsPartType), 0.0f);
  EXPECT_EQ(st.inpval(Inpval::kExpansionJointKind), 0.0f);
  EXPECT_NEAR(rec(B::kPlyThickness), 0.2f, 1e-5);
}

TEST_F(BellowsDesignTest, ReinforcedLookupsRunUnderComponent129) {
  cmp(D::kJoint, Cmptab::kBellowsPlyThickness) = 0.048f;
  call.type = 4;
  call.run();
  bool memberAsked = false;
  for (const test::PropCall& c : mats.calls) {
    if (c.material == D::kDefaultMemberMaterial) {
      memberAsked = true;
      EXPECT_EQ(c.component, 129.0f);
    } else {
      EXPECT_EQ(c.component, 117.0f);
    }
  }
  EXPECT_TRUE(memberAsked);
  EXPECT_EQ(st.jobctl(Jobctl::kComponentNumber), 117.0f);
  // The reinforced bellows of the evaluation's own example: Kb 21 293, Nalw 22 094.
  expectNear(call.k1, 21293.0, 1e-3);
  expectNear(rec(B::kAllowCycles), 22094.0, 2e-3);
  EXPECT_EQ(rec(B::kRingMaterial), D::kDefaultMemberMaterial);
}

TEST_F(BellowsDesignTest, FixedToroidalBellowsTakesTheShellAsItsCollar) {
  // The toroidal bellows of the evaluation's own example: t 0.0625, r 1.375, N 2, rir = 3t,
  // movement 0.2 (e 0.1), the collar of the default material 1176 (Ec = Eb = 27.0e6) as thick as
  // the shell, 0.375.
  mats[D::kDefaultMemberMaterial].modulus = 27.0f;
  cmp(D::kJoint, Cmptab::kBellowsPlyThickness) = 0.0625f;
  cmp(D::kMainShell, Cmptab::kBellowsThickness) = 0.375f;
  call.type = 6;
  call.height = 0;
  call.pitch = 0;
  call.N = 2;
  call.run();
  EXPECT_FLOAT_EQ(call.tc, 0.375f);
  EXPECT_EQ(call.collarMaterial, D::kDefaultMemberMaterial);
  // q = 6r = 8.25; Dc = 23.25 + 0.125 + 0.375 = 23.75; Lt6 = 2 r N + 1.5 = 7.0.
  EXPECT_FLOAT_EQ(rec(B::kConvPitch), 8.25f);
  EXPECT_FLOAT_EQ(rec(B::kCollarMeanDia), 23.75f);
  EXPECT_FLOAT_EQ(rec(B::kTorusTangentLength), 7.0f);
  // Dm = Db + 2nt + 4 rir + 2r = 23.25 + 0.125 + 0.75 + 2.75 = 26.875.
  EXPECT_FLOAT_EQ(rec(B::kMeanDia), 26.875f);
  expectNear(rec(B::kStressS1), 3966.4);
  expectNear(rec(B::kStressS1Collar), 4116.7);
  expectNear(call.k1, 9539.7);
  EXPECT_EQ(rec(B::kAllowCycles), 1.0e6f);
  // Outside diameter Db + 2nt + 4 rir + 4r = 29.625 (w = 2.8125 from it); the effective
  // diameter 29.625 - 2t = 29.5; ZOD = Dm + 2r = 29.625.
  EXPECT_FLOAT_EQ(call.effectiveDiameter, 29.5f);
  EXPECT_FLOAT_EQ(cmp(D::kJoint, Cmptab::kBellowsOutsideDiameter), 29.625f);
  EXPECT_FLOAT_EQ(rec(B::kConvHeight), 2.8125f);
  EXPECT_FLOAT_EQ(cmp(D::kCycles, Cmptab::kBellowsTorusRadius), 1.375f);
}

TEST_F(BellowsDesignTest, ToroidalCollarGrowthIsBounded) {
  // Two plies at 2000 psi: every design ends at 0.2 in, n t = 0.4 in above the 0.2 in limit,
  // so the collar grows by the 1/16 in rounding step and the design starts again, until a
  // bound ends it with the last design. The 22,085 trials it takes lie above the run's work
  // budget, which is raised here.
  setWorkBudgetBounds(100000, kWorkingByteBudget);
  st.jobctl(Jobctl::kDesignPressureShellSide) = 2000.0f;
  st.inpflg(Inpval::kExpansionJointKind) = 1.0f;
  cmp(D::kMainShell, Cmptab::kBellowsThickness) = 0.375f;
  call.type = 6;
  call.height = 0;
  call.pitch = 0;
  call.plies = 2;
  call.run();
  EXPECT_GT(call.tc, 0.375f + 0.0625f);
  EXPECT_TRUE(test::traceHas("bound reached; the last design stands"));
  EXPECT_EQ(call.type, 6.0f);
  for (std::size_t k = 1; k <= B::kWords; ++k) EXPECT_TRUE(std::isfinite(rec(k))) << "word " << k;
}

TEST_F(BellowsDesignTest, EndlessCollarGrowthStopsAtTheWorkBudget) {
  st.jobctl(Jobctl::kDesignPressureShellSide) = 2000.0f;
  st.inpflg(Inpval::kExpansionJointKind) = 1.0f;
  cmp(D::kMainShell, Cmptab::kBellowsThickness) = 0.375f;
  call.type = 6;
  call.height = 0;
  call.pitch = 0;
  call.plies = 2;
  call.run();
  ASSERT_EQ(test::raisedCount(msg::kWorkBudgetDesignCalls.number), 1);
  EXPECT_EQ(test::firstRaised(msg::kWorkBudgetDesignCalls.number)->component, 117);
  EXPECT_FALSE(test::traceHas("bound reached; the last design stands"));
  EXPECT_TRUE(workStopped(117.0f));
}

TEST_F(BellowsDesignTest, GeometryRulesOfTheDesign) {
  struct Case {
    const char* what;
    Real pitch, height, ric, rir, enteredLength;
    Real q, w, ri, ric_, rir_, length;
  };
  // t = 0.048 fixed; 3t = 0.144.
  const Case cases[] = {
      // q = 2.4 entered, w not: C1 = 2 (0.6) / 1 > 1, so w = q/2 = 1.2 (C1 = 1).
      {"C1 above 1 without an entered height", 2.4f, 0, 0, 0, 0, 2.4f, 1.2f, 0.144f, 0.144f, 0.144f, 4.8f},
      // Length 4.0 over N = 4: q = 1.0, ri = (1.0 - 0.096)/4 = 0.226.
      {"entered overall length", 0, 1.25f, 0, 0, 4.0f, 1.0f, 1.25f, 0.226f, 0.144f, 0.144f, 4.0f},
      // Mean radius (0.1 + 0.12)/2 = 0.11 < 0.144: both raised to 3t; q = 4 (0.144) + 0.096.
      {"radii raised to 3t", 0, 1.25f, 0.1f, 0.12f, 0, 0.672f, 1.25f, 0.144f, 0.144f, 0.144f, 1.344f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    cmp(D::kJoint, Cmptab::kBellowsPlyThickness) = 0.048f;
    cmp(D::kJoint, Cmptab::kBellowsOutsideDiameter) = 0.0f;
    cmp(D::kJoint, Cmptab::kBellowsEnteredLength) = c.enteredLength;
    Call k;
    k.pitch = c.pitch;
    k.height = c.height;
    k.ric = c.ric;
    k.rir = c.rir;
    k.run();
    EXPECT_NEAR(rec(B::kConvPitch), c.q, 1e-5);
    EXPECT_NEAR(rec(B::kConvHeight), c.w, 1e-5);
    EXPECT_NEAR(rec(B::kConvInsideRadius), c.ri, 1e-5);
    EXPECT_NEAR(rec(B::kCrestRadius), c.ric_, 1e-5);
    EXPECT_NEAR(rec(B::kRootRadius), c.rir_, 1e-5);
    EXPECT_NEAR(rec(B::kBellowsLength), c.length, 1e-5);
    if (c.height == 0) {
      EXPECT_NEAR(rec(B::kCoefC1), 1.0f, 1e-6);
    }
  }
}

TEST_F(BellowsDesignTest, EnteredSpringRatesAreReturnedWhateverTheStiffness) {
  cmp(D::kJoint, Cmptab::kBellowsPlyThickness) = 0.048f;
  call.enteredK1 = 5000;
  call.enteredK2 = 6000;
  call.run();
  EXPECT_EQ(call.k1, 5000.0f);
  EXPECT_EQ(call.k2, 6000.0f);
  EXPECT_EQ(rec(B::kSpringRateOut1), 5000.0f);
  expectNear(rec(B::kAxialStiffness), 9493.7);
}

TEST_F(BellowsDesignTest, TypeSevenReturnsTheUnreinforcedStiffnessAndNoCycles) {
  cmp(D::kJoint, Cmptab::kBellowsPlyThickness) = 0.048f;
  call.type = 7;
  call.run();
  expectNear(call.k1, 9493.7);
  expectNear(call.k2, 9493.7);
  EXPECT_EQ(rec(B::kAllowCycles), 0.0f);
  EXPECT_EQ(call.type, 7.0f);
  // An undesigned type 7 is not searched: it has no cycles to search against.
  cmp(D::kJoint, Cmptab::kBellowsPlyThickness) = 0.0f;
  Call entered;
  entered.type = 7;
  entered.enteredK1 = 4000;
  entered.enteredK2 = 4500;
  entered.run();
  EXPECT_EQ(entered.k1, 4000.0f);
  EXPECT_EQ(entered.k2, 4500.0f);
  EXPECT_NEAR(rec(B::kPlyThickness), 0.005f, 1e-7);
  EXPECT_EQ(rec(B::kConvCount), 4.0f);
}

TEST_F(BellowsDesignTest, WarningAboveTheMaterialsTemperatureLimit) {
  mats[kBellowsMaterial].description = "SA-240 Type 304 plate";
  cmp(D::kJoint, Cmptab::kBellowsPlyThickness) = 0.048f;
  call.T = 900;
  call.run();
  const RaisedMessage* m = test::firstRaised(943);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->kind, 0);
  EXPECT_EQ(m->component, 117);
  EXPECT_FLOAT_EQ(m->first, 900.0f);
  EXPECT_FLOAT_EQ(m->second, 800.0f);
}

TEST_F(BellowsDesignTest, WarningAboveTheLimitInSiUnits) {
  setUnits(2);
  call.toSi();
  mats[kBellowsMaterial].description = "SA-240 Type 304 plate";
  cmp(D::kJoint, Cmptab::kBellowsPlyThickness) = 0.048f * 25.4f;
  call.T = 482.2f;
  call.run();
  const RaisedMessage* m = test::firstRaised(943);
  ASSERT_NE(m, nullptr);
  EXPECT_FLOAT_EQ(m->first, 482.2f);
  EXPECT_FLOAT_EQ(m->second, 425.0f);
}

// A material the limit table does not list has no limit: no warning against a limit of 0,
// a note that none was checked. Without a material of its own in component 117 the limit is
// that of the bellows material the design was given.
TEST_F(BellowsDesignTest, NoTemperatureLimitCheckedForAnUnlistedMaterial) {
  struct Case {
    const char* description;
    Real componentMaterial;  // ZMAT of component 117
    bool note;               // 1630 raised, else a limit of 800 F holds T = 500 F
  };
  cmp(D::kJoint, Cmptab::kBellowsPlyThickness) = 0.048f;
  for (const Case& c : {Case{"SB-171 C71500 plate", kBellowsMaterial, true},
                        Case{"SB-163 N06022 seamless tube", kBellowsMaterial, true},
                        Case{"SA-240 Type 304 plate", 0.0f, false}}) {
    SCOPED_TRACE(c.description);
    mats[kBellowsMaterial].description = c.description;
    cmp(D::kJoint, Cmptab::kBellowsMaterial) = c.componentMaterial;
    const std::size_t before = raisedMessages().size();
    Call one;
    one.run();
    const RaisedMessage* note = nullptr;
    for (std::size_t i = before; i < raisedMessages().size(); ++i) {
      const RaisedMessage& m = raisedMessages()[i];
      EXPECT_NE(m.number, msg::kBellowsOverTemperature.number);
      if (m.number == msg::kBellowsTemperatureLimitUnlisted.number) note = &m;
    }
    ASSERT_EQ(note != nullptr, c.note);
    if (note == nullptr) continue;
    EXPECT_EQ(note->kind, kNote);
    EXPECT_EQ(note->component, 117);
    EXPECT_FLOAT_EQ(note->first, 500.0f);
    EXPECT_FLOAT_EQ(note->second, kBellowsMaterial);
  }
}

// An entered ply thickness (argument 6) is the thickness evaluated, with no step, no change of
// N and no change of type; what it does not meet stays in the record for the acceptance checks.
// Without an entry the search starts at 0.005 in and steps by 0.005 in.
TEST_F(BellowsDesignTest, EnteredPlyThicknessIsCheckedAsEntered) {
  call.enteredPly = 0.012f;
  call.run();
  EXPECT_FLOAT_EQ(rec(B::kPlyThickness), 0.012f);
  EXPECT_FLOAT_EQ(rec(B::kPlyThicknessFinal), 0.012f);
  EXPECT_FLOAT_EQ(cmp(D::kJoint, Cmptab::kBellowsPlyThicknessOut), 0.012f);
  EXPECT_EQ(rec(B::kConvCount), 4.0f);
  EXPECT_EQ(call.type, 3.0f);
  // The thin ply fails 26-6: S3 + S4 = P w / (2 n tp) + (P / 2n)(w/tp)^2 Cp far above Cm Sab.
  EXPECT_GT(rec(B::kStressS3S4), rec(B::kStressS3S4Limit));

  Call searched;
  searched.run();
  const double t = rec(B::kPlyThickness);
  EXPECT_GT(t, 0.012);
  // A whole number of steps of 0.005 in.
  EXPECT_NEAR(t / 0.005, std::round(t / 0.005), 1e-3);
  EXPECT_LE(rec(B::kStressS3S4), rec(B::kStressS3S4Limit));
}

// The forming condition: 2 (a whole part above 1) is annealed, as the bellows report prints it:
// Sy* = 0.75 Sy and Cm = 1.5; anything else is as formed (Sy* = 2.3 Sy).
TEST_F(BellowsDesignTest, AnnealedConditionGivesTheAnnealedYieldAndStrengthFactor) {
  cmp(D::kJoint, Cmptab::kBellowsPlyThickness) = 0.048f;
  for (const auto& [condition, annealed] : {std::pair{2.0f, true}, std::pair{2.5f, true}, std::pair{1.0f, false},
                                            std::pair{0.0f, false}}) {
    SCOPED_TRACE(condition);
    call.condition = condition;
    call.run();
    // Sy = 22 500 psi: 0.75 x 22 500 = 16 875; 2.3 x 22 500 = 51 750.
    EXPECT_FLOAT_EQ(rec(B::kYieldStar), annealed ? 16875.0f : 51750.0f);
    if (annealed) {
      EXPECT_FLOAT_EQ(rec(B::kStrengthFactorCm), 1.5f);
    }
  }
}

TEST_F(BellowsDesignTest, BadInputGetsDefaultsOrZerosNeverNaN) {
  mats[kBellowsMaterial].modulus = 0;  // a material without modulus
  cmp(D::kJoint, Cmptab::kBellowsPlyThickness) = 0.048f;
  call.plies = 0;   // no plies: 1
  call.pitch = 0;   // no pitch: 4 ri + 2t = 14t
  call.run();
  EXPECT_EQ(call.plies, 1.0f);
  EXPECT_NEAR(rec(B::kConvPitch), 14 * 0.048f, 1e-6);
  EXPECT_EQ(call.k1, 0.0f);
  for (std::size_t k = 1; k <= B::kWords; ++k) EXPECT_TRUE(std::isfinite(rec(k))) << "word " << k;
  EXPECT_TRUE(std::isfinite(call.effectiveDiameter));
  EXPECT_TRUE(test::traceHas("K_BELLEJ") || test::traceHas("BELLOWS"));
}

}  // namespace
}  // namespace durno
