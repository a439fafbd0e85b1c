// The floating-head pages of the flange report (forms 4 and 5): loads, arms and moments of the
// flange and of its split backing ring, the flange and ring thickness checks, the ring
// rigidity, the backing ring page, and the split ring of a body flange. The view is filled
// directly in CALCWORK with the worked job's values; the tests check what each block prints.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flangereport/flange_report.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/fhcovres.hpp"
#include "frame/layout/flange_bolting.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/vocabulary.hpp"
#include "material_fake.hpp"
#include "report_fixture.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

using test::BlockCapture;
using test::CapturedBlock;
using test::ReportFixture;

struct FloatingHeadReport {
  ReportFixture folders;
  EngineState& st = folders.state();
  test::MaterialFake materials;
  BlockCapture capture;
  Words<600>& cw = st.calcwork;
  FloatingHeadCoverRecord& fh = fhcovres();
  LooseFlangeRigidityRecord& rj = lfrigres();

  FloatingHeadReport() {
    materials[1109].description = "SA-516 70";
    kvos(3, 36, "RING HEADING");
    kvos(1, 32, "LINE32");
    kvos(1, 41, "LINE41");
    kvos(1, 50, "LINE50");
    kvos(1, 62, "LINE62");
    kvos(1, 112, "LINE112");
    kvos(1, 113, "LINE113");
    cw(FlView::kForm) = 5.0f;
    cw(FlView::kRingThickness) = 4.625f;
    // Loads 163-172, arms 181-187, moments 191-201 of the worked job's flange.
    const Real loads[] = {212058, 43825, 14373, 270497, 302728, 75477, 70686, 4791, 90166, 260120};
    for (std::size_t i = 0; i < 10; ++i) cw(163 + i) = loads[i];
    cw(162) = 38.1f;
    cw(181) = 2.0f;
    cw(182) = 1.5f;
    cw(183) = 1.75f;
    cw(184) = 0.7637f;
    cw(186) = 2.0f;
    cw(187) = 2.277f;
    cw(305) = 1.625f;
    for (std::size_t i = 0; i < 11; ++i) cw(191 + i) = 1000.0f * static_cast<Real>(i + 1);
    const Real ringMoments[] = {424116, 70642, 17445, 0, 512203, 491933, 26507, 0, 0, 26507, 422695};
    for (std::size_t i = 0; i < 11; ++i) cw(287 + i) = ringMoments[i];
    // The four flange-thickness cases (moment, J, F, T) and the required thickness.
    const Real cases[] = {308419, 6.283f, 0.3936f, 2.931f, 454092, 8.325f, 0, 2.885f,
                          32322,  0.6584f, 0.1312f, 0.9532f, 390180, 7.153f, 0, 2.675f};
    for (std::size_t i = 0; i < 16; ++i) cw(211 + i) = cases[i];
    cw(379) = 3.625f;
    st.cmptab(18, Cmptab::kFloatingHeadFlangeThickness) = 3.75f;
    fh(fhcov::kFlangeAllowance) = 0.125f;
    // The ring: loads 241-250, factors, cases, data.
    const Real ringLoads[] = {43472, 222793, 212058, 43472, 10735, 302728, 74264, 70686, 3578, 260120};
    for (std::size_t i = 0; i < 10; ++i) cw(241 + i) = ringLoads[i];
    cw(261) = 1.2f;
    cw(262) = 10.75f;
    cw(263) = 2.0f;
    const Real ringCases[] = {512203, 4.625f, 491933, 4.25f, 26507, 1.0625f, 422695, 3.9375f};
    for (std::size_t i = 0; i < 8; ++i) cw(264 + i) = ringCases[i];
    cw(299) = 1109.0f;
    cw(FlView::kDesignPressure) = 300.0f;
    cw(FlView::kDesignTemperature) = 300.0f;
    cw(FlView::kFurtherStress) = 100.0f;
    cw(301) = 17500.0f;
    cw(298) = 20000.0f;
    cw(FlView::kOutsideDiameter) = 36.25f;
    cw(307) = 36.0f;
    cw(302) = 29.75f;
    cw(306) = 30.0f;
    cw(FlView::kBoltCircle) = 34.0f;
    cw(303) = 30.75f;
    fh(fhcov::kRingInnerAllowance) = 0.125f;
    fh(fhcov::kRingOuterAllowance) = 0.125f;
    fh(fhcov::kRingBendingThickness) = 4.979f;
    fh(fhcov::kType) = 1.0f;
    st.cmptab(25, Cmptab::kFhRingEnteredThickness) = 4.8125f;
    // Rigidity of the ring, slot 2.
    rj.RJK[1] = 1.2f;
    rj.RJKL[1] = 0.2f;
    rj.RJE[1] = 28.3e6f;
    rj.RJJ[1] = 0.87f;
    rj.RJTHK[1] = 5.0f;
    rj.RJMFAC[1] = 2.0f;
    rj.RJMOM[1] = 512203.0f;
    rj.RJTCA[1] = 5.0f;
  }
  void kvos(int section, int line, std::string_view text) {
    const VocabularyEntry& e = kVocabularyTable[kKvosEntry];
    const auto at = static_cast<std::size_t>(e.linePosition(section, line));
    for (int i = 0; i < e.lineLength(section); ++i)
      vocabularyAreas().kvos.at(at + static_cast<std::size_t>(i)) =
          static_cast<std::size_t>(i) < text.size() ? text[static_cast<std::size_t>(i)] : ' ';
  }
  void report() {
    capture.blocks.clear();
    K_FLRPT("DO ", "FH TITLE", 0, 1);
  }
  std::vector<std::vector<std::string>> each(const std::string& id) const {
    std::vector<std::vector<std::string>> out;
    for (const CapturedBlock& b : capture.blocks)
      if (b.id == id) out.push_back(b.fields);
    return out;
  }
  std::vector<std::string> fields(const std::string& id, std::size_t n = 0) const {
    const auto all = each(id);
    EXPECT_GT(all.size(), n) << id;
    return all.size() > n ? all[n] : std::vector<std::string>{};
  }
  std::vector<std::string> ids() const {
    std::vector<std::string> out;
    for (const CapturedBlock& b : capture.blocks)
      if (b.id.rfind("K_AC", 0) == 0) out.push_back(b.id);
    return out;
  }
};

