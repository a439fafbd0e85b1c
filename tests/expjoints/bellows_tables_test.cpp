// The bellows lookups: temperature limit of the material, Cp/Cf/Cd, B1/B2/B3, fatigue curve.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "expjoints/bellows_evaluation.hpp"
#include "expjoints/bellows_record.hpp"
#include "expjoints/bellows_tables.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/jobctl.hpp"
#include "materials/prop.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

// PROP answers the description of the materials of a map, and nothing for any other number.
struct DescriptionFixture {
  ScopedEngineState scoped;
  std::map<int, std::string> descriptions;
  DescriptionFixture() {
    setPropFixture([this](I64 code, Real material, Real&, Real, Real) {
      ASSERT_EQ(code, static_cast<I64>(PropertyCode::kDescription));
      auto it = descriptions.find(static_cast<int>(material));
      if (it != descriptions.end()) engine().matprop.description.assign(it->second);
    });
  }
  ~DescriptionFixture() { setPropFixture(nullptr); }
};

// The nickel-alloy bellows materials of the compiled starter set are listed to 800 F / 425 C.
TEST(BeltlimTest, StarterSetNickelAlloysAreListed) {
  test::TempDir dir;
  test::QuietHost quiet;
  ScopedEngineState scoped;
  EngineState& st = scoped.state();
  test::setRunFolders(st, test::progDir(), dir.str());
  st.jobctl(Jobctl::kComponentNumber) = static_cast<Real>(Component::kExpansionJoint);
  st.jobctl(Jobctl::kDesignCode) = 1.0f;
  st.jobctl(Jobctl::kUnitSystem) = 1.0f;
  st.jobctl(Jobctl::kLengthFactor) = 1.0f;
  for (Real material : {1211.0f, 1212.0f}) {  // SB-163 N08800 tube, SB-443 N06625 plate
    Real f = 0.0f, c = 0.0f;
    BELTLIM(material, f, c);
    EXPECT_EQ(f, 800.0f) << material;
    EXPECT_EQ(c, 425.0f) << material;
  }
}

TEST(BeltlimTest, LimitsByDescription) {
  struct Case {
    const char* description;
    Real limitF, limitC;
  };
  const Case cases[] = {
      {"SB-163 N08800 tube, nickel-iron-chromium alloy", 800.0f, 425.0f},
      {"SB-163 N06022 tube", 0.0f, 0.0f},              // listed specification, grade not in its row
      {"SA-240 Type 304 plate", 800.0f, 425.0f},       // unlisted, starts with SA
      {"SB-171 C70600 plate", 0.0f, 0.0f},             // unlisted, not SA
      {"SA-351 CK3MCuN J94651 casting", 800.0f, 425.0f},  // a J grade matches as a token
      {"SB-163 NICKEL ALLOY N08800", 800.0f, 425.0f},  // NICKEL is no grade
      {"SB-171 MASSIVE PLATE", 0.0f, 0.0f},            // "SA" inside a word only
      {"SF-467 N05500 nut", 800.0f, 425.0f},           // the last row
      {"SB-443 N06625 plate", 800.0f, 425.0f},
      {"SB-564 R20033 forging", 800.0f, 425.0f},       // an R grade
      {"SB-163 N088001 tube", 0.0f, 0.0f},             // six digits are no UNS number
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    DescriptionFixture f;
    f.descriptions[1500] = c.description;
    Real lf = -1.0f, lc = -1.0f;
    BELTLIM(1500.0f, lf, lc);
    EXPECT_EQ(lf, c.limitF);
    EXPECT_EQ(lc, c.limitC);
  }
}

TEST(BeltlimTest, DescriptionIsBlankedBeforeTheLookup) {
  DescriptionFixture f;
  engine().matprop.description.assign("SA-516 Gr 70 plate");  // left by an earlier lookup
  Real lf = -1.0f, lc = -1.0f;
  BELTLIM(9999.0f, lf, lc);  // a number the data do not hold
  EXPECT_EQ(lf, 0.0f);
  EXPECT_EQ(lc, 0.0f);
}

