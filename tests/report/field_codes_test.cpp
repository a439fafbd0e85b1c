// Field code grammar and the composer's constant tables; the quantity classes are checked row
// by row against their tabulated labels, factors and metric decimals.
#include <gtest/gtest.h>

#include <cstdlib>
#include <numeric>
#include <string>

#include "report/field_codes.hpp"

namespace durno {
namespace {

struct ClassRow {
  I64 number;
  const char* us;  // printed labels: what a D field shows, trailing blanks included
  const char* si;
  const char* metric;
  const char* siFactor;  // the decimal as tabulated
  const char* metricFactor;
  const char* metricDecimals;  // "SI digit", "US digit" or a fixed count
};

// The quantity classes as tabulated; class 11 also subtracts 32 before its factor.
const ClassRow kRows[] = {
      {1, "in", "mm", "mm", "25.4", "25.4", "SI digit"},
      {2, "ft", "mm", "mm", "304.8", "304.8", "SI digit"},
      {3, "in2", "mm2", "mm2", "645.16", "645.16", "SI digit"},
      {4, "ft2", "m2", "m2", "0.09290304", "0.09290304", "SI digit"},
      {5, "lb", "kg", "kg", "0.4535924", "0.4535924", "SI digit"},
      {6, "in3", "mm3", "mm3", "16387", "16387", "SI digit"},
      {7, "ft3", "m3", "m3", "0.028316", "0.028316", "SI digit"},
      {8, "/in", "/m", "/m", "39.37001", "39.37001", "SI digit"},
      {9, "ft", "m", "m", "0.3048", "0.3048", "SI digit"},
      {10, "F", "C", "C", "0.5555555", "0.5555555", "SI digit"},
      {11, "F", "C", "C", "0.5555555", "0.5555555", "SI digit"},
      {12, "lb/h", "kg/s", "kg/h", "0.000126", "0.453593", "US digit"},
      {13, "Btu/lb", "kJ/kg", "kcal/kg", "2.326", "0.5555555", "US digit"},
      {14, "Btu/h", "W", "kcal/h", "0.2931", "0.252", "SI digit"},
      {15, "Btu/(lb*F)", "kJ/(kg*K)", "kcal/(kg*C)", "4.187", "1", "US digit"},
      {16, "ft/s", "m/s", "m/s", "0.3048", "0.3048", "SI digit"},
      {17, "lb/ft3", "kg/m3", "kg/m3", "16.02", "16.02", "SI digit"},
      {18, "cp", "mPa*s", "cp", "1", "1", "SI digit"},
      {19, "Btu/(ft*h*F)", "W/(m*K)", "kcal/(m*h*C)", "1.730735", "1.49", "SI digit"},
      {20, "lbf/ft", "N/m", "dynes/cm", "14.5939", "14593.9", "1"},
      {21, "ft2*h*F/Btu", "m2*K/W", "m2*h*C/kcal", "0.1761184", "0.204918", "SI digit"},
      {22, "Btu/(ft2*h*F)", "W/(m2*K)", "kcal/(m2*h*C)", "5.678263", "4.88", "SI digit"},
      {23, "psi", "kPa", "bar", "6.894757", "0.06894757", "3"},
      {24, "psia", "kPa", "bar", "6.894757", "0.06894757", "US digit"},
      {25, "psig", "kPa", "bar", "6.894757", "0.06894757", "US digit"},
      {26, "mm Hg", "kPa", "mm Hg", "0.1333224", "1", "US digit"},
      {27, "in H2O", "kPa", "mm H2O", "0.248843", "25.4", "SI digit"},
      {28, "psi", "N/mm2", "Kg/mm2", "0.006894757", "0.0007030721", "SI digit"},
      {29, "cm3/mol", "cm3/mol", "cm3/mol", "1", "1", "US digit"},
      {30, "lb/(ft*s2)", "kg/(m*s2)", "kg/(m*s2)", "1.488164", "1.488164", "SI digit"},
      {31, "F/psi", "C/kPa", "C/bar", "0.08057652", "8.057652", "US digit"},
      {32, "lbf*in", "N*m", "kgf*m", "0.001", "0.001", "SI digit"},
      {33, "lbf", "N", "kgf", "0.001", "0.001", "SI digit"},
      {34, "psi", "N/mm2", "kgf/mm2", "0.001", "0.001", "SI digit"},
      {35, "Btu/h/ft2", "W/m2", "kcal/h/m2", "3.154592", "2.712507", "SI digit"},
      {36, "psi", "kPa", "bar", "1000", "1000", "SI digit"},
      {37, "lbf/in", "N/mm  ", "kgf/mm", "0.1751268", "0.01785803", "SI digit"},
      {38, "R", "K", "K", "0.5555555", "0.5555555", "SI digit"},
      {39, "lbf*in", "N*mm", "kgf*mm", "1", "1", "SI digit"},
      {40, "hp", "kW", "kW", "0.7457", "0.7457", "US digit"},
      {41, "ft3/min", "m3/s", "m3/min", "0.0004719", "0.0283168", "US digit"},
      {42, "", "", "", "0", "0", "SI digit"},
      {43, "psi", "bar", "kg/cm2", "0.06894757", "0.07030721", "SI digit"},
      {44, "psia", "bar", "kg/cm2", "0.06894757", "0.07030721", "SI digit"},
      {45, "psig", "bar", "kg/cm2", "0.06894757", "0.07030721", "SI digit"},
      {46, "mm Hg", "mm Hg", "mm Hg", "1", "1", "SI digit"},
      {47, "in H2O", "mm H2O", "mm H2O", "25.4", "25.4", "SI digit"},
      {48, "psi", "N/mm2", "kg/mm2 ", "0.006894757", "0.0007030721", "SI digit"},
      {49, "ksi", "MPa", "MPa", "6.894757", "6.894757", "SI digit"},
      {50, "lb/in3", "kg/m3", "kg/m3", "0.0005787", "0.0005787", "SI digit"},
      {51, "(Btu/ft3)**0.5", "(kJ/m3)**0.5", "(kJ/m3)**0.5", "6.1037292", "6.1037292", "SI digit"},
      {52, "F*ft", "C*m", "C*m", "0.169335", "0.169335", "SI digit"},
      {53, "ft3/lb", "m3/kg", "m3/kg", "0.0624285", "0.0624285", "SI digit"},
      {54, "ft2/lb", "m2/kg", "m2/kg", "0.204812", "0.204812", "SI digit"},
      {55, "lbf", "N", "kgf", "4.44822", "0.453592", "SI digit"},
      {56, "in4", "mm4", "mm4", "645.16", "0.00155", "SI digit"},
};

// The factor held for a tabulated decimal: its single-precision value, widened.
double heldFactor(const char* decimal) { return static_cast<double>(std::strtof(decimal, nullptr)); }

TEST(UnitClassTableTest, EveryRowMatchesTheTable) {
  ASSERT_EQ(std::size(kRows), static_cast<std::size_t>(kUnitClassCount));
  for (const ClassRow& row : kRows) {
    SCOPED_TRACE("class " + std::to_string(row.number));
    const UnitClass* c = unitClass(row.number);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->number, row.number);
    EXPECT_EQ(unitLabel(row.number, kUnitsUS), row.us);
    EXPECT_EQ(unitLabel(row.number, kUnitsSI), row.si);
    EXPECT_EQ(unitLabel(row.number, kUnitsMetric), row.metric);
    EXPECT_EQ(unitFactor(row.number, kUnitsUS), 1.0);
    EXPECT_EQ(unitFactor(row.number, kUnitsSI), heldFactor(row.siFactor));
    EXPECT_EQ(unitFactor(row.number, kUnitsMetric), heldFactor(row.metricFactor));

    // The metric rule, seen through a code with US digit 3, SI digit 5 and the class.
    const std::string code = "F00L35" + std::string(row.number < 10 ? "0" : "") + std::to_string(row.number);
    const std::string rule = row.metricDecimals;
    const char expected = rule == "SI digit" ? '5' : rule == "US digit" ? '3' : rule[0];
    EXPECT_EQ(decimalsDigit(parseFieldCode(code), kUnitsMetric), expected);
  }
}

TEST(UnitClassTableTest, HeldValuesAndEdges) {
  // Factors are single-precision values of their decimals, widened.
  EXPECT_EQ(unitFactor(1, kUnitsSI), 25.399999618530273);
  // Class 42 holds a text but prints none; a class outside 1-56 has nothing.
  EXPECT_EQ(unitClass(42)->label[1], "not used");
  EXPECT_EQ(unitClass(42)->printedLength[1], 0);
  EXPECT_EQ(unitClass(0), nullptr);
  EXPECT_EQ(unitClass(57), nullptr);
  EXPECT_EQ(unitLabel(57, kUnitsSI), "");
  EXPECT_EQ(unitLabel(1, 4), "");
  EXPECT_EQ(unitFactor(0, kUnitsSI), 0.0);
  // Every held label fits 14 characters.
  for (const UnitClass& c : kUnitClassTable)
    for (auto l : c.label) EXPECT_LE(l.size(), 14u) << c.number;
}

TEST(FieldCodeTablesTest, RoundingAddends) {
  const I64 expected[] = {5000000, 500000, 50000, 5000, 500, 50, 5, 0, 500, 500};
  for (I64 d = 0; d <= 9; ++d) EXPECT_EQ(roundingAddend(d), expected[d]) << d;
}

TEST(FieldCodeTablesTest, FractionsInLowestTerms) {
  for (I64 k = 1; k <= 31; ++k) {
    const I64 g = std::gcd(k, I64{32});
    const std::string want = "-" + std::to_string(k / g) + "/" + std::to_string(32 / g);
    EXPECT_EQ(fractionText(k), want) << k;
    EXPECT_EQ(fractionEntry(k).size(), 6u);
    EXPECT_EQ(fractionEntry(k).substr(0, want.size()), want);
  }
  EXPECT_EQ(fractionText(32), "-31/32");
  EXPECT_EQ(fractionText(0), "");
  EXPECT_EQ(fractionText(33), "");
}

TEST(FieldCodeTest, ParsesPositionsAndShortCodes) {
  struct Case {
    const char* code;
    char type;
    I64 column;
    char alignment;
    char us, si, fill;
    I64 width, cls;
  };
  const Case cases[] = {
      {"E00L2200", 'E', 0, 'L', '2', '2', '0', 22, 0},
      {"E31C9900", 'E', 31, 'C', '9', '9', '0', 99, 0},
      {"F00A8211", 'F', 0, 'A', '8', '2', '1', 82, 11},
      {"B01", 'B', 1, ' ', ' ', ' ', ' ', 0, 0},
      {"I00L", 'I', 0, 'L', ' ', ' ', ' ', 0, 0},
      {"W01L80", 'W', 1, 'L', '8', '0', ' ', 80, 0},
      {"S00L01-", 'S', 0, 'L', '0', '1', '-', 1, 0},
      {"D00L37", 'D', 0, 'L', '3', '7', ' ', 37, 0},
      // Digit runs stop at the first non-digit; an empty run reads 0.
      {"C5XL0X", 'C', 5, 'L', '0', 'X', ' ', 0, 0},
      {"Z", 'Z', 0, ' ', ' ', ' ', ' ', 0, 0},
      {"", ' ', 0, ' ', ' ', ' ', ' ', 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const ReportFieldCode f = parseFieldCode(c.code);
    EXPECT_EQ(f.type, c.type);
    EXPECT_EQ(f.column, c.column);
    EXPECT_EQ(f.alignment, c.alignment);
    EXPECT_EQ(f.usDigit, c.us);
    EXPECT_EQ(f.siDigit, c.si);
    EXPECT_EQ(f.fill, c.fill);
    EXPECT_EQ(f.width, c.width);
    EXPECT_EQ(f.quantityClass, c.cls);
  }
}

TEST(FieldCodeTest, DecimalsDigitByUnitSystem) {
  const ReportFieldCode plain = parseFieldCode("F00L1200");
  EXPECT_EQ(decimalsDigit(plain, kUnitsUS), '1');
  EXPECT_EQ(decimalsDigit(plain, kUnitsSI), '2');
  EXPECT_EQ(decimalsDigit(plain, kUnitsMetric), '2');  // no class: the SI digit
  EXPECT_EQ(decimalsDigit(parseFieldCode("F00L1223"), kUnitsMetric), '3');
  EXPECT_EQ(decimalsDigit(parseFieldCode("F00L1220"), kUnitsMetric), '1');
  EXPECT_EQ(decimalsDigit(parseFieldCode("F00L1212"), kUnitsMetric), '1');
}

TEST(FieldCodeTest, Digval) {
  const std::pair<const char*, I64> cases[] = {{"0042", 42}, {"12345", 1234}, {"7x9", 7}, {"x1", 0}, {"", 0}};
  for (const auto& [text, want] : cases) {
    I64 r = -1;
    DIGVAL(text, r);
    EXPECT_EQ(r, want) << text;
  }
}

}  // namespace
}  // namespace durno
