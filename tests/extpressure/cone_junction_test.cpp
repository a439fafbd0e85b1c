// The cone-to-cylinder junction check K_CONJUN and its ring bar sizing RINGBAR, driven as the
// UHX junction routine drives them: CMPREC words 1-120 hold the cylinder's saved results and
// words 121-240 the cone's, the ring arguments are bound to the junction's CMPTAB cells, and
// JOBCTL holds the external design pressure. US customary units, no allowances, E1 = E2 = 1.
// The material chart of material 5 is the elastic line B = A E/2 with E = 29.0e6 psi, so the
// reverse lookup gives A = 2B/E exactly. Expected values are worked by hand from the Appendix
// 1-5 and 1-8 formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "extpressure/chart_record.hpp"
#include "extpressure/cone_junction.hpp"
#include "extpressure/delta_tables.hpp"
#include "extpressure/ext_pressure.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/calcwork.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "material_fake.hpp"
#include "message_checks.hpp"
#include "platform/chart_library.hpp"
#include "report/message_catalogue.hpp"
#include "shells/component_record.hpp"
#include "shells/head_record.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

constexpr Real kSteel = 5;

// Results of one call: the scratch arguments 8 and 12 and the junction record.
struct Call {
  Real ringDiameter = 0;
  Real wall = 0;
  JunctionRecord rec;
};

