// The inside floating head (K_SIFHF): the flange geometry, gasket and bolting of the worked
// job (configuration 5, an entered joint), the checks of an entered geometry, the designed
// joint, configuration 9, and the allowables and bounds of the design's spine. Every number is
// worked by hand from the Appendix 2 formulas (3.1416 and 6.2832 as the design takes pi).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "floatinghead/floating_head.hpp"
#include "frame/layout/floating_head_block.hpp"
#include "frame/layout/floating_head_work.hpp"
#include "frame/bolt_tables.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/calcwork.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/fhcovres.hpp"
#include "frame/layout/flange_bolting.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/matprop.hpp"
#include "material_fake.hpp"
#include "report/message_catalogue.hpp"
#include "report/messages.hpp"
#include "shells/shell_design.hpp"

#include "fh_test_job.hpp"

namespace durno {
namespace {

using namespace test_fh;

TEST(InsideFloatingHead, WorkedJobBoltLoads) {
  Job job;
  job.run();
  // D_i = 32.75 - 0.75 = 32.0; D_ts = 32.0 - 0.5 = 31.5. A_c = 36.25 - 0.25 = 36.0,
  // B = 29.75 + 0.25 = 30.0. N = 0.5, sketch 1: b0 = b = 0.25, so G = G_o - N = 31.0.
  EXPECT_FLOAT_EQ(job.cw(W::kFlangeOutsideDiameter), 36.25f);
  EXPECT_FLOAT_EQ(job.flange(W::kFlangeOutsideCorroded), 36.0f);
  EXPECT_FLOAT_EQ(fhcovres()(fhcov::kTubesheetOutside), 31.5f);
  EXPECT_FLOAT_EQ(job.cw(W::kBasicSeatingWidth), 0.25f);
  EXPECT_FLOAT_EQ(job.cw(W::kSeatingWidth), 0.25f);
  EXPECT_FLOAT_EQ(job.flange(W::kReactionDiameter), 31.0f);
  EXPECT_FLOAT_EQ(job.cw(W::kGasketFactor), 3.0f);        // entered m
  EXPECT_FLOAT_EQ(job.cw(W::kGasketSeatingStress), 7600);  // y of the gasket
  // HP = 0.25 x 6.2832 x 3 x 31 x 300 = 43 825.3; H = 31^2 x 0.7854 x 300 = 226 430.8;
  // Wm1 = 270 256.1. Wm2 = 0.25 x 3.1416 x 31 x 7600 = 185 040.2, above the ring's
  // 0.25 x 3.1416 x 30.75 x 7600 = 183 548 (G_r = (31.5 + 30.0)/2).
  EXPECT_TRUE(near(job.flange(W::kGasketLoad), 43825.3));
  EXPECT_TRUE(near(job.flange(W::kEndForce), 226430.8));
  EXPECT_TRUE(near(job.flange(W::kOperatingLoad), 270256.1));
  EXPECT_TRUE(near(job.flange(W::kSeatingLoad), 185040.2));
  EXPECT_FLOAT_EQ(job.cw(W::kRingReactionDiameter), 30.75f);
  // Am = 270 256.1 / 25 000 = 10.8102; Ab = 32 x 0.419 = 13.408; Ab/Am = 1.2403.
  EXPECT_TRUE(near(job.flange(W::kRequiredBoltArea), 10.8102));
  EXPECT_TRUE(near(job.flange(W::kBoltArea), 13.408));
  EXPECT_TRUE(near(job.cw(W::kAreaRatio), 1.2403));
  // W = (10.8102 + 13.408)/2 x 25 000 = 302 728; W_g = (7.4016 + 13.408)/2 x 25 000 = 260 120.
  EXPECT_TRUE(near(job.flange(W::kDesignBoltLoad), 302728));
  EXPECT_TRUE(near(job.st.cmptab(Component::kFloatingHeadFlange, Cmptab::kFhDesignBoltLoad), 302728));
  EXPECT_TRUE(near(job.cw(W::kSeatingDesignLoad), 260120));
  // N_min = 13.408 x 25 000 / (6.283 x 7600 x 31) = 0.2264; gasket stress
  // 335 200 / (pi x 0.5 x 31) = 6883.7; word 71 = 300 x 13.408 x 25 000 / 270 256.1 = 372.09.
  EXPECT_TRUE(near(job.cw(W::kMinimumGasketWidth), 0.22644));
  EXPECT_TRUE(near(job.cw(W::kGasketStress), 6883.7));
  EXPECT_TRUE(near(job.cw(W::kBoltingPressure), 372.09));
  // Bolt yield 105 000: Sb_max 73 500 and Sb_min 42 000 into BOLTTORQ element 2; p_b = 0.9.
  EXPECT_FLOAT_EQ(job.st.cmptab(Component::kFloatingHeadBolts, Cmptab::kFhBoltYield), 105000);
  EXPECT_FLOAT_EQ(job.st.cmptab(Component::kFloatingHeadBolts, Cmptab::kFhBoltYieldLimit), 94500);
  EXPECT_FLOAT_EQ(bolttorq()(Bolttorq::kMaximumBoltStress, 2), 73500);
  EXPECT_FLOAT_EQ(bolttorq()(Bolttorq::kMinimumBoltStress, 2), 42000);
  EXPECT_FLOAT_EQ(bolttorq()(Bolttorq::kBoltRootArea, 2), 0.419f);
  // The allowances c_1 = c_2 = c_o = c_i = 0.125; the end block's words.
  for (std::size_t k : {W::kCoverAllowance1, W::kCoverAllowance2, W::kOutsideAllowance, W::kInsideAllowance})
    EXPECT_FLOAT_EQ(job.cw(k), 0.125f) << k;
  EXPECT_FLOAT_EQ(fhcovres()(fhcov::kFinalAllowance), 0.125f);
  EXPECT_FLOAT_EQ(fhcovres()(fhcov::kBoltCircle), 34.0f);
  EXPECT_FLOAT_EQ(fhcovres()(fhcov::kRingSplitFactor), 2.0f);
  // The ring hand-over: allowances c_f, ring bore 29.75 + 2 x 0.125, G_o + 1/8 in, G_r, b, m.
  EXPECT_FLOAT_EQ(fhcovres()(fhcov::kRingInnerAllowance), 0.125f);
  EXPECT_FLOAT_EQ(fhcovres()(fhcov::kRingOuterAllowance), 0.125f);
  EXPECT_FLOAT_EQ(fhcovres()(fhcov::kRingInsideCorroded), 30.0f);
  EXPECT_FLOAT_EQ(fhcovres()(fhcov::kRingInsideCorroded2), 30.0f);
  EXPECT_FLOAT_EQ(fhcovres()(fhcov::kRingInside34), 31.625f);
  EXPECT_FLOAT_EQ(fhcovres()(fhcov::kRingGasketDiameter), 30.75f);
  EXPECT_FLOAT_EQ(fhcovres()(fhcov::kRingGasketWidth), 0.25f);
  EXPECT_FLOAT_EQ(fhcovres()(fhcov::kRingGasketFactor), 3.0f);
  EXPECT_FLOAT_EQ(fhcovres()(fhcov::kRingStress), 17500);
  EXPECT_FLOAT_EQ(fhcovres().block2(fhcov2::kMinimumBoltSpacing), 2.0625f);
  EXPECT_TRUE(near(fhcovres().block2(fhcov2::kActualBoltSpacing), 3.141593 * 34 / 32));
  EXPECT_FLOAT_EQ(job.diameter, 36.25f);
  EXPECT_TRUE(jointMessagesOnly()) << raisedMessages().front().number;
  EXPECT_TRUE(job.allFinite());
}

TEST(InsideFloatingHead, EnteredGeometryChecks) {
  struct Case {
    const char* name;
    std::size_t word;
    Real value;
    std::size_t item;  // an input item set instead (0: none)
    I64 number;
    double first, second;
  };
  const Case cases[] = {
      {"A below C + 2E", R::kFlangeOutsideDiameter, 35.5f, 0, 220, 35.874, 35.5},  // 34 + 1.875 - 0.001
      {"C below the least", R::kBoltCircle, 32.5f, 0, 219, 32.875, 32.5},          // 31.5 + 0.5 + 0.875
      {"N above 3 in", R::kGasketWidth, 3.25f, 0, 266, 3.25, 0},
      {"bolts too close", R::kBoltCount, 52, 0, 211, 2.05408, 2.0625},             // 3.1416 x 34 / 52
      {"bolt area short", R::kBoltCount, 24, 0, 366, 10.056, 10.8102},             // 24 x 0.419
      {"gasket narrow", R::kGasketWidth, 0.2f, 0, 214, 0.22427, 0.2},  // 335 200/(6.283 x 7600 x 31.3)
      {"area ratio", 0, 0, Inpval::kFhRequiredAreaRatio, 848, 1.2403, 1.3},
      {"gasket stress", 0, 0, Inpval::kFhGasketStressLimit, 766, 6883.7, 5000},
      {"bore above gasket", R::kFlangeInsideDiameter, 30.75f, 0, 167, 30.75, 30.5},  // G_i = 31.5 - 1
  };
  for (const Case& c : cases) {
    Job job;
    if (c.word) job.set(c.word, c.value);
    if (c.item == Inpval::kFhRequiredAreaRatio) job.st.inpval(c.item) = 1.3f;
    if (c.item == Inpval::kFhGasketStressLimit) job.st.inpval(c.item) = 5000;
    job.run();
    const std::vector<RaisedMessage> m = job.messages(c.number);
    ASSERT_EQ(m.size(), 1u) << c.name;
    EXPECT_TRUE(near(m[0].first, c.first, 5e-4)) << c.name;
    EXPECT_TRUE(near(m[0].second, c.second, 5e-4)) << c.name;
    EXPECT_EQ(m[0].component, 18) << c.name;
    EXPECT_TRUE(job.allFinite()) << c.name;
  }
  // A soft gasket (kind 1) outside TEMA class 4.
  Job soft;
  soft.set(R::kGasketCode, 1301);
  soft.run();
  EXPECT_EQ(soft.messages(265).size(), 1u);
}

TEST(InsideFloatingHead, ShortBoltAreaWithRaisedBoltStress) {
  Job job;
  job.set(R::kBoltCount, 24);
  job.st.inpval(Inpval::kRigidityEvaluateOnly) = 2.0f;
  job.run();
  // sigma = max(Wm1, Wm2)/Ab = 270 256.1 / 10.056 = 26 875; p_b Sy_b = 94 500.
  EXPECT_TRUE(job.messages(366).empty());
  const std::vector<RaisedMessage> m = job.messages(730);
  ASSERT_EQ(m.size(), 1u);
  EXPECT_TRUE(near(m[0].first, 26875.1));
  EXPECT_FLOAT_EQ(m[0].second, 94500);
  EXPECT_TRUE(near(job.cw(W::kBoltStress), 26875.1));
  EXPECT_TRUE(near(job.cw(W::kBoltStressAmbient), 26875.1));
  // The design went on to the gasket checks: N_min = 10.056 x 26 875 / (6.283 x 7600 x 31).
  EXPECT_TRUE(near(job.cw(W::kMinimumGasketWidth), 10.056 * 26875.1 / (6.283 * 7600 * 31), 1e-3));
  EXPECT_FLOAT_EQ(job.cw(W::kAreaRatio), 1.0f);
}

TEST(InsideFloatingHead, DesignedJoint) {
  Job job;
  job.designed();
  job.run();
  // First size 5/8 in (the second row): C = 31.5 + 0.5 + 0.625 = 32.625; A = ROUNDUP(32.625 +
  // 1.5 + 0.25) = 34.375; N = 3/8, G_i = 30.75, Bn = 30.5, B = 30.75; b0 = b = 0.1875,
  // G = 31.125.
  EXPECT_FLOAT_EQ(job.cw(W::kBoltDiameter), 0.625f);
  EXPECT_FLOAT_EQ(job.cw(W::kBoltCircle), 32.625f);
  EXPECT_FLOAT_EQ(job.cw(W::kFlangeOutsideDiameter), 34.375f);
  EXPECT_FLOAT_EQ(job.flange(W::kFlangeOutsideCorroded), 34.125f);
  EXPECT_FLOAT_EQ(job.cw(W::kGasketOutsideDiameter), 31.5f);
  EXPECT_FLOAT_EQ(job.cw(W::kGasketWidth), 0.375f);
  EXPECT_FLOAT_EQ(job.flange(W::kReactionDiameter), 31.125f);
  // Wm1 = 0.1875 x 6.2832 x 3 x 31.125 x 300 + 31.125^2 x 0.7854 x 300 = 33 001.6 + 228 260.7;
  // Wm2 = 0.1875 x 3.1416 x 31.125 x 7600 = 139 340; Am = 10.4505. From 16 bolts (t_e = 2.533,
  // Bmax = 5.593) by fours to 52: Ab = 52 x 0.202 = 10.504.
  EXPECT_TRUE(near(job.flange(W::kOperatingLoad), 261262.3));
  EXPECT_TRUE(near(job.flange(W::kSeatingLoad), 139340));
  EXPECT_TRUE(near(job.flange(W::kRequiredBoltArea), 10.4505));
  EXPECT_FLOAT_EQ(job.cw(W::kBoltCount), 52);
  EXPECT_TRUE(near(job.flange(W::kBoltArea), 10.504));
  // N_min = 10.504 x 25 000 / (6.283 x 7600 x 31.125) = 0.17669; W = (10.4505 + 10.504)/2 x
  // 25 000 = 261 931; W_g = (5.5736 + 10.504)/2 x 25 000 = 200 970.
  EXPECT_TRUE(near(job.cw(W::kMinimumGasketWidth), 0.17669));
  EXPECT_TRUE(near(job.flange(W::kDesignBoltLoad), 261931));
  EXPECT_TRUE(near(job.cw(W::kSeatingDesignLoad), 200970));
  EXPECT_TRUE(jointMessagesOnly());
  EXPECT_TRUE(job.allFinite());
}

TEST(InsideFloatingHead, GasketKinds) {
  {
    // Spiral-wound 1383 on D_ts = 31.5: outer ring w_r = 1/2 in (above 24 in), so the sealing
    // element's G_o = 31.5 - 1.0 = 30.5, and word 301 keeps 31.5 with the ring.
    Job job;
    job.designed();
    job.set(R::kGasketCode, 1383);
    job.run();
    EXPECT_FLOAT_EQ(job.cw(W::kOuterRingWidth), 0.5f);
    EXPECT_FLOAT_EQ(job.cw(W::kGasketOuterDiameter), 31.5f);
    EXPECT_FLOAT_EQ(job.cw(W::kGasketOutsideDiameter), 30.5f);
    EXPECT_FLOAT_EQ(job.cw(W::kGasketSeatingStress), 10000);
  }
  {
    // Self-energizing 1326 (y = 0): G = G_o = 31.5; no seating load, no bearing, gasket-width
    // check or bolt torque. Wm1 = 0.25 x 6.2832 x 3 x 31.5 x 300 + 31.5^2 x 0.7854 x 300.
    Job job;
    job.set(R::kGasketCode, 1326);
    job.run();
    EXPECT_FLOAT_EQ(job.flange(W::kReactionDiameter), 31.5f);
    EXPECT_EQ(job.flange(W::kSeatingLoad), 0.0f);
    EXPECT_TRUE(near(job.flange(W::kOperatingLoad), 44532.2 + 233793.9));
    EXPECT_EQ(job.cw(W::kMinimumGasketWidth), 0.0f);
    EXPECT_EQ(job.cw(W::kBearingStress), 0.0f);
    EXPECT_EQ(bolttorq()(Bolttorq::kBoltRootArea, 2), 0.0f);
    EXPECT_TRUE(job.allFinite());
  }
}

TEST(InsideFloatingHead, FullFaceGasketArms) {
  Job job;
  job.st.inpval(Inpval::kFullFaceGasketOption) = 1.0f;
  job.run();
  // B = 30, A = 36.25, C = 34: hG = 4 x 94/(6 x 64) = 0.979167; hG' = 2.25 x 106.5/(6 x 70.25)
  // = 0.568505; hG/hG' = 1.72236; hG hG'/(hG + hG') = 0.359676; G = 34 - 2 hG = 32.041667.
  const FloatingHeadCoverRecord& fc = fhcovres();
  EXPECT_TRUE(near(fc.block2(fhcov2::kFullFaceHg), 0.979167));
  EXPECT_TRUE(near(fc.block2(fhcov2::kFullFaceHgPrime), 0.568505));
  EXPECT_TRUE(near(fc.block2(fhcov2::kFullFaceRatio), 1.72236));
  EXPECT_TRUE(near(fc.block2(fhcov2::kFullFaceCombined), 0.359676));
  EXPECT_TRUE(near(fc.block2(fhcov2::kFullFaceG), 32.041667));
  EXPECT_FLOAT_EQ(fc.block2(fhcov2::kFullFaceOutside), 36.25f);
  EXPECT_FLOAT_EQ(fc.block2(fhcov2::kFullFaceInside), 30.0f);
  // H = 32.041667^2 x 0.7854 x 300 = 241 899; Wm1 = HP + H (1 + r_ff); word 88 adds H r_ff again.
  const double H = 32.041667 * 32.041667 * 0.7854 * 300;
  EXPECT_TRUE(near(job.flange(W::kEndForce), H));
  EXPECT_TRUE(near(job.cw(W::kOperatingLoadFullFace) - job.flange(W::kOperatingLoad), H * 1.72236, 1e-3));
  EXPECT_TRUE(job.allFinite());
}

TEST(InsideFloatingHead, EnteredBoltCountNeverGrows) {
  Job job;
  job.designed();
  job.set(R::kBoltCount, 40);
  job.run();
  // 40 x 0.202 = 8.08 is short of 10.45: 3/4 in bolts, 40 x 0.302 = 12.08, C = 31.5 + 0.5 + 0.75.
  EXPECT_FLOAT_EQ(job.cw(W::kBoltCount), 40);
  EXPECT_FLOAT_EQ(job.cw(W::kBoltDiameter), 0.75f);
  EXPECT_TRUE(near(job.flange(W::kBoltArea), 12.08));
  EXPECT_FLOAT_EQ(job.cw(W::kBoltCircle), 32.75f);
  EXPECT_TRUE(job.messages(366).empty());

  // No size of the table carries 3000 psi on one bolt: the sizing ends at the last size.
  Job one;
  one.designed();
  one.set(R::kBoltCount, 1);
  one.set(R::kTubeSidePressure, 3000);
  one.run();
  EXPECT_FLOAT_EQ(one.cw(W::kBoltCount), 1);
  EXPECT_FLOAT_EQ(one.cw(W::kBoltDiameter), 6.0f);
  EXPECT_FALSE(one.messages(366).empty());
  EXPECT_TRUE(one.allFinite());
}

TEST(InsideFloatingHead, ConfigurationNine) {
  {
    Job job;
    job.designed();
    job.set(R::kConfigCode, 9);
    job.run();
    // C = D_ts - 2E - 2 c_i = 31.5 - 1.5 - 0.25 = 29.75; A = D_ts; G_o = 29.75 - 0.625 - 0.5.
    EXPECT_FLOAT_EQ(job.cw(W::kBoltCircle), 29.75f);
    EXPECT_FLOAT_EQ(job.cw(W::kFlangeOutsideDiameter), 31.5f);
    EXPECT_FLOAT_EQ(job.cw(W::kGasketOutsideDiameter), 28.625f);
    // No ring: its words of FHCOVRES stay 0.
    for (std::size_t k : {fhcov::kBoltCircle, fhcov::kTubesheetOutside, fhcov::kRingGasketDiameter,
                          fhcov::kRingGasketWidth, fhcov::kRingSplitFactor, fhcov::kRingInsideCorroded,
                          fhcov::kRingInnerAllowance, fhcov::kRingOuterAllowance})
      EXPECT_EQ(fhcovres()(k), 0.0f) << k;
    EXPECT_TRUE(job.allFinite());
  }
  {
    // SI: D_ts = 864 - 2 x 16 - 32 = 800 mm; C = 800 - 2 x 19.05 = 761.9 rounds down to 761;
    // G_o = 761 - 15.875 - 12 = 733.125 rounds down to 733; A = D_ts.
    Job job(true);
    job.designed();
    job.set(R::kConfigCode, 9);
    job.set(R::kShellOutsideDiameter, 864);
    job.set(R::kShellThickness, 16);
    job.set(R::kTubesheetClearance, 32);
    job.set(R::kTubeSideAllowance, 0);
    job.set(R::kShellSideAllowance, 0);
    job.set(R::kTubeSidePressure, 2);
    job.set(R::kShellSidePressure, 0.5f);
    job.set(R::kFlangeStress, 124);
    job.set(R::kFlangeStressAmbient, 138);
    job.set(R::kBoltStress, 172);
    job.set(R::kBoltStressAmbient, 172);
    job.set(R::kCoverStress, 124);
    job.mats.onCall = [&job](const test::PropCall& c, Real&) {
      if (c.code != 2) return;
      Words<30>& v = job.st.matprop.value;
      v(Matprop::kGasketBlockFactor) = 3.75f, v(Matprop::kGasketBlockSeatingStress) = 52.4f, v(Matprop::kGasketBlockThickness) = 3.2f, v(Matprop::kGasketBlockFacingColumn) = 2,
          v(Matprop::kGasketBlockKind) = 2;
    };
    job.run();
    EXPECT_FLOAT_EQ(job.cw(W::kBoltCircle), 761.0f);
    EXPECT_FLOAT_EQ(job.cw(W::kGasketOutsideDiameter), 733.0f);
    EXPECT_FLOAT_EQ(job.cw(W::kFlangeOutsideDiameter), 800.0f);
    EXPECT_TRUE(job.allFinite());
  }
}

TEST(InsideFloatingHead, ZeroFlangeAllowableEndsTheDesign) {
  for (Real material : {0.0f, 1109.0f}) {
    Job job;
    job.set(R::kFlangeStress, 0);
    job.set(R::kFlangeMaterial, material);
    job.mats[1109].designStress = 0;
    job.run();
    const std::vector<RaisedMessage> m = job.messages(235);
    ASSERT_EQ(m.size(), 1u) << material;
    EXPECT_EQ(m[0].kind, kError);
    EXPECT_EQ(m[0].first, material);
    EXPECT_EQ(m[0].component, 18);
    EXPECT_EQ(job.cw(W::kFlangeOutsideDiameter), 0.0f);
    EXPECT_EQ(job.flange(W::kBoltArea), 0.0f);
    EXPECT_EQ(fhcovres()(fhcov::kFinalAllowance), 0.0f);
    EXPECT_EQ(bolttorq()(Bolttorq::kBoltRootArea, 2), 0.0f);
  }
}

TEST(InsideFloatingHead, BoltMaterialYieldFractionAndBadInput) {
  {
    Job job;
    job.set(R::kBoltMaterial, 0);
    job.st.inpval(Inpval::kFhBoltYieldPercent) = 150;
    job.run();
    EXPECT_FLOAT_EQ(job.cw(W::kBoltMaterial), 1159);
    EXPECT_FLOAT_EQ(job.st.cmptab(Component::kFloatingHeadBolts, Cmptab::kFhBoltYieldLimit), 105000);  // p_b at most 1.0
  }
  {
    Job job;  // bolting without an allowable: error 1140, no design
    job.set(R::kBoltStress, 0);
    job.mats[1159].designStress = 0;
    job.run();
    EXPECT_EQ(job.messages(1140).size(), 1u);
    EXPECT_EQ(job.flange(W::kBoltArea), 0.0f);
    EXPECT_TRUE(job.allFinite());
  }
  {
    Job job;  // a negative tube-side pressure: error 1141
    job.set(R::kTubeSidePressure, -50);
    job.run();
    EXPECT_EQ(job.messages(1141).size(), 1u);
    EXPECT_EQ(job.cw(W::kFlangeOutsideDiameter), 0.0f);
  }
  {
    Job job;  // no shell diameter: error 1142
    job.set(R::kShellOutsideDiameter, 0);
    job.set(R::kShellThickness, 0);
    job.run();
    EXPECT_EQ(job.messages(1142).size(), 1u);
    EXPECT_TRUE(job.allFinite());
  }
}

TEST(InsideFloatingHead, MaterialRestartsAreBounded) {
  // Two flange materials that each name the other as their replacement.
  Job job;
  job.mats[1110] = job.mats[1109];
  job.mats[1109].sizeReplacement = 1110;
  job.mats[1110].sizeReplacement = 1109;
  job.set(R::kFlangeStress, 0);
  job.run();
  const std::vector<std::string>& log = job.st.traceLog;
  EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                          [](const std::string& l) { return l.find("restart limit") != std::string::npos; }));
  EXPECT_TRUE(near(job.flange(W::kBoltArea), 13.408));
  EXPECT_TRUE(job.allFinite());
}

