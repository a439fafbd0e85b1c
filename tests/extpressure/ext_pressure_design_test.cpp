// The external-pressure design K_EPCAL on fixture charts whose values are exact: an elastic
// chart B = A E / 2 with E 29.0e6 psi, the same line starting only at A = 1e-3 (so that smaller
// factors A lie left of the curves, B = 0), and a chart flat at 17,000 psi for the thick-wall
// rule. Expected values are worked by hand from the UG-28 and UG-33 formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "extpressure/chart_record.hpp"
#include "extpressure/ext_pressure.hpp"
#include "extpressure/ext_pressure_tables.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "material_fake.hpp"
#include "message_checks.hpp"
#include "platform/chart_library.hpp"
#include "report/messages.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

constexpr Real kElastic = 102, kLeftOfChart = 104, kFlat = 105;

chart::ChartRecord oneCurve(std::vector<std::pair<float, float>> points, float b0) {
  chart::ChartRecord r;
  r.nc = 1;
  r.t[0] = 1000;
  r.e[0] = 29.0f;
  r.np[0] = static_cast<std::int32_t>(points.size());
  for (std::size_t k = 0; k < points.size(); ++k) r.a[k] = points[k].first, r.b[k] = points[k].second;
  r.b0 = b0;
  return r;
}

struct Part {
  Real units = 1, type = 1, t = 0, Do = 0, Ds = 0, DL = 0, L = 0, p = 0, temp = 100, material = 5;
  Real c1 = 0, c2 = 0, code = 0, angle = 0, d2h = 0, crown = 0, knuckle = 0, s = 0, sy = 0, chart = kElastic;
  Real skip = 0;
  I64 component = 1;
};

class EpcalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(prog.path() / "DAT" / "PDA");
    std::vector<std::byte> file(5 * chart::kRecordBytes, std::byte{0});
    auto put = [&](std::size_t n, const chart::ChartRecord& r) {
      chart::toBytes(r, std::span<std::byte, chart::kRecordBytes>(file.data() + (n - 1) * chart::kRecordBytes,
                                                                   chart::kRecordBytes));
    };
    put(2, oneCurve({{1e-5f, 145.0f}, {0.1f, 1.45e6f}}, 145.0f));
    put(4, oneCurve({{1e-3f, 14500.0f}, {0.1f, 1.45e6f}}, 14500.0f));
    put(5, oneCurve({{1e-5f, 145.0f}, {17000.0f / 14.5e6f, 17000.0f}}, 145.0f));
    std::ofstream out(prog.file("DAT/PDA/K_EXPCHR.PDA"), std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    out.close();
    st().runenv.programFolder.assign(prog.str());
    st().runenv.tempFolder.assign(prog.str());
    st().jobctl(Jobctl::kUnitSystem) = 1.0f;
    st().jobctl(Jobctl::kDesignCode) = 1.0f;
  }
  EngineState& st() { return state.state(); }
  Real& w(std::size_t k) { return rec[k - 1]; }
  void run(Part& p) {
    st().jobctl(Jobctl::kUnitSystem) = p.units;
    K_EPCAL(p.units, p.type, p.t, p.Do, p.Ds, p.DL, p.L, p.p, p.temp, p.material, p.c1, p.c2, p.code, p.angle, p.d2h,
            p.crown, p.knuckle, p.s, p.sy, p.chart, p.skip, p.component, rec);
  }
  std::vector<RaisedMessage> raised(I64 number) { return test::raisedOf(number); }
  test::QuietHost host;
  test::TempDir prog;
  ScopedEngineState state;
  test::MaterialFake materials;
  std::array<Real, 70> rec{};
};

Part cylinder() {
  Part p;
  p.Do = 100, p.t = 0.1f, p.L = 100, p.p = 0.8f;
  return p;
}

