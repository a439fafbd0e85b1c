// Head and cover design under internal pressure: record words against the Appendix 1-4, UG-32,
// UG-34, UG-27(d) and UG-16 equations worked by hand, the messages under their conditions and
// the guards on bad input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "frame/layout/calcwork.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "material_fake.hpp"
#include "report/messages.hpp"
#include "shells/head_record.hpp"
#include "shells/shell_design.hpp"
#include "shells_test_job.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

using test::near;
using test::ShellsJob;
using Material = test::FakeMaterial;
using test::Units;

// A plate of class 51, group 1: 17,500 psi at the design temperature, 20,000 at 70 F (the
// ambient and room temperature), Su 70,000, Sy 38,000 and E 29.0 millions.
Material plate() {
  Material m;
  m.productClass = 51;
  m.group = 1;
  m.tensile = 70000;
  m.designStress = 17500;
  m.ambientStress = 20000;
  m.yield = 38000;
  m.modulus = 29.0f;
  return m;
}

// A job in a calculation pass with material 1001 a plate; a number the table does not hold is
// no material.
class HeadJob : public ShellsJob {
 public:
  explicit HeadJob(Units units = Units::US) : ShellsJob(units) {
    st.jobctl(Jobctl::kRunPhase) = 2.0f;   // both passes
    st.jobctl(Jobctl::kDesignCode) = 1.0f;  // design code 1
    st.inpval(Inpval::kUnitSystem) = units == Units::SI ? 2.0f : 1.0f;
    st.cmptab(124, Cmptab::kUnitSystem) = units == Units::SI ? 2.0f : 1.0f;
    materials.others = test::MaterialFake::noMaterial();
    materials[1001] = plate();
  }

  test::MaterialFake materials;
  test::QuietHost host;
};

// The 25 arguments of a call, set to the 2:1 ellipsoidal head of the worked example: head 5,
// inside diameter 36 in, 150 psi at 300 F, c = 0.125 in, E = 1.0 and S = 17,500 psi entered,
// a plate material, TEMA class code 4.
struct Call {
  I64 component = 5;
  Real S = 17500, P = 150, T = 300, rt = 2, c = 0.125f, E = 1.0f, material = 1001, t = 0, id = 36, od = 0;
  Real type = 2, crown = 0, knuckle = 0, shape = 2, tema = 4, ambient = 0, config = 1, neck = 0, floor = 0;
  Real designCode = 0, category = 0, fullEfficiency = 0, further = 0;
  ComponentRecord rec{};

  Call& run() {
    K_BCOVX(component, S, P, T, rt, c, E, material, t, id, od, type, crown, knuckle, shape, tema, ambient, config, neck,
            floor, designCode, category, fullEfficiency, further, rec);
    return *this;
  }
};

Call ellipsoidal() { return Call{}; }
Call torispherical() {
  Call c;
  c.type = 3;
  c.shape = 0;
  return c;
}

TEST(HeadDesign, EllipsoidalHeadInsideDiameter) {
  HeadJob job;
  Call a = ellipsoidal();
  a.run();
  const ComponentRecord& r = a.rec;
  const Words<600>& cw = job.st.calcwork;

  // D/2h = 2: K = (2 + 4)/6 = 1, no 20,000 psi rule. Corroded D = 36 + 2 x 0.125 = 36.25.
  EXPECT_FLOAT_EQ(r(rec::head::kFactorK), 1.0f);
  EXPECT_FLOAT_EQ(r(rec::kCorrodedInsideDiameter), 36.25f);
  // App 1-4(c): t = P D K / (2 S E - 0.2 P) + c = 5437.5 / 34970 + 0.125 = 0.280490 in.
  EXPECT_TRUE(near(r(rec::kRequiredWithAllowances), 0.28049042));
  EXPECT_TRUE(near(r(rec::kRequiredWithAllowancesAsDesigned), 0.28049042));
  // Rounded from max(Tm = 1.1 c = 0.1375, 0.280490) to the 1/16 in plate increment.
  EXPECT_FLOAT_EQ(r(rec::kThickness), 0.3125f);
  EXPECT_FLOAT_EQ(r(rec::kOutsideDiameter), 36.625f);  // 36 + 2 x 0.3125
  // E = 1: the same thickness less c, 0.155490.
  EXPECT_TRUE(near(r(rec::kRequiredWithE2), 0.15549042));
  // UG-33.1: K1 = 0.90, a sphere of radius 0.9 x 36.25 = 32.625 with E = 1 (UG-27(d)):
  // 150 x 32.625 / 34970 + 0.125 = 0.264941.
  EXPECT_TRUE(near(r(rec::head::kSphereThickness), 0.26494138));
  // MAWP on t - c = 0.1875: 2 S E t / (K D + 0.2 t) = 6562.5 / 36.2875 = 180.847 psi.
  EXPECT_TRUE(near(r(rec::kMawpHotCorroded), 180.8474));
  // MAP new and cold on the uncorroded 36 in, Sa = 20,000: 12500 / 36.0625 = 346.620 psi.
  EXPECT_TRUE(near(r(rec::kMapNewCold), 346.62045));
  EXPECT_FLOAT_EQ(r(rec::kAllowableStressAmbient), 20000.0f);
  // UG-16: 1/16 + c = 0.1875.
  EXPECT_FLOAT_EQ(r(rec::head::kUg16Minimum), 0.1875f);
  EXPECT_FLOAT_EQ(cw(Calcwork::Head::kUg16Minimum), 0.1875f);
  EXPECT_FLOAT_EQ(r(rec::kJointEfficiency), 1.0f);
  EXPECT_FLOAT_EQ(r(rec::kSecondJointEfficiency), 1.0f);
  EXPECT_FLOAT_EQ(r(rec::kAllowableStress), 17500.0f);
  EXPECT_FLOAT_EQ(r(rec::kRadiographyCode), 2.0f);
  EXPECT_FLOAT_EQ(r(rec::kCorrosionAllowance), 0.125f);
  EXPECT_FLOAT_EQ(r(rec::kPartType), 2.0f);
  EXPECT_FLOAT_EQ(r(rec::head::kShapeValue), 2.0f);
  EXPECT_FLOAT_EQ(r(rec::kTemaMinimum), 0.0f);
  EXPECT_FLOAT_EQ(r(rec::head::kDesignPressure), 150.0f);
  EXPECT_FLOAT_EQ(r(rec::head::kDesignTemperature), 300.0f);
  EXPECT_FLOAT_EQ(r(rec::kDimensionBasis), 2.0f);
  EXPECT_FLOAT_EQ(r(rec::head::kCorrodedCrownRadius), 0.0f);
  EXPECT_FLOAT_EQ(r(rec::kEffectiveThickness), 0.3125f);
  // Knuckle basis L = K1 D = 32.625; net thickness 0.3125 - 0.125 = 0.1875; t/L = 0.005747.
  EXPECT_FLOAT_EQ(cw(Calcwork::Head::kCheckCrownRadius), 32.625f);
  EXPECT_FLOAT_EQ(cw(Calcwork::Head::kNetThickness), 0.1875f);
  EXPECT_TRUE(near(cw(Calcwork::Head::kThicknessRatio), 0.1875 / 32.625));
  EXPECT_TRUE(near(cw(Calcwork::Head::kCheckThickness), 0.15549042));
  // The head input record: L - c = 32.5, r - c = 0.17 x 36.25 - 0.125 = 6.0375, OD - 2t = 36.
  EXPECT_FLOAT_EQ(job.st.headinp[0](headinp::kCrownRadius), 32.5f);
  EXPECT_TRUE(near(job.st.headinp[0](headinp::kKnuckleRadius), 6.0375));
  EXPECT_FLOAT_EQ(job.st.headinp[0](headinp::kInsideDiameter), 36.0f);
  // Forming strain 75 t / (r + t/2) = 23.4375 / 6.19375 = 3.784057 %.
  EXPECT_TRUE(near(job.st.cmptab(5 + 107, Cmptab::kFormingStrain), 3.7840565));
  EXPECT_FLOAT_EQ(a.designCode, 1.0f);
  EXPECT_FLOAT_EQ(job.st.jobctl(Jobctl::kComponentNumber), 5.0f);
  EXPECT_TRUE(job.messageNumbers().empty());

  // The progress line: kind 1, the component as a whole number in 5 columns, 80 characters.
  ASSERT_EQ(job.host.host.progressLines.size(), 1u);
  std::string text = " K_BCOVX - Head/cover calculations - component:     5";
  text.resize(80, ' ');
  EXPECT_EQ(job.host.host.progressLines[0], "1 " + text);
  EXPECT_EQ(std::string(" K_BCOVX - Head/cover calculations - component: ").size(), 48u);
}

