// The effective pressure, bending and shear pages of the UHX report: the rigidity page of the
// three-part shell element, the point count of the radial search, the fail texts of the bending
// and shear checks (strict, on the stored values), the DL note and the Pe formula text. Then
// the tube, joint, buckling, shell and channel pages and the tubesheet deflection.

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
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "material_fake.hpp"
#include "report_fixture.hpp"
#include "test_support.hpp"
#include "tubesheets/tube_joints.hpp"
#include "uhx/uhx_layout.hpp"
#include "uhxreport/uhx_report.hpp"

namespace durno {
namespace {

using test::BlockCapture;
using test::CapturedBlock;
using test::ReportFixture;
namespace W = UhxCaseRecord;

// Arguments of the DSKIO call in report(): the write operation, and the number of sub-records of
// calcwork that go to the record before the report is run.
constexpr I64 kWrite = 2;
constexpr I64 kRecordSubRecords = 5;
// Every ordered comparison with a NaN is false, so a check that marks a stress above its allowable
// leaves the mark blank for this value; the tests below hold the report to that.
constexpr Real kNaN = std::numeric_limits<Real>::quiet_NaN();

// One report run with its inputs and its captured pages. A test sets the words and cells, calls
// report() once, then reads the blocks by id. The order of the members matters: st binds to the
// state owned by folders, so folders has to be declared, and so constructed, before it.
struct Pages {
  ReportFixture folders;
  EngineState& st = folders.state();
  test::MaterialFake materials;
  BlockCapture capture;