TEST_F(EpcalTest, ThinCylinderThroughTheThreePassesAndTheRingSpacing) {
  Part p = cylinder();
  w(20) = 1000;
  run(p);
  // Pass 1: Do/t 1000, L/Do 1, A 4.14e-5 (Fig. G); B = A E/2 = 600.3 -> 610 psi;
  // Pa = 4 x 610/(3 x 1000) = 0.81333 psi.
  EXPECT_FLOAT_EQ(w(22), 1.0f);
  EXPECT_FLOAT_EQ(w(23), 1000.0f);
  EXPECT_NEAR(w(24), 4.140e-5f, 1e-9f);
  EXPECT_FLOAT_EQ(w(25), 610.0f);
  EXPECT_FLOAT_EQ(w(26), 2.9e7f);
  EXPECT_NEAR(w(27), 0.81333f, 1e-5f);
  EXPECT_NEAR(w(45), 0.81333f, 1e-5f);
  EXPECT_FLOAT_EQ(w(46), 0.8f);
  EXPECT_EQ(w(47), 0.0f);
  EXPECT_EQ(w(61), 0.0f);
  EXPECT_EQ(w(57), 1.0f);
  // Pass 2: the 0.005 in steps fail up to 0.095 in (Pa 0.7727 < 0.8); 0.100 passes.
  EXPECT_NEAR(w(63), 0.1f, 1e-6f);
  EXPECT_NEAR(w(48), 0.1f, 1e-6f);
  // Pass 3: 101.5 in passes (A = 4.14e-5 x 1.015^(ln(2.04/4.14)/ln 2) = 4.0775e-5, B 591.2 ->
  // 600, Pa 0.8 exactly), 102.0 fails (B 588.3 -> 590, Pa 0.7867); the ring step: n = 1000/101.5 -> 9,
  // 1000/9 = 111.1 > 101.5, so the spacing is 1000/10 = 100.0 and the cycle runs again.
  EXPECT_FLOAT_EQ(w(49), 101.5f);
  EXPECT_FLOAT_EQ(p.L, 100.0f);
  EXPECT_EQ(w(69), 9.0f);
  EXPECT_FLOAT_EQ(w(7), 100.0f);  // component 1 with rings: the length of pass 1
  EXPECT_EQ(w(59), 0.0f);
  ASSERT_FALSE(host.host.progressLines.empty());
  EXPECT_EQ(host.host.progressLines.back(), "1  K_EPCAL - External pressure - component:     0");
}

TEST_F(EpcalTest, ALeftOfTheChartTakesTheElasticFormula) {
  Part p = cylinder();
  p.chart = kLeftOfChart;
  run(p);
  // B = 0: Pa = 2 A E/(3 Do/t) = 2 x 4.14e-5 x 29.0e6/3000 = 0.8004 psi.
  EXPECT_EQ(w(25), 0.0f);
  EXPECT_NEAR(w(27), 0.8004f, 1e-4f);
}

TEST_F(EpcalTest, TheTubesEnteredModulusReplacesTheChartModulus) {
  // Item 1494 = 28.0 (millions of psi) for component 38: E = 28.0e6 psi in place of the chart's
  // 29.0e6. Left of the chart, Pa = 2 A E/(3 Do/t) = 2 x 4.14e-5 x 28.0e6/3000 = 0.7728 psi.
  Part p = cylinder();
  p.chart = kLeftOfChart;
  p.component = 38;
  st().inpval(Inpval::kTubeModulusEntered) = 28.0f;
  run(p);
  EXPECT_FLOAT_EQ(w(26), 2.8e7f);
  EXPECT_NEAR(w(27), 0.7728f, 1e-4f);
  // Another component keeps the chart modulus.
  rec = {};
  p = cylinder();
  p.chart = kLeftOfChart;
  p.component = 2;
  run(p);
  EXPECT_FLOAT_EQ(w(26), 2.9e7f);
}

TEST_F(EpcalTest, TheSameCylinderInSIUnitsAndEitherSignOfPressure) {
  Part p = cylinder();
  // 0.005515 N/mm2 = 0.79989 psi (0.005516 would be 0.80003, above the 0.8 that 101.5 in holds).
  p.units = 2, p.Do = 2540, p.t = 2.54f, p.L = 2540, p.p = 0.005515f;
  run(p);
  // B 610 psi x 0.006894757 = 4.2058 -> 4.21 N/mm2; E 29.0e6 x 0.006894757 = 1.9995e5;
  // Pa = 4 x 610/3000 psi x 0.006894757 = 0.005608 N/mm2 and 0.05608 bar; pass 3 at
  // 101.5 in = 2578.1 mm cut to 2578.
  EXPECT_NEAR(w(25), 4.21f, 1e-5f);
  EXPECT_NEAR(w(26), 1.9995e5f, 10.0f);
  EXPECT_NEAR(w(27), 0.005608f, 1e-6f);
  EXPECT_NEAR(w(45), 0.05608f, 1e-5f);
  EXPECT_FLOAT_EQ(w(49), 2578.0f);
  const std::array<Real, 70> positive = rec;
  rec = {};
  p = cylinder();
  p.units = 2, p.Do = 2540, p.t = 2.54f, p.L = 2540, p.p = -0.005515f;
  run(p);
  for (std::size_t k = 1; k <= 70; ++k) {
    if (k != 8) {
      EXPECT_EQ(w(k), positive[k - 1]) << "word " << k;
    }
  }
}

