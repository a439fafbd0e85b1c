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

// --- Expansion joints ---
inline constexpr Number kExpansionJoint = 117;   // the bellows or thick joint
inline constexpr Number kBellowsResults = 118;   // the bellows record slot; first of the four result rows 118-121

// --- Configuration-specific numbers (each area below) ---

// Fixed tubesheets, expansion joints, UHX.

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

// Floating head, tube bundle, nozzles.

// Local loads, saddles, kettle, external pressure.

// Shells, heads, materials and the report.

}  // namespace durno::Component
