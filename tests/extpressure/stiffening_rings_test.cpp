// The UG-29 stiffening rings K_STFRNG on fixture charts whose values are exact: an elastic
// chart B = A E / 2 with E 29.0e6 psi (material 5), another with E 20.0e6 psi (material 6), a
// chart flat at 17,000 psi (material 7) and one that starts at A = 1e-3 (material 8). Expected
// values are worked by hand from the UG-29 formulas.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "extpressure/chart_record.hpp"
#include "extpressure/ext_pressure.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/calcwork.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "material_fake.hpp"
#include "message_checks.hpp"
#include "report/messages.hpp"
#include "shells/component_record.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

chart::ChartRecord line(float e, std::vector<std::pair<float, float>> points) {
  chart::ChartRecord r;
  r.nc = 1;
  r.t[0] = 1000;
  r.e[0] = e;
  r.np[0] = static_cast<std::int32_t>(points.size());
  for (std::size_t k = 0; k < points.size(); ++k) r.a[k] = points[k].first, r.b[k] = points[k].second;
  r.b0 = points[0].second;
  return r;
}

class RingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(prog.path() / "DAT" / "PDA");
    std::vector<std::byte> file(6 * chart::kRecordBytes, std::byte{0});
    auto put = [&](std::size_t n, const chart::ChartRecord& r) {
      chart::toBytes(r, std::span<std::byte, chart::kRecordBytes>(file.data() + (n - 1) * chart::kRecordBytes,
                                                                   chart::kRecordBytes));
    };
    put(2, line(29.0f, {{1e-5f, 145.0f}, {0.1f, 1.45e6f}}));
    put(6, line(20.0f, {{1e-5f, 100.0f}, {0.1f, 1.0e6f}}));
    put(4, line(29.0f, {{1e-3f, 14500.0f}, {0.1f, 1.45e6f}}));
    put(5, line(29.0f, {{1e-5f, 145.0f}, {17000.0f / 14.5e6f, 17000.0f}}));
    std::ofstream out(prog.file("DAT/PDA/K_EXPCHR.PDA"), std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    out.close();
    st().runenv.programFolder.assign(prog.str());
    st().runenv.tempFolder.assign(prog.str());
    materials[5].word(18, 102);
    materials[6].word(18, 106);
    materials[7].word(18, 105);
    materials[8].word(18, 104);
    st().jobctl(Jobctl::kUnitSystem) = 1.0f;
    st().jobctl(Jobctl::kDesignCode) = 1.0f;
    st().jobctl(Jobctl::kThicknessIncrement) = 0.0625f;
    st().jobctl(Jobctl::kRunPhase) = 2.0f;
    st().jobctl(Jobctl::kComponentNumber) = 1.0f;
    st().cmptab(1, Cmptab::kMaterial) = 5;
    st().cmptab(184, Cmptab::kMaterial) = 5;
    shell(48, 60, 0.375f, 15);
  }
  // Do, the design length (ExtPressRecord word 7), the shell thickness and P; no allowances,
  // 2.9 rings, the designed thickness equal to the shell's.
  void shell(Real Do, Real length, Real t, Real p) {
    st().calcwork(rec::kOutsideDiameter) = Do;
    st().calcwork(rec::kThickness) = t;
    ep(7) = length;
    ep(9) = 100;
    ep(48) = t;
    ep(69) = 2.9f;
    st().jobctl(Jobctl::kExternalPressureShellSide) = p;
    st().cmptab(1, Cmptab::kOutsideDiameter) = Do;
  }
  EngineState& st() { return state.state(); }
  Real& ep(std::size_t k) { return st().calcwork(50 + k); }
  Real& r(std::size_t k) { return st().calcwork(119 + k); }
  std::vector<RaisedMessage> raised(I64 number) { return test::raisedOf(number); }
  test::QuietHost host;
  test::TempDir prog;
  ScopedEngineState state;
  test::MaterialFake materials;
};

