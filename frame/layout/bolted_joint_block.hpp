// The bolted-joint block of configurations 1-3: the CMPREC words that the configuration 1-3
// driver fills for the body flange joint design (the joint, flange, bolting, gasket and
// options records and the component records of the two shells), and the CMPTAB cells that the
// joint design reads and writes.
//
// The only place where a word number of this block is written: the driver that fills it and
// the flange design that reads it name the word. A word is a CMPREC word number (counted from
// 1); a record offset gives the CMPREC word before the record's first word, so word k of the
// record is CMPREC word offset + k.
//
// Side 1 is the front part's flange (on component 2), side 2 the flange on the second shell
// (component 1).
#pragma once

#include <cstddef>
#include <cstdint>

namespace durno::BoltedJoint {

using W = std::size_t;

// --- The records of the block ---
inline constexpr W kJointRecord = 0;       // words 1-50, the joint record
inline constexpr W kFlange1Record = 50;    // words 51-70, flange record of side 1
inline constexpr W kFlange2Record = 70;    // words 71-90, flange record of side 2
inline constexpr W kBoltingRecord = 90;    // words 91-110, the bolting record
inline constexpr W kGasket1Record = 110;   // words 111-130, gasket record of side 1
inline constexpr W kGasket2Record = 130;   // words 131-150, gasket record of side 2
inline constexpr W kOptionsRecord = 150;   // words 151-170, the joint options record
inline constexpr W kFrontPartRecord = 170; // words 171-220, ComponentRecord of component 2 (side-1 shell,
                                           // or the front head)
inline constexpr W kShellRecord = 220;     // words 221-270, ComponentRecord of component 1 (side-2 shell)
inline constexpr W kJointRecordWords = 50;
inline constexpr W kSmallRecordWords = 20; // the flange, bolting, gasket and options records
inline constexpr W kFilledWords = kOptionsRecord + kSmallRecordWords;  // words 1-170, cleared before the fill

// --- The joint record (words 1-50) ---
inline constexpr W kPressure2 = 1;             // design pressure of side 2 (the second shell)
inline constexpr W kPressure1 = 2;             // design pressure of side 1 (the front part)
inline constexpr W kTemperature2 = 3;          // design temperature of side 2
inline constexpr W kTemperature1 = 4;          // design temperature of side 1
inline constexpr W kPressureCase = 5;          // pressure case code (above 1: both sides' pressures count)
inline constexpr W kTemaClass = 6;             // TEMA class
inline constexpr W kPasses = 7;                // tube passes
inline constexpr W kMinimumBoltLoad = 8;       // entered least bolt load
inline constexpr W kMinimumRootArea = 9;       // entered least total bolt root area
inline constexpr W kMinimumBoltDiameter = 10;  // entered least bolt diameter
inline constexpr W kConfigCode = 11;           // configuration code 1-3
inline constexpr W kBoltCircleRule = 12;       // bolt-circle rule
inline constexpr W kCostOption = 13;           // handed to the cost estimate, which does not use it
inline constexpr W kFlangeOutsideAtBoltCircle = 14;  // 1: flange OD taken as bolt circle - bolt diameter
inline constexpr W kDesignCode = 15;           // DesignCode of the job
inline constexpr W kShellAmbient1 = 16;        // ambient allowable stress of the side-1 shell
inline constexpr W kShellAmbient2 = 17;        // code 3: ambient allowable stress of the side-2 shell (else 0)
inline constexpr W kMawpMode = 18;             // XMAWP of the flange design calls (0: design mode)
inline constexpr W kCladdingSwitch = 18;       // bolted covers: 0 looks the cladding of a cover head up
inline constexpr W kWeldFlag = 21;             // flag word handed to the weld sizing (0 from the driver)
inline constexpr W kExternal2 = 24;            // external pressure on side 2 (entered sign kept)
inline constexpr W kExternal1 = 25;            // external pressure on side 1

// --- The flange records (side 1 words 51-70, side 2 words 71-90) ---
inline constexpr W kFlangeType1 = 51, kFlangeType2 = 71;                  // FlangeTypeCode
inline constexpr W kFlangeMaterial1 = 52, kFlangeMaterial2 = 72;
inline constexpr W kFlangeStressDesign1 = 53, kFlangeStressDesign2 = 73;  // entered allowable (0: the material's)
inline constexpr W kFlangeStressAmbient1 = 54, kFlangeStressAmbient2 = 74;
inline constexpr W kFlangeOutside = 55;                                   // flange outside diameter (0: designed)
inline constexpr W kBoltCircle = 56;                                      // bolt circle diameter (0: designed)
inline constexpr W kFlangeThickness1 = 57, kFlangeThickness2 = 77;        // flange thickness (0: designed)
inline constexpr W kHubLength1 = 58, kHubLength2 = 78;
inline constexpr W kHubSlope1 = 59, kHubSlope2 = 79;
inline constexpr W kFlangeInside1 = 61;                                   // entered flange inside diameter
inline constexpr W kHubRise1 = 62;                                        // hub length x hub slope
inline constexpr W kFlangeComponent1 = 70, kFlangeComponent2 = 90;        // component number of each flange

// --- The bolting record (words 91-110) ---
inline constexpr W kBoltMaterial = 92;
inline constexpr W kBoltStressDesign = 93, kBoltStressAmbient = 94;       // entered allowables (0: the material's)
inline constexpr W kBoltDiameter = 95;                                    // entered bolt diameter (0: designed)
inline constexpr W kBoltCount = 96;                                       // entered number of bolts (0: designed)
inline constexpr W kBoltingComponent = 110;                               // component number of the bolting

// --- The gasket records (side 1 words 111-130, side 2 words 131-150) ---
inline constexpr W kGasketWords = 12;                                     // words 1-12 of a gasket record; code 3
                                                                          // copies them, but word 9, to side 2
inline constexpr W kGasketUnfilledWord = 9;                               // word 9 of a gasket record: not filled
inline constexpr W kSketch1 = 111, kSketch2 = 131;                        // FacingSketchCode
inline constexpr W kGasketMaterial1 = 112, kGasketMaterial2 = 132;
inline constexpr W kGasketY1 = 113, kGasketY2 = 133;                      // seating stress y (0: the material's)
inline constexpr W kGasketM1 = 114, kGasketM2 = 134;                      // gasket factor m (0: the material's)
inline constexpr W kGasketOd1 = 115, kGasketOd2 = 135;                    // gasket outside diameter
inline constexpr W kGasketWidth1 = 116, kGasketWidth2 = 136;
inline constexpr W kGasketThickness1 = 117, kGasketThickness2 = 137;
inline constexpr W kRibLength = 118;           // entered rib length, or arrangement code -1, -2, -3
inline constexpr W kRibLength2 = 138;
inline constexpr W kSeatingWidth1 = 120, kSeatingWidth2 = 140;            // entered effective seating width b
inline constexpr W kFacingColumn1 = 121, kFacingColumn2 = 141;            // facing column 1 or 2
inline constexpr W kFacingWidth1 = 122, kFacingWidth2 = 142;              // gasket contact (facing) width w
inline constexpr W kReactionDiameter1 = 123;                              // entered gasket reaction diameter G

// --- The joint options record (words 151-170) ---
inline constexpr W kCoverMaterial = 151;       // bolted cover material (0: no cover)
inline constexpr W kCoverStressDesign = 152;   // entered cover allowable stress
inline constexpr W kCoverStressAmbient = 153;
inline constexpr W kCoverModulus = 154;        // entered cover modulus of elasticity, in millions
inline constexpr W kEnteredCoverThickness = 155;  // entered bolted cover thickness (0: none)
inline constexpr W kLooseRingMaterial = 156;   // loose-ring material (0: no loose ring)
inline constexpr W kLooseRingStress = 157;     // entered loose-ring allowable stress
inline constexpr W kUnfilledOptionsFirst = 159;  // words 159-160: filled by no setup, read by no flange routine

static_assert(kExternal1 <= kJointRecordWords);
static_assert(kFlangeType1 == kFlange1Record + 1 && kFlangeComponent1 == kFlange1Record + kSmallRecordWords);
static_assert(kFlangeType2 == kFlange2Record + 1 && kFlangeComponent2 == kFlange2Record + kSmallRecordWords);
static_assert(kBoltMaterial == kBoltingRecord + 2 && kBoltingComponent == kBoltingRecord + kSmallRecordWords);
static_assert(kSketch1 == kGasket1Record + 1 && kSketch2 == kGasket2Record + 1);
static_assert(kFacingWidth2 - kGasket2Record == kFacingWidth1 - kGasket1Record);
static_assert(kCoverMaterial == kOptionsRecord + 1);

}  // namespace durno::BoltedJoint

