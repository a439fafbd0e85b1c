// Buckling design of shells, heads and cones under external pressure by Division 2 paragraph
// 4.4: the cylinder rules of 4.4.5 (slenderness Mx, factor Ch, elastic buckling stress Fhe,
// predicted buckling stress Fic, design factor FS of 4.4.2, allowable compressive stress Fha
// and allowable pressure Pa), the spherical rules of 4.4.7 for formed heads with their
// equivalent radius, and the equivalent cylinder of a conical shell.
//
// The thickness is stepped up until Pa reaches the design external pressure; the result is
// rounded up to the thickness step. The quantities of the last evaluation are left in
// CALCWORK (Calcwork::Div2) for the report pages.

#include <algorithm>
#include <cmath>
#include <string>

#include "extpressure/ext_pressure.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/calcwork.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/matprop.hpp"
#include "frame/routine_support.hpp"
#include "frame/trace.hpp"
#include "frame/units.hpp"
#include "materials/design_data.hpp"
#include "materials/prop.hpp"
#include "shells/component_record.hpp"
#include "shells/head_record.hpp"

namespace durno {

namespace {

namespace rw = extpress::word;
namespace dv = Calcwork::Div2;

// The search takes at most this many thickness steps in one run of it; a design that needs
// more is far outside any real part (10,000 steps of 1/32 in is over 300 in of wall).
constexpr int kMaxTrials = 10000;
constexpr I64 kEllipsoidalZtyp = 2;

double sind(double a) { return std::sin(a / units::kDegreesPerRadianRounded); }
double cosd(double a) { return std::cos(a / units::kDegreesPerRadianRounded); }
double tand(double a) { return std::tan(a / units::kDegreesPerRadianRounded); }

struct Div2Design {
  std::span<Real> rec;
  I64 component = 0;
  bool division2 = false;
  bool head = false;
  double pressureFactor = 1.0;
  double E = 0.0;
  double Sy = 0.0;
  double Do = 0.0;
  double L = 0.0;
  double R = 0.0;
  double P = 0.0;
  double Pa = 0.0;

  Real& w(std::size_t k) { return rec[k - 1]; }

  // Design factor of paragraph 4.4.2, held between 1.667 and 2.0.
  double designFactor(double fic) const {
    double fs = 1.667;
    if (fic <= 0.55 * Sy) fs = 2.0;
    if (fic > 0.55 * Sy && fic < Sy) fs = 2.407 - 0.741 * fic / Sy;
    return std::clamp(fs, 1.667, 2.0);
  }

  void storeCommon(double fhe, double ratio, double fic, double fs, double fha) {
    EngineState& st = engine();
    st.calcwork(dv::kModulus) = static_cast<Real>(E);
    st.calcwork(dv::kYield) = static_cast<Real>(Sy);
    st.calcwork(dv::kFhe) = static_cast<Real>(fhe);
    st.calcwork(dv::kAllowablePressure) = static_cast<Real>(Pa);
    st.calcwork(dv::kFheOverSy) = static_cast<Real>(ratio);
    st.calcwork(dv::kFic) = static_cast<Real>(fic);
    st.calcwork(dv::kDesignFactor) = static_cast<Real>(fs);
    st.calcwork(dv::kFha) = static_cast<Real>(fha);
    if (division2) {
      w(rw::kAllowable) = static_cast<Real>(Pa);
      w(rw::kGoverning) = static_cast<Real>(Pa / pressureFactor);
    }
  }

  // Cylinder rules (4.4.5): cylinders, nozzle necks, tubes and the cone's equivalent cylinder.
  void cylinder(double t) {
    EngineState& st = engine();
    const double r = Do / 2.0;
    const double mx = L / std::sqrt(r * t);
    const double limit = 2.0 * std::pow(Do / t, 0.94);
    double ch = 0.0;
    if (mx >= limit) ch = 0.55 * t / Do;
    if (mx > 13.0 && mx < limit) ch = 1.12 * std::pow(mx, -1.058);
    if (mx > 1.5 && mx <= 13.0) ch = 0.92 / (mx - 0.579);
    if (mx <= 1.5) ch = 1.0;
    const double fhe = 1.6 * ch * E * t / Do;
    const double ratio = fhe / Sy;
    double fic = fhe;
    if (ratio >= 2.439) {
      fic = Sy;
    } else if (ratio > 0.552) {
      fic = 0.7 * Sy * std::pow(ratio, 0.4);
    }
    const double fs = designFactor(fic);
    const double fha = fic / fs;
    Pa = 2.0 * fha * t / Do;
    st.calcwork(dv::kRadius) = static_cast<Real>(r);
    st.calcwork(dv::kSlenderness) = static_cast<Real>(mx);
    st.calcwork(dv::kSlendernessLimit) = static_cast<Real>(limit);
    st.calcwork(dv::kCh) = static_cast<Real>(ch);
    storeCommon(fhe, ratio, fic, fs, fha);
    if (component == Component::kShell) {
      st.cmptab(Component::kShellDiv2FactorCell, Cmptab::kDiv2DesignFactor) = static_cast<Real>(fs);
      st.cmptab(Component::kShellDiv2Cell, Cmptab::kDiv2ShellFha) = static_cast<Real>(fha);
    } else if (component >= Component::kChannel && component <= Component::kRearShell) {
      st.cmptab(component + 26, Cmptab::kDiv2CylinderFha) = static_cast<Real>(fha);
    }
  }

