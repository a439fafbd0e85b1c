// Whole runs of the sample cone (examples/CONE1.QVT: a 30 degree cone from 60 in to 36 in
// inside diameter bolted to the body joint, 300 psi at 300 F and 15 psi external, SA-516 70 at
// 20,000 psi, E = 1, c = 0.125 in; the cylinder at the large end 0.625 in, at the small end
// 0.3125 in) with its two junctions by Appendix 1-5 and 1-8, and the refusals of a cone whose
// cylinders the job does not give. Then the cone of examples/EXTC1.QVT, designed for external
// pressure alone (configuration 12), with its junctions by Appendix 1-8 only.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "job_run.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

using test::reportHas;

std::string sample() { return test::readFile(test::sourceDir() + "examples/CONE1.QVT"); }

using test::linesWith;

TEST(ConeJunctionRunTest, SampleConeIsCheckedAtBothEndsByAppendix1_5And1_8) {
  // Appendix 1-5, P = 300 psi, Ss = 20,000 psi, E1 = 1, alpha = 30 deg, c = 0.125 in:
  //  P/(Ss E1) = 300/20000 = 0.015 at both ends.
  //  Large end (Table 1-5.1): 0.015 is above 0.009, so Delta = 30 = alpha and
  //   Ar = k Q R tan(alpha)/(Ss E1) (1 - Delta/alpha) = 0: no reinforcement is needed.
  //   R = (60 + 2 x 0.125)/2 = 30.125 in, Q = P R/2 = 4518.75 lbf/in.
  //   ts = 0.625 - 0.125 = 0.5; t = P R/(S E - 0.6 P) = 9037.5/19820 = 0.455979;
  //   tc = 0.75 - 0.125 = 0.625; tr = P D/(2 cos(alpha)(S E - 0.6 P)) = 18075/34329.25 = 0.526519;
  //   Ae = (ts - t) sqrt(R ts) + (tc - tr) sqrt(R tc/cos(alpha))
  //      = 0.044021 x 3.881044 + 0.098481 x 4.662712 = 0.170848 + 0.459188 = 0.6300 in2.
  //  Small end (Table 1-5.2): Delta = 9 + (0.015 - 0.010)/(0.02 - 0.010) x (12.5 - 9) = 10.75 deg.
  //   R = (36 + 0.25)/2 = 18.125 in, Q = 300 x 18.125/2 = 2718.75 lbf/in, k = 1 (the ring is of
  //   the cylinder's material);
  //   Ar = 2718.75 x 18.125 x 0.5773503/20000 x (1 - 10.75/30) = 1.422530 x 0.641667 = 0.9128 in2.
  //   ts = 0.3125 - 0.125 = 0.1875; t = 300 x 18.125/19820 = 0.274344;
  //   tr = 300 x 36.25/(2 x 0.8660254 x 19820) = 0.316784; (tc - tr)/cos(alpha) = 0.355897;
  //   Ae = 0.78 sqrt(R ts) [(ts - t) + (tc - tr)/cos(alpha)] = 0.78 x 1.843485 x 0.269053
  //      = 0.3869 in2; Ar - Ae = 0.5259 in2 > 0: a ring is needed.
  //   Ring: b = A/sqrt(R ts) = 0.285283 rounded up to 0.3125 in; h from sqrt(R ts) = 1.8435
  //   rounded down, then brought down by 1/16 in while b h > A (1.625 gives 0.5078 < 0.5259)
  //   and one step back up: h = 1.6875 in, As = 0.3125 x 1.6875 = 0.5273 in2 >= 0.5259.
  // Appendix 1-8, Pe = 15 psi: Pe/(Ss E1) = 0.00075, Delta_e = 5 x 0.00075/0.002 = 1.875 deg.
  //  Large end: RL = (60 + 2 x 0.625)/2 = 30.625 in, QL = Pe RL/2 = 229.6875 lbf/in,
  //  ArL = QL RL tan(alpha)/(Ss E1) [1 - 0.25 (Pe RL - QL)/QL x Delta_e/alpha]
  //      = 0.203059 x (1 - 0.25 x 1 x 0.0625) = 0.1999 in2.
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, sample());
  ASSERT_FALSE(r.aborted);
  EXPECT_EQ(linesWith(r.resultLines, ";1051;"), 0) << r.results;  // the cone is designed
  EXPECT_TRUE(reportHas(r, "INTERNAL PRESSURE - CONICAL SECTION")) << r.report;
  EXPECT_TRUE(reportHas(r, "CONE-TO-CYLINDER JUNCTIONS, INTERNAL PRESSURE")) << r.report;
  EXPECT_TRUE(reportHas(r, "  P / (Ss E1) ................ 0.015                     0.015"));
  EXPECT_TRUE(reportHas(r, "  Delta (Table 1-5.1, 1-5.2) . 30                        10.75"));
  EXPECT_TRUE(reportHas(r, "  Radius R ................... 30.125 in                 18.125 in"));
  EXPECT_TRUE(reportHas(r, "  Q = P R / 2 + f ............ 4518.8 lbf/in             2718.8 lbf/in"));
  EXPECT_TRUE(reportHas(r, "  Required area Ar ........... 0 in2                     0.9128 in2"));
  EXPECT_TRUE(reportHas(r, "  Available area Ae .......... 0.63 in2                  0.3869 in2"));
  EXPECT_TRUE(reportHas(r, "  Area still needed Ar - Ae .. -0.63 in2                 0.5259 in2"));
  EXPECT_TRUE(reportHas(r, "  Ring bar b x h ............. -         x -             0.3125 in x 1.6875 in"));
  EXPECT_TRUE(reportHas(r, "  Ring area As ............... -                         0.5273 in2"));
  EXPECT_TRUE(reportHas(r, "CONE-TO-CYLINDER JUNCTIONS, EXTERNAL PRESSURE")) << r.report;
  EXPECT_TRUE(reportHas(r, "Pe / (Ss E1) ........ 0.00075"));
  EXPECT_TRUE(reportHas(r, "  Delta (Table 1-8.1) ........ 1.87"));
  EXPECT_TRUE(reportHas(r, "  Required area .............. 0.1999 in2"));
  // The note that the neck and the cone count no thickness beyond their internal-pressure need
  // under external pressure.
  EXPECT_EQ(linesWith(r.resultLines, ";1653;"), 1) << r.results;
}

