// The reinforcement calculation of one opening, worked by hand from UG-37 on example nozzles:
// the frame (progress line, entry clearing, attachment codes, ratios), the required areas, the
// limits and the available areas A1, A2 and A3 for internal and external pressure, the
// flat-plate rule, the large-opening rule of UG-36(b)(1), the messages and a sketch (g) hub.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "message_checks.hpp"
#include "nozzle_fixture.hpp"
#include "nozzles/nozzle_results.hpp"
#include "nozzles/reinforcement.hpp"
#include "nozzles/reinforcement_steps.hpp"
#include "platform/host_services.hpp"
#include "report/message_catalogue.hpp"

namespace durno {
namespace {

namespace w = nozzle::area;

using test::near;
using test::Nozzle;

TEST(ReinforcementTest, ExampleE1AreasByHand) {
  Nozzle n;
  engine().calcwork(w::kNormalLimitFromTable) = 7.0f;  // words of the entry list
  engine().calcwork(w::kDiv2PadThickness) = 7.0f;
  n.run();
  EXPECT_EQ(Nozzle::word(w::kNormalLimitFromTable), 0.0f);
  EXPECT_EQ(Nozzle::word(w::kDiv2PadThickness), 0.0f);
  // Progress line once, for component -1 in a 5-character field.
  ASSERT_EQ(n.host.progressLines.size(), 1u);
  std::string expected = "1  K_REINF - Calculating nozzle reinforcement - component:    -1";
  expected.resize(2 + 80, ' ');
  EXPECT_EQ(n.host.progressLines[0], expected);
  EXPECT_EQ(Nozzle::word(w::kPadFactor), 1.0f);
  EXPECT_EQ(Nozzle::word(w::kSketchPage), 1.0f);

  // t = 0.8125 - 0.125 = 0.6875, tn = 0.5 - 0.125 = 0.375, fr1 = fr2 = 17,100/20,000 = 0.855.
  // (tr and trn of the design; words 256 and 261 end with those of the pressure rating.)
  EXPECT_TRUE(near(n.result(59), 0.3652));
  EXPECT_TRUE(near(n.result(60), 0.07513));
  EXPECT_TRUE(near(Nozzle::word(w::kOpening), 7.875));
  EXPECT_TRUE(near(Nozzle::word(w::kOpeningCopy), 7.875));
  EXPECT_TRUE(near(Nozzle::word(w::kNozzleWall), 0.375));
  EXPECT_TRUE(near(Nozzle::word(w::kFr1), 0.855));
  EXPECT_TRUE(near(Nozzle::word(w::kFr2), 0.855));
  // A = d tr F + 2 tn tr F (1 - fr1) = 7.875 (0.3652) + 2 (0.375)(0.3652)(0.145) = 2.876 + 0.0397 = 2.915.
  EXPECT_TRUE(near(Nozzle::word(w::kRequiredArea), 2.915));
  // w = E1 t - F tr = 0.3223; 2X - d = 7.875; first form 7.875 w - 2 tn w (0.145) = 2.538 - 0.0350
  // = 2.503; second form 2 (t + tn) w - 0.0350 = 0.6849 - 0.0350 = 0.6499.
  EXPECT_TRUE(near(Nozzle::word(w::kShellLengthCounted), 7.875));
  EXPECT_TRUE(near(Nozzle::word(w::kA1First), 2.503));
  EXPECT_TRUE(near(Nozzle::word(w::kA1Second), 0.6499));
  EXPECT_TRUE(near(Nozzle::word(w::kA1), 2.503));
  // h_lim = min(2.5 t, 2.5 tn) = min(1.719, 0.9375); tn - trn = 0.29987:
  // 5 (0.29987)(0.855)(0.6875) = 0.8813, 5 (0.29987)(0.855)(0.375) = 0.4807,
  // 2 (0.9375)(0.29987)(0.855) = 0.4807.
  EXPECT_TRUE(near(Nozzle::word(w::kA2First), 0.8813));
  EXPECT_TRUE(near(Nozzle::word(w::kA2Second), 0.4807));
  EXPECT_TRUE(near(Nozzle::word(w::kA2Third), 0.4807));
  EXPECT_TRUE(near(Nozzle::word(w::kA2), 0.4807));
  for (std::size_t k = w::kA3First; k <= w::kA3; ++k) EXPECT_EQ(Nozzle::word(k), 0.0f) << k;
  // No pad and no shortfall: the pass ends with the pad material cleared.
  EXPECT_EQ(n.padMaterial, 0.0f);
  EXPECT_TRUE(test::raisedNumbers().empty());
}

// Variations of E1, each worked from the same formulas.
TEST(ReinforcementTest, ExampleE1Variations) {
  {  // Thinner shell t_s = 0.625 in: t = 0.5, w = 0.1348: A1 = 7.875 w - 0.01466 = 1.047,
     // second form 2 (0.875) w - 0.01466 = 0.2213.
    Nozzle n;
    n.shell(rec::kThickness) = 0.625f;
    n.run();
    EXPECT_TRUE(near(Nozzle::word(w::kA1), 1.047));
    EXPECT_TRUE(near(Nozzle::word(w::kA1Second), 0.2213));
  }
  {  // The same with a trial pad te = 0.5 in: h_lim = min(1.25, 0.9375 + 0.5) = 1.25; pad form
     // 2 (0.29987)(1.4375)(0.855) = 0.7371; A2 = min(0.6410, 0.7371, 2 (1.25)(0.29987)(0.855)
     // = 0.6410).
    Nozzle n;
    n.shell(rec::kThickness) = 0.625f;
    n.te = 0.5f;
    n.run();
    EXPECT_TRUE(near(Nozzle::word(w::kA2Second), 0.7371));
    EXPECT_TRUE(near(Nozzle::word(w::kA2), 0.6410));
    EXPECT_TRUE(near(Nozzle::word(w::kA2Third), 0.6410));
  }
  {  // Inward projection h = 1.5 in: ti = 0.5 - 0.25 = 0.25, h' = min(1.375, 0.9375) = 0.9375;
     // 5 (0.6875)(0.25)(0.855) = 0.7348, 5 (0.0625)(0.855) = 0.2672, 2 (0.9375)(0.25)(0.855) = 0.4008.
    Nozzle n;
    n.inward = 1.5f;
    n.run();
    EXPECT_TRUE(near(Nozzle::word(w::kA3First), 0.7348));
    EXPECT_TRUE(near(Nozzle::word(w::kA3Second), 0.2672));
    EXPECT_TRUE(near(Nozzle::word(w::kA3Third), 0.4008));
    EXPECT_TRUE(near(Nozzle::word(w::kA3), 0.2672));
  }
  {  // Limit parallel to the wall entered as 6 in: 2X - d = 4.125; A1 = 4.125 (0.3223) - 0.0350 = 1.295.
    Nozzle n;
    n.parallelEntered = 6.0f;
    n.run();
    EXPECT_TRUE(near(Nozzle::word(w::kShellLengthCounted), 4.125));
    EXPECT_TRUE(near(Nozzle::word(w::kA1), 1.295));
  }
  {  // 10 % added to every required area: A = 1.1 (2.915) = 3.207, stored without the factor.
    Nozzle n;
    engine().jobctl(Jobctl::kLabelAreaPercent) = 10;
    n.run();
    EXPECT_TRUE(near(Nozzle::word(w::kRequiredArea), 2.915));
    EXPECT_TRUE(near(nozzle::reinforcementState().required, 3.207));
  }
  {  // No shell area credited.
    Nozzle n;
    engine().jobctl(Jobctl::kLabelNoShellArea) = 1;
    n.run();
    EXPECT_EQ(Nozzle::word(w::kA1), 1e-5f);
  }
  {  // Area modes: A = d t_s = 7.875 (0.8125) = 6.398; A = d t = 7.875 (0.6875) = 5.414.
    Nozzle n;
    n.areaMode = 1;
    n.run();
    EXPECT_TRUE(near(Nozzle::word(w::kRequiredArea), 6.398));
    Nozzle m;
    m.areaMode = 2;
    m.run();
    EXPECT_TRUE(near(Nozzle::word(w::kRequiredArea), 5.414));
  }
  {  // Sketch (k): d = 8.625 + 0.125 + 2 (0.125) = 9.0; the first A2 form halved:
     // 0.8813/2 = 0.4407.
    Nozzle n;
    n.code = 13;
    n.run();
    EXPECT_TRUE(near(Nozzle::word(w::kOpening), 9.0));
    EXPECT_TRUE(near(Nozzle::word(w::kA2First), 0.4407));
    EXPECT_EQ(Nozzle::word(w::kA3), 0.0f);  // h = -tw: no inward area
    EXPECT_EQ(nozzle::reinforcementState().h, -0.5f);
  }
}

// External pressure: tr_e = 0.425 - 0.125 = 0.3, trn_e = 0.05.
TEST(ReinforcementTest, ExternalPressureAreas) {
  Nozzle n;
  n.shell(rec::kExternalThickness) = 0.425f;
  n.nozzle(rec::kExternalNetThickness) = 0.05f;
  n.run();
  // A_e = 0.5 (7.875 (0.3) + 2 (0.375)(0.3)(0.145)) = 0.5 (2.3625 + 0.0326) = 1.198; 2/3 of it 0.7984.
  EXPECT_TRUE(near(nozzle::reinforcementState().requiredExternal, 1.198));
  EXPECT_TRUE(near(Nozzle::word(w::kExtTwoThirdsRequired), 0.7984));
  // w_e = 0.6875 - 0.3 = 0.3875: 7.875 w_e - 2 (0.375) w_e (0.145) = 3.052 - 0.0421 = 3.009;
  // 2 (1.0625) w_e - 0.0421 = 0.7813.
  EXPECT_TRUE(near(Nozzle::word(w::kExtA1First), 3.009));
  EXPECT_TRUE(near(Nozzle::word(w::kExtA1Second), 0.7813));
  EXPECT_TRUE(near(Nozzle::word(w::kExtA1), 3.009));
  // 5 (0.325)(0.855)(0.6875) = 0.9552; 5 (0.325)(0.855)(0.375) = 0.5210.
  EXPECT_TRUE(near(Nozzle::word(w::kExtA2First), 0.9552));
  EXPECT_TRUE(near(Nozzle::word(w::kExtA2Second), 0.5210));
  EXPECT_TRUE(near(Nozzle::word(w::kExtA2), 0.5210));

  Nozzle none;
  none.nozzle(rec::kExternalNetThickness) = 0.05f;
  none.run();
  for (std::size_t k = w::kExtA1First; k <= w::kExtA2; ++k) EXPECT_EQ(Nozzle::word(k), 0.0f) << k;
}

TEST(ReinforcementTest, AttachmentCodeTable) {
  struct Case {
    Real code;
    Real pad;
    bool familyA;
    const char* sketch;
    Real page;
    bool abutting, twoWeld;
  };
  const Case cases[] = {
      {0, 0, false, "(c)", 1, false, false},  {0, 0, true, "(a)", 2, false, false},
      {0, 0.5f, false, "(h)", 1, false, false}, {0, 0.5f, true, "(a-1)", 2, false, false},
      {2, 0, false, "(a)", 2, true, false},   {3, 0.5f, false, "(a-1)", 2, true, false},
      {4, 0, false, "(b)", 2, true, false},   {5, 0, false, "(a-1)", 2, true, false},
      {6, 0, false, "(a-1)(c)", 1, false, false}, {11, 0, false, "(i)", 1, false, true},
      {12, 0, false, "(j)", 1, false, true},  {13, 0, false, "(k)", 1, false, true},
      {16, 0, false, "(g)", 1, false, false}, {17, 0, false, "", 1, false, false},
      {-1, 0, false, "", 1, false, false},
  };
  for (const Case& c : cases) {
    Nozzle n;
    n.code = c.code;
    n.te = c.pad;
    if (c.familyA) engine().jobctl(Jobctl::kLabelSketchAFamily) = 1;
    n.run();
    const nozzle::ReinforcementState& s = nozzle::reinforcementState();
    EXPECT_EQ(s.sketch.str(), c.sketch) << c.code;
    EXPECT_EQ(Nozzle::word(w::kSketchPage), c.page) << c.code;
    EXPECT_EQ(s.abutting, c.abutting) << c.code;
    EXPECT_EQ(s.twoWeld, c.twoWeld) << c.code;
  }
  Nozzle item;  // input item 1771 = 2 selects the same family
  engine().inpval(Inpval::kNozzleSketchAFamily) = 2;
  item.run();
  EXPECT_EQ(nozzle::reinforcementState().sketch.str(), "(a)");
  EXPECT_EQ(Nozzle::word(w::kSketchPage), 2.0f);
}

// fr2 = min(Sn/Sv, 1) = 0.855; fr1 = 1 for codes 2, 3, 13; fr4 = min(Sp/Sv, 1), 1 when Sp = 0.
TEST(ReinforcementTest, StrengthReductionRatios) {
  struct Case {
    Real code, padStress, padDesign;
    double fr1, fr3, fr4;
  };
  const Case cases[] = {
      {0, 0, 0, 0.855, 0.855, 1.0},    {2, 0, 20000, 1.0, 0.855, 1.0},  {3, 0, 20000, 1.0, 0.855, 1.0},
      {13, 0, 20000, 1.0, 0.855, 1.0}, {0, 10000, 20000, 0.855, 0.5, 0.5},
  };
  for (const Case& c : cases) {
    Nozzle n;
    n.code = c.code;
    n.padStress = c.padStress;
    n.materials[1109].designStress = c.padDesign > 0.0f ? c.padDesign : 0.0f;
    if (c.padDesign == 0.0f) n.padMaterial = 1200;  // a pad material with no allowable: Sp = 0
    Nozzle::designOnly();
    n.run();
    const nozzle::ReinforcementState& s = nozzle::reinforcementState();
    EXPECT_TRUE(near(s.fr1, c.fr1)) << c.code;
    EXPECT_TRUE(near(s.fr2, 0.855)) << c.code;
    EXPECT_TRUE(near(s.fr3, c.fr3)) << c.code;
    EXPECT_TRUE(near(s.fr4, c.fr4)) << c.code;
    EXPECT_TRUE(near(Nozzle::word(w::kFr1), c.fr1)) << c.code;
  }
}

// UG-39(b): A = 0.5 d tr + tr tn (1 - fr1) = 0.5 (6)(1.5) + 1.5 (0.3)(0.145) = 4.5 + 0.0653 = 4.565.
TEST(ReinforcementTest, FlatPlateRule) {
  Nozzle n;
  n.shell(rec::kPartType) = 4;
  n.shell(rec::kOutsideDiameter) = 30;
  n.shell(rec::kThickness) = 2;
  n.shell(rec::kRequiredWithE2) = 1.5f;
  n.nozzle(rec::kCorrodedInsideDiameter) = 6;
  n.nozzle(rec::kThickness) = 0.425f;
  n.nozzle(rec::kOutsideDiameter) = 6.6f;
  n.run();
  EXPECT_TRUE(near(Nozzle::word(w::kRequiredArea), 4.565));
  EXPECT_FALSE(test::wasRaised(msg::kFlatPlateOpeningLarge.number));

  Nozzle wide;  // a 6 in opening in a 10 in plate
  wide.shell = n.shell;
  wide.shell(rec::kOutsideDiameter) = 10;
  wide.nozzle = n.nozzle;
  wide.run();
  ASSERT_TRUE(test::wasRaised(msg::kFlatPlateOpeningLarge.number));
  EXPECT_EQ(test::firstRaised(msg::kFlatPlateOpeningLarge.number)->kind, kWarning);
}

TEST(ReinforcementTest, LargeOpeningRuleOfUg36b1) {
  struct Case {
    Real D, d, partType, L;
    bool large;
  };
  const Case cases[] = {
      {72, 24, 0, 1, false},      {72, 41, 0, 1, true},       {48.25f, 24.2f, 0, 1, true},
      {48.25f, 20.5f, 0, 1, true}, {48.25f, 20, 0, 1, false},  {72, 41, 2, 1, false},
      {48.25f, 30, 3, 1, false},  {1829, 1017, 0, 25.4f, true}, {1829, 609, 0, 25.4f, false},
      {1200, 509, 0, 25.4f, true}, {1200, 500, 0, 25.4f, false}, {1524, 600, 0, 25.4f, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(nozzle::isLargeOpening(c.D, c.d, c.partType, c.L), c.large) << c.D << " " << c.d << " " << c.partType;
  }
}

TEST(ReinforcementTest, MessagesUnderTheirConditions) {
  {  // A pad smaller than the nozzle.
    Nozzle n;
    n.Dp = 8;
    n.run();
    const RaisedMessage* m = test::firstRaised(msg::kPadBelowNozzle.number);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->kind, kError);
    EXPECT_EQ(m->first, 8.0f);
    EXPECT_EQ(m->component, -1);  // filed under the JOBCTL component
  }
  {  // A shell smaller than the nozzle.
    Nozzle n;
    n.shell(rec::kOutsideDiameter) = 8;
    n.run();
    EXPECT_TRUE(test::wasRaised(msg::kShellBelowNozzle.number));
  }
  {  // Inward projection with tw - 2 cn < 0.
    Nozzle n;
    n.inward = 1;
    n.nozzle(rec::kCorrosionAllowance) = 0.3f;
    n.nozzle(rec::kThickness) = 0.5f;
    n.run();
    EXPECT_TRUE(test::wasRaised(msg::kInwardWallNegative.number));
  }
  {  // Pad radius 9 beyond X = 7.875.
    Nozzle n;
    n.Dp = 18;
    n.run();
    const RaisedMessage* m = test::firstRaised(msg::kPadBeyondParallelLimit.number);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->first, 9.0f);
    EXPECT_EQ(m->second, 7.875f);
  }
  {  // X = 0.
    Nozzle n;
    n.X = 0;
    n.run();
    EXPECT_TRUE(test::wasRaised(msg::kParallelLimitNotPositive.number));
  }
  {  // te = 1.5 on the 0.625 in shell: h_lim = 2.5 (0.5) = 1.25.
    Nozzle n;
    n.shell(rec::kThickness) = 0.625f;
    n.te = 1.5f;
    n.run();
    const RaisedMessage* m = test::firstRaised(msg::kPadAboveNormalLimit.number);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->kind, kNote);
    EXPECT_EQ(m->first, 1.25f);
    EXPECT_EQ(m->second, 1.5f);
  }
  {  // The Division 2 selection silences the area method's warnings.
    Nozzle n;
    engine().inpval(Inpval::kNozzleDiv2Method) = 2;
    n.Dp = 18;
    n.X = 0;
    n.inward = 1;
    n.nozzle(rec::kCorrosionAllowance) = 0.3f;
    n.shell(rec::kThickness) = 0.625f;
    n.te = 1.5f;
    n.run();
    for (const Message& m : {msg::kInwardWallNegative, msg::kPadBeyondParallelLimit, msg::kParallelLimitNotPositive,
                             msg::kPadAboveNormalLimit}) {
      EXPECT_FALSE(test::wasRaised(m.number)) << m.number;
    }
  }
}