TEST(FlangeFloatingHead, Form5WithARingPrintsItsThirteenSectionsInOrderWithTheirHeadings) {
  FloatingHeadReport r;
  r.report();
  const std::vector<std::string> want = {"K_AC0019", "K_AC0020", "K_AC0021", "K_AC0026", "K_AC0027",
                                         "K_AC0028", "K_AC0029", "K_AC0063", "K_AC0030", "K_AC0027",
                                         "K_AC0028", "K_AC0031", "K_AC0135", "K_AC0086"};
  EXPECT_EQ(r.ids(), want);
  // The flange's sections open with the title, the ring's with the ring heading.
  EXPECT_EQ(r.fields("K_AC0026")[0], "FH TITLE");
  EXPECT_EQ(r.fields("K_AC0027", 0)[0], "FH TITLE");
  EXPECT_EQ(r.fields("K_AC0028", 0)[0], "FH TITLE");
  EXPECT_EQ(r.fields("K_AC0029")[0], "FH TITLE");
  EXPECT_EQ(r.fields("K_AC0030")[0], "RING HEADING");
  EXPECT_EQ(r.fields("K_AC0027", 1)[0], "RING HEADING");
  EXPECT_EQ(r.fields("K_AC0028", 1)[0], "RING HEADING");
  EXPECT_EQ(r.fields("K_AC0031")[0], "RING HEADING");
}

