// The driver of the fixed-tubesheet configuration: the input block it lays out in CMPREC, the
// defaults it writes back, the JOBCTL pressures, the TEMA calls (one, or one per member), the
// values and the 50-argument call of the UHX analysis, and the order of the report pass.
//
// The routines the driver calls are stand-ins today. The tests see the driver's own work
// through the driver probe (the records as each routine finds them) and stand in for the
// routines' results, including the component record slots they save, in the probe's "after"
// call. Material lookups (the corrosion defaults) answer through a PROP fixture.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "frame/component_records.hpp"
#include "frame/drivers.hpp"
#include "frame/engine_state.hpp"
#include "materials/prop.hpp"
#include "report/messages.hpp"
#include "test_support.hpp"
#include "tests/report/report_fixture.hpp"
#include "uhx/uhx_analysis.hpp"

namespace durno {
namespace {

using Log = std::vector<std::string>;

// A value as the call log writes it.
std::string shortForm(Real v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

struct Driver6Fixture {
  test::ReportFixture fx;  // quiet host, fresh state, folders of its own (report file, slots)
  Log events;  // the routines called, in order: their call-log entries, or "NAME()" for the
               // routines that log nothing (the component breaks)
  std::size_t logMark = 0;
  std::map<std::string, std::function<void()>, std::less<>> before, after;
  std::map<Real, Real> groups;  // material number -> standard group (1 when not named)
  Real pressureFactor = 1.0f;

  Driver6Fixture() {
    st().jobctl(24) = 1.0f;
    st().jobctl(95) = 1.0f;
    st().jobctl(100) = 1.0f;
    setDriverProbe([this](std::string_view routine, ProbePoint point) {
      if (point == ProbePoint::kBefore) {
        logMark = st().callLog.size();
        if (auto it = before.find(routine); it != before.end()) it->second();
        return;
      }
      bool logged = false;
      for (std::size_t k = logMark; k < st().callLog.size(); ++k) {
        if (st().callLog[k].rfind("PROP(", 0) == 0) continue;
        events.push_back(st().callLog[k]);
        logged = true;
      }
      if (!logged) events.push_back(std::string(routine) + "()");
      if (auto it = after.find(routine); it != after.end()) it->second();
      logMark = st().callLog.size();
    });
    setPropFixture([this](I64 code, Real material, Real&, Real, Real) {
      st().matprop.value.clear();
      if (code == 1) {
        const auto it = groups.find(material);
        st().matprop.value(5) = it == groups.end() ? 1.0f : it->second;
      }
    });
  }
  ~Driver6Fixture() { setPropFixture(nullptr); }

  EngineState& st() { return fx.state(); }
  Real& sb(std::size_t k) { return st().setblk(k); }
  Real& cw(std::size_t k) { return st().calcwork(k); }
  Real& cr(std::size_t k) { return st().cmprec(k); }
  Real& item(std::size_t k) { return st().inpval(k); }

  void calc() { DRIVER6(1, pressureFactor); }
  void report() { DRIVER6(2, pressureFactor); }

  // The call log without the material lookups.
  Log calls() {
    Log out;
    for (const std::string& e : st().callLog)
      if (e.rfind("PROP(", 0) != 0) out.push_back(e);
    return out;
  }

  // A routine's save of a result slot: CALCWORK word 1 holds the marker.
  void saveSlot(I64 slot, Real marker) {
    cw(1) = marker;
    I64 status = 0;
    DSKIO(2, kFromCalcwork, 5, slot, status);
  }

  // The arguments of the last K_UHXTS call, 1-based.
  std::vector<std::string> uhxArguments() {
    const Log log = calls();
    for (auto it = log.rbegin(); it != log.rend(); ++it) {
      if (it->rfind("K_UHXTS(", 0) != 0) continue;
      std::vector<std::string> args{""};
      std::stringstream in(it->substr(8, it->size() - 9));
      for (std::string a; std::getline(in, a, ',');) args.push_back(a);
      return args;
    }
    return {};
  }
};

// SETBLK word k = k, and the input items the block takes, so every word shows where it came from.
void numberInputs(Driver6Fixture& f) {
  for (std::size_t k = 1; k <= 358; ++k) f.sb(k) = static_cast<Real>(k);
  for (const std::size_t k : {28, 42, 43, 44, 86, 87, 96, 97, 144, 523, 524, 526, 527, 529}) {
    f.item(k) = 1000.0f + static_cast<Real>(k);
  }
  f.item(525) = 2.0f;  // TubesheetConstruction 2: one TEMA calculation, words 115 and 116 filled
  f.item(11) = 10.0f;  // with the pressure factor 0.5: Pa = 5, Pb = 10
  f.item(12) = 20.0f;
  f.pressureFactor = 0.5f;
  f.st().cmptab(124, 24) = 2424.0f;
}

TEST(Driver6Test, InputBlockLaidOutInCmprec) {
  Driver6Fixture f;
  numberInputs(f);
  for (std::size_t k = 1; k <= 512; ++k) f.cr(k) = -9.0f;  // the driver clears words 1-500
  std::vector<Real> block;  // the block as the TEMA calculation finds it
  f.before["K_TSFIX"] = [&] {
    for (std::size_t k = 1; k <= 512; ++k) block.push_back(f.cr(k));
  };
  f.after["K_TSFIX"] = [&] { f.cw(430) = 4300.0f; };
  f.calc();
  ASSERT_EQ(block.size(), 512u);

  // Words 5 and 7, the tube-side and shell-side pressures: SB 5 + |Pa| = 5 + 5 and
  // SB 9 + |Pb| = 9 + 10. Word 113 = SB 40 - SB 41 = -1. Word 83 = SB 155 + 90.
  const std::map<std::size_t, Real> expected = {
      {1, 4},      {2, 3},      {3, 40},     {4, 34},     {5, 10},     {6, 6},      {7, 19},     {8, 10},
      {9, 13},     {10, 20},    {11, 35},    {12, 36},    {13, 41},    {14, 137},   {15, 130},   {16, 131},
      {17, 98},    {18, 99},    {19, 128},   {20, 151},   {21, 133},   {22, 129},   {23, 102},   {24, 92},
      {25, 96},    {26, 82},    {27, 76},    {28, 75},    {29, 81},    {30, 83},    {31, 97},    {32, 118},
      {33, 91},    {35, 123},   {38, 114},   {39, 113},   {40, 135},   {41, 84},    {42, 89},    {43, 125},
      {44, 93},    {45, 85},    {46, 101},   {47, 136},   {48, 224},   {49, 222},   {50, 12},    {51, 320},
      {52, 1},     {53, 38},    {54, 319},   {55, 321},   {56, 150},   {57, 141},   {58, 337},   {59, 132},
      {60, 145},   {61, 322},   {62, 143},   {63, 144},   {64, 323},   {65, 86},    {66, 324},   {67, 325},
      {68, 94},    {69, 327},   {70, 87},    {71, 318},   {72, 326},   {73, 95},    {74, 328},   {75, 329},
      {76, 330},   {77, 331},   {78, 332},   {79, 155},   {83, 245},   {84, 75},    {85, 123},   {86, 150},
      {87, 319},   {88, 113},   {89, 114},   {90, 138},   {91, 25},    {92, 1028},  {94, 153},   {95, 155},
      {97, 80},    {100, 334},  {101, 334},  {102, 333},  {105, 1},    {106, 1},    {107, 1043}, {108, 1042},
      {109, 1097}, {110, 2424}, {111, 1086}, {112, 1087}, {113, -1},   {115, 1523}, {116, 1524}, {117, 2},
      {118, 1526}, {119, 1527}, {120, 1044}, {121, 1529}, {122, 1144},
  };
  for (std::size_t k = 1; k <= 500; ++k) {
    const auto it = expected.find(k);
    EXPECT_EQ(block[k - 1], it == expected.end() ? 0.0f : it->second) << "CMPREC word " << k;
  }
  for (std::size_t k = 501; k <= 512; ++k) EXPECT_EQ(block[k - 1], -9.0f) << "CMPREC word " << k;
  EXPECT_EQ(f.cr(103), 4300.0f);  // CW 430 after the TEMA calculation

  // The shared cells the driver fills with the block.
  EngineState& st = f.st();
  EXPECT_EQ(st.cmptab(124, 5), 10.0f);      // SB 10
  EXPECT_EQ(st.cmptab(130, 5), 318.0f);     // word 71
  EXPECT_EQ(st.cmptab(126, 14), 2.0f);      // item 525
  EXPECT_EQ(st.cmptab(38, 25), 1529.0f);    // word 121
  EXPECT_EQ(st.cmptab(38, 26), 155958.0f);  // SB 102 x word 121 = 102 x 1529
  EXPECT_EQ(st.cmptab(38, 31), 102.0f);
  EXPECT_EQ(st.cmptab(123, 12), 1.0f);
}

TEST(Driver6Test, DefaultsOfTheInputBlock) {
  // Word 92 = item 28 or 3; 108 = item 42 or SB 40; 121 = item 529 or 1; 56 = SB 150 or SB 3;
  // 61 = SB 322 or -1; words 79/83 = 1/191 without a joint type; words 115/116 only for a
  // construction above 1, 116 defaulting to 115 and 115 to SB 75.
  struct Case {
    Real construction, item523, item524;
    Real w115, w116;
  };
  const Case cases[] = {{1, 0, 0, 0, 0}, {2, 0, 0, 75, 75}, {3, 7, 0, 7, 7}, {4, 0, 8, 75, 8}};
  for (const Case& c : cases) {
    Driver6Fixture f;
    f.sb(3) = 24.0f;
    f.sb(40) = 0.5f;
    f.sb(75) = 75.0f;
    f.sb(150) = -1.0f;
    f.sb(322) = 0.0f;
    f.sb(155) = 0.0f;
    f.item(525) = c.construction;
    f.item(523) = c.item523;
    f.item(524) = c.item524;
    f.calc();
    EXPECT_EQ(f.cr(92), 3.0f);
    EXPECT_EQ(f.cr(108), 0.5f);
    EXPECT_EQ(f.cr(121), 1.0f);
    EXPECT_EQ(f.st().cmptab(38, 25), 1.0f);
    EXPECT_EQ(f.cr(56), 24.0f);
    EXPECT_EQ(f.cr(61), -1.0f);
    EXPECT_EQ(f.cr(79), 1.0f);
    EXPECT_EQ(f.cr(83), 191.0f);
    EXPECT_EQ(f.cr(95), 0.0f);
    EXPECT_EQ(f.cr(115), c.w115) << c.construction;
    EXPECT_EQ(f.cr(116), c.w116) << c.construction;
  }
}

TEST(Driver6Test, DiametersCompletedFromEachOther) {
  struct Case {
    Real sb3, sb4, sb40;
    Real od, id;
  };
  const Case cases[] = {
      {0, 20, 0.5f, 21, 20},       // OD = ID + 2 t
      {-1, 20, 0.375f, 20.75f, 20},
      {24, 0, 0.5f, 24, 23},       // ID = OD - 2 t
      {24, 20, 0.5f, 24, 20},      // both given: kept
  };
  for (const Case& c : cases) {
    Driver6Fixture f;
    f.sb(3) = c.sb3;
    f.sb(4) = c.sb4;
    f.sb(40) = c.sb40;
    f.calc();
    EXPECT_EQ(f.sb(3), c.od) << c.sb3 << " " << c.sb4;  // written back
    EXPECT_EQ(f.sb(4), c.id) << c.sb3 << " " << c.sb4;
    EXPECT_EQ(f.cr(2), c.od);
    EXPECT_EQ(f.cr(1), c.id);
  }
}

TEST(Driver6Test, SidePressuresAndJobctlPressures) {
  // Word 5 (tube side) = |SB 5| + |Pa| when SB 5 is not 0, else Pb; word 7 (shell side) =
  // |SB 9| + |Pb| when SB 9 is above 0, else Pa; Pa, Pb = items 11, 12 x the pressure factor.
  // JOBCTL words 70 and 71 take words 7 and 5, words 74 and 75 the minimum pressures Pa and
  // Pb, all in the job's pressure unit (an SI job is in MPa already).
  struct Case {
    const char* name;
    Real unitSystem, factor, sb5, sb9, item11, item12;
    Real word5, word7, pa, pb;
  };
  const Case cases[] = {
      {"both sides with vacuum", 1, 1, 150, 100, 15.25f, 14.5f, 165.25f, 114.5f, 15.25f, 14.5f},
      {"no tube-side pressure", 1, 1, 0, 100, 15, 12, 12, 112, 15, 12},
      {"shell side negative", 1, 1, 150, -50, 15, 12, 165, 15, 15, 12},
      {"signs dropped", 1, 1, -30, 40, -15, -12, 45, 52, -15, -12},
      {"no vacuum", 1, 1, 150, 100, 0, 0, 150, 100, 0, 0},
      // SI: 1 bar of vacuum x 0.1 = 0.1 MPa; 1.5 + 0.1 and 1.0 + 0.2 MPa.
      {"SI job", 2, 0.1f, 1.5f, 1.0f, 1.0f, 2.0f, 1.6f, 1.2f, 0.1f, 0.2f},
  };
  for (const Case& c : cases) {
    Driver6Fixture f;
    f.st().jobctl(95) = c.unitSystem;
    f.sb(80) = c.unitSystem;
    f.pressureFactor = c.factor;
    f.sb(5) = c.sb5;
    f.sb(9) = c.sb9;
    f.item(11) = c.item11;
    f.item(12) = c.item12;
    std::vector<Real> jc;  // as the UHX analysis finds them
    f.before["K_UHXTS"] = [&] { jc = {f.st().jobctl(70), f.st().jobctl(71), f.st().jobctl(74), f.st().jobctl(75)}; };
    f.calc();
    EXPECT_FLOAT_EQ(f.cr(5), c.word5) << c.name;
    EXPECT_FLOAT_EQ(f.cr(7), c.word7) << c.name;
    ASSERT_EQ(jc.size(), 4u) << c.name;
    EXPECT_EQ(jc[0], f.cr(7)) << c.name;
    EXPECT_EQ(jc[1], f.cr(5)) << c.name;
    EXPECT_FLOAT_EQ(jc[2], c.pa) << c.name;
    EXPECT_FLOAT_EQ(jc[3], c.pb) << c.name;
    // The UHX analysis receives words 5 and 7 as its tube-side and shell-side pressures.
    const auto args = f.uhxArguments();
    ASSERT_EQ(args.size(), 51u) << c.name;
    EXPECT_EQ(args[11], shortForm(f.cr(5))) << c.name;
    EXPECT_EQ(args[12], shortForm(f.cr(7))) << c.name;
  }
}

TEST(Driver6Test, CorrosionAllowancesOfTheTubesheets) {
  // The default of CORO: 1/16 in, 1/8 in for TEMA class code 3, none for a material of a
  // standard group above 2, nothing without a material. An entered allowance above 0 is
  // taken, -1 means none, anything else takes the default. SI: 1/16 in = 1.5875 mm.
  struct Case {
    Real lengthFactor, temaClass, group, entered;
    Real expected;
  };
  const Case cases[] = {
      {1, 1, 1, 0, 0.0625f},   {1, 3, 1, 0, 0.125f},     {1, 1, 3, 0, 0.0f},  {1, 1, 1, 0.25f, 0.25f},
      {1, 3, 1, -1, 0.0f},     {1, 3, 1, -2, 0.125f},    {25.4f, 2, 1, 0, 1.5875f},
  };
  for (const Case& c : cases) {
    Driver6Fixture f;
    f.st().jobctl(100) = c.lengthFactor;
    f.sb(20) = c.temaClass;
    f.sb(75) = 1101.0f;  // tubesheet
    f.sb(141) = 1102.0f; // word 70's material
    f.sb(337) = 1103.0f; // word 71's material
    for (const Real m : {1101.0f, 1102.0f, 1103.0f}) f.groups[m] = c.group;
    for (const std::size_t w : {224, 222, 87, 318}) f.sb(w) = c.entered;
    f.calc();
    for (const std::size_t w : {48, 49, 70, 71}) {
      EXPECT_FLOAT_EQ(f.cr(w), c.expected) << "word " << w << " class " << c.temaClass << " entered " << c.entered;
    }
    // The UHX allowances of the two tubesheet sides.
    EXPECT_EQ(f.st().cmptab(130, 6), f.cr(49));
    EXPECT_EQ(f.st().cmptab(129, 6), f.cr(48));
    EXPECT_EQ(f.st().cmptab(130, 5), f.cr(71));
  }
  // Without materials the defaults are 0.
  Driver6Fixture f;
  f.sb(20) = 3.0f;
  f.calc();
  for (const std::size_t w : {48, 49, 70, 71}) EXPECT_EQ(f.cr(w), 0.0f) << w;
}

TEST(Driver6Test, TwoMemberExchangerMakesTwoCalls) {
  Driver6Fixture f;
  f.item(525) = 4.0f;
  f.item(523) = 1120.0f;  // the second member's tubesheet material
  f.sb(75) = 1110.0f;
  std::vector<std::vector<Real>> seen;  // words 28 and 84, CMPTAB (13, 2) and (11, 2)
  auto look = [&] { seen.push_back({f.cr(28), f.cr(84), f.st().cmptab(13, 2), f.st().cmptab(11, 2)}); };
  I64 member = 2;
  f.before["K_TSFIXM"] = look;
  f.after["K_TSFIXM"] = [&] {
    f.cw(433) = member == 2 ? 1.25f : 1.5f;
    f.cw(434) = member == 2 ? 0.75f : 0.875f;
    --member;
  };
  f.calc();
  const Log log = f.calls();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0], "K_TSFIXM(2)");
  EXPECT_EQ(log[1], "K_TSFIXM(1)");
  EXPECT_EQ(log[2].rfind("K_UHXTS(", 0), 0u);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], (std::vector<Real>{1120, 1120, 1120, 0}));
  EXPECT_EQ(seen[1], (std::vector<Real>{1110, 1110, 1120, 1110}));
  EXPECT_EQ(f.st().cmptab(13, 20), 1.25f);
  EXPECT_EQ(f.st().cmptab(14, 20), 0.75f);
  EXPECT_EQ(f.st().cmptab(11, 20), 1.5f);
  EXPECT_EQ(f.st().cmptab(12, 20), 0.875f);

  // Any other construction: one TEMA calculation.
  for (const Real construction : {0.0f, 1.0f, 3.0f, 4.5f}) {
    Driver6Fixture g;
    g.item(525) = construction;
    g.calc();
    const Log log = g.calls();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), construction == 4.5f ? "K_TSFIXM(2)" : "K_TSFIX()") << construction;
  }
}

