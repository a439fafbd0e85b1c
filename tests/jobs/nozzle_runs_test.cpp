// Whole runs of the sample nozzle job (configuration 8): example E2, an NPS 8 Sch 80 SA-106 B
// nozzle with a 1/2 in x 16 in SA-516 70 pad in a 48 in ID, 5/8 in SA-516 70 cylinder at 300 psi
// and 300 F, and example E1, the same nozzle without a pad in a 13/16 in shell; in US and SI
// units. The report's pages and values in order, the internal-pressure reports of shell and
// neck that follow the nozzle report, and the named results.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "job_run.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

using Edits = std::vector<std::pair<std::string, std::string>>;

std::string sample() { return test::readFile(test::sourceDir() + "examples/NOZ1.QVT"); }

// E1: the 13/16 in shell without a pad.
const Edits kE1 = {{"'','Thickness','','1',114,0.625", "'','Thickness','','1',114,0.8125"},
                   {"'','PadThickness','','1',242,0.5", "'','PadThickness','','1',242,0"},
                   {"'','PadOutsideDiameter','','1',243,16", "'','PadOutsideDiameter','','1',243,0"},
                   {"'','ParallelLimit','','1',246,7.875", "'','ParallelLimit','','1',246,0"}};

// The same jobs in SI: mm, bar, C (300 psi = 20.684 bar, 300 F = 148.89 C).
Edits inSi(bool e1) {
  Edits edits = {{"'[BeginApplication]','KOVAL','','',0,1", "'[BeginApplication]','KOVAL','','',0,2"},
                 {"'','DesignTemperature','','1',7,300", "'','DesignTemperature','','1',7,148.89"},
                 {"'','DesignPressure','','1',10,300", "'','DesignPressure','','1',10,20.684"},
                 {"'','CorrosionAllowance','','1',19,0.125", "'','CorrosionAllowance','','1',19,3.175"},
                 {"'','InsideDiameter','','1',110,48", "'','InsideDiameter','','1',110,1219.2"},
                 {"'','NozzleOutsideDiameter','','1',235,8.625", "'','NozzleOutsideDiameter','','1',235,219.075"},
                 {"'','NozzleWallThickness','','1',238,0.5", "'','NozzleWallThickness','','1',238,12.7"}};
  if (e1) {
    edits.push_back({"'','Thickness','','1',114,0.625", "'','Thickness','','1',114,20.6375"});
    edits.push_back({"'','PadThickness','','1',242,0.5", "'','PadThickness','','1',242,0"});
    edits.push_back({"'','PadOutsideDiameter','','1',243,16", "'','PadOutsideDiameter','','1',243,0"});
    edits.push_back({"'','ParallelLimit','','1',246,7.875", "'','ParallelLimit','','1',246,0"});
  } else {
    edits.push_back({"'','Thickness','','1',114,0.625", "'','Thickness','','1',114,15.875"});
    edits.push_back({"'','PadThickness','','1',242,0.5", "'','PadThickness','','1',242,12.7"});
    edits.push_back({"'','PadOutsideDiameter','','1',243,16", "'','PadOutsideDiameter','','1',243,406.4"});
    edits.push_back({"'','ParallelLimit','','1',246,7.875", "'','ParallelLimit','','1',246,200.025"});
  }
  return edits;
}

// The report's page text, without the alignment marks after the tab.
std::vector<std::string> pageText(const test::JobRunResult& r) {
  std::vector<std::string> out;
  for (const std::string& line : r.reportText) out.push_back(line.substr(0, line.find('\t')));
  return out;
}

// The lines holding the pieces, in this order (each found after the one before).
::testing::AssertionResult inOrder(const std::vector<std::string>& lines, const std::vector<std::string>& pieces) {
  std::size_t at = 0;
  for (const std::string& piece : pieces) {
    while (at < lines.size() && lines[at].find(piece) == std::string::npos) ++at;
    if (at == lines.size()) return ::testing::AssertionFailure() << "not found in order: " << piece;
    ++at;
  }
  return ::testing::AssertionSuccess();
}