TEST(HeadDesign, FormingAllowanceIsThatOfTheDesignThickness) {
  // A general forming allowance of 10 % of the thickness (N_STDLAB word 73) on the 2:1 head of
  // 36 in: the head needs tr = 0.280490, so FA = 0.028049 and the design target 0.308539
  // (0.3125). The thinner side thicknesses (equivalent sphere 0.264941, the ambient stress
  // 20,000 psi: 5437.5 / 39970 + 0.125 = 0.261040) must not lower it to 0.026104.
  HeadJob job;
  job.st.jobctl(Jobctl::kFormingPercent) = 10.0f;
  job.st.jobctl(Jobctl::kExternalPressureTubeSide) =
      -15.0f;  // the tube side's external design pressure, as a magnitude
  Call a = ellipsoidal();
  a.run();
  const ComponentRecord& r = a.rec;
  EXPECT_TRUE(near(r(rec::head::kFormingAllowance), 0.028049042));
  // The thickness for the external pressure is taken at the design stress too:
  // 15 x 36.25 / (35000 - 3) + 0.125 = 0.140537 (at 20,000 psi it would be 0.138595).
  EXPECT_TRUE(near(job.st.cmptab(5, Cmptab::kExternalThickness), 0.14053705));
  EXPECT_TRUE(near(job.st.cmptab(5, Cmptab::kFormingAllowance), 0.028049042));
  // Word 3 = tr + FA = 0.308539; UG-16 1/16 + c + FA = 0.215549.
  EXPECT_TRUE(near(r(rec::kRequiredWithAllowances), 0.30853946));
  EXPECT_TRUE(near(r(rec::head::kUg16Minimum), 0.21554904));
  EXPECT_FLOAT_EQ(r(rec::kThickness), 0.3125f);
  // Net thickness 0.3125 - 0.125 - 0.028049 = 0.159451; MAWP 2 x 17500 x 0.159451 /
  // (36.25 + 0.2 x 0.159451) = 153.817 psi; MAP 40000 x 0.284451 / (36 + 0.2 x 0.284451) = 315.558 psi.
  EXPECT_TRUE(near(job.st.calcwork(Calcwork::Head::kNetThickness), 0.15945096));
  EXPECT_TRUE(near(r(rec::kMawpHotCorroded), 153.81733));
  EXPECT_TRUE(near(r(rec::kMapNewCold), 315.55795));
}

TEST(HeadDesign, FormingStrainOfHeadsWithoutAKnuckle) {
  // Head 5 on ID 36 with c = 0.0625: the strain is 75 t / (R + t/2) on the radius the plate is
  // formed to, not on the knuckle radius less c (-0.0625) such heads do not have.
  struct Case {
    const char* what;
    Real type;
    double td, strain;
  };
  const Case cases[] = {
      // UG-27(d): 150 x 18.0625 / 34970 + 0.0625 = 0.139978 -> 0.1875; sphere radius 18:
      // 14.0625 / 18.09375 = 0.777202 % (on -0.0625 + 0.09375 it would be 450 %).
      {"hemispherical", 7, 0.1875, 0.77720207},
      // App 1-6 with L = 100 % of 36: 5 x 150 x 36.0625 / 105000 + 0.0625 = 0.320089 -> 0.375;
      // 28.125 / 36.1875 = 0.777202 %.
      {"dished cover", 5, 0.375, 0.77720207},
  };
  for (const Case& c : cases) {
    HeadJob job;
    Call a = ellipsoidal();
    a.type = c.type;
    a.shape = 0;
    a.c = 0.0625f;
    a.run();
    EXPECT_FLOAT_EQ(a.rec(rec::kThickness), c.td) << c.what;
    EXPECT_TRUE(near(job.st.cmptab(5 + 107, Cmptab::kFormingStrain), c.strain)) << c.what;
  }
}

TEST(HeadDesign, EllipsoidalHeadInSiUnits) {
  HeadJob job(Units::SI);
  Material& m = job.materials[1001];
  m.designStress = 138;
  m.ambientStress = 138;
  m.ambientTemperature = 21.111111f;  // 70 F in Celsius
  Call a = ellipsoidal();
  a.S = 138;
  a.P = 1.0f;
  a.c = 3;
  a.id = 1000;
  a.run();
  const ComponentRecord& r = a.rec;
  // D = 1006 mm: t = 1.0 x 1006 / (276 - 0.2) + 3 = 6.647571 mm, rounded to 7 mm.
  EXPECT_TRUE(near(r(rec::kRequiredWithAllowances), 6.6475707));
  EXPECT_FLOAT_EQ(r(rec::kThickness), 7.0f);
  // MAWP on 4 mm: 2 x 138 x 4 / (1006 + 0.8) = 1.096544 N/mm2; MAP on 7 mm and 1000 mm with
  // Sa at 21.1 C: 1932 / 1001.4 = 1.929299 N/mm2.
  EXPECT_TRUE(near(r(rec::kMawpHotCorroded), 1.0965435));
  EXPECT_TRUE(near(r(rec::kMapNewCold), 1.929299));
  // UG-16: 1/16 in = 1.5875 mm + 3 mm.
  EXPECT_TRUE(near(r(rec::head::kUg16Minimum), 4.5875));
}

TEST(HeadDesign, TorisphericalHeadSearchByTemaClass) {
  // Default radii 100 % / 6 % of Do = ID + 2t; ru = next 1/16 of max(3t, r);
  // M = (3 + sqrt((L + c)/(ru + c)))/4; Pa = 2 S Et (t - c) / (Mt (L + c) + 0.2 (t - c)).
  struct Case {
    Real tema;
    double crown;      // phase 1 (M = 1, E = 1) required thickness: 150 (L + c) / 34970 + c
    double seamless;   // phase 2 required thickness
    double td, required, L, ru, M, Lt, mawp, map, temaMinimum;
  };
  const Case cases[] = {
      // Class code 4: Tm = 1.1 c = 0.1375. Phase 1 stops at 0.325 (L + c = 36.775):
      // 150 x 36.775 / 34970 + 0.125 = 0.282742. Phase 2 reaches 0.45 (L + c = 37.025,
      // ru + c = 2.375, M = 1.737093): 0.400875. Phase 3 again 0.45; phase 4 rounds to 0.5:
      // Do = 37, ru = 2.25, M = (3 + sqrt(37.125/2.375))/4 = 1.738420,
      // tr = 150 x 37.125 x 1.738420 / 34970 + 0.125 = 0.401832.
      // MAWP = 35000 x 0.375 / (1.738420 x 37.125 + 0.075) = 203.130 psi;
      // MAP: M' = (3 + sqrt(37/2.25))/4 = 1.763794, 40000 x 0.5 / (1.763794 x 37 + 0.1) = 305.996.
      {4, 0.28274235, 0.40087506, 0.5, 0.40183229, 37.0, 2.25, 1.7384198, 37.5, 203.12987, 305.99582, 0.0},
      // Class code 2: Tm = 0.375 (TEMA, carbon plate 30-39 in). Phase 1 passes at once:
      // 150 x 36.875 / 34970 + 0.125 = 0.283171. Phase 2 stops at 0.4375 (Do = 36.875,
      // M = (3 + sqrt(37/2.375))/4 = 1.736754): 0.400636 = the design and the rounded phase.
      // MAWP = 35000 x 0.3125 / (1.736754 x 37 + 0.0625) = 170.042 psi;
      // MAP: M' = (3 + sqrt(36.875/2.25))/4 = 1.762080, 17500 / (1.762080 x 36.875 + 0.0875) = 268.965.
      {2, 0.28317129, 0.40063588, 0.4375, 0.40063588, 36.875, 2.25, 1.7367544, 37.3125, 170.04182, 268.96514, 0.375},
  };
  for (const Case& c : cases) {
    HeadJob job;
    Call a = torispherical();
    a.tema = c.tema;
    a.run();
    const ComponentRecord& r = a.rec;
    EXPECT_FLOAT_EQ(r(rec::kThickness), c.td) << c.tema;
    EXPECT_TRUE(near(r(rec::head::kSphereThickness), c.crown)) << c.tema;
    EXPECT_TRUE(near(r(rec::kRequiredWithE2), c.seamless - 0.125)) << c.tema;
    EXPECT_TRUE(near(r(rec::kRequiredWithAllowances), c.required)) << c.tema;
    EXPECT_TRUE(near(r(rec::head::kCrownRadius), c.L)) << c.tema;
    EXPECT_TRUE(near(r(rec::head::kKnuckleRadius), c.ru)) << c.tema;
    EXPECT_TRUE(near(r(rec::head::kFactorM), c.M)) << c.tema;
    EXPECT_TRUE(near(r(rec::head::kCorrodedCrownRadius), c.L + 0.125)) << c.tema;
    EXPECT_TRUE(near(r(rec::head::kCorrodedKnuckleRadius), c.ru + 0.125)) << c.tema;
    EXPECT_TRUE(near(r(rec::head::kOuterCrownRadius), c.Lt)) << c.tema;
    EXPECT_TRUE(near(r(rec::kMawpHotCorroded), c.mawp, 1e-5)) << c.tema;
    EXPECT_TRUE(near(r(rec::kMapNewCold), c.map, 1e-5)) << c.tema;
    EXPECT_TRUE(near(r(rec::kTemaMinimum), c.temaMinimum)) << c.tema;
    EXPECT_FLOAT_EQ(r(rec::kJointEfficiency), 1.0f) << c.tema;
    EXPECT_TRUE(job.messageNumbers().empty()) << c.tema;
    // The check values: L + c and r + c; net 236 = td - c.
    EXPECT_TRUE(near(job.st.calcwork(Calcwork::Head::kCheckCrownRadius), c.L + 0.125)) << c.tema;
    EXPECT_TRUE(near(job.st.calcwork(Calcwork::Head::kNetThickness), c.td - 0.125)) << c.tema;
  }
}

