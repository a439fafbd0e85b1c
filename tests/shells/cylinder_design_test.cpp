// Cylinder design under internal pressure: record words against UG-27, Appendix 1-1, UG-16 and
// UG-45 worked by hand, the messages under their conditions and the bounded restarts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "frame/layout/calcwork.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "material_fake.hpp"
#include "report/messages.hpp"
#include "shells/shell_design.hpp"
#include "shells_test_job.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

using test::near;
using test::ShellsJob;
using Material = test::FakeMaterial;
using test::Units;
namespace neck = Calcwork::Neck;

// A US customary (or SI) job in a calculation pass, with fixed materials: a number the table
// does not hold is no material.
class CylinderJob : public ShellsJob {
 public:
  explicit CylinderJob(Units units = Units::US) : ShellsJob(units) {
    st.jobctl(Jobctl::kRunPhase) = 2.0f;   // both passes
    st.jobctl(Jobctl::kDesignCode) = 1.0f;  // design code 1
    st.inpval(Inpval::kUnitSystem) = units == Units::SI ? 2.0f : 1.0f;
    st.cmptab(124, Cmptab::kUnitSystem) = units == Units::SI ? 2.0f : 1.0f;
    materials.others = test::MaterialFake::noMaterial();
    materials.onCall = [this](const test::PropCall& call, Real&) {
      if (call.code == 5) stressTemperatures.push_back(call.temperature);
    };
  }

  test::MaterialFake materials;
  std::vector<Real> stressTemperatures;  // every code-5 temperature asked
  test::QuietHost host;
};

// The 22 arguments of a call, set to the shell of the worked example A: component 2, inside
// diameter 36 in, 150 psi at 300 F, c = 0.125 in, spot radiography, E = 0.85 and S = 17,500 psi
// entered, a carbon-steel plate, TEMA class code 4 (no TEMA minimum).
struct Call {
  I64 component = 2;
  Real S = 17500, P = 150, T = 300, rt = 2, c = 0.125f, E = 0.85f, material = 1001, t = 0, id = 36, od = 0;
  Real neck = 0, otherLoadings = 0, tema = 4, config = 1, ambient = 0, minimum = 0, designCode = 0;
  Real div2Class = 0, fullEfficiency = 0, extra = 0;
  ComponentRecord rec{};

  void run() {
    K_BCYLX(component, S, P, T, rt, c, E, material, t, id, od, neck, otherLoadings, tema, config, ambient, minimum,
            designCode, div2Class, fullEfficiency, extra, rec);
  }
};

// A carbon-steel plate of class 51, group 1: 20,000 psi at 70 F, no stress of its own at
// the design temperature.
Material plate() {
  Material m;
  m.productClass = 51;
  m.group = 1;
  m.ambientStress = 20000;
  m.description = "SA-516 70 PLATE";
  return m;
}
Material pipe() {
  Material m = plate();
  m.productClass = 1;
  m.description = "SA-106 B SMLS PIPE";
  return m;
}

TEST(CylinderDesign, ExampleAInsideDiameterUs) {
  CylinderJob job;
  job.materials[1001] = plate();
  Call a;
  a.run();
  const ComponentRecord& r = a.rec;

  // Corroded inside radius R = (36 + 2 x 0.125) / 2 = 18.125 in.
  EXPECT_TRUE(near(r(rec::kCorrodedInsideDiameter), 36.25));
  // UG-27(c)(1): t = P R / (S E - 0.6 P) + c = 150 x 18.125 / (17500 x 0.85 - 90) + 0.125
  //            = 2718.75 / 14785 + 0.125 = 0.183886 + 0.125 = 0.308886 in.
  EXPECT_TRUE(near(r(rec::kRequiredThickness), 0.3088857));
  EXPECT_TRUE(near(r(rec::kRequiredWithAllowances), 0.3088857));   // plate: no under-tolerance
  EXPECT_TRUE(near(r(rec::kRequiredWithAllowancesAsDesigned), 0.3088857));
  EXPECT_EQ(r(rec::kPipeUnderTolerance), 0.0f);
  // Rounded up to the 1/16 in increment: 0.3125 in; OD = 36 + 2 x 0.3125 = 36.625 in.
  EXPECT_FLOAT_EQ(r(rec::kThickness), 0.3125f);
  EXPECT_FLOAT_EQ(r(rec::kOutsideDiameter), 36.625f);
  // With E2 = 1 and no allowance: 2718.75 / (17500 - 90) = 0.156160 in.
  EXPECT_TRUE(near(r(rec::kRequiredWithE2), 0.1561603));
  // UG-27(c)(2) on the corroded radius with the longitudinal E = 0.85 (the entered E):
  // 2718.75 / (2 x 17500 x 0.85 + 0.4 x 150) + 0.125 = 2718.75 / 29810 + 0.125 = 0.216203 in.
  EXPECT_TRUE(near(r(rec::kRequiredLongitudinal), 0.2162026));
  EXPECT_FLOAT_EQ(r(rec::kJointEfficiencyLongitudinal), 0.85f);
  EXPECT_FLOAT_EQ(r(rec::kAllowableStressLongitudinal), 17500.0f);
  // MAWP hot and corroded, t - c = 0.1875 in on R = 18.125:
  // 17500 x 0.85 x 0.1875 / (18.125 + 0.6 x 0.1875) = 2789.0625 / 18.2375 = 152.930 psi.
  EXPECT_TRUE(near(r(rec::kMawpHotCorroded), 152.93009));
  // MAP new and cold on the uncorroded radius 18 in with Sa = 20,000 psi at 70 F:
  // 20000 x 0.85 x 0.3125 / (18 + 0.1875) = 5312.5 / 18.1875 = 292.096 psi.
  EXPECT_TRUE(near(r(rec::kMapNewCold), 292.09622));
  EXPECT_FLOAT_EQ(r(rec::kAllowableStressAmbient), 20000.0f);
  EXPECT_FLOAT_EQ(r(rec::kJointEfficiency), 0.85f);
  EXPECT_FLOAT_EQ(r(rec::kAllowableStress), 17500.0f);
  EXPECT_FLOAT_EQ(r(rec::kAllowableStress2), 17500.0f);
  EXPECT_FLOAT_EQ(r(rec::kSecondJointEfficiency), 1.0f);  // E2 of 0 on entry means 1
  EXPECT_FLOAT_EQ(r(rec::kRadiographyCode), 2.0f);
  EXPECT_FLOAT_EQ(r(rec::kCorrosionAllowance), 0.125f);
  EXPECT_FLOAT_EQ(r(rec::kMaterial), 1001.0f);
  EXPECT_FLOAT_EQ(r(rec::kPartType), 0.0f);
  EXPECT_FLOAT_EQ(r(rec::kDesignPressure), 150.0f);
  EXPECT_FLOAT_EQ(r(rec::kDesignTemperature), 300.0f);
  EXPECT_FLOAT_EQ(r(rec::kTemaMinimum), 0.0f);  // TEMA class code 4
  EXPECT_FLOAT_EQ(r(rec::kEffectiveThickness), 0.3125f);
  EXPECT_FLOAT_EQ(r(rec::kDimensionBasis), 2.0f);  // inside diameter given
  // UG-16(b): 1/16 + c = 0.1875 in.
  EXPECT_FLOAT_EQ(job.st.calcwork(neck::kUg16Minimum), 0.1875f);

  EXPECT_FLOAT_EQ(job.st.jobctl(Jobctl::kComponentNumber), 2.0f);
  EXPECT_TRUE(near(job.st.cmptab(2, Cmptab::kRequiredThickness), 0.3088857));
  // Forming elongation 50 t / Rf on the centreline radius Rf = 36.625 / 2 - 0.3125 / 2
  // = 18.15625 in: 50 x 0.3125 / 18.15625 = 0.860585 % (UCS-79; not 50 t / (OD/2) = 0.853242 %).
  EXPECT_TRUE(near(job.st.cmptab(2 + 107, Cmptab::kFormingStrain), 0.8605852));
  // The ambient stress is asked at 70 F.
  EXPECT_NE(std::find(job.stressTemperatures.begin(), job.stressTemperatures.end(), 70.0f),
            job.stressTemperatures.end());
  EXPECT_TRUE(job.messageNumbers().empty());

  ASSERT_EQ(job.host.host.progressLines.size(), 1u);
  // Kind 2, the text and the component as a real in 5 columns, blank-filled to 80 characters.
  std::string text = " K_BCYLX - Cylinder calculations - component:    2.";
  text.resize(80, ' ');
  EXPECT_EQ(job.host.host.progressLines[0], "2 " + text);
}