  // Gives each message line the report can pick a text of its own. The 1.5 S and SPS marks differ,
  // as do those of shell and channel, so a test sees which line was chosen and not merely that
  // some mark was printed.
  Pages() {
    materials.others.emplace().description = "SA-516 70 plate";
    test::setKvosLine(1, 65, "<-- bending fails");
    test::setKvosLine(1, 69, "<-- shear fails");
    test::setKvosLine(2, 60, "DL note");
    test::setKvosLine(1, 12, "<-- shell 1.5 S");
    test::setKvosLine(1, 13, "<-- channel 1.5 S");
    test::setKvosLine(1, 34, "<-- shell SPS");
    test::setKvosLine(1, 35, "<-- channel SPS");
    test::setKvosLine(1, 70, "<-- tube fails");
    // Longer than the 22 characters the pages have room for, so that the cut of the caption shows.
    test::setKvodLine(1, 36, "Reduced shell diameter and more");
  }
  // A word of the working copy of the record. Set it before report(), which writes calcwork out
  // first; a later change would not be in the record that was written.
  Real& w(std::size_t k) { return st.calcwork(k); }
  // Writes the record first, then empties the capture and runs the report, so blocks holds the
  // pages of this run alone. It returns void because ASSERT_EQ needs that. A failed assertion
  // leaves this function but not the calling test, which then goes on with whatever was captured
  // before.
  void report() {
    I64 status = 0;
    DSKIO(kWrite, kFromCalcwork, kRecordSubRecords, 15, status);
    ASSERT_EQ(status, 0);
    capture.blocks.clear();
    K_UHXRPT("DO ", 11, 0);
  }
  // The values of the first block with this id, or an empty vector when the page was not written.
  // Check the size or use at() before relying on an index, so that a missing page fails the test
  // instead of being read past its end.
  std::vector<std::string> fields(const std::string& id) const {
    for (const CapturedBlock& b : capture.blocks)
      if (b.id == id) return b.fields;
    return {};
  }
  std::vector<std::string> ids() const { return capture.ids(); }
};

// Index of the first page with this id, or ids.size() when there is none. Assert that the result
// is below the size before using it as an index.
std::size_t position(const std::vector<std::string>& ids, const std::string& id) {
  return static_cast<std::size_t>(std::find(ids.begin(), ids.end(), id) - ids.begin());
}

TEST(UhxPressurePages, OrderAndTheElementRigidityPage) {
  Pages plain;
  plain.report();
  const auto ids = plain.ids();
  EXPECT_EQ(std::count(ids.begin(), ids.end(), "K_TE0011"), 0);
  // rim moves on by one with each id of the loop, so the four pages must follow in exactly this
  // order: with K_MA0159 at index 10 they have to stand at 11, 12, 13 and 14.
  std::size_t rim = position(ids, "K_MA0159");
  ASSERT_LT(rim, ids.size());
  for (const char* id : {"K_MA0029", "K_MA0030", "K_MA0031", "K_MA0032"}) {
    const std::size_t at = position(ids, id);
    ASSERT_LT(at, ids.size()) << id;
    EXPECT_EQ(at, rim + 1) << id;  // one after the other, straight after the channel terms
    ++rim;
  }

  // The same run with the element selected on the tube side and a shell of part type 60, which
  // brings in K_TE0011 directly before K_MA0029.
  Pages element;
  element.st.cmptab(Component::kTubeSide, Cmptab::kUhxShellElementSelector) = 1.0f;
  element.st.cmptab(Component::kShell, Cmptab::kPartType) = 60.0f;
  // Each row holds its own number, so a printed value tells the row it was read from; a table
  // shifted down by one row would print 27 first instead of 26.
  for (std::size_t row = 26; row <= 29; ++row) uhxElementPasses().at(row, 1) = static_cast<Real>(row);
  element.report();
  const auto with = element.ids();
  EXPECT_EQ(position(with, "K_TE0011") + 1, position(with, "K_MA0029"));
  const auto v = element.fields("K_TE0011");
  ASSERT_EQ(v.size(), 4u);
  EXPECT_EQ(v[0].substr(0, 2), "26");  // UHXELEM word 33 from row 26 of the pass
  EXPECT_EQ(v[3].substr(0, 2), "29");
}

// A stored count of 0 means that none was given and prints as 50; any other count tried here, 30,
// prints as it stands.
TEST(UhxPressurePages, PointCountOfTheRadialSearch) {
  for (const auto& [stored, printed] : std::vector<std::pair<Real, std::string>>{{0.0f, "50"}, {30.0f, "30"}}) {
    Pages f;
    f.st.cmptab(Component::kUhxTubeSideSheetCell, Cmptab::kUhxRadialPointsEcho) = stored;
    f.report();
    EXPECT_EQ(f.fields("K_MA0030").at(2), printed);
  }
}

// Both checks compare the magnitude of the stress with the allowable and fail strictly above it:
// -45,000 against 30,000 gives the text, while -30,000 against 30,000 does not.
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
    // The magnitude must be the text of the signed value less its minus sign, so both fields have
    // to be formatted alike. A NaN is tested apart because its printed form has no value to
    // compare.
    if (!std::isnan(c.sigma)) {
      EXPECT_EQ(b[5], b[2].front() == '-' ? b[2].substr(1) : b[2]) << "magnitude of sigma";
      EXPECT_EQ(s[9], s[4].front() == '-' ? s[4].substr(1) : s[4]) << "magnitude of tau";
    } else {
      EXPECT_EQ(b[5].substr(0, 1), "0");  // a NaN prints as 0, never "nan"
    }
  }
  // The loop compares two printed fields with each other; this run ties the magnitude to the
  // input, since -45,000 has to print with 45 in front.
  Pages worked;
  worked.w(W::kBendingStress) = -45000.0f;
  worked.w(W::kBendingAllowable) = 30000.0f;
  worked.report();
  EXPECT_EQ(worked.fields("K_MA0031")[5].find("45"), 0u);
}

// With rule 2 the bending page takes DL, 36.5, in field 13 and the shear page prints the note;
// otherwise field 13 is the outer tube limit, 38.0, and the note is blank. Field 9 shows DL under
// both rules. The two diameters differ so that the source of field 13 can be told.
TEST(UhxPressurePages, LayoutDiameterNoteAndShearDiameter) {
  for (Real rule : {0.0f, 2.0f}) {
    Pages f;
    f.w(W::kOuterTubeLimit) = 38.0f;
    f.st.cmptab(Component::kTubes, Cmptab::kUhxShearDiameter) = 36.5f;  // DL
    f.st.inpval(Inpval::kUhxShearDiameterRule) = rule;
    f.report();
    EXPECT_EQ(f.fields("K_MA0032").at(2), rule == 2.0f ? "DL note" : " ");
    EXPECT_EQ(f.fields("K_MA0031").at(13).substr(0, 4), rule == 2.0f ? "36.5" : "38.0");
    EXPECT_EQ(f.fields("K_MA0031").at(9).substr(0, 4), "36.5");
  }
}

