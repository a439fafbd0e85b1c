// The external-pressure report K_EPREP and the stiffening-ring page K_RNGREP, checked on the
// value lines the block writer receives: the block chosen by the part type, the fields in
// order, the formula texts and chart names, the dash and marker rules, the page breaks and the
// ring page.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "extpressure/ext_pressure.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/calcwork.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/vocabulary.hpp"
#include "material_fake.hpp"
#include "report/report_file.hpp"
#include "report_fixture.hpp"
#include "shells/component_record.hpp"

namespace durno {
namespace {

using Fields = std::vector<std::string>;
namespace rw = extpress::word;
namespace rg = extpress::ring;

constexpr Real kShell = 1109.0f;
constexpr Real kRing = 1103.0f;
constexpr Real kClad = 1301.0f;

class EpReportJob {
 public:
  EpReportJob() : st(folders.state()) {
    st.jobctl(Jobctl::kRunPhase) = 2.0f;
    units(1);
    materials[kShell].description = "SA-516 70 plate";
    materials[kShell].chartText = "CS-2";
    materials[kRing].description = "SA-36 bar";
    materials[kClad].description = "SA-240 304L cladding";
    kvos(1, 47, "<-- PA BELOW P");
    kvos(1, 75, "DIFF PRESSURE");
    kvos(1, 82, "RING SHORT OF IS AND I'S");
    kvos(1, 109, "TEST OPTION");
    kvos(2, 33, "RING TITLE");
    kvos(3, 19, "N/A");
    kvos(3, 20, "NONE");
    kvos(3, 21, "SPOT                FULL");
  }
  EpReportJob(const EpReportJob&) = delete;
  EpReportJob& operator=(const EpReportJob&) = delete;

  void units(int system) {
    st.jobctl(Jobctl::kUnitSystem) = static_cast<Real>(system);
    st.jobctl(Jobctl::kFactorUnitSystem) = static_cast<Real>(system);
    st.jobctl(Jobctl::kLengthFactor) = system == 1 ? 1.0f : 25.4f;
    RLUNIT(system);
  }
  void kvos(int section, int line, const std::string& text) {
    const VocabularyEntry& e = kVocabularyTable[kKvosEntry];
    const auto at = static_cast<std::size_t>(e.linePosition(section, line));
    auto& area = vocabularyAreas().kvos;
    for (int i = 0; i < e.lineLength(section); ++i)
      area.at(at + static_cast<std::size_t>(i)) = i < static_cast<int>(text.size()) ? text[static_cast<std::size_t>(i)] : ' ';
  }

  Real& comp(std::size_t k) { return st.prtrec(k); }
  Real& w(std::size_t k) { return st.prtrec(Calcwork::kExtPressFirst - 1 + k); }
  Real& ring(std::size_t k) { return st.prtrec(rg::kCalcworkBase + k); }

  // The report as the configuration-12 driver calls it; returns the part counter after it.
  I64 report(I64 component = 1, I64 counter = 1, std::string_view mode = "DO ", const std::string& title = "TEST PART") {
    Text<24> t(title);
    K_EPREP(mode, component, counter, 2, t.view());
    return counter;
  }

  int pageBreaks() const {
    if (!std::filesystem::exists(folders.qvoPath())) return 0;
    int n = 0;
    for (const std::string& line : folders.qvoLines()) n += line == kPageBreakLine ? 1 : 0;
    return n;
  }
  const test::CapturedBlock& only() const {
    EXPECT_EQ(blocks.size(), 1u);
    static const test::CapturedBlock none;
    return blocks.empty() ? none : blocks.front();
  }
  std::vector<std::string> ids() const {
    std::vector<std::string> out;
    for (const auto& b : blocks) out.push_back(b.id);
    return out;
  }

