// The UHX report pages after the case tables: the tube-to-tubesheet joint loads against the
// joint's allowable loads and those of every joint type, the joint data of the interface
// pressure, the flanged extension, the tubesheet metal temperature, and the pages of loading
// cases 9 to 13. The UHX record is written to its slot and the joint tables and quantity arrays
// filled by hand or by the joint-load and temperature routines themselves.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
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
#include "materials/prop.hpp"
#include "report/results_file.hpp"
#include "report_fixture.hpp"
#include "test_support.hpp"
#include "tubesheets/tube_joints.hpp"
#include "uhx/lane_and_extension.hpp"
#include "uhx/tubesheet_temperature.hpp"
#include "uhx/uhx_analysis.hpp"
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
namespace Q = UhxQty;
namespace E = UhxEnd;
namespace L = UhxCaseTableLayout;

constexpr I64 kWrite = 2;
constexpr I64 kRecordSubRecords = 5;

// A report of the front tubesheet with the program's vocabularies; blocks are captured.
struct Pages {
  ReportFixture folders{"AB", test::progDir()};
  EngineState& st = folders.state();
  test::MaterialFake materials;
  std::string results = folders.job.file("RESULTS.TXT");
  BlockCapture capture{[this](CapturedBlock& b) {
    b.pageBreaksBefore = folders.pageBreaks();
    FlushResultsFile();
    resultsBefore.push_back(test::readFile(results).size());
  }};
  std::vector<std::size_t> resultsBefore;  // size of the named-results file at each block

  Pages() {
    materials.others.emplace().description = "SA-516 70 plate";
    VOCLOAD("K_KVOS  ", "LAN", vocabularyAreas().kvos.span());
    VOCLOAD("K_KVOD  ", "LAN", vocabularyAreas().kvod.span());
    st.calcwork(W::kConfiguration) = 1.0f;
    st.calcwork(W::kConfigurationEcho) = 1.0f;
    st.calcwork(W::kShellFactor) = 1.0f;
    st.calcwork(W::kChannelFactor) = 1.0f;
    for (std::size_t n = 1; n <= 13; ++n) {
      q(Q::kShellFactor, n) = 1.0f;
      q(Q::kChannelFactor, n) = 1.0f;
    }
    st.rtfsw = 0;
  }
  Real& q(std::size_t quantity, std::size_t n) { return uhxQuantities().at(quantity, 1, n, 1, 1); }
  Real& k(std::size_t summary, std::size_t n) { return uhxQuantities().end(summary, 1, n, 1, 1); }
  Real& item(std::size_t i) { return st.inpval(i); }

  void report(bool withResults = false) {
    I64 status = 0;
    DSKIO(kWrite, kFromCalcwork, kRecordSubRecords, 15, status);
    ASSERT_EQ(status, 0);
    capture.blocks.clear();
    resultsBefore.clear();
    if (withResults) OpenResultsFile(results.c_str());
    K_UHXRPT("DO ", 11, 0);
    if (withResults) CloseResultsFile();
  }
  const CapturedBlock* block(const std::string& id) const { return capture.find(id); }
  std::vector<std::string> fields(const std::string& id) const { return capture.fieldsOf(id); }
  bool has(const std::string& id) const { return capture.has(id); }
  bool traced(const std::string& text) const {
    return std::any_of(st.traceLog.begin(), st.traceLog.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
  }
};

// A printed number without its thousands separators and unit.
double num(const std::string& field) {
  std::string t;
  for (char c : field) {
    if (c == ',' || c == ' ') continue;
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == 'E' || c == '+')) break;
    t += c;
  }
  return std::stod(t);
}

std::string trimmed(std::string_view t) {
  const auto e = t.find_last_not_of(' ');
  return e == std::string_view::npos ? std::string() : std::string(t.substr(0, e + 1));
}

// The allowable loads of the worked joint (joint code 1, fT = 1.27) by column: untested and tested.
constexpr std::array<Real, 10> kUntested = {1790.5f, 1230.9f, 0.0f, 1790.5f, 2131.7f,
                                            1847.5f, 1421.1f, 1989.6f, 1847.5f, 1421.1f};
