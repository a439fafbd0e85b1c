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
inline constexpr Number kCladCreditCell = 8;         // element 8: clad credit code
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

// Local loads, saddles, kettle, external pressure.

// Shells, heads, materials and the report.

}  // namespace durno::Component
