// The tubesheet metal temperature estimate. The ligament around each hole is a fin of
// parameter mL = sqrt((Ap/Am) ht/(k/h)), Ap the hole wall area and Am the ligament area of
// one tube's cell (a whole cell for a square pattern, half a tube's cell for a triangular
// one); its face and mean temperatures lie between the two fluid temperatures by the film
// coefficient ratio ht/hs.
#include "uhx/tubesheet_temperature.hpp"

#include <algorithm>
#include <cmath>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/units.hpp"
#include "materials/prop.hpp"

namespace durno {
namespace {

constexpr Real kMetricConductivity = 52.0f;  // W/m K, carbon steel
constexpr Real kUsConductivity = 30.0f;      // Btu/hr ft F, carbon steel
constexpr I64 kShellSide = Component::kShellSide;
constexpr I64 kTubeSide = Component::kTubeSide;
constexpr I64 kTubes = Component::kTubes;
constexpr I64 kTubesheet = Component::kFrontTubesheet;
constexpr I64 kMetalTemperatureElement = Component::kUhxTubeSideSheetCell;
constexpr I64 kJointTemperatureElement = Component::kUhxShellSideSheetCell;

}  // namespace

UhxTmetRecord& uhxTmet() { return engine().kept<UhxTmetRecord>(); }

void UHXTEMP(Real h, Real& tface, Real& tmean, Real tt, Real ts, Real& n) {
  EngineState& st = engine();
  if (st.inpval(Inpval::kTubesheetTemperatureSkip) == 2.0f) return;

  n = std::clamp(n, 1.0f, static_cast<Real>(UhxTmet::kCases));
  if (!std::isfinite(n)) n = 1.0f;
  const auto caseIndex = static_cast<std::size_t>(n);
  tface = 0.0f;
  tmean = 0.0f;

  const Real hs = st.inpval(Inpval::kShellFilmCoefficient);
  const Real ht = st.inpval(Inpval::kTubeFilmCoefficient);
  const Real t167 = st.inpval(Inpval::kShellFluidTemperatureIn);
  const Real t168 = st.inpval(Inpval::kTubeFluidTemperatureIn);
  const Real t169 = st.inpval(Inpval::kShellFluidTemperatureOut);
  const Real t170 = st.inpval(Inpval::kTubeFluidTemperatureOut);
  const Real td124 = st.cmptab(kShellSide, Cmptab::kSideDesignTemperature);
  const Real td125 = st.cmptab(kTubeSide, Cmptab::kSideDesignTemperature);
  const Real tm124 = st.cmptab(kShellSide, Cmptab::kSideMetalTemperature);
  const Real tm125 = st.cmptab(kTubeSide, Cmptab::kSideMetalTemperature);
  const Real units = st.cmptab(kShellSide, Cmptab::kUnitSystem);
  const bool metric = units > 1.0f;

  // Fluid temperatures: the entered ones, the case's when given, else the design ones.
  Real shell = std::max(t167, t169);
  if (ts != 0.0f) shell = ts;
  if (shell == 0.0f) shell = td124;
  Real tube = std::max(t168, t170);
  if (tt != 0.0f) tube = tt;
  if (tube == 0.0f) tube = td125;

  // Conductivity of the tubesheet at the metal temperature known so far.
  Real& metal = st.cmptab(kMetalTemperatureElement, Cmptab::kTubesheetMetalTemperature);
  Real lookup = metal;
  if (lookup == 0.0f) lookup = (tm124 + tm125) / 2.0f;
  if (lookup == 0.0f) lookup = (td124 + td125) / 2.0f;
  Real k = propWord(PropertyCode::kConductivity, st.cmptab(kTubesheet, Cmptab::kMaterial), lookup, 0.0f, 0.0f, 1);
  const Real entered = st.inpval(Inpval::kTubesheetConductivity);
  if (entered > 0.0f) k = entered;
  const Real hc = metric ? h / 1000.0f : h / 12.0f;  // thickness in metres or feet
  if (!(k > 0.0f)) k = metric ? kMetricConductivity : kUsConductivity;

  // The cell of the perforation.
  const Real od = st.cmptab(kTubes, Cmptab::kOutsideDiameter);
  const Real di = od - 2.0f * st.cmptab(kTubes, Cmptab::kThickness);
  const Real p = st.cmptab(kTubes, Cmptab::kTubePitch);
  const Real pattern = st.cmptab(kTubes, Cmptab::kTubePatternCode);
  Real ap = 0.0f, am = 0.0f;
  if (pattern > 2.0f) {
    ap = units::kPiFiveDecimalsReal * di * h;
    am = p * p - (units::kPiFiveDecimalsReal / 4.0f) * di * di;
  } else {
    ap = units::kPiFiveDecimalsReal * di * h / 2.0f;
    am = 0.433f * p * p - (units::kPiFiveDecimalsReal / 8.0f) * di * di;
  }
  const Real g = hc != 0.0f ? k / hc : 0.0f;

  Real ml = 0, x = 0, y = 0, z = 0, f1 = 0, f2 = 0, fmax = 0, tm = 0, b1 = 0, b2 = 0, bmax = 0;
  // The fin model needs both film coefficients and a cell of positive areas (a tubesheet of
  // no thickness or a pitch too small for the hole has no fin to model).
  if (ht > 0.0f && hs > 0.0f && ap > 0.0f && am > 0.0f && g > 0.0f && std::isfinite(g)) {
    const Real r = ap / am;
    ml = std::sqrt(r * ht / g);
    x = ap / (am * ml);
    const Real th = std::tanh(ml);
    y = x * (x * th + 1.0f) / (x + th);
    z = 1.0f / (std::cosh(ml) + ml * (am / ap) * std::sinh(ml));
    const Real d = y * (ht / hs) + 1.0f;
    f1 = tube + (shell - tube) / d;
    f2 = tube + z * (shell - tube) / d;
    fmax = std::max(f1, f2);
    tm = tube + (shell - tube) * (y - z) / (r * d);
    tmean = tm;
    const Real fixed = st.inpval(Inpval::kEnteredTubesheetMetalTemperature);
    metal = fixed != 0.0f ? fixed : tm;
    b1 = tube + (shell - tube) / ((ht / hs) / (ht / g + 1.0f) + 1.0f);
    b2 = tube + (shell - tube) / (ht / g + 1.0f + ht / hs);
    bmax = std::max(b1, b2);
    tface = bmax;
  }
  // The mean of the two fluid temperatures is the result in every case; the fin model's
  // mean metal temperature reaches only CMPTAB and the record.
  const Real average = (shell + tube) / 2.0f;
  tmean = average;

  UhxTmetRecord& rec = uhxTmet();
  using namespace UhxTmet;
  rec(kJointTemperature) = st.cmptab(kJointTemperatureElement, Cmptab::kJointDefaultTemperature);
  rec(kTubesheetDesignTemperature) = st.cmptab(kTubes, Cmptab::kTubesheetDesignTemperatureCopy);
  rec(kShellDesignTemperature) = td124;
  rec(kTubeDesignTemperature) = td125;
  rec(kShellMetalTemperature) = tm124;
  rec(kTubeMetalTemperature) = tm125;
  rec(kShellFilm) = hs;
  rec(kTubeFilm) = ht;
  rec(kShellFluid) = shell;
  rec(kTubeFluid) = tube;
  rec(kShellFilmCopy) = hs;
  rec(kTubeFilmCopy) = ht;
  rec(kDesignAverage) = (td124 + td125) / 2.0f;
  rec(kConductivity) = k;
  rec(kUnits) = units;
  rec(kThicknessFeetOrMetres) = hc;
  rec(kHoleDiameter) = di;
  rec(kHoleDiameterCopy) = di;
  rec(kPitch) = p;
  rec(kPattern) = pattern;
  rec(kHoleArea) = ap;
  rec(kLigamentArea) = am;
  rec(kConductance) = g;
  rec(kFinParameter) = ml;
  rec(kX) = x;
  rec(kZ) = z;
  rec(kY) = y;
  rec(kF1) = f1;
  rec(kF2) = f2;
  rec(kFmax) = fmax;
  rec(kFinMean) = tm;
  rec(kShellFluidIn) = t167;
  rec(kTubeFluidIn) = t168;
  rec(kShellFluidOut) = t169;
  rec(kTubeFluidOut) = t170;
  rec(kB1) = b1;
  rec(kB2) = b2;
  rec(kBmax) = bmax;
  rec(kThickness) = h;
  rec(caseWord(CaseArray::Average, caseIndex)) = average;
  rec(caseWord(CaseArray::Shell, caseIndex)) = shell;
  rec(caseWord(CaseArray::Tube, caseIndex)) = tube;
  rec(caseWord(CaseArray::F2, caseIndex)) = f2;
  rec(caseWord(CaseArray::F1, caseIndex)) = f1;
  rec(caseWord(CaseArray::Fmax, caseIndex)) = fmax;
  rec(caseWord(CaseArray::B1, caseIndex)) = b1;
  rec(caseWord(CaseArray::B2, caseIndex)) = b2;
  rec(caseWord(CaseArray::Bmax, caseIndex)) = bmax;
  rec(caseWord(CaseArray::Face, caseIndex)) = tface;
}

}  // namespace durno
