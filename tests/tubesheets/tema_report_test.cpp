// The TEMA fixed-tubesheet report on records built here: the block sequence with its page
// headings, the field count of every block against its compiled layout, the worked exchanger's
// values in their blocks, the "*" marks of both stress writers and of the joint table, the joint
// items that depend on the joint code, the title item, the slots and sides, the page counter of
// the interface-pressure blocks, and the material descriptions.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/vocabulary.hpp"
#include "materials/prop.hpp"
#include "report/composer.hpp"
#include "report_fixture.hpp"
#include "test_support.hpp"
#include "tubesheets/tema_record.hpp"
#include "tubesheets/tema_report.hpp"
#include "tubesheets/tema_tubesheets.hpp"
#include "tubesheets/tsoper.hpp"
#include "tubesheets/tube_joints.hpp"

namespace durno {
namespace {

namespace R = TemaRec;
using test::BlockCapture;
using test::CapturedBlock;
using Fields = std::vector<std::string>;
using Ids = std::vector<std::string>;

// The "fields" count of every block of the English K_MB source.
std::map<std::string, std::size_t> compiledFieldCounts() {
  std::ifstream in(test::sourceDir() + "data/blocks/K_MB.ENG.blk");
  std::map<std::string, std::size_t> out;
  std::string line, id;
  while (std::getline(in, line)) {
    if (line.rfind("block ", 0) == 0) id = line.substr(6);
    if (line.rfind("fields ", 0) == 0) out[id] = std::stoul(line.substr(7));
  }
  return out;
}

// Places a text at line `line` of section `section` of a loaded vocabulary area.
void putVocabulary(std::span<char> area, const VocabularyEntry& e, int section, int line, std::string_view text) {
  std::size_t at = 0;
  for (int s = 1; s < section; ++s) at += static_cast<std::size_t>(e.sections[s - 1].lines * e.sections[s - 1].length);
  at += static_cast<std::size_t>((line - 1) * e.sections[section - 1].length);
  for (std::size_t n = 0; n < text.size(); ++n) area[at + n] = text[n];
}

class TemaReport : public ::testing::Test {
 protected:
  // The worked exchanger at T = 1.1875 in (G = 30 in, Do = 31.5 in, ts = 0.75 in, 800 tubes
  // 0.75 x 0.065 in on 0.9375 in, L = 144 in, all moduli 28, Ts = 150 F, Tt = 200 F, T0 = 70 F,
  // alpha 6.5, Ps = 150 psi, Pt = 300 psi, no joint), as the calculation saved its record.
  TemaReport() {
    EngineState& st = fx.state();
    st.jobctl(Jobctl::kUnitSystem) = 1.0f;
    st.jobctl(Jobctl::kDesignCode) = 1.0f;
    RLUNIT(1);
    st.inpval(Inpval::kTubesheetConstruction) = 1.0f;
    setPropFixture([this](I64 code, Real material, Real&, Real, Real) {
      if (code == 3) descriptions.push_back(material);
      engine().matprop.description.assign(material == 1109.0f ? "SA-516 70" : material == 1112.0f ? "SA-179" : "");
    });
    VocabularyAreas& v = vocabularyAreas();
    putVocabulary(v.kvos.span(), kVocabularyTable[kKvosEntry], 2, 13, "TS   TEMA fixed tubesheet");
    putVocabulary(v.kvos.span(), kVocabularyTable[kKvosEntry], 6, 11, "TS-1 Tubesheet, member 1");
    putVocabulary(v.kvos.span(), kVocabularyTable[kKvosEntry], 6, 13, "TS-2 Tubesheet, member 2");
    putVocabulary(v.kvod.span(), kVocabularyTable[kKvodEntry], 1, 34, "fT=0: no interface pressure");
    set(R::kShellMaterial, 1109), set(R::kTubesheetMaterial, 1109), set(R::kTubeMaterial, 1112);
    set(R::kShellInsideDiameter, 30), set(R::kShellInsideDiameter + 1, 30);
    set(R::kShellThickness, 0.75f), set(R::kShellThickness + 1, 0.75f);
    set(R::kLigamentEfficiency, 0.41952f);  // 1 - 0.907 / (0.9375 / 0.75)^2
    set(R::kFShell, 0.96665f);              // 1.1333 - 6.666 x 0.025
    set(R::kK, 0.647459f);
    set(R::kJ, 1), set(R::kJ + 2, 1);
    set(R::kFq, 5.4210f), set(R::kFq + 2, 5.4210f);
    set(R::kPd, -206.953f), set(R::kPd + 2, -206.953f);
    set(R::kRequiredThickness, 1.1875f), set(R::kRequiredThickness + 2, 1.1875f);
    set(R::kBendingThicknessShell, 1.1659f), set(R::kBendingThicknessShell + 2, 1.1659f);
    set(R::kShellLongitudinalStress, 2393.2f);
    set(R::kTubeTensileStress, 2303.6f);
    set(R::kTubeCompressiveStress, -7886.2f);
    set(R::kJointLoadPerTube, 322.23f);
    set(R::kLargestJointLoad, 322.23f);
    set(R::kShellAllowable, 20000), set(R::kTubeAllowable, 16000), set(R::kTubesheetAllowable, 20000);
    set(R::kTubeCompressiveAllowable, 10095.5f);
    set(R::kShellCompressiveAllowable, 17250), set(R::kShellCompressiveAllowableCorroded, 17250);
    set(R::kFsCase, 1.25f), set(R::kFsCase + 2, 1.25f);
    set(R::kTubeSpan, 36), set(R::kColumnConstant, 135.733f), set(R::kSlenderness, 147.983f);
    set(R::kRadiusOfGyration, 0.243272f);
    // Joint table at At Sa = 2,238.08 lb with fT = 1 (no thermal interface pressure).
    const Real untested[] = {0.8f, 0.55f, 0, 0.8f, 0.75f, 0.65f, 0.55f, 0.7f, 0.65f, 0.5f};
    const Real tested[] = {1, 0.7f, 0.7f, 1, 0.95f, 0.85f, 0.7f, 0.9f, 0.8f, 0.6f};
    TubjntRecord& j = tubjnt();
    for (std::size_t n = 0; n < 10; ++n) {
      set(R::kUntestedFactors + n, untested[n]);
      set(R::kUntestedLoads + n, untested[n] * 2238.08f);
      set(R::kTestedLoads + n, tested[n] * 2238.08f);
      j.FactorTested[n] = tested[n];
    }
    TsoperView op;
    op(Tsoper::kTubeCompressiveAllowable) = 10095.5f;  // 12,619.4 / 1.25
    op(Tsoper::kTubeCompressiveAllowable + 2) = 10095.5f;
    op(Tsoper::kEndFactor) = 1;
    j.TubeArea = 0.139880f;  // pi / 4 (0.75^2 - 0.62^2)
    j.TubeLoadCap = 2238.08f;
    j.ResidualPressure = 1013.37f;
    j.ThermalPressure = 0;
    j.TotalPressure = 1013.37f;
    j.PressureLimit = 17400;  // 0.58 x 30,000
    j.TemperatureFactor = 1;
    j.PressureMethod = 2;
    st.cmptab(Component::kTubes, Cmptab::kTemaTubeJointKind) = 1;
  }
  ~TemaReport() override { setPropFixture(nullptr); }

