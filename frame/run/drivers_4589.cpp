// The drivers of configuration codes 4 (a tube bundle with its front and rear ends), 5 and 9
// (an inside floating head) and 8 (a nozzle in a shell or head). Each runs its parts in a
// fixed order in the calculation pass and reports them in the full report pass; passes 2 and
// 3 are the paging passes of the paging front end ("PFU"), which no run of the engine makes.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "extpressure/cone_junction_checks.hpp"
#include "extpressure/ext_pressure.hpp"
#include "flangereport/flange_report.hpp"
#include "floatinghead/floating_head.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/calcwork.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/floating_head_block.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/matprop.hpp"
#include "frame/layout/setblk.hpp"
#include "frame/layout/tube_bundle_block.hpp"
#include "frame/run/driver_paging.hpp"
#include "frame/run/driver_support.hpp"
#include "frame/run/drivers.hpp"
#include "frame/trace.hpp"
#include "frame/units.hpp"
#include "materials/prop.hpp"
#include "materials/radiography.hpp"
#include "nozzlereport/nozzle_report.hpp"
#include "nozzles/nozzle_input_checks.hpp"
#include "nozzles/nozzle_results.hpp"
#include "nozzles/reinforcement.hpp"
#include "report/message_catalogue.hpp"
#include "report/messages.hpp"
#include "report/page_heading.hpp"
#include "shells/component_record.hpp"
#include "shells/ip_report.hpp"
#include "shells/part_design_common.hpp"
#include "shells/shell_design.hpp"

