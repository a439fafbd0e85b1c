// Weight and machining cost of a hubbed flange and the drilling feeds of the machining table,
// against hand-worked values.
#include <gtest/gtest.h>

#include "flange_test_job.hpp"
#include "flanges/joint_parts.hpp"
#include "frame/layout/jobctl.hpp"
#include "material_fake.hpp"

namespace durno {
namespace {

using test::FlangeJob;
using test::fourFigures;
using test::MaterialFake;

// A US job with the standard data of carbon steel (class 1) and one spare class 11: turning
// 4200 in/min, drilling speeds 960 in/min, forged ring (form 1), multiplier 1; efficiencies
// 0.65 (turning) and 0.55 (drilling); labour 60 $/h; material 1109 of class 1 at 0.60 $/lb
// and 0.283 lb/in3.
struct CostJob : FlangeJob {
  CostJob() {
    for (auto* f : {&Jobctl::kStandardLengthFactor, &Jobctl::kSiLengthFactor}) st.jobctl(*f) = 1.0f;
    setClass(1, 4200, 1, 1.0f, 960, 960);
    st.jobctl(Jobctl::kTurningEfficiency) = 0.65f;
    st.jobctl(Jobctl::kDrillingEfficiency) = 0.55f;
    st.jobctl(Jobctl::kMachiningLabourRate) = 60;
    fake[1109].group = 1;
    fake[1109].word(10, 0.60f).word(11, 0.283f);
  }
  void setClass(std::size_t cls, Real turning, Real form, Real factor, Real drill1, Real drill2) {
    st.jobctl(Jobctl::standardMaterialWord(Jobctl::kMaterialTurningRateColumn, cls)) = turning;
    st.jobctl(Jobctl::standardMaterialWord(Jobctl::kMaterialProductFormColumn, cls)) = form;
    st.jobctl(Jobctl::standardMaterialWord(Jobctl::kMaterialPriceFactorColumn, cls)) = factor;
    st.jobctl(Jobctl::standardMaterialWord(Jobctl::kMaterialDrillSpeed1Column, cls)) = drill1;
    st.jobctl(Jobctl::standardMaterialWord(Jobctl::kMaterialDrillSpeed2Column, cls)) = drill2;
  }
  // The flange of the worked example: B 24, g1 1.0, slope 0.25, h 2.0, t 1.4375, A 32, 24
  // bolts of 1 in.
  void cost(Real mat) { FLCOST(mat, 100, 0, 24, 1.0f, 0.25f, 2.0f, 1.4375f, 32, 1, W, H, K, 24); }
  MaterialFake fake;
  Real W = 0, H = 0, K = 0;
};

TEST(FlangeCost, WorkedHubFlangeOfDefaultMaterial) {
  CostJob job;
  job.cost(0);  // material 0 stands for 1109
  ASSERT_EQ(job.fake.callsOf(1).size(), 1u);
  EXPECT_EQ(job.fake.callsOf(1)[0].material, 1109);
  // e = 0.25; d0 = 23.5; gs = 1 - 0.5 + 0.25 = 0.75; gb = 1.25.
  // S0 = 1.4375 x 0.5 x 8.5 + 2.0 x 0.5 x 2 = 8.109; S1 = 1.6875 x 4.75 + 2.25 x 1.25 = 10.828.
  // W = 0.283 x 3.1416 x (1.6875 x 4.75 x 0.5 x 55.5 + 2.25 x 1.25 x 25.5) = 261.52 lb.
  EXPECT_TRUE(fourFigures(job.W, 261.52));
  // Turning: (10.828 - 8.109)/0.001875 = 1450 passes; 1450 x 3.1416 x 32 / (4200 x 60) / 0.65
  // = 0.8899 h. Drilling: Dh 1.125 above 1 in, 960 <= 160 x 12 -> pair 3: f = 0.005 x 1.125 +
  // 0.0148 = 0.020425 in/rev; rate = 960/(1.125 x 3.1416) x 0.020425 = 5.548 in/min;
  // 24 x 1.4375 / (5.548 x 60) / 0.55 = 0.1884 h. H = 1.0784 h.
  EXPECT_TRUE(fourFigures(job.H, 0.889928 + 0.188441));
  // K = 261.52 x 0.60 + 1.0784 x 60 = 221.6 $.
  EXPECT_TRUE(fourFigures(job.K, 221.616));

  // The same material again is not read again.
  job.cost(1109);
  EXPECT_EQ(job.fake.callsOf(1).size(), 1u);
}

TEST(FlangeCost, PlateRingAndPriceMultiplier) {
  {
    CostJob job;
    job.setClass(1, 4200, 3, 1.0f, 960, 960);  // a ring cut from plate
    job.cost(1109);
    // tr = 1.4375 + 2 + 0.5 = 3.9375; Do = 32.75; Di = 24 - 0.75 - 0.5 = 22.75;
    // S1 = 10 x 3.9375 x 0.5 = 19.6875; W = 19.6875 x 3.1416 x 27.75 x 0.283 = 485.73 lb.
    EXPECT_TRUE(fourFigures(job.W, 485.725));
  }
  {
    CostJob job;
    job.setClass(1, 4200, 4, 0.0f, 960, 960);  // priced with a multiplier the table lacks
    job.cost(1109);
    // Price 0.60 x 2.0: K = 261.52 x 1.2 + 1.0784 x 60 = 378.5 $.
    EXPECT_TRUE(fourFigures(job.K, 261.5228 * 1.2 + 1.078369 * 60));
    EXPECT_FLOAT_EQ(job.st.jobctl(Jobctl::standardMaterialWord(Jobctl::kMaterialPriceFactorColumn, 1)), 2.0f);
  }
}

TEST(FlangeCost, ClassWithoutMachiningDataTakesClass10) {
  CostJob job;
  job.setClass(10, 2400, 1, 1.0f, 720, 720);
  job.fake[1109].group = 14;
  job.cost(1109);
  bool traced = false;
  for (const auto& line : job.traceLog()) traced = traced || line.find("class 10") != std::string::npos;
  EXPECT_TRUE(traced);
  // Class 10: drilling 720 <= 235 x 12, pair 3: f = 0.004 x 1.125 + 0.012 = 0.0165 in/rev;
  // rate = 720/(1.125 x 3.1416) x 0.0165 = 3.3614 in/min; Hd = 34.5/(3.3614 x 60)/0.55 = 0.3110.
  // Turning 1450 x 3.1416 x 32 / (2400 x 60) / 0.65 = 1.5574; H = 1.8684 h.
  EXPECT_TRUE(fourFigures(job.H, 1.557374 + 0.311017));
}

TEST(FlangeCost, FirstCallValuesStartAfreshInEveryRun) {
  Real first = 0;
  {
    CostJob job;
    job.cost(1109);
    first = job.K;
  }
  CostJob job;
  job.st.jobctl(Jobctl::kMachiningLabourRate) = 120;
  job.cost(1109);
  // Labour at 120 $/h: K grows by 1.0784 x 60.
  EXPECT_TRUE(fourFigures(job.K - first, 1.078369 * 60));
  EXPECT_EQ(job.fake.callsOf(1).size(), 1u);  // read again in the new run
}

TEST(MachiningRate, PairsByDiameterAndSpeed) {
  CostJob job;
  auto stdData = job.st.jobctl.words(Jobctl::kStandardMaterialsFirst, Jobctl::kStandardMaterialsCount);
  Real r1 = 0, r2 = 0, f1 = 0, f2 = 0;
  // A hole of exactly 1 in takes the small-diameter pairs: f1 = 0.0172 + 0.003 = 0.0202,
  // f2 = 0.0106 + 0.0045 = 0.0151.
  MACHRATE(r1, r2, 1, stdData, 1.0f, f1, f2, 1, 1);
  EXPECT_FLOAT_EQ(f1, 0.0202f);
  EXPECT_FLOAT_EQ(f2, 0.0151f);
  // rate1 = 960 / (1 x 3.1416) x 0.0202 = 6.1726 in/min.
  EXPECT_TRUE(fourFigures(r1, 960 / 3.1416 * 0.0202));

  // A material speed equal to the table speed (160 x 12 = 1920) takes the first pair; above
  // it, the second: at D = 1.125, pair 3 0.020425 and pair 4 0.012 x 1.125 - 0.0037 = 0.0098.
  job.setClass(1, 4200, 1, 1, 1920, 1921);
  MACHRATE(r1, r2, 1, stdData, 1.125f, f1, f2, 1, 1);
  EXPECT_FLOAT_EQ(f1, 0.020425f);
  // The second operation's 1921 is below 210 x 12 = 2520: pair 7 = 0.009 x 1.125 + 0.0062.
  EXPECT_FLOAT_EQ(f2, 0.0163250f);
  job.setClass(1, 4200, 1, 1, 1921, 2521);
  MACHRATE(r1, r2, 1, stdData, 1.125f, f1, f2, 1, 1);
  EXPECT_FLOAT_EQ(f1, 0.0098f);
  EXPECT_FLOAT_EQ(f2, 0.007f * 1.125f + 0.0092f);  // pair 8
}

}  // namespace
}  // namespace durno