TEST(CylinderDesign, ExampleAInSiUnits) {
  CylinderJob job(Units::SI);
  Material m = plate();
  m.ambientStress = 138;
  m.ambientTemperature = 21.111111f;
  job.materials[1001] = m;
  Call a;
  a.S = 138;  // N/mm2
  a.P = 1.0f;
  a.c = 3;
  a.E = 1.0f;
  a.id = 1000;
  a.run();
  const ComponentRecord& r = a.rec;

  // R = (1000 + 2 x 3) / 2 = 503 mm; t = 1.0 x 503 / (138 - 0.6) + 3 = 3.660844 + 3 = 6.660844 mm.
  EXPECT_TRUE(near(r(rec::kRequiredThickness), 6.6608443));
  EXPECT_TRUE(near(r(rec::kRequiredWithE2), 3.6608443));
  // Rounded to the 1 mm increment: 7 mm; OD 1014 mm; corroded ID 1006 mm.
  EXPECT_FLOAT_EQ(r(rec::kThickness), 7.0f);
  EXPECT_FLOAT_EQ(r(rec::kOutsideDiameter), 1014.0f);
  EXPECT_FLOAT_EQ(r(rec::kCorrodedInsideDiameter), 1006.0f);
  // MAWP on t - c = 4 mm: 138 x 4 / (503 + 2.4) = 1.092204 N/mm2.
  EXPECT_TRUE(near(r(rec::kMawpHotCorroded), 1.0922042));
  // MAP on 7 mm and the uncorroded radius 500 mm: 138 x 7 / (500 + 4.2) = 1.915906 N/mm2.
  EXPECT_TRUE(near(r(rec::kMapNewCold), 1.9159064));
  // UG-27(c)(2): 503 / (2 x 138 + 0.4) + 3 = 4.819826 mm.
  EXPECT_TRUE(near(r(rec::kRequiredLongitudinal), 4.8198263));
  // UG-16(b): 1/16 in = 1.5875 mm, + 3 mm.
  EXPECT_TRUE(near(job.st.calcwork(neck::kUg16Minimum), 4.5875));
  // The ambient stress is asked at 70 F in Celsius: (70 - 32) / 1.8 = 21.111 C.
  ASSERT_FALSE(job.stressTemperatures.empty());
  EXPECT_TRUE(near(job.stressTemperatures.back(), 21.111111));
}

// The ambient temperature of the new-and-cold rating when none is entered: 70 F, 70 F in
// Celsius in SI jobs ((70 - 32) / 1.8 = 21.111 C), 20 under design code 2; an entered one stands.
TEST(CylinderDesign, AmbientTemperature) {
  struct Case {
    Units units;
    Real designCode;
    Real entered;
    double asked;
  };
  const Case cases[] = {{Units::US, 1, 0, 70.0}, {Units::SI, 1, 0, 21.111111}, {Units::SI, 2, 0, 20.0},
                        {Units::US, 1, 100, 100.0}};
  for (const Case& k : cases) {
    CylinderJob job(k.units);
    job.st.jobctl(Jobctl::kDesignCode) = k.designCode;
    job.materials[1001] = plate();
    Call a;
    a.ambient = k.entered;
    a.rt = 0;
    a.div2Class = 1;  // under design code 2: full radiography
    a.run();
    ASSERT_FALSE(job.stressTemperatures.empty());
    EXPECT_TRUE(near(job.stressTemperatures.back(), k.asked)) << k.asked;
    EXPECT_FLOAT_EQ(a.designCode, k.designCode);
    // Design code 2 replaces a radiography code of 0 from the class (1 gives 3), and the
    // caller sees it; otherwise 0 means none.
    EXPECT_FLOAT_EQ(a.rt, k.designCode == 2 ? 3.0f : 0.0f);
    EXPECT_FLOAT_EQ(a.rec(rec::kRadiographyCode), k.designCode == 2 ? 3.0f : 1.0f);
  }
}

// The TEMA minimum of a carbon-steel plate shell of nominal size int(36 + 0.5) = 36 in
// (the 30-39 in row) governs over the rounded 0.3125 in.
TEST(CylinderDesign, TemaMinimumGovernsPlateShell) {
  struct Case {
    Real tema;
    Real thickness;
    Real word23;
  };
  const Case cases[] = {{4, 0.3125f, 0.0f}, {2, 0.375f, 0.375f}, {3, 0.4375f, 0.4375f}};
  for (const Case& k : cases) {
    CylinderJob job;
    job.materials[1001] = plate();
    Call a;
    a.tema = k.tema;
    a.run();
    EXPECT_FLOAT_EQ(a.rec(rec::kThickness), k.thickness) << "class " << k.tema;
    EXPECT_FLOAT_EQ(a.rec(rec::kTemaMinimum), k.word23) << "class " << k.tema;
    EXPECT_FLOAT_EQ(job.st.cmptab(2, Cmptab::kTemaMinimumThickness), k.word23) << "class " << k.tema;
  }
}

// Metric jobs with the TEMA size option: component 1 of 740 mm takes the next size row.
TEST(CylinderDesign, MetricTemaSizeOption) {
  struct Case {
    Real id;
    Real option;
    double governing;  // mm
    Real thickness;
  };
  const Case cases[] = {
      // int(740 / 25.4 + 1.0) = int(30.13) = 30: class 3 plate 0.4375 in = 11.1125 mm, 12 mm.
      {740, 2, 11.1125, 12},
      // int(700 / 25.4 + 0.5) = int(28.06) = 28: 0.375 in = 9.525 mm, 10 mm.
      {700, 2, 9.525, 10},
      // Without the option: int(740 / 25.4 + 0.5) = int(29.63) = 29: 9.525 mm.
      {740, 0, 9.525, 10},
  };
  for (const Case& k : cases) {
    CylinderJob job(Units::SI);
    job.materials[1001] = plate();
    job.st.jobctl(Jobctl::kMetricTemaSizeOption) = k.option;
    Call a;
    a.component = 1;
    a.S = 138;
    a.P = 0.1f;
    a.c = 0;
    a.E = 1;
    a.tema = 3;
    a.id = k.id;
    a.run();
    EXPECT_TRUE(near(a.rec(rec::kTemaMinimum), k.governing)) << k.id << " option " << k.option;
    EXPECT_FLOAT_EQ(a.rec(rec::kThickness), k.thickness) << k.id << " option " << k.option;
  }
}

