// The cylinder coefficients: table reads at a table point and between points, the side-ratio
// factors of a rectangular attachment, the fitted fall-back with its notes and table, the
// out-of-range first note, the curve-fit switch and the preparation phase.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <string>

#include "frame/file_units.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/vocabulary.hpp"
#include "localloads/wrc_coefficients.hpp"
#include "localloads/wrc_curves.hpp"
#include "message_checks.hpp"
#include "report_fixture.hpp"

namespace durno {
namespace {

// Positions (from 1) in the argument order SCC1-SCC6, SC13-SC15, SCC7-SCC9, SC10-SC12, SC16-SC18.
enum Pos : std::size_t {
  SCC1 = 1, SCC2, SCC3, SCC4, SCC5, SCC6, SC13, SC14, SC15, SCC7, SCC8, SCC9, SC10, SC11, SC12, SC16, SC17, SC18
};

class WrcCylinder : public ::testing::Test {
 protected:
  WrcCylinder() {
    fx.state().jobctl(Jobctl::kRunPhase) = 2.0f;
    fx.state().jobctl(Jobctl::kComponentNumber) = -1.0f;
  }
  // Circular call: every slot holds beta.
  void circular(Real gamma, Real beta) {
    slots.fill(beta);
    WRCCYL(2, gamma, beta, status, slots, 0, 0, entries, out);
  }
  Real c(Pos p) const { return out[p - 1]; }
  Real notes() { return fx.state().jobctl(Jobctl::kNoteLineCount); }
  std::string noteLine(I64 n) {
    std::array<char, 80> rec;
    rec.fill(' ');
    EXPECT_EQ(readRecord(51, n, std::as_writable_bytes(std::span<char>(rec))), Io::Ok) << n;
    return std::string(rec.data(), rec.size());
  }