constexpr std::array<Real, 10> kTested = {2238.1f, 1566.7f, 1566.7f, 2238.1f, 2238.1f,
                                          2238.1f, 1989.6f, 2238.1f, 2238.1f, 1705.4f};

// Fields of K_MB0151: the title, eight marks, the unit, then five rows of eight cases, then ten
// lines of six per column.
constexpr std::size_t kMarks = 1, kRows = 10, kTypes = 50;
std::size_t rowField(std::size_t row, std::size_t n) { return kRows + 8 * row + (n - 1); }
std::size_t typeField(std::size_t column, std::size_t f) { return kTypes + 6 * (column - 1) + f; }

// ---------------------------------------------------------------------------------------
// Joint loads.

TEST(UhxJointLoads, JointTypeSelectsColumnAndTitle) {
  struct Case {
    Real type;
    std::size_t column;
    int titleLine;
    bool trace;
  };
  for (const Case& c : {Case{0, 10, 14, true}, Case{1, 10, 15, false}, Case{6, 7, 20, false},
                        Case{10, 3, 103, false}, Case{12, 3, 103, true}}) {
    Pages f;
    TubjntRecord& j = tubjnt();
    j.JointCode = c.type;
    for (std::size_t col = 1; col <= 10; ++col)
      for (std::size_t n = 1; n <= 13; ++n) j.CaseLoadUntested(col, n) = static_cast<Real>(100 * col + n);
    f.report();
    const auto t = f.fields("K_MB0151");
    ASSERT_EQ(t.size(), 110u) << c.type;
    EXPECT_EQ(t[0], trimmed(kvosLine(1, c.titleLine)).substr(0, 40)) << c.type;
    EXPECT_FALSE(t[0].empty());
    EXPECT_EQ(num(t[rowField(1, 3)]), 100.0 * c.column + 3) << c.type;  // untested allowable of case 3
    EXPECT_EQ(f.traced("tube joint type"), c.trace) << c.type;
  }
}

TEST(UhxJointLoads, CaseMarksAreStrictAndUseTheTestedTableAbove4) {
  Pages f;
  TubjntRecord& j = tubjnt();
  j.JointCode = 1.0f;  // column 10
  for (std::size_t n = 1; n <= 8; ++n) {
    j.CaseLoadUntested(10, n) = 1000.0f;
    j.CaseLoadTested(10, n) = 2000.0f;
  }
  // Case 1 equals its untested allowable, case 2 is above it; case 5 is above the untested
  // but not the tested allowable, case 6 above the tested one.
  const std::array<Real, 8> loads = {1000.0f, 1001.0f, 400.0f, 0.0f, 1500.0f, 2001.0f, 2000.0f, 0.0f};
  for (std::size_t n = 1; n <= 8; ++n) f.q(Q::kJointLoadFirst, n) = loads[n - 1];
  f.report();
  const auto t = f.fields("K_MB0151");
  ASSERT_EQ(t.size(), 110u);
  const std::vector<std::string> marks(t.begin() + kMarks, t.begin() + kMarks + 8);
  EXPECT_EQ(marks, (std::vector<std::string>{" ", "*", " ", " ", " ", "*", " ", " "}));
  EXPECT_EQ(num(t[rowField(0, 6)]), 2001.0);
}

TEST(UhxJointLoads, EveryJointTypeAgainstTheLargestDesignLoad) {
  Pages f;
  TubjntRecord& j = tubjnt();
  j.JointCode = 1.0f;
  for (std::size_t c = 1; c <= 10; ++c) {
    j.CaseLoadUntested(c, 1) = kUntested[c - 1];
    j.CaseLoadTested(c, 1) = kTested[c - 1];
    j.FactorUntested[c - 1] = 0.5f;
    j.FactorTested[c - 1] = 0.6f;
  }
  // The largest load of cases 1-4 is 1,500 lb; case 5's larger load is not compared.
  const std::array<Real, 5> loads = {900.0f, 1500.0f, 1200.0f, 0.0f, 3000.0f};
  for (std::size_t n = 1; n <= 5; ++n) f.q(Q::kJointLoadFirst, n) = loads[n - 1];
  f.report();
  const auto t = f.fields("K_MB0151");
  ASSERT_EQ(t.size(), 110u);
  std::vector<std::size_t> untested, tested;
  for (std::size_t c = 1; c <= 10; ++c) {
    if (t[typeField(c, 2)] == "*") untested.push_back(c);
    if (t[typeField(c, 5)] == "*") tested.push_back(c);
    EXPECT_NEAR(num(t[typeField(c, 1)]), kUntested[c - 1], 0.6) << c;
  }
  EXPECT_EQ(untested, (std::vector<std::size_t>{2, 3, 7, 10}));
  EXPECT_TRUE(tested.empty());
}

