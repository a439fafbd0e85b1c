// Whole runs of the sample cylinder job and its variants through DURNO: the internal-pressure
// report pages and the named results, checked against numbers worked by hand from the Code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "job_run.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

using test::reportHas;

std::string sample() { return test::readFile(test::sourceDir() + "examples/CYL1.QVT"); }

std::string withRecord(const std::string& after, const std::string& record) {
  return test::sampleJobWith(sample(), {{after, after + "\n" + record}});
}

TEST(InternalPressureRunTest, SampleCylinderUsCustomary) {
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, sample());
  EXPECT_FALSE(r.aborted);
  ASSERT_GE(r.reportText.size(), 3u);
  EXPECT_EQ(r.reportText.front(), "[Section Start] DetailOutput");
  EXPECT_EQ(r.reportText[1], "------------------------------ Page Break ------------------------------");
  EXPECT_EQ(r.reportText.back(), "[Section End]");
  // UG-27(c)(1): R = (36 + 2 x 0.125) / 2 = 18.125 in; t = P R / (S E - 0.6 P) + c
  //   = 150 x 18.125 / (17500 x 0.85 - 0.6 x 150) + 0.125 = 2718.75 / 14785 + 0.125 = 0.3089 in.
  EXPECT_TRUE(reportHas(r, "Required t ........ 0.3089 in      UG-27(c)(1)"));
  // UG-27(c)(2): t = P R / (2 S E + 0.4 P) + c = 2718.75 / (29750 + 60) + 0.125 = 0.2162 in.
  EXPECT_TRUE(reportHas(r, "Required t ........ 0.2162 in      UG-27(c)(2)"));
  // Rounded up to the plate increment of 1/16 in: 0.3125 in.
  EXPECT_TRUE(reportHas(r, "Thickness used t ........... 0.3125 in"));
  EXPECT_TRUE(reportHas(r, "Outside diameter ........... 36.625 in      Radius IR ....... 18.125 in"));
  EXPECT_TRUE(reportHas(r, "Material  SA-516 Gr 70 plate, carbon steel"));
  // The shell thickness a nozzle neck on it takes for UG-45(b)(1), E = 1 and no allowance:
  // 2718.75 / (17500 - 90) = 0.1562 in.
  EXPECT_TRUE(reportHas(r, "Req. t with it, net 0.1562 in"));
  // The job raises no message.
  EXPECT_TRUE(r.resultLines.empty()) << r.results;
}

TEST(InternalPressureRunTest, SampleCylinderSi) {
  // The same shell in SI units: 914.4 mm, 10.34214 bar (1.034214 MPa after the pressure factor
  // 0.1), 148.8889 C, 3.175 mm, S = 120.6582 MPa.
  test::TempDir dir;
  const std::string job = test::sampleJobWith(sample(), {{"'[BeginApplication]','KOVAL','','',0,1", "'[BeginApplication]','KOVAL','','',0,2"},
                                                         {"',7,300", "',7,148.8889"},
                                                         {"',10,150", "',10,10.34214"},
                                                         {"',19,0.125", "',19,3.175"},
                                                         {"',110,36", "',110,914.4"},
                                                         {"',192,17500", "',192,120.6582"}});
  const test::JobRunResult r = test::runJobText(dir, job);
  EXPECT_FALSE(r.aborted);
  // R = (914.4 + 6.35) / 2 = 460.375 mm; t = 1.034214 x 460.375 / (120.6582 x 0.85
  //   - 0.6 x 1.034214) + 3.175 = 476.126 / 101.9389 + 3.175 = 4.6707 + 3.175 = 7.85 mm.
  EXPECT_TRUE(reportHas(r, "Required t ........ 7.85 mm        UG-27(c)(1)"));
  // t = 476.126 / (2 x 102.5595 + 0.4 x 1.034214) + 3.175 = 2.3165 + 3.175 = 5.49 mm.
  EXPECT_TRUE(reportHas(r, "Required t ........ 5.49 mm        UG-27(c)(2)"));
  // Rounded up to the plate increment of 1 mm.
  EXPECT_TRUE(reportHas(r, "Thickness used t ........... 8 mm"));
  EXPECT_TRUE(reportHas(r, "Design pressure P .......... 1.0342 N/mm2   Temperature ..... 148.89 C"));
  EXPECT_TRUE(reportHas(r, "UG-16 minimum thickness .... 4.76 mm"));  // 1.5875 + 3.175
  EXPECT_TRUE(r.resultLines.empty()) << r.results;
}