  test::ReportFixture folders;
  EngineState& st;
  test::MaterialFake materials;
  test::BlockCapture capture{[this](test::CapturedBlock& b) { b.pageBreaksBefore = pageBreaks(); }};
  std::vector<test::CapturedBlock>& blocks = capture.blocks;
};

// A thin cylinder as the sample job designs it: Do 48 in, t 0.375 in, c 0.125 in, 15 psi at
// 300 F, L 60 in. By hand: net t = 0.375 - 0.125 = 0.25; L/Do = 60/48 = 1.25; Do/t = 48/0.25
// = 192 (10 or more: the thin rule); with B = 4000 psi, Pa = 4 B/(3 Do/t) = 16000/576 =
// 27.78 psi, above P.
void thinCylinder(EpReportJob& j) {
  j.comp(rec::kPartType) = 0.0f;
  j.w(1) = 1.0f;
  j.w(3) = 0.375f;
  j.w(4) = 48.0f;
  j.w(rw::kLengthUsed) = 60.0f;
  j.w(rw::kExternalPressure) = -15.0f;  // the sign is not printed
  j.w(rw::kDesignTemperature) = 300.0f;
  j.w(rw::kMaterial) = kShell;
  j.w(11) = 0.125f;
  j.w(rw::kNetThickness) = 0.25f;
  j.w(rw::kLOverDo) = 1.25f;
  j.w(rw::kDoOverT) = 192.0f;
  j.w(rw::kFactorA) = 0.0003f;
  j.w(rw::kFactorB) = 4000.0f;
  j.w(rw::kModulus) = 2.83e7f;
  j.w(rw::kAllowable) = 27.78f;
  j.w(rw::kLongestLength) = 149.0f;
  j.w(rw::kChartNumber) = 1.0f;
  j.w(rw::kCurveNumber) = 2.0f;
  j.w(rw::kDesignedNet) = 0.23f;
}

Fields thinCylinderFields() {
  return {" ",        "SA-516 70 plate", "15 psi", "300 F",        "0.125 in",   "0 in",       "N/A",
          "0 in",     "48 in",           "60 in",  "-",            " ",          "149.0 in",   "0.375 in",  // no test option
          "0.25 in",  "1.25",            "192.0",  "-",            "28300000 psi", "SII-D-FigG", "0.0003",
          "CS-2",     "4000",            "4*B / (3*Dot)", "27.78 psi", "15 psi", " ",          "0.23 in"};
}

TEST(EpReportTest, ThinCylinderFillsItsBlockFieldByField) {
  EpReportJob j;
  thinCylinder(j);
  EXPECT_EQ(j.report(), 1);  // the counter comes back unchanged
  const test::CapturedBlock& b = j.only();
  EXPECT_EQ(b.mode, "DO ");
  EXPECT_EQ(b.id, "K_AC0002");
  EXPECT_EQ(b.fields, thinCylinderFields());
  EXPECT_EQ(b.pageBreaksBefore, 1);  // odd part counter
  // The base material's description is back in MATPROP after the chart-name look-ups.
  EXPECT_EQ(j.st.matprop.description.str(), "SA-516 70 plate");
}

// The field count of each block as its page template takes it (an A-aligned value with its
// label is one field, a dash one field).
TEST(EpReportTest, EveryPartTypeHasItsBlockAndFieldCount) {
  struct Case {
    Real partType;
    bool clad;
    const char* id;
    std::size_t fields;
  };
  const Case cases[] = {
      {0, false, "K_AC0002", 28}, {0, true, "K_AC0107", 27}, {2, false, "K_AC0004", 26}, {2, true, "K_AC0108", 28},
      {3, false, "K_AC0006", 26}, {3, true, "K_AC0109", 28}, {4, false, "K_AC0160", 16}, {4, true, "K_AC0160", 16},
      {5, false, "K_AC0011", 23}, {5, true, "K_AC0110", 24}, {7, false, "K_AC0011", 23}, {7, true, "K_AC0110", 24},
      {6, false, "K_AC0008", 33}, {6, true, "K_AC0008", 33}, {8, false, "K_AC0008", 33},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id) + (c.clad ? " clad" : ""));
    EpReportJob j;
    thinCylinder(j);
    j.comp(rec::kPartType) = c.partType;
    if (c.clad) j.st.cmptab(1, Cmptab::kCladMaterial) = kClad;
    j.report();
    EXPECT_EQ(j.only().id, c.id);
    EXPECT_EQ(j.only().fields.size(), c.fields);
  }
}

TEST(EpReportTest, PartTypeOneAndUnknownTypesPrintNothingNotEvenTheRings) {
  for (Real type : {1.0f, 9.0f, -1.0f, std::numeric_limits<Real>::quiet_NaN()}) {
    SCOPED_TRACE(type);
    EpReportJob j;
    thinCylinder(j);
    j.comp(rec::kPartType) = type;
    j.ring(rg::kRingCount) = 9.0f;
    EXPECT_EQ(j.report(), 1);
    EXPECT_TRUE(j.blocks.empty());
  }
}

// The clad layout is only for components 1-200 with a cladding material, not 38, not the
// nozzles 61-70; it prints the base description, then the cladding material's.
TEST(EpReportTest, CladVariantChoiceAndItsTwoDescriptions) {
  const std::map<I64, const char*> want = {{1, "K_AC0107"}, {200, "K_AC0107"}, {38, "K_AC0002"}, {61, "K_AC0002"},
                                           {70, "K_AC0002"}, {71, "K_AC0107"}, {0, "K_AC0002"}, {201, "K_AC0002"}};
  for (const auto& [component, id] : want) {
    SCOPED_TRACE(component);
    EpReportJob j;
    thinCylinder(j);
    j.st.cmptab(component, Cmptab::kCladMaterial) = kClad;
    j.report(component);
    EXPECT_EQ(j.only().id, id);
  }
  EpReportJob j;
  thinCylinder(j);
  j.st.cmptab(1, Cmptab::kCladMaterial) = kClad;
  j.w(rw::kCladDeduction) = 0.0625f;
  j.report();
  const Fields& f = j.only().fields;
  ASSERT_EQ(f.size(), 27u);
  EXPECT_EQ(Fields(f.begin(), f.begin() + 3), (Fields{"TEST PART", "SA-516 70 plate", "SA-240 304L cladding"}));
  EXPECT_EQ(f[11], "0.0625 in");  // the cladding deduction after the design length
  EXPECT_EQ(j.st.matprop.description.str(), "SA-240 304L cladding");
}