// Polynomial values worked by hand from the rows of family C (Cf) at C1 = 0.5:
//  row C2 0.2: 1.006 + 2.375/2 - 3.977/4 + 8.297/8 - 8.394/16 + 3.194/32 = 1.8115625
//  row C2 0.4: 1.007 + 0.91 - 0.4545 + 0.372625 - 0.151875 + 0.0271875 = 1.7104375
//  first segment slope (1.7104375 - 1.8115625)/0.2 = -0.505625
//  row C2 3.5: 0.998 - 0.948 + 0.45975 - 0.255875 + 0.11575 - 0.02075 = 0.348875
//  row C2 4.0: 1 - 1.0035 + 0.405 - 0.06725 - 0.0163125 + 0.00778125 = 0.32571875
//  last segment slope (0.32571875 - 0.348875)/0.5 = -0.0463125
//  row C2 1.6: 1.001 - 0.247 - 0.46975 + 0.619875 - 0.2855625 + 0.0482188 = 0.6667813
//  row C2 2.0: 1.002 - 0.5305 - 0.17875 + 0.387875 - 0.1885 + 0.0309375 = 0.5230625
TEST(BelcoefTest, InterpolatesAndContinuesTheEndSegments) {
  struct Case {
    Real c2;
    double cf;
  };
  const Case cases[] = {
      {0.2f, 1.8115625},
      {0.1f, 1.8115625 - 0.1 * -0.505625},            // 1.8621
      {4.5f, 0.32571875 + 0.5 * -0.0463125},          // 0.3026
      {1.8f, 0.6667813 + 0.5 * (0.5230625 - 0.6667813)},  // between rows 1.6 and 2.0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.c2);
    Real c1 = 0.5f, c2 = c.c2, cp = 0, cf = 0, cd = 0;
    BELCOEF(c1, cp, cf, cd, c2);
    EXPECT_NEAR(cf, c.cf, 2e-6);
  }
}

TEST(BelcoefTest, CpFamilyChangesAbove0Point3) {
  // At C2 = 0.8 the families differ. Family A row 0.8 at C1 = 0.3:
  //  0.955 - 0.8124 + 0.65511 + 0.383724 - 0.84436 + 0.324 = 0.661074 (a5 0.3^5 x 133.333 = 0.324)
  // Family B row 0.8 at C1 = 0.31:
  //  0.622 + 0.52235 - 0.898247 + 0.549559 - 0.147688 + 0.014655 = 0.662633
  Real c1 = 0.3f, c2 = 0.8f, cp = 0, cf = 0, cd = 0;
  BELCOEF(c1, cp, cf, cd, c2);
  EXPECT_NEAR(cp, 0.661074, 2e-5);
  c1 = 0.31f;
  BELCOEF(c1, cp, cf, cd, c2);
  EXPECT_NEAR(cp, 0.662633, 2e-5);
}

TEST(BeltorcTest, TruncatesAndHoldsTheEnds) {
  struct Case {
    Real c3;
    double b1, b2, b3;
  };
  const Case cases[] = {
      {0.7f, 1.0, 1.0, 1.0},       // below 1: the C3 = 0 values
      {25.0f, 23.3, 2.8, 10.0},    // from 20 on: the C3 = 20 values
      {7.9991f, 5.7 + 1.1 * 0.9991, 1.2 + 0.2 * 0.9991, 3.3 + 0.5 * 0.9991},  // 6.799, 1.400, 3.800
      {1.0f, 1.1, 1.0, 1.1},
      {19.5f, 21.9 + 0.7, 2.7 + 0.05, 9.5 + 0.25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.c3);
    Real c3 = c.c3, b1 = 0, b2 = 0, b3 = 0;
    BELTORC(c3, b1, b2, b3);
    EXPECT_NEAR(b1, c.b1, 1e-5);
    EXPECT_NEAR(b2, c.b2, 1e-5);
    EXPECT_NEAR(b3, c.b3, 1e-5);
  }
}

TEST(BellowsFatigueTest, OneRowPerUnitSystemAndSet) {
  const auto& us = bellowsFatigueConstants(BellowsFatigueSet::kUnreinforced, 1);
  EXPECT_DOUBLE_EQ(us.upperBound, 65000.0);
  EXPECT_DOUBLE_EQ(us.lowerBound, 37300.0);
  const auto& si = bellowsFatigueConstants(BellowsFatigueSet::kUnreinforced, 2);
  EXPECT_DOUBLE_EQ(si.koAbove, 35850.0);
  EXPECT_DOUBLE_EQ(si.soAbove, 264.0);
  const auto& metric = bellowsFatigueConstants(BellowsFatigueSet::kReinforced, 3);
  EXPECT_DOUBLE_EQ(metric.upperBound, 57.8);
  EXPECT_DOUBLE_EQ(metric.koBelow, 5976.0);
  const auto& reinforced = bellowsFatigueConstants(BellowsFatigueSet::kReinforced, 1);
  EXPECT_DOUBLE_EQ(reinforced.soAbove, 48500.0);
}

TEST(BellowsFatigueTest, LowerBoundGivesAMillionAndJustAboveUsesTheLowerRange) {
  ScopedEngineState scoped;
  Words<600> rec;
  EXPECT_DOUBLE_EQ(bellowsAllowableCycles(37300.0, false, 1, rec), 1.0e6);
  // Sf 37 301 < 65 000: Ko 6.7e6, So 30 600; Nalw = (6.7e6 / 6701)^2 = 999 701.5
  const double nalw = bellowsAllowableCycles(37301.0, false, 1, rec);
  EXPECT_NEAR(nalw, 999701.5, 1.0);
  EXPECT_FLOAT_EQ(rec(Bellows::kFatigueKo), 6.7e6f);
  EXPECT_FLOAT_EQ(rec(Bellows::kFatigueSo), 30600.0f);
}

}  // namespace
}  // namespace durno
