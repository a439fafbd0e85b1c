// The backing ring of the inside floating head: the bolt-hole edge distance and the report
// copy of the flange words, the split ring of configuration 5 sized as a loose ring flange
// (t = n_r sqrt(f_s M Y / (B S)), Y of Appendix 2), its rigidity loop (Appendix 2-14 for loose
// flanges, J = 109.4 M / (E t^3 ln K KL)) and the ring by bending and shear of the end block.
// The worked job is that of the flange design: D_ts 31.5, C 34.0, A 36.25 (A_c 36.0), bore 29.75,
// allowances 0.125, W 302 728.1, W_g 260 120.1, b 0.25, m 3, P 300, P_s 100, S_ro 17 500,
// S_ra = S_fa 20 000, E 28.3e6 (SA-516 70 at 300 F), one split ring.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "fh_test_job.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/trace.hpp"

namespace durno {
namespace {

using namespace test_fh;

Real fc(std::size_t k) { return fhcovres()(k); }

// Ring case 1 (36.0 / 30.0): K = 1.2, Y = (1/0.2)(0.66845 + 5.7169 x 1.44 x 0.079181 / 0.44) =
// 10.7496; G_r = (31.5 + 30)/2 = 30.75; HP = 0.25 x 6.2832 x 3 x 30.75 x 300 = 43 471.9,
// H = 30.75^2 x 0.7854 x 300 = 222 793.4, Wm1 = 266 265.3; HD = 900 x 235.62 = 212 058,
// HT = 10 735.4; hD = (34 - 30)/2 = 2.0, hG = hT = (34 - 30.75)/2 = 1.625.
//  M1 = 302 728.1 x 1.625 = 491 933.2, t1 = sqrt(2 M1 Y / (30 x 20 000)) = 4.1984 -> 4.25
//  M2 = 424 116 + 17 444.9 + 70 641.9 = 512 202.9, t2 = sqrt(2 M2 Y / (30 x 17 500)) = 4.5799 -> 4.625
//  M3 = (900 x 0.7854 x 100)(2.0 - 1.625) = 26 507.2, t3 = 1.0419 -> 1.0625
//  M4 = 260 120.1 x 1.625 = 422 695.2, t4 = 3.8918 -> 3.9375
// Case 2 (36.25 / 29.75): K 1.21849, Y 9.93783, t_r = 4.5625, so case 1 governs.
// f_s M_r / B = 2 x 512 202.9 / 30 = 34 146.9; P_ar = 17 500 x 4.625^2 x 300 / (10.7496 x 34 146.9)
// = 305.94.
TEST(BackingRing, WorkedJobRing) {
  Job job;
  job.st.cmptab(Component::kFloatingTubesheet, Cmptab::kMaterial) = 1109;  // the floating tubesheet: S2 = 20 000
  job.run();
  // Edge distance (36.25 - 34)/2 = 1.125, FHEDGE (36.0 - 34)/2 = 1.0, both above E = 0.9375.
  EXPECT_FLOAT_EQ(job.cw(W::kEdgeDistance), 1.125f);
  EXPECT_FLOAT_EQ(fc(fhcov::kEdgeDistance), 1.0f);
  EXPECT_TRUE(job.messages(752).empty());
  // The flange's words before the ring: hG = (34 - 31)/2 = 1.5 in word 119, now in 199.
  EXPECT_FLOAT_EQ(job.flange(W::kGasketArm), 1.5f);

  EXPECT_FLOAT_EQ(fc(fhcov::kRingSplitFactor), 2.0f);
  EXPECT_FLOAT_EQ(job.cw(W::kRingInsideCorroded), 30.0f);
  EXPECT_FLOAT_EQ(job.cw(W::kRingInsideNew), 29.75f);
  EXPECT_FLOAT_EQ(job.cw(W::kFlangeOutsideCorroded), 36.0f);
  EXPECT_FLOAT_EQ(fc(fhcov::kRingInsideCorroded), 30.0f);
  EXPECT_FLOAT_EQ(fc(fhcov::kRingCase), 1.0f);
  EXPECT_FLOAT_EQ(fc(fhcov::kRingCaseOutside), 36.0f);
  EXPECT_FLOAT_EQ(fc(fhcov::kRingCaseInside), 30.0f);
  EXPECT_FLOAT_EQ(job.cw(W::kRingCaseOutside), 36.0f);
  EXPECT_FLOAT_EQ(job.cw(W::kRingCaseInside), 30.0f);
  EXPECT_TRUE(near(job.cw(W::kRingRatioK), 1.2));
  EXPECT_TRUE(near(job.cw(W::kRingFactorY), 10.7496));
  EXPECT_FLOAT_EQ(job.cw(W::kRingReactionDiameter), 30.75f);
  EXPECT_TRUE(near(job.cw(W::kRingOperatingLoad), 266265.3));
  EXPECT_TRUE(near(job.cw(W::kRingBoreForce), 212058.0));
  EXPECT_TRUE(near(job.cw(W::kRingDifferenceForce), 10735.4, 1e-3));
  EXPECT_TRUE(near(job.cw(W::kRingGasketForce), 43471.9));
  EXPECT_FLOAT_EQ(job.cw(W::kRingBoreArm), 2.0f);
  EXPECT_FLOAT_EQ(job.cw(W::kRingGasketArm), 1.625f);
  EXPECT_TRUE(near(job.cw(W::kRingSeatingMoment), 491933.2));
  EXPECT_FLOAT_EQ(job.cw(W::kRingSeatingThickness), 4.25f);
  EXPECT_TRUE(near(job.cw(W::kRingOperatingMoment), 512202.9));
  EXPECT_FLOAT_EQ(job.cw(W::kRingOperatingThickness), 4.625f);
  EXPECT_TRUE(near(job.cw(W::kRingShellMoment), 26507.2));
  EXPECT_FLOAT_EQ(job.cw(W::kRingShellThickness), 1.0625f);
  EXPECT_TRUE(near(job.cw(W::kRingSeatingMoment2), 422695.2));
  EXPECT_FLOAT_EQ(job.cw(W::kRingSeatingThickness2), 3.9375f);
  EXPECT_TRUE(near(job.cw(W::kRingMoment), 512202.9));
  EXPECT_TRUE(near(job.cw(W::kRingMomentPerBore), 34146.86));
  EXPECT_FLOAT_EQ(job.cw(W::kRingThickness), 4.625f);
  EXPECT_FLOAT_EQ(job.cw(W::kRingThicknessReport), 4.625f);
  EXPECT_FLOAT_EQ(job.st.cmptab(Component::kBackingRing, Cmptab::kFhRingThickness), 4.625f);
  EXPECT_TRUE(near(job.cw(W::kAllowablePressure), 305.94));  // above FHRGMAWP 294.26
  EXPECT_TRUE(near(fc(fhcov::kRingBoltLoad), 302728.1));     // max(266 265, 302 728, 260 120)

  // FHRING: B 30, A 36, h = 2, f = 2 (type 1), S 17 500, Ss = 14 000.
  //  t_b = sqrt(2 x 302 728.1 x 2 x 10.7496 / (30 x 17 500)) = 4.97935 (rounded 5.0)
  //  t_s = 302 728.1 / (pi x 31.5 x 14 000) = 0.218508 -> 0.25, at least 1.0
  //  t_sc = 0.218508 x 17 500 / 20 000 = 0.191195 -> 0.25, at least 1.0
  //  W_a = 30 x 17 500 x 4.625^2 / (2 x 2 x 10.7496) = 261 174.4;
  //  FHRGMAWP = 261 174.4 / (pi/4 30.75^2 + 2 x 0.25 x pi x 30.75 x 3) = 294.26.
  EXPECT_FLOAT_EQ(fc(fhcov::kRingInsideUsed), 30.0f);
  EXPECT_FLOAT_EQ(fc(fhcov::kRingOutsideUsed), 36.0f);
  EXPECT_TRUE(near(fc(fhcov::kRingFactorY), 10.7496));
  EXPECT_FLOAT_EQ(fc(fhcov::kRingArm), 2.0f);
  EXPECT_FLOAT_EQ(fc(fhcov::kRingMomentFactor), 2.0f);
  EXPECT_FLOAT_EQ(fc(fhcov::kRingShearStress), 14000);
  EXPECT_TRUE(near(fc(fhcov::kRingBendingThickness), 4.97935));
  EXPECT_TRUE(near(fc(fhcov::kRingBendingThickness2), 4.97935));
  EXPECT_TRUE(near(fc(fhcov::kRingShearThickness), 0.218508));
  EXPECT_FLOAT_EQ(fc(fhcov::kRingShearRounded), 0.25f);
  EXPECT_FLOAT_EQ(fc(fhcov::kRingShearGoverning), 1.0f);
  EXPECT_FLOAT_EQ(fc(fhcov::kRingShearMaterialStress), 20000);
  EXPECT_TRUE(near(fc(fhcov::kRingStressRatio), 0.875));
  EXPECT_TRUE(near(fc(fhcov::kRingShearScaled), 0.191195));
  EXPECT_FLOAT_EQ(fc(fhcov::kRingScaledGoverning), 1.0f);
  EXPECT_FLOAT_EQ(fc(fhcov::kRingMinimum), 1.0f);
  EXPECT_FLOAT_EQ(fc(fhcov::kRingMinimum2), 1.0f);
  EXPECT_TRUE(near(fc(fhcov::kRingMawp), 294.26));

  // The rigidity of FHRING's call overwrites slot 2: from 5.0, J = 109.4 x 2 x 512 202.9 /
  // (28.3e6 x 125 x 0.182322 x 0.2) = 0.8688, no raise. The first call had raised 4.625 to
  // 4.8125 and set ZTKS; this one adopts 5.0 and sets it again.
  const LooseFlangeRigidityRecord& r = lfrigres();
  EXPECT_TRUE(near(r.RJK[1], 1.2));
  EXPECT_FLOAT_EQ(r.RJKL[1], 0.2f);
  EXPECT_TRUE(near(r.RJE[1], 28.3e6));
  EXPECT_TRUE(near(r.RJJ[1], 0.86881));
  EXPECT_FLOAT_EQ(r.RJTHK[1], 5.0f);
  EXPECT_FLOAT_EQ(r.RJTRAISE[1], 0.0f);
  EXPECT_FLOAT_EQ(r.RJMFAC[1], 2.0f);
  EXPECT_TRUE(near(r.RJMOM[1], 512202.9));
  EXPECT_FLOAT_EQ(r.RJBSPC[1], 2.0625f);
  EXPECT_FLOAT_EQ(r.RJTCA[1], 5.0f);
  EXPECT_EQ(r.RJMETH[1], 1);
  EXPECT_FLOAT_EQ(r.RJTUSER[1], 0.0f);
  EXPECT_EQ(r.RJJ[0], 0.0f);  // slot 1 untouched
  EXPECT_FLOAT_EQ(job.st.cmptab(Component::kBackingRing, Cmptab::kFhRingEnteredThickness), 5.0f);
  EXPECT_TRUE(job.allFinite());
}

TEST(BackingRing, EdgeDistanceBelowTheTable) {
  // A = 35.75: (35.75 - 34)/2 = 0.875 below E = 0.9375 of the 7/8 in bolt; FHEDGE =
  // (35.5 - 34)/2 = 0.75.
  Job job;
  job.set(R::kFlangeOutsideDiameter, 35.75f);
  job.run();
  EXPECT_FLOAT_EQ(job.cw(W::kEdgeDistance), 0.875f);
  const std::vector<RaisedMessage> m = job.messages(752);
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].kind, 0);
  EXPECT_FLOAT_EQ(m[0].first, 0.75f);
  EXPECT_FLOAT_EQ(m[0].second, 0.9375f);
  EXPECT_EQ(job.messages(220).size(), 1u);
}

