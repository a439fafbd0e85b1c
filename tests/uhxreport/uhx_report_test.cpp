// The UHX tubesheet report of the governing case: the reported pass and its reload, the report
// settings and formula texts, the case markers, the page-heading cadence and the title blocks,
// the data pages, the first UHX-13 calculation steps, and the named arrays and results for the
// host. The UHX record is written to its slot here and the quantity arrays filled by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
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
#include "report/message_catalogue.hpp"
#include "report/results_file.hpp"
#include "report_fixture.hpp"
#include "test_support.hpp"
#include "uhx/uhx_layout.hpp"
#include "uhx_block_files_run.hpp"
#include "uhx_page_list.hpp"
#include "uhxreport/uhx_report.hpp"
#include "uhxreport/uhx_report_state.hpp"

namespace durno {
namespace {

using test::BlockCapture;
using test::CapturedBlock;
using test::ReportFixture;
namespace W = UhxCaseRecord;
using uhxreport::uhxReportState;

// Operation code passed to DSKIO by the tests that put a record in place; the reads are left to
// the report itself.
constexpr I64 kWrite = 2;
// Number of sub-records moved in one DSKIO call, enough for the whole 500-word record that save()
// writes.
constexpr I64 kRecordSubRecords = 5;

// Shared set-up of the tests. A test fills record words through w(), calls save() to place them in
// a slot, then sets items, cells and quantities, and calls report(). Words set after save() do not
// reach the slot, so the order matters. The results are read from the captured blocks, from the
// state or from uhxReportState().
struct Uhx {
  ReportFixture folders;
  // Bound to the state inside folders, so folders has to stay declared above it: members are
  // initialised in declaration order.
  EngineState& st = folders.state();
  test::MaterialFake materials;
  // The callback stamps each captured block with the number of page breaks so far, which the
  // heading test compares. It holds this, so a copied or moved fixture would keep a callback
  // pointing at the old object.
  BlockCapture capture{[this](CapturedBlock& b) { b.pageBreaksBefore = folders.pageBreaks(); }};

  Uhx() { materials.others.emplace().description = "SA-516 70 plate"; }

  // Writes the record of CALCWORK words 1-500 to a UHX slot.
  void save(I64 slot) {
    I64 status = 0;
    // Writes whatever CALCWORK holds at this moment. Calling save() twice with a changed word in
    // between therefore leaves two different records, which is how the pass 1 and pass 2 slots are
    // told apart.
    DSKIO(kWrite, kFromCalcwork, kRecordSubRecords, slot, status);
    // A fatal assertion in a helper returns only from the helper. The calling test carries on
    // after a failed write, so later failures in the same test may be consequences of this one.
    ASSERT_EQ(status, 0);
  }
  Real& w(std::size_t k) { return st.calcwork(k); }
  Real& item(std::size_t k) { return st.inpval(k); }
  Real& cell(I64 c, I64 col) { return st.cmptab(c, col); }
  UhxQuantities& q() { return uhxQuantities(); }