  // Spherical rules (4.4.7) with the head's equivalent radius R.
  void sphere(double t) {
    EngineState& st = engine();
    const double fhe = 0.075 * E * t / R;
    const double ratio = fhe / Sy;
    double fic = fhe;
    if (ratio >= 6.25) {
      fic = Sy;
    } else if (ratio > 1.6) {
      fic = 1.31 * Sy / (Sy / fhe + 1.15);
    } else if (ratio > 0.55) {
      // Up to and including 1.6, where this band and the one above meet.
      fic = 0.18 * fhe + 0.45 * Sy;
    }
    const double fs = designFactor(fic);
    const double fha = fic / fs;
    Pa = 2.0 * fha * t / R;
    st.calcwork(dv::kRadius) = static_cast<Real>(R);
    storeCommon(fhe, ratio, fic, fs, fha);
    w(rw::kFirstAllowable) = static_cast<Real>(E);
    w(rw::kSecondAllowable) = static_cast<Real>(Sy);
    w(rw::kAlwaysZero) = static_cast<Real>(fhe);
    w(rw::kConeEffectiveThickness) = static_cast<Real>(ratio);
    w(rw::kConeEquivalentLength) = static_cast<Real>(fic);
    w(rw::kConeLeOverDl) = static_cast<Real>(fs);
    w(rw::kConeDlOverTe) = static_cast<Real>(fha);
    w(rw::kCrownRadius) = static_cast<Real>(R);
    st.cmptab(component + 23, Cmptab::kDiv2ShellFha) = static_cast<Real>(fha);
  }