// Example B: the outside diameter given (Appendix 1-1(a)(1)), E = 1.
TEST(CylinderDesign, ExampleBOutsideDiameter) {
  CylinderJob job;
  job.materials[1001] = plate();
  Call a;
  a.E = 1;
  a.id = 0;
  a.od = 24;
  a.run();
  const ComponentRecord& r = a.rec;
  // t = P Ro / (S E + 0.4 P) + c = 150 x 12 / (17500 + 60) + 0.125 = 0.102506 + 0.125 = 0.227506;
  // rounded 0.25 in. Word 10 (E2 = 1, no allowance) = 0.102506 in.
  EXPECT_TRUE(near(r(rec::kRequiredThickness), 0.2275057));
  EXPECT_TRUE(near(r(rec::kRequiredWithE2), 0.1025057));
  EXPECT_FLOAT_EQ(r(rec::kThickness), 0.25f);
  EXPECT_FLOAT_EQ(r(rec::kOutsideDiameter), 24.0f);
  EXPECT_FLOAT_EQ(r(rec::kDimensionBasis), 1.0f);
  // Corroded ID = OD - 2t + 2c = 24 - 0.5 + 0.25 = 23.75 in.
  EXPECT_FLOAT_EQ(r(rec::kCorrodedInsideDiameter), 23.75f);
  // MAWP on t - c = 0.125 in, outside form: 17500 x 0.125 / (12 - 0.05) = 183.054 psi;
  // MAP on 0.25 in: 20000 x 0.25 / (12 - 0.1) = 420.168 psi.
  EXPECT_TRUE(near(r(rec::kMawpHotCorroded), 183.05439));
  EXPECT_TRUE(near(r(rec::kMapNewCold), 420.16807));
  // UG-27(c)(2) on the final corroded radius 11.875 in:
  // 150 x 11.875 / (2 x 17500 + 60) + 0.125 = 1781.25 / 35060 + 0.125 = 0.175806 in.
  EXPECT_TRUE(near(r(rec::kRequiredLongitudinal), 0.1758058));
  // Elongation 50 x 0.25 / (12 - 0.125) = 1.052632 %.
  EXPECT_TRUE(near(job.st.cmptab(2 + 107, Cmptab::kFormingStrain), 1.0526316));
}

// The governing minimum: the TEMA minimum, or the caller's minimum (argument 17) when the TEMA
// class code is 4 or the caller's is larger. Word 23 holds it, except that class code 4 leaves
// 0 there for components up to 7. CMPTAB keeps the TEMA minimum itself.
TEST(CylinderDesign, GoverningMinimum) {
  struct Case {
    I64 component;
    Real tema, minimum, od;
    Real thickness, word23, column22;
  };
  const Case cases[] = {
      {2, 4, 0.5f, 0, 0.5f, 0.0f, 0.0f},         // class 4: the caller's minimum, word 23 empty
      {127, 4, 0.5f, 0, 0.5f, 0.5f, 0.0f},       // above component 7 word 23 shows it
      {2, 2, 0.5f, 0, 0.5f, 0.5f, 0.375f},       // larger than TEMA's 0.375 in (size 36)
      {2, 2, 0.25f, 0, 0.375f, 0.375f, 0.375f},  // smaller: TEMA governs
      // OD 36 given: nominal size int(36 - 2 x 0.3125 + 0.5) = 35, again 35 with the 0.375 in
      // minimum: 0.375 in.
      {2, 2, 0, 36, 0.375f, 0.375f, 0.375f},
  };
  for (const Case& k : cases) {
    CylinderJob job;
    job.materials[1001] = plate();
    Call a;
    a.component = k.component;
    a.tema = k.tema;
    a.minimum = k.minimum;
    if (k.od > 0) {
      a.od = k.od;
      a.id = 0;
    }
    a.run();
    EXPECT_FLOAT_EQ(a.rec(rec::kThickness), k.thickness) << k.component << " class " << k.tema << " min " << k.minimum;
    EXPECT_FLOAT_EQ(a.rec(rec::kTemaMinimum), k.word23) << k.component << " class " << k.tema << " min " << k.minimum;
    EXPECT_FLOAT_EQ(job.st.cmptab(k.component, Cmptab::kTemaMinimumThickness), k.column22)
        << k.component << " class " << k.tema;
  }
}

// The thickness for the external design pressure of the part's side (UG-45(b)(2) of the nozzles
// on it), in CMPTAB: the internal formula at the magnitude of the external pressure of the shell
// side or of the tube side, with E = 1:|JOBCTL word 74| (shell side) or word 75
// (tube side) with E = 1: 15 x 18.125 / (17500 - 9) + 0.125 = 0.140544 in.
TEST(CylinderDesign, ExternalPressureThickness) {
  struct Case {
    I64 component;
    Real shellSide, tubeSide;
    double expected;
  };
  const Case cases[] = {
      {1, -15, 0, 0.1405437}, {2, 0, 15, 0.1405437}, {3, 15, 0, 0.0}, {4, 0, 15, 0.0}, {127, -15, 0, 0.1405437}};
  for (const Case& k : cases) {
    CylinderJob job;
    job.materials[1001] = plate();
    job.st.jobctl(Jobctl::kExternalPressureShellSide) = k.shellSide;
    job.st.jobctl(Jobctl::kExternalPressureTubeSide) = k.tubeSide;
    Call a;
    a.component = k.component;
    a.run();
    EXPECT_TRUE(near(job.st.cmptab(k.component, Cmptab::kExternalThickness), k.expected)) << k.component;
  }
}

TEST(CylinderDesign, EnteredThicknessBelowRequired) {
  {
    CylinderJob job;
    job.materials[1001] = plate();
    Call a;
    a.t = 0.3f;
    a.run();
    EXPECT_FLOAT_EQ(a.rec(rec::kThickness), 0.3f);  // an entered thickness is never changed
    EXPECT_EQ(job.messageNumbers(), std::vector<I64>{203});
    const RaisedMessage* m = job.message(203);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->kind, 0);
    EXPECT_TRUE(near(m->first, 0.3088857));
    EXPECT_FLOAT_EQ(m->second, 0.3f);
  }
  {
    // A thicker entered wall raises nothing.
    CylinderJob job;
    job.materials[1001] = plate();
    Call a;
    a.t = 0.5f;
    a.run();
    EXPECT_FLOAT_EQ(a.rec(rec::kThickness), 0.5f);
    EXPECT_TRUE(near(a.rec(rec::kRequiredThickness), 0.3088857));
    EXPECT_TRUE(job.messageNumbers().empty());
  }
  {
    // Division 2: no message 203; with the outside diameter given the inside diameter becomes
    // OD - 2t = 36.625 - 0.6 = 36.025 in, and the exponential form runs on the corroded radius
    // (36.025 + 0.25) / 2 = 18.1375: t = 18.1375 (exp(150 / 14875) - 1) + 0.125 = 0.308824 in.
    CylinderJob job;
    job.divisionTwo();
    job.materials[1001] = plate();
    Call a;
    a.t = 0.3f;
    a.id = 0;
    a.od = 36.625f;
    a.run();
    EXPECT_FALSE(job.raised(203));
    EXPECT_FLOAT_EQ(a.id, 36.025f);
    EXPECT_FLOAT_EQ(a.rec(rec::kDimensionBasis), 2.0f);
    EXPECT_TRUE(near(a.rec(rec::kRequiredThickness), 0.3088244, 1e-5));
    EXPECT_FLOAT_EQ(a.rec(rec::kThickness), 0.3f);
    EXPECT_FLOAT_EQ(a.rec(rec::kOutsideDiameter), 36.625f);
  }
}

