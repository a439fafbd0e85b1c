// Input completion, defaults and checks of the setup block.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "frame/engine_state.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/setblk.hpp"
#include "frame/run/setup.hpp"
#include "material_fake.hpp"
#include "report/messages.hpp"
#include "report/results_file.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

// Materials of the tests and their groups: carbon steels are groups 1 and 2, alloys 3 and up.
constexpr Real kCarbon = 1101.0f;
constexpr Real kCarbon2 = 1102.0f;
constexpr Real kAlloy = 1287.0f;

// A fresh state set as the main sequence leaves it before SETDEF: no component current, a US
// job of configuration 1 with a design pressure (so that nothing is missing), and PROP
// answering material groups.
struct Setdef {
  ScopedEngineState scoped;
  test::MaterialFake materials;
  std::vector<Real> propMaterials;

  explicit Setdef(Real config = 1.0f, Real lengthFactor = 1.0f, Real pressureFactor = 1.0f) {
    EngineState& s = st();
    s.jobctl(Jobctl::kComponentNumber) = -1.0f;
    s.jobctl(Jobctl::kPressureFactor) = pressureFactor;
    s.jobctl(Jobctl::kLengthFactor) = lengthFactor;
    s.setblk(Setblk::kConfigCode) = config;
    s.setblk(Setblk::kMainDesignPressure) = 100.0f * pressureFactor;
    s.inpval(Inpval::kDesignCode) = 1.0f;
    materials[kCarbon].group = 1.0f;
    materials[kCarbon2].group = 2.0f;
    materials[kAlloy].group = 3.0f;
    materials.onCall = [this](const test::PropCall& call, Real&) {
      EXPECT_EQ(call.code, 1);
      EXPECT_EQ(call.temperature, 0.0f);
      EXPECT_EQ(call.thickness, 0.0f);
      EXPECT_EQ(call.diameter, 0.0f);
      propMaterials.push_back(call.material);
    };
  }
  EngineState& st() { return scoped.state(); }
  Words<358>& sb() { return st().setblk; }
};

using Raised = std::vector<std::pair<I64, Real>>;  // (number, first value)

Raised raised() {
  Raised r;
  for (const auto& m : raisedMessages()) r.emplace_back(m.number, m.first);
  return r;
}

TEST(SetdefTest, RatioCompletionOnBothSides) {
  struct Case {
    Real p, b, r;                 // product, base, ratio as entered
    Real pOut, bOut, rOut;        // as completed
    bool message228;
    bool message251;              // a ratio left without its base
  };
  const Case cases[] = {
      // Product alone: base = 13 / 0.325 = 40, ratio 13 / 40 = 0.325.
      {13, 0, 0, 13, 40, 0.325f, false, false},
      // Base alone: product = 0.325 x 30 = 9.75, ratio 9.75 / 30 = 0.325.
      {0, 30, 0, 9.75f, 30, 0.325f, false, false},
      // Base and ratio: product = 30 x 0.4 = 12; 0.4 is above 1/3.
      {0, 30, 0.4f, 12, 30, 0.4f, true, false},
      // Product and base: the ratio is theirs, whatever was entered (12 / 30 = 0.4).
      {12, 30, 0.1f, 12, 30, 0.4f, true, false},
      {10, 30, 0.9f, 10, 30, 1.0f / 3.0f, false, false},  // exactly 1/3 is accepted
      // Neither product nor base: nothing is completed.
      {0, 0, 0.2f, 0, 0, 0.2f, false, true},
      {-1, -2, 0, -1, -2, 0, false, false},
  };
  struct Side {
    std::size_t p, b, r;
  };
  for (const Side side : {Side{Setblk::kFlange1HubRise, Setblk::kFlange1HubLength, Setblk::kFlange1HubSlope},
                          Side{Setblk::kFlange2HubRise, Setblk::kFlange2HubLength, Setblk::kFlange2HubSlope}}) {
    for (const auto& c : cases) {
      Setdef f;
      f.sb()(side.p) = c.p;
      f.sb()(side.b) = c.b;
      f.sb()(side.r) = c.r;
      SETDEF();
      SCOPED_TRACE("words " + std::to_string(side.p) + " / product " + std::to_string(c.p) + " base " +
                   std::to_string(c.b) + " ratio " + std::to_string(c.r));
      EXPECT_FLOAT_EQ(f.sb()(side.p), c.pOut);
      EXPECT_FLOAT_EQ(f.sb()(side.b), c.bOut);
      EXPECT_FLOAT_EQ(f.sb()(side.r), c.rOut);
      Raised expected;
      if (c.message228) expected.emplace_back(228, 1.0f / 3.0f);
      if (c.message251) expected.emplace_back(251, c.rOut);
      EXPECT_EQ(raised(), expected);
      if (c.message228) {
        EXPECT_EQ(raisedMessages()[0].second, c.rOut);
      }
    }
  }
}

