// Whole runs of the sample fixed-tubesheet job (TEMA tubesheets only) through DURNO: the record
// the TEMA calculation saved, as the report pass loads it back from its slot, checked against
// numbers worked by hand from the TEMA RCB-7 formulas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "job_run.hpp"
#include "test_support.hpp"
#include "tubesheets/tema_record.hpp"

namespace durno {
namespace {

namespace R = TemaRec;

::testing::AssertionResult near(double actual, double expected, double relative = 5e-4) {
  if (std::fabs(actual - expected) <= std::fabs(expected) * relative + 1e-6) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " is not " << expected;
}

// The worked exchanger: G = 30 in (Do = 31.5 in from the wall), ts = tc = 0.75 in, 800 tubes 0.75 x 0.065 in
// on a 0.9375 in triangular pitch, L = 144 in, DL = 28 in, integral tubesheets (end type 3),
// TEMA class 1, Ts = 150 F, Tt = 200 F, Ps = 150 psi, Pt = 300 psi, every modulus 28 and every
// expansion coefficient 6.5 entered, S = 20,000, St = 16,000, Sy = 30,000 psi entered.
TEST(TemaTubesheetRunTest, SampleExchanger) {
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, test::readFile(test::sourceDir() + "examples/TSFIX1.QVT"));
  EXPECT_FALSE(r.aborted);
  EXPECT_TRUE(r.consoleLines.empty());
  // The progress line of the TEMA calculation, once, through the host's progress service.
  EXPECT_EQ(std::count(r.progressLines.begin(), r.progressLines.end(), "1  K_TSFIX - Calculating fixed tubesheets"), 1);

  // The report pass left slot 11 (the rear tubesheet's record) in the print record.
  const Words<600>& pr = engine().prtrec;
  EXPECT_TRUE(near(pr(R::kLigamentEfficiency), 0.41952));  // 1 - 0.907 / 1.5625
  EXPECT_TRUE(near(pr(R::kFShell), 0.96665));              // 1.1333 - 6.666 x 0.025
  EXPECT_TRUE(near(pr(R::kK), 0.647459));                  // 645.75 / 997.36
  EXPECT_TRUE(near(pr(R::kMinimumThickness), 0.75));       // class 1, do = 3/4 in
  EXPECT_TRUE(near(pr(R::kTubeLength), 141.625));          // 144 - 2 x 1.1875
  EXPECT_TRUE(near(pr(R::kFq), 5.4210));                   // 0.25 + 0.36665 x 14.1034
  EXPECT_TRUE(near(pr(R::kPd), -206.953));                 // -27300 / 131.914
  EXPECT_TRUE(near(pr(R::kPsEffective), 37.184));          // 150 x 0.247893
  EXPECT_TRUE(near(pr(R::kPtEffective), 103.703));         // 300 x 0.345677
  EXPECT_TRUE(near(pr(R::kBendingThicknessShell), 1.1659));
  EXPECT_TRUE(near(pr(R::kShearThicknessShell), 0.2649));
  EXPECT_FLOAT_EQ(pr(R::kRequiredThickness), 1.1875f);
  EXPECT_FLOAT_EQ(pr(R::kRequiredThickness + 2), 1.1875f);
  EXPECT_FLOAT_EQ(pr(R::kFrontRequired), 1.1875f);
  EXPECT_FLOAT_EQ(pr(R::kRearRequired), 1.1875f);
  // The driver gives the front tubesheet the shell OD as its flanged-extension diameter and the
  // rear none, so the two count as distinct; alike in all else, their cycle settles at once.
  EXPECT_FLOAT_EQ(pr(R::kDistinctTubesheets), 2.0f);
  EXPECT_TRUE(near(engine().cmptab(11, Cmptab::kTemaBendingThickness), 1.1659));
  EXPECT_TRUE(near(engine().cmptab(12, Cmptab::kTemaShearThickness), 0.2649));

