// The UHX report's pages on the loading of the exchanger: the component break, the table of the
// operating conditions of loading cases 5-13 with its captions and empty rows, the limits page
// of the gamma bracketing, the design and operating rows of the summary with its range of
// gamma, and the warnings for an operating temperature above the design temperature. The UHX
// record is written to its slot and the per-case conditions filled by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "frame/component_records.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/vocabulary.hpp"
#include "material_fake.hpp"
#include "message_checks.hpp"
#include "report/composer.hpp"
#include "report/message_catalogue.hpp"
#include "report/report_file.hpp"
#include "report_fixture.hpp"
#include "test_support.hpp"
#include "tubesheets/tube_joints.hpp"
#include "uhx/tubesheet_temperature.hpp"
#include "uhx/uhx_layout.hpp"
#include "uhx_block_files_run.hpp"
#include "uhxreport/uhx_report.hpp"
#include "uhxreport/uhx_report_state.hpp"

namespace durno {
namespace {

using test::BlockCapture;
using test::CapturedBlock;
using test::ReportFixture;
namespace W = UhxCaseRecord;
namespace L = UhxCaseTableLayout;
using uhxreport::uhxReportState;

constexpr I64 kWrite = 2;
constexpr I64 kRecordSubRecords = 5;
constexpr Real kNaN = std::numeric_limits<Real>::quiet_NaN();

// Fields of K_MB0052: six unit labels, then seven a row for loading cases 5-13.
constexpr std::size_t kRowFields = 7;
std::size_t rowField(std::size_t n, std::size_t k) { return 6 + kRowFields * (n - 5) + k; }
// Fields of K_MB0150 (0-based).
enum Summary : std::size_t {
  kDesignLabel = 7, kDesignShellLower, kDesignSlash1, kDesignShellUpper, kDesignTubeLower, kDesignSlash2,
  kDesignTubeUpper, kDesignShellT, kDesignTubeT, kDesignThirdT, kDesignFourthT, kDesignDash1, kDesignDash2,
  kDesignDash3, kOperatingLabel, kShellLower, kSlash1, kShellUpper, kTubeLower, kSlash2, kTubeUpper, kShellT,
  kTubeT, kThirdT, kFourthT, kLowestGamma, kGammaSlash, kHighestGamma, kSummaryFields
};

std::string trimmed(const std::string& s) { return s.substr(0, s.find_last_not_of(' ') + 1); }

struct Operating {
  ReportFixture folders;
  EngineState& st = folders.state();
  test::MaterialFake materials;
  std::vector<int> componentBreaksBefore;  // component breaks written before each block
  std::vector<bool> warnedBefore;          // warning 790 or 792 raised before each block
  BlockCapture capture{[this](CapturedBlock&) {
    const auto lines = folders.qvoLines();
    componentBreaksBefore.push_back(
        static_cast<int>(std::count(lines.begin(), lines.end(), std::string(kComponentBreakLine))));
    warnedBefore.push_back(test::wasRaised(790) || test::wasRaised(792));
  }};

  Operating() {
    materials.others.emplace().description = "SA-516 70 plate";
    st.calcwork(W::kConfiguration) = 1.0f;
    st.calcwork(W::kConfigurationEcho) = 1.0f;
  }
  Real& ps(std::size_t n) { return tubjnt().UhxCaseTable.at(L::kShellPressure + n - 1); }
  Real& pt(std::size_t n) { return tubjnt().UhxCaseTable.at(L::kTubePressure + n - 1); }
  Real& ts(std::size_t n) { return tubjnt().UhxCaseTable.at(L::kShellTemperature + n - 1); }
  Real& tt(std::size_t n) { return tubjnt().UhxCaseTable.at(L::kTubeTemperature + n - 1); }
  Real& mean(std::size_t n) { return uhxTmet()(UhxTmet::caseWord(UhxTmet::CaseArray::Average, n)); }
  Real& gamma(std::size_t n) { return uhxQuantities().end(UhxEnd::kGamma, 1, n, 1, 1); }
  Real& item(std::size_t i) { return st.inpval(i); }
  Real& cell(I64 c, I64 col) { return st.cmptab(c, col); }