TEST(SetdefTest, RatioMessageLineInTheResultsFile) {
  test::TempDir dir;
  const std::string results = dir.file("R.TXT");
  Setdef f;
  f.sb()(Setblk::kFlange1HubLength) = 30.0f;
  f.sb()(Setblk::kFlange1HubSlope) = 0.4f;
  OpenResultsFile(results.c_str());
  SETDEF();
  CloseResultsFile();
  EXPECT_EQ(f.sb()(Setblk::kFlange1HubRise), 12.0f);
  EXPECT_EQ(test::readFile(results), "Message,Error; 228;-1;0.333333; 0;0.400000; 0,0\r\n");
}

TEST(SetdefTest, CorrosionDefaultsByTemaClass) {
  // a = 1/16 in x the length factor for class codes up to 3, 1/8 in for code 3, none above 3 or
  // when item 19 is negative. SI and metric: 0.0625 x 25.4 = 1.5875 mm, 0.125 x 25.4 = 3.175 mm.
  struct Case {
    Real lengthFactor;
    Real word20, item3, item19;
    Real expected;
  };
  const Case cases[] = {
      {1.0f, 1, 0, 0, 0.0625f},   {1.0f, 2, 0, 0, 0.0625f},  {1.0f, 3, 0, 0, 0.125f},
      {1.0f, 4, 0, 0, 0.0f},      {25.4f, 1, 0, 0, 1.5875f}, {25.4f, 2, 0, 0, 1.5875f},
      {25.4f, 3, 0, 0, 3.175f},   {25.4f, 4, 0, 0, 0.0f},
      {1.0f, 0, 3, 0, 0.125f},    // no class in the block: item 3 gives it
      {1.0f, 2, 3, 0, 0.0625f},   // the block's class wins
      {1.0f, 3, 0, -1, 0.0f},     // item 19 negative: no default at all
      {25.4f, 3, 0, 0.5f, 3.175f},  // a positive item 19 does not matter
  };
  for (const auto& c : cases) {
    Setdef f(1.0f, c.lengthFactor);
    f.sb()(Setblk::kTemaClass) = c.word20;
    f.st().inpval(Inpval::kTemaClass) = c.item3;
    f.st().inpval(Inpval::kCorrosionAllowance) = c.item19;
    f.sb()(Setblk::kSecondMaterial) = f.sb()(Setblk::kMainMaterial) = f.sb()(Setblk::kRearEndMaterial) = kCarbon;
    SETDEF();
    SCOPED_TRACE("factor " + std::to_string(c.lengthFactor) + " class " + std::to_string(c.word20));
    EXPECT_FLOAT_EQ(f.sb()(Setblk::kSecondCorrosionAllowance), c.expected);
    EXPECT_FLOAT_EQ(f.sb()(Setblk::kMainCorrosionAllowance), c.expected);
    EXPECT_FLOAT_EQ(f.sb()(Setblk::kRearEndCorrosionAllowance), c.expected);
    if (c.word20 == 0.0f) {
      EXPECT_EQ(f.sb()(Setblk::kTemaClass), c.item3);
    }
  }
}