  // Longitudinal stresses and the joint load per tube at T = 1.1875 in: shell 10.25 x 233.481,
  // tube 34.2427 x 67.272 and x -230.302, joint 3.1416 x 5.421 x 67.272 x 900 / 3200.
  EXPECT_TRUE(near(pr(R::kShellLongitudinalStress), 2393.2, 1e-3));
  EXPECT_TRUE(near(pr(R::kTubeTensileStress), 2303.6, 1e-3));
  EXPECT_TRUE(near(pr(R::kTubeCompressiveStress), -7886.2, 1e-3));
  EXPECT_TRUE(near(pr(R::kTubeCompressiveAllowable), 10095.5));  // 12,619.4 / 1.25
  EXPECT_TRUE(near(pr(R::kJointLoadPerTube), 322.2, 1e-3));
  // The corroded case has G = 30.125 in (shell allowance 1/16 in): 3.1416 Fq P G^2 / 3200 with
  // its own Fq and P; the joint must hold the larger of the two cases.
  const double corroded = 3.1416 * pr(R::kFq + 2) * pr(R::kJointLoadPressure + 2) * 30.125 * 30.125 / 3200.0;
  EXPECT_FLOAT_EQ(pr(2), 30.125f);
  EXPECT_TRUE(near(pr(R::kJointLoadPerTube + 2), corroded, 1e-4));
  EXPECT_FLOAT_EQ(pr(R::kLargestJointLoad), std::max(pr(R::kJointLoadPerTube), pr(R::kJointLoadPerTube + 2)));
  // Joint code 3 (expanded, two grooves; no entered code), tube and tubesheet of one material:
  // no thermal interface pressure, fT = 1, fy = fe = 1; At Sa = 0.13988 x 16000 = 2,238.08 lb.
  EXPECT_TRUE(near(pr(R::kTubeArea), 0.139880));
  EXPECT_TRUE(near(pr(R::kUntestedLoads + 7), 0.70 * 2238.08, 1e-3));
  EXPECT_TRUE(near(pr(R::kTestedLoads + 7), 0.90 * 2238.08, 1e-3));
  EXPECT_FLOAT_EQ(pr(R::kTestedFactorsEarly), 1.0f);
  // The two named results, the smallest tube compressive stress and the largest allowable.
  auto line = [&r](const std::string& start) {
    for (const std::string& l : r.resultLines) {
      if (l.rfind(start, 0) == 0) return l;
    }
    return std::string();
  };
  EXPECT_EQ(line("TEMACalcTubeStress,").rfind("TEMACalcTubeStress,-7886.", 0), 0u) << r.results;
  EXPECT_EQ(line("TEMAMaxCalcTubeStress,").rfind("TEMAMaxCalcTubeStress,10095.", 0), 0u) << r.results;
  EXPECT_EQ(line("TEMACalcTubeStress,").substr(line("TEMACalcTubeStress,").size() - 2), ",0");
}

}  // namespace
}  // namespace durno

namespace durno {
namespace {

// The entered tubesheet thickness is the plate as built: the TEMA formulas take its effective
// thickness, entered - 3 mm shell side - 3 mm tube side (no pass-partition groove with one
// pass), and message 197 says when that is below the required one. The worked exchanger in SI
// units requires T (net, word 433) of some 30 mm: a plate of T + 4 mm is 2 mm short once its
// 6 mm of allowances are taken off, one of T + 7 mm is 1 mm over.
std::string withPlate(double entered) {
  std::vector<std::pair<std::string, std::string>> edits = test::fixedTubesheetSampleInSi();
  edits.push_back({"'','TubesheetCorrosionShellSide','','1',379,-1",
                   "'','TubesheetCorrosionShellSide','','1',379,3\n'','TubesheetThickness','','1',416," +
                       std::to_string(entered)});
  edits.push_back({"'','TubesheetCorrosionTubeSide','','1',380,-1", "'','TubesheetCorrosionTubeSide','','1',380,3"});
  return test::sampleJobWith(test::readFile(test::sourceDir() + "examples/TSFIX1.QVT"), edits);
}

TEST(TemaTubesheetRunTest, TheEnteredThicknessIsThePlateAsBuilt) {
  // The required net thickness at a plate of 40 mm (the formulas barely move with the plate).
  double required = 0;
  {
    test::TempDir dir;
    const test::JobRunResult r = test::runJobText(dir, withPlate(40.0));
    ASSERT_FALSE(r.aborted);
    required = engine().prtrec(R::kFrontLargest);
    ASSERT_GT(required, 20.0);
    EXPECT_TRUE(test::reportHas(r, "Entered tubesheet thickness ...         40         40          -          -"));
    EXPECT_TRUE(test::reportHas(r, "Entered less allowances (net) .         34         34          -          -"));
  }
  for (const auto& [plate, fails] : {std::pair{std::ceil(required) + 4.0, true}, std::pair{std::ceil(required) + 7.0, false}}) {
    test::TempDir dir;
    const test::JobRunResult r = test::runJobText(dir, withPlate(plate));
    ASSERT_FALSE(r.aborted);
    EXPECT_EQ(r.results.find("Message,Warning; 197;") != std::string::npos, fails)
        << plate << " mm against " << required << " mm net + 6 mm\n" << r.results;
    // The TEMA formulas took the effective thickness: word 8 + k holds plate - 6 mm.
    EXPECT_NEAR(engine().prtrec(R::kThickness + 2), plate - 6.0, 1e-3) << plate;
  }
}

}  // namespace
}  // namespace durno