TEST_F(EpcalTest, ThickCylinder) {
  Part p;
  p.Do = 8, p.t = 2, p.L = 16, p.p = 100, p.s = 20000, p.chart = kFlat;
  run(p);
  // Do/t 4, L/Do 2 -> A 0.0959; B 17,000 and Sy,c = 2 x 17,000 = 34,000; S2 = min(40,000,
  // 30,600) = 30,600. Pa1 = (2.167/4 - 0.0833) x 17,000 = 7793.7; Pa2 = (2 x 30,600/4)(0.75)
  // = 11,475; Pa = 7793.7.
  EXPECT_NEAR(w(24), 0.0959f, 1e-6f);
  EXPECT_NEAR(w(28), 7793.7f, 0.1f);
  EXPECT_NEAR(w(29), 11475.0f, 0.1f);
  EXPECT_NEAR(w(27), 7793.7f, 0.1f);
  EXPECT_NEAR(w(43), 30600.0f, 0.1f);
  // Division 2: S2 = S = 20,000, Pa2 = (40,000/4)(0.75) = 7500.
  rec = {};
  st().jobctl(Jobctl::kDesignCode) = 2.0f;
  run(p);
  EXPECT_NEAR(w(29), 7500.0f, 0.1f);
  EXPECT_NEAR(w(27), 7500.0f, 0.1f);
  st().jobctl(Jobctl::kDesignCode) = 1.0f;
  // Do/t 3: A = 1.1/9 = 0.1222, capped at 0.1. Component 38 keeps Sy,c in CMPTAB.
  rec = {};
  p.Do = 6, p.L = 12, p.component = 38;
  run(p);
  EXPECT_NEAR(w(24), 0.1f, 1e-7f);
  EXPECT_NEAR(st().cmptab(38, Cmptab::kTubeYieldStrength), 34000.0f, 0.1f);
  // Do/t exactly 10 takes the thin rule: Pa in word 27, words 28 and 29 at 0.
  rec = {};
  p = Part{};
  p.Do = 10, p.t = 1, p.L = 20, p.p = 100, p.s = 20000, p.chart = kFlat, p.component = 2;
  run(p);
  EXPECT_EQ(w(28), 0.0f);
  EXPECT_EQ(w(29), 0.0f);
  EXPECT_GT(w(27), 0.0f);
}

TEST_F(EpcalTest, HemisphericalHead) {
  Part p;
  p.type = 7, p.Do = 150, p.t = 0.25f, p.p = 15, p.component = 2;
  run(p);
  // Ro/t = 75/0.25 = 300; A = 0.125/300 = 4.1667e-4; B = A E/2 = 6041.7 -> 6050;
  // Pa = 6050/300 = 20.167 psi.
  EXPECT_FLOAT_EQ(w(44), 300.0f);
  EXPECT_NEAR(w(24), 4.1667e-4f, 1e-8f);
  EXPECT_FLOAT_EQ(w(25), 6050.0f);
  EXPECT_NEAR(w(27), 20.167f, 1e-3f);
  // B = 0: 0.0625 E/(Ro/t)^2 = 0.0625 x 29.0e6/90,000 = 20.139 psi.
  rec = {};
  p.chart = kLeftOfChart;
  run(p);
  EXPECT_NEAR(w(27), 20.139f, 1e-3f);
}

TEST_F(EpcalTest, EllipsoidalHead) {
  Part p;
  p.type = 2, p.Do = 96, p.t = 0.3125f, p.p = 15, p.s = 20000, p.component = 5, p.d2h = 0;
  run(p);
  // D/2h 0 becomes 2.0: K1 0.90, Ro = 86.40, Ro/t 276.48, A = 4.5211e-4, B = 6555.6 -> 6560,
  // Pa (sphere rule) = 6560/276.48 = 23.727. K = (4 + 2)/6 = 1.0; rating = 2 x 20,000 x
  // 0.3125/(96 - 2 x 0.3125 x 0.9) = 12,500/95.4375 = 130.98; /1.67 = 78.43.
  EXPECT_FLOAT_EQ(p.d2h, 2.0f);
  EXPECT_FLOAT_EQ(w(14), 2.0f);
  EXPECT_NEAR(w(55), 0.90f, 1e-6f);
  EXPECT_NEAR(w(54), 86.40f, 1e-4f);
  EXPECT_NEAR(w(44), 276.48f, 1e-2f);
  EXPECT_NEAR(w(24), 4.5211e-4f, 1e-8f);
  EXPECT_FLOAT_EQ(w(25), 6560.0f);
  EXPECT_NEAR(w(29), 23.727f, 1e-3f);
  EXPECT_NEAR(w(66), 130.98f, 0.01f);
  EXPECT_NEAR(w(28), 78.43f, 0.01f);
  EXPECT_EQ(w(27), 0.0f);
  EXPECT_NEAR(w(45), 23.727f, 1e-3f);
  rec = {};
  st().jobctl(Jobctl::kDesignCode) = 2.0f;
  run(p);
  EXPECT_NEAR(w(28), 109.15f, 0.01f);  // 130.98/1.2
}