  // Runs the report once. The defaults report component 11, whose first-pass record is in slot 15;
  // component 12 goes with slot 16. Clearing the blocks first lets a test report twice on one
  // fixture and look at the second run alone.
  void report(I64 component = 11, I64 selector = 0) {
    capture.blocks.clear();
    K_UHXRPT("DO ", component, selector);
  }
  // Gives the fields of the first captured block with this id, or an empty vector when there is
  // none. Indexing the result presupposes that the page was written.
  std::vector<std::string> fields(const std::string& id) const {
    for (const CapturedBlock& b : capture.blocks)
      if (b.id == id) return b.fields;
    return {};
  }
  bool has(const std::string& id) const {
    // Held in a local so that both iterators given to std::find belong to the same container.
    const auto ids = capture.ids();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  }
};

// ---------------------------------------------------------------------------------------
// The frame.

TEST(UhxReportFrame, ReportedPassByItem331) {
  struct Case {
    Real variant, selector, recorded;
    I64 pass;
  };
  // Row one traced: item 331 is 2 and the selector is 1, so pass 2 is reported although pass 1 is
  // recorded. In row three the selector is 2 and the recorded pass is 2, yet pass 1 is reported:
  // with item 331 at 2 the recorded pass has no say.
  const std::vector<Case> cases = {
      {2, 1, 1, 2}, {2, 0, 2, 1}, {2, 2, 2, 1},  // item 331 = 2: CMPTAB column 19 of component 24
      {1, 1, 2, 2}, {0, 0, 2, 2}, {1, 0, 0, 1},  // at most 1: the recorded pass, 0 taken as 1
      {3, 1, 2, 1},                              // any other value: pass 1
  };
  for (const Case& c : cases) {
    Uhx f;
    // The two slots differ only in thickness, 1.25 in slot 15 for pass 1 and 1.5 in slot 120 for
    // pass 2. The thickness found in PRTREC afterwards shows which record was loaded. Both numbers
    // are exact in binary, so plain equality is enough.
    f.w(W::kThickness) = 1.25f;
    f.save(15);
    f.w(W::kThickness) = 1.5f;
    f.save(120);
    f.item(Inpval::kUhxReportVariant) = c.variant;
    f.cell(24, 19) = c.selector;
    f.cell(15, 31) = c.recorded;
    f.report();
    EXPECT_EQ(uhxReportState().reportPass, c.pass) << c.variant << " " << c.selector << " " << c.recorded;
    EXPECT_EQ(f.st.prtrec(W::kThickness), c.pass == 2 ? 1.5f : 1.25f);
  }
}

// Record and quantities disagree on purpose, 2 against 6, so the printed case shows which source
// wins. The condition is left at 0 to show that it is reported as condition 1.
TEST(UhxReportFrame, GoverningCaseAndConditionFromTheQuantities) {
  Uhx f;
  f.w(W::kGoverningCase) = 2.0f;
  f.save(15);
  f.q().governingCase = 6.0f;
  f.q().governingCondition = 0.0f;
  f.report();
  EXPECT_EQ(uhxReportState().govCondition, 1);
  EXPECT_EQ(f.st.prtrec(W::kGoverningCase), 6.0f);  // the scalar overrides the saved word
  EXPECT_EQ(f.fields("K_MB0048")[2], "6");
}

// No save() here, so slot 15 has no record. The report must then leave no block and no result
// line, only a trace entry naming the slot.
TEST(UhxReportFrame, UnwrittenSlotWritesNothing) {
  Uhx f;
  const std::string results = f.folders.job.file("RESULTS.TXT");
  OpenResultsFile(results.c_str());
  // Nonzero quantities that would give a list and a closing result if the report went on. Without
  // them an empty results file would prove nothing, since zero arrays write no lines either.
  f.q().at(UhxQty::kRequiredBending, 1, 6, 1, 1) = 1.0f;
  f.q().at(UhxQty::kShellPressure, 1, 1, 1, 1) = 100.0f;
  f.report();
  CloseResultsFile();
  EXPECT_TRUE(f.capture.blocks.empty());
  EXPECT_EQ(test::readFile(results), "");
  EXPECT_TRUE(test::traceHas("slot 15"));
}

TEST(UhxReportFrame, Settings) {
  struct Case {
    Real units, scaleMark, layout, shellType, config, channelType, channelMaterial, pattern;
    Real scale, numberA, numberB;
    I64 threePart, channel25, patternEntry;
  };
  // Each row breaks one condition at a time. The three-part flag needs layout 1 and shell type 60
  // together: row three has type 59, row four has layout 0. The channel flag needs configuration
  // 1, type 25 and material 0, and rows two to four each miss one of them. Pattern codes above 2
  // choose entry 28, so 2.5 gives 28 and 2 gives 27.
  const std::vector<Case> cases = {
      {1, 0, 0, 0, 1, 25, 0, 2, 1, 4, 14.8f, 0, 1, 27},
      {2, 0, 1, 60, 1, 25, 7, 2.5f, 10, 3, 13.7f, 1, 0, 28},
      {3, 0, 1, 59, 2, 25, 0, 1, 100, 3, 13.7f, 0, 0, 27},
      {3, 3, 0, 60, 1, 24, 0, 3, 1, 4, 14.8f, 0, 0, 28},
  };
  for (const Case& c : cases) {
    Uhx f;
    f.w(W::kConfiguration) = c.config;
    f.w(W::kPatternCode) = c.pattern;
    f.save(15);
    f.item(Inpval::kUnitSystem) = c.units;
    // A mark of 3 overrides the scale that unit system 3 would bring: row three prints with scale
    // 100 and the numbers 3 and 13.7, while row four, also unit system 3, prints with 1, 4 and
    // 14.8 as unit system 1 does.
    f.cell(123, 12) = c.scaleMark;
    f.cell(125, 4) = c.layout;
    f.cell(1, Cmptab::kPartType) = c.shellType;
    f.cell(2, Cmptab::kPartType) = c.channelType;
    f.cell(2, Cmptab::kMaterial) = c.channelMaterial;
    f.report();
    const auto& s = uhxReportState();
    EXPECT_EQ(s.printScale, c.scale) << c.units;
    EXPECT_EQ(s.printedNumberA, c.numberA);
    EXPECT_EQ(s.printedNumberB, c.numberB);
    EXPECT_EQ(s.threePart, c.threePart);
    EXPECT_EQ(s.channel25, c.channel25);
    EXPECT_EQ(s.patternListEntry, c.patternEntry);
  }
}

// Checks the formula texts that the report picks for its settings. The rows vary the settings
// together, so a text is tied to its cause by comparing rows: marker 2 gives 2*Sy in case 5 but
// still 1.5*S in case 4, and a cladding thickness of 0.1 turns hg-ct into hg-clad.
TEST(UhxReportFrame, FormulaTexts) {
  struct Case {
    const char* name;
    Real govCase, marker205, clad, channelType, formulation, config, item89, rtf;
    std::string bending, hgPrime, deltaChannel, shellTerm, channelTerm, tau, letter, gammaB, rim, pe;
  };
  // The long channel pressure term shows up only in the row with configuration 1 and formulation
  // 2. The rows with configuration 3 and formulation 2 have the long shell term but keep
  // betac*deltac*Pt. In the formatted row some texts become equation names while others, such as
  // the tau text, stay as plain text.
  const std::vector<Case> cases = {
      {"case 3", 3, 0, 0, 0, 0, 1, 0, 0, "1.5*S", "MAX[(hg-ct),(0)]", "(Dc**2/(4*Ec*tc))*(1-vc/2)",
       "betas*deltas*Ps", "betac*deltac*Pt", "(1/(4*mu)*(Do/h)* Pe", "a", "0", "(T'+T's+T'c)/3",
       "(Ps'-Pt'+Pgamma+PW+Prim)"},
      // Loading case 4 is a design case of the analysis: its text is that of 1.5 S.
      {"case 4", 4, 2, 0.1f, 33, 2, 1, 2, 0, "1.5*S", "MAX[(hg-clad),(0)]", "(Dc**2/(8*Ec*tc))*(1-vc)",
       "betas*(deltas*Ps+(as**2/(Es*ts))*P*s)", "betac*(deltac*Pt+(ac**2/(Ec*tc))*P*c)", "(1/(4*mu)*(DL/h)* Pe",
       "a", "0", "(T'+T's+T'c)/3", "(Ps'-Pt'+Pgamma+Pomega+PW+Prim)"},
      {"case 5, 2 Sy", 5, 2, 0, 0, 2, 3, 0, 0, "2*Sy", "MAX[(hg-ct),(0)]", "(Dc**2/(4*Ec*tc))*(1-vc/2)",
       "betas*(deltas*Ps+(as**2/(Es*ts))*P*s)", "betac*deltac*Pt", "(1/(4*mu)*(Do/h)* Pe", "c", "(Gc-G1)/Do",
       "(T'+T's)/2", "(Ps'-Pt'+Pgamma+Pomega+PW+Prim)"},
      {"case 5, 3 S", 5, 0, 0, 0, 0, 4, 0, 0, "3*S", "MAX[(hg-ct),(0)]", "(Dc**2/(4*Ec*tc))*(1-vc/2)",
       "betas*deltas*Ps", "betac*deltac*Pt", "(1/(4*mu)*(Do/h)* Pe", "d", "(Gc-Gs)/Do", "T'",
       "(Ps'-Pt'+Pgamma+PW+Prim)"},
      {"formatted", 5, 0, 0.1f, 33, 2, 3, 0, 1, "EQUATION00149", "EQUATION00139", "EQUATION00143",
       "EQUATION00146", "betac*deltac*Pt", "(1/(4*mu)*(Do/h)* Pe", "c", "EQUATION00154", "EQUATION00151",
       "EQUATION00156"},
  };
  for (const Case& c : cases) {
    Uhx f;
    f.w(W::kBendingAllowableMarker) = c.marker205;
    // Configuration is kept in two words of the record and both are set here. The rim flag test
    // sets only the first and the title block test only the second, so a change to where the
    // report reads it from can affect them differently.
    f.w(W::kConfiguration) = c.config;
    f.w(W::kConfigurationEcho) = c.config;
    f.save(15);
    f.q().governingCase = c.govCase;
    f.cell(15, 4) = c.clad;
    f.cell(2, Cmptab::kPartType) = c.channelType;
    f.item(Inpval::kUhxRadialExpansionOption) = c.formulation;
    f.item(Inpval::kUhxShearDiameterRule) = c.item89;
    f.st.rtfsw = static_cast<I64>(c.rtf);
    f.report();
    const auto& s = uhxReportState();
    // Removes the blanks that pad the texts at the end. For a text of blanks only,
    // find_last_not_of returns npos, npos + 1 wraps to 0, and the result is an empty string.
    auto trim = [](const std::string& t) { return t.substr(0, t.find_last_not_of(' ') + 1); };
    EXPECT_EQ(trim(s.bendingAllowText), c.bending) << c.name;
    EXPECT_EQ(trim(s.hgPrimeText), c.hgPrime) << c.name;
    EXPECT_EQ(trim(s.deltaChannelText), c.deltaChannel) << c.name;
    EXPECT_EQ(trim(s.shellPressTermText), c.shellTerm) << c.name;
    EXPECT_EQ(trim(s.channelPressTermText), c.channelTerm) << c.name;
    EXPECT_EQ(trim(s.tauText), c.tau) << c.name;
    // The letter is a single character, so it is made a string of length one to compare with the
    // expected text.
    EXPECT_EQ(std::string(1, s.configLetter), c.letter) << c.name;
    EXPECT_EQ(trim(s.gammaBText), c.gammaB) << c.name;
    EXPECT_EQ(trim(s.meanRimTempText), c.rim) << c.name;
    EXPECT_EQ(trim(s.peFormulaText), c.pe) << c.name;
  }
}

// Three different diameters are on offer, 28 as the tube limit, 30 in column 11 and 29 as the
// entered value, so the reported 29 can only have come from the entry. The same fixture is then
// reported again with another formulation to see the channel term change.
TEST(UhxReportFrame, ShearDiameterRimFlagsAndChannelForms) {
  Uhx f;
  f.w(W::kConfiguration) = 1.0f;
  f.w(W::kOuterTubeLimit) = 28.0f;
  f.save(15);
  f.cell(38, 11) = 30.0f;
  f.item(Inpval::kUhxAlternativeShearDiameter) = 29.0f;  // DL entered replaces column 11
  f.item(Inpval::kUhxShearDiameterRule) = 2.0f;
  f.cell(2, Cmptab::kPartType) = 25.0f;
  f.report();
  // A reference and not a copy, so the checks after the second report see the values of that
  // report.
  auto& s = uhxReportState();
  EXPECT_EQ(s.shearDiameter, 29.0f);
  // Only the leading characters are compared, here the 20 of the expected text, which leaves any
  // padding behind them out of the check.
  EXPECT_EQ(s.tauFQText.substr(0, 20), "FQ/(mu*h)*(DL/2)* Pe");
  EXPECT_EQ(s.shearDiameterText.substr(0, 2), "DL");
  EXPECT_EQ(s.channelPressTermText.substr(0, 34), "(deltac*Cm*betac-zetac*CmTheta)*Pt");
  EXPECT_EQ(s.rimFlagD, 0);
  EXPECT_EQ(s.rimFlagBCD, 0);
  f.item(Inpval::kUhxRadialExpansionOption) = 2.0f;
  f.report();
  // The field holds 62 characters: the last letter of the 63-character form is cut.
  EXPECT_EQ(s.channelPressTermText, "(betac*deltac*Cm-Zetac*CmTheta)*Pt+betac*(ac**2/(Ec*tc))*Pstar");
  // Configuration 1 above gave 0 for both flags. Here 2, 3 and 4 all set the BCD flag, and only 4
  // sets the D flag as well.
  for (Real config : {2.0f, 3.0f, 4.0f}) {
    Uhx g;
    g.w(W::kConfiguration) = config;
    g.save(15);
    g.report();
    EXPECT_EQ(uhxReportState().rimFlagD, config == 4.0f ? 1 : 0);
    EXPECT_EQ(uhxReportState().rimFlagBCD, 1);
  }
}

TEST(UhxReportFrame, JointTypeText) {
  struct Case {
    Real code;
    std::string text;
  };
  // Codes 0 and 13 are the tested ends of the list; 14 and -1 lie just outside and give blanks.
  // The text is four characters wide in each row, so the short letters are padded.
  for (const Case& c : std::vector<Case>{{0, "c)  "}, {5, "e-1)"}, {13, "l)  "}, {14, "    "}, {-1, "    "}}) {
    Uhx f;
    f.save(15);
    f.cell(114, 17) = c.code;
    f.report();
    EXPECT_EQ(uhxReportState().jointTypeText, c.text) << c.code;
  }
}

// At most one of the 13 cases gets the mark in each row of markers: the one with the largest value
// above 0.
TEST(UhxReportFrame, CaseMarkers) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::size_t, Real>> shell;  // (case, value) of quantity 31
    std::vector<std::pair<std::size_t, Real>> tubeMin, tubeMax;
    int shellMark, tubeMark;  // case marked, 0 none
  };
  // In row two cases 3 and 6 both hold 500 and case 3 is marked, so a later case has to be
  // strictly larger to take over. In row three case 2 gives max(300, 100) = 300 and case 4 gives
  // max(100, 900) = 900, so case 4 is marked. The shell row compares signed values: -5 marks
  // nothing.
  const std::vector<Case> cases = {
      {"all at or below 0", {{1, 0}, {2, -5}, {7, -1}}, {}, {}, 0, 0},
      {"equal maxima mark the lower case", {{3, 500}, {6, 500}, {2, 100}}, {}, {}, 3, 0},
      {"tube row takes the larger absolute", {}, {{2, 300}, {4, -100}}, {{2, 100}, {4, -900}}, 0, 4},
  };
  for (const Case& c : cases) {
    Uhx f;
    f.save(15);
    for (auto [n, v] : c.shell) f.q().at(UhxQty::kShellStress, 1, n, 1, 1) = v;
    for (auto [n, v] : c.tubeMin) f.q().at(UhxQty::kTubeStressMin, 1, n, 1, 1) = v;
    for (auto [n, v] : c.tubeMax) f.q().at(UhxQty::kTubeStressMax, 1, n, 1, 1) = v;
    f.report();
    const auto& s = uhxReportState();
    for (std::size_t n = 1; n <= 13; ++n) {
      // Cases count from 1 and the marker arrays from 0, hence n - 1. An expected mark of 0
      // matches no n, so all 13 entries must then be blank.
      EXPECT_EQ(s.markShell[n - 1], static_cast<int>(n) == c.shellMark ? "***" : "   ") << c.name << " " << n;
      EXPECT_EQ(s.markTube[n - 1], static_cast<int>(n) == c.tubeMark ? "***" : "   ") << c.name << " " << n;
      // Nothing was stored for the channel and main rows, so they must stay blank whatever the
      // other two rows mark.
      EXPECT_EQ(s.markChannel[n - 1], "   ");
      EXPECT_EQ(s.markMain[n - 1], "   ");
    }
  }
}