class JunctionTest : public ::testing::Test {
 protected:
  // A fresh run state with its material fake, the chart file and the job's settings.
  void SetUp() override { reset(); }
  void reset() {
    env.reset();
    env = std::make_unique<Env>();
    std::filesystem::create_directories(prog.path() / "DAT" / "PDA");
    std::vector<std::byte> file(2 * chart::kRecordBytes, std::byte{0});
    chart::ChartRecord r;
    r.nc = 1;
    r.t[0] = 1000;
    r.e[0] = 29.0f;
    r.np[0] = 2;
    r.a[0] = 1e-5f, r.b[0] = 145.0f;
    r.a[1] = 0.1f, r.b[1] = 1.45e6f;
    r.b0 = 145.0f;
    chart::toBytes(r, std::span<std::byte, chart::kRecordBytes>(file.data() + chart::kRecordBytes, chart::kRecordBytes));
    std::ofstream out(prog.file("DAT/PDA/K_EXPCHR.PDA"), std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    out.close();
    st().runenv.programFolder.assign(prog.str());
    st().runenv.tempFolder.assign(prog.str());

    // Carbon steel: 20,000 psi, 29.0e6 psi, plate, standard group 1, chart 1 curve 2.
    material(kSteel).designStress = 20000;
    material(kSteel).modulus = 29.0f;
    material(kSteel).productClass = 100;
    material(kSteel).group = 1;
    material(kSteel).word(18, 102);
    test::setUsPlateJob(st(), 126);
    st().cmptab(127, Cmptab::kLargeShellEfficiencyUsed) = 1;
    st().cmptab(101, Cmptab::kEfficiencyUsed) = 1;
    st().inpval(Inpval::kConeJointEfficiency) = 1;
    st().cmptab(124, Cmptab::kSideExternalTemperature) = 300;
  }

  EngineState& st() { return env->state.state(); }
  test::FakeMaterial& material(Real number) { return env->materials[number]; }
  Real& cyl(std::size_t k) { return st().cmprec(k); }
  Real& cone(std::size_t k) { return st().cmprec(120 + k); }
  Real& res(std::size_t k) { return st().conejn(k); }
  Real& tab(I64 c, I64 col) { return st().cmptab(c, col); }

  // The cylinder of the end (corroded inside diameter, thickness, S, required thickness
  // with allowances) and the cone (thickness, S, required thickness at the large end).
  void cylinder(Real di, Real t, Real required) {
    cyl(rec::kCorrodedInsideDiameter) = di;
    cyl(rec::kThickness) = t;
    cyl(rec::kOutsideDiameter) = di + 2 * t;
    cyl(rec::kAllowableStress) = 20000;
    cyl(rec::kMaterial) = kSteel;
    cyl(rec::kRequiredWithAllowancesAsDesigned) = required;
  }
  void conePart(Real t, Real required) {
    cone(rec::kThickness) = t;
    cone(rec::kAllowableStress) = 20000;
    cone(rec::kMaterial) = kSteel;
    cone(rec::kRequiredWithAllowances) = required;
  }

  // One call for junction c with the ring arguments bound to its CMPTAB cells.
  Call call(I64 c, Real pressure, Real kind = 1.0f, Real alpha = 30.0f) {
    Call out;
    K_CONJUN(kind, c == 183 ? 1.0f : 0.0f, pressure, 300.0f, alpha, tab(c, Cmptab::kJunctionRingType),
             tab(c, Cmptab::kMaterial), out.ringDiameter, tab(c, Cmptab::kRingBarWidth),
             tab(c, Cmptab::kRingBarHeight), tab(c, 7), out.wall, tab(c, 8), tab(c, 13), out.rec,
             static_cast<Real>(c));
    return out;
  }

  // A large end at P 150 psi, R 30 in, ts = tc = 0.5 in. t = P R/(S E - 0.6 P) =
  // 4500/19910 = 0.226017; tr = P D/(2 cos 30 (S E - 0.6 P)) = 9000/34485.1 = 0.260982.
  void largeEnd() {
    cylinder(60, 0.5f, 0.226017f);
    conePart(0.5f, 0.260982f);
  }
  // The small end at 250 psi, R 18 in, ts = tc = 0.3125 in: t = 4500/19850 = 0.226700;
  // tr = 9000/(2 x 0.866025 x 19850) = 0.261771 (the cone design's word 9).
  void smallEnd250() {
    cylinder(36, 0.3125f, 0.226700f);
    conePart(0.3125f, 0);
    res(conejn::kSmallEndThickness) = 0.261771f;
  }
  // The external-pressure geometry: DL 60, Ds 36, cone axial length 12/tan 30 =
  // 20.7846 in (slant 24.00), LL = 120/3 = 40 in.
  void externalGeometry(Real pe) {
    st().jobctl(Jobctl::kExternalPressureShellSide) = -pe;
    tab(127, Cmptab::kOutsideDiameter) = 60;
    tab(1, Cmptab::kOutsideDiameter) = 36;
    tab(126, Cmptab::kConeAxialLength) = 20.784610f;
    tab(7, Cmptab::kJunctionLargeLengthBase) = 120;
  }

  bool allFinite() {
    for (Real v : st().conejn.all())
      if (!std::isfinite(v)) return false;
    for (Real v : st().cmptab.data)
      if (!std::isfinite(v)) return false;
    return true;
  }

  struct Env {
    ScopedEngineState state;
    test::MaterialFake materials;
  };
  test::QuietHost host;
  test::TempDir prog;
  std::unique_ptr<Env> env;
};

TEST(DeltaTables, TheCodeTablesRowByRowWithTheOriginFirst) {
  // ASME VIII-1 Tables 1-5.1, 1-5.2 and 1-8.1 as the Code prints them.
  const std::vector<std::pair<Real, Real>> large = {{0, 0},       {0.001f, 11}, {0.002f, 15},  {0.003f, 18},
                                                    {0.004f, 21}, {0.005f, 23}, {0.006f, 25},  {0.007f, 27},
                                                    {0.008f, 28.5f}, {0.009f, 30}};
  const std::vector<std::pair<Real, Real>> small = {{0, 0},       {0.002f, 4},   {0.005f, 6},  {0.010f, 9},
                                                    {0.02f, 12.5f}, {0.04f, 17.5f}, {0.08f, 24}, {0.10f, 27},
                                                    {0.125f, 30}};
  const std::vector<std::pair<Real, Real>> external = {
      {0, 0},       {0.002f, 5},  {0.005f, 7}, {0.010f, 10}, {0.02f, 15}, {0.04f, 21}, {0.08f, 29},
      {0.10f, 33},  {0.125f, 37}, {0.15f, 40}, {0.20f, 47},  {0.25f, 52}, {0.30f, 57}, {0.35f, 60}};
  auto same = [](std::span<const DeltaPoint> t, const std::vector<std::pair<Real, Real>>& code) {
    ASSERT_EQ(t.size(), code.size());
    for (std::size_t k = 0; k < code.size(); ++k) {
      EXPECT_EQ(t[k].ratio, code[k].first) << k;
      EXPECT_EQ(t[k].delta, code[k].second) << k;
      EXPECT_EQ(deltaOf(t, code[k].first), code[k].second) << k;
    }
  };
  same(TableLargeEndDelta(), large);
  same(TableSmallEndDelta(), small);
  same(TableExternalDelta(), external);
}

TEST(DeltaTables, InterpolatedAndBeyondTheLastRow) {
  struct Case {
    std::span<const DeltaPoint> table;
    Real x, delta;
  };
  const std::vector<Case> cases = {
      {TableLargeEndDelta(), 0.0005f, 5.5f},      // 11 x 0.5 from the origin
      {TableLargeEndDelta(), 0.0075f, 27.75f},    // 27 + 0.5 x 1.5
      {TableLargeEndDelta(), 0.0091f, 30.0f},     // above 0.009
      {TableLargeEndDelta(), 0.5f, 30.0f},
      {TableSmallEndDelta(), 0.001f, 2.0f},       // 4 x 0.5 from the origin
      {TableSmallEndDelta(), 0.0125f, 9.875f},    // 9 + 0.25 x 3.5
      {TableSmallEndDelta(), 0.2f, 30.0f},
      {TableExternalDelta(), 0.001f, 2.5f},       // 5 x 0.5
      {TableExternalDelta(), 7.5e-4f, 1.875f},    // 5 x 0.375
      {TableExternalDelta(), 0.36f, 60.0f},
  };
  for (const Case& c : cases) EXPECT_NEAR(deltaOf(c.table, c.x), c.delta, 1e-4f) << c.x;
}

TEST_F(JunctionTest, LargeEndUnderInternalPressureNeedsNoRing) {
  largeEnd();
  const Call r = call(183, 150);
  // x = 150/20000 = 0.0075 -> Delta 27.75; Q = 150 x 30/2 = 2250 lb/in;
  // Ar = 2250 x 30 tan 30/20000 x (1 - 27.75/30) = 1.948557 x 0.075 = 0.146142;
  // Ae = (0.5 - 0.226017) sqrt(15) + (0.5 - 0.260982) sqrt(30 x 0.5/cos 30)
  //    = 0.273983 x 3.872983 + 0.239018 x 4.161791 = 1.061133 + 0.994744 = 2.055877;
  // A = -1.909735.
  const JunctionRecord& j = r.rec;
  EXPECT_NEAR(j(4 + conjrec::kPressureRatio), 0.0075f, 1e-7f);
  EXPECT_FLOAT_EQ(j(4 + conjrec::kDelta), 27.75f);
  EXPECT_FLOAT_EQ(j(4 + conjrec::kLoadQ), 2250.0f);
  EXPECT_NEAR(j(4 + conjrec::kRequiredArea), 0.146142f, 2e-6f);
  EXPECT_NEAR(j(4 + conjrec::kAvailableArea), 2.055877f, 2e-5f);
  EXPECT_NEAR(tab(183, 7), -1.909735f, 2e-5f);  // argument 11, ZDIMB
  EXPECT_FLOAT_EQ(tab(183, 8), 27.75f);         // argument 13, ZDIMC
  EXPECT_FLOAT_EQ(tab(183, Cmptab::kJunctionRingType), 2.0f);
  EXPECT_NEAR(res(conjres::kCylinderRequired.large), 0.226017f, 1e-6f);
  EXPECT_NEAR(res(conjres::kConeRequired.large), 0.260982f, 1e-6f);
  // Words 97, 129, 131, 133: R, f1, m and 2 sqrt(R tn) = 2 sqrt(15) = 7.745967.
  EXPECT_FLOAT_EQ(res(97), 30.0f);
  EXPECT_FLOAT_EQ(res(129), 0.0f);
  EXPECT_FLOAT_EQ(res(131), 2.0f);
  EXPECT_NEAR(res(133), 7.745967f, 1e-5f);
  // No ring and no external pressure: the ring material and ZMAT become 0, Dr is 0.
  EXPECT_EQ(tab(183, Cmptab::kMaterial), 0.0f);
  EXPECT_EQ(j(4 + conjrec::kRingMaterial), 0.0f);
  EXPECT_EQ(r.ringDiameter, 0.0f);
  EXPECT_EQ(res(conjres::kRingDiameter.large), 0.0f);
  EXPECT_EQ(tab(183, Cmptab::kRingCount), 0.0f);
  EXPECT_EQ(tab(183, Cmptab::kJunctionRingArea), 0.0f);
  // The record's head and the block of the large end; the small end's block stays empty.
  EXPECT_FLOAT_EQ(j(conjrec::kPressure), 150.0f);
  EXPECT_FLOAT_EQ(j(conjrec::kTemperature), 300.0f);
  EXPECT_FLOAT_EQ(j(4 + conjrec::kCylinderMaterial), kSteel);
  EXPECT_FLOAT_EQ(j(4 + conjrec::kCylinderModulus), 29.0e6f);
  EXPECT_FLOAT_EQ(j(4 + conjrec::kStiffness), 20000.0f * 29.0e6f);
  EXPECT_FLOAT_EQ(j(4 + conjrec::kFactorK), 1.0f);
  EXPECT_FLOAT_EQ(j(4 + conjrec::kHalfAngle), 30.0f);
  EXPECT_EQ(j(25 + conjrec::kRadius), 0.0f);
  EXPECT_FLOAT_EQ(j(conjrec::kResultCopyFirst + 3), res(4));  // CONJRES word 4 = sqrt(R tn)
  EXPECT_NEAR(res(4), 3.872983f, 1e-5f);
  EXPECT_TRUE(test::raisedNumbers().empty());
  EXPECT_TRUE(allFinite());
}

TEST_F(JunctionTest, SmallEndAtOneFiftyPsiNeedsNoRing) {
  cylinder(36, 0.5f, 0.135610f);  // t = 2700/19910
  conePart(0.5f, 0);
  res(conejn::kSmallEndThickness) = 0.156589f;  // 5400/34485.1
  const Call r = call(184, 150);
  // x = 0.0075 -> Delta = 6 + 0.5 x 3 = 7.5; Q = 1350;
  // Ar = 1350 x 18 tan 30/20000 x (1 - 7.5/30) = 0.701481 x 0.75 = 0.526111;
  // Ae = 0.78 x 3 x [(0.5 - 0.135610) + (0.5 - 0.156589)/0.866025] = 2.34 x 0.760927 = 1.780569.
  EXPECT_FLOAT_EQ(r.rec(25 + conjrec::kDelta), 7.5f);
  EXPECT_FLOAT_EQ(r.rec(25 + conjrec::kLoadQ), 1350.0f);
  EXPECT_NEAR(r.rec(25 + conjrec::kRequiredArea), 0.526111f, 2e-6f);
  EXPECT_NEAR(r.rec(25 + conjrec::kAvailableArea), 1.780569f, 2e-5f);
  EXPECT_EQ(r.rec(4 + conjrec::kRadius), 0.0f);  // the large end's block stays empty
  EXPECT_FLOAT_EQ(res(96), 18.0f);
  EXPECT_FLOAT_EQ(res(132), 1.4f);
  // 1.4 sqrt(18 x 0.5) = 4.2, rounded up to 1/16 in: 4.25.
  EXPECT_NEAR(res(134), 4.2f, 1e-5f);
  EXPECT_FLOAT_EQ(tab(26, Cmptab::kJunctionSmallEndLimit), 4.25f);
  EXPECT_EQ(tab(184, Cmptab::kRingCount), 0.0f);
}

TEST_F(JunctionTest, SmallEndAtTwoFiftyPsiSizesARing) {
  smallEnd250();
  const Call r = call(184, 250);
  // x = 0.0125 -> Delta 9.875; Q = 2250;
  // Ar = 2250 x 18 tan 30/20000 x (1 - 9.875/30) = 1.169134 x 0.670833 = 0.784294;
  // Ae = 0.78 sqrt(5.625) [(0.3125 - 0.2267) + (0.3125 - 0.261771)/cos 30]
  //    = 1.849932 x (0.085800 + 0.058577) = 0.267088; A = 0.517206.
  EXPECT_FLOAT_EQ(r.rec(25 + conjrec::kDelta), 9.875f);
  EXPECT_NEAR(r.rec(25 + conjrec::kRequiredArea), 0.784294f, 3e-6f);
  EXPECT_NEAR(r.rec(25 + conjrec::kAvailableArea), 0.267088f, 3e-6f);
  EXPECT_NEAR(tab(184, 7), 0.517206f, 5e-6f);
  // h = sqrt(R ts) = 2.371708 rounded down to the 1/4 in step above 2 in: 2.25;
  // b = 0.517206/2.371708 = 0.218073 rounded up to 1/16 in: 0.25;
  // b h = 0.5625, 0.546875, 0.53125, 0.515625 (<= A) for h = 2.25 ... 2.0625, then one step
  // back: h = 2.125, As = 0.53125; Dr = 36.625 + 2 x 2.125 = 40.875.
  EXPECT_FLOAT_EQ(tab(184, Cmptab::kRingCount), 1.0f);
  EXPECT_FLOAT_EQ(tab(184, Cmptab::kRingBarWidth), 0.25f);
  EXPECT_FLOAT_EQ(tab(184, Cmptab::kRingBarHeight), 2.125f);
  EXPECT_FLOAT_EQ(tab(184, Cmptab::kRingOutsideDiameter), 40.875f);
  EXPECT_FLOAT_EQ(tab(184, Cmptab::kJunctionRingArea), 0.53125f);
  EXPECT_FLOAT_EQ(tab(184, Cmptab::kMaterial), kSteel);
  EXPECT_FLOAT_EQ(r.ringDiameter, 40.875f);
  EXPECT_FLOAT_EQ(res(conjres::kRingDiameter.small), 40.875f);
  EXPECT_FLOAT_EQ(tab(184, 13), 36.625f);  // argument 14, the cylinder's outside diameter
  EXPECT_EQ(r.wall, 0.0f);
  // 1.4 sqrt(18 x 0.3125) = 3.320391, rounded up to 3.375.
  EXPECT_FLOAT_EQ(tab(26, Cmptab::kJunctionSmallEndLimit), 3.375f);
}

TEST_F(JunctionTest, AThickerCylinderInPlaceOfTheRing) {
  smallEnd250();
  const Call r = call(184, 250, 0.0f);
  // t + A/sqrt(R ts) = 0.2267 + 0.218073 = 0.444773, plate rounded up to 1/16 in: 0.5.
  EXPECT_FLOAT_EQ(r.wall, 0.5f);
  EXPECT_FLOAT_EQ(tab(184, Cmptab::kJunctionRingType), 1.0f);
}

TEST_F(JunctionTest, AThickerPipeCylinderTakesTheScheduleWall) {
  // A 24 in pipe (Di 23, t 0.5) at the small end, 600 psi: t = 600 x 11.5/19640 = 0.351324,
  // tr = 600 x 23/(2 cos 30 x 19640) = 0.405674; x = 0.03 -> Delta 15;
  // Ar = 3450 x 11.5 tan 30/20000 x 0.5 = 0.572659; Ae = 0.78 sqrt(5.75) (0.148676 + 0.094326/cos 30)
  // = 0.481798; A = 0.090861; t + A/sqrt(5.75) = 0.351324 + 0.037891 = 0.389215: schedule XS
  // (0.500 in) of NPS 24 for a pipe, 7/16 in for a plate.
  for (Real productClass : {1.0f, 100.0f}) {
    SCOPED_TRACE(productClass);
    reset();
    st().jobctl(Jobctl::kLengthFactor) = 1;
    material(kSteel).productClass = productClass;
    cylinder(23, 0.5f, 0.351324f);
    conePart(0.5f, 0);
    res(conejn::kSmallEndThickness) = 0.405674f;
    const Call r = call(184, 600, 0.0f);
    EXPECT_NEAR(tab(184, 7), 0.090861f, 5e-6f);
    EXPECT_FLOAT_EQ(r.wall, productClass < 51 ? 0.5f : 0.4375f);
  }
}

TEST_F(JunctionTest, AnEnteredWidthWithoutHeightSizesTheHeight) {
  smallEnd250();
  st().inpval(Inpval::kShellRingBarWidth) = 0.375f;
  call(184, 250);
  // h from 2.25 down while 0.375 h > 0.517206: 1.375 gives 0.515625, then one step up.
  EXPECT_FLOAT_EQ(tab(184, Cmptab::kRingBarWidth), 0.375f);
  EXPECT_FLOAT_EQ(tab(184, Cmptab::kRingBarHeight), 1.4375f);
  EXPECT_FLOAT_EQ(tab(184, Cmptab::kJunctionRingArea), 0.5390625f);
}

TEST_F(JunctionTest, TheRingOptionTwoNeverSizesARing) {
  smallEnd250();
  st().inpval(Inpval::kShellRingOption) = 2;
  const Call r = call(184, 250);
  EXPECT_GT(tab(184, 7), 0.5f);  // the area is still needed
  EXPECT_EQ(tab(184, Cmptab::kRingCount), 0.0f);
  EXPECT_EQ(tab(184, Cmptab::kRingBarWidth), 0.0f);
  EXPECT_EQ(tab(184, Cmptab::kJunctionRingArea), 0.0f);
  EXPECT_EQ(tab(184, Cmptab::kMaterial), 0.0f);
  EXPECT_EQ(r.ringDiameter, 0.0f);
}

TEST_F(JunctionTest, AnAngleAtOrBelowDeltaKeepsTheRingThereOrEntered) {
  // At 9 degrees (below Delta 9.875) Ar < 0: no ring is sized, ZDIMG keeps b h of the ring.
  for (bool entered : {false, true}) {
    SCOPED_TRACE(entered);
    reset();
    smallEnd250();
    if (entered) {
      st().inpval(Inpval::kShellRingBarWidth) = 0.5f;
      st().inpval(Inpval::kShellRingBarHeight) = 3.0f;
    } else {
      tab(184, Cmptab::kRingBarWidth) = 0.5f;
      tab(184, Cmptab::kRingBarHeight) = 3.0f;
    }
    const Call r = call(184, 250, 1.0f, 9.0f);
    EXPECT_LT(r.rec(25 + conjrec::kRequiredArea), 0.0f);
    EXPECT_FLOAT_EQ(tab(184, Cmptab::kJunctionRingArea), 1.5f);
    EXPECT_FLOAT_EQ(r.ringDiameter, 42.625f);  // 36.625 + 2 x 3
    EXPECT_FLOAT_EQ(tab(184, Cmptab::kRingBarWidth), 0.5f);
    EXPECT_FLOAT_EQ(tab(184, Cmptab::kRingBarHeight), 3.0f);
  }
}

TEST_F(JunctionTest, AShortCylinderLeavesTheConeToCarryTheArea) {
  struct Case {
    I64 junction;
    Real length;
    bool isShort;
  };
  for (const Case& c : {Case{184, 3.0f, true}, Case{183, 5.0f, true}, Case{183, 0.0f, false}}) {
    SCOPED_TRACE(c.junction * 100 + c.length);
    reset();
    const bool large = c.junction == 183;
    if (large) {
      largeEnd();
      tab(127, Cmptab::kJunctionCylinderLength) = c.length;
    } else {
      cylinder(36, 0.5f, 0.135610f);
      conePart(0.5f, 0);
      res(conejn::kSmallEndThickness) = 0.156589f;
      tab(1, Cmptab::kJunctionCylinderLength) = c.length;
    }
    const Call r = call(c.junction, 150);
    const std::size_t block = large ? 4 : 25;
    if (!c.isShort) {
      EXPECT_TRUE(test::raisedNumbers().empty());
      EXPECT_FLOAT_EQ(r.rec(block + conjrec::kDelta), 27.75f);
      continue;
    }
    const auto& m = test::raisedOf(large ? 962 : 961);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].kind, kWarning);
    EXPECT_FLOAT_EQ(m[0].first, c.length);
    EXPECT_NEAR(m[0].second, large ? 7.745967f : 4.2f, 1e-5f);  // 2 sqrt(15), 1.4 sqrt(9)
    EXPECT_EQ(res(conjres::kShortMark.at(large)), -1.0f);
    EXPECT_EQ(res(conjres::kShortLimit.at(large)), -1.0f);
    EXPECT_EQ(r.rec(block + conjrec::kPressureRatio), 0.0f);
    EXPECT_EQ(r.rec(block + conjrec::kDelta), 0.0f);
    EXPECT_EQ(tab(c.junction, 8), 0.0f);
    if (large) {
      // Ar = 2250 x 30 tan 30/20000 = 1.948557; Ae = 0.239018 x 4.161791 = 0.994744.
      EXPECT_NEAR(r.rec(block + conjrec::kRequiredArea), 1.948557f, 1e-5f);
      EXPECT_NEAR(r.rec(block + conjrec::kAvailableArea), 0.994744f, 1e-5f);
    } else {
      // Ar = 1350 x 18 tan 30/20000 = 0.701481; Ae = 0.343411 sqrt(9/cos 30) = 1.107058.
      EXPECT_NEAR(r.rec(block + conjrec::kRequiredArea), 0.701481f, 1e-5f);
      EXPECT_NEAR(r.rec(block + conjrec::kAvailableArea), 1.107058f, 1e-5f);
    }
  }
}