TEST(InternalPressureRunTest, EnteredThicknessBelowTheRequiredRaisesWarning203) {
  test::TempDir dir;
  const test::JobRunResult r =
      test::runJobText(dir, withRecord("'','InsideDiameter','','1',110,36", "'','Thickness','','1',114,0.3"));
  // Required 0.308886 in against the entered 0.3 in, for component 2.
  EXPECT_EQ(r.resultLines, (std::vector<std::string>{"Message,Warning; 203; 2;0.308886; 0;0.300000; 0,0"}));
  EXPECT_TRUE(reportHas(r, "Thickness used t ........... 0.3 in"));
  EXPECT_TRUE(reportHas(r, "<-- Thickness below the required thickness"));
}

TEST(InternalPressureRunTest, FlangeWithoutMaterialEndsTheJointAndTheRunGoesOn) {
  test::TempDir dir;
  const test::JobRunResult r =
      test::runJobText(dir, test::sampleJobWith(sample(), {{"'','FlangeMaterial','','1',132,1176\n", ""}}));
  EXPECT_FALSE(r.aborted);
  // The side-1 flange (component 17) has neither a material nor an entered allowable stress.
  EXPECT_EQ(r.resultLines, (std::vector<std::string>{"Message,Error; 235;17;0.000000; 0;0.000000; 0,0"}));
  // The shell is still designed and reported.
  EXPECT_TRUE(reportHas(r, "Thickness used t ........... 0.3125 in"));
}

TEST(InternalPressureRunTest, FormedHeadsOnTheSampleShell) {
  {
    // 2:1 ellipsoidal head, Appendix 1-4(c) with K = 1: D = 36 + 2 x 0.125 = 36.25 in;
    // t = P D K / (2 S E - 0.2 P) + c = 150 x 36.25 / (29750 - 30) + 0.125 = 0.1830 + 0.125 = 0.308 in;
    // with E2 = 1 and no allowance 5437.5 / (35000 - 30) = 0.1555 in; used 0.3125 in.
    test::TempDir dir;
    const test::JobRunResult r =
        test::runJobText(dir, test::sampleJobWith(sample(), {{"',103,1", "',103,2"}}));
    EXPECT_TRUE(reportHas(r, "INTERNAL PRESSURE - ELLIPSOIDAL HEAD"));
    EXPECT_TRUE(reportHas(r, "Required thickness t ....... 0.308 in       Thickness used .. 0.3125 in"));
    EXPECT_TRUE(reportHas(r, "Req. t with E2, net 0.1555 in"));
    EXPECT_TRUE(r.resultLines.empty()) << r.results;
  }
  {
    // Torispherical head, Appendix 1-4(d), crown radius 100 % and knuckle 6 % (the defaults):
    // corroded L = 37.125 in, r = 2.375 in, L/r = 15.6316, M = (3 + sqrt(15.6316)) / 4 = 1.7384;
    // t = P L M / (2 S E - 0.2 P) + c = 150 x 37.125 x 1.73842 / 29720 + 0.125 = 0.4507 in;
    // used 0.5 in, the next 1/16 in plate.
    test::TempDir dir;
    const test::JobRunResult r =
        test::runJobText(dir, test::sampleJobWith(sample(), {{"',103,1", "',103,3"}}));
    EXPECT_TRUE(reportHas(r, "INTERNAL PRESSURE - TORISPHERICAL HEAD"));
    EXPECT_TRUE(reportHas(r, "Crown radius L+c ........... 37.125 in      Knuckle r+c ..... 2.375 in"));
    EXPECT_TRUE(reportHas(r, "L/r ........................ 15.6316        Factor M ........ 1.738"));
    EXPECT_TRUE(reportHas(r, "Required thickness t ....... 0.4507 in      Thickness used .. 0.5 in"));
  }
}

