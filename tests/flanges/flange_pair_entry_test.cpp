// The entry phase of the body flange joint design: input defaults, materials and allowables,
// the shell check under an integral hub and the default dimensions, on a fixed set of
// material answers.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "flange_test_job.hpp"
#include "flanges/flange_pair.hpp"
#include "flanges/flange_pair_view.hpp"
#include "flanges/flange_services.hpp"
#include "frame/file_units.hpp"
#include "frame/layout/cmptab.hpp"
#include "materials/prop.hpp"
#include "message_checks.hpp"
#include "report/message_catalogue.hpp"
#include "shells/component_record.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

using test::FlangeJob;
namespace V = FlangePairView;
namespace J = BoltedJoint;

constexpr Real kFlangeMaterial = 1176, kBolt = 1159, kGasket = 1309, kSoftGasket = 1301;

// Material answers: the flange 20,000 psi, the bolt 25,000 psi at up to 300 F and 20,000 above
// (Sy 105,000), gasket 1309 m 3 y 10,000 (kind 2), 1301 m 2 y 1,600 (kind 1).
struct Materials {
  std::vector<std::pair<I64, Real>> calls;  // (code, material)
  std::vector<Real> boltTemperatures;
  void install() {
    setPropFixture([this](I64 code, Real material, Real& temperature, Real, Real) {
      calls.emplace_back(code, material);
      Words<30>& v = engine().matprop.value;
      v.clear();
      if (material <= 0.0f) return;
      if (code == 1) {
        v(4) = 1;
        v(5) = 1;
        v(20) = material == kBolt ? 105000.0f : 38000.0f;
      } else if (code == 2) {
        const bool soft = material == kSoftGasket;
        v(1) = soft ? 2.0f : 3.0f;
        v(2) = soft ? 1600.0f : 10000.0f;
        v(3) = 0.125f;
        v(4) = 2;
        v(5) = soft ? 1.0f : 2.0f;
      } else if (code == 5) {
        if (material == kBolt) {
          boltTemperatures.push_back(temperature);
          v(1) = temperature > 300.0f ? 20000.0f : 25000.0f;
        } else {
          v(1) = 20000.0f;
        }
      } else if (code == 8) {
        v(1) = 29.0f;
      }
    });
  }
};

// A type-41 hub flange on component 2: corroded inside diameter 24.25, thickness 0.5,
// outside diameter 25.0, corrosion 0.125 in (net thickness 0.375); P 150 psi at 200 F; one pass.
class Entry : public FlangeJob {
 public:
  Entry() {
    mats.install();
    st.jobctl(Jobctl::kDesignCode) = 1;
    st.jobctl(Jobctl::kRunPhase) = 2;
    Words<512>& in = st.cmprec;
    in(J::kPressure1) = 150;
    in(J::kTemperature1) = 200;
    in(J::kConfigCode) = 1;
    in(J::kDesignCode) = 1;
    in(J::kPasses) = 1;
    in(J::kTemaClass) = 1;
    in(J::kFlangeType1) = 41;
    in(J::kFlangeMaterial1) = kFlangeMaterial;
    in(J::kFlangeComponent1) = 17;
    in(J::kFlangeComponent2) = 21;
    in(J::kBoltingComponent) = 101;
    in(J::kGasketMaterial1) = kGasket;
    in(J::kSketch1) = 1;
    shell(rec::kCorrodedInsideDiameter) = 24.25f;
    shell(rec::kThickness) = 0.5f;
    shell(rec::kOutsideDiameter) = 25.0f;
    shell(rec::kCorrosionAllowance) = 0.125f;
    shell(rec::kMaterial) = kFlangeMaterial;
    st.cmptab(125, 7) = 2;  // radiography code of the side-1 shell: E 0.85
  }
  Real& shell(std::size_t w) { return st.cmprec(J::kFrontPartRecord + w); }
  Real& in(std::size_t w) { return st.cmprec(w); }
  Real cw(std::size_t w) const { return st.calcwork(w); }
  SpcflStage run() { return spcflEntry(s); }
  Materials mats;
  SpcflScratch s;
  test::QuietHost host;
};