TEST_F(RingTest, FirstBarMeetsIsAtTheFirstTrial) {
  K_STFRNG(1);
  // b = 0.375, h = 3.0, As = 1.125; t + As/Ls = 0.375 + 1.125/60 = 0.39375;
  // B = 0.75 x 15 x 48/0.39375 = 1371.43 psi; A = 2B/E = 2742.86/29.0e6 = 9.4581e-5;
  // Is = 48^2 x 60 x 0.39375 x 9.4581e-5/14 = 5.14823/14 = 0.36773, I's = 5.14823/10.9 = 0.47231;
  // w = 1.1 sqrt(48 x 0.375) = 4.66690; strip 1.75009 at 0.1875, bar 1.125 at 1.875:
  // centroid (0.32814 + 2.10938)/2.87509 = 0.84781; I' = 1.75009 x 0.66031^2 + 1.125 x 1.02719^2
  // + 0.84375 + 4.6669 x 0.375^3/12 = 0.76306 + 1.18700 + 0.84375 + 0.02051 = 2.81432.
  EXPECT_FLOAT_EQ(r(2), 48.0f);
  EXPECT_FLOAT_EQ(r(3), 60.0f);
  EXPECT_FLOAT_EQ(r(4), 60.0f);
  EXPECT_EQ(r(5), 2.0f);
  EXPECT_FLOAT_EQ(r(7), 0.375f);
  EXPECT_FLOAT_EQ(r(8), 3.0f);
  EXPECT_FLOAT_EQ(r(9), 1.125f);
  EXPECT_FLOAT_EQ(r(10), 0.375f);
  EXPECT_FLOAT_EQ(r(11), 15.0f);
  EXPECT_NEAR(r(14), 1371.43f, 0.01f);
  EXPECT_NEAR(r(13), 9.4581e-5f, 1e-9f);
  EXPECT_NEAR(r(16), 0.36773f, 1e-5f);
  EXPECT_NEAR(r(17), 0.47231f, 1e-5f);
  EXPECT_NEAR(r(18), 4.66690f, 1e-5f);
  EXPECT_NEAR(r(19), 0.84375f, 1e-6f);
  EXPECT_NEAR(r(25), 0.84781f, 1e-5f);
  EXPECT_NEAR(r(29), 2.81432f, 1e-4f);
  EXPECT_FLOAT_EQ(r(1), 5.0f);   // the ring material from component 184
  EXPECT_FLOAT_EQ(ep(10), 5.0f); // the shell material from component 1
  // Component 184: ZOD 48 + 2 x 3, ZDIMH 48, ZTKS b, ZNO 2, ZDIMA h.
  EXPECT_FLOAT_EQ(st().cmptab(184, Cmptab::kRingOutsideDiameter), 54.0f);
  EXPECT_FLOAT_EQ(st().cmptab(184, Cmptab::kRingShellDiameter), 48.0f);
  EXPECT_FLOAT_EQ(st().cmptab(184, Cmptab::kRingBarWidth), 0.375f);
  EXPECT_EQ(st().cmptab(184, Cmptab::kRingCount), 2.0f);
  EXPECT_FLOAT_EQ(st().cmptab(184, Cmptab::kRingBarHeight), 3.0f);
  EXPECT_TRUE(raised(343).empty());
}

TEST_F(RingTest, TheBarWidensUntilTheCombinedInertiaMeetsIPrimeS) {
  shell(96, 120, 0.25f, 15);
  K_STFRNG(1);
  // Sixth trial b = 0.25 + 5/16 = 0.5625, h = 4.5, As = 2.53125; t + As/Ls = 0.271094;
  // B = 1080/0.271094 = 3983.86; A = 2.74749e-4; Is = 9216 x 120 x 0.271094 x A/14 = 5.8837,
  // I's = 7.5571; bar 0.5625 x 4.5^3/12 = 4.27148 < Is; w = 1.1 sqrt(24) = 5.38888, strip
  // 1.34722 at 0.125, bar at 2.5: centroid 1.67502; I' = 1.34722 x 1.55002^2 + 2.53125 x
  // 0.82498^2 + 4.27148 + 0.00702 = 9.2380 >= I's.
  EXPECT_FLOAT_EQ(r(7), 0.5625f);
  EXPECT_FLOAT_EQ(r(8), 4.5f);
  EXPECT_NEAR(r(14), 3983.86f, 0.02f);
  EXPECT_NEAR(r(16), 5.8837f, 1e-3f);
  EXPECT_NEAR(r(17), 7.5571f, 1e-3f);
  EXPECT_NEAR(r(19), 4.27148f, 1e-4f);
  EXPECT_NEAR(r(29), 9.2380f, 1e-3f);
}

