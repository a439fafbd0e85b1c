// The UHX-13 plate coefficients tabulated over X = 1 to 20 at Poisson's ratio 0.4, with their
// radial functions over 50 points of each plate, and the digitised-chart lookup the
// tabulation uses. Nothing in the analysis reads these tables.
#include "uhx/coefficient_tables.hpp"

#include <cmath>
#include <cstring>
#include <string>
#include <type_traits>

#include "frame/engine_state.hpp"
#include "frame/trace.hpp"
#include "materials/design_data.hpp"
#include "uhx/kelvin.hpp"

namespace durno {
namespace {

// ---------------------------------------------------------------------------------------------
// The digitised chart: row 1 the curve parameters (1,000,000 standing for infinity), rows 2-32
// the abscissa in column 1 and the ten curves in columns 2-11.

constexpr std::size_t kChartRows = 32;
constexpr std::size_t kChartColumns = 11;
constexpr std::size_t kCurves = 10;

constexpr std::array<Real, kCurves> kCurveParameters = {1000000.0f, 4.0f, 2.0f, 1.0f, 0.7f,
                                                        0.5f,       0.3f, 0.2f, 0.1f, 0.0f};
constexpr std::array<Real, kChartRows - 1> kChartAbscissae = {
    0.0f, 0.5f, 0.8f, 1.0f, 1.3f, 1.5f, 1.8f, 2.0f, 2.3f, 3.0f, 3.3f, 3.5f, 3.8f, 4.0f, 4.2f, 4.3f,
    4.4f, 4.5f, 4.6f, 4.8f, 5.0f, 5.3f, 5.5f, 5.8f, 6.0f, 6.3f, 6.5f, 7.0f, 8.0f, 10.0f, 13.0f};

// The chart rows given as read: every curve starts at 1.0 at abscissa 0; abscissa 3.0 and 13.0.
constexpr std::array<Real, kCurves> kChartAt3 = {0.408f, 0.309f, 0.234f, 0.128f, 0.065f,
                                                 0.005f, -0.080f, -0.137f, -0.210f, -0.306f};
constexpr std::array<Real, kCurves> kChartAt13 = {-0.261f, -0.302f, -0.341f, -0.405f, -0.449f,
                                                  -0.494f, -0.563f, -0.613f, -0.680f, -0.771f};

using ChartTable = std::array<std::array<Real, kChartColumns>, kChartRows>;

// Engineering default, not a digitised chart: the rows between the given ones are each curve
// taken linear in the abscissa between abscissa 0 (1.0), 3.0 and 13.0.
constexpr ChartTable makeChart() {
  ChartTable t{};
  t[0][0] = 0.0f;
  for (std::size_t c = 0; c < kCurves; ++c) t[0][c + 1] = kCurveParameters[c];
  for (std::size_t r = 1; r < kChartRows; ++r) {
    const double x = kChartAbscissae[r - 1];
    t[r][0] = kChartAbscissae[r - 1];
    for (std::size_t c = 0; c < kCurves; ++c) {
      double v;
      if (x == 0.0) v = 1.0;
      else if (x == 3.0) v = kChartAt3[c];
      else if (x == 13.0) v = kChartAt13[c];
      else if (x < 3.0) v = 1.0 + x / 3.0 * (static_cast<double>(kChartAt3[c]) - 1.0);
      else v = kChartAt3[c] + (x - 3.0) / 10.0 * (static_cast<double>(kChartAt13[c]) - kChartAt3[c]);
      t[r][c + 1] = static_cast<Real>(v);
    }
  }
  return t;
}
constexpr ChartTable kChart = makeChart();

// The asymptotes -a x - b beyond abscissa 13: parameter, slope a, intercept b.
constexpr std::size_t kAsymptoteRows = 12;
using AsymptoteTable = std::array<std::array<Real, 3>, kAsymptoteRows>;
constexpr std::array<Real, kAsymptoteRows> kAsymptoteParameters = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f,
                                                                   0.6f, 0.7f, 1.0f, 2.0f, 4.0f, 1000000.0f};
// Given as read: parameter 0 and parameter 1,000,000 (infinity).
constexpr Real kSlopeAt0 = 0.04646f, kInterceptAt0 = 0.16435f;
constexpr Real kSlopeAtInfinity = 0.01473f, kInterceptAtInfinity = 0.067f;

// The chart's value at abscissa 13 of parameter q, linear in q between neighbouring curves.
constexpr double chartAt13(double q) {
  for (std::size_t c = 0; c + 1 < kCurves; ++c) {
    const double hi = kCurveParameters[c], lo = kCurveParameters[c + 1];
    if (q <= hi && q >= lo)
      return kChartAt13[c + 1] + (q - lo) / (hi - lo) * (static_cast<double>(kChartAt13[c]) - kChartAt13[c + 1]);
  }
  return kChartAt13[0];
}

// Engineering default, not a digitised chart: slope and intercept of an intermediate parameter
// lie between those of parameters 0 and infinity in proportion to that curve's value at 13.
constexpr AsymptoteTable makeAsymptotes() {
  AsymptoteTable t{};
  const double v0 = kChartAt13[kCurves - 1], vInf = kChartAt13[0];
  for (std::size_t r = 0; r < kAsymptoteRows; ++r) {
    const double q = kAsymptoteParameters[r];
    const double s = (r == 0) ? 0.0 : (r == kAsymptoteRows - 1) ? 1.0 : (chartAt13(q) - v0) / (vInf - v0);
    t[r][0] = kAsymptoteParameters[r];
    t[r][1] = (r == 0) ? kSlopeAt0
              : (r == kAsymptoteRows - 1)
                  ? kSlopeAtInfinity
                  : static_cast<Real>(kSlopeAt0 + s * (static_cast<double>(kSlopeAtInfinity) - kSlopeAt0));
    t[r][2] = (r == 0) ? kInterceptAt0
              : (r == kAsymptoteRows - 1)
                  ? kInterceptAtInfinity
                  : static_cast<Real>(kInterceptAt0 + s * (static_cast<double>(kInterceptAtInfinity) - kInterceptAt0));
  }
  return t;
}
constexpr AsymptoteTable kAsymptotes = makeAsymptotes();

// ---------------------------------------------------------------------------------------------

// The Q values of the tabulation, -0.8 to 0.8 by 0.1.
constexpr std::array<Real, kUhxTabQ> kQ = {-0.8f, -0.7f, -0.6f, -0.5f, -0.4f, -0.3f, -0.2f, -0.1f, 0.0f,
                                           0.1f,  0.2f,  0.3f,  0.4f,  0.5f,  0.6f,  0.7f,  0.8f};

// Poisson's ratio of the tabulation.
constexpr Real kTabulationPoisson = 0.4f;

// a / b, or 0 with a trace line when b is 0.
double quotient(double a, double b, const char* what) {
  if (b == 0.0) {
    traceLine(std::string(" UHXTABZ: ") + what + " has a zero divisor; taken as 0");
    return 0.0;
  }
  return a / b;
}

void storeExtremes(UhxExtremeTables& t, std::size_t ix, const UhxExtremes& e) {
  t.min(ix) = e.min;
  t.max(ix) = e.max;
  t.kMin(ix) = e.kMin;
  t.kMax(ix) = e.kMax;
  t.xMin(ix) = e.xMin;
  t.xMax(ix) = e.xMax;
  t.last(ix) = e.last;
}

}  // namespace

