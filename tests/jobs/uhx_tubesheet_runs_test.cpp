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
    // The final sweep of pass 1 (the two passes alike) rewrote slot 15, and pass 2 wrote slot
    // 120: in the component record file (records 1-5 slot 11 of the TEMA calculation, 6-10 slot
    // 15, 11-15 slot 120) the UHX records carry the entered thickness (word 177) and T (word 139)
    // of the named results.
    EXPECT_EQ(engine().cmptab(15, Cmptab::kUhxSavedPass), 1.0f);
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

TEST(UhxTubesheetRunTest, SizedUsAndSi) {
  for (const bool si : {false, true}) {
    test::TempDir dir;
    const test::JobRunResult r = test::runJobText(dir, si ? inSi(sized(), "0") : sized());
    EXPECT_FALSE(r.aborted) << si;
    const std::map<std::string, std::string> m = named(r);
    expectFixedKeys(m);
    EXPECT_EQ(m.count("TubShThkUser"), 0u);  // nothing entered
    EXPECT_FALSE(hasNonFinite(r.results)) << r.results;
    EXPECT_FALSE(hasNonFinite(r.report));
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
  EXPECT_EQ(second.report, first.report);
  EXPECT_EQ(second.results, first.results);
}

// The worked values of the UHX analysis at h = 1.5 in and sized. They come out once the per-case
// steps (effective constants, effective pressure, tubesheet, tube, shell and channel stresses)
// fill the case records; until then the closing stage finds no required thickness and this
// test stays disabled.
TEST(UhxTubesheetRunTest, DISABLED_WorkedNamedResults) {
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, sample());
  const std::map<std::string, std::string> m = named(r);
  struct Key {
    const char* key;
    double value;
    double tolerance;
  };
  // Case 6 of condition 1 governs: max(q45, q46) = max(1.09329, 0.87511).
  const Key keys[] = {{"CalcResIndex", 6, 0},          {"TubSh_Sigma_sm", 3588.5, 1},
                      {"TubSh_Sigma_sb", 24839.5, 5},   {"ShellTotalStress", 28428.0, 5},
                      {"ShellTotalStress_Max", 60000, 1}, {"TubSh_Sigma_cb", -20322.4, 5},
                      {"ChannelTotalStress", 20322.4, 5}, {"ChannelTotalStress_Max", 60000, 1},
                      {"TubSh_Pe", 400.05, 0.1},        {"TubSh_xMuStar", 0.288747, 1e-4},
                      {"TubSh_xNuStar", 0.346927, 1e-4}, {"TubSh_xMu", 0.2, 1e-5},
                      {"TubSh_EquivDia", 28, 1e-4},     {"TubSh_6FmMax", 0.2641, 1e-4},
                      {"TubSh_Xa", 5.76305, 1e-3},      {"TubSh_thk", 1.5, 1e-5},
                      {"TubSh_Sigma", 31874.3, 5},      {"TubSh_Sigma_Max", 60000, 1},
                      {"TubSh_SigmaMax", 60000, 1},     {"TubSh_Sigma_to", -5954.12, 2},
                      {"TubSh_Sigma_to_Max", 32000, 1}, {"TubSh_Sigma_to_Max_Comp", 6942.43, 2},
                      {"TubSh_Factor", 0.228661, 1e-4}, {"TubSh_J", 1, 1e-6},
                      {"TubSh_Gamma", 0.045825, 1e-5},  {"TubSh_Tau", 9334.51, 2},
                      {"TubSh_Tau_Max", 16000, 1},      {"TubSh_h_Control", 1.09329, 1e-4},
                      {"TubShThkUser", 1.5, 1e-5},      {"TubShLoadCaseCrtl", 6, 1e-6},
                      {"ChannelMaxStr4567", 60000, 1},  {"ShellMaxStr4567", 60000, 1},
                      {"TubShModElast_E", 2.8e7, 10},   {"TubShModElast_E_Star", 7.86179e6, 100},
                      {"TubesLongStrMaxCalc", -5954.12, 2}};
  for (const Key& k : keys) {
    ASSERT_EQ(m.count(k.key), 1u) << k.key;
    EXPECT_NEAR(std::stod(m.at(k.key)), k.value, k.tolerance) << k.key;
  }
  for (const char* zero : {"TubSh_Sigma_cm", "TubShOptMethod", "TubSh_hg", "TubShthkminbend"})
    EXPECT_EQ(m.count(zero), 0u) << zero;
  EXPECT_EQ(std::count_if(r.resultLines.begin(), r.resultLines.end(),
                          [](const std::string& l) { return l.rfind("Ratiohp,", 0) == 0; }),
            78);
  // Slot 15 holds the governing record: its words are the named results.
  I64 status = -1;
  DSKIO(1, 0, 0, kUhxSlotFrontPass1, status);
  EXPECT_NEAR(engine().prtrec(W::kEffectivePressure), std::stod(m.at("TubSh_Pe")), 1e-2);
  EXPECT_NEAR(engine().prtrec(W::kBendingStress), std::stod(m.at("TubSh_Sigma")), 1.0);

  // Sized from the start thickness 0.5 in up by 1/16 in: 0.9375 in passes every check, case 6
  // needs 0.93125 in there.
  test::TempDir sizedDir;
  const std::map<std::string, std::string> s = named(test::runJobText(sizedDir, sized()));
  EXPECT_NEAR(std::stod(s.at("TubSh_h_Control")), 0.93125, 1e-4);
  EXPECT_EQ(s.at("CalcResIndex"), "6");
  EXPECT_NEAR(std::stod(s.at("TubSh_thk")), 0.9375, 1e-5);
  EXPECT_NEAR(std::stod(s.at("TubSh_Xa")), 8.06709, 1e-3);
  EXPECT_NEAR(std::stod(s.at("TubSh_Pe")), 346.58, 0.1);
  // In SI (start 12 mm, 1 mm steps): 24 mm, case 6 needing 23.73 mm.
  test::TempDir siDir;
  const std::map<std::string, std::string> si = named(test::runJobText(siDir, inSi(sized(), "0")));
  EXPECT_NEAR(std::stod(si.at("TubSh_h_Control")), 23.73, 0.01);
  EXPECT_NEAR(std::stod(si.at("TubSh_thk")), 24.0, 1e-4);
}

}  // namespace
}  // namespace durno
