// Whole runs of the saddle sample job: the vessel on two saddles designed by Zick's method,
// as the run leaves its saddle record and its component master array.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "job_run.hpp"
#include "saddles/saddle_layout.hpp"

namespace durno {
namespace {

namespace W = Sadrec;
namespace Cm = Cmptab;
namespace Cp = Component;

TEST(SaddleRunTest, SampleVesselGetsAWearPlateForTheHorn) {
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, test::readFile(test::sourceDir() + "examples/SADDLE1.QVT"));
  ASSERT_FALSE(r.aborted);
  const EngineState& st = engine();  // the run's state stays current after the call
  auto w = [&](std::size_t k) { return st.calcwork(k); };
  // R = (36.625 - 0.1875) / 2 = 18.22 in, t - c = 0.1875 in; water pi (18.22/12)^2 x 20 x 62.4
  // x 1.1 = 9941 lb -> W = 10,000; 10,000 lb on each saddle (half the 20,000 lb).
  EXPECT_NEAR(w(W::kMeanRadius), 18.219, 0.001);
  EXPECT_FLOAT_EQ(w(W::kTotalWeight), 10000);
  EXPECT_NEAR(w(W::kHeadDepth), 11.0625, 0.001);   // 36.25/4 + 2
  EXPECT_NEAR(w(W::kHeadDepth + 1), 8.088, 0.001);
  // First pass, no plate: t'' = 0.1875, B = 8 + 1.56 sqrt(18.22 x 0.1875) = 10.883; horn
  // -10000/(4 x 0.1875 x 10.883) - 3 x 0.05285 x 10000/(2 x 0.1875^2) = -1225 - 22549 = -23,774
  // below -1.25 x 17,500 = -21,875: a plate of t = 0.3125 in, Bw = ROUNDUP(10.883) = 10.9375.
  EXPECT_FLOAT_EQ(w(W::kWearPlateThickness), 0.3125f);
  EXPECT_FLOAT_EQ(w(W::kHornThickness), 0.5f);
  EXPECT_FLOAT_EQ(w(W::kWearPlateWidth), 10.9375f);
  // Second pass, t'' = 0.5: horn -10000/(4 x 0.5 x 10.9375) - 3 x 0.05285 x 10000/(2 x 0.25)
  // = -457.1 - 3171.1 = -3628; bottom 10000/(0.5 x 10.883) x 0.760258 = 1397.
  EXPECT_NEAR(w(W::kHorn), -3628, 1);
  EXPECT_NEAR(w(W::kHorn + 1), -3628, 1);
  EXPECT_NEAR(w(W::kBottomCompression), 1397, 1);
  EXPECT_NEAR(w(W::kHornCoefficient), 0.05285, 0.00002);
  // P R / 2t = 150 x 18.22 / 0.375 = 7288.
  EXPECT_NEAR(w(W::kPressureStress), 7288, 1);
  // f1 at A = 36, L = 240, H 11.06: 1 - (0.85 + (331.93 - 122.38)/17280)/(1.06146) = 0.18779;
  // K1 0.10661: 10000 x 36 x 0.18779/(0.10661 pi 331.93 x 0.1875) = 3243.
  EXPECT_NEAR(w(W::kBendingAtSaddle), 3243, 1.5);
  EXPECT_NEAR(w(W::kBendingAtSaddle + 1), 2967, 1.5);
  EXPECT_NEAR(w(W::kBendingAtMidspan), 1071, 1);
  EXPECT_NEAR(w(W::kBendingAtMidspan + 1), 1123, 1);
  EXPECT_NEAR(w(W::kBendingAtSaddleTotal), 10530, 2);
  EXPECT_NEAR(w(W::kBendingAtSaddleTotal + 1), 10250, 5);
  EXPECT_NEAR(w(W::kBendingAtMidspanTotal), 8358, 2);
  EXPECT_NEAR(w(W::kBendingAtMidspanTotal + 1), 8410, 2);
  // (240 - 11.06 - 72)/(251.06) x 10000/(18.22 x 0.1875) x 1.17069 = 2142.
  EXPECT_NEAR(w(W::kShellShear), 2142, 1);
  EXPECT_NEAR(w(W::kShellShear + 1), 2209, 1);
  EXPECT_FLOAT_EQ(w(W::kCompressionLimit), 16800);  // 0.5 x 33,600
  // The rear head's D' = crown radius x M = 37 x 1.73842.
  EXPECT_NEAR(w(W::kRearDiameterTerm), 64.32, 0.01);
  EXPECT_FLOAT_EQ(st.cmptab.get(Cp::kSaddleWearPlateEntry, Cm::kRecordedWearPlateThickness), 0.3125f);
  EXPECT_FLOAT_EQ(st.cmptab.get(Cp::kSaddleDimensions, Cm::kSaddlePlateThickness), 0.3125f);
  EXPECT_FLOAT_EQ(st.cmptab.get(Cp::kSaddle1, Cm::kSaddleFailMark), 0);
  EXPECT_FLOAT_EQ(st.cmptab.get(Cp::kSaddleLoads, Cm::kSaddlesRelocated), 0);
  EXPECT_FLOAT_EQ(w(W::kDistance), 36);
  EXPECT_FLOAT_EQ(w(W::kDistance + 1), 36);
  for (std::size_t k = 1; k <= W::kLastWord; ++k) EXPECT_TRUE(std::isfinite(w(k))) << k;
}

// The report of the sample: the Zick pages come before the shell and head pages, each stress
// beside its allowable, in US units.
int rowOf(const test::JobRunResult& r, const std::string& piece) {
  for (std::size_t i = 0; i < r.reportText.size(); ++i)
    if (r.reportText[i].find(piece) != std::string::npos) return static_cast<int>(i);
  return -1;
}

TEST(SaddleReportRunTest, SampleVesselPrintsTheZickPagesBeforeTheParts) {
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, test::readFile(test::sourceDir() + "examples/SADDLE1.QVT"));
  ASSERT_FALSE(r.aborted);
  const int data = rowOf(r, "ZICK'S METHOD: VESSEL, SADDLE AND LOADS");
  const int longitudinal = rowOf(r, "SADDLES: PRESSURE, LONGITUDINAL AND SHEAR STRESSES");
  const int horn = rowOf(r, "SADDLES: SHEAR NEAR THE HEAD, HORN AND SADDLE BOTTOM");
  const int heads = rowOf(r, "SADDLES: STRESSES IN THE HEADS");
  const int shell = rowOf(r, "INTERNAL PRESSURE - CYLINDRICAL SHELL");
  ASSERT_GE(data, 0);
  EXPECT_LT(data, longitudinal);
  EXPECT_LT(longitudinal, horn);
  EXPECT_LT(horn, heads);
  EXPECT_LT(heads, shell);
  // A page heading before the data and before the horn page.
  EXPECT_NE(r.reportText[static_cast<std::size_t>(data - 1)].find("Page Break"), std::string::npos);
  EXPECT_NE(r.reportText[static_cast<std::size_t>(horn - 1)].find("Page Break"), std::string::npos);
  EXPECT_TRUE(test::reportHas(r, "Mean shell radius R ....... 18.2188 in"));
  EXPECT_TRUE(test::reportHas(r, "Wear plate thickness  0.3125 in"));
  EXPECT_TRUE(test::reportHas(r, "Rear head diameter D' ..... 64.3215 in"));
  EXPECT_TRUE(test::reportHas(r, "Horn coefficient K6 ................    0.0529     0.0529"));
  // The stresses of the calculation (see SampleVesselGetsAWearPlateForTheHorn) and their limits.
  EXPECT_TRUE(test::reportHas(r, "At midspan, with pressure ..........      8358       8410      17500 S"));
  EXPECT_TRUE(test::reportHas(r, "Tangential shear in the shell ......      2142       2209      14000 0.8 S"));
  EXPECT_TRUE(test::reportHas(r, "    S71 = 3 * Q * K7 / (2 * tsw**2)"));
  EXPECT_TRUE(test::reportHas(r, "    S72 = 4 * tsw * b1"));
  EXPECT_TRUE(test::reportHas(r, "At the horn of the saddle ..........     -3628      -3628     -21875 -1.25 S"));
  EXPECT_TRUE(test::reportHas(r, "At the bottom of the shell .........      1397       1397      16800 0.5 Sy"));
  EXPECT_TRUE(test::reportHas(r, "Tangential shear in the head .......       -          -          -   0.8 S"));
  for (const std::string& line : r.reportText) {
    EXPECT_EQ(line.find("NaN"), std::string::npos) << line;
    EXPECT_EQ(line.find("Inf"), std::string::npos) << line;
  }
}

