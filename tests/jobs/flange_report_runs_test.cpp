// Whole runs of the body flange samples through the report pass: each flange of the joint ends
// with its rigidity block and, when the job asks for it, the bolt assembly pages of the joint;
// a joint closed by a bolted flat cover prints the cover pages; an optional-type ring flange
// prints its second load and moment pages. No run leaves a block whose markers and values
// differ in number.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "job_run.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

std::string sample(const char* name) { return test::readFile(test::sourceDir() + "examples/" + name); }

// The sample in SI units: mm, bar and deg C for the US values it holds.
std::string inSi(const std::string& us, const std::vector<std::pair<std::string, std::string>>& more = {}) {
  std::vector<std::pair<std::string, std::string>> edits = {
      {"'[BeginApplication]','KOVAL','','',0,1", "'[BeginApplication]','KOVAL','','',0,2"},
      {"',5,300", "',5,148.9"},   {"',6,300", "',6,148.9"},     {"',8,150", "',8,10.342"},
      {"',9,150", "',9,10.342"},  {"',19,0.125", "',19,3.175"}, {"',108,24", "',108,609.6"}};
  edits.insert(edits.end(), more.begin(), more.end());
  return test::sampleJobWith(us, edits);
}

// An item added to the job's scalar inputs.
std::pair<std::string, std::string> withItem(const std::string& name, int item, const std::string& value) {
  return {"'[Input-Scalar]','','','',0,0",
          "'[Input-Scalar]','','','',0,0\n'','" + name + "','','1'," + std::to_string(item) + "," + value};
}

int count(const test::JobRunResult& r, const std::string& piece) {
  int n = 0;
  for (const std::string& line : r.reportText) n += line.find(piece) != std::string::npos ? 1 : 0;
  return n;
}

// The lines of the report from the first that holds `from`, `n` of them.
std::vector<std::string> linesFrom(const test::JobRunResult& r, const std::string& from, std::size_t n) {
  for (std::size_t i = 0; i < r.reportText.size(); ++i)
    if (r.reportText[i].find(from) != std::string::npos)
      return {r.reportText.begin() + static_cast<std::ptrdiff_t>(i),
              r.reportText.begin() + static_cast<std::ptrdiff_t>(std::min(r.reportText.size(), i + n))};
  return {};
}

void expectCleanTrace(const test::TempDir& dir) {
  const std::string trace = test::readFile(dir.file("RUN56.TMP"));
  EXPECT_EQ(trace.find("field markers"), std::string::npos) << trace;
  EXPECT_EQ(trace.find("is not in"), std::string::npos) << trace;
  EXPECT_EQ(trace.find("NaN"), std::string::npos) << trace;
}

TEST(FlangeReportRunTest, TwoFlangesEndWithRigidityAndBoltAssemblyUs) {
  test::TempDir dir;
  const test::JobRunResult r =
      test::runJobText(dir, test::sampleJobWith(sample("FLG3.QVT"), {withItem("BoltAssemblyReport", 354, "2")}));
  ASSERT_FALSE(r.aborted);
  EXPECT_EQ(count(r, "FLANGE RIGIDITY INDEX J"), 2);
  // The joint's bolting is one: both flanges show its assembly pages.
  EXPECT_EQ(count(r, "BOLT ASSEMBLY, ASME PCC-1 APPENDIX O"), 2);
  EXPECT_EQ(count(r, "BOLT ASSEMBLY STRESS, ASME PCC-1"), 2);
  EXPECT_EQ(count(r, "BOLT ASSEMBLY CHECKS AND TORQUE"), 2);
  const std::vector<std::string> torque = linesFrom(r, "Tightening torque", 1);
  ASSERT_EQ(torque.size(), 1u);
  EXPECT_NE(torque[0].find("Ft-lb"), std::string::npos) << torque[0];
  // Each flange: the rigidity block comes after its last section and before the bolt assembly.
  const auto rigidity = linesFrom(r, "FLANGE RIGIDITY INDEX J", 40);
  ASSERT_FALSE(rigidity.empty());
  bool assemblyAfter = false;
  for (const std::string& l : rigidity) assemblyAfter = assemblyAfter || l.find("BOLT ASSEMBLY, ASME") != std::string::npos;
  EXPECT_TRUE(assemblyAfter);
  expectCleanTrace(dir);
}

