// The WRC 107 local-stress calculation against a cylinder and a sphere worked by hand with
// entered coefficients, its modes, its edge cases, and the refused inputs.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "frame/file_units.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/vocabulary.hpp"
#include "localloads/local_loads.hpp"
#include "localloads/local_stress_record.hpp"
#include "localloads/wrc_coefficients.hpp"
#include "materials/prop.hpp"
#include "message_checks.hpp"
#include "report/messages.hpp"
#include "report_fixture.hpp"

namespace durno {
namespace {

namespace w = wrc;

// The worked cylinder: shell outside diameter 48 in, wall 0.5 in, allowance 0.0625 in; a
// nozzle of outside diameter 8.625 in; 150 psi, E 1, allowable stress intensity 30,000 psi;
// Kn = Kb = 1 (taken as 1.0001); all 18 coefficients entered.
struct LocalJob {
  Real shellKind = 1, kind = 2, id = 0, od = 48, t = 0.5f, c = 0.0625f, arg9 = 0, added = 0;
  Real nozzleId = 0, nozzleOd = 8.625f, c1 = 0, c2 = 0, tn = 0, p1 = 150, p2 = 0, temperature = 300, e = 1;
  Real allowable = 30000, material = 1109;
  Real P = 2000, Vc = 1000, VL = 1500, Mc = 30000, ML = 40000, Mt = 20000, kn = 1, kb = 1, mode = 1;
  // In argument order: SCC1-SCC6, SC13-SC15, SCC7-SCC9, SC10-SC12, SC16-SC18.
  std::array<Real, 18> entries = {9.0f,  0.06f,  1.6f,   0.075f, 4.5f,  0.035f, 4.8f, 0.10f,  0.04f,
                                  4.8f,  0.09f,  3.2f,   0.045f, 1.7f,  0.05f,  9.0f, 0.065f, 0.055f};
  I64 status = -5;

  void run() {
    auto& s = entries;
    K_WRC107(1, 0, shellKind, kind, id, od, t, c, arg9, added, nozzleId, nozzleOd, c1, c2, tn, p1, p2, temperature, e,
             allowable, material, P, Vc, VL, Mc, ML, Mt, kn, kb, mode, 0, s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7],
             s[8], s[9], s[10], s[11], s[12], s[13], s[14], s[15], s[16], s[17], 0, status, 0);
  }
};

class Wrc107 : public ::testing::Test {
 protected:
  Wrc107() {
    EngineState& st = fx.state();
    st.jobctl(Jobctl::kThicknessIncrement) = 0.0625f;
    st.jobctl(Jobctl::kDesignCode) = 1.0f;
    st.jobctl(Jobctl::kComponentNumber) = -1.0f;
    setPropFixture([](I64 code, Real, Real&, Real, Real) {
      engine().matprop.value(1) = code == 5 ? 20000.0f : 0.0f;
    });
    place(vocabularyAreas().kvod.span(), 1201, "OVERSTRESS  AT");
    place(vocabularyAreas().kvos.span(), 18917, "PEAK>ALLOW  ");
  }
  ~Wrc107() override { setPropFixture(nullptr); }

  static void place(std::span<char> area, std::size_t at, std::string_view text) {
    std::memcpy(area.data() + at - 1, text.data(), text.size());
  }
  Real cw(std::size_t k) { return fx.state().calcwork(k); }
  Real pr(std::size_t k) { return fx.state().prtrec(k); }
  I64 loadCase(bool print = false) {
    return w::loadI64(print ? fx.state().prtrec.all() : fx.state().calcwork.all(), w::kLoadCase);
  }
  Real notes() { return fx.state().jobctl(Jobctl::kNoteLineCount); }
  std::string noteLine(I64 n) {
    std::array<char, 80> rec;
    rec.fill(' ');
    EXPECT_EQ(readRecord(51, n, std::as_writable_bytes(std::span<char>(rec))), Io::Ok) << n;
    return std::string(rec.data(), rec.size());
  }
  std::vector<std::string>& console() { return fx.quiet.host.consoleLines; }

