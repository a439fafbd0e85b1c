// K_EXPCHR and EPCU: factor B and the modulus from the Section II Part D external-pressure
// charts, read from the material library or from the engine's chart file K_EXPCHR.PDA; and
// the reverse question (the A of a given B) that the stiffening rings and the cone junctions
// ask.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "extpressure/chart_service.hpp"
#include "extpressure/ext_pressure.hpp"
#include "frame/engine_state.hpp"
#include "frame/file_units.hpp"
#include "frame/free_reader.hpp"
#include "frame/host_interface.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/matprop.hpp"
#include "frame/routine_support.hpp"
#include "frame/trace.hpp"
#include "frame/units.hpp"
#include "frame/vocabulary.hpp"
#include "materials/design_data.hpp"
#include "materials/prop.hpp"
#include "platform/chart_library.hpp"
#include "platform/input_prompt.hpp"
#include "report/composer.hpp"
#include "report/message_catalogue.hpp"
#include "report/field_codes.hpp"

namespace durno {

namespace {

constexpr I64 kChartUnitCell = 15;            // UNITNO cell of the chart file (unit 65)
constexpr I64 kChartPathKind = 1;             // the engine's own data folder
constexpr const char* kChartOpenCode = "DUDFORZZ";  // unformatted, direct access, existing file
constexpr I64 kLogLog = 4;
constexpr int kBisectionSteps = 200;          // reverse lookup: far past float resolution

// K_KVOC texts of the chart-miss question (section.line: 3.20, 2.20, 4.20, 1.30).
constexpr I64 kNoChartText = 6801 + 19 * 24;  // 24 characters
constexpr I64 kFactorAText = 5601 + 19 * 40;  // 40 characters
constexpr I64 kEnterText = 7521 + 19 * 12;    // 12 characters
constexpr I64 kEnterBText = 1 + 29 * 80;      // 80 characters, 60 shown
constexpr std::size_t kLineLength = 80;

// The record in memory, kept for the run (a fresh run starts with none).
struct ChartCache {
  I64 number = 0;
  chart::ChartRecord record{};
  I64 reads = 0;
  ChartFileOpening opening{};
  bool lastAuthored = false;                       // the last factor B came from an authored curve
  std::vector<std::pair<I64, Real>> warned;        // (chart code, temperature) already warned of
};
ChartCache& cache() { return engine().kept<ChartCache>(); }

I64 chartUnit() {
  const I64 u = engine().unitno.cell(kChartUnitCell);
  return u > 0 ? u : 50 + kChartUnitCell;
}

// Reads record n into memory; false (nothing kept) when the file does not open, the read is
// short or the record fails its checks.
bool loadRecord(I64 n) {
  ChartCache& c = cache();
  if (c.number == n) return true;
  const I64 unit = chartUnit();
  I64 status = 0;
  OPENCL(1, unit, "K_EXPCHR", "PDA", kChartPathKind, static_cast<I64>(chart::kRecordBytes), chart::kMaxRecords,
         kChartOpenCode, status);
  if (!unitIsOpen(unit)) {
    traceLine("K_EXPCHR: the chart file K_EXPCHR.PDA did not open");
    return false;
  }
  c.opening = {unit, unitRecordLength(unit), unitPath(unit)};
  std::array<std::byte, chart::kRecordBytes> bytes{};
  const Io io = readRecord(unit, n, bytes);
  OPENCL(2, unit, "K_EXPCHR", "PDA", kChartPathKind, 0, 0, kChartOpenCode, status);
  ++c.reads;
  if (io != Io::Ok) {
    traceLine("K_EXPCHR: chart record " + std::to_string(n) + " could not be read");
    return false;
  }
  const chart::ChartRecord r = chart::fromBytes(bytes);
  std::string why;
  if (!chart::checkRecord(r, why)) {
    traceLine("K_EXPCHR: chart record " + std::to_string(n) + " is unusable: " + why);
    // A damaged record of the program folder's chart file: the user is told which file.
    if (r.nc != 0) {
      const std::string line = "KOVAL - K_EXPCHR.PDA: chart record " + std::to_string(n) + " is damaged";
      HostConsoleLine(line.c_str());
    }
    return false;
  }
  c.record = r;
  c.number = n;
  return true;
}

I64 unitSystem() { return wholePart(engine().jobctl(Jobctl::kUnitSystem)); }

double psiPerJobStress() {
  switch (unitSystem()) {
    case 2: return units::kPsiPerMegapascalRounded;
    case 3: return units::kPsiPerKgfPerSquareMillimetreRounded;
    default: return 1.0;
  }
}

// The bracket of EPCU step 1: lower and upper curve (0-based) for the selection value.
struct Bracket {
  std::size_t lower, upper;
  bool above;
};
Bracket bracketOf(std::span<const Real, chart::kCurves> t, std::int32_t nc, Real s) {
  const std::size_t n = static_cast<std::size_t>(nc);
  for (std::size_t k = 0; k < n; ++k) {
    if (t[k] >= s) return {k == 0 ? 0 : k - 1, k, false};
  }
  return {n - 1, n - 1, true};
}

std::size_t firstPoint(std::span<const std::int32_t, chart::kCurves> np, std::size_t m) {
  std::size_t f = 0;
  for (std::size_t j = 0; j < m; ++j) f += static_cast<std::size_t>(np[j]);
  return f;
}

// --- double-precision mirror of the forward interpolation, for the reverse lookup ---
double curveB(const chart::ChartRecord& r, std::size_t m, double a) {
  const std::size_t f = firstPoint(r.np, m), n = static_cast<std::size_t>(r.np[m]);
  std::size_t up = n;  // first point with A >= a
  for (std::size_t k = 0; k < n; ++k)
    if (r.a[f + k] >= a) {
      up = k;
      break;
    }
  if (up == n) return r.b[f + n - 1];
  if (up == 0) return r.b[f];
  const double a1 = r.a[f + up - 1], a2 = r.a[f + up], b1 = r.b[f + up - 1], b2 = r.b[f + up];
  return std::exp(std::log(b1) + (std::log(a) - std::log(a1)) * (std::log(b2) - std::log(b1)) /
                                     (std::log(a2) - std::log(a1)));
}
double bAt(const chart::ChartRecord& r, const Bracket& br, double s, double a) {
  const double bl = curveB(r, br.lower, a), bu = curveB(r, br.upper, a);
  if (br.lower == br.upper) return bl;
  const double tl = r.t[br.lower], tu = r.t[br.upper];
  return bl + (std::log(s) - std::log(tl)) * (bu - bl) / (std::log(tu) - std::log(tl));
}
double curveA0(const chart::ChartRecord& r, std::size_t m) {
  const std::size_t f = firstPoint(r.np, m), n = static_cast<std::size_t>(r.np[m]);
  std::size_t up = n;
  for (std::size_t k = 0; k < n; ++k)
    if (r.b[f + k] >= r.b0) {
      up = k;
      break;
    }
  if (up == n) return r.a[f + n - 1];
  if (up == 0) return r.a[f];
  const double a1 = r.a[f + up - 1], a2 = r.a[f + up], b1 = r.b[f + up - 1], b2 = r.b[f + up];
  return std::exp(std::log(a1) + (std::log(r.b0) - std::log(b1)) * (std::log(a2) - std::log(a1)) /
                                     (std::log(b2) - std::log(b1)));
}
double a0At(const chart::ChartRecord& r, const Bracket& br, double s) {
  const double al = curveA0(r, br.lower), au = curveA0(r, br.upper);
  if (br.lower == br.upper) return al;
  const double tl = r.t[br.lower], tu = r.t[br.upper];
  return std::exp(std::log(al) + (s - tl) * (std::log(au) - std::log(al)) / (tu - tl));
}
double lastA(const chart::ChartRecord& r, std::size_t m) {
  return r.a[firstPoint(r.np, m) + static_cast<std::size_t>(r.np[m]) - 1];
}
double modulusAt(const chart::ChartRecord& r, const Bracket& br, double s) {
  if (br.lower == br.upper) return r.e[br.lower];
  const double tl = r.t[br.lower], tu = r.t[br.upper];
  return r.e[br.lower] + (s - tl) * (r.e[br.upper] - r.e[br.lower]) / (tu - tl);
}

// The reverse question: the A at which the forward lookup gives B (before its rounding).
// Code 3 with E when B lies at or below the start of the curves (the caller takes A = 2B/E),
// code 2 with the last A when B lies beyond their end, else code 1.
void reverseLookup(const chart::ChartRecord& r, Real s, Real givenB, Real& factorA, Real& modulus,
                   I64& resultCode, I64 material) {
  const Bracket br = bracketOf(r.t, r.nc, s);
  if (br.above) MSGREG(msg::kChartAboveLastCurve, 0, 0, 0, static_cast<Real>(material), 0.0f, 0.0f, 0.0f);
  modulus = static_cast<Real>(modulusAt(r, br, s) * 1.0e6);
  const double b = givenB;
  double lo = a0At(r, br, s);
  double hi = std::max(lastA(r, br.lower), lastA(r, br.upper));
  if (!(b > bAt(r, br, s, lo))) {
    factorA = 0.0f;
    resultCode = 3;
    return;
  }
  if (b > bAt(r, br, s, hi)) {
    factorA = static_cast<Real>(hi);
    resultCode = 2;
    return;
  }
  int step = 0;
  for (; step < kBisectionSteps && hi / lo > 1.0 + 1e-12; ++step) {
    const double mid = std::sqrt(lo * hi);
    if (bAt(r, br, s, mid) < b) lo = mid;
    else hi = mid;
  }
  if (step == kBisectionSteps) traceLine("K_EXPCHR: the reverse chart lookup stopped at its step bound");
  factorA = static_cast<Real>(hi);
  resultCode = 1;
}

// The chart-miss question of failure mode 1: three lines, answered with B in the job's
// stress unit (the label of the third line names it).
void askForB(I64 material, Real factorA, Real& factorB) {
  EngineState& st = engine();
  Real m = static_cast<Real>(material), t0 = 0.0f;
  PROP(PropertyCode::kDescription, m, t0, 0.0f, 0.0f);
  const Text<80> description = st.matprop.description;
  const std::string_view voc = vocabularyAreas().kvoc.view();
  auto text = [&](I64 at, std::size_t n) {
    return static_cast<std::size_t>(at - 1) + n <= voc.size() ? voc.substr(static_cast<std::size_t>(at - 1), n)
                                                              : std::string_view{};
  };
  auto line = [&](std::size_t k) { return st.rptblock.valueLine.span().subspan((k - 1) * kLineLength, kLineLength); };
  RLINE6(99, "5", 0, line(1), "W01L24", text(kNoChartText, 24), "B01", "W00L50", description.view());
  RLINE4(99, "5", 0, line(2), "W00L40", text(kFactorAText, 40), {"E00L7700", factorA});
  RLINE8(99, "5", 0, line(3), "W01L12", text(kEnterText, 12), "B01", "W00L60", text(kEnterBText, 80), "B01",
         unitCode<quantity::kPressure>);
  st.rptblock.scratchLine.blank();
  I64 lines = 3;
  const I64 answer = GrenloPrompt(st.rptblock.valueLine.span().first(3 * kLineLength), kLineLength, lines,
                                  st.rptblock.scratchLine.span(), kLineLength);
  if (answer != 0) return;
  Real v = 0.0f;
  if (freeReadReal(st.rptblock.scratchLine.view(), v) == kKindReal && std::isfinite(v))
    factorB = static_cast<Real>(v * psiPerJobStress());
}

}  // namespace

I64 chartFileReads() { return cache().reads; }
ChartFileOpening chartFileOpening() { return cache().opening; }

void EPCU(std::span<const Real, chart::kPoints> a, std::span<const Real, chart::kPoints> b,
          std::span<const Real, chart::kCurves> t, std::span<const Real, chart::kCurves> e, const std::int32_t& nc,
          std::span<const std::int32_t, chart::kCurves> np, const Real& b0, const I64& mode, const Real& s,
          const Real& factorA, Real& factorB, Real& modulus, const I64& material) {
  RoutineTag tag("EPCU");
  if (nc < 1 || nc > static_cast<std::int32_t>(chart::kCurves)) {
    factorB = 0.0f;
    return;
  }
  // 1. The two curves around the selection value.
  const Bracket br = bracketOf(t, nc, s);
  if (br.above) MSGREG(msg::kChartAboveLastCurve, 0, 0, 0, static_cast<Real>(material), 0.0f, 0.0f, 0.0f);
  const std::array<std::size_t, 2> curves = {br.lower, br.upper};

  // 3. Where the curves begin: A0 of each curve at B = B0, then A0 at s.
  std::array<Real, 2> a0{}, bc{};
  for (std::size_t j = 0; j < 2; ++j) {
    const std::size_t f = firstPoint(np, curves[j]), n = static_cast<std::size_t>(np[curves[j]]);
    std::size_t up = n;
    for (std::size_t k = 0; k < n; ++k)
      if (b[f + k] >= b0) {
        up = k;
        break;
      }
    if (up == n) a0[j] = a[f + n - 1];
    else if (up == 0) a0[j] = a[f];
    else {
      Real y = b0;
      a0[j] = a[f + up - 1];
      INTERP2(a[f + up - 1], b[f + up - 1], a[f + up], b[f + up], a0[j], y, mode, 2);
    }
  }
  Real a0s = a0[0];
  if (br.lower != br.upper) {
    Real y = s;
    INTERP2(a0[0], t[br.lower], a0[1], t[br.upper], a0s, y, 3, 2);
  }

  // 6. The modulus, returned also when B is 0.
  Real ev = e[br.lower];
  if (br.lower != br.upper) {
    Real x = s;
    INTERP2(t[br.lower], e[br.lower], t[br.upper], e[br.upper], x, ev, 1, 1);
  }
  modulus = ev * 1.0e6f;

  // 4. Left of the curves: the elastic rules apply.
  if (!(factorA > a0s)) {
    factorB = 0.0f;
    return;
  }
  // 5. B on each curve (the last point's beyond the curve), then B at s.
  for (std::size_t j = 0; j < 2; ++j) {
    const std::size_t f = firstPoint(np, curves[j]), n = static_cast<std::size_t>(np[curves[j]]);
    std::size_t up = n;
    for (std::size_t k = 0; k < n; ++k)
      if (a[f + k] >= factorA) {
        up = k;
        break;
      }
    if (up == n) bc[j] = b[f + n - 1];
    else if (up == 0) bc[j] = b[f];
    else {
      Real x = factorA;
      bc[j] = b[f + up - 1];
      INTERP2(a[f + up - 1], b[f + up - 1], a[f + up], b[f + up], x, bc[j], mode, 1);
    }
  }
  Real bs = bc[0];
  if (br.lower != br.upper) {
    Real x = s;
    INTERP2(t[br.lower], bc[0], t[br.upper], bc[1], x, bs, 3, 1);
  }
  factorB = bs;
}

namespace {

// Whether a factor B at the selection value s leans on an authored curve: either curve of the
// bracket, except a lower curve that carries no weight because s is the upper curve's own.
bool readsAuthoredCurve(const chart::ChartRecord& r, Real s) {
  const Bracket br = bracketOf(r.t, r.nc, s);
  if (chart::curveAuthored(r, br.upper)) return true;
  return br.lower != br.upper && r.t[br.upper] != s && chart::curveAuthored(r, br.lower);
}

// Marks the factor B just read as authored and warns once per chart and temperature in a run.
void noteAuthoredCurve(I64 code, Real s) {
  ChartCache& c = cache();
  c.lastAuthored = true;
  const std::pair<I64, Real> key{code, s};
  if (std::find(c.warned.begin(), c.warned.end(), key) != c.warned.end()) return;
  c.warned.push_back(key);
  MSGREG(msg::kAuthoredChartCurve, 0, 0, 0, static_cast<Real>(code), s, 0.0f, 0.0f);
}

}  // namespace

bool lastFactorBAuthored() { return cache().lastAuthored; }

void K_EXPCHR(I64 material, Real temperature, Real& yieldStrength, Real& factorA, Real& factorB, Real& modulus,
              std::span<Real, 3> chartId, Real chartCodeOverride, I64& resultCode) {
  EngineState& st = engine();
  // 1. Result code and the curve-selection value.
  resultCode = 1;
  Real s = temperature;
  const bool reverse = factorA == 0.0f && factorB > 0.0f;

  // 2. The material library, for the materials it holds.
  if (material < 9000 && !(material >= 2001 && material <= 3999) && HostUseMaterialLibrary() != 0) {
    I64 m = material;
    Real t = temperature, over = chartCodeOverride;
    BRIXTAL_EPCHR(m, t, yieldStrength, factorA, factorB, modulus, chartId, over, resultCode);
    if (resultCode >= 1 && resultCode <= 4) return;
    resultCode = 1;
  }

  // 3. The chart code: the material's, or the caller's override.
  I64 code = 0;
  if (material > 0) {
    Real t0 = 0.0f;
    PROP(PropertyCode::kHeader, static_cast<Real>(material), t0, 0.0f, 0.0f);
    code = wholePart(st.matprop.value(Matprop::kChartCode));
  }
  if (chartCodeOverride > 0.0f) code = wholePart(chartCodeOverride);
  const I64 chartNo = code / 100;
  I64 curve = code - 100 * chartNo;

  // 4.-7. The record of the chart and curve, when the code is usable and the record holds curves.
  bool usable = false;
  I64 recordNo = chart::recordNumber(chartNo, curve);
  if (chartNo >= 1 && chartNo <= 6 && curve >= 1 && curve <= 50) {
    chartId[0] = static_cast<Real>(chartNo);
    chartId[1] = static_cast<Real>(curve);
    chartId[2] = st.jobctl(Jobctl::kDesignCode) == 2.0f ? 2.0f : 1.0f;
  }
  if (recordNo > 0) {
    // 5. Chart 1 curve 3: selected by the yield strength at 300 deg F and below, else curve 2.
    if (chartNo == 1 && curve == 3) {
      bool byYield = false;
      if (temperature <= 300.0f) {
        Real t0 = 0.0f;
        PROP(PropertyCode::kYieldStrength, static_cast<Real>(material), t0, 0.0f, 0.0f);
        const Real sy = static_cast<Real>(st.matprop.value(Matprop::kValue) * psiPerJobStress());
        if (sy >= 30000.0f && sy <= 60000.0f) {
          s = sy;
          yieldStrength = sy;
          byYield = true;
        }
      }
      if (!byYield) {
        curve = 2;
        chartId[1] = 2.0f;
        recordNo = chart::recordNumber(chartNo, curve);
      }
    }
    usable = loadRecord(recordNo);
  }

  cache().lastAuthored = false;
  if (usable) {
    const chart::ChartRecord& r = cache().record;
    if (reverse) {
      reverseLookup(r, s, factorB, factorA, modulus, resultCode, material);
      return;
    }
    if (factorA > 0.0f) {
      EPCU(r.a, r.b, r.t, r.e, r.nc, r.np, r.b0, kLogLog, s, factorA, factorB, modulus, material);
      if (factorB > 0.0f && readsAuthoredCurve(r, s)) noteAuthoredCurve(100 * chartNo + curve, s);
    } else {
      // A of 0 (or below) lies left of every curve.
      factorB = 0.0f;
      Real unused = 0.0f, a0 = 1.0e-30f;
      EPCU(r.a, r.b, r.t, r.e, r.nc, r.np, r.b0, kLogLog, s, a0, unused, modulus, material);
    }
  } else {
    // 9. The chart cannot be used: the run's chart failure mode decides.
    switch (wholePart(st.jobctl(Jobctl::kChartFailureMode))) {
      case 0:
        resultCode = 0;
        if (st.jobctl(Jobctl::kDesignCode) != 3.0f)
          MSGREG(msg::kChartUnusable, 0, 0, 0, static_cast<Real>(code), 0.0f, 0.0f, 0.0f);
        return;
      case 1:
        if (!reverse) {
          factorB = 0.0f;
          askForB(material, factorA, factorB);
        }
        break;
      case 2: {
        if (!reverse) factorB = 0.0f;
        Real t = unitSystem() > 1 ? TEMPCVT(temperature, 1.0f) : temperature;
        PROP(PropertyCode::kModulus, static_cast<Real>(material), t, 0.0f, 0.0f);
        modulus = static_cast<Real>(st.matprop.value(Matprop::kValue) * 1.0e6 * psiPerJobStress());
        MSGREG(msg::kChartElasticFallback, 0, 0, 0, static_cast<Real>(code), 0.0f, 0.0f, 0.0f);
        if (reverse) {
          resultCode = 3;  // no curve: the caller takes A = 2B/E
          return;
        }
        break;
      }
      default:
        break;
    }
    if (reverse) return;
  }

  // 8. A positive B rounded up to 10 psi; a negative one is 0.
  if (!std::isfinite(factorB) || factorB < 0.0f) factorB = 0.0f;
  else if (factorB > 0.0f) factorB = ROUNDUP(factorB, 1.0f, 10.0f);
}

}  // namespace durno
