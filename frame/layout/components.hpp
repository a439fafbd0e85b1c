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

// Bolted joints and flanges.

// Floating head, tube bundle, nozzles.

// Local loads, saddles, kettle, external pressure.

// Shells, heads, materials and the report.

// shells and external pressure
inline constexpr Number kBonnet = 3;                 // component 3 as a bonnet: its entered stress and yield, the
                                                     // minimum-thickness bonnet types
inline constexpr Number kCoverSlotOffset = 3;        // components 2-4 of the cover type are saved again at 5-7
inline constexpr Number kFirstJointCylinder = 115;   // components 115-117: the expansion joint's cylinders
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
inline constexpr Number kCladSpecificationCell = 9;  // the clad plate specification (0 none)
inline constexpr Number kCladCreditCell = 10;        // the clad credit codes of the shell side and the tube side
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
inline constexpr Number kCladRatioOffset = 23;       // c + 23: the clad ratio used
inline constexpr Number kRadiographyDesignationOffset = 39;  // c + 39, components 1-7: the radiography designation
inline constexpr Number kNozzleOptionOffset = 30;    // c + 30: a nozzle's option cells
inline constexpr Number kMadeFromPipeOffset = 43;    // c + 43: the made-from-pipe mark
inline constexpr Number kEfficiencyRowOffset = 100;  // c + 100, components 1-4: entered and used joint efficiency
inline constexpr Number kFormingStrainOffset = 107;  // c + 107, components 1-7: the forming strain

}  // namespace durno::Component