TEST(FlangeFloatingHead, LoadsArmsAndMomentsPrintAsHeldWithPositions) {
  FloatingHeadReport r;
  r.report();
  const auto loads = r.fields("K_AC0026");
  ASSERT_EQ(loads.size(), 14u);
  EXPECT_EQ(loads[1], "38.1");
  EXPECT_EQ(loads[2], "212058 lbf");
  EXPECT_EQ(loads[11], "260120 lbf");
  EXPECT_EQ(loads[12], "4");
  EXPECT_EQ(loads[13], "13");

  // Form 5 takes the loose captions; the ring's arms print three values and two dashes.
  const auto arms = r.fields("K_AC0027", 0);
  ASSERT_EQ(arms.size(), 9u);
  EXPECT_EQ(arms[1], "(C-B)/2.0");
  EXPECT_EQ(arms[2], "2.0 in");
  EXPECT_EQ(arms[4], "(hd+hg)/2");
  EXPECT_EQ(arms[6], "0.7637 in");
  EXPECT_EQ(arms[8], "2.277 in");
  const auto ringArms = r.fields("K_AC0027", 1);
  ASSERT_EQ(ringArms.size(), 9u);
  EXPECT_EQ(ringArms[1], "(C-B)/2.0");
  EXPECT_EQ(ringArms[3], "1.625 in");
  EXPECT_EQ(ringArms[5], "1.625 in");
  EXPECT_EQ(ringArms[6], "-");
  EXPECT_EQ(ringArms[7], "1.625 in");
  EXPECT_EQ(ringArms[8], "-");

  const auto ringMoments = r.fields("K_AC0028", 1);
  ASSERT_EQ(ringMoments.size(), 14u);
  EXPECT_EQ(ringMoments[1], "424116 lbf*in");
  EXPECT_EQ(ringMoments[4], "0 lbf*in");
  EXPECT_EQ(ringMoments[9], "0 lbf*in");
  EXPECT_EQ(ringMoments[12], "11");

  // The ring's operating bolt load is the sum 43 472 + 222 793 = 266 265.
  const auto ringLoads = r.fields("K_AC0030");
  ASSERT_EQ(ringLoads.size(), 14u);
  EXPECT_EQ(ringLoads[4], "266265 lbf");
  EXPECT_EQ(ringLoads[11], "260120 lbf");
}

TEST(FlangeFloatingHead, ThicknessChecksOfTheFlangeAndTheRing) {
  FloatingHeadReport r;
  r.report();
  const auto flange = r.fields("K_AC0029");
  ASSERT_EQ(flange.size(), 20u);
  EXPECT_EQ(flange[1], "308419 lbf*in");
  EXPECT_EQ(flange[4], "2.931 in");
  EXPECT_EQ(flange[18], "3.75 in");
  EXPECT_EQ(flange[19], " ");  // 3.625 required is below 3.75

  const auto data = r.fields("K_AC0063");
  ASSERT_EQ(data.size(), 18u);
  EXPECT_EQ(data[0], "SA-516 70");
  EXPECT_EQ(data[8], "36.25 in");
  EXPECT_EQ(data[15], "4.979 in");
  EXPECT_EQ(data[16], "4.8125 in");
  EXPECT_EQ(data[17], " ");  // min(4.625, 4.979) is below 4.8125

  const auto ring = r.fields("K_AC0031");
  ASSERT_EQ(ring.size(), 18u);
  EXPECT_EQ(ring[12], "4.625 in");
  EXPECT_EQ(ring[14], "-");  // no allowance added
  EXPECT_EQ(ring[16], " ");
  EXPECT_EQ(ring[17], " ");

  const auto rigidity = r.fields("K_AC0135");
  ASSERT_EQ(rigidity.size(), 13u);
  EXPECT_EQ(rigidity[0], "1");
  EXPECT_EQ(rigidity[1], "Appendix 2, 2-14");
  EXPECT_EQ(rigidity[7], "1");
  EXPECT_EQ(rigidity[8], "-");
  EXPECT_EQ(rigidity[10], "512203 lbf*in");
  EXPECT_EQ(rigidity[12], " ");

  // The ring page: the bending thickness 4.979 exceeds a job ring of 4.8125 and item 159 is not
  // 2. (4.8125 is this fixture's ring; the worked job's design adopts 5.0, the rounded bending
  // thickness its second rigidity check starts from, and prints no note.)
  const auto page = r.fields("K_AC0086");
  ASSERT_EQ(page.size(), 25u);
  EXPECT_EQ(page[0], "B");
  EXPECT_EQ(page[11], "-");
  EXPECT_EQ(page[13], "-");
  EXPECT_EQ(page[22], "-");
  EXPECT_EQ(page[23], "4.8125 in");
  EXPECT_EQ(page[24], "LINE41");
}

