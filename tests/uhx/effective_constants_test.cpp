// Effective elastic constants of the perforated plate: the curve tables as transcribed from
// UHX-11.5.2, the choice of curves by h/p, the interpolation between them, the pattern codes,
// and the h/p named result.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "frame/engine_state.hpp"
#include "report/results_file.hpp"
#include "test_support.hpp"
#include "uhx/effective_constants.hpp"

namespace durno {
namespace {

// A results file of its own in a fresh run state.
class EffFixture : public ::testing::Test {
 protected:
  // The members dir and scoped are built before this body runs, so the file opens inside the
  // temporary directory with the fresh run state already in place.
  EffFixture() { OpenResultsFile(path().c_str()); }
  ~EffFixture() override { CloseResultsFile(); }
  std::string path() const { return dir.file("RESULTS.TXT"); }
  // Closes the file before reading it, so that everything written is on disk, then opens it again
  // so that the destructor has an open file to close. The tests call it once, after their last eff
  // call.
  std::string results() {
    CloseResultsFile();
    const std::string s = test::readFile(path());
    OpenResultsFile(path().c_str());
    return s;
  }
  const std::vector<std::string>& traces() { return scoped.state().traceLog; }

  struct Out {
    Real estar, nustar, hp;
    I64 flag;
  };
  // Takes the inputs by value and gathers the four outputs. They start at -99 and flag 0, so an
  // output that UHXEFF leaves unset shows up in the checks instead of passing as a result.
  static Out eff(Real mu, Real h, Real p, Real pattern) {
    Out o{-99.0f, -99.0f, -99.0f, 0};
    UHXEFF(mu, h, p, pattern, o.flag, o.estar, o.nustar, o.hp);
    return o;
  }