void expectFinite(const test::JobRunResult& r) {
  for (const std::string& line : r.resultLines) {
    std::string lower = line;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    EXPECT_EQ(lower.find("nan"), std::string::npos) << line;
    EXPECT_EQ(lower.find("inf"), std::string::npos) << line;
  }
  for (const std::string& line : r.reportText) {
    EXPECT_EQ(line.find("NaN"), std::string::npos) << line;
    EXPECT_EQ(line.find("inf "), std::string::npos) << line;
  }
}

using test::linesWith;

// E1: A = 7.875 x 0.3652 + 2 x 0.375 x 0.3652 x 0.145 = 2.915 in2 against A1 + A2 + A41 =
// 2.503 + 0.4807 + 0.1202 = 3.104 in2; sketch (c) needs no UG-41 check.
TEST(NozzleRunTest, E1WithoutAPad) {
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, test::sampleJobWith(sample(), kE1));
  ASSERT_FALSE(r.aborted);
  const auto lines = pageText(r);
  EXPECT_TRUE(inOrder(lines, {"Page Break", "NOZZLE REINFORCEMENT - SHELL CARRYING THE OPENING, UG-37",
                              "Design pressure P ......... 300 psi", "Sketch, Fig. UW-16.1 .. (c)",
                              "Radius IR ............. 24.125 in", "Shell thickness available t ........................... 0.6875 in",
                              "NOZZLE, PAD AND WELD SIZES, UW-16", "Radius OR ............. 4.3125 in",
                              "Limit normal, h ...... 0.9375 in", "tmin, UW-16(b) ............ 0.375 in",
                              "WELD LEGS AND STRENGTH REDUCTION FACTORS", "Outer nozzle weld leg ..... 0.375 in",
                              "Page Break", "AREAS AVAILABLE, INTERNAL PRESSURE, UG-37", "A1, the larger ......................................... 2.5034 in2",
                              "A2 =         | 5*(tn-trn)*fr2*tn  |", "A2, the smaller ........................................ 0.4807 in2",
                              "A3, the smallest ....................................... 0.0 in2",
                              "A41, outer nozzle weld ... 0.1202 in2", "Area available A1+A2+A3+A4+A5 ........................ 3.1043 in2",
                              "Area required A = (d*tr*F)+2*tn*tr*F*(1-fr1)  ........ 2.9154 in2",
                              "No weld-strength calculation is required for this attachment sketch",
                              // The internal-pressure reports of shell and neck follow, the neck
                              // with its own UG-45 values.
                              "INTERNAL PRESSURE - CYLINDRICAL SHELL", "INTERNAL PRESSURE - NOZZLE NECK",
                              "UG-45(b) tb ................ 0.4692 in", "Thickness required by UG-45 ..... 0.4692 in"}));
  EXPECT_EQ(linesWith(lines, "WELD STRENGTH, UG-41(b)"), 0);
  expectFinite(r);
}

// E2, the UG-41 check with the pad (unit stresses 0.49 min(Sp, Sn) = 8,379, 0.49 min(Sp, Sv) =
// 9,800, 0.74 min(Sn, Sv) = 12,654, 0.6 min(Sn, Sv) = 10,260, 0.7 Sn = 11,970 psi; paths
// 58,141 + 90,874 = 149,015, 42,549 + 85,676 = 128,225, 85,676 + 90,874 = 176,550 lb; W =
// (2.9154 - 1.0472 + 0.0865) x 20,000 = 39,093 lb).
TEST(NozzleRunTest, E2WithAPad) {
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, sample());
  ASSERT_FALSE(r.aborted);
  const auto lines = pageText(r);
  EXPECT_TRUE(inOrder(lines, {"Sketch, Fig. UW-16.1 .. (h)", "Pad material  SA-516 Gr 70 plate, carbon steel",
                              "Pad outside diameter Dp ... 15.75 in", "A5, pad ............... 3.5625 in2",
                              "Area available A1+A2+A3+A4+A5 ........................ 5.3709 in2", "Page Break",
                              "W = 39093 lbf", "W1-1 = (A2+A5+A41+A42)*Sv ........... 86474 lbf", "W2-2 = 21637 lbf",
                              "W3-3 = 92887 lbf", "Pad load te*Wp*Sp ................................... 71250 lbf",
                              "Outer nozzle fillet weld in shear .... 8379 psi", "Outer pad fillet weld in shear ....... 9800 psi",
                              "Groove weld in tension ............... 12654 psi", "Nozzle wall in shear ................. 11970 psi",
                              "Path 1-1 = 58141        + 90874        = 149015 lbf",
                              "Path 2-2 = 42549        + 85676        = 128225 lbf",
                              "Path 3-3 = 85676        + 90874        = 176550 lbf",
                              "Path 1-1 ..... 149015 lbf          39093 lbf           OK",
                              "Path 2-2 ..... 128225 lbf          21637 lbf           OK",
                              "Path 3-3 ..... 176550 lbf          39093 lbf           OK",
                              "INTERNAL PRESSURE - CYLINDRICAL SHELL", "INTERNAL PRESSURE - NOZZLE NECK"}));
  expectFinite(r);
}

