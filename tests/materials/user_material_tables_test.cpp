// The user material property tables: filling from a job's keys and the tidy at the end of
// reading, then preparation (order lists, dropped rows, gap filling, crossings) and
// evaluation (interpolation between rows and between groups, the inverse through column 17,
// the walks, ranges and the monotonic check).
#include "materials/user_material_tables.hpp"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "frame/engine_state.hpp"
#include "frame/run/job_input.hpp"

namespace durno {
namespace {

using U = UserMaterialTables;
constexpr Real kM = U::kMissing;

// A job file whose array section holds the given lines (and is closed).
std::string jobWithArrays(const std::string& arrays) {
  return "'KOVAL job input - test'\n"
         "'Morvadine/Q-VAN'\n"
         "'[BeginApplication]','KOVAL','','',0,1\n"
         "'[Input-Scalar]','','','',0,0\n"
         "'[Input-Array]','','','',0,0\n" +
         arrays + "'[Results-Scalar]','','','',0,0\n";
}

// An array key with its values.
std::string key(int k, const std::vector<double>& values) {
  std::string s = "'','U','','',"  + std::to_string(k) + "," + std::to_string(values.size()) + "\n";
  for (double v : values) s += "'',''," + std::to_string(v) + "\n";
  return s;
}

I64 readJob(const std::string& text) {
  auto lines = std::make_shared<std::vector<std::string>>();
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t nl = text.find('\n', start);
    if (nl == std::string::npos) nl = text.size();
    lines->push_back(text.substr(start, nl - start));
    start = nl + 1;
  }
  auto next = std::make_shared<std::size_t>(0);
  I64 flag = -1;
  readJobInput(
      [lines, next](std::string& line) {
        if (*next >= lines->size()) return Io::End;
        line = (*lines)[(*next)++];
        return Io::Ok;
      },
      "KOVAL", flag);
  return flag;
}

TEST(UserMaterialTablesTest, JobKeysFillTheTablesAndTheTidyCompletesThem) {
  ScopedEngineState scoped;
  // Table 1: two groups with temperatures and column 1 (key 20004), parameters 0.5 and 1.5
  // and a third parameter without rows; table 2: column 3 (key 20009) with no temperature;
  // table 3: temperatures (key 20100) and column 2 through the odd key of the pair (20107).
  const std::string arrays = key(20000, {100, 200}) + key(20004, {11, 12, 13}) + key(20002, {0.5, 1.5, 2.5}) +
                             key(20009, {7}) + key(20003, {3}) + key(20100, {300}) + key(20107, {6});
  ASSERT_EQ(readJob(jobWithArrays(arrays)), 0);
  const U& u = umattab();
  EXPECT_EQ(u.value(1, 1, 1, 20), 100.0f);
  EXPECT_EQ(u.value(1, 1, 1, 1), 11.0f);
  EXPECT_EQ(u.value(1, 1, 2, 1), 12.0f);
  // Row 3 was given column 1 but no temperature: the tidy drops its values.
  EXPECT_EQ(u.value(1, 1, 3, 1), kM);
  EXPECT_EQ(u.parameter(1, 1), 0.5f);
  // Groups 2 and 3 of table 1 hold no row with a temperature: no parameter.
  EXPECT_EQ(u.parameter(1, 2), kM);
  EXPECT_EQ(u.parameter(1, 3), kM);
  EXPECT_EQ(UMTNGRP(1), 1);
  // Table 2 has a value and a parameter but no temperature: nothing survives.
  EXPECT_EQ(u.value(2, 1, 1, 3), kM);
  EXPECT_EQ(UMTNGRP(2), 0);
  // Table 3 has no key for its parameters: its rows give group 1 the parameter 1.0.
  EXPECT_EQ(u.value(3, 1, 1, 2), 6.0f);
  EXPECT_EQ(u.parameter(3, 1), 1.0f);
  EXPECT_EQ(UMTNGRP(3), 1);
}

TEST(UserMaterialTablesTest, TidyClearsExtraColumnsOfRowsWithoutATemperature) {
  ScopedEngineState scoped;
  UMTRESET();
  U& u = umattab();
  u.value(1, 2, 5, 20) = 70.0f;  // row 5 of group 2 has a temperature
  u.extra(1, 2, 5, 50) = 1.0f;
  u.extra(1, 2, 6, 1) = 2.0f;    // row 6 has none
  u.value(1, 2, 6, 21) = 3.0f;
  u.parameter(1, 2) = 4.0f;
  UMTTIDY();
  EXPECT_EQ(u.extra(1, 2, 5, 50), 1.0f);
  EXPECT_EQ(u.extra(1, 2, 6, 1), kM);
  EXPECT_EQ(u.value(1, 2, 6, 21), kM);
  EXPECT_EQ(u.parameter(1, 2), 4.0f);
}

TEST(UserMaterialTablesTest, LinearInterpolationGuards) {
  ScopedEngineState scoped;
  struct Case {
    const char* what;
    Real x, x1, y1, x2, y2;
    I64 code;
    Real expected;
  };
  const Case cases[] = {
      {"x2 missing", 5, 0, 10, kM, 20, 1, 10},
      {"x1 missing", 5, kM, 10, 10, 20, 1, 20},
      {"x1 = x2", 5, 3, 10, 3, 20, 1, 10},
      {"within 2e-5 of x1", 1.00001f, 1, 10, 2, 20, 1, 10},
      {"within 2e-5 of x2", 1.99999f, 1, 10, 2, 20, 1, 20},
      // 10 + (20 - 10) / (4 - 0) x (1 - 0) = 12.5
      {"inside", 1, 0, 10, 4, 20, 1, 12.5f},
      // 10 + (5 - 10) / 10 x 30 = -5: a temperature (code 20) may be negative
      {"beyond x2, temperature code", 30, 0, 10, 10, 5, 20, -5},
      // the same for a value code: x lies beyond the end of x2, so y2
      {"beyond x2, value code", 30, 0, 10, 10, 5, 5, 5},
      // x2 the lower end: 10 + (5 - 10) / (0 - 10) x (-20 - 10) = -5, x below x2: y2
      {"beyond x2 at the low end", -20, 10, 10, 0, 5, 5, 5},
      // -2 + (4 + 2) / 10 x 1 = -1.4 inside: y2 above 0 is taken
      {"negative inside, y2 positive", 1, 0, -2, 10, 4, 5, 4},
      // both ends negative inside: y1, still negative, becomes 0
      {"negative inside, both negative", 1, 0, -2, 10, -1, 5, 0},
      {"crossing value code 103", 30, 0, 10, 10, 5, 103, 5},
      {"crossing temperature code 101", 30, 0, 10, 10, 5, 101, -5},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(UMTLINT(c.x, c.x1, c.y1, c.x2, c.y2, c.code), c.expected) << c.what;
  }
}

TEST(UserMaterialTablesTest, BracketsOnAnOrderList) {
  ScopedEngineState scoped;
  // Values of entries 1-4 (4 not in the list); the list orders 3, 1, 2 by value.
  const std::array<Real, 4> values{20, 30, 10, 99};
  const std::array<I64, 4> list{3, 1, 2, 0};
  struct Case {
    Real x;
    std::array<I64, 2> pair;
  };
  const Case cases[] = {
      {5, {3, 1}},   // below the first value: the first interval
      {10, {3, 1}},  // at the first value
      {15, {3, 1}},
      {25, {1, 2}},
      {30, {1, 2}},
      {50, {1, 2}},  // above the last value: the last interval (the list ends at its 0)
  };
  for (const Case& c : cases) {
    std::array<I64, 2> pair{-1, -1};
    UMTBRKT(c.x, values, pair, list, 4);
    EXPECT_EQ(pair, c.pair) << c.x;
  }
  std::array<I64, 2> pair{};
  const std::array<I64, 3> one{2, 0, 0};
  UMTBRKT(50, values, pair, one, 3);
  EXPECT_EQ(pair, (std::array<I64, 2>{2, 0}));
  UMTBRKT(5, values, pair, one, 3);
  EXPECT_EQ(pair, (std::array<I64, 2>{2, 0}));
  const std::array<I64, 3> none{0, 0, 0};
  UMTBRKT(5, values, pair, none, 3);
  EXPECT_EQ(pair, (std::array<I64, 2>{0, 0}));
  // A full list with x above every value: the last two entries.
  const std::array<I64, 3> full{3, 1, 2};
  UMTBRKT(50, values, pair, full, 3);
  EXPECT_EQ(pair, (std::array<I64, 2>{1, 2}));
}

TEST(UserMaterialTablesTest, SortsKeepEqualValuesInOrderAndReportAClash) {
  ScopedEngineState scoped;
  const std::array<Real, 5> values{3, kM, 1, 3, 2};
  std::array<I64, 5> list{9, 9, 9, 9, 9};
  UMTSORT(list, values, 5);
  EXPECT_EQ(list, (std::array<I64, 5>{3, 5, 1, 4, 0}));  // missing entry 2 left out

  I64 clash = -1;
  const std::array<Real, 5> sameSecond{7, 0, 8, 7, 9};
  UMTSORTC(list, values, sameSecond, 5, clash);
  EXPECT_EQ(clash, 0);  // entries 1 and 4 share the value 3 and the second value 7
  EXPECT_EQ(list, (std::array<I64, 5>{3, 5, 1, 4, 0}));
  const std::array<Real, 5> otherSecond{7, 0, 8, 6, 9};
  UMTSORTC(list, values, otherSecond, 5, clash);
  EXPECT_EQ(clash, 1);
}

// Table 1 with two groups, prepared. Group 1 (parameter 1): rows at 100, 200 and 250 deg
// with column 17 = 10, 20, 25, column 4 = 0.5, 1.5, 2.5 and column 5 = 200, 100 and a gap;
// group 2 (parameter 2): rows at 100 and 200 with column 17 = 40, 50, column 4 = 1.0, 3.0
// and column 5 = 400, 300. Extra column 20 of group 1: 10, -10, -20.
class PreparedTable : public ::testing::Test {
 protected:
  void SetUp() override {
    UMTRESET();
    U& u = umattab();
    u.parameter(1, 1) = 1.0f;
    u.parameter(1, 2) = 2.0f;
    row(1, 1, 100, 10, 0.5f, 200);
    row(1, 2, 200, 20, 1.5f, 100);
    row(1, 3, 250, 25, 2.5f, kM);
    row(2, 1, 100, 40, 1.0f, 400);
    row(2, 2, 200, 50, 3.0f, 300);
    u.extra(1, 1, 1, 20) = 10.0f;
    u.extra(1, 1, 2, 20) = -10.0f;
    u.extra(1, 1, 3, 20) = -20.0f;
    UMTTIDY();
    UMTPREP();
  }
  static void row(I64 g, I64 r, Real temperature, Real c17, Real c4, Real c5) {
    U& u = umattab();
    u.value(1, g, r, 20) = temperature;
    u.value(1, g, r, 17) = c17;
    u.value(1, g, r, 4) = c4;
    u.value(1, g, r, 5) = c5;
  }
  ScopedEngineState scoped;
};

TEST_F(PreparedTable, OrdersGapsAndCrossings) {
  const U& u = umattab();
  EXPECT_EQ(u.temperatureOrder[U::cell(1, 1, 1)], 1);
  EXPECT_EQ(u.temperatureOrder[U::cell(1, 1, 3)], 3);
  EXPECT_EQ(u.temperatureOrder[U::cell(1, 1, 4)], 0);
  EXPECT_EQ(u.groupOrder[0], 1);
  EXPECT_EQ(u.groupOrder[1], 2);
  EXPECT_EQ(u.groupOrder[2], 0);
  EXPECT_EQ(u.column0[U::cell(1, 2, 2)], 50.0f);
  // Gap at 250 deg, two rows with values: 200 + (100 - 200) / (200 - 100) x (250 - 100) = 50.
  EXPECT_FLOAT_EQ(u.value(1, 1, 3, 5), 50.0f);
  // Unit crossing, group 1 (no row at 1; table 1 takes the first two rows):
  // T = 100 + (200 - 100) / (1.5 - 0.5) x (1 - 0.5) = 150, value 10 + 10 x 0.5 = 15.
  EXPECT_FLOAT_EQ(u.unitCrossingTemperature[0], 150.0f);
  EXPECT_FLOAT_EQ(u.unitCrossingValue[0], 15.0f);
  // Zero crossing, group 1 (table 1 takes the last two rows, 250 and 200):
  // T = 250 + (200 - 250) / (1.5 - 2.5) x (0 - 2.5) = 125, value 25 + 5 x (-2.5) = 12.5.
  EXPECT_FLOAT_EQ(u.zeroCrossingTemperature[0], 125.0f);
  EXPECT_FLOAT_EQ(u.zeroCrossingValue[0], 12.5f);
  // Group 2: row 1 holds column 4 = 1 itself; the zero crossing from the rows 200 and 100:
  // T = 200 + (100 - 200) / (1 - 3) x (0 - 3) = 50, value 50 + 5 x (-3) = 35.
  EXPECT_FLOAT_EQ(u.unitCrossingTemperature[1], 100.0f);
  EXPECT_FLOAT_EQ(u.unitCrossingValue[1], 40.0f);
  EXPECT_FLOAT_EQ(u.zeroCrossingTemperature[1], 50.0f);
  EXPECT_FLOAT_EQ(u.zeroCrossingValue[1], 35.0f);
}

TEST_F(PreparedTable, EvaluatesBetweenRowsAndGroups) {
  struct Case {
    const char* what;
    I64 mode, code;
    Real x, p, expected;
  };
  const Case cases[] = {
      // Group 1 at 150 deg: 150; group 2: 350; halfway between the parameters: 250.
      {"column 5 by temperature", 1, 5, 150, 1.5f, 250},
      {"column 5 at the parameter of group 1", 1, 5, 150, 1.0f, 150},
      {"mode 1 code 20 is the abscissa itself", 1, 20, 123, 1.5f, 123},
      {"mode 2 code 17 is the abscissa itself", 2, 17, 77, 1.5f, 77},
      // Unit-crossing temperatures 150 and 100 by the parameter: 150 - 50 x 0.5 = 125.
      {"unit-crossing temperature", 1, 101, 0, 1.5f, 125},
      // Zero-crossing values 12.5 and 35: 12.5 + 22.5 x 0.5 = 23.75.
      {"zero-crossing value", 1, 104, 0, 1.5f, 23.75f},
      // By column 17 = 15: group 1 200 + (100 - 200) / 10 x 5 = 150; group 2 below its
      // first row: 400 + (300 - 400) / 10 x (15 - 40) = 650; halfway 400.
      {"column 5 by column 17", 2, 5, 15, 1.5f, 400},
      // A parameter above the last group: extrapolated, 150 + 200 x 2 = 550.
      {"parameter beyond the groups", 1, 5, 150, 3.0f, 550},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(UMTEVG(c.mode, c.code, c.x, c.p, 1), c.expected, 1e-3) << c.what;
  }
  // A column that no row of the groups holds: no group, 0.
  EXPECT_EQ(UMTEVG(1, 9, 150, 1.5f, 1), 0.0f);
  // Through column 17 by bisection: at 150 deg column 17 is 15, where column 5 is 150.
  EXPECT_NEAR(UMTEVAL(1, 5, 150, 1.0f, 1), 150.0f, 0.01);
  // At 180 deg: column 17 is 18, column 5 = 200 - 10 x 8 = 120.
  EXPECT_NEAR(UMTEVAL(1, 5, 180, 1.0f, 1), 120.0f, 0.05);
  EXPECT_EQ(UMTEVAL(1, 20, 180, 1.0f, 1), 180.0f);
}

TEST_F(PreparedTable, ExtraColumnsCountAsValuesThatAreNeverNegative) {
  // Extra column 20 at column 17 = 18 between the rows (10, 10) and (20, -10):
  // 10 - 2 x 8 = -6 inside the interval; as a value (not a temperature) the negative result
  // takes the positive end, 10. Were it read as column 20 (a temperature) it would stay
  // negative and the final clamp would give 0.
  EXPECT_FLOAT_EQ(UMTEVX(20, 18, 1.0f, 1), 10.0f);
  // Group 2 has no extra column: with p between the groups group 1 alone answers.
  EXPECT_FLOAT_EQ(UMTEVX(20, 18, 1.5f, 1), 10.0f);
}

TEST_F(PreparedTable, WalksRangesAndMonotonicity) {
  // Upward walk at 150 deg: group 1 10 + 10 x 0.5 = 15, group 2 40 + 10 x 0.5 = 45;
  // between them at p = 1.5: 30.
  EXPECT_FLOAT_EQ(UMTEVZ(150, 1.5f, 1, 1), 30.0f);
  // Downward walk of group 1 at 225: rows 250 and 200, 25 + (20 - 25) / (200 - 250) x (225 - 250) = 22.5.
  EXPECT_FLOAT_EQ(UMTWLKD(225, 1, 1), 22.5f);
  EXPECT_EQ(UMTWLKD(260, 1, 1), kM);  // outside every pair
  EXPECT_EQ(UMTWLKU(150, 0, 1), kM);  // group 0
  Real low = 0, high = 0;
  UMTTRNG(low, high, 1, 1);
  EXPECT_EQ(low, 100.0f);
  EXPECT_EQ(high, 250.0f);
  UMTZRNG(low, high, 2, 1);
  EXPECT_EQ(low, 40.0f);
  EXPECT_EQ(high, 50.0f);
  UMTTRNG(low, high, 4, 1);
  EXPECT_EQ(low, kM);
  EXPECT_EQ(high, kM);
  EXPECT_EQ(UMTMONO(1), 0);

  U& u = umattab();
  // Group 1 turning back: rows at 100, 200 and then 150 along column 17.
  u.value(1, 1, 3, 20) = 150.0f;
  UMTPREP();
  EXPECT_EQ(UMTMONO(1), 1);
  // Two rows less than 0.001 apart (200.001 itself lies just above 0.001 in single
  // precision).
  u.value(1, 1, 3, 20) = 200.0005f;
  UMTPREP();
  EXPECT_EQ(UMTMONO(1), 2);
}

TEST(UserMaterialTablesTest, PreparationDropsEmptyAndRepeatedRows) {
  ScopedEngineState scoped;
  UMTRESET();
  U& u = umattab();
  u.parameter(2, 1) = 1.0f;
  // Row 1: a temperature and nothing else. Rows 2 and 4: one temperature, the same values.
  // Row 3: another temperature.
  u.value(2, 1, 1, 20) = 50.0f;
  for (I64 r : {2, 4}) {
    u.value(2, 1, r, 20) = 100.0f;
    u.value(2, 1, r, 17) = 5.0f;
    u.value(2, 1, r, 6) = 7.0f;
  }
  u.value(2, 1, 3, 20) = 200.0f;
  u.value(2, 1, 3, 17) = 9.0f;
  UMTTIDY();
  UMTPREP();
  EXPECT_EQ(u.temperatureCopy[U::cell(2, 1, 1)], kM);  // empty row out of the order
  EXPECT_EQ(u.value(2, 1, 1, 20), 50.0f);              // but its entry stays
  EXPECT_EQ(u.temperatureCopy[U::cell(2, 1, 2)], kM);  // the earlier of the two repeats
  EXPECT_EQ(u.value(2, 1, 2, 20), kM);
  EXPECT_EQ(u.value(2, 1, 2, 17), kM);
  EXPECT_EQ(u.temperatureCopy[U::cell(2, 1, 4)], 100.0f);
  EXPECT_EQ(u.temperatureOrder[U::cell(2, 1, 1)], 4);
  EXPECT_EQ(u.temperatureOrder[U::cell(2, 1, 2)], 3);
  EXPECT_EQ(u.temperatureOrder[U::cell(2, 1, 3)], 0);
  // Column 6 gap at 200: one row holds a value, which fills it.
  EXPECT_EQ(u.value(2, 1, 3, 6), 7.0f);
}

TEST(UserMaterialTablesTest, TemperatureClashFollowsColumn0ReversedInTable1) {
  ScopedEngineState scoped;
  for (I64 t : {1, 2}) {
    UMTRESET();
    U& u = umattab();
    u.parameter(t, 1) = 1.0f;
    // Rows 1 and 2 at one temperature with different column-17 values; row 3 higher.
    const Real temps[] = {100, 100, 300};
    const Real c17[] = {30, 10, 20};
    for (I64 r = 1; r <= 3; ++r) {
      u.value(t, 1, r, 20) = temps[r - 1];
      u.value(t, 1, r, 17) = c17[r - 1];
    }
    UMTTIDY();
    UMTPREP();
    // Column-0 order: 2 (10), 3 (20), 1 (30).
    EXPECT_EQ(u.column0Order[U::cell(t, 1, 1)], 2);
    EXPECT_EQ(u.column0Order[U::cell(t, 1, 3)], 1);
    const std::array<I64, 3> expected = t == 1 ? std::array<I64, 3>{1, 3, 2} : std::array<I64, 3>{2, 3, 1};
    for (I64 k = 1; k <= 3; ++k) EXPECT_EQ(u.temperatureOrder[U::cell(t, 1, k)], expected[k - 1]) << t << " " << k;
  }
}

TEST(UserMaterialTablesTest, ClearAndOutOfRangeArguments) {
  ScopedEngineState scoped;
  UMTRESET();
  U& u = umattab();
  u.parameter(2, 1) = 1.0f;
  u.value(2, 1, 1, 20) = 100.0f;
  u.extra(2, 1, 1, 1) = 5.0f;
  u.parameter(1, 1) = 1.0f;
  UMTCLR(2);
  EXPECT_EQ(u.parameter(2, 1), kM);
  EXPECT_EQ(u.value(2, 1, 1, 20), kM);
  EXPECT_EQ(u.extra(2, 1, 1, 1), 5.0f);  // extra columns are not cleared
  EXPECT_EQ(u.parameter(1, 1), 1.0f);    // other tables untouched
  // Tables and groups outside 1-3 are refused, not overrun.
  EXPECT_EQ(UMTNGRP(4), 0);
  EXPECT_EQ(UMTEVG(1, 5, 100, 1, 0), kM);
  EXPECT_EQ(UMTWLKU(100, 5, 1), kM);
  UMTCLR(-1);
  EXPECT_FALSE(scoped.state().traceLog.empty());
}

}  // namespace
}  // namespace durno
