// Weld sizes (UW-16(d)), UG-41 weld strength, the UG-36(c)(3) exemption, the adequacy decision,
// the pad design, the outer-weld suggestion, the neck-wall step of a plate nozzle and the
// Appendix 1-7 check of a large opening, each worked by hand on the example nozzles E1 (no pad),
// E2 (the 0.625 in shell) and E5 (a large opening in a 121.5 in shell).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "materials/design_data.hpp"
#include "message_checks.hpp"
#include "nozzle_fixture.hpp"
#include "nozzles/large_opening.hpp"
#include "nozzles/nozzle_results.hpp"
#include "nozzles/reinforcement_steps.hpp"
#include "report/message_catalogue.hpp"

namespace durno {
namespace {

namespace w = nozzle::area;
using nozzle::reinforcementState;
using test::near;
using test::Nozzle;
using test::legRounding;
using test::exampleE2;

// The weld-leg rounding step of 1/16 in and the fine step of 1/32 in.
TEST(WeldsAndPadTest, WeldSizesOfE1) {
  Nozzle n;
  legRounding();
  Nozzle::designOnly();
  n.run();
  // tmin = min(0.75, t_s - c = 0.6875, tw - cn = 0.375) = 0.375; throat 0.7 tmin = 0.2625;
  // tc = min(0.2625, 0.25) = 0.25; leg tc/0.7 = 0.3571, up to 0.375 on 1/16 in; throat 0.7 (0.375)
  // = 0.2625; pad throat tmin/2 = 0.1875; A41 = 0.375^2 (0.855) = 0.1202.
  EXPECT_TRUE(near(Nozzle::word(w::kWeldTmin), 0.375));
  EXPECT_TRUE(near(Nozzle::word(w::kWeldThroatRequired), 0.2625));
  EXPECT_TRUE(near(Nozzle::word(w::kWeldTc), 0.25));
  EXPECT_TRUE(near(Nozzle::word(w::kWeldLegOfThroat), 0.375));
  EXPECT_TRUE(near(Nozzle::word(w::kWeldQuarterInch), 0.25));
  EXPECT_TRUE(near(Nozzle::word(w::kWeldLeg), 0.375));
  EXPECT_TRUE(near(Nozzle::word(w::kWeldOuterThroat), 0.2625));
  EXPECT_TRUE(near(Nozzle::word(w::kWeldPadThroat), 0.1875));
  EXPECT_TRUE(near(Nozzle::word(w::kA41), 0.1202));
  EXPECT_TRUE(near(Nozzle::word(w::kA4), 0.1202));
  // A_av = 2.5034 + 0.4807 + 0.1202 = 3.104 >= A = 2.915: adequate; sketch "(c)" makes no UG-41
  // check, so no leg is enlarged.
  const nozzle::ReinforcementState& s = reinforcementState();
  EXPECT_TRUE(near(s.pad.available, 3.104));
  EXPECT_EQ(s.adequacy, nozzle::Adequacy::kAdequate);
  EXPECT_EQ(s.pad.counters[0] + s.pad.counters[1], 0);
  EXPECT_TRUE(test::raisedNumbers().empty());

  Nozzle raw;  // no rounding step: 0.3571 in and 0.3571^2 (0.855) = 0.1091 in^2
  raw.run();
  EXPECT_TRUE(near(Nozzle::word(w::kWeldLeg), 0.3571));
  EXPECT_TRUE(near(Nozzle::word(w::kA41), 0.1091));

  Nozzle kept;  // result record word 3 positive: the given leg, neither rounded nor raised
  legRounding();
  kept.result(nozzle::record::kOuterNozzleLeg) = 0.4f;
  kept.run();
  EXPECT_TRUE(near(Nozzle::word(w::kWeldLeg), 0.4));
  EXPECT_TRUE(near(Nozzle::word(w::kA41), 0.1368));  // 0.4^2 x 0.855
}

TEST(WeldsAndPadTest, TminEdgesAndRounding) {
  {  // tw - cn = 0.3: tmin 0.3, throat 0.21, tc 0.21, leg 0.30, rounded to 0.3125.
    Nozzle n;
    legRounding();
    Nozzle::designOnly();
    n.nozzle(rec::kThickness) = 0.425f;
    n.run();
    EXPECT_TRUE(near(Nozzle::word(w::kWeldTmin), 0.3));
    EXPECT_TRUE(near(Nozzle::word(w::kWeldThroatRequired), 0.21));
    EXPECT_TRUE(near(Nozzle::word(w::kWeldTc), 0.21));
    EXPECT_TRUE(near(Nozzle::word(w::kWeldLeg), 0.3125));
  }
  {  // t_s - c = 0.875 and tn = 0.875: tmin 0.75, tc 0.25, leg 0.3571 (no rounding step).
    Nozzle n;
    n.shell(rec::kThickness) = 1.0f;
    n.nozzle(rec::kThickness) = 1.0f;
    n.run();
    EXPECT_TRUE(near(Nozzle::word(w::kWeldTmin), 0.75));
    EXPECT_TRUE(near(Nozzle::word(w::kWeldTc), 0.25));
    EXPECT_TRUE(near(Nozzle::word(w::kWeldLeg), 0.3571));
  }
  ScopedEngineState scope;
  legRounding();
  EXPECT_EQ(nozzle::roundLeg(0.3125f), 0.3125f);
  EXPECT_EQ(nozzle::roundLeg(0.30f), 0.3125f);
}

TEST(WeldsAndPadTest, InnerWeldOfAnInwardProjection) {
  Nozzle n;
  legRounding();
  n.inward = 1.5f;
  n.run();
  // ti = 0.25, tmin,i = min(0.75, 0.6875, 0.25) = 0.25; leg = 1.41421 x min(0.175, 0.25) = 0.2475,
  // rounded 0.25; A43 = 0.25^2 (0.855) = 0.05344; A_av = 2.5034 + 0.4807 + 0.2672 + 0.1202 +
  // 0.0534 = 3.425.
  EXPECT_TRUE(near(reinforcementState().pad.innerLeg, 0.25));
  EXPECT_TRUE(near(Nozzle::word(w::kA43), 0.05344));
  EXPECT_TRUE(near(reinforcementState().pad.available, 3.425));
}

TEST(WeldsAndPadTest, ExemptionOfUg36c3) {
  struct Case {
    double d, t;
    bool si;
    double L;
    bool flat;
    double D;
    bool exempt;
  };
  const Case cases[] = {
      {3.0, 0.375, false, 1.0, false, 0.0, true},    // 3 in in a 3/8 in shell
      {3.0, 0.4, false, 1.0, false, 0.0, false},     // 3 > 2.375 in a shell above 3/8 in
      {2.0, 1.0, false, 1.0, false, 0.0, true},      // 2 <= 2.375
      {3.0, 0.375, false, 1.0, true, 10.0, false},   // flat plate: 3 > 10/4
      {76.2, 10.0, true, 25.4, false, 0.0, true},    // SI: 10.0 <= 10.1 mm, 76.2 <= 88.9 mm
      {3.0, 0.3937, false, 1.0, false, 0.0, false},  // the same in US units: 0.3937 > 0.375
  };
  for (const Case& c : cases) {
    EXPECT_EQ(nozzle::exemptByUg36c3(c.d, c.t, c.si, c.L, c.flat, c.D), c.exempt) << c.d << " " << c.t;
  }

  // An NPS 3 neck (OD 3.5, tw 0.3, d = 3.15) in a shell of 0.375 in net is exempt: its mark at
  // column 20, element c + 30 = 30, is 1. E1 is not, and its mark goes back to 0.
  Nozzle small;
  small.shell(rec::kThickness) = 0.5f;
  small.nozzle(rec::kOutsideDiameter) = 3.5f;
  small.nozzle(rec::kThickness) = 0.3f;
  small.nozzle(rec::kCorrodedInsideDiameter) = 3.15f;
  small.X = 3.15f;
  small.run();
  EXPECT_TRUE(reinforcementState().exempt);
  EXPECT_EQ(engine().cmptab.get(30, Cmptab::kNozzleAdequateMark), 1.0f);
  Nozzle e1;
  e1.run();
  EXPECT_FALSE(reinforcementState().exempt);
  EXPECT_EQ(engine().cmptab.get(30, Cmptab::kNozzleAdequateMark), 0.0f);
}

TEST(WeldsAndPadTest, TwoWeldSketchI) {
  Nozzle n;
  legRounding();
  n.code = 11;
  n.run();
  // tc = 0.25, 1.25 tmin = 0.46875; leg 1 = leg 2 = 0.3571 -> 0.375; t1 = 0.7 (0.375) = 0.2625;
  // t2 = 0.2625 - 0.125 = 0.1375 < tc: t2 = 0.25 and leg 2 = (0.25 + 0.125)/0.7 = 0.5357;
  // t1 + t2 = 0.5125 >= 0.46875.
  EXPECT_TRUE(near(Nozzle::word(w::kTwoWeldTc), 0.25));
  EXPECT_TRUE(near(Nozzle::word(w::kTwoWeldTcCopy), 0.25));
  EXPECT_TRUE(near(Nozzle::word(w::kTwoWeldRequired), 0.46875));
  EXPECT_TRUE(near(Nozzle::word(w::kTwoWeldLeg1), 0.375));
  EXPECT_TRUE(near(Nozzle::word(w::kTwoWeldT1), 0.2625));
  EXPECT_TRUE(near(Nozzle::word(w::kTwoWeldT2), 0.25));
  EXPECT_TRUE(near(Nozzle::word(w::kTwoWeldLeg2), 0.5357));
  EXPECT_TRUE(near(Nozzle::word(w::kTwoWeldSum), 0.5125));
  EXPECT_FALSE(test::wasRaised(msg::kTwoWeldSizes.number));

  Nozzle entered;  // leg 2 entered as 0.375: t2 stays 0.1375 < tc
  legRounding();
  entered.code = 11;
  entered.result(nozzle::record::kInnerLeg) = 0.375f;
  entered.run();
  EXPECT_TRUE(near(Nozzle::word(w::kTwoWeldT2), 0.1375));
  ASSERT_TRUE(test::wasRaised(msg::kTwoWeldSizes.number));
  EXPECT_EQ(test::firstRaised(msg::kTwoWeldSizes.number)->kind, 0);
}

TEST(WeldsAndPadTest, ExampleE2WithAnEnteredPad) {
  for (Real parallel : {0.0f, 7.875f}) {  // item 246 not entered, and entered as 7.875 in
    Nozzle n;
    legRounding();
    exampleE2(n);
    n.te = 0.5f;
    n.Dp = 16.0f;
    n.parallelEntered = parallel;
    n.run();
    const nozzle::ReinforcementState& s = reinforcementState();
    const nozzle::PadWork& p = s.pad;
    EXPECT_EQ(s.sketch.str(), "(h)");
    // tmin,p' = min(0.5, 0.375, 0.75) = 0.375; word 285 = min(0.5, 0.5, 0.75) = 0.5; throat
    // 0.7 (0.375) = 0.2625, its leg 0.375 = the nozzle-to-pad leg; A41 = 0.375^2 fr3 (0.855).
    EXPECT_TRUE(near(p.tminPadNozzle, 0.375));
    EXPECT_TRUE(near(Nozzle::word(w::kWeldTminPad), 0.5));
    EXPECT_TRUE(near(Nozzle::word(w::kWeldThroatRequired), 0.2625));
    EXPECT_TRUE(near(Nozzle::word(w::kWeldLegOfThroat), 0.375));
    EXPECT_TRUE(near(p.nozzlePadLeg, 0.375));
    EXPECT_TRUE(near(Nozzle::word(w::kA41), 0.1202));
    // Pad throat 0.5 tmin = 0.25, leg 0.357 -> 0.375. Dp = 16 >= 2X = 15.75: at the limit, A42 =
    // 0, W_p = 15.75 - 8.625 = 7.125, Dp_c = 15.75, A5 = (15.75 - 7.875 - 0.75)(0.5) = 3.5625.
    EXPECT_TRUE(near(Nozzle::word(w::kWeldPadThroat), 0.25));
    EXPECT_TRUE(near(Nozzle::word(w::kWeldPadLeg), 0.375));
    EXPECT_TRUE(p.padAtLimit);
    EXPECT_EQ(Nozzle::word(w::kA42), 0.0f);
    EXPECT_TRUE(near(p.Wp, 7.125));
    EXPECT_TRUE(near(p.Dpc, 15.75));
    EXPECT_TRUE(near(p.A5, 3.5625));
    // A_av = 1.0472 + 0.6410 + 0.1202 + 3.5625 = 5.371 >= 2.915.
    EXPECT_TRUE(near(p.available + p.A5, 5.371));
    EXPECT_EQ(n.te, 0.5f);  // the entered pad stays

    // UG-41 with the pad. Stresses: 0.49 min(Sp, Sn) = 8,379; 0.49 min(Sp, Sv) = 9,800;
    // 0.74 min(Sn, Sv) = 12,654; 0.7 Sn = 11,970; 0.6 min(Sn, Sv) = 10,260.
    const nozzle::WeldStrength& g = p.ug41;
    EXPECT_TRUE(near(g.filletStress, 8379));
    EXPECT_TRUE(near(g.padFilletStress, 9800));
    EXPECT_TRUE(near(g.grooveStress, 12654));
    EXPECT_TRUE(near(g.wallStress, 11970));
    EXPECT_TRUE(near(g.shearStress, 10260));
    // 1.57 (8.625)(0.375)(8,379) = 42,548.4 -> 42,549; 1.57 (8.25)(0.375)(11,970) = 58,140.6 ->
    // 58,141; 1.57 (8.625)(0.5)(12,654) = 85,675.6 -> 85,676 (groove and pad groove);
    // 1.57 (7.125 + 8.625)(0.375)(9,800) = 90,873.6 -> 90,874.
    EXPECT_EQ(g.S41, 42549.0f);
    EXPECT_EQ(g.wall, 58141.0f);
    EXPECT_EQ(g.groove, 85676.0f);
    EXPECT_EQ(g.padGroove, 85676.0f);
    EXPECT_EQ(g.S42, 90874.0f);
    EXPECT_EQ(g.path11, 149015.0f);
    EXPECT_EQ(g.path22, 128225.0f);
    EXPECT_EQ(g.path33, 176550.0f);
    // W = 20,000 (2.9154 - 1.0472 + 2 (0.375)(0.855)(0.5 - 0.36516)) = 39,093.
    EXPECT_TRUE(near(g.W, 39093, 2e-4));
    // 297 = (3.5625 + 0.6410 + 0.1202) 20,000 = 86,474; 298 = (0.6410 + 0.1202 + 2 (0.375)(0.5)
    // (0.855)) 20,000 = 21,637; 299 = (0.6410 + 3.5625 + 0.1202 + 0.3206) 20,000 = 92,887.
    EXPECT_TRUE(near(Nozzle::word(w::kUg41Load11), 86474, 2e-4));
    EXPECT_TRUE(near(Nozzle::word(w::kUg41Load22), 21637, 2e-4));
    EXPECT_TRUE(near(Nozzle::word(w::kUg41Load33), 92887, 2e-4));
    // Pad load 3.5625 (20,000) = 71,250 < S42: no adjustment.
    EXPECT_TRUE(near(g.padLoad, 71250));
    for (I64 c : p.counters) EXPECT_EQ(c, 0);
    EXPECT_FALSE(test::wasRaised(msg::kNozzleWeldLegTooLong.number));
    EXPECT_FALSE(test::wasRaised(msg::kNozzleWeldPathWeak.number));
    EXPECT_FALSE(test::wasRaised(msg::kEnteredPadThin.number));
  }
}

TEST(WeldsAndPadTest, PadlessWeldStrengthOfE1) {
  Nozzle n;
  legRounding();
  n.shell(rec::kRequiredWithE2) = 0.36516f;
  n.run();
  nozzle::ReinforcementCall a = n.call();
  nozzle::ReinforcementState& s = reinforcementState();
  s.adequacy = nozzle::Adequacy::kToDesign;
  nozzle::ug41WithoutPad(a);
  // W = 20,000 (2.9154 - 2.5034 + 2 (0.375)(0.855)(0.32234)) = 12,374; abutting (A - A1) Sv = 8,240.
  // S41 = 1.57 (8.625)(0.375)(0.49)(17,100) = 42,549; S_wall = 58,141; S_g = 1.57 (8.625)(0.375)
  // (0.74)(17,100) = 64,256.6 -> 64,257 with the leg as the groove depth.
  const nozzle::WeldStrength& g = s.pad.ug41;
  EXPECT_TRUE(near(g.W, 12374, 5e-4));
  EXPECT_EQ(g.S41, 42549.0f);
  EXPECT_EQ(g.wall, 58141.0f);
  EXPECT_EQ(g.groove, 64257.0f);
  EXPECT_EQ(g.path11, 100690.0f);
  EXPECT_EQ(g.path22, 106806.0f);
  EXPECT_EQ(s.pad.counters[0] + s.pad.counters[1], 0);
  s.abutting = true;
  nozzle::ug41WithoutPad(a);
  EXPECT_TRUE(near(s.pad.ug41.W, 8240, 5e-4));
}

// The same weak paths with the outer leg given by the job (result record word 3): the leg is
// checked as given and kept. Path 1-1 = 58,141 + 42,549 = 100,690 and path 2-2 = 42,549 +
// 64,257 = 106,806 are both below W = 154,066: message 305 for each, no adjustment.
TEST(WeldsAndPadTest, PadlessWeldStrengthKeepsAGivenLeg) {
  Nozzle n;
  legRounding();
  n.result(nozzle::record::kOuterNozzleLeg) = 0.375f;
  n.run();
  nozzle::ReinforcementCall a = n.call();
  nozzle::ReinforcementState& s = reinforcementState();
  ASSERT_TRUE(s.pad.givenLeg);
  s.adequacy = nozzle::Adequacy::kToDesign;
  s.sketch.assign("(e)");
  s.pad.te = 0.25f;
  s.requiredGoverning = 10.0f;
  nozzle::ug41WithoutPad(a);
  const std::vector<RaisedMessage> weak = test::raisedOf(msg::kNozzleWeldPathWeak.number);
  ASSERT_EQ(weak.size(), 2u);
  EXPECT_TRUE(near(weak[0].first, 100690));
  EXPECT_TRUE(near(weak[0].second, 154066, 5e-4));
  EXPECT_TRUE(near(weak[1].first, 106806));
  EXPECT_FLOAT_EQ(s.pad.leg, 0.375f);
  EXPECT_EQ(s.pad.counters[0] + s.pad.counters[1], 0);
}

TEST(WeldsAndPadTest, PadlessWeldStrengthEnlargesAnEnteredLeg) {
  Nozzle n;
  legRounding();
  engine().cmptab(30, Cmptab::kNozzleOuterLeg) = 0.375f;  // outer leg entered at c + 30
  n.run();
  nozzle::ReinforcementCall a = n.call();
  nozzle::ReinforcementState& s = reinforcementState();
  ASSERT_TRUE(s.pad.enteredLeg);
  s.adequacy = nozzle::Adequacy::kToDesign;
  s.sketch.assign("(e)");
  s.pad.te = 0.25f;
  s.requiredGoverning = 10.0f;
  nozzle::ug41WithoutPad(a);
  // W = 20,000 (10 - 2.5034 + 0.2067) = 154,066 >= path 1-1 = 100,690: message 305 with (100,690,
  // W); leg 0.375 (154,066 - 100,690 + 42,549)/42,549 = 0.8454 -> 0.875. Then S41 = 99,280, path
  // 1-1 = 157,421 and path 2-2 = 99,280 + 149,929 > W: the loop ends after one adjustment.
  const RaisedMessage* m = test::firstRaised(msg::kNozzleWeldPathWeak.number);
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(near(m->first, 100690));
  EXPECT_TRUE(near(m->second, 154066, 5e-4));
  EXPECT_TRUE(near(s.pad.leg, 0.875));
  EXPECT_EQ(s.pad.counters[0], 1);

  // A leg of 0 that no adjustment can change: three adjustments of path 1-1, then three of path
  // 2-2 (each of those passes raises the first counter once more on its way), and the step ends.
  s.pad.leg = 0.0f;
  s.pad.counters = {};
  nozzle::ug41WithoutPad(a);
  EXPECT_EQ(s.pad.counters[0], 3 + 4);
  EXPECT_EQ(s.pad.counters[1], 4);
  EXPECT_EQ(s.pad.leg, 0.0f);
}

// The trial pad thicknesses of the pad iteration, as the machine enters restart point D.
struct TrialThicknesses {
  std::vector<Real> te;
};
nozzle::Stage recordTrial(nozzle::ReinforcementCall& a) {
  const nozzle::PadWork& p = reinforcementState().pad;
  if (p.resume == nozzle::PadResume::kIteration) engine().kept<TrialThicknesses>().te.push_back(p.te);
  return nozzle::weldsAndAdequacy(a);
}

TEST(WeldsAndPadTest, PadDesignOfE2) {
  Nozzle n;
  legRounding();
  exampleE2(n);
  engine().kept<nozzle::AfterAreaSeam>().step = recordTrial;
  n.run();
  const nozzle::ReinforcementState& s = reinforcementState();
  const nozzle::PadWork& p = s.pad;
  // te_need = S/W_p rounded by ROUG to 1/16: te = 0: 1.267/7.125 -> 0.1875; te = 1/16 (A2 =
  // 0.5128, A41 = A42 = 0.0039): 1.348/7.0 -> 0.25; te = 1/8 (A2 = 0.5448): 1.294/6.875 -> 0.25;
  // te = 3/16 (A2 = 0.5769, A41 = 0.0301, A42 = 0.0352): 1.226/6.75 -> 0.1875, not above te.
  EXPECT_EQ(engine().kept<TrialThicknesses>().te, (std::vector<Real>{0.0f, 0.0625f, 0.125f, 0.1875f}));
  EXPECT_TRUE(near(p.te, 0.1875));
  EXPECT_TRUE(near(p.S, 1.226));
  // W_p = 1.226/0.1875 = 6.539; Dp = 6.539 + 7.875 + 0.75 = 15.164 -> 15.1875; W_p = 6.5625.
  EXPECT_TRUE(near(p.Dp, 15.1875));
  EXPECT_TRUE(near(p.Wp, 6.5625));
  // A5 = (15.1875 - 8.625)(0.1875) = 1.2305; A_av = 1.6893 + 1.2305 = 2.920 >= 2.915.
  EXPECT_TRUE(near(p.A5, 1.2305));
  EXPECT_TRUE(near(p.available + p.A5, 2.920));
  EXPECT_EQ(s.sketch.str(), "(h)");
  EXPECT_FALSE(test::wasRaised(msg::kNozzleOuterWeldSuggested.number));

  // A designed pad never exceeds the shell outside diameter less the edge clearance.
  Nozzle small;
  exampleE2(small);
  small.shell(rec::kOutsideDiameter) = 14.0f;
  small.run();
  EXPECT_TRUE(near(reinforcementState().pad.Dp, 13.5));
}

TEST(WeldsAndPadTest, PadMaterialReplacedForTheThickness) {
  // The designed pad of E2 (3/16 in) lies outside the thickness range of 1109: its replacement
  // 1111 (17,500 psi) becomes the pad material and the design starts again with fr4 = 0.875.
  // 1111 would hand the pad back to 1109 above its range; a replacement never goes back.
  Nozzle n;
  legRounding();
  exampleE2(n);
  n.materials[1109].sizeReplacement = 1111;
  n.materials[1111].designStress = 17500;
  n.materials[1111].upperReplacement = 1109;
  n.run();
  const nozzle::ReinforcementState& s = reinforcementState();
  EXPECT_EQ(n.padMaterial, 1111.0f);
  EXPECT_EQ(s.Sp, 17500.0f);
  EXPECT_TRUE(near(s.fr4, 0.875));
  EXPECT_EQ(s.savedPadMaterial, 1109.0f);
  EXPECT_GT(s.pad.te, 0.0f);
  EXPECT_LT(s.transitions, 100);
}

TEST(WeldsAndPadTest, EnteredPadThinnerThanTheWorkingPad) {
  ScopedEngineState scope;
  nozzle::ReinforcementState& s = reinforcementState();
  s.enteredPadThickness = 0.25f;
  s.pad.working = 0.25f;
  nozzle::enteredPadCheck();
  EXPECT_FALSE(test::wasRaised(msg::kEnteredPadThin.number));
  s.pad.working = 0.375f;
  nozzle::enteredPadCheck();
  ASSERT_TRUE(test::wasRaised(msg::kEnteredPadThin.number));
  EXPECT_EQ(test::firstRaised(msg::kEnteredPadThin.number)->kind, 0);
}

TEST(WeldsAndPadTest, OuterWeldSuggestion) {
  // D_w = 2.915 - (1.0472 + 0.4807) = 1.387; sqrt(1.387/0.855) = 1.274 >= h_lim = 0.9375:
  // (1.6222 - 0.8789)/1.875 + 0.9375 = 1.334; with h_lim = 1.125: (1.6222 - 1.2656)/2.25 + 1.125
  // = 1.284.
  EXPECT_TRUE(near(std::sqrt(1.387 / 0.855), 1.2737));
  EXPECT_TRUE(near(nozzle::suggestedLegRaw(1.387, 0.855, 1.0, 0.9375), 1.3339));
  EXPECT_TRUE(near(nozzle::suggestedLegRaw(1.387, 0.855, 1.0, 1.125), 1.2835));
  // 1.2835 -> 1.3125 on 1/32 in (42/32), which stays on 1/16 in.
  EXPECT_EQ(ROUNDUP(ROUNDUP(1.2835f, 1.0f, 0.03125f), 1.0f, 0.0625f), 1.3125f);
  EXPECT_TRUE(near(nozzle::suggestedLegRaw(0.1, 0.855, 2.0, 0.9375), std::sqrt(0.1 / 1.71)));
  EXPECT_EQ(nozzle::suggestedLegRaw(-1.0, 0.855, 1.0, 0.9375), 0.0);

  Nozzle n;
  legRounding();
  exampleE2(n);
  n.largestLeg = 1.5f;
  n.run();
  // 1.334 -> 1.34375 on 1/32 in -> 1.375 on 1/16 in: note 65 once, then the pass at B counts
  // A41 = (1.375^2 - 0.4375^2)(0.855) = 1.453 and finds A_av = 1.0472 + 0.4807 + 1.453 = 2.981
  // >= 2.915; that pass makes no suggestion.
  EXPECT_EQ(test::raisedCount(msg::kNozzleOuterWeldSuggested.number), 1);
  const RaisedMessage* m = test::firstRaised(msg::kNozzleOuterWeldSuggested.number);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->kind, 4);
  EXPECT_TRUE(near(m->first, 1.375));
  const nozzle::ReinforcementState& s = reinforcementState();
  EXPECT_TRUE(near(s.minimumOuterLeg, 1.375));
  EXPECT_TRUE(near(Nozzle::word(w::kA41), 1.453));
  EXPECT_EQ(s.adequacy, nozzle::Adequacy::kAdequate);
  EXPECT_FALSE(s.suggestionRecord);
  EXPECT_EQ(s.pad.te, 0.0f);

