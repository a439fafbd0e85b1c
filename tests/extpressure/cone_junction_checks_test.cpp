// The junction checks of a cone designed by a configuration: the cylinders at the cone's ends
// built from what the job gives, both ends checked through K_CONJUN, and every shared record
// the check stages put back as it was. US customary units, internal pressure only (no chart).
#include <gtest/gtest.h>

#include <cmath>

#include "extpressure/cone_junction.hpp"
#include "extpressure/cone_junction_checks.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/jobctl.hpp"
#include "material_fake.hpp"
#include "shells/component_record.hpp"
#include "shells/head_record.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

constexpr Real kSteel = 5;

class ConeJunctionChecksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    materials[kSteel].designStress = 20000;
    materials[kSteel].modulus = 29.0f;
    materials[kSteel].productClass = 100;
    materials[kSteel].group = 1;
    test::setUsPlateJob(st(), 5);
    // A 30 degree cone of 0.75 in from 60 in, no allowances, E = 1, S = 20,000 psi at 300 psi:
    // tr = P D/(2 cos 30 (S E - 0.6 P)) = 18000/34329.25 = 0.524337 at the large end,
    // 10800/34329.25 = 0.314602 at the 36 in small end.
    cone(rec::kCorrodedInsideDiameter) = 60;
    cone(rec::kJointEfficiency) = 1;
    cone(rec::kRequiredWithAllowances) = 0.524337f;
    cone(rec::kThickness) = 0.75f;
    cone(rec::kAllowableStress) = 20000;
    cone(rec::kMaterial) = kSteel;
    cone(rec::head::kShapeValue) = 30;
  }
  EngineState& st() { return state.state(); }

  ScopedEngineState state;
  test::MaterialFake materials;
  test::QuietHost host;
  ComponentRecord cone;
};

TEST_F(ConeJunctionChecksTest, EndCylinderTakesTheConesAllowanceAndItsUg27Thickness) {
  // Di 36.25 in corroded, t 0.3125 in, c 0.125 in of the cone, S 20,000 psi at 300 psi:
  // t = P R/(S E - 0.6 P) + c = 300 x 18.125/19820 + 0.125 = 0.274344 + 0.125 = 0.399344 in;
  // Do = 36.25 - 0.25 + 0.625 = 36.625 in.
  cone(rec::kCorrosionAllowance) = 0.125f;
  ComponentRecord cyl;
  Real stress = 0;
  ASSERT_TRUE(coneEndCylinder(36.25f, 0.3125f, 0, cone, 300, 300, cyl, stress));
  EXPECT_EQ(stress, 20000.0f);
  EXPECT_NEAR(cyl(rec::kRequiredWithAllowancesAsDesigned), 0.399344f, 2e-6f);
  EXPECT_NEAR(cyl(rec::kOutsideDiameter), 36.625f, 1e-5f);
  EXPECT_EQ(cyl(rec::kMaterial), kSteel);  // material 0: the cone's
  EXPECT_EQ(cyl(rec::kCorrosionAllowance), 0.125f);

  // Unusable: no thickness, no diameter, no allowable stress, S E not above 0.6 P.
  struct Bad {
    Real di, t, material, pressure;
  };
  materials[7].designStress = 0;
  for (const Bad& b : {Bad{36, 0, 0, 300}, Bad{0, 0.5f, 0, 300}, Bad{36, 0.5f, 7, 300}, Bad{36, 0.5f, 0, 40000}}) {
    EXPECT_FALSE(coneEndCylinder(b.di, b.t, b.material, cone, b.pressure, 300, cyl, stress)) << b.di << " " << b.t;
  }
}

TEST_F(ConeJunctionChecksTest, BothEndsCheckedAndTheSharedRecordsLeftAsTheyWere) {
  ConeJunctionInput in;
  in.cone = cone;
  in.smallEndRequired = 0.314602f;
  in.smallEndInsideDiameter = 36;
  Real stress = 0;
  ASSERT_TRUE(coneEndCylinder(60, 0.5f, 0, cone, 300, 300, in.largeCylinder, stress));
  ASSERT_TRUE(coneEndCylinder(36, 0.25f, 0, cone, 300, 300, in.smallCylinder, stress));
  in.pressure = 300;
  in.temperature = 300;
  in.halfAngle = 30;

  // What the configuration holds in the records the check stages.
  for (I64 c : {1, 7, 26, 101, 124, 125, 126, 127, 183, 184})
    for (I64 col = 1; col <= ComponentTable::kColumns; ++col) st().cmptab(c, col) = static_cast<Real>(c + col);
  for (std::size_t w = 1; w <= 300; ++w) st().cmprec(w) = static_cast<Real>(w);
  st().conejn(conejn::kSmallEndThickness) = 9.0f;
  st().jobctl(Jobctl::kExternalPressureShellSide) = 7.0f;
  const auto table = st().cmptab.data;
  const Words<512> cmprec = st().cmprec;
  const Words<300> conejn = st().conejn;

  ConeJunctionOutcome out;
  checkConeJunctions(in, out);
  ASSERT_TRUE(out.checked);
  EXPECT_FALSE(out.external);
  EXPECT_TRUE(st().cmptab.data == table);
  for (std::size_t w = 1; w <= 512; ++w) ASSERT_EQ(st().cmprec(w), cmprec(w)) << w;
  for (std::size_t w = 1; w <= 300; ++w) ASSERT_EQ(st().conejn(w), conejn(w)) << w;
  EXPECT_EQ(st().jobctl(Jobctl::kExternalPressureShellSide), 7.0f);

  // The large end at P/(S E1) = 0.015 (above 0.009): Delta = 30 = alpha, Ar = 0, no ring.
  // The small end, R = 18, ts = 0.25, t = 5400/19820 = 0.272452, tc = 0.75, tr = 0.314602:
  // Delta = 10.75; Ar = 2700 x 18 x 0.5773503/20000 x (1 - 10.75/30) = 1.402961 x 0.641667
  // = 0.900233; Ae = 0.78 sqrt(4.5) [(0.25 - 0.272452) + 0.435398/0.8660254] = 1.654630 x
  // 0.480300 = 0.794722; A = 0.105511 in2 > 0: b = 0.105511/2.121320 = 0.0497 rounded up, at
  // least 3/16 in = 0.1875; h from 2.1213 down while b h > A: 0.5625 gives 0.105469 <= A, then
  // one step back: h = 0.625 in, As = 0.1171875 in2.
  const ConeJunctionEnd& large = out.ends[0];
  const ConeJunctionEnd& small = out.ends[1];
  EXPECT_EQ(large.angleLimit, 30.0f);
  EXPECT_EQ(out.record(conjrec::kEndFirst.large - 1 + conjrec::kRequiredArea), 0.0f);
  EXPECT_EQ(large.ringWidth, 0.0f);
  EXPECT_NEAR(small.angleLimit, 10.75f, 1e-5f);
  EXPECT_NEAR(out.record(conjrec::kEndFirst.small - 1 + conjrec::kRequiredArea), 0.900233f, 2e-5f);
  EXPECT_NEAR(out.record(conjrec::kEndFirst.small - 1 + conjrec::kAvailableArea), 0.794722f, 2e-5f);
  EXPECT_NEAR(small.areaNeeded, 0.105511f, 3e-5f);
  EXPECT_EQ(small.ringWidth, 0.1875f);
  EXPECT_EQ(small.ringHeight, 0.625f);
  EXPECT_NEAR(small.ringArea, 0.1171875f, 1e-6f);
}

}  // namespace
}  // namespace durno
