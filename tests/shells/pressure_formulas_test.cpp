// Cylinder thickness and the pressure ratings of every part type, against hand-worked values of
// the Code's equations, and the rating routine's trace.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "frame/layout/jobctl.hpp"
#include "shells/pressure_formulas.hpp"
#include "shells_test_job.hpp"

namespace durno {
namespace {

using test::near;
using test::ShellsJob;
using test::Units;

struct CylCase {
  const char* what;
  Real P, Ro, R, S, E, c1, c2;
  double expected;
};

TEST(CylinderThickness, DivisionOneFormsAgainstHandValues) {
  ShellsJob job;
  const CylCase cases[] = {
      // UG-27(c)(1): t = P R / (S E - 0.6 P) + c = 150 * 18.125 / (14875 - 90) + 0.125 = 0.308886
      {"inside radius", 150, 0, 18.125f, 17500, 0.85f, 0.125f, 0, 0.30888569},
      // App 1-1(a)(1): t = P Ro / (S E + 0.4 P) + c = 1800 / 17560 + 0.125 = 0.227506
      {"outside radius", 150, 12, 0, 17500, 1, 0.125f, 0, 0.22750569},
      // Both radii: the inside form stands, 9.5 * 100 / (20000 - 60) = 0.0476429 (outside 0.04990)
      {"both radii, inside wins", 100, 10, 9.5f, 20000, 1, 0, 0, 0.04764293},
      // Both allowances add: 2718.75 / 17410 + 0.1 + 0.025 = 0.281160
      {"two allowances", 150, 0, 18.125f, 17500, 1, 0.1f, 0.025f, 0.28116025},
      {"S = 0 gives 0", 150, 0, 18.125f, 0, 1, 0.125f, 0, 0.0},
      {"no radius gives 0", 150, 0, 0, 17500, 1, 0.125f, 0, 0.0},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(near(CYLTHK(c.P, c.Ro, c.R, c.S, c.E, c.c1, c.c2), c.expected)) << c.what;
  }
}

TEST(CylinderThickness, DivisionTwoExponentialForms) {
  ShellsJob job;
  job.divisionTwo();
  // Inside radius: t = R (exp(P/SE) - 1) = 9.5 * (exp(0.005) - 1) = 0.0476189
  EXPECT_TRUE(near(CYLTHK(100, 10, 9.5f, 20000, 1, 0, 0), 0.04761895));
  // Outside radius only: the first pass (trial 0.0625, inside radius 9.9375) already stops:
  // t = 9.9375 * 0.00501252 = 0.0498119; the computed t is returned, not the trial thickness.
  EXPECT_TRUE(near(CYLTHK(100, 10, 0, 20000, 1, 0, 0), 0.04981193));
  // A thick case that needs 16 passes: P/SE = 0.1, growth = exp(0.1) - 1 = 0.1051709.
  // Trial 0.9375: t = 9.0625 * 0.1051709 = 0.953111 > 0.9375, go on; trial 1.0:
  // t = 9.0 * 0.1051709 = 0.946538 <= 1.0, stop. Result 0.946538.
  EXPECT_TRUE(near(CYLTHK(2000, 10, 0, 20000, 1, 0, 0), 0.94653826));
  EXPECT_EQ(CYLTHK(2000, 10, 0, 0, 1, 0, 0), 0.0f);  // S = 0 still gives 0
  EXPECT_TRUE(job.traceLog().empty());
}

TEST(CylinderThickness, DivisionTwoSearchStepsByTheJobIncrement) {
  ShellsJob job(Units::SI);
  job.divisionTwo();
  // Ro = 500 mm, P = 1 MPa, S = 138 MPa, c = 3 mm: growth = exp(1/138) - 1 = 0.00727270.
  // Step 1 mm: trial 6: t = 494 * 0.0072727 + 3 = 6.5927 > 6; trial 7: t = 493 * 0.0072727 + 3
  // = 6.585439 <= 7, stop.
  EXPECT_TRUE(near(CYLTHK(1, 500, 0, 138, 1, 3, 0), 6.5854388));
}

TEST(CylinderThickness, SearchWithoutAStepEndsWithATraceLine) {
  ShellsJob job;
  job.divisionTwo();
  job.st.jobctl(Jobctl::kThicknessIncrement) = 0.0f;  // no thickness step: the search cannot advance
  const Real t = CYLTHK(100, 10, 0, 20000, 1, 0, 0);
  // It ends at its bound with the pass on the full outside radius: 10 * 0.00501252.
  EXPECT_TRUE(near(t, 0.05012521));
  ASSERT_EQ(job.traceLog().size(), 1u);
  EXPECT_NE(job.traceLog()[0].find("CYLTHK"), std::string::npos);
}

// The formulas take their denominators as they come: at P = S E / 0.6 the inside form divides by
// 0 and beyond it turns negative. Nothing traps; holding P within a formula's range is the
// caller's part.
TEST(CylinderThickness, PressureBeyondTheFormulaRange) {
  ShellsJob job;
  const Real atLimit = CYLTHK(1000, 0, 10, 600, 1, 0, 0);  // S E - 0.6 P = 0
  EXPECT_TRUE(std::isinf(atLimit));
  EXPECT_LT(CYLTHK(2000, 0, 10, 600, 1, 0, 0), 0.0f);  // 20000 / (600 - 1200) = -33.3
  Real p = 0;
  MAWPCO(1, 17500, 1, 0.5f, 0, 0.5f, 0, 0, 0, 0, 0, 0, p);  // Do/2 - 0.4 t = 0.05: no trap
  EXPECT_TRUE(near(p, 175000.0));
}

TEST(CylinderThickness, LongitudinalStress) {
  ShellsJob job;
  // UG-27(c)(2): t = P R / (2 S E + 0.4 P) + c = 2718.75 / (29750 + 60) + 0.125 = 0.216203
  EXPECT_TRUE(near(CYLTHL(150, 18.125f, 17500, 0.85f, 0.125f, 0), 0.21620262));
  EXPECT_TRUE(near(CYLTHL(150, 18.125f, 17500, 0.85f, 0.1f, 0.025f), 0.21620262));
  EXPECT_EQ(CYLTHL(150, 0, 17500, 1, 0.125f, 0), 0.0f);
  EXPECT_EQ(CYLTHL(150, -3, 17500, 1, 0.125f, 0), 0.0f);
  job.divisionTwo();  // no Division 2 form
  EXPECT_TRUE(near(CYLTHL(150, 18.125f, 17500, 0.85f, 0.125f, 0), 0.21620262));
}

struct RatingCase {
  const char* what;
  Real type, S, E, t, K, od, id, hvau, xrdo, xrdz, M;
  double expected;
};

TEST(PressureRating, EveryPartTypeAgainstHandValues) {
  ShellsJob job;
  const RatingCase cases[] = {
      // Cylinder, UG-27(c)(1): S E t / (D/2 + 0.6 t) = 17500*0.85*0.1875 / (18.125 + 0.1125) = 152.930
      {"cylinder inside", 1, 17500, 0.85f, 0.1875f, 0, 0, 36.25f, 0, 0, 0, 0, 152.93008910},
      {"type 0 is a cylinder", 0, 17500, 0.85f, 0.1875f, 0, 0, 36.25f, 0, 0, 0, 0, 152.93008910},
      // Cylinder, App 1-1(a)(1): S E t / (Do/2 - 0.4 t) = 2187.5 / (12 - 0.05) = 183.054
      {"cylinder outside", 1, 17500, 1, 0.125f, 0, 24, 0, 0, 0, 0, 0, 183.05439331},
      {"cylinder both: inside stands", 1, 17500, 0.85f, 0.1875f, 0, 24, 36.25f, 0, 0, 0, 0, 152.93008910},
      // Ellipsoidal, App 1-4(c): 2 S E t / (K D + 0.2 t) = 6562.5 / (36.25 + 0.0375) = 180.847
      {"ellipsoidal inside", 2, 17500, 1, 0.1875f, 1, 0, 36.25f, 0, 0, 0, 0, 180.84739924},
      // 2 S E t / (K Do - 2 t (K - 0.1)) = 6562.5 / (36.5 - 0.3375) = 181.473
      {"ellipsoidal outside", 2, 17500, 1, 0.1875f, 1, 36.5f, 0, 0, 0, 0, 0, 181.47251988},
      // Torispherical, App 1-4(d): 2 S E t / (M L + 0.2 t) = 13125 / (1.75*37.125 + 0.075) = 201.787
      {"torispherical inside", 3, 17500, 1, 0.375f, 0, 0, 36.25f, 0, 0, 37.125f, 1.75f, 201.78725858},
      // 2 S E t / (M Lo - t (M - 0.2)) = 13125 / (70 - 0.58125) = 189.070
      {"torispherical outside", 3, 17500, 1, 0.375f, 0, 36.5f, 0, 0, 40, 0, 1.75f, 189.06995588},
      // Flat, UG-34 solved for P: (t/d)^2 S E / C = (1.3125/24.25)^2 * 17500 / 0.33 = 155.346
      {"flat inside", 4, 17500, 1, 1.3125f, 0, 0, 24.25f, 0.33f, 0, 0, 0, 155.34570382},
      {"flat outside", 4, 17500, 1, 1.3125f, 0, 30, 0, 0.33f, 0, 0, 0, 101.50331439},
      // Dished cover, App 1-6: 6 S t / (5 L) = 6*17500*0.257143 / 180 = 150.000, no diameter, no E
      {"dished cover, no diameters", 5, 17500, 0.5f, 0.257143f, 0, 0, 0, 0, 0, 36, 0, 150.00008333},
      // Cone, UG-32(g): 2 S E t cos a / (D + 1.2 t cos a), a = 30/57.29578 rad: 155.942
      {"cone inside", 6, 17500, 1, 0.1875f, 0, 0, 36.25f, 30, 0, 0, 0, 155.94222052},
      // App 1-4(e): 2 S E t cos a / (Do - 0.8 t cos a) = 5683.29 / (36.625 - 0.129904) = 155.728
      {"cone outside", 6, 17500, 1, 0.1875f, 0, 36.625f, 0, 30, 0, 0, 0, 155.72754480},
      // Hemisphere, UG-27(d): 2 S E t / (D/2 + 0.2 t) = 4375 / (18.125 + 0.025) = 241.047
      {"hemisphere inside", 7, 17500, 1, 0.125f, 0, 0, 36.25f, 0, 0, 0, 0, 241.04683196},
      // App 1-1(a)(2): 2 S E t / (Do/2 - 0.8 t) = 4375 / (20 - 0.1) = 219.849
      {"hemisphere outside", 7, 17500, 1, 0.125f, 0, 40, 0, 0, 0, 0, 0, 219.84924623},
  };
  for (const auto& c : cases) {
    Real p = -7.0f;
    MAWPCO(c.type, c.S, c.E, c.t, c.K, c.od, c.id, c.hvau, c.xrdo, c.xrdz, c.M, 0.0f, p);
    EXPECT_TRUE(near(p, c.expected)) << c.what;
  }
}

TEST(PressureRating, NoFormulaLeavesTheRatingAlone) {
  ShellsJob job;
  const Real nan = std::numeric_limits<Real>::quiet_NaN();
  // Type 8, a non-integral type above 1, a type that is not a number, and a head without a diameter.
  const Real types[] = {8.0f, 2.5f, 9.0f, nan};
  for (Real type : types) {
    Real p = -7.0f;
    MAWPCO(type, 17500, 1, 0.25f, 1, 36.5f, 36, 30, 37, 36, 1.7f, 0, p);
    EXPECT_EQ(p, -7.0f) << type;
  }
  for (Real type : {1.0f, 2.0f, 3.0f, 4.0f, 6.0f, 7.0f}) {
    Real p = -7.0f;
    MAWPCO(type, 17500, 1, 0.25f, 1, 0, 0, 30, 37, 36, 1.7f, 0, p);
    EXPECT_EQ(p, -7.0f) << type;
  }
}

TEST(PressureRating, TraceLinesAndRoutineTag) {
  ShellsJob job;
  job.component(5);
  job.trace("MACO", {3, 9});     // twice among words 2-20
  job.st.trcwrd[20].assign("MACO");  // word 21 is outside the words searched
  job.st.rtntag.assign("CALR");
  Real p = 0.0f;
  MAWPCO(1, 17500, 0.85f, 0.1875f, 0, 0, 36.25f, 0, 0, 0, 0, 0.5f, p);
  EXPECT_EQ(job.st.rtntag, "CALR");

  const std::string values1 = " " + std::string("     1.0000 17500.0000     0.8500     0.1875     0.0000     0.0000    36.2500");
  const std::string before2 = "     0.0000     0.0000     0.0000     0.0000     0.5000     0.0000";
  const std::string after2 = "     0.0000     0.0000     0.0000     0.0000     0.5000   152.9301";
  const std::vector<std::string> entry = {
      "0*** ENTER MAWPCO - COMPONENT   5.", " HEADX,STRX,EQQ,ATKCX,VALK,ZOD,SIDX", " HVAU,XRDO,XRDZ,FDM,TOL,ZMAWP",
      values1, " " + before2};
  std::vector<std::string> expected = entry;
  expected.insert(expected.end(), entry.begin(), entry.end());
  expected.push_back("     EXIT  MAWPCO - COMPONENT   5.");
  expected.push_back(values1);
  expected.push_back(" " + after2);
  EXPECT_EQ(job.traceLog(), expected);
  EXPECT_EQ(expected[3].size(), 1u + 7u * 11u);
  EXPECT_EQ(expected[4].size(), 1u + 6u * 11u);
}

TEST(PressureRating, NoTraceWithoutTheSwitch) {
  ShellsJob job;
  job.trace("MACO", {2});
  job.st.trcwrd[0].assign("TRAX");  // tracing is off unless word 1 is "TRAC"
  Real p = 0.0f;
  MAWPCO(1, 17500, 1, 0.25f, 0, 0, 36, 0, 0, 0, 0, 0, p);
  EXPECT_TRUE(job.traceLog().empty());
  job.st.trcwrd[0].assign("TRAC");
  job.st.trcwrd[1].assign("MAWP");  // another routine's tag
  MAWPCO(1, 17500, 1, 0.25f, 0, 0, 36, 0, 0, 0, 0, 0, p);
  EXPECT_TRUE(job.traceLog().empty());
}

}  // namespace
}  // namespace durno