TEST(SetdefTest, CorrosionAllowanceOfEachSide) {
  // US job, class code 3: the default is 0.125. Each word takes its side's default unless its
  // material is an alloy (group 3 and up): the second side's allowance goes by the second
  // side's material, the main side's by the floating-head cover material, else the main
  // material, the rear end's by the rear end material; the expansion-joint material is looked
  // up and decides nothing.
  struct Case {
    Real m13, mCover, m1, m109, m141;
    Real w41, w35, w117;  // entered
    Real e41, e35, e117;  // expected
  };
  const Case cases[] = {
      {kCarbon, 0, kCarbon2, kCarbon, kAlloy, 0, 0, 0, 0.125f, 0.125f, 0.125f},
      {kAlloy, 0, kCarbon, kCarbon, 0, 0, 0, 0, 0.0f, 0.125f, 0.125f},
      {kCarbon, 0, kAlloy, kCarbon, 0, 0, 0, 0, 0.125f, 0.0f, 0.125f},
      {kCarbon, kAlloy, kCarbon, kCarbon, 0, 0, 0, 0, 0.125f, 0.0f, 0.125f},   // the cover material first
      {kCarbon, kCarbon, kAlloy, kCarbon, 0, 0, 0, 0, 0.125f, 0.125f, 0.125f}, // ... when given
      {kCarbon, 0, kCarbon, kAlloy, 0, 0, 0, 0, 0.125f, 0.125f, 0.0f},
      // Entered allowances stay; a negative one becomes 0.
      {kAlloy, 0, kCarbon, kCarbon, 0, 0.25f, -1, 0.0625f, 0.25f, 0.0f, 0.0625f},
  };
  for (const auto& c : cases) {
    Setdef f;
    f.sb()(Setblk::kTemaClass) = 3.0f;
    f.sb()(Setblk::kSecondMaterial) = c.m13;
    f.sb()(Setblk::kFloatingCoverMaterial) = c.mCover;
    f.sb()(Setblk::kMainMaterial) = c.m1;
    f.sb()(Setblk::kRearEndMaterial) = c.m109;
    f.sb()(Setblk::kJointMaterial) = c.m141;
    f.sb()(Setblk::kSecondCorrosionAllowance) = c.w41;
    f.sb()(Setblk::kMainCorrosionAllowance) = c.w35;
    f.sb()(Setblk::kRearEndCorrosionAllowance) = c.w117;
    SETDEF();
    EXPECT_EQ(f.sb()(Setblk::kSecondCorrosionAllowance), c.e41);
    EXPECT_EQ(f.sb()(Setblk::kMainCorrosionAllowance), c.e35);
    EXPECT_EQ(f.sb()(Setblk::kRearEndCorrosionAllowance), c.e117);
    // The four materials are asked in order, as code 1 with zero temperature and sizes.
    const std::vector<Real> asked = {c.m13, c.mCover > 0 ? c.mCover : c.m1, c.m109, c.m141};
    EXPECT_EQ(f.propMaterials, asked);
  }
}