  Nozzle off;  // the suggestion switch suppresses it; a pad is designed instead
  legRounding();
  exampleE2(off);
  off.largestLeg = 1.5f;
  off.suggestionSwitch = 1.0f;
  off.run();
  EXPECT_FALSE(test::wasRaised(msg::kNozzleOuterWeldSuggested.number));
  EXPECT_TRUE(near(reinforcementState().pad.te, 0.1875));
}

// A plate-made nozzle (product class 60) on parent 1 whose shell wall of 0.5 in caps the nozzle
// wall at 2 x 0.5 = 1.0 in. The E2 shell with tr = 0.45 in leaves the opening short at every wall.
struct PlateNozzle : Nozzle {
  PlateNozzle() {
    exampleE2(*this);
    shell(rec::kRequiredWithE2) = 0.45f;
    materials[1110].productClass = 60;
    component = 61;
    EngineState& st = engine();
    st.cmptab(Component::kFirstNozzle, Cmptab::kParentPart) = 1;
    st.cmptab(Component::kShell, Cmptab::kThickness) = 0.5f;
    st.cmptab(Component::kNozzleStatusShellSide, Cmptab::kNozzleStatusWords) = 2;  // integrally reinforced
  }
};

TEST(WeldsAndPadTest, NeckWallStepOfAPlateNozzle) {
  {  // 0.5 -> 0.5625 -> ... -> 1.0 (still at most the cap) -> 1.0625, above it: status 1, note 713.
    PlateNozzle n;
    n.run();
    EXPECT_EQ(n.nozzle(rec::kThickness), 1.0625f);
    EXPECT_EQ(n.status, 1);
    EXPECT_EQ(engine().cmptab.get(30, Cmptab::kNozzleStatusWords), 1.0f);
    ASSERT_TRUE(test::wasRaised(msg::kPlateNozzleWallAtCap.number));
    EXPECT_EQ(test::firstRaised(msg::kPlateNozzleWallAtCap.number)->kind, 4);
  }
  {  // With the Division 2 method in charge the pass ends without the note.
    // (With no external pressure an integrally reinforced opening goes straight to its weld
    // check under the Division 2 method; an external-pressure thickness keeps it on the area path.)
    PlateNozzle n;
    engine().inpval(Inpval::kNozzleDiv2Method) = 2;
    n.shell(rec::kExternalThickness) = 0.3f;
    n.run();
    EXPECT_EQ(n.status, 1);
    EXPECT_FALSE(test::wasRaised(msg::kPlateNozzleWallAtCap.number));
  }
  {  // Configuration 8 (component 0): no parent, the cap is 0 and the note comes at once.
    PlateNozzle n;
    n.component = 0;
    n.shell(rec::kRequiredWithE2) = 0.6f;  // tr above t: A1 negative makes the status 2
    n.run();
    EXPECT_EQ(n.nozzle(rec::kThickness), 0.5f);
    EXPECT_TRUE(test::wasRaised(msg::kPlateNozzleWallAtCap.number));
  }
  {  // A pipe nozzle never takes the step: it takes the next schedule, NPS 8 Sch 100 0.594 in.
    PlateNozzle n;
    n.materials[1110].productClass = 0;
    n.run();
    EXPECT_EQ(n.nozzle(rec::kThickness), 0.594f);
    EXPECT_FALSE(test::wasRaised(msg::kPlateNozzleWallAtCap.number));
  }
}

// Example E5: shell OD 121.5 in, t_s = 0.875, c = 0.125 (D = 120, t = 0.75); nozzle OD 42.5,
// tw = 0.75, cn = 0.125 (d = 41.25, tn = 0.625); S = Sn = 20,000 psi; at P = 150 psi tr =
// 150 (60)/(20,000 - 90) = 0.4520 and trn = 150 (21.25)/(20,000 + 60) = 0.1589.
void exampleE5(Nozzle& n) {
  n.shell(rec::kCorrodedInsideDiameter) = 120.0f;
  n.shell(rec::kThickness) = 0.875f;
  n.shell(rec::kOutsideDiameter) = 121.5f;
  n.shell(rec::kRequiredWithE2) = 0.4520f;
  n.nozzle(rec::kCorrodedInsideDiameter) = 41.25f;
  n.nozzle(rec::kThickness) = 0.75f;
  n.nozzle(rec::kOutsideDiameter) = 42.5f;
  n.nozzle(rec::kAllowableStress) = n.nozzle(rec::kAllowableStress2) = 20000;
  n.nozzle(rec::kRequiredWithE2) = 0.1589f;
  n.materials[1110].designStress = 20000;
  n.pressure = 150;
  n.X = 41.25f;
  n.twoThirds = 30.94f;
  EngineState& st = engine();
  st.jobctl(Jobctl::kTwoInchDimension) = 2.0f;
  st.jobctl(Jobctl::kHalfInchDimension) = 0.5f;
  st.jobctl(Jobctl::kDefaultStartThickness) = 0.5f;
}

TEST(WeldsAndPadTest, LargeOpeningOfE5) {
  Nozzle n;
  legRounding();
  exampleE5(n);
  n.te = 0.75f;
  n.Dp = 56.5f;
  n.run();
  ASSERT_TRUE(reinforcementState().largeOpening);
  // K_LOPEN's inputs: P, tn, t, te_used = min(0.75, h_lim = 1.875), the pad width each side
  // (56.5 - 42.5)/2 = 7, S_a = 20,000.
  EXPECT_EQ(Nozzle::word(w::kLoPressure), 150.0f);
  EXPECT_TRUE(near(Nozzle::word(w::kLoNozzleWall), 0.625));
  EXPECT_TRUE(near(Nozzle::word(w::kLoShellThickness), 0.75));
  EXPECT_TRUE(near(Nozzle::word(w::kLoPadThickness), 0.75));
  EXPECT_TRUE(near(Nozzle::word(w::kLoPadWidth), 7.0));
  EXPECT_EQ(Nozzle::word(w::kLoAllowable), 20000.0f);
  // Sm = 150 (1784.30)/13.292 = 20,136 > 20,000: warning 336 with Sm and S.
  const RaisedMessage* m = test::firstRaised(msg::kLargeOpeningMembrane.number);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->kind, 0);
  EXPECT_TRUE(near(m->first, 20136, 1e-3));
  EXPECT_EQ(m->second, 20000.0f);
  EXPECT_FALSE(reinforcementState().pad.grown);
}