TEST_F(EpcalTest, TableUG33_1AndItsInterpolation) {
  const auto rows = TableUG33_1();
  const std::array<float, 11> d2h = {3.0f, 2.8f, 2.6f, 2.4f, 2.2f, 2.0f, 1.8f, 1.6f, 1.4f, 1.2f, 1.0f};
  const std::array<float, 11> k1 = {1.36f, 1.27f, 1.18f, 1.08f, 0.99f, 0.90f, 0.81f, 0.73f, 0.65f, 0.57f, 0.50f};
  for (std::size_t k = 0; k < 11; ++k) {
    EXPECT_EQ(rows[k].ratio, d2h[k]);
    EXPECT_EQ(rows[k].k1, k1[k]);
    EXPECT_NEAR(ellipsoidalK1(d2h[k]), k1[k], 1e-6f);
  }
  EXPECT_NEAR(ellipsoidalK1(2.5f), 1.13f, 1e-5f);  // halfway between 1.08 and 1.18
  EXPECT_FLOAT_EQ(ellipsoidalK1(3.2f), 1.36f);
  EXPECT_FLOAT_EQ(ellipsoidalK1(0.9f), 0.50f);
}

TEST_F(EpcalTest, TorisphericalHead) {
  Part p;
  p.type = 3, p.Do = 48, p.t = 0.5f, p.p = 15, p.s = 20000, p.component = 5;
  run(p);
  // Ro = 48, r = 0.06 x 48 = 2.88, M = (3 + sqrt(16.667))/4 = 1.77062; rating = 2 x 20,000 x
  // 0.5/(1.77062 x 48 - 0.5 x 1.57062) = 20,000/84.2045 = 237.52; /1.67 = 142.23.
  EXPECT_NEAR(w(54), 48.0f, 1e-5f);
  EXPECT_NEAR(w(56), 2.88f, 1e-5f);
  EXPECT_NEAR(w(66), 237.52f, 0.01f);
  EXPECT_NEAR(w(28), 142.23f, 0.01f);
  // Without an entered S a material of tensile strength above 70,001 psi takes
  // 20,000 x S/S(room): S 25,000 at temperature, 30,000 at 70 F -> 16,667.
  rec = {};
  p.s = 0;
  materials[5].tensile = 80000;
  materials[5].designStress = 25000;
  materials[5].ambientStress = 30000;
  run(p);
  EXPECT_NEAR(w(50), 16666.7f, 0.1f);
}

TEST_F(EpcalTest, Cone) {
  Part p;
  p.type = 6, p.DL = 60, p.Ds = 36, p.L = 36, p.t = 0.25f, p.angle = 18.43f, p.p = 15, p.component = 126;
  run(p);
  // te = 0.25 cos 18.43 = 0.23717; Le = 18 (1 + 36/60) = 28.80; Le/DL 0.48; DL/te 252.98.
  EXPECT_NEAR(w(31), 0.23717f, 1e-5f);
  EXPECT_NEAR(w(32), 28.80f, 1e-4f);
  EXPECT_NEAR(w(33), 0.48f, 1e-6f);
  EXPECT_NEAR(w(34), 252.98f, 0.01f);
  EXPECT_FLOAT_EQ(coneReport().w[2], 36.0f);
  // The first passing pass-2 thickness and its small-end allowable go to element 126.
  EXPECT_GT(st().cmptab(126, Cmptab::kConeSmallEndThickness), 0.0f);
  EXPECT_GT(st().cmptab(126, Cmptab::kConeSmallEndAllowable), 15.0f);
  // Division 2: Le = 36 (1 - 36 tan 18.43/60) = 28.802; Le/(DL/cos) = 0.45541.
  rec = {};
  st().jobctl(Jobctl::kDesignCode) = 2.0f;
  run(p);
  EXPECT_NEAR(w(33), 0.4554f, 1e-4f);
  st().jobctl(Jobctl::kDesignCode) = 1.0f;
}

TEST_F(EpcalTest, ConeKnuckleAndFlare) {
  Part p;
  p.type = 6, p.DL = 60, p.Ds = 36, p.L = 36, p.t = 0.25f, p.angle = 18.43f, p.p = 15, p.component = 126;
  st().inpval(Inpval::kConeEndOption) = 3;
  st().inpval(Inpval::kConeKnuckleRadius) = 3;
  st().inpval(Inpval::kConeFlareRadius) = 2;
  run(p);
  // 1 - cos 18.43 = 0.051306: DL = 60 - 2 x 3 x 0.051306 = 59.692; Ds = 36 + 2 x 2 x 0.051306
  // = 36.205; Lc = 36 - 5 = 31; Le = (3 + 2 x 36/60) sin 18.43 + 15.5 (59.692 + 36.205)/60
  // = 1.3280 + 24.773 = 26.102.
  const ConeReport& cr = coneReport();
  EXPECT_NEAR(cr.w[3], 59.692f, 1e-3f);
  EXPECT_NEAR(cr.w[4], 36.205f, 1e-3f);
  EXPECT_NEAR(cr.w[2], 31.0f, 1e-4f);
  EXPECT_NEAR(w(32), 26.10f, 0.01f);
  // Knuckle only: Lc = 33, Le = 3 x 0.31620 + 16.5 (59.692 + 36)/60 = 27.26.
  rec = {};
  st().inpval(Inpval::kConeEndOption) = 0;
  st().inpval(Inpval::kConeFlareRadius) = 0;
  run(p);
  EXPECT_NEAR(cr.w[3], 59.692f, 1e-3f);
  EXPECT_NEAR(cr.w[2], 33.0f, 1e-4f);
  EXPECT_NEAR(w(32), 27.26f, 0.01f);
}

