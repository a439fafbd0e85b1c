// The report line composer: field texts by code, value and unit system, placement on the line,
// the string and delimited modes, console lines and the limits of the line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "frame/engine_state.hpp"
#include "frame/bridge.hpp"
#include "report/composer.hpp"
#include "report/messages.hpp"
#include "report/report_blocks.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

constexpr char kSep = '\x03';
constexpr char kEnd = '\x19';

// The text of the first field of a delimited value line composed from the slots.
std::string firstField(std::initializer_list<FieldPair> slots) {
  Text<2000> vl;
  std::vector<FieldPair> all{FieldPair(vl)};
  all.insert(all.end(), slots.begin(), slots.end());
  RLINE(99, "5", 0, all);
  const std::string_view v = vl.view();
  return std::string(v.substr(0, v.find_first_of("\x03\x19")));
}

// A plain text line composed from the slots (unit 0, mode 5), trailing blanks dropped.
std::string plainLine(std::initializer_list<FieldPair> slots) {
  Text<80> line;
  std::vector<FieldPair> all{FieldPair(line)};
  all.insert(all.end(), slots.begin(), slots.end());
  RLINE(0, "5", 0, all);
  return line.str();
}

struct NumberCase {
  const char* code;
  FieldValue value;
  I64 units;
  const char* text;
};

// Each expected text is worked by hand from the single-precision value:
// i = trunc(v), r = trunc(|v - i| x 1e7) + addend(d), carried into i at 1e7.
TEST(ComposerFieldTest, NumberFields) {
  ScopedEngineState st;
  const NumberCase cases[] = {
      {"E00L2200", 12.3f, 1, "12.3"},   // r = 3000001 + 50000: "30", E trims to "3"
      {"F00L2200", 12.3f, 1, "12.30"},
      {"E00L2200", 12.0f, 1, "12"},
      {"E00L8800", 12.0f, 1, "12.0"},   // digit 8 keeps one decimal
      {"E00L9900", 12.0f, 1, "12"},     // digit 9 drops the point
      {"F00L8800", 12.34567f, 1, "12.3457"},  // 12.345669746: r = 3456697 + 500
      {"F00L9900", 12.5f, 1, "12.5"},
      {"F00L0000", 0.5f, 1, "1"},       // r = 5000000 + 5000000 carries
      {"F00L0000", -0.5f, 1, "-1"},
      {"F00L0000", 2.5f, 1, "3"},
      {"F00L1100", 99.96f, 1, "100.0"},  // 99.959999084: r = 9599990 + 500000 carries
      {"F00L2200", -0.001f, 1, "-0.00"},  // whole part 0 of a negative value: "-0"
      {"F00L2200", 0.005f, 1, "0.00"},   // 0.004999999888 lies below 0.005
      {"F00L2200", -12.345f, 1, "-12.35"},  // -12.345000267: r = 3450002 + 50000
      {"F00L2200", 0.125f, 1, "0.13"},
      {"F00L7700", 0.1f, 1, "0.1000000"},  // 7 decimals: no addend
      // 6.5e-6 in single precision is 6.4999998e-6: 64.999998 units of the seventh decimal,
      // rounded to 65, not cut to 64.
      {"F00L7700", 6.5e-6f, 1, "0.0000065"},
      {"E00L4400", -3.0f, 1, "-3"},
      // A double is used in single precision (16777216) and printed with the seven significant
      // digits that holds: 1677722 x 10.
      {"F00L0000", 16777217.0, 1, "16777220"},
      {"P00L0000", 16777217.0, 1, "16777217"},  // ... except by type P
      {"F00L2200", 3, 1, "3.00"},                // an integer value of a real code
      // From 1e8 on, E and F give the 11-column exponent form; G, H and P do not.
      {"E00L0000", 2e8f, 1, " 2.0000E+08"},
      {"F00L0100", 2e8f, 1, " 2.0000E+08"},
      {"F00L2200", -1.5e9f, 1, "-1.5000E+09"},
      {"H00L1100", 2e8f, 1, "200000000"},  // nine whole digits leave no room for a decimal
      {"F00L4400", 1234.56789f, 1, "1234.568"},  // seven significant digits: three decimals of four
      {"F00L2200", 27599998.0f, 1, "27600000"},  // E of a 4-byte real, 27.6e6 psi meant
      {"G00L2200", 2e8f, 1, "200000000"},
      {"P00L2200", -123456789.125, 1, "-123456789.13"},
      // Beyond the 32-bit whole part, G, H and P fall back to the exponent form.
      {"H00L1100", 3e9f, 1, " 3.0000E+09"},
      {"P00L1100", 1e300, 1, " 1.0000+300"},
      // US, SI and metric decimals.
      {"F00L1300", 2.5f, 1, "2.5"},
      {"F00L1300", 2.5f, 2, "2.500"},
      {"F00L1300", 2.5f, 3, "2.500"},  // no class: the SI digit
      // Conversions by class (factor = single-precision value widened).
      {"F00L1111", 212.0f, 2, "100.0"},  // (212 - 32) x 0.555555522 = 99.999994
      {"E00L1111", 212.0f, 2, "100"},
      {"F00L1111", 212.0f, 1, "212.0"},  // US units: no conversion
      {"F00L2223", 100.0f, 2, "689.48"},  // 100 x 6.894756794 = 689.4756794
      {"F00L2223", 100.0f, 3, "6.895"},   // metric class 23: 3 decimals whatever the code
      {"E00L2210", 50.0f, 2, "27.78"},    // 50 x 0.555555522 = 27.7777761
      {"F00L2201", 1.0f, 2, "25.40"},     // 25.399999619
      {"E00L4401", 1.0f, 2, "25.4"},
      {"E00L2228", 1000.0f, 2, "6.89"},   // 1000 x 0.006894757 = 6.894757
      {"E00L3328", 1000.0f, 3, "0.703"},  // 1000 x 0.0007030721 = 0.7030721
      {"F00L1312", 1000.0f, 3, "453.6"},  // metric class 12 takes the US digit
      {"F00L3320", 1.0f, 3, "14593.9"},   // metric class 20: 1 decimal
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " units " + std::to_string(c.units));
    RLUNIT(c.units);
    EXPECT_EQ(firstField({{c.code, c.value}}), c.text);
  }
}

