// Steps that the cylinder design and the head and cover design share: reading the material
// header, the allowable stress at a temperature, the default ambient temperature and the
// progress line to the host. Internal to the shells subsystem.
#pragma once

#include <string_view>

#include "frame/records.hpp"
#include "shells/component_record.hpp"

namespace durno::shells {

// Product classes of the material header (MATPROP word 4) that these routines test.
namespace product_class {
inline constexpr I64 kPipe = 1;
inline constexpr I64 kTube = 25;
inline constexpr I64 kPlateOrGraphite = 51;  // the class that carries the extra allowance
inline constexpr I64 kForging = 101;         // nozzle forgings
inline constexpr I64 kForgedPipe = 102;
inline constexpr I64 kNoMaterial = 100;
}  // namespace product_class

// The header words of a material that the pressure-part designs read (PROP code 1).
struct MaterialHeader {
  I64 productClass = 0;                 // word 4, truncated
  I64 group = 0;                        // word 5, the standard material group, truncated
  Real alternative = 0.0f;              // word 7, the material to take when no pipe wall fits
  Real fullRadiographyThickness = 0.0f; // word 24; 9999 when the material gives none
};

// PROP code 1 for the material at the temperature (thickness and diameter 0).
MaterialHeader readMaterialHeader(Real material, Real temperature);

// True for the product classes that are designed as pipe: 1, 25 and 102.
bool isPipeClass(I64 productClass);

// The allowable stress of the material at the temperature (PROP code 5, MATPROP word 1). PROP
// may move the temperature it is given (the room-temperature yield rule); the caller's value
// is never changed.
Real allowableStressAt(Real material, Real temperature);

// True when the temperature lies above the top of the material's stress table (PROP code 5
// answers no stress and its value 30, the table's top temperature, is below the temperature;
// PROP raises error 757). An entered allowable stress does not design such a part.
bool aboveStressTable(Real material, Real temperature);

// The ambient temperature taken when none is entered: 70 F, expressed in Celsius (TEMPCVT with
// the selector 1.0: 21.11 C) when the job's unit system (of the JOBCTL factors) is 2 or more, and 20
// under design codes 2 and 3.
Real defaultAmbientTemperature(I64 designCode);

// A part whose input could not be designed (no diameter, a negative pressure, no allowable
// stress): its thicknesses are cleared and its type word holds kNotDesignedMark, so that the
// record shows no design and the report prints no page for it.
void markNotDesigned(ComponentRecord& record);

// The inputs of a part against their physical and code ranges: an entered joint efficiency
// above 1 (error 1062), a design temperature below absolute zero in the job's temperature unit
// (1063), a negative corrosion allowance (1064; -1, which asks for the material's default, is
// not one). False when one of them raised its error: the part is not designed.
bool inputsInRange(Real efficiency, Real temperature, Real corrosion);

// The required thickness a closed-form formula gave, against the formula's range. At a
// positive pressure a thickness above the allowances it carries comes only from a denominator
// above 0; a net thickness not above 0, or one that is not a finite number, means the pressure
// is at or beyond the formula's range. Then error 1060 and one console line name the formula
// and the pressure, and the answer is false. A pressure of 0 needs no thickness and passes.
bool thicknessInRange(double required, double allowances, Real P, std::string_view formula);

// Sends the host a progress line of the given kind: the text, cut or blank-filled to 80
// characters.
void sendProgressLine(I64 kind, std::string_view text);

}  // namespace durno::shells