// A material library whose chart gives B = 3000 psi (E 29.0e6) for every A, so that an
// allowable is 4 B/(3 D/te) = 4000 te/D psi by hand.
struct FlatLibraryB : platform::ChartLibrary {
  void epug0(float&, float&, float& a) override { a = 1.0e-4f; }
  void epchr(std::int64_t&, float&, float&, float&, float& b, float& e, std::span<float, 3>, float&,
             std::int64_t& result) override {
    b = 3000.0f;
    e = 29.0e6f;
    result = 1;
  }
};

TEST_F(EpcalTest, ConeSmallEndCellsHoldTheFirstThicknessThatCarriesThePressureThere) {
  // DL 60, Ds 36, L 36, alpha 18.43 deg (cos = 0.948711), Pext 15 psi, outside allowance 0.05 in.
  // Pass 2 steps the net thickness by 0.005 in. Small end: Pse = 4000 te/36 exceeds 15 when
  // te > 0.135, t > 0.14230, so first at t = 0.145: te = 0.137563, Pse = 4000 x 0.137563/36 =
  // 15.285 psi; total thickness 0.145 + 0.05 = 0.195 in. The large end needs 4000 te/60 >= 15,
  // t >= 0.23716: the design goes on to 0.240 net (0.290 total), which the cells must not take.
  FlatLibraryB lib;
  platform::setChartLibrary(&lib);
  host.host.materialLibrarySetting = 1;
  struct Row {
    I64 component, element, colT, colP;
  };
  for (const Row& r : {Row{126, 126, Cmptab::kConeSmallEndThickness, Cmptab::kConeSmallEndAllowable},
                       Row{3, 6, Cmptab::kConeSmallEndThicknessOther, Cmptab::kConeSmallEndAllowableOther}}) {
    rec = {};
    Part p;
    p.type = 6, p.DL = 60, p.Ds = 36, p.L = 36, p.t = 0.25f, p.c2 = 0.05f, p.angle = 18.43f, p.p = 15;
    p.component = r.component;
    run(p);
    EXPECT_NEAR(st().cmptab(r.element, r.colT), 0.195f, 1e-5f) << r.component;
    EXPECT_NEAR(st().cmptab(r.element, r.colP), 15.285f, 1e-3f) << r.component;
    EXPECT_NEAR(w(48), 0.290f, 1e-5f) << r.component;
  }
  platform::setChartLibrary(nullptr);
  host.host.materialLibrarySetting = 0;
}