TEST(InternalPressureRunTest, FormedHeadsSi) {
  const auto siHead = [](const char* kind) {
    return test::sampleJobWith(sample(), {{"'[BeginApplication]','KOVAL','','',0,1", "'[BeginApplication]','KOVAL','','',0,2"},
                                          {"',7,300", "',7,148.8889"},
                                          {"',10,150", "',10,10.34214"},
                                          {"',19,0.125", "',19,3.175"},
                                          {"',110,36", "',110,914.4"},
                                          {"',192,17500", "',192,120.6582"},
                                          {"',103,1", kind}});
  };
  {
    // Ellipsoidal: D = 914.4 + 2 x 3.175 = 920.75 mm; t = 1.034214 x 920.75 / (2 x 120.6582 x 0.85
    //   - 0.2 x 1.034214) + 3.175 = 952.2375 / 204.9121 + 3.175 = 4.6470 + 3.175 = 7.82 mm, used 8 mm;
    // with E2 = 1: 952.2375 / (241.3164 - 0.2068) = 3.95 mm.
    test::TempDir dir;
    const test::JobRunResult r = test::runJobText(dir, siHead("',103,2"));
    EXPECT_TRUE(reportHas(r, "Required thickness t ....... 7.82 mm        Thickness used .. 8 mm"));
    EXPECT_TRUE(reportHas(r, "Req. t with E2, net 3.95 mm"));
    EXPECT_TRUE(r.resultLines.empty()) << r.results;
  }
  {
    // Torispherical: L + c = 941.58 mm, r + c = 60.17 mm, L/r = 15.647, M = (3 + sqrt(15.647)) / 4
    //   = 1.7389; t = 1.034214 x 941.58 x 1.7389 / 204.9121 + 3.175 = 8.264 + 3.175 = 11.44 mm,
    // used 12 mm (the next whole millimetre).
    test::TempDir dir;
    const test::JobRunResult r = test::runJobText(dir, siHead("',103,3"));
    EXPECT_TRUE(reportHas(r, "Crown radius L+c ........... 941.58 mm      Knuckle r+c ..... 60.17 mm"));
    EXPECT_TRUE(reportHas(r, "Required thickness t ....... 11.44 mm       Thickness used .. 12 mm"));
    EXPECT_TRUE(r.resultLines.empty()) << r.results;
  }
}

// One loaded library, two different jobs: the second run's report and named results are the
// bytes of a run of it alone. The first job (the shell in SI units at 150 bar and 300 C,
// entered too thin) leaves
// warning 203 of component 2 and its other values behind; were they kept, the second run
// would lose its own warning 203 as a repeat.
TEST(InternalPressureRunTest, SecondJobInOneLibraryMatchesARunOfItAlone) {
  const std::string second = withRecord("'','InsideDiameter','','1',110,36", "'','Thickness','','1',114,0.3");
  const std::string first = test::sampleJobWith(
      sample(), {{"'[BeginApplication]','KOVAL','','',0,1", "'[BeginApplication]','KOVAL','','',0,2"},
                 {"',110,36", "',110,914.4\n'','Thickness','','1',114,5"},
                 {"',192,17500", "',192,120.6582"}});
  test::TempDir aloneDir;
  const test::JobRunResult alone = test::runJobText(aloneDir, second);
  test::TempDir firstDir, secondDir;
  const test::JobRunResult a = test::runJobText(firstDir, first);
  bool warned = false;
  for (const std::string& l : a.resultLines) warned = warned || l.rfind("Message,Warning; 203; 2;", 0) == 0;
  EXPECT_TRUE(warned) << a.results;
  const test::JobRunResult b = test::runJobText(secondDir, second);
  ASSERT_FALSE(alone.resultLines.empty());
  EXPECT_EQ(test::withoutRunTime(b.report), test::withoutRunTime(alone.report));
  EXPECT_EQ(b.results, alone.results);
}


}  // namespace
}  // namespace durno