TEST(UhxReportFrame, HeadingCadence) {
  // Pages of a plain single-pass report: K_MB0048, K_MB0053, K_MB0105, K_MB0050, K_MA0008,
  // K_MA0016 (+K_MA0154 on its page), K_MA0020, K_MA0021, K_MA0026 (+K_MA0159).
  struct Case {
    Real headingMark, variant;
    std::vector<int> breaksBefore;  // page breaks counted before each page-starting block
  };
  // The numbers are running totals, so a heading shows as a step up. In the first row 1, 1, 2, 2
  // means one break before page 1, none before page 2, and the next before page 3.
  const std::vector<Case> cases = {
      {0, 2, {1, 1, 2, 2, 3, 3, 4, 4}},  // counter 1: a heading before pages 1, 3, 5, ...
      {1, 1, {0, 0, 1, 1, 2, 2, 3, 3}},  // counter -1: the first heading before page 3
      {1, 2, {1, 1, 2, 2, 3, 3, 4, 4}},  // item 331 = 2 starts at 1 whatever column 14 says
  };
  for (const Case& c : cases) {
    Uhx f;
    f.save(15);
    f.cell(123, 14) = c.headingMark;
    f.item(Inpval::kUhxReportVariant) = c.variant;
    f.report();
    std::vector<int> breaks;
    for (const CapturedBlock& b : f.capture.blocks)
      if (b.id != "K_MA0154" && b.id != "K_MA0159") breaks.push_back(b.pageBreaksBefore);
    // Keeps the first eight pages at most. Taking the smaller size matters: a plain resize to
    // eight would fill a short report with zeros and hide that pages are lacking.
    breaks.resize(std::min<std::size_t>(breaks.size(), c.breaksBefore.size()));
    EXPECT_EQ(breaks, c.breaksBefore) << c.headingMark << " " << c.variant;
  }
}