TEST(JointEntry, ZeroPressureDefaultBoltAndTheHubShellCheck) {
  Entry e;
  e.in(J::kPressure1) = 0;
  EXPECT_EQ(e.run(), SpcflStage::kCycleStart);
  EXPECT_FLOAT_EQ(e.cw(V::kDesignPressure1), 0.0001f);
  EXPECT_FLOAT_EQ(e.in(J::kBoltMaterial), kBolt);  // written back
  EXPECT_FLOAT_EQ(e.cw(V::kBoltMaterial), kBolt);
  EXPECT_FLOAT_EQ(e.cw(V::kBoltStressAmbient), 25000);
  EXPECT_FLOAT_EQ(e.st.cmptab(101, JointCells::kBoltYieldLimit), 0.9f * 105000);
  EXPECT_FLOAT_EQ(e.cw(V::kFlangeStressDesign1), 20000);
  EXPECT_EQ(e.host.host.progressLines.at(0), "1  K_SPCFL - Calculating flanges");

  Entry p;
  p.in(J::kBoltMaterial) = 0;
  p.in(J::kDesignCode) = 2;
  p.run();
  EXPECT_FLOAT_EQ(p.in(J::kBoltMaterial), 2600);
}

TEST(JointEntry, ShellUnderAnIntegralHub) {
  Entry e;
  e.run();
  // t = P R / (S E - 0.6 P) = 150 x 12.125 / (20,000 x 0.85 - 90) = 0.10755; + c 0.125 = 0.23255.
  EXPECT_NEAR(e.cw(V::kShellRequired1), 0.23255f, 2e-4);
  EXPECT_NEAR(e.cw(V::kShellRequiredTwice1), 0.23255f, 2e-4);
  // Column 18 is raised to net + corrosion = 0.375 + 0.125 = 0.5 when that is larger.
  EXPECT_FLOAT_EQ(e.st.cmptab(31, JointCells::kHubShellRequired), 0.5f);
  EXPECT_FLOAT_EQ(e.st.cmptab(17, JointCells::kHubShellTotal), 0.5f);
  EXPECT_FLOAT_EQ(e.cw(V::kShellEfficiency1), 0.85f);
  EXPECT_FLOAT_EQ(e.cw(V::kShellInsideRadius1), 12.125f);
  EXPECT_FALSE(test::wasRaised(msg::kHubShellBelowRequired.number));

  Entry thin;
  thin.st.cmptab(17, JointCells::kHubShellEntered) = 0.1875f;
  thin.run();
  const RaisedMessage* m = test::firstRaised(msg::kHubShellBelowRequired.number);
  ASSERT_NE(m, nullptr);
  EXPECT_FLOAT_EQ(m->first, 0.1875f);
  EXPECT_NEAR(m->second, 0.23255f, 2e-4);
  EXPECT_EQ(m->component, 17);
  // The entered 0.1875 is column 30 now: column 18 keeps the required 0.23255.
  EXPECT_NEAR(thin.st.cmptab(31, JointCells::kHubShellRequired), 0.23255f, 2e-4);
  EXPECT_FLOAT_EQ(thin.cw(V::kNetShell1), 0.0625f);  // 0.1875 - 0.125
}

TEST(JointEntry, SoftGasketAboveThreeHundredPsiUnderTemaClassOneOrTwo) {
  for (Real tema : {1.0f, 2.0f, 3.0f, 4.0f}) {
    SCOPED_TRACE(tema);
    Entry e;
    e.in(J::kGasketMaterial1) = kSoftGasket;
    e.in(J::kPressure1) = 350;
    e.in(J::kTemaClass) = tema;
    e.run();
    EXPECT_EQ(test::wasRaised(msg::kGasketKindAbovePressure.number), tema <= 2.0f);
    EXPECT_FLOAT_EQ(e.cw(V::kGasketY1), 1600);
    EXPECT_FLOAT_EQ(e.cw(V::kGasketM1), 2);
  }
}