TEST(Driver6Test, GivenTubesheetThinnerThanRequired) {
  struct Case {
    Real given, required;
    bool raised;
  };
  const Case cases[] = {{0.5f, 0.75f, true}, {0.75f, 0.75f, false}, {1.0f, 0.75f, false}, {0, 0.75f, false}};
  for (const Case& c : cases) {
    Driver6Fixture f;
    f.sb(123) = c.given;
    f.after["K_TSFIX"] = [&] { f.cw(433) = c.required; };
    f.calc();
    const auto& raised = raisedMessages();
    const bool has197 = !raised.empty() && raised.back().number == 197;
    EXPECT_EQ(has197, c.raised) << c.given;
    if (has197) {
      EXPECT_EQ(raised.back().kind, 0);
      EXPECT_EQ(raised.back().first, c.given);
      EXPECT_EQ(raised.back().second, c.required);
    }
  }
}

// What the TEMA calculation leaves for the UHX analysis: CW 349 = 3490, 360 = 3600, ...
void temaResults(Driver6Fixture& f) {
  f.after["K_TSFIX"] = [&f] {
    for (const std::size_t k : {349, 360, 361, 365, 368, 393, 394, 430, 433, 434, 485}) {
      f.cw(k) = 10.0f * static_cast<Real>(k);
    }
  };
}

