// The driver of configuration codes 1, 2 and 3: a bolted flanged joint of the exchanger body
// with a cylinder (component 2), a formed head or a cone (component 5) on its front side, a second
// shell (component 1) behind it, and the flange design of the joint. Also the pieces every
// driver shares: the part titles and the test probe.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "extpressure/cone_junction_checks.hpp"
#include "flangereport/flange_report.hpp"
#include "flanges/flange_services.hpp"
#include "frame/run/driver_support.hpp"
#include "frame/run/drivers.hpp"
#include "frame/layout/bolted_joint_block.hpp"
#include "frame/layout/calcwork.hpp"
#include "frame/layout/components.hpp"
#include "frame/vocabulary.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/matprop.hpp"
#include "frame/layout/setblk.hpp"
#include "frame/routine_support.hpp"
#include "frame/text_utils.hpp"
#include "frame/trace.hpp"
#include "materials/design_data.hpp"
#include "materials/fallback_materials.hpp"
#include "materials/material_notes.hpp"
#include "materials/prop.hpp"
#include "materials/radiography.hpp"
#include "report/composer.hpp"
#include "report/message_catalogue.hpp"
#include "report/report_file.hpp"
#include "shells/ip_report.hpp"
#include "shells/shell_design.hpp"

namespace durno {

namespace {

using namespace BoltedJoint;

// Part title numbers (section 3 of K_KVOS).
constexpr I64 kTitleFlange = 35;
constexpr I64 kTitleFlangeSide1Code3 = 16;
constexpr I64 kTitleFlangeSide2Code3 = 37;
constexpr I64 kTitleCylinderCode1 = 13;
constexpr I64 kTitleHead = 14;
constexpr I64 kTitleCylinderCodes23 = 15;
constexpr I64 kTitleComponent1 = 29;

constexpr std::array<Real, 18> kFlangeTypeCodes = {32, 31, 16, 17, 42, 41, 15, 11, 12,
                                                   13, 14, 18, 19, 20, 24, 25, 26, 27};
constexpr I64 kSide2Kinds = 11;

// A component number as the real words of JOBCTL and CMPREC hold it.
constexpr Real real(Component::Number c) { return static_cast<Real>(c); }

constexpr Real kWeldFactor = 0.85f;            // held in the tabulated stresses of some materials

// The front part kinds this configuration designs: a cylinder, the two formed heads and a cone.
constexpr Real kCylinderKind = 1.0f;
constexpr Real kEllipsoidalKind = 2.0f;
constexpr Real kTorisphericalKind = 3.0f;
constexpr Real kConeKind = 6.0f;
bool isHeadKind(Real kind) { return kind == kEllipsoidalKind || kind == kTorisphericalKind || kind == kConeKind; }

// What the calculation pass leaves for the report pass.
struct Driver13Kept {
  Real frontKind = 0.0f;   // the main part kind: 1 cylinder, 2 ellipsoidal head, 3 torispherical head, 6 cone
  bool frontDesigned = false;  // the kind selects a part this configuration designs
  I64 frontTitle = 0;      // title number of the front part
  FlangeSnapshots snapshots;
  ConeJunctionOutcome coneJunctions;  // the junctions of a cone front part
};

struct ProbeState {
  DriverProbe probe;
};

// The SETBLK words of one cylinder's own inputs (arguments 2-9 of K_BCYLX).
struct CylinderWords {
  I64 component;
  std::size_t stress, pressure, temperature, joint, corrosion, efficiency, material, thickness;
};
constexpr CylinderWords kComponent2 = {
    Component::kFrontPart,
    Setblk::kMainEnteredStress,
    Setblk::kMainDesignPressure,
    Setblk::kMainDesignTemperature,
    Setblk::kMainJointCode,
    Setblk::kMainCorrosionAllowance,
    Setblk::kMainJointEfficiency,
    Setblk::kMainMaterial,
    Setblk::kMainThickness,
};
constexpr CylinderWords kComponent1 = {
    Component::kShell,
    Setblk::kSecondEnteredStress,
    Setblk::kSecondDesignPressure,
    Setblk::kSecondDesignTemperature,
    Setblk::kSecondJointCode,
    Setblk::kSecondCorrosionAllowance,
    Setblk::kSecondJointEfficiency,
    Setblk::kSecondMaterial,
    Setblk::kSecondThickness,
};

// The bytes of a 50-word part record, and of the result words of CALCWORK.
constexpr I64 kRecordBytes = static_cast<I64>(Calcwork::kComponentRecordWords * sizeof(Real));
constexpr I64 kResultBytes = static_cast<I64>(Calcwork::kResultWords * sizeof(Real));

void loadRecord(ComponentRecord& rec, std::size_t at) {
  MOVEW(kRecordBytes, engine().cmprec.all(), static_cast<I64>(at * 4), rec.all(), 0);
}
void storeRecord(const ComponentRecord& rec, std::size_t at) {
  MOVEW(kRecordBytes, rec.all(), 0, engine().cmprec.all(), static_cast<I64>(at * 4));
}

void designCylinder(const CylinderWords& w, Real& fullEfficiency, std::size_t recordAt) {
  EngineState& st = engine();
  Words<358>& sb = st.setblk;
  Real neck = 0.0f, arg13 = 0.0f, arg16 = 0.0f, arg17 = 0.0f, extra = 0.0f;
  ComponentRecord rec;
  loadRecord(rec, recordAt);
  driverProbe("K_BCYLX", ProbePoint::kBefore);
  K_BCYLX(w.component, sb(w.stress), sb(w.pressure), sb(w.temperature), sb(w.joint), sb(w.corrosion),
          sb(w.efficiency), sb(w.material), sb(w.thickness), sb(Setblk::kInsideDiameter), sb(Setblk::kOutsideDiameter),
          neck, arg13, sb(Setblk::kTemaClass), sb(Setblk::kConfigCode), arg16, arg17,
          st.jobctl(Jobctl::kDesignCode), sb(Setblk::kDiv2RadiographyClass), fullEfficiency, extra, rec);
  storeRecord(rec, recordAt);
  driverProbe("K_BCYLX", ProbePoint::kAfter);
}

void designHead(Real& fullEfficiency) {
  EngineState& st = engine();
  Words<358>& sb = st.setblk;
  const CylinderWords& w = kComponent2;
  Real arg17 = 0.0f, arg19 = 0.0f, arg20 = 0.0f, arg24 = 0.0f;
  ComponentRecord rec;
  loadRecord(rec, kFrontPartRecord);
  driverProbe("K_BCOVX", ProbePoint::kBefore);
  K_BCOVX(Component::kFrontHead, sb(w.stress), sb(w.pressure), sb(w.temperature), sb(w.joint), sb(w.corrosion),
          sb(w.efficiency), sb(w.material), sb(w.thickness), sb(Setblk::kInsideDiameter), sb(Setblk::kOutsideDiameter),
          sb(Setblk::kMainPartKind), sb(Setblk::kHeadCrownRadius), sb(Setblk::kHeadKnuckleRadius),
          sb(Setblk::kHeadShapeValue), sb(Setblk::kTemaClass), arg17, sb(Setblk::kConfigCode), arg19, arg20,
          st.jobctl(Jobctl::kDesignCode), sb(Setblk::kDiv2RadiographyClass), fullEfficiency, arg24, rec);
  storeRecord(rec, kFrontPartRecord);
  keepHeadWords(kFrontPartRecord);
  driverProbe("K_BCOVX", ProbePoint::kAfter);
}

// Allowable stress of a material at the ambient temperature: the entered value when above 0,
// else the material's allowable, divided by 0.85 for a material whose tabulated stresses
// hold the weld factor.
Real ambientStress(Real entered, Real material, Real ambient) {
  if (entered > 0.0f) return entered;
  EngineState& st = engine();
  Real temperature = ambient;
  PROP(PropertyCode::kAllowableStress, material, temperature, 0.0f, 0.0f);
  Real stress = st.matprop.value(Matprop::kValue);
  Text<3> note;
  Real limit = 0.0f, result = 0.0f, noteFlag = 0.0f;
  MATNOTE(material, note.span(), limit, 0.0f, ambient, result, noteFlag);
  if (noteFlag == 1.0f) stress /= kWeldFactor;
  return stress;
}

void fillJointRecords(I64 code, Real stressFront, Real stressComponent1) {
  EngineState& st = engine();
  Words<358>& sb = st.setblk;
  Words<512>& cr = st.cmprec;
  FILLW(cr.all(), static_cast<std::int32_t>(kFilledWords), 0.0f);

  const I64 designCode = integerPart(st.jobctl(Jobctl::kDesignCode));
  if (!(sb(Setblk::kBoltMaterial) > 0.0f)) {
    sb(Setblk::kBoltMaterial) = kDefaultBolting[designCode == 2 ? 1 : designCode == 3 ? 2 : 0];
  }

  // The joint record.
  cr(kPressure2) = sb(Setblk::kSecondDesignPressure);
  cr(kPressure1) = sb(Setblk::kMainDesignPressure);
  cr(kTemperature2) = sb(Setblk::kSecondDesignTemperature);
  cr(kTemperature1) = sb(Setblk::kMainDesignTemperature);
  cr(kPressureCase) = sb(Setblk::kPressureCaseCode);
  cr(kTemaClass) = sb(Setblk::kTemaClass);
  cr(kPasses) = sb(Setblk::kTubePasses);
  cr(kMinimumBoltLoad) = sb(Setblk::kMinimumBoltLoad);
  cr(kMinimumRootArea) = sb(Setblk::kMinimumBoltRootArea);
  cr(kMinimumBoltDiameter) = sb(Setblk::kMinimumBoltDiameter);
  cr(kConfigCode) = sb(Setblk::kConfigCode);
  cr(kBoltCircleRule) = sb(Setblk::kBoltCircleRule);
  cr(kCostOption) = sb(Setblk::kFlangeCostOption);
  cr(kFlangeOutsideAtBoltCircle) = sb(Setblk::kFlangeOutsideAtBoltCircle);
  cr(kDesignCode) = st.jobctl(Jobctl::kDesignCode);
  cr(kShellAmbient1) = stressFront;
  cr(kShellAmbient2) = code == 3 ? stressComponent1 : 0.0f;
  cr(kExternal2) = sb(Setblk::kJointExternalPressure);
  cr(kExternal1) = sb(Setblk::kJointExternalPressure);

  // The flange record of side 1.
  cr(kFlangeType1) = flangeTypeCode(sb(Setblk::kFlange1Kind), 1);
  cr(kFlangeMaterial1) = sb(Setblk::kFlange1Material);
  cr(kFlangeStressDesign1) = sb(Setblk::kFlange1EnteredStress);
  cr(kFlangeStressAmbient1) = sb(Setblk::kFlange1EnteredStressAmbient);
  cr(kFlangeOutside) = sb(Setblk::kFlangeOutsideDiameter);
  cr(kBoltCircle) = sb(Setblk::kBoltCircleDiameter);
  cr(kFlangeThickness1) = sb(Setblk::kFlangeThickness);
  cr(kHubLength1) = sb(Setblk::kFlange1HubLength);
  cr(kHubSlope1) = sb(Setblk::kFlange1HubSlope);
  cr(kFlangeInside1) = st.inpval(Inpval::kFlangeInsideDiameter);
  cr(kHubRise1) = sb(Setblk::kFlange1HubRise);
  cr(kFlangeComponent1) = real(Component::kBodyFlangeSide1);

  // The flange record of side 2.
  cr(kFlangeType2) = flangeTypeCode(sb(Setblk::kFlange2Kind), 2);
  cr(kFlangeMaterial2) = sb(Setblk::kFlange2Material);
  cr(kFlangeStressDesign2) = sb(Setblk::kFlange2EnteredStress);
  cr(kFlangeStressAmbient2) = sb(Setblk::kFlange2EnteredStressAmbient);
  cr(kHubLength2) = sb(Setblk::kFlange2HubLength);
  cr(kHubSlope2) = sb(Setblk::kFlange2HubSlope);
  cr(kFlangeComponent2) = real(Component::kBodyFlangeSide2);

  // The bolting record.
  cr(kBoltMaterial) = sb(Setblk::kBoltMaterial);
  cr(kBoltStressDesign) = sb(Setblk::kBoltEnteredStress);
  cr(kBoltStressAmbient) = sb(Setblk::kBoltEnteredStressAmbient);
  cr(kBoltDiameter) = sb(Setblk::kBoltDiameter);
  cr(kBoltCount) = sb(Setblk::kBoltCount);
  cr(kBoltingComponent) = real(Component::kBodyJointBolting);

  // The gasket record of side 1.
  cr(kSketch1) = sb(Setblk::kGasketFacingSketch);
  cr(kGasketMaterial1) = sb(Setblk::kGasketMaterial);
  cr(kGasketY1) = sb(Setblk::kGasketSeatingStress);
  cr(kGasketM1) = sb(Setblk::kGasketFactor);
  cr(kGasketOd1) = sb(Setblk::kGasketOutsideDiameter);
  cr(kGasketWidth1) = sb(Setblk::kGasketWidth);
  cr(kGasketThickness1) = sb(Setblk::kGasketThickness);
  cr(kRibLength) = sb(Setblk::kPartitionRib);
  cr(kSeatingWidth1) = sb(Setblk::kGasketEffectiveWidth);
  cr(kFacingColumn1) = sb(Setblk::kGasketFacingColumn);
  cr(kFacingWidth1) = sb(Setblk::kGasketFaceWidth);
  cr(kReactionDiameter1) = st.inpval(Inpval::kGasketReactionDiameter);

  if (code == 3) {
    // The second side's gasket is the first side's, without the reaction diameter.
    for (std::size_t k = 1; k <= kGasketWords; ++k) {
      if (k != kGasketUnfilledWord) cr(kGasket2Record + k) = cr(kGasket1Record + k);
    }
  }

  // The joint options record.
  cr(kCoverMaterial) = sb(Setblk::kCoverMaterial);
  cr(kCoverStressDesign) = sb(Setblk::kCoverEnteredStress);
  cr(kCoverStressAmbient) = sb(Setblk::kCoverEnteredStressAmbient);
  cr(kCoverModulus) = sb(Setblk::kCoverEnteredModulus);
  cr(kLooseRingMaterial) = sb(Setblk::kLooseRingMaterial);
  cr(kLooseRingStress) = sb(Setblk::kLooseRingEnteredStress);
  for (std::size_t k = 0; k < Setblk::kUnfilledJointOptionsCount; ++k) {
    cr(kUnfilledOptionsFirst + k) = sb(Setblk::kUnfilledJointOptionsFirst + k);
  }
}

void calculationPass(I64 code) {
  EngineState& st = engine();
  Words<358>& sb = st.setblk;
  Words<604>& jc = st.jobctl;
  Words<600>& cw = st.calcwork;
  Driver13Kept& kept = st.kept<Driver13Kept>();

  kept.frontKind = sb(Setblk::kMainPartKind);
  const Real kind = kept.frontKind;
  kept.frontDesigned = kind == kCylinderKind || isHeadKind(kind);
  if (!kept.frontDesigned) {
    // A front part of a kind this configuration does not design (a flat head, a cone, ...) is
    // neither designed nor reported: an error on the part (component 5 for a head kind, else
    // the cylinder position 2) with the kind.
    jc(Jobctl::kComponentNumber) =
        kind >= 2.0f && kind <= 8.0f ? real(Component::kFrontHead) : real(Component::kFrontPart);
    MSGREG(msg::kPartKindNotDesigned, 0, 0, 0, kind, 0.0f, 0.0f, 0.0f);
  }

  // The shell and head parts.
  jc(Jobctl::kComponentNumber) = real(Component::kFrontPart);
  if (sb(Setblk::kMainPartKind) == 1.0f) {
    Real flag = 0.0f;
    FULLEFF(2, sb(Setblk::kMainMaterial), sb(Setblk::kFlange1Kind), flag);
    designCylinder(kComponent2, flag, kFrontPartRecord);
  }
  jc(Jobctl::kComponentNumber) = real(Component::kShell);
  if (sb(Setblk::kSecondDesignPressure) > 0.0f) {
    Real flag = 0.0f;
    FULLEFF(3, sb(Setblk::kSecondMaterial), sb(Setblk::kFlange2Kind), flag);
    designCylinder(kComponent1, flag, kShellRecord);
  }
  jc(Jobctl::kComponentNumber) = real(Component::kFrontHead);
  kept.coneJunctions = ConeJunctionOutcome{};
  if (isHeadKind(sb(Setblk::kMainPartKind))) {
    Real flag = 0.0f;
    FULLEFF(1, sb(Setblk::kMainMaterial), sb(Setblk::kFlange1Kind), flag);
    designHead(flag);
    // A cone is checked at both its junctions, Appendix 1-5 and, under external pressure, 1-8.
    if (sb(Setblk::kMainPartKind) == kConeKind) {
      ComponentRecord cone;
      loadRecord(cone, kFrontPartRecord);
      driverProbe("checkEnteredConeJunctions", ProbePoint::kBefore);
      checkEnteredConeJunctions(cone, sb(Setblk::kMainDesignPressure), sb(Setblk::kMainDesignTemperature),
                                sb(Setblk::kJointExternalPressure), kept.coneJunctions);
      driverProbe("checkEnteredConeJunctions", ProbePoint::kAfter);
    }
  }

  // Gasket defaults.
  if (!(sb(Setblk::kGasketFacingSketch) > 0.0f)) sb(Setblk::kGasketFacingSketch) = 1.0f;
  if (!(sb(Setblk::kGasketFacingColumn) > 0.0f)) sb(Setblk::kGasketFacingColumn) = 2.0f;

  // Allowable stresses at the ambient temperature, for the flange design.
  const Real ambient = ambientTemperature();
  jc(Jobctl::kComponentNumber) = real(Component::kFrontPart);
  const Real stressFront =
      ambientStress(sb(Setblk::kMainEnteredStressAmbient), st.cmprec(kFrontPartRecord + rec::kMaterial), ambient);
  Real stressComponent1 = 0.0f;
  if (code == 3) {
    jc(Jobctl::kComponentNumber) = real(Component::kShell);
    stressComponent1 =
        ambientStress(sb(Setblk::kSecondEnteredStressAmbient), st.cmprec(kShellRecord + rec::kMaterial), ambient);
  }

  fillJointRecords(code, stressFront, stressComponent1);

  jc(Jobctl::kComponentNumber) = real(Component::kNoComponent);
  st.cmprec(kShellRecord + rec::kSecondJointEfficiency) = 1.0f;
  st.cmptab(Component::kUg16MinimaCell, Cmptab::kUg16MinimumCylinder) = cw(Calcwork::Neck::kUg16Minimum);
  st.cmptab(Component::kUg16MinimaCell, Cmptab::kUg16MinimumHead) = cw(Calcwork::Head::kUg16Minimum);

  // The flange design of the joint.
  driverProbe("K_SPCFL", ProbePoint::kBefore);
  K_SPCFL();
  driverProbe("K_SPCFL", ProbePoint::kAfter);

  // A design pressure of the front part that was not entered: the lowest the joint allows.
  if (sb(Setblk::kFlangeThickness) > 0.0f && !(sb(Setblk::kMainDesignPressure) > 0.0f)) {
    sb(Setblk::kMainDesignPressure) =
        std::min({cw(Calcwork::FlangePair::kFlangeMawp1), cw(Calcwork::FlangePair::kMawpPressureLimit1),
                  st.cmprec(kFrontPartRecord + rec::kMawpHotCorroded)});
  }
  if (!(sb(Setblk::kGasketOutsideDiameter) > 0.0f)) {
    sb(Setblk::kGasketOutsideDiameter) = cw(Calcwork::FlangePair::kGasketOutsideDiameter1);
  }
  if (!(sb(Setblk::kGasketWidth) > 0.0f)) sb(Setblk::kGasketWidth) = cw(Calcwork::FlangePair::kGasketWidth1);

  // The flange results for the report pass.
  FlangeSnapshots& snap = kept.snapshots;
  auto keep = [&cw](std::span<Real> piece, std::size_t firstWord) {
    MOVEW(static_cast<I64>(piece.size() * 4), cw.all(), static_cast<I64>((firstWord - 1) * 4), piece, 0);
  };
  keep(snap.piece1.all(), Calcwork::FlangePair::kPiece1First);
  keep(snap.piece2.all(), Calcwork::FlangePair::kPiece2First);
  keep(snap.piece3.all(), Calcwork::FlangePair::kPiece3First);
  keep(snap.piece4.all(), Calcwork::FlangePair::kPiece4First);
  MOVEW(kResultBytes, cw.all(), 0, st.prtrec.all(), 0);

  if (kept.frontKind != 1.0f) {
    kept.frontTitle = kTitleHead;
  } else {
    kept.frontTitle = code == 2 || code == 3 ? kTitleCylinderCodes23 : kTitleCylinderCode1;
  }
}

void printFlange(I64 flangeCode, Real side, const Text<24>& title) {
  FlangeSnapshots& snap = engine().kept<Driver13Kept>().snapshots;
  driverProbe("K_FLOUT", ProbePoint::kBefore);
  K_FLOUT(flangeCode, side, snap.piece1.all(), snap.piece3.all(), snap.piece2.all(), snap.piece4.all(), title.view(),
          "DO ");
  driverProbe("K_FLOUT", ProbePoint::kAfter);
}

// The part's own component number goes to the report, which takes the part's side (its side
// pressures and radiography designation) from it.
void printPart(std::size_t recordAt, Component::Number component, I64 part, I64 count, I64 titleNumber) {
  EngineState& st = engine();
  MOVEW(kRecordBytes, st.cmprec.all(), static_cast<I64>(recordAt * 4), st.prtrec.all(), 0);
  const Text<24> title = composePartTitle(titleNumber);
  st.prtrec(Calcwork::Neck::kNeckValue) = 0.0f;  // a part without nozzle-neck values
  headWordsToPrint(recordAt);
  driverProbe("K_IPREP", ProbePoint::kBefore);
  K_IPREP("DO ", component, part, count, title.view());
  driverProbe("K_IPREP", ProbePoint::kAfter);
}

void reportPass(I64 code) {
  EngineState& st = engine();
  Driver13Kept& kept = st.kept<Driver13Kept>();

  Text<24> title = composePartTitle(code == 3 ? kTitleFlangeSide1Code3 : kTitleFlange);
  if (code == 3) st.jobctl(Jobctl::kComponentNumber) = real(Component::kBodyFlangeSide1);
  printFlange(1, 1.0f, title);

  if (code == 3) {
    title = composePartTitle(kTitleFlangeSide2Code3);
    driverProbe("WriteComponentBreak", ProbePoint::kBefore);
    WriteComponentBreak();
    driverProbe("WriteComponentBreak", ProbePoint::kAfter);
    st.jobctl(Jobctl::kComponentNumber) = real(Component::kNoComponent);
    printFlange(2, 2.0f, title);
  }

  // The internal-pressure reports: the front part, then component 1 for codes 2 and 3.
  // A front part that was not designed has no page.
  const bool twoParts = code == 2 || code == 3;
  const I64 count = (kept.frontDesigned ? 1 : 0) + (twoParts ? 1 : 0);
  I64 part = 0;
  const Component::Number front = kept.frontKind == 1.0f ? Component::kFrontPart : Component::kFrontHead;
  if (kept.frontDesigned) printPart(kFrontPartRecord, front, ++part, count, kept.frontTitle);
  if (kept.coneJunctions.checked) {
    driverProbe("K_CJREP", ProbePoint::kBefore);
    K_CJREP("DO ", kept.coneJunctions);
    driverProbe("K_CJREP", ProbePoint::kAfter);
  }
  if (twoParts) printPart(kShellRecord, Component::kShell, ++part, count, kTitleComponent1);
}

}  // namespace

Real flangeTypeCode(Real kind, int side) {
  const I64 k = integerPart(kind);
  const I64 highest = side == 2 ? kSide2Kinds : static_cast<I64>(kFlangeTypeCodes.size());
  if (k < 1 || k > highest) return 0.0f;
  return kFlangeTypeCodes[static_cast<std::size_t>(k - 1)];
}

const FlangeSnapshots& driver13Snapshots() { return engine().kept<Driver13Kept>().snapshots; }

void DRIVER13(I64 pass) {
  const I64 code = integerPart(engine().setblk(Setblk::kConfigCode));
  if (pass == 2) {
    reportPass(code);
  } else {
    calculationPass(code);
  }
}

std::span<char> partTitleVocabulary() { return vocabularyAreas().kvos.span(); }

Text<24> composePartTitle(I64 titleNumber) {
  Text<24> title;
  if (titleNumber < 1 || titleNumber > kPartTitles) {
    traceLine("composePartTitle: no part title " + std::to_string(titleNumber));
    return title;
  }
  const std::span<char> area = partTitleVocabulary();
  const std::size_t at =
      static_cast<std::size_t>(kPartTitleSectionStart - 1 + (titleNumber - 1) * kPartTitleLength);
  if (at + static_cast<std::size_t>(kPartTitleLength) > area.size()) {
    traceLine("composePartTitle: the vocabulary area holds no part title " + std::to_string(titleNumber));
    return title;
  }
  ReportBlockArea& rb = engine().rptblock;
  RLINE3(0, "5", 0, rb.scratchLine, "W01L24", std::string_view(area.data() + at, area.size() - at));
  title.assign(rb.scratchLine.sub(1, static_cast<std::size_t>(kPartTitleLength)));
  return title;
}

void setDriverProbe(DriverProbe probe) { engine().kept<ProbeState>().probe = std::move(probe); }

void driverProbe(std::string_view routine, ProbePoint point) {
  const DriverProbe& probe = engine().kept<ProbeState>().probe;
  if (probe) probe(routine, point);
}

}  // namespace durno
