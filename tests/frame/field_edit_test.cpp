// Fixed-width number fields of the report lines: a value that cannot be held by its field
// prints a row of asterisks of the field's width, never running into the next field.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "frame/routine_support.hpp"

namespace durno {
namespace {

TEST(FieldEdit, ValuesTooWideForTheirFieldPrintAsterisks) {
  struct Case {
    double value;
    int width, decimals;
    const char* expected;
  };
  const Case cases[] = {
      {150.0, 8, 2, "  150.00"},
      {5.0, 4, 0, "  5."},
      {0.3125, 5, 4, ".3125"},    // "0.3125" is 6 wide: the leading zero goes
      {-0.5, 4, 2, "-.50"},
      {12345.6, 6, 2, "******"},  // "12345.60" is 8 wide
      {1.0e38, 10, 4, "**********"},
      {-1.0e38, 12, 1, "************"},
      {std::nan(""), 2, 0, "**"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fixedField(c.value, c.width, c.decimals), c.expected) << c.value << " in F" << c.width << "." << c.decimals;
  }
  EXPECT_EQ(intField(-42, 4), " -42");
  EXPECT_EQ(intField(123456, 5), "*****");
}

}  // namespace
}  // namespace durno