TEST(SetdefTest, DefaultGasketMaterial) {
  // The threshold is 300 psi in the job's pressure unit: 300 x 0.006894757 = 2.0684 MPa.
  constexpr Real kSi = 0.006894757f;
  struct Case {
    Real item2, pressureFactor;
    Real w5, w9, w12, w47, w48, w8;
    Real expected;
    bool message231;
  };
  const Case cases[] = {
      {1, 1, 350, 0, 0, 0, 0, 0, 1309, false},
      {1, 1, 300, 0, 0, 0, 0, 0, 1301, false},  // not above 300 psi
      {1, kSi, 2.5f, 0, 0, 0, 0, 0, 1309, false},
      {1, kSi, 2.0f, 0, 0, 0, 0, 0, 1301, false},
      {2, 1, 100, 0, 0, 0, 0, 0, 2302, false},
      {2, 1, 350, 0, 0, 0, 0, 0, 2309, false},
      {3, 1, 100, 0, 0, 0, 0, 0, 3301, false},
      {3, 1, 350, 0, 0, 0, 0, 0, 3319, false},
      {2.5f, 1, 100, 0, 0, 0, 0, 0, 2302, false},  // design code 2.5 is code 2
      {0, 1, 100, 0, 0, 0, 0, 0, 1301, false},     // no design code: code 1
      {4, 1, 350, 0, 0, 0, 0, 0, 1309, false},     // above 3: code 1
      // The second side's pressure counts when the pressure-case code is above 1.
      {1, 1, 100, 350, 2, 0, 0, 0, 1309, false},
      {1, 1, 100, 350, 1, 0, 0, 0, 1301, false},
      // A given material stays; given gasket values take no material.
      {1, 1, 350, 0, 0, 0, 0, 1123, 1123, false},
      {1, 1, 350, 0, 0, 2.75f, 3700, 0, 0, false},
      {1, 1, 350, 0, 0, -1, 0, 0, 1309, false},  // neither value positive: defaulted
      // One value without the other: no material and message 231 with the seating stress.
      {1, 1, 350, 0, 0, 2.75f, 0, 0, 0, true},
      {1, 1, 350, 0, 0, 0, 3700, 0, 0, true},
      {1, 1, 350, 0, 0, 2.75f, -1, 0, 0, false},
  };
  for (const auto& c : cases) {
    Setdef f(1.0f, 1.0f, c.pressureFactor);
    f.st().inpval(Inpval::kDesignCode) = c.item2;
    f.sb()(Setblk::kMainDesignPressure) = c.w5;
    f.sb()(Setblk::kSecondDesignPressure) = c.w9;
    f.sb()(Setblk::kPressureCaseCode) = c.w12;
    f.sb()(Setblk::kGasketSeatingStress) = c.w47;
    f.sb()(Setblk::kGasketFactor) = c.w48;
    f.sb()(Setblk::kGasketMaterial) = c.w8;
    SETDEF();
    SCOPED_TRACE("design code " + std::to_string(c.item2) + " p " + std::to_string(c.w5));
    EXPECT_EQ(f.sb()(Setblk::kGasketMaterial), c.expected);
    const Raised expected = c.message231 ? Raised{{231, c.w47}} : Raised{};
    EXPECT_EQ(raised(), expected);
    if (c.message231) {
      EXPECT_EQ(raisedMessages()[0].kind, 0);  // a warning
    }
  }
}

TEST(SetdefTest, ThicknessNudgeInSinglePrecision) {
  // t + 1e-8 x the length factor, added in float. 0.125 has a float step of 2^-26 = 1.49e-8:
  // adding 1e-8 (more than half a step) rounds to 0.125 + 2^-26 = 0.12500001490116. The step
  // of 0.5 is 2^-24 = 5.96e-8: 1e-8 is less than half of it, so 0.5 stays. SI: 2.54e-7 on 3
  // (step 2^-22 = 2.38e-7) gives 3 + 2^-22 = 3.00000024; on 12 (step 9.54e-7) nothing.
  struct Case {
    Real lengthFactor, entered, expected;
  };
  const Case cases[] = {
      {1.0f, 0.125f, 0x1.000002p-3f},  {1.0f, 0.5f, 0.5f},  {25.4f, 3.0f, 0x1.800002p+1f},
      {25.4f, 12.0f, 12.0f},           {1.0f, 0.0f, 0.0f},  {1.0f, -0.125f, -0.125f},
  };
  for (const auto& c : cases) {
    for (const std::size_t word : {Setblk::kMainThickness, Setblk::kSecondThickness, Setblk::kRearEndThickness}) {
      Setdef f(1.0f, c.lengthFactor);
      f.sb()(word) = c.entered;
      SETDEF();
      EXPECT_EQ(f.sb()(word), c.expected) << "word " << word << " entered " << c.entered;
    }
  }
  EXPECT_EQ(0x1.000002p-3f, 0.125000015f);
  EXPECT_EQ(0x1.800002p+1f, 3.0000002f);
}

// One input state and the messages it raises (number, first value), in order.
struct MessageCase {
  const char* what;
  Real config;
  std::function<void(EngineState&)> set;
  Raised expected;
};