TEST(JointEntry, HubSlopeAboveOneThird) {
  Entry sized;
  sized.in(J::kHubSlope1) = 0.4f;
  sized.run();
  EXPECT_FLOAT_EQ(sized.cw(V::kHubSlope1), 0.325f);
  EXPECT_FALSE(test::wasRaised(msg::kRatioAboveThird.number));

  Entry rated;
  rated.in(J::kHubSlope1) = 0.4f;
  rated.in(J::kFlangeOutside) = 32;
  rated.run();
  EXPECT_FLOAT_EQ(rated.cw(V::kHubSlope1), 0.4f);
  const RaisedMessage* m = test::firstRaised(msg::kRatioAboveThird.number);
  ASSERT_NE(m, nullptr);
  EXPECT_NEAR(m->first, 1.0f / 3.0f, 1e-6);
  EXPECT_FLOAT_EQ(m->second, 0.4f);

  Entry quiet;
  quiet.in(J::kHubSlope1) = 0.4f;
  quiet.in(J::kFlangeOutside) = 32;
  quiet.st.inpval(JointItems::kHubSlopeMessage1) = 2;
  quiet.run();
  EXPECT_FALSE(test::wasRaised(msg::kRatioAboveThird.number));
}

TEST(JointEntry, DefaultGasketWidthAndHubLength) {
  struct Case {
    Real shellOd, bore, rule, width;
  } cases[] = {
      {25.0f, 24.25f, 0, 0.5f},   // above a 24 in shell
      {20.0f, 19.25f, 0, 0.375f},
      {40.0f, 39.25f, 1, 1.25f},  // rule 1: above 36 in
      {62.0f, 61.25f, 1, 1.5f},   // from 60 in
      {30.0f, 29.25f, 1, 1.0f},   // above 24 in
      {20.0f, 19.25f, 1, 0.375f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shellOd);
    Entry e;
    e.shell(rec::kOutsideDiameter) = c.shellOd;
    e.shell(rec::kCorrodedInsideDiameter) = c.bore;
    e.st.inpval(JointItems::kWideGasketRule) = c.rule;
    e.run();
    EXPECT_FLOAT_EQ(e.cw(V::kGasketWidth1), c.width);
  }
  // Hub length: 0.75 in, raised to 1.5 x 0.625 - 0.00001 = 0.93749 -> 0.9375 for a thicker shell.
  Entry thick;
  thick.shell(rec::kThickness) = 0.625f;
  thick.shell(rec::kOutsideDiameter) = 25.5f;
  thick.shell(rec::kCorrodedInsideDiameter) = 24.5f;
  thick.run();
  EXPECT_FLOAT_EQ(thick.cw(V::kHubLength1), 0.9375f);
  Entry thin;  // 1.5 x 0.5 - 0.00001 rounds up to 0.75
  thin.run();
  EXPECT_FLOAT_EQ(thin.cw(V::kHubLength1), 0.75f);
}

TEST(JointEntry, RibArrangementAndConfigurationThreeGasketLimits) {
  Entry e;
  e.in(J::kRibLength) = -1;
  e.in(J::kPasses) = 4;
  e.run();
  // Front (4 - 2)/4 + 1 = 1.5, rear (4 - 2)/2 = 1 gasket inside diameters.
  EXPECT_FLOAT_EQ(e.cw(V::kRibFront), 1.5f);
  EXPECT_FLOAT_EQ(e.cw(V::kRibRear), 1.0f);
  EXPECT_FLOAT_EQ(e.s.ribFactor, 1.5f);

  // Configuration 3 with hub flanges (limits on the bores, no mill allowance): 20.3 and 24.6
  // -> the larger, rounded up to 1/8 in: 24.625 for both gaskets.
  Entry c3;
  c3.in(J::kConfigCode) = 3;
  c3.in(J::kFlangeType2) = 41;
  c3.in(J::kFlangeMaterial2) = kFlangeMaterial;
  c3.shell(rec::kCorrodedInsideDiameter) = 20.3f;
  c3.shell(rec::kOutsideDiameter) = 21.0f;
  Real* side2 = &c3.st.cmprec(J::kShellRecord + 1);
  side2[rec::kCorrodedInsideDiameter - 1] = 24.6f;
  side2[rec::kOutsideDiameter - 1] = 25.5f;
  side2[rec::kThickness - 1] = 0.375f;
  side2[rec::kMaterial - 1] = kFlangeMaterial;
  c3.run();
  EXPECT_FLOAT_EQ(c3.cw(V::kGasketIdLimit1), 24.625f);
  EXPECT_FLOAT_EQ(c3.cw(V::kGasketIdLimit2), 24.625f);
}