TEST(SaddleReportRunTest, SaddleAndWearPlateMaterialsComeFromTheJob) {
  // Items 2041 and 2042 of the sample: SA-516 70 (1109) for the saddles and the wear plate; the
  // plate's material is kept on saddle 47 for the second evaluation's plate allowable.
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, test::readFile(test::sourceDir() + "examples/SADDLE1.QVT"));
  ASSERT_FALSE(r.aborted);
  EXPECT_TRUE(test::reportHas(r, "Saddle material ........... SA-516 Gr 70 plate, carbon steel"));
  EXPECT_TRUE(test::reportHas(r, "Wear plate material ....... SA-516 Gr 70 plate, carbon steel"));
  EXPECT_FLOAT_EQ(engine().cmptab.get(Cp::kSaddle1, Cm::kSaddleMaterial), 1109.0f);
  EXPECT_FLOAT_EQ(engine().cmptab.get(Cp::kSaddle1, Cm::kWearPlateMaterial), 1109.0f);
}

TEST(SaddleReportRunTest, SampleVesselPrintsTheDetailPagesOfTheSecondEvaluation) {
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, test::readFile(test::sourceDir() + "examples/SADDLE1.QVT"));
  ASSERT_FALSE(r.aborted);
  EXPECT_TRUE(r.results.empty());  // no warning of either evaluation
  // The second evaluation works in the job's units on the designed shell: Do = 36.625 in,
  // t = 0.3125 - 0.125 = 0.1875 in, R = (36.625 - 0.1875)/2 = 18.21875 in, L = 240 in,
  // Q1 = Q2 = 20,000/2 = 10,000 lb, A = 36 in, front head H1 = 36.25/4 + 2 = 11.0625 in.
  // Horizontal force at 120 degrees: beta = pi - theta/2 = 2 pi/3, Kh = (1 + cos beta -
  // sin^2 beta/2)/(pi - beta + sin beta cos beta) = (1 - 0.5 - 0.375)/(1.0471976 - 0.4330127)
  // = 0.125/0.6141849 = 0.20352, Kh Q1 = 2035 lb.
  EXPECT_TRUE(test::reportHas(r, "Coefficient Kh ...............0.2035"));
  EXPECT_TRUE(test::reportHas(r, "Horiz. force Kh Q1 ...........2035 lbf"));
  // Midspan: sig_p = 150 x 18.21875/(2 x 0.1875) = 7287.5 psi; M2 = (Q L/4) [(1 + 2 (R^2 -
  // H^2)/L^2)/(1 + 4 H/(3 L)) - 4 A/L] = 600,000 [(1 + 2 x 209.544/57,600)/1.0614583 - 0.6]
  // = 600,000 x 0.348955 = 209,373 lb in; pi R^2 t = 195.520 in^3; sig_p - M2/(pi R^2 t)
  // = 7287.5 - 1070.9 = 6217 psi.
  EXPECT_TRUE(test::reportHas(r, "Midspan, top ...............6217 psi"));
  EXPECT_TRUE(test::reportHas(r, "Moment M2 midspan .....209373 lbf*in"));
  // The wear plate the saddle calculation added (0.3125 in) and its material from item 2042.
  EXPECT_TRUE(test::reportHas(r, "Wear plate width .........10.9375 in   Load Q1 .....................10000 lbf"));
  const auto plate = std::find_if(r.reportText.begin(), r.reportText.end(),
                                  [](const std::string& l) {
                                    return l.find("Wear plate material") != std::string::npos && l.find("..") == std::string::npos;
                                  });
  ASSERT_NE(plate, r.reportText.end());
  ASSERT_NE(plate + 1, r.reportText.end());
  EXPECT_NE((plate + 1)->find("SA-516 Gr 70 plate, carbon steel"), std::string::npos);
  // No stiffening rings: the ring bar, its shell strip and its inertia print "-", not 0.
  EXPECT_TRUE(test::reportHas(r, "Ring bar thickness ................-   Ring bar height .....................-"));
  EXPECT_TRUE(test::reportHas(r, "Ring shell t' .....................-"));
  EXPECT_TRUE(test::reportHas(r, "Load Q1 / band, lbf /in  .....918.84"));  // 10,000/10.8833
  // Both saddles: the block of saddle 2 follows that of saddle 1.
  EXPECT_TRUE(test::reportHas(r, "SADDLE 1: RING COMPRESSION, HORN AND HEAD"));
  EXPECT_TRUE(test::reportHas(r, "SADDLE 2: RING COMPRESSION, HORN AND HEAD"));
  for (const std::string& line : r.reportText) {
    EXPECT_EQ(line.find("NaN"), std::string::npos) << line;
    EXPECT_EQ(line.find("Inf"), std::string::npos) << line;
  }
}