// Example C: an NPS 8 pipe shell. Its wall is a schedule wall, its mill under-tolerance is
// 12.5 % of that wall, and both ratings deduct it.
TEST(CylinderDesign, PipeShellWithUnderTolerance) {
  CylinderJob job;
  job.materials[1001] = pipe();
  Call a;
  a.component = 1;
  a.P = 500;
  a.S = 17100;
  a.E = 1;
  a.c = 0.0625f;
  a.rt = 1;
  a.id = 0;
  a.od = 8.625f;
  a.run();
  const ComponentRecord& r = a.rec;

  // Appendix 1-1(a)(1): t = P Ro / (S E + 0.4 P) + c = 500 x 4.3125 / 17300 + 0.0625 = 0.187139 in.
  EXPECT_TRUE(near(r(rec::kRequiredThickness), 0.1871387));
  // The wall looked up is 0.187139 / 0.875 = 0.213873 in: schedule 20 of NPS 8, 0.250 in (the
  // carbon-steel minimum schedule; 10S is not used).
  EXPECT_FLOAT_EQ(r(rec::kThickness), 0.25f);
  EXPECT_FLOAT_EQ(r(rec::kPipeUnderTolerance), 0.03125f);  // 0.125 x 0.25
  EXPECT_FLOAT_EQ(r(rec::kToleranceOrExtraAllowance), 0.03125f);
  EXPECT_TRUE(near(r(rec::kRequiredWithAllowances), 0.1871387 + 0.03125));
  EXPECT_FLOAT_EQ(r(rec::kOutsideDiameter), 8.625f);
  EXPECT_FLOAT_EQ(r(rec::kCorrodedInsideDiameter), 8.25f);  // 8.625 - 0.5 + 0.125
  EXPECT_FLOAT_EQ(r(rec::kDimensionBasis), 1.0f);
  // Hot rating on t - c - 12.5 % = 0.25 - 0.0625 - 0.03125 = 0.15625 in:
  // 17100 x 0.15625 / (4.3125 - 0.4 x 0.15625) = 2671.875 / 4.25 = 628.676 psi
  // (756.6 psi if the under-tolerance were not deducted).
  EXPECT_TRUE(near(r(rec::kMawpHotCorroded), 628.67647));
  // Cold rating new (no corrosion allowance) but short of the mill under-tolerance as well:
  // 0.25 - 0.03125 = 0.21875 in, 20000 x 0.21875 / (4.3125 - 0.0875) = 1035.503 psi
  // (1186.944 psi on the nominal wall).
  EXPECT_TRUE(near(r(rec::kMapNewCold), 1035.5030));
  // UG-27(c)(2) with the under-tolerance among the allowances, on R = 8.25 / 2:
  // 500 x 4.125 / (34200 + 200) + 0.0625 + 0.03125 = 0.153706 in.
  EXPECT_TRUE(near(r(rec::kRequiredLongitudinal), 0.1537064));
  // Forming elongation 50 t / Rf, Rf = 4.3125 - 0.125 = 4.1875 in: 50 x 0.25 / 4.1875 = 2.985075 %.
  EXPECT_TRUE(near(job.st.cmptab(1 + 107, Cmptab::kFormingStrain), 2.9850746));
  EXPECT_TRUE(job.messageNumbers().empty());
}

// A pipe wall beyond every schedule of the size: note 4, the alternative material, a new start.
TEST(CylinderDesign, NoScheduleThickEnoughTakesTheAlternativeMaterial) {
  CylinderJob job;
  Material p = pipe();
  p.alternative = 1002;
  job.materials[1001] = p;
  job.materials[1002] = plate();
  Call a;
  a.P = 6000;
  a.S = 17100;
  a.E = 1;
  a.c = 0;
  a.id = 0;
  a.od = 4.5f;
  a.run();
  // t = 6000 x 2.25 / (17100 + 2400) = 0.692308 in; 0.692308 / 0.875 = 0.791209 in is above
  // XXS (0.674 in) of NPS 4.
  EXPECT_TRUE(job.raised(4));
  EXPECT_FALSE(job.raised(201));
  EXPECT_FLOAT_EQ(a.material, 1002.0f);
  EXPECT_FLOAT_EQ(a.rec(rec::kMaterial), 1002.0f);
  // As plate: 0.692308 rounded up to 0.75 in, no under-tolerance.
  EXPECT_TRUE(near(a.rec(rec::kRequiredThickness), 0.6923077));
  EXPECT_FLOAT_EQ(a.rec(rec::kThickness), 0.75f);
  EXPECT_FLOAT_EQ(a.rec(rec::kPipeUnderTolerance), 0.0f);
}

TEST(CylinderDesign, RestartsAreBounded) {
  {
    // An alternative material that is the same pipe: the restarts stop, the last material is
    // kept and the schedule choice says that no wall fits (warning 201, the required wall).
    CylinderJob job;
    Material p = pipe();
    p.alternative = 1001;
    job.materials[1001] = p;
    Call a;
    a.P = 6000;
    a.S = 17100;
    a.E = 1;
    a.c = 0;
    a.id = 0;
    a.od = 4.5f;
    a.run();
    EXPECT_TRUE(job.raised(4));
    EXPECT_TRUE(job.raised(201));
    EXPECT_TRUE(job.traced("changed its material"));
    EXPECT_TRUE(near(a.rec(rec::kThickness), 0.7912088));
  }
  {
    // Size-limit replacements that lead back to the first material.
    CylinderJob job;
    Material a1 = plate(), a2 = plate();
    a1.designStress = a2.designStress = 17500;
    a1.sizeReplacement = 1011;
    a2.sizeReplacement = 1010;
    job.materials[1010] = a1;
    job.materials[1011] = a2;
    Call a;
    a.S = 0;
    a.material = 1010;
    a.run();
    EXPECT_TRUE(job.traced("changed its material"));
    EXPECT_FLOAT_EQ(a.rec(rec::kThickness), 0.3125f);
  }
  {
    // Division 2 without any diameter: nothing to design (error 1052, no thickness); the call
    // ends with finite words.
    CylinderJob job;
    job.divisionTwo();
    job.materials[1001] = plate();
    Call a;
    a.id = 0;
    a.run();
    EXPECT_TRUE(job.raised(1052));
    EXPECT_FLOAT_EQ(a.rec(rec::kThickness), 0.0f);
    for (std::size_t w = 1; w <= ComponentRecord::size(); ++w) EXPECT_TRUE(std::isfinite(a.rec(w))) << "word " << w;
  }
}

// A thickness above the material's full-radiography thickness raises the radiography code one
// step at a time and asks the weld joint efficiency again.
TEST(CylinderDesign, RadiographyStepUp) {
  CylinderJob job;
  Material m = plate();
  m.fullRadiography = 0.3f;
  job.materials[1001] = m;
  Call a;
  a.rt = 1;
  a.E = 0;
  a.run();
  // No radiography: E = 0.70, t = 2718.75 / (12250 - 90) + 0.125 = 0.348581, 0.375 > 0.3;
  // spot: E = 0.85, t = 0.308886, 0.3125 > 0.3; full: E = 1.0, t = 2718.75 / 17410 + 0.125
  // = 0.281160 in, 0.3125 in at the top code.
  EXPECT_FLOAT_EQ(a.rec(rec::kRadiographyCode), 3.0f);
  EXPECT_FLOAT_EQ(a.rec(rec::kJointEfficiency), 1.0f);
  EXPECT_TRUE(near(a.rec(rec::kRequiredThickness), 0.2811603));
  EXPECT_FLOAT_EQ(a.rec(rec::kThickness), 0.3125f);
  EXPECT_FLOAT_EQ(a.E, 0.0f);  // the caller's efficiency is cleared for the rules to decide
  EXPECT_FALSE(job.raised(5));
}