TEST(HeadDesign, TorisphericalHeadOnItsOutsideDiameter) {
  // OD 36.625 given: the radii stay those of the outside diameter, L = 100 % = 36.625 and
  // r = 6 % = 2.1975, used as ru = 2.25 (the next 1/16 in); M = (3 + sqrt((L + c)/(ru + c)))/4
  // = (3 + sqrt(36.75/2.375))/4 = 1.733415 for every trial. App 1-4(d) on the outside crown
  // radius Lo = L + t: Pa = 2 S E (t - c) / (M Lo - (t - c)(M - 0.2)). Phase 3 from 0.1375 in
  // steps of 1/16 first passes at 0.45; phase 4 takes the plate 0.5.
  HeadJob job;
  Call a = torispherical();
  a.id = 0;
  a.od = 36.625f;
  a.run();
  const ComponentRecord& r = a.rec;
  EXPECT_FLOAT_EQ(r(rec::kThickness), 0.5f);
  EXPECT_TRUE(near(r(rec::head::kFactorM), 1.7334151));
  EXPECT_TRUE(near(r(rec::head::kCorrodedCrownRadius), 36.75));
  EXPECT_TRUE(near(r(rec::head::kCorrodedKnuckleRadius), 2.375));
  EXPECT_TRUE(near(r(rec::head::kOuterCrownRadius), 37.125));
  // t = P Lo M / (2 S E + P (M - 0.2)) + c = 150 x 37.125 x 1.733415 / (35000 + 230.01) + c
  // = 0.398998 (Lo with the rounded 0.5).
  EXPECT_TRUE(near(r(rec::kRequiredWithAllowances), 0.39899807));
  // E = 1 (phase 2, t = 0.45, Lo = 37.075): 9640.97 / 35230.01 = 0.273629 net.
  EXPECT_TRUE(near(r(rec::kRequiredWithE2), 0.27362905));
  // MAWP on 0.375: 13125 / (1.733415 x 37.125 - 0.375 x 1.533415) = 205.792 psi; MAP on 0.5
  // with M' = (3 + sqrt(36.625/2.25))/4 = 1.758643: 20000 / (1.758643 x 37.125 - 0.5 x 1.558643)
  // = 310.028 psi.
  EXPECT_TRUE(near(r(rec::kMawpHotCorroded), 205.79195, 1e-5));
  EXPECT_TRUE(near(r(rec::kMapNewCold), 310.02798, 1e-5));
  EXPECT_FLOAT_EQ(r(rec::kDimensionBasis), 1.0f);
}

TEST(HeadDesign, TorisphericalRequiredThicknessAtTheHeadsOwnGeometry) {
  // Outside diameter 72 in, entered t 0.23 in, c 0.125 in, L = 100 % = 72 in, r = 6 % = 4.32 in,
  // S 17,500 psi, E 0.85, P 50 psi. Corroded radii: M = (3 + sqrt(72.125 / 4.445)) / 4 = 1.757041.
  // App 1-4(d), outside form, with Lo = L + t of the head itself (72.23 in):
  //   net tr = P Lo M / (2 S E + P (M - 0.2)) = 6345.55 / (29750 + 77.852) = 0.212739 in
  //   (the search's rounded trial plate 0.25 in would give Lo = 72.25 and 0.212798 in).
  // MAWP on t - c = 0.105 in: 2 S E t / (M Lo - t (M - 0.2)) = 3123.75 / 126.7459 = 24.6454 psi.
  {
    HeadJob job;
    Call a = torispherical();
    a.id = 0;
    a.od = 72;
    a.t = 0.23f;
    a.E = 0.85f;
    a.P = 50;
    a.knuckle = 6;
    a.run();
    EXPECT_TRUE(near(a.rec(rec::head::kFactorM), 1.7570407));
    EXPECT_TRUE(near(a.rec(rec::kRequiredWithAllowances), 0.2127392 + 0.125));
    EXPECT_TRUE(near(a.rec(rec::kMawpHotCorroded), 24.645444, 1e-5));
    EXPECT_FLOAT_EQ(a.rec(rec::kThickness), 0.23f);
  }
  // The inside form, ID 71.54 in with the same t: Do = 71.54 + 2 x 0.23 = 72, so L = 72 and
  // r = 4.32 as above; tr = P (L + c) M / (2 S E - 0.2 P) = 6336.33 / 29740 = 0.213057 in (the
  // trial plate 0.25 in would take the radii of Do = 72.04: 0.213176 in).
  {
    HeadJob job;
    Call a = torispherical();
    a.id = 71.54f;
    a.t = 0.23f;
    a.E = 0.85f;
    a.P = 50;
    a.knuckle = 6;
    a.run();
    EXPECT_TRUE(near(a.rec(rec::head::kCrownRadius), 72.0));
    EXPECT_TRUE(near(a.rec(rec::kRequiredWithAllowances), 0.2130574 + 0.125));
  }
}

TEST(HeadDesign, EnteredFormingAllowanceReachesTheHead) {
  // The 2:1 head of the worked example (tr = 0.280490 in) with an entered forming allowance of
  // 0.08 in for head 5. In a flanged-joint job (input type 1) the allowance is the head's:
  // word 3 = tr + FA = 0.360490 in, designed as the next 1/16 in above it, 0.375 in.
  // In a saddle job (input type 10) item 273 is the saddle angle, never a forming allowance.
  struct Case {
    Real inputType, item273;
    double fa, required, td;
  };
  for (const Case k : {Case{1, 0.08f, 0.08, 0.36049042, 0.375}, Case{10, 120, 0.0, 0.28049042, 0.3125}}) {
    HeadJob job;
    job.st.inpval(Inpval::kInputType) = k.inputType;
    job.st.inpval(Inpval::kFormingAllowanceHead5) = k.item273;
    Call a = ellipsoidal();
    a.run();
    EXPECT_FLOAT_EQ(job.st.cmptab(5, Cmptab::kPartType), 2.0f) << k.inputType;  // the head's PartType
    EXPECT_TRUE(near(a.rec(rec::head::kFormingAllowance), k.fa)) << k.inputType;
    EXPECT_TRUE(near(a.rec(rec::kRequiredWithAllowances), k.required)) << k.inputType;
    EXPECT_FLOAT_EQ(a.rec(rec::kThickness), static_cast<Real>(k.td)) << k.inputType;
  }
}

