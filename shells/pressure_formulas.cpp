#include "shells/pressure_formulas.hpp"

#include <array>
#include <cmath>
#include <string>

#include "frame/engine_state.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/trace.hpp"
#include "frame/units.hpp"
#include "shells/shell_support.hpp"

namespace durno {

namespace {

// Degrees per radian as the rating formulas of cones convert the half-apex angle.

void traceMawpcoValues(const std::array<Real, 13>& a) {
  std::string line1 = " ";
  for (int i = 0; i < 7; ++i) line1 += shells::fixedField(a[static_cast<std::size_t>(i)], 11, 4);
  std::string line2 = " ";
  for (int i = 7; i < 13; ++i) line2 += shells::fixedField(a[static_cast<std::size_t>(i)], 11, 4);
  traceLine(line1);
  traceLine(line2);
}

}  // namespace

Real CYLTHK(Real P, Real Ro, Real R, Real S, Real E, Real c1, Real c2) {
  // With S = 0 there is no thickness; answering first also keeps the Division 2 search from
  // running on an infinite growth factor.
  if (S == 0.0f) return 0.0f;
  const double p = P, ro = Ro, r = R, se = static_cast<double>(S) * E;
  const double allowance = static_cast<double>(c1) + c2;
  // Neither radius: no cylinder to design (the callers always give one).
  if (!(ro > 0) && !(r > 0)) return 0.0f;

  double t = 0.0;
  if (ro > 0) t = p * ro / (se + 0.4 * p) + allowance;  // Appendix 1-1(a)(1)
  if (r > 0) t = p * r / (se - 0.6 * p) + allowance;    // UG-27(c)(1); the inside radius wins
  if (shells::divisionTwoRules()) {
    const double growth = std::exp(p / se) - 1.0;
    if (r > 0) {
      t = r * growth + allowance;
    } else {
      t = shells::outsideRadiusSearch("CYLTHK", ro, growth, allowance);
    }
  }
  return static_cast<Real>(t);
}

Real CYLTHL(Real P, Real R, Real S, Real E, Real c1, Real c2) {
  if (!(R > 0)) return 0.0f;
  const double p = P, r = R;
  return static_cast<Real>(p * r / (2.0 * S * E + 0.4 * p) + c1 + c2);  // UG-27(c)(2)
}

Real CYLTHLO(Real P, Real Ro, Real S, Real E, Real c1, Real c2) {
  if (!(Ro > 0) || !(S > 0) || !(E > 0)) return 0.0f;
  const double p = P, ro = Ro;
  return static_cast<Real>(p * ro / (2.0 * S * E + 1.4 * p) + c1 + c2);  // Appendix 1-1(a)(2)
}

Real CYLMAWPL(Real S, Real E, Real t, Real Ro, Real R) {
  if (!(S > 0) || !(E > 0) || !(t > 0)) return 0.0f;
  const double se2t = 2.0 * S * E * t;
  if (R > 0) {
    const double d = R - 0.4 * static_cast<double>(t);  // UG-27(c)(2) solved for P
    return d > 0 ? static_cast<Real>(se2t / d) : 0.0f;
  }
  if (Ro > 0) {
    const double d = Ro - 1.4 * static_cast<double>(t);  // Appendix 1-1(a)(2) solved for P
    return d > 0 ? static_cast<Real>(se2t / d) : 0.0f;
  }
  return 0.0f;
}

void MAWPCO(Real HEADX, Real STRX, Real EQQ, Real ATKCX, Real VALK, Real ZOD, Real SIDX, Real HVAU, Real XRDO,
            Real XRDZ, Real FDM, Real TOL, Real& ZMAWP) {
  shells::RoutineTag tag("MACO");
  const I64 entries = shells::traceTagHits("MACO", 2, 20);
  const Real component = engine().jobctl(Jobctl::kComponentNumber);
  for (I64 k = 0; k < entries; ++k) {
    traceLine("0*** ENTER MAWPCO - COMPONENT " + shells::fixedField(component, 4, 0));
    traceLine(" HEADX,STRX,EQQ,ATKCX,VALK,ZOD,SIDX");
    traceLine(" HVAU,XRDO,XRDZ,FDM,TOL,ZMAWP");
    traceMawpcoValues({HEADX, STRX, EQQ, ATKCX, VALK, ZOD, SIDX, HVAU, XRDO, XRDZ, FDM, TOL, ZMAWP});
  }

  const double s = STRX, e = EQQ, t = ATKCX, od = ZOD, id = SIDX;
  const bool outside = ZOD > 0;
  const bool inside = SIDX > 0;
  auto put = [&ZMAWP](double v) { ZMAWP = static_cast<Real>(v); };
  if (HEADX <= 1.0f) {
    // Cylinder: Appendix 1-1(a)(1) outside, UG-27(c)(1) inside.
    if (outside) put(s * e * t / (od / 2.0 - 0.4 * t));
    if (inside) put(s * e * t / (id / 2.0 + 0.6 * t));
  } else if (HEADX == part_type::kEllipsoidal) {
    const double k = VALK;  // Appendix 1-4(c)
    if (outside) put(2.0 * s * e * t / (k * od - 2.0 * t * (k - 0.1)));
    if (inside) put(2.0 * s * e * t / (k * id + 0.2 * t));
  } else if (HEADX == part_type::kTorispherical) {
    const double m = FDM;  // Appendix 1-4(d)
    if (outside) put(2.0 * s * e * t / (m * XRDO - t * (m - 0.2)));
    if (inside) put(2.0 * s * e * t / (m * XRDZ + 0.2 * t));
  } else if (HEADX == part_type::kFlat) {
    const double c = HVAU;  // UG-34 solved for P
    if (outside) put((t / od) * (t / od) * s * e / c);
    if (inside) put((t / id) * (t / id) * s * e / c);
  } else if (HEADX == part_type::kDishedCover) {
    put(6.0 * s * t / (5.0 * XRDZ));  // Appendix 1-6: needs no diameter, no E
  } else if (HEADX == part_type::kCone) {
    const double ca = std::cos(HVAU / units::kDegreesPerRadianRounded);  // Appendix 1-4(e), UG-32(g)
    if (outside) put(2.0 * s * e * t * ca / (od - 0.8 * t * ca));
    if (inside) put(2.0 * s * e * t * ca / (id + 1.2 * t * ca));
  } else if (HEADX == part_type::kHemispherical) {
    // Appendix 1-1(a)(2) outside, UG-27(d) inside.
    if (outside) put(2.0 * s * e * t / (od / 2.0 - 0.8 * t));
    if (inside) put(2.0 * s * e * t / (id / 2.0 + 0.2 * t));
  }

  if (entries > 0) {
    traceLine("     EXIT  MAWPCO - COMPONENT " + shells::fixedField(component, 4, 0));
    traceMawpcoValues({HEADX, STRX, EQQ, ATKCX, VALK, ZOD, SIDX, HVAU, XRDO, XRDZ, FDM, TOL, ZMAWP});
  }
}

}  // namespace durno