  // Members are destroyed in reverse order: the run state goes first and the directory last, both
  // after the destructor body has closed the file.
  test::TempDir dir;
  ScopedEngineState scoped;
};

// Each row as UHX-11.5.2 gives it: h/p, a0 .. a4.
struct Row {
  double ratio, a0, a1, a2, a3, a4;
};
const Row kModulusTriangular[] = {{0.10, 0.0353, 1.2502, -0.0491, 0.3604, -0.6100},
                                  {0.25, 0.0135, 0.9910, 1.0080, -1.0498, 0.0184},
                                  {0.50, 0.0054, 0.5279, 3.0461, -4.3657, 1.9435},
                                  {2.00, -0.0029, 0.2126, 3.9906, -6.1730, 3.4307}};
const Row kPoissonTriangular[] = {{0.10, -0.0958, 0.6209, -0.8683, 2.1099, -1.6831},
                                  {0.15, 0.8897, -9.0855, 36.1435, -59.5425, 35.8223},
                                  {0.25, 0.7439, -4.4989, 12.5779, -14.2092, 5.7822},
                                  {0.50, 0.9100, -4.8901, 12.4325, -12.7039, 4.4298},
                                  {1.00, 0.9923, -4.8759, 12.3572, -13.7214, 5.7629},
                                  {2.00, 0.9966, -4.1978, 9.0478, -7.9955, 2.2398}};
const Row kModulusSquare[] = {{0.10, 0.0676, 1.5756, -1.2119, 1.7715, -1.2628},
                              {0.25, 0.0250, 1.9251, -3.5230, 6.9830, -5.0017},
                              {0.50, 0.0394, 1.3024, -1.1041, 2.8714, -2.3994},
                              {2.00, 0.0372, 1.0314, -0.6402, 2.6201, -2.1929}};
const Row kPoissonSquare[] = {{0.10, -0.0791, 0.6008, -0.3468, 0.4858, -0.3606},
                              {0.15, 0.3345, -2.8420, 10.9709, -15.8994, 8.3516},
                              {0.25, 0.4296, -2.6350, 8.6864, -11.5227, 5.8544},
                              {0.50, 0.3636, -0.8057, 2.0463, -2.2902, 1.1862},
                              {1.00, 0.3527, -0.2842, 0.4354, -0.0901, -0.1590},
                              {2.00, 0.3341, 0.1260, -0.6920, 0.6877, -0.0600}};

template <std::size_t N, std::size_t M>
void expectTable(const std::array<UhxCurveRow, N>& engineRows, const Row (&given)[M], const char* what) {
  // A missing or extra row on either side stops the build, so the loop can index both tables with
  // i.
  static_assert(N == M);
  for (std::size_t i = 0; i < N; ++i) {
    const Row& g = given[i];
    const UhxCurveRow& e = engineRows[i];
    // Compared exactly: the decimal narrowed to Real has to be the very value the engine holds, so
    // a single wrong digit fails and is reported by row and coefficient.
    EXPECT_EQ(e.ratio, static_cast<Real>(g.ratio)) << what << " row " << i + 1;
    const double a[] = {g.a0, g.a1, g.a2, g.a3, g.a4};
    for (std::size_t c = 0; c < 5; ++c)
      EXPECT_EQ(e.a[c], static_cast<Real>(a[c])) << what << " row " << i + 1 << " a" << c;
  }
}

TEST_F(EffFixture, CurveTablesAsTabulated) {
  expectTable(kUhxModulusTriangular, kModulusTriangular, "E*/E triangular");
  expectTable(kUhxPoissonTriangular, kPoissonTriangular, "nu* triangular");
  expectTable(kUhxModulusSquare, kModulusSquare, "E*/E square");
  expectTable(kUhxPoissonSquare, kPoissonSquare, "nu* square");
}

// At each tabulated h/p the quantity of that table is the row's own polynomial.
TEST_F(EffFixture, EveryRowAtItsOwnRatio) {
  const Real mu = 0.45f;
  // Evaluates the row in double from the transcribed coefficients, independently of the engine.
  // The Real mu is widened, not retyped as 0.45, so both sides use the same argument.
  auto poly = [mu](const Row& r) {
    const double m = mu;
    return r.a0 + r.a1 * m + r.a2 * m * m + r.a3 * m * m * m + r.a4 * m * m * m * m;
  };
  for (Real pattern : {1.0f, 3.0f}) {
    const bool tri = pattern < 2.0f;
    // The conditional keeps its array type only because both modulus tables have four rows; the
    // Poisson pair below likewise both have six. With p = 1, passing the ratio as h makes h/p the
    // row's own ratio.
    for (const Row& r : tri ? kModulusTriangular : kModulusSquare)
      EXPECT_NEAR(eff(mu, static_cast<Real>(r.ratio), 1.0f, pattern).estar, poly(r), 2e-6)
          << "E*/E pattern " << pattern << " h/p " << r.ratio;
    for (const Row& r : tri ? kPoissonTriangular : kPoissonSquare)
      EXPECT_NEAR(eff(mu, static_cast<Real>(r.ratio), 1.0f, pattern).nustar, poly(r), 2e-6)
          << "nu* pattern " << pattern << " h/p " << r.ratio;
  }
}

TEST_F(EffFixture, WorkedValues) {
  const struct {
    const char* what;
    Real mu, h, p, pattern;
    double estar, nustar, tolerance;
  } cases[] = {
      // mu* = 0.3, triangular: the h/p = 0.25 rows.
      {"tri 0.25", 0.3f, 0.25f, 1.0f, 1.0f, 0.37332, 0.18943, 1e-5},
      // 0.4: E*/E between the 0.25 and 0.50 rows, nu* between 0.25 and 0.50.
      {"tri 0.4", 0.3f, 0.4f, 1.0f, 1.0f, 0.35080, 0.22863, 1e-5},
      // 0.1 and below: the 0.10 rows as they stand.
      {"tri 0.1", 0.3f, 0.1f, 1.0f, 1.0f, 0.41073, 0.055657, 1e-5},
      {"tri 0.05", 0.3f, 0.05f, 1.0f, 1.0f, 0.41073, 0.055657, 1e-5},
      // 3.0: the 2.00 rows as they stand, no extrapolation.
      {"tri 3.0", 0.3f, 3.0f, 1.0f, 1.0f, 0.28115, 0.35383, 1e-5},
      // 0.2: E*/E between the 0.10 and 0.25 rows, nu* between the 0.15 and 0.25 rows.
      {"tri 0.2", 0.3f, 0.2f, 1.0f, 1.0f, 0.38579, 0.14445, 1e-5},
      {"square 0.25", 0.3f, 0.25f, 1.0f, 3.0f, 0.43349, 0.15718, 1e-5},
      // The worked exchanger: h/p = 1.5/0.9375 = 1.6.
      {"worked exchanger", 0.288747f, 1.5f, 0.9375f, 1.0f, 0.280778, 0.346927, 1.5e-6},
  };
  for (const auto& c : cases) {
    const Out o = eff(c.mu, c.h, c.p, c.pattern);
    EXPECT_NEAR(o.estar, c.estar, c.tolerance) << c.what;
    EXPECT_NEAR(o.nustar, c.nustar, c.tolerance) << c.what;
    // The ratio comes back as the plain quotient even where the curves are held at their end rows,
    // as at 0.05 and 3.0.
    EXPECT_EQ(o.hp, c.h / c.p) << c.what;
    EXPECT_EQ(o.flag, 1) << c.what;
  }
  // Ratios outside the tabulated range are held at the end rows without a trace line.
  EXPECT_TRUE(traces().empty());
}

TEST_F(EffFixture, RatioWrittenOnEveryCall) {
  eff(0.288747f, 1.5f, 0.9375f, 1.0f);
  eff(0.3f, 3.0f, 1.0f, 1.0f);
  eff(0.3f, 3.0f, 1.0f, 4.0f);
  eff(0.3f, 0.0f, 1.0f, 1.0f);  // h/p = 0 writes no line
  // Four calls leave three lines: a repeated ratio is written again, whatever the pattern, with
  // six decimals and a CR LF ending.
  EXPECT_EQ(results(), "Ratiohp,1.600000,0\r\nRatiohp,3.000000,0\r\nRatiohp,3.000000,0\r\n");
}

// A code between 2 and 3 goes to the nearer pattern, with a trace line; the outputs are always set.
TEST_F(EffFixture, PatternCodeBetweenTriangularAndSquare) {
  const Out tri = eff(0.3f, 0.25f, 1.0f, 1.0f);
  const Out sq = eff(0.3f, 0.25f, 1.0f, 3.0f);
  // Codes 2 and 4 read the same curves as 1 and 3, and none of these four calls leaves a trace.
  EXPECT_EQ(eff(0.3f, 0.25f, 1.0f, 2.0f).estar, tri.estar);
  EXPECT_EQ(eff(0.3f, 0.25f, 1.0f, 4.0f).estar, sq.estar);
  EXPECT_TRUE(traces().empty());

  const Out low = eff(0.3f, 0.25f, 1.0f, 2.4f);
  EXPECT_EQ(low.estar, tri.estar);
  EXPECT_EQ(low.nustar, tri.nustar);
  EXPECT_EQ(low.flag, 1);
  ASSERT_EQ(traces().size(), 1u);
  EXPECT_NE(traces().back().find("triangular"), std::string::npos) << traces().back();

  const Out high = eff(0.3f, 0.25f, 1.0f, 2.6f);
  EXPECT_EQ(high.estar, sq.estar);
  EXPECT_EQ(high.nustar, sq.nustar);
  // The log accumulates within a test, so the second in-between code brings it to two lines and
  // back() is the newest.
  ASSERT_EQ(traces().size(), 2u);
  EXPECT_NE(traces().back().find("square"), std::string::npos) << traces().back();
}

TEST_F(EffFixture, ZeroPitchGivesNoRatio) {
  // With p = 0 the ratio is reported as 0, which falls in the range held at the 0.10 rows. The
  // constants are therefore still finite, while the results file gets no line and the trace log
  // gets one.
  const Out o = eff(0.3f, 1.0f, 0.0f, 1.0f);
  EXPECT_EQ(o.hp, 0.0f);
  EXPECT_NEAR(o.estar, 0.41073, 1e-5);  // the 0.10 rows
  EXPECT_TRUE(std::isfinite(o.nustar));
  EXPECT_EQ(results(), "");
  EXPECT_EQ(traces().size(), 1u);
}

}  // namespace
}  // namespace durno
