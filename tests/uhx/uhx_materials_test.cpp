// The material values of the UHX-13 analysis at entry D: the design and operating property
// sets of the worked exchanger, the entered values, the group-11 and weld-note factors, the
// returns on a missing allowable, the note-limit and yield-ratio warnings, the pass constants
// and the bracketing set-up. Expected values worked by hand.
//
// The worked exchanger: 0.75 x 0.065 in tubes on a 0.9375 in pitch, k l = 36 in; every
// material has E = 28e6 psi, alpha = 6.5e-6 per F, S = 20,000 psi (tubes 16,000 psi),
// Sy = 30,000 psi and no Poisson ratio in its table.
#include <gtest/gtest.h>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "material_fake.hpp"
#include "message_checks.hpp"
#include "report/message_catalogue.hpp"
#include "tubesheets/tube_joints.hpp"
#include "uhx/uhx_frame.hpp"
#include "uhx/uhx_materials.hpp"

namespace durno {
namespace {

namespace W = UhxCaseRecord;

constexpr Real kShell = 1, kTube = 2, kSheet = 3, kChannel = 4, kBand = 5, kPart = 6;
constexpr Real kUntouched = -1.0f;

class UhxMaterials : public ::testing::Test {
 protected:
  ScopedEngineState scoped;
  EngineState& st = scoped.state();
  test::MaterialFake fake;
  UhxFrame f;

