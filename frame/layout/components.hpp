// The component numbers: the CMPTAB row of a part, the component record slot its results are
// saved under, and the number its messages carry (JOBCTL word 10).
//
// The only place where a component number is written: drivers, calculations, reports and
// messages name the component. A number that stands for different parts in different
// configurations, or that a routine uses as a job-level or per-side cell of CMPTAB, has one
// name for each meaning, with the number repeated. Numbers formed from others (a component
// plus 100, plus 220, the nozzle rows) are formed from these names where they are used.
#pragma once

#include <cstdint>

namespace durno::Component {

using Number = std::int64_t;

// Outside a component: messages raised while no part is current carry -1.
inline constexpr Number kNone = -1;
inline constexpr Number kNoComponent = 0;        // the driver's "no part" (configurations 1-3 report under 0)

// --- Shell and its ends (configurations 1-9, 12) ---
inline constexpr Number kShell = 1;              // the shell cylinder (a kettle shell in configuration 16)
inline constexpr Number kFrontPart = 2;          // configurations 1-3: the front part (cylinder) of the joint
inline constexpr Number kChannel = 2;            // the front channel cylinder
inline constexpr Number kRearPart = 3;           // configurations 1-3: the rear part (cylinder) of the joint
inline constexpr Number kRearChannel = 3;        // the rear channel cylinder
inline constexpr Number kRearShell = 4;          // the rear shell cylinder
inline constexpr Number kFrontHead = 5;          // the front head or cover
inline constexpr Number kRearHead = 6;           // the rear head or cover (the floating-head cover in 5 and 9)
inline constexpr Number kShellCover = 7;         // the shell cover (third head)

// --- Tubesheets and tubes ---
inline constexpr Number kFrontTubesheet = 11;    // TS-1, member 1 (the UHX analysis reports under it)
inline constexpr Number kRearTubesheet = 12;     // the rear tubesheet of member 1
inline constexpr Number kMember2Tubesheet = 13;  // TS-2, member 2
inline constexpr Number kMember2RearTubesheet = 14;
inline constexpr Number kTubes = 38;             // the tube bundle

// --- Flange joint positions (components 17-23, slots 1-7 of the flange results) ---
inline constexpr Number kFirstFlangePosition = 17;
inline constexpr Number kFloatingHeadFlange = 18;
inline constexpr Number kLastFlangePosition = 23;

// --- Job-level and per-side cells of CMPTAB ---
inline constexpr Number kJobCodes = 123;         // TEMA class, design-code options
inline constexpr Number kShellSide = 124;        // shell-side service data
inline constexpr Number kTubeSide = 125;         // tube-side service data
inline constexpr Number kCone = 126;             // the cone (three-part shell)
inline constexpr Number kLargeShell = 127;       // the large shell (kettle, three-part shell)

// The sides a part serves: the shell side the shell, the rear shell, the shell cover, the cone
// and the large shell; the tube side the two channels and the two heads.
constexpr bool isShellSidePart(Number c) {
  return c == kShell || c == kRearShell || c == kShellCover || c == kCone || c == kLargeShell;
}
constexpr bool isTubeSidePart(Number c) {
  return c == kChannel || c == kRearChannel || c == kFrontHead || c == kRearHead;
}

// --- Expansion joints ---
inline constexpr Number kExpansionJoint = 117;   // the bellows or thick joint
inline constexpr Number kBellowsResults = 118;   // the bellows record slot; first of the four result rows 118-121

// --- Configuration-specific numbers (each area below) ---

// Fixed tubesheets, expansion joints, UHX.
inline constexpr Number kTemaShellCompressiveCell = 2;          // TEMA: cell of the uncorroded shell compressive
                                                                // allowable
inline constexpr Number kTemaShellCompressiveCorrodedCell = 3;  // TEMA: cell of the corroded one
inline constexpr Number kTubeJoint = 39;                        // the tube-to-tubesheet joint (its weld dimension)
inline constexpr Number kPassLane = 44;                         // the pass-lane cell (entered lane width)
inline constexpr Number kThickJointInnerCell = 115;             // thick joint: inner knuckle radius, straight length
inline constexpr Number kThickJointOuterCell = 116;             // thick joint: outer knuckle radius, straight length
inline constexpr Number kBellowsJointTypeCell = 116;            // bellows: the joint type after an escalation
inline constexpr Number kThickJointAsBuiltSlot = 118;           // the thick-joint record slot, as built
inline constexpr Number kThickJointCorrodedSlot = 119;          // and corroded
inline constexpr Number kThickJointRuleCell = 119;              // thick joint: the load-case-3 rule
inline constexpr Number kThickJointLengthCell = 120;            // thick joint: overall length of the joint
inline constexpr Number kTubesheetConstructionCell = 126;       // fixed tubesheets: the TubesheetConstruction cell
inline constexpr Number kFixedTubesheetShellSide = 129;         // fixed tubesheets: shell-side cell (tubesheet
                                                                // allowance, default tube-joint temperature)
inline constexpr Number kBellowsMemberLookup = 129;             // bellows: current component of the reinforcing
                                                                // member and collar lookups
inline constexpr Number kFixedTubesheetTubeSide = 130;          // fixed tubesheets: tube-side cell (tubesheet and
                                                                // joint-cylinder allowances, mean temperature)
inline constexpr Number kThickJointCorrodedCell = 130;          // thick joint: the corroded thicknesses

// UHX
// The component record slots of the UHX-13 results (five records each): front and rear
// tubesheet of pass 1 (corroded) and of pass 2 (new).
inline constexpr Number kUhxSlotFrontPass1 = 15;
inline constexpr Number kUhxSlotRearPass1 = 16;
inline constexpr Number kUhxSlotFrontPass2 = 120;
inline constexpr Number kUhxSlotRearPass2 = 121;
// CMPTAB cells the UHX-13 analysis, its tube-span layout and its report read and write.
inline constexpr Number kUhxCompressiveAllowablePass2 = 2;  // the shell's compressive allowable, pass 2
inline constexpr Number kUhxCompressiveAllowablePass1 = 3;  // the same, pass 1
inline constexpr Number kUhxFrontConeAngleCell = 5;   // the conical channel's half-angle at tubesheet 11
inline constexpr Number kUhxRearConeAngleCell = 6;    // the same at tubesheet 12
inline constexpr Number kUhxWeldLengthCell = 8;       // the attachment weld: length L
inline constexpr Number kUhxWeldLegCell = 9;          // the attachment weld: length M and leg N
inline constexpr Number kUhxWeldThirdCell = 10;       // the attachment weld: the third length the report prints
inline constexpr Number kUhxFrontRatioCell = 9;       // tubesheet 11: allowable and cladding strength ratios
inline constexpr Number kUhxRearRatioCell = 10;       // the same of tubesheet 12
inline constexpr Number kUhxDifferentialPressureCell = 10;  // the design differential pressure
inline constexpr Number kUhxFrontThicknessCell = 13;  // tubesheet 11: controlling thickness, note mark, attachment size
inline constexpr Number kUhxRearThicknessCell = 14;   // the same of tubesheet 12
inline constexpr Number kUhxFrontResultCell = 15;     // tubesheet 11: pass in use, cladding, part allowable, the
                                                      // required thickness of each pass, the saved pass
inline constexpr Number kUhxRearResultCell = 16;      // the same of tubesheet 12
inline constexpr Number kUhxFrontExtensionCell = 15;  // tube span: the projection beyond tubesheet 11
inline constexpr Number kUhxRearExtensionCell = 16;   // tube span: the same beyond tubesheet 12
inline constexpr Number kUhxFrontGasketCell = 21;     // tubesheet 11: the gasket entry
inline constexpr Number kUhxRearGasketCell = 22;      // the same of tubesheet 12
inline constexpr Number kUhxFrontSecondGasketCell = 24;  // tubesheet 11: the second gasket diameter G1
inline constexpr Number kUhxRearSecondGasketCell = 25;   // the same of tubesheet 12
inline constexpr Number kUhxPassSelectorCell = 24;    // the report's pass selector
inline constexpr Number kUhxShellGasketCell = 35;     // the shell gasket diameter Gs
inline constexpr Number kUhxSpanAdditionsCell = 37;   // tube span: the end additions of the two tubesheets
inline constexpr Number kUhxTubeSupportsCell = 39;    // tube span: the support layout; the user's joint load
inline constexpr Number kUhxTubeSpansCell = 40;       // tube span: the end-span addition and the support span
inline constexpr Number kUhxFrontEndCell = 41;        // tube span: the front end length and the rear support position
inline constexpr Number kUhxRearEndCell = 42;         // tube span: the rear end length
inline constexpr Number kUhxShellPressureCell = 41;   // the shell-side design pressure the report prints
inline constexpr Number kUhxTubePressureCell = 42;    // the tube-side design pressure the report prints
inline constexpr Number kUhxSupportCountsCell = 44;   // tube span: the support counts
inline constexpr Number kUhxLaneBaseCell = 44;        // the untubed lane width less the tube diameter
inline constexpr Number kUhxLimitCell = 46;           // the thickness-limit marks of the analysis
inline constexpr Number kUhxFrontDiameterCell = 49;   // tubesheet 11: the entered tubesheet outside diameter
inline constexpr Number kUhxRearDiameterCell = 50;    // the same of tubesheet 12
inline constexpr Number kUhxSpacingOrderCell = 74;    // tube span: the swap of the two end spacings
inline constexpr Number kUhxShellFactorCell = 101;    // the factor of the shell's membrane allowable
inline constexpr Number kUhxWeldCodeCell = 114;       // the attachment weld code; the tube-joint code
inline constexpr Number kUhxFrontJointPart = 115;     // the thick joint part at tubesheet 11
inline constexpr Number kUhxRearJointPart = 116;      // the same at tubesheet 12
inline constexpr Number kUhxJointValuesCell = 118;    // the joint values of the external joint runs
inline constexpr Number kUhxFrontConeCell = 118;      // the conical channel at tubesheet 11
inline constexpr Number kUhxRearConeCell = 119;       // the same at tubesheet 12
inline constexpr Number kUhxSpecialJointCell = 119;   // the rule of the joint part that takes its own Pe
inline constexpr Number kUhxElementAllowanceCell = 120;  // the allowance of the three-part shell element
inline constexpr Number kUhxBracketingCell = 128;     // the gamma bracketing mode
inline constexpr Number kUhxPass1GammaCell = 128;     // pass 1: bracketing gammas and limits
inline constexpr Number kUhxPass2GammaCell = 129;     // the same of pass 2
inline constexpr Number kUhxShellOperatingCell = 128; // the shell-side operating pressure P1
inline constexpr Number kUhxTubeOperatingCell = 129;  // the tube-side operating pressure P2
inline constexpr Number kUhxShellSideSheetCell = 129; // the tubesheets' shell side: allowance, lower design
                                                      // pressure, joint temperature
inline constexpr Number kUhxTubeSideSheetCell = 130;  // the tubesheets' tube side: allowance, lower design
                                                      // pressure, metal temperature, radial points, element cone angle
inline constexpr Number kUhxLargeRing = 183;          // the cone-junction ring at the large end
inline constexpr Number kUhxSmallRing = 184;          // the ring at the small end

// Bolted joints and flanges.
inline constexpr Number kBodyFlangeSide1 = 17;       // the body joint's side-1 (tube-side) flange, designed first
inline constexpr Number kBodyFlangeSide2 = 21;       // the body joint's side-2 (shell-side) flange
inline constexpr Number kSecondJointFlange = 22;     // the flange bolted to flange 18 by bolting 102 (layout 5
                                                     // files 18 and 22 in the last two rigidity positions)
inline constexpr Number kSharedBoltingFlange = 23;   // a flange that takes flange 22's bolt torque results as well
inline constexpr Number kBodyJointBolting = 101;     // the bolting of the body joint (flanges 17 and 21)
inline constexpr Number kSecondJointBolting = 102;   // the bolting of flanges 18 and 22
inline constexpr Number kLastJointBolting = 106;     // bolting components 101-106: Sy and f Sy are kept in CMPTAB
inline constexpr Number kFirstFurtherBolting = 131;  // bolting components 131-140: the same, when the lookup asks
inline constexpr Number kLastFurtherBolting = 140;
inline constexpr Number kLooseRingFlange = 24;       // the loose ring of the body joint (flange 17 + 7)
inline constexpr Number kFloatingHeadFlangeRing = 25;  // the ring of the floating-head flange (18 + 7)
inline constexpr Number kLooseRingOffset = 7;        // a flange's loose ring is component flange + 7
// Cells of CMPTAB that the flange design reads and writes at a fixed element.
inline constexpr Number kLapStubCell = 7;            // element 7: the lap-stub flag of both flanges
inline constexpr Number kCladCreditCell = 8;         // element 8: the job's clad credit code (column 25: 2
                                                     // credits the full cladding)
inline constexpr Number kFlangeWeldSizeA = 8;        // elements 8, 9, 10: sizes a, b, c of the flange-to-shell
inline constexpr Number kFlangeWeldSizeB = 9;        // weld
inline constexpr Number kFlangeWeldSizeC = 10;
inline constexpr Number kFlangeWeldLegCell = 9;      // element 9: leg of the flange-to-shell weld
inline constexpr Number kSide1EquivalentPressureCell = 9;   // element 9: Pe of side 1 of the body joint
inline constexpr Number kSide2EquivalentPressureCell = 10;  // element 10: Pe of side 2
inline constexpr Number kFlangeWeldCell = 114;       // element 114: weld type of the flange-to-shell weld, and the
                                                     // rib groove (ZMAT positive: ZTKS is the groove width)
inline constexpr Number kExternalMomentCell = 122;   // element 122: external moments on the body joint
inline constexpr Number kUg16MinimaCell = 128;       // element 128: the UG-16 minima of the last cylinder and head
inline constexpr Number kExternalForceCell = 129;    // element 129: external axial forces on the body joint
// Elements formed from a component number c.
inline constexpr Number kHubShellOffset = 14;        // element flange + 14: the shell under a flange's hub
inline constexpr Number kCladRatioOffset = 23;       // element c + 23 (components 1-4): the clad ratio
inline constexpr Number kStubOffset = 90;            // element c + 90: the lap stub of a flange
inline constexpr Number kEntryOffset = 100;          // element c + 100 (c 1, 2, 5): entered joint efficiency

// Floating head, tube bundle, nozzles.
// Configurations 5 and 9, the inside floating head (the flange is kFloatingHeadFlange).
inline constexpr Number kFloatingHeadAmbientLookup = 2;  // 5 and 9: the number the flange's ambient-stress lookup runs under
inline constexpr Number kFloatingHeadCover = 6;     // 5 and 9: the floating-head cover (its head words are kept under it)
inline constexpr Number kFloatingHeadRearHead = 7;  // 5 and 9: the head of the rear shell
inline constexpr Number kFloatingTubesheet = 12;    // the floating tubesheet: shear-check material, D_ts, the shell-bore check
inline constexpr Number kFloatingHeadReportGasket = 27;  // its cell of an entered gasket reaction diameter for the report
inline constexpr Number kFloatingHeadRingTubesheet = 32; // the tubesheet whose diameter the split-ring joint takes as D_ts
inline constexpr Number kPassPartitionRibs = 44;    // the rib arrangement (minus its part type selects the rib factor)
inline constexpr Number kFloatingHeadLooseRing = 24;  // the loose ring flange (rigidity slot 1)
inline constexpr Number kBackingRing = 25;          // the split backing ring (rigidity slot 2)
inline constexpr Number kFloatingHeadBolts = 102;   // the floating-head bolting (bolt yield cells)
inline constexpr Number kShearTemperatureCell = 129;  // the entered temperature of the backing-ring shear check
// Configuration 4 and the tube bundle.
inline constexpr Number kBundleSupports = 39;       // the baffles and supports: span rule and baffle thickness cells
// Configuration 8: the shell when it is a formed head keeps its head words under this number.
inline constexpr Number kNozzleParentHead = 5;
// Job-level cells the cover and nozzle calculations read.
inline constexpr Number kEnteredThicknessWarningCell = 9;  // column 19: the entered-thickness warnings
inline constexpr Number kShellSideExtraAllowanceCell = 131;  // the side extra allowances (element 131 + side),
inline constexpr Number kTubeSideExtraAllowanceCell = 132;   // together a cover's additional thickness of class 51
inline constexpr Number kJobLayoutCell = 125;        // column 4 the layout code; the three-part-shell mark
inline constexpr Number kNozzleStatusShellSide = 28;  // column 18: reinforcement status of nozzles on the other parents
inline constexpr Number kNozzleStatusTubeSide = 29;   // column 18: and of nozzles on parents 2, 3, 5 and 6
// Nozzles (configuration 8 has no nozzle number of its own; the nozzle checks run over 61-70).
inline constexpr Number kFirstNozzle = 61;
inline constexpr Number kLastNozzle = 70;
inline constexpr Number kConeLargeEndJunction = 183;  // the cone junctions whose check dimension the nozzle
inline constexpr Number kConeSmallEndJunction = 184;  // checks test
inline constexpr Number kFlatCoverSourceA = 19;      // the flat covers whose material selects the flat-plate
inline constexpr Number kFlatCoverSourceB = 20;      // diameter of a flat-code parent (kinds 1 and 9)
inline constexpr Number kFlatCoverDiameter = 33;     // the part whose OD less its length is that diameter

// Local loads, saddles, kettle, external pressure.
inline constexpr Number kWrcCurveFitCell = 130;   // WRC 107: the cell of the curve-fit switch
inline constexpr Number kShellStressFactorEntry = 101;  // the second saddle routine: the shell stress factor
inline constexpr Number kSaddle1 = 47;            // the saddles of a horizontal vessel: saddle 1 (its results,
inline constexpr Number kSaddle2 = 48;            // messages and the cells of the saddle design), saddle 2, and
inline constexpr Number kSaddle3 = 49;            // saddles 3 and 4 that a layout moves with 1 and 2
inline constexpr Number kSaddle4 = 50;
inline constexpr Number kSaddleDetailSlot = 47;   // the saved-record slot of the saddle detail pages
inline constexpr Number kSaddleFrontAngleEntry = 2;  // the second saddle routine: the saddle contact angle entry
inline constexpr Number kSaddleWearPlateEntry = 7;   // the wear plate thickness recorded for the job
inline constexpr Number kSaddleTubesheet = 11;    // the tubesheet and the flange whose thicknesses the saddle
inline constexpr Number kSaddleFlange = 21;       // positions are measured past
inline constexpr Number kFirstSaddleNozzle = 51;  // the nozzles whose kind and angle can block a saddle
inline constexpr Number kLastSaddleNozzle = 70;
inline constexpr Number kSaddleDimensions = 121;  // the saddle width and the wear plate thickness
inline constexpr Number kSaddleAdditionalLoad = 122;  // the additional saddle load
inline constexpr Number kSaddleVariant = 123;     // the job-level cell of the VariantOption
inline constexpr Number kSaddleLoads = 129;       // the vessel's saddle loads and their sum
inline constexpr Number kSaddleLayout = 130;      // the layout code the saddle relocation reads
inline constexpr Number kSaddleShellRings = 184;  // the stiffening rings of the shell (component 1) at the saddles
inline constexpr Number kKettlePortShell = 1;     // the kettle's port cylinder (small end of the cone)
inline constexpr Number kKettleCone = 126;        // the kettle's conical transition
inline constexpr Number kKettleShell = 127;       // the kettle shell (large end of the cone)
inline constexpr Number kKettleClosingHead = 7;   // the head that closes the kettle shell
inline constexpr Number kKettleLargeEndRing = 183;  // the ring of the cone-to-kettle-shell junction
inline constexpr Number kKettleSmallEndRing = 184;  // the ring of the cone-to-port-cylinder junction
inline constexpr Number kKettleFirstFormedPart = 71;  // parts 71-80: the further formed parts the kettle
inline constexpr Number kKettleLastFormedPart = 80;   // thickness loop designs
inline constexpr Number kTypeFiveFrontSource = 8;     // type code 5: the cells of the thickness of head 5
inline constexpr Number kTypeFiveRearSource = 9;      // and of head 6
inline constexpr Number kKettleHeadAllowanceCell = 22;  // the switch that leaves the closing head out of the
                                                       // kettle length
inline constexpr Number kKettleHeadReductionCell = 41;  // the pressure reduction of head 5
inline constexpr Number kKettleMatchCell = 120;       // the thickness-matching sub-switch of option 4
inline constexpr Number kKettleSideSecondCell = 129;  // 129 + s: the side's external switch, thickness floor and
                                                      // design-code-2 category
inline constexpr Number kKettleConeAngleCell = 130;   // the default cone angle
inline constexpr Number kKettleAllowanceCellA = 131;  // the further allowance of type code 5 and of 7, 126, 127
inline constexpr Number kKettleAllowanceCellB = 132;  // the further allowance of the other parts

// Shells, heads, materials and the report.

// radiography: the parts at the far ends of the two tube-side cylinders (channel + 17 and rear
// channel + 17) and the shell's flanges at its two ends (part types 41, 42 and 54 are flanged
// closures, which take the shell out of the radiography rule).
inline constexpr Number kChannelFarEndPart = 19;
inline constexpr Number kRearChannelFarEndPart = 20;
inline constexpr Number kShellFrontFlange = 21;
inline constexpr Number kShellRearFlange = 22;
// setup
inline constexpr Number kMaterialLibraryCell = 8;   // element 8: holds the host's material-library switch
inline constexpr Number kCladSpecificationCell = 9;  // element 9: the job's clad plate specification
inline constexpr Number kHostMode1Mark = 134;        // element 134: marked 1 by the job loading in host mode 1
inline constexpr Number kHostMode2Mark = 1;          // element 1: marked 1 by the job loading in host mode 2
inline constexpr Number kSetupTubeSide = 130;        // the tube side's corrosion allowance and joint code as the
                                                     // setup writes them (the shell side's are at kShellSide)
inline constexpr Number kFixedTubesheetJobValues = 130;  // configuration 6: the tubesheets' default mean metal
                                                         // temperature and tube-side corrosion allowance
inline constexpr Number kDc2Side1 = 129;             // design code 2: category and coefficient of side 1
inline constexpr Number kDc2Side2 = 130;             // design code 2: category and coefficient of side 2
inline constexpr Number kDc2Side1WeldCategory = 32;  // design code 2: the weld category of side 1 (column 2)
inline constexpr Number kDc2Side2WeldCategory = 95;  // design code 2: the weld category of side 2 (column 2)
// Design code 2: the elements whose column 1 takes the joint coefficient of side 1, of side 2.
inline constexpr Number kDc2Side1JointCoefficientCells[] = {39, 112, 200};
inline constexpr Number kDc2Side2JointCoefficientCells[] = {30, 108, 73};
// shells and external pressure
inline constexpr Number kBonnet = 3;                 // component 3 as a bonnet: its entered stress and yield, the
                                                     // minimum-thickness bonnet types
inline constexpr Number kCoverSlotOffset = 3;        // components 2-4 of the cover type are saved again at 5-7
inline constexpr Number kFirstJointCylinder = 115;   // components 115-117: the expansion joint's cylinders
inline constexpr Number kSecondJointCylinder = 116;
inline constexpr Number kJointRadiographyCell = 116; // the joint shell's radiography code
inline constexpr Number kJointShell = 117;           // the expansion joint's shell cylinder (K_CYLNDR)
inline constexpr Number kLastJointCylinder = 117;
inline constexpr Number kPipeSlotOffset = 220;       // a part made from pipe saves its results at its number + 220
inline constexpr Number kTubesSecondGeometrySlot = 211;  // the tubes' (component 38's) record of their second geometry
inline constexpr Number kLargeEndJunction = 183;     // the large-end junction ring of the three-part shell
inline constexpr Number kLargeShellRings = 183;      // the stiffening rings of the large shell (127)
inline constexpr Number kSmallEndJunction = 184;     // the small-end junction ring of the three-part shell
inline constexpr Number kShellRings = 184;           // the stiffening rings of the shell (1)
inline constexpr Number kOwnDiameterCylinder = 27;   // a cylinder that takes its inside diameter from its own column 6
inline constexpr Number kFirstNozzleNeck = 61;       // nozzle necks 61-70 and 151-160 (K_CYLNDR, K_EPCAL)
inline constexpr Number kLastNozzleNeck = 70;
inline constexpr Number kLastNozzleRow = 80;         // rows 61-80: nozzle necks and their cells
inline constexpr Number kFirstSecondNozzleNeck = 151;
inline constexpr Number kLastSecondNozzleNeck = 160;
inline constexpr Number kFirstAttachedHead = 71;     // parts 71-79: heads of the part named in their column 11
inline constexpr Number kLastAttachedHead = 79;
inline constexpr Number kFirstPipeWallPart = 91;     // parts 91-100 and 161-170: the parts a pipe-wall setting
inline constexpr Number kLastPipeWallPart = 100;     // (cells 28-30) applies to
inline constexpr Number kFirstSecondPipeWallPart = 161;
inline constexpr Number kLastSecondPipeWallPart = 170;
// Cells of CMPTAB that the shell cylinder, the external-pressure design and the cone junction
// read and write (a side's entry is the first plus i: 0 the shell side, 1 the tube side).
inline constexpr Number kShellDiv2Cell = 3;          // component 1's Division 2 switch and Fha
inline constexpr Number kLargeEndLengthCell = 7;     // three times the large-end length of the junction check
inline constexpr Number kJobOptionsCell = 8;         // clad credit code, code edition year
inline constexpr Number kDifferentialExternalCell = 9;   // the external pressure of the sides' difference
inline constexpr Number kDifferentialInternalCell = 10;  // the internal pressure of the sides' difference
inline constexpr Number kSideCladCreditCell = 10;    // the clad credit codes of the shell side and the tube side
inline constexpr Number kShellDiv2FactorCell = 26;   // component 1's Division 2 design factor
inline constexpr Number kSmallEndLimitCell = 26;     // the junction's small-end limit 1.4 sqrt(R tn)
inline constexpr Number kBonnetMinimumCell = 27;     // the entered thickness of a minimum-type bonnet
inline constexpr Number kPipeWallSettingFirst = 28;  // cells 28 and 29: the pipe-wall settings a nozzle falls back on
inline constexpr Number kPipeWallSettingSecond = 29;
inline constexpr Number kFullCircleExclusionCell = 29;   // its part type 2 keeps a full-circle shell off external
                                                         // pressure
inline constexpr Number kPipeWallSettingOwn = 30;    // the nozzle's own pipe-wall setting
inline constexpr Number kTubeExtraRuleCell = 37;     // 1: the tubes' extra allowance is a tenth of the wall
inline constexpr Number kTubesSecondGeometry = 40;   // cells 40-42: the tubes' second geometry and its results
inline constexpr Number kTubeLimitCell = 41;         // the limit temperature of the tubes
inline constexpr Number kShellSidePressureCell = 41; // the shell side's pressures of the report
inline constexpr Number kTubeSidePressureCell = 42;  // the tube side's pressures of the report
inline constexpr Number kTubeAllowanceCell = 43;     // the tubes' corrosion and extra allowance used
inline constexpr Number kShellEfficiencyCell = 50;   // the entered joint efficiency of component 1
inline constexpr Number kKettleConeCell = 120;       // the corrosion allowance of a cone on a kettle shell
inline constexpr Number kUg16MinimumCell = 128;      // the UG-16 minimums plus allowances the driver keeps
inline constexpr Number kShellSideCodes = 129;       // 129 + i: design-code-2 category, external switch, minimum
inline constexpr Number kTubeSideCodes = 130;        // the tube side's entry; also the entered efficiency of
                                                     // components 2 and 3 and the joint cylinder's allowance
inline constexpr Number kShellSideAllowances = 131;  // 131 + i: the further allowance
inline constexpr Number kShellSideSecondEfficiency = 185;  // 185 + i: the entered E2
// Offsets of a component's own further rows.
inline constexpr Number kNozzleSecondRowOffset = 10; // c + 10: a nozzle's further cells (neck, external lengths)
inline constexpr Number kRadiographyDesignationOffset = 39;  // c + 39, components 1-7: the radiography designation
inline constexpr Number kNozzleOptionOffset = 30;    // c + 30: a nozzle's option cells
inline constexpr Number kMadeFromPipeOffset = 43;    // c + 43: the made-from-pipe mark
inline constexpr Number kEfficiencyRowOffset = 100;  // c + 100, components 1-4: entered and used joint efficiency
inline constexpr Number kFormingStrainOffset = 107;  // c + 107, components 1-7: the forming strain

}  // namespace durno::Component