// The dish-only cover of the worked job, first pass (rigidity check off). Hand working with
// B = 30, C = 34, G = 31, A_c = 36, S_fo 18 000, S_fa 20 000, P 300, P_s 100, c_1 = c_2 = 0.125:
//  dish: L = trunc(0.8 x 30) + 0.125 = 24.125; t = 5 x 300 x 24.125 / (6 x 18 000) + 0.25 = 0.58507,
//        above the TEMA 3/8 (d = 32), plate 0.625; t_dn = 0.375.
//  HD = 0.7854 x 900 x 300 = 212 058; HG = Wm1 - H = 43 825; HT = 226 431 - 212 058 = 14 373;
//  hD = 2, hG = 1.5, hT = 1.75; M_o = 424 116 + 65 738 + 25 152 = 515 006; M_g = 302 728 x 1.5.
//  F = 300 x 30 x sqrt(4 x 24.125^2 - 900) / (8 x 18 000 x 6) = 0.39364; J = 515 006 / 540 000 x 11
//  = 10.4909; T_o = F + sqrt(F^2 + J) = 3.6564; T_g = sqrt(454 092 / 600 000 x 11) = 2.8853.
//  beta1 = asin(30 / 48.625) = 38.096 deg (x 360 / 6.283 = 38.10); e_max = 3.6564 / 2 - 0.375 /
//  (2 cos beta1) - 0.0625 = 1.5275; pass 1 e = 0.7637, T_o 2.931 governs, e += 0.3819; pass 2
//  T_seat governs, e' = 2.8853 / 2 - 0.7901 / 2 = 1.0476: the bisection stops there.
//  t_f = 2.9375; e_r = 1.46875 + 1.0476 - 0.125 / 0.78717 - 0.47639 / 2 + 0.125 x 0.78428 = 2.2171.
TEST(InsideFloatingHead, DishOnlyCoverFirstPass) {
  Job job;
  job.st.inpval(Inpval::kFhRigidityCheck) = 2;
  job.run();
  EXPECT_TRUE(near(job.cover(rec::kRequiredWithAllowancesAsDesigned), 0.585069));
  EXPECT_FLOAT_EQ(job.cover(rec::kTemaMinimum), 0.375f);
  EXPECT_FLOAT_EQ(job.cover(rec::kThickness), 0.625f);
  EXPECT_FLOAT_EQ(job.cw(W::kCrownRadius), 24.125f);
  EXPECT_TRUE(near(job.flange(W::kBoreForce), 212058.0));
  EXPECT_TRUE(near(job.flange(W::kGasketForce), 43825.3));
  EXPECT_TRUE(near(job.flange(W::kDifferenceForce), 14372.8, 1e-3));
  EXPECT_FLOAT_EQ(job.flange(W::kGasketArm), 1.5f);
  EXPECT_TRUE(near(job.flange(W::kSeatingMomentDesign), 408682.9));
  EXPECT_TRUE(near(job.cw(W::kFactorF), 0.39364));
  EXPECT_TRUE(near(job.cw(W::kDishAngle), 38.10, 5e-4));
  EXPECT_TRUE(near(job.cw(W::kFlangeThicknessSeating), 2.88531));
  EXPECT_TRUE(near(job.cw(W::kOffset), 1.0476, 1e-3));
  EXPECT_FLOAT_EQ(job.cw(W::kFlangeThickness), 2.9375f);
  EXPECT_TRUE(near(job.cw(W::kDishOffset), 2.2171, 1e-3));
  EXPECT_FLOAT_EQ(job.cw(W::kFlangeTypeCode), 31.0f);
  EXPECT_TRUE(near(job.flange(W::kRatioK), 1.2));
  EXPECT_TRUE(job.allFinite());
}