// Two switches choose the text. Radial option 2 adds the Pomega term, and rtfsw 1 puts the name of
// an equation in place of the written formula, so each of the four combinations has its own text.
TEST(UhxPressurePages, EffectivePressureFormula) {
  for (const auto& [radial, rtf, text] : std::vector<std::tuple<Real, I64, std::string>>{
           {0.0f, 0, "(Ps'-Pt'+Pgamma+PW+Prim)"},
           {0.0f, 1, "EQUATION00157"},
           {2.0f, 1, "EQUATION00156"},
           {2.0f, 0, "(Ps'-Pt'+Pgamma+Pomega+PW+Prim)"}}) {
    Pages f;
    // The two configuration words disagree on purpose: the printed letter a belongs to the 1 of
    // the echo, not to the 2 here.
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

// ---------------------------------------------------------------------------------------
// The tube, joint, shell and channel pages.

const std::string kNoMark = " ";  // the blank code B01 of a mark that does not fail

// The mark goes by the stored stress: 12,000 equals the allowable and passes, while half a unit
// more fails.
TEST(UhxTubePages, TubeStressMark) {
  for (const auto& [stress, mark] : std::vector<std::pair<Real, std::string>>{
           {12000.0f, kNoMark}, {12000.5f, "<-- tube fails"}, {kNaN, kNoMark}}) {
    Pages f;
    f.w(W::kLargerTubeStress) = stress;
    f.w(W::kTubeAllowableApplied) = 12000.0f;
    f.report();
    const auto v = f.fields("K_MA0134");
    ASSERT_EQ(v.size(), 12u);
    EXPECT_EQ(v[11], mark) << stress;
  }
}

// A load of 0 prints "-" and takes no part in the smallest allowable, which would otherwise be 0
// here. Joint type 0 is read like type 1, from column 10 of the tables.
TEST(UhxTubePages, JointLoads) {
  // The worked joint: type 1 (column 10 of the tables), governing case 3; L1 and L2 are 0 and
  // print "-", L3 = 1,421 lb and L4 = 1,705 lb, so the smallest allowable is L3.
  for (Real type : {1.0f, 0.0f}) {
    Pages f;
    f.w(W::kJointLoadCopy) = 832.9f;  // 5,954 psi x pi x 0.065 x (0.75 - 0.065) in2 = 832.9 lb
    tubjnt().JointCode = type;
    tubjnt().CaseLoadUntested(10, 3) = 1421.0f;
    tubjnt().CaseLoadTested(10, 3) = 1705.0f;
    // As the smallest non-zero load, this 1 would show up as the allowable in field 8 if the wrong
    // column were read.
    tubjnt().CaseLoadUntested(9, 3) = 1.0f;  // column 9 (type 2) must not be read
    f.st.cmptab(Component::kUhxPassSelectorCell, 19) = 0.0f;
    // The second index of the load tables is the governing case, so this has to match the 3 used
    // above.
    uhxQuantities().governingCase = 3.0f;
    f.report();
    const auto v = f.fields("K_MA0144");
    ASSERT_EQ(v.size(), 9u);
    EXPECT_EQ(v[2].substr(0, 3), "833") << v[2];
    EXPECT_EQ(v[4], "-");
    EXPECT_EQ(v[5], "-");
    EXPECT_EQ(v[6].substr(0, 4), "1421") << type;
    EXPECT_EQ(v[7].substr(0, 4), "1705");
    EXPECT_EQ(v[8].substr(0, 4), "1421");
  }
  Pages none;
  none.report();
  const auto v = none.fields("K_MA0144");
  ASSERT_EQ(v.size(), 9u);
  EXPECT_EQ(v[8].substr(0, 7), "1000000") << v[8];  // every load 0: nothing limits the joint
}

// Buckling fails when the smaller tube stress is negative and its magnitude is above the larger of
// the two allowables. With both allowables 0 the page prints dashes and no mark.
TEST(UhxTubePages, BucklingCheck) {
  struct Case {
    Real longTube, shortTube, compressive;
    bool dashes;
    std::string mark;
  };
  const std::vector<Case> cases = {
      {0.0f, 0.0f, 0.0f, true, kNoMark},
      {6581.0f, 0.0f, 8000.0f, false, kNoMark},               // a tensile stress never fails buckling
      {6581.0f, 0.0f, -8000.0f, false, "<-- tube fails"},   // max(6,581, 0) below 8,000
      {0.0f, 6581.0f, -6581.0f, false, kNoMark},              // equal passes
  };
  for (const Case& c : cases) {
    Pages f;
    f.w(W::kBucklingLongTube) = c.longTube;
    f.w(W::kBucklingShortTube) = c.shortTube;
    f.w(W::kSmallerTubeStress) = c.compressive;
    f.report();
    const auto v = f.fields("K_MA0143");
    ASSERT_EQ(v.size(), 8u);
    if (c.dashes) {
      EXPECT_EQ(v[1], "-");
      EXPECT_EQ(v[2], "-");
    }
    // In each case at most one allowable is non-zero, so the sum equals the larger one: 6,581
    // prints with a leading 6, none with 0.
    EXPECT_EQ(v[6].substr(0, 1), c.longTube + c.shortTube == 0.0f ? "0" : "6");
    EXPECT_EQ(v[7], c.mark) << c.compressive;
  }
}

// A reduced diameter above 0 adds page K_MB0141 and fills the caption and the diameter on both
// shell pages; with 0 those fields are blank. The membrane stress of -3,588 is printed and checked
// by magnitude, so it fails against 3,000 in both runs.
TEST(UhxTubePages, ReducedDiameterAndShellMembrane) {
  for (Real reduced : {0.0f, 26.0f}) {
    Pages f;
    f.w(W::kType96Diameter) = reduced;
    f.w(W::kType96Percentage) = 33.3f;
    f.w(W::kShellMembrane) = -3588.0f;
    f.w(W::kAwayAllowable) = 3000.0f;
    f.report();
    const auto ids = f.ids();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "K_MB0141"), reduced > 0.0f ? 1 : 0);
    const auto m = f.fields("K_MA0033");
    const auto s = f.fields("K_MA0150");
    ASSERT_EQ(m.size(), 9u);
    ASSERT_EQ(s.size(), 10u);
    if (reduced > 0.0f) {
      EXPECT_EQ(m[1], "Reduced shell diameter");  // 22 characters of the caption
      EXPECT_EQ(m[2].substr(0, 2), "26");
      EXPECT_EQ(s[2].substr(0, 2), "26");
    } else {
      EXPECT_EQ(m[1], " ");
      EXPECT_EQ(m[2], " ");
      EXPECT_EQ(s[1], " ");
      EXPECT_EQ(s[2], " ");
    }
    EXPECT_EQ(m[4].substr(0, 4), "3588");
    EXPECT_EQ(m[6], "-");  // no compressive membrane stress of the joint check
    EXPECT_EQ(m[8], "<-- shell SPS");
  }
}

