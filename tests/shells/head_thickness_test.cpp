// Head and closure thickness by part type against hand-worked values of the Code's equations,
// the second pressure, the rating mode, the flat-head data and the forming allowance.
#include <gtest/gtest.h>

#include <string>

#include "frame/layout/cmptab.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "shells/head_thickness.hpp"
#include "shells_test_job.hpp"

namespace durno {
namespace {

using test::near;
using test::ShellsJob;
using test::Units;

constexpr Real kUnset = -7.0f;  // what the caller left in the outputs

// The head-thickness call with the inputs a case needs and every output captured.
struct Head {
  Real P = 150, Do = 0, D = 0, S = 17500, E = 1, c = 0.125f, shape = 0, K = 0, type = 0, c2 = 0;
  Real L = 0, Lo = 0, c3 = 0, P2 = 0;
  Real t = kUnset, FA = kUnset, t2 = kUnset;
  Head& run() {
    K_SEMITK(P, Do, D, S, E, c, shape, K, type, c2, 0, L, Lo, 0, t, 0, 0, 0, 0, 0, FA, c3, P2, t2);
    return *this;
  }
};

Head head(Real type) {
  Head h;
  h.type = type;
  return h;
}

TEST(HeadThickness, DivisionOneFormsAgainstHandValues) {
  ShellsJob job;
  struct Case {
    const char* what;
    Head in;
    double t;
  };
  auto with = [](Real type, auto set) {
    Head h = head(type);
    set(h);
    return h;
  };
  const Case cases[] = {
      // App 1-4(c), 2:1 head (K = 1): t = P D K / (2 S E - 0.2 P) + c = 5437.5 / 34970 + 0.125 = 0.280490
      {"ellipsoidal inside", with(2, [](Head& h) { h.D = 36.25f; h.shape = 2; }), 0.28049042},
      // t = P Do K / (2 S E + 2 P (K - 0.1)) + c = 5475 / (35000 + 270) + 0.125 = 0.280231
      {"ellipsoidal outside", with(2, [](Head& h) { h.Do = 36.5f; h.D = 36.25f; h.shape = 2; }), 0.28023107},
      // D/2h = 2.5: K = (2 + 6.25)/6 = 1.375; t = 150*36.25*1.375 / 34970 + 0.125 = 0.338799
      {"ellipsoidal D/2h 2.5", with(2, [](Head& h) { h.D = 36.25f; h.shape = 2.5f; }), 0.33879933},
      // App 1-4(d): t = P L M / (2 S E - 0.2 P) + c = 150*37.125*1.73842 / 34970 + 0.125 = 0.401832
      {"torispherical inside", with(3, [](Head& h) { h.D = 36.25f; h.shape = 1.73842f; h.L = 37.125f; }), 0.40183232},
      // t = P Lo M / (2 S E + P (M - 0.2)) + c = 9778.61 / (35000 + 230.763) + 0.125 = 0.402559
      {"torispherical outside",
       with(3, [](Head& h) { h.Do = 36.5f; h.shape = 1.73842f; h.L = 37.125f; h.Lo = 37.5f; }), 0.40255892},
      // App 1-6: t = 5 P L / (6 S) + c = 5*150*36 / 105000 + 0.125 = 0.382143 (E not used)
      {"dished cover", with(5, [](Head& h) { h.L = 36; h.E = 0.5f; }), 0.38214286},
      // UG-32(g): t = P D / (2 cos a (S E - 0.6 P)) + c = 5437.5 / (2*0.8660254*17410) + 0.125 = 0.305318
      {"cone inside", with(6, [](Head& h) { h.D = 36.25f; h.shape = 30; }), 0.30531833},
      // App 1-4(e): t = P Do / (2 cos a (S E + 0.4 P)) + c = 5493.75 / (2*0.8660254*17560) + 0.125 = 0.305627
      {"cone outside", with(6, [](Head& h) { h.Do = 36.625f; h.shape = 30; }), 0.30562745},
      // UG-27(d): t = P (D/2) / (2 S E - 0.2 P) + c = 2718.75 / 34970 + 0.125 = 0.202745
      {"hemisphere inside", with(7, [](Head& h) { h.D = 36.25f; }), 0.20274521},
      // App 1-1(a)(2): t = P (Do/2) / (2 S E + 0.8 P) + c = 2737.5 / 35120 + 0.125 = 0.202947
      {"hemisphere outside", with(7, [](Head& h) { h.Do = 36.5f; }), 0.20294704},
      // The three allowances add: the hemisphere with c = 0.1, c2 = 0.02, c3 = 0.005.
      {"allowances add", with(7, [](Head& h) { h.D = 36.25f; h.c = 0.1f; h.c2 = 0.02f; h.c3 = 0.005f; }),
       0.20274521},
  };
  for (const auto& c : cases) {
    Head h = c.in;
    h.run();
    EXPECT_TRUE(near(h.t, c.t)) << c.what;
  }
}

TEST(HeadThickness, SecondPressureIsDesignedToo) {
  ShellsJob job;
  Head e = head(2);
  e.D = 36.25f;
  e.shape = 2;
  e.P2 = 15;
  e.run();
  // 15 * 36.25 / (35000 - 3) + 0.125 = 0.140537
  EXPECT_TRUE(near(e.t2, 0.14053705));
  Head cone = head(6);
  cone.D = 36.25f;
  cone.shape = 30;
  cone.run();  // P2 = 0: only the allowances
  EXPECT_TRUE(near(cone.t2, 0.125));
}

TEST(HeadThickness, EllipsoidalFactorK) {
  ShellsJob job;
  struct Case {
    Real shape, kIn;
    double kOut;
  };
  const Case cases[] = {{2, 0.9f, 1.0}, {0, 0, 1.0}, {0, 0.9f, 0.9}, {0, -2, 1.0}, {2.5f, 0, 1.375}};
  for (const auto& c : cases) {
    Head h = head(2);
    h.D = 36.25f;
    h.shape = c.shape;
    h.K = c.kIn;
    h.run();
    EXPECT_TRUE(near(h.K, c.kOut)) << c.shape << " " << c.kIn;
  }
}

TEST(HeadThickness, TorisphericalRatingMode) {
  ShellsJob job;
  Head h = head(-3);
  h.P = 0.375f;  // the thickness whose rating is wanted
  h.D = 36.25f;
  h.shape = 1.73842f;
  h.L = 37.125f;
  h.Lo = 40;
  h.run();
  // 2 S E t / (M L + 0.2 t) = 13125 / (1.73842*37.125 + 0.075) = 203.130
  EXPECT_TRUE(near(h.t, 203.12984791));
  EXPECT_EQ(h.t2, kUnset);
  EXPECT_EQ(h.FA, kUnset);
  h.Do = 36.5f;
  h.run();
  // 2 S E t / (M Lo - t (M - 0.2)) = 13125 / (69.5368 - 0.576908) = 190.328
  EXPECT_TRUE(near(h.t, 190.32802292));
}

TEST(HeadThickness, TypesWithoutAFormulaLeaveTheOutputs) {
  ShellsJob job;
  for (Real type : {0.0f, 1.0f, 8.0f, 3.5f, -1.0f}) {
    Head h = head(type);
    h.D = 36.25f;
    h.shape = 30;
    h.run();
    EXPECT_EQ(h.t, kUnset) << type;
    EXPECT_EQ(h.t2, kUnset) << type;
    EXPECT_EQ(h.FA, kUnset) << type;
  }
}

TEST(HeadThickness, DivisionTwoConeAndHemisphere) {
  ShellsJob job;
  job.divisionTwo();
  // Cone: t = D / (2 cos a) (exp(P/SE) - 1) + c = 36.25 / 1.7320508 * 0.00860827 + 0.125 = 0.305162
  Head cone = head(6);
  cone.D = 36.25f;
  cone.shape = 30;
  cone.P2 = 15;
  cone.run();
  EXPECT_TRUE(near(cone.t, 0.30516200));
  EXPECT_EQ(cone.t2, kUnset);  // no thickness for the second pressure
  // Hemisphere: t = (D/2) (exp(0.5 P/SE) - 1) + c = 18.125 * 0.00429491 + 0.125 = 0.202845
  Head hemi = head(7);
  hemi.D = 36.25f;
  hemi.P2 = 15;
  hemi.run();
  EXPECT_TRUE(near(hemi.t, 0.20284526));
  EXPECT_EQ(hemi.t2, kUnset);
  // Outside search on Do = 36.5: trial 0.1875 gives 18.0625*0.00429491 + 0.125 = 0.202577 > 0.1875;
  // trial 0.25 gives 18.0*0.00429491 + 0.125 = 0.202308 <= 0.25, stop.
  hemi.Do = 36.5f;
  hemi.run();
  EXPECT_TRUE(near(hemi.t, 0.20230840));
  // Cone on Do = 36.625: t = (18.3125 - trial) * 0.00860827 / cos a + 0.125; trial 0.3125 gives 0.303919.
  cone.D = 0;
  cone.Do = 36.625f;
  cone.run();
  EXPECT_TRUE(near(cone.t, 0.30391950));
  // The ellipsoidal head keeps its Division 1 form.
  Head e = head(2);
  e.D = 36.25f;
  e.shape = 2;
  e.run();
  EXPECT_TRUE(near(e.t, 0.28049042));
}

// UG-34 with C = 0.33, P = 150, S = 17500, E = 1, c = 0.125: sqrt(C P / S E) = 0.0531843.
TEST(FlatHead, CorrodedSpanCountsTheAllowanceOnce) {
  ShellsJob job;
  job.component(0);
  Head h = head(4);
  h.D = 24.25f;  // the corroded span ID 24 + 2c, as the head design passes it
  h.shape = 0.33f;
  h.P2 = 15;
  h.run();
  // t = d sqrt(C P / S E) + c = 24.25 * 0.0531843 + 0.125 = 1.414720 (not 24.5 * ... = 1.428016)
  EXPECT_TRUE(near(h.t, 1.41471965));
  EXPECT_EQ(h.Do, 24.25f);  // the diameter used comes back
  // Second pressure: 24.25 * sqrt(0.33 * 15 / 17500) + 0.125 = 0.532845
  EXPECT_TRUE(near(h.t2, 0.53284516));
  EXPECT_EQ(h.FA, kUnset);  // flat heads get no forming allowance
}

TEST(FlatHead, HeadComponentData) {
  struct Case {
    const char* what;
    Real component;
    Real z5, h8, zod5, zdimh3, zdimh2;
    Real D;
    double t, d;
  };
  const Case cases[] = {
      // Z capped at 2.5 and h = 1.2: 1.2 * 24.25 * sqrt(2.5 * 0.33 * 150 / 17500) + 0.125 = 2.572071
      {"Z cap and multiplier", 5, 3.0f, 1.2f, 0, 0, 0, 24.25f, 2.57207099, 24.25},
      // Z = 0.85 is no UG-34 factor (Z >= 1 since d <= D): the circular Z = 1, t = 1.414720,
      // not 24.25 * sqrt(0.85 * 0.33 * 150 / 17500) + 0.125 = 1.314063.
      {"Z below 1", 5, 0.85f, 0, 0, 0, 0, 24.25f, 1.41471965, 24.25},
      // An entered diameter larger than the span: d = 26 + 2c = 26.25, t = 26.25 * 0.0531843 + 0.125
      {"entered diameter wins", 5, 0, 0, 26, 0, 0, 24.25f, 1.52108829, 26.25},
      // No diameter: the closed shell's inside diameter 30 + 2c = 30.25 -> 1.733826
      {"shell inside diameter", 6, 0, 0, 0, 30, 0, 0, 1.73382555, 30.25},
      // Component 9 is no head: the table data of heads 5-7 are not used.
      {"other component", 9, 3.0f, 1.2f, 26, 30, 30, 24.25f, 1.41471965, 24.25},
  };
  for (const auto& c : cases) {
    ShellsJob job;
    job.component(c.component);
    job.st.cmptab(5, Cmptab::kFlatHeadFactor) = c.z5;
    job.st.cmptab(8, Cmptab::kFlatHeadMultiplier) = c.h8;
    job.st.cmptab(5, Cmptab::kOutsideDiameter) = c.zod5;
    job.st.cmptab(3, Cmptab::kInsideDiameter) = c.zdimh3;
    job.st.cmptab(2, Cmptab::kInsideDiameter) = c.zdimh2;
    Head h = head(4);
    h.D = c.D;
    h.shape = 0.33f;
    h.run();
    EXPECT_TRUE(near(h.t, c.t)) << c.what;
    EXPECT_TRUE(near(h.Do, c.d)) << c.what;
  }
}

TEST(HeadThickness, TraceLinesAndRoutineTag) {
  ShellsJob job;
  job.component(5);
  job.trace("SEMI", {4, 20});
  job.st.trcwrd[20].assign("SEMI");  // word 21: not searched
  job.st.rtntag.assign("BCOV");
  Head h = head(7);
  h.D = 36.25f;
  h.run();
  EXPECT_EQ(job.st.rtntag, "BCOV");
  const std::vector<std::string> once = {
      "0+++ Enter K_SEMITK +++ Component   5.",
      "     150.0000      0.0000     36.2500  17500.0000      1.0000",
      "       0.1250      0.0000      0.0000      7.0000      0.0000",
      "       0.0000      0.0000      0.0000      0.0000     -7.0000",
      "       0.0000      0.0000      0.0000      0.0000      0.0000",
      "      -7.0000",
  };
  std::vector<std::string> expected = once;
  expected.insert(expected.end(), once.begin(), once.end());
  EXPECT_EQ(job.traceLog(), expected);
}

// Forming allowance: the general percentage and the floor of the standard labels (N_STDLAB words
// 73 and 72).
TEST(FormingAllowance, GeneralPercentageAndFloor) {
  struct Case {
    const char* what;
    Real percent, floor, t;
    double fa;
  };
  const Case cases[] = {
      {"floor governs", 10, 0.125f, 0.5f, 0.125},     // 10 % of 0.5 = 0.05 < 0.125
      {"percentage governs", 10, 0.125f, 2, 0.2},     // 10 % of 2 = 0.2
      {"floor alone", 0, 0.125f, 3, 0.125},
      {"percentage alone", 5, 0, 0.4f, 0.02},
      {"none", 0, 0, 1, 0.0},
  };
  for (const auto& c : cases) {
    ShellsJob job;
    job.component(0);
    job.st.jobctl(Jobctl::kFormingPercent) = c.percent;
    job.st.jobctl(Jobctl::kMinimumFormingAllowance) = c.floor;
    Real fa = kUnset;
    THINALW(c.t, fa);
    EXPECT_TRUE(near(fa, c.fa)) << c.what;
  }
}

TEST(FormingAllowance, FloorInTheStandardDataUnit) {
  ShellsJob job(Units::SI);
  job.component(0);
  job.st.jobctl(Jobctl::kMinimumFormingAllowance) = 0.125f;  // inches in the standard data; word 31 = 25.4
  Real fa = 0;
  THINALW(10, fa);
  EXPECT_TRUE(near(fa, 3.175));
}

TEST(FormingAllowance, HeadComponentsOwnValues) {
  struct Case {
    const char* what;
    Real component, type;
    Real thinning, entered;
    Real t;
    double fa;
  };
  const Case cases[] = {
      // t / (1 - p/100) - t = 0.9 / 0.9 - 0.9 = 0.1
      {"thinning percentage", 5, 2, 10, 0, 0.9f, 0.1},
      {"entered allowance wins", 5, 2, 10, 0.2f, 0.9f, 0.2},
      {"torispherical head 6", 6, 3, 20, 0, 0.8f, 0.2},  // 0.8 / 0.8 - 0.8
      {"hemisphere 7 entered", 7, 7, 0, 0.0625f, 0.5f, 0.0625},
      // A flat head (type 4) uses only the general rule: 10 % of 0.9, floor 0.
      {"flat head 5", 5, 4, 10, 0.2f, 0.9f, 0.09},
  };
  for (const auto& c : cases) {
    ShellsJob job;
    job.component(c.component);
    job.st.jobctl(Jobctl::kFormingPercent) = 10;
    const I64 n = static_cast<I64>(c.component);
    job.st.cmptab(n, Cmptab::kPartType) = c.type;
    const std::size_t head = static_cast<std::size_t>(n - 5);
    job.st.inpval(Inpval::kThinningPercentHead5 + head) = c.thinning;
    job.st.inpval(Inpval::kFormingAllowanceHead5 + Inpval::kHeadItemStride * head) = c.entered;
    Real fa = kUnset;
    THINALW(c.t, fa);
    EXPECT_TRUE(near(fa, c.fa)) << c.what;
    EXPECT_EQ(job.st.cmptab(n, Cmptab::kFormingAllowance), fa) << c.what;  // recorded for the head
  }
}

TEST(FormingAllowance, OtherComponentsAndRefusedPercentage) {
  ShellsJob job;
  job.st.jobctl(Jobctl::kFormingPercent) = 10;
  // Component 2 with the head items set: only the general rule, nothing recorded.
  job.component(2);
  job.st.cmptab(2, Cmptab::kPartType) = 2;
  job.st.inpval(Inpval::kThinningPercentHead5) = 50;
  Real fa = 0;
  THINALW(1, fa);
  EXPECT_TRUE(near(fa, 0.1));
  EXPECT_EQ(job.st.cmptab(2, Cmptab::kFormingAllowance), 0.0f);
  // A thinning of 100 % or more is refused with a trace line; the general rule stands.
  job.component(5);
  job.st.cmptab(5, Cmptab::kPartType) = 2;
  job.st.inpval(Inpval::kThinningPercentHead5) = 100;
  THINALW(1, fa);
  EXPECT_TRUE(near(fa, 0.1));
  ASSERT_EQ(job.traceLog().size(), 1u);
  EXPECT_NE(job.traceLog()[0].find("THINALW"), std::string::npos);
}

TEST(FormingAllowance, FormedHeadsGetItFromTheThicknessService) {
  ShellsJob job;
  job.component(5);
  job.st.cmptab(5, Cmptab::kPartType) = 2;
  job.st.jobctl(Jobctl::kFormingPercent) = 10;
  Head h = head(2);
  h.D = 36.25f;
  h.shape = 2;
  h.run();
  // FA = 10 % of the required thickness 0.280490, which itself carries no allowance for forming.
  EXPECT_TRUE(near(h.t, 0.28049042));
  EXPECT_TRUE(near(h.FA, 0.028049042));
  EXPECT_EQ(job.st.cmptab(5, Cmptab::kFormingAllowance), h.FA);
  for (Real type : {3.0f, 5.0f, 7.0f}) {
    Head f = head(type);
    f.D = 36.25f;
    f.L = 36;
    f.shape = 1.77f;
    f.run();
    EXPECT_TRUE(near(f.FA, 0.1 * f.t)) << type;
  }
  Head cone = head(6);
  cone.D = 36.25f;
  cone.shape = 30;
  cone.run();
  EXPECT_EQ(cone.FA, kUnset);
}

}  // namespace
}  // namespace durno
