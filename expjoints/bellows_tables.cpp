// The tables of the bellows design and their lookups.
#include "expjoints/bellows_tables.hpp"

#include <array>
#include <cctype>
#include <string_view>

#include "frame/engine_state.hpp"
#include "materials/prop.hpp"

namespace durno {
namespace {

// --- Design-temperature limit of bellows materials ------------------------------------------

// Bellows materials with a design-temperature limit of 800 F (425 C): each specification with
// the UNS numbers it lists for bellows, in table order. The limit and the listing are
// engineering defaults of this program for nickel-alloy and high-alloy bellows, in the
// specification and grade designations of ASME II-D Tables 1A and 1B.
struct TemperatureLimitRow {
  std::string_view specification;  // the first six characters of a material description
  std::string_view grades;         // UNS numbers, separated by blanks
};

constexpr double kLimitF = 800.0;
constexpr double kLimitC = 425.0;

constexpr std::array<TemperatureLimitRow, 76> kTemperatureLimitRows = {{
    {"SA-249", "N08904"},
    {"SA-351", "J94651"},
    {"SA-494", "N26022 N30002 N30012"},
    {"SB-127", "N04400"},
    {"SB-160", "N02200 N02201"},
    {"SB-161", "N02200 N02201"},
    {"SB-162", "N02200 N02201"},
    {"SB-163", "N02200 N02201 N04400 N06025 N06600 N06601 N08120 N08801 N08800 N08810 N08811 N08825"},
    {"SB-164", "N04400 N04405"},
    {"SB-165", "N04400"},
    {"SB-166", "N06025 N06045 N06600 N06601 N06617 N06690"},
    {"SB-167", "N06025 N06045 N06600 N06601 N06617 N06690"},
    {"SB-168", "N06025 N06045 N06600 N06601 N06617 N06690"},
    {"SB-333", "N10001 N10629 N10665 N10675"},
    {"SB-335", "N10001 N10629 N10665 N10675"},
    {"SB-366",
     "N02200 N02201 N04400 N06002 N06007 N06022 N06030 N06035 N06045 N06059 N06200 N06210 "
     "N06230 N06455 N06600 N06625 N06985 N08020 N08031 N08120 N08330 N08367 N08800 N08825 "
     "N10001 N10003 N10242 N10276 N10362 N10629 N10665 N10675 N12160 R20033"},
    {"SB-407", "N08120 N08801 N08800 N08810 N08811"},
    {"SB-408", "N08120 N08800 N08810 N08811"},
    {"SB-409", "N08120 N08800 N08810 N08811"},
    {"SB-423", "N08825"},
    {"SB-424", "N08825"},
    {"SB-425", "N08825"},
    {"SB-434", "N10003 N10242"},
    {"SB-435", "N06002 N06230 N12160 R30556"},
    {"SB-443", "N06625"},
    {"SB-444", "N06625"},
    {"SB-446", "N06625"},
    {"SB-462",
     "N06022 N06030 N06035 N06045 N06059 N06200 N06686 N08020 N08031 N08367 N10276 N10362 "
     "N10629 N10665 N10675 R20033"},
    {"SB-463", "N08020"},
    {"SB-464", "N08020"},
    {"SB-468", "N08020"},
    {"SB-473", "N08020"},
    {"SB-511", "N08330"},
    {"SB-514", "N08120 N08800 N08810"},
    {"SB-515", "N08120 N08800 N08810 N08811"},
    {"SB-516", "N06025 N06045 N06600"},
    {"SB-517", "N06025 N06045 N06600"},
    {"SB-525", "N08330"},
    {"SB-535", "N08330"},
    {"SB-536", "N08330"},
    {"SB-564",
     "N04400 N06022 N06025 N06035 N06045 N06059 N06200 N06210 N06230 N06600 N06617 N06625 "
     "N06686 N08031 N08120 N08367 N08800 N08810 N08811 N08825 N10242 N10276 N10362 N10629 "
     "N10665 N10675 N12160 R20033"},
    {"SB-572", "N06002 N06230 N12160 R30556"},
    {"SB-573", "N10003 N10242"},
    {"SB-574", "N06022 N06030 N06035 N06059 N06200 N06210 N06455 N06686 N10276 N10362"},
    {"SB-575", "N06022 N06059 N06035 N06200 N06210 N06455 N06686 N10276 N10362"},
    {"SB-581", "N06007 N06030 N06975 N06985 N08031"},
    {"SB-582", "N06007 N06030 N06975 N06985"},
    {"SB-599", "N08700"},
    {"SB-619",
     "N06002 N06007 N06022 N06030 N06035 N06059 N06200 N06230 N06455 N06686 N06975 N06985 "
     "N06210 N08031 N08320 N10001 N10242 N10276 N10362 N10629 N10665 N10675 N12160 R20033 "
     "R30556"},
    {"SB-620", "N08320"},
    {"SB-621", "N08320"},
    {"SB-622",
     "N06002 N06007 N06022 N06030 N06035 N06059 N06200 N06230 N06455 N06686 N06975 N06985 "
     "N06210 N08031 N08320 N10001 N10242 N10276 N10362 N10629 N10665 N10675 N12160 R20033 "
     "R30556"},
    {"SB-625", "N08031 N08925 R20033"},
    {"SB-626",
     "N06002 N06007 N06022 N06030 N06035 N06059 N06200 N06230 N06455 N06686 N06975 N06985 "
     "N06210 N08031 N08320 N10001 N10242 N10276 N10362 N10629 N10665 N10675 N12160 R20033 "
     "R30556"},
    {"SB-637", "N07718 N07750"},
    {"SB-649", "N08904 N08925 R20033"},
    {"SB-668", "N08028"},
    {"SB-672", "N08700"},
    {"SB-673", "N08925"},
    {"SB-674", "N08925"},
    {"SB-675", "N08367"},
    {"SB-676", "N08367"},
    {"SB-677", "N08904 N08925"},
    {"SB-688", "N08367"},
    {"SB-690", "N08367"},
    {"SB-691", "N08367"},
    {"SB-704", "N06625 N08825"},
    {"SB-705", "N06625 N08825"},
    {"SB-709", "N08028"},
    {"SB-710", "N08330"},
    {"SB-729", "N08020"},
    {"SB-804", "N08367"},
    {"SB-815", "R31233"},
    {"SB-818", "R31233"},
    {"SF-468", "N05500"},
    {"SF-467", "N05500"},
}};

// The first UNS number of a text: a capital letter followed by five digits, standing alone
// (no letter or digit just before it, no digit just after it). Empty when there is none.
std::string_view firstUnsNumber(std::string_view text) {
  auto isAlnum = [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)) != 0; };
  auto isDigit = [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)) != 0; };
  for (std::size_t i = 0; i + 6 <= text.size(); ++i) {
    if (text[i] < 'A' || text[i] > 'Z') continue;
    if (i > 0 && isAlnum(text[i - 1])) continue;
    bool digits = true;
    for (std::size_t j = 1; j <= 5; ++j) digits = digits && isDigit(text[i + j]);
    if (!digits) continue;
    if (i + 6 < text.size() && isDigit(text[i + 6])) continue;
    return text.substr(i, 6);
  }
  return {};
}