// The limit depends on the governing case and the factor. Cases 3 and 4 are design cases: with a
// factor of 1 they are held to 30,000, otherwise to 60,000. A NaN factor is not equal to 1, so it
// counts as adjusted. Cases 5 and 6 are held to 60,000. The marker picks the wording of the larger
// limit, 0 for 3*S and 2 for 2*Sy.
TEST(UhxTubePages, ShellAllowableFormsAndMarks) {
  struct Case {
    Real gov, factor, marker, total;
    std::string text, allow, mark;
  };
  const std::vector<Case> cases = {
      // A design case with no elastic-plastic adjustment is held to 1.5 S (word 130).
      {4.0f, 1.0f, 0.0f, -45000.0f, "1.5*S", "30000", "<-- shell 1.5 S"},
      {4.0f, 1.0f, 0.0f, 30000.0f, "1.5*S", "30000", kNoMark},
      // Adjusted design case: the SPS form, failed against it with the design-case text.
      {3.0f, 0.9f, 0.0f, 65000.0f, "3*S", "60000", "<-- shell 1.5 S"},
      {3.0f, kNaN, 2.0f, 45000.0f, "2*Sy", "60000", kNoMark},
      // Operating cases: SPS (word 199).
      {5.0f, 1.0f, 0.0f, 65000.0f, "3*S", "60000", "<-- shell SPS"},
      {6.0f, 1.0f, 0.0f, 28428.0f, "3*S", "60000", kNoMark},  // the worked exchanger
  };
  // Both limits are set in every case, so field 8 shows which one was applied. The adjusted case
  // with 45,000 also proves it by its blank mark: 45,000 is above 30,000 but below 60,000.
  for (const Case& c : cases) {
    Pages f;
    uhxQuantities().governingCase = c.gov;
    f.w(W::kShellFactor) = c.factor;
    f.w(W::kShellLimitMarker) = c.marker;
    f.w(W::kShellStress) = c.total;
    f.w(W::kShellAllowableApplied) = 30000.0f;
    f.w(W::kShellLimit) = 60000.0f;
    f.report();
    const auto v = f.fields("K_MA0150");
    ASSERT_EQ(v.size(), 10u);
    EXPECT_EQ(v[6], c.text) << c.gov << " " << c.factor;
    EXPECT_EQ(v[8].substr(0, 5), c.allow) << c.gov;
    EXPECT_EQ(v[9], c.mark) << c.gov << " " << c.total;
  }
}

