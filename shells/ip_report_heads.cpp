// The sections of the internal-pressure report for heads, covers and cones: ellipsoidal and
// torispherical heads (Appendix 1-4(c) and (d)), flat heads and covers (UG-34), spherically
// dished covers (Appendix 1-6), cones (Appendix 1-4(e)) and hemispherical heads (UG-32(f),
// Appendix 1-1). Each section picks the formula text, the code paragraph and the diameter
// label that fit the part, writes its value line and sets the block id; the closing section
// in ip_report.cpp hands the block over.

#include <cmath>
#include <string>

#include "frame/engine_state.hpp"
#include "frame/layout/calcwork.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/trace.hpp"
#include "shells/component_record.hpp"
#include "shells/ip_report_fields.hpp"

namespace durno::ipreport {

namespace {

// The joint-type (radiography) item of a head: the 24-character item int(word 12 + 19).
void setJointItem(Call& call) {
  // The record's code is added to 19 as a real and then truncated, so code 1 gives 19 + 1 = item
  // 20 and code 2 gives item 21. A code that is not a number turns into kNoInteger, which lies
  // outside the 24-character list and so yields one blank and a trace line. The text runs on to
  // the end of the vocabulary; the row's field code cuts it to width.
  call[T::kJointItem] = kvosItem24(integerPart(engine().prtrec(rec::kRadiographyCode) + 19.0f));
}

// This test picks between the clad and the plain layout in every section of this file but the
// hemispherical one, which does not ask. Zero, a negative value and a value that is not a number
// all mean no cladding.
bool hasCladMaterial(const Call& call) { return engine().cmptab.get(call.component, Cmptab::kCladMaterial) > 0.0f; }

// ---------------------------------------------------------------------------------------
// Section 1: ellipsoidal head.

constexpr Field kEllipsoidalCladBlock[] = {  // "K_AC0102"
    text(T::kTitle, "W00L24"),                                          // 1
    text(T::kMaterial, "W00L60"),                                       // 2
    text(T::kCladMaterial, "W00L60"),                                   // 3
    word(rec::head::kDesignPressure, "E00A2400", kStress),              // 4 design pressure
    word(rec::head::kDesignTemperature, "E00A1100", kTemperature),      // 5 design temperature
    word(rec::kAllowableStress, "E00A0300", kStress),                   // 6 base allowable stress
    text(T::kCladSpec, "W00L11"),                                       // 7
    word(Calcwork::kCladAllowableStress, "E00A4200", kStress),          // 8 clad allowable stress
    word(rec::kTemaMinimum, "E00A4200", kLength),                       // 9
    real(R::kNetThickness, "E00A4200", kLength),                        // 10
    real(R::kCladThickness, "E00A4200", kLength),                       // 11
    text(T::kJointItem, "W00L08"),                                      // 12
    word(rec::kJointEfficiency, "E00L2200"),                            // 13
    word(rec::kCorrosionAllowance, "E00A8200", kLength),                // 14
    word(rec::kFurtherAllowance, "E00A8200", kLength),                  // 15
    word(rec::head::kShapeValue, "E00L8800"),                           // 16 D/2h
    word(rec::head::kFormingAllowance, "E00A8200", kLength),            // 17
    real(R::kHeadNetRequired, "E00A8200", kLength),                     // 18 net required t
    word(Calcwork::Head::kCheckCrownRadius, "E00A8200", kLength),       // 19
    text(T::kKnuckleLabel, "W00L27"),                                   // knuckle-check line: label
    choice(C::kC),                                                      //   and its thickness
    word(Calcwork::Head::kThicknessRatio, "E00L5500"),                  // 20
    word(rec::kToleranceOrExtraAllowance, "E00A4200", kLength),         // 21
    word(rec::kOutsideDiameter, "E00A8200", kLength),                   // 22
    text(T::kDiameterLabel, "W00L02"),                                  // 23
    real(R::kHeadDiameter, "E00A8200", kLength),                        // 24
    word(rec::head::kFactorK, "E00L8800"),                              // 25 K
    text(T::kCladFormula, "W00L60"),                                    // 26
    word(rec::kRequiredWithAllowancesAsDesigned, "E00A8200", kLength),  // 27
    word(rec::kThickness, "E00A8200", kLength),                         // 28
    word(rec::kEffectiveThickness, "E00A8200", kLength),                // 29
    text(T::kCladCreditItem, "W00L03"),                                 // 30
    word(rec::kSecondJointEfficiency, "E00L2200"),                      // 31
    real(R::kRequiredThicknessE2, "E00A8200", kLength),                 // 32
    real(R::kNetRequiredThickness, "E00A8200", kLength),                // 33
};

// First part of an unclad head's value line. It has no block id of its own, because the Division 1
// or Division 2 ending is written onto the same open line and decides the id. The trailing numbers
// count as under Division 2: without rows 2 and 12, Division 1 writes 17 rows here, so the
// ending's row 20 is really its 18th.
constexpr Field kEllipsoidalPlainBlock[] = {
    text(T::kTitle, "W00L24"),                                      // 1
    text(T::kDiv2Edition, "W00L33", When::kDiv2),                   // 2
    text(T::kMaterial, "W00L60"),                                   // 3
    word(rec::head::kDesignPressure, "E00A2400", kStress),          // 4
    word(rec::head::kDesignTemperature, "E00A1100", kTemperature),  // 5
    real(R::kSidePressureA, "E00A2400", kStress),                 // 6
    realOrDash(R::kSidePressureB, "E00A2400", kStress),                 // 7
    text(T::kJointItem, "W00L08"),                                  // 8
    word(rec::kJointEfficiency, "E00L2200"),                        // 9
    word(rec::kAllowableStress, "E00A0300", kStress),               // 10
    word(rec::kTemaMinimum, "E00A8200", kLength),                   // 11
    word(rec::kThickness, "E00A8200", kLength, When::kDiv2),        // 12
    word(rec::head::kUg16Minimum, "E00A8200", kLength),             // 13 UG-16 minimum
    word(rec::kCorrosionAllowance, "E00A8200", kLength),            // 14
    word(rec::kFurtherAllowance, "E00A8200", kLength),              // 15
    word(rec::head::kShapeValue, "E00L8800"),                       // 16
    word(rec::head::kFormingAllowance, "E00A8200", kLength),        // 17
    word(Calcwork::Head::kCheckThickness, "E00A8200", kLength, When::kDiv2),  // 18
    real(R::kHeadNetRequired, "E00A8200", kLength, When::kDiv1),    // 18 net required t
    word(Calcwork::Head::kCheckCrownRadius, "E00A8200", kLength),   // 19
};

// Continues the line begun by the plain block. The two knuckle-check rows carry no number: rows 20
// to 22 stand 18th to 20th under Division 1, the knuckle pair 21st and 22nd, and from row 23 on
// the numbers agree with the real position again. Removing or adding a row therefore moves every
// later value to another marker of the block. Choices A and B have to be set before this list is
// written.
constexpr Field kEllipsoidalDiv1Ending[] = {  // "K_AC0003"
    word(Calcwork::Head::kNetThickness, "E00A8200", kLength),           // 20
    word(Calcwork::Head::kThicknessRatio, "E00L5500"),                  // 21
    word(rec::head::kFactorK, "E00L8800"),                              // 22
    text(T::kKnuckleLabel, "W00L27"),                                   // knuckle-check line: label
    choice(C::kC),                                                      //   and its thickness
    word(rec::kToleranceOrExtraAllowance, "E00A8200", kLength),         // 23
    word(rec::kOutsideDiameter, "E00A8200", kLength),                   // 24
    text(T::kDiameterLabel, "W00L02"),                                  // 25
    real(R::kHeadDiameter, "E00A8200", kLength),                        // 26
    text(T::kFormula, "W00L48"),                                        // 27
    word(rec::kRequiredWithAllowancesAsDesigned, "E00A8200", kLength),  // 28
    word(rec::kThickness, "E00A8200", kLength),                         // 29
    choice(C::kA),                                                      // 30 thickness mark
    choice(C::kB),                                                      // 31 second thickness mark
    word(rec::kSecondJointEfficiency, "E00L2200"),                      // 32
    real(R::kRequiredThicknessE2, "E00A8200", kLength),                 // 33
    real(R::kNetRequiredThickness, "E00A8200", kLength),                // 34
};

// Continues the plain block under Division 2. The words are named by their CALCWORK positions but
// read from the print record like the others. The required thickness, the marks and the
// second-efficiency values of the Division 1 ending have no row here; the part's thickness was
// already printed by the Division 2 row 12 of the plain block.
constexpr Field kEllipsoidalDiv2Ending[] = {  // "K_NP0042"
    word(Calcwork::Head::kDiv2D, "E00A8200", kLength),   // 20 D
    word(Calcwork::Head::kDiv2r, "E00A8200", kLength),   // 21 r
    word(Calcwork::Head::kDiv2Ey, "E00A0000", kStress),  // 22 Et
    word(Calcwork::Head::kDiv2Sy, "E00A0200", kStress),  // 23 Sy
};

// ---------------------------------------------------------------------------------------
// Section 2: torispherical head.

constexpr Field kTorisphericalCladBlock[] = {  // "K_AC0103"
    text(T::kTitle, "W00L24"),                                          // 1
    text(T::kMaterial, "W00L60"),                                       // 2
    text(T::kCladMaterial, "W00L60"),                                   // 3
    word(rec::head::kDesignPressure, "E00A2400", kStress),              // 4
    word(rec::head::kDesignTemperature, "E00A1100", kTemperature),      // 5
    real(R::kSidePressureA, "E00A2400", kStress),                     // 6
    realOrDash(R::kSidePressureB, "E00A2400", kStress),                     // 7
    word(rec::kAllowableStress, "E00A0300", kStress),                   // 8
    text(T::kCladSpec, "W00L11"),                                       // 9
    word(Calcwork::kCladAllowableStress, "E00A4200", kStress),          // 10
    word(rec::kTemaMinimum, "E00A4200", kLength),                       // 11
    real(R::kNetThickness, "E00A4200", kLength),                        // 12
    real(R::kCladThickness, "E00A4200", kLength),                       // 13
    text(T::kJointItem, "W00L08"),                                      // 14
    word(rec::kJointEfficiency, "E00L2200"),                            // 15
    word(rec::kCorrosionAllowance, "E00A8200", kLength),                // 16
    word(rec::kFurtherAllowance, "E00A8200", kLength),                  // 17
    word(rec::kToleranceOrExtraAllowance, "E00A4200", kLength),         // 18
    word(rec::head::kFormingAllowance, "E00A8200", kLength),            // 19
    word(rec::kOutsideDiameter, "E00A8200", kLength),                   // 20
    word(rec::head::kOuterCrownRadius, "E00A8200", kLength),            // 21 L + t
    word(rec::head::kCorrodedCrownRadius, "E00A8200", kLength),         // 22 L + c
    word(rec::head::kCorrodedKnuckleRadius, "E00A8200", kLength),       // 23 r + c
    real(R::kHeadNetRequired, "E00A8200", kLength),                     // 24 net required t
    word(Calcwork::Head::kThicknessRatio, "E00L5500"),                  // 25
    text(T::kKnuckleLabel, "W00L27"),                                   // knuckle-check line: label
    choice(C::kC),                                                      //   and its thickness
    real(R::kCrownKnuckleRatio, "E00L8800"),                            // 26
    word(rec::head::kFactorM, "E00L3300"),                              // 27 M
    text(T::kCladFormula, "W00L60"),                                    // 28
    word(rec::kRequiredWithAllowancesAsDesigned, "E00A8200", kLength),  // 29
    word(rec::kThickness, "E00A8200", kLength),                         // 30
    word(rec::kEffectiveThickness, "E00A8200", kLength),                // 31
    text(T::kCladCreditItem, "W00L03"),                                 // 32
    word(rec::kSecondJointEfficiency, "E00L2200"),                      // 33
    real(R::kRequiredThicknessE2, "E00A8200", kLength),                 // 34
    real(R::kNetRequiredThickness, "E00A8200", kLength),                // 35
};

// Shared start of the unclad torispherical line, completed by one of the two endings below. The
// two rows numbered 20 exclude each other: Division 2 prints the thickness of the check, Division
// 1 the net required thickness from netRequiredAndKnuckleLine. With the edition row left out as
// well, Division 1 writes 20 rows and Division 2 writes 21.
constexpr Field kTorisphericalPlainBlock[] = {
    text(T::kTitle, "W00L24"),                                      // 1
    text(T::kDiv2Edition, "W00L33", When::kDiv2),                   // 2
    text(T::kMaterial, "W00L60"),                                   // 3
    word(rec::head::kDesignPressure, "E00A2400", kStress),          // 4
    word(rec::head::kDesignTemperature, "E00A1100", kTemperature),  // 5
    real(R::kSidePressureA, "E00A2400", kStress),                 // 6
    realOrDash(R::kSidePressureB, "E00A2400", kStress),                 // 7
    text(T::kJointItem, "W00L08"),                                  // 8
    word(rec::kJointEfficiency, "E00L2200"),                        // 9
    word(rec::kAllowableStress, "E00A0300", kStress),               // 10
    word(rec::kTemaMinimum, "E00A8200", kLength),                   // 11
    word(rec::kCorrosionAllowance, "E00A8200", kLength),            // 12
    word(rec::kFurtherAllowance, "E00A8200", kLength),              // 13
    word(rec::kToleranceOrExtraAllowance, "E00A4200", kLength),     // 14
    word(rec::head::kFormingAllowance, "E00A8200", kLength),        // 15
    word(rec::kOutsideDiameter, "E00A8200", kLength),               // 16
    word(rec::head::kOuterCrownRadius, "E00A8200", kLength),        // 17
    word(rec::head::kCorrodedCrownRadius, "E00A8200", kLength),     // 18
    word(rec::head::kCorrodedKnuckleRadius, "E00A8200", kLength),   // 19
    word(Calcwork::Head::kCheckThickness, "E00A8200", kLength, When::kDiv2),  // 20
    real(R::kHeadNetRequired, "E00A8200", kLength, When::kDiv1),    // 20 net required t
    word(rec::head::kUg16Minimum, "E00A8200", kLength),             // 21
};

// Here the knuckle-check pair comes first, while the ellipsoidal ending places it after K; the
// position follows the block, so the two lists cannot be merged. There are no thickness marks in
// this list, which is why torisphericalHeadSection sets neither choice A nor choice B.
constexpr Field kTorisphericalDiv1Ending[] = {  // "K_AC0005"
    text(T::kKnuckleLabel, "W00L27"),                                   // knuckle-check line: label
    choice(C::kC),                                                      //   and its thickness
    word(Calcwork::Head::kNetThickness, "E00A8200", kLength),           // 22
    word(Calcwork::Head::kThicknessRatio, "E00L5500"),                  // 23
    real(R::kCrownKnuckleRatio, "E00L8800"),                            // 24
    word(rec::head::kFactorM, "E00L3300"),                              // 25
    text(T::kFormula, "W00L48"),                                        // 26
    word(rec::kRequiredWithAllowancesAsDesigned, "E00A4200", kLength),  // 27
    word(rec::kThickness, "E00A8200", kLength),                         // 28
    word(rec::kSecondJointEfficiency, "E00L2200"),                      // 29
    real(R::kRequiredThicknessE2, "E00A8200", kLength),                 // 30
    real(R::kNetRequiredThickness, "E00A8200", kLength),                // 31
};

// Sy comes before Et here, the reverse of the ellipsoidal Division 2 ending, and there is no r.
// Both stresses carry the same unit label, so a swapped pair would print without any visible sign
// of the mistake.
constexpr Field kTorisphericalDiv2Ending[] = {  // "K_NP0037"
    word(Calcwork::Head::kDiv2D, "E00A8200", kLength),   // 22 D
    word(Calcwork::Head::kDiv2Sy, "E00A0200", kStress),  // 23 Sy
    word(Calcwork::Head::kDiv2Ey, "E00A0000", kStress),  // 24 Et
};

// ---------------------------------------------------------------------------------------
// Section 3: flat head or cover.

constexpr Field kFlatCladBlock[] = {  // "K_AC0104"
    text(T::kTitle, "W00L24"),                                      // 1
    text(T::kSketchLetter, "W00L01"),                               // 2
    text(T::kMaterial, "W00L60"),                                   // 3
    text(T::kCladMaterial, "W00L60"),                               // 4
    word(rec::head::kDesignPressure, "E00A2400", kStress),          // 5
    word(rec::head::kDesignTemperature, "E00A1100", kTemperature),  // 6
    real(R::kSidePressureA, "E00A2400", kStress),                 // 7
    realOrDash(R::kSidePressureB, "E00A2400", kStress),                 // 8
    word(rec::kAllowableStress, "E00A0300", kStress),               // 9
    text(T::kCladSpec, "W00L11"),                                   // 10
    word(Calcwork::kCladAllowableStress, "E00A4200", kStress),      // 11
    word(rec::kJointEfficiency, "E00L2200"),                        // 12
    real(R::kNetThickness, "E00A4200", kLength),                    // 13
    real(R::kCladThickness, "E00A4200", kLength),                   // 14
    text(T::kJointItem, "W00L08"),                                  // 15
    word(rec::kToleranceOrExtraAllowance, "E00A4200", kLength),     // 16
    word(rec::kCorrosionAllowance, "E00A8200", kLength),            // 17
    word(rec::kFurtherAllowance, "E00A8200", kLength),              // 18
    word(Calcwork::Head::kFlatHeadFirstFactor, "E00L8800"),         // 19
    word(Calcwork::Head::kFlatHeadSecondFactor, "E00L8800"),        // 20
    real(R::kFlatHeadDiameter, "E00A8200", kLength),                // 21
    word(rec::head::kShapeValue, "E00L8800"),                       // 22 C
    text(T::kFormula, "W00L48"),                                    // 23
    word(rec::kRequiredWithAllowances, "E00A8200", kLength),        // 24
    word(rec::kThickness, "E00A8200", kLength),                     // 25
    text(T::kCladCreditItem, "W00L03"),                             // 26
    word(rec::kSecondJointEfficiency, "E00L2200"),                  // 27
    real(R::kRequiredThicknessE2, "E00A8200", kLength),             // 28
};

// Layout for an unclad flat head whose CMPTAB factor Z is above 0; row 18 prints that factor. The
// required thickness comes from kRequiredWithAllowances, as in the other flat-head lists, whereas
// the formed heads, covers and cones print the as-designed word.
constexpr Field kFlatColumn29Block[] = {  // "K_AC0114"
    text(T::kTitle, "W00L24"),                                      // 1
    text(T::kSketchLetter, "W00L01"),                               // 2
    text(T::kMaterial, "W00L60"),                                   // 3
    word(rec::head::kDesignPressure, "E00A2400", kStress),          // 4
    word(rec::head::kDesignTemperature, "E00A1100", kTemperature),  // 5
    real(R::kSidePressureA, "E00A2400", kStress),                 // 6
    realOrDash(R::kSidePressureB, "E00A2400", kStress),                 // 7
    text(T::kJointItem, "W00L08"),                                  // 8
    word(rec::kJointEfficiency, "E00L2200"),                        // 9
    word(rec::kAllowableStress, "E00A0300", kStress),               // 10
    word(rec::kToleranceOrExtraAllowance, "E00A4200", kLength),     // 11
    word(rec::kCorrosionAllowance, "E00A8200", kLength),            // 12
    word(rec::kFurtherAllowance, "E00A8200", kLength),              // 13
    word(Calcwork::Head::kFlatHeadFirstFactor, "E00L8800"),         // 14
    word(Calcwork::Head::kFlatHeadSecondFactor, "E00L8800"),        // 15
    real(R::kFlatHeadDiameter, "E00A8200", kLength),                // 16
    word(rec::head::kShapeValue, "E00L8800"),                       // 17
    real(R::kFlatHeadColumn29, "E00L8800"),                         // 18
    word(rec::kRequiredWithAllowances, "E00A8200", kLength),        // 19
    word(rec::kThickness, "E00A8200", kLength),                     // 20
    word(rec::kSecondJointEfficiency, "E00L2200"),                  // 21
    real(R::kRequiredThicknessE2, "E00A8200", kLength),             // 22
};

// Layout for an unclad flat head without a factor Z. Row 16 takes the span straight from the
// record word that flatHeadSection also copies into kFlatHeadDiameter, so it prints the same value
// as the span row of the other two flat-head lists. Rows 8, 20 and 21 are choices and must be
// filled for every head, even if only with a blank.
constexpr Field kFlatStandardBlock[] = {  // "K_AC0009"
    text(T::kTitle, "W00L24"),                                      // 1
    text(T::kSketchLetter, "W00L01"),                               // 2
    text(T::kMaterial, "W00L60"),                                   // 3
    word(rec::head::kDesignPressure, "E00A2400", kStress),          // 4
    word(rec::head::kDesignTemperature, "E00A1100", kTemperature),  // 5
    real(R::kSidePressureA, "E00A2400", kStress),                 // 6
    realOrDash(R::kSidePressureB, "E00A2400", kStress),                 // 7
    choice(C::kA),                                                  // 8 joint-type item 20
    word(rec::kJointEfficiency, "E00L2200"),                        // 9
    word(rec::kAllowableStress, "E00A0300", kStress),               // 10
    word(rec::kToleranceOrExtraAllowance, "E00A4200", kLength),     // 11
    word(rec::kCorrosionAllowance, "E00A8200", kLength),            // 12
    word(rec::kFurtherAllowance, "E00A8200", kLength),              // 13
    word(Calcwork::Head::kFlatHeadFirstFactor, "E00L8800"),         // 14
    word(Calcwork::Head::kFlatHeadSecondFactor, "E00L8800"),        // 15
    word(rec::kOutsideDiameter, "E00A8200", kLength),               // 16
    word(rec::head::kShapeValue, "E00L8800"),                       // 17
    word(rec::kRequiredWithAllowances, "E00A8200", kLength),        // 18
    word(rec::kThickness, "E00A8200", kLength),                     // 19
    choice(C::kB),                                                  // 20 UG39Text or " "
    choice(C::kC),                                                  // 21 its factor or " "
    word(rec::kSecondJointEfficiency, "E00L2200"),                  // 22
    real(R::kRequiredThicknessE2, "E00A8200", kLength),             // 23
};

// A second block that follows the flat head's main block on a value line of its own. The lengths
// are not in table order: the second and third entries come first, then a fixed dash, then the
// first entry.
constexpr Field kFlatSketchBlock[] = {  // "K_MB0145"
    text(T::kAttachmentSketch, "C00L04"),    // 1
    real(R::kSketch2, "E00A8200", kLength),  // 2
    real(R::kSketch3, "E00A8200", kLength),  // 3
    literal("-"),                            // 4
    real(R::kSketch1, "E00A8200", kLength),  // 5
};

// ---------------------------------------------------------------------------------------
// Section 4: spherically dished cover.

constexpr Field kDishedCladBlock[] = {  // "K_AC0106"
    text(T::kTitle, "W00L24"),                                          // 1
    text(T::kMaterial, "W00L60"),                                       // 2
    text(T::kCladMaterial, "W00L60"),                                   // 3
    word(rec::head::kDesignPressure, "E00A1400", kStress),              // 4
    word(rec::head::kDesignTemperature, "E00A1100", kTemperature),      // 5
    real(R::kSidePressureA, "E00A2400", kStress),                     // 6
    realOrDash(R::kSidePressureB, "E00A2400", kStress),                     // 7
    real(R::kSidePressureA, "E00A2400", kStress),                     // 8 a second time
    realOrDash(R::kSidePressureB, "E00A2400", kStress),                     // 9 a second time
    word(rec::kAllowableStress, "E00A0300", kStress),                   // 10
    text(T::kCladSpec, "W00L11"),                                       // 11
    word(Calcwork::kCladAllowableStress, "E00A4200", kStress),          // 12
    word(rec::kTemaMinimum, "E00A4200", kLength),                       // 13
    real(R::kNetThickness, "E00A8200", kLength),                        // 14
    real(R::kCladThickness, "E00A8200", kLength),                       // 15
    text(T::kJointItem, "W00L08"),                                      // 16
    word(rec::kJointEfficiency, "E00L2200"),                            // 17
    word(rec::kCorrosionAllowance, "E00A8200", kLength),                // 18
    word(rec::kFurtherAllowance, "E00A8200", kLength),                  // 19
    word(rec::kToleranceOrExtraAllowance, "E00A8200", kLength),         // 20
    word(rec::head::kFormingAllowance, "E00A8200", kLength),            // 21
    word(rec::kOutsideDiameter, "E00A8200", kLength),                   // 22
    word(rec::head::kDishedCrownRadius, "E00A8200", kLength),           // 23 crown radius
    text(T::kFormula, "W00L48"),                                        // 24
    word(rec::kRequiredWithAllowancesAsDesigned, "E00A8200", kLength),  // 25
    word(rec::kThickness, "E00A8200", kLength),                         // 26
    text(T::kCladCreditItem, "W00L03"),                                 // 27
    word(rec::kSecondJointEfficiency, "E00L2200"),                      // 28
    real(R::kNetRequiredThickness, "E00A8200", kLength),                // 29
};

// Shared start of the unclad cover's line. Choices A, B and C belong to this list, so the
// thickness marks of the Division 1 ending use D and E. Division 1 leaves out the edition row and
// writes 17 rows, which makes the ending's row 19 its 18th.
constexpr Field kDishedPlainBlock[] = {
    text(T::kTitle, "W00L24"),                                      // 1
    text(T::kDiv2Edition, "W00L33", When::kDiv2),                   // 2
    choice(C::kA),                                                  // 3 differential-pressure line or " "
    text(T::kMaterial, "W00L60"),                                   // 4
    word(rec::head::kDesignPressure, "E00A1400", kStress),          // 5
    word(rec::head::kDesignTemperature, "E00A1100", kTemperature),  // 6
    real(R::kSidePressureA, "E00A2400", kStress),                 // 7
    realOrDash(R::kSidePressureB, "E00A2400", kStress),                 // 8
    choice(C::kB),                                                  // 9 joint-type item, or "-" without an efficiency
    choice(C::kC),                                                  // 10 joint efficiency, or "-"
    word(rec::kAllowableStress, "E00A0200", kStress),               // 11
    word(rec::kTemaMinimum, "E00A8200", kLength),                   // 12
    word(rec::head::kUg16Minimum, "E00A8200", kLength),             // 13
    word(rec::kCorrosionAllowance, "E00A8200", kLength),            // 14
    word(rec::kFurtherAllowance, "E00A8200", kLength),              // 15
    word(rec::kToleranceOrExtraAllowance, "E00A8200", kLength),     // 16
    word(rec::head::kFormingAllowance, "E00A8200", kLength),        // 17
    word(rec::kOutsideDiameter, "E00A8200", kLength),               // 18
};

// Ends the Division 1 line. Of the second-efficiency results it prints the net required thickness
// alone, without the kRequiredThicknessE2 row that the ellipsoidal, torispherical and
// hemispherical endings have.
constexpr Field kDishedDiv1Ending[] = {  // "K_AC0036"
    word(rec::head::kDishedCrownRadius, "E00A8200", kLength),           // 19
    word(rec::kRequiredWithAllowancesAsDesigned, "E00A8200", kLength),  // 20
    text(T::kParagraph, "W00L10"),                                      // 21
    word(rec::kThickness, "E00A8200", kLength),                         // 22
    choice(C::kD),                                                      // 23 thickness mark
    choice(C::kE),                                                      // 24 second thickness mark
    word(rec::kSecondJointEfficiency, "E00L2200"),                      // 25
    real(R::kNetRequiredThickness, "E00A8200", kLength),                // 26
};

// The Division 2 ending stops at the part's thickness. It has no paragraph text and no marks, so
// the section can leave before it works out choices D and E.
constexpr Field kDishedDiv2Ending[] = {  // "K_NP0095"
    word(rec::head::kDishedCrownRadius, "E00A8200", kLength),           // 19
    word(rec::kRequiredWithAllowancesAsDesigned, "E00A8200", kLength),  // 20
    word(rec::kThickness, "E00A8200", kLength),                         // 21
};

// ---------------------------------------------------------------------------------------
// Section 5: cones.

constexpr Field kConeCladBlock[] = {  // "K_AC0105"
    text(T::kTitle, "W00L24"),                                          // 1
    text(T::kMaterial, "W00L60"),                                       // 2
    text(T::kCladMaterial, "W00L60"),                                   // 3
    word(rec::head::kDesignPressure, "E00A2400", kStress),              // 4
    word(rec::head::kDesignTemperature, "E00A1100", kTemperature),      // 5
    real(R::kSidePressureA, "E00A2400", kStress),                     // 6
    realOrDash(R::kSidePressureB, "E00A2400", kStress),                     // 7
    word(rec::kAllowableStress, "E00A0300", kStress),                   // 8
    text(T::kCladSpec, "W00L11"),                                       // 9
    word(Calcwork::kCladAllowableStress, "E00A4200", kStress),          // 10
    word(rec::kTemaMinimum, "E00A4200", kLength),                       // 11
    real(R::kNetThickness, "E00A8200", kLength),                        // 12
    real(R::kCladThickness, "E00A8200", kLength),                       // 13
    text(T::kJointItem, "W00L08"),                                      // 14
    word(rec::kJointEfficiency, "E00L2200"),                            // 15
    word(rec::kCorrosionAllowance, "E00A8200", kLength),                // 16
    word(rec::kFurtherAllowance, "E00A8200", kLength),                  // 17
    word(rec::kToleranceOrExtraAllowance, "E00A4200", kLength),         // 18
    word(rec::kOutsideDiameter, "E00A8200", kLength),                   // 19
    word(rec::kCorrodedInsideDiameter, "E00A8200", kLength),            // 20
    word(Calcwork::Head::kConeLength, "E00A8200", kLength),             // 21
    wordThenText(rec::head::kShapeValue, "E00A1100", "W00L03", "Deg"),  // 22 half-apex angle
    text(T::kConeCladFormula, "W00L61"),                                // 23
    word(rec::kRequiredWithAllowancesAsDesigned, "E00A8200", kLength),  // 24
    word(rec::kThickness, "E00A8200", kLength),                         // 25
    text(T::kCladCreditItem, "W00L03"),                                 // 26
};

// One list serves both Divisions, unlike the heads with separate endings. Division 2 gains the
// edition row and loses the formula row, so 22 rows are written either way, and from row 20 on the
// values stand at the same positions. The half-apex angle is followed by the fixed text "Deg"
// rather than by one of the unit codes.
constexpr Field kConePlainBlock[] = {  // "K_AC0007", under Division 2 "K_NP0046"
    text(T::kTitle, "W00L24"),                                          // 1
    text(T::kDiv2Edition, "W00L33", When::kDiv2),                       // 2
    text(T::kMaterial, "W00L60"),                                       // 3
    word(rec::head::kDesignPressure, "E00A2400", kStress),              // 4
    word(rec::head::kDesignTemperature, "E00A1100", kTemperature),      // 5
    real(R::kSidePressureA, "E00A2400", kStress),                     // 6
    realOrDash(R::kSidePressureB, "E00A2400", kStress),                     // 7
    text(T::kJointItem, "W00L08"),                                      // 8
    word(rec::kJointEfficiency, "E00L2200"),                            // 9
    word(rec::kAllowableStress, "E00A0300", kStress),                   // 10
    word(rec::kTemaMinimum, "E00A8200", kLength),                       // 11
    word(rec::kCorrosionAllowance, "E00A8200", kLength),                // 12
    word(rec::kFurtherAllowance, "E00A8200", kLength),                  // 13
    word(rec::kToleranceOrExtraAllowance, "E00A4200", kLength),         // 14
    word(rec::kOutsideDiameter, "E00A8200", kLength),                   // 15
    word(rec::kCorrodedInsideDiameter, "E00A8200", kLength),            // 16
    word(Calcwork::Head::kConeLength, "E00A8200", kLength),             // 17
    wordThenText(rec::head::kShapeValue, "E00A8000", "W00L03", "Deg"),  // 18 half-apex angle
    text(T::kFormula, "W00L48", When::kDiv1),                           // 19
    word(rec::kRequiredWithAllowancesAsDesigned, "E00A8200", kLength),  // 20
    word(rec::kThickness, "E00A8200", kLength),                         // 21
    choice(C::kA),                                                      // 22 thickness mark
    choice(C::kB),                                                      // 23 second thickness mark
};

// ---------------------------------------------------------------------------------------
// Section 6: hemispherical head.

constexpr Field kHemisphericalBlock[] = {
    text(T::kTitle, "W00L24"),                                      // 1
    text(T::kDiv2Edition, "W00L33", When::kDiv2),                   // 2
    text(T::kMaterial, "W00L60"),                                   // 3
    word(rec::head::kDesignPressure, "E00A2400", kStress),          // 4
    word(rec::head::kDesignTemperature, "E00A1100", kTemperature),  // 5
    text(T::kJointItem, "W00L08"),                                  // 6
    word(rec::kJointEfficiency, "E00L2200"),                        // 7
    word(rec::kAllowableStress, "E00A0300", kStress),               // 8
    word(rec::kTemaMinimum, "E00A8200", kLength),                   // 9
    word(rec::head::kUg16Minimum, "E00A8200", kLength),             // 10
    word(rec::kCorrosionAllowance, "E00A8200", kLength),            // 11
    word(rec::kFurtherAllowance, "E00A8200", kLength),              // 12
    word(rec::kToleranceOrExtraAllowance, "E00A4200", kLength),     // 13
    word(rec::head::kFormingAllowance, "E00A8200", kLength),        // 14
    word(rec::kOutsideDiameter, "E00A8200", kLength),               // 15
    text(T::kRadiusLabel, "W00L02"),                                // 16
    real(R::kHalfDiameter, "E00A8200", kLength),                    // 17
};

// Ends the Division 1 line. It is the one list in this file that prints the part counter and the
// part count, as integer fields without a unit; both have to be in the call before the section
// runs, since the section does not set them.
constexpr Field kHemisphericalDiv1Ending[] = {  // "K_AC0010"
    text(T::kFormula, "W00L48"),                                        // 18
    word(rec::kRequiredWithAllowancesAsDesigned, "E00A8200", kLength),  // 19
    text(T::kParagraph, "W00L10"),                                      // 20
    word(rec::kThickness, "E00A8200", kLength),                         // 21
    word(rec::kSecondJointEfficiency, "E00L2200"),                      // 22
    real(R::kRequiredThicknessE2, "E00A8200", kLength),                 // 23
    integer(N::kPartCounter, "I00L"),                                   // 24
    integer(N::kPartCount, "I00L"),                                     // 25
};

// Division 2 prints the full diameter after the radius that closed the shared block. It shows
// neither the formula nor the code paragraph, although the section has set both by then.
constexpr Field kHemisphericalDiv2Ending[] = {  // "K_NP0045"
    real(R::kDiameter, "E00A8200", kLength),                            // 18
    word(rec::kRequiredWithAllowancesAsDesigned, "E00A8200", kLength),  // 19
    word(rec::kThickness, "E00A8200", kLength),                         // 20
};

}  // namespace

// The net required thickness of a formed head, less every allowance the record's required
// thickness carries: corrosion, the further allowance, the mill under-tolerance or graphite
// allowance and, under design code 1, the forming allowance. The Appendix 1-4(f) knuckle
// check's thickness (CALCWORK word 214 once the check ran) prints on a line of its own,
// labelled as that check's; without the check that line stays blank and drops out.
void netRequiredAndKnuckleLine(Call& call) {
  // Both formed-head sections call this before they write a row, because their clad lists and
  // their plain lists alike read the values set here. It changes only the call; the print record
  // is read and left as it is.
  const EngineState& st = engine();
  const auto& pr = st.prtrec;
  // The design code is held as a real and compared exactly; any other value leaves the forming
  // allowance inside the printed net thickness.
  const bool code1 = st.jobctl(Jobctl::kDesignCode) == 1.0f;
  // With a required thickness of 0.5000, a forming allowance of 0.0625, corrosion 0.1250 and the
  // other two at 0, design code 1 gives 0.5000 - 0.0625 - 0.1250 = 0.3125, and another code gives
  // 0.3750. The result is not held at zero: allowances larger than the required thickness print as
  // a negative number.
  call[R::kHeadNetRequired] = pr(rec::kRequiredWithAllowancesAsDesigned) -
                              (code1 ? pr(rec::head::kFormingAllowance) : 0.0f) - pr(rec::kCorrosionAllowance) -
                              pr(rec::kFurtherAllowance) - pr(rec::kToleranceOrExtraAllowance);
  // The check thickness is read only when the knuckle check is reported for this part, so that the
  // word is not printed under this label in the other cases.
  if (knuckleCheckReported()) {
    call[T::kKnuckleLabel] = "Knuckle t, App. 1-4(f), net";
    // The label and its value are separate rows, so they have to change together. The number takes
    // the length unit, like the net required thickness it is to be compared with.
    call[C::kC] = numberChoice("E00A8200", pr(Calcwork::Head::kCheckThickness), kLength);
  } else {
    // Both rows are filled even without a check. An absent choice would mean no field at all and
    // would pull the values behind it one marker forward; an empty text keeps the place.
    call[T::kKnuckleLabel] = "";
    call[C::kC] = textChoice("W00L01", "");
  }
}

// Sets the texts and work values first, then writes the line in one piece for a clad head or in
// two for a plain one. Rows take their values from the call when they are written, so each
// assignment has to come before the writeFields call whose list uses it. On leaving, the value
// line is still open and only its block id is stored.
void ellipsoidalHeadSection(Call& call) {
  auto& pr = engine().prtrec;
  // Label, formula and diameter must come from the same basis, or the page would show an inside
  // formula beside an outside diameter. Exactly 1 means outside; every other value falls to the
  // inside branch, which uses the corroded inside diameter.
  if (pr(rec::kDimensionBasis) == 1.0f) {
    call[T::kDiameterLabel] = "OD";
    call[T::kFormula] = equationSlot(3);
    call[R::kHeadDiameter] = pr(rec::kOutsideDiameter);
    // The clad formula depends on the basis and on the credit code together: outside gives slot 11
    // for code 2 and slot 13 for any other code, inside gives 10 and 12. It is set for unclad
    // heads too, where no row reads it.
    call[T::kCladFormula] = equationSlot(call.cladCreditCode == 2 ? 11 : 13);
  } else {
    call[T::kDiameterLabel] = "ID";
    call[T::kFormula] = equationSlot(9);
    call[R::kHeadDiameter] = pr(rec::kCorrodedInsideDiameter);
    call[T::kCladFormula] = equationSlot(call.cladCreditCode == 2 ? 10 : 12);
  }
  // The joint item has a row in both the clad and the plain list, so it is set before the two
  // paths part.
  setJointItem(call);
  netRequiredAndKnuckleLine(call);

  // Cladding is tested before the Division. A clad head therefore gets this one block under either
  // Division, leaves here, and does not reach the statement that sets div2HeadFlag.
  if (hasCladMaterial(call)) {
    // This has to come before the rows are written: it puts the cladding's allowable stress into
    // the print record and the clad material's description into the call, and the clad list reads
    // both.
    prepareCladBlock(call);
    writeFields(call, kEllipsoidalCladBlock);
    setBlockId("K_AC0102");
    return;
  }
  // The line stays open after this call. The ending written next goes on with mode "6" instead of
  // starting a new line, provided nothing calls handOver in between.
  writeFields(call, kEllipsoidalPlainBlock);
  if (call.div2) {
    writeFields(call, kEllipsoidalDiv2Ending);
    // The flag leaves the section with the call and tells later code that a Division 2 ellipsoidal
    // or torispherical line was written. The flat, dished, cone and hemispherical sections do not
    // set it.
    call.div2HeadFlag = true;
    setBlockId("K_NP0042");
    return;
  }
  // The marks are worked out after the Division 2 exit because only the Division 1 ending has rows
  // for them.
  const Real thickness = pr(rec::kThickness);
  // Falling short of either limit is enough. With a thickness of 0.3750, a required 0.3125 and a
  // minimum of 0.4000 the first test is false and the second true, so the mark prints. A thickness
  // exactly equal to both limits is not marked.
  call[C::kA] = firstMark(
      thickness < pr(rec::kRequiredWithAllowancesAsDesigned) || thickness < pr(Calcwork::Head::kUg16Minimum), "W00L70");
  // The TEMA minimum has a mark of its own, so a head can carry both. For TEMA class code 9 the
  // mark turns into a blank but still fills its field, which keeps the second-efficiency values
  // after it in place.
  call[C::kB] = secondMark(pr(rec::kThickness) < pr(rec::kTemaMinimum), call.markSuppression, "W00L70");
  writeFields(call, kEllipsoidalDiv1Ending);
  setBlockId("K_AC0003");
}

// Follows the same course as the ellipsoidal section, with the crown-to-knuckle ratio in addition
// and without a diameter label or thickness marks, for which the torispherical lists have no rows.
void torisphericalHeadSection(Call& call) {
  auto& pr = engine().prtrec;
  // Outside basis takes slot 15 for the plain formula and 17 or 19 for the clad one; inside basis
  // takes 14 and 16 or 18. As before, credit code 2 selects the lower number of each clad pair.
  if (pr(rec::kDimensionBasis) == 1.0f) {
    call[T::kFormula] = equationSlot(15);
    call[T::kCladFormula] = equationSlot(call.cladCreditCode == 2 ? 17 : 19);
  } else {
    call[T::kFormula] = equationSlot(14);
    call[T::kCladFormula] = equationSlot(call.cladCreditCode == 2 ? 16 : 18);
  }
  setJointItem(call);
  // L/r of the head; a knuckle radius the record does not hold gives no ratio.
  const Real crown = pr(rec::head::kCorrodedCrownRadius);
  // Both radii are the corroded ones, the same words that the lists print as L + c and r + c, so
  // the ratio can be checked by hand from the page.
  const Real knuckle = pr(rec::head::kCorrodedKnuckleRadius);
  // A crown radius of 100 and a knuckle radius of 6 give 16.67. The zero test runs first and
  // prevents the division; the finite test then catches an overflowing quotient and operands that
  // are not numbers. In these cases the ratio becomes 0 and prints as a number, since its row is
  // not one of the dash forms.
  call[R::kCrownKnuckleRatio] = knuckle != 0.0f && std::isfinite(crown / knuckle) ? crown / knuckle : 0.0f;

  // Placed ahead of the clad test because the clad list also has rows for the net required
  // thickness and for the knuckle label and value.
  netRequiredAndKnuckleLine(call);
  if (hasCladMaterial(call)) {
    prepareCladBlock(call);
    writeFields(call, kTorisphericalCladBlock);
    setBlockId("K_AC0103");
    return;
  }
  writeFields(call, kTorisphericalPlainBlock);
  // The Division is asked a second time here although writeFields already filters rows by it: the
  // filter handles single rows, while this branch picks the ending and with it the block id.
  if (call.div2) {
    writeFields(call, kTorisphericalDiv2Ending);
    call.div2HeadFlag = true;
    setBlockId("K_NP0037");
    return;
  }
  // No choices need setting for this ending beyond C, which netRequiredAndKnuckleLine filled
  // earlier.
  writeFields(call, kTorisphericalDiv1Ending);
  setBlockId("K_AC0005");
}

// Writes one of three main blocks, then, when the input asks for an attachment sketch, hands that
// block over and writes a second one. This is the only section here that calls handOver itself. It
// also reads and updates values kept between calls, so its output can depend on the flat heads
// reported earlier in the run.
void flatHeadSection(Call& call) {
  EngineState& st = engine();
  auto& pr = st.prtrec;
  const ComponentTable& ct = st.cmptab;
  const I64 n = call.component;
  IpReportKept& k = kept();

  // The UG-34 sketch: letter 1-4 of "efhi"; an index the sketches do not have prints blank.
  static constexpr std::string_view kSketchLetters = "efhi";
  // Truncation makes 2.9 count as sketch 2.
  I64 sketch = integerPart(pr(Calcwork::Head::kFlatHeadSketch));
  // Everything below 1 becomes sketch "e". That includes a word of 0 and, because kNoInteger is a
  // large negative number, a word that is not a number; neither leaves a trace line.
  if (sketch < 1) sketch = 1;
  // Only an index above 4 arrives here as unknown. The report goes on with a blank letter instead
  // of stopping, and the trace line is the one sign of it outside the page.
  if (sketch > static_cast<I64>(kSketchLetters.size())) {
    traceLine("K_IPREP: flat-head sketch " + std::to_string(sketch) + " is not one of the UG-34 sketches e, f, h, i; "
              "no letter is printed");
    call.sketchLetter.assign(" ");
  } else {
    // The index counts from 1 and the string from 0, so sketch 3 takes position 2, the letter "h".
    // The letter is copied into the call's own storage because the work texts are views and do not
    // hold characters themselves.
    call.sketchLetter.assign(kSketchLetters.substr(static_cast<std::size_t>(sketch - 1), 1));
  }
  call[T::kSketchLetter] = call.sketchLetter.view().substr(0, 1);
  setJointItem(call);
  // The span d of UG-34 as the thickness was found for it: the head design records the
  // corroded span itself (the inside diameter plus the allowance on both sides, counted once),
  // so adding 2c again would print a span 2c wider than the one designed.
  call[R::kFlatHeadDiameter] = pr(rec::kOutsideDiameter);

  // The order of the three branches is a ranking: a clad head prints the clad block even if it has
  // a factor Z, and that factor then does not appear on the page.
  if (hasCladMaterial(call)) {
    // The clad flat list prints the general formula text and not kCladFormula, so the clad slot
    // goes there. The two unclad flat lists have no formula row, which is why nothing sets it in
    // their branches.
    call[T::kFormula] = equationSlot(call.cladCreditCode == 2 ? 28 : 29);
    prepareCladBlock(call);
    writeFields(call, kFlatCladBlock);
    setBlockId("K_AC0104");
  } else if (ct.get(n, Cmptab::kFlatHeadFactor) > 0.0f) {
    // The factor is stored only in the branch whose list prints it, and since the branch requires
    // a value above 0, row 18 needs no dash form.
    call[R::kFlatHeadColumn29] = ct.get(n, Cmptab::kFlatHeadFactor);
    writeFields(call, kFlatColumn29Block);
    setBlockId("K_AC0114");
  } else {
    // The standard block names item 20 whatever the record's radiography code is, so the
    // kJointItem text set above goes unused in this branch. Item 20 is what code 1 would have
    // given.
    call[C::kA] = textChoice("W00L08", kvosItem24(20));
    // The multiplier of a component stands three components further on in CMPTAB: component 5
    // reads it at 8. It is fetched before the component is tested, but used only for the front and
    // rear heads.
    const Real factor = ct.get(n + 3, Cmptab::kFlatHeadMultiplier);
    if ((n == Component::kFrontHead || n == Component::kRearHead) && factor > 0.0f) {
      // The text is the one kept for the run, while the factor beside it belongs to this
      // component. Both are set together so that neither prints without the other.
      call[C::kB] = textChoice("W00L30", k.ug39Text.view());
      call[C::kC] = numberChoice("E00L4400", factor, {});
    } else {
      // Two separate blanks stand in for the text and the factor. With one fewer, the second joint
      // efficiency would land in the factor's marker.
      call[C::kB] = textChoice("W00L01", " ");
      call[C::kC] = textChoice("W00L01", " ");
    }
    // All three choices of this list are set by now in either branch above.
    writeFields(call, kFlatStandardBlock);
    setBlockId("K_AC0009");
  }

  // Sketch block of the attachment.
  const auto& in = st.inpval;
  // For a head 5 to 7 the sketch items are read afresh. For another component they stay as the
  // last such head left them, and the test below then works on those kept values.
  if (n >= Component::kFrontHead && n <= Component::kShellCover) {
    // Subtracting 5 gives offsets of 0, 1 and 2 strides for heads 5, 6 and 7. The range test above
    // keeps the difference from going negative before it is converted to an unsigned type.
    const std::size_t head = Inpval::kHeadItemStride * static_cast<std::size_t>(n - 5);
    k.headItemA = in(Inpval::kFlatHeadSketchChoiceHead5 + head);
    k.headItemB = in(Inpval::kFrontHeadKind + head);
  }
  // A sketch needs the choice item at exactly 2 and the head kind at 3 or more: 2 and 3 go on, 2
  // and 2 stop here. Stopping leaves the main block's id stored and its line open for the closing
  // section.
  if (k.headItemA != 2.0f || k.headItemB < 3.0f) return;

  // The main block has to go out before the sketch line begins, otherwise the sketch rows would be
  // appended to the main line. The id passed is the one the branch above has just stored,
  // whichever of the three it was.
  handOver(call, st.rptblock.blockId.view());
  if (n >= Component::kFrontHead && n <= Component::kShellCover) {
    // The sketch codes of the three heads lie next to each other, so the step from head to head is
    // 1 here and not the item stride used above.
    const Real code = in(Inpval::kFlatHeadSketchCodeHead5 + static_cast<std::size_t>(n - 5));
    // The position in this list is the code itself: 1 gives "a)", 5 gives "e-1)" and 8 gives "g)".
    // Code 0 and code 3 both print "c)", so reordering or removing an entry changes the meaning of
    // the codes behind it.
    static constexpr std::string_view kByCode[] = {"c)", "a)", "b)", "c)", "d)", "e-1)", "e-2)", "f)", "g)"};
    for (std::size_t i = 0; i < std::size(kByCode); ++i) {
      // The comparison is exact, so at most one entry fits. A code outside 0 to 8, or one with a
      // fraction, fits none and leaves the text kept from an earlier head in place.
      if (code == static_cast<Real>(i)) k.attachmentSketchText.assign(kByCode[i]);
    }
    // Counting from 1 here suits the table's word numbers: head 5 becomes 1 and uses words 1 to 3,
    // head 6 uses 4 to 6, and head 7 uses 7 to 9, the last words of the table.
    const std::size_t head = static_cast<std::size_t>(n - 4);
    call[R::kSketch1] = k.flatHeadSketchTable(3 * (head - 1) + 1);
    call[R::kSketch2] = k.flatHeadSketchTable(3 * (head - 1) + 2);
    call[R::kSketch3] = k.flatHeadSketchTable(3 * (head - 1) + 3);
  }
  // Taken outside the range test, so a component that is not head 5 to 7 prints the kept sketch
  // text.
  call[T::kAttachmentSketch] = k.attachmentSketchText.view();
  // The new line is opened explicitly; for the other blocks of this file the first row of the list
  // does that.
  startEmptyLine(call);
  writeFields(call, kFlatSketchBlock);
  // This replaces the main block's id, which has served its purpose in the hand-over above. The
  // closing section then hands over the sketch line under the new id.
  setBlockId("K_MB0145");
}

// The dimension basis plays no part here: one paragraph and one pair of formula slots serve every
// cover. The shared plain list depends on three choices, and the Division 1 ending on two more.
void dishedCoverSection(Call& call) {
  EngineState& st = engine();
  auto& pr = st.prtrec;
  call[T::kParagraph] = "APP.1-6";
  // Only the clad list has a row for this formula; the plain Division 1 page shows the paragraph
  // text instead.
  call[T::kFormula] = equationSlot(call.cladCreditCode == 2 ? 30 : 31);
  setJointItem(call);

  if (hasCladMaterial(call)) {
    prepareCladBlock(call);
    writeFields(call, kDishedCladBlock);
    setBlockId("K_AC0106");
    return;
  }
  call[C::kA] = st.inpval(Inpval::kDifferentialPressureOption) == 2.0f ? textChoice("W00L23", kvosLine(75))
                                                                        : textChoice("W00L01", " ");
  // An efficiency of 0 or less counts as none. The clad list does not make this distinction and
  // prints the word as it stands.
  if (pr(rec::kJointEfficiency) > 0.0f) {
    // The item text was set by setJointItem above and has to be there before it is copied into the
    // choice.
    call[C::kB] = textChoice("W00L08", call[T::kJointItem]);
    call[C::kC] = numberChoice("E00L2200", pr(rec::kJointEfficiency), {});
  } else {
    // The item and the efficiency are replaced together, so the page does not name a joint type
    // beside a missing efficiency.
    call[C::kB] = call[C::kC] = textChoice("W00L01", "-");
  }
  writeFields(call, kDishedPlainBlock);
  // Leaves before the marks, as the ellipsoidal section does, but without setting div2HeadFlag.
  if (call.div2) {
    writeFields(call, kDishedDiv2Ending);
    setBlockId("K_NP0095");
    return;
  }
  // Only the required thickness counts for this mark. The UG-16 minimum is printed in the shared
  // part of the line but, unlike for the ellipsoidal head, is not tested.
  call[C::kD] = firstMark(pr(rec::kThickness) < pr(rec::kRequiredWithAllowancesAsDesigned), "W00L70");
  call[C::kE] = secondMark(pr(rec::kThickness) < pr(rec::kTemaMinimum), call.markSuppression, "W00L70");
  writeFields(call, kDishedDiv1Ending);
  setBlockId("K_AC0036");
}

// The plain cone is written in a single pass, with the Division differences held in the rows
// themselves, so there is no early exit for Division 2.
void coneSection(Call& call) {
  auto& pr = engine().prtrec;
  // Outside basis uses slot 21 and, for cladding, 24 or 25; inside basis uses 20 and 22 or 23. The
  // clad text goes into a work text of its own, which the cone's clad list reads under a different
  // field code from the other clad formulas.
  if (pr(rec::kDimensionBasis) == 1.0f) {
    call[T::kFormula] = equationSlot(21);
    call[T::kConeCladFormula] = equationSlot(call.cladCreditCode == 2 ? 24 : 25);
  } else {
    call[T::kFormula] = equationSlot(20);
    call[T::kConeCladFormula] = equationSlot(call.cladCreditCode == 2 ? 22 : 23);
  }
  setJointItem(call);

  // The clad cone's list has no rows for the marks, so it leaves before they are worked out.
  if (hasCladMaterial(call)) {
    prepareCladBlock(call);
    writeFields(call, kConeCladBlock);
    setBlockId("K_AC0105");
    return;
  }
  // The marks are set before the one write of this section and appear under both Divisions,
  // whereas the ellipsoidal head and the dished cover show them under Division 1 only.
  call[C::kA] = firstMark(pr(rec::kThickness) < pr(rec::kRequiredWithAllowancesAsDesigned), "W00L80");
  call[C::kB] = secondMark(pr(rec::kThickness) < pr(rec::kTemaMinimum), call.markSuppression, "W00L80");
  writeFields(call, kConePlainBlock);
  // The rows were already chosen by Division inside writeFields; the id has to follow the same
  // flag, or the values would be filled into the other Division's template.
  setBlockId(call.div2 ? "K_NP0046" : "K_AC0007");
}

// There is no clad layout for this part: cladding is not tested and the plain block is written in
// every case. The lists have no thickness marks and no side pressures either.
void hemisphericalHeadSection(Call& call) {
  auto& pr = engine().prtrec;
  // The basis decides radius label, radius, formula and paragraph as one set. An outside diameter
  // of 48 gives "OR" and 24; an inside basis halves the corroded inside diameter instead and cites
  // UG-32(f).
  if (pr(rec::kDimensionBasis) == 1.0f) {
    call[T::kRadiusLabel] = "OR";
    call[R::kHalfDiameter] = pr(rec::kOutsideDiameter) * 0.5f;
    call[T::kFormula] = equationSlot(27);
    call[T::kParagraph] = "APP.1-1(a)";
  } else {
    call[T::kRadiusLabel] = "IR";
    call[R::kHalfDiameter] = pr(rec::kCorrodedInsideDiameter) * 0.5f;
    call[T::kFormula] = equationSlot(26);
    call[T::kParagraph] = "UG-32(f)";
  }
  // Doubling the stored radius brings back the diameter of the chosen basis, 2 x 24 = 48 in the
  // example above. Only the Division 2 ending prints it, and it has to follow the branch that sets
  // the radius.
  call[R::kDiameter] = 2.0f * call[R::kHalfDiameter];
  setJointItem(call);

  // The shared part ends with the radius label and the radius, so the ending written next
  // continues directly with the formula or the diameter.
  writeFields(call, kHemisphericalBlock);
  if (call.div2) {
    writeFields(call, kHemisphericalDiv2Ending);
    setBlockId("K_NP0045");
    return;
  }
  // The part counter and count at the end of this list come from the call as the caller filled it.
  writeFields(call, kHemisphericalDiv1Ending);
  // As in the other sections, the last step is to store the id; the line itself goes out with the
  // closing section.
  setBlockId("K_AC0010");
}

}  // namespace durno::ipreport
