// SETUP: trace words, pressure factor, dispatch over input types and the job-level values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/setblk.hpp"
#include "frame/run/setup.hpp"
#include "materials/material_defaults.hpp"
#include "report/composer.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

// Checks what one SETUP call leaves in the engine state for a given set of input items. The tests
// share one pattern: open a scoped state, write items or heading lines into it, call SETUP, then
// read back the trace words, the factor returned through the reference argument, the SETBLK words
// or the component table. SETUP is not handed the state, so the scope must be open and filled
// before the call. SETUP picks a per-type routine from the input type and writes its own side
// values after that routine has run.
TEST(SetupDispatchTest, TraceWordsSplitTheHeadingLines) {
  ScopedEngineState scoped;
  EngineState& st = scoped.state();
  st.job.rec1.headln[0].assign("TRACPROPK_BC");
  // Seventy-six dashes plus four letters fill an 80-character line, which splits into 20 words of
  // 4 characters. Word n of line m sits at index 20 x (m - 1) + n - 1, so WXYZ lands at 40 + 19 =
  // 59.
  const std::string third = std::string(76, '-') + "WXYZ";
  st.job.rec1.headln[2].assign(third);
  st.job.rec1.headln[4].assign("ABCDEFG");
  Real f = 0;
  SETUP(f);
  EXPECT_EQ(st.trcwrd[0], "TRAC");
  EXPECT_EQ(st.trcwrd[1], "PROP");
  EXPECT_EQ(st.trcwrd[2], "K_BC");
  EXPECT_EQ(st.trcwrd[3], "    ");
  EXPECT_EQ(st.trcwrd[20], "    ");                 // line 2 is blank
  EXPECT_EQ(st.trcwrd[40 + 18], "----");            // line 3, word 19: characters 73-76
  EXPECT_EQ(st.trcwrd[40 + 19], "WXYZ");            // line 3, word 20: characters 77-80
  EXPECT_EQ(st.trcwrd[80], "ABCD");                 // line 5, word 1
  EXPECT_EQ(st.trcwrd[81], "EFG ");
}

// Unit codes 2 and 3 give 0.1 and 0.01 and the other tested values give 1; the comparison is
// exact, so 2.5 is not taken as 2. Design code 3 turns these into 1 and 1.0196798, unless the
// input type is exactly 8: type 8.5 still gets 1.0196798.
TEST(SetupDispatchTest, PressureFactor) {
  struct Case {
    Real units, designCode, inputType, factor;
  };
  const Case cases[] = {
      {1, 1, 1, 1.0f},      {2, 1, 1, 0.1f},       {3, 1, 1, 0.01f},      {0, 1, 1, 1.0f},
      {2.5f, 1, 1, 1.0f},   {1, 3, 1, 1.0f},       {2, 3, 1, 1.0f},       {3, 3, 1, 1.0196798f},
      {2, 3, 8, 0.1f},      {3, 3, 8, 0.01f},      {3, 3, 8.5f, 1.0196798f}, {2, 2, 7, 0.1f},
  };
  for (const Case& c : cases) {
    ScopedEngineState scoped;
    EngineState& st = scoped.state();
    st.inpval(Inpval::kUnitSystem) = c.units;
    st.inpval(Inpval::kDesignCode) = c.designCode;
    st.inpval(Inpval::kInputType) = c.inputType;
    // No case expects -1, so a factor that SETUP left unwritten would fail the comparison.
    Real f = -1;
    SETUP(f);
    EXPECT_EQ(f, c.factor) << "units " << c.units << " code " << c.designCode << " type " << c.inputType;
  }
}

// The input type is cut to a whole number, so 2.9 runs as type 2, and values outside 1 to 11 run
// as type 1. Under type 4, item 355 at zero or below counts as 5, 6 gives code 9, and 5.5 or 7
// gives code 0.
TEST(SetupDispatchTest, InputTypeToConfigCode) {
  struct Case {
    Real inputType;
    Real designCode;
    Real item355;
    Real configCode;
  };
  // Converting NaN or 1e30 to an integer is undefined in C++, so these rows pin down that both
  // must end as type 1.
  const Real nan = std::numeric_limits<Real>::quiet_NaN();
  const Case cases[] = {
      {1, 1, 0, 1},     {2, 1, 0, 2},     {2.9f, 1, 0, 2},  {3, 1, 0, 3},    {4, 1, 0, 5},
      {4, 1, 5, 5},     {4, 1, -2, 5},    {4, 1, 6, 9},     {4, 1, 5.5f, 0}, {4, 1, 7, 0},
      {5, 1, 0, 12},    {6, 1, 0, 8},     {7, 1, 0, 6},     {8, 1, 0, 10},   {9, 1, 0, 11},
      {10, 1, 0, 17},   {11, 1, 0, 18},   {12, 1, 0, 1},    {13, 1, 0, 1},   {0, 1, 0, 1},
      {-1, 1, 0, 1},    {-4, 1, 0, 1},    {1e30f, 1, 0, 1}, {nan, 1, 0, 1},
      // Design code 3 runs input types up to 3 as type 1.
      {2, 3, 0, 1},     {3, 3, 0, 1},     {0, 3, 0, 1},     {-7, 3, 0, 1},   {4, 3, 6, 9},
      {7, 3, 0, 6},
  };
  for (const Case& c : cases) {
    ScopedEngineState scoped;
    EngineState& st = scoped.state();
    st.inpval(Inpval::kInputType) = c.inputType;
    st.inpval(Inpval::kDesignCode) = c.designCode;
    st.inpval(Inpval::kFloatingHeadVariant) = c.item355;
    Real f = 0;
    SETUP(f);
    EXPECT_EQ(st.setblk(Setblk::kConfigCode), c.configCode)
        << "type " << c.inputType << " code " << c.designCode << " item 355 " << c.item355;
  }
}

