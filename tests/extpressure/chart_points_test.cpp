// The built chart file against factor B values published in calculation printouts (the
// project's external-pressure-chart-points.csv, sources cited there), and the mark of the
// authored curves: each B read from one raises message 1601 once per chart and temperature.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "extpressure/chart_record.hpp"
#include "extpressure/chart_service.hpp"
#include "extpressure/ext_pressure.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/jobctl.hpp"
#include "message_checks.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

struct Published {
  Real code;    // 100 x chart + curve: CS-2 102, HA-1 201
  Real tempF;
  Real a;
  double b;     // published factor B, psi
  bool elastic; // on the elastic line B = A E / 2
};

// The published points, as the printouts give them (A recomputed where a printout rounds it).
constexpr std::array<Published, 16> kPublished = {{
    {102, 500, 0.0006042f, 8157.3491, true},  {102, 500, 0.0003790f, 5115.9312, true},
    {102, 550, 0.0014486f, 10066, false},     {102, 550, 0.0018060f, 10518, false},
    {102, 550, 0.0002814f, 3657, true},       {102, 550, 0.0003408f, 4431, true},
    {102, 650, 0.0002268f, 2849, true},       {102, 650, 0.0001770f, 2224, true},
    {102, 650, 0.0005952f, 7268, false},      {102, 650, 0.0003112f, 3910, true},
    {201, 150, 0.0001743f, 2410, true},       {201, 150, 0.0002332f, 3224, true},
    {201, 150, 0.0002938f, 4061, true},       {201, 150, 0.00036870f, 5097, true},
    {201, 150, 0.00036942f, 5107, true},      {201, 300, 0.00068f, 6501, false},
}};

class BuiltCharts : public ::testing::Test {
 protected:
  void SetUp() override {
    EngineState& st = state.state();
    st.runenv.programFolder.assign(test::progDir());
    st.runenv.tempFolder.assign(test::progDir());
    st.jobctl(Jobctl::kUnitSystem) = 1.0f;
    st.jobctl(Jobctl::kDesignCode) = 1.0f;
  }
  Real factorB(Real code, Real tempF, Real a, Real& e) {
    Real sy = 0.0f, b = 0.0f;
    std::array<Real, 3> id{};
    I64 result = 0;
    K_EXPCHR(0, tempF, sy, a, b, e, id, code, result);
    EXPECT_EQ(result, 1);
    return b;
  }
  test::QuietHost host;
  ScopedEngineState state;
};

TEST_F(BuiltCharts, PublishedPointsLieOnOrAboveTheCurvesWithinTheMargin) {
  // Elastic points: the chart's B within 0.5 % of the published one (the line's modulus is
  // the published one: 27.0e6 at 500 F, 26.0e6 at 550 F, 25.125e6 at 650 F, 27.65e6 HA-1 150
  // F; B is rounded up to 10 psi, e.g. 0.000177 x 25.125e6 / 2 = 2223.6 -> 2230, +0.27 %).
  // Plastic and knee points: the published B at or above the chart's, by no more than the
  // stated margin of 6 % (the curves were lowered to lie about 3 % below them).
  for (const Published& p : kPublished) {
    Real e = 0.0f;
    const double b = factorB(p.code, p.tempF, p.a, e);
    const double ratio = b / p.b;
    if (p.elastic) {
      EXPECT_NEAR(ratio, 1.0, 0.005) << p.code << " " << p.tempF << " F, A " << p.a << ": B " << b;
    } else {
      EXPECT_LE(b, p.b) << p.code << " " << p.tempF << " F, A " << p.a;
      EXPECT_GE(ratio, 0.94) << p.code << " " << p.tempF << " F, A " << p.a << ": B " << b;
    }
  }
}

TEST_F(BuiltCharts, TheElasticModuliAreThePublishedOnes) {
  // E of the curve at the selection value: CS-2 500 F 27.0e6 (a printout states it), 650 F
  // 25.125e6; HA-1 150 F 27.65e6.
  Real e = 0.0f;
  factorB(102, 500, 1e-4f, e);
  EXPECT_NEAR(e, 27.0e6f, 1.0f);
  factorB(102, 650, 1e-4f, e);
  EXPECT_NEAR(e, 25.125e6f, 1.0f);
  factorB(201, 150, 1e-4f, e);
  EXPECT_NEAR(e, 27.65e6f, 1.0f);
}

TEST_F(BuiltCharts, AFactorBFromAnAuthoredCurveRaisesItsWarningOncePerChartAndTemperature) {
  Real e = 0.0f;
  // CS-2 at 300 F is read from a digitisation of the published curve: no warning.
  factorB(102, 300, 0.001f, e);
  EXPECT_FALSE(lastFactorBAuthored());
  EXPECT_EQ(test::raisedCount(1601), 0);
  // HA-1 at 300 F is authored: the warning names chart 201 and 300 F; asked again, not again.
  factorB(201, 300, 0.00068f, e);
  EXPECT_TRUE(lastFactorBAuthored());
  factorB(201, 300, 0.0009f, e);
  ASSERT_EQ(test::raisedCount(1601), 1);
  EXPECT_EQ(test::raisedOf(1601)[0].first, 201.0f);
  EXPECT_EQ(test::raisedOf(1601)[0].second, 300.0f);
  // Another temperature is another warning; a B of 0 (left of the curves) none.
  factorB(201, 500, 0.00068f, e);
  EXPECT_EQ(test::raisedCount(1601), 2);
  factorB(201, 700, 1e-6f, e);
  EXPECT_FALSE(lastFactorBAuthored());
  EXPECT_EQ(test::raisedCount(1601), 2);
}

}  // namespace
}  // namespace durno