TEST(FlangeReportRunTest, TwoFlangesEndWithRigidityAndBoltAssemblySi) {
  test::TempDir dir;
  const test::JobRunResult r =
      test::runJobText(dir, inSi(sample("FLG3.QVT"), {withItem("BoltAssemblyReport", 354, "2")}));
  ASSERT_FALSE(r.aborted);
  EXPECT_EQ(count(r, "FLANGE RIGIDITY INDEX J"), 2);
  EXPECT_EQ(count(r, "BOLT ASSEMBLY CHECKS AND TORQUE"), 2);
  const std::vector<std::string> torque = linesFrom(r, "Tightening torque", 1);
  ASSERT_EQ(torque.size(), 1u);
  EXPECT_NE(torque[0].find("N-m"), std::string::npos) << torque[0];
  const std::vector<std::string> divisor = linesFrom(r, "Nut factor K", 1);
  ASSERT_EQ(divisor.size(), 1u);
  EXPECT_NE(divisor[0].find("1000"), std::string::npos) << divisor[0];
  expectCleanTrace(dir);
}

// The Appendix 2 flange stresses of the first flange of FLG3 in SI units, worked by hand from the
// page's design values: B = 609.6 + 3.175 = 612.775 mm (the corroded bore: HD = 0.7854 B^2 P =
// 0.7854 x 612.775^2 x 1.0342 = 304,998 N), M = 18,765 N m, t = 48 mm, K = A/B = 1.1815,
// F = 0.8678 and V = 0.3081 from Figs. 2-7.2 and 2-7.3, h0 = 62.6851 mm.
//   Y = (0.66845 + 5.71690 K^2 log10 K/(K^2 - 1))/(K - 1) = (0.66845 + 1.45998)/0.1815 = 11.727;
//   Z = (K^2 + 1)/(K^2 - 1) = 2.39594/0.39594 = 6.0513;
//   M/(t^2 B) = 18,765,000/(2304 x 612.775) = 13.291 N/mm2; beta = 1.33 t F/h0 + 1 = 1.8838;
//   L = 1.9273 (page); SR = beta M/(L t^2 B) = 1.8838 x 13.291/1.9273 = 12.991 N/mm2;
//   ST = Y M/(t^2 B) - Z SR = 155.86 - 78.61 = 77.25 N/mm2.
TEST(FlangeReportRunTest, RadialAndTangentialStressesWorkedInSiUnits) {
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, inSi(sample("FLG3.QVT")));
  ASSERT_FALSE(r.aborted);
  auto valueAfter = [&](const std::string& label) {
    const std::vector<std::string> l = linesFrom(r, label, 1);
    EXPECT_EQ(l.size(), 1u) << label;
    return l.empty() ? 0.0 : std::atof(l[0].substr(l[0].find(label) + label.size()).c_str());
  };
  EXPECT_NEAR(valueAfter("Radial stress SR ........."), 12.991, 0.01);
  EXPECT_NEAR(valueAfter("Tangential stress ST ....."), 77.25, 0.08);
}

TEST(FlangeReportRunTest, BoltAssemblyRefusedOrNotAsked) {
  for (const std::string v354 : {"1", "0"}) {
    test::TempDir dir;
    const test::JobRunResult r = test::runJobText(
        dir, test::sampleJobWith(sample("FLG2.QVT"), {withItem("BoltAssemblyReport", 354, v354),
                                                      withItem("BoltAssemblyReportDefault", 333, "2")}));
    ASSERT_FALSE(r.aborted);
    EXPECT_EQ(count(r, "BOLT ASSEMBLY, ASME PCC-1 APPENDIX O"), v354 == "1" ? 0 : 1) << v354;
    EXPECT_EQ(count(r, "FLANGE RIGIDITY INDEX J"), 1);
  }
}

