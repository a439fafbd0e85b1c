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

}  // namespace durno
