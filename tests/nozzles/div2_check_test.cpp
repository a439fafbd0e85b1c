// The Division 2 (paragraph 4.5) check of a nozzle and its design iterations, on example E4:
// the E1 nozzle (NPS 8 Sch 80 in the 48 in shell, t = 0.6875 in, tn = 0.375 in, S = 20,000,
// Sn = 17,100 psi) with item 1736 = 2 and an outside projection Lpr1 = 8 in, set-in, no pad.
//
// Hand working at P = 250 psi (cylinder, divisor 1):
//   Rn = (8.625 - 2 x 0.5 + 2 x 0.125)/2 = 3.9375; Reff = 48.25/2 = 24.125
//   LR = min(sqrt(24.125 x 0.6875) = 4.0726, 2 Rn = 7.875) = 4.0726
//   LH = min(sqrt(3.9375 x 0.375) = 1.2151, 8, 8 x 0.6875 = 5.5) + 0.6875 = 1.9026
//   lambda = 8.25/sqrt(48.9375 x 0.6875) = 1.4223, (lambda/5)^0.85 = 0.3435 -> A1 = t LR = 2.7999
//   A2 = 0.375 x 1.9026 = 0.7135; A41 = 0.375^2/2 = 0.07031
//   AT = 2.7999 + 0.855 x 0.7135 + 0.07031 = 3.4803
//   Rxn = 0.375/ln(1 + 0.375/3.9375) = 4.1222; Rxs = 0.6875/ln(1 + 0.6875/24.125) = 24.467
//   fN = 250 x 4.1222 x 1.9026 = 1,960.7; fS = 250 x 24.467 x 4.4476 = 27,205;
//   fY = 250 x 24.467 x 3.9375 = 24,085
//   sigma avg = 53,251/3.4803 = 15,301; sigma circ = 250 x 24.467/0.6875 = 8,897
//   PL = 2 x 15,301 - 8,897 = 21,704 <= Sallow = 1.5 min(20,000, 17,100) = 25,650
//   Ap = 53,251/250 = 213.0; Pmax1 = 25,650/(2 x 213.0/3.4803 - 35.589) = 295.45;
//   Pmax2 = 20,000 x 0.6875/24.467 = 561.98
#include <gtest/gtest.h>

#include <cmath>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "message_checks.hpp"
#include "nozzle_fixture.hpp"
#include "nozzles/nozzle_results.hpp"
#include "report/message_catalogue.hpp"