bool listsGrade(std::string_view grades, std::string_view grade) {
  for (std::size_t at = 0; at + 6 <= grades.size(); at += 7) {
    if (grades.substr(at, 6) == grade) return true;
  }
  return false;
}

// --- Coefficients of U-shaped convolutions ----------------------------------------------------

// The C2 values of the rows.
constexpr std::array<double, 13> kC2Rows = {0.2, 0.4, 0.6, 0.8, 1.0, 1.2, 1.4, 1.6, 2.0, 2.5, 3.0, 3.5, 4.0};

using Quintic = std::array<double, 6>;  // a0 .. a5 of a0 + a1 C1 + ... + a5 C1^5
using CoefficientFamily = std::array<Quintic, 13>;

// Polynomial fits in C1 of the curves of ASME VIII-1 Appendix 26, one row per C2 of kC2Rows:
// family A, Cp for C1 up to 0.3, and family B, Cp above 0.3 (Fig. 26-4); family C, Cf
// (Fig. 26-5); family D, Cd (Fig. 26-6).
constexpr CoefficientFamily kFamilyA = {{
    {1.001, -0.448, -1.244, 1.932, -0.398, -0.291},
    {0.999, -0.735, 0.106, -0.585, 1.787, -1.022},
    {0.961, -1.146, 3.023, -7.488, 8.824, -3.634},
    {0.955, -2.708, 7.279, 14.212, -104.242, 133.333},
    {0.95, -2.524, 10.402, -93.848, 423.636, -613.333},
    {0.95, -2.296, 1.63, 16.03, -113.939, 240},
    {0.95, -2.477, 7.823, -49.394, 141.212, -106.667},
    {0.95, -2.027, -5.264, 48.303, -139.394, 160},
    {0.95, -2.073, -3.622, 29.136, -49.394, 13.333},
    {0.95, -2.073, -3.622, 29.136, -49.394, 13.333},
    {0.95, -2.073, -3.622, 29.136, -49.394, 13.333},
    {0.95, -2.073, -3.622, 29.136, -49.394, 13.333},
    {0.95, -2.073, -3.622, 29.136, -49.394, 13.333},
}};
constexpr CoefficientFamily kFamilyB = {{
    {1.001, -0.448, -1.244, 1.932, -0.398, -0.291},
    {0.999, -0.735, 0.106, -0.585, 1.787, -1.022},
    {0.961, -1.146, 3.023, -7.488, 8.824, -3.634},
    {0.622, 1.685, -9.347, 18.447, -15.991, 5.119},
    {0.201, 2.317, -5.956, 7.594, -4.945, 1.299},
    {0.598, -0.99, 3.741, -6.453, 5.107, -1.527},
    {0.473, -0.029, -0.015, -0.03, 0.016, 0.016},
    {0.477, -0.146, -0.018, 0.037, 0.097, -0.067},
    {0.935, -3.613, 9.456, -13.228, 9.355, -2.613},
    {1.575, -8.646, 24.368, -35.239, 25.313, -7.157},
    {1.464, -7.098, 17.875, -23.778, 15.953, -4.245},
    {1.495, -6.904, 16.024, -19.6, 12.069, -2.944},
    {2.037, -11.037, 28.276, -37.655, 25.213, -6.716},
}};
constexpr CoefficientFamily kFamilyC = {{
    {1.006, 2.375, -3.977, 8.297, -8.394, 3.194},
    {1.007, 1.82, -1.818, 2.981, -2.43, 0.87},
    {1.003, 1.993, -5.055, 12.896, -14.429, 5.897},
    {1.003, 1.338, -1.717, 1.908, 0.02, -0.55},
    {0.997, 0.621, -0.907, 2.429, -2.901, 1.361},
    {1, 0.112, -1.41, 3.483, -3.044, 1.013},
    {1, -0.285, -1.309, 3.662, -3.467, 1.191},
    {1.001, -0.494, -1.879, 4.959, -4.569, 1.543},
    {1.002, -1.061, -0.715, 3.103, -3.016, 0.99},
    {1, -1.31, -0.829, 4.116, -4.36, 1.555},
    {0.999, -1.521, -0.039, 2.121, -2.215, 0.77},
    {0.998, -1.896, 1.839, -2.047, 1.852, -0.664},
    {1, -2.007, 1.62, -0.538, -0.261, 0.249},
}};
constexpr CoefficientFamily kFamilyD = {{
    {1, 1.151, 1.685, -4.414, 4.564, -1.645},
    {0.999, 1.31, 0.909, -2.407, 2.273, -0.706},
    {1.003, 2.189, -3.192, 5.928, -5.576, 2.07},
    {1.005, 1.263, 5.184, -13.929, 13.828, -4.83},
    {1.001, 0.953, 3.924, -8.773, 10.444, -4.749},
    {1.002, 0.602, 2.11, -3.625, 5.166, -2.312},
    {0.998, 0.309, 1.135, -1.04, 1.296, -0.087},
    {0.999, 0.122, 0.351, -0.178, 0.942, -0.115},
    {1, -0.133, -0.46, 1.596, -1.521, 0.877},
    {1, -0.323, -1.118, 3.73, -4.453, 2.055},
    {1, -0.545, -0.42, 1.457, -1.561, 0.71},
    {1, -0.704, -0.179, 0.946, -1.038, 0.474},
    {1.001, -0.955, 0.577, -0.462, 0.181, 0.08},
}};

