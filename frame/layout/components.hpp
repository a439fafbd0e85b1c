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
inline constexpr Number kCladCreditCell = 8;         // column 25: 2 credits the full cladding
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

// Shells, heads, materials and the report.

}  // namespace durno::Component