  UhxMaterials() {
    for (Real m : {kShell, kTube, kSheet, kChannel, kBand, kPart}) {
      test::FakeMaterial& x = fake[m];
      x.modulus = 28.0f;
      x.designStress = m == kTube ? 16000.0f : 20000.0f;
      x.yield = 30000.0f;
      x.values[7] = 6.5f;
    }
    f.a.shellMaterial = kShell;
    f.a.tubeMaterial = kTube;
    f.a.tubesheetMaterial = kSheet;
    f.a.channelMaterial = kChannel;
    f.a.tubesheetTemperature = 250.0f;
    f.a.shellTemperature = 260.0f;
    f.a.channelTemperature = 270.0f;
    f.a.tubeOutsideDiameter = 0.75f;
    f.a.tubeWall = 0.065f;
    f.a.tubePitch = 0.9375f;
    f.a.component = 11.0f;
    f.a.configuration = 1.0f;
    f.a.shellTemperatureDifference = 80.0f;
    f.a.tubeTemperatureDifference = 130.0f;
    f.side = 1;
    f.modulusScale = 1.0e6f;
    st.jobctl(Jobctl::kComponentNumber) = 11.0f;
    cw(W::kTubeDesignTemperature) = 280.0f;
    cw(W::kTubeMetalTemperature) = 200.0f;
    cw(W::kShellMetalTemperature) = 150.0f;
    cw(W::kTubesheetMetalTemperature) = 196.9f;
    cw(W::kAmbientTemperature) = 70.0f;
    cw(W::kBucklingLength) = 36.0f;
  }
  Real& cw(std::size_t k) { return st.calcwork(k); }
  bool run() { return uhxMaterialValues(f); }
  // The component number in force at the first PROP call of a code, material and temperature.
  Real componentAt(I64 code, Real material, Real temperature) {
    for (const test::PropCall& c : fake.calls)
      if (c.code == code && c.material == material && c.temperature == temperature) return c.component;
    return -99.0f;
  }
};

TEST_F(UhxMaterials, WorkedExchangerSetsAndPassConstants) {
  st.inpval(Inpval::kUhxTubesheetModulus) = 30.0f;  // design set only: 30e6
  st.inpval(Inpval::kUhxTubePoisson) = 0.45f;       // read, no effect
  ASSERT_TRUE(run());
  EXPECT_FLOAT_EQ(cw(W::kTubeModulusDesign), 28.0e6f);
  EXPECT_FLOAT_EQ(cw(W::kTubeModulusAtDesign), 28.0e6f);
  EXPECT_FLOAT_EQ(cw(W::kTubeAllowable), 16000.0f);
  EXPECT_FLOAT_EQ(cw(W::kTubeAllowableAtDesign), 16000.0f);
  EXPECT_FLOAT_EQ(cw(W::kAllowableAtDesign), 20000.0f);
  EXPECT_FLOAT_EQ(cw(W::kTubesheetAllowable), 20000.0f);
  EXPECT_FLOAT_EQ(cw(W::kShellAllowable), 20000.0f);
  EXPECT_FLOAT_EQ(cw(W::kChannelAllowable), 20000.0f);
  EXPECT_FLOAT_EQ(cw(W::kTubeYield), 30000.0f);
  EXPECT_FLOAT_EQ(cw(W::kTubesheetExpansion), 6.5e-6f);
  for (std::size_t w : {W::kShellPoisson, W::kChannelPoisson, W::kTubePoisson, W::kTubesheetPoisson})
    EXPECT_FLOAT_EQ(cw(w), 0.3f) << w;
  // mu = (0.9375 - 0.75)/0.9375 = 0.2; Ct = sqrt(2 pi^2 28e6 / 30,000) = sqrt(18,423.8) = 135.73;
  // rt = sqrt(0.75^2 + 0.62^2)/4 = sqrt(0.9469)/4 = 0.24327; Ft = 36/0.24327 = 147.98.
  EXPECT_FLOAT_EQ(cw(W::kLigamentEfficiency), 0.2f);
  EXPECT_NEAR(cw(W::kTubeCt), 135.73f, 0.01f);
  EXPECT_NEAR(cw(W::kTubeGyrationRadius), 0.24327f, 1e-5f);
  EXPECT_NEAR(cw(W::kSlendernessFt), 147.98f, 0.01f);
  // Tm - Ta = 196.9 - 70 = 126.9; word 147 = argument 40.
  EXPECT_NEAR(cw(W::kMeanTemperatureRise), 126.9f, 1e-3f);
  EXPECT_FLOAT_EQ(cw(W::kArgument40Copy), 130.0f);
  // tau max = 0.8 x 20,000.
  EXPECT_FLOAT_EQ(cw(W::kShearAllowable), 16000.0f);

  // The two sets: E entered for the design set only.
  UhxCaseState cs;
  cs.operatingSet = true;
  uhxCasePropertySet(f, cs);
  EXPECT_FLOAT_EQ(cw(W::kTubesheetModulus), 28.0e6f);
  cs.operatingSet = false;
  uhxCasePropertySet(f, cs);
  EXPECT_FLOAT_EQ(cw(W::kTubesheetModulus), 30.0e6f);
  // An entered tubesheet yield of 25,000 psi: min(16,000, 0.533 x 25,000 = 13,325).
  uhxSideInput().enteredTubesheetYield[0] = 25000.0f;
  uhxCasePropertySet(f, cs);
  EXPECT_FLOAT_EQ(cw(W::kShearAllowable), 13325.0f);

  // The component numbers in force: 38 around the tube rows, 2 for the channel modulus, 1 for
  // the shell yield, the tubesheet's number at the end.
  EXPECT_EQ(componentAt(5, kTube, 250.0f), 38.0f);
  EXPECT_EQ(componentAt(8, kChannel, 270.0f), 2.0f);
  EXPECT_EQ(componentAt(6, kShell, 260.0f), 1.0f);
  EXPECT_EQ(componentAt(6, kTube, 280.0f), 38.0f);
  EXPECT_EQ(st.jobctl(Jobctl::kComponentNumber), 11.0f);
}

TEST_F(UhxMaterials, EnteredValuesAndRiseFallback) {
  struct Case {
    Real scale, entered, expected;
  } cases[] = {{1.0e6f, 29.0f, 29.0e6f}, {1000.0f, 200.0f, 200000.0f}};
  for (const Case& c : cases) {
    f.modulusScale = c.scale;
    st.inpval(Inpval::kUhxTubeModulus) = c.entered;
    ASSERT_TRUE(run());
    EXPECT_FLOAT_EQ(cw(W::kTubeModulusDesign), c.expected);
    EXPECT_FLOAT_EQ(f.mv.sets[1].tubeModulus, c.expected);
  }
  fake[kShell].words[25] = 0.28f;
  st.inpval(Inpval::kUhxTubesheetPoisson) = 0.31f;
  cw(W::kTubesheetMetalTemperature) = 60.0f;  // Tm - Ta not positive: the larger of 80 and 130
  ASSERT_TRUE(run());
  EXPECT_FLOAT_EQ(cw(W::kShellPoisson), 0.28f);
  EXPECT_FLOAT_EQ(cw(W::kTubesheetPoisson), 0.31f);
  EXPECT_FLOAT_EQ(cw(W::kMeanTemperatureRise), 130.0f);
}

TEST_F(UhxMaterials, WeldNoteGroupElevenBandAndPartAllowable) {
  // Welded tubes (note G24 of note class 1): 16,000 / 0.85 = 18,823.53 for both tube
  // allowables, unless entered.
  fake[kTube].noteClass = 1;
  fake[kTube].notes = "G24";
  st.inpval(Inpval::kUhxTubeAllowable) = 15000.0f;
  ASSERT_TRUE(run());
  EXPECT_NEAR(cw(W::kTubeAllowableAtDesign), 18823.53f, 0.01f);
  EXPECT_FLOAT_EQ(cw(W::kTubeAllowable), 15000.0f);
  EXPECT_NEAR(f.mv.sets[1].tubeAllowable, 18823.53f, 0.01f);

  // Group 11: tubes 16,000 x 0.13333334 = 2,133.33; tubesheet 20,000 x 0.8/6 = 2,666.67.
  st.inpval(Inpval::kUhxTubeAllowable) = 0.0f;
  fake[kTube].notes.clear();
  fake[kTube].group = 11.0f;
  fake[kSheet].group = 11.0f;
  ASSERT_TRUE(run());
  EXPECT_NEAR(cw(W::kTubeAllowable), 2133.33f, 0.01f);
  EXPECT_NEAR(cw(W::kAllowableAtDesign), 2666.67f, 0.01f);
  fake[kTube].group = fake[kSheet].group = 0.0f;

  // A band material: word 175 takes the band's 18,000 psi, word 191 keeps the shell's.
  fake[kBand].designStress = 18000.0f;
  cw(W::kBandMaterial) = kBand;
  // The part of CMPTAB component 15: min(15,000 / 20,000, 1) = 0.75 into component 9.
  fake[kPart].designStress = 15000.0f;
  st.cmptab(Component::kUhxFrontResultCell, Cmptab::kMaterial) = kPart;
  ASSERT_TRUE(run());
  EXPECT_FLOAT_EQ(cw(W::kShellAllowable), 18000.0f);
  EXPECT_FLOAT_EQ(cw(W::kShellMaterialAllowable), 20000.0f);
  EXPECT_FLOAT_EQ(cw(W::kBandAllowable), 18000.0f);
  EXPECT_FLOAT_EQ(st.cmptab(Component::kUhxFrontResultCell, Cmptab::kUhxPartAllowable), 20000.0f);
  EXPECT_FLOAT_EQ(st.cmptab(Component::kUhxFrontResultCell, Cmptab::kUhxPartAllowableTemperature), 250.0f);
  EXPECT_FLOAT_EQ(st.cmptab(Component::kUhxFrontRatioCell, Cmptab::kUhxAllowableRatio), 0.75f);
  fake[kPart].designStress = 25000.0f;  // capped at 1
  ASSERT_TRUE(run());
  EXPECT_FLOAT_EQ(st.cmptab(Component::kUhxFrontRatioCell, Cmptab::kUhxAllowableRatio), 1.0f);
}

TEST_F(UhxMaterials, MissingAllowablesEndTheLookups) {
  cw(W::kAllowableAtDesign) = kUntouched;
  fake[kTube].designStress = 0.0f;
  EXPECT_FALSE(run());
  const RaisedMessage* m = test::firstRaised(msg::kMaterialNotFound.number);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->kind, kError);
  EXPECT_EQ(m->component, 38);
  EXPECT_EQ(m->first, kTube);
  EXPECT_EQ(cw(W::kAllowableAtDesign), kUntouched);  // nothing looked up after it
  EXPECT_EQ(st.jobctl(Jobctl::kComponentNumber), 11.0f);