TEST(ReinforcementTest, UndefinedOpeningEndsTheCall) {
  struct Case {
    const char* what;
    std::size_t word;
    bool onShell;
  };
  const Case cases[] = {{"nozzle outside diameter", rec::kOutsideDiameter, false},
                        {"opening diameter d", rec::kCorrodedInsideDiameter, false},
                        {"nozzle wall tn", rec::kThickness, false},
                        {"shell allowable stress", rec::kAllowableStress2, true},
                        {"nozzle allowable stress", rec::kAllowableStress2, false}};
  for (const Case& c : cases) {
    Nozzle n;
    (c.onShell ? n.shell : n.nozzle)(c.word) = 0.0f;
    n.run();
    EXPECT_EQ(test::raisedCount(msg::kNozzleOpeningUndefined.number), 1) << c.what;
    ASSERT_EQ(n.host.consoleLines.size(), 1u) << c.what;
    EXPECT_NE(n.host.consoleLines[0].find(c.what), std::string::npos) << n.host.consoleLines[0];
    EXPECT_EQ(Nozzle::word(w::kA1), 0.0f);
    EXPECT_EQ(n.host.progressLines.size(), 1u);
  }
}

// A sketch (g) hub of the nozzle at component 61 (its entries at c + 10 = 71): thin wall
// 0.322 - 0.125 = 0.197 in, tn = 0.375 in, 2.5 tn = 0.9375 in.
TEST(ReinforcementTest, SketchGHub) {
  {  // A hub 0.5 in long is shorter than 2.5 tn: it counts as a pad te = 0.178/0.57735 = 0.3083 in.
    Nozzle n;
    n.code = 16;
    n.component = 61;
    engine().cmptab(Component::kFirstNozzle, Cmptab::kNozzleHubThinWall) = 0.322f;
    engine().cmptab(Component::kFirstNozzle, Cmptab::kNozzleHubLength) = 0.5f;
    engine().cmptab(Component::kFirstNozzle, Cmptab::kNozzleCheckOnly) = 1.0f;  // the wall stays: no schedule step
    n.run();
    EXPECT_TRUE(near(n.te, 0.3083));
    EXPECT_EQ(n.Dp, 8.625f);
    EXPECT_TRUE(near(Nozzle::word(w::kNozzleWall), 0.197));
    EXPECT_EQ(n.status, 0);
    EXPECT_TRUE(near(engine().cmptab(Component::kFirstNozzle + 10, Cmptab::kNozzleHubTaper), 0.1028));  // 0.178 tan 30
    EXPECT_TRUE(near(engine().cmptab(Component::kFirstNozzle + 10, Cmptab::kNozzleHubHeight), 0.9375));
  }
  {  // A hub 1.0 in long is kept.
    Nozzle n;
    n.code = 16;
    n.component = 61;
    engine().cmptab(Component::kFirstNozzle, Cmptab::kNozzleHubThinWall) = 0.322f;
    engine().cmptab(Component::kFirstNozzle, Cmptab::kNozzleHubLength) = 1.0f;
    n.run();
    EXPECT_EQ(n.status, 2);
    EXPECT_EQ(n.te, 0.0f);
    EXPECT_EQ(engine().cmptab(Component::kFirstNozzle + 10, Cmptab::kNozzleHubHeight), 1.0f);
  }
}

