// The three-part shell of a fixed-tubesheet exchanger for the UHX-13 analysis: the job's items
// written where the analysis reads the shell element (the end cylinders, component 1; the cones,
// 126; the middle cylinder, 127; the cone angle and the allowance of the parts), and the saved
// records of the three parts that the cone-to-cylinder junction check of each loading case
// reads (the cylinders by UG-27(c)(1), the cone by Appendix 1-4(e) at its large end).
#include "frame/run/three_part_shell.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "extpressure/ext_pressure.hpp"
#include "frame/component_records.hpp"
#include "frame/engine_state.hpp"
#include "frame/host_interface.hpp"
#include "frame/layout/calcwork.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/job_items.hpp"
#include "frame/layout/matprop.hpp"
#include "frame/layout/setblk.hpp"
#include "frame/units.hpp"
#include "materials/prop.hpp"
#include "report/message_catalogue.hpp"
#include "shells/component_record.hpp"
#include "shells/head_record.hpp"
#include "uhx/uhx_analysis.hpp"

namespace durno {

namespace {

namespace cn = Component;

constexpr I64 kWriteRecord = 2;
constexpr I64 kPartSubRecords = 2;      // the record (words 1-50) and its external-pressure words
constexpr std::size_t kStagedWords = 200;
constexpr std::size_t kRecordWords = 50;
constexpr std::size_t kFirstWord = 1;  // the staged run of CALCWORK starts at word 1
constexpr Real kSeamEfficiency = 1.0f;  // the element's seams: no item gives their efficiency
constexpr Real kCylinderType = 0.0f;
constexpr Real kConeType = 6.0f;
constexpr Real kRightAngle = 90.0f;
constexpr std::size_t kExternalNeedWord = Calcwork::kExtPressFirst - 1 + extpress::word::kDesignedTotal;
constexpr Real kLengthBaseFactor = 3.0f;  // the large-end cell holds three times the length

const char* itemName(std::size_t number) {
  for (const JobItems::JobItem& row : JobItems::kCatalogue)
    if (row.number == number && (row.types & JobItems::kType7) != 0) return row.name;
  return "";
}

void refuse(const Message& m, std::size_t number, Real value, Real limit, const char* what) {
  MSGREGITEM(m, cn::kFrontTubesheet, static_cast<I64>(number), value, limit);
  char text[200];
  std::snprintf(text, sizeof text, " Item %zu %s = %.7g: %s; no UHX analysis", number, itemName(number),
                static_cast<double>(value), what);
  HostConsoleLine(text);
}

Real allowableAt(Real material, Real temperature) {
  Real t = temperature;
  PROP(PropertyCode::kAllowableStress, material, t, 0.0f, 0.0f);
  const Real s = engine().matprop.value(Matprop::kValue);
  return std::isfinite(s) && s > 0.0f ? s : 0.0f;
}

// A part's record for the junction check, saved under its component number: words 1-50 the
// record, the rest of the two sub-records 0 (no external-pressure design of the part).
void savePart(I64 component, const ComponentRecord& r) {
  EngineState& st = engine();
  std::array<Real, kStagedWords> kept{};
  const auto cw = st.calcwork.words(kFirstWord, kStagedWords);
  std::copy(cw.begin(), cw.end(), kept.begin());
  std::fill(cw.begin(), cw.end(), 0.0f);
  for (std::size_t w = kFirstWord; w <= kRecordWords; ++w) st.calcwork(w) = r(w);
  // The part's net thickness as its external-pressure need: no thickness beyond a need the job
  // never worked out counts as reinforcement under Appendix 1-8.
  st.calcwork(kExternalNeedWord) = r(rec::kThickness) - r(rec::kCorrosionAllowance);
  I64 status = 0;
  DSKIO(kWriteRecord, kFromCalcwork, kPartSubRecords, component, status);
  std::copy(kept.begin(), kept.end(), cw.begin());
}

// A cylinder of the element under the shell side's pressure: UG-27(c)(1),
// t = P R / (S E - 0.6 P) + c with R the corroded inside radius. Its required thickness is
// left 0 when S E is not above 0.6 P (the junction check then refuses it with its own message).
ComponentRecord cylinderRecord(Real corrodedInside, Real thickness, Real material, Real c, Real pressure,
                               Real temperature) {
  ComponentRecord r;
  const Real S = allowableAt(material, temperature);
  const double denominator = static_cast<double>(S) * kSeamEfficiency - 0.6 * pressure;
  const double required = denominator > 0.0 ? pressure * (corrodedInside / 2.0) / denominator + c : 0.0;
  r(rec::kCorrodedInsideDiameter) = corrodedInside;
  r(rec::kJointEfficiency) = kSeamEfficiency;
  r(rec::kRequiredWithAllowances) = static_cast<Real>(required);
  r(rec::kRequiredWithAllowancesAsDesigned) = static_cast<Real>(required);
  r(rec::kThickness) = thickness;
  r(rec::kOutsideDiameter) = corrodedInside - 2.0f * c + 2.0f * thickness;
  r(rec::kAllowableStress) = S;
  r(rec::kCorrosionAllowance) = c;
  r(rec::kMaterial) = material;
  r(rec::kPartType) = kCylinderType;
  r(rec::kDesignPressure) = pressure;
  r(rec::kDesignTemperature) = temperature;
  return r;
}

// Appendix 1-4(e): t = P D / (2 cos(alpha) (S E - 0.6 P)) + c on the corroded diameter D.
Real coneRequired(Real diameter, Real S, Real alpha, Real c, Real pressure) {
  const double denominator =
      2.0 * std::cos(static_cast<double>(alpha) / units::kDegreesPerRadianRounded) * (S * kSeamEfficiency - 0.6 * pressure);
  return denominator > 0.0 ? static_cast<Real>(pressure * diameter / denominator + c) : 0.0f;
}

}  // namespace

bool threePartShellPosed() { return engine().inpval(Inpval::kUhxShellElementType) == kUhxShellElementPartType; }

bool threePartShellGiven() {
  EngineState& st = engine();
  const Real kind = st.inpval(Inpval::kUhxShellElementType);
  if (kind != 0.0f && kind != kUhxShellElementPartType) {
    refuse(msg::kUhxElementUnknownKind, Inpval::kUhxShellElementType, kind, kUhxShellElementPartType,
           "the shell element kind is 0 (a plain shell) or 60 (a three-part shell)");
    return false;
  }
  if (!threePartShellPosed()) return true;
  static constexpr std::array<std::size_t, 6> kNeeded = {
      Inpval::kUhxEndCylinderLength,  Inpval::kUhxConeLength, Inpval::kUhxConeThickness, Inpval::kUhxConeHalfAngle,
      Inpval::kUhxMiddleCylinderInsideDiameter, Inpval::kUhxMiddleCylinderThickness};
  for (const std::size_t n : kNeeded) {
    if (!(st.inpval(n) > 0.0f)) {
      refuse(msg::kUhxElementNotGiven, n, st.inpval(n), 0.0f, "the three-part shell needs it");
      return false;
    }
  }
  // The cones widen from the end cylinders to the middle one, at a half-angle below 90 degrees.
  const Real endInside = st.setblk(Setblk::kOutsideDiameter) - 2.0f * st.setblk(Setblk::kSecondThickness);
  const Real middleInside = st.inpval(Inpval::kUhxMiddleCylinderInsideDiameter);
  if (!(middleInside > endInside)) {
    refuse(msg::kUhxElementNotAShell, Inpval::kUhxMiddleCylinderInsideDiameter, middleInside, endInside,
           "the middle cylinder must be wider than the end cylinders");
    return false;
  }
  const Real angle = st.inpval(Inpval::kUhxConeHalfAngle);
  if (!(angle < kRightAngle)) {
    refuse(msg::kUhxElementNotAShell, Inpval::kUhxConeHalfAngle, angle, kRightAngle,
           "the cone half-angle must be below 90 degrees");
    return false;
  }
  // The half-angle, the cone's length and the diameters of the cylinders it joins describe one
  // cone, and the element's rigidity reads all of them: the angle must lie between those that
  // the inside and the outside diameters give over the cone's length, within half a degree.
  {
    const double length = st.inpval(Inpval::kUhxConeLength);
    const double insideRise = 0.5 * (static_cast<double>(middleInside) - endInside);
    const double outsideRise = 0.5 * (static_cast<double>(middleInside) + 2.0 * st.inpval(Inpval::kUhxMiddleCylinderThickness) -
                                      st.setblk(Setblk::kOutsideDiameter));
    constexpr double kDegrees = 180.0 / units::kPi;
    const double a1 = std::atan(insideRise / length) * kDegrees;
    const double a2 = std::atan(outsideRise / length) * kDegrees;
    constexpr double kSlack = 0.5;
    if (angle < std::min(a1, a2) - kSlack || angle > std::max(a1, a2) + kSlack) {
      refuse(msg::kUhxElementAngleNotItsGeometry, Inpval::kUhxConeHalfAngle, angle, static_cast<Real>(a1),
             "the cone half-angle does not match the cone's length and the cylinders' diameters");
      return false;
    }
  }
  const Real parts = 2.0f * (st.inpval(Inpval::kUhxEndCylinderLength) + st.inpval(Inpval::kUhxConeLength)) +
                     std::max(st.inpval(Inpval::kUhxMiddleCylinderLength), 0.0f);
  const Real tubeLength = st.setblk(Setblk::kTubeLength);
  if (!(parts < tubeLength)) {
    MSGREGITEM(msg::kUhxElementTooLong, cn::kFrontTubesheet, static_cast<I64>(Inpval::kUhxConeLength), parts,
               tubeLength);
    HostConsoleLine(" The end cylinders and cones of the three-part shell are not shorter than the tubes; no UHX analysis");
    return false;
  }
  return true;
}

void stageThreePartShell() {
  if (!threePartShellPosed()) return;
  EngineState& st = engine();
  ComponentTable& t = st.cmptab;
  const auto& item = st.inpval;
  const Real shellMaterial = st.setblk(Setblk::kSecondMaterial);
  const auto materialOr = [&](std::size_t n) { return item(n) > 0.0f ? item(n) : shellMaterial; };
  const Real c = std::max(st.setblk(Setblk::kSecondCorrosionAllowance), 0.0f);
  const Real od = st.setblk(Setblk::kOutsideDiameter);
  const Real tc = st.setblk(Setblk::kSecondThickness);
  const Real La = item(Inpval::kUhxConeLength), ta = item(Inpval::kUhxConeThickness);
  const Real alpha = item(Inpval::kUhxConeHalfAngle);
  const Real Dbi = item(Inpval::kUhxMiddleCylinderInsideDiameter), tb = item(Inpval::kUhxMiddleCylinderThickness);
  const Real Lc = item(Inpval::kUhxEndCylinderLength);
  const Real coneMaterial = materialOr(Inpval::kUhxConeMaterial);
  const Real middleMaterial = materialOr(Inpval::kUhxMiddleCylinderMaterial);

  // The selector and the parts where the analysis reads them.
  t(cn::kShell, Cmptab::kPartType) = kUhxShellElementPartType;
  t(cn::kTubeSide, Cmptab::kUhxShellElementSelector) = 1.0f;
  t(cn::kShell, Cmptab::kOutsideDiameter) = od;
  t(cn::kShell, Cmptab::kThickness) = tc;
  t(cn::kShell, Cmptab::kInsideDiameter) = st.setblk(Setblk::kInsideDiameter);
  t(cn::kShell, Cmptab::kUhxElementLength) = Lc;
  t(cn::kCone, Cmptab::kMaterial) = coneMaterial;
  t(cn::kCone, Cmptab::kThickness) = ta;
  t(cn::kCone, Cmptab::kUhxElementLength) = La;
  t(cn::kLargeShell, Cmptab::kMaterial) = middleMaterial;
  t(cn::kLargeShell, Cmptab::kThickness) = tb;
  t(cn::kLargeShell, Cmptab::kLargeShellInsideDiameter) = Dbi;
  t(cn::kUhxTubeSideSheetCell, Cmptab::kUhxElementConeAngle) = alpha;
  t(cn::kUhxElementAllowanceCell, Cmptab::kUhxElementAllowance) = c;
  const Real ringMaterial = item(Inpval::kUhxJunctionRingMaterial);
  if (ringMaterial > 0.0f) {
    t(cn::kUhxLargeRing, Cmptab::kMaterial) = ringMaterial;
    t(cn::kUhxSmallRing, Cmptab::kMaterial) = ringMaterial;
  }

  // The records the junction check of each pressure case reads, at the shell side's design
  // pressure and temperature: the middle cylinder at the large end, the end cylinder at the
  // small end, and the cone. The middle cylinder's length counts for the decay-length test when
  // it is entered; the end cylinder's always.
  const Real P = std::max(st.setblk(Setblk::kSecondDesignPressure), 0.0f);
  const Real T = st.setblk(Setblk::kSecondDesignTemperature);
  const Real middleInside = Dbi + 2.0f * c;
  const Real endInside = od - 2.0f * tc + 2.0f * c;
  savePart(cn::kLargeShell, cylinderRecord(middleInside, tb, middleMaterial, c, P, T));
  savePart(cn::kShell, cylinderRecord(endInside, tc, shellMaterial, c, P, T));
  ComponentRecord cone;
  const Real Sc = allowableAt(coneMaterial, T);
  cone(rec::kCorrodedInsideDiameter) = middleInside;
  cone(rec::kJointEfficiency) = kSeamEfficiency;
  cone(rec::kRequiredWithAllowances) = coneRequired(middleInside, Sc, alpha, c, P);
  cone(rec::kThickness) = ta;
  cone(rec::kOutsideDiameter) = middleInside - 2.0f * c + 2.0f * ta;
  cone(rec::kAllowableStress) = Sc;
  cone(rec::kCorrosionAllowance) = c;
  cone(rec::kMaterial) = coneMaterial;
  cone(rec::kPartType) = kConeType;
  savePart(cn::kCone, cone);
  // The cone's required thickness at its small end, where the junction check reads what a cone's
  // head design leaves; the small end's bore is the end cylinder's.
  st.conejn(conejn::kSmallEndThickness) = coneRequired(endInside, Sc, alpha, c, P);
  st.conejn(conejn::kSmallEndInsideDiameter) = 0.0f;
  t(cn::kLargeShell, Cmptab::kLargeShellEfficiencyUsed) = kSeamEfficiency;
  t(cn::kShell + cn::kEfficiencyRowOffset, Cmptab::kEfficiencyUsed) = kSeamEfficiency;
  t(cn::kLargeShell, Cmptab::kJunctionCylinderLength) = std::max(item(Inpval::kUhxMiddleCylinderLength), 0.0f);
  t(cn::kShell, Cmptab::kJunctionCylinderLength) = Lc;
  // Under a shell-side vacuum, Appendix 1-8: the cylinders' outside diameters and lengths to
  // their next lines of support (the middle one entered, else the tubes' length less the
  // tubesheets, end cylinders and cones), the cone's axial length and small-end need, and the
  // chart temperature.
  const Real h = std::max(st.setblk(Setblk::kTubesheetThickness), 0.0f);
  const Real enteredMiddle = item(Inpval::kUhxMiddleCylinderLength);
  const Real middleLength =
      enteredMiddle > 0.0f ? enteredMiddle : std::max(st.setblk(Setblk::kTubeLength) - 2.0f * (h + Lc + La), 0.0f);
  t(cn::kLargeShell, Cmptab::kOutsideDiameter) = Dbi + 2.0f * tb;
  t(cn::kLargeEndLengthCell, Cmptab::kJunctionLargeLengthBase) = kLengthBaseFactor * middleLength;
  t(cn::kShell, Cmptab::kComponentLength) = Lc;
  t(cn::kCone, Cmptab::kConeSmallEndThickness) = ta - c;
  if (!(t(cn::kShellSide, Cmptab::kSideExternalTemperature) > 0.0f)) t(cn::kShellSide, Cmptab::kSideExternalTemperature) = T;
}

}  // namespace durno