namespace durno {
namespace {

// The vessel on two saddles: the 36 in shell with an ellipsoidal front head and a torispherical
// rear head, each designed for the vessel's 150 psi and each reporting its own knuckle values.
TEST(InternalPressureRunTest, SaddleVesselWithBothHeads) {
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, test::readFile(test::sourceDir() + "examples/SADDLE1.QVT"));
  EXPECT_FALSE(r.aborted);
  EXPECT_TRUE(r.resultLines.empty()) << r.results;
  std::vector<std::size_t> pages;
  for (std::size_t i = 0; i < r.reportText.size(); ++i)
    if (r.reportText[i].find("INTERNAL PRESSURE - ") != std::string::npos) pages.push_back(i);
  ASSERT_EQ(pages.size(), 3u);
  const auto pageHas = [&](std::size_t page, const std::string& piece) {
    const std::size_t end = page + 1 < pages.size() ? pages[page + 1] : r.reportText.size();
    for (std::size_t i = pages[page]; i < end; ++i)
      if (r.reportText[i].find(piece) != std::string::npos) return true;
    return false;
  };
  // Front head, 2:1 ellipsoidal: t = 150 x 36.25 / (2 x 17500 x 0.85 - 0.2 x 150) + 0.125 = 0.308 in;
  // its own crown radius L = 0.9 D = 0.9 x 36.25 = 32.625 in and t/L = 0.1875 / 32.625 = 0.00575.
  EXPECT_TRUE(pageHas(0, "ELLIPSOIDAL HEAD"));
  EXPECT_TRUE(pageHas(0, "Design pressure P .......... 150 psi        Temperature ..... 300 F"));
  EXPECT_TRUE(pageHas(0, "Required thickness t ....... 0.308 in       Thickness used .. 0.3125 in"));
  EXPECT_TRUE(pageHas(0, "Crown radius L = K1 D ...... 32.625 in"));
  EXPECT_TRUE(pageHas(0, "t/L ........................ 0.00575"));
  // The shell, as the sample cylinder.
  EXPECT_TRUE(pageHas(1, "CYLINDRICAL SHELL"));
  EXPECT_TRUE(pageHas(1, "Required t ........ 0.3089 in      UG-27(c)(1)"));
  // Rear head, torispherical: 150 x 37.125 x 1.73842 / 29720 + 0.125 = 0.4507 in, used 0.5 in.
  EXPECT_TRUE(pageHas(2, "TORISPHERICAL HEAD"));
  EXPECT_TRUE(pageHas(2, "Required thickness t ....... 0.4507 in      Thickness used .. 0.5 in"));
}

// True when the report holds a line that starts with the text.
bool reportHasLineStarting(const test::JobRunResult& r, const std::string& text) {
  for (const std::string& line : r.reportText) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

TEST(InternalPressureRunTest, FrontPartOfAKindTheConfigurationDoesNotDesign) {
  // Configuration 1 designs a cylinder or a formed head as its front part; item 103 = 4 asks
  // for a flat head. Error 1051 on component 5 with the kind 4, and no page for the part.
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, test::sampleJobWith(sample(), {{"',103,1", "',103,4"}}));
  EXPECT_FALSE(r.aborted);
  // The body flange joint is still designed (its messages follow).
  ASSERT_FALSE(r.resultLines.empty());
  EXPECT_EQ(r.resultLines.front(), "Message,Error;1051; 5;4.000000; 0;0.000000; 0,0");
  EXPECT_FALSE(reportHasLineStarting(r, "INTERNAL PRESSURE"));
  // The part pages' required-thickness lines (a flange joint designed beside the part prints
  // its own "Required thickness ...." line).
  EXPECT_FALSE(reportHasLineStarting(r, "Required t ."));
  EXPECT_FALSE(reportHasLineStarting(r, "Required thickness t"));
}

TEST(InternalPressureRunTest, BadInputGivesAnErrorAndNoThickness) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> edits;
    std::string message;
  };
  const Case cases[] = {
      {"no diameter", {{"',110,36", "',110,0"}}, "Message,Error;1052; 2;0.000000; 0;0.000000; 0,0"},
      // Refused by the input check before any part: the value, item 10 and the limit 0.
      {"negative pressure", {{"',10,150", "',10,-150"}}, "Message,Error;1400; 0;-150.000000;10;0.000000; 0,0"},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    const test::JobRunResult r = test::runJobText(dir, test::sampleJobWith(sample(), c.edits));
    EXPECT_FALSE(r.aborted) << c.what;
    bool found = false;
    for (const std::string& line : r.resultLines) found = found || line == c.message;
    EXPECT_TRUE(found) << c.what << "\n" << r.results;
    // The part pages' required-thickness lines (a flange joint designed beside the part prints
    // its own "Required thickness ...." line).
    EXPECT_FALSE(reportHasLineStarting(r, "Required t .")) << c.what;
    EXPECT_FALSE(reportHasLineStarting(r, "Required thickness t")) << c.what;
    EXPECT_FALSE(reportHasLineStarting(r, "Thickness used")) << c.what;
  }
  // No allowable stress: the design temperature 1500 F above the top of the material's stress
  // table, with no entered stress (the material service's error 757, then the part's 1054 with
  // the material and the temperature).
  {
    test::TempDir dir;
    const test::JobRunResult r = test::runJobText(
        dir, test::sampleJobWith(sample(), {{"',7,300", "',7,1500"}, {"',192,17500", "',192,0"}}));
    bool found = false;
    for (const std::string& line : r.resultLines) {
      found = found || line == "Message,Error;1054; 2;1109.000000; 0;1500.000000; 0,0";
    }
    EXPECT_TRUE(found) << r.results;
    // The part pages' required-thickness lines (a flange joint designed beside the part prints
    // its own "Required thickness ...." line).
    EXPECT_FALSE(reportHasLineStarting(r, "Required t ."));
    EXPECT_FALSE(reportHasLineStarting(r, "Required thickness t"));
    EXPECT_FALSE(reportHasLineStarting(r, "Thickness used"));
  }
}