// CMPTAB cells that the body flange joint design reads and writes (columns; the element is
// named with each).
namespace durno::JointCells {
using Column = std::int64_t;
inline constexpr Column kStubLoad = 8;             // element c + 90: Wm1 of side 1 for the lap stub
inline constexpr Column kStubShear = 9;            // element c + 90: stub shear stress
inline constexpr Column kEquivalentPressure = 17;  // elements 9 and 10: Pe of side 1 / side 2
inline constexpr Column kHubShellRequired = 18;    // element flange + 14: shell required thickness
inline constexpr Column kBoltYield = 17;           // bolting components: Sy
inline constexpr Column kBoltYieldLimit = 21;      // bolting components: f Sy
inline constexpr Column kHubShellNet = 22;         // flange components: net shell thickness
inline constexpr Column kHubShellEntered = 23;     // flange components: entered hub-end thickness
inline constexpr Column kHubShellTotal = 30;       // flange components: net + allowances
inline constexpr Column kFlangeAllowance = 29;     // flange components: thickness allowance
inline constexpr Column kHubShellAllowance = 11;   // flange components 17 and 21 (ZDIMF): positive replaces the
                                                   // corrosion allowance of the shell under the hub
inline constexpr Column kEnteredEfficiency = 16;   // element component + 100 (101, 102, 105): entered joint
                                                   // efficiency of the shell under the hub (used when positive)
inline constexpr Column kExternalMomentA = 14;     // element 122: external moments on the joint, the first and
inline constexpr Column kExternalMomentB = 15;     // the second column (item 1670 picks one or the larger)
inline constexpr Column kExternalForceA = 16;      // element 129: external axial forces on the joint, the same
inline constexpr Column kExternalForceB = 17;
inline constexpr Column kLooseRingNeed = 17;       // element 24: subtracted from the entered ring thickness
                                                   // (column 16) for the loose-ring margin
inline constexpr Column kLooseRingDiameter = 18;   // elements 24 and 25: the loose ring's diameter of the design
inline constexpr Column kLapStubFlag = 24;         // element 7: positive gives both flanges the lap-joint treatment
}  // namespace durno::JointCells

