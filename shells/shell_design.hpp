// Cylinder design and head and cover design under internal pressure: the calculation routines
// that the configuration drivers call for each shell or head part.
#pragma once

#include <cstddef>

#include "frame/records.hpp"
#include "shells/component_record.hpp"

namespace durno {

// Cylinder design of one component under internal pressure (UG-27, Appendix 1-1, UG-16,
// UG-45; the Division 2 forms when the job selects them), in the drivers' argument order.
// Inputs are passed by value; the arguments the design may change are references:
//  1 component number: above 0 it becomes the JOBCTL component number; 0 or less keeps it and makes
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
// The optional last argument carries the external-pressure thicknesses of a part designed
// without a component number, which has no CMPTAB column to leave them in or read them from
// (the head design takes it too, for its pressure and thickness).
struct PartExternal {
  // In: the part's external design pressure (0: none). Out: its thickness at that pressure by
  // its own internal-pressure formula with E = 1, allowances included: the UG-45(b)(2)
  // thickness of a shell for a neck on it.
  Real pressure = 0.0f;
  Real thickness = 0.0f;
  // In, a neck: the parent's UG-45(b)(2) thickness (0: the parent's CMPTAB value, if any), and
  // the neck's own net thickness for external pressure by UG-28, which UG-45(a) compares with
  // its thickness for internal pressure (0: none).
  Real parentThickness = 0.0f;
  Real neckNetThickness = 0.0f;
};
void K_BCYLX(I64 component, Real allowableStress, Real designPressure, Real designTemperature,
             Real& radiographyCode, Real& corrosionAllowance, Real& jointEfficiency, Real& material,
             Real thickness, Real& insideDiameter, Real& outsideDiameter, Real neckValue, Real otherLoadingsThickness,
             Real temaClass, Real configCode, Real ambientTemperature, Real minimumThickness, Real& designCode,
             Real div2RadiographyClass, Real fullEfficiencyFlag, Real extraAllowance, ComponentRecord& record,
             PartExternal* external = nullptr);

// Head or cover design of one component under internal pressure (Appendix 1-4, UG-32, UG-34,
// Appendix 1-6, UG-27(d), UG-16; the Division 2 head check when the job selects it), in the
// drivers' argument order. Inputs are passed by value; the arguments the design may change
// are references:
//  1 component number: above 0 it becomes the JOBCTL component number; 0 or less keeps it and makes
//    every CMPTAB entry indexed by the component read 0 and stay unwritten
//  2 entered allowable stress (0 or less: from the material), 3 design pressure,
//  4 design temperature
//  5 radiography code (in/out): 1 none, 2 spot, 3 full (0 or less means 1); under design code
//    2 a value of 0 or less is replaced from argument 22 (1 gives 3, 2 gives 2, 3 gives 1)
//  6 corrosion allowance (in/out): -1 takes the material's default; nozzle parts 61-70 of an
//    alloy get 0
//  7 joint efficiency (in/out): 0 lets the weld joint efficiency rules decide; written with
//    the efficiency used when 0 or less
//  8 material number (in/out): replaced by an upper size-limit material
//  9 entered thickness (0 or less: design it), 10 inside diameter, 11 outside diameter
// 12 PartType (2 ellipsoidal, 3 torispherical, 4 flat, 5 dished cover, 6 and 8 cone,
//    7 hemispherical)
// 13 crown and 14 knuckle radius in percent of the diameter (torispherical; 0 the defaults)
// 15 shape value: D/2h, the cone's half-apex angle in degrees or the flat-head factor C
// 16 TEMA class code (4: the thickness floor of argument 20 instead of the TEMA minimum)
// 17 ambient temperature (0: 70 F, 21.1 C, or 20 under design codes 2 and 3)
// 18 configuration code (not used), 19 the UG-45 neck limit (0: none)
// 20 thickness floor (0 or less: 1.1 (c + argument 24)); under Division 2 rules also a fixed
//    thickness for the Division 2 check
// 21 design code (out): the job's design code
// 22 construction category of design code 2, 23 full-efficiency flag, 24 further allowance
//    added to c in every thickness
// 25 the ComponentRecord of the part (in: word 43 of a graphite part; out)
// The head results go to CALCWORK words 211-237 and 260-284 (shells/head_record.hpp).
void K_BCOVX(I64 component, Real allowableStress, Real designPressure, Real designTemperature,
             Real& radiographyCode, Real& corrosionAllowance, Real& jointEfficiency, Real& material, Real thickness,
             Real insideDiameter, Real outsideDiameter, Real partType, Real crownPercent, Real knucklePercent,
             Real shapeValue, Real temaClass, Real ambientTemperature, Real configCode, Real neckLimit,
             Real thicknessFloor, Real& designCode, Real constructionCategory, Real fullEfficiencyFlag,
             Real furtherAllowance, ComponentRecord& record, PartExternal* external = nullptr);

// The head design leaves, beside the part's 50-word record, its Appendix 1-4(f) knuckle values
// in CALCWORK words 212-237 and its Division 2 head values in words 260-284, which the
// internal-pressure report prints from the same words of PRTREC. Later calculations of the
// pass reuse CALCWORK, and a driver may design two heads, so the caller of the head design
// keeps each head's words with its record and hands them back before the head's report: a
// part reports its own values. `key` names the part within the run (the drivers use a number
// they keep stable; the inside floating head keeps its formed cover under component number 6,
// since its own flange design reuses these words before the cover is reported).
void keepHeadWords(std::size_t key);
// Puts the kept head words of the part into PRTREC 212-237 and 260-284; a part without kept
// head words (a cylinder) gets zeros there.
void headWordsToPrint(std::size_t key);

// Test seam for driver tests: while on (per run, off in a fresh state), K_BCYLX and K_BCOVX note
// each call in the run's call log as "K_BCYLX(component,pressure,temperature,material)" and
// "K_BCOVX(component,pressure,temperature,material,part type)", so a test can see what a driver
// hands them. Never set in a real run.
void setPartDesignCallNotes(bool on);
bool partDesignCallNotes();

}  // namespace durno