// The nozzle's CMPTAB limit normal to the wall replaces argument 7 and marks word 384.
TEST(ReinforcementTest, NormalLimitFromTheTable) {
  Nozzle n;
  n.component = 61;
  engine().cmptab(Component::kFirstNozzle, Cmptab::kNozzleNormalLimit) = 0.6f;
  n.run();
  EXPECT_EQ(n.firstNormal, 0.6f);
  EXPECT_EQ(Nozzle::word(w::kNormalLimitFromTable), 1.0f);
  // h_lim lowered to 0.6: 2 (0.6)(0.29987)(0.855) = 0.3077.
  EXPECT_TRUE(near(Nozzle::word(w::kA2Third), 0.3077));
}

// A hillside nozzle 21 in off the axis of the E1 shell: R = 24.8125 - 0.6875 = 24.125,
// Rm = R + tr/2 = 24.3076, Rn' = 4.3125 - 0.375 = 3.9375. The edge reaches beyond Rm
// (21 + 3.9375 > 24.3076), so the offset steps down by 1/16 in until offset + Rn' < Rm:
// 20.3125 in. Then theta1 = acos(24.25/24.3076) = 0.06886, theta2 = acos(16.375/24.3076) =
// 0.83165, d_h = 2 Rm sin((theta2 - theta1)/2) = 2 (24.3076)(0.37222) = 18.095 in.
TEST(ReinforcementTest, OffCentreOpeningInACylinder) {
  Nozzle n;
  n.offset = 21;
  n.run();
  EXPECT_EQ(n.offset, 20.3125f);
  EXPECT_TRUE(near(Nozzle::word(w::kOffCentreOpening), 18.095, 1e-3));
  EXPECT_TRUE(near(Nozzle::word(w::kOffCentreNozzleRadiusOut), 3.9375));
  // No pad, status 0: the second pass of the plane sets F_h = 1. A_h = d_h tr F_h + 2 tn tr F_h
  // (1 - fr1) = 18.095 (0.3652) + 0.0397 = 6.648.
  EXPECT_EQ(Nozzle::word(w::kOffCentreFactor), 1.0f);
  EXPECT_TRUE(near(Nozzle::word(w::kOffCentreRequiredArea), 6.648, 1e-3));
}