// The two title blocks belong to the formatted report only and must come before the first data
// page. The plain report starts directly with K_MB0048.
TEST(UhxReportFrame, TitleBlocksInTheFormattedReport) {
  for (I64 rtf : {0, 1}) {
    Uhx f;
    f.w(W::kConfigurationEcho) = 1.0f;
    f.save(15);
    f.q().governingCase = 6.0f;
    // The first four characters of this label are TS and two blanks, while the expected field is
    // just TS: the trailing blanks are dropped.
    test::setKvosLine(2, 13, "TS   TEMA fixed tubesheet");
    f.st.rtfsw = rtf;
    f.report();
    EXPECT_EQ(f.has("K_IM0001"), rtf == 1);
    EXPECT_EQ(f.has("K_IM0010"), rtf == 1);
    if (rtf == 1) {
      EXPECT_EQ(f.capture.ids()[0], "K_IM0001");
      EXPECT_EQ(f.capture.ids()[1], "K_IM0010");
      for (const char* id : {"K_IM0001", "K_IM0010", "K_MB0048"}) {
        const auto v = f.fields(id);
        ASSERT_GE(v.size(), 3u);
        EXPECT_EQ(v[0], "TS") << id;  // the first 4 characters of label 2.13
        EXPECT_EQ(v[1], "a") << id;
        EXPECT_EQ(v[2], "6") << id;
      }
    } else {
      EXPECT_EQ(f.capture.ids()[0], "K_MB0048");
    }
  }
}

// ---------------------------------------------------------------------------------------
// The data pages.

TEST(UhxReportData, PageOrderByVariant) {
  struct Case {
    const char* name;
    Real variant, clad, threePart, diameterSet;
    std::vector<std::string> pages;  // up to K_MB0050
  };
  // Item 331 = 2 gives the single-pass pages, the other values the pages showing both passes.
  // Cladding adds K_MB0103, a three-part shell adds K_MB0153 and K_MB0152. K_MB0154 depends on the
  // diameter, but only in the both-pass layout: row two sets the diameter and does not get the
  // page.
  const std::vector<Case> cases = {
      {"single pass, clad, three-part", 2, 1, 1, 0,
       {"K_MB0048", "K_MB0103", "K_MB0053", "K_MB0153", "K_MB0105", "K_MB0152", "K_MB0050"}},
      {"single pass, plain", 2, 0, 0, 1, {"K_MB0048", "K_MB0053", "K_MB0105", "K_MB0050"}},
      {"both passes, clad, three-part, diameter", 1, 1, 1, 1,
       {"K_MB0048", "K_MB0049", "K_MB0153", "K_MB0103", "K_MB0104", "K_MB0154", "K_MB0152", "K_MB0050"}},
      {"both passes, plain", 0, 0, 0, 0, {"K_MB0048", "K_MB0049", "K_MB0104", "K_MB0050"}},
  };
  for (const Case& c : cases) {
    Uhx f;
    f.save(15);
    f.item(Inpval::kUhxReportVariant) = c.variant;
    // The row's 0 or 1 works as a switch: multiplied in, it gives either a real value or 0.
    // Material and thickness are switched together because the cladding page needs both.
    f.cell(15, 2) = c.clad * 1176.0f;
    f.cell(15, 4) = c.clad * 0.125f;
    f.cell(125, 4) = c.threePart;
    f.cell(1, Cmptab::kPartType) = c.threePart * 60.0f;
    f.cell(49, 18) = c.diameterSet * 40.0f;
    f.report();
    std::vector<std::string> ids = f.capture.ids();
    const auto end = std::find(ids.begin(), ids.end(), "K_MB0050");
    // Must stop the test when the page is lacking, because the erase below steps one past this
    // iterator.
    ASSERT_NE(end, ids.end()) << c.name;
    ids.erase(end + 1, ids.end());
    EXPECT_EQ(ids, c.pages) << c.name;
  }
}

TEST(UhxReportData, CladdingNeedsMaterialAndThickness) {
  // Two rows leave out one of the two inputs and must give no page; only the row with both does.
  for (auto [material, thickness] : std::vector<std::pair<Real, Real>>{{0, 0.1f}, {1176, 0}, {1176, 0.1f}}) {
    Uhx f;
    f.save(15);
    f.item(Inpval::kUhxReportVariant) = 2.0f;
    f.cell(15, 2) = material;
    f.cell(15, 4) = thickness;
    f.report();
    EXPECT_EQ(f.has("K_MB0103"), material != 0 && thickness > 0) << material << " " << thickness;
  }
}