UhxPlateCoefficients uhxPlateCoefficients(double x, Real nu) {
  UhxPlateCoefficients z;
  z.ber = KBER(x);
  z.bei = KBEI(x);
  z.berp = KBERP(x);
  z.beip = KBEIP(x);
  const double c = quotient(1.0 - static_cast<double>(nu), x, "(1 - nu)/X");
  z.psi1 = static_cast<Real>(z.bei + c * z.berp);
  z.psi2 = static_cast<Real>(z.ber - c * z.beip);
  z.za = static_cast<Real>(static_cast<double>(z.beip) * z.psi2 - static_cast<double>(z.berp) * z.psi1);
  const double za = z.za;
  z.zd = static_cast<Real>(quotient(static_cast<double>(z.ber) * z.psi2 + static_cast<double>(z.bei) * z.psi1,
                                    x * x * x * za, "Zd"));
  z.zv = static_cast<Real>(quotient(static_cast<double>(z.berp) * z.psi2 + static_cast<double>(z.beip) * z.psi1,
                                    x * x * za, "Zv"));
  z.zm = static_cast<Real>(quotient(static_cast<double>(z.berp) * z.berp + static_cast<double>(z.beip) * z.beip,
                                    x * za, "Zm"));
  z.zw = static_cast<Real>(quotient(static_cast<double>(z.berp) * z.ber + static_cast<double>(z.beip) * z.bei,
                                    x * x * za, "Zw"));
  return z;
}