// C1 at and below which Cp takes family A.
constexpr double kCpFamilyLimit = 0.3;

double quintic(const Quintic& a, double x) {
  return a[0] + x * (a[1] + x * (a[2] + x * (a[3] + x * (a[4] + x * a[5]))));
}

// Linear in C2 between rows lower and lower + 1 of one family, at C1.
double interpolateFamily(const CoefficientFamily& family, std::size_t lower, double c1, double c2) {
  const double y0 = quintic(family[lower], c1);
  const double y1 = quintic(family[lower + 1], c1);
  const double slope = (y1 - y0) / (kC2Rows[lower + 1] - kC2Rows[lower]);
  return y0 + (c2 - kC2Rows[lower]) * slope;
}

// --- Coefficients of toroidal convolutions ------------------------------------------------------

// ASME VIII-1 Table 26-8: B1, B2 and B3 at C3 = 0, 1, ..., 20.
constexpr std::array<double, 21> kB1 = {1.0,  1.1,  1.4,  2.0,  2.8,  3.6,  4.6,  5.7,  6.8,  8.0, 9.2,
                                        10.6, 12.0, 13.2, 14.7, 16.0, 17.4, 18.9, 20.3, 21.9, 23.3};
constexpr std::array<double, 21> kB2 = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.1, 1.2, 1.4, 1.5, 1.6,
                                        1.7, 1.8, 2.0, 2.1, 2.2, 2.3, 2.4, 2.6, 2.7, 2.8};
