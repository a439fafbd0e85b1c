// The junction checks of a cone designed by a configuration: the records K_CONJUN reads
// staged for the cone and its two cylinders, both ends checked, everything staged put back.
#include "extpressure/cone_junction_checks.hpp"

#include <algorithm>
#include <cmath>

#include "extpressure/cone_junction.hpp"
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
#include "materials/prop.hpp"
#include "report/message_catalogue.hpp"
#include "shells/head_record.hpp"

namespace durno {

namespace {

namespace cn = Component;

constexpr std::size_t kRecordWords = 50;
constexpr std::size_t kLarge = 0;
constexpr std::size_t kSmall = 1;
constexpr Real kRing = 1.0f;  // reinforcement by a ring, not a thicker cylinder
constexpr Real kCheckInertia = 2.0f;  // InertiaCheckCode: I' is held against I's

// What the check changes in the shared records, kept to be put back.
struct Saved {
  decltype(ComponentTable::data) cmptab{};
  Words<512> cmprec;
  Words<300> conejn;
  Words<48> uhxelem;
  Real externalPressure = 0.0f;
  Real inertiaCheck = 0.0f;
};

void save(Saved& s) {
  EngineState& st = engine();
  s.cmptab = st.cmptab.data;
  s.cmprec = st.cmprec;
  s.conejn = st.conejn;
  s.uhxelem = st.uhxelem;
  s.externalPressure = st.jobctl(Jobctl::kExternalPressureShellSide);
  s.inertiaCheck = st.inpval(Inpval::kJunctionInertiaCheck);
}

void restore(const Saved& s) {
  EngineState& st = engine();
  st.cmptab.data = s.cmptab;
  st.cmprec = s.cmprec;
  st.conejn = s.conejn;
  st.uhxelem = s.uhxelem;
  st.jobctl(Jobctl::kExternalPressureShellSide) = s.externalPressure;
  st.inpval(Inpval::kJunctionInertiaCheck) = s.inertiaCheck;
}

// The cone's net external-pressure need: from its own design, or its thickness less the allowance.
Real coneExternalNeed(const ComponentRecord& cone, Real coneExternalNet) {
  return coneExternalNet > 0.0f ? coneExternalNet : cone(rec::kThickness) - cone(rec::kCorrosionAllowance);
}

// A cylinder record into CMPREC words 1-120 (the cylinder) and the cone's into 121-240, with
// the external-pressure need of the cylinder taken as its whole thickness less the allowances,
// so that no thickness beyond a need the job never worked out counts as reinforcement; the
// cone's likewise unless its own external-pressure design gave its need.
void loadRecords(const ComponentRecord& cylinder, const ComponentRecord& cone, Real coneExternalNet) {
  EngineState& st = engine();
  for (std::size_t w = 1; w <= junctionrec::kWords; ++w) {
    st.cmprec(junctionrec::kCylinderFirst - 1 + w) = 0.0f;
    st.cmprec(junctionrec::kConeFirst - 1 + w) = 0.0f;
  }
  for (std::size_t w = 1; w <= kRecordWords; ++w) {
    st.cmprec(junctionrec::kCylinderFirst - 1 + w) = cylinder(w);
    st.cmprec(junctionrec::kConeFirst - 1 + w) = cone(w);
  }
  const std::size_t externalNeed = Calcwork::kExtPressFirst - 1 + extpress::word::kDesignedTotal;
  st.cmprec(junctionrec::kCylinderFirst - 1 + externalNeed) =
      cylinder(rec::kThickness) - cylinder(rec::kCorrosionAllowance) + cylinder(rec::kToleranceOrExtraAllowance);
  st.cmprec(junctionrec::kConeFirst - 1 + externalNeed) = coneExternalNeed(cone, coneExternalNet);
}

// The CMPTAB cells K_CONJUN reads for this cone: fresh junction entries 183 and 184, the
// cylinders' joint efficiencies, lengths and outside diameters, the cone's axial length and
// small-end external need, the chart temperature.
void stageTable(const ConeJunctionInput& in) {
  EngineState& st = engine();
  ComponentTable& t = st.cmptab;
  for (const I64 ring : {cn::kLargeEndJunction, cn::kSmallEndJunction})
    for (I64 col = 1; col <= ComponentTable::kColumns; ++col) t(ring, col) = 0.0f;
  // Not the UHX three-part shell: its line loads and ring rules stay out of the check.
  t(cn::kTubeSide, Cmptab::kLayoutCode) = 0.0f;
  t(cn::kShell, Cmptab::kPartType) = 0.0f;
  t(cn::kLargeShell, Cmptab::kLargeShellEfficiencyUsed) = in.largeCylinder(rec::kJointEfficiency);
  t(cn::kShell + cn::kEfficiencyRowOffset, Cmptab::kEfficiencyUsed) = in.smallCylinder(rec::kJointEfficiency);
  t(cn::kLargeShell, Cmptab::kJunctionCylinderLength) = in.largeLength;
  t(cn::kShell, Cmptab::kJunctionCylinderLength) = in.smallLength;
  // Appendix 1-8: LL = (element 7) / 3 + (column 16 of 184), Ls = the length of component 1.
  t(cn::kLargeEndLengthCell, Cmptab::kJunctionLargeLengthBase) = 3.0f * in.largeLength;
  t(cn::kShell, Cmptab::kComponentLength) = in.smallLength;
  const Real DL = in.largeCylinder(rec::kOutsideDiameter);
  const Real Ds = in.smallCylinder(rec::kOutsideDiameter);
  t(cn::kLargeShell, Cmptab::kOutsideDiameter) = DL;
  t(cn::kShell, Cmptab::kOutsideDiameter) = Ds;
  const double tanA = std::tan(static_cast<double>(in.halfAngle) / units::kDegreesPerRadianRounded);
  t(cn::kCone, Cmptab::kConeAxialLength) = tanA > 0.0 ? static_cast<Real>((DL - Ds) / (2.0 * tanA)) : 0.0f;
  t(cn::kCone, Cmptab::kConeSmallEndThickness) = coneExternalNeed(in.cone, in.coneExternalNet);
  t(cn::kShellSide, Cmptab::kSideExternalTemperature) = in.temperature;
}

// One end: its records staged, K_CONJUN called with the ring arguments bound to the junction's
// CMPTAB cells, and its ring read back.
void checkEnd(const ConeJunctionInput& in, bool large, ConeJunctionOutcome& out) {
  EngineState& st = engine();
  const ComponentRecord& cylinder = large ? in.largeCylinder : in.smallCylinder;
  loadRecords(cylinder, in.cone, in.coneExternalNet);
  st.conejn(conejn::kSmallEndThickness) = in.smallEndRequired;
  st.conejn(conejn::kSmallEndInsideDiameter) = in.smallEndInsideDiameter;
  const I64 ring = large ? cn::kLargeEndJunction : cn::kSmallEndJunction;
  ComponentTable& t = st.cmptab;
  Real ringDiameter = 0.0f, wall = 0.0f;
  K_CONJUN(kRing, large ? 1.0f : 0.0f, in.pressure, in.temperature, in.halfAngle, t(ring, Cmptab::kJunctionRingType),
           t(ring, Cmptab::kMaterial), ringDiameter, t(ring, Cmptab::kRingBarWidth), t(ring, Cmptab::kRingBarHeight),
           t(ring, Cmptab::kUhxJunctionAreaNeeded), wall, t(ring, Cmptab::kUhxJunctionAngleLimit),
           t(ring, Cmptab::kRingShellDiameter), out.record, static_cast<Real>(ring));
  ConeJunctionEnd& e = out.ends.at(large ? kLarge : kSmall);
  e.cylinderThickness = cylinder(rec::kThickness);
  e.cylinderMaterial = cylinder(rec::kMaterial);
  e.ringMaterial = t.get(ring, Cmptab::kMaterial);
  e.ringWidth = t.get(ring, Cmptab::kRingBarWidth);
  e.ringHeight = t.get(ring, Cmptab::kRingBarHeight);
  e.ringArea = t.get(ring, Cmptab::kJunctionRingArea);
  e.areaNeeded = t.get(ring, Cmptab::kUhxJunctionAreaNeeded);
  e.angleLimit = t.get(ring, Cmptab::kUhxJunctionAngleLimit);
  if (!(e.ringWidth > 0.0f && e.ringHeight > 0.0f)) e.ringWidth = e.ringHeight = e.ringArea = 0.0f;
}

// The two cylinders of a cone whose job enters them as items (thickness, material, length of
// each end) on the cone's corroded large-end bore and the given small-end bore, with the
// refusals 1650, 1654 and 1651. False when a refusal was raised.
bool enteredCylinders(Real smallEndInsideDiameter, ConeJunctionInput& in) {
  EngineState& st = engine();
  const ComponentRecord& cone = in.cone;
  in.smallEndInsideDiameter = smallEndInsideDiameter;
  in.largeLength = st.inpval(Inpval::kConeLargeEndCylinderLength);
  in.smallLength = st.inpval(Inpval::kConeSmallEndCylinderLength);
  Real stress = 0.0f;
  const Real largeT = st.inpval(Inpval::kConeLargeEndCylinderThickness);
  if (!coneEndCylinder(cone(rec::kCorrodedInsideDiameter), largeT, st.inpval(Inpval::kConeLargeEndCylinderMaterial),
                       cone, in.pressure, in.temperature, in.largeCylinder, stress)) {
    MSGREG(msg::kConeJunctionNoLargeCylinder, 0, 0, 0, largeT, stress, 0.0f, 0.0f);
    return false;
  }
  if (in.smallEndInsideDiameter >= cone(rec::kCorrodedInsideDiameter)) {
    MSGREG(msg::kConeJunctionEndsReversed, 0, 0, 0, in.smallEndInsideDiameter, cone(rec::kCorrodedInsideDiameter), 0.0f,
           0.0f);
    return false;
  }
  const Real smallT = st.inpval(Inpval::kConeSmallEndCylinderThickness);
  if (!coneEndCylinder(in.smallEndInsideDiameter, smallT, st.inpval(Inpval::kConeSmallEndCylinderMaterial), cone,
                       in.pressure, in.temperature, in.smallCylinder, stress)) {
    MSGREG(msg::kConeJunctionNoSmallCylinder, 0, 0, 0, smallT, stress, 0.0f, 0.0f);
    return false;
  }
  return true;
}

}  // namespace

bool coneEndCylinder(Real insideDiameter, Real thickness, Real material, const ComponentRecord& cone,
                     Real pressure, Real temperature, ComponentRecord& cylinder, Real& stress) {
  EngineState& st = engine();
  cylinder = ComponentRecord{};
  stress = 0.0f;
  if (!(thickness > 0.0f && insideDiameter > 0.0f)) return false;
  const Real mat = material > 0.0f ? material : cone(rec::kMaterial);
  Real temp = temperature;
  PROP(PropertyCode::kAllowableStress, mat, temp, 0.0f, 0.0f);
  stress = st.matprop.value(Matprop::kValue);
  if (!(stress > 0.0f) || !std::isfinite(stress)) return false;
  const double c = cone(rec::kCorrosionAllowance);
  const double E = cone(rec::kJointEfficiency) > 0.0f ? cone(rec::kJointEfficiency) : 1.0f;
  const double P = pressure;
  const double denominator = stress * E - 0.6 * P;
  if (!(denominator > 0.0)) return false;
  const double R = insideDiameter / 2.0;
  const double required = P * R / denominator + c;
  cylinder(rec::kCorrodedInsideDiameter) = insideDiameter;
  cylinder(rec::kJointEfficiency) = static_cast<Real>(E);
  cylinder(rec::kRequiredWithAllowances) = static_cast<Real>(required);
  cylinder(rec::kRequiredWithAllowancesAsDesigned) = static_cast<Real>(required);
  cylinder(rec::kThickness) = thickness;
  cylinder(rec::kOutsideDiameter) = static_cast<Real>(insideDiameter - 2.0 * c + 2.0 * thickness);
  cylinder(rec::kAllowableStress) = stress;
  cylinder(rec::kCorrosionAllowance) = static_cast<Real>(c);
  cylinder(rec::kMaterial) = mat;
  return true;
}

void checkConeJunctions(const ConeJunctionInput& in, ConeJunctionOutcome& out) {
  EngineState& st = engine();
  Saved saved;
  save(saved);
  out = ConeJunctionOutcome{};
  out.pressure = in.pressure;
  out.temperature = in.temperature;
  out.halfAngle = in.halfAngle;
  out.coneThickness = in.cone(rec::kThickness);
  out.externalPressure = in.externalPressure;
  out.internal = in.pressure > 0.0f;
  out.external = in.externalPressure != 0.0f;
  st.jobctl(Jobctl::kExternalPressureShellSide) = in.externalPressure;
  // Appendix 1-8 asks I' of the junction section to reach I's: the ring grows until it does,
  // unless the job enters its own InertiaCheckCode.
  if (st.inpval(Inpval::kJunctionInertiaCheck) == 0.0f) st.inpval(Inpval::kJunctionInertiaCheck) = kCheckInertia;
  stageTable(in);
  checkEnd(in, true, out);
  checkEnd(in, false, out);
  out.results = st.conejn;
  out.checked = true;
  restore(saved);
}

void checkEnteredConeJunctions(const ComponentRecord& cone, Real pressure, Real temperature,
                               Real externalPressure, ConeJunctionOutcome& out) {
  EngineState& st = engine();
  out = ConeJunctionOutcome{};
  ConeJunctionInput in;
  in.cone = cone;
  in.smallEndRequired = st.conejn(conejn::kSmallEndThickness);
  in.pressure = pressure;
  in.temperature = temperature;
  in.halfAngle = cone(rec::head::kShapeValue);
  // A small end given by its outside diameter only: the neck's corroded bore from its wall.
  Real smallId = st.conejn(conejn::kSmallEndInsideDiameter);
  const Real smallT = st.inpval(Inpval::kConeSmallEndCylinderThickness);
  const Real smallOd = st.inpval(Inpval::kConeSmallEndOdHead5);
  if (!(smallId > 0.0f) && smallOd > 0.0f && smallT > 0.0f)
    smallId = smallOd - 2.0f * smallT + 2.0f * cone(rec::kCorrosionAllowance);
  if (!enteredCylinders(smallId, in)) return;
  if (externalPressure != 0.0f) {
    if (in.largeLength > 0.0f && in.smallLength > 0.0f) {
      in.externalPressure = externalPressure;
      MSGREG(msg::kConeJunctionExternalNoExcess, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    } else {
      MSGREG(msg::kConeJunctionExternalNoLength, 0, 0, 0, in.largeLength, in.smallLength, 0.0f, 0.0f);
    }
  }
  checkConeJunctions(in, out);
}

void checkExternalConeJunctions(const ComponentRecord& cone, Real smallEndInsideDiameter, Real halfAngle,
                                Real coneExternalNet, Real temperature, Real externalPressure,
                                ConeJunctionOutcome& out) {
  out = ConeJunctionOutcome{};
  const Real largeId = cone(rec::kCorrodedInsideDiameter);
  if (!(cone(rec::kThickness) > 0.0f && largeId > 0.0f && smallEndInsideDiameter > 0.0f)) {
    MSGREG(msg::kConeJunctionNoConeGeometry, 0, 0, 0, cone(rec::kThickness), largeId, 0.0f, 0.0f);
    return;
  }
  ConeJunctionInput in;
  in.cone = cone;
  // No internal pressure: the cone's internal-pressure need is its allowance alone.
  in.smallEndRequired = cone(rec::kCorrosionAllowance);
  in.temperature = temperature;
  in.halfAngle = halfAngle;
  in.coneExternalNet = coneExternalNet;
  if (!enteredCylinders(smallEndInsideDiameter, in)) return;
  if (!(in.largeLength > 0.0f && in.smallLength > 0.0f)) {
    MSGREG(msg::kConeJunctionExternalNoLength, 0, 0, 0, in.largeLength, in.smallLength, 0.0f, 0.0f);
    return;
  }
  in.externalPressure = externalPressure;
  MSGREG(msg::kConeJunctionExternalOnly, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
  MSGREG(msg::kConeJunctionCylindersNoExcess, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
  checkConeJunctions(in, out);
}

void checkCoverConeJunctions(const ComponentRecord& cone, const ComponentRecord& rearShell,
                             Real smallEndInsideDiameter, Real pressure, Real temperature,
                             ConeJunctionOutcome& out) {
  EngineState& st = engine();
  out = ConeJunctionOutcome{};
  ConeJunctionInput in;
  in.cone = cone;
  in.pressure = pressure;
  in.temperature = temperature;
  in.halfAngle = cone(rec::head::kShapeValue);
  in.largeCylinder = rearShell;
  in.largeLength = st.inpval(Inpval::kConeLargeEndCylinderLength);
  in.smallLength = st.inpval(Inpval::kConeSmallEndCylinderLength);
  if (!(rearShell(rec::kThickness) > 0.0f && rearShell(rec::kCorrodedInsideDiameter) > 0.0f &&
        rearShell(rec::kAllowableStress) > 0.0f)) {
    MSGREG(msg::kConeJunctionNoLargeCylinder, 0, 0, 0, rearShell(rec::kThickness), rearShell(rec::kAllowableStress),
           0.0f, 0.0f);
    return;
  }
  // Appendix 1-4(e) at the small end, on its corroded bore.
  const double c = cone(rec::kCorrosionAllowance);
  const double E = cone(rec::kJointEfficiency) > 0.0f ? cone(rec::kJointEfficiency) : 1.0;
  const double denominator = 2.0 * std::cos(static_cast<double>(in.halfAngle) / units::kDegreesPerRadianRounded) *
                             (static_cast<double>(cone(rec::kAllowableStress)) * E - 0.6 * pressure);
  const double bore = smallEndInsideDiameter > 0.0f ? smallEndInsideDiameter + 2.0 * c : 0.0;
  if (!(bore > 0.0) || !(denominator > 0.0)) {
    MSGREG(msg::kConeCoverNoSmallEnd, 0, 0, 0, smallEndInsideDiameter, cone(rec::kAllowableStress), 0.0f, 0.0f);
    return;
  }
  in.smallEndRequired = static_cast<Real>(pressure * bore / denominator + c);
  in.smallEndInsideDiameter = static_cast<Real>(bore);
  if (in.smallEndInsideDiameter >= cone(rec::kCorrodedInsideDiameter)) {
    MSGREG(msg::kConeJunctionEndsReversed, 0, 0, 0, in.smallEndInsideDiameter, cone(rec::kCorrodedInsideDiameter), 0.0f,
           0.0f);
    return;
  }
  Real stress = 0.0f;
  const Real smallT = st.inpval(Inpval::kConeSmallEndCylinderThickness);
  if (!coneEndCylinder(in.smallEndInsideDiameter, smallT, st.inpval(Inpval::kConeSmallEndCylinderMaterial), cone,
                       pressure, temperature, in.smallCylinder, stress)) {
    MSGREG(msg::kConeJunctionNoSmallCylinder, 0, 0, 0, smallT, stress, 0.0f, 0.0f);
    return;
  }
  checkConeJunctions(in, out);
}

}  // namespace durno