// ---------------------------------------------------------------------------------------
// Joint data.

// The worked joint through the joint-load routine: joint code 1, do = 0.75 in, t = 0.065 in,
// Syt = SyT = 30,000 psi, St = 16,000 psi, Lx = 1.0625 in, T = 175 F, alpha t = 9.0e-6 and
// alpha T = 6.5e-6 per F, Et = ET = 28e6 psi.
void workedJoint(EngineState& st) {
  st.jobctl(Jobctl::kFactorUnitSystem) = 1.0f;
  st.jobctl(Jobctl::kLengthFactor) = 1.0f;
  st.cmptab(Component::kShellSide, Cmptab::kUnitSystem) = 1.0f;
  st.inpval(Inpval::kTubeExpansionOverride) = 9.0f;
  st.inpval(Inpval::kTubesheetExpansionOverride) = 6.5f;
  st.inpval(Inpval::kTubeModulusEntered) = 28.0f;
  st.inpval(Inpval::kTubesheetModulusEntered) = 28.0f;
  std::array<Real, TubeJoint::kFactorRows> uf{}, ul{}, tl{}, tf{};
  Real fe = 0.0f, area = 0.0f, uflag = 0.0f, tflag = 0.0f, temperature = 175.0f, coefficient = 0.0f;
  K_TTJLOAD(1.0f, 0.75f, 0.065f, 1.0f, 30000.0f, 30000.0f, fe, 16000.0f, area, uf, ul, 0.0f, tl, tf, uflag, tflag,
            temperature, 1.0625f, coefficient);
}

TEST(UhxJointData, WorkedJointOnTheTwoPages) {
  Pages f;
  workedJoint(f.st);
  f.st.cmptab(Component::kTubes, Cmptab::kTemaTubeJointKind) = 1.0f;
  uhxTmet()(UhxTmet::caseWord(UhxTmet::CaseArray::Average, 1)) = 175.0f;
  f.report();
  EXPECT_FALSE(f.has("K_MB0121"));
  const auto a = f.fields("K_MB0156");
  const auto b = f.fields("K_MB0157");
  ASSERT_EQ(a.size(), 26u);
  ASSERT_EQ(b.size(), 4u);
  // At = 3.1416 (0.75^2 - 0.62^2)/4 = 0.1399 in2, At St = 2,238 lb; fe = min(1.0625/0.75, 1) = 1;
  // Po = 1,013 psi, PT = 273.6 psi, Po + PT = 1,287 psi, (Po + PT)/Po = 1.270.
  EXPECT_NEAR(num(a[0]), 0.1399, 1e-4);
  EXPECT_NEAR(num(a[1]), 16000.0, 0.5);
  EXPECT_NEAR(num(a[2]), 2238.0, 1.0);
  EXPECT_NEAR(num(a[3]), 30000.0, 0.5);
  EXPECT_NEAR(num(a[4]), 30000.0, 0.5);
  EXPECT_NEAR(num(a[5]), 1.0, 1e-3);
  EXPECT_NEAR(num(a[7]), 1.270, 1e-2);
  EXPECT_NEAR(num(a[15]), 175.0, 0.5);  // the joint temperature: the mean fluid temperature of case 1
  EXPECT_NEAR(num(a[16]), 70.0, 0.5);   // the ambient temperature of the joint calculation
  EXPECT_NEAR(num(a[25]), 1013.0, 1.0);
  EXPECT_EQ(num(b[0]), 274.0);  // 273.6 psi to the page's no decimals
  EXPECT_NEAR(num(b[1]), 1287.0, 1.0);
  EXPECT_NEAR(num(b[2]), 17400.0, 0.5);  // 0.58 x 30,000 for joint kinds 1-3
  EXPECT_EQ(b[3], " ");  // fT = 1.270: no note
}

