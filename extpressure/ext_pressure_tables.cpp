#include "extpressure/ext_pressure_tables.hpp"

#include "materials/design_data.hpp"

namespace durno {

namespace {

// ASME II-D Subpart 3: the temperature limit of each external-pressure chart, deg F, read
// down the columns of the chart list (CS-1 ... HA-4, HA-5 ... NFA-6, NFA-7 ... NFC-4,
// NFC-5 ... NFN-8, NFN-9 ... NFN-20, NFN-22 ... NFT-5).
constexpr std::array<ChartLimit, 72> kChartLimits = {{
    {"CS-1", 900},   {"CS-2", 900},   {"CS-3", 300},   {"CS-4", 300},   {"CS-5", 650},   {"CS-6", 400},
    {"HT-1", 650},   {"HT-2", 100},   {"HA-1", 1500},  {"HA-2", 1500},  {"HA-3", 800},   {"HA-4", 800},
    {"HA-5", 650},   {"HA-6", 1200},  {"HA-7", 300},   {"HA-8", 750},   {"CI-1", 650},   {"CD-1", 650},
    {"NFA-1", 400},  {"NFA-2", 400},  {"NFA-3", 400},  {"NFA-4", 400},  {"NFA-5", 100},  {"NFA-6", 400},
    {"NFA-7", 400},  {"NFA-8", 400},  {"NFA-9", 150},  {"NFA-10", 100}, {"NFA-11", 150}, {"NFA-12", 400},
    {"NFA-13", 400}, {"NFA-14", 0},   {"NFC-1", 100},  {"NFC-2", 350},  {"NFC-3", 600},  {"NFC-4", 700},
    {"NFC-5", 300},  {"NFC-6", 300},  {"NFC-7", 400},  {"NFC-8", 600},  {"NFN-1", 1000}, {"NFN-2", 600},
    {"NFN-3", 900},  {"NFN-4", 1200}, {"NFN-5", 650},  {"NFN-6", 1300}, {"NFN-7", 700},  {"NFN-8", 1100},
    {"NFN-9", 1300}, {"NFN-10", 1000}, {"NFN-11", 1000}, {"NFN-12", 800}, {"NFN-13", 1200}, {"NFN-14", 1000},
    {"NFN-15", 1000}, {"NFN-16", 800}, {"NFN-17", 1200}, {"NFN-18", 800}, {"NFN-19", 800}, {"NFN-20", 400},
    {"NFN-22", 1500}, {"NFN-23", 700}, {"NFN-24", 1700}, {"NFT-1", 600}, {"NFT-2", 600},  {"NFT-3", 600},
    {"NFZ-1", 700},  {"NFZ-2", 700},  {"NFT-4", 600},  {"NFN-25", 400}, {"NFN-26", 800}, {"NFT-5", 600},
}};

// ASME VIII-1 Table UG-33.1, D/2h 3.0 to 1.0.
constexpr std::array<EllipseFactor, 11> kK1 = {{
    {3.0f, 1.36f}, {2.8f, 1.27f}, {2.6f, 1.18f}, {2.4f, 1.08f}, {2.2f, 0.99f}, {2.0f, 0.90f},
    {1.8f, 0.81f}, {1.6f, 0.73f}, {1.4f, 0.65f}, {1.2f, 0.57f}, {1.0f, 0.50f},
}};

std::string_view padded6(std::string_view s) {
  s = s.substr(0, 6);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.remove_suffix(1);
  return s;
}

}  // namespace

std::span<const ChartLimit, 72> EPChartLimits() { return kChartLimits; }

Real chartLimitOf(std::string_view name) {
  const std::string_view key = padded6(name);
  for (const ChartLimit& c : kChartLimits)
    if (c.name == key) return c.limit;
  return 0.0f;
}

std::span<const EllipseFactor, 11> TableUG33_1() { return kK1; }

Real ellipsoidalK1(Real ratio) {
  if (!(ratio < kK1.front().ratio)) return kK1.front().k1;
  if (ratio < kK1.back().ratio) return kK1.back().k1;
  for (std::size_t k = 1; k < kK1.size(); ++k) {
    if (ratio >= kK1[k].ratio) {
      Real x = ratio, y = kK1[k].k1;
      INTERP2(kK1[k].ratio, kK1[k].k1, kK1[k - 1].ratio, kK1[k - 1].k1, x, y, 1, 1);
      return y;
    }
  }
  return kK1.back().k1;
}

}  // namespace durno