TEST(BackingRing, RingVariants) {
  // A pair of split rings: f_s 0.75 and n_r 2, case 1 t2 = 2 sqrt(0.75 x 512 202.9 x 10.7496 /
  // (30 x 17 500)) = 5.6092 -> 5.625 (case 2: 5.5625).
  {
    Job job;
    job.set(R::kRingKind, 2);
    job.run();
    EXPECT_FLOAT_EQ(fc(fhcov::kRingSplitFactor), 0.75f);
    EXPECT_FLOAT_EQ(job.cw(W::kRingSplitCopy), 0.75f);
    EXPECT_FLOAT_EQ(job.cw(W::kRingOperatingThickness), 5.625f);  // 2 x 2.8046 rounded
    EXPECT_FLOAT_EQ(job.cw(W::kRingSeatingThickness), 5.1875f);   // 2 x 2.5710
    EXPECT_FLOAT_EQ(job.cw(W::kRingShellThickness), 1.3125f);     // 2 x 0.6380
    EXPECT_FLOAT_EQ(job.cw(W::kRingSeatingThickness2), 4.8125f);  // 2 x 2.3832
    EXPECT_FLOAT_EQ(job.cw(W::kRingThickness), 5.625f);
    EXPECT_FLOAT_EQ(fc(fhcov::kRingCase), 1.0f);
  }
  // A negative shell-side pressure: M3 = -26 507.2, its thickness from the magnitude, 1.0625.
  {
    Job job;
    job.set(R::kShellSidePressure, -100);
    job.run();
    EXPECT_TRUE(near(job.cw(W::kRingShellMoment), -26507.2));
    EXPECT_FLOAT_EQ(job.cw(W::kRingShellThickness), 1.0625f);
    EXPECT_TRUE(job.allFinite());
  }
  // Configuration 9: the edge check and the copy only.
  {
    Job job;
    job.designed();
    job.set(R::kConfigCode, 9);
    job.st.inpval(Inpval::kCorrosionAllowanceTubeSide) = 0.125f;
    job.run();
    for (std::size_t k : {W::kRingThickness, W::kAllowablePressure, W::kRingThicknessReport, W::kRingMoment})
      EXPECT_EQ(job.cw(k), 0.0f) << k;
    for (std::size_t k : {fhcov::kRingBoltLoad, fhcov::kRingCaseOutside, fhcov::kRingCaseInside, fhcov::kRingMawp,
                          fhcov::kRingBendingThickness, fhcov::kRingCase, fhcov::kRingInsideUsed})
      EXPECT_EQ(fc(k), 0.0f) << k;
    EXPECT_EQ(lfrigres().RJTHK[1], 0.0f);
    EXPECT_GT(job.cw(W::kEdgeDistance), 0.0f);
    // The copy holds words 101-180 as the flange design left them; the dish-only flange's
    // shell-side, radial-load and case words are written over them once the design is final.
    const std::set<std::size_t> reportWords = {
        W::kShellEndForce,      W::kShellBoreForce, W::kShellDifferenceForce, W::kShellMoment,
        W::kShellFactorF,       W::kIndexOperating, W::kIndexShell,           W::kIndexSeating,
        W::kRadialForce,        W::kRadialMoment,   W::kShellRadialForce,     W::kShellRadialMoment,
        W::kSeatingMoment2,     W::kIndexSeating2,  W::kThicknessSeating2,    W::kReportedOffset};
    for (std::size_t k = W::kFlangeWordsFirst; k < W::kFlangeWordsFirst + W::kFlangeWordsCount; ++k)
      if (reportWords.count(k) == 0) {
        EXPECT_EQ(job.cw(k), job.flange(k)) << k;
      }
    EXPECT_FLOAT_EQ(job.cw(W::kShellEndForce), job.flange(W::kEndForce) / 3.0f);  // P_s / P = 1/3, same G
    EXPECT_TRUE(job.allFinite());
  }
}

