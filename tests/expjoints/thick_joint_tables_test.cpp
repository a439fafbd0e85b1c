// The spring-rate charts of the thick joint and its fatigue curve.
#include <gtest/gtest.h>

#include <cmath>

#include "expjoints/thick_joint_tables.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/jobctl.hpp"

namespace durno {
namespace {

TEST(ThickJointCharts, LookupsFlagsAndOffChartValues) {
  ScopedEngineState scoped;
  EngineState& st = engine();
  enum Which { kA, kB };
  struct Case {
    Which chart;
    Real x, y, previous, factor, flag;
  } cases[] = {
      // Nodes return their values, also at the upper corners.
      {kA, 3.5f, 0.4f, 0, 1.580f, 0},
      {kA, 8.0f, 0.5f, 0, 3.000f, 0},
      {kB, 8.0f, 1.0f, 0, 1.990f, 0},
      {kA, 1.5f, 0.05f, 0, 1.150f, 0},
      // Interior, chart A: at X = 3 along Y 1.41 - 0.03 x 0.02/0.05 = 1.398, at X = 3.5 1.45;
      // 1.45 - 0.3 x 0.052/0.5 = 1.4188. Chart B: 1.168 and 1.195, so 1.195 - 0.3 x 0.027/0.5.
      {kA, 3.2f, 0.27f, 0, 1.4188f, 0},
      {kB, 3.2f, 0.27f, 0, 1.1788f, 0},
      // Beyond X = 8 the upper value, below X = 1.5 the value 1, both flagged.
      {kA, 10.0f, 0.3f, 0, 3.0f, 1},
      {kB, 10.0f, 0.3f, 0, 2.0f, 1},
      {kA, 1.0f, 0.3f, 2.5f, 1.0f, 1},
      {kB, 1.2f, 0.5f, 1.5f, 1.0f, 1},
      // Chart B below its first ordinate keeps the previous factor, limited to 1-2; the flag
      // window starts at 0.05, so no flag.
      {kB, 3.0f, 0.05f, 1.5f, 1.5f, 0},
      {kB, 3.0f, 0.05f, 0.0f, 1.0f, 0},
      {kB, 3.0f, 0.05f, 2.5f, 2.0f, 0},
      // Chart A above its last ordinate but inside the flag window: previous value, no flag.
      {kA, 3.0f, 0.7f, 1.7f, 1.7f, 0},
      // Beyond both ends: previous value, flagged.
      {kA, 9.0f, 1.5f, 2.2f, 2.2f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.chart == kA ? "A" : "B") << " at " << c.x << ", " << c.y);
    const I64 column = c.chart == kA ? Cmptab::kThickJointChartAOffChart : Cmptab::kThickJointChartBOffChart;
    st.cmptab(Component::kExpansionJoint, column) = 0.5f;  // overwritten on every lookup
    Real factor = c.previous;
    (c.chart == kA ? EXJCHRA : EXJCHRB)(c.x, c.y, factor);
    EXPECT_NEAR(factor, c.factor, 1e-4);
    EXPECT_EQ(st.cmptab(Component::kExpansionJoint, column), c.flag);
  }
}

TEST(ThickJointFatigue, CyclesByGroupAndUnits) {
  ScopedEngineState scoped;
  EngineState& st = engine();
  struct Case {
    Real units, stress, modulus, K;
    I64 group;
    double cycles;
  } cases[] = {
      // x = 14 000; 12.26 exp((ln 14 000 - 15.18)^2 / 2.317) = 12.26 exp(14.084) = 1.0875e7.
      {1, 14000, 3.0e7f, 1, 1, 1.08751e7},
      // x = 71 982 x 3.0e7 / 2.83e7 = 76 306.8; (11.2426 - 15.18)^2 / 2.317 = 6.6912: 9874.
      {1, 71982, 28.3e6f, 1, 1, 9874.3},
      {1, 69445, 28.3e6f, 1, 1, 11161.2},
      {1, 75235, 28.3e6f, 1, 1, 8504.1},
      // K = 2 doubles x: (ln 28 000 - 15.18)^2 / 2.317 = 10.5286, 12.26 e^10.5286 = 459 974.
      {1, 14000, 3.0e7f, 2, 1, 459974},
      // The SI constants on the same stress: x = 96.53 x 207 000 / 206 843 = 96.603;
      // (4.57063 - 10.203)^2 / 2.317 = 13.6917: 1.0833e7.
      {2, 96.53f, 206843, 1, 1, 1.08328e7},
      // Group above 2: (ln 20 000 - 14.12)^2 / 1.023 = 17.3797, 47.11 e^17.3797 = 1.6628e9.
      {1, 20000, 28.3e6f, 1, 3, 1.66275e9},
      // Past the bottom of the curve (x above e^15.18) the count stays at b.
      {1, 5.0e6f, 3.0e7f, 1, 1, 12.26},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stress << " group " << c.group);
    st.jobctl(Jobctl::kUnitSystem) = c.units;
    Real n = 0, low = -1, high = -1;
    EXJFATG(c.stress, c.modulus, n, c.group, c.K, low, high, 500.0f);
    EXPECT_NEAR(n, c.cycles, c.cycles * 3e-4);
    // Both class outputs are cleared; only the material's group receives N.
    EXPECT_EQ(c.group <= 2 ? low : high, n);
    EXPECT_EQ(c.group <= 2 ? high : low, 0.0f);
  }

  // A stress of 0 gives a finite, unbounded count for the caller to limit; no modulus gives
  // no life.
  st.jobctl(Jobctl::kUnitSystem) = 1;
  Real n = 0, low = 0, high = 0;
  EXJFATG(0.0f, 3.0e7f, n, 1, 1, low, high, 70);
  EXPECT_TRUE(std::isfinite(n));
  EXPECT_GE(n, 1.0e6f);
  EXPECT_EQ(std::fmin(n, 1.0e6f), 1.0e6f);
  EXJFATG(14000.0f, 0.0f, n, 1, 1, low, high, 70);
  EXPECT_EQ(n, 0.0f);
  EXPECT_EQ(low, 0.0f);
  EXPECT_FALSE(st.traceLog.empty());
}

}  // namespace
}  // namespace durno
