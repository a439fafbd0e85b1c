// The close-out of the area method (the result record, the last area checks, the pad thickening),
// the neck schedule step and the pressure ratings MAWP and MAP, each worked by hand on the
// example nozzles E1 (no pad) and E2 (a thinner shell with a pad).
#include <gtest/gtest.h>

#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/jobctl.hpp"
#include "message_checks.hpp"
#include "nozzle_fixture.hpp"
#include "nozzles/nozzle_results.hpp"
#include "report/message_catalogue.hpp"
#include "shells/mawp_table.hpp"

namespace durno {
namespace {

using test::near;
using test::Nozzle;
using test::legRounding;
using test::exampleE2;
namespace w = nozzle::area;

// E1 needs no pad: A = 2.915, A_av = A1 + A2 + A4 = 2.503 + 0.4807 + 0.1202 = 3.104 in².
TEST(CloseOutTest, ResultRecordOfE1) {
  for (I64 c : {I64{61}, I64{0}}) {
    Nozzle n;
    legRounding();
    n.component = c;
    n.run();
    const NozzleResultRecord& r = n.result;
    for (std::size_t k : {1, 2, 4, 5, 6, 11, 37, 47, 48}) EXPECT_EQ(r(k), 0.0f) << k;
    EXPECT_TRUE(near(r(3), 0.375));
    EXPECT_TRUE(near(r(7), 2.503));
    EXPECT_TRUE(near(r(8), 0.4807));
    EXPECT_TRUE(near(r(9), 0.1202));
    EXPECT_TRUE(near(r(10), 2.915));
    EXPECT_TRUE(near(r(28), 0.9375));  // h_lim = min(2.5 (0.6875), 2.5 (0.375)) = 0.9375
    EXPECT_TRUE(near(r(29), 7.875));
    EXPECT_TRUE(near(r(35), 7.875));
    EXPECT_TRUE(near(r(30), 0.5));
    for (std::size_t k : {33, 53, 54}) EXPECT_TRUE(near(r(k), 0.855)) << k;
    EXPECT_EQ(r(34), 1.0f);
    EXPECT_TRUE(near(r(49), 3.104));
    EXPECT_TRUE(near(r(76), 3.104));
    EXPECT_TRUE(near(r(52), 0.6875));
    EXPECT_EQ(r(55), 1.0f);
    EXPECT_TRUE(near(r(56), 7.875));
    EXPECT_TRUE(near(r(67), 7.875));
    EXPECT_TRUE(near(r(68), 0.375));
    EXPECT_TRUE(near(r(78), 1.944));  // 2/3 (2.915)
    EXPECT_TRUE(near(r(59), 0.3652));
    EXPECT_TRUE(near(r(60), 0.07513));
    // Sketch (c) has no throat requirement of its own.
    EXPECT_EQ(Nozzle::word(w::kWeldThroatRequired), 0.0f);
    EXPECT_EQ(Nozzle::word(w::kWeldOuterThroatCopy), 0.0f);
    EXPECT_EQ(engine().cmptab.get(61, Cmptab::kNozzleLimitParallelUsed), c == 61 ? 7.875f : 0.0f);
    for (const Message* m : {&msg::kNozzleAreaShortEnteredPad, &msg::kNozzleAreaShortNoGrowth, &msg::kNozzleTwoThirdsRule,
                             &msg::kNozzleOffsetPadDesigned, &msg::kNozzlePipePadStatusTwo, &msg::kNozzleNormalLimitAboveCode}) {
      EXPECT_FALSE(test::wasRaised(m->number)) << m->number;
    }
  }
}

// Rating search of E1, outside-radius form on Ro = 24.8125 in:
//   pass 1 (c = 0.125, t_a = 0.6875, tn_a = 0.375): at 300 psi tr = 300 (24.8125)/(20,000 + 120)
//   = 0.36996, A = 2.915 (0.36996/0.3652) = 2.953, A1 = 0.31754 (7.875) - 0.75 (0.31754)(0.145)
//   = 2.466, A2 = 2 (0.375 - 0.07513)(0.9375)(0.855) = 0.4807, Av = 3.067: Av - A = 0.114, up to
//   301; at 301 psi Av - A = 0.094 > 0, up to 302 and 0.094 < 0.1 ends it: MAWP = 302 psi.
//   pass 2 (no corrosion, t_a = 0.8125, tn_a = 0.5) at 360 psi: tr = 360 (24.8125)/20,144 =
//   0.4434, trn = 360 (4.3125)/17,244 = 0.09003; the step to 361 is the last: MAP = 361 psi.
TEST(CloseOutTest, RatingsOfE1) {
  Nozzle n;
  legRounding();
  n.component = 61;
  engine().jobctl(Jobctl::kComponentNumber) = static_cast<Real>(Component::kFirstNozzle);
  n.run();
  EXPECT_EQ(n.result(57), 302.0f);
  EXPECT_EQ(n.result(58), 361.0f);
  EXPECT_TRUE(near(Nozzle::word(w::kShellRequired), 0.4434));
  EXPECT_TRUE(near(Nozzle::word(w::kNozzleRequired), 0.09003));
  EXPECT_TRUE(near(n.result(59), 0.3652));
  EXPECT_TRUE(near(n.result(60), 0.07513));
  // MAWPTB row 61: 650 F design temperature, 302 psi, 70 F, 361 psi; no pad, no allowables.
  const MawpTable& t = MAWPTB();
  EXPECT_EQ(t.get(1, 61), 650.0f);
  EXPECT_EQ(t.get(3, 61), 302.0f);
  EXPECT_EQ(t.get(4, 61), 70.0f);
  EXPECT_EQ(t.get(6, 61), 361.0f);
  EXPECT_EQ(t.get(2, 61), 0.0f);
  EXPECT_EQ(t.get(5, 61), 0.0f);
}

// A "G24" note on the shell material: its ambient allowable is 20,000/0.85 = 23,529 psi in pass 2.
TEST(CloseOutTest, WeldFactorNoteRaisesTheAmbientAllowable) {
  Nozzle n;
  legRounding();
  n.materials[1109].noteClass = 1;
  n.materials[1109].notes = "G24";
  n.run();
  EXPECT_EQ(n.result(57), 302.0f);
  EXPECT_EQ(n.result(58), 414.0f);
}

// E2 with the entered pad te = 0.5 in, Dp = 16 in: A5 = (15.75 - 7.875 - 0.75)(0.5) = 3.563,
// A_av = 1.047 + 0.6410 + 0.1202 + 3.563 = 5.371 in².
TEST(CloseOutTest, ResultRecordOfE2WithAPad) {
  Nozzle n;
  legRounding();
  exampleE2(n);
  n.te = 0.5f;
  n.Dp = 16.0f;
  n.run();
  const NozzleResultRecord& r = n.result;
  EXPECT_TRUE(near(r(1), 0.375));
  EXPECT_TRUE(near(r(2), 0.375));
  EXPECT_TRUE(near(r(4), 0.5));
  EXPECT_TRUE(near(r(6), 8.625));
  EXPECT_TRUE(near(r(11), 3.563));
  EXPECT_TRUE(near(r(28), 1.25));  // min(2.5 (0.5), 2.5 (0.375) + 0.5)
  EXPECT_TRUE(near(r(45), 16.0));
  EXPECT_EQ(r(31), 1109.0f);
  EXPECT_EQ(r(32), 20000.0f);
  EXPECT_TRUE(near(r(47), 0.2625));  // sketch (h): 0.7 min(0.5, 0.375, 0.75)
  EXPECT_TRUE(near(r(48), 0.2625));
  EXPECT_TRUE(near(r(49), 5.371));
  EXPECT_TRUE(near(r(76), 5.371));
  // UG-41: 0.49 min(Sp, Sn), 0.49 min(Sp, Sv), 0.74 min(Sn, Sv), 0.7 Sn; 0.6 min(Sn, Sv).
  EXPECT_TRUE(near(r(13), 8379));
  EXPECT_TRUE(near(r(14), 9800));
  EXPECT_TRUE(near(r(15), 12654));
  EXPECT_TRUE(near(r(16), 11970));
  EXPECT_TRUE(near(r(71), 10260));
  const double forces[] = {42549, 58141, 85676, 90874, 149015, 128225, 176550};
  for (std::size_t k = 17; k <= 23; ++k) EXPECT_TRUE(near(r(k), forces[k - 17])) << k;
  EXPECT_TRUE(near(r(77), 85676));
  EXPECT_TRUE(near(r(24), 39093));
  EXPECT_TRUE(near(r(25), 71250));  // A5 Sp = 3.5625 (20,000)
  EXPECT_FALSE(test::wasRaised(msg::kNozzleAreaShortEnteredPad.number));
  // Pass 1 leaves when A1 <= 0: the corroded shell of 0.5 in needs 410 (24.625)/(20,000 + 164) =
  // 0.5007 in at 410 psi.
  EXPECT_EQ(r(57), 410.0f);
  EXPECT_EQ(r(58), 483.0f);
}

// E2 with a pad of te = 0.25 in, Dp = 10 in: A5 = (10 - 8.625)(0.25) = 0.3438, A_av = 2.088 <
// 2.915: warning 85; the ratings are the pressures the search reaches, below the design pressure.
TEST(CloseOutTest, EnteredPadTooSmall) {
  Nozzle n;
  legRounding();
  exampleE2(n);
  n.te = 0.25f;
  n.Dp = 10.0f;
  n.run();
  ASSERT_TRUE(test::wasRaised(msg::kNozzleAreaShortEnteredPad.number));
  const auto* m = test::firstRaised(msg::kNozzleAreaShortEnteredPad.number);
  EXPECT_EQ(m->kind, 0);
  EXPECT_TRUE(near(m->first, 2.088));
  EXPECT_TRUE(near(m->second, 2.915));
  EXPECT_EQ(n.result(57), 260.0f);
  EXPECT_EQ(n.result(58), 315.0f);
}

TEST(CloseOutTest, PadThickenedToItsLimitWarns) {
  // Only te = 0.125 in entered: the designed pad of 19.0 in counts as 15.5 in, A5 = 0.8594 and
  // A_av = 2.480 < 2.915; an entered thickness cannot grow: warning 87 without values.
  Nozzle n;
  legRounding();
  exampleE2(n);
  n.te = 0.125f;
  n.run();
  EXPECT_TRUE(near(n.result(11), 0.8594));
  EXPECT_TRUE(near(n.result(49), 2.480));
  ASSERT_TRUE(test::wasRaised(msg::kNozzleAreaShortNoGrowth.number));
  EXPECT_FALSE(test::wasRaised(msg::kNozzleAreaShortEnteredPad.number));
}

// Shell types the search does not rate, and the notes of the last checks.
TEST(CloseOutTest, NoRatingForOtherPartTypes) {
  for (Real type : {1.0f, 8.0f}) {
    Nozzle n;
    n.shell(rec::kPartType) = type;
    n.component = 61;
    engine().jobctl(Jobctl::kComponentNumber) = static_cast<Real>(Component::kFirstNozzle);
    n.run();
    EXPECT_EQ(n.result(57), 0.0f) << type;
    EXPECT_EQ(n.result(58), 0.0f) << type;
    EXPECT_EQ(MAWPTB().get(3, 61), 0.0f) << type;
  }
}

// An entered first limit normal to the wall of 1.5 in exceeds h_lim = 0.9375 in: warning 169.
TEST(CloseOutTest, EnteredNormalLimitAboveTheCodeLimit) {
  Nozzle n;
  legRounding();
  n.firstNormal = 1.5f;
  n.run();
  ASSERT_TRUE(test::wasRaised(msg::kNozzleNormalLimitAboveCode.number));
  const auto* m = test::firstRaised(msg::kNozzleNormalLimitAboveCode.number);
  EXPECT_EQ(m->kind, 0);
  EXPECT_TRUE(near(m->first, 1.5));
  EXPECT_TRUE(near(m->second, 0.9375));
  EXPECT_EQ(Nozzle::word(w::kNormalLimitFromTable), 0.0f);
}

// The neck schedule step of an NPS 8 pipe nozzle (component 61): the required wall is the wall +
// 0.01 in, so 0.5 in asks 0.51 in and takes Sch 100, 0.594 in; d = 8.625 - 2 (0.594) + 2 (0.125)
// = 7.687 in. The walls then go 0.719, 0.812, 0.875 (XXS), 0.906 (Sch 160) and none is left.
TEST(CloseOutTest, NeckScheduleStep) {
  Nozzle n;
  legRounding();
  n.component = 61;
  n.run();
  nozzle::ReinforcementState& s = nozzle::reinforcementState();
  s.pad.te = 0.5f;
  nozzle::ReinforcementCall a = n.call();
  EXPECT_EQ(nozzle::scheduleStep(a), nozzle::Stage::kNeck);
  EXPECT_EQ(n.nozzle(rec::kThickness), 0.594f);
  EXPECT_TRUE(near(n.nozzle(rec::kCorrodedInsideDiameter), 7.687));
  EXPECT_TRUE(near(Nozzle::word(w::kOpeningCopy), 7.687));
  EXPECT_TRUE(near(n.X, 7.687));
  EXPECT_EQ(engine().cmptab.get(61, Cmptab::kNozzleScheduleWall), 0.594f);
  EXPECT_EQ(s.pad.te, 0.0f);
  for (Real wall : {0.719f, 0.812f, 0.875f, 0.906f}) {
    EXPECT_EQ(nozzle::scheduleStep(a), nozzle::Stage::kNeck);
    EXPECT_EQ(n.nozzle(rec::kThickness), wall);
  }
  EXPECT_EQ(nozzle::scheduleStep(a), nozzle::Stage::kPassEnd);
  EXPECT_TRUE(s.noSchedule);
  EXPECT_EQ(n.nozzle(rec::kThickness), 0.906f);
  EXPECT_FALSE(test::wasRaised(msg::kNoScheduleFits.number));

  // Sketch (k): d = Dn + the dimension step + 2 cn = 8.625 + 0.125 + 0.25 = 9.0 whatever the wall.
  n.nozzle(rec::kThickness) = 0.5f;
  n.X = 10.0f;
  s.sketch.assign("(k)");
  EXPECT_EQ(nozzle::scheduleStep(a), nozzle::Stage::kNeck);
  EXPECT_TRUE(near(Nozzle::word(w::kOpeningCopy), 9.0));
  EXPECT_TRUE(near(n.X, 9.0));

  // An integral nozzle (attachment status 2) with no thicker schedule left goes back to the
  // UG-41 check of its welds without a pad before the pass ends: the fillet stress is
  // 0.49 min(Sn, Sv) = 0.49 (17,100) = 8,379 psi.
  s.sketch.assign("");
  n.nozzle(rec::kThickness) = 0.906f;
  s.pad.ug41 = nozzle::WeldStrength{};
  a.attachmentStatus = 2;
  EXPECT_EQ(nozzle::scheduleStep(a), nozzle::Stage::kPassEnd);
  EXPECT_TRUE(near(s.pad.ug41.filletStress, 8379.0));
  a.attachmentStatus = 0;

  // A check-only nozzle, plate or pipe, keeps its wall and the pass ends.
  s.nozzleClass = 51.0f;
  engine().cmptab(Component::kFirstNozzle, Cmptab::kNozzleCheckOnly) = 1.0f;
  n.nozzle(rec::kThickness) = 0.5f;
  EXPECT_EQ(nozzle::scheduleStep(a), nozzle::Stage::kPassEnd);
  EXPECT_EQ(n.nozzle(rec::kThickness), 0.5f);
}

// An inward projection of 1.5 in gives an inner weld leg of 0.25 in (the weld test); the inner
// weld size is 0.25 + 1.41421 (0.125) = 0.4268 in, and record word 74 takes it where the
// off-centre external-pressure area is not positive.
TEST(CloseOutTest, InnerWeldSize) {
  Nozzle n;
  legRounding();
  n.inward = 1.5f;
  n.run();
  EXPECT_TRUE(near(Nozzle::word(w::kInnerWeldSize), 0.4268));
  EXPECT_TRUE(near(n.result(74), 0.4268));
}

// With the Division 2 check run, MAWP is at least its Pmax (word 466).
TEST(CloseOutTest, MawpAtLeastTheDivisionTwoPmax) {
  Nozzle n;
  legRounding();
  engine().calcwork(w::kDiv2Pmax) = 350.0f;
  n.run();
  EXPECT_EQ(n.result(57), 350.0f);
  EXPECT_EQ(n.result(58), 361.0f);
}

// E1 in SI units: 1219.2 mm ID (1225.55 corroded), 20.64 mm shell, c = 3.175 mm, 219.1 by 12.7 mm
// nozzle (d = 200.05 mm), 2.068 MPa, S = 137.9 and Sn = 117.9 MPa. tr = 2.068 (612.775)/(137.9
// - 1.241) = 9.273 mm, trn = 2.068 (109.55)/(117.9 + 0.827) = 1.908 mm. The areas are 645.16
// times the US ones: A = 1,881 mm², A_av = 2,003 mm².
TEST(CloseOutTest, RatingsOfE1InSiUnits) {
  Nozzle n;
  EngineState& st = engine();
  st.jobctl(Jobctl::kUnitSystem) = 2;
  st.jobctl(Jobctl::kFactorUnitSystem) = 2;
  st.jobctl(Jobctl::kLengthFactor) = 25.4f;
  st.jobctl(Jobctl::kThicknessIncrement) = 1.5875f;
  st.jobctl(Jobctl::kDimensionIncrement) = 3.175f;
  st.jobctl(Jobctl::kLabelWeldLegStep) = 0.0625f;  // in, times the standard length factor
  st.jobctl(Jobctl::kStandardLengthFactor) = 25.4f;
  st.jobctl(Jobctl::kFineIncrement) = 0.79375f;
  n.materials[1109].designStress = 137.9f;
  n.materials[1110].designStress = 117.9f;
  n.shell(rec::kCorrodedInsideDiameter) = 1225.55f;
  n.shell(rec::kThickness) = 20.64f;
  n.shell(rec::kOutsideDiameter) = 1260.48f;
  n.shell(rec::kAllowableStress) = n.shell(rec::kAllowableStress2) = 137.9f;
  n.shell(rec::kRequiredWithE2) = 9.273f;
  n.shell(rec::kCorrosionAllowance) = 3.175f;
  n.nozzle(rec::kCorrodedInsideDiameter) = 200.05f;
  n.nozzle(rec::kThickness) = 12.7f;
  n.nozzle(rec::kOutsideDiameter) = 219.1f;
  n.nozzle(rec::kAllowableStress) = n.nozzle(rec::kAllowableStress2) = 117.9f;
  n.nozzle(rec::kRequiredWithE2) = 1.908f;
  n.nozzle(rec::kCorrosionAllowance) = 3.175f;
  n.pressure = 2.068f;
  n.temperature = 343.3f;
  n.X = 200.05f;
  n.twoThirds = 150.0f;
  n.run();
  EXPECT_TRUE(near(n.result(10), 1881.0, 2e-3));
  EXPECT_TRUE(near(n.result(76), 2003.0, 2e-3));
  EXPECT_TRUE(near(n.result(3), 9.525));
  EXPECT_TRUE(near(n.result(57), 2.103, 5e-4));
  // MAP: the search ends at 2.510 MPa, where the area difference is about one 5 mm² tolerance.
  EXPECT_TRUE(near(n.result(58), 2.510, 5e-4));
}

// The two-thirds rule of a large opening, the note on an offset nozzle's pad and the note on a
// pipe nozzle of status 2 with a pad, each on the finished E1 with the state set for the case.
TEST(CloseOutTest, LastChecksOfTheCloseOut) {
  {
    Nozzle n;
    legRounding();
    n.run();
    nozzle::ReinforcementState& s = nozzle::reinforcementState();
    s.largeOpening = true;
    s.requiredTwoThirds = 10.0f;
    engine().calcwork(w::kExtTwoThirdsRequired) = 10.0f;
    nozzle::ReinforcementCall a = n.call();
    auto raisedBy = [&a] {
      const int before = test::raisedCount(msg::kNozzleTwoThirdsRule.number);
      nozzle::closeOut(a);
      return test::raisedCount(msg::kNozzleTwoThirdsRule.number) - before;
    };
    EXPECT_EQ(raisedBy(), 2);
    // Quiet (the Division 2 method selected): only the external-pressure rule is reported.
    s.quiet = true;
    EXPECT_EQ(raisedBy(), 1);
    // An exempt opening raises none of them.
    s.quiet = false;
    s.exempt = true;
    EXPECT_EQ(raisedBy(), 0);
  }
  {  // External pressure short in the longitudinal plane: 87 without the pad entered, 85 with
     // both pad dimensions entered (available, required), nothing under the Division 2 method.
    Nozzle n;
    legRounding();
    n.run();
    nozzle::ReinforcementState& s = nozzle::reinforcementState();
    s.requiredExternal = 50.0f;
    nozzle::ReinforcementCall a = n.call();
    const int before87 = test::raisedCount(msg::kNozzleAreaShortNoGrowth.number);
    nozzle::closeOut(a);
    EXPECT_EQ(test::raisedCount(msg::kNozzleAreaShortNoGrowth.number), before87 + 1);
    s.padThicknessEntered = s.padDiameterEntered = true;
    const int before85 = test::raisedCount(msg::kNozzleAreaShortEnteredPad.number);
    nozzle::closeOut(a);
    const auto all85 = test::raisedOf(msg::kNozzleAreaShortEnteredPad.number);
    ASSERT_EQ(static_cast<int>(all85.size()), before85 + 1);
    EXPECT_TRUE(near(all85.back().second, 50.0));
    EXPECT_TRUE(near(all85.back().first, n.result(66)));
    s.padThicknessEntered = s.padDiameterEntered = false;
    s.div2Selection = 2;
    s.quiet = true;
    nozzle::closeOut(a);
    EXPECT_EQ(test::raisedCount(msg::kNozzleAreaShortNoGrowth.number), before87 + 1);
  }
  {
    Nozzle n;
    legRounding();
    n.run();
    nozzle::ReinforcementState& s = nozzle::reinforcementState();
    s.pad.te = 0.25f;
    n.offset = 6.0f;
    nozzle::ReinforcementCall a = n.call();
    nozzle::closeOut(a);
    ASSERT_TRUE(test::wasRaised(msg::kNozzleOffsetPadDesigned.number));
    EXPECT_EQ(test::firstRaised(msg::kNozzleOffsetPadDesigned.number)->kind, 4);
  }
  {
    Nozzle n;
    legRounding();
    n.run();
    nozzle::reinforcementState().pad.A5 = 1.0f;
    n.status = 2;
    nozzle::ReinforcementCall a = n.call();
    nozzle::closingMessages(a);
    ASSERT_TRUE(test::wasRaised(msg::kNozzlePipePadStatusTwo.number));
    EXPECT_EQ(test::firstRaised(msg::kNozzlePipePadStatusTwo.number)->kind, 4);
  }
}

// A large area surplus: E1 in a shell of t_s = 4 in (OD 56 in, t_a = 3.875 in). At 1,300 psi tr =
// 1300 (28)/20,520 = 1.774 in, A = 2.915 (1.774/0.3652) = 14.16, A1 = 2.101 (7.875) - 0.75 (2.101)
// (0.145) = 16.32, Av = 16.53 in² > A: pass 1 steps 1 psi at a time from 300 psi to its bound of
// 1000 steps, 1,300 psi, and writes a trace line.
TEST(CloseOutTest, RatingSearchStopsAtItsBound) {
  Nozzle n;
  legRounding();
  n.shell(rec::kThickness) = 4.0f;
  n.shell(rec::kOutsideDiameter) = 56.0f;
  n.run();
  EXPECT_EQ(n.result(57), 1300.0f);
  EXPECT_TRUE(test::traceHas("pressure rating search reached its bound of 1000 steps"));
}

}  // namespace
}  // namespace durno
