// CMPTAB, the component master array: 31 columns of 200 reals indexed by component number.
//
// The only place where a word number of this record is written: engine code and tests name
// the word. A word that holds different things for different components or configurations
// has one name for each meaning, with the number repeated.
//
// Read as cmptab(component, column). A column is a 64-bit integer, as the table takes it.
// Most columns hold a value of each component; some elements carry job-level or per-side
// values instead (elements 123-125, 128-131 and the offsets c + 3, c + 10, c + 23, c + 39,
// c + 43 and c + 107 of component c), and those meanings have names of their own. Sides:
// the shell side serves components 1, 4, 7, 126 and 127, the tube side 2, 3, 5 and 6.
#pragma once

#include <cstdint>

namespace durno::Cmptab {

// Column 1.
inline constexpr std::int64_t kPartType = 1;                  // type code of each component (PartType of heads;
                                                              // 60 at component 1 a kettle shell)
inline constexpr std::int64_t kHostModeMark = 1;              // elements 134 (host mode 1) and 1 (host mode 2):
                                                              // 1.0 set by the job loading
inline constexpr std::int64_t kDefaultMeanMetalTemperature = 1;  // element 130, fixed tubesheets: the entered
                                                                 // mean metal temperature, else the larger of
                                                                 // the two sides' temperatures
inline constexpr std::int64_t kDc2JointCoefficient = 1;       // elements 39, 112, 200 (side 1) and 30, 108, 73
                                                              // (side 2): design-code-2 joint coefficient

// Column 2.
inline constexpr std::int64_t kMaterial = 2;                  // material number of each component
inline constexpr std::int64_t kTemaClassCode = 2;             // element 123: TEMA class code (9 also suppresses
                                                              // the second thickness mark of the report)
inline constexpr std::int64_t kDc2WeldCategory = 2;           // elements 32 (side 1) and 95 (side 2):
                                                              // design-code-2 weld category

// Column 3.
inline constexpr std::int64_t kOutsideDiameter = 3;           // outside diameter of each component

// Column 4.
inline constexpr std::int64_t kThickness = 4;                 // thickness of each component (tubes: the wall)
inline constexpr std::int64_t kUnitSystem = 4;                // element 124: the job's unit system (1 US customary)
inline constexpr std::int64_t kLayoutCode = 4;                // element 125: layout code of the job (5: the tube
                                                              // side takes the shell side's service data)

// Column 5.
inline constexpr std::int64_t kCount = 5;                     // a count: number of rings, of tubes (38)
inline constexpr std::int64_t kGasketRingClearance = 5;       // components 2 (flange side 1) and 3 (side 2): 1 adds
                                                              // 1/4 in + 1/8 in to the bolt circle that clears
                                                              // a centering-ring gasket
inline constexpr std::int64_t kNozzleLocation = 5;            // nozzles 61-70: the part the nozzle sits on
inline constexpr std::int64_t kSideDesignTemperature = 5;     // elements 124 (shell side) and 125 (tube side):
                                                              // the sides' design temperatures
inline constexpr std::int64_t kJointCylinderCorrosionAllowance = 5;  // element 130, fixed tubesheets: corrosion
                                                                    // allowance of the joint's outer cylinder

// Column 6.
inline constexpr std::int64_t kShellLength = 6;               // component 1: length of the shell
inline constexpr std::int64_t kTubePitch = 6;                 // component 38: tube pitch
inline constexpr std::int64_t kSideCorrosionAllowance = 6;    // elements 124 (shell side) and 130 (tube side);
                                                              // 129 and 130 the fixed-tubesheet allowances

// Column 7.
inline constexpr std::int64_t kTubeLength = 7;                // component 38: tube length
inline constexpr std::int64_t kNozzleOrientation = 7;         // nozzles 61-70: 360 for a nozzle that closes a
                                                              // cone's small end
inline constexpr std::int64_t kSideRadiographyCode = 7;       // elements 124 (shell side) and 125 (tube side; 130
                                                              // as the setup writes it): weld joint and
                                                              // radiography code 1-3

// Column 8.
inline constexpr std::int64_t kNozzleType = 8;                // nozzles: nozzle type code
inline constexpr std::int64_t kConeSmallEndInsideDiameter = 8;  // components 5 and 6: entered small-end inside
                                                                // diameter of a cone
inline constexpr std::int64_t kTubesheetGrooveDepth = 8;      // component 11: groove depth of the tubesheet

// Column 9.
inline constexpr std::int64_t kSideMetalTemperature = 9;      // elements 124 (shell) and 125 (tubes), fixed
                                                              // tubesheets: mean metal temperature

// Column 10.
inline constexpr std::int64_t kConeCorrosionAllowance = 10;   // element 126: corrosion allowance of the cone

// Column 11.
inline constexpr std::int64_t kParentPart = 11;               // nozzles 61-70 and parts 71-79: the part they
                                                              // belong to

// Column 12.
inline constexpr std::int64_t kRuleSetOption = 12;            // element 123: rule-set option word (1 unless a
                                                              // configuration sets it)

// Column 13.
inline constexpr std::int64_t kInsideDiameter = 13;           // components 1-4: inside diameter

// Column 14.
inline constexpr std::int64_t kShellTestDimension = 14;       // component 1: a further shell dimension; 0 sets
                                                              // the shell's radiography flag
inline constexpr std::int64_t kFloatingHeadFlangeThickness = 14;  // component 18: floating-head flange
                                                                  // thickness plus its allowance
inline constexpr std::int64_t kTubesheetConstruction = 14;    // element 126: TubesheetConstruction
inline constexpr std::int64_t kDc2SideCategory = 14;          // elements 129 (side 1) and 130 (side 2):
                                                              // design-code-2 weld category
inline constexpr std::int64_t kFlangeWeldLeg = 14;            // element 9: leg of the flange-to-shell weld

// Column 15.
inline constexpr std::int64_t kDc2SideCoefficient = 15;       // elements 129 (side 1) and 130 (side 2):
                                                              // design-code-2 joint coefficient

// Column 16.
inline constexpr std::int64_t kFormingStrain = 16;            // element c + 107, components 1-7: forming strain
                                                              // (elongation) in percent
inline constexpr std::int64_t kEnteredKnuckleRadius = 16;     // element n + 23, heads 5-7
inline constexpr std::int64_t kKettleConeAllowance = 16;      // element 120: corrosion allowance of a cone on a
                                                              // kettle shell
inline constexpr std::int64_t kPipeShellExtraAllowance = 16;  // element 43: extra allowance of the tubes that the
                                                              // pipe-shell summary prints
inline constexpr std::int64_t kFlangeWeldSizes = 16;          // elements 8, 9, 10: sizes a, b, c of the
                                                              // flange-to-shell weld
inline constexpr std::int64_t kEnteredRingThickness = 16;     // element 24: entered thickness of the loose ring
                                                              // flange (its rigidity is evaluated there)

// Column 17.
inline constexpr std::int64_t kNozzleInsideDiameter = 17;     // nozzles: inside diameter
inline constexpr std::int64_t kNozzleFormingStrain = 17;      // element c + 10, nozzles of product class 51
inline constexpr std::int64_t kEnteredCrownRadius = 17;       // element n + 23, heads 5-7
inline constexpr std::int64_t kTubeExtraThickness = 17;       // element 43: extra thickness of the tubes (38)
inline constexpr std::int64_t kSidePressureB = 17;            // elements 41 (shell side) and 42 (tube side):
                                                              // the report's SidePressureB
inline constexpr std::int64_t kFlangeWeldType = 17;           // element 114: weld type code of the flange-to-shell
                                                              // weld
inline constexpr std::int64_t kCoverAllowance = 17;           // heads 5 and 6 as bolted covers: allowance taken
                                                              // from the entered thickness

// Column 18.
inline constexpr std::int64_t kComponent3Thickness = 18;      // element 27: thickness of component 3 of part
                                                              // type 41-49
inline constexpr std::int64_t kPipeWallSetting = 18;          // elements 28-30: pipe-wall setting of the nozzle
                                                              // reinforcement
inline constexpr std::int64_t kLaneWidthBase = 18;            // element 44: pass-lane width less the tube
                                                              // diameter, as entered

// Column 19.
inline constexpr std::int64_t kMadeFromPipe = 19;             // element c + 43: 1 keeps the component's results
                                                              // apart and marks a head 5-7 made from pipe
inline constexpr std::int64_t kSidePressureA = 19;            // elements 41 (shell side) and 42 (tube side):
                                                              // the report's SidePressureA
inline constexpr std::int64_t kPartCrownRadius = 19;          // parts 71-79: crown radius less c
inline constexpr std::int64_t kWeldShellThickness = 19;       // element 1: thickness of the shell under the flange
                                                              // weld (used when positive)

// Column 20.
inline constexpr std::int64_t kUg16MinimumCylinder = 20;      // element 128: UG-16 minimum plus allowances of
                                                              // the last cylinder
inline constexpr std::int64_t kFlatHeadMultiplier = 20;       // element n + 3, heads 5-7: multiplier of the
                                                              // flat-head thickness
inline constexpr std::int64_t kTemaTubesheetThickness = 20;   // elements 11-14: tubesheet thicknesses of the
                                                              // TEMA calculation
inline constexpr std::int64_t kPartKnuckleRadius = 20;        // parts 71-79: knuckle radius less c
inline constexpr std::int64_t kWrcCurveFitSwitch = 20;        // element 130: 1 takes the WRC 107 cylinder
                                                              // coefficients from the fitted figures

// Column 21.
inline constexpr std::int64_t kPipeShellFirstRequired = 21;   // element 38: first required thickness of the
                                                              // pipe-shell summary
inline constexpr std::int64_t kWeldShellDeduction = 21;       // element 1: deducted from kWeldShellThickness

// Column 22.
inline constexpr std::int64_t kUg16MinimumHead = 22;          // element 128: UG-16 minimum plus allowances of
                                                              // the last head
inline constexpr std::int64_t kTemaMinimumThickness = 22;     // TEMA minimum thickness of the component
inline constexpr std::int64_t kNozzleJointEfficiency = 22;    // nozzles: entered joint efficiency
inline constexpr std::int64_t kRadiographyDesignation = 22;   // element c + 39, components 1-7
inline constexpr std::int64_t kPipeShellSecondRequired = 22;  // element 38: second required thickness of the
                                                              // pipe-shell summary

// Column 23.
inline constexpr std::int64_t kCladRatio = 23;                // element c + 23, components 1-4 and 127
inline constexpr std::int64_t kPipeHeadMark = 23;             // heads 5-7: 14 for a head of a pipe product
inline constexpr std::int64_t kDiameterBasis = 23;            // element n + 3, heads 5-7: diameter on which
                                                              // entered crown and knuckle percentages are taken
inline constexpr std::int64_t kPipeShellWall = 23;            // element 38: wall thickness of the pipe-shell
                                                              // summary
inline constexpr std::int64_t kCoverBoltLoadThickness = 23;   // element c + 113, heads 5-7 as bolted covers: the
                                                              // operating bolt-load part of the UG-34 thickness

// Column 24.
inline constexpr std::int64_t kFormingAllowance = 24;         // heads 5-7: forming allowance
inline constexpr std::int64_t kFinalThickness = 24;           // heads 5-7 under DesignCode 2, ellipsoidal:
                                                              // final thickness
inline constexpr std::int64_t kTubeSideCladCredit = 24;       // element 10: clad credit code of the tube side
inline constexpr std::int64_t kShellBandMaterial = 24;        // element 124: material of the shell band
inline constexpr std::int64_t kPipeShellMinimumWall = 24;     // element 38: minimum wall thickness of the
                                                              // pipe-shell summary
inline constexpr std::int64_t kCoverSeatingThickness = 24;    // element c + 113, heads 5-7 as bolted covers: the
                                                              // UG-34 thickness for gasket seating

// Column 25.
inline constexpr std::int64_t kCladMaterial = 25;             // clad material of the component
inline constexpr std::int64_t kCladCredit = 25;               // element 8: clad credit code
inline constexpr std::int64_t kCladSpecification = 25;        // element 9: clad plate specification (0 none)
inline constexpr std::int64_t kShellSideCladCredit = 25;      // element 10: clad credit code of the shell side
inline constexpr std::int64_t kNozzleCorrosionAllowance = 25; // elements 124 (shell side) and 125 (tube side)
inline constexpr std::int64_t kPipeHeadEfficiency = 25;       // element c + 43, heads 5-7 made from pipe: joint
                                                              // efficiency
inline constexpr std::int64_t kTubeBucklingFactor = 25;       // element 38: end factor k of the tube span

// Column 26.
inline constexpr std::int64_t kCladAllowableStress = 26;      // allowable stress of the clad material
inline constexpr std::int64_t kDesignedNeckThickness = 26;    // element c + 10, nozzles
inline constexpr std::int64_t kTubeBucklingLength = 26;       // element 38: k times the tube span

// Column 27.
inline constexpr std::int64_t kCladThickness = 27;            // clad thickness of the component
inline constexpr std::int64_t kTubeYieldStrength = 27;        // element 38: entered yield strength of the tubes

// Column 28.
inline constexpr std::int64_t kRequiredThickness = 28;        // required thickness of the component
inline constexpr std::int64_t kTubesheetNoteMark = 28;        // elements 13 and 14 (tubesheets 11 and 12): 1 when
                                                              // the design temperature passes the "T" note limit

// Column 29.
inline constexpr std::int64_t kSecondJointEfficiency = 29;    // components 1-4 and 127: entered E2
inline constexpr std::int64_t kFlatHeadFactor = 29;           // heads 5-7: factor Z of a non-circular flat head

// Column 30.
inline constexpr std::int64_t kEnteredYieldStrength = 30;     // components 1-4: entered yield strength
inline constexpr std::int64_t kMaterialLibrary = 30;          // element 8: the host's material-library switch
inline constexpr std::int64_t kFixedForKnuckle = 30;          // heads: the design thickness is fixed for the
                                                              // knuckle check

// Column 31.
inline constexpr std::int64_t kExternalThickness = 31;        // thickness for the external design pressure
inline constexpr std::int64_t kTubeSpan = 31;                 // element 38: unsupported tube span

// The shell expansion joint (bellows design of the fixed-tubesheet exchanger).
inline constexpr std::int64_t kBellowsPartType = 1;        // component 117: 94 reinforced, 96 toroidal after an
                                                           // escalation of the bellows type
inline constexpr std::int64_t kBellowsMaterial = 2;        // component 117: bellows material
inline constexpr std::int64_t kBellowsOutsideDiameter = 3; // component 117: bellows outside diameter (the design
                                                           // leaves shell OD + 2w)
inline constexpr std::int64_t kBellowsThickness = 4;       // component 117: n t of the design; component 1: shell
                                                           // thickness taken as toroidal collar thickness
inline constexpr std::int64_t kBellowsPlyThickness = 8;    // component 117: entered ply thickness (fixes the design)
inline constexpr std::int64_t kBellowsRequiredCycles = 8;  // component 118: required number of cycles
inline constexpr std::int64_t kBellowsEnteredLength = 9;   // component 117: entered overall convolution length
inline constexpr std::int64_t kBellowsLength = 13;         // component 117: overall convolution length designed
inline constexpr std::int64_t kBellowsResults = 14;        // components 118-121: Nalw, w, q, N of the design
inline constexpr std::int64_t kJointTypeCode = 15;         // component 116: joint type after an escalation
inline constexpr std::int64_t kBellowsTorusRadius = 16;    // component 118: torus radius r of the design
inline constexpr std::int64_t kBellowsInsideRadius = 27;   // component 117: convolution inside radius ri
inline constexpr std::int64_t kBellowsPlyThicknessOut = 28;  // component 117: ply thickness t of the design

// The input consistency checks of an exchanger job (K_NOZORI).
inline constexpr std::int64_t kJunctionCheckDimension = 7;  // components 183 and 184 (ZDIMB): positive asks
                                                            // the three-part shell note
inline constexpr std::int64_t kThreePartShellMark = 4;      // element 125 (ZTKS): 1 with a component 1 of type
                                                            // 60 marks a three-part shell
inline constexpr std::int64_t kBellowsCheckOption = 12;     // element 123 (ZDIMG): whole part 3 skips the
                                                            // bellows acceptance checks

// The thick expansion joint (component 117).
inline constexpr std::int64_t kThickJointChartAOffChart = 19;  // component 117: 1.0 when the last lookup of the
                                                               // flanged-and-flued chart lay off the chart
inline constexpr std::int64_t kThickJointChartBOffChart = 20;  // component 117: the same for the second chart
// The thick expansion-joint design (components 113-130 as the design reads and leaves them).
inline constexpr std::int64_t kThickJointCorrodedFactor = 16;   // component 117: spring-rate factor of the
                                                                // corroded joint (case index 4)
inline constexpr std::int64_t kThickJointAsBuiltFactor = 17;    // component 117: spring-rate factor of the joint
                                                                // as built (case index 2)
inline constexpr std::int64_t kThickJointDiameterLimit = 18;    // component 117: the entered joint outside
                                                                // diameter, kept by the caller as the limit
inline constexpr std::int64_t kThickJointStressFactorFirst = 21;  // component 117, columns 21-26: stress
                                                                  // factors f21-f26 of the allowables
// The thick expansion-joint report: the allowable-stress factors of the cylinder stresses.
inline constexpr std::int64_t kThickJointCase2Factor = 24;       // component 117: factor of load case 2
inline constexpr std::int64_t kThickJointCase34Factor = 25;      // component 117: of load cases 3 and 4
inline constexpr std::int64_t kThickJointCase1567Factor = 26;    // component 117: of load cases 1, 5, 6, 7
inline constexpr std::int64_t kThickJointThickness = 29;        // component 117: joint thickness t as built
inline constexpr std::int64_t kThickJointOuterThickness = 30;   // component 117: outer-cylinder thickness tc
inline constexpr std::int64_t kThickJointKnuckleRadius = 16;    // components 115 (inner) and 116 (outer)
inline constexpr std::int64_t kThickJointStraightLength = 17;   // components 115 (inner) and 116 (outer)
inline constexpr std::int64_t kThickJointCaseThreeRule = 16;    // element 119: 2 keeps the base allowable for
                                                                // load case 3 (tube-side pressure alone)
inline constexpr std::int64_t kThickJointCorrodedThickness = 18;       // element 130: t - C
inline constexpr std::int64_t kThickJointCorrodedOuterThickness = 19;  // element 130: tc - D
inline constexpr std::int64_t kThickJointLength = 9;            // element 120: overall length of the joint
inline constexpr std::int64_t kThickJointModeWord = 12;         // element 123: 4 runs the joint without outer
                                                                // cylinder

// Cells of the Appendix 2 flange design core and its rigidity routines (flange components c,
// 17-23 of the body flange joints, 24-25 and 81-90 of other flanges).
inline constexpr std::int64_t kAlternativeSpacingRule = 17;   // element 26: 1 when the bolt spacing limit
                                                              // 2 dB + t was used
inline constexpr std::int64_t kFlangeMinimumG0 = 22;          // element c: least hub thickness g0
inline constexpr std::int64_t kFlangeEnteredG0 = 23;          // element c: g0 with allowance (g0 = value - CA)
inline constexpr std::int64_t kFlaggedPosition = 24;          // element c + 7: positive flags the position
inline constexpr std::int64_t kRigidityJOperating = 24;       // element c: J of the operating moment
inline constexpr std::int64_t kRigidityPressure = 25;         // element c: the smaller, c + 14 the larger
                                                              // rigidity pressure
inline constexpr std::int64_t kG0Raised = 26;                 // element c: 1 when g0 was raised to column 22
inline constexpr std::int64_t kLooseMethodMark = 27;          // element c: the loose-method mark
inline constexpr std::int64_t kLooseWouldPass = 28;           // element c: 1 with message 745
inline constexpr std::int64_t kFlangeFailureMark = 29;        // element c + 14: 1 when the thickness fails
// Fixed tubesheets by the TEMA rules.
inline constexpr std::int64_t kTemaMethodWord = 14;              // element 123: 1 takes the place of the method
                                                                 // option and, with the class word 4, quiets the
                                                                 // with-joint messages
inline constexpr std::int64_t kTemaExtensionThickness = 16;      // elements 11, 12: flanged-extension thickness
inline constexpr std::int64_t kTemaSavedMinimum = 17;            // elements 11, 12: minimum tubesheet thickness
inline constexpr std::int64_t kTemaTubeLoadLimit = 18;           // element 38: entered joint load limit per tube
inline constexpr std::int64_t kTemaTubeJointKind = 9;            // element 38: joint kind (4, 5 check the limit)
inline constexpr std::int64_t kTemaTubesheetMark = 19;           // elements 11, 12: cleared by the TEMA save
inline constexpr std::int64_t kShellCompressiveAllowable = 20;   // elements 2 (uncorroded), 3 (corroded): allowable
                                                                 // shell longitudinal compressive stress
inline constexpr std::int64_t kTemaBendingThickness = 24;        // elements 11, 12: largest bending thickness
inline constexpr std::int64_t kTemaShearThickness = 25;          // elements 11, 12: largest shear thickness
inline constexpr std::int64_t kTemaLargestDiameter = 27;         // elements 11, 12: largest G of the record
inline constexpr std::int64_t kTemaMemberLargestDiameter = 12;   // elements 13, 14: largest G of a member's
                                                                 // record (two-member construction)
inline constexpr std::int64_t kEnlargedCylinderLength = 12;      // element 127: length of the enlarged cylinder
// Tube-to-tubesheet joints.
inline constexpr std::int64_t kJointDefaultTemperature = 1;      // element 129: the joint temperature when 130
                                                                 // gives none
inline constexpr std::int64_t kRearFaceCorrosionAllowance = 7;   // element 129: corrosion allowance at the face
                                                                 // of the rear tubesheet (6 the front's)
inline constexpr std::int64_t kJointWeldDimension = 27;          // element 39: a joint dimension; above 0 and
                                                                 // below the tube wall it keeps the welded-only
                                                                 // joint's load of the later load cases single
inline constexpr std::int64_t kExpansionAllowanceCode = 30;      // elements 15 (front), 16 (rear): 2 leaves the
                                                                 // face corrosion out of the expanded length
// The external-pressure design.
inline constexpr std::int64_t kEnteredRingCount = 10;           // elements 184 and 183: entered ring count
inline constexpr std::int64_t kRingSpacingSet = 24;             // element 1: above 0 keeps the entered rings
// The shell cylinder that other subsystems have designed: the side entries (side i = 0 shell,
// 1 tubes) and the component entries it reads and writes.
inline constexpr std::int64_t kSideExternalTemperature = 22;    // element 124 + i: external-pressure temperature
inline constexpr std::int64_t kSideAmbientTemperature = 14;     // element 124 + i
inline constexpr std::int64_t kSideMinimumThickness = 8;        // element 129 + i (layout code 5)
inline constexpr std::int64_t kSideExternalSwitch = 2;          // element 129 + i: non-zero designs for external pressure
inline constexpr std::int64_t kSideExtraAllowance = 9;          // element 131 + i
inline constexpr std::int64_t kSideSecondEfficiency = 10;       // element 185 + i: E2
inline constexpr std::int64_t kDesignCodeCopy = 12;             // element 123: the design code the cylinder keeps
inline constexpr std::int64_t kComponentLength = 12;            // a shell's length between supports (ZDIMG)
inline constexpr std::int64_t kShellBandLength = 8;             // component 1: shell band next to the tubesheet
inline constexpr std::int64_t kEnteredBandLength = 23;          // element 1: entered band length
inline constexpr std::int64_t kShellEnteredEfficiency = 14;     // element 50: entered joint efficiency of component 1
inline constexpr std::int64_t kSideEnteredEfficiency = 15;      // element 130: entered efficiency of components 2, 3
inline constexpr std::int64_t kEnteredEfficiency = 11;          // element c + 100, components 1-4
inline constexpr std::int64_t kEfficiencyUsed = 16;             // element c + 100, components 1-4
inline constexpr std::int64_t kLargeShellEfficiency = 11;       // element 127: entered joint efficiency (ZDIMF)
inline constexpr std::int64_t kLargeShellEfficiencyUsed = 21;   // element 127
inline constexpr std::int64_t kCorrosionUsed = 17;              // components 1-4: corrosion allowance used
inline constexpr std::int64_t kTubeCorrosionUsed = 16;          // element 43: component 38's corrosion allowance
inline constexpr std::int64_t kTubeExtraAllowance = 17;         // element 43: component 38's extra allowance
inline constexpr std::int64_t kTubeLimitTemperature = 16;       // element 41: limit temperature of the tubes
inline constexpr std::int64_t kDifferentialInternal = 18;       // element 10: internal pressure of the difference
inline constexpr std::int64_t kDifferentialExternal = 18;       // element 9: external pressure of the difference
inline constexpr std::int64_t kTubeRequiredThickness = 21;      // element 38: thickness required inside
inline constexpr std::int64_t kTubeExternalThickness = 22;      // element 38: external-pressure thickness
inline constexpr std::int64_t kShellBandCopy = 6;               // component 1: band length copy (ZDIMA)
inline constexpr std::int64_t kFullCircleMark = 8;              // element 125: 1 lets a full-circle shell take
                                                                // the external design
inline constexpr std::int64_t kShellArcAngle = 7;               // a shell's arc in degrees (360 a full circle)
inline constexpr std::int64_t kJointCylinderLength = 9;         // components 115-117: length between supports
inline constexpr std::int64_t kJointRadiographyCode = 13;       // element 116: the joint shell's radiography code
inline constexpr std::int64_t kTubeExtraRule = 13;              // element 37: 1 takes a tenth of the wall as extra
// The stiffening-ring components (184, the rings of component 1; 183, those of component 127).
inline constexpr std::int64_t kRingOutsideDiameter = 3;         // shell outside diameter + 2 bar heights
inline constexpr std::int64_t kRingBarWidth = 4;                // bar width b
inline constexpr std::int64_t kRingCount = 5;                   // number of rings
inline constexpr std::int64_t kRingBarHeight = 6;               // bar height h
inline constexpr std::int64_t kRingMaterialFallback = 9;        // a ring material when ZMAT is 0 (above 100)
inline constexpr std::int64_t kRingShellDiameter = 13;          // the shell outside diameter the rings sit on
inline constexpr std::int64_t kRingUnsupportedLength = 16;      // the external-pressure design length used
inline constexpr std::int64_t kRingLongestLength = 18;          // the longest unstiffened length
inline constexpr std::int64_t kLargeShellInsideDiameter = 10;   // element 127: inside diameter (ZDIME)
inline constexpr std::int64_t kSecondTubeOutsideDiameter = 20; // element 40: outside diameter of the tubes' second
                                                                // geometry (ZTYP of 38 at least 2)
inline constexpr std::int64_t kSecondTubeWall = 21;             // element 40: wall of the tubes' second geometry
inline constexpr std::int64_t kTubeExternalResults = 23;        // elements 40-42: the tubes' governing external
                                                                // pressure, thickness and length
inline constexpr std::int64_t kNozzleNeckThickness = 19;       // nozzles: a neck thickness to design on (above 0)
inline constexpr std::int64_t kNozzleCorrosionUsed = 26;       // nozzles: corrosion allowance the design used
inline constexpr std::int64_t kNozzleKeepsE2 = 26;             // element c + 30, nozzles: 1 keeps the design's E2
inline constexpr std::int64_t kNozzleLengthFirst = 24;         // element c + 10, nozzles: external-pressure lengths,
inline constexpr std::int64_t kNozzleLengthSecond = 14;        // taken in this order, the last above 0 winning
inline constexpr std::int64_t kNozzleLengthThird = 25;
inline constexpr std::int64_t kPart27InsideDiameter = 6;        // component 27: inside diameter (ZDIMA)
inline constexpr std::int64_t kDesignedCorrodedDiameter = 15;   // components 61-80 and 151-160: corroded inside
                                                                // diameter of the designed cylinder (ZDIMJ)
inline constexpr std::int64_t kLargeShellNetExternalThickness = 22;  // element 127: external-pressure thickness
                                                                     // less the allowances
inline constexpr std::int64_t kConeSmallEndThickness = 23;      // element 126: first passing total thickness
inline constexpr std::int64_t kConeSmallEndAllowable = 24;      // element 126: its small-end allowable
inline constexpr std::int64_t kConeSmallEndThicknessOther = 28; // element component + 3: the same, other cones
inline constexpr std::int64_t kConeSmallEndAllowableOther = 29;
inline constexpr std::int64_t kDivisionOneShell = 20;          // element 3: above 0 keeps component 1 off the
                                                                // Division 2 hand-off
inline constexpr std::int64_t kCodeEditionYear = 30;            // element 8: code edition year
// The flange report: entries it reads beside the flange design's.
inline constexpr std::int64_t kGasketLengthSource = 8;          // element 124: 2 prints the second flange's two
                                                                // gasket lengths (view words 381, 382)
inline constexpr std::int64_t kEnteredGasketY = 30;             // element 48: entered gasket seating stress y
inline constexpr std::int64_t kEnteredGasketM = 18;             // element 48: entered gasket factor m
inline constexpr std::int64_t kStubEndAllowable = 17;           // elements 91, 92 (flange number + 90): allowable
                                                                // stress of the lap-joint stub end

// The inside floating head (K_SIFHF): the cells it reads and writes.
inline constexpr std::int64_t kFhFlangeInsideAllowance = 11;   // element 18: the flange's inside allowance
inline constexpr std::int64_t kFhReportReactionDiameter = 13;  // element 27: G printed in place of the design's
inline constexpr std::int64_t kFhHostModeWord = 12;            // element 123: host mode (below 2 takes item 1616)
inline constexpr std::int64_t kFhBoltYield = 17;               // element 102: bolt yield Sy_b
inline constexpr std::int64_t kFhDesignBoltLoad = 18;          // element 18: flange design bolt load W
inline constexpr std::int64_t kFhRingThickness = 19;           // element 25: backing-ring thickness
inline constexpr std::int64_t kFhDishOffset = 20;              // element 25: dish offset of the cover
inline constexpr std::int64_t kFhBoltYieldLimit = 21;          // element 102: p_b Sy_b
inline constexpr std::int64_t kFhRingType = 5;                 // element 25: split-ring type
inline constexpr std::int64_t kFhRingEnteredThickness = 4;     // element 25: ring thickness
// The split backing ring and its rigidity (FHRING, FHRIGJ).
inline constexpr std::int64_t kFhRingUserThickness = 16;       // element 25: a user-based ring thickness
inline constexpr std::int64_t kFhShearTemperature = 1;         // element 129: temperature of the shear check
// The backing ring as the flange report reads it (element 25).
inline constexpr std::int64_t kFhRingKindCode = 1;             // element 25: ring kind (2 adds column 13)
inline constexpr std::int64_t kFhRingAddedThickness = 13;      // element 25: thickness added for ring kind 2
// The tube-bundle layout defaults (STEM).
inline constexpr std::int64_t kBundleSpanRule = 1;             // element 39: 4 halves the span, 5 divides it
inline constexpr std::int64_t kBundleBaffleThickness = 26;     // element 39: baffle thickness, longest span

// The cone-to-cylinder junctions (components 183, large end, and 184, small end; the cone is
// 126, the cylinders 127 and 1). The ring entries of a junction are those of the ring
// components above.
inline constexpr std::int64_t kJunctionRingType = 1;            // element 183/184: ring type code (ZTYP)
inline constexpr std::int64_t kJunctionRingArea = 12;           // element 183/184: ring area b h (ZDIMG)
inline constexpr std::int64_t kJunctionCorrosion = 19;          // element 183/184: the cylinder's corrosion
                                                                // allowance of the external check
inline constexpr std::int64_t kJunctionCylinderLength = 9;      // elements 127 and 1: cylinder length held
                                                                // against the junction's decay length (ZDIMD)
inline constexpr std::int64_t kJunctionSmallEndLimit = 21;      // element 26: 1.4 sqrt(R tn) rounded up
inline constexpr std::int64_t kJunctionInertiaCheck = 24;       // element 183: the InertiaCheckCode (item 203 = 6)
inline constexpr std::int64_t kConeAxialLength = 6;             // element 126: the cone's axial length (ZDIMA)
inline constexpr std::int64_t kJunctionLargeLengthBase = 7;     // element 7: three times the large-end length
                                                                // of the external check (ZDIMB)

// The Division 2 buckling design of paragraph 4.4: the cone's entries it reads (element 126)
// and the cells it writes.
inline constexpr std::int64_t kConeSmallEndOutside = 8;        // element 126: small-end outside diameter (ZDIMC)
inline constexpr std::int64_t kConeSmallEndInside = 9;         // element 126: small-end inside diameter (ZDIMD)
inline constexpr std::int64_t kConeHalfApexAngle = 12;         // element 126: half-apex angle, degrees (ZDIMG)
inline constexpr std::int64_t kConeLargeEndInside = 13;        // element 126: large-end inside diameter (ZDIMH)
inline constexpr std::int64_t kDiv2DesignFactor = 20;          // element 26: FS of component 1
inline constexpr std::int64_t kDiv2ShellFha = 20;              // element 3: Fha of component 1; elements 28-30: heads 5-7
inline constexpr std::int64_t kDiv2CylinderFha = 21;           // elements 28-30: Fha of cylinders 2-4
// The flange rigidity report.
inline constexpr std::int64_t kRigidityExceeded = 16;           // element 26: 1 when a rigidity index above 1
                                                                // was accepted by the rigidity option
// Nozzle reinforcement: the entries of a nozzle at its component number c plus a shift.
inline constexpr std::int64_t kNozzleKindCode = 5;             // element c: 1 or 9 flat-plate diameter source
inline constexpr std::int64_t kNozzleParallelLimit = 14;       // element c: limit parallel to the wall (ZDIMI)
inline constexpr std::int64_t kNozzleStatusWords = 18;         // elements 28-30: attachment status words
inline constexpr std::int64_t kNozzleDiv2Selection = 23;       // element c - 10 (and column 22): 1 selects the
                                                               // Division 2 method
inline constexpr std::int64_t kNozzleDiv2SelectionAlt = 22;
inline constexpr std::int64_t kNozzleHubTaper = 22;            // element c + 10: sketch (g) hub taper length
inline constexpr std::int64_t kNozzleHubHeight = 23;           // element c + 10: sketch (g) counted hub height
inline constexpr std::int64_t kNozzleNormalLimit = 27;         // element c: replaces the first normal limit
inline constexpr std::int64_t kNozzlePadFactor = 27;           // element c + 30: pad factor (default 1)
inline constexpr std::int64_t kNozzleHubThinWall = 30;         // element c: sketch (g) thin wall
inline constexpr std::int64_t kNozzleHubLength = 31;           // element c: sketch (g) thick-hub length
inline constexpr std::int64_t kNozzleShiftPlus10 = 10;
inline constexpr std::int64_t kNozzleShiftPlus30 = 30;
inline constexpr std::int64_t kNozzleShiftMinus10 = -10;
inline constexpr std::int64_t kNozzleStatusElement = 30;       // column 18: the status copy
// Nozzle weld entries and the marks of the adequacy decision.
inline constexpr std::int64_t kNozzleOuterLeg = 10;            // element c + 30 (c + 10 for 151-160): entered
                                                               // outer nozzle weld leg (ZDIME)
inline constexpr std::int64_t kNozzleOuterPadLeg151 = 11;      // element c + 10, nozzles 151-160: outer pad leg
inline constexpr std::int64_t kNozzleLegOverride = 16;         // element c + 30: outer leg and nozzle-to-pad leg
inline constexpr std::int64_t kNozzlePadLegEntered = 17;       // element c + 30: entered outer pad weld leg
inline constexpr std::int64_t kNozzleSkipPadDesign = 19;       // element c: with status 2, no pad design
inline constexpr std::int64_t kNozzleAdequateMark = 20;        // element c: 1 adequate with status 2;
                                                               // element c + 30: 1 not a large opening
inline constexpr std::int64_t kNozzleCheckOnly = 21;           // element c: CheckOnlyFlag
inline constexpr std::int64_t kNozzleShiftPlus30Small = 10;    // the weld-entry shift of nozzles 151-160
inline constexpr std::int64_t kNozzleSmallFirst = 151;
inline constexpr std::int64_t kNozzleSmallLast = 160;
// Nozzle close-out entries.
inline constexpr std::int64_t kNozzleScheduleWall = 19;        // element c: the wall of the neck schedule step
inline constexpr std::int64_t kNozzleLimitParallelUsed = 28;   // element c: X, the limit parallel to the wall used
inline constexpr std::int64_t kNozzleParentHeadInside = 23;    // element parent + 2 (parents 5, 6): head inside diameter
// Nozzle Division 2 check and design iterations.
inline constexpr std::int64_t kNozzleOuterProjection = 12;     // element c: outside projection Lpr1 (ZDIMG)
inline constexpr std::int64_t kNozzleAxisPosition = 13;        // element c: ZDIMH; less half the ZOD of component 1
                                                               // it gives Lpr1
inline constexpr std::int64_t kNozzleWallChanged = 20;         // element c: 1 after a Division 2 wall raise
inline constexpr std::int64_t kNozzleSecondAllowable = 20;     // element 3, or parent + 23 (parents 5-7): the
                                                               // allowable of the second-pressure check
inline constexpr std::int64_t kNozzleSecondAllowableAlt = 21;  // element parent + 26 (parents 2-4), when above 0
inline constexpr std::int64_t kNozzleSecondAllowableElement = 3;

// The tube layout of the unsupported-span routine (tube buckling of fixed tubesheets).
inline constexpr std::int64_t kSpanFrontAddition = 12;         // element 37: added to h at the front tubesheet
inline constexpr std::int64_t kSpanRearAddition = 14;          // element 37: added to h at the rear tubesheet
inline constexpr std::int64_t kSupportCountSource = 1;         // element 39: 5 takes the support counts from the input
inline constexpr std::int64_t kRearSupportThickness = 4;       // element 39: thickness of the rear support plate
inline constexpr std::int64_t kFrontEndSpacing = 9;            // element 39: front end spacing S1 as laid out
inline constexpr std::int64_t kRearEndSpacing = 11;            // element 39: rear end spacing S2 as laid out
inline constexpr std::int64_t kFourthSupportCount = 20;        // elements 39 (entered) and 44 (as laid out)
inline constexpr std::int64_t kRearSupportCode = 21;           // element 39: 1 or above 2 place a rear support at P
inline constexpr std::int64_t kBendSupportCount = 22;          // element 39: supports in the U-bend
inline constexpr std::int64_t kEnteredEndSpacingA = 23;        // element 39: entered end spacing A
inline constexpr std::int64_t kEnteredEndSpacingB = 25;        // element 39: entered end spacing B
inline constexpr std::int64_t kMiddleSpanLength = 29;          // element 39: length between the outermost supports
inline constexpr std::int64_t kGivenFreeTubeLength = 30;       // element 39: free tube length between the tubesheets
inline constexpr std::int64_t kRearSpan = 31;                  // element 39: rear span as laid out
inline constexpr std::int64_t kTubeBendRadius = 28;            // element 38: bend radius (no rear tubesheet)
inline constexpr std::int64_t kEndSpanAddition = 28;           // element 40: added to both end spans
inline constexpr std::int64_t kSupportSpan = 30;               // element 40: span between two supports
inline constexpr std::int64_t kEndLength = 28;                 // elements 41 (front) and 42 (rear): end length
inline constexpr std::int64_t kStartingEndLength = 29;         // elements 41 (front) and 42 (rear): starting end length
inline constexpr std::int64_t kRearSupportPosition = 31;       // element 41: position P of the rear support
inline constexpr std::int64_t kFirstSupportFromFace = 31;      // element 42: h less the groove depth plus S1
inline constexpr std::int64_t kThirdSupportCount = 27;         // element 44: third support count as laid out
inline constexpr std::int64_t kFrontSupportCount = 28;         // element 44: front end supports as laid out
inline constexpr std::int64_t kRearSupportCount = 29;          // element 44: rear end supports as laid out
inline constexpr std::int64_t kEndSpacingSwap = 16;            // element 74: 1 puts spacing A at the front
inline constexpr std::int64_t kTubePatternCode = 8;            // element 38: tube layout pattern (above 2 square)
inline constexpr std::int64_t kTubesheetDesignTemperatureCopy = 12;  // element 38: tubesheet design temperature
inline constexpr std::int64_t kTubesheetMetalTemperature = 1;  // element 130: tubesheet metal temperature of the
                                                               // fin estimate (or the entered one)
// The UHX-13 tubesheet analysis.
inline constexpr std::int64_t kUhxTubeDesignTemperature = 5;     // elements 124 and 125: the two sides' design temperatures
inline constexpr std::int64_t kUhxDeltaP = 6;                    // element 10: design differential pressure
inline constexpr std::int64_t kUhxPressureUnitRule = 12;         // element 123: 3 keeps the pressure factor 1
inline constexpr std::int64_t kUhxLimitReached = 16;             // element 46: 1 when the thickness limit ended the analysis
inline constexpr std::int64_t kUhxThicknessAdopted = 17;         // element 46: 1 when a thickness was adopted at the limit
inline constexpr std::int64_t kUhxBracketingMode = 17;           // element 128: 2 asks for the gamma bracketing
inline constexpr std::int64_t kUhxJointValueAsBuilt = 17;        // element 118: joint value of the external runs, as built
inline constexpr std::int64_t kUhxJointValueCorroded = 18;       // element 118: the same, corroded
inline constexpr std::int64_t kUhxPassInUse = 30;                // elements 15 (tubesheet 11) and 16 (12): the pass
inline constexpr std::int64_t kUhxBracketingValues = 31;         // elements 11 and 12: the bracketing needs them above 0
inline constexpr std::int64_t kUhxExtraPressure = 31;            // elements 128 (P1) and 129 (P2)
inline constexpr std::int64_t kUhxThickJointPart = 1;            // elements 115 and 116: 96 a type-96 joint part
inline constexpr std::int64_t kUhxThickJointPresent = 2;         // elements 115 and 116: above 0 when the part exists
inline constexpr std::int64_t kUhxShellElementSelector = 4;      // element 125: 1 (with part type 60 at component 1)
                                                                 // selects the three-part shell element

// The UHX-13 material values and the geometry preparation of the analysis.
inline constexpr std::int64_t kUhxPartAllowable = 21;            // elements 15 (tubesheet 11) and 16 (12): S at T
inline constexpr std::int64_t kUhxPartAllowableTemperature = 22; // elements 15 and 16: T of that allowable
inline constexpr std::int64_t kUhxAllowableRatio = 31;           // elements 9 (tubesheet 11) and 10 (12):
                                                                 // min(S of the part material / S, 1)
inline constexpr std::int64_t kUhxSheetAllowanceFront = 6;       // elements 130 (tube side), 129 (shell side):
                                                                 // tubesheet corrosion allowance of tubesheet 11
inline constexpr std::int64_t kUhxSheetAllowanceRear = 7;        // the same of tubesheet 12
inline constexpr std::int64_t kUhxSheetAllowanceEntered = 3;     // elements 130 and 129: positive replaces them
inline constexpr std::int64_t kUhxLaneBase = 18;                 // element 44: lane width less dt (positive: given)
inline constexpr std::int64_t kUhxBandOuterThickness = 30;       // elements 11 and 12: band thickness with allowance
inline constexpr std::int64_t kUhxShellAllowanceForBand = 21;    // element 1: subtracted from it
inline constexpr std::int64_t kUhxBandMaterial = 24;             // element 124: the shell band's material
inline constexpr std::int64_t kUhxBandLength = 31;               // element 124: the entered band length
inline constexpr std::int64_t kUhxGasketPresent = 2;             // elements 21 (tubesheet 11) and 22 (12): positive
                                                                 // takes Gs of configuration d
inline constexpr std::int64_t kUhxShellGasketDiameter = 9;       // element 35: Gs
inline constexpr std::int64_t kUhxEnteredChannelThickness = 19;  // elements 2 (tubesheet 11) and 3 (12)
inline constexpr std::int64_t kUhxLaneWidth = 15;                // element 38: entered untubed lane width UL
// The nozzle report: the cells it reads at the nozzle's component number c.
inline constexpr std::int64_t kNozzleReportSkipMark = 29;      // element c: 1 (with input item 238 = 2) skips the
                                                               // Division 1 pages
inline constexpr std::int64_t kNozzleReportCell16 = 16;        // element c - 10, nozzles 61-70: the four values of
inline constexpr std::int64_t kNozzleReportCell17 = 17;        // the nozzle's table page (K_AC0119)
inline constexpr std::int64_t kNozzleReportCell18 = 18;
inline constexpr std::int64_t kNozzleReportCell19 = 19;
inline constexpr std::int64_t kNozzleAttachmentCodeCell = 19;  // element c + 30 (c + 10 for 151-160): AttachmentCode

// The UHX-13 effective pressure, tubesheet bending and shear and the tube stresses.
inline constexpr std::int64_t kUhxCladdingThickness = 4;         // elements 15 (tubesheet 11) and 16 (12): tube-side
                                                                 // cladding thickness
inline constexpr std::int64_t kUhxShearDiameter = 11;            // element 38: the alternative shear diameter
inline constexpr std::int64_t kUhxSpecialJointRule = 16;         // element 119: 2 (with a joint part 91 at
                                                                 // element 117) takes the joint's own Pe
inline constexpr std::int64_t kUhxRadialPointsEcho = 21;         // element 130: points of the radial search
// The UHX-13 case constants and rigidities of each loading case.
inline constexpr std::int64_t kUhxConeChannelPart = 25;          // value of column 1 at elements 2 and 3: a cone
inline constexpr std::int64_t kUhxHemisphericalChannelPart = 33;  // value of column 1 at elements 2 and 3: a hemisphere
inline constexpr std::int64_t kUhxChannelConeHalfAngle = 12;     // elements 5 (tubesheet 11) and 6 (12): degrees
inline constexpr std::int64_t kUhxConeDiameter = 21;             // elements 118 (tubesheet 11) and 119 (12): Dk less
                                                                 // twice the cone allowance
inline constexpr std::int64_t kUhxConeThickness = 25;            // elements 118 and 119: cone thickness
inline constexpr std::int64_t kUhxConeAllowance = 26;            // elements 118 and 119: cone corrosion allowance
inline constexpr std::int64_t kUhxJointRateNew = 10;             // element 117: joint spring rate, new (pass 2)
inline constexpr std::int64_t kUhxJointRateCorroded = 11;        // element 117: joint spring rate, corroded (pass 1)
inline constexpr std::int64_t kUhxSecondGasketDiameter = 18;     // elements 24 (tubesheet 11) and 25 (12): G1
inline constexpr std::int64_t kUhxLargestGamma = 24;             // element 125: gamma of largest size, cases 5-13
inline constexpr std::int64_t kUhxBracketGammaFront = 27;        // elements 128 (pass 1) and 129 (pass 2): gamma of
                                                                 // tubesheet 11 once the bracketing is done
inline constexpr std::int64_t kUhxBracketGammaRear = 28;         // the same of tubesheet 12
inline constexpr std::int64_t kUhxLowerDesignPressure = 2;       // elements 129 (shell side) and 130 (tube side):
                                                                 // the lower design pressure, printed negated

// The UHX-13 shell and channel stresses, the three-part shell element and its junction rings.
inline constexpr std::int64_t kUhxShellAllowableFactor = 16;     // element 101: e, the factor of the shell
                                                                 // allowable away from the band (1 when not above 0)
inline constexpr std::int64_t kUhxShellCompressiveAllowable = 20;  // elements 3 (pass 1) and 2 (pass 2)
inline constexpr std::int64_t kUhxJointConvolutions = 14;        // element 117: number of joint elements n
inline constexpr std::int64_t kUhxElementAllowance = 16;         // element 120: allowance of the element parts
inline constexpr std::int64_t kUhxElementLength = 6;             // elements 126, 127 and 1: part length
inline constexpr std::int64_t kUhxElementConeAngle = 9;          // element 130: cone half-angle, degrees
inline constexpr std::int64_t kUhxJunctionAreaNeeded = 7;        // elements 183 and 184: area still needed
inline constexpr std::int64_t kUhxJunctionAngleLimit = 8;        // elements 183 and 184: the angle limit Delta
// The UHX-13 closing stage: governing case, saved records, per-sweep summaries, sizing, gamma
// bracketing and pass decision.
inline constexpr std::int64_t kUhxControllingThickness = 30;     // elements 13 (tubesheet 11) and 14 (12)
inline constexpr std::int64_t kUhxSavedPass = 31;                // elements 15 and 16: 1.0 slot 15/16, 2.0 slot 120/121
inline constexpr std::int64_t kUhxRequiredPass1 = 18;            // elements 15 and 16: controlling thickness of pass 1
inline constexpr std::int64_t kUhxRequiredPass2 = 19;            // elements 15 and 16: the same of pass 2
inline constexpr std::int64_t kUhxPass2Chosen = 20;              // elements 15 and 16: 1.0 when pass 2 governs
inline constexpr std::int64_t kUhxBandThicknessUsed = 19;        // element 1: shell-band thickness (0: no band)
inline constexpr std::int64_t kUhxBandOutsideDiameter = 20;      // element 1: inside diameter + 2 band thickness
inline constexpr std::int64_t kUhxBandAllowanceUsed = 21;        // element 1: shell-band corrosion allowance
inline constexpr std::int64_t kUhxAttachmentSize = 31;           // elements 13 and 14: c0 + tc + ts
inline constexpr std::int64_t kUhxAttachmentLegN = 14;           // element 9: N
inline constexpr std::int64_t kUhxAttachmentLengthL = 16;        // element 8: L
inline constexpr std::int64_t kUhxAttachmentLengthM = 16;        // element 9: M
inline constexpr std::int64_t kUhxAttachmentWeldCode = 17;       // element 114: the weld code (input item 1107)
inline constexpr std::int64_t kUhxGammaUpperLimit = 27;          // elements 128 (pass 1) and 129 (pass 2)
inline constexpr std::int64_t kUhxGammaLowerLimit = 28;          // elements 128 (pass 1) and 129 (pass 2)

// --- Local loads, saddles, kettle, external pressure ---
// The Zick saddle calculation, the second saddle routine and the saddle report.
inline constexpr std::int64_t kSaddlePosition = 6;              // saddles 47-50: position along the vessel (ZDIMA)
inline constexpr std::int64_t kSaddleMaterial = 2;              // saddle 47: the saddle material (ZMAT)
inline constexpr std::int64_t kWearPlateMaterial = 9;           // saddle 47: the wear plate material (ZDIMD)
inline constexpr std::int64_t kSaddleAlpha = 16;                // saddle 47: the angle alpha of the design
inline constexpr std::int64_t kBearingBandWidth = 16;           // saddle 48: b + 1.56 sqrt(R (t - c)), job units
inline constexpr std::int64_t kSaddleHornAngle = 17;            // saddle 47: 180 - theta/2 (degrees)
inline constexpr std::int64_t kRecordedPlateWidth = 18;         // saddle 47: a wear plate width other parts left
                                                                // (positive: the plate width and the relocation
                                                                // take it)
inline constexpr std::int64_t kSaddlePairMark = 18;             // component 1: positive moves saddles 3 and 4
                                                                // with saddles 1 and 2
inline constexpr std::int64_t kSaddleFailMark = 20;             // saddle 47: 1 when the design fails
inline constexpr std::int64_t kSaddleWearPlateWidth = 21;       // saddle 47: the wear plate width
inline constexpr std::int64_t kSaddleDistance = 23;             // saddles 47, 48: A1, A2 (job units)
inline constexpr std::int64_t kSaddleLoad1 = 22;                // element 129: the load of saddle 1
inline constexpr std::int64_t kSaddleLoad2 = 23;                // element 129: the load of saddle 2
inline constexpr std::int64_t kSaddleAdditionalLoadUsed = 24;   // element 129: the additional load taken
inline constexpr std::int64_t kSaddlesRelocated = 25;           // element 129: 1 when a saddle was moved
inline constexpr std::int64_t kSaddleLoadSum = 26;              // element 129: the two saddle loads added
inline constexpr std::int64_t kAdditionalLoadThird = 16;        // element 129: the additional load of item 97 = 3
inline constexpr std::int64_t kAdditionalLoadFourth = 17;       // element 129: the additional load of item 97 = 4
inline constexpr std::int64_t kRingReferencePosition = 13;      // element 129: the position the ring spacing is
                                                                // measured from (ZDIMH)
inline constexpr std::int64_t kSaddleLayoutKind = 16;           // element 130: 4 moves saddles 3 and 4 too
inline constexpr std::int64_t kRecordedWearPlateThickness = 15; // element 7: wear plate thickness (ZDIMJ)
inline constexpr std::int64_t kSaddleContactAngleEntry = 15;    // element 2: the contact angle, degrees (ZDIMJ)
inline constexpr std::int64_t kSaddleWidthEntry = 5;            // element 121: the saddle width (ZNO)
inline constexpr std::int64_t kSaddlePlateThickness = 11;       // element 121: the wear plate thickness (ZDIMF)
inline constexpr std::int64_t kAdditionalSaddleLoad = 11;       // element 122: the additional saddle load (ZDIMF)
inline constexpr std::int64_t kVariantOption = 12;              // element 123: the VariantOption of the run (ZDIMG)
inline constexpr std::int64_t kShellStressFactor = 16;          // element 101: the shell stress factor
inline constexpr std::int64_t kSideDesignPressure = 1;          // element 124: the shell side's design pressure
inline constexpr std::int64_t kLargeShellLength = 6;            // element 127: length of the large shell (ZDIMA)
inline constexpr std::int64_t kHeadDepth = 13;                  // heads 5 and 6: depth of the head (ZDIMH)
inline constexpr std::int64_t kThirdHeadDepth = 6;              // head 7: depth of the head (ZDIMA)
inline constexpr std::int64_t kFlangeOffsetLength = 8;          // element 21: the flange length the saddle positions
                                                                // are measured past (ZDIMC)
inline constexpr std::int64_t kNozzleKindForSaddle = 5;         // nozzles 51-70: the kind that can block a saddle (ZNO)
inline constexpr std::int64_t kNozzleAngleForSaddle = 7;        // nozzles 51-70: the angle that blocks it (ZDIMB)
// The kettle shell (KETT) and the kettle thickness loop of a head, cover or cone (KETTCMP):
// component c, its further elements c + 3, c + 100 and c + 113, the side elements 124 + s and
// 129 + s, and the job-level cells they read.
inline constexpr std::int64_t kStraightFlange = 5;              // heads and covers: straight flange (ZNO)
inline constexpr std::int64_t kFormedDepth = 7;                 // heads and covers 5-7: the depth the loop found,
                                                                // straight flange included (ZDIMB)
inline constexpr std::int64_t kPartDepth = 9;                   // parts 71-80: the depth the loop found (ZDIMD)
inline constexpr std::int64_t kCrownPercent = 10;               // heads: crown radius, as the head design takes it
                                                                // (ZDIME)
inline constexpr std::int64_t kKnucklePercent = 11;             // heads: knuckle radius, as the head design takes
                                                                // it (ZDIMF)
inline constexpr std::int64_t kShapeValue = 12;                 // heads and cones: the shape value of the head
                                                                // design (a cone's half-apex angle) (ZDIMG)
inline constexpr std::int64_t kPartStraightFlange = 18;         // parts 71-79: the straight flange used
inline constexpr std::int64_t kCorrodedCrownRadius = 19;        // torispherical heads: crown radius L + c
inline constexpr std::int64_t kCorrodedKnuckleRadius = 20;      // torispherical heads: knuckle radius r + c
inline constexpr std::int64_t kConeDesignLength = 21;           // element c + 3 (heads 5-7) or c (parts 71-80):
                                                                // the cone length of the external design
inline constexpr std::int64_t kHeadSubtype = 23;                // heads: subtype (14: the depth table)
inline constexpr std::int64_t kHeadInsideDiameter = 23;         // element c + 3, heads 5-7: inside diameter
inline constexpr std::int64_t kLoopExternalThickness = 30;      // heads, covers, cones: thickness external
                                                                // pressure requires
inline constexpr std::int64_t kTypeFiveSourceSwitch = 19;       // elements 8 (head 5) and 9 (head 6), type code 5:
                                                                // positive keeps the head's own thickness
inline constexpr std::int64_t kTypeFiveThickness = 26;          // elements 8 and 9: the thickness under type code 5
// The cone geometry of heads 5 and 6, written to element c + 113.
inline constexpr std::int64_t kHeadConeLargeInside = 20;        // corroded large-end inside diameter
inline constexpr std::int64_t kHeadConeSmallInside = 21;        // corroded small-end inside diameter
inline constexpr std::int64_t kHeadConeAxialLength = 22;        // axial length, rounded up
inline constexpr std::int64_t kHeadConeSlantLength = 25;        // slant length, rounded up
inline constexpr std::int64_t kHeadConeAllowance = 26;          // corrosion allowance
// The kettle's cone (126), kettle shell (127) and job-level cells.
inline constexpr std::int64_t kConeEnteredEfficiency = 11;      // element 126: entered joint efficiency (ZDIMF)
inline constexpr std::int64_t kConeExternalLength = 28;         // element 126: the external-pressure design length
inline constexpr std::int64_t kLargeShellEnteredLength = 9;     // element 127: entered length of the kettle shell
                                                                // (ZDIMD)
inline constexpr std::int64_t kKettleLengthRule = 24;           // element 183: above 1, type code 1 takes the
                                                                // kettle length less the port and cone lengths
inline constexpr std::int64_t kNoHeadAllowanceSwitch = 2;       // element 22: positive leaves the closing head out
                                                                // of the kettle length (ZMAT)
inline constexpr std::int64_t kThicknessMatchSwitch = 19;       // element 120: 2 matches the thicknesses always
inline constexpr std::int64_t kDefaultConeAngle = 9;            // element 130: the default cone half-apex angle
                                                                // (ZDIMD)
inline constexpr std::int64_t kHeadPressureReduction = 17;      // element 41: the pressure reduction of head 5
inline constexpr std::int64_t kPressureReductionSwitch = 8;     // element 123: 2 reduces the pressure of head 5
                                                                // (type code 5) (ZDIMC)
inline constexpr std::int64_t kInsideDiameterRule = 10;         // element 123: positive clears a rethickened
                                                                // cylinder's outside diameter (ZDIME)
inline constexpr std::int64_t kTubeSideAngleWord = 12;          // element 125: held against 30 degrees by the
                                                                // kettle length of option 4 (ZDIMG)

}  // namespace durno::Cmptab
