// The loading cases of the UHX-13 analysis: the design, minimum and operating values of the
// call, the case table the joint-load calculation and the report also read, the pressures and
// metal temperatures of each loading case and the cases the options leave out.
#include <algorithm>
#include <cmath>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/fixed_tubesheet_block.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/tsoper_view.hpp"
#include "frame/routine_support.hpp"
#include "report/message_catalogue.hpp"
#include "shells/part_design_common.hpp"
#include "tubesheets/tube_joints.hpp"
#include "uhx/uhx_frame.hpp"

namespace durno {

namespace {

namespace W = UhxCaseRecord;
namespace L = UhxCaseTableLayout;

constexpr Real kAmbientOffset = 0.00001f;  // case 5: the tube temperature just off Ta
constexpr Real kPerMillion = 1.0e6f;
// The shell and tube expansion coefficients of operating case c in TSOPER (word first + c - 1).
constexpr std::size_t kTsoperShellExpansionFirst = 41;
constexpr std::size_t kTsoperTubeExpansionFirst = 51;

Real& cw(std::size_t k) { return engine().calcwork(k); }
Real item(std::size_t k) { return engine().inpval(k); }

Real& tableWord(std::size_t first, std::size_t i) { return tubjnt().UhxCaseTable.at(first + i - 1); }

}  // namespace

Real& UhxCaseTableView::tt(UhxLoadCase n) const { return tableWord(L::kTubeTemperature, n); }
Real& UhxCaseTableView::ts(UhxLoadCase n) const { return tableWord(L::kShellTemperature, n); }
Real& UhxCaseTableView::pt(UhxLoadCase n) const { return tableWord(L::kTubePressure, n); }
Real& UhxCaseTableView::ps(UhxLoadCase n) const { return tableWord(L::kShellPressure, n); }
Real& UhxCaseTableView::listTt(std::size_t i) const { return tableWord(L::kListTubeTemperature, i); }
Real& UhxCaseTableView::listTs(std::size_t i) const { return tableWord(L::kListShellTemperature, i); }
Real& UhxCaseTableView::listPt(std::size_t i) const { return tableWord(L::kListTubePressure, i); }
Real& UhxCaseTableView::listPs(std::size_t i) const { return tableWord(L::kListShellPressure, i); }

void uhxCaseSetup(UhxFrame& f) {
  EngineState& st = engine();
  UhxQuantities& qty = uhxQuantities();

  // Design pressures, and the minimum (vacuum) pressures held as values not above 0.
  f.psDesign = st.jobctl(Jobctl::kDesignPressureShellSide);
  f.ptDesign = st.jobctl(Jobctl::kDesignPressureTubeSide);
  qty.shellDesignPressure = f.psDesign;
  qty.tubeDesignPressure = f.ptDesign;
  f.psMinimum = st.jobctl(Jobctl::kExternalPressureShellSide);
  f.ptMinimum = st.jobctl(Jobctl::kExternalPressureTubeSide);
  if (f.psMinimum > 0.0f) f.psMinimum = -f.psMinimum;
  if (f.ptMinimum > 0.0f) f.ptMinimum = -f.ptMinimum;
  cw(W::kShellMinimumPressure) = f.psMinimum;
  cw(W::kTubeMinimumPressure) = f.ptMinimum;
  qty.shellMinimumPressure = f.psMinimum;
  qty.tubeMinimumPressure = f.ptMinimum;

  // The operating input pressures are entered in the job's pressure unit of the lists.
  f.pressureFactor = 1.0f;
  const Real units = item(Inpval::kUnitSystem);
  if (units == 2.0f) f.pressureFactor = 0.1f;
  if (units == 3.0f) f.pressureFactor = 0.01f;
  if (st.cmptab(Component::kJobCodes, Cmptab::kUhxPressureUnitRule) == 3.0f) f.pressureFactor = 1.0f;

  f.p1 = item(Inpval::kUhxExtraPressureFirst) * f.pressureFactor;
  f.p2 = item(Inpval::kUhxExtraPressureFirst + 1) * f.pressureFactor;
  f.p3 = item(Inpval::kUhxExtraPressureFirst + 2) * f.pressureFactor;
  f.p4 = item(Inpval::kUhxExtraPressureFirst + 3) * f.pressureFactor;
  st.cmptab(Component::kUhxShellOperatingCell, Cmptab::kUhxExtraPressure) = f.p1;
  st.cmptab(Component::kUhxTubeOperatingCell, Cmptab::kUhxExtraPressure) = f.p2;
  for (std::size_t i = 0; i < f.extraTemperatures.size(); ++i)
    f.extraTemperatures[i] = item(Inpval::kUhxExtraTemperatureFirst + i);
  f.shellSideMean = (f.extraTemperatures[0] + f.extraTemperatures[2]) / 2.0f;
  f.tubeSideMean = (f.extraTemperatures[1] + f.extraTemperatures[3]) / 2.0f;
  f.caseCount = Uhx::kLoadCases;
  f.operatingOffset = Uhx::kOperatingOffset;

  f.differentialDesign = item(Inpval::kDifferentialPressureOption) == 2.0f;
  f.differentialPressure = st.cmptab(Component::kUhxDifferentialPressureCell, Cmptab::kUhxDeltaP);
  f.hydrostaticTest = item(Inpval::kUhxHydrostaticTest) == 2.0f;
  f.operatingData = item(Inpval::kOperatingDataMode) == 2.0f;
  f.propertySwitch = item(Inpval::kUhxPropertySetSwitch) == 2.0f;
  if (f.differentialDesign && (f.psMinimum < 0.0f || f.ptMinimum < 0.0f)) {
    MSGREG(msg::kUhxDifferentialWithVacuum, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
  }

  // Design and mean metal temperatures.
  f.tubeDesignTemperature = f.a.tubeDesignTemperature;
  if (!(f.tubeDesignTemperature > 0.0f)) {
    f.tubeDesignTemperature = std::max(st.cmptab(Component::kShellSide, Cmptab::kUhxTubeDesignTemperature),
                                       st.cmptab(Component::kTubeSide, Cmptab::kUhxTubeDesignTemperature));
  }
  cw(W::kTubeDesignTemperature) = f.tubeDesignTemperature;
  f.shellDesignTemperature = f.a.shellTemperature;
  cw(W::kShellDesignTemperature) = f.shellDesignTemperature;
  f.shellMetalTemperature = st.cmptab(Component::kShellSide, Cmptab::kSideMetalTemperature);
  f.tubeMetalTemperature = st.cmptab(Component::kTubeSide, Cmptab::kSideMetalTemperature);
  cw(W::kShellMetalTemperature) = f.shellMetalTemperature;
  cw(W::kTubeMetalTemperature) = f.tubeMetalTemperature;

  // Ambient: 70 F (21.11 C), 20 under design codes 2 and 3, the entered value when nonzero.
  f.ambient = shells::defaultAmbientTemperature(wholePart(st.jobctl(Jobctl::kDesignCode)));
  if (item(Inpval::kUhxAmbientTemperature) != 0.0f) f.ambient = item(Inpval::kUhxAmbientTemperature);
  cw(W::kAmbientTemperature) = f.ambient;

  // Junction metal temperatures of shell and channel.
  const bool rear = f.side == 2;
  Real shellJunction = f.shellSideMean;
  if (item(Inpval::kUhxShellJunctionTemperature) != 0.0f) shellJunction = item(Inpval::kUhxShellJunctionTemperature);
  if (rear && item(Inpval::kUhxShellJunctionTemperatureRear) != 0.0f)
    shellJunction = item(Inpval::kUhxShellJunctionTemperatureRear);
  if (shellJunction == 0.0f) shellJunction = st.cmprec(FixedTubesheetBlock::kShellMetalTemperature);
  Real channelJunction = f.tubeSideMean;
  if (item(Inpval::kUhxChannelJunctionTemperature) != 0.0f)
    channelJunction = item(Inpval::kUhxChannelJunctionTemperature);
  if (rear && item(Inpval::kUhxChannelJunctionTemperatureRear) != 0.0f)
    channelJunction = item(Inpval::kUhxChannelJunctionTemperatureRear);
  if (channelJunction == 0.0f) channelJunction = f.tubeMetalTemperature;
  cw(W::kShellJunctionTemperature) = shellJunction;
  cw(W::kChannelJunctionTemperature) = channelJunction;
  Real channelOperating =
      (item(Inpval::kUhxChannelJunctionTemperature) + item(Inpval::kUhxChannelJunctionTemperatureRear)) / 2.0f;
  if (channelOperating == 0.0f) channelOperating = f.tubeSideMean;
  if (channelOperating == 0.0f) channelOperating = f.tubeMetalTemperature;
  cw(W::kChannelOperatingTemperature) = channelOperating;
}

void uhxBuildCaseTable(UhxFrame& f) {
  const UhxCaseTableView t;
  const Real ta = f.ambient;
  // The built-in pattern of cases 5-8.
  t.tt(5) = ta + kAmbientOffset;
  t.ts(5) = ta;
  t.pt(5) = 0.0f;
  t.ps(5) = 0.0f;
  t.tt(6) = f.extraTemperatures[1];
  t.ts(6) = ta;
  t.pt(6) = f.p2;
  t.ps(6) = 0.0f;
  t.tt(7) = f.extraTemperatures[0];
  t.ts(7) = f.extraTemperatures[0];
  t.pt(7) = 0.0f;
  t.ps(7) = f.p1;
  t.tt(8) = f.tubeMetalTemperature;
  t.ts(8) = f.shellMetalTemperature;
  t.pt(8) = f.p2;
  t.ps(8) = f.p1;
  // Entered operating values replace them.
  for (std::size_t i = 1; i <= L::kListUsed; ++i) {
    const UhxLoadCase n = i + Uhx::kOperatingOffset;
    if (t.listTt(i) != 0.0f) t.tt(n) = t.listTt(i);
    if (t.listTs(i) != 0.0f) t.ts(n) = t.listTs(i);
    if (t.listPt(i) != 0.0f) t.pt(n) = t.listPt(i) * f.pressureFactor;
    if (t.listPs(i) != 0.0f) t.ps(n) = t.listPs(i) * f.pressureFactor;
  }
  // The design cases.
  for (UhxLoadCase n = 1; n <= 3; ++n) {
    t.tt(n) = f.tubeDesignTemperature;
    t.ts(n) = f.shellDesignTemperature;
  }
  if (f.ptMinimum != 0.0f) t.tt(4) = f.tubeDesignTemperature;
  if (f.psMinimum != 0.0f) t.ts(4) = f.shellDesignTemperature;
  t.pt(1) = f.ptDesign;
  t.pt(2) = 0.0f;
  t.pt(3) = f.ptDesign;
  t.pt(4) = f.ptMinimum;
  t.ps(1) = 0.0f;
  t.ps(2) = f.psDesign;
  t.ps(3) = f.psDesign;
  t.ps(4) = f.psMinimum;
  if (!f.operatingData) {
    t.pt(6) = f.ptDesign;
    t.ps(6) = 0.0f;
    t.pt(7) = 0.0f;
    t.ps(7) = f.psDesign;
    t.pt(8) = f.ptDesign;
    t.ps(8) = f.psDesign;
    for (UhxLoadCase n = 5; n <= 8; ++n) {
      t.tt(n) = f.tubeMetalTemperature;
      t.ts(n) = f.shellMetalTemperature;
    }
  }
}

bool uhxCasePressures(UhxFrame& f, UhxCaseState& cs) {
  EngineState& st = engine();
  const UhxLoadCase n = cs.loadCase;

  // Reset; condition 1 takes the design pressures afresh and records them for its side.
  cs.caseFailed = 0.0f;
  cs.shellRerun = cs.channelRerun = false;
  cw(W::kSmallerTubeStress) = 0.0f;
  if (cs.condition == 1) {
    f.ptDesign = st.jobctl(Jobctl::kDesignPressureTubeSide);
    f.psDesign = st.jobctl(Jobctl::kDesignPressureShellSide);
    UhxQuantities& qty = uhxQuantities();
    const std::size_t e = (cs.side - 1) * Uhx::kConditions + (cs.condition - 1);
    qty.shellDesignBySide.at(e) = f.psDesign;
    qty.tubeDesignBySide.at(e) = f.ptDesign;
  }
  Real pt = f.ptDesign;
  Real ps = f.psDesign;
  cs.tt = cw(W::kTubeMetalTemperature);
  cs.ts = cw(W::kShellMetalTemperature);

  // Differential-pressure design: the smaller design pressure is the larger one less delta p.
  if (f.differentialDesign) {
    if (!(f.differentialPressure > 0.0f)) f.differentialPressure = std::fabs(f.ptDesign - f.psDesign);
    if (f.ptDesign <= f.psDesign) {
      pt = f.psDesign - f.differentialPressure;
    } else {
      ps = f.ptDesign - f.differentialPressure;
    }
    if (!(st.cmptab(Component::kUhxDifferentialPressureCell, Cmptab::kUhxDeltaP) > 0.0f)) st.cmptab(Component::kUhxDifferentialPressureCell, Cmptab::kUhxDeltaP) = f.differentialPressure;
  }

  // Cases the options leave out.
  if (f.differentialDesign && (n == 1 || n == 2 || n == 5 || n == 6)) return false;
  if (f.hydrostaticTest && n >= 3) return false;

  switch (n) {
    case 1: cs.ps = f.psMinimum; cs.pt = pt; break;
    case 2: cs.ps = ps; cs.pt = f.ptMinimum; break;
    case 4: cs.ps = f.psMinimum; cs.pt = f.ptMinimum; break;
    case 5: cs.ps = 0.0f; cs.pt = pt; break;
    case 6: cs.ps = ps; cs.pt = 0.0f; break;
    case 8: cs.ps = 0.0f; cs.pt = 0.0f; break;
    default: cs.ps = ps; cs.pt = pt; break;  // 3, 7 and 9-13
  }

  // Operating data: the case table gives the pressures, the metal temperatures and, through
  // the operating cases of the tubesheet record, the expansion coefficients.
  if (f.operatingData && !f.hydrostaticTest && n > Uhx::kOperatingOffset) {
    const UhxCaseTableView t;
    const std::size_t c = n - Uhx::kOperatingOffset;
    cs.tt = t.tt(n);
    cs.ts = t.ts(n);
    if (cw(W::kTubeMetalTemperature) == 0.0f) cw(W::kTubeMetalTemperature) = cs.tt;
    if (cw(W::kShellMetalTemperature) == 0.0f) cw(W::kShellMetalTemperature) = cs.ts;
    if (cw(W::kShellJunctionTemperature) == 0.0f) cw(W::kShellJunctionTemperature) = cs.ts;
    if (cw(W::kChannelJunctionTemperature) == 0.0f) cw(W::kChannelJunctionTemperature) = cs.tt;
    const TsoperView op;
    Real shellAlpha = op(kTsoperShellExpansionFirst + c - 1);
    if (item(Inpval::kShellExpansionOverride) > 0.0f) shellAlpha = item(Inpval::kShellExpansionOverride);
    Real tubeAlpha = op(kTsoperTubeExpansionFirst + c - 1);
    if (item(Inpval::kTubeExpansionOverride) > 0.0f) tubeAlpha = item(Inpval::kTubeExpansionOverride);
    cw(W::kShellExpansion) = shellAlpha / kPerMillion;
    cw(W::kTubeExpansion) = tubeAlpha / kPerMillion;
    cs.pt = t.pt(n);
    cs.ps = t.ps(n);
  }
  // The case's pressures stand in the work words for the case steps, not only in its record.
  cw(W::kTubeSidePressure) = cs.pt;
  cw(W::kShellSidePressure) = cs.ps;

  // The operating property set for the operating cases, unless the switch keeps the design set.
  const UhxLoadCase firstOperating = f.propertySwitch ? Uhx::kLoadCases + 1 : Uhx::kOperatingOffset + 1;
  cs.operatingSet = n >= firstOperating;
  return true;
}

}  // namespace durno