TEST_F(EpcalTest, CladdingDeduction) {
  // Cylinder Do 100, L 100 in (component 3) clad with material 8 on its CMPTAB material 9 (the
  // argument's material 5 has another stress, so a ratio taken from it would show). Each case
  // leaves a net wall of 0.1 in, whose pass 1 and pass 2 are those of the plain 0.1 in shell:
  // Pa = 0.81333 psi, designed net 0.100 in.
  //   credit 0, Sc/Sb = 15,000/20,000: tc = 0.1 (1 - 0.75) = 0.025 in; nominal 0.125.
  //   credit 2 (full clad deduction):  tc = tclad = 0.1 in; nominal 0.2.
  //   credit 0, Sc/Sb = 25,000/20,000 capped at 1: tc = 0; nominal 0.1.
  struct Row {
    Real credit, sc, nominal, tc;
  };
  materials[5].designStress = 10000;
  materials[9].designStress = 20000;
  for (const Row& r : {Row{0, 15000, 0.125f, 0.025f}, Row{2, 15000, 0.2f, 0.1f}, Row{0, 25000, 0.1f, 0.0f}}) {
    rec = {};
    materials[8].designStress = r.sc;
    st().cmptab(3, Cmptab::kCladMaterial) = 8;
    st().cmptab(3, Cmptab::kMaterial) = 9;
    st().cmptab(3, Cmptab::kCladThickness) = 0.1f;
    st().cmptab(8, Cmptab::kCladCredit) = r.credit;
    Part p = cylinder();
    p.t = r.nominal, p.component = 3;
    run(p);
    EXPECT_NEAR(w(67), r.tc, 1e-6f) << r.nominal;
    EXPECT_NEAR(w(21), 0.1f, 1e-6f) << r.nominal;
    EXPECT_NEAR(w(27), 0.81333f, 1e-5f) << r.nominal;
    EXPECT_NEAR(w(63), 0.1f, 1e-6f) << r.nominal;
    EXPECT_NEAR(w(48), 0.1f + r.tc, 1e-6f) << r.nominal;
    EXPECT_NEAR(w(65), r.tc, 1e-6f) << r.nominal;
  }
  // A base material without a stress gives the cladding no credit: tc = 0.1 in; nominal 0.2.
  rec = {};
  materials[9].designStress = 0;
  materials[8].designStress = 15000;
  st().cmptab(8, Cmptab::kCladCredit) = 0;
  Part noBase = cylinder();
  noBase.t = 0.2f, noBase.component = 3;
  run(noBase);
  EXPECT_NEAR(w(67), 0.1f, 1e-6f);
  EXPECT_NEAR(w(21), 0.1f, 1e-6f);
  materials[9].designStress = 20000;
  // In SI the clad thickness is read and written in mm: 2.54 mm x 0.25 = 0.635 mm.
  rec = {};
  st().cmptab(8, Cmptab::kCladCredit) = 0;
  materials[8].designStress = 15000;
  st().cmptab(3, Cmptab::kCladThickness) = 2.54f;
  Part si = cylinder();
  si.units = 2, si.Do = 2540, si.t = 3.175f, si.L = 2540, si.p = 0.005515f, si.component = 3;
  run(si);
  EXPECT_NEAR(w(67), 0.635f, 1e-5f);
  EXPECT_NEAR(w(21), 2.54f, 1e-5f);
  // Component 61 (a nozzle) is not clad by this step: no deduction, the whole 0.125 in is net.
  rec = {};
  st().cmptab(61, Cmptab::kCladMaterial) = 8;
  st().cmptab(61, Cmptab::kMaterial) = 9;
  st().cmptab(61, Cmptab::kCladThickness) = 0.1f;
  Part nozzle = cylinder();
  nozzle.t = 0.125f, nozzle.component = 61;
  run(nozzle);
  EXPECT_EQ(w(67), 0.0f);
  EXPECT_NEAR(w(21), 0.125f, 1e-6f);
}

TEST_F(EpcalTest, HighAlloyNozzleOnCarbonSteelDropsTheInsideAllowance) {
  // Nozzle material 1101 on the part whose material is 1201; Do 100, t 0.2, c1 0.1 in. With
  // c1 kept the net wall is 0.1 in (Pa 0.81333 psi, designed total 0.1 + 0.1 = 0.2 in); with
  // c1 dropped it is 0.2 in and the designed total is the net 0.1 in alone.
  struct Row {
    I64 component;
    Real nozzleGroup, partGroup, part, keep;
    bool dropped;
  };
  const std::vector<Row> rows = {
      {61, 3, 1, 1, 0, true},    // high alloy on carbon steel
      {70, 3, 0, 1, 0, true},    // the last nozzle; group 0 counts as carbon steel
      {61, 3, 5, 0, 0, true},    // no part named: its group is taken as 0
      {61, 3, 1, 1, 1, false},   // item 1627 + 61 above 0 keeps the allowance
      {61, 2, 1, 1, 0, false},   // a nozzle of group 2 is not high alloy
      {61, 3, 2, 1, 0, false},   // a part of group 2 is not carbon steel
      {71, 3, 1, 1, 0, false},   // component 71 is not a nozzle
      {38, 3, 1, 1, 0, false},   // nor are the tubes
  };
  for (const Row& r : rows) {
    rec = {};
    st().inpval = {};
    materials[1101].group = r.nozzleGroup;
    materials[1201].group = r.partGroup;
    st().cmptab(1, Cmptab::kMaterial) = 1201;
    st().cmptab(r.component, Cmptab::kParentPart) = r.part;
    st().inpval(Inpval::kNozzleCladFirst + static_cast<std::size_t>(r.component)) = r.keep;
    Part p = cylinder();
    p.t = 0.2f, p.c1 = 0.1f, p.material = 1101, p.component = r.component;
    run(p);
    const std::string what = "component " + std::to_string(r.component) + " groups " +
                             std::to_string(r.nozzleGroup) + "/" + std::to_string(r.partGroup);
    EXPECT_EQ(p.c1, r.dropped ? 0.0f : 0.1f) << what;
    EXPECT_EQ(w(11), r.dropped ? 0.0f : 0.1f) << what;
    EXPECT_NEAR(w(21), r.dropped ? 0.2f : 0.1f, 1e-6f) << what;
    EXPECT_NEAR(w(48), r.dropped ? 0.1f : 0.2f, 1e-6f) << what;
    if (!r.dropped) {
      EXPECT_NEAR(w(27), 0.81333f, 1e-5f) << what;
    }
    st().cmptab(r.component, Cmptab::kParentPart) = 0;
  }
}

