// The WRC 107 curve look-up on a small curve family worked by hand, and the sixteen fitted
// cylindrical figures against values evaluated by hand from the WRC 537 rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "frame/engine_state.hpp"
#include "localloads/wrc_curves.hpp"
#include "localloads/wrc_tables.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

// Two curves for parameters 5 and 15 at abscissas 0.1, 0.2, 0.3; ordinates 1, 0.5, 0.25 and
// 2, 1, 0.5; read in axis mode 2 (logarithmic ordinate).
struct Family {
  std::array<Real, 6> x = {0.1f, 0.2f, 0.3f, 0.1f, 0.2f, 0.3f};
  std::array<Real, 6> y = {1.0f, 0.5f, 0.25f, 2.0f, 1.0f, 0.5f};
  std::array<Real, 2> p = {5.0f, 15.0f};
  I64 mode = 2;
  Real result = -99.0f;
  I64 status = 0;
  void read(Real at, Real parameter) { WRCCURV(x, y, p, 3, 2, mode, at, parameter, result, status); }
};

TEST(WrcCurve, ReadsBetweenPointsAndCurvesWithLogarithmicOrdinates) {
  ScopedEngineState scoped;
  struct Case {
    Real x, p, expected;
  };
  // x 0.15 on curve 1: exp((ln 1 + ln 0.5)/2) = 0.7071; curve 2: 1.4142; p 10 halfway:
  // exp((ln 0.7071 + ln 1.4142)/2) = 1.000. x 0.05 takes the first points: 1 and 2, so
  // exp((0 + ln 2)/2) = 1.414. p 4 is below the first curve: curve 1 alone, 0.7071.
  // x 0.35 takes the last points, 0.25 and 0.5: halfway exp((ln .25 + ln .5)/2) = 0.3536.
  // p 15 is curve 2 itself: 1.4142 at x 0.15.
  for (const Case& c : {Case{0.15f, 10.0f, 1.000f}, Case{0.05f, 10.0f, 1.4142f}, Case{0.15f, 4.0f, 0.70711f},
                        Case{0.35f, 10.0f, 0.35355f}, Case{0.15f, 15.0f, 1.41421f}}) {
    Family f;
    f.read(c.x, c.p);
    EXPECT_NEAR(f.result, c.expected, 1e-4) << "x " << c.x << " p " << c.p;
    EXPECT_EQ(f.status, 0);
  }
  EXPECT_TRUE(engine().traceLog.empty()) << "no diagnostic below the last curve";
}

TEST(WrcCurve, AboveTheLastCurveWritesTheDiagnosticOnceAndAnswersFromIt) {
  ScopedEngineState scoped;
  Family f;
  f.read(0.15f, 20.0f);
  EXPECT_NEAR(f.result, 1.41421f, 1e-4);  // curve 2 at x 0.15
  EXPECT_EQ(f.status, 0);
  const auto& log = engine().traceLog;
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0], " \"NZLCHA\" - SOMETHING IS WRONG. PLEASE CALL Q-VAN");
  EXPECT_EQ(log[1], " VALUE FOR INTERPOLATION IS GREATER THAN MAX CURVE VALUE");
  // A blank, p in F8.4 (" 20.0000"), four blanks, the last parameter in F8.4.
  EXPECT_EQ(log[2], "  20.0000     15.0000");
}

TEST(WrcCurve, APointMarkedZeroFailsWithoutTouchingTheResult) {
  ScopedEngineState scoped;
  // The first point of both curves marked 0: every x up to the second abscissa brackets it.
  for (Real x : {0.05f, 0.1f, 0.15f, 0.2f, 0.25f}) {
    Family f;
    f.y[0] = 0.0f;
    f.y[3] = 0.0f;
    f.read(x, 10.0f);
    if (x <= 0.2f) {
      EXPECT_EQ(f.status, 1) << x;
      EXPECT_EQ(f.result, -99.0f) << x;
    } else {
      EXPECT_EQ(f.status, 0) << x;
    }
  }
  Family linear;  // axis mode 1 still fails on a 0 ordinate
  linear.mode = 1;
  linear.y[1] = 0.0f;
  linear.read(0.15f, 5.0f);
  EXPECT_EQ(linear.status, 1);
  EXPECT_EQ(linear.result, -99.0f);
}