// The rigidity restart: J = 109.4 M / (E t^3 ln K K_L) with K_L 0.2, ln 1.2 = 0.18232, E 28.3e6;
// seating at ambient with E 29.4e6: at 2.9375, 109.4 x 454 092 / (29.4e6 x 25.35 x 0.18232 x 0.2)
// = 1.83 exceeds 1, at 3.625 it is 0.973, so t_f rises to 3.625 and the design restarts with 3.625 + 0.125 entered: T_seat = 3.625. T_o at
// e = 0.7637 is 2.931 and T_max = T_seat stops the first pass; e_r = 1.8125 + 0.7637 - 0.15880 -
// 0.23820 + 0.09804 = 2.2773. Operating index at 3.625 with M = 308 419: 0.686.
TEST(InsideFloatingHead, DishOnlyCoverRigidityRestart) {
  Job job;
  job.st.inpval(Inpval::kFhRigidityCheck) = 0;
  // SA-516 70: E 29.4e6 at 70 F, 28.3e6 at 300 F.
  auto gaskets = job.mats.onCall;
  job.mats.onCall = [&job, gaskets](const test::PropCall& c, Real& t) {
    if (gaskets) gaskets(c, t);
    if (c.code == 8 && c.temperature < 100.0f) job.st.matprop.value(Matprop::kValue) = 29.4f;
  };
  job.run();
  EXPECT_FLOAT_EQ(job.cw(W::kFlangeThickness), 3.625f);
  EXPECT_TRUE(near(job.cw(W::kOffset), 0.76373, 1e-3));
  EXPECT_TRUE(near(job.flange(W::kOperatingMoment), 308418.8, 1e-3));
  EXPECT_TRUE(near(job.cw(W::kDishOffset), 2.2773, 1e-3));
  EXPECT_TRUE(near(job.flange(W::kGoverningMoment), 408682.9));
  // The flange's report words at the final offset e = 0.76373, beta1 = 38.096 deg (cot 1.27557):
  // MD = 212 058 x 2.0 = 424 116, MG = 43 825.3 x 1.5 = 65 738, MT = 14 372.8 x 1.75 = 25 152.4
  // (in the report copy); shell side Hs = 0.7854 x 31^2 x 100 = 75 476.9, HD_s = 0.7854 x 30^2
  // x 100 = 70 686, HT_s = 4790.9; Hr = 212 058 x 1.27557 = 270 496, Hrs = 70 686 x 1.27557 =
  // 90 165; -Hr e = -206 587, -Hrs e = -68 862; |M_se| = |35 343 + 1197.7 - 68 862| = 32 321;
  // J = 308 419 / (18 000 x 30) x (36 + 30)/(36 - 30) = 6.2826, J_g = 454 092 / (20 000 x 30)
  // x 11 = 8.3250, J_s = 32 321 / 540 000 x 11 = 0.6584, F_s = 0.39364 x 100/300 = 0.13121;
  // M_g2 = 260 120 x 1.5 = 390 180, J_g2 = 390 180 / 600 000 x 11 = 7.1533, T_g2 = 2.6746.
  EXPECT_TRUE(near(job.flange(W::kBoreMoment), 424116.0, 1e-3));
  EXPECT_TRUE(near(job.flange(W::kGasketMoment), 65738.0, 1e-3));
  EXPECT_TRUE(near(job.flange(W::kDifferenceMoment), 25152.4, 1e-3));
  const std::pair<std::size_t, double> words[] = {
      {W::kShellEndForce, 75476.9},  {W::kShellBoreForce, 70686.0},    {W::kShellDifferenceForce, 4790.9},
      {W::kRadialForce, 270496.0},   {W::kShellRadialForce, 90165.0},  {W::kRadialMoment, -206587.0},
      {W::kShellRadialMoment, -68862.0}, {W::kShellMoment, 32321.0},   {W::kIndexOperating, 6.2826},
      {W::kIndexSeating, 8.3250},    {W::kIndexShell, 0.6584},         {W::kShellFactorF, 0.13121},
      {W::kSeatingMoment2, 390180.0}, {W::kIndexSeating2, 7.1533},     {W::kThicknessSeating2, 2.6746},
      {W::kReportedOffset, 2.2773}};
  for (const auto& [k, v] : words) EXPECT_TRUE(near(job.cw(k), v, 1e-3)) << k;
  EXPECT_FLOAT_EQ(job.cw(W::kGoverningThickness), 3.625f);
  EXPECT_TRUE(near(job.cw(W::kRigidityOperating), 0.6864, 2e-3));
  EXPECT_LT(job.cw(W::kRigiditySeating), 1.0f);
  EXPECT_FLOAT_EQ(fhcovres()(fhcov::kFlangeThickness), 3.75f);
  EXPECT_FLOAT_EQ(fhcovres()(fhcov::kFinalAllowance), 0.125f);
  EXPECT_TRUE(job.messages(msg::kRigidityIndexAboveOne.number).empty());
  EXPECT_TRUE(near(job.st.cmptab(Component::kBackingRing, Cmptab::kFhDishOffset), 2.2773, 1e-3));
  EXPECT_TRUE(job.allFinite());
}