TEST_F(EpcalTest, ConeAngles) {
  Part p;
  p.type = 6, p.DL = 60, p.Ds = 36, p.L = 36, p.t = 0.25f, p.angle = 0, p.p = 15, p.component = 126;
  run(p);
  EXPECT_FLOAT_EQ(w(13), 30.0f);
  rec = {};
  p.angle = 60;
  run(p);
  EXPECT_TRUE(raised(21).empty());
  EXPECT_GT(w(31), 0.0f);
  rec = {};
  w(10) = 7;
  p.angle = 60.01f;
  run(p);
  EXPECT_EQ(raised(21).size(), 1u);
  EXPECT_EQ(w(10), 0.0f);
}

TEST_F(EpcalTest, ChartTemperatureScreening) {
  // CS-2 at 950 F: message 758 (950, 900) and word 59 = 0 even when the code in was 3.
  Part p = cylinder();
  p.material = 7, p.temp = 950, p.code = 3;
  materials[7].chartText = "CS-2  Carbon steel";
  w(59) = 3;
  run(p);
  auto m = raised(758);
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].first, 950.0f);
  EXPECT_EQ(m[0].second, 900.0f);
  EXPECT_EQ(w(59), 0.0f);
  EXPECT_EQ(w(21), 0.0f);  // nothing designed
  // CS-3 is screened as CS-2.
  materials[7].chartText = "CS-3";
  run(p);
  EXPECT_EQ(raised(758).size(), 2u);
  // An SB material whose notes hold G6: 350 F.
  materials[7].chartText = "NFN-1";
  materials[7].description = "SB-163 N08800";
  materials[7].notes = "G5 G6";
  p.temp = 400;
  run(p);
  m = raised(758);
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[2].second, 350.0f);
}

TEST_F(EpcalTest, Nfc3Case) {
  Part p = cylinder();
  p.material = 7, p.temp = 350;
  materials[7].noteClass = 2;
  materials[7].notes = "G9";
  materials[7].chartText = "NFC-2";
  run(p);
  EXPECT_EQ(raised(758).size(), 0u);  // the NFC-3 limit of 400 F holds
  EXPECT_EQ(raised(802).size(), 1u);
  EXPECT_EQ(w(10), 5733.0f);
  EXPECT_EQ(w(9), 600.0f);
  EXPECT_EQ(p.material, 7.0f);  // both given back to the caller
  EXPECT_EQ(p.temp, 350.0f);
  // In SI: 176.7 C lies between 148.9 and 204.4 C; the design runs at 315.6 C (600 F).
  rec = {};
  p.units = 2, p.Do = 2540, p.t = 2.54f, p.L = 2540, p.p = 0.005515f, p.temp = 176.7f;
  run(p);
  EXPECT_EQ(raised(758).size(), 0u);
  EXPECT_NEAR(w(9), 315.56f, 0.01f);
  EXPECT_EQ(p.temp, 176.7f);
  EXPECT_EQ(p.material, 7.0f);
}

TEST_F(EpcalTest, ThicknessLimitCode) {
  // Material 1101 with a limit of 1.25 in: an entered 1.5 in raises the code 1 -> 2, 2 -> 3.
  Part p;
  p.Do = 100, p.t = 1.5f, p.L = 100, p.p = 15, p.material = 1101, p.component = 2;
  materials[1101].fullRadiography = 1.25f;
  for (const auto& [in, out] : std::vector<std::pair<Real, Real>>{{1, 2}, {2, 3}, {4, 4}}) {
    rec = {};
    p.code = in;
    run(p);
    EXPECT_EQ(w(59), out) << in;
  }
  // A material numbered 100 or less: only the designed total is held against 1.25 in.
  rec = {};
  p.material = 5, p.code = 1;
  run(p);
  EXPECT_EQ(w(59), 1.0f);
  // A designed total above 1.25 in raises the code step by step to 3; the thickness stays.
  rec = {};
  p = Part{};
  p.Do = 20, p.t = 1, p.L = 40, p.p = 3000, p.s = 20000, p.chart = kFlat, p.component = 2, p.code = 1;
  run(p);
  EXPECT_EQ(w(59), 3.0f);
  EXPECT_GT(w(48), 1.25f);
  const Real designed = w(48);
  rec = {};
  p.code = 3;
  run(p);
  EXPECT_EQ(w(59), 3.0f);
  EXPECT_EQ(w(48), designed);
  // PartType 4: word 59 = 0 and nothing else.
  rec = {};
  w(59) = 5;
  p.type = 4;
  run(p);
  for (std::size_t k = 1; k <= 70; ++k) EXPECT_EQ(w(k), 0.0f) << k;
}

TEST_F(EpcalTest, NetThicknessOfZeroFailsWithoutAChartCall) {
  Part p = cylinder();
  p.c1 = 0.05f, p.c2 = 0.05f;
  run(p);
  EXPECT_EQ(w(47), 1.0f);
  EXPECT_EQ(w(57), 2.0f);
  for (std::size_t k = 1; k <= 70; ++k) EXPECT_TRUE(std::isfinite(w(k))) << k;
}