TEST(WeldsAndPadTest, LargeOpeningGrowsADesignedPad) {
  Nozzle n;
  legRounding();
  exampleE5(n);
  n.run();
  const nozzle::PadWork& p = reinforcementState().pad;
  // The area design leaves a pad of 0.25 in that fails the membrane check; the pad then grows by
  // 1/16 in at the widest pad the limit allows (2X - OD - 2 x pad leg), within h_lim = 1.875 in,
  // and stops at the first thickness that passes: 0.8125 in, with no warning.
  ASSERT_TRUE(p.grown);
  EXPECT_EQ(p.teUsed, 0.8125f);
  EXPECT_LE(p.Dp, 2.0f * 41.25f);
  EXPECT_EQ(p.membraneFlag, 0.0f);
  EXPECT_LE(Nozzle::word(w::kLoMembraneStress), 20000.0f);
  EXPECT_FALSE(test::wasRaised(msg::kLargeOpeningMembrane.number));
  // One step thinner on the same pad the membrane check still fails.
  Real membrane = 0.0f, combined = 0.0f;
  K_LOPEN(0.0f, 0.75f, p.Dp, 121.5f, 42.5f, 0.75f, 0.625f, 150.0f, 20000.0f, 41.25f, 1.875f, 1.0f, membrane, combined,
          1.0f, 0.0f);
  EXPECT_EQ(membrane, 1.0f);
}

