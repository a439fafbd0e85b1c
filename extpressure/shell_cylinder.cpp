// K_CYLNDR: the shell cylinder that the saddle, expansion-joint and kettle designs need
// finished. It gathers the cylinder's inputs from CMPTAB, INPVAL and JOBCTL, designs it for
// internal pressure (K_BCYLX, UG-27), for external pressure (K_EPCAL, UG-28) and its rings
// (K_STFRNG, UG-29), writes the results back into CMPTAB and saves CALCWORK in the
// component's slot of the component record file.
#include "extpressure/shell_cylinder.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "extpressure/ext_pressure.hpp"
#include "frame/component_records.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/calcwork.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/dc2blk.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/part_input.hpp"
#include "frame/routine_support.hpp"
#include "frame/trace.hpp"
#include "materials/design_data.hpp"
#include "materials/radiography.hpp"
#include "report/message_catalogue.hpp"
#include "shells/component_record.hpp"
#include "shells/part_design_common.hpp"
#include "shells/shell_design.hpp"

namespace durno {

namespace {

namespace rw = extpress::word;
namespace rg = extpress::ring;
namespace cn = Component;

// Part types this routine treats by name.
constexpr I64 kKettleShellType = 60;
constexpr I64 kBoxChannelType = 34;    // component 2 of this type: a box, its width the entered one plus a margin
constexpr I64 kSecondSaveType = 26;    // components 2-4 of this type are saved again as a cover (part type 8)
constexpr Real kSecondSavePartType = 8.0f;
constexpr I64 kMinimumBonnetTypeFirst = 41, kMinimumBonnetTypeLast = 49;
constexpr Real kNozzleNeckEfficiency = 0.85f;  // seamless section without full radiography, UW-12(d)
constexpr I64 kRecordsSaved = 4;       // CALCWORK words 1-400
constexpr I64 kFullCircleRearEnd = 8;  // rear end type that keeps a full-circle shell off external pressure
constexpr int kPasses = 3;             // once more with the external thickness, once more for a nozzle
constexpr double kBandFactor = 1.8;
constexpr Real kTubeExtraShare = 0.1f;

bool within(I64 c, I64 first, I64 last) { return c >= first && c <= last; }
bool isNozzle(I64 c) {
  return within(c, cn::kFirstNozzleNeck, cn::kLastNozzleNeck) ||
         within(c, cn::kFirstSecondNozzleNeck, cn::kLastSecondNozzleNeck);
}
bool isNeckOfFirstRange(I64 c) { return within(c, cn::kFirstNozzleNeck, cn::kLastNozzleNeck); }
// Components 1-4: the shell, channel, bonnet and rear-shell cylinders.
bool isShellCylinder(I64 c) { return within(c, cn::kShell, cn::kRearShell); }

// The entered allowable stress of parts 1-7 (0 for any other).
Real enteredStressOf(EngineState& st, I64 part) {
  switch (part) {
    case cn::kShell: return st.inpval(Inpval::kShellEnteredStress);
    case cn::kChannel: return st.inpval(Inpval::kChannelEnteredStress);
    case cn::kBonnet: return st.inpval(Inpval::kBonnetEnteredStress);
    case cn::kRearShell: return st.inpval(Inpval::kPart4EnteredStress);
    case cn::kFrontHead: return st.inpval(Inpval::kHead5EnteredStress);
    case cn::kRearHead: return st.inpval(Inpval::kHead6EnteredStress);
    case cn::kShellCover: return st.inpval(Inpval::kHead7EnteredStress);
    default: return 0.0f;
  }
}

bool isClad(EngineState& st, I64 c) { return st.cmptab(c, Cmptab::kCladMaterial) > 0.0f; }

// One call of K_CYLNDR: the values gathered on entry, the passes of the design (each a run of
// the phases below) and the store and save of the results.
class ShellCylinder {
 public:
  ShellCylinder(I64 component, I64 side, Real neck)
      : st(engine()), ct(st.cmptab), cw(st.calcwork), i(side == 1 ? 1 : 0), c(component), neckValue(neck) {}

  void run();

 private:
  EngineState& st;
  decltype(EngineState::cmptab)& ct;
  decltype(EngineState::calcwork)& cw;
  const I64 i;
  const I64 c;
  const Real neckValue;

  // Entry values (phase 1).
  I64 layout = 0;
  Real sideTemperature = 0.0f, externalTemperature = 0.0f, sideCorrosion = 0.0f, sideRadiography = 0.0f;
  Real ambient = 0.0f, dc2Class = 0.0f;
  bool externalSwitch = false;
  Real extra = 0.0f, minimum = 0.0f, unitSystem = 0.0f;
  bool ringShell = false;
  I64 ringComp = 0;
  Real enteredThickness = 0.0f;
  bool repeated = false;
  bool nozzleSecond = false;       // a nozzle always designs twice
  Real otherLoadings = 0.0f;       // a nozzle's second pass: the net external-pressure thickness
  Real nozzleNeck = 0.0f;
  // The tubes of part type 2 or more are also designed on a second outside diameter and wall.
  Real od2 = 0.0f, wall2 = 0.0f;
  bool twoGeometries = false;
  std::vector<Real> secondImage, firstImage;
  ComponentRecord second;
  Real ringCount = 0.0f;

  // Values of a pass.
  int pass = 0;
  Real id = 0.0f, od = 0.0f;
  I64 type = 0;
  bool boxChannel = false;
  Real corrosion = 0.0f, radiography = 0.0f, tema = 0.0f, efficiency = 0.0f, fullEfficiency = 0.0f;
  Real temperature = 0.0f, pressure = 0.0f, external = 0.0f, thickness = 0.0f;

