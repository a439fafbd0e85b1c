#include "shells/head_thickness.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/trace.hpp"
#include "frame/units.hpp"
#include "shells/pressure_formulas.hpp"
#include "shells/shell_support.hpp"

namespace durno {

namespace {

constexpr Real kFlatHeadZLimit = 2.5f;  // UG-34: Z of a non-circular head is at most 2.5

bool isHeadComponent(I64 n) { return n >= Component::kFrontHead && n <= Component::kShellCover; }

// The entered forming allowances of heads 5-7 share their item numbers with inputs of other
// jobs: the saddle angle (item 273) of a saddle job, the rear-head kind (item 323) of a
// floating-head job and an allowable stress (item 373) of a fixed-tubesheet job. They are
// forming allowances only in the jobs whose input form has them so: the flanged-joint jobs
// (input types 1-3, 12 and any type outside 1-12, which set up as type 1) and the nozzle job
// (input type 6).
bool formingAllowanceItemsApply() {
  const double type = std::trunc(static_cast<double>(engine().inpval(Inpval::kInputType)));
  if (!(type >= 1.0 && type <= 12.0)) return true;
  return type <= 3.0 || type == 6.0 || type == 12.0;
}

void traceEntry(const std::array<Real, 21>& a) {
  traceLine("0+++ Enter K_SEMITK +++ Component " + shells::fixedField(engine().jobctl(Jobctl::kComponentNumber), 4, 0));
  for (std::size_t first = 0; first < a.size(); first += 5) {
    std::string line = " ";
    for (std::size_t i = first; i < std::min(first + 5, a.size()); ++i) line += shells::fixedField(a[i], 12, 4);
    traceLine(line);
  }
}

// UG-34 flat head or cover: t = h * d * sqrt(Z * C * P / (S * E)) + ca with d the corroded
// span. The diameter passed in D is already the corroded span (the head design passes ID + 2c);
// a diameter taken from the component table is an entered, uncorroded one and gets 2c once.
// Only head components 5-7 have table data; any other component (a nozzle's carrying part)
// uses the diameter it passes and no table value.
double flatHeadSpan(Real D, Real c, I64 n) {
  double d = D;
  if (isHeadComponent(n)) {
    const ComponentTable& tab = engine().cmptab;
    const double tableDiameter = tab.get(n, Cmptab::kOutsideDiameter);
    if (tableDiameter > 0) d = std::max(d, tableDiameter + 2.0 * c);
    const double shellInside = tab.get(n - 3, Cmptab::kInsideDiameter);
    if (!(d > 0) && shellInside > 0) d = shellInside + 2.0 * c;
  }
  return d;
}

}  // namespace

void K_SEMITK(Real P, Real& Do, Real D, Real S, Real E, Real c, Real shape, Real& K, Real type, Real c2, Real v11,
              Real L, Real Lo, Real v14, Real& t, Real v16, Real v17, Real v18, Real v19, Real v20, Real& FA, Real c3,
              Real P2, Real& t2) {
  shells::RoutineTag tag("SEMI");
  const I64 traces = shells::traceTagHits("SEMI", 1, 20);
  for (I64 k = 0; k < traces; ++k) {
    traceEntry({P, Do, D, S, E, c, shape, K, type, c2, v11, L, Lo, v14, t, v16, v17, v18, v19, v20, FA});
  }

  const double ca = static_cast<double>(c) + c2 + c3;
  const double se = static_cast<double>(S) * E;
  const bool outside = Do > 0;
  const bool div2 = shells::divisionTwoRules();
  auto out = [](Real& target, double v) { target = static_cast<Real>(v); };

  if (type == part_type::kToriRatingMode) {
    // Allowable pressure of a torispherical head of thickness P (no allowance), App 1-4(d).
    const double th = P, m = shape;
    if (outside) out(t, 2.0 * se * th / (m * Lo - th * (m - 0.2)));
    else out(t, 2.0 * se * th / (m * L + 0.2 * th));
    return;
  }

  if (type == part_type::kEllipsoidal) {
    // Appendix 1-4(c): K = (2 + (D/2h)^2) / 6 from the shape value, else as given (1 when not
    // positive).
    if (!(K > 0)) K = 1.0f;
    if (shape > 0) K = static_cast<Real>((static_cast<double>(shape) * shape + 2.0) * 0.16666667);
    const double k = K;
    auto thick = [&](double p) {
      return outside ? p * Do * k / (2.0 * se + 2.0 * p * (k - 0.1)) + ca : p * D * k / (2.0 * se - 0.2 * p) + ca;
    };
    out(t, thick(P));
    out(t2, thick(P2));
  } else if (type == part_type::kTorispherical) {
    const double m = shape;  // Appendix 1-4(d)
    auto thick = [&](double p) {
      return outside ? p * Lo * m / (2.0 * se + p * (m - 0.2)) + ca : p * L * m / (2.0 * se - 0.2 * p) + ca;
    };
    out(t, thick(P));
    out(t2, thick(P2));
  } else if (type == part_type::kFlat) {
    double z = 1.0, h = 1.0;
    I64 n = 0;
    const Real comp = engine().jobctl(Jobctl::kComponentNumber);
    if (comp >= static_cast<Real>(Component::kFrontHead) && comp <= static_cast<Real>(Component::kShellCover)) {
      n = shells::wholePart(comp);
      const ComponentTable& tab = engine().cmptab;
      if (tab.get(n, Cmptab::kFlatHeadFactor) > 0) {
        // UG-34: Z = 3.4 - 2.4 d/D with d <= D lies between 1 (circular) and 2.5. A value
        // below 1 is no Z of any head (it would thin the head by sqrt(Z)): the circular 1.
        const Real entered = tab.get(n, Cmptab::kFlatHeadFactor);
        z = std::min(entered, kFlatHeadZLimit);
        if (z < 1.0) {
          traceLine("K_SEMITK: flat-head factor Z " + shells::fixedField(entered, 10, 4) + " of component " +
                    std::to_string(n) + " is below 1; Z = 1 is used");
          z = 1.0;
        }
      }
      if (tab.get(n + 3, Cmptab::kFlatHeadMultiplier) > 0) h = tab.get(n + 3, Cmptab::kFlatHeadMultiplier);
    }
    const double d = flatHeadSpan(D, c, n);
    out(Do, d);
    const double C = shape;
    auto thick = [&](double p) { return h * d * std::sqrt(z * C * p / se) + ca; };
    out(t, thick(P));
    out(t2, thick(P2));
  } else if (type == part_type::kDishedCover) {
    auto thick = [&](double p) { return 5.0 * p * L / (6.0 * S) + ca; };  // Appendix 1-6, no E
    out(t, thick(P));
    out(t2, thick(P2));
  } else if (type == part_type::kCone) {
    const double cosA = std::cos(shape / units::kDegreesPerRadianRounded);
    if (!div2) {
      // Appendix 1-4(e) outside, UG-32(g) inside.
      auto thick = [&](double p) {
        return outside ? p * Do / (2.0 * cosA * (se + 0.4 * p)) + ca : p * D / (2.0 * cosA * (se - 0.6 * p)) + ca;
      };
      out(t, thick(P));
      out(t2, thick(P2));
    } else {
      const double growth = std::exp(P / se) - 1.0;
      // Radius basis: t = 2 r / (2 cos a) * growth, so the search runs over the outside radius
      // with the factor 1/cos a folded into the growth.
      if (!(Do <= 0)) out(t, shells::outsideRadiusSearch("K_SEMITK", Do / 2.0, growth / cosA, ca));
      else out(t, D / (2.0 * cosA) * growth + ca);
    }
  } else if (type == part_type::kHemispherical) {
    if (!div2) {
      // Appendix 1-1(a)(2) outside, UG-27(d) inside.
      auto thick = [&](double p) {
        return outside ? p * (Do / 2.0) / (2.0 * se + 0.8 * p) + ca : p * (D / 2.0) / (2.0 * se - 0.2 * p) + ca;
      };
      out(t, thick(P));
      out(t2, thick(P2));
    } else {
      const double growth = std::exp(0.5 * P / se) - 1.0;
      if (!(Do <= 0)) out(t, shells::outsideRadiusSearch("K_SEMITK", Do / 2.0, growth, ca));
      else out(t, D / 2.0 * growth + ca);
    }
  } else {
    return;  // types 0, 1, 8 and any other value compute nothing
  }

  if (type == part_type::kEllipsoidal || type == part_type::kTorispherical || type == part_type::kDishedCover ||
      type == part_type::kHemispherical) {
    THINALW(t, FA);  // returned apart: not added to the required thickness
  }
}

void THINALW(Real t, Real& FA) {
  EngineState& st = engine();
  const I64 n = shells::currentComponent();
  const double th = t;
  double fa = 0.0;
  const double percent = st.jobctl(Jobctl::kFormingPercent);
  if (percent > 0) fa = percent / 100.0 * th;
  if (st.jobctl(Jobctl::kMinimumFormingAllowance) > 0) {
    // A floor in the standard data's length unit: with no percentage FA is the floor itself.
    const double floor =
        static_cast<double>(st.jobctl(Jobctl::kMinimumFormingAllowance)) * st.jobctl(Jobctl::kStandardLengthFactor);
    if (fa < floor) fa = floor;
  }
  const Real shape = st.cmptab.get(n, Cmptab::kPartType);
  const bool formed = n > 0 && (shape == part_type::kEllipsoidal || shape == part_type::kTorispherical ||
                                shape == part_type::kDishedCover || shape == part_type::kHemispherical);
  if (formed && isHeadComponent(n)) {
    const std::size_t head = static_cast<std::size_t>(n - 5);  // heads 5, 6 and 7 in order
    const double thinning = st.inpval(Inpval::kThinningPercentHead5 + head);
    if (thinning >= 100.0) {
      // A head cannot lose all of its thickness in forming: the percentage is refused.
      traceLine("THINALW: thinning percentage " + shells::fixedField(thinning, 10, 2) + " of component " +
                std::to_string(n) + " refused (must be below 100)");
    } else if (thinning > 0) {
      fa = th / (1.0 - thinning / 100.0) - th;
    }
    if (formingAllowanceItemsApply()) {
      const double entered = st.inpval(Inpval::kFormingAllowanceHead5 + Inpval::kHeadItemStride * head);
      if (entered > 0) fa = entered;
    }
  }
  FA = static_cast<Real>(fa);
  if (isHeadComponent(n)) st.cmptab(n, Cmptab::kFormingAllowance) = FA;
}

}  // namespace durno
