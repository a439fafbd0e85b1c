// Whole runs of the inside floating-head sample jobs (examples/FH5.QVT, configuration 5 with a
// dish-only cover and one split backing ring; examples/FH9.QVT and FH9F.QVT, configuration 9
// bolted through to the tubesheet with a dish-only and a torispherical cover) through DURNO: the flange report of the floating-head flange and its ring,
// in US customary and in SI units, its named result and its trace.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "job_run.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

std::string sample(const char* name) { return test::readFile(test::sourceDir() + "examples/" + name); }

// The index of the first report line holding `piece` at or after line `from`; -1 when none.
int lineOf(const test::JobRunResult& r, const std::string& piece, int from = 0) {
  for (int i = from; i < static_cast<int>(r.reportText.size()); ++i)
    if (r.reportText[static_cast<std::size_t>(i)].find(piece) != std::string::npos) return i;
  return -1;
}

// No value of the report is a NaN or an overflowed field, and the block writer found every
// field marker it was given.
void expectSoundReport(const test::TempDir& dir, const test::JobRunResult& r) {
  for (const std::string& l : r.reportText) {
    EXPECT_EQ(l.find("nan"), std::string::npos) << l;
    EXPECT_EQ(l.find("inf"), std::string::npos) << l;
    EXPECT_EQ(l.find("***"), std::string::npos) << l;
  }
  const std::string trace = test::readFile(dir.file("RUN56.TMP"));
  EXPECT_EQ(trace.find("field markers"), std::string::npos) << trace;
  EXPECT_EQ(trace.find("no flange report"), std::string::npos) << trace;
}