UhxExtremes uhxExtremes(std::span<const Real> values, std::span<const Real> abscissae) {
  UhxExtremes e;
  if (values.empty() || abscissae.size() < values.size()) return e;
  std::size_t kMin = 0, kMax = 0;
  for (std::size_t k = 1; k < values.size(); ++k) {
    if (values[k] < values[kMin]) kMin = k;  // strict: the first occurrence is kept
    if (values[k] > values[kMax]) kMax = k;
  }
  e.min = values[kMin];
  e.max = values[kMax];
  e.kMin = static_cast<Real>(kMin + 1);
  e.kMax = static_cast<Real>(kMax + 1);
  e.xMin = abscissae[kMin];
  e.xMax = abscissae[kMax];
  e.last = values.back();
  return e;
}

const UhxCoefficientTables& uhxCoefficientTables() { return engine().kept<UhxCoefficientTables>(); }

// For each X = 1 to 20 and Poisson's ratio 0.4: the plate coefficients Zv, Zm, Zv/Zm, Zw, Zd;
// for each Q = -0.8 to 0.8 the factor F = -(Q/X)/(Q Zm + Zv), its chart value and
// B = (Zd + Q Zv) X^4/2; at the radial points x = k X/50 (k = 1 to 50) the deflection W, the
// moment functions U and V and the function D, with the extremes of D over the plate compared
// with B. The whole body runs twice (result sets 1 and 2), at the same Poisson's ratio.
void UHXTABZ() {
  UhxCoefficientTables& t = engine().kept<UhxCoefficientTables>();
  // Every table starts from 0 (cleared in place: the tables are too large for a temporary).
  static_assert(std::is_trivially_copyable_v<UhxCoefficientTables>);
  std::memset(static_cast<void*>(&t), 0, sizeof t);
  const Real nu = kTabulationPoisson;

  for (std::size_t m = 0; m < 2; ++m) {
    UhxTabulationSet& set = t.sets[m];
    for (std::size_t ix = 1; ix <= kUhxTabX; ++ix) {
      const double X = static_cast<double>(ix);

      // Plate coefficients at X.
      const UhxPlateCoefficients z = uhxPlateCoefficients(X, nu);
      t.zv(ix) = z.zv;
      t.zm(ix) = z.zm;
      if (z.zm != 0.0f) t.zvOverZm(ix) = z.zv / z.zm;
      t.zw(ix) = z.zw;
      t.zd(ix) = z.zd;

      // Radial functions over the plate. They do not depend on Q: formed once per X and
      // entered for every Q.
      std::array<Real, kUhxTabK> xs{}, ws{}, us{}, vs{}, ds{};
      const double za = z.za;
      double x = 0.0;
      for (std::size_t k = 1; k <= kUhxTabK; ++k) {
        x += X / 50.0;  // accumulated, as the point abscissae are
        const UhxPlateCoefficients r = uhxPlateCoefficients(x, nu);
        const double berp = z.berp, beip = z.beip;
        xs[k - 1] = static_cast<Real>(x);
        ws[k - 1] = static_cast<Real>(quotient(berp * r.ber + beip * r.bei, X * X * za, "W"));
        us[k - 1] = static_cast<Real>(quotient(beip * r.psi2 - berp * r.psi1, za, "U"));
        vs[k - 1] = static_cast<Real>(
            quotient(static_cast<double>(z.psi1) * r.psi2 - static_cast<double>(z.psi2) * r.psi1, X * za, "V"));
        ds[k - 1] = static_cast<Real>(quotient(X * (berp * r.beip - beip * r.berp), za, "D"));
      }
      for (std::size_t k = 1; k <= kUhxTabK; ++k) {
        t.x(ix, k) = xs[k - 1];
        t.w(ix, k) = ws[k - 1];
        t.u(ix, k) = us[k - 1];
        t.v(ix, k) = vs[k - 1];
        t.d(ix, k) = ds[k - 1];
      }

      for (std::size_t j = 1; j <= kUhxTabQ; ++j) {
        const Real q = kQ[j - 1];
        Real f = static_cast<Real>(quotient(-(q / X), static_cast<double>(q) * z.zm + z.zv, "F"));
        Real chartX = static_cast<Real>(X);
        t.q(j, ix) = q;
        t.qPlusZvOverZm(j, ix) = q + t.zvOverZm(ix);
        t.f(j, ix) = f;
        t.chart(j, ix) = UHXCHRT(chartX, f);
        const Real b = static_cast<Real>((static_cast<double>(z.zd) + static_cast<double>(q) * z.zv) * X * X * X * X / 2.0);
        t.b(j, ix) = b;
        for (std::size_t k = 1; k <= kUhxTabK; ++k) t.d3(j, ix, k) = ds[k - 1];

        // Extremes of D over the plate, and how B compares with them.
        const UhxExtremes e = uhxExtremes(ds, xs);
        t.dMin(j, ix) = e.min;
        t.dMax(j, ix) = e.max;
        t.dKMin(j, ix) = e.kMin;
        t.dKMax(j, ix) = e.kMax;
        t.dXMin(j, ix) = e.xMin;
        t.dXMax(j, ix) = e.xMax;
        t.dLast(j, ix) = e.last;
        const bool minLarger = std::fabs(e.min) >= std::fabs(e.max);
        const Real larger = minLarger ? e.min : e.max;
        const Real smaller = minLarger ? e.max : e.min;
        t.dLarger(j, ix) = larger;
        t.dOther(j, ix) = smaller;
        const Real excess = std::fabs(b) - std::fabs(larger);
        if (std::fabs(excess) > 0.01f) t.bExcess(j, ix) = excess;
        if (std::fabs(b) == std::fabs(smaller)) t.bAtSmaller(j, ix) = 1.0f;

        // The result set.
        set.max(j, ix) = e.max;
        set.min(j, ix) = e.min;
        set.kMax(j, ix) = e.kMax;
        set.kMin(j, ix) = e.kMin;
        set.xMax(j, ix) = e.xMax;
        set.xMin(j, ix) = e.xMin;
        set.b(j, ix) = b;
        set.last(j, ix) = e.last;
      }

      // Extremes of W, U and D over the plate.
      storeExtremes(t.wExtremes, ix, uhxExtremes(ws, xs));
      storeExtremes(t.uExtremes, ix, uhxExtremes(us, xs));
      storeExtremes(t.dExtremes, ix, uhxExtremes(ds, xs));
    }
  }
}