TEST(InternalPressureRunTest, TorisphericalPageLabelsItsNetRequiredThickness) {
  // The torispherical head of the sample shell: net required t = P L M / (2 S E - 0.2 P)
  // = 150 x 37.125 x 1.73842 / 29720 = 0.3257 in. t/L is far above 0.002, so no Appendix
  // 1-4(f) check ran and its line is left out of the page.
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, test::sampleJobWith(sample(), {{"',103,1", "',103,3"}}));
  EXPECT_TRUE(reportHasLineStarting(r, "Net required t ............. 0.3257 in"));
  EXPECT_FALSE(reportHasLineStarting(r, "Knuckle t, App. 1-4(f)"));
}

TEST(InternalPressureRunTest, SiPagePrintsEveryPressureInOneUnit) {
  // The SI sample shell: the design pressure prints in N/mm2 (1.034214 after the pressure
  // factor), and so do the side pressures on the same page, never in bar.
  test::TempDir dir;
  const std::string job = test::sampleJobWith(sample(), {{"'[BeginApplication]','KOVAL','','',0,1", "'[BeginApplication]','KOVAL','','',0,2"},
                                                         {"',7,300", "',7,148.8889"},
                                                         {"',10,150", "',10,10.34214"},
                                                         {"',19,0.125", "',19,3.175"},
                                                         {"',110,36", "',110,914.4"},
                                                         {"',192,17500", "',192,120.6582"}});
  const test::JobRunResult r = test::runJobText(dir, job);
  EXPECT_TRUE(reportHas(r, "Design pressure P .......... 1.0342 N/mm2   Temperature ..... 148.89 C"));
  bool sideLine = false;
  for (const std::string& line : r.reportText) {
    if (line.find("Pressures of the side") == std::string::npos) continue;
    sideLine = true;
    EXPECT_NE(line.find("N/mm2"), std::string::npos) << line;
    EXPECT_EQ(line.find("bar"), std::string::npos) << line;
  }
  EXPECT_TRUE(sideLine);
}


// The lines of each internal-pressure page of a run, title first.
std::vector<std::vector<std::string>> internalPressurePages(const test::JobRunResult& r) {
  std::vector<std::vector<std::string>> pages;
  bool inPage = false;
  for (const std::string& line : r.reportText) {
    if (line.find("INTERNAL PRESSURE - ") != std::string::npos) {
      pages.emplace_back();
      inPage = true;
    } else if (line.find("Page Break") != std::string::npos) {
      inPage = false;
    }
    if (inPage) pages.back().push_back(line);
  }
  return pages;
}

