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
#include <span>
#include <string>
#include <vector>

#include "frame/component_records.hpp"
#include "working_files.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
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
// to the thickness increment: in US units, with the channel's edge moment on the tubesheet,
// h = 1.0983 in -> 1.125 in on the 1/16 in step, and the governing stress at 1.125 in is within
// its limit 1.5 x 2 x 20,000 = 60,000 psi. The SI run of the same exchanger agrees: its h in mm
// is the US h x 25.4 = 27.90 mm to 1 % (27.65 mm: the SI inputs are the US ones to four or five
// figures, and the SI run rounds on its own steps), its thickness is its h rounded up to the 1 mm step,
// 28 mm, within 1 mm of the US 28.575 mm.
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
      EXPECT_NEAR(thickness[0], 1.125, 1e-6);
      EXPECT_NEAR(controlling[0], 1.0983, 1e-4);
      EXPECT_LE(std::stod(m.at("TubSh_Sigma")), std::stod(m.at("TubSh_SigmaMax")));
      EXPECT_NEAR(std::stod(m.at("TubSh_SigmaMax")), 60000.0, 0.5);
    }
  }
  EXPECT_NEAR(controlling[1], controlling[0] * 25.4, controlling[0] * 25.4 * 1e-2) << controlling[1];
  EXPECT_NEAR(thickness[1], 28.0, 1e-4);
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

// Configuration a carries its channel: with the UHX moduli entered as 28e6 psi and every
// Poisson ratio 0.3 (items 1289, 1294, 1298; 1291, 1296, 1300), the new condition (pass 2) of
// the sample has h = 1.5 in, Dc = Ds = 30 in and tc = ts = 0.75 in, and UHX-13.5.4 gives
//   beta c = [12 (1 - 0.09)]^(1/4) / sqrt((30 + 0.75) 0.75) = 1.817862 / 4.802343 = 0.378532 /in
//   kc = beta c Ec tc^3 / (6 (1 - 0.09)) = 0.378532 x 28e6 x 0.421875 / 5.46 = 818,939 lbf
//   lambda c = (6 Dc / h^3) kc (1 + h beta c + h^2 beta c^2 / 2)
//            = (180 / 3.375) x 818,939 x (1 + 0.567798 + 0.161197) = 7.55169e7 psi,
// the shell the same. With A = 31.5 in and Do = 30 - 0.5 = 29.5 in, K = A/Do = 1.067797 and
// E ln K = 28e6 x 0.0655973 = 1.836724e6 psi, so UHX-13.5.5 gives
//   F = (1 - nu*)/E* (lambda s + lambda c + E ln K) = (1 - nu*)/E* x 1.528705e8,  Phi = (1 + nu*) F
// with E* and nu* of the chart for h/p = 1.6 and mu* of the case (the record's own values); a
// channel left out (lambda c = 0) would give (1 - nu*)/E* x 7.735361e7, about half. Design case 1
// of condition 1 holds these. The report prints the channel's allowable from its material
// (SA-516 70: 20,000 psi at the channel's 200 F) on the data page and, for the governing
// operating case, 3 Sc = 60,000 psi on the channel stress line.
TEST(UhxTubesheetRunTest, ConfigurationAWithTheChannel) {
  const std::string anchor = "'','ChannelMaterial','','1',360,1109";
  const std::string moduli = anchor +
                             "\n'','UhxShellModulus','','1',1289,28\n'','UhxShellPoisson','','1',1291,0.3"
                             "\n'','UhxChannelModulus','','1',1294,28\n'','UhxChannelPoisson','','1',1296,0.3"
                             "\n'','UhxTubesheetModulus','','1',1298,28\n'','UhxTubesheetPoisson','','1',1300,0.3";
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, test::sampleJobWith(sample(), {{anchor, moduli}}));
  EXPECT_FALSE(r.aborted);
  EXPECT_TRUE(r.consoleLines.empty());
  const std::span<Real> c1 = uhxCases().record(2, 1, 1, 1);
  const auto word = [&](std::size_t k) { return static_cast<double>(c1[k - 1]); };
  EXPECT_NEAR(word(W::kChannelLambda), 7.55169e7, 7.55169e7 * 1e-5);
  EXPECT_NEAR(word(W::kShellLambda), 7.55169e7, 7.55169e7 * 1e-5);
  EXPECT_NEAR(word(W::kDiameterRatio), 1.067797, 1e-6);
  const double eStar = word(W::kEffectiveModulus), nuStar = word(W::kEffectivePoisson);
  ASSERT_GT(eStar, 0.0);
  const double f = (1.0 - nuStar) / eStar * 1.528705e8;
  EXPECT_NEAR(word(W::kCoefficientF), f, f * 5e-5);
  EXPECT_NEAR(word(W::kPhi), (1.0 + nuStar) * f, (1.0 + nuStar) * f * 5e-5);
  EXPECT_NE(r.report.find("Channel allowable Sc ......20000 psi"), std::string::npos);
  const std::size_t step = r.report.find("STEP 11: CHANNEL STRESSES");
  ASSERT_NE(step, std::string::npos);
  const std::size_t line = r.report.find("Channel total stress", r.report.find("Allowable by", step));
  ASSERT_NE(line, std::string::npos);
  const std::string text = r.report.substr(line, r.report.find('\n', line) - line);
  EXPECT_NE(text.find("Allowable ................60000 psi"), std::string::npos) << text;
  EXPECT_EQ(text.find("......0 psi"), std::string::npos) << text;
}

