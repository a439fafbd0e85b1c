// TEMA minimum shell thickness: the table's boundaries and a sample against TEMA R-3.13/CB-3.13.
#include <gtest/gtest.h>

#include "shells/tema_minimum.hpp"

namespace durno {
namespace {

constexpr I64 kPipe = 1, kPlate = 0, kCarbon = 2, kAlloy = 3;

struct Case {
  Real cls;
  I64 pipe, D, group;
  Real tmin;
};

Real temaMin(Real cls, I64 pipe, I64 D, I64 group) {
  Real t = -1;
  TEMAMIN(cls, pipe, D, group, t);
  return t;
}

TEST(TemaMinimum, TableBoundaries) {
  const Case cases[] = {
      {3, kPipe, 6, kCarbon, 0.28f},        {3, kPipe, 8, kCarbon, 0.277f},      {3, kPipe, 14, kCarbon, 0.375f},
      {1, kPipe, 16, kCarbon, 0.312f},      {1, kPipe, 18, kCarbon, 0.312f},     {1, kPipe, 20, kCarbon, 0.375f},
      {2, kPlate, 12, kCarbon, 0.28875f},   {2, kPlate, 13, kCarbon, 0.3125f},   {2, kPlate, 35, kCarbon, 0.375f},
      {2, kPlate, 60, kCarbon, 0.4375f},    {2, kPlate, 61, kCarbon, 0.5f},      {3, kPlate, 30, kCarbon, 0.4375f},
      {3, kPlate, 40, kCarbon, 0.5f},       {3, kPlate, 29, kCarbon, 0.375f},    {3, kPlate, 6, kCarbon, 0.245f},
      {3, kPlate, 7, kCarbon, 0.242375f},   {2, kPlate, 10, kCarbon, 0.268625f}, {3, kPipe, 200, kCarbon, 0.375f},
      {3, kPlate, 12, kAlloy, 0.125f},
      {3, kPipe, 80, kAlloy, 0.3125f},      {3, kPlate, 81, kAlloy, 0.375f},     {1, kPipe, 7, kAlloy, 0.109f},
      {1, kPlate, 8, kAlloy, 0.125f},       {2, kPlate, 23, kAlloy, 0.125f},     {2, kPlate, 24, kAlloy, 0.1875f},
      {2, kPipe, 60, kAlloy, 0.25f},        {2, kPipe, 61, kAlloy, 0.3125f},     {3, kPipe, 13, kAlloy, 0.1875f},
      // A pipe flag other than 1 means plate; a group of 2 or less is carbon steel.
      {2, 5, 12, kCarbon, 0.28875f},        {2, kPipe, 12, 1, 0.33f},            {2, kPipe, 12, -4, 0.33f},
      {1, kPipe, 0, kCarbon, 0.28f},        {1, kPipe, -3, kAlloy, 0.109f},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(temaMin(c.cls, c.pipe, c.D, c.group), c.tmin)
        << "class " << c.cls << " pipe " << c.pipe << " D " << c.D << " group " << c.group;
  }
}

TEST(TemaMinimum, OtherClassCodesHaveNoMinimum) {
  for (Real cls : {0.0f, 4.0f, 2.5f, -1.0f}) {
    for (I64 D : {6, 30, 100}) {
      EXPECT_EQ(temaMin(cls, kPipe, D, kCarbon), 0.0f) << cls;
      EXPECT_EQ(temaMin(cls, kPlate, D, kAlloy), 0.0f) << cls;
    }
  }
}

// TEMA R-3.13 (class R) and CB-3.13 (classes C and B), minimum shell thickness in inches.
TEST(TemaMinimum, SampleAgainstTema) {
  const Case tema[] = {
      // Class R carbon steel: schedule 40 (6 in), schedule 30 (8-12 in), 3/8 (13-29 in); plate
      // 3/8 (13-29), 7/16 (30-39), 1/2 (40-60 and beyond).
      {3, kPipe, 6, kCarbon, 0.280f},  {3, kPipe, 10, kCarbon, 0.307f}, {3, kPipe, 12, kCarbon, 0.330f},
      {3, kPipe, 24, kCarbon, 0.375f}, {3, kPlate, 20, kCarbon, 0.375f}, {3, kPlate, 36, kCarbon, 0.4375f},
      {3, kPlate, 48, kCarbon, 0.5f},  {3, kPlate, 70, kCarbon, 0.5f},
      // Class R alloy: 1/8 (up to 12), 3/16 (13-29), 1/4 (30-39), 5/16 (40-80), 3/8 (81-100).
      {3, kPlate, 10, kAlloy, 0.125f}, {3, kPlate, 20, kAlloy, 0.1875f}, {3, kPlate, 36, kAlloy, 0.25f},
      {3, kPlate, 50, kAlloy, 0.3125f}, {3, kPlate, 75, kAlloy, 0.3125f}, {3, kPlate, 90, kAlloy, 0.375f},
      // Classes C and B carbon steel: schedule 30 (8-12), schedule 20 (14-18 pipe 0.312, 20-24
      // pipe 0.375); plate 5/16 (13-29), 3/8 (30-39), 7/16 (40-60),
      {2, kPipe, 8, kCarbon, 0.277f},  {1, kPipe, 14, kCarbon, 0.312f}, {2, kPipe, 24, kCarbon, 0.375f},
      {2, kPlate, 20, kCarbon, 0.3125f}, {1, kPlate, 33, kCarbon, 0.375f}, {2, kPlate, 60, kCarbon, 0.4375f},
      // 1/2 (61-80 and beyond).
      {2, kPlate, 61, kCarbon, 0.5f},  {1, kPlate, 80, kCarbon, 0.5f},
  };
  for (const auto& c : tema) {
    EXPECT_EQ(temaMin(c.cls, c.pipe, c.D, c.group), c.tmin)
        << "class " << c.cls << " pipe " << c.pipe << " D " << c.D << " group " << c.group;
  }
}

}  // namespace
}  // namespace durno
