// Corrosion allowance defaults, rounding to plate increments, temperature conversion and the
// two interpolations.
#include <gtest/gtest.h>

#include <cmath>

#include "material_fake.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/jobctl.hpp"
#include "materials/design_data.hpp"

namespace durno {
namespace {

// Material numbers of the fixture: carbon steel (group 1), low alloy (group 2), stainless
// (group 3), a forging (class 101, group 1), one without a group and one of a group beyond
// the standard table.
constexpr Real kCarbon = 1109, kLowAlloy = 1140, kStainless = 1123, kForging = 1170, kNoGroup = 1400,
               kGroup25 = 1500;

class DesignDataTest : public ::testing::Test {
 protected:
  DesignDataTest() {
    mats.notesNeedLibrary = true;  // as PROP: the notes only from the host material library
    mats[1109].word(4, 51).word(5, 1);
    mats[1140].word(4, 51).word(5, 2);
    mats[1123].word(4, 51).word(5, 3);
    mats[1170].word(4, 101).word(5, 1);
    mats[1400].word(4, 51).word(5, 0);
    mats[1500].word(4, 51).word(5, 25);
    us();
    // Standard group 1: breakpoints 0.5 and 2 in, US increments 1/16, 1/8, 1/4 in, SI and
    // metric increments 1, 2, 5 mm, minimum plate 3/16 in.
    setColumn(Jobctl::kMaterialFirstBreakColumn, 1, 0.5f);
    setColumn(Jobctl::kMaterialSecondBreakColumn, 1, 2.0f);
    setColumn(Jobctl::kMaterialUsIncrementColumn, 1, 0.0625f);
    setColumn(Jobctl::kMaterialUsIncrementColumn + 1, 1, 0.125f);
    setColumn(Jobctl::kMaterialUsIncrementColumn + 2, 1, 0.25f);
    setColumn(Jobctl::kMaterialSiIncrementColumn, 1, 1.0f);
    setColumn(Jobctl::kMaterialSiIncrementColumn + 1, 1, 2.0f);
    setColumn(Jobctl::kMaterialSiIncrementColumn + 2, 1, 5.0f);
    setColumn(Jobctl::kMaterialMinimumColumn, 1, 0.1875f);
    // Group 2 has no increments of its own.
    setColumn(Jobctl::kMaterialFirstBreakColumn, 2, 0.5f);
    setColumn(Jobctl::kMaterialSecondBreakColumn, 2, 2.0f);
  }
  // Column c of group g of the standard material table.
  void setColumn(std::size_t column, std::size_t group, Real v) {
    st().jobctl(Jobctl::kStandardMaterialsFirst + Jobctl::kStandardMaterialGroups * (column - 1) + group - 1) = v;
  }
  // US customary job with US standard data.
  void us() {
    st().jobctl(Jobctl::kThicknessIncrement) = 0.0625f;
    st().jobctl(Jobctl::kStandardLengthFactor) = 1.0f;
    st().jobctl(Jobctl::kFactorUnitSystem) = 1.0f;
    st().jobctl(Jobctl::kLengthFactor) = 1.0f;
  }
  // SI job with US standard data: standard lengths times 25.4.
  void si() {
    st().jobctl(Jobctl::kThicknessIncrement) = 1.0f;
    st().jobctl(Jobctl::kStandardLengthFactor) = 25.4f;
    st().jobctl(Jobctl::kFactorUnitSystem) = 2.0f;
    st().jobctl(Jobctl::kLengthFactor) = 25.4f;
  }
  EngineState& st() { return scoped.state(); }
  ScopedEngineState scoped;
  test::MaterialFake mats;
};

TEST_F(DesignDataTest, CorrosionAllowanceByTemaClassGroupAndUnits) {
  struct Case {
    bool siJob;
    Real temaClass;
    Real material;
    Real expected;
  };
  const Case cases[] = {
      {false, 3, kCarbon, 0.125f},     // class R carbon steel: 1/8 in
      {false, 1, kCarbon, 0.0625f},    // classes C and B: 1/16 in
      {false, 2, kLowAlloy, 0.0625f},  // group 2 still takes an allowance
      {false, 3, kStainless, 0.0f},    // group 3 and above: none
      {false, 1, kNoGroup, 0.0625f},
      {true, 1, kLowAlloy, 1.5875f},   // 0.0625 x 25.4
      {true, 3, kCarbon, 3.175f},      // 0.125 x 25.4
      {true, 3, kStainless, 0.0f},
  };
  for (const Case& c : cases) {
    if (c.siJob) si(); else us();
    Real allowance = -7.0f;
    CORO(c.temaClass, c.material, allowance);
    EXPECT_FLOAT_EQ(allowance, c.expected) << "class " << c.temaClass << " material " << c.material;
  }
}

TEST_F(DesignDataTest, CorrosionAllowanceWithoutMaterialIsLeftAlone) {
  for (Real material : {0.0f, -1109.0f}) {
    Real allowance = 0.3f;
    CORO(3, material, allowance);
    EXPECT_EQ(allowance, 0.3f);
  }
  EXPECT_TRUE(mats.calls.empty());
}

TEST_F(DesignDataTest, RoutineTagIsSetWhileRunningAndRestored) {
  st().rtntag.assign("K_BC");
  Real allowance = 0;
  CORO(1, kCarbon, allowance);
  ROUG(0.3f, 1.0f, kCarbon);
  ASSERT_EQ(mats.calls.size(), 2u);
  EXPECT_EQ(mats.calls[0].tag, "CORO");
  EXPECT_EQ(mats.calls[0].code, 1);
  EXPECT_EQ(mats.calls[1].tag, "ROUG");
  EXPECT_EQ(st().rtntag.str(), "K_BC");
}

TEST_F(DesignDataTest, RoundupAtAndAroundIncrements) {
  struct Case {
    Real value, direction, increment, expected;
  };
  // a = value - 1e-5 x direction; r = trunc(a / increment) x increment; r + increment when
  // r < a (r alone for a negative direction), else a.
  const Case cases[] = {
      {0.5f, 1, 0.0625f, 0.5f},        // a = 0.49999: r = 7 x 0.0625 = 0.4375 < a, so 0.5
      {0.50001f, 1, 0.0625f, 0.5f},    // a = 0.5 within the tolerance: stays
      {0.51f, 1, 0.0625f, 0.5625f},    // r = 8 x 0.0625 = 0.5 < 0.50999: 0.5625
      {0.51f, -1, 0.0625f, 0.5f},      // rounding down: r = 0.5
      {0.499995f, -1, 0.0625f, 0.5f},  // a = 0.500005 just above 0.5: down to 0.5
      {0.55f, 0, 0.0625f, 0.5625f},    // direction 0 rounds up without tolerance
      {8.0498f, 1, 0.0625f, 8.0625f},  // 1.8 x sqrt(20) band length
      {13.2f, 1, 1.0f, 14.0f},
      {13.0f, 1, 1.0f, 13.0f},
      {1234.0f, 1, 10.0f, 1240.0f},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(ROUNDUP(c.value, c.direction, c.increment), c.expected)
        << c.value << " dir " << c.direction << " inc " << c.increment;
}

TEST_F(DesignDataTest, RoundupNegativeValueAndZeroIncrement) {
  // A negative a is returned as a: -0.3 - 1e-5.
  EXPECT_FLOAT_EQ(ROUNDUP(-0.3f, 1.0f, 0.0625f), -0.30001f);
  EXPECT_TRUE(st().traceLog.empty());
  // An increment of 0 would divide by zero: refused, value back, trace line.
  EXPECT_EQ(ROUNDUP(0.51f, 1.0f, 0.0f), 0.51f);
  EXPECT_EQ(ROUNDUP(0.51f, 1.0f, -1.0f), 0.51f);
  EXPECT_EQ(st().traceLog.size(), 2u);
}

TEST_F(DesignDataTest, PlateRoundingByGroupUs) {
  struct Case {
    Real thickness, direction, material, expected;
  };
  const Case cases[] = {
      {0.3f, 1, kCarbon, 0.3125f},   // up to 0.5 in: 1/16
      {0.5f, 1, kCarbon, 0.5f},      // 0.5 - 1e-7 is not above the breakpoint: stays 0.5
      {0.53f, 1, kCarbon, 0.625f},   // above 0.5 in: 1/8, r = 4 x 0.125 = 0.5 < 0.53
      {0.53f, -1, kCarbon, 0.5f},    // down
      {2.0f, 1, kCarbon, 2.0f},      // at the second breakpoint: still 1/8
      {2.1f, 1, kCarbon, 2.25f},     // above 2 in: 1/4
      {0.1f, 1, kCarbon, 0.1875f},   // raised to the group minimum 3/16
      {0.1f, -1, kCarbon, 0.1875f},  // the minimum holds also when rounding down
      {0.53f, 1, kForging, 0.5625f}, // class 101: the job's increment 1/16
      {0.53f, 1, kNoGroup, 0.5625f}, // no group: the job's increment
      {0.53f, 1, kLowAlloy, 0.5625f},// a group without increments: the job's increment
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(ROUG(c.thickness, c.direction, c.material), c.expected)
        << c.thickness << " dir " << c.direction << " material " << c.material;
  EXPECT_TRUE(st().traceLog.empty());
}

TEST_F(DesignDataTest, PlateRoundingSiScalesTheStandardLengths) {
  si();
  // Breakpoints 0.5 x 25.4 = 12.7 and 2 x 25.4 = 50.8 mm, minimum 0.1875 x 25.4 = 4.7625 mm;
  // increments 1, 2, 5 mm.
  EXPECT_FLOAT_EQ(ROUG(12.3f, 1, kCarbon), 13.0f);  // below 12.7: 1 mm
  EXPECT_FLOAT_EQ(ROUG(13.2f, 1, kCarbon), 14.0f);  // above 12.7: 2 mm, r = 6 x 2 = 12 < 13.2
  EXPECT_FLOAT_EQ(ROUG(51.0f, 1, kCarbon), 55.0f);  // above 50.8: 5 mm
  EXPECT_FLOAT_EQ(ROUG(3.0f, 1, kCarbon), 5.0f);    // raised to 4.7625, then 1 mm up
  EXPECT_FLOAT_EQ(ROUG(13.2f, 1, kForging), 14.0f); // job increment 1 mm
}

TEST_F(DesignDataTest, PlateRoundingRefusesAGroupBeyondTheTable) {
  // Group 25 would read the next column of the table: the job's increment is used instead.
  EXPECT_FLOAT_EQ(ROUG(0.53f, 1, kGroup25), 0.5625f);
  EXPECT_EQ(st().traceLog.size(), 1u);
}

TEST_F(DesignDataTest, TemperatureConversionBothWays) {
  EXPECT_FLOAT_EQ(TEMPCVT(100, 2), 212);        // 100 x 1.8 + 32
  EXPECT_FLOAT_EQ(TEMPCVT(100, 3), 212);
  EXPECT_FLOAT_EQ(TEMPCVT(212, 1), 100);        // (212 - 32) / 1.8
  EXPECT_NEAR(TEMPCVT(70, 1), 21.1111f, 1e-4);  // the ambient temperature: (70 - 32) / 1.8
  EXPECT_FLOAT_EQ(TEMPCVT(-40, 1), -40);
  EXPECT_FLOAT_EQ(TEMPCVT(-40, 2), -40);
  EXPECT_NEAR(TEMPCVT(70, 0), 21.1111f, 1e-4);  // 1 or less: Fahrenheit to Celsius
}

struct InterpCase {
  const char* what;
  Real x1, y1, x2, y2;
  I64 mode, direction;
  Real x, y;          // in
  Real xOut, yOut;    // expected
};

TEST_F(DesignDataTest, TwoPointInterpolationOnLinearAndLogarithmicAxes) {
  const InterpCase cases[] = {
      // y = 0 + (20 - 0)(2.5 - 0)/(10 - 0) = 5
      {"linear y at x", 0, 0, 10, 20, 1, 1, 2.5f, -1, 2.5f, 5},
      {"linear x at y", 0, 0, 10, 20, 1, 2, -1, 5, 2.5f, 5},
      {"linear beyond the points", 0, 0, 10, 20, 1, 1, 15, -1, 15, 30},
      // ln y = ln 10 + (ln 100 - ln 10)(ln 3.16228 - 0)/(ln 10 - 0) = ln 10 + ln 10 x 0.5
      {"log-log y at x", 1, 10, 10, 100, 4, 1, 3.16228f, -1, 3.16228f, 31.6228f},
      {"log-log x at y", 1, 10, 10, 100, 4, 2, -1, 31.6228f, 3.16228f, 31.6228f},
      // X = ln x: y = 0 + 2 (ln 10 - 0)/(ln 100 - 0) = 1
      {"log x, linear y", 1, 0, 100, 2, 3, 1, 10, -1, 10, 1},
      // Y = ln y: ln y = 0 + ln 100 (1 - 0)/(2 - 0), y = 10
      {"linear x, log y", 0, 1, 2, 100, 2, 1, 1, -1, 1, 10},
      // x from y with log x: ln x = 0 + ln 100 (1 - 0)/(2 - 0), x = 10
      {"log x at y", 1, 0, 100, 2, 3, 2, -1, 1, 10, 1},
      {"equal points, y", 4, 7, 4, 7, 4, 1, 9, -1, 9, 7},
      {"equal points, x", 4, 7, 4, 7, 1, 2, -1, 9, 4, 9},
      {"vertical line: y left", 4, 7, 4, 9, 1, 1, 5, -1, 5, -1},
      {"horizontal line: x left", 4, 7, 6, 7, 1, 2, -1, 7, -1, 7},
  };
  for (const InterpCase& c : cases) {
    Real x = c.x, y = c.y;
    INTERP2(c.x1, c.y1, c.x2, c.y2, x, y, c.mode, c.direction);
    EXPECT_NEAR(x, c.xOut, 1e-4 * std::fabs(c.xOut) + 1e-6) << c.what;
    EXPECT_NEAR(y, c.yOut, 1e-4 * std::fabs(c.yOut) + 1e-6) << c.what;
  }
  EXPECT_TRUE(st().traceLog.empty());
}

TEST_F(DesignDataTest, TwoPointInterpolationRefusesUndefinedAxes) {
  const InterpCase cases[] = {
      {"axis mode 5", 0, 0, 10, 20, 5, 1, 2.5f, -1, 2.5f, -1},
      {"axis mode 0", 0, 0, 10, 20, 0, 2, -1, 5, -1, 5},
      {"log of x = 0", 0, 10, 10, 100, 4, 1, 3, -1, 3, -1},
      {"log of the given y < 0", 1, 10, 10, 100, 2, 2, -1, -5, -1, -5},
  };
  for (const InterpCase& c : cases) {
    Real x = c.x, y = c.y;
    INTERP2(c.x1, c.y1, c.x2, c.y2, x, y, c.mode, c.direction);
    EXPECT_EQ(x, c.xOut) << c.what;
    EXPECT_EQ(y, c.yOut) << c.what;
  }
  EXPECT_EQ(st().traceLog.size(), 4u);
}

TEST_F(DesignDataTest, LinearInterpolation) {
  EXPECT_FLOAT_EQ(LININT(5, 0, 10, 100, 200), 150);   // 100 + 5/10 x 100
  EXPECT_FLOAT_EQ(LININT(15, 0, 10, 100, 200), 250);  // extrapolated
  EXPECT_FLOAT_EQ(LININT(2, 4, 0, 1, 3), 2);          // 1 + (2 - 4)/(0 - 4) x 2
  EXPECT_TRUE(st().traceLog.empty());
  EXPECT_EQ(LININT(5, 3, 3, 100, 200), 100);  // equal abscissae: refused, y1
  EXPECT_EQ(st().traceLog.size(), 1u);
}

}  // namespace
}  // namespace durno