// The last guard of the report: a number field given a value that is not a finite number
// prints "-" and raises error 1500 naming the field by its place in the line and its column.
TEST(ComposerFieldTest, ValuesThatAreNotFinitePrintADashWithAnError) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* code;
    FieldValue value;
  };
  // 1e300 is finite as a double and beyond single precision, in which F works.
  const Case cases[] = {{"F00L2200", nan}, {"E00L0100", -inf}, {"F00L2200", 1e300}, {"P00L1100", inf}};
  for (const Case& c : cases) {
    ScopedEngineState st;
    SCOPED_TRACE(c.code);
    Text<2000> vl;
    RLINE(99, "5", 0, {FieldPair(vl), {"F00L1300", 1.5f}, {c.code, c.value}, {"F00L1300", 2.5f}});
    const std::string line(vl.view().substr(0, vl.view().find(kEnd) + 1));
    EXPECT_EQ(line, std::string("1.5") + kSep + "-" + kSep + "2.5" + kSep + kEnd);
    std::vector<RaisedMessage> errors;
    for (const RaisedMessage& m : raisedMessages())
      if (m.number == 1500) errors.push_back(m);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].kind, kError);
    EXPECT_FLOAT_EQ(errors[0].first, 2.0f);   // the second field of the line
    EXPECT_FLOAT_EQ(errors[0].second, 5.0f);  // "1.5" and its separator take columns 1-4
  }
  // A plain line: the field in its column.
  ScopedEngineState st;
  EXPECT_EQ(plainLine({"C01L05", "Value", {"F10L1300", nan}}), "Value    -");
  ASSERT_FALSE(raisedMessages().empty());
  EXPECT_EQ(raisedMessages().back().number, 1500);
  EXPECT_FLOAT_EQ(raisedMessages().back().first, 1.0f);
  EXPECT_FLOAT_EQ(raisedMessages().back().second, 10.0f);
}