// A missing value is stored as a number, and which number counts as missing depends on the word: 0
// for the band, the bolt circle and the minimum pressures, 1e20 for the joint spring rate. The
// pressure of -15 beside the 0 shows that a true negative is still printed.
TEST(UhxReportData, DashesForMissingValues) {
  Uhx f;
  f.w(W::kBandMaterial) = 0.0f;
  f.w(W::kBandAllowable) = 0.0f;
  f.w(W::kJointSpringRate) = 1.0e20f;
  f.w(W::kShellMinimumPressure) = 0.0f;
  f.w(W::kTubeMinimumPressure) = -15.0f;
  f.w(W::kBoltCircle) = 0.0f;
  f.save(15);
  f.item(Inpval::kUhxReportVariant) = 2.0f;
  f.report();
  const auto band = f.fields("K_MB0053");
  ASSERT_EQ(band.size(), 8u);
  EXPECT_EQ(band[4], "-");
  EXPECT_EQ(band[5], "-");
  const auto dims = f.fields("K_MB0050");
  ASSERT_EQ(dims.size(), 32u);
  EXPECT_EQ(dims[24], "-");  // KJ of 1e20: no expansion joint
  EXPECT_EQ(dims[28], "-");  // a vacuum pressure of 0
  EXPECT_EQ(dims[29].substr(0, 3), "-15");
  EXPECT_EQ(f.fields("K_MB0105")[13], "-");

  // The counterpart to the 1e20 above: an ordinary spring rate of 5e6 must be printed as a number
  // and not as a dash.
  Uhx g;
  g.w(W::kJointSpringRate) = 5.0e6f;
  g.save(15);
  g.report();
  EXPECT_NE(g.fields("K_MB0050")[24], "-");
}

TEST(UhxReportData, CaseTemperaturesAndNote) {
  struct Case {
    Real govCase, metal, item156;
    bool operating, note;
  };
  // Tubesheet temperature is 400 throughout. In row three, case 5 with metal at 300, the page
  // shows the metal values 300 and 250 and the note appears. Row four differs only in item 156 =
  // 2, which brings back the design values 400 and 450 and removes the note.
  const std::vector<Case> cases = {
      {4, 300, 0, false, false},  // a design case: design temperatures and no note
      {4, 500, 0, false, false},  // metal temperature not below T
      {5, 300, 0, true, true},
      {5, 300, 2, false, false},  // the design set in every case
  };
  for (const Case& c : cases) {
    Uhx f;
    f.w(W::kTubesheetTemperature) = 400.0f;
    f.w(W::kTubesheetMetalTemperature) = c.metal;
    f.w(W::kShellDesignTemperature) = 450.0f;
    f.w(W::kShellMetalTemperature) = 250.0f;
    f.save(15);
    f.q().governingCase = c.govCase;
    f.item(Inpval::kUhxPropertySetSwitch) = c.item156;
    // The note text comes from the loaded text lines, so the test has to supply it. When the note
    // does not apply, the field is a single blank and not empty.
    test::setKvodLine(1, 33, "Tubesheet metal temp. is below design temp. T");
    f.report();
    const auto v = f.fields("K_MB0048");
    ASSERT_EQ(v.size(), 34u);
    EXPECT_EQ(v[4].substr(0, 3), c.operating ? std::to_string(static_cast<int>(c.metal)) : "400") << c.govCase;
    EXPECT_EQ(v[13].substr(0, 3), c.operating ? "250" : "450") << c.govCase;
    EXPECT_EQ(v[11] != " ", c.note) << c.govCase << " " << c.metal;
  }
}

// Checks which element row lands in which UHXELEM word. The copy follows the reported pass, while
// page K_MB0152 prints both passes whichever one is reported.
TEST(UhxReportData, ElementRowsCopiedForThePass) {
  for (UhxPass pass : {1u, 2u}) {
    Uhx f;
    f.save(pass == 1 ? 15 : 120);
    f.item(Inpval::kUhxReportVariant) = 2.0f;
    f.cell(24, 19) = pass == 2 ? 1.0f : 0.0f;
    f.cell(125, 4) = 1.0f;
    f.cell(1, Cmptab::kPartType) = 60.0f;
    for (std::size_t r = 0; r < UhxElementPasses::kRows; ++r)
      for (UhxPass p : {1u, 2u}) uhxElementPasses().at(r, p) = static_cast<Real>(100 * p + r);
    // A value that no row contains, so a word still holding -1 afterwards was not written by the
    // copy.
    for (std::size_t k = 1; k <= 40; ++k) f.st.uhxelem(k) = -1.0f;
    f.report();
    // Row r of the pass into word w; rows 1, 6 and 11-16 are not copied.
    const std::vector<std::pair<std::size_t, std::size_t>> copy = {
        {0, 23}, {2, 25}, {3, 26}, {4, 27}, {5, 28}, {7, 2}, {8, 4}, {9, 5}, {10, 6}, {17, 7}, {18, 8},
        {19, 15}, {20, 16}, {21, 17}, {22, 29}, {23, 30}, {24, 31}, {25, 32}, {26, 33}, {27, 34},
        {28, 35}, {29, 36}, {30, 37}, {31, 38}, {32, 39}, {33, 40}};
    // Has 41 entries because the words count from 1; entry 0 is not used. Each source value is 100
    // times the pass plus the row, so row 19 of pass 2 must put 219 into word 15, and a wrong pass
    // or row can be read off a failure.
    std::vector<Real> expected(41, -1.0f);
    for (auto [r, w] : copy) expected[w] = static_cast<Real>(100 * pass + r);
    for (std::size_t k = 1; k <= 40; ++k) {
      if (k == 18) continue;  // the angle, from CMPTAB
      EXPECT_EQ(f.st.uhxelem(k), expected[k]) << "pass " << pass << " word " << k;
    }
    const auto v = f.fields("K_MB0152");
    ASSERT_EQ(v.size(), 14u);
    EXPECT_EQ(v[0].substr(0, 3), "104");  // row 4, pass 1
    EXPECT_EQ(v[1].substr(0, 3), "204");  // row 4, pass 2
    EXPECT_EQ(v[8].substr(0, 3), "100");  // row 0, pass 1
  }
}