TEST_F(JunctionTest, LineLoadsOfTheEndAndOfTheUhxShellElement) {
  largeEnd();
  st().inpval(Inpval::kLargeEndAxialForce) = 1000;
  st().inpval(Inpval::kSmallEndAxialForce) = 7;
  st().inpval(Inpval::kLargeEndBendingMoment) = -3000;
  tab(125, Cmptab::kLayoutCode) = 1;
  tab(1, Cmptab::kPartType) = 60;
  st().uhxelem(uhxelem::kCaseLineLoad.large) = 10;
  call(183, 150);
  // f = 1000/(2 pi 30) + 3000/(pi 900) = 5.305165 + 1.061033 = 6.366198; the element adds
  // its case load 10.
  EXPECT_NEAR(st().uhxelem(uhxelem::kJunctionLineLoad.large), 6.366198f, 1e-5f);
  EXPECT_NEAR(res(129), 16.366198f, 1e-5f);
  EXPECT_FLOAT_EQ(res(conjres::kAxialForce.large), 1000.0f);
  EXPECT_FLOAT_EQ(res(conjres::kAxialForce.small), 7.0f);
  EXPECT_FLOAT_EQ(res(conjres::kBendingMoment.large), -3000.0f);
  // An entered line load replaces the computed one.
  st().inpval(Inpval::kLargeEndLineLoad) = 20;
  const Call r = call(183, 150);
  EXPECT_FLOAT_EQ(res(129), 20.0f);
  EXPECT_FLOAT_EQ(r.rec(4 + conjrec::kLoadQ), 2270.0f);
}