  void report() {
    I64 status = 0;
    DSKIO(kWrite, kFromCalcwork, kRecordSubRecords, 15, status);
    ASSERT_EQ(status, 0);
    capture.blocks.clear();
    componentBreaksBefore.clear();
    warnedBefore.clear();
    K_UHXRPT("DO ", 11, 0);
  }
  std::size_t index(const std::string& id) const {
    const auto ids = capture.ids();
    return static_cast<std::size_t>(std::find(ids.begin(), ids.end(), id) - ids.begin());
  }
  bool has(const std::string& id) const { return index(id) < capture.blocks.size(); }
  std::vector<std::string> fields(const std::string& id) const {
    return has(id) ? capture.blocks[index(id)].fields : std::vector<std::string>{};
  }
};

TEST(UhxOperatingPages, ComponentBreakFirstThenTheTableAndTheSummary) {
  Operating f;
  for (std::size_t n = 5; n <= 9; ++n) f.ts(n) = 100.0f + static_cast<Real>(n);
  f.report();
  const auto ids = f.capture.ids();
  const std::size_t table = f.index("K_MB0052");
  ASSERT_LT(table, ids.size());
  EXPECT_EQ(ids[table - 1], "K_MA0041");  // the channel page of configuration a closes the case
  EXPECT_EQ(ids[table + 1], "K_MB0150");
  EXPECT_EQ(ids[table + 2], "K_MB0012");
  EXPECT_FALSE(f.has("K_AC0146"));
  // The component break stands between the last page of the governing case and the table.
  EXPECT_EQ(f.componentBreaksBefore[table], f.componentBreaksBefore[table - 1] + 1);
  EXPECT_EQ(f.componentBreaksBefore[table + 1], f.componentBreaksBefore[table]);
  EXPECT_EQ(f.fields("K_MB0052").size(), 69u);
  EXPECT_EQ(f.fields("K_MB0150").size(), static_cast<std::size_t>(kSummaryFields));
}

TEST(UhxOperatingPages, CaptionsOfTheOperatingCases) {
  for (const Real option : {0.0f, 2.0f}) {
    Operating f;
    f.item(Inpval::kOperatingDataMode) = option;
    for (std::size_t n = 5; n <= 13; ++n) {
      f.ts(n) = 150.0f;
      uhxreport::caseCaption(n)->assign("Job case " + std::to_string(n));
    }
    f.report();
    const auto t = f.fields("K_MB0052");
    ASSERT_EQ(t.size(), 69u);
    for (std::size_t n = 5; n <= 13; ++n) {
      const std::string job = "Job case " + std::to_string(n);
      const std::string expected = option != 2.0f && n <= 8 ? "Operating " + std::to_string(n - 4) : job;
      EXPECT_EQ(trimmed(t[rowField(n, 0)]), expected) << option << " " << n;
      EXPECT_EQ(uhxreport::caseCaption(n)->trimmed(), expected);  // the run's job text itself
    }
  }
  EXPECT_EQ(uhxreport::caseCaption(4), nullptr);  // a design case has no caption
}

TEST(UhxOperatingPages, EmptyRowsAndTheTubesheetTemperature) {
  Operating f;
  f.cell(130, Cmptab::kTubesheetMetalTemperature) = 333.0f;
  f.ps(6) = kNaN;  // not a number counts as a value: the row is printed, the value as 0
  f.pt(7) = 50.0f;  // one value is enough; mean fluid temperature 0: column 1 of component 130
  f.ts(11) = 180.0f;
  f.tt(11) = 260.0f;
  f.mean(11) = 220.0f;
  f.gamma(11) = 0.0125f;
  f.mean(12) = 999.0f;  // a row of no values takes no temperature, even a mean one
  f.report();
  const auto t = f.fields("K_MB0052");
  ASSERT_EQ(t.size(), 69u);
  // A case of no values leaves its row blank; the page leaves the blank row out.
  for (std::size_t n : {5u, 8u, 9u, 10u, 12u, 13u})
    for (std::size_t k = 0; k < kRowFields; ++k) EXPECT_EQ(t[rowField(n, k)], " ") << n << " " << k;
  EXPECT_EQ(t[rowField(6, 2)], "0");
  EXPECT_EQ(t[rowField(6, 1)], "333");
  EXPECT_EQ(t[rowField(7, 1)], "333");
  EXPECT_EQ(t[rowField(7, 4)], "50");
  EXPECT_EQ((std::vector<std::string>(t.begin() + static_cast<std::ptrdiff_t>(rowField(11, 1)),
                                      t.begin() + static_cast<std::ptrdiff_t>(rowField(11, 7)))),
            (std::vector<std::string>{"220", "0", "180", "0", "260", "0.0125"}));
  // The fourth operating temperature is the tubesheet temperature of the last row written.
  EXPECT_EQ(f.fields("K_MB0150")[kFourthT], "220");

  Operating none;
  none.report();
  const auto empty = none.fields("K_MB0052");
  EXPECT_EQ(std::count(empty.begin() + 6, empty.end(), " "), 63);  // nine blank rows, left out
  EXPECT_EQ(none.fields("K_MB0150")[kFourthT], "0");
}

TEST(UhxOperatingPages, NoTableWithItem1105) {
  Operating f;
  f.item(Inpval::kUhxHydrostaticTest) = 2.0f;
  f.ts(5) = 150.0f;
  uhxreport::caseCaption(5)->assign("Job case 5");
  f.report();
  EXPECT_FALSE(f.has("K_MB0052"));
  EXPECT_FALSE(f.has("K_AC0146"));
  EXPECT_TRUE(f.has("K_MB0150"));
  EXPECT_EQ(uhxreport::caseCaption(5)->trimmed(), "Job case 5");  // no table: the caption stays
}

TEST(UhxOperatingPages, BracketingLimitsReplaceTheTableAndClearTheOption) {
  Operating f;
  f.item(Inpval::kOperatingDataMode) = 2.0f;
  f.cell(128, Cmptab::kUhxBracketingMode) = 2.6f;  // truncated to 2
  f.cell(128, Cmptab::kUhxGammaUpperLimit) = 0.05f;
  f.cell(129, Cmptab::kUhxGammaUpperLimit) = 0.04f;
  f.cell(128, Cmptab::kUhxGammaLowerLimit) = -0.03f;
  f.cell(129, Cmptab::kUhxGammaLowerLimit) = -0.02f;
  f.st.calcwork(W::kShellMetalTemperature) = 140.0f;
  f.st.calcwork(W::kTubeMetalTemperature) = 190.0f;
  f.ts(9) = 400.0f;  // the listed form would take it; the cleared option does not
  f.report();
  EXPECT_FALSE(f.has("K_MB0052"));
  const std::size_t limits = f.index("K_AC0146");
  ASSERT_LT(limits, f.capture.blocks.size());
  EXPECT_EQ(f.capture.blocks[limits + 1].id, "K_MB0150");
  EXPECT_EQ(f.fields("K_AC0146"), (std::vector<std::string>{"in", "0.05", "0.04", "-0.03", "-0.02"}));
  EXPECT_EQ(uhxReportState().operatingOption, 0.0f);
  EXPECT_TRUE(f.has("K_MB0012"));  // the first case table takes the cases as the analysis built them
  EXPECT_FALSE(f.has("K_MB0042"));
  const auto s = f.fields("K_MB0150");
  EXPECT_EQ((std::vector<std::string>{s[kShellT], s[kTubeT], s[kThirdT], s[kFourthT]}),
            (std::vector<std::string>{"140", "190", "190", "0"}));
  // The limits of both passes narrow the range of gamma.
  EXPECT_EQ(s[kLowestGamma], "-0.02");
  EXPECT_EQ(s[kHighestGamma], "0.04");
}

TEST(UhxOperatingPages, DesignRow) {
  struct Case {
    Real shellLower, tubeLower, tubesheetT;
    const char *shellLowerText, *tubeLowerText, *thirdText;
  };
  // A lower pressure of 0 is one the job does not give: "-".
  for (const Case& c : {Case{15.0f, 0.0f, 0.0f, "-15", "-", "220"}, Case{-15.0f, 7.5f, 180.0f, "-15", "-7.5", "180"}}) {
    Operating f;
    f.cell(129, Cmptab::kUhxLowerDesignPressure) = c.shellLower;
    f.cell(130, Cmptab::kUhxLowerDesignPressure) = c.tubeLower;
    f.cell(41, Cmptab::kSidePressureA) = 150.0f;
    f.cell(42, Cmptab::kSidePressureA) = 300.0f;
    f.cell(124, Cmptab::kUhxTubeDesignTemperature) = 150.0f;
    f.cell(125, Cmptab::kUhxTubeDesignTemperature) = 220.0f;
    f.cell(38, Cmptab::kTubesheetDesignTemperatureCopy) = c.tubesheetT;  // 0: the larger side's
    f.cell(129, Cmptab::kJointDefaultTemperature) = 175.0f;
    f.item(Inpval::kUhxPropertySetSwitch) = 2.0f;  // the operating row repeats the design row
    f.report();
    const auto s = f.fields("K_MB0150");
    ASSERT_EQ(s.size(), static_cast<std::size_t>(kSummaryFields));
    EXPECT_EQ((std::vector<std::string>(s.begin() + kDesignLabel, s.begin() + kOperatingLabel)),
              (std::vector<std::string>{"Design", c.shellLowerText, "/", "150", c.tubeLowerText, "/", "300", "150",
                                        "220", c.thirdText, "175", "-", "-", "-"}));
    EXPECT_EQ((std::vector<std::string>(s.begin() + kOperatingLabel, s.begin() + kLowestGamma)),
              (std::vector<std::string>{"Operating", c.shellLowerText, "/", "150", c.tubeLowerText, "/", "300", "150",
                                        "220", c.thirdText, "175"}));
    EXPECT_EQ((std::vector<std::string>(s.begin(), s.begin() + 7)),
              (std::vector<std::string>{"psi", "psi", "F", "F", "F", "F", "in"}));
  }
}

TEST(UhxOperatingPages, DesignValuesNotGiven) {
  // No design pressure, lower pressure or joint temperature, and of the design temperatures
  // only the shell side's: each missing one prints "-", the tubesheet takes the shell side's
  // 150, and the tube-side operating temperature of 200 is held against no design value.
  for (const Real item156 : {0.0f, 2.0f}) {
    Operating f;
    f.cell(124, Cmptab::kUhxTubeDesignTemperature) = 150.0f;
    f.st.calcwork(W::kShellMetalTemperature) = 140.0f;
    f.st.calcwork(W::kTubeMetalTemperature) = 200.0f;
    f.item(Inpval::kUhxPropertySetSwitch) = item156;
    f.report();
    const auto s = f.fields("K_MB0150");
    ASSERT_EQ(s.size(), static_cast<std::size_t>(kSummaryFields));
    EXPECT_EQ((std::vector<std::string>(s.begin() + kDesignLabel, s.begin() + kOperatingLabel)),
              (std::vector<std::string>{"Design", "-", "/", "-", "-", "/", "-", "150", "-", "150", "-", "-", "-", "-"}));
    // The operating pressures repeat the design ones; the temperatures are the analysis's
    // mean metal temperatures, or with item 156 = 2 the design row's again.
    const std::vector<std::string> temperatures =
        item156 == 2.0f ? std::vector<std::string>{"150", "-", "150", "-"}
                        : std::vector<std::string>{"140", "200", "200", "0"};
    std::vector<std::string> operating{"Operating", "-", "/", "-", "-", "/", "-"};
    operating.insert(operating.end(), temperatures.begin(), temperatures.end());
    EXPECT_EQ((std::vector<std::string>(s.begin() + kOperatingLabel, s.begin() + kLowestGamma)), operating);
    EXPECT_FALSE(test::wasRaised(790));
    EXPECT_FALSE(test::wasRaised(792));
  }
}

TEST(UhxOperatingPages, OperatingConditionsGivenOneByOne) {
  // US units and SI units, where the table prints the pressures times the print scale 10 and
  // the summary as the analysis holds them.
  for (const Real units : {1.0f, 2.0f}) {
    Operating f;
    f.item(Inpval::kUnitSystem) = units;
    f.item(Inpval::kOperatingDataMode) = 2.0f;
    f.item(Inpval::kShellFluidTemperatureOut) = 200.0f;  // item 169 above every case
    f.item(Inpval::kTubeFluidTemperatureIn) = 100.0f;    // item 168 below
    f.cell(128, Cmptab::kUhxExtraPressure) = 17.0f;      // item 1657 above every shell pressure
    f.cell(41, Cmptab::kSidePressureA) = 150.0f;
    for (std::size_t n = 5; n <= 13; ++n) {
      f.ts(n) = 100.0f + static_cast<Real>(n);
      f.tt(n) = 200.0f + static_cast<Real>(n);
      f.ps(n) = 1.0f + static_cast<Real>(n);
      f.pt(n) = 20.0f + static_cast<Real>(n);
    }
    f.ps(7) = -1.5f;
    f.report();
    const auto t = f.fields("K_MB0052");
    ASSERT_EQ(t.size(), 69u);
    EXPECT_EQ(t[rowField(6, 2)], units == 1.0f ? "7" : "70");
    EXPECT_EQ(t[rowField(7, 2)], units == 1.0f ? "-1.5" : "-15");
    const auto s = f.fields("K_MB0150");
    EXPECT_EQ((std::vector<std::string>(s.begin() + kShellLower, s.begin() + kLowestGamma)),
              (std::vector<std::string>{"-1.5", "/", "17", "0", "/", "33", "200", "213", "213", "213"}))
        << units;
    EXPECT_EQ(s[kDesignShellUpper], "150");  // the design row keeps the design pressure
  }

  // Below 0 everywhere: the largest values start from -9999, the lowest pressures from 0.
  Operating cold;
  cold.item(Inpval::kOperatingDataMode) = 2.0f;
  for (std::size_t item : {Inpval::kShellFluidTemperatureIn, Inpval::kShellFluidTemperatureOut,
                           Inpval::kTubeFluidTemperatureIn, Inpval::kTubeFluidTemperatureOut})
    cold.item(item) = -60.0f;
  cold.cell(128, Cmptab::kUhxExtraPressure) = -3.0f;
  cold.cell(129, Cmptab::kUhxExtraPressure) = -3.0f;
  for (std::size_t n = 5; n <= 13; ++n) {
    cold.ts(n) = -50.0f;
    cold.tt(n) = -55.0f;
    cold.ps(n) = -2.0f;
    cold.pt(n) = -1.0f;
  }
  cold.report();
  const auto s = cold.fields("K_MB0150");
  EXPECT_EQ((std::vector<std::string>(s.begin() + kShellLower, s.begin() + kLowestGamma)),
            (std::vector<std::string>{"-3", "/", "-2", "-3", "/", "-1", "-50", "-55", "-50", "-50"}));
}

TEST(UhxOperatingPages, RangeOfGamma) {
  struct Case {
    std::vector<Real> gammas;  // of cases 5 onwards
    Real upper1, upper2, lower1, lower2;
    const char *lowest, *highest;
  };
  const std::vector<Case> cases = {
      // The worked exchanger: every operating gamma positive, the lowest prints 0.
      {std::vector<Real>(9, 0.04583f), 0.0f, 0.0f, 0.0f, 0.0f, "0", "0.0458"},
      {{-0.01f, -0.03f, -0.02f}, 0.0f, 0.0f, 0.0f, 0.0f, "-0.03", "0"},
      {{0.02f, kNaN, -0.01f, 0.03f}, 0.0f, 0.0f, 0.0f, 0.0f, "-0.01", "0.03"},  // a NaN takes no part
      {{0.02f, -0.01f}, 0.05f, 0.0f, -0.04f, 0.0f, "-0.01", "0.02"},  // a limit of one pass alone: none
      {{0.02f, -0.01f}, 0.05f, 0.06f, -0.04f, -0.05f, "-0.04", "0.05"},
  };
  for (const Case& c : cases) {
    Operating f;
    for (std::size_t k = 0; k < c.gammas.size(); ++k) f.gamma(5 + k) = c.gammas[k];
    f.gamma(4) = -0.5f;  // a design case takes no part
    f.cell(128, Cmptab::kUhxGammaUpperLimit) = c.upper1;
    f.cell(129, Cmptab::kUhxGammaUpperLimit) = c.upper2;
    f.cell(128, Cmptab::kUhxGammaLowerLimit) = c.lower1;
    f.cell(129, Cmptab::kUhxGammaLowerLimit) = c.lower2;
    f.report();
    const auto s = f.fields("K_MB0150");
    ASSERT_EQ(s.size(), static_cast<std::size_t>(kSummaryFields));
    EXPECT_EQ(s[kLowestGamma], c.lowest) << c.lowest << " " << c.highest;
    EXPECT_EQ(s[kGammaSlash], "/");
    EXPECT_EQ(s[kHighestGamma], c.highest) << c.lowest << " " << c.highest;
  }
}

TEST(UhxOperatingPages, WarningsForAnOperatingTemperatureAboveTheDesign) {
  struct Case {
    Real shellDesign, shellOperating, tubeDesign, tubeOperating, item156;
    bool shellWarned, tubeWarned;
  };
  const std::vector<Case> cases = {
      {100.0f, 150.0f, 200.0f, 200.0f, 0.0f, true, false},
      {150.0f, 150.0f, 200.0f, 200.0f, 0.0f, false, false},  // equal temperatures pass
      {150.0f, 150.0f, 200.0f, 250.0f, 0.0f, false, true},
      {100.0f, 150.0f, 200.0f, 250.0f, 0.0f, true, true},
      {100.0f, 150.0f, 200.0f, 250.0f, 2.0f, false, false},  // the design temperatures stand
      {100.0f, kNaN, 200.0f, std::numeric_limits<Real>::infinity(), 0.0f, false, false},
      {0.0f, 150.0f, 0.0f, 200.0f, 0.0f, false, false},  // no design temperature given
  };
  for (const Case& c : cases) {
    Operating f;
    f.cell(124, Cmptab::kUhxTubeDesignTemperature) = c.shellDesign;
    f.cell(125, Cmptab::kUhxTubeDesignTemperature) = c.tubeDesign;
    f.st.calcwork(W::kShellMetalTemperature) = c.shellOperating;
    f.st.calcwork(W::kTubeMetalTemperature) = c.tubeOperating;
    f.item(Inpval::kUhxPropertySetSwitch) = c.item156;
    f.report();
    const std::string at = std::to_string(c.shellOperating) + " " + std::to_string(c.tubeOperating);
    EXPECT_EQ(test::raisedCount(790), c.shellWarned ? 1 : 0) << at;
    EXPECT_EQ(test::raisedCount(792), c.tubeWarned ? 1 : 0) << at;
    if (c.shellWarned) {
      const RaisedMessage* m = test::firstRaised(790);
      EXPECT_EQ(m->kind, kWarning);
      EXPECT_EQ(m->component, 1);
      EXPECT_EQ(m->first, c.shellDesign);
      EXPECT_EQ(m->second, c.shellOperating);
    }
    if (c.tubeWarned) {
      const RaisedMessage* m = test::firstRaised(792);
      EXPECT_EQ(m->kind, kWarning);
      EXPECT_EQ(m->component, 2);
      EXPECT_EQ(m->first, c.tubeDesign);
      EXPECT_EQ(m->second, c.tubeOperating);
    }
    if (c.shellWarned || c.tubeWarned) {
      // Raised while the summary is composed, before it is handed over; the component word
      // keeps the last side's number.
      const std::size_t summary = f.index("K_MB0150");
      ASSERT_LT(summary, f.warnedBefore.size());
      EXPECT_FALSE(f.warnedBefore[summary - 1]) << at;
      EXPECT_TRUE(f.warnedBefore[summary]) << at;
      EXPECT_EQ(f.st.jobctl(Jobctl::kComponentNumber), c.tubeWarned ? 2.0f : 1.0f);
    }
  }
}

TEST(UhxOperatingPages, BlockFilesTakeEveryValue) {
  // Both forms through the program's block files, with the widest values of an SI job: every
  // value finds its marker and its room.
  for (const Real mode : {0.0f, 2.0f}) {
    test::UhxBlockFilesRun run;
    ReportFixture& fx = run.fx;
    EngineState& st = run.st;
    I64 status = 0;
    DSKIO(kWrite, kFromCalcwork, kRecordSubRecords, 15, status);
    st.inpval(Inpval::kUnitSystem) = 2.0f;  // the print scale 10
    RLUNIT(2);
    st.cmptab(Component::kUhxBracketingCell, Cmptab::kUhxBracketingMode) = mode;
    for (I64 c : {128, 129}) {
      st.cmptab(c, Cmptab::kUhxGammaUpperLimit) = 12.3456f;
      st.cmptab(c, Cmptab::kUhxGammaLowerLimit) = -12.3456f;
    }
    st.cmptab(Component::kUhxShellSideSheetCell, Cmptab::kUhxLowerDesignPressure) = 1013.25f;
    st.cmptab(Component::kUhxShellPressureCell, Cmptab::kSidePressureA) = 20684.27f;  // the summary prints them unscaled
    st.cmptab(Component::kUhxTubeSideSheetCell, Cmptab::kUhxLowerDesignPressure) = 1013.25f;
    st.cmptab(Component::kUhxTubePressureCell, Cmptab::kSidePressureA) = 20684.27f;
    st.cmptab(Component::kShellSide, Cmptab::kUhxTubeDesignTemperature) = -101.5f;
    for (std::size_t n = 5; n <= 13; ++n) {
      tubjnt().UhxCaseTable.at(L::kShellPressure + n - 1) = -101.325f;  // -1013.25 printed
      tubjnt().UhxCaseTable.at(L::kTubePressure + n - 1) = 2068.427f;   // 20684.27 printed
      tubjnt().UhxCaseTable.at(L::kShellTemperature + n - 1) = -101.5f;
      tubjnt().UhxCaseTable.at(L::kTubeTemperature + n - 1) = 1093.5f;
      uhxTmet()(UhxTmet::caseWord(UhxTmet::CaseArray::Average, n)) = 1093.5f;
      uhxQuantities().end(UhxEnd::kGamma, 1, n, 1, 1) = n % 2 == 0 ? -12.3456f : 12.3456f;
      uhxreport::caseCaption(n)->assign("Shutdown after cleaning, case " + std::to_string(n));
    }
    st.rtfsw = 0;
    K_UHXRPT("DO ", 11, 1);
    for (const std::string& l : st.traceLog) {
      EXPECT_EQ(l.find("field markers"), std::string::npos) << l;
      EXPECT_EQ(l.find("is not in"), std::string::npos) << l;
    }
    // The pages of this writer once more alone: no value is moved or cut at its marker.
    st.traceLog.clear();
    uhxreport::UhxReportState& s = uhxReportState();
    s.operatingOption = 0.0f;
    uhxreport::uhxOperatingSummary("DO ", s);
    for (const std::string& l : st.traceLog) EXPECT_EQ(l.find("MergeBlockValues"), std::string::npos) << l;
    const std::string qvo = fx.qvo();
    EXPECT_NE(qvo.find("DESIGN AND OPERATING CONDITIONS"), std::string::npos);
    EXPECT_EQ(qvo.find("GAMMA BRACKETING") != std::string::npos, mode == 2.0f);
    EXPECT_EQ(qvo.find("OPERATING CONDITIONS OF THE LOADING CASES") != std::string::npos, mode != 2.0f);
  }
}

}  // namespace
}  // namespace durno