TEST(SetdefTest, MessagesEachUnderItsCondition) {
  const MessageCase cases[] = {
      {"226 both diameters", 1,
       [](EngineState& s) {
         s.setblk(Setblk::kOutsideDiameter) = 24;
         s.setblk(Setblk::kInsideDiameter) = 23;
       },
       {{226, 23}}},
      {"226 inside only", 1, [](EngineState& s) { s.setblk(Setblk::kInsideDiameter) = 23; }, {}},
      {"241 no thickness", 5,
       [](EngineState& s) {
         s.setblk(Setblk::kFlangeThickness) = 1;
         s.setblk(Setblk::kSecondDesignPressure) = 100;
         s.setblk(Setblk::kGasketMaterial) = 1123;
       },
       {{241, 0}}},
      {"241 not above 3", 3,
       [](EngineState& s) {
         s.setblk(Setblk::kFlangeThickness) = 1;
         s.setblk(Setblk::kSecondDesignPressure) = 100;
         s.setblk(Setblk::kGasketMaterial) = 1123;
       },
       {}},
      {"241 thickness given", 5,
       [](EngineState& s) {
         s.setblk(Setblk::kFlangeThickness) = 1;
         s.setblk(Setblk::kSecondDesignPressure) = 100;
         s.setblk(Setblk::kGasketMaterial) = 1123;
         s.setblk(Setblk::kMainThickness) = 0.5f;
       },
       {}},
      {"241 and 243 without thickness and gasket", 5,
       [](EngineState& s) {
         s.setblk(Setblk::kFlangeThickness) = 1;
         s.setblk(Setblk::kSecondDesignPressure) = 100;
       },
       {{241, 0}, {243, 0}}},
      {"243 one gasket value", 1,
       [](EngineState& s) {
         s.setblk(Setblk::kFlangeThickness) = 1;
         s.setblk(Setblk::kGasketSeatingStress) = 2.75f;
       },
       {{243, 0}, {231, 2.75f}}},
      {"243 both values", 1,
       [](EngineState& s) {
         s.setblk(Setblk::kFlangeThickness) = 1;
         s.setblk(Setblk::kGasketSeatingStress) = 2.75f;
         s.setblk(Setblk::kGasketFactor) = 3700;
       },
       {}},
      {"243 material given", 1,
       [](EngineState& s) { s.setblk(Setblk::kFlangeThickness) = 1; s.setblk(Setblk::kGasketMaterial) = 1123; }, {}},
      {"248 main side", 1, [](EngineState& s) { s.setblk(Setblk::kMainDesignPressure) = 0; }, {{248, 0}}},
      {"248 second side carries the main pressure", 2,
       [](EngineState& s) { s.setblk(Setblk::kSecondDesignPressure) = -1; }, {{248, 100}}},
      {"248 both sides", 2, [](EngineState& s) { s.setblk(Setblk::kMainDesignPressure) = 0; }, {{248, 0}, {248, 0}}},
      {"248 second side not used in 1", 1, [](EngineState&) {}, {}},
      {"248 not for nozzles", 8, [](EngineState& s) { s.setblk(Setblk::kMainDesignPressure) = 0; }, {}},
      {"248 not for tubesheets", 6,
       [](EngineState& s) {
         s.setblk(Setblk::kMainDesignPressure) = 0;
         s.setblk(Setblk::kTubeOutsideDiameter) = 0.75f;
         s.setblk(Setblk::kTubeWallThickness) = 0.065f;
       },
       {}},
      {"249 head ratio above 3", 1, [](EngineState& s) { s.setblk(Setblk::kHeadShapeValue) = 3.5f; }, {{249, 3.5f}}},
      {"249 head ratio below 1", 1, [](EngineState& s) { s.setblk(Setblk::kHeadShapeValue) = 0.5f; }, {{249, 0.5f}}},
      {"249 rear head ratio above 3", 1,
       [](EngineState& s) {
         s.setblk(Setblk::kHeadShapeValue) = 2;
         s.setblk(Setblk::kSaddleRearShapeValue) = 4;
       },
       {{249, 2}}},
      {"249 rear head ratio below 1 carries 0", 1,
       [](EngineState& s) {
         s.setblk(Setblk::kHeadShapeValue) = 2;
         s.setblk(Setblk::kSaddleRearShapeValue) = 0.5f;
       },
       {{249, 0}}},
      {"249 not for a cone, whose shape value is its half-apex angle", 1,
       [](EngineState& s) { s.setblk(Setblk::kMainPartKind) = 6; s.setblk(Setblk::kHeadShapeValue) = 30; }, {}},
      {"249 within 1 to 3", 1,
       [](EngineState& s) { s.setblk(Setblk::kHeadShapeValue) = 1; s.setblk(Setblk::kSaddleRearShapeValue) = 3; }, {}},
      {"251 kind 6 without base and ratio", 1,
       [](EngineState& s) {
         s.setblk(Setblk::kFlangeOutsideDiameter) = 1;
         s.setblk(Setblk::kFlange1Kind) = 6;
       },
       {{251, 0}, {251, 0}}},
      {"251 second flange of kind 6", 1,
       [](EngineState& s) {
         s.setblk(Setblk::kFlangeOutsideDiameter) = 1;
         s.setblk(Setblk::kFlange2Kind) = 6;
         s.setblk(Setblk::kFlange1Kind) = 1;
       },
       {{251, 0}, {251, 0}}},
      {"251 ratio without base", 1, [](EngineState& s) { s.setblk(Setblk::kFlange1HubSlope) = 0.2f; }, {{251, 0.2f}}},
      {"251 second ratio without base", 1,
       [](EngineState& s) { s.setblk(Setblk::kFlange2HubSlope) = 0.25f; }, {{251, 0.25f}}},
      {"251 not for design code 3", 1,
       [](EngineState& s) {
         s.inpval(Inpval::kDesignCode) = 3;
         s.setblk(Setblk::kFlangeOutsideDiameter) = 1;
         s.setblk(Setblk::kFlange1Kind) = 6;
         s.setblk(Setblk::kFlange1HubSlope) = 0.2f;
       },
       {}},
      {"251 kind 4 takes a vanishing ratio", 1,
       [](EngineState& s) {
         s.setblk(Setblk::kFlangeOutsideDiameter) = 1;
         s.setblk(Setblk::kFlange1Kind) = 4;
         s.setblk(Setblk::kFlange2Kind) = 4;
       },
       {}},
      {"252 tube wall half the diameter", 6,
       [](EngineState& s) {
         s.setblk(Setblk::kTubeOutsideDiameter) = 0.75f;
         s.setblk(Setblk::kTubeWallThickness) = 0.375f;
       },
       {{252, 0}}},
      {"252 sound tube", 6,
       [](EngineState& s) {
         s.setblk(Setblk::kTubeOutsideDiameter) = 0.75f;
         s.setblk(Setblk::kTubeWallThickness) = 0.065f;
       },
       {}},
      {"282 least root area alone", 1, [](EngineState& s) { s.setblk(Setblk::kMinimumBoltRootArea) = 1; }, {{282, 0}}},
      {"282 least bolt load alone", 1, [](EngineState& s) { s.setblk(Setblk::kMinimumBoltLoad) = 2; }, {{282, 2}}},
      {"282 both", 1,
       [](EngineState& s) { s.setblk(Setblk::kMinimumBoltRootArea) = 1; s.setblk(Setblk::kMinimumBoltLoad) = 2; }, {}},
      {"282 only configuration 1", 2,
       [](EngineState& s) {
         s.setblk(Setblk::kMinimumBoltRootArea) = 1;
         s.setblk(Setblk::kSecondDesignPressure) = 100;
       },
       {}},
  };
  for (const auto& c : cases) {
    Setdef f(c.config);
    c.set(f.st());
    SETDEF();
    EXPECT_EQ(raised(), c.expected) << c.what;
    for (const auto& m : raisedMessages()) {
      EXPECT_EQ(m.component, -1) << c.what;
      EXPECT_EQ(m.kind, (m.number == 231 || m.number == 251) ? 0 : 2) << c.what;
    }
  }
}