  test::ReportFixture fx;
  LocalJob job;
};

void expectNear(Real actual, double expected, double relative, const std::string& what) {
  EXPECT_NEAR(actual, expected, std::fabs(expected) * relative + 1e-6) << what;
}

TEST_F(Wrc107, WorkedCylinderStressesIntensitiesAndOverstressNote) {
  job.run();
  // Rm = (48 - (0.5 - 0.0625))/2 = 23.78125; T = 0.4375; gamma = Rm/T = 54.357;
  // beta = 0.875 x 4.3125 / 23.78125 = 0.15867.
  expectNear(cw(w::kMeanRadius), 23.78125, 1e-6, "Rm");
  expectNear(cw(w::kThickness), 0.4375, 1e-6, "T");
  expectNear(cw(w::kGamma), 54.3571, 1e-5, "gamma");
  expectNear(cw(w::kBeta), 0.158673, 1e-5, "beta");
  expectNear(cw(w::kOutsideRadius), 4.3125, 1e-6, "ro");
  EXPECT_EQ(cw(w::kFillet), 0.0f);  // Kn = Kb = 1.0001: no fillet
  // Bases: block 1 A = Kn SCC1 P/(Rm T) = 1.0001 x 9 x 2000 / 10.4043 = 1730.2, C with SC13
  // 4.8: 922.8; block 2 A = Kb SCC2 6P/T^2 = 1.0001 x 0.06 x 12000 / 0.19141 = 3762.0, C with
  // SC14 0.10: 6270.0; block 4 with SCC8 0.09 / SC17 0.065: 5643 / 4075.5; block 6 = Kb SCC4
  // 6 Mc/(Rm beta T^2) = 1.0001 x 0.075 x 180000 / (23.78125 x 0.158673 x 0.19141) = 18693;
  // block 10 with SCC6 0.035 / SC15 0.04 and 6 ML: 11631 / 13293; block 12 with SC12 0.05 /
  // SC18 0.055: 16616 / 18278; shears Mt/(2 pi ro^2 T) = 20000/51.12 = 391.2,
  // Vc/(pi ro T) = 1000/5.927 = 168.7, VL/(pi ro T) = 253.1.
  const struct {
    std::size_t block;
    double a, c;
  } bases[] = {{1, 1730.23, 922.79}, {2, 3762.01, 6270.01}, {4, 5643.01, 4075.51}, {6, 18693.2, 0},
               {10, 11631.3, 13292.9}, {12, 16616.2, 18277.8}, {13, 391.21, 0}, {14, 168.71, 0}, {15, 253.07, 0}};
  for (const auto& b : bases) {
    expectNear(cw(w::blockBaseA(b.block)), b.a, 2e-4, "base A of block " + std::to_string(b.block));
    expectNear(cw(w::blockBaseC(b.block)), b.c, 2e-4, "base C of block " + std::to_string(b.block));
  }
  // Pressure: Ro = 24, tc = 0.4375: (150 x 24 - 0.4 x 150 x 0.4375)/0.4375 = 8168.6 and
  // (150 x 24 - 1.4 x 150 x 0.4375)/(2 x 0.4375) = 4009.3.
  expectNear(cw(w::kPressureStress1), 8168.57, 1e-5, "word 159");
  expectNear(cw(w::kPressureStress2), 4009.29, 1e-5, "word 160");
  // Intensities Au..Dl: max of R = sqrt((sx - sf)^2 + 4 tau^2) and |(sx + sf +- R)/2| from the
  // point sums, e.g. Cl: sf = 30986.3, sx = 15125.0, tau = 138.1 gives 30987.5.
  const std::array<double, 8> si = {20947.2, 23662.3, 18908.8, 9319.4, 18945.7, 30987.5, 20937.5, 4188.8};
  for (std::size_t i = 0; i < 8; ++i) expectNear(cw(w::kIntensity + i), si[i], 2e-4, "intensity " + std::to_string(i + 1));
  for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(cw(w::kOverstress + i), i == 5 ? 1.0f : 0.0f) << "flag " << i + 1;

  const auto raised = test::raisedOf(186);
  ASSERT_EQ(raised.size(), 1u);
  expectNear(raised[0].first, 30987.47, 2e-5, "warning 186 intensity");
  EXPECT_EQ(raised[0].second, 30000.0f);
  EXPECT_EQ(notes(), 2.0f);
  EXPECT_EQ(noteLine(1).substr(0, 20), "    OVERSTRESS      ");
  const std::string point = noteLine(2);
  EXPECT_EQ(point.substr(9, 2), "Cl");
  // "E00L0200" prints no decimals in US customary units.
  EXPECT_NE(point.find("Cl 30987 "), std::string::npos) << "[" << point << "]";
  EXPECT_NE(point.find("PEAK>ALLOW"), std::string::npos) << point;
  EXPECT_NE(point.find("PEAK>ALLOW 30000"), std::string::npos) << point;

  // One load case: the print record holds it, the work area ends with case counter 3 and the
  // case-2 pressure 0.
  EXPECT_EQ(loadCase(), 3);
  EXPECT_EQ(cw(w::kCasePressure), 0.0f);
  EXPECT_EQ(loadCase(true), 1);
  EXPECT_EQ(pr(w::kCasePressure), 150.0f);
  EXPECT_EQ(pr(w::kIntensity + 5), cw(w::kIntensity + 5));
  EXPECT_EQ(job.status, 0);
  // Labels of a cylinder given by its outside diameter and a nozzle by its outside diameter.
  EXPECT_EQ(w::loadI64(fx.state().calcwork.all(), w::kShellDiameterLabel), 315);
  EXPECT_EQ(cw(w::kShellDiameterGiven), 48.0f);
  EXPECT_EQ(w::loadI64(fx.state().calcwork.all(), w::kAttachmentDiameterLabel), 319);
  EXPECT_EQ(w::loadI64(fx.state().calcwork.all(), w::kLoadLabelCode), 303);
  EXPECT_EQ(cw(w::kLoadLabels), 1.0f);
  // Allowable of the material (fixture 20,000) and the default factor 1.5, unused here.
  EXPECT_EQ(cw(w::kMaterialAllowable), 20000.0f);
  EXPECT_EQ(cw(w::kAllowableFactor), 1.5f);
}

// Loads beyond single precision: the stress intensities are no numbers. The case ends
// unfinished with error 1512 (value: the largest load), no overstress note and no record for
// the report, whatever the mode.
TEST_F(Wrc107, LoadsBeyondSinglePrecisionEndTheCaseWithAnError) {
  for (const Real mode : {1.0f, 2.0f, 3.0f}) {
    SCOPED_TRACE(mode);
    test::ReportFixture own;
    EngineState& st = own.state();
    st.jobctl(Jobctl::kThicknessIncrement) = 0.0625f;
    st.jobctl(Jobctl::kDesignCode) = 1.0f;
    st.jobctl(Jobctl::kComponentNumber) = -1.0f;
    LocalJob j;
    j.P = 1e30f;
    j.ML = 3e38f;
    j.mode = mode;
    j.run();
    bool raised = false;
    for (const RaisedMessage& m : raisedMessages())
      if (m.number == 1512) raised = raised || m.first == 3e38f;
    EXPECT_TRUE(raised);
    EXPECT_EQ(w::loadI64(st.calcwork.all(), w::kLoadCase), 0);
    EXPECT_EQ(st.jobctl(Jobctl::kNoteLineCount), 0.0f);
    for (std::size_t k = 1; k <= w::kRecordWords; ++k) ASSERT_TRUE(std::isfinite(st.calcwork(k))) << k;
  }
}

TEST_F(Wrc107, SecondLoadCaseAtLowerPressure) {
  job.p2 = 100;
  job.run();
  EXPECT_EQ(loadCase(true), 1);
  EXPECT_EQ(pr(w::kCasePressure), 150.0f);
  EXPECT_EQ(loadCase(), 3);
  EXPECT_EQ(cw(w::kCasePressure), 100.0f);
  // (100 x 24 - 0.4 x 100 x 0.4375)/0.4375 = 5445.7; Cl falls by 2723 of circumferential
  // pressure stress to 28,260, under the allowable.
  expectNear(cw(w::kPressureStress1), 5445.71, 1e-5, "word 159 of case 2");
  expectNear(cw(w::kIntensity + 5), 28260.0, 2e-4, "Cl of case 2");
  EXPECT_EQ(cw(w::kOverstress + 5), 0.0f);
  EXPECT_EQ(test::raisedCount(186), 1);
  EXPECT_EQ(notes(), 2.0f);
}

// Mode 3 worked by hand from the point sums of the first test: at Cl the loads give sf =
// 30,986.3 - 8,168.6 (pressure) = 22,817.7 and sx = 15,125.0 - 4,009.3 = 11,115.7, tau = 138.1,
// all in proportion to a load factor l; the intensity is max(R, |(sx + sf +- R)/2|) with the
// pressure terms fixed. Each scaling divides the loads by peak/(0.9999 x 30,000) until the peak
// lies in (0.97 x 30,000, 30,000]:
//   l 1: 30,987.5 -> l 0.968035: 30,258.1 -> 0.959682: 30,067.5 -> 0.957433: 30,016.1
//   -> 0.956822: 30,002.2 -> 0.956656: 29,998.4, in the band.
// The loads x 0.956656: P 1913.3, Vc 956.66, VL 1435.0, Mc 28,699.7, ML 38,266.2, Mt 19,133.1.
TEST_F(Wrc107, ModeThreeScalesTheLoadsToTheAllowable) {
  job.mode = 3;
  job.run();
  expectNear(cw(w::kLoadP), 1913, 5e-4, "P");
  expectNear(cw(w::kLoadVc), 956.7, 5e-4, "Vc");
  expectNear(cw(w::kLoadVL), 1435, 5e-4, "VL");
  expectNear(cw(w::kLoadMc), 28700, 5e-4, "Mc");
  expectNear(cw(w::kLoadML), 38270, 5e-4, "ML");
  expectNear(cw(w::kLoadMt), 19130, 5e-4, "Mt");
  expectNear(cw(w::kIntensity + 5), 29998, 1e-4, "peak");
  EXPECT_EQ(test::raisedCount(186), 0);
  EXPECT_EQ(notes(), 0.0f);
}

// The same scaling up to 60,000: l 1: 30,987.5 -> l 1.936071: 52,348.0 -> l 2.218856: 58,800.9, in
// (58,200, 60,000]; P = 2000 x 2.218856 = 4437.7, Mc = 30,000 x 2.218856 = 66,565.7.
TEST_F(Wrc107, ModeThreeScalesTheLoadsUpUnderAHigherAllowable) {
  job.mode = 3;
  job.allowable = 60000;
  job.run();
  expectNear(cw(w::kLoadP), 4438, 5e-4, "P");
  expectNear(cw(w::kLoadMc), 66570, 5e-4, "Mc");
  expectNear(cw(w::kIntensity + 5), 58801, 2e-4, "peak");
}

TEST_F(Wrc107, ModeAboveThreeActsAsModeOneWithATraceLine) {
  job.mode = 5;
  job.run();
  EXPECT_EQ(test::raisedCount(186), 1);
  EXPECT_EQ(cw(w::kLoadP), 2000.0f);
  bool traced = false;
  for (const auto& l : fx.state().traceLog) traced = traced || l.find("mode 5") != std::string::npos;
  EXPECT_TRUE(traced);
}

TEST_F(Wrc107, ModeTwoRaisesTheThicknessAndClearsTheEntries) {
  job.mode = 2;
  job.run();
  // The first pass exceeds the allowable: a grows by 0.0625, the entries are cleared and the
  // figures give every coefficient from then on, until the case passes.
  EXPECT_GE(job.added, 0.0625f);
  EXPECT_EQ(cw(w::kAddedThickness), job.added);
  for (Real e : job.entries) EXPECT_EQ(e, 0.0f);
  EXPECT_EQ(loadCase(), 3);
  }

TEST_F(Wrc107, StressConcentrationDefaultsAndBothShellDiameters) {
  // Kn 0 -> 1.51, Kb 0 -> 1.24: rn = 2/(5.6 x 0.51^1.53846) = 1.00632, rb = 2/(10.74 x
  // 0.24^1.17647) = 0.99813; word 8 = 1.00632 x 0.4375 = 0.44026.
  job.kn = 0;
  job.kb = 0;
  job.run();
  EXPECT_EQ(cw(w::kKn), 1.51f);
  EXPECT_EQ(cw(w::kKb), 1.24f);
  expectNear(cw(w::kFillet), 0.44026, 1e-4, "word 8");

  LocalJob low;
  low.kn = 0.9f;
  low.kb = 2.0f;
  low.id = 46;  // both diameters: Rm = (46 + 2 x 0.0625 + 0.4375)/2 = 23.28125, Ro = 23 + 0.5
  low.run();
  EXPECT_EQ(cw(w::kKn), 1.0001f);
  EXPECT_EQ(cw(w::kFillet), 0.0f);
  expectNear(cw(w::kMeanRadius), 23.28125, 1e-6, "Rm from the inside diameter");
  EXPECT_EQ(cw(w::kShellInsideDiameter), 46.0f);
  EXPECT_EQ(cw(w::kShellOutsideDiameter), 48.0f);
  // (150 x 23.5 - 0.4 x 150 x 0.4375)/0.4375 = 7997.1
  expectNear(cw(w::kPressureStress1), 7997.14, 1e-5, "word 159 from the inside diameter");
  EXPECT_EQ(w::loadI64(fx.state().calcwork.all(), w::kShellDiameterLabel), 314);
}

TEST_F(Wrc107, BetaTableOfRectangularAndSquareAttachments) {
  struct Case {
    Real c1, c2;
    std::array<double, 12> positions;
  };
  // Rm = (60.5 - 0.5)/2 = 30. c1 6, c2 3: beta1 0.2, beta2 0.1, q 2, g = sqrt(0.02) = 0.141421:
  // positions 1, 2, 7, 8 = 0.97 g, 1.253333 g, 1.226667 g, 1.066667 g; Mc positions
  // (0.04 x 0.1)^0.3333 = 0.15873; ML positions (0.2 x 0.01)^0.3333 = 0.12599.
  // c1 3, c2 6 (q 0.5): position 1 = (1 - 4 x 0.5 x (1 - 1.48)/3) g = 1.32 g, position 2 =
  // (1 - 4 x 0.5 x 0.12/3) g = 0.92 g. Square: c1/Rm = 0.1 everywhere.
  const double g = std::sqrt(0.02);
  const double mc = std::pow(0.004, 0.3333), ml = std::pow(0.002, 0.3333);
  // Positions 4, 10 (F1, F2 at c1/c2) and 6, 12 (F5, F6 at c2/c1) carry the side-ratio
  // factors at gamma 60, a fifth of the way from the gamma-50 to the gamma-100 curve: ratio 2:
  // F1 1.159 - 0.2 x 0.059 = 1.1472, F2 0.9596, F5 0.9132, F6 1.0932; ratio 0.5: F1 1.072,
  // F2 1.30, F5 1.0748, F6 1.0296.
  const Case cases[] = {
      {6, 3, {0.97 * g, 1.253333 * g, mc, mc * 1.1472, ml, ml * 1.0748, 1.226667 * g, 1.066667 * g, mc, mc * 0.9596, ml, ml * 1.0296}},
      {3, 6, {1.32 * g, 0.92 * g, ml, ml * 1.072, mc, mc * 0.9132, 0, 0, ml, ml * 1.30, mc, mc * 1.0932}},
      {3, 3, {0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1}},
  };
  for (const Case& k : cases) {
    LocalJob j;
    j.kind = 3;
    j.od = 60.5f;
    j.c = 0;
    j.c1 = k.c1;
    j.c2 = k.c2;
    j.run();
    SCOPED_TRACE("c1 " + std::to_string(k.c1) + " c2 " + std::to_string(k.c2));
    for (std::size_t p = 0; p < 12; ++p)
      if (k.positions[p] > 0) expectNear(cw(w::kBetaTable + p), k.positions[p], 1e-4, "position " + std::to_string(p + 1));
    expectNear(cw(w::kBeta1), k.c1 / 30.0, 1e-6, "word 279");
    expectNear(cw(w::kBeta2), k.c2 / 30.0, 1e-6, "word 280");
    if (k.c1 == 6) {
      expectNear(cw(w::kBeta), 0.15, 1e-6, "the mean beta");
      expectNear(cw(w::kBetaTable), 0.1372, 1e-3, "position 1");
      // Shear on the rectangle: Vc/(4 c1 T) = 1000/(4 x 6 x 0.5) = 83.33, VL/(4 c2 T) =
      // 1500/(4 x 3 x 0.5) = 250.
      expectNear(cw(w::blockBaseA(14)), 83.3333, 1e-5, "Vc shear");
      expectNear(cw(w::blockBaseA(15)), 250.0, 1e-5, "VL shear");
    }
    EXPECT_EQ(cw(w::blockBaseA(13)), 0.0f);  // no torsional shear base on a rectangle
  }
}

TEST_F(Wrc107, EqualIntensitiesAndSmallLoadsInModeThree) {
  // Pressure alone: every point has sf = 8168.6, sx = 4009.3, no shear, so SI = 8168.6 at all
  // eight; the first point, Au, is the peak.
  job.P = job.Vc = job.VL = job.Mc = job.ML = job.Mt = 0;
  job.allowable = 8000;
  job.run();
  EXPECT_EQ(cw(w::kOverstress), 1.0f);
  for (std::size_t i = 1; i < 8; ++i) EXPECT_EQ(cw(w::kOverstress + i), 0.0f);
  EXPECT_EQ(noteLine(2).substr(9, 2), "Au");
}

TEST_F(Wrc107, ModeThreeWithSmallLoadsMakesOnlyTheFinalCheck) {
  // Every load at or below 0.1 (negatives too): no scaling; the final check flags every point
  // over the allowable with one warning, a heading and a line per point.
  job.mode = 3;
  job.P = -50;
  job.Vc = job.VL = job.Mc = job.ML = job.Mt = 0.1f;
  job.allowable = 8000;
  job.run();
  for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(cw(w::kOverstress + i), 1.0f);
  EXPECT_EQ(cw(w::kLoadP), -50.0f);
  EXPECT_EQ(test::raisedCount(186), 1);
  EXPECT_EQ(notes(), 9.0f);
  EXPECT_EQ(noteLine(9).substr(9, 2), "Dl");
}

TEST_F(Wrc107, WorkedSphereWithASolidAttachment) {
  // Inside diameter 96 in, wall 0.75, allowance 0.125, solid nozzle of outside diameter 12.75,
  // 100 psi. Rm = (96 + 0.25 + 0.625)/2 = 48.4375, T = 0.625, U = 6.375/sqrt(48.4375 x 0.625)
  // = 1.15864; pressure (100 x 48.75 - 0.8 x 100 x 0.625)/(2 x 0.625) = 3860.
  job.shellKind = 2;
  job.kind = 1;
  job.id = 96;
  job.od = 0;
  job.t = 0.75f;
  job.c = 0.125f;
  job.nozzleOd = 12.75f;
  job.p1 = 100;
  job.P = 3000, job.Mc = 25000, job.ML = 15000, job.Mt = 10000, job.Vc = 800, job.VL = 600;
  job.entries = {0.05597f, 0.02803f, 0.06205f, 0.05285f, 0.06205f, 0.05285f, 0, 0, 0,
                 0.01664f, 0.00842f, 0.01861f, 0.01633f, 0.01861f, 0.01633f, 0, 0, 0};
  job.run();
  EXPECT_EQ(job.status, 0);
  expectNear(cw(w::kMeanRadius), 48.4375, 1e-6, "Rm");
  expectNear(cw(w::kThickness), 0.625, 1e-6, "T");
  expectNear(cw(w::kSphereU), 1.15864, 1e-5, "U");
  expectNear(cw(w::kPressureStress1), 3860.0, 1e-5, "word 159");
  expectNear(cw(w::kPressureStress2), 3860.0, 1e-5, "word 160");
  for (std::size_t k : {w::kGamma, w::kBeta, w::kNozzleWall, w::kNozzleMeanRadius}) EXPECT_EQ(cw(k), 0.0f) << k;
  // Sphere blocks P/T^2, 6P/T^2, M/(T^2 sqrt(Rm T)), one base at every point.
  const std::array<double, 8> si = {3048.7, 6510.8, 4784.8, 3566.4, 4260.1, 7688.9, 6555.7, 3205.5};
  for (std::size_t i = 0; i < 8; ++i) expectNear(cw(w::kIntensity + i), si[i], 2e-4, "intensity " + std::to_string(i + 1));
  EXPECT_EQ(w::loadI64(fx.state().calcwork.all(), w::kLoadLabelCode), 341);
  EXPECT_EQ(test::raisedCount(541), 0);

  LocalJob rect = job;  // a rectangular attachment on the sphere: warning 541
  rect.kind = 3;
  rect.c1 = 6;
  rect.c2 = 3;
  rect.run();
  EXPECT_EQ(test::raisedCount(541), 1);
}

TEST_F(Wrc107, SphereFiguresGiveTheCoefficientsWhenNoneIsEntered) {
  // The worked sphere with a solid nozzle and nothing entered: Figures SR-2 and SR-3 at
  // U 1.15864 give the coefficients entered above, hence the same intensities.
  job.shellKind = 2, job.kind = 1, job.id = 96, job.od = 0, job.t = 0.75f, job.c = 0.125f;
  job.nozzleOd = 12.75f, job.p1 = 100;
  job.P = 3000, job.Mc = 25000, job.ML = 15000, job.Mt = 10000, job.Vc = 800, job.VL = 600;
  job.entries.fill(0.0f);
  job.run();
  EXPECT_EQ(job.status, 0);
  const std::array<double, 8> si = {3048.7, 6510.8, 4784.8, 3566.4, 4260.1, 7688.9, 6555.7, 3205.5};
  for (std::size_t i = 0; i < 8; ++i) expectNear(cw(w::kIntensity + i), si[i], 5e-4, "intensity " + std::to_string(i + 1));

  // A hollow nozzle on a sphere at figure 2 (gamma 5, rho 1, U 0.6): T = tn' = 1, ro 5.5,
  // rm = 5.5 - 0.5 = 5, Rm = (169.0556 - 1)/2 = 84.0278, U = 5.5/sqrt(84.0278) = 0.6; the
  // coefficients are figure 2's points at U 0.6. Au = 0.064 x 5000 + 6 x 0.073 x 5000 ... with
  // P 5000, M1 50,000, M2 20,000 and no pressure; the eight intensities worked by hand:
  LocalJob h;
  h.shellKind = 2, h.kind = 2, h.id = 0, h.od = 169.0556f, h.t = 1, h.c = 0, h.nozzleOd = 11, h.tn = 1;
  h.p1 = 0, h.P = 5000, h.Mc = 50000, h.ML = 20000, h.Mt = 0, h.Vc = 0, h.VL = 0;
  h.entries.fill(0.0f);
  h.run();
  EXPECT_EQ(h.status, 0);
  expectNear(cw(w::kGamma), 5.0, 1e-6, "gamma");
  expectNear(cw(w::kBeta), 1.0, 1e-6, "rho");
  expectNear(cw(w::kSphereU), 0.6, 1e-5, "U");
  const std::array<double, 8> hi = {4845.0, 3724.9, 245.0, 574.1, 8347.2, 6507.0, 3326.7, 2766.6};
  for (std::size_t i = 0; i < 8; ++i) expectNear(cw(w::kIntensity + i), hi[i], 5e-4, "hollow intensity " + std::to_string(i + 1));

  // rho 8 (T 8, tn' 1, rm 5, Rm = 84.0278/8 = 10.5035, outside diameter 2 x 10.5035 + 8):
  // the extrapolation in rho takes Mx/P below zero, so the case ends unfinished.
  ScopedEngineState fresh;
  LocalJob x = h;
  x.t = 8, x.od = 29.00694f;
  x.run();
  EXPECT_EQ(x.status, 1);
  EXPECT_EQ(w::loadI64(engine().calcwork.all(), w::kLoadCase), 0);
  EXPECT_TRUE(test::wasRaised(352));
}

TEST_F(Wrc107, SquareHollowAttachmentOnASphere) {
  // Kind 4, c1 5, c2 4, tn 1, sphere T 1 and Rm 84.0278: rm = c1 - tn'/2 = 4.5,
  // gamma = 4.5/(0.875 x 1) = 5.1429, rho 1, U = 5/(0.875 x 9.16667) = 0.62338; warning 541.
  LocalJob h;
  h.shellKind = 2, h.kind = 4, h.id = 0, h.od = 169.0556f, h.t = 1, h.c = 0, h.nozzleOd = 0, h.tn = 1;
  h.c1 = 5, h.c2 = 4, h.p1 = 0, h.p2 = 50;
  h.P = 5000, h.Mc = 50000, h.ML = 20000, h.Mt = 0, h.Vc = 0, h.VL = 0;
  h.entries.fill(0.0f);
  h.run();
  EXPECT_TRUE(test::wasRaised(541));
  expectNear(cw(w::kNozzleMeanRadius), 4.5, 1e-6, "rm");
  expectNear(cw(w::kGamma), 5.142857, 1e-5, "gamma");
  expectNear(cw(w::kSphereU), 0.623377, 1e-5, "U");
  EXPECT_EQ(h.status, 0);

  // A thin nozzle wall, 0.05: gamma = 4.975/(0.875 x 0.05) = 113.7, outside the figures. The
  // case ends unfinished after warning 352 and its fifteen note lines.
  ScopedEngineState fresh;
  LocalJob o = h;
  o.tn = 0.05f;
  o.run();
  EXPECT_EQ(o.status, 1);
  EXPECT_TRUE(test::wasRaised(352));
  EXPECT_EQ(engine().jobctl(Jobctl::kNoteLineCount), 15.0f);
  EXPECT_EQ(w::loadI64(engine().calcwork.all(), w::kLoadCase), 0);
}

TEST_F(Wrc107, UnfinishedCasesAndRefusedInputsLeaveNoResult) {
  // A coefficient routine that answers status 1 outside mode 2: gamma = 167.78/0.4375 = 383,
  // above the figures, and SCC2 not entered, which the fits do not give there either.
  job.od = 336;
  job.entries[1] = 0;
  job.run();
  EXPECT_EQ(job.status, 1);
  EXPECT_EQ(loadCase(), 0);
  EXPECT_EQ(cw(w::kCasePressure), 0.0f);
  for (std::size_t k = 1; k <= 500; ++k) ASSERT_EQ(pr(k), 0.0f) << "print record word " << k;

  struct Bad {
    const char* what;
    void (*edit)(LocalJob&);
  };
  const Bad bad[] = {
      {"shell kind 3", [](LocalJob& j) { j.shellKind = 3; }},
      {"t - c = 0", [](LocalJob& j) { j.c = j.t; }},
      {"ro = 0", [](LocalJob& j) { j.nozzleOd = 0; }},
      {"c2 = 0", [](LocalJob& j) { j.kind = 3, j.c1 = 4, j.c2 = 0; }},
  };
  for (const Bad& b : bad) {
    ScopedEngineState fresh;
    fx.quiet.host.consoleLines.clear();
    LocalJob j;
    b.edit(j);
    j.run();
    SCOPED_TRACE(b.what);
    ASSERT_EQ(console().size(), 1u);
    EXPECT_NE(console()[0].find(b.what), std::string::npos) << console()[0];
    EXPECT_LE(console()[0].size(), 80u);
    EXPECT_EQ(w::loadI64(engine().calcwork.all(), w::kLoadCase), 0);
    EXPECT_EQ(engine().calcwork(w::kCasePressure), 0.0f);
    for (std::size_t k = 1; k <= 500; ++k) ASSERT_EQ(engine().prtrec(k), 0.0f);
  }
}

TEST_F(Wrc107, NoNoteLinePastTheLastRecordOfTheNoteFile) {
  fx.state().jobctl(Jobctl::kNoteLineCount) = 99.0f;
  job.run();
  EXPECT_EQ(notes(), 100.0f);  // the heading is record 100; the point line finds no record
  EXPECT_NE(noteLine(100).find("OVERSTRESS"), std::string::npos);
  EXPECT_EQ(test::raisedCount(186), 1);
}

TEST_F(Wrc107, EveryRunStartsWithoutTheLastRunsTableAndNotes) {
  job.run();
  wrcFitTable().flags[0] = 1;
  ASSERT_EQ(notes(), 2.0f);
  ScopedEngineState next;  // the state of the next run
  EXPECT_EQ(wrcFitTable().flags[0], 0);
  EXPECT_EQ(wrcFitTable().columns[0][0], 0.0f);
  EXPECT_EQ(engine().jobctl(Jobctl::kNoteLineCount), 0.0f);
}

}  // namespace
}  // namespace durno
