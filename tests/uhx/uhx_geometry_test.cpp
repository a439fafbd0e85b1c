// The geometry preparation of the UHX-13 analysis: tubesheet allowances, fixed factors and the
// shell band of the set-up, the flange loads, the metal temperature and tubesheet diameter of
// a thickness attempt, the shell and channel of a side, and the untubed lane of a thickness.
// Expected values worked by hand for the worked exchanger (Ds = 30 in, ts = 0.75 in,
// dt = 0.75 in, p = 0.9375 in, Do = 28 in).
#include <gtest/gtest.h>

#include <cmath>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/fixed_tubesheet_block.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "material_fake.hpp"
#include "uhx/uhx_analysis.hpp"
#include "uhx/uhx_frame.hpp"
#include "uhx/uhx_materials.hpp"

namespace durno {
namespace {

namespace W = UhxCaseRecord;

class UhxGeometryTest : public ::testing::Test {
 protected:
  ScopedEngineState scoped;
  EngineState& st = scoped.state();
  test::MaterialFake fake;
  UhxFrame f;

  UhxGeometryTest() {
    f.a.shellInsideDiameter = 30.0f;
    f.a.channelInsideDiameter = 30.0f;
    f.a.shellThickness = 0.75f;
    f.a.channelThickness = 0.75f;
    f.a.shellMaterial = 1.0f;
    f.a.tubeOutsideDiameter = 0.75f;
    f.a.tubeWall = 0.065f;
    f.a.tubePitch = 0.9375f;
    f.a.outerTubeLimit = 28.0f;
    f.a.configuration = 1.0f;
    f.a.component = 11.0f;
    f.side = 1;
    f.h = 1.5f;
    st.jobctl(Jobctl::kLengthFactor) = 1.0f;
  }
  Real& cw(std::size_t k) { return st.calcwork(k); }
};

TEST_F(UhxGeometryTest, AllowancesAndFixedFactors) {
  st.cmptab(Component::kUhxTubeSideSheetCell, Cmptab::kUhxSheetAllowanceFront) = 0.125f;
  st.cmptab(Component::kUhxShellSideSheetCell, Cmptab::kUhxSheetAllowanceFront) = 0.0625f;
  st.cmptab(Component::kUhxTubeSideSheetCell, Cmptab::kUhxSheetAllowanceRear) = 0.25f;
  uhxSetupDimensions(f);
  EXPECT_FLOAT_EQ(cw(W::kTubeSideAllowance), 0.125f);
  EXPECT_FLOAT_EQ(cw(W::kShellSideAllowance), 0.0625f);
  EXPECT_FLOAT_EQ(cw(W::kThicknessLimitFactor), 10.0f);
  EXPECT_FLOAT_EQ(cw(W::kFactor202), 1.5f);
  EXPECT_FLOAT_EQ(cw(W::kSpsFactor), 3.0f);
  EXPECT_FLOAT_EQ(cw(W::kOneWord123), 1.0f);

  f.side = 2;
  st.cmptab(Component::kUhxShellSideSheetCell, Cmptab::kUhxSheetAllowanceEntered) = 0.2f;
  st.jobctl(Jobctl::kUhxThicknessLimitFactor) = 8.0f;
  st.jobctl(Jobctl::kUhxSpsFactor) = 2.5f;
  uhxSetupDimensions(f);
  EXPECT_FLOAT_EQ(cw(W::kTubeSideAllowance), 0.25f);
  EXPECT_FLOAT_EQ(cw(W::kShellSideAllowance), 0.2f);
  EXPECT_FLOAT_EQ(cw(W::kThicknessLimitFactor), 8.0f);
  EXPECT_FLOAT_EQ(cw(W::kSpsFactor), 2.5f);
}

TEST_F(UhxGeometryTest, ShellBand) {
  struct Case {
    Real outer, entered, group, allowanceItem;
    Real option;
    Real band;  // word 164
    I64 reported;
  } cases[] = {
      {1.0f, 0.0f, 1.0f, 0.0f, 1, 0.875f, 2},  // CMPTAB band 1.0 - 0.125: option 1 raised to 2
      {1.0f, 0.0f, 1.0f, 0.0f, 2, 0.0f, 2},    // item 147 = 2 without an entered band: none
      {0.0f, 1.0f, 1.0f, 0.0f, 1, 0.875f, 2},  // entered 1.0 less the shell allowance 0.125
      {0.0f, 1.0f, 1.0f, 0.25f, 1, 0.75f, 2},  // item 141 in its place
      {0.0f, 1.0f, 5.0f, 0.0f, 1, 1.0f, 2},    // group 5: no allowance
      {0.0f, 0.0f, 1.0f, 0.0f, 1, 0.0f, 1},    // no band (0 - 0.125 is no band, not a negative one)
  };
  for (const Case& c : cases) {
    ScopedEngineState inner;
    test::MaterialFake innerFake;
    innerFake[1.0f].group = c.group;
    EngineState& s = inner.state();
    s.cmptab(Component::kFrontTubesheet, Cmptab::kUhxBandOuterThickness) = c.outer;
    s.cmptab(Component::kShell, Cmptab::kUhxShellAllowanceForBand) = 0.125f;
    s.cmprec(FixedTubesheetBlock::kShellCorrosionAllowance) = 0.125f;
    s.cmprec(FixedTubesheetBlock::kBandThickness) = c.entered;
    s.inpval(Inpval::kUhxSizingOption) = c.option;
    s.inpval(Inpval::kUhxBandAllowance) = c.allowanceItem;
    UhxFrame g = f;
    uhxSetupDimensions(g);
    EXPECT_FLOAT_EQ(s.calcwork(W::kBandThickness), c.band) << c.outer << " " << c.entered << " " << c.group;
    EXPECT_FLOAT_EQ(s.calcwork(W::kBandThicknessNet), c.band);
    EXPECT_EQ(g.geo.thicknessOption, c.reported);
    // A band takes the shell material when none is given.
    EXPECT_FLOAT_EQ(s.cmptab(Component::kShellSide, Cmptab::kUhxBandMaterial), c.band > 0.0f ? 1.0f : 0.0f);
  }
}

TEST_F(UhxGeometryTest, FlangeLoads) {
  // The block holds W1 = 50,000 and W2 = 60,000 lb; argument 17 is the larger.
  flangedExtensionBlock().operatingBoltLoad[0] = 50000.0f;
  flangedExtensionBlock().seatingBoltLoad[0] = 60000.0f;
  f.a.boltLoad = 60000.0f;
  struct Case {
    Real source, both, seating, operating, seat;
  } cases[] = {
      {0, 0, 0, 50000, 60000},         // from the block
      {1, 0, 0, 60000, 60000},         // from argument 17
      {0, 70000, 0, 70000, 70000},     // item 96 replaces both
      {0, 70000, 65000, 70000, 65000}, // then item 244 the seating load
      {0, 0, 65000, 50000, 60000},     // item 244 alone leaves the block's
      {1, 70000, 65000, 70000, 65000},
  };
  for (const Case& c : cases) {
    st.inpval(Inpval::kUhxFlangeLoadSource) = c.source;
    st.inpval(Inpval::kUhxFlangeLoad) = c.both;
    st.inpval(Inpval::kUhxSeatingFlangeLoad) = c.seating;
    uhxFlangeLoadsAndPattern(f);
    EXPECT_FLOAT_EQ(f.geo.operatingFlangeLoad, c.operating) << c.source << " " << c.both << " " << c.seating;
    EXPECT_FLOAT_EQ(f.geo.seatingFlangeLoad, c.seat);
  }
}

TEST_F(UhxGeometryTest, MetalTemperatureAndTubesheetDiameter) {
  st.cmptab(Component::kUhxTubeSideSheetCell, Cmptab::kTubesheetMetalTemperature) = 196.9f;
  st.cmprec(FixedTubesheetBlock::kFrontExtensionDiameter) = 31.5f;
  st.cmprec(FixedTubesheetBlock::kRearExtensionDiameter) = 32.0f;
  // Before any case: both temperatures 0, so the mean is 0 and the CMPTAB value stands.
  uhxThicknessAttempt(f);
  EXPECT_FLOAT_EQ(cw(W::kTubesheetMetalTemperature), 196.9f);
  EXPECT_FLOAT_EQ(cw(W::kTubesheetFaceTemperature), 196.9f);
  EXPECT_FLOAT_EQ(cw(W::kTubesheetDiameter), 31.5f);
  EXPECT_FLOAT_EQ(uhxKept().tubesheetMetalTemperature, 196.9f);
  // rt = sqrt(0.75^2 + 0.62^2)/4 = 0.24327.
  EXPECT_NEAR(cw(W::kTubeGyrationRadius), 0.24327f, 1e-5f);

  // After operating case 6 at Tt = 200, Ts = 150: the mean (200 + 150)/2 = 175.
  uhxKept().lastCase = 6;
  uhxKept().lastTubeTemperature = 200.0f;
  uhxKept().lastShellTemperature = 150.0f;
  st.inpval(Inpval::kUhxFaceTemperature) = 180.0f;
  f.side = 2;
  uhxThicknessAttempt(f);
  EXPECT_FLOAT_EQ(cw(W::kTubesheetMetalTemperature), 175.0f);
  EXPECT_FLOAT_EQ(cw(W::kTubesheetFaceTemperature), 180.0f);
  EXPECT_FLOAT_EQ(cw(W::kTubesheetDiameter), 32.0f);
  // The entered metal temperature only with its input flag.
  st.inpval(Inpval::kEnteredTubesheetMetalTemperature) = 210.0f;
  uhxThicknessAttempt(f);
  EXPECT_FLOAT_EQ(cw(W::kTubesheetMetalTemperature), 175.0f);
  st.inpflg(Inpval::kEnteredTubesheetMetalTemperature) = 1.0f;
  uhxThicknessAttempt(f);
  EXPECT_FLOAT_EQ(cw(W::kTubesheetMetalTemperature), 210.0f);
}

TEST_F(UhxGeometryTest, ShellAndChannelOfTheSide) {
  // Ds = 29.875 + 2 x 0.0625 = 30; word 290 = pi (15.75^2 - 15^2) = pi x 23.0625 = 72.453.
  f.a.shellInsideDiameter = 29.875f;
  cw(W::kShellAllowance) = 0.0625f;
  cw(W::kChannelAllowance) = 0.125f;
  cw(W::kGoverningCase) = 7.0f;
  f.lastCaseThickness = 1.0f;
  uhxPassGeometry(f);
  EXPECT_FLOAT_EQ(cw(W::kShellDiameter), 30.0f);
  EXPECT_FLOAT_EQ(cw(W::kChannelDiameter), 30.25f);
  EXPECT_FLOAT_EQ(cw(W::kShellDiameterPass), 30.0f);
  EXPECT_FLOAT_EQ(cw(W::kChannelDiameterPass), 30.25f);
  EXPECT_NEAR(cw(W::kShellArea), 72.453f, 1e-3f);
  EXPECT_FLOAT_EQ(cw(W::kShellThickness), 0.75f);
  EXPECT_FLOAT_EQ(cw(W::kChannelThickness), 0.75f);
  EXPECT_FLOAT_EQ(cw(W::kGoverningCase), 0.0f);
  EXPECT_FLOAT_EQ(f.lastCaseThickness, 0.0f);
  EXPECT_EQ(f.geo.configurationLetter, 'a');

  // A band of 0.875 in: ts is the band, t0 and the area keep the shell's 0.75 in.
  // Configuration d with a shell gasket: Gs from component 35.
  cw(W::kBandThickness) = 0.875f;
  f.a.configuration = 4.0f;
  st.cmptab(Component::kUhxFrontGasketCell, Cmptab::kUhxGasketPresent) = 1.0f;
  st.cmptab(Component::kUhxShellGasketCell, Cmptab::kUhxShellGasketDiameter) = 31.25f;
  uhxPassGeometry(f);
  EXPECT_FLOAT_EQ(cw(W::kShellThickness), 0.875f);
  EXPECT_FLOAT_EQ(cw(W::kShellAwayThickness), 0.75f);
  EXPECT_NEAR(cw(W::kShellArea), 72.453f, 1e-3f);
  EXPECT_FLOAT_EQ(cw(W::kShellGasketDiameter), 31.25f);
  EXPECT_FLOAT_EQ(cw(W::kConfiguration), 4.0f);
  EXPECT_EQ(f.geo.configurationLetter, 'd');
}

TEST_F(UhxGeometryTest, LaneWidthAndArea) {
  struct Case {
    Real passes, temaClass, entered, candidate, pattern, width;
  } cases[] = {
      {1, 1, 2.0f, 0.0f, 1, 0.0f},    // one pass: no lane whatever is entered
      {2, 1, 0.0f, 0.0f, 1, 1.375f},  // 0.625 + 0.75
      {2, 3, 0.0f, 0.0f, 1, 1.5f},    // class 3: 0.75 + 0.75
      {2, 1, 5.0f, 0.0f, 1, 3.75f},   // capped at 4 p = 3.75
      {2, 1, 1.0f, 0.0f, 3, 1.0f},    // the entered width
      {2, 1, 1.0f, 1.2f, 3, 1.2f},    // the layout's width wins
  };
  for (const Case& c : cases) {
    f.a.tubePasses = c.passes;
    f.a.temaClass = c.temaClass;
    f.geo.laneCandidate = c.candidate;
    st.cmptab(Component::kTubes, Cmptab::kUhxLaneWidth) = c.entered;
    uhxQuantities().lane.patternCode = c.pattern;
    uhxThicknessStart(f);
    EXPECT_FLOAT_EQ(cw(W::kLaneWidth), c.width) << c.passes << " " << c.temaClass << " " << c.entered;
  }
  // In the run the entered area stands against 4 Do p = 4 x 28 x 0.9375 = 105 in^2.
  st.jobctl(Jobctl::kRunPhase) = 2.0f;
  st.inpval(Inpval::kUntubedLaneArea) = 40.0f;
  uhxThicknessStart(f);
  EXPECT_FLOAT_EQ(cw(W::kLaneAreaCalculated), 105.0f);
  EXPECT_FLOAT_EQ(cw(W::kLaneAreaEntered), 40.0f);
  EXPECT_FLOAT_EQ(cw(W::kLaneAreaUsed), 40.0f);
  st.inpval(Inpval::kUntubedLaneArea) = 120.0f;
  uhxThicknessStart(f);
  EXPECT_FLOAT_EQ(cw(W::kLaneAreaUsed), 105.0f);
}

}  // namespace
}  // namespace durno
