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

// --- Shells and external pressure ---
// The rounded factors these routines print with or compute in; each keeps its value (and its
// double type), so that every result keeps its bits.
// Degrees in one radian, to seven figures (the head, cone and junction formulas).
inline constexpr double kDegreesPerRadianRounded = 57.29578;
// pi to six figures, as the external-pressure design of cones takes it.
inline constexpr double kPiSixFigures = 3.14159;
// pi to eight figures, as the cone junction's line load takes it.
inline constexpr double kPiEightFigures = 3.1415927;
// psi per N/mm2 and per kgf/mm2: the rounded inverses of the stress factors above, which the
// external-pressure charts and rings read their stresses in.
inline constexpr double kPsiPerMegapascalRounded = 145.03775;
inline constexpr double kPsiPerKgfPerSquareMillimetreRounded = 1422.3335;
// bar per psi and kgf/cm2 per psi: the pressures of the external-pressure record in SI and
// metric jobs.
inline constexpr double kBarPerPsi = 0.06894757;
inline constexpr double kKgfPerSquareCentimetrePerPsi = 0.070307;

}  // namespace durno::units