TEST(JointEntry, FlangeWithoutAllowableEndsEarlyAndStoresTheMaterials) {
  Entry e;
  e.in(J::kFlangeMaterial1) = 0;
  e.in(J::kFlangeMaterial2) = 1176;
  e.in(J::kBoltMaterial) = 1159;
  EXPECT_EQ(e.run(), SpcflStage::kEnded);
  const RaisedMessage* m = test::firstRaised(msg::kFlangeWithoutAllowable.number);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->kind, kError);
  EXPECT_EQ(m->component, 17);
  EXPECT_FLOAT_EQ(cmpmatl().material(17), 0.0f);
  EXPECT_FLOAT_EQ(cmpmatl().material(21), 1176.0f);
  // Only the words up to the allowables are set: no bolting, no gasket defaults, no hub.
  EXPECT_FLOAT_EQ(e.cw(V::kDesignPressure1), 150.0f);
  EXPECT_FLOAT_EQ(e.cw(V::kFlangeClass1), 3.0f);
  for (std::size_t w : {V::kBoltStressAmbient, V::kBoltMaterial, V::kGasketWidth1, V::kHubLength1,
                        V::kShellRequired1, V::kFlangeStressAmbient1}) {
    EXPECT_EQ(e.cw(w), 0.0f) << "word " << w;
  }
  EXPECT_FLOAT_EQ(e.st.jobctl(Jobctl::kComponentNumber), 17.0f);  // the entry component
}

TEST(JointEntry, EachRunReadsTheBoltAllowablesAnew) {
  Real first = 0, second = 0;
  {
    Entry e;
    e.in(J::kTemperature1) = 200;
    e.run();
    first = e.cw(V::kBoltStressDesign);
    EXPECT_EQ(e.mats.boltTemperatures.front(), 200.0f);
  }
  {
    Entry e;
    e.in(J::kTemperature1) = 400;
    e.run();
    second = e.cw(V::kBoltStressDesign);
    EXPECT_EQ(e.mats.boltTemperatures.front(), 400.0f);
  }
  EXPECT_FLOAT_EQ(first, 25000);
  EXPECT_FLOAT_EQ(second, 20000);
}

}  // namespace
}  // namespace durno

namespace durno {
namespace {

// The hub criterion code comes from column 11 of the standard material data, in the row of
// the flange material's class: the fixture's header gives class 1; class 0 reads row 1 too.
TEST(JointEntry, HubCriterionCodeFromTheMaterialClassRow) {
  Entry e;
  e.st.jobctl(Jobctl::standardMaterialWord(11, 1)) = 2;
  e.st.jobctl(Jobctl::standardMaterialWord(11, 2)) = 1;
  e.run();
  EXPECT_FLOAT_EQ(e.s.hubCriterion[0], 2);
  EXPECT_FLOAT_EQ(e.s.hubCriterion[1], 2);  // side 2 absent: class 0 reads row 1
}

}  // namespace
}  // namespace durno

