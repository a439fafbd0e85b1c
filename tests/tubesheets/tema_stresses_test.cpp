// TEMA longitudinal stresses, tube compressive allowable and joint loads, on the worked
// exchanger (tema_fixture.hpp) and on small hand-set cases, with the checks that decide on an
// expansion joint.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/component_records.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "message_checks.hpp"
#include "report/message_catalogue.hpp"
#include "report/results_file.hpp"
#include "tema_fixture.hpp"
#include "tubesheets/tema_record.hpp"
#include "tubesheets/tema_tubesheets.hpp"
#include "tubesheets/tema_work.hpp"
#include "tubesheets/tsoper.hpp"
#include "tubesheets/tube_joints.hpp"

namespace durno {
namespace {

namespace R = TemaRec;
using test::near;

TEST(TemaStresses, WorkedExchanger) {
  test::TemaExchanger x;
  x.st().jobctl(Jobctl::kDimensionIncrement) = 0.125f;
  const std::string results = x.fx.job.file("NAMED.TXT");
  OpenResultsFile(results.c_str());
  K_TSFIX();
  CloseResultsFile();

  // Fs = 3.25 - 0.5 x 5.421 = 0.54, raised to 1.25; Sc = Sb / Fs = 12,619.4 / 1.25 = 10,095.5 psi
  // (Euler: pi^2 x 28e6 / 147.983^2, Cc = 135.733 < k l / r).
  EXPECT_FLOAT_EQ(x.cw(R::kFsCase), 1.25f);
  EXPECT_FLOAT_EQ(x.cw(R::kFsCase + 2), 1.25f);
  EXPECT_TRUE(near(tsoper(1), 10095.5));
  EXPECT_TRUE(near(tsoper(3), 10095.5));
  EXPECT_TRUE(near(x.cw(R::kTubeCompressiveAllowable), 10095.5));

  // Shell: Pt - Pt' = 300 - 103.703, Ps' = 37.184, -Pd = 206.953 and their sums.
  const double shell[] = {196.297, 37.184, 206.953, 233.481, 403.250, 244.137, 440.434};
  for (std::size_t n = 0; n < 7; ++n) EXPECT_TRUE(near(x.cw(R::kShellStressCombinations + n), shell[n], 1e-3)) << n;
  // C = 30.75 / 3 = 10.25; P+ = 233.481 (403.250 / 2 = 201.6 and 440.434 / 2 = 220.2 below it).
  EXPECT_TRUE(near(x.cw(R::kShellLongitudinalStress), 2393.2, 1e-3));
  EXPECT_FLOAT_EQ(x.cw(R::kShellCompressiveStress), 0.0f);

  // Tube: A = 103.703 - (0.658311 / 5.421) 300 = 67.272; B = 37.184 - (0.5 / 5.421) 150 = 23.349.
  EXPECT_TRUE(near(x.cw(R::kTubeSideTerm), 67.272, 1e-3));
  EXPECT_TRUE(near(x.cw(R::kShellSideTerm), 23.349, 1e-3));
  const double tube[] = {67.272, -23.349, -206.953, 43.923, -139.681, -230.302, -163.030};
  for (std::size_t n = 0; n < 7; ++n) EXPECT_TRUE(near(x.cw(R::kTubeStressCombinations + n), tube[n], 1e-3)) << n;
  // C = 5.421 x 900 / (4 x 800 x 0.065 x 0.685) = 34.2427: 34.2427 x 67.272 and x -230.302.
  EXPECT_TRUE(near(x.cw(R::kTubeTensileStress), 2303.6, 1e-3));
  EXPECT_TRUE(near(x.cw(R::kTubeCompressiveStress), -7886.2, 1e-3));

  // Joint: A, -B, A - B; 3.1416 x 5.421 x 67.272 x 900 / 3200 = 322.2 lb per tube.
  const double joint[] = {67.272, -23.349, 43.923};
  for (std::size_t n = 0; n < 3; ++n) EXPECT_TRUE(near(x.cw(R::kJointLoadCombinations + n), joint[n], 1e-3)) << n;
  EXPECT_TRUE(near(x.cw(R::kJointLoadPressure), 67.272, 1e-3));
  EXPECT_TRUE(near(x.cw(R::kJointLoadPerTube), 322.2, 1e-3));
  EXPECT_TRUE(near(x.cw(R::kLargestJointLoad), 322.2, 1e-3));
  EXPECT_FLOAT_EQ(x.cw(R::kYieldRatio), 1.0f);

  // Joint words: code 3 (index 8, expanded, two grooves), Lx = 1.1875 - 0.125, T = 175 F with
  // equal expansion coefficients: no thermal pressure, fT = 1. At Sa = 0.13988 x 16000.
  EXPECT_TRUE(near(x.cw(R::kTubeArea), 0.139880));
  EXPECT_FLOAT_EQ(x.cw(R::kExpandedLengthFactor), 1.0f);
  EXPECT_TRUE(near(x.cw(R::kUntestedLoads + 7), 0.70 * 2238.08, 1e-3));
  EXPECT_TRUE(near(x.cw(R::kTestedLoads + 7), 0.90 * 2238.08, 1e-3));
  EXPECT_FLOAT_EQ(x.cw(R::kUntestedFactors + 7), 0.70f);
  EXPECT_FLOAT_EQ(tubjnt().ExpandedLength, 1.0625f);
  EXPECT_FLOAT_EQ(tubjnt().TemperatureFactor, 1.0f);
  const Real tested[] = {1.00f, 0.70f, 0.70f, 1.00f, 0.95f, 0.85f};
  for (std::size_t n = 0; n < 6; ++n) EXPECT_FLOAT_EQ(x.cw(R::kTestedFactorsEarly + n), tested[n]) << n;
  const Real late[] = {0.70f, 0.90f, 0.80f, 0.60f};
  for (std::size_t n = 0; n < 4; ++n) EXPECT_FLOAT_EQ(x.cw(R::kTestedFactorsLate + n), late[n]) << n;
  // Slot 11 carries the joint words.
  I64 status = 0;
  DSKIO(1, 0, 0, Component::kFrontTubesheet, status);
  EXPECT_EQ(status, 0);
  for (std::size_t w : {R::kTubeArea, R::kLargestJointLoad, R::kUntestedLoads + 7, R::kTestedLoads + 7,
                        R::kTubeCompressiveStress, R::kJointLoadPerTube}) {
    EXPECT_FLOAT_EQ(x.pr(w), x.cw(w)) << w;
  }

  // No check fails: no with-joint case, and only the chart's word.
  EXPECT_FLOAT_EQ(x.cw(R::kFq + 1), 0.0f);
  for (I64 n : test::raisedNumbers()) EXPECT_EQ(n, msg::kChartUnusable.number);

  const std::string text = test::readFile(results);
  EXPECT_NE(text.find("TEMACalcTubeStress,-7886."), std::string::npos) << text;
  EXPECT_NE(text.find("TEMAMaxCalcTubeStress,10095."), std::string::npos) << text;
}

// The phases on hand-set words of a fresh record.
struct Phase {
  Phase() {
    cw(R::kShellOutsideDiameter) = 31.5f;
    cw(R::kShellThickness) = 0.75f;  // C = 30.75 / 3 = 10.25
    cw(R::kShellInsideDiameter) = 30.0f;
    cw(R::kTubeOutsideDiameter) = 0.75f;
    cw(R::kTubeWall) = 0.065f;
    cw(R::kTubeCount) = 800.0f;
    cw(R::kFq) = 5.0f;
    cw(R::kFs) = 0.5f;
    cw(R::kFt) = 0.5f;
  }
  Real& cw(std::size_t n) { return fx.state().calcwork(n); }
  test::ReportFixture fx;
  TemaWork w;
};

TEST(TemaStresses, CompressiveAllowablePerCase) {
  Phase x;
  x.w.compressiveBasis = 30000.0f;
  x.cw(R::kTubeAllowable) = 20000.0f;
  // Fq = 4.5: 3.25 - 2.25 = 1.0, raised to 1.25; 30000 / 1.25 = 24000, held to St = 20000.
  x.w.k = 1;
  x.cw(R::kFq) = 4.5f;
  temaTubeCompressiveAllowable(x.w);
  EXPECT_FLOAT_EQ(x.cw(R::kFsCase), 1.25f);
  EXPECT_FLOAT_EQ(tsoper(1), 20000.0f);
  // Fq = 1: 2.75 lowered to 2; the case's own 30000 / 2 = 15000, word 388 stays at St.
  x.w.k = 2;
  x.cw(R::kFq + 1) = 1.0f;
  temaTubeCompressiveAllowable(x.w);
  EXPECT_FLOAT_EQ(x.cw(R::kFsCase + 1), 2.0f);
  EXPECT_FLOAT_EQ(tsoper(2), 15000.0f);
  EXPECT_FLOAT_EQ(x.cw(R::kTubeCompressiveAllowable), 20000.0f);
}

TEST(TemaStresses, CombinationCases) {
  {  // All combinations 0 or more: no compressive stress. Pt = 300, Pt' = 100, Ps' = 0, Pd = 0,
     // Ps = 150: A = 100 - 0.1 x 300 = 70, B = -15; tube P+ = A - B = 85 at full weight.
    Phase x;
    x.cw(R::kTubePressure) = 300.0f;
    x.cw(R::kPtEffective) = 100.0f;
    x.cw(R::kShellPressure) = 150.0f;
    temaLongitudinalStresses(x.w);
    EXPECT_FLOAT_EQ(x.cw(R::kShellCompressiveStress), 0.0f);
    EXPECT_FLOAT_EQ(x.cw(R::kTubeCompressiveStress), 0.0f);
    // Tube C = 5 x 900 / 142.48 = 31.5834.
    EXPECT_TRUE(near(x.cw(R::kTubeTensileStress), 85.0 * 31.5834, 1e-3));
    EXPECT_TRUE(near(x.cw(R::kShellLongitudinalStress), 10.25 * 200.0, 1e-4));
  }
  {  // Pd = 1000 alone: -Pd at full weight gives -10,250 psi; Pd = -1000: 1000 x 0.5 x 10.25.
    Phase x;
    x.cw(R::kPd) = 1000.0f;
    temaLongitudinalStresses(x.w);
    EXPECT_TRUE(near(x.cw(R::kShellCompressiveStress), -10250.0));
    EXPECT_TRUE(near(x.cw(R::kShellLongitudinalStress), 10250.0));
    x.cw(R::kPd) = -1000.0f;
    temaLongitudinalStresses(x.w);
    EXPECT_FLOAT_EQ(x.cw(R::kShellCompressiveStress), 0.0f);
    EXPECT_TRUE(near(x.cw(R::kShellLongitudinalStress), 5125.0));
  }
  {  // The differential-pressure option leaves combinations 1, 2, 5, 6 of the shell unwritten.
    Phase x;
    x.cw(R::kOptionWord) = 2.0f;
    x.cw(R::kTubePressure) = 300.0f;
    x.cw(R::kPsEffective) = 50.0f;
    temaLongitudinalStresses(x.w);
    for (std::size_t n : {0u, 1u, 4u, 5u}) EXPECT_FLOAT_EQ(x.cw(R::kShellStressCombinations + n), 0.0f) << n;
    EXPECT_FLOAT_EQ(x.cw(R::kShellStressCombinations + 3), 350.0f);
    EXPECT_FLOAT_EQ(x.cw(R::kJointLoadCombinations), 0.0f);
  }
}

TEST(TemaStresses, MethodOptionOneSkipsTheJointLoads) {
  test::TemaExchanger x;
  x.st().inpval(Inpval::kTubesheetMethodOption) = 1.0f;
  K_TSFIX();
  EXPECT_FLOAT_EQ(x.cw(R::kTubeArea), 0.0f);
  for (std::size_t w = 465; w <= 485; ++w) EXPECT_FLOAT_EQ(x.cw(w), 0.0f) << w;
  for (std::size_t w = 488; w <= 503; ++w) EXPECT_FLOAT_EQ(x.cw(w), 0.0f) << w;
  for (std::size_t w = 323; w <= 326; ++w) EXPECT_FLOAT_EQ(x.cw(w), 0.0f) << w;
  EXPECT_FLOAT_EQ(tubjnt().TubeArea, 0.0f);
  // The stresses are still formed.
  EXPECT_TRUE(near(x.cw(R::kJointLoadPerTube), 322.2, 1e-3));
}

// Step-11 checks of the cases without joint: the first failure raises its message and, with a
// joint code of 0 or more, the with-joint cases run.
TEST(TemaStresses, ChecksWithoutJoint) {
  struct Case {
    const char* what;
    void (*set)(test::TemaExchanger&);
    I64 note, warning, component;
  };
  const Case cases[] = {
      // Shell 2,393 psi > 2,000.
      {"shell", [](test::TemaExchanger& x) { x.block(Ftb::kShellEnteredAllowable) = 2000.0f; }, 127, 614, 1},
      // Tube 2,303.6 psi > 2,000 (the shell's 2,393 < 20,000).
      {"tube tension", [](test::TemaExchanger& x) { x.block(Ftb::kTubeEnteredAllowable) = 2000.0f; }, 537, 615, 38},
      // Span 48 in: k l / r = 197.31, Sb = pi^2 x 28e6 / 197.31^2 = 7,098, Sc = 5,678 < 7,886.
      {"tube compression", [](test::TemaExchanger& x) { x.block(Ftb::kUnsupportedTubeSpan) = 48.0f; }, 535, 616, 38},
      // Ts 250 F, Tt 150 F: e = +650, Pd > 0 and -Pd < 0 against an entered 100 psi allowable.
      {"shell compression",
       [](test::TemaExchanger& x) {
         x.block(Ftb::kShellMetalTemperature) = 250.0f;
         x.block(Ftb::kTubeMetalTemperature) = 150.0f;
         x.block(Ftb::kShellCompressiveAllowable) = 100.0f;
       },
       128, 619, 1},
  };
  for (const Case& c : cases) {
    for (bool limitAction : {false, true}) {
      test::TemaExchanger x;
      c.set(x);
      if (limitAction) x.st().inpval(Inpval::kLimitAction) = 1.0f;
      K_TSFIX();
      const I64 number = limitAction ? c.warning : c.note;
      const RaisedMessage* m = test::firstRaised(number);
      ASSERT_NE(m, nullptr) << c.what << limitAction;
      EXPECT_EQ(m->kind, limitAction ? kWarning : kNote) << c.what;
      EXPECT_EQ(m->component, c.component) << c.what;
      // Joint code 191: the with-joint cases run.
      EXPECT_GT(x.cw(R::kFq + 1), 0.0f) << c.what;
    }
  }
  {  // Joint code -1: the failure is reported, no with-joint case.
    test::TemaExchanger x;
    x.block(Ftb::kShellEnteredAllowable) = 2000.0f;
    x.block(Ftb::kJointCode) = -1.0f;
    K_TSFIX();
    EXPECT_TRUE(test::wasRaised(127));
    EXPECT_FLOAT_EQ(x.cw(R::kFq + 1), 0.0f);
  }
}

TEST(TemaStresses, WithJointAndJointLoadMessages) {
  {  // Span 100 in: Sc of case 1 far below 7,886 (535), then case 2's tube compression (135)
     // with the value of record 1 word 36; the quiet switch keeps 135 back.
    for (bool quiet : {false, true}) {
      test::TemaExchanger x;
      x.block(Ftb::kUnsupportedTubeSpan) = 100.0f;
      x.block(Ftb::kJointMessageValue) = 7.0f;
      if (quiet) x.st().cmptab(Component::kJobCodes, Cmptab::kTemaMethodWord) = 1.0f;
      K_TSFIX();
      EXPECT_TRUE(test::wasRaised(535));
      const RaisedMessage* m = test::firstRaised(135);
      if (quiet) {
        EXPECT_EQ(m, nullptr);
      } else {
        ASSERT_NE(m, nullptr);
        EXPECT_FLOAT_EQ(m->first, 7.0f);
      }
    }
  }
  {  // St = 2,000 psi: At Sa = 279.8 lb; code 3 holds 0.70 and 0.90 of it, both below 322.2.
    test::TemaExchanger x;
    x.block(Ftb::kTubeEnteredAllowable) = 2000.0f;
    x.block(Ftb::kJointCode) = -1.0f;
    K_TSFIX();
    for (I64 n : {136, 340}) {
      const RaisedMessage* m = test::firstRaised(n);
      ASSERT_NE(m, nullptr) << n;
      EXPECT_EQ(m->component, 38) << n;
    }
  }
  {  // A load limit of 300 lb on a welded joint kind: 126 with the load and the limit.
    test::TemaExchanger x;
    x.st().cmptab(Component::kTubes, Cmptab::kTemaTubeLoadLimit) = 300.0f;
    x.st().cmptab(Component::kTubes, Cmptab::kTemaTubeJointKind) = 4.0f;
    K_TSFIX();
    const RaisedMessage* m = test::firstRaised(126);
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(near(m->first, 322.2, 1e-3));
    EXPECT_FLOAT_EQ(m->second, 300.0f);
    EXPECT_EQ(m->component, 38);
  }
}

}  // namespace
}  // namespace durno