// An entered offset makes one pass with e unchanged. At e = 2.0: M_oe = 515 006 - 270 497 x 2 =
// -25 988, T_o = 0.3936 + sqrt(0.1549 + 0.05046 x 10.491) = 1.220, so T_max = T_seat = 2.8853,
// and 2.0 > 2.8853/2 - 0.375/2 = 1.255: message 276 (2.0, 2.8853, 0.375).
TEST(InsideFloatingHead, DishOnlyCoverEnteredOffsetAndSwitches) {
  Job job;
  job.st.inpval(Inpval::kFhRigidityCheck) = 2;
  job.set(R::kDishOffset, 2.0f);
  job.run();
  const auto m = job.messages(msg::kFhDishOffsetTooLarge.number);
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].kind, 2);
  EXPECT_FLOAT_EQ(m[0].first, 2.0f);
  EXPECT_TRUE(near(m[0].second, 2.88531));
  EXPECT_FLOAT_EQ(job.cw(W::kOffset), 2.0f);
  EXPECT_TRUE(job.allFinite());

  // CMPTAB column 11 of component 25 positive: t_f is T_max = T_seat = 2.8853, unrounded.
  Job raw;
  raw.st.inpval(Inpval::kFhRigidityCheck) = 2;
  raw.st.cmptab(Component::kBackingRing, 11) = 1.0f;
  raw.run();
  EXPECT_TRUE(near(raw.cw(W::kFlangeThickness), 2.88531));

  // The rigidity check skipped by the standard data (word 150 = 2) runs again with item 1665 = 1.
  Job skipped;
  skipped.st.inpval(Inpval::kFhRigidityCheck) = 0;
  skipped.st.jobctl(Jobctl::kStandardLabelsFirst + 150 - 1) = 2.0f;
  skipped.run();
  EXPECT_FLOAT_EQ(skipped.cw(W::kFlangeThickness), 2.9375f);
  Job forced;
  forced.st.inpval(Inpval::kFhRigidityCheck) = 1;
  forced.st.jobctl(Jobctl::kStandardLabelsFirst + 150 - 1) = 2.0f;
  forced.run();
  EXPECT_GT(forced.cw(W::kFlangeThickness), 2.9375f);
}