// Input type 11 (flange factors) and an unlisted item 355 under type 4 run no member: the
// block keeps nothing but what SETUP itself writes.
TEST(SetupDispatchTest, TypesWithoutMemberLeaveTheBlockEmpty) {
  struct Case {
    Real inputType, item355, configCode, unitWord;
  };
  // Type 11 still gets its unit system written, while an unlisted item 355 leaves that word at 0
  // as well.
  const Case cases[] = {{11, 0, 18, 2}, {4, 7, 0, 0}, {4, 5.5f, 0, 0}};
  for (const Case& c : cases) {
    ScopedEngineState scoped;
    EngineState& st = scoped.state();
    // With item k holding k, a word copied by mistake shows up as the number of the item it came
    // from.
    for (std::size_t k = 1; k <= 2000; ++k) st.inpval(k) = static_cast<Real>(k);
    st.inpval(Inpval::kUnitSystem) = 2.0f;
    st.inpval(Inpval::kDesignCode) = 1.0f;
    st.inpval(Inpval::kInputType) = c.inputType;
    st.inpval(Inpval::kFloatingHeadVariant) = c.item355;
    Real f = 0;
    SETUP(f);
    for (std::size_t w = 1; w <= st.setblk.size(); ++w) {
      Real expected = 0.0f;
      if (w == Setblk::kConfigCode) expected = c.configCode;
      if (w == Setblk::kUnitSystem) expected = c.unitWord;
      // the bolt series, written for every type (the pattern's value of its item)
      if (w == Setblk::kBoltSeriesCode) expected = static_cast<Real>(Inpval::kBoltSeriesCode);
      EXPECT_EQ(st.setblk(w), expected) << "type " << c.inputType << " word " << w;
    }
  }
}

TEST(SetupDispatchTest, UnitSystemAndMaterials) {
  test::QuietHost quiet;
  ScopedEngineState scoped;
  EngineState& st = scoped.state();
  st.runenv.programFolder.assign(test::progDir());
  // 2.7 is cut to 2 for the composer and the component table, unlike the pressure factor, where
  // 2.5 is no match for 2.
  st.inpval(Inpval::kUnitSystem) = 2.7f;
  st.inpval(Inpval::kInputType) = 1.0f;
  st.inpval(Inpval::kBoltMaterial) = 1.0f;  // a material family code: the bolting of family 1
  Real f = 0;
  SETUP(f);
  EXPECT_EQ(composerUnitSystem(), 2);
  EXPECT_TRUE(st.callLog.empty());
  // The material setup ran on the program folder's defaults table: SA-193 B7.
  EXPECT_EQ(flangeFactorMaterials().bolting(), 1159.0f);
  EXPECT_EQ(st.cmptab(124, Cmptab::kUnitSystem), 2.0f);
}

TEST(SetupDispatchTest, BoltSeriesAndSideValues) {
  struct Case {
    Real item20, item21, item22, col7of124, col7of130;
  };
  const Case cases[] = {
      {0, 0, 3, 3, 3},   // neither side has its own joint code: item 22 serves both
      {2, 0, 3, 2, 3},   // side 1 keeps its own
      {-1, 1, 3, 3, 1},  // a negative code is not a code
      {0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    ScopedEngineState scoped;
    EngineState& st = scoped.state();
    st.inpval(Inpval::kUnitSystem) = 1.0f;
    st.inpval(Inpval::kCorrosionAllowanceShellSide) = 0.125f;
    st.inpval(Inpval::kCorrosionAllowanceTubeSide) = 0.0625f;
    st.inpval(Inpval::kJointCodeShellSide) = c.item20;
    st.inpval(Inpval::kJointCodeTubeSide) = c.item21;
    st.inpval(Inpval::kJointCode) = c.item22;
    st.inpval(Inpval::kInputType) = 7.0f;  // the tubesheet member writes (130, 6) itself; SETUP's value comes last
    st.inpval(Inpval::kTubesheetCorrosionTubeSide) = 9.0f;
    st.inpval(Inpval::kBoltSeriesCode) = 2.0f;
    Real f = 0;
    SETUP(f);
    EXPECT_EQ(st.cmptab(124, Cmptab::kUnitSystem), 1.0f);
    EXPECT_EQ(st.cmptab(124, Cmptab::kSideCorrosionAllowance), 0.125f);
    EXPECT_EQ(st.cmptab(130, Cmptab::kSideCorrosionAllowance), 0.0625f);
    EXPECT_EQ(st.cmptab(124, Cmptab::kSideRadiographyCode), c.col7of124) << c.item20 << " " << c.item22;
    EXPECT_EQ(st.cmptab(130, Cmptab::kSideRadiographyCode), c.col7of130) << c.item21 << " " << c.item22;
    EXPECT_EQ(st.setblk(Setblk::kBoltSeriesCode), 2.0f);
  }
}

}  // namespace
}  // namespace durno
