// The drivers of configuration codes 10 and 11 (local loads on the shell by WRC Bulletin 107;
// allowable nozzle loads), 12 (external pressure with stiffening rings) and 17 (a horizontal
// vessel on two saddles). Each has the calculation pass (1), the full report pass (4, mode
// "DO ") and the two paging passes (2 and 3, mode "PFU") that only a paging front end uses.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "extpressure/cone_junction_checks.hpp"
#include "extpressure/ext_pressure.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/calcwork.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/matprop.hpp"
#include "frame/layout/nozzle_load_input.hpp"
#include "frame/layout/part_input.hpp"
#include "frame/layout/setblk.hpp"
#include "frame/routine_support.hpp"
#include "frame/run/driver_paging.hpp"
#include "frame/run/driver_support.hpp"
#include "frame/run/drivers.hpp"
#include "frame/run/drivers_misc.hpp"
#include "frame/text_utils.hpp"
#include "frame/trace.hpp"
#include "localloads/local_loads.hpp"
#include "materials/design_data.hpp"
#include "materials/prop.hpp"
#include "materials/radiography.hpp"
#include "report/message_catalogue.hpp"
#include "saddles/saddles.hpp"
#include "shells/ip_report.hpp"
#include "shells/shell_design.hpp"

namespace durno {

namespace {


template <class F>
void callOut(std::string_view routine, F&& call) {
  driverProbe(routine, ProbePoint::kBefore);
  call();
  driverProbe(routine, ProbePoint::kAfter);
}

// Words 1..count of one record copied onto words 1..count of another.
template <std::size_t N, std::size_t M>
void copyWords(const Words<N>& from, std::size_t fromFirst, Words<M>& to, std::size_t toFirst, std::size_t count) {
  MOVEW(static_cast<I64>(count * 4), from.all(), static_cast<I64>((fromFirst - 1) * 4), to.all(),
        static_cast<I64>((toFirst - 1) * 4));
}

// The corrosion allowance of the local-load shell: the entered one, or the material's default
// when -1 or 0 was entered.
Real shellAllowance() {
  Words<358>& sb = engine().setblk;
  Real allowance = sb(Setblk::kLocalShellCorrosionAllowance);
  if (allowance == -1.0f || allowance == 0.0f) {
    allowance = 0.0f;
    CORO(sb(Setblk::kTemaClass), sb(Setblk::kLocalShellMaterial), allowance);
  }
  return allowance;
}

// ---------------------------------------------------------------------------------------------
// Configurations 10 and 11.

void localLoadCalculation() {
  Words<358>& sb = engine().setblk;
  Real corrosion = shellAllowance();
  const Real labelSwitch = 0.0f;   // the label codes of the record are always written
  const I64 attachmentIndex = 0;   // the first slot of the fitted-figure table
  const Real lookupComponent = 0.0f;
  I64 status = 0;
  callOut("K_WRC107", [&] {
    K_WRC107(sb(Setblk::kUnitSystem),
             sb(Setblk::kWrcUnreadEntry), sb(Setblk::kWrcShellKind), sb(Setblk::kWrcAttachmentKind),
             sb(Setblk::kLocalShellInsideDiameter), sb(Setblk::kLocalShellOutsideDiameter),
             sb(Setblk::kLocalShellThickness), corrosion, sb(Setblk::kWrcNozzleOutsideDiameter),
             sb(Setblk::kLocalAddedThickness), sb(Setblk::kWrcAttachmentInsideDiameter),
             sb(Setblk::kAttachmentOutsideDiameter), sb(Setblk::kWrcHalfWidthCircumferential),
             sb(Setblk::kWrcHalfWidthLongitudinal), sb(Setblk::kWrcAttachmentThickness),
             sb(Setblk::kLocalDesignPressure), sb(Setblk::kSecondCasePressure), sb(Setblk::kLocalDesignTemperature),
             sb(Setblk::kLocalJointEfficiency), sb(Setblk::kLocalAllowableStress), sb(Setblk::kLocalShellMaterial),
             sb(Setblk::kRadialLoad), sb(Setblk::kCircumferentialShear), sb(Setblk::kLongitudinalShear),
             sb(Setblk::kCircumferentialMoment), sb(Setblk::kLongitudinalMoment), sb(Setblk::kTorsionalMoment),
             sb(Setblk::kMembraneStressFactor), sb(Setblk::kBendingStressFactor), sb(Setblk::kWrcMode),
             labelSwitch, sb(Setblk::kWrcScc1), sb(Setblk::kWrcScc2), sb(Setblk::kWrcScc3), sb(Setblk::kWrcScc4),
             sb(Setblk::kWrcScc5), sb(Setblk::kWrcScc6), sb(Setblk::kWrcSc13), sb(Setblk::kWrcSc14),
             sb(Setblk::kWrcSc15), sb(Setblk::kWrcScc7), sb(Setblk::kWrcScc8), sb(Setblk::kWrcScc9),
             sb(Setblk::kWrcSc10), sb(Setblk::kWrcSc11), sb(Setblk::kWrcSc12), sb(Setblk::kWrcSc16),
             sb(Setblk::kWrcSc17), sb(Setblk::kWrcSc18), attachmentIndex, status, lookupComponent);
  });
}

// The local-load report of one load case: the print record holds load case 1, the work area
// the last case the calculation evaluated. The work area's record holds a second load case
// exactly when its load-case pressure word is not 0 (the calculation sets that word to the
// second case's pressure, which is 0 when the job has no second case), so only then is it
// printed.
void localLoadReport(std::string_view mode, bool firstCase, bool secondCase) {
  EngineState& st = engine();
  if (firstCase) {
    copyWords(st.prtrec, Calcwork::kResultFirst, st.cmprec, 1, Calcwork::kResultWords);
    callOut("K_WRCREP", [&] { K_WRCREP(mode); });
  }
  if (secondCase) {
    copyWords(st.calcwork, Calcwork::kResultFirst, st.cmprec, 1, Calcwork::kResultWords);
    if (st.cmprec(Calcwork::LocalStress::kCasePressure) != 0.0f) callOut("K_WRCREP", [&] { K_WRCREP(mode); });
  }
}

void nozzleLoadCalculation() {
  EngineState& st = engine();
  Words<358>& sb = st.setblk;
  Words<512>& cr = st.cmprec;
  cr(NozzleLoadInput::kUnitSystem) = sb(Setblk::kUnitSystem);
  cr(NozzleLoadInput::kShellInsideDiameter) = sb(Setblk::kLocalShellInsideDiameter);
  cr(NozzleLoadInput::kShellOutsideDiameter) = sb(Setblk::kLocalShellOutsideDiameter);
  cr(NozzleLoadInput::kWallThickness) = sb(Setblk::kLocalShellThickness);
  cr(NozzleLoadInput::kCorrosionAllowance) = shellAllowance();
  cr(NozzleLoadInput::kAddedThickness) = sb(Setblk::kLocalAddedThickness);
  cr(NozzleLoadInput::kNozzleOutsideDiameter) = sb(Setblk::kAttachmentOutsideDiameter);
  cr(NozzleLoadInput::kDesignPressure) = sb(Setblk::kLocalDesignPressure);
  cr(NozzleLoadInput::kDesignTemperature) = sb(Setblk::kLocalDesignTemperature);
  cr(NozzleLoadInput::kJointEfficiency) = sb(Setblk::kLocalJointEfficiency);
  cr(NozzleLoadInput::kAllowableStress) = sb(Setblk::kLocalAllowableStress);
  cr(NozzleLoadInput::kMaterial) = sb(Setblk::kLocalShellMaterial);
  cr(NozzleLoadInput::kRadialLoad) = sb(Setblk::kRadialLoad);
  cr(NozzleLoadInput::kMoment1) = sb(Setblk::kNozzleMoment1);
  cr(NozzleLoadInput::kMoment2) = sb(Setblk::kNozzleMoment2);
  cr(NozzleLoadInput::kChartA) = sb(Setblk::kNozzleChartA);
  cr(NozzleLoadInput::kChartB) = sb(Setblk::kNozzleChartB);
  cr(NozzleLoadInput::kChartC) = sb(Setblk::kNozzleChartC);
  cr(NozzleLoadInput::kYieldStrength) = sb(Setblk::kShellYieldStrength);
  cr(NozzleLoadInput::kComponent) = 0.0f;  // the component held while the material is read
  callOut("K_NZLOAD", [] { K_NZLOAD(); });
}

constexpr I64 kTitleNozzleLoads = 17;
constexpr I64 kTitleShell = 13;

void nozzleLoadReport(std::string_view mode) {
  EngineState& st = engine();
  const Text<24> title1 = composePartTitle(kTitleNozzleLoads);
  const Text<24> title2 = composePartTitle(kTitleShell);
  copyWords(st.calcwork, Calcwork::NozzleLoads::kRecordFirst, st.prtrec, Calcwork::NozzleLoads::kPrintFirst,
            Calcwork::NozzleLoads::kRecordWords);
  I64 status = 0;
  callOut("K_NZLREP", [&] { K_NZLREP(mode, title1.view(), title2.view(), status); });
}

// ---------------------------------------------------------------------------------------------
// Configuration 12.

// The external-pressure design is repeated until its thickness-limit code settles; a design
// that keeps changing it ends after this many passes.
constexpr int kExternalPressurePasses = 25;
constexpr I64 kTitleCylinder = 13;
constexpr I64 kTitleHead = 14;

constexpr Real kConePart = 6.0f;            // PartType of a cone
constexpr Real kConeOfTwoSections = 8.0f;   // PartType of a cone of two sections

struct Driver12Kept {
  I64 partCount = 1;  // 2 when stiffening rings were designed (the report prints them too)
  ConeJunctionOutcome coneJunctions;  // the junctions of a cone, by Appendix 1-8
};

// The input words every call of the driver sets in CALCWORK, and the design length.
Real externalPressureInputs() {
  EngineState& st = engine();
  Words<358>& sb = st.setblk;
  Words<600>& cw = st.calcwork;
  auto& item = st.inpval;
  cw(rec::kPartType) = sb(Setblk::kExternalPartType) > 1.0f ? sb(Setblk::kExternalPartType) : 0.0f;
  cw(rec::kOutsideDiameter) = sb(Setblk::kExternalOutsideDiameter);
  cw(rec::kThickness) = item(Inpval::kRingsShellThickness);
  cw(Calcwork::Ring::kEnteredBarHeight) = item(Inpval::kStiffeningRingBarHeight);
  cw(Calcwork::ExtPress::kRingCount) = item(Inpval::kStiffeningRingCount);
  const Real barWidth = item(Inpval::kStiffeningRingBarWidth);
  if (barWidth > 0.0f) cw(Calcwork::Ring::kEnteredBarWidth) = barWidth;
  cw(Calcwork::Ring::kRingMaterial) = item(Inpval::kStiffeningRingMaterial);
  cw(rec::kCorrosionAllowance) = item(Inpval::kRingsInsideCorrosion);
  cw(rec::kDesignTemperature) = item(Inpval::kDesignTemperature);
  cw(Calcwork::ExtPress::kTotalLength) = sb(Setblk::kExternalShellLength);
  cw(Calcwork::Ring::kEnteredSpacing) = item(Inpval::kStiffeningRingSpacing);
  cw(Calcwork::ExtPress::kDesignLength) = item(Inpval::kStiffeningRingSpacing);
  // The external design pressure of the job as the design receives it (the entered pressure
  // times the setup's pressure factor), for the ring and junction routines.
  st.jobctl(Jobctl::kExternalPressureShellSide) = sb(Setblk::kExternalDesignPressure);

  const Real spacing = item(Inpval::kStiffeningRingSpacing);
  const Real length = spacing > 0.0f ? spacing : sb(Setblk::kExternalShellLength);
  // Rings from their spacing when no count is entered: total length / spacing - 1, at least 1.
  const Real shellLength = sb(Setblk::kExternalShellLength);
  if (shellLength > 0.0f && spacing > 0.0f && cw(Calcwork::ExtPress::kRingCount) < 1.0f) {
    const double rings = std::trunc(static_cast<double>(shellLength) / static_cast<double>(spacing) - 1.0);
    cw(Calcwork::ExtPress::kRingCount) = static_cast<Real>(std::max(rings, 1.0));
  }
  return length;
}

// The junctions of the cone just designed for external pressure, at both its ends by Appendix
// 1-8 under the job's external pressure. The cone as the design held it: the outside diameters
// of its ends, its entered thickness (or, with none entered, the thickness its design found),
// the inside and outside allowances, its material, allowable stress and half-apex angle; its
// need under external pressure is the net thickness its design found.
void coneJunctionCheck() {
  EngineState& st = engine();
  Words<358>& sb = st.setblk;
  Words<600>& cw = st.calcwork;
  auto record = [&](std::size_t word) { return cw(Calcwork::kExtPressFirst - 1 + word); };
  Driver12Kept& kept = st.kept<Driver12Kept>();
  kept.coneJunctions = ConeJunctionOutcome{};
  const bool twoSections = sb(Setblk::kExternalPartType) == kConeOfTwoSections;
  if (!twoSections && sb(Setblk::kExternalPartType) != kConePart) return;
  // A cone of two sections is checked at both its ends with the larger of its two half-apex
  // angles: the junction rules grow with the angle, so the steeper section bounds both ends.
  Real alpha = record(extpress::word::kConeAngle);
  if (twoSections) {
    alpha = std::max(alpha, record(extpress::word::kSecondAngle));
    MSGREG(msg::kConeJunctionTwoSections, 0, 0, 0, alpha, 0.0f, 0.0f, 0.0f);
  }
  const Real entered = sb(Setblk::kExternalThickness);
  const Real t = entered > 0.0f ? entered : record(extpress::word::kDesignedTotal);
  const Real inside = sb(Setblk::kExternalInsideCorrosion);
  const Real c = inside + sb(Setblk::kExternalOutsideCorrosion);
  const Real material = sb(Setblk::kExternalMaterial);
  const Real temperature = sb(Setblk::kExternalDesignTemperature);
  Real stress = record(extpress::word::kStressUsed);
  if (!(stress > 0.0f) && material > 0.0f) {
    Real temp = temperature;
    PROP(PropertyCode::kAllowableStress, material, temp, 0.0f, 0.0f);
    stress = st.matprop.value(Matprop::kValue);
  }
  ComponentRecord cone;
  const Real DL = sb(Setblk::kExternalLargeEndDiameter);
  cone(rec::kCorrodedInsideDiameter) = DL > 0.0f ? DL - 2.0f * t + 2.0f * inside : 0.0f;
  cone(rec::kThickness) = t;
  cone(rec::kOutsideDiameter) = DL;
  cone(rec::kCorrosionAllowance) = c;
  cone(rec::kRequiredWithAllowances) = c;  // no internal pressure: the allowance alone
  cone(rec::kRequiredWithAllowancesAsDesigned) = c;
  cone(rec::kJointEfficiency) = 1.0f;      // E1 = 1 for butt joints in compression (Appendix 1-8)
  cone(rec::kAllowableStress) = stress;
  cone(rec::kMaterial) = material;
  const Real Ds = sb(Setblk::kExternalSmallEndDiameter);
  const Real smallBore = Ds > 0.0f ? Ds - 2.0f * t + 2.0f * inside : 0.0f;
  driverProbe("checkExternalConeJunctions", ProbePoint::kBefore);
  checkExternalConeJunctions(cone, smallBore, alpha,
                             record(extpress::word::kDesignedNet), temperature, sb(Setblk::kExternalDesignPressure),
                             kept.coneJunctions);
  driverProbe("checkExternalConeJunctions", ProbePoint::kAfter);
}

void externalPressureCalculation(Real length) {
  EngineState& st = engine();
  Words<358>& sb = st.setblk;
  Words<600>& cw = st.calcwork;
  Driver12Kept& kept = st.kept<Driver12Kept>();
  if (sb(Setblk::kExternalMaterial) == 0.0f) sb(Setblk::kExternalMaterial) = -1.0f;

  for (int passNo = 1;; ++passNo) {
    Real crownRadius = sb(Setblk::kExternalCrownRadius) - sb(Setblk::kExternalThickness);
    Real knuckleRadius = sb(Setblk::kExternalKnuckleRadius) - sb(Setblk::kExternalThickness);
    I64 component = Component::kShell;
    callOut("K_EPCAL", [&] {
      K_EPCAL(sb(Setblk::kUnitSystem),
              sb(Setblk::kExternalPartType), sb(Setblk::kExternalThickness), sb(Setblk::kExternalOutsideDiameter),
              sb(Setblk::kExternalSmallEndDiameter), sb(Setblk::kExternalLargeEndDiameter), length,
              sb(Setblk::kExternalDesignPressure), sb(Setblk::kExternalDesignTemperature),
              sb(Setblk::kExternalMaterial), sb(Setblk::kExternalInsideCorrosion),
              sb(Setblk::kExternalOutsideCorrosion),
              sb(Setblk::kExternalThicknessLimitCode), sb(Setblk::kExternalConeAngle),
              sb(Setblk::kExternalEllipseRatio), crownRadius, knuckleRadius, sb(Setblk::kExternalEnteredStress),
              sb(Setblk::kExternalYieldStrength), sb(Setblk::kExternalChartCode), sb(Setblk::kExternalSkipFlag),
              component, cw.words(Calcwork::kExtPressFirst, extpress::kRecordWords));
    });
    kept.partCount = 1;
    if (cw(Calcwork::ExtPress::kRingCount) > 0.0f) {
      callOut("K_STFRNG", [] { K_STFRNG(Component::kShell); });
      st.prtrec(Calcwork::Ring::kRingsDesigned) = cw(Calcwork::Ring::kRingsDesigned);
      if (cw(Calcwork::Ring::kRingsDesigned) > 0.0f) kept.partCount = 2;
    }
    const std::size_t limitWord = Calcwork::ExtPress::kThicknessLimitCode;
    if (cw(limitWord) == sb(Setblk::kExternalThicknessLimitCode)) break;
    const Real previous = sb(Setblk::kExternalThicknessLimitCode);
    sb(Setblk::kExternalThicknessLimitCode) = cw(limitWord);
    MSGREG(msg::kThicknessLimitChanged, 0, 0, 0, sb(Setblk::kExternalThicknessLimitCode), previous, 0.0f, 0.0f);
    if (passNo >= kExternalPressurePasses) {
      traceLine("DRIVER12: the external-pressure design still changed its thickness-limit code after " +
                std::to_string(kExternalPressurePasses) + " passes; the last design stands");
      break;
    }
  }

  // The print record takes words 1-300: the component record, the ExtPressRecord, the rings
  // and the Division 2 buckling values (words 217 and 248-291) that its report pages print.
  copyWords(cw, Calcwork::ExtPress::kPrintFirst, st.prtrec, Calcwork::ExtPress::kPrintFirst,
            Calcwork::ExtPress::kPrintWords);
  coneJunctionCheck();
}

void externalPressureReport(std::string_view mode, bool untilEnd) {
  EngineState& st = engine();
  const I64 count = st.kept<Driver12Kept>().partCount;
  const Text<24> title = composePartTitle(st.setblk(Setblk::kExternalPartType) > 1.0f ? kTitleHead : kTitleCylinder);
  auto show = [&] {
    I64 partCounter = 1;
    callOut("K_EPREP", [&] { K_EPREP(mode, 1, partCounter, count, title.view()); });
  };
  if (!untilEnd) {
    show();
    if (st.kept<Driver12Kept>().coneJunctions.checked) {
      driverProbe("K_CJREP", ProbePoint::kBefore);
      K_CJREP(mode, st.kept<Driver12Kept>().coneJunctions);
      driverProbe("K_CJREP", ProbePoint::kAfter);
    }
    return;
  }
  // Shown again until the paging status asks to end.
  for (I64 shown = 1;; ++shown) {
    show();
    if (st.rptblock.status.at(1) == kPagingEndStatus) break;
    if (shown >= kPagingShowLimit) {
      traceLine("DRIVER12: the external-pressure report was shown " + std::to_string(kPagingShowLimit) +
                " times without an end status");
      break;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Configuration 17.

constexpr std::size_t kShellRecord = 0;   // CMPREC words 1-50
constexpr std::size_t kFrontRecord = 50;  // words 51-100
constexpr std::size_t kRearRecord = 100;  // words 101-150
constexpr I64 kTitleFrontHead = 30;
constexpr I64 kTitleShellCourse = 29;
constexpr I64 kTitleRearHead = 31;
constexpr I64 kSaddleParts = 3;
constexpr Real kHeadsOnBothSides = 5.0f;  // arrangement code of the second saddle evaluation

struct Driver17Kept {
  Real frontDepth = 0.0f;
  Real rearDepth = 0.0f;
  std::array<I64, 2> saddleStatus{};  // set by the saddle calculation: above 0, relocated
};

// The bytes of a 50-word part record.
constexpr I64 kRecordBytes = static_cast<I64>(Calcwork::kComponentRecordWords * sizeof(Real));

ComponentRecord loadRecord(std::size_t at) {
  ComponentRecord rec;
  MOVEW(kRecordBytes, engine().cmprec.all(), static_cast<I64>(at * 4), rec.all(), 0);
  return rec;
}
void storeRecord(const ComponentRecord& rec, std::size_t at) {
  MOVEW(kRecordBytes, rec.all(), 0, engine().cmprec.all(), static_cast<I64>(at * 4));
}

// Depth of a head for the saddle analysis, from its record: word 1 the diameter D, words 18
// and 19 the crown radius L and the knuckle radius r of a torispherical head; a is the
// straight flange allowed for. Kind 1 (2:1 ellipsoidal) D/4 + a; kind 2 (torispherical)
// L - sqrt((L - r)^2 - (D/2 - r)^2) + a; kind 3 (hemispherical) D/2. Any other kind, and a
// torispherical record whose radii give no depth, keep the previous depth.
Real headDepth(Real kind, const ComponentRecord& rec, Real previous) {
  const double a = wholePart(engine().jobctl(Jobctl::kFactorUnitSystem)) > 1 ? 50.0 : 2.0;
  const double d = rec(rec::kCorrodedInsideDiameter);
  if (kind == 1.0f) return static_cast<Real>(d / 4.0 + a);
  if (kind == 3.0f) return static_cast<Real>(d / 2.0);
  if (kind == 2.0f) {
    const double l = rec(rec::head::kCrownRadius), r = rec(rec::head::kKnuckleRadius);
    const double root = (l - r) * (l - r) - (d / 2.0 - r) * (d / 2.0 - r);
    if (!(root >= 0.0)) {
      traceLine("DRIVER17: a torispherical head of diameter " + std::to_string(d) + ", crown radius " +
                std::to_string(l) + " and knuckle radius " + std::to_string(r) +
                " has no depth; the previous depth is kept");
      return previous;
    }
    return static_cast<Real>(l - std::sqrt(root) + a);
  }
  return previous;
}

void designShell() {
  EngineState& st = engine();
  Words<358>& sb = st.setblk;
  st.jobctl(Jobctl::kComponentNumber) = static_cast<Real>(Component::kShell);
  Real flag = 0.0f;
  FULLEFF(3, sb(Setblk::kSecondMaterial), sb(Setblk::kFlange2Kind), flag);
  ComponentRecord rec = loadRecord(kShellRecord);
  driverProbe("K_BCYLX", ProbePoint::kBefore);
  K_BCYLX(0, sb(Setblk::kSecondEnteredStress), sb(Setblk::kSecondDesignPressure), sb(Setblk::kSecondDesignTemperature),
          sb(Setblk::kSecondJointCode), sb(Setblk::kSecondCorrosionAllowance), sb(Setblk::kSecondJointEfficiency),
          sb(Setblk::kSecondMaterial), sb(Setblk::kSecondThickness), sb(Setblk::kInsideDiameter),
          sb(Setblk::kOutsideDiameter), 0.0f, 0.0f, sb(Setblk::kTemaClass), sb(Setblk::kConfigCode), 0.0f, 0.0f,
          st.jobctl(Jobctl::kDesignCode), sb(Setblk::kDiv2RadiographyClass), flag, 0.0f, rec);
  storeRecord(rec, kShellRecord);
  driverProbe("K_BCYLX", ProbePoint::kAfter);
}

// One formed head: the front head (component 5) or the rear head (component 6), which takes
// its own stress, allowance, efficiency, material and thickness and the front head's other
// inputs.
void designHead(I64 component, Real kind, std::size_t recordAt) {
  EngineState& st = engine();
  Words<358>& sb = st.setblk;
  const bool rear = component == Component::kRearHead;
  Real flag = 0.0f;
  if (rear) {
    FULLEFF(4, sb(Setblk::kRearEndMaterial), 0.0f, flag);
  } else {
    FULLEFF(1, sb(Setblk::kMainMaterial), sb(Setblk::kFlange1Kind), flag);
  }
  const std::size_t stress = rear ? Setblk::kRearEndEnteredStress : Setblk::kMainEnteredStress;
  const std::size_t corrosion = rear ? Setblk::kRearEndCorrosionAllowance : Setblk::kMainCorrosionAllowance;
  const std::size_t efficiency = rear ? Setblk::kRearEndJointEfficiency : Setblk::kMainJointEfficiency;
  const std::size_t material = rear ? Setblk::kRearEndMaterial : Setblk::kMainMaterial;
  const std::size_t thickness = rear ? Setblk::kRearEndThickness : Setblk::kMainThickness;
  Real headKind = kind;
  Real zero17 = 0.0f, zero19 = 0.0f, zero20 = 0.0f, zero24 = 0.0f;
  ComponentRecord rec = loadRecord(recordAt);
  driverProbe("K_BCOVX", ProbePoint::kBefore);
  K_BCOVX(component, sb(stress), sb(Setblk::kMainDesignPressure), sb(Setblk::kMainDesignTemperature),
          sb(Setblk::kMainJointCode), sb(corrosion), sb(efficiency), sb(material), sb(thickness),
          sb(Setblk::kInsideDiameter), sb(Setblk::kOutsideDiameter), headKind, sb(Setblk::kHeadCrownRadius),
          sb(Setblk::kHeadKnuckleRadius), sb(Setblk::kHeadShapeValue), sb(Setblk::kTemaClass), zero17,
          sb(Setblk::kConfigCode), zero19, zero20, st.jobctl(Jobctl::kDesignCode), sb(Setblk::kDiv2RadiographyClass),
          flag, zero24, rec);
  storeRecord(rec, recordAt);
  keepHeadWords(recordAt);
  driverProbe("K_BCOVX", ProbePoint::kAfter);
}

// The second evaluation of the saddles (K_ZICALT) gathers its inputs from the component master
// array and the part input records. The driver writes them from the job: the shell and heads as
// designed, the shell length, saddle width and contact angle entered, the shell's modulus from
// its material, and what the saddle calculation left (loads, distances, wear plate, ring
// section). The front and rear heads stand on sides 1 and 2 (arrangement code 5, set for the
// call only). The detail record of both evaluations is then saved for the report.
void secondSaddleEvaluation(const ComponentRecord& shell, const ComponentRecord& front, const ComponentRecord& rear) {
  EngineState& st = engine();
  Words<358>& sb = st.setblk;
  const Driver17Kept& kept = st.kept<Driver17Kept>();
  // A saddle calculation that refused its inputs carried no weight; it has said why.
  if (!(st.calcwork(Sadrec::kTotalWeight) > 0.0f)) return;
  st.jobctl(Jobctl::kComponentNumber) = static_cast<Real>(Component::kSaddle1);
  Real temperature = st.inpval(Inpval::kDesignTemperature);
  const Real material = shell(rec::kMaterial);
  PROP(PropertyCode::kModulus, material, temperature, shell(rec::kThickness), 0.0f);
  const double modulus = static_cast<double>(st.matprop.value(Matprop::kValue)) * 1.0e6;
  if (!(modulus > 0.0) || !std::isfinite(modulus)) {
    MSGREG(msg::kSaddleSecondNoModulus, 0, 0, 0, material, 0.0f, 0.0f, 0.0f);
    return;
  }

  auto ct = [&](I64 component, I64 column) -> Real& { return st.cmptab(component, column); };
  ct(Component::kShellSide, Cmptab::kSideDesignPressure) = st.inpval(Inpval::kDesignPressure);
  ct(Component::kShellSide, Cmptab::kSideDesignTemperature) = st.inpval(Inpval::kDesignTemperature);
  ct(Component::kShell, Cmptab::kMaterial) = material;
  ct(Component::kShell, Cmptab::kShellLength) = sb(Setblk::kSaddleVesselLength);
  Words<ShellInput::kWords>& shellIn = shellInputRecord(1);
  shellIn(ShellInput::kCorrosionAllowance) = shell(rec::kCorrosionAllowance);
  shellIn(ShellInput::kAllowableStress) = shell(rec::kAllowableStress);
  shellIn(ShellInput::kModulus) = static_cast<Real>(modulus);
  const ComponentRecord* heads[2] = {&front, &rear};
  const Real depths[2] = {kept.frontDepth, kept.rearDepth};
  for (std::size_t side = 0; side < 2; ++side) {
    const ComponentRecord& h = *heads[side];
    const I64 c = side == 0 ? Component::kFrontHead : Component::kRearHead;
    const bool designed = h(rec::kMaterial) > 0.0f;
    ct(c, Cmptab::kHeadDepth) = designed ? depths[side] : 0.0f;
    ct(c, Cmptab::kPartType) = designed ? h(rec::kPartType) : 0.0f;
    ct(c, Cmptab::kThickness) = designed ? h(rec::kThickness) : 0.0f;
    Words<HeadInput::kWords>& headIn = headInputRecord(side + 1);
    headIn(HeadInput::kCorrosionAllowance) = designed ? h(rec::kCorrosionAllowance) : 0.0f;
    headIn(HeadInput::kAllowableStress) = designed ? h(rec::kAllowableStress) : 0.0f;
    if (designed && !(headIn(HeadInput::kInsideDiameter) > 0.0f))
      headIn(HeadInput::kInsideDiameter) = h(rec::kCorrodedInsideDiameter) - 2.0f * h(rec::kCorrosionAllowance);
  }
  ct(Component::kSaddle1, Cmptab::kSaddlePosition) = ct(Component::kSaddle1, Cmptab::kSaddleDistance);
  ct(Component::kSaddleDimensions, Cmptab::kSaddleWidthEntry) = sb(Setblk::kSaddleWidth);
  ct(Component::kSaddleFrontAngleEntry, Cmptab::kSaddleContactAngleEntry) = sb(Setblk::kSaddleContactAngle);
  if (!(ct(Component::kShellStressFactorEntry, Cmptab::kShellStressFactor) > 0.0f))
    ct(Component::kShellStressFactorEntry, Cmptab::kShellStressFactor) = 1.0f;

  Real& arrangement = ct(Component::kTubeSide, Cmptab::kLayoutCode);
  const Real layout = arrangement;
  arrangement = kHeadsOnBothSides;
  driverProbe("K_ZICALT", ProbePoint::kBefore);
  K_ZICALT();
  driverProbe("K_ZICALT", ProbePoint::kAfter);
  arrangement = layout;
  if (!zaltInput().evaluated) {
    st.jobctl(Jobctl::kComponentNumber) = static_cast<Real>(Component::kSaddle1);
    MSGREG(msg::kSaddleSecondRefused, 0, 0, 0, shell(rec::kThickness) - shell(rec::kCorrosionAllowance),
           shell(rec::kAllowableStress), 0.0f, 0.0f);
    return;
  }
  writeSaddleDetailRecord();
}

void saddleCalculation() {
  EngineState& st = engine();
  Words<358>& sb = st.setblk;
  Driver17Kept& kept = st.kept<Driver17Kept>();

  const Real frontKind = sb(Setblk::kFrontHeadCode) + 1.0f;
  const Real rearKind = sb(Setblk::kRearHeadCode) + 1.0f;
  designShell();
  st.jobctl(Jobctl::kComponentNumber) = static_cast<Real>(Component::kFrontHead);
  if (frontKind == 2.0f || frontKind == 3.0f) designHead(Component::kFrontHead, frontKind, kFrontRecord);
  st.jobctl(Jobctl::kComponentNumber) = static_cast<Real>(Component::kRearHead);
  if (rearKind == 2.0f || rearKind == 3.0f) designHead(Component::kRearHead, rearKind, kRearRecord);

  ComponentRecord shell = loadRecord(kShellRecord);
  ComponentRecord front = loadRecord(kFrontRecord);
  ComponentRecord rear = loadRecord(kRearRecord);
  kept.frontDepth = headDepth(sb(Setblk::kFrontHeadCode), front, kept.frontDepth);
  kept.rearDepth = headDepth(sb(Setblk::kRearHeadCode), rear, kept.rearDepth);

  // The saddle loads default to half the total load each; the saddle width to 6 in or 150 mm.
  Real load1 = sb(Setblk::kSaddle1Load) > 0.0f ? sb(Setblk::kSaddle1Load) : sb(Setblk::kSaddleTotalLoad) / 2.0f;
  Real load2 = sb(Setblk::kSaddle2Load) > 0.0f ? sb(Setblk::kSaddle2Load) : sb(Setblk::kSaddleTotalLoad) / 2.0f;
  if (!(sb(Setblk::kSaddleWidth) > 0.0f)) {
    sb(Setblk::kSaddleWidth) = wholePart(st.jobctl(Jobctl::kFactorUnitSystem)) > 1 ? 150.0f : 6.0f;
  }

  const Real additionalWeight = 0.0f;
  std::array<I64, 2>& status = saddleStatusWords();
  status = {};
  driverProbe("K_ZICCAL", ProbePoint::kBefore);
  K_ZICCAL(shell, front, rear, sb(Setblk::kSecondDesignPressure), sb(Setblk::kSecondDesignTemperature),
           sb(Setblk::kSaddleVesselLength), sb(Setblk::kSaddleContactAngle), sb(Setblk::kSaddleWidth),
           sb(Setblk::kWearPlateThickness), sb(Setblk::kSaddle1Position), sb(Setblk::kSaddle2Position), load1, load2,
           additionalWeight, sb(Setblk::kShellYieldStrength),
           sb(Setblk::kSecondEnteredStress), kept.frontDepth, kept.rearDepth, sb(Setblk::kFrontHeadCode),
           sb(Setblk::kRearHeadCode), status);
  storeRecord(shell, kShellRecord);
  storeRecord(front, kFrontRecord);
  storeRecord(rear, kRearRecord);
  driverProbe("K_ZICCAL", ProbePoint::kAfter);
  for (std::size_t i = 0; i < status.size(); ++i) {
    if (status[i] > 0) MSGREG(msg::kSaddleRelocated, 0, 0, 0, static_cast<Real>(i + 1), 0.0f, 0.0f, 0.0f);
  }
  secondSaddleEvaluation(shell, front, rear);
}

// Part 1 the front head, 2 the shell, 3 the rear head, each under its own component number
// (which gives the report the part's side): printed only when the record holds a material.
void saddlePart(std::string_view mode, I64 part) {
  static constexpr std::size_t kRecords[] = {kFrontRecord, kShellRecord, kRearRecord};
  static constexpr I64 kTitles[] = {kTitleFrontHead, kTitleShellCourse, kTitleRearHead};
  static constexpr Component::Number kComponents[] = {Component::kFrontHead, Component::kShell, Component::kRearHead};
  if (part < 1 || part > kSaddleParts) return;
  EngineState& st = engine();
  const std::size_t at = kRecords[part - 1];
  if (!(st.cmprec(at + rec::kMaterial) > 0.0f)) return;
  copyWords(st.cmprec, at + 1, st.prtrec, Calcwork::kComponentRecordFirst, Calcwork::kComponentRecordWords);
  headWordsToPrint(at);
  const Text<24> title = composePartTitle(kTitles[part - 1]);
  callOut("K_IPREP", [&] { K_IPREP(mode, kComponents[part - 1], part, kSaddleParts, title.view()); });
}

void saddleReport(std::string_view mode) {
  EngineState& st = engine();
  copyWords(st.calcwork, Calcwork::kResultFirst, st.prtrec, Calcwork::kResultFirst, Calcwork::kResultWords);
  callOut("K_ZICREP", [&] { K_ZICREP(mode); });
}

}  // namespace

std::array<I64, 2>& saddleStatusWords() { return engine().kept<Driver17Kept>().saddleStatus; }

void DRIVER1011(I64 pass) {
  const bool nozzleLoads = wholePart(engine().setblk(Setblk::kConfigCode)) == 11;
  switch (passSelector(pass)) {
    case kFirstReportPartPass:
      if (nozzleLoads) {
        nozzleLoadReport(kPagingMode);
      } else {
        localLoadReport(kPagingMode, true, false);
      }
      break;
    case kPagingPass:
      if (!nozzleLoads) localLoadReport(kPagingMode, false, true);
      break;
    case kFullReportPass:
      if (nozzleLoads) {
        nozzleLoadReport(kFullReportMode);
      } else {
        localLoadReport(kFullReportMode, true, true);
      }
      break;
    default:
      if (nozzleLoads) {
        nozzleLoadCalculation();
      } else {
        localLoadCalculation();
      }
      break;
  }
}

void DRIVER12(I64 pass) {
  const Real length = externalPressureInputs();
  switch (passSelector(pass)) {
    case kFirstReportPartPass:
      externalPressureReport(kPagingMode, true);
      break;
    case kPagingPass:
      break;
    case kFullReportPass:
      externalPressureReport(kFullReportMode, false);
      break;
    default:
      externalPressureCalculation(length);
      break;
  }
}

void DRIVER17(I64 pass) {
  switch (passSelector(pass)) {
    case kFirstReportPartPass:
      saddleReport(kPagingMode);
      break;
    case kPagingPass:
      pagingLoop(kSaddleParts, PagingEnd::kRepeatLast, [](I64 part) { saddlePart(kPagingMode, part); });
      break;
    case kFullReportPass:
      saddleReport(kFullReportMode);
      for (I64 part = 1; part <= kSaddleParts; ++part) saddlePart(kFullReportMode, part);
      break;
    default:
      saddleCalculation();
      break;
  }
}

}  // namespace durno