// A formed (torispherical) cover of 0.5 in entered, c_1 = c_2 = 0.125: t_cn = 0.25,
// t_w = 0.375/0.7 = 0.53571, w_f = (0.7 x 0.53571 - 0.125)/0.7 = 0.35714 (above 0.354),
// D_w = 30 + 0.5 + 0.71429 = 31.214; weld kind 15: w_f = 0.25/4 raised to 0.25.
TEST(InsideFloatingHead, FormedCoverWeld) {
  Job job;
  job.set(R::kFloatingHeadType, 3);
  job.set(R::kCoverThickness, 0.5f);
  job.run();
  EXPECT_FLOAT_EQ(job.cover(rec::kThickness), 0.5f);
  EXPECT_FLOAT_EQ(job.cw(W::kNetCoverThickness), 0.25f);
  EXPECT_TRUE(near(job.cw(W::kWeldSize), 0.357143));
  EXPECT_FLOAT_EQ(job.cw(W::kRoundedNetCover), 0.25f);
  EXPECT_TRUE(near(job.flange(W::kWeldDiameter), 31.2143));
  EXPECT_FLOAT_EQ(job.cw(W::kFlangeKind), 6.0f);
  EXPECT_FLOAT_EQ(job.cw(W::kFlangeTypeCode), 15.0f);
  EXPECT_TRUE(job.allFinite());
  Job k15;
  k15.set(R::kFloatingHeadType, 3);
  k15.set(R::kCoverThickness, 0.5f);
  k15.set(R::kWeldKind, 15);
  k15.run();
  EXPECT_FLOAT_EQ(k15.cw(W::kWeldSize), 0.25f);
}