TEST_F(JunctionTest, ARingMaterialWithoutStressTakesKOfOne) {
  smallEnd250();
  tab(184, Cmptab::kMaterial) = 9;  // no values in the fake
  const Call r = call(184, 250);
  EXPECT_FLOAT_EQ(r.rec(25 + conjrec::kFactorK), 1.0f);
  EXPECT_EQ(res(conjres::kStressRatio.small), 0.0f);
  EXPECT_TRUE(test::traceHas("has no allowable stress or modulus above 0; k is taken as 1"));
  EXPECT_FLOAT_EQ(tab(184, Cmptab::kMaterial), 9.0f);
}

TEST_F(JunctionTest, InputTheRulesCannotTakeIsRefused) {
  struct Case {
    const char* what;
    Real alpha;
    I64 number;
  };
  const std::vector<Case> cases = {{"angle 0", 0.0f, 1130},         {"angle 90", 90.0f, 1130},
                                   {"no stress", 30.0f, 1131},      {"no net wall", 30.0f, 1132},
                                   {"no diameter", 30.0f, 1133},    {"no end diameter", 30.0f, 1134}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reset();
    largeEnd();
    const std::string what = c.what;
    if (what == "no stress") cyl(rec::kAllowableStress) = 0;
    if (what == "no net wall") cyl(rec::kCorrosionAllowance) = 0.5f;
    if (what == "no diameter") cyl(rec::kCorrodedInsideDiameter) = 0;
    if (what == "no end diameter") {
      externalGeometry(15);
      tab(1, Cmptab::kOutsideDiameter) = 0;
    }
    tab(183, Cmptab::kJunctionRingArea) = 4.5f;
    const Call r = call(183, 150, 1.0f, c.alpha);
    const auto& m = test::raisedOf(c.number);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].kind, kError);
    EXPECT_TRUE(allFinite());
    for (Real v : r.rec.all()) EXPECT_TRUE(std::isfinite(v));
    if (c.number == 1134) {
      // The internal-pressure design stands; the external check is not made.
      EXPECT_NEAR(r.rec(4 + conjrec::kAvailableArea), 2.055877f, 2e-5f);
      EXPECT_EQ(res(conjres::kTotalArea.large), 0.0f);
    } else {
      EXPECT_EQ(tab(183, Cmptab::kJunctionRingArea), 4.5f);  // nothing designed
      EXPECT_EQ(r.rec(4 + conjrec::kRadius), 0.0f);
    }
  }
}