namespace durno {
namespace {

// The side-2 weld under pressure case 1 with the weld defaults asked for (item 1016 = 1), weld
// type 10: shell 0.625 in less 0.125 in corrosion, s = 0.5 in; tr = words 43 + 44 = 0.2 in;
// least width the 3/16-in step, b = 0.1875 in.
//   a = 2 s - b = 0.8125; c = min(0.7 s, 1.4 tr) = min(0.35, 0.28) = 0.28
//   leg = max(a - s, c / 0.707) = max(0.3125, 0.3960) -> 0.4375 in (1/16 up); a = leg + s = 0.9375
// Without the weld defaults the loose-ring leg stays 0.7 x 0.5 / 0.707 = 0.4950 -> 0.5 in.
TEST(JointEntry, SideTwoWeldSizedByTheWeldDefaults) {
  for (bool asked : {true, false}) {
    Entry e;
    auto shell1 = [&](std::size_t w) -> Real& { return e.st.cmprec(J::kShellRecord + w); };
    shell1(rec::kCorrodedInsideDiameter) = 24.25f;
    shell1(rec::kOutsideDiameter) = 25.25f;
    shell1(rec::kThickness) = 0.625f;
    shell1(rec::kCorrosionAllowance) = 0.125f;
    shell1(rec::kMaterial) = kFlangeMaterial;
    shell1(rec::kToleranceOrExtraAllowance) = 0.1f;
    shell1(rec::kNetRequired) = 0.1f;
    e.in(J::kPressureCase) = 1;
    e.in(J::kWeldFlag) = 5;
    e.st.inpval(Inpval::kFlangeWeldType) = 10;
    if (asked) e.st.inpval(JointItems::kWeldDefaults) = 1;
    e.run();
    if (asked) {
      EXPECT_FLOAT_EQ(e.s.looseLeg[1], 0.4375f);
      EXPECT_FLOAT_EQ(e.st.cmptab(9, Cmptab::kFlangeWeldLeg), 0.4375f);
      EXPECT_FLOAT_EQ(e.st.cmptab(8, Cmptab::kFlangeWeldSizes), 0.9375f);
      EXPECT_FLOAT_EQ(e.st.cmptab(10, Cmptab::kFlangeWeldSizes), 0.28f);
      EXPECT_FLOAT_EQ(e.in(J::kWeldFlag), 0);
    } else {
      EXPECT_FLOAT_EQ(e.s.looseLeg[1], 0.5f);
      EXPECT_FLOAT_EQ(e.in(J::kWeldFlag), 5);
    }
  }
}

}  // namespace
}  // namespace durno

namespace durno {
namespace {

// An inner-ring gasket raises the lower limit of the gasket inside diameter by its ring: the
// type-41 hub limit is the bore, 24.25 in; above 24 in the inner ring is 0.375 in wide, so the
// limit becomes 24.25 + 2 x 0.375 = 25.0 in (already on the 1/8-in step). A plain gasket keeps
// 24.25 in.
TEST(JointEntry, InnerRingGasketRaisesTheGasketInsideDiameterLimit) {
  for (Real gasket : {Real{1389}, kGasket}) {
    Entry e;
    e.in(J::kGasketMaterial1) = gasket;
    e.run();
    if (gasket == 1389) {
      EXPECT_FLOAT_EQ(e.cw(V::kInnerRingWidth1), 0.375f);
      EXPECT_FLOAT_EQ(e.cw(V::kGasketIdLimit1), 25.0f);
    } else {
      EXPECT_FLOAT_EQ(e.cw(V::kInnerRingWidth1), 0);
      EXPECT_FLOAT_EQ(e.cw(V::kGasketIdLimit1), 24.25f);
    }
  }
}

}  // namespace
}  // namespace durno

