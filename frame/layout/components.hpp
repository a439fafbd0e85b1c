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

// Bolted joints and flanges.

// Floating head, tube bundle, nozzles.

// Local loads, saddles, kettle, external pressure.

// Shells, heads, materials and the report.

}  // namespace durno::Component