// UG-16(b) for an unfired steam boiler shell (service code 1 on the shell side).
TEST(CylinderDesign, SteamBoilerMinimum) {
  {
    CylinderJob job;
    job.materials[1001] = plate();
    job.st.inpval(Inpval::kServiceCodeShellSide) = 1;
    Call a;
    a.component = 1;
    a.P = 50;
    a.E = 1;
    a.S = 17500;
    a.run();
    // t = 50 x 18.125 / (17500 - 30) + 0.125 = 0.176875, rounded 0.1875 in; the minimum is
    // 1/4 + c = 0.375 in (t + ut + x = 0.1875 is below 1/4 in, so nothing more is added).
    EXPECT_TRUE(near(a.rec(rec::kRequiredThickness), 0.1768746));
    EXPECT_FLOAT_EQ(job.st.calcwork(neck::kUg16Minimum), 0.375f);
    EXPECT_FLOAT_EQ(a.rec(rec::kThickness), 0.375f);
    // The diameters and ratings follow the raised wall: OD 36.75 in, MAWP on 0.25 in:
    // 17500 x 0.25 / (18.125 + 0.15) = 239.398 psi.
    EXPECT_FLOAT_EQ(a.rec(rec::kOutsideDiameter), 36.75f);
    EXPECT_TRUE(near(a.rec(rec::kMawpHotCorroded), 239.39808));
    EXPECT_FLOAT_EQ(a.rec(rec::kEffectiveThickness), 0.375f);
    EXPECT_TRUE(job.messageNumbers().empty());
  }
  {
    CylinderJob job;
    job.materials[1001] = plate();
    job.st.inpval(Inpval::kServiceCodeShellSide) = 1;
    Call a;
    a.component = 1;
    a.P = 50;
    a.E = 1;
    a.t = 0.2f;
    a.run();
    EXPECT_FLOAT_EQ(a.rec(rec::kThickness), 0.2f);
    EXPECT_EQ(job.messageNumbers(), std::vector<I64>{804});
    const RaisedMessage* m = job.message(804);
    ASSERT_NE(m, nullptr);
    EXPECT_FLOAT_EQ(m->first, 0.375f);
    EXPECT_FLOAT_EQ(m->second, 0.2f);
    EXPECT_EQ(m->component, 1);
  }
}

// Example J: an NPS 4 pipe neck of a configuration-8 nozzle (component number 0), the neck value
// being the shell's thickness with E2 (0.156160 in of example A's shell with E = 1).
TEST(CylinderDesign, NozzleNeckUg45) {
  CylinderJob job;
  job.materials[1001] = pipe();
  job.st.jobctl(Jobctl::kComponentNumber) = 40.0f;  // the driver's component word stays
  Call a;
  a.component = 0;
  a.S = 17100;
  a.E = 1;
  a.id = 0;
  a.od = 4.5f;
  a.neck = 0.1561603f;
  a.run();
  const Words<600>& cw = job.st.calcwork;
  const ComponentRecord& r = a.rec;

  // ta: 150 x 2.25 / (17100 + 60) + 0.125 = 0.144668 in; looked up 0.144668 / 0.875 = 0.165335:
  // STD 0.237 in (ut 0.029625). Pass 1: 202 = 0.15616 + 0.125 + 0.029625 = 0.310785 > 0.237, so
  // XS/80, 0.337 in (ut = 0.042125). Pass 2, every term with c + ut = 0.167125:
  EXPECT_TRUE(near(cw(neck::kNeckValue), 0.1561603));
  EXPECT_TRUE(near(cw(neck::kUg45b1), 0.3232853));                             // UG-45(b)(1)
  EXPECT_TRUE(near(cw(neck::kUg45b4), 0.237 * 0.875 + 0.167125));              // UG-45(b)(4): 0.3745
  EXPECT_TRUE(near(cw(neck::kUg45Ta), 0.1446678 + 0.042125));                  // ta + ut
  EXPECT_TRUE(near(cw(neck::kGoverning), 0.3232853));                          // max(204, 209, 206) <= 0.337
  EXPECT_EQ(cw(neck::kOtherLoadingsWithAllowances), 0.0f);
  EXPECT_TRUE(near(cw(neck::kUg16Minimum), 0.0625 + 0.167125));                // UG-16: 0.229625
  EXPECT_EQ(cw(neck::kUg45b2), 0.0f);                                          // no parent part
  EXPECT_TRUE(near(cw(neck::kUg45Tb), 0.3232853));                             // min(210, 203)
  EXPECT_TRUE(near(cw(neck::kLargestB), 0.3232853));                           // max(202, 208, 207)
  EXPECT_TRUE(near(cw(neck::kLargerOfCheckAndStandard), 0.28116));             // max(239, 240)
  EXPECT_TRUE(near(cw(neck::kLargerOfRequiredAndOther), 0.1446678));           // max(246, 247)
  EXPECT_TRUE(near(cw(neck::kSmallerOfShellAndStandard), 0.28116));            // min(243, 244)
  EXPECT_TRUE(near(cw(neck::kNeckValuePlusCorrosion), 0.28116));               // 0.15616 + 0.125
  EXPECT_EQ(cw(neck::kParentExternalThickness), 0.0f);
  EXPECT_TRUE(near(cw(neck::kLargerOfShellValues), 0.28116));
  EXPECT_TRUE(near(cw(neck::kStandardWallPlusAllowances), 0.207 + 0.167125));  // table wall of OD 4.5 by size
  EXPECT_FLOAT_EQ(cw(neck::kStandardWallTable), 0.207f);
  EXPECT_TRUE(near(cw(neck::kRequiredNeckThickness), 0.1446678));
  EXPECT_EQ(cw(neck::kOtherLoadingsPlusCorrosion), 0.0f);

  EXPECT_FLOAT_EQ(r(rec::kThickness), 0.337f);
  EXPECT_TRUE(near(r(rec::kTemaMinimum), 0.3232853));
  EXPECT_TRUE(near(r(rec::kUg45StandardWallMinimum), 0.3745));
  EXPECT_TRUE(near(r(rec::kPipeUnderTolerance), 0.042125));
  EXPECT_TRUE(near(r(rec::kRequiredWithAllowances), 0.1446678 + 0.042125));
  EXPECT_TRUE(near(r(rec::kRequiredWithE2), 0.0196678));  // E2 = 1, no allowance
  // Hot rating on 0.337 - 0.125 - 0.042125 = 0.169875 in, outside radius 2.25:
  // 17100 x 0.169875 / (2.25 - 0.06795) = 1331.254 psi.
  EXPECT_TRUE(near(r(rec::kMawpHotCorroded), 1331.2539));
  // Corroded ID 4.5 - 0.674 + 0.25 = 4.076 in.
  EXPECT_TRUE(near(r(rec::kCorrodedInsideDiameter), 4.076));

  // Component 0: the driver's component word stays and no CMPTAB entry is written.
  EXPECT_FLOAT_EQ(job.st.jobctl(Jobctl::kComponentNumber), 40.0f);
  ComponentTable expected;
  expected(124, Cmptab::kUnitSystem) = 1.0f;
  EXPECT_TRUE(job.st.cmptab.data == expected.data);
  EXPECT_EQ(job.host.host.progressLines.at(0).substr(0, 53),
            "2  K_BCYLX - Cylinder calculations - component:   40.");
}

// Nozzle 61 on the shell: the shell's external-pressure thickness (UG-45(b)(2)) and the
// compressed-air service minimum (3/32 in) enter the neck words.
TEST(CylinderDesign, NozzleNeckOnTheShell) {
  CylinderJob job;
  job.materials[1001] = pipe();
  job.st.cmptab(61, Cmptab::kParentPart) = 1;
  job.st.cmptab(1, Cmptab::kExternalThickness) = 0.3f;
  job.st.inpval(Inpval::kServiceCodeShellSide) = 2;
  Call a;
  a.component = 61;
  a.S = 17100;
  a.E = 1;
  a.id = 0;
  a.od = 4.5f;
  a.neck = 0.1561603f;
  a.run();
  const Words<600>& cw = job.st.calcwork;
  // Pass 2 (XS 0.337 in, ut 0.042125): 208 = 0.3 + 0.042125 = 0.342125 > 0.337, so schedule 120,
  // 0.438 in (ut 0.05475). Pass 3 with c + ut = 0.17975:
  EXPECT_FLOAT_EQ(a.rec(rec::kThickness), 0.438f);
  EXPECT_TRUE(near(cw(neck::kUg45b2), 0.35475));                  // 0.3 + 0.05475
  EXPECT_TRUE(near(cw(neck::kUg16Minimum), 0.09375 + 0.17975));   // 3/32 + c + ut
  EXPECT_TRUE(near(cw(neck::kUg45b1), 0.1561603 + 0.17975));
  EXPECT_TRUE(near(cw(neck::kLargestB), 0.35475));
  EXPECT_TRUE(near(cw(neck::kUg45b4), 0.237 * 0.875 + 0.17975));
  EXPECT_TRUE(near(cw(neck::kUg45Tb), 0.35475));
  EXPECT_TRUE(near(cw(neck::kGoverning), 0.35475));
  EXPECT_FLOAT_EQ(cw(neck::kParentExternalThickness), 0.3f);
  EXPECT_TRUE(near(cw(neck::kSmallerOfShellAndStandard), 0.3));   // min(max(0.28116, 0.3), 0.38675)
  EXPECT_TRUE(near(cw(neck::kLargerOfCheckAndStandard), 0.3));
  EXPECT_FLOAT_EQ(job.st.jobctl(Jobctl::kComponentNumber), 61.0f);
}