  void set(std::size_t k, Real v) { fx.state().prtrec(k) = v; }
  int pageBreaks() const {
    int n = 0;
    for (const std::string& line : fx.qvoLines()) n += line.find(" Page Break ") != std::string::npos ? 1 : 0;
    return n;
  }
  std::vector<CapturedBlock> report(I64 slot = 11, I64 selector = 0) {
    BlockCapture capture([this](CapturedBlock& b) { b.pageBreaksBefore = pageBreaks(); });
    K_TSRPT("DO ", slot, selector);
    return capture.blocks;
  }
  static Ids ids(const std::vector<CapturedBlock>& bs) {
    Ids out;
    for (const CapturedBlock& b : bs) out.push_back(b.id);
    return out;
  }
  static const CapturedBlock& block(const std::vector<CapturedBlock>& bs, const std::string& id) {
    for (const CapturedBlock& b : bs)
      if (b.id == id) return b;
    static const CapturedBlock none;
    ADD_FAILURE() << id << " not written";
    return none;
  }
  static Fields slice(const Fields& f, std::size_t from, std::size_t count) {
    return from + count <= f.size() ? Fields(f.begin() + static_cast<long>(from), f.begin() + static_cast<long>(from + count))
                                    : Fields{};
  }

  test::ReportFixture fx;
  std::vector<Real> descriptions;
};

TEST_F(TemaReport, BlockOrderPageHeadingsAndFieldCounts) {
  const auto bs = report();
  ASSERT_EQ(ids(bs), (Ids{"K_MB0017", "K_MB0018", "K_MB0019", "K_MB0020", "K_MB0021", "K_MB0022", "K_MB0023",
                          "K_MB0024", "K_MB0025", "K_MB0027", "K_MB0028", "K_MB0029", "K_MB0030", "K_MB0031",
                          "K_MB0156", "K_MB0157"}));
  // A heading before the first block and after K_MB0018, 0020, 0022, 0024, 0027, 0029, 0031.
  const std::vector<int> breaks = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8};
  for (std::size_t n = 0; n < bs.size(); ++n) EXPECT_EQ(bs[n].pageBreaksBefore, breaks[n]) << bs[n].id;
  EXPECT_EQ(descriptions.size(), 5u);  // D1-D5, each by PROP code 3