TEST(ConeJunctionRunTest, ExternalAreaShortfallWidensTheSmallEndRing) {
  // CONE1 at 150 psi external. Small end: the corroded bore 36.25 in with the 0.3125 in
  // cylinder, Ds = 36.25 - 0.25 + 0.625 = 36.625 in, Rs = 18.3125 in, tse = 0.1875 in; the length
  // 24 in is above 2 sqrt(Rs tse) = 3.71 in, so the end is not short, and k = 1.
  //  Qs = Pe Rs/2 = 150 x 18.3125/2 = 1373.4375 lbf/in;
  //  Ars = k Qs Rs tan(a)/(Ss E1) = 1373.4375 x 18.3125 x 0.5773503/20000 = 0.7261 in2.
  //  The neck and the cone count nothing beyond their needs: Aes = 0, so 0.7261 in2 is still needed,
  //  above the Appendix 1-5 ring 0.3125 x 1.6875 = 0.5273 in2.
  //  The ring bar starts from that width with h = 6 b: 6 x 0.3125^2 = 0.5859 in2 falls short, one
  //  1/16 in step gives b = 0.375 in, h = 2.25 in, As = 0.84375 in2 >= 0.7261 in2.
  // Large end: RL = 30.625 in, QL = 150 x 30.625/2 = 2296.875 lbf/in = Pe RL - QL; Pe/(Ss E1) =
  //  0.0075, Delta (Table 1-8.1) = 7 + 0.5 x 3 = 8.5 deg;
  //  ArL = QL RL tan(a)/(Ss E1) (1 - 0.25 x 8.5/30) = 2.030600 x 0.929167 = 1.8868 in2;
  //  DL = 61.25 in, tse = 0.5 in, tce = 0.625 in, LL = 48 in is not short:
  //  AeL = 0.55 sqrt(DL tse) (tce/cos(a) + tse) = 0.55 x 5.533986 x 1.221688 = 3.7184 in2.
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, test::sampleJobWith(sample(), {{"',13,15", "',13,150"}}));
  ASSERT_FALSE(r.aborted);
  EXPECT_TRUE(reportHas(r, "CONE-TO-CYLINDER JUNCTIONS, EXTERNAL PRESSURE")) << r.report;
  EXPECT_TRUE(reportHas(r, "  Required area .............. 1.8868 in2                0.726 in2")) << r.report;
  EXPECT_TRUE(reportHas(r, "  Available area ............. 3.7184 in2                0 in2")) << r.report;
  // The large end's ring follows from its inertia check; the small end's row ends with the bar
  // the area asked for.
  std::vector<std::string> rings;
  for (const std::string& line : r.reportText)
    if (line.find("  Ring bar b x h ") != std::string::npos) rings.push_back(line);
  ASSERT_EQ(rings.size(), 2u) << r.report;
  EXPECT_NE(rings[1].find("0.375 in  x 2.25 in"), std::string::npos) << rings[1];
  // The Appendix 1-5 page shows the ring as built, As = 0.375 x 2.25 = 0.8438 in2.
  EXPECT_NE(rings[0].find("0.375 in  x 2.25 in"), std::string::npos) << rings[0];
  EXPECT_TRUE(reportHas(r, "0.8438 in2")) << r.report;
  // Each junction that took a ring says so under its own component.
  EXPECT_EQ(linesWith(r.resultLines, "; 488;183;"), 1) << r.results;
  EXPECT_EQ(linesWith(r.resultLines, "; 488;184;"), 1) << r.results;
}