TEST(FlangeFloatingHead, NotesAndChecksFollowTheirConditions) {
  {  // A required flange thickness above the job's prints line 50; a case-2 ring line 62.
    FloatingHeadReport r;
    r.cw(379) = 3.8f;
    r.fh(fhcov::kRingCase) = 2.0f;
    r.report();
    EXPECT_EQ(r.fields("K_AC0029")[19], "LINE50");
    EXPECT_EQ(r.fields("K_AC0031")[16], "LINE62");
  }
  {  // A ring thinner than the check thickness: line 32 on the data block.
    FloatingHeadReport r;
    r.st.cmptab(25, Cmptab::kFhRingEnteredThickness) = 4.5f;
    r.report();
    EXPECT_EQ(r.fields("K_AC0063")[17], "LINE32");
  }
  {  // A type-4 ring below its raised thickness, with no job thickness: line 112.
    FloatingHeadReport r;
    r.st.cmptab(25, Cmptab::kFhRingEnteredThickness) = 0.0f;
    r.st.cmptab(25, Cmptab::kFhRingType) = 4.0f;
    r.fh(fhcov::kRingBendingThickness) = 4.5f;
    r.report();
    EXPECT_EQ(r.fields("K_AC0063")[16], "-");
    EXPECT_EQ(r.fields("K_AC0063")[17], "LINE112");
  }
  // The ring check of section 31 by item 159, the allowance 0.25 added: bending 4.979,
  // governing 4.625 against the job's 4.8125.
  struct Case {
    Real basis;
    const char* note;
  };
  for (const Case& k : std::vector<Case>{{0, " "}, {1, "LINE32"}, {2, "LINE32"}, {3, "LINE32"}, {4, "LINE32"}}) {
    FloatingHeadReport r;
    r.st.inpval(Inpval::kBackingRingCheckBasis) = k.basis;
    r.fh(fhcov::kRingAllowance) = 0.25f;
    r.report();
    EXPECT_EQ(r.fields("K_AC0031")[17], k.note) << k.basis;
    EXPECT_EQ(r.fields("K_AC0031")[14], "0.25 in");
    // The ring page's thin-ring note is left out for item 159 = 2.
    EXPECT_EQ(r.fields("K_AC0086")[24], k.basis == 2 ? " " : "LINE41") << k.basis;
  }
}

TEST(FlangeFloatingHead, EdgeCases) {
  {  // No dish angle: the dash.
    FloatingHeadReport r;
    r.cw(162) = 0.0f;
    r.report();
    EXPECT_EQ(r.fields("K_AC0026")[1], "-");
  }
  for (Real j : {1.0001f, 1.0002f}) {
    FloatingHeadReport r;
    r.rj.RJJ[1] = j;
    r.report();
    EXPECT_EQ(r.fields("K_AC0135")[12], j > 1.00015f ? "LINE113" : " ") << j;
  }
  {  // A pair of split rings.
    FloatingHeadReport r;
    r.rj.RJMFAC[1] = 0.75f;
    r.report();
    EXPECT_EQ(r.fields("K_AC0135")[7], "2");
  }
  {  // No bending thickness: no ring page, and no page heading for it.
    FloatingHeadReport r;
    r.report();
    const int with = r.folders.pageBreaks();
    FloatingHeadReport n;
    n.fh(fhcov::kRingBendingThickness) = 0.0f;
    n.report();
    EXPECT_TRUE(n.each("K_AC0086").empty());
    EXPECT_EQ(n.folders.pageBreaks(), with - 1);
  }
  for (const auto& [type, letter] : std::vector<std::pair<Real, std::string>>{{3, "A"}, {6, "D"}}) {
    FloatingHeadReport r;
    r.fh(fhcov::kType) = type;
    r.report();
    EXPECT_EQ(r.fields("K_AC0086")[0], letter);
  }
  {  // Division 2.
    FloatingHeadReport r;
    r.st.inpval(Inpval::kDivisionRules) = 2.0f;
    r.report();
    EXPECT_EQ(r.fields("K_AC0135")[0], "2");
    EXPECT_EQ(r.fields("K_AC0135")[1], "Table 4.16.10");
  }
  {  // SI units: every moment divided by 1000, loads and arms as held.
    FloatingHeadReport r;
    r.st.jobctl(Jobctl::kUnitSystem) = 2.0f;
    r.report();
    // 512 203 / 1000 and 308 419 / 1000 print with no decimals.
    EXPECT_EQ(r.fields("K_AC0028", 1)[5].substr(0, 4), "512 ");
    EXPECT_EQ(r.fields("K_AC0031")[4].substr(0, 4), "512 ");
    EXPECT_EQ(r.fields("K_AC0029")[1].substr(0, 4), "308 ");
    EXPECT_EQ(r.fields("K_AC0135")[10].substr(0, 4), "512 ");
    EXPECT_NE(r.fields("K_AC0026")[2].find("212058"), std::string::npos);
  }
}