TEST(EpReportTest, CylinderFirstFieldJointWordTestOptionAndMarker) {
  {  // component 38 designed for the pressure difference: its word first, "-" for the joint
    EpReportJob j;
    thinCylinder(j);
    j.st.inpval(Inpval::kDifferentialPressureOption) = 2.0f;
    j.report(38);
    EXPECT_EQ(j.only().fields[0], "DIFF");
    EXPECT_EQ(j.only().fields[6], "-");
  }
  {  // item 101 = 2 on another component: a blank first field; spot radiography: "SPOT"
    EpReportJob j;
    thinCylinder(j);
    j.st.inpval(Inpval::kDifferentialPressureOption) = 2.0f;
    j.comp(rec::kRadiographyCode) = 2.0f;
    j.report(1);
    EXPECT_EQ(j.only().fields[0], " ");
    EXPECT_EQ(j.only().fields[6], "SPOT");
  }
  {  // the test option: its word and f, with the formula of the factor f
    EpReportJob j;
    thinCylinder(j);
    j.st.inpval(Inpval::kExternalTestOption) = 2.0f;
    j.st.inpval(Inpval::kExternalTestFactor) = 85.0f;
    j.report();
    const Fields& f = j.only().fields;
    EXPECT_EQ(f[10], "TEST");
    EXPECT_EQ(f[11], "0.85");
    EXPECT_EQ(f[23], "4*2*B*f/ (3*Dot)");
  }
  // The marker when Pa (word 27) is below P; Pa equal to P is a blank.
  for (Real pa : {14.99f, 15.0f, 27.78f}) {
    SCOPED_TRACE(pa);
    EpReportJob j;
    thinCylinder(j);
    j.w(rw::kAllowable) = pa;
    j.report();
    EXPECT_EQ(j.only().fields[26], pa < 15.0f ? "<--" : " ");
  }
  {  // a thick wall (word 62 above 0) prints S2 with its label in place of the dash
    EpReportJob j;
    thinCylinder(j);
    j.w(rw::kLastStressLimit) = 33600.0f;
    j.report();
    EXPECT_EQ(j.only().fields[17], "33600 psi");
    EXPECT_EQ(j.only().fields.size(), 28u);
  }
}

// The factor f of the test option: a fraction, or a percentage, never above 1.
TEST(EpReportTest, FactorOfTheTestOption) {
  const std::map<Real, std::string> want = {{85.0f, "0.85"}, {0.85f, "0.85"}, {150.0f, "1"}, {0.0f, "1"}};
  for (const auto& [item, f] : want) {
    SCOPED_TRACE(item);
    EpReportJob j;
    thinCylinder(j);
    j.st.inpval(Inpval::kExternalTestOption) = 2.0f;
    j.st.inpval(Inpval::kExternalTestFactor) = item;
    j.report();
    EXPECT_EQ(j.only().fields[11], f);
  }
}

TEST(EpReportTest, FormulaTextsOfCylindersAndHeads) {
  struct Case {
    Real partType, dot, b, testMode;
    bool rtf;
    std::size_t aField, paField;
    const char* a;
    const char* pa;
  };
  // Cylinder fields 20 (A) and 24 (Pa); ellipsoidal 22 (Pa); dished cover 19 (Pa).
  const Case cases[] = {
      {0, 3.9f, 4000, 0, false, 19, 23, "1.1/Dot**2", "B*((2.167/Dot)-0.0833)"},
      {0, 4.0f, 0, 0, false, 19, 23, "SII-D-FigG", "(2*SE/Dot)*(1-1/Dot)"},
      {0, 9.99f, 4000, 2, false, 19, 23, "SII-D-FigG", "B*((2.167/Dot)-0.0833)"},
      {0, 10.0f, 0, 0, false, 19, 23, "SII-D-FigG", "2*A*ME / (3*Dot)"},
      {0, 10.0f, 0, 2, false, 19, 23, "SII-D-FigG", "2*A*ME / (3*Dot)"},
      {0, 192, 4000, 0, true, 19, 23, "SII-D-FigG", "EQUATION00044"},
      {0, 3.0f, 4000, 0, true, 19, 23, "EQUATION00047", "EQUATION00051"},
      {0, 192, 4000, 2, true, 19, 23, "SII-D-FigG", "EQUATION00045"},
      {2, 192, 0, 0, false, 0, 21, "TEST PART", "0.063*ME / Rot**2"},
      {2, 192, 4000, 2, false, 0, 21, "TEST PART", "B / Rot"},
      {3, 192, 4000, 0, true, 0, 21, "TEST PART", "EQUATION00048"},
      {5, 192, 4000, 2, false, 1, 18, "SA-516 70 plate", "2*B*f / Rot"},
      {7, 192, 4000, 0, false, 1, 18, "SA-516 70 plate", "B / Rot"},
      {7, 192, 0, 2, true, 1, 18, "SA-516 70 plate", "EQUATION00050"},
      {5, 192, 4000, 2, true, 1, 18, "SA-516 70 plate", "EQUATION00049"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.partType) + " " + std::to_string(c.dot) + " " + std::to_string(c.b));
    EpReportJob j;
    thinCylinder(j);
    j.st.rtfsw = c.rtf ? 1 : 0;
    j.comp(rec::kPartType) = c.partType;
    j.w(rw::kDoOverT) = c.dot;
    j.w(rw::kFactorB) = c.b;
    j.st.inpval(Inpval::kExternalTestOption) = c.testMode;
    j.report();
    const Fields& f = j.only().fields;
    ASSERT_GT(f.size(), c.paField);
    EXPECT_EQ(f[c.aField], c.a);
    EXPECT_EQ(f[c.paField], c.pa);
  }
}

