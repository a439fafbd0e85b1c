// Nozzle reinforcement: the reinforcement of one opening (UG-36 to UG-45, Appendix 1-7, or
// the Division 2 paragraph 4.5 method) and the nozzle report. These are the entries the
// driver of configuration 8 calls.
#pragma once

#include <span>
#include <string_view>

#include "frame/records.hpp"
#include "shells/component_record.hpp"

namespace durno {

// The 80-word result record of the reinforcement calculation (NozzleResultRecord).
using NozzleResultRecord = Words<80>;
inline constexpr std::size_t kNozzleResultRecordWords = 80;

// The calculation's results in CALCWORK (NozzleResultArea) and PRTREC as the nozzle report
// reads it (NozzlePrintRecord) are laid out in frame/layout/calcwork.hpp (Calcwork::Nozzle,
// Calcwork::NozzlePrint).

// The reinforcement calculation of one opening (a nozzle in a cylinder, a formed head or a flat
// plate), in the driver's argument order. Inputs are passed by value; the arguments the
// calculation changes are references:
//  1 shell record: the ComponentRecord of the part that carries the opening
//  2 nozzle record: the ComponentRecord of the nozzle neck (in/out: the neck steps change
//    words 1 and 4)
//  3 pad allowable stress as entered (0: from the pad material)
//  4 second limit of the reinforcement zone normal to the wall (0: none)
//  5 inward projection of the nozzle (0: none)
//  6 limit of the reinforcement zone parallel to the wall as entered (0: none)
//  7 first limit of the reinforcement zone normal to the wall (in/out; 0: none)
//  8 pad thickness as entered (in/out; 0: no pad entered)
//  9 pad outside diameter as entered (in/out; 0: none)
// 10 pad material number (in/out)
// 11 design temperature
// 12 area mode: 0 normal; 1 required area d times the shell thickness; 2 d times the
//    available shell thickness
// 13 largest outer weld leg that may be suggested (0: no suggestion)
// 14 flag: the shell is an ellipsoidal head and the ellipsoidal-head flag item is 2
// 15 flag: the shell is a torispherical head and the torispherical-head flag item is 2
// 16 ConfigCode, 17 TEMA class code, 18 DesignCode
// 19 design pressure
// 20 the option array: its first element 1 defaults the pad thickness and makes a pad always
//    designed
// 21 a spare integer word (kept, not used)
// 22 offset of the nozzle axis from the shell or head axis (in/out; 0: radial nozzle)
// 23 AttachmentCode (0 to 16)
// 24 joint efficiency of the shell at the opening
// 25 suggestion switch: 1 suppresses the outer-weld suggestion
// 26 the NozzleResultRecord (in/out)
// 27 limit parallel to the wall as entered (the input of argument 6)
// 28 limit of the reinforcement zone parallel to the wall on each side of the axis (in/out)
// 29 nozzle component number: the index of the nozzle's entries in CMPTAB
// 30 attachment status (out): 0, 1 or 2
// 31 the two-thirds limit
// It leaves its results in CALCWORK words 201-504.
void K_REINF(const ComponentRecord& shell, ComponentRecord& nozzle, Real padStress, Real secondNormalLimit,
             Real inwardProjection, Real parallelLimit, Real& firstNormalLimit, Real& padThickness,
             Real& padDiameter, Real& padMaterial, Real designTemperature, Real areaMode, Real largestWeldLeg,
             Real ellipsoidalFlag, Real torisphericalFlag, Real configCode, Real temaClass, Real designCode,
             Real designPressure, std::span<const Real> options, I64 spare, Real& offset, Real attachmentCode,
             Real shellEfficiency, Real suggestionSwitch, NozzleResultRecord& result, Real parallelLimitEntered,
             Real& limitParallel, I64 nozzleComponent, I64& attachmentStatus, Real twoThirdsLimit);

// The nozzle report K_REINFR is in nozzlereport/nozzle_report.hpp.

}  // namespace durno
