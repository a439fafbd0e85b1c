// Bolted flat cover of the body joint by UG-34 (circular cover attached by bolts with a
// gasket): the thickness for the operating condition and for gasket seating, the thickness
// that keeps the deflection of a cover with pass partitions within the TEMA flat-cover limit,
// the material of the same material standard where the thickness leaves the material's range,
// and the maximum allowable pressure of an entered cover thickness.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "frame/layout/components.hpp"
#include "frame/layout/matprop.hpp"
#include "frame/layout/bolted_joint_block.hpp"
#include "flanges/joint_parts.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/routine_support.hpp"
#include "frame/trace.hpp"
#include "frame/units.hpp"
#include "materials/design_data.hpp"
#include "materials/prop.hpp"
#include "report/message_catalogue.hpp"

namespace durno {

namespace {

constexpr int kMaterialPassLimit = 1000;
constexpr Real kCladdingNotCredited = 2.0f;
constexpr I64 kCoverRecordOffset = 113;       // cover thicknesses of head c go to element c + 113

Real lookup(PropertyCode code, Real material, Real temperature, Real thickness, Real diameter) {
  PROP(code, material, temperature, thickness, diameter);
  return engine().matprop.value(Matprop::kValue);
}

bool isCoverHead(I64 component) { return component >= 5 && component <= 7; }

}  // namespace

void BCOVT(Real P, Real T, Real& E, Real& to, Real& ts, Real& tdf, Real& treq, Real d, Real Wo, Real Ws, Real /*m*/,
           Real hG, Real /*db*/, Real Ab, Real& S, Real& Sa, Real cmat, Real Su, Real Sau, Real Eu, Real fmat,
           Real rib, Real tema, Real Cin, Real& s2, Real& s3, Real& s4, Real& s5, Real Sb, Real /*a30*/, Real& y,
           Real& ylim, Real& tdx, Real /*a34*/, Real /*a35*/, Real Ein, Real& C, Real& Ej, Real& f, Real& tcl,
           Real /*a41*/, Real& Pmax) {
  RoutineTag tag("BCOV");
  EngineState& st = engine();
  const Real L = units::lengthFactor();
  const Real Fs = st.jobctl(Jobctl::kStressFactor);
  const Real unitSystem = st.jobctl(Jobctl::kUnitSystem);
  const I64 component = wholePart(st.jobctl(Jobctl::kComponentNumber));

  if (!(f > 0.0f)) f = 1.0f;
  if (f > 2.0f) f = 2.0f;
  C = Cin > 0.0f ? Cin : 0.3f;
  Ej = Ein > 0.0f ? Ein : 1.0f;
  tcl = 0;

  // The cladding stress of this call (0 unless a cover head's cladding is looked up).
  Real Scl = 0;
  if (isCoverHead(component) && st.cmprec(BoltedJoint::kCladdingSwitch) == 0.0f &&
      st.cmptab(component, Cmptab::kCladMaterial) > 0.0f) {
    Scl = lookup(PropertyCode::kAllowableStress, st.cmptab(component, Cmptab::kCladMaterial), T, 0.0f, d);
    st.cmptab(component, Cmptab::kCladAllowableStress) = Scl;
  }

  Real m0 = cmat;
  Real m = m0;
  std::vector<Real> tried;
  for (int pass = 1;; ++pass) {
    if (pass > kMaterialPassLimit) {
      traceLine("BCOVT: material replacement stopped after " + std::to_string(kMaterialPassLimit) + " passes");
      break;
    }
    Real ambient = 70.0f;
    if (unitSystem >= 2.0f) ambient = TEMPCVT(70.0f, 1.0f);
    if (st.jobctl(Jobctl::kDesignCode) >= 2.0f) ambient = 20.0f;

    m = m0;
    if (!(m0 > 0.0f)) {
      m = fmat;
      if (m0 == 0.0f) MSGREG(msg::kCoverNoMaterial, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    }
    tried.push_back(m);

    S = Su;
    if (!(S > 0.0f)) {
      S = lookup(PropertyCode::kAllowableStress, m, T, 0.0f, d);
      s2 = st.matprop.value(Matprop::kDesignCode2Companion2);
      s3 = st.matprop.value(Matprop::kDesignCode2Companion3);
      s4 = st.matprop.value(Matprop::kDesignCode2Companion4);
      s5 = st.matprop.value(Matprop::kDesignCode2Companion5);
    }
    Sa = Sau;
    if (!(Sa > 0.0f)) Sa = lookup(PropertyCode::kAllowableStress, m, ambient, 0.0f, d);

    if (!(d > 0.0f) || !(S > 0.0f) || !(Sa > 0.0f)) {
      traceLine("BCOVT: cover diameter or allowable stress not positive; the cover thicknesses are 0");
      to = ts = treq = tdf = tdx = 0.0f;
      return;
    }

    const Real tc = st.cmptab(component, Cmptab::kCladThickness);
    if (tc > 0.0f && st.cmptab(Component::kCladCreditCell, Cmptab::kCladCredit) != kCladdingNotCredited)
      tcl = tc * (1.0f - std::min(Scl / S, 1.0f));

    // UG-34 formula (2) with the bolt-load term, for operation and for gasket seating.
    const double d3 = static_cast<double>(d) * d * d;
    const double boltOperating = 1.9 * Wo * hG / (static_cast<double>(S) * Ej * d3);
    const double boltSeating = 1.9 * Ws * hG / (static_cast<double>(Sa) * Ej * d3);
    to = static_cast<Real>(d * std::sqrt(f * (C * P / (static_cast<double>(S) * Ej) + boltOperating)) + tcl);
    ts = static_cast<Real>(d * std::sqrt(f * boltSeating) + tcl);
    if (isCoverHead(component)) {
      st.cmptab(component + kCoverRecordOffset, Cmptab::kCoverBoltLoadThickness) =
          static_cast<Real>(d * std::sqrt(boltOperating));
      st.cmptab(component + kCoverRecordOffset, Cmptab::kCoverSeatingThickness) =
          static_cast<Real>(d * std::sqrt(boltSeating));
    }
    const Real tmax = std::max(to, ts);
    Real deflectionThickness = 0;

    // TEMA flat-cover deflection of a cover with pass partitions, worked in inches and psi.
    if (tema != 4.0f && st.inpval(Inpval::kFlangeTestOption) != 2.0f && rib != 0.0f) {
      E = Eu > 0.0f ? Eu * 1.0e6f : lookup(PropertyCode::kModulus, m, T, tmax, d) * 1.0e6f;
      if (!(E > 0.0f) || !(tmax > 0.0f)) {
        traceLine("BCOVT: no modulus of elasticity or cover thickness; the deflection is not checked");
      } else {
        const double dIn = d / L, hIn = hG / L, AbIn = Ab / (L * L);
        const double Epsi = E / Fs, Ppsi = P / Fs, Sbpsi = Sb / Fs;
        auto deflection = [&](double thickness) {
          double v = dIn / (Epsi * thickness * thickness * thickness) *
                     (0.0435 * dIn * dIn * dIn * Ppsi + 0.5 * Sbpsi * AbIn * hIn);
          if (unitSystem >= 2.0f) v *= L;
          return v;
        };
        const double yDesign = deflection(tmax / L);
        const Real D = st.cmptab(Component::kShell, Cmptab::kInsideDiameter);
        ylim = D > 24.0f * L ? D / 800.0f : 0.03f * L;
        if (st.inpval(Inpval::kCoverDeflectionLimit) > 0.0f) ylim = st.inpval(Inpval::kCoverDeflectionLimit);
        y = static_cast<Real>(yDesign);
        tdf = static_cast<Real>(std::cbrt(yDesign / ylim) * tmax + tcl);
        tdx = y > ylim ? tdf : 0.0f;
        deflectionThickness = tdx;
        // A cover head with an entered thickness reports the deflection of that thickness.
        if (component == Component::kFrontHead || component == Component::kRearHead) {
          const double g =
              (st.cmptab(component, Cmptab::kThickness) - st.cmptab(component, Cmptab::kCoverAllowance)) / L;
          if (g > 0.0) y = static_cast<Real>(deflection(g));
        }
      }
    }
    treq = std::max(deflectionThickness, tmax);

    if (Su > 0.0f && Sau > 0.0f) break;
    // A material of the same standard for the required thickness restarts the design.
    auto replacement = [&](PropertyCode code) {
      return static_cast<Real>(wholePart(lookup(code, m, T, treq, d)));
    };
    // (An answer naming the material in use changes nothing: the next question is asked.)
    auto changes = [&](Real r) { return r > 0.0f && r != m0 && r != m; };
    Real next = replacement(PropertyCode::kSizeReplacement);
    if (!changes(next)) next = replacement(PropertyCode::kUpperSizeReplacement);
    if (!changes(next)) break;
    if (std::find(tried.begin(), tried.end(), next) != tried.end()) {
      // Back to a material already tried: keep the design of the material in use.
      traceLine("BCOVT: the material replacement returns to a material already tried; the cover stays in the "
                "material in use");
      break;
    }
    m0 = next;
  }

  const Real ta = st.cmprec(BoltedJoint::kEnteredCoverThickness);
  if (ta > 0.0f) {
    // UG-34 solved for P with the cover's own C, Ej and f.
    if (!(P > 0.0f)) {
      traceLine("BCOVT: no design pressure; the maximum allowable pressure of the cover is 0");
      Pmax = 0;
    } else {
      const double net = std::max(0.0, static_cast<double>(ta) - tcl) / d;
      const double d3 = static_cast<double>(d) * d * d;
      Pmax = static_cast<Real>(S * Ej * net * net / (f * (C + 1.9 * (static_cast<double>(Wo) / P) * hG / d3)));
    }
  }
}

}  // namespace durno
