// Whole runs of the body flange joint samples (configuration 2: a weld-neck flange of SA-105
// on a 24 in front cylinder, spiral-wound gasket 1309, SA-193 B7 bolting, TEMA class R), sized
// by the engine and rated as entered, in US customary and SI units: the flange snapshots the
// driver keeps, the materials used and the named-results file.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "flangereport/flange_report.hpp"
#include "flanges/flange_pair.hpp"
#include "flanges/flange_pair_view.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/setblk.hpp"
#include "frame/run/drivers.hpp"
#include "job_run.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

namespace V = FlangePairView;

std::string sample(const char* name) { return test::readFile(test::sourceDir() + "examples/" + name); }

// The FlangePairView word w as the driver kept it after the joint design.
Real view(std::size_t w) {
  const FlangeSnapshots& s = driver13Snapshots();
  if (w <= 100) return s.piece1(w);
  if (w <= 260) return s.piece2(w - 100);
  if (w <= 360) return s.piece3(w - 260);
  return s.piece4(w - 360);
}

// The sample in SI units: mm, bar and deg C for the US values it holds.
std::string inSi(const std::string& us, const std::vector<std::pair<std::string, std::string>>& more = {}) {
  std::vector<std::pair<std::string, std::string>> edits = {
      {"'[BeginApplication]','KOVAL','','',0,1", "'[BeginApplication]','KOVAL','','',0,2"},
      {"',5,300", "',5,148.9"},   {"',6,300", "',6,148.9"},     {"',8,150", "',8,10.342"},
      {"',9,150", "',9,10.342"},  {"',19,0.125", "',19,3.175"}, {"',108,24", "',108,609.6"}};
  edits.insert(edits.end(), more.begin(), more.end());
  return test::sampleJobWith(us, edits);
}

void expectOneFlangeCopies() {
  // One flange: the side-1 copies equal the last design's words.
  for (std::size_t k = 0; k < V::kResultWords; ++k) {
    EXPECT_EQ(view(V::kSideOneCopyFirst + k), view(V::kResultFirst + k)) << "word " << V::kResultFirst + k;
  }
  for (std::size_t k = 0; k < V::kRigidityWords; ++k) {
    EXPECT_EQ(view(V::kRigidityCopyFirst + k), view(V::kRigidityFirst + k)) << "word " << V::kRigidityFirst + k;
  }
  for (std::size_t w : {V::kFlangeClass2, V::kFlangeStressDesign2, V::kFinalThickness2, V::kWm1_2, V::kWm2_2}) {
    EXPECT_EQ(view(w), 0.0f) << "word " << w;
  }
}

TEST(FlangeJointRunTest, SizedJointUsCustomary) {
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, sample("FLG2.QVT"));
  ASSERT_FALSE(r.aborted);
  EXPECT_TRUE(r.resultLines.empty()) << r.results;  // designed without a message
  // TEMA class R starts at the 5/8 in row (R 0.9375 in, E 0.75 in). The hub of the cycles that
  // step the slope down by 0.025: the hub kept has slope 0.225 (g1/g0 = 1.675, the rigidity
  // index J seating 0.9967 within 1), shell OD 24.625 + 2 x 0.75 x 0.225 = 24.9625 in; the bolt
  // circle stays on the 0.25 hub's C = 25 + 2 x 0.9375 = 26.875 in; A = 26.875 + 1.5 = 28.375.
  EXPECT_FLOAT_EQ(view(V::kBoltDiameter), 0.625f);
  EXPECT_FLOAT_EQ(view(V::kHubOd1), 24.9625f);
  EXPECT_FLOAT_EQ(view(V::kBcz), 26.875f);
  EXPECT_FLOAT_EQ(view(V::kFdz), 28.375f);
  // GODMAX = 26.875 - 0.625 - 0.499 = 25.751 -> 25.75: the search ends at the largest gasket,
  // 25.75 x 0.5 in (G = 25.75 - 0.5 = 25.25, b0 = 0.25).
  EXPECT_FLOAT_EQ(view(V::kGasketOd1), 25.75f);
  EXPECT_FLOAT_EQ(view(V::kGasketWidth1), 0.5f);
  EXPECT_FLOAT_EQ(view(V::kG1), 25.25f);
  // Its arm (26.875 - 25.25)/2 = 0.8125 in is within the flange thickness (arm factor 1).
  EXPECT_LE((view(V::kBcz) - view(V::kG1)) / 2.0f, view(V::kFinalThickness1));
  // Wm2 = 3.141593 x 0.25 x 25.25 x 10,000 = 198,313 lb; Am = Wm2/25,000 = 7.9325 sq in; 40
  // bolts of 0.202 sq in give 8.08 (36 give 7.272); ratio 8.08/7.9325 = 1.0186.
  EXPECT_NEAR(view(V::kWm2_1), 198313.0f, 2.0f);
  EXPECT_NEAR(view(V::kAm), 7.9325f, 1e-3);
  EXPECT_FLOAT_EQ(view(V::kBoltCount), 40.0f);
  EXPECT_NEAR(view(V::kAb), 8.08f, 1e-4);
  EXPECT_NEAR(view(V::kBoltAreaRatio), 1.0186f, 1e-4);
  // W = (7.9325 + 8.08)/2 x 25,000 = 200,157 lb.
  EXPECT_NEAR(view(V::kBoltLoadW), 200157.0f, 5.0f);
  // A designed thickness on a 1/16 in step.
  const Real t = view(V::kFinalThickness1);
  EXPECT_GT(t, 1.0f);
  EXPECT_FLOAT_EQ(t * 16.0f, std::round(t * 16.0f));
  EXPECT_FLOAT_EQ(view(V::kTkas1), t);
  expectOneFlangeCopies();
  // The materials used and the driver's setup values.
  EXPECT_EQ(view(V::kFlangeMaterial1), 1176.0f);
  EXPECT_EQ(view(V::kBoltMaterial), 1159.0f);
  EXPECT_EQ(cmpmatl().material(17), 1176.0f);
  EXPECT_EQ(cmpmatl().material(101), 1159.0f);
  EXPECT_FLOAT_EQ(engine().setblk(Setblk::kGasketOutsideDiameter), 25.75f);
  EXPECT_FLOAT_EQ(engine().setblk(Setblk::kGasketWidth), 0.5f);
}