// FHRING alone, from the hand-over of the worked job.
struct RingJob : Job {
  RingJob() {
    FloatingHeadCoverRecord& f = fhcovres();
    f(fhcov::kRingBoltLoad) = 302728.1f;
    f(fhcov::kRingCaseOutside) = 36.0f;
    f(fhcov::kRingCaseInside) = 30.0f;
    f(fhcov::kBoltCircle) = 34.0f;
    f(fhcov::kTubesheetOutside) = 31.5f;
    f(fhcov::kRingStress) = 17500;
    f(fhcov::kType) = 1;
    f(fhcov::kRingInside34) = 31.625f;
    f(fhcov::kRingInnerAllowance) = 0.125f;
    f(fhcov::kRingGasketDiameter) = 30.75f;
    f(fhcov::kRingGasketWidth) = 0.25f;
    f(fhcov::kRingGasketFactor) = 3.0f;
    st.cmptab(Component::kFloatingTubesheet, Cmptab::kMaterial) = 1109;
  }
  void ring(Real t = 4.625f) {
    Real K = 0, out = 0;
    FHRING(t, 1109, 300, K, 2.0f, 512202.9f, out, 0.0f, 2.0625f, 0.0f);
  }
};

TEST(BackingRing, SplitRingVariants) {
  // Type 3 (or 4): B = FHRGB34 = 31.625 even with item 3436 entered, f = 1.0; K = 36/31.625 =
  // 1.13834, Y 15.0184, h = (34 - 31.625)/2 = 1.1875, t_b = sqrt(302 728.1 x 1.1875 x 15.0184 /
  // (31.625 x 17 500)) = 3.12335.
  {
    RingJob job;
    fhcovres()(fhcov::kType) = 3;
    job.st.inpval(Inpval::kFhRingInsideDiameter) = 29.0f;
    job.ring();
    EXPECT_FLOAT_EQ(fc(fhcov::kRingInsideUsed), 31.625f);
    EXPECT_FLOAT_EQ(fc(fhcov::kRingMomentFactor), 1.0f);
    EXPECT_TRUE(near(fc(fhcov::kRingFactorY), 15.0184));
    EXPECT_TRUE(near(fc(fhcov::kRingBendingThickness), 3.12335));
  }
  // Type 2 with item 3436 = 29.5: B = 29.5 + 2 x 0.125 = 29.75, f = 2.0.
  {
    RingJob job;
    fhcovres()(fhcov::kType) = 2;
    job.st.inpval(Inpval::kFhRingInsideDiameter) = 29.5f;
    job.ring();
    EXPECT_FLOAT_EQ(fc(fhcov::kRingInsideUsed), 29.75f);
    EXPECT_FLOAT_EQ(fc(fhcov::kRingMomentFactor), 2.0f);
  }
  // Type 5: minimums of 0.5 in; the shear 0.25 and the scaled 0.25 stay below them.
  {
    RingJob job;
    fhcovres()(fhcov::kType) = 5;
    job.ring();
    EXPECT_FLOAT_EQ(fc(fhcov::kRingMinimum), 0.5f);
    EXPECT_FLOAT_EQ(fc(fhcov::kRingShearGoverning), 0.5f);
    EXPECT_FLOAT_EQ(fc(fhcov::kRingScaledGoverning), 0.5f);
  }
  // A shear thickness equal to the minimum: W = 0.49 x pi x 31.5 x 14 000 = 678 867 gives
  // t_s = 0.49, rounded 0.5, the type-5 minimum: it stays 0.5; just above it (W for 0.51) the
  // rounded 0.5625 governs.
  for (const auto& [w, expected] : {std::pair{678867.0f, 0.5f}, std::pair{706576.0f, 0.5625f}}) {
    RingJob job;
    fhcovres()(fhcov::kType) = 5;
    fhcovres()(fhcov::kRingBoltLoad) = w;
    job.ring();
    EXPECT_FLOAT_EQ(fc(fhcov::kRingShearGoverning), expected) << w;
  }
  // No allowable of the second material and no item 144: ratio 1; item 144 replaces S2.
  {
    RingJob job;
    job.st.cmptab(Component::kFloatingTubesheet, Cmptab::kMaterial) = 0;
    job.ring();
    EXPECT_FLOAT_EQ(fc(fhcov::kRingStressRatio), 1.0f);
    EXPECT_TRUE(near(fc(fhcov::kRingShearScaled), 0.218508));
    RingJob entered;
    entered.st.inpval(Inpval::kFhShearMaterialStress) = 14000;
    entered.ring();
    EXPECT_FLOAT_EQ(fc(fhcov::kRingShearMaterialStress), 14000);
    EXPECT_TRUE(near(fc(fhcov::kRingStressRatio), 1.25));
  }
  // h = 0 (bolt circle on the bore): W_a = 1e35, FHRGMAWP = 1e35 / 887.55 = 1.1267e32.
  {
    RingJob job;
    fhcovres()(fhcov::kBoltCircle) = 30.0f;
    job.ring();
    EXPECT_TRUE(near(fc(fhcov::kRingMawp), 1.1267e32, 1e-3));
  }
  // No ring width (A = B), no bore or no stress: every thickness and the pressure are 0.
  for (std::size_t word : {fhcov::kRingCaseOutside, fhcov::kRingCaseInside, fhcov::kRingStress}) {
    RingJob job;
    fhcovres()(word) = word == fhcov::kRingCaseOutside ? 30.0f : 0.0f;
    job.ring();
    EXPECT_EQ(fc(fhcov::kRingBendingThickness), 0.0f) << word;
    EXPECT_EQ(fc(fhcov::kRingMawp), 0.0f) << word;
    if (word != fhcov::kRingStress) {
      EXPECT_EQ(fc(fhcov::kRingFactorY), 0.0f) << word;
    }
    EXPECT_TRUE(job.allFinite()) << word;
    EXPECT_TRUE(std::isfinite(lfrigres().RJJ[1])) << word;
  }
}