TEST(SaddleReportRunTest, DivisionTwoJobsStillPrintTheZickPages) {
  test::TempDir dir;
  const std::string job = test::sampleJobWith(
      test::readFile(test::sourceDir() + "examples/SADDLE1.QVT"), {{"'','DesignCode','','1',2,1", "'','DesignCode','','1',2,1\n'','DivisionRules','','1',1109,2"}});
  const test::JobRunResult r = test::runJobText(dir, job);
  ASSERT_FALSE(r.aborted);
  EXPECT_GE(rowOf(r, "ZICK'S METHOD: VESSEL, SADDLE AND LOADS"), 0);
  EXPECT_GE(rowOf(r, "SADDLES: STRESSES IN THE HEADS"), 0);
}

TEST(SaddleReportRunTest, SaddlesOnRingsPrintTheRingPages) {
  test::TempDir dir;
  const std::string job = test::sampleJobWith(
      test::readFile(test::sourceDir() + "examples/SADDLE1.QVT"), {{"'','DesignCode','','1',2,1", "'','DesignCode','','1',2,1\n'','SaddleRings','','1',1195,2"}});
  const test::JobRunResult r = test::runJobText(dir, job);
  ASSERT_FALSE(r.aborted);
  EXPECT_GE(rowOf(r, "SADDLES ON STIFFENING RINGS: PRESSURE, LONGITUDINAL AND SHEAR STRESSES"), 0);
  EXPECT_GE(rowOf(r, "SADDLE STIFFENING RINGS: RING SECTION"), 0);
  EXPECT_GE(rowOf(r, "SADDLE STIFFENING RINGS: RING STRESSES"), 0);
  EXPECT_EQ(rowOf(r, "SADDLES: SHEAR NEAR THE HEAD, HORN AND SADDLE BOTTOM"), -1);
  EXPECT_TRUE(test::reportHas(r, "units: in**4"));
  // The second evaluation takes the ring section the saddle calculation sized.
  EXPECT_TRUE(test::reportHas(r, "Ring option ................... Rings in the saddle planes"));
  EXPECT_FALSE(test::reportHas(r, "Ring area Ar ..................0 in2"));
}

}  // namespace
}  // namespace durno