// INPVAL items the body joint design reads (the items it shares with other routines are named
// in frame/layout/inpval.hpp).
namespace durno::JointItems {
using W = std::size_t;
inline constexpr W kRaiseBoltStress = 1105;   // 2: raise the bolt stress in place of adding bolts
inline constexpr W kRibWidth = 1146;          // entered rib gasket width
inline constexpr W kLoadSource = 1670;        // which external-load columns are taken
inline constexpr W kEnteredForce = 1669;
inline constexpr W kEnteredMoment = 1668;
inline constexpr W kRequiredAreaRatio = 1779;
inline constexpr W kWideGasketRule = 1143;    // 1: gasket width by the larger bore
inline constexpr W kHubSlopeMessage1 = 591;   // 2: no message for a side-1 hub slope above 1/3
inline constexpr W kHubSlopeMessage2 = 579;
inline constexpr W kNoRibs = 1767;            // 2: no partition ribs
inline constexpr W kBoltYieldFraction = 1117; // f x 100 of the bolt yield limit
inline constexpr W kModulusDesign = 530;      // entered modulus at design temperature, millions
inline constexpr W kModulusAmbient = 531;
inline constexpr W kWeldDefaults = 1016;      // 1: size the side-2 flange weld
inline constexpr W kWeldWidth = 1927;         // entered least weld width (used when flagged)
inline constexpr W kBearingAddsBolts = 171;   // 2: bolts are added while y is above the bearing stress
}  // namespace durno::JointItems
