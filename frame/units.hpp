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

// --- Local loads, saddles, kettle, external pressure ---
// pi to five decimals, as a float: the WRC 107 shear and torsion stresses take 3.14159 (the
// value the bulletin's worked forms print), not the full pi, so their results keep their bits.
inline constexpr Real kPiFiveDecimalsReal = 3.14159f;
// pi as a float, widened to double: the Zick saddle calculation and the kettle junction analyses
// compute in double from the float pi of their real words.
inline constexpr double kPiRealWidened = static_cast<double>(kPiReal);
// pi to seven decimals, as a double: the second saddle routine (Division 2 4.15 coefficients)
// takes 3.1415927 in its angles and coefficients.
inline constexpr double kPiSevenDecimals = 3.1415927;
// pi to fourteen decimals, as a double: the kettle thickness loop's degree-to-radian factor
// is written with 3.14159265358979 (one part in 10^15 below the full pi, a different double).
inline constexpr double kPiFourteenDecimals = 3.14159265358979;
// Force and stress factors of the saddle calculation and its report, as the Zick results have
// always been converted: N per lbf and kgf per lbf to the printed digits, and N/mm2 per psi
// rounded to four figures (0.006895, not kMegapascalsPerPsi); the metric stress factor is the
// full one.
inline constexpr double kNewtonsPerPoundForceRounded = 4.44822;
inline constexpr double kKilogramsPerPoundForceRounded = 0.4536;
inline constexpr double kMegapascalsPerPsiFourFigures = 0.006895;
// --- Frame, materials, platform and the report ---
// pi to four decimals, 3.1416, as the joint-efficiency shell circumference and the thermal
// defaults' tube-count estimate take it (their results keep the rounded value), and pi / 4
// rounded to 0.7854 as the estimate's circle area takes it; the saddle horn-stress term prints
// and takes the same 3.1416.
inline constexpr double kPiFourDigits = 3.1416;
inline constexpr double kQuarterPiFourDigits = 0.7854;
// pi rounded to six decimals in single precision, 3.141593f (not the float nearest to pi), as
// the drawing interpreter's arc angles take it.
inline constexpr float kPiSixDigitsFloat = 3.141593f;
// Inches per millimetre to seven significant digits and the pound-kilogram factors, as the
// standard-data factors of K_STSET hold them in single precision.
inline constexpr Real kInchesPerMillimetreReal = 0.03937008f;
inline constexpr Real kKilogramsPerPoundReal = 0.4535924f;
inline constexpr Real kPoundsPerKilogramReal = 2.2046225f;
// --- Fixed tubesheets and expansion joints ---
// pi to four decimals, as the TEMA tubesheet formulas print it (the joint factor J, the joint
// load per tube, the tube cross-section of the joint loads): the rounded value on purpose, in
// the float arithmetic of those routines.
inline constexpr Real kPiFourDigitsReal = 3.1416f;
// 2 pi to three decimals, as the thick expansion-joint spring rate takes it (rounded on purpose).
inline constexpr Real kTwoPiThreeDecimals = 6.283f;
// --- Bolted joints and flanges ---
// N/mm2 per psi rounded to 0.006895: the bolt assembly stress and torque routine converts its
// psi table values (target gasket stress, gasket limits) by this factor as written, so an SI
// job's rounded target gasket stress comes out as that routine states it (25000 psi ->
// 172.375 -> 173 N/mm2).
inline constexpr Real kMegapascalsPerPsiRoundedReal = 0.006895f;
// The rounded forms of pi that the flange routines' own formulas take.
inline constexpr Real kPiFourDigitsReal = 3.1416f;       // 3.1416: bolt spacing pi C / n and the gasket
                                                         // loads of the flange design, rating, reverse flange
inline constexpr double kPiFourDigits = 3.1416;          // 3.1416 in double: the flange weight and machining
inline constexpr Real kPiSixDigitsReal = 3.141593f;      // 3.141593: the body joint design's pi (also handed
                                                         // to the bolt torque)
inline constexpr Real kPiGasketTightnessReal = 3.1415925f;  // 3.1415925 as the gasket tightness routine writes
                                                            // it (one float step below pi)
inline constexpr Real kPiTruncatedReal = 3.1415f;        // 3.1415: the bolt circle of a size retry
inline constexpr Real kTwoPiFourDigitsReal = 6.2832f;    // 2 pi as 6.2832: the operating gasket load Hp
inline constexpr Real kTwoPiThreeDigitsReal = 6.283f;    // 2 pi as 6.283: the required gasket width
inline constexpr Real kQuarterPiFourDigitsReal = 0.7854f;  // pi / 4 as 0.7854: the hydrostatic end force area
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