TEST(SetdefTest, KindFourFlangeRatio) {
  Setdef f;
  f.sb()(Setblk::kFlangeOutsideDiameter) = 1.0f;
  f.sb()(Setblk::kFlange1Kind) = 4.0f;
  f.sb()(Setblk::kFlange1HubSlope) = 0.3f;
  SETDEF();
  EXPECT_EQ(f.sb()(Setblk::kFlange1HubSlope), 0.000001f);
  EXPECT_EQ(f.sb()(Setblk::kFlange2HubSlope), 0.0f);  // the second flange is not of kind 4
}

TEST(SetdefTest, ConfigurationsThatEndBeforeThePressureChecks) {
  // Local loads, nozzle loads, external pressure and flange factors: no pressure message, no
  // gasket default and no defaults of the first flange kind and the tube passes; the corrosion
  // default and the thickness nudge still apply.
  for (const Real config : {10.0f, 11.0f, 12.0f, 18.0f}) {
    Setdef f(config);
    f.sb()(Setblk::kMainDesignPressure) = 0.0f;
    f.sb()(Setblk::kTemaClass) = 3.0f;
    f.sb()(Setblk::kMainThickness) = 0.125f;
    SETDEF();
    EXPECT_TRUE(raised().empty()) << config;
    EXPECT_EQ(f.sb()(Setblk::kGasketMaterial), 0.0f) << config;
    EXPECT_EQ(f.sb()(Setblk::kFlange1Kind), 0.0f) << config;
    EXPECT_EQ(f.sb()(Setblk::kTubePasses), 0.0f) << config;
    EXPECT_EQ(f.sb()(Setblk::kMainCorrosionAllowance), 0.125f) << config;
    EXPECT_EQ(f.sb()(Setblk::kMainThickness), 0.125000015f) << config;
  }
  Setdef f(1.0f);
  SETDEF();
  EXPECT_EQ(f.sb()(Setblk::kGasketMaterial), 1301.0f);
  EXPECT_EQ(f.sb()(Setblk::kFlange1Kind), 1.0f);
  EXPECT_EQ(f.sb()(Setblk::kTubePasses), 1.0f);
}