// Example J's neck (component number 0) with the external-pressure thicknesses its caller
// gives: the shell's UG-45(b)(2) thickness 0.3 in and the neck's UG-28 net thickness 0.25 in.
// UG-45(a): ta = max(0.144668, 0.25 + c 0.125 = 0.375) = 0.375 in. From STD 0.237 in: pass 1,
// 204 = 0.375 + 0.029625 = 0.404625 > 0.237, XS 0.337 in; pass 2, 0.375 + 0.042125 = 0.417125 >
// 0.337, schedule 120 0.438 in; pass 3, 0.375 + 0.05475 = 0.42975 <= 0.438 holds. With c + ut =
// 0.17975: 208 = 0.3 + 0.05475 = 0.35475, 202 = 0.1561603 + 0.17975 = 0.3359103, 203 = 0.237 x
// 0.875 + 0.17975 = 0.387125, tb = min(0.387125, max(0.3359103, 0.35475, 0.24225)) = 0.35475,
// tUG-45 = max(0.42975, 0.35475) = 0.42975 in.
TEST(CylinderDesign, NeckTakesItsCallersExternalThicknesses) {
  CylinderJob job;
  job.materials[1001] = pipe();
  Call a;
  a.component = 0;
  a.S = 17100;
  a.E = 1;
  a.id = 0;
  a.od = 4.5f;
  a.neck = 0.1561603f;
  PartExternal external{.parentThickness = 0.3f, .neckNetThickness = 0.25f};
  K_BCYLX(a.component, a.S, a.P, a.T, a.rt, a.c, a.E, a.material, a.t, a.id, a.od, a.neck, a.otherLoadings, a.tema,
          a.config, a.ambient, a.minimum, a.designCode, a.div2Class, a.fullEfficiency, a.extra, a.rec, &external);
  const Words<600>& cw = job.st.calcwork;
  EXPECT_FLOAT_EQ(a.rec(rec::kThickness), 0.438f);
  EXPECT_TRUE(near(cw(neck::kUg45Ta), 0.42975));
  EXPECT_TRUE(near(cw(neck::kRequiredNeckThickness), 0.375));
  EXPECT_TRUE(near(cw(neck::kUg45b2), 0.35475));
  EXPECT_TRUE(near(cw(neck::kUg45b1), 0.3359103));
  EXPECT_TRUE(near(cw(neck::kUg45b4), 0.387125));
  EXPECT_TRUE(near(cw(neck::kUg45Tb), 0.35475));
  EXPECT_TRUE(near(cw(neck::kGoverning), 0.42975));
  EXPECT_FLOAT_EQ(cw(neck::kParentExternalThickness), 0.3f);
  EXPECT_TRUE(near(cw(neck::kLargerOfCheckAndStandard), 0.375));  // max(max(0.375, 0), min(0.3, 0.38675))
  // The internal-pressure thickness itself stays that of UG-27.
  EXPECT_TRUE(near(a.rec(rec::kRequiredWithAllowances), 0.1446678 + 0.05475));
}

// A shell designed without a component number gives its caller its thickness at the external
// pressure by its own formula with E = 1 (UG-45(b)(2)): example A's shell at 15 psi,
// R = (36 + 2 x 0.125) / 2 = 18.125 in: 15 x 18.125 / (17500 - 0.6 x 15) + 0.125 = 271.875 /
// 17491 + 0.125 = 0.140544 in; nothing goes to CMPTAB.
TEST(CylinderDesign, ShellGivesItsUg45ExternalThickness) {
  CylinderJob job;
  job.materials[1001] = plate();
  Call a;
  a.component = 0;
  PartExternal external{.pressure = 15.0f};
  K_BCYLX(a.component, a.S, a.P, a.T, a.rt, a.c, a.E, a.material, a.t, a.id, a.od, a.neck, a.otherLoadings, a.tema,
          a.config, a.ambient, a.minimum, a.designCode, a.div2Class, a.fullEfficiency, a.extra, a.rec, &external);
  EXPECT_TRUE(near(external.thickness, 0.140544));
  EXPECT_EQ(job.st.cmptab.get(1, Cmptab::kExternalThickness), 0.0f);
}

// A nozzle rated on its own entered wall and outside diameter (items 605 and 615 of nozzle 61):
// both ratings deduct the mill under-tolerance of that wall.
TEST(CylinderDesign, NozzleRatedOnItsEnteredWall) {
  CylinderJob job;
  job.materials[1001] = pipe();
  job.st.cmptab(61, Cmptab::kParentPart) = 1;
  job.st.inpval(Inpval::kNozzleRatingThicknessFirst) = 0.5f;  // rating wall
  job.st.inpval(Inpval::kNozzleRatingDiameterFirst) = 4.4f;  // rating outside diameter, below the 4.5 in of the design
  Call a;
  a.component = 61;
  a.S = 17100;
  a.E = 1;
  a.id = 0;
  a.od = 4.5f;
  a.neck = 0.1561603f;
  a.run();
  // The neck is designed as XS/80, 0.337 in (see NozzleNeckUg45); it is rated on 0.5 in less
  // c = 0.125 and 12.5 % of 0.5 in = 0.0625: 0.3125 in on Ro = 2.2 in (Appendix 1-1(a)(1)):
  // 17100 x 0.3125 / (2.2 - 0.4 x 0.3125) = 5343.75 / 2.075 = 2575.301 psi
  // (2754.0 psi with 12.5 % of the designed 0.337 in deducted instead).
  EXPECT_FLOAT_EQ(a.rec(rec::kThickness), 0.337f);
  EXPECT_TRUE(near(a.rec(rec::kMawpHotCorroded), 2575.3012));
  // New and cold on 0.5 in less its 12.5 %, 0.4375 in: 20000 x 0.4375 / (2.2 - 0.175) = 4320.988 psi.
  EXPECT_TRUE(near(a.rec(rec::kMapNewCold), 4320.9877));
}