// The US sample: 300 psi tube side, 100 psi shell side at 300 F; flange bore B = 29.75 + 2 x
// 0.125 = 30.0, C 34.0, G 31.0, A_c 36.0; flange SA-516 70 at 18 000 / 20 000 psi.
TEST(FloatingHeadReportRunTest, SampleUsCustomary) {
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, sample("FH5.QVT"));
  ASSERT_FALSE(r.aborted);
  expectSoundReport(dir, r);
  bool offset = false;
  for (const std::string& l : r.resultLines)
    if (l.rfind("IFHDishOffset,2.27", 0) == 0) offset = true;
  EXPECT_TRUE(offset) << r.results;

  // The thirteen sections in order: the data page, gasket and bolting, bolt loads, then the
  // floating-head flange (26, 27, 28, 29) and its ring (34, 30, 27, 33, 31, 39).
  int at = 0;
  for (const char* heading :
       {"BOLTED FLANGE", "GASKET AND BOLTING", "BOLT LOADS", "FLOATING-HEAD FLANGE LOADS", "MOMENT ARMS  Bolted flange",
        "MOMENTS  Bolted flange", "FLANGE THICKNESS, APPENDIX 1-6", "SPLIT BACKING RING", "BACKING RING LOADS",
        "MOMENT ARMS  Split backing ring", "MOMENTS  Split backing ring", "BACKING RING THICKNESS",
        "RING RIGIDITY, Division 1", "SPLIT BACKING RING, TYPE"}) {
    const int found = lineOf(r, heading, at);
    ASSERT_GE(found, 0) << heading;
    at = found + 1;
  }

  // The loads: HD = 0.7854 x 30^2 x 300 = 212 058; HG = Wm1 - H = 43 825; HT = 226 431 -
  // 212 058 = 14 373; Hr = HD cot 38.10 = 212 058 x 1.27557 = 270 497; shell side Hs = 0.7854
  // x 31^2 x 100 = 75 477, HD_s = 70 686, HT_s = 4791, Hrs = 70 686 x 1.27557 = 90 166.
  // The bolt-load page's H under PE is the shell-side end force.
  // The arms: hD = (34 - 30)/2 = 2.0, hG = (34 - 31)/2 = 1.5, hT = (2.0 + 1.5)/2 = 1.75, the
  // offset e 0.7637 and the reported offset 2.277.
  // The moments: MD = 212 058 x 2.0 = 424 116, MG = 43 825 x 1.5 = 65 738, MT = 14 373 x 1.75
  // = 25 152, -Hr e = -270 497 x 0.76373 = -206 588, Mo = 308 419; shell side MD = 70 686 x 0.5
  // = 35 343, MT = 4791 x 0.25 = 1198, -Hrs e = -68 863, |M_se| = 32 322; Wg hG = 260 120 x 1.5
  // = 390 180.
  // The Appendix 1-6 cases: J = M/(S B) (A_c + B)/(A_c - B) with the ratio 66/6 = 11:
  // 308 419/(18 000 x 30) x 11 = 6.2826; 454 092/(20 000 x 30) x 11 = 8.325; 32 322/540 000 x
  // 11 = 0.6584 with F_s = 0.3936/3 = 0.1312; 390 180/600 000 x 11 = 7.1533, T = sqrt 7.1533 =
  // 2.6746.
  for (const char* line : {
           "H = 0.7854*G*G*PE  ....... 75477 lbf",
           "HD, end force on the flange inside ....... 212058 lbf",
           "HG, gasket load .......................... 43825 lbf",
           "HT, difference force ..................... 14373 lbf",
           "Hr, radial load of the dished cover ...... 270497 lbf",
           "W, flange bolt load ...................... 302728 lbf",
           "Hs, total end force ...................... 75477 lbf",
           "HD, end force on the flange inside ....... 70686 lbf",
           "HT, difference force ..................... 4791 lbf",
           "Hr, radial load of the dished cover ...... 90166 lbf",
           "Wg, bolt load for gasket seating ......... 260120 lbf",
           "hD = (C-B)/2.0        ......... 2.0 in",
           "hT = (hd+hg)/2        ......... 1.75 in",
           "hr, radial cover load ......... 0.7637 in",
           "Offset of the cover load ...... 2.2771 in",
           "MD = HD*hD ................................ 424116 lbf*in",
           "MG = HG*hG ................................ 65738 lbf*in",
           "MT = HT*hT ................................ 25152 lbf*in",
           "Mr = -Hr*hr ............................... -206588 lbf*in",
           "Mo, operating ............................. 308419 lbf*in",
           "Flange bolt load W*hG ..................... 454092 lbf*in",
           "MD = HD*(hD-hG) ........................... 35343 lbf*in",
           "MT = HT*(hT-hG) ........................... 1198 lbf*in",
           "Mr = -Hr*hr ............................... -68863 lbf*in",
           "Mo, operating ............................. 32322 lbf*in",
           "Gasket seating Wg*hG ...................... 390180 lbf*in",
           "Operating, tube side ...... 308419 lbf*in       6.2826      0.3936  2.9309 in",
           "Seating, bolt load W ...... 454092 lbf*in       8.325       0.0     2.8853 in",
           "Operating, shell side ..... 32322 lbf*in        0.6584      0.1312  0.9532 in",
           "Seating, bolt load Wg ..... 390180 lbf*in       7.1533      0.0     2.6746 in",
           "Allowance on the flange thickness ....... 0.125 in",
           "Flange thickness of the job ............. 3.75 in",
           "Inside diameter B .......... 30.0 in",
           "Bolt spacing Bs .. 3.3379 in",
       })
    EXPECT_TRUE(test::reportHas(r, line)) << line;
  // The required 3.625 is below the job's 3.75: no note of a thin flange.
  EXPECT_FALSE(test::reportHas(r, "Flange thinner than its required thickness"));

  // The ring (case 1, 36.0 / 30.0, G_r 30.75, hG 1.625): MD = 212 058 x 2.0 = 424 116, MG =
  // 43 472 x 1.625 = 70 642, MT = 10 735 x 1.625 = 17 445, Mo = 512 203; W hG = 302 728 x 1.625
  // = 491 933; shell side 70 686 x 0.375 = 26 507; Wg hG = 260 120 x 1.625 = 422 695.
  const int ringMoments = lineOf(r, "MOMENTS  Split backing ring");
  ASSERT_GE(ringMoments, 0);
  for (const char* line : {"MD = HD*hD ................................ 424116 lbf*in",
                           "MG = HG*hG ................................ 70642 lbf*in",
                           "Mo, operating ............................. 512203 lbf*in",
                           "Flange bolt load W*hG ..................... 491933 lbf*in",
                           "Gasket seating Wg*hG ...................... 422695 lbf*in"})
    EXPECT_GE(lineOf(r, line, ringMoments), ringMoments) << line;
  EXPECT_TRUE(test::reportHas(r, "Wm1 = HG + H, operating bolt load ........ 266265 lbf"));
  EXPECT_TRUE(test::reportHas(r, "Moment ................. 512203 lbf*in    J ................. 0.87"));
  // The shell-side end force on the ring, 0.7854 x 30.75^2 x 100 = 74 264.5, and its
  // difference force 74 264.5 - 70 686 = 3578.5, both print with their fraction dropped.
  EXPECT_TRUE(test::reportHas(r, "Hs, total end force ...................... 74264 lbf"));
  EXPECT_TRUE(test::reportHas(r, "HT, difference force ..................... 3578 lbf"));

  // The job's ring thickness. The ring's rigidity runs twice. After the ring cases, from t_r
  // 4.625 with M = 2 x 512 203: J = 109.4 M / (E t^3 ln 1.2 x 0.2) with E 28.3e6 is 1.098 at
  // 4.625, 1.054 at 4.6875, 1.013 at 4.75 and 0.974 at 4.8125, so the ring is raised to 4.8125
  // and that is adopted as the job's thickness. After the bending ring (t_b 4.9794, rounded up
  // to 5.0) it runs again from 5.0: J 0.87, nothing to raise, and 5.0 is adopted over 4.8125.
  // The required 4.9794 is below 5.0, so the backing-ring page prints no thin-ring note.
  EXPECT_TRUE(test::reportHas(r, "SPLIT BACKING RING, TYPE B"));
  EXPECT_TRUE(test::reportHas(r, "Ring thickness of the job  5.0 in"));
  EXPECT_TRUE(test::reportHas(r, "Ring thickness of the job ................. 5.0 in"));
  EXPECT_TRUE(test::reportHas(r, "Thickness .............. 5.0 in           Moment factor ..... 2.00"));
  EXPECT_FALSE(test::reportHas(r, "Thickness below the minimum thickness"));
}