TEST(UhxJointData, LimitAndNoteFields) {
  struct Case {
    Real kind, fT;
    bool limit, note;
  };
  for (const Case& c : {Case{3, 0.0f, true, true}, Case{6, 0.0f, false, true}, Case{4, 0.0f, false, false},
                        Case{7, 1.27f, false, false}}) {
    Pages f;
    TubjntRecord& j = tubjnt();
    j.PressureMethod = 2;
    j.YieldMin = 30000.0f;
    j.PressureLimit = 17400.0f;
    j.TemperatureFactor = c.fT;
    f.st.cmptab(Component::kTubes, Cmptab::kTemaTubeJointKind) = c.kind;
    f.report();
    const auto b = f.fields("K_MB0157");
    ASSERT_EQ(b.size(), 4u) << c.kind;
    EXPECT_EQ(b[2] == "-", !c.limit) << c.kind;
    const std::string note = trimmed(uhxreport::kvodLine(1, 34).substr(0, 65));
    EXPECT_FALSE(note.empty());
    EXPECT_EQ(b[3], c.note ? note : " ") << c.kind;
  }
}

TEST(UhxJointData, ClassThreeOnOnePageAndTheSecondPageCadence) {
  {
    Pages f;
    tubjnt().PressureMethod = 3;
    tubjnt().ExpandedLength = 1.0625f;
    f.report();
    EXPECT_TRUE(f.has("K_MB0121"));
    EXPECT_FALSE(f.has("K_MB0156"));
    EXPECT_FALSE(f.has("K_MB0157"));
    ASSERT_EQ(f.fields("K_MB0121").size(), 28u);
    EXPECT_NEAR(num(f.fields("K_MB0121")[12]), 1.0625, 1e-4);
  }
  // Any other class: the heading before K_MB0157 comes only on every second one of the run.
  Pages f;
  tubjnt().PressureMethod = 2;
  std::vector<int> headings;
  for (int call = 0; call < 3; ++call) {
    f.report();
    const auto& blocks = f.capture.blocks;
    const auto at = std::find_if(blocks.begin(), blocks.end(), [](const CapturedBlock& b) { return b.id == "K_MB0157"; });
    ASSERT_NE(at, blocks.end());
    ASSERT_EQ((at - 1)->id, "K_MB0156");
    headings.push_back(at->pageBreaksBefore - (at - 1)->pageBreaksBefore);
  }
  EXPECT_EQ(headings, (std::vector<int>{0, 1, 0}));
}

TEST(UhxJointData, JointTemperatureFallsBackToTheMaterialsPage) {
  Pages f;
  tubjnt().PressureMethod = 2;
  f.st.calcwork(W::kTubesheetTemperature) = 250.0f;  // T of a design case
  uhxQuantities().governingCase = 2.0f;
  uhxTmet()(UhxTmet::caseWord(UhxTmet::CaseArray::Average, 1)) = 175.0f;  // another case's mean
  f.report();
  const auto mb0048 = f.fields("K_MB0048");
  const auto a = f.fields("K_MB0156");
  ASSERT_EQ(a.size(), 26u);
  EXPECT_NEAR(num(a[15]), 250.0, 0.5);
  EXPECT_EQ(a[15], mb0048[4]);
}

// ---------------------------------------------------------------------------------------
// Flanged extension and tubesheet temperature.

