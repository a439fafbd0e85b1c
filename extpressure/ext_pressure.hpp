// External pressure: the design of a shell, head or cone under external pressure (UG-28,
// UG-33), its stiffening rings (UG-29) and the external-pressure report. These are the
// entries the configuration drivers and the floating-head design call.
#pragma once

#include <span>
#include <string_view>

#include "frame/records.hpp"

namespace durno {

// The 70-word result record of the external-pressure design (ExtPressRecord). Drivers place
// it in CALCWORK words 51-120 and print it from PRTREC words 51-120.
using ExtPressRecord = Words<70>;

namespace extpress {
inline constexpr std::size_t kRecordWords = 70;
inline constexpr std::size_t kCalcworkFirst = 51;      // CALCWORK / PRTREC word of record word 1
inline constexpr std::size_t kThicknessLimitCode = 59; // record word the driver compares (CW 109)
inline constexpr std::size_t kRingFirst = 121;         // CALCWORK / PRTREC words 121-170: the rings
inline constexpr std::size_t kRingWords = 50;
inline constexpr std::size_t kRingsDesigned = 124;     // above 0 when rings were designed
}  // namespace extpress

// External-pressure design of one part, 23 arguments in order: 1 unit system, 2 PartType,
// 3 entered thickness, 4 outside diameter, 5 and 6 small-end and large-end diameters of a
// cone, 7 design length (in/out), 8 design external pressure, 9 design temperature (in/out),
// 10 material (in/out), 11 inside and 12 outside corrosion allowance, 13 thickness limit
// code, 14 cone half-apex angle, 15 D/2h of an ellipsoidal head (in/out), 16 crown and
// 17 knuckle radius, 18 entered allowable stress, 19 entered yield strength, 20 chart code
// override, 21 pass-1 skip flag, 22 component number, 23 the ExtPressRecord (70 words).
void K_EPCAL(Real& unitSystem, Real& partType, Real& thickness, Real& outsideDiameter, Real& smallEndDiameter,
             Real& largeEndDiameter, Real& designLength, Real& externalPressure, Real& designTemperature,
             Real& material, Real& insideCorrosion, Real& outsideCorrosion, Real& thicknessLimitCode,
             Real& coneAngle, Real& ellipseRatio, Real& crownRadius, Real& knuckleRadius, Real& allowableStress,
             Real& yieldStrength, Real& chartCode, Real& skipFlag, I64& component, std::span<Real> record);

// Stiffening rings of a component (1 or 127): leaves the ring values in CALCWORK words
// 121-170, word 124 above 0 when rings were designed.
void K_STFRNG(I64 component);

// The external-pressure report of one part from PRTREC (words 1-50 the component record,
// 51-120 the ExtPressRecord, 121-170 the rings): report mode of 3 characters, component
// number, part number, part count (2 also prints the rings), title of 24 characters.
void K_EPREP(std::string_view mode, I64 component, I64 part, I64 count, std::string_view title);

}  // namespace durno