TEST(ComposerFieldTest, IntegerFields) {
  ScopedEngineState st;
  const NumberCase cases[] = {
      {"I00L", 42, 1, "42"},
      {"I00L", -42, 1, "-42"},
      {"I00L", 0, 1, "0"},
      {"I00L", I64{0x100000005}, 1, "5"},  // the low 32 bits count
      {"I00L", std::numeric_limits<std::int32_t>::min(), 1, "-2147483648"},
      {"N00L05", 7, 1, "00007"},
      {"N00L05", -7, 1, "-00007"},
      {"N00L05", 123456, 1, "23456"},
      {"N00L20", 7, 1, "000000000000007"},  // widths above 15 are cut to 15
      {"M00L", 5, 1, ".05"},
      {"M00L", 100, 1, "1.00"},
      {"M00L", 0, 1, ".00"},
      {"M00L", 123456, 1, "1,234.56"},
      {"M00L", -5, 1, "-.05"},
      {"M00L", -50, 1, "-.50"},
      {"M00L", -123456, 1, "-1,234.56"},
      {"M00L", -12345, 1, "-123.45"},  // no comma between the sign and the digits
      {"M00L", -12345678, 1, "-123,456.78"},
      {"M00L", 12345678, 1, "123,456.78"},
      {"M00L", 2147483647, 1, "21,474,836.47"},
      {"M00L", -2147483647, 1, "-21,474,836.47"},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(firstField({{c.code, c.value}}), c.text);
  }
}

TEST(ComposerFieldTest, FractionMode) {
  ScopedEngineState st;
  struct Case {
    FieldValue value;
    const char* code;
    const char* text;
  };
  // k = trunc((|f| + 1/64) x 32); the fraction follows the whole number after a hyphen.
  const Case cases[] = {
      {2.5f, "Y00L4400", "2-1/2"},       // k = 16
      {0.5f, "Y00L4400", "1/2"},         // no whole part: no hyphen
      {-0.5f, "Y00L4400", "-1/2"},       // ... but the minus sign stays
      {2.03125f, "Y00L4400", "2-1/32"},  // k = trunc(1.5) = 1
      {2.0f, "Y00L4400", "2"},           // k = 0: nothing appended
      {0.984375f, "Y00L4400", "31/32"},  // k = 32: the table repeats 31/32
      {2.5f, "Y00L0000", "3"},           // US digit 0: whole numbers
  };
  RLHEAD(2, "Y");
  EXPECT_EQ(composerFractionMode(), 2);
  for (const Case& c : cases) EXPECT_EQ(firstField({{c.code, c.value}}), c.text) << c.code;
  // Outside US units, or with the mode off, Y is an F field.
  RLUNIT(2);
  EXPECT_EQ(firstField({{"Y00L2200", 2.5f}}), "2.50");
  RLUNIT(1);
  RLHEAD(0, "Y");
  EXPECT_EQ(firstField({{"Y00L2200", 2.5f}}), "2.50");
}

