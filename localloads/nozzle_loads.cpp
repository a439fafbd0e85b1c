// K_NZLOAD: allowable loads of a nozzle on a cylindrical shell. An allowable radial load and an
// allowable moment from the shell's yield strength less its pressure stress and three chart
// factors read at the nozzle's beta and the shell's gamma, then combined with the applied loads
// by the linear interaction P/Pa + M/Ma = 1.
//
// The charts hold the WRC 107 stress factors of the cylindrical-shell figures (WRC Bulletin
// 107, March 1979, through the curve fits of WRC Bulletin 537, data/wrc/):
//   A (radial load, longitudinal stress at point A) = gamma N(3C) + 6 gamma^2 M(1C-1);
//   B (circumferential moment)  = (gamma N(3A) + 6 gamma^2 M(1A)) / 0.875;
//   C (longitudinal moment)     = (gamma N(3B) + 6 gamma^2 M(1B)) / 0.875;
// the 0.875 from ro = beta Rm / 0.875. The rows beta 0.05, 0.25 and 0.50 are the published
// chart values of the allowable-nozzle-load method and are taken exactly; the rows between are
// the factors above, each gamma column scaled by its ratio to those rows (the logarithm of the
// ratio interpolated linearly in beta between 0.05 and 0.25 and between 0.25 and 0.50), then
// rounded to three significant digits.
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "frame/call_log.hpp"
#include "frame/engine_state.hpp"
#include "frame/host_interface.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/matprop.hpp"
#include "frame/routine_support.hpp"
#include "frame/trace.hpp"
#include "localloads/local_loads.hpp"
#include "localloads/nozzle_load_record.hpp"
#include "materials/material_notes.hpp"
#include "materials/prop.hpp"
#include "report/message_catalogue.hpp"
#include "shells/part_design_common.hpp"