TEST(HeadDesign, TorisphericalHeadRatesWithTheEnteredEfficiency) {
  // E = 0.85 entered: the search takes E = 1 in its first two phases only; the design and the
  // rating use 0.85. Phase 3 from 0.1375 reaches Pa >= 150 at 0.5 (Do = 37, M = 1.738420):
  // 2 x 17500 x 0.85 x 0.375 / (1.738420 x 37.125 + 0.075) = 172.66 psi; at 0.4375
  // (M = 1.736754) 29750 x 0.3125 / (1.736754 x 37 + 0.0625) = 144.54 < 150. Phase 4: 0.5.
  HeadJob job;
  Call a = torispherical();
  a.E = 0.85f;
  a.run();
  EXPECT_FLOAT_EQ(a.rec(rec::kThickness), 0.5f);
  EXPECT_FLOAT_EQ(a.rec(rec::kJointEfficiency), 0.85f);
  EXPECT_TRUE(near(a.rec(rec::kMawpHotCorroded), 172.66039, 1e-5));
}

TEST(HeadDesign, HemisphericalHeadAndConeBothBases) {
  struct Case {
    const char* what;
    Real type, shape, id, od;
    double required, td, mawp, map;
  };
  const Case cases[] = {
      // UG-27(d): 150 x 18.125 / (35000 - 30) + 0.125 = 0.202745; MAWP on 0.125:
      // 2 x 17500 x 0.125 / (18.125 + 0.025) = 241.047; MAP 2 x 20000 x 0.25 / (18 + 0.05) = 554.017.
      {"hemisphere inside", 7, 0, 36, 0, 0.20274521, 0.25, 241.04683, 554.01662},
      // App 1-1(a)(2): 150 x 18.25 / (35000 + 120) + 0.125 = 0.202947.
      {"hemisphere outside", 7, 0, 0, 36.5f, 0.20294704, 0.25, -1, -1},
      // UG-32(g), 30 deg: 150 x 36.25 / (2 cos30 (17500 - 90)) + 0.125 = 0.305318; MAWP on
      // 0.1875: 2 S t cos / (D + 1.2 t cos) = 155.942; MAP 40000 x 0.3125 cos / (36 + 1.2 x 0.3125 cos) = 298.015.
      {"cone inside", 6, 30, 36, 0, 0.30531833, 0.3125, 155.94222, 298.01484},
      // App 1-4(e): 150 x 36.625 / (2 cos30 (17500 + 60)) + 0.125 = 0.305627.
      {"cone outside", 6, 30, 0, 36.625f, 0.30562745, 0.3125, -1, -1},
      // The second cone code designs as a cone.
      {"cone code 8", 8, 30, 36, 0, 0.30531833, 0.3125, 155.94222, 298.01484},
  };
  for (const Case& c : cases) {
    HeadJob job;
    Call a = ellipsoidal();
    a.component = 0;
    job.component(7);  // configuration 5/9 passes 0 and sets the component word itself
    a.type = c.type;
    a.shape = c.shape;
    a.id = c.id;
    a.od = c.od;
    a.run();
    const ComponentRecord& r = a.rec;
    EXPECT_TRUE(near(r(rec::kRequiredWithAllowances), c.required)) << c.what;
    EXPECT_FLOAT_EQ(r(rec::kThickness), c.td) << c.what;
    if (c.mawp > 0) {
      EXPECT_TRUE(near(r(rec::kMawpHotCorroded), c.mawp)) << c.what;
    }
    if (c.map > 0) {
      EXPECT_TRUE(near(r(rec::kMapNewCold), c.map)) << c.what;
    }
    EXPECT_FLOAT_EQ(r(rec::kDimensionBasis), c.id > 0 ? 2.0f : 1.0f) << c.what;
    EXPECT_FLOAT_EQ(r(rec::kPartType), c.type) << c.what;
    EXPECT_FLOAT_EQ(job.st.jobctl(Jobctl::kComponentNumber), 7.0f) << c.what;
    EXPECT_TRUE(job.messageNumbers().empty()) << c.what;
  }
  // Outside basis of the hemisphere: corroded ID = 36.5 - 2 x 0.25 + 2 x 0.125 = 36.25.
  HeadJob job;
  Call a = ellipsoidal();
  a.type = 7;
  a.id = 0;
  a.od = 36.5f;
  a.run();
  EXPECT_FLOAT_EQ(a.rec(rec::kCorrodedInsideDiameter), 36.25f);
  EXPECT_FLOAT_EQ(a.rec(rec::kOutsideDiameter), 36.5f);
}

TEST(HeadDesign, ConeIsDesignedAtItsOwnAngle) {
  // Inside diameter 40 in, c = 0.125 in (corroded D = 40.25 in), P = 150 psi, S = 20,000 psi,
  // E = 1; UG-32(g): t = P D / (2 cos a (S E - 0.6 P)) + c.
  //   45 deg: 6037.5 / (2 x 0.7071068 x 19910) + 0.125 = 6037.5 / 28157.09 + 0.125 = 0.339423 in
  //   30 deg: 6037.5 / (2 x 0.8660254 x 19910) + 0.125 = 6037.5 / 34485.13 + 0.125 = 0.300075 in
  // Designed at 45 deg: plate 0.375 in; MAWP on t - c = 0.25 in:
  //   2 S E t cos a / (D + 1.2 t cos a) = 7071.068 / (40.25 + 0.212132) = 174.7577 psi.
  struct Case {
    Real designCode, angle, required;
    bool warning64;
  };
  for (const Case k : {Case{1, 45, 0.3394228f, true}, Case{1, 30, 0.3000755f, false},
                       Case{2, 45, 0.3394228f, false}, Case{3, 45, 0.3394228f, true}}) {
    HeadJob job;
    job.st.jobctl(Jobctl::kDesignCode) = k.designCode;
    job.st.inpval(Inpval::kConeSmallEndOdHead5) = 12.75f;  // small-end outside diameter of a cone at component 5
    Call a = ellipsoidal();
    a.type = 6;
    a.shape = k.angle;
    a.S = 20000;
    a.id = 40;
    a.rt = 3;
    a.run();
    EXPECT_EQ(job.raised(64), k.warning64) << k.designCode << " " << k.angle;
    EXPECT_TRUE(near(a.rec(rec::kRequiredWithAllowances), k.required)) << k.designCode << " " << k.angle;
    EXPECT_FLOAT_EQ(a.rec(rec::head::kShapeValue), k.angle) << k.designCode;  // the angle used
    if (k.angle == 45 && k.designCode == 1) {
      EXPECT_FLOAT_EQ(a.rec(rec::kThickness), 0.375f);
      EXPECT_TRUE(near(a.rec(rec::kMawpHotCorroded), 174.7577));
      // Small end on its outside diameter (App 1-4(e)) at the same angle:
      // 150 x 12.75 / (2 cos45 x (20000 + 60)) + 0.125 = 1912.5 / 28369.13 + 0.125 = 0.192415.
      EXPECT_TRUE(near(job.st.conejn(conejn::kSmallEndThickness), 0.1924151));
    }
  }
  // Design code 2 covers up to 60 deg: 70 deg is designed at 70 with warning 64.
  HeadJob job;
  job.st.jobctl(Jobctl::kDesignCode) = 2.0f;
  Call a = ellipsoidal();
  a.type = 6;
  a.shape = 70;
  a.S = 20000;
  a.id = 40;
  a.run();
  EXPECT_TRUE(job.raised(64));
  EXPECT_FLOAT_EQ(a.rec(rec::head::kShapeValue), 70.0f);
  // 6037.5 / (2 cos70 x 19910) + 0.125 = 6037.5 / 13619.24 + 0.125 = 0.568307 in.
  EXPECT_TRUE(near(a.rec(rec::kRequiredWithAllowances), 0.5683066));
}

