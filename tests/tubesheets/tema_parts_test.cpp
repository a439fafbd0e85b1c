// The small tubesheet routines, the operating cases and the input preparation of the TEMA
// calculation, checked against numbers worked by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "message_checks.hpp"
#include "tema_fixture.hpp"
#include "tubesheets/tema_helpers.hpp"
#include "tubesheets/tema_record.hpp"
#include "tubesheets/tema_tubesheets.hpp"
#include "tubesheets/tema_work.hpp"
#include "tubesheets/tsoper.hpp"

namespace durno {
namespace {

namespace R = TemaRec;
using test::near;

// TSMINTHK takes the class by reference and rewrites it, so each row checks the thickness and the
// class left behind. The table is in inches, which is why the length factor is fixed at 1 first.
TEST(TemaHelpers, MinimumThickness) {
  ScopedEngineState scoped;
  engine().jobctl(Jobctl::kLengthFactor) = 1.0f;
  struct Case {
    I64 temaClass;
    Real c, d, expected;
    I64 classAfter;
  };
  // Class 1: 0.75 do = 0.5625 and 0.75 > 0.5625 + 0.125, so 0.75 - 0.125 = 0.625. Class 2 ignores
  // c. Class 3: do + c = 0.875 is not below 0.75, so do. The steps: 1.25 -> 0.875, 1.0 -> 0.75,
  // 1.5 -> 1.0, 1.6 -> 1.25. Class 7 counts as 2.
  const Case cases[] = {
      {1, 0.125f, 0.75f, 0.625f, 1}, {2, 0.125f, 0.75f, 0.5625f, 2}, {3, 0.125f, 0.75f, 0.75f, 3},
      {1, 0.0f, 1.25f, 0.875f, 1},   {2, 0.0f, 1.0f, 0.75f, 2},      {2, 0.0f, 1.25f, 0.875f, 2},
      {2, 0.0f, 1.5f, 1.0f, 2},      {2, 0.0f, 1.6f, 1.25f, 2},      {7, 0.0f, 1.6f, 1.25f, 2},
  };
  for (const Case& k : cases) {
    I64 cls = k.temaClass;
    // A thickness is never negative, so -1 shows up any class for which the routine leaves its
    // result unwritten.
    Real m = -1.0f;
    TSMINTHK(cls, k.c, k.d, m);
    EXPECT_FLOAT_EQ(m, k.expected) << k.temaClass << " " << k.d;
    EXPECT_EQ(cls, k.classAfter);
  }
  // Class 0 asks for no minimum: the routine returns without touching its output, so the caller's
  // 9 must survive. A caller therefore has to set the thickness beforehand.
  I64 none = 0;
  Real m = 9.0f;
  TSMINTHK(none, 0.0f, 0.75f, m);
  EXPECT_FLOAT_EQ(m, 9.0f);
}

// The three results are reused from call to call, so a call that skips one of them would leave the
// previous value behind and fail the next check.
TEST(TemaHelpers, FlangedExtension) {
  ScopedEngineState scoped;
  // K = 1.2, K^2 = 1.44: M (0.44 + 3.71 x 1.44 x 0.182322) / (S x 6 x 3.6784)
  // = 500000 x 1.414047 / 441408 = 1.60176; t = 0.98 sqrt(1.60176) = 1.24028 in.
  Real moment = 0, used = 0, t = 0;
  // In the numbers above, 6 is a - b = 36 - 30 and 3.6784 is 1 + 1.86 x 1.44. The moment reported
  // back is 500000, not the sum of the two given.
  ANNPLATE(36.0f, 500000.0f, 400000.0f, 30.0f, 20000.0f, 0.0f, moment, used, t);
  EXPECT_TRUE(near(t, 1.24028));
  EXPECT_FLOAT_EQ(moment, 500000.0f);
  EXPECT_FLOAT_EQ(used, 20000.0f);
  ANNPLATE(36.0f, 300000.0f, 300000.0f, 30.0f, 20000.0f, 0.0f, moment, used, t);
  EXPECT_FLOAT_EQ(moment, 300000.0f);
  // a <= b designs no extension.
  ANNPLATE(30.0f, 500000.0f, 0.0f, 30.0f, 20000.0f, 0.0f, moment, used, t);
  // The call before left a thickness and a moment above zero, so these zeros prove that the early
  // exit clears its results, and the trace line that it reports itself.
  EXPECT_FLOAT_EQ(t, 0.0f);
  EXPECT_FLOAT_EQ(moment, 0.0f);
  EXPECT_TRUE(test::traceHas("ANNPLATE"));
}

// The diameters in the formula are mean ones, outside diameter less one thickness: 30.5 - 0.5 = 30
// and 40.625 - 0.625 = 40. The lengths close on the total: 80 + 2 x 10 + 40 = 140.
TEST(TemaHelpers, ShellEquivalentModulus) {
  ScopedEngineState scoped;
  auto& ct = engine().cmptab;
  ct(1, Cmptab::kShellLength) = 40.0f;
  ct(1, Cmptab::kThickness) = 0.5f;
  ct(1, Cmptab::kOutsideDiameter) = 30.5f;  // D1 = 30
  ct(126, Cmptab::kShellLength) = 10.0f;
  ct(126, Cmptab::kThickness) = 0.625f;
  ct(127, Cmptab::kEnlargedCylinderLength) = 40.0f;
  ct(127, Cmptab::kThickness) = 0.625f;
  ct(127, Cmptab::kOutsideDiameter) = 40.625f;  // D127 = 40
  // Denominator 80 + 4 x 10 x 0.5 x 30 / (70 x 0.625) + 40 x 0.5 x 30 / (40 x 0.625)
  // = 80 + 13.7143 + 24 = 117.7143; E = 28e6 x 140 / 117.7143 = 3.33010e7.
  Real e = 0;
  // Side 3 stands for neither side: the modulus is still returned, but words 10 to 31 of the
  // operating record stay empty.
  SHLEQMOD(140.0f, 28.0f, e, 3);
  EXPECT_TRUE(near(e, 3.33010e7));
  for (std::size_t n = 10; n <= 31; ++n) EXPECT_FLOAT_EQ(tsoper(n), 0.0f) << n;
  SHLEQMOD(140.0f, 28.0f, e, 1);
  // The order of this list is the order of the record. Each quantity holds two neighbouring words,
  // side 1 on the even word and side 2 on the odd one, so the fourth quantity, 0.5, lies in word
  // 16 and its side 2 partner in word 17.
  const Real side1[] = {e, 28.0e6f, 40.0f, 0.5f, 30.0f, 40.0f, 0.625f, 40.0f, 10.0f, 0.625f, 140.0f};
  for (std::size_t n = 0; n < 11; ++n) {
    EXPECT_FLOAT_EQ(tsoper(10 + 2 * n), side1[n]) << 10 + 2 * n;
    EXPECT_FLOAT_EQ(tsoper(11 + 2 * n), 0.0f) << 11 + 2 * n;
  }
}

// The two accessors are views of the same storage, offset by 524: diameter 3 is word 527 and
// diameter 4 is word 528. Writing once through each view shows that neither holds a copy.
TEST(TemaHelpers, OperatingRecordSharesTheJointDiameterBlock) {
  ScopedEngineState scoped;
  exjdia()(3) = 27.5f;
  EXPECT_FLOAT_EQ(tsoper(527), 27.5f);
  tsoper(528) = 28.5f;
  EXPECT_FLOAT_EQ(exjdia()(4), 28.5f);
}

// The fixture gives each test its own exchanger; item() returns a reference into the input values,
// so a test sets an operating case by assignment.
class Operating : public ::testing::Test {
 protected:
  test::TemaExchanger x;
  Real& item(std::size_t n) { return x.st().inpval(n); }
};

TEST_F(Operating, CaseOneMaterialValuesAndStrain) {
  item(Inpval::kOperatingShellTemperatureFirst) = 300.0f;
  item(Inpval::kOperatingTubeTemperatureFirst) = 200.0f;
  item(Inpval::kOperatingShellPressureFirst) = 100.0f;
  Real ts = 150, tt = 200;
  K_TSDIFX(ts, tt, 70.0f, 144.0f);
  // Material values are kept in runs of ten words, one per operating case, so case 1 is the first
  // word of each run: 41, 61, 71 and 81.
  EXPECT_FLOAT_EQ(tsoper(41), 6.5f);
  EXPECT_FLOAT_EQ(tsoper(61), 28.0f);
  EXPECT_FLOAT_EQ(tsoper(71), 28.0f);
  EXPECT_FLOAT_EQ(tsoper(81), 28.0f);
  // Temperatures and pressures are kept in runs of 13 words, starting at 157, 170, 183 and 196:
  // three design loading cases, then the operating cases. Operating case 1 is thus the fourth
  // word, 157 + 3 = 160.
  EXPECT_FLOAT_EQ(tsoper(160), 200.0f);
  EXPECT_FLOAT_EQ(tsoper(173), 300.0f);
  EXPECT_FLOAT_EQ(tsoper(199), 100.0f);
  // e = 6.5 (300 - 70) - 6.5 (200 - 70) = 650; -650 x 144 / 10^6 = -0.0936 in.
  EXPECT_FLOAT_EQ(tsoper(213), 650.0f);
  EXPECT_TRUE(near(tsoper(223), -0.0936));
  EXPECT_FLOAT_EQ(ts, 150.0f);  // item 1661 is not 2: the pair stays
}

TEST_F(Operating, EmptyCasesWriteOnlyTheDesignLoadingCases) {
  tsoper(Tsoper::kDesignTubeTemperature) = 200.0f;
  tsoper(Tsoper::kDesignShellTemperature) = 150.0f;
  tsoper(Tsoper::kDesignTubePressure) = 300.0f;
  tsoper(Tsoper::kDesignShellPressure) = 150.0f;
  Real ts = 150, tt = 200;
  K_TSDIFX(ts, tt, 70.0f, 144.0f);
  // The design temperatures are the same in all three loading cases; only the pressures change:
  // tube side alone (300, 0), shell side alone (0, 150), then both together (300, 150).
  const std::pair<std::size_t, Real> design[] = {{157, 200}, {158, 200}, {159, 200}, {170, 150}, {171, 150},
                                                 {172, 150}, {183, 300}, {184, 0},   {185, 300}, {196, 0},
                                                 {197, 150}, {198, 150}};
  for (auto [w, v] : design) EXPECT_FLOAT_EQ(tsoper(w), v) << w;
  for (std::size_t w = 41; w <= 100; ++w) EXPECT_FLOAT_EQ(tsoper(w), 0.0f) << w;
  for (std::size_t w = 160; w <= 169; ++w) EXPECT_FLOAT_EQ(tsoper(w), 0.0f) << w;
  // A case without temperatures must be skipped before any material lookup, so the fake records no
  // call.
  EXPECT_TRUE(x.fake.calls.empty());
}

TEST_F(Operating, GoverningPairAndUnits) {
  // Case 2 gives 300 - 200 = 100 and case 5 gives 100 - 200 = -100, equal in size. The pair handed
  // back is that of case 2.
  item(Inpval::kOperatingShellTemperatureFirst + 1) = 300.0f;  // case 2
  item(Inpval::kOperatingTubeTemperatureFirst + 1) = 200.0f;
  item(Inpval::kOperatingShellTemperatureFirst + 4) = 100.0f;  // case 5, the same difference
  item(Inpval::kOperatingTubeTemperatureFirst + 4) = 200.0f;
  item(Inpval::kOperatingDataMode) = 2.0f;
  item(Inpval::kOperatingPairOption) = 1.0f;
  item(Inpval::kOperatingTubePressureFirst) = 2.0f;
  item(Inpval::kUnitSystem) = 2.0f;  // SI: operating pressures x 0.1
  item(Inpval::kTubeModulusEntered) = 200.0f;
  x.st().cmptab(Component::kShellSide, Cmptab::kUnitSystem) = 2.0f;
  // With the options above, ts and tt are results as well as inputs: the 150 and 150 passed in are
  // overwritten by the governing pair.
  Real ts = 150, tt = 150;
  K_TSDIFX(ts, tt, 21.11f, 3657.6f);
  EXPECT_FLOAT_EQ(ts, 300.0f);
  EXPECT_FLOAT_EQ(tt, 200.0f);
  // This is case 1, which has a pressure but no temperatures; its pressure is stored all the same,
  // as 2 x 0.1.
  EXPECT_FLOAT_EQ(tsoper(186), 0.2f);
  EXPECT_FLOAT_EQ(tsoper(72), 0.2f);  // 200 / 1000
  EXPECT_FLOAT_EQ(tsoper(75), 0.2f);
  x.st().cmptab(Component::kJobCodes, Cmptab::kRuleSetOption) = 3.0f;  // pressures as entered
  K_TSDIFX(ts, tt, 21.11f, 3657.6f);
  EXPECT_FLOAT_EQ(tsoper(186), 2.0f);
}

// Preparation edge cases, each on the worked exchanger with one change.
TEST(TemaPreparation, EdgeCases) {
  {  // Diameters from Do 25 with no inside diameter.
    // Each block builds a fresh exchanger, so one change cannot leak into the next check.
    test::TemaExchanger x;
    x.block(Ftb::kShellInsideDiameter) = 0.0f;
    x.block(Ftb::kShellOutsideDiameter) = 25.0f;
    x.block(Ftb::kShellThickness) = 0.5f;
    x.block(Ftb::kChannelThickness) = 0.5f;
    x.block(Ftb::kShellCorrosionAllowance) = 0.125f;
    K_TSFIX();
    // The inside diameter is 25 - 2 x 0.5 = 24, and the corroded one adds the allowance twice: 24
    // + 2 x 0.125 = 24.25. The allowance is set for the shell only, so both channel words stay at
    // 24.
    EXPECT_FLOAT_EQ(x.cw(1), 24.0f);
    EXPECT_FLOAT_EQ(x.cw(2), 24.25f);
    EXPECT_FLOAT_EQ(x.cw(3), 24.0f);
    EXPECT_FLOAT_EQ(x.cw(4), 24.0f);
    EXPECT_FLOAT_EQ(x.cw(R::kShellOutsideDiameter), 25.0f);
    EXPECT_FLOAT_EQ(x.cw(R::kChannelOutsideDiameter), 25.0f);
  }
  {  // Ligament efficiency at pitch 1.25, do 1.0: 1 - 0.907/1.5625 and 1 - 0.785/1.5625.
    // Layout code 1 takes the triangular coefficient 0.907 (pi / (2 sqrt 3)) and code 3 the square
    // one, 0.785 (pi / 4).
    for (auto [layout, eta] : {std::pair{1.0f, 0.41952}, std::pair{3.0f, 0.4976}}) {
      test::TemaExchanger x;
      x.block(Ftb::kTubePitch) = 1.25f;
      x.block(Ftb::kTubeOutsideDiameter) = 1.0f;
      x.block(Ftb::kTubeLayoutCode) = layout;
      K_TSFIX();
      EXPECT_TRUE(near(x.cw(R::kLigamentEfficiency), eta));
    }
  }
  {  // The end factor k clamped to 0.6-1; 0 stays 0 (slenderness 0).
    for (auto [k, after] : {std::pair{0.5f, 0.6f}, std::pair{1.2f, 1.0f}, std::pair{0.0f, 0.0f}}) {
      test::TemaExchanger x;
      x.block(Ftb::kTubeEndFactor) = k;
      K_TSFIX();
      EXPECT_FLOAT_EQ(x.block(Ftb::kTubeEndFactor), after);
      // The clamped factor is written back to the input block and also copied to the operating
      // record; the two must agree.
      EXPECT_FLOAT_EQ(tsoper(Tsoper::kEndFactor), after);
      if (after == 0.0f) {
        EXPECT_FLOAT_EQ(x.cw(R::kSlenderness), 0.0f);
      }
    }
  }
  {  // Design code 3: looked-up allowables / 1.5, T0 = 20.
    test::TemaExchanger x;
    x.st().jobctl(Jobctl::kDesignCode) = 3.0f;
    K_TSFIX();
    EXPECT_TRUE(near(x.cw(R::kTubeAllowable), 16000.0 / 1.5));
    EXPECT_TRUE(near(x.cw(R::kShellAllowable), 20000.0 / 1.5));
    EXPECT_TRUE(near(x.cw(R::kTubesheetAllowable), 20000.0 / 1.5));
    // Design code 3 also moves the reference temperature from 70 to 20, so the shell difference
    // becomes 130.
    EXPECT_FLOAT_EQ(x.cw(R::kShellTemperatureDifference), 150.0f - 20.0f);
  }
  {  // Chart factor B of 15,000 psi; A = 0.125 x 0.75 / 15.75.
    for (auto [unit, factor] : {std::pair{1.0f, 1.0}, std::pair{2.0f, 0.006894757}}) {
      test::TemaExchanger x;
      x.st().jobctl(Jobctl::kFactorUnitSystem) = unit;
      Real seenA = 0;
      // The chart lookup is replaced so that the test can see the strain factor A passed in and
      // knows the B that comes back, always in psi.
      x.st().kept<TemaSeams>().chartFactorB = [&seenA](I64, Real, Real a) {
        seenA = a;
        return 15000.0f;
      };
      x.material(test::kShellMaterial, 20000.0f, 30000.0f);
      // Scaled like B, the entered allowable stays above it in both units: 20000 over 15000 psi,
      // or about 137.9 over 103.4 MPa.
      x.block(Ftb::kShellEnteredAllowable) =
          20000.0f * static_cast<Real>(factor);  // the shell allowable entered in the job's unit
      K_TSFIX();
      EXPECT_TRUE(near(seenA, 0.125 * 0.75 / 15.75));
      EXPECT_TRUE(near(x.cw(R::kShellCompressiveAllowable), 15000.0 * factor));
      EXPECT_TRUE(near(x.cw(R::kShellCompressiveAllowableCorroded), 15000.0 * factor));
    }
  }
  {  // Tubesheets that differ only in their shell-side moments are alike.
    test::TemaExchanger x;
    x.block(Ftb::kFrontShellSideMoment) = 1000.0f;
    x.block(Ftb::kRearShellSideMoment) = 2000.0f;
    K_TSFIX();
    EXPECT_FLOAT_EQ(x.cw(R::kDistinctTubesheets), 1.0f);
  }
}

TEST(TemaThickness, EdgeCases) {
  {  // F at t/G = 0.02, 0.035 and 0.05 (G = 30 in): 1, 1.1333 - 0.23331 = 0.89999, 0.8.
    // Between the two ends F falls along 1.1333 - 6.666 t/G; at and below 0.02 it is 1, and 0.8 is
    // reached at 0.05. Shell and channel get the same thickness so that both give the same ratio.
    for (auto [t, f] : {std::pair{0.6f, 1.0}, std::pair{1.05f, 0.89999}, std::pair{1.5f, 0.8}}) {
      test::TemaExchanger x;
      x.block(Ftb::kShellThickness) = t;
      x.block(Ftb::kChannelThickness) = t;
      K_TSFIX();
      EXPECT_TRUE(near(x.cw(R::kFShell), f)) << t;
    }
  }
  {  // F with the shell t/G 0.03 and channel 0.045, integral with both: F(0.045) = 0.83333.
    test::TemaExchanger x;
    x.block(Ftb::kShellThickness) = 0.9f;
    x.block(Ftb::kChannelThickness) = 1.35f;
    K_TSFIX();
    // The shell ratio alone would give 1.1333 - 6.666 x 0.03 = 0.93332. All four words take the
    // value of the thicker channel instead.
    for (std::size_t n = 23; n <= 26; ++n) EXPECT_TRUE(near(x.cw(n), 0.83333)) << n;
  }
  {  // Family 1 (code 11): Pbs = 6.2 x 100000 / (0.96665^2 x 27000) = 24.575 psi; family 3: 0.
    for (auto [code, pbs] : {std::pair{11.0f, 24.575}, std::pair{31.0f, 0.0}}) {
      test::TemaExchanger x;
      x.block(Ftb::kFrontEndCode) = code;
      x.block(Ftb::kRearEndCode) = code;
      x.block(Ftb::kFrontShellSideMoment) = 100000.0f;
      x.block(Ftb::kRearShellSideMoment) = 100000.0f;
      x.st().inpval(Inpval::kFlangedExtensionOverride) = 1.0f;  // no extension
      K_TSFIX();
      // The 27000 is G cubed, 30^3, and 0.96665 is F at t/G = 0.025. Family 3 gets no equivalent
      // bolting pressure although the same moments are entered.
      EXPECT_TRUE(near(x.cw(R::kPbs), pbs)) << code;
    }
  }
  {  // DL = 0 writes no shear words.
    test::TemaExchanger x;
    x.block(Ftb::kOuterTubeLimitDiameter) = 0.0f;
    K_TSFIX();
    for (std::size_t n = 243; n <= 322; ++n) EXPECT_FLOAT_EQ(x.cw(n), 0.0f) << n;
  }
  {  // Joint code 4 or 5: no minimum thickness.
    // Codes 4 and 5 are the welded joints.
    for (Real joint : {4.0f, 5.0f}) {
      test::TemaExchanger x;
      x.block(Ftb::kTubeJointCode) = joint;
      K_TSFIX();
      EXPECT_FLOAT_EQ(x.cw(R::kMinimumThickness), 0.0f);
    }
  }
  {  // Fq below 1 is raised to 1 (a very thick plate).
    test::TemaExchanger x;
    x.block(Ftb::kFrontTubesheetThickness) = 20.0f;
    x.block(Ftb::kRearTubesheetThickness) = 20.0f;
    K_TSFIX();
    EXPECT_FLOAT_EQ(x.cw(R::kFq), 1.0f);
    // The entered 20 in is kept as the plate thickness and not replaced by the smaller one the
    // loads require.
    EXPECT_FLOAT_EQ(x.cw(R::kThickness), 20.0f);
  }
}

}  // namespace
}  // namespace durno