// The same jobs in SI print the same pages with the converted values: E1's A = 2.9154 in2 x
// 645.16 = 1,881 mm2 and A_av = 3.1043 in2 x 645.16 = 2,003 mm2.
TEST(NozzleRunTest, SiJobsPrintTheSamePages) {
  for (bool e1 : {true, false}) {
    SCOPED_TRACE(e1 ? "E1" : "E2");
    test::TempDir dir;
    const test::JobRunResult r = test::runJobText(dir, test::sampleJobWith(sample(), inSi(e1)));
    ASSERT_FALSE(r.aborted);
    const auto lines = pageText(r);
    if (e1) {
      EXPECT_TRUE(inOrder(lines, {"NOZZLE REINFORCEMENT - SHELL CARRYING THE OPENING", "Area available A1+A2+A3+A4+A5",
                                  "Area required A = (d*tr*F)+2*tn*tr*F*(1-fr1)", "No weld-strength calculation"}));
      EXPECT_EQ(linesWith(lines, "Area available A1+A2+A3+A4+A5 ........................ 2002.81 mm2"), 1);
      EXPECT_EQ(linesWith(lines, "........ 1880.85 mm2"), 1);
    } else {
      EXPECT_TRUE(inOrder(lines, {"Sketch, Fig. UW-16.1 .. (h)", "WELD STRENGTH, UG-41(b)", "WELD STRENGTH, UG-41: VERDICTS"}));
      EXPECT_EQ(linesWith(lines, "OK"), 3);
    }
    expectFinite(r);
  }
}

// A nozzle of outside diameter 0: the calculation's console line, no nozzle pages, no crash.
TEST(NozzleRunTest, ANozzleWithoutADiameterPrintsNoNozzlePages) {
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(
      dir, test::sampleJobWith(sample(), {{"'','NozzleOutsideDiameter','','1',235,8.625", "'','NozzleOutsideDiameter','','1',235,0"}}));
  ASSERT_FALSE(r.aborted);
  EXPECT_EQ(linesWith(r.consoleLines, "the opening is not defined: nozzle outside diameter"), 1);
  EXPECT_EQ(linesWith(pageText(r), "NOZZLE REINFORCEMENT"), 0);
  expectFinite(r);
}