TEST_F(JunctionTest, LargeEndUnderExternalPressureNeedsNoRing) {
  largeEnd();
  externalGeometry(15);
  st().inpval(Inpval::kJunctionInertiaCheck) = 2;
  const Call r = call(183, 150);
  // xe = 15/20000 = 7.5e-4 -> Delta_e = 1.875; QL = 15 x 30/2 = 225;
  // ArL = 225 x 30 tan 30/20000 x [1 - 0.25 (450 - 225)/225 x 1.875/30] = 0.194856 x 0.984375 = 0.191811;
  // AeL = 0.55 sqrt(30) (0.5/cos 30 + 0.5) = 3.012474 x 1.077350 = 3.245490;
  // Lc = sqrt(20.7846^2 + 12^2) = 24.0; ATL = 40 x 0.5/2 + 24 x 0.5/2 = 16.0;
  // M = 20 - 8.660254 + 576/51.961524 = 22.424871; FL = 15 M = 336.373067;
  // B = 0.75 x 336.373067 x 60/16 = 946.049251; A = 2B/E = 6.524478e-5;
  // Is = A x 3600 x 16/14 = 0.268436; I's = A x 3600 x 16/10.9 = 0.344780.
  EXPECT_FLOAT_EQ(res(conjres::kExternalRatio), 7.5e-4f);
  EXPECT_FLOAT_EQ(res(conjres::kExternalDelta), 1.875f);
  EXPECT_FLOAT_EQ(res(conjres::kEndQ.large), 225.0f);
  EXPECT_NEAR(res(22), 0.191811f, 1e-6f);
  EXPECT_NEAR(res(23), 3.245490f, 1e-5f);
  EXPECT_NEAR(res(61), 24.0f, 1e-5f);
  EXPECT_NEAR(res(21), 16.0f, 1e-5f);
  EXPECT_NEAR(res(24), 22.424871f, 1e-4f);
  EXPECT_NEAR(res(67), 336.373067f, 1e-3f);
  EXPECT_NEAR(res(25), 946.049251f, 5e-3f);
  EXPECT_NEAR(res(26), 6.524478e-5f, 1e-9f);
  EXPECT_NEAR(res(27), 0.268436f, 1e-5f);
  EXPECT_NEAR(res(28), 0.344780f, 1e-5f);
  // wc = ws = 0.55 sqrt(30) = 3.012474; rc = wc cos 60 = 1.506237;
  // y-bar = (3.012474 x 0.125 + 3.012474 x 0.5 x 1.506237/2)/(2 x 1.506237) = 0.501559;
  // dc = 0.753119 - 0.501559 = 0.251559; I1 = wc^3 x 0.5/12 = 1.139092; I2 = 0.125 wc/12 = 0.031380;
  // Ic = I1/4 + 3 I2/4 = 0.308308; I' = 0.031380 + 1.506237 x 0.251559^2 + Ic + 1.506237 x 0.251559^2
  //    = 0.530323 >= I's.
  EXPECT_NEAR(res(29), 3.012474f, 1e-5f);
  EXPECT_NEAR(res(30), 3.012474f, 1e-5f);
  EXPECT_NEAR(res(31), 1.506237f, 1e-5f);
  EXPECT_NEAR(res(32), 0.501559f, 1e-5f);
  EXPECT_NEAR(res(33), 0.251559f, 1e-5f);
  EXPECT_NEAR(res(34), 1.139092f, 1e-5f);
  EXPECT_NEAR(res(35), 0.031380f, 1e-6f);
  EXPECT_NEAR(res(36), 0.308308f, 1e-5f);
  EXPECT_NEAR(res(37), 0.530323f, 1e-5f);
  EXPECT_FLOAT_EQ(res(38), 40.0f);
  EXPECT_FLOAT_EQ(res(68), 29.0e6f);
  // The loop ends in its first iteration: no ring, no message 488; UHXELEM 12 = the cone's length.
  EXPECT_EQ(tab(183, Cmptab::kRingCount), 0.0f);
  EXPECT_EQ(tab(183, Cmptab::kJunctionRingArea), 0.0f);
  EXPECT_FALSE(test::wasRaised(488));
  EXPECT_NEAR(st().uhxelem(uhxelem::kConeAxialLength), 20.784610f, 1e-5f);
  EXPECT_FLOAT_EQ(res(59), 15.0f);
  EXPECT_FLOAT_EQ(tab(183, Cmptab::kMaterial), kSteel);  // the ring material stays with external pressure
  EXPECT_FLOAT_EQ(r.rec(4 + conjrec::kRingMaterial), kSteel);
  EXPECT_EQ(r.ringDiameter, 0.0f);
  EXPECT_TRUE(allFinite());
}

