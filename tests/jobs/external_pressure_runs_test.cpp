// Whole runs of the external-pressure sample jobs (input type 5): the stiffened shell of
// examples/EXTP1.QVT and the ellipsoidal head of examples/EXTH1.QVT, in US customary and SI
// units, as the report and the named results show them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "frame/engine_state.hpp"
#include "job_run.hpp"

namespace durno {
namespace {

using test::reportHas;

const std::string kShell = "examples/EXTP1.QVT";
const std::string kHead = "examples/EXTH1.QVT";

test::JobRunResult run(const test::TempDir& dir, const std::string& sample,
                       const std::vector<std::pair<std::string, std::string>>& edits = {}) {
  return test::runJobText(dir, test::sampleJobWith(test::readFile(test::sourceDir() + sample), edits));
}

// The same sample in SI units: 48 in = 1219.2 mm, 15 psi = 1.034214 bar, 300 F = 148.8889 C,
// 0.125 in = 3.175 mm, 0.375 in = 9.525 mm, 600 in = 15240 mm, 60 in = 1524 mm.
std::vector<std::pair<std::string, std::string>> inSi(bool rings) {
  std::vector<std::pair<std::string, std::string>> e = {
      {"'[BeginApplication]','KOVAL','','',0,1", "'[BeginApplication]','KOVAL','','',0,2"},
      {"'','DesignTemperature','','1',7,300", "'','DesignTemperature','','1',7,148.8889"},
      {"'','OutsideDiameter','','1',106,48", "'','OutsideDiameter','','1',106,1219.2"},
      {"'','ExternalPressure','','1',291,15", "'','ExternalPressure','','1',291,1.034214"},
      {"'','InsideCorrosion','','1',292,0.125", "'','InsideCorrosion','','1',292,3.175"},
      {"'','ShellThickness','','1',297,0.375", "'','ShellThickness','','1',297,9.525"}};
  if (rings) {
    e.push_back({"'','StiffenedLength','','1',298,600", "'','StiffenedLength','','1',298,15240"});
    e.push_back({"'','RingSpacing','','1',522,60", "'','RingSpacing','','1',522,1524"});
  }
  return e;
}

int pageBreaks(const test::JobRunResult& r) {
  int n = 0;
  for (const std::string& line : r.reportText) n += line.find(" Page Break ") != std::string::npos ? 1 : 0;
  return n;
}

// Every page took as many values as it has field markers: the block writer says so otherwise.
void everyPageFilled(const test::TempDir& dir) {
  const std::string trace = test::readFile(dir.file("RUN56.TMP"));
  EXPECT_EQ(trace.find("field markers and"), std::string::npos) << trace;
}

// Net t = 0.375 - 0.125 = 0.25 in, Do/t = 48/0.25 = 192 (the thin rule 4B/(3 Do/t)). Rings
// at 60 in over 600 in: 600/60 - 1 = 9. The first ring bar b = t = 0.375 in, h = 8b = 3 in,
// As = 1.125 in2; B = 0.75 P Do/(t + As/Ls) = 0.75 x 15 x 48/(0.25 + 1.125/60) = 540/0.26875
// = 2009.302 psi. Bar I = 0.375 x 3^3/12 = 0.844 in4.
TEST(ExternalPressureRunTest, StiffenedShellPrintsItsPageAndTheRingPage) {
  test::TempDir dir;
  const test::JobRunResult r = run(dir, kShell);
  ASSERT_FALSE(r.aborted);
  EXPECT_TRUE(r.resultLines.empty()) << r.results;
  EXPECT_EQ(pageBreaks(r), 3);  // the opening heading, the shell, the rings
  for (const char* piece : {"EXTERNAL PRESSURE - CYLINDRICAL SHELL", "Material  SA-516 Gr 70 plate, carbon steel",
                            "Design ext. pressure P ..... 15 psi         Temperature ..... 300 F",
                            "Corrosion allowance cai .... 0.125 in", "Thickness t ................ 0.375 in",
                            "Net thickness ... 0.25 in", "Do/t ............ 192.0", "Stress limit S2, UG-28(c)(2) -",
                            "Factor A = SII-D-FigG", "Chart (Section II Part D) .. CS-2", "Pa = 4*B / (3*Dot)",
                            "STIFFENING RINGS, UG-29", "Ring material  SA-36 plate and bar",
                            "Bar width b ..... 0.375 in", "Bar height h .... 3.0 in", "Number of rings . 9",
                            "Factor B = 0.75 P Do/(t + As/Ls) ...... 2009.302", "Moments of inertia in in**4",
                            "Bar I = b h**3 / 12 ........ 0.844"}) {
    EXPECT_TRUE(reportHas(r, piece)) << piece;
  }
  EXPECT_FALSE(reportHas(r, "<--"));         // the shell carries P
  EXPECT_FALSE(reportHas(r, "The ring meets neither"));
  everyPageFilled(dir);
  // The print record holds words 1-300 of the calculation: the ExtPressRecord before the words
  // that every call of the driver sets again, the rings and the Division 2 words.
  const EngineState& st = engine();
  EXPECT_GT(st.prtrec(124), 0.0f);
  for (std::size_t k = 51; k <= 98; ++k) ASSERT_EQ(st.prtrec(k), st.calcwork(k)) << k;
  for (std::size_t k = 152; k <= 300; ++k) ASSERT_EQ(st.prtrec(k), st.calcwork(k)) << k;
}

// The number printed after a label on a report line (0 when the label is not there).
double numberAfter(const test::JobRunResult& r, const std::string& label) {
  for (const std::string& line : r.reportText) {
    const std::size_t at = line.find(label);
    if (at == std::string::npos) continue;
    return std::stod(line.substr(at + label.size()));
  }
  return 0.0;
}

// The shell is designed for its ring spacing, 60 in, not for the longest unstiffened length
// (149 in) the search of the first round left behind. By hand at L = 60 in: L/Do = 60/48 =
// 1.25, Do/t = 48/0.25 = 192; Fig. G by its buckling relation A = 1.30 (t/Do)^1.5 /
// (L/Do - 0.45 (t/Do)^0.5) = 1.30 x 3.7588e-4 / (1.25 - 0.45 x 0.072169) = 4.013e-4 (the
// chart's reading within 3 %); B on the CS-2 300 F elastic line = A x 28.3e6 / 2 (about 5680
// psi), rounded up to 10 psi; Pa = 4 B / (3 Do/t) = 4 B / 576 (about 39.4 psi).
TEST(ExternalPressureRunTest, StiffenedShellIsDesignedForItsRingSpacing) {
  test::TempDir dir;
  const test::JobRunResult r = run(dir, kShell);
  ASSERT_FALSE(r.aborted);
  EXPECT_TRUE(reportHas(r, "Design length L . 60 in")) << r.report;
  EXPECT_TRUE(reportHas(r, "L/Do ....................... 1.25"));
  EXPECT_TRUE(reportHas(r, "Longest unstiffened length . 149.0 in"));  // what the search finds, as before
  const double a = numberAfter(r, "Factor A = SII-D-FigG    = ");
  EXPECT_NEAR(a, 4.013e-4, 0.03 * 4.013e-4);
  const double b = numberAfter(r, "Factor B ........ ");
  EXPECT_NEAR(b, std::ceil(a * 28.3e6 / 2.0 / 10.0) * 10.0, 10.0);  // A as printed, to 6 decimals
  EXPECT_NEAR(numberAfter(r, "Pa = 4*B / (3*Dot)            = "), 4.0 * b / 576.0, 0.1);
  // The chart curve of CS-2 at 300 F is a digitisation of the published curve: no mark.
  EXPECT_FALSE(reportHas(r, "authored curve"));
  // The least thickness is searched at the same 60 in (the entered rings stay where they are):
  // in 0.005 in steps, t = 0.175 in is the first with Pa of at least 15 psi (by the same chart
  // reading, Do/t = 274.3 gives A near 2.4e-4, B near 3.4e3 psi, Pa near 15.9 psi).
  EXPECT_TRUE(reportHas(r, "Net thickness required ..... 0.175 in")) << r.report;
}

// No thickness entered: the design's own thickness is the one the page checks and the rings are
// sized on. Net t = 0.175 in (as above) plus the 0.125 in allowance = 0.3 in; Do/t = 48/0.175 =
// 274.2857, L/Do = 60/48 = 1.25; Pa = 4B/(3 x 274.2857) from the page's B.
TEST(ExternalPressureRunTest, ADesignedShellIsCheckedAndRingedAtItsOwnThickness) {
  test::TempDir dir;
  const test::JobRunResult r = run(dir, kShell, {{"'','ShellThickness','','1',297,0.375\n", ""}});
  ASSERT_FALSE(r.aborted);
  EXPECT_EQ(r.results.find("; 1080;"), std::string::npos) << r.results;  // the rings are sized
  EXPECT_TRUE(reportHas(r, "Thickness t ................ 0.3 in         Net thickness ... 0.175 in")) << r.report;
  EXPECT_TRUE(reportHas(r, "L/Do ....................... 1.25           Do/t ............ 274.2857"));
  const double b = numberAfter(r, "Factor B ........ ");
  const double pa = numberAfter(r, "Pa = 4*B / (3*Dot)            = ");
  EXPECT_NEAR(pa, 4.0 * b / (3.0 * 274.2857), 0.05);
  EXPECT_GE(pa, 15.0);
  EXPECT_TRUE(reportHas(r, "Net shell tn .... 0.175 in"));
  EXPECT_TRUE(reportHas(r, "Shell thickness t .......... 0.175 in"));
  // A negative allowance means none, as the input check says: it adds no metal.
  test::TempDir dir2;
  const test::JobRunResult n = run(dir2, kShell, {{"'','InsideCorrosion','','1',292,0.125", "'','InsideCorrosion','','1',292,-0.5"}});
  EXPECT_TRUE(reportHas(n, "Corrosion allowance cai .... 0 in")) << n.report;
  EXPECT_TRUE(reportHas(n, "Net thickness ... 0.375 in"));
}

// The same shell of Type 304 (material 1123, chart HA-1): every HA-1 curve is authored, so the
// page says its factor B comes from an authored curve and message 1601 names chart 201 at 300 F.
TEST(ExternalPressureRunTest, AFactorBFromAnAuthoredCurveIsMarkedOnThePage) {
  test::TempDir dir;
  const test::JobRunResult r = run(dir, kShell, {{"'','ShellMaterial','','1',299,1109", "'','ShellMaterial','','1',299,1123"}});
  ASSERT_FALSE(r.aborted);
  EXPECT_TRUE(reportHas(r, "Factor B is read from an authored curve of chart HA-1")) << r.report;
  EXPECT_TRUE(reportHas(r, "at 300 F"));
}

TEST(ExternalPressureRunTest, StiffenedShellInSiUnits) {
  test::TempDir dir;
  const test::JobRunResult r = run(dir, kShell, inSi(true));
  ASSERT_FALSE(r.aborted);
  EXPECT_TRUE(r.resultLines.empty()) << r.results;
  for (const char* piece : {"Design ext. pressure P ..... 0.1034 N/mm2   Temperature ..... 148.9 C",
                            "Outside diameter Do ........ 1219.2 mm", "Do/t ............ 192",
                            "Moments of inertia in MM**4", "Number of rings . 9", "Pa = 4*B / (3*Dot)"}) {
    EXPECT_TRUE(reportHas(r, piece)) << piece;
  }
  everyPageFilled(dir);
}

// The 2:1 head: Ro = K1 Do = 0.9 x 48 = 43.2 in; net t 0.25, Ro/t = 172.8. With t = 0.1875
// (net 0.0625): Ro/t = 691.2, A = 0.125/691.2 = 0.000181, B = 2560 psi from CS-2 at 300 F,
// Pa = B/(Ro/t) = 2560/691.2 = 3.7 psi, below P: the marker.
TEST(ExternalPressureRunTest, EllipsoidalHeadAndItsMarker) {
  {
    test::TempDir dir;
    const test::JobRunResult r = run(dir, kHead);
    ASSERT_FALSE(r.aborted);
    EXPECT_EQ(pageBreaks(r), 2);  // the opening heading and the head; no rings
    for (const char* piece : {"EXTERNAL PRESSURE - ELLIPSOIDAL HEAD", "Part Formed head",
                              "Crown radius Ro = K1 Do .... 43.2 in", "Ro/t ....................... 172.8",
                              "Pa = B / Rot"}) {
      EXPECT_TRUE(reportHas(r, piece)) << piece;
    }
    EXPECT_FALSE(reportHas(r, "<--"));
    EXPECT_FALSE(reportHas(r, "STIFFENING RINGS"));
    everyPageFilled(dir);
  }
  {
    test::TempDir dir;
    const test::JobRunResult r =
        run(dir, kHead, {{"'','ShellThickness','','1',297,0.375", "'','ShellThickness','','1',297,0.1875"}});
    EXPECT_TRUE(reportHas(r, "Ro/t ....................... 691.2"));
    EXPECT_TRUE(reportHas(r, "Factor A ........ 0.000181"));
    EXPECT_TRUE(reportHas(r, "= 3.7 psi"));
    EXPECT_TRUE(reportHas(r, "Design ext. pressure P ..... 15 psi             <--"));
  }
  {
    test::TempDir dir;
    const test::JobRunResult r = run(dir, kHead, inSi(false));
    EXPECT_TRUE(reportHas(r, "Crown radius Ro = K1 Do .... 1097.28 mm"));
    EXPECT_TRUE(reportHas(r, "Design ext. pressure P ..... 0.1034 N/mm2"));
    EXPECT_FALSE(reportHas(r, "<--"));
    everyPageFilled(dir);
  }
}

// A thickness above the material's thickness limit (1.25 in for SA-516 70) changes the
// thickness-limit code: message 174 and the design repeats. A design temperature above the
// chart's limit (CS-2: 900 F) stops the design with error 758; the page prints what the
// record holds, zeros, and the run ends.
TEST(ExternalPressureRunTest, NamedResultsOfTheLimitCases) {
  {
    test::TempDir dir;
    const test::JobRunResult r =
        run(dir, kShell, {{"'','ShellThickness','','1',297,0.375", "'','ShellThickness','','1',297,1.5"}});
    ASSERT_EQ(r.resultLines.size(), 1u) << r.results;
    EXPECT_NE(r.resultLines[0].find("Message,Warning; 174;"), std::string::npos) << r.results;
  }
  {
    test::TempDir dir;
    const test::JobRunResult r =
        run(dir, kShell, {{"'','DesignTemperature','','1',7,300", "'','DesignTemperature','','1',7,1000"}});
    ASSERT_FALSE(r.resultLines.empty());
    EXPECT_NE(r.resultLines[0].find("Message,Error; 758;"), std::string::npos) << r.results;
    EXPECT_NE(r.resultLines[0].find(";900.000000;"), std::string::npos) << r.results;
    EXPECT_TRUE(reportHas(r, "EXTERNAL PRESSURE - CYLINDRICAL SHELL"));
    for (const std::string& line : r.reportText) {
      EXPECT_EQ(line.find("nan"), std::string::npos) << line;
      EXPECT_EQ(line.find("inf"), std::string::npos) << line;
    }
  }
}

// Under Division 2 (edition code 3 of item 1998) the part goes to the Division 2 pages in
// place of the chart-method page; the ring page follows.
TEST(ExternalPressureRunTest, Division2JobPrintsTheRingPage) {
  test::TempDir dir;
  const std::string job = test::sampleJobWith(test::readFile(test::sourceDir() + kShell),
                                              {{"'','Sufficiency','','1',4984,1",
                                                "'','Division2Edition','','1',1998,3\n'','Sufficiency','','1',4984,1"}});
  const test::JobRunResult r = test::runJobText(dir, job);
  EXPECT_FALSE(reportHas(r, "EXTERNAL PRESSURE - CYLINDRICAL SHELL (ASME VIII DIV. 1"));
  EXPECT_TRUE(reportHas(r, "EXTERNAL PRESSURE - CYLINDRICAL SHELL (ASME VIII DIV. 2, PARAGRAPH 4.4.5)"));
  EXPECT_TRUE(reportHas(r, "STIFFENING RINGS, UG-29"));
}

// A second job in the same loaded library leaves the report and the results of a run of it
// alone, byte for byte.
TEST(ExternalPressureRunTest, ASecondJobRunsAsIfAlone) {
  test::TempDir alone;
  const test::JobRunResult first = run(alone, kHead);
  test::TempDir before;
  (void)run(before, kShell);
  test::TempDir after;
  const test::JobRunResult second = run(after, kHead);
  EXPECT_EQ(test::withoutRunTime(second.report), test::withoutRunTime(first.report));
  EXPECT_EQ(second.results, first.results);
  test::TempDir again;
  const test::JobRunResult shellAgain = run(again, kShell);
  test::TempDir shellAlone;
  EXPECT_EQ(test::withoutRunTime(shellAgain.report), test::withoutRunTime(run(shellAlone, kShell).report));
}

// The shell of examples/EXTP1.QVT by Division 2 paragraph 4.4 (examples/EXTP1D2.QVT, edition
// code 2): Do 48, net t0 = 0.25 in, the entered ring spacing 60 in; Sy 33,600 psi and
// E 28.3e6 psi of SA-516 70 at 300 F.
//   Ro = 24; Mx = 60/sqrt(24 x 0.25) = 24.495; limit 2 x 192^0.94 = 280.11
//   13 < Mx < limit: Ch = 1.12 x 24.495^-1.058 = 0.0380
//   Fhe = 1.6 x 0.03798 x 28.3e6 x 0.25/48 = 8957.4 psi; Fhe/Sy = 0.267 <= 0.552: Fic = Fhe
//   FS = 2.0; Fha = 4478.7 psi; Pa = 2 x 4478.7 x 0.25/48 = 46.65 psi, above P: no warning
TEST(ExternalPressureRunTest, Division2ShellPrintsTheDivision2Pages) {
  test::TempDir dir;
  const test::JobRunResult r = run(dir, "examples/EXTP1D2.QVT");
  ASSERT_FALSE(r.aborted);
  EXPECT_TRUE(r.resultLines.empty()) << r.results;
  for (const char* piece : {"EXTERNAL PRESSURE - CYLINDRICAL SHELL (ASME VIII DIV. 2, PARAGRAPH 4.4.5)",
                            "Rules  ASME VIII Div. 2, edition code 2",
                            "Yield strength Sy .......... 33600 psi      Modulus Ey ...... 28300000 psi",
                            "Allowable ext. pressure Pa . 46.65 psi      Design P ........ 15 psi",
                            "(4.4.19) ... 8957.38 psi", "(4.4.20) ....... 24.495",
                            "Ch = 1.12*Mx**(-1.058)  = 0.038       (4.4.22)  for 13 < Mx < 2*(Do/t)**0.94",
                            "2*(Do/t)**0.94 =   280.1129", "Fhe/Sy ..................... 0.267",
                            "Predicted buckling stress Fic = Fhe                   = 8957.38 psi  (4.4.27)",
                            "Design factor FS of 4.4.2 = 2.0                   for Fic <= 0.55*Sy",
                            "(4.4.28) ...... 46.65 psi", "(4.4.29) ...... 4478.69 psi", "STIFFENING RINGS, UG-29"}) {
    EXPECT_TRUE(reportHas(r, piece)) << piece;
  }
  EXPECT_FALSE(reportHas(r, "Pa = 4*B / (3*Dot)"));  // no chart-method page
  EXPECT_FALSE(reportHas(r, "<--"));
  everyPageFilled(dir);
}

}  // namespace
}  // namespace durno