// Example E5 as a job: a 42.5 in OD, 5/8 in nozzle with a 3/4 in x 56.5 in pad in a 120 in ID,
// 3/4 in cylinder at 125 psi, no corrosion. The opening is large (d = 41.25 in above 40 in and
// above 3.4 sqrt(R t) = 22.81 in, Rn/R = 0.3438 not above 0.7): the Appendix 1-7 pages follow the
// weld pages.
TEST(NozzleRunTest, LargeOpeningE5PrintsTheAppendix17Pages) {
  test::TempDir dir;
  const Edits e5 = {{"'','DesignPressure','','1',10,300", "'','DesignPressure','','1',10,125"},
                    {"'','CorrosionAllowance','','1',19,0.125", "'','CorrosionAllowance','','1',19,0"},
                    {"'','InsideDiameter','','1',110,48", "'','InsideDiameter','','1',110,120"},
                    {"'','Thickness','','1',114,0.625", "'','Thickness','','1',114,0.75"},
                    {"'','NozzleOutsideDiameter','','1',235,8.625", "'','NozzleOutsideDiameter','','1',235,42.5"},
                    {"'','NozzleWallThickness','','1',238,0.5", "'','NozzleWallThickness','','1',238,0.625"},
                    {"'','PadThickness','','1',242,0.5", "'','PadThickness','','1',242,0.75"},
                    {"'','PadOutsideDiameter','','1',243,16", "'','PadOutsideDiameter','','1',243,56.5"},
                    {"'','ParallelLimit','','1',246,7.875", "'','ParallelLimit','','1',246,0"}};
  const test::JobRunResult r = test::runJobText(dir, test::sampleJobWith(sample(), e5));
  ASSERT_FALSE(r.aborted);
  const auto lines = pageText(r);
  // The stresses are those of the hand-worked check (Sm = 16,780, Sb = 5,616 psi); the allowable
  // is the one the calculation hands to the check, 17,100 psi (1.5 S = 25,650 psi).
  EXPECT_TRUE(inOrder(lines, {"WELD STRENGTH, UG-41: VERDICTS", "LARGE OPENING IN A CYLINDER, APPENDIX 1-7(b) ... Nozzle",
                              "Shell inside radius R ..... 60.0 in        Nozzle inside radius Rn 20.625 in",
                              "Ratio Rn/R ................ 0.3438", "Pad width counted ......... 6.7291 in",
                              "Nozzle inside diameter .... 41.25 in       3.4*sqrt(R*t) ......... 22.8079 in",
                              "Area As ............................................... 13.29 in2",
                              "Neutral axis from inside a  2.3608 in      e = a - t/2 ........... 1.9858 in",
                              "LARGE OPENING, APPENDIX 1-7(b): MEMBRANE AND BENDING STRESSES",
                              "Moment of inertia I about the neutral axis ............ 205.9491",
                              "Bending stress Sb = M*a/I ............................. 5616 psi",
                              "Sm ........................ 16780 psi      allowable S ........... 17100 psi",
                              "Sm + Sb ................... 22396 psi      allowable 1.5*S ....... 25650 psi",
                              "Page Break", "INTERNAL PRESSURE - CYLINDRICAL SHELL"}));
  // No page break of their own: the pair follows the verdicts on their page.
  const auto verdicts = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.find("WELD STRENGTH, UG-41: VERDICTS") != std::string::npos;
  });
  const auto pair = std::find_if(verdicts, lines.end(), [](const std::string& l) {
    return l.find("LARGE OPENING IN A CYLINDER") != std::string::npos;
  });
  EXPECT_EQ(std::count_if(verdicts, pair, [](const std::string& l) { return l.find("Page Break") != std::string::npos; }), 0);
  expectFinite(r);
}

// NOZEXT1: a 10 in OD, 0.325 in SA-516 70 plate neck, 50 in long and projecting 1.5 in inward,
// in a 48 in ID, 5/8 in SA-516 70 cylinder at 150 psi and 15 psi external, 300 F, c = 0.125 in.
std::string externalSample() { return test::readFile(test::sourceDir() + "examples/NOZEXT1.QVT"); }