// The worked job with a formed cover: the ring flange's values under the shell-side pressure
// (its second pressure) stand where the flange report reads them, the words of a dished cover
// (angle, radial loads, offsets and their moments) hold 0, and the floating head's pressures and
// temperatures survive the cover's head design. G 31.0, B 30.0, P 300, P_s 100, C 34.0:
// Hs = 0.7854 x 31^2 x 100 = 75 476.9, HD_s = 0.7854 x 30^2 x 100 = 70 686, HT_s = 4790.9;
// W_g = 260 120, hG = (34 - 31)/2 = 1.5, W_g hG = 390 180.
TEST(InsideFloatingHead, FormedCoverReportWords) {
  Job job;
  job.set(R::kFloatingHeadType, 3);
  job.set(R::kCoverThickness, 0.5f);
  job.run();
  EXPECT_FLOAT_EQ(job.cw(W::kTubeSidePressure), 300.0f);
  EXPECT_FLOAT_EQ(job.cw(W::kShellSidePressure), 100.0f);
  EXPECT_FLOAT_EQ(job.cw(W::kShellSidePressure2), 100.0f);
  EXPECT_FLOAT_EQ(job.cw(W::kTemperature1), 300.0f);
  EXPECT_FLOAT_EQ(job.cw(W::kTemperature2), 300.0f);
  EXPECT_TRUE(near(job.cw(W::kShellEndForce), 75476.9));
  EXPECT_TRUE(near(job.cw(W::kShellBoreForce), 70686.0));
  EXPECT_TRUE(near(job.cw(W::kShellDifferenceForce), 4790.9, 1e-3));
  // The shell-side moment is the sum of its two terms about the gasket circle.
  EXPECT_TRUE(near(job.cw(W::kShellMoment), job.cw(W::kShellMomentBore) + job.cw(W::kShellMomentDifference)));
  EXPECT_TRUE(near(job.cw(W::kSeatingMoment2), 390180.0));
  for (std::size_t k : {W::kDishAngle, W::kRadialForce, W::kOffset, W::kRadialMoment, W::kShellRadialForce,
                        W::kShellRadialMoment, W::kReportedOffset})
    EXPECT_EQ(job.cw(k), 0.0f) << k;
  // The ring flange's own factors stay in the report copy (F of Fig. 2-7.2 at word 139).
  EXPECT_GT(job.flange(W::kRadialForce), 0.0f);
  EXPECT_TRUE(job.allFinite());
}