TEST(EpReportTest, ChartNames) {
  struct Case {
    Real chart, curve, word18, temperature;
    std::string materialText;
    const char* name;
  };
  const Case cases[] = {
      {1, 2, 0, 300, "", "CS-2"},
      {1, 4, 0, 300, "", "CS-4 Cl 1"},
      {1, 10, 0, 300, "", "CS-4 Cl 2"},
      {1, 3, 0, 700, "", "CS-3"},          // a record curve 3 prints CS-3 at any temperature
      {3, 11, 0, 300, "", "NFC-3"},
      {3, 48, 0, 300, "", "NFC-6"},
      {2, 5, 0, 300, "", "HA-5"},
      {4, 2, 0, 300, "", "HT-2"},
      {3, 3, 0, 300, "NFN-21", "NFN-21"},        // a blank entry: the material's text
      {1, 7, 0, 300, "CS-2", "CS-2"},      // beyond the table
      {1, 0, 102, 300, "CS-1", "CS-1"},    // curve 0 takes word 18 (102): no entry
      {1, 0, 2, 300, "CS-1", "CS-2"},      // word 18 of 2 is a curve of the table
      {5, 1, 0, 300, "CS-3", "CS-3"},      // chart 5 has no table
      {5, 1, 0, 300.5f, "CS-3", "CS-2"},   // the material's CS-3 above 300
      {6, 1, 0, 300, "", ""},                             // no text at all: a blank name
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.chart) + "/" + std::to_string(c.curve) + " " + c.materialText);
    EpReportJob j;
    thinCylinder(j);
    j.w(rw::kChartNumber) = c.chart;
    j.w(rw::kCurveNumber) = c.curve;
    j.w(rw::kDesignTemperature) = c.temperature;
    j.materials[kShell].chartText = c.materialText;
    j.materials.onCall = [&](const test::PropCall& call, Real&) {
      if (call.code == 3) j.st.matprop.value(18) = c.word18;
    };
    j.report();
    EXPECT_EQ(j.only().fields[21], c.name[0] ? c.name : " ");
    EXPECT_EQ(j.only().fields[1], "SA-516 70 plate");  // the description survives the look-up
  }
}

// A cone of DL 60 in and Ds 36 in at 30 degrees.
void cone(EpReportJob& j) {
  thinCylinder(j);
  j.comp(rec::kPartType) = 6.0f;
  j.w(4) = 0.0f;
  j.w(5) = 36.0f;
  j.w(6) = 60.0f;
  j.w(rw::kConeEffectiveThickness) = 0.2165f;
  j.w(rw::kConeEquivalentLength) = 40.0f;
  j.w(rw::kConeDlOverTe) = 277.1f;
}

TEST(EpReportTest, ConeWithoutKnuckleAndFlareDashesItsRadii) {
  EpReportJob j;
  cone(j);
  coneReport().w = {0, 0, 60.0f, 0, 0, 0, 0};  // Lc: the design length, in inches
  j.report();
  const Fields& f = j.only().fields;
  ASSERT_EQ(f.size(), 33u);
  EXPECT_EQ(f[7], "60 in");    // DL from word 6 (word 4 is 0)
  EXPECT_EQ(f[8], "36 in");    // Ds from word 5
  EXPECT_EQ(f[9], "-");        // DLs
  EXPECT_EQ(f[10], "-");       // DSs
  EXPECT_EQ(f[16], "60 in");   // Lc
  EXPECT_EQ(f[18], "(L/2)*(1+Ds/DL)");
  EXPECT_EQ(f[20], "-");       // r1
  EXPECT_EQ(f[21], "-");       // r2
  EXPECT_EQ(f[22], "277.1");   // DL/te, a ratio without a unit
}

// With both radii of 1.5 in: d = 1.5 (1 - cos 30) = 0.2009619 in, DL = 60 - 2d = 59.598076,
// Ds = 36 + 2d = 36.401924, Lc = 60 - 1.5 - 1.5 = 57 in. In SI the record holds millimetres
// and CONEREP inches: DL = 59.598076 x 25.4 = 1513.8 mm, Ds = 924.6 mm, Lc = 1447.8 mm,
// r = 38.1 mm.
TEST(EpReportTest, ConeWithBothRadiiPrintsTheConeValuesInTheJobsUnit) {
  const Real d = 1.5f * (1.0f - std::cos(30.0f * 3.14159265f / 180.0f));
  for (int system : {1, 2}) {
    SCOPED_TRACE(system);
    EpReportJob j;
    j.units(system);
    cone(j);
    j.st.inpval(Inpval::kConeEndOption) = 3.0f;
    coneReport().w = {1.5f, 1.5f, 57.0f, 60.0f - 2 * d, 36.0f + 2 * d, 60.0f, 36.0f};
    j.report();
    const Fields& f = j.only().fields;
    ASSERT_EQ(f.size(), 33u);
    if (system == 1) {
      EXPECT_EQ(Fields({f[7], f[8], f[9], f[10], f[16], f[20], f[21]}),
                (Fields{"59.5981 in", "36.4019 in", "60 in", "36 in", "57 in", "1.5 in", "1.5 in"}));
    } else {
      EXPECT_EQ(Fields({f[7], f[8], f[9], f[10], f[16], f[20], f[21]}),
                (Fields{"1513.8 mm", "924.6 mm", "1524 mm", "914.4 mm", "1447.8 mm", "38.1 mm", "38.1 mm"}));
    }
    EXPECT_EQ(f[18], "(r1+r2*(DSs/DLs))*sin(alpha)+(Lc/2)*((DL+DS)/DLs)");
  }
}

TEST(EpReportTest, ConeLengthTextByTheEndOption) {
  const std::map<Real, std::string> want = {{0.0f, "(L/2)*(1+Ds/DL)"},
                                            {1.0f, "r1*sin(alpha)+(Lc/2)*((DL+Ds)/DLs)"},
                                            {2.0f, "r2*(DSs/DL)*sin(alpha)+(Lc/2)*((DL+Ds)/DL)"},
                                            {4.0f, "(L/2)*(1+Ds/DL)"}};
  for (const auto& [option, text] : want) {
    EpReportJob j;
    cone(j);
    j.st.inpval(Inpval::kConeEndOption) = option;
    j.report();
    EXPECT_EQ(j.only().fields[18], text);
  }
  EpReportJob j;
  cone(j);
  j.st.rtfsw = 1;
  j.st.inpval(Inpval::kConeEndOption) = 2.0f;
  j.report();
  EXPECT_EQ(j.only().fields[18], "EQUATION00055");
  EXPECT_EQ(j.only().fields[24], "SII-D-FigG");  // DL/te of 277 takes the chart, no id
}