TEST_F(RingTest, AnEnteredWidthIsEvaluatedOnceAndWarnsUnderTheRingComponent) {
  r(32) = 0.125f;
  r(31) = 0.5f;
  st().jobctl(Jobctl::kComponentNumber) = 1.0f;
  K_STFRNG(1);
  // Is does not depend on the bar (A is proportional to 1/(t + As/Ls)): 0.36773, I's 0.47231.
  // Bar 0.125 x 0.5^3/12 = 0.0013021; strip 1.75009 at 0.1875, bar 0.0625 at 0.625: centroid
  // 0.20259; I' = 1.75009 x 0.015086^2 + 0.0625 x 0.422414^2 + 0.0013021 + 0.020509 = 0.033361.
  EXPECT_FLOAT_EQ(r(7), 0.125f);
  EXPECT_FLOAT_EQ(r(8), 0.5f);
  EXPECT_NEAR(r(19), 0.0013021f, 1e-7f);
  EXPECT_NEAR(r(29), 0.033361f, 2e-6f);
  EXPECT_NEAR(r(16), 0.36773f, 1e-5f);
  EXPECT_NEAR(r(17), 0.47231f, 1e-5f);
  const auto m343 = raised(343), m511 = raised(511);
  ASSERT_EQ(m343.size(), 1u);
  ASSERT_EQ(m511.size(), 1u);
  EXPECT_EQ(m343[0].component, 184);
  EXPECT_EQ(m511[0].component, 184);
  EXPECT_EQ(st().jobctl(Jobctl::kComponentNumber), 1.0f);
}

TEST_F(RingTest, AnEnteredHeightServesOnlyTheFirstWidth) {
  r(31) = 0.5f;  // far too low: the bar must grow, and then h = 8 b
  K_STFRNG(1);
  EXPECT_GT(r(7), 0.375f);
  EXPECT_FLOAT_EQ(r(8), 8.0f * r(7));
}

TEST_F(RingTest, ChartResultsAndTheFactorAThatGoverns) {
  // Code 2: B = 0.75 x 200 x 48/0.39375 = 18,286 psi lies beyond the flat chart's 17,000.
  st().cmptab(1, Cmptab::kMaterial) = 7;
  st().cmptab(184, Cmptab::kMaterial) = 7;
  shell(48, 60, 0.375f, 200);
  K_STFRNG(1);
  // Raised at every trial bar (the chart's last A keeps Is high); the last A is taken.
  EXPECT_FALSE(raised(523).empty());
  EXPECT_NEAR(r(13), 17000.0f / 14.5e6f, 1e-8f);
}

TEST_F(RingTest, CodeThreeAndADifferentRingMaterial) {
  // Shell material 8: B = 1371.43 lies below its start (14,500): code 3, A = 2B/E = 9.4581e-5.
  // Ring material 6 (E 20.0e6): A = 2742.86/20.0e6 = 1.37143e-4, the larger, governs.
  ep(10) = 8;
  r(1) = 6;
  K_STFRNG(1);
  EXPECT_NEAR(r(13), 1.37143e-4f, 1e-9f);
  // Shell alone: code 3 gives 9.4581e-5.
  ep(10) = 8;
  r(1) = 8;
  K_STFRNG(1);
  EXPECT_NEAR(r(13), 9.4581e-5f, 1e-9f);
  EXPECT_TRUE(raised(891).empty());
}

