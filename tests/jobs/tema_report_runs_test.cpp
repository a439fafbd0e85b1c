// Whole runs of the sample fixed-tubesheet job through DURNO, now with its TEMA report: the
// blocks in their order with the worked exchanger's numbers, the same job in SI units, and two
// different jobs in one process, the second printing exactly what it prints alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "job_run.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

const std::string kSample = "examples/TSFIX1.QVT";

int lineOf(const test::JobRunResult& r, const std::string& piece, int from = 0) {
  for (std::size_t i = static_cast<std::size_t>(from); i < r.reportText.size(); ++i)
    if (r.reportText[i].find(piece) != std::string::npos) return static_cast<int>(i);
  return -1;
}

bool hasNonFinite(const std::string& report) {
  for (const char* bad : {"NaN", "nan", "Inf", "inf "})
    if (report.find(bad) != std::string::npos) return true;
  return false;
}

std::string resultLine(const test::JobRunResult& r, const std::string& start) {
  for (const std::string& l : r.resultLines)
    if (l.rfind(start, 0) == 0) return l;
  return "";
}

// The report's pages in order, each after the one before.
void blocksInOrder(const test::JobRunResult& r) {
  int at = 0;
  for (const char* title : {"MATERIALS AND DESIGN DATA", "FLANGED EXTENSION AND TEMPERATURES", "THICKNESS,",
                            "LONGITUDINAL STRESSES,", "TUBES AND MODULI", "FACTORS,", "BOLTING PRESSURES",
                            "SHELL-SIDE PRESSURES", "TUBE-SIDE PRESSURES", "SHELL LONGITUDINAL STRESS",
                            "TUBE LONGITUDINAL STRESS", "TUBE STRESS COMBINATIONS", "TUBE-TO-TUBESHEET JOINT LOADS",
                            "ALLOWABLE JOINT LOADS", "JOINT: INTERFACE PRESSURE", "Total interface pressure"}) {
    const int line = lineOf(r, title, at);
    EXPECT_GT(line, at - 1) << title;
    if (line >= 0) at = line + 1;
  }
}

TEST(TemaReportRunTest, SampleExchangerPrintsItsReport) {
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, test::readFile(test::sourceDir() + kSample));
  ASSERT_FALSE(r.aborted);
  blocksInOrder(r);
  EXPECT_FALSE(hasNonFinite(r.report));
  // The worked numbers at T = 1.1875 in, cases 1 and 3 (no joint), then 2 and 4 (none designed).
  for (const char* piece : {"Shell material ............ SA-516 Gr 70 plate, carbon steel",
                            "Tube material ............. SA-179 seamless heat-exchanger tube, carbon steel",
                            "Ligament efficiency eta .......     0.4195",
                            // No expansion joint: the with-joint cases are not designed and print "-".
                            "Required tubesheet thickness ..     1.1875     1.1875          -          -",
                            "Entered tubesheet thickness ...          -          -          -          -",
                            "Shell stress, tension .........       2393       2608          -          -",
                            "Joint spring rate Sj, lbf/in...          -          -          -          -",
                            "Bending thickness, shell side .     1.1659",
                            "Shell stress, tension .........       2393",
                            "Tube stress, compression ......      -7886",
                            "Fq ............................      5.421",
                            "Radius of gyration r ................ 0.2433 in",
                            "Column constant Cc ..................  135.7",
                            "Tube cross-section area At ........ 0.1399 in2"}) {
    EXPECT_GE(lineOf(r, piece), 0) << piece;
  }
  // Index 3 has no untested allowable (0 lb): the one mark of the joint table.
  const int table = lineOf(r, "ALLOWABLE JOINT LOADS");
  ASSERT_GE(table, 0);
  EXPECT_NE(r.reportText[static_cast<std::size_t>(table + 5)].find("0*"), std::string::npos);
  EXPECT_EQ(resultLine(r, "TEMACalcTubeStress,").rfind("TEMACalcTubeStress,-7886.", 0), 0u) << r.results;
  EXPECT_EQ(resultLine(r, "TEMAMaxCalcTubeStress,").rfind("TEMAMaxCalcTubeStress,10095.", 0), 0u) << r.results;
}

TEST(TemaReportRunTest, SiJobPrintsMillimetresNewtonsAndCelsius) {
  // The same exchanger in SI units: lengths in mm, pressures in bar, stresses in N/mm2,
  // temperatures in C (150 F = 65.56 C, 200 F = 93.33 C).
  const std::string job = test::sampleJobWith(
      test::readFile(test::sourceDir() + kSample),
      test::fixedTubesheetSampleInSi());
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, job);
  ASSERT_FALSE(r.aborted);
  blocksInOrder(r);
  EXPECT_FALSE(hasNonFinite(r.report));
  for (const char* piece : {"Design temperature, C", "Allowable stress, N/mm2", "Corrosion allowance, mm",
                            "THICKNESS, mm", "Tube outside diameter ............... 19.05 mm",
                            "Tube-side bolting moment Mt ......... 0 N*m", "Bolting moment A on the extension ....... 0 N*m",
                            // The US run's numbers in SI: 2393.2 psi x 0.0068948 = 16.50 N/mm2 (16.51
                            // from the rounded SI inputs), r = 0.24327 x 25.4 = 6.18 mm,
                            // At = 0.13988 x 645.16 = 90.24 mm2, l = 36 x 25.4 = 914.4 mm.
                            "Shell stress, tension .........      16.51", "Radius of gyration r ................ 6.18 mm",
                            "Tube cross-section area At ........ 90.24 mm2", "Unsupported tube span l ............. 914.4 mm",
                            "Modulus of elasticity, shell Es ..... 193050 N/mm2"}) {
    EXPECT_GE(lineOf(r, piece), 0) << piece;
  }
  EXPECT_FALSE(resultLine(r, "TEMACalcTubeStress,").empty()) << r.results;
  EXPECT_FALSE(resultLine(r, "TEMAMaxCalcTubeStress,").empty()) << r.results;
}

TEST(TemaReportRunTest, SecondJobInOneProcessPrintsWhatItPrintsAlone) {
  const std::string sample = test::readFile(test::sourceDir() + kSample);
  // A different exchanger first: higher pressures and fewer tubes.
  const std::string other = test::sampleJobWith(sample, {{"'DesignPressureShellSide','','1',8,150", "'DesignPressureShellSide','','1',8,250"},
                                                         {"'DesignPressureTubeSide','','1',9,300", "'DesignPressureTubeSide','','1',9,450"},
                                                         {"'TubeCount','','1',385,800", "'TubeCount','','1',385,700"}});
  test::TempDir alone, first, second;
  const test::JobRunResult a = test::runJobText(alone, sample);
  const test::JobRunResult o = test::runJobText(first, other);
  const test::JobRunResult b = test::runJobText(second, sample);
  ASSERT_FALSE(a.aborted || o.aborted || b.aborted);
  EXPECT_NE(o.report, a.report);  // the first job is really another one
  EXPECT_EQ(test::withoutRunTime(b.report), test::withoutRunTime(a.report));
  EXPECT_EQ(b.results, a.results);
}

}  // namespace
}  // namespace durno