// The same exchanger in SI units (mm, bar, C, N/mm2): loads print in N and arms in mm as
// held, moments in N*m (held in N*mm, divided by 1000).
TEST(FloatingHeadReportRunTest, SampleSi) {
  const std::vector<std::pair<std::string, std::string>> si = {
      {"'KOVAL','','',0,1", "'KOVAL','','',0,2"},
      {"',5,300", "',5,148.9"},     {"',6,300", "',6,148.9"},       {"',8,100", "',8,6.895"},
      {"',9,300", "',9,20.684"},    {"',17,0.125", "',17,3.175"},   {"',104,32.75", "',104,831.85"},
      {"',112,0.375", "',112,9.525"}, {"',145,36.25", "',145,920.75"}, {"',148,34", "',148,863.6"},
      {"',152,0.875", "',152,22.225"}, {"',155,31.5", "',155,800.1"}, {"',158,0.5", "',158,12.7"},
      {"',306,25000", "',306,172.37"}, {"',307,25000", "',307,172.37"}, {"',326,18000", "',326,124.11"},
      {"',327,20000", "',327,137.9"}, {"',328,0.125", "',328,3.175"}, {"',330,17500", "',330,120.66"},
      {"',331,20000", "',331,137.9"}, {"',337,18000", "',337,124.11"}, {"',351,0.5", "',351,12.7"},
      {"',352,29.75", "',352,755.65"}};
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, test::sampleJobWith(sample("FH5.QVT"), si));
  ASSERT_FALSE(r.aborted);
  expectSoundReport(dir, r);
  // HD = 0.7854 x 762^2 x 2.0684 = 943 269 N; hD = (863.6 - 762)/2 = 50.8 mm; MD = 943 269 x
  // 50.8 / 1000 = 47 918 N*m. The ring: M2 = 512 203 lbf*in = 57 871 N*m, within the rounding of
  // the converted inputs; its J 0.87 as in US units.
  for (const char* line : {"HD, end force on the flange inside ....... 943269 N",
                           "hD = (C-B)/2.0        ......... 50.8 mm",
                           "MD = HD*hD ................................ 47918 N*m",
                           "Operating, tube side ........ 57870 N*m                  117 mm",
                           "Moment ................. 57870 N*m        J ................. 0.87"})
    EXPECT_TRUE(test::reportHas(r, line)) << line;
}