namespace durno {
namespace {

// "SPFL" in TRCWRD word 2 opens SPFL.TMP on unit 15 once; the state says it is open and a
// second call does not open it again. In word 1 the tag opens nothing.
TEST(JointEntry, TraceFileOpensOnceFromTheSecondTraceWord) {
  {
    test::TempDir dir;
    Entry e;
    e.st.runenv.tempFolder.assign(dir.str());
    e.st.trcwrd[1].assign("SPFL");
    e.run();
    EXPECT_TRUE(unitIsOpen(kSpcflTraceUnit));
    EXPECT_TRUE(e.st.kept<SpcflTrace>().open);
    EXPECT_TRUE(std::filesystem::exists(dir.file("SPFL.TMP")));
    e.run();
    EXPECT_TRUE(unitIsOpen(kSpcflTraceUnit));
    closeUnit(kSpcflTraceUnit, true);
  }
  test::TempDir dir;
  Entry e;
  e.st.runenv.tempFolder.assign(dir.str());
  e.st.trcwrd[0].assign("SPFL");
  e.run();
  EXPECT_FALSE(e.st.kept<SpcflTrace>().open);
  EXPECT_FALSE(std::filesystem::exists(dir.file("SPFL.TMP")));
}

}  // namespace
}  // namespace durno

namespace durno {
namespace {

// The side-2 hub flange (type 41 on component 1, flange component 21) gets the same UG-27 check
// with the side-2 data: P 150 psi, bore 24.25 in (no mill allowance under a type-41 hub),
// S 20,000 psi, radiography code of component 124 = 3 (E 1.0), corrosion 0.125 in:
//   t = 150 x 12.125 / (20,000 x 1.0 - 90) = 1818.75 / 19,910 = 0.091349; + 0.125 = 0.216349 in.
// An entered hub-end thickness of 0.1875 in raises 803 for component 21 and cuts the side-2
// net thickness the later steps use to 0.1875 - 0.125 = 0.0625 in; word 27 keeps 0.5 in.
TEST(JointEntry, ShellUnderASideTwoIntegralHub) {
  for (bool thin : {false, true}) {
    Entry e;
    auto shell1 = [&](std::size_t w) -> Real& { return e.st.cmprec(J::kShellRecord + w); };
    shell1(rec::kCorrodedInsideDiameter) = 24.25f;
    shell1(rec::kOutsideDiameter) = 25.25f;
    shell1(rec::kThickness) = 0.625f;
    shell1(rec::kCorrosionAllowance) = 0.125f;
    shell1(rec::kMaterial) = kFlangeMaterial;
    e.in(J::kFlangeType2) = 41;
    e.in(J::kFlangeMaterial2) = kFlangeMaterial;
    e.in(J::kPressure2) = 150;
    e.in(J::kTemperature2) = 200;
    e.st.cmptab(21, Cmptab::kMaterial) = kFlangeMaterial;
    e.st.cmptab(124, 7) = 3;
    if (thin) e.st.cmptab(21, JointCells::kHubShellEntered) = 0.1875f;
    e.run();
    EXPECT_NEAR(e.cw(V::kShellRequired2), 0.216349f, 1e-5);
    EXPECT_FLOAT_EQ(e.cw(V::kShellEfficiency2), 1.0f);
    EXPECT_FLOAT_EQ(e.cw(V::kShellInsideRadius2), 12.125f);
    EXPECT_FLOAT_EQ(e.cw(V::kNetShell2), 0.5f);
    const RaisedMessage* m = test::firstRaised(msg::kHubShellBelowRequired.number);
    if (!thin) {
      EXPECT_EQ(m, nullptr);
      EXPECT_FLOAT_EQ(e.s.netShell2, 0.5f);
      // Column 18 of element 35 raised to net + corrosion = 0.625 in.
      EXPECT_FLOAT_EQ(e.st.cmptab(35, JointCells::kHubShellRequired), 0.625f);
    } else {
      ASSERT_NE(m, nullptr);
      EXPECT_FLOAT_EQ(m->first, 0.1875f);
      EXPECT_NEAR(m->second, 0.216349f, 1e-5);
      EXPECT_EQ(m->component, 21);
      EXPECT_FLOAT_EQ(e.s.netShell2, 0.0625f);
      EXPECT_NEAR(e.st.cmptab(35, JointCells::kHubShellRequired), 0.216349f, 1e-5);
    }
  }
}

}  // namespace
}  // namespace durno