TEST(Driver6Test, UhxAnalysisCall) {
  {
    // Every value entered: SB word k = k (numberInputs). Items 175 = 175, 45 = 450 give the
    // bolt load 450. W5 = SB 130 - 70 = 60 and W6 = 61 (US job); W1 = SB 132 - 2 SB 145 < 0
    // takes CW 368; W10 = CW 433. Word 5 = 10, word 7 = 19 as in the input block.
    Driver6Fixture f;
    numberInputs(f);
    f.item(175) = 175.0f;
    f.item(45) = 450.0f;
    temaResults(f);
    f.calc();
    EXPECT_EQ(f.calls().back(),
              "K_UHXTS(4,-1,13,4,-1,1,119,321,151,133,10,19,136,129,76,75,450,52,2,118,10,6,25,20,1,123,0,0,0,0,0,"
              "157,0,0,89,135,98,99,60,61,3680,4330,0,4850,11,0,0,1096,0,0)");
  }
  {
    // The fall-backs, in an SI job: W8 = CW 349, W2 = SB 4 - 0.5 x 25.4 = 587.3, W7 = CW 365,
    // W3, W4 = CW 393, 394; W5 = SB 130 - 21.1111 = 78.8889 and W6 = 10 - 21.1 takes CW 360;
    // W1 = 300 - 2 x 25 = 250. A channel without a thickness takes the shell's: 12 - 3 = 9.
    Driver6Fixture f;
    f.st().jobctl(95) = 2.0f;
    f.st().jobctl(100) = 25.4f;
    f.sb(3) = 624.0f;
    f.sb(4) = 600.0f;
    f.sb(40) = 12.0f;
    f.sb(41) = 3.0f;
    f.sb(34) = 0.0f;
    f.sb(35) = 3.0f;
    f.sb(130) = 100.0f;
    f.sb(131) = 10.0f;
    f.sb(132) = 300.0f;
    f.sb(145) = 25.0f;
    f.sb(137) = 32.0f;  // configuration a
    f.item(175) = 9000.0f;
    f.item(45) = 8000.0f;
    temaResults(f);
    f.calc();
    EXPECT_EQ(f.sb(34), 12.0f);  // written back
    EXPECT_EQ(f.calls().back(),
              "K_UHXTS(600,9,0,600,9,0,3490,0,0,0,0,0,0,0,0,0,9000,0,1,0,0,0,0,0,1,0,0,0,0,0,0,"
              "587.3,0,0,3650,0,3930,3940,78.8889,3600,250,4330,0,4850,11,0,0,0,0,0)");
  }
}

