// The fixed-tubesheet input block: CMPREC words 1-500 as the configuration-6 driver clears and
// fills them before the TEMA tubesheet calculation, and as that calculation, the expansion-joint
// designs it calls (through their arguments) and the UHX analysis read them back.
//
// The only place where a word number of this block is written: the driver and every reader
// name the word. Words are the absolute CMPREC word numbers (counted from 1); the block falls
// in three 50-word records (words 1-50, 51-100, 101-150), and the comment of a word in the
// second or third record gives its place there as "r2.w" or "r3.w". Words that the driver
// leaves at 0 are entries that the calculation reads but this configuration never fills.
// "Front" is tubesheet 1 (component 11), "rear" tubesheet 2 (component 12). SB n stands for
// SETBLK word n. Lengths, pressures, stresses and temperatures are in the job's units.
#pragma once

#include <cstddef>

namespace durno::FixedTubesheetBlock {

inline constexpr std::size_t kWords = 500;

// --- Record 1 (words 1-50): shell, tubes, front tubesheet, joint spring rates ---------------
inline constexpr std::size_t kShellInsideDiameter = 1;        // SB 4
inline constexpr std::size_t kShellOutsideDiameter = 2;       // SB 3
inline constexpr std::size_t kShellThickness = 3;             // SB 40
inline constexpr std::size_t kChannelThickness = 4;           // SB 34
inline constexpr std::size_t kTubeSidePressure = 5;           // with the shell side's vacuum on top
inline constexpr std::size_t kTubeSideTemperature = 6;        // tube-side design temperature
inline constexpr std::size_t kShellSidePressure = 7;          // with the tube side's vacuum on top
inline constexpr std::size_t kShellSideTemperature = 8;       // shell-side design temperature
inline constexpr std::size_t kShellMaterial = 9;
inline constexpr std::size_t kTemaClass = 10;                 // TEMA class code
inline constexpr std::size_t kChannelCorrosionAllowance = 11;
inline constexpr std::size_t kShellEnteredAllowable = 12;     // entered shell allowable stress (0: looked up)
inline constexpr std::size_t kShellCorrosionAllowance = 13;
inline constexpr std::size_t kFrontEndCode = 14;              // front-end code: the front tubesheet's construction
inline constexpr std::size_t kShellMetalTemperature = 15;     // shell mean metal temperature (the calculation
                                                              // may replace it by the operating pair's)
inline constexpr std::size_t kTubeMetalTemperature = 16;      // tube mean metal temperature (likewise)
inline constexpr std::size_t kShellExpansionCoefficient = 17; // entered (0: looked up)
inline constexpr std::size_t kTubeExpansionCoefficient = 18;  // entered (0: looked up)
inline constexpr std::size_t kTubesheetMeanTemperature = 19;  // 0: the calculation sets the mean of 15 and 16
inline constexpr std::size_t kTubeOutsideDiameter = 20;
inline constexpr std::size_t kTubeWallThickness = 21;
inline constexpr std::size_t kTubeCount = 22;
inline constexpr std::size_t kUnsupportedTubeSpan = 23;
inline constexpr std::size_t kTubeYieldStress = 24;           // entered (0: looked up)
inline constexpr std::size_t kTubeEnteredAllowable = 25;      // entered tube allowable stress (0: looked up)
inline constexpr std::size_t kTubeModulus = 26;               // entered (0: looked up)
inline constexpr std::size_t kTubeMaterial = 27;
inline constexpr std::size_t kFrontTubesheetMaterial = 28;    // replaced when the thickness asks for another
inline constexpr std::size_t kShellModulus = 29;              // entered (0: looked up)
inline constexpr std::size_t kTubesheetModulus = 30;          // entered, both tubesheets (0: looked up)
inline constexpr std::size_t kUnreadTubesheetEntry = 31;      // copied, never read
inline constexpr std::size_t kTubesheetDesignTemperature = 32;
inline constexpr std::size_t kShellCompressiveAllowable = 33; // entered (0: UG-23(b))
inline constexpr std::size_t kExtensionInsideDiameter = 34;   // flanged extension inside diameter (0: the shell's)
inline constexpr std::size_t kFrontTubesheetThickness = 35;   // entered (0: designed)
inline constexpr std::size_t kJointMessageValue = 36;         // the value of the with-joint stress messages
inline constexpr std::size_t kFrontShellSideMoment = 38;      // bolting moment on the front extension, shell side
inline constexpr std::size_t kFrontTubeSideMoment = 39;       // and tube side
inline constexpr std::size_t kTubeLength = 40;                // between the outer tubesheet faces
inline constexpr std::size_t kJointSpringRate = 41;           // entered expansion-joint spring rate
inline constexpr std::size_t kJointSpringRateCorroded = 42;   // entered, corroded (0: the uncorroded one)
inline constexpr std::size_t kJointFactorCase2 = 43;          // entered J of design case 2
inline constexpr std::size_t kJointFactorCase4 = 44;          // of design case 4 (0: that of case 2)
inline constexpr std::size_t kDifferentialPressureOption = 45;  // the setup's 1 (yes); the calculation makes it 2
inline constexpr std::size_t kOuterTubeLimitDiameter = 46;    // DL (0: no shear check)
inline constexpr std::size_t kTubePitch = 47;
inline constexpr std::size_t kTubesheetCorrosionShellSide = 48;
inline constexpr std::size_t kTubesheetCorrosionTubeSide = 49;
inline constexpr std::size_t kShellElementType = 50;          // 60: a shell with an equivalent modulus

// --- Record 2 (words 51-100): component numbers, the expansion joint, the rear tubesheet ----
inline constexpr std::size_t kMinimumThicknessReduction = 51;  // r2.1: 1 the TEMA minimum may be reduced
inline constexpr std::size_t kShellComponent = 52;            // r2.2: the shell's component number (1)
inline constexpr std::size_t kTubeComponent = 53;             // r2.3: the tube bundle's (38)
inline constexpr std::size_t kFrontFlangedExtension = 54;     // r2.4: 1 the flanged extension is calculated
inline constexpr std::size_t kTubeLayoutCode = 55;            // r2.5: 3 and 4 square pitch
inline constexpr std::size_t kFrontExtensionDiameter = 56;    // r2.6: outside diameter of the front extension
inline constexpr std::size_t kJointMaterial = 57;             // r2.7: expansion-joint (bellows) material
inline constexpr std::size_t kJointOuterCylinderMaterial = 58;  // r2.8
inline constexpr std::size_t kJointOutsideDiameter = 59;      // r2.9: entered
inline constexpr std::size_t kJointThickness = 60;            // r2.10: entered (a bellows: the ply thickness)
inline constexpr std::size_t kJointOuterCylinderThickness = 61;  // r2.11: the third dimension (-1: none entered)
inline constexpr std::size_t kJointInnerKnuckleRadius = 62;   // r2.12
inline constexpr std::size_t kJointOuterKnuckleRadius = 63;   // r2.13
inline constexpr std::size_t kJointInnerStraightLength = 64;  // r2.14
inline constexpr std::size_t kJointOuterStraightLength = 65;  // r2.15
inline constexpr std::size_t kJointShellLength = 66;          // r2.16: the calculation sets the case's tube length
inline constexpr std::size_t kJointOuterCylinderHalfLength = 67;  // r2.17
inline constexpr std::size_t kJointModulus = 68;              // r2.18: entered
inline constexpr std::size_t kJointOuterCylinderModulus = 69; // r2.19: entered
inline constexpr std::size_t kJointCorrosionAllowance = 70;   // r2.20
inline constexpr std::size_t kJointOuterCylinderCorrosionAllowance = 71;  // r2.21
inline constexpr std::size_t kJointOuterCylinderEnteredAllowable = 72;    // r2.22
inline constexpr std::size_t kJointEnteredAllowable = 73;     // r2.23
inline constexpr std::size_t kFurtherJointEntriesFirst = 74;  // r2.24-26: copied, never read
inline constexpr std::size_t kJointRequiredCycles = 77;       // r2.27
inline constexpr std::size_t kJointFatigueFactor = 78;        // r2.28
inline constexpr std::size_t kJointType = 79;                 // r2.29: 1 when none is entered
inline constexpr std::size_t kJointCode = 83;                 // r2.33: 90 + the joint type, 191 when none is entered
inline constexpr std::size_t kRearTubesheetMaterial = 84;     // r2.34: replaced when the thickness asks for another
inline constexpr std::size_t kRearTubesheetThickness = 85;    // r2.35: entered (0: designed)
inline constexpr std::size_t kRearExtensionDiameter = 86;     // r2.36
inline constexpr std::size_t kRearFlangedExtension = 87;      // r2.37
inline constexpr std::size_t kRearTubeSideMoment = 88;        // r2.38
inline constexpr std::size_t kRearShellSideMoment = 89;       // r2.39
inline constexpr std::size_t kRearEndCode = 90;               // r2.40: the rear tubesheet's construction
inline constexpr std::size_t kTubePasses = 91;                // r2.41
inline constexpr std::size_t kTubeJointCode = 92;             // r2.42: tube-to-tubesheet joint (3 when not entered)
inline constexpr std::size_t kJointConfiguration = 93;        // r2.43: thick-joint configuration (0: not entered)
inline constexpr std::size_t kBellowsConvolutions = 94;       // r2.44
inline constexpr std::size_t kBellowsJointType = 95;          // r2.45: joint type in and out of the bellows design
inline constexpr std::size_t kBellowsReinforcingMaterial = 96;  // r2.46
inline constexpr std::size_t kUnitSystem = 97;                // r2.47: copied, never read
inline constexpr std::size_t kConeJointEfficiency = 100;      // r2.50: copied, never read
inline constexpr std::size_t kConeJointEfficiencyCopy = 101;  // r3.1: copied, never read
inline constexpr std::size_t kUntubedLaneArea = 102;          // r3.2: copied, never read
inline constexpr std::size_t kFrontRequiredThickness = 103;   // r3.3: set after the TEMA calculation

// --- Record 3 (words 101-150): UHX and two-member entries, the bellows entries --------------
inline constexpr std::size_t kFrontTubesheetSetupValue = 105; // r3.5: SB 1 (the channel material), carried
inline constexpr std::size_t kRearTubesheetSetupValue = 106;  // r3.6: into the TEMA record per tubesheet
inline constexpr std::size_t kConvolutionPitch = 107;         // r3.7: entered bellows convolution pitch
inline constexpr std::size_t kCompressiveShellThickness = 108;  // r3.8: shell thickness of the compressive allowable
inline constexpr std::size_t kExpansionDepthRatio = 109;      // r3.9: UHX: entered tube expansion depth ratio
inline constexpr std::size_t kBandMaterial = 110;             // r3.10: UHX: shell band material
inline constexpr std::size_t kBandThickness = 111;            // r3.11: UHX: entered shell band thickness
inline constexpr std::size_t kBandLength = 112;               // r3.12: UHX: entered shell band length
inline constexpr std::size_t kCorrodedShellThickness = 113;   // r3.13: of the corroded compressive allowable
inline constexpr std::size_t kTubePropertyTemperature = 114;  // r3.14: of the tube properties (0: the larger
                                                                //   design temperature)
inline constexpr std::size_t kMember2TubesheetMaterial = 115; // two-member construction only
inline constexpr std::size_t kMember2RearTubesheetMaterial = 116;
inline constexpr std::size_t kTubesheetConstruction = 117;    // r3.17
inline constexpr std::size_t kMember2TubesheetTemperature = 118;  // r3.18
inline constexpr std::size_t kMember1TubesheetTemperature = 119;  // r3.19
inline constexpr std::size_t kDifferentialExpansion = 120;    // r3.20: entered (0: calculated)
inline constexpr std::size_t kTubeEndFactor = 121;            // r3.21: tube buckling factor k (clamped to 0.6-1)
inline constexpr std::size_t kTubesheetAllowable = 122;       // r3.22: entered, both tubesheets (0: looked up)

// Bellows entries handed to the bellows design (r3.23-36).
inline constexpr std::size_t kBellowsCrestRadius = 123;       // r3.23
inline constexpr std::size_t kBellowsRootRadius = 124;        // r3.24
inline constexpr std::size_t kBellowsPlies = 125;             // r3.25
inline constexpr std::size_t kBellowsTangentLength = 126;     // r3.26
inline constexpr std::size_t kBellowsCollarThickness = 127;   // r3.27
inline constexpr std::size_t kBellowsCollarLength = 128;      // r3.28
inline constexpr std::size_t kBellowsMaterialCondition = 129; // r3.29
inline constexpr std::size_t kBellowsCollarMaterial = 130;    // r3.30
inline constexpr std::size_t kBellowsTorusRadius = 131;       // r3.31
inline constexpr std::size_t kBellowsToroidalTangentLength = 132;  // r3.32
inline constexpr std::size_t kBellowsMeanDiameter = 133;      // r3.33
inline constexpr std::size_t kBellowsInsideDiameter = 134;    // r3.34
inline constexpr std::size_t kBellowsMeanRadius = 135;        // r3.35
inline constexpr std::size_t kBellowsEndLength = 136;         // r3.36

}  // namespace durno::FixedTubesheetBlock