// A hillside nozzle 10 in off the axis of a 2:1 ellipsoidal head (D = 48.25 in, head depth
// 12 in): R = 24.125, rn = (8.625 - 2 (0.5) + 2 (0.125))/2 = 3.9375, alpha = atan((12/24.125)
// (10)/sqrt(24.125^2 - 10^2)) = atan(0.22656) = 0.22280, cos(alpha) = 0.97528, rn/cos(alpha) =
// 4.0373, d_h = 8.0746 in. In a head F_h = 1 and the offset is not reduced: A_h = 8.0746 (0.3652)
// + 2 (0.375)(0.3652)(0.145) = 2.9489 + 0.0397 = 2.989 in^2.
TEST(ReinforcementTest, OffCentreOpeningInAHead) {
  Nozzle n;
  n.shell(rec::kPartType) = 2;
  n.shell(nozzle::shellword::kHeadDepth) = 12;
  n.offset = 10;
  n.run();
  EXPECT_EQ(n.offset, 10.0f);
  EXPECT_EQ(Nozzle::word(w::kHeadDepth), 12.0f);
  EXPECT_EQ(Nozzle::word(w::kShellInsideDiameter), 48.25f);
  EXPECT_EQ(Nozzle::word(w::kOffCentreShellRadius), 24.125f);
  EXPECT_EQ(Nozzle::word(w::kOffset), 10.0f);
  EXPECT_TRUE(near(Nozzle::word(w::kOffCentreNozzleRadius), 3.9375));
  EXPECT_TRUE(near(Nozzle::word(w::kOffCentreHalfOpening), 4.0373));
  EXPECT_TRUE(near(Nozzle::word(w::kOffCentreOpening), 8.0746));
  EXPECT_EQ(Nozzle::word(w::kOffCentreFactor), 1.0f);
  EXPECT_TRUE(near(Nozzle::word(w::kOffCentreRequiredArea), 2.989));
  EXPECT_FALSE(nozzle::reinforcementState().largeOpening);  // a head never is large
}