TEST(FlangeReportRunTest, JointClosedByABoltedFlatCover) {
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, sample("FLGC.QVT"));
  ASSERT_FALSE(r.aborted);
  EXPECT_EQ(count(r, "BOLTED FLAT COVER, UG-34"), 1);
  EXPECT_EQ(count(r, "COVER THICKNESS, UG-34"), 1);
  // UG-34 formula (2) with d = G = 25.25 in, C = 0.3, P = 150 psi, S = 20,000 psi, E = 1,
  // hG = 0.8125 in. Operating, W = Wm1 = 92,959 lbf: CP/SE = 0.00225, 1.9 W hG/(S E d^3) =
  // 143,505/3.2197e8 = 0.000446; t = 25.25 x sqrt(0.002696) = 1.311 in. Seating, W = 200,157 lbf:
  // 1.9 x 200,157 x 0.8125/3.2197e8 = 0.00096; t = 25.25 x sqrt(0.00096) = 0.782 in.
  const std::vector<std::string> page = linesFrom(r, "COVER THICKNESS, UG-34", 12);
  ASSERT_EQ(page.size(), 12u);
  std::string text;
  for (const std::string& l : page) text += l + "\n";
  EXPECT_NE(text.find("Operating bolt load Wm1 .. 92959 lbf"), std::string::npos) << text;
  EXPECT_NE(text.find("Thickness, operating ..... 1.311 in"), std::string::npos) << text;
  EXPECT_NE(text.find("Thickness, gasket seating  0.7822 in"), std::string::npos) << text;
  // No deflection check without pass partitions: the deflection prints a dash.
  EXPECT_NE(text.find("Cover deflection ......... -"), std::string::npos) << text;
  const std::vector<std::string> data = linesFrom(r, "BOLTED FLAT COVER, UG-34", 3);
  ASSERT_EQ(data.size(), 3u);
  EXPECT_NE(data[0].find("Div.1"), std::string::npos) << data[0];
  EXPECT_NE(data[2].find("SA-516"), std::string::npos) << data[2];
  expectCleanTrace(dir);
}

TEST(FlangeReportRunTest, OptionalTypeFlangePrintsTheSecondLoadAndMomentPages) {
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, sample("FLGO.QVT"));
  ASSERT_FALSE(r.aborted);
  EXPECT_EQ(count(r, "FLANGE LOADS AND MOMENT ARMS"), 2);
  EXPECT_EQ(count(r, "FLANGE MOMENTS"), 2);
  // The second set follows the hub stresses and precedes the ring-flange stress.
  const auto afterHub = linesFrom(r, "FLANGE FACTORS AND STRESSES", 200);
  std::vector<std::string> heads;
  for (const std::string& l : afterHub)
    for (const char* h : {"FLANGE LOADS AND MOMENT ARMS", "FLANGE MOMENTS", "RING FLANGE STRESS"})
      if (l.find(h) != std::string::npos) heads.push_back(h);
  ASSERT_GE(heads.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(heads.begin(), heads.begin() + 3),
            (std::vector<std::string>{"FLANGE LOADS AND MOMENT ARMS", "FLANGE MOMENTS", "RING FLANGE STRESS"}));
  // The loose arms of the second set: hD = (C - B)/2 = (26.875 - 24.625)/2 = 1.125 in and
  // hT = (hD + hG)/2 = (1.125 + 0.8125)/2 = 0.9688 in; MD = HD hD = 72,166 x 1.125 = 81,187.
  const std::vector<std::string> arms = linesFrom(r, "Moment arms of a loose type flange", 10);
  ASSERT_EQ(arms.size(), 10u);
  std::string text;
  for (const std::string& l : arms) text += l + "\n";
  EXPECT_NE(text.find("hD = (C-B)/2.0                            ................ 1.125 in"), std::string::npos)
      << text;
  EXPECT_NE(text.find("hT = (hd+hg)/2                            ................ 0.9688 in"), std::string::npos)
      << text;
  const std::vector<std::string> second = linesFrom(r, "MD = HD*hD ............... 81187 lbf*in", 1);
  EXPECT_EQ(second.size(), 1u);
  expectCleanTrace(dir);
}