  // Option on, interface method 3, construction code 2, a three-part shell element on side 1:
  // the other member of every alternative.
  set(R::kOptionWord, 1);
  tubjnt().PressureMethod = 3;
  fx.state().inpval(Inpval::kTubesheetConstruction) = 2;
  TsoperView op;
  op(Tsoper::kShellEqModulus) = 25.0e6f;
  const auto other = report();
  EXPECT_EQ(ids(other), (Ids{"K_MB0080", "K_MB0088", "K_MB0018", "K_MB0019", "K_MB0055", "K_MB0021", "K_MB0022",
                             "K_MB0023", "K_MB0024", "K_MB0025", "K_MB0026", "K_MB0027", "K_MB0028", "K_MB0029",
                             "K_MB0030", "K_MB0031", "K_MB0121"}));

  // Every block's value line has exactly the fields of its compiled layout.
  const auto counts = compiledFieldCounts();
  for (const auto* run : {&bs, &other})
    for (const CapturedBlock& b : *run) {
      ASSERT_TRUE(counts.count(b.id)) << b.id;
      EXPECT_EQ(b.fields.size(), counts.at(b.id)) << b.id;
    }
}

TEST_F(TemaReport, WorkedExchangerValuesInTheirBlocks) {
  const auto bs = report();
  const Fields& t = block(bs, "K_MB0019").fields;
  ASSERT_EQ(t.size(), 35u);
  EXPECT_EQ(t[0], "TS");  // the label's first four characters, "TS  "
  EXPECT_EQ(t[2], "0.4195");  // eta 0.41952
  EXPECT_EQ(slice(t, 3, 8), (Fields(8, "-")));  // no entered thickness, so no net one either
  // Cases 1, 3, 2, 4: words 351, 353, 352, 354; without allowances the thickness they ask of
  // the plate is the same. No joint spring rate: cases 2 and 4 (with joint) print "-".
  EXPECT_EQ(slice(t, 11, 4), (Fields{"1.1875", "1.1875", "-", "-"}));
  EXPECT_EQ(slice(t, 15, 4), (Fields{"1.1875", "1.1875", "-", "-"}));
  EXPECT_EQ(slice(t, 19, 4), (Fields{"1.1659", "1.1659", "-", "-"}));
  {
    // A plate of 1.5 in entered as built, 1/8 in allowance on each side and a 3/16 in groove
    // (1/16 in beyond the tube-side allowance): net 1.5 - 0.125 - 0.125 - 0.0625 = 1.1875 in,
    // and the required 1.1875 asks 1.1875 + 0.3125 = 1.5 in of the plate.
    set(R::kEnteredThickness, 1.5f);
    set(R::kTubesheetCorrosionShellSide, 0.125f), set(R::kTubesheetCorrosionTubeSide, 0.125f);
    set(R::kGrooveExcess, 0.0625f);
    const auto built = report();
    const Fields& b = block(built, "K_MB0019").fields;
    EXPECT_EQ(slice(b, 3, 4), (Fields{"1.5", "1.5", "-", "-"}));
    EXPECT_EQ(slice(b, 7, 4), (Fields{"1.1875", "1.1875", "-", "-"}));
    EXPECT_EQ(slice(b, 15, 4), (Fields{"1.5", "1.5", "-", "-"}));  // cases 2, 4 not designed
    // With a joint spring rate the with-joint columns print their values.
    set(R::kSpringRate, 1.0e6f);
    const auto withJoint = report();
    const Fields& j = block(withJoint, "K_MB0019").fields;
    EXPECT_EQ(slice(j, 3, 4), (Fields(4, "1.5")));
    EXPECT_EQ(slice(j, 11, 4), (Fields{"1.1875", "1.1875", "0.0", "0.0"}));
    set(R::kSpringRate, 0.0f);
    set(R::kEnteredThickness, 0.0f);
    set(R::kTubesheetCorrosionShellSide, 0.0f), set(R::kTubesheetCorrosionTubeSide, 0.0f);
    set(R::kGrooveExcess, 0.0f);
  }

  const Fields& s = block(bs, "K_MB0020").fields;
  EXPECT_EQ(slice(s, 2, 2), (Fields{"2393", " "}));  // shell 10.25 x 233.481 psi
  EXPECT_EQ(slice(s, 18, 2), (Fields{"2304", " "}));
  EXPECT_EQ(slice(s, 26, 2), (Fields{"-7886", " "}));  // under Sc = 10,095.5
  EXPECT_EQ(s[35], "322");  // 3.1416 x 5.421 x 67.272 x 900 / 3200 = 322.2, no decimals here

  const Fields& f = block(bs, "K_MB0022").fields;
  EXPECT_EQ(f[3], "0.9667");                        // F = 0.96665 rounded to 4 decimals
  EXPECT_EQ(slice(f, 28, 2), (Fields{"-", "-"}));  // no spring rate without joint
  EXPECT_EQ(f[48], "0.6475");                       // K
  EXPECT_EQ(slice(f, 52, 4), (Fields{"5.421", "5.421", "-", "-"}));  // Fq, cases 1, 3, 2, 4
  EXPECT_EQ(slice(f, 56, 2), (Fields{"-207", "-207"}));                  // Pd = -206.953 psi
  EXPECT_EQ(block(bs, "K_MB0030").fields[7], "322.2");

  const Fields& tube = block(bs, "K_MB0028").fields;
  EXPECT_EQ(tube[7], "1.25");                      // Fs = 3.25 - 0.5 x 5.421, held at 1.25
  EXPECT_EQ(slice(tube, 25, 2), (Fields{"10096", "10096"}));  // Sc = 12,619.4 / 1.25
  const Fields& buckling = block(bs, "K_MB0029").fields;
  EXPECT_EQ(slice(buckling, 32, 5), (Fields{"1.00", "36.0 in", "135.7", "147.98", "0.2433 in"}));

  // Untested 0.8, 0.55, 0, ... x 2,238.08 lb; only the 0 lb allowable of index 3 lies below
  // the applied 322.2 lb.
  const Fields& jt = block(bs, "K_MB0031").fields;
  ASSERT_EQ(jt.size(), 62u);
  Fields untested, tested, marks;
  for (std::size_t n = 0; n < 10; ++n) {
    untested.push_back(jt[2 + 6 * n + 1]);
    tested.push_back(jt[2 + 6 * n + 4]);
    marks.push_back(jt[2 + 6 * n + 2] + jt[2 + 6 * n + 5]);
  }
  EXPECT_EQ(untested, (Fields{"1790", "1231", "0", "1790", "1679", "1455", "1231", "1567", "1455", "1119"}));
  EXPECT_EQ(tested, (Fields{"2238", "1567", "1567", "2238", "2126", "1902", "1567", "2014", "1790", "1343"}));
  EXPECT_EQ(marks, (Fields{"  ", "  ", "* ", "  ", "  ", "  ", "  ", "  ", "  ", "  "}));

  const Fields& ip = block(bs, "K_MB0156").fields;
  EXPECT_EQ(ip[0], "0.1399 in2");
  EXPECT_EQ(ip[2], "2238 lbf");  // At Sa, a load: the force label
  EXPECT_EQ(ip[25], "1013 psi");
  EXPECT_EQ(block(bs, "K_MB0157").fields, (Fields{"0 psi", "1013 psi", "17400 psi", " "}));
}

TEST_F(TemaReport, StressMarksOfBothWriters) {
  // Group 2: -10 against word 395 = 8 in cases 1 and 2, against word 406 = 12 in cases 3 and 4.
  for (std::size_t k = 0; k < 4; ++k) set(R::kShellCompressiveStress + k, -10);
  set(R::kShellCompressiveAllowable, 8), set(R::kShellCompressiveAllowableCorroded, 12);
  // Group 4: -10 in every case; K_TSLCASE against word 388 = 20 held to St = 8, K_TJLOADR
  // against TSOPER word L held to St: cases 1 (Sc 12) and 2 (Sc 0: no limit, no mark).
  for (std::size_t k = 0; k < 4; ++k) set(R::kTubeCompressiveStress + k, -10);
  set(R::kTubeCompressiveAllowable, 20), set(R::kTubeAllowable, 8);
  TsoperView op;
  op(Tsoper::kTubeCompressiveAllowable) = 12, op(Tsoper::kTubeCompressiveAllowable + 1) = 0;
  op(Tsoper::kTubeCompressiveAllowable + 2) = 12, op(Tsoper::kTubeCompressiveAllowable + 3) = 5;
  // Groups 1 and 3: a negative tension value never marked; a positive compression never.
  set(R::kShellLongitudinalStress + 1, -30000);
  set(R::kTubeTensileStress, 9);  // above St = 8
  const auto bs = report();
  auto marks = [](const Fields& f, std::size_t first) {
    std::string m;
    for (std::size_t n = 0; n < 4; ++n) m += f[first + 2 * n + 1];
    return m;  // cases 1, 3, 2, 4
  };
  const Fields& lc = block(bs, "K_MB0020").fields;
  EXPECT_EQ(marks(lc, 2), "    ");
  EXPECT_EQ(marks(lc, 10), "* * ");  // cases 1 and 2 only
  EXPECT_EQ(marks(lc, 18), "*   ");
  EXPECT_EQ(marks(lc, 26), "****");
  const Fields& shell = block(bs, "K_MB0027").fields;
  EXPECT_EQ(marks(shell, 20), "* * ");
  const Fields& tube = block(bs, "K_MB0028").fields;
  EXPECT_EQ(marks(tube, 16), "*   ");
  // Cases 1, 3, 2, 4 with limits 8, 8, none, 5.
  EXPECT_EQ(marks(tube, 29), "** *");

  // Word 389 of 0: K_TSLCASE compares with word 388 itself; both 0: no mark at all.
  set(R::kTubeAllowable, 0), set(R::kTubeCompressiveAllowable, 5);
  EXPECT_EQ(marks(block(report(), "K_MB0020").fields, 26), "****");
  set(R::kTubeCompressiveAllowable, 0);
  EXPECT_EQ(marks(block(report(), "K_MB0020").fields, 26), "    ");
}

TEST_F(TemaReport, JointTableMarksLimitAndNote) {
  set(R::kLargestJointLoad, 5000);
  set(R::kUntestedLoads + 4, 4000), set(R::kTestedLoads + 4, 6000);
  const Fields jt = block(report(), "K_MB0031").fields;
  EXPECT_EQ(jt[2 + 6 * 4 + 2], "*");
  EXPECT_EQ(jt[2 + 6 * 4 + 5], " ");
  fx.state().jobctl(Jobctl::kDesignCode) = 3;
  const Fields dashes = block(report(), "K_MB0031").fields;
  for (std::size_t n = 0; n < 10; ++n) {
    EXPECT_EQ(dashes[2 + 6 * n + 2], "-");
    EXPECT_EQ(dashes[2 + 6 * n + 5], "-");
  }

  // The limit for joint codes 1-3, "-" otherwise; the note when fT is 0, but not for the
  // welded joints 4 and 5.
  tubjnt().TemperatureFactor = 0;
  const struct {
    Real code;
    std::string limit, note;
  } rows[] = {{1, "17400 psi", "fT=0"}, {3, "17400 psi", "fT=0"}, {0, "-", "fT=0"},
              {6, "-", "fT=0"},         {4, "-", " "},            {5, "-", " "}};
  for (const auto& row : rows) {
    fx.state().cmptab(Component::kTubes, Cmptab::kTemaTubeJointKind) = row.code;
    const Fields f = block(report(), "K_MB0157").fields;
    EXPECT_EQ(slice(f, 2, 2), (Fields{row.limit, row.note})) << row.code;
  }
  tubjnt().TemperatureFactor = 1;
  fx.state().cmptab(Component::kTubes, Cmptab::kTemaTubeJointKind) = 1;
  EXPECT_EQ(block(report(), "K_MB0157").fields[3], " ");
}

TEST_F(TemaReport, TitlesSlotsAndSides) {
  TsoperView op;
  op(Tsoper::kShellEqModulus + 1) = 26.0e6f;  // side 2 only
  op(Tsoper::kShellLength + 1) = 140;
  // Slot 0 reports as slot 11: component 11's title, side 1 (no element there).
  const auto first = report(0, 1);
  EXPECT_EQ(first[0].fields[0], "TS-1");
  EXPECT_EQ(ids(first)[1], "K_MB0018");
  // Slot 13: component 13's title, side 2's element, and 13 handed on to the later writers.
  const auto second = report(13, 1);
  EXPECT_EQ(ids(second)[1], "K_MB0088");
  EXPECT_EQ(second[1].fields[2], "140.0 in");
  EXPECT_EQ(second[1].fields[11], "26000000 psi");
  EXPECT_EQ(block(second, "K_MB0031").fields[0], "TS-2");
  // Selector 0: the fixed label.
  EXPECT_EQ(report(13, 0)[0].fields[0], "TS");
}

TEST_F(TemaReport, InterfacePressurePageCounter) {
  // Slots 11 and 13 in one run: no heading between K_MB0156 and K_MB0157 the first time, one
  // the second time, none the third.
  std::vector<int> between;
  for (I64 slot : {11, 13, 11}) {
    const auto bs = report(slot);
    between.push_back(bs[bs.size() - 1].pageBreaksBefore - bs[bs.size() - 2].pageBreaksBefore);
  }
  EXPECT_EQ(between, (std::vector<int>{0, 1, 0}));
}

TEST_F(TemaReport, InterfacePressurePageCounterStartsAgainInANewRun) {
  // A fresh state: the first K_MB0156 of the run has no heading after it, as in the test above.
  const auto bs = report(13);
  EXPECT_EQ(bs[bs.size() - 1].pageBreaksBefore, bs[bs.size() - 2].pageBreaksBefore);
}

TEST_F(TemaReport, ConstructionCodesDescriptionsAndExtension) {
  EngineState& st = fx.state();
  st.cmptab(Component::kFrontTubesheet, Cmptab::kMaterial) = 1112;
  st.cmptab(Component::kMember2Tubesheet, Cmptab::kMaterial) = 1109;
  TsoperView op;
  op(Tsoper::kExtensionAllowable) = 17100;
  set(R::kExtensionMoment, 250000);
  set(R::kExtensionOutsideDiameterThird, 36);
  set(R::kExtensionInsideDiameter, 0);  // R = 0, not a division by 0
  const struct {
    Real code;
    std::size_t props;
    std::string first, allowable, d4;
  } rows[] = {{1, 5, "K_MB0017", "20000 psi", "SA-516 70"},
              {2, 5, "K_MB0080", "17100 psi", "SA-516 70"},
              {3, 5, "K_MB0080", "17100 psi", "SA-516 70"},
              {4, 7, "K_MB0080", "20000 psi", "SA-179"},  // D4 from component 11
              {0, 5, "K_MB0017", "20000 psi", "SA-516 70"},
              {5, 5, "K_MB0017", "20000 psi", "SA-516 70"}};
  for (const auto& row : rows) {
    st.inpval(Inpval::kTubesheetConstruction) = row.code;
    descriptions.clear();
    const auto bs = report();
    EXPECT_EQ(descriptions.size(), row.props) << row.code;
    EXPECT_EQ(bs[0].id, row.first) << row.code;
    EXPECT_EQ(bs[0].fields[3], row.d4) << row.code;
    const Fields& e = block(bs, "K_MB0018").fields;
    EXPECT_EQ(e[2], row.allowable) << row.code;
    EXPECT_EQ(e[5], "0.0") << row.code;            // R
    EXPECT_EQ(e[7], "250000 lbf*in") << row.code;  // US: the moment as it is
  }
  // SI: the moments in N m, the record's N mm divided by 1000.
  st.jobctl(Jobctl::kUnitSystem) = 2;
  RLUNIT(2);
  set(R::kTubeSideMoment, 4500000), set(R::kShellSideMoment, 1500000);
  const auto si = report();
  EXPECT_EQ(block(si, "K_MB0018").fields[7], "250 N*m");
  const Fields& bolting = block(si, "K_MB0023").fields;
  EXPECT_EQ(slice(bolting, 10, 2), (Fields{"4500 N*m", "1500 N*m"}));
}

TEST_F(TemaReport, NoJointFactorEndsAfterTheLoadCasePart) {
  for (std::size_t k = 0; k < 4; ++k) set(R::kJ + k, 0);
  const auto bs = report();
  EXPECT_EQ(ids(bs).back(), "K_MB0025");
}

}  // namespace
}  // namespace durno
