// The tubesheet metal temperature estimate: the fin model of the ligament checked against a
// hand-worked exchanger, the mean of the fluid temperatures as the result in every case, the
// conductivity lookup and defaults, the case limits, and the skip switch.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "material_fake.hpp"
#include "materials/prop.hpp"
#include "uhx/tubesheet_temperature.hpp"

namespace durno {
namespace {

using UhxTmet::CaseArray;
using UhxTmet::caseWord;

class TubesheetTemperatureTest : public ::testing::Test {
 protected:
  ScopedEngineState scoped;
  EngineState& st = scoped.state();
  test::MaterialFake fake;

  // The worked exchanger, US units: tubes 0.75 x 0.065 (di = 0.62) on a 0.9375 triangular
  // pitch, tubesheet material 7 of conductivity 30, hs = 100, ht = 200.
  TubesheetTemperatureTest() {
    st.cmptab(Component::kShellSide, Cmptab::kUnitSystem) = 1.0f;
    st.cmptab(Component::kTubes, Cmptab::kOutsideDiameter) = 0.75f;
    st.cmptab(Component::kTubes, Cmptab::kThickness) = 0.065f;
    st.cmptab(Component::kTubes, Cmptab::kTubePitch) = 0.9375f;
    st.cmptab(Component::kTubes, Cmptab::kTubePatternCode) = 1.0f;
    st.cmptab(Component::kFrontTubesheet, Cmptab::kMaterial) = 7.0f;
    st.cmptab(Component::kShellSide, Cmptab::kSideDesignTemperature) = 300.0f;
    st.cmptab(Component::kTubeSide, Cmptab::kSideDesignTemperature) = 400.0f;
    fake[7].values[static_cast<I64>(PropertyCode::kConductivity)] = 30.0f;
    st.inpval(Inpval::kShellFilmCoefficient) = 100.0f;
    st.inpval(Inpval::kTubeFilmCoefficient) = 200.0f;
  }
  Real metal() { return st.cmptab(Component::kUhxTubeSideSheetCell, Cmptab::kTubesheetMetalTemperature); }
};

TEST_F(TubesheetTemperatureTest, FinModelOfTheWorkedExchanger) {
  // h = 1.5, Ts = 150, Tt = 200:
  //   Ap = pi 0.62 1.5 / 2 = 1.46084; Am = 0.433 0.9375^2 - pi/8 0.62^2 = 0.229613;
  //   G = 30/(1.5/12) = 240; R = 6.36218; mL = sqrt(6.36218 x 200/240) = 2.30257;
  //   X = 2.76308, Y = 2.73731, Z = 0.14617; D = 2 Y + 1 = 6.47462;
  //   F1 = 200 - 50/D = 192.278; F2 = 200 - 50 Z/D = 198.871; Tm = 196.855;
  //   B1 = 200 - 50/(2/(200/240 + 1) + 1) = 176.087; B2 = 200 - 50/(0.8333 + 1 + 2) = 186.957.
  Real tface = -1, tmean = -1, n = 3;
  UHXTEMP(1.5f, tface, tmean, 200.0f, 150.0f, n);
  EXPECT_NEAR(tface, 186.957f, 2e-3);
  EXPECT_FLOAT_EQ(tmean, 175.0f);  // the mean of the fluids, not the fin's
  EXPECT_NEAR(metal(), 196.855f, 2e-3);
  UhxTmetRecord& r = uhxTmet();
  EXPECT_NEAR(r(UhxTmet::kHoleArea), 1.46084f, 1e-4);
  EXPECT_NEAR(r(UhxTmet::kLigamentArea), 0.229613f, 1e-5);
  EXPECT_NEAR(r(UhxTmet::kConductance), 240.0f, 1e-3);
  EXPECT_NEAR(r(UhxTmet::kFinParameter), 2.30257f, 1e-4);
  EXPECT_NEAR(r(UhxTmet::kX), 2.76308f, 1e-4);
  EXPECT_NEAR(r(UhxTmet::kY), 2.73731f, 1e-4);
  EXPECT_NEAR(r(UhxTmet::kZ), 0.14617f, 1e-4);
  EXPECT_NEAR(r(caseWord(CaseArray::F1, 3)), 192.278f, 2e-3);
  EXPECT_NEAR(r(caseWord(CaseArray::F2, 3)), 198.871f, 2e-3);
  EXPECT_NEAR(r(caseWord(CaseArray::B1, 3)), 176.087f, 2e-3);
  EXPECT_NEAR(r(caseWord(CaseArray::Face, 3)), 186.957f, 2e-3);
  EXPECT_FLOAT_EQ(r(caseWord(CaseArray::Average, 3)), 175.0f);
  EXPECT_EQ(r(caseWord(CaseArray::Face, 2)), 0.0f);
  // The conductivity was looked up at the mean design temperature (no metal temperature yet).
  ASSERT_FALSE(fake.callsOf(16).empty());
  EXPECT_FLOAT_EQ(fake.callsOf(16).back().temperature, 350.0f);
}

TEST_F(TubesheetTemperatureTest, EnteredMetalTemperatureTakesThePlaceOfTheFinResult) {
  st.inpval(Inpval::kEnteredTubesheetMetalTemperature) = 210.0f;
  Real tface = 0, tmean = 0, n = 1;
  UHXTEMP(1.5f, tface, tmean, 200.0f, 150.0f, n);
  EXPECT_EQ(metal(), 210.0f);
  // The next call looks its conductivity up at that temperature.
  UHXTEMP(1.5f, tface, tmean, 200.0f, 150.0f, n);
  EXPECT_FLOAT_EQ(fake.callsOf(16).back().temperature, 210.0f);
}

TEST_F(TubesheetTemperatureTest, WithoutBothFilmsOnlyTheMeanOfTheFluids) {
  st.inpval(Inpval::kTubeFilmCoefficient) = 0.0f;
  st.cmptab(Component::kUhxTubeSideSheetCell, Cmptab::kTubesheetMetalTemperature) = 123.0f;
  Real tface = -1, tmean = -1, n = 1;
  UHXTEMP(1.5f, tface, tmean, 200.0f, 150.0f, n);
  EXPECT_EQ(tface, 0.0f);
  EXPECT_FLOAT_EQ(tmean, 175.0f);
  EXPECT_EQ(metal(), 123.0f);
  EXPECT_EQ(uhxTmet()(UhxTmet::kFinMean), 0.0f);
}

TEST_F(TubesheetTemperatureTest, FluidTemperaturesFallBackToTheEnteredThenTheDesignOnes) {
  // No case temperatures: the entered fluids (max of in and out), else the design ones.
  st.inpval(Inpval::kShellFluidTemperatureIn) = 120.0f;
  st.inpval(Inpval::kShellFluidTemperatureOut) = 140.0f;
  Real tface = 0, tmean = 0, n = 2;
  UHXTEMP(1.5f, tface, tmean, 0.0f, 0.0f, n);
  EXPECT_FLOAT_EQ(uhxTmet()(caseWord(CaseArray::Shell, 2)), 140.0f);
  EXPECT_FLOAT_EQ(uhxTmet()(caseWord(CaseArray::Tube, 2)), 400.0f);
  EXPECT_FLOAT_EQ(tmean, 270.0f);
}

TEST_F(TubesheetTemperatureTest, CaseNumberLimitedInPlace) {
  for (auto [given, limited] : {std::pair{0.0f, 1.0f}, std::pair{20.0f, 13.0f}, std::pair{-3.0f, 1.0f}}) {
    Real tface = 0, tmean = 0, n = given;
    UHXTEMP(1.5f, tface, tmean, 200.0f, 150.0f, n);
    EXPECT_EQ(n, limited) << given;
    EXPECT_NEAR(uhxTmet()(caseWord(CaseArray::Face, static_cast<std::size_t>(limited))), 186.957f, 2e-3);
  }
}

TEST_F(TubesheetTemperatureTest, SkipSwitchChangesNothing) {
  st.inpval(Inpval::kTubesheetTemperatureSkip) = 2.0f;
  Real tface = -1, tmean = -1, n = 20;
  UHXTEMP(1.5f, tface, tmean, 200.0f, 150.0f, n);
  EXPECT_EQ(n, 20.0f);
  EXPECT_EQ(tface, -1.0f);
  EXPECT_EQ(tmean, -1.0f);
  EXPECT_TRUE(fake.calls.empty());
}

TEST_F(TubesheetTemperatureTest, DefaultConductivityAndATriangularCell) {
  // No conductivity from the material: 30 in US units. Triangular cell with p = 1.25,
  // di = 0.8, h = 2: Ap = pi 0.8 2/2 = 2.51327, Am = 0.433 1.5625 - pi/8 0.64 = 0.425235.
  fake[7].values.clear();
  st.cmptab(Component::kTubes, Cmptab::kOutsideDiameter) = 1.0f;
  st.cmptab(Component::kTubes, Cmptab::kThickness) = 0.1f;
  st.cmptab(Component::kTubes, Cmptab::kTubePitch) = 1.25f;
  Real tface = 0, tmean = 0, n = 1;
  UHXTEMP(2.0f, tface, tmean, 200.0f, 150.0f, n);
  EXPECT_EQ(uhxTmet()(UhxTmet::kConductivity), 30.0f);
  EXPECT_NEAR(uhxTmet()(UhxTmet::kHoleArea), 2.51327f, 1e-4);
  EXPECT_NEAR(uhxTmet()(UhxTmet::kLigamentArea), 0.425235f, 1e-5);
  // A tubesheet of no thickness has no fin: no NaN anywhere, only the fluid mean.
  UHXTEMP(0.0f, tface, tmean, 200.0f, 150.0f, n);
  EXPECT_EQ(tface, 0.0f);
  EXPECT_FLOAT_EQ(tmean, 175.0f);
  for (Real w : uhxTmet().words) EXPECT_TRUE(std::isfinite(w));
}

}  // namespace
}  // namespace durno
