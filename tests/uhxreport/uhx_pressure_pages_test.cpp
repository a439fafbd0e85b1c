// The effective pressure, bending and shear pages of the UHX report: the rigidity page of the
// three-part shell element, the point count of the radial search, the fail texts of the bending
// and shear checks (strict, on the stored values), the DL note and the Pe formula text.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <string>
#include <vector>

#include "frame/component_records.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/inpval.hpp"
#include "material_fake.hpp"
#include "report_fixture.hpp"
#include "test_support.hpp"
#include "uhx/uhx_layout.hpp"
#include "uhxreport/uhx_report.hpp"

namespace durno {
namespace {

using test::BlockCapture;
using test::CapturedBlock;
using test::ReportFixture;
namespace W = UhxCaseRecord;

constexpr I64 kWrite = 2;
constexpr I64 kRecordSubRecords = 5;
constexpr Real kNaN = std::numeric_limits<Real>::quiet_NaN();

struct Pages {
  ReportFixture folders;
  EngineState& st = folders.state();
  test::MaterialFake materials;
  BlockCapture capture;

  Pages() {
    materials.others.emplace().description = "SA-516 70 plate";
    test::setKvosLine(1, 65, "<-- bending fails");
    test::setKvosLine(1, 69, "<-- shear fails");
    test::setKvosLine(2, 60, "DL note");
  }
  Real& w(std::size_t k) { return st.calcwork(k); }
  void report() {
    I64 status = 0;
    DSKIO(kWrite, kFromCalcwork, kRecordSubRecords, 15, status);
    ASSERT_EQ(status, 0);
    capture.blocks.clear();
    K_UHXRPT("DO ", 11, 0);
  }
  std::vector<std::string> fields(const std::string& id) const {
    for (const CapturedBlock& b : capture.blocks)
      if (b.id == id) return b.fields;
    return {};
  }
  std::vector<std::string> ids() const { return capture.ids(); }
};

std::size_t position(const std::vector<std::string>& ids, const std::string& id) {
  return static_cast<std::size_t>(std::find(ids.begin(), ids.end(), id) - ids.begin());
}

TEST(UhxPressurePages, OrderAndTheElementRigidityPage) {
  Pages plain;
  plain.report();
  const auto ids = plain.ids();
  EXPECT_EQ(std::count(ids.begin(), ids.end(), "K_TE0011"), 0);
  std::size_t rim = position(ids, "K_MA0159");
  ASSERT_LT(rim, ids.size());
  for (const char* id : {"K_MA0029", "K_MA0030", "K_MA0031", "K_MA0032"}) {
    const std::size_t at = position(ids, id);
    ASSERT_LT(at, ids.size()) << id;
    EXPECT_EQ(at, rim + 1) << id;  // one after the other, straight after the channel terms
    ++rim;
  }

  Pages element;
  element.st.cmptab(125, 4) = 1.0f;
  element.st.cmptab(1, Cmptab::kPartType) = 60.0f;
  for (std::size_t row = 26; row <= 29; ++row) uhxElementPasses().at(row, 1) = static_cast<Real>(row);
  element.report();
  const auto with = element.ids();
  EXPECT_EQ(position(with, "K_TE0011") + 1, position(with, "K_MA0029"));
  const auto v = element.fields("K_TE0011");
  ASSERT_EQ(v.size(), 4u);
  EXPECT_EQ(v[0].substr(0, 2), "26");  // UHXELEM word 33 from row 26 of the pass
  EXPECT_EQ(v[3].substr(0, 2), "29");
}

TEST(UhxPressurePages, PointCountOfTheRadialSearch) {
  for (const auto& [stored, printed] : std::vector<std::pair<Real, std::string>>{{0.0f, "50"}, {30.0f, "30"}}) {
    Pages f;
    f.st.cmptab(130, Cmptab::kUhxRadialPointsEcho) = stored;
    f.report();
    EXPECT_EQ(f.fields("K_MA0030").at(2), printed);
  }
}

TEST(UhxPressurePages, BendingAndShearFailTexts) {
  struct Case {
    Real sigma, allowable;
    const char* bendingText;
    Real tau, shearAllowable;
    const char* shearText;
  };
  const std::vector<Case> cases = {
      {30000.0f, 30000.0f, " ", 16000.0f, 16000.0f, " "},                           // equal passes
      {-30000.0f, 30000.0f, " ", -16000.0f, 16000.0f, " "},                         // equal in magnitude
      {-45000.0f, 30000.0f, "<-- bending fails", -20000.0f, 16000.0f, "<-- shear fails"},
      {31874.0f, 60000.0f, " ", 9335.0f, 16000.0f, " "},                           // the worked exchanger
      {kNaN, 30000.0f, " ", kNaN, 16000.0f, " "},                                  // not a number: no text
  };
  for (const Case& c : cases) {
    Pages f;
    f.w(W::kBendingStress) = c.sigma;
    f.w(W::kBendingAllowable) = c.allowable;
    f.w(W::kShearStress) = c.tau;
    f.w(W::kShearAllowable) = c.shearAllowable;
    f.report();
    const auto b = f.fields("K_MA0031");
    const auto s = f.fields("K_MA0032");
    ASSERT_EQ(b.size(), 16u);
    ASSERT_EQ(s.size(), 11u);
    EXPECT_EQ(b[3], c.bendingText) << c.sigma;
    EXPECT_EQ(s[8], c.shearText) << c.tau;
    if (!std::isnan(c.sigma)) {
      EXPECT_EQ(b[5], b[2].front() == '-' ? b[2].substr(1) : b[2]) << "magnitude of sigma";
      EXPECT_EQ(s[9], s[4].front() == '-' ? s[4].substr(1) : s[4]) << "magnitude of tau";
    } else {
      EXPECT_EQ(b[5].substr(0, 1), "0");  // a NaN prints as 0, never "nan"
    }
  }
  Pages worked;
  worked.w(W::kBendingStress) = -45000.0f;
  worked.w(W::kBendingAllowable) = 30000.0f;
  worked.report();
  EXPECT_EQ(worked.fields("K_MA0031")[5].find("45"), 0u);
}

TEST(UhxPressurePages, LayoutDiameterNoteAndShearDiameter) {
  for (Real rule : {0.0f, 2.0f}) {
    Pages f;
    f.w(W::kOuterTubeLimit) = 38.0f;
    f.st.cmptab(38, 11) = 36.5f;  // DL
    f.st.inpval(Inpval::kUhxShearDiameterRule) = rule;
    f.report();
    EXPECT_EQ(f.fields("K_MA0032").at(2), rule == 2.0f ? "DL note" : " ");
    EXPECT_EQ(f.fields("K_MA0031").at(13).substr(0, 4), rule == 2.0f ? "36.5" : "38.0");
    EXPECT_EQ(f.fields("K_MA0031").at(9).substr(0, 4), "36.5");
  }
}

TEST(UhxPressurePages, EffectivePressureFormula) {
  for (const auto& [radial, rtf, text] : std::vector<std::tuple<Real, I64, std::string>>{
           {0.0f, 0, "(Ps'-Pt'+Pgamma+PW+Prim)"},
           {0.0f, 1, "EQUATION00157"},
           {2.0f, 1, "EQUATION00156"},
           {2.0f, 0, "(Ps'-Pt'+Pgamma+Pomega+PW+Prim)"}}) {
    Pages f;
    f.w(W::kConfiguration) = 2.0f;
    f.w(W::kConfigurationEcho) = 1.0f;
    f.w(W::kEffectivePressure) = 400.1f;
    f.st.inpval(Inpval::kUhxRadialExpansionOption) = radial;
    f.st.rtfsw = rtf;
    f.report();
    const auto v = f.fields("K_MA0029");
    ASSERT_EQ(v.size(), 9u);
    EXPECT_EQ(v[0], "a");
    EXPECT_EQ(v[7], text);
    EXPECT_EQ(v[8].substr(0, 5), "400.1");
    // |Pe| of the shear check
    EXPECT_EQ(f.fields("K_MA0031").at(10).substr(0, 5), "400.1");
  }
}

}  // namespace
}  // namespace durno