  test::ReportFixture fx;
  std::array<Real, 12> slots{};
  WrcCoefficients entries{};
  WrcCoefficients out{};
  I64 status = -5;
};

TEST_F(WrcCylinder, CircularReadsTheFiguresAtATablePointAndBetweenPoints) {
  circular(50, 0.12f);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(notes(), 0.0f);
  // Beta 0.12 is a table point of every figure, gamma 50 a curve: the table values themselves.
  const std::pair<Pos, double> at012[] = {
      {SCC1, 8.36},   {SC16, 8.36},   {SC13, 6.82},  {SCC7, 6.82},   {SCC2, 0.0635}, {SC14, 0.0976},
      {SCC8, 0.101},  {SC17, 0.0622}, {SCC3, 1.91},  {SCC4, 0.0897}, {SCC5, 5.97},   {SCC6, 0.0387},
      {SC15, 0.0386}, {SCC9, 2.92},   {SC10, 0.0469}, {SC11, 1.83},  {SC12, 0.0584}, {SC18, 0.0573}};
  for (auto [p, v] : at012) EXPECT_NEAR(c(p), v, v * 1e-5) << "position " << p;

  // Beta 0.1 lies a third of the way from 0.12 back toward 0.06: log-linear on the gamma-50
  // curve, e.g. SCC1 = exp(ln 8.36 + (1/3) ln(y(0.06)/8.36)) with the 0.06 point of 4C.
  circular(50, 0.1f);
  EXPECT_EQ(status, 0);
  const std::pair<Pos, double> at010[] = {
      {SCC1, 8.712}, {SCC2, 0.07916}, {SCC3, 1.534}, {SC14, 0.1156}, {SC17, 0.07807}};
  for (auto [p, v] : at010) EXPECT_NEAR(c(p), v, v * 1e-3) << "position " << p;
  EXPECT_EQ(c(SC13), c(SCC7));
  EXPECT_EQ(c(SCC1), c(SC16));

  // Entries 1/16 and 7/10 come back as the larger of each pair, and are used.
  entries[SCC1 - 1] = 5.0f;
  entries[SC16 - 1] = 7.0f;
  entries[SC13 - 1] = 3.0f;
  entries[SCC7 - 1] = 2.0f;
  circular(50, 0.1f);
  EXPECT_EQ(entries[SCC1 - 1], 7.0f);
  EXPECT_EQ(entries[SC16 - 1], 7.0f);
  EXPECT_EQ(entries[SC13 - 1], 3.0f);
  EXPECT_EQ(entries[SCC7 - 1], 3.0f);
  EXPECT_EQ(c(SCC1), 7.0f);
  EXPECT_EQ(c(SCC7), 3.0f);
}

TEST_F(WrcCylinder, FailedLookUpsTakeTheFitsWithWarningAndNote) {
  circular(50, 0.02f);  // between 0.01 (not covered by 1A ... 2B-1) and 0.03
  EXPECT_EQ(status, 1);
  std::array<Real, kWrcCylFigureCount> fits{};
  WRCFIGC(0.02f, 50, fits);
  const auto fig = [&](std::string_view id) {
    for (std::size_t i = 0; i < kWrcCylFigureIds.size(); ++i)
      if (kWrcCylFigureIds[i] == id) return fits[i];
    return -1.0f;
  };
  EXPECT_EQ(c(SCC1), fig("4C"));
  EXPECT_EQ(c(SC16), fig("4C"));
  EXPECT_EQ(c(SC13), fig("3C"));
  EXPECT_EQ(c(SCC4), fig("1A"));
  EXPECT_EQ(c(SCC2), fig("2C-1"));
  EXPECT_NEAR(c(SCC1), 9.986, 0.01);
  EXPECT_NEAR(c(SC13), 10.21, 0.01);
  EXPECT_NEAR(c(SCC4), 0.1051, 1e-3);
  EXPECT_NEAR(c(SCC2), 0.2257, 1e-3);
  EXPECT_EQ(test::raisedCount(352), 1);
  // The beta/gamma line and the two headings; every value is above 1e-4, so no list line.
  EXPECT_EQ(notes(), 3.0f);
  EXPECT_EQ(noteLine(1).substr(9, 7), "BETA = ");
  EXPECT_EQ(noteLine(1).substr(39, 8), "GAMMA = ");
  const WrcFitTable& t = wrcFitTable();
  EXPECT_EQ(t.flags[0], 1);
  for (std::size_t k = 1; k < kWrcFitColumns; ++k) EXPECT_EQ(t.flags[k], 0);
  EXPECT_EQ(t.columns[0], fits);

  // Gamma 350: status 1 before any look-up; the fits give nothing, so all 16 circular list
  // lines follow the beta line and the two headings.
  circular(350, 0.12f);
  EXPECT_EQ(status, 1);
  for (Real v : out) EXPECT_EQ(v, 0.0f);
  EXPECT_EQ(notes(), 3.0f + 19.0f);
  EXPECT_EQ(noteLine(7).substr(3, 38), "SC13    3C     Nf/(P/Rm) and Nx/(P/Rm)");

  // All fifteen entered at gamma 350: status 0; SC18 read from the gamma-300 curve.
  for (std::size_t k = 0; k < 18; ++k) entries[k] = 1.0f;
  entries[SC18 - 1] = 0.0f;
  circular(350, 0.12f);
  EXPECT_EQ(status, 0);
  Real sc18 = 0.0f;
  I64 st = 0;
  const WrcCurveFamily& f = WrcCylCurves[7];
  ASSERT_EQ(f.id, "2B-1");
  WRCCURV(std::span<const Real>(f.abscissas.data(), 12 * 11), std::span<const Real>(f.ordinates.data(), 12 * 11),
          kWrcTwelveGammas, 11, 12, 2, 0.12f, 300.0f, sc18, st);
  EXPECT_EQ(c(SC18), sc18);
  EXPECT_GT(sc18, 0.0f);
}

TEST_F(WrcCylinder, RectangularSideRatioFactors) {
  // c1 = 6, c2 = 3 on Rm = 30: Mc betas (0.2^2 x 0.1)^0.3333 = 0.15874, ML betas
  // (0.2 x 0.1^2)^0.3333 = 0.12599. At ratio 2 (gamma 50): F1 1.159, F2 0.962, F3 1.589,
  // F4 1.226; at 0.5: F5 1.076, F6 1.032, F7 0.929, F8 0.727. So slot 4 = 0.15874 x 1.159 =
  // 0.1840, 6 = 0.12599 x 1.076 = 0.1356, 10 = 0.15874 x 0.962 = 0.1527, 12 = 0.12599 x 1.032
  // = 0.1300.
  const Real mc = std::pow(0.004f, 0.3333f), ml = std::pow(0.002f, 0.3333f);
  const auto rect = [&](Real c1, Real c2) {
    slots = {0.1372f, 0.1772f, mc, mc, ml, ml, 0.1735f, 0.1508f, mc, mc, ml, ml};
    WRCCYL(3, 50, 0.15f, status, slots, c1, c2, entries, out);
  };
  rect(6, 3);
  EXPECT_NEAR(slots[3], 0.1840, 1e-4);
  EXPECT_NEAR(slots[5], 0.1356, 1e-4);
  EXPECT_NEAR(slots[9], 0.1527, 1e-4);
  EXPECT_NEAR(slots[11], 0.1301, 1e-4);
  EXPECT_EQ(slots[2], mc);
  EXPECT_EQ(status, 0);
  // Each scaled coefficient is its figure at its own slot times its factor.
  WrcCoefficients none{};
  std::array<Real, 12> flat = slots;
  WrcCoefficients plain{};
  I64 st = 0;
  WRCCYL(2, 50, mc, st, flat, 0, 0, none, plain);  // circular at the Mc beta: SCC3, SCC9 unscaled
  EXPECT_NEAR(c(SCC3), plain[SCC3 - 1] * 1.589, plain[SCC3 - 1] * 2e-5);
  EXPECT_NEAR(c(SCC9), plain[SCC9 - 1] * 1.226, plain[SCC9 - 1] * 2e-5);
  flat.fill(ml);
  WRCCYL(2, 50, ml, st, flat, 0, 0, none, plain);
  EXPECT_NEAR(c(SCC5), plain[SCC5 - 1] * 0.929, plain[SCC5 - 1] * 2e-5);
  EXPECT_NEAR(c(SC11), plain[SC11 - 1] * 0.727, plain[SC11 - 1] * 2e-5);

  // c1/c2 = 1.5: F1 = 1.08 + (1/1.5) x (1.159 - 1.08) = 1.1327; c2/c1 = 0.667: F5 = 1.076 +
  // (0.1667/1.5) x (0.919 - 1.076) = 1.0586.
  rect(4.5f, 3);
  EXPECT_NEAR(slots[3] / mc, 1.1327, 1e-4);
  EXPECT_NEAR(slots[5] / ml, 1.0586, 1e-4);
}

TEST_F(WrcCylinder, RectangularOutsideTheFiguresWritesTheFirstNote) {
  slots.fill(0.1f);
  WRCCYL(3, 400, 0.1f, status, slots, 6, 3, entries, out);
  EXPECT_EQ(status, 1);
  for (Real v : out) EXPECT_EQ(v, 0.0f);
  EXPECT_EQ(test::raisedCount(348), 1);
  EXPECT_EQ(test::raisedCount(352), 0);
  EXPECT_EQ(notes(), 30.0f);  // 10 lines of the first note, 2 headings, 18 coefficient lines
  EXPECT_EQ(noteLine(3).substr(13, 2), "P ");
  EXPECT_EQ(noteLine(7).substr(13, 2), "Ml");
  EXPECT_EQ(noteLine(9).substr(21, 8), "GAMMA = ");
  EXPECT_EQ(noteLine(13).substr(3, 24), "SC13    3C     Nf/(P/Rm)");
  EXPECT_EQ(noteLine(30).substr(3, 32), "SC18   2B-1    Mx/(Ml/(Rm*BETA))");
}

TEST_F(WrcCylinder, CurveFitSwitchAndPreparationPhase) {
  fx.state().cmptab(130, Cmptab::kWrcCurveFitSwitch) = 1.0f;
  circular(50, 0.1f);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(notes(), 0.0f);
  std::array<Real, kWrcCylFigureCount> fits{};
  WRCFIGC(0.1f, 50, fits);
  EXPECT_EQ(c(SCC1), fits[15]);  // 4C
  EXPECT_EQ(c(SCC7), fits[14]);  // 3C
  EXPECT_EQ(c(SCC4), fits[0]);   // 1A
  EXPECT_EQ(wrcFitTable().flags[0], 0);

  // While the job is being prepared no note is written: the fitted fall-back stays silent and
  // the first note leaves the coefficients 0.
  fx.state().cmptab(130, Cmptab::kWrcCurveFitSwitch) = 0.0f;
  fx.state().jobctl(Jobctl::kRunPhase) = 1.0f;
  circular(50, 0.02f);
  EXPECT_EQ(status, 1);
  EXPECT_GT(c(SCC1), 0.0f);
  slots.fill(0.1f);
  WRCCYL(3, 400, 0.1f, status, slots, 6, 3, entries, out);
  for (Real v : out) EXPECT_EQ(v, 0.0f);
  EXPECT_EQ(notes(), 0.0f);
  EXPECT_EQ(test::raisedCount(348), 0);
  EXPECT_EQ(test::raisedCount(352), 0);
}

}  // namespace
}  // namespace durno