TEST(UhxFlangedExtension, ThicknessesAndConditions) {
  struct Case {
    Real w1, hg, item1638;
    bool page;
  };
  for (const Case& c : {Case{150000.0f, 0.5f, 0, true}, Case{200000.0f, 1.0f, 0, true},
                        Case{150000.0f, 0.5f, 1, false}, Case{0.0f, 0.5f, 0, false}}) {
    Pages f;
    FlangedExtensionBlock& b = flangedExtensionBlock();
    b.gasketDiameter[0] = 32.0f;
    b.operatingBoltLoad[0] = c.w1;
    b.seatingBoltLoad[0] = 0.5f * c.w1;
    b.gasketMomentArm[0] = c.hg;
    b.operatingAllowable[0] = 20000.0f;
    b.seatingAllowable[0] = 20000.0f;
    UHXEXTT(1);
    f.item(Inpval::kUhxExtensionOption) = c.item1638;
    f.report();
    EXPECT_EQ(f.has("K_MB0001"), c.page) << c.w1 << " " << c.item1638;
    if (!c.page) continue;
    const auto t = f.fields("K_MB0001");
    ASSERT_EQ(t.size(), 11u);
    // hr1 = sqrt(1.9 x 150,000 x 0.5/(20,000 x 32)) = 0.4719 in; with W1 = 200,000 lb and
    // hG = 1.0 in, 0.7706 in; hr2 with half the load is hr1/sqrt(2); hr the larger.
    const double hr1 = c.w1 == 150000.0f ? 0.4719 : 0.7706;
    EXPECT_NEAR(num(t[8]), hr1, 1e-4);
    EXPECT_NEAR(num(t[9]), hr1 / std::sqrt(2.0), 1e-4);
    EXPECT_NEAR(num(t[10]), hr1, 1e-4);
    EXPECT_NEAR(num(t[0]), 32.0, 1e-4);
  }
}

TEST(UhxTubesheetTemperature, WorkedEstimateOnItsTwoPages) {
  struct Case {
    Real pattern;
    int rtf;
    const char* hole;
    const char* ligament;
  };
  for (const Case& c : {Case{1, 0, "(Pi*d*L)/2", "0.433*p**2-Pi/8*d**2"}, Case{3, 0, "Pi*d*L", "p**2-Pi/4*d**2"},
                        Case{1, 1, "EQUATION00164", "EQUATION00165"}, Case{3, 1, "EQUATION00166", "EQUATION00167"}}) {
    Pages f;
    // h = 1.5 in, d = 0.62 in, p = 0.9375 in, k = 30, thickness 0.125 ft, hs = 100, ht = 200,
    // Ts = 150, Tt = 200.
    f.st.cmptab(Component::kShellSide, Cmptab::kUnitSystem) = 1.0f;
    f.st.cmptab(Component::kTubes, Cmptab::kOutsideDiameter) = 0.75f;
    f.st.cmptab(Component::kTubes, Cmptab::kThickness) = 0.065f;
    f.st.cmptab(Component::kTubes, Cmptab::kTubePitch) = 0.9375f;
    f.st.cmptab(Component::kTubes, Cmptab::kTubePatternCode) = c.pattern;
    f.st.cmptab(Component::kFrontTubesheet, Cmptab::kMaterial) = 7.0f;
    f.materials[7].values[static_cast<I64>(PropertyCode::kConductivity)] = 30.0f;
    f.item(Inpval::kShellFilmCoefficient) = 100.0f;
    f.item(Inpval::kTubeFilmCoefficient) = 200.0f;
    Real tface = 0, tmean = 0, n = 1;
    UHXTEMP(1.5f, tface, tmean, 200.0f, 150.0f, n);
    f.st.rtfsw = c.rtf;
    f.report();
    const auto a = f.fields("K_MA0001");
    const auto b = f.fields("K_MA0002");
    ASSERT_EQ(a.size(), 14u) << c.pattern;
    ASSERT_EQ(b.size(), 9u) << c.pattern;
    EXPECT_EQ(a[8], c.ligament);
    EXPECT_EQ(a[10], c.hole);
    EXPECT_NEAR(num(a[3]), 0.125, 1e-5);
    EXPECT_NEAR(num(a[7]), 240.0, 0.5);  // k over the thickness: 30/0.125
    if (c.pattern == 1) {
      // Ap = pi 0.62 1.5/2 = 1.461 in2; Am = 0.433 0.9375^2 - pi/8 0.62^2 = 0.2296 in2;
      // X = sqrt((1.461/0.2296) 200/240) = 2.303. The areas print with three decimals.
      EXPECT_EQ(num(a[9]), 0.230);
      EXPECT_NEAR(num(a[11]), 1.461, 1e-3);
      EXPECT_NEAR(num(a[12]), 2.303, 1e-3);
    }
    EXPECT_NEAR(num(b[0]), 150.0, 0.5);  // the fluid temperatures of the governing case
    EXPECT_NEAR(num(b[1]), 200.0, 0.5);
    EXPECT_NEAR(num(b[5]), 175.0, 0.5);  // their mean
  }
}