// The echo decides whether a channel page is written, here 1 for yes and 2 for no, although the
// configuration word is 1 throughout. Channel type 25 and radial option 2 then choose among the
// four blocks.
TEST(UhxTubePages, ChannelBlockByConfigurationAndForm) {
  struct Case {
    Real echo;
    Real channelType;
    Real radial;
    std::string block;
  };
  const std::vector<Case> cases = {
      {1.0f, 0.0f, 0.0f, "K_MA0041"}, {1.0f, 0.0f, 2.0f, "K_MA0161"}, {1.0f, 25.0f, 0.0f, "K_MA0158"},
      {1.0f, 25.0f, 2.0f, "K_MA0162"}, {2.0f, 0.0f, 0.0f, ""}};
  for (const Case& c : cases) {
    Pages f;
    f.w(W::kConfiguration) = 1.0f;
    f.w(W::kConfigurationEcho) = c.echo;
    f.w(W::kChannelStress) = -20322.0f;
    f.w(W::kChannelLimit) = 60000.0f;
    f.st.cmptab(Component::kChannel, Cmptab::kPartType) = c.channelType;
    f.st.inpval(Inpval::kUhxRadialExpansionOption) = c.radial;
    uhxQuantities().governingCase = 6.0f;
    f.report();
    // Exactly the expected block may appear, and once; for the case with an empty name all four
    // counts must be 0.
    const auto ids = f.ids();
    for (const char* id : {"K_MA0041", "K_MA0161", "K_MA0158", "K_MA0162"})
      EXPECT_EQ(std::count(ids.begin(), ids.end(), id), c.block == id ? 1 : 0) << id;
    // Channel type 25 also brings page K_MA0157, which must stand directly before the channel
    // block.
    const bool cone = c.channelType == 25.0f && c.echo == 1.0f;
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "K_MA0157"), cone ? 1 : 0);
    if (cone) {
      EXPECT_EQ(position(ids, "K_MA0157") + 1, position(ids, c.block));
    }
    // Governing case 6 is an operating case, so the limit is the 3*S form, 60,000; a stress of
    // magnitude 20,322 is well below it and gets no mark.
    if (!c.block.empty()) {
      const auto v = f.fields(c.block);
      ASSERT_EQ(v.size(), 7u);
      EXPECT_EQ(v[3], "3*S");
      EXPECT_EQ(v[5].substr(0, 5), "60000");
      EXPECT_EQ(v[6], kNoMark);
    }
  }
}

// The page is written for item value 2 alone; 1 leaves it out just as 0 does.
TEST(UhxTubePages, DeflectionPageByItem1719) {
  for (Real item : {0.0f, 1.0f, 2.0f}) {
    Pages f;
    f.st.inpval(Inpval::kUhxDeflectionPage) = item;
    f.report();
    const auto ids = f.ids();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "K_MB0143"), item == 2.0f ? 1 : 0);
    if (item == 2.0f) {
      EXPECT_EQ(f.fields("K_MB0143").size(), 13u);
    }
  }
}

}  // namespace
}  // namespace durno