TEST(ComposerFieldTest, TextLabelAndFillFields) {
  ScopedEngineState st;
  test::QuietHost host;
  // A vocabulary of 4-character words: a W field runs on through them.
  const std::string vocabulary = "ABCDEFGHIJKL";
  const std::string shell = "SHELL" + std::string(19, ' ');
  struct Case {
    std::vector<FieldPair> slots;
    I64 units;
    const char* text;
  };
  const Case cases[] = {
      {{"C00L05", "10-6/"}, 1, "10-6/"},
      {{"C00L03", "ABCDEF"}, 1, "ABC"},
      {{"C00L06", "AB"}, 1, "AB    "},          // a short text is not read past its end
      {{"C00L00", "AB CD  EF"}, 1, "AB CD"},    // up to the first pair of blanks
      {{"C00L00", "ABC"}, 1, "ABC"},
      {{"W00L24", shell}, 1, "SHELL"},
      {{"W00L10", std::string_view(vocabulary).substr(0, 4)}, 1, "ABCD"},  // the text given ends there
      {{"W00L10", std::string_view(vocabulary)}, 1, "ABCDEFGHIJ"},
      {{"W00L05", "ZETA"}, 1, "ZETA"},  // a text starting with Z is a text, not the end
      {{"S00L03*"}, 1, "***"},
      {{"S00L00-"}, 1, "-"},
      {{"B02"}, 1, "  "},
      {{"D00L28"}, 1, "psi"},
      {{"D00L28"}, 2, "N/mm2"},
      {{"D00L28"}, 3, "Kg/mm2"},
      {{"D00L37"}, 2, "N/mm  "},
      {{"D00L48"}, 3, "kg/mm2 "},
      {{"D00L01"}, 2, "mm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.slots.front().text) + " units " + std::to_string(c.units));
    RLUNIT(c.units);
    Text<2000> vl;
    std::vector<FieldPair> all{FieldPair(vl)};
    all.insert(all.end(), c.slots.begin(), c.slots.end());
    RLINE(99, "5", 0, all);
    const std::string_view v = vl.view();
    EXPECT_EQ(v.substr(0, v.find(kSep)), c.text);
    EXPECT_EQ(v.find(kEnd), v.find(kSep) + 1);
  }
}

TEST(ComposerFieldTest, FieldsThatCannotBeShownArePlacedEmpty) {
  ScopedEngineState st;
  // In a value line an empty field still takes its place, as one blank.
  EXPECT_EQ(firstField({"W00L24", std::string(24, ' ')}), " ");
  EXPECT_EQ(firstField({"D00L42"}), " ");
  EXPECT_EQ(firstField({{"I00L", 3.0f}}), " ");      // a real for an integer code
  EXPECT_EQ(firstField({"F00L2200"}), " ");          // no number at all
  RLUNIT(2);
  EXPECT_EQ(firstField({{"F00L2242", 5.0f}}), " ");  // class 42 has no factor
  EXPECT_EQ(firstField({{"F00L2257", 5.0f}}), " ");  // no class 57
  RLUNIT(1);
  EXPECT_EQ(firstField({{"F00L2257", 5.0f}}), "5.00");  // US units convert nothing
  EXPECT_EQ(firstField({"W00L24"}), " ");            // a W code with no text after it
  EXPECT_FALSE(st.state().traceLog.empty());
  // Outside a value line an empty field places nothing and the last column stays.
  EXPECT_EQ(plainLine({{"I01L", 5}, "W00L10", std::string(10, ' '), {"I00L", 6}}), "56");
}

TEST(ComposerLineTest, AlignmentAndLastColumn) {
  ScopedEngineState st;
  // I10L starts at 10; I20C (5 wide) starts at 20 - 2; I30R ends at 30; I00L goes after the
  // largest column reached.
  const std::string line =
      plainLine({{"I10L", 123}, {"I20C", 12345}, {"I30R", 7}, {"I00L", 8}, "B01", {"I00L", 9}});
  EXPECT_EQ(line, std::string(9, ' ') + "123" + std::string(5, ' ') + "12345" + std::string(7, ' ') + "78 9");
  // A field ending at column 60, then a right-aligned one at 40: column 00 means 61.
  EXPECT_EQ(plainLine({{"I60R", 1}, {"I40R", 2}, {"I00L", 3}}).substr(39),
            "2" + std::string(19, ' ') + "13");
  // "B01" goes after the largest column, whatever a later field's column.
  EXPECT_EQ(plainLine({{"I05L", 1}, {"I02L", 2}, "B01", {"I00L", 3}}), " 2  1 3");
  // A field that would start left of column 1 is not placed: part of 12345 would read 45.
  EXPECT_EQ(plainLine({{"I02R", 12345}, {"I04L", 6}}), "   6");
  EXPECT_EQ(plainLine({{"E01C2200", 123.5f}}), "");
  EXPECT_EQ(plainLine({{"E03C2200", 123.5f}}), "123.5");
  EXPECT_FALSE(st.state().traceLog.empty());
}

TEST(ComposerLineTest, ANumberThatRunsIntoTheNextFieldPrintsAsterisks) {
  ScopedEngineState st;
  // 1234567890 at column 1 runs into the field at column 6: its field is columns 1-4.
  EXPECT_EQ(plainLine({{"I01L", 1234567890}, {"I06L", 5}}), "**** 5");
  EXPECT_EQ(plainLine({{"I01L", 123456}, "W05L04", "TEMP"}), "*** TEMP");
  // A field right after the number's room leaves it alone, and so does a column-00 field.
  EXPECT_EQ(plainLine({{"I01L", 1234}, {"I06L", 5}}), "1234 5");
  EXPECT_EQ(plainLine({{"I01L", 1234}, {"I00L", 5}}), "12345");
  // A number ending at column 2 with the next field at 2: one asterisk, never a digit.
  EXPECT_EQ(plainLine({{"I01L", 12}, {"I02L", 5}}), "*5");
}

TEST(ComposerLineTest, DelimitedValueLine) {
  ScopedEngineState st;
  Text<2000> vl;
  vl.assign(std::string(2000, '#'));
  const std::string title = "CHANNEL COVER" + std::string(11, ' ');
  RLINE3(99, "5", 0, vl, "W00L24", title);
  EXPECT_EQ(vl.view().substr(0, 80), "CHANNEL COVER\x03\x19" + std::string(65, ' '));
  RLINE2(99, "6", 0, vl, {"E00L2200", 12.3f});
  EXPECT_EQ(vl.view().substr(0, 20), "CHANNEL COVER\x03" "12.3\x03\x19");
  // A value joined to its unit label: alignment A closes the value with a blank.
  RLINE3(99, "6", 0, vl, {"E00A0200", 1.5f}, "D00L01");
  EXPECT_EQ(vl.view().substr(19, 7), "2 in\x03\x19 ");
  RLUNIT(2);
  RLINE3(99, "5", 0, vl, {"E00A0200", 1.5f}, "D00L01");
  EXPECT_EQ(vl.view().substr(0, 8), "1.5 mm\x03\x19");
  // A "Z" code ends the list; later slots are not composed.
  RLINE3(99, "5", 0, vl, "Z", {"I00L", 5});
  EXPECT_EQ(vl.view().substr(0, 2), "\x19 ");
  // An empty value line from RLINE1 alone.
  RLINE1(99, "5", 0, vl);
  EXPECT_EQ(vl.view().substr(0, 2), "\x19 ");
  // The line beyond column 80 was never touched by these short lines.
  EXPECT_EQ(vl.view().substr(80, 5), "#####");
}

// The road of a report block: a value line built over several calls and handed to REPBLK.
TEST(ComposerLineTest, ReportWriterHandsItsValueLineToTheBlockWriter) {
  ScopedEngineState st;
  std::string handed;
  setBlockWriterFixture([&](const char*, const char* id, std::span<const char> values, std::span<const char>,
                            std::span<char>) {
    const std::string_view v(values.data(), values.size());
    handed = std::string(id) + ":" + std::string(v.substr(0, v.find(kEnd) + 1));
  });
  auto& rb = st.state().rptblock;
  const Text<24> title("FRONT HEAD");
  RLUNIT(2);
  RLINE1(99, "5", 0, rb.valueLine);
  RLINE3(99, "6", 0, rb.valueLine, "W00L24", title);
  RLINE3(99, "6", 0, rb.valueLine, {"F00L2223", 100.0f}, "D00L23");  // 100 psi in kPa
  RLINE3(99, "6", 0, rb.valueLine, {"E00A0200", 1.5f}, "D00L01");
  REPBLK("DO ", "K_MB0027", rb.valueLine.span(), rb.textLine.span(), rb.status.span());
  setBlockWriterFixture(nullptr);
  EXPECT_EQ(handed, "K_MB0027:FRONT HEAD\x03" "689.48\x03kPa\x03" "1.5 mm\x03\x19");
}

TEST(ComposerLineTest, ModeSevenPlacesFromColumnOneOverExistingFields) {
  ScopedEngineState st;
  Text<80> line;
  RLINE3(0, "5", 0, line, {"I01L", 11111}, {"I10L", 22222});
  RLINE2(0, "7", 0, line, {"I00L", 9});
  EXPECT_EQ(line.str(), "91111    22222");
  RLINE2(0, "6", 0, line, {"I00L", 8});  // mode 7 became 6: goes on after column 1
  EXPECT_EQ(line.str(), "98111    22222");
}

TEST(ComposerLineTest, ModeSixOnAnotherTextLeavesATraceLine) {
  ScopedEngineState st;
  Text<80> a, b;
  RLINE2(0, "5", 0, a, {"I01L", 1});
  RLINE2(0, "6", 0, a, {"I00L", 2});
  EXPECT_TRUE(st.state().traceLog.empty());
  RLINE2(0, "6", 0, b, {"I00L", 3});
  ASSERT_EQ(st.state().traceLog.size(), 1u);
  EXPECT_NE(st.state().traceLog[0].find("mode 6"), std::string::npos);
}

TEST(ComposerLineTest, ValueLineIsNeverOverrun) {
  ScopedEngineState st;
  auto& vl = st.state().rptblock.valueLine;
  const std::string word(80, 'W');
  RLINE1(99, "5", 0, vl);
  // 30 fields of 80 characters and a separator would need 2430 columns.
  for (int k = 0; k < 30; ++k) RLINE3(99, "6", 0, vl, "W00L80", word);
  // 24 whole fields fit in 24 x 81 = 1944 columns; the 25th would end past column 1998, so
  // it and every later field stay out, and the end character follows the 24th separator.
  RLINE2(99, "6", 0, vl, "B01");
  const std::string_view v = vl.view();
  const std::size_t end = v.find(kEnd);
  EXPECT_EQ(end, 1944u);
  EXPECT_EQ(std::count(v.begin(), v.begin() + end, kSep), 24);
  EXPECT_EQ(v.substr(1863, 81), word + kSep);
  EXPECT_FALSE(st.state().traceLog.empty());
  // A new line is open to fields again.
  RLINE2(99, "5", 0, vl, {"I00L", 1});
  EXPECT_EQ(vl.view().substr(0, 3), "1\x03\x19");

  // A destination shorter than the line gets what fits and no more.
  Text<2000> longLine;
  RLINE1(99, "5", 0, longLine);
  for (int k = 0; k < 3; ++k) RLINE3(99, "6", 0, longLine, "W00L80", word);
  std::array<char, 90> small;
  small.fill('#');
  RLINE2(99, "6", 0, std::span<char>(small.data(), 80), "B01");
  EXPECT_EQ(std::string(small.data() + 80, 10), std::string(10, '#'));

  // A read-only text as destination is refused, not written.
  const std::string readOnly(80, '.');
  RLINE2(0, "5", 0, std::string_view(readOnly), {"I01L", 7});
  EXPECT_EQ(readOnly, std::string(80, '.'));
}

TEST(ComposerLineTest, UnitSystemHeader) {
  ScopedEngineState st;
  EXPECT_EQ(composerUnitSystem(), 1);  // a fresh run starts in US units
  RLUNIT(3);
  EXPECT_EQ(composerUnitSystem(), 3);
  RLUNIT(0);
  EXPECT_EQ(composerUnitSystem(), 1);
  RLUNIT(2);
  RLUNIT(5);  // no such unit system: refused
  EXPECT_EQ(composerUnitSystem(), 2);
  {
    ScopedEngineState next;  // the next run starts fresh
    EXPECT_EQ(composerUnitSystem(), 1);
  }
}

class ComposerConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& u = st.state().unitno;
    for (I64 k = 1; k <= 50; ++k) u.cell(k) = 50 + k;
    u.consoleOnly = 1;
  }
  ScopedEngineState st;
  test::QuietHost host;
};