// CYL1's lap-joint flange: 96 bolts of 1/2 in on C = 38.75 in, m = 3, made 3.6875 in thick.
// By hand: Bs = pi 38.75/96 = 1.2681 in; Bsmax = 2(0.5) + 6(3.6875)/(3 + 0.5) = 7.3214 in;
// SQRT(Bs/Bsmax) = 0.416; the least spacing of a 1/2 in bolt is 1.25 in. The stub end carries
// Wm1 = 189799 lbf over pi 36.75 x 0.3125 in: 5261 psi against 0.8 x 17500 = 14000 psi.
TEST(FlangeReportRunTest, LapJointSpacingOfTheFlangeAsMadeAndStubEndAllowable) {
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, sample("CYL1.QVT"));
  ASSERT_FALSE(r.aborted);
  const auto limit = linesFrom(r, "Limit Bsmax", 2);
  ASSERT_EQ(limit.size(), 2u);
  EXPECT_NE(limit[0].find("7.3214 in"), std::string::npos) << limit[0];
  EXPECT_NE(limit[0].find("Minimum spacing .. 1.25 in"), std::string::npos) << limit[0];
  EXPECT_NE(limit[1].find("= 0.416"), std::string::npos) << limit[1];
  const auto stub = linesFrom(r, "LAP-JOINT STUB END", 6);
  ASSERT_EQ(stub.size(), 6u);
  EXPECT_NE(stub[2].find("SA-516 Gr 70"), std::string::npos) << stub[2];
  EXPECT_NE(stub[5].find("5261 psi"), std::string::npos) << stub[5];
  EXPECT_NE(stub[5].find("Allowable ........ 14000 psi"), std::string::npos) << stub[5];
  expectCleanTrace(dir);
}

// FLGL: the FLG2 joint with a loose SA-516 70 ring on the shell (S = 20,000 psi at 300 F,
// E = 28.3e6 psi). The shell's outside diameter Ds = 24.625 in, its net wall 0.3125 - 0.125 =
// 0.1875 in gives the ring's weld leg 0.7 x 0.1875/0.707 = 0.1856, rounded up to 0.1875 in.
//  B1 = Ds + 0.125 = 24.75 in; Dr = (Dg + B1 + 2 leg)/2 = (26.125 + 24.75 + 0.375)/2 = 25.625 in;
//  arm = (C - Dr)/2 = (27.25 - 25.625)/2 = 0.8125 in; with the joint's bolt load W = 201,629 lbf
//  and Cf = 1, M = W Cf arm = 163,824 lbf in, M/B1 = 6619.1 lbf;
//  K = A/B1 = 28.75/24.75 = 1.161616; Y = (0.66845 + 5.7169 K^2 log10 K/(K^2 - 1))/(K - 1)
//  = (0.66845 + 1.43666)/0.161616 = 13.0254;
//  t = sqrt(M/B1 x Y/S) = sqrt(6619.1 x 13.0254/20000) = 2.0763 in, rounded up to 2.125 in.
//  Rigidity (Appendix 2-14, KL = 0.2): J = 109.4 M/(E t^3 ln K KL) = 2.203 at 2.125 in; raised in
//  1/16 in steps, J = 1.0163 at 2.75 in and 0.9501 at 2.8125 in, the ring thickness.
TEST(FlangeReportRunTest, LooseRingOnTheShellIsSizedAndRaisedForItsRigidity) {
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, sample("FLGL.QVT"));
  ASSERT_FALSE(r.aborted);
  EXPECT_EQ(count(r, "W = 0.5*(AM+AB)*SA ....... 201629 lbf"), 1);
  const auto data = linesFrom(r, "SPLIT BACKING RING", 14);
  ASSERT_EQ(data.size(), 14u) << r.report;
  std::string text;
  for (const std::string& l : data) text += l + "\n";
  for (const char* line : {"Shell-side pressure ...... -",
                           "Outside diameter ......... 28.75 in         Corroded ......... 28.75 in",
                           "Inside diameter .......... 24.75 in         Corroded ......... 24.75 in",
                           "Bolt circle C ............ 27.25 in         Gasket reaction .. 25.625 in",
                           "Governing thickness ...... 2.8125 in"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  const auto ring = linesFrom(r, "SPLIT RING OF THE FLANGE", 10);
  ASSERT_EQ(ring.size(), 10u) << r.report;
  text.clear();
  for (const std::string& l : ring) text += l + "\n";
  for (const char* line : {"Moment arm (C - Dr)/2 .. 0.8125 in        K ....... 1.1616     Y .....13.0254",
                           "Moment of the rigidity check ............ 163824 lbf*in",
                           "Design moment per bore M/B1 ............. 6619 lbf",
                           "Thickness sqrt(M Y/(B1 S)), unrounded ... 2.0763 in",
                           "KL ...... 0.2          E ...... 28300000 psi         J ...... 0.9501"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  // The raise brought J to 1 or below: no message that the ring is too flexible.
  EXPECT_EQ(test::linesWith(r.resultLines, "; 824;"), 0) << r.results;
  expectCleanTrace(dir);
}

}  // namespace
}  // namespace durno