TEST(HeadDesign, FlatHeadsAreDesigned) {
  // UG-34: t = d sqrt(C P / (S E)) + c with d the corroded span 24 + 2 x 0.125 = 24.25 (counted
  // once): 24.25 x 0.0531843 + 0.125 = 1.414720; designed as the next plate thickness 1.4375.
  // MAWP on t - c = 1.3125: (1.3125/24.25)^2 x 17500 / 0.33 = 155.346 psi; MAP on the
  // uncorroded 24 in: (1.4375/24)^2 x 20000 / 0.33 = 217.425 psi.
  struct Case {
    Real productClass;
    bool warning281;
  };
  for (const Case c : {Case{60, false}, Case{51, false}, Case{40, true}}) {
    HeadJob job;
    job.materials[1001].productClass = c.productClass;
    Call a = ellipsoidal();
    a.type = 4;
    a.shape = 0.33f;
    a.id = 24;
    a.run();
    const ComponentRecord& r = a.rec;
    EXPECT_TRUE(near(r(rec::kRequiredWithAllowances), 1.4147197)) << c.productClass;
    EXPECT_FLOAT_EQ(r(rec::kThickness), 1.4375f) << c.productClass;
    EXPECT_TRUE(near(r(rec::kMawpHotCorroded), 155.3457)) << c.productClass;
    EXPECT_TRUE(near(r(rec::kMapNewCold), 217.4249)) << c.productClass;
    EXPECT_FLOAT_EQ(r(rec::kOutsideDiameter), 24.25f) << c.productClass;  // the span used
    EXPECT_FLOAT_EQ(r(rec::kTemaMinimum), 0.0f) << c.productClass;
    EXPECT_EQ(job.raised(281), c.warning281) << c.productClass;
    EXPECT_FALSE(job.raised(203)) << c.productClass;
  }
}

TEST(HeadDesign, PipeCapCarriesTheMillUndertolerance) {
  // NPS 6 pipe cap, 2:1, OD 6.625: App 1-4(c) outside form
  // t = P Do K / (2 S E + 2 P (K - 0.1)) + c = 993.75 / 35270 + 0.125 = 0.153176; the wall asked
  // is 0.028176 / 0.875 + ... = 0.153176 / 0.875 = 0.175058 -> carbon steel from schedule 20 up:
  // NPS 6 has no schedule 20 or 30, so STD 0.280. U = 0.125 x 0.280 = 0.035.
  HeadJob job;
  job.materials[1001].productClass = 1;
  Call a = ellipsoidal();
  a.id = 0;
  a.od = 6.625f;
  a.run();
  const ComponentRecord& r = a.rec;
  EXPECT_FLOAT_EQ(r(rec::kThickness), 0.28f);
  EXPECT_TRUE(near(r(rec::kToleranceOrExtraAllowance), 0.035));
  EXPECT_TRUE(near(r(rec::kRequiredWithAllowances), 0.15317550 + 0.035));
  EXPECT_FLOAT_EQ(job.st.cmptab(5, Cmptab::kPipeHeadMark), 14.0f);
  // The hot rating deducts c and U: t = 0.280 - 0.125 - 0.035 = 0.120,
  // 2 S t / (K Do - 2 t (K - 0.1)) = 4200 / (6.625 - 0.216) = 655.328 psi.
  EXPECT_TRUE(near(r(rec::kMawpHotCorroded), 655.32844));
  // New and cold: no corrosion, but a new pipe is short of its nominal wall by U too:
  // t = 0.280 - 0.035 = 0.245, 2 x 20000 x 0.245 / (6.625 - 2 x 0.245 x 0.9) = 9800 / 6.184
  // = 1584.735 psi (on the whole wall it would be 11200 / 6.121 = 1829.77, 15 % high).
  EXPECT_TRUE(near(r(rec::kMapNewCold), 1584.7348));
  // Equivalent sphere of Do 2 x 0.9 x 6.625 (App 1-1(a)(2)): 894.375 / 35120 + 0.125 = 0.150466.
  EXPECT_TRUE(near(r(rec::head::kSphereThickness), 0.15046626));
  // Corroded ID = 6.625 - 2 x 0.28 + 2 x 0.125 = 6.315; UG-16 1/16 + c + U = 0.2225.
  EXPECT_TRUE(near(r(rec::kCorrodedInsideDiameter), 6.315));
  EXPECT_TRUE(near(r(rec::head::kUg16Minimum), 0.2225));
  EXPECT_TRUE(near(job.st.calcwork(Calcwork::Head::kNetThickness), 0.12));
}

TEST(HeadDesign, TwentyThousandPsiRuleIsACap) {
  // D/2h = 2.5: K = (6.25 + 2)/6 = 1.375.
  struct Case {
    Real room;
    double S, required;
    bool note89;
  };
  const Case cases[] = {
      // Sroom 25,000: S = 20000 x 17500 / 25000 = 14,000 (note 89 with 17,500 and 14,000);
      // t = 150 x 36.25 x 1.375 / (28000 - 30) + 0.125 = 0.392306.
      {25000, 14000, 0.39230649, true},
      // Sroom 17,500 would give 20,000: the rule never raises S; t = 7476.5625 / 34970 + 0.125.
      {17500, 17500, 0.33879933, false},
  };
  for (const Case& c : cases) {
    // D/2h 2.5 entered, or left 0 with the job's default D/2h of 2.5: the same head.
    for (const bool entered : {true, false}) {
      HeadJob job;
      job.materials[1001].ambientStress = c.room;
      Call a = ellipsoidal();
      if (entered) {
        a.shape = 2.5f;
      } else {
        a.shape = 0.0f;
        job.st.jobctl(Jobctl::kDefaultHeadRatio) = 2.5f;
      }
      a.run();
      SCOPED_TRACE(entered ? "entered D/2h" : "default D/2h");
      EXPECT_TRUE(near(a.rec(rec::kAllowableStress), c.S)) << c.room;
      EXPECT_TRUE(near(a.rec(rec::kRequiredWithAllowances), c.required)) << c.room;
      EXPECT_FLOAT_EQ(a.rec(rec::head::kFactorK), 1.375f) << c.room;
      EXPECT_FLOAT_EQ(a.rec(rec::head::kShapeValue), 2.5f) << c.room;
      EXPECT_EQ(job.raised(89), c.note89) << c.room;
      if (c.note89) {
        ASSERT_NE(job.message(89), nullptr);
        EXPECT_EQ(job.message(89)->kind, 4);
        EXPECT_FLOAT_EQ(job.message(89)->first, 17500.0f);
        EXPECT_FLOAT_EQ(job.message(89)->second, 14000.0f);
      }
    }
  }
}

TEST(HeadDesign, TwentyThousandPsiRuleOfHighTensileTorisphericalHeads) {
  // Tensile strength 75,000 psi (above 70,000) and the stress from the material: S is capped
  // at 20,000 x 17,500 / 25,000 = 14,000 with note 89. An entered stress is not touched.
  for (const bool entered : {false, true}) {
    HeadJob job;
    job.materials[1001].tensile = 75000;
    job.materials[1001].ambientStress = 25000;
    Call a = torispherical();
    a.S = entered ? 17500.0f : 0.0f;
    a.run();
    EXPECT_FLOAT_EQ(a.rec(rec::kAllowableStress), entered ? 17500.0f : 14000.0f) << entered;
    EXPECT_EQ(job.raised(89), !entered) << entered;
  }
}

TEST(HeadDesign, MaterialReplacedBySizeLimits) {
  {
    // The upper size limit gives material 1002: the design starts over with it and argument 8
    // takes it.
    HeadJob job;
    job.materials[1001].upperReplacement = 1002;
    job.materials[1002] = plate();
    Call a = ellipsoidal();
    a.S = 0;
    a.run();
    EXPECT_FLOAT_EQ(a.material, 1002.0f);
    EXPECT_FLOAT_EQ(a.rec(rec::kMaterial), 1002.0f);
    EXPECT_FLOAT_EQ(a.rec(rec::kThickness), 0.3125f);
  }
  {
    // Replacements that lead back to each other end after five with a trace line.
    HeadJob job;
    job.materials[1001].sizeReplacement = 1002;
    job.materials[1002] = plate();
    job.materials[1002].sizeReplacement = 1001;
    Call a = ellipsoidal();
    a.S = 0;
    a.run();
    EXPECT_TRUE(job.traced("refused after 5 replacements"));
    EXPECT_FLOAT_EQ(a.rec(rec::kThickness), 0.3125f);
    EXPECT_FLOAT_EQ(a.material, 1001.0f);  // code 11 does not write argument 8
  }
}

