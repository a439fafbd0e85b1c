// K_STFRNG: the circumferential stiffening rings of a cylindrical shell under external pressure
// by UG-29. The ring is a rectangular bar b x h welded to the shell; it is widened by the plate
// increment (with h = 8 b) until its own inertia meets Is or, with the effective shell strip,
// meets I's. Factor A comes from the material chart for the B of UG-29 (the reverse chart
// lookup); the chart is asked in psi and deg F whatever the job's units.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "extpressure/ext_pressure.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/calcwork.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/routine_support.hpp"
#include "frame/trace.hpp"
#include "frame/units.hpp"
#include "materials/design_data.hpp"
#include "report/message_catalogue.hpp"
#include "shells/component_record.hpp"

namespace durno {

namespace {

namespace rw = extpress::word;
namespace rg = extpress::ring;

constexpr int kMaxWidenings = 1000;  // bar increments: far past any real ring
constexpr I64 kCalculationPhase = 2;

double psiPerJobStress(I64 unitSystem) {
  if (unitSystem == 2) return units::kPsiPerMegapascalRounded;
  if (unitSystem == 3) return units::kPsiPerKgfPerSquareMillimetreRounded;
  return 1.0;
}

struct Rings {
  EngineState& st;
  I64 shell = Component::kShell;          // the shell whose rings these are (1 or 127)
  I64 ringComp = Component::kShellRings;  // the ring component
  bool writesTable = true;
  I64 units = 1;
  double toPsi = 1.0;

  explicit Rings(EngineState& s) : st(s) {}

  Real& r(std::size_t k) { return st.calcwork(rg::kCalcworkBase + k); }
  Real& ep(std::size_t k) { return st.calcwork(Calcwork::kExtPressFirst - 1 + k); }

  // The shell as built: its thickness in the part's record, or, for a shell whose thickness the
  // external-pressure design chose (no part record), the thickness that design chose.
  bool shellRecorded() { return st.calcwork(rec::kThickness) > 0.0f; }
  double builtThickness() {
    return shellRecorded() ? static_cast<double>(st.calcwork(rec::kThickness)) : ep(rw::kDesignedTotal);
  }
  // Its net thickness tn, the allowances off.
  double netThickness() {
    if (!shellRecorded()) return ep(rw::kDesignedNet);
    return static_cast<double>(st.calcwork(rec::kThickness)) - st.calcwork(rec::kCorrosionAllowance) -
           st.calcwork(rec::kToleranceOrExtraAllowance);
  }