// The neck under external pressure by UG-28(c): net t = 0.325 - 0.125 = 0.2 in (plate: no mill
// tolerance), Do/t = 10/0.2 = 50, L/Do = 50/10 = 5.0. Fig. G at Do/t 50, L/Do 5.0 gives A =
// 0.000652 (a tabulated point); on CS-2 at 300 F that is on the elastic line, B = A E/2 =
// 0.000652 x 28.3e6/2 = 9,225.8 psi, read up to 10 psi: 9,230 psi. Pa = 4B/(3 Do/t) = 4 x 9,230
// / (3 x 50) = 246.13 psi, above the 15 psi design pressure.
// The inward projection gives A3 (UG-37, the same in both area checks): t = 0.625 - 0.125 =
// 0.5 in, tn = 0.2 in, ti = 0.325 - 2 x 0.125 = 0.075 in, fr2 = 1 (one material), h = min(1.5 -
// 0.125, 2.5 t = 1.25, 2.5 tn = 0.5) = 0.5 in: 5 t ti fr2 = 0.1875, 5 ti ti fr2 = 0.028125, 2 h ti
// fr2 = 0.075 in2, A3 = 0.0281 in2.
// The external-pressure area of UG-37(d): Ae = 0.5 (d tre F + 2 tn tre F (1 - fr1)) = 0.5 x 9.6 x
// 0.235 = 1.128 in2, with d = 10 - 2 x 0.325 + 2 x 0.125 = 9.6 in, fr1 = 1 and tre = 0.235 in,
// the net thickness the shell's own external-pressure page prints.
TEST(NozzleRunTest, ExternalPressureDesignsTheNeckAndChecksTheExternalAreas) {
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, externalSample());
  ASSERT_FALSE(r.aborted);
  const auto lines = pageText(r);
  EXPECT_TRUE(inOrder(lines, {"External pressure ..... 15 psi",
                              "Required thickness tr, external pressure ............ 0.235 in",
                              "trn, external ........ 0.065 in", "Inward projection .... 1.5 in",
                              "Projection used ....... 0.5 in",
                              "AREAS AVAILABLE, INTERNAL PRESSURE, UG-37",
                              "A3 = 5*t*ti*fr2 ........................................ 0.1875 in2",
                              "A3 = 5*ti*ti*fr2 ....................................... 0.0281 in2",
                              "A3 = 2*h*ti*fr2 ........................................ 0.075 in2",
                              "A3, the smallest ....................................... 0.0281 in2",
                              "AREAS AVAILABLE AND REQUIRED, EXTERNAL PRESSURE, UG-37(d)",
                              "A3, the smallest ...... 0.0281 in2",
                              "Area required Ae = 0.5*(d*tre*F+2*tn*tre*F*(1-fr1))  . 1.128 in2",
                              // The shell's pages, then the neck's, each under external pressure.
                              "INTERNAL PRESSURE - CYLINDRICAL SHELL", "EXTERNAL PRESSURE - CYLINDRICAL SHELL",
                              "Net thickness required ..... 0.235 in", "INTERNAL PRESSURE - NOZZLE NECK",
                              "EXTERNAL PRESSURE - CYLINDRICAL SHELL",
                              "Outside diameter Do ........ 10 in          Design length L . 50 in",
                              "L/Do ....................... 5.0            Do/t ............ 50.0", "Factor A = SII-D-FigG    = 0.000652", "Factor B ........ 9230",
                              "Pa = 4*B / (3*Dot)            = 246.13 psi"}));
  EXPECT_EQ(linesWith(r.resultLines, "Message"), 0);
  expectFinite(r);
}

// The neck's UG-45 minimum under NOZEXT1's 15 psi external pressure (shell R = (48 + 2 x 0.125)
// / 2 = 24.125 in, S = 20,000 psi, c = 0.125 in, plate: no under-tolerance):
//   ta = max(internal 150 x 5 / (20,000 x 0.7 + 0.4 x 150) + 0.125 = 0.1783,
//            external 0.065 (the neck's UG-28 net thickness, its trn, external) + 0.125 = 0.19) = 0.19 in;
//   tb1 = 150 x 24.125 / (20,000 - 0.6 x 150) + 0.125 = 0.18176 + 0.125 = 0.3068 in (E = 1);
//   tb2 = 15 x 24.125 / (20,000 - 0.6 x 15) + 0.125 = 0.01810 + 0.125 = 0.1431 in, the shell's
//         internal-pressure formula at the external pressure with E = 1;
//   UG-16(b) 1/16 + 0.125 = 0.1875 in; tb3 = 0.875 x 0.365 (NPS 10 STD) + 0.125 = 0.4444 in;
//   tUG-45 = max(ta, min(tb3, max(tb1, tb2, UG-16))) = max(0.19, min(0.4444, 0.3068)) = 0.3068 in,
// which the 0.325 in neck meets.
TEST(NozzleRunTest, ExternalPressureEntersTheNecksUg45) {
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, externalSample());
  ASSERT_FALSE(r.aborted);
  const auto lines = pageText(r);
  EXPECT_TRUE(inOrder(lines, {"INTERNAL PRESSURE - NOZZLE NECK",
                              "Mill under-tolerance tol ... 0.0 in         UG-45 thickness . 0.3068 in",
                              "Required t ........ 0.1783 in      APP.1-1(A)",
                              "UG-45(b) tb ................ 0.3068 in      UG-45(b)(4) ..... 0.4444 in",
                              "UG-45(b)(1)-(3), greatest .. 0.3068 in      UG-45(b)(1) ..... 0.3068 in",
                              "UG-45(b)(3) UG-16 minimum .. 0.1875 in",
                              "UG-45(b)(2) ext. pressure .. 0.1431 in      UG-45(a) ta ..... 0.19 in",
                              "Thickness required by UG-45 ..... 0.3068 in", "Thickness of the neck         ... 0.325 in",
                              "EXTERNAL PRESSURE - CYLINDRICAL SHELL", "Net thickness required ..... 0.065 in"}));
  expectFinite(r);
}