bool pageHas(const std::vector<std::string>& page, const std::string& piece) {
  for (const std::string& line : page)
    if (line.find(piece) != std::string::npos) return true;
  return false;
}

TEST(InternalPressureRunTest, WeakCircumferentialSeamSetsTheThicknessByUg27c2) {
  // examples/SEAM1.QVT is the sample cylinder (P = 150 psi, ID 36 in, c = 0.125 in,
  // S = 17500 psi, longitudinal seam E = 0.85) whose circumferential seams have E2 = 0.35.
  // R = (36 + 2 x 0.125) / 2 = 18.125 in, P R = 2718.75 lbf/in.
  // UG-27(c)(1): 2718.75 / (17500 x 0.85 - 0.6 x 150) + 0.125 = 2718.75 / 14785 + 0.125 = 0.3089 in.
  // UG-27(c)(2): 2718.75 / (2 x 17500 x 0.35 + 0.4 x 150) + 0.125 = 2718.75 / 12310 + 0.125
  //   = 0.22086 + 0.125 = 0.3459 in, the larger: it is the required thickness, and the plate
  //   is 0.375 in, the next 1/16 in (0.3125 in for the sample cylinder).
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, test::readFile(test::sourceDir() + "examples/SEAM1.QVT"));
  ASSERT_FALSE(r.aborted);
  EXPECT_TRUE(r.resultLines.empty()) << r.results;
  const auto pages = internalPressurePages(r);
  ASSERT_EQ(pages.size(), 1u);
  const std::vector<std::string>& page = pages[0];
  int governing = 0;
  for (const std::string& line : page)
    governing += line.find("Required t ........ 0.3459 in      UG-27(c)(2)") != std::string::npos;
  EXPECT_EQ(governing, 2);  // the required thickness and the longitudinal-stress line
  EXPECT_FALSE(pageHas(page, "UG-27(c)(1)"));
  EXPECT_TRUE(pageHas(page, "Thickness used t ........... 0.375 in"));
  // The longitudinal seam's E as before; the circumferential seams' E2 under its own label.
  EXPECT_TRUE(pageHas(page, "Radiography ................ Spot           Joint eff. E .... 0.85"));
  EXPECT_TRUE(pageHas(page, "Circ. seam efficiency E2 ... 0.35           Its stress S .... 17500 psi"));
  // The part's side (a single-part job) at the job's design pressure.
  EXPECT_TRUE(pageHas(page, "Pressures of the side ...... 150 psi        and ............. -"));
}

TEST(InternalPressureRunTest, SeamEfficiencyAgainstTheCircumferentialThickness) {
  // The sample cylinder with E2 from item 2040; P R = 2718.75, the UG-27(c)(1) thickness
  // 0.3089 in as above. UG-27(c)(2): 2718.75 / (35000 E2 + 60) + 0.125.
  struct Case {
    const char* e2;
    const char* governingLine;  // the required thickness and its paragraph
    const char* longitudinal;   // the UG-27(c)(2) thickness
    const char* used;
  };
  const Case cases[] = {
      // 2718.75 / 17560 + 0.125 = 0.2798 in: (c)(1) still governs.
      {"0.5", "Required t ........ 0.3089 in      UG-27(c)(1)", "0.2798 in", "0.3125 in"},
      // 2718.75 / 14760 + 0.125 = 0.3092 in, just above 0.3089 in: (c)(2) governs, same plate.
      {"0.42", "Required t ........ 0.3092 in      UG-27(c)(2)", "0.3092 in", "0.3125 in"},
      // 2718.75 / 10560 + 0.125 = 0.3825 in: past 0.375 in, the plate is 0.4375 in.
      {"0.3", "Required t ........ 0.3825 in      UG-27(c)(2)", "0.3825 in", "0.4375 in"},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    const test::JobRunResult r = test::runJobText(
        dir, withRecord("'','JointEfficiency','','1',188,0.85",
                        std::string("'','CircumferentialSeamEfficiency','','1',2040,") + c.e2));
    ASSERT_FALSE(r.aborted) << c.e2;
    EXPECT_TRUE(reportHas(r, c.governingLine)) << c.e2;
    EXPECT_TRUE(reportHas(r, std::string("Required t ........ ") + c.longitudinal + "      UG-27(c)(2)")) << c.e2;
    EXPECT_TRUE(reportHas(r, std::string("Thickness used t ........... ") + c.used)) << c.e2;
    EXPECT_TRUE(reportHas(r, std::string("Circ. seam efficiency E2 ... ") + c.e2)) << c.e2;
  }
}

