// The floating-head pages of the flange report (forms 4 and 5): the loads, moment arms and
// moments of the inside floating-head flange and of its split backing ring (sections 26, 27,
// 28, 30 and 33), the Appendix 1-6 thickness cases of the dish-only cover's flange (section
// 29), the backing-ring data and thickness checks (sections 34 and 31) with the ring rigidity
// by Appendix 2-14 (Division 2: Table 4.16.10), the split ring of a body flange (section 32)
// and the backing ring page by bending, shear and bearing (section 39).

#include <algorithm>
#include <cmath>
#include <string>

#include "flangereport/flange_lines.hpp"
#include "flangereport/flange_report.hpp"
#include "frame/layout/components.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/fhcovres.hpp"
#include "frame/layout/flange_bolting.hpp"
#include "frame/layout/inpval.hpp"
#include "materials/prop.hpp"
#include "frame/routine_support.hpp"
#include "report/page_heading.hpp"
#include "report/field_codes.hpp"

namespace durno {

namespace {

using flrpt::kLongSection;
using flrpt::kvos;
using flrpt::Line;

constexpr int kTitleSection = 3;
// K_KVOS lines: the heading of the ring sections (24-character section), and the notes.
constexpr int kRingHeading = 36;
constexpr int kBelowRequired = 32;
constexpr int kBelowMinimum = 41;
constexpr int kFlangeBelowRequired = 50;
constexpr int kNewDimensionsGovern = 62;
constexpr int kRingBelowRaised = 112;
constexpr int kRigidityAbove = 113;
// The last section position whose heading is the title; the ring's sections come later.
constexpr int kLastFlangePosition = 7;
// The moment-arm block of the ring stands at this position.
constexpr int kRingArmPosition = 10;
// Split-ring type codes from this one up are checked against the raised ring thickness.
constexpr Real kRaisedCheckType = 4.0f;
constexpr Real kRigidityLimit = 1.0001f;

// View words of the floating-head flange and its ring (CALCWORK as K_FLOUT leaves it).
namespace FhView {
constexpr std::size_t kDishAngle = 162;
constexpr std::size_t kLoadFirst = 163;    // FhLoad1-10: words 163-172
constexpr std::size_t kArmFirst = 181;     // FhArm1-4: words 181-184
constexpr std::size_t kRingArm1 = 186;
constexpr std::size_t kArm5 = 187;
constexpr std::size_t kMomentFirst = 191;  // FhMoment1-11: words 191-201
constexpr std::size_t kThkCaseFirst = 211; // four cases of four words: moment, J, F, thickness
constexpr std::size_t kRingLoadFirst = 241;  // RingLoad1-10: words 241-250
constexpr std::size_t kRingFactorK = 261;
constexpr std::size_t kRingFactorY = 262;
constexpr std::size_t kRingSplitFactor = 263;
constexpr std::size_t kRingThkCaseFirst = 264;  // four cases of two words: moment, thickness
constexpr std::size_t kBodyRingDiameter = 280;
constexpr std::size_t kBodyRingFactorK = 281;
constexpr std::size_t kBodyRingFactorY = 282;
constexpr std::size_t kBodyRingMoment = 284;
constexpr std::size_t kBodyRingThickness = 285;
constexpr std::size_t kRingMomentFirst = 287;  // RingMoment1-11: words 287-297
constexpr std::size_t kRingAllow2 = 298;
constexpr std::size_t kRingMaterial = 299;
constexpr std::size_t kRingAllow1 = 301;
constexpr std::size_t kRingID = 302;
constexpr std::size_t kRingGasketDiameter = 303;
constexpr std::size_t kRingArm2 = 305;
constexpr std::size_t kRingIDCorroded = 306;
constexpr std::size_t kRingODCorroded = 307;
constexpr std::size_t kThicknessReq = 379;
constexpr std::size_t kLoads = 10;
constexpr std::size_t kMoments = 11;
constexpr std::size_t kCases = 4;
}  // namespace FhView

Real view(std::size_t k) { return engine().calcwork(k); }

// The heading field: the title for the flange's sections, the ring heading after them.
void heading(Line& line, std::string_view title) {
  if (flangeReportCells().sectionPosition <= kLastFlangePosition)
    line.start("W00L24", title);
  else
    line.start("W00L24", kvos(kTitleSection, kRingHeading));
}

void positionFields(Line& line) {
  const FlangeReportCells& c = flangeReportCells();
  line.integer("I00L", c.sectionPosition);
  line.integer("I00L", c.sectionCount);
}

Real moment(Real m) { return flangePrintable(m / flangeReportCells().momentScale, "a floating-head moment"); }

// The job's ring thickness: ZTKS of the ring, with column 13 added for ring kind 2.
Real jobRingThickness() {
  const EngineState& st = engine();
  Real t = st.cmptab.get(Component::kFloatingHeadFlangeRing, Cmptab::kFhRingEnteredThickness);
  if (st.cmptab.get(Component::kFloatingHeadFlangeRing, Cmptab::kFhRingKindCode) == 2.0f)
    t += st.cmptab.get(Component::kFloatingHeadFlangeRing, Cmptab::kFhRingAddedThickness);
  return t;
}

// A formed cover (form 4) meets its ring flange along the axis: the radial load of a dished
// cover, its arm, the cover offset and their moments are values no design computes for it, and
// print as dashes.
bool formedCover() { return flangeReportCells().reportForm == FlForm::kFloatingHead6; }
constexpr std::size_t kRadialTubeSide = 3;   // FhLoad4 and FhMoment4: the tube-side radial load
constexpr std::size_t kRadialShellSide = 8;  // FhLoad9 and FhMoment9: the shell-side radial load
bool dishOnlyPosition(std::size_t i) { return formedCover() && (i == kRadialTubeSide || i == kRadialShellSide); }

// Section 26: the floating-head flange loads.
void fhLoadSection(std::string_view mode, std::string_view title) {
  Line line;
  line.start("W00L24", title);
  const Real angle = view(FhView::kDishAngle);
  if (angle != 0.0f)
    line.number("E00L8800", angle);
  else
    line.single("S00L01-");
  for (std::size_t i = 0; i < FhView::kLoads; ++i) {
    if (dishOnlyPosition(i))
      line.dash();
    else
      line.value("E00A0000", view(FhView::kLoadFirst + i), unitCode<quantity::kForce>);
  }
  positionFields(line);
  line.hand(mode, "K_AC0026");
}

// Section 27: the moment arms of the flange (position 5) or of the ring (position 10).
void fhArmSection(std::string_view mode, std::string_view title) {
  FlangeReportCells& c = flangeReportCells();
  const bool ring = c.sectionPosition == kRingArmPosition;
  c.hdCap = c.armCap[0];
  c.htCap = c.armCap[2];
  if (c.reportForm == FlForm::kFloatingHead5) {
    c.hdCap = c.armCap[1];
    c.htCap = c.armCap[3];
  }
  Real a1 = view(FhView::kArmFirst), a2 = view(FhView::kArmFirst + 1), a3 = view(FhView::kArmFirst + 2);
  const Real a4 = view(FhView::kArmFirst + 3), a5 = view(FhView::kArm5);
  if (ring) {
    c.hdCap = c.armCap[1];
    c.htCap = c.armCap[4];
    a1 = view(FhView::kRingArm1);
    a2 = a3 = view(FhView::kRingArm2);
  }
  Line line;
  heading(line, title);
  line.text("W00L13", c.hdCap);
  line.value("E00A8200", a1, unitCode<quantity::kLength>);
  line.value("E00A8200", a2, unitCode<quantity::kLength>);
  line.text("W00L13", c.htCap);
  line.value("E00A8200", a3, unitCode<quantity::kLength>);
  if (ring || formedCover())
    line.dash();
  else
    line.value("E00A8200", a4, unitCode<quantity::kLength>);
  line.value("E00A8200", a2, unitCode<quantity::kLength>);
  if (ring || formedCover())
    line.dash();
  else
    line.value("E00A8200", a5, unitCode<quantity::kLength>);
  line.hand(mode, "K_AC0027");
}

// Sections 28 and 33: the eleven moments of the flange or of the ring.
void fhMomentSection(std::string_view mode, std::string_view title, std::size_t first) {
  Line line;
  heading(line, title);
  const bool flange = first == FhView::kMomentFirst;
  for (std::size_t i = 0; i < FhView::kMoments; ++i) {
    if (flange && dishOnlyPosition(i))
      line.dash();
    else
      line.value("E00A0000", moment(view(first + i)), unitCode<quantity::kMoment>);
  }
  positionFields(line);
  line.hand(mode, "K_AC0028");
}

// Section 30: the backing-ring loads, with the ring's operating bolt load.
void ringLoadSection(std::string_view mode, std::string_view title) {
  Line line;
  heading(line, title);
  for (std::size_t i = 0; i < 3; ++i) line.value("E00A0000", view(FhView::kRingLoadFirst + i), unitCode<quantity::kForce>);
  line.value("E00A0000", view(FhView::kRingLoadFirst) + view(FhView::kRingLoadFirst + 1), unitCode<quantity::kForce>);
  for (std::size_t i = 3; i < FhView::kLoads; ++i) line.value("E00A0000", view(FhView::kRingLoadFirst + i), unitCode<quantity::kForce>);
  positionFields(line);
  line.hand(mode, "K_AC0030");
}

// Section 29: the four Appendix 1-6 thickness cases of the flange and the job's thickness.
void fhThicknessSection(std::string_view mode, std::string_view title) {
  const EngineState& st = engine();
  Line line;
  line.start("W00L24", title);
  for (std::size_t k = 0; k < FhView::kCases; ++k) {
    const std::size_t w = FhView::kThkCaseFirst + 4 * k;
    line.value("F00A0000", moment(view(w)), unitCode<quantity::kMoment>);
    line.number("F00L8200", view(w + 1));
    line.number("F00L8200", view(w + 2));
    line.value("E00A8200", view(w + 3), unitCode<quantity::kLength>);
  }
  const Real job = st.cmptab.get(Component::kFloatingHeadFlange, Cmptab::kFloatingHeadFlangeThickness);
  line.value("E00A8200", fhcovres()(fhcov::kFlangeAllowance), unitCode<quantity::kLength>);
  line.value("E00A8200", job, unitCode<quantity::kLength>);
  const Real required = view(FhView::kThicknessReq);
  if (required > 0.0f && job > 0.0f && required > job)
    line.text("W00L80", kvos(kLongSection, kFlangeBelowRequired));
  else
    line.blank();
  line.hand(mode, "K_AC0029");
}

// Section 34: the backing ring's data and the check of its thickness.
void ringDataSection(std::string_view mode) {
  EngineState& st = engine();
  FlangeReportCells& c = flangeReportCells();
  const FloatingHeadCoverRecord& fh = fhcovres();
  Real temperature = 0.0f;
  PROP(PropertyCode::kDescription, view(FhView::kRingMaterial), temperature, 0.0f, 0.0f);
  const std::string material(st.matprop.description.view());

  // The ring dimensions: an entered diameter replaces the one the design derived.
  Real outside = fh(fhcov::kRingOutsideRounded) > 0.0f ? fh(fhcov::kRingOutsideRounded) : view(FlView::kOutsideDiameter);
  if (fh(fhcov::kRingOutsideEntered) > 0.0f) outside = fh(fhcov::kRingOutsideEntered);
  Real outsideCorroded = view(FhView::kRingODCorroded);
  if (fh(fhcov::kRingOutsideEnteredCorroded) > 0.0f) outsideCorroded = fh(fhcov::kRingOutsideEnteredCorroded);
  Real inside = view(FhView::kRingID);
  Real insideCorroded = view(FhView::kRingIDCorroded);
  if (fh(fhcov::kRingInsideEntered) > 0.0f) {
    inside = fh(fhcov::kRingInsideEntered);
    insideCorroded = fh(fhcov::kRingInsideCorroded);
  }

  // The loose ring of a body flange has no floating-head record: no shell-side pressure of the
  // head, no ring allowances, so its corroded diameters are its diameters.
  const int form = static_cast<int>(view(FlView::kForm));
  const bool bodyRing = form != FlForm::kFloatingHead5 && form != FlForm::kFloatingHead6;
  if (bodyRing) {
    if (!(outsideCorroded > 0.0f)) outsideCorroded = outside - 2.0f * fh(fhcov::kRingOuterAllowance);
    if (!(insideCorroded > 0.0f)) insideCorroded = inside + 2.0f * fh(fhcov::kRingInnerAllowance);
  }

  Line line;
  line.start("W00L60", material);
  line.value("E00A1400", view(FlView::kDesignPressure), unitCode<quantity::kPressure>);
  line.value("E00A1100", view(FlView::kDesignTemperature), unitCode<quantity::kTemperature>);
  if (bodyRing)
    line.dash();
  else
    line.value("E00A1400", view(FlView::kFurtherStress), unitCode<quantity::kPressure>);
  line.value("E00A8200", fh(fhcov::kRingInnerAllowance), unitCode<quantity::kLength>);
  line.value("E00A8200", fh(fhcov::kRingOuterAllowance), unitCode<quantity::kLength>);
  line.value("E00A0200", view(FhView::kRingAllow1), unitCode<quantity::kPressure>);
  line.value("E00A0200", view(FhView::kRingAllow2), unitCode<quantity::kPressure>);
  for (Real d : {outside, outsideCorroded, inside, insideCorroded, view(FlView::kBoltCircle),
                 view(FhView::kRingGasketDiameter), view(FlView::kRingThickness)})
    line.value("E00A8200", d, unitCode<quantity::kLength>);
  const Real bending = fh(fhcov::kRingBendingThickness);
  const Real job = jobRingThickness();
  const Real governing = view(FlView::kRingThickness);
  line.lengthOrDashField(bending);
  line.lengthOrDashField(job);
  c.crossCheck = std::min(governing, bending);
  const Real entered = st.cmptab.get(Component::kFloatingHeadFlangeRing, Cmptab::kFhRingEnteredThickness);
  if (c.crossCheck > job && job > 0.0f)
    line.text("W00L70", kvos(kLongSection, kBelowRequired));
  else if (st.cmptab.get(Component::kFloatingHeadFlangeRing, Cmptab::kFhRingType) >= kRaisedCheckType && governing > bending &&
           bending > 0.0f && entered < governing)
    line.text("W00L70", kvos(kLongSection, kRingBelowRaised));
  else
    line.blank();
  line.hand(mode, "K_AC0063");
}

// Block K_AC0135: the rigidity of the floating head's split backing ring (slot 2).
void ringRigidityBlock(std::string_view mode) {
  const FlangeReportCells& c = flangeReportCells();
  const LooseFlangeRigidityRecord& r = lfrigres();
  constexpr std::size_t s = 1;
  // One split ring carries the moment factor 2.0, a pair of split rings 0.75.
  const Real pieces = r.RJMFAC[s] > 1.0f ? 1.0f : 2.0f;
  Line line;
  line.start();
  line.number("F00L0000", c.divisionFlag);
  line.text("W00L16", c.rigidityRef);
  line.number("F00L2200", r.RJKL[s]);
  line.value("E00A0000", r.RJE[s], unitCode<quantity::kPressure>);
  line.number("F00L2200", r.RJK[s]);
  line.value("E00A8200", r.RJTHK[s], unitCode<quantity::kLength>);
  line.number("F00L2200", r.RJMFAC[s]);
  line.number("F00L0000", pieces);
  line.lengthOrDashField(r.RJTRAISE[s]);
  line.value("E00A8200", r.RJTCA[s], unitCode<quantity::kLength>);
  line.value("E00A0000", moment(r.RJMOM[s]), unitCode<quantity::kMoment>);
  line.number("F00L2200", r.RJJ[s]);
  if (r.RJJ[s] > kRigidityLimit)
    line.text("W00L70", kvos(kLongSection, kRigidityAbove));
  else
    line.blank();
  line.hand(mode, "K_AC0135");
}

// Section 31: the four ring-thickness cases, the governing thickness and its check.
void ringThicknessSection(std::string_view mode, std::string_view title) {
  EngineState& st = engine();
  FlangeReportCells& c = flangeReportCells();
  const FloatingHeadCoverRecord& fh = fhcovres();
  Line line;
  heading(line, title);
  line.number("F00L8200", view(FhView::kRingFactorK));
  line.number("F00L8200", view(FhView::kRingFactorY));
  line.number("E00L8200", view(FhView::kRingSplitFactor));
  for (std::size_t k = 0; k < FhView::kCases; ++k) {
    const std::size_t w = FhView::kRingThkCaseFirst + 2 * k;
    line.value("E00A0000", moment(view(w)), unitCode<quantity::kMoment>);
    line.value("E00A8200", view(w + 1), unitCode<quantity::kLength>);
  }
  const Real governing = view(FlView::kRingThickness);
  const Real bending = fh(fhcov::kRingBendingThickness);
  const Real allowance = fh(fhcov::kRingAllowance);
  const Real job = jobRingThickness();
  line.value("E00A8200", governing, unitCode<quantity::kLength>);
  line.lengthOrDashField(bending);
  line.lengthOrDashField(allowance);
  line.lengthOrDashField(job);
  if (std::trunc(fh(fhcov::kRingCase)) == 2.0f)
    line.text("W00L70", kvos(kLongSection, kNewDimensionsGovern));
  else
    line.blank();
  const Real basis = st.inpval(Inpval::kBackingRingCheckBasis);
  const Real byBending = bending + allowance, byGoverning = governing + allowance;
  if (basis == 1.0f) c.crossCheck = byBending;
  if (basis == 2.0f) c.crossCheck = byGoverning;
  if (basis == 3.0f) c.crossCheck = std::min(byBending, byGoverning);
  if (basis == 4.0f) c.crossCheck = std::max(byBending, byGoverning);
  if (c.crossCheck > 0.0f && job > 0.0f && c.crossCheck > job)
    line.text("W00L70", kvos(kLongSection, kBelowRequired));
  else
    line.blank();
  line.hand(mode, "K_AC0031");
  ringRigidityBlock(mode);
}

// Section 32: the split ring of a body flange and its rigidity (slot 1).
void bodyRingSection(std::string_view mode) {
  const FlangeReportCells& c = flangeReportCells();
  const LooseFlangeRigidityRecord& r = lfrigres();
  constexpr std::size_t s = 0;
  Line line;
  line.start();
  line.value("F00A8200", view(FhView::kBodyRingDiameter), unitCode<quantity::kLength>);
  line.number("F00L8200", view(FhView::kBodyRingFactorK));
  line.number("F00L8200", view(FhView::kBodyRingFactorY));
  line.value("E00A0000", moment(r.RJMOM[s]), unitCode<quantity::kMoment>);
  // M/B1: a moment per inch of bore, a force (lbf, N), not scaled as the moments are.
  line.value("E00A0000", flangePrintable(view(FhView::kBodyRingMoment), "a split ring's M/B1"),
             unitCode<quantity::kForce>);
  line.value("E00A8200", view(FhView::kBodyRingThickness), unitCode<quantity::kLength>);
  line.text("W00L24", kvos(kTitleSection, kRingHeading));
  line.number("F00L0000", c.divisionFlag);
  line.text("W00L16", c.rigidityRef);
  line.number("F00L8200", r.RJKL[s]);
  line.value("E00A0000", r.RJE[s], unitCode<quantity::kPressure>);
  line.number("F00L8200", r.RJJ[s]);
  line.hand(mode, "K_AC0032");
}

// Section 39: the backing ring by bending, shear and bearing, on a page of its own.
void backingRingPage(std::string_view mode) {
  const EngineState& st = engine();
  const FlangeReportCells& c = flangeReportCells();
  const FloatingHeadCoverRecord& fh = fhcovres();
  const Real bending = fh(fhcov::kRingBendingThickness);
  if (!(bending > 0.0f) || c.featureFlag != 1) return;
  if (trimRight(mode) == "DO") K_PAGEHD(1, -2);
  const Real allowance = fh(fhcov::kRingAllowance);
  const Real actual = jobRingThickness();

  Line line;
  line.start();
  line.text("W00L01", std::string(1, c.fhTypeLetter));
  for (std::size_t w : {fhcov::kRingCaseOutside, fhcov::kRingInsideUsed, fhcov::kBoltCircle, fhcov::kRingArm})
    line.value("E00A8200", fh(w), unitCode<quantity::kLength>);
  line.value("E00A0000", fh(fhcov::kRingBoltLoad), unitCode<quantity::kForce>);
  line.number("E00L4400", fh(fhcov::kRingFactorY));
  line.value("E00A8200", fh(fhcov::kTubesheetOutside), unitCode<quantity::kLength>);
  line.number("E00L1100", fh(fhcov::kRingMomentFactor));
  line.value("E00A0200", fh(fhcov::kRingStress), unitCode<quantity::kPressure>);
  line.value("E00A0200", fh(fhcov::kRingShearStress), unitCode<quantity::kPressure>);
  const Real shearMaterial = fh(fhcov::kRingShearMaterialStress);
  if (shearMaterial > 0.0f)
    line.value("E00A0200", shearMaterial, unitCode<quantity::kPressure>);
  else
    line.dash();
  line.number("E00L3300", fh(fhcov::kRingStressRatio));
  const Real angle = fh(fhcov::kAngle);
  if (angle > 0.0f)
    line.number("E00L1100", angle);
  else
    line.dash();
  for (std::size_t w : {fhcov::kRingAllowance, fhcov::kRingMinimum, fhcov::kRingShearThickness,
                        fhcov::kRingShearScaled, fhcov::kRingShearGoverning, fhcov::kRingScaledGoverning,
                        fhcov::kRingBendingThickness})
    line.value("E00A8200", fh(w), unitCode<quantity::kLength>);
  line.value("E00A8200", view(FlView::kRingThickness), unitCode<quantity::kLength>);
  line.lengthOrDashField(allowance);
  line.lengthOrDashField(actual);
  if (actual > 0.0f && bending + allowance > actual && st.inpval(Inpval::kBackingRingCheckBasis) != 2.0f)
    line.text("W00L80", kvos(kLongSection, kBelowMinimum));
  else
    line.blank();
  line.hand(mode, "K_AC0086");
}

}  // namespace

void runFloatingHeadSection(int code, std::string_view mode, std::string_view title) {
  switch (code) {
    case 26: fhLoadSection(mode, title); break;
    case 27: fhArmSection(mode, title); break;
    case 28: fhMomentSection(mode, title, FhView::kMomentFirst); break;
    case 29: fhThicknessSection(mode, title); break;
    case 30: ringLoadSection(mode, title); break;
    case 31: ringThicknessSection(mode, title); break;
    case 32: bodyRingSection(mode); break;
    case 33: fhMomentSection(mode, title, FhView::kRingMomentFirst); break;
    case 34: ringDataSection(mode); break;
    case 39: backingRingPage(mode); break;
    default: break;
  }
}

}  // namespace durno