  void evaluate(double t) { head ? sphere(t) : cylinder(t); }
};

// The part's entered input record, where the engine keeps one; null for the parts whose input
// records hold no Division 2 values.
const Words<58>* inputRecord(I64 component) {
  EngineState& st = engine();
  if (component >= Component::kFrontHead && component <= Component::kShellCover)
    return &st.headinp[static_cast<std::size_t>(component - Component::kFrontHead)];
  if (component == Component::kCone) return &st.coneinp;
  return nullptr;
}

bool inRecordTable(I64 component) {
  return (component >= Component::kShell && component <= Component::kShellCover) || component == Component::kTubes ||
         (component >= Component::kFirstNozzleNeck && component <= Component::kLastNozzleNeck) ||
         component == Component::kCone || component == Component::kLargeShell;
}

}  // namespace

bool CONEGEO(Real& outsideDiameter, Real& length, Real& netThickness, Real& equivalentLength, Real& largeEnd,
             Real& smallEnd) {
  EngineState& st = engine();
  const double dl = st.cmptab(Component::kCone, Cmptab::kOutsideDiameter);
  const double ds = st.cmptab(Component::kCone, Cmptab::kConeSmallEndOutside);
  const double dh = st.cmptab(Component::kCone, Cmptab::kConeLargeEndInside);
  const double dd = st.cmptab(Component::kCone, Cmptab::kConeSmallEndInside);
  const double tc = st.cmptab(Component::kCone, Cmptab::kThickness);
  double alpha = st.cmptab(Component::kCone, Cmptab::kConeHalfApexAngle);
  const double c = st.cmptab(Component::kCone, Cmptab::kConeCorrosionAllowance);
  double lc = st.cmptab(Component::kCone, Cmptab::kConeAxialLength);
  const double r1 = st.inpval(Inpval::kConeKnuckleRadius) + c;
  const double r2 = st.inpval(Inpval::kConeFlareRadius) + c;
  const double sel = st.inpval(Inpval::kConeEndOption);
  const I64 s = std::isfinite(sel) && std::fabs(sel) < 1.0e6 ? static_cast<I64>(sel) : 0;

  if (lc == 0.0) {
    if (alpha == 0.0) {
      traceLine("CONEGEO: the cone has neither a length nor a half-apex angle; it is not designed");
      return false;
    }
    // The axial length between the two inside radii.
    lc = ROUNDUP(static_cast<Real>((dh - dd) / (2.0 * tand(alpha))), 1.0f,
                 st.jobctl(Jobctl::kThicknessIncrement));
  }
  double leq = lc;
  if (s == 1) leq += r1 * sind(alpha);
  if (s == 2) leq += r2 * sind(alpha);
  if (s == 3) leq += (r1 + r2) * sind(alpha);
  const double rl = dh / 2.0 + c;
  const double rs = dd / 2.0 + c;
  if (alpha == 0.0) {
    if (!(leq > 0.0)) {
      traceLine("CONEGEO: the cone length is not above 0; its half-apex angle cannot be derived");
      return false;
    }
    const double u = (rl - r1) - (rs + r2);
    const double base = std::atan(std::fabs(u) / leq);
    const double arc = std::asin(std::clamp((r1 + r2) * std::cos(base) / leq, -1.0, 1.0));
    alpha = (u >= 0.0 ? base + arc : base - arc) * units::kDegreesPerRadianRounded;
  }
  const Real entered = st.inpval(Inpval::kConeEquivalentLengthEntered);
  if (entered > 0.0f) leq = entered;
  const double ca = cosd(alpha);
  if (!(ca > 1.0e-6) || !std::isfinite(leq)) {
    traceLine("CONEGEO: the half-apex angle of the cone is not below 90 degrees; it is not designed");
    return false;
  }
  outsideDiameter = static_cast<Real>(0.5 * (dl + ds) / ca);
  length = static_cast<Real>(leq / ca);
  netThickness = static_cast<Real>(tc - c);
  equivalentLength = static_cast<Real>(leq);
  largeEnd = static_cast<Real>(dl);
  smallEnd = static_cast<Real>(ds);
  return true;
}

void K_EPDIV2(Real& outsideDiameter, Real& netThickness, Real& designLength, Real& radius, std::span<Real> record,
              I64 component) {
  RoutineTag tag("K_EPDIV2");
  EngineState& st = engine();
  if (record.size() < extpress::kRecordWords) return;

  // Step 1: units and the thickness step.
  const Real units = st.jobctl(Jobctl::kUnitSystem);
  const bool us = units < 2.0f;
  const double lengthFactor = us ? 1.0 : units::kMillimetresPerInch;
  double pressureFactor = 1.0;
  if (units == 2.0f) pressureFactor = 0.1;
  if (units == 3.0f) pressureFactor = 0.01;
  double step = st.jobctl(Jobctl::kFineIncrement);
  if (!(step > 0.0)) step = us ? 0.03125 : 1.0;
  if (component == Component::kTubes) step = us ? 0.01 : 0.1;
  outsideDiameter = static_cast<Real>(outsideDiameter * lengthFactor);
  netThickness = static_cast<Real>(netThickness * lengthFactor);
  designLength = static_cast<Real>(designLength * lengthFactor);

  // Step 2: the material values, from the input record when entered, else the material's.
  if (!inRecordTable(component)) return;
  Div2Design d;
  d.rec = record;
  d.component = component;
  d.division2 = st.inpval(Inpval::kDivisionRules) == 2.0f;
  d.head = component >= Component::kFrontHead && component <= Component::kShellCover;
  d.pressureFactor = pressureFactor;
  if (const Words<58>* input = inputRecord(component)) {
    d.Sy = (*input)(headinp::kYieldStrength);
    d.E = (*input)(headinp::kModulus);
  }
  const Real material = d.w(rw::kMaterial);
  if (!(d.Sy > 0.0)) {
    Real temperature = d.w(rw::kDesignTemperature);
    PROP(PropertyCode::kYieldStrength, material, temperature, 0.0f, 0.0f);
    d.Sy = st.matprop.value(Matprop::kValue);
  }
  if (!(d.E > 0.0)) {
    Real temperature = d.w(rw::kDesignTemperature);
    PROP(PropertyCode::kModulus, material, temperature, 0.0f, 0.0f);
    d.E = st.matprop.value(Matprop::kValue) * 1.0e6;
  }
  if (!(d.Sy > 0.0) || !(d.E > 0.0) || !std::isfinite(d.Sy) || !std::isfinite(d.E)) {
    traceLine("K_EPDIV2: component " + std::to_string(component) +
              " has no yield strength or modulus of elasticity; it is not designed by Division 2");
    return;
  }

  // The geometry: the cone's equivalent cylinder, a head's radius.
  d.Do = outsideDiameter;
  d.L = designLength;
  if (component == Component::kCone) {
    Real doEq = 0.0f, lEq = 0.0f, tnet = 0.0f, leq = 0.0f, dl = 0.0f, ds = 0.0f;
    if (!CONEGEO(doEq, lEq, tnet, leq, dl, ds)) return;
    outsideDiameter = doEq;
    designLength = lEq;
    d.Do = doEq;
    d.L = lEq;
    st.calcwork(dv::kConeDiameter) = doEq;
    st.calcwork(dv::kConeLength) = lEq;
    st.calcwork(dv::kConeNetThickness) = tnet;
    st.calcwork(dv::kConeLeq) = leq;
    st.calcwork(dv::kConeLargeDiameter) = dl;
    st.calcwork(dv::kConeSmallDiameter) = ds;
  }
  if (d.head) {
    d.R = radius;
    if (st.cmptab(component, Cmptab::kPartType) == static_cast<Real>(kEllipsoidalZtyp)) {
      // Ro = Ko Do of 4.4.7 from the head's own ratio D/2h.
      const double r = d.w(rw::kEllipseRatio) > 0.0f ? d.w(rw::kEllipseRatio) : 2.0;
      const double ko = 0.25346 + 0.13995 * r + 0.12238 * r * r - 0.015297 * r * r * r;
      d.R = ko * d.Do;
      radius = static_cast<Real>(d.R);
      st.calcwork(dv::kEllipsoidalKo) = static_cast<Real>(ko);
    }
  }
  if (!(d.Do > 0.0) || !std::isfinite(d.Do) || !std::isfinite(d.L) || (d.head && !(d.R > 0.0 && std::isfinite(d.R)))) {
    traceLine("K_EPDIV2: component " + std::to_string(component) +
              " has no outside diameter or radius; it is not designed by Division 2");
    return;
  }
  st.calcwork(dv::kYieldOnEntry) = static_cast<Real>(d.Sy);

  // Step 3.
  const double t0 = std::isfinite(netThickness) ? static_cast<double>(netThickness) : 0.0;
  d.P = std::fabs(d.w(rw::kExternalPressure));
  const double te = d.w(rw::kThicknessIn);
  double a = d.w(rw::kInsideAllowance) + d.w(rw::kOutsideAllowance) + d.w(rw::kCallerAllowance) + d.w(rw::kFurtherAllowance);
  if (!std::isfinite(a)) a = 0.0;  // a damaged allowance word adds nothing
  double t = 0.0;

  // Step 4, pass 1: the search, then (step 8) its restart at the thickness passed in.
  auto search = [&](bool restart) {
    d.Pa = 0.0;
    int trials = 0;
    if (restart) {
      t = t0;
      d.evaluate(t);
      ++trials;
    }
    while (d.P > d.Pa) {
      if (trials >= kMaxTrials) {
        traceLine("K_EPDIV2: component " + std::to_string(component) + ": no thickness up to " +
                  std::to_string(t) + " carries the design external pressure; the search stops there");
        break;
      }
      t += step;
      d.evaluate(t);
      ++trials;
    }
  };
  search(false);
  if (!(te > 0.0) && t0 > t) search(true);

  // Step 9: the rounded thickness with its allowances.
  t += a;
  if (d.division2) {
    const Real tr = ROUNDUP(static_cast<Real>(t), 1.0f, static_cast<Real>(step));
    d.w(rw::kDesignedTotal) = tr;
    Real& cw4 = st.calcwork(rec::kThickness);
    if (tr > cw4) cw4 = tr;
    if (tr > d.w(rw::kThickness)) {
      d.w(rw::kThickness) = tr;
      d.w(rw::kNetThickness) = static_cast<Real>(tr - a);
    }
  }

  // Pass 2: the check at an entered thickness.
  if (te > 0.0 && t0 > 0.0) {
    d.Pa = 0.0;
    t = t0;
    d.evaluate(t);
  }
  netThickness = static_cast<Real>(t);
}

}  // namespace durno