TEST_F(ComposerConsoleTest, ConsoleLinesReachTheHost) {
  RLINE3(56, " ", 0, "W01L20", "PRESSURE TOO HIGH", {"I00L", 42});
  ASSERT_EQ(host.host.consoleLines.size(), 1u);
  EXPECT_EQ(host.host.consoleLines[0], "PRESSURE TOO HIGH42");
  // A line-break letter writes the line so far and starts a new one with it as carriage
  // control; both lines reach the host.
  RLINE5(56, "=", 0, "W01L03", "ONE", "0", "W01L03", "TWO");
  ASSERT_EQ(host.host.consoleLines.size(), 3u);
  EXPECT_EQ(host.host.consoleLines[1], "ONE");
  EXPECT_EQ(host.host.consoleLines[2], "TWO");
}

TEST_F(ComposerConsoleTest, KeptLineModes) {
  RLINE2(56, "2", 0, {"I01L", 1}, {"I03L", 2});  // starts a kept line, writes nothing
  RLINE1(56, "3", 0, {"I05L", 3});               // adds silently
  EXPECT_TRUE(host.host.consoleLines.empty());
  RLINE1(56, "4", 0, {"I07L", 4});  // adds and writes
  ASSERT_EQ(host.host.consoleLines.size(), 1u);
  EXPECT_EQ(host.host.consoleLines[0], "1 2 3 4");
  // In a kept line a line-break letter is ignored.
  RLINE3(56, "2", 0, {"I01L", 5}, "0", {"I03L", 6});
  RLINE1(56, "4", 0, {"I05L", 7});
  ASSERT_EQ(host.host.consoleLines.size(), 2u);
  EXPECT_EQ(host.host.consoleLines[1], "5 6 7");
  // A string mode ignores a line-break letter (it has no line to start).
  Text<80> line;
  RLINE4(0, "5", 0, line, {"I01L", 1}, "1", {"I03L", 2});
  EXPECT_EQ(line.str(), "1 2");
  EXPECT_EQ(host.host.consoleLines.size(), 2u);
}