TEST(UhxTubesheetTemperature, NeedsBothFilmCoefficients) {
  for (int side = 0; side < 3; ++side) {
    Pages f;
    uhxTmet()(UhxTmet::kShellFilm) = side == 0 ? 0.0f : 100.0f;
    uhxTmet()(UhxTmet::kTubeFilm) = side == 1 ? 0.0f : 200.0f;
    f.report();
    EXPECT_EQ(f.has("K_MA0001"), side == 2) << side;
    EXPECT_EQ(f.has("K_MA0002"), side == 2) << side;
  }
}

TEST(UhxTubesheetTemperature, PatternCodeThatIsNotANumberTakesTheSquareForms) {
  Pages f;
  uhxTmet()(UhxTmet::kShellFilm) = 100.0f;
  uhxTmet()(UhxTmet::kTubeFilm) = 200.0f;
  uhxTmet()(UhxTmet::kPattern) = std::numeric_limits<Real>::quiet_NaN();
  f.report();
  const auto a = f.fields("K_MA0001");
  ASSERT_EQ(a.size(), 14u);
  EXPECT_EQ(a[8], "p**2-Pi/4*d**2");
  EXPECT_EQ(a[10], "Pi*d*L");
}

// The pages of values that nothing computes are left out, and the print record stays as it was.
TEST(UhxJointPages, NoPageOfUnfilledValues) {
  Pages f;
  f.st.cmptab(Component::kUhxTubeSupportsCell, Cmptab::kPartType) = 5.0f;
  f.st.cmptab(Component::kUhxSpanAdditionsCell, 16) = 1.0f;
  f.st.calcwork(W::kTubesheetModulus) = 28.3e6f;
  f.report();
  EXPECT_FALSE(f.has("K_MB0054"));
  EXPECT_FALSE(f.has("K_NP0106"));
  EXPECT_EQ(f.st.prtrec(W::kTubesheetModulus), 28.3e6f);
}

// ---------------------------------------------------------------------------------------
// Loading cases 9 to 13.

struct Extra : Pages {
  Extra() {
    item(Inpval::kOperatingDataMode) = 2.0f;
    tubjnt().UhxCaseTable.at(L::kListShellPressure + 4) = 50.0f;  // item 1962: case 9 only
  }
  void caption(std::size_t n, std::string_view t) { st.job.tubesheetReportLists[0][n - 5].assign(t); }
};

TEST(UhxCasesNineToThirteen, PagesAndTheirConditions) {
  struct Case {
    Real option, item1105;
    std::size_t entry;  // index into the operating lists; 0: no input of cases 9-13
    bool pages;
  };
  for (const Case& c : {Case{2, 0, L::kListTubeTemperature + 4, true}, Case{2, 0, L::kListShellPressure + 8, true},
                        Case{2, 0, L::kListTubePressure + 3, false}, Case{1, 0, L::kListShellPressure + 4, false},
                        Case{2, 2, L::kListShellPressure + 4, false}}) {
    Pages f;
    f.item(Inpval::kOperatingDataMode) = c.option;
    f.item(Inpval::kUhxHydrostaticTest) = c.item1105;
    tubjnt().UhxCaseTable.at(c.entry) = 60.0f;  // the entry + 4 - list start is loading case n - 4
    f.report();
    for (const char* id : {"K_MB0057", "K_MB0095", "K_MB0096", "K_MB0146"})
      EXPECT_EQ(f.has(id), c.pages) << id << " " << c.entry << " " << c.option << " " << c.item1105;
  }
}

TEST(UhxCasesNineToThirteen, AnInputThatIsNotANumberCountsAsGiven) {
  Pages f;
  f.item(Inpval::kOperatingDataMode) = 2.0f;
  tubjnt().UhxCaseTable.at(L::kListTubePressure + 6) = std::numeric_limits<Real>::quiet_NaN();
  f.report();
  EXPECT_TRUE(f.has("K_MB0057"));
  EXPECT_TRUE(f.has("K_MB0146"));
}