// NOZEXT1's opening in a formed head instead: UG-45(b)(2) takes the head's own formula at the
// 15 psi external pressure with E = 1 (c = 0.125 in):
//   2:1 ellipsoidal, inside basis D = 48 + 2 x 0.125 = 48.25 in, K = 1:
//     15 x 48.25 x 1 / (2 x 20,000 - 0.2 x 15) + 0.125 = 723.75 / 39,997 + 0.125 = 0.1431 in;
//   torispherical, L = 49.375 in and M = 1.744 as its page prints them:
//     15 x 49.375 x 1.744 / (40,000 - 3) + 0.125 = 1,291.65 / 39,997 + 0.125 = 0.1573 in.
TEST(NozzleRunTest, AHeadGivesTheNeckItsUg45ExternalThickness) {
  const struct {
    const char* kind;
    const char* line;
  } cases[] = {{"3", "UG-45(b)(2) ext. pressure .. 0.1431 in      UG-45(a) ta ..... 0.19 in"},
               {"4", "UG-45(b)(2) ext. pressure .. 0.1573 in      UG-45(a) ta ..... 0.19 in"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    test::TempDir dir;
    const test::JobRunResult r = test::runJobText(
        dir, test::sampleJobWith(externalSample(), {{"'','NozzleShellKind','','1',262,1",
                                                     std::string("'','NozzleShellKind','','1',262,") + c.kind}}));
    ASSERT_FALSE(r.aborted);
    EXPECT_TRUE(inOrder(pageText(r), {"INTERNAL PRESSURE - NOZZLE NECK", c.line}));
    expectFinite(r);
  }
}

// A neck whose UG-28 thickness governs its UG-45 minimum is designed to it: NOZEXT1 at 150 psi
// external with a 500 in neck length and no entered wall. tb1 = tb2 = 0.3068 in (the same
// formula at the same pressure), the neck's UG-28 net thickness is 0.195 in, so ta = 0.195 +
// 0.125 = 0.32 in governs; the plate wall is the next 1/16 in, 0.375 in, and its external-pressure
// page checks that wall (net 0.25 in). The shell's own shortfall under external pressure is said
// once.
TEST(NozzleRunTest, TheNecksExternalPressureThicknessCanGovernUg45) {
  test::TempDir dir;
  const std::string job = test::sampleJobWith(
      externalSample(), {{"'','NozzleExternalPressure','','1',4065,15", "'','NozzleExternalPressure','','1',4065,150"},
                         {"'','NeckExternalLength','','1',4067,50", "'','NeckExternalLength','','1',4067,500"},
                         {"'','NozzleWallThickness','','1',238,0.325", "'','NozzleWallThickness','','1',238,0"}});
  const test::JobRunResult r = test::runJobText(dir, job);
  ASSERT_FALSE(r.aborted);
  const auto lines = pageText(r);
  EXPECT_TRUE(inOrder(lines, {"INTERNAL PRESSURE - NOZZLE NECK", "UG-45 thickness . 0.32 in",
                              "UG-45(b) tb ................ 0.3068 in",
                              "UG-45(b)(2) ext. pressure .. 0.3068 in      UG-45(a) ta ..... 0.32 in",
                              "Thickness required by UG-45 ..... 0.32 in", "Thickness of the neck         ... 0.375 in",
                              "EXTERNAL PRESSURE - CYLINDRICAL SHELL",
                              "Thickness t ................ 0.375 in       Net thickness ... 0.25 in",
                              "Net thickness required ..... 0.195 in"}));
  EXPECT_EQ(linesWith(r.resultLines, "Message"), 1);
  EXPECT_EQ(linesWith(r.resultLines, "Message,Warning; 720;"), 1);
  expectFinite(r);
}

// A job without external pressure prints no external-pressure line or page.
TEST(NozzleRunTest, NoExternalPressureNoExternalLines) {
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, sample());
  ASSERT_FALSE(r.aborted);
  const auto lines = pageText(r);
  for (const char* piece : {"External pressure", "tr, external", "trn, external", "EXTERNAL PRESSURE"})
    EXPECT_EQ(linesWith(lines, piece), 0) << piece;
}

