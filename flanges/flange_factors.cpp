#include "flanges/flange_factors.hpp"

#include <cassert>
#include <cmath>
#include <string>

#include "frame/engine_state.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/routine_support.hpp"
#include "frame/trace.hpp"

namespace durno {

namespace {

bool finite(Real x) { return std::isfinite(x); }

// A refused call: asserted in a debug build, a trace line in a release build.
void refuse(const char* routine, const char* what, Real a, Real b) {
  assert(!"flange factor routine called outside its range");
  traceLine(std::string(" ") + routine + " refused: " + what + " =" + fixedField(a, 12, 5) + fixedField(b, 12, 5));
}

}  // namespace

// ASME VIII-1 Table 2-7.1. Every quantity is a single-precision real, as the factors of the
// flange design are: the thickness search stops on comparisons of stresses built from them.
void HUBFACT(Real g1g0, Real hh0, Real& F, Real& V, Real& f, Real& FL, Real& VL) {
  // h/h0 = 0 makes C = 0, by which C4-C15 divide; g1/g0 = 0 makes 1 + A = 0.
  if (!(hh0 != 0.0f) || !(g1g0 != 0.0f) || !finite(g1g0) || !finite(hh0)) {
    refuse("HUBFACT", "g1/g0, h/h0", g1g0, hh0);
    return;
  }
  const float A = g1g0 - 1.0f;
  const float h2 = hh0 * hh0;
  const float C = 43.68f * (h2 * h2);
  const float A2 = A * A, A3 = A2 * A;
  const float opa = 1.0f + A, opa3 = opa * opa * opa;

  const float C1 = 1.0f / 3.0f + A / 12.0f;
  const float C2 = 5.0f / 42.0f + 17.0f * A / 336.0f;
  const float C3 = 1.0f / 210.0f + A / 360.0f;
  const float C4 = 11.0f / 360.0f + 59.0f * A / 5040.0f + (1.0f + 3.0f * A) / C;
  const float C5 = 1.0f / 90.0f + 5.0f * A / 1008.0f - opa3 / C;
  const float C6 = 1.0f / 120.0f + 17.0f * A / 5040.0f + 1.0f / C;
  const float C7 = 215.0f / 2772.0f + 51.0f * A / 1232.0f +
                   (60.0f / 7.0f + 225.0f * A / 14.0f + 75.0f * A2 / 7.0f + 5.0f * A3 / 2.0f) / C;
  const float C8 = 31.0f / 6930.0f + 128.0f * A / 45045.0f +
                   (6.0f / 7.0f + 15.0f * A / 7.0f + 12.0f * A2 / 7.0f + 5.0f * A3 / 11.0f) / C;
  const float C9 = 533.0f / 30240.0f + 653.0f * A / 73920.0f +
                   (1.0f / 2.0f + 33.0f * A / 14.0f + 39.0f * A2 / 28.0f + 25.0f * A3 / 84.0f) / C;
  const float C10 = 29.0f / 3780.0f + 3.0f * A / 704.0f -
                    (1.0f / 2.0f + 33.0f * A / 14.0f + 81.0f * A2 / 28.0f + 13.0f * A3 / 12.0f) / C;
  const float C11 = 31.0f / 6048.0f + 1763.0f * A / 665280.0f +
                    (1.0f / 2.0f + 6.0f * A / 7.0f + 15.0f * A2 / 28.0f + 5.0f * A3 / 42.0f) / C;
  const float C12 = 1.0f / 2925.0f + 71.0f * A / 300300.0f +
                    (8.0f / 35.0f + 18.0f * A / 35.0f + 156.0f * A2 / 385.0f + 6.0f * A3 / 55.0f) / C;
  const float C13 = 761.0f / 831600.0f + 937.0f * A / 1663200.0f +
                    (1.0f / 35.0f + 6.0f * A / 35.0f + 11.0f * A2 / 70.0f + 3.0f * A3 / 70.0f) / C;
  const float C14 = 197.0f / 415800.0f + 103.0f * A / 332640.0f -
                    (1.0f / 35.0f + 6.0f * A / 35.0f + 17.0f * A2 / 70.0f + A3 / 10.0f) / C;
  const float C15 = 233.0f / 831600.0f + 97.0f * A / 554400.0f +
                    (1.0f / 35.0f + 3.0f * A / 35.0f + A2 / 14.0f + 2.0f * A3 / 105.0f) / C;

  const float C16 = C1 * C7 * C12 + C2 * C8 * C3 + C3 * C8 * C2 - (C3 * C3 * C7 + C8 * C8 * C1 + C2 * C2 * C12);
  const float C17 = (C4 * C7 * C12 + C2 * C8 * C13 + C3 * C8 * C9 - (C13 * C7 * C3 + C8 * C8 * C4 + C12 * C2 * C9)) / C16;
  const float C18 = (C5 * C7 * C12 + C2 * C8 * C14 + C3 * C8 * C10 - (C14 * C7 * C3 + C8 * C8 * C5 + C12 * C2 * C10)) / C16;
  const float C19 = (C6 * C7 * C12 + C2 * C8 * C15 + C3 * C8 * C11 - (C15 * C7 * C3 + C8 * C8 * C6 + C12 * C2 * C11)) / C16;
  const float C20 = (C1 * C9 * C12 + C4 * C8 * C3 + C3 * C13 * C2 - (C3 * C3 * C9 + C13 * C8 * C1 + C12 * C4 * C2)) / C16;
  const float C21 = (C1 * C10 * C12 + C5 * C8 * C3 + C3 * C14 * C2 - (C3 * C3 * C10 + C14 * C8 * C1 + C12 * C5 * C2)) / C16;
  const float C22 = (C1 * C11 * C12 + C6 * C8 * C3 + C3 * C15 * C2 - (C3 * C3 * C11 + C15 * C8 * C1 + C12 * C6 * C2)) / C16;
  const float C23 = (C1 * C7 * C13 + C2 * C9 * C3 + C4 * C8 * C2 - (C3 * C7 * C4 + C8 * C9 * C1 + C2 * C2 * C13)) / C16;
  const float C24 = (C1 * C7 * C14 + C2 * C10 * C3 + C5 * C8 * C2 - (C3 * C7 * C5 + C8 * C10 * C1 + C2 * C2 * C14)) / C16;
  const float C25 = (C1 * C7 * C15 + C2 * C11 * C3 + C6 * C8 * C2 - (C3 * C7 * C6 + C8 * C11 * C1 + C2 * C2 * C15)) / C16;

  // The roots of C/4 with their signs, as the table writes C26, C29, C30 and C35.
  const float q = C / 4.0f;
  const float C26 = -std::pow(q, 0.25f);
  const float C27 = C20 - C17 - 5.0f / 12.0f + C17 * C26;
  const float C28 = C22 - C19 - 1.0f / 12.0f + C19 * C26;
  const float C29 = -std::pow(q, 0.5f);
  const float C30 = -std::pow(q, 0.75f);
  const float C31 = 3.0f * A / 2.0f - C17 * C30;
  const float C32 = 1.0f / 2.0f - C19 * C30;
  const float C33 = 0.5f * C26 * C32 + C28 * C31 * C29 - (0.5f * C30 * C28 + C32 * C27 * C29);
  const float C34 = 1.0f / 12.0f + C18 - C21 - C18 * C26;
  const float C35 = -C18 * std::pow(q, 0.75f);
  const float C36 = (C28 * C35 * C29 - C32 * C34 * C29) / C33;
  const float C37 = (0.5f * C26 * C35 + C34 * C31 * C29 - (0.5f * C30 * C34 + C35 * C27 * C29)) / C33;

  const float E1 = C17 * C36 + C18 + C19 * C37;
  const float E2 = C20 * C36 + C21 + C22 * C37;
  const float E3 = C23 * C36 + C24 + C25 * C37;
  const float E4 = 1.0f / 4.0f + C37 / 12.0f + C36 / 4.0f - E3 / 5.0f - 3.0f * E2 / 2.0f - E1;
  const float E5 = E1 * (1.0f / 2.0f + A / 6.0f) + E2 * (1.0f / 4.0f + 11.0f * A / 84.0f) + E3 * (1.0f / 70.0f + A / 105.0f);
  const float E6 = E5 - C36 * (7.0f / 120.0f + A / 36.0f + 3.0f * A / C) - 1.0f / 40.0f - A / 72.0f -
                   C37 * (1.0f / 60.0f + A / 120.0f + 1.0f / C);

  const float fDenominator = std::pow(C / 2.73f, 0.25f) * opa3 / C;
  const float vDenominator = std::pow(2.73f / C, 0.25f) * opa3;
  F = -E6 / fDenominator;
  V = E4 / vDenominator;
  f = C36 / opa;
  if (f < 1.0f) f = 1.0f;
  FL = -(C18 * (1.0f / 2.0f + A / 6.0f) + C21 * (1.0f / 4.0f + 11.0f * A / 84.0f) + C24 * (1.0f / 70.0f + A / 105.0f) -
         (1.0f / 40.0f + A / 72.0f)) /
       fDenominator;
  VL = (1.0f / 4.0f - C24 / 5.0f - 3.0f * C21 / 2.0f - C18) / vDenominator;
}

// ASME VIII-2 Table 4.16.4 (2007 edition and later; Table 4.16.5 in the 2019 edition): the
// curve fits of the integral and loose hub factors, for 1 <= Xg <= 4 (F, V, f) and
// 0.1 <= Xh <= 2. Outside those ranges the fits are evaluated as they stand.
void HUBFIT2(Real Xg, Real Xh, Real& F, Real& V, Real& f, Real& FL, Real& VL) {
  if (!(Xg > 0.0f) || !(Xh > 0.0f) || !finite(Xg) || !finite(Xh)) {
    refuse("HUBFIT2", "Xg, Xh", Xg, Xh);
    return;
  }
  const double xg = Xg, xh = Xh;
  const double lg = std::log(xg), lh = std::log(xh);

  // Integral flanges, factor F: a full cubic in ln Xg and ln Xh.
  const double fF = 0.897697 - 0.297012 * lg + 9.5257e-3 * lh + 0.123586 * lg * lg + 0.0358580 * lh * lh -
                    0.194422 * lg * lh - 0.0181259 * lg * lg * lg + 0.0129360 * lh * lh * lh -
                    0.0377693 * lg * lh * lh + 0.0273791 * lg * lg * lh;

  // Factor V: one fit up to Xh = 0.5, another above.
  double fV = 0;
  if (xh <= 0.5) {
    fV = 0.500244 + 0.227914 / xg - 1.87071 * xh - 0.344410 / (xg * xg) + 2.49189 * xh * xh + 0.873446 * xh / xg +
         0.189953 / (xg * xg * xg) - 1.06082 * xh * xh * xh - 1.49970 * xh * xh / xg + 0.719413 * xh / (xg * xg);
  } else {
    fV = 0.0144868 - 0.135977 / xg - 0.0461919 / xh + 0.560718 / (xg * xg) + 0.0529829 / (xh * xh) +
         0.244313 / (xg * xh) + 0.113929 / (xg * xg * xg) - 0.00928265 / (xh * xh * xh) -
         0.0266293 / (xg * xh * xh) - 0.217008 / (xg * xg * xh);
  }

  // Factor f: a rational fit in Xg and Xh, never below 1.
  double ff = (0.0927779 - 0.0336633 * xg + 0.964176 * xg * xg + 0.0566286 * xh + 0.347074 * xh * xh -
               4.18699 * xh * xh * xh) /
              (1.0 - 5.96093e-3 * xg + 1.62904 * xh + 3.49329 * xh * xh + 1.39052 * xh * xh * xh);
  if (ff < 1.0) ff = 1.0;

  // Loose hub flanges, factor FL: a rational quadratic in ln Xg and ln Xh.
  const double fFL = (0.941074 + 0.176139 * lg - 0.188556 * lh + 0.0689847 * lg * lg + 0.523798 * lh * lh -
                      0.513894 * lg * lh) /
                     (1.0 + 0.379392 * lg + 0.184520 * lh - 0.00605208 * lg * lg - 0.00358934 * lh * lh +
                      0.110179 * lg * lh);

  // Factor VL: four fits by the range of Xh, the first an exponential.
  double fVL = 0;
  const double rg = std::sqrt(xg);
  if (xh <= 0.25) {
    fVL = std::exp(6.57683 - 0.115516 * xg + 1.39499 * rg * lg + 0.307340 * lg * lg - 8.30849 * rg + 2.62307 * lg +
                   0.239498 * xh * lh - 2.96125 * lh + 7.035052e-4 / xh);
  } else if (xh <= 0.5) {
    fVL = 1.56323 - 1.80696 * lg - 1.33458 / xh + 0.276415 * lg * lg + 0.417135 / (xh * xh) + 1.39511 * lg / xh +
          0.0137129 * lg * lg * lg + 0.0943597 / (xh * xh * xh) - 0.402096 * lg / (xh * xh) -
          0.101619 * lg * lg / xh;
  } else if (xh <= 1.0) {
    fVL = -0.0213643 - 0.0763597 / xg + 0.1029900 / xh + 0.725776 / (xg * xg) - 0.160603 / (xh * xh) -
          0.0918061 / (xg * xh) + 0.472277 / (xg * xg * xg) + 0.0873530 / (xh * xh * xh) +
          0.527487 / (xg * xh * xh) - 0.980209 / (xg * xg * xh);
  } else {
    fVL = 7.96687e-3 - 0.220518 / xg + 0.0602652 / xh + 0.619818 / (xg * xg) - 0.223212 / (xh * xh) +
          0.421920 / (xg * xh) + 0.0950195 / (xg * xg * xg) + 0.209813 / (xh * xh * xh) -
          0.158821 / (xg * xh * xh) - 0.242056 / (xg * xg * xh);
  }

  F = static_cast<Real>(fF);
  V = static_cast<Real>(fV);
  f = static_cast<Real>(ff);
  FL = static_cast<Real>(fFL);
  VL = static_cast<Real>(fVL);
}

// Figure 2-7.1 (the same equations stand in Division 2 Table 4.16.4).
void KFACTS(Real K, Real& T, Real& U, Real& Y, Real& Z) {
  // K = 1 divides by zero; K below 1 (A inside B) is no flange ring.
  if (!(K > 1.0f) || !finite(K)) {
    refuse("KFACTS", "K", K, 0.0f);
    return;
  }
  const float k2 = K * K;
  const float lk = std::log10(K);
  const float N = k2 * (1.0f + 8.55246f * lk) - 1.0f;
  T = N / ((1.0472f + 1.9448f * k2) * (K - 1.0f));
  U = N / (1.36136f * (k2 - 1.0f) * (K - 1.0f));
  Y = (0.66845f + 5.7169f * k2 * lk / (k2 - 1.0f)) / (K - 1.0f);
  Z = (k2 + 1.0f) / (k2 - 1.0f);
}

void HUBH0(Real hubOutsideDiameter, Real B, Real g0, Real h, I64 /*code*/, Real& h0) {
  const Real g1 = (hubOutsideDiameter - B) / 2.0f;
  const Real bg = B * g0;
  h0 = bg > 0.0f ? std::sqrt(bg) : 0.0f;
  // The factors of this hub are evaluated as the design core will take them, and discarded;
  // a ring without a hub (h or g1 of 0) or no h0 has none to evaluate.
  if (h0 > 0.0f && h > 0.0f && g1 > 0.0f) {
    const Real xg = g1 / g0, xh = h / h0;
    Real F = 0, V = 0, f = 0, FL = 0, VL = 0;
    HUBFACT(xg, xh, F, V, f, FL, VL);
    if (engine().inpval(Inpval::kDivisionRules) == 2.0f) HUBFIT2(xg, xh, F, V, f, FL, VL);
  }
}

}  // namespace durno
