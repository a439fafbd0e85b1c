// Appendix 2 hub and shape factors against values worked by hand from the Table 2-7.1 chain
// and the Figure 2-7.1 equations, and the Division 2 fits against the Division 1 equations.
#include <gtest/gtest.h>

#include <cmath>

#include "flange_test_job.hpp"
#include "flanges/flange_factors.hpp"

namespace durno {
namespace {

using test::close;
using test::FlangeJob;
using test::fourFigures;

struct HubCase {
  Real g1g0, hh0;
  double F, V, f, FL, VL;
  const char* what;
};

// Worked from Table 2-7.1 (C1-C37, E1-E6) in double precision; f is the raised value.
constexpr HubCase kHubCases[] = {
    {1.0f, 0.5f, 0.9089, 0.5501, 1.0, 1.526, 1.333, "uniform hub: f computed 0.2477, raised to 1"},
    {2.0f, 0.57735f, 0.8090, 0.2082, 1.000, 1.398, 0.6155, "f computed 0.9800, raised to 1"},
    {2.0f, 0.5f, 0.8257, 0.2273, 1.226, 1.608, 0.9177, ""},
    {1.5f, 0.3f, 0.8791, 0.3703, 1.153, 2.596, 4.572, ""},
    {3.0f, 0.2f, 0.8931, 0.3165, 5.948, 4.167, 11.45, ""},
};

TEST(HubFactors, Table271AnchorsInSinglePrecision) {
  FlangeJob job;
  for (const auto& c : kHubCases) {
    Real F = -1, V = -1, f = -1, FL = -1, VL = -1;
    HUBFACT(c.g1g0, c.hh0, F, V, f, FL, VL);
    SCOPED_TRACE(testing::Message() << "g1/g0 " << c.g1g0 << ", h/h0 " << c.hh0 << " " << c.what);
    EXPECT_TRUE(fourFigures(F, c.F));
    EXPECT_TRUE(fourFigures(V, c.V));
    EXPECT_TRUE(fourFigures(f, c.f));
    EXPECT_TRUE(fourFigures(FL, c.FL));
    EXPECT_TRUE(fourFigures(VL, c.VL));
  }
  EXPECT_TRUE(job.traceLog().empty());
}

TEST(HubFactors, UniformHubAgreesWithAppendix2Values) {
  // Appendix 2 gives F = 0.908920 and V = 0.550103 for g1 = g0; the chain agrees to 0.05 %.
  FlangeJob job;
  for (Real hh0 : {0.3f, 0.5f, 0.8f}) {
    Real F = 0, V = 0, f = 0, FL = 0, VL = 0;
    HUBFACT(1.0f, hh0, F, V, f, FL, VL);
    EXPECT_TRUE(close(F, 0.908920, 5e-4)) << hh0;
    EXPECT_TRUE(close(V, 0.550103, 5e-4)) << hh0;
    EXPECT_EQ(f, 1.0f) << hh0;
  }
}

TEST(HubFactors, DivisionTwoFitsFollowTheDivisionOneCurves) {
  // The fits and the equations describe the same curves (Figures 2-7.2 to 2-7.6): over the
  // fits' range they agree within a few per cent. A mistyped coefficient shows up here.
  FlangeJob job;
  double worst[5] = {0, 0, 0, 0, 0};
  for (int i = 0; i <= 30; ++i) {
    for (int j = 0; j <= 38; ++j) {
      const Real xg = 1.0f + 0.1f * static_cast<Real>(i);
      const Real xh = 0.1f + 0.05f * static_cast<Real>(j);
      Real a[5], b[5];
      HUBFACT(xg, xh, a[0], a[1], a[2], a[3], a[4]);
      HUBFIT2(xg, xh, b[0], b[1], b[2], b[3], b[4]);
      for (int k = 0; k < 5; ++k) {
        const double rel = std::fabs(static_cast<double>(b[k]) - a[k]) / std::fabs(static_cast<double>(a[k]));
        worst[k] = std::max(worst[k], rel);
        ASSERT_LT(rel, 0.05) << "factor " << k << " at Xg " << xg << ", Xh " << xh << ": " << a[k] << " and " << b[k];
      }
    }
  }
  // Typical agreement is far better than the bound.
  for (double w : worst) EXPECT_GT(w, 0.0);
}

TEST(HubFactors, DivisionTwoFitValuesWorkedByHand) {
  FlangeJob job;
  // Xg = 1, Xh = 0.5 (ln Xg = 0, ln Xh = -0.693147):
  // F = 0.897697 - 0.0066027 + 0.0172276 - 0.0043079 = 0.904014
  // V = 0.500244 + 0.227914 - 0.935355 - 0.344410 + 0.622973 + 0.436723 + 0.189953 - 0.132603
  //     - 0.374925 + 0.359707 = 0.550221
  // f: (0.0927779 - 0.0336633 + 0.964176 + 0.0283143 + 0.0867685 - 0.523374) / (1 - 0.00596093
  //     + 0.81452 + 0.873323 + 0.173815) = 0.614999 / 2.855697, raised to 1
  Real F = 0, V = 0, f = 0, FL = 0, VL = 0;
  HUBFIT2(1.0f, 0.5f, F, V, f, FL, VL);
  EXPECT_TRUE(close(F, 0.904014, 2e-5));
  EXPECT_TRUE(close(V, 0.550221, 2e-5));
  EXPECT_EQ(f, 1.0f);
  // FL = (0.941074 + 0.130697 + 0.251660) / (1 - 0.127899 - 0.0017245) = 1.323431 / 0.870377
  EXPECT_TRUE(close(FL, 1.520528, 2e-5));
}

TEST(HubFactors, DivisionWordSelectsTheFitsInHubH0) {
  FlangeJob job;
  Real h0 = 0;
  HUBH0(25.0f, 24.0f, 0.5f, 2.0f, 0, h0);  // g1 = 0.5, h0 = sqrt(12)
  EXPECT_TRUE(close(h0, 3.464102, 1e-6));
  job.st.inpval(Inpval::kDivisionRules) = 2.0f;
  h0 = 0;
  HUBH0(26.0f, 24.0f, 0.5f, 2.0f, 0, h0);
  EXPECT_TRUE(close(h0, 3.464102, 1e-6));
  // A ring without a hub has no factors to evaluate and still gets h0.
  h0 = 0;
  HUBH0(24.0f, 24.0f, 0.5f, 0.0f, 0, h0);
  EXPECT_TRUE(close(h0, 3.464102, 1e-6));
  EXPECT_TRUE(job.traceLog().empty());
}

TEST(ShapeFactors, Figure271Equations) {
  FlangeJob job;
  struct {
    Real K;
    double T, U, Y, Z;
  } const cases[] = {
      // K = 4/3: N = 1.777778 (1 + 8.55246 x 0.124939) - 1 = 2.677393; T = N / (4.504978 x 0.333333)
      {4.0f / 3.0f, 1.783, 7.586, 6.903, 3.571},
      {1.5f, 1.711, 5.452, 4.961, 2.600},
      {2.0f, 1.507, 3.256, 2.963, 1.667},
  };
  for (const auto& c : cases) {
    Real T = 0, U = 0, Y = 0, Z = 0;
    KFACTS(c.K, T, U, Y, Z);
    EXPECT_TRUE(fourFigures(T, c.T)) << c.K;
    EXPECT_TRUE(fourFigures(U, c.U)) << c.K;
    EXPECT_TRUE(fourFigures(Y, c.Y)) << c.K;
    EXPECT_TRUE(fourFigures(Z, c.Z)) << c.K;
  }
}

// Arguments that would divide by zero are refused: an assertion in a debug build, a trace
// line and untouched results in a release build.
TEST(FlangeFactorsDeathTest, DivisionByZeroIsRefused) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  FlangeJob job;
  Real F = 7, V = 7, f = 7, FL = 7, VL = 7;
  EXPECT_DEBUG_DEATH(HUBFACT(2.0f, 0.0f, F, V, f, FL, VL), "");
  EXPECT_DEBUG_DEATH(HUBFIT2(2.0f, 0.0f, F, V, f, FL, VL), "");
  Real T = 7, U = 7, Y = 7, Z = 7;
  EXPECT_DEBUG_DEATH(KFACTS(1.0f, T, U, Y, Z), "");
#ifdef NDEBUG
  for (Real v : {F, V, f, FL, VL, T, U, Y, Z}) EXPECT_EQ(v, 7.0f);
  ASSERT_EQ(job.traceLog().size(), 3u);
  EXPECT_NE(job.traceLog()[0].find("HUBFACT refused"), std::string::npos);
  EXPECT_NE(job.traceLog()[2].find("KFACTS refused"), std::string::npos);
#endif
}

}  // namespace
}  // namespace durno