// The ellipsoidal head's marker compares in the stress unit: Pa (word 27) when above 0, else
// the governing allowable (word 45), which the design holds in the pressure unit. In SI,
// word 45 = 1.2 bar = 0.12 N/mm2, below P = 0.1379 N/mm2 (20 psi): the marker. Compared
// unconverted (1.2 against 0.1379) it would pass.
TEST(EpReportTest, EllipsoidalHeadMarkerComparesInOneUnit) {
  struct Case {
    int system;
    Real pa, governing, p;
    bool marked;
  };
  const Case cases[] = {
      {1, 0, 14.0f, 15.0f, true},      {1, 0, 15.0f, 15.0f, false}, {1, 0, 0.0f, 15.0f, false},
      {1, 16.0f, 10.0f, 15.0f, false}, {1, 14.0f, 20.0f, 15.0f, true},
      {2, 0, 1.2f, 0.1379f, true},     {2, 0, 1.5f, 0.1379f, false},
      {3, 0, 1.2f, 0.0141f, true},     {3, 0, 1.5f, 0.0141f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.system) + " " + std::to_string(c.governing));
    EpReportJob j;
    j.units(c.system);
    thinCylinder(j);
    j.comp(rec::kPartType) = 2.0f;
    j.w(rw::kExternalPressure) = c.p;
    j.w(rw::kAllowable) = c.pa;
    j.w(rw::kGoverning) = c.governing;
    j.report();
    EXPECT_EQ(j.only().fields[24], c.marked ? "<--" : " ");
  }
}

TEST(EpReportTest, FlatHeadPagePrintsPAndTheTemperatureAlsoUnderDivision2) {
  for (Real division : {1.0f, 2.0f}) {
    EpReportJob j;
    thinCylinder(j);
    j.st.inpval(Inpval::kDivisionRules) = division;
    j.comp(rec::kPartType) = 4.0f;
    j.comp(rec::kRadiographyCode) = 2.0f;  // section 3 entry 21: characters 21-24 "FULL"
    j.comp(rec::kJointEfficiency) = 0.85f;
    j.comp(rec::kThickness) = 1.5f;
    j.comp(rec::kSecondJointEfficiency) = 1.0f;
    j.report();
    const Fields& f = j.only().fields;
    EXPECT_EQ(j.only().id, "K_AC0160");
    EXPECT_EQ(Fields(f.begin(), f.begin() + 6), (Fields{"TEST PART", "SA-516 70 plate", "15 psi", "300 F", "FULL", "0.85"}));
    EXPECT_EQ(f[13], "1.5 in");
    EXPECT_EQ(f[14], "1");  // E2 of a head, without a unit
  }
}

TEST(EpReportTest, Division2HandsTheOtherPartsToItsPages) {
  EpReportJob j;
  thinCylinder(j);
  j.st.inpval(Inpval::kDivisionRules) = 2.0f;
  j.ring(rg::kRingCount) = 3.0f;
  j.report();
  // The Division 2 pages in place of the chart-method block, the rings still.
  EXPECT_EQ(j.ids(), (std::vector<std::string>{"K_NP0034", "K_NP0035", "K_NP0036", "K_AC0067"}));
}

// The Division 2 pages: a cylinder whose buckling design left its quantities in PRTREC
// (Do 48, t 0.375, L 120 in: Mx 40, limit 191.3, Ch 0.02261, Fhe 8196, Fic = Fhe, FS 2.0).
void div2Cylinder(EpReportJob& j) {
  namespace dv = Calcwork::Div2;
  thinCylinder(j);
  j.st.inpval(Inpval::kDivisionRules) = 2.0f;
  j.st.inpval(Inpval::kDiv2EditionTitle) = 2.0f;
  j.kvos(1, 118, "DIV 2 EDITION 2");
  j.comp(dv::kModulus) = 29.0e6f;
  j.comp(dv::kYield) = 38000.0f;
  j.comp(dv::kRadius) = 24.0f;
  j.comp(dv::kSlenderness) = 40.0f;
  j.comp(dv::kSlendernessLimit) = 191.3f;
  j.comp(dv::kCh) = 0.02261f;
  j.comp(dv::kFhe) = 8196.0f;
  j.comp(dv::kFheOverSy) = 0.2157f;
  j.comp(dv::kFic) = 8196.0f;
  j.comp(dv::kDesignFactor) = 2.0f;
  j.comp(dv::kFha) = 4098.0f;
  j.w(rw::kAllowable) = 64.02f;
}

const test::CapturedBlock& block(const EpReportJob& j, std::string_view id) {
  for (const auto& b : j.blocks)
    if (b.id == id) return b;
  ADD_FAILURE() << "no block " << id;
  static const test::CapturedBlock none;
  return none;
}

