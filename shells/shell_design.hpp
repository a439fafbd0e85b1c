// Cylinder design and head and cover design under internal pressure: the calculation routines
// that the configuration drivers call for each shell or head part.
#pragma once

#include "frame/records.hpp"
#include "shells/component_record.hpp"

namespace durno {

// Cylinder design of one component (22 arguments in the drivers' order): 1 component number
// (above 0 it also becomes JOBCTL word 10), 2 entered allowable stress, 3 design pressure,
// 4 design temperature, 5 joint code, 6 corrosion allowance, 7 joint efficiency, 8 material,
// 9 thickness, 10 inside diameter, 11 outside diameter, 12 neck value, 13 a real (0 from the
// drivers), 14 TEMA class code, 15 configuration code, 16 and 17 reals (0), 18 design code,
// 19 radiography code, 20 full-efficiency flag, 21 extra allowance, 22 the record out.
void K_BCYLX(I64 component, Real& allowableStress, Real& designPressure, Real& designTemperature, Real& jointCode,
             Real& corrosionAllowance, Real& jointEfficiency, Real& material, Real& thickness, Real& insideDiameter,
             Real& outsideDiameter, Real& neckValue, Real& arg13, Real& temaClass, Real& configCode, Real& arg16,
             Real& arg17, Real& designCode, Real& radiographyCode, Real& fullEfficiencyFlag, Real& extraAllowance,
             ComponentRecord& record);

// Head or cover design of one component (25 arguments): 1-11 as K_BCYLX, 12 head kind
// (PartType), 13-15 the three head dimensions, 16 TEMA class code, 17 a real (0),
// 18 configuration code, 19 and 20 reals (0), 21 design code, 22 radiography code,
// 23 full-efficiency flag, 24 a real (0), 25 the record out.
void K_BCOVX(I64 component, Real& allowableStress, Real& designPressure, Real& designTemperature, Real& jointCode,
             Real& corrosionAllowance, Real& jointEfficiency, Real& material, Real& thickness, Real& insideDiameter,
             Real& outsideDiameter, Real& headKind, Real& dimension1, Real& dimension2, Real& dimension3,
             Real& temaClass, Real& arg17, Real& configCode, Real& arg19, Real& arg20, Real& designCode,
             Real& radiographyCode, Real& fullEfficiencyFlag, Real& arg24, ComponentRecord& record);

}  // namespace durno