TEST(UhxReportData, JointPageByLabelOrItem) {
  // Either switch alone brings the page, label 2 or item 1; with both at 0 there is none.
  for (auto [label, item] : std::vector<std::pair<Real, Real>>{{0, 0}, {2, 0}, {0, 1}}) {
    Uhx f;
    f.save(15);
    f.st.jobctl(Jobctl::kMainShellRadiographyOption) = label;
    f.item(Inpval::kShellRadiographyOption) = item;
    f.cell(114, 17) = 5.0f;
    f.cell(9, 16) = 0.25f;
    f.report();
    EXPECT_EQ(f.has("K_MB0145"), label == 2 || item == 1);
    if (f.has("K_MB0145")) {
      EXPECT_EQ(f.fields("K_MB0145")[0], "e-1)");
      EXPECT_EQ(f.fields("K_MB0145")[2].substr(0, 4), "0.25");
    }
  }
}

// ---------------------------------------------------------------------------------------
// The calculation steps.

TEST(UhxReportSteps, LigamentEfficiencyWarning) {
  // The limits themselves do not warn: 0.6 and 0.1 pass silently, 0.61 and 0.09 raise the message.
  // Zero is also silent although it lies below 0.1. Each value gets its own fixture, and the count
  // is expected to start from 0 again each time.
  for (Real mu : {0.61f, 0.09f, 0.6f, 0.1f, 0.0f, 0.2887f}) {
    Uhx f;
    f.w(W::kEffectiveEfficiency) = mu;
    f.save(15);
    // A number that no component has, so the 11 found afterwards must have been written by the
    // report.
    f.st.jobctl(Jobctl::kComponentNumber) = -1.0f;
    f.report();
    // The float suffix is needed. 0.6f is slightly larger than the double 0.6, so comparing with
    // an unsuffixed 0.6 would expect a warning at the limit.
    const bool raised = mu > 0.6f || (mu > 0.0f && mu < 0.1f);
    EXPECT_EQ(test::raisedCount(886), raised ? 1 : 0) << mu;
    if (raised) {
      const RaisedMessage* m = test::firstRaised(886);
      EXPECT_EQ(m->kind, 0);
      EXPECT_EQ(m->first, mu);
      EXPECT_EQ(m->component, 11);
      EXPECT_EQ(f.st.jobctl(Jobctl::kComponentNumber), 11.0f);  // left at the report's component
    }
  }
}

// Runs the three-part pages for both outcomes of the applicability check, in plain and formatted
// output, then a plain shell as the contrast.
TEST(UhxReportSteps, ThreePartElementPages) {
  for (Real status : {0.0f, 1.0f}) {
    for (I64 rtf : {0, 1}) {
      Uhx f;
      // A stiffness is stored although the page must show a dash for it. That proves the dash
      // comes from the three-part shell and not from a zero value.
      f.w(W::kShellAxialStiffness) = 1.0e7f;
      f.save(15);
      f.cell(125, 4) = 1.0f;
      f.cell(1, Cmptab::kPartType) = 60.0f;
      f.cell(130, 9) = 30.0f;
      uhxElementPasses().at(19, 1) = 20.0f;  // La into word 15
      uhxElementPasses().at(3, 1) = 25.0f;   // Da2 into word 26
      uhxElementPasses().at(2, 1) = 40.0f;   // Da1 into word 25
      // The status is read as an integer, so its bits are copied in unchanged. Assigning 1.0 would
      // store the floating-point pattern, which is a different number when taken as an integer.
      std::int64_t bits = status != 0.0f ? 1 : 0;
      std::memcpy(&f.st.uhxelem.w[40], &bits, sizeof bits);
      f.st.rtfsw = rtf;
      f.report();
      const auto v = f.fields("K_MA0152");
      ASSERT_EQ(v.size(), 6u);
      EXPECT_EQ(v[0], "30.0");
      EXPECT_EQ(v[1].substr(0, 3), "0.8");  // La/Da2 = 20/25
      // 2.17 Da2 = 2.17 x 25 = 54.25
      EXPECT_EQ(v[3].substr(0, 5), "54.25");
      const bool meets = status != 0.0f;
      if (rtf == 1) {
        EXPECT_EQ(v[4], meets ? "EQUATION00564" : "EQUATION00562");
        EXPECT_EQ(v[5], meets ? "EQUATION00565" : "EQUATION00563");
      } else {
        EXPECT_EQ(v[4], meets ? "meets the conditions of applicability"
                              : "does not meet the conditions of applicability");
        EXPECT_EQ(v[5], meets ? "can be used" : "can not be used");
      }
      EXPECT_TRUE(f.has("K_TE0010"));
      EXPECT_EQ(f.fields("K_MA0016")[0], "-");  // Ks of the plain shell does not apply
      EXPECT_EQ(f.fields("K_MA0026")[0], rtf == 1 ? "EQUATION00560" : "alphatm*(Ttm-Ta)*L-alphasml*(Tsm-Ta)*LsL-");
    }
  }
  // The same pages for a shell that is not three-part: the element pages are gone, the stiffness
  // is printed and the expansion formula is the ordinary one.
  Uhx plain;
  plain.w(W::kShellAxialStiffness) = 1.439e7f;
  plain.save(15);
  plain.report();
  EXPECT_FALSE(plain.has("K_MA0152"));
  EXPECT_FALSE(plain.has("K_TE0010"));
  EXPECT_NE(plain.fields("K_MA0016")[0], "-");
  EXPECT_EQ(plain.fields("K_MA0026")[0], "(alphatm*(Ttm-Tamb)-alphasm*(Tsm-Tamb))*L");
  EXPECT_EQ(plain.fields("K_MA0026")[2], " ");
  // Only the output switch changes for this second run; the saved record is used again, so any
  // difference in the fields comes from the switch.
  plain.st.rtfsw = 1;
  plain.report();
  EXPECT_EQ(plain.fields("K_MA0026")[0], "EQUATION00558");
  EXPECT_EQ(plain.fields("K_MA0026")[2], "EQUATION00559");
}

// A conical channel swaps pages rather than only adding them: K_MA0155 stands in for K_MA0154 and
// K_MA0160 for K_MA0159, with K_MA0156 in addition. The absent pages are checked as well, so that
// both sets are never printed together.
TEST(UhxReportSteps, ConicalChannelPages) {
  Uhx f;
  f.w(W::kConfiguration) = 1.0f;
  f.save(15);
  f.cell(2, Cmptab::kPartType) = 25.0f;
  // The first index chooses the cone value and the second the pass and side. The five values all
  // differ, so a field taken from the wrong place shows up in the checks below.
  f.q().cone.at(0).at(0) = 30.0f;   // half-angle, pass 1 side 1
  f.q().cone.at(1).at(0) = 0.5f;    // thickness
  f.q().cone.at(2).at(0) = 40.0f;   // Dk
  f.q().cone.at(3).at(0) = 6.0f;    // decay length
  f.q().cone.at(4).at(0) = 0.125f;  // allowance
  f.report();
  const auto ids = f.capture.ids();
  EXPECT_TRUE(f.has("K_MA0156"));
  EXPECT_TRUE(f.has("K_MA0155"));
  EXPECT_FALSE(f.has("K_MA0154"));
  EXPECT_TRUE(f.has("K_MA0160"));
  EXPECT_FALSE(f.has("K_MA0159"));
  const auto v = f.fields("K_MA0156");
  ASSERT_EQ(v.size(), 4u);
  EXPECT_EQ(v[0], "30");
  EXPECT_EQ(v[1].substr(0, 2), "40");  // C, then B
  EXPECT_EQ(v[2].substr(0, 3), "0.5");
  EXPECT_EQ(f.fields("K_MA0160")[0], "0.125");
}

