// INPVAL, the job's input items: reals numbered from 1, as the job file names them.
//
// The only place where a word number of this record is written: engine code and tests name
// the word. A word that holds different things for different components or configurations
// has one name for each meaning, with the number repeated.
//
// The meanings are those of the routines that read the items, most of them through the setup
// block that the per-type setup fills for the configuration (input types 1-12). Where an item
// is only carried along and no routine reads it, its comment says so.
#pragma once

#include <array>
#include <cstddef>

namespace durno::Inpval {

// ---- The record and the job file ----------------------------------------------------------

inline constexpr std::size_t kFirstItem = 1;
inline constexpr std::size_t kItemCount = 25000;          // items the record holds
inline constexpr std::size_t kFlaggedItemCount = 5000;    // items 1-5000 carry an INPFLG flag
inline constexpr std::size_t kWorkingFileItemCount = 5000;  // items 1-5000 open record 1 of FORT63/FORT61
inline constexpr std::size_t kLastKeyedItem = 12999;      // the highest item a scalar key names directly

// Items the job reader sets from the entry counts of three text lists.
inline constexpr std::size_t kListBCount = 19;  // entries of list B (array key 15200)
inline constexpr std::size_t kListCCount = 20;  // entries of list C (array key 15100)
inline constexpr std::size_t kListDCount = 21;  // entries of list D (array key 15300)

// The value of the [BeginApplication] record of a job read for an application whose name does
// not begin with "K" (a KOVAL job stores it as the unit system).
inline constexpr std::size_t kForeignApplicationValue = 6;

// ---- Job, codes and run options -----------------------------------------------------------

inline constexpr std::size_t kUnitSystem = 1;   // 1 US customary, 2 SI, 3 metric
inline constexpr std::size_t kDesignCode = 2;   // DesignCode as entered: 1, 2 or 3
inline constexpr std::size_t kTemaClass = 3;    // TEMA class code: 1-3 the classes, 4 no TEMA minimum
inline constexpr std::size_t kSecondSideOption = 23;  // 2: the job has no second side (no TEMA type letters)
inline constexpr std::size_t kInputType = 261;  // InputType 1-12, from which the setup takes the ConfigCode
// 9: a job from the thermal design side, completed by THDFLT in host mode 3 (the same item as the
// tube-side joint code and the count of list D).
inline constexpr std::size_t kThermalDefaultsCode = 21;
// Floating-head jobs (input type 4): at most 5 a cover bolted to a split backing ring
// (configuration 5), 6 a cover bolted through to the tubesheet (configuration 9); read as 5 or 6
// by the flange report.
inline constexpr std::size_t kFloatingHeadVariant = 355;
inline constexpr std::size_t kFullFaceGasketOption = 961;  // 1: the full-face gasket option ("FFGA" run switch)
inline constexpr std::size_t kBoltSeriesCode = 1768;       // bolt series of the bolt tables (0: the standard default)
inline constexpr std::size_t kWrenchClearanceRule = 1245;  // 2: alternative spacing columns, at most 21 bolt sizes
// 2: Division 2 rules, else Division 1; the job loading sets it from the Division 2 edition code.
inline constexpr std::size_t kDivisionRules = 1109;
inline constexpr std::size_t kDivision2Edition = 1998;     // Division 2 edition code; rounded 2-4 select Division 2

// Items whose presence the sufficiency test of the job loading requires.
inline constexpr std::size_t kSufficiencyMark = 4984;          // a job of a DURNO run (run code 4)
inline constexpr std::size_t kSufficiencyMarkRunCode2 = 4982;  // a job of run code 2 (either mark will do)
inline constexpr std::size_t kSufficiencyMarkRunCode2Other = 4983;

// Type codes of the exchanger's front end, rear end and shell (cleared when the job has no
// second side).
inline constexpr std::size_t kFrontEndType = 201;  // 3: the side-2 flange takes a loose ring
// 5 and 6 floating heads, 7 U-tubes (also the pipe-shell weld efficiency of component 1).
inline constexpr std::size_t kRearEndType = 202;
// 2 a partition rib on side 2; 6 the stiffening rings belong to component 127.
inline constexpr std::size_t kShellType = 203;

// ---- Design conditions of the two sides ----------------------------------------------------
// Each condition comes three times: for the shell side, for the tube side, and once for a job
// of one set of conditions. Pressures are entered in psi, bar or kgf/cm2 (the setup applies its
// pressure factor); lengths in in or mm; temperatures in deg F or deg C.

inline constexpr std::size_t kDesignTemperatureShellSide = 5;
inline constexpr std::size_t kDesignTemperatureTubeSide = 6;
inline constexpr std::size_t kDesignTemperature = 7;
inline constexpr std::size_t kDesignPressureShellSide = 8;
inline constexpr std::size_t kDesignPressureTubeSide = 9;
inline constexpr std::size_t kDesignPressure = 10;
// Minimum (vacuum) pressures of a fixed-tubesheet job, added to the other side's pressure.
inline constexpr std::size_t kMinimumPressureShellSide = 11;
inline constexpr std::size_t kMinimumPressureTubeSide = 12;
// External pressure on the flanged joint (input types 1 and 2).
inline constexpr std::size_t kExternalDesignPressure = 13;
// Pressure of the second load case of a local-load job (0: no second load case).
inline constexpr std::size_t kSecondLoadCasePressure = 13;
// Corrosion allowances of clad parts of the shell side and the tube side.
inline constexpr std::size_t kCladCorrosionAllowanceShellSide = 13;
inline constexpr std::size_t kCladCorrosionAllowanceTubeSide = 14;
// Corrosion allowances (negative: none, and no default).
inline constexpr std::size_t kCorrosionAllowanceShellSide = 17;
inline constexpr std::size_t kCorrosionAllowanceTubeSide = 18;
inline constexpr std::size_t kCorrosionAllowance = 19;  // -1 means "not given" to the local-load setup
// Weld joint (radiography) codes 1-3.
inline constexpr std::size_t kJointCodeShellSide = 20;
inline constexpr std::size_t kJointCodeTubeSide = 21;
inline constexpr std::size_t kJointCode = 22;

// ---- Shell, front part and head ------------------------------------------------------------
// The shell of the exchanger (component 1), the front part on the tube side (the channel
// cylinder, component 2, or its head, component 5), and the one part of a job of one set of
// conditions (also the shell of the nozzle and local-load jobs).

inline constexpr std::size_t kShellOutsideDiameter = 104;
inline constexpr std::size_t kOutsideDiameter = 106;
inline constexpr std::size_t kShellInsideDiameter = 108;
inline constexpr std::size_t kInsideDiameter = 110;
inline constexpr std::size_t kShellThickness = 112;      // entered thickness (0: designed)
inline constexpr std::size_t kFrontPartThickness = 113;
inline constexpr std::size_t kThickness = 114;
inline constexpr std::size_t kShellMaterial = 116;       // material number or family code 1-50
inline constexpr std::size_t kFrontPartMaterial = 117;
inline constexpr std::size_t kMaterial = 118;
inline constexpr std::size_t kShellJointEfficiency = 186;  // entered weld joint efficiency (0: from the rules)
inline constexpr std::size_t kFrontPartJointEfficiency = 187;
inline constexpr std::size_t kJointEfficiency = 188;
inline constexpr std::size_t kCircumferentialSeamEfficiency = 2040;  // E2 of the circumferential seams of the
                                                                     // cylinders, for UG-27(c)(2) (0: from the rules)
inline constexpr std::size_t kShellAllowableStress = 190;  // entered allowable stress (0: from the material)
inline constexpr std::size_t kFrontPartAllowableStress = 191;
inline constexpr std::size_t kAllowableStress = 192;
// Kind of the front part: 1 cylinder, 2 ellipsoidal head, 3 torispherical head; 1 when not
// positive. The paired-part joint (input type 3) takes it from its own item.
inline constexpr std::size_t kFrontPartKind = 103;
inline constexpr std::size_t kPairedFrontPartKind = 140;
// The three head dimensions: crown and knuckle radius in percent of the diameter (torispherical),
// and the shape value (D/2h of an ellipsoidal head, half-angle of a cone, C of a flat head). The
// front-head items also serve the part that carries the nozzle of a nozzle job.
inline constexpr std::size_t kFrontHeadCrownRadius = 177;
inline constexpr std::size_t kHeadCrownRadius = 178;
inline constexpr std::size_t kFrontHeadKnuckleRadius = 180;
inline constexpr std::size_t kHeadKnuckleRadius = 181;
inline constexpr std::size_t kFrontHeadShapeValue = 183;  // also D/2h of the shell of an external-pressure job
inline constexpr std::size_t kHeadShapeValue = 184;
// Entered allowable stresses at ambient temperature of the parts (0: from the material).
inline constexpr std::size_t kFrontPartAmbientAllowableStress = 202;        // input types 1 and 2
inline constexpr std::size_t kPairedFrontPartAmbientAllowableStress = 200;  // input type 3
inline constexpr std::size_t kPairedShellAmbientAllowableStress = 201;      // input type 3

// ---- Body flange joint ---------------------------------------------------------------------
// Side 1 is the flange on the front part (tube side), side 2 the one on the shell; a joint of
// one part has side 1 only and takes the unqualified items.

// Flange kind (1-18; 5 and 6 are forged). Item 101 is side 1 of input types 1 and 2 and the
// fall-back of side 2 of input type 3.
inline constexpr std::size_t kFlangeKind = 101;
inline constexpr std::size_t kFlangeKindShellSide = 134;
inline constexpr std::size_t kFlangeKindTubeSide = 135;
// 2: the tube bundle (component 38) is designed for the difference of the side pressures; its
// report and that of a dished cover then print the note of K_KVOS line 75.
inline constexpr std::size_t kDifferentialPressureOption = 101;
inline constexpr std::size_t kFlangeMaterialShellSide = 130;
inline constexpr std::size_t kFlangeMaterialTubeSide = 131;
inline constexpr std::size_t kFlangeMaterial = 132;
// Entered flange allowable stress at design temperature (0: from the material). The shell-side
// item is the entered allowable stress of the loose ring of a two-side joint (input type 2).
inline constexpr std::size_t kFlangeAllowableStressShellSide = 194;
inline constexpr std::size_t kFlangeAllowableStressTubeSide = 195;
inline constexpr std::size_t kFlangeAllowableStress = 196;
// Entered flange allowable stress at ambient temperature (0: from the material).
inline constexpr std::size_t kFlangeAmbientAllowableStressShellSide = 204;
inline constexpr std::size_t kFlangeAmbientAllowableStressTubeSide = 205;
inline constexpr std::size_t kFlangeAmbientAllowableStress = 206;
// Entered flange outside diameter: positive rates the joint as entered instead of sizing it
// (also the floating-head flange).
inline constexpr std::size_t kFlangeOutsideDiameter = 145;
inline constexpr std::size_t kFlangeInsideDiameter = 146;  // entered inside diameter of the side-1 flange
inline constexpr std::size_t kBoltCircleDiameter = 148;
inline constexpr std::size_t kBoltCount = 150;             // entered number of bolts
inline constexpr std::size_t kBoltDiameter = 152;          // entered bolt nominal diameter
inline constexpr std::size_t kGasketOutsideDiameter = 155;
inline constexpr std::size_t kGasketWidth = 158;           // gasket width N
// Entered flange thickness: positive rates the flange, and a joint without a design pressure
// takes the joint's maximum allowable pressure.
inline constexpr std::size_t kFlangeThickness = 161;
// Hub length, hub slope and their product (the rise of the hub) of each side; a missing one of
// the three is completed from the other two (slope 0.325 by default, at most 1/3). Item 95 is
// side 1 of input types 1 and 2 and side 2 of input type 3.
inline constexpr std::size_t kHubLengthShellSide = 163;
inline constexpr std::size_t kHubLengthTubeSide = 164;
inline constexpr std::size_t kHubLength = 165;
inline constexpr std::size_t kHubSlopeShellSide = 167;
inline constexpr std::size_t kHubSlopeTubeSide = 168;
inline constexpr std::size_t kHubSlope = 169;
inline constexpr std::size_t kHubRiseTubeSide = 93;
inline constexpr std::size_t kHubRise = 95;
// Kind of the second part of a paired-part joint (input type 3); the rear head kind stands in
// when it is not given. The setup turns it into the joint's pressure-case code. (Item 90 of a
// saddle job is kSaddleRingSpacing.)
inline constexpr std::size_t kSecondPartKind = 90;
inline constexpr std::size_t kMinimumBoltRootArea = 174;  // minimum total bolt root area
inline constexpr std::size_t kMinimumBoltLoad = 175;      // minimum bolt load (operating)
inline constexpr std::size_t kMinimumBoltDiameter = 317;
// Minimum bolt diameter the flange routines read themselves; released (set to 0) at loading for
// a floating-head rear end when it was not entered.
inline constexpr std::size_t kMinimumBoltSize = 157;
inline constexpr std::size_t kBoltMaterial = 123;         // bolting material (flange-factor jobs too)
inline constexpr std::size_t kBoltAllowableStress = 306;  // entered bolt allowable stress at design temperature
inline constexpr std::size_t kBoltAmbientAllowableStress = 307;
inline constexpr std::size_t kGasketMaterial = 216;       // GasketCode (flange-factor jobs too)
inline constexpr std::size_t kGasketSeatingStress = 213;  // entered gasket seating stress y (0: from the gasket)
inline constexpr std::size_t kGasketFactor = 310;         // entered gasket factor m (0: from the gasket)
inline constexpr std::size_t kGasketThickness = 308;
inline constexpr std::size_t kFacingColumn = 309;         // facing column 1 or 2 (2 when not given)
inline constexpr std::size_t kFacingSketch = 314;         // FacingSketchCode (1 when not given)
inline constexpr std::size_t kFacingWidth = 315;          // gasket contact (facing) width w
inline constexpr std::size_t kPartitionRibLength = 319;   // entered rib length, or a rib arrangement code -1 to -3
inline constexpr std::size_t kGasketSeatingWidth = 318;   // entered effective gasket seating width b
inline constexpr std::size_t kGasketReactionDiameter = 197;  // entered gasket reaction diameter G (facings 3-6)
inline constexpr std::size_t kBoltCircleRule = 316;       // 2 (yes): the bolt-circle rule flag of the sizing
// 2 (yes): the flange outside diameter is taken as the bolt circle less a bolt hole.
inline constexpr std::size_t kFlangeOutsideDiameterOption = 176;
// Carried to the flange weight and machining cost estimate, which does not read it (one less
// for input type 1).
inline constexpr std::size_t kFlangeCostInput = 321;
// A yes/no answer of two-side joints (input type 2) that the setup carries to its block; no
// routine reads it.
inline constexpr std::size_t kSecondSideYesNo = 126;
// The bolted flat cover of the joint (designed when its material is given, or both allowable
// stresses are).
inline constexpr std::size_t kCoverMaterial = 124;
inline constexpr std::size_t kCoverAllowableStress = 311;         // at design temperature (0: the material's)
inline constexpr std::size_t kCoverAmbientAllowableStress = 312;  // at ambient temperature
inline constexpr std::size_t kCoverModulus = 313;                 // modulus of elasticity, in millions
// Material of the loose ring of a two-side joint, and of the split backing ring of a floating head.
inline constexpr std::size_t kRingMaterial = 127;
inline constexpr std::size_t kTubePassCount = 125;  // number of tube passes (2 for a floating head when not given)
inline constexpr std::size_t kKiFactorOverride = 30;  // entered flange factor KI
inline constexpr std::size_t kKlFactorOverride = 31;  // entered flange factor KL
// Options of the Appendix 2 flange design core.
inline constexpr std::size_t kSpacingRuleDefault = 131;     // 2: the bolt spacing limit 2 dB + t unless item 291 says
inline constexpr std::size_t kRigidityOption = 142;         // 1 evaluate only, else raise t while J exceeds 1
inline constexpr std::size_t kHubThicknessSource = 202;     // 5 (or 6 with a component-18 material): g0 as given
inline constexpr std::size_t kSpacingRule = 291;            // 1 TEMA limit, 2 the limit 2 dB + t, 0 by item 131
inline constexpr std::size_t kHubStressBore = 1026;         // 2: SH without the B/B1 factor of small bores
inline constexpr std::size_t kBoltLoadOption = 139;         // 2: flange bolt load W = Ab Sa; 1: (Am + Ab) Sa/2 whatever the label
inline constexpr std::size_t kRigidityEvaluateOnly = 1105;  // 2: the rigidity option is 1
// Flange dimension defaults: entered values that replace the default of the routine.
inline constexpr std::size_t kFlangeWeldType = 1107;   // weld type code of the flange-to-shell weld (0: default)
inline constexpr std::size_t kFlangeWeldLeg = 1526;    // entered leg of the flange-to-shell weld
inline constexpr std::size_t kInnerRingWidth = 1615;   // entered inner ring width of ring-type gaskets
inline constexpr std::size_t kOuterRingWidth = 1616;   // entered centering (outer) ring width of ring-type gaskets

// ---- Floating head (input type 4) ----------------------------------------------------------

// Flange allowable stress at 70 F (20 C) of the floating head (0: from the material).
inline constexpr std::size_t kFloatingHeadFlangeRoomTemperatureStress = 200;
inline constexpr std::size_t kFloatingHeadCoverAngle = 210;  // cover angle (30 for type 3, 45 for type 4 when 0)
inline constexpr std::size_t kFloatingHeadCoverType = 211;   // cover type code (FHTYPE)
inline constexpr std::size_t kFloatingHeadSeatingWidth = 173;  // entered effective gasket seating width b
inline constexpr std::size_t kBackingRingKind = 322;         // 2: a pair of split rings, else one split ring
// The basis of the backing-ring thickness check of the flange report: 1 the bending thickness,
// 2 the governing thickness, 3 the smaller, 4 the larger, each with the ring allowance added;
// any other value compares the smaller of the two without allowance.
inline constexpr std::size_t kBackingRingCheckBasis = 159;
// The rear shell (component 4) and the shell cover that closes it (the rear head, component 7).
inline constexpr std::size_t kShellCoverKind = 323;          // 3 ellipsoidal, 4 torispherical
inline constexpr std::size_t kFloatingHeadType = 324;        // FloatingHeadType: 3, 4 and 8 are mapped by the setup
inline constexpr std::size_t kFloatingHeadFlangeMaterial = 325;
inline constexpr std::size_t kFloatingHeadFlangeAllowableStress = 326;
inline constexpr std::size_t kFloatingHeadFlangeAmbientAllowableStress = 327;
inline constexpr std::size_t kFloatingHeadCorrosionAllowance = 328;  // tube-side allowance of configuration 5
inline constexpr std::size_t kSecondCoverAllowance = 329;    // second cover allowance c2
inline constexpr std::size_t kBackingRingAllowableStress = 330;
inline constexpr std::size_t kBackingRingAmbientAllowableStress = 331;
inline constexpr std::size_t kRearShellMaterial = 332;
inline constexpr std::size_t kRearShellAllowableStress = 333;
inline constexpr std::size_t kShellCoverMaterial = 334;
inline constexpr std::size_t kShellCoverAllowableStress = 335;
inline constexpr std::size_t kFloatingCoverMaterial = 336;
inline constexpr std::size_t kFloatingCoverAllowableStress = 337;
inline constexpr std::size_t kRearShellThickness = 338;
inline constexpr std::size_t kShellCoverThickness = 339;
inline constexpr std::size_t kFloatingCoverThickness = 340;    // entered cover thickness
inline constexpr std::size_t kFloatingCoverCrownRadius = 341;  // the three dimensions of a formed floating cover
inline constexpr std::size_t kFloatingCoverKnuckleRadius = 342;
inline constexpr std::size_t kFloatingCoverShapeValue = 346;
inline constexpr std::size_t kShellCoverCrownRadius = 343;   // the three dimensions of the shell cover
inline constexpr std::size_t kShellCoverKnuckleRadius = 344;
inline constexpr std::size_t kShellCoverShapeValue = 347;
inline constexpr std::size_t kDishOnlyCoverCrownRadius = 345;  // crown radius entry of a dish-only cover
inline constexpr std::size_t kFloatingCoverWeldKind = 348;     // cover-to-flange weld kind: 5 and 7 are mapped
inline constexpr std::size_t kRearShellJointEfficiency = 349;
inline constexpr std::size_t kRearShellClearance = 350;      // clearance of the rear shell to the floating head
inline constexpr std::size_t kFloatingTubesheetClearance = 351;  // diametral shell to tubesheet clearance (0: rule)
inline constexpr std::size_t kFloatingHeadFlangeInsideDiameter = 352;
inline constexpr std::size_t kRearShellInsideDiameter = 353;
inline constexpr std::size_t kFloatingCoverDishOffset = 354;   // entered dish offset (0: found by iteration)

// ---- Nozzle (input type 6) ------------------------------------------------------------------

inline constexpr std::size_t kNozzleMaterial = 233;
inline constexpr std::size_t kPadMaterial = 234;             // 0: from the shell material's record
inline constexpr std::size_t kNozzleOutsideDiameter = 235;
inline constexpr std::size_t kNozzleInsideDiameter = 236;
inline constexpr std::size_t kShellRequiredThickness = 237;  // entered tr of the shell (0: calculated)
inline constexpr std::size_t kNozzleWallThickness = 238;
inline constexpr std::size_t kNozzleRequiredThickness = 239;  // entered trn of the nozzle (0: calculated)
inline constexpr std::size_t kSecondNormalLimit = 240;       // second limit of reinforcement normal to the wall
inline constexpr std::size_t kInwardProjection = 241;        // inward projection h of the nozzle
inline constexpr std::size_t kPadThickness = 242;            // entered pad thickness te
inline constexpr std::size_t kPadOutsideDiameter = 243;      // entered pad outside diameter Dp
// 2 (yes) sets the torispherical-head and the ellipsoidal-head flags of the reinforcement rules.
inline constexpr std::size_t kTorisphericalHeadFlag = 244;
inline constexpr std::size_t kEllipsoidalHeadFlag = 245;
inline constexpr std::size_t kParallelLimit = 246;           // limit of reinforcement parallel to the wall
inline constexpr std::size_t kFirstNormalLimit = 247;        // first limit of reinforcement normal to the wall
inline constexpr std::size_t kOuterWeldLegLimit = 248;       // largest outer weld leg that may be suggested
inline constexpr std::size_t kNozzleAllowableStress = 249;
inline constexpr std::size_t kPadAllowableStress = 250;
inline constexpr std::size_t kShellSecondJointEfficiency = 251;  // E2 of the shell (1 when not given)
inline constexpr std::size_t kOpeningJointEfficiency = 252;  // E1 of the shell at the opening (1 when not given)
inline constexpr std::size_t kNoNeckValue = 253;             // 2 (yes): the neck takes no UG-45 value of the shell
// Part that carries the nozzle: 1 cylinder, 2 a shell given (not designed), 3 ellipsoidal and 4
// torispherical head; the setup maps it to the PartType.
inline constexpr std::size_t kNozzleShellKind = 262;
inline constexpr std::size_t kNozzleSecondJointEfficiency = 41;  // E2 of the nozzle (1 when not given)
// Weld legs the job gives (0: designed, rounded up to the leg step): each is checked as given,
// never rounded or raised, and the UG-41 weld strengths follow from it; a weld path it leaves too
// weak raises warning 305.
inline constexpr std::size_t kOuterNozzleWeldLeg = 4024;  // outer nozzle weld leg (leg 1 of sketches (i)-(k))
inline constexpr std::size_t kNozzlePadWeldLeg = 4025;    // nozzle-to-pad weld leg
inline constexpr std::size_t kOuterPadWeldLeg = 4026;     // outer pad weld leg
inline constexpr std::size_t kInnerWeldLeg = 4027;        // inner nozzle weld leg, its allowance included

// ---- Local loads (input type 8) and allowable nozzle loads (input type 9) -------------------

inline constexpr std::size_t kWrcUnreadEntry = 217;          // handed to the calculation, not read by it
inline constexpr std::size_t kWrcShellKind = 218;            // WrcShellKind
inline constexpr std::size_t kWrcAttachmentKind = 219;       // WrcAttachmentKind
inline constexpr std::size_t kAttachmentInsideDiameter = 220;
inline constexpr std::size_t kAttachmentOutsideDiameter = 221;
inline constexpr std::size_t kAttachmentHalfWidth = 222;     // c1, circumferential half-dimension
inline constexpr std::size_t kAttachmentHalfLength = 223;    // c2, longitudinal half-dimension
inline constexpr std::size_t kAttachmentWallThickness = 224;  // tn
inline constexpr std::size_t kRadialLoad = 225;              // P
inline constexpr std::size_t kCircumferentialShear = 226;    // Vc
inline constexpr std::size_t kLongitudinalShear = 227;       // VL
inline constexpr std::size_t kCircumferentialMoment = 228;   // Mc
inline constexpr std::size_t kLongitudinalMoment = 229;      // ML
inline constexpr std::size_t kTorsionalMoment = 230;         // Mt
inline constexpr std::size_t kMembraneConcentration = 231;   // Kn
inline constexpr std::size_t kBendingConcentration = 232;    // Kb
inline constexpr std::size_t kAddedThickness = 242;          // added shell thickness (pad)
// Nozzle outside diameter of the allowable-load job; the local-load job copies it unread.
inline constexpr std::size_t kLoadNozzleOutsideDiameter = 263;
inline constexpr std::size_t kWrcMode = 264;                 // 1 analysis, 2 added-thickness iteration, 3 scaling
// 6: a hollow attachment on a spherical shell takes the corner values of Figures SP-1 to SP-10
// and SM-1 to SM-10 from their WRC Bulletin 537 curve fits.
inline constexpr std::size_t kSphereFigureFits = 1798;
// The 18 entered WRC 107 coefficients SCC1 to SC18, in order (0: from the charts).
inline constexpr std::size_t kWrcCoefficientsFirst = 451;
inline constexpr std::size_t kWrcCoefficientsCount = 18;
inline constexpr std::size_t kNozzleLoadYieldStrength = 254;  // Sy (0: from the material)
inline constexpr std::size_t kNozzleLoadRadialLoad = 255;     // applied radial load P
inline constexpr std::size_t kNozzleLoadMoment1 = 256;        // applied moment M1
inline constexpr std::size_t kNozzleLoadMoment2 = 257;        // applied moment M2
inline constexpr std::size_t kNozzleLoadChartA = 258;         // entered chart values (0: read the chart)
inline constexpr std::size_t kNozzleLoadChartB = 259;
inline constexpr std::size_t kNozzleLoadChartC = 260;

// ---- Saddles (input type 10) ----------------------------------------------------------------

// Kind of the front head (component 5): up to 2 no formed head, 3 ellipsoidal, 4 torispherical.
inline constexpr std::size_t kFrontHeadKind = 265;
inline constexpr std::size_t kRearHeadKind = 266;    // the same; stands in for the second part kind of input type 3
inline constexpr std::size_t kFrontHeadMaterial = 267;
inline constexpr std::size_t kRearHeadMaterial = 268;
inline constexpr std::size_t kFrontHeadAllowableStress = 269;
inline constexpr std::size_t kRearHeadAllowableStress = 270;
inline constexpr std::size_t kFrontHeadJointEfficiency = 271;
inline constexpr std::size_t kRearHeadJointEfficiency = 272;
inline constexpr std::size_t kSaddleAngle = 273;     // saddle contact angle in degrees (120 when not given)
inline constexpr std::size_t kSaddleWidth = 274;     // 6 in or 150 mm when not given
inline constexpr std::size_t kSaddle1Distance = 275;  // A1, saddle 1 from the front head tangent line
inline constexpr std::size_t kSaddle2Distance = 276;  // A2, saddle 2 from the rear head tangent line
inline constexpr std::size_t kWearPlateThickness = 277;
inline constexpr std::size_t kSaddleMaterial = 2041;     // material of the saddles (the saddle report names it)
inline constexpr std::size_t kWearPlateMaterial = 2042;  // material of the wear plates (its allowable enters Zick's
                                                          // horn and ring stresses)
inline constexpr std::size_t kTotalLoad = 278;       // half on each saddle when the saddle loads are not given
inline constexpr std::size_t kShellYieldStrength = 279;
inline constexpr std::size_t kVesselLength = 280;    // L between the head tangent lines
inline constexpr std::size_t kSaddleShellThickness = 281;
inline constexpr std::size_t kFrontHeadThickness = 282;
inline constexpr std::size_t kRearHeadThickness = 283;
// The three head dimensions (crown and knuckle radius in percent, shape value) of the front
// head, which the rear head's design takes too; of the rear head's own entries no driver reads
// the crown radius (named by its place among the head entries), and the input checks test its
// shape value as they test the front head's (1 to 3).
inline constexpr std::size_t kSaddleFrontCrownRadius = 284;
inline constexpr std::size_t kSaddleFrontKnuckleRadius = 285;
inline constexpr std::size_t kSaddleFrontShapeValue = 286;
inline constexpr std::size_t kSaddleRearCrownRadius = 287;
inline constexpr std::size_t kSaddleRearShapeValue = 289;
inline constexpr std::size_t kSaddleShellJointEfficiency = 290;
inline constexpr std::size_t kSaddle1Load = 39;      // Q1 (0: half the total load)
inline constexpr std::size_t kSaddle2Load = 40;      // Q2
inline constexpr std::size_t kSaddleRingSpacing = 90;  // saddle jobs: positive keeps the ring spacing
// 2 (yes): the saddles are welded to the shell, and the shell's compression over the saddle takes
// Zick's k = 0.1; any other value (a loose saddle) k = 1.
inline constexpr std::size_t kSaddleWeldedToShell = 4028;
// The cylinders at a cone's large and small ends (the shell and the neck the cone joins), for
// the cone's junction checks by Appendix 1-5 and 1-8: the nominal thickness, the material (0:
// the cone's) and the length to the next line of support of each.
inline constexpr std::size_t kConeLargeEndCylinderThickness = 4080;
inline constexpr std::size_t kConeLargeEndCylinderMaterial = 4081;
inline constexpr std::size_t kConeLargeEndCylinderLength = 4082;
inline constexpr std::size_t kConeSmallEndCylinderThickness = 4083;
inline constexpr std::size_t kConeSmallEndCylinderMaterial = 4084;
inline constexpr std::size_t kConeSmallEndCylinderLength = 4085;
                                                       // (item 90 of input type 3 is kSecondPartKind)
// Source of the additional saddle load: 1 component 122, 3 and 4 the loads of component 129,
// 2 none (the fixed-tubesheet setup carries it unread).
inline constexpr std::size_t kAdditionalSaddleLoad = 97;

// ---- External pressure with stiffening rings (input type 5) --------------------------------

inline constexpr std::size_t kRingsExternalPressure = 291;   // design external pressure
inline constexpr std::size_t kRingsInsideCorrosion = 292;    // inside corrosion allowance (0 when at most -1)
inline constexpr std::size_t kRingsOutsideCorrosion = 293;   // outside corrosion allowance (0 when at most -1)
inline constexpr std::size_t kRingsPartKind = 294;           // part kind, mapped to the PartType by the setup
inline constexpr std::size_t kRingsConeSmallDiameter = 295;  // small-end diameter of a cone
inline constexpr std::size_t kRingsConeLargeDiameter = 296;  // large-end diameter of a cone
inline constexpr std::size_t kRingsShellThickness = 297;     // entered nominal thickness
inline constexpr std::size_t kRingsStiffenedLength = 298;    // total length of the shell to be stiffened
inline constexpr std::size_t kRingsShellMaterial = 299;
inline constexpr std::size_t kRingsAllowableStress = 300;
inline constexpr std::size_t kRingsYieldStrength = 301;
inline constexpr std::size_t kRingsChartCode = 302;          // ChartCode override
inline constexpr std::size_t kRingsConeHalfAngle = 303;      // cone half-apex angle in degrees
inline constexpr std::size_t kRingsCrownRadius = 304;        // outside crown radius (0.8 D for a dished cover)
inline constexpr std::size_t kRingsKnuckleRadius = 305;      // outside knuckle radius
inline constexpr std::size_t kStiffeningRingMaterial = 516;
inline constexpr std::size_t kStiffeningRingCount = 519;     // number of rings (0: from the spacing)
inline constexpr std::size_t kStiffeningRingBarWidth = 520;
inline constexpr std::size_t kStiffeningRingBarHeight = 521;
inline constexpr std::size_t kStiffeningRingSpacing = 522;   // 0: the stiffened length

// ---- Fixed tubesheets (input type 7) --------------------------------------------------------

inline constexpr std::size_t kChannelMaterial = 360;
inline constexpr std::size_t kTubesheetMaterial = 361;
inline constexpr std::size_t kTubesheetModulus = 363;        // 0: from the material
inline constexpr std::size_t kTubesheetDesignTemperature = 377;  // 0: the larger design temperature
inline constexpr std::size_t kTubesheetMeanTemperature = 378;
inline constexpr std::size_t kTubesheetCorrosionShellSide = 379;
inline constexpr std::size_t kTubesheetCorrosionTubeSide = 380;
inline constexpr std::size_t kTubesheetThickness = 416;      // entered thickness (0: calculated)
inline constexpr std::size_t kTubesheetAllowableStress = 144;
inline constexpr std::size_t kTubesheetGrooveDepth = 427;    // pass-partition groove depth hg
// Joint efficiency E2 of a cone at its junctions (the fixed-tubesheet setup carries it to its block).
inline constexpr std::size_t kConeJointEfficiency = 427;
inline constexpr std::size_t kTubesheetBoltCircle = 419;     // bolt circle diameter C of the flanged tubesheet
inline constexpr std::size_t kChannelGasketDiameter = 422;   // gasket diameter G of the channel flange
inline constexpr std::size_t kShellGasketDiameter = 4030;    // Gs, gasket diameter on the shell side
                                                             // (a tubesheet gasketed on both sides)
inline constexpr std::size_t kChannelInsideDiameter = 4031;  // Dc (0: the shell inside diameter)
inline constexpr std::size_t kTubesheetOperatingBoltLoad = 175;  // the same item as the minimum bolt load
inline constexpr std::size_t kTubesheetSeatingBoltLoad = 45;
inline constexpr std::size_t kTubesheetGasketMomentArm = 46;  // hG
inline constexpr std::size_t kTubesheetEndType = 390;        // 2 with the subtype, 3 a kind of its own, 4 UHX case a
inline constexpr std::size_t kTubesheetEndSubtype = 423;
inline constexpr std::size_t kTubesheetEndFlag = 424;        // 1 selects the second code of a subtype
inline constexpr std::size_t kUhxConfiguration = 88;         // TubesheetConfig 1-4 (a-d) when positive
inline constexpr std::size_t kTubesheetConstruction = 525;   // TubesheetConstruction 1-4 (4: two members)
inline constexpr std::size_t kTubesheetMethodOption = 528;   // 1 UHX only, 2 TEMA only
inline constexpr std::size_t kMember2TubesheetMaterial = 523;  // the job's tubesheet material when not given
inline constexpr std::size_t kMember2RearTubesheetMaterial = 524;  // the member-2 material when not given
inline constexpr std::size_t kMember2TubesheetTemperature = 526;
inline constexpr std::size_t kMember1TubesheetTemperature = 527;
inline constexpr std::size_t kTubeMaterial = 364;
inline constexpr std::size_t kTubeAllowableStress = 365;
inline constexpr std::size_t kTubeModulus = 366;
inline constexpr std::size_t kTubeExpansion = 367;           // millionths per degree (0: from the material)
inline constexpr std::size_t kTubeYieldStress = 368;
inline constexpr std::size_t kTubeWallThickness = 383;
inline constexpr std::size_t kTubeOutsideDiameter = 384;
inline constexpr std::size_t kTubeCount = 385;
inline constexpr std::size_t kTubePitch = 386;               // 0: 1.25 x the tube outside diameter
inline constexpr std::size_t kTubeLength = 387;              // between the outer tubesheet faces
inline constexpr std::size_t kTubeSpan = 388;                // unsupported tube span
inline constexpr std::size_t kTubeLayoutAngle = 389;         // 30, 60, 90 or 45 degrees
inline constexpr std::size_t kTubeDesignTemperature = 96;    // 0: the larger side temperature
inline constexpr std::size_t kTubeJointCode = 28;            // tube-to-tubesheet joint code (3 when not given)
inline constexpr std::size_t kTubeEndFactor = 529;           // k, end-condition factor of the tube span (1 when 0)
inline constexpr std::size_t kShellMetalTemperature = 375;   // Ts
inline constexpr std::size_t kTubeMetalTemperature = 376;    // Tt
inline constexpr std::size_t kShellExpansion = 359;          // millionths per degree (0: from the material)
inline constexpr std::size_t kShellModulus = 358;
inline constexpr std::size_t kShellCompressiveStress = 357;  // allowable longitudinal compressive stress
inline constexpr std::size_t kCompressiveShellThickness = 42;  // shell thickness of the compressive allowable
inline constexpr std::size_t kDifferentialExpansion = 44;    // override of the differential expansion
inline constexpr std::size_t kShellBandLength = 87;          // entered band length of the shell
inline constexpr std::size_t kSideTwoShellThickness = 86;    // side-2 shell thickness under the flange
inline constexpr std::size_t kShellSideBoltingMoment = 399;
inline constexpr std::size_t kTubeSideBoltingMoment = 398;
inline constexpr std::size_t kFlangedExtensionDiameter = 392;  // 0: the shell outside diameter
inline constexpr std::size_t kFlangedExtensionSwitch = 393;  // 2 (yes): the tubesheets have flanged extensions
inline constexpr std::size_t kThinnerTubesheetSwitch = 395;  // 2 (yes): the minimum thickness may be reduced
inline constexpr std::size_t kDifferentialPressureSwitch = 396;  // 2 (yes): the differential-pressure design
inline constexpr std::size_t kOuterTubeLimitDl = 397;        // DL, equivalent diameter of the outer tube limit
inline constexpr std::size_t kOuterTubeLimitDiameter = 421;  // 0: the inside diameter less 1/2 in
inline constexpr std::size_t kUnreadTubesheetEntry = 362;    // carried to the input block, read by no calculation
inline constexpr std::size_t kUntubedLaneArea = 420;         // untubed lane area AL
inline constexpr std::size_t kPassLaneWidthBase = 1166;      // pass-lane width less the tube outside diameter
// Tube-to-tubesheet joint loads and the depth of the tube expansion.
inline constexpr std::size_t kJointTemperatureFactorLimit = 286;  // 2: the temperature factor is at most 1
inline constexpr std::size_t kTubesheetModulusEntered = 1298;     // in the modulus entry unit (0: material)
inline constexpr std::size_t kTubesheetExpansionOverride = 1299;  // 10^-6 per degree (0: material)
inline constexpr std::size_t kJointCoefficientOverride = 1687;    // load-balance coefficient (0: 0.5)
inline constexpr std::size_t kInterfacePressureMethod = 4021;     // 0-4, see the joint-load routine
inline constexpr std::size_t kExpansionDepthDeduction = 160;      // taken off the expanded length (absolute)
inline constexpr std::size_t kExpansionFaceDeduction = 161;       // the same at the face (0: the dimension
                                                                  // increment)
inline constexpr std::size_t kExpandedLengthLimit = 162;          // upper limit of the expanded length
// The shell expansion joint (thick joint; the bellows read some of the same items).
inline constexpr std::size_t kExpansionJointType = 394;      // BellowsType: 3, 4, 6, 7 bellows, others thick
inline constexpr std::size_t kJointMaterial = 369;
inline constexpr std::size_t kJointAllowableStress = 370;
inline constexpr std::size_t kJointModulus = 371;
inline constexpr std::size_t kOuterCylinderMaterial = 372;
inline constexpr std::size_t kOuterCylinderAllowableStress = 373;
inline constexpr std::size_t kOuterCylinderModulus = 374;
inline constexpr std::size_t kJointCorrosionAllowance = 381;
inline constexpr std::size_t kOuterCylinderCorrosion = 382;
inline constexpr std::size_t kJointOutsideDiameter = 400;    // 0: found by the redesign
inline constexpr std::size_t kJointThickness = 401;
inline constexpr std::size_t kOuterCylinderThickness = 402;  // the driver passes -1 when it is not given
inline constexpr std::size_t kInnerKnuckleRadius = 403;      // bellows: the convolution radius
inline constexpr std::size_t kOuterKnuckleRadius = 404;
inline constexpr std::size_t kOuterFlangeLength = 405;       // straight length at the outer knuckle
inline constexpr std::size_t kInnerFlueLength = 406;         // straight length at the inner knuckle
inline constexpr std::size_t kOuterCylinderHalfLength = 407;
inline constexpr std::size_t kJointShellLength = 208;        // shell length available to the joints
inline constexpr std::size_t kJointSpringRate = 408;         // override (uncorroded)
inline constexpr std::size_t kJointSpringRateCorroded = 409;  // override; also the UHX joint value
inline constexpr std::size_t kJointCycles = 410;             // required number of cycles (2000)
inline constexpr std::size_t kJointFatigueFactor = 411;
inline constexpr std::size_t kConvolutionCount = 412;        // entered number of convolutions N
inline constexpr std::size_t kConvolutionPitch = 43;         // entered convolution pitch q
inline constexpr std::size_t kJointFactorCase2 = 417;        // J override of design case 2
inline constexpr std::size_t kJointFactorCase4 = 418;        // J override of design case 4
// Three further joint entries, carried to the input block, where no joint routine reads them.
inline constexpr std::size_t kFurtherJointEntriesFirst = 413;
inline constexpr std::size_t kFurtherJointEntriesCount = 3;

// ---- Part inputs of the shells and heads ----------------------------------------------------
// Head components 5, 6 and 7 take items of one layout, head n at the items of head 5 plus
// kHeadItemStride x (n - 5).

inline constexpr std::size_t kHeadItemStride = 50;
// The flat-head sketch block of a head is printed when this item is 2 and the head's kind item
// (kFrontHeadKind for head 5) is 3 or more.
inline constexpr std::size_t kFlatHeadSketchChoiceHead5 = 251;
inline constexpr std::size_t kFormingAllowanceHead5 = 273;      // entered forming allowance (a length)
inline constexpr std::size_t kConeSmallEndOdHead5 = 278;        // entered small-end outside diameter of a cone
inline constexpr std::size_t kConeSmallEndIdHead5 = 279;        // entered small-end inside diameter of a cone
inline constexpr std::size_t kFlatHeadSketchCodeHead5 = 1110;   // attachment sketch code; heads 6, 7 follow
inline constexpr std::size_t kThinningPercentHead5 = 1780;      // forming thinning in percent; heads 6, 7 follow
// Entered rating wall and outside diameter of nozzles 61-70, in component order.
inline constexpr std::size_t kNozzleRatingThicknessFirst = 605;
inline constexpr std::size_t kNozzleRatingDiameterFirst = 615;
inline constexpr std::size_t kNozzleCorrosionAllowanceFirst = 1688;  // corrosion allowance of nozzles 61-70
inline constexpr std::size_t kNozzleItemsCount = 10;
inline constexpr std::size_t kShellLength = 457;                // entered length of the shell (component 1)
inline constexpr std::size_t kServiceCodeShellSide = 1204;     // UG-16: 1 unfired steam boiler, 2 air, steam, water
inline constexpr std::size_t kServiceCodeTubeSide = 1205;
inline constexpr std::size_t kRadiographyDesignationShellSide = 299;  // 0: the standard default
inline constexpr std::size_t kRadiographyDesignationTubeSide = 300;
inline constexpr std::size_t kBellowsTangentLength = 195;      // its flag marks an entered tangent length

// ---- Materials and weld efficiency ----------------------------------------------------------

inline constexpr std::size_t kYieldBasedAllowable = 1105;  // 2: design code 1 allowables from the yield strength
inline constexpr std::size_t kYieldPercent = 1106;         // percent of the yield strength (0: 90 %)
inline constexpr std::size_t kTubeYieldOverride = 1493;    // entered yield strength of the tube bundle (38)
inline constexpr std::size_t kShellRadiographyOption = 1016;  // 2: the shell takes the lower efficiencies
// What the tubesheet calculations do at their limits (1: the TEMA check messages are warnings);
// 2 with an expansion-joint kind of 1 makes component 1 the special shell of the weld efficiency.
inline constexpr std::size_t kLimitAction = 1376;
// Kind of the shell expansion joint as entered; its flag 0 lets the bellows design escalate the type.
inline constexpr std::size_t kExpansionJointKind = 1377;
// Bellows expansion joint.
inline constexpr std::size_t kBellowsEnteredHeight = 1399;  // entered convolution height: selects Db + 2w as the
                                                            // effective joint diameter
inline constexpr std::size_t kBellowsCollarArea = 1718;     // entered collar area Atc
inline constexpr std::size_t kBellowsRingArea = 1720;       // entered reinforcing-member area Ar
inline constexpr std::size_t kToroidalRingWidth = 246;      // entered width of the toroidal reinforcing ring
inline constexpr std::size_t kToroidalRingArea = 247;       // entered area of the toroidal reinforcing ring
// Forming condition of the bellows as the report reads it: a whole part above 1 is annealed.
inline constexpr std::size_t kBellowsFormingCondition = 198;
// Bellows geometry and parts that the fixed-tubesheet driver hands the bellows design (0: the
// design's default).
inline constexpr std::size_t kBellowsCrestRadius = 4045;          // crest inside radius ric
inline constexpr std::size_t kBellowsRootRadius = 4046;           // root inside radius rir
inline constexpr std::size_t kBellowsPlies = 4047;                // number of plies n (0: one ply)
inline constexpr std::size_t kBellowsCollarThickness = 4048;      // collar thickness tc
inline constexpr std::size_t kBellowsCollarLength = 4049;         // collar length Lc
inline constexpr std::size_t kBellowsCollarMaterial = 4050;       // collar material (0: no collar)
inline constexpr std::size_t kBellowsTorusRadius = 4051;          // mean radius r of a toroidal convolution
inline constexpr std::size_t kBellowsToroidalTangentLength = 4052;  // tangent length of a toroidal joint
inline constexpr std::size_t kBellowsMeanDiameter = 4053;         // mean diameter Dm of the convolutions
inline constexpr std::size_t kBellowsInsideDiameter = 4054;       // inside diameter Db (0: shell OD - 2 ts)
inline constexpr std::size_t kBellowsEndLength = 4055;            // end length L' of a reinforced or
                                                                  // toroidal bellows
inline constexpr std::size_t kBellowsReinforcingMaterial = 4056;  // reinforcing-ring material (0: SA-105)

// ---- Job loading ----------------------------------------------------------------------------

// Baffles of the bundle: shell types 6 and 7 with baffle kind 4 or 8 take kind 4 and carry the
// cross-baffle value into the support value.
inline constexpr std::size_t kBaffleKind = 1227;
inline constexpr std::size_t kCrossBaffleValue = 1225;
inline constexpr std::size_t kSupportPlateValue = 1228;

// Items whose entered (flagged) 0 the job loading turns into 1.0E-7, so that a zero counts as
// given.
inline constexpr std::array<std::size_t, 2> kZeroKeptItems = {1007, 1008};

// PresenceItems: items whose presence the job loading resolves: not given 0, given as 0 -1.
// The first list while the setup phase word is 2 (every job loading), the second under any
// other phase word.
inline constexpr std::array<std::size_t, 5> kPresenceItemsLoading = {
    kCorrosionAllowanceShellSide, kCorrosionAllowanceTubeSide, kCorrosionAllowance,
    kTubesheetCorrosionShellSide, kTubesheetCorrosionTubeSide};
inline constexpr std::array<std::size_t, 37> kPresenceItemsOther = {
    kCladCorrosionAllowanceShellSide, kCladCorrosionAllowanceTubeSide, kBellowsTangentLength,
    1384, 1393, 1392, 1391, 1388, 1389, 1594, 1338, 1358, 1346, 1010, 1011, 1136, 282,
    1417, 67, 68, 1256, 3440, 3441, 3442, 3443, 3444, 3445, 3446, 3447, 3448,
    1033, 1037, 1083, 1087, 1035, 1039, 1085};

// ---- Design-code-2 block ---------------------------------------------------------------------
// Items 3000-3038 are DC2BLK words 2-40 in order.

inline constexpr std::size_t kDesignCode2First = 3000;
inline constexpr std::size_t kDesignCode2Count = 39;
inline constexpr std::size_t kDesignCode2ClassSelector = 3000;  // DC2BLK word 2 is this less 1, at least 1
inline constexpr std::size_t kWeldCategorySide1 = 3001;         // construction category 1-4
inline constexpr std::size_t kWeldCategorySide2 = 3002;
inline constexpr std::size_t kJointCoefficientSide1 = 3003;     // 1.0, 0.85 or 0.7 by category
inline constexpr std::size_t kJointCoefficientSide2 = 3004;


// ---- Bolt assembly, loose rings and bolted covers --------------------------------------------
// The bolt assembly values per joint: seven consecutive items from each base, one per joint in
// the joint order of kBoltAssemblyJointOrder (item = base + index).

inline constexpr std::array<int, 7> kBoltAssemblyJointOrder = {19, 17, 21, 22, 23, 18, 20};
inline constexpr std::size_t kTargetGasketStressFirst = 4172;      // SgT
inline constexpr std::size_t kMaximumBoltStressFirst = 4179;       // Sbmax
inline constexpr std::size_t kMinimumBoltStressFirst = 4186;       // Sbmin
inline constexpr std::size_t kMinimumSeatingStressFirst = 4193;    // Sgmin-S
inline constexpr std::size_t kMinimumOperatingStressFirst = 4200;  // Sgmin-O
inline constexpr std::size_t kRelaxationFactorFirst = 4207;        // phi_g
inline constexpr std::size_t kNutFactorFirst = 4214;               // nut factor K
inline constexpr std::size_t kFlangeLimitStressFirst = 4221;       // Sfmax
inline constexpr std::size_t kGasketRotationFirst = 4228;          // maximum permitted gasket rotation
inline constexpr std::size_t kFlangeRotationFirst = 4235;          // flange rotation at the flange limit
inline constexpr std::size_t kMaximumGasketStressFirst = 4242;     // Sgmax
inline constexpr std::size_t kSelectedBoltStressFirst = 2978;      // Sbsel entered per joint (2978-2984)
// 2 (the same item as kYieldBasedAllowable): loose-ring rigidity evaluated only and no cover
// deflection check.
inline constexpr std::size_t kFlangeTestOption = 1105;
inline constexpr std::size_t kLooseRingRigidityMode = 1699;   // 2: J evaluated at the thickness only
inline constexpr std::size_t kCoverDeflectionLimit = 1653;    // entered limit of the cover deflection
// The bolt assembly pages of the flange report (and its warnings): item 354 = 2 asks for
// them, 1 refuses them; otherwise item 333 = 2 asks for them.
inline constexpr std::size_t kBoltAssemblyReport = 354;
inline constexpr std::size_t kBoltAssemblyReportDefault = 333;
// ---- Fixed tubesheets by the TEMA rules -------------------------------------------------------

inline constexpr std::size_t kExternalJointOption = 586;         // 2: the external expansion-joint analysis
inline constexpr std::size_t kExtensionDesignSwitch = 1014;      // 0 with a tubesheet code: extension designed
inline constexpr std::size_t kFlangedExtensionOverride = 1638;   // not 1: extension designed whatever the code
inline constexpr std::size_t kShellAllowableOverride = 1287;     // shell allowable stress of the TEMA calculation
inline constexpr std::size_t kShellExpansionOverride = 1290;     // shell expansion coefficient, 10^-6 per degree
inline constexpr std::size_t kTubesheetYieldOverride = 1297;     // tubesheet yield stress
inline constexpr std::size_t kTubeModulusEntered = 1494;         // tube modulus, in the modulus entry unit
inline constexpr std::size_t kTubeExpansionOverride = 1495;      // tube expansion coefficient, 10^-6 per degree
// The user value that replaces the external expansion-joint analysis result of the joint.
inline constexpr std::size_t kExternalJointValueAsBuilt = 1398;
inline constexpr std::size_t kExternalJointValueCorroded = 1383;
inline constexpr std::size_t kOperatingDataMode = 1661;          // 2: the operating cases choose the metal temperatures
inline constexpr std::size_t kOperatingPairOption = 1105;        // not 2: the governing pair is searched
// The ten operating cases (case c at first + c - 1).
inline constexpr std::size_t kOperatingShellPressureFirst = 1928;
inline constexpr std::size_t kOperatingTubePressureFirst = 1938;
inline constexpr std::size_t kOperatingShellTemperatureFirst = 1948;
inline constexpr std::size_t kOperatingTubeTemperatureFirst = 1958;
inline constexpr std::size_t kOperatingCaseCount = 10;
// The external-pressure design (the items as its part input holds them).
inline constexpr std::size_t kExternalTubeStress = 145;     // component 38: entered allowable stress S
inline constexpr std::size_t kExternalTubeFactorB = 240;    // component 38: entered factor B (stress unit)
inline constexpr std::size_t kExternalShellFactorB = 241;   // components 1 and 127: entered factor B (stress unit)
inline constexpr std::size_t kShellRingOption = 1608;       // component 1: 2 skips the ring-spacing step
inline constexpr std::size_t kConeEndOption = 1619;         // cone: 1 knuckle, 2 flare, 3 both
inline constexpr std::size_t kConeKnuckleRadius = 1620;     // cone: knuckle radius r1 at the large end
inline constexpr std::size_t kConeFlareRadius = 1621;       // cone: flare radius r2 at the small end
inline constexpr std::size_t kNozzleCladFirst = 1627;       // item 1627 + nozzle: above 0 keeps the inside allowance
inline constexpr std::size_t kLargeShellRingOption = 1647;  // component 127: 2 skips the ring-spacing step
// The external-pressure report.
inline constexpr std::size_t kExternalTestOption = 1105;    // 2: the allowable pressures with the factor f
inline constexpr std::size_t kExternalTestFactor = 1106;    // the factor f, a fraction or a percentage

// The stiffening rings and the shell cylinder that other subsystems have designed.
inline constexpr std::size_t kRingFactorACalculation = 98;  // entered ring factor A, read in the calculation passes
inline constexpr std::size_t kRingFactorA = 1196;           // entered ring factor A, read outside them
inline constexpr std::size_t kShellRingBarWidth = 91;       // component 1: entered ring bar width
inline constexpr std::size_t kShellRingBarHeight = 92;      // component 1: entered ring bar height
inline constexpr std::size_t kLargeShellRingBarHeight = 1643;  // component 127: entered ring bar height
inline constexpr std::size_t kLargeShellRingBarWidth = 1644;   // component 127: entered ring bar width
inline constexpr std::size_t kRingsKeptOption = 1195;       // 2: the ring components are kept without rings
inline constexpr std::size_t kShellEnteredStress = 1287;    // component 1: entered allowable stress
inline constexpr std::size_t kShellEnteredYield = 1288;     // component 1: entered yield strength
inline constexpr std::size_t kChannelEnteredStress = 1292;  // component 2: entered allowable stress
inline constexpr std::size_t kChannelEnteredYield = 1293;   // component 2: entered yield strength
inline constexpr std::size_t kBonnetEnteredStress = 1599;   // component 3: entered allowable stress
inline constexpr std::size_t kBonnetEnteredYield = 1602;    // component 3: entered yield strength
inline constexpr std::size_t kPart4EnteredStress = 1514;    // component 4: entered allowable stress
inline constexpr std::size_t kTubeEnteredStress = 145;      // component 38: entered allowable stress
inline constexpr std::size_t kTubeEnteredYield = 1493;      // component 38: entered yield strength
inline constexpr std::size_t kTubeCorrosion = 1491;         // component 38: corrosion allowance
inline constexpr std::size_t kTubeExtraAllowance = 216;     // component 38: extra allowance
inline constexpr std::size_t kTubeExternalTemperature = 285;  // component 38: external-pressure temperature
inline constexpr std::size_t kTubeTemperatureCheck = 1105;  // 2: no limit-temperature check of the tubes
inline constexpr std::size_t kPressureDifferenceOption = 101;  // 2: component 38 from the pressure difference
inline constexpr std::size_t kCladShellCorrosion = 13;      // clad components 1, 4, 126, 127
inline constexpr std::size_t kBandLength = 457;             // entered shell band next to the tubesheet
inline constexpr std::size_t kBandOption = 1003;            // 1: layout code 4 designs the band
inline constexpr std::size_t kJointShellThickness = 1391;    // component 117: entered thickness (0: designed)
// The thick expansion joint (fixed tubesheets).
inline constexpr std::size_t kJointWithoutOuterCylinder = 150;  // 1: the joint has no outer cylinder
inline constexpr std::size_t kJointShellModulus = 1289;         // positive: the shell modulus, in units of
                                                                // 10^6 psi (10^3 stress units in SI and metric jobs)
inline constexpr std::size_t kHead5EnteredStress = 1325;    // component 5: entered allowable stress
inline constexpr std::size_t kHead6EnteredStress = 1321;    // component 6: entered allowable stress
inline constexpr std::size_t kHead7EnteredStress = 1507;    // component 7: entered allowable stress
inline constexpr std::size_t kBonnetMinimumOption = 506;     // component 3 of part type 41-49: above 0 keeps
                                                              // a thickness below the part's minimum

// The inside floating head of configurations 5 and 9 (K_SIFHF).
inline constexpr std::size_t kFhBoltYieldPercent = 1117;    // p_b x 100 (0: 90 %; at most 100 %)
inline constexpr std::size_t kFhRequiredAreaRatio = 1779;   // least Ab/Am when above 1
inline constexpr std::size_t kFhGasketStressLimit = 1683;   // limit of the bolt-up gasket stress (0: none)
inline constexpr std::size_t kFhWideGasketRule = 1143;      // 1: three gasket-width passes by the bore
inline constexpr std::size_t kFhAllowanceOverride = 1652;   // an allowance of the flange and cover when positive
inline constexpr std::size_t kFhBearingRule = 171;          // 2: bolts are added until the bearing stress reaches y
inline constexpr std::size_t kFhNoRibs = 1767;              // 2: no pass-partition rib
// The floating-head cover and the flange thickness.
inline constexpr std::size_t kCoverExternalTemperature = 540;  // dish-only cover: external-pressure temperature
inline constexpr std::size_t kFhRigidityCheck = 1665;       // 1: rigidity check always, 2: never
inline constexpr std::size_t kFhCoverWeldThroat = 3220;     // formed cover: weld throat t_w when positive
// The split backing ring.
inline constexpr std::size_t kFhRingInsideDiameter = 3436;  // ring bore before corrosion when positive
inline constexpr std::size_t kFhShearMaterialStress = 144;  // allowable of the shear-check material when positive
// The tube-bundle layout defaults.
inline constexpr std::size_t kBundleBaffleCount = 1236;     // baffles of a span divided by them (span rule 5)
// ---- Reverse flange (input type 11) --------------------------------------------------------
// One reverse flange: the ring inside its shell, the shell meeting it at the outside diameter
// A, the bolts between the ring's bore B' and the hub. Lengths as entered (before corrosion).
inline constexpr std::size_t kReverseOutsideDiameter = 501;   // A, at the shell
inline constexpr std::size_t kReverseLoadDiameter = 502;      // B + 2c: diameter of the pressure end force
inline constexpr std::size_t kReverseRingBore = 503;          // B' + c: inside diameter of the ring
inline constexpr std::size_t kReverseHubSmallEnd = 504;       // g0 + c
inline constexpr std::size_t kReverseHubAtRing = 505;         // g1 + c
inline constexpr std::size_t kReverseGasketDiameter = 506;    // G, gasket load reaction diameter
inline constexpr std::size_t kReverseBoltCircle = 507;        // C (0: the smallest that fits)
inline constexpr std::size_t kReverseHubLength = 508;         // h
inline constexpr std::size_t kReverseThickness = 509;         // given flange thickness with c (0: designed)
inline constexpr std::size_t kReverseGasketWidth = 510;       // N
inline constexpr std::size_t kReverseBoltDiameter = 511;      // wanted bolt diameter (0: the default bolt)
inline constexpr std::size_t kReverseLength1 = 512;           // a further length, printed only
inline constexpr std::size_t kReverseLength2 = 513;           // a further length, printed only
inline constexpr std::size_t kReverseBoltCount = 514;         // given number of bolts (0: designed)
inline constexpr std::size_t kReverseSpacingOption = 515;     // 2 or more: no bolt spacing correction
inline constexpr std::size_t kReverseFlangeKind = 532;        // 1 (or 0) integral, 2 loose
inline constexpr std::size_t kReverseSeatingLoadOption = 533;  // 2: flange design bolt load W = Ab Sa
inline constexpr std::size_t kReverseShellStress = 192;       // shell allowable stress at design temperature
inline constexpr std::size_t kReverseShellAmbientStress = 202;  // shell allowable stress at ambient temperature
// The cone-to-cylinder junctions (183 large end, 184 small end).
inline constexpr std::size_t kJunctionInertiaCheck = 1649;      // InertiaCheckCode: 2 checks I' against I's
inline constexpr std::size_t kLargeEndLineLoad = 1502;          // entered line load f1 (used when above 0)
inline constexpr std::size_t kSmallEndLineLoad = 1503;          // entered line load f2 (used when above 0)
inline constexpr std::size_t kLargeEndAxialForce = 1522;
inline constexpr std::size_t kSmallEndAxialForce = 1523;
inline constexpr std::size_t kLargeEndBendingMoment = 1524;
inline constexpr std::size_t kSmallEndBendingMoment = 1525;
inline constexpr std::size_t kConfigurationItem = 203;          // 6: the junction keeps its InertiaCheckCode in
                                                                // CMPTAB and may count two small-end rings

// The Division 2 buckling design of paragraph 4.4 and its report pages.
inline constexpr std::size_t kDiv2EditionTitle = 2002;        // edition of Division 2 (title line 116 + nearest whole number)
inline constexpr std::size_t kConeEquivalentLengthEntered = 557;  // above 0: replaces the cone's equivalent length
// Gasket tightness constants of input type 12 (stresses in the job's stress unit).
inline constexpr std::size_t kTightnessGb = 4000;             // Gb, stress at unit tightness, loading curve
inline constexpr std::size_t kTightnessExponent = 4001;       // a, exponent of the loading curve
inline constexpr std::size_t kTightnessMaximum = 4002;        // Tpmax, largest tightness of the gasket data
inline constexpr std::size_t kTightnessGs = 4003;             // Gs, stress at unit tightness, unloading curves
inline constexpr std::size_t kTightnessLowerStress = 4004;    // SmL, least operating gasket stress
inline constexpr std::size_t kTightnessMaximumStress = 4005;  // Smax, largest permitted gasket stress
inline constexpr std::size_t kTightnessEfficiency = 4006;     // e, assembly efficiency (0: 0.85)
inline constexpr std::size_t kTightnessClassConstant = 4007;  // C, tightness class constant (0: 1.0)
// Nozzle reinforcement.
inline constexpr std::size_t kNozzleDiv2Method = 1736;        // 2 selects the Division 2 method; 1 lets the
                                                              // Appendix 1-7 check go on when d/D > 0.7
inline constexpr std::size_t kNozzleDiv2AtPassEnd = 1685;     // 2 selects the Division 2 method at a pass end
inline constexpr std::size_t kNozzleSketchAFamily = 1771;     // 2: sketch "(a)" family for attachment code 0
inline constexpr std::size_t kNozzleConeExternalSwitch = 1649;  // 2: no cone external thickness from CMPTAB
// External pressure on the shell carrying the nozzle and on its neck (UG-28, UG-37(d)).
inline constexpr std::size_t kNozzleExternalPressure = 4065;  // design external pressure (0: none)
inline constexpr std::size_t kShellExternalLength = 4066;     // UG-28 design length L of a cylindrical shell
inline constexpr std::size_t kNeckExternalLength = 4067;      // UG-28 design length L of the neck
// Shell expansion joint of the fixed-tubesheet calculation.
inline constexpr std::size_t kJointThicknessFactor = 148;   // above 1: joint thickness limit / shell thickness
inline constexpr std::size_t kJointDiameterFactor = 149;    // above 1: joint diameter limit / shell OD

// Fixed tubesheets, UHX: the tube layout of the span routine and the tubesheet metal temperature.
inline constexpr std::size_t kEndSpacingCode = 203;           // 1 A and B, 2 A front only, 5 B both, 9 A both
inline constexpr std::size_t kThirdSupportCountEntered = 1236;
inline constexpr std::size_t kRearSupportCountEntered = 1237;
inline constexpr std::size_t kFrontSupportCountEntered = 1238;
inline constexpr std::size_t kEnteredTubeSpan = 1241;         // replaces the span and sets k times the span
inline constexpr std::size_t kEnteredTubeEndFactor = 1242;    // replaces k and sets k times the span
inline constexpr std::size_t kShellFilmCoefficient = 164;     // hs, shell-side film coefficient
inline constexpr std::size_t kTubeFilmCoefficient = 165;      // ht, tube-side film coefficient
inline constexpr std::size_t kTubesheetConductivity = 166;    // entered thermal conductivity of the tubesheet
inline constexpr std::size_t kShellFluidTemperatureIn = 167;
inline constexpr std::size_t kTubeFluidTemperatureIn = 168;
inline constexpr std::size_t kShellFluidTemperatureOut = 169;
inline constexpr std::size_t kTubeFluidTemperatureOut = 170;
inline constexpr std::size_t kTubesheetTemperatureSkip = 1105;  // 2: no tubesheet metal temperature estimate
inline constexpr std::size_t kEnteredTubesheetMetalTemperature = 1009;
inline constexpr std::size_t kEnteredLaneArea = 1655;          // replaces the untubed lane area of the layout
// The UHX-13 tubesheet analysis.
inline constexpr std::size_t kUhxShellJunctionTemperature = 80;      // T's of tubesheet 11 (nonzero: entered)
inline constexpr std::size_t kUhxShellJunctionTemperatureRear = 81;  // T's of tubesheet 12
inline constexpr std::size_t kUhxChannelJunctionTemperature = 82;    // T'c of tubesheet 11
inline constexpr std::size_t kUhxChannelJunctionTemperatureRear = 83;  // T'c of tubesheet 12
inline constexpr std::size_t kUhxSizingOption = 147;           // 0-3: what a failing check raises
inline constexpr std::size_t kUhxPropertySetSwitch = 156;      // 2: the design property set in every case
inline constexpr std::size_t kUhxExtraTemperatureFirst = 167;  // items 167-170: extra operating temperatures
inline constexpr std::size_t kUhxHydrostaticTest = 1105;       // 2: loading cases 1 and 2 only
inline constexpr std::size_t kUhxDisplacementJointType = 1377; // joint type of the displacement terms
inline constexpr std::size_t kUhxRadialExpansionOption = 1610;
inline constexpr std::size_t kUhxSecondRunOption = 1654;       // 2: a second run of the analysis
inline constexpr std::size_t kUhxPlasticityBar = 1656;         // 2 bars the elastic-plastic trials
inline constexpr std::size_t kUhxExtraPressureFirst = 1657;    // items 1657-1660: extra operating pressures
inline constexpr std::size_t kUhxAmbientTemperature = 1686;    // nonzero: the ambient temperature Ta
// The operating input lists of the UHX loading cases (element i, 1-9, for loading case i + 4).
inline constexpr std::size_t kUhxListShellPressureFirst = 1928;
inline constexpr std::size_t kUhxListTubePressureFirst = 1938;
inline constexpr std::size_t kUhxListShellTemperatureFirst = 1948;
inline constexpr std::size_t kUhxListTubeTemperatureFirst = 1958;
// The UHX-13 closing stage.
inline constexpr std::size_t kUhxGoverningConditionOverride = 294;  // positive: the governing condition
inline constexpr std::size_t kUhxGoverningCaseOverride = 295;       // positive: the governing loading case
inline constexpr std::size_t kUhxBucklingComponentRule = 2023;      // 2: a tube-buckling thickness keeps the component

// Input consistency checks of an exchanger job (K_NOZORI).
inline constexpr std::size_t kBoltAssemblyOption = 333;        // 2 asks the bolt-assembly checks unless
                                                               // kBoltAssemblySwitch is 1
inline constexpr std::size_t kBoltAssemblySwitch = 354;        // 2 asks the bolt-assembly checks, 1 keeps them off
// Entered thickness of cylinders 1-4, items kCylinderThicknessStride apart.
inline constexpr std::size_t kCylinder1EnteredThickness = 456;
inline constexpr std::size_t kCylinderThicknessStride = 25;    // 456, 481, 506, 531

// A job from the thermal design side (kThermalDefaultsCode 9), as THDFLT completes it. Lengths
// in in or mm; the area in ft2 or m2. The part marks (set to 1 for a part the job has) are
// numbered in item order: part blocks 252, 302, 352 and 402 (50 items apart) and 1002, and the
// cylinder blocks 451 to 576 (25 items apart; block 451 is the shell, whose thickness is 456).
inline constexpr std::size_t kThermalTubeSurfaceArea = 115;
inline constexpr std::size_t kThermalShellDiameterFirst = 454;   // a shell diameter the job enters
inline constexpr std::size_t kThermalShellDiameter = 455;        // shell diameter (derived when neither is entered)
inline constexpr std::size_t kThermalKettleShellDiameter = 554;  // shell type 6: 1.25 x the larger shell diameter
inline constexpr std::size_t kThermalTubePassCount = 1152;
inline constexpr std::size_t kThermalTubeOutsideDiameter = 1128;
inline constexpr std::size_t kThermalTubeWallThickness = 1129;
inline constexpr std::size_t kThermalTubeLength = 1139;
inline constexpr std::size_t kThermalTubePitch = 1154;
inline constexpr std::size_t kThermalTubeLayoutAngle = 1151;     // 30 or 60: triangular pitch
inline constexpr std::size_t kThermalTubeCount = 1134;
inline constexpr std::size_t kThermalTubeOption = 1127;
inline constexpr std::size_t kThermalTubeMark = 1126;
inline constexpr std::size_t kThermalBaffleCut = 1229;           // percent of the diameter (a fraction below 1)
inline constexpr std::size_t kThermalBaffleOption = 1230;
inline constexpr std::size_t kThermalBaffleSpacing = 1231;       // 0.8 x the larger shell diameter by default
inline constexpr std::size_t kThermalBaffleMark = 1226;
inline constexpr std::size_t kThermalPartMark1 = 252;
inline constexpr std::size_t kThermalPartMark1Copy1 = 1821;
inline constexpr std::size_t kThermalPartMark1Copy2 = 1822;
inline constexpr std::size_t kThermalPartMark2 = 302;
inline constexpr std::size_t kThermalPartMark3 = 352;
inline constexpr std::size_t kThermalPartMark4 = 402;
inline constexpr std::size_t kThermalCylinderMark1 = 451;
inline constexpr std::size_t kThermalCylinderMark1Copy1 = 1801;
inline constexpr std::size_t kThermalCylinderMark1Copy2 = 1802;
inline constexpr std::size_t kThermalCylinderMark2 = 476;
inline constexpr std::size_t kThermalCylinderMark3 = 501;
inline constexpr std::size_t kThermalCylinderMark4 = 526;
inline constexpr std::size_t kThermalCylinderMark5 = 551;
inline constexpr std::size_t kThermalCylinderMark6 = 576;
inline constexpr std::size_t kThermalJobMark = 588;
inline constexpr std::size_t kThermalPartMark5 = 1002;
inline constexpr std::size_t kThermalPartMark5Copy = 1077;
// Six default nozzle slots j = 1-6: item base + j.
inline constexpr std::size_t kThermalNozzleSlots = 6;
inline constexpr std::size_t kThermalNozzleSlotCodeBase = 1840;
inline constexpr std::size_t kThermalNozzleSlotSizeBase = 1855;
inline constexpr std::size_t kThermalNozzleSlotPositionBase = 1870;
inline constexpr std::size_t kThermalNozzleSlotAngleBase = 1885;

// The UHX-13 material values and the geometry preparation of the analysis.
inline constexpr std::size_t kUhxShellPoisson = 1291;          // nu s (positive: entered)
inline constexpr std::size_t kUhxChannelPoisson = 1296;        // nu c of tubesheet 11
inline constexpr std::size_t kUhxChannelPoissonRear = 1603;    // nu c of tubesheet 12
inline constexpr std::size_t kUhxTubePoisson = 1496;           // read; the tubes keep their table value
inline constexpr std::size_t kUhxTubesheetPoisson = 1300;      // nu of the tubesheet
inline constexpr std::size_t kUhxTubeModulusAtT = 1650;        // Et,T, in the modulus entry unit
inline constexpr std::size_t kUhxTubeModulus = 1494;           // Et, in the modulus entry unit
inline constexpr std::size_t kUhxTubesheetModulus = 1298;      // E, in the modulus entry unit
inline constexpr std::size_t kUhxShellModulus = 1289;          // Es, in the modulus entry unit
inline constexpr std::size_t kUhxBandModulus = 1499;           // Es,1, in the modulus entry unit
inline constexpr std::size_t kUhxChannelModulus = 1294;        // Ec of tubesheet 11
inline constexpr std::size_t kUhxChannelModulusRear = 1601;    // Ec of tubesheet 12
inline constexpr std::size_t kUhxTubeAllowableAtT = 1140;      // St,T
inline constexpr std::size_t kUhxTubeAllowable = 145;          // St
inline constexpr std::size_t kUhxShellAllowable = 1287;        // Ss
inline constexpr std::size_t kUhxBandAllowable = 1497;         // Ss,1
inline constexpr std::size_t kUhxChannelAllowable = 1292;      // Sc of tubesheet 11
inline constexpr std::size_t kUhxChannelAllowableRear = 1599;  // Sc of tubesheet 12
inline constexpr std::size_t kUhxTubesheetYield = 1297;        // Sy
inline constexpr std::size_t kUhxShellYield = 1288;            // Sy,s
inline constexpr std::size_t kUhxBandYield = 1498;             // Sy,1
inline constexpr std::size_t kUhxChannelYield = 1293;          // Sy,c
inline constexpr std::size_t kUhxTubeYield = 1493;             // Sy,t
inline constexpr std::size_t kUhxTubesheetExpansion = 1299;    // alpha, 10^-6 per degree
inline constexpr std::size_t kUhxChannelExpansion = 1295;      // alpha c of tubesheet 11
inline constexpr std::size_t kUhxChannelExpansionRear = 1600;  // alpha c of tubesheet 12
inline constexpr std::size_t kUhxShellExpansion = 1290;        // alpha s
inline constexpr std::size_t kUhxBandExpansion = 1500;         // alpha s,1
inline constexpr std::size_t kUhxTubeExpansion = 1495;         // alpha t
inline constexpr std::size_t kUhxExtensionOption = 1638;       // 1: no flanged-extension thickness
inline constexpr std::size_t kUhxFaceTemperature = 138;        // T' (nonzero: entered)
inline constexpr std::size_t kUhxBandAllowance = 141;          // corrosion allowance of the shell band
inline constexpr std::size_t kUhxFlangeLoad = 4032;            // positive: both flange loads (operating and
                                                               // gasket seating)
inline constexpr std::size_t kUhxSeatingFlangeLoad = 244;      // positive: the gasket-seating flange load
inline constexpr std::size_t kUhxFlangeLoadSource = 296;       // 1: the flange loads from the bolt load

// The UHX-13 effective pressure, tubesheet bending and shear and the tube stresses.
inline constexpr std::size_t kUhxShearDiameterRule = 89;      // 2: the alternative shear diameter in every case
inline constexpr std::size_t kUhxRadialPoints = 1030;         // points of the radial search (0: 50)
inline constexpr std::size_t kUhxTubeStressOff = 1108;        // 2: no tube stress at the radial points
inline constexpr std::size_t kUhxAlternativeShearDiameter = 1168;  // positive: the alternative shear diameter
inline constexpr std::size_t kUhxPlainShear = 1667;           // 1: the shear stress without FQ
// The UHX-13 case constants and rigidities of each loading case.
inline constexpr std::size_t kUhxJointHeight = 163;            // w, expansion-joint height (positive: entered)
inline constexpr std::size_t kUhxRearConeHalfAngle = 311;      // half-angle of the conical channel at tubesheet 12

// The UHX-13 shell and channel stresses and the three-part shell element.
inline constexpr std::size_t kUhxMiddleCylinderLength = 557;    // Lb of the three-part shell (positive: entered)
inline constexpr std::size_t kUhxMiddleCylinderExpansion = 4013;  // alpha b, 1e-6 per degree (positive: entered)
inline constexpr std::size_t kUhxConeExpansion = 4018;          // alpha a, 1e-6 per degree (positive: entered)
// The three-part shell of a fixed-tubesheet exchanger analysed by UHX-13: an end cylinder at
// each tubesheet (the shell as entered), a cone at each end and a middle cylinder of another
// diameter. 60 selects it; the geometry of its parts follows.
inline constexpr std::size_t kUhxShellElementType = 4090;
inline constexpr std::size_t kUhxEndCylinderLength = 4091;       // Lc, each end cylinder
inline constexpr std::size_t kUhxConeLength = 4092;              // La, axial length of each cone
inline constexpr std::size_t kUhxConeThickness = 4093;
inline constexpr std::size_t kUhxConeHalfAngle = 4094;           // degrees
inline constexpr std::size_t kUhxConeMaterial = 4095;            // 0: the shell's
inline constexpr std::size_t kUhxMiddleCylinderInsideDiameter = 4096;
inline constexpr std::size_t kUhxMiddleCylinderThickness = 4097;
inline constexpr std::size_t kUhxMiddleCylinderMaterial = 4098;  // 0: the shell's
inline constexpr std::size_t kUhxJunctionRingMaterial = 4099;    // the rings at the cone junctions
inline constexpr std::size_t kUhxType96Percentage = 1715;       // type-96 diameter reduction in percent (0-100)

// The UHX report of a fixed tubesheet.
inline constexpr std::size_t kUhxReportVariant = 331;         // 2: the pass by CMPTAB, the single-pass pages
inline constexpr std::size_t kUhxCladCreditOption = 1118;     // 2: no credit for the cladding
// The UHX report's tables over the loading cases.
inline constexpr std::size_t kUhxDeflectionTable = 1719;      // 2: the tubesheet deflection table

// The UHX report: the tube-joint and tubesheet-deflection pages.
inline constexpr std::size_t kUhxTestedJointOption = 1054;    // 1 or 2: the tested-joint load of that kind
inline constexpr std::size_t kUhxDeflectionPage = 1719;       // 2: print the tubesheet deflection

}  // namespace durno::Inpval