  // Factor A for the B of UG-29 from the chart of one material; 0 when the chart gives none.
  double factorA(Real material, double bJob, double tempF) {
    Real sy = 0.0f, a = 0.0f, b = static_cast<Real>(bJob * toPsi), e = 0.0f;
    const double bPsi = b;
    std::array<Real, 3> id{};
    I64 code = 1;
    K_EXPCHR(wholePart(material), static_cast<Real>(tempF), sy, a, b, e, id, 0.0f, code);
    double result = a;
    if (code == 2) MSGREG(msg::kChartUnusable.number, kWarning, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    if (code == 3) {
      if (e > 0.0f && std::isfinite(e)) {
        result = 2.0 * bPsi / e;
      } else {
        traceLine("K_STFRNG: the chart gave no modulus above 0 for material " + std::to_string(wholePart(material)) +
                  "; factor A is taken as 0");
        result = 0.0;
      }
    }
    if (!std::isfinite(result) || result < 0.0) {
      traceLine("K_STFRNG: the chart gave no finite factor A for material " + std::to_string(wholePart(material)) +
                "; factor A is taken as 0");
      result = 0.0;
    }
    return result;
  }

  // One evaluation of the bar b x h (step 3); true when a requirement is met.
  void evaluate(double b, double h) {
    const double Do = r(rg::kShellDiameter);
    const double Ls = r(rg::kSpacingUsed);
    const double As = b * h;
    const double tn = netThickness();
    const double t = std::min(static_cast<double>(ep(rw::kDesignedTotal)), tn);
    const double P = std::fabs(static_cast<double>(st.jobctl(Jobctl::kExternalPressureShellSide)));
    r(rg::kBarWidth) = static_cast<Real>(b);
    r(rg::kBarHeight) = static_cast<Real>(h);
    r(rg::kBarArea) = static_cast<Real>(As);
    r(rg::kNetThickness) = static_cast<Real>(tn);
    r(rg::kShellThickness) = static_cast<Real>(t);
    r(rg::kPressure) = static_cast<Real>(P);
    r(rg::kTemperature) = ep(rw::kDesignTemperature);

    // The shell and ring materials default to the CMPTAB entries of their components.
    if (ep(rw::kMaterial) == 0.0f) ep(rw::kMaterial) = st.cmptab(shell, Cmptab::kMaterial);
    if (r(rg::kMaterial) == 0.0f) r(rg::kMaterial) = st.cmptab(ringComp, Cmptab::kMaterial);

    // B = 0.75 P Do / (t + As/Ls), in the job's stress unit.
    const double teq = t + As / Ls;
    double B = 0.0;
    if (teq > 0.0) B = 0.75 * P * Do / teq;
    else traceLine("K_STFRNG: the shell thickness with the ring area is not above 0; factor B is taken as 0");
    r(rg::kFactorB) = static_cast<Real>(B);

    // Factor A of the shell and of the ring; the larger governs.
    const double T = r(rg::kTemperature);
    const double tempF = units > 1 ? static_cast<double>(TEMPCVT(static_cast<Real>(T), 2.0f)) : T;
    double aShell = 0.0, aRing = 0.0;
    if (B > 0.0) {
      aShell = factorA(ep(rw::kMaterial), B, tempF);
      if (r(rg::kMaterial) == ep(rw::kMaterial)) {
        aRing = aShell;
      } else if (wholePart(r(rg::kMaterial)) <= 0) {
        MSGREG(msg::kRingWithoutMaterial, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
        aRing = 0.0;
      } else {
        aRing = factorA(r(rg::kMaterial), B, tempF);
      }
    }
    double A = std::max(aShell, aRing);
    const Real entered = wholePart(st.jobctl(Jobctl::kRunPhase)) == kCalculationPhase
                             ? st.inpval(Inpval::kRingFactorACalculation)
                             : st.inpval(Inpval::kRingFactorA);
    if (entered > 0.0f) A = entered;
    r(rg::kFactorA) = static_cast<Real>(A);

    // Is = Do^2 Ls (t + As/Ls) A / 14 and I's = Do^2 Ls (t + As/Ls) A / 10.9.
    const double product = Do * Do * Ls * teq * A;
    r(rg::kRequiredRing) = static_cast<Real>(product / 14.0);
    r(rg::kRequiredCombined) = static_cast<Real>(product / 10.9);

    // The bar with the effective strip of shell w = 1.1 sqrt(Do tn).
    double w = 0.0;
    if (Do * tn > 0.0) w = 1.1 * std::sqrt(Do * tn);
    else traceLine("K_STFRNG: the net shell thickness is not above 0; no shell strip is counted");
    const double stripArea = w * tn;
    const double stripC = tn / 2.0;
    const double barC = h / 2.0 + tn;
    const double area = stripArea + As;
    const double c = area > 0.0 ? (stripArea * stripC + As * barC) / area : 0.0;
    const double armStrip = c - stripC, armBar = barC - c;
    const double transfer = stripArea * armStrip * armStrip + As * armBar * armBar;
    const double barI = b * h * h * h / 12.0;
    const double stripI = w * tn * tn * tn / 12.0;
    r(rg::kEffectiveWidth) = static_cast<Real>(w);
    r(rg::kBarInertia) = static_cast<Real>(barI);
    r(rg::kStripInertia) = static_cast<Real>(stripI);
    r(rg::kStripArea) = static_cast<Real>(stripArea);
    r(rg::kBarAreaToo) = static_cast<Real>(As);
    r(rg::kStripCentroid) = static_cast<Real>(stripC);
    r(rg::kBarCentroid) = static_cast<Real>(barC);
    r(rg::kCentroid) = static_cast<Real>(c);
    r(rg::kStripArm) = static_cast<Real>(armStrip);
    r(rg::kBarArm) = static_cast<Real>(armBar);
    r(rg::kTransferTerms) = static_cast<Real>(transfer);
    r(rg::kCombinedInertia) = static_cast<Real>(transfer + barI + stripI);
  }

  bool ringMeets() { return r(rg::kBarInertia) >= r(rg::kRequiredRing); }
  bool combinedMeets() { return r(rg::kCombinedInertia) >= r(rg::kRequiredCombined); }
};

}  // namespace

void K_STFRNG(I64 component) {
  EngineState& st = engine();
  Rings d(st);
  d.writesTable = component == Component::kShell || component == Component::kLargeShell;
  d.shell = component == Component::kLargeShell ? Component::kLargeShell : Component::kShell;
  d.ringComp = component == Component::kLargeShell ? Component::kLargeShellRings : Component::kShellRings;
  d.units = wholePart(st.jobctl(Jobctl::kUnitSystem));
  d.toPsi = psiPerJobStress(d.units);

  // 1. Diameter, spacing and the number of rings.
  d.r(rg::kShellDiameter) = st.calcwork(rec::kOutsideDiameter);
  if (!(d.r(rg::kSpacing) > 0.0f)) {
    const Real l7 = d.ep(rw::kLengthUsed), l49 = d.ep(rw::kLongestLength);
    Real spacing = 0.0f;
    if (l7 > 0.0f && l49 > 0.0f) spacing = std::min(l7, l49);
    else if (l7 > 0.0f) spacing = l7;
    else if (l49 > 0.0f) spacing = l49;
    d.r(rg::kSpacing) = spacing;
  }
  d.r(rg::kSpacingUsed) = d.r(rg::kSpacing);
  const double count = d.ep(rw::kRingCount);
  d.r(rg::kRingCount) = std::isfinite(count) ? static_cast<Real>(std::trunc(count)) : 0.0f;

  // 2. Start values of the bar.
  const double thickness = d.builtThickness();
  const bool enteredWidth = d.r(rg::kEnteredWidth) > 0.0f;
  double b = enteredWidth ? static_cast<double>(d.r(rg::kEnteredWidth)) : thickness;
  double h = d.r(rg::kEnteredHeight) > 0.0f ? static_cast<double>(d.r(rg::kEnteredHeight)) : 8.0 * thickness;
  if (!(d.r(rg::kSpacingUsed) > 0.0f) || !(d.r(rg::kShellDiameter) > 0.0f) || !(b > 0.0)) {
    MSGREG(msg::kRingNotSized, 0, 0, 0, d.r(rg::kSpacingUsed), d.r(rg::kShellDiameter), 0.0f, 0.0f);
    traceLine("K_STFRNG: no ring spacing, shell diameter or bar width above 0; the rings are not sized");
    d.r(rg::kRingCount) = 0.0f;
    return;
  }

  // 3.-4. Evaluate and widen until a requirement is met (or the entered width was evaluated).
  const double increment = st.jobctl(Jobctl::kThicknessIncrement);
  for (int trial = 0;; ++trial) {
    d.evaluate(b, h);
    if (d.ringMeets() || d.combinedMeets() || enteredWidth) break;
    if (!(increment > 0.0)) {
      traceLine("K_STFRNG: the plate increment is not above 0; the bar is not widened");
      break;
    }
    if (trial >= kMaxWidenings) {
      traceLine("K_STFRNG: the bar still falls short after " + std::to_string(kMaxWidenings) +
                " widenings; the last bar stands");
      break;
    }
    b += increment;
    h = 8.0 * b;
  }

  // 5. A bar short of both requirements: warnings under the ring component.
  if (!d.ringMeets() && !d.combinedMeets()) {
    const Real caller = st.jobctl(Jobctl::kComponentNumber);
    st.jobctl(Jobctl::kComponentNumber) = static_cast<Real>(d.ringComp);
    MSGREG(msg::kRingInertiaShort, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    MSGREG(msg::kRingCombinedInertiaShort, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    st.jobctl(Jobctl::kComponentNumber) = caller;
  }

  // 6. The ring component in CMPTAB.
  if (!d.writesTable) return;
  const Real shellOd = st.cmptab(d.shell, Cmptab::kOutsideDiameter);
  Real diameter = shellOd;
  if (!(diameter > 0.0f)) {
    diameter = d.shell == Component::kShell
                   ? st.calcwork(rec::kOutsideDiameter)
                   : st.cmptab(Component::kLargeShell, Cmptab::kLargeShellInsideDiameter) +
                         2.0f * st.cmptab(Component::kLargeShell, Cmptab::kThickness);
  }
  const Real barH = d.r(rg::kBarHeight);
  st.cmptab(d.ringComp, Cmptab::kRingOutsideDiameter) = diameter + 2.0f * barH;
  st.cmptab(d.ringComp, Cmptab::kRingShellDiameter) = d.shell == Component::kShell ? shellOd : diameter;
  st.cmptab(d.ringComp, Cmptab::kRingBarWidth) = d.r(rg::kBarWidth);
  st.cmptab(d.ringComp, Cmptab::kRingCount) = d.r(rg::kRingCount);
  st.cmptab(d.ringComp, Cmptab::kRingBarHeight) = barH;
}

}  // namespace durno
