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

// The rounded forms of pi that a routine's own formula is written with. Each keeps the value
// and the type (float or double) the formula computes in, so every result keeps its bits; the
// routines name the form they take.
inline constexpr double kPiFourDigits = 3.1416;         // the joint-efficiency shell circumference, the
                                                        // tube-count estimate, the saddle horn stress,
                                                        // the flange weight and machining
inline constexpr Real kPiFourDigitsReal = 3.1416f;      // TEMA tubesheet formulas (joint factor J, joint
                                                        // load per tube), bolt spacing pi C / n, the
                                                        // flange and floating-head gasket loads
inline constexpr double kQuarterPiFourDigits = 0.7854;  // the tube-count estimate's circle area
inline constexpr Real kQuarterPiFourDigitsReal = 0.7854f;  // Appendix 2's 0.7854 G^2 P as printed
inline constexpr Real kTwoPiFourDigitsReal = 6.2832f;   // the operating gasket load Hp = 2 b pi G m P
inline constexpr Real kTwoPiThreeDigitsReal = 6.283f;   // the least gasket width, the cover's dish
                                                        // angle, the thick joint's spring rate
inline constexpr Real kPiTruncatedReal = 3.1415f;       // the bolt circle of a flange size retry
inline constexpr Real kPiThreeDecimalsReal = 3.142f;   // the U-bend length pi R of the tube span
inline constexpr Real kPiFiveDecimalsReal = 3.14159f;   // WRC 107 shear and torsion stresses, as the
                                                        // bulletin's worked forms print it; the tube
                                                        // areas of the tubesheet metal temperature
inline constexpr Real kPiSixDigitsReal = 3.141593f;     // the body joint design and the floating-head
                                                        // gasket area and bolt spacing; the drawing
                                                        // interpreter's arc angles (one float step above
                                                        // the float nearest to pi)
inline constexpr Real kPiFloorReal = 3.1415925f;  // the gasket tightness routine's 3.1415925
                                                            // (one float step below the nearest)
inline constexpr double kPiSevenDecimals = 3.1415927;   // the second saddle routine's angles and
                                                        // coefficients, the backing ring's rim shear
                                                        // and gasket area, the UHX shell and channel
                                                        // stresses
inline constexpr double kPiFourteenDecimals = 3.14159265358979;  // the kettle thickness loop's degree to
                                                                 // radian factor, the conical channel's
                                                                 // half-angle (a double just below pi)
inline constexpr double kPiRealWidened = static_cast<double>(kPiReal);  // the float pi of the real words,
                                                                        // as the Zick saddle calculation and
                                                                        // the kettle junctions compute it
inline constexpr double kHalfPiTwoDigits = 1.57;        // UG-41: pi / 2 of the weld perimeters, as the
                                                        // code's weld-strength formulas write it

// Factors rounded on purpose, as the routine that takes them states them.
// The saddle calculation and its report convert the Zick results as they always have: N per lbf
// and kgf per lbf to the printed digits, and N/mm2 per psi rounded to four figures (0.006895,
// not kMegapascalsPerPsi); the metric stress factor is the full one.
inline constexpr double kNewtonsPerPoundForceRounded = 4.44822;
inline constexpr double kKilogramsPerPoundForceRounded = 0.4536;
inline constexpr double kMegapascalsPerPsiFourFigures = 0.006895;
// The same 0.006895 as a real: the bolt assembly stress and torque routine converts its psi table
// values (target gasket stress, gasket limits) by it as written (25000 psi -> 172.375 -> 173 N/mm2).
inline constexpr Real kMegapascalsPerPsiRoundedReal = 0.006895f;
// Inches per millimetre to seven significant digits and the pound-kilogram factors, as the
// standard-data factors of K_STSET hold them in single precision.
inline constexpr Real kInchesPerMillimetreReal = 0.03937008f;
inline constexpr Real kKilogramsPerPoundReal = 0.4535924f;
inline constexpr Real kPoundsPerKilogramReal = 2.2046225f;
// The float forms 3.1415927f and 3.14159265f that some routines write are kPiReal itself.
static_assert(3.1415927f == kPiReal && 3.14159265f == kPiReal);
static_assert(kPiFloorReal != kPiReal && kPiFiveDecimalsReal != kPiReal && kPiSevenDecimals != kPi &&
              kPiFourteenDecimals != kPi);
// Degrees per radian as a real word (the float 57.29578f).
inline constexpr Real kDegreesPerRadianReal = static_cast<Real>(180.0 / kPi);
static_assert(kDegreesPerRadianReal == 57.29578f);
// --- Shells and external pressure ---
// The rounded factors these routines print with or compute in; each keeps its value (and its
// double type), so that every result keeps its bits.
// Degrees in one radian, to seven figures (the head, cone and junction formulas).
inline constexpr double kDegreesPerRadianRounded = 57.29578;
// pi to five decimals in double, as the external-pressure design of cones takes it (the cone
// junction's line load takes kPiSevenDecimals).
inline constexpr double kPiFiveDecimals = 3.14159;
// psi per N/mm2 and per kgf/mm2: the rounded inverses of the stress factors above, which the
// external-pressure charts and rings read their stresses in.
inline constexpr double kPsiPerMegapascalRounded = 145.03775;
inline constexpr double kPsiPerKgfPerSquareMillimetreRounded = 1422.3335;
// bar per psi and kgf/cm2 per psi: the pressures of the external-pressure record in SI and
// metric jobs.
inline constexpr double kBarPerPsi = 0.06894757;
inline constexpr double kKgfPerSquareCentimetrePerPsi = 0.070307;

}  // namespace durno::units