TEST(EpDiv2PagesTest, CylinderPages) {
  EpReportJob j;
  div2Cylinder(j);
  j.report();
  EXPECT_EQ(j.ids(), (std::vector<std::string>{"K_NP0034", "K_NP0035", "K_NP0036"}));
  const Fields& data = block(j, "K_NP0034").fields;
  ASSERT_EQ(data.size(), 17u);
  EXPECT_EQ(data[0], "DIV 2 EDITION 2");
  EXPECT_EQ(data[1], " ");
  EXPECT_EQ(data[2], "15 psi");
  EXPECT_EQ(data[6], "N/A");
  EXPECT_EQ(data[16], " ");  // Pa above P: no warning
  const Fields& slender = block(j, "K_NP0035").fields;
  ASSERT_EQ(slender.size(), 8u);
  EXPECT_EQ(slender[2], "1.12*Mx**(-1.058)");
  EXPECT_EQ(slender[4], "(4.4.22)");
  EXPECT_EQ(slender[5], "13 < Mx < 2*(Do/t)**0.94");
  EXPECT_EQ(slender[6].substr(0, 16), "2*(Do/t)**0.94 =");
  const Fields& stress = block(j, "K_NP0036").fields;
  ASSERT_EQ(stress.size(), 12u);
  EXPECT_EQ((Fields{stress[1], stress[3], stress[4], stress[5], stress[6], stress[8]}),
            (Fields{"Fhe", "(4.4.27)", "Fhe/Sy <= 0.552", "2.0", "Fic <= 0.55*Sy", "(4.4.1)"}));
  EXPECT_EQ(stress[10], " ");
}

// The Ch texts by band; the limit line only in the first two. Mx 12.80 above a limit of 12.46
// but not above 13 takes 4.4.23 and still prints the limit line.
TEST(EpDiv2PagesTest, ChBandsAndTheLimitLine) {
  struct Case {
    Real mx, limit;
    std::string text, eq;
    bool limitLine;
  };
  for (const Case& c : {Case{300.0f, 200.0f, "0.55*t/Do", "(4.4.21)", true},
                        Case{40.0f, 191.3f, "1.12*Mx**(-1.058)", "(4.4.22)", true},
                        Case{12.80f, 12.46f, "0.92/(Mx-0.579)", "(4.4.23)", true},
                        Case{5.0f, 100.0f, "0.92/(Mx-0.579)", "(4.4.23)", false},
                        Case{1.5f, 100.0f, "1.0", "(4.4.24)", false}}) {
    EpReportJob j;
    div2Cylinder(j);
    j.comp(Calcwork::Div2::kSlenderness) = c.mx;
    j.comp(Calcwork::Div2::kSlendernessLimit) = c.limit;
    j.report();
    const Fields& f = block(j, "K_NP0035").fields;
    ASSERT_EQ(f.size(), 8u);
    EXPECT_EQ(f[2], c.text) << c.mx;
    EXPECT_EQ(f[4], c.eq) << c.mx;
    EXPECT_EQ(f[6] != " ", c.limitLine) << c.mx;
    EXPECT_EQ(f[7] != " ", c.limitLine) << c.mx;
  }
}

// Fic bands of a cylinder and of a formed head at their edges, and the design factor texts.
TEST(EpDiv2PagesTest, FicAndDesignFactorTexts) {
  struct Case {
    I64 component;
    Real partType, ratio, fic;
    std::string ficText, ficEq, fsText, fsEq;
  };
  const Real sy = 38000.0f;
  for (const Case& c : {Case{1, 0, 2.439f, sy, "Sy", "(4.4.25)", "1.667", "(4.4.3)"},
                        Case{1, 0, 0.552f, 0.55f * sy, "Fhe", "(4.4.27)", "2.0", "(4.4.1)"},
                        Case{1, 0, 1.0f, 0.8f * sy, "0.7*Sy*(Fhe/Sy)**0.4", "(4.4.26)", "2.407-0.741*(Fic/Sy)", "(4.4.2)"},
                        Case{5, 7, 6.25f, sy, "Sy", "(4.4.54)", "1.667", "(4.4.3)"},
                        Case{5, 7, 1.908f, 0.78f * sy, "1.31*Sy/(1.15+Sy/Fhe)", "(4.4.55)", "2.407-0.741*(Fic/Sy)",
                             "(4.4.2)"},
                        Case{5, 7, 1.6f, 0.74f * sy, "0.18*Fhe+0.45*Sy", "(4.4.56)", "2.407-0.741*(Fic/Sy)", "(4.4.2)"},
                        Case{5, 7, 0.55f, 0.55f * sy, "Fhe", "(4.4.57)", "2.0", "(4.4.1)"}}) {
    EpReportJob j;
    div2Cylinder(j);
    j.comp(rec::kPartType) = c.partType;
    j.comp(Calcwork::Div2::kFheOverSy) = c.ratio;
    j.comp(Calcwork::Div2::kFic) = c.fic;
    j.report(c.component);
    const bool head = c.component == 5;
    const Fields& f = block(j, head ? "K_NP0044" : "K_NP0036").fields;
    const std::size_t at = head ? 2 : 1;  // the Fic text
    ASSERT_EQ(f.size(), head ? 17u : 12u);
    EXPECT_EQ(f[at], c.ficText) << c.ratio;
    EXPECT_EQ(f[at + 2], c.ficEq) << c.ratio;
    EXPECT_EQ(f[at + 4], c.fsText) << c.ratio;
    EXPECT_EQ(f[at + 7], c.fsEq) << c.ratio;
    if (head) {
      EXPECT_EQ((Fields{f[10], f[12], f[14], f[16]}), (Fields{"2*Fha*(t/Ro)", "(4.4.58)", "Fic/FS", "(4.4.59)"}));
    }
  }
}

