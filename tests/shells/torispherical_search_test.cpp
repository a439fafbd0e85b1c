// The four-phase thickness search of torispherical heads, seen through the head design:
// the radii on either diameter basis, entered radii, the phases that end at once, the
// radiography grade crossed in the search and the rounded phase.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "frame/layout/cmptab.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "material_fake.hpp"
#include "report/messages.hpp"
#include "shells/component_record.hpp"
#include "shells/shell_design.hpp"
#include "shells_test_job.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

using test::near;
using test::ShellsJob;

// A plate material 1001 (class 51, group 1, Su 70,000): S 17,500 at the design temperature,
// 20,000 at 70 F; full radiography required above its word 24 when that is above 0. Any
// other number is no material: full radiography above 1.25 in.
class SearchJob : public ShellsJob {
 public:
  SearchJob() {
    st.jobctl(Jobctl::kRunPhase) = 2.0f;
    st.jobctl(Jobctl::kDesignCode) = 1.0f;
    st.inpval(Inpval::kUnitSystem) = 1.0f;
    st.cmptab(124, Cmptab::kUnitSystem) = 1.0f;
    materials.others = test::MaterialFake::noMaterial();
    test::FakeMaterial& plate = materials[1001];
    plate.productClass = 51;
    plate.group = 1;
    plate.tensile = 70000;
    plate.designStress = 17500;
    plate.ambientStress = 20000;
  }
  test::MaterialFake materials;
  test::QuietHost host;
};

// Torispherical head 5, 150 psi at 300 F, c = 0.125, S = 17,500 and E = 1 entered, default
// radii (100 % / 6 %), TEMA class code 4 (Tm = 1.1 c = 0.1375).
struct Head {
  I64 component = 5;
  Real S = 17500, P = 150, T = 300, rt = 2, c = 0.125f, E = 1.0f, material = 1001, t = 0, id = 36, od = 0;
  Real crown = 0, knuckle = 0;
  Real designCode = 0;
  ComponentRecord rec{};
  Head& run(Real tema = 4) {
    K_BCOVX(component, S, P, T, rt, c, E, material, t, id, od, 3, crown, knuckle, 0, tema, 0, 1, 0, 0, designCode, 0,
            0, 0, rec);
    return *this;
  }
};

TEST(TorisphericalSearch, OutsideDiameterKeepsTheRadiiOfTheOutsideDiameter) {
  // OD 36.5: r = 6 % x 36.5 = 2.19 -> ru = 2.25 (next 1/16 of max(3t, r)), L = 36.5 for every
  // trial thickness; M = (3 + sqrt(36.625/2.375))/4 = 1.731741.
  // Appendix 1-4(d) outside: Pa = 2 S E tn / (M Lo - tn (M - 0.2)), Lo = L + t. Phase 3 steps
  // from Tm = 0.1375: t = 0.3875: 9187.5 / (1.731741 x 36.8875 - 0.2625 x 1.531741) = 144.74;
  // t = 0.45: 11375 / (1.731741 x 36.95 - 0.325 x 1.531741) = 179.16; phase 4 rounds to 0.5.
  SearchJob job;
  Head h;
  h.id = 0;
  h.od = 36.5f;
  h.run();
  const ComponentRecord& r = h.rec;
  EXPECT_FLOAT_EQ(r(rec::kThickness), 0.5f);
  EXPECT_FLOAT_EQ(r(rec::head::kCrownRadius), 36.5f);
  EXPECT_FLOAT_EQ(r(rec::head::kKnuckleRadius), 2.25f);
  EXPECT_TRUE(near(r(rec::head::kFactorM), 1.7317412));
  EXPECT_FLOAT_EQ(r(rec::head::kCorrodedCrownRadius), 36.625f);
  EXPECT_FLOAT_EQ(r(rec::head::kOuterCrownRadius), 37.0f);
  // Phase 1 (M = 1) stops at 0.325: t = P Lo / (2 S E + 0.8 P) + c = 150 x 36.825 / 35120 + c.
  EXPECT_TRUE(near(r(rec::head::kSphereThickness), 0.28228218));
  // Phase 2 ends at 0.45: t = P Lo M / (2 S E + P (M - 0.2)) + c = 150 x 36.95 x 1.731741 /
  // 35229.76 + c = 0.397445; phase 4 at 0.5 (Lo = 37): 0.397814.
  EXPECT_TRUE(near(r(rec::kRequiredWithE2), 0.39744509 - 0.125));
  EXPECT_TRUE(near(r(rec::kRequiredWithAllowances), 0.39781376));
  // MAWP on 0.375: 13125 / (1.731741 x 37 - 0.375 x 1.531741) = 206.693 psi.
  EXPECT_TRUE(near(r(rec::kMawpHotCorroded), 206.69284));
  // New and cold: M' = (3 + sqrt(36.5/2.25))/4 = 1.756920,
  // 2 x 20000 x 0.5 / (1.756920 x 37 - 0.5 x 1.556920) = 311.393 psi.
  EXPECT_TRUE(near(r(rec::kMapNewCold), 311.39262));
  EXPECT_FLOAT_EQ(r(rec::kDimensionBasis), 1.0f);
  // Corroded ID from the outside diameter: 36.5 - 2 x 0.5 + 2 x 0.125 = 35.75.
  EXPECT_FLOAT_EQ(r(rec::kCorrodedInsideDiameter), 35.75f);
  EXPECT_TRUE(job.messageNumbers().empty());
}

