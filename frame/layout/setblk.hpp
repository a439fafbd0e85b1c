// SETBLK, the setup block: 358 reals, words counted from 1, the input record of the configuration that runs.
//
// The only place where a word number of this record is written: engine code and tests name
// the word. A word that holds different things for different components or configurations
// has one name for each meaning, with the number repeated.
#pragma once

#include <cstddef>

namespace durno::Setblk {

// Words 1-179
//
// "Main side" is the side of the front part: the shell or head bolted to side 1 of the body
// flange (codes 1-3), the shell that carries the opening (code 8), the channel or tube side
// (code 6), the front head (code 17). "Second side" is component 1, the shell behind the joint
// (the shell side in code 6). Lengths are in the job's length unit, pressures in its pressure
// unit (times the PressureFactor), stresses in its stress unit, temperatures in its scale.

// Words 1-58: single values that keep their contents from run to run unless a setup assigns
// them.
inline constexpr std::size_t kMainMaterial = 1;              // material number of the main part
inline constexpr std::size_t kFlange1Material = 2;           // flange material, side 1 of the bolted joint
inline constexpr std::size_t kOutsideDiameter = 3;           // shell outside diameter
inline constexpr std::size_t kInsideDiameter = 4;            // shell inside diameter
inline constexpr std::size_t kMainDesignPressure = 5;        // design pressure of the main side (tube side, code 6)
inline constexpr std::size_t kMainDesignTemperature = 6;     // design temperature of the main side
inline constexpr std::size_t kDefaultsCompleted = 7;         // 2 once SETDEF has completed the block; nothing reads it
inline constexpr std::size_t kGasketMaterial = 8;            // gasket material (GasketCode) of the bolted joint
inline constexpr std::size_t kSecondDesignPressure = 9;      // design pressure of the second side (shell side, code 6)
inline constexpr std::size_t kSecondDesignTemperature = 10;  // design temperature of the second side
inline constexpr std::size_t kFlange2Kind = 11;              // flange kind of side 2 of the bolted joint
// Codes 1-3: the joint's pressure-case code (above 1 the second side's pressure counts too;
// code 3 derives it from an entered code).
inline constexpr std::size_t kPressureCaseCode = 12;
// Code 6: the shell element type of the tubesheet block (60: three-part shell element); no
// setup of code 6 fills it, so it holds what an earlier run left.
inline constexpr std::size_t kShellElementType = 12;
inline constexpr std::size_t kSecondMaterial = 13;           // material number of the second side's shell
inline constexpr std::size_t kFlange2Material = 14;          // flange material, side 2 of the bolted joint
inline constexpr std::size_t kCoverMaterial = 15;            // bolted cover material (0: none given)
inline constexpr std::size_t kCoverEnteredStress = 16;       // bolted cover allowable stress at design temperature
inline constexpr std::size_t kCoverEnteredStressAmbient = 17;  // bolted cover allowable stress at ambient temperature
inline constexpr std::size_t kCoverEnteredModulus = 18;      // bolted cover modulus of elasticity, in millions
// Kind of the main part: 1 cylinder, 2 ellipsoidal head, 3 torispherical head (PartType of
// the head, 1 when not given); code 8 also 4, a shell that is given and not designed.
inline constexpr std::size_t kMainPartKind = 19;
inline constexpr std::size_t kTemaClass = 20;                // TEMA class code (code 8: at most 4)
inline constexpr std::size_t kMainJointCode = 21;            // weld joint code of the main side (1, 2, 3)
inline constexpr std::size_t kFlange1Kind = 22;              // flange kind of side 1 of the bolted joint
inline constexpr std::size_t kSecondSideYesNo = 23;          // code 2: a yes/no answer (0 no, 1 yes); nothing reads it
inline constexpr std::size_t kLooseRingMaterial = 24;        // loose-ring material
inline constexpr std::size_t kTubePasses = 25;               // number of tube passes
inline constexpr std::size_t kMainEnteredStress = 26;        // allowable stress of the main part (0: the material's)
inline constexpr std::size_t kFlange1EnteredStress = 27;     // side-1 flange allowable stress at design temperature
inline constexpr std::size_t kFlange1EnteredStressAmbient = 28;  // the same at ambient temperature
inline constexpr std::size_t kLooseRingEnteredStress = 29;   // loose-ring allowable stress (0: the material's)
inline constexpr std::size_t kMainJointEfficiency = 30;      // joint efficiency of the main part
// The three dimensions of a formed head, in this order (the head design's arguments 13-15).
inline constexpr std::size_t kHeadCrownRadius = 31;          // crown radius, percent of the diameter
inline constexpr std::size_t kHeadKnuckleRadius = 32;        // knuckle radius, percent of the diameter
inline constexpr std::size_t kHeadShapeValue = 33;           // D/2h of an ellipsoidal head: 1 to 3, 0 not given
inline constexpr std::size_t kMainThickness = 34;            // entered thickness of the main part (channel, code 6)
inline constexpr std::size_t kMainCorrosionAllowance = 35;   // corrosion allowance of the main side
inline constexpr std::size_t kSecondEnteredStress = 36;      // allowable stress of the second part (0: the material's)
inline constexpr std::size_t kFlange2EnteredStress = 37;     // side-2 flange allowable stress at design temperature
inline constexpr std::size_t kFlange2EnteredStressAmbient = 38;  // the same at ambient temperature
inline constexpr std::size_t kSecondJointEfficiency = 39;    // joint efficiency of the second part
inline constexpr std::size_t kSecondThickness = 40;          // entered thickness of the second part (shell, code 6)
inline constexpr std::size_t kSecondCorrosionAllowance = 41; // corrosion allowance of the second side
inline constexpr std::size_t kSecondJointCode = 42;          // weld joint code of the second side (1, 2, 3)
inline constexpr std::size_t kBoltEnteredStress = 43;        // bolt allowable stress at design temperature
inline constexpr std::size_t kBoltMaterial = 44;             // bolting material
inline constexpr std::size_t kBoltEnteredStressAmbient = 45; // bolt allowable stress at ambient temperature
inline constexpr std::size_t kGasketSeatingStress = 47;      // gasket seating stress y (0: the gasket material's)
inline constexpr std::size_t kGasketFactor = 48;             // gasket factor m (0: the gasket material's)
inline constexpr std::size_t kGasketWidth = 49;              // gasket width
inline constexpr std::size_t kGasketOutsideDiameter = 50;    // gasket outside diameter
inline constexpr std::size_t kFlangeOutsideDiameter = 51;    // flange outside diameter (given: the joint is rated)
inline constexpr std::size_t kBoltCircleDiameter = 52;       // bolt circle diameter
inline constexpr std::size_t kBoltCount = 53;                // number of bolts
inline constexpr std::size_t kBoltDiameter = 54;             // bolt diameter
// Hub of each flange: length, slope and their product (the product words lie in the array).
inline constexpr std::size_t kFlange1HubLength = 55;
inline constexpr std::size_t kFlange1HubSlope = 56;          // at most 1/3
inline constexpr std::size_t kFlange2HubLength = 57;
inline constexpr std::size_t kFlange2HubSlope = 58;

// From word 59 on: one array that every setup but the nozzle setup clears before it fills it.
inline constexpr std::size_t kArrayFirst = 59;
inline constexpr std::size_t kArrayCount = 300;

// Bolted joint, codes 1-3.
inline constexpr std::size_t kPartitionRib = 59;             // partition-rib length, or rib arrangement code -1 to -3
inline constexpr std::size_t kFlangeThickness = 60;          // entered flange thickness, side 1
inline constexpr std::size_t kMinimumBoltRootArea = 61;      // least total bolt root area, square length units
inline constexpr std::size_t kGasketEffectiveWidth = 74;     // effective gasket seating width b
inline constexpr std::size_t kMinimumBoltLoad = 79;          // least bolt load
inline constexpr std::size_t kMinimumBoltDiameter = 100;     // least bolt diameter
inline constexpr std::size_t kBoltCircleRule = 171;          // bolt-circle rule flag (0 no, 1 yes)

// Nozzle, code 8.
inline constexpr std::size_t kNozzleMaterial = 62;
inline constexpr std::size_t kNozzleOutsideDiameter = 63;
inline constexpr std::size_t kNozzleInsideDiameter = 64;
inline constexpr std::size_t kPadMaterial = 65;              // reinforcing pad material (0: the shell's default pad)
inline constexpr std::size_t kParallelLimit = 66;            // reinforcement limit parallel to the wall (0: none)
inline constexpr std::size_t kNormalLimit = 67;              // first reinforcement limit normal to the wall (0: none)
inline constexpr std::size_t kPadThickness = 68;             // pad thickness te (0: none entered)
inline constexpr std::size_t kPadOutsideDiameter = 69;       // pad outside diameter Dp (0: none entered)
inline constexpr std::size_t kOpeningJointEfficiency = 70;   // joint efficiency E1 at the opening, also the neck's
inline constexpr std::size_t kNozzleThickness = 71;          // entered neck thickness
inline constexpr std::size_t kNozzleEnteredStress = 72;      // neck allowable stress (0: the material's)
inline constexpr std::size_t kShellSecondJointEfficiency = 73;  // second joint efficiency of the shell (1 when 0)
inline constexpr std::size_t kTorisphericalTrOption = 159;   // 1: a torispherical head takes its own tr at the opening
inline constexpr std::size_t kEllipsoidalTrOption = 160;     // 1: an ellipsoidal head takes its own tr at the opening
inline constexpr std::size_t kSecondNormalLimit = 161;       // second reinforcement limit normal to the wall (0: none)
inline constexpr std::size_t kNozzleInwardProjection = 162;  // inward projection h of the neck (0: none)
inline constexpr std::size_t kPadEnteredStress = 163;        // pad allowable stress (0: the pad material's)
inline constexpr std::size_t kShellRequiredThickness = 164;  // entered required shell thickness tr (0: designed)
inline constexpr std::size_t kNozzleRequiredThickness = 165;  // entered required neck thickness trn (0: designed)
inline constexpr std::size_t kOuterWeldLeg = 168;            // entered outer nozzle weld leg (0: none)

// Fixed tubesheets, code 6.
inline constexpr std::size_t kTubesheetMaterial = 75;
inline constexpr std::size_t kTubeMaterial = 76;
inline constexpr std::size_t kShellModulus = 81;             // shell modulus Es, in millions (0: the material's)
inline constexpr std::size_t kTubeModulus = 82;              // tube modulus Et, in millions (0: the material's)
inline constexpr std::size_t kTubesheetModulus = 83;         // tubesheet modulus, in millions (0: the material's)
inline constexpr std::size_t kJointSpringRate = 84;          // expansion-joint spring rate, uncorroded (0: designed)
inline constexpr std::size_t kDifferentialPressureOption = 85;  // differential-pressure design answer (0 no, 1 yes)
inline constexpr std::size_t kJointOuterStraightLength = 86; // thick joint: outer straight length (0 default, -1 none)
inline constexpr std::size_t kJointCorrosionAllowance = 87;  // expansion-joint corrosion allowance (0 default, -1 none)
inline constexpr std::size_t kJointSpringRateCorroded = 89;  // expansion-joint spring rate, corroded (0: designed)
inline constexpr std::size_t kShellCompressiveAllowable = 91;  // allowable shell longitudinal compressive stress
inline constexpr std::size_t kTubeYieldStress = 92;          // tube yield stress Sy (0: the material's)
inline constexpr std::size_t kJointFactorCase4 = 93;         // TEMA J of design case 4 (0: from the joint)
inline constexpr std::size_t kJointModulus = 94;             // thick joint modulus, in millions (0: the material's)
inline constexpr std::size_t kJointEnteredStress = 95;       // joint (bellows) allowable stress (0: the material's)
inline constexpr std::size_t kTubeEnteredStress = 96;        // tube allowable stress (0: the material's)
inline constexpr std::size_t kUnreadTubesheetEntry = 97;     // a tubesheet entry that no calculation reads
inline constexpr std::size_t kShellExpansionCoefficient = 98;  // shell expansion coefficient x 10^6 (0: looked up)
inline constexpr std::size_t kTubeExpansionCoefficient = 99;   // tube expansion coefficient x 10^6 (0: looked up)
inline constexpr std::size_t kTubeLimitEquivalentDiameter = 101;  // DL of the outer tube limit (0: no shear check)
inline constexpr std::size_t kUnsupportedTubeSpan = 102;     // unsupported tube span l
inline constexpr std::size_t kTubeSideBoltingMoment = 113;   // tube-side bolting moment on the tubesheets
inline constexpr std::size_t kShellSideBoltingMoment = 114;  // shell-side bolting moment on the tubesheets
inline constexpr std::size_t kTubesheetDesignTemperature = 118;  // (0: the larger design temperature)
inline constexpr std::size_t kChannelGasketDiameter = 119;   // channel gasket diameter Gc (0: the TEMA calculation's)
inline constexpr std::size_t kTubesheetThickness = 123;      // entered tubesheet thickness (0: calculated)
inline constexpr std::size_t kJointFactorCase2 = 125;        // TEMA J of design case 2 (0: from the joint)
inline constexpr std::size_t kTubesheetMeanTemperature = 128;  // (0: the mean of words 130 and 131)
inline constexpr std::size_t kTubeCount = 129;               // number of tubes
inline constexpr std::size_t kShellMetalTemperature = 130;   // shell mean metal temperature Ts
inline constexpr std::size_t kTubeMetalTemperature = 131;    // tube mean metal temperature Tt
inline constexpr std::size_t kJointOutsideDiameter = 132;    // expansion-joint outside diameter (0: designed)
inline constexpr std::size_t kTubeWallThickness = 133;
inline constexpr std::size_t kTubeLength = 135;              // tube length between the outer tubesheet faces
inline constexpr std::size_t kTubePitch = 136;               // (1.25 x the tube outside diameter when not given)
inline constexpr std::size_t kJointMaterial = 141;           // expansion-joint material
inline constexpr std::size_t kJointInnerKnuckleRadius = 143; // inner knuckle (bellows: convolution) radius entry
inline constexpr std::size_t kJointOuterKnuckleRadius = 144; // outer knuckle (bellows: convolution) radius entry
inline constexpr std::size_t kJointThickness = 145;          // expansion-joint (bellows ply) thickness (0: designed)
inline constexpr std::size_t kFlangedExtensionDiameter = 150;  // outside diameter of the flanged extensions
inline constexpr std::size_t kTubeOutsideDiameter = 151;
inline constexpr std::size_t kBellowsConvolutions = 153;     // entered number of bellows convolutions
inline constexpr std::size_t kBellowsType = 155;             // expansion-joint type (0: none entered)
inline constexpr std::size_t kOuterTubeLimitDiameter = 157;  // outer tube limit diameter (0: inside diameter - 1/2 in)

// Tube bundle with front and rear ends, code 4 (no setup fills these).
inline constexpr std::size_t kBundleBoltSize = 104;          // bolt size of the rear-end constructions
inline constexpr std::size_t kBundleHeadThickness = 105;     // thickness used by the rear-end constructions
inline constexpr std::size_t kBundleRingValue = 106;         // entered ring value (positive: no ring defaults)
inline constexpr std::size_t kBundleClearanceSwitch = 154;   // its sign selects the baffle clearance
inline constexpr std::size_t kEnteredBundleDiameter = 157;   // entered tube bundle diameter (0: none)

// Codes 4 and 6: end-type (construction) codes of the front and rear ends or tubesheets.
inline constexpr std::size_t kFrontEndCode = 137;
inline constexpr std::size_t kRearEndCode = 138;
// Code 17: kinds of the front and rear heads less 1 (0 none, 1 ellipsoidal, 2 torispherical).
inline constexpr std::size_t kFrontHeadCode = 137;
inline constexpr std::size_t kRearHeadCode = 138;

// The rear end (code 4) or the rear head (code 17).
inline constexpr std::size_t kRearEndMaterial = 109;
inline constexpr std::size_t kRearEndThickness = 110;        // entered thickness
inline constexpr std::size_t kRearEndEnteredStress = 111;    // allowable stress (0: the material's)
inline constexpr std::size_t kRearEndJointEfficiency = 112;
inline constexpr std::size_t kRearEndCorrosionAllowance = 117;  // also code 17's copy of word 41

// Saddles, code 17: rear head entries that no driver reads (the rear head takes the front
// head's dimensions); SETDEF checks word 140 as it checks word 33.
inline constexpr std::size_t kSaddleShapeValueCopy = 126;    // the front head's shape value again
inline constexpr std::size_t kSaddleRearCrownRadius = 127;   // by its place among the head entries
inline constexpr std::size_t kSaddleRearShapeValue = 140;    // shape value of the rear head

// Inside floating head, codes 5 and 9.
inline constexpr std::size_t kBackingRingKind = 172;         // 2: a pair of split backing rings, else one
inline constexpr std::size_t kRearHeadKindCode = 173;        // rear head (component 7) kind less 1
inline constexpr std::size_t kFloatingHeadType = 174;        // FloatingHeadType
inline constexpr std::size_t kFloatingHeadFlangeMaterial = 175;
inline constexpr std::size_t kBackingRingMaterial = 176;
inline constexpr std::size_t kRearShellMaterial = 177;       // rear shell, component 4
inline constexpr std::size_t kRearHeadMaterial = 178;        // rear head, component 7
inline constexpr std::size_t kFloatingHeadClearance = 179;   // radial clearance to the rear shell (0: default)

// Every configuration.
inline constexpr std::size_t kUnitSystem = 80;               // 1 US customary, 2 SI, 3 metric
inline constexpr std::size_t kUnfilledMaterial = 103;        // a material word that no setup fills
inline constexpr std::size_t kConfigCode = 134;              // ConfigCode

// Words 180-358
//
// Each group names the configurations (codes) whose setup fills the word or whose driver
// reads it; a word filled by no setup holds 0 (the array is cleared) unless a driver writes it.

// Inside floating head, codes 5 and 9: the floating-head flange, its gasket and bolting, the
// cover and, code 5 only, the backing ring, the rear shell (component 4) and the rear head
// (component 7). The flange words go to the floating-head design's input record.
inline constexpr std::size_t kRearShellInsideDiameter = 180;     // (0: the driver sets it from the floating head)
inline constexpr std::size_t kFloatingHeadGasketMaterial = 181;  // GasketCode of the floating-head gasket
inline constexpr std::size_t kFloatingHeadBoltMaterial = 182;    // bolting material (0: material 1159)
inline constexpr std::size_t kRearShellThickness = 183;          // entered rear shell thickness (0: designed)
inline constexpr std::size_t kRearHeadThickness = 184;           // entered rear head thickness (0: designed)
// Flange geometry, words 185-190: a positive flange outside diameter makes the whole geometry
// entered, to be checked against the rules and not designed.
inline constexpr std::size_t kFloatingHeadFlangeOutsideDiameter = 185;
inline constexpr std::size_t kFloatingHeadBoltCircleDiameter = 186;
inline constexpr std::size_t kFloatingHeadBoltCount = 187;
inline constexpr std::size_t kFloatingHeadBoltDiameter = 188;    // nominal bolt diameter
inline constexpr std::size_t kFloatingHeadGasketOutsideDiameter = 189;
inline constexpr std::size_t kFloatingHeadGasketWidth = 190;     // gasket width N
inline constexpr std::size_t kFloatingCoverDishRadius = 191;     // crown radius entry of a dish-only cover
// The three dimensions of a formed floating-head cover, in this order (as words 31-33).
inline constexpr std::size_t kFloatingCoverCrownRadius = 192;    // crown radius, percent of the diameter
inline constexpr std::size_t kFloatingCoverKnuckleRadius = 193;  // knuckle radius, percent of the diameter
inline constexpr std::size_t kFloatingCoverShapeValue = 194;     // D/2h of an ellipsoidal cover
// The three dimensions of the rear head, in this order (as words 31-33).
inline constexpr std::size_t kRearHeadCrownRadius = 195;         // crown radius, percent of the diameter
inline constexpr std::size_t kRearHeadKnuckleRadius = 196;       // knuckle radius, percent of the diameter
inline constexpr std::size_t kRearHeadShapeValue = 197;          // D/2h of an ellipsoidal head
inline constexpr std::size_t kFloatingHeadGasketEffectiveWidth = 198;  // effective seating width b (0: computed)
inline constexpr std::size_t kFloatingHeadPartitionRib = 199;    // pass-partition rib length (0: computed)
inline constexpr std::size_t kRearJointEfficiency = 200;         // joint efficiency of the rear shell and rear head
inline constexpr std::size_t kRearShellEnteredStress = 201;      // allowable stress (0: the material's)
inline constexpr std::size_t kRearHeadEnteredStress = 202;       // allowable stress (0: the material's)
// Allowable stresses of the floating-head parts at design and at ambient temperature (0: the
// material's). The floating head is designed when its flange material or this flange
// allowable is given.
inline constexpr std::size_t kFloatingHeadFlangeEnteredStress = 203;
inline constexpr std::size_t kFloatingHeadFlangeEnteredStressAmbient = 204;
inline constexpr std::size_t kBackingRingEnteredStress = 205;
inline constexpr std::size_t kBackingRingEnteredStressAmbient = 206;
inline constexpr std::size_t kFloatingHeadBoltEnteredStress = 207;
inline constexpr std::size_t kFloatingHeadBoltEnteredStressAmbient = 208;
inline constexpr std::size_t kFloatingHeadGasketSeatingStress = 209;  // y (0: the gasket material's)
inline constexpr std::size_t kFloatingHeadGasketFactor = 210;    // m (0: the gasket material's)
inline constexpr std::size_t kFloatingCoverMaterial = 211;       // material of the cover (dish)
inline constexpr std::size_t kFloatingCoverEnteredStress = 213;  // cover allowable stress at design temperature
inline constexpr std::size_t kFloatingCoverThickness = 214;      // entered cover thickness (0: designed)
inline constexpr std::size_t kFloatingTubesheetClearance = 215;  // diametral clearance shell to floating tubesheet
inline constexpr std::size_t kFloatingCoverDishOffset = 216;     // entered dish offset (0: found by iteration)
inline constexpr std::size_t kFloatingCoverWeldKind = 217;       // cover-to-flange weld kind
inline constexpr std::size_t kFloatingHeadFlangeInsideDiameter = 218;  // entered flange inside diameter
inline constexpr std::size_t kFloatingCoverSecondAllowance = 219;  // second cover corrosion allowance c2 (positive)
// The gasket of the body flange (codes 1-3) and of the floating-head flange (codes 5, 9).
inline constexpr std::size_t kGasketThickness = 228;             // gasket thickness (0: the gasket material's)
inline constexpr std::size_t kGasketFacingColumn = 229;          // facing column 1 or 2 (the drivers default 2)
inline constexpr std::size_t kGasketFacingSketch = 230;          // FacingSketchCode (the drivers default 1)
inline constexpr std::size_t kGasketFaceWidth = 231;             // gasket contact (facing) width w
// Codes 5 and 9: entered allowable stress at ambient temperature (70 F, 20 C) that the
// floating-head design takes as the shell's (VESSTA); 0: the flange material's.
inline constexpr std::size_t kFloatingHeadAmbientStress = 306;

// Bolted joint, codes 1-3.
// Words 9 and 10 of the joint options record: filled by no setup, read by no flange routine.
inline constexpr std::size_t kUnfilledJointOptionsFirst = 220;
inline constexpr std::size_t kUnfilledJointOptionsCount = 2;
// Option word passed to the flange weight and cost estimate, which does not use it (code 1:
// item 321 less 1, not below 0; codes 2 and 3: item 321).
inline constexpr std::size_t kFlangeCostOption = 223;
inline constexpr std::size_t kFlangeOutsideAtBoltCircle = 227;   // 1: flange OD taken as bolt circle - bolt diameter
inline constexpr std::size_t kJointExternalPressure = 274;       // external pressure on both sides of the joint
inline constexpr std::size_t kMainEnteredStressAmbient = 306;    // front part's ambient allowable (0: the material's)
inline constexpr std::size_t kSecondEnteredStressAmbient = 307;  // code 3: component 1's, the same
// Hub rise of each flange: hub length x hub slope (words 55-58), completed by the setup.
inline constexpr std::size_t kFlange1HubRise = 335;
inline constexpr std::size_t kFlange2HubRise = 336;

// Every configuration whose shells or heads are designed: the radiography class of design
// code 2 handed to the shell and head designs. No setup fills it.
inline constexpr std::size_t kDiv2RadiographyClass = 232;
// DesignCode as entered (item 2); the engine main sequence clamps it to 1-3.
inline constexpr std::size_t kDesignCodeAsEntered = 233;
inline constexpr std::size_t kBoltSeriesCode = 308;              // bolt series code (item 1768)

// Nozzle, code 8.
// 1: the neck is designed without the shell's required thickness as its neck value, so
// without the UG-45 check.
inline constexpr std::size_t kNeckUg45Off = 225;
inline constexpr std::size_t kNozzleDiv2RadiographyClass = 295;  // for the shell and neck designs; no setup fills it
// The option words of the reinforcement calculation, words 305-358; the first, at 1, always
// designs a pad (and defaults its thickness). No setup fills them.
inline constexpr std::size_t kReinforcementOptionsFirst = 305;
inline constexpr std::size_t kReinforcementOptionsCount = 54;
inline constexpr std::size_t kNozzleAttachmentCode = 309;        // attachment code; no setup fills it
inline constexpr std::size_t kNozzleSecondJointEfficiency = 317;  // second joint efficiency of the neck (1 when 0)

// Fixed tubesheets, code 6.
// Tubesheet corrosion allowances on the two sides (-1: none; 0: the default of the tubesheet
// material).
inline constexpr std::size_t kTubesheetCorrosionTubeSide = 222;
inline constexpr std::size_t kTubesheetCorrosionShellSide = 224;
inline constexpr std::size_t kTubesheetFlangedExtension = 319;   // 1: the tubesheets' flanged extensions are calculated
inline constexpr std::size_t kMinimumThicknessReduction = 320;   // 1: the TEMA minimum thickness may be reduced
inline constexpr std::size_t kTubeLayoutCode = 321;              // 1 30 deg, 2 60 deg, 3 90 deg, 4 45 deg (3, 4 square)
// Expansion joint: the outer cylinder of a thick joint and its further entries.
inline constexpr std::size_t kJointOuterCylinderCorrosionAllowance = 318;  // (0 default, -1 none)
inline constexpr std::size_t kJointOuterCylinderThickness = 322;  // entered thickness (0: not entered)
inline constexpr std::size_t kJointInnerStraightLength = 323;     // (0 default, -1 none)
inline constexpr std::size_t kJointShellLength = 324;            // shell length available to the joints and courses
inline constexpr std::size_t kJointOuterCylinderHalfLength = 325;  // (0 default, negative: no outer cylinder)
inline constexpr std::size_t kJointOuterCylinderEnteredStress = 326;  // allowable stress (0: the material's)
inline constexpr std::size_t kJointOuterCylinderModulus = 327;   // modulus, in millions (0: the material's)
// Three further joint entries (items 413-415), carried to the tubesheet input block, where no
// joint routine reads them.
inline constexpr std::size_t kFurtherJointEntriesFirst = 328;
inline constexpr std::size_t kFurtherJointEntriesCount = 3;
inline constexpr std::size_t kJointRequiredCycles = 331;         // required number of cycles (2000 when 0)
inline constexpr std::size_t kJointFatigueFactor = 332;          // entered fatigue strength factor (0: default)
inline constexpr std::size_t kUntubedLaneArea = 333;             // untubed lane area AL
inline constexpr std::size_t kConeJointEfficiency = 334;         // joint efficiency E2 of a cone at its junctions
inline constexpr std::size_t kJointOuterCylinderMaterial = 337;

// Local loads on the shell by WRC Bulletin 107, code 10, and allowable nozzle loads, code 11.
// The words both share:
inline constexpr std::size_t kLocalShellInsideDiameter = 237;    // (0: not given)
inline constexpr std::size_t kLocalShellOutsideDiameter = 238;   // (0: not given)
inline constexpr std::size_t kLocalShellThickness = 239;         // shell wall t
inline constexpr std::size_t kLocalShellCorrosionAllowance = 240;  // (-1 or 0: the shell material's default)
inline constexpr std::size_t kLocalAddedThickness = 242;         // added thickness (pad); code 10 mode 2 raises it
inline constexpr std::size_t kAttachmentOutsideDiameter = 244;   // attachment (code 11: nozzle) outside diameter
inline constexpr std::size_t kLocalDesignPressure = 246;         // design pressure (code 10: of load case 1)
inline constexpr std::size_t kLocalDesignTemperature = 247;
inline constexpr std::size_t kLocalJointEfficiency = 248;        // joint efficiency E
// Code 10: allowable stress intensity (0: factor x the material's allowable); code 11: the
// allowable stress S (0: the material's).
inline constexpr std::size_t kLocalAllowableStress = 249;
inline constexpr std::size_t kLocalShellMaterial = 250;
inline constexpr std::size_t kRadialLoad = 251;                  // radial load P
// Code 10 only.
inline constexpr std::size_t kWrcUnreadEntry = 234;              // an entry the local-stress calculation does not read
inline constexpr std::size_t kWrcShellKind = 235;                // WrcShellKind: 1 cylinder, 2 sphere
inline constexpr std::size_t kWrcAttachmentKind = 236;           // WrcAttachmentKind 1-4
inline constexpr std::size_t kWrcNozzleOutsideDiameter = 241;    // nozzle OD, only copied into the local-stress record
inline constexpr std::size_t kWrcAttachmentInsideDiameter = 243;  // (0: not given)
inline constexpr std::size_t kWrcAttachmentThickness = 245;      // attachment (nozzle) wall tn
inline constexpr std::size_t kCircumferentialShear = 252;        // Vc
inline constexpr std::size_t kLongitudinalShear = 253;           // VL
inline constexpr std::size_t kCircumferentialMoment = 254;       // Mc
inline constexpr std::size_t kLongitudinalMoment = 255;          // ML
inline constexpr std::size_t kTorsionalMoment = 256;             // Mt
inline constexpr std::size_t kMembraneStressFactor = 257;        // stress concentration factor Kn
inline constexpr std::size_t kBendingStressFactor = 258;         // stress concentration factor Kb
inline constexpr std::size_t kWrcMode = 259;                     // 1 analysis, 2 added-thickness iteration, 3 scaling
inline constexpr std::size_t kSecondCasePressure = 274;          // pressure of load case 2 (0: no second case)
inline constexpr std::size_t kWrcHalfWidthCircumferential = 297;  // c1 of a rectangular attachment
inline constexpr std::size_t kWrcHalfWidthLongitudinal = 298;    // c2 of a rectangular attachment
// The entered WRC 107 coefficients, each taken in place of its chart value (0: the chart's),
// by name and figure.
inline constexpr std::size_t kWrcScc1 = 261;                     // 4C  N-phi/(P/Rm)
inline constexpr std::size_t kWrcScc2 = 262;                     // 2C-1  M-phi/P
inline constexpr std::size_t kWrcScc3 = 263;                     // 3A  N-phi/(Mc/(Rm^2 beta))
inline constexpr std::size_t kWrcScc4 = 264;                     // 1A  M-phi/(Mc/(Rm beta))
inline constexpr std::size_t kWrcScc5 = 265;                     // 3B  N-phi/(ML/(Rm^2 beta))
inline constexpr std::size_t kWrcScc6 = 266;                     // 1B  M-phi/(ML/(Rm beta))
inline constexpr std::size_t kWrcScc7 = 267;                     // 3C  Nx/(P/Rm)
inline constexpr std::size_t kWrcScc8 = 268;                     // 1C-1  Mx/P
inline constexpr std::size_t kWrcScc9 = 269;                     // 4A  Nx/(Mc/(Rm^2 beta))
inline constexpr std::size_t kWrcSc10 = 270;                     // 2A  Mx/(Mc/(Rm beta))
inline constexpr std::size_t kWrcSc11 = 271;                     // 4B  Nx/(ML/(Rm^2 beta))
inline constexpr std::size_t kWrcSc12 = 272;                     // 2B  Mx/(ML/(Rm beta))
inline constexpr std::size_t kWrcSc13 = 299;                     // 3C  N-phi/(P/Rm)
inline constexpr std::size_t kWrcSc14 = 300;                     // 1C  M-phi/P
inline constexpr std::size_t kWrcSc15 = 301;                     // 1B-1  M-phi/(ML/(Rm beta))
inline constexpr std::size_t kWrcSc16 = 302;                     // 4C  Nx/(P/Rm)
inline constexpr std::size_t kWrcSc17 = 303;                     // 2C  Mx/P
inline constexpr std::size_t kWrcSc18 = 304;                     // 2B-1  Mx/(ML/(Rm beta))
// Code 11 only.
inline constexpr std::size_t kNozzleMoment1 = 254;               // applied moment M1
inline constexpr std::size_t kNozzleMoment2 = 255;               // applied moment M2
inline constexpr std::size_t kNozzleChartA = 261;                // entered chart A value (0: read the chart)
inline constexpr std::size_t kNozzleChartB = 262;                // entered chart B value (0: read the chart)
inline constexpr std::size_t kNozzleChartC = 263;                // entered chart C value (0: read the chart)
// Codes 11 and 17: yield strength Sy of the shell (0: the material's).
inline constexpr std::size_t kShellYieldStrength = 273;

// External pressure with stiffening rings, code 12: the part designed for external pressure.
inline constexpr std::size_t kExternalPartType = 275;            // PartType (1 cylinder, above 1 a head or cone)
inline constexpr std::size_t kExternalThickness = 276;           // entered nominal thickness
inline constexpr std::size_t kExternalOutsideDiameter = 277;
inline constexpr std::size_t kExternalSmallEndDiameter = 278;    // of a cone
inline constexpr std::size_t kExternalLargeEndDiameter = 279;    // of a cone
inline constexpr std::size_t kExternalShellLength = 280;         // length of the shell to be stiffened (design length)
inline constexpr std::size_t kExternalDesignPressure = 281;      // design external pressure
inline constexpr std::size_t kExternalDesignTemperature = 282;
inline constexpr std::size_t kExternalMaterial = 283;            // (0 becomes -1 in the driver)
inline constexpr std::size_t kExternalInsideCorrosion = 284;     // inside corrosion allowance
inline constexpr std::size_t kExternalOutsideCorrosion = 285;    // outside corrosion allowance
inline constexpr std::size_t kExternalConeAngle = 286;           // cone half-apex angle, degrees
inline constexpr std::size_t kExternalEllipseRatio = 287;        // D/2h of an ellipsoidal head
// Outside crown and knuckle radii: the driver hands on each less the thickness. A dished
// cover's crown radius defaults to 0.8 x the outside diameter.
inline constexpr std::size_t kExternalCrownRadius = 288;
inline constexpr std::size_t kExternalKnuckleRadius = 289;
inline constexpr std::size_t kExternalEnteredStress = 290;       // allowable stress (0: the material's)
inline constexpr std::size_t kExternalYieldStrength = 291;       // yield strength (0: the material's)
inline constexpr std::size_t kExternalChartCode = 292;           // ChartCode override (above 0)
inline constexpr std::size_t kExternalSkipFlag = 293;            // pass-1 skip flag; no setup fills it
// ThicknessLimitCode: no setup fills it; the driver takes the design's code back into it.
inline constexpr std::size_t kExternalThicknessLimitCode = 296;

// Horizontal vessel on two saddles, code 17.
inline constexpr std::size_t kSaddleVesselLength = 310;          // length between the head tangent lines
inline constexpr std::size_t kSaddleContactAngle = 311;          // degrees (120 when not given)
inline constexpr std::size_t kSaddleWidth = 312;                 // (0: 6 in or 150 mm, written back by the driver)
inline constexpr std::size_t kSaddle1Position = 313;             // A1, saddle 1 from the front head tangent line
inline constexpr std::size_t kSaddle2Position = 314;             // A2, saddle 2 from the rear head tangent line
inline constexpr std::size_t kSaddleTotalLoad = 315;             // halved onto the saddles without saddle loads
inline constexpr std::size_t kWearPlateThickness = 316;          // (0: none entered)
inline constexpr std::size_t kSaddle1Load = 338;                 // Q1 (0: half the total load)
inline constexpr std::size_t kSaddle2Load = 339;                 // Q2 (0: half the total load)

}  // namespace durno::Setblk