TEST_F(RingTest, ARingWithoutMaterialAndAnEnteredFactorA) {
  r(1) = -1;
  K_STFRNG(1);
  EXPECT_EQ(raised(891).size(), 1u);
  EXPECT_NEAR(r(13), 9.4581e-5f, 1e-9f);  // the shell's A governs
  // Item 98 in the calculation passes, item 1196 outside them.
  st().inpval(Inpval::kRingFactorACalculation) = 2.0e-4f;
  st().inpval(Inpval::kRingFactorA) = 3.0e-4f;
  r(1) = 5;
  K_STFRNG(1);
  EXPECT_FLOAT_EQ(r(13), 2.0e-4f);
  st().jobctl(Jobctl::kRunPhase) = 1.0f;
  K_STFRNG(1);
  EXPECT_FLOAT_EQ(r(13), 3.0e-4f);
}

TEST_F(RingTest, TheSpacingChosen) {
  struct Case {
    Real entered, word7, word49, expected;
  };
  for (const Case c : {Case{50, 60, 40, 50}, Case{0, 60, 40, 40}, Case{0, 60, 0, 60}, Case{0, 0, 45, 45}}) {
    r(3) = c.entered;
    ep(7) = c.word7;
    ep(49) = c.word49;
    K_STFRNG(1);
    EXPECT_FLOAT_EQ(r(4), c.expected) << c.entered << " " << c.word7 << " " << c.word49;
  }
}

TEST_F(RingTest, ComponentsOtherThanOne) {
  // Component 127 writes component 183 with the diameter ZDIME + 2 ZTKS when its ZOD is 0.
  st().cmptab(127, Cmptab::kMaterial) = 5;
  st().cmptab(183, Cmptab::kMaterial) = 5;
  st().cmptab(127, Cmptab::kLargeShellInsideDiameter) = 47.25f;
  st().cmptab(127, Cmptab::kThickness) = 0.375f;
  K_STFRNG(127);
  EXPECT_FLOAT_EQ(st().cmptab(183, Cmptab::kRingOutsideDiameter), 54.0f);
  EXPECT_FLOAT_EQ(st().cmptab(183, Cmptab::kRingShellDiameter), 48.0f);
  // Any other component: component 1's defaults, no CMPTAB entry.
  st().cmptab(184, Cmptab::kRingOutsideDiameter) = 0;
  K_STFRNG(5);
  EXPECT_NEAR(r(16), 0.36773f, 1e-5f);
  EXPECT_EQ(st().cmptab(184, Cmptab::kRingOutsideDiameter), 0.0f);
}

TEST_F(RingTest, SIJobHandsTheChartBInPsi) {
  st().jobctl(Jobctl::kUnitSystem) = 2.0f;
  st().jobctl(Jobctl::kThicknessIncrement) = 1.0f;
  shell(1219.2f, 1524, 9.525f, 15.0f / 145.03775f);
  ep(9) = 38;
  K_STFRNG(1);
  // B = 1371.43 psi / 145.03775 = 9.4557 N/mm2; A from 1371.43 psi: 9.4581e-5;
  // Is = 0.36773 in4 x 25.4^4 = 0.36773 x 416231.4 = 1.5306e5 mm4.
  EXPECT_NEAR(r(14), 9.4557f, 1e-3f);
  EXPECT_NEAR(r(13), 9.4581e-5f, 1e-8f);
  EXPECT_NEAR(r(16), 1.5306e5f, 20.0f);
}

TEST_F(RingTest, NoSpacingIsRefused) {
  ep(7) = 0;
  ep(49) = 0;
  K_STFRNG(1);
  EXPECT_EQ(raised(1080).size(), 1u);
  EXPECT_EQ(r(5), 0.0f);
  EXPECT_EQ(st().cmptab(184, Cmptab::kRingOutsideDiameter), 0.0f);
}

}  // namespace
}  // namespace durno
