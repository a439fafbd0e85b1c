// Effective elastic constants of the perforated tubesheet, ASME VIII-1 UHX-11.5.2: the curve
// coefficients of Fig. UHX-11.3 (equilateral triangular pattern) and Fig. UHX-11.4 (square
// pattern), E*/E and nu* against mu* for each tabulated h/p.
#include "uhx/effective_constants.hpp"

#include <cmath>
#include <span>
#include <string>

#include "frame/routine_support.hpp"
#include "frame/trace.hpp"
#include "report/results_file.hpp"

namespace durno {

// ASME VIII-1 UHX-11.5.2, curve coefficients of Fig. UHX-11.3: E*/E, equilateral triangular pattern.
const std::array<UhxCurveRow, 4> kUhxModulusTriangular = {{
    {0.10f, {0.0353f, 1.2502f, -0.0491f, 0.3604f, -0.6100f}},
    {0.25f, {0.0135f, 0.9910f, 1.0080f, -1.0498f, 0.0184f}},
    {0.50f, {0.0054f, 0.5279f, 3.0461f, -4.3657f, 1.9435f}},
    {2.00f, {-0.0029f, 0.2126f, 3.9906f, -6.1730f, 3.4307f}},
}};

// ASME VIII-1 UHX-11.5.2, curve coefficients of Fig. UHX-11.3: nu*, equilateral triangular pattern.
const std::array<UhxCurveRow, 6> kUhxPoissonTriangular = {{
    {0.10f, {-0.0958f, 0.6209f, -0.8683f, 2.1099f, -1.6831f}},
    {0.15f, {0.8897f, -9.0855f, 36.1435f, -59.5425f, 35.8223f}},
    {0.25f, {0.7439f, -4.4989f, 12.5779f, -14.2092f, 5.7822f}},
    {0.50f, {0.9100f, -4.8901f, 12.4325f, -12.7039f, 4.4298f}},
    {1.00f, {0.9923f, -4.8759f, 12.3572f, -13.7214f, 5.7629f}},
    {2.00f, {0.9966f, -4.1978f, 9.0478f, -7.9955f, 2.2398f}},
}};

// ASME VIII-1 UHX-11.5.2, curve coefficients of Fig. UHX-11.4: E*/E, square pattern.
const std::array<UhxCurveRow, 4> kUhxModulusSquare = {{
    {0.10f, {0.0676f, 1.5756f, -1.2119f, 1.7715f, -1.2628f}},
    {0.25f, {0.0250f, 1.9251f, -3.5230f, 6.9830f, -5.0017f}},
    {0.50f, {0.0394f, 1.3024f, -1.1041f, 2.8714f, -2.3994f}},
    {2.00f, {0.0372f, 1.0314f, -0.6402f, 2.6201f, -2.1929f}},
}};

// ASME VIII-1 UHX-11.5.2, curve coefficients of Fig. UHX-11.4: nu*, square pattern.
const std::array<UhxCurveRow, 6> kUhxPoissonSquare = {{
    {0.10f, {-0.0791f, 0.6008f, -0.3468f, 0.4858f, -0.3606f}},
    {0.15f, {0.3345f, -2.8420f, 10.9709f, -15.8994f, 8.3516f}},
    {0.25f, {0.4296f, -2.6350f, 8.6864f, -11.5227f, 5.8544f}},
    {0.50f, {0.3636f, -0.8057f, 2.0463f, -2.2902f, 1.1862f}},
    {1.00f, {0.3527f, -0.2842f, 0.4354f, -0.0901f, -0.1590f}},
    {2.00f, {0.3341f, 0.1260f, -0.6920f, 0.6877f, -0.0600f}},
}};

namespace {

// The curve of one row at mu*, in single precision.
Real curveValue(const UhxCurveRow& row, Real mu) {
  const Real mu2 = mu * mu;
  const Real mu3 = mu2 * mu;
  const Real mu4 = mu2 * mu2;
  return row.a[0] + row.a[1] * mu + row.a[2] * mu2 + row.a[3] * mu3 + row.a[4] * mu4;
}

// Row index (from 0) of the first tabulated ratio not below h/p, the last row above them all.
std::size_t rowFor(std::span<const UhxCurveRow> rows, Real hp) {
  for (std::size_t i = 0; i + 1 < rows.size(); ++i)
    if (hp <= rows[i].ratio) return i;
  return rows.size() - 1;
}

// The quantity at (mu*, h/p): the end curves as they stand outside 0.10-2.00, otherwise linear
// in h/p between the chosen row and the row below it.
Real curveAt(std::span<const UhxCurveRow> rows, Real mu, Real hp) {
  const std::size_t i = rowFor(rows, hp);
  const Real upper = curveValue(rows[i], mu);
  if (hp <= 0.10f || hp >= 2.00f || i == 0) return upper;
  const Real lower = curveValue(rows[i - 1], mu);
  return upper + (rows[i].ratio - hp) * (lower - upper) / (rows[i].ratio - rows[i - 1].ratio);
}

}  // namespace

void UHXEFF(Real mu, Real h, Real p, Real pattern, I64& flag, Real& estar, Real& nustar, Real& hp) {
  // h/p, published at once. A pitch of 0 (or a ratio that is not a number) defines no ratio: it
  // is taken as 0, which selects the 0.10 curves and, being 0, is not written.
  hp = (p != 0.0f) ? h / p : 0.0f;
  if (p == 0.0f || !std::isfinite(hp)) {
    traceLine(" UHXEFF: h/p is undefined for h = " + fixedField(h, 12, 4) + " and p = " + fixedField(p, 12, 4) +
              "; taken as 0");
    hp = 0.0f;
  }
  WriteNamedReal("Ratiohp", 7, hp);

  // Triangular (codes up to 2) or square (codes from 3); a code in between goes to the nearer.
  bool triangular = pattern < 2.5f;
  if (pattern > 2.0f && pattern < 3.0f)
    traceLine(" UHXEFF: tube pattern code " + fixedField(pattern, 8, 4) + " taken as " +
              (triangular ? "triangular" : "square"));

  estar = curveAt(triangular ? std::span<const UhxCurveRow>(kUhxModulusTriangular)
                             : std::span<const UhxCurveRow>(kUhxModulusSquare),
                  mu, hp);
  nustar = curveAt(triangular ? std::span<const UhxCurveRow>(kUhxPoissonTriangular)
                              : std::span<const UhxCurveRow>(kUhxPoissonSquare),
                   mu, hp);
  flag = 1;
}

}  // namespace durno