// A nozzle in a cone (c = 61, kind code 3) takes its external-pressure thickness from the cone
// record's CMPTAB entry (element 127, column 22), even with shell word 50 at 0: tr_e = 0.3 in
// gives A_e = 1.198 in^2 as in the cylinder case. Item 1649 = 2 or another kind code leaves it 0.
TEST(ReinforcementTest, ConeExternalThicknessSource) {
  struct Case {
    Real kind, itemSwitch;
    double Ae;
  };
  const Case cases[] = {{3, 0, 1.198}, {3, 2, 0.0}, {1, 0, 0.0}};
  for (const Case& c : cases) {
    Nozzle n;
    n.shell(rec::kPartType) = 6;
    n.component = 61;
    engine().cmptab(Component::kFirstNozzle, Cmptab::kNozzleKindCode) = c.kind;
    engine().cmptab(Component::kLargeShell, Cmptab::kNozzleHubTaper) = 0.3f;
    engine().inpval(Inpval::kNozzleConeExternalSwitch) = c.itemSwitch;
    n.run();
    const nozzle::ReinforcementState& s = nozzle::reinforcementState();
    EXPECT_TRUE(near(s.requiredExternal, c.Ae)) << c.kind << " " << c.itemSwitch;
    EXPECT_TRUE(near(s.tre, c.Ae > 0.0 ? 0.3 : 0.0)) << c.kind << " " << c.itemSwitch;
    EXPECT_TRUE(near(Nozzle::word(w::kExtTwoThirdsRequired), c.Ae > 0.0 ? 0.7984 : 0.0));
  }
}

