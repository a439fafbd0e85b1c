// K_FLOUT: the flange report view of one flange of the joint, rebuilt from the four
// snapshots of the flange pair that the driver keeps after the flange design.
//
// The flange design leaves both flanges side by side: piece 2 holds the per-flange block
// twice (words 1-80 as the second flange left it, words 81-160 the copy taken after the first
// flange), and the values that differ outside that block sit in neighbouring words of pieces
// 1, 3 and 4. Each view word below names its source for the first flange (side 1.0) and the
// second (side 2.0) as 1000 p + k: word k of piece p; 0 stands for the value 0.0 and -1 for
// "not written on this side".

#include <algorithm>
#include <cmath>
#include <string>

#include "flangereport/flange_report.hpp"
#include "frame/call_log.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/trace.hpp"

namespace durno {

namespace {

struct Source {
  std::size_t word;
  int side1;
  int side2;
};

constexpr int kZero = 0;
constexpr int kNone = -1;
constexpr int kPieceScale = 1000;
// Flange type codes that pick a form or the loose moment group.
constexpr I64 kLargestType = 99;

// Written on every call, in word order (words 18, 125 and 147 and the moment group apart).
constexpr Source kBase[] = {
    {1, 3004, 3004},   {3, 1064, 1065},   {4, 3001, 3002},   {5, 3005, 3006},   {6, 3009, 3010},
    {7, 3007, 3008},   {8, 3011, 3012},   {9, 3013, 3014},   {10, 1013, 1012},  {11, 1015, 1014},
    {12, 2160, 2080},  {13, 3034, 3034},  {14, 2152, 2072},  {15, 2145, 2065},  {16, 1007, 1007},
    {17, 2144, 2064},  {18, 2150, 2069},  {19, 2154, 2074},  {20, 3016, 3017},  {21, 3015, 3015},
    {22, 1038, 1039},  {32, 3018, 3019},  {33, 1008, 1082},  {34, 1011, 1083},  {35, 1048, 1084},
    {36, 1094, 1095},  {37, 1096, 1097},  {38, 1092, 1093},  {39, 1032, kNone}, {40, 1049, 1086},
    {41, 1034, 1034},  {42, 1052, 1075},  {43, 1053, 1087},  {44, 3020, 3020},  {45, 1010, 1010},
    {46, 1009, 1009},  {47, 1050, 1050},  {48, 1017, 1017},  {49, 1018, 1018},  {50, 1077, 1077},
    {51, 1078, 1078},  {52, 1079, 1079},  {53, 1051, 1051},  {61, 2088, 2008},  {62, 2089, 2009},
    {63, 1088, 1089},  {64, 2093, 2013},  {65, 1090, 1091},  {66, 2087, 2007},  {67, 2090, 2010},
    {68, 2091, 2011},  {69, 2093, 2013},  {70, 1098, 1099},  {71, 2157, 2077},  {72, 4003, 4004},
    {73, 4026, 4027},  {74, 4028, 4029},  {75, 4030, 4031},  {83, 2096, 2016},  {85, 2092, 2012},
    {87, 2099, 2019},  {89, 2099, 2019},  {92, 2102, 2022},  {95, 2105, 2025},  {96, 2107, 2027},
    {99, 2109, 2029},  {101, 2110, 2030}, {102, 2117, 2037}, {103, 2111, 2031}, {104, 2118, 2038},
    {105, 2112, 2032}, {106, 2119, 2039}, {107, 2113, 2033}, {108, 2120, 2040}, {109, 2114, 2034},
    {110, 2121, 2041}, {111, 2115, 2035}, {112, 2122, 2042}, {113, 2116, 2036}, {114, 2123, 2043},
    {115, 2124, 2044}, {116, 2125, 2045}, {117, 2126, 2046}, {118, 2127, 2047}, {119, 2128, 2048},
    {120, 2156, 2076}, {121, 2129, 2049}, {122, 1013, 1012}, {123, 2130, 2050}, {124, 1013, 1012},
    {126, 1013, 1012}, {127, 1003, 1001}, {141, 2143, 2063}, {142, 2142, 2062}, {143, 2151, 2071},
    {144, 1031, 1043}, {145, 2158, 2078}, {146, 1013, 1012}, {375, 4013, 4014}, {376, 4015, 4016},
    {377, 4017, 4017}, {378, 4018, 4018}, {379, 4020, 4022}, {380, 4021, 4023}, {381, kNone, 4024},
    {382, kNone, 4025}, {383, 4032, 4044}, {385, 4034, 4034}, {386, 4035, 4035}, {387, 4036, 4036},
    {388, 4037, 4050}, {389, 4038, 4038}, {391, 4041, 4042}, {392, 4045, 4046}, {393, 4047, 4047},
    {394, 4048, 4048}, {395, 4049, 4049}, {396, 4051, 4051}, {397, 4052, 4052}, {398, 4053, 4054},
    {399, 4055, 4056}, {400, 4057, 4058}, {401, 4059, 4059}, {402, 4060, 4060}, {403, 4061, 4061},
    {404, 4062, 4062}, {405, 4063, 4064}, {407, 4066, 4066}, {408, 4067, 4067}, {409, 4068, 4068},
    {410, 4071, 4082}, {411, 4072, 4083}, {412, 4073, 4084}, {413, 4074, 4085}, {414, 4075, 4086},
    {415, 4076, 4087}, {416, 4080, 4091}, {417, 4078, 4089}, {418, 4079, 4090}, {419, 4081, 4092},
};

// The moment group: words 82, 84, 86, 88, 91, 93, 94 and 97, from the loose set (lap joints
// and loose rings) or the integral set, piece 2 at k + 80 for side 1.0.
constexpr std::size_t kMomentWords[] = {82, 84, 86, 88, 91, 93, 94, 97};
constexpr std::size_t kLooseSet[] = {53, 54, 55, 56, 57, 58, 59, 60};
constexpr std::size_t kIntegralSet[] = {15, 17, 18, 20, 21, 23, 24, 26};
// Hub words that lap joints and loose rings leave at 0.
constexpr std::size_t kHubWords[] = {FlView::kHubG1, FlView::kHubG0, FlView::kHubStep, FlView::kRadialDistanceR};

// Bolted flat cover (piece 3 word 26 positive).
constexpr Source kCover[] = {
    {320, 3026, 3026}, {321, 1023, 1023}, {322, 1033, 1033}, {323, 1022, 1022}, {324, 1024, 1024},
    {325, 1019, 1019}, {326, 1020, 1020}, {327, 1072, 1072}, {328, 1073, 1073}, {329, 1021, 1021},
    {331, 4019, 4019},
};

constexpr Source kForm23[] = {{351, 2153, 2073}};

// Forms 2 and 6 (the second load set); word 349 is written apart.
constexpr Source kForm26[] = {
    {340, 2133, 2053}, {341, 2134, 2054}, {342, 2135, 2055}, {343, 2136, 2056}, {344, 2137, 2057},
    {345, 2138, 2058}, {346, 2139, 2059}, {347, 2140, 2060}, {351, 2153, 2073}, {359, 4006, 4006},
    {360, 4011, 4011}, {361, 4012, 4012},
};

// Forms 4 and 5, the floating-head flange: the same source for both sides.
constexpr Source kForm45First[] = {
    {6, 3040, 3040},   {12, 1006, 1006},  {72, 2009, 2009},  {162, 2062, 2062}, {163, 2095, 2095},
    {164, 2096, 2096}, {165, 2097, 2097}, {166, 2039, 2039}, {167, 2092, 2092}, {168, 2009, 2009},
    {169, 2015, 2015}, {170, 2017, 2017}, {171, 2047, 2047}, {172, 2057, 2057}, {181, 2098, 2098},
    {182, 2099, 2099}, {183, 2100, 2100}, {184, 2040, 2040}, {186, 2002, 2002}, {187, 2073, 2073},
    {191, 2101, 2101}, {192, 2102, 2102}, {193, 2103, 2103}, {194, 2043, 2043}, {195, 2104, 2104},
    {196, 2105, 2105}, {197, 2041, 2041}, {198, 2042, 2042}, {199, 2048, 2048}, {200, 2024, 2024},
    {201, 2058, 2058}, {211, 2104, 2104}, {212, 2036, 2036}, {213, 2034, 2034}, {214, 1003, 1003},
    {215, 2105, 2105}, {216, 2038, 2038}, {217, kZero, kZero}, {218, 1001, 1001}, {219, 2024, 2024},
    {220, 2037, 2037}, {221, 2035, 2035}, {222, 1002, 1002}, {223, 2058, 2058}, {224, 2060, 2060},
    {225, kZero, kZero}, {226, 2061, 2061},
};
constexpr Source kForm45Division2[] = {
    {211, 2105, 2105}, {212, 1075, 1075}, {213, 1015, 1015}, {214, 2104, 2104}, {215, 1076, 1076},
    {216, 1013, 1013}, {217, 2151, 2151}, {218, 1077, 1077}, {219, 1013, 1013}, {220, 1079, 1079},
    {221, 1078, 1078}, {222, 3056, 3056}, {223, 3057, 3057}, {224, 3058, 3058}, {225, 3059, 3059},
};
constexpr Source kForm45Second[] = {
    {241, 2052, 2052}, {242, 2031, 2031}, {243, 2001, 2001}, {244, 2007, 2007}, {245, 2013, 2013},
    {246, 2092, 2092}, {247, 2016, 2016}, {248, 2021, 2021}, {249, 2022, 2022}, {250, 2055, 2055},
    {261, 2030, 2030}, {262, 2033, 2033}, {263, 2046, 2046}, {264, 2011, 2011}, {265, 2012, 2012},
    {266, 2005, 2005}, {267, 2006, 2006}, {268, 2019, 2019}, {269, 2020, 2020}, {270, 2050, 2050},
    {271, 2051, 2051}, {280, 2075, 2075}, {281, 2143, 2143}, {282, 2142, 2142}, {284, 2156, 2156},
    {285, 1081, 1081}, {286, 1005, 1005}, {375, 3042, 3042}, {376, 3041, 3041}, {377, 3043, 3043},
    {378, 3044, 3044}, {379, 3045, 3045}, {391, 3046, 3046}, {403, 3047, 3047},
};
// Forms 4 and 5 with a split ring (piece 1 word 5 positive).
constexpr Source kForm45Ring[] = {
    {287, 2023, 2023}, {288, 2027, 2027}, {289, 2029, 2029}, {290, kZero, kZero}, {291, 2011, 2011},
    {292, 2005, 2005}, {293, 2032, 2032}, {294, 2049, 2049}, {295, kZero, kZero}, {296, 2019, 2019},
    {297, 2050, 2050}, {298, 3038, 3038}, {299, 3039, 3039}, {301, 1016, 1016}, {302, 2079, 2079},
    {303, 2044, 2044}, {304, 1005, 1005}, {305, 2008, 2008}, {306, 2078, 2078}, {307, 2080, 2080},
};
// The other forms with a split ring on the body flange.
constexpr Source kBodyRing[] = {
    {280, 3028, 3028}, {281, 3032, 3032}, {282, 3033, 3033}, {284, 3029, 3029}, {285, 1081, 1081},
    {286, 1005, 1005}, {298, 3038, 3038}, {299, 3039, 3039}, {301, 1016, 1016}, {302, 3024, 3024},
    {303, 3030, 3030}, {304, 1005, 1005},
};

struct Pieces {
  std::span<const Real> p[4];
  // Word k of piece p; a word the piece does not hold reads 0.
  Real at(int piece, std::size_t k) const {
    const std::span<const Real> s = p[piece - 1];
    return k >= 1 && k <= s.size() ? s[k - 1] : 0.0f;
  }
  Real source(int code) const {
    if (code <= kZero) return 0.0f;
    return at(code / kPieceScale, static_cast<std::size_t>(code % kPieceScale));
  }
};

template <std::size_t N>
void apply(const Source (&rows)[N], const Pieces& pc, bool side1, Words<600>& cw) {
  for (const Source& r : rows) {
    const int code = side1 ? r.side1 : r.side2;
    if (code != kNone) cw(r.word) = pc.source(code);
  }
}

// The flange type code from its TFLTY word: a whole number 0-99, else 0 with a trace line.
I64 flangeTypeCode(Real word) {
  if (!std::isfinite(word) || word < 0.0f || word > static_cast<Real>(kLargestType) || word != std::trunc(word)) {
    traceLine("K_FLOUT: flange type word " + std::to_string(word) + " is not a type code; taken as 0");
    return 0;
  }
  return static_cast<I64>(word);
}

int reportForm(I64 type, bool side1, const Pieces& pc, Real kind, bool division2) {
  int form = FlForm::kDefault;
  const Real otkas = side1 ? pc.at(1, FlSnap::kOtkasSide1) : pc.at(1, FlSnap::kOtkasSide2);
  if (type >= 11 && type <= 14) {
    form = otkas > 0.0f ? FlForm::kOptional : FlForm::kDefault;
    if (division2) form = type == 14 ? FlForm::kDefault : FlForm::kLooseRing;
  }
  if (type == 16 || type == 17) form = FlForm::kLooseRing;
  if (type >= 21 && type <= 23) form = otkas > 0.0f ? FlForm::kOptional : FlForm::kDefault;
  if (type == 31 || type == 32) form = FlForm::kLapJoint;
  if (kind == 6.0f) form = FlForm::kFloatingHead6;
  if (kind == 5.0f) form = FlForm::kFloatingHead5;
  return form;
}

}  // namespace

void K_FLOUT(I64 flangeNumber, Real side, std::span<const Real> piece1, std::span<const Real> piece3,
             std::span<const Real> piece2, std::span<const Real> piece4, std::string_view title,
             std::string_view mode) {
  // The call stays visible in the run's call log, where the driver tests follow the report pass.
  logStubCall("K_FLOUT", flangeNumber, side, piece1.empty() ? 0.0f : piece1.front(),
              piece3.empty() ? 0.0f : piece3.front(), piece2.empty() ? 0.0f : piece2.front(),
              piece4.empty() ? 0.0f : piece4.front(), title, mode);
  EngineState& st = engine();
  Words<600>& cw = st.calcwork;
  const Pieces pc{{piece1, piece2, piece3, piece4}};
  const bool side1 = side != 2.0f;
  const std::size_t d = side1 ? FlSnap::kSideOffset : 0;

  // 1. Words 1-500 to 0.
  for (std::size_t k = 1; k <= FlView::kWords; ++k) cw(k) = 0.0f;

  // 4. The rows of every form.
  apply(kBase, pc, side1, cw);
  cw(FlView::kStressComb) = std::max(pc.at(2, FlSnap::kCombinedStressA + d), pc.at(2, FlSnap::kCombinedStressB + d));
  cw(FlView::kFlangeNumber) = static_cast<Real>(flangeNumber);
  if (side1 && pc.at(1, FlSnap::kCoverDiameter) > 0.0f) cw(FlView::kCoverDiameter) = pc.at(1, FlSnap::kCoverDiameter);

  // 5. The flange type code.
  const I64 type = flangeTypeCode(pc.at(1, side1 ? FlSnap::kTypeSide1 : FlSnap::kTypeSide2));

  // 6. The moment group, then the bolted cover.
  const Real kind = cw(FlView::kKind);
  const bool loose = kind == 2.0f || type == 16 || type == 17;
  for (std::size_t i = 0; i < std::size(kMomentWords); ++i)
    cw(kMomentWords[i]) = pc.at(2, (loose ? kLooseSet[i] : kIntegralSet[i]) + d);
  if (loose)
    for (std::size_t w : kHubWords) cw(w) = 0.0f;
  if (pc.at(3, FlSnap::kCoverMaterial) > 0.0f) apply(kCover, pc, side1, cw);

  // 7, 8. The report form.
  const bool division2 = st.jobctl(Jobctl::kDesignCode) == 2.0f;
  const int form = reportForm(type, side1, pc, kind, division2);
  cw(FlView::kForm) = static_cast<Real>(form);

  // 9. The rows of the form.
  const bool ring = pc.at(1, FlSnap::kSplitRing) > 0.0f;
  if (form == FlForm::kLooseRing || form == FlForm::kLapJoint) apply(kForm23, pc, side1, cw);
  if (form == FlForm::kLooseRing || form == FlForm::kOptional) {
    apply(kForm26, pc, side1, cw);
    cw(FlView::kSpacingFactor2) = pc.at(1, FlSnap::kSpacingFactorSide1);
    if (!side1) cw(FlView::kSpacingFactor2) = pc.at(1, FlSnap::kSpacingFactorSide2);
  }
  if (form == FlForm::kFloatingHead6 || form == FlForm::kFloatingHead5) {
    apply(kForm45First, pc, side1, cw);
    if (division2) apply(kForm45Division2, pc, side1, cw);
    apply(kForm45Second, pc, side1, cw);
    if (ring) apply(kForm45Ring, pc, side1, cw);
  } else if (ring) {
    apply(kBodyRing, pc, side1, cw);
  }

  // 10. A flange that was not designed (no thickness in the view) has nothing to report: its
  // pages would show zeros as if they were a design.
  if (!(cw(FlView::kThickness) > 0.0f)) {
    traceLine("K_FLOUT: flange " + std::to_string(flangeNumber) + " has no designed thickness; no flange report");
    return;
  }
  K_FLRPT(mode, title, type, flangeNumber);
}

}  // namespace durno
