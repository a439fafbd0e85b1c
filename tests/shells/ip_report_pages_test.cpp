// The internal-pressure report through the real block writer: every block it names is in the
// program's block files with as many field markers as the report sends values, and its page
// reaches the report file.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frame/engine_state.hpp"
#include "frame/layout/calcwork.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/vocabulary.hpp"
#include "material_fake.hpp"
#include "shells/component_record.hpp"
#include "shells/ip_report.hpp"
#include "test_support.hpp"
#include "report_fixture.hpp"

namespace durno {
namespace {

// A record of a part that every block can print: P = 150 psi at 300 F, S = 17,500 psi, E = 1,
// c = 0.125 in, t = 0.5 in on an ID of 36 in.
void loadPart(EngineState& st, Real partType) {
  auto& pr = st.prtrec;
  pr(rec::kCorrodedInsideDiameter) = 36.25f;
  pr(rec::kJointEfficiency) = 1.0f;
  pr(rec::kThickness) = 0.5f;
  pr(rec::kOutsideDiameter) = 37.0f;
  pr(rec::kAllowableStress) = 17500.0f;
  pr(rec::kSecondJointEfficiency) = 1.0f;
  pr(rec::kRadiographyCode) = 3.0f;
  pr(rec::kCorrosionAllowance) = 0.125f;
  pr(rec::kMaterial) = 1109.0f;
  pr(rec::kPartType) = partType;
  pr(rec::kRequiredThickness) = 0.31f;
  pr(rec::kDesignPressure) = 150.0f;
  pr(rec::kDesignTemperature) = 300.0f;
  pr(rec::head::kShapeValue) = partType == 6.0f ? 30.0f : 2.0f;
  pr(rec::kRequiredWithAllowancesAsDesigned) = 0.31f;
  pr(rec::head::kUg16Minimum) = 0.1875f;
  pr(rec::head::kDesignPressure) = 150.0f;
  pr(rec::head::kDesignTemperature) = 300.0f;
  pr(rec::kDimensionBasis) = 2.0f;
  pr(Calcwork::Head::kCheckCrownRadius) = 32.625f;
  pr(Calcwork::Head::kThicknessRatio) = 0.0115f;
}

// The report of the part in PRTREC (loadPart, then the case's own setup) written through the
// real block writer with the program's block files and K_KVOS vocabulary, in a run phase of
// both passes; every material is SA-516 70 plate.
struct PartReport {
  PartReport(Real partType, I64 component, const std::function<void(EngineState&)>& setup) {
    EngineState& st = fx.state();
    st.jobctl(Jobctl::kRunPhase) = 2.0f;
    materials.others.emplace().description = "SA-516 70 plate";
    VOCLOAD("K_KVOS  ", "LAN", vocabularyAreas().kvos.span());
    loadPart(st, partType);
    setup(st);
    const Text<24> title("TEST PART");
    K_IPREP("DO ", component, 1, 1, title.view());
  }
  test::ReportFixture fx{"AB", test::progDir()};
  test::MaterialFake materials;
};

struct Scenario {
  const char* name;
  Real partType;
  I64 component;
  std::function<void(EngineState&)> setup;
  std::vector<std::string> texts;  // a text of each block the report must hold
};

void div2(EngineState& st) {
  st.inpval(Inpval::kDivisionRules) = 2.0f;
  st.inpval(Inpval::kDivision2Edition) = 2.0f;
}
void clad(EngineState& st) {
  st.cmptab(5, Cmptab::kCladMaterial) = 1301.0f;
  st.cmptab(5, Cmptab::kCladAllowableStress) = 16700.0f;
  st.cmptab(5, Cmptab::kCladThickness) = 0.125f;
}
void thin(EngineState& st) {
  auto& pr = st.prtrec;
  pr(Calcwork::Head::kThicknessRatio) = 0.0015f;
  pr(Calcwork::Head::kKnuckleRoverD) = 0.06f;
  pr(Calcwork::Head::kKnuckleG) = 10.0f;
}
void nothing(EngineState&) {}

TEST(IpReportPagesTest, EveryBlockFitsItsPage) {
  const std::vector<Scenario> scenarios = {
      {"cylinder", 0, 0, nothing, {"CYLINDRICAL SHELL (ASME VIII DIV. 1, UG-27)", "UG-27(c)(2)"}},
      {"cylinder of a head component", 0, 6, nothing, {"CYLINDRICAL HEAD SHELL"}},
      {"cylinder, Division 2",
       0,
       0,
       div2,
       {"CYLINDRICAL SHELL (DIVISION 2 RULES)", "ASME VIII Div. 2, edition code 2"}},
      {"nozzle neck below UG-45",
       0,
       0,
       [](EngineState& st) {
         auto& pr = st.prtrec;
         pr(Calcwork::Neck::kNeckValue) = 0.15616f;
         pr(Calcwork::Neck::kGoverning) = 0.6f;
         pr(Calcwork::Neck::kUg16Minimum) = 0.25f;
       },
       {"NOZZLE NECK", "Thickness required by UG-45",
        "Nominal thickness:", "treq =", "<-- Thickness below the required thickness"}},
      {"clad cylinder",
       0,
       1,
       [](EngineState& st) {
         st.cmptab(1, Cmptab::kCladMaterial) = 1301.0f;
         st.cmptab(1, Cmptab::kCladThickness) = 0.125f;
       },
       {"CLAD CYLINDRICAL SHELL"}},
      {"component 38",
       0,
       38,
       [](EngineState& st) { st.inpval(Inpval::kRearEndType) = 7.0f; },
       {"CYLINDRICAL SHELL (ASME VIII DIV. 1", "PIPE SHELL - THICKNESS SUMMARY"}},
      {"ellipsoidal head", 2, 0, nothing, {"ELLIPSOIDAL HEAD (ASME VIII DIV. 1"}},
      {"thin ellipsoidal head",
       2,
       0,
       thin,
       {"ELLIPSOIDAL HEAD (ASME VIII DIV. 1", "APPENDIX 1-4(f)", "Elastic buckling Pe"}},
      {"ellipsoidal head, Division 2",
       2,
       0,
       div2,
       {"ELLIPSOIDAL HEAD (DIVISION 2 RULES)", "TORISPHERICAL HEAD CHECK", "Coefficient C1", "G = P eth / P y",
        "Allowable of the crown P ac"}},
      {"clad ellipsoidal head", 2, 5, clad, {"CLAD ELLIPSOIDAL HEAD"}},
      {"torispherical head", 3, 0, nothing, {"TORISPHERICAL HEAD (ASME VIII DIV. 1"}},
      {"torispherical head, Division 2", 3, 0, div2, {"TORISPHERICAL HEAD (DIVISION 2 RULES)", "Coefficient C1"}},
      {"clad torispherical head", 3, 5, clad, {"CLAD TORISPHERICAL HEAD"}},
      {"flat head", 4, 0, nothing, {"FLAT HEAD OR COVER"}},
      {"flat head with a second efficiency",
       4,
       5,
       [](EngineState& st) { st.cmptab(5, Cmptab::kFlatHeadFactor) = 0.85f; },
       {"Factor Z (non-circular)"}},
      {"flat head with its attachment sketch",
       4,
       5,
       [](EngineState& st) {
         st.inpval(Inpval::kFlatHeadSketchChoiceHead5) = 2.0f;
         st.inpval(Inpval::kFrontHeadKind) = 3.0f;
         st.inpval(Inpval::kFlatHeadSketchCodeHead5) = 5.0f;
       },
       {"FLAT HEAD OR COVER", "Attachment sketch, UG-34 or Fig. UW-13.2 e-1)"}},
      {"clad flat head", 4, 5, clad, {"CLAD FLAT HEAD OR COVER"}},
      {"dished cover", 5, 0, nothing, {"SPHERICALLY DISHED COVER (ASME VIII DIV. 1", "APP.1-6"}},
      {"dished cover, Division 2", 5, 0, div2, {"SPHERICALLY DISHED COVER (DIVISION 2 RULES)"}},
      {"clad dished cover", 5, 5, clad, {"CLAD SPHERICALLY DISHED COVER"}},
      {"cone", 6, 0, nothing, {"CONICAL SECTION (ASME VIII DIV. 1", "30.0 Deg"}},
      {"cone, Division 2", 8, 0, div2, {"CONICAL SECTION (DIVISION 2 RULES)"}},
      {"clad cone", 6, 5, clad, {"CLAD CONICAL SECTION"}},
      {"hemispherical head", 7, 0, nothing, {"HEMISPHERICAL HEAD (ASME VIII DIV. 1", "UG-32(f)"}},
      {"hemispherical head, Division 2", 7, 0, div2, {"HEMISPHERICAL HEAD (DIVISION 2 RULES)"}},
  };
  for (const Scenario& s : scenarios) {
    SCOPED_TRACE(s.name);
    PartReport run(s.partType, s.component, s.setup);
    test::ReportFixture& fx = run.fx;
    EngineState& st = fx.state();

    // The block writer found every block, with as many markers as values, and placed every
    // value inside its row.
    for (const std::string& line : st.traceLog) {
      EXPECT_EQ(line.find("WriteReportBlock"), std::string::npos) << line;
      EXPECT_EQ(line.find("MergeBlockValues"), std::string::npos) << line;
    }
    const std::string qvo = fx.qvo();
    EXPECT_NE(qvo.find("TEST PART"), std::string::npos);
    for (const std::string& text : s.texts) EXPECT_NE(qvo.find(text), std::string::npos) << text;
  }
}

// The row of the page that holds the label, or "" when none does.
std::string rowWith(const std::string& page, const std::string& label) {
  const std::size_t at = page.find(label);
  if (at == std::string::npos) return "";
  const std::size_t from = page.rfind('\n', at);
  const std::size_t to = page.find('\r', at);
  return page.substr(from == std::string::npos ? 0 : from + 1, to == std::string::npos ? std::string::npos : to - from - 1);
}

TEST(IpReportPagesTest, LabelsNameTheValuesBesideThem) {
  struct Case {
    const char* name;
    Real partType;
    I64 component;
    std::function<void(EngineState&)> setup;
    std::string label;
    std::vector<std::string> values;  // what the label's row must show
  };
  const std::vector<Case> cases = {
      // Words 31 and 32 are the efficiency and the stress for the longitudinal stress (the
      // circumferential seams), not of the longitudinal seams.
      {"cylinder",
       0,
       0,
       [](EngineState& st) {
         st.prtrec(rec::kJointEfficiencyLongitudinal) = 0.85f;
         st.prtrec(rec::kAllowableStressLongitudinal) = 20588.0f;
       },
       "Circ. seam efficiency E2",
       {"0.85", "20588 psi"}},
      // Word 10 is the thickness with E2 net of the corrosion allowance.
      {"cylinder E2",
       0,
       0,
       [](EngineState& st) { st.prtrec(rec::kRequiredWithE2) = 0.1562f; },
       "Req. t with it, net",
       {"0.1562 in"}},
      // The frame's net required thickness of a head is that of word 16: the equivalent
      // sphere of an ellipsoidal head (0.31 - 0.125 = 0.185), the crown of a torispherical one.
      {"ellipsoidal head", 2, 0, nothing, "Equiv. sphere t, E=1, net", {"0.185 in"}},
      {"torispherical head", 3, 0, nothing, "Crown t, M=1 E=1, net", {"0.185 in"}},
      // The dished cover's crown radius in word 22 is L + c.
      {"dished cover",
       5,
       0,
       [](EngineState& st) { st.prtrec(rec::kThicknessLessClad) = 36.125f; },
       "Crown radius L+c",
       {"36.125 in"}},
      // The column-29 flat head prints the UG-34 factor Z.
      {"flat head with Z",
       4,
       5,
       [](EngineState& st) { st.cmptab(5, Cmptab::kFlatHeadFactor) = 1.6f; },
       "Factor Z (non-circular)",
       {"1.6"}},
      // The neck's own thickness is the user's, the designed one the program's.
      {"nozzle neck below UG-45",
       0,
       0,
       [](EngineState& st) {
         auto& pr = st.prtrec;
         pr(Calcwork::Neck::kNeckValue) = 0.15616f;
         pr(Calcwork::Neck::kGoverning) = 0.6f;
         pr(Calcwork::Neck::kUg16Minimum) = 0.25f;
       },
       "Thickness of the neck (user)",
       {"0.5 in"}},
      {"nozzle neck below UG-45, designed",
       0,
       0,
       [](EngineState& st) {
         auto& pr = st.prtrec;
         pr(Calcwork::Neck::kNeckValue) = 0.15616f;
         pr(Calcwork::Neck::kGoverning) = 0.6f;
         pr(Calcwork::Neck::kUg16Minimum) = 0.25f;
       },
       "(program)",
       {"Nominal thickness:", "tnom =", "0.5 in"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PartReport run(c.partType, c.component, c.setup);
    const std::string row = rowWith(run.fx.qvo(), c.label);
    ASSERT_FALSE(row.empty()) << c.label;
    for (const std::string& v : c.values) EXPECT_NE(row.find(v), std::string::npos) << "[" << row << "] " << v;
  }
}

}  // namespace
}  // namespace durno