TEST(UhxCasesNineToThirteen, SummaryFieldsAndDashes) {
  Extra f;
  f.st.inpval(Inpval::kUnitSystem) = 1.0f;
  f.k(E::kTubePressure, 9) = 300.0f;
  f.k(E::kShellPressure, 9) = 50.0f;
  tubjnt().UhxCaseTable.at(L::kTubeTemperature + 8) = 400.0f;
  f.k(E::kRequiredBending, 9) = 1.25f;
  f.k(E::kThickness, 9) = 1.5f;
  f.k(E::kGamma, 10) = std::numeric_limits<Real>::quiet_NaN();  // not a number: not 0
  f.report();
  const auto t = f.fields("K_MB0057");
  ASSERT_EQ(t.size(), 75u);
  const auto at = [](std::size_t row, std::size_t n) { return 15 + 5 * row + (n - 9); };
  EXPECT_EQ(num(t[at(0, 9)]), 300.0);
  EXPECT_EQ(t[at(0, 10)], "-");
  EXPECT_EQ(num(t[at(1, 9)]), 50.0);
  EXPECT_EQ(num(t[at(2, 9)]), 400.0);
  EXPECT_EQ(t[at(2, 13)], "-");
  EXPECT_NE(t[at(4, 10)], "-");  // gamma that is not a number prints as a number
  EXPECT_EQ(num(t[at(7, 9)]), 1.25);
  EXPECT_EQ(num(t[at(7, 11)]), 0.0);  // the bending thickness prints also when 0
  EXPECT_EQ(t[at(10, 11)], "-");      // the shear thickness does not
  EXPECT_EQ(num(t[at(11, 9)]), 1.5);
  for (const char* id : {"K_MB0095", "K_MB0096", "K_MB0146"}) EXPECT_FALSE(f.fields(id).empty()) << id;
  EXPECT_EQ(f.fields("K_MB0095").size(), 60u);
  EXPECT_EQ(f.fields("K_MB0096").size(), 27u);
  EXPECT_EQ(f.fields("K_MB0146").size(), 32u);
}

TEST(UhxCasesNineToThirteen, GoverningMarks) {
  struct Case {
    Real entered;   // word 177
    bool failed10;  // summary 16 of case 10
    bool marked10;
  };
  for (const Case& c : {Case{1.5f, false, false}, Case{1.5f, true, true}, Case{0.0f, false, true}}) {
    Extra f;
    f.st.calcwork(W::kEnteredThickness) = c.entered;
    uhxQuantities().governingCase = 10.0f;
    if (c.failed10) f.k(E::kCaseFailed, 10) = 1.0f;
    f.report();
    const auto t = f.fields("K_MB0057");
    ASSERT_EQ(t.size(), 75u);
    EXPECT_EQ(t[5 + 1], c.marked10 ? "***" : " ") << c.entered << c.failed10;
    EXPECT_EQ(t[5], " ");
  }
}

TEST(UhxCasesNineToThirteen, CaptionsByPage) {
  for (int rtf : {0, 1}) {
    Extra f;
    f.caption(9, "Start-up case nine");
    f.st.rtfsw = rtf;
    f.report();
    const std::string wide = rtf ? "Start-up case n" : "Start-";
    EXPECT_EQ(f.fields("K_MB0057").at(10), wide);
    EXPECT_EQ(f.fields("K_MB0057").at(11), " ");  // a blank caption: an empty field on page 1
    EXPECT_EQ(f.fields("K_MB0095").at(0), wide);
    EXPECT_EQ(f.fields("K_MB0095").at(1), " ");
    EXPECT_EQ(f.fields("K_MB0096").at(1), wide);
    EXPECT_EQ(f.fields("K_MB0096").at(2), "-");  // and "-" on pages 3 and 4
    EXPECT_EQ(f.fields("K_MB0146").at(1), wide);
    EXPECT_EQ(f.fields("K_MB0146").at(5), "-");
  }
}

TEST(UhxCasesNineToThirteen, JointPageReadsTheJointColumn) {
  Extra f;
  TubjntRecord& j = tubjnt();
  j.JointCode = 6.0f;  // column 7
  for (std::size_t col = 1; col <= 10; ++col)
    for (std::size_t n = 1; n <= 13; ++n) j.CaseLoadTested(col, n) = static_cast<Real>(100 * col + n);
  f.q(Q::kJointLoadFirst, 12) = 321.0f;
  f.report();
  const auto t = f.fields("K_MB0146");
  ASSERT_EQ(t.size(), 32u);
  EXPECT_EQ(t[0], trimmed(kvosLine(1, 20)).substr(0, 40));
  EXPECT_EQ(num(t[7 + 3]), 321.0);              // joint load of case 12
  EXPECT_EQ(num(t[7 + 10 + 1]), 700.0 + 10.0);  // tested allowable of case 10, column 7
}