TEST(WrcCurve, HoldsItsTagOnlyWhileItRuns) {
  ScopedEngineState scoped;
  engine().rtntag.assign("ABCD");
  Family f;
  f.read(0.15f, 10.0f);
  EXPECT_EQ(engine().rtntag.view(), "ABCD");
  Family bad;  // a family that does not fit its tables fails and still restores the tag
  WRCCURV(bad.x, bad.y, bad.p, 4, 2, 2, 0.15f, 10.0f, bad.result, bad.status);
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(engine().rtntag.view(), "ABCD");
}

std::size_t figure(std::string_view id) {
  return static_cast<std::size_t>(std::find(kWrcCylFigureIds.begin(), kWrcCylFigureIds.end(), id) - kWrcCylFigureIds.begin());
}

std::array<Real, kWrcCylFigureCount> fitted(Real beta, Real gamma, Real fill = 0.0f) {
  std::array<Real, kWrcCylFigureCount> v;
  v.fill(fill);
  WRCFIGC(beta, gamma, v);
  return v;
}

TEST(WrcFittedFigures, GiveTheBulletinsValues) {
  // Evaluated by hand from the rows (numerator and denominator of the rational form): 3C at
  // beta 0.1 on its five curves, 4C on its first and last, 1A at beta 0.5 on its first and last.
  const std::array<Real, 5> threeC = {1.013f, 2.805f, 7.521f, 11.96f, 20.47f};
  for (std::size_t j = 0; j < 5; ++j)
    EXPECT_NEAR(fitted(0.1f, kWrcFiveGammas[j])[figure("3C")], threeC[j], threeC[j] * 5e-4) << kWrcFiveGammas[j];
  EXPECT_NEAR(fitted(0.1f, 5.0f)[figure("4C")], 1.048f, 5e-4);
  EXPECT_NEAR(fitted(0.1f, 300.0f)[figure("4C")], 37.35f, 0.01);
  EXPECT_NEAR(fitted(0.5f, 5.0f)[figure("1A")], 0.08814f, 1e-5);
  EXPECT_NEAR(fitted(0.5f, 300.0f)[figure("1A")], 0.04088f, 1e-5);

  // All sixteen at beta 0.1 and gamma 50 (a curve of every figure's list).
  const std::array<Real, 16> at50 = {0.09544f, 0.05126f, 1.740f,  2.457f,  0.04378f, 0.04383f, 0.06894f, 0.06803f,
                                     5.825f,   1.633f,   0.1133f, 0.1161f, 0.07702f, 0.07850f, 7.521f,   8.770f};
  const auto v = fitted(0.1f, 50.0f);
  for (std::size_t k = 0; k < 16; ++k) EXPECT_NEAR(v[k], at50[k], at50[k] * 5e-4) << kWrcCylFigureIds[k];

  // Gamma 30 between curves: 3C between gamma 15 (2.805) and 50 (7.521), logarithmic in the
  // value: exp(ln 2.805 + (ln 7.521 - ln 2.805) * 15/35) = 4.281.
  const auto g30 = fitted(0.1f, 30.0f);
  EXPECT_NEAR(g30[figure("3C")], 4.281f, 2e-3);
  EXPECT_NEAR(g30[figure("4C")], 5.448f, 2e-3);
  EXPECT_NEAR(g30[figure("1A")], 0.1003f, 1e-4);
}