TEST(TorisphericalSearch, EnteredCrownAndKnuckleRadii) {
  // L = 30 and r = 2.1 entered for head 5 (CMPTAB columns 17 and 16, element 28): no knuckle
  // percentage, so ru = next 1/16 of max(3t, 2.1) = 2.125 without a warning;
  // M = (3 + sqrt(30.125/2.25))/4 = 1.664771. Phase 3 reaches 0.3875, phase 4 rounds to 0.4375:
  // tr = 150 x 30.125 x 1.664771 / 34970 + 0.125 = 0.340118.
  SearchJob job;
  job.st.cmptab(28, Cmptab::kEnteredCrownRadius) = 30.0f;
  job.st.cmptab(28, Cmptab::kEnteredKnuckleRadius) = 2.1f;
  Head h;
  h.run();
  EXPECT_FLOAT_EQ(h.rec(rec::head::kCrownRadius), 30.0f);
  EXPECT_FLOAT_EQ(h.rec(rec::head::kKnuckleRadius), 2.125f);
  EXPECT_TRUE(near(h.rec(rec::head::kFactorM), 1.6647708));
  EXPECT_FLOAT_EQ(h.rec(rec::kThickness), 0.4375f);
  EXPECT_TRUE(near(h.rec(rec::kRequiredWithAllowances), 0.34011818));
  EXPECT_FALSE(job.raised(204));
  EXPECT_FALSE(job.raised(205));
}

TEST(TorisphericalSearch, PhasesEndAtOnceWhenTheMinimumCarriesThePressure) {
  // 5 psi: at Tm = 0.1375 (Do = 36.275, L + c = 36.4, ru = 2.1875) both the crown
  // (Pa = 35000 x 0.0125 / 36.4025 = 12.0) and the head with M = 1.741859 (Pa = 6.9) carry it.
  // Phase 1: 5 x 36.4 / 34999 + 0.125 = 0.130200; phase 2: 5 x 36.4 x 1.741859 / 34999 + c
  // = 0.134058. Phase 4 rounds Tm to the plate increment: 0.1875.
  SearchJob job;
  Head h;
  h.P = 5;
  h.run();
  EXPECT_TRUE(near(h.rec(rec::head::kSphereThickness), 0.13020015));
  EXPECT_TRUE(near(h.rec(rec::kRequiredWithE2), 0.13405792 - 0.125));
  EXPECT_FLOAT_EQ(h.rec(rec::kThickness), 0.1875f);
}

TEST(TorisphericalSearch, RadiographyGradeCrossedInTheSearch) {
  // TEMA class 2 (Tm = 0.375), full radiography above 0.47 in, no efficiency entered (heads:
  // E 0.85 with spot, 1.0 with full radiography). Phase 3 climbs with E = 0.85: 0.4375 gives
  // 29750 x 0.3125 / (1.736754 x 37 + 0.0625) = 144.54 < 150; at 0.5 the grade rises to full,
  // E = 1 gives 203.13 > 150, so it walks down while Pa stays above P (0.4375: 170.04;
  // 0.375: 136.65 fails) and ends at 0.4375. Phase 4 restores spot radiography: 0.4375, below
  // the limit, carries only 144.54 with E = 0.85, so the rounded phase goes on to 0.5, which
  // needs and gets full radiography (Pa 203.13).
  SearchJob job;
  job.materials[1001].fullRadiography = 0.47f;
  Head h;
  h.E = 0;
  h.run(2);
  const ComponentRecord& r = h.rec;
  EXPECT_FLOAT_EQ(r(rec::kThickness), 0.5f);
  EXPECT_FLOAT_EQ(r(rec::kRadiographyCode), 3.0f);
  EXPECT_FLOAT_EQ(r(rec::kJointEfficiency), 1.0f);
  EXPECT_TRUE(near(r(rec::kMawpHotCorroded), 203.12987, 1e-5));
  // tr = 150 x 37.125 x 1.738420 / 34970 + 0.125 = 0.401832.
  EXPECT_TRUE(near(r(rec::kRequiredWithAllowances), 0.40183229));
  EXPECT_FALSE(job.raised(203));
  EXPECT_FALSE(job.raised(5));
}

TEST(TorisphericalSearch, GradeRaisedWithoutAMaterialWarns) {
  // No material number, the stress entered: at 1000 psi the search passes 1.25 in, beyond which
  // a part without material needs full radiography; the raise gives warning 5.
  SearchJob job;
  Head h;
  h.material = 0;
  h.P = 1000;
  h.run();
  EXPECT_TRUE(job.raised(5));
  EXPECT_FALSE(job.raised(234));  // the stress is entered
  EXPECT_GT(h.rec(rec::kThickness), 1.25f);
}

}  // namespace
}  // namespace durno