// ---------------------------------------------------------------------------------------
// The whole report: the pages of the joint and temperature family after the case tables, the
// named arrays after them, then the pages of cases 9-13 and the closing results; every block
// through the program's block files.

TEST(UhxJointPages, OrderOfTheReportAndTheBlockFiles) {
  Extra f;
  tubjnt().PressureMethod = 2;
  uhxTmet()(UhxTmet::kShellFilm) = 100.0f;
  uhxTmet()(UhxTmet::kTubeFilm) = 200.0f;
  FlangedExtensionBlock& b = flangedExtensionBlock();
  b.thicknessMax[0] = 0.5f;
  uhxQuantities().at(Q::kShellPressure, 1, 1, 1, 1) = 150.0f;  // a named array to write
  f.report(true);
  const std::vector<std::string> ids = f.capture.ids();
  const auto pos = [&](const std::string& id) {
    return static_cast<std::size_t>(std::find(ids.begin(), ids.end(), id) - ids.begin());
  };
  const std::vector<std::string> order = {"K_MB0097", "K_MB0151", "K_MB0156", "K_MB0157", "K_MB0001",
                                          "K_MA0001", "K_MA0002", "K_MB0057", "K_MB0095", "K_MB0096",
                                          "K_MB0146"};
  for (std::size_t k = 0; k < order.size(); ++k) {
    ASSERT_LT(pos(order[k]), ids.size()) << order[k];
    if (k > 0) {
      EXPECT_LT(pos(order[k - 1]), pos(order[k])) << order[k];
    }
  }
  EXPECT_EQ(pos("K_MB0146"), ids.size() - 1);
  // The named arrays are written between K_MA0002 and K_MB0057.
  EXPECT_EQ(f.resultsBefore[pos("K_MA0002")], 0u);
  EXPECT_GT(f.resultsBefore[pos("K_MB0057")], 0u);
  const std::string text = test::readFile(f.results);
  EXPECT_EQ(text.find("ArPressCasesSS,0,1"), 0u);

}

TEST(UhxJointPages, BlockFilesTakeEveryValue) {
  for (Real method : {2.0f, 3.0f}) {
    test::UhxBlockFilesRun run;
    ReportFixture& fx = run.fx;
    EngineState& st = run.st;
    I64 status = 0;
    DSKIO(kWrite, kFromCalcwork, kRecordSubRecords, 15, status);
    st.inpval(Inpval::kOperatingDataMode) = 2.0f;
    tubjnt().UhxCaseTable.at(L::kListShellPressure + 4) = 50.0f;
    tubjnt().PressureMethod = static_cast<I64>(method);
    tubjnt().JointCode = 10.0f;
    uhxTmet()(UhxTmet::kShellFilm) = 100.0f;
    uhxTmet()(UhxTmet::kTubeFilm) = 200.0f;
    flangedExtensionBlock().thicknessMax[0] = 0.5f;
    K_UHXRPT("DO ", 11, 0);
    for (const std::string& l : st.traceLog) {
      EXPECT_EQ(l.find("field markers"), std::string::npos) << l;
      EXPECT_EQ(l.find("is not in"), std::string::npos) << l;
      EXPECT_EQ(l.find("asterisks"), std::string::npos) << l;
    }
    const std::string qvo = fx.qvo();
    for (const char* text : {"TUBE-TO-TUBESHEET JOINT LOADS, ASME", "b-1: welded only", "INTERFACE PRESSURE",
                             "FLANGED EXTENSION", "METAL TEMPERATURE: DATA", "METAL TEMPERATURE: RESULTS",
                             "9 TO 13: TUBESHEET STRESSES", "9 TO 13: STRESSES OF TUBES", "9 TO 13: SHELL AXIAL",
                             "9 TO 13: TUBE-TO-TUBESHEET"})
      EXPECT_NE(qvo.find(text), std::string::npos) << text << " " << method;
  }
}

}  // namespace
}  // namespace durno
