// The unit factors, written once: inches to millimetres and psi to the stress and pressure
// units of SI and metric jobs, and the job's own factors that K_STSET leaves in JOBCTL.
//
// A code rule written in inches or psi (UG-16's 1/16 in, a 300 psi gasket limit) is turned
// into the job's unit by inches() or psi(). Each helper keeps the precision of its argument:
// a float constant is multiplied in float, a double constant in double, as x times the
// factor, so a rule gives the same bits as the plain product it replaces.
#pragma once

#include "frame/engine_state.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/records.hpp"

namespace durno::units {

// Millimetres per inch.
inline constexpr double kMillimetresPerInch = 25.4;
// N/mm2 (MPa) per psi: SI stresses and pressures.
inline constexpr double kMegapascalsPerPsi = 0.006894757;
// kgf/mm2 per psi: metric stresses and pressures.
inline constexpr double kKgfPerSquareMillimetrePerPsi = 0.00070307;

// pi, and the rounded forms of it that a routine's own formula takes (each named where it is
// added, with the type the routine computes in, so every result keeps its bits).
inline constexpr double kPi = 3.14159265358979323846;
inline constexpr Real kPiReal = static_cast<Real>(kPi);

// The same factors as a real word holds them.
inline constexpr Real kMillimetresPerInchReal = static_cast<Real>(kMillimetresPerInch);
inline constexpr Real kMegapascalsPerPsiReal = static_cast<Real>(kMegapascalsPerPsi);
inline constexpr Real kKgfPerSquareMillimetrePerPsiReal = static_cast<Real>(kKgfPerSquareMillimetrePerPsi);

// The job's factors (1 in US customary jobs).
inline Real lengthFactor() { return engine().jobctl(Jobctl::kLengthFactor); }
inline Real pressureFactor() { return engine().jobctl(Jobctl::kPressureFactor); }

// A length of the code rules given in inches, in the job's length unit.
inline Real inches(Real x) { return x * lengthFactor(); }
inline double inches(double x) { return x * static_cast<double>(lengthFactor()); }

// A pressure or stress of the code rules given in psi, in the job's unit. K_STSET sets the
// pressure and stress factors alike in every unit system; the rules take the pressure factor.
inline Real psi(Real x) { return x * pressureFactor(); }
inline double psi(double x) { return x * static_cast<double>(pressureFactor()); }

// UHX (fixed tubesheets by UHX-13, the three-part shell element, the tube span): the forms of pi
// its routines compute with. The float forms 3.1415927f and 3.14159265f written there are
// kPiReal itself; the others are rounded differently and keep their own bits.
static_assert(3.1415927f == kPiReal && 3.14159265f == kPiReal);
inline constexpr double kPiEightDigits = 3.1415927;           // pi to 8 digits, in double: the shell and channel
                                                              // stresses and their cone angle
inline constexpr double kPiFifteenDigits = 3.14159265358979;  // pi to 15 digits, in double: the conical channel's
                                                              // half-angle in radians
inline constexpr Real kPiFloorReal = 3.1415925f;              // the float just below pi: the three-part shell
                                                              // element's axial stiffnesses
inline constexpr Real kPiSixDigitsReal = 3.14159f;            // pi to 6 digits: the tube areas of the tubesheet
                                                              // metal temperature
inline constexpr Real kPiFourDigitsReal = 3.142f;             // pi to 4 digits: the U-bend length pi R of the
                                                              // tube span
static_assert(kPiFloorReal != kPiReal && kPiSixDigitsReal != kPiReal && kPiEightDigits != kPi &&
              kPiFifteenDigits != kPi);
// Degrees per radian as a real word (the float 57.29578f).
inline constexpr Real kDegreesPerRadianReal = static_cast<Real>(180.0 / kPi);
static_assert(kDegreesPerRadianReal == 57.29578f);

}  // namespace durno::units