TEST(FlangeJointRunTest, SizedJointSi) {
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, inSi(sample("FLG2.QVT")));
  ASSERT_FALSE(r.aborted);
  EXPECT_TRUE(r.resultLines.empty()) << r.results;
  // 5/8 in = 15.875 mm bolts; root area 0.202 x 645.16 = 130.32 mm2.
  EXPECT_FLOAT_EQ(view(V::kBoltDiameter), 15.875f);
  EXPECT_NEAR(view(V::kBoltRootArea), 130.322f, 1e-2);
  EXPECT_NEAR(view(V::kAb), view(V::kBoltCount) * view(V::kBoltRootArea), 1e-2);
  EXPECT_GE(view(V::kAb), view(V::kAm));
  // C = hub OD + 2 x 0.9375 x 25.4 rounded up to 1 mm; A = C + 2 x 0.75 x 25.4 rounded up.
  EXPECT_FLOAT_EQ(view(V::kBcz), std::ceil(view(V::kHubOd1) + 47.625f - 1e-3f));
  EXPECT_FLOAT_EQ(view(V::kFdz), std::ceil(view(V::kBcz) + 38.1f - 1e-3f));
  // N = 13 mm: b0 = 6.5 mm above 1/4 in, b = 0.5 sqrt(6.5/25.4) x 25.4 = 6.4246 mm and
  // G = OD - 2b.
  EXPECT_NEAR(view(V::kGasketB1), 6.4246f, 1e-3);
  EXPECT_NEAR(view(V::kG1), view(V::kGasketOd1) - 2.0f * 6.4246f, 1e-2);
  // The gasket clears the bolts: OD1 at most C - d - 0.499 in.
  EXPECT_LE(view(V::kGasketOd1), view(V::kBcz) - 15.875f - 0.499f * 25.4f);
  const Real t = view(V::kFinalThickness1);
  EXPECT_GT(t, 25.0f);
  EXPECT_FLOAT_EQ(t, std::round(t));  // a whole millimetre
  expectOneFlangeCopies();
  EXPECT_EQ(cmpmatl().material(17), 1176.0f);
}

TEST(FlangeJointRunTest, RatedJointKeepsItsEnteredLayout) {
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, sample("FLG2R.QVT"));
  ASSERT_FALSE(r.aborted);
  EXPECT_TRUE(r.resultLines.empty()) << r.results;
  EXPECT_FLOAT_EQ(view(V::kFdz), 29.5f);
  EXPECT_FLOAT_EQ(view(V::kBcz), 27.5f);
  EXPECT_FLOAT_EQ(view(V::kBoltCount), 32.0f);
  EXPECT_FLOAT_EQ(view(V::kBoltDiameter), 0.75f);
  EXPECT_FLOAT_EQ(view(V::kGasketOd1), 25.75f);
  // No hub cycle: the entered hub stays.
  EXPECT_FLOAT_EQ(view(V::kHubLength1), 1.0f);
  EXPECT_FLOAT_EQ(view(V::kHubSlope1), 0.25f);
  // Ab = 32 x 0.302 = 9.664 sq in; Am = 7.9325 as sized; W = (7.9325 + 9.664)/2 x 25,000 =
  // 219,957 lb; ratio 9.664/7.9325 = 1.2183; edge (29.5 - 27.5)/2 = 1.0; hub to bolts
  // (27.5 - 25.125)/2 = 1.1875 with the hub 24.625 + 2 x 1 x 0.25 = 25.125.
  EXPECT_NEAR(view(V::kAb), 9.664f, 1e-4);
  EXPECT_NEAR(view(V::kBoltLoadW), 219957.0f, 5.0f);
  EXPECT_NEAR(view(V::kBoltAreaRatio), 1.2183f, 1e-4);
  EXPECT_FLOAT_EQ(view(V::kFlangeEdge), 1.0f);
  EXPECT_FLOAT_EQ(view(V::kHubBolt1), 1.1875f);
  EXPECT_GT(view(V::kFinalThickness1), 1.0f);
  expectOneFlangeCopies();
  EXPECT_EQ(cmpmatl().material(17), 1176.0f);
}