// A large opening in the E1 shell (D = 48.25 in): nozzle OD 22.75 in, d = 22 in > 20 in, X = 22 in.
// 0.75 d = 16.5; 1.5 X - d = 11; w = 0.3223, wall term 0.03505: two-thirds A1 = 11 (0.3223)
// - 0.03505 = 3.510, larger than the second form 0.6498, so word 317 = 3.510.
// A = 22 (0.3652) + 0.0397 = 8.074 in^2; two-thirds of it 5.383 in^2.
TEST(ReinforcementTest, LargeOpeningTwoThirdsWords) {
  Nozzle n;
  n.nozzle(rec::kOutsideDiameter) = 22.75f;
  n.nozzle(rec::kCorrodedInsideDiameter) = 22;
  n.X = 22;
  n.run();
  const nozzle::ReinforcementState& s = nozzle::reinforcementState();
  ASSERT_TRUE(s.largeOpening);
  EXPECT_TRUE(near(Nozzle::word(w::kTwoThirdsLimitLength), 16.5));
  EXPECT_TRUE(near(s.twoThirdsLength, 11.0));
  EXPECT_TRUE(near(Nozzle::word(w::kTwoThirdsA1), 3.510));
  EXPECT_TRUE(near(Nozzle::word(w::kLargeOpeningA1), 3.510));
  EXPECT_TRUE(near(Nozzle::word(w::kRequiredArea), 8.074));
  EXPECT_TRUE(near(s.requiredTwoThirds, 5.383));

  Nozzle small;  // E1 itself: d = 7.875 in is not large, the two-thirds words stay 0
  small.run();
  EXPECT_FALSE(nozzle::reinforcementState().largeOpening);
  EXPECT_EQ(Nozzle::word(w::kTwoThirdsLimitLength), 0.0f);
  EXPECT_EQ(Nozzle::word(w::kTwoThirdsA1), 0.0f);
}