// A rear shell or rear head given neither a material nor a stress is not designed, and the
// report prints no page for it (its record would print as a design of zeros).
TEST(FloatingHeadReportRunTest, RearPartsThatAreNotDesignedPrintNoPage) {
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(
      dir, test::sampleJobWith(sample("FH5.QVT"), {{"'','RearShellMaterial','','1',332,1109\n", ""},
                                                   {"'','ShellCoverMaterial','','1',334,1109\n", ""}}));
  ASSERT_FALSE(r.aborted);
  expectSoundReport(dir, r);
  EXPECT_FALSE(test::reportHas(r, "Part Rear shell cylinder"));
  EXPECT_FALSE(test::reportHas(r, "Part Shell cover"));
  EXPECT_FALSE(test::reportHas(r, "Thickness used t ........... 0.0 in"));
  EXPECT_TRUE(test::reportHas(r, "Part Shell cylinder"));
  EXPECT_TRUE(test::reportHas(r, "Part Floating head cover"));
}

// Configuration 9: no ring, so the report ends its floating-head part with the Appendix 1-6
// cases (seven sections) and prints no ring page. The fitted corroded bore B = 19.125, C 21.0:
// HD = 0.7854 x 19.125^2 x 150 = 43 091, hD = (21 - 19.125)/2 = 0.9375.
TEST(FloatingHeadReportRunTest, SampleBoltedThroughToTheTubesheet) {
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, sample("FH9.QVT"));
  ASSERT_FALSE(r.aborted);
  expectSoundReport(dir, r);
  for (const char* line : {"HD, end force on the flange inside ....... 43091 lbf",
                           "hD = (C-B)/2.0        ......... 0.9375 in", "Inside diameter B .......... 19.125 in"})
    EXPECT_TRUE(test::reportHas(r, line)) << line;
  EXPECT_TRUE(test::reportHas(r, "FLANGE THICKNESS, APPENDIX 1-6"));
  EXPECT_FALSE(test::reportHas(r, "SPLIT BACKING RING"));
  EXPECT_FALSE(test::reportHas(r, "BACKING RING LOADS"));
}