TEST(Driver6Test, TubesheetConfigurationForTheUhxAnalysis) {
  // K: 1 for end codes 32 and 33, else 2; item 88 above 0 replaces it; item 390 = 4 makes it
  // 1. Configuration c (3) has no bolt circle: SB 52 becomes 0.
  struct Case {
    Real sb137, item88, item390;
    const char* k;
    Real sb52;
  };
  const Case cases[] = {
      {32, 0, 0, "1", 40}, {33, 0, 0, "1", 40}, {11, 0, 0, "2", 40}, {11, 4, 0, "4", 40},
      {32, 3, 0, "3", 0},  {11, 3, 4, "1", 40}, {11, -1, 0, "2", 40},
  };
  for (const Case& c : cases) {
    Driver6Fixture f;
    f.sb(137) = c.sb137;
    f.sb(52) = 40.0f;
    f.item(88) = c.item88;
    f.item(390) = c.item390;
    f.calc();
    const auto args = f.uhxArguments();
    ASSERT_EQ(args.size(), 51u);
    EXPECT_EQ(args[19], c.k) << c.sb137 << " " << c.item88 << " " << c.item390;
    EXPECT_EQ(f.sb(52), c.sb52);
    EXPECT_EQ(args[18], c.sb52 == 0.0f ? "0" : "40");
  }
}