// The third digit group tells the source apart: 150 from the record is used with option 2, 120
// from CMPTAB otherwise.
TEST(UhxReportSteps, ExpansionLengthAndRimPage) {
  for (Real option : {0.0f, 2.0f}) {
    Uhx f;
    f.w(W::kLargestOperatingGamma) = 150.0f;
    f.save(15);
    f.cell(125, 24) = 120.0f;
    f.item(Inpval::kOperatingDataMode) = option;
    f.report();
    EXPECT_EQ(f.fields("K_MA0026")[1].substr(0, 3), option == 2.0f ? "150" : "120");
    EXPECT_FALSE(f.has("K_MA0027"));
  }
  // The rim page needs more than the default settings. With configuration 2 and formulation 2 it
  // appears, and its formula averages two temperatures.
  Uhx g;
  g.w(W::kConfiguration) = 2.0f;
  g.save(15);
  g.item(Inpval::kUhxRadialExpansionOption) = 2.0f;
  g.report();
  ASSERT_TRUE(g.has("K_MA0027"));
  EXPECT_EQ(g.fields("K_MA0027")[0], "(T'+T's)/2");
}

TEST(UhxReportSteps, PatternNameOnTheConstantsPage) {
  for (Real pattern : {2.0f, 2.5f}) {
    Uhx f;
    f.w(W::kPatternCode) = pattern;
    f.save(15);
    test::setKvodLine(3, 27, "Triangular");
    test::setKvodLine(3, 28, "Square");
    f.report();
    EXPECT_EQ(f.fields("K_MA0020")[0], pattern > 2.0f ? "Square" : "Triangular");
  }
}

// ---------------------------------------------------------------------------------------
// The named results.

struct Named : Uhx {
  // The base class is constructed before this member, so folders is ready when the path is formed.
  std::string path = folders.job.file("RESULTS.TXT");
  // Saves a record at once, because without one in slot 15 the report stops before any result is
  // written.
  Named() { save(15); }
  // Runs one report with the results file open and returns its lines. The file is closed before it
  // is read, so that buffered output is on disk.
  std::vector<std::string> run(I64 component = 11) {
    OpenResultsFile(path.c_str());
    report(component);
    CloseResultsFile();
    std::vector<std::string> lines;
    const std::string text = test::readFile(path);
    // Cuts at each CR LF pair and steps over its two characters. Text after the last pair would
    // not be returned, so a line counts only when it is properly ended.
    for (std::size_t at = 0, e; (e = text.find("\r\n", at)) != std::string::npos; at = e + 2)
      lines.push_back(text.substr(at, e - at));
    return lines;
  }
};

// The condition runs fastest, then the side, the case and the pass, with steps of 1, 4, 8 and 104.
// For pass 2, case 5, side 1, condition 1 that is 104 + 4 x 8 = 136 counted from 0, or element
// 137. The last element is 2 x 13 x 2 x 4 = 208.
TEST(UhxNamedResults, ElementIndex) {
  EXPECT_EQ(uhxElement(2, 5, 1, 1) + 1, 137u);
  EXPECT_EQ(uhxElement(2, 13, 2, 4) + 1, 208u);
  EXPECT_EQ(uhxElement(1, 13, 2, 4) + 1, 104u);
}

TEST(UhxNamedResults, ListsInOrderAndTheirFormat) {
  Named f;
  UhxQuantities& q = f.q();
  // Element 5 is (pass 1, case 1, side 2, condition 1): the rear tubesheet's value is in the
  // list of the front tubesheet.
  q.at(UhxQty::kTubeStressOuterFirst, 1, 1, 2, 1) = 2.5f;
  // The quantities in the order their lists are expected in the file, which is not their numerical
  // order. Each gets a value in its first element only, so its header ends in 1.
  const std::vector<std::size_t> order = {77, 89, 88, 87, 67, 61, 72, 75, 93, 94, 90, 91, 95, 96, 0, 1, 31, 30};
  for (std::size_t qty : order) q.q.at(qty).at(0) = 1.0f;
  const std::vector<std::string> lines = f.run();
  std::vector<std::string> headers;
  for (const std::string& l : lines)
    if (l.find(",0,") != std::string::npos && l.rfind("Tub", 0) != 0) headers.push_back(l);
  // There are 20 headers for 19 filled quantities, as ArPressCasesTS appears twice. The whole
  // sequence is compared, so order and repetition both count.
  const std::vector<std::string> expected = {
      "Ar_Sigma_To,0,5", "ArSigmaTubshOrig,0,1", "ArTauOrigOld,0,1", "ArTauOrigNew,0,1", "ArFQOrig,0,1",
      "Arphiorig,0,1", "ArPeOrig,0,1", "ArPwOrig,0,1", "ArQ3Orig,0,1", "Ar_SigmaFtMin,0,1", "Ar_SigmaFtMax,0,1",
      "Ar_FtMin,0,1", "Ar_FtMax,0,1", "Ar_xFtMin,0,1", "Ar_xFtMax,0,1", "ArPressCasesSS,0,1", "ArPressCasesTS,0,1",
      "ArPressCasesTS,0,1", "Arsigma_sOut,0,1", "Arsigma_cOut,0,1"};
  EXPECT_EQ(headers, expected);
  ASSERT_GE(lines.size(), 6u);
  // The header's last number, 5, matches the position of the only nonzero element. Four empty
  // entries hold the places of elements 1 to 4, and the value follows with six decimals.
  EXPECT_EQ(lines[0], "Ar_Sigma_To,0,5");
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(lines[static_cast<std::size_t>(k)], " , ");
  EXPECT_EQ(lines[5], "2.500000, ");
}

