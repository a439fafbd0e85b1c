// Cylinder design and head and cover design under internal pressure: the calculation routines
// that the configuration drivers call for each shell or head part.
#pragma once

#include "frame/records.hpp"
#include "shells/component_record.hpp"

namespace durno {

// Cylinder design of one component under internal pressure (UG-27, Appendix 1-1, UG-16,
// UG-45; the Division 2 forms when the job selects them), in the drivers' argument order.
// Inputs are passed by value; the arguments the design may change are references:
//  1 component number: above 0 it becomes JOBCTL word 10; 0 or less keeps word 10 and makes
//    every CMPTAB entry indexed by the component read 0 and stay unwritten
//  2 entered allowable stress at the design temperature (0 or less: from the material)
//  3 design pressure, 4 design temperature
//  5 radiography code (in/out): 1 none, 2 spot, 3 full (0 or less means 1); under design code
//    2 a value of 0 or less is replaced from argument 19 (1 gives 3, 2 gives 2, 3 gives 1)
//  6 corrosion allowance (in/out): -1 takes the material's default; nozzles may set it
//  7 joint efficiency (in/out): 0 lets the weld joint efficiency rules decide
//  8 material number (in/out): replaced by the alternative or a size-limit material
//  9 entered thickness (0 or less: design it)
// 10 inside diameter (in/out), 11 outside diameter (in/out); 0 or less: not given
// 12 neck value: above 0 marks a nozzle neck (the shell's thickness required with E2)
// 13 thickness of a neck for other loadings (0 or less: none)
// 14 TEMA class code (4: argument 17 takes the place of the TEMA minimum)
// 15 configuration code (7 skips the entered-thickness checks)
// 16 ambient temperature (0: 70 F, 21.1 C, or 20 under design codes 2 and 3)
// 17 the caller's minimum thickness (0: none)
// 18 design code (out): the job's design code
// 19 radiography class of design code 2, 20 full-efficiency flag, 21 extra allowance
// 22 the ComponentRecord of the part (in/out)
// The UG-45 values of a neck go to the NeckRecord words of CALCWORK.
void K_BCYLX(I64 component, Real allowableStress, Real designPressure, Real designTemperature,
             Real& radiographyCode, Real& corrosionAllowance, Real& jointEfficiency, Real& material,
             Real thickness, Real& insideDiameter, Real& outsideDiameter, Real neckValue, Real otherLoadingsThickness,
             Real temaClass, Real configCode, Real ambientTemperature, Real minimumThickness, Real& designCode,
             Real div2RadiographyClass, Real fullEfficiencyFlag, Real extraAllowance, ComponentRecord& record);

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