constexpr std::array<double, 21> kB3 = {1.0, 1.1, 1.3, 1.5, 1.9, 2.3, 2.8, 3.3, 3.8, 4.4, 4.9,
                                        5.4, 5.9, 6.4, 6.9, 7.4, 7.9, 8.5, 9.0, 9.5, 10.0};

// --- Fatigue curves -------------------------------------------------------------------------

// ASME VIII-1 26-6.6.3.2 (unreinforced, used also for toroidal bellows) and 26-7.6.3.2
// (reinforced): Ko and So below and above the upper bound, in psi, MPa and kgf/mm2.
constexpr std::array<BellowsFatigueConstants, 3> kUnreinforcedFatigue = {{
    {65000.0, 37300.0, 6.7e6, 30600.0, 5.2e6, 38300.0},
    {448.0, 257.2, 46200.0, 211.0, 35850.0, 264.0},
    {45.7, 26.2, 4711.0, 21.5, 3656.0, 26.9},
}};
constexpr std::array<BellowsFatigueConstants, 3> kReinforcedFatigue = {{
    {82200.0, 47300.0, 8.5e6, 38800.0, 6.6e6, 48500.0},
    {567.0, 326.1, 58605.0, 267.5, 45505.0, 334.0},
    {57.8, 33.3, 5976.0, 27.3, 4640.0, 34.0},
}};

}  // namespace

void BELTLIM(Real material, Real& limitF, Real& limitC) {
  EngineState& st = engine();
  st.matprop.description.blank();
  Real temperature = 0.0f;
  PROP(PropertyCode::kDescription, material, temperature, 0.0f, 0.0f);
  const std::string_view description = st.matprop.description.view();
  const std::string_view specification = description.substr(0, 6);
  const std::string_view grade = firstUnsNumber(description);

  limitF = 0.0f;
  limitC = 0.0f;
  for (const TemperatureLimitRow& row : kTemperatureLimitRows) {
    if (row.specification != specification) continue;
    // A listed specification decides by its grades alone.
    if (!grade.empty() && listsGrade(row.grades, grade)) {
      limitF = static_cast<Real>(kLimitF);
      limitC = static_cast<Real>(kLimitC);
    }
    return;
  }
  // Any other SA specification (the carbon, alloy and stainless steels of Section II Part A).
  if (description.substr(0, 2) == "SA") {
    limitF = static_cast<Real>(kLimitF);
    limitC = static_cast<Real>(kLimitC);
  }
}

void BELCOEF(Real& c1, Real& cp, Real& cf, Real& cd, Real& c2) {
  const double x1 = c1;
  const double x2 = c2;
  // Lower row of the segment: the first segment below its end, the last one above 4.0. The
  // bins and the family limit compare as the record words hold them, in single precision.
  std::size_t lower = 0;
  while (lower + 2 < kC2Rows.size() && c2 > static_cast<Real>(kC2Rows[lower + 1])) ++lower;
  const bool familyA = c1 <= static_cast<Real>(kCpFamilyLimit);
  cp = static_cast<Real>(interpolateFamily(familyA ? kFamilyA : kFamilyB, lower, x1, x2));
  cf = static_cast<Real>(interpolateFamily(kFamilyC, lower, x1, x2));
  cd = static_cast<Real>(interpolateFamily(kFamilyD, lower, x1, x2));
}

void BELTORC(Real& c3, Real& b1, Real& b2, Real& b3) {
  const double x = c3;
  const double whole = !(x >= 1.0) ? 0.0 : (x >= 20.0 ? 20.0 : static_cast<double>(static_cast<I64>(x)));
  const std::size_t i = static_cast<std::size_t>(whole);
  if (i == 0 || i == 20) {
    b1 = static_cast<Real>(kB1[i]);
    b2 = static_cast<Real>(kB2[i]);
    b3 = static_cast<Real>(kB3[i]);
    return;
  }
  const double f = x - whole;
  b1 = static_cast<Real>(kB1[i] + (kB1[i + 1] - kB1[i]) * f);
  b2 = static_cast<Real>(kB2[i] + (kB2[i + 1] - kB2[i]) * f);
  b3 = static_cast<Real>(kB3[i] + (kB3[i + 1] - kB3[i]) * f);
}

const BellowsFatigueConstants& bellowsFatigueConstants(BellowsFatigueSet set, I64 unitSystem) {
  const std::size_t u = (unitSystem == 2 || unitSystem == 3) ? static_cast<std::size_t>(unitSystem - 1) : 0;
  return set == BellowsFatigueSet::kReinforced ? kReinforcedFatigue[u] : kUnreinforcedFatigue[u];
}

}  // namespace durno
