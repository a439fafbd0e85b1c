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

// Floating head, tube bundle, nozzles: the rounded forms of pi that their formulas are written
// with. Each keeps the value and the type the formula computes in, so the results keep their
// bits.
// The four-digit pi, pi/4 and 2 pi of the floating-head bolting, gasket-load and cover-flange
// formulas (Appendix 2's 0.7854 G^2 P as the formulas print it).
inline constexpr Real kPiFourDigits = 3.1416f;
inline constexpr Real kQuarterPiFourDigits = 0.7854f;
inline constexpr Real kTwoPiFourDigits = 6.2832f;
// The three-digit 2 pi of the least gasket width and of the cover's dish angle in degrees.
inline constexpr Real kTwoPiThreeDigits = 6.283f;
// pi to six decimals, as the floating-head design carries it into the gasket area, the bearing
// check and the bolt-spacing words (not the float nearest to pi: it is one step above).
inline constexpr Real kPiSixDecimals = 3.141593f;
// pi to seven decimals in double, of the backing ring's rim shear and gasket area.
inline constexpr double kPiSevenDecimals = 3.1415927;
// UG-41: pi/2 of the weld perimeters rounded to 1.57, as the code's weld-strength formulas of
// the nozzle attachment write it.
inline constexpr double kHalfPiTwoDigits = 1.57;

}  // namespace durno::units
