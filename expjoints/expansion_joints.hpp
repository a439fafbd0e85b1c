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

// Bellows design by Appendix 26, called by the fixed-tubesheet calculation at each step of its
// iteration. Inputs are passed by value; the arguments the design changes are references:
//  1 design temperature
//  2 bellows material number
//  3 reinforcing-member material number (in/out: 1176 when not positive for types 4 and 6)
//  4 shell outside diameter, 5 shell thickness
//  6 entered ply thickness (positive fixes the design)
//  7 design pressure of the caller's record (not used: the pressure comes from JOBCTL)
//  8 entered convolution height (in/out: receives the height derived from the bellows outside
//    diameter)
//  9 entered convolution pitch, 10 entered inside radius of the convolution
// 11 radius of the round reinforcing bar
// 12 total axial movement of the joint (signed)
// 13 number of plies (in/out: 1 when not positive)
// 14 spring rate (out), 15 second spring rate (out)
// 16 entered spring rate (positive replaces argument 14 and selects argument 17 for argument 15)
// 17 second entered spring rate
// 18 entered number of convolutions
// 19 BellowsType (in/out: receives 4 or 6 when the type is escalated)
// 20 effective joint diameter (out), 21 convolution height (out)
// 22 entered bellows outside diameter, 23 entered allowable stress of the bellows material
// 24 entered crest inside radius, 25 entered root inside radius, 26 tangent length
// 27 collar thickness (in/out: the default and, for toroidal bellows, the raised value)
// 28 collar length
// 29 condition of the bellows material: 2 annealed, anything else as formed
// 30 collar material number (in/out: 1176 for toroidal bellows when not positive)
// 31 mean radius of the torus, 32 tangent length of the toroidal joint
// 33 entered mean diameter, 34 entered inside diameter
// 35 mean radius (in/out: read as the previous value, receives a quarter of the pitch)
// 36 corrosion allowance of the shell
// 37 entered length of the reinforced or toroidal end
// The bellows record goes to slot 118 (3 records).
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

// Thick (flanged-and-flued or flanged-only) expansion-joint design, called by the
// fixed-tubesheet calculation for case index 2 and then 4. Inputs are passed by value; the
// arguments the design changes are references:
//  1 mode word (the callers pass 0; the design does not depend on it)
//  2 design temperature
//  3 joint, 4 outer-cylinder and 5 shell material numbers
//  6 shell outside diameter, 7 shell thickness
//  8 entered joint outside diameter (0: none), 9 entered joint thickness (0: default)
// 10 entered outer-cylinder thickness (0: from the cylinder design)
// 11 inner and 12 outer knuckle radius entries (positive value, 0 the default, -1 none)
// 13 inner straight length entry (in/out: -1 when argument 11 is -1)
// 14 outer straight length entry (in/out: -1 when argument 12 is -1)
// 15 overall shell length available to the joints and the shell courses
// 16 outer-cylinder half-length entry (negative: no outer cylinder)
// 17 shell modulus from the tubesheet calculation, in units of 10^6
// 18 entered joint modulus, in units of 10^6 (0: from the material)
// 19 entered outer-cylinder modulus (in/out: 0 without outer cylinder)
// 20 number of joints
// 21 shell-side design pressure, 22 tube-side pressure
// 23-25 and 26-28 the equivalent pressures Wd, Wp, Wr of case indexes 2 and 4
// 29 shell, 30 joint and 31 outer-cylinder corrosion allowances
// 32 entered allowable stress of the outer-cylinder and 33 of the joint material
// 34 required number of cycles (in/out: 2000 when not positive)
// 35 entered fatigue strength factor (0: default)
// 36 joint type code
// 37 inside diameter of the outer cylinder as built (out), 38 corroded (out)
// 39 spring rate from the case-index-2 analysis (out), 40 from the case-index-4 analysis (out)
// 41 overall axial length of one joint (out)
// 42 JointCheckFlags of case index 2 (out), 43 of case index 4 (out)
// 44 radial height of the joint of the case index of the call (out)
// 45 case index, 2 or 4
// The joint records go to slots 118 (as built) and 119 (corroded), 6 records each. Every call
// also leaves the diameters of EXJDIA (frame/layout/exjdia.hpp), the inputs of the external
// joint analysis (EXJCOM, frame/layout/exjcom.hpp) and the joint summary (EXJSUM,
// frame/layout/exjsum.hpp) for the tubesheet analyses. Element 2 of the call's flags marks a
// plate overstress (or a joint that cannot be analysed), element 3 a fatigue life short of the
// required cycles.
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

// Report of the bellows record of slot 118:
//  1 report mode of 3 characters ("DO " in the report pass)
void K_BELREP(std::string_view mode);

// Acceptance checks of the bellows record of slot 118 (no arguments): numbered warnings for the
// limits the final design does not meet, under component 117.
void K_BELCHK();

// Report of the thick-joint records of slots 118 and 119 that exist:
//  1 report mode of 3 characters ("DO " in the report pass)
//  2 read status (out): the status of each record read; the last read's remains
void K_EXJREP(std::string_view mode, I64& status);

}  // namespace durno