// The formed cover's head results reach its report although the ring flange designed after it
// reuses their work words. 0.5 in entered less c_1 = c_2 = 0.125 leaves a net 0.25 in. The
// crown radius of the checks is the record's L + c, that of the plate the search found for
// 300 psi: 0.8125 in (M = (3 + sqrt(31.5 / 2.5625)) / 4 = 1.6265, t = 300 x 31.5 x 1.6265 /
// (2 x 18000 x 0.85 - 60) + 0.25 = 0.7533, next plate 0.8125), L = 100 % of Do = 29.75 +
// 2 x 0.8125 = 31.375, L + c = 31.5; t/L = 0.25 / 31.5 = 0.0079365.
TEST(InsideFloatingHead, FormedCoverKeepsItsHeadWordsForItsReport) {
  Job job;
  job.set(R::kFloatingHeadType, 3);
  job.set(R::kCoverThickness, 0.5f);
  job.run();
  ASSERT_FLOAT_EQ(job.cover(rec::head::kCorrodedCrownRadius), 31.5f);
  headWordsToPrint(6);
  EXPECT_FLOAT_EQ(job.st.prtrec(Calcwork::Head::kNetThickness), 0.25f);
  EXPECT_TRUE(near(job.st.prtrec(Calcwork::Head::kThicknessRatio), 0.0079365));
  EXPECT_FLOAT_EQ(job.st.prtrec(Calcwork::Head::kCheckCrownRadius), 31.5f);
}