// The channel's inside diameter, when the job gives one, is Dc of the analysis: 31 in new, and
// 31 + 2 x 0.0625 = 31.125 in corroded (the channel's default carbon-steel allowance); the shell
// keeps its 30 in. Left out, Dc is the shell's 30 in.
TEST(UhxTubesheetRunTest, ChannelInsideDiameterFromTheJob) {
  const std::string anchor = "'','ChannelMaterial','','1',360,1109";
  for (const double entered : {0.0, 31.0}) {
    const std::string job =
        entered > 0.0 ? test::sampleJobWith(sample(), {{anchor, anchor + "\n'','ChannelInsideDiameter','','1',4031,31"}})
                      : sample();
    test::TempDir dir;
    const test::JobRunResult r = test::runJobText(dir, job);
    EXPECT_TRUE(r.consoleLines.empty());
    const double dc = entered > 0.0 ? entered : 30.0;
    EXPECT_NEAR(uhxCases().record(2, 1, 1, 1)[W::kChannelDiameter - 1], dc, 1e-5);
    EXPECT_NEAR(uhxCases().record(1, 1, 1, 1)[W::kChannelDiameter - 1], dc + 0.125, 1e-5);
    EXPECT_NEAR(uhxCases().record(2, 1, 1, 1)[W::kShellDiameter - 1], 30.0, 1e-5);
  }
}

// The entered tubesheet design temperature is T of the analysis and of its summary's design row;
// left out, T is the larger side design temperature, 200 F.
TEST(UhxTubesheetRunTest, EnteredTubesheetDesignTemperature) {
  const std::string anchor = "'','TubeMetalTemperature','','1',376,200";
  for (const double entered : {0.0, 250.0}) {
    const std::string job = entered > 0.0 ? test::sampleJobWith(sample(), {{anchor, anchor +
                                                "\n'','TubesheetDesignTemperature','','1',377,250"}})
                                          : sample();
    test::TempDir dir;
    const test::JobRunResult r = test::runJobText(dir, job);
    const std::map<std::string, std::string> m = named(r);
    ASSERT_EQ(m.count("TubSh_T"), 1u) << r.results;
    const double t = entered > 0.0 ? entered : 200.0;
    EXPECT_NEAR(std::stod(m.at("TubSh_T")), t, 1e-4);
    EXPECT_NEAR(uhxCases().record(1, 1, 1, 1)[W::kTubesheetTemperature - 1], t, 1e-4);
    EXPECT_EQ(engine().cmptab(Component::kTubes, Cmptab::kTubesheetDesignTemperatureCopy), static_cast<Real>(t));
  }
}

bool hasError(const test::JobRunResult& r, int number, int item) {
  const std::string start = "Message,Error;" + std::to_string(number) + ";";
  for (const std::string& l : r.resultLines)
    if (l.rfind(start, 0) == 0 && l.find(std::to_string(item)) != std::string::npos) return true;
  return false;
}

std::string bolted() { return test::readFile(test::sourceDir() + "examples/TSUHX2.QVT"); }