namespace durno {

namespace {


// Part kinds of the shell and head parts.
constexpr I64 kCylinder = 1;
constexpr I64 kEllipsoidalHead = 2;
constexpr I64 kTorisphericalHead = 3;
constexpr I64 kGivenShell = 4;  // configuration 8: a shell that is given, not designed

bool isHead(I64 kind) { return kind == kEllipsoidalHead || kind == kTorisphericalHead; }

// The SETBLK words of a shell or head part's own inputs (arguments 2-9 of the shell and head
// designs): entered stress, design pressure, design temperature, joint code, corrosion
// allowance, joint efficiency, material, thickness.
struct PartWords {
  std::size_t stress, pressure, temperature, joint, corrosion, efficiency, material, thickness;
};
constexpr PartWords kComponent2Words = {.stress = Setblk::kMainEnteredStress,
                                        .pressure = Setblk::kMainDesignPressure,
                                        .temperature = Setblk::kMainDesignTemperature,
                                        .joint = Setblk::kMainJointCode,
                                        .corrosion = Setblk::kMainCorrosionAllowance,
                                        .efficiency = Setblk::kMainJointEfficiency,
                                        .material = Setblk::kMainMaterial,
                                        .thickness = Setblk::kMainThickness};
constexpr PartWords kComponent1Words = {.stress = Setblk::kSecondEnteredStress,
                                        .pressure = Setblk::kSecondDesignPressure,
                                        .temperature = Setblk::kSecondDesignTemperature,
                                        .joint = Setblk::kSecondJointCode,
                                        .corrosion = Setblk::kSecondCorrosionAllowance,
                                        .efficiency = Setblk::kSecondJointEfficiency,
                                        .material = Setblk::kSecondMaterial,
                                        .thickness = Setblk::kSecondThickness};
// Code 4, components 3 and 6.
constexpr PartWords kRearEndWords = {.stress = Setblk::kRearEndEnteredStress,
                                     .pressure = Setblk::kMainDesignPressure,
                                     .temperature = Setblk::kMainDesignTemperature,
                                     .joint = Setblk::kMainJointCode,
                                     .corrosion = Setblk::kRearEndCorrosionAllowance,
                                     .efficiency = Setblk::kRearEndJointEfficiency,
                                     .material = Setblk::kRearEndMaterial,
                                     .thickness = Setblk::kRearEndThickness};
// Codes 5 and 9, component 4.
constexpr PartWords kRearShellWords = {.stress = Setblk::kRearShellEnteredStress,
                                       .pressure = Setblk::kSecondDesignPressure,
                                       .temperature = Setblk::kSecondDesignTemperature,
                                       .joint = Setblk::kSecondJointCode,
                                       .corrosion = Setblk::kSecondCorrosionAllowance,
                                       .efficiency = Setblk::kRearJointEfficiency,
                                       .material = Setblk::kRearShellMaterial,
                                       .thickness = Setblk::kRearShellThickness};
// Codes 5 and 9, component 7.
constexpr PartWords kRearHeadWords = {.stress = Setblk::kRearHeadEnteredStress,
                                      .pressure = Setblk::kSecondDesignPressure,
                                      .temperature = Setblk::kSecondDesignTemperature,
                                      .joint = Setblk::kSecondJointCode,
                                      .corrosion = Setblk::kSecondCorrosionAllowance,
                                      .efficiency = Setblk::kRearJointEfficiency,
                                      .material = Setblk::kRearHeadMaterial,
                                      .thickness = Setblk::kRearHeadThickness};
// Code 8, the nozzle neck.
constexpr PartWords kNozzleWords = {.stress = Setblk::kNozzleEnteredStress,
                                    .pressure = Setblk::kMainDesignPressure,
                                    .temperature = Setblk::kMainDesignTemperature,
                                    .joint = Setblk::kMainJointCode,
                                    .corrosion = Setblk::kMainCorrosionAllowance,
                                    .efficiency = Setblk::kOpeningJointEfficiency,
                                    .material = Setblk::kNozzleMaterial,
                                    .thickness = Setblk::kNozzleThickness};

// What the shell and head designs take besides a part's own words.
struct DesignArguments {
  Real* insideDiameter;    // argument 10
  Real* outsideDiameter;   // argument 11
  Real neckValue = 0.0f;   // argument 12 of the cylinder design
  Real* designCode;        // argument 18 of the cylinder design, 21 of the head design
  Real* radiography;       // argument 19 of the cylinder design, 22 of the head design
  Real* fullEfficiency;    // argument 20 / 23
};

// The cylinder design of one part, with component number 0 (the driver has set JOBCTL word
// 10 itself), into the given record, with the external-pressure thicknesses it exchanges.
void designCylinder(const PartWords& w, const DesignArguments& a, ComponentRecord& record,
                    PartExternal* external = nullptr) {
  Words<358>& sb = engine().setblk;
  Real otherLoadings = 0.0f, ambient = 0.0f, minimum = 0.0f, extra = 0.0f;
  driverOutputProbe("K_BCYLX", ProbePoint::kBefore, {record.all()});
  K_BCYLX(0, sb(w.stress), sb(w.pressure), sb(w.temperature), sb(w.joint), sb(w.corrosion), sb(w.efficiency),
          sb(w.material), sb(w.thickness), *a.insideDiameter, *a.outsideDiameter, a.neckValue, otherLoadings,
          sb(Setblk::kTemaClass), sb(Setblk::kConfigCode), ambient, minimum, *a.designCode, *a.radiography,
          *a.fullEfficiency, extra, record, external);
  driverOutputProbe("K_BCYLX", ProbePoint::kAfter, {record.all()});
}

// The head design of one part of the given kind, with component number 0, into the record;
// the head's three dimensions (crown radius, knuckle radius, shape value) lie in the SETBLK
// words from the given first one on.
void designHead(const PartWords& w, I64 kind, std::size_t dimensions, const DesignArguments& a,
                ComponentRecord& record, PartExternal* external = nullptr) {
  Words<358>& sb = engine().setblk;
  Real headKind = static_cast<Real>(kind);
  Real arg17 = 0.0f, arg19 = 0.0f, arg20 = 0.0f, arg24 = 0.0f;
  driverOutputProbe("K_BCOVX", ProbePoint::kBefore, {record.all()});
  K_BCOVX(0, sb(w.stress), sb(w.pressure), sb(w.temperature), sb(w.joint), sb(w.corrosion), sb(w.efficiency),
          sb(w.material), sb(w.thickness), *a.insideDiameter, *a.outsideDiameter, headKind, sb(dimensions),
          sb(dimensions + 1), sb(dimensions + 2), sb(Setblk::kTemaClass), arg17, sb(Setblk::kConfigCode), arg19, arg20,
          *a.designCode, *a.radiography, *a.fullEfficiency, arg24, record, external);
  driverOutputProbe("K_BCOVX", ProbePoint::kAfter, {record.all()});
}

// The inputs of a part designed on the shell's diameters with the job's design code (JOBCTL)
// and the radiography class of design code 2 (SETBLK).
DesignArguments shellArguments(Real& fullEfficiency) {
  EngineState& st = engine();
  return DesignArguments{&st.setblk(Setblk::kInsideDiameter), &st.setblk(Setblk::kOutsideDiameter), 0.0f,
                         &st.jobctl(Jobctl::kDesignCode), &st.setblk(Setblk::kDiv2RadiographyClass), &fullEfficiency};
}

// Component 1, the shell, as in every exchanger driver: FULLEFF for part code 3, then the
// cylinder design on its own words into the record.
void designComponent1(ComponentRecord& record) {
  EngineState& st = engine();
  Words<358>& sb = st.setblk;
  st.jobctl(Jobctl::kComponentNumber) = static_cast<Real>(Component::kShell);
  Real flag = 0.0f;
  FULLEFF(3, sb(Setblk::kSecondMaterial), sb(Setblk::kFlange2Kind), flag);
  designCylinder(kComponent1Words, shellArguments(flag), record);
}

void copyRecord(std::span<const Real> from, std::span<Real> to) {
  std::copy_n(from.begin(), std::min(from.size(), to.size()), to.begin());
}

// Brings a 50-word part record into PRTREC words 1-50.
void recordToPrint(std::span<const Real> record) {
  copyRecord(record.first(Calcwork::kComponentRecordWords),
             engine().prtrec.words(Calcwork::kComponentRecordFirst, Calcwork::kComponentRecordWords));
}

// The part's own component number goes to the report, which takes the part's side (its side
// pressures and radiography designation) from it.
void printInternalPressure(std::string_view mode, Component::Number component, I64 part, I64 count,
                           const Text<24>& title) {
  driverProbe("K_IPREP", ProbePoint::kBefore);
  K_IPREP(mode, component, part, count, title.view());
  driverProbe("K_IPREP", ProbePoint::kAfter);
}

void printExternalPressure(std::string_view mode, I64 part, I64 count, const Text<24>& title) {
  driverProbe("K_EPREP", ProbePoint::kBefore);
  K_EPREP(mode, 0, part, count, title.view());
  driverProbe("K_EPREP", ProbePoint::kAfter);
}

void takeSnapshots(FlangeSnapshots& snap) {
  const Words<600>& cw = engine().calcwork;
  copyRecord(cw.words(Calcwork::FlangePair::kPiece1First, snap.piece1.size()), snap.piece1.all());
  copyRecord(cw.words(Calcwork::FlangePair::kPiece2First, snap.piece2.size()), snap.piece2.all());
  copyRecord(cw.words(Calcwork::FlangePair::kPiece3First, snap.piece3.size()), snap.piece3.all());
  copyRecord(cw.words(Calcwork::FlangePair::kPiece4First, snap.piece4.size()), snap.piece4.all());
}

// =============================================================================================
// Configuration code 4: a tube bundle with its front and rear ends.
// =============================================================================================

namespace code4 {

// The three part records in CMPREC (word offsets: word k of a record at offset + k).
namespace block = TubeBundleBlock;
constexpr std::size_t kRecordWords = ComponentRecord::size();
static_assert(kRecordWords == block::kRecordWords);

constexpr I64 kTitleFront = 30;
constexpr I64 kTitleComponent1 = 29;
constexpr I64 kTitleRear = 31;
constexpr I64 kParts = 3;


// End-code tables: codes 1-22 and 25-39 give a cylinder, 23 an ellipsoidal head, 24 a
// torispherical head. Codes from 40 on are constructions without a shell or head part of
// their own (the front table gives 0 there; the rear table's further values select no part
// either, so they are held here as 0).
constexpr I64 kLastPartCode = 39;
I64 endKind(I64 code) {
  if (code == 23) return kEllipsoidalHead;
  if (code == 24) return kTorisphericalHead;
  if (code >= 1 && code <= kLastPartCode) return kCylinder;
  return 0;
}

struct Kept {
  I64 frontKind = 0;
  I64 rearKind = 0;
};

ComponentRecord loadRecord(std::size_t at) {
  ComponentRecord rec;
  copyRecord(engine().cmprec.words(at + 1, kRecordWords), rec.all());
  return rec;
}
void storeRecord(const ComponentRecord& rec, std::size_t at) {
  copyRecord(rec.all(), engine().cmprec.words(at + 1, kRecordWords));
}

// Designs a part into the CMPREC record at the given offset.
template <class Design>
void designInto(std::size_t at, Design design) {
  ComponentRecord rec = loadRecord(at);
  design(rec);
  storeRecord(rec, at);
}

void calculation() {
  EngineState& st = engine();
  Words<358>& sb = st.setblk;
  Words<604>& jc = st.jobctl;
  Words<600>& cw = st.calcwork;
  Kept& kept = st.kept<Kept>();

  // A code below 1 keeps the kind held from before.
  const I64 frontCode = integerPart(sb(Setblk::kFrontEndCode));
  const I64 rearCode = integerPart(sb(Setblk::kRearEndCode));
  if (frontCode >= 1) kept.frontKind = endKind(frontCode);
  if (rearCode >= 1) kept.rearKind = endKind(rearCode);

  if (kept.frontKind == kCylinder) {
    jc(Jobctl::kComponentNumber) = static_cast<Real>(Component::kChannel);
    Real flag = 0.0f;
    FULLEFF(2, sb(Setblk::kMainMaterial), sb(Setblk::kFlange1Kind), flag);
    designInto(block::kFrontRecord,
               [&](ComponentRecord& rec) { designCylinder(kComponent2Words, shellArguments(flag), rec); });
  }
  designInto(block::kShellRecord, [](ComponentRecord& rec) { designComponent1(rec); });
  if (isHead(kept.frontKind)) {
    jc(Jobctl::kComponentNumber) = static_cast<Real>(Component::kFrontHead);
    Real flag = 0.0f;
    FULLEFF(1, sb(Setblk::kMainMaterial), sb(Setblk::kFlange1Kind), flag);
    designInto(block::kFrontRecord, [&](ComponentRecord& rec) {
      designHead(kComponent2Words, kept.frontKind, Setblk::kHeadCrownRadius, shellArguments(flag), rec);
    });
    keepHeadWords(block::kFrontRecord);
  }
  if (isHead(kept.rearKind)) {
    jc(Jobctl::kComponentNumber) = static_cast<Real>(Component::kRearHead);
    Real flag = 0.0f;
    FULLEFF(4, sb(Setblk::kRearEndMaterial), 0.0f, flag);
    designInto(block::kRearRecord, [&](ComponentRecord& rec) {
      designHead(kRearEndWords, kept.rearKind, Setblk::kHeadCrownRadius, shellArguments(flag), rec);
    });
    keepHeadWords(block::kRearRecord);
  } else if (kept.rearKind == kCylinder) {
    jc(Jobctl::kComponentNumber) = static_cast<Real>(Component::kRearChannel);
    Real flag = 0.0f;
    FULLEFF(5, sb(Setblk::kRearEndMaterial), 0.0f, flag);
    designInto(block::kRearRecord,
               [&](ComponentRecord& rec) { designCylinder(kRearEndWords, shellArguments(flag), rec); });
  }

  // The tube-bundle layout defaults from the shell and the ends.
  Words<512>& cr = st.cmprec;
  Real shellThickness = cr(block::kShellRecord + rec::kThickness);
  Real endThickness = std::max(cr(block::kFrontRecord + rec::kThickness), cr(block::kRearRecord + rec::kThickness));
  Real shellDiameter = cr(block::kShellRecord + rec::kOutsideDiameter);
  Real frontDiameter = cr(block::kFrontRecord + rec::kOutsideDiameter);
  Real ringLimit = 0.0f, span = 0.0f, unused50 = 0.0f;
  driverProbe("STEM", ProbePoint::kBefore);
  STEM(shellThickness, endThickness, shellDiameter, frontDiameter, ringLimit, sb(Setblk::kConfigCode),
       sb(Setblk::kRearEndCode), sb(Setblk::kBundleRingValue), sb(Setblk::kMainDesignPressure),
       sb(Setblk::kMainDesignTemperature), sb(Setblk::kMainJointCode), sb(Setblk::kMainCorrosionAllowance),
       sb(Setblk::kSecondDesignPressure), sb(Setblk::kSecondDesignTemperature), sb(Setblk::kSecondJointCode),
       sb(Setblk::kSecondCorrosionAllowance), sb(Setblk::kTemaClass), sb(Setblk::kBundleClearanceSwitch),
       sb(Setblk::kBundleHeadThickness), sb(Setblk::kBundleBoltSize), sb(Setblk::kEnteredBundleDiameter), span,
       cw.words(Calcwork::Bundle::kResultsFirst, Calcwork::Bundle::kResultsWords), unused50, jc(Jobctl::kDesignCode),
       sb(Setblk::kDiv2RadiographyClass));
  driverProbe("STEM", ProbePoint::kAfter);

  // An entered bundle diameter above the largest the ends allow is warned of, and taken.
  if (sb(Setblk::kEnteredBundleDiameter) > cw(Calcwork::Bundle::kBundleDiameter)) {
    MSGREG(msg::kBundleDiameter, 0, 0, 0, cw(Calcwork::Bundle::kBundleDiameter), 0.0f, 0.0f, 0.0f);
  }
  if (sb(Setblk::kEnteredBundleDiameter) > 0.0f) {
    cw(Calcwork::Bundle::kBundleDiameter) = sb(Setblk::kEnteredBundleDiameter);
  }
}

void bundleReport(std::string_view mode) {
  const Words<600>& cw = engine().calcwork;
  driverProbe("K_STEMRP", ProbePoint::kBefore);
  namespace bundle = Calcwork::Bundle;
  K_STEMRP(mode, cw(bundle::kShellInsideDiameter), cw(bundle::kSecondInsideDiameter), cw(bundle::kBaffleClearance),
           cw(bundle::kQuarterInch), cw(bundle::kClearance), cw(bundle::kRadialClearance),
           cw(bundle::kRearEndAllowance), cw(bundle::kShellSideLimit), cw(bundle::kRearEndLimit),
           cw(bundle::kSecondCylinderLimit), cw(bundle::kBundleDiameter));
  driverProbe("K_STEMRP", ProbePoint::kAfter);
}

// Part 1 the front end, 2 component 1, 3 the rear end.
void showPart(I64 part, std::string_view mode) {
  static constexpr std::array<std::size_t, 3> kRecords = {block::kFrontRecord, block::kShellRecord, block::kRearRecord};
  static constexpr std::array<I64, 3> kTitles = {kTitleFront, kTitleComponent1, kTitleRear};
  if (part < 1 || part > kParts) return;
  const auto k = static_cast<std::size_t>(part - 1);
  recordToPrint(engine().cmprec.words(kRecords[k] + 1, kRecordWords));
  headWordsToPrint(kRecords[k]);
  const Text<24> title = composePartTitle(kTitles[k]);
  const Kept& kept = engine().kept<Kept>();
  const std::array<Component::Number, 3> components = {
      kept.frontKind == kCylinder ? Component::kChannel : Component::kFrontHead, Component::kShell,
      kept.rearKind == kCylinder ? Component::kRearChannel : Component::kRearHead};
  printInternalPressure(mode, components[k], part, kParts, title);
}

void fullReport() {
  driverProbe("K_PAGEHD", ProbePoint::kBefore);
  K_PAGEHD(1, -2);
  driverProbe("K_PAGEHD", ProbePoint::kAfter);
  bundleReport(kFullReportMode);
  for (I64 part = 1; part <= kParts; ++part) showPart(part, kFullReportMode);
}

}  // namespace code4

// =============================================================================================
// Configuration codes 5 and 9: an inside floating head.
// =============================================================================================

namespace code59 {

constexpr I64 kTitleFlange = 35;          // part title
constexpr I64 kTitleComponent1 = 1;       // component titles
constexpr I64 kTitleRearShell = 4;
constexpr I64 kTitleCover = 6;
constexpr I64 kTitleRearHead = 7;

constexpr Real kClearanceCheck = 0.25f;   // in: least diametral room around the floating head
constexpr Real kDefaultClearance = 1.24f; // in: shell inside diameter over the floating head
constexpr Real kAngleType3 = 30.0f;       // deg: backing-ring angle of type code 3
constexpr Real kAngleType4 = 45.0f;       // deg: and of type code 4

namespace fhblock = FloatingHeadBlock;

// The floating-head input block in CMPREC: the words filled from SETBLK words.
struct RecordWord {
  std::size_t word, setblk;
};
constexpr std::array<RecordWord, 51> kRecordFromSetblk = {{
    {fhblock::kShellSidePressure, Setblk::kSecondDesignPressure},
    {fhblock::kTubeSidePressure, Setblk::kMainDesignPressure},
    {fhblock::kTemperature1, Setblk::kSecondDesignTemperature},
    {fhblock::kTemperature2, Setblk::kMainDesignTemperature},
    {fhblock::kGasketSeatingStress, Setblk::kFloatingHeadGasketSeatingStress},
    {fhblock::kGasketFactor, Setblk::kFloatingHeadGasketFactor},
    {fhblock::kBoltMaterial, Setblk::kFloatingHeadBoltMaterial},
    {fhblock::kFlangeMaterial, Setblk::kFloatingHeadFlangeMaterial},
    {fhblock::kRingMaterial, Setblk::kBackingRingMaterial},
    {fhblock::kGasketCode, Setblk::kFloatingHeadGasketMaterial},
    {fhblock::kTemaClass, Setblk::kTemaClass},
    {fhblock::kTubePasses, Setblk::kTubePasses},
    {fhblock::kFlangeStress, Setblk::kFloatingHeadFlangeEnteredStress},
    {fhblock::kFlangeStressAmbient, Setblk::kFloatingHeadFlangeEnteredStressAmbient},
    {fhblock::kRingStress, Setblk::kBackingRingEnteredStress},
    {fhblock::kRingStressAmbient, Setblk::kBackingRingEnteredStressAmbient},
    {fhblock::kBoltStress, Setblk::kFloatingHeadBoltEnteredStress},
    {fhblock::kBoltStressAmbient, Setblk::kFloatingHeadBoltEnteredStressAmbient},
    {fhblock::kFloatingHeadType, Setblk::kFloatingHeadType},
    {fhblock::kRibLength, Setblk::kFloatingHeadPartitionRib},
    {fhblock::kSeatingWidth, Setblk::kFloatingHeadGasketEffectiveWidth},
    {fhblock::kFlangeOutsideDiameter, Setblk::kFloatingHeadFlangeOutsideDiameter},
    {fhblock::kBoltCircle, Setblk::kFloatingHeadBoltCircleDiameter},
    {fhblock::kBoltCount, Setblk::kFloatingHeadBoltCount},
    {fhblock::kBoltDiameter, Setblk::kFloatingHeadBoltDiameter},
    {fhblock::kGasketOutsideDiameter, Setblk::kFloatingHeadGasketOutsideDiameter},
    {fhblock::kGasketWidth, Setblk::kFloatingHeadGasketWidth},
    {fhblock::kConfigCode, Setblk::kConfigCode},
    {fhblock::kRingKind, Setblk::kBackingRingKind},
    {fhblock::kCrownPercent, Setblk::kFloatingCoverDishRadius},
    {fhblock::kCoverMaterial, Setblk::kFloatingCoverMaterial},
    {fhblock::kCoverStress, Setblk::kFloatingCoverEnteredStress},
    {fhblock::kShellSideAllowance, Setblk::kSecondCorrosionAllowance},
    {fhblock::kTubeSideAllowance, Setblk::kMainCorrosionAllowance},
    {fhblock::kCoverDimension1, Setblk::kFloatingCoverCrownRadius},
    {fhblock::kCoverDimension2, Setblk::kFloatingCoverKnuckleRadius},
    {fhblock::kCoverDimension3, Setblk::kFloatingCoverShapeValue},
    {fhblock::kRadiography1, Setblk::kSecondJointCode},
    {fhblock::kRadiography2, Setblk::kMainJointCode},
    {fhblock::kCoverThickness, Setblk::kFloatingCoverThickness},
    {fhblock::kTubesheetClearance, Setblk::kFloatingTubesheetClearance},
    {fhblock::kWeldKind, Setblk::kFloatingCoverWeldKind},
    {fhblock::kDishOffset, Setblk::kFloatingCoverDishOffset},
    {fhblock::kFlangeInsideDiameter, Setblk::kFloatingHeadFlangeInsideDiameter},
    {fhblock::kSecondCoverAllowance, Setblk::kFloatingCoverSecondAllowance},
    {fhblock::kGasketThickness, Setblk::kGasketThickness},
    {fhblock::kFacingColumn, Setblk::kGasketFacingColumn},
    {fhblock::kFacingSketch, Setblk::kGasketFacingSketch},
    {fhblock::kFaceWidth, Setblk::kGasketFaceWidth},
    {fhblock::kPreferredBoltSize, Setblk::kMinimumBoltDiameter},
    {fhblock::kCoverCategory, Setblk::kDiv2RadiographyClass},
}};

struct Kept {
  ComponentRecord component1, component4, component7, cover;
  ExtPressRecord coverExternalPressure;
  Words<Calcwork::kResultWords> calcworkCopy;
  FlangeSnapshots snapshots;
  Real floatingHeadDiameter = 0.0f;
  // The UG-16 minimum of each cylinder as its own design left it (CALCWORK holds only the
  // last part's): component 1 and the rear shell, component 4.
  Real ug16Component1 = 0.0f, ug16Component4 = 0.0f;
  // Whether the rear shell and the rear head were designed (their material or stress given):
  // the full report prints no page for a part not designed, whose record would print as a
  // design of zeros.
  bool rearShellDesigned = false, rearHeadDesigned = false;
  ConeJunctionOutcome coneJunctions;  // the junctions of a cone shell cover (component 7)
};

constexpr I64 kConeCover = 6;  // the head kind of a cone

// The floating-head cover's type code and ring angle for the floating-head design.
void setCoverTypeAndAngle() {
  EngineState& st = engine();
  FloatingHeadCoverRecord& fh = fhcovres();
  fh(fhcov::kType) = st.inpval(Inpval::kFloatingHeadCoverType);
  fh(fhcov::kAngle) = st.inpval(Inpval::kFloatingHeadCoverAngle);
  const I64 type = integerPart(fh(fhcov::kType));
  if (!(fh(fhcov::kAngle) > 0.0f)) {
    if (type == 3) fh(fhcov::kAngle) = kAngleType3;
    if (type == 4) fh(fhcov::kAngle) = kAngleType4;
  }
}

void floatingHead(Kept& kept) {
  EngineState& st = engine();
  Words<358>& sb = st.setblk;
  Words<604>& jc = st.jobctl;
  Words<512>& cr = st.cmprec;

  // The flange's allowable stress at ambient temperature.
  jc(Jobctl::kComponentNumber) = static_cast<Real>(Component::kFloatingHeadAmbientLookup);
  Real ambientStress = sb(Setblk::kFloatingHeadAmbientStress);
  if (!(ambientStress > 0.0f)) {
    Real temperature = ambientTemperature();
    PROP(PropertyCode::kAllowableStress, sb(Setblk::kFloatingHeadFlangeMaterial), temperature, 0.0f, 0.0f);
    ambientStress = st.matprop.value(Matprop::kValue);
  }

  jc(Jobctl::kComponentNumber) = static_cast<Real>(Component::kFloatingHeadCover);
  std::span<Real> record = cr.words(fhblock::kFirst, fhblock::kWords);
  auto block = [&](std::size_t k) -> Real& { return record[k - 1]; };
  std::fill(record.begin(), record.end(), 0.0f);
  for (const RecordWord& r : kRecordFromSetblk) block(r.word) = sb(r.setblk);
  block(fhblock::kShellOutsideDiameter) = kept.component1(rec::kOutsideDiameter);
  block(fhblock::kShellThickness) = kept.component1(rec::kThickness);
  block(fhblock::kDesignCode) = jc(Jobctl::kDesignCode);
  block(fhblock::kVesselStressAmbient) = ambientStress;

  setCoverTypeAndAngle();
  driverOutputProbe("K_SIFHF", ProbePoint::kBefore,
                    {std::span<Real>(&kept.floatingHeadDiameter, 1), kept.cover.all(),
                     kept.coverExternalPressure.all()});
  K_SIFHF(record, kept.floatingHeadDiameter, kept.cover, kept.coverExternalPressure.all());
  driverOutputProbe("K_SIFHF", ProbePoint::kAfter,
                    {std::span<Real>(&kept.floatingHeadDiameter, 1), kept.cover.all(),
                     kept.coverExternalPressure.all()});

  FloatingHeadCoverRecord& fh = fhcovres();
  st.cmptab(Component::kFloatingHeadFlange, Cmptab::kFloatingHeadFlangeThickness) = fh(fhcov::kFlangeThickness);
  fh(fhcov::kFlangeAllowance) = fh(fhcov::kFinalAllowance);
  copyRecord(st.calcwork.words(Calcwork::kResultFirst, Calcwork::kResultWords), kept.calcworkCopy.all());
}

// The rear shell's inside diameter against the floating-head outside diameter D.
void rearShellDiameter(Real d) {
  EngineState& st = engine();
  Words<358>& sb = st.setblk;
  Real& inside = sb(Setblk::kRearShellInsideDiameter);
  if (inside > 0.0f && inside < d + units::inches(kClearanceCheck)) {
    MSGREG(msg::kRearShellDiameter, 0, 0, 0, d, 0.0f, 0.0f, 0.0f);
  }
  const Real clearance = sb(Setblk::kFloatingHeadClearance);
  if (inside == 0.0f && clearance > 0.0f) inside = d + 2.0f * clearance;
  if (inside == 0.0f) inside = std::trunc(d + units::inches(kDefaultClearance));
}

void calculation() {
  EngineState& st = engine();
  Words<358>& sb = st.setblk;
  Words<604>& jc = st.jobctl;
  Kept& kept = st.kept<Kept>();

  designComponent1(kept.component1);
  kept.ug16Component1 = st.calcwork(Calcwork::Neck::kUg16Minimum);

  if (!(sb(Setblk::kGasketFacingSketch) > 0.0f)) sb(Setblk::kGasketFacingSketch) = 1.0f;
  if (!(sb(Setblk::kGasketFacingColumn) > 0.0f)) sb(Setblk::kGasketFacingColumn) = 2.0f;

  if (sb(Setblk::kFloatingHeadFlangeMaterial) > 0.0f || sb(Setblk::kFloatingHeadFlangeEnteredStress) > 0.0f) {
    floatingHead(kept);
  } else {
    // Without a flange material or stress nothing of the floating head is designed.
    jc(Jobctl::kComponentNumber) = static_cast<Real>(Component::kFloatingHeadFlange);
    MSGREG(msg::kFhNoFlangeMaterial, 0, 0, 0, sb(Setblk::kFloatingHeadFlangeMaterial), 0.0f, 0.0f, 0.0f);
    shells::markNotDesigned(kept.cover);
  }

  rearShellDiameter(kept.floatingHeadDiameter);

  // The rear shell and the rear head, on the rear shell's inside diameter; their outside
  // diameter is left to the design (0 at each call).
  jc(Jobctl::kComponentNumber) = static_cast<Real>(Component::kRearShell);
  kept.rearShellDesigned = sb(Setblk::kRearShellEnteredStress) > 0.0f || sb(Setblk::kRearShellMaterial) > 0.0f;
  if (kept.rearShellDesigned) {
    Real outside = 0.0f, flag = 0.0f;
    DesignArguments a = shellArguments(flag);
    a.insideDiameter = &sb(Setblk::kRearShellInsideDiameter);
    a.outsideDiameter = &outside;
    designCylinder(kRearShellWords, a, kept.component4);
    kept.ug16Component4 = st.calcwork(Calcwork::Neck::kUg16Minimum);
  }
  jc(Jobctl::kComponentNumber) = static_cast<Real>(Component::kFloatingHeadRearHead);
  kept.rearHeadDesigned = sb(Setblk::kRearHeadEnteredStress) > 0.0f || sb(Setblk::kRearHeadMaterial) > 0.0f;
  if (kept.rearHeadDesigned) {
    Real outside = 0.0f, flag = 0.0f;
    DesignArguments a = shellArguments(flag);
    a.insideDiameter = &sb(Setblk::kRearShellInsideDiameter);
    a.outsideDiameter = &outside;
    const I64 kind = integerPart(sb(Setblk::kRearHeadKindCode)) + 1;
    designHead(kRearHeadWords, kind, Setblk::kRearHeadCrownRadius, a, kept.component7);
    keepHeadWords(static_cast<std::size_t>(Component::kFloatingHeadRearHead));
    // A cone shell cover is checked at its junctions with the rear shell and its neck.
    kept.coneJunctions = ConeJunctionOutcome{};
    if (kind == kConeCover) {
      driverProbe("checkCoverConeJunctions", ProbePoint::kBefore);
      checkCoverConeJunctions(kept.component7, kept.component4, st.inpval(Inpval::kConeSmallEndIdHead5),
                              sb(kRearHeadWords.pressure), sb(kRearHeadWords.temperature), kept.coneJunctions);
      driverProbe("checkCoverConeJunctions", ProbePoint::kAfter);
    }
  }

  // The floating-head flange results back in CALCWORK, and the snapshots of the flange report.
  jc(Jobctl::kComponentNumber) = static_cast<Real>(Component::kFloatingHeadFlange);
  copyRecord(kept.calcworkCopy.all(), st.calcwork.words(Calcwork::kResultFirst, Calcwork::kResultWords));
  takeSnapshots(kept.snapshots);
}

void flangeReport(std::string_view mode) {
  EngineState& st = engine();
  Kept& kept = st.kept<Kept>();
  // A floating head whose design stopped (its cover record marked) has no flange pages.
  if (kept.cover(rec::kPartType) == rec::kNotDesignedMark) {
    traceLine("floating head: not designed; no flange report");
    return;
  }
  const Text<24> title = composePartTitle(kTitleFlange);
  using Calcwork::FloatingHead::kValuesFirst;
  using Calcwork::FloatingHead::kValuesWords;
  copyRecord(st.calcwork.words(kValuesFirst, kValuesWords), st.prtrec.words(kValuesFirst, kValuesWords));
  const FlangeSnapshots& snap = kept.snapshots;
  driverProbe("K_FLOUT", ProbePoint::kBefore);
  K_FLOUT(1, 1.0f, snap.piece1.all(), snap.piece3.all(), snap.piece2.all(), snap.piece4.all(), title.view(), mode);
  driverProbe("K_FLOUT", ProbePoint::kAfter);
}

// The report parts after the flange: code 5 prints component 1, the rear shell (4), the rear
// head (7), the cover and the cover's external pressure; code 9 component 1, the cover and
// its external pressure.
enum class Part { kComponent1, kRearShell, kRearHead, kCover, kCoverExternalPressure };
constexpr std::array<Part, 5> kPartsCode5 = {Part::kComponent1, Part::kRearShell, Part::kRearHead, Part::kCover,
                                             Part::kCoverExternalPressure};
constexpr std::array<Part, 3> kPartsCode9 = {Part::kComponent1, Part::kCover, Part::kCoverExternalPressure};

std::span<const Part> partsOf(I64 code) {
  if (code == 9) return kPartsCode9;
  return kPartsCode5;
}

void showPart(I64 code, I64 partNumber, std::string_view mode) {
  const std::span<const Part> parts = partsOf(code);
  if (partNumber < 1 || partNumber > static_cast<I64>(parts.size())) return;
  EngineState& st = engine();
  Kept& kept = st.kept<Kept>();
  const I64 count = static_cast<I64>(parts.size());
  switch (parts[static_cast<std::size_t>(partNumber - 1)]) {
    case Part::kComponent1:
      recordToPrint(kept.component1.all());
      st.prtrec(Calcwork::Neck::kUg16Minimum) = kept.ug16Component1;  // the part's own UG-16 minimum
      headWordsToPrint(static_cast<std::size_t>(Component::kShell));
      printInternalPressure(mode, Component::kShell, partNumber, count, composeComponentTitle(kTitleComponent1));
      break;
    case Part::kRearShell:
      recordToPrint(kept.component4.all());
      st.prtrec(Calcwork::Neck::kUg16Minimum) = kept.ug16Component4;  // the part's own UG-16 minimum
      headWordsToPrint(static_cast<std::size_t>(Component::kRearShell));
      printInternalPressure(mode, Component::kRearShell, partNumber, count, composeComponentTitle(kTitleRearShell));
      break;
    case Part::kRearHead:
      recordToPrint(kept.component7.all());
      headWordsToPrint(static_cast<std::size_t>(Component::kFloatingHeadRearHead));
      printInternalPressure(mode, Component::kFloatingHeadRearHead, partNumber, count,
                            composeComponentTitle(kTitleRearHead));
      if (mode == kFullReportMode && kept.coneJunctions.checked) {
        driverProbe("K_CJREP", ProbePoint::kBefore);
        K_CJREP(mode, kept.coneJunctions);
        driverProbe("K_CJREP", ProbePoint::kAfter);
      }
      break;
    case Part::kCover:
      recordToPrint(kept.cover.all());
      headWordsToPrint(static_cast<std::size_t>(
          Component::kFloatingHeadCover));  // a formed cover's head words, kept by the floating-head design
      printInternalPressure(mode, Component::kFloatingHeadCover, partNumber, count, composeComponentTitle(kTitleCover));
      break;
    case Part::kCoverExternalPressure:
      copyRecord(kept.coverExternalPressure.all(),
                 st.prtrec.words(Calcwork::kExtPressFirst, extpress::kRecordWords));
      printExternalPressure(mode, partNumber, count, composeComponentTitle(kTitleCover));
      break;
  }
}

// True when the part was designed in the calculation pass; the rear shell and rear head are
// designed only when their material or stress is given.
bool partDesigned(I64 code, I64 partNumber) {
  const std::span<const Part> parts = partsOf(code);
  const Kept& kept = engine().kept<Kept>();
  switch (parts[static_cast<std::size_t>(partNumber - 1)]) {
    case Part::kRearShell: return kept.rearShellDesigned;
    case Part::kRearHead: return kept.rearHeadDesigned;
    // A floating head that was not designed prints no cover pages.
    case Part::kCover:
    case Part::kCoverExternalPressure: return kept.cover(rec::kPartType) != rec::kNotDesignedMark;
    default: return true;
  }
}

void fullReport(I64 code) {
  flangeReport(kFullReportMode);
  const I64 count = static_cast<I64>(partsOf(code).size());
  for (I64 part = 1; part <= count; ++part)
    if (partDesigned(code, part)) showPart(code, part, kFullReportMode);
}

}  // namespace code59

// =============================================================================================
// Configuration code 8: a nozzle in a shell or head.
// =============================================================================================

namespace code8 {

constexpr I64 kTitleNozzle = 17;  // part title, of the nozzle report and of the neck
constexpr I64 kLabelShell = 43;   // short label of the shell
constexpr I64 kParts = 2;

constexpr I64 kGraphiteClass = 51;  // the product class of a graphite material
constexpr Real kPlainMaterialLimit = 100.0f;

constexpr std::size_t kNeckWords = Calcwork::Neck::kPrintedWords;  // the neck's UG-45 values
constexpr std::size_t kResultAreaWords = Calcwork::Nozzle::kResultAreaLast - Calcwork::Nozzle::kResultAreaFirst + 1;

struct Kept {
  I64 shellKind = 0;
  ComponentRecord shell, nozzle;
  NozzleResultRecord result;
  Words<kNeckWords> neckValues;
  Words<kResultAreaWords> resultArea;  // CALCWORK words 201-504 as the report pass finds them
  I64 spare = 0;                       // argument 21 of the reinforcement calculation
  I64 nozzleComponent = 0;             // argument 29: the job has no nozzle component number
  I64 attachmentStatus = 0;            // argument 30
  // The cylinder's UG-16 minimum as its design left it: the print record's word for it holds
  // the reinforcement results in this configuration.
  Real shellUg16Minimum = 0.0f;
  // UG-45(b)(2): the shell's or head's thickness at the external pressure by its own
  // internal-pressure formula with E = 1, allowances included (0 without an external pressure
  // or for a given shell).
  Real shellUg45External = 0.0f;
  // The external-pressure designs (UG-28, UG-33) of the shell and of the neck, when the job
  // gives an external pressure: their ExtPressRecords and whether each was made.
  ExtPressRecord shellExternal, neckExternal;
  bool shellExternalDesigned = false, neckExternalDesigned = false;
};

// The pad material handed to the reinforcement calculation: the entered one; else the
// shell material's companion material (its default pad material), or the shell material itself for a
// graphite material.
Real padMaterial() {
  EngineState& st = engine();
  const Words<358>& sb = st.setblk;
  if (sb(Setblk::kPadMaterial) > 0.0f) return sb(Setblk::kPadMaterial);
  Real temperature = sb(Setblk::kMainDesignTemperature);
  PROP(PropertyCode::kHeader, sb(Setblk::kMainMaterial), temperature, 0.0f, 0.0f);
  if (integerPart(st.matprop.value(Matprop::kProductClass)) == kGraphiteClass) return sb(Setblk::kMainMaterial);
  return st.matprop.value(Matprop::kCompanionMaterial);
}

// The shell that is given, not designed: its record from the inputs.
void givenShell(ComponentRecord& shell) {
  EngineState& st = engine();
  const Words<358>& sb = st.setblk;
  const Real thickness = sb(Setblk::kMainThickness);
  const Real required = sb(Setblk::kShellRequiredThickness);
  if (!(thickness > 0.0f)) MSGREG(msg::kShellThickness, 0, 0, 0, thickness, 0.0f, 0.0f, 0.0f);
  if (!(required > 0.0f)) MSGREG(msg::kRequiredThickness, 0, 0, 0, required, 0.0f, 0.0f, 0.0f);
  Real stress = sb(Setblk::kMainEnteredStress);
  if (!(stress > 0.0f)) {
    Real temperature = sb(Setblk::kMainDesignTemperature);
    PROP(PropertyCode::kAllowableStress, sb(Setblk::kMainMaterial), temperature, 0.0f, 0.0f);
    stress = st.matprop.value(Matprop::kValue);
  }
  shell.clear();
  shell(rec::kCorrodedInsideDiameter) = sb(Setblk::kOutsideDiameter);
  shell(rec::kJointEfficiency) = 1.0f;
  shell(rec::kThickness) = sb(Setblk::kMainThickness);
  shell(rec::kOutsideDiameter) = sb(Setblk::kOutsideDiameter);
  shell(rec::kAllowableStress) = stress;
  shell(rec::kAllowableStress2) = stress;
  shell(rec::kRequiredWithE2) = sb(Setblk::kShellRequiredThickness);
  shell(rec::kRadiographyCode) = sb(Setblk::kMainJointCode);
  shell(rec::kCorrosionAllowance) = sb(Setblk::kMainCorrosionAllowance);
  shell(rec::kMaterial) = sb(Setblk::kMainMaterial);
  shell(rec::kPartType) = sb(Setblk::kMainPartKind);
}

Real oneWhenNotPositive(Real v) { return v > 0.0f ? v : 1.0f; }

// The external-pressure design of one part of the nozzle job as a cylinder or a formed head
// (K_EPCAL under component 0, so that no item or table cell of a numbered component enters it)
// into its record. The part's own record gives the thickness, diameter, allowance and, for a
// head, its radii and D/2h.
void designExternal(const ComponentRecord& part, Real partType, Real length, Real material, Real enteredStress,
                    ExtPressRecord& ep) {
  EngineState& st = engine();
  Words<358>& sb = st.setblk;
  namespace rw = extpress::word;
  ep.clear();
  ep(rw::kThicknessIn) = part(rec::kThickness);
  Real temperature = sb(Setblk::kMainDesignTemperature), mat = material;
  Real inside = part(rec::kCorrosionAllowance), ellipse = part(rec::head::kShapeValue);
  const bool torispherical = partType == static_cast<Real>(kTorisphericalHead);
  const Real crown = torispherical ? part(rec::head::kCrownRadius) : 0.0f;
  const Real knuckle = torispherical ? part(rec::head::kKnuckleRadius) : 0.0f;
  driverOutputProbe("K_EPCAL", ProbePoint::kBefore, {ep.all()});
  K_EPCAL(sb(Setblk::kUnitSystem), partType, part(rec::kThickness), part(rec::kOutsideDiameter), 0.0f, 0.0f, length,
          sb(Setblk::kExternalDesignPressure), temperature, mat, inside, 0.0f, 0.0f, 0.0f, ellipse, crown, knuckle,
          enteredStress, 0.0f, 0.0f, 0.0f, 0, ep.all());
  driverOutputProbe("K_EPCAL", ProbePoint::kAfter, {ep.all()});
}

// Shell and neck under the job's external pressure: the shell (a cylinder over its design
// length, or a formed head) gives the thickness required for external pressure (record word
// 50, allowances included) and the neck, a cylinder over its own design length, its net
// required wall (record word 40), which the UG-37(d) areas of the reinforcement take. An
// entered thickness below its external-pressure thickness is said, and stays. The neck alone is
// designed again when its wall has changed since.
enum class ExternalParts { kShellAndNeck, kNeck };
void externalDesigns(Kept& kept, ExternalParts which = ExternalParts::kShellAndNeck) {
  EngineState& st = engine();
  const Words<358>& sb = st.setblk;
  namespace rw = extpress::word;
  const Real pressure = sb(Setblk::kExternalDesignPressure);
  if (!(pressure > 0.0f)) return;
  const Real shellLength = st.inpval(Inpval::kShellExternalLength);
  const Real neckLength = st.inpval(Inpval::kNeckExternalLength);
  const auto below = [](const ComponentRecord& part, Real required) {
    if (required > 0.0f && part(rec::kThickness) < required)
      MSGREG(msg::kBelowExternalThickness, 0, 0, 0, part(rec::kThickness), required, 0.0f, 0.0f);
  };
  if (which == ExternalParts::kNeck) {
    // The shell's design stands.
  } else if (kept.shellKind == kGivenShell) {
    MSGREG(msg::kNozzleFlatPlateExternal, 0, 0, 0, pressure, 0.0f, 0.0f, 0.0f);
  } else if (!isHead(kept.shellKind) && !(shellLength > 0.0f)) {
    MSGREG(msg::kNozzleShellExternalLength, 0, 0, 0, pressure, shellLength, 0.0f, 0.0f);
  } else {
    const Real type = isHead(kept.shellKind) ? static_cast<Real>(kept.shellKind) : 1.0f;
    designExternal(kept.shell, type, shellLength, sb(Setblk::kMainMaterial), sb(Setblk::kMainEnteredStress),
                   kept.shellExternal);
    kept.shellExternalDesigned = true;
    kept.shell(rec::kExternalThickness) = kept.shellExternal(rw::kDesignedTotal);
    below(kept.shell, kept.shellExternal(rw::kDesignedTotal));
  }
  if (!(neckLength > 0.0f)) {
    MSGREG(msg::kNozzleNeckExternalLength, 0, 0, 0, pressure, neckLength, 0.0f, 0.0f);
    return;
  }
  designExternal(kept.nozzle, 1.0f, neckLength, sb(Setblk::kNozzleMaterial), sb(Setblk::kNozzleEnteredStress),
                 kept.neckExternal);
  kept.neckExternalDesigned = true;
  kept.nozzle(rec::kExternalNetThickness) = kept.neckExternal(rw::kDesignedNet);
  below(kept.nozzle, kept.neckExternal(rw::kDesignedTotal));
}

// The input consistency checks after the calculation. In this job the shell carrying the
// opening is cylinder 1 of the checks: its material, outside diameter and TEMA minimum
// thickness go to its table cells first. The checks leave the component word as they found it.
void consistencyChecks(const Kept& kept) {
  EngineState& st = engine();
  if (!isHead(kept.shellKind) && kept.shellKind != kGivenShell) {
    st.cmptab(Component::kShell, Cmptab::kMaterial) = kept.shell(rec::kMaterial);
    st.cmptab(Component::kShell, Cmptab::kOutsideDiameter) = kept.shell(rec::kOutsideDiameter);
    st.cmptab(Component::kShell, Cmptab::kTemaMinimumThickness) = kept.shell(rec::kTemaMinimum);
  }
  const Real component = st.jobctl(Jobctl::kComponentNumber);
  driverProbe("K_NOZORI", ProbePoint::kBefore);
  K_NOZORI();
  driverProbe("K_NOZORI", ProbePoint::kAfter);
  st.jobctl(Jobctl::kComponentNumber) = component;
}

void calculation(Real pad) {
  EngineState& st = engine();
  Words<358>& sb = st.setblk;
  Words<600>& cw = st.calcwork;
  Kept& kept = st.kept<Kept>();

  const I64 kind = integerPart(sb(Setblk::kMainPartKind));
  kept.shellKind = kind;
  if (kind < 1 || kind > 4) MSGREG(msg::kShellKind, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
  if (!(pad > kPlainMaterialLimit) && !(sb(Setblk::kPadEnteredStress) > 0.0f)) {
    MSGREG(msg::kPadMaterial, 0, 0, 0, pad, 0.0f, 0.0f, 0.0f);
  }

  // The shell: a formed head, a given shell, or a cylinder (kind 1 and any kind outside 1-4),
  // designed under the design code and radiography words of SETBLK.
  Real flag = 0.0f;
  DesignArguments a = shellArguments(flag);
  a.designCode = &sb(Setblk::kDesignCodeAsEntered);
  a.radiography = &sb(Setblk::kNozzleDiv2RadiographyClass);
  PartExternal external{.pressure = std::max(sb(Setblk::kExternalDesignPressure), 0.0f)};
  if (isHead(kind)) {
    FULLEFF(1, sb(Setblk::kMainMaterial), 0.0f, flag);
    designHead(kComponent2Words, integerPart(sb(Setblk::kMainPartKind)), Setblk::kHeadCrownRadius, a, kept.shell,
               &external);
    keepHeadWords(static_cast<std::size_t>(Component::kNozzleParentHead));
  } else if (kind == kGivenShell) {
    givenShell(kept.shell);
  } else {
    FULLEFF(2, sb(Setblk::kMainMaterial), 0.0f, flag);
    kept.shell(rec::kJointEfficiency) = sb(Setblk::kMainJointEfficiency);
    kept.shell(rec::kSecondJointEfficiency) = oneWhenNotPositive(sb(Setblk::kShellSecondJointEfficiency));
    designCylinder(kComponent2Words, a, kept.shell, &external);
    kept.shellUg16Minimum = cw(Calcwork::Neck::kUg16Minimum);
  }
  kept.shellUg45External = external.thickness;

  // The nozzle neck, a cylinder carrying the shell's required thickness as its neck value.
  Real neck = kept.shell(rec::kRequiredWithE2);
  if (sb(Setblk::kNeckUg45Off) == 1.0f) neck = 0.0f;
  if (flag == 1.0f) FULLEFF(6, sb(Setblk::kNozzleMaterial), 0.0f, flag);
  kept.nozzle(rec::kJointEfficiency) = sb(Setblk::kOpeningJointEfficiency);
  kept.nozzle(rec::kSecondJointEfficiency) = oneWhenNotPositive(sb(Setblk::kNozzleSecondJointEfficiency));
  const Real neckInside = sb(Setblk::kNozzleInsideDiameter);
  Real inside = sb(Setblk::kNozzleOutsideDiameter) > 0.0f && neckInside > 0.0f ? 0.0f : neckInside;
  a.insideDiameter = &inside;
  a.outsideDiameter = &sb(Setblk::kNozzleOutsideDiameter);
  a.neckValue = neck;
  PartExternal neckExternal{.parentThickness = kept.shellUg45External};
  designCylinder(kNozzleWords, a, kept.nozzle, &neckExternal);
  externalDesigns(kept);
  // UG-45(a) takes the neck's thickness for external pressure too: with it known the neck is
  // designed again, and a wall that this made thicker is checked again under external pressure.
  if (kept.neckExternalDesigned && kept.nozzle(rec::kExternalNetThickness) > 0.0f) {
    const RepeatedDesign once;  // what the first designs said is not said again
    const Real wall = kept.nozzle(rec::kThickness);
    neckExternal.neckNetThickness = kept.nozzle(rec::kExternalNetThickness);
    designCylinder(kNozzleWords, a, kept.nozzle, &neckExternal);
    if (kept.nozzle(rec::kThickness) != wall) externalDesigns(kept, ExternalParts::kNeck);
  }
  copyRecord(cw.words(Calcwork::Neck::kPrintedFirst, kNeckWords), kept.neckValues.all());

  // The reinforcement inputs.
  kept.nozzle(rec::kTemaMinimum) = 0.0f;
  Real efficiency = oneWhenNotPositive(sb(Setblk::kOpeningJointEfficiency));
  Real ellipsoidalFlag = kind == kEllipsoidalHead && sb(Setblk::kEllipsoidalTrOption) == 1.0f ? 1.0f : 0.0f;
  Real torisphericalFlag = kind == kTorisphericalHead && sb(Setblk::kTorisphericalTrOption) == 1.0f ? 1.0f : 0.0f;
  const Real shellRequired = sb(Setblk::kShellRequiredThickness);
  const Real neckRequired = sb(Setblk::kNozzleRequiredThickness);
  if (shellRequired > 0.0f) kept.shell(rec::kRequiredWithE2) = shellRequired;
  if (neckRequired > 0.0f) kept.nozzle(rec::kRequiredWithE2) = neckRequired;
  kept.result.clear();
  // The weld legs the job gives, checked as given. (Item 248, the largest leg the calculation
  // may suggest, is its own argument and no entered leg.)
  const auto givenLeg = [&st](std::size_t item) { return std::max(st.inpval(item), 0.0f); };
  kept.result(nozzle::record::kOuterNozzleLeg) = givenLeg(Inpval::kOuterNozzleWeldLeg);
  kept.result(nozzle::record::kNozzlePadLeg) = givenLeg(Inpval::kNozzlePadWeldLeg);
  kept.result(nozzle::record::kOuterPadLeg) = givenLeg(Inpval::kOuterPadWeldLeg);
  kept.result(nozzle::record::kInnerLeg) = givenLeg(Inpval::kInnerWeldLeg);

  // Limits of reinforcement (UG-40(b) and Appendix 1-7(a)) from the finished opening d and the
  // net thicknesses of shell and neck: R = d/2 + ts + tn, X = max(d, R), X2 = max(0.75 d, R).
  const double d = kept.nozzle(rec::kCorrodedInsideDiameter);
  const double ts = static_cast<double>(kept.shell(rec::kThickness)) - kept.shell(rec::kCorrosionAllowance);
  const double tn = static_cast<double>(kept.nozzle(rec::kThickness)) - kept.nozzle(rec::kCorrosionAllowance);
  const double r = d / 2.0 + ts + tn;
  Real limit1 = static_cast<Real>(std::max(d, r));
  Real limit2 = static_cast<Real>(std::max(0.75 * d, r));

  // The job carries no nozzle component number: the calculation's CMPTAB entries of the
  // nozzle lie outside the table and read 0.
  kept.nozzleComponent = 0;
  traceLine("DRIVER8: K_REINF without a nozzle component number (0): its CMPTAB entries read 0");
  Real padArg = pad, areaMode = 0.0f, offset = 0.0f, suggestion = 0.0f;
  driverOutputProbe("K_REINF", ProbePoint::kBefore, {kept.shell.all(), kept.nozzle.all(), kept.result.all()});
  K_REINF(kept.shell, kept.nozzle, sb(Setblk::kPadEnteredStress), sb(Setblk::kSecondNormalLimit),
          sb(Setblk::kNozzleInwardProjection), sb(Setblk::kParallelLimit), sb(Setblk::kNormalLimit),
          sb(Setblk::kPadThickness), sb(Setblk::kPadOutsideDiameter), padArg, sb(Setblk::kMainDesignTemperature),
          areaMode, sb(Setblk::kOuterWeldLeg), ellipsoidalFlag, torisphericalFlag, sb(Setblk::kConfigCode),
          sb(Setblk::kTemaClass), sb(Setblk::kDesignCodeAsEntered), sb(Setblk::kMainDesignPressure),
          sb.words(Setblk::kReinforcementOptionsFirst, Setblk::kReinforcementOptionsCount), kept.spare, offset,
          sb(Setblk::kNozzleAttachmentCode), efficiency, suggestion, kept.result,
          sb(Setblk::kParallelLimit), limit1, kept.nozzleComponent, kept.attachmentStatus, limit2);
  driverOutputProbe("K_REINF", ProbePoint::kAfter, {kept.shell.all(), kept.nozzle.all(), kept.result.all()});
  consistencyChecks(kept);
}

void fullReport() {
  EngineState& st = engine();
  Words<600>& pr = st.prtrec;
  Kept& kept = st.kept<Kept>();

  // The nozzle print record: the shell, 70 empty words, the neck, the result record and the
  // calculation's whole result area (CALCWORK word k at PRTREC word k + 50).
  copyRecord(st.calcwork.words(Calcwork::Nozzle::kResultAreaFirst, kResultAreaWords), kept.resultArea.all());
  copyRecord(kept.shell.all(), pr.words(Calcwork::NozzlePrint::kShell, kept.shell.size()));
  // Words 51-120: the shell's external-pressure record (its word 8 the external pressure that
  // opens the report's external-pressure pages), zero without an external-pressure design.
  const std::span<Real> external = pr.words(Calcwork::NozzlePrint::kZeroFirst, Calcwork::NozzlePrint::kZeroWords);
  std::fill(external.begin(), external.end(), 0.0f);
  if (kept.shellExternalDesigned) copyRecord(kept.shellExternal.all(), external);
  copyRecord(kept.nozzle.all(), pr.words(Calcwork::NozzlePrint::kNozzle, kept.nozzle.size()));
  copyRecord(kept.result.all(), pr.words(Calcwork::NozzlePrint::kResultRecord, kept.result.size()));
  copyRecord(kept.resultArea.all(), pr.words(Calcwork::NozzlePrint::kResultArea, kResultAreaWords));

  Text<24> title = composePartTitle(kTitleNozzle);
  driverProbe("K_REINFR", ProbePoint::kBefore);
  K_REINFR(title.view(), kFullReportMode);
  driverProbe("K_REINFR", ProbePoint::kAfter);

  // The parts that follow: the shell's and the neck's internal-pressure reports (parts 1 and 2),
  // each followed on its page by its external-pressure report when it was designed for external
  // pressure (the neck then starts a page of its own: an odd part number).
  const I64 parts = kParts + (kept.shellExternalDesigned ? 1 : 0) + (kept.neckExternalDesigned ? 1 : 0);
  I64 part = 1;

  // The shell's internal-pressure report. Words 201 onward of the print record hold the
  // reinforcement results here, not neck values of the shell: word 201 is cleared so that the
  // report takes the shell as a part without neck values.
  // The shell is the shell cylinder or the head the nozzle sits in; the neck is on its side.
  const Component::Number shellPart = isHead(kept.shellKind) ? Component::kNozzleParentHead : Component::kShell;
  if (kept.shellKind != kGivenShell) {
    recordToPrint(kept.shell.all());
    title = composeShortLabel(kLabelShell);
    pr(Calcwork::Neck::kNeckValue) = 0.0f;
    if (!isHead(kept.shellKind)) pr(Calcwork::Neck::kUg16Minimum) = kept.shellUg16Minimum;
    headWordsToPrint(static_cast<std::size_t>(Component::kNozzleParentHead));
    printInternalPressure(kFullReportMode, shellPart, part, parts, title);
  }
  if (kept.shellExternalDesigned) {
    recordToPrint(kept.shell.all());
    copyRecord(kept.shellExternal.all(), pr.words(Calcwork::kExtPressFirst, extpress::kRecordWords));
    printExternalPressure(kFullReportMode, ++part, parts, composeShortLabel(kLabelShell));
  }

  // The neck's internal-pressure report with its own UG-45 values.
  recordToPrint(kept.nozzle.all());
  title = composePartTitle(kTitleNozzle);
  copyRecord(kept.resultArea.words(1, Calcwork::Nozzle::kNeckReportWords),
             pr.words(Calcwork::Nozzle::kResultAreaFirst, Calcwork::Nozzle::kNeckReportWords));
  copyRecord(kept.neckValues.all(), pr.words(Calcwork::Neck::kPrintedFirst, kNeckWords));
  // The neck record's UG-45 word was cleared for the reinforcement; the page prints the
  // governing UG-45 thickness the neck design left.
  pr(rec::kTemaMinimum) = pr(Calcwork::Neck::kGoverning);
  printInternalPressure(kFullReportMode, shellPart, ++part, parts, title);
  if (kept.neckExternalDesigned) {
    recordToPrint(kept.nozzle.all());
    copyRecord(kept.neckExternal.all(), pr.words(Calcwork::kExtPressFirst, extpress::kRecordWords));
    printExternalPressure(kFullReportMode, ++part, parts, title);
  }
}

}  // namespace code8

}  // namespace

void DRIVER4(I64 pass) {
  switch (passSelector(pass)) {
    case kFirstReportPartPass:
      code4::bundleReport(kPagingMode);
      break;
    case kPagingPass:
      pagingLoop(code4::kParts, PagingEnd::kRepeatOnEight, [](I64 part) { code4::showPart(part, kPagingMode); });
      break;
    case kFullReportPass:
      code4::fullReport();
      break;
    default:
      code4::calculation();
      break;
  }
}

void DRIVER59(I64 pass) {
  const I64 code = integerPart(engine().setblk(Setblk::kConfigCode));
  switch (passSelector(pass)) {
    case kFirstReportPartPass:
      code59::flangeReport(kPagingMode);
      break;
    case kPagingPass:
      pagingLoop(static_cast<I64>(code59::partsOf(code).size()), PagingEnd::kRepeatLast,
                 [code](I64 part) { code59::showPart(code, part, kPagingMode); });
      break;
    case kFullReportPass:
      code59::fullReport(code);
      break;
    default:
      code59::calculation();
      break;
  }
}

void DRIVER8(I64 pass) {
  switch (passSelector(pass)) {
    case kFirstReportPartPass:
    case kPagingPass:
      break;
    case kFullReportPass:
      code8::padMaterial();  // the report pass starts with the same lookup as the calculation
      code8::fullReport();
      break;
    default:
      code8::calculation(code8::padMaterial());
      break;
  }
}

}  // namespace durno