// The formed cover handed an ambient temperature of 0 gives back the caller's default (an
// unusual 65 here, so a default of the head routine would show); an entered one is kept.
TEST(InsideFloatingHead, FormedCoverAmbientDefault) {
  for (const auto& [given, expected] : {std::pair<Real, Real>{0.0f, 65.0f}, {40.0f, 40.0f}}) {
    Job job;
    Real radiography = 1, efficiency = 0, material = 1109, ambient = given, designCode = 1;
    K_FORFH(30.0f, 18000, 300, 300, radiography, 0.125f, efficiency, material, 0.5f, 29.75f, 0.0f, 3.0f, 0.0f,
            0.0f, 0.0f, 1.0f, ambient, 5.0f, 0.0f, 0.0f, designCode, 0.125f, 100, 65.0f, job.cover,
            job.coverExternal);
    EXPECT_FLOAT_EQ(ambient, expected) << given;
    EXPECT_TRUE(std::isfinite(job.cover(rec::kThickness)));
  }
}

// A crown of 40 % of D: L = trunc(12) + 0.125, so 2L + t_dn = 24.625 is below the bore B = 30 and
// the dish angle asin(B / (2L + t_dn)) is not defined: message 142, no offset, nothing non-finite.
TEST(InsideFloatingHead, DishCrownTooSmallForTheBore) {
  Job job;
  job.st.inpval(Inpval::kFhRigidityCheck) = 2;
  job.set(R::kCrownPercent, 40);
  job.run();
  EXPECT_EQ(job.messages(msg::kFhNoDishOffsetRoom.number).size(), 1u);
  EXPECT_FLOAT_EQ(job.cw(W::kDishOffset), 0.0f);
  EXPECT_FLOAT_EQ(job.cw(W::kDishAngle), 0.0f);
  EXPECT_GT(job.cw(W::kFlangeThickness), 0.0f);
  EXPECT_TRUE(job.allFinite());
}

}  // namespace
}  // namespace durno
