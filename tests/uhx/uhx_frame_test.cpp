// The UHX-13 analysis frame: the layouts the report reads, the phase sequence of a call with the
// per-case steps still pending, the loading cases of the worked exchanger, the end-of-case step,
// the thickness limit and the set-up warnings.
//
// The worked exchanger: Ds = Dc = 30 in, ts = tc = 0.75 in, 800 tubes of 0.75 x 0.065 in on a
// 0.9375 in triangular pitch, Do = 28 in, Lt = 144 in; Ps,d = 150 psi, Pt,d = 300 psi, no minimum
// pressures, Ts,m = 150 F, Tt,m = 200 F, Ta = 70 F.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "material_fake.hpp"
#include "message_checks.hpp"
#include "report/message_catalogue.hpp"
#include "report_fixture.hpp"
#include "uhx/uhx_analysis.hpp"
#include "uhx/uhx_frame.hpp"
#include "uhx/uhx_layout.hpp"

namespace durno {
namespace {

namespace W = UhxCaseRecord;

struct Job {
  Real shellId = 30.0f, shellT = 0.75f, shellMat = 1001.0f, channelId = 30.0f, channelT = 0.75f,
       channelMat = 1004.0f, gasket = 31.0f, pattern = 1.0f, dt = 0.75f, tt = 0.065f, pitch = 0.9375f,
       tubes = 800.0f, tubeMat = 1002.0f, sheetMat = 1003.0f, bolt = 0.0f, circle = 0.0f, config = 1.0f,
       sheetTemp = 250.0f, shellTemp = 260.0f, channelTemp = 270.0f, passes = 1.0f, temaClass = 1.0f,
       entered = 1.5f, outerLimit = 28.0f, word14 = 0.0f, kj = 0.0f, length = 144.0f, alphaS = 6.5f,
       alphaT = 6.5f, dTs = 80.0f, dTt = 130.0f, tema = 1.2f, jointHeight = 0.0f, component = 11.0f,
       tubeTemp = 280.0f;
  I64 zero = 0;
  Real last = -1.0f;  // argument 43 as handed back
  I64 cleared = -1;   // argument 47
};

void run(Job& j) {
  Real u = 0.0f;
  K_UHXTS(j.shellId, j.shellT, j.shellMat, j.channelId, j.channelT, j.channelMat, j.gasket, j.pattern, j.dt, j.tt,
          310.0f, 160.0f, j.pitch, j.tubes, j.tubeMat, j.sheetMat, j.bolt, j.circle, j.config, j.sheetTemp,
          j.shellTemp, j.channelTemp, j.passes, j.temaClass, 1.0f, j.entered, u, u, u, u, u, j.outerLimit, u,
          j.word14, j.kj, j.length, j.alphaS, j.alphaT, j.dTs, j.dTt, u, j.tema, j.last, j.jointHeight,
          j.component, j.zero, j.cleared, j.tubeTemp, u, u);
}

// A US job of design code 1 with the worked exchanger's pressures and metal temperatures.
struct UhxFixture {
  test::ReportFixture fx;
  test::MaterialFake fake;  // every material: S = 20,000 psi, Sy = 30,000 psi, E = 28e6 psi
  std::vector<std::string> steps;
  std::vector<Real> passAtTexprat, passSeen, componentAtTexprat;

