#include "frame/bolt_tables.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "frame/engine_state.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/trace.hpp"
#include "frame/units.hpp"

namespace durno {

namespace {

// One bolt size as stored: nominal diameter, root area and the three layout distances, in the
// series' own units (inches for series 1, millimetres for the metric series).
struct BoltRow {
  Real nominal;
  Real rootArea;
  Real spacing;
  Real radial;
  Real edge;
};

// Series 1, inch bolts (in, sq in). Root areas are those of the thread root diameter
// d - 1.299038/n, with UNC pitches to 1 in (13, 11, 10, 9, 8 threads per inch) and 8 threads
// per inch above; spacing, radial and edge distances of the sizes to 4 in are those of the
// TEMA bolting data table (minimum bolt spacing B, radial distance R, edge distance E).
constexpr std::array<BoltRow, 29> kInchSeries{{
    {0.5f, 0.126f, 1.25f, 0.8125f, 0.625f},  // 1 1/2-13
    {0.625f, 0.202f, 1.5f, 0.9375f, 0.75f},  // 2 5/8-11
    {0.75f, 0.302f, 1.75f, 1.125f, 0.8125f},  // 3 3/4-10
    {0.875f, 0.419f, 2.0625f, 1.25f, 0.9375f},  // 4 7/8-9
    {1.0f, 0.551f, 2.25f, 1.375f, 1.0625f},  // 5 1-8
    {1.125f, 0.728f, 2.5f, 1.5f, 1.125f},  // 6 1.125-8
    {1.25f, 0.929f, 2.8125f, 1.75f, 1.25f},  // 7 1.25-8
    {1.375f, 1.155f, 3.0625f, 1.875f, 1.375f},  // 8 1.375-8
    {1.5f, 1.405f, 3.25f, 2.0f, 1.5f},  // 9 1.5-8
    {1.625f, 1.68f, 3.5f, 2.125f, 1.625f},  // 10 1.625-8
    {1.75f, 1.98f, 3.75f, 2.25f, 1.75f},  // 11 1.75-8
    {1.875f, 2.304f, 4.0f, 2.375f, 1.875f},  // 12 1.875-8
    {2.0f, 2.652f, 4.25f, 2.5f, 2.0f},  // 13 2-8
    {2.25f, 3.423f, 4.75f, 2.75f, 2.25f},  // 14 2.25-8
    {2.5f, 4.292f, 5.25f, 3.0625f, 2.375f},  // 15 2.5-8
    {2.75f, 5.259f, 5.75f, 3.375f, 2.625f},  // 16 2.75-8
    {3.0f, 6.324f, 6.25f, 3.625f, 2.875f},  // 17 3-8
    {3.25f, 7.487f, 6.625f, 3.75f, 3.0f},  // 18 3.25-8
    {3.5f, 8.749f, 7.125f, 4.125f, 3.25f},  // 19 3.5-8
    {3.75f, 10.108f, 7.625f, 4.4375f, 3.5f},  // 20 3.75-8
    {4.0f, 11.566f, 8.125f, 4.625f, 3.625f},  // 21 4-8
    {4.25f, 13.119f, 9.37f, 5.433f, 3.7f},  // 22 4.25-8
    {4.5f, 14.779f, 10.825f, 5.59f, 3.94f},  // 23 4.5-8
    {4.75f, 16.5f, 10.825f, 5.67f, 4.05f},  // 24 4.75-8
    {5.0f, 18.4f, 11.811f, 5.825f, 4.25f},  // 25 5-8
    {5.25f, 20.3f, 11.811f, 5.905f, 4.33f},  // 26 5.25-8
    {5.5f, 22.4f, 11.811f, 6.22f, 4.72f},  // 27 5.5-8
    {5.75f, 24.5f, 13.0f, 6.22f, 4.72f},  // 28 5.75-8
    {6.0f, 26.8f, 13.0f, 6.378f, 4.92f},  // 29 6-8
}};

// Alternative minimum spacing and radial distance (in), sizes 1-21 of any series, used in
// place of the series' own columns when the wrench clearance rule is 2.
struct AlternativeRow {
  Real spacing;
  Real radial;
};
constexpr std::array<AlternativeRow, 21> kAlternative{{
    {2.0625f, 1.375f},  // 1
    {2.0625f, 1.375f},  // 2
    {2.0625f, 1.375f},  // 3
    {2.125f, 1.375f},  // 4
    {2.25f, 1.375f},  // 5
    {2.5f, 1.875f},  // 6
    {2.8125f, 1.875f},  // 7
    {3.0625f, 1.875f},  // 8
    {3.25f, 2.25f},  // 9
    {3.5f, 2.25f},  // 10
    {3.75f, 2.25f},  // 11
    {4.0f, 2.75f},  // 12
    {4.25f, 2.75f},  // 13
    {4.75f, 2.75f},  // 14
    {5.25f, 3.375f},  // 15
    {5.75f, 3.375f},  // 16
    {6.25f, 4.625f},  // 17
    {6.625f, 4.625f},  // 18
    {7.125f, 4.625f},  // 19
    {7.625f, 4.625f},  // 20
    {8.125f, 4.625f},  // 21
}};

// Series 2 and 3, metric bolts to M150 (mm, sq mm): one set of sizes and layout distances with
// two root-area columns. Series 2: minor-diameter area pi/4 (d - 1.226869 P)^2, coarse pitch to
// M24 and 3 mm pitch from M27. Series 3: tensile-stress area pi/4 (d - 0.938194 P)^2 at coarse
// pitch to M80; from M85 on it carries the series-2 areas. Sizes 1 and 2 are both M16.
struct MetricPairRow {
  Real nominal;
  Real rootArea2;
  Real rootArea3;
  Real spacing;
  Real radial;
  Real edge;
};
constexpr std::array<MetricPairRow, 36> kSeries23{{
    {16.0f, 144.0f, 157.0f, 38.0f, 24.0f, 19.0f},  // 1 M16
    {16.0f, 144.0f, 157.0f, 38.0f, 24.0f, 19.0f},  // 2 M16
    {18.0f, 175.0f, 192.0f, 44.0f, 26.0f, 20.0f},  // 3 M18
    {20.0f, 225.0f, 245.0f, 47.0f, 28.0f, 24.0f},  // 4 M20
    {22.0f, 281.0f, 303.0f, 51.0f, 31.0f, 26.0f},  // 5 M22
    {24.0f, 324.0f, 353.0f, 55.0f, 33.0f, 28.0f},  // 6 M24
    {27.0f, 427.0f, 459.0f, 61.0f, 37.0f, 30.0f},  // 7 M27
    {30.0f, 544.0f, 561.0f, 66.0f, 39.0f, 32.0f},  // 8 M30
    {33.0f, 675.0f, 694.0f, 72.0f, 43.0f, 34.0f},  // 9 M33
    {36.0f, 820.0f, 817.0f, 78.0f, 47.0f, 36.0f},  // 10 M36
    {39.0f, 980.0f, 976.0f, 84.0f, 50.0f, 39.0f},  // 11 M39
    {42.0f, 1150.0f, 1120.0f, 90.0f, 53.0f, 42.0f},  // 12 M42
    {45.0f, 1340.0f, 1306.0f, 96.0f, 57.0f, 45.0f},  // 13 M45
    {48.0f, 1540.0f, 1473.0f, 101.0f, 60.0f, 48.0f},  // 14 M48
    {52.0f, 1830.0f, 1757.0f, 111.0f, 66.0f, 52.0f},  // 15 M52
    {56.0f, 2150.0f, 2030.0f, 117.0f, 70.0f, 55.0f},  // 16 M56
    {60.0f, 2490.0f, 2362.0f, 125.0f, 76.0f, 58.0f},  // 17 M60
    {64.0f, 2860.0f, 2676.0f, 134.0f, 80.0f, 60.0f},  // 18 M64
    {68.0f, 3250.0f, 3055.0f, 142.0f, 86.0f, 63.0f},  // 19 M68
    {72.0f, 3670.0f, 3460.0f, 150.0f, 90.0f, 66.0f},  // 20 M72
    {76.0f, 4110.0f, 3889.0f, 157.0f, 93.0f, 69.0f},  // 21 M76
    {80.0f, 4570.0f, 4344.0f, 165.0f, 98.0f, 72.0f},  // 22 M80
    {85.0f, 5190.0f, 5190.0f, 192.0f, 103.0f, 74.0f},  // 23 M85
    {90.0f, 5850.0f, 5850.0f, 212.0f, 113.0f, 80.0f},  // 24 M90
    {95.0f, 6550.0f, 6550.0f, 212.0f, 115.0f, 83.0f},  // 25 M95
    {100.0f, 7290.0f, 7290.0f, 238.0f, 125.0f, 89.0f},  // 26 M100
    {105.0f, 8060.0f, 8060.0f, 238.0f, 135.0f, 91.0f},  // 27 M105
    {110.0f, 8880.0f, 8880.0f, 238.0f, 138.0f, 94.0f},  // 28 M110
    {115.0f, 9730.0f, 9730.0f, 275.0f, 142.0f, 100.0f},  // 29 M115
    {120.0f, 10600.0f, 10600.0f, 275.0f, 144.0f, 103.0f},  // 30 M120
    {125.0f, 11600.0f, 11600.0f, 275.0f, 148.0f, 108.0f},  // 31 M125
    {130.0f, 12500.0f, 12500.0f, 300.0f, 150.0f, 110.0f},  // 32 M130
    {135.0f, 13500.0f, 13500.0f, 300.0f, 158.0f, 120.0f},  // 33 M135
    {140.0f, 14600.0f, 14600.0f, 300.0f, 158.0f, 120.0f},  // 34 M140
    {145.0f, 15700.0f, 15700.0f, 330.0f, 162.0f, 125.0f},  // 35 M145
    {150.0f, 16800.0f, 16800.0f, 330.0f, 162.0f, 125.0f},  // 36 M150
}};

// Series 4, metric bolts with the inch layout distances converted (mm, sq mm). Root areas are
// those of the minimum root diameter of a toleranced coarse thread, about 0.13-0.18 mm under
// d - 1.299038 P.
constexpr std::array<BoltRow, 16> kSeries4{{
    {12.0f, 72.398f, 31.75f, 20.64f, 15.88f},  // 1 M12
    {16.0f, 138.324f, 44.45f, 28.58f, 20.64f},  // 2 M16
    {20.0f, 217.051f, 52.39f, 31.75f, 23.81f},  // 3 M20
    {22.0f, 272.419f, 53.98f, 33.34f, 25.4f},  // 4 M22
    {24.0f, 312.748f, 58.74f, 36.51f, 28.58f},  // 5 M24
    {27.0f, 413.852f, 63.5f, 38.1f, 29.0f},  // 6 M27
    {30.0f, 502.965f, 73.03f, 46.04f, 33.34f},  // 7 M30
    {36.0f, 738.015f, 84.14f, 53.97f, 39.69f},  // 8 M36
    {42.0f, 1018.22f, 100.0f, 61.91f, 49.21f},  // 9 M42
    {48.0f, 1342.96f, 112.71f, 68.26f, 55.56f},  // 10 M48
    {56.0f, 1862.72f, 127.0f, 76.2f, 63.5f},  // 11 M56
    {64.0f, 2467.15f, 139.7f, 84.14f, 66.68f},  // 12 M64
    {72.0f, 3221.77f, 155.58f, 88.9f, 69.85f},  // 13 M72
    {80.0f, 4076.83f, 166.69f, 93.66f, 74.61f},  // 14 M80
    {90.0f, 5287.08f, 188.91f, 107.95f, 84.14f},  // 15 M90
    {100.0f, 6651.53f, 207.96f, 119.06f, 93.66f},  // 16 M100
}};

// Series 5, metric bolts (mm, sq mm). Minor-diameter areas pi/4 (d - 1.226869 P)^2 with coarse
// pitch to M27, 3 mm pitch for M30-M42 and 4 mm pitch from M45.
constexpr std::array<BoltRow, 26> kSeries5{{
    {10.0f, 52.3f, 31.75f, 20.64f, 15.88f},  // 1 M10
    {12.0f, 76.25f, 31.75f, 20.64f, 15.88f},  // 2 M12
    {14.0f, 104.7f, 38.1f, 24.61f, 18.26f},  // 3 M14
    {16.0f, 144.1f, 44.45f, 28.58f, 20.64f},  // 4 M16
    {18.0f, 175.1f, 48.42f, 30.165f, 22.225f},  // 5 M18
    {20.0f, 225.2f, 52.39f, 31.75f, 23.81f},  // 6 M20
    {22.0f, 281.5f, 53.98f, 33.34f, 25.4f},  // 7 M22
    {24.0f, 324.3f, 58.74f, 36.51f, 28.58f},  // 8 M24
    {27.0f, 427.1f, 63.5f, 38.1f, 29.0f},  // 9 M27
    {30.0f, 544.0f, 73.03f, 46.04f, 33.34f},  // 10 M30
    {33.0f, 675.1f, 78.585f, 50.005f, 36.515f},  // 11 M33
    {36.0f, 820.4f, 84.14f, 53.97f, 39.69f},  // 12 M36
    {39.0f, 979.7f, 92.07f, 57.94f, 44.45f},  // 13 M39
    {42.0f, 1153.0f, 100.0f, 61.91f, 49.21f},  // 14 M42
    {45.0f, 1262.0f, 106.355f, 65.085f, 52.385f},  // 15 M45
    {48.0f, 1458.0f, 112.71f, 68.26f, 55.56f},  // 16 M48
    {52.0f, 1742.0f, 119.855f, 72.23f, 59.53f},  // 17 M52
    {56.0f, 2050.0f, 127.0f, 76.2f, 63.5f},  // 18 M56
    {64.0f, 2743.0f, 139.7f, 84.14f, 66.68f},  // 19 M64
    {70.0f, 3328.0f, 151.61f, 87.71f, 69.0575f},  // 20 M70
    {72.0f, 3535.0f, 155.5f, 88.9f, 69.85f},  // 21 M72
    {76.0f, 3969.0f, 161.135f, 91.28f, 72.23f},  // 22 M76
    {82.0f, 4668.0f, 171.134f, 96.518f, 76.516f},  // 23 M82
    {90.0f, 5687.0f, 188.91f, 107.95f, 84.14f},  // 24 M90
    {95.0f, 6375.0f, 198.435f, 113.505f, 88.9f},  // 25 M95
    {100.0f, 7102.0f, 207.96f, 119.06f, 93.66f},  // 26 M100
}};

// Series 6, metric bolts (mm, sq mm). Minor-diameter areas pi/4 (d - 1.226869 P)^2 at coarse
// pitch (6 mm from M64). M100 x 6 is 6740.24 sq mm, not 6994.52: that is its tensile-stress
// area, which would overstate the root area by 3.8 % and understate the bolt stress.
constexpr std::array<BoltRow, 23> kSeries6{{
    {10.0f, 52.3f, 31.75f, 20.64f, 15.88f},  // 1 M10
    {12.0f, 76.2f, 31.75f, 20.64f, 15.88f},  // 2 M12
    {14.0f, 104.7f, 38.1f, 24.61f, 18.26f},  // 3 M14
    {16.0f, 144.12f, 44.45f, 28.58f, 20.64f},  // 4 M16
    {18.0f, 175.14f, 48.42f, 30.165f, 22.225f},  // 5 M18
    {20.0f, 225.19f, 52.39f, 31.75f, 23.81f},  // 6 M20
    {22.0f, 281.53f, 53.98f, 33.34f, 25.4f},  // 7 M22
    {24.0f, 324.26f, 58.74f, 36.51f, 28.58f},  // 8 M24
    {27.0f, 427.0f, 63.5f, 38.1f, 29.0f},  // 9 M27
    {30.0f, 519.0f, 73.03f, 46.04f, 33.34f},  // 10 M30
    {33.0f, 647.2f, 78.585f, 50.005f, 36.515f},  // 11 M33
    {36.0f, 759.3f, 84.14f, 53.97f, 39.69f},  // 12 M36
    {39.0f, 913.0f, 92.07f, 57.94f, 44.45f},  // 13 M39
    {42.0f, 1050.0f, 100.0f, 61.91f, 49.21f},  // 14 M42
    {45.0f, 1220.0f, 106.355f, 65.085f, 52.385f},  // 15 M45
    {48.0f, 1380.0f, 112.71f, 68.26f, 55.56f},  // 16 M48
    {52.0f, 1650.0f, 119.855f, 72.23f, 59.53f},  // 17 M52
    {56.0f, 1905.19f, 127.0f, 76.2f, 63.5f},  // 18 M56
    {64.0f, 2520.0f, 139.7f, 84.14f, 66.68f},  // 19 M64
    {72.0f, 3287.0f, 155.5f, 88.9f, 69.85f},  // 20 M72
    {80.0f, 4144.0f, 166.69f, 93.66f, 74.61f},  // 21 M80
    {90.0f, 5364.0f, 188.91f, 107.95f, 84.14f},  // 22 M90
    {100.0f, 6740.24f, 207.96f, 119.06f, 93.66f},  // 23 M100
}};

constexpr std::size_t kAlternativeSizes = 21;
constexpr Real kMillimetresPerInch = units::kMillimetresPerInchReal;
constexpr Real kSquareMillimetresPerSquareInch = 645.16f;
// The default series among the standard labels (counted from 1).
constexpr std::size_t kDefaultSeriesLabel = Jobctl::kDefaultBoltSeries - Jobctl::kStandardLabelsFirst + 1;

// The series from the code, else from the standard labels' default, else 1. A value that is
// no known series (7 or above, or not finite) gives series 1 with a trace line; anything at or
// below 1 is series 1.
int boltSeries(Real seriesCode, std::span<const Real> standardLabels) {
  Real chosen = 0.0f;
  if (seriesCode > 0.0f) {
    chosen = seriesCode;
  } else if (standardLabels.size() >= kDefaultSeriesLabel && standardLabels[kDefaultSeriesLabel - 1] > 0.0f) {
    chosen = standardLabels[kDefaultSeriesLabel - 1];
  } else {
    return 1;
  }
  if (!(chosen < 7.0f)) {
    char line[120];
    std::snprintf(line, sizeof line, "BOLTSER: bolt series %g is not a known series (1-6); series 1 (inch) is used",
                  static_cast<double>(chosen));
    traceLine(line);
    return 1;
  }
  return std::max(1, static_cast<int>(chosen));
}

// Size i (from 0) of series s as stored, and the number of sizes of the series.
std::size_t seriesSizes(int s) {
  switch (s) {
    case 2:
    case 3:
      return kSeries23.size();
    case 4:
      return kSeries4.size();
    case 5:
      return kSeries5.size();
    case 6:
      return kSeries6.size();
    default:
      return kInchSeries.size();
  }
}

BoltRow seriesRow(int s, std::size_t i) {
  switch (s) {
    case 2:
    case 3: {
      const MetricPairRow& r = kSeries23[i];
      return {r.nominal, s == 2 ? r.rootArea2 : r.rootArea3, r.spacing, r.radial, r.edge};
    }
    case 4:
      return kSeries4[i];
    case 5:
      return kSeries5[i];
    case 6:
      return kSeries6[i];
    default:
      return kInchSeries[i];
  }
}

}  // namespace

void BOLTSER(std::span<Real> nominal, std::span<Real> rootArea, std::span<Real> spacing, std::span<Real> radial,
             std::span<Real> edge, I64& count, std::span<const Real> standardLabels, Real seriesCode,
             Real designCode) {
  (void)designCode;  // the tables do not depend on the design code
  const int s = boltSeries(seriesCode, standardLabels);
  const bool alternative = engine().inpval(Inpval::kWrenchClearanceRule) == 2.0f;
  const bool metric = s > 1;

  std::size_t n = seriesSizes(s);
  if (alternative) n = std::min(n, kAlternativeSizes);
  const std::size_t room =
      std::min({nominal.size(), rootArea.size(), spacing.size(), radial.size(), edge.size()});
  if (n > room) {
    traceLine("BOLTSER: the bolt table holds " + std::to_string(room) + " sizes; series " + std::to_string(s) +
              " has " + std::to_string(n) + ", the rest are left out");
    n = room;
  }

  for (std::size_t i = 0; i < n; ++i) {
    BoltRow r = seriesRow(s, i);
    if (metric) {
      r.nominal /= kMillimetresPerInch;
      r.rootArea /= kSquareMillimetresPerSquareInch;
      r.spacing /= kMillimetresPerInch;
      r.radial /= kMillimetresPerInch;
      r.edge /= kMillimetresPerInch;
    }
    if (alternative) {
      r.spacing = kAlternative[i].spacing;
      r.radial = kAlternative[i].radial;
    }
    nominal[i] = r.nominal;
    rootArea[i] = r.rootArea;
    spacing[i] = r.spacing;
    radial[i] = r.radial;
    edge[i] = r.edge;
  }
  count = static_cast<I64>(n);
}

}  // namespace durno
