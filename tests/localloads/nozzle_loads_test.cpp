// Allowable nozzle loads: the chart reading (table cells, interpolation and extension), the
// calculation on the sample nozzle worked by hand, its load checks, its material rules and the
// refused inputs, and the three report pages.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "frame/engine_state.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "localloads/local_loads.hpp"
#include "localloads/nozzle_load_record.hpp"
#include "material_fake.hpp"
#include "message_checks.hpp"
#include "report_fixture.hpp"

namespace durno {
namespace {

namespace in = nzl::in;
using test::BlockCapture;

struct ChartCase {
  Real beta, gamma;
  double a, b, c;
  double tolerance;  // relative
};

// Corners and a table row: the published values exactly. Between rows: log-log in beta, then
// linear in gamma on the logarithms, e.g. A at beta 0.12, gamma 30 from the cells 265, 2120
// (beta 0.10) and 205, 1530 (0.15): ln A(0.12) = ln 265 + (ln 0.12 - ln 0.10)/(ln 0.15 - ln
// 0.10) (ln 205 - ln 265) at gamma 15, likewise at 50, then (30 - 15)/35 of the way: 568.0.
// The published charts give 557.15, 435.32, 270.27 there (within 2.5 %). Outside the table the
// end brackets extend: beta 0.6 through rows 0.45 and 0.5 and gamma 400 through columns 100
// and 300; beta 0.04 and gamma 4 through the first rows and columns.
TEST(NozzleLoadChartTest, CellsInterpolationAndExtension) {
  const ChartCase cases[] = {
      {0.05f, 5, 49, 18.5, 11.8, 1e-5},
      {0.5f, 300, 900, 25500, 2350, 1e-5},
      {0.25f, 50, 820, 1210, 520, 1e-5},
      {0.12f, 30, 557.15, 435.32, 270.27, 0.025},
      {0.12f, 30, 568.0, 436.7, 275.1, 1e-3},
      {0.6f, 400, 583.1, 65550, 4132, 1e-3},
      {0.04f, 4, 43.56, 14.89, 9.363, 1e-3},
  };
  for (const ChartCase& c : cases) {
    Real beta = c.beta, gamma = c.gamma;
    EXPECT_NEAR(NZLCHRA(beta, gamma), c.a, c.a * c.tolerance) << c.beta << " " << c.gamma;
    EXPECT_NEAR(NZLCHRB(beta, gamma), c.b, c.b * c.tolerance) << c.beta << " " << c.gamma;
    EXPECT_NEAR(NZLCHRC(beta, gamma), c.c, c.c * c.tolerance) << c.beta << " " << c.gamma;
  }
  // A negative argument becomes 0 in the caller's variable.
  Real beta = -0.1f, gamma = -3;
  const Real a = NZLCHRA(beta, gamma);
  EXPECT_EQ(beta, 0.0f);
  EXPECT_EQ(gamma, 0.0f);
  EXPECT_TRUE(std::isfinite(a));
}

// The sample: shell OD 70.7 in, t 0.825, c 0.125: T = 0.7, Rm = (70.7 - 0.7)/2 = 35, ro = 10,
// gamma 50, beta 0.875 x 10/35 = 0.25 (A 820, B 1210, C 520); 100 psi, S 20,000, Sy 38,000.
// sp = 2 x 100 x (35 - 0.35)/0.7 = 9900; Pa = 35^2 (38000 - 9900)/820 = 41,978.66;
// Rm^2 ro Sy / B = 384,710.7; Rm^2 ro (Sy - sp)/C = 661,971.2; Ma = 384,710.7;
// r = Pa/Ma = 0.1091175; with P 10,000: (Pa - P)/r = 293,066; with M1 100,000: Pa - r M1 =
// 31,066.9; with M2 50,000: 36,522.8.
struct NozzleLoads {
  NozzleLoads() {
    EngineState& st = state.state();
    auto& m = materials[1109];
    m.productClass = 51;
    m.designStress = 17500;
    m.yield = 33600;
    in(in::kUnitSystem) = 1;
    in(in::kShellOutsideDiameter) = 70.7f;
    in(in::kWallThickness) = 0.825f;
    in(in::kCorrosionAllowance) = 0.125f;
    in(in::kNozzleOutsideDiameter) = 20;
    in(in::kDesignPressure) = 100;
    in(in::kDesignTemperature) = 300;
    in(in::kJointEfficiency) = 1;
    in(in::kAllowableStress) = 20000;
    in(in::kMaterial) = 1109;
    in(in::kRadialLoad) = 10000;
    in(in::kMoment1) = 100000;
    in(in::kMoment2) = 50000;
    in(in::kYieldStrength) = 38000;
    st.inpval(Inpval::kUnitSystem) = 1;
    st.inpval(Inpval::kDesignCode) = 1;
  }
  Real& in(std::size_t k) { return state.state().cmprec(k); }
  Real w(std::size_t k) { return state.state().calcwork(k); }