  // One tube allowable is enough: only St,T from its entered value.
  st.inpval(Inpval::kUhxTubeAllowableAtT) = 12000.0f;
  fake[kSheet].designStress = 0.0f;
  st.cmptab(Component::kUhxFrontResultCell, Cmptab::kUhxPartAllowable) = kUntouched;
  EXPECT_FALSE(run());
  ASSERT_EQ(test::raisedCount(msg::kMaterialNotFound.number), 2);
  const RaisedMessage second = test::raisedOf(msg::kMaterialNotFound.number).back();
  EXPECT_EQ(second.component, 11);
  EXPECT_EQ(second.first, kSheet);
  EXPECT_EQ(st.cmptab(Component::kUhxFrontResultCell, Cmptab::kUhxPartAllowable), kUntouched);
}

// A tubesheet integral with its channel (configuration a) needs the channel's allowable and
// modulus in both property sets: without either the lookups end with error 1622 (values: the
// allowable, the modulus of the set that lacks one). An entered design-set allowable leaves the
// operating set, which has no entered values, without one. A gasketed channel (b) carries
// neither, and its lookups go on.
TEST_F(UhxMaterials, ChannelOfConfigurationANeedsItsValues) {
  struct Case {
    Real configuration, stress, modulus, enteredStress;
    bool ok;
    Real first, second;  // the values of error 1622
  };
  for (const Case& c : {Case{1, 0, 28, 0, false, 0, 28e6f}, Case{1, 20000, 0, 0, false, 20000, 0},
                        Case{1, 0, 28, 20000, false, 0, 28e6f}, Case{2, 0, 0, 0, true, 0, 0},
                        Case{1, 20000, 28, 0, true, 0, 0}}) {
    fake[kChannel].designStress = c.stress;
    fake[kChannel].modulus = c.modulus;
    st.inpval(Inpval::kUhxChannelAllowable) = c.enteredStress;
    f.a.configuration = c.configuration;
    const int before = test::raisedCount(msg::kUhxChannelNoProperty.number);
    EXPECT_EQ(run(), c.ok) << c.configuration << " " << c.stress << " " << c.modulus;
    EXPECT_EQ(st.jobctl(Jobctl::kComponentNumber), 11.0f);
    if (c.ok) {
      EXPECT_EQ(test::raisedCount(msg::kUhxChannelNoProperty.number), before);
      continue;
    }
    ASSERT_EQ(test::raisedCount(msg::kUhxChannelNoProperty.number), before + 1);
    const RaisedMessage m = test::raisedOf(msg::kUhxChannelNoProperty.number).back();
    EXPECT_EQ(m.kind, kError);
    EXPECT_EQ(m.component, 11);
    EXPECT_FLOAT_EQ(m.first, c.first);
    EXPECT_FLOAT_EQ(m.second, c.second);
  }
}

TEST_F(UhxMaterials, NoteLimitWarning) {
  // Note class 2, note T1: limit 250 F. Reached at T = 250 F, not at 249 F.
  fake[kSheet].noteClass = 2;
  fake[kSheet].notes = "T1";
  ASSERT_TRUE(run());
  const RaisedMessage* m = test::firstRaised(msg::kUhxTubesheetNoteLimit.number);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->kind, kNote);
  EXPECT_TRUE(f.mv.notesBarPlasticity);
  f.a.tubesheetTemperature = 249.0f;
  ASSERT_TRUE(run());
  EXPECT_EQ(test::raisedCount(msg::kUhxTubesheetNoteLimit.number), 1);
  EXPECT_FALSE(f.mv.notesBarPlasticity);
}

