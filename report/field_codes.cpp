#include "report/field_codes.hpp"

#include "frame/units.hpp"

namespace durno {

// Quantity classes: labels of the US-customary, SI and metric units with the length a D field
// prints, the factors from US-customary values (each held as the single-precision value of
// its decimal, widened), and the metric decimals rule. Several factors are not the physical
// conversion between their labels (classes 32-34, 36, 39, 50, 56); they are kept as they are
// because the report texts and values that use them depend on them. Class 42 is a
// placeholder that prints nothing.
namespace {
constexpr MetricDecimals kSi = MetricDecimals::kSiDigit;  // metric decimals: the SI digit
constexpr MetricDecimals kUs = MetricDecimals::kUsDigit;  // the US digit
constexpr MetricDecimals kFixed = MetricDecimals::kFixed; // a fixed count
// Inches to millimetres and psi to N/mm2, as the job's real factors hold them.
constexpr float kInch = units::kMillimetresPerInchReal;
constexpr float kPsiSi = units::kMegapascalsPerPsiReal;
}  // namespace

const std::array<UnitClass, kUnitClassCount> kUnitClassTable = {{
    { 1, {"in", "mm", "mm"}, {2, 2, 2}, kInch, kInch, kSi, 0},
    { 2, {"ft", "mm", "mm"}, {2, 2, 2}, 304.8f, 304.8f, kSi, 0},
    { 3, {"in2", "mm2", "mm2"}, {3, 3, 3}, 645.16f, 645.16f, kSi, 0},
    { 4, {"ft2", "m2", "m2"}, {3, 2, 2}, 0.09290304f, 0.09290304f, kSi, 0},
    { 5, {"lb", "kg", "kg"}, {2, 2, 2}, 0.4535924f, 0.4535924f, kSi, 0},
    { 6, {"in3", "mm3", "mm3"}, {3, 3, 3}, 16387.0f, 16387.0f, kSi, 0},
    { 7, {"ft3", "m3", "m3"}, {3, 2, 2}, 0.028316f, 0.028316f, kSi, 0},
    { 8, {"/in", "/m", "/m"}, {3, 2, 2}, 39.37001f, 39.37001f, kSi, 0},
    { 9, {"ft", "m", "m"}, {2, 1, 1}, 0.3048f, 0.3048f, kSi, 0},
    {10, {"F", "C", "C"}, {1, 1, 1}, 0.5555555f, 0.5555555f, kSi, 0},
    {11, {"F", "C", "C"}, {1, 1, 1}, 0.5555555f, 0.5555555f, kSi, 0},
    {12, {"lb/h", "kg/s", "kg/h"}, {4, 4, 4}, 0.000126f, 0.453593f, kUs, 0},
    {13, {"Btu/lb", "kJ/kg", "kcal/kg"}, {6, 5, 7}, 2.326f, 0.5555555f, kUs, 0},
    {14, {"Btu/h", "W", "kcal/h"}, {5, 1, 6}, 0.2931f, 0.252f, kSi, 0},
    {15, {"Btu/(lb*F)", "kJ/(kg*K)", "kcal/(kg*C)"}, {10, 9, 11}, 4.187f, 1.0f, kUs, 0},
    {16, {"ft/s", "m/s", "m/s"}, {4, 3, 3}, 0.3048f, 0.3048f, kSi, 0},
    {17, {"lb/ft3", "kg/m3", "kg/m3"}, {6, 5, 5}, 16.02f, 16.02f, kSi, 0},
    {18, {"cp", "mPa*s", "cp"}, {2, 5, 2}, 1.0f, 1.0f, kSi, 0},
    {19, {"Btu/(ft*h*F)", "W/(m*K)", "kcal/(m*h*C)"}, {12, 7, 12}, 1.730735f, 1.49f, kSi, 0},
    {20, {"lbf/ft", "N/m", "dynes/cm"}, {6, 3, 8}, 14.5939f, 14593.9f, kFixed, 1},
    {21, {"ft2*h*F/Btu", "m2*K/W", "m2*h*C/kcal"}, {11, 6, 11}, 0.1761184f, 0.204918f, kSi, 0},
    {22, {"Btu/(ft2*h*F)", "W/(m2*K)", "kcal/(m2*h*C)"}, {13, 8, 13}, 5.678263f, 4.88f, kSi, 0},
    {23, {"psi", "kPa", "bar"}, {3, 3, 3}, 6.894757f, 0.06894757f, kFixed, 3},
    {24, {"psia", "kPa", "bar"}, {4, 3, 3}, 6.894757f, 0.06894757f, kUs, 0},
    {25, {"psig", "kPa", "bar"}, {4, 3, 3}, 6.894757f, 0.06894757f, kUs, 0},
    {26, {"mm Hg", "kPa", "mm Hg"}, {5, 3, 5}, 0.1333224f, 1.0f, kUs, 0},
    {27, {"in H2O", "kPa", "mm H2O"}, {6, 3, 6}, 0.248843f, kInch, kSi, 0},
    {28, {"psi", "N/mm2", "Kg/mm2"}, {3, 5, 6}, kPsiSi, 0.0007030721f, kSi, 0},
    {29, {"cm3/mol", "cm3/mol", "cm3/mol"}, {7, 7, 7}, 1.0f, 1.0f, kUs, 0},
    {30, {"lb/(ft*s2)", "kg/(m*s2)", "kg/(m*s2)"}, {10, 9, 9}, 1.488164f, 1.488164f, kSi, 0},
    {31, {"F/psi", "C/kPa", "C/bar"}, {5, 5, 5}, 0.08057652f, 8.057652f, kUs, 0},
    {32, {"lbf*in", "N*m", "kgf*m"}, {6, 3, 5}, 0.001f, 0.001f, kSi, 0},
    {33, {"lbf", "N", "kgf"}, {3, 1, 3}, 0.001f, 0.001f, kSi, 0},
    {34, {"psi", "N/mm2", "kgf/mm2"}, {3, 5, 7}, 0.001f, 0.001f, kSi, 0},
    {35, {"Btu/h/ft2", "W/m2", "kcal/h/m2"}, {9, 4, 9}, 3.154592f, 2.712507f, kSi, 0},
    {36, {"psi", "kPa", "bar"}, {3, 3, 3}, 1000.0f, 1000.0f, kSi, 0},
    {37, {"lbf/in", "N/mm  ", "kgf/mm"}, {6, 6, 6}, 0.1751268f, 0.01785803f, kSi, 0},
    {38, {"R", "K", "K"}, {1, 1, 1}, 0.5555555f, 0.5555555f, kSi, 0},
    {39, {"lbf*in", "N*mm", "kgf*mm"}, {6, 4, 6}, 1.0f, 1.0f, kSi, 0},
    {40, {"hp", "kW", "kW"}, {2, 2, 2}, 0.7457f, 0.7457f, kUs, 0},
    {41, {"ft3/min", "m3/s", "m3/min"}, {7, 4, 6}, 0.0004719f, 0.0283168f, kUs, 0},
    {42, {"not used", "not used", "not used"}, {0, 0, 0}, 0.0f, 0.0f, kSi, 0},
    {43, {"psi", "bar", "kg/cm2"}, {3, 3, 6}, 0.06894757f, 0.07030721f, kSi, 0},
    {44, {"psia", "bar", "kg/cm2"}, {4, 3, 6}, 0.06894757f, 0.07030721f, kSi, 0},
    {45, {"psig", "bar", "kg/cm2"}, {4, 3, 6}, 0.06894757f, 0.07030721f, kSi, 0},
    {46, {"mm Hg", "mm Hg", "mm Hg"}, {5, 5, 5}, 1.0f, 1.0f, kSi, 0},
    {47, {"in H2O", "mm H2O", "mm H2O"}, {6, 6, 6}, kInch, kInch, kSi, 0},
    {48, {"psi", "N/mm2", "kg/mm2 "}, {3, 5, 7}, kPsiSi, 0.0007030721f, kSi, 0},
    {49, {"ksi", "MPa", "MPa"}, {3, 3, 3}, 6.894757f, 6.894757f, kSi, 0},
    {50, {"lb/in3", "kg/m3", "kg/m3"}, {6, 5, 5}, 0.0005787f, 0.0005787f, kSi, 0},
    {51, {"(Btu/ft3)**0.5", "(kJ/m3)**0.5", "(kJ/m3)**0.5"}, {14, 12, 12}, 6.1037292f, 6.1037292f, kSi, 0},
    {52, {"F*ft", "C*m", "C*m"}, {4, 3, 3}, 0.169335f, 0.169335f, kSi, 0},
    {53, {"ft3/lb", "m3/kg", "m3/kg"}, {6, 5, 5}, 0.0624285f, 0.0624285f, kSi, 0},
    {54, {"ft2/lb", "m2/kg", "m2/kg"}, {6, 5, 5}, 0.204812f, 0.204812f, kSi, 0},
    {55, {"lbf", "N", "kgf"}, {3, 1, 3}, 4.44822f, 0.453592f, kSi, 0},
    {56, {"in4", "mm4", "mm4"}, {3, 3, 3}, 645.16f, 0.00155f, kSi, 0},
}};

const UnitClass* unitClass(I64 number) {
  if (number < 1 || number > kUnitClassCount) return nullptr;
  return &kUnitClassTable[static_cast<std::size_t>(number - 1)];
}

std::string_view unitLabel(I64 classNumber, I64 unitSystem) {
  const UnitClass* c = unitClass(classNumber);
  if (!c || unitSystem < 1 || unitSystem > 3) return {};
  const auto k = static_cast<std::size_t>(unitSystem - 1);
  return c->label[k].substr(0, static_cast<std::size_t>(c->printedLength[k]));
}

double unitFactor(I64 classNumber, I64 unitSystem) {
  const UnitClass* c = unitClass(classNumber);
  if (!c) return 0.0;
  switch (unitSystem) {
    case kUnitsUS: return 1.0;
    case kUnitsSI: return c->siFactor;
    case kUnitsMetric: return c->metricFactor;
    default: return 0.0;
  }
}

I64 roundingAddend(I64 decimals) {
  static constexpr std::array<I64, 8> kAddends = {5000000, 500000, 50000, 5000, 500, 50, 5, 0};
  if (decimals < 0) decimals = 0;
  if (decimals >= 8) decimals = 4;
  return kAddends[static_cast<std::size_t>(decimals)];
}

namespace {
// Entry k is k/32 in lowest terms after a hyphen, in 6 characters; entry 32 repeats 31/32.
constexpr std::array<std::string_view, 32> kFractions = {
    "-1/32 ", "-1/16 ", "-3/32 ", "-1/8  ", "-5/32 ", "-3/16 ", "-7/32 ", "-1/4  ",
    "-9/32 ", "-5/16 ", "-11/32", "-3/8  ", "-13/32", "-7/16 ", "-15/32", "-1/2  ",
    "-17/32", "-9/16 ", "-19/32", "-5/8  ", "-21/32", "-11/16", "-23/32", "-3/4  ",
    "-25/32", "-13/16", "-27/32", "-7/8  ", "-29/32", "-15/16", "-31/32", "-31/32"};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

char at(std::string_view code, std::size_t position) {
  if (position < 1 || position > code.size()) return ' ';
  const char c = code[position - 1];
  return c == '\0' ? ' ' : c;
}

// The value of the run of digits in positions first..first+count-1 (0 when none).
I64 digits(std::string_view code, std::size_t first, std::size_t count) {
  if (first < 1 || first > code.size()) return 0;
  I64 value = 0;
  DIGVAL(code.substr(first - 1, count), value);
  return value;
}
}  // namespace

std::string_view fractionEntry(I64 k) {
  if (k < 1 || k > 32) return {};
  return kFractions[static_cast<std::size_t>(k - 1)];
}

std::string_view fractionText(I64 k) { return trimRight(fractionEntry(k)); }

void DIGVAL(std::string_view text, I64& result) {
  result = 0;
  for (std::size_t i = 0; i < text.size() && i < 4 && isDigit(text[i]); ++i) result = result * 10 + (text[i] - '0');
}

ReportFieldCode parseFieldCode(std::string_view code) {
  ReportFieldCode f;
  f.type = at(code, 1);
  f.column = digits(code, 2, 2);
  f.alignment = at(code, 4);
  f.usDigit = at(code, 5);
  f.siDigit = at(code, 6);
  f.fill = at(code, 7);
  f.width = digits(code, 5, 2);
  f.quantityClass = digits(code, 7, 2);
  return f;
}

char decimalsDigit(const ReportFieldCode& code, I64 unitSystem) {
  if (unitSystem == kUnitsUS) return code.usDigit;
  if (unitSystem == kUnitsSI || code.quantityClass == 0) return code.siDigit;
  const UnitClass* c = unitClass(code.quantityClass);
  if (!c) return code.siDigit;
  switch (c->metricDecimals) {
    case MetricDecimals::kUsDigit: return code.usDigit;
    case MetricDecimals::kSiDigit: return code.siDigit;
    case MetricDecimals::kFixed: return static_cast<char>('0' + c->fixedDecimals);
  }
  return code.siDigit;
}

}  // namespace durno
