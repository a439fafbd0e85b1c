// Expansion joints of the fixed-tubesheet exchanger: the bellows design (Appendix 26) and the
// thick (flanged-and-flued or flanged-only) joint design, which the fixed-tubesheet
// calculation calls, and the reports and acceptance checks that the driver of the
// fixed-tubesheet configuration calls in the report pass. Each design saves its records in the
// component record file: the bellows in slot 118 (3 records), the thick joint in slots 118
// (as built) and 119 (corroded), 6 records each.
#pragma once

#include <span>
#include <string_view>

#include "frame/records.hpp"

namespace durno {

// Component record slots of the joint records.
inline constexpr I64 kJointSlotAsBuilt = 118;
inline constexpr I64 kJointSlotCorroded = 119;

// Bellows design, 37 arguments in the fixed-tubesheet calculation's order: 1 design
// temperature, 2 bellows material, 3 reinforcing-member material (in/out), 4 shell outside
// diameter, 5 shell thickness, 6 entered ply thickness, 7 design pressure of the caller's
// record, 8 convolution height (in/out), 9 pitch, 10 inside radius of the convolution,
// 11 reinforcing bar radius, 12 axial movement, 13 number of plies (in/out), 14 and 15 the two
// spring rates out, 16 and 17 entered spring rates, 18 entered number of convolutions,
// 19 joint type (in/out), 20 effective joint diameter out, 21 convolution height out,
// 22 entered bellows outside diameter, 23 entered allowable stress, 24 crest radius, 25 root
// radius, 26 tangent length, 27 collar thickness (in/out), 28 collar length, 29 material
// condition, 30 collar material (in/out), 31 torus radius, 32 toroidal tangent length,
// 33 mean diameter, 34 inside diameter, 35 mean radius (in/out), 36 shell corrosion
// allowance, 37 entered end length.
void K_BELLEJ(Real temperature, Real bellowsMaterial, Real& reinforcingMaterial, Real shellOutsideDiameter,
              Real shellThickness, Real enteredPlyThickness, Real recordPressure, Real& convolutionHeight,
              Real pitch, Real insideRadius, Real barRadius, Real axialMovement, Real& plies, Real& springRate,
              Real& secondSpringRate, Real enteredSpringRate, Real enteredSecondSpringRate,
              Real enteredConvolutions, Real& bellowsType, Real& effectiveDiameter, Real& heightOut,
              Real enteredOutsideDiameter, Real enteredAllowable, Real crestRadius, Real rootRadius,
              Real tangentLength, Real& collarThickness, Real collarLength, Real materialCondition,
              Real& collarMaterial, Real torusRadius, Real toroidalTangentLength, Real meanDiameter,
              Real insideDiameter, Real& meanRadius, Real shellCorrosion, Real enteredEndLength);

// The six check flags of one case index of the thick joint design.
using JointCheckFlags = std::span<I64, 6>;

// Thick expansion-joint design, 45 arguments in the fixed-tubesheet calculation's order:
// 1 mode word, 2 design temperature, 3-5 joint, outer-cylinder and shell materials, 6 shell
// outside diameter, 7 shell thickness, 8 entered joint outside diameter, 9 entered joint
// thickness, 10 entered outer-cylinder thickness, 11 and 12 inner and outer knuckle radius
// entries, 13 and 14 the straight length entries (in/out), 15 overall shell length, 16 outer
// cylinder half-length entry, 17 shell modulus, 18 entered joint modulus, 19 entered
// outer-cylinder modulus (in/out), 20 number of joints, 21 shell-side design pressure,
// 22 tube-side pressure, 23-25 and 26-28 the equivalent pressures of case indexes 2 and 4,
// 29-31 shell, joint and outer-cylinder corrosion allowances, 32 and 33 entered allowables,
// 34 required cycles (in/out), 35 fatigue strength factor, 36 joint type, 37 and 38 the inside
// diameters of the outer cylinder out, 39 and 40 the spring rates out, 41 joint length out,
// 42 and 43 the check flags out, 44 radial height out, 45 case index (2 or 4).
void EXJDES_New(I64 mode, Real temperature, Real jointMaterial, Real outerMaterial, Real shellMaterial,
                Real shellOutsideDiameter, Real shellThickness, Real enteredOutsideDiameter,
                Real enteredThickness, Real enteredOuterThickness, Real innerKnuckle, Real outerKnuckle,
                Real& innerLength, Real& outerLength, Real shellLength, Real outerHalfLength, Real shellModulus,
                Real enteredJointModulus, Real& enteredOuterModulus, I64 jointCount, Real shellPressure,
                Real tubePressure, Real wd2, Real wp2, Real wr2, Real wd4, Real wp4, Real wr4,
                Real shellCorrosion, Real jointCorrosion, Real outerCorrosion, Real enteredOuterAllowable,
                Real enteredJointAllowable, Real& requiredCycles, Real fatigueFactor, Real jointType,
                Real& outerInsideDiameter, Real& outerInsideDiameterCorroded, Real& springRate2,
                Real& springRate4, Real& jointLength, JointCheckFlags flags2, JointCheckFlags flags4,
                Real& radialHeight, I64 caseIndex);

// Report of the bellows record of slot 118, in the report mode of 3 characters.
void K_BELREP(std::string_view mode);

// Acceptance checks of the bellows record of slot 118: numbered warnings for the limits the
// final design does not meet.
void K_BELCHK();

// Report of the thick-joint records of slots 118 and 119 that exist. status receives the
// status of each record read (the last read's remains).
void K_EXJREP(std::string_view mode, I64& status);

}  // namespace durno