// A configuration that lacks a value its UHX-13 formulas need is refused with its numbered error
// naming the item, one console line, no UHX analysis and no UHX page; the TEMA tubesheet
// calculation of the job still prints. The same jobs with the value run the analysis.
TEST(UhxTubesheetRunTest, MissingChannelOrGasketValuesRefuseTheAnalysis) {
  using E = std::vector<std::pair<std::string, std::string>>;
  const std::string config = "'','TubesheetEndSubtype','','1',423,3";
  const auto as = [&](int c, const std::string& more) {
    return config + "\n'','UhxConfiguration','','1',88," + std::to_string(c) + more;
  };
  const std::string gc = "'','ChannelGasketDiameter','','1',422,32.5\n";
  const std::string bc = "'','TubesheetBoltCircle','','1',419,35\n";
  const std::string w1 = "'','TubesheetOperatingBoltLoad','','1',175,313000\n";
  const std::string w2 = "'','TubesheetSeatingBoltLoad','','1',45,400000\n";
  const std::string gs = "\n'','ShellGasketDiameter','','1',4030,31.75";
  struct Case {
    const char* what;
    std::string job;
    int error;  // 0: the analysis runs
    int item;
  };
  const std::vector<Case> cases = {
      {"a without the channel material", test::sampleJobWith(sample(), E{{"'','ChannelMaterial','','1',360,1109\n", ""}}),
       1620, 360},
      {"b without Gc", test::sampleJobWith(bolted(), E{{gc, ""}}), 1621, 422},
      {"b without the bolt circle", test::sampleJobWith(bolted(), E{{bc, ""}}), 1621, 419},
      {"b without a bolt load", test::sampleJobWith(bolted(), E{{w1, ""}, {w2, ""}}), 1621, 175},
      {"c without Gc", test::sampleJobWith(bolted(), E{{gc, ""}, {config, as(3, "")}}), 1621, 422},
      {"d without Gs", test::sampleJobWith(bolted(), E{{config, as(4, "")}}), 1621, 4030},
      {"d without a bolt load", test::sampleJobWith(bolted(), E{{w1, ""}, {w2, ""}, {config, as(4, gs)}}), 1621, 175},
      {"b as given", bolted(), 0, 0},
      {"c without a bolt circle or bolt load", test::sampleJobWith(bolted(), E{{bc, ""}, {w1, ""}, {w2, ""}, {config, as(3, "")}}),
       0, 0},
      {"d as given", test::sampleJobWith(bolted(), E{{config, as(4, gs)}}), 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir dir;
    const test::JobRunResult r = test::runJobText(dir, c.job);
    EXPECT_FALSE(r.aborted);
    EXPECT_FALSE(hasNonFinite(r.results));
    EXPECT_TRUE(test::reportHas(r, "TEMA"));
    if (c.error == 0) {
      EXPECT_TRUE(r.consoleLines.empty()) << r.consoleLines.front();
      EXPECT_EQ(r.results.find("Message,Error"), std::string::npos) << r.results;
      EXPECT_TRUE(test::reportHas(r, "UHX-13"));
      continue;
    }
    EXPECT_TRUE(hasError(r, c.error, c.item)) << r.results;
    ASSERT_EQ(r.consoleLines.size(), 1u);
    EXPECT_NE(r.consoleLines[0].find("Item " + std::to_string(c.item) + " "), std::string::npos) << r.consoleLines[0];
    EXPECT_NE(r.consoleLines[0].find("no UHX analysis"), std::string::npos) << r.consoleLines[0];
    EXPECT_FALSE(test::reportHas(r, "UHX-13"));
    EXPECT_EQ(r.results.find("TubSh_"), std::string::npos);
  }
}

// Configuration d takes its shell gasket diameter from the job: as = Gs/2 = 15.875 in, with
// Do = 30 - 0.5 = 29.5 in (ao = 14.75 in) rho s = as/ao = 15.875/14.75 = 1.076271, and the lever
// gamma b = (Gc - Gs)/Do = (32.5 - 31.75)/29.5 = 0.0254237; the shell and channel carry no edge
// rigidity (lambda s = lambda c = 0).
TEST(UhxTubesheetRunTest, ConfigurationDTakesTheShellGasketDiameter) {
  const std::string config = "'','TubesheetEndSubtype','','1',423,3";
  const std::string job = test::sampleJobWith(
      bolted(), {{config, config + "\n'','UhxConfiguration','','1',88,4\n'','ShellGasketDiameter','','1',4030,31.75"}});
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, job);
  EXPECT_TRUE(r.consoleLines.empty());
  const std::span<Real> c1 = uhxCases().record(1, 1, 1, 1);
  EXPECT_NEAR(c1[W::kShellGasketDiameter - 1], 31.75, 1e-6);
  EXPECT_NEAR(c1[W::kShellRadiusRatio - 1], 1.076271, 1e-5);
  EXPECT_NEAR(c1[W::kGammaB - 1], 0.0254237, 1e-6);
  EXPECT_EQ(c1[W::kShellLambda - 1], 0.0f);
  EXPECT_EQ(c1[W::kChannelLambda - 1], 0.0f);
}

}  // namespace
}  // namespace durno
