// The closing stage of a UHX-13 sweep, step by step on quantities and case records filled by
// hand: the governing search and the copy back, the named results of the final sweep, the saved
// pass records, the per-sweep summaries, the final stage, the sizing scan, the gamma bracketing
// and the pass decision; and the whole sequence of a sized call with the case results stood in
// for at each closing.
//
// The worked exchanger: Ds = Dc = 30 in, ts = tc = 0.75 in, 800 tubes of 0.75 x 0.065 in on a
// 0.9375 in triangular pitch, Do = 28 in; S = 20,000 psi, St = 16,000 psi; Ps = 150 psi,
// Pt = 300 psi. At the entered h = 1.5 in, condition 1 (required thickness bending / shear):
// case 1 1.04861 / 0.35464, case 2 0.63975 / 0.12406, case 3 0.83085 / 0.23058,
// case 6 1.09329 / 0.87511, case 7 0.80343 / 0.52047.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "frame/component_records.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/exjsum.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "material_fake.hpp"
#include "message_checks.hpp"
#include "platform/joint_analysis.hpp"
#include "report/message_catalogue.hpp"
#include "report/results_file.hpp"
#include "report_fixture.hpp"
#include "tubesheets/external_joint.hpp"
#include "tubesheets/tube_joints.hpp"
#include "uhx/tubesheet_temperature.hpp"
#include "uhx/uhx_analysis.hpp"
#include "uhx/uhx_closing.hpp"
#include "uhx/uhx_frame.hpp"
#include "uhx/uhx_layout.hpp"

namespace durno {
namespace {

namespace W = UhxCaseRecord;
namespace Q = UhxQty;

struct Closing {
  test::ReportFixture fx;
  test::MaterialFake fake;
  UhxFrame f;
  std::string resultsPath;