namespace durno {
namespace {

using test::near;
using test::Nozzle;
namespace w = nozzle::area;

// E4: E1 on the Division 2 method with Lpr1 = 8 in, at the pressure given.
struct E4 : Nozzle {
  explicit E4(Real P) {
    engine().inpval(Inpval::kNozzleDiv2Method) = 2;
    engine().jobctl(Jobctl::kHalfInchDimension) = 0.5f;
    engine().jobctl(Jobctl::kSmallestBarWidth) = 0.1875f;
    engine().jobctl(Jobctl::kLabelWeldLegStep) = 0.0625f;  // legs round up to 1/16 in: 0.357 -> 0.375
    secondNormal = 8;
    pressure = P;
  }
  // The nozzle at component 61 on part 1, so that its component-table entries count.
  void atComponent61() {
    component = 61;
    engine().cmptab(Component::kFirstNozzle, Cmptab::kParentPart) = 1;
  }
  // Attachment status 2 (no pad growth) through the parent's status word.
  void statusTwo() {
    atComponent61();
    engine().cmptab(Component::kNozzleStatusShellSide, Cmptab::kNozzleStatusWords) = 2;
  }
};

bool anyDiv2Warning() {
  for (const Message& m : {msg::kDiv2LocalStressAboveAllowable, msg::kDiv2PressureAboveMaximum,
                           msg::kDiv2WallIncrementsExhausted, msg::kDiv2SecondStressAboveAllowable,
                           msg::kDiv2SecondPressureAboveMaximum}) {
    if (test::wasRaised(m.number)) return true;
  }
  return false;
}

bool allFinite() {
  for (std::size_t k = w::kFirst; k <= w::kLast; ++k) {
    if (!std::isfinite(engine().calcwork(k))) return false;
  }
  return true;
}

struct Expected {
  std::size_t word;
  double value;
};

void expectWords(std::initializer_list<Expected> list, const char* what) {
  for (const Expected& e : list) EXPECT_TRUE(near(Nozzle::word(e.word), e.value, 1e-3)) << what << " word " << e.word;
}

TEST(Div2CheckTest, ExampleE4PassesWithTheCodeValues) {
  E4 n(250);
  n.run();
  expectWords({{w::kD2DiameterCopy, 48.25},
               {w::kD2RatioThickness, 0.6875},
               {w::kD2DiameterRatio, 70.18},
               {w::kD2NozzleRadius, 3.9375},
               {w::kD2EffectiveRadius, 24.125},
               {w::kD2ThicknessFactor, 1.0},
               {w::kD2LimitAlong, 4.0726},
               {w::kD2AlongFirst, 4.0726},
               {w::kD2AlongSecond, 7.875},
               {w::kD2NormalFirst, 1.2151},
               {w::kD2NormalSecond, 8.0},
               {w::kD2NormalThird, 5.5},
               {w::kD2LimitNormal, 1.9026},
               {w::kD2Lambda, 1.4223},
               {w::kD2LambdaFactor, 0.3435},
               {w::kD2A1, 2.7999},
               {w::kD2A2, 0.7135},
               {w::kD2A41, 0.07031},
               {w::kD2TotalArea, 3.4803},
               {w::kD2EffectiveThickness, 0.6875},
               {w::kD2NozzleMeanRadius, 4.1222},
               {w::kD2ShellMeanRadius, 24.467},
               {w::kD2ForceNozzle, 1960.7},
               {w::kD2ForceShell, 27205},
               {w::kD2ForceY, 24085},
               {w::kD2AverageStress, 15301},
               {w::kD2HoopStress, 8897},
               {w::kD2LocalStress, 21704},
               {w::kD2Allowable, 25650},
               {w::kD2PressureArea, 213.0},
               {w::kD2Pmax1, 295.45},
               {w::kD2Pmax2, 561.98},
               {w::kDiv2Pmax, 295.45}},
              "E4");
  EXPECT_EQ(Nozzle::word(w::kD2A5), 0.0f);
  EXPECT_EQ(Nozzle::word(w::kD2PadThickness), 0.0f);
  EXPECT_EQ(Nozzle::word(w::kSecondPressure), 0.0f);
  EXPECT_FALSE(anyDiv2Warning());
  EXPECT_TRUE(allFinite());
  EXPECT_FALSE(test::traceHas("is undefined"));
  // No pad: the record carries the outer leg and no pad.
  EXPECT_EQ(n.result(4), 0.0f);
  EXPECT_EQ(n.result(3), 0.375f);
}

// The companion set at 250 psi:
//   LR1 = 8 t = 5.5; LH1 = min(0.6875 + 0.78 x 1.2151 = 1.6353, 8.6875, 5.5) = 1.6353
//   A1 = 0.6875 x 5.5 x max(1.4223/4, 1) = 3.7813; A2 = 0.375 x 1.6353 = 0.6132;
//   total = 3.7813 + 0.6132 + 0.0703 = 4.4648
//   fN = 250 x 3.9375 x 0.9478 = 933.0; fS = 250 x 24.125 x 5.875 = 35,434;
//   fY = 250 x 24.125 x 3.9375 = 23,748; avg = 60,115/4.4648 = 13,464;
//   circ = 250 x 24.125/0.6875 = 8,773; PL = 18,156
//   Ap1 = 3.9375 x 0.9478 + 24.125 x 9.8125 = 240.46;
//   Pmax1 = 25,650/(2 x 240.46/4.4648 - 35.09) = 353.2; Pmax2 = 20,000 x 0.6875/24.125 = 569.95
TEST(Div2CheckTest, CompanionSetIsFormedBesideTheCheck) {
  E4 n(250);
  n.run();
  expectWords({{w::kCoLimitAlong, 5.5},
               {w::kCoLimitNormal, 1.6353},
               {w::kCoLambda, 1.4223},
               {w::kCoA1, 3.7813},
               {w::kCoA2, 0.6132},
               {w::kCoTotalArea, 4.4648},
               {w::kCoLocalStress, 18156},
               {w::kCoPressureArea, 240.46},
               {w::kCoPmax1, 353.2},
               {w::kCoPmax2, 569.95},
               {w::kCoPmax, 353.2}},
              "companion");
}

// E4 at 300 psi fails (PL = 26,045 > 25,650 and 300 > 295.45). The first pad trial is
// te = 3/16 in, W = 0.5 in (diameter 9.625 in, below 2 LR1 + Dn = 19.625 in), legs 0.375 in:
//   LR = min(4.0726 + 0.5 = 4.5726, sqrt(24.8125 x 0.875) = 4.6596, 7.875) = 4.5726
//   LH = min(0.1875 + 1.2151, 8, 7.0) + 0.6875 = 2.0901
//   A5 = min(0.5 x 0.1875, 4.5726 x 0.1875) = 0.09375; teff = 0.6875 + 0.09375/4.5726 = 0.7080
//   AT = 0.6875 x 4.5726 + 0.855 x 0.375 x 2.0901 + 2 x 0.07031 + 0.09375 = 4.0482
TEST(Div2CheckTest, FailingCheckGrowsAPad) {
  E4 n(300);
  n.run();
  expectWords({{w::kD2PadThickness, 0.1875},
               {w::kD2PadWidth, 0.5},
               {w::kD2LimitAlong, 4.5726},
               {w::kD2LimitNormal, 2.0901},
               {w::kD2A5, 0.09375},
               {w::kD2EffectiveThickness, 0.7080},
               {w::kD2TotalArea, 4.0482},
               {w::kD2LocalStress, 23139},
               {w::kDiv2Pmax, 332.5}},
              "pad");
  EXPECT_FALSE(anyDiv2Warning());
  EXPECT_FALSE(test::wasRaised(msg::kNozzleAreaShortNoGrowth.number));
  // The close-out reports the Division 2 pad.
  EXPECT_EQ(n.result(4), 0.1875f);
  EXPECT_TRUE(near(n.result(5), 9.625));
  EXPECT_EQ(n.result(3), 0.0f);
  EXPECT_EQ(n.result(1), 0.375f);
  EXPECT_EQ(n.result(2), 0.375f);
}

// The 0.5 in net shell (0.625 in less 0.125 in) at 300 psi, no pad entered: the check fails
// without a pad (LR = sqrt(24.125 x 0.5) = 3.4731, AT = 2.3568, PL = 35,487, Pmax = 216.8).
// The pad of 3/16 in keeps its thickness (te < t/2, so LR1 = 8 t = 4.0) while W grows by 0.5 in;
// at W = 4.0 in the pad is 2 x 4.0 + 8.625 = 16.625 in = 2 LR1 + Dn. With pad welds of 0.375 in
// (entered in the result record):
//   LR = min(3.4731 + 4.0, sqrt(24.625 x 0.6875) = 4.1146, 7.875) = 4.1146
//   A5 = min(4.0 x 0.1875, 4.1146 x 0.1875) = 0.75; teff = 0.5 + 0.75/4.1146 = 0.6823
//   LH = 0.1875 + 1.2151 + 0.5 = 1.9026; A2 = 0.7135
//   AT = 0.5 x 4.1146 + 0.855 x 0.7135 + 2 x 0.07031 + 0.75 = 3.558
// and the check passes (PL 25,332 <= 25,650, Pmax 303.8 >= 300).
TEST(Div2CheckTest, PadWidensUntilTheCheckPasses) {
  E4 n(300);
  n.shell(rec::kThickness) = 0.625f;
  n.result(1) = n.result(2) = 0.375f;
  n.run();
  EXPECT_EQ(Nozzle::word(w::kD2PadThickness), 0.1875f);
  EXPECT_EQ(Nozzle::word(w::kD2PadWidth), 4.0f);
  expectWords({{w::kD2LimitAlong, 4.1146}, {w::kD2A5, 0.75}, {w::kD2TotalArea, 3.558}, {w::kD2LocalStress, 25332},
               {w::kDiv2Pmax, 303.8}},
              "wide pad");
  EXPECT_FALSE(anyDiv2Warning());
  EXPECT_TRUE(near(n.result(5), 16.625));
}

// The same nozzle with the weld legs the area method sized for its own 3/16 in pad (0.1875 in
// each, A41 = A42 = 0.01758): at W = 4.0 in AT = 3.558 - 2 (0.07031 - 0.01758) = 3.4525 and the
// check still fails, so the width starts again at 0.5 in with te = 1/4 in. From W = 1.0 in
// (>= 2 t, te >= t/2) LR1 = 10 t = 5.0. At W = 3.5 in:
//   LR = min(3.4731 + 3.5, sqrt(24.625 x 0.75) = 4.2975, 7.875) = 4.2975
//   A5 = 3.5 x 0.25 = 0.875; teff = 0.5 + 0.875/4.2975 = 0.7036
//   LH = 0.25 + 1.2151 + 0.5 = 1.9651; AT = 2.1488 + 0.855 x 0.7369 + 0.03516 + 0.875 = 3.6890
TEST(Div2CheckTest, PadThickensOnceItsWidthPassesTheLimit) {
  E4 n(300);
  n.shell(rec::kThickness) = 0.625f;
  n.run();
  EXPECT_EQ(Nozzle::word(w::kD2PadThickness), 0.25f);
  EXPECT_EQ(Nozzle::word(w::kD2PadWidth), 3.5f);
  expectWords({{w::kCoLimitAlong, 5.0}, {w::kD2LimitAlong, 4.2975}, {w::kD2TotalArea, 3.6890}}, "thicker pad");
  EXPECT_LE(Nozzle::word(w::kD2LocalStress), 25650.0f);
  EXPECT_GE(Nozzle::word(w::kDiv2Pmax), 300.0f);
  EXPECT_EQ(n.result(4), 0.25f);
  EXPECT_TRUE(near(n.result(5), 15.625));
  EXPECT_FALSE(anyDiv2Warning());
}

// Other part forms at 250 psi.
// Set-on (attachment code 2): LR = 4.0726 + tn = 4.4476; LH = 1.2151 (no + t); A1 = t LR = 3.0577;
//   AT = 3.0577 + 0.855 x 0.375 x 1.2151 + 0.0703 = 3.5176; fN = P Rxn (LH + t) = 1,960.7,
//   fS = P Rxs LR = 27,205, fY = 24,085; sigma avg = 15,138; PL = 2 x 15,138 - 8,897 = 21,380;
//   Pmax = 25,650/(2 x 213.0/3.5176 - 35.589) = 299.9.
// 2:1 ellipsoidal head, h = 12.06 in: k = 48.25/24.12 = 2.0004, Reff = 0.9 x 48.25/6 x (k^2 + 2)
//   = 43.437; LR = sqrt(43.437 x 0.6875) = 5.4648; A1 = t LR = 3.7570 (no lambda factor);
//   LH = min(t + G, Lpr1 + t) = 1.9026; AT = 3.7570 + 0.6100 + 0.0703 = 4.4373;
//   Rxs = 0.6875/ln(1 + 0.6875/43.437) = 43.77; divisor 2: fS = 250 x 43.77 x 5.8398/2 = 31,950,
//   fY = 250 x 43.77 x 3.9375/2 = 21,543; circ = 250 x 43.77/1.375 = 7,958; PL = 17,036;
//   Pmax1 = 25,650/(2 x 221.8/4.4373 - 31.83) = 376.4; Pmax2 = 2 x 20,000 x 0.6875/43.77 = 628.3.
TEST(Div2CheckTest, PartFormsTakeTheirOwnLimitsAndDivisors) {
  {
    E4 n(250);
    n.code = 2;
    n.run();
    expectWords({{w::kD2LimitAlong, 4.4476},
                 {w::kD2LimitNormal, 1.2151},
                 {w::kD2A1, 3.0577},
                 {w::kD2TotalArea, 3.5176},
                 {w::kD2ForceNozzle, 1960.7},
                 {w::kD2ForceShell, 27205},
                 {w::kD2LocalStress, 21380},
                 {w::kDiv2Pmax, 299.9}},
                "set-on");
  }
  {
    E4 n(250);
    n.shell(rec::kPartType) = 2;
    n.shell(nozzle::shellword::kHeadDepth) = 12.06f;
    n.run();
    expectWords({{w::kD2EffectiveRadius, 43.437},
                 {w::kD2HeadFactor, 1.0},
                 {w::kD2LimitAlong, 5.4648},
                 {w::kD2A1, 3.7570},
                 {w::kD2TotalArea, 4.4373},
                 {w::kD2ShellMeanRadius, 43.77},
                 {w::kD2LocalStress, 17036},
                 {w::kD2Pmax1, 376.4},
                 {w::kD2Pmax2, 628.3}},
                "ellipsoidal");
    EXPECT_FALSE(anyDiv2Warning());
  }
}

// The same head with the nozzle 16 in off its axis (R = 24.125 in):
//   alpha = atan((12.06/24.125) x 16/sqrt(24.125^2 - 16^2)) = atan(0.4999 x 0.8861) = 0.4171
//   x = 16 + 4.3125 cos(0.4171) = 19.943 > 0.35 x 48.25 = 16.8875
//   F = min(1, exp((16.8875 - 19.943)/(16 x 0.6875))) = exp(-0.2778) = 0.7575
//   Rnc = 3.9375/cos(0.4171) = 4.307
// Torispherical head, L = 48.125 in and r = 3.0 in with the corrosion, radial nozzle:
//   knuckle distance = 24.125 - 4.3125 = 19.8125 = LR; Reff = L = 48.125;
//   exp((16.8875 - 4.3125)/(8 x 0.6875)) = exp(2.2864) = 9.839 (divisor 8 t);
//   Rxs = 0.6875/ln(1 + 0.6875/48.125) = 48.468; fY = 250 x 48.468 x 3.9375/2 = 23,855.
TEST(Div2CheckTest, HeadFactorOfAnOffsetNozzleAndTheKnuckleLimit) {
  {
    E4 n(250);
    n.shell(rec::kPartType) = 2;
    n.shell(nozzle::shellword::kHeadDepth) = 12.06f;
    n.offset = 16;
    n.atComponent61();  // a nozzle 61-70 leaves its head angle for the report
    n.run();
    expectWords({{w::kD2HeadAngle, 0.4171},
                 {w::kD2EdgePosition, 19.943},
                 {w::kD2HeadFactor, 0.7575},
                 {w::kD2Rnc, 4.307}},
                "offset");
    EXPECT_TRUE(near(engine().kept<nozzle::NozzleHeadAngles>().byComponent[61], 0.4171));
    EXPECT_TRUE(allFinite());
  }
  {
    E4 n(250);
    n.shell(rec::kPartType) = 3;
    n.shell(rec::head::kCrownRadius) = 48.0f;
    n.shell(rec::head::kKnuckleRadius) = 2.875f;
    n.run();
    expectWords({{w::kD2EffectiveRadius, 48.125},
                 {w::kD2LimitAlong, 19.8125},
                 {w::kD2EdgeDecay, 9.839},
                 {w::kD2ShellMeanRadius, 48.468},
                 {w::kD2ForceY, 23855}},
                "torispherical");
    EXPECT_TRUE(allFinite());
  }
}

// The second pressure P2 = 100 psi (the shell side's minimum pressure) with S2 = 20,000 psi:
//   455 = 100 x 4.1222 x 1.9026 = 784.3; 456 = 100 x 24.467 x 4.4476 = 10,882;
//   457 = 100 x 24.467 x 3.9375 = 9,634; 458 = 21,300/3.4803 = 6,120;
//   459 = 100 x 24.467/0.6875 = 3,559; 462 = 2 x 6,120 - 3,559 = 8,682;
//   467 = 20,000/(2 x 213.0/3.4803 - 35.589) = 230.4 = 468 (below Pmax2 = 562).
TEST(Div2CheckTest, SecondPressureSet) {
  {
    E4 n(250);
    engine().jobctl(Jobctl::kExternalPressureShellSide) = -100;
    engine().cmptab(Cmptab::kNozzleSecondAllowableElement, Cmptab::kNozzleSecondAllowable) = 20000;
    n.run();
    expectWords({{w::kSecondPressure, 100},
                 {w::kD2SecondAllowable, 20000},
                 {w::kD2SecondForceNozzle, 784.3},
                 {w::kD2SecondForceShell, 10882},
                 {w::kD2SecondForceY, 9634},
                 {w::kD2SecondAverageStress, 6120},
                 {w::kD2SecondHoopStress, 3559},
                 {w::kD2SecondLocalStress, 8682},
                 {w::kD2SecondPmax1, 230.4},
                 {w::kD2SecondPmax, 230.4}},
                "P2");
    EXPECT_FALSE(anyDiv2Warning());
  }
  {
    E4 n(250);
    engine().cmptab(Cmptab::kNozzleSecondAllowableElement, Cmptab::kNozzleSecondAllowable) = 20000;
    n.run();
    for (std::size_t k : {w::kD2SecondForceNozzle, w::kD2SecondForceShell, w::kD2SecondForceY,
                          w::kD2SecondAverageStress, w::kD2SecondHoopStress, w::kD2SecondLocalStress,
                          w::kD2SecondPmax1, w::kD2SecondPmax}) {
      EXPECT_EQ(Nozzle::word(k), 0.0f) << k;
    }
  }
}

// The wall iteration of a pipe nozzle with attachment status 2 (no pad growth). Each increment
// asks for the old nominal wall + 1/16 in and takes the thinnest NPS 8 schedule that reaches it
// (B36.10M: Sch 100 0.594, Sch 120 0.719, Sch 140 0.812, XXS 0.875, Sch 160 0.906 in).
// At 300 psi one step does: 0.5625 asked, Sch 100 0.594 in, tn = 0.469 in, and the check passes.
// At 600 psi the walls go 0.594, 0.719, 0.812, 0.875 in; 0.9375 in has no schedule, so the
// wall takes the plain step (tn = 0.8125 in), is evaluated once and the design ends with the
// exhaustion warnings.
TEST(Div2CheckTest, WallIterationTakesPipeSchedulesUntilTheyRunOut) {
  {
    E4 n(300);
    n.statusTwo();
    n.run();
    EXPECT_EQ(n.status, 2);
    EXPECT_TRUE(near(n.nozzle(rec::kThickness), 0.594));
    EXPECT_TRUE(near(Nozzle::word(w::kNozzleWall), 0.469));
    EXPECT_TRUE(near(engine().cmptab(Component::kFirstNozzle, Cmptab::kThickness), 0.594));
    EXPECT_EQ(engine().cmptab(Component::kFirstNozzle, Cmptab::kNozzleWallChanged), 1.0f);
    EXPECT_EQ(nozzle::reinforcementState().div2.wallCount, 1);
    expectWords({{w::kD2LocalStress, 24081}, {w::kDiv2Pmax, 319.5}}, "one schedule step");
    EXPECT_FALSE(anyDiv2Warning());
  }
  {
    E4 n(600);
    n.statusTwo();
    n.run();
    EXPECT_EQ(nozzle::reinforcementState().div2.wallCount, 5);
    EXPECT_EQ(n.nozzle(rec::kThickness), 0.9375f);
    EXPECT_EQ(n.result(30), 0.9375f);
    const RaisedMessage* stress = test::firstRaised(msg::kDiv2LocalStressAboveAllowable.number);
    const RaisedMessage* pressure = test::firstRaised(msg::kDiv2PressureAboveMaximum.number);
    ASSERT_NE(stress, nullptr);
    ASSERT_NE(pressure, nullptr);
    EXPECT_EQ(stress->kind, kWarning);
    EXPECT_TRUE(near(stress->first, 35576, 1e-3));
    EXPECT_EQ(stress->second, 25650.0f);
    EXPECT_TRUE(near(pressure->first, 432.6, 1e-3));
    EXPECT_EQ(pressure->second, 600.0f);
    EXPECT_FALSE(test::wasRaised(msg::kDiv2WallIncrementsExhausted.number));
    EXPECT_FALSE(test::wasRaised(msg::kNoScheduleFits.number));
    EXPECT_FALSE(test::traceHas("bound"));
  }
}

// A plate nozzle (product class 51) steps 1/16 in per increment; at 600 psi ten increments
// (0.5 -> 1.125 in) leave P above Pmax and warning 799 comes once.
TEST(Div2CheckTest, PlateNozzleStopsAfterTenIncrements) {
  E4 n(600);
  n.statusTwo();
  n.materials[1110].productClass = 51;
  n.run();
  EXPECT_EQ(nozzle::reinforcementState().div2.wallCount, 10);
  EXPECT_TRUE(near(n.nozzle(rec::kThickness), 1.125));
  EXPECT_EQ(test::raisedCount(msg::kDiv2WallIncrementsExhausted.number), 1);
  const RaisedMessage* m = test::firstRaised(msg::kDiv2WallIncrementsExhausted.number);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->second, 600.0f);
  EXPECT_LT(m->first, 600.0f);
  EXPECT_EQ(m->first, Nozzle::word(w::kDiv2Pmax));
}

// A check-only nozzle keeps its wall and gets only the exhaustion warnings.
TEST(Div2CheckTest, CheckOnlyNozzleIsNeverChanged) {
  E4 n(600);
  n.statusTwo();
  engine().cmptab(Component::kFirstNozzle, Cmptab::kNozzleCheckOnly) = 1;
  n.run();
  EXPECT_EQ(n.nozzle(rec::kThickness), 0.5f);
  EXPECT_EQ(engine().cmptab(Component::kFirstNozzle, Cmptab::kThickness), 0.0f);
  EXPECT_EQ(nozzle::reinforcementState().div2.wallCount, 0);
  EXPECT_TRUE(test::wasRaised(msg::kDiv2LocalStressAboveAllowable.number));
  EXPECT_TRUE(test::wasRaised(msg::kDiv2PressureAboveMaximum.number));
  EXPECT_FALSE(test::wasRaised(msg::kDiv2WallIncrementsExhausted.number));
}

// Sketch (g) with a hub of 0.322 in over 0.5 in at the nozzle 61 (hub shorter than 2.5 tn: the
// area method counts it as a pad and the thin wall as tn; check-only, so no schedule step raises
// the wall). The Division 2 check drops that pad,
// counts the full wall tn = 0.375 in, and takes the hub as a variable-thickness nozzle:
//   tn2 = 0.197, L3 = 0.5; word 479 = 0.5 + 0.178 = 0.678; 480 = 0.5 + 0.6875 = 1.1875;
//   481 = 1.3655; LH = 1.9026 > 481, so case 3 with L4 = LH - 481 = 0.5371:
//   477 = 0.197 x min(0.78 sqrt(3.9375 x 0.197) = 0.68697, 0.5371) = 0.10581;
//   A2 = 0.375 x 1.1875 + 0.10581 = 0.55112;
//   companion A2 = 0.44531 + (0.197^2/0.375) x 0.68697 = 0.51641 (LH1 = 1.6353 > 1.1875).
TEST(Div2CheckTest, SketchGHubIsNoPadAndAVariableWall) {
  E4 n(250);
  n.atComponent61();
  n.code = 16;
  engine().cmptab(Component::kFirstNozzle, Cmptab::kNozzleHubThinWall) = 0.322f;
  engine().cmptab(Component::kFirstNozzle, Cmptab::kNozzleHubLength) = 0.5f;
  engine().cmptab(Component::kFirstNozzle, Cmptab::kNozzleCheckOnly) = 1;  // the wall stays: no schedule steps
  n.run();
  EXPECT_EQ(Nozzle::word(w::kD2PadThickness), 0.0f);
  EXPECT_EQ(Nozzle::word(w::kD2PadWidth), 0.0f);
  EXPECT_EQ(Nozzle::word(w::kNozzleWall), 0.375f);
  EXPECT_EQ(Nozzle::word(w::kD2TaperCase), 3.0f);
  expectWords({{w::kD2ThinWall, 0.197},
               {w::kD2TaperLength, 0.678},
               {w::kD2ThickLength, 1.1875},
               {w::kD2TaperEnd, 1.3655},
               {w::kD2TaperA2Thin, 0.10581},
               {w::kD2A2, 0.55112},
               {w::kCoA2, 0.51641}},
              "hub");
  EXPECT_TRUE(allFinite());
}

// Entered pads. A pad given completely (0.25 in thick, 12 in across) is not grown: the failing
// check at 600 psi goes straight to the wall iteration. A pad thickness given with a free
// diameter widens in 0.5 in steps to 2 LR1 + Dn (te = 0.1875 < t/2: LR1 = 8 t = 5.5, so up to
// W = 5.5 in, 19.625 in across), then gives up and keeps that pad.
TEST(Div2CheckTest, EnteredPadsAreKeptOrWidenedToTheLimit) {
  {
    E4 n(600);
    n.te = 0.25f;
    n.Dp = 12;
    n.run();
    EXPECT_EQ(Nozzle::word(w::kD2PadThickness), 0.25f);
    EXPECT_EQ(Nozzle::word(w::kD2PadWidth), 1.6875f);
    EXPECT_GT(nozzle::reinforcementState().div2.wallCount, 0);
  }
  {
    E4 n(400);
    n.te = 0.1875f;
    n.run();
    EXPECT_EQ(Nozzle::word(w::kD2PadThickness), 0.1875f);
    EXPECT_EQ(Nozzle::word(w::kD2PadWidth), 5.5f);
    EXPECT_TRUE(nozzle::reinforcementState().div2.gaveUp);
    EXPECT_TRUE(near(n.result(5), 19.625));
    EXPECT_TRUE(allFinite());
  }
}

// A flat plate is not covered by the Division 2 rules: one console line, the area method designs
// the nozzle with its own messages, and every word is finite.
TEST(Div2CheckTest, FlatPlateKeepsTheAreaMethod) {
  E4 n(250);
  n.shell(rec::kPartType) = 4;
  n.run();
  ASSERT_EQ(n.host.consoleLines.size(), 1u);
  EXPECT_NE(n.host.consoleLines[0].find("Division 2"), std::string::npos);
  EXPECT_LE(n.host.consoleLines[0].size(), 80u);
  EXPECT_FALSE(nozzle::reinforcementState().quiet);
  EXPECT_EQ(nozzle::reinforcementState().div2Selection, 0);
  EXPECT_EQ(Nozzle::word(w::kDiv2Pmax), 0.0f);
  EXPECT_TRUE(allFinite());
}

}  // namespace
}  // namespace durno