// An external pressure without a design length: the part it lacks is not designed for it, with
// its error, and the shell's lack takes the external area check with it.
TEST(NozzleRunTest, ExternalPressureWithoutADesignLengthIsAnError) {
  struct Case {
    const char* record;
    const char* message;
    int externalAreaPages;
    int externalPages;
  };
  const Case cases[] = {{"'','ShellExternalLength','','1',4066,120", "Message,Error;1640;", 0, 1},
                        {"'','NeckExternalLength','','1',4067,50", "Message,Error;1641;", 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    test::TempDir dir;
    const test::JobRunResult r = test::runJobText(dir, test::sampleJobWith(externalSample(), {{c.record, std::string(c.record).substr(0, std::string(c.record).rfind(',')) + ",0"}}));
    ASSERT_FALSE(r.aborted);
    const auto lines = pageText(r);
    EXPECT_EQ(linesWith(r.resultLines, c.message), 1);
    EXPECT_EQ(linesWith(lines, "EXTERNAL PRESSURE, UG-37(d)"), c.externalAreaPages);
    EXPECT_EQ(linesWith(lines, "EXTERNAL PRESSURE - CYLINDRICAL SHELL"), c.externalPages);
    expectFinite(r);
  }
}

// NOZD2: NOZ1 in a Division 2 vessel at 250 psi. The opening is reinforced by VIII-2 4.5, not
// by UG-37: Sallow = 1.5 min(S, Sn) = 1.5 x min(20,000, 17,143) = 25,714 psi (4.5.56) and Pmax2
// = S t/Rxs = 20,000 x 0.5 / 24.5582 = 407.2 psi (4.5.60), with Rxs as its page prints it.
TEST(NozzleRunTest, ADivision2JobTakesParagraph45) {
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, test::readFile(test::sourceDir() + "examples/NOZD2.QVT"));
  ASSERT_FALSE(r.aborted);
  const auto lines = pageText(r);
  EXPECT_TRUE(inOrder(lines, {"ASME VIII Div. 2, edition code 2  NOZZLE, PARAGRAPH 4.5",
                              "Shell allowable S ......... 20000 psi     Nozzle allowable Sn ..... 17143 psi",
                              "Rxs ................. 24.5582 in", "Sallow ..... 25714 psi",
                              "Pmax2 = S*(t/Rxs)      ..... 407.2 psi",
                              // The shell's page reads no material word of its Division 2 record as
                              // a thickness: 250 x 24.125 / (20,000 - 0.6 x 250) = 0.3038 in.
                              "Req. t with it, net 0.3038 in"}));
  EXPECT_EQ(linesWith(lines, "AREAS AVAILABLE, INTERNAL PRESSURE, UG-37"), 0);
  EXPECT_EQ(linesWith(r.resultLines, "Message"), 0);
  expectFinite(r);
}