TEST(ConeJunctionRunTest, ConeWithoutItsCylindersIsRefusedAndNoJunctionPage) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> edits;
    const char* message;       // the refusal raised
    bool internalPage;         // the Appendix 1-5 page is printed
  };
  const std::vector<Case> cases = {
      {"no large-end cylinder", {{"',4080,0.625", "',4080,0"}}, ";1650;", false},
      {"no small-end cylinder", {{"',4083,0.3125", "',4083,0"}}, ";1651;", false},
      {"small end wider than the large end", {{"',279,36", "',279,70"}}, ";1654;", false},
      // External pressure without the cylinder lengths: Appendix 1-5 stands, 1-8 is refused.
      {"no small-end length", {{"',4085,24", "',4085,0"}}, ";1652;", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    const test::JobRunResult r = test::runJobText(dir, test::sampleJobWith(sample(), c.edits));
    ASSERT_FALSE(r.aborted);
    EXPECT_EQ(linesWith(r.resultLines, c.message), 1) << r.results;
    EXPECT_TRUE(reportHas(r, "INTERNAL PRESSURE - CONICAL SECTION")) << r.report;
    EXPECT_EQ(reportHas(r, "CONE-TO-CYLINDER JUNCTIONS, INTERNAL PRESSURE"), c.internalPage) << r.report;
    EXPECT_FALSE(reportHas(r, "CONE-TO-CYLINDER JUNCTIONS, EXTERNAL PRESSURE")) << r.report;
  }
}

TEST(ConeJunctionRunTest, WithoutExternalPressureOnlyAppendix1_5IsReported) {
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, test::sampleJobWith(sample(), {{"',13,15", "',13,0"}}));
  ASSERT_FALSE(r.aborted);
  EXPECT_TRUE(reportHas(r, "CONE-TO-CYLINDER JUNCTIONS, INTERNAL PRESSURE")) << r.report;
  EXPECT_FALSE(reportHas(r, "CONE-TO-CYLINDER JUNCTIONS, EXTERNAL PRESSURE")) << r.report;
  EXPECT_EQ(linesWith(r.resultLines, ";1653;"), 0) << r.results;
  // The small-end ring is the internal-pressure one (Appendix 1-5 alone sizes it the same).
  EXPECT_TRUE(reportHas(r, "  Ring bar b x h ............. -         x -             0.3125 in x 1.6875 in"));
}

std::string externalSample() { return test::readFile(test::sourceDir() + "examples/EXTC1.QVT"); }