// FHRIGJ alone with the ring of the worked job: M = 2 x 512 202.9 = 1 024 405.8, K 1.2,
// ln K 0.182322, KL 0.2, E 28.3e6. J(t) = 1.12071e8 / (28.3e6 x 0.0364643 t^3):
// J(4.625) = 1.09774, J(4.6875) = 1.0544, J(4.75) = 1.0133, J(4.8125) = 0.97437, J(5.0) = 0.86881,
// J(6.0) = 0.50278.
struct RigidityCall {
  Real entered = 4.625f, computed = 0.0f, type = 0.0f, K = 1.2f, allowance = 0.0f, material = 1109;
};

Real rigidity(const RigidityCall& c) {
  Real out = 0;
  FHRIGJ(c.material, 300, 0, c.K, 2.0f, 512202.9f, out, c.allowance, 2.0625f, 0, c.computed, 0, c.type, c.entered);
  return out;
}

TEST(BackingRing, RigidityLoopVariants) {
  // The first call of the ring (component 25): raised to 4.8125 and adopted.
  {
    Job job;
    const LooseFlangeRigidityRecord& r = lfrigres();
    job.st.jobctl(Jobctl::kComponentNumber) = static_cast<Real>(Component::kBackingRing);
    EXPECT_FLOAT_EQ(rigidity({}), 4.8125f);
    EXPECT_TRUE(near(r.RJJ[1], 0.97437));
    EXPECT_FLOAT_EQ(r.RJTHK[1], 4.8125f);
    EXPECT_FLOAT_EQ(r.RJTRAISE[1], 4.8125f);
    EXPECT_FLOAT_EQ(job.st.cmptab(Component::kBackingRing, Cmptab::kFhRingEnteredThickness), 4.8125f);
  }
  struct Case {
    const char* name;
    RigidityCall call;
    std::size_t item;  // an input item set to 2 (0: none)
    Real znoRing, userColumn;
    Real J, thickness, raisedTo, ztks;
    I64 method;
  };
  const Case cases[] = {
      {"J0 not above 1", {5.0f}, 0, 0, 0, 0.86881f, 5.0f, 0.0f, 5.0f, 1},
      {"method 2 by item 1105", {}, Inpval::kFlangeTestOption, 0, 0, 1.09774f, 4.625f, 4.8125f, 0.0f, 2},
      {"method 2 by item 1699", {}, Inpval::kLooseRingRigidityMode, 0, 0, 1.09774f, 4.625f, 4.8125f, 0.0f, 2},
      {"ring type 4", {}, 0, 4, 0, 1.09774f, 4.625f, 4.8125f, 0.0f, 1},
      // 4.75 less the 0.125 allowance starts the loop although 6.0 is entered, and blocks adoption.
      {"user thickness", {6.0f, 0, 0, 1.2f, 0.125f}, 0, 0, 4.75f, 1.09774f, 4.625f, 4.8125f, 0.0f, 1},
      {"type code 4 starts from argument 11", {6.0f, 4.625f, 4.0f}, 0, 0, 0, 0.97437f, 4.8125f, 4.8125f, 4.8125f, 1},
      {"type code 3 keeps the entered", {6.0f, 4.625f, 3.0f}, 0, 0, 0, 0.50278f, 6.0f, 0.0f, 6.0f, 1},
  };
  for (const Case& c : cases) {
    Job job;
    const LooseFlangeRigidityRecord& r = lfrigres();
    job.st.jobctl(Jobctl::kComponentNumber) = static_cast<Real>(Component::kBackingRing);
    if (c.item) job.st.inpval(c.item) = 2.0f;
    job.st.cmptab(Component::kBackingRing, Cmptab::kFhRingType) = c.znoRing;
    job.st.cmptab(Component::kBackingRing, Cmptab::kFhRingUserThickness) = c.userColumn;
    const Real out = rigidity(c.call);
    EXPECT_TRUE(near(r.RJJ[1], c.J, 1e-4)) << c.name;
    EXPECT_FLOAT_EQ(r.RJTHK[1], c.thickness) << c.name;
    EXPECT_FLOAT_EQ(r.RJTRAISE[1], c.raisedTo) << c.name;
    EXPECT_FLOAT_EQ(out, c.thickness + c.call.allowance) << c.name;
    EXPECT_FLOAT_EQ(job.st.cmptab(Component::kBackingRing, Cmptab::kFhRingEnteredThickness), c.ztks) << c.name;
    EXPECT_EQ(r.RJMETH[1], c.method) << c.name;
    EXPECT_FLOAT_EQ(r.RJTUSER[1], c.userColumn > 0 ? c.userColumn - c.call.allowance : 0.0f) << c.name;
  }
}

