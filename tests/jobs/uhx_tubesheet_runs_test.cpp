// Whole runs of the sample fixed-tubesheet job with the UHX-13 analysis (examples/TSUHX1.QVT:
// TEMA tubesheets and the UHX analysis, entered tubesheet thickness 1.5 in) through DURNO, in
// US customary and SI units, with the entered thickness and sized: what the closing stage of
// the analysis leaves in the named results and the saved records.
//
// The worked exchanger: Ds = Dc = 30 in, ts = tc = 0.75 in, 800 tubes 0.75 x 0.065 in on a
// 0.9375 in triangular pitch, Do = 28 in, L = 144 in, Ps = 150 psi, Pt = 300 psi, S = 20,000 psi,
// St = 16,000 psi, Sy,t = 30,000 psi, E = 28e6 psi, alpha = 6.5e-6, Ts = 150 F, Tt = 200 F.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "frame/component_records.hpp"
#include "working_files.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "job_run.hpp"
#include "test_support.hpp"
#include "uhx/uhx_analysis.hpp"
#include "uhx/uhx_layout.hpp"

namespace durno {
namespace {

namespace W = UhxCaseRecord;

const std::string kEntered = "'','TubesheetThickness','','1',416,1.5";

std::string sample() { return test::readFile(test::sourceDir() + "examples/TSUHX1.QVT"); }
std::string sized() { return test::sampleJobWith(sample(), {{kEntered, "'','TubesheetThickness','','1',416,0"}}); }
std::string inSi(const std::string& job, const std::string& thickness) {
  std::vector<std::pair<std::string, std::string>> edits = test::fixedTubesheetSampleInSi();
  edits.emplace_back(job.find(kEntered) != std::string::npos ? kEntered : "'','TubesheetThickness','','1',416,0",
                     "'','TubesheetThickness','','1',416," + thickness);
  return test::sampleJobWith(job, edits);
}

// The named results, key to value text (the last line of a key holds).
std::map<std::string, std::string> named(const test::JobRunResult& r) {
  std::map<std::string, std::string> m;
  for (const std::string& line : r.resultLines) {
    const std::size_t comma = line.find(',');
    const std::size_t last = line.rfind(',');
    if (comma == std::string::npos || last == comma) continue;
    m[line.substr(0, comma)] = line.substr(comma + 1, last - comma - 1);
  }
  return m;
}

bool hasNonFinite(const std::string& text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos;
}

// The UHX keys that hold a value in every run of the sample whatever the case steps give.
void expectFixedKeys(const std::map<std::string, std::string>& m) {
  ASSERT_EQ(m.count("TubShConfig"), 1u);
  EXPECT_EQ(m.at("TubShConfig"), "\"a\"");
  EXPECT_EQ(m.count("TubSh_T"), 1u);  // the tubesheet design temperature
}

TEST(UhxTubesheetRunTest, EnteredThicknessUsAndSi) {
  for (const bool si : {false, true}) {
    test::TempDir dir;
    const test::JobRunResult r = test::runJobText(dir, si ? inSi(sample(), "38.1") : sample());
    EXPECT_FALSE(r.aborted) << si;
    EXPECT_TRUE(r.consoleLines.empty()) << si;
    const std::map<std::string, std::string> m = named(r);
    expectFixedKeys(m);
    ASSERT_EQ(m.count("TubShThkUser"), 1u) << r.results;
    EXPECT_NEAR(std::stod(m.at("TubShThkUser")), si ? 38.1 : 1.5, 1e-4);
    EXPECT_FALSE(hasNonFinite(r.results)) << r.results;
    EXPECT_FALSE(hasNonFinite(r.report));
    // The pass marker names the governing pass: pass 2 only when its controlling thickness is
    // above pass 1's. Slot 15 and slot 120 hold the two passes' records: in the component record
    // file (records 1-5 slot 11 of the TEMA calculation, 6-10 slot 15, 11-15 slot 120) the UHX
    // records carry the entered thickness (word 177) and T (word 139) of the named results.
    const Real pass1 = engine().cmptab(15, Cmptab::kUhxRequiredPass1);
    const Real pass2 = engine().cmptab(15, Cmptab::kUhxRequiredPass2);
    EXPECT_GT(pass1, 0.0f) << si;
    EXPECT_EQ(engine().cmptab(15, Cmptab::kUhxSavedPass), pass2 > pass1 ? 2.0f : 1.0f) << pass1 << " " << pass2;
    const std::string file = dir.file("RUN53.TMP");
    std::vector<std::size_t> matches;
    for (std::size_t n = 1;; ++n) {
      const std::string second = test::directRecord(file, n + 1, 400);
      if (second.empty()) break;
      if (std::fabs(test::wordOf(second, W::kEnteredThickness - 100) - std::stod(m.at("TubShThkUser"))) < 1e-4 &&
          std::fabs(test::wordOf(second, W::kTubesheetTemperature - 100) - std::stod(m.at("TubSh_T"))) < 1e-3)
        matches.push_back(n);
    }
    EXPECT_EQ(matches, (std::vector<std::size_t>{6, 11})) << si;
  }
}

// Sized, the tubesheet is the controlling thickness h (the largest the cases require) rounded up
// to the thickness increment: in US units h = 0.9698 in -> 1.0 in on the 1/16 in step, and the
// governing stress at 1.0 in is within its limit 1.5 x 2 x 20,000 = 60,000 psi. The SI run of
// the same exchanger agrees: its h in mm is the US h x 25.4 = 24.63 mm to 1 % (24.48 mm: the SI
// inputs are the US ones to four or five figures, and the SI run rounds on its own steps), its
// thickness is its h rounded up to the 1 mm step, 25 mm, within 1 mm of the US 25.4 mm.
TEST(UhxTubesheetRunTest, SizedUsAndSi) {
  double controlling[2] = {0, 0}, thickness[2] = {0, 0};
  for (const bool si : {false, true}) {
    test::TempDir dir;
    const test::JobRunResult r = test::runJobText(dir, si ? inSi(sized(), "0") : sized());
    EXPECT_FALSE(r.aborted) << si;
    const std::map<std::string, std::string> m = named(r);
    expectFixedKeys(m);
    EXPECT_EQ(m.count("TubShThkUser"), 0u);  // nothing entered
    EXPECT_FALSE(hasNonFinite(r.results)) << r.results;
    EXPECT_FALSE(hasNonFinite(r.report));
    ASSERT_EQ(m.count("TubSh_thk"), 1u) << r.results;
    ASSERT_EQ(m.count("TubSh_h_Control"), 1u) << r.results;
    controlling[si] = std::stod(m.at("TubSh_h_Control"));
    thickness[si] = std::stod(m.at("TubSh_thk"));
    const double step = si ? 1.0 : 0.0625;
    EXPECT_GE(thickness[si], controlling[si] - 1e-4) << si;
    EXPECT_LT(thickness[si], controlling[si] + step) << si;
    EXPECT_NEAR(std::fmod(thickness[si] + 1e-4, step), 0.0, 2e-4) << thickness[si];
    if (!si) {
      EXPECT_NEAR(thickness[0], 1.0, 1e-6);
      EXPECT_NEAR(controlling[0], 0.9698, 1e-4);
      EXPECT_LE(std::stod(m.at("TubSh_Sigma")), std::stod(m.at("TubSh_SigmaMax")));
      EXPECT_NEAR(std::stod(m.at("TubSh_SigmaMax")), 60000.0, 0.5);
    }
  }
  EXPECT_NEAR(controlling[1], controlling[0] * 25.4, controlling[0] * 25.4 * 1e-2) << controlling[1];
  EXPECT_NEAR(thickness[1], 25.0, 1e-4);
  EXPECT_LT(std::fabs(thickness[1] - thickness[0] * 25.4), 1.0);
}

// The loading of the worked exchanger after its governing case: a component break, the table of
// operating conditions 1-4 (loading cases 5-8, the others empty) and the summary, whose range of
// gamma over the operating cases is 0 to 0.04583 in (every operating gamma positive); then the
// tables over the loading cases.
TEST(UhxTubesheetRunTest, OperatingPagesAfterTheGoverningCase) {
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, sample());
  const std::string& q = r.report;
  const std::size_t channel = q.find("STEP 11: CHANNEL STRESSES");
  const std::size_t brk = q.find("Component Break", channel);
  const std::size_t table = q.find("OPERATING CONDITIONS OF THE LOADING CASES", brk);
  const std::size_t summary = q.find("DESIGN AND OPERATING CONDITIONS", table);
  const std::size_t cases = q.find("LOADING CASES: TUBESHEET STRESSES", summary);
  ASSERT_NE(channel, std::string::npos);
  ASSERT_NE(brk, std::string::npos);
  ASSERT_NE(table, std::string::npos);
  ASSERT_NE(summary, std::string::npos);
  ASSERT_NE(cases, std::string::npos);
  for (int k = 1; k <= 4; ++k) EXPECT_NE(q.find("Operating " + std::to_string(k), table), std::string::npos) << k;
  const std::string pages = q.substr(summary, cases - summary);
  EXPECT_NE(pages.find("0 / 0.0458"), std::string::npos) << pages;
}

// The summary's design row: the shell-side and tube-side design temperatures of the job (150 F
// and 200 F) and the tubesheet's, the larger of the two; the design pressures, the lower
// design pressures and the joint temperature are values the job's input does not give and
// print "-". The tube-side operating temperature of 200 F equals the design temperature, so no
// warning 792. The tubes' design cases run at the tube-side design temperature: the tube yield
// strength of SA-179 (Sy 26 ksi) at 200 F is 23,800 psi by the Table Y-1 trend (24,900 psi at
// the shell side's 150 F). Without a tube-side design temperature the tube column prints "-",
// the tubesheet takes the shell side's 150 F and still no warning is raised.
TEST(UhxTubesheetRunTest, DesignRowOfTheSummary) {
  struct Case {
    std::string tubeDesign;
    std::vector<std::string> temperatures;
    const char* tubeYield;
  };
  const std::string kTubeDesign = "'','DesignTemperatureTubeSide','','1',6,200";
  for (const Case& c : {Case{"200", {"150", "200", "200", "-"}, "23800 psi"},
                        Case{"0", {"150", "-", "150", "-"}, "24900 psi"}}) {
    test::TempDir dir;
    const std::string job =
        test::sampleJobWith(sample(), {{kTubeDesign, "'','DesignTemperatureTubeSide','','1',6," + c.tubeDesign}});
    const test::JobRunResult r = test::runJobText(dir, job);
    const std::string& q = r.report;
    const std::size_t summary = q.find("DESIGN AND OPERATING CONDITIONS");
    ASSERT_NE(summary, std::string::npos);
    const std::size_t design = q.find("\n  Design ", summary);
    ASSERT_NE(design, std::string::npos);
    // Two printed lines (each up to its tab): the pressures, then the temperatures and gamma.
    std::vector<std::vector<std::string>> rows;
    std::size_t at = design + 1;
    for (int k = 0; k < 2; ++k) {
      const std::size_t end = q.find('\n', at);
      const std::string line = q.substr(at, std::min(q.find('\t', at), end) - at);
      std::vector<std::string> words;
      for (std::size_t i = 0; i < line.size();) {
        while (i < line.size() && line[i] == ' ') ++i;
        const std::size_t j = line.find(' ', i);
        if (i < line.size()) words.push_back(line.substr(i, j == std::string::npos ? std::string::npos : j - i));
        i = j == std::string::npos ? line.size() : j;
      }
      rows.push_back(words);
      at = end + 1;
    }
    // The side design pressures of items 8 and 9 (150 and 300 psi); no item gives the lower
    // design pressures, which stay "-".
    EXPECT_EQ(rows[0], (std::vector<std::string>{"Design", "-", "/", "150", "-", "/", "300"})) << c.tubeDesign;
    std::vector<std::string> second = c.temperatures;
    for (int k = 0; k < 3; ++k) second.emplace_back("-");
    EXPECT_EQ(rows[1], second) << c.tubeDesign;
    EXPECT_EQ(r.results.find("Message,Warning; 792"), std::string::npos) << c.tubeDesign;
    EXPECT_EQ(r.results.find("Message,Warning; 790"), std::string::npos) << c.tubeDesign;
    EXPECT_NE(q.find(std::string("Yield stress Sy,t .........") + c.tubeYield), std::string::npos) << c.tubeDesign;
  }
}

// A second, different job in the same loaded library gives the report and the results of a run
// of it alone, byte for byte: the sized SI job after the entered US one.
TEST(UhxTubesheetRunTest, ASecondJobRunsAsIfAlone) {
  test::TempDir alone;
  const test::JobRunResult first = test::runJobText(alone, inSi(sized(), "0"));
  test::TempDir before;
  (void)test::runJobText(before, sample());
  test::TempDir after;
  const test::JobRunResult second = test::runJobText(after, inSi(sized(), "0"));
  EXPECT_EQ(test::withoutRunTime(second.report), test::withoutRunTime(first.report));
  EXPECT_EQ(second.results, first.results);
}

// The external expansion-joint analysis asked for (item 586 = 2) on a machine without its
// component: one warning 896 for the expansion joint (component 117) and nothing else; the joint
// stiffness words of element 118 stay 0, or take the entered items 1383 and 1398, and without
// them the UHX analysis runs on the engine's own joint stiffness, exactly as the job without the
// option does.
TEST(UhxTubesheetRunTest, ExternalJointOptionWithoutComponent) {
  const std::string endFactor = "'','TubeEndFactor','','1',529,1";
  const std::string option = endFactor + "\n'','ExternalJointOption','','1',586,2";
  test::TempDir plainDir;
  const test::JobRunResult plain = test::runJobText(plainDir, sample());
  for (const bool entered : {false, true}) {
    const std::string edit = option + (entered ? "\n'','ExternalJointValueCorroded','','1',1383,2000000"
                                                 "\n'','ExternalJointValueAsBuilt','','1',1398,1500000"
                                               : "");
    test::TempDir dir;
    const test::JobRunResult r = test::runJobText(dir, test::sampleJobWith(sample(), {{endFactor, edit}}));
    EXPECT_FALSE(r.aborted) << entered;
    EXPECT_TRUE(r.consoleLines.empty()) << entered;
    std::vector<std::string> warnings;
    std::vector<std::string> others;
    for (const std::string& line : r.resultLines)
      (line.rfind("Message,Warning; 896;", 0) == 0 ? warnings : others).push_back(line);
    ASSERT_EQ(warnings.size(), 1u) << r.results;
    EXPECT_EQ(warnings[0].rfind("Message,Warning; 896;117;", 0), 0u) << warnings[0];
    EXPECT_EQ(engine().cmptab(118, Cmptab::kUhxJointValueCorroded), entered ? 2.0e6f : 0.0f);
    EXPECT_EQ(engine().cmptab(118, Cmptab::kUhxJointValueAsBuilt), entered ? 1.5e6f : 0.0f);
    EXPECT_FALSE(hasNonFinite(r.results)) << r.results;
    if (entered) {
      EXPECT_NE(others, plain.resultLines);  // the entered stiffness is the joint's Kj
      continue;
    }
    EXPECT_EQ(others, plain.resultLines);
    EXPECT_EQ(test::withoutRunTime(r.report), test::withoutRunTime(plain.report));
  }
}

}  // namespace
}  // namespace durno
