// Fixed tubesheets by ASME Part UHX-13 over all loading cases: the analysis the driver of the
// fixed-tubesheet configuration runs after the TEMA calculation, the cone-junction rings of
// the three-part shell element.
#pragma once

#include <array>
#include <cstddef>

#include "frame/layout/components.hpp"
#include "frame/records.hpp"

namespace durno {

// The part type of component 1 when the three-part shell element stands for the shell.
inline constexpr Real kUhxShellElementPartType = 60.0f;
// True when the three-part shell element is selected (element 125) and component 1 is one.
bool uhxShellElementInUse();

// The CMPTAB cells of a tubesheet side s (1 tubesheet 11, 2 tubesheet 12): the tubesheet, its
// thickness cell and its result cell.
constexpr I64 uhxTubesheet(std::size_t side) {
  return side == 1 ? Component::kFrontTubesheet : Component::kRearTubesheet;
}
constexpr I64 uhxThicknessCell(std::size_t side) {
  return side == 1 ? Component::kUhxFrontThicknessCell : Component::kUhxRearThicknessCell;
}
constexpr I64 uhxResultCell(std::size_t side) {
  return side == 1 ? Component::kUhxFrontResultCell : Component::kUhxRearResultCell;
}

// The flanged-extension block shared by the driver, the analysis and its report: two-element
// arrays, element k for tubesheet side k (1 front, 2 rear). The driver fills the gasket
// reaction diameter G, the bolt loads W1 (operating) and W2 (gasket seating) and the moment
// arm hG of side 1 before the analysis; the analysis fills the allowables S1, S2 and the
// temperatures at which it took them; the flanged-extension thickness routine leaves t1, t2
// and tmax. It lives in the run's state (zero at the start of every run).
struct FlangedExtensionBlock {
  std::array<Real, 2> gasketDiameter{};  // G
  std::array<Real, 2> unused{};
  std::array<Real, 2> operatingBoltLoad{};  // W1
  std::array<Real, 2> seatingBoltLoad{};    // W2
  std::array<Real, 2> gasketMomentArm{};    // hG
  std::array<Real, 2> operatingAllowable{}; // S1
  std::array<Real, 2> seatingAllowable{};   // S2
  std::array<Real, 2> thickness1{};
  std::array<Real, 2> thickness2{};
  std::array<Real, 2> thicknessMax{};
  std::array<Real, 2> operatingAllowableTemperature{};
  std::array<Real, 2> seatingAllowableTemperature{};
};
FlangedExtensionBlock& flangedExtensionBlock();

// The UHX-13 analysis of one tubesheet over all loading cases, in the driver's argument order.
// Inputs are passed by value; the arguments the analysis changes are references:
//  1 shell inside diameter (new)
//  2 shell thickness less its corrosion allowance
//  3 shell material
//  4 channel inside diameter (new)
//  5 channel thickness less its allowance (in/out: the analysis may raise it)
//  6 channel (tube-side) material
//  7 channel gasket diameter
//  8 tube layout pattern code (taken only when positive)
//  9 tube outside diameter, 10 tube wall
// 11 tube-side and 12 shell-side design pressure with static head (read, not used further)
// 13 tube pitch, 14 number of tubes
// 15 tube material, 16 tubesheet material
// 17 flange bolt load, 18 bolt circle
// 19 TubesheetConfig 1-4 (a-d)
// 20 tubesheet, 21 shell and 22 channel design temperature
// 23 number of tube passes
// 24 TEMA class code (in/out: written back with the same value)
// 25 not used
// 26 entered tubesheet thickness (0: to be calculated)
// 27-31 not used
// 32 outer tube limit diameter
// 33 not used
// 34 copied into CALCWORK word 14 at the end of every case
// 35 expansion-joint spring rate (0: no joint)
// 36 tube length between the outer tubesheet faces
// 37 shell and 38 tube thermal expansion coefficients times 1,000,000
// 39 shell and 40 tube mean metal temperature less the base temperature
// 41 not used
// 42 TEMA required tubesheet thickness, the reference of the thickness limit
// 43 tubesheet thickness of the last calculated case (out)
// 44 expansion-joint height
// 45 component number as a real: 11.0 or 12.0
// 46 always 0 from the caller (the analysis requires 0)
// 47 out: set to 0 at entry
// 48 tube design temperature
// 49 and 50 not used
void K_UHXTS(Real shellInsideDiameter, Real shellThickness, Real shellMaterial, Real channelInsideDiameter,
             Real& channelThickness, Real channelMaterial, Real channelGasketDiameter, Real patternCode,
             Real tubeOutsideDiameter, Real tubeWall, Real tubeSidePressure, Real shellSidePressure, Real tubePitch,
             Real tubeCount, Real tubeMaterial, Real tubesheetMaterial, Real boltLoad, Real boltCircle,
             Real tubesheetConfiguration, Real tubesheetTemperature, Real shellTemperature,
             Real channelTemperature, Real tubePasses, Real& temaClass, Real unused25, Real enteredThickness,
             Real unused27, Real unused28, Real unused29, Real unused30, Real unused31, Real outerTubeLimit,
             Real unused33, Real calcworkWord14, Real jointSpringRate, Real tubeLength, Real shellExpansion,
             Real tubeExpansion, Real shellTemperatureDifference, Real tubeTemperatureDifference, Real unused41,
             Real temaRequiredThickness, Real& lastThickness, Real jointHeight, Real component, I64 zeroWord,
             I64& clearedWord, Real tubeDesignTemperature, Real unused49, Real unused50);

// True when the last UHX analysis of the run refused its tubesheet (its input defines no
// case, an allowable is missing, or a result is not a finite number): no page is printed.
bool uhxPartRefused();

// Call notes of the driver tests: while on, K_UHXTS logs its call with its arguments.
void setUhxCallNotes(bool on);
bool uhxCallNotes();

// The two cone-junction rings of the three-part shell element for one loading case (through
// the cone-to-cylinder junction check; CALCWORK, CMPREC and PRTREC are left as they were found):
//  1 pressure of the loading case, given to both junction checks
//  2 the loading case, 1-4
void UHXJUNC(Real pressure, I64 loadCase);

// The case constants and rigidities of a loading case meet the three-part shell element here.
// With the element in use, the axial rigidity of the shell and the differential thermal
// expansion come from the element: on entry CALCWORK words 29 (Ks) and 66 (gamma) hold the
// plain-shell values of the case's trial; the element replaces them when it applies and leaves
// them when it cannot be used for the case.
struct UhxFrame;
struct UhxCaseState;
void uhxThreePartRigidity(UhxFrame& f, UhxCaseState& cs);

}  // namespace durno