TEST(HeadDesign, DesignCodeTwoEllipsoidalHead) {
  // Design code 2: construction category 1 gives radiography code 3; no efficiency entered
  // gives 1.0; the ambient temperature defaults to 20. The equivalent sphere and the E = 1
  // thickness are not computed (0); the required thickness is taken again on the final
  // diameters, the outside form winning:
  // 150 x 36.625 / (35000 + 270) + 0.125 = 0.280763.
  HeadJob job;
  job.st.jobctl(Jobctl::kDesignCode) = 2.0f;
  job.materials[1001].ambientTemperature = 20;
  Call a = ellipsoidal();
  a.rt = 0;
  a.category = 1;
  a.E = 0;
  a.run();
  EXPECT_FLOAT_EQ(a.rt, 3.0f);
  EXPECT_FLOAT_EQ(a.E, 1.0f);
  EXPECT_FLOAT_EQ(a.designCode, 2.0f);
  EXPECT_FLOAT_EQ(a.rec(rec::kJointEfficiency), 1.0f);
  EXPECT_FLOAT_EQ(a.rec(rec::kThickness), 0.3125f);
  EXPECT_TRUE(near(a.rec(rec::kRequiredWithAllowances), 0.28076269));
  EXPECT_FLOAT_EQ(a.rec(rec::head::kSphereThickness), 0.0f);
  EXPECT_FLOAT_EQ(a.rec(rec::kRequiredWithE2), 0.0f);
  EXPECT_FLOAT_EQ(a.rec(rec::kEffectiveThickness), 0.0f);
  EXPECT_FLOAT_EQ(a.rec(rec::kAllowableStressAmbient), 20000.0f);  // asked at 20
}

TEST(HeadDesign, CladHeadCreditsTheCladdingBySc) {
  // Head 5 clad with material 1002 (Sc = 8,750 at T, so Sc/S = 0.5), tc = 0.1, plate class 51:
  // the clad material takes the corrosion (c = 0, D = 36). t = 150 x 36 / 34970 = 0.154418,
  // plus tc (1 - 0.5) = 0.05: 0.204418, rounded to 0.25. Equivalent sphere 150 x 32.4 / 34970
  // = 0.138976 + 0.05; word 26 = 0.25 - 0.1 + 0.1 x 0.5 = 0.2.
  HeadJob job;
  job.materials[1002] = plate();
  job.materials[1002].designStress = 8750;
  job.st.cmptab(9, Cmptab::kCladSpecification) = 1.0f;     // clad plate specification
  job.st.cmptab(5, Cmptab::kCladMaterial) = 1002.0f;  // clad material of head 5
  job.st.cmptab(5, Cmptab::kCladThickness) = 0.1f;     // clad thickness
  Call a = ellipsoidal();
  a.run();
  const ComponentRecord& r = a.rec;
  EXPECT_FLOAT_EQ(r(rec::kCorrosionAllowance), 0.0f);
  EXPECT_FLOAT_EQ(r(rec::kCorrodedInsideDiameter), 36.0f);
  EXPECT_TRUE(near(r(rec::kRequiredWithAllowances), 0.15441807 + 0.05));
  EXPECT_FLOAT_EQ(r(rec::kThickness), 0.25f);
  EXPECT_TRUE(near(r(rec::head::kSphereThickness), 0.13897627 + 0.05));
  EXPECT_TRUE(near(r(rec::kRequiredWithE2), 0.15441807 + 0.05));
  EXPECT_TRUE(near(r(rec::kEffectiveThickness), 0.2));
  EXPECT_FLOAT_EQ(job.st.calcwork(Calcwork::kCladAllowableStress), 8750.0f);
  EXPECT_FLOAT_EQ(job.st.cmptab(5, Cmptab::kCladAllowableStress), 8750.0f);
}

TEST(HeadDesign, CladHeadRatingsCountOnlyTheLoadCarryingCladding) {
  // Head 5 of 36 in ID, tc = 0.1 of a clad material of Sc = 8,750 (Sc/S = 0.5); the clad
  // material takes the corrosion (c = 0). Both ratings deduct the cladding's share that carries
  // no load (UCL-23(c)).
  struct Case {
    const char* what;
    Real creditCode;
    double td, corrodedId, mawp, map;
  };
  const Case cases[] = {
      // Credited cladding: td = 0.25 (see above); the ratings stand on 0.25 - 0.1 (1 - 0.5) = 0.2:
      // hot 2 x 17500 x 0.2 / (36 + 0.04) = 7000 / 36.04 = 194.2286 psi (on the whole 0.25,
      // 242.72); cold 2 x 20000 x 0.2 / 36.04 = 221.9756 psi (277.39 on the whole wall).
      {"credited", 0, 0.25, 36.0, 194.22864, 221.97558},
      // Credit code 2: the cladding stands in for the corrosion allowance, D = 36 + 2 x 0.1 =
      // 36.2; t = 150 x 36.2 / 34970 + tc = 0.155276 + 0.1 = 0.255276 -> 0.3125. Hot on
      // 0.3125 - 0.1 = 0.2125 and D 36.2: 7437.5 / (36.2 + 0.0425) = 205.2149 psi (301.62 when
      // the cladding counted as wall); cold on 0.2125 and 36: 8500 / 36.0425 = 235.8327 psi.
      {"credit code 2", 2, 0.3125, 36.2, 205.21487, 235.83270},
  };
  for (const Case& c : cases) {
    HeadJob job;
    job.materials[1002] = plate();
    job.materials[1002].designStress = 8750;
    job.st.cmptab(9, Cmptab::kCladSpecification) = 1.0f;     // clad plate specification
    job.st.cmptab(5, Cmptab::kCladMaterial) = 1002.0f;  // clad material of head 5
    job.st.cmptab(5, Cmptab::kCladThickness) = 0.1f;     // clad thickness
    job.st.cmptab(10, Cmptab::kTubeSideCladCredit) = c.creditCode;
    Call a = ellipsoidal();
    a.run();
    const ComponentRecord& r = a.rec;
    EXPECT_FLOAT_EQ(r(rec::kThickness), c.td) << c.what;
    EXPECT_TRUE(near(r(rec::kCorrodedInsideDiameter), c.corrodedId)) << c.what;
    EXPECT_TRUE(near(r(rec::kMawpHotCorroded), c.mawp)) << c.what;
    EXPECT_TRUE(near(r(rec::kMapNewCold), c.map)) << c.what;
  }
}

TEST(HeadDesign, RunStopWithAnEnteredThicknessGoesStraightToTheClosing) {
  // The JOBCTL stop flag at 1 and a thickness entered: the ratings and the record words of the design
  // are left as they were; the closing steps still write the external-pressure cell.
  HeadJob job;
  job.st.jobctl(Jobctl::kStopFlag) = 1.0f;
  Call a = ellipsoidal();
  a.t = 0.5f;
  a.rec(rec::kMawpHotCorroded) = 99.0f;
  a.rec(rec::kThickness) = 0.77f;
  job.st.cmptab(5, Cmptab::kExternalThickness) = -1.0f;
  a.run();
  EXPECT_FLOAT_EQ(a.rec(rec::kMawpHotCorroded), 99.0f);
  EXPECT_FLOAT_EQ(a.rec(rec::kThickness), 0.77f);
  EXPECT_NE(job.st.cmptab(5, Cmptab::kExternalThickness), -1.0f);
}

TEST(HeadDesign, NeckLimitRaisesTheThicknessAboveIt) {
  // A neck limit of 0.5: the head (36.625 in, above 12 in) takes the 3/8 in standard wall,
  // Tneck = min(0.875 x 0.375 + 0.125, 0.5) = 0.453125. The designed 0.3125 is at or below it,
  // so the thickness steps up by plate increments to 0.5.
  HeadJob job;
  Call a = ellipsoidal();
  a.neck = 0.5f;
  a.run();
  EXPECT_FLOAT_EQ(a.rec(rec::kUg45StandardWallMinimum), 0.453125f);
  EXPECT_FLOAT_EQ(a.rec(rec::kThickness), 0.5f);
  EXPECT_TRUE(near(a.rec(rec::kTemaMinimum), 0.1375));  // Tm when the neck limit is used
}

TEST(HeadDesign, KnucklePercentagesBelowTheDefaultOrThreeThicknesses) {
  {
    // 5 % is below the default 6 %: warning 204 with 5.
    HeadJob job;
    Call a = torispherical();
    a.knuckle = 5;
    a.run();
    ASSERT_NE(job.message(204), nullptr);
    EXPECT_FLOAT_EQ(job.message(204)->first, 5.0f);
    EXPECT_FALSE(job.raised(205));
  }
  {
    // 1 % of Do (about 0.37 in) is below 3t: r = 3t with warning 205 (the radius used).
    HeadJob job;
    Call a = torispherical();
    a.knuckle = 1;
    a.run();
    EXPECT_TRUE(job.raised(204));
    ASSERT_NE(job.message(205), nullptr);
    EXPECT_GT(job.message(205)->first, 0.37f);
    // The knuckle radius used is three times the design thickness.
    EXPECT_TRUE(near(a.rec(rec::head::kKnuckleRadius), 3.0 * a.rec(rec::kThickness)));
  }
}