TEST(ConeJunctionRunTest, ExternalPressureConeIsCheckedAtBothEndsByAppendix1_8Only) {
  // EXTC1: a 30 degree cone from 48 in to 30 in outside diameter, 0.5 in SA-516 70, ci = 0.125 in,
  // 15 psi external at 300 F; the cylinder at the large end 0.375 in and 60 in long, at the
  // small end 0.3125 in and 24 in long, both of the cone's material (Ss = 20,000 psi, E1 = 1).
  //  Corroded bores: 48 - 1 + 0.25 = 47.25 in and 30 - 1 + 0.25 = 29.25 in; the cylinders'
  //  corroded outside diameters DL = 47.25 - 0.25 + 0.75 = 47.75 in, Ds = 29.25 - 0.25 + 0.625
  //  = 29.625 in; RL = 23.875, Rs = 14.8125 in. tse = 0.25 (large), 0.1875 (small); tce = 0.375.
  //  Pe/(Ss E1) = 15/20000 = 0.00075; Delta (Table 1-8.1) = 5 x 0.00075/0.002 = 1.875 deg < 30,
  //  k = 1 (the ring is of the cylinder's material).
  //  Large end: QL = 15 x 23.875/2 = 179.0625 lbf/in;
  //   ArL = QL RL tan(a)/(Ss E1) [1 - 0.25 (Pe RL - QL)/QL x Delta/a]
  //       = 179.0625 x 23.875 x 0.577350/20000 x (1 - 0.25 x 1 x 0.0625) = 0.1215 in2;
  //   AeL = 0.55 sqrt(DL tse) (tce/cos(a) + tse) = 0.55 x 3.455069 x (0.433013 + 0.25) = 1.2979 in2.
  //  Small end: Qs = 15 x 14.8125/2 = 111.09375 lbf/in;
  //   Ars = Qs Rs tan(a)/(Ss E1) = 111.09375 x 14.8125 x 0.577350/20000 = 0.0475 in2;
  //   the neck counts nothing beyond its thickness less the allowance (te = tse), the cone counts
  //   its thickness beyond the net 0.105 in its own design found (tre):
  //   Aes = 0.55 sqrt(Ds tse) [(tse - te) + (tce - tre)/cos(a)]
  //       = 0.55 x 2.356840 x (0 + 0.270/0.866025) = 0.4041 in2.
  //  Inertia: cone axial length L = (47.75 - 29.625)/(2 tan(a)) = 15.69671 in, slant
  //   Lc = sqrt(L^2 + (RL - Rs)^2) = 18.125 in.
  //   Large end, no ring: ATL = LL tse/2 + Lc tce/2 = 60 x 0.125 + 18.125 x 0.1875 = 10.89844 in2;
  //   M = LL/2 - RL tan(a)/2 + (RL^2 - Rs^2)/(3 RL tan(a)) = 30 - 6.892070 + 350.6055/41.35268
  //     = 31.58630 in; FL = Pe M = 473.7944 lbf/in; B = 0.75 FL DL/ATL = 1556.9 psi;
  //   A = 2 B/E = 3113.80/28.3e6 = 0.00011002; I's = A DL^2 ATL/10.9 = 0.2508 in4;
  //   I' of the shell strip ws = 0.55 sqrt(DL tse) = 1.900288 and the cone strip
  //   wc = 0.55 sqrt(DL tce) = 2.327368 alone = 0.1728 in4 < I's: a ring is needed.
  //   RINGBAR starts from the smallest bar, 3/16 in, and, I' of the last check being short,
  //   adds one 1/16 in step: b = 0.25 in, h = 6 b = 1.5 in, As = 0.375 in2. Then
  //   ATL = 11.27344 in2, B = 0.75 x 473.7944 x 47.75/11.27344 = 1505.1 psi,
  //   A = 3010.22/28.3e6 = 0.0001064, I's = 0.0001064 x 2280.0625 x 11.27344/10.9 = 0.2508 in4;
  //   ybar = (ws tse^2/2 + wc tce rc/2 - b h h/2)/(ws tse + wc tce + b h) = 0.165973 in with
  //   rc = wc sin(a) = 1.163684; I' = 0.6453 in4 >= I's.
  //   Small end: ATs = 24 x 0.1875/2 + 18.125 x 0.375/2 = 5.648438 in2;
  //   N = Rs tan(a)/2 + Ls/2 + (RL^2 - Rs^2)/(6 Rs tan(a)) = 23.10882 in, Fs = 346.6322 lbf/in,
  //   B = 0.75 x 346.6322 x 29.625/5.648438 = 1363.5 psi, A = 0.00009636,
  //   I's = 0.00009636 x 877.6406 x 5.648438/10.9 = 0.0438 in4; I' = 0.0787 in4: no ring.
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, externalSample());
  ASSERT_FALSE(r.aborted);
  EXPECT_TRUE(reportHas(r, "EXTERNAL PRESSURE - CONICAL SECTION")) << r.report;
  EXPECT_FALSE(reportHas(r, "CONE-TO-CYLINDER JUNCTIONS, INTERNAL PRESSURE")) << r.report;
  EXPECT_TRUE(reportHas(r, "CONE-TO-CYLINDER JUNCTIONS, EXTERNAL PRESSURE")) << r.report;
  EXPECT_TRUE(reportHas(r, "Pe / (Ss E1) ........ 0.00075"));
  EXPECT_TRUE(reportHas(r, "  Delta (Table 1-8.1) ........ 1.87"));
  EXPECT_TRUE(reportHas(r, "  Required area .............. 0.1215 in2                0.0475 in2"));
  EXPECT_TRUE(reportHas(r, "  Available area ............. 1.2979 in2                0.4041 in2"));
  EXPECT_TRUE(reportHas(r, "  Factor B ................... 1505.1                    1363.5"));
  EXPECT_TRUE(reportHas(r, "  Factor A ................... 0.0001064                 0.0000964"));
  EXPECT_TRUE(reportHas(r, "  Moment of inertia I's ...... 0.2508                    0.0438"));
  EXPECT_TRUE(reportHas(r, "  Available I' ............... 0.6453                    0.0787"));
  EXPECT_TRUE(reportHas(r, "  Ring bar b x h ............. 0.25 in   x 1.5 in        -         x -"));
  EXPECT_EQ(linesWith(r.resultLines, ";1655;"), 1) << r.results;  // Appendix 1-5 does not apply
  EXPECT_EQ(linesWith(r.resultLines, ";1656;"), 1) << r.results;
}