namespace durno {

namespace {

// NozzleLoadCharts: row 1 the gamma of each column (5, 15, 50, 100, 300), column 1 the beta of
// each row (0.05 to 0.50).
using Chart = std::array<std::array<double, 6>, 11>;

constexpr Chart kChartA = {{
    {0, 5, 15, 50, 100, 300},
    {0.05, 49, 361, 3200, 10800, 66000},
    {0.10, 37.8, 265, 2120, 6460, 34000},
    {0.15, 31.1, 205, 1530, 4280, 20500},
    {0.20, 26.4, 163, 1110, 2970, 13200},
    {0.25, 22.7, 133, 820, 2100, 8800},
    {0.30, 19.6, 110, 614, 1480, 5800},
    {0.35, 17.2, 91.9, 464, 1040, 3750},
    {0.40, 15.2, 77, 354, 724, 2360},
    {0.45, 13.5, 64.6, 273, 503, 1440},
    {0.50, 12, 54, 215, 350, 900},
}};

constexpr Chart kChartB = {{
    {0, 5, 15, 50, 100, 300},
    {0.05, 18.5, 165, 1850, 7000, 58000},
    {0.10, 18.4, 165, 1720, 6110, 43900},
    {0.15, 18.3, 161, 1510, 5060, 34000},
    {0.20, 18, 153, 1340, 4350, 30300},
    {0.25, 17.8, 145, 1210, 4000, 28500},
    {0.30, 17.6, 139, 1140, 3870, 27400},
    {0.35, 17.3, 133, 1110, 3810, 26600},
    {0.40, 16.9, 126, 1090, 3780, 26100},
    {0.45, 16.5, 120, 1070, 3740, 25800},
    {0.50, 16.1, 115, 1050, 3700, 25500},
}};

constexpr Chart kChartC = {{
    {0, 5, 15, 50, 100, 300},
    {0.05, 11.8, 106, 1170, 4550, 35000},
    {0.10, 12.2, 106, 1100, 3700, 19200},
    {0.15, 12.4, 102, 897, 2650, 12200},
    {0.20, 12.3, 93, 686, 1860, 8260},
    {0.25, 11.7, 82, 520, 1400, 5900},
    {0.30, 11.2, 72.3, 417, 1080, 4560},
    {0.35, 10.7, 63.1, 340, 858, 3650},
    {0.40, 10, 54.7, 282, 699, 3040},
    {0.45, 9.4, 47.4, 240, 592, 2640},
    {0.50, 8.8, 41, 210, 520, 2350},
}};

constexpr double kChartEntered = 1e-4;     // an entered chart value counts above this
constexpr double kPipeWallShare = 0.875;   // 12.5 % mill under-tolerance of pipe
constexpr double kWeldFactor = 0.85;       // a stress listing that holds a weld factor
constexpr double kBetaLow = 0.05, kBetaHigh = 0.5;
constexpr double kGammaLow = 5.0, kGammaHigh = 300.0;

// Reads a chart: log-log in beta within the two bracketing gamma columns, then linearly in
// gamma on the logarithm of the value; outside the table the end brackets extend.
Real readChart(const Chart& t, Real& beta, Real& gamma) {
  if (beta < 0.0f) beta = 0.0f;
  if (gamma < 0.0f) gamma = 0.0f;
  std::size_t j = 2;
  while (j <= 6 && !(t[0][j - 1] > static_cast<double>(gamma))) ++j;
  if (j > 6) j = 6;
  if (j == 2) j = 3;
  std::size_t i = 2;
  while (i <= 11 && !(t[i - 1][0] > static_cast<double>(beta))) ++i;
  if (i > 11) i = 11;
  if (i == 2) i = 3;
  // A beta of 0 has no logarithm: the curve is read at the smallest positive float instead,
  // which extends the first two rows as far as a float reaches.
  const double lb = std::log(std::max(static_cast<double>(beta), 1e-30));
  const double b0 = std::log(t[i - 2][0]), b1 = std::log(t[i - 1][0]);
  const auto column = [&](std::size_t c) {
    const double v0 = std::log(t[i - 2][c - 1]), v1 = std::log(t[i - 1][c - 1]);
    return v0 + (lb - b0) * (v1 - v0) / (b1 - b0);
  };
  const double y0 = column(j - 1), y1 = column(j);
  const double g0 = t[0][j - 2], g1 = t[0][j - 1];
  const double y = y0 + (static_cast<double>(gamma) - g0) * (y1 - y0) / (g1 - g0);
  const double v = std::exp(y);
  return std::isfinite(v) ? static_cast<Real>(v) : 0.0f;
}

std::string shortNumber(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6g", v);
  return buf;
}

// Whether the last calculation refused its input: its report then prints no page.
struct NozzleLoadRefusal {
  bool refused = false;
};

// One console line and its error for input the calculation refuses; no allowables are formed.
void refuse(const std::string& what) {
  engine().kept<NozzleLoadRefusal>().refused = true;
  std::string line = " K_NZLOAD - " + what + "; no allowable nozzle loads";
  if (line.size() > 80) line.resize(80);
  HostConsoleLine(line.c_str());
  traceLine(line);
  MSGREG(msg::kNozzleLoadsNotFormed, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
}

}  // namespace

Real NZLCHRA(Real& beta, Real& gamma) { return readChart(kChartA, beta, gamma); }
Real NZLCHRB(Real& beta, Real& gamma) { return readChart(kChartB, beta, gamma); }
Real NZLCHRC(Real& beta, Real& gamma) { return readChart(kChartC, beta, gamma); }

bool nozzleLoadsRefused() { return engine().kept<NozzleLoadRefusal>().refused; }

void K_NZLOAD() {
  if (localStressCallNotes()) logStubCall("K_NZLOAD");
  EngineState& st = engine();
  st.kept<NozzleLoadRefusal>().refused = false;
  const auto in = [&](std::size_t k) { return st.cmprec(k); };
  Words<600>& w = st.calcwork;

  // 1. The inputs into the record.
  w(nzl::kRadialLoad) = in(nzl::in::kRadialLoad);
  w(nzl::kMoment1) = in(nzl::in::kMoment1);
  w(nzl::kWallThickness) = in(nzl::in::kWallThickness);
  w(nzl::kMoment2) = in(nzl::in::kMoment2);
  w(nzl::kCorrosionAllowance) = in(nzl::in::kCorrosionAllowance) == -1.0f ? 0.0f : in(nzl::in::kCorrosionAllowance);
  w(nzl::kAddedThickness) = in(nzl::in::kAddedThickness);
  w(nzl::kNozzleOutsideDiameter) = in(nzl::in::kNozzleOutsideDiameter);
  w(nzl::kDesignPressure) = in(nzl::in::kDesignPressure);
  w(nzl::kDesignTemperature) = in(nzl::in::kDesignTemperature);
  w(nzl::kJointEfficiency) = in(nzl::in::kJointEfficiency);
  w(nzl::kAllowableStress) = in(nzl::in::kAllowableStress);
  w(nzl::kYieldStrength) = in(nzl::in::kYieldStrength);
  w(nzl::kChartA) = in(nzl::in::kChartA);
  w(nzl::kChartA + 1) = in(nzl::in::kChartB);
  w(nzl::kChartA + 2) = in(nzl::in::kChartC);
  w(nzl::kMaterial) = in(nzl::in::kMaterial);
  w(nzl::kShellInsideDiameter) = in(nzl::in::kShellInsideDiameter);
  w(nzl::kShellOutsideDiameter) = in(nzl::in::kShellOutsideDiameter);

  // An entered allowable stress does not carry the shell above the top of its material's stress
  // table: no allowables are formed there.
  if (wholePart(w(nzl::kMaterial)) > 0 && w(nzl::kAllowableStress) > 0.0f &&
      shells::aboveStressTable(w(nzl::kMaterial), w(nzl::kDesignTemperature))) {
    refuse("design temperature " + shortNumber(w(nzl::kDesignTemperature)) + " above the material's stress table");
    return;
  }

  // 2. The material, read under the input's component number.
  const Real component = st.jobctl(Jobctl::kComponentNumber);
  st.jobctl(Jobctl::kComponentNumber) = in(nzl::in::kComponent);
  const Real material = w(nzl::kMaterial);
  Real temperature = w(nzl::kDesignTemperature);
  PROP(PropertyCode::kHeader, material, temperature, 0.0f, 0.0f);
  const Real productClass = st.matprop.value(Matprop::kProductClass);
  if (productClass == 1.0f || productClass == 25.0f)
    w(nzl::kWallThickness) = static_cast<Real>(kPipeWallShare * w(nzl::kWallThickness));
  if (!(w(nzl::kAllowableStress) > 0.0f)) {
    temperature = w(nzl::kDesignTemperature);
    PROP(PropertyCode::kAllowableStress, material, temperature, 0.0f, 0.0f);
    Real s = st.matprop.value(Matprop::kValue);
    std::array<char, 3> note{};
    Real limit = 0.0f, doubled = 0.0f, noteFlag = 0.0f;
    MATNOTE(material, note, limit, 0.0f, w(nzl::kDesignTemperature), doubled, noteFlag);
    if (noteFlag == 1.0f) s = static_cast<Real>(s / kWeldFactor);
    w(nzl::kAllowableStress) = s;
  }
  if (!(w(nzl::kYieldStrength) > 0.0f)) {
    temperature = w(nzl::kDesignTemperature);
    PROP(PropertyCode::kYieldStrength, material, temperature, 0.0f, 0.0f);
    w(nzl::kYieldStrength) = st.matprop.value(Matprop::kValue);
  }
  st.jobctl(Jobctl::kComponentNumber) = component;

  // 3-4. Moment factor, efficiency and the pressure in the calculation's unit.
  w(nzl::kMomentFactor) = 1.0f;
  if (!(w(nzl::kJointEfficiency) > 0.0f)) w(nzl::kJointEfficiency) = 1.0f;
  if (wholePart(st.inpval(Inpval::kDesignCode)) == 3) {
    const I64 system = wholePart(st.inpval(Inpval::kUnitSystem));
    if (system == 2) w(nzl::kDesignPressure) *= 0.1f;
    if (system == 3) w(nzl::kDesignPressure) *= 0.01f;
  }

  // 5. Geometry: the inside diameter wins when both are given.
  const double t = w(nzl::kWallThickness), c = w(nzl::kCorrosionAllowance);
  double rm = 0.0;
  if (w(nzl::kShellOutsideDiameter) != 0.0f) rm = (w(nzl::kShellOutsideDiameter) - (t - c)) / 2.0;
  if (w(nzl::kShellInsideDiameter) != 0.0f) rm = (w(nzl::kShellInsideDiameter) + 2.0 * c + (t - c)) / 2.0;
  const double ro = w(nzl::kNozzleOutsideDiameter) != 0.0f ? w(nzl::kNozzleOutsideDiameter) / 2.0 : 0.0;
  const double thick = t - c + w(nzl::kAddedThickness);
  w(nzl::kMeanRadius) = static_cast<Real>(rm);
  w(nzl::kNozzleRadius) = static_cast<Real>(ro);
  w(nzl::kThickness) = static_cast<Real>(thick);
  // Without a shell radius, a wall or a nozzle, beta and gamma have no meaning: the charts
  // are not read and no allowable is formed, rather than a division by zero reaching the
  // record and the report.
  if (!(rm > 0.0) || !std::isfinite(rm)) {
    refuse("no shell diameter (mean radius " + shortNumber(rm) + ")");
    return;
  }
  if (!(thick > 0.0) || !std::isfinite(thick)) {
    refuse("effective thickness T " + shortNumber(thick) + " is not above 0");
    return;
  }
  if (!(ro > 0.0) || !std::isfinite(ro)) {
    refuse("no nozzle outside diameter");
    return;
  }
  Real gamma = static_cast<Real>(rm / thick);
  Real beta = static_cast<Real>(kPipeWallShare * ro / rm);
  w(nzl::kGamma) = gamma;
  w(nzl::kBeta) = beta;

  // 6. Range notes: the charts extend beyond their rows.
  if (beta < kBetaLow || beta > kBetaHigh) MSGREG(msg::kNozzleLoadBetaRange, 0, 0, 0, beta, 0.0f, 0.0f, 0.0f);
  if (gamma < kGammaLow || gamma > kGammaHigh) MSGREG(msg::kNozzleLoadGammaRange, 0, 0, 0, gamma, 0.0f, 0.0f, 0.0f);

  // 7. Chart values; an entered value above 1e-4 stands.
  Real b = beta, g = gamma;
  const Real chartA = NZLCHRA(b, g);
  b = beta, g = gamma;
  const Real chartB = NZLCHRB(b, g);
  b = beta, g = gamma;
  const Real chartC = NZLCHRC(b, g);
  if (!(w(nzl::kChartA) > kChartEntered)) w(nzl::kChartA) = chartA;
  if (!(w(nzl::kChartA + 1) > kChartEntered)) w(nzl::kChartA + 1) = chartB;
  if (!(w(nzl::kChartA + 2) > kChartEntered)) w(nzl::kChartA + 2) = chartC;

  // A shell that does not hold the design pressure by UG-27(c)(1) (P above S E T / (Ri + 0.6 T)
  // on its corroded wall and the added thickness) has no allowable nozzle loads.
  {
    const double ri = rm - thick / 2.0;
    const double mawp = w(nzl::kAllowableStress) * w(nzl::kJointEfficiency) * thick / (ri + 0.6 * thick);
    if (w(nzl::kDesignPressure) > mawp) {
      refuse("design pressure " + shortNumber(w(nzl::kDesignPressure)) + " above the shell's UG-27 MAWP " +
             shortNumber(mawp));
      return;
    }
  }

  // 8. Pressure stress, limited to S.
  const double p = w(nzl::kDesignPressure);
  const double sp = 2.0 * p * (rm - thick / 2.0) / thick;
  w(nzl::kPressureStress) = static_cast<Real>(sp);
  w(nzl::kPressureStressLimited) = sp > w(nzl::kAllowableStress) ? w(nzl::kAllowableStress) : static_cast<Real>(sp);

  // 9. Allowables.
  const double sy = w(nzl::kYieldStrength), spl = w(nzl::kPressureStressLimited), mf = w(nzl::kMomentFactor);
  const auto over = [](double num, double den) { return den > 0.0 ? static_cast<Real>(num / den) : 0.0f; };
  w(nzl::kLoadFromA) = over(rm * rm * (sy - spl), w(nzl::kChartA));
  w(nzl::kMomentFromB) = over(rm * rm * ro * sy * mf, w(nzl::kChartA + 1));
  w(nzl::kMomentFromC) = over(rm * rm * ro * (sy - spl) * mf, w(nzl::kChartA + 2));
  const Real pa = w(nzl::kLoadFromA) > 0.0f ? w(nzl::kLoadFromA) : 0.0f;
  Real ma = std::min(w(nzl::kMomentFromB), w(nzl::kMomentFromC));
  if (ma < 0.0f) ma = 0.0f;
  w(nzl::kAllowableLoad) = pa;
  w(nzl::kAllowableMoment) = ma;

  // 10. Without an allowable moment there is no interaction.
  if (!(ma > 0.0f)) return;

  // 11. Interaction P/Pa + M/Ma = 1 with r = Pa/Ma.
  const double r = static_cast<double>(pa) / ma;
  const double load = w(nzl::kRadialLoad), m1 = w(nzl::kMoment1), m2 = w(nzl::kMoment2);
  w(nzl::kLoadWithMoment1) = static_cast<Real>(pa - r * m1);
  w(nzl::kLoadWithMoment2) = static_cast<Real>(pa - r * m2);
  // With Pa = 0 the moment left with P applied is -P/r: r is 0, so the allowable moment is
  // what the moment check compares against: 0 when nothing is carried.
  w(nzl::kMomentWithLoad) = r > 0.0 ? static_cast<Real>((pa - load) / r) : 0.0f;

  // 12. Radial load: each allowable counts when below P; Q the larger in magnitude.
  const double q1 = w(nzl::kLoadWithMoment1) < load ? w(nzl::kLoadWithMoment1) : 0.0;
  const double q2 = w(nzl::kLoadWithMoment2) < load ? w(nzl::kLoadWithMoment2) : 0.0;
  const double q = std::max(std::fabs(q1), std::fabs(q2));
  if (q > 0.0 && q < std::fabs(load))
    MSGREG(msg::kNozzleRadialLoadAboveAllowable, 0, 0, 0, static_cast<Real>(load), static_cast<Real>(q), 0.0f, 0.0f);

  // 13. Moment: each applied moment counts when above the allowable with P; N the larger.
  const double mw = w(nzl::kMomentWithLoad);
  const double n1 = m1 > mw ? m1 : 0.0, n2 = m2 > mw ? m2 : 0.0;
  const double n = std::max(n1, n2);
  if (std::fabs(n) > 0.0 && std::fabs(n) > std::fabs(mw))
    MSGREG(msg::kNozzleMomentAboveAllowable, 0, 0, 0, static_cast<Real>(n), static_cast<Real>(mw), 0.0f, 0.0f);
}

}  // namespace durno