// Configuration 9 with a torispherical cover (examples/FH9F.QVT): the cover's ring flange is
// designed as a body flange (report form 4, hub captions), no ring. The fitted corroded bore
// B = 18.167, G 19.5, C 21.0, R 0.875, g1 0.5415 at 150 psi tube side and 75 psi shell side:
// HD = 0.7854 x 18.167^2 x 150 = 38 882, H = 0.7854 x 19.5^2 x 150 = 44 797, HT = 5915;
// shell side Hs = 22 399 (half of H), HD_s = 19 441, HT_s = 2958. Arms hD = R + g1/2 =
// 1.1458, hG = 0.75, hT = (R + g1 + hG)/2 = 1.0833. Moments MD = 38 882 x 1.1458 = 44 549,
// MT = 5915 x 1.0833 = 6408; shell side MD = 19 441 x 0.3958 = 7694, MT = 2958 x 0.3333 = 986,
// their sum 8679; Wg hG = 94 149 x 0.75 = 70 611. A formed cover has no dish angle, no radial
// load of a dished cover and no offset: those print as dashes. The cover's own page prints its
// head results, which the flange design reuses the work words of: 0.4375 in less cai = cao =
// 0.125 is a net 0.1875 in; on L + c = 18.792 + 0.125 = 18.917, t/L = 0.1875 / 18.917 =
// 0.00991; Appendix 1-4(d) with L/r = 18.917 / 1.4375 = 13.1597, M = (3 + sqrt(13.1597)) / 4 =
// 1.657: t = 150 x 18.917 x 1.6569 / (2 x 20000 x 0.85 - 30) + 0.25 = 0.3884.
TEST(FloatingHeadReportRunTest, SampleFormedCoverBoltedThroughToTheTubesheet) {
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, sample("FH9F.QVT"));
  ASSERT_FALSE(r.aborted);
  expectSoundReport(dir, r);
  for (const char* line : {
           "Design pressure P .......... 150 psi        Temperature ...... 400 F",
           "Stress ..................... 75 psi",
           "Inside diameter B .......... 18.167 in",
           "H = 0.7854*G*G*PE  ....... 22399 lbf",
           "Cover angle at the flange, degrees ....... -",
           "HD, end force on the flange inside ....... 38882 lbf",
           "HG, gasket load .......................... 12922 lbf",
           "HT, difference force ..................... 5915 lbf",
           "W, flange bolt load ...................... 94149 lbf",
           "Hs, total end force ...................... 22399 lbf",
           "HD, end force on the flange inside ....... 19441 lbf",
           "HT, difference force ..................... 2958 lbf",
           "Wg, bolt load for gasket seating ......... 94149 lbf",
           "hD = R+0.5*g1         ......... 1.1458 in",
           "hT = (R+g1+hg)/2      ......... 1.0833 in",
           "hr, radial cover load ......... -",
           "Offset of the cover load ...... -",
           "MD = HD*hD ................................ 44549 lbf*in",
           "MT = HT*hT ................................ 6408 lbf*in",
           "Mo, operating ............................. 60648 lbf*in",
           "MD = HD*(hD-hG) ........................... 7694 lbf*in",
           "MT = HT*(hT-hG) ........................... 986 lbf*in",
           "Mo, operating ............................. 8679 lbf*in",
           "Gasket seating Wg*hG ...................... 70611 lbf*in",
           "FLANGE FACTORS AND STRESSES  Bolted flange",
           "Net thickness .............. 0.1875 in      t/L ............. 0.00991",
           "Required thickness t ....... 0.3884 in      Thickness used .. 0.4375 in",
       })
    EXPECT_TRUE(test::reportHas(r, line)) << line;
  int dashes = 0;
  for (const std::string& l : r.reportText)
    if (l.find("Hr, radial load of the dished cover ...... -") != std::string::npos ||
        l.find("Mr = -Hr*hr ............................... -") != std::string::npos)
      ++dashes;
  EXPECT_EQ(dashes, 4);
  EXPECT_FALSE(test::reportHas(r, "FLANGE THICKNESS, APPENDIX 1-6"));
  EXPECT_FALSE(test::reportHas(r, "SPLIT BACKING RING"));
  for (const std::string& l : r.resultLines) EXPECT_EQ(l.rfind("IFHDishOffset", 0), std::string::npos) << l;
}

// The same job in SI units (mm, bar, C): loads in N and arms in mm as held, moments in N*m.
// B = 461.92 mm at 10.342 bar: HD = 0.7854 x 461.92^2 x 1.0342 = 173 310 N; hD = 22.9 +
// 12.64/2 = 29.22 mm, MD = 173 310 x 29.22 / 1000 = 5064 N*m; shell side HD_s = 86 655 N
// and MD = 86 655 x (29.22 - 19) / 1000 = 886 N*m.
TEST(FloatingHeadReportRunTest, SampleFormedCoverSi) {
  const std::vector<std::pair<std::string, std::string>> si = {
      {"'KOVAL','','',0,1", "'KOVAL','','',0,2"},
      {"',5,400", "',5,204.44"},    {"',6,400", "',6,204.44"},     {"',8,75", "',8,5.171"},
      {"',9,150", "',9,10.342"},    {"',17,0.125", "',17,3.175"},  {"',18,0.125", "',18,3.175"},
      {"',104,24", "',104,609.6"},  {"',112,0.375", "',112,9.525"}, {"',351,0.5", "',351,12.7"}};
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, test::sampleJobWith(sample("FH9F.QVT"), si));
  ASSERT_FALSE(r.aborted);
  expectSoundReport(dir, r);
  for (const char* line : {"Inside diameter B .......... 461.92 mm", "HD, end force on the flange inside ....... 173310 N",
                           "HD, end force on the flange inside ....... 86655 N", "hD = R+0.5*g1         ......... 29.22 mm",
                           "MD = HD*hD ................................ 5064 N*m",
                           "MD = HD*(hD-hG) ........................... 886 N*m",
                           "Offset of the cover load ...... -"})
    EXPECT_TRUE(test::reportHas(r, line)) << line;
}

}  // namespace
}  // namespace durno
