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
}

}  // namespace
}  // namespace durno