TEST(ComposerHelpersTest, Intdig) {
  ScopedEngineState st;
  struct Case {
    I64 value;
    char fill;
    const char* text;
  };
  const Case cases[] = {{0, ' ', "     0"}, {-45, ' ', "   -45"}, {45, '0', "000045"}, {-45, '0', "000-45"},
                        {123456, ' ', "123456"}};
  for (const Case& c : cases) {
    std::array<char, 8> t;
    t.fill('#');
    INTDIG(t, 2, 7, c.value, c.fill);
    EXPECT_EQ(std::string(t.data(), 8), std::string("#") + c.text + "#") << c.value;
  }
  // Columns outside the text are cut, never written.
  std::array<char, 4> t;
  t.fill('#');
  INTDIG(t, 1, 9, 7, ' ');
  EXPECT_EQ(std::string(t.data(), 4), "   7");
  EXPECT_FALSE(st.state().traceLog.empty());
}

TEST(ComposerHelpersTest, Movec4AndTrmwid) {
  ScopedEngineState st;
  std::ostringstream out;
  auto* old = std::cout.rdbuf(out.rdbuf());
  std::string src(3000, 'S');
  std::string dst(2500, '.');
  MOVEC4(2400, src, 1, std::span<char>(dst.data(), 2000), 1);
  std::cout.rdbuf(old);
  EXPECT_EQ(out.str(), " ERROR IN MOVEC4 - CONTACT QVAN TECH SUPPORT\n");
  EXPECT_EQ(dst.substr(0, 2000), std::string(2000, 'S'));
  EXPECT_EQ(dst.substr(2000), std::string(500, '.'));

  I64 w = -1;
  TRMWID(6, "AB  ", w);  // past the text's end counts as blank
  EXPECT_EQ(w, 2);
  TRMWID(3, "ABCDEF", w);
  EXPECT_EQ(w, 3);
  TRMWID(4, "    ", w);
  EXPECT_EQ(w, 0);
}

}  // namespace
}  // namespace durno