// I's above I' at Pe = 40 psi: B = 0.75 x 40 x 22.424871 x 60/16 = 2522.798; A = 1.739861e-4;
// I's = A x 3600 x 16/10.9 = 0.919413 against I' = 0.530323. The area needs are met
// (ArL = 600 x 0.866025 x 0.958333 = 0.497965 below AeL).
TEST_F(JunctionTest, TheInertiaCheckCodeDecidesWhetherInertiaAloneSizesARing) {
  struct Case {
    Real code;
    bool ring;
    Real codeAfter;
  };
  for (const Case& c : {Case{0, false, 1}, Case{1, false, 1}, Case{2, true, 2}}) {
    SCOPED_TRACE(c.code);
    reset();
    largeEnd();
    externalGeometry(40);
    st().inpval(Inpval::kJunctionInertiaCheck) = c.code;
    st().inpval(Inpval::kConfigurationItem) = 6;
    st().jobctl(Jobctl::kComponentNumber) = 126;
    call(183, 150);
    EXPECT_FLOAT_EQ(tab(183, Cmptab::kJunctionInertiaCheck), c.codeAfter);
    EXPECT_NEAR(res(28), 0.919413f, 2e-5f);
    if (!c.ring) {
      EXPECT_EQ(tab(183, Cmptab::kRingCount), 0.0f);
      EXPECT_FALSE(test::wasRaised(488));
      continue;
    }
    // RINGBAR: no area need, I' < I's: b = 3/16 + 1/16 = 0.25, h = 1.5, As = 0.375.
    // Second iteration: ATL = 16.375, y-bar = (1.510953 - 0.375 x 0.75)/3.387474 = 0.363009,
    // dc = 0.390110, dr = 1.113009; I' = 0.031380 + 1.506237 x 0.113009^2 + 0.308308
    // + 1.506237 x 0.390110^2 + 0.25 x 1.5^3/12 + 0.375 x 1.113009^2 = 1.123006 >= I's 0.919413.
    EXPECT_FLOAT_EQ(tab(183, Cmptab::kRingBarWidth), 0.25f);
    EXPECT_FLOAT_EQ(tab(183, Cmptab::kRingBarHeight), 1.5f);
    EXPECT_FLOAT_EQ(tab(183, Cmptab::kJunctionRingArea), 0.375f);
    EXPECT_FLOAT_EQ(tab(183, Cmptab::kRingCount), 1.0f);
    EXPECT_FLOAT_EQ(tab(183, Cmptab::kRingOutsideDiameter), 64.0f);  // 61 + 2 x 1.5
    EXPECT_NEAR(res(21), 16.375f, 1e-5f);
    EXPECT_NEAR(res(32), 0.363009f, 1e-5f);
    EXPECT_NEAR(res(37), 1.123006f, 1e-4f);
    EXPECT_FLOAT_EQ(res(62), 0.375f);
    EXPECT_FLOAT_EQ(res(86), 64.0f);
    // The values without a ring, kept from the first iteration.
    EXPECT_NEAR(res(116), 16.0f, 1e-5f);
    EXPECT_NEAR(res(122), 0.919413f, 2e-5f);
    EXPECT_NEAR(res(124), 0.530323f, 1e-5f);
    const auto& m = test::raisedOf(488);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].kind, kNote);
    EXPECT_EQ(m[0].component, 183);
    EXPECT_FLOAT_EQ(st().jobctl(Jobctl::kComponentNumber), 126.0f);
  }
}

