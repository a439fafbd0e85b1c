// Flange dimension defaults: ring widths, bolt circle and outside diameter, inner rings, bolt
// radial distances, the material pairs and the flange-to-shell weld.
#include <gtest/gtest.h>

#include "flange_test_job.hpp"
#include "flanges/dimension_defaults.hpp"
#include "flanges/flange_tables.hpp"
#include "frame/layout/cmptab.hpp"

namespace durno {
namespace {

using test::close;
using test::FlangeJob;
using test::FlangeUnits;

TEST(CenteringRing, WidthStepsAndBoltCircle) {
  FlangeJob job;
  job.st.cmptab(123, Cmptab::kRuleSetOption) = 1.0f;
  struct {
    Real D;
    double w;
  } const steps[] = {{10, 0.375}, {10.1f, 0.4375}, {24, 0.4375}, {24.1f, 0.5}, {50, 0.5}, {50.1f, 0.625},
                     {70, 0.625}, {70.1f, 0.75}};
  for (const auto& c : steps) {
    Real w1 = 0, R1 = 0, w2 = 0, R2 = 0, C = 0, A = 0;
    RINGBC(1.0f, 1383, c.D, w1, R1, 0, 0, w2, R2, 0, C, 0, A, 0.125f);
    EXPECT_EQ(w1, static_cast<Real>(c.w)) << c.D;
    EXPECT_TRUE(close(R1, c.D + 2 * c.w, 1e-6)) << c.D;
    // Needed circle R + db + 1/8 in, rounded up to the step of the bolt circle.
    EXPECT_GE(C, R1 + 1.125f - 1e-5f);
    EXPECT_EQ(A, 0.0f);  // no edge distance
  }
  // D 24: R = 24.875, Cn = 24.875 + 1 + 0.125 = 26.0; side 2 (1391, D 25): R = 26.0, Cn = 27.125,
  // the larger, rounded up to 1/4 in: 27.25; A = 27.25 + 2 x 1.25 = 29.75.
  Real w1 = 0, R1 = 0, w2 = 0, R2 = 0, C = 20, A = 0;
  RINGBC(1.0f, 1383, 24, w1, R1, 1391, 25, w2, R2, 0, C, 1.25f, A, 0.25f);
  EXPECT_EQ(C, 27.25f);
  EXPECT_EQ(A, 29.75f);
  // The extra clearance of ZNO 1 on component 2 (side 1): x = 1/4 + 1/8 in.
  job.st.cmptab(2, Cmptab::kGasketRingClearance) = 1.0f;
  C = 20;
  RINGBC(1.0f, 1383, 24, w1, R1, 0, 0, w2, R2, 0, C, 0, A, 0.0625f);
  EXPECT_EQ(C, 26.375f);
  // A code without a centering ring gives no candidate.
  C = 20;
  RINGBC(1.0f, 1665, 24, w1, R1, 0, 0, w2, R2, 0, C, 0, A, 0.0625f);
  EXPECT_EQ(C, 20.0f);
}

TEST(CenteringRing, EnteredCircleAndEnteredWidth) {
  FlangeJob job;
  job.st.cmptab(123, Cmptab::kRuleSetOption) = 1.0f;
  // An entered bolt circle: no candidate, but A is recomputed: 25 + 2 x 1.2 = 27.4 -> 27.4375.
  Real w1 = 0, R1 = 0, w2 = 0, R2 = 0, C = 25, A = 0;
  RINGBC(1.0f, 1383, 24, w1, R1, 0, 0, w2, R2, 25, C, 1.2f, A, 0.125f);
  EXPECT_EQ(C, 25.0f);
  EXPECT_EQ(A, 27.4375f);
  // Item 1616 replaces the width while the rule-set word is below 2.
  job.st.inpval(Inpval::kOuterRingWidth) = 0.6f;
  RINGBC(1.0f, 1383, 24, w1, R1, 0, 0, w2, R2, 25, C, 0, A, 0.125f);
  EXPECT_EQ(w1, 0.6f);
  job.st.cmptab(123, Cmptab::kRuleSetOption) = 2.0f;
  RINGBC(1.0f, 1383, 24, w1, R1, 0, 0, w2, R2, 25, C, 0, A, 0.125f);
  EXPECT_EQ(w1, 0.4375f);
}

TEST(InnerRing, WidthStepsInBothUnits) {
  {
    FlangeJob job;
    Real w1 = 0, G1 = 0, w2 = -1, G2 = -1, Dout = 0;
    IRINGW(24, w1, G1, 0, w2, G2, Dout);
    EXPECT_EQ(w1, 0.375f);
    EXPECT_EQ(G1, 24.75f);
    EXPECT_EQ(Dout, 24.75f);
    EXPECT_EQ(w2, -1.0f);  // gasket 2 untouched without flag2
    IRINGW(50.5f, w1, G1, 1, w2, G2, Dout);
    EXPECT_EQ(w1, 0.5f);
    EXPECT_EQ(w2, 0.5f);
    EXPECT_EQ(G2, 51.5f);
    IRINGW(10, w1, G1, 0, w2, G2, Dout);
    EXPECT_EQ(w1, 0.25f);
    job.st.inpval(Inpval::kInnerRingWidth) = 0.3f;
    IRINGW(10, w1, G1, 0, w2, G2, Dout);
    EXPECT_EQ(w1, 0.3f);
  }
  FlangeJob job(FlangeUnits::SI);
  Real w1 = 0, G1 = 0, w2 = 0, G2 = 0, Dout = 0;
  IRINGW(254, w1, G1, 0, w2, G2, Dout);  // 0.25 x 25.4 = 6.35 mm, rounded up to 7 mm
  EXPECT_EQ(w1, 7.0f);
  EXPECT_EQ(Dout, 268.0f);
}

TEST(BoltRadialDistance, StepsAreInclusive) {
  FlangeJob job;
  struct {
    Real db;
    Real dist;
  } const cases[] = {{0.75f, 1.5f}, {1.1249f, 1.5f}, {1.125f, 2.0f}, {1.4999f, 2.0f}, {1.5f, 2.5f},
                     {1.875f, 3.0625f}, {2.5f, 3.5f}, {2.9f, 3.5f}, {3.0f, 4.75f}, {4.0f, 4.75f}};
  for (const auto& c : cases) {
    Real dist = 0;
    BOLTRDST(c.db, dist);
    EXPECT_EQ(dist, c.dist) << c.db;
  }
  FlangeJob si(FlangeUnits::SI);
  Real dist = 0;
  BOLTRDST(38.1f, dist);  // 1.5 in
  EXPECT_TRUE(close(dist, 63.5, 1e-6));
}

TEST(MaterialPairs, TableAndLookups) {
  FlangeJob job;
  const auto& t = flange_tables::pairTable();
  EXPECT_EQ(t[0].first, 1123.0f);
  EXPECT_EQ(t[0].second, 1124);
  EXPECT_EQ(t[5].first, 1216.0f);
  EXPECT_EQ(t[85].first, 6019.0f);
  EXPECT_EQ(t[85].second, 6016);
  for (std::size_t i = 0; i < flange_tables::kPairSlots; ++i) {
    EXPECT_EQ(t[i].first > 0, i < flange_tables::kPairsFilled) << i;
    EXPECT_EQ(t[i].second > 0, i < flange_tables::kPairsFilled) << i;
  }
  struct {
    Real mat, first, second;
  } const cases[] = {{1563, 1216, 1563}, {4733, 4733, 1220}, {1123, 1123, 1124}, {1124, 1123, 1124},
                     {4572, 7208, 4572}, {9999, 0, 0}, {0, 0, 0}};
  for (const auto& c : cases) {
    Real first = -1, second = -1;
    MATPAIR(c.mat, first, second);
    EXPECT_EQ(first, c.first) << c.mat;
    EXPECT_EQ(second, c.second) << c.mat;
  }
}

TEST(FlangeWeld, TypeTenWorkedExample) {
  FlangeJob job;
  job.st.cmptab(11, Cmptab::kPartType) = 1.0f;  // weld type 10 by default
  // a = 2 x 0.5 - 0.1875 = 0.8125; c = min(0.35, 0.28) = 0.28; leg = max(0.3125, 0.396039)
  // -> 0.4375; then a = 0.4375 + 0.5 = 0.9375.
  Real leg = 0, a = 0, b = 0.1875f, c = 0, flag = 5;
  WELDDEF(leg, 0.5f, 0.2f, a, b, c, flag);
  EXPECT_EQ(leg, 0.4375f);
  EXPECT_EQ(a, 0.9375f);
  EXPECT_EQ(b, 0.1875f);
  EXPECT_TRUE(close(c, 0.28, 1e-6));
  EXPECT_EQ(flag, 0.0f);
  EXPECT_EQ(job.st.cmptab(114, Cmptab::kFlangeWeldType), 10.0f);
  EXPECT_EQ(job.st.cmptab(9, Cmptab::kFlangeWeldLeg), 0.4375f);
  EXPECT_EQ(job.st.cmptab(8, Cmptab::kFlangeWeldSizes), 0.9375f);
  EXPECT_EQ(job.st.cmptab(9, Cmptab::kFlangeWeldSizes), 0.1875f);
  EXPECT_TRUE(close(job.st.cmptab(10, Cmptab::kFlangeWeldSizes), 0.28, 1e-6));
}

TEST(FlangeWeld, LowerLimitEnteredLegAndTypes) {
  FlangeJob job;
  // Type 3: a = 2 x 0.25 - 0.1875 = 0.3125; leg = 0.0625. The entered 0.125 lowers the limit to
  // 0.125, and the leg below it becomes 3/16 in.
  Real leg = 0.125f, a = 0, b = 0.1875f, c = 0, flag = 0;
  WELDDEF(leg, 0.25f, 0, a, b, c, flag);
  EXPECT_EQ(leg, 0.1875f);
  EXPECT_EQ(a, 0.3125f);  // type 3 keeps a
  EXPECT_EQ(c, 0.0f);
  EXPECT_EQ(job.st.cmptab(114, Cmptab::kFlangeWeldType), 3.0f);
  // Types 1, 5, 8, 9 and 13 set b = 0.
  for (Real k : {1.0f, 5.0f, 8.0f, 9.0f, 13.0f}) {
    job.st.inpval(Inpval::kFlangeWeldType) = k;
    b = 0.1875f;
    WELDDEF(leg, 0.5f, 0.2f, a, b, c, flag);
    EXPECT_EQ(b, 0.0f) << k;
  }
  // Item 1526 replaces the leg; the shell of CMPTAB column 19 less column 21 replaces ts.
  job.st.inpval(Inpval::kFlangeWeldType) = 3.0f;
  job.st.inpval(Inpval::kFlangeWeldLeg) = 0.625f;
  job.st.cmptab(1, Cmptab::kWeldShellThickness) = 0.75f;
  job.st.cmptab(1, Cmptab::kWeldShellDeduction) = 0.125f;
  b = 0.25f;
  WELDDEF(leg, 0.5f, 0.2f, a, b, c, flag);
  EXPECT_EQ(leg, 0.625f);
  EXPECT_EQ(a, 1.0f);  // 2 x 0.625 - 0.25
  EXPECT_EQ(job.st.cmptab(9, Cmptab::kFlangeWeldLeg), 0.625f);
}

}  // namespace
}  // namespace durno