  test::QuietHost host;
  ScopedEngineState state;
  test::MaterialFake materials;
};

TEST(NozzleLoadTest, SampleNozzleWorkedByHand) {
  NozzleLoads f;
  const auto w = [&](std::size_t k) { return f.w(k); };
  K_NZLOAD();
  EXPECT_FLOAT_EQ(w(nzl::kWallThickness), 0.825f);  // plate: the wall as entered
  EXPECT_FLOAT_EQ(w(nzl::kCorrosionAllowance), 0.125f);
  EXPECT_NEAR(w(nzl::kThickness), 0.7, 1e-6);
  EXPECT_NEAR(w(nzl::kMeanRadius), 35.0, 1e-5);
  EXPECT_FLOAT_EQ(w(nzl::kNozzleRadius), 10.0f);
  EXPECT_NEAR(w(nzl::kGamma), 50.0, 1e-4);
  EXPECT_NEAR(w(nzl::kBeta), 0.25, 1e-6);
  EXPECT_NEAR(w(nzl::kChartA), 820, 0.01);
  EXPECT_NEAR(w(nzl::kChartA + 1), 1210, 0.01);
  EXPECT_NEAR(w(nzl::kChartA + 2), 520, 0.01);
  EXPECT_NEAR(w(nzl::kPressureStress), 9900, 0.05);
  EXPECT_NEAR(w(nzl::kPressureStressLimited), 9900, 0.05);
  EXPECT_NEAR(w(nzl::kLoadFromA), 41978.66, 0.5);
  EXPECT_NEAR(w(nzl::kMomentFromB), 384710.7, 5);
  EXPECT_NEAR(w(nzl::kMomentFromC), 661971.2, 5);
  EXPECT_NEAR(w(nzl::kAllowableLoad), 41978.66, 0.5);
  EXPECT_NEAR(w(nzl::kAllowableMoment), 384710.7, 5);
  EXPECT_NEAR(w(nzl::kMomentWithLoad), 293066, 10);
  EXPECT_NEAR(w(nzl::kLoadWithMoment1), 31066.9, 1);
  EXPECT_NEAR(w(nzl::kLoadWithMoment2), 36522.8, 1);
  EXPECT_FLOAT_EQ(w(nzl::kMomentFactor), 1.0f);
  EXPECT_EQ(w(nzl::kShellDiameter), 0.0f);  // left for the report's copy
  EXPECT_TRUE(test::raisedNumbers().empty());
}

// P 45,000 lb: (Pa - P)/r = -3021.3/0.1091175 = -27,689; Q = 36,522.8 below P: 737; M1 above
// -27,689: N = 100,000: 738. With no moments and P above Pa: 116 = 117 = Pa, Q = Pa: 737 alone.
TEST(NozzleLoadTest, OverloadRaisesTheLoadAndMomentMessages) {
  {
  NozzleLoads f;
  f.in(in::kRadialLoad) = 45000;
  K_NZLOAD();
  EXPECT_NEAR(f.w(nzl::kMomentWithLoad), -27689, 5);
  const auto m737 = test::raisedOf(737);
  ASSERT_EQ(m737.size(), 1u);
  EXPECT_EQ(m737[0].kind, 0);
  EXPECT_FLOAT_EQ(m737[0].first, 45000.0f);
  EXPECT_NEAR(m737[0].second, 36522.8, 1);
  const auto m738 = test::raisedOf(738);
  ASSERT_EQ(m738.size(), 1u);
  EXPECT_FLOAT_EQ(m738[0].first, 100000.0f);
  EXPECT_NEAR(m738[0].second, -27689, 5);

  }
  NozzleLoads f;
  f.in(in::kRadialLoad) = 50000;
  f.in(in::kMoment1) = f.in(in::kMoment2) = 0;
  K_NZLOAD();
  EXPECT_NEAR(f.w(nzl::kLoadWithMoment1), 41978.66, 0.5);
  const auto only = test::raisedOf(737);
  ASSERT_EQ(only.size(), 1u);
  EXPECT_NEAR(only[0].second, 41978.66, 0.5);
  EXPECT_FALSE(test::wasRaised(738));
}

TEST(NozzleLoadTest, EdgeCasesOfTheCalculation) {
  struct Case {
    const char* what;
    std::function<void(NozzleLoads&)> set;
    std::function<void(NozzleLoads&)> check;
  };
  const Case cases[] = {
      {"an entered chart A of 0.00005 is ignored", [](NozzleLoads& f) { f.in(in::kChartA) = 0.00005f; },
       [](NozzleLoads& f) { EXPECT_NEAR(f.w(nzl::kChartA), 820, 0.01); }},
      {"an entered chart B stands", [](NozzleLoads& f) { f.in(in::kChartB) = 1000; },
       // 35^2 x 10 x 38000 / 1000 = 465,500
       [](NozzleLoads& f) { EXPECT_NEAR(f.w(nzl::kMomentFromB), 465500, 5); }},
      {"p = 0 gives Rm^2 Sy / A", [](NozzleLoads& f) { f.in(in::kDesignPressure) = 0; },
       // 1225 x 38000 / 820 = 56,768.3; 1225 x 10 x 38000 / 520 = 895,192
       [](NozzleLoads& f) {
         EXPECT_NEAR(f.w(nzl::kLoadFromA), 56768.3, 0.5);
         EXPECT_NEAR(f.w(nzl::kMomentFromC), 895192, 10);
       }},
      {"sp above Sy: no allowables and no interaction",
       [](NozzleLoads& f) {
         f.in(in::kYieldStrength) = 9000;
         f.in(in::kRadialLoad) = 90000;
       },
       [](NozzleLoads& f) {
         EXPECT_EQ(f.w(nzl::kAllowableLoad), 0.0f);
         EXPECT_EQ(f.w(nzl::kAllowableMoment), 0.0f);
         EXPECT_EQ(f.w(nzl::kMomentWithLoad), 0.0f);
         EXPECT_EQ(f.w(nzl::kLoadWithMoment1), 0.0f);
         EXPECT_FALSE(test::wasRaised(737));
       }},
      {"a pipe wall counts 0.875 t", [](NozzleLoads& f) { f.materials[1109].productClass = 25; },
       // 0.875 x 0.825 = 0.721875; T = 0.596875
       [](NozzleLoads& f) { EXPECT_NEAR(f.w(nzl::kThickness), 0.596875, 1e-6); }},
      {"design code 3 in SI takes a tenth of the pressure",
       [](NozzleLoads& f) {
         f.state.state().inpval(Inpval::kDesignCode) = 3;
         f.state.state().inpval(Inpval::kUnitSystem) = 2;
       },
       [](NozzleLoads& f) { EXPECT_NEAR(f.w(nzl::kDesignPressure), 10, 1e-5); }},
      {"S and Sy from the material",
       [](NozzleLoads& f) {
         f.in(in::kAllowableStress) = 0;
         f.in(in::kYieldStrength) = 0;
       },
       [](NozzleLoads& f) {
         EXPECT_FLOAT_EQ(f.w(nzl::kAllowableStress), 17500);
         EXPECT_FLOAT_EQ(f.w(nzl::kYieldStrength), 33600);
       }},
      {"no loads: no message", [](NozzleLoads& f) { f.in(in::kRadialLoad) = f.in(in::kMoment1) = f.in(in::kMoment2) = 0; },
       [](NozzleLoads&) { EXPECT_TRUE(test::raisedNumbers().empty()); }},
      {"beta and gamma beyond the charts: notes, extended charts",
       [](NozzleLoads& f) {
         f.in(in::kNozzleOutsideDiameter) = 48;   // beta 0.875 x 24/35 = 0.6
         f.in(in::kWallThickness) = 0.2125f;      // T 0.0875, Rm 35.3, gamma 403
       },
       [](NozzleLoads& f) {
         ASSERT_EQ(test::raisedOf(739).size(), 1u);
         EXPECT_EQ(test::raisedOf(739)[0].kind, 4);
         ASSERT_EQ(test::raisedOf(740).size(), 1u);
         EXPECT_GT(f.w(nzl::kChartA), 0.0f);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NozzleLoads f;
    c.set(f);
    K_NZLOAD();
    c.check(f);
    for (std::size_t k = 81; k <= 117; ++k) ASSERT_TRUE(std::isfinite(f.w(k))) << k;
  }
}

// The sample in SI units, worked in the job's units: Rm 889 mm, T 17.78 mm, ro 254 mm,
// p 0.6895 N/mm2, S 137.9 and Sy 262.0 N/mm2: sp = 2 x 0.6895 x (889 - 8.89)/17.78 = 68.26;
// Pa = 889^2 (262.0 - 68.26)/820 = 186,730 N; Rm^2 ro Sy / B = 889^2 x 254 x 262 / 1210 =
// 4.347e7 N mm.
TEST(NozzleLoadTest, SampleInSiUnits) {
  NozzleLoads f;
  f.in(in::kUnitSystem) = 2;
  f.in(in::kShellOutsideDiameter) = 1795.78f;
  f.in(in::kWallThickness) = 20.955f;
  f.in(in::kCorrosionAllowance) = 3.175f;
  f.in(in::kNozzleOutsideDiameter) = 508;
  f.in(in::kDesignPressure) = 0.6895f;
  f.in(in::kAllowableStress) = 137.9f;
  f.in(in::kYieldStrength) = 262.0f;
  K_NZLOAD();
  EXPECT_NEAR(f.w(nzl::kMeanRadius), 889, 1e-3);
  EXPECT_NEAR(f.w(nzl::kThickness), 17.78, 1e-4);
  EXPECT_NEAR(f.w(nzl::kPressureStress), 68.26, 0.01);
  EXPECT_NEAR(f.w(nzl::kAllowableLoad), 186730, 30);
  EXPECT_NEAR(f.w(nzl::kMomentFromB), 4.347e7, 5e3);
}

// Without a shell radius, a wall or a nozzle there is no beta or gamma: one console line
// names the value, no allowable is formed and no load is checked.
TEST(NozzleLoadTest, RefusedInputsLeaveNoAllowables) {
  struct Case {
    const char* what;
    std::size_t word;
    Real value;
    const char* said;
  };
  const Case cases[] = {
      {"no shell diameter", in::kShellOutsideDiameter, 0, "no shell diameter"},
      {"allowance above the wall", in::kCorrosionAllowance, 1.0f, "effective thickness T"},
      {"no nozzle", in::kNozzleOutsideDiameter, 0, "no nozzle outside diameter"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NozzleLoads f;
    f.in(c.word) = c.value;
    f.in(in::kRadialLoad) = 1e6f;
    K_NZLOAD();
    ASSERT_EQ(f.host.host.consoleLines.size(), 1u);
    EXPECT_NE(f.host.host.consoleLines[0].find(c.said), std::string::npos) << f.host.host.consoleLines[0];
    EXPECT_EQ(f.w(nzl::kAllowableLoad), 0.0f);
    EXPECT_EQ(f.w(nzl::kAllowableMoment), 0.0f);
    EXPECT_EQ(test::raisedNumbers(), std::vector<I64>{1505});  // the console line's numbered error
    EXPECT_TRUE(nozzleLoadsRefused());
    for (std::size_t k = 81; k <= 117; ++k) ASSERT_TRUE(std::isfinite(f.w(k))) << k;
  }
}

// The report of the sample record: one page heading, then the three pages in order, the
// record's shell diameter into the copy (the inside one when both are given), the fixed
// fields, and nothing printed outside configuration 11 without a pressure or a diameter.
TEST(NozzleLoadReportTest, ThreePagesFromTheRecord) {
  test::ReportFixture fx;
  EngineState& st = fx.state();
  test::MaterialFake materials;
  materials[1109].description = "SA-516 70";
  st.jobctl(Jobctl::kConfigCode) = 11;
  const auto pr = [&](std::size_t w) -> Real& { return st.prtrec(w - 80); };
  pr(nzl::kDesignPressure) = 100;
  pr(nzl::kMaterial) = 1109;
  pr(nzl::kShellOutsideDiameter) = 70.7f;
  pr(nzl::kMeanRadius) = 35;
  pr(nzl::kGamma) = 50, pr(nzl::kBeta) = 0.25f;
  pr(nzl::kAllowableLoad) = 41978.66f, pr(nzl::kAllowableMoment) = 384710.7f;
  I64 status = -1;
  std::vector<test::CapturedBlock> blocks;
  {
    BlockCapture capture;
    K_NZLREP("DO ", "NOZZLE LOADS", "SHELL", status);
    blocks = capture.blocks;
  }
  EXPECT_EQ(status, 1);
  ASSERT_EQ(blocks.size(), 3u);
  EXPECT_EQ(blocks[0].id, "K_AC0033");
  EXPECT_EQ(blocks[1].id, "K_AC0034");
  EXPECT_EQ(blocks[2].id, "K_AC0035");
  ASSERT_EQ(blocks[0].fields.size(), 19u);
  ASSERT_EQ(blocks[1].fields.size(), 17u);
  ASSERT_EQ(blocks[2].fields.size(), 11u);
  EXPECT_EQ(blocks[0].fields[2], "SA-516 70");
  EXPECT_EQ(blocks[0].fields[9], "0.0 in");     // always 0
  EXPECT_EQ(blocks[0].fields[10], "70.7 in");  // the outside diameter: no inside one given
  EXPECT_EQ(blocks[0].fields[17], "1");
  EXPECT_EQ(blocks[0].fields[18], "3");
  EXPECT_EQ(blocks[1].fields[6], "1");         // the moment factor
  EXPECT_EQ(blocks[2].fields[3], "41979");
  EXPECT_EQ(blocks[2].fields[8], "384711");
  EXPECT_EQ(fx.pageBreaks(), 1);
  EXPECT_EQ(st.calcwork(nzl::kShellDiameter), 0.0f);  // only the copy is written

  pr(nzl::kShellInsideDiameter) = 69.05f;
  {
    BlockCapture capture;
    K_NZLREP("DO ", "NOZZLE LOADS", "SHELL", status);
    EXPECT_EQ(capture.blocks[0].fields[10], "69.05 in");
  }
  // Another configuration without a pressure prints nothing.
  st.jobctl(Jobctl::kConfigCode) = 10;
  pr(nzl::kDesignPressure) = 0;
  BlockCapture capture;
  K_NZLREP("DO ", "NOZZLE LOADS", "SHELL", status);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(capture.blocks.empty());
}

}  // namespace
}  // namespace durno