TEST(WeldsAndPadTest, AppendixOneSevenMessages) {
  ScopedEngineState scope;
  nozzle::ReinforcementState& s = reinforcementState();
  engine().calcwork(w::kLoCombinedStress) = 31000;
  engine().calcwork(w::kLoCombinedAllowable) = 30000;
  s.pad.combinedFlag = 1.0f;
  nozzle::largeOpeningMessages();  // without growth: 337 with Sm + Sb and 1.5 S
  const RaisedMessage* m = test::firstRaised(msg::kLargeOpeningBending.number);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->first, 31000.0f);
  EXPECT_EQ(m->second, 30000.0f);
  EXPECT_FALSE(test::wasRaised(msg::kLargeOpeningGrownPad.number));

  ScopedEngineState grown;
  reinforcementState().pad.combinedFlag = 1.0f;
  reinforcementState().pad.grown = true;
  nozzle::largeOpeningMessages();  // after growth: 712 in place of 337
  EXPECT_TRUE(test::wasRaised(msg::kLargeOpeningGrownPad.number));
  EXPECT_FALSE(test::wasRaised(msg::kLargeOpeningBending.number));

  ScopedEngineState quiet;
  reinforcementState().quiet = true;
  reinforcementState().pad.membraneFlag = 1.0f;
  nozzle::largeOpeningMessages();
  EXPECT_TRUE(test::raisedNumbers().empty());
}

}  // namespace
}  // namespace durno