TEST(Driver6Test, RecordsPreparedForTheUhxAnalysis) {
  Driver6Fixture f;
  f.item(422) = 30.5f;  // G
  f.item(175) = 1000.0f;
  f.item(45) = 2000.0f;
  f.item(46) = 1.25f;  // hG
  f.item(427) = 7.0f;
  f.item(1166) = 8.0f;
  f.sb(130) = 300.0f;
  f.sb(131) = 350.0f;
  temaResults(f);
  f.after["K_TSFIX"] = [&, hook = f.after["K_TSFIX"]] {
    hook();
    for (std::size_t k = 1; k <= 600; ++k)
      if (f.cw(k) == 0.0f) f.cw(k) = -1.0f;
  };
  bool clear = false;
  std::vector<Real> cells;
  f.before["K_UHXTS"] = [&] {
    clear = true;
    for (std::size_t k = 1; k <= 500; ++k) clear = clear && f.cw(k) == 0.0f;
    EngineState& st = f.st();
    cells = {st.cmptab(11, 8), st.cmptab(44, 18), st.cmptab(125, 9), st.cmptab(124, 9), f.cw(501)};
  };
  f.calc();
  EXPECT_TRUE(clear);  // CALCWORK words 1-500 cleared, words 501-600 kept
  EXPECT_EQ(cells, (std::vector<Real>{7, 8, 350, 300, -1}));
  const FlangedExtensionBlock& ext = flangedExtensionBlock();
  EXPECT_EQ(ext.gasketDiameter[0], 30.5f);
  EXPECT_EQ(ext.operatingBoltLoad[0], 1000.0f);
  EXPECT_EQ(ext.seatingBoltLoad[0], 2000.0f);
  EXPECT_EQ(ext.gasketMomentArm[0], 1.25f);
  EXPECT_EQ(ext.gasketDiameter[1], 0.0f);
}

