// The saddle report on records built here: the block sequence and page headings of the plain
// and the ring variant, the placeholders of a vessel without a wear plate, the formula texts
// and their equation ids, the unit factors of the SI and metric jobs, the gate and the
// composing-only mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/component_records.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/vocabulary.hpp"
#include "materials/prop.hpp"
#include "message_checks.hpp"
#include "report/composer.hpp"
#include "report_fixture.hpp"
#include "saddles/saddle_layout.hpp"
#include "saddles/saddles.hpp"

namespace durno {
namespace {

namespace W = Sadrec;
namespace Cm = Cmptab;
namespace Cp = Component;
using test::BlockCapture;
using test::CapturedBlock;

const std::string kS71Long = "S71 = 3 * Q * K7 / (2 * tsw**2)";
const std::string kS71Short = "S71 = 12 * Q * K7 * R/(L *tsw**2)";
const std::string kS72Plate = "S72 = 4 * tsw * b1";
const std::string kS72Bare = "S72 = 4*tsw*(b+1.56*(R*tsw)**0.5)";

std::string padded(std::string s) {
  s.resize(39, ' ');
  return s;
}

class SaddleReport : public ::testing::Test {
 protected:
  // The record of the sample vessel on two saddles (36 in shell, 20,000 lb, saddles 36 in from
  // the tangent lines, a 0.3125 in wear plate 10.9375 in wide) as the calculation leaves it.
  SaddleReport() {
    EngineState& st = fx.state();
    st.jobctl(Jobctl::kRunPhase) = 2.0f;
    units(1, 1.0f, 1.0f);
    setPropFixture([](I64, Real material, Real&, Real, Real) {
      engine().matprop.description.assign(material == 1109.0f ? "SA-516 70" : material == 36.0f ? "SA-36" : "");
    });
    st.cmptab(Cp::kSaddle1, Cm::kSaddleMaterial) = 1109;
    st.cmptab(Cp::kSaddle1, Cm::kWearPlateMaterial) = 36;
    st.cmptab(Cp::kSaddle2, Cm::kBearingBandWidth) = 10.8833f;
    st.cmptab(Cp::kSaddleLoads, Cm::kSaddleLoadSum) = 20000;
    st.cmptab(Cp::kSaddleVariant, Cm::kVariantOption) = 1;
    set(W::kDistance, 36), set(W::kDistance + 1, 36);
    set(W::kShellShear, 2142), set(W::kShellShear + 1, 2209);
    set(W::kHorn, -3628), set(W::kHorn + 1, -3628);
    set(W::kBottomCompression, 1397), set(W::kBottomCompression + 1, 1397);
    set(W::kHornCoefficient, 0.05285f), set(W::kHornCoefficient + 1, 0.05285f);
    set(W::kTotalWeight, 10000);
    set(W::kWearPlateThickness, 0.3125f);
    set(W::kBendingAtSaddleTotal, 10530), set(W::kBendingAtSaddleTotal + 1, 10250);
    set(W::kBendingAtMidspanTotal, 8358), set(W::kBendingAtMidspanTotal + 1, 8410);
    set(W::kShearLimit, 14000), set(W::kHornLimit, -21875), set(W::kCompressionLimit, 16800);
    set(W::kLongitudinalLimit, 17500), set(W::kHeadLimit, 21875);
    set(W::kMeanRadius, 18.21875f);
    set(W::kAlpha, 1.9897f), set(W::kHornAngle, 120), set(W::kDelta, 1.3963f);
    set(W::kPressureStress, 7288);
    set(W::kHeadDepth, 11.0625f), set(W::kHeadDepth + 1, 8.0881f);
    set(W::kLength, 240);
    set(W::kSaddleLoad, 10000), set(W::kSaddleLoad + 1, 10000);
    set(W::kShellThickness, 0.3125f);
    set(W::kContactAngle, 120), set(W::kCorrosionAllowance, 0.125f), set(W::kHornThickness, 0.5f);
    set(W::kWearPlateWidth, 10.9375f), set(W::kDesignPressure, 150), set(W::kInsideDiameter, 36.25f);
    set(W::kJointEfficiency, 0.85f), set(W::kRearEfficiency, 0.85f);
    set(W::kHeadThickness, 0.3125f), set(W::kHeadThickness + 1, 0.5f);
    set(W::kRearDiameterTerm, 64.32f), set(W::kRearCorrosion, 0.125f);
  }
  ~SaddleReport() override { setPropFixture(nullptr); }

