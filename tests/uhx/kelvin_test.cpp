// Kelvin functions by their truncated series: values worked from the series term by term, the
// term count and where it steps, the truncation where it parts from the true functions, and the
// factorial table.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "frame/engine_state.hpp"
#include "uhx/kelvin.hpp"

namespace durno {
namespace {

struct KelvinCase {
  double x;
  I64 terms;
  double ber, bei, berp, beip;
};

// Sums of the four series with the fixed term count, each to 7 significant digits.
const KelvinCase kKelvinCases[] = {
    {1.0, 4, 0.9843818, 0.2495660, -0.06244575, 0.4973965},
    {2.0, 5, 0.7517342, 0.9722916, -0.4930671, 0.9170136},
    {3.0, 5, -0.2213802, 1.937587, -1.569847, 0.8804823},
    {4.0, 6, -2.563416, 2.292690, -3.134654, -0.4911374},
    {5.0, 6, -6.230083, 0.1160344, -3.845340, -4.354140},
    {6.0, 7, -8.858316, -7.334746, -0.2930800, -10.84622},
    {8.0, 8, 20.97396, -35.01672, 38.31133, -7.660318},
    {10.0, 9, 138.8405, 56.37046, 51.19526, 135.3093},
    {20.0, 14, 47489.37, 114775.2, -48803.20, 111855.0},
    // Beyond x = 22 the 15 terms no longer reach the true functions; these are the truncated sums.
    {25.0, 15, 9797.491, -3808788.0, 2700522.0, -2609575.0},
    {30.0, 15, -4.614344e7, 1.100727e8, -1.096537e8, 4.353333e7},
    {40.0, 15, -2.469772e12, 5.988804e12, -3.854155e12, 9.085521e12},
};

// Within a unit of the 7th significant digit of the worked value.
void expectSeven(double expected, Real actual, const char* what, double x) {
  EXPECT_NEAR(actual, expected, std::fabs(expected) * 1.2e-6) << what << " at x = " << x;
}

TEST(KelvinTest, TruncatedSeriesValues) {
  for (const KelvinCase& c : kKelvinCases) {
    EXPECT_EQ(kelvinTermCount(c.x), c.terms) << "x = " << c.x;
    expectSeven(c.ber, KBER(c.x), "ber", c.x);
    expectSeven(c.bei, KBEI(c.x), "bei", c.x);
    expectSeven(c.berp, KBERP(c.x), "ber'", c.x);
    expectSeven(c.beip, KBEIP(c.x), "bei'", c.x);
  }
}

TEST(KelvinTest, ZeroArgumentKeepsOnlyTheConstantTerm) {
  EXPECT_EQ(kelvinTermCount(0.0), 4);
  EXPECT_EQ(KBER(0.0), 1.0f);
  EXPECT_EQ(KBEI(0.0), 0.0f);
  EXPECT_EQ(KBERP(0.0), 0.0f);
  EXPECT_EQ(KBEIP(0.0), 0.0f);
}

TEST(KelvinTest, TruncationIsKeptWhereTheTrueFunctionsDepart) {
  // True ber: 9797.717 at 25, -4.611760e7 at 30, -1.125967e11 at 40. The truncated sums stay
  // clear of them by far more than the tolerance above.
  EXPECT_GT(std::fabs(KBER(25.0) - 9797.717), 0.2);
  EXPECT_GT(std::fabs(KBER(30.0) - -4.611760e7), 2.0e4);
  EXPECT_GT(std::fabs(KBER(40.0) / -1.125967e11), 20.0);
}

TEST(KelvinTest, TermCountStepsEveryTwoUnitsAndStopsAtFifteen) {
  const struct {
    double x;
    I64 n;
  } cases[] = {{0.0, 4}, {1.99, 4}, {2.0, 5}, {21.9, 14}, {22.0, 15}, {40.0, 15}, {1000.0, 15}};
  for (const auto& c : cases) EXPECT_EQ(kelvinTermCount(c.x), c.n) << "x = " << c.x;
}

TEST(KelvinTest, ResultIsTheDoubleSumRoundedOnce) {
  // x = 2, h = 1: every power of h is 1, so the sums are sums of reciprocal squared factorials.
  const double f[] = {1, 1, 2, 6, 24, 120, 720, 5040, 40320, 362880, 3628800};
  double ber = 0, bei = 0, berp = 0, beip = 0;
  for (int k = 0; k <= 5; ++k) ber += ((k % 2) ? -1.0 : 1.0) / (f[2 * k] * f[2 * k]);
  for (int k = 1; k <= 5; ++k) {
    bei += ((k % 2) ? 1.0 : -1.0) / (f[2 * k - 1] * f[2 * k - 1]);
    berp += ((k % 2) ? -1.0 : 1.0) * (2 * k) / (f[2 * k] * f[2 * k]);
    beip += ((k % 2) ? 1.0 : -1.0) * (2 * k - 1) / (f[2 * k - 1] * f[2 * k - 1]);
  }
  EXPECT_EQ(KBER(2.0), static_cast<Real>(ber));
  EXPECT_EQ(KBEI(2.0), static_cast<Real>(bei));
  EXPECT_EQ(KBERP(2.0), static_cast<Real>(berp));
  EXPECT_EQ(KBEIP(2.0), static_cast<Real>(beip));
}

TEST(KelvinTest, FactorialTable) {
  ScopedEngineState st;
  double f = -1.0;
  FACTN(0, f);
  EXPECT_EQ(f, 1.0);
  std::uint64_t exact = 1;
  for (I64 n = 1; n <= 20; ++n) {
    exact *= static_cast<std::uint64_t>(n);
    FACTN(n, f);
    EXPECT_EQ(f, static_cast<double>(exact)) << n << "!";
  }
  FACTN(25, f);
  EXPECT_EQ(f, 15511210043330985984000000.0);
  FACTN(30, f);
  EXPECT_EQ(f, 2.6525285981219107e32);
  EXPECT_TRUE(st.state().traceLog.empty());
}

TEST(KelvinTest, FactorialOutsideTheTableIsRefused) {
  ScopedEngineState st;
  for (I64 n : {-1, 31}) {
    double f = 7.0;
    FACTN(n, f);
    EXPECT_EQ(f, 7.0) << n;
  }
  EXPECT_EQ(st.state().traceLog.size(), 2u);
}

}  // namespace
}  // namespace durno