// Pa below P warns in the data and the stress block; at equality there is no warning.
TEST(EpDiv2PagesTest, WarningBelowTheDesignPressureOnly) {
  for (Real pa : {14.99f, 15.0f}) {
    EpReportJob j;
    div2Cylinder(j);
    j.w(rw::kAllowable) = pa;
    j.report();
    const std::string expect = pa < 15.0f ? "<-- PA BELOW P" : " ";
    EXPECT_EQ(block(j, "K_NP0034").fields.at(16), expect);
    EXPECT_EQ(block(j, "K_NP0036").fields.at(10), expect);
  }
}

// A dished cover as component 6 prints R and its stresses from the record words 54 and 30-34;
// a head without E and Sy in the Division 2 words prints those of words 28 and 29.
TEST(EpDiv2PagesTest, HeadPagesAndTheDishedCover) {
  namespace dv = Calcwork::Div2;
  EpReportJob j;
  div2Cylinder(j);
  j.comp(rec::kPartType) = 5.0f;
  j.st.cmptab(6, Cmptab::kPartType) = 5.0f;
  j.comp(dv::kModulus) = 0.0f;
  j.comp(dv::kYield) = 0.0f;
  j.w(rw::kFirstAllowable) = 27.0e6f;
  j.w(rw::kSecondAllowable) = 36000.0f;
  j.w(rw::kCrownRadius) = 75.0f;
  j.w(rw::kAlwaysZero) = 7250.0f;
  j.w(rw::kConeEffectiveThickness) = 0.2f;
  j.w(rw::kConeEquivalentLength) = 7250.0f;
  j.w(rw::kConeLeOverDl) = 2.0f;
  j.w(rw::kConeDlOverTe) = 3625.0f;
  j.report(6);
  EXPECT_EQ(j.ids(), (std::vector<std::string>{"K_NP0043", "K_NP0044"}));
  const Fields& data = block(j, "K_NP0043").fields;
  ASSERT_EQ(data.size(), 17u);
  EXPECT_EQ(data[8].substr(0, 2), "75");
  EXPECT_EQ(data[12].substr(0, 5), "36000");
  const Fields& stress = block(j, "K_NP0044").fields;
  ASSERT_EQ(stress.size(), 17u);
  EXPECT_EQ(stress[0].substr(0, 4), "7250");
  EXPECT_EQ(stress[2], "Fhe");
  EXPECT_EQ(stress[15].substr(0, 4), "3625");
}

// The cone: its equivalent geometry first, with the entered angle, then the cylinder pages; a
// nozzle gets no page. With the formatted-report switch the texts go as equation ids.
TEST(EpDiv2PagesTest, ConeNozzleAndEquationIds) {
  {
    EpReportJob j;
    div2Cylinder(j);
    j.comp(rec::kPartType) = 6.0f;
    j.st.cmptab(126, Cmptab::kConeHalfApexAngle) = 0.0f;
    j.comp(Calcwork::Div2::kConeDiameter) = 50.6f;
    j.report(126);
    EXPECT_EQ(j.ids(), (std::vector<std::string>{"K_NP0072", "K_NP0034", "K_NP0035", "K_NP0036"}));
    const Fields& geo = block(j, "K_NP0072").fields;
    ASSERT_EQ(geo.size(), 7u);
    EXPECT_EQ(geo[1], "0");
    EXPECT_EQ(geo[5].substr(0, 4), "50.6");
    EXPECT_EQ(block(j, "K_NP0036").fields.at(1), "Fhe");
  }
  {
    EpReportJob j;
    div2Cylinder(j);
    j.report(61);
    EXPECT_TRUE(j.ids().empty());
  }
  {
    EpReportJob j;
    div2Cylinder(j);
    j.st.rtfsw = 1;
    j.comp(Calcwork::Div2::kSlenderness) = 1.0f;
    j.report();
    const Fields& f = block(j, "K_NP0035").fields;
    EXPECT_EQ((Fields{f[2], f[5]}), (Fields{"1.0", "EQUATION00064"}));
    EXPECT_EQ(block(j, "K_NP0036").fields.at(1), "EQUATION00069");
  }
}

TEST(EpReportTest, PageBreaksAndTheRingReport) {
  struct Case {
    I64 component, counter;
    std::string mode;
    Real rings;
    std::vector<std::string> ids;
    int breaks;
  };
  const Case cases[] = {
      {1, 1, "DO ", 9, {"K_AC0002", "K_AC0067"}, 2},  // a page before the part and one for the rings
      {1, 2, "DO ", 9, {"K_AC0002", "K_AC0067"}, 1},  // even: none before the part
      {127, 1, "DO ", 9, {"K_AC0002", "K_AC0067"}, 2},
      {1, 1, "PFU", 9, {"K_AC0002", "K_AC0067"}, 0},  // handed over, nothing printed
      {0, 5, "DO ", 9, {"K_AC0002"}, 1},              // the floating-head cover: no rings
      {2, 1, "DO ", 9, {"K_AC0002"}, 1},
      {1, 1, "DO ", 0, {"K_AC0002"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.component) + " " + std::to_string(c.counter) + " " + c.mode);
    EpReportJob j;
    thinCylinder(j);
    j.ring(rg::kRingCount) = c.rings;
    j.ring(rg::kMaterial) = kRing;
    EXPECT_EQ(j.report(c.component, c.counter, c.mode), c.counter);
    EXPECT_EQ(j.ids(), c.ids);
    EXPECT_EQ(j.pageBreaks(), c.breaks);
    for (const auto& b : j.blocks) EXPECT_EQ(b.mode, c.mode);
  }
}