// A clad shell (component 1) whose cladding is credited by the ratio of the stresses: the clad
// thickness takes the place of the corrosion allowance.
TEST(CylinderDesign, CladShellCreditsTheCladding) {
  CylinderJob job;
  job.materials[1001] = plate();
  Material clad = plate();
  clad.designStress = 15000;
  job.materials[1050] = clad;
  job.st.cmptab(9, Cmptab::kCladSpecification) = 1;        // clad plate specification (cladding on)
  job.st.cmptab(1, Cmptab::kCladMaterial) = 1050;     // clad material
  job.st.cmptab(1, Cmptab::kCladThickness) = 0.125f;   // clad thickness
  Call a;
  a.component = 1;
  a.run();
  const ComponentRecord& r = a.rec;
  // c = 0; R = 36 / 2 = 18 in; ratio Sc / Sb = 15000 / 17500 = 0.857143;
  // t = 150 x 18 / (14875 - 90) + 0.125 x (1 - 0.857143) = 0.182618 + 0.017857 = 0.200475 in.
  EXPECT_TRUE(near(job.st.cmptab(1 + 23, Cmptab::kCladRatio), 0.8571429));
  EXPECT_TRUE(near(r(rec::kRequiredThickness), 0.2004747));
  EXPECT_FLOAT_EQ(r(rec::kThickness), 0.25f);
  EXPECT_FLOAT_EQ(r(rec::kCorrodedInsideDiameter), 36.0f);
  EXPECT_FLOAT_EQ(r(rec::kCorrosionAllowance), 0.0f);
  // With E2 = 1: 2700 / 17410 + 0.017857 = 0.172940 in.
  EXPECT_TRUE(near(r(rec::kRequiredWithE2), 0.1729404));
  EXPECT_FLOAT_EQ(r(rec::kThicknessLessClad), 0.125f);  // thickness less cladding
  // Effective thickness t - tc + tc x ratio = 0.25 - 0.125 + 0.107143 = 0.232143 in.
  EXPECT_TRUE(near(r(rec::kEffectiveThickness), 0.2321429));
  EXPECT_FLOAT_EQ(job.st.calcwork(Calcwork::kCladAllowableStress), 15000.0f);
  EXPECT_FLOAT_EQ(job.st.cmptab(1, Cmptab::kCladAllowableStress), 15000.0f);
  // The ratings count only the credited part of the cladding (UCL-23(c)): on the effective
  // 0.232143 in and the corroded (here bare) radius 18 in,
  // MAWP = 17500 x 0.85 x 0.232143 / (18 + 0.6 x 0.232143) = 3453.125 / 18.139286 = 190.367 psi
  // (204.890 psi on the whole 0.25 in), MAP = 20000 x 0.85 x 0.232143 / 18.139286 = 217.563 psi.
  EXPECT_TRUE(near(r(rec::kMawpHotCorroded), 190.36720));
  EXPECT_TRUE(near(r(rec::kMapNewCold), 217.56251));
}

// Cladding kind 2: the cladding is not credited but taken as the corrosion allowance. The
// required thickness carries it as an allowance and the corroded diameter grows by it, so the
// hot rating must stand on the wall less the cladding: the shell rates as the bare shell of
// example A with c = tc.
TEST(CylinderDesign, CladdingInThePlaceOfTheCorrosionAllowance) {
  CylinderJob job;
  job.materials[1001] = plate();
  Material clad = plate();
  clad.designStress = 15000;
  job.materials[1050] = clad;
  job.st.cmptab(9, Cmptab::kCladSpecification) = 1;        // cladding on
  job.st.cmptab(10, Cmptab::kShellSideCladCredit) = 2;       // cladding kind of components 1 and 127
  job.st.cmptab(1, Cmptab::kCladMaterial) = 1050;     // clad material
  job.st.cmptab(1, Cmptab::kCladThickness) = 0.125f;   // clad thickness
  Call a;
  a.component = 1;
  a.run();
  const ComponentRecord& r = a.rec;
  // Corroded ID 36 + 2 x 0.125 = 36.25 in; t = 150 x 18.125 / (14875 - 90) + 0.125 = 0.308886 in
  // (the clad ratio is 1 for this kind: no clad correction); 0.3125 in.
  EXPECT_FLOAT_EQ(job.st.cmptab(1 + 23, Cmptab::kCladRatio), 1.0f);
  EXPECT_TRUE(near(r(rec::kRequiredThickness), 0.3088857));
  EXPECT_FLOAT_EQ(r(rec::kThickness), 0.3125f);
  EXPECT_FLOAT_EQ(r(rec::kCorrodedInsideDiameter), 36.25f);
  // MAWP on 0.3125 - 0.125 = 0.1875 in: 14875 x 0.1875 / (18.125 + 0.1125) = 152.930 psi
  // (253.840 psi if the cladding were left in the hot wall); MAP new and cold on the wall less
  // the uncredited cladding and the uncorroded radius 18 in: 20000 x 0.85 x 0.1875 / (18 + 0.6
  // x 0.1875) = 3187.5 / 18.1125 = 175.983 psi (292.096 psi if the cladding counted as wall).
  EXPECT_TRUE(near(r(rec::kMawpHotCorroded), 152.93009));
  EXPECT_TRUE(near(r(rec::kMapNewCold), 175.98344));
}

// A tabulated stress is used as it stands (the cylinder applies no 20,000 psi rule), and a
// weld-factor note makes the longitudinal stress S / 0.85.
TEST(CylinderDesign, StressFromTheMaterial) {
  CylinderJob job;
  Material m = plate();
  m.designStress = 13800;
  m.ambientStress = 15000;
  m.noteClass = 2;
  m.notes = "G14";
  job.materials[1001] = m;
  Call a;
  a.S = 0;
  a.run();
  EXPECT_FLOAT_EQ(a.rec(rec::kAllowableStress), 13800.0f);
  EXPECT_FLOAT_EQ(a.rec(rec::kAllowableStressAmbient), 15000.0f);
  EXPECT_TRUE(near(a.rec(rec::kAllowableStressLongitudinal), 13800.0 / 0.85));
  // UG-27(c)(2) with S / 0.85 = 16235.29: 2718.75 / (2 x 16235.29 x 0.85 + 60) + 0.125
  // = 2718.75 / 27660 + 0.125 = 0.223292 in.
  EXPECT_TRUE(near(a.rec(rec::kRequiredLongitudinal), 0.2232917, 1e-5));
}

// Messages each under its condition.
TEST(CylinderDesign, MessagesUnderTheirConditions) {
  struct Case {
    const char* what;
    I64 number;
    std::function<void(CylinderJob&, Call&)> setup;
  };
  const Case cases[] = {
      {"no stress and no material", 233,
       [](CylinderJob&, Call& a) {
         a.S = 0;
         a.material = 0;
       }},
      {"pipe without an outside diameter", 255, [](CylinderJob& j, Call&) { j.materials[1001] = pipe(); }},
      {"pipe above 42 in", 246,
       [](CylinderJob& j, Call& a) {
         j.materials[1001] = pipe();
         a.id = 0;
         a.od = 48;
       }},
      {"entered pipe wall with the under-tolerance option", 671,
       [](CylinderJob& j, Call& a) {
         j.materials[1001] = pipe();
         j.st.jobctl(Jobctl::kPipeUnderToleranceOption) = 1;
         a.id = 0;
         a.od = 8.625f;
         a.t = 0.5f;
       }},
      {"neck thinner than designed", 208,
       [](CylinderJob& j, Call& a) {
         j.materials[1001] = pipe();
         a.component = 0;
         a.S = 17100;
         a.E = 1;
         a.id = 0;
         a.od = 4.5f;
         a.neck = 0.1561603f;
         a.t = 0.25f;
       }},
      {"full radiography made mandatory by the thickness", 542,
       [](CylinderJob&, Call& a) {
         a.P = 1000;
         a.rt = 1;
         a.E = 0;
       }},
      {"radiography raised without a material", 5,
       [](CylinderJob& j, Call& a) {
         Material none = plate();
         none.fullRadiography = 0.3f;
         j.materials[0] = none;
         a.material = 0;
         a.rt = 1;
         a.E = 0;
       }},
  };
  for (const Case& k : cases) {
    CylinderJob job;
    job.materials[1001] = plate();
    Call a;
    a.rec(rec::head::kUg16Minimum) = 123.0f;  // a head word the design never writes
    k.setup(job, a);
    a.run();
    EXPECT_TRUE(job.raised(k.number)) << k.what;
    EXPECT_FLOAT_EQ(a.rec(rec::head::kUg16Minimum), 123.0f) << k.what;
    for (std::size_t w = 1; w <= ComponentRecord::size(); ++w) {
      EXPECT_TRUE(std::isfinite(a.rec(w))) << k.what << " word " << w;
    }
  }
}