TEST(Driver6Test, NoUhxAnalysisUnderDesignCode2OrMethodOption2) {
  struct Case {
    Real designCode, option;
    bool uhx;
  };
  const Case cases[] = {{1, 0, true}, {1, 1, true}, {0, 0, true}, {2, 0, false}, {3, 1, false}, {1, 2, false}};
  for (const Case& c : cases) {
    Driver6Fixture f;
    f.st().jobctl(24) = c.designCode;
    f.item(528) = c.option;
    f.item(427) = 7.0f;
    f.calc();
    const Log log = f.calls();
    ASSERT_EQ(log.size(), c.uhx ? 2u : 1u) << c.designCode << " " << c.option;
    EXPECT_EQ(log[0], "K_TSFIX()");
    if (c.uhx) {
      EXPECT_EQ(log[1].rfind("K_UHXTS(", 0), 0u);
    }
    EXPECT_EQ(f.st().cmptab(11, 8), 7.0f);  // the UHX cells are set all the same
  }
}

TEST(Driver6Test, ReportOrder) {
  struct Case {
    const char* name;
    Real construction, option, designCode, jointRate, bellowsType;
    bool slot13;  // the TEMA calculation saved slot 13
    Log report;
  };
  const std::string tema11 = "K_TSRPT('DO',11,0)", tema13 = "K_TSRPT('DO',13,0)", brk = "WriteComponentBreak()",
                    uhx = "K_UHXRPT('DO',11,0)";
  const std::vector<Case> cases = {
      {"one tubesheet, no joint", 1, 0, 1, 0, 0, false, {tema11, brk, uhx, brk}},
      {"TEMA only", 1, 2, 1, 0, 0, false, {tema11}},
      {"UHX only", 1, 1, 1, 0, 0, false, {brk, uhx, brk}},
      {"design code 2", 1, 0, 2, 0, 0, false, {tema11}},
      {"two members", 4, 0, 1, 0, 0, true, {tema11, tema13, brk, brk, uhx, brk}},
      {"construction 3 without slot 13", 3, 0, 1, 0, 0, false, {tema11, brk, uhx, brk}},
      {"construction 2 ignores slot 13", 2, 0, 1, 0, 0, true, {tema11, brk, uhx, brk}},
      {"thick joint, status of the last read", 3, 2, 1, 5000, 5, false,
       {tema11, brk, "K_EXJREP('DO',1)", brk}},
      {"thick joint after slot 13", 4, 2, 1, 5000, 1, true, {tema11, tema13, brk, brk, "K_EXJREP('DO',0)", brk}},
      {"no joint type: thick joint", 1, 2, 1, 5000, 0, false, {tema11, brk, "K_EXJREP('DO',0)", brk}},
  };
  for (const Case& c : cases) {
    Driver6Fixture f;
    f.item(525) = c.construction;
    f.item(528) = c.option;
    f.st().jobctl(24) = c.designCode;
    f.sb(89) = c.jointRate;
    f.sb(155) = c.bellowsType;
    auto tema = [&f, &c] {
      f.saveSlot(11, 11.0f);
      if (c.slot13) f.saveSlot(13, 13.0f);
    };
    f.after["K_TSFIX"] = tema;
    f.after["K_TSFIXM"] = tema;
    f.calc();
    f.events.clear();
    f.report();
    EXPECT_EQ(f.events, c.report) << c.name;
  }

  // Bellows types 3, 4, 6 and 7 print the bellows and its checks; 5 and 8 are thick joints.
  for (const Real type : {3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f}) {
    Driver6Fixture f;
    f.item(528) = 2.0f;
    f.sb(155) = type;
    f.sb(89) = 0.0f;
    f.after["K_TSFIX"] = [&f] {
      f.saveSlot(11, 11.0f);
      f.cw(365) = 4000.0f;  // the calculated spring rate stands for the joint
    };
    f.calc();
    f.events.clear();
    f.report();
    const bool bellows = type != 5.0f && type != 8.0f;
    EXPECT_EQ(f.events, bellows ? (Log{tema11, "K_BELREP('DO')", "K_BELCHK()", brk})
                                 : (Log{tema11, brk, "K_EXJREP('DO',0)", brk}))
        << type;
  }
}

TEST(Driver6Test, ReportReadsTheTemaSlots) {
  Driver6Fixture f;
  f.item(525) = 4.0f;
  f.item(528) = 2.0f;
  f.after["K_TSFIXM"] = [&f] {
    f.saveSlot(13, 13.0f);
    f.saveSlot(11, 11.0f);
  };
  f.calc();
  std::vector<Real> printed;  // PRTREC word 1 as each TEMA report finds it
  f.before["K_TSRPT"] = [&] { printed.push_back(f.st().prtrec(1)); };
  f.report();
  EXPECT_EQ(printed, (std::vector<Real>{11, 13}));
}

TEST(Driver6Test, OtherPassValuesDoNothing) {
  for (const I64 pass : {I64{0}, I64{3}, I64{4}, I64{-1}}) {
    Driver6Fixture f;
    f.cr(1) = -9.0f;
    DRIVER6(pass, f.pressureFactor);
    EXPECT_TRUE(f.calls().empty()) << pass;
    EXPECT_EQ(f.cr(1), -9.0f);
    EXPECT_EQ(f.st().cmptab(123, 12), 1.0f);  // set by every call
  }
}

}  // namespace
}  // namespace durno