TEST(WrcFittedFigures, LeaveElementsWhereNoCurveGivesAValue) {
  for (Real v : fitted(0.1f, 301.0f, 7.0f)) EXPECT_EQ(v, 7.0f) << "gamma 301 writes nothing";
  // At or below gamma 5 the first curve as it stands, even negative: 3A at beta 0.005.
  EXPECT_NEAR(fitted(0.005f, 5.0f)[figure("3A")], -0.0001784f, 2e-7);
  // 2C at beta 0.3: the gamma-300 fit is -0.02789 there, so gamma 250 (between 200 and 300)
  // leaves the element; gamma 200 is a bracket of 150 and 200, both positive.
  EXPECT_EQ(fitted(0.3f, 250.0f, 9.0f)[figure("2C")], 9.0f);
  EXPECT_NEAR(fitted(0.3f, 200.0f)[figure("2C")], 0.008833f, 1e-6);
  // Step 4 with the chosen 2C rows that turn negative: gamma 75 at beta 0.45 (-0.0054) and
  // gamma 300 at beta 0.2 (-0.0130) are taken as 0, so their brackets give nothing.
  EXPECT_EQ(fitted(0.45f, 60.0f, 9.0f)[figure("2C")], 9.0f);
  EXPECT_EQ(fitted(0.2f, 300.0f, 9.0f)[figure("2C")], 9.0f);
}

TEST(WrcFittedFigures, TheChosenRowsAreTheTellingRows) {
  const auto& twoA = WrcCylFigures[figure("2A")].coefficients[1];  // gamma 7.5: the extrapolated row
  const std::array<double, 10> row = {0.06635523, -3.4822641, -0.31473418, 14.295242, 1.7109451, 40.741506, 0, 0, 0, 0};
  for (std::size_t i = 0; i < 10; ++i) EXPECT_NEAR(twoA[i], row[i], std::fabs(row[i]) * 1e-7);
  EXPECT_NEAR(WrcCylFigures[figure("4C")].coefficients[11][0], 64.747022, 1e-6);
  EXPECT_NEAR(WrcCylFigures[figure("1A")].coefficients[0][9], 637.19594, 1e-6);
  EXPECT_EQ(WrcCylFigures[figure("1A")].curves, 5u);
  EXPECT_EQ(WrcCylFigures[figure("2B-1")].curves, 12u);
}

TEST(WrcCurveTables, HoldTheDigitizedRowsAndTheUncoveredPoints) {
  const WrcCurveFamily& c3 = WrcCylCurves[figure("3C")];
  EXPECT_EQ(c3.ordinates[0], 1.05f);   // gamma 5 at beta 0.01
  EXPECT_EQ(c3.ordinates[4 * 11 + 10], 1.2f);  // gamma 300 at beta 0.50
  const WrcCurveFamily& c1a = WrcCylCurves[figure("1A")];
  EXPECT_EQ(c1a.ordinates[0], 0.0f);
  EXPECT_EQ(c1a.ordinates[1], 0.109f);
  // 1C-1 gamma 150 (curve 10) is not covered from beta 0.42 on; 2C gamma 300 (curve 12) not
  // from 0.18 on, where its fits turn negative or rise.
  const WrcCurveFamily& c1c1 = WrcCylCurves[figure("1C-1")];
  EXPECT_GT(c1c1.ordinates[9 * 11 + 7], 0.0f);
  EXPECT_EQ(c1c1.ordinates[9 * 11 + 8], 0.0f);
  const WrcCurveFamily& c2c = WrcCylCurves[figure("2C")];
  EXPECT_GT(c2c.ordinates[11 * 11 + 3], 0.0f);
  for (std::size_t i = 4; i < 11; ++i) EXPECT_EQ(c2c.ordinates[11 * 11 + i], 0.0f) << i;
  // A table look-up through the family: 3C at beta 0.01, gamma 5 is the digitized 1.05.
  Real r = 0.0f;
  I64 status = 0;
  ScopedEngineState scoped;
  WRCCURV(std::span<const Real>(c3.abscissas.data(), 55), std::span<const Real>(c3.ordinates.data(), 55), kWrcFiveGammas, 11, 5, 2, 0.01f, 5.0f, r, status);
  EXPECT_EQ(status, 0);
  EXPECT_NEAR(r, 1.05f, 1e-6);
}

}  // namespace
}  // namespace durno