TEST(HeadDesign, EveryThicknessSearchEnds) {
  // 10,000 psi on a 36 in torispherical head of S = 17,500: with the radii growing with t the
  // Appendix 1-4(d) pressure stays below 2 S / (2 M + 0.2), about 9,400 psi. Phases 2 and 3
  // end at their step bound with limit 202; the call returns with finite values.
  HeadJob job;
  Call a = torispherical();
  a.P = 10000;
  a.run();
  ASSERT_NE(job.message(202), nullptr);
  EXPECT_EQ(job.message(202)->kind, 1);
  EXPECT_TRUE(job.traced("stopped after 192 steps"));
  for (std::size_t k = 1; k <= ComponentRecord::size(); ++k) EXPECT_TRUE(std::isfinite(a.rec(k))) << "word " << k;
  EXPECT_GT(a.rec(rec::kThickness), 10.0f);
}

TEST(HeadDesign, MandatoryFullRadiographyGivesOneMoreDesignCycle) {
  // P-number 1 group 1: full radiography is mandatory above 1.25 in. At 1000 psi with E = 0.85
  // (no efficiency entered, head joint rules): t = 1000 x 36.25 / (29750 - 200) + 0.125 = 1.351734
  // -> 1.375 > 1.25: note 542 and one more cycle with E = 1.0, RT 3:
  // t = 36250 / (35000 - 200) + 0.125 = 1.166667 -> 1.1875; the next check does not restart again.
  HeadJob job;
  job.materials[1001].pNumberCode = 100;
  job.materials[1001].pGroup = 1;
  Call a = ellipsoidal();
  a.P = 1000;
  a.E = 0;
  a.run();
  EXPECT_EQ(job.count(542), 1);
  EXPECT_TRUE(near(a.rec(rec::kRequiredWithAllowances), 1.1666667));
  EXPECT_FLOAT_EQ(a.rec(rec::kThickness), 1.1875f);
  EXPECT_FLOAT_EQ(a.rec(rec::kJointEfficiency), 1.0f);
  EXPECT_FLOAT_EQ(a.rec(rec::kRadiographyCode), 3.0f);
  EXPECT_FLOAT_EQ(a.E, 1.0f);  // argument 7 of 0 takes the efficiency used

  // The next head of the run is checked on its own thickness again.
  Call b = ellipsoidal();
  b.P = 1000;
  b.E = 0;
  b.component = 6;
  b.run();
  EXPECT_EQ(job.count(542), 2);
}

TEST(HeadDesign, EnteredThicknessBelowTheMinimums) {
  {
    // TEMA class 2 (0.375 for carbon plate 30-39 in): 0.3125 entered gives warning 708 with
    // 0.3125 and 0.375, and stays.
    HeadJob job;
    Call a = ellipsoidal();
    a.tema = 2;
    a.t = 0.3125f;
    a.run();
    ASSERT_NE(job.message(708), nullptr);
    EXPECT_FLOAT_EQ(job.message(708)->first, 0.3125f);
    EXPECT_FLOAT_EQ(job.message(708)->second, 0.375f);
    EXPECT_FLOAT_EQ(a.rec(rec::kThickness), 0.3125f);
    EXPECT_FLOAT_EQ(a.rec(rec::kTemaMinimum), 0.375f);
    EXPECT_FALSE(job.raised(203));
  }
  {
    // 0.15 entered: below the required 0.280490 (203) and below UG-16 1/16 + c = 0.1875
    // (804 with 0.1875 and 0.15). The thickness stays; the net thickness comes from the minimum.
    HeadJob job;
    Call a = ellipsoidal();
    a.t = 0.15f;
    a.run();
    ASSERT_NE(job.message(804), nullptr);
    EXPECT_FLOAT_EQ(job.message(804)->first, 0.1875f);
    EXPECT_FLOAT_EQ(job.message(804)->second, 0.15f);
    ASSERT_NE(job.message(203), nullptr);
    EXPECT_TRUE(near(job.message(203)->first, 0.28049042));
    EXPECT_FLOAT_EQ(a.rec(rec::kThickness), 0.15f);
    EXPECT_FLOAT_EQ(job.st.calcwork(Calcwork::Head::kNetThickness), 0.0625f);
    // Under Division 2 rules no 203.
    HeadJob div2;
    div2.divisionTwo();
    Call b = ellipsoidal();
    b.t = 0.15f;
    b.component = 0;
    b.run();
    EXPECT_FALSE(div2.raised(203));
  }
}

TEST(HeadDesign, FixedThicknessFailsTheKnuckleCheck) {
  // A large thin torispherical head at 40 psi: 0.325 entered on ID 120 (net 0.2, t/L about
  // 0.0017 < 0.002) fails Appendix 1-4(f): warning 706; the entered thickness stands.
  HeadJob job;
  Call a = torispherical();
  a.P = 40;
  a.id = 120;
  a.t = 0.325f;
  a.run();
  EXPECT_TRUE(job.raised(706));
  EXPECT_FLOAT_EQ(a.rec(rec::kThickness), 0.325f);
  EXPECT_FLOAT_EQ(a.rec(rec::head::kKnuckleThickness), 0.0f);
  EXPECT_GT(job.st.calcwork(Calcwork::Head::kKnucklePa), 0.0f);
  EXPECT_LT(job.st.calcwork(Calcwork::Head::kKnucklePa), 40.0f);
}

// Division 2 rules for head 5 with S = 17,500, Sy = 38,000 and Ey = 28.3e6 entered.
void div2Job(HeadJob& job) {
  job.divisionTwo();
  Words<58>& in = job.st.headinp[0];
  in(headinp::kAllowableStress) = 17500;
  in(headinp::kYieldStrength) = 38000;
  in(headinp::kModulus) = 28.3e6f;
}

TEST(HeadDesign, KnuckleChecksOfAThinHeadCountEveryAllowance) {
  // A torispherical head of ID 120 in with c = 0.125 and a further allowance of 0.025 added
  // to it in every thickness.
  {
    // 0.35 entered at 40 psi (t/L below 0.002): the Appendix 1-4(f) check judges the net
    // 0.35 - 0.125 - 0.025 = 0.200, not 0.225 with the further allowance counted as wall.
    HeadJob job;
    Call a = torispherical();
    a.P = 40;
    a.id = 120;
    a.t = 0.35f;
    a.further = 0.025f;
    a.run();
    EXPECT_TRUE(near(job.st.calcwork(Calcwork::Head::kCheckThickness), 0.2));
    EXPECT_TRUE(job.raised(706));
  }
  {
    // Designed at 25 psi: the check raises the net E = 1 thickness and gives it back with all
    // its allowances, t1 = t + 0.125 + 0.025 (+ forming 0), as word 27.
    HeadJob job;
    Call a = torispherical();
    a.P = 25;
    a.id = 120;
    a.further = 0.025f;
    a.run();
    const Words<600>& cw = job.st.calcwork;
    ASSERT_GT(cw(Calcwork::Head::kKnuckleThickness), 0.0f);
    EXPECT_TRUE(near(cw(Calcwork::Head::kKnuckleThickness), cw(Calcwork::Head::kCheckThickness) + 0.15));
    EXPECT_FLOAT_EQ(a.rec(rec::head::kKnuckleThickness), cw(Calcwork::Head::kKnuckleThickness));
  }
  {
    // Division 2: 0.3125 entered with a further allowance of 0.0625 is checked on
    // 0.3125 - 0.125 - 0.0625 = 0.125 (not 0.1875).
    HeadJob job;
    div2Job(job);
    Call a = torispherical();
    a.t = 0.3125f;
    a.further = 0.0625f;
    a.run();
    EXPECT_FLOAT_EQ(job.st.calcwork(Calcwork::Head::kDiv2t), 0.125f);
    EXPECT_FLOAT_EQ(job.st.calcwork(Calcwork::Head::kCheckThickness), 0.125f);
    EXPECT_TRUE(job.raised(901));
  }
}