// A pad design that never settles: the machine stops at its bound with a trace line, ends the
// pass with the values reached (the E1 areas) and returns.
TEST(ReinforcementTest, DesignLoopsStopAtTheirBound) {
  Nozzle n;
  engine().kept<nozzle::AfterAreaSeam>().step = [](nozzle::ReinforcementCall&) { return nozzle::Stage::kPadGrowth; };
  n.run();
  EXPECT_EQ(nozzle::reinforcementState().transitions, nozzle::kTransitionBound + 1);
  EXPECT_TRUE(test::traceHas("reached their bound of 1000 steps"));
  EXPECT_TRUE(near(Nozzle::word(w::kA1), 2.503));
  EXPECT_TRUE(near(Nozzle::word(w::kA2), 0.4807));
  EXPECT_EQ(n.padMaterial, 0.0f);  // the pass end ran: no pad, so the pad material is cleared
}

// Every run starts from its own state: a run after a different one in another state gives the
// words of a run alone.
TEST(ReinforcementTest, RunsShareNoState) {
  std::vector<Real> alone;
  {
    Nozzle n;
    n.run();
    alone.assign(engine().calcwork.all().begin(), engine().calcwork.all().end());
  }
  {
    Nozzle other;
    other.code = 13;
    other.te = 0.5f;
    other.inward = 1.5f;
    other.run();
  }
  Nozzle again;
  again.run();
  const std::span<const Real> words = engine().calcwork.all();
  EXPECT_TRUE(std::equal(words.begin(), words.end(), alone.begin(), alone.end()));
}

}  // namespace
}  // namespace durno