Real UHXCHRT(Real& x, Real& q) {
  if (x < 0.0f) x = 0.0f;
  if (q < 0.0f) q = 0.0f;

  // Beyond the chart: the straight asymptote of the parameter, interpolated in q.
  if (x > 13.0f) {
    std::size_t i = kAsymptoteRows;  // 1-based: the first row whose parameter exceeds q
    for (std::size_t r = 1; r <= kAsymptoteRows; ++r)
      if (kAsymptotes[r - 1][0] > q) {
        i = r;
        break;
      }
    if (i == 1) i = 2;
    const auto& lo = kAsymptotes[i - 2];
    const auto& hi = kAsymptotes[i - 1];
    const Real a = LININT(q, lo[0], hi[0], lo[1], hi[1]);
    const Real b = LININT(q, lo[0], hi[0], lo[2], hi[2]);
    return -a * x - b;
  }

  // On the chart: the curve column i (1-based, 2-11) is the first whose parameter is below q.
  std::size_t i = kChartColumns;
  for (std::size_t c = 2; c <= kChartColumns; ++c)
    if (kChart[0][c - 1] < q) {
      i = c;
      break;
    }
  if (i == 2) i = 3;
  // The row j (2-32) is the first whose abscissa exceeds x.
  std::size_t j = kChartRows;
  for (std::size_t r = 2; r <= kChartRows; ++r)
    if (kChart[r - 1][0] > x) {
      j = r;
      break;
    }
  if (j == 2) j = 3;
  const auto& r0 = kChart[j - 2];
  const auto& r1 = kChart[j - 1];
  const Real onCurve = LININT(x, r0[0], r1[0], r0[i - 1], r1[i - 1]);
  const Real onPrevious = LININT(x, r0[0], r1[0], r0[i - 2], r1[i - 2]);
  const Real value = LININT(q, kChart[0][i - 1], kChart[0][i - 2], onCurve, onPrevious);
  return value > 1.0f ? 1.0f : value;
}

}  // namespace durno