TEST(HeadDesign, DesignedThinHeadGoesThroughTheKnuckleCheck) {
  // ID 120 at 20 psi: the Appendix 1-4(d) design is 0.3125 (net 0.1875, t/L = 0.1875/120.75,
  // below 0.002), so the knuckle check runs from the net E = 1 thickness; its result can only
  // raise the required thickness and the thickness.
  HeadJob job;
  Call a = torispherical();
  a.P = 20;
  a.id = 120;
  a.run();
  const Words<600>& cw = job.st.calcwork;
  EXPECT_GT(cw(Calcwork::Head::kKnucklePa), 0.0f);
  EXPECT_GE(cw(Calcwork::Head::kKnucklePa), 20.0f);  // the check ended on a passing thickness
  const Real t27 = a.rec(rec::head::kKnuckleThickness);
  EXPECT_GE(a.rec(rec::kRequiredWithAllowances), t27);
  EXPECT_GE(a.rec(rec::kThickness), 0.3125f);
  EXPECT_FALSE(job.raised(706));
}

TEST(HeadDesign, DivisionTwoCheck) {
  {
    // A fixed 0.3125 torispherical head (net 0.1875) fails 4.3.6 at 150 psi: warning 901.
    HeadJob job;
    div2Job(job);
    Call a = torispherical();
    a.t = 0.3125f;
    a.run();
    ASSERT_NE(job.message(901), nullptr);
    EXPECT_FLOAT_EQ(job.message(901)->first, 150.0f);
    EXPECT_LT(job.message(901)->second, 150.0f);
    EXPECT_FLOAT_EQ(a.rec(rec::kThickness), 0.3125f);
    EXPECT_FALSE(job.raised(203));
  }
  {
    // Designed (Division 1 gave 0.5): the 4.3.6 search from 1/16 in passes at a net 0.25
    // (D = 36.25, L + c = 37.125, r + c = 2.375), so the head takes ROUNDUP(0.25 + c) = 0.375,
    // never below the TEMA minimum, and the fixed check of it passes (no 901). The ratings and
    // the outside diameter follow the new thickness: MAWP on 0.25 with M = 1.738420,
    // 8750 / (1.738420 x 37.125 + 0.05) = 135.4723 psi; MAP 15000 / (1.763794 x 37 + 0.075)
    // = 229.5847 psi; OD = 36 + 0.75.
    HeadJob job;
    div2Job(job);
    Call a = torispherical();
    a.run();
    EXPECT_FALSE(job.raised(901));
    EXPECT_GE(job.st.calcwork(Calcwork::Head::kDiv2Pa), 150.0f);
    EXPECT_FLOAT_EQ(a.rec(rec::kThickness), 0.375f);
    EXPECT_FLOAT_EQ(job.st.calcwork(Calcwork::Head::kCheckThickness), 0.25f);
    EXPECT_TRUE(near(a.rec(rec::kMawpHotCorroded), 135.47233, 1e-5));
    EXPECT_TRUE(near(a.rec(rec::kMapNewCold), 229.58468, 1e-5));
    EXPECT_FLOAT_EQ(a.rec(rec::kOutsideDiameter), 36.75f);
  }
  {
    // At 100 psi the 4.3.6 search passes at a net 0.1875 (0.3125 in), but the head serves an
    // unfired steam boiler (service code 1 of the tube side): UG-16 asks 1/4 in + c = 0.375,
    // which the head keeps; the fixed check then judges 0.375 - 0.125 = 0.25.
    HeadJob job;
    div2Job(job);
    job.st.inpval(Inpval::kServiceCodeTubeSide) = 1.0f;
    Call a = torispherical();
    a.P = 100;
    a.run();
    EXPECT_FLOAT_EQ(a.rec(rec::head::kUg16Minimum), 0.375f);
    EXPECT_FLOAT_EQ(a.rec(rec::kThickness), 0.375f);
    EXPECT_FLOAT_EQ(job.st.calcwork(Calcwork::Head::kCheckThickness), 0.25f);
    EXPECT_FALSE(job.raised(901));
  }
  {
    // Component 0 (the drivers that pass none) has no Division 2 check: the head keeps its
    // Division 1 design thickness instead of falling to the allowances.
    HeadJob job;
    job.divisionTwo();
    Call a = ellipsoidal();
    a.component = 0;
    a.run();
    EXPECT_FLOAT_EQ(a.rec(rec::kThickness), 0.3125f);
    // The ellipsoidal head is checked as a 2:1 torispherical one: Dc = 36,
    // r = 0.17 x 36 + 0.125 = 6.245, L = 0.9 x 36 + 0.125 = 32.525.
    EXPECT_FLOAT_EQ(job.st.calcwork(Calcwork::Head::kCheckCrownRadius), 32.525f);
    EXPECT_FALSE(job.raised(901));
  }
}

TEST(HeadDesign, BadInputEndsThePartWithoutGarbage) {
  {
    // No diameter at all: error 1052 and nothing designed; the record shows no thickness.
    HeadJob job;
    Call a = ellipsoidal();
    a.id = 0;
    a.od = 0;
    a.rec(rec::kThickness) = 0.5f;
    a.run();
    EXPECT_TRUE(job.raised(1052));
    EXPECT_FLOAT_EQ(a.rec(rec::kThickness), 0.0f);
    for (std::size_t k = 1; k <= ComponentRecord::size(); ++k) EXPECT_TRUE(std::isfinite(a.rec(k))) << "word " << k;
    EXPECT_TRUE(job.traced("neither an inside nor an outside diameter"));
    for (std::size_t k = 211; k <= 284; ++k) EXPECT_TRUE(std::isfinite(job.st.calcwork(k))) << "word " << k;
  }
  {
    // A flat cover of component 0 with no span anywhere.
    HeadJob job;
    job.component(7);
    Call a = ellipsoidal();
    a.component = 0;
    a.type = 4;
    a.shape = 0.33f;
    a.id = 0;
    a.run();
    // Nothing designed: every word 0 but the type word's mark of a refused part.
    for (std::size_t k = 1; k <= ComponentRecord::size(); ++k) {
      EXPECT_EQ(a.rec(k), k == rec::kPartType ? rec::kNotDesignedMark : 0.0f) << "word " << k;
    }
    EXPECT_TRUE(job.traced("flat head has no span"));
  }
  {
    // No allowable stress from the material: the call ends before the record; no material and
    // no stress entered also raises warning 234.
    HeadJob job;
    Call a = ellipsoidal();
    a.S = 0;
    a.material = 0;
    a.run();
    EXPECT_TRUE(job.raised(234));
    EXPECT_TRUE(job.raised(1054));
    for (std::size_t k = 1; k <= ComponentRecord::size(); ++k) {
      EXPECT_EQ(a.rec(k), k == rec::kPartType ? rec::kNotDesignedMark : 0.0f) << "word " << k;
    }
  }
  {
    // A negative design pressure: error 1053 and no thickness (Appendix 1-4(c) would give
    // -150 x 36.25 / (35000 + 30) + 0.125 = -0.0302 in).
    HeadJob job;
    Call a = ellipsoidal();
    a.P = -150;
    a.run();
    EXPECT_TRUE(job.raised(1053));
    EXPECT_FLOAT_EQ(a.rec(rec::kThickness), 0.0f);
    EXPECT_FLOAT_EQ(a.rec(rec::kRequiredWithAllowances), 0.0f);
  }
}

TEST(HeadDesign, HeadDefaultsAndFractions) {
  // Zeros become D/2h 2.0, crown 100 % and knuckle 6 %; a crown of 1 or less and a knuckle
  // below 1 are fractions (1 is 100 %; a knuckle of 1 stays 1 %).
  struct Case {
    Real crown, knuckle, expectCrown, expectKnuckle;
  };
  for (const Case c : {Case{0, 0, 100, 6}, Case{1, 0.06f, 100, 6}, Case{90, 1, 90, 1}}) {
    HeadJob job;
    job.st.jobctl(Jobctl::kDefaultCrownPercent) = c.crown;
    job.st.jobctl(Jobctl::kDefaultKnucklePercent) = c.knuckle;
    Call a = ellipsoidal();
    a.run();
    EXPECT_FLOAT_EQ(job.st.jobctl(Jobctl::kDefaultHeadRatio), 2.0f);
    EXPECT_FLOAT_EQ(job.st.jobctl(Jobctl::kDefaultCrownPercent), c.expectCrown);
    EXPECT_FLOAT_EQ(job.st.jobctl(Jobctl::kDefaultKnucklePercent), c.expectKnuckle);
  }
}

}  // namespace
}  // namespace durno
