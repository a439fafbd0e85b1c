// The bolt table: series choice, counts, unit conversion, the alternative layout columns, and
// every root area of every series held against the thread formula it follows.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "frame/bolt_tables.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"

namespace durno {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kMmPerIn = 25.4;
constexpr double kMm2PerIn2 = 645.16;

struct Filled {
  BoltTable table;
  std::vector<std::string> trace;
};

// BOLTSER as the main sequence calls it: the columns of BOLTTAB, JOBCTL from the standard
// labels on (the default bolt series among them), the series code and the design code.
Filled fill(Real seriesCode, Real defaultSeries = 0.0f, Real item1245 = 0.0f, Real prefill = 0.0f) {
  ScopedEngineState scoped;
  EngineState& st = scoped.state();
  st.inpval(Inpval::kWrenchClearanceRule) = item1245;
  st.jobctl(Jobctl::kDefaultBoltSeries) = defaultSeries;
  BoltTable& bt = st.bolttab;
  for (auto* column : {&bt.nominal, &bt.rootArea, &bt.spacing, &bt.radial, &bt.edge})
    for (auto& v : column->w) v = prefill;
  BOLTSER(bt.nominal.all(), bt.rootArea.all(), bt.spacing.all(), bt.radial.all(), bt.edge.all(), bt.count,
          st.jobctl.words(Jobctl::kStandardLabelsFirst, Jobctl::kFromStandardLabelsCount), seriesCode, 1.0f);
  return {bt, st.traceLog};
}

TEST(BoltTablesTest, SeriesChoice) {
  // The series is told apart by its count and its first root area (in sq in).
  struct Case {
    Real code;
    Real defaultSeries;
    I64 count;
    double firstArea;
    bool traced;
  };
  const Case cases[] = {
      {0.0f, 0.0f, 29, 0.126, false},                // nothing given: inch
      {0.0f, 2.0f, 36, 144.0 / kMm2PerIn2, false},   // the standard labels' default
      {3.0f, 2.0f, 36, 157.0 / kMm2PerIn2, false},   // the code wins over the default
      {2.7f, 0.0f, 36, 144.0 / kMm2PerIn2, false},   // truncated: series 2
      {-4.0f, 4.0f, 16, 72.398 / kMm2PerIn2, false}, // a code not positive takes the default
      {0.5f, 5.0f, 29, 0.126, false},                // positive, truncates to 0: series 1
      {5.0f, 0.0f, 26, 52.3 / kMm2PerIn2, false},
      {6.9f, 0.0f, 23, 52.3 / kMm2PerIn2, false},
      {1.0f, 6.0f, 29, 0.126, false},
      // No known series: series 1 with a trace line, never an empty table.
      {7.0f, 0.0f, 29, 0.126, true},
      {0.0f, 12.0f, 29, 0.126, true},
      {1.0e30f, 0.0f, 29, 0.126, true},
      {INFINITY, 0.0f, 29, 0.126, true},
  };
  for (const auto& c : cases) {
    const Filled f = fill(c.code, c.defaultSeries);
    EXPECT_EQ(f.table.count, c.count) << c.code << " / " << c.defaultSeries;
    EXPECT_NEAR(f.table.rootArea(1), c.firstArea, 1e-6) << c.code << " / " << c.defaultSeries;
    EXPECT_EQ(!f.trace.empty(), c.traced) << c.code << " / " << c.defaultSeries;
    if (c.traced) {
      EXPECT_NE(f.trace[0].find("not a known series"), std::string::npos);
    }
  }
}

TEST(BoltTablesTest, CountsWithTheAlternativeColumns) {
  struct Case {
    Real series;
    I64 count;
    I64 countAlternative;
  };
  const Case cases[] = {{1, 29, 21}, {2, 36, 21}, {3, 36, 21}, {4, 16, 16}, {5, 26, 21}, {6, 23, 21}};
  for (const auto& c : cases) {
    EXPECT_EQ(fill(c.series).table.count, c.count) << c.series;
    EXPECT_EQ(fill(c.series, 0, 2.0f).table.count, c.countAlternative) << c.series;
    EXPECT_EQ(fill(c.series, 0, 1.0f).table.count, c.count) << c.series;  // only 2 selects them
  }
}

TEST(BoltTablesTest, MetricSeriesConvertedToInches) {
  // Series 2, size 3 (M18): 18 / 25.4 = 0.708661 in; 175 / 645.16 = 0.271251 sq in;
  // spacing 44 / 25.4 = 1.732283, radial 26 / 25.4 = 1.023622, edge 20 / 25.4 = 0.787402.
  const BoltTable t = fill(2).table;
  EXPECT_NEAR(t.nominal(3), 0.708661, 1e-6);
  EXPECT_NEAR(t.rootArea(3), 0.271251, 1e-6);
  EXPECT_NEAR(t.spacing(3), 1.732283, 1e-6);
  EXPECT_NEAR(t.radial(3), 1.023622, 1e-6);
  EXPECT_NEAR(t.edge(3), 0.787402, 1e-6);
  // The inch series goes in as it stands.
  const BoltTable inch = fill(1).table;
  EXPECT_EQ(inch.nominal(5), 1.0f);
  EXPECT_EQ(inch.rootArea(5), 0.551f);
  EXPECT_EQ(inch.spacing(5), 2.25f);
  EXPECT_EQ(inch.radial(5), 1.375f);
  EXPECT_EQ(inch.edge(5), 1.0625f);
}

TEST(BoltTablesTest, AlternativeColumnsReplaceSpacingAndRadialOnly) {
  // Series 3 with item 1245 = 2, size 1 (M16): spacing 2.0625 in and radial 1.375 in as they
  // stand (not divided by 25.4); nominal 16 / 25.4 = 0.629921 in, root 157 / 645.16 =
  // 0.243351 sq in and edge 19 / 25.4 = 0.748031 in stay the series' own.
  const BoltTable t = fill(3, 0, 2.0f).table;
  EXPECT_EQ(t.spacing(1), 2.0625f);
  EXPECT_EQ(t.radial(1), 1.375f);
  EXPECT_NEAR(t.nominal(1), 0.629921, 1e-6);
  EXPECT_NEAR(t.rootArea(1), 0.243351, 1e-6);
  EXPECT_NEAR(t.edge(1), 0.748031, 1e-6);
  // Inch series: size 4 (7/8 in) spacing 2.125 in place of 2.0625, size 6 (1 1/8 in) radial
  // 1.875 in place of 1.5; the edge distance stays.
  const BoltTable inch = fill(1, 0, 2.0f).table;
  EXPECT_EQ(inch.spacing(4), 2.125f);  // own column: 2.0625
  EXPECT_EQ(inch.radial(6), 1.875f);   // own column: 1.5
  EXPECT_EQ(inch.edge(6), 1.125f);
}

TEST(BoltTablesTest, EntriesBeyondTheCountAreLeftAsTheyWere) {
  const BoltTable four = fill(4, 0, 0.0f, 99.0f).table;
  EXPECT_EQ(four.count, 16);
  EXPECT_EQ(four.nominal(17), 99.0f);
  EXPECT_EQ(four.rootArea(40), 99.0f);
  const BoltTable alt = fill(1, 0, 2.0f, 99.0f).table;
  EXPECT_EQ(alt.count, 21);
  EXPECT_EQ(alt.nominal(21), 4.0f);
  EXPECT_EQ(alt.nominal(22), 99.0f);
  EXPECT_EQ(alt.spacing(22), 99.0f);
}

TEST(BoltTablesTest, ShortColumnsAreFilledAsFarAsTheyReach) {
  ScopedEngineState scoped;
  std::array<Real, 10> nominal{}, root{}, spacing{}, radial{}, edge{};
  std::array<Real, 200> labels{};
  I64 count = 0;
  BOLTSER(nominal, root, spacing, radial, edge, count, labels, 2.0f, 1.0f);
  EXPECT_EQ(count, 10);
  EXPECT_NEAR(nominal[9], 36.0 / kMmPerIn, 1e-6);
  ASSERT_EQ(scoped.state().traceLog.size(), 1u);
  // Labels too short to hold the default series: series 1.
  BOLTSER(nominal, root, spacing, radial, edge, count, std::span<const Real>(labels).first(10), 0.0f, 1.0f);
  EXPECT_EQ(count, 10);
  EXPECT_EQ(root[0], 0.126f);
}

// --- Root areas against the thread formulas ---

// ISO 261 coarse pitches (mm); 6 mm is the coarsest pitch of the larger sizes.
double coarsePitch(double d) {
  static const std::map<int, double> pitch = {{10, 1.5}, {12, 1.75}, {14, 2},  {16, 2},  {18, 2.5}, {20, 2.5},
                                              {22, 2.5}, {24, 3},    {27, 3},  {30, 3.5}, {33, 3.5}, {36, 4},
                                              {39, 4},   {42, 4.5},  {45, 4.5}, {48, 5},  {52, 5},  {56, 5.5},
                                              {60, 5.5}, {64, 6},    {68, 6}};
  const auto it = pitch.find(static_cast<int>(std::lround(d)));
  return it == pitch.end() ? 6.0 : it->second;
}

double circle(double diameter) { return kPi / 4.0 * diameter * diameter; }
// Minor diameter of an ISO metric external thread: d3 = d - 1.226869 P.
double minorArea(double d, double p) { return circle(d - 1.226869 * p); }
// Tensile-stress area: pi/4 ((d2 + d3)/2)^2 = pi/4 (d - 0.938194 P)^2.
double tensileArea(double d, double p) { return circle(d - 0.938194 * p); }

// Runs every size of a series (lengths and areas back in the series' own units) through a
// check of its nominal diameter d and root area A.
void eachSize(Real series, double lengthUnit, double areaUnit,
              const std::function<void(int size, double d, double area)>& check) {
  const BoltTable t = fill(series).table;
  ASSERT_GT(t.count, 0);
  for (I64 i = 1; i <= t.count; ++i) {
    const auto k = static_cast<std::size_t>(i);
    double d = t.nominal(k) * lengthUnit;
    if (lengthUnit != 1.0) d = std::round(d);  // metric sizes are whole millimetres
    check(static_cast<int>(i), d, t.rootArea(k) * areaUnit);
  }
}

TEST(BoltTablesTest, InchRootAreasAreThoseOfTheThreadRoot) {
  // A = pi/4 (d - 1.299038/n)^2, n = 13, 11, 10, 9 threads per inch for 1/2 to 7/8 in, 8 above.
  // 1/2-13: (0.5 - 0.099926)^2 x 0.785398 = 0.125712 (table 0.126);
  // 4-8: (4 - 0.162380)^2 x 0.785398 = 11.5668 (table 11.566).
  // The sizes to 4 in are given to thousandths and lie within 0.001 sq in; the larger ones are
  // given to about three figures and lie within 0.2 %.
  const std::map<double, double> unc = {{0.5, 13}, {0.625, 11}, {0.75, 10}, {0.875, 9}};
  eachSize(1, 1.0, 1.0, [&](int size, double d, double area) {
    const auto it = unc.find(d);
    const double n = it == unc.end() ? 8.0 : it->second;
    const double formula = circle(d - 1.299038 / n);
    const double tolerance = d <= 4.0 ? 0.001 : 0.002 * formula;
    EXPECT_NEAR(area, formula, tolerance) << "size " << size << ", " << d << " in";
  });
}

TEST(BoltTablesTest, Series2RootAreasAreMinorDiameterAreas) {
  // A = pi/4 (d - 1.226869 P)^2, coarse pitch to M24, 3 mm pitch from M27.
  // M16 x 2: (16 - 2.453738)^2 x 0.785398 = 144.12 (table 144);
  // M30 x 3: (30 - 3.680607)^2 x 0.785398 = 544.05 (table 544).
  // Given to three figures: within 0.6 of a unit in the third figure.
  eachSize(2, kMmPerIn, kMm2PerIn2, [](int size, double d, double area) {
    const double p = d <= 24.0 ? coarsePitch(d) : 3.0;
    const double formula = minorArea(d, p);
    const double thirdFigure = std::pow(10.0, std::floor(std::log10(formula)) - 2.0);
    EXPECT_NEAR(area, formula, 0.6 * thirdFigure) << "size " << size << ", M" << d;
  });
}

TEST(BoltTablesTest, Series3AreasAreTensileStressAreasToM80) {
  // A = pi/4 (d - 0.938194 P)^2 at coarse pitch. M16 x 2: (16 - 1.876388)^2 x 0.785398 = 156.67
  // (table 157); M80 x 6: (80 - 5.629164)^2 x 0.785398 = 4344.05 (table 4344). Within 1 sq mm.
  // From M85 on the series carries the series-2 (root) areas, the smaller of the two.
  const BoltTable series2 = fill(2).table;
  eachSize(3, kMmPerIn, kMm2PerIn2, [&](int size, double d, double area) {
    if (d <= 80.0) {
      EXPECT_NEAR(area, tensileArea(d, coarsePitch(d)), 1.0) << "size " << size << ", M" << d;
    } else {
      EXPECT_EQ(static_cast<Real>(area / kMm2PerIn2), series2.rootArea(static_cast<std::size_t>(size)))
          << "size " << size;
    }
  });
}

TEST(BoltTablesTest, Series4RootsLieJustUnderTheBasicRootDiameter) {
  // The diameter whose circle is the tabulated area lies 0.10-0.20 mm under d - 1.299038 P
  // (coarse pitch): the least root of a toleranced thread. M12 x 1.75: sqrt(4 x 72.398 / pi) =
  // 9.6010; 12 - 2.273317 = 9.7267; clearance 0.1257 mm.
  eachSize(4, kMmPerIn, kMm2PerIn2, [](int size, double d, double area) {
    const double root = std::sqrt(4.0 * area / kPi);
    const double clearance = d - 1.299038 * coarsePitch(d) - root;
    EXPECT_GE(clearance, 0.10) << "size " << size << ", M" << d;
    EXPECT_LE(clearance, 0.20) << "size " << size << ", M" << d;
  });
}

TEST(BoltTablesTest, Series5RootAreasAreMinorDiameterAreas) {
  // A = pi/4 (d - 1.226869 P)^2, coarse pitch to M27, 3 mm for M30-M42, 4 mm from M45.
  // M45 x 4: (45 - 4.907476)^2 x 0.785398 = 1262.46 (table 1262); within 0.05 %.
  eachSize(5, kMmPerIn, kMm2PerIn2, [](int size, double d, double area) {
    const double p = d <= 27.0 ? coarsePitch(d) : (d <= 42.0 ? 3.0 : 4.0);
    const double formula = minorArea(d, p);
    EXPECT_NEAR(area, formula, 0.0005 * formula) << "size " << size << ", M" << d;
  });
}

TEST(BoltTablesTest, Series6RootAreasAreCoarseMinorDiameterAreas) {
  // A = pi/4 (d - 1.226869 P)^2 at coarse pitch. M30 x 3.5: (30 - 4.294042)^2 x 0.785398 =
  // 518.99 (table 519); M100 x 6: (100 - 7.361214)^2 x 0.785398 = 6740.24. Within 0.5 %
  // (M42 to M52 and M72 are rounded to three or four figures).
  eachSize(6, kMmPerIn, kMm2PerIn2, [](int size, double d, double area) {
    const double formula = minorArea(d, coarsePitch(d));
    EXPECT_NEAR(area, formula, 0.005 * formula) << "size " << size << ", M" << d;
  });
}

TEST(BoltTablesTest, LayoutDistancesGrowWithTheBoltAndNestInsideEachOther) {
  // Within a series no distance shrinks as the bolt grows, and at each size of a series' own
  // columns the edge distance is below the radial distance, which is below the spacing. A
  // shifted or mistyped layout value breaks one of these. (The alternative columns belong to
  // the inch sizes 1/2 to 4 in, taken by position: their radial distance need not exceed a
  // large metric bolt's edge distance.)
  for (Real series : {1.0f, 2.0f, 4.0f, 5.0f, 6.0f}) {
    for (Real alternative : {0.0f, 2.0f}) {
      const BoltTable t = fill(series, 0, alternative).table;
      for (std::size_t k = 1; k <= static_cast<std::size_t>(t.count); ++k) {
        SCOPED_TRACE("series " + std::to_string(series) + " alt " + std::to_string(alternative) + " size " +
                     std::to_string(k));
        if (alternative == 0.0f) {
          EXPECT_LT(t.edge(k), t.radial(k));
          EXPECT_LT(t.radial(k), t.spacing(k));
        }
        EXPECT_LT(t.nominal(k), t.spacing(k));
        if (k == 1) continue;
        EXPECT_GE(t.nominal(k), t.nominal(k - 1));
        EXPECT_GE(t.spacing(k), t.spacing(k - 1));
        EXPECT_GE(t.radial(k), t.radial(k - 1));
        EXPECT_GE(t.edge(k), t.edge(k - 1));
      }
    }
  }
}

}  // namespace
}  // namespace durno
