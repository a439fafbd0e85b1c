// The bellows expansion joint design by ASME VIII-1 Appendix 26 (K_BELLEJ, declared with the
// other expansion-joint entries in expansion_joints.hpp): the components and codes it works
// with, and the bounds of its restart loops.
#pragma once

#include "frame/layout/components.hpp"
#include "frame/records.hpp"

namespace durno::BellowsDesign {

// Component numbers (from the catalogue).
inline constexpr I64 kJoint = Component::kExpansionJoint;  // the bellows: messages, materials, CMPTAB words
// Current component while the reinforcing member and collar of reinforced and toroidal bellows
// are looked up.
inline constexpr I64 kMemberLookup = Component::kBellowsMemberLookup;
inline constexpr I64 kJointType = Component::kBellowsJointTypeCell;  // carries the joint type after an escalation
// Required cycles; the first of the four result components 118-121 (Nalw, w, q, N).
inline constexpr I64 kCycles = Component::kBellowsResults;
inline constexpr I64 kResultsCount = 4;
inline constexpr I64 kJobLevel = Component::kShellSide;  // the job's unit system (thickness column)
inline constexpr I64 kMainShell = Component::kShell;     // its thickness is the default collar of a toroidal bellows

// The reinforcing-member and collar material when none is given.
inline constexpr Real kDefaultMemberMaterial = 1176.0f;

// BellowsType 7: a bellows accepted without an evaluation of its own.
inline constexpr I64 kBellowsWithoutEvaluation = 7;

// What an escalation writes: the part type of component 117, and the joint-kind input item.
inline constexpr Real kReinforcedPartType = 94.0f;
inline constexpr Real kToroidalPartType = 96.0f;
inline constexpr Real kReinforcedKindItem = 4.0f;
inline constexpr Real kToroidalKindItem = 5.0f;

// Required number of cycles when none is given.
inline constexpr Real kDefaultRequiredCycles = 100.0f;

// Bounds of the loops (well past any real design): the restarts of one call, and the collar
// steps of a toroidal bellows. At a bound the last design stands and a trace line says so.
inline constexpr I64 kRestartBound = 200000;
inline constexpr I64 kCollarStepBound = 1000;

}  // namespace durno::BellowsDesign
