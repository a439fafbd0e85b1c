// K_BELREP: the report of the bellows expansion joint (record 118) by ASME VIII-1 Appendix 26.
// U-shaped bellows print their design data, geometry, the conditions of applicability of
// 26-3 and the end tangent and collar (26-6.2 or 26-7.2), then the stresses, instability,
// fatigue and stiffness pages of the unreinforced (26-6) or reinforced (26-7) bellows; a
// toroidal bellows (26-8) prints its own seven blocks. Every value comes from the record;
// the report builds only its texts, and the wording is in the block file.
#include <cstddef>
#include <string>
#include <string_view>

#include "expjoints/bellows_record.hpp"
#include "expjoints/expansion_joints.hpp"
#include "expjoints/report_line.hpp"
#include "frame/component_records.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/routine_support.hpp"
#include "frame/vocabulary.hpp"
#include "materials/prop.hpp"
#include "report/composer.hpp"
#include "report/page_heading.hpp"
#include "report/report_blocks.hpp"
#include "report/field_codes.hpp"

namespace durno {

namespace {

namespace B = Bellows;

constexpr I64 kReadRecord = 1;             // DSKIO operation: read the slot into PRTREC
constexpr int kComponentTitles = 6;        // K_KVOS section of the component titles
constexpr int kJointTitle = 117;           // its line of the expansion joint (component 117)
// Only the first four characters of the title go into Texts::label. Both designData and toroidal
// print that label as their first field, under different field codes.
constexpr std::size_t kLabelLength = 4;    // the report prints the title's first four characters
constexpr std::size_t kMaterialTextLength = 50;
constexpr std::size_t kUnusedWord = 120;   // record word left 0 by the design, printed as a count
// The ply thickness the design data print is record word 7, the t of the final evaluation:
// word 6 holds only the caller's entered thickness and reads 0 for a designed or a
// component-fixed ply.

constexpr I64 kUnreinforced = 3;
// The type numbers are compared with the whole part of the record's type word. Types 3 and 4 share
// the U-shaped pages, and 6 has its own. Any other number gets a page heading and no blocks.
constexpr I64 kReinforced = 4;
constexpr I64 kToroidal = 6;
constexpr I64 kFirstPolynomialGroup = 3;   // material groups with a Csm polynomial: 3, and 4 and above
// The comparison is strict and works on the whole part, so an item of 1 or 1.9 prints as-formed
// and 2 prints annealed.
constexpr I64 kAnnealedAbove = 1;          // forming item: a whole part above this is annealed

// Texts of the formulas and bases the blocks print beside their values.
constexpr std::string_view kYieldAnnealed = "0.75 * Sy";
// With Sy = 200 this basis stands for 460, and the annealed one for 150. These strings are only
// printed; the number beside them in block K_MA0091 is the record word kYieldStar, so changing a
// factor here would change the text and not the value.
constexpr std::string_view kYieldFormed = "2.3 * Sy";
constexpr std::string_view kAnnealed = "annealed";
constexpr std::string_view kFormed = "as-formed";
constexpr std::string_view kParagraphUnreinforced = "26-6.2.";
constexpr std::string_view kParagraphReinforced = "26-7.2.";
constexpr std::string_view kMeanDiameterText = "Db + w + n*t";
constexpr std::string_view kColumnInstabilityText = "0.34*Pi*Kb/(N*q)";
// Worked example: for Kf*etaf = 0.1 the two halves give 1 + 0.994 - 0.0759 - 0.0024 + 0.000221 =
// 1.9159. The report does not evaluate this formula; buildTexts takes the result from the record.
constexpr std::string_view kCsmGroup3First = "1+9.94*(Kf*etaf)-7.59*(Kf*etaf)**2";
// The polynomial is split over two text fields with the code W00L36. This half has 35 characters
// and one trailing blank, which brings it to the same 36 as the second half for group 4.
constexpr std::string_view kCsmGroup3Second = "-2.4*(Kf*etaf)**3+2.21*(Kf*etaf)**4 ";
// For Kf*etaf = 0.1 this one gives 1 + 0.68 - 0.0911 + 0.00973 - 0.000643 = 1.5980, clearly below
// the group 3 result, so the text and the value must be picked by the same material group.
constexpr std::string_view kCsmGroup4First = "1+6.8*(Kf*etaf)-9.11*(Kf*etaf)**2";
constexpr std::string_view kCsmGroup4Second = "+9.73*(Kf*etaf)**3-6.43*(Kf*etaf)**4";
// Both ring stress formulas are exactly 27 characters long, the number in the W00L27 code that
// prints them. Keep to that length when editing either one.
constexpr std::string_view kRingStressWide = "Dr*(Lr+0.5*Lg+n*t)/(2*Ar)*P";
constexpr std::string_view kRingStressNarrow = "Dr*(Lrt+Lg+2*n*t)/(2*Art)*P";

// Field codes.
constexpr std::string_view kStress = "E00A0100";
constexpr std::string_view kModulus = "E00A0000";
constexpr std::string_view kLength1 = "E00A8100";
constexpr std::string_view kLength2 = "E00A8200";
constexpr std::string_view kTemperature = "E00A1100";
constexpr std::string_view kFactor4 = "E00L4400";
constexpr std::string_view kFactor8 = "E00L8800";
constexpr std::string_view kFactor2 = "E00L2200";
constexpr std::string_view kCount = "E00L0000";
constexpr std::string_view kPressureUnit = unitCode<quantity::kPressure>;
constexpr std::string_view kLengthUnit = unitCode<quantity::kLength>;
constexpr std::string_view kAreaUnit = unitCode<quantity::kArea>;
constexpr std::string_view kTemperatureUnit = unitCode<quantity::kTemperature>;
constexpr std::string_view kStiffnessUnit = unitCode<quantity::kForcePerLength>;
constexpr std::string_view kForceUnit = unitCode<quantity::kForceConverted>;

// The texts of one report, built from the record before the first block.
struct Texts {
  // The label and the three material texts are owned strings because they are copied out of other
  // storage. The string_view members point only at constants or literals, so a Texts object can be
  // returned and copied without dangling views.
  std::string label;          // first four characters of the joint's component title
  std::string_view yieldBasis;
  std::string_view forming;
  std::string_view paragraph;
  // The digit that completes the 26-6 or 26-7 paragraph numbers in the tangent and collar block.
  // It stays empty for a toroidal bellows, which does not print that block.
  std::string_view paragraphDigit;
  std::string_view meanDiameter;
  std::string_view ringStress;
  std::string_view csmFirst;   // empty: no polynomial applies (dash fields)
  std::string_view csmSecond;
  Real csmValue = 0.0f;
  std::string bellowsMaterial;
  std::string ringMaterial;    // blank: printed as a dash
  std::string collarMaterial;
};

using Line = ReportLine;

void pageHeading() { reportPageHeading(); }

// The first 50 characters of a material's description, blank-padded.
std::string materialText(Real material, Real designTemperature) {
  EngineState& st = engine();
  Real temperature = designTemperature;  // PROP may overwrite its temperature argument
  // PROP leaves the description in the shared engine state, not in a return value. The text is
  // therefore copied into its own string before the next material is looked up, or the three
  // materials would overwrite one another.
  PROP(PropertyCode::kDescription, material, temperature, 0.0f, 0.0f);
  std::string t(st.matprop.description.view().substr(0, kMaterialTextLength));
  // Brings a shorter description up to the fixed 50 characters: one of 30 characters gets 20
  // blanks. The ring text that buildTexts blanks out has the same length.
  t.resize(kMaterialTextLength, ' ');
  return t;
}

// Collects the texts that depend on the type, the forming condition and the materials. It reads
// the record in memory, so the record must have been loaded first, and for an unreinforced bellows
// it also changes one word of it. It must therefore run before the first block is printed.
Texts buildTexts(I64 type) {
  EngineState& st = engine();
  const auto w = [&st](std::size_t k) { return st.prtrec(k); };
  Texts t;
  const std::string_view title =
      kvosLine(kComponentTitles, kJointTitle);
  t.label = std::string(title.substr(0, kLabelLength));

  // The forming condition is taken from the input values, not from the record, so the input values
  // must still be those of the joint being reported.
  const bool annealed = wholePart(st.inpval(Inpval::kBellowsFormingCondition)) > kAnnealedAbove;
  t.forming = annealed ? kAnnealed : kFormed;
  t.yieldBasis = annealed ? kYieldAnnealed : kYieldFormed;

  if (type == kUnreinforced) {
    t.paragraph = kParagraphUnreinforced;
    t.paragraphDigit = "6";
  } else if (type == kReinforced) {
    t.paragraph = kParagraphReinforced;
    t.paragraphDigit = "7";
  }
  if (type == kUnreinforced || type == kReinforced) t.meanDiameter = kMeanDiameterText;
  if (type == kToroidal) {
    // Only the formula text is chosen here; the stress itself comes from the record. With a ring
    // width of 30 and a decay length of 25 the wide formula prints. Equal lengths, such as 25 and
    // 25, take the narrow one. Both lengths are printed after the formula in block K_MA0131, so
    // the reader can check the choice.
    t.ringStress = w(B::kTorusRingWidth) > w(B::kTorusCollarDecay) ? kRingStressWide : kRingStressNarrow;
  }

  // Group 3 takes the first polynomial and its value, and group 4 or 5 the second. Group 2 takes
  // neither, which leaves csmFirst empty as the sign for dashes. The choice is made for every
  // type, but only unreinforced prints it.
  const I64 group = wholePart(w(B::kMaterialGroup));
  if (group == kFirstPolynomialGroup) {
    t.csmFirst = kCsmGroup3First;
    t.csmSecond = kCsmGroup3Second;
    t.csmValue = w(B::kCsmGroup3);
  } else if (group > kFirstPolynomialGroup) {
    t.csmFirst = kCsmGroup4First;
    t.csmSecond = kCsmGroup4Second;
    t.csmValue = w(B::kCsmGroup4);
  }

  const Real temperature = w(B::kDesignTemp);
  t.bellowsMaterial = materialText(w(B::kBellowsMaterial), temperature);
  t.ringMaterial = materialText(w(B::kRingMaterial), temperature);
  t.collarMaterial = materialText(w(B::kCollarMaterial), temperature);
  if (type == kUnreinforced) {
    // An unreinforced bellows has no ring, so whatever was looked up for the ring material is
    // replaced by blanks, which materialOrDash prints as a dash.
    t.ringMaterial.assign(kMaterialTextLength, ' ');
    // Clears the ring allowable stress in the record held in memory, so that designData has no
    // ring stress to show. Nothing in the report writes the record back, but code that reads this
    // word after buildTexts sees 0. The reinforced pages still need the word, hence the test on
    // the type.
    st.prtrec(B::kRingAllowStressCopy) = 0.0f;
  }
  return t;
}

// ---- U-shaped bellows (types 3 and 4) -----------------------------------------------------

void designData(std::string_view mode, const Texts& t) {
  // No call names the field it fills, so the order of the calls is what ties each value to its
  // place in block K_MA0074. Adding, dropping or swapping a call needs the same change in the
  // block's wording. This holds for all the blocks below.
  Line l;
  l.begin();
  l.text("W00L20", t.label);
  l.text("W00L09", t.forming);
  l.text("W00L50", t.bellowsMaterial);
  l.materialOrDash(t.ringMaterial);
  l.materialOrDash(t.collarMaterial);
  l.value(B::kDesignPressure, "E00A1400", kPressureUnit);
  l.value(B::kBellowsInsideDiaUsed, kLength1, kLengthUnit);
  l.value(B::kShellCorrodedThk, kLength1, kLengthUnit);
  l.value(B::kShellCorrodedDia, kLength1, kLengthUnit);
  l.value(B::kConvHeight, kLength1, kLengthUnit);
  l.value(B::kConvPitch, kLength1, kLengthUnit);
  l.value(B::kPlyThickness, kLength2, kLengthUnit);  // the t the design evaluated
  l.number(B::kPlyCount, kCount);
  l.number(B::kConvCount, kCount);
  l.value(B::kMovePerConvAbs, kLength2, kLengthUnit);
  l.valueOrDash(B::kTangentLength, kLength2, kLengthUnit);
  l.valueOrDash(B::kCollarLength, kLength2, kLengthUnit);
  l.value(B::kBellowsYield, kStress, kPressureUnit);
  l.valueOrDash(B::kCollarThickness, kLength2, kLengthUnit);
  l.value(B::kDesignTemp, kTemperature, kTemperatureUnit);
  l.value(B::kBellowsAllowStress, kStress, kPressureUnit);
  l.value(B::kAmbientTempEo, kTemperature, kTemperatureUnit);
  l.value(B::kBellowsModulus, kModulus, kPressureUnit);
  l.value(B::kAmbientModulusCopy, kModulus, kPressureUnit);
  l.value(B::kCollarModulus, kModulus, kPressureUnit);
  l.number(B::kFatigueKg, kFactor8);
  l.number(B::kPoisson, kFactor8);
  l.valueOrDash(B::kCollarAllowStress, kModulus, kPressureUnit);
  l.valueOrDash(B::kRingAllowStressCopy, kModulus, kPressureUnit);
  // The formula text and the diameter after it are separate fields. With Db = 500, w = 40, n = 2
  // and t = 1 the formula gives 542, but the number printed is the record's and is not calculated
  // here.
  l.text("W00L18", t.meanDiameter);
  l.value(B::kMeanDia, kLength2, kLengthUnit);
  l.hand(mode, "K_MA0074");
}

void collarAndConvolution(std::string_view mode) {
  Line l;
  l.begin();
  l.value(B::kMeanRadiusIn, kLength2, kLengthUnit);
  l.valueOrDash(B::kCollarMeanDia, kLength2, kLengthUnit);
  l.valueOrDash(B::kCollarAreaType4, kLength2, kAreaUnit);
  l.value(B::kPlyThicknessFormed, kLength2, kLengthUnit);
  l.value(B::kConvMetalArea, kLength2, kAreaUnit);
  l.number(B::kTangentFactorK, kFactor8);
  l.hand(mode, "K_MA0075");
}

// The conditions of applicability of 26-3 (all bellows types that print).
void applicability(std::string_view mode) {
  Line l;
  l.begin();
  // The live length and its limit are printed as plain numbers without a unit, unlike the
  // thicknesses and the decay length that follow.
  l.number(B::kLiveLength, kFactor8);
  l.number(B::kLiveLengthLimit, kFactor8);
  l.value(B::kThicknessLimit, kLength2, kLengthUnit);
  l.value(B::kTotalThickness, kLength2, kLengthUnit);
  l.value(B::kThicknessLimit, kLength2, kLengthUnit);
  l.number(B::kPlyCount, kCount);
  l.value(B::kShellDecayLength, kLength2, kLengthUnit);
  l.hand(mode, "K_MA0129");
}

void convolutionRadii(std::string_view mode, const Texts& t) {
  Line l;
  l.begin();
  l.text("W00L07", t.paragraph);
  l.value(B::kCrestRadius, kLength2, kLengthUnit);
  l.value(B::kRootRadius, kLength2, kLengthUnit);
  l.value(B::kMeanConvRadius, kLength2, kLengthUnit);
  l.value(B::kMinRadius, kLength2, kLengthUnit);
  // This word only fills a field that the block expects at this place. Without the call the
  // convolution height and its limit would move up one field.
  l.number(kUnusedWord, kCount);
  l.value(B::kConvHeight, kLength1, kLengthUnit);
  l.value(B::kMaxHeight, kLength1, kLengthUnit);
  l.hand(mode, "K_MA0076");
}

// Circumferential membrane stress of the end tangent (S1) and of the collar (S1').
void tangentAndCollar(std::string_view mode, const Texts& t, std::string_view id) {
  Line l;
  l.begin();
  l.text(BlockLine::kFillCode, t.paragraphDigit);
  l.text(BlockLine::kFillCode, t.paragraphDigit);
  // Both branches fill two fields, so the later ones keep their places whether or not there is a
  // tangent stress. A stress of exactly 0 prints as dashes.
  if (l.word(B::kStressS1) > 0.0f) {
    l.value(B::kStressS1, kStress, kPressureUnit);
    l.value(B::kStressS1, kStress, kPressureUnit);
  } else {
    l.dash();
    l.dash();
  }
  l.value(B::kBellowsAllowStress, kStress, kPressureUnit);
  l.text(BlockLine::kFillCode, t.paragraphDigit);
  l.valueOrDash(B::kStressS1Collar, kStress, kPressureUnit);
  l.number(B::kCollarWeldEff, kCount);
  l.valueOrDash(B::kStressS1Collar, kStress, kPressureUnit);
  l.value(B::kCollarLimit, kStress, kPressureUnit);
  l.hand(mode, id);
}

// Fatigue (26-6.7 and 26-7.7): the stress range, Sf, the constants and the cycles.
void fatigueTail(Line& l) {
  // Appends seven fields to a line that the caller has begun and will hand over, so it must not
  // call begin or hand itself. The toroidal report does not use it: it prints the stress range in
  // block K_MA0132 and the other six fields in K_MA0133.
  l.value(B::kStressRange, kStress, kPressureUnit);
  l.number(B::kFatigueKg, kFactor4);
  l.value(B::kFatigueStress, kStress, kPressureUnit);
  l.value(B::kFatigueKo, kStress, kPressureUnit);
  l.value(B::kFatigueSo, kStress, kPressureUnit);
  l.number(B::kAllowCyclesCalc, kCount);
  l.number(B::kRequiredCyclesCopy, kCount);
}

void axialStiffness(std::string_view mode, std::string_view id) {
  Line l;
  l.begin();
  l.number(B::kCoefC1, kFactor4);
  l.number(B::kCoefC2, kFactor4);
  l.number(B::kCoefCf, kFactor4);
  l.value(B::kAxialStiffness, kStress, kStiffnessUnit);
  l.hand(mode, id);
}

// Meridional stresses S3 and S4 against Cm Sab.
void meridionalSum(Line& l) {
  // Adds five fields to the caller's open line. The unreinforced report puts them at the end of
  // block K_MA0089, the reinforced one at the end of K_MA0124.
  l.value(B::kStressS3, kStress, kPressureUnit);
  l.value(B::kStressS4, kStress, kPressureUnit);
  l.number(B::kStrengthFactorCm, kFactor2);
  l.value(B::kStressS3S4, kStress, kPressureUnit);
  l.value(B::kStressS3S4Limit, kStress, kPressureUnit);
}

// ---- Unreinforced bellows (type 3, 26-6) ----------------------------------------------------

void unreinforced(std::string_view mode, const Texts& t) {
  pageHeading();
  {
    Line l;
    l.begin();
    // The same stress is passed twice on purpose of layout: the block has two separate fields for
    // it, followed by the allowable stress. Such repeated calls recur in the stress blocks, and
    // removing one would shift every later field.
    l.value(B::kStressS2E, kStress, kPressureUnit);
    l.value(B::kStressS2E, kStress, kPressureUnit);
    l.value(B::kBellowsAllowStress, kStress, kPressureUnit);
    l.value(B::kStressS2I, kStress, kPressureUnit);
    l.number(B::kCoefCp, kFactor4);
    l.value(B::kStressS2I, kStress, kPressureUnit);
    l.value(B::kBellowsAllowStress, kStress, kPressureUnit);
    meridionalSum(l);
    l.hand(mode, "K_MA0089");
  }
  {
    // The strength factor Csm of the formed bellows (26-6.3); no polynomial applies to
    // material groups below 3 (the design takes Csm = 1), so those print dashes.
    Line l;
    l.begin();
    // The three dashes stand for the two halves of the formula and its value, so both branches
    // fill the same number of fields.
    if (t.csmFirst.empty()) {
      l.dash();
      l.dash();
      l.dash();
    } else {
      l.text("W00L36", t.csmFirst);
      l.text("W00L36", t.csmSecond);
      l.number(t.csmValue, kFactor4);
    }
    // The factor is printed even when the polynomial is dashed. It comes from its own record word,
    // not from csmValue.
    l.number(B::kStrengthFactorCsm, kFactor4);
    l.number(B::kFormingFactor, kFactor4);
    l.number(B::kFormingStrain, kFactor4);
    l.hand(mode, "K_MA0148");
  }
  {
    Line l;
    l.begin();
    l.text("W00L45", kColumnInstabilityText);
    l.value(B::kColumnPressure, kStress, kPressureUnit);
    l.value(B::kDesignPressure, kStress, kPressureUnit);
    l.value(B::kColumnPressure, kStress, kPressureUnit);
    l.text("W00L10", t.yieldBasis);
    l.value(B::kYieldStar, kStress, kPressureUnit);
    l.hand(mode, "K_MA0091");
  }
  pageHeading();
  {
    Line l;
    l.begin();
    l.value(B::kInPlanePressure, kStress, kPressureUnit);
    l.number(B::kInPlaneAlpha, kFactor4);
    l.number(B::kInPlaneDelta, kFactor4);
    l.value(B::kDesignPressure, kStress, kPressureUnit);
    l.value(B::kInPlanePressure, kStress, kPressureUnit);
    l.value(B::kEquivDia, kLength2, kLengthUnit);
    l.value(B::kEquivThickness, kLength2, kLengthUnit);
    l.number(B::kConvInertia, kFactor4);
    l.hand(mode, "K_MA0107");
  }
  {
    Line l;
    l.begin();
    l.number(B::kCoefCf, kFactor4);
    l.value(B::kStressS5, kStress, kPressureUnit);
    l.number(B::kCoefCd, kFactor4);
    l.value(B::kStressS6, kStress, kPressureUnit);
    fatigueTail(l);
    l.hand(mode, "K_MA0108");
  }
  pageHeading();
  axialStiffness(mode, "K_MA0090");
}

// ---- Reinforced bellows (type 4, 26-7) ------------------------------------------------------

void reinforced(std::string_view mode) {
  pageHeading();
  {
    Line l;
    l.begin();
    l.value(B::kPressDmQ, kStress, kForceUnit);
    l.number(B::kRingStiffRatioCopy, "E00L3300");  // R is a pure number: no unit label
    // An entered ring area goes into the third field, with dashes in the first two. Otherwise the
    // bar area and bar radius fill the first two and the dash comes third. Either way three fields
    // are used, so the factors below keep their places.
    if (l.word(B::kRingAreaEntered) > 0.0f) {
      l.dash();
      l.dash();
      l.value(B::kRingAreaEntered, "E00A3300", kAreaUnit);
    } else {
      l.value(B::kRingAreaBar, "E00A3300", kAreaUnit);
      l.value(B::kRingBarRadius, kLength1, kLengthUnit);
      l.dash();
    }
    l.number(B::kCrUnitFactor, kFactor4);
    l.number(B::kCrFactor, kFactor4);
    l.number(B::kCoefCp, kFactor4);
    l.number(B::kCoefCf, kFactor4);
    l.number(B::kCoefCd, kFactor4);
    l.value(B::kStressS2, kStress, kPressureUnit);
    l.value(B::kStressS2, kStress, kPressureUnit);
    l.value(B::kBellowsAllowStress, kStress, kPressureUnit);
    meridionalSum(l);
    l.hand(mode, "K_MA0124");
  }
  {
    Line l;
    l.begin();
    l.value(B::kRingStressReinf, kStress, kPressureUnit);
    l.number(B::kRingWeldEff, kCount);
    l.value(B::kRingStressReinf, kStress, kPressureUnit);
    // The only number the report calculates: the ring's allowable stress reduced by its weld
    // efficiency, for instance 0.85 * 120 = 102. The argument is a finished value, whereas the
    // named constants passed elsewhere are record word numbers.
    l.value(l.word(B::kRingWeldEff) * l.word(B::kRingAllowStressCopy), kStress, kPressureUnit);
    l.value(B::kColumnPressure, kStress, kPressureUnit);
    l.value(B::kDesignPressure, kStress, kPressureUnit);
    l.value(B::kColumnPressure, kStress, kPressureUnit);
    l.value(B::kEquivDia, kLength2, kLengthUnit);
    l.value(B::kEquivThickness, kLength2, kLengthUnit);
    l.number(B::kConvInertia, kFactor4);
    l.hand(mode, "K_MA0125");
  }
  pageHeading();
  {
    Line l;
    l.begin();
    // Cf and Cd do not appear beside S5 and S6 here, as they do for the unreinforced bellows,
    // because block K_MA0124 has already printed them.
    l.value(B::kStressS5, kStress, kPressureUnit);
    l.value(B::kStressS6, kStress, kPressureUnit);
    fatigueTail(l);
    l.hand(mode, "K_MA0126");
  }
  axialStiffness(mode, "K_MA0127");
}

// ---- Toroidal bellows (type 6, 26-8) --------------------------------------------------------

void toroidal(std::string_view mode, const Texts& t) {
  {
    // The page heading has already been printed by K_BELREP, so the first block starts at once. It
    // lists the bellows and collar materials and no ring material.
    Line l;
    l.begin();
    l.text("W00L24", t.label);
    l.text("W00L50", t.bellowsMaterial);
    l.text("W00L50", t.collarMaterial);
    l.value(B::kDesignPressure, "E00A1400", kPressureUnit);
    l.value(B::kBellowsInsideDiaUsed, kLength1, kLengthUnit);
    l.value(B::kShellCorrodedThk, kLength1, kLengthUnit);
    l.value(B::kShellCorrodedDia, kLength1, kLengthUnit);
    l.value(B::kConvPitch, kLength1, kLengthUnit);
    l.value(B::kTorusEndLength, kLength1, kLengthUnit);
    l.value(B::kPlyThickness, kLength2, kLengthUnit);  // the t the design evaluated
    l.number(B::kPlyCount, kCount);
    l.number(B::kConvCount, kCount);
    l.value(B::kMovePerConvAbs, kLength2, kLengthUnit);
    l.value(B::kTorusRadius, kLength1, kLengthUnit);
    l.value(B::kCollarThickness, kLength2, kLengthUnit);
    l.value(B::kTorusTangentLength, kLength1, kLengthUnit);
    l.value(B::kCollarArea, kLength2, kAreaUnit);
    l.value(B::kDesignTemp, kTemperature, kTemperatureUnit);
    l.value(B::kBellowsAllowStress, kStress, kPressureUnit);
    l.value(B::kAmbientTempEo, kTemperature, kTemperatureUnit);
    l.value(B::kBellowsModulus, kModulus, kPressureUnit);
    l.number(B::kFatigueKg, kFactor8);
    l.number(B::kPoisson, kFactor8);
    l.value(B::kCollarAllowStress, kModulus, kPressureUnit);
    l.value(B::kCollarMeanDia, kLength2, kLengthUnit);
    l.value(B::kAmbientModulusCopy, kModulus, kPressureUnit);
    l.value(B::kCollarModulus, kModulus, kPressureUnit);
    l.value(B::kTorusRingWidth, kLength2, kLengthUnit);
    l.value(B::kTorusRingArea, kLength2, kAreaUnit);
    l.value(B::kMeanDia, kLength2, kLengthUnit);
    l.value(B::kPlyThicknessFormed, kLength2, kLengthUnit);
    l.hand(mode, "K_MA0128");
  }
  applicability(mode);
  {
    Line l;
    l.begin();
    l.value(B::kTorusGap, kLength2, kLengthUnit);
    l.value(B::kTorusQuarterRadius, kLength2, kLengthUnit);
    l.value(B::kShellDecayLength, kLength2, kLengthUnit);
    l.hand(mode, "K_MA0147");
  }
  pageHeading();
  {
    Line l;
    l.begin();
    // Unlike tangentAndCollar, this block has no paragraph digits and no dashes: the stresses are
    // printed even when they are 0.
    l.value(B::kStressS1, kStress, kPressureUnit);
    l.value(B::kStressS1, kStress, kPressureUnit);
    l.value(B::kBellowsAllowStress, kStress, kPressureUnit);
    l.value(B::kStressS1Collar, kStress, kPressureUnit);
    l.number(B::kCollarWeldEff, kCount);
    l.value(B::kStressS1Collar, kStress, kPressureUnit);
    l.value(B::kCollarLimit, kStress, kPressureUnit);
    l.hand(mode, "K_MA0130");
  }
  {
    Line l;
    l.begin();
    l.value(B::kStressS2, kStress, kPressureUnit);
    l.value(B::kStressS2, kStress, kPressureUnit);
    l.value(B::kBellowsAllowStress, kStress, kPressureUnit);
    // S3 is compared directly with the bellows allowable stress. The sum with S4 and the factor Cm
    // belong to the U-shaped bellows only.
    l.value(B::kStressS3, kStress, kPressureUnit);
    l.value(B::kStressS3, kStress, kPressureUnit);
    l.value(B::kBellowsAllowStress, kStress, kPressureUnit);
    l.text("W00L27", t.ringStress);
    l.value(B::kTorusRingStress, kStress, kPressureUnit);
    l.value(B::kTorusRingWidth, kLength2, kLengthUnit);
    l.value(B::kTorusCollarDecay, kLength2, kLengthUnit);
    l.value(B::kTorusRingStress, kStress, kPressureUnit);
    l.value(B::kCollarAllowStress, kStress, kPressureUnit);
    l.value(B::kColumnPressure, kStress, kPressureUnit);
    l.value(B::kDesignPressure, kStress, kPressureUnit);
    l.value(B::kColumnPressure, kStress, kPressureUnit);
    l.hand(mode, "K_MA0131");
  }
  pageHeading();
  {
    Line l;
    l.begin();
    l.number(B::kTorusC3Copy, kFactor4);
    l.number(B::kTorusB1, kFactor4);
    l.value(B::kStressS5, kStress, kPressureUnit);
    l.number(B::kTorusB2, kFactor4);
    l.value(B::kStressS6, kStress, kPressureUnit);
    l.value(B::kStressRange, kStress, kPressureUnit);
    l.hand(mode, "K_MA0132");
  }
  {
    Line l;
    l.begin();
    // These six fields follow the same order as the end of fatigueTail. B3 and the axial stiffness
    // then close the block, so axialStiffness is not called for this type.
    l.number(B::kFatigueKg, kFactor4);
    l.value(B::kFatigueStress, kStress, kPressureUnit);
    l.value(B::kFatigueKo, kStress, kPressureUnit);
    l.value(B::kFatigueSo, kStress, kPressureUnit);
    l.number(B::kAllowCyclesCalc, kCount);
    l.number(B::kRequiredCyclesCopy, kCount);
    l.number(B::kTorusB3, kFactor4);
    l.value(B::kAxialStiffness, kStress, kStiffnessUnit);
    l.hand(mode, "K_MA0133");
  }
}

}  // namespace

// Loads the record, builds the texts, prints the first heading and then branches on the type. The
// mode is passed on unchanged to each block. The order matters: the type and the texts both come
// from the record that DSKIO has just read.
void K_BELREP(std::string_view mode) {
  EngineState& st = engine();
  I64 status = 0;
  DSKIO(kReadRecord, 0, 0, B::kSlot, status);  // a record never written reads as zeros

  // A record of zeros gives type 0, which matches no branch below, so the report then consists of
  // the page heading alone.
  const I64 type = wholePart(st.prtrec(B::kBellowsTypeOut));
  const Texts t = buildTexts(type);

  pageHeading();
  if (type == kUnreinforced || type == kReinforced) {
    designData(mode, t);
    collarAndConvolution(mode);
    applicability(mode);
    pageHeading();
    convolutionRadii(mode, t);
    // Both U-shaped types share the same field list here, but each has its own block of wording,
    // so a change to tangentAndCollar must suit both K_MA0088 and K_MA0151.
    tangentAndCollar(mode, t, type == kUnreinforced ? "K_MA0088" : "K_MA0151");
    if (type == kUnreinforced) {
      unreinforced(mode, t);
    } else {
      reinforced(mode);
    }
  } else if (type == kToroidal) {
    toroidal(mode, t);
  }
}

}  // namespace durno
