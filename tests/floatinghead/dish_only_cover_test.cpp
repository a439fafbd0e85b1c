// The dish-only floating-head cover (K_DSHFH) on its own: the crown radius, the TEMA least
// thickness, the radiography rule above 1.25 in, Division 2, the job's radiography code, the
// general minimum and the entered-thickness warnings. Thicknesses are worked by hand from
// t = 5 P L / (6 S E) + c + c2 with L = trunc(0.8 D) + c.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "floatinghead/floating_head.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/part_input.hpp"
#include "material_fake.hpp"
#include "report/message_catalogue.hpp"
#include "report/messages.hpp"

namespace durno {
namespace {

struct Cover {
  ScopedEngineState scope;
  EngineState& st;
  test::MaterialFake mats;
  ComponentRecord cr;
  std::vector<Real> ext = std::vector<Real>(70, 0.0f);
  Real k = 1, P = 300, entered = 0, crown = 0, nominal = 32, temaClass = 1, t = 0, R = 0;
  I64 group = 1;

  Cover() : st(scope.state()) {
    st.jobctl(Jobctl::kThicknessIncrement) = 0.0625f;
    st.jobctl(Jobctl::kUnitSystem) = 1.0f;
    st.jobctl(Jobctl::kLengthFactor) = 1.0f;
    st.jobctl(Jobctl::kPressureFactor) = 1.0f;
    st.jobctl(Jobctl::kDesignCode) = 1.0f;
    st.cmptab(Component::kShellSide, Cmptab::kUnitSystem) = 1.0f;
    mats[1109].group = 1;
    mats[1109].designStress = 18000;
    mats[1109].modulus = 28.3f;
  }
  void run() {
    K_DSHFH(k, 30.0f, crown, group, nominal, temaClass, 18000, P, 0.125f, 1109, 0.125f, 0.0f, 300, 70, entered, 1109,
            t, R, 29.75f, cr, ext);
  }
  std::size_t count(I64 number) const {
    std::size_t n = 0;
    for (const RaisedMessage& m : raisedMessages()) n += m.number == number ? 1 : 0;
    return n;
  }
};

// D = 30: L = 24, R = 24.125; t = 5 x 300 x 24.125 / 108 000 + 0.25 = 0.58507, plate 0.625.
TEST(DishOnlyCover, CrownAndThickness) {
  Cover c;
  c.run();
  EXPECT_FLOAT_EQ(c.cr(rec::head::kCrownRadius), 24.0f);
  EXPECT_FLOAT_EQ(c.R, 24.125f);
  EXPECT_NEAR(c.cr(rec::kRequiredWithAllowancesAsDesigned), 0.585069, 1e-5);
  EXPECT_FLOAT_EQ(c.t, 0.625f);
  EXPECT_FLOAT_EQ(c.cr(rec::kThickness), 0.625f);
  EXPECT_FLOAT_EQ(c.cr(rec::kPartType), 5.0f);
  // Radiography code 1: the reduced stress 0.8 S = 14 400.
  EXPECT_FLOAT_EQ(c.cr(rec::kAllowableStress2), 14400.0f);
  EXPECT_FLOAT_EQ(c.cr(rec::kRadiographyCode), 1.0f);
  // A dished cover (part type 5 of component 6) leaves R in word 56 of head record 2 and the
  // forming strain 75 t / (R + t/2) = 75 x 0.625 / 24.4375 = 1.91816 in CMPTAB entry 113.
  Cover d;
  d.st.cmptab(Component::kFloatingHeadCover, Cmptab::kPartType) = 5;
  d.run();
  EXPECT_FLOAT_EQ(headInputRecord(2)(HeadInput::kCrownRadius), 24.125f);
  EXPECT_NEAR(d.st.cmptab(Component::kFloatingHeadCover + 107, Cmptab::kFormingStrain), 1.91816, 1e-4);  // column 16 of entry 113
  // An entered crown radius of 85 %: L = trunc(25.5) = 25.
  Cover e;
  e.crown = 85;
  e.run();
  EXPECT_FLOAT_EQ(e.cr(rec::head::kCrownRadius), 25.0f);
}

TEST(DishOnlyCover, TemaMinimumTable) {
  struct Case {
    I64 group;
    Real temaClass, nominal, expected;
  };
  const Case cases[] = {
      {1, 3, 35, 0.0625f + 0.375f},  // carbon steel, class code 3 adds 1/16
      {1, 3, 65, 0.5f},              // above 60.5 in: 1/2 with no addition
      {1, 1, 20, 0.3125f},
      {3, 1, 35, 0.25f},             // alloy
      {3, 1, 90, 0.375f},
      {1, 4, 35, 0.0f},              // class code 4: no TEMA minimum
  };
  for (const Case& k : cases) {
    Cover c;
    c.group = k.group;
    c.temaClass = k.temaClass;
    c.nominal = k.nominal;
    c.run();
    EXPECT_FLOAT_EQ(c.cr(rec::kTemaMinimum), k.expected) << k.group << " " << k.temaClass << " " << k.nominal;
  }
}

// P = 900: at E = 1, t = 5 x 900 x 24.125 / 108 000 + 0.25 = 1.25521 > 1.25: code 2 with E 0.85
// gives 1.43260, still above: code 3 with E = 1.0 gives 1.25521 again, which stands.
TEST(DishOnlyCover, RadiographyAboveLimit) {
  Cover c;
  c.P = 900;
  c.run();
  EXPECT_FLOAT_EQ(c.cr(rec::kRadiographyCode), 3.0f);
  EXPECT_FLOAT_EQ(c.cr(rec::kSecondJointEfficiency), 1.0f);
  EXPECT_NEAR(c.cr(rec::kRequiredWithAllowancesAsDesigned), 1.255208, 1e-5);
  EXPECT_FLOAT_EQ(c.k, 3.0f);
  EXPECT_FLOAT_EQ(c.cr(rec::kAllowableStress2), 18000.0f);
  // Division 2: no limit (999), no 0.8 factor, word 12 is 0.
  Cover d;
  d.P = 900;
  d.st.jobctl(Jobctl::kDesignCode) = 2.0f;
  d.run();
  EXPECT_FLOAT_EQ(d.cr(rec::kRadiographyCode), 0.0f);
  EXPECT_FLOAT_EQ(d.cr(rec::kSecondJointEfficiency), 1.0f);
  EXPECT_FLOAT_EQ(d.cr(rec::kAllowableStress2), 18000.0f);
  EXPECT_FLOAT_EQ(d.k, 1.0f);
}

TEST(DishOnlyCover, JobRadiographyMinimumAndWarnings) {
  Cover c;
  c.st.jobctl(Jobctl::kStandardLabelsFirst + 86 - 1) = 2.0f;
  c.run();
  EXPECT_EQ(c.count(msg::kJobRadiographyAbove.number), 1u);
  EXPECT_FLOAT_EQ(c.cr(rec::kRadiographyCode), 2.0f);
  EXPECT_FLOAT_EQ(c.cr(rec::kAllowableStress2), 18000.0f);  // code 2: no 0.8 factor

  // Service item 1 (unfired steam boiler): general minimum 1/4 + c + c2 = 0.5.
  Cover g;
  g.st.inpval(Inpval::kServiceCodeShellSide) = 1;
  g.run();
  EXPECT_FLOAT_EQ(g.cr(rec::head::kUg16Minimum), 0.5f);
  Cover plain;
  plain.run();
  EXPECT_FLOAT_EQ(plain.cr(rec::head::kUg16Minimum), 0.0625f + 0.25f);

  // An entered 0.5 below the required 0.58507, with the warning switch: 269 once, and 0.5 stays.
  Cover w;
  w.entered = 0.5f;
  w.st.cmptab(Component::kEnteredThicknessWarningCell, 19) = 1.0f;
  w.run();
  EXPECT_EQ(w.count(msg::kEnteredCoverThin.number), 1u);
  EXPECT_FLOAT_EQ(w.t, 0.5f);
  Cover quiet;
  quiet.entered = 0.5f;
  quiet.run();
  EXPECT_EQ(quiet.count(msg::kEnteredCoverThin.number), 0u);
}

}  // namespace
}  // namespace durno