TEST_F(UhxMaterials, YieldRatioOfTheTubeJoints) {
  // Sy = 15,000 / Sy,t,T = 30,000: fy = 0.5, below 0.6.
  fake[kSheet].yield = 15000.0f;
  struct Case {
    Real joint;
    int warnings;
  } cases[] = {{1, 1}, {4, 0}, {5, 0}, {9, 0}};
  for (const Case& c : cases) {
    ScopedEngineState inner;
    test::MaterialFake innerFake;
    innerFake.materials = fake.materials;
    engine().cmptab(Component::kTubes, Cmptab::kTemaTubeJointKind) = c.joint;
    engine().jobctl(Jobctl::kComponentNumber) = 11.0f;
    ASSERT_TRUE(uhxMaterialValues(f));
    EXPECT_FLOAT_EQ(tubjnt().YieldRatio, 0.5f);
    EXPECT_FLOAT_EQ(tubjnt().YieldRatioLimited, 0.5f);
    EXPECT_EQ(test::raisedCount(msg::kUhxLowYieldRatio.number), c.warnings) << c.joint;
    if (c.warnings == 1) {
      const RaisedMessage* m = test::firstRaised(msg::kUhxLowYieldRatio.number);
      EXPECT_EQ(m->kind, kWarning);
      EXPECT_FLOAT_EQ(m->first, 0.5f);
    }
  }
  // Sy = 45,000: fy = 1.5 unclipped, 1 clipped. An entered tube yield of 22,500: fy = 2.
  fake[kSheet].yield = 45000.0f;
  ASSERT_TRUE(run());
  EXPECT_FLOAT_EQ(tubjnt().YieldRatio, 1.5f);
  EXPECT_FLOAT_EQ(tubjnt().YieldRatioLimited, 1.0f);
  st.inpval(Inpval::kUhxTubeYield) = 22500.0f;
  ASSERT_TRUE(run());
  EXPECT_FLOAT_EQ(tubjnt().YieldRatio, 2.0f);
}

TEST_F(UhxMaterials, BracketingSetUp) {
  f.bracketingMode = 2;
  st.inpval(Inpval::kUnitSystem) = 1.0f;
  uhxBracketingAtEntryD(f);
  EXPECT_EQ(uhxKept().bracketingState, 1);
  EXPECT_FLOAT_EQ(f.bracketingStep, 0.001f);
  st.inpval(Inpval::kUnitSystem) = 2.0f;
  uhxBracketingAtEntryD(f);
  EXPECT_FLOAT_EQ(f.bracketingStep, 0.025f);
  uhxKept().bracketingState = 3;
  f.bracketingMode = 0;
  uhxBracketingAtEntryD(f);
  EXPECT_EQ(uhxKept().bracketingState, 3);
}

}  // namespace
}  // namespace durno