  Real& ep(std::size_t k) { return cw(Calcwork::kExtPressFirst - 1 + k); }

  void gatherEntryValues();        // 1
  void setDiameters();             // 2
  void setAllowancesAndCodes();    // 3
  void setJointEfficiency();       // 4
  void setPressureAndTemperature();  // 5
  void setTubeWall();              // 6
  void designInternalPressure();   // 7
  void setFixedTubesheetBand();    // 8
  bool designExternalPressure();   // 9; false when the tubes have no allowable stress
  Real externalLength() const;
  Real externalCorrosion();
  Real enteredYield() const;
  void designSecondGeometryExternal(Real length, Real epTemperature, Real epCorrosion, Real yield, Real ellipse);
  bool designsAgain();             // 10 and 12: whether another pass follows
  void keepRings();                // 11
  void storeResults();             // 13
  void saveRecords();
};

void ShellCylinder::gatherEntryValues() {
  // 1. Entry: component number, progress line, side values.
  st.jobctl(Jobctl::kComponentNumber) = static_cast<Real>(c);
  shells::sendProgressLine(1, " K_CYLNDR - Entering - component: " +
                                  fixedField(st.jobctl(Jobctl::kComponentNumber), 5, 0));
  layout = wholePart(ct(cn::kTubeSide, Cmptab::kLayoutCode));
  sideTemperature = ct(cn::kShellSide + i, Cmptab::kSideDesignTemperature);
  externalTemperature = ct(cn::kShellSide + i, Cmptab::kSideExternalTemperature) > 0.0f
                            ? ct(cn::kShellSide + i, Cmptab::kSideExternalTemperature)
                            : sideTemperature;
  sideCorrosion = ct(cn::kShellSide + i, Cmptab::kSideCorrosionAllowance);
  sideRadiography = ct(cn::kShellSide + i, Cmptab::kSideRadiographyCode);
  ambient = ct(cn::kShellSide + i, Cmptab::kSideAmbientTemperature);
  dc2Class = ct(cn::kShellSideCodes + i, Cmptab::kDc2SideCategory);
  externalSwitch = ct(cn::kShellSideCodes + i, Cmptab::kSideExternalSwitch) != 0.0f;
  extra = ct(cn::kShellSideAllowances + i, Cmptab::kSideExtraAllowance);
  if ((c == cn::kChannel || c == cn::kBonnet) && layout == 5) {
    extra = ct(cn::kShellSideAllowances, Cmptab::kSideExtraAllowance);
    if (extra <= 0.0f) extra = ct(cn::kShellSideAllowances + 1, Cmptab::kSideExtraAllowance);
  }
  if (c == cn::kTubes) extra = 0.0f;
  minimum = (layout == 5 && c < cn::kFrontHead) ? ct(cn::kShellSideCodes + i, Cmptab::kSideMinimumThickness) : 0.0f;
  unitSystem = ct(cn::kShellSide, Cmptab::kUnitSystem);

  ringShell = c == cn::kShell || c == cn::kLargeShell;
  ringComp = c == cn::kLargeShell ? cn::kLargeShellRings : cn::kShellRings;
  enteredThickness = c == cn::kJointShell && st.inpval(Inpval::kJointShellThickness) != 0.0f
                         ? st.inpval(Inpval::kJointShellThickness)
                         : ct(c, Cmptab::kThickness);
  nozzleNeck = isNozzle(c) ? ct(c, Cmptab::kNozzleNeckThickness) : 0.0f;
  od2 = ct(cn::kTubesSecondGeometry, Cmptab::kSecondTubeOutsideDiameter);
  wall2 = ct(cn::kTubesSecondGeometry, Cmptab::kSecondTubeWall);
  twoGeometries = c == cn::kTubes && wholePart(ct(c, Cmptab::kPartType)) >= 2 && od2 > 0.0f && wall2 > 0.0f;
  ringCount = ringShell ? ct(ringComp, Cmptab::kEnteredRingCount) : 0.0f;
}

void ShellCylinder::setDiameters() {
  // 2. Pass start and diameters.
  for (std::size_t k = 1; k <= Calcwork::kResultWords; ++k) cw(k) = 0.0f;
  id = 0.0f;
  od = 0.0f;
  type = wholePart(ct(c, Cmptab::kPartType));
  boxChannel = c == cn::kChannel && type == kBoxChannelType;
  if (boxChannel) {
    // The box's margin over its entered width: a construction step, 2 x 5/16 in and
    // 2 x (5/8 in + a dimension step + a thickness step), 2.5 in in US customary units.
    const Real lf = st.jobctl(Jobctl::kLengthFactor);
    const Real added = st.jobctl(Jobctl::kConstructionIncrement) + 2.0f * 0.3125f * lf +
                       2.0f * (0.625f * lf + st.jobctl(Jobctl::kDimensionIncrement) +
                               st.jobctl(Jobctl::kThicknessIncrement));
    cw(rec::kInsideDiameterDeduction) = added;
    id = ROUNDUP(ct(c, Cmptab::kInsideDiameter) + added, 1.0f, st.jobctl(Jobctl::kThicknessIncrement));
  } else if (c == cn::kOwnDiameterCylinder) {
    id = ct(c, Cmptab::kPart27InsideDiameter);
  } else if (c == cn::kLargeShell) {
    id = ct(cn::kLargeShell, Cmptab::kLargeShellInsideDiameter);
  } else if (isNeckOfFirstRange(c) && ct(c, Cmptab::kNozzleInsideDiameter) > 0.0f) {
    id = ct(c, Cmptab::kNozzleInsideDiameter);
  } else if (c != cn::kTubes && ct(c, Cmptab::kInsideDiameter) > 0.0f) {
    id = ct(c, Cmptab::kInsideDiameter);
  }
  if (ct(c, Cmptab::kOutsideDiameter) > 0.0f) {
    od = ct(c, Cmptab::kOutsideDiameter);
    if (c == cn::kLargeShell || c == cn::kOwnDiameterCylinder || boxChannel) id = 0.0f;
  }
}

void ShellCylinder::setAllowancesAndCodes() {
  // 3. Allowances and codes.
  corrosion = sideCorrosion;
  if (c == cn::kJointShell) corrosion = ct(cn::kTubeSideCodes, Cmptab::kJointCylinderCorrosionAllowance);
  if ((c == cn::kShell || c == cn::kRearShell || c == cn::kCone || c == cn::kLargeShell) && isClad(st, c))
    corrosion = std::max(st.inpval(Inpval::kCladShellCorrosion), 0.0f);
  if ((c == cn::kChannel || c == cn::kBonnet) && isClad(st, c))
    corrosion = std::max(st.inpval(Inpval::kCladCorrosionAllowanceTubeSide), 0.0f);
  radiography = sideRadiography;
  if (c == cn::kTubes) radiography = 3.0f;
  if (c == cn::kJointShell && ct(cn::kJointRadiographyCell, Cmptab::kJointRadiographyCode) > 0.0f)
    radiography = ct(cn::kJointRadiographyCell, Cmptab::kJointRadiographyCode);
  tema = ct(cn::kJobCodes, Cmptab::kTemaClassCode);
  if (c == cn::kTubes || (c >= cn::kFirstJointCylinder && c < cn::kJointShell) || isNozzle(c) ||
      (c == cn::kJointShell && (type == 91 || type == 92 || type == 191 || type == 192)))
    tema = 4.0f;
  if (c == cn::kTubes) {
    corrosion = std::max(st.inpval(Inpval::kTubeCorrosion), 0.0f);
    ct(cn::kTubeAllowanceCell, Cmptab::kTubeCorrosionUsed) = corrosion;
    extra = st.inpval(Inpval::kTubeExtraAllowance) > 0.0f ? st.inpval(Inpval::kTubeExtraAllowance) : 0.0f;
    if (extra == 0.0f && ct(cn::kTubeExtraRuleCell, Cmptab::kTubeExtraRule) == 1.0f)
      extra = kTubeExtraShare * ct(c, Cmptab::kThickness);
    ct(cn::kTubeAllowanceCell, Cmptab::kTubeExtraAllowance) = extra;
  }
}

void ShellCylinder::setJointEfficiency() {
  // 4. Joint efficiency and the full-efficiency flag.
  efficiency = 0.0f;
  const bool neck = neckValue > 0.0f;
  if (wholePart(ct(cn::kJobCodes, Cmptab::kDesignCodeCopy)) == 2 && !neck)
    efficiency = st.dc2blk(Dc2blk::kJointCoefficientFirst + static_cast<std::size_t>(layout == 5 ? 0 : i));
  if (c == cn::kTubes) efficiency = 1.0f;
  if (c == cn::kShell && ct(cn::kShellEfficiencyCell, Cmptab::kShellEnteredEfficiency) > 0.0f)
    efficiency = ct(cn::kShellEfficiencyCell, Cmptab::kShellEnteredEfficiency);
  if ((c == cn::kChannel || c == cn::kBonnet) && ct(cn::kTubeSideCodes, Cmptab::kSideEnteredEfficiency) > 0.0f)
    efficiency = ct(cn::kTubeSideCodes, Cmptab::kSideEnteredEfficiency);
  if (isShellCylinder(c) && ct(c + cn::kEfficiencyRowOffset, Cmptab::kEnteredEfficiency) > 0.0f) {
    efficiency = ct(c + cn::kEfficiencyRowOffset, Cmptab::kEnteredEfficiency);
    cw(rec::kJointEfficiency) = efficiency;
  }
  if (c == cn::kLargeShell && ct(cn::kLargeShell, Cmptab::kLargeShellEfficiency) > 0.0f) {
    efficiency = ct(cn::kLargeShell, Cmptab::kLargeShellEfficiency);
    cw(rec::kJointEfficiency) = efficiency;
  }
  fullEfficiency = 0.0f;
  if (c == cn::kTubes) fullEfficiency = 1.0f;
  else if (c < cn::kFirstJointCylinder || c > cn::kLastJointCylinder) RADFLAG(c, fullEfficiency);
  // A nozzle neck whose radiography flag is clear and whose radiography code is 1 (none)
  // takes the efficiency of a seamless section without full radiography.
  if (isNeckOfFirstRange(c) && fullEfficiency == 0.0f && wholePart(radiography) == 1)
    efficiency = kNozzleNeckEfficiency;
}

void ShellCylinder::setPressureAndTemperature() {
  // 5. Pressure and temperature.
  temperature = sideTemperature;
  pressure = st.jobctl(Jobctl::kDesignPressureShellSide + static_cast<std::size_t>(i));
  external = st.jobctl(Jobctl::kExternalPressureShellSide + static_cast<std::size_t>(i));
  if (c == cn::kTubes) {
    temperature = std::max(ct(cn::kShellSide, Cmptab::kSideDesignTemperature),
                           ct(cn::kShellSide + 1, Cmptab::kSideDesignTemperature));
    if (ct(c, Cmptab::kComponentLength) > 0.0f) temperature = ct(c, Cmptab::kComponentLength);
    const Real limit = ct(cn::kTubeLimitCell, Cmptab::kTubeLimitTemperature);
    if (pass == 1 && std::fabs(temperature) < std::fabs(limit) && !(limit < 0.0f && temperature > 0.0f) &&
        wholePart(st.inpval(Inpval::kTubeTemperatureCheck)) != 2)
      MSGREG(msg::kTubeTemperatureBeyondLimit, 0, 0, 0, limit, temperature, 0.0f, 0.0f);
    const Real p70 = st.jobctl(Jobctl::kDesignPressureShellSide), p71 = st.jobctl(Jobctl::kDesignPressureTubeSide);
    pressure = p70 + std::fabs(st.jobctl(Jobctl::kExternalPressureShellSide));
    external = std::fabs(st.jobctl(Jobctl::kExternalPressureShellSide));
    if (wholePart(st.inpval(Inpval::kPressureDifferenceOption)) == 2) {
      if (p71 <= p70) {
        external = p70 - p71;
        pressure = st.jobctl(Jobctl::kExternalPressureTubeSide);
        if (pressure == 0.0f) pressure = 0.0001f;
      } else {
        pressure = p71 - p70;
        external = st.jobctl(Jobctl::kExternalPressureShellSide);
        if (external == 0.0f) external = 0.00001f;
      }
      if (ct(cn::kDifferentialInternalCell, Cmptab::kDifferentialInternal) > 0.0f)
        pressure = ct(cn::kDifferentialInternalCell, Cmptab::kDifferentialInternal);
      else ct(cn::kDifferentialInternalCell, Cmptab::kDifferentialInternal) = pressure;
      if (ct(cn::kDifferentialExternalCell, Cmptab::kDifferentialExternal) > 0.0f)
        external = ct(cn::kDifferentialExternalCell, Cmptab::kDifferentialExternal);
      else ct(cn::kDifferentialExternalCell, Cmptab::kDifferentialExternal) = external;
    }
  }
  cw(rec::kSecondJointEfficiency) = 1.0f;
  if (c != cn::kTubes && ct(cn::kShellSideSecondEfficiency + i, Cmptab::kSideSecondEfficiency) > 0.0f)
    cw(rec::kSecondJointEfficiency) = ct(cn::kShellSideSecondEfficiency + i, Cmptab::kSideSecondEfficiency);
}

void ShellCylinder::setTubeWall() {
  // 6. The tubes with an allowance work on the inside diameter.
  thickness = c == cn::kJointShell ? enteredThickness : ct(c, Cmptab::kThickness);
  if (nozzleNeck > 0.0f) thickness = nozzleNeck;
  if (c == cn::kTubes) {
    od = ct(c, Cmptab::kOutsideDiameter);
    if (corrosion > 0.0f) {
      id = od - 2.0f * thickness;
      od = 0.0f;
    }
  }
  const bool minimumBonnet = c == cn::kBonnet && type >= kMinimumBonnetTypeFirst && type <= kMinimumBonnetTypeLast;
  if (minimumBonnet) id = 0.0f;
}

void ShellCylinder::designInternalPressure() {
  // 7. Internal-pressure design.
  Real stress = c == cn::kTubes ? st.inpval(Inpval::kTubeEnteredStress) : enteredStressOf(st, c);
  if (isNozzle(c)) {
    // A nozzle of its parent's material takes the parent's entered stress and hands the
    // parent's material group on as the code of its corrosion allowance.
    const I64 parent = wholePart(ct(c, Cmptab::kParentPart));
    const bool parentPart = parent >= cn::kShell && parent <= cn::kShellCover;
    const bool sameMaterial = parentPart && ct(parent, Cmptab::kMaterial) == ct(c, Cmptab::kMaterial);
    stress = sameMaterial ? enteredStressOf(st, parent) : 0.0f;
    if (parentPart && ct(parent, Cmptab::kMaterial) > 0.0f)
      cw(rec::kNozzleCorrosionCode) =
          static_cast<Real>(shells::readMaterialHeader(ct(parent, Cmptab::kMaterial), temperature).group);
  }
  ComponentRecord record;
  for (std::size_t k = 1; k <= ComponentRecord::size(); ++k) record(k) = cw(k);
  if (twoGeometries) {
    // The same inputs on the second geometry; the routine's own copies keep the first's.
    second = record;
    Real rad2 = radiography, ca2 = corrosion, eff2 = efficiency, mat2 = ct(c, Cmptab::kMaterial);
    Real id2 = ca2 > 0.0f ? od2 - 2.0f * wall2 : 0.0f, odIn2 = ca2 > 0.0f ? 0.0f : od2;
    Real dc2 = ct(cn::kJobCodes, Cmptab::kDesignCodeCopy);
    K_BCYLX(c, stress, pressure, temperature, rad2, ca2, eff2, mat2, wall2, id2, odIn2, neckValue, 0.0f, tema, 0.0f,
            ambient, minimum, dc2, dc2Class, fullEfficiency, extra, second);
  }
  K_BCYLX(c, stress, pressure, temperature, radiography, corrosion, efficiency, ct(c, Cmptab::kMaterial), thickness,
          id, od, neckValue, otherLoadings, tema, 0.0f, ambient, minimum, ct(cn::kJobCodes, Cmptab::kDesignCodeCopy),
          dc2Class, fullEfficiency, extra, record);
  for (std::size_t k = 1; k <= ComponentRecord::size(); ++k) cw(k) = record(k);
  if (isNozzle(c)) ct(c, Cmptab::kNozzleCorrosionUsed) = cw(rec::kCorrosionAllowance);
  if (isShellCylinder(c)) {
    ct(c + cn::kEfficiencyRowOffset, Cmptab::kEfficiencyUsed) = cw(rec::kJointEfficiency);
    ct(c, Cmptab::kCorrosionUsed) = cw(rec::kCorrosionAllowance);
    shellInputRecord(static_cast<std::size_t>(c))(ShellInput::kCorrosionAllowance) = cw(rec::kCorrosionAllowance);
  }
  if (c == cn::kLargeShell) ct(cn::kLargeShell, Cmptab::kLargeShellEfficiencyUsed) = cw(rec::kJointEfficiency);
  if (c == cn::kJointShell) {
    if (st.inpval(Inpval::kJointShellThickness) == 0.0f) {
      ct(c, Cmptab::kThickness) = std::max(cw(rec::kThickness), ct(c, Cmptab::kThickness));
    }
    cw(rec::kThickness) = std::max(cw(rec::kThickness), enteredThickness);
  }
}

void ShellCylinder::setFixedTubesheetBand() {
  // 8. The shell band next to a fixed tubesheet: 1.8 sqrt(D t), rounded up.
  const bool kettleOrLargeShell = type == kKettleShellType || ct(cn::kLargeShell, Cmptab::kMaterial) > 0.0f;
  const bool band = c == cn::kShell && ((layout == 1 && kettleOrLargeShell) ||
                                        (layout == 4 && wholePart(st.inpval(Inpval::kBandOption)) == 1));
  if (!band) return;
  const double dt = static_cast<double>(cw(rec::kCorrodedInsideDiameter)) * cw(rec::kThickness);
  const Real b = dt > 0.0 ? ROUNDUP(static_cast<Real>(kBandFactor * std::sqrt(dt)), 1.0f,
                                    st.jobctl(Jobctl::kThicknessIncrement))
                          : 0.0f;
  if (!(dt > 0.0)) traceLine("K_CYLNDR: no band length: the corroded diameter or the thickness is not above 0");
  if (b > 0.0f && (ct(cn::kShell, Cmptab::kShellBandLength) < b || ct(cn::kShell, Cmptab::kComponentLength) < b)) {
    const Real item = st.inpval(Inpval::kBandLength);
    const Real col23 = ct(cn::kShell, Cmptab::kEnteredBandLength);
    ct(cn::kShell, Cmptab::kShellBandLength) = item > 0.0f ? item : b;
    ct(cn::kShell, Cmptab::kComponentLength) = col23 > 0.0f ? col23 : (item > 0.0f ? item : b);
    ct(cn::kShell, Cmptab::kShellBandCopy) = ct(cn::kShell, Cmptab::kShellBandLength);
    const Real entered = item > 0.0f ? item : col23;
    if (entered > 0.0f && entered < b) MSGREG(msg::kBandBelowRequired, 0, 0, 0, entered, b, 0.0f, 0.0f);
  }
}

// The unstiffened length of the external-pressure design.
Real ShellCylinder::externalLength() const {
  Real length = ct(c, Cmptab::kComponentLength);
  if (within(c, cn::kFirstJointCylinder, cn::kLastJointCylinder)) length = ct(c, Cmptab::kJointCylinderLength);
  if (c == cn::kTubes) length = ct(c, Cmptab::kTubeLength);
  if (within(c, cn::kFrontHead, cn::kShellCover)) length = ct(c, Cmptab::kOutsideDiameter);
  if (isNozzle(c)) {
    length = 0.0f;
    for (I64 col : {Cmptab::kNozzleLengthFirst, Cmptab::kNozzleLengthSecond, Cmptab::kNozzleLengthThird})
      if (ct(c + cn::kNozzleSecondRowOffset, col) > 0.0f) length = ct(c + cn::kNozzleSecondRowOffset, col);
    if (length <= 0.0f) length = unitSystem > 1.0f ? 150.0f : 6.0f;
  }
  return length;
}

// The corrosion allowance of the external-pressure design.
Real ShellCylinder::externalCorrosion() {
  Real epCorrosion = sideCorrosion;
  if (c == cn::kJointShell) epCorrosion = ct(cn::kTubeSideCodes, Cmptab::kJointCylinderCorrosionAllowance);
  if (c == cn::kTubes || ((c <= cn::kRearShell || c == cn::kCone || c == cn::kLargeShell) && isClad(st, c)))
    epCorrosion = std::max(corrosion, 0.0f);
  if (isNozzle(c) && st.inpval(Inpval::kNozzleCladFirst + static_cast<std::size_t>(c)) > 0.0f)
    epCorrosion = st.inpval(Inpval::kNozzleCladFirst + static_cast<std::size_t>(c));
  return epCorrosion;
}

// The entered yield strength of the shell, channel, bonnet and tubes (0 or more).
Real ShellCylinder::enteredYield() const {
  Real yield = 0.0f;
  switch (c) {
    case cn::kShell: yield = st.inpval(Inpval::kShellEnteredYield); break;
    case cn::kChannel: yield = st.inpval(Inpval::kChannelEnteredYield); break;
    case cn::kBonnet: yield = st.inpval(Inpval::kBonnetEnteredYield); break;
    case cn::kTubes: yield = st.inpval(Inpval::kTubeEnteredYield); break;
    default: break;
  }
  return std::max(yield, 0.0f);
}

bool ShellCylinder::designExternalPressure() {
  // 9. External pressure.
  const bool fullCircle = ct(c, Cmptab::kCount) == 9.0f && ct(c, Cmptab::kShellArcAngle) == 360.0f &&
                          (layout == 3 || layout == 4) && ct(cn::kTubeSide, Cmptab::kFullCircleMark) == 1.0f &&
                          wholePart(st.inpval(Inpval::kRearEndType)) != kFullCircleRearEnd &&
                          wholePart(ct(cn::kFullCircleExclusionCell, Cmptab::kPartType)) != 2;
  if (!(c == cn::kTubes || fullCircle || externalSwitch)) return true;
  if ((c == cn::kTubes && wholePart(st.inpval(Inpval::kPressureDifferenceOption)) <= 1) || fullCircle)
    external = st.jobctl(Jobctl::kDesignPressureShellSide) + std::fabs(st.jobctl(Jobctl::kExternalPressureTubeSide));
  Real length = externalLength();
  Real epCorrosion = externalCorrosion();
  Real epTemperature = externalTemperature;
  if (c == cn::kTubes) {
    epTemperature = std::max(externalTemperature, ct(cn::kShellSide, Cmptab::kSideDesignTemperature));
    if (st.inpval(Inpval::kTubeExternalTemperature) != 0.0f)
      epTemperature = st.inpval(Inpval::kTubeExternalTemperature);
  }
  cw(Calcwork::ExtPress::kTotalLength) = ct(c, Cmptab::kComponentLength);
  ep(rw::kFurtherAllowance) = extra;
  ep(rw::kThicknessIn) = cw(rec::kThickness);
  if (ringShell) {
    cw(Calcwork::ExtPress::kRingCount) = ct(ringComp, Cmptab::kEnteredRingCount);
    cw(Calcwork::Ring::kRingMaterial) = ct(ringComp, Cmptab::kMaterial);
  }
  const Real yield = enteredYield();
  Real ellipse = 0.0f;
  // The part is designed for its own length: word 49 of the shared record carries no design
  // length of this caller (an earlier part's call leaves its longest length there).
  ep(rw::kLongestLength) = 0.0f;
  K_EPCAL(unitSystem, 1.0f, nozzleNeck > 0.0f ? nozzleNeck : cw(rec::kThickness), cw(rec::kOutsideDiameter), 0.0f,
          0.0f, length, external, epTemperature, ct(c, Cmptab::kMaterial), epCorrosion, 0.0f, sideRadiography,
          0.0f, ellipse, 0.0f, 0.0f, 0.0f, yield, 0.0f, 0.0f, c,
          cw.words(Calcwork::kExtPressFirst, extpress::kRecordWords));
  if (c == cn::kTubes && cw(rec::kAllowableStress) <= 0.0f) {
    traceLine("K_CYLNDR: the tubes have no allowable stress; nothing is saved");
    return false;
  }
  if (ringShell) {
    ct(ringComp, Cmptab::kRingUnsupportedLength) = ep(rw::kLengthUsed);
    ct(ringComp, Cmptab::kRingLongestLength) = ep(rw::kLongestLength);
    ringCount = ep(rw::kRingCount);
  }
  if (c == cn::kLargeShell)
    ct(cn::kLargeShell, Cmptab::kLargeShellNetExternalThickness) =
        ep(rw::kDesignedTotal) - cw(rec::kCorrosionAllowance) - ep(rw::kDeductionSum);
  if (c == cn::kTubes && ep(rw::kAllowable) < ep(rw::kExternalPressure))
    MSGREG(msg::kTubeExternalAllowableBelowPressure, 0, 0, 0, ep(rw::kExternalPressure), ep(rw::kAllowable), 0.0f,
           0.0f);
  if (ringShell && ringCount > 0.0f) {
    const Real width = st.inpval(c == cn::kShell ? Inpval::kShellRingBarWidth : Inpval::kLargeShellRingBarWidth);
    const Real height = st.inpval(c == cn::kShell ? Inpval::kShellRingBarHeight : Inpval::kLargeShellRingBarHeight);
    if (width > 0.0f) cw(rg::kCalcworkBase + rg::kEnteredWidth) = width;
    if (height > 0.0f) cw(rg::kCalcworkBase + rg::kEnteredHeight) = height;
    K_STFRNG(c);
    st.jobctl(Jobctl::kComponentNumber) = static_cast<Real>(c);
  }
  cw(rec::kExternalThickness) = ep(rw::kDesignedTotal);
  cw(rec::kExternalNetThickness) = ep(rw::kDesignedNet);
  if (twoGeometries) designSecondGeometryExternal(length, epTemperature, epCorrosion, yield, ellipse);
  return true;
}

// The second geometry's external design, in CALCWORK; the first's image is put back.
void ShellCylinder::designSecondGeometryExternal(Real length, Real epTemperature, Real epCorrosion, Real yield,
                                                 Real ellipse) {
  const auto results = cw.words(Calcwork::kResultFirst, Calcwork::kResultWords);
  firstImage.assign(results.begin(), results.end());
  for (std::size_t k = 1; k <= Calcwork::kResultWords; ++k) cw(k) = 0.0f;
  for (std::size_t k = 1; k <= ComponentRecord::size(); ++k) cw(k) = second(k);
  ep(rw::kFurtherAllowance) = extra;
  ep(rw::kThicknessIn) = cw(rec::kThickness);
  K_EPCAL(unitSystem, 1.0f, cw(rec::kThickness), cw(rec::kOutsideDiameter), 0.0f, 0.0f, length, external,
          epTemperature, ct(c, Cmptab::kMaterial), epCorrosion, 0.0f, sideRadiography, 0.0f, ellipse, 0.0f,
          0.0f, 0.0f, yield, 0.0f, 0.0f, c, cw.words(Calcwork::kExtPressFirst, extpress::kRecordWords));
  cw(rec::kExternalThickness) = ep(rw::kDesignedTotal);
  cw(rec::kExternalNetThickness) = ep(rw::kDesignedNet);
  const auto designed = cw.words(Calcwork::kResultFirst, Calcwork::kResultWords);
  secondImage.assign(designed.begin(), designed.end());
  for (std::size_t k = 1; k <= Calcwork::kResultWords; ++k) cw(k) = firstImage[k - 1];
}

bool ShellCylinder::designsAgain() {
  // 10. Thickness: an entered one is checked, a designed one repeats once with the
  // external-pressure thickness as its minimum.
  const Real t4 = cw(rec::kThickness), t50 = cw(rec::kExternalThickness);
  // 12. A nozzle designs once more, taking the net external-pressure thickness as the
  // thickness for other loadings.
  auto nozzleAgain = [&]() {
    if (!isNozzle(c) || nozzleSecond) return false;
    nozzleSecond = true;
    const Real net = ep(rw::kDesignedNet);
    otherLoadings = net > 0.0f ? net : 0.0f;
    return true;
  };
  if (enteredThickness > 0.0f) {
    if (nozzleAgain()) return true;
    if (t50 > 0.0f && t4 < t50) MSGREG(msg::kBelowExternalThickness, 0, 0, 0, t4, t50, 0.0f, 0.0f);
    if (wholePart(ct(cn::kJobCodes, Cmptab::kDesignCodeCopy)) == 2 && t4 < cw(rec::kRequiredWithAllowancesAsDesigned))
      MSGREG(msg::kBelowRequired, 0, 0, 0, cw(rec::kRequiredWithAllowancesAsDesigned), t4, 0.0f, 0.0f);
    return false;
  }
  if (!repeated && t4 < t50 && minimum <= t50) {
    minimum = t50;
    repeated = true;
    return true;
  }
  if (nozzleAgain()) return true;
  ct(c, Cmptab::kThickness) = t4;
  if (wholePart(ct(cn::kJobCodes, Cmptab::kDesignCodeCopy)) == 4 && t50 > 0.0f) {
    const Real t = std::max(t50, t4);
    ct(c, Cmptab::kThickness) = t;
    cw(rec::kThickness) = t;
  }
  return false;
}

void ShellCylinder::keepRings() {
  // 11. The rings note and the ring components.
  if (!ringShell) return;
  if (ringCount > 0.0f || wholePart(st.inpval(Inpval::kRingsKeptOption)) == 2) {
    const Real caller = st.jobctl(Jobctl::kComponentNumber);
    st.jobctl(Jobctl::kComponentNumber) = static_cast<Real>(ringComp);
    MSGREG(msg::kShellHasRings, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    st.jobctl(Jobctl::kComponentNumber) = caller;
  } else {
    ct(ringComp, Cmptab::kMaterial) = 0.0f;
    ct(ringComp, Cmptab::kRingCount) = 0.0f;
    ct(ringComp, Cmptab::kRingBarWidth) = 0.0f;
    ct(ringComp, Cmptab::kRingBarHeight) = 0.0f;
  }
  if (ct(ringComp, Cmptab::kMaterial) <= 0.0f && ct(ringComp, Cmptab::kRingMaterialFallback) > 100.0f)
    ct(ringComp, Cmptab::kMaterial) = ct(ringComp, Cmptab::kRingMaterialFallback);
}

void ShellCylinder::storeResults() {
  // 13. Store.
  ct(c, Cmptab::kOutsideDiameter) = cw(rec::kOutsideDiameter);
  if (isShellCylinder(c) && !(ct(c, Cmptab::kInsideDiameter) > 0.0f))
    ct(c, Cmptab::kInsideDiameter) = ct(c, Cmptab::kOutsideDiameter) - 2.0f * ct(c, Cmptab::kThickness);
  if (within(c, cn::kFirstNozzleNeck, cn::kLastNozzleRow) ||
      within(c, cn::kFirstSecondNozzleNeck, cn::kLastSecondNozzleNeck))
    ct(c, Cmptab::kDesignedCorrodedDiameter) = cw(rec::kCorrodedInsideDiameter);
  Real smaller = cw(rec::kRequiredWithAllowances);
  if (cw(rec::kEffectiveThickness) > 0.0f) smaller = std::min(smaller, cw(rec::kEffectiveThickness));
  cw(rec::kNetRequired) = smaller - cw(rec::kToleranceOrExtraAllowance) - cw(rec::kCorrosionAllowance);
  type = wholePart(ct(c, Cmptab::kPartType));
  if (c == cn::kBonnet && type >= kMinimumBonnetTypeFirst && type <= kMinimumBonnetTypeLast) {
    // The part's own minimum: its entered thickness plus 8 mm (5/16 in in US units).
    const Real m = ct(cn::kBonnetMinimumCell, Cmptab::kComponent3Thickness) + (unitSystem > 1.0f ? 8.0f : 0.3125f);
    if (st.inpval(Inpval::kBonnetMinimumOption) <= 0.0f && ct(c, Cmptab::kThickness) < m) {
      ct(c, Cmptab::kThickness) = m;
      cw(rec::kThickness) = m;
      ct(c, Cmptab::kInsideDiameter) = ct(c, Cmptab::kOutsideDiameter) - 2.0f * m;
    }
  }
  if (c == cn::kChannel && type == kBoxChannelType) {
    ct(c, Cmptab::kInsideDiameter) = std::min(ct(c, Cmptab::kInsideDiameter), cw(rec::kCorrodedInsideDiameter));
    const Real t = (cw(rec::kOutsideDiameter) - ct(c, Cmptab::kInsideDiameter)) / 2.0f;
    ct(c, Cmptab::kThickness) = t;
    cw(rec::kThickness) = t;
  }
  if (wholePart(ct(cn::kJobCodes, Cmptab::kDesignCodeCopy)) == 2) {
    const bool shellSide = c == cn::kShell || c == cn::kRearShell || c == cn::kShellCover ||
                           within(c, cn::kFirstJointCylinder, cn::kLastJointCylinder) || c == cn::kCone ||
                           c == cn::kLargeShell || layout == 5;
    cw(rec::kRadiographyCode) = ct(shellSide ? cn::kShellSide : cn::kShellSide + 1, Cmptab::kSideRadiographyCode);
  }
  if (c == cn::kTubes) {
    Real required = cw(rec::kRequiredWithAllowances), externalThickness = cw(rec::kExternalThickness);
    if (!secondImage.empty()) {
      // The smaller of the two geometries' values; one of 0 or less is replaced by this design's.
      const Real r2 = secondImage[rec::kRequiredWithAllowances - 1];
      const Real e2 = secondImage[rec::kExternalThickness - 1];
      required = std::min(required, r2 > 0.0f ? r2 : required);
      externalThickness = std::min(externalThickness, e2 > 0.0f ? e2 : externalThickness);
    }
    ct(cn::kTubes, Cmptab::kTubeRequiredThickness) = required;
    ct(cn::kTubes, Cmptab::kTubeExternalThickness) = externalThickness;
  }
  if (isNozzle(c) && ct(c + cn::kNozzleOptionOffset, Cmptab::kNozzleKeepsE2) != 1.0f)
    cw(rec::kSecondJointEfficiency) = 1.0f;
}

void ShellCylinder::saveRecords() {
  // 13. Save: the component's slot (its number + 220 when made from pipe), the tubes' second
  // geometry, the cover copy of components 2-4.
  const I64 slot = ct(c + cn::kMadeFromPipeOffset, Cmptab::kMadeFromPipe) == 1.0f ? c + cn::kPipeSlotOffset : c;
  I64 status = 0;
  DSKIO(2, kFromCalcwork, kRecordsSaved, slot, status);
  if (!secondImage.empty()) {
    for (std::size_t k = 1; k <= Calcwork::kResultWords; ++k) cw(k) = secondImage[k - 1];
    DSKIO(2, kFromCalcwork, kRecordsSaved, cn::kTubesSecondGeometrySlot, status);
    for (std::size_t k = 1; k <= Calcwork::kResultWords; ++k) cw(k) = firstImage[k - 1];
    ct(cn::kTubesSecondGeometry, Cmptab::kTubeExternalResults) = ep(rw::kGoverning);
    ct(cn::kTubesSecondGeometry + 1, Cmptab::kTubeExternalResults) = ep(rw::kDesignedTotal);
    ct(cn::kTubesSecondGeometry + 2, Cmptab::kTubeExternalResults) = ep(rw::kLongestLength);
  }
  if (within(c, cn::kChannel, cn::kRearShell) && type == kSecondSaveType) {
    cw(rec::kPartType) = kSecondSavePartType;
    DSKIO(2, kFromCalcwork, kRecordsSaved, c + cn::kCoverSlotOffset, status);
    ct(c + cn::kCoverSlotOffset, Cmptab::kOutsideDiameter) = cw(rec::kOutsideDiameter);
    ct(c + cn::kCoverSlotOffset, Cmptab::kThickness) = cw(rec::kThickness);
  }
  if (wholePart(ct(cn::kJobCodes, Cmptab::kDesignCodeCopy)) == 2 && neckValue <= 0.0f) {
    if (c == cn::kShell && ct(cn::kShellSideCodes, Cmptab::kSideEnteredEfficiency) <= 0.0f)
      ct(cn::kShellSideCodes, Cmptab::kSideEnteredEfficiency) = cw(rec::kJointEfficiency);
    if (c == cn::kChannel && ct(cn::kTubeSideCodes, Cmptab::kSideEnteredEfficiency) <= 0.0f)
      ct(cn::kTubeSideCodes, Cmptab::kSideEnteredEfficiency) = cw(rec::kJointEfficiency);
  }
}

void ShellCylinder::run() {
  gatherEntryValues();
  for (pass = 1; pass <= kPasses; ++pass) {
    setDiameters();
    setAllowancesAndCodes();
    setJointEfficiency();
    setPressureAndTemperature();
    setTubeWall();
    designInternalPressure();
    setFixedTubesheetBand();
    if (!designExternalPressure()) return;
    if (!designsAgain()) break;
  }
  keepRings();
  if (isNozzle(c)) {
    // The nozzle's required thicknesses are at least the net external-pressure thickness.
    cw(rec::kRequiredWithAllowances) = std::max(cw(rec::kRequiredWithAllowances), cw(rec::kExternalNetThickness));
    cw(rec::kTemaMinimum) = std::max(cw(rec::kTemaMinimum), cw(rec::kExternalNetThickness));
  }
  storeResults();
  saveRecords();
}

}  // namespace

void K_CYLNDR(I64 component, I64 side, Real neckValue) { ShellCylinder(component, side, neckValue).run(); }

}  // namespace durno
