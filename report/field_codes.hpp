// Report field codes and the composer's constant tables: the quantity (unit) classes with
// their labels and conversion factors for the three unit systems, the rounding addends of
// the decimal formatter and the 1/32 fractions of the fraction mode.
//
// A field code is a text of up to 8 characters, positions counted from 1:
//   1    type letter (B C S W D I N M F E G H P Y Z; any other letter breaks the line)
//   2-3  column, two digits ("00": right after the last column used); for B the blank count
//   4    alignment: L left from the column, C centred on it, A as L but joined to the next
//        field in a delimited value line, anything else right-aligned ending at the column
//   5-6  number types: decimals digit for US customary (5) and SI (6) units;
//        C, S, W, N: the width; D: the quantity class
//   7    S: the fill character
//   7-8  number types: the quantity class
// Numeric sub-fields are the run of digits at their start ("" reads 0); positions past the
// end of a short code ("B01", "I00L", "W00L24") are absent.
#pragma once

#include <array>
#include <string_view>

#include "frame/records.hpp"

namespace durno {

// Unit systems of the composer.
inline constexpr I64 kUnitsUS = 1;
inline constexpr I64 kUnitsSI = 2;
inline constexpr I64 kUnitsMetric = 3;

inline constexpr I64 kUnitClassCount = 56;

// How a number of a class chooses its decimals in metric units.
enum class MetricDecimals { kUsDigit, kSiDigit, kFixed };

struct UnitClass {
  I64 number;                                 // 1..56
  std::array<std::string_view, 3> label;      // US, SI, metric, as held
  std::array<I64, 3> printedLength;           // characters a D field prints
  double siFactor;                            // multiplies the US-customary value
  double metricFactor;
  MetricDecimals metricDecimals;
  I64 fixedDecimals;                          // for kFixed
};

// Class k (1..56) is entry k-1.
extern const std::array<UnitClass, kUnitClassCount> kUnitClassTable;

// The class, or null outside 1..56.
const UnitClass* unitClass(I64 number);

// The label a D field prints for the class in the unit system (1..3), with exactly its printed
// length (trailing blanks included where the length says so); empty outside the table.
std::string_view unitLabel(I64 classNumber, I64 unitSystem);

// The factor that turns a US-customary value of the class into the unit system: 1 in US
// units; 0 outside the table. Class 11 also subtracts 32 first (see convertToUnits).
double unitFactor(I64 classNumber, I64 unitSystem);

// Rounding addend of the decimal formatter in units of 1e-7 for a count of decimals; 8 and
// above use the entry of 4.
I64 roundingAddend(I64 decimals);

// Fraction entry k (1..32) of the 1/32 fractions, as held in 6 characters, and its printed
// form (without trailing blanks); empty outside 1..32.
std::string_view fractionEntry(I64 k);
std::string_view fractionText(I64 k);

// A field code taken apart.
struct ReportFieldCode {
  char type = ' ';        // position 1 ('\0' treated as blank)
  I64 column = 0;         // positions 2-3
  char alignment = ' ';   // position 4 (blank when absent)
  char usDigit = ' ';     // position 5 as a character (blank when absent)
  char siDigit = ' ';     // position 6
  char fill = ' ';        // position 7
  I64 width = 0;          // positions 5-6 as a number (width, or the class of a D field)
  I64 quantityClass = 0;  // positions 7-8 as a number
};

ReportFieldCode parseFieldCode(std::string_view code);

// The value of the decimal digits at the start of the text, at most 4 of them; reading stops
// at the first character that is not a digit (0 when there is none).
void DIGVAL(std::string_view text, I64& result);

// The decimals character that applies to a number code in a unit system: position 5 in US
// units, position 6 in SI; in metric units position 6 when the code has no class, otherwise
// the class's metric rule (a fixed count comes back as its digit).
char decimalsDigit(const ReportFieldCode& code, I64 unitSystem);

// The quantity classes of the unit table by what they measure (the class number is the table
// entry). A unit-label field "D00L" + two digits prints the class's label in the job's units;
// write it as unitCode<quantity::kStress>, never as the bare digits.
namespace quantity {
inline constexpr int kLength = 1;                   // in, mm
inline constexpr int kLengthFeetToMillimetres = 2;  // ft, mm
inline constexpr int kArea = 3;                     // in2, mm2
inline constexpr int kAreaFeet = 4;                 // ft2, m2
inline constexpr int kMass = 5;                     // lb, kg
inline constexpr int kVolume = 6;                   // in3, mm3
inline constexpr int kVolumeFeet = 7;               // ft3, m3
inline constexpr int kPerLength = 8;                // /in, /m
inline constexpr int kLengthFeet = 9;               // ft, m
inline constexpr int kTemperatureDifference = 10;   // F, C (no offset)
inline constexpr int kTemperature = 11;             // F, C
inline constexpr int kMassFlow = 12;                // lb/h, kg/s
inline constexpr int kSpecificEnthalpy = 13;        // Btu/lb, kJ/kg
inline constexpr int kHeatFlow = 14;                // Btu/h, W
inline constexpr int kSpecificHeat = 15;            // Btu/(lb*F), kJ/(kg*K)
inline constexpr int kVelocity = 16;                // ft/s, m/s
inline constexpr int kDensityFeet = 17;             // lb/ft3, kg/m3
inline constexpr int kViscosity = 18;               // cp, mPa*s
inline constexpr int kConductivity = 19;            // Btu/(ft*h*F), W/(m*K)
inline constexpr int kSurfaceTension = 20;          // lbf/ft, N/m
inline constexpr int kFoulingResistance = 21;       // ft2*h*F/Btu, m2*K/W
inline constexpr int kFilmCoefficient = 22;         // Btu/(ft2*h*F), W/(m2*K)
inline constexpr int kPressureKpaBar = 23;          // psi, kPa, bar
inline constexpr int kPressureAbsolute = 24;        // psia, kPa, bar
inline constexpr int kPressureGauge = 25;           // psig, kPa, bar
inline constexpr int kPressureMercury = 26;         // mm Hg, kPa
inline constexpr int kPressureWater = 27;           // in H2O, kPa
inline constexpr int kPressure = 28;                // psi, N/mm2, Kg/mm2: design pressures
inline constexpr int kMolarVolume = 29;             // cm3/mol
inline constexpr int kMomentumFlux = 30;            // lb/(ft*s2), kg/(m*s2)
inline constexpr int kTemperaturePerPressure = 31;  // F/psi, C/kPa
inline constexpr int kMoment = 32;                  // lbf*in, N*m, kgf*m
inline constexpr int kForce = 33;                   // lbf, N, kgf
inline constexpr int kStressKgf = 34;               // psi, N/mm2, kgf/mm2
inline constexpr int kPressureThousands = 36;       // psi, kPa, bar (values in thousands)
inline constexpr int kForcePerLength = 37;          // lbf/in, N/mm, kgf/mm: spring rates, stiffnesses
inline constexpr int kAbsoluteTemperature = 38;     // R, K
inline constexpr int kMomentSmall = 39;             // lbf*in, N*mm, kgf*mm
inline constexpr int kPower = 40;                   // hp, kW
inline constexpr int kVolumeFlow = 41;              // ft3/min, m3/s
inline constexpr int kPressureBar = 43;             // psi, bar, kg/cm2
inline constexpr int kPressureAbsoluteBar = 44;     // psia, bar, kg/cm2
inline constexpr int kPressureGaugeBar = 45;        // psig, bar, kg/cm2
inline constexpr int kMercuryColumn = 46;           // mm Hg
inline constexpr int kWaterColumn = 47;             // in H2O, mm H2O
inline constexpr int kStress = 48;                  // psi, N/mm2, kg/mm2: stresses and moduli
inline constexpr int kStressKsi = 49;               // ksi, MPa
inline constexpr int kDensity = 50;                 // lb/in3, kg/m3
inline constexpr int kRootEnergyDensity = 51;       // (Btu/ft3)**0.5
inline constexpr int kTemperatureLength = 52;       // F*ft, C*m
inline constexpr int kSpecificVolume = 53;          // ft3/lb, m3/kg
inline constexpr int kSpecificArea = 54;            // ft2/lb, m2/kg
inline constexpr int kForceConverted = 55;          // lbf, N, kgf (converted by the composer)
inline constexpr int kSecondMoment = 56;            // in4, mm4
}  // namespace quantity

namespace detail {
template <int Class>
struct UnitCodeText {
  static_assert(Class >= 1 && Class <= kUnitClassCount, "no such quantity class");
  static constexpr char text[7] = {'D', '0', '0', 'L', static_cast<char>('0' + Class / 10),
                                   static_cast<char>('0' + Class % 10), '\0'};
};
}  // namespace detail

// The field code of the unit label of a quantity class: unitCode<quantity::kStress> is
// "D00L48". unitCodeText<...> is the same code as a C string.
template <int Class>
inline constexpr std::string_view unitCode{detail::UnitCodeText<Class>::text, 6};
template <int Class>
inline constexpr const char* unitCodeText = detail::UnitCodeText<Class>::text;

}  // namespace durno