// E2 with the Division 2 check at the end of the area pass (item 1685 = 2): the report prints the
// materials and the companion set of the opening in place of the UG-37 area pages.
//  t = 0.625 - 0.125 = 0.5 in, tn = 0.375 in, te = 0.5 in, W = (16 - 8.625)/2 = 3.6875 in;
//  te >= t/2 and W < 8 (t + te) = 8 in, so LR1 = 10 t = 5 in;
//  Di = 48.25 in, R = 24.125 in, Rnc = 3.9375 in; lambda1 = (2 Rnc + tn)/sqrt((Di + t) t)
//  = 8.25/4.937104 = 1.671 (below 4), A1 = t LR1 = 2.5 in2;
//  LH1 = min(t + 0.78 sqrt(Rn tn), Lpr1 + t, 8 (t + te)) = Lpr1 + t = 0.5 in, A2 = tn LH1 = 0.1875;
//  A41 = A42 = 0.375^2/2 = 0.0703125; A5 = min(W te, LR1 te) = 1.84375 in2;
//  AT1 = 2.5 + 0.1875 + 2 x 0.0703125 + 1.84375 = 4.6719 in2;
//  fS = P R (LR1 + tn) = 300 x 24.125 x 5.375 = 38,902 lbf; fY = P R Rnc = 28,498 lbf; fN = 0;
//  sigma avg = 67,399.3/4.671875 = 14,427 psi; Ap = R (LR1 + tn + Rnc) = 24.125 x 9.3125 = 224.66;
//  Pmax1 = 1.5 x 17,100/(2 x 224.664/4.671875 - 24.125/0.5) = 25,650/47.9267 = 535.2 psi;
//  Pmax2 = S t/R = 20,000 x 0.5/24.125 = 414.5 psi, so Pmax = 414.5 psi above P = 300 psi.
TEST(NozzleRunTest, TheDivision2CheckPrintsTheCompanionPages) {
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(
      dir, test::sampleJobWith(sample(), {{"'','InputType','','1',261,6",
                                           "'','InputType','','1',261,6\n'','NozzleDiv2AtPassEnd','','1',1685,2"}}));
  ASSERT_FALSE(r.aborted);
  const auto lines = pageText(r);
  EXPECT_TRUE(inOrder(lines, {"MATERIALS OF THE OPENING ... Nozzle", "COMPANION CHECK OF THE OPENING, DATA",
                              "Pad thickness te .......... 0.5 in        Pad width W ............. 3.6875 in",
                              "Limit along the wall   LR1 = 10*t           = 5.0 in",
                              "COMPANION CHECK, LIMITS AND AREAS", "Lambda1 used .............................. 1.671",
                              "A1 ........................................ 2.5 in2",
                              "A2 = tn * LH                                   0.1875 in2",
                              "COMPANION CHECK, AREA TOTAL AND FORCES",
                              "Total area AT1 ............................ 4.6719 in2",
                              "Force fS .................................. 38902 lbf",
                              "Force fY .................................. 28498 lbf",
                              "COMPANION CHECK, STRESSES AND PRESSURE",
                              "Average membrane stress ................... 14427 psi",
                              "Pmax1 ..................................... 535.2 psi",
                              "Pmax2 ..................................... 414.5 psi",
                              "Design pressure P = 300    <= Pmax ......... 414.5 psi"}));
  EXPECT_EQ(linesWith(lines, "AREAS AVAILABLE, INTERNAL PRESSURE, UG-37"), 0);
  EXPECT_EQ(linesWith(lines, "pressure above Pmax"), 0);
  expectFinite(r);
}

// The input checks run after the calculation: a shell entered below its TEMA minimum raises
// warning 698 for the shell (cylinder 1, 7/16 in for this 48 in shell); one at the minimum none.
TEST(NozzleRunTest, TheInputChecksSayAShellBelowItsTemaMinimum) {
  for (const char* thickness : {"0.375", "0.4375"}) {
    SCOPED_TRACE(thickness);
    test::TempDir dir;
    const test::JobRunResult r = test::runJobText(
        dir, test::sampleJobWith(sample(), {{"'','DesignPressure','','1',10,300",
                                             "'','DesignPressure','','1',10,100\n'','TEMAClass','','1',3,1"},
                                            {"'','Thickness','','1',114,0.625",
                                             std::string("'','Thickness','','1',114,") + thickness}}));
    ASSERT_FALSE(r.aborted);
    EXPECT_TRUE(inOrder(pageText(r), {"TEMA minimum .... 0.4375 in"}));
    EXPECT_EQ(linesWith(r.resultLines, "Message,Warning; 698; 1;"), std::string(thickness) == "0.375" ? 1 : 0);
  }
}

}  // namespace
}  // namespace durno