// A block writer that answers with the status 3 or 7 stops the ring page; any other goes on.
TEST(EpReportTest, WriterStatusThreeOrSevenSkipsTheRingPage) {
  for (char status : {'3', '7', 'S', ' '}) {
    SCOPED_TRACE(status);
    EpReportJob j;
    thinCylinder(j);
    j.ring(rg::kRingCount) = 9.0f;
    std::vector<std::string> ids;
    setBlockWriterFixture([&](const char*, const char* id, std::span<const char>, std::span<const char>,
                              std::span<char> out) {
      ids.emplace_back(id);
      if (!out.empty()) out[0] = status;
    });
    j.report();
    EXPECT_EQ(ids.size(), status == '3' || status == '7' ? 1u : 2u);
  }
}

// A record that the floating-head design has not filled: zeros, a blank description, no NaN.
TEST(EpReportTest, AnEmptyRecordPrintsZerosAndABlankDescription) {
  EpReportJob j;
  j.w(rw::kLengthUsed) = std::numeric_limits<Real>::infinity();
  j.report(0, 5);
  const Fields& f = j.only().fields;
  ASSERT_EQ(f.size(), 28u);
  EXPECT_EQ(f[1], " ");
  EXPECT_EQ(f[2], "0 psi");
  EXPECT_EQ(f[9], "0 in");  // a word that is not a number prints 0
  for (const std::string& s : f) {
    EXPECT_EQ(s.find("nan"), std::string::npos) << s;
    EXPECT_EQ(s.find("inf"), std::string::npos) << s;
  }
}

// The ring of the sample job (Do 48 in, Ls 60 in, t 0.25 in, bar 0.375 x 3 in, P 15 psi) by
// hand: As = 1.125 in2; B = 0.75 x 15 x 48/(0.25 + 1.125/60) = 540/0.26875 = 2009.302 psi;
// with A = 0.000142, Is = 48^2 x 60 x 0.26875 x 0.000142/14 = 0.377 in4, I's = Is x 14/10.9
// = 0.484 in4; bar I = 0.375 x 27/12 = 0.844 in4 meets Is.
void sampleRing(EpReportJob& j) {
  j.ring(rg::kMaterial) = kRing;
  j.ring(rg::kShellDiameter) = 48.0f;
  j.ring(rg::kSpacing) = 60.0f;
  j.ring(rg::kSpacingUsed) = 60.0f;
  j.ring(rg::kRingCount) = 9.0f;
  j.ring(rg::kBarWidth) = 0.375f;
  j.ring(rg::kBarHeight) = 3.0f;
  j.ring(rg::kBarArea) = 1.125f;
  j.ring(rg::kShellThickness) = 0.25f;
  j.ring(rg::kPressure) = 15.0f;
  j.ring(rg::kTemperature) = 300.0f;
  j.ring(rg::kFactorA) = 0.000142f;
  j.ring(rg::kFactorB) = 2009.302f;
  j.ring(rg::kRequiredRing) = 0.377f;
  j.ring(rg::kRequiredCombined) = 0.484f;
  j.ring(rg::kEffectiveWidth) = 3.8105f;
  j.ring(rg::kBarInertia) = 0.844f;
  j.ring(rg::kStripInertia) = 0.005f;
  j.ring(rg::kCentroid) = 1.0049f;
  j.ring(rg::kCombinedInertia) = 2.211f;
  j.ring(rg::kNetThickness) = 0.25f;
}

TEST(RingReportTest, SampleRingPage) {
  EpReportJob j;
  sampleRing(j);
  K_RNGREP("DO ", 2, 2);
  const test::CapturedBlock& b = j.only();
  EXPECT_EQ(b.id, "K_AC0067");
  EXPECT_EQ(b.pageBreaksBefore, 1);
  EXPECT_EQ(b.fields, (Fields{"RING TITLE", "SA-36 bar", "15 psi", "300 F", "48.0 in", "60.0 in", "0.25 in",
                              "0.375 in", "1.125 in2", "3.0 in", "60.0 in", "9", "2009.302", "0.000142", "in**4",
                              "0.377", "0.484", "3.8105 in", "0.25 in", "0.844", "0.005", "1.0049 in", "2.211",
                              "0.377", "0.844", "0.484", "2.211", " "}));
}

TEST(RingReportTest, WarningOnlyWhenNeitherRequirementIsMet) {
  struct Case {
    Real barI, required, combinedI, requiredCombined;
    bool warned;
  };
  const Case cases[] = {
      {0.3f, 0.377f, 0.4f, 0.484f, true},
      {0.377f, 0.377f, 0.4f, 0.484f, false},  // equality meets the requirement
      {0.3f, 0.377f, 0.484f, 0.484f, false},
      {0.3f, 0.377f, 2.0f, 0.484f, false},
  };
  for (const Case& c : cases) {
    EpReportJob j;
    sampleRing(j);
    j.ring(rg::kBarInertia) = c.barI;
    j.ring(rg::kRequiredRing) = c.required;
    j.ring(rg::kCombinedInertia) = c.combinedI;
    j.ring(rg::kRequiredCombined) = c.requiredCombined;
    K_RNGREP("DO ", 2, 2);
    EXPECT_EQ(j.only().fields.back(), c.warned ? "RING SHORT OF IS AND I'S" : " ");
  }
}

TEST(RingReportTest, SiUnitsAndAModeThatDoesNotPrint) {
  EpReportJob j;
  j.units(2);
  sampleRing(j);
  K_RNGREP("PFU", 2, 2);
  EXPECT_EQ(j.only().mode, "PFU");
  EXPECT_EQ(j.only().fields[14], "MM**4");
  EXPECT_EQ(j.pageBreaks(), 0);  // no page heading for a mode not beginning with D
}

}  // namespace
}  // namespace durno
