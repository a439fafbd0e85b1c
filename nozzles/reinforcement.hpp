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

// NozzleResultArea: the calculation's results in CALCWORK words 201-504.
inline constexpr std::size_t kNozzleResultAreaFirst = 201;
inline constexpr std::size_t kNozzleResultAreaLast = 504;

// NozzlePrintRecord: PRTREC as the nozzle report reads it.
namespace nozzleprint {
inline constexpr std::size_t kShell = 1;          // words 1-50: the shell's ComponentRecord
inline constexpr std::size_t kUnused = 51;        // words 51-120: zero
inline constexpr std::size_t kUnusedWords = 70;
inline constexpr std::size_t kNozzle = 121;       // words 121-170: the nozzle neck's ComponentRecord
inline constexpr std::size_t kResultRecord = 171; // words 171-250: NozzleResultRecord
inline constexpr std::size_t kResultArea = 251;   // words 251-554: CALCWORK words 201-504
}  // namespace nozzleprint

// The reinforcement calculation of one opening, 31 arguments in order: 1 shell record,
// 2 nozzle record, 3 entered pad allowable stress, 4 second limit normal to the wall,
// 5 inward projection, 6 entered limit parallel to the wall, 7 first limit normal to the
// wall (in/out), 8 entered pad thickness (in/out), 9 entered pad diameter (in/out), 10 pad
// material (in/out), 11 design temperature, 12 area mode, 13 largest outer weld leg that may
// be suggested, 14 and 15 the ellipsoidal and torispherical head flags, 16 ConfigCode,
// 17 TEMA class code, 18 DesignCode, 19 design pressure, 20 the option array, 21 a spare
// word, 22 nozzle offset (in/out), 23 attachment code, 24 shell joint efficiency at the
// opening, 25 suggestion switch, 26 the result record (in/out), 27 entered limit parallel to
// the wall, 28 limit parallel to the wall (in/out), 29 nozzle component number, 30 attachment
// status (out), 31 the two-thirds limit. It leaves its results in CALCWORK words 201-504.
void K_REINF(ComponentRecord& shell, ComponentRecord& nozzle, Real& padStress, Real& secondNormalLimit,
             Real& inwardProjection, Real& parallelLimit, Real& firstNormalLimit, Real& padThickness,
             Real& padDiameter, Real& padMaterial, Real& designTemperature, Real& areaMode, Real& largestWeldLeg,
             Real& ellipsoidalFlag, Real& torisphericalFlag, Real& configCode, Real& temaClass, Real& designCode,
             Real& designPressure, std::span<Real> options, Real& spare, Real& offset, Real& attachmentCode,
             Real& shellEfficiency, Real& suggestionSwitch, NozzleResultRecord& result, Real& parallelLimitEntered,
             Real& limitParallel, I64& nozzleComponent, I64& attachmentStatus, Real& twoThirdsLimit);

// The nozzle report, printed from PRTREC as NozzlePrintRecord: title of 24 characters and the
// report mode of 3 characters.
void K_REINFR(std::string_view title, std::string_view mode);

}  // namespace durno