TEST_F(JunctionTest, AFixedRingThatFallsShortRaises742Or935) {
  struct Case {
    const char* what;
    Real pe, inertia, width, height, option;
    bool m742, m935, taken;
    I64 junction = 183;
  };
  // Pe 40: I' < I's with the inertia checked. Pe 300: xe = 0.015 -> Delta_e 12.5, QL = 4500,
  // ArL = 4500 x 0.866025 x (1 - 0.25 x 12.5/30) = 3.491164 above AeL 3.245490: 0.245674 needed.
  const std::vector<Case> cases = {
      {"inertia, entered ring", 40, 2, 0.25f, 1.0f, 0, true, false, true},
      {"external area, entered ring", 300, 1, 0.125f, 1.0f, 0, false, true, true},
      {"external area, option 2", 300, 1, 0.125f, 1.0f, 2, false, true, false},
      // The small end at 250 psi needs 0.517206 in2: an entered 0.25 x 1 in ring falls short.
      {"small end, internal area", 15, 0, 0.25f, 1.0f, 0, false, true, true, 184},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reset();
    const I64 j = c.junction;
    externalGeometry(c.pe);
    st().inpval(Inpval::kJunctionInertiaCheck) = c.inertia;
    if (j == 183) {
      largeEnd();
      st().inpval(Inpval::kLargeShellRingBarWidth) = c.width;
      st().inpval(Inpval::kLargeShellRingBarHeight) = c.height;
      st().inpval(Inpval::kLargeShellRingOption) = c.option;
      call(183, 150);
    } else {
      smallEnd250();
      tab(1, Cmptab::kComponentLength) = 100;
      st().inpval(Inpval::kShellRingBarWidth) = c.width;
      st().inpval(Inpval::kShellRingBarHeight) = c.height;
      call(184, 250);
    }
    EXPECT_EQ(test::wasRaised(742), c.m742);
    EXPECT_EQ(test::wasRaised(935), c.m935);
    for (I64 n : {742, 935}) {
      for (const RaisedMessage& m : test::raisedOf(n)) EXPECT_EQ(m.kind, kWarning);
    }
    EXPECT_FALSE(test::wasRaised(488));
    if (c.taken) {
      // RINGBAR runs once and takes the entered ring.
      EXPECT_FLOAT_EQ(tab(j, Cmptab::kRingBarWidth), c.width);
      EXPECT_FLOAT_EQ(tab(j, Cmptab::kRingBarHeight), c.height);
      EXPECT_FLOAT_EQ(tab(j, Cmptab::kJunctionRingArea), c.width * c.height);
      EXPECT_FLOAT_EQ(tab(j, Cmptab::kRingCount), 1.0f);
    } else {
      EXPECT_EQ(tab(j, Cmptab::kRingCount), 0.0f);
      EXPECT_EQ(tab(j, Cmptab::kJunctionRingArea), 0.0f);
    }
  }
}

TEST_F(JunctionTest, OneEnteredSizeEndsTheLoopAtItsBound) {
  // The small end at 250 psi needs 0.517206 in2; a bar of the entered height 0.5 in is never
  // enlarged (b 0.25, As 0.125), so the loop returns to the height step until its bound.
  smallEnd250();
  externalGeometry(15);
  tab(1, Cmptab::kComponentLength) = 100;
  st().inpval(Inpval::kShellRingBarHeight) = 0.5f;
  call(184, 250);
  EXPECT_EQ(test::raisedCount(935), 1);
  EXPECT_FALSE(test::wasRaised(742));
  EXPECT_TRUE(test::traceHas("sizing iterations; the ring reached stands"));
  EXPECT_FLOAT_EQ(tab(184, Cmptab::kRingBarWidth), 0.25f);
  EXPECT_FLOAT_EQ(tab(184, Cmptab::kRingBarHeight), 0.5f);
  EXPECT_FLOAT_EQ(tab(184, Cmptab::kJunctionRingArea), 0.125f);
  EXPECT_TRUE(allFinite());
}

TEST_F(JunctionTest, TheSmallEndCountsTwoRingsForAConfigurationSixBonnet) {
  smallEnd250();
  externalGeometry(15);
  tab(1, Cmptab::kComponentLength) = 100;
  tab(125, Cmptab::kLayoutCode) = 1;
  tab(3, Cmptab::kMaterial) = kSteel;
  st().inpval(Inpval::kConfigurationItem) = 6;
  st().inpval(Inpval::kJunctionInertiaCheck) = 2;
  // The ring of 0.25 x 2.125 in leaves I' below I's at 150 psi external: RINGBAR runs.
  st().jobctl(Jobctl::kExternalPressureShellSide) = -150;
  call(184, 250);
  EXPECT_TRUE(test::wasRaised(488));
  EXPECT_FLOAT_EQ(tab(184, Cmptab::kRingCount), 2.0f);
  EXPECT_FLOAT_EQ(tab(183, Cmptab::kJunctionInertiaCheck), 2.0f);
  EXPECT_GE(res(57), res(48));  // I' of the last iteration meets I's
}

// A chart library that answers every question with one result code and a factor B of its own.
struct CodeCharts : platform::ChartLibrary {
  I64 code = 1;
  Real answerB = 4321.0f;
  Real seenB = 0, seenT = 0;
  void epug0(float&, float&, float&) override {}
  void epchr(std::int64_t&, float& t, float&, float& a, float& b, float&, std::span<float, 3>, float&,
             std::int64_t& result) override {
    seenB = b;
    seenT = t;
    if (answerB > 0) b = answerB;
    a = 1.0e-4f;
    result = code;
  }
};

TEST_F(JunctionTest, ChartResultCodes) {
  struct Case {
    I64 code;
    I64 message;
    Real factorA;
  };
  // Code 3: A = 2B/Ex with the B the chart left, 2 x 4321/29.0e6 = 2.98e-4; other codes keep
  // the chart's A.
  for (const Case& c : {Case{2, 523, 1.0e-4f}, Case{4, 892, 1.0e-4f}, Case{3, 0, 2.98e-4f}}) {
    SCOPED_TRACE(c.code);
    reset();
    CodeCharts lib;
    lib.code = c.code;
    platform::setChartLibrary(&lib);
    host.host.materialLibrarySetting = 1;
    largeEnd();
    externalGeometry(15);
    call(183, 150);
    platform::setChartLibrary(nullptr);
    host.host.materialLibrarySetting = 0;
    EXPECT_NEAR(lib.seenB, 946.049f, 5e-3f);
    EXPECT_FLOAT_EQ(res(25), 4321.0f);
    EXPECT_NEAR(res(26), c.factorA, 1e-8f);
    if (c.message > 0) {
      const auto& m = test::raisedOf(c.message);
      ASSERT_EQ(m.size(), 1u);
      EXPECT_EQ(m[0].kind, kWarning);
    } else {
      EXPECT_TRUE(test::raisedNumbers().empty());
    }
  }
}

TEST_F(JunctionTest, TheChartIsAskedInPsiAndFahrenheitInSiJobs) {
  // The large end under 15 external read as an SI job (N/mm2, mm, deg C): B = 946.049 N/mm2 reaches the
  // chart as 946.049 x 145.03775 = 137212.9 psi and 300 C as 572 F; A = 2B/Ex in N/mm2.
  st().jobctl(Jobctl::kUnitSystem) = 2;
  CodeCharts lib;
  lib.code = 3;
  lib.answerB = 0;
  platform::setChartLibrary(&lib);
  host.host.materialLibrarySetting = 1;
  largeEnd();
  externalGeometry(15);
  call(183, 150);
  platform::setChartLibrary(nullptr);
  host.host.materialLibrarySetting = 0;
  EXPECT_NEAR(lib.seenB, 137212.9f, 1.0f);
  EXPECT_FLOAT_EQ(lib.seenT, 572.0f);
  EXPECT_NEAR(res(25), 946.049f, 5e-3f);
  EXPECT_NEAR(res(26), 6.524478e-5f, 1e-9f);
}