TEST(InternalPressureRunTest, EachPartPrintsThePressureOfItsSide) {
  struct Case {
    const char* what;
    std::string job;
    std::vector<std::pair<std::string, std::string>> pages;  // part title, side pressure
  };
  const std::string flg3 = test::readFile(test::sourceDir() + "examples/FLG3.QVT");
  const Case cases[] = {
      // Input type 3: the front cylinder is on the tube side (item 9, 150 psi), the shell on
      // the shell side (item 8, set to 120 psi here).
      {"two-part joint",
       test::sampleJobWith(flg3, {{"',8,150", "',8,120"}}),
       {{"Front cylinder", "150 psi"}, {"Shell cylinder", "120 psi"}}},
      // Input type 4: shell side 100 psi (item 8) on the shell, the rear shell and the shell
      // cover; tube side 300 psi (item 9) on the floating-head cover.
      {"floating head",
       test::readFile(test::sourceDir() + "examples/FH5.QVT"),
       {{"Shell cylinder", "100 psi"}, {"Rear shell cylinder", "100 psi"}, {"Shell cover", "100 psi"},
        {"Floating head cover", "300 psi"}}},
      // Input type 6: one design pressure (item 10, 300 psi) for the vessel wall and the neck.
      {"nozzle",
       test::readFile(test::sourceDir() + "examples/NOZ1.QVT"),
       {{"Vessel wall", "300 psi"}, {"Nozzle", "300 psi"}}},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    const test::JobRunResult r = test::runJobText(dir, c.job);
    ASSERT_FALSE(r.aborted) << c.what;
    const auto pages = internalPressurePages(r);
    ASSERT_EQ(pages.size(), c.pages.size()) << c.what;
    for (std::size_t i = 0; i < pages.size(); ++i) {
      EXPECT_TRUE(pageHas(pages[i], "Part " + c.pages[i].first)) << c.what << " page " << i;
      // No item gives the side's second pressure: "-".
      const std::string side = "Pressures of the side ...... " + c.pages[i].second;
      EXPECT_TRUE(pageHas(pages[i], side)) << c.what << " page " << i;
      EXPECT_TRUE(pageHas(pages[i], "and ............. -")) << c.what << " page " << i;
    }
  }
}

TEST(InternalPressureRunTest, PageNamesADesignationOnlyWhereTheJointRulesTookIt) {
  struct Case {
    const char* what;
    std::string job;
    const char* radiography;
  };
  const Case cases[] = {
      // Configuration 1 designs its cylinder as component 2 (tube side): a tube-side
      // designation 1 (item 300) reaches its joint rules, and the page names it.
      {"cylinder of configuration 1",
       withRecord("'','InputType','','1',261,1", "'','RadiographyDesignationTubeSide','','1',300,1"),
       "Radiography ................ Desig 1"},
      // The floating-head driver designs the shell without its component number: its joint
      // rules took no designation, and the page keeps the shell's own radiography.
      {"shell of configuration 5",
       test::sampleJobWith(test::readFile(test::sourceDir() + "examples/FH5.QVT"),
                           {{"'','InputType','','1',261,4",
                             "'','InputType','','1',261,4\n'','RadiographyDesignationShellSide','','1',299,1"}}),
       "Radiography ................ None           Joint eff. E .... 0.7"},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    const test::JobRunResult r = test::runJobText(dir, c.job);
    ASSERT_FALSE(r.aborted) << c.what;
    const auto pages = internalPressurePages(r);
    ASSERT_FALSE(pages.empty()) << c.what;
    EXPECT_TRUE(pageHas(pages[0], c.radiography)) << c.what;
  }
}

}  // namespace
}  // namespace durno