TEST(FlangeJointRunTest, RatedJointSi) {
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(
      dir, inSi(sample("FLG2R.QVT"), {{"',145,29.5", "',145,749.3"},
                                      {"',148,27.5", "',148,698.5"},
                                      {"',152,0.75", "',152,19.05"},
                                      {"',155,25.75", "',155,654.05"},
                                      {"',158,0.5", "',158,12.7"},
                                      {"',165,1", "',165,25.4"}}));
  ASSERT_FALSE(r.aborted);
  EXPECT_FLOAT_EQ(view(V::kFdz), 749.3f);
  EXPECT_FLOAT_EQ(view(V::kBcz), 698.5f);
  // 32 x 0.302 x 645.16 = 6234.8 mm2.
  EXPECT_NEAR(view(V::kAb), 6234.8f, 0.5f);
  EXPECT_FLOAT_EQ(view(V::kFlangeEdge), 25.4f);
  EXPECT_FLOAT_EQ(view(V::kHubLength1), 25.4f);
  EXPECT_GT(view(V::kFinalThickness1), 25.0f);
  expectOneFlangeCopies();
}

TEST(FlangeJointRunTest, TwoFlangesDesignSideOneFirstAndKeepItsWords) {
  // Configuration 3: weld necks of SA-105 on both sides, both seated on the gasket of side 1.
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, sample("FLG3.QVT"));
  ASSERT_FALSE(r.aborted);
  EXPECT_TRUE(r.resultLines.empty()) << r.results;
  EXPECT_EQ(view(V::kFlangeClass1), 3.0f);
  EXPECT_EQ(view(V::kFlangeClass2), 3.0f);
  // The joint is sized as the one-flange sample: 40 bolts of 5/8 in on 26.875 in.
  EXPECT_FLOAT_EQ(view(V::kBoltCount), 40.0f);
  EXPECT_FLOAT_EQ(view(V::kBcz), 26.875f);
  EXPECT_FLOAT_EQ(view(V::kGasketOd2), view(V::kGasketOd1));
  EXPECT_FLOAT_EQ(view(V::kG2), view(V::kG1));
  // Words 101-180 hold side 2's design, words 181-260 side 1's: word 250 is side 1's G, and
  // the hub factors of the two (shell wall 0.25 and 0.1875 in net) differ.
  EXPECT_FLOAT_EQ(view(V::kCopyG1), view(V::kG1));
  EXPECT_NE(view(V::kSideOneCopyFirst + 13), view(V::kResultFirst + 13));  // 20 g1 of each side
  const Real t1 = view(V::kFinalThickness1), t2 = view(V::kFinalThickness2);
  EXPECT_GT(t1, 1.0f);
  EXPECT_GT(t2, 1.0f);
  EXPECT_FLOAT_EQ(view(V::kTkas1), t1);
  EXPECT_FLOAT_EQ(view(V::kTkas2), t2);
  // 1.5 x 20,000 psi flange limits of both sides.
  EXPECT_FLOAT_EQ(view(V::kFlange15S1), 30000.0f);
  EXPECT_FLOAT_EQ(view(V::kFlange15S2), 30000.0f);
  EXPECT_EQ(cmpmatl().material(17), 1176.0f);
  EXPECT_EQ(cmpmatl().material(21), 1176.0f);
  EXPECT_EQ(cmpmatl().material(101), 1159.0f);
}

TEST(FlangeJointRunTest, SpflTraceGroupsAtEveryHundredAndFirstPass) {
  test::TempDir dir;
  const test::JobRunResult r =
      test::runJobText(dir, test::sampleJobWith(sample("FLG2.QVT"), {{"'SAMPLE BODY FLANGE JOINT'", "'TRACSPFL'"}}));
  ASSERT_FALSE(r.aborted);
  const std::string trace = test::readFile(dir.file("SPFL.TMP"));
  ASSERT_FALSE(trace.empty());
  EXPECT_NE(trace.find(" After label 1507"), std::string::npos);
  // Each value in a field 10 wide: "  XNDB= " then 10 characters.
  const std::size_t at = trace.find("  XNDB= ");
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(trace.substr(at + 8, 10), "    0.6250");
  EXPECT_NE(trace.find(" BC=    26.8750"), std::string::npos);
  // The same design as without the trace.
  EXPECT_FLOAT_EQ(view(V::kBoltCount), 40.0f);
}

}  // namespace
}  // namespace durno