TEST(ConeJunctionRunTest, ExternalPressureConeRefusalsAndTheJobsInertiaCode) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> edits;
    const char* message;  // the message raised
    bool page;            // the Appendix 1-8 page is printed
    const char* line;     // a line the page shows (nullptr: none asked)
  };
  const std::vector<Case> cases = {
      {"no large-end cylinder", {{"',4080,0.375", "',4080,0"}}, ";1650;", false, nullptr},
      {"no small-end cylinder", {{"',4083,0.3125", "',4083,0"}}, ";1651;", false, nullptr},
      {"no large-end length", {{"',4082,60", "',4082,0"}}, ";1652;", false, nullptr},
      {"no small-end diameter", {{"',295,30", "',295,0"}}, ";1657;", false, nullptr},
      {"small end wider than the large end", {{"',295,30", "',295,60"}}, ";1654;", false, nullptr},
      // A cone of two sections: both ends checked with the larger of its half-apex angles, here
      // the sample's 30 deg, so the large end needs the area worked above for EXTC1 (0.1215 in2).
      {"a cone of two sections", {{"',294,6", "',294,9"}}, ";1658;", true,
       "  Required area .............. 0.1215 in2                0.0475 in2"},
      // The job's own InertiaCheckCode 1 holds no I' against I's: the large end keeps no ring.
      {"inertia check left out by the job",
       {{"'','Sufficiency'", "'','JunctionInertiaCheck','','1',1649,1\n'','Sufficiency'"}}, ";1656;", true,
       "  Available I' ............... 0.1728                    0.0787"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    const test::JobRunResult r = test::runJobText(dir, test::sampleJobWith(externalSample(), c.edits));
    ASSERT_FALSE(r.aborted);
    EXPECT_EQ(linesWith(r.resultLines, c.message), 1) << r.results;
    EXPECT_EQ(reportHas(r, "CONE-TO-CYLINDER JUNCTIONS, EXTERNAL PRESSURE"), c.page) << r.report;
    EXPECT_FALSE(reportHas(r, "CONE-TO-CYLINDER JUNCTIONS, INTERNAL PRESSURE")) << r.report;
    if (c.line != nullptr) {
      EXPECT_TRUE(reportHas(r, c.line)) << r.report;
    }
  }
}

// The floating-head exchanger of examples/FH5.QVT (configuration 5) with a cone shell cover
// (ShellCoverKind 5) closing its rear shell on a 12 in bore neck of 0.5 in, 12 in long.
std::vector<std::pair<std::string, std::string>> coneCoverEdits() {
  return {{"',323,3", "',323,5"},
          {"'','ShellCoverMaterial'",
           "'','ConeSmallEndIdHead5','','1',279,12\n'','ConeSmallEndCylinderThickness','','1',4083,0.5\n"
           "'','ConeSmallEndCylinderLength','','1',4085,12\n'','ShellCoverMaterial'"}};
}