  Closing() {
    test::FakeMaterial m;
    m.designStress = 20000.0f;
    m.yield = 30000.0f;
    m.modulus = 28.0f;
    fake.others = m;
    EngineState& s = st();
    s.jobctl(Jobctl::kThicknessIncrement) = 0.0625f;
    s.jobctl(Jobctl::kDefaultStartThickness) = 0.5f;
    s.inpval(Inpval::kUnitSystem) = 1.0f;
    s.cmptab(Component::kTubes, Cmptab::kOutsideDiameter) = 0.75f;
    f.side = 1;
    f.pass = 1;
    f.a.component = 11.0f;
    f.a.shellInsideDiameter = 30.0f;
    f.a.channelInsideDiameter = 30.0f;
    f.a.shellThickness = 0.75f;
    f.a.channelThickness = 0.75f;
    f.a.shellMaterial = 1001.0f;
    f.a.tubesheetMaterial = 1003.0f;
    f.a.tubeOutsideDiameter = 0.75f;
    f.a.tubeWall = 0.065f;
    resultsPath = fx.tmp.file("RESULTS.TXT");
  }
  EngineState& st() { return fx.state(); }
  Real& q(std::size_t k, UhxLoadCase n, UhxCondition c, UhxPass p = 1, std::size_t s = 1) {
    return uhxQuantities().at(k, p, n, s, c);
  }
  void required(UhxLoadCase n, UhxCondition c, Real bending, Real shear, UhxPass p = 1) {
    q(Q::kRequiredBending, n, c, p) = bending;
    q(Q::kRequiredShear, n, c, p) = shear;
  }
  void workedRequired() {
    required(1, 1, 1.04861f, 0.35464f);
    required(2, 1, 0.63975f, 0.12406f);
    required(3, 1, 0.83085f, 0.23058f);
    required(6, 1, 1.09329f, 0.87511f);
    required(7, 1, 0.80343f, 0.52047f);
  }
  // The named results written by fn, key to value text.
  template <class Fn>
  std::vector<std::pair<std::string, std::string>> named(Fn fn) {
    OpenResultsFile(resultsPath.c_str());
    fn();
    CloseResultsFile();
    std::vector<std::pair<std::string, std::string>> out;
    for (const std::string& line : test::crLfLines(test::readFile(resultsPath), "the named-results file")) {
      const std::size_t comma = line.find(',');
      const std::size_t last = line.rfind(',');
      out.emplace_back(line.substr(0, comma), line.substr(comma + 1, last - comma - 1));
    }
    return out;
  }
};

std::map<std::string, std::string> asMap(const std::vector<std::pair<std::string, std::string>>& v) {
  return {v.begin(), v.end()};
}

// ---- Governing search and copy back ---------------------------------------------------------------

TEST(UhxGoverningCase, WorkedSearchTiesAndOverrides) {
  {
    Closing x;
    x.workedRequired();
    x.q(Q::kShellPressure, 6, 1) = 150.0f;
    x.q(Q::kTubePressure, 6, 1) = 0.0f;
    uhxGoverningSearch(x.f);
    // Case 6: max(1.09329, 0.87511) is the largest of all.
    EXPECT_FLOAT_EQ(x.f.controllingThickness, 1.09329f);
    EXPECT_EQ(x.st().calcwork(W::kGoverningCase), 6.0f);
    const UhxQuantities& qty = uhxQuantities();
    EXPECT_EQ(qty.governingCase, 6.0f);
    EXPECT_EQ(qty.governingCondition, 1.0f);
    EXPECT_EQ(qty.governingPass, 1.0f);
    EXPECT_EQ(qty.governingShellPressure, 150.0f);
    EXPECT_EQ(qty.governingTubePressure, 0.0f);
  }
  {
    // Equal maxima: condition 1 case 9 comes before condition 2 case 2 and before condition 1
    // case 11 in condition-then-case order.
    Closing x;
    x.required(11, 1, 1.2f, 0.0f);
    x.required(2, 2, 1.2f, 0.0f);
    x.required(9, 1, 0.0f, 1.2f);
    uhxGoverningSearch(x.f);
    EXPECT_EQ(uhxQuantities().governingCase, 9.0f);
    EXPECT_EQ(uhxQuantities().governingCondition, 1.0f);
  }
  {
    // Items 295 = 7 and 294 = 2: the record of case 7, condition 2 comes back, word 159 keeps the
    // case of the maximum.
    Closing x;
    x.workedRequired();
    x.st().inpval(Inpval::kUhxGoverningCaseOverride) = 7.0f;
    x.st().inpval(Inpval::kUhxGoverningConditionOverride) = 2.0f;
    std::span<Real> rec = uhxCases().record(1, 1, 2, 7);
    for (std::size_t k = 0; k < rec.size(); ++k) rec[k] = 1000.0f + static_cast<Real>(k);
    x.st().calcwork(W::kEffectivePressure) = -1.0f;
    uhxGoverningSearch(x.f);
    uhxRestoreGoverningCase(x.f);
    EXPECT_EQ(x.f.governingCaseIndex, 7u);
    EXPECT_EQ(x.st().calcwork(W::kGoverningCase), 6.0f);
    EXPECT_EQ(x.st().calcwork(W::kEffectivePressure), 1000.0f + (W::kEffectivePressure - 1));
    EXPECT_EQ(x.st().calcwork(1), 1000.0f);
    EXPECT_EQ(x.st().calcwork(500), 1499.0f);
    EXPECT_TRUE(test::raisedNumbers().empty());
  }
  {
    // An override outside the table is refused once with 1310; the search's own element stands.
    Closing x;
    x.workedRequired();
    x.st().inpval(Inpval::kUhxGoverningCaseOverride) = 14.0f;
    uhxGoverningSearch(x.f);
    uhxGoverningSearch(x.f);
    EXPECT_EQ(test::raisedCount(msg::kUhxGoverningOverrideRange.number), 1);
    EXPECT_EQ(uhxQuantities().governingCase, 6.0f);
  }
}

TEST(UhxGoverningCase, MaximumInConditionTwoGovernsWithItsRecord) {
  // With the expansion-joint special Pe, case 3 of condition 2 needs hreq = 1.470 in
  // (Pe = -360.1 psi, sigma = -28,799 psi) against 0.83085 in condition 1.
  Closing x;
  x.workedRequired();
  x.required(3, 2, 1.470f, 0.40f);
  uhxCases().record(1, 1, 2, 3)[W::kEffectivePressure - 1] = -360.1f;
  uhxCases().record(1, 1, 2, 3)[W::kBendingStress - 1] = -28799.0f;
  uhxCases().record(1, 1, 1, 3)[W::kEffectivePressure - 1] = -105.4f;
  uhxGoverningSearch(x.f);
  uhxRestoreGoverningCase(x.f);
  EXPECT_EQ(uhxQuantities().governingCondition, 2.0f);
  EXPECT_EQ(x.f.governingCaseIndex, 3u);
  EXPECT_FLOAT_EQ(x.f.controllingThickness, 1.470f);
  EXPECT_EQ(x.st().calcwork(W::kEffectivePressure), -360.1f);
  EXPECT_EQ(x.st().calcwork(W::kBendingStress), -28799.0f);
}

TEST(UhxGoverningCase, NothingPositiveKeepsTheEarlierWordsAndThePass) {
  Closing x;
  UhxQuantities& qty = uhxQuantities();
  qty.governingCase = 4.0f;
  qty.governingCondition = 1.0f;
  qty.governingPass = 1.0f;
  x.st().calcwork(W::kGoverningCase) = 4.0f;
  x.f.pass = 2;
  uhxGoverningSearch(x.f);
  EXPECT_EQ(x.f.controllingThickness, 0.0f);
  EXPECT_EQ(x.st().calcwork(W::kGoverningCase), 4.0f);
  uhxRestoreGoverningCase(x.f);
  // A pass-2 sweep that found nothing stays pass 2 (its record goes to the pass-2 slot).
  EXPECT_EQ(x.f.pass, 2u);
  EXPECT_EQ(x.f.governingCaseIndex, 4u);
}

// ---- Named results -------------------------------------------------------------------------------

// The words of the copied-back record of case 6, condition 1, at h = 1.5 in.
void workedRecord(std::span<Real> r) {
  auto w = [&](std::size_t k, Real v) { r[k - 1] = v; };
  w(W::kShellMembrane, 3588.50f);
  w(W::kShellBending, 24839.5f);
  w(W::kShellStress, 28428.0f);
  w(W::kShellAllowableApplied, 60000.0f);
  w(W::kChannelMembrane, 0.0f);
  w(W::kChannelBending, -20322.4f);
  w(W::kChannelStress, 20322.4f);
  w(W::kChannelAllowableApplied, 60000.0f);
  w(W::kEffectivePressure, 400.050f);
  w(W::kEffectiveEfficiency, 0.288747f);
  w(W::kEffectivePoisson, 0.346927f);
  w(W::kLigamentEfficiency, 0.2f);
  w(W::kTubedRadius, 14.0f);
  w(W::kFm, 0.0440167f);
  w(W::kXa, 5.76305f);
  w(W::kThicknessLessGroove, 1.5f);
  w(W::kBendingStress, 31874.3f);
  w(W::kBendingAllowable, 60000.0f);
  w(W::kTubeStressOuter, -5954.12f);
  w(W::kTubeAllowableApplied, 32000.0f);
  w(W::kBucklingAllowable, 6942.43f);
  w(W::kJointRatio, 1.0f);
  w(W::kGamma, 0.045825f);
  w(W::kShearStress, 9334.51f);
  w(W::kShearAllowable, 16000.0f);
  w(W::kEnteredThickness, 1.5f);
  w(W::kTubesheetModulus, 2.8e7f);
  w(W::kEffectiveModulus, 7.86179e6f);
}

TEST(UhxNamedResults, WorkedRecordInTableOrderOnceInTheFinalSweep) {
  Closing x;
  x.workedRequired();
  workedRecord(uhxCases().record(1, 1, 1, 6));
  // The shell's pressure-case allowable 1.5 S from cases 1-3, the operating one 3 S from 4-13;
  // the channel's from cases 1-4 and 5-13.
  UhxQuantities& qty = uhxQuantities();
  for (UhxLoadCase n = 1; n <= 13; ++n) {
    qty.end(UhxEnd::kShellAllowable, 1, n, 1, 1) = n <= 3 ? 30000.0f : 60000.0f;
    qty.end(UhxEnd::kChannelAllowable, 1, n, 1, 1) = n <= 4 ? 30000.0f : 60000.0f;
  }
  uhxGoverningSearch(x.f);
  uhxRestoreGoverningCase(x.f);
  // Not the final sweep: nothing is written; nor in the final sweep of a first run that a
  // second run follows.
  EXPECT_TRUE(x.named([&] { uhxNamedResults(x.f); }).empty());
  x.f.decided = true;
  x.f.secondRunRequest[0] = true;
  EXPECT_TRUE(x.named([&] { uhxNamedResults(x.f); }).empty());
  x.f.secondRunStarted = true;
  EXPECT_TRUE(uhxFinalSweep(x.f));
  x.f.secondRunRequest[0] = false;
  x.f.secondRunStarted = false;
  x.f.decided = false;
  x.f.decided = true;
  const auto lines = x.named([&] { uhxNamedResults(x.f); });
  std::vector<std::string> keys;
  for (const auto& [k, v] : lines) keys.push_back(k);
  // Zero values (TubSh_Sigma_cm, TubShOptMethod, TubShDesMethod, the temperatures, TubSh_hg and
  // hg') write nothing; TubShthkminbend has no value.
  const std::vector<std::string> expectedKeys = {
      "CalcResIndex",        "TubSh_Sigma_sm",   "TubSh_Sigma_sb",     "ShellTotalStress",
      "ShellTotalStress_Max", "TubSh_Sigma_cb",  "ChannelTotalStress", "ChannelTotalStress_Max",
      "TubSh_Pe",            "TubSh_xMuStar",    "TubSh_xNuStar",      "TubSh_xMu",
      "TubSh_EquivDia",      "TubSh_6FmMax",     "TubSh_Xa",           "TubSh_thk",
      "TubSh_Sigma",         "TubSh_Sigma_Max",  "TubSh_Sigma_to",     "TubSh_Sigma_to_Max",
      "TubSh_Sigma_to_Max_Comp", "TubSh_Factor", "TubSh_SigmaMax",     "TubSh_J",
      "TubSh_Gamma",         "TubSh_Tau",        "TubSh_Tau_Max",      "TubSh_h_Control",
      "TubShThkUser",        "TubShLoadCaseCrtl", "ChannelMaxStr4567", "ShellMaxStr4567",
      "TubShModElast_E",     "TubShModElast_E_Star"};
  EXPECT_EQ(keys, expectedKeys);
  const auto m = asMap(lines);
  auto value = [&](const std::string& key) { return std::stod(m.at(key)); };
  EXPECT_EQ(m.at("CalcResIndex"), "6");
  // EquivDia = 2 ao = 28; 6FmMax = 6 x 0.0440167 = 0.264100; Factor = 1.5 x 0.0440167 / 0.288747
  // = 0.228661.
  EXPECT_NEAR(value("TubSh_EquivDia"), 28.0, 1e-4);
  EXPECT_NEAR(value("TubSh_6FmMax"), 0.264100, 1e-5);
  EXPECT_NEAR(value("TubSh_Factor"), 0.228661, 1e-5);
  EXPECT_NEAR(value("TubSh_h_Control"), 1.09329, 1e-5);
  EXPECT_NEAR(value("TubSh_Pe"), 400.05, 1e-2);
  EXPECT_NEAR(value("TubSh_Sigma_to"), -5954.12, 1e-2);
  EXPECT_NEAR(value("TubShLoadCaseCrtl"), 6.0, 1e-6);
  EXPECT_NEAR(value("ShellMaxStr4567"), 60000.0, 1e-3);
  EXPECT_NEAR(value("ChannelMaxStr4567"), 60000.0, 1e-3);
  EXPECT_NEAR(value("TubShModElast_E_Star"), 7.86179e6, 1.0);
}

TEST(UhxNamedResults, NoGoverningCaseWritesNoIndexAndNothingNotFinite) {
  Closing x;
  x.f.decided = true;
  x.st().calcwork(W::kEffectivePressure) = std::nanf("");
  x.st().calcwork(W::kXa) = 5.0f;
  const auto m = asMap(x.named([&] {
    uhxGoverningSearch(x.f);
    uhxRestoreGoverningCase(x.f);
    uhxNamedResults(x.f);
  }));
  EXPECT_EQ(m.count("CalcResIndex"), 0u);
  EXPECT_EQ(m.count("TubSh_Pe"), 0u);
  EXPECT_EQ(m.count("TubSh_Factor"), 0u);  // no mu*: no factor, no division by zero
  EXPECT_EQ(m.count("TubSh_Xa"), 1u);
}

// ---- Saved records -------------------------------------------------------------------------------

TEST(UhxSavedRecords, PassSlotsAndMarkers) {
  struct Row {
    std::size_t side;
    UhxPass pass;
    I64 slot;
    I64 marker;      // component of the pass marker
    I64 controlled;  // component of the controlling thickness
  };
  for (const Row& row : {Row{1, 1, 15, 15, 13}, Row{1, 2, 120, 15, 13}, Row{2, 1, 16, 16, 14}, Row{2, 2, 121, 16, 14}}) {
    Closing x;
    x.f.side = row.side;
    x.f.pass = row.pass;
    x.f.a.component = static_cast<Real>(10 + row.side);
    x.f.controllingThickness = 0.9313f;
    x.st().calcwork(1) = 7.0f;
    x.st().calcwork(W::kRequiredPass2) = 0.0f;
    uhxSaveRecords(x.f);
    EXPECT_EQ(x.st().cmptab(row.controlled, Cmptab::kUhxControllingThickness), 0.9313f);
    EXPECT_EQ(x.st().cmptab(row.marker, Cmptab::kUhxSavedPass), static_cast<Real>(row.pass));
    I64 status = -1;
    DSKIO(1, 0, 0, row.slot, status);
    EXPECT_EQ(status, 0) << row.slot;
    EXPECT_EQ(x.st().prtrec(1), 7.0f);
    // Pass 2 gets the controlling thickness in word 244 when that is not positive.
    EXPECT_EQ(x.st().prtrec(W::kRequiredPass2), row.pass == 2 ? 0.9313f : 0.0f);
  }
}

// ---- Summaries -----------------------------------------------------------------------------------

TEST(UhxSummaries, CurrentComponentAfterOverstress) {
  struct Row {
    std::size_t side;
    UhxLoadCase shellCase;  // 0: no shell overstress
    Real shellFactor;       // quantity 34 of that case
    UhxLoadCase channelCase;
    Real expected;
  };
  // Allowables: shell 30,000 (cases 1-3) and 60,000; channel 30,000 (cases 1-4) and 60,000. The
  // overstressed case carries 31,000 psi (above 30,000 only) or 61,000 psi.
  for (const Row& row : {Row{1, 6, 1, 0, 1}, Row{1, 0, 1, 7, 2}, Row{2, 0, 1, 7, 3}, Row{1, 6, 1, 7, 2},
                         Row{1, 2, 1, 0, 1}, Row{1, 2, 0.9f, 0, 11}}) {
    Closing x;
    x.f.side = row.side;
    x.f.a.component = static_cast<Real>(10 + row.side);
    x.st().jobctl(Jobctl::kComponentNumber) = x.f.a.component;
    UhxQuantities& qty = uhxQuantities();
    for (UhxLoadCase n = 1; n <= 13; ++n) {
      qty.end(UhxEnd::kShellAllowable, 1, n, row.side, 1) = n <= 3 ? 30000.0f : 60000.0f;
      qty.end(UhxEnd::kChannelAllowable, 1, n, row.side, 1) = n <= 4 ? 30000.0f : 60000.0f;
      qty.at(Q::kShellFactor, 1, n, row.side, 1) = 1.0f;
      qty.at(Q::kChannelFactor, 1, n, row.side, 1) = 1.0f;
    }
    if (row.shellCase > 0) {
      qty.end(UhxEnd::kShellStress, 1, row.shellCase, row.side, 1) = row.shellCase <= 4 ? 31000.0f : 61000.0f;
      qty.at(Q::kShellFactor, 1, row.shellCase, row.side, 1) = row.shellFactor;
    }
    if (row.channelCase > 0) qty.end(UhxEnd::kChannelStress, 1, row.channelCase, row.side, 2) = 61000.0f;
    uhxSummaries(x.f);
    EXPECT_EQ(x.st().jobctl(Jobctl::kComponentNumber), row.expected) << row.side << " " << row.shellCase;
  }
}

TEST(UhxSummaries, BandAttachmentAndLargestTubeStress) {
  Closing x;
  EngineState& s = x.st();
  // Shell band 0.875 in with 0.125 in allowance on a 30 in shell: outside 30 + 2 x 0.875 = 31.75.
  s.cmptab(Component::kShell, Cmptab::kInsideDiameter) = 30.0f;
  s.calcwork(W::kBandThickness) = 0.875f;
  x.f.geo.bandAllowance = 0.125f;
  // Attachment: item 201 = 4, item 1107 = 2, item 1526 = 0, tc = ts = 20 (tm = 20):
  // N = 0.5 tm = 10, L = tm + N = 30, M = max(2 tm - L, 0) = 10; c0 = min(20, 20, 0.25).
  s.inpval(Inpval::kFrontEndType) = 4.0f;
  s.inpval(Inpval::kFlangeWeldType) = 2.0f;
  s.calcwork(W::kChannelThickness) = 20.0f;
  s.calcwork(W::kShellThickness) = 20.0f;
  uhxTmet()(UhxTmet::kHoleArea) = 123.0f;
  // The tube stresses: the largest magnitude, with its sign, over both sides.
  x.q(Q::kTubeStressOuter, 6, 1) = -5954.12f;
  x.q(Q::kTubeStressOuter, 1, 1) = 1373.9f;
  x.q(Q::kTubeStressOuter, 2, 2, 1, 2) = 4000.0f;
  x.f.decided = true;
  const auto m = asMap(x.named([&] { uhxSummaries(x.f); }));
  EXPECT_EQ(s.cmptab(Component::kShell, Cmptab::kUhxBandThicknessUsed), 0.875f);
  EXPECT_EQ(s.cmptab(Component::kShell, Cmptab::kUhxBandAllowanceUsed), 0.125f);
  EXPECT_EQ(s.cmptab(Component::kShell, Cmptab::kUhxBandOutsideDiameter), 31.75f);
  EXPECT_EQ(s.cmptab(Component::kUhxWeldLegCell, Cmptab::kUhxAttachmentLegN), 10.0f);
  EXPECT_EQ(s.cmptab(Component::kUhxWeldLengthCell, Cmptab::kUhxAttachmentLengthL), 30.0f);
  EXPECT_EQ(s.cmptab(Component::kUhxWeldLegCell, Cmptab::kUhxAttachmentLengthM), 10.0f);
  EXPECT_EQ(s.cmptab(Component::kUhxFrontThicknessCell, Cmptab::kUhxAttachmentSize), 40.25f);
  EXPECT_EQ(s.cmptab(Component::kUhxWeldCodeCell, Cmptab::kUhxAttachmentWeldCode), 2.0f);
  EXPECT_EQ(uhxTmet()(UhxTmet::kHoleArea), 123.0f);  // the perforated area stays
  ASSERT_EQ(m.count("TubesLongStrMaxCalc"), 1u);
  EXPECT_NEAR(std::stod(m.at("TubesLongStrMaxCalc")), -5954.12, 1e-2);

  // No band: the three entries are 0; the rear tubesheet with weld code 1 gets no attachment size.
  Closing y;
  y.st().cmptab(Component::kShell, Cmptab::kUhxBandThicknessUsed) = 5.0f;
  y.f.side = 2;
  y.f.a.component = 12.0f;
  y.st().inpval(Inpval::kRearEndType) = 3.0f;
  y.st().inpval(Inpval::kFlangeWeldType) = 1.0f;
  y.st().cmptab(Component::kUhxRearThicknessCell, Cmptab::kUhxAttachmentSize) = 9.0f;
  uhxSummaries(y.f);
  EXPECT_EQ(y.st().cmptab(Component::kShell, Cmptab::kUhxBandThicknessUsed), 0.0f);
  EXPECT_EQ(y.st().cmptab(Component::kUhxRearThicknessCell, Cmptab::kUhxAttachmentSize), 0.0f);
}

// ---- Final stage ---------------------------------------------------------------------------------

TEST(UhxFinalStage, ReportExtremesFlangeLoadsJointLoadAndExternalRuns) {
  Closing x;
  EngineState& s = x.st();
  UhxQuantities& qty = uhxQuantities();
  const std::size_t e6 = uhxElement(1, 6, 1, 1);
  const std::size_t e2 = uhxElement(1, 2, 1, 1);
  qty.operatingBending[e6] = 20000.0f;
  x.q(Q::kBendingStress, 6, 1) = -31874.3f;   // larger magnitude: kept with its sign
  qty.pressureBending[e2] = -9000.0f;
  x.q(Q::kBendingStress, 2, 1) = 5457.1f;     // smaller: the target stays
  x.q(Q::kTubeStressAtMax, 6, 1) = -5954.12f;
  x.q(Q::kTubeStressMin, 6, 1) = 1057.69f;
  x.q(Q::kBucklingAllowableFirst, 6, 1) = 6942.43f;
  x.q(Q::kTubeStressAtMax, 2, 1) = 448.3f;    // positive: no tube compression
  // Joint loads: the largest quantity 84 of the pass is case 6's 832.86 lb.
  x.q(Q::kJointLoadFirst, 1, 1) = 192.18f;
  x.q(Q::kJointLoadFirst, 6, 1) = 832.86f;
  x.q(Q::kJointLoadFirst, 7, 1) = 640.68f;
  x.f.a.boltLoad = 60000.0f;
  x.f.geo.operatingFlangeLoad = 50000.0f;
  x.f.geo.seatingFlangeLoad = 60000.0f;
  x.f.geo.configurationLetter = 'a';
  s.inpval(Inpval::kExternalJointOption) = 2.0f;
  // The external runs: a component whose one item has value 7 above S2 = 60,000 psi; the joint
  // design left C = 0.0625 in.
  exjsum().jointCorrosion = 0.0625f;
  exjsum().allowableStress = 20000.0f;
  exjsum().stressRangeLimit = 60000.0f;
  platform::RecordingJointAnalysis component;
  platform::RecordingJointAnalysis::Item item;
  item.code = 1;
  item.values[6] = 61000.0;
  component.answers = {{0.0, 1, {item}}};
  platform::ScopedJointAnalysisFactory installed(&component);
  const auto m = asMap(x.named([&] { uhxFinalStage(x.f); }));
  EXPECT_EQ(qty.operatingBending[e6], -31874.3f);
  EXPECT_EQ(qty.pressureBending[e2], -9000.0f);
  EXPECT_EQ(qty.operatingTube[e6], -5954.12f);
  EXPECT_EQ(qty.tubeCompression[e6], -5954.12f);
  EXPECT_EQ(qty.tubeCompressionAllowable[e6], 6942.43f);
  EXPECT_EQ(qty.tubeCompression[e2], 0.0f);
  EXPECT_FLOAT_EQ(tubjnt().AppliedJointLoad, 832.86f);
  EXPECT_EQ(m.at("TubShFrFlngLoad_W"), "60000.000000");
  EXPECT_EQ(m.at("TubShFrFlngLoad_Oper"), "50000.000000");
  EXPECT_EQ(m.at("TubShFrFlngLoad_Gskt"), "60000.000000");
  EXPECT_EQ(m.at("TubShConfig"), "\"a\"");
  // Two list runs (input 19 = 1), run 1 with C and run 2 without, then the check of their item.
  ASSERT_EQ(component.pushes.size(), 2u);
  for (std::size_t r = 0; r < 2; ++r) {
    ASSERT_EQ(component.pushes[r].size(), 21u);
    EXPECT_EQ(component.pushes[r][18].value, 1.0) << r;
    EXPECT_EQ(component.pushes[r][20].value, r == 0 ? static_cast<double>(0.0625f) : 0.0) << r;
  }
  EXPECT_FLOAT_EQ(exjres().valueOf(7, 1, 2), 61000.0f);
  ASSERT_EQ(test::raisedCount(msg::kExternalJointRangeStress.number), 2);  // run 1 and run 2
  EXPECT_EQ(test::firstRaised(msg::kExternalJointRangeStress.number)->component, 117);
  // Without joint data the allowable joint loads are 0: the applied load sets the flags and the
  // tube bundle (38) becomes the current component.
  EXPECT_EQ(tubjnt().LoadUntested[0], 0.0f);
  EXPECT_EQ(s.jobctl(Jobctl::kComponentNumber), 38.0f);

  // A shell failure in a recorded pass: the tubesheet again after the joint loads; the band
  // length l into component 124 when none was entered.
  Closing z;
  z.f.shellFailed[1] = true;
  z.st().jobctl(Jobctl::kComponentNumber) = 1.0f;
  z.f.side = 2;
  z.f.a.component = 12.0f;
  z.st().calcwork(W::kBandThickness) = 0.875f;
  z.st().calcwork(W::kBandLength) = 24.0f;
  uhxFinalStage(z.f);
  EXPECT_EQ(z.st().jobctl(Jobctl::kComponentNumber), 12.0f);
  EXPECT_EQ(z.st().cmptab(Component::kShellSide, Cmptab::kUhxBandLength), 24.0f);

  // The rear tubesheet: its own keys, no joint loads, no external runs.
  Closing y;
  y.f.side = 2;
  y.f.a.component = 12.0f;
  y.f.a.boltLoad = 1000.0f;
  y.q(Q::kJointLoadFirst, 6, 1, 1, 2) = 500.0f;
  y.st().inpval(Inpval::kExternalJointOption) = 2.0f;
  y.st().callLog.clear();
  const auto r = asMap(y.named([&] { uhxFinalStage(y.f); }));
  EXPECT_EQ(r.count("TubShReFlngLoad_W"), 1u);
  EXPECT_EQ(r.count("TubShFrFlngLoad_W"), 0u);
  EXPECT_EQ(tubjnt().AppliedJointLoad, 0.0f);
  EXPECT_TRUE(y.st().callLog.empty());
  EXPECT_EQ(component.runs, 2);  // no run of the rear tubesheet
}

// ---- Sizing scan ---------------------------------------------------------------------------------

TEST(UhxSizingScan, OptionsAndWhatTheyRaise) {
  struct Row {
    const char* what;
    Real option;
    Real entered;
    std::size_t check;     // the failing check, at case 6 of condition 1
    Real tubeDiameter;
    UhxNext next;
    Real h;                // h after the scan (0.5 before)
    Real channel;          // argument 5 after the scan (0.30 before)
    Real band;             // word 164 after the scan (0 before)
  };
  const Row rows[] = {
      {"option 0, channel only", 0, 0, UhxCheck::kChannel, 0.75f, UhxNext::kGoOn, 0.5f, 0.30f, 0.0f},
      {"option 0, buckling only", 0, 0, UhxCheck::kTubeBuckling, 0.75f, UhxNext::kGoOn, 0.5f, 0.30f, 0.0f},
      {"option 0, bending", 0, 0, UhxCheck::kBending, 0.75f, UhxNext::kEntryF, 0.5625f, 0.30f, 0.0f},
      {"option 1, buckling", 1, 0, UhxCheck::kTubeBuckling, 0.75f, UhxNext::kEntryF, 0.5625f, 0.30f, 0.0f},
      {"option 1, shell", 1, 0, UhxCheck::kShell, 0.75f, UhxNext::kEntryF, 0.5625f, 0.30f, 0.0f},
      {"option 1, entered", 1, 1.5f, UhxCheck::kBending, 0.75f, UhxNext::kGoOn, 0.5f, 0.30f, 0.0f},
      // 0.30 + 0.0625 = 0.3625, rounded up to a sixteenth: 0.375.
      {"option 3, channel", 3, 0, UhxCheck::kChannel, 0.75f, UhxNext::kEntryC, 0.5f, 0.375f, 0.0f},
      {"option 3, channel, entered", 3, 1.5f, UhxCheck::kChannel, 0.75f, UhxNext::kEntryC, 0.5f, 0.375f, 0.0f},
      {"option 3, shell", 3, 0, UhxCheck::kShell, 0.75f, UhxNext::kGoOn, 0.5f, 0.30f, 0.0f},
      // Band: 0 below ts = 0.75 becomes ROUNDUP(0.75) = 0.75, then + 0.0625; h back to 0.5 in, or
      // 1.0 in when 0.5 is below half the tube diameter of 1.25 in.
      {"option 2, shell", 2, 0, UhxCheck::kShell, 0.75f, UhxNext::kEntryC, 0.5f, 0.30f, 0.8125f},
      {"option 2, shell, large tubes", 2, 0, UhxCheck::kShell, 1.25f, UhxNext::kEntryC, 1.0f, 0.30f, 0.8125f},
      {"option 2, shell, entered", 2, 1.5f, UhxCheck::kShell, 0.75f, UhxNext::kEntryC, 0.75f, 0.30f, 0.8125f},
  };
  for (const Row& row : rows) {
    Closing x;
    EngineState& s = x.st();
    s.inpval(Inpval::kUhxSizingOption) = row.option;
    s.cmptab(Component::kTubes, Cmptab::kOutsideDiameter) = row.tubeDiameter;
    x.f.a.enteredThickness = row.entered;
    x.f.enteredThickness = row.entered;
    x.f.h = row.entered > 0.0f ? 0.75f : 0.5f;
    x.f.a.channelThickness = 0.30f;
    uhxCheckFlags().at(row.check, 6, 1) = 1;
    const UhxNext next = uhxSizingScan(x.f);
    EXPECT_EQ(next, row.next) << row.what;
    EXPECT_FLOAT_EQ(x.f.h, row.entered > 0.0f && row.h == 0.5f ? 0.75f : row.h) << row.what;
    EXPECT_FLOAT_EQ(x.f.a.channelThickness, row.channel) << row.what;
    EXPECT_FLOAT_EQ(s.calcwork(W::kBandThickness), row.band) << row.what;
    if (next == UhxNext::kEntryF) {
      EXPECT_EQ(uhxCheckFlags().at(row.check, 6, 1), 0) << row.what;
    }
    if (row.band > 0.0f) {
      EXPECT_EQ(s.calcwork(W::kBandMaterial), 1001.0f) << row.what;
    }
    if (row.channel != 0.30f) {
      EXPECT_FLOAT_EQ(s.calcwork(W::kChannelThickness), row.channel) << row.what;
    }
  }
}

TEST(UhxSizingScan, FixedBandOrChannelIsNotRaised) {
  Closing x;
  x.st().inpval(Inpval::kUhxSizingOption) = 3.0f;
  x.f.geo.enteredChannelThickness = 0.5f;
  x.f.a.channelThickness = 0.30f;
  uhxCheckFlags().at(UhxCheck::kChannel, 6, 1) = 1;
  EXPECT_EQ(uhxSizingScan(x.f), UhxNext::kGoOn);
  EXPECT_EQ(x.f.a.channelThickness, 0.30f);
  x.st().inpval(Inpval::kUhxSizingOption) = 2.0f;
  x.f.geo.enteredBandThickness = 1.0f;
  uhxCheckFlags().at(UhxCheck::kShell, 6, 1) = 1;
  EXPECT_EQ(uhxSizingScan(x.f), UhxNext::kGoOn);
  EXPECT_EQ(x.st().calcwork(W::kBandThickness), 0.0f);
}

TEST(UhxSizingScan, SweepBoundOfAPassRaises786) {
  Closing x;
  x.f.h = 0.5f;
  for (int i = 0; i < kUhxSizingSweepBound; ++i) {
    uhxCheckFlags().at(UhxCheck::kBending, 6, 1) = 1;
    ASSERT_EQ(uhxSizingScan(x.f), UhxNext::kEntryF) << i;
  }
  EXPECT_FALSE(test::wasRaised(msg::kUhxThicknessLimit.number));
  uhxCheckFlags().at(UhxCheck::kBending, 6, 1) = 1;
  EXPECT_EQ(uhxSizingScan(x.f), UhxNext::kReturn);
  EXPECT_EQ(test::raisedCount(msg::kUhxThicknessLimit.number), 1);
  EXPECT_EQ(x.st().cmptab(Component::kUhxLimitCell, Cmptab::kUhxLimitReached), 1.0f);
  // 0.5 + 500 x 0.0625 = 31.75 in: the bound ends the sizing, nothing more is raised.
  EXPECT_FLOAT_EQ(x.f.h, 31.75f);
}

// ---- Gamma bracketing ----------------------------------------------------------------------------

TEST(UhxBracketing, RaiseThenLowerUntilAFailure) {
  Closing x;
  UhxCheckFlags& flags = uhxCheckFlags();
  I64 state = 1, cases = 13;
  Real value = 0.0f, step = 0.001f;
  UhxPass pass = 1;
  // Case 6 fails in tube buckling from gamma = 0.055 in on.
  int sweeps = 0;
  while (state == 1 && sweeps < 2000) {
    flags.clear();
    if (value > 0.0545f) flags.at(UhxCheck::kTubeBuckling, 6, 1) = 1;
    UHXBRKT(flags, state, cases, value, step, pass);
    ++sweeps;
  }
  EXPECT_EQ(sweeps, 56);  // gamma 0, 0.001, ..., 0.055
  EXPECT_NEAR(x.st().cmptab(Component::kUhxPass1GammaCell, Cmptab::kUhxGammaUpperLimit), 0.054, 1e-5);
  EXPECT_EQ(value, 0.0f);
  EXPECT_EQ(state, 2);
  // Case 5 fails in shear from -0.070 in on.
  sweeps = 0;
  while (state == 2 && sweeps < 2000) {
    flags.clear();
    if (value < -0.0695f) flags.at(UhxCheck::kShear, 5, 1) = 1;
    UHXBRKT(flags, state, cases, value, step, pass);
    ++sweeps;
  }
  EXPECT_EQ(sweeps, 71);
  EXPECT_NEAR(x.st().cmptab(Component::kUhxPass1GammaCell, Cmptab::kUhxGammaLowerLimit), -0.069, 1e-5);
  EXPECT_EQ(state, 3);
  // Done: nothing moves any more; pass 2 records in component 129.
  UHXBRKT(flags, state, cases, value, step, pass);
  EXPECT_EQ(state, 3);
  state = 1;
  value = 0.01f;
  pass = 2;
  UHXBRKT(flags, state, cases, value, step, pass);
  EXPECT_NEAR(x.st().cmptab(Component::kUhxPass2GammaCell, Cmptab::kUhxGammaUpperLimit), 0.009, 1e-6);
  // A failure in a case beyond the case count is not seen.
  flags.clear();
  flags.at(UhxCheck::kShear, 13, 1) = 1;
  state = 1;
  value = 0.0f;
  cases = 12;
  UHXBRKT(flags, state, cases, value, step, pass);
  EXPECT_EQ(state, 1);
}

TEST(UhxBracketing, StepBoundRecordsTheLastValue) {
  Closing x;
  x.f.bracketingMode = 2;
  x.f.bracketingStep = 0.001f;
  uhxKept().bracketingState = 1;
  int sweeps = 0;
  while (uhxKept().bracketingState == 1 && sweeps < 5000) {
    ASSERT_EQ(uhxBracketing(x.f), UhxNext::kEntryF);
    ++sweeps;
  }
  // 1000 steps raise gamma to 1.000 in; the 1001st records it.
  EXPECT_EQ(sweeps, kUhxBracketingStepBound + 1);
  EXPECT_NEAR(x.st().cmptab(Component::kUhxPass1GammaCell, Cmptab::kUhxGammaUpperLimit), 1.0, 1e-3);
  EXPECT_EQ(x.f.bracketingValue, 0.0f);
  // State 3 (or an unset state) goes on to the pass decision.
  uhxKept().bracketingState = 3;
  EXPECT_EQ(uhxBracketing(x.f), UhxNext::kGoOn);
  uhxKept().bracketingState = 0;
  EXPECT_EQ(uhxBracketing(x.f), UhxNext::kGoOn);
  x.f.bracketingMode = 0;
  uhxKept().bracketingState = 1;
  EXPECT_EQ(uhxBracketing(x.f), UhxNext::kGoOn);
}

// ---- Pass decision -------------------------------------------------------------------------------

// Pass 1 sized at h = 0.9375 in (controlling 0.93125) with tubesheet allowances 0.0625 (shell
// side) and 0.125 (tube side), shell allowance 0.125, channel allowance 0.0625.
void passOne(Closing& x) {
  EngineState& s = x.st();
  s.calcwork(W::kShellSideAllowance) = 0.0625f;
  s.calcwork(W::kTubeSideAllowance) = 0.125f;
  s.calcwork(W::kShellAllowance) = 0.125f;
  s.calcwork(W::kChannelAllowance) = 0.0625f;
  x.f.controllingThickness = 0.93125f;
  x.f.h = 0.9375f;
  uhxRecordPassOne(x.f);
}

TEST(UhxPassDecision, PassOneRecordedAndTheNewDimensions) {
  Closing x;
  passOne(x);
  EngineState& s = x.st();
  EXPECT_EQ(s.calcwork(W::kRequiredPass1), 0.93125f);
  EXPECT_EQ(s.calcwork(W::kAdoptedPass1), 0.9375f);
  EXPECT_EQ(s.cmptab(Component::kUhxFrontResultCell, Cmptab::kUhxRequiredPass1), 0.93125f);
  // h = 0.9375 + 0.0625 + 0.125 = 1.125; ts = 0.75 + 0.125; tc = 0.75 + 0.0625.
  EXPECT_FLOAT_EQ(x.f.h, 1.125f);
  EXPECT_FLOAT_EQ(s.calcwork(W::kAdoptedPass2), 1.125f);
  EXPECT_FLOAT_EQ(s.calcwork(W::kShellThickness), 0.875f);
  EXPECT_FLOAT_EQ(s.calcwork(W::kShellAwayThickness), 0.875f);
  EXPECT_FLOAT_EQ(s.calcwork(W::kChannelThickness), 0.8125f);
  EXPECT_EQ(s.calcwork(W::kShellDiameter), 30.0f);
  // pi ((15 + 0.875)^2 - 15^2) = pi x 27.015625 = 84.8721.
  EXPECT_NEAR(s.calcwork(W::kShellArea), 84.8721, 1e-3);
}

TEST(UhxPassDecision, GoverningPass) {
  struct Row {
    const char* what;
    Real pass2Required;
    bool shellFails;
    UhxPass pass;
    Real h;
  };
  // Pass 1: ROUNDUP(0.9375 + 0.1875) - 0.1875 = 0.9375 on the corroded dimensions;
  // pass 2: ROUNDUP(max(1.125, 1.125)) = 1.125 on the new ones.
  for (const Row& row : {Row{"equal", 0.93125f, false, 1, 0.9375f}, Row{"pass 2 larger", 0.93126f, false, 2, 1.125f},
                         Row{"pass 2 smaller, shell fails", 0.90f, true, 2, 1.125f}}) {
    Closing x;
    passOne(x);
    x.f.pass = 2;
    x.f.controllingThickness = row.pass2Required;
    if (row.shellFails) uhxCheckFlags().at(UhxCheck::kShell, 7, 2) = 1;
    uhxChooseGoverningPass(x.f);
    EngineState& s = x.st();
    EXPECT_EQ(x.f.pass, row.pass) << row.what;
    EXPECT_FLOAT_EQ(x.f.h, row.h) << row.what;
    EXPECT_EQ(s.cmptab(Component::kUhxFrontResultCell, Cmptab::kUhxRequiredPass2), row.pass2Required) << row.what;
    EXPECT_EQ(s.cmptab(Component::kUhxFrontResultCell, Cmptab::kUhxPass2Chosen), row.pass == 2 ? 1.0f : 0.0f) << row.what;
    EXPECT_FLOAT_EQ(s.calcwork(W::kShellDiameter), row.pass == 2 ? 30.0f : 30.25f) << row.what;
    EXPECT_FLOAT_EQ(s.calcwork(W::kShellThickness), row.pass == 2 ? 0.875f : 0.75f) << row.what;
    EXPECT_FLOAT_EQ(s.calcwork(W::kChannelThickness), row.pass == 2 ? 0.8125f : 0.75f) << row.what;
    EXPECT_EQ(x.f.shellFailed[1], row.shellFails) << row.what;
  }
}

// ---- The sequence of a sized call ----------------------------------------------------------------

struct Job {
  Real entered = 0.0f, channelT = 0.75f;
  Real last = -1.0f;
  I64 zero = 0, cleared = -1;
};

void run(Job& j) {
  Real u = 0.0f, tema = 1.2f;
  K_UHXTS(30.0f, 0.75f, 1001.0f, 30.0f, j.channelT, 1004.0f, 31.0f, 1.0f, 0.75f, 0.065f, 310.0f, 160.0f, 0.9375f,
          800.0f, 1002.0f, 1003.0f, 0.0f, 0.0f, 1.0f, 250.0f, 260.0f, 270.0f, 1.0f, tema, 1.0f, j.entered, u, u, u, u,
          u, 28.0f, u, u, 0.0f, 144.0f, 6.5f, 6.5f, 80.0f, 130.0f, u, tema, j.last, 0.0f, 11.0f, j.zero, j.cleared,
          280.0f, u, u);
}

TEST(UhxClosingSequence, SizingFromTheStartThicknessToThePassingOne) {
  // Case 6 fails in bending below h = 0.9375 in and needs 0.93125 in there: the sizing takes
  // 0.5, 0.5625, ..., 0.9375 (8 sweeps), pass 2 at 0.9375 (no allowances), then the final sweep
  // of pass 1, kept on equal thicknesses: 10 sweeps.
  Closing x;
  EngineState& s = x.st();
  s.jobctl(Jobctl::kDesignCode) = 1.0f;
  s.jobctl(Jobctl::kFactorUnitSystem) = 1.0f;
  s.jobctl(Jobctl::kDesignPressureShellSide) = 150.0f;
  s.jobctl(Jobctl::kDesignPressureTubeSide) = 300.0f;
  s.cmptab(Component::kShellSide, Cmptab::kUnitSystem) = 1.0f;
  std::vector<Real> sweepThickness;
  s.kept<UhxProbe>().hook = [&](std::string_view step, const UhxFrame& f) {
    if (step != "closing") return;
    sweepThickness.push_back(f.h);
    const bool fails = f.h < 0.93f;
    uhxQuantities().at(Q::kRequiredBending, f.pass, 6, 1, 1) = fails ? 1.0f : 0.93125f;
    uhxCheckFlags().at(UhxCheck::kBending, 6, 1) = fails ? 1 : 0;
  };
  Job j;
  const auto m = asMap(x.named([&] { run(j); }));
  const std::vector<Real> expected = {0.5f, 0.5625f, 0.625f, 0.6875f, 0.75f, 0.8125f, 0.875f, 0.9375f, 0.9375f, 0.9375f};
  EXPECT_EQ(sweepThickness, expected);
  EXPECT_EQ(j.last, 0.9375f);
  EXPECT_NEAR(std::stod(m.at("TubSh_h_Control")), 0.93125, 1e-5);
  EXPECT_EQ(m.at("CalcResIndex"), "6");
  EXPECT_EQ(m.at("TubShConfig"), "\"a\"");
  EXPECT_EQ(s.cmptab(Component::kUhxFrontResultCell, Cmptab::kUhxSavedPass), 1.0f);   // the final sweep rewrote slot 15
  EXPECT_EQ(s.cmptab(Component::kUhxFrontResultCell, Cmptab::kUhxPass2Chosen), 0.0f);
  EXPECT_EQ(s.cmptab(Component::kUhxFrontThicknessCell, Cmptab::kUhxControllingThickness), 0.93125f);
  EXPECT_EQ(s.cmptab(Component::kUhxFrontResultCell, Cmptab::kUhxRequiredPass1), 0.93125f);
  EXPECT_EQ(s.cmptab(Component::kUhxFrontResultCell, Cmptab::kUhxRequiredPass2), 0.93125f);
  // Slot 120 holds pass 2's record, with word 244 = the pass-2 controlling thickness.
  I64 status = -1;
  DSKIO(1, 0, 0, Component::kUhxSlotFrontPass2, status);
  EXPECT_EQ(status, 0);
}

TEST(UhxClosingSequence, ThicknessLimitRestartsWithTheAdoptedThickness) {
  // Option 1, argument 42 = 0.08 in: limit 10 x 0.08 = 0.8 in. Sized from 0.5 in with case 6
  // failing in bending, the sweep at 0.75 in finds hreq = 0.8459 in; the first case at
  // 0.8125 in passes the limit: with item 1376 = 1, warning 149 and ROUNDUP(0.8459) = 0.875 in
  // adopted, the restart at entry B reaches the limit again, and after 10 restarts the call
  // returns with no named results; with item 1376 not 1, warning 786 at 0.8125 in.
  for (const Real action : {1.0f, 0.0f}) {
    Closing x;
    EngineState& s = x.st();
    s.jobctl(Jobctl::kDesignCode) = 1.0f;
    s.jobctl(Jobctl::kFactorUnitSystem) = 1.0f;
    s.cmptab(Component::kShellSide, Cmptab::kUnitSystem) = 1.0f;
    s.inpval(Inpval::kUhxSizingOption) = 1.0f;
    s.inpval(Inpval::kLimitAction) = action;
    std::vector<Real> sweepThickness;
    std::vector<Real> enteredAtB;
    s.kept<UhxProbe>().hook = [&](std::string_view step, const UhxFrame& f) {
      if (step == "entryB") enteredAtB.push_back(f.enteredThickness);
      if (step != "closing") return;
      sweepThickness.push_back(f.h);
      uhxQuantities().at(Q::kRequiredBending, f.pass, 6, 1, 1) = f.h == 0.75f ? 0.8459f : 0.0f;
      uhxCheckFlags().at(UhxCheck::kBending, 6, 1) = 1;
    };
    Job j;
    Real u = 0.0f, tema = 0.08f;
    const auto m = asMap(x.named([&] {
      K_UHXTS(30.0f, 0.75f, 1001.0f, 30.0f, j.channelT, 1004.0f, 31.0f, 1.0f, 0.75f, 0.065f, 310.0f, 160.0f,
              0.9375f, 800.0f, 1002.0f, 1003.0f, 0.0f, 0.0f, 1.0f, 250.0f, 260.0f, 270.0f, 1.0f, u, 1.0f, 0.0f, u, u,
              u, u, u, 28.0f, u, u, 0.0f, 144.0f, 6.5f, 6.5f, 80.0f, 130.0f, u, tema, j.last, 0.0f, 11.0f, j.zero,
              j.cleared, 280.0f, u, u);
    }));
    EXPECT_EQ(sweepThickness, (std::vector<Real>{0.5f, 0.5625f, 0.625f, 0.6875f, 0.75f})) << action;
    // No named result of the closing stage (the effective constants write h/p on every call).
    for (const auto& [key, value] : m) {
      if (key != "Ratiohp") {
        EXPECT_EQ(key, "Message") << action;
      }
    }
    if (action == 1.0f) {
      EXPECT_EQ(test::raisedCount(msg::kUhxThicknessAdopted.number), 11);
      EXPECT_FALSE(test::wasRaised(msg::kUhxThicknessLimit.number));
      ASSERT_EQ(enteredAtB.size(), 11u);  // the first attempt and 10 restarts
      EXPECT_EQ(enteredAtB[1], 0.875f);
      EXPECT_EQ(enteredAtB[10], 0.875f);
    } else {
      EXPECT_EQ(test::raisedCount(msg::kUhxThicknessLimit.number), 1);
      EXPECT_EQ(s.cmptab(Component::kUhxLimitCell, Cmptab::kUhxLimitReached), 1.0f);
      EXPECT_EQ(enteredAtB.size(), 1u);
    }
  }
}

TEST(UhxClosingSequence, BracketingWithAnEnteredThickness) {
  // gamma raised until a failure at 0.055 in, lowered until a failure at -0.070 in, one sweep at
  // the limit, in each pass: 56 + 71 + 1 sweeps per pass, then the final sweep.
  Closing x;
  EngineState& s = x.st();
  s.jobctl(Jobctl::kDesignCode) = 1.0f;
  s.jobctl(Jobctl::kFactorUnitSystem) = 1.0f;
  s.cmptab(Component::kShellSide, Cmptab::kUnitSystem) = 1.0f;
  s.cmptab(Component::kUhxBracketingCell, Cmptab::kUhxBracketingMode) = 2.0f;
  s.cmptab(Component::kFrontTubesheet, Cmptab::kUhxBracketingValues) = 1.0f;
  int sweeps = 0;
  s.kept<UhxProbe>().hook = [&](std::string_view step, const UhxFrame& f) {
    if (step != "closing") return;
    ++sweeps;
    uhxCheckFlags().clear();
    uhxQuantities().at(Q::kRequiredBending, f.pass, 6, 1, 1) = 1.09329f;
    if (uhxKept().bracketingState == 1 && f.bracketingValue > 0.0545f)
      uhxCheckFlags().at(UhxCheck::kTubeBuckling, 6, 1) = 1;
    if (uhxKept().bracketingState == 2 && f.bracketingValue < -0.0695f) uhxCheckFlags().at(UhxCheck::kShear, 5, 1) = 1;
  };
  Job j;
  j.entered = 1.5f;
  run(j);
  EXPECT_EQ(sweeps, 2 * (56 + 71 + 1) + 1);
  for (const I64 c : {128, 129}) {
    EXPECT_NEAR(s.cmptab(c, Cmptab::kUhxGammaUpperLimit), 0.054, 1e-5) << c;
    EXPECT_NEAR(s.cmptab(c, Cmptab::kUhxGammaLowerLimit), -0.069, 1e-5) << c;
  }
  EXPECT_EQ(uhxKept().bracketingState, 3);
}

}  // namespace
}  // namespace durno