TEST(SetdefTest, SmallDefaults) {
  Setdef f;
  f.sb()(Setblk::kBoltCircleRule) = 1.0f;
  f.sb()(Setblk::kFlange1Kind) = 6.0f;
  f.sb()(Setblk::kTubePasses) = 2.0f;
  f.sb()(Setblk::kSecondJointCode) = 0.5f;
  f.sb()(Setblk::kMainJointCode) = 3.0f;
  SETDEF();
  EXPECT_EQ(f.sb()(Setblk::kBoltCircleRule), 0.0f);  // only a flange of kind 1 keeps it
  EXPECT_EQ(f.sb()(Setblk::kDefaultsCompleted), 2.0f);
  EXPECT_EQ(f.sb()(Setblk::kSecondJointCode), 1.0f);   // joint codes below 1 become 1
  EXPECT_EQ(f.sb()(Setblk::kMainJointCode), 3.0f);
  EXPECT_EQ(f.sb()(Setblk::kFlange1Kind), 6.0f);
  EXPECT_EQ(f.sb()(Setblk::kTubePasses), 2.0f);

  Setdef g;
  g.sb()(Setblk::kBoltCircleRule) = 1.0f;
  g.sb()(Setblk::kFlange1Kind) = 1.0f;
  SETDEF();
  EXPECT_EQ(g.sb()(Setblk::kBoltCircleRule), 1.0f);
  EXPECT_EQ(g.sb()(Setblk::kMainJointCode), 1.0f);
}

TEST(SetdefTest, SaddleConfigurationTakesTheSecondSidesValues) {
  Setdef f(17.0f);
  f.sb()(Setblk::kMainDesignPressure) = 0.0f;
  f.sb()(Setblk::kSecondDesignPressure) = 150.0f;
  f.sb()(Setblk::kSecondDesignTemperature) = 400.0f;
  f.sb()(Setblk::kSecondJointCode) = 2.0f;
  f.sb()(Setblk::kSecondCorrosionAllowance) = 0.0625f;
  SETDEF();
  EXPECT_EQ(f.sb()(Setblk::kMainDesignPressure), 150.0f);
  EXPECT_EQ(f.sb()(Setblk::kMainDesignTemperature), 400.0f);
  EXPECT_EQ(f.sb()(Setblk::kMainJointCode), 2.0f);
  EXPECT_EQ(f.sb()(Setblk::kMainCorrosionAllowance), 0.0625f);
  EXPECT_EQ(f.sb()(Setblk::kRearEndCorrosionAllowance), 0.0625f);
  EXPECT_TRUE(raised().empty());  // the main side now holds the pressure
}

}  // namespace
}  // namespace durno
