// The design-code-2 input block: DC2BLK from items 3000-3038, the class default, the hand-over
// of weld categories and joint coefficients, the side-2 copy and the working file FORT67.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/dc2blk.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/run/setup.hpp"
#include "report/messages.hpp"
#include "test_support.hpp"
#include "working_files.hpp"

namespace durno {
namespace {

// As the main sequence leaves the state for SETDC2: job control in its run phase (word 4 = 2)
// and no component current.
struct Dc2 {
  ScopedEngineState scoped;
  Dc2() {
    st().jobctl(Jobctl::kRunPhase) = 2.0f;
    st().jobctl(Jobctl::kComponentNumber) = -1.0f;
  }
  EngineState& st() { return scoped.state(); }
  Words<40>& d() { return st().dc2blk; }
  Real& item(std::size_t k) { return st().inpval(k); }
  // The design-code-2 item that becomes DC2BLK word w (2-40).
  Real& blockItem(std::size_t w) { return item(Inpval::kDesignCode2First + (w - 2)); }
};

TEST(SetDc2Test, BlockFromItems3000To3038) {
  Dc2 f;
  f.d()(1) = 7.0f;  // word 1 is never written
  for (std::size_t k = 2; k <= 40; ++k) f.blockItem(k) = 0.5f * static_cast<Real>(k);
  SETDC2();
  EXPECT_EQ(f.d()(1), 7.0f);
  EXPECT_EQ(f.d()(Dc2blk::kClassSelector), 1.0f);  // item 3000 = 1, less 1 is 0, raised to 1
  for (std::size_t k = 3; k <= 40; ++k) EXPECT_EQ(f.d()(k), 0.5f * static_cast<Real>(k)) << "word " << k;
}

TEST(SetDc2Test, ClassSelectorAndClassDefault) {
  struct Case {
    Real item3000, item3, preset123;
    Real word2, class123;
  };
  const Case cases[] = {
      {0, 0, 0, 1, 1},   {1, 0, 0, 1, 1},   {2, 0, 0, 1, 1},
      {3, 0, 0, 2, 3},   // class selector 2: class code 3
      {4, 0, 0, 3, 0},   // selector 3 sets no class code
      {3.5f, 0, 0, 2.5f, 0},
      {3, 2, 0, 2, 0},   // a TEMA class in the job: no default
      {3, 0, 2, 2, 2},   // a class code already there stays
      {-5, 0, 0, 1, 1},
  };
  for (const auto& c : cases) {
    Dc2 f;
    f.item(Inpval::kDesignCode2ClassSelector) = c.item3000;
    f.item(Inpval::kTemaClass) = c.item3;
    f.st().cmptab(123, Cmptab::kTemaClassCode) = c.preset123;
    SETDC2();
    EXPECT_EQ(f.d()(Dc2blk::kClassSelector), c.word2) << c.item3000;
    EXPECT_EQ(f.st().cmptab(123, Cmptab::kTemaClassCode), c.class123)
        << c.item3000 << " / " << c.item3 << " / " << c.preset123;
  }
}

TEST(SetDc2Test, CategoriesAndCoefficientsHandedOver) {
  Dc2 f;
  f.item(Inpval::kWeldCategorySide1) = 2.0f;   // word 3, category of side 1
  f.item(Inpval::kWeldCategorySide2) = 3.0f;   // word 4, category of side 2
  f.item(Inpval::kJointCoefficientSide1) = 0.85f;  // word 5, coefficient of side 1
  f.item(Inpval::kJointCoefficientSide2) = 0.7f;   // word 6, coefficient of side 2
  SETDC2();
  auto& ct = f.st().cmptab;
  EXPECT_EQ(ct(32, Cmptab::kDc2WeldCategory), 2.0f);
  EXPECT_EQ(ct(95, Cmptab::kDc2WeldCategory), 3.0f);
  for (const I64 c : {39, 112, 200}) EXPECT_EQ(ct(c, Cmptab::kDc2JointCoefficient), 0.85f) << c;
  for (const I64 c : {30, 108, 73}) EXPECT_EQ(ct(c, Cmptab::kDc2JointCoefficient), 0.7f) << c;
  // The checked form's entries are not written in the run phase.
  EXPECT_EQ(ct(129, Cmptab::kDc2SideCategory), 0.0f);
  EXPECT_EQ(ct(130, Cmptab::kDc2SideCoefficient), 0.0f);
  EXPECT_TRUE(raisedMessages().empty());
}

TEST(SetDc2Test, SideTwoAsACopyOfSideOne) {
  for (const Real flag : {5.0f, 4.0f}) {
    Dc2 f;
    for (std::size_t k = 7; k <= 40; ++k) f.blockItem(k) = static_cast<Real>(k - 3);  // word 7 = 4, 8 = 5, ...
    auto& ct = f.st().cmptab;
    ct(125, Cmptab::kLayoutCode) = flag;
    ct(129, Cmptab::kDc2SideCategory) = 2.0f;
    ct(129, Cmptab::kDc2SideCoefficient) = 0.85f;
    ct(124, Cmptab::kSideRadiographyCode) = 2.0f;
    SETDC2();
    const bool copy = flag == 5.0f;
    // Words 7-9 = 4, 5, 6 become 4, 4, 6.
    EXPECT_EQ(f.d()(7), 4.0f);
    EXPECT_EQ(f.d()(8), copy ? 4.0f : 5.0f);
    EXPECT_EQ(f.d()(9), 6.0f);
    for (std::size_t first = 7; first <= 28; first += 3) {
      EXPECT_EQ(f.d()(first + 1), copy ? f.d()(first) : static_cast<Real>(first + 1 - 3)) << first;
      EXPECT_EQ(f.d()(first + 2), static_cast<Real>(first + 2 - 3)) << first;  // third members stay
    }
    for (std::size_t first = 31; first <= 35; first += 2)
      EXPECT_EQ(f.d()(first + 1), copy ? f.d()(first) : static_cast<Real>(first + 1 - 3)) << first;
    for (std::size_t k = 37; k <= 40; ++k) EXPECT_EQ(f.d()(k), static_cast<Real>(k - 3)) << k;
    EXPECT_EQ(ct(130, Cmptab::kDc2SideCategory), copy ? 2.0f : 0.0f);
    EXPECT_EQ(ct(130, Cmptab::kDc2SideCoefficient), copy ? 0.85f : 0.0f);
    EXPECT_EQ(ct(125, Cmptab::kSideRadiographyCode), copy ? 2.0f : 0.0f);
  }
  // A joint code of side 2 already given stays.
  Dc2 f;
  f.st().cmptab(125, Cmptab::kLayoutCode) = 5.0f;
  f.st().cmptab(124, Cmptab::kSideRadiographyCode) = 2.0f;
  f.st().cmptab(125, Cmptab::kSideRadiographyCode) = 3.0f;
  SETDC2();
  EXPECT_EQ(f.st().cmptab(125, Cmptab::kSideRadiographyCode), 3.0f);
}

TEST(SetDc2Test, CoefficientChecksInTheCheckPhase) {
  // Job control word 4 = 1: categories and coefficients go to components 129 and 130, are
  // checked (70: categories 1 and 4 want 1.0; 72: category 2 wants 1.0 or 0.85; 74: category 3
  // wants 0.7 or 0.85), and give the joint code of a side that has none.
  struct Case {
    Real cat1, coef1, cat2, coef2, item23;
    std::vector<I64> messages;
    Real joint1, joint2;
  };
  const Case cases[] = {
      {1, 1.0f, 4, 1.0f, 0, {}, 3, 3},
      {1, 0.85f, 1, 1.0f, 0, {70}, 2, 3},
      {4, 0.9f, 4, 0.9f, 0, {70, 70}, 2, 2},
      {4, 0.9f, 4, 0.9f, 2, {70}, 2, 0},  // item 23 = 2: side 2 neither checked nor coded
      {1, 0.0f, 1, 1.0f, 0, {}, 0, 3},    // no coefficient: nothing to check, no code
      {2, 0.85f, 2, 1.0f, 0, {}, 2, 3},
      {2, 0.7f, 2, 0.9f, 0, {72, 72}, 1, 2},
      {2, 0.7f, 2, 0.9f, 2, {72}, 1, 0},
      {3, 0.7f, 3, 0.85f, 0, {}, 1, 2},
      {3, 1.0f, 3, 0.5f, 2, {74, 74}, 3, 0},  // 74 checks both sides whatever item 23
      {1, 0.99f, 3, 0.69f, 0, {70, 74}, 3, 1},  // the joint-code thresholds themselves
  };
  for (const auto& c : cases) {
    Dc2 f;
    f.st().jobctl(Jobctl::kRunPhase) = 1.0f;
    f.item(Inpval::kSecondSideOption) = c.item23;
    f.item(Inpval::kWeldCategorySide1) = c.cat1;
    f.item(Inpval::kWeldCategorySide2) = c.cat2;
    f.item(Inpval::kJointCoefficientSide1) = c.coef1;
    f.item(Inpval::kJointCoefficientSide2) = c.coef2;
    SETDC2();
    auto& ct = f.st().cmptab;
    SCOPED_TRACE(std::to_string(c.cat1) + " " + std::to_string(c.coef1) + " / " + std::to_string(c.cat2) + " " +
                 std::to_string(c.coef2) + " item 23 " + std::to_string(c.item23));
    EXPECT_EQ(ct(129, Cmptab::kDc2SideCategory), c.cat1);
    EXPECT_EQ(ct(130, Cmptab::kDc2SideCategory), c.cat2);
    EXPECT_EQ(ct(129, Cmptab::kDc2SideCoefficient), c.coef1);
    EXPECT_EQ(ct(130, Cmptab::kDc2SideCoefficient), c.coef2);
    EXPECT_EQ(ct(32, Cmptab::kDc2WeldCategory), 0.0f);  // the run-phase hand-over is not made
    std::vector<I64> numbers;
    for (const auto& m : raisedMessages()) {
      numbers.push_back(m.number);
      EXPECT_EQ(m.kind, 2);
      EXPECT_EQ(m.component, -1);
    }
    EXPECT_EQ(numbers, c.messages);
    EXPECT_EQ(ct(124, Cmptab::kSideRadiographyCode), c.joint1);
    EXPECT_EQ(ct(125, Cmptab::kSideRadiographyCode), c.joint2);
  }
  // A joint code already given is kept.
  Dc2 f;
  f.st().jobctl(Jobctl::kRunPhase) = 1.0f;
  f.st().cmptab(124, Cmptab::kSideRadiographyCode) = 1.0f;
  f.item(Inpval::kJointCoefficientSide1) = 1.0f;
  SETDC2();
  EXPECT_EQ(f.st().cmptab(124, Cmptab::kSideRadiographyCode), 1.0f);
}

// FORT67 as the host reads it: one unformatted record of the 40 words, a 4-byte length
// before and after, nothing more.
std::vector<float> readFort67(const std::string& path) {
  const std::vector<std::string> records = test::sequentialRecords(path);
  if (records.size() != 1 || records[0].size() != 160 || test::readFile(path).size() != 168) return {};
  return test::wordsOf(records[0]);
}

TEST(SetDc2Test, Fort67HoldsTheFilledBlock) {
  test::TempDir tmp;
  Dc2 f;
  f.st().runenv.tempFolder.assign(tmp.str());
  f.st().runenv.prefix.assign("DC");
  f.st().hostMode = 1;
  // What the job loading left: the block before it was filled.
  test::writeFile(tmp.file("DC67.TMP"), std::string(168, '\0'));
  f.item(Inpval::kDesignCode2ClassSelector) = 3.0f;
  f.blockItem(7) = 4.0f;
  f.blockItem(40) = 9.5f;
  SETDC2();
  const std::vector<float> words = readFort67(tmp.file("DC67.TMP"));
  ASSERT_EQ(words.size(), 40u);
  EXPECT_EQ(words[1], 2.0f);   // word 2: 3 - 1
  EXPECT_EQ(words[6], 4.0f);   // word 7: item 3005
  EXPECT_EQ(words[39], 9.5f);  // word 40: item 3038
  EXPECT_EQ(std::vector<float>(f.d().w.begin(), f.d().w.end()), words);
  EXPECT_TRUE(f.st().traceLog.empty());

  // Outside the host modes that write working files, none is written.
  test::TempDir other;
  Dc2 g;
  g.st().runenv.tempFolder.assign(other.str());
  g.st().runenv.prefix.assign("DC");
  SETDC2();
  EXPECT_FALSE(std::filesystem::exists(other.file("DC67.TMP")));
}

}  // namespace
}  // namespace durno