// One row per case: how the fixture is changed, and one field of one block it must print.
// Form 4 is the ring flange of a formed cover: the hub captions, and dashes for the dish
// angle, the radial loads of a dished cover, their arm, the cover offset and their moments.
// In SI units the flange moments (section 28) print divided by 1000; arms and loads print as
// held.
TEST(FlangeFloatingHead, FormAndUnitCasesPrintTheirFields) {
  struct Case {
    const char* what;
    void (*setup)(FloatingHeadReport&);
    const char* block;
    std::size_t occurrence, field;
    const char* expected;
  };
  auto form4 = [](FloatingHeadReport& r) {
    r.cw(FlView::kForm) = 4.0f;
    r.cw(162) = 0.0f;
  };
  auto si = [](FloatingHeadReport& r) { r.st.jobctl(Jobctl::kUnitSystem) = 2.0f; };
  const Case cases[] = {
      {"form 4: no dish angle", form4, "K_AC0026", 0, 1, "-"},
      {"form 4: tube-side HD as held", form4, "K_AC0026", 0, 2, "212058 lbf"},
      {"form 4: tube-side radial load", form4, "K_AC0026", 0, 5, "-"},
      {"form 4: bolt load W", form4, "K_AC0026", 0, 6, "302728 lbf"},
      {"form 4: shell-side radial load", form4, "K_AC0026", 0, 10, "-"},
      {"form 4: seating load Wg", form4, "K_AC0026", 0, 11, "260120 lbf"},
      {"form 4: hub caption of hD", form4, "K_AC0027", 0, 1, "R+0.5*g1"},
      {"form 4: hub caption of hT", form4, "K_AC0027", 0, 4, "(R+g1+hg)/2"},
      {"form 4: arm of the radial load", form4, "K_AC0027", 0, 6, "-"},
      {"form 4: cover offset", form4, "K_AC0027", 0, 8, "-"},
      {"form 4: tube-side radial moment", form4, "K_AC0028", 0, 4, "-"},
      {"form 4: operating moment", form4, "K_AC0028", 0, 5, "5000 lbf*in"},
      {"form 4: shell-side radial moment", form4, "K_AC0028", 0, 9, "-"},
      {"form 4: seating moment Wg hG", form4, "K_AC0028", 0, 11, "11000 lbf*in"},
      {"form 4: the ring's moments keep their zeros", form4, "K_AC0028", 1, 4, "0 lbf*in"},
      {"SI: flange moment MD / 1000", si, "K_AC0028", 0, 1, "1 "},
      {"SI: flange moment Mo / 1000", si, "K_AC0028", 0, 5, "5 "},
      {"SI: arm as held", si, "K_AC0027", 0, 2, "2.0 "},
      {"SI: ring arm as held", si, "K_AC0027", 1, 3, "1.625 "},
      {"SI: ring load as held", si, "K_AC0030", 0, 4, "266265 "},
  };
  for (const Case& c : cases) {
    FloatingHeadReport r;
    c.setup(r);
    r.report();
    const auto f = r.fields(c.block, c.occurrence);
    ASSERT_GT(f.size(), c.field) << c.what;
    // An expected text ending in a blank is the number before the unit label (the fixture's
    // composer keeps the US labels); any other is the whole field.
    const std::string want = c.expected;
    if (want.back() == ' ')
      EXPECT_EQ(f[c.field].substr(0, want.size()), want) << c.what;
    else
      EXPECT_EQ(f[c.field], want) << c.what;
  }
}

TEST(FlangeFloatingHead, BodyFlangeWithASplitRingPrintsTheRingAndItsRigidity) {
  FloatingHeadReport r;
  r.cw(FlView::kForm) = 1.0f;
  r.cw(280) = 30.0f;
  r.cw(284) = 400000.0f;
  r.cw(285) = 2.5f;
  r.rj.RJMOM[0] = 350000.0f;
  r.rj.RJJ[0] = 0.6f;
  r.rj.RJKL[0] = 0.2f;
  r.report();
  const auto ids = r.ids();
  ASSERT_GE(ids.size(), 2u);
  EXPECT_EQ(ids[ids.size() - 2], "K_AC0063");
  EXPECT_EQ(ids.back(), "K_AC0032");
  const auto ring = r.fields("K_AC0032");
  ASSERT_EQ(ring.size(), 12u);
  EXPECT_EQ(ring[3], "350000 lbf*in");
  EXPECT_EQ(ring[4], "400000 lbf");  // M/B1, a moment per inch of bore: a force
  EXPECT_EQ(ring[6], "RING HEADING");
  EXPECT_EQ(ring[11], "0.6");
}

}  // namespace
}  // namespace durno