TEST(BackingRing, RigiditySlotsAndUndefinedIndex) {
  Job job;
  const LooseFlangeRigidityRecord& r = lfrigres();
  auto callUnder = [&](Real component, Real entered) {
    job.st.jobctl(Jobctl::kComponentNumber) = component;
    rigidity({entered});
  };
  callUnder(0, 6.0f);  // a fresh run starts at slot 1
  EXPECT_FLOAT_EQ(r.RJTHK[0], 6.0f);
  callUnder(24, 5.0f);
  EXPECT_FLOAT_EQ(r.RJTHK[0], 5.0f);
  callUnder(25, 4.625f);
  EXPECT_FLOAT_EQ(r.RJTHK[1], 4.8125f);
  callUnder(18, 6.0f);  // another component writes the slot of the call before
  EXPECT_FLOAT_EQ(r.RJTHK[1], 6.0f);
  EXPECT_FLOAT_EQ(r.RJTHK[0], 5.0f);

  // K = 1 (ln K = 0), a material without a modulus, a zero starting thickness: no index and no
  // raise, J stored as 0. A thickness increment of 0 keeps J0 and raises nothing.
  const RigidityCall undefined[] = {{4.625f, 0, 0, 1.0f}, {4.625f, 0, 0, 1.2f, 0, 0.0f}, {0.0f}};
  for (const RigidityCall& c : undefined) {
    callUnder(25, 0);
    rigidity(c);
    EXPECT_EQ(r.RJJ[1], 0.0f);
    EXPECT_EQ(r.RJTRAISE[1], 0.0f);
  }
  job.st.jobctl(Jobctl::kThicknessIncrement) = 0.0f;
  rigidity({});
  EXPECT_TRUE(near(r.RJJ[1], 1.09774));
  EXPECT_EQ(r.RJTRAISE[1], 0.0f);
}

}  // namespace
}  // namespace durno