TEST_F(JunctionTest, ALineLoadThatCancelsTheRingLoadLeavesOnlyTheAreaNeeds) {
  // f1 = -15 M/tan 30 = -582.6171 lb/in, entered as F = f1 x 2 pi 30: FL = 15 M + f1 tan 30
  // vanishes, so B, A, Is and I's are 0; QL = 225 + f1 < 0 gives ArL = 0.
  largeEnd();
  externalGeometry(15);
  st().inpval(Inpval::kLargeEndAxialForce) = -582.6171f * 2.0f * 3.1415927f * 30.0f;
  st().inpval(Inpval::kJunctionInertiaCheck) = 2;
  call(183, 150);
  EXPECT_NEAR(res(67), 0.0f, 0.01f);
  EXPECT_NEAR(res(25), 0.0f, 0.05f);
  EXPECT_NEAR(res(27), 0.0f, 1e-5f);
  EXPECT_NEAR(res(28), 0.0f, 1e-5f);
  EXPECT_EQ(res(22), 0.0f);
  EXPECT_EQ(tab(183, Cmptab::kRingCount), 0.0f);
  EXPECT_TRUE(allFinite());
}

class RingBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    st().jobctl(Jobctl::kThicknessIncrement) = 0.0625f;
    st().jobctl(Jobctl::kSmallestBarWidth) = 0.1875f;
  }
  EngineState& st() { return state.state(); }
  struct Out {
    Real dr = 0, cylOut = 0, area = 0, root = 0, quarter = 0, b = 0, h = 0;
  };
  Out ring(Real b, Real enteredH, Real enteredW, Real external, Real internal, Real iPrime = 1, Real iReq = 0) {
    Out o;
    o.b = b;
    RINGBAR(184, kSteel, 18, 0.5f, enteredH, enteredW, external, o.dr, o.cylOut, 36.625f, o.area, 0.5f, o.root,
            o.quarter, o.b, o.h, internal, iPrime, iReq);
    return o;
  }
  ScopedEngineState state;
};

TEST_F(RingBarTest, TheWidthGrowsUntilBothAreasAreMet) {
  const Out o = ring(0, 0, 0, 10, 20);
  // From 3/16 in in 1/16 in steps: 6 x 1.8125^2 = 19.71 < 20, 6 x 1.875^2 = 21.09.
  EXPECT_FLOAT_EQ(o.b, 1.875f);
  EXPECT_FLOAT_EQ(o.h, 11.25f);
  EXPECT_FLOAT_EQ(o.area, 21.09375f);
  EXPECT_FLOAT_EQ(o.dr, 36.625f + 22.5f);
  EXPECT_FLOAT_EQ(o.cylOut, 36.625f);
  EXPECT_FLOAT_EQ(o.root, 3.0f);  // sqrt(18 x 0.5)
  EXPECT_FLOAT_EQ(o.quarter, 0.75f);
  EXPECT_FLOAT_EQ(st().cmptab(184, Cmptab::kJunctionRingArea), 21.09375f);
  EXPECT_FLOAT_EQ(st().cmptab(184, Cmptab::kRingCount), 1.0f);
  EXPECT_FLOAT_EQ(st().cmptab(184, Cmptab::kRingBarWidth), 1.875f);
  EXPECT_FLOAT_EQ(st().cmptab(184, Cmptab::kRingBarHeight), 11.25f);
  EXPECT_FLOAT_EQ(st().cmptab(184, Cmptab::kRingOutsideDiameter), 59.125f);
  EXPECT_FLOAT_EQ(st().cmptab(184, Cmptab::kMaterial), kSteel);
}

TEST_F(RingBarTest, InertiaShortAddsOneStepAndNoNeedKeepsTheSmallestBar) {
  Out o = ring(0.5f, 0, 0, 1.0f, 1.0f, 1.0f, 2.0f);  // 0.5 x 3 = 1.5 meets both areas
  EXPECT_FLOAT_EQ(o.b, 0.5625f);
  EXPECT_FLOAT_EQ(o.h, 3.375f);
  EXPECT_FLOAT_EQ(o.area, 0.5625f * 3.375f);
  o = ring(0, 0, 0, 0, 0);
  EXPECT_FLOAT_EQ(o.b, 0.1875f);
  EXPECT_FLOAT_EQ(o.h, 1.125f);
}

TEST_F(RingBarTest, AnEnteredSizeIsNeverEnlarged) {
  Out o = ring(0, 2.0f, 0, 10, 20, 0, 1);
  EXPECT_FLOAT_EQ(o.b, 0.1875f);
  EXPECT_FLOAT_EQ(o.h, 2.0f);
  EXPECT_FLOAT_EQ(o.area, 0.375f);
  o = ring(0, 0, 0.5f, 10, 20, 0, 1);
  EXPECT_FLOAT_EQ(o.b, 0.5f);
  EXPECT_FLOAT_EQ(o.h, 3.0f);
}

TEST_F(RingBarTest, ABarOfNoWidthLeavesTheRingEntries) {
  st().jobctl(Jobctl::kThicknessIncrement) = 0;
  st().jobctl(Jobctl::kSmallestBarWidth) = 0;
  st().cmptab(184, Cmptab::kRingCount) = 7;
  st().cmptab(184, Cmptab::kRingBarWidth) = 0.75f;
  st().cmptab(184, Cmptab::kMaterial) = 3;
  st().cmptab(184, Cmptab::kJunctionRingArea) = 9;
  const Out o = ring(0, 0, 0, 10, 20);
  EXPECT_EQ(o.area, 0.0f);
  EXPECT_EQ(st().cmptab(184, Cmptab::kJunctionRingArea), 0.0f);
  EXPECT_EQ(st().cmptab(184, Cmptab::kRingCount), 7.0f);
  EXPECT_EQ(st().cmptab(184, Cmptab::kRingBarWidth), 0.75f);
  EXPECT_EQ(st().cmptab(184, Cmptab::kMaterial), 3.0f);
  EXPECT_TRUE(test::traceHas("the rounding step is not above 0"));
}

}  // namespace
}  // namespace durno