TEST(UhxNamedResults, AllZeroListWritesNothingAndRearWritesNoList) {
  Named f;
  // This is the very last element of the array, so the search for the maximum has to run through
  // both passes, all 13 cases, both sides and all four conditions to find it.
  f.q().at(UhxQty::kRequiredBending, 2, 13, 2, 4) = 1.093f;
  f.q().at(UhxQty::kRequiredShear, 1, 6, 1, 1) = 0.8751f;
  EXPECT_EQ(f.run(), (std::vector<std::string>{"TubShThkMinBendMax,1.093000,0", "TubShThkMinShearMax,0.875100,0"}));

  // The rear tubesheet has a nonzero pressure that would give a list for the front one. Only the
  // closing bending result may come out.
  Named rear;
  rear.save(16);
  rear.q().at(UhxQty::kShellPressure, 1, 1, 1, 1) = 100.0f;
  rear.q().at(UhxQty::kRequiredBending, 1, 1, 2, 1) = 2.0f;
  EXPECT_EQ(rear.run(12), (std::vector<std::string>{"TubShThkMinBendMax,2.000000,0"}));
}

TEST(UhxNamedResults, ClosingResultsStrictMaxima) {
  Named f;
  UhxQuantities& q = f.q();
  // The search for a maximum starts at 0 and needs a strictly larger value, so arrays with only
  // negative and zero entries yield no line.
  q.at(UhxQty::kRequiredBending, 1, 3, 1, 1) = -2.0f;
  q.at(UhxQty::kRequiredShear, 2, 1, 2, 3) = -0.5f;
  EXPECT_TRUE(f.run().empty());  // all values 0 or negative: no result line

  Named g;
  // Two candidates in different passes: 1.2 from pass 2 beats 0.9 from pass 1, and one line is
  // written for the larger.
  g.q().at(UhxQty::kRequiredBending, 1, 3, 1, 1) = 0.9f;
  g.q().at(UhxQty::kRequiredBending, 2, 12, 2, 4) = 1.2f;
  g.q().at(UhxQty::kRequiredShear, 1, 1, 1, 2) = 0.7f;
  const auto lines = g.run();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "TubShThkMinBendMax,1.200000,0");
  EXPECT_EQ(lines[1], "TubShThkMinShearMax,0.700000,0");
}

// ---------------------------------------------------------------------------------------
// The field tables against the blocks.

TEST(UhxReportTables, FieldCounts) {
  // Listed in the order of the page tables, since they are compared position by position. A field
  // added to or removed from a table needs its count changed here.
  const std::vector<std::pair<std::string, std::size_t>> counts = {
      {"K_MB0048", 34}, {"K_MB0103", 10}, {"K_MB0053", 8},  {"K_MB0049", 8},  {"K_MB0153", 14}, {"K_MB0105", 14},
      {"K_MB0104", 24}, {"K_MB0154", 1},  {"K_MB0152", 14}, {"K_MB0050", 32}, {"K_MB0145", 5},  {"K_MA0156", 4},
      {"K_MA0152", 6},  {"K_MA0008", 14}, {"K_TE0010", 5},  {"K_MA0016", 10}, {"K_MA0154", 5},  {"K_MA0155", 4},
      {"K_MA0020", 10}, {"K_MA0021", 12}, {"K_MA0026", 5},  {"K_MA0159", 4},  {"K_MA0160", 5},  {"K_MA0027", 7}};
  const auto tables = uhxreport::uhxPageTables();
  ASSERT_EQ(tables.size(), counts.size());
  for (std::size_t k = 0; k < counts.size(); ++k) {
    EXPECT_EQ(tables[k].block, counts[k].first);
    EXPECT_EQ(tables[k].fields.size(), counts[k].second) << counts[k].first;
  }
}

TEST(UhxReportTables, BlockFilesTakeEveryValue) {
  // Every page once through the program's block files: no block may miss or lack markers.
  for (Real variant : {1.0f, 2.0f}) {
    // Uses the program's block files in place of the capturing fixture, so field tables and block
    // texts are checked against each other.
    test::UhxBlockFilesRun run;
    ReportFixture& fx = run.fx;
    EngineState& st = run.st;
    st.calcwork(W::kEffectiveEfficiency) = 0.2887f;
    I64 status = 0;
    DSKIO(kWrite, kFromCalcwork, kRecordSubRecords, 15, status);
    st.inpval(Inpval::kUhxReportVariant) = variant;
    st.inpval(Inpval::kUhxRadialExpansionOption) = 2.0f;
    st.inpval(Inpval::kShellRadiographyOption) = 1.0f;
    st.cmptab(Component::kUhxFrontResultCell, Cmptab::kMaterial) = 1176.0f;
    st.cmptab(Component::kUhxFrontResultCell, Cmptab::kUhxCladdingThickness) = 0.125f;
    st.cmptab(Component::kTubeSide, Cmptab::kUhxShellElementSelector) = 1.0f;
    st.cmptab(Component::kShell, Cmptab::kPartType) = 60.0f;
    st.cmptab(Component::kUhxFrontDiameterCell, 18) = 40.0f;
    st.rtfsw = 0;
    uhxQuantities().governingCase = 6.0f;
    // The three-part and the conical pages are taken in two reports. The first runs with the
    // three-part shell, the second after the shell selector is reset and the channel type changed.
    K_UHXRPT("DO ", 11, 1);
    st.cmptab(Component::kTubeSide, Cmptab::kUhxShellElementSelector) = 0.0f;
    st.cmptab(Component::kChannel, Cmptab::kPartType) = 25.0f;  // the conical channel pages
    K_UHXRPT("DO ", 11, 1);
    // Looks through the trace after both reports. A mismatch between fields and markers or a block
    // that cannot be found shows only there, so the check is for the absence of those messages.
    for (const std::string& l : st.traceLog) {
      EXPECT_EQ(l.find("field markers"), std::string::npos) << l;
      EXPECT_EQ(l.find("is not in"), std::string::npos) << l;
    }
    // Holds the output of both reports, so a heading may come from either one. The search proves
    // that each title was printed, not how often or in what order.
    const std::string qvo = fx.qvo();
    for (const char* text : {"UHX-13 TUBESHEET", "TUBESHEET CLADDING", "CHANNEL AND SHELL BAND",
                             "THREE-PART SHELL ELEMENT: MATERIALS", "TUBESHEET AND SHELL GEOMETRY",
                             "DIMENSIONS AND PRESSURES", "STEPS 1 AND 2", "AXIAL RIGIDITIES", "KELVIN-FUNCTION",
                             "DIFFERENTIAL EXPANSION", "RIM TEMPERATURES", "CONICAL CHANNEL", "APPLICABILITY"})
      EXPECT_NE(qvo.find(text), std::string::npos) << text << " " << variant;
  }
}

}  // namespace
}  // namespace durno