  UhxFixture() {
    EngineState& s = st();
    test::FakeMaterial m;
    m.designStress = 20000.0f;
    m.yield = 30000.0f;
    m.modulus = 28.0f;
    fake.others = m;
    s.jobctl(Jobctl::kThicknessIncrement) = 0.0625f;
    s.jobctl(Jobctl::kDefaultStartThickness) = 0.5f;
    s.jobctl(Jobctl::kDesignCode) = 1.0f;
    s.jobctl(Jobctl::kFactorUnitSystem) = 1.0f;
    s.jobctl(Jobctl::kDesignPressureShellSide) = 150.0f;
    s.jobctl(Jobctl::kDesignPressureTubeSide) = 300.0f;
    s.inpval(Inpval::kUnitSystem) = 1.0f;
    s.cmptab(Component::kShellSide, Cmptab::kUnitSystem) = 1.0f;
    s.cmptab(Component::kShellSide, Cmptab::kSideMetalTemperature) = 150.0f;
    s.cmptab(Component::kTubeSide, Cmptab::kSideMetalTemperature) = 200.0f;
    s.kept<UhxProbe>().hook = [this](std::string_view step, const UhxFrame& f) {
      steps.emplace_back(step);
      if (step == "TEXPRAT") {
        passAtTexprat.push_back(st().cmptab(uhxResultCell(f.side), Cmptab::kUhxPassInUse));
        passSeen.push_back(static_cast<Real>(f.pass));
        componentAtTexprat.push_back(st().jobctl(Jobctl::kComponentNumber));
      }
    };
  }
  EngineState& st() { return fx.state(); }
  int count(std::string_view step) const {
    int n = 0;
    for (const std::string& s : steps) n += s == step ? 1 : 0;
    return n;
  }
  // The steps other than the cases and their stores.
  std::vector<std::string> phases() const {
    std::vector<std::string> v;
    for (const std::string& s : steps)
      if (s != "case" && s != "TEXPRAT" && s != "UHXCASE") v.push_back(s);
    return v;
  }
};

TEST(UhxLayout, OffsetsAndRecordCopy) {
  // (p-1) 208000 + (s-1) 104000 + (c-1) 26000 + (n-1) 2000 = 208000 + 26000 + 10000 = 244000.
  EXPECT_EQ(uhxCaseByte(2, 1, 2, 6), 244000u);
  EXPECT_EQ(uhxCaseByte(1, 1, 1, 1), 0u);
  EXPECT_EQ(uhxCaseByte(2, 2, 4, 13), 414000u);  // the last record ends at 416000 bytes
  // (p-1) 104 + (n-1) 8 + (s-1) 4 + (c-1): (1, 6, 1, 2) = 40 + 1; (2, 13, 2, 4) = 104 + 96 + 4 + 3.
  EXPECT_EQ(uhxElement(1, 6, 1, 2), 41u);
  EXPECT_EQ(uhxElement(2, 13, 2, 4), 207u);
  EXPECT_EQ(Uhx::kElements, 208u);

  test::ReportFixture fx;
  for (std::size_t k = 1; k <= 500; ++k) fx.state().calcwork(k) = static_cast<Real>(k);
  fx.state().calcwork(501) = -1.0f;
  UhxCaseState cs;
  cs.pass = 2;
  cs.side = 1;
  cs.condition = 2;
  cs.loadCase = 6;
  uhxStoreCase(cs);
  const UhxCaseStore& store = uhxCases();
  EXPECT_EQ(store.word(244000 / 4 - 1), 0.0f);  // the record before is untouched
  EXPECT_EQ(store.word(244000 / 4), 1.0f);
  EXPECT_EQ(store.word(244000 / 4 + 499), 500.0f);
  EXPECT_EQ(store.word(244000 / 4 + 500), 0.0f);  // 2000 bytes, no more
  std::span<Real> rec = uhxCases().record(2, 1, 2, 6);
  EXPECT_EQ(rec[60], 61.0f);
}

TEST(UhxLayout, QuantityNumbersAndEndSeries) {
  // Table A of the quantity series: the report's named arrays and a sample of the others.
  const std::vector<std::pair<std::size_t, std::size_t>> quantities = {
      {UhxQty::kShellPressure, 0},     {UhxQty::kTubePressure, 1},       {UhxQty::kGamma, 2},
      {UhxQty::kPe, 11},               {UhxQty::kBendingStress, 15},     {UhxQty::kShearStress, 17},
      {UhxQty::kBucklingAllowable, 23}, {UhxQty::kChannelStress, 30},     {UhxQty::kShellStress, 31},
      {UhxQty::kShellFactor, 34},      {UhxQty::kUnwritten44, 44},       {UhxQty::kRequiredBending, 45},
      {UhxQty::kRequiredShear, 46},    {UhxQty::kUnwritten47, 47},       {UhxQty::kPeFirst, 61},
      {UhxQty::kPhiFirst, 67},         {UhxQty::kPWFirst, 72},           {UhxQty::kQ3First, 75},
      {UhxQty::kBendingStressFirst, 77}, {UhxQty::kTubeStressOuterFirst, 79}, {UhxQty::kJointLoadFirst, 84},
      {UhxQty::kFQFirst, 87},          {UhxQty::kShearWithFQFirst, 88},  {UhxQty::kPlainShearFirst, 89},
      {UhxQty::kTubeForceMin, 90},     {UhxQty::kTubeStressMin, 93},     {UhxQty::kTubeStressMax, 94},
      {UhxQty::kRadiusAtForceMin, 95}, {UhxQty::kRadiusAtForceMax, 96},  {UhxQty::kShellForceDisplacement, 108},
      {UhxQty::kCount, 109}};
  for (const auto& [constant, number] : quantities) EXPECT_EQ(constant, number);
  // Table B, k0-k19 in order.
  const std::vector<std::size_t> series = {
      UhxEnd::kTubePressure,     UhxEnd::kShellPressure,    UhxEnd::kGamma,          UhxEnd::kBendingStressFirst,
      UhxEnd::kBendingAllowable, UhxEnd::kShearStress,      UhxEnd::kShearAllowable, UhxEnd::kTubeStressOuterFirst,
      UhxEnd::kTubeAllowable,    UhxEnd::kThickness,        UhxEnd::kShellStress,    UhxEnd::kShellAllowable,
      UhxEnd::kChannelStress,    UhxEnd::kChannelAllowable, UhxEnd::kShellFactor,    UhxEnd::kChannelFactor,
      UhxEnd::kCaseFailed,       UhxEnd::kRequiredBending,  UhxEnd::kRequiredShear,  UhxEnd::kBucklingAllowable};
  for (std::size_t k = 0; k < series.size(); ++k) EXPECT_EQ(series[k], k);
  EXPECT_EQ(UhxEnd::kCount, 20u);
  // The case record words the report reads most.
  EXPECT_EQ(W::kThickness, 61u);
  EXPECT_EQ(W::kGamma, 66u);
  EXPECT_EQ(W::kBoltLoad, 145u);
  EXPECT_EQ(W::kShellMinimumPressure, 264u);
  EXPECT_EQ(W::kTubesheetPartAllowable, 299u);
}

TEST(UhxFrameSequence, EnteredThicknessRunsThreeSweeps) {
  UhxFixture x;
  Job j;  // entered thickness 1.5 in
  run(j);
  const std::vector<std::string> expected = {
      "setup",  "uhxCaseSetup", "uhxFlangeLoadsAndPattern", "uhxSetupDimensions",
      "entryA", "entryB",       "entryC",                   "entryD",
      "entryE", "entryF",       "closing",                  // pass 1
      "entryD", "entryE",       "entryF",                   "closing",  // pass 2
      "entryE", "entryF",       "closing",                  "final"};   // the final sweep
  EXPECT_EQ(x.phases(), expected);
  EXPECT_EQ(x.count("case"), 78);     // 3 sweeps of 2 conditions x 13 cases
  EXPECT_EQ(x.count("UHXCASE"), 78);  // every case stored
  ASSERT_EQ(x.passAtTexprat.size(), 78u);
  for (std::size_t i = 0; i < x.passAtTexprat.size(); ++i) {
    EXPECT_EQ(x.passAtTexprat[i], x.passSeen[i]) << i;
    EXPECT_EQ(x.componentAtTexprat[i], 11.0f) << i;
  }
  EXPECT_EQ(x.passAtTexprat.front(), 1.0f);
  EXPECT_EQ(x.passAtTexprat[26], 2.0f);
  EXPECT_EQ(x.st().jobctl(Jobctl::kComponentNumber), 11.0f);
  EXPECT_EQ(j.last, 1.5f);  // h of the last case (no tubesheet allowances)
  EXPECT_EQ(j.cleared, 0);
  // Pass 1 stored case (1, 1, 2, 13): h and the pressures of case 13 (150, 300) in its record.
  std::span<Real> rec = uhxCases().record(1, 1, 2, 13);
  EXPECT_EQ(rec[W::kThickness - 1], 1.5f);
  EXPECT_EQ(rec[W::kShellSidePressure - 1], 150.0f);
  EXPECT_EQ(rec[W::kTubeSidePressure - 1], 300.0f);
  EXPECT_EQ(rec[W::kTubeDiameter - 1], 0.75f);
  // Conditions 3 and 4 are never calculated.
  EXPECT_EQ(uhxQuantities().at(UhxQty::kTubePressure, 1, 3, 1, 3), 0.0f);
  EXPECT_EQ(uhxQuantities().at(UhxQty::kTubePressure, 1, 3, 1, 2), 300.0f);
  EXPECT_TRUE(test::raisedNumbers().empty());
}

// The case table and the pressures of each case, from the set-up on.
struct CaseRun {
  UhxFrame f;
  std::vector<std::pair<Real, Real>> pressures;  // (Ps, Pt) of each case, (-1, -1) when skipped
  std::vector<UhxCaseState> states;
  void operator()() {
    f.a.shellTemperature = 260.0f;
    f.a.tubeDesignTemperature = 280.0f;
    uhxCaseSetup(f);
    uhxBuildCaseTable(f);
    for (UhxLoadCase n = 1; n <= 13; ++n) {
      UhxCaseState cs;
      cs.loadCase = n;
      const bool calculated = uhxCasePressures(f, cs);
      pressures.push_back(calculated ? std::make_pair(cs.ps, cs.pt) : std::make_pair(-1.0f, -1.0f));
      states.push_back(cs);
    }
  }
};

TEST(UhxLoadingCases, WorkedExchangerTable) {
  UhxFixture x;
  const UhxCaseTableView t;
  t.tt(4) = -7.0f;  // no minimum pressures: TT(4) and TS(4) keep what they held
  t.ts(4) = -8.0f;
  CaseRun r;
  r();
  const std::vector<std::pair<Real, Real>> expected = {{0, 300},   {150, 0},   {150, 300}, {0, 0},     {0, 300},
                                                       {150, 0},   {150, 300}, {0, 0},     {150, 300}, {150, 300},
                                                       {150, 300}, {150, 300}, {150, 300}};
  EXPECT_EQ(r.pressures, expected);
  EXPECT_EQ(t.tt(5), 200.0f);  // operating-data mode off: TT(5-8) = Tt,m, TS(5-8) = Ts,m
  EXPECT_EQ(t.ts(5), 150.0f);
  EXPECT_EQ(t.tt(8), 200.0f);
  EXPECT_EQ(t.tt(4), -7.0f);
  EXPECT_EQ(t.ts(4), -8.0f);
  EXPECT_EQ(t.tt(1), 280.0f);  // Tt,d = argument 48
  EXPECT_EQ(t.ts(3), 260.0f);  // Ts,d = argument 21
  EXPECT_EQ(t.pt(8), 300.0f);
  EXPECT_EQ(t.ps(7), 150.0f);
  EXPECT_EQ(r.states[4].tt, 200.0f);  // the case's metal temperatures: Tt,m and Ts,m
  EXPECT_EQ(r.states[4].ts, 150.0f);
  EXPECT_FALSE(r.states[3].operatingSet);
  EXPECT_TRUE(r.states[4].operatingSet);
  EXPECT_EQ(uhxQuantities().shellDesignPressure, 150.0f);
  EXPECT_EQ(uhxQuantities().tubeDesignPressure, 300.0f);
  EXPECT_EQ(uhxQuantities().shellDesignBySide[0], 150.0f);  // side 1, condition 1
  EXPECT_EQ(x.st().calcwork(W::kAmbientTemperature), 70.0f);
}

TEST(UhxLoadingCases, OperatingDataMode) {
  // Built-in pattern of cases 5-8 (P1 = item 1657, P2 = item 1658; item 167 = 300, item 168 = 400),
  // then entered list values: element i for case i + 4.
  UhxFixture x;
  EngineState& s = x.st();
  s.inpval(Inpval::kOperatingDataMode) = 2.0f;
  s.inpval(Inpval::kUhxExtraPressureFirst) = 20.0f;
  s.inpval(Inpval::kUhxExtraPressureFirst + 1) = 30.0f;
  s.inpval(Inpval::kUhxExtraTemperatureFirst) = 300.0f;
  s.inpval(Inpval::kUhxExtraTemperatureFirst + 1) = 400.0f;
  const UhxCaseTableView t;
  t.listPs(4) = 55.0f;  // case 8
  t.listTt(5) = 333.0f;  // case 9
  CaseRun r;
  r();
  EXPECT_EQ(t.tt(5), 70.00001f);
  EXPECT_EQ(t.pt(6), 30.0f);
  EXPECT_EQ(t.tt(6), 400.0f);
  EXPECT_EQ(t.ts(6), 70.0f);
  EXPECT_EQ(t.tt(7), 300.0f);
  EXPECT_EQ(t.ts(7), 300.0f);
  EXPECT_EQ(t.ps(7), 20.0f);
  EXPECT_EQ(t.pt(8), 30.0f);
  EXPECT_EQ(t.ps(8), 55.0f);
  EXPECT_EQ(t.tt(9), 333.0f);
  EXPECT_EQ(t.pt(10), 0.0f);  // cases 9-13 without entries: zero pressures and temperatures
  // The operating cases take the table's pressures and temperatures.
  EXPECT_EQ(r.pressures[5], std::make_pair(0.0f, 30.0f));
  EXPECT_EQ(r.pressures[7], std::make_pair(55.0f, 30.0f));
  EXPECT_EQ(r.pressures[9], std::make_pair(0.0f, 0.0f));
  EXPECT_EQ(r.states[8].tt, 333.0f);
  EXPECT_EQ(s.cmptab(Component::kUhxShellOperatingCell, Cmptab::kUhxExtraPressure), 20.0f);
  EXPECT_EQ(s.cmptab(Component::kUhxTubeOperatingCell, Cmptab::kUhxExtraPressure), 30.0f);
  // The design cases keep the design pressures.
  EXPECT_EQ(r.pressures[2], std::make_pair(150.0f, 300.0f));
}

TEST(UhxLoadingCases, OperatingPressureFactor) {
  // An entered list pressure of 50: x 0.1 in SI, x 0.01 in metric, x 1 with CMPTAB 123 array 12 = 3.
  struct Row {
    Real units;
    Real rule;
    Real pt6;
  };
  for (const Row& row : {Row{1, 0, 50.0f}, Row{2, 0, 5.0f}, Row{3, 0, 0.5f}, Row{2, 3, 50.0f}}) {
    UhxFixture x;
    x.st().inpval(Inpval::kUnitSystem) = row.units;
    x.st().cmptab(Component::kJobCodes, Cmptab::kUhxPressureUnitRule) = row.rule;
    x.st().inpval(Inpval::kOperatingDataMode) = 2.0f;
    UhxCaseTableView().listPt(2) = 50.0f;
    CaseRun r;
    r();
    EXPECT_FLOAT_EQ(UhxCaseTableView().pt(6), row.pt6) << row.units << " " << row.rule;
  }
}

TEST(UhxLoadingCases, DifferentialPressureAndHydrostaticTest) {
  const std::pair<Real, Real> skipped{-1.0f, -1.0f};
  {
    // Entered delta p 100 psi, Pt,d = 300 > Ps,d = 150: Ps* = 300 - 100 = 200.
    UhxFixture x;
    x.st().inpval(Inpval::kDifferentialPressureOption) = 2.0f;
    x.st().cmptab(Component::kUhxDifferentialPressureCell, Cmptab::kUhxDeltaP) = 100.0f;
    CaseRun r;
    r();
    for (const std::size_t n : {1, 2, 5, 6}) EXPECT_EQ(r.pressures[n - 1], skipped) << n;
    EXPECT_EQ(r.pressures[2], std::make_pair(200.0f, 300.0f));
    EXPECT_EQ(r.pressures[6], std::make_pair(200.0f, 300.0f));
    EXPECT_EQ(r.pressures[3], std::make_pair(0.0f, 0.0f));
    EXPECT_EQ(x.st().cmptab(Component::kUhxDifferentialPressureCell, Cmptab::kUhxDeltaP), 100.0f);
    EXPECT_FALSE(test::wasRaised(msg::kUhxDifferentialWithVacuum.number));
  }
  {
    // No delta p entered and Pt,d = Ps,d = 150: delta p = 0, both pressures stay 150.
    UhxFixture x;
    x.st().jobctl(Jobctl::kDesignPressureTubeSide) = 150.0f;
    x.st().inpval(Inpval::kDifferentialPressureOption) = 2.0f;
    CaseRun r;
    r();
    EXPECT_EQ(r.f.differentialPressure, 0.0f);
    EXPECT_EQ(r.pressures[2], std::make_pair(150.0f, 150.0f));
    EXPECT_EQ(r.pressures[0], skipped);
  }
  {
    // Hydrostatic-test mode: cases 1 and 2 only.
    UhxFixture x;
    x.st().inpval(Inpval::kUhxHydrostaticTest) = 2.0f;
    CaseRun r;
    r();
    EXPECT_EQ(r.pressures[0], std::make_pair(0.0f, 300.0f));
    EXPECT_EQ(r.pressures[1], std::make_pair(150.0f, 0.0f));
    for (std::size_t n = 3; n <= 13; ++n) EXPECT_EQ(r.pressures[n - 1], skipped) << n;
  }
}

TEST(UhxLoadingCases, AmbientAndJunctionTemperatures) {
  struct Row {
    Real unitSystem, designCode, entered, ambient;
  };
  // 70 F, its Celsius value 21.11 in SI, 20 under design code 2, item 1686 when nonzero.
  for (const Row& row : {Row{1, 1, 0, 70.0f}, Row{2, 1, 0, 21.1111f}, Row{2, 2, 0, 20.0f}, Row{1, 1, 15, 15.0f}}) {
    UhxFixture x;
    x.st().jobctl(Jobctl::kFactorUnitSystem) = row.unitSystem;
    x.st().jobctl(Jobctl::kDesignCode) = row.designCode;
    x.st().inpval(Inpval::kUhxAmbientTemperature) = row.entered;
    UhxFrame f;
    uhxCaseSetup(f);
    EXPECT_NEAR(x.st().calcwork(W::kAmbientTemperature), row.ambient, 1e-3f) << row.unitSystem;
  }
  {
    // Extra temperatures 100, 200, 140, 260: shell-side mean 120, tube-side mean 230.
    UhxFixture x;
    for (std::size_t i = 0; i < 4; ++i)
      x.st().inpval(Inpval::kUhxExtraTemperatureFirst + i) = std::vector<Real>{100, 200, 140, 260}[i];
    UhxFrame f;
    uhxCaseSetup(f);
    EXPECT_EQ(x.st().calcwork(W::kShellJunctionTemperature), 120.0f);
    EXPECT_EQ(x.st().calcwork(W::kChannelJunctionTemperature), 230.0f);
    EXPECT_EQ(x.st().calcwork(W::kChannelOperatingTemperature), 230.0f);
  }
  {
    // Entered values; tubesheet 12 takes items 81 and 83; word 298 = (item 82 + item 83)/2.
    UhxFixture x;
    x.st().inpval(Inpval::kUhxShellJunctionTemperature) = 111.0f;
    x.st().inpval(Inpval::kUhxShellJunctionTemperatureRear) = 122.0f;
    x.st().inpval(Inpval::kUhxChannelJunctionTemperature) = 133.0f;
    x.st().inpval(Inpval::kUhxChannelJunctionTemperatureRear) = 147.0f;
    UhxFrame f;
    f.side = 2;
    uhxCaseSetup(f);
    EXPECT_EQ(x.st().calcwork(W::kShellJunctionTemperature), 122.0f);
    EXPECT_EQ(x.st().calcwork(W::kChannelJunctionTemperature), 147.0f);
    EXPECT_EQ(x.st().calcwork(W::kChannelOperatingTemperature), 140.0f);
  }
  {
    // Nothing entered: CMPREC record 1 word 15 and the tube mean metal temperature (200).
    UhxFixture x;
    x.st().cmprec(15) = 155.0f;
    UhxFrame f;
    uhxCaseSetup(f);
    EXPECT_EQ(x.st().calcwork(W::kShellJunctionTemperature), 155.0f);
    EXPECT_EQ(x.st().calcwork(W::kChannelJunctionTemperature), 200.0f);
    EXPECT_EQ(x.st().calcwork(W::kChannelOperatingTemperature), 200.0f);
  }
}

TEST(UhxEndOfCase, SeriesAndEchoWords) {
  UhxFixture x;
  EngineState& s = x.st();
  UhxQuantities& qty = uhxQuantities();
  // Case (p 2, n 6, s 1, c 2) at element 104 + 40 + 0 + 1 = 145.
  const std::size_t e = uhxElement(2, 6, 1, 2);
  ASSERT_EQ(e, 145u);
  for (std::size_t k = 1; k <= 299; ++k) s.calcwork(k) = 1000.0f + static_cast<Real>(k);
  s.calcwork(W::kBandThickness) = 0.0f;  // no band: k2 = gamma of word 66
  qty.q[UhxQty::kBendingStressFirst][e] = -9204.0f;
  qty.q[UhxQty::kTubeStressOuterFirst][e] = 77.0f;
  qty.q[UhxQty::kRequiredBending][e] = 1.25f;
  qty.q[UhxQty::kRequiredShear][e] = 0.5f;
  UhxFrame f;
  Job j;
  f.a.tubePitch = j.pitch;
  f.a.channelGasketDiameter = j.gasket;
  f.a.tubeOutsideDiameter = j.dt;
  f.a.tubeWall = j.tt;
  f.a.calcworkWord14 = 3.0f;
  f.a.tubeCount = j.tubes;
  f.a.boltCircle = 33.0f;
  f.a.shellTemperatureDifference = j.dTs;
  f.a.tubeTemperatureDifference = j.dTt;
  f.a.tubesheetMaterial = j.sheetMat;
  f.a.tubeMaterial = j.tubeMat;
  f.a.shellMaterial = j.shellMat;
  f.a.channelMaterial = j.channelMat;
  f.a.tubesheetTemperature = j.sheetTemp;
  f.a.shellTemperature = j.shellTemp;
  f.a.channelTemperature = j.channelTemp;
  f.a.configuration = 2.0f;
  f.tubeModulusCase = 27.0e6f;
  f.tubeModulusAtDesign = 26.0e6f;
  qty.lane.patternCode = 1.0f;
  UhxCaseState cs;
  cs.pass = 2;
  cs.condition = 2;
  cs.loadCase = 6;
  cs.h = 1.375f;
  cs.ps = 150.0f;
  cs.pt = 0.0f;
  cs.caseFailed = 1.0f;
  cs.jointRate = 1.0e20f;
  cs.boltLoad = 4500.0f;
  uhxEndOfCase(f, cs);

  auto k = [&](std::size_t n) { return qty.endOfCase[n][e]; };
  EXPECT_EQ(k(0), 0.0f);
  EXPECT_EQ(k(1), 150.0f);
  EXPECT_EQ(k(2), 1066.0f);
  EXPECT_EQ(k(3), -9204.0f);
  EXPECT_EQ(k(4), 1108.0f);
  EXPECT_EQ(k(5), 1148.0f);
  EXPECT_EQ(k(6), 1149.0f);
  EXPECT_EQ(k(7), 77.0f);
  EXPECT_EQ(k(8), 1114.0f);
  EXPECT_EQ(k(9), 1.375f);
  EXPECT_EQ(k(10), 1129.0f);
  EXPECT_EQ(k(11), 1130.0f);
  EXPECT_EQ(k(12), 1133.0f);
  EXPECT_EQ(k(13), 1134.0f);
  EXPECT_EQ(k(14), 1195.0f);
  EXPECT_EQ(k(15), 1196.0f);
  EXPECT_EQ(k(16), 1.0f);
  EXPECT_EQ(k(17), 1.25f);
  EXPECT_EQ(k(18), 0.5f);
  EXPECT_EQ(k(19), 1122.0f);
  EXPECT_EQ(qty.q[UhxQty::kShellPressure][e], 150.0f);
  EXPECT_EQ(qty.q[UhxQty::kTubePressure][e], 0.0f);
  EXPECT_EQ(qty.q[UhxQty::kGamma][e], 1066.0f);
  EXPECT_EQ(f.lastCaseThickness, 1.375f);

  const std::vector<std::pair<std::size_t, Real>> echoes = {
      {17, 0.9375f},  {21, 31.0f},   {216, 31.0f},  {2, 0.75f},      {3, 0.065f},      {14, 3.0f},
      {39, 1.0e20f},  {32, 800.0f},  {53, 0.0f},    {54, 150.0f},    {79, 33.0f},      {52, 80.0f},
      {50, 130.0f},   {137, 1003.0f}, {138, 1002.0f}, {151, 1001.0f}, {152, 1004.0f},  {139, 250.0f},
      {140, 260.0f},  {141, 270.0f}, {143, 1.0f},   {144, 2.0f},     {145, 4500.0f},   {61, 1.375f},
      {45, 1024.0f + 2.0f * 1022.0f}, {180, 1158.0f}, {181, 27.0e6f}, {234, 26.0e6f}};
  for (const auto& [word, value] : echoes) EXPECT_EQ(s.calcwork(word), value) << word;

  // With a shell band, gamma* of word 173.
  s.calcwork(W::kBandThickness) = 0.5f;
  uhxEndOfCase(f, cs);
  EXPECT_EQ(k(2), 1173.0f);
}

TEST(UhxFrameSequence, TrialsAndEarlyEnd) {
  // Case 3 of condition 1 ends at the tubesheet stresses (an early end): still stored, with
  // its end-of-case series; case 4 repeats its trial once (a shell rerun), then ends.
  UhxFixture x;
  std::vector<int> trialsOfCase4;
  x.st().kept<UhxProbe>().trialEnd = [&](std::string_view step, const UhxCaseState& cs, UhxTrialEnd end) {
    if (cs.pass != 1 || cs.condition != 1) return end;
    if (cs.loadCase == 3 && step == "uhxTubesheetStresses") return UhxTrialEnd::kEndCase;
    if (cs.loadCase == 4 && step == "uhxShellChannelStresses") {
      trialsOfCase4.push_back(cs.trial);
      return cs.trial == 1 ? UhxTrialEnd::kRepeat : UhxTrialEnd::kEndCase;
    }
    return end;
  };
  Job j;
  run(j);
  EXPECT_EQ(x.count("UHXCASE"), 78);
  // Pass 1 and, the two passes being equal, pass 1 again in the final sweep.
  EXPECT_EQ(trialsOfCase4, (std::vector<int>{1, 2, 1, 2}));
  EXPECT_EQ(uhxQuantities().end(UhxEnd::kTubePressure, 1, 3, 1, 1), 300.0f);
  EXPECT_EQ(uhxQuantities().end(UhxEnd::kThickness, 1, 3, 1, 1), 1.5f);
  EXPECT_EQ(uhxCases().record(1, 1, 1, 3)[W::kShellSidePressure - 1], 150.0f);
}

TEST(UhxThicknessLimit, SizedThicknessAboveTheLimit) {
  // No entered thickness, item 147 = 1, argument 42 = 0.04 in: limit min(10 x 0.04, 20) = 0.4 in
  // below the start thickness h = 0.5 in.
  {
    UhxFixture x;
    x.st().inpval(Inpval::kUhxSizingOption) = 1.0f;
    Job j;
    j.entered = 0.0f;
    j.tema = 0.04f;
    run(j);
    ASSERT_EQ(test::raisedCount(msg::kUhxThicknessLimit.number), 1);
    EXPECT_EQ(test::firstRaised(msg::kUhxThicknessLimit.number)->kind, kNote);
    EXPECT_EQ(x.st().cmptab(Component::kUhxLimitCell, Cmptab::kUhxLimitReached), 1.0f);
    EXPECT_EQ(x.count("UHXCASE"), 0);  // the first case reaches the limit: nothing stored
    EXPECT_EQ(x.count("closing"), 0);
    EXPECT_EQ(j.last, -1.0f);  // no case ended
  }
  {
    // Item 1376 = 1: warning 149 and the controlling thickness adopted; none found yet: return.
    UhxFixture x;
    x.st().inpval(Inpval::kUhxSizingOption) = 1.0f;
    x.st().inpval(Inpval::kLimitAction) = 1.0f;
    x.st().cmptab(Component::kUhxLimitCell, Cmptab::kUhxLimitReached) = 5.0f;
    Job j;
    j.entered = 0.0f;
    j.tema = 0.04f;
    run(j);
    EXPECT_FALSE(test::wasRaised(msg::kUhxThicknessLimit.number));
    ASSERT_EQ(test::raisedCount(msg::kUhxThicknessAdopted.number), 1);
    const RaisedMessage* m = test::firstRaised(msg::kUhxThicknessAdopted.number);
    EXPECT_EQ(m->kind, kWarning);
    EXPECT_EQ(m->component, 11);
    EXPECT_EQ(x.st().cmptab(Component::kUhxLimitCell, Cmptab::kUhxLimitReached), 0.0f);
    EXPECT_EQ(x.st().cmptab(Component::kUhxLimitCell, Cmptab::kUhxThicknessAdopted), 1.0f);
    EXPECT_EQ(x.count("UHXCASE"), 0);
  }
  struct Row {
    Real unitCode;   // CMPTAB array 4 of component 124
    Real entered;
    Real option;     // item 147
    Real factor;     // JOBCTL word 233 (0: 10)
    bool limited;
  };
  // Start thickness 25, argument 42 = 3: limit min(10 x 3, 20) = 20 (US) or min(30, 500) = 30
  // (SI, metric); with the factor 5, min(15, 500) = 15 in SI; an entered thickness or a sizing
  // option other than 1 disables the limit.
  for (const Row& row : {Row{1, 0, 1, 0, true}, Row{2, 0, 1, 0, false}, Row{3, 0, 1, 0, false},
                         Row{2, 0, 1, 5, true}, Row{1, 25, 1, 0, false}, Row{1, 0, 0, 0, false}}) {
    UhxFixture x;
    x.st().jobctl(Jobctl::kUhxThicknessLimitFactor) = row.factor;
    x.st().jobctl(Jobctl::kDefaultStartThickness) = 25.0f;
    x.st().cmptab(Component::kShellSide, Cmptab::kUnitSystem) = row.unitCode;
    x.st().inpval(Inpval::kUhxSizingOption) = row.option;
    Job j;
    j.entered = row.entered;
    j.tema = 3.0f;
    run(j);
    EXPECT_EQ(test::wasRaised(msg::kUhxThicknessLimit.number), row.limited) << row.unitCode << " " << row.entered;
    EXPECT_EQ(x.count("UHXCASE"), row.limited ? 0 : 78) << row.unitCode << " " << row.entered;
  }
}

TEST(UhxSetUp, BracketingAndVacuumWarningsOnce) {
  UhxFixture x;
  EngineState& s = x.st();
  s.cmptab(Component::kUhxBracketingCell, Cmptab::kUhxBracketingMode) = 2.0f;  // no bracketing values in array 31 of 11, 12
  s.inpval(Inpval::kDifferentialPressureOption) = 2.0f;
  s.jobctl(Jobctl::kExternalPressureShellSide) = 15.0f;
  UhxFrame seen;
  s.kept<UhxProbe>().hook = [&](std::string_view step, const UhxFrame& f) {
    if (step == "final") seen = f;
  };
  Job j;
  run(j);
  EXPECT_EQ(test::raisedCount(msg::kUhxBracketingWithoutValues.number), 1);
  EXPECT_EQ(test::raisedCount(msg::kUhxDifferentialWithVacuum.number), 1);
  EXPECT_EQ(seen.bracketingMode, 0);
  EXPECT_EQ(s.calcwork(W::kShellMinimumPressure), -15.0f);  // negated
  EXPECT_EQ(s.calcwork(W::kTubeMinimumPressure), 0.0f);
  EXPECT_EQ(uhxQuantities().shellMinimumPressure, -15.0f);
  // Case 4 carries the minimum shell pressure (cases 1, 2, 5, 6 skipped under differential design).
  EXPECT_EQ(uhxQuantities().at(UhxQty::kShellPressure, 1, 4, 1, 1), -15.0f);
  EXPECT_EQ(uhxQuantities().at(UhxQty::kShellPressure, 1, 1, 1, 1), 0.0f);

  // A bracketing value on either tubesheet keeps the mode and raises nothing.
  UhxFixture y;
  y.st().cmptab(Component::kUhxBracketingCell, Cmptab::kUhxBracketingMode) = 2.0f;
  y.st().cmptab(Component::kRearTubesheet, Cmptab::kUhxBracketingValues) = 0.5f;
  y.st().kept<UhxProbe>().hook = [&](std::string_view step, const UhxFrame& f) {
    if (step == "final") seen = f;
  };
  Job k;
  run(k);
  EXPECT_FALSE(test::wasRaised(msg::kUhxBracketingWithoutValues.number));
  EXPECT_EQ(seen.bracketingMode, 2);
}

TEST(UhxSides, RearTubesheetWritesSideTwo) {
  UhxFixture x;
  x.st().inpval(Inpval::kExternalJointOption) = 2.0f;
  Job j;
  j.component = 12.0f;
  run(j);
  EXPECT_EQ(x.count("uhxExternalJointsAtStart"), 0);
  EXPECT_FALSE(test::wasRaised(msg::kExternalJointNoItems.number));  // no run for the rear tubesheet
  EXPECT_EQ(x.count("UHXCASE"), 78);
  const UhxQuantities& q = uhxQuantities();
  EXPECT_EQ(q.q[UhxQty::kShellPressure][uhxElement(1, 3, 2, 1)], 150.0f);
  EXPECT_EQ(q.q[UhxQty::kShellPressure][uhxElement(1, 3, 1, 1)], 0.0f);
  EXPECT_EQ(uhxCases().record(2, 2, 1, 3)[W::kTubeSidePressure - 1], 300.0f);
  EXPECT_EQ(uhxCases().record(2, 1, 1, 3)[W::kTubeSidePressure - 1], 0.0f);
  EXPECT_EQ(x.st().cmptab(Component::kUhxRearResultCell, Cmptab::kUhxPassInUse), 1.0f);  // the final sweep: pass 1 kept on equal passes
  EXPECT_EQ(x.st().cmptab(Component::kUhxFrontResultCell, Cmptab::kUhxPassInUse), 0.0f);
  EXPECT_EQ(x.st().jobctl(Jobctl::kComponentNumber), 12.0f);

  UhxFixture y;  // the front tubesheet makes the start runs of the external joint analysis
  y.st().inpval(Inpval::kExternalJointOption) = 2.0f;
  Job k;
  run(k);
  EXPECT_EQ(y.count("uhxExternalJointsAtStart"), 1);
  EXPECT_EQ(test::raisedCount(msg::kExternalJointNoItems.number), 4);  // no component: four empty runs
}

TEST(UhxInputs, RefusedBeforeAnyCase) {
  struct Row {
    const char* what;
    Job job;
  };
  std::vector<Row> rows(4);
  rows[0] = {"no tubes", {}};
  rows[0].job.tubes = 0.5f;
  rows[1] = {"pitch", {}};
  rows[1].job.pitch = 0.75f;  // equal to dt
  rows[2] = {"outer limit", {}};
  rows[2].job.outerLimit = 0.75f;
  rows[3] = {"length", {}};
  rows[3].job.length = 3.0f;  // twice the entered 1.5 in
  for (Row& row : rows) {
    UhxFixture x;
    run(row.job);
    EXPECT_EQ(x.count("setup"), 0) << row.what;
    EXPECT_EQ(x.count("case"), 0) << row.what;
    EXPECT_EQ(x.fx.quiet.host.consoleLines.size(), 1u) << row.what;
    // The console line goes with its numbered error, once.
    EXPECT_EQ(test::raisedNumbers(), std::vector<I64>{1503}) << row.what;
    EXPECT_EQ(row.job.last, -1.0f) << row.what;
  }
}

TEST(UhxRunState, SecondJobAsIfAlone) {
  // Job B after job A in the same process gives what job B gives alone.
  auto jobB = [](UhxFixture& x) {
    x.st().jobctl(Jobctl::kDesignPressureShellSide) = 90.0f;
    Job j;
    j.entered = 1.25f;
    run(j);
  };
  std::vector<Real> alone, after;
  std::vector<Real> aloneCases, afterCases;
  {
    UhxFixture x;
    jobB(x);
    alone.assign(uhxQuantities().q[UhxQty::kShellPressure].begin(), uhxQuantities().q[UhxQty::kShellPressure].end());
    for (std::size_t i = 0; i < UhxCaseStore::kWords; ++i) aloneCases.push_back(uhxCases().word(i));
  }
  {
    UhxFixture a;  // job A: operating data, another component
    a.st().inpval(Inpval::kOperatingDataMode) = 2.0f;
    a.st().inpval(Inpval::kUhxExtraPressureFirst) = 40.0f;
    Job j;
    j.component = 12.0f;
    run(j);
  }
  {
    UhxFixture x;
    jobB(x);
    after.assign(uhxQuantities().q[UhxQty::kShellPressure].begin(), uhxQuantities().q[UhxQty::kShellPressure].end());
    for (std::size_t i = 0; i < UhxCaseStore::kWords; ++i) afterCases.push_back(uhxCases().word(i));
  }
  EXPECT_EQ(alone, after);
  EXPECT_TRUE(aloneCases == afterCases);
  EXPECT_EQ(alone[uhxElement(1, 2, 1, 1)], 90.0f);
}

}  // namespace
}  // namespace durno