  void set(std::size_t k, Real v) { fx.state().prtrec(k) = v; }
  void units(I64 system, Real length, Real pressure) {
    EngineState& st = fx.state();
    st.jobctl(Jobctl::kFactorUnitSystem) = static_cast<Real>(system);
    st.jobctl(Jobctl::kLengthFactor) = length;
    st.jobctl(Jobctl::kPressureFactor) = pressure;
    RLUNIT(system);
  }
  int pageBreaks() const { return fx.pageBreaks(); }
  std::vector<CapturedBlock> report(std::string_view mode = "DO ") {
    BlockCapture capture([this](CapturedBlock& b) { b.pageBreaksBefore = pageBreaks(); });
    K_ZICREP(mode);
    return capture.blocks;
  }
  static std::vector<std::string> ids(const std::vector<CapturedBlock>& bs) {
    std::vector<std::string> out;
    for (const CapturedBlock& b : bs) out.push_back(b.id);
    return out;
  }

  test::ReportFixture fx;
};

TEST_F(SaddleReport, PlatedVesselPrintsFourBlocksOnTwoPages) {
  const auto bs = report();
  ASSERT_EQ(ids(bs), (std::vector<std::string>{"K_MB0032", "K_MB0033", "K_MB0034", "K_MB0035"}));
  EXPECT_EQ(bs[0].pageBreaksBefore, 1);
  EXPECT_EQ(bs[1].pageBreaksBefore, 1);
  EXPECT_EQ(bs[2].pageBreaksBefore, 2);
  ASSERT_EQ(bs[0].fields.size(), 39u);
  ASSERT_EQ(bs[1].fields.size(), 13u);
  ASSERT_EQ(bs[2].fields.size(), 13u);
  ASSERT_EQ(bs[3].fields.size(), 11u);
  const auto& d = bs[0].fields;
  EXPECT_EQ(d[0], "SA-516 70");
  EXPECT_EQ(d[1], "SA-36");
  EXPECT_EQ(d[2], "18.2188 in");
  EXPECT_EQ(d[3], "20000 lbf");  // Q1 + Q2 with the additional load
  EXPECT_EQ(d[4], "20000 lbf");  // as passed
  EXPECT_EQ(d[5], "0 lbf");
  EXPECT_EQ(d[6], "240 in");
  EXPECT_EQ(d[11], "0.3125 in");   // tw
  EXPECT_EQ(d[16], "10.9375 in");  // plate width
  EXPECT_EQ(d[18], "150 psi");
  EXPECT_EQ(d[24], "64.32 in");
  // The saddle pairs: Q, A, H and their labels; A/R = 36 / 18.21875 = 1.9760; K6.
  EXPECT_EQ(std::vector<std::string>(d.begin() + 26, d.end()),
            (std::vector<std::string>{"10000", "10000", "lbf", "36", "36", "in", "11.0625", "8.0881", "in", "1.976",
                                      "1.976", "0.0529", "0.0529"}));
  EXPECT_EQ(bs[1].fields, (std::vector<std::string>{"7288 psi", "-  ", "-  ", "psi", "10530", "10250", "17500", "8358",
                                                    "8410", "17500", "2142", "2209", "14000"}));
  // L = 240 is at least 8 R = 145.75: the short S71; a plate: S72 with b1.
  EXPECT_EQ(bs[2].fields, (std::vector<std::string>{"-  ", "-  ", "-  ", "psi", padded(kS71Long), padded(kS72Plate),
                                                    "-3628", "-3628", "-21875", "psi", "1397", "1397", "16800"}));
  EXPECT_EQ(bs[3].fields,
            (std::vector<std::string>{"psi", "-  ", "-  ", "-  ", "psi", "-  ", "-  ", "psi", "-  ", "-  ", "-  "}));
}

TEST_F(SaddleReport, WithoutAPlateAndNearTheHead) {
  set(W::kWearPlateThickness, 0), set(W::kWearPlateWidth, 0);
  set(W::kShellShear, 0), set(W::kShellShear + 1, 0);
  set(W::kShellShearNear, 2909), set(W::kShellShearNear + 1, 2909);
  set(W::kHeadShear, 2909), set(W::kHeadShear + 1, 2909);
  set(W::kHeadStiffener, 1326), set(W::kHeadStiffener + 1, 1326);
  set(W::kHeadTotal, 7336), set(W::kHeadTotal + 1, 7336);
  set(W::kLength, 8.0f * 18.21875f);  // L exactly 8 R: still the short form
  const auto bs = report();
  ASSERT_EQ(bs.size(), 4u);
  EXPECT_EQ(bs[0].fields[1], "-  ");  // a three-character placeholder
  EXPECT_EQ(bs[0].fields[11], "-  ");  // no unit label with the placeholder
  EXPECT_EQ(bs[0].fields[16], "-  ");
  EXPECT_EQ(bs[0].fields.size(), 39u);
  EXPECT_EQ(std::vector<std::string>(bs[1].fields.end() - 3, bs[1].fields.end()),
            (std::vector<std::string>{"-  ", "-  ", "-  "}));
  EXPECT_EQ(std::vector<std::string>(bs[2].fields.begin(), bs[2].fields.begin() + 6),
            (std::vector<std::string>{"2909", "2909", "14000", "psi", padded(kS71Long), padded(kS72Bare)}));
  EXPECT_EQ(bs[3].fields, (std::vector<std::string>{"psi", "2909", "2909", "14000", "psi", "1326", "1326", "psi",
                                                    "7336", "7336", "21875"}));
  // Just under 8 R: the long-vessel form gives way to the one with R/L.
  set(W::kLength, 145.0f);
  EXPECT_EQ(report()[2].fields[4], padded(kS71Short));
}

TEST_F(SaddleReport, FormattedReportTakesTheEquationIds) {
  fx.state().rtfsw = 1;
  const auto bs = report();
  EXPECT_EQ(bs[2].fields[4], "EQUATION00234");  // S72 first
  EXPECT_EQ(bs[2].fields[5], "EQUATION00232");
  set(W::kWearPlateWidth, 0), set(W::kLength, 100);
  const auto bare = report();
  EXPECT_EQ(bare[2].fields[4], "EQUATION00235");
  EXPECT_EQ(bare[2].fields[5], "EQUATION00233");
}

// Saddles on stiffening rings: R' 30.25 in, t' 0.5 in, a 0.5 x 6 in bar. As = w t' = 6.567 x
// 0.5 = 3.283, Ar = 3.0 in2; As (c1 - t'/2)^2 + Ar (c2 - h/2)^2 = 3.283 x 1.552^2 + 3 x 1.698^2
// = 16.56 in4; w t'^3/12 + tr h^3/12 = 0.0684 + 9.0 = 9.068 in4; I = 25.63 in4 (inertias and
// the area A print with two decimals).
TEST_F(SaddleReport, RingVariant) {
  EngineState& st = fx.state();
  st.inpval(SaddleItems::kRingOption) = 2;
  st.cmptab(Cp::kShell, Cm::kThickness) = 0.625f;
  st.cmptab(Cp::kShell, Cm::kCorrosionUsed) = 0.125f;
  set(W::kRingMaterial, 36);
  set(W::kRingShellWidth, 6.567f), set(W::kRingBarThickness, 0.5f), set(W::kRingBarHeight, 6);
  set(W::kRingMeanRadius, 30.25f), set(W::kRingC1, 1.802f), set(W::kRingC2, 4.698f);
  set(W::kRingKd, 0.340f), set(W::kRingKb, 0.053f);
  set(W::kShellYield, 33600), set(W::kRingYield, 36000);
  set(W::kRingInertia, 25.63f), set(W::kRingArea, 6.283f), set(W::kRingPressure, 3161);
  Words<RingTerms::kWords>& terms = saddleCommon().ringTerms;
  terms(RingTerms::kShellArea) = 3.283f, terms(RingTerms::kBarArea) = 3.0f;
  terms(RingTerms::kTransferSum) = 16.56f, terms(RingTerms::kOwnInertia) = 9.068f;
  set(W::kRingShellSide, 2930), set(W::kRingShellSide + 1, 2930), set(W::kRingShellSideLimit, 16600);
  set(W::kRingTip, -17400), set(W::kRingTip + 1, -17400), set(W::kRingTipLimit, 18000);
  set(W::kRingShellCombined, 5955), set(W::kRingShellCombined + 1, 5955), set(W::kRingCombinedLimit, 30000);
  set(W::kRingTipCombined, -20560), set(W::kRingTipCombined + 1, -20560), set(W::kRingTipCombinedLimit, 32400);
  set(W::kBottomCompression, 6050), set(W::kBottomCompression + 1, 6050), set(W::kCompressionLimit, 19000);

  // No shear with rings: K_MB0134 ends after its fifth row, without placeholders.
  auto bs = report();
  ASSERT_EQ(ids(bs), (std::vector<std::string>{"K_MB0032", "K_MB0134", "K_MB0135", "K_MB0136"}));
  EXPECT_EQ(bs[2].pageBreaksBefore, 2);
  EXPECT_EQ(bs[1].fields.size(), 10u);
  ASSERT_EQ(bs[2].fields.size(), 21u);
  EXPECT_EQ(bs[2].fields[0], "SA-36");
  EXPECT_EQ(bs[2].fields[4], "0.5 in");  // t' = ZTKS - the allowance
  EXPECT_EQ(std::vector<std::string>(bs[2].fields.begin() + 13, bs[2].fields.end()),
            (std::vector<std::string>{"3.283 in2", "3 in2", "16.56", "9.07", "in**4", "25.63", "6.28 in2",
                                      "3161 psi"}));
  EXPECT_EQ(bs[3].fields, (std::vector<std::string>{"psi", "2930", "2930", "16600", "-17400", "-17400", "-18000",
                                                    "6050", "6050", "19000", "5955", "5955", "30000", "-20560",
                                                    "-20560", "-32400"}));
  set(W::kRingShear, 877.8f), set(W::kRingShear + 1, 877.8f);
  bs = report();
  EXPECT_EQ(std::vector<std::string>(bs[1].fields.end() - 3, bs[1].fields.end()),
            (std::vector<std::string>{"878", "878", "14000"}));
}

// SI: horn -3628 psi x 0.006895 = -25.02 N/mm2; 10,000 lb x 4.44822 = 44482 N; R 18.21875 in x
// 25.4 = 462.8 mm. Metric: 10,000 lb x 0.4536 = 4536 kgf; -3628 x 0.00070307 = -2.55 kgf/mm2.
TEST_F(SaddleReport, UnitFactorsOfTheSiAndMetricJobs) {
  units(2, 25.4f, 0.006894757f);
  set(W::kLength, 6096), set(W::kShellThickness, 7.9375f);
  auto bs = report();
  EXPECT_EQ(bs[0].fields[2], "462.8 mm");
  EXPECT_EQ(bs[0].fields[26], "44482");
  EXPECT_EQ(bs[0].fields[28], "N");
  EXPECT_EQ(bs[2].fields[6], "-25.02");
  EXPECT_EQ(bs[2].fields[3], "N/mm2");
  units(3, 25.4f, 0.00070307f);
  bs = report();
  EXPECT_EQ(bs[0].fields[26], "4536");
  EXPECT_EQ(bs[2].fields[6], "-2.55");
  // The ring section's inertia unit text follows the unit system.
  fx.state().inpval(SaddleItems::kRingOption) = 2;
  bs = report();
  EXPECT_EQ(bs[2].fields[17], "mm**4");
}

TEST_F(SaddleReport, VariantThreeScalesThePressure) {
  fx.state().cmptab(Cp::kSaddleVariant, Cm::kVariantOption) = 3;
  EXPECT_EQ(report()[0].fields[18], "15 psi");
}

TEST_F(SaddleReport, GateModesAndTheRecord) {
  EngineState& st = fx.state();
  const auto before = st.prtrec;
  // Division 2 rules still print the Zick pages: a failed saddle must show.
  st.inpval(Inpval::kDivisionRules) = 2;
  EXPECT_EQ(report().size(), 4u);
  // "PFU" composes every block and prints no page heading.
  const auto composed = report("PFU");
  ASSERT_EQ(composed.size(), 4u);
  EXPECT_EQ(composed[0].mode, "PFU");
  EXPECT_EQ(composed[3].pageBreaksBefore, 2);  // only the two of the first report
  for (std::size_t k = 1; k <= 500; ++k) ASSERT_EQ(st.prtrec(k), before(k)) << k;
  // No weight carried: no block and no page heading.
  set(W::kTotalWeight, 0);
  EXPECT_TRUE(report().empty());
  EXPECT_EQ(pageBreaks(), 2);  // the two of the first report
  EXPECT_TRUE(test::raisedNumbers().empty());
}

// Job phase 1: the record comes back from slot 47, whose words 146-260 the detail pages print
// in the job's units as they stand.
class SaddleDetailPages : public SaddleReport {
 protected:
  SaddleDetailPages() {
    EngineState& st = fx.state();
    st.jobctl(Jobctl::kRunPhase) = 1.0f;
    for (std::size_t k = 146; k <= 260; ++k) set(k, static_cast<Real>(k));  // word k holds k
    set(Sadetail::kRibCount, 2);
    set(Sadetail::kTextIndex, 1);  // text 42 of the list
    set(252, 0), set(191, 0), set(250, 0);
    // K_KVOS texts where the vocabulary places lines 1.115 and 2.42 (slots 229 and 330 + 42).
    auto& kvos = vocabularyAreas().kvos;
    const VocabularyEntry& entry = kVocabularyTable[kKvosEntry];
    auto line = [&](int section, int n) {
      return kvos.span().subspan(static_cast<std::size_t>(entry.linePosition(section, n) - 1), 40);
    };
    assignText(line(1, 115), "Caption of the detail stress");
    assignText(line(2, 42), "Option text one");
  }
  // Saves PRTREC as slot 47 and leaves PRTREC empty, as the report pass finds it.
  void save() {
    I64 status = -1;
    DSKIO(2, kFromPrtrec, 3, Cp::kSaddleDetailSlot, status);
    ASSERT_EQ(status, 0);
    fx.state().prtrec.clear();
  }
};

TEST_F(SaddleDetailPages, SixBlocksOnThreePagesAfterTheZickPages) {
  fx.state().inpval(ZaltItems::kDetailAllowable) = 1;
  setPropFixture([](I64, Real material, Real&, Real, Real) {
    engine().matprop.description.assign(material == 245.0f ? "SA-283 C" : "");
  });
  save();
  const auto bs = report();
  ASSERT_EQ(ids(bs), (std::vector<std::string>{"K_MB0032", "K_MB0033", "K_MB0034", "K_MB0035", "K_AC0047", "K_AC0048",
                                               "K_AC0049", "K_AC0050", "K_AC0051", "K_AC0068"}));
  // Two Zick pages, then a heading before K_AC0047, K_AC0049 and K_AC0051 only.
  const std::vector<int> breaks{1, 1, 2, 2, 3, 3, 4, 4, 5, 5};
  for (std::size_t j = 0; j < bs.size(); ++j) EXPECT_EQ(bs[j].pageBreaksBefore, breaks[j]) << bs[j].id;
  EXPECT_EQ(pageBreaks(), 5);
  const std::vector<std::size_t> counts{27, 14, 18, 23, 18, 13};
  for (std::size_t j = 0; j < counts.size(); ++j) EXPECT_EQ(bs[4 + j].fields.size(), counts[j]) << bs[4 + j].id;
  const auto& g = bs[4].fields;
  EXPECT_EQ(g[0], "150.0 in");
  EXPECT_EQ(g[8], "2");                // the rib count
  EXPECT_EQ(g[10], "1.9897");          // alpha, word 35 of the reloaded record
  EXPECT_EQ(g[19], "Option text one");
  EXPECT_EQ(g[22], "-");               // word 252 not above 0
  const auto& r = bs[6].fields;
  EXPECT_EQ(r[3], "2*G");
  EXPECT_EQ(r[6], "lbf");              // the labels before word 163 in a text report
  EXPECT_EQ(r[7], "in");
  EXPECT_EQ(r[16], "-");               // word 191
  const auto& b = bs[7].fields;
  EXPECT_EQ(b[4], "SA-283 C");
  EXPECT_EQ(b[13], "Caption of the detail str");  // 25 characters
  EXPECT_EQ(b[22], "-");               // word 250 is 0
}

TEST_F(SaddleDetailPages, RibCaptionsAndTheFurtherRibBlock) {
  struct Case {
    Real ribs;
    std::string text, id;
  };
  for (const Case& c : {Case{1, "n*(G-tw)", "EQUATION00231"}, Case{2, "2*G", "EQUATION00226"},
                        Case{3, "(G-tw)+2*G", "EQUATION00227"}, Case{4, "2*(G-tw)+2*G", "EQUATION00228"},
                        Case{5, "3*(G-tw)+2*G", "EQUATION00229"}, Case{6, "3*(G-tw)+3*G", "EQUATION00230"},
                        Case{7, "n*(G-tw)", "EQUATION00231"}}) {
    for (const I64 formatted : {0, 1}) {
      fx.state().rtfsw = formatted;
      set(Sadetail::kRibCount, c.ribs);
      save();
      const auto bs = report();
      ASSERT_GE(bs.size(), 9u);
      EXPECT_EQ(bs[6].fields[3], formatted ? c.id : c.text) << c.ribs;
      EXPECT_EQ(bs.back().id, c.ribs > 1 ? "K_AC0068" : "K_AC0051") << c.ribs;
      if (formatted) {
        EXPECT_EQ(bs[6].fields[6], "163");  // the value before its labels
      }
    }
  }
}

TEST_F(SaddleDetailPages, SlotNeverWrittenPrintsNothing) {
  // The record in PRTREC would print; without slot 47 nothing at all is composed.
  EXPECT_TRUE(report().empty());
  EXPECT_EQ(pageBreaks(), 0);
}

TEST_F(SaddleDetailPages, NoDetailsFromVariantOption2OrOutsideJobPhase1) {
  save();
  fx.state().cmptab(Cp::kSaddleVariant, Cm::kVariantOption) = 2;
  const std::vector<std::string> zick{"K_MB0032", "K_MB0033", "K_MB0034", "K_MB0035"};
  EXPECT_EQ(ids(report()), zick);
  // Job phase 2, the phase of every run: the record as PRTREC holds it and no detail page.
  fx.state().cmptab(Cp::kSaddleVariant, Cm::kVariantOption) = 1;
  fx.state().jobctl(Jobctl::kRunPhase) = 2.0f;
  EXPECT_EQ(ids(report()), zick);  // PRTREC still holds the reloaded record
}

}  // namespace
}  // namespace durno