TEST(ConeJunctionRunTest, ConeShellCoverIsCheckedOnTheRearShellAndItsNeckByAppendix1_5) {
  // P = 100 psi at 300 F, S = 20,000 psi, E = 0.7 (no radiography), c = 0.125 in, alpha = 30 deg;
  // the rear shell 37 in bore, 0.375 in; the cone 0.375 in. P/(Ss E1) = 100/14000 = 0.007143.
  //  Large end: R = 37.25/2 = 18.625 in, Q = 931.25 lbf/in;
  //   Delta (Table 1-5.1) = 27 + 0.142857 x 1.5 = 27.21 deg;
  //   Ar = Q R tan(a)/(Ss E1) (1 - Delta/a) = 0.715296 x 0.092857 = 0.0664 in2;
  //   t = P R/(S E - 0.6 P) = 1862.5/13940 = 0.133608, ts = 0.25; tr = P D/(2 cos(a)(S E - 0.6 P))
  //   = 3725/24144.81 = 0.154277, tc = 0.25;
  //   Ae = 0.116392 x sqrt(18.625 x 0.25) + 0.095723 x sqrt(18.625 x 0.25/0.866025)
  //      = 0.251155 + 0.221961 = 0.4731 in2: no ring.
  //  Small end: bore 12 + 0.25 = 12.25 in, R = 6.125 in, Q = 306.25 lbf/in;
  //   Delta (Table 1-5.2) = 6 + 0.428571 x 3 = 7.29 deg;
  //   Ar = 306.25 x 6.125 x 0.577350/14000 x (1 - 7.2857/30) = 0.0586 in2;
  //   ts = 0.375, t = 612.5/13940 = 0.043938; the cone's small-end need by Appendix 1-4(e)
  //   tr = 1225/24144.81 = 0.050735, (tc - tr)/cos(a) = 0.230090;
  //   Ae = 0.78 sqrt(6.125 x 0.375) (0.331062 + 0.230090) = 0.6634 in2: no ring.
  test::TempDir dir;
  const std::string job =
      test::sampleJobWith(test::readFile(test::sourceDir() + "examples/FH5.QVT"), coneCoverEdits());
  const test::JobRunResult r = test::runJobText(dir, job);
  ASSERT_FALSE(r.aborted);
  EXPECT_TRUE(reportHas(r, "INTERNAL PRESSURE - CONICAL SECTION")) << r.report;
  EXPECT_TRUE(reportHas(r, "CONE-TO-CYLINDER JUNCTIONS, INTERNAL PRESSURE")) << r.report;
  EXPECT_FALSE(reportHas(r, "CONE-TO-CYLINDER JUNCTIONS, EXTERNAL PRESSURE")) << r.report;
  EXPECT_TRUE(reportHas(r, "  Radius R ................... 18.625 in                 6.125 in"));
  EXPECT_TRUE(reportHas(r, "  P / (Ss E1) ................ 0.007143                  0.007143"));
  EXPECT_TRUE(reportHas(r, "  Delta (Table 1-5.1, 1-5.2) . 27.21                     7.29"));
  EXPECT_TRUE(reportHas(r, "  Required area Ar ........... 0.0664 in2                0.0586 in2"));
  EXPECT_TRUE(reportHas(r, "  Available area Ae .......... 0.4731 in2                0.6634 in2"));
  EXPECT_TRUE(reportHas(r, "  Ring bar b x h ............. -         x -             -         x -"));
}

TEST(ConeJunctionRunTest, ConeShellCoverWithoutItsEndsIsRefused) {
  struct Case {
    const char* name;
    std::pair<std::string, std::string> edit;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"no small-end bore", {"',279,12", "',279,0"}, ";1659;"},
      {"no neck", {"',4083,0.5", "',4083,0"}, ";1651;"},
      {"no rear shell design", {"',332,1109", "',332,0"}, ";1650;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::pair<std::string, std::string>> edits = coneCoverEdits();
    edits.push_back(c.edit);
    test::TempDir dir;
    const test::JobRunResult r =
        test::runJobText(dir, test::sampleJobWith(test::readFile(test::sourceDir() + "examples/FH5.QVT"), edits));
    ASSERT_FALSE(r.aborted);
    EXPECT_EQ(linesWith(r.resultLines, c.message), 1) << r.results;
    EXPECT_FALSE(reportHas(r, "CONE-TO-CYLINDER JUNCTIONS, INTERNAL PRESSURE")) << r.report;
  }
}

}  // namespace
}  // namespace durno