TEST_F(EpcalTest, TheThicknessSearchStopsAtTheRadius) {
  // Do 1 in under 100,000 psi: no wall carries it; the search ends when t reaches R = 0.5 in
  // with message 22 (the net thickness reached).
  Part p;
  p.Do = 1, p.t = 0.1f, p.L = 10, p.p = 100000, p.component = 2, p.s = 20000, p.chart = kFlat;
  run(p);
  auto m = raised(22);
  ASSERT_EQ(m.size(), 1u);
  EXPECT_NEAR(m[0].first, 0.5f, 1e-6f);
  // A zero diameter has no radius: the search ends after its step bound, nothing infinite.
  p.Do = 0;
  rec = {};
  run(p);
  EXPECT_GE(raised(22).size(), 2u);  // each pass 2, also those the thickness limit repeats
  for (std::size_t k = 1; k <= 70; ++k) EXPECT_TRUE(std::isfinite(w(k))) << k;
}

TEST_F(EpcalTest, ConeOfTheSecondForm) {
  // PartType 8 without knuckle or flare: the second section starts from the same DL and Ds, so
  // its equivalent cylinder is the first section's (te 0.23717, DL/te 252.98).
  Part p;
  p.type = 8, p.DL = 60, p.Ds = 36, p.L = 36, p.t = 0.25f, p.angle = 18.43f, p.p = 15, p.component = 126;
  run(p);
  EXPECT_FLOAT_EQ(w(35), 18.43f);
  EXPECT_NEAR(w(36), 0.23717f, 1e-5f);
  EXPECT_NEAR(w(37), 252.98f, 0.01f);
  EXPECT_FLOAT_EQ(w(38), w(24));
  EXPECT_FLOAT_EQ(w(40), w(27));
  EXPECT_FLOAT_EQ(w(45), w(27));
  EXPECT_GT(st().cmptab(126, Cmptab::kConeSmallEndThickness), 0.0f);  // pass 2's small-end check
}

TEST_F(EpcalTest, HeadRadiiInSIUnitsAreRoundedUp) {
  // Torispherical Do 1219.2 mm, t 12.7 mm: r = 0.06 x 48 in = 2.88 in = 73.152 mm -> 73.16;
  // Ro = 48 in = 1219.2 mm (to 0.001).
  Part p;
  p.units = 2, p.type = 3, p.Do = 1219.2f, p.t = 12.7f, p.p = 0.1034f, p.s = 137.9f, p.component = 5;
  run(p);
  EXPECT_NEAR(w(56), 73.16f, 1e-4f);
  EXPECT_NEAR(w(54), 1219.2f, 0.0011f);
}

// A material library that knows the part's chart and answers B = 0 off the chart (code 2).
struct OffTheChart : platform::ChartLibrary {
  void epug0(float&, float&, float& a) override { a = 4.14e-5f; }
  void epchr(std::int64_t&, float&, float&, float&, float& b, float& e, std::span<float, 3>, float&,
             std::int64_t& result) override {
    b = 0.0f;
    e = 29.0e6f;
    result = 2;
  }
};

TEST_F(EpcalTest, NoFactorBOffTheChartWarnsForShellsAndTubes) {
  OffTheChart lib;
  platform::setChartLibrary(&lib);
  host.host.materialLibrarySetting = 1;
  for (const I64 component : {I64{2}, I64{1}}) {
    Part p = cylinder();
    p.component = component;
    rec = {};
    run(p);
    EXPECT_NEAR(w(27), 0.8004f, 1e-4f) << component;  // the elastic formula
    if (component == 2) {
      EXPECT_TRUE(raised(523).empty());  // a front cylinder: no warning
    }
  }
  platform::setChartLibrary(nullptr);
  host.host.materialLibrarySetting = 0;
  const auto m = raised(523);
  ASSERT_FALSE(m.empty());
  EXPECT_EQ(m.front().kind, kWarning);
}

TEST_F(EpcalTest, ChartLimitsTable) {
  const auto t = EPChartLimits();
  EXPECT_EQ(t[0].name, "CS-1");
  EXPECT_EQ(t[0].limit, 900.0f);
  EXPECT_EQ(t[71].name, "NFT-5");
  EXPECT_EQ(chartLimitOf("CS-2  "), 900.0f);
  EXPECT_EQ(chartLimitOf("HA-1"), 1500.0f);
  EXPECT_EQ(chartLimitOf("NFA-14"), 0.0f);
  EXPECT_EQ(chartLimitOf("NFN-21"), 0.0f);  // not in the table
  EXPECT_EQ(chartLimitOf("NFN-24"), 1700.0f);
  EXPECT_EQ(chartLimitOf("NFC-3"), 600.0f);
}

}  // namespace
}  // namespace durno