TEST(CylinderDesign, DetailsOfTheMessageCases) {
  {
    // No allowable stress: error 1054 and no design; the record shows no thickness.
    CylinderJob job;
    Call a;
    a.S = 0;
    a.material = 0;
    a.rec(rec::kThickness) = 9.0f;
    a.run();
    EXPECT_TRUE(job.raised(1054));
    EXPECT_FLOAT_EQ(a.rec(rec::kThickness), 0.0f);
  }
  {
    // A negative design pressure: error 1053 and no design (UG-27(c)(1) would give
    // -2718.75 / (14875 + 90) + 0.125 = -0.0567 in).
    CylinderJob job;
    job.materials[1001] = plate();
    Call a;
    a.P = -150;
    a.run();
    EXPECT_TRUE(job.raised(1053));
    EXPECT_FLOAT_EQ(a.rec(rec::kThickness), 0.0f);
    EXPECT_FLOAT_EQ(a.rec(rec::kRequiredThickness), 0.0f);
    EXPECT_FLOAT_EQ(a.rec(rec::kRequiredThickness), 0.0f);
  }
  {
    // A negative corrosion allowance reaching the design (-0.0625 in would take 0.0625 in off
    // the pressure thickness, 150 x 17.9375 / (14875 - 90) = 0.1820 in): error 1064 and no
    // design. The allowance -1, which asks for the material's own allowance, is not one.
    CylinderJob job;
    job.materials[1001] = plate();
    Call a;
    a.c = -0.0625f;
    a.rec(rec::kThickness) = 9.0f;
    a.run();
    EXPECT_TRUE(job.raised(1064));
    EXPECT_FLOAT_EQ(a.rec(rec::kThickness), 0.0f);
    EXPECT_FLOAT_EQ(a.rec(rec::kRequiredThickness), 0.0f);
    CylinderJob again;
    again.materials[1001] = plate();
    Call b;
    b.c = -1.0f;
    b.run();
    EXPECT_FALSE(again.raised(1064));
    EXPECT_GT(b.rec(rec::kThickness), 0.0f);
  }
  {
    // Full radiography forced at 1.6875 in (E 0.70: 18125 / 11650 + 0.125 = 1.680794 in); the
    // design repeats with E = 1: 18125 / 16900 + 0.125 = 1.197485, rounded 1.25 in.
    CylinderJob job;
    job.materials[1001] = plate();
    Call a;
    a.P = 1000;
    a.rt = 1;
    a.E = 0;
    a.run();
    EXPECT_FLOAT_EQ(a.rec(rec::kRadiographyCode), 3.0f);
    EXPECT_FLOAT_EQ(a.rec(rec::kJointEfficiency), 1.0f);
    EXPECT_TRUE(near(a.rec(rec::kRequiredThickness), 1.1974852));
    EXPECT_FLOAT_EQ(a.rec(rec::kThickness), 1.25f);
  }
}

// A weak circumferential seam: the longitudinal stress governs. Inside diameter 48 in,
// c = 0.125 in (R = 24.125 in), P = 300 psi, S = 17,500 psi, E = 1 for the longitudinal seams
// and the job's second efficiency 0.45 for the circumferential seams (CMPTAB, component 1).
//   UG-27(c)(1): 300 x 24.125 / (17500 - 0.6 x 300) + 0.125 = 7237.5 / 17320 + 0.125 = 0.542869
//   UG-27(c)(2): 300 x 24.125 / (2 x 17500 x 0.45 + 0.4 x 300) + 0.125
//              = 7237.5 / 15870 + 0.125 = 0.456049 + 0.125 = 0.581049 in  -> governs, plate 0.625 in.
// The thickness of (c)(1) alone, 0.5625 in, carries 2 x 17500 x 0.45 x 0.4375 / (24.125 - 0.4 x
// 0.4375) = 6890.625 / 23.95 = 287.7 psi on its circumferential seams.
TEST(CylinderDesign, CircumferentialSeamEfficiencyGoverns) {
  auto design = [](Real cellE2, Real recordE2) {
    CylinderJob job;
    job.materials[1001] = plate();
    if (cellE2 > 0) job.st.cmptab(1, Cmptab::kSecondJointEfficiency) = cellE2;
    Call a;
    a.component = 1;
    a.P = 300;
    a.E = 1.0f;
    a.rt = 3;
    a.id = 48;
    if (recordE2 > 0) a.rec(rec::kSecondJointEfficiency) = recordE2;
    a.run();
    return a.rec;
  };
  const ComponentRecord weak = design(0.45f, 0.0f);
  EXPECT_TRUE(near(weak(rec::kRequiredLongitudinal), 0.5810491));
  EXPECT_FLOAT_EQ(weak(rec::kJointEfficiencyLongitudinal), 0.45f);
  EXPECT_TRUE(near(weak(rec::kRequiredThickness), 0.5810491));
  EXPECT_FLOAT_EQ(weak(rec::kThickness), 0.625f);
  // Its MAWP is the longitudinal one on the corroded wall 0.5 in: 2 x 17500 x 0.45 x 0.5 /
  // (24.125 - 0.4 x 0.5) = 7875 / 23.925 = 329.1536 psi, below the circumferential 17500 x 0.5 /
  // (24.125 + 0.6 x 0.5) = 358.24 psi.
  EXPECT_NEAR(weak(rec::kMawpHotCorroded), 329.1536, 0.01);

  // Without the weak seam the circumferential stress governs: 0.542869 in, plate 0.5625 in.
  const ComponentRecord plain = design(0.0f, 0.0f);
  EXPECT_TRUE(near(plain(rec::kRequiredThickness), 0.5428695));
  EXPECT_FLOAT_EQ(plain(rec::kThickness), 0.5625f);
  // MAWP 17500 x 0.4375 / (24.125 + 0.6 x 0.4375) = 7656.25 / 24.3875 = 313.9426 psi; the
  // longitudinal 2 x 17500 x 0.4375 / (24.125 - 0.175) = 639.35 psi does not govern.
  EXPECT_NEAR(plain(rec::kMawpHotCorroded), 313.9426, 0.01);

  // A second efficiency the caller's record brings counts the same way.
  const ComponentRecord viaRecord = design(0.0f, 0.45f);
  EXPECT_TRUE(near(viaRecord(rec::kRequiredThickness), 0.5810491));
  EXPECT_FLOAT_EQ(viaRecord(rec::kThickness), 0.625f);
}

// The same weak seam on an outside-diameter shell: Ro = 24.625 in (OD 49.25 in), Appendix
// 1-1(a)(2) for the longitudinal stress:
//   1-1(a)(1): 300 x 24.625 / (17500 + 0.4 x 300) + 0.125 = 7387.5 / 17620 + 0.125 = 0.544268
//   1-1(a)(2): 300 x 24.625 / (2 x 17500 x 0.45 + 1.4 x 300) + 0.125 = 7387.5 / 16170 + 0.125
//            = 0.581865 in -> governs, plate 0.625 in.
TEST(CylinderDesign, CircumferentialSeamGovernsOnTheOutsideDiameterBasis) {
  CylinderJob job;
  job.materials[1001] = plate();
  job.st.cmptab(1, Cmptab::kSecondJointEfficiency) = 0.45f;
  Call a;
  a.component = 1;
  a.P = 300;
  a.E = 1.0f;
  a.rt = 3;
  a.id = 0;
  a.od = 49.25f;
  a.run();
  EXPECT_TRUE(near(a.rec(rec::kRequiredThickness), 0.581865));
  EXPECT_FLOAT_EQ(a.rec(rec::kThickness), 0.625f);
}

}  // namespace
}  // namespace durno
